// The stress of one tendon of a prestressing zone, given inside a "P" or "GP"
// effort of a load set. Calls the containers only.
#pragma once

#include "containers/uef_classe_vector.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

class vek_tension : public uef_element_copiable<vek_tension> {
 public:
  chaine<vek_par_lg_nom> m_nom_precontrainte = vek_par_chaine_non_renseigne;  // the prestressing zone
  double m_tension = vek_par_double_non_renseigne;  // MPa, > 0 and at most the steel's limit once read
  double m_rho = vek_par_double_non_renseigne;      // grouting coefficient in [0, 1]; unset: not grouted
  int m_numero_point = vek_par_integer_non_renseigne;  // the tendon's passage point in the zone
};

// A copy of the first tension of the list through that point; a default
// (unset) tension when none.
vek_tension get_tension(const uef_vector& vecteur_tensions, int numero_point);

// The element as a vek_tension; any other class stops the run
// ("Vek_Pt_Tension : Cas impossible").
vek_tension& vek_pt_tension(uef_vector_element& element);
// A copy of the element when it is a vek_tension, else a default tension.
vek_tension vek_cp_tension(const uef_vector_element& element);
