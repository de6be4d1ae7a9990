// Construction phases of a section: activation and deactivation of its zones
// and tendons in the mechanics store, tensioning of tendons, chains of section
// states and the zone states rebuilt along them, and strain-plane increments
// added in the store or in a caller's table. Calls the containers, the command
// reader's errors and stops, the mechanics store and the zone classes.
#include <algorithm>
#include <string>

#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

constexpr std::array<double, 3> loc_deformee_nulle = {0, 0, 0};
constexpr std::size_t loc_nb_composantes = 3;  // Ex, Ry, Rz

// The zones of a list of handles that are zones, in list order, with their position.
template <class F>
void loc_pour_zones(const uef_vector& liste, F&& f) {
  for (int i = 1; i <= liste.nombre(); ++i) {
    const vek_zone* z = vek_zone_de(vek_zone_liste(liste, i));
    if (z != nullptr) f(i, *z);
  }
}

bool loc_nommee(std::span<const vek_nom_32> noms, const vek_zone& z) {
  return std::any_of(noms.begin(), noms.end(), [&](const vek_nom_32& n) { return n.vue() == z.get_nom_zone().vue(); });
}

// Column i (1-based) of a strain table of 3 rows.
template <class T>
std::span<T> loc_colonne(std::span<T> table, int i) {
  return table.subspan(loc_nb_composantes * static_cast<std::size_t>(i - 1), loc_nb_composantes);
}

// A strain table of at least one column per zone of the section.
void loc_controler_table(std::size_t taille, const vek_section& s, std::string_view message) {
  vek_assert(taille >= loc_nb_composantes * static_cast<std::size_t>(s.m_toutes_les_zones_de_la_section.nombre()),
             message);
}

// The store zones of the section's own zones: the store has nothing to
// refuse in these activations, reads and own planes.
void loc_desactiver(int section, int zone, bool filles) {
  sc2_ier ier{};
  sc2_activer_zone(section, zone, false, filles, ier);
}

bool loc_active(int section, int zone) {
  bool active = false;
  sc2_ier ier{};
  sc2_activite_zone(section, zone, active, ier);
  return active;
}

// Each active store zone of the section's zones, in the flat zone order, with
// its own strain plane and type as the store holds them:
// f(zone, store zone, type, plane, error pair of the read).
template <class F>
void loc_pour_deformees_zones_actives(const vek_section& s, F&& f) {
  const int sec = s.get_numero_section_sc2();
  loc_pour_zones(s.m_toutes_les_zones_de_la_section, [&](int, const vek_zone& z) {
    for (const int zone : z.numeros_zones_sc2()) {
      if (!loc_active(sec, zone)) continue;
      int type = 0;
      std::array<double, 3> deformee{};
      sc2_ier ier{};
      sc2_lire_deform_zone(sec, zone, type, deformee, ier);
      f(z, zone, type, deformee, ier);
    }
  });
}

}  // namespace

void vek_activer_section(const vek_nom_32& nom_section, std::optional<bool> opt_sauf_precontrainte) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Activer_section : Cas impossible");
  const int sec = s.get_numero_section_sc2();
  loc_pour_zones(s.m_les_zones, [&](int, const vek_zone& z) {
    z.activer_zone_recursive(sec, loc_deformee_nulle, opt_sauf_precontrainte);
  });
}

void vek_desactiver_section(const vek_nom_32& nom_section) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Desactiver_section : Cas impossible");
  const int sec = s.get_numero_section_sc2();
  // The zones made inside a section-level zone are its store daughters.
  loc_pour_zones(s.m_les_zones, [&](int, const vek_zone& z) {
    for (const int zone : z.numeros_zones_sc2()) loc_desactiver(sec, zone, sc2_par_avec_filles);
  });
}

void vek_desactiver_cables_section(const vek_nom_32& nom_section) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Desactiver_cables_section : Cas impossible");
  const int sec = s.get_numero_section_sc2();
  loc_pour_zones(s.m_les_zones, [&](int, const vek_zone& z) {
    switch (z.genre()) {
      case vek_genre_zone::precontrainte:
        for (const int zone : z.numeros_zones_sc2()) loc_desactiver(sec, zone, sc2_par_sans_filles);
        break;
      case vek_genre_zone::contour:
      case vek_genre_zone::gaines:
      case vek_genre_zone::evidement: z.desactiver_precontrainte(); break;
      default: break;
    }
  });
}

