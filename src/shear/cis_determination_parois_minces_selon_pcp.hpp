// Equivalent thin walls of a solid section: from its contours and its
// morphology, one chain of walls along the mean line of every branch, one
// junction point per node and a link wall from each node point to every
// branch end that touches the node.
// Calls the morphology and the thin-wall definitions of the shear library (7)
// and the container (2).
#pragma once

#include "shear/cis_classe_definition_section_en_parois.hpp"
#include "shear/cis_classe_morphologie_section.hpp"

// Fills the empty `la_definition_en_parois` with the equivalent thin walls of
// the morphology: points numbered 1, 2, ... and walls numbered 1, 2, ... in
// the order they are made, each wall bound to its two points. On failure the
// console holds the reason, `erreur` is set and the definition stays empty.
// With `places_ecrites` the walls are those of the contours at their places
// as written (every real as if written with D), and a failure is said
// nowhere: the walls of the section as written, beside those derived from
// its places as read.
void cis_determination_parois_minces(const cis_morphologie_section& la_morphologie,
                                     cis_definition_section_en_parois& la_definition_en_parois, bool& erreur,
                                     bool places_ecrites = false);
