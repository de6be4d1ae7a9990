// The general utility module: searches and sorts of arrays, strings, the clock
// and dates, numbered file units and the premature stop of the run.
//
// Arrays are the caller's storage (a span) with an explicit count: only the
// first `n` elements are read or written, a count of 0 or less is an empty
// array, and positions given back are counted from 1 (0 means none). A count
// that reaches past the caller's array is a programming fault: the run stops
// through `uti_arret_premature` naming the operation, never reads or writes
// out of bounds.
//
// A table is a sequence of records of `m` values stored record after record;
// the table searches look at the first value of each record and give record
// positions.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/chaine.hpp"

// ---------------------------------------------------------------------------
// Premature stop and checks of the caller's arrays

// Writes " ATTENTION - ARRET PREMATURE : PROCEDURE <nom>" and " PREVENIR LE
// GESTIONNAIRE" on the console and ends the run with status 1.
[[noreturn]] void uti_arret_premature(std::string_view nom);

// Number of elements an operation on the first `n` elements touches: 0 when
// n <= 0, else n. Stops the run (naming `nom`) when the array holds fewer than n.
std::size_t uti_compte_verifie(int n, std::size_t taille, std::string_view nom);
// Stops the run (naming `nom`) when an array of `taille` elements holds fewer than `besoin`.
void uti_exiger_taille(std::size_t besoin, std::size_t taille, std::string_view nom);

// ---------------------------------------------------------------------------
// Ranks of extreme values: position of the largest (smallest) of the first
// `lglis` elements, the LAST occurrence among equal extremes; 0 when lglis <= 0.

int uti_rang_valeur_maxi_e(std::span<const int> liste, int lglis);
int uti_rang_valeur_maxi_s(std::span<const float> liste, int lglis);
int uti_rang_valeur_maxi_d(std::span<const double> liste, int lglis);
int uti_rang_valeur_mini_e(std::span<const int> liste, int lglis);
int uti_rang_valeur_mini_s(std::span<const float> liste, int lglis);
int uti_rang_valeur_mini_d(std::span<const double> liste, int lglis);
// Position of the record (of `dliste` values) whose first value is the largest, among `lglis` records.
int uti_rang_valeur_maxi_t_e(std::span<const int> liste, int dliste, int lglis);

// Ascending sorts in place of the first `lglis` elements (selection from the end, duplicates kept).
void uti_tri_croissant_e(std::span<int> liste, int lglis);
void uti_tri_croissant_s(std::span<float> liste, int lglis);

// ---------------------------------------------------------------------------
// Position of a value: the first match among the first `n` elements (exact
// equality for reals, blank-padded equality for strings); 0 when absent.

int uti_rang_valeur_v_e(int val, std::span<const int> v, int n);
int uti_rang_valeur_v_s(float val, std::span<const float> v, int n);
// First record (of `m` values, `n` records) whose first value is `ival`.
int uti_rang_valeur_t_e(int ival, std::span<const int> lval, int m, int n);

template <std::size_t N>
int uti_rang_valeur_v_c(std::string_view val, std::span<const chaine<N>> v, int n) {
  const std::size_t k = uti_compte_verifie(n, v.size(), "UTI_RANG_VALEUR_V_C");
  for (std::size_t i = 0; i < k; ++i)
    if (egal_blancs(val, v[i].vue())) return static_cast<int>(i + 1);
  return 0;
}

// First record (of `m` strings, `n` records) whose first string equals `ival`.
template <std::size_t N>
int uti_rang_valeur_t_c(std::string_view ival, std::span<const chaine<N>> lval, int m, int n) {
  if (n <= 0) return 0;
  if (m <= 0) uti_arret_premature("UTI_RANG_VALEUR_T_C");
  uti_exiger_taille(static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(m) + 1, lval.size(),
                    "UTI_RANG_VALEUR_T_C");
  for (int r = 0; r < n; ++r)
    if (egal_blancs(ival, lval[static_cast<std::size_t>(r) * static_cast<std::size_t>(m)].vue()))
      return r + 1;
  return 0;
}

// ---------------------------------------------------------------------------
// Counts and sums (0 when the count is 0 or less).

int uti_nb_valeurs_v_e(int val, std::span<const int> v, int n);
// Number of records (of `m` values, `n` records) whose first value is `val`.
int uti_nb_valeurs_t_e(int val, std::span<const int> v, int m, int n);
// Sum of the first `n` elements in 32-bit arithmetic (wrapping on overflow).
int uti_somme_vecteur_e(std::span<const int> iv, int n);
// True when `i` is even.
bool uti_entier_pair(int i);

