// One limit-state block ("ETAT") of a load set: the forces of one limit state
// in one design situation, with its construction phases. Calls the
// containers only.
#pragma once

#include "containers/uef_classe_vector.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

class vek_efforts_etat_limite : public uef_element_copiable<vek_efforts_etat_limite> {
 public:
  chaine<vek_par_lg_nom> m_nom_section = vek_par_chaine_non_renseigne;
  chaine<vek_par_lg_nom> m_label_etat_limite = vek_par_chaine_non_renseigne;  // "ELS_CAR" ... "ELU_ACCIDENT"
  chaine<vek_par_lg_nom> m_label_situation = vek_par_chaine_non_renseigne;    // "EXPLOITATION_SERVICE" ...
  uef_vector m_les_efforts;  // vek_effort, input order
  // vek_phase, input order; exactly one ("Phase initiale", number 1, no
  // zone) in a load set without phases.
  uef_vector m_les_phases;
  // "POND": the forces are used with factor 1; "A_PO": they are multiplied by
  // the load factors.
  bool m_etat_limite_pondere = false;
};

// The element as a vek_efforts_etat_limite; any other class stops the run
// ("Vek_Pt_Efforts_etat_limite : Cas impossible").
vek_efforts_etat_limite& vek_pt_efforts_etat_limite(uef_vector_element& element);
