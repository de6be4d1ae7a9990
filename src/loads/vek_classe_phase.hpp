// One construction phase of a limit-state block of a load set: its title and
// the names of the zones active in it (section model's name elements). Calls
// the containers only.
#pragma once

#include "containers/uef_classe_vector.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

class vek_phase : public uef_element_copiable<vek_phase> {
 public:
  // "Phase initiale" for the one implicit phase of a load set without phases.
  chaine<vek_par_lg_titre> m_le_titre_phase = vek_par_chaine_non_renseigne;
  // vek_nom, in input order; empty for the implicit phase.
  uef_vector m_les_noms_zones_actives;
  // 1 for the implicit phase; unset for the phases read ("PHAS"): an effort
  // knows its phase by its position (vek_effort::m_numero_phase).
  int m_numero_phase = vek_par_integer_non_renseigne;
};

// The element as a vek_phase; any other class stops the run
// ("Vek_Pt_Phase : Cas impossible").
vek_phase& vek_pt_phase(uef_vector_element& element);
// A copy of the element when it is a vek_phase, else a default phase.
vek_phase vek_cp_phase(const uef_vector_element& element);
