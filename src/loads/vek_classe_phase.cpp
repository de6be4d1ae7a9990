// Construction phases of a load set: cast and copy. Calls the section
// model's element template.
#include "loads/vek_classe_phase.hpp"

#include "section/vek_element_liste.hpp"

vek_phase& vek_pt_phase(uef_vector_element& element) {
  return vek_pt_element<vek_phase>(element, "Vek_Pt_Phase : Cas impossible");
}

vek_phase vek_cp_phase(const uef_vector_element& element) { return vek_cp_element<vek_phase>(element); }
