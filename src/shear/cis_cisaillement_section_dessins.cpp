// Shear section: the drawings of its results, one result over every wall with
// the mean line, the centroid, the shear centre and the principal axes, each
// in its own SVG file of the drawing directory.
// Calls the SVG library (5), the zone drawings of the shear library (7), the
// container (2) and the number texts of the reader (1).
#include <algorithm>
#include <cmath>
#include <string>

#include "note/utl_04_dessin.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"
#include "reader/vek_utilit.hpp"
#include "shear/cis_classe_cisaillement_section.hpp"
#include "shear/cis_utilit.hpp"

namespace {

// Number of the last drawing of results made in the run (0 before the first).
int loc_no_dessin = 0;

// Smallest extent of a drawing (single-precision 0.1), m.
constexpr double loc_etendue_min = 0.10000000149011612;
// The approximations of pi and pi/2 that turn the principal axes (single precision).
constexpr double loc_pi_approche = 3.140000104904175;
constexpr double loc_pi_sur_2_approche = 1.5707800388336182;

// The largest value of a result kind that scales its bands, never below its
// floor; 0 for the thicknesses, drawn true to size. The floor of the
// sectorial areas (m2) follows the section, the square of a hundredth of its
// larger extent `etendue` (m): an absolute floor would flatten the diagram of
// every rolled section (areas of some 0.01 m2), and areas of the size of
// rounding (those of a square box) stay below it.
double loc_maximum_echelle(const cis_cisaillement_section& s, int type_resultats, double etendue) {
  switch (type_resultats) {
    case 7: return std::max(etendue * etendue / 10000.0, s.m_aire_sectorielle_maximale);
    case 8: return std::max(0.0001, s.m_flux_maximal_t);
    case 9: return std::max(0.0001, s.m_flux_maximal_fy);
    case 10: return std::max(0.0001, s.m_flux_maximal_fz);
    case 13: return std::max(0.0001, s.m_tau_maximal_extremites);
    default: return 0.0;
  }
}

// A list of one junction point at (y, z).
uef_vector loc_point_seul(double y, double z) {
  cis_point_jonction_parois p;
  p.m_y = y;
  p.m_z = z;
  uef_vector liste;
  liste.ajouter(p);
  return liste;
}

}  // namespace

void cis_cisaillement_section::cis_dessiner_caracteristiques_parois_minces(const chaine<vek_par_lg_nom>& nom_section,
                                                                          int type_resultats,
                                                                          std::string_view label_resultats,
                                                                          bool grande_largeur) const {
  ++loc_no_dessin;
  // Box of the walls' end points, from the starting box (1000, -1000).
  std::array<double, 2> y_min_max{1000.0, -1000.0};
  std::array<double, 2> z_min_max{1000.0, -1000.0};
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = m_les_parois[j - 1];
    for (const cis_point_jonction_parois* p : {w.m_pt_point_debut_paroi, w.m_pt_point_fin_paroi}) {
      y_min_max = {std::min(y_min_max[0], p->m_y), std::max(y_min_max[1], p->m_y)};
      z_min_max = {std::min(z_min_max[0], p->m_z), std::max(z_min_max[1], p->m_z)};
    }
  }
  double dy = std::max(loc_etendue_min, y_min_max[1] - y_min_max[0]);
  double dz = std::max(loc_etendue_min, z_min_max[1] - z_min_max[0]);
  // The largest value drawn at a tenth of the larger extent.
  const double maximum = loc_maximum_echelle(*this, type_resultats, std::max(dy, dz));
  const double ponderation_resultat = maximum > 0.0 ? std::max(dy, dz) / 10.0 / maximum : 0.0;
  // A margin of a tenth of the larger extent.
  const double marge = std::max(dy, dz) / 10.0;
  y_min_max = {y_min_max[0] - marge, y_min_max[1] + marge};
  z_min_max = {z_min_max[0] - marge, z_min_max[1] + marge};
  dy = std::max(loc_etendue_min, y_min_max[1] - y_min_max[0]);
  dz = std::max(loc_etendue_min, z_min_max[1] - z_min_max[0]);

  const std::string nom_fichier = utl_04_nom_dessin_numerote(nom_section.trim(), loc_no_dessin) + "_" +
                                  std::string(label_resultats) + (grande_largeur ? "_D.svg" : ".svg");
  const std::string titre = grande_largeur ? std::string() : "Dessin " + std::string(label_resultats);
  if (!cis_debut_dessin(nom_fichier, titre, type_resultats == 13 ? 4 : 3, grande_largeur, cis_fenetres(dy, dz),
                        y_min_max, z_min_max, dy, dz))
    return;
  for (int j = 1; j <= m_nb_parois; ++j)
    m_les_parois[j - 1].cis_dessiner_resultats_paroi(type_resultats, ponderation_resultat, y_min_max, z_min_max);
  cis_dessiner_ligne_moyenne(y_min_max, z_min_max, type_resultats == 6);
  cis_dessin_zone("CENTRE GRAVITE", cis_zone_centre_gravite, loc_point_seul(m_y_cg_curv_final, m_z_cg_curv_final),
                  y_min_max, z_min_max);
  cis_dessin_zone("CENTRE TORSION", cis_zone_centre_torsion,
                  loc_point_seul(m_centre_torsion_rep_travail_y, m_centre_torsion_rep_travail_z), y_min_max,
                  z_min_max);
  cis_dessiner_repere_principal(y_min_max, z_min_max);
  cis_fin_dessin(y_min_max, z_min_max, dy, dz);
}

