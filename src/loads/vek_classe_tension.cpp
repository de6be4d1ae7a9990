// Tendon stresses of a load set: lookup by point, cast and copy. Calls the
// containers and the section model's element template.
#include "loads/vek_classe_tension.hpp"

#include "section/vek_element_liste.hpp"

vek_tension get_tension(const uef_vector& vecteur_tensions, int numero_point) {
  for (int i = 1; i <= vecteur_tensions.nombre(); ++i) {
    const vek_tension& t = vek_element<vek_tension>(vecteur_tensions, i);
    if (t.m_numero_point == numero_point) {
      vek_tension copie = t;
      copie.m_element_pointe = false;
      return copie;
    }
  }
  return vek_tension{};
}

vek_tension& vek_pt_tension(uef_vector_element& element) {
  return vek_pt_element<vek_tension>(element, "Vek_Pt_Tension : Cas impossible");
}

vek_tension vek_cp_tension(const uef_vector_element& element) { return vek_cp_element<vek_tension>(element); }
