// The "CISA" command: its reading through a table of keyword and reader, the
// shape checks of the section, the thin walls of a steel frame, the command's
// chapter in the note and the calls of the shear library (characteristics,
// load cases, release).
// Calls the shear library (7), the section model (8), the load-set list
// elements (9), the note writer for the command's chapter (5), the container
// (2) and the command reader with its errors (1).
#include "checks/vek_gestion_cisaillement.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "containers/uef_utilit.hpp"
#include "loads/vek_classe_double.hpp"
#include "loads/vek_classe_titre.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"
#include "section/vek_gestion_section.hpp"
#include "section/vek_gestion_zone.hpp"
#include "section/vek_parametres_section.hpp"
#include "shear/cis_gestion_cisaillement.hpp"

namespace {

// Store zone types that the shape checks count.
constexpr int loc_type_contour = 1001;
constexpr int loc_type_charpente = 1003;
// Default wall discretisation length, m (a constant: exact).
constexpr uef_ecrit loc_lg_discretisation_defaut{1000.0};

// What one "CISA" command has read.
struct loc_commande_cisa {
  chaine<vek_par_lg_nom> nom_section;
  chaine<vek_par_lg_titre> titre;
  uef_ecrit lg_discretisation_paroi = loc_lg_discretisation_defaut;
  bool repere_brut = false;
  bool titr = false;
  bool disc = false;
  bool repe = false;
  uef_vector les_titres_efforts;  // vek_titre, one per load case
  uef_vector les_forces;          // vek_double, FY, FZ, MX per load case
};

using loc_mot = chaine<vek_par_lg_mot>;

// "TITR" t: the title shown in the command's chapter, also handed to the library.
void loc_titre(loc_commande_cisa& c, const loc_mot& mot, bool& erco) {
  vek_non_repetition_mot_clef(c.titr, mot.vue(), erco);
  if (erco) return;
  c.titr = true;
  vek_decoder_titre(c.titre, erco);
}

// "DISC" l: the largest wall length after cutting, strictly positive.
void loc_discretisation(loc_commande_cisa& c, const loc_mot& mot, bool& erco) {
  vek_non_repetition_mot_clef(c.disc, mot.vue(), erco);
  if (erco) return;
  c.disc = true;
  and_reel_lu lg;
  and_lire_reel_lu(lg, erco);
  if (erco) return;
  // It only counts the pieces of each wall: a count taken on values as
  // written, within what they may be off by.
  c.lg_discretisation_paroi = {lg.ecrit, lg.arrondi};
  vek_assert_commande(uef_dans_bornes_ecrit(c.lg_discretisation_paroi, uef_borne_exclue(0), std::nullopt),
                      "Pas de discretisiation n\xE9gatif", erco);
}

// "REPE" "BRUT" | "GEOM": the frame of the load cases.
void loc_repere(loc_commande_cisa& c, const loc_mot& mot, bool& erco) {
  vek_non_repetition_mot_clef(c.repe, mot.vue(), erco);
  if (erco) return;
  c.repe = true;
  loc_mot repere;
  and_lire_deb_nom(repere, vek_par_lg_mot, erco);
  if (erco) return;
  if (repere == "BRUT")
    c.repere_brut = true;
  else if (repere == "GEOM")
    c.repere_brut = false;
  else
    vek_attribut_incorrect(repere.vue(), erco);
}

// "EFFO" t "FY" fy "FZ" fz "MX" mx: one load case, its words in that order.
void loc_effort(loc_commande_cisa& c, const loc_mot&, bool& erco) {
  vek_titre titre;
  vek_decoder_titre(titre.m_titre, erco);
  if (erco) return;
  std::array<double, 3> valeurs{};
  const std::array<std::string_view, 3> noms = {"FY", "FZ", "MX"};
  for (std::size_t k = 0; k < noms.size(); ++k) {
    loc_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (!(mot == noms[k])) {
      vek_attribut_incorrect(mot.vue(), erco);
      return;
    }
    and_lire_reel_d(valeurs[k], erco);
    if (erco) return;
  }
  c.les_titres_efforts.ajouter(titre);
  for (const double v : valeurs) {
    vek_double d;
    d.m_double = v;
    c.les_forces.ajouter(d);
  }
}

struct loc_mot_clef {
  std::string_view mot;
  void (*lire)(loc_commande_cisa&, const loc_mot&, bool&);
};
constexpr std::array<loc_mot_clef, 4> loc_mots_clefs = {{
    {"DISC", loc_discretisation},
    {"EFFO", loc_effort},
    {"REPE", loc_repere},
    {"TITR", loc_titre},
}};

// Reads the command up to "FIN_CISA"; false when it reported an error.
bool loc_lire_commande(loc_commande_cisa& c, bool& erco) {
  loc_mot mot;
  and_lire_deb_nom(mot, vek_par_lg_mot, erco);
  if (erco) return false;
  if (!(mot == "SECT")) {
    vek_attribut_incorrect(mot.vue(), erco);
    return false;
  }
  and_lire_nom(c.nom_section, vek_par_lg_nom, erco);
  if (erco) return false;
  vek_assert_commande(vek_existe_section(c.nom_section), "Section non definie : " + c.nom_section.str(), erco);
  while (!erco) {
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) break;
    if (mot == "FIN_") {
      vek_controle_mot_fin("FIN_CISA");
      if (!c.titr) c.titre = "Cisaillement Section :" + std::string(c.nom_section.trim());
      break;
    }
    const auto k = std::find_if(loc_mots_clefs.begin(), loc_mots_clefs.end(),
                                [&](const loc_mot_clef& x) { return mot == x.mot; });
    if (k != loc_mots_clefs.end())
      k->lire(c, mot, erco);
    else
      vek_attribut_incorrect(mot.vue(), erco);
  }
  return !erco;
}

