// The title reader of the commands' "TITR" sub-keyword and the closing-word
// check of the command handlers.
#pragma once

#include <string_view>

#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

// Reads the next term as a string of at most 80 characters, without its
// quotes, into `titre`; a term that is not such a string is the reader's error
// (`titre` is left as it was).
void vek_decoder_titre(chaine<vek_par_lg_titre>& titre, bool& erco);

// Called by a command handler on a word that is none of its sub-keywords: the
// word read last must be `mot_clef`, the closing word expected (compared on
// its first 8 characters). Otherwise the run stops: header, the line
// "     - " + the word in 8 characters + "Incorrect dans ce contexte - Attendu : "
// + mot_clef, then "ARRET PREMATURE DE VEK", exit status 1.
void vek_controle_mot_fin(std::string_view mot_clef);
// The same check where a wrong closing word leaves the run able to go on (a
// closing word outside any command): true when the word read last is
// `mot_clef`; otherwise the same line as a command error, `erco` set.
bool vek_mot_fin_attendu(std::string_view mot_clef, bool& erco);
