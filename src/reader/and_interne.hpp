// Working state and internal routines of the command-file analyser, shared by
// its source files only: the queue pools and their directory, the stacks, the
// engine's levels, the variables, and the routines of the engine, the term
// lists, the expressions, the functions, the variables and the directed lists,
// which call each other in a circle.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/chaine.hpp"
#include "reader/and_global.hpp"

// ---------------------------------------------------------------------------
// Queues
// ---------------------------------------------------------------------------

// Classes of queues and file numbers.
inline constexpr int unite_lecture = 0;  // the lexeme source of a level (control block only)
inline constexpr int liste = 1;
inline constexpr int prefile = 2;
inline constexpr int file = 3;
inline constexpr int and_nb_classes = 3;
inline constexpr int and_nb_files = 10;
inline constexpr int sortie = 1;      // in class liste: the output list read by the commands
inline constexpr int variables = 2;   // in class liste: the values of the variables
inline constexpr int operandes = 3;   // in class liste: the operands of an expression
inline constexpr int niveau_sortie = 1;
inline constexpr int and_nb_maxi_niveaux = 10;

// Capacities of the pools and of the queues (characters: 4 per term on average).
inline constexpr int and_lg_moyenne = 4;
inline constexpr int and_nb_total_termes_files = 166109;
inline constexpr int and_lg_totale_files_chaines = and_lg_moyenne * and_nb_total_termes_files;
inline constexpr int and_lg_liste_sortie = 100000;
inline constexpr int and_lg_liste_operandes = 100;
inline constexpr int and_lg_liste_variables = 2009;
inline constexpr int and_lg_file_sortie = 50000;
inline constexpr int and_lg_prefile_sortie = 5000;
inline constexpr int and_lg_file_niveau = 500;
inline constexpr int and_lg_prefile_niveau = 500;

// Status and reading positions of a queue.
inline constexpr int file_depositionnee = -1;
inline constexpr int statut_continuer = 1;
inline constexpr int statut_reconsulter = 2;
inline constexpr int terme_courant = 0;
inline constexpr int premier_terme = 1;
inline constexpr int dernier_terme = -1;

// Control block of a queue.
struct and_controle_file {
  int f_tete = 1;        // ring index of the slot just before the first term
  int f_queue = 1;       // ring index of the last term
  int f_lg_file = 0;     // capacity in slots
  int f_nb_termes = 0;   // terms held
  int f_position = file_depositionnee;  // rank of the term consulted next
  int f_lg_chaine = 0;   // capacity of the character area
  int f_fin_chaine = 0;  // character positions used
  int f_statut = statut_continuer;
};

// One slot of the pools: type, text position and length, integer, real, what
// the real may be off by, the number's value and type as written and what
// that value may be off by; for an incrementer, the rank of the value it
// delivers next.
struct and_case_file {
  int type = 0;
  int position = 0;
  int longueur = 0;
  int entier = 0;
  double reel = 0.0;
  double pas = 0.0;
  double ecrit = 0.0;
  int type_ecrit = 0;
  double arrondi = 0.0;
  int rang = 0;
};

// Pools (1-based) and the directory of the queues, indexed [classe][file].
extern std::array<and_case_file, and_nb_total_termes_files + 1> and_files_termes;
extern std::array<char, and_lg_totale_files_chaines + 1> and_files_chaines;
extern and_controle_file and_controle_files[and_nb_classes + 1][and_nb_files + 1];
extern int and_lg_files[and_nb_classes + 1][and_nb_files + 1];
extern int and_lg_files_chaines[and_nb_classes + 1][and_nb_files + 1];
extern int and_debuts_files[and_nb_classes + 1][and_nb_files + 1];
extern int and_debuts_chaines[and_nb_classes + 1][and_nb_files + 1];
extern chaine<8> and_noms_classes[and_nb_classes + 1];
extern chaine<8> and_noms_files[and_nb_classes + 1][and_nb_files + 1];