// The shapes the library can take: one top-level steel frame (the first
// one's plates become the walls) and no top-level contour, or one top-level
// contour with a morphology and no steel frame; every failing check is reported.
void loc_controler_forme(const chaine<vek_par_lg_nom>& nom_section, bool& erco) {
  const int nb_charpentes = vek_get_nombre_type_zone_section(nom_section, loc_type_charpente, true);
  const int nb_charpentes_externes = vek_get_nombre_type_zone_section(nom_section, loc_type_charpente, false);
  const int nb_contours_externes = vek_get_nombre_type_zone_section(nom_section, loc_type_contour, false);
  const bool morphologie = vek_existe_morphologie_section(nom_section);
  vek_assert_commande(!(nb_charpentes_externes > 0 && nb_contours_externes > 0),
                      "Cisaillement/Torsion: La section ne doit comporter qu'une charpente exterieure ou bien qu'un "
                      "contour",
                      erco);
  vek_assert_commande(nb_charpentes == nb_charpentes_externes,
                      "Cisaillement/Torsion: La section ne doit pas comporter de charpente interieure a un contour",
                      erco);
  vek_assert_commande(nb_contours_externes <= 1, "Cisaillement/Torsion: La section ne doit comporter qu'un contour",
                      erco);
  if (nb_charpentes_externes == 0 && nb_contours_externes == 1)
    vek_assert_commande(morphologie, "Cisaillement/Torsion: une morphologie doit etre associee au contour", erco);
  // Neither shape: the library would get no wall at all.
  vek_assert_commande(nb_charpentes_externes > 0 || nb_contours_externes > 0,
                      "Cisaillement/Torsion: La section doit comporter une charpente exterieure ou bien un contour",
                      erco);
}

// Every point of the steel frame whose plates become the walls must end one
// of them: a junction point that no wall holds would leave the library's
// stiffness matrices singular (the run stopped as an internal error).
void loc_controler_points_charpente(const chaine<vek_par_lg_nom>& nom_section, bool& erco) {
  const vek_charpente& charpente = *vek_get_pt_charpente_externe(nom_section);
  for (int i = 1; i <= charpente.m_les_points_zone.nombre(); ++i) {
    const uef_vector_element& e = charpente.m_les_points_zone.lire(i);
    if (typeid(e) != typeid(vek_point)) continue;
    bool tenu = false;
    for (int j = 1; j <= charpente.m_les_profils_charpente.nombre() && !tenu; ++j) {
      const uef_vector_element& f = charpente.m_les_profils_charpente.lire(j);
      if (typeid(f) != typeid(vek_profil)) continue;
      const auto& profil = static_cast<const vek_profil&>(f);
      tenu = profil.m_ix_point_origine == i || profil.m_ix_point_extremite == i;
    }
    vek_assert_commande(tenu,
                        "Cisaillement/Torsion: le point " +
                            std::string(vek_chaine_numerique_entier(static_cast<const vek_point&>(e).m_numero_point)
                                            .trim()) +
                            " de la charpente " + std::string(charpente.get_nom_zone().trim()) +
                            " n est l extremite d aucun profil",
                        erco);
  }
}

}  // namespace

