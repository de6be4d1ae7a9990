// Line reader and lexeme automaton of the command file.
//
// Lines are read one at a time from a numbered unit, echoed, cut at their
// comment and marked at their end; a table-driven automaton then cuts their
// characters into lexemes. The data analyser is the only client: it sets the
// module's settings, calls `lexeme` and turns each lexeme into a term.
#pragma once

#include <array>

#include "platform/chaine.hpp"

// Lengths of the line zone and of a lexeme.
inline constexpr int lex_lg_max_ligne_fichier_donnees = 201;
inline constexpr int lex_lg_max_donnee = 201;
inline constexpr int lex_nb_donnee_alaphabet = 128;
inline constexpr int lex_nb_classes = 14;
inline constexpr int lex_nb_etats = 18;
inline constexpr int lex_nb_codelex = 14;

// Codes of the characters that end a line, the file or a failed read.
inline constexpr int lex_code_fin_ligne = 10;
inline constexpr int lex_code_fin_fichier = 3;
inline constexpr int lex_code_erreur_i_o = 24;
inline constexpr int lex_code_autre_delimiteur = 59;  // ";"

// Lexical error codes (`lex_ercode`).
inline constexpr int lex_chaine_trop_longue = 1;
inline constexpr int lex_caractere_hors_classe = 2;

// Lexeme codes returned by `lexeme`.
inline constexpr int lex_c_erreur = 1;
inline constexpr int lex_c_nom = 2;
inline constexpr int lex_c_nom_er = 3;
inline constexpr int lex_c_entier = 4;
inline constexpr int lex_c_entier_er = 5;
inline constexpr int lex_c_reel = 6;
inline constexpr int lex_c_reel_er = 7;
inline constexpr int lex_c_chaine = 8;
inline constexpr int lex_c_chaine_er = 9;
inline constexpr int lex_c_oper = 10;
inline constexpr int lex_c_oper_er = 11;
inline constexpr int lex_c_reel_d = 12;
inline constexpr int lex_c_reel_d_er = 13;
inline constexpr int lex_c_fin = 14;

// Settings, read by the line reader and by the analyser.
extern int lex_unite_lecture_donnees;               // unit the lines are read from
extern int lex_lg_fixee_ligne_fichier_donnees;      // characters of a line analysed (at most 200)
extern bool lex_mode_mettre_code_fin_ligne;         // mark each line's end with code 10
extern bool lex_mode_suspend_echo_donnees_lues;     // store the line read instead of echoing it
extern int lex_unite_echo_donnees_lues;             // first echo unit of the lines read (<= 0: none)
extern int lex_unite_echo_donnees_lues_bis;         // second echo unit (<= 0: none)
extern bool lex_mode_garder_point_virgule_dans_echo;  // keep ";" in the echo of analysed data
extern chaine<lex_lg_max_ligne_fichier_donnees> lex_zone_stockage_echo_donnees_lues;

// Resets the automaton: the next lexeme starts on a new line.
void lex_init();

// Reads the next line of `lex_unite_lecture_donnees` into `zone` and gives in
// `lglue` the number of characters to analyse. Always true: the end of the file
// and a failed read come back as a line made of code 3, respectively 24.
// Dropped characters beyond the analysed ones that are neither blanks nor
// comment give a warning with the line's number; a code 3 or 24 among the
// analysed characters stops the run with the line's number.
bool lex_lecture_ligne_donnees(std::array<char, lex_lg_max_ligne_fichier_donnees>& zone, int& lglue);

// Reads the next lexeme into `chaine` (at most `maxcar` characters, `nbcar` of
// them); returns its code, 1 to 14.
int lexeme(char* chaine, int maxcar, int& nbcar);

// Code of the last lexical error (0 none).
int lex_ercode();

// Suspends (false) or resumes (true) the echo of the lines read; resuming
// writes the line stored meanwhile.
void lex_fixe_echo_donnees_lues(bool echo);