void vek_activer_recursivement_zones_phase(const vek_nom_32& nom_section, bool remanence_deformations,
                                           std::span<const vek_nom_32> les_noms_zones_actives_nouvelles,
                                           std::optional<std::span<const double>> opt_les_deformees_zones,
                                           std::optional<bool> opt_sauf_precontrainte) {
  const vek_section& s =
      vek_get_section_ou_arret(nom_section, "VEK_Activer_recursivement_zones_phase : Cas impossible");
  const int sec = s.get_numero_section_sc2();
  if (remanence_deformations) {
    vek_assert(opt_les_deformees_zones.has_value(),
               "VEK_Activer_recursivement_zones_phase : deformees des zones absentes");
    loc_controler_table(opt_les_deformees_zones->size(), s,
                        "VEK_Activer_recursivement_zones_phase : deformees des zones incompletes");
  }
  vek_desactiver_section(nom_section);
  loc_pour_zones(s.m_toutes_les_zones_de_la_section, [&](int i, const vek_zone& z) {
    if (!loc_nommee(les_noms_zones_actives_nouvelles, z)) return;
    const std::span<const double> deformee =
        remanence_deformations ? loc_colonne(*opt_les_deformees_zones, i) : std::span<const double>(loc_deformee_nulle);
    z.activer_zone_recursive(sec, deformee, opt_sauf_precontrainte);
  });
}

bool vek_est_precontrainte_niveau_section(const vek_nom_32& nom_section, const vek_nom_32& nom_zone) {
  const vek_zone* z = vek_get_pt_nom_zone_section(nom_section, nom_zone);
  return z != nullptr && z->genre() == vek_genre_zone::precontrainte && z->m_p_zone_mere != nullptr &&
         z->m_p_zone_mere->est_section();
}

void vek_tendre_cables(int num_section_sc2, int num_etat_lim_sc2, bool prec_iso_incluse,
                       std::span<const vek_nom_32> les_noms_cables, std::span<const int> les_zones_cables,
                       std::span<const double> les_contraintes, bool& erco,
                       std::vector<sc2_cable_plafonne>* opt_plafonnes) {
  vek_assert(les_noms_cables.size() == les_zones_cables.size(), "VEK_Tendre_cables : Cas impossible");
  // Every tendon already active (tensioned in an earlier phase of the chain)
  // or listed again after its first place is reported; nothing is then
  // activated nor tensioned.
  bool deja_tendu = false;
  for (std::size_t k = 0; k < les_zones_cables.size(); ++k) {
    const int zone = les_zones_cables[k];
    const auto avant = les_zones_cables.begin() + static_cast<std::ptrdiff_t>(k);
    if (loc_active(num_section_sc2, zone) || std::find(les_zones_cables.begin(), avant, zone) != avant) {
      vek_erreur_commande("Cable deja tendu dans une phase precedente : " + les_noms_cables[k].str(), erco);
      deja_tendu = true;
    }
  }
  if (deja_tendu) return;
  // Tendons of the store's own zones, inactive: nothing to refuse.
  for (const int zone : les_zones_cables) {
    sc2_ier ier{};
    sc2_activer_zone(num_section_sc2, zone, true, sc2_par_sans_filles, ier);
    sc2_fixer_deform_zone(num_section_sc2, zone, sc2_par_cumul_non, sc2_par_def_initiale, loc_deformee_nulle, ier);
  }
  sc2_ier ier{};
  sc2_reinitialiser_cable(num_section_sc2, les_zones_cables, ier);
  sc2_err_retour_appelant retour;
  sc2_tendre_cable(num_section_sc2, num_etat_lim_sc2, prec_iso_incluse, les_zones_cables, les_contraintes, ier,
                   opt_plafonnes);
  if (ier[0] == err_non_epsilon) {
    // A stress beyond the law's reach, and no elastic strain to take instead.
    const auto k = static_cast<std::size_t>(
        std::find(les_zones_cables.begin(), les_zones_cables.end(), ier[1]) - les_zones_cables.begin());
    vek_assert(k < les_zones_cables.size(), "VEK_Tendre_cables : Cas impossible");
    vek_erreur_commande("Tension impossible - cable " + std::string(les_noms_cables[k].trim()) +
                            " : aucune deformation de sa loi ne donne la tension " +
                            std::string(vek_chaine_numerique_double(-les_contraintes[k]).trim()) +
                            " et son module a l'origine n'est pas positif",
                        erco);
    return;
  }
  retour.appliquer_arret();
}

