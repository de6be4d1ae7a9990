// Directed lists: < < body > I = values > J = values >, nested loops written
// inside the data. The acquisition keeps each level's terms in its PREFILE
// queue; the evaluation runs the loops, the outermost level varying slowest,
// and analyses the body again for every combination into FILE level 1.
#include <string>

#include "platform/format.hpp"
#include "reader/and_interne.hpp"
#include "reader/lxs_lexica.hpp"

namespace {

// Acquisition states: 3 after an opening "<", 4 after a ">" (a name must
// follow), 5 after "=", 6 error, 7 after a level name, 8 in the body, 9 in a
// list of values; the next state for an ordinary term.
constexpr int preced[10] = {0, 6, 6, 8, 6, 9, 6, 6, 8, 9};

constexpr std::string_view messag[3] = {"", " LISTE DIRIGEE : DERNIER TERME LU INCORRECT",
                                        " LISTE_DIRIGEE : NOMBRE MAXI NIVEAUX DEPASSE"};

bool loc_est_operateur(int code) { return and_type_terme == type_operateur && and_var_entier_ou_operateur == code; }

// Positions PREFILE `niveau` on its first term and consults the first
// `nb_termes` terms: the head of the level, skipped.
void loc_sauter_tete(int niveau, int nb_termes) {
  and_consulter(prefile, niveau, premier_terme);
  for (int k = 0; k < nb_termes; ++k) and_consulter(prefile, niveau, terme_courant);
}

}  // namespace

void and_acquisition_liste_dirigee(bool& erreur_syntaxique) {
  int i = 1;
  int etat = 3;
  int message = 1;
  bool erreur = false;
  bool autre_erreur = false;
  do {
    and_lecture(unite_lecture, i, premier_terme);
    erreur = true;
    message = 1;
    const int type = and_type_terme;
    if (loc_est_operateur(op_inferieur)) {
      if (etat == 3) {
        ++and_nb_niveaux;
        if (and_nb_niveaux > and_nb_maxi_niveaux) {
          message = 2;
        } else {
          erreur = false;
        }
      }
    } else if (loc_est_operateur(op_superieur)) {
      if (etat == 8 || etat == 9) {
        ++i;
        if (i <= and_nb_niveaux) and_initialiser_structure(prefile, i);
        etat = 4;
        erreur = false;
      }
    } else if (loc_est_operateur(op_egale)) {
      if (etat == 7) {
        etat = 5;
        erreur = false;
      }
    } else if (type == type_operateur || and_operande(type) == type_numerique || type == type_chaine) {
      etat = preced[etat];
      erreur = etat == 6 || and_nb_niveaux == 1;
    } else if (type == type_nom) {
      if (etat == 4) {
        if (and_lg_terme <= and_lg_variable) {
          lxs_z_majuscule(and_var_chaine.data(), and_lg_terme, and_var_chaine.data());
          and_noms_variables[static_cast<std::size_t>(i - 1)] = and_nom_variable(and_var_chaine.data(), and_lg_terme);
          etat = 7;
          erreur = false;
        }
      } else {
        etat = preced[etat];
        erreur = etat == 6;
      }
    } else if (and_classe(type) == classe_erreur) {
      autre_erreur = true;
    } else if (type == type_delimiteur) {
      erreur = false;
      if (i == 1) {
        etat = 8;  // a new line in the body
      } else {
        and_lecture(prefile, i, dernier_terme);
      }
    }
  } while (!erreur && i <= and_nb_niveaux);
  erreur_syntaxique = erreur;
  if (!erreur) return;
  and_fixer_message(messag[message]);
  and_traitement_erreur(niveau_sortie, autre_erreur, code_erreur_liste_dirigee);
  and_niveau_erreur = i;
  and_nb_niveaux = 1;
}

