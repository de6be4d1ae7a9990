// Phrase analysis engine: the queue access layer with its reconsult status,
// the term reader that fills the output list phrase by phrase, the dispatch of
// one syntactic unit, the error terms and their report, and the
// initialisation of the analyser.
#include <algorithm>
#include <string>

#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "reader/and_interne.hpp"
#include "reader/lex_analex.hpp"
#include "reader/lxs_lexica.hpp"
#include "reader/vek_constantes.hpp"

namespace {

// First character position, in the output list, of the part of the phrase not
// yet echoed, and the number of positions of the analysed phrase to echo.
int and_debut_echo = 1;
int and_lg_echo = 0;
// Level given to the capacity-error routine by the writer: the term is only
// left in the registers.
constexpr int nivnul = 0;
// Out of phrase mode, the filling stops when the output list has this much room left.
constexpr int loc_reserve_sortie = 200;

and_controle_file& loc_controle(int classe, int numero) { return and_controle_files[classe][numero]; }

// Copies the term of rank `f_position` of a queue into the registers.
void loc_consulter_position(int classe, int numero) {
  and_consulter_file(loc_controle(classe, numero), and_debuts_files[classe][numero],
                     and_debuts_chaines[classe][numero]);
}

// The end-of-queue term names the queue.
void loc_terme_fin_file(int classe, int numero) {
  and_var_entier_ou_operateur = 100 * classe + numero;
  and_fixer_texte(ajuster(" ERREUR DANS ANADON : TERME = TYPE_FIN_FILE", and_lg_message));
}

// Positions of text of a term: its text and one separator when it has text.
int loc_place(int lg) { return lg + std::min(lg, 1); }

// Fills the output list with the next phrase and delivers its first term.
void loc_nouvelle_phrase() {
  and_initialiser_structure(liste, sortie);
  and_debut_echo = 1;
  and_lg_echo = 0;
  int nb = 0;
  int place = and_lg_files_chaines[liste][sortie];
  bool fin = false;
  while (!fin) {
    and_lecture(file, niveau_sortie, premier_terme);
    if (and_type_terme == type_fin_file) {
      and_analyse_unite_syntaxique();
      and_lecture(file, niveau_sortie, premier_terme);
    }
    if (and_type_terme != type_fin_file) {
      if (and_type_terme == type_nom) lxs_z_majuscule(and_var_chaine.data(), and_lg_terme, and_var_chaine.data());
      if (and_type_terme == type_chaine && and_mode_dequoter) and_dequoter_chaine_donnee();
      and_ecriture(liste, sortie);
      ++nb;
      place -= loc_place(and_lg_terme);
      if (and_classe(and_type_terme) != classe_erreur) {
        and_lg_echo += loc_place(and_lg_terme);
      } else if (and_type_terme == type_erreur_depassement && and_mode_phrase) {
        // The phrase does not fit: it is replaced by the capacity error alone.
        and_lg_echo = 0;
        and_initialiser_structure(file, niveau_sortie);
        and_initialiser_structure(liste, sortie);
        and_ecriture(liste, sortie);
      }
    }
    const int c = and_classe(and_type_terme);
    fin = c == classe_fin || c == classe_erreur ||
          (!and_mode_phrase && (nb >= and_lg_files[liste][sortie] || place <= loc_reserve_sortie));
  }
  and_retenir_echo(and_debut_echo, and_lg_echo);
  and_consulter(liste, sortie, premier_terme);
  and_consulter(liste, sortie, terme_courant);
}

}  // namespace

