// Markers of the values that were not given, shared lengths and the formats
// of the number texts of the note's tables.
#pragma once

#include <array>
#include <limits>
#include <string_view>

// A value not given.
inline constexpr std::string_view vek_par_chaine_non_renseigne = "N_R";
inline constexpr double vek_par_double_non_renseigne = std::numeric_limits<double>::max();
inline constexpr float vek_par_real_non_renseigne = std::numeric_limits<float>::max();
inline constexpr int vek_par_integer_non_renseigne = 2147483647;
inline constexpr int vek_par_enum_non_renseigne = 2147483647;

// Lengths of a command keyword, an object's name and a title.
inline constexpr int vek_par_lg_mot = 4;
inline constexpr int vek_par_lg_nom = 32;
inline constexpr int vek_par_lg_titre = 80;
// Units of the command file and of the error file.
inline constexpr int vek_unite_donnees = 50;
inline constexpr int vek_unite_erreurs = 8;
// Ways of writing a number in a table, and the lengths of the texts.
inline constexpr std::string_view vek_format_chaine_numerique_double = "(G15.5)";
inline constexpr std::string_view vek_format_chaine_numerique_geometrique = "(F12.4)";
inline constexpr std::string_view vek_format_chaine_numerique_entier = "(I10)";
inline constexpr std::string_view vek_format_chaine_numerique_flux = "(F12.4)";
inline constexpr std::string_view vek_format_chaine_numerique_deformation = "(E15.5)";
inline constexpr int vek_par_lg_format_double = 15;
inline constexpr int vek_par_lg_format_geometrique = 15;
inline constexpr int vek_par_lg_format_entier = 15;
inline constexpr int vek_par_lg_format_deformation = 15;
inline constexpr int vek_par_lg_format_flux = 14;
// Format of a point number written in a drawing (its blanks then removed).
inline constexpr std::string_view vek_par_format_numero_point = "(i5)";

// Exposure classes of the concrete and of the reinforcing steel (EN 1992-1-1
// Table 4.1), and their keywords, as read after "EXPO" and listed (index code - 1).
inline constexpr int vek_par_classe_exposition_x0 = 1;
inline constexpr int vek_par_classe_exposition_xd1 = 2;
inline constexpr int vek_par_classe_exposition_xd2 = 3;
inline constexpr int vek_par_classe_exposition_xd3 = 4;
inline constexpr int vek_par_classe_exposition_xc1 = 5;
inline constexpr int vek_par_classe_exposition_xc2 = 6;
inline constexpr int vek_par_classe_exposition_xc3 = 7;
inline constexpr int vek_par_classe_exposition_xc4 = 8;
inline constexpr int vek_par_classe_exposition_xs1 = 9;
inline constexpr int vek_par_classe_exposition_xs2 = 10;
inline constexpr int vek_par_classe_exposition_xs3 = 11;
inline constexpr int vek_par_classe_exposition_xf1 = 12;
inline constexpr int vek_par_classe_exposition_xf2 = 13;
inline constexpr int vek_par_classe_exposition_xf3 = 14;
inline constexpr int vek_par_classe_exposition_xf4 = 15;
inline constexpr std::array<std::string_view, 15> vek_par_mots_classe_exposition = {
    "X0", "XD1", "XD2", "XD3", "XC1", "XC2", "XC3", "XC4", "XS1", "XS2", "XS3", "XF1", "XF2", "XF3", "XF4"};
