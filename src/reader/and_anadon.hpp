// The data analyser of the command file: the typed readers through which every
// command reads its keywords, names, numbers and strings, the term reader and
// its companions, and the set-up of the reader.
//
// Every read clears the caller's error flag when it starts and sets it only
// when this read fails; a refused term is reported on the console (the
// analyser's message unit), the rest of the phrase and of its line is dropped,
// and the flag is set. A refused term that is the end of the command file ends
// the run. A caller therefore reads only while its flag is false.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/chaine.hpp"
#include "reader/and_global.hpp"

// ---------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------

// Initialises the whole analyser and the lexer (after a data error it runs
// again with the settings kept; the variables survive).
void and_initialiser_anadon();
// Forgets every variable; called once at start-up, after `and_initialiser_anadon`.
void and_initialiser_variables();
// Sets the reader up as the program reads a command file: the analyser and its
// variables initialised, then the settings of a run: messages on the console,
// analysed data echoed to unit 8 in records of 200 characters cut at 80, strings
// without quotes, phrase mode, no delimiters for the readers, ";" kept in the
// echo, each line marked at its end, 200 characters of each line read from
// unit 50 and echoed on the console at once.
void and_preparer_lecture();

// ---------------------------------------------------------------------------
// Typed readers
// ---------------------------------------------------------------------------

// An integer term.
void and_lire_entier(int& entier, bool& erreur);
// An integer, real or double term, as the nearest single. A double beyond the
// single range (an expression such as (1.D286*1.D22)) has no single value and
// is refused.
void and_lire_reel(float& reel, bool& erreur);
// An integer, real or double term, as a double (a real is widened exactly).
// A double beyond the single range is refused as above: the values a command
// reads are single-precision quantities, and one beyond their range would
// make the command's results infinite.
void and_lire_reel_d(double& reeld, bool& erreur);
// The same, with `pas`, the single-precision step of the value: what the
// value as read may be off by from the value as written, each number written
// without D bringing the spacing of the singles at its own magnitude (7.8E-3
// at 1E5, 6.1E-5 at 1000), carried to first order through expressions,
// functions, variables and lists (a sum or difference adds them, a product or
// quotient weighs them by the other operand, a function by its slope), with
// the rounding of each result computed in single precision; for a real term
// at least its own spacing; 0 for an integer and for a number computed from
// integers and doubles only. A number placed by a number written without D
// far from the origin therefore carries that number's spacing even where its
// value happens to be read exactly.
void and_lire_reel_d(double& reeld, double& pas, bool& erreur);

// A number as the command file gives it.
struct and_reel_lu {
  // The value as read, as `and_lire_reel_d` gives it: a real written without
  // D in single precision (0.1 is 0.100000001490116), widened. The results of
  // a command are computed on it.
  double lu = 0.0;
  // The value as written: the value the same term would have if every real of
  // the command file had been written with D (0.1 is 0.1; (Y0-Y0+0.28), with
  // < Y0 = 100000. >, is 0.28 exactly; 1000.1 A 1000.9 INC 0.1 gives the nine
  // values 1000.1D0 A 1000.9D0 INC 0.1D0 gives as read). Expressions,
  // functions, variables, lists and loops compute it from the written values
  // of their operands as they compute the value as read from theirs, each in
  // its type as written (double for a real written without D, single for what
  // REEL makes, integer for an integer). An integer has one value, this one,
  // as read too: ENT(2.9999999999) is 2 (though single precision reads its
  // argument 3), ENT(0.6/0.2) 3 (0.6D0/0.2D0 is 3 within what the rounding
  // of its decimals and of its quotient may have moved it by). A value within
  // what its rounding may have moved it by of 0 is 0: (0.1+0.2-0.3) is 0 (and
  // read 0 with D). The values of a list are each its start plus as many
  // steps as its rank, rounded once. Where only that computation fails (a
  // division by zero or an overflow that the values as read escape), it is
  // the value as read.
  // Verdicts (contacts, bounds) are judged on it, so that a file and the same
  // file with every real written with D get the same verdict.
  double ecrit = 0.0;
  // What the value as written may be off by (`and_var_arrondi`): ENT, the
  // zero rule and the bounds between two values take values as written within
  // it as equal.
  double arrondi = 0.0;
  // The single-precision step, as `and_lire_reel_d(reeld, pas, erreur)` gives
  // it: what warns that single precision moves the value.
  double pas = 0.0;
  // The term read, as the echo of the analysed phrases numbers it
  // (`and_echo_valeur`); 0 for none.
  std::int64_t terme = 0;
};
// An integer, real or double term as `and_lire_reel_d` reads it (refused
// beyond the single range, with the same message), with its value as written
// and its step. On a refusal `reel` is left as it was.
void and_lire_reel_lu(and_reel_lu& reel, bool& erreur);
// The echo of the analysed phrases (the error file of a run) is held until
// what they set is computed with: the phrases of a command until the next
// command starts (`and_ecrire_echo_lu`), and every phrase held before any
// other line is written to the unit of the echo or the unit is closed. Within
// it, the term `terme` (of an `and_reel_lu`) reads `valeur`, the value a
// command computes with in place of the value as read (a value read past its
// bounds, computed as written): the value's text, unless the text written
// reads it already. Nothing for a term whose echo is written already.
void and_echo_valeur(std::int64_t terme, double valeur);
// Writes the echo of every phrase held but the current one when terms of it
// remain to be read.
void and_ecrire_echo_lu();
// Writes the echo of every phrase held.
void and_ecrire_echo_retenu();

