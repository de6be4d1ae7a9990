// Copy of an interval out of a list element. Calls the containers only.
#include "materials/vek_classe_intervalle.hpp"

vek_intervalle vek_cp_intervalle(const uef_vector_element& vector_element) {
  const auto* i = dynamic_cast<const vek_intervalle*>(&vector_element);
  return i != nullptr ? *i : vek_intervalle{};
}