// Class and operand type of each term type, and the operator texts (1-based).
inline constexpr std::array<int, and_nb_type_termes + 1> and_classe_terme = {
    0, classe_operande, classe_operande, classe_operande, classe_operande, classe_operande,
    classe_fin, classe_fin, classe_operateur, classe_erreur, classe_erreur, classe_erreur, classe_erreur,
    classe_operateur, classe_operateur, classe_fin_file};
inline constexpr std::array<int, and_nb_type_termes + 1> and_type_operande = {
    0, type_numerique, type_numerique, type_numerique, type_nom, type_chaine, type_autre_type,
    type_autre_type, type_autre_type, type_autre_type, type_autre_type, type_autre_type,
    type_autre_type, type_autre_type, type_autre_type, type_autre_type};
inline constexpr std::array<std::string_view, nb_operateurs_initiaux + 1> and_liste_operateurs = {
    "", "+", "-", "*", "(", ")", "**", "/", ",", ".", ":", "<", ">", "=", "A", "REP", "INC", "DIV"};

// Class of a term type; a type outside the table counts as an error.
int and_classe(int type);
// Operand type of a term type: `type_numerique` for a number.
int and_operande(int type);

void and_initialiser_file(and_controle_file& confil, int lgfile, int lgchai);
void and_enfiler(and_controle_file& confil, int debfil, int debcha);
void and_defiler_queue(and_controle_file& confil, int debfil, int debcha);
void and_defiler_tete(and_controle_file& confil, int debfil, int debcha);
void and_consulter_file(and_controle_file& confil, int debfil, int debcha);
// Reads one lexeme and makes it the current term; appends it to PREFILE `niveau`
// unless it is an error term.
void and_lecture_unite(int niveau);
void and_initialiser_gerfil();

// ---------------------------------------------------------------------------
// Stacks of integers
// ---------------------------------------------------------------------------

inline constexpr int and_nb_maxi_operateurs = 100;
inline constexpr int and_nb_maxi_arguments = 100;

struct and_pile {
  int capacite = 0;
  int nb = 0;
  std::array<int, 100> elements{};
};

extern and_pile and_pile_operateurs;
extern and_pile and_pile_nb_arguments;
extern and_pile and_pile_niveaux;

void and_initialiser_pile(and_pile& pile, int lgpile);
void and_empiler(and_pile& pile, int terme, bool& pilple);
void and_depiler(and_pile& pile, int& terme, bool& pilvid);
void and_sommet_pile(const and_pile& pile, int& terme, bool& pilvid);
bool and_pile_vide(const and_pile& pile);

// ---------------------------------------------------------------------------
// The current term
// ---------------------------------------------------------------------------

