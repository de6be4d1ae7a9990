// Tests of the markers of values not given, the number texts of the note's
// tables, and the file names of the run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

// True when the value was given (it differs from the marker of its kind). A
// text compares blank-padded: "N_R" followed by blanks was not given.
bool est_renseigne_chaine(std::string_view v);
bool est_renseigne_double(double v);  // a NaN counts as given
bool est_renseigne_real(float v);
bool est_renseigne_integer(int v);

// Number texts, left-adjusted and blank-padded; "Non renseigne" for a value
// not given.
// General form with 5 significant digits, 15 wide.
chaine<vek_par_lg_format_double> vek_chaine_numerique_double(double val);
// Fixed notation, 12 wide, 4 decimals.
chaine<vek_par_lg_format_geometrique> vek_chaine_numerique_geometrique(double val);
// Integer, 10 wide.
chaine<vek_par_lg_format_entier> vek_chaine_numerique_entier(int val);
// Integer, 10 wide, cut or padded to n characters.
std::string vek_chaine_numerique_entier_ajuste(int val, int n);
// Fixed notation, 12 wide, 4 decimals, in 14 characters.
chaine<vek_par_lg_format_flux> vek_chaine_flux(double val);
// Exponent form with 5 digits, 15 wide.
chaine<vek_par_lg_format_deformation> vek_chaine_deformation(double val);
// The text of a place (a coordinate, m) that a listing prints, to a tenth of
// a millimetre whatever its size: `proche`, the listing's own text (five
// significant digits), where it does so (below 10 m from the origin);
// farther, fixed notation with four decimals as "(F12.4)" writes it, in as
// many characters as the number needs, never in the exponent form that
// would hide the digits which place a section far from the origin.
// "Non renseigne" for a value not given.
std::string vek_texte_place(double v, std::string_view proche);
// The place as the listings' fixed-width bullets and tables write it: four
// decimals ("(F12.4)") at every size, left-adjusted in `largeur` characters
// (0: the text alone), wider when the number needs more; "Non renseigne" for
// a value not given.
std::string vek_champ_place(double v, std::size_t largeur = 0);

// File names of the run, set once at start-up: the root name (the path less
// its extension) and the root name without its directory, each whole as
// named, its blanks kept ("t " for "t .vek"); the path prefix of the drawings
// and the drawing directory as the HTML note refers to it, each ending with
// "/".
extern std::string glo_racine_nom_fichier;
extern std::string glo_racine_nette_nom_fichier;
extern std::string glo_racine_nom_fichier_svg;
extern std::string glo_repertoire_svg;
