// Entry of the shear library for the "CISA" command, and the listing and
// drawing of a morphology.
// Calls the shear library (7), the note writer and SVG library (5), the
// container and its fatal check (2) and the number texts of the reader (1).
#include "shear/cis_gestion_cisaillement.hpp"

#include <optional>
#include <string>
#include <typeinfo>

#include "containers/uef_utilit.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_04_dessin.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "shear/cis_determination_parois_minces_selon_pcp.hpp"
#include "shear/cis_utilit.hpp"

cis_cisaillement_section le_cisaillement_section;

namespace {

// Number of the last morphology drawing made in the run (0 before the first):
// it carries over from one "CISA" command to the next, so that no two drawing
// files of a run share a name.
int loc_no_dessin_morphologie = 0;

// An integer as text, without blanks.
std::string loc_entier(int n) { return std::string(vek_chaine_numerique_entier(n).trim()); }

// The name of contour k of a morphology: the first is the outline, the others its hollows.
std::string loc_nom_contour(int k) {
  return k == 1 ? "CONTOUR EXTERIEUR" : "CONTOUR INTERIEUR " + loc_entier(k - 1);
}

// The zones of a morphology in the order they are listed and drawn: each
// contour (the first exterior, the others interior), each node, then the
// points of the hanging branches when there are any; `f(name, kind, points)`.
template <class F>
void loc_pour_zones_morphologie(const cis_morphologie_section& m, F f) {
  for (int k = 1; k <= m.m_les_contours.nombre(); ++k) {
    const uef_vector_element& e = m.m_les_contours.lire(k);
    if (typeid(e) == typeid(cis_contour))
      f(loc_nom_contour(k), k == 1 ? cis_zone_contour_exterieur : cis_zone_contour_interieur,
        static_cast<const cis_contour&>(e).m_les_points_contour);
  }
  for (int k = 1; k <= m.m_les_noeuds_morphologie.nombre(); ++k) {
    const uef_vector_element& e = m.m_les_noeuds_morphologie.lire(k);
    if (typeid(e) != typeid(cis_noeud_morphologie)) continue;
    const auto& noeud = static_cast<const cis_noeud_morphologie&>(e);
    f("NOEUD MORPHOLOGIE " + loc_entier(noeud.m_le_numero_noeud_morphologie), cis_zone_noeud,
      noeud.cis_get_points_contour_noeud(m.m_les_contours));
  }
  const uef_vector les_points = m.cis_get_points_branches_pendantes(m.m_les_contours);
  if (les_points.nombre() > 0) f("POINTS BRANCHES", cis_zone_branches, les_points);
}

// The results of the analysed section in the note and in drawings, normal then wide.
void loc_editer_et_dessiner(const chaine<vek_par_lg_nom>& nom_section, const chaine<vek_par_lg_titre>& titre) {
  const cis_cisaillement_section& s = le_cisaillement_section;
  const auto dessiner = [&](int type_resultats, std::string_view label) {
    s.cis_dessiner_caracteristiques_parois_minces(nom_section, type_resultats, label, false);
    s.cis_dessiner_caracteristiques_parois_minces(nom_section, type_resultats, label, true);
  };
  s.cis_editer_parois_minces(nom_section);
  dessiner(6, "Epaisseurs_parois");
  s.cis_editer_caracteristiques_parois_minces(titre.trim(), nom_section);
  dessiner(7, "Aires_sectorielles_principales");
  dessiner(8, "Flux_torsion");
  dessiner(9, "FLUX_CISAILLEMENT_Y");
  dessiner(10, "FLUX_CISAILLEMENT_Z");
}

}  // namespace

