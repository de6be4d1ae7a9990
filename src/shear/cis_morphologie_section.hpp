// The shear morphology of a section: the section's contours and the nodes and
// pendant branches read from "MORP". Only its section name is held so far: a
// section is created with it unset, and "MORP" is not yet accepted.
#pragma once

#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

struct cis_morphologie_section {
  chaine<vek_par_lg_nom> m_le_nom_section = vek_par_chaine_non_renseigne;
};
