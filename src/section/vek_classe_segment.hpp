// A directed side between two points of a contour, and the plane vector
// geometry of the section model: norms, unit vectors, signed and reduced
// angles, bisectors, perpendiculars, intersection and mean of two segments.
// Calls the containers and the command reader.
#pragma once

#include <array>
#include <string_view>

#include "containers/uef_classe_vector.hpp"
#include "reader/vek_constantes.hpp"
#include "section/vek_classe_point.hpp"

// A vector (y, z) of the section plane, m.
using vek_vecteur = std::array<double, 2>;

class vek_segment : public uef_element_copiable<vek_segment> {
 public:
  vek_point m_le_point_origine;
  vek_point m_le_point_extremite;
  vek_point m_le_centre;  // only y and z set
  int m_la_position = vek_par_integer_non_renseigne;  // face: vek_par_position_segment_*
  int m_le_numero_zone = vek_par_integer_non_renseigne;
  int m_le_numero_segment = vek_par_integer_non_renseigne;
  // The side lies on the line of the side before it in its polygon, the
  // same way (their common vertex is a point written in the middle of one
  // straight side of the outline): both are laid as that one side.
  bool m_prolonge = false;
};

// Smallest accepted norm of a vector: the smallest positive normal double.
inline constexpr double vek_par_norme_minimale = 2.2250738585072014e-308;

double vek_norme_vecteur(const vek_vecteur& vecteur);
// The vector divided by its norm, which must exceed the smallest norm.
vek_vecteur vek_vecteur_norme(const vek_vecteur& vecteur);
// Extremity less origin.
vek_vecteur vek_vecteur_segment(const vek_segment& segment);
vek_vecteur vek_vecteur_segment_normalise(const vek_segment& segment);
vek_vecteur vek_vecteur_points_normalise(const vek_point& le_point_origine, const vek_point& le_point_extremite);
// Signed angles in [-pi, pi] (rad): from the vector to the segment, from the
// first vector to the second, from the first segment to the second. The sign
// is the sign bit of the sine.
double vek_angle_segment_vecteur(const vek_segment& segment, const vek_vecteur& vecteur);
double vek_angle_vecteurs(const vek_vecteur& vecteur_1, const vek_vecteur& vecteur_2);
double vek_angle_segments(const vek_segment& segment_1, const vek_segment& segment_2);
// Angle between the two undirected lines of a signed angle, in [0, pi/2].
double vek_angle_reduit_vecteurs(double angle_signe_complet);
// Unit bisector of two directions (the second turned by +90 degrees when they are opposite).
vek_vecteur vek_vecteur_bissecteur_vecteurs(const vek_vecteur& vecteur_1, const vek_vecteur& vecteur_2);
// Unit vector turned by +90 degrees.
vek_vecteur vek_vecteur_perpendiculaire_vecteur(const vek_vecteur& vecteur);
vek_vecteur vek_vecteur_perpendiculaire_segment(const vek_segment& segment);
// The closed segments cross or touch (parallel segments never do).
bool vek_existe_intersection_segments(const vek_segment& segment_1, const vek_segment& segment_2);
// Their common point; a default point when they do not meet.
vek_point vek_point_intersection_segments(const vek_segment& segment_1, const vek_segment& segment_2);
// The mean of two segments, end by end.
vek_segment vek_segment_moyen(const vek_segment& segment_1, const vek_segment& segment_2);
double vek_distance_centres_segments(const vek_segment& segment_1, const vek_segment& segment_2);
// Seven free-format console records.
void vek_editer_segment(std::string_view label, const vek_segment& segment);

vek_segment& vek_pt_segment(uef_vector_element& element);
vek_segment vek_cp_segment(const uef_vector_element& element);
