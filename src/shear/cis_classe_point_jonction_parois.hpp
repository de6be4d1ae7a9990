// Junction point of thin walls: its number shown to the user, its coordinates
// in the working frame and what the shear analysis writes on it.
// Calls the container (2) and the console writers of the platform.
#pragma once

#include "containers/uef_classe_vector.hpp"
#include "reader/vek_constantes.hpp"

class cis_point_jonction_parois : public uef_element_copiable<cis_point_jonction_parois> {
 public:
  int m_no_externe_point = vek_par_integer_non_renseigne;  // number shown to the user (a label only)
  double m_y = vek_par_double_non_renseigne;  // working frame, m
  double m_z = vek_par_double_non_renseigne;
  double m_curv_final_y = vek_par_double_non_renseigne;  // principal frame, from the centroid, m
  double m_curv_final_z = vek_par_double_non_renseigne;
  double m_aire_sectorielle_principale = vek_par_double_non_renseigne;  // principal sectorial coordinate, m2
  double m_variable_lagrange_torsion = vek_par_double_non_renseigne;    // unknown of the torsion system

  // Console listing: number, coordinates and, when computed, the sectorial coordinate.
  void cis_editer_point_jonction_parois() const;
};
