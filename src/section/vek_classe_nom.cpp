// The name class and its lookup. Calls the containers and the command
// reader's fatal stop.
#include "section/vek_classe_nom.hpp"

#include "section/vek_element_liste.hpp"

bool vek_existe_nom(const uef_vector& vecteur_noms, const chaine<vek_par_lg_nom>& nom) {
  for (int i = 1; i <= vecteur_noms.nombre(); ++i) {
    if (vek_element<vek_nom>(vecteur_noms, i).m_nom.vue() == nom.vue()) return true;
  }
  return false;
}

vek_nom& vek_pt_nom(uef_vector_element& element) {
  return vek_pt_element<vek_nom>(element, "Vek_Pt_Nom : Cas impossible");
}

vek_nom vek_cp_nom(const uef_vector_element& element) { return vek_cp_element<vek_nom>(element); }