void vek_lire_charpente_externe(const chaine<vek_par_lg_nom>& nom_section,
                                cis_definition_section_en_parois& la_definition_en_parois) {
  la_definition_en_parois = cis_definition_section_en_parois{};
  const vek_charpente& charpente = *vek_get_pt_charpente_externe(nom_section);
  uef_vector& les_points = la_definition_en_parois.m_les_points_jonction_parois;
  for (int i = 1; i <= charpente.m_les_points_zone.nombre(); ++i) {
    const uef_vector_element& e = charpente.m_les_points_zone.lire(i);
    if (typeid(e) != typeid(vek_point)) continue;
    const auto& point = static_cast<const vek_point&>(e);
    cis_point_jonction_parois p;
    p.m_no_externe_point = point.m_numero_point;
    p.m_y = point.m_y;
    p.m_z = point.m_z;
    const std::array<double, 2> ecrit = vek_ecrit(point);
    p.m_y_ecrit = ecrit[0];
    p.m_z_ecrit = ecrit[1];
    les_points.ajouter(p);
  }
  for (int j = 1; j <= charpente.m_les_profils_charpente.nombre(); ++j) {
    const uef_vector_element& e = charpente.m_les_profils_charpente.lire(j);
    if (typeid(e) != typeid(vek_profil)) continue;
    const auto& profil = static_cast<const vek_profil&>(e);
    cis_paroi w;
    w.m_no_externe_paroi = profil.m_numero_profil;
    w.m_ix_point_debut_paroi = profil.m_ix_point_origine;
    w.m_ix_point_fin_paroi = profil.m_ix_point_extremite;
    w.m_pt_point_debut_paroi = &cis_point_de_liste(les_points, profil.m_ix_point_origine);
    w.m_pt_point_fin_paroi = &cis_point_de_liste(les_points, profil.m_ix_point_extremite);
    w.m_epaisseur_debut_paroi = profil.m_epaisseur_profil;
    w.m_epaisseur_fin_paroi = profil.m_epaisseur_profil;
    la_definition_en_parois.m_les_parois.ajouter(w);
  }
}

void vek_traiter_cisaillement(bool& erco) {
  loc_commande_cisa c;
  if (!loc_lire_commande(c, erco)) return;
  loc_controler_forme(c.nom_section, erco);
  if (erco) return;
  const bool charpente = vek_get_nombre_type_zone_section(c.nom_section, loc_type_charpente, false) > 0;
  if (charpente) loc_controler_points_charpente(c.nom_section, erco);
  vek_controler_caracteristiques_brutes(c.nom_section, erco);
  if (erco) return;

  // The command's chapter, under which the library's titles nest.
  utl_02_ecrire_titre("Cisaillement de la section : " + std::string(c.nom_section.trim()) +
                          (c.titr ? " - " + std::string(c.titre.trim()) : std::string()),
                      2);
  cis_definition_section_en_parois la_definition_en_parois;
  if (charpente) vek_lire_charpente_externe(c.nom_section, la_definition_en_parois);
  cis_morphologie_section* morphologie =
      vek_existe_morphologie_section(c.nom_section) ? vek_get_pt_morphologie(c.nom_section) : nullptr;
  cis_calcul_caracteristiques_cisaillement_torsion(c.nom_section, c.titre, morphologie, la_definition_en_parois,
                                                   c.lg_discretisation_paroi, erco);
  const int nb_cas = c.les_forces.nombre() / 3;
  if (!erco && nb_cas > 0) {
    // Checked once the characteristics are written.
    vek_assert_commande(c.repe, "Cisaillement/Torsion: efforts appliques et  Repere non defini", erco);
    for (int k = 1; k <= nb_cas && !erco; ++k) {
      const auto force = [&](int i) { return static_cast<const vek_double&>(c.les_forces.lire(i)).m_double; };
      const std::string_view titre = static_cast<const vek_titre&>(c.les_titres_efforts.lire(k)).m_titre.trim();
      const cis_issue_chargement issue = cis_calcul_contraintes_sous_chargement(
          c.nom_section.trim(), titre, c.repere_brut, force(3 * k - 2), force(3 * k - 1), force(3 * k));
      switch (issue.refus_cas) {
        case cis_issue_chargement::refus::aucun: break;
        case cis_issue_chargement::refus::effort_sans_inertie: {
          const bool selon_y = issue.axe == cis_cisaillement_section::coordonnees_y;
          vek_erreur_commande("Cisaillement/Torsion: le cas '" + std::string(titre) +
                                  "' porte un effort tranchant selon l axe principal " + (selon_y ? "Y" : "Z") +
                                  ", d inertie " + (selon_y ? "IZ" : "IY") + " nulle",
                              erco);
          break;
        }
        case cis_issue_chargement::refus::non_fini:
          vek_erreur_commande("Erreur de calcul du Cisaillement/torsion : contraintes non finies sous " +
                                  std::string(titre),
                              erco);
          break;
      }
    }
  }
  cis_detruire_cisaillement_section();
}
