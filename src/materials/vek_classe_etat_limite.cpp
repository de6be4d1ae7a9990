// Limit states: copies and lookups in a list, label-to-type conversion, the
// carry-over rule. Calls the containers and the reader's stops only.
#include "materials/vek_classe_etat_limite.hpp"

#include "reader/vek_erreurs.hpp"

// The result refers to the element itself and not to a copy, so a change made through it shows in
// the list that holds the element.
vek_etat_limite& vek_pt_etat_limite(uef_vector_element& vector_element) {
  auto* e = dynamic_cast<vek_etat_limite*>(&vector_element);
  vek_assert(e != nullptr, "Vek_Pt_Etat_limite : Cas impossible");
  return *e;
}

vek_etat_limite vek_cp_etat_limite(const uef_vector_element& vector_element) {
  const auto* e = dynamic_cast<const vek_etat_limite*>(&vector_element);
  if (e == nullptr) return vek_etat_limite{};
  vek_etat_limite copie = *e;
  return copie;
}

vek_etat_limite get_etat_limite(const uef_vector& vecteur_etats, std::string_view label_etat) {
  // The wanted label takes the same fixed length and padding as the stored ones, so a shorter text
  // still compares equal.
  const chaine<vek_par_lg_nom> label = label_etat;
  for (int i = 1; i <= vecteur_etats.nombre(); ++i) {
    vek_etat_limite e = vek_cp_etat_limite(*vecteur_etats.copier(i));
    if (e.m_label_etat_limite.vue() == label.vue()) return e;
  }
  return vek_etat_limite{};
}

int vek_conversion_en_type_etat_limite(std::string_view label_etat_limite) {
  const chaine<vek_par_lg_nom> label = label_etat_limite;
  // Types count from 1 and the table from 0: "ELS_QP" sits at index 3 and gives type 4.
  for (int t = 1; t <= vek_par_nb_etats_limites; ++t)
    if (label.vue() == chaine<vek_par_lg_nom>(vek_par_labels_etats_limites[t - 1]).vue()) return t;
  vek_assert(false, " Vek_Conversion_en_type_etat_limite : Cas impossible");
  return vek_par_integer_non_renseigne;
}

// The parameter is unnamed because the answer does not depend on the limit state.
bool vek_remanence_deformations(std::string_view /*label_etat_limite*/) { return true; }
