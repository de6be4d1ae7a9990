// One force triple of a limit-state block of a load set, with its type, title,
// the frame it was given in, its tendon stresses and its construction phase.
// Calls the containers and the phase class.
#pragma once

#include "containers/uef_classe_vector.hpp"
#include "loads/vek_classe_phase.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

// Length of an effort's title: the reader stores at most 80 characters, the
// weighting and the combinations write longer titles cut to 160.
inline constexpr int vek_par_lg_titre_effort = 160;

// The marker of an effort given in the gross frame of the zones active in its
// phase ("R_BR").
inline constexpr std::string_view vek_par_repere_brut_zones_activees = "REPERE_BRUT_ZONES_ACTIVEES";

class vek_effort : public uef_element_copiable<vek_effort> {
 public:
  chaine<vek_par_lg_titre_effort> m_titre = vek_par_chaine_non_renseigne;
  chaine<vek_par_lg_nom> m_nom_section = vek_par_chaine_non_renseigne;
  // "G" permanent, "P" prestress, "Q" variable, "GP" and "GQ" given combined.
  chaine<vek_par_lg_nom> m_label_effort = vek_par_chaine_non_renseigne;
  // Unset when the forces were given in the load-set frame; else the zone in
  // whose gross frame they were given, or vek_par_repere_brut_zones_activees.
  // The forces are converted to the load-set frame as soon as they are read;
  // the name stays.
  chaine<vek_par_lg_nom> m_nom_zone_repere_brut = vek_par_chaine_non_renseigne;
  // MN and MN.m in the load-set frame; a component not given stays 0.
  double m_n = 0;
  double m_my = 0;
  double m_mz = 0;
  // vek_tension, in input order ("P" and "GP" efforts only).
  uef_vector m_les_tensions;
  // The phase, in the owning block's phase list, current when the effort was
  // read (not owned; null in the efforts the weighting and combinations return).
  vek_phase* m_pt_phase_courante = nullptr;
  // Position (from 1) of that phase in the block's phase list.
  int m_numero_phase = vek_par_integer_non_renseigne;
};

// The element as a vek_effort; any other class stops the run
// ("Vek_Pt_Effort : Cas impossible").
vek_effort& vek_pt_effort(uef_vector_element& element);
