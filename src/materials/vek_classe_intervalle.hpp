// One interval of a user-defined stress-strain law: the strain at which it
// begins and the four coefficients of its polynomial. Calls the containers only.
#pragma once

#include "containers/uef_classe_vector.hpp"
#include "reader/vek_constantes.hpp"

// Stress a0 + a1 e + a2 e^2 + a3 e^3 (MPa) from strain m_epsilon on; every
// component is unset in a new object.
class vek_intervalle : public uef_element_copiable<vek_intervalle> {
 public:
  double m_epsilon = vek_par_double_non_renseigne;
  double m_a0 = vek_par_double_non_renseigne;
  double m_a1 = vek_par_double_non_renseigne;
  double m_a2 = vek_par_double_non_renseigne;
  double m_a3 = vek_par_double_non_renseigne;
};

// A copy of the interval the element holds; an interval with every component
// unset when it holds another class.
vek_intervalle vek_cp_intervalle(const uef_vector_element& vector_element);
