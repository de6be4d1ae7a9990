// One prestressing tendon of a tendon group, placed on a point of the zone.
// Calls the containers and the command reader.
#pragma once

#include "containers/uef_classe_vector.hpp"
#include "reader/vek_constantes.hpp"

class vek_cable : public uef_element_copiable<vek_cable> {
 public:
  int m_ix_point = vek_par_integer_non_renseigne;  // position of its point in the zone's points
  int m_no_point = vek_par_integer_non_renseigne;
  int m_numero_cable = vek_par_integer_non_renseigne;     // the number of its point
  int m_numero_zone_sc2 = vek_par_integer_non_renseigne;  // the tendon's own store zone
};

// Deletes the first tendon of that number; none is an internal impossibility.
void vek_supprimer_cable(uef_vector& vecteur_cables, int numero_cable);

vek_cable& vek_pt_cable(uef_vector_element& element);
vek_cable vek_cp_cable(const uef_vector_element& element);
