// The tendon class and its list operations. Calls the containers and the
// command reader's fatal stop.
#include "section/vek_classe_cable.hpp"

#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_element_liste.hpp"

void vek_supprimer_cable(uef_vector& vecteur_cables, int numero_cable) {
  for (int i = 1; i <= vecteur_cables.nombre(); ++i) {
    if (vek_element<vek_cable>(vecteur_cables, i).m_numero_cable == numero_cable) {
      vecteur_cables.supprimer(i, 1);
      return;
    }
  }
  vek_assert(false, " Vek_Supprimer_Cable : Cable incorrect :" + vek_chaine_numerique_entier(numero_cable).str());
}

vek_cable& vek_pt_cable(uef_vector_element& element) {
  return vek_pt_element<vek_cable>(element, "Vek_Pt_Cable : Cas impossible");
}

vek_cable vek_cp_cable(const uef_vector_element& element) { return vek_cp_element<vek_cable>(element); }
