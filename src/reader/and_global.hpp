// Data of the command-file analyser that its callers may read or set: term
// types and operator codes, the current-term registers that every typed read
// fills, and the analyser's settings. The analyser's working state (queues,
// stacks, variables) stays inside the reader.
#pragma once

#include <array>
#include <string_view>

#include "platform/chaine.hpp"

// Term types (the value of `and_type_terme`).
inline constexpr int type_entier = 1;
inline constexpr int type_reel = 2;    // single precision
inline constexpr int type_reel_d = 3;  // double precision (D exponent)
inline constexpr int type_nom = 4;
inline constexpr int type_chaine = 5;
inline constexpr int type_delimiteur = 6;  // ";" or the end of a line
inline constexpr int type_fin_fichier = 7;
inline constexpr int type_operateur = 8;
inline constexpr int type_erreur_lexicale = 9;
inline constexpr int type_erreur_syntaxique = 10;
inline constexpr int type_erreur_i_o = 11;
inline constexpr int type_erreur_depassement = 12;
inline constexpr int type_repetiteur = 13;
inline constexpr int type_incrementateur = 14;
inline constexpr int type_fin_file = 15;  // end of a queue
inline constexpr int and_nb_type_termes = 15;
// Operand types: every number is `type_numerique`.
inline constexpr int type_numerique = 16;
inline constexpr int type_autre_type = 17;

// Classes of term types.
inline constexpr int classe_operande = 1;
inline constexpr int classe_fin = 2;
inline constexpr int classe_operateur = 3;
inline constexpr int classe_erreur = 4;
inline constexpr int classe_fin_file = 5;

// Operator codes (the integer register of an operator term).
inline constexpr int op_plus = 1;
inline constexpr int op_moins = 2;
inline constexpr int op_etoile = 3;
inline constexpr int op_par_o = 4;
inline constexpr int op_par_f = 5;
inline constexpr int op_puissance = 6;
inline constexpr int op_b_oblique = 7;
inline constexpr int op_virgule = 8;
inline constexpr int op_point = 9;
inline constexpr int op_2_points = 10;
inline constexpr int op_inferieur = 11;
inline constexpr int op_superieur = 12;
inline constexpr int op_egale = 13;
inline constexpr int op_a = 14;
inline constexpr int op_repeter = 15;
inline constexpr int op_increment = 16;
inline constexpr int op_diviser = 17;
inline constexpr int op_repeter_increment = 18;
inline constexpr int op_nom = 19;
inline constexpr int op_fonction = 20;
inline constexpr int op_debut_liste = 21;
inline constexpr int op_autre = 22;
inline constexpr int nb_operateurs_initiaux = 17;
inline constexpr int nb_operateurs = 22;

// Lengths.
inline constexpr int and_lg_maxi_donnee = 201;  // text of a term
inline constexpr int and_lg_nom = 32;
inline constexpr int and_lg_maxi_nom = 32;
inline constexpr int and_lg_variable = 16;
inline constexpr int and_lg_mot = 4;
inline constexpr int and_lg_titre = 80;
inline constexpr int and_lg_message = 80;
inline constexpr int and_lg_enregistrement_sortie = 200;

// Reading operations (`and_numero_operation`).
inline constexpr int and_operation_lire_terme = 1;
inline constexpr int and_operation_lire_entier = 2;
inline constexpr int and_operation_lire_reel = 3;
inline constexpr int and_operation_lire_reel_d = 4;
inline constexpr int and_operation_lire_nom = 5;
inline constexpr int and_operation_lire_chaine = 6;
inline constexpr int and_operation_lire_delimiteur = 7;

// Echo modes of the analysed data.
inline constexpr int and_echo_ecran = 1;
inline constexpr int and_echo_fichier = 2;
inline constexpr int and_echo_nul = 3;

// Kinds of data error (`and_indicateur_erreur_donnee`).
inline constexpr int and_c_aucune_erreur = 0;
inline constexpr int and_c_erreur_commande = 1;
inline constexpr int and_c_erreur_lecture_deterministe = 2;
inline constexpr int and_c_erreur_lecture_n_deterministe = 3;
inline constexpr int and_c_erreur_fin_fichier = 4;
inline constexpr int and_c_erreur_generale = 5;

// Current-term registers: every queue read fills them, every queue write takes
// the term from them.
extern int and_type_terme;
extern int and_var_entier_ou_operateur;  // integer, operator code, error detail or count
extern float and_var_reel;
extern double and_var_reel_d;
// The single-precision step of a real or double term: what its value as read
// may be off by from its value as written. Each number written without D
// brings the spacing of the singles at its own magnitude (7.8E-3 at 1E5,
// 6.1E-5 at 1000), carried to first order through expressions, functions,
// variables and lists (a sum or difference adds them, a product or quotient
// weighs them by the other operand, a function by its slope), and each result
// computed in single precision adds its own rounding where it rounds; 0 for
// an integer and for a number computed from integers and doubles only.
extern double and_var_pas;
// The value of a number as written: the value the same term would have if
// every real of the command file had been written with D. A real written
// without D is, as written, the double of its text (0.1 is 0.1, not the
// single 0.100000001); an integer and a double are their own value; every
// expression, function, variable, list and loop computes it from the written
// values of its operands exactly as it computes the value as read from theirs,
// with the type each would have there (`and_var_type_ecrit`: a real written
// without D is a double as written, a real made by REEL a single). An integer
// made from reals (ENT) takes its value as written as read too, so that an
// integer term has one value. Where that computation is refused (a division by
// zero or an overflow that the values as read escape), the value as read
// stands as written.
extern double and_var_ecrit;
extern int and_var_type_ecrit;
// What the value as written may be off by from the number its terms mean
// exactly: the roundings of the doubles it went through. Each real written
// brings the spacing of the doubles at its value (1.4E-17 at 0.1, 1.4E-14 at
// 100), each result computed in doubles (an operation, a function, a value of
// a list) the spacing at its own, carried to first order as the step is; a
// result computed in single precision (what REEL makes computes so) adds the
// rounding of the singles where it rounds; 0 for an integer. ENT takes a real
// within it of a whole number as that number, and a number within it of 0 is
// 0 as written (and as read, where it is read as written), off by nothing
// more.
extern double and_var_arrondi;
extern std::array<char, and_lg_maxi_donnee> and_var_chaine;
extern int and_lg_terme;  // characters of the text; 0 for a term without text

// The text of the current term.
inline std::string_view and_texte_terme() {
  return {and_var_chaine.data(), static_cast<std::size_t>(and_lg_terme)};
}

// Settings.
extern bool and_mode_phrase;       // a phrase that overflows the output list is an error
extern bool and_mode_dequoter;     // strings are delivered without their quotes
extern bool and_mode_delimiteur;   // delimiters are delivered to the readers
extern int and_mode_echo_donnees_analysees;
extern int and_unite_echo_donnees_analysees;      // <= 0: none
extern int and_unite_echo_donnees_analysees_bis;  // <= 0: none
extern int and_lg_envoi_echo;                     // width of an echo line; 0: no echo
extern int and_unite_echo_messages;               // 0 makes every message fatal
extern int and_indicateur_erreur_donnee;
extern int and_numero_operation;
extern chaine<and_lg_message> and_message;                      // text of the last analysis error
extern chaine<and_lg_enregistrement_sortie> and_ligne_analysee;  // last echo line of analysed data