std::vector<int> vek_suite_etats(std::span<const int> les_numeros_etats_peres, int no_etat_courant) {
  const int n = static_cast<int>(les_numeros_etats_peres.size());
  std::vector<int> suite;
  for (int etat = no_etat_courant; etat >= 1; etat = les_numeros_etats_peres[static_cast<std::size_t>(etat - 1)]) {
    // A state outside the table, or a chain longer than it (a cycle).
    vek_assert(etat <= n && static_cast<int>(suite.size()) < n, "VEK_Suite_etats : Cas impossible");
    suite.push_back(etat);
  }
  vek_assert(!suite.empty(), "VEK_Suite_etats : Cas impossible");
  std::reverse(suite.begin(), suite.end());
  return suite;
}

void vek_completer_etats_zones_phase(const vek_nom_32& nom_section,
                                     std::span<const vek_nom_32> les_noms_zones_actives_nouvelles,
                                     std::span<const int> la_suite_etats) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Completer_etats_zones_phase : Cas impossible");
  const int sec = s.get_numero_section_sc2();
  for (std::size_t k = 0; k < la_suite_etats.size(); ++k) {
    std::array<double, 3> deformee_etat{};  // the state's section plane, not used here
    // States the walk stored: nothing to refuse.
    sc2_ier ier{};
    if (k == 0)
      sc2_rappeller_etat(sec, la_suite_etats[k], deformee_etat, ier);
    else
      sc2_completer_etat(sec, la_suite_etats[k], deformee_etat, ier);
  }
  // Tendon groups are activated when their tendons are tensioned.
  loc_pour_zones(s.m_toutes_les_zones_de_la_section, [&](int, const vek_zone& z) {
    if (loc_nommee(les_noms_zones_actives_nouvelles, z) && !z.is_zone_activee(sec))
      z.activer_zone_recursive(sec, loc_deformee_nulle, true);
  });
}

void vek_cumul_deformees_zones_phase_dans_etat(const vek_nom_32& nom_section,
                                               std::span<const double> delta_deform_section) {
  const vek_section& s =
      vek_get_section_ou_arret(nom_section, "VEK_Cumul_deformees_zones_phase_dans_etat : Cas impossible");
  vek_assert(delta_deform_section.size() == loc_nb_composantes,
             "VEK_Cumul_deformees_zones_phase_dans_etat : Cas impossible");
  const int sec = s.get_numero_section_sc2();
  loc_pour_deformees_zones_actives(
      s, [&](const vek_zone&, int zone, int type, std::array<double, 3>& deformee, sc2_ier& ier) {
        for (std::size_t c = 0; c < loc_nb_composantes; ++c) deformee[c] += delta_deform_section[c];
        sc2_fixer_deform_zone(sec, zone, sc2_par_cumul_non, type, deformee, ier);
      });
}

void vek_cumul_deformees_zones_phase(const vek_nom_32& nom_section,
                                     std::span<const vek_nom_32> les_noms_zones_actives_actuelles,
                                     std::span<const double> delta_deform_section,
                                     std::span<double> les_deformees_zones) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Cumul_deformees_zones_phase : Cas impossible");
  vek_assert(delta_deform_section.size() == loc_nb_composantes, "VEK_Cumul_deformees_zones_phase : Cas impossible");
  loc_controler_table(les_deformees_zones.size(), s, "VEK_Cumul_deformees_zones_phase : Cas impossible");
  loc_pour_zones(s.m_toutes_les_zones_de_la_section, [&](int i, const vek_zone& z) {
    if (!loc_nommee(les_noms_zones_actives_actuelles, z)) return;
    const std::span<double> colonne = loc_colonne(les_deformees_zones, i);
    for (std::size_t c = 0; c < loc_nb_composantes; ++c) colonne[c] += delta_deform_section[c];
  });
}

void vek_lister_zones_actives(const vek_nom_32& nom_section) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Lister_zones_actives : Cas impossible");
  loc_pour_deformees_zones_actives(
      s, [](const vek_zone& z, int zone, int, const std::array<double, 3>& deformee, const sc2_ier&) {
        plt_ecrire(plt_unite_console, (fmt_libre() << "deformee_zone " << z.get_nom_zone().trim() << ":" << zone
                                                   << " " << deformee[0] << deformee[1] << deformee[2])
                                          .texte());
      });
}
