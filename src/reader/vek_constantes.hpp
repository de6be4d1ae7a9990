// Markers of the values that were not given, shared lengths and the formats
// of the number texts of the note's tables.
#pragma once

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
// Length of a file name of the run.
inline constexpr int vek_par_lg_nom_fichier = 256;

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
