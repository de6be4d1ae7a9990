// The registry of the run's materials: the "MATE" command up to the kind's
// own reader, the "EDIT" "MATE" listing, and the lookups by material name that
// the sections, the loads, the checks and the sizing make.
// Calls the material classes and kinds, the reader and the containers.
//
// Names and labels are 32-character blank-padded texts compared on all 32
// characters. A material's store number is its position in the registry (1, 2,
// 3 in input order); materials are only appended, never removed, so every
// pointer handed out stays valid for the run (no borrow mark is left on it).
#pragma once

#include <string_view>

#include "containers/uef_classe_vector.hpp"
#include "materials/vek_classe_materiau.hpp"
#include "materials/vek_classe_situation_materiau.hpp"

// The materials in input order (any kind). Created by the first "MATE" of the
// run (label "Vek_Mod_Les_materiaux", polymorphic); empty before. A test that
// appends materials of its own before any "MATE" creates it the same way
// (`creer("Vek_Mod_Les_materiaux", vek_materiau_beton_ec{}, std::nullopt, true)`),
// or a later "MATE" of another kind is refused by the container. It carries
// over from one command to the next: every later command finds its materials
// there.
extern uef_vector vek_mod_les_materiaux;

// "MATE": the kind ("ACIE", "BETO", "CHAR", "PREC", "SPEC"), the name (cut to
// 32 characters; "N_R", the mark of a name not given, is refused), then the
// kind's reader up to "FIN_MATE".
void vek_decoder_creer_materiau(bool& erco);
// "EDIT" "MATE": a name of at most 32 characters, or a word beginning "TOUS" for all.
void vek_editer_materiaux(bool& erco);

// The material of that name; a missing one stops the run
// ("VEK_Get_pt_materiau: Cas impossible"). Never null.
vek_materiau* vek_get_pt_materiau(std::string_view nom_materiau);
// The situation of that label in that material; a missing material stops the
// run as above, a missing situation with "VEK_Get_pt_situation_materiau: Cas
// impossible 1". Never null.
vek_situation_materiau* vek_get_pt_situation_materiau(std::string_view nom_materiau,
                                                      std::string_view label_situation);
// Whether the material has a situation of that label (a missing material stops the run).
bool vek_existe_situation_materiau(std::string_view nom_materiau, std::string_view label_situation);
// False when the material has no such situation, else whether the situation has
// that limit state (a missing material stops the run).
bool vek_existe_etat_limite_materiau(std::string_view nom_materiau, std::string_view label_situation,
                                     std::string_view label_etat_limite);
// The limit-state number of the material's law for that situation and limit
// state, passed with the material's store number to the store. Missing
// material: " VEK_Get_no_etat_limite_sc2_materiau : Cas impossible 1"; missing
// situation: "... Cas impossible 2"; missing limit state:
// "Get_Numero_etat_limite_SC2 : Cas impossible"; each stops the run.
int vek_get_no_etat_limite_sc2_materiau(std::string_view nom_materiau, std::string_view label_situation,
                                        std::string_view label_etat_limite);
// The kind code of the material, 2147483647 when no material has that name (no message).
int vek_type_materiau(std::string_view nom_materiau);
// The store number of the material, 2147483647 when no material has that name (no message).
int vek_get_materiau_numero_sc2(std::string_view nom_materiau);