// A copy of the current-term registers.
struct and_terme {
  int type = 0;
  int entier = 0;
  float reel = 0.0f;
  double reel_d = 0.0;
  std::array<char, and_lg_maxi_donnee> chaine{};
  int lg = 0;
  double pas = 0.0;
  double ecrit = 0.0;
  int type_ecrit = 0;
  double arrondi = 0.0;
};
and_terme and_terme_courant();
void and_poser_terme(const and_terme& t);
// The value of a numeric term, widened to double.
double and_valeur(const and_terme& t);
// The number as written: a term of its written type holding its written
// value, with what that value may be off by as its step (a term that is no
// number is given as it is). The same computation made on the views as
// written of its operands gives the written value of a result and, once the
// rounding of a result in doubles is added (`and_pas_double`), what it may be
// off by.
and_terme and_vue_ecrite(const and_terme& t);
// `t`, computed on the values as read, takes as its written value, type and
// rounding those of `e`, the same computation made on the values as written
// (its step is what it may be off by); when that one was refused (`accepte`
// false) or is not finite, the value as read of `t` stands as written, as it
// is, with the type `e` was to have. Then `and_zero_ecrit`.
void and_poser_ecrit(and_terme& t, const and_terme& e, bool accepte);
// A number whose value as written lies within what it may be off by of 0 is
// 0 as written, exactly, off by nothing more, and as read too where it is
// read as it is written (the doubles of the file with D): (0.1D0+0.2D0-0.3D0)
// is 0, and (1.D20-1.D20+0.21D0) 0.21.
void and_zero_ecrit(and_terme& t);
// The written value of an integer term as an integer (its value as read when
// it holds none).
int and_entier_ecrit(const and_terme& t);
// The double truncated toward zero; false when it is not finite or beyond the integer range.
bool and_vers_entier(double d, int& r);
// The integer a real as written stands for: the whole number it lies within
// `arrondi` of, what its computation may have moved it by (0.6D0/0.2D0,
// 2.9999999999999996, is 3), else the real truncated toward zero
// (2.9999999999D0 is 2); false when it is not finite or beyond the integer
// range.
bool and_entier_de_reel(double d, double arrondi, int& r);
// Integer, single, double, step, written-value and rounding registers to 0.
void and_vider_registres();
// The spacing of the singles at the magnitude of v: 2^(e - 23) for
// 2^e <= |v| < 2^(e + 1), the least subnormal below.
double and_pas_simple(float v);
// What rounding `exact` to the single `simple` adds: the spacing at its
// magnitude, or nothing when the single holds it.
double and_pas_arrondi(double exact, float simple);
// The spacing of the doubles at the magnitude of v, as `and_pas_simple` for
// the singles: what a double rounded to v may be off by.
double and_pas_double(double v);
// `e`, a result computed on values as written, whose step holds what its
// terms carry to it: a double adds the spacing at its magnitude, what its own
// rounding may add.
void and_ajouter_arrondi(and_terme& e);
// What f(v) may be off by when each v[k] may be off by d[k], to first order:
// for each k the larger change of f when v[k] alone moves by +d[k] or -d[k],
// a change that is not finite left out, summed over k.
template <typename F, std::size_t N>
double and_pas_propage(F f, const std::array<double, N>& v, const std::array<double, N>& d) {
  const double centre = f(v);
  double pas = 0.0;
  for (std::size_t k = 0; k < N; ++k) {
    if (!(d[k] > 0.0)) continue;
    double plus_grand = 0.0;
    for (const double signe : {1.0, -1.0}) {
      std::array<double, N> w = v;
      w[k] += signe * d[k];
      const double ecart = std::fabs(f(w) - centre);
      if (std::isfinite(ecart)) plus_grand = std::max(plus_grand, ecart);
    }
    pas += plus_grand;
  }
  return pas;
}
// Text of the current term (cut to the register).
void and_fixer_texte(std::string_view texte);
// `and_message` = the text, blank-padded to 80.
void and_fixer_message(std::string_view texte);
// The current term's text becomes `and_message` (80 characters).
void and_texte_message();

// ---------------------------------------------------------------------------
// Strings
// ---------------------------------------------------------------------------

// The characters of a text that are not blanks.
std::string and_sans_blancs(std::string_view texte);
chaine<and_lg_mot> and_chaine_tableau_lg_mot(const char* chaine, int lgchai);
chaine<and_lg_nom> and_chaine_tableau_lg_nom(const char* chaine, int lgchai);
chaine<and_lg_titre> and_chaine_tableau_lg_titre(const char* chaine, int lgchai);
chaine<and_lg_enregistrement_sortie> and_chaine_tableau_lg_enregistrement_sortie(const char* chaine, int lgchai);
chaine<and_lg_variable> and_nom_variable(const char* chaine, int lgchai);
chaine<and_lg_nom> and_nom_variable_nom(const char* chaine, int lgchai);
void and_copier_v_chaine(std::string_view var, char* chain2, int lgchai);
void and_copier_chaine(const char* chain1, char* chain2, int lgchai);
// Joins: false, and `chaine` untouched, when the result would exceed `lgmax`.
bool and_concatener_chaines(const char* chain1, int lgcha1, const char* chain2, int lgcha2, char* chaine,
                            int& lgchai, int lgmax);
