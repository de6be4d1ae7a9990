// The "CISA" command: shear flow and torsion of a section defined by "SECT",
// either a steel frame whose plates become thin walls, or one contour whose
// morphology gives its equivalent thin walls; the characteristics, then the
// wall stresses of each load case, through the shear library.
// Calls the shear library (7), the section model (8), the load-set list
// elements (9), the container (2) and the command reader (1).
#pragma once

#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"
#include "shear/cis_classe_definition_section_en_parois.hpp"

// Handler of "CISA", after its keyword:
//   "CISA" "SECT" section { "TITR" t | "DISC" l | "REPE" "BRUT"|"GEOM" |
//                           "EFFO" t "FY" fy "FZ" fz "MX" mx } "FIN_CISA"
void vek_traiter_cisaillement(bool& erco);

// Fills `la_definition_en_parois` (emptied first) from the section's first
// top-level steel frame: one junction point per point of the zone (its number
// and coordinates, as read and as written), one wall of constant thickness
// per plate (its number, between the points of its two positions, the
// plate's thickness at both ends).
void vek_lire_charpente_externe(const chaine<vek_par_lg_nom>& nom_section,
                                cis_definition_section_en_parois& la_definition_en_parois);
