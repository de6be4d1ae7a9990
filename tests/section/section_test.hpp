// Fixture of the section tests: command texts ("MATE" and "SECT" commands up
// to "FIN_") run through the real handlers, with the error file on unit 8 and
// the console captured; materials of every kind for the zones; readers of the
// mechanics store; zones attached by hand.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "commun/commandes_test.hpp"
#include "commun/fichiers_test.hpp"
#include "commun/lignes_commandes.hpp"
#include "commun/textes_test.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "materials/vek_gestion_materiau_generique.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "platform/chaine.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_section.hpp"

class SectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(plt_ouvrir(8, rep_.chemin("donnees.err"), plt_mode::remplacer), 0);
    // Materials of every kind in the registry: "LOI" a user law (5), "BA" 1,
    // "BP" 2, "HA" 3, "TORON" 4, "S355" 6 (zones only ask their name and kind).
    // The registry made as "MATE" makes it (polymorphic), so that materials
    // of other classes can join it.
    if (!vek_mod_les_materiaux.est_cree())
      vek_mod_les_materiaux.creer("Vek_Mod_Les_materiaux", vek_materiau_generique{}, std::nullopt, true);
    if (!est_renseigne_integer(vek_get_materiau_numero_sc2("LOI"))) {
      const std::pair<const char*, int> materiaux[] = {{"LOI", 5}, {"BA", 1},    {"BP", 2},
                                                       {"HA", 3},  {"TORON", 4}, {"S355", 6}};
      for (const auto& [nom, type] : materiaux) {
        vek_materiau_generique m;
        m.set_nom_materiau(nom);
        m.set_type_materiau(type);
        m.set_numero_materiau_sc2(vek_mod_les_materiaux.nombre() + 1);
        vek_mod_les_materiaux.ajouter(m);
      }
    }
  }
  void TearDown() override {
    plt_fermer(unite_commandes_test);
    plt_fermer(8);
  }

  // Runs the commands of `texte` up to "FIN_" or the first command error;
  // true when a command reported an error. The console is kept in console_.
  bool executer(const std::string& texte) {
    bool erco = false;
    console_ = lire_commandes_test(rep_.chemin("donnees.vek"), en_lignes(texte), [&] {
      erco = executer_commandes_test({{"SECT", vek_decoder_creer_section}, {"MATE", vek_decoder_creer_materiau}});
    });
    return erco;
  }

  // Reads `texte` through one reader (a zone's block after its keyword); true
  // when it reported an error. The console is kept in console_.
  bool lire(const std::string& texte, const std::function<void(bool&)>& lecteur) {
    bool erco = false;
    console_ = lire_commandes_test(rep_.chemin("bloc.vek"), en_lignes(texte), [&] { lecteur(erco); });
    return erco;
  }

  // The console holds this record (without its trailing blanks, as the console writes it).
  bool ligne_console(const std::string& ligne) const {
    for (const std::string& l : lignes_de(console_))
      if (l == en_console_ligne(ligne)) return true;
    return false;
  }

  std::string erreurs() {
    plt_vider_tout();
    return lire_fichier(rep_.chemin("donnees.err"));
  }

  repertoire_temporaire rep_{"vek_section"};
  std::string console_;
};

// A square outline of side c from (y0, z0), counter-clockwise, points n to n+3.
inline std::string carre(double y0, double z0, double c, int n) {
  std::ostringstream s;
  s << "POIN NUME " << n << " Y " << y0 << " Z " << z0 << " NUME " << n + 1 << " Y " << y0 + c << " Z " << z0
    << " NUME " << n + 2 << " Y " << y0 + c << " Z " << z0 + c << " NUME " << n + 3 << " Y " << y0 << " Z "
    << z0 + c << " FIN_POIN ";
  return s.str();
}

// Readers of the store.
inline std::vector<int> zones_store(int sec) {
  sc2_ier ier{};
  int nz = 0, np = 0, ne = 0;
  sc2_lire_section(sec, nz, np, ne, ier);
  std::vector<int> v(static_cast<std::size_t>(nz));
  sc2_lire_liste_zones(sec, v, ier);
  return v;
}
inline std::vector<int> points_zone_store(int sec, int zone) {
  sc2_ier ier{};
  int n = 0;
  sc2_lire_nbre_pts_zone(sec, zone, n, ier);
  std::vector<int> v(static_cast<std::size_t>(n));
  sc2_lire_liste_pts_zone(sec, zone, v, ier);
  return v;
}
inline int mere_store(int sec, int zone) {
  sc2_ier ier{};
  int m = 0;
  sc2_lire_num_zone_mere(sec, zone, m, ier);
  return m;
}
inline int type_store(int sec, int zone) {
  sc2_ier ier{};
  int t = 0;
  sc2_lire_type_zone(sec, zone, t, ier);
  return t;
}
inline std::pair<double, double> params_store(int sec, int zone) {
  sc2_ier ier{};
  double pm = -1, pe = -1;
  sc2_lire_param_zone(sec, zone, &pm, &pe, ier);
  return {pm, pe};
}
inline std::pair<double, double> point_store(int sec, int point) {
  sc2_ier ier{};
  double y = 0, z = 0;
  sc2_lire_point(sec, point, y, z, ier);
  return {y, z};
}

// The names of a list of handles, trimmed.
inline std::vector<std::string> noms_zones(const uef_vector& liste) {
  std::vector<std::string> r;
  for (int i = 1; i <= liste.nombre(); ++i) r.emplace_back(vek_zone_liste(liste, i)->get_nom_zone().trim());
  return r;
}

// The zone of that name at any depth of a section.
inline vek_zone* zone_nommee(const char* section, const char* nom) {
  vek_section* s = vek_get_pt_section(section);
  if (s == nullptr) return nullptr;
  return vek_zone_de(vek_pointeur_zone(s->m_toutes_les_zones_de_la_section, nom).pt_zone);
}

// A section made in the test and created in the store (not in the registry).
inline vek_section& nouvelle_section(const char* nom, int symetrie = vek_par_integer_non_renseigne) {
  vek_section& s = vek_allouer_zone<vek_section>();
  s.initialiser_section(nom);
  s.set_symetrie(symetrie);
  sc2_ier ier{};
  sc2_creer_section(s.get_numero_section_sc2(), ier);
  return s;
}

// A zone of that kind attached under `mere` and initialised (not yet in the store).
inline vek_zone& zone_attachee(vek_zone_generalisee& mere, vek_section& s, const char* type, const char* nom) {
  vek_zone* z = vek_allouer_zone_type(type);
  z->m_est_sous_section = mere.est_section();
  vek_zone_generalisee_pointeur h;
  h.pt_zone = z;
  mere.m_les_zones.ajouter(h);
  vek_initialiser_zone_gene(*z, nom, s, mere);
  return *z;
}

// The points of a zone as (number, y, z).
struct point_lu {
  int numero;
  double y, z;
};
inline std::vector<point_lu> points_zone(const vek_zone& z) {
  std::vector<point_lu> r;
  for (int i = 1; i <= z.m_les_points_zone.nombre(); ++i) {
    const vek_point p = vek_element<vek_point>(z.m_les_points_zone, i);
    r.push_back({p.m_numero_point, p.m_y, p.m_z});
  }
  return r;
}