// An integer, real or double term as `and_lire_reel` reads it (the nearest
// single), with `ecrit` its value as written, as above. On a refusal both are
// left as they were.
void and_lire_reel_ecrit(float& reel, double& ecrit, bool& erreur);
// A name of at most `lgueur` characters, cut or blank-padded to `nom`. A name
// is a word: a letter, then letters, digits and single underscores, not ending
// with one, and not "A", "REP", "INC" or "DIV"; a name made by an expression
// from a string is held to the same rule, so that every name of the run can
// key a lookup and stand in a file name.
void and_lire_nom(chaine_vue nom, int lgueur, bool& erreur);
// The same into an array of `lgueur` characters.
void and_lire_nom_c(std::span<char> nom, int lgueur, bool& erreur);
// A name of any length, a word as above: its first min(length, lgueur, 32)
// characters, blank-padded.
void and_lire_deb_nom(chaine_vue nom, int lgueur, bool& erreur);
// A string of at most `lgmax` characters without its quotes, blank-padded in
// an array of `lgmax` characters; `lglue` its length.
void and_lire_chaine(std::span<char> chaine, int lgmax, int& lglue, bool& erreur);
// The same into the first `lgmax` positions of a string.
void and_lire_chaine_c(chaine_vue chaine, int lgmax, int& lglue, bool& erreur);
// A delimiter.
void and_lire_delimiteur(bool& erreur);

template <std::size_t N>
void and_lire_nom(chaine<N>& nom, int lgueur, bool& erreur) {
  and_lire_nom(nom.mutable_vue(), lgueur, erreur);
}
template <std::size_t N>
void and_lire_deb_nom(chaine<N>& nom, int lgueur, bool& erreur) {
  and_lire_deb_nom(nom.mutable_vue(), lgueur, erreur);
}
template <std::size_t N>
void and_lire_chaine_c(chaine<N>& chaine, int lgmax, int& lglue, bool& erreur) {
  and_lire_chaine_c(chaine.mutable_vue(), lgmax, lglue, erreur);
}

// List readers: terms of one kind until `nbmax` are read or a term does not
// fit, which is given back; no message. `nblus` is the number read.
void and_lire_noms(std::span<chaine_vue> lnoms, int nbmax, int lgueur, int& nblus, bool& erreur);
void and_lire_entiers(std::span<int> lentie, int nbmax, int& nblus, bool& erreur);
void and_lire_reels(std::span<float> lreels, int nbmax, int& nblus, bool& erreur);

// Fixed-count readers: `nombre` terms through the single-term reader, stopping
// after the first one refused.
void and_lire_n_noms(std::span<chaine_vue> lnoms, int nombre, int lgueur, bool& erreur);
void and_lire_n_noms_c(std::span<char> lnoms, int nombre, int lgueur, bool& erreur);
void and_lire_n_entiers(std::span<int> lentie, int nombre, bool& erreur);
void and_lire_n_reels(std::span<float> lreels, int nombre, bool& erreur);

// Names of a list of fixed-length strings, for the name list readers.
template <std::size_t N, std::size_t M>
std::array<chaine_vue, M> and_vues(std::array<chaine<N>, M>& noms) {
  std::array<chaine_vue, M> v;
  for (std::size_t i = 0; i < M; ++i) v[i] = noms[i].mutable_vue();
  return v;
}

// Skips the rest of the current phrase (up to a delimiter or the end of the file).
void and_phrase_suivante(bool& erco);

// ---------------------------------------------------------------------------
// Term reader
// ---------------------------------------------------------------------------

// Delivers the next term in the registers (`and_type_terme` ...); `erreur` is
// true after an analysis error, which has been reported.
void and_lire_terme(bool& erreur);
// The next read delivers the last delivered term again.
void and_relire_donnee();
// The next read starts again at the first term of the current phrase.
void and_relire_phrase();
// Number of the terms that follow in the current phrase and match `type`
// (above 0: that type; 0: any operand; -1: an integer; -2 or -3: any number).
// The read position is left as it was.
int and_nombre_termes(int type);
