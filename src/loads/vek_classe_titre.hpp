// One 80-character title as a list element (the load cases of the shear
// command). Calls the containers only.
#pragma once

#include "containers/uef_classe_vector.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

class vek_titre : public uef_element_copiable<vek_titre> {
 public:
  chaine<vek_par_lg_titre> m_titre = vek_par_chaine_non_renseigne;
};
