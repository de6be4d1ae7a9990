// Forces of a load set: cast. Calls the section model's element template.
#include "loads/vek_classe_effort.hpp"

#include "section/vek_element_liste.hpp"

vek_effort& vek_pt_effort(uef_vector_element& element) {
  return vek_pt_element<vek_effort>(element, "Vek_Pt_Effort : Cas impossible");
}