bool and_concatener_chaines_cotees(const char* chain1, int lgcha1, const char* chain2, int lgcha2, char* chaine,
                                   int& lgchai, int lgmax);
bool and_concatener_chaine_c_entier(const char* chain1, int lgcha1, int entier, char* chaine, int& lgchai,
                                    int lgmax);
void and_dequoter_chaine_donnee();
void and_coter_chaine_donnee();
// Rank (from 1) of the first word equal to the current term's text without
// regard to its case, or 0.
int and_selecteur_chaines(const std::string_view* lischa, int nbcha, int lgcha);

// ---------------------------------------------------------------------------
// Messages, data errors and echo
// ---------------------------------------------------------------------------

void and_erreur_commande();
void and_erreur_lecture_deterministe();
void and_erreur_lecture_n_deterministe();
void and_erreur_syntaxe();
void and_erreur_generale();
void and_erreur_fin_fichier();
void and_commande_inconnue(std::string_view mot, bool exdm, std::string_view mot2);
void and_contexte_erreur(std::string_view mot1, bool exmo1, std::string_view mot2, bool exmo2);
void and_echo_erreur(const char* chaine, int lgchai);
void and_message_deterministe(std::string_view message, int lgmess);
void and_echo_message(const char* chaine, int lgchai);
void and_erreur_donnee(int code);
void and_echo_donnees_analysees(const char* chaine, int lgchai);
using and_routine_echo = void (*)(const char* chaine, int lgchai);
void and_echo_chaine(and_routine_echo echo, int classe, int numero, int debut, int lgueur);
// The phrase just analysed into the output list: numbered, and its echo, of
// `lgueur` positions from `debut`, held (see and_echo_valeur) when the echo
// is on.
void and_retenir_echo(int debut, int lgueur);
// The number of the term last delivered from the output list, for its echo.
std::int64_t and_terme_echo();
void and_gestion_echo_donnees_analysees(bool inhibe);
// The text of a number computed, as the echo shows it: an integer whole, a
// real with 7 digits, a double with 14, trailing zeros dropped but three.
std::string and_texte_nombre(int type, double valeur);
// The current term, a number computed without text, takes its text.
void and_formater_terme();

// ---------------------------------------------------------------------------
// Engine
// ---------------------------------------------------------------------------

inline constexpr int resultat_erreur = 1;
inline constexpr int resultat_terme = 2;
inline constexpr int resultat_liste = 3;
inline constexpr int code_erreur_syntaxique = 1;
inline constexpr int code_erreur_liste_dirigee = 2;
inline constexpr int code_erreur_liste_termes = 3;
inline constexpr int code_erreur_liste_expressions = 4;
inline constexpr int code_erreur_affectation = 5;

// Type of the previous term in the precedence tables, and the relations.
inline constexpr int pr_operande = 1;
inline constexpr int pr_operateur = 2;
inline constexpr int pr_inferieur = 3;
inline constexpr int pr_superieur = 4;
inline constexpr int pr_egalite = 5;
inline constexpr int pr_erreur = 6;
inline constexpr int pr_unaire = 10;

extern int and_nb_niveaux;       // levels of the directed list being read (1 otherwise)
extern int and_niveau_erreur;    // level of a directed-list error
extern int and_position_erreur;  // its rank in that level's PREFILE

