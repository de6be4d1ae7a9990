// The numbered point of a zone, with the corner data that the contour sides
// write into it, and the operations on lists of points. Calls the containers
// and the command reader.
#pragma once

#include <array>
#include <string_view>

#include "containers/uef_classe_vector.hpp"
#include "reader/vek_constantes.hpp"

class vek_point : public uef_element_copiable<vek_point> {
 public:
  // The place as read (m): the results are computed on it.
  double m_y = vek_par_double_non_renseigne;
  double m_z = vek_par_double_non_renseigne;
  // The place as written (m): computed as m_y and m_z are, from the values
  // the numbers placing the point have as written (every real as if written
  // with D). Contacts are judged on it (vek_ecrit); unset, it is the place as
  // read.
  double m_y_ecrit = vek_par_double_non_renseigne;
  double m_z_ecrit = vek_par_double_non_renseigne;
  // The spacing of the singles at which the numbers that placed the point
  // were read (m), for the coarsest of those read in single precision; 0 when
  // they were integers or doubles. It warns that single precision moves the
  // section's digits; contacts do not depend on it.
  double m_pas = 0;
  int m_numero_point_sc2 = vek_par_integer_non_renseigne;
  int m_numero_point = vek_par_integer_non_renseigne;
  // Corner data of the end point of a contour side: unit bisector into the
  // contour, unit normal of the side, half the signed corner angle (rad).
  std::array<double, 2> m_vec_bissectrice = {vek_par_double_non_renseigne, vek_par_double_non_renseigne};
  std::array<double, 2> m_vec_orthogonal = {vek_par_double_non_renseigne, vek_par_double_non_renseigne};
  double m_angle_bissectrice = vek_par_double_non_renseigne;
  // Number and position in the zone's list of the point's mirror image.
  int m_numero_point_sym_cible = vek_par_integer_non_renseigne;
  int m_ix_point_sym_cible = vek_par_integer_non_renseigne;
  bool m_est_entrant = false;
};

// Position (from 1) of the first point of that number; 0 when none.
int get_position_point(const uef_vector& vecteur_points, int numero_point);
// A copy of the first point of that number; a default point when none.
vek_point get_point(const uef_vector& vecteur_points, int numero_point);
// The place of the point as written (y, z), m.
std::array<double, 2> vek_ecrit(const vek_point& point);
// Sets the place of the point as read and as written.
void vek_placer(vek_point& point, double y, double z, double y_ecrit, double z_ecrit);
// The point with its place as written taken as its place as read (and as
// written): the points a layout is laid from.
vek_point vek_point_ecrit(const vek_point& point);
// What the place as written of the point may be off by (m): the spacing of
// the doubles at its magnitude, in which it is computed.
double vek_pas_point(const vek_point& point);
// Raises to `pas` the m_pas of the points of the list from `premier` (1-based)
// on: points made from numbers read with that rounding.
void vek_fixer_pas_points(uef_vector& vecteur_points, int premier, double pas);
// Euclidean distance (m) between the places as read, and between the places
// as written.
double vek_distance_points(const vek_point& point_1, const vek_point& point_2);
double vek_distance_points_ecrits(const vek_point& point_1, const vek_point& point_2);
// Deletes the first point of that number; none is an internal impossibility.
void vek_supprimer_point(uef_vector& vecteur_points, int numero_point);
// One free-format console record.
void vek_editer_point(std::string_view label, const vek_point& point);

vek_point& vek_pt_point(uef_vector_element& element);
vek_point vek_cp_point(const uef_vector_element& element);
