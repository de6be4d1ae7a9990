// Junction point of thin walls: its number shown to the user, its coordinates
// in the working frame and what the shear analysis writes on it.
// Calls the container (2) and the console writers of the platform.
#pragma once

#include <array>

#include "containers/uef_classe_vector.hpp"
#include "reader/vek_constantes.hpp"

// What a place of thin walls may be off by, relative to the largest magnitude
// of the coordinates it comes from: four rounding steps of a double (2^-52
// each), the walls' ends being known to one step there and the places made
// from them to a few.
inline constexpr double cis_arrondi_coordonnee = 0x1p-50;

class cis_point_jonction_parois : public uef_element_copiable<cis_point_jonction_parois> {
 public:
  int m_no_externe_point = vek_par_integer_non_renseigne;  // number shown to the user (a label only)
  double m_y = vek_par_double_non_renseigne;  // working frame, m
  double m_z = vek_par_double_non_renseigne;
  // The place as written (m), for a point placed by numbers of the command
  // file (a steel frame's point): as m_y and m_z, from the values those
  // numbers have as written (every real as if written with D). Unset, it is
  // the place as read (cis_place_ecrite).
  double m_y_ecrit = vek_par_double_non_renseigne;
  double m_z_ecrit = vek_par_double_non_renseigne;
  double m_curv_final_y = vek_par_double_non_renseigne;  // principal frame, from the centroid, m
  double m_curv_final_z = vek_par_double_non_renseigne;
  double m_aire_sectorielle_principale = vek_par_double_non_renseigne;  // principal sectorial coordinate, m2
  double m_variable_lagrange_torsion = vek_par_double_non_renseigne;    // unknown of the torsion system

  // Console listing: number, coordinates and, when computed, the sectorial coordinate.
  void cis_editer_point_jonction_parois() const;
};

// The place of the point as written (y, z), m: its place as read where it has none.
std::array<double, 2> cis_place_ecrite(const cis_point_jonction_parois& p);
// The place as written (y_ecrit, z_ecrit), or (y, z) as read where it is unset.
std::array<double, 2> cis_place_ecrite(double y, double z, double y_ecrit, double z_ecrit);