void cis_cisaillement_section::cis_dessiner_repere_principal(std::array<double, 2> y_min_max,
                                                            std::array<double, 2> z_min_max) const {
  const double lg = std::min(y_min_max[1] - y_min_max[0], z_min_max[1] - z_min_max[0]);
  const double alpha = m_angle_alpha_curv_final;
  const double a = alpha * loc_pi_approche / 180.0;
  // Each axis: a red segment of half the smaller side from the centroid, its
  // arrow head and its name.
  const auto axe = [&](double angle, double angle_fleche, std::string_view nom) {
    const utl_04_point g{m_y_cg_curv_final, m_z_cg_curv_final};
    const utl_04_point e{g[0] + lg / 2.0 * std::cos(angle), g[1] + lg / 2.0 * std::sin(angle)};
    utl_04_creer_ligne_svg(g, e, {.opt_couleur = utl_04_rouge, .opt_largeur = 2.0});
    utl_04_ecrire_fleche_svg(e, utl_04_rouge, utl_04_noir, angle_fleche, {.opt_grossissement = 0.25});
    utl_04_ecrire_texte_svg(nom, e, {0.0, 0.0}, {.opt_couleur_trait = utl_04_rouge});
  };
  axe(a, 90.0 + alpha, "Y");
  axe(a + loc_pi_sur_2_approche, 180.0 + alpha, "Z");
}

void cis_cisaillement_section::cis_dessiner_ligne_moyenne(std::array<double, 2> y_min_max,
                                                         std::array<double, 2> z_min_max, bool numeroter) const {
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = m_les_parois[j - 1];
    utl_04_creer_ligne_svg({w.m_pt_point_debut_paroi->m_y, w.m_pt_point_debut_paroi->m_z},
                           {w.m_pt_point_fin_paroi->m_y, w.m_pt_point_fin_paroi->m_z},
                           {.opt_couleur = utl_04_bleu, .opt_largeur = 2.0});
  }
  const double dy = (y_min_max[1] - y_min_max[0]) / 50.0;
  const double dz = (z_min_max[1] - z_min_max[0]) / 50.0;
  for (int i = 1; i <= m_nb_points_jonction; ++i) {
    const cis_point_jonction_parois& p = m_les_points_jonction[i - 1];
    utl_04_creer_cercle_svg({p.m_y, p.m_z}, cis_rayon_pixels(cis_pixels_point_jonction),
                            {.opt_couleur_trait = utl_04_bleu, .opt_couleur_remplissage = utl_04_bleu,
                             .opt_epaisseur_trait = 2});
    if (numeroter)
      utl_04_ecrire_texte_svg(cis_texte_numero_point(p.m_no_externe_point), {p.m_y, p.m_z}, {dy, -dz}, {.opt_couleur_trait = utl_04_bleu});
  }
}