void and_consulter(int classe, int numero, int positi) {
  and_controle_file& c = loc_controle(classe, numero);
  if (c.f_statut == statut_reconsulter) {
    if (classe == unite_lecture) {
      and_controle_file& p = loc_controle(prefile, numero);
      p.f_position = p.f_nb_termes;
      loc_consulter_position(prefile, numero);
    } else if (positi == terme_courant) {
      --c.f_position;
      loc_consulter_position(classe, numero);
      ++c.f_position;
    } else if (positi == premier_terme) {
      c.f_position = 1;
      loc_consulter_position(classe, numero);
    } else {
      and_type_terme = type_fin_file;
    }
    c.f_statut = statut_continuer;
  } else if (classe == unite_lecture) {
    and_lecture_unite(numero);
  } else if (positi == premier_terme) {
    c.f_position = 1;
    loc_consulter_position(classe, numero);
  } else if (positi == terme_courant) {
    loc_consulter_position(classe, numero);
    ++c.f_position;
  } else if (positi == dernier_terme) {
    c.f_position = c.f_nb_termes;
    loc_consulter_position(classe, numero);
  } else if (positi > 1) {
    c.f_position = positi;
    loc_consulter_position(classe, numero);
  }
  if (and_type_terme == type_fin_file) loc_terme_fin_file(classe, numero);
}

void and_lecture(int classe, int numero, int positi) {
  and_controle_file& c = loc_controle(classe, numero);
  if (c.f_statut == statut_reconsulter) {
    if (classe == unite_lecture) {
      and_consulter(prefile, numero, dernier_terme);
    } else {
      and_type_terme = type_fin_file;
    }
    c.f_statut = statut_continuer;
  } else if (classe == unite_lecture) {
    and_lecture_unite(numero);
  } else if (positi == premier_terme) {
    and_defiler_tete(c, and_debuts_files[classe][numero], and_debuts_chaines[classe][numero]);
  } else if (positi == dernier_terme) {
    and_defiler_queue(c, and_debuts_files[classe][numero], and_debuts_chaines[classe][numero]);
  }
  if (and_type_terme == type_fin_file) loc_terme_fin_file(classe, numero);
}

void and_ecriture(int classe, int numero) {
  if (classe == liste && numero == sortie && and_classe(and_type_terme) == classe_operande && and_lg_terme == 0)
    and_formater_terme();
  and_controle_file& c = loc_controle(classe, numero);
  if (c.f_nb_termes < c.f_lg_file && c.f_fin_chaine + and_lg_terme < c.f_lg_chaine) {
    and_enfiler(c, and_debuts_files[classe][numero], and_debuts_chaines[classe][numero]);
    return;
  }
  // The queue is left as it was; the registers hold a capacity error that
  // nothing has written, which every caller tests for.
  and_fixer_message(std::string(" DEPASSEMENT CAPACITE  DANS ") + and_noms_classes[classe].str() +
                    and_noms_files[classe][numero].str());
  and_traitement_depassement(nivnul, 100 * classe + numero);
}

void and_reconsulter(int classe, int numero) {
  if (classe == unite_lecture && numero != 1) {
    plt_ecrire(plt_unite_console, (fmt_libre() << "erreur anadon _ reconsulter").texte());
    plt_arreter(10);
  }
  loc_controle(classe, numero).f_statut = statut_reconsulter;
}

int and_position_lecture(int classe, int numero) { return loc_controle(classe, numero).f_position; }

int and_nb_termes(int classe, int numero) { return loc_controle(classe, numero).f_nb_termes; }

void and_initialiser_structure(int classe, int numero) {
  if (classe == prefile && loc_controle(unite_lecture, numero).f_statut == statut_reconsulter) {
    // The term to be read again survives, alone.
    and_consulter(prefile, numero, dernier_terme);
    const bool garder = and_type_terme != type_fin_file;
    and_initialiser_file(loc_controle(classe, numero), and_lg_files[classe][numero],
                         and_lg_files_chaines[classe][numero]);
    if (garder) and_ecriture(prefile, numero);
    return;
  }
  and_initialiser_file(loc_controle(classe, numero), and_lg_files[classe][numero],
                       and_lg_files_chaines[classe][numero]);
}

