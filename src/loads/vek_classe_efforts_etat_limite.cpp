// Limit-state blocks of a load set: cast. Calls the section model's element
// template.
#include "loads/vek_classe_efforts_etat_limite.hpp"

#include "section/vek_element_liste.hpp"

vek_efforts_etat_limite& vek_pt_efforts_etat_limite(uef_vector_element& element) {
  return vek_pt_element<vek_efforts_etat_limite>(element, "Vek_Pt_Efforts_etat_limite : Cas impossible");
}