// The slot of the term of rank `rang` (from 1) of a queue, the registers untouched.
const and_case_file& and_case_rang(int classe, int numero, int rang);
void and_consulter(int classe, int numero, int positi);
void and_lecture(int classe, int numero, int positi);
void and_ecriture(int classe, int numero);
void and_reconsulter(int classe, int numero);
int and_position_lecture(int classe, int numero);
int and_nb_termes(int classe, int numero);
void and_initialiser_structure(int classe, int numero);
void and_analyse_unite_syntaxique();
void and_traitement_erreur(int niveau, bool autre_erreur, int coderr);
void and_traitement_depassement(int niveau, int coderr);
void and_echo_chaine_erronee();
void and_echo_message_erreur(int debut_echo);

// ---------------------------------------------------------------------------
// Term lists and generators
// ---------------------------------------------------------------------------

inline constexpr int and_nb_maxi_pas = 100000;
inline constexpr double epsilon_reel = double(1e-6f);
inline constexpr double pas_minimal = double(1e-6f);
inline constexpr double precision_increment = double(1e-4f);
inline constexpr double epsilon_reel_d = 1e-10;
inline constexpr double pi_reel = double(3.14159265358979f);
inline constexpr double pi_reel_d = 3.1415926535898;
inline constexpr double prec_reel_s = 7.0;
inline constexpr double prec_reel_d = 14.0;

void and_analyse_liste_termes(int source, int niveau, int& resultat);
int and_precedence_liste_termes(int type_terme_precedent, int op_precedent);
void and_action_operande(int niveau, int& resultat);
void and_mutation_operande(int source, int niveau, int& resultat);
void and_action_liste_termes(int niveau, int op_precedent, int& resultat);
void and_action_dupliquer(int niveau, bool& autre_erreur, int& resultat);
void and_action_a(int niveau, bool& autre_erreur, int& resultat);
void and_action_increment(int niveau, bool& autre_erreur, int& resultat);
void and_action_diviser(int niveau, bool& autre_erreur, int& resultat);
void and_action_repeter(int niveau, bool& autre_erreur, int& resultat);

// ---------------------------------------------------------------------------
// Expressions and functions
// ---------------------------------------------------------------------------

inline constexpr int acti_nulle = 0;
inline constexpr int acti_operateur_unaire = 1;
inline constexpr int acti_mutation_nom = 2;
inline constexpr int acti_mutation_fonction = 3;
inline constexpr int acti_operande = 4;
inline constexpr int acti_compter_virgules = 5;
inline constexpr int acti_operation = 6;
inline constexpr int acti_identification = 7;
inline constexpr int acti_evaluation_fonction = 8;

void and_analyse_liste_expressions(int source, int niveau, int& resultat);
int and_precedence_expression(int type_terme_precedent, int op_precedent, int& action);
void and_action_expression(int niveau, int action, int& op_precedent, int& type_terme_precedent, int& resultat);
void and_action_operation(int op_precedent, int& resultat);
void and_action_fonction(int& resultat);
// Point at curvilinear abscissa s, from the point of radius r, of the clothoid
// of parameter a, in the axes of its tangent at that point.
void clotho(double a, double r, double s, double& x, double& y, bool& erreur);

// ---------------------------------------------------------------------------
// Variables and directed lists
// ---------------------------------------------------------------------------

inline constexpr int and_nb_maxi_variables_globales = 2000;
inline constexpr int and_nb_total_variables = 2009;

// Ranks 1 to 9: names of directed-list levels; rank 9 + v: global variable v.
// A global variable carries over from one command to the next: it keeps its
// value to the end of the run.
extern std::array<chaine<and_lg_variable>, and_nb_total_variables + 1> and_noms_variables;
extern std::array<int, and_nb_total_variables + 1> and_positions_variables;
extern int and_nb_variables;
extern std::array<int, and_nb_maxi_niveaux> and_nb_affectations;  // 1-based, levels 2 to 10

void and_analyse_affectation();
void and_acquisition_liste_dirigee(bool& erreur_syntaxique);
void and_evaluation_liste_dirigee();
// `autre_erreur`: the capacity-error term in the registers goes before the messages.
void and_erreur_liste_dirigee(int resultat, bool autre_erreur = false);
