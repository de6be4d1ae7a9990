// One candidate bar of a reinforcement zone ("SELE" labels such as P_16),
// with its diameter and steel area. Calls the containers and the command
// reader.
#pragma once

#include "containers/uef_classe_vector.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"
#include "section/vek_parametres_section.hpp"

class vek_selection_acier : public uef_element_copiable<vek_selection_acier> {
 public:
  int m_diametre_mm = 0;
  int m_cardinalite = 0;  // bars the selection stands for
  chaine<2> m_label_phi = "NR";
  chaine<1> m_label_cardinalite = "N";
  chaine<vek_par_lg_label_selection> m_label_selection = "NR";
  double m_aire_acier = vek_par_double_non_renseigne;  // m2
};

// One of the bar diameters 6, 8, 10, 12, 14, 16, 20, 25 or 32 mm.
bool vek_diametre_homologue(int diametre_mm);
// The label names one of the bar diameters 6, 8, 10, 12, 14, 16, 20, 25 or 32
// mm: "P_" and the diameter, blank-padded (P_8 and a blank).
bool vek_label_selection_homologue(const chaine<vek_par_lg_label_selection>& label_selection);

// Appends the selection of a label "P_" followed by 6, 8, 10, 12, 14, 16, 20,
// 25 or 32; any other label is an internal impossibility.
void vek_ajouter_selection(uef_vector& vecteur_selection, const chaine<vek_par_lg_label_selection>& label_selection);

vek_selection_acier& vek_pt_selection_acier(uef_vector_element& element);
vek_selection_acier vek_cp_selection_acier(const uef_vector_element& element);