void and_lire_terme(bool& erreur) {
  and_numero_operation = and_operation_lire_terme;
  erreur = false;
  do {
    and_consulter(liste, sortie, terme_courant);
    if (and_type_terme == type_fin_file) loc_nouvelle_phrase();
  } while (and_type_terme == type_delimiteur && !and_mode_delimiteur);
  if (and_classe(and_type_terme) == classe_erreur) {
    and_echo_chaine_erronee();
    and_debut_echo = and_lg_echo + 1;
    and_echo_message_erreur(and_debut_echo);
    and_erreur_donnee(and_numero_operation);
    and_initialiser_structure(unite_lecture, 1);
    erreur = true;
  }
}

void and_relire_donnee() { and_reconsulter(liste, sortie); }

void and_relire_phrase() { and_consulter(liste, sortie, premier_terme); }

int and_nombre_termes(int type) {
  // The count stays within the current phrase: it consults the output list
  // from the term that the next read would deliver, and sets nothing back
  // but the position.
  and_controle_file& c = loc_controle(liste, sortie);
  const int position = c.f_position;
  int rang = c.f_statut == statut_reconsulter ? position - 1 : position;
  if (rang < 1 || rang > c.f_nb_termes) return 0;
  const and_terme courant = and_terme_courant();
  int n = 0;
  for (; rang <= c.f_nb_termes; ++rang) {
    c.f_position = rang;
    loc_consulter_position(liste, sortie);
    const int t = and_type_terme;
    if (t == type_delimiteur && !and_mode_delimiteur) continue;
    const bool convient = type > 0    ? t == type
                          : type == 0 ? and_classe(t) == classe_operande
                          : type == -1 ? t == type_entier
                                       : and_operande(t) == type_numerique;
    if (!convient) break;
    ++n;
  }
  c.f_position = position;
  and_poser_terme(courant);
  return n;
}

void and_analyse_unite_syntaxique() {
  and_initialiser_structure(prefile, niveau_sortie);
  and_lecture(unite_lecture, 1, premier_terme);
  if (and_type_terme == type_operateur && and_var_entier_ou_operateur == op_inferieur) {
    and_lecture(unite_lecture, 1, premier_terme);
    if (and_type_terme == type_nom) {
      and_analyse_affectation();
    } else if (and_classe(and_type_terme) == classe_erreur) {
      and_ecriture(file, niveau_sortie);
    } else {
      and_reconsulter(unite_lecture, 1);
      bool erreur_syntaxique = false;
      and_acquisition_liste_dirigee(erreur_syntaxique);
      if (!erreur_syntaxique) and_evaluation_liste_dirigee();
    }
  } else if (and_type_terme == type_operateur || and_classe(and_type_terme) == classe_operande) {
    and_reconsulter(unite_lecture, 1);
    int resultat = resultat_terme;
    and_analyse_liste_termes(unite_lecture, niveau_sortie, resultat);
  } else {
    and_ecriture(file, niveau_sortie);
  }
}

void and_traitement_erreur(int niveau, bool autre_erreur, int coderr) {
  if (autre_erreur) and_ecriture(file, niveau);
  and_texte_message();
  and_var_entier_ou_operateur = coderr;
  and_type_terme = type_erreur_syntaxique;
  const and_terme erreur = and_terme_courant();
  and_ecriture(file, niveau);
  if (and_type_terme != type_erreur_syntaxique) {
    // No room left for the message: it replaces what the level holds.
    and_initialiser_structure(file, niveau);
    and_poser_terme(erreur);
    and_ecriture(file, niveau);
  }
}

void and_traitement_depassement(int niveau, int coderr) {
  and_texte_message();
  and_var_entier_ou_operateur = coderr;
  and_type_terme = type_erreur_depassement;
  if (niveau > 0) {
    and_initialiser_structure(file, niveau);
    and_ecriture(file, niveau);
  }
}

