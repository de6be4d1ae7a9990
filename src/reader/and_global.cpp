// The analyser's module state: registers, settings, queue pools and their
// directory, stacks, levels and variables. Everything lives for the whole run.
#include "reader/and_global.hpp"
#include "reader/and_interne.hpp"

// Defines the storage that the analyser's routines share and the state it has before any of them
// runs. Terms pass through the registers between the queues, which are cut out of two common
// pools.
int and_type_terme = 0;
int and_var_entier_ou_operateur = 0;
float and_var_reel = 0.0f;
double and_var_reel_d = 0.0;
double and_var_pas = 0.0;
double and_var_ecrit = 0.0;
int and_var_type_ecrit = 0;
double and_var_arrondi = 0.0;
// Holds no terminator to rely on: and_texte_terme takes exactly and_lg_terme characters, so text
// and length must change together.
std::array<char, and_lg_maxi_donnee> and_var_chaine{};
int and_lg_terme = 0;

bool and_mode_phrase = false;
bool and_mode_dequoter = false;
bool and_mode_delimiteur = true;
int and_mode_echo_donnees_analysees = and_echo_nul;
int and_unite_echo_donnees_analysees = 0;
int and_unite_echo_donnees_analysees_bis = 0;
int and_lg_envoi_echo = 0;
int and_unite_echo_messages = 6;
int and_indicateur_erreur_donnee = and_c_aucune_erreur;
int and_numero_operation = and_operation_lire_terme;
chaine<and_lg_message> and_message;
chaine<and_lg_enregistrement_sortie> and_ligne_analysee;

// The size is the sum of the queue capacities: 100000 + 100 + 2009 for the lists, 50000 + 5000 for
// level 1, 9 * (500 + 500) for levels 2 to 10, giving 166109.
std::array<and_case_file, and_nb_total_termes_files + 1> and_files_termes;
std::array<char, and_lg_totale_files_chaines + 1> and_files_chaines;
and_controle_file and_controle_files[and_nb_classes + 1][and_nb_files + 1];
int and_lg_files[and_nb_classes + 1][and_nb_files + 1];
int and_lg_files_chaines[and_nb_classes + 1][and_nb_files + 1];
int and_debuts_files[and_nb_classes + 1][and_nb_files + 1];
int and_debuts_chaines[and_nb_classes + 1][and_nb_files + 1];
chaine<8> and_noms_classes[and_nb_classes + 1];
chaine<8> and_noms_files[and_nb_classes + 1][and_nb_files + 1];

// Capacity is 0 until and_initialiser_pile; it must stay within the 100 elements.
and_pile and_pile_operateurs;
and_pile and_pile_nb_arguments;
and_pile and_pile_niveaux;

int and_nb_niveaux = 1;
int and_niveau_erreur = 1;
int and_position_erreur = 0;

std::array<chaine<and_lg_variable>, and_nb_total_variables + 1> and_noms_variables;
std::array<int, and_nb_total_variables + 1> and_positions_variables{};
int and_nb_variables = 0;
// Index 10 is out of range, so level 10 cannot index it directly.
std::array<int, and_nb_maxi_niveaux> and_nb_affectations{};
