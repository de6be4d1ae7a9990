// One real value as a list element: its cast and copy. Calls the section
// model's element template (containers, reader stops).
#include "loads/vek_classe_double.hpp"

#include "section/vek_element_liste.hpp"

vek_double& vek_pt_double(uef_vector_element& element) {
  return vek_pt_element<vek_double>(element, "Vek_Pt_double : Cas impossible");
}

vek_double vek_cp_double(const uef_vector_element& element) { return vek_cp_element<vek_double>(element); }
