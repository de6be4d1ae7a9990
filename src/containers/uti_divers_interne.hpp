// Shared helpers of the utility module's sources (not part of its interface).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>

// Stops the run (naming `nom`) unless a matrix of `lignes` x `colonnes` stored
// column by column with `pas` values per column (pas >= lignes) fits in
// `taille` values. A matrix without rows or columns needs nothing.
void uti_int_exiger_matrice(std::size_t taille, int lignes, int colonnes, int pas, std::string_view nom);

// Writes `texte` on the console as a free-format record (after one blank).
void uti_int_ligne_console(std::string_view texte);
// Writes " <nom> : <raison>" on the console, then stops the run through uti_arret_premature.
[[noreturn]] void uti_int_refuser(std::string_view nom, std::string_view raison);

// The square root of the sum of the squares of the n terms terme(0) ...
// terme(n - 1): the plain sum where its squares neither underflow nor
// overflow (a sum at or above the smallest normal value over the precision
// lost no term that counts), else the sum of the terms divided by the largest,
// so that a vector of tiny or huge but non-zero terms keeps its length.
template <class T, class F>
T uti_int_racine_somme_carres(std::size_t n, F terme) {
  T s = T(0);
  for (std::size_t i = 0; i < n; ++i) s = s + terme(i) * terme(i);
  constexpr T plus_petite = std::numeric_limits<T>::min() / std::numeric_limits<T>::epsilon();
  if ((s >= plus_petite && s <= std::numeric_limits<T>::max()) || std::isnan(s)) return std::sqrt(s);
  T m = T(0);
  for (std::size_t i = 0; i < n; ++i) m = std::max(m, std::fabs(terme(i)));
  if (!(m > T(0)) || !std::isfinite(m)) return m;
  s = T(0);
  for (std::size_t i = 0; i < n; ++i) s = s + (terme(i) / m) * (terme(i) / m);
  return m * std::sqrt(s);
}
