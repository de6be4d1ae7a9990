// Variables of the command file: the assignment < NAME = value >, which gives
// a name to one number for the rest of the run.
#include <algorithm>

#include "reader/and_anadon.hpp"
#include "reader/and_interne.hpp"
#include "reader/lxs_lexica.hpp"

namespace {

// Rank (from 1) of the current name among the global variables, or 0.
int loc_numero_variable() {
  chaine<and_lg_variable> nom = and_nom_variable(and_var_chaine.data(), and_lg_terme);
  lxs_z_majuscule(nom.data(), and_lg_variable, nom.data());
  for (int v = 1; v <= and_nb_variables; ++v)
    if (and_noms_variables[static_cast<std::size_t>(9 + v)] == nom) return v;
  return 0;
}

bool loc_est_operateur(int code) { return and_type_terme == type_operateur && and_var_entier_ou_operateur == code; }

// The assignment itself; false with `and_message` set when it fails.
constexpr std::string_view loc_message_syntaxe = " ERREUR SYNTAXIQUE DANS AFFECTATION";

bool loc_affecter(bool& autre_erreur) {
  if (and_lg_terme > and_lg_variable) {
    and_fixer_message(" ERREUR AFFECTATION : LONGUEUR DE VARIABLE INCORRECTE");
    return false;
  }
  int v = loc_numero_variable();
  if (v == 0) {
    v = and_nb_variables + 1;
    if (v <= and_nb_maxi_variables_globales) {
      lxs_z_majuscule(and_var_chaine.data(), and_lg_terme, and_var_chaine.data());
      and_noms_variables[static_cast<std::size_t>(9 + v)] = and_nom_variable(and_var_chaine.data(), and_lg_terme);
    }
  }
  if (v > and_nb_maxi_variables_globales) {
    and_fixer_message(" ERREUR AFFECTATION : NOMBRE VARIABLES >  NB_MAXI_VARIABLES_GLOBALES");
    return false;
  }
  and_lecture(unite_lecture, 1, premier_terme);
  if (!loc_est_operateur(op_egale)) {
    autre_erreur = and_classe(and_type_terme) == classe_erreur;
    return false;
  }
  int resultat = resultat_terme;
  and_analyse_liste_termes(unite_lecture, niveau_sortie, resultat);
  and_fixer_message(loc_message_syntaxe);
  if (resultat == resultat_liste) and_initialiser_structure(file, niveau_sortie);
  if (resultat != resultat_terme) return false;

  and_lecture(file, niveau_sortie, premier_terme);
  if (and_operande(and_type_terme) != type_numerique) {
    and_fixer_message(" ERREUR AFFECTATION : TERME AFFECTE NON NUMERIQUE");
    return false;
  }
  // A value computed keeps the text its echo gives it, as a number written
  // keeps its own: each takes that length plus one of the room of the values.
  if (and_lg_terme == 0) and_formater_terme();
  and_ecriture(liste, variables);
  if (and_type_terme == type_erreur_depassement) {
    and_fixer_message(loc_message_syntaxe);
    autre_erreur = true;
    return false;
  }
  and_lecture(unite_lecture, 1, premier_terme);
  if (!loc_est_operateur(op_superieur)) {
    autre_erreur = and_classe(and_type_terme) == classe_erreur;
    return false;
  }
  const int nb_valeurs = and_nb_termes(liste, variables);
  if (nb_valeurs > and_nb_maxi_variables_globales - 1) {
    and_fixer_message(" ERREUR AFFECTATION : NOMBRE AFFECTATIONS >  NB_MAXI_VARIABLES_GLOBALES");
    return false;
  }
  and_positions_variables[static_cast<std::size_t>(9 + v)] = nb_valeurs;
  and_nb_variables = std::max(and_nb_variables, v);
  return true;
}

}  // namespace

void and_analyse_affectation() {
  bool autre_erreur = false;
  and_fixer_message(loc_message_syntaxe);
  if (!loc_affecter(autre_erreur)) and_traitement_erreur(niveau_sortie, autre_erreur, code_erreur_affectation);
}

void and_initialiser_variables() {
  and_initialiser_structure(liste, variables);
  and_nb_variables = 0;
}
