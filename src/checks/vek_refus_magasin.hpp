// The store's refusals of the values of a check or a sizing. A command that
// calls the mechanics store with what the command file gave (laws, geometry,
// phases, forces, tensions) holds a sc2_err_retour_appelant around the call:
// an error on which the store would end the run comes back instead, and the
// command reports it as one of its errors (console and error file): what
// could not be done and why, then the two lines the store's stop would have
// written. The command then stops its work; the run goes to its end.
//
// Calls the command reader's errors, the mechanics store's error stack and
// the section model (the zone a store number stands for).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

// Why the store refused, in the words of the command, for the error code
// (the store's own name of the error for a code no value of a command reaches).
std::string vek_motif_refus_magasin(int code);

// After a store call made under `retour`: when it failed (ier[0] not 0), the
// command error "<action> : <motif>" (with the zone named by the error's
// detail when the code carries a zone number of the section nom_section),
// then the store's two lines, and true; false when the call succeeded.
bool vek_refus_magasin(std::string_view action, const sc2_ier& ier, const sc2_err_retour_appelant& retour,
                       bool& erco, const std::optional<chaine<vek_par_lg_nom>>& opt_nom_section = std::nullopt);
