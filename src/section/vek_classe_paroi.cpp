// The wall between two facing sides and the search of the wall common to two
// sides. Calls the segment geometry and the command reader's fatal stop.
#include "section/vek_classe_paroi.hpp"

#include "reader/vek_erreurs.hpp"
#include "section/vek_element_liste.hpp"

namespace {

// The probe across the mean line at point p: from p - e n to p + e n.
vek_segment loc_sonde(const vek_point& p, const vek_vecteur& n, double e) {
  vek_segment s;
  s.m_le_point_origine.m_y = p.m_y - e * n[0];
  s.m_le_point_origine.m_z = p.m_z - e * n[1];
  s.m_le_point_extremite.m_y = p.m_y + e * n[0];
  s.m_le_point_extremite.m_z = p.m_z + e * n[1];
  return s;
}

// One end of the wall: the probe at the end point of side 1 against side 2,
// else the probe at the end point of side 2 against side 1. False when
// neither reaches.
bool loc_bout(const vek_point& p1, const vek_segment& segment_1, const vek_point& p2, const vek_segment& segment_2,
              const vek_vecteur& n, double e, vek_point& sur_1, vek_point& sur_2) {
  const vek_segment sonde_1 = loc_sonde(p1, n, e);
  if (vek_existe_intersection_segments(sonde_1, segment_2)) {
    sur_1 = p1;
    sur_2 = vek_point_intersection_segments(sonde_1, segment_2);
    return true;
  }
  const vek_segment sonde_2 = loc_sonde(p2, n, e);
  if (vek_existe_intersection_segments(sonde_2, segment_1)) {
    sur_2 = p2;
    sur_1 = vek_point_intersection_segments(sonde_2, segment_1);
    return true;
  }
  return false;
}

}  // namespace

vek_paroi vek_paroi_commune_segments(const vek_segment& segment_1, const vek_segment& segment_2,
                                     double epaisseur_paroi_max, int le_numero_paroi) {
  const vek_segment moyen = vek_segment_moyen(segment_1, segment_2);
  // Sides running opposite ways over the same stretch have a mean line of no
  // length, hence no direction: no common wall.
  if (vek_norme_vecteur(vek_vecteur_segment(moyen)) <= vek_par_norme_minimale) return vek_paroi{};
  const vek_vecteur n = vek_vecteur_perpendiculaire_segment(moyen);
  const double e = epaisseur_paroi_max;
  vek_paroi p;
  const bool debut = loc_bout(segment_1.m_le_point_origine, segment_1, segment_2.m_le_point_origine, segment_2, n, e,
                              p.m_le_point_origine_segment_1, p.m_le_point_origine_segment_2);
  const bool fin = loc_bout(segment_1.m_le_point_extremite, segment_1, segment_2.m_le_point_extremite, segment_2, n,
                            e, p.m_le_point_extremite_segment_1, p.m_le_point_extremite_segment_2);
  vek_assert(debut == fin, "Vek_Paroi_commune_segments: Cas impossible ");
  if (!debut) return vek_paroi{};
  p.m_le_pt_segment_1 = segment_1;
  p.m_le_pt_segment_2 = segment_2;
  p.m_le_segment_moyen = moyen;
  if (segment_1.m_la_position == segment_2.m_la_position) p.m_la_position = segment_1.m_la_position;
  p.m_le_numero_paroi = le_numero_paroi;
  p.m_l_epaisseur_moyenne =
      (vek_distance_points(p.m_le_point_origine_segment_1, p.m_le_point_origine_segment_2) +
       vek_distance_points(p.m_le_point_extremite_segment_1, p.m_le_point_extremite_segment_2)) /
      2;
  return p;
}

vek_paroi& vek_pt_paroi(uef_vector_element& element) {
  return vek_pt_element<vek_paroi>(element, "Vek_Pt_Paroi : Cas impossible");
}

vek_paroi vek_cp_paroi(const uef_vector_element& element) { return vek_cp_element<vek_paroi>(element); }
