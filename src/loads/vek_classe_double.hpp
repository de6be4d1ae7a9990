// One real value as a list element (the sizing's fill records, the forces of
// the shear command). Calls the containers only.
#pragma once

#include "containers/uef_classe_vector.hpp"
#include "reader/vek_constantes.hpp"

class vek_double : public uef_element_copiable<vek_double> {
 public:
  double m_double = vek_par_double_non_renseigne;
};

// The element as a vek_double; any other class stops the run
// ("Vek_Pt_double : Cas impossible").
vek_double& vek_pt_double(uef_vector_element& element);
// A copy of the element when it is a vek_double, else an unset value.
vek_double vek_cp_double(const uef_vector_element& element);