template <std::size_t N>
int uti_nb_valeurs_v_c(std::string_view val, std::span<const chaine<N>> v, int n) {
  const std::size_t k = uti_compte_verifie(n, v.size(), "UTI_NB_VALEURS_V_C");
  int nb = 0;
  for (std::size_t i = 0; i < k; ++i)
    if (egal_blancs(val, v[i].vue())) ++nb;
  return nb;
}

// ---------------------------------------------------------------------------
// Nearest values in an integer array (positions, 0 when there is none).

// The largest element strictly below `val` (the first occurrence of val - 1,
// else the last occurrence of the best).
int uti_position_precedent_e(int val, std::span<const int> v, int n);
// The smallest element strictly above `val` (the first occurrence of val + 1,
// else the last occurrence of the best).
int uti_position_suivant_e(int val, std::span<const int> v, int n);
// In the magnitude order (x before y when |x| < |y|, or |x| = |y| and x < y):
// the element that comes immediately before `val` (last occurrence) ...
int uti_position_precedent_abs_e(int val, std::span<const int> v, int n);
// ... and the element that comes immediately after `val` (first occurrence).
int uti_position_suivant_abs_e(int val, std::span<const int> v, int n);

// ---------------------------------------------------------------------------
// Other list operations.

// 2 when the first `n` values strictly increase, 1 when they never decrease
// but two neighbours are equal, 0 when one is smaller than the one before.
int uti_type_croissance_s(std::span<const float> t, int n);
// Removes every element equal to `iele` from the first `nele`, keeping the
// order of the others; `nele` becomes the number kept.
void uti_supprime_e_vecteur(std::span<int> list, int iele, int& nele);
// Moves the `n` elements by `idec` places (towards the end when idec > 0);
// the array holds at least n + |idec| elements.
void uti_decale_liste_e(std::span<int> list, int idec, int n);

// ---------------------------------------------------------------------------
// Strings (fixed-length, blank-padded; positions from 1).

// Position of the first non-blank character, 0 when there is none.
int uti_debut_chaine(std::string_view texte);
// Position of the last non-blank character, 0 when there is none.
int uti_longueur_chaine(std::string_view texte);
// Comparison of the bytes over the common length: 1 when equal there, 2 when
// `chain1` comes first, 3 when `chain2` comes first.
int uti_classement_chaines(std::string_view chain1, std::string_view chain2);
// tableau(i) = character i of `chaine`, for i = 1 to lg (lg at most its length).
void uti_tableau_chaine(std::span<char> tableau, std::string_view chaine, int lg);

// ---------------------------------------------------------------------------
// Clock and dates. A date-time text is DD.MM.YY/HH.MM.SS (17 characters).

// Processor time used by the process, in seconds.
float uti_temps_cpu();
// The current local date and time as DD.MM.YY/HH.MM.SS.
chaine<17> uti_date_heure();
// Minutes (seconds ignored) and seconds from `date1` to `date2`; `date2` is
// taken in the twelve months that begin with the month of `date1`. A text that
// is not a date-time stops the run.
int uti_intervalle_minutes(std::string_view date1, std::string_view date2);
int uti_intervalle_secondes(std::string_view date1, std::string_view date2);

// ---------------------------------------------------------------------------
// Numbered file units (a thin layer over the platform's units, with console
// reports of the failures).

// Code of an open whose status or access word the file layer does not know.
inline constexpr int uti_err_mot_ouverture = 25;

// Opens `unite` on `file` ("-PRECONNECTE": a unit the system connects, left as
// it is when open). Words: status "OLD", "NEW", "REPLACE", "UNKNOWN"; access
// "SEQUENTIAL" or "APPEND"; form and record length are reported but not used
// (records are lines). iost = 0 on success; 1 after the console report.
void uti_ouvrir_fichier(int unite, std::string_view file, std::string_view stat, std::string_view acce,
                        std::string_view form, int recl, int& iost);
// Closes `unite` when it is open; with etat = 1 a unit that is not open is an
// error (code 20). iost = 0 on success, else the code after the console report.
void uti_fermer_fichier(int unite, int etat, int& iost);
// The smallest unit from 1 to 99 that is not open, 0 when all are.
void uti_recherche_unite_libre(int& unite);
// Up to `n` free units from `debut` to 99 (or `debut` alone when above 99);
// the elements not filled are 0.
void uti_recherche_unites_libres(std::span<int> unites, int n, int debut);
