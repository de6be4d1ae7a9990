// One 32-character name as a list element (the materials of a section, the
// load sets). Calls the containers and the command reader.
#pragma once

#include "containers/uef_classe_vector.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

class vek_nom : public uef_element_copiable<vek_nom> {
 public:
  chaine<vek_par_lg_nom> m_nom = vek_par_chaine_non_renseigne;
};

// Some element holds exactly `nom` over the 32 characters (case counts).
bool vek_existe_nom(const uef_vector& vecteur_noms, const chaine<vek_par_lg_nom>& nom);

vek_nom& vek_pt_nom(uef_vector_element& element);
vek_nom vek_cp_nom(const uef_vector_element& element);