void cis_calcul_caracteristiques_cisaillement_torsion(const chaine<vek_par_lg_nom>& nom_section,
                                                      const chaine<vek_par_lg_titre>& titre,
                                                      cis_morphologie_section* pt_morphologie,
                                                      cis_definition_section_en_parois& la_definition_en_parois,
                                                      uef_ecrit lg_discretisation_paroi, bool& erreur_cisaillement) {
  erreur_cisaillement = false;
  cis_definition_section_en_parois la_definition_en_parois_equivalentes;
  cis_definition_section_en_parois la_definition_en_parois_discretisee;
  // The walls derived from the contours at their places as written (at their
  // places as read where those derive none), for the section as written.
  cis_definition_section_en_parois la_definition_en_parois_equivalentes_ecrites;
  cis_definition_section_en_parois* equivalentes_ecrites = &la_definition_en_parois_equivalentes_ecrites;
  if (pt_morphologie != nullptr) {
    cis_determination_parois_minces(*pt_morphologie, la_definition_en_parois_equivalentes, erreur_cisaillement);
    if (erreur_cisaillement) {
      // The lines above say why; the command's error records the refusal.
      erreur_cisaillement = false;
      vek_erreur_commande("Erreur de calcul du Cisaillement/torsion : morphologie incorrecte", erreur_cisaillement);
      // Only the morphology is shown, without mean line.
      cis_dessiner_morphologie_parois(*pt_morphologie, la_definition_en_parois_equivalentes, true, false);
      return;
    }
    bool sans_parois_ecrites = false;
    cis_determination_parois_minces(*pt_morphologie, *equivalentes_ecrites, sans_parois_ecrites, true);
    if (sans_parois_ecrites) equivalentes_ecrites = &la_definition_en_parois_equivalentes;
  }
  // The section as written, whose second moments decide the principal axes:
  // the given walls at their ends' places as written and the derived ones.
  const std::optional<sc2_inerties_centrales> inerties_ecrites =
      cis_inerties_ecrites({&la_definition_en_parois, equivalentes_ecrites});
  if (pt_morphologie != nullptr) {
    la_definition_en_parois.cis_fusionner_parois(la_definition_en_parois_equivalentes);
    cis_editer_morphologie_parois(*pt_morphologie);
    cis_dessiner_morphologie_parois(*pt_morphologie, la_definition_en_parois, false, false);
    cis_dessiner_morphologie_parois(*pt_morphologie, la_definition_en_parois, false, true);
  }

  la_definition_en_parois.cis_discretiser_parois(lg_discretisation_paroi, la_definition_en_parois_discretisee,
                                                 erreur_cisaillement);
  if (erreur_cisaillement) return;
  const uef_vector& les_points = la_definition_en_parois_discretisee.m_les_points_jonction_parois;
  const uef_vector& les_parois = la_definition_en_parois_discretisee.m_les_parois;
  cis_cisaillement_section& s = le_cisaillement_section;
  s.cis_creer_section(les_parois.nombre(), les_points.nombre());
  // Points before walls: a wall binds its ends to the section's points.
  for (int i = 1; i <= les_points.nombre(); ++i) {
    const uef_vector_element& e = les_points.lire(i);
    if (typeid(e) == typeid(cis_point_jonction_parois))
      s.cis_set_point_jonction(i, static_cast<const cis_point_jonction_parois&>(e));
  }
  for (int j = 1; j <= les_parois.nombre(); ++j) {
    const uef_vector_element& e = les_parois.lire(j);
    if (typeid(e) == typeid(cis_paroi)) s.cis_set_paroi(j, static_cast<const cis_paroi&>(e));
  }
  s.m_inerties_ecrites = inerties_ecrites;
  s.cis_calcul_cisaillement_torsion(erreur_cisaillement);
  if (!erreur_cisaillement) loc_editer_et_dessiner(nom_section, titre);
}

cis_issue_chargement cis_calcul_contraintes_sous_chargement(std::string_view nom_section, std::string_view titre,
                                                            bool repere_brut, double ty, double tz, double cg) {
  cis_cisaillement_section& s = le_cisaillement_section;
  const cis_issue_chargement issue = s.cis_calcul_et_edition_contraintes_sous_chargements(titre, repere_brut, ty, tz, cg);
  if (issue.refus_cas != cis_issue_chargement::refus::aucun) return issue;
  const chaine<vek_par_lg_nom> nom(nom_section);
  s.cis_dessiner_caracteristiques_parois_minces(nom, 13, "Tau Maximal", false);
  s.cis_dessiner_caracteristiques_parois_minces(nom, 13, "Tau Maximal", true);
  return issue;
}

void cis_detruire_cisaillement_section() { le_cisaillement_section.cis_detruire_section(); }

void cis_editer_morphologie_parois(const cis_morphologie_section& m) {
  // Under the chapter that the "CISA" command opens.
  utl_02_ecrire_titre("Morphologie Section : " + std::string(m.m_le_nom_section.trim()), 3);
  loc_pour_zones_morphologie(m, [](const std::string& nom_zone, int /*genre*/, const uef_vector& points) {
    cis_edition_zone(nom_zone, points);
  });
}

void cis_dessiner_morphologie_parois(cis_morphologie_section& m,
                                     const cis_definition_section_en_parois& la_definition_en_parois, bool erreur,
                                     bool grande_largeur) {
  ++loc_no_dessin_morphologie;
  m.cis_calcul_emprise_contour();
  const std::array<double, 2> y_min_max = m.m_y_min_max;
  const std::array<double, 2> z_min_max = m.m_z_min_max;
  const double dy = y_min_max[1] - y_min_max[0];
  const double dz = z_min_max[1] - z_min_max[0];
  uef_assert(dy > 0.0 && dz > 0.0, " Dessin section impossible : une dimension est nulle");
  const std::string nom_fichier = utl_04_nom_dessin_numerote(m.m_le_nom_section.trim(), loc_no_dessin_morphologie) +
                                  (grande_largeur ? "_Morphologie_D.svg" : "_Morphologie.svg");
  cis_debut_dessin(nom_fichier, "", 0, grande_largeur, cis_fenetres(dy, dz), y_min_max, z_min_max, dy, dz);
  loc_pour_zones_morphologie(m, [&](const std::string& nom_zone, int genre, const uef_vector& points) {
    cis_dessin_zone(nom_zone, genre, points, y_min_max, z_min_max);
  });
  if (!erreur)
    cis_dessin_zone("LIGNE MOYENNE", cis_zone_ligne_moyenne, la_definition_en_parois.m_les_points_jonction_parois,
                    y_min_max, z_min_max, &la_definition_en_parois.m_les_parois);
  cis_fin_dessin();
}
