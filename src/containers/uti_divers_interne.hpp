// Shared helpers of the utility module's sources (not part of its interface).
#pragma once

#include <cstddef>
#include <string_view>

// Stops the run (naming `nom`) unless a matrix of `lignes` x `colonnes` stored
// column by column with `pas` values per column (pas >= lignes) fits in
// `taille` values. A matrix without rows or columns needs nothing.
void uti_int_exiger_matrice(std::size_t taille, int lignes, int colonnes, int pas, std::string_view nom);

// Writes `texte` on the console as a free-format record (after one blank).
void uti_int_ligne_console(std::string_view texte);
// Writes " <nom> : <raison>" on the console, then stops the run through uti_arret_premature.
[[noreturn]] void uti_int_refuser(std::string_view nom, std::string_view raison);