void and_evaluation_liste_dirigee() {
  int resultat = resultat_terme;
  const int nb = and_nb_niveaux;
  const int n0 = and_nb_termes(liste, variables);
  for (int n = 2; n <= nb; ++n) {
    and_positions_variables[static_cast<std::size_t>(n - 1)] = n0 + nb - n + 2;
    and_nb_affectations[static_cast<std::size_t>(n - 1)] = 0;
  }
  bool pile = false;
  and_initialiser_pile(and_pile_niveaux, and_nb_maxi_niveaux);
  and_empiler(and_pile_niveaux, nb, pile);
  int niveau = nb;
  // The "=" of the outermost level holds the place before the levels' values.
  loc_sauter_tete(nb, 2);
  and_ecriture(liste, variables);
  bool echec = and_type_terme == type_erreur_depassement;
  bool depassement = echec;
  while (!echec && !and_pile_vide(and_pile_niveaux)) {
    and_sommet_pile(and_pile_niveaux, niveau, pile);
    if (niveau == 1) {
      and_consulter(prefile, 1, terme_courant);
      if (loc_est_operateur(op_superieur)) {
        and_depiler(and_pile_niveaux, niveau, pile);
        and_lecture(liste, variables, dernier_terme);
      } else {
        and_reconsulter(prefile, 1);
        and_analyse_liste_termes(prefile, 1, resultat);
        echec = resultat == resultat_erreur;
      }
      continue;
    }
    and_lecture(file, niveau, premier_terme);
    if (and_type_terme == type_fin_file) {
      and_analyse_liste_termes(prefile, niveau, resultat);
      if (resultat == resultat_erreur) {
        and_consulter(file, niveau, premier_terme);
      } else {
        and_lecture(file, niveau, premier_terme);
      }
    }
    if (and_operande(and_type_terme) == type_numerique) {
      and_ecriture(liste, variables);
      if (and_type_terme == type_erreur_depassement) {
        echec = depassement = true;
      } else {
        ++and_nb_affectations[static_cast<std::size_t>(niveau - 1)];
        and_empiler(and_pile_niveaux, niveau - 1, pile);
        loc_sauter_tete(niveau - 1, niveau - 1 == 1 ? nb : 2);
      }
    } else if (loc_est_operateur(op_superieur)) {
      and_depiler(and_pile_niveaux, niveau, pile);
      and_lecture(liste, variables, dernier_terme);
    } else {
      echec = true;
    }
  }
  if (echec) {
    and_niveau_erreur = niveau;
    and_position_erreur = and_position_lecture(prefile, niveau);
    and_erreur_liste_dirigee(depassement ? resultat_terme : resultat, depassement);
  }
  and_nb_niveaux = 1;
}

void and_erreur_liste_dirigee(int resultat, bool autre_erreur) {
  const int niveau_erreur = and_niveau_erreur;
  if (niveau_erreur != 1) and_initialiser_structure(file, niveau_sortie);
  if (resultat != resultat_erreur) {
    and_fixer_message(" TERME INCORRECT DANS LISTE NUMERIQUE");
    and_traitement_erreur(niveau_sortie, autre_erreur, code_erreur_liste_dirigee);
  } else if (niveau_erreur != 1) {
    while (and_nb_termes(file, niveau_erreur) > 0) {
      and_lecture(file, niveau_erreur, premier_terme);
      and_ecriture(file, niveau_sortie);
    }
  }
  and_fixer_message(" ERREUR DURANT EVALUATION LISTE DIRIGEE - NIVEAU :" + fmt_i(niveau_erreur, 6));
  and_traitement_erreur(niveau_sortie, false, code_erreur_liste_dirigee);
  // The current values of the enclosing levels, the innermost first, each
  // whole: on 16 characters, or as long as its text when longer (a double
  // computed, "-0.32500000000000D+01", 21 characters; a value's text is at
  // most 24, the message holds them with the name).
  for (int n = niveau_erreur + 1; n <= and_nb_niveaux; ++n) {
    and_lecture(liste, variables, dernier_terme);
    if (and_lg_terme == 0) and_formater_terme();
    std::string valeur(and_texte_terme());
    if (valeur.size() < and_lg_variable) valeur.resize(and_lg_variable, ' ');
    and_fixer_message("VARIABLE " + and_noms_variables[static_cast<std::size_t>(n - 1)] + " = " + valeur);
    and_traitement_erreur(niveau_sortie, false, code_erreur_liste_dirigee);
  }
  for (int n = 2; n <= and_nb_niveaux; ++n) and_initialiser_structure(file, n);
}
