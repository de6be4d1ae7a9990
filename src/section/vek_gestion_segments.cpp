// The sides of a zone's polygon with the corner data of their ends, sorted into
// the four faces of the polygon. Calls the containers and the segment
// geometry (whose zero-length vector is an internal stop).
#include "section/vek_gestion_segments.hpp"

#include <vector>

#include "section/vek_classe_segment.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_geometrie_polygones.hpp"
#include "section/vek_parametres_section.hpp"

namespace {

vek_vecteur loc_fois(double s, const vek_vecteur& v) { return {s * v[0], s * v[1]}; }

// The corner between the side `avant` and the side `apres` written into
// `point`, their common end: inward bisector, normal of `cote`, half angle,
// re-entrant flag.
void loc_coin(const vek_segment& avant, const vek_segment& apres, const vek_segment& cote, vek_point& point) {
  double s = 1;
  if (vek_angle_segments(avant, apres) < 0) {
    point.m_est_entrant = true;
    s = -1;
  }
  const vek_vecteur moins_v1 = loc_fois(-s, vek_vecteur_segment(avant));
  const vek_vecteur v2 = loc_fois(s, vek_vecteur_segment(apres));
  // The left normals of the two sides add up along the bisector, into the
  // polygon at a convex corner as at a re-entrant one; at a corner flat
  // within rounding (a point laid on a line) they stay the sides' normal,
  // where the sides' directions, nearly equal, leave only noise in their
  // difference. Only a side turned right back has no such sum.
  const vek_vecteur n1 = vek_vecteur_perpendiculaire_segment(avant);
  const vek_vecteur n2 = vek_vecteur_perpendiculaire_segment(apres);
  const vek_vecteur somme = {n1[0] + n2[0], n1[1] + n2[1]};
  point.m_vec_bissectrice = vek_norme_vecteur(somme) > vek_par_norme_minimale
                                ? vek_vecteur_norme(somme)
                                : vek_vecteur_bissecteur_vecteurs(moins_v1, v2);
  point.m_vec_orthogonal = vek_vecteur_perpendiculaire_segment(cote);
  point.m_angle_bissectrice = vek_angle_vecteurs(moins_v1, v2) / 2;
}

}  // namespace

void vek_selectionner_segments_contour(const uef_vector& les_points_zone, int le_numero_zone,
                                       double angle_horizontal_max, bool option_stricte,
                                       uef_vector& les_segments_sup, uef_vector& les_segments_inf,
                                       uef_vector& les_segments_droite, uef_vector& les_segments_gauche,
                                       uef_vector& liste_complete_segments, bool&) {
  const int n = les_points_zone.nombre();
  const int premier = liste_complete_segments.nombre();
  std::vector<vek_segment> cotes(static_cast<std::size_t>(n));
  // An empty box, which the first midpoint sets: a polygon lying wholly
  // beyond any fixed starting bound keeps its own middle lines.
  vek_boite milieux = vek_boite_vide();
  for (int i = 1; i <= n; ++i) {
    vek_segment& c = cotes[static_cast<std::size_t>(i - 1)];
    c.m_le_point_origine = vek_element<vek_point>(les_points_zone, i);
    c.m_le_point_extremite = vek_element<vek_point>(les_points_zone, i % n + 1);
    c.m_le_point_origine.m_element_pointe = false;
    c.m_le_point_extremite.m_element_pointe = false;
    c.m_le_centre.m_y = (c.m_le_point_origine.m_y + c.m_le_point_extremite.m_y) / 2;
    c.m_le_centre.m_z = (c.m_le_point_origine.m_z + c.m_le_point_extremite.m_z) / 2;
    c.m_le_numero_zone = le_numero_zone;
    c.m_le_numero_segment = premier + i;
    vek_elargir_boite(milieux, {c.m_le_centre.m_y, c.m_le_centre.m_z});
  }
  // Middle width and middle height of the side midpoints.
  const double y_mid = (milieux.ymax + milieux.ymin) / 2;
  const double z_mid = (milieux.zmax + milieux.zmin) / 2;

  for (int i = 0; i < n; ++i) {
    vek_segment& c = cotes[static_cast<std::size_t>(i)];
    const vek_segment& precedent = cotes[static_cast<std::size_t>((i + n - 1) % n)];
    const vek_segment& suivant = cotes[static_cast<std::size_t>((i + 1) % n)];
    loc_coin(precedent, c, c, c.m_le_point_origine);
    loc_coin(c, suivant, c, c.m_le_point_extremite);
  }

  // The size of the polygon: a slope is judged within the angle its sides'
  // ends may be off by at the section's precision, so that a side at the
  // largest slope itself is neither flat nor steep wherever the polygon lies.
  vek_boite boite = vek_boite_vide();
  for (const vek_segment& c : cotes) vek_elargir_boite(boite, {c.m_le_point_origine.m_y, c.m_le_point_origine.m_z});
  const double precision = vek_par_precision_geometrique_relative * vek_taille_boite(boite);
  const vek_vecteur axe_y = {1, 0};
  for (const vek_segment& c : cotes) {
    const vek_vecteur d = vek_vecteur_segment(c);
    // Angle between the side and the y axis, in [0, pi/2].
    const double r = vek_angle_reduit_vecteurs(vek_angle_segment_vecteur(c, axe_y));
    const double tolerance = precision / vek_norme_vecteur(d);
    const double zo = c.m_le_point_origine.m_z;
    const double ze = c.m_le_point_extremite.m_z;
    const bool raide = r > angle_horizontal_max + tolerance;
    const bool plat = r < angle_horizontal_max - tolerance;
    // A side that crosses the middle height is lateral unless it lies within
    // the largest slope of a flat side: a slab whose faces slope is sorted by
    // its faces' slope, not by where they cross the middle.
    const bool lateral = !plat && ((zo > z_mid && ze < z_mid) || (zo < z_mid && ze > z_mid));
    if (lateral && c.m_le_centre.m_y >= y_mid) {
      if (!option_stricte || (d[1] > 0 && raide)) les_segments_droite.ajouter(c);
    } else if (lateral) {
      if (!option_stricte || (d[1] <= 0 && raide)) les_segments_gauche.ajouter(c);
    } else if (c.m_le_centre.m_z >= z_mid) {
      if (!option_stricte || (d[0] < 0 && plat)) les_segments_sup.ajouter(c);
    } else {
      if (!option_stricte || (d[0] >= 0 && plat)) les_segments_inf.ajouter(c);
    }
    liste_complete_segments.ajouter(c);
  }
}