void and_echo_chaine_erronee() {
  for (int n = 1; n <= and_niveau_erreur && n <= and_nb_maxi_niveaux; ++n) {
    and_controle_file& c = loc_controle(prefile, n);
    const int nb = c.f_nb_termes;
    int debut = 1;
    int lg = 0;
    for (int rang = 1; rang <= nb; ++rang) {
      c.f_position = rang;
      loc_consulter_position(prefile, n);
      lg += loc_place(and_lg_terme);
      const bool arret = n == and_niveau_erreur && rang == and_position_erreur - 1;
      if (and_classe(and_type_terme) == classe_fin || arret || rang == nb) {
        if (and_lg_envoi_echo > 0) and_echo_chaine(and_echo_erreur, prefile, n, debut, lg);
        debut += lg;
        lg = 0;
      }
      if (arret) break;
    }
  }
  and_niveau_erreur = 1;
  and_position_erreur = 0;
}

void and_echo_message_erreur(int debut_echo) {
  and_consulter(liste, sortie, dernier_terme);
  and_echo_chaine(and_echo_message, liste, sortie, debut_echo, and_lg_terme);
  while (and_nb_termes(file, niveau_sortie) > 0) {
    and_consulter(file, niveau_sortie, premier_terme);
    and_echo_chaine(and_echo_message, file, niveau_sortie, 1, and_lg_terme);
    and_lecture(file, niveau_sortie, premier_terme);
  }
  and_consulter(liste, sortie, dernier_terme);
  and_consulter(liste, sortie, terme_courant);
}

void and_initialiser_anadon() {
  and_mode_phrase = false;
  and_mode_dequoter = false;
  and_mode_delimiteur = true;
  and_indicateur_erreur_donnee = and_c_aucune_erreur;
  and_mode_echo_donnees_analysees = and_echo_nul;
  and_unite_echo_donnees_analysees = 0;
  and_unite_echo_donnees_analysees_bis = 0;
  and_unite_echo_messages = plt_unite_console;
  lex_mode_suspend_echo_donnees_lues = false;
  lex_mode_mettre_code_fin_ligne = false;
  lex_mode_garder_point_virgule_dans_echo = true;
  lex_unite_echo_donnees_lues = 0;
  lex_unite_echo_donnees_lues_bis = 0;
  lex_unite_lecture_donnees = 0;
  and_lg_envoi_echo = 0;
  and_nb_niveaux = 1;
  and_niveau_erreur = 1;
  and_position_erreur = 0;

  and_initialiser_gerfil();
  and_initialiser_structure(liste, operandes);
  and_initialiser_structure(liste, sortie);
  for (int f = 1; f <= and_nb_files; ++f) and_initialiser_structure(file, f);
  and_initialiser_structure(unite_lecture, 1);
  // A PREFILE queue is emptied when a unit starts on it; before its first use
  // it only needs its capacities.
  for (int f = 1; f <= and_nb_files; ++f)
    if (loc_controle(prefile, f).f_lg_file == 0) and_initialiser_structure(prefile, f);

  and_initialiser_pile(and_pile_operateurs, and_nb_maxi_operateurs);
  and_initialiser_pile(and_pile_nb_arguments, and_nb_maxi_arguments);
  lex_init();
}

void and_preparer_lecture() {
  and_initialiser_anadon();
  and_initialiser_variables();
  and_unite_echo_messages = plt_unite_console;
  and_mode_echo_donnees_analysees = and_echo_nul;
  and_unite_echo_donnees_analysees = vek_unite_erreurs;
  plt_avant_ecriture(and_unite_echo_donnees_analysees, &and_ecrire_echo_retenu);
  and_lg_envoi_echo = 80;
  and_mode_dequoter = true;
  and_mode_phrase = true;
  and_mode_delimiteur = false;
  lex_mode_garder_point_virgule_dans_echo = true;
  lex_mode_mettre_code_fin_ligne = true;
  lex_lg_fixee_ligne_fichier_donnees = 200;
  lex_unite_lecture_donnees = vek_unite_donnees;
  lex_mode_suspend_echo_donnees_lues = false;
  lex_unite_echo_donnees_lues = plt_unite_console;
}
