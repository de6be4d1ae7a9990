// Messages of the analyser (console or its message unit), the recovery after
// a data error, the echo of the analysed phrases and the text of a computed
// value.
#include <algorithm>
#include <string>

#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "reader/and_interne.hpp"
#include "reader/lex_analex.hpp"

namespace {

// The message unit, or the console when it is 0 or less.
int loc_unite_messages() { return and_unite_echo_messages > 0 ? and_unite_echo_messages : plt_unite_console; }

void loc_ecrire(std::string_view ligne) { plt_ecrire(loc_unite_messages(), ligne); }

// A text in lines made of the prefix and at most `largeur` of its characters.
void loc_ecrire_par_lignes(int unite, std::string_view prefixe, std::string_view texte, std::size_t largeur) {
  for (std::size_t i = 0; i < texte.size(); i += largeur)
    plt_ecrire(unite, std::string(prefixe) + std::string(texte.substr(i, largeur)));
}

// The two closing records of a fatal analyser message, then the stop.
[[noreturn]] void loc_arret_execution(int unite) {
  plt_ecrire(unite, (fmt_libre() << "     ").texte());
  plt_ecrire(unite, (fmt_libre() << "     ***  ARRET DE L EXECUTION  *** ").texte());
  plt_arreter(1);
}

constexpr std::string_view loc_entete_commande = "  ===> ERREUR(S) DANS LA DERNIERE COMMANDE TRAITEE :";
// Echoed text runs over lines of 69 characters after its prefix; a message
// (at most 80 characters, as the message register holds) is written whole on
// one line, never cut inside a word.
constexpr int loc_largeur_echo = 69;
constexpr int loc_largeur_message = and_lg_message;

// Nesting of the echo suspension and the two units it switched off.
int loc_nb_suspensions = 0;
int loc_unite_analysee_sauvee = 0;
int loc_unite_lue_sauvee = 0;

// Code 3 or 10 at the end of a text: the code and the blank before it are dropped.
int loc_sans_code_fin(const char* chaine, int lgchai) {
  if (lgchai > 0 && (chaine[lgchai - 1] == lex_code_fin_fichier || chaine[lgchai - 1] == lex_code_fin_ligne))
    return lgchai - 2;
  return lgchai;
}

}  // namespace

void and_erreur_commande() {
  if (and_indicateur_erreur_donnee != and_c_aucune_erreur) return;
  loc_ecrire("");
  loc_ecrire(loc_entete_commande);
  and_indicateur_erreur_donnee = and_c_erreur_commande;
}

void and_erreur_lecture_deterministe() {
  if (and_indicateur_erreur_donnee == and_c_aucune_erreur) {
    loc_ecrire("");
    loc_ecrire(loc_entete_commande);
  }
  and_indicateur_erreur_donnee = and_c_erreur_lecture_deterministe;
}

void and_erreur_lecture_n_deterministe() {
  if (and_indicateur_erreur_donnee == and_c_aucune_erreur) {
    loc_ecrire("");
    loc_ecrire("  ===> ERREUR DANS  UNITE SYNTAXIQUE COURANTE : ");
    loc_ecrire("");
  }
  and_indicateur_erreur_donnee = and_c_erreur_lecture_n_deterministe;
}

void and_erreur_syntaxe() {
  and_erreur_commande();
  loc_ecrire("    - SYNTAXE INCORRECTE");
}

void and_erreur_generale() {
  and_indicateur_erreur_donnee = and_c_erreur_generale;
  loc_ecrire("    - ERREUR DETECTEE : ");
}

void and_erreur_fin_fichier() {
  and_indicateur_erreur_donnee = and_c_erreur_fin_fichier;
  loc_ecrire("    ERREUR : FIN PREMATUREE  DU FICHIER DE DONNEES");
}

void and_commande_inconnue(std::string_view mot, bool exdm, std::string_view mot2) {
  loc_ecrire("");
  std::string l = "  ===> " + ajuster(mot, 4);
  if (exdm) l.append(" ").append(ajuster(mot2, 4));
  loc_ecrire(l + " : COMMANDE INCONNUE OU INCORRECTE");
  and_indicateur_erreur_donnee = and_c_erreur_commande;
}

void and_contexte_erreur(std::string_view mot1, bool exmo1, std::string_view mot2, bool exmo2) {
  if (!exmo1) return;
  loc_ecrire("");
  std::string l = "  **** COMMANDE " + ajuster(mot1, 4);
  if (exmo2) l.append(" ").append(ajuster(mot2, 4));
  loc_ecrire(l + " NON EXECUTEE");
}

void and_echo_erreur(const char* chaine, int lgchai) {
  const int lg = loc_sans_code_fin(chaine, lgchai);
  if (lg <= 0) return;
  const std::string_view texte(chaine, static_cast<std::size_t>(lg));
  if (and_unite_echo_messages == 0) {
    loc_ecrire_par_lignes(plt_unite_console, " ANALYSE> ", texte, loc_largeur_echo);
  } else if (and_numero_operation == and_operation_lire_terme) {
    and_erreur_lecture_n_deterministe();
    loc_ecrire_par_lignes(and_unite_echo_messages, " ANALYSE> ", texte, loc_largeur_echo);
  } else {
    and_erreur_lecture_deterministe();
    loc_ecrire_par_lignes(and_unite_echo_messages, "     - TERME LU : ", texte, loc_largeur_echo);
  }
}

void and_message_deterministe(std::string_view message, int lgmess) {
  const chaine<and_lg_message> tampon(message.substr(0, static_cast<std::size_t>(std::clamp(lgmess, 0, and_lg_message))));
  and_echo_message(tampon.data(), std::min(lgmess, and_lg_message));
}

void and_echo_message(const char* chaine, int lgchai) {
  const std::string_view texte = sans_blancs_fin(std::string_view(chaine, static_cast<std::size_t>(std::max(lgchai, 0))));
  if (texte.empty()) return;
  if (and_unite_echo_messages != 0) {
    if (and_numero_operation == and_operation_lire_terme) {
      and_erreur_lecture_n_deterministe();
      loc_ecrire_par_lignes(and_unite_echo_messages, " MESSAGE> ", texte, loc_largeur_message);
    } else {
      and_erreur_lecture_deterministe();
      loc_ecrire_par_lignes(and_unite_echo_messages, "", texte, loc_largeur_message);
    }
    return;
  }
  // Without a message unit every message is fatal.
  loc_ecrire_par_lignes(plt_unite_console, " MESSAGE> ", texte, loc_largeur_message);
  loc_arret_execution(plt_unite_console);
}

void and_erreur_donnee(int code) {
  if (code != and_operation_lire_terme) {
    // The refused term, given back by the reader, is taken away again.
    bool erreur = false;
    and_lire_terme(erreur);
    if (and_type_terme == type_fin_fichier) {
      and_erreur_fin_fichier();
      loc_arret_execution(loc_unite_messages());
    }
  }
  const bool mode_delimiteur = and_mode_delimiteur;
  const bool mode_phrase = and_mode_phrase;
  const bool mode_dequoter = and_mode_dequoter;
  const int lg_envoi_echo = and_lg_envoi_echo;
  const int indicateur = and_indicateur_erreur_donnee;
  const int mode_echo = and_mode_echo_donnees_analysees;
  const int unite_echo = and_unite_echo_donnees_analysees;
  const int unite_echo_bis = and_unite_echo_donnees_analysees_bis;
  const int unite_messages = and_unite_echo_messages;
  const bool suspend = lex_mode_suspend_echo_donnees_lues;
  const bool code_fin_ligne = lex_mode_mettre_code_fin_ligne;
  const bool point_virgule = lex_mode_garder_point_virgule_dans_echo;
  const int unite_lues = lex_unite_echo_donnees_lues;
  const int unite_lues_bis = lex_unite_echo_donnees_lues_bis;
  const int unite_lecture = lex_unite_lecture_donnees;

  and_initialiser_anadon();

  and_mode_delimiteur = mode_delimiteur;
  and_mode_phrase = mode_phrase;
  and_mode_dequoter = mode_dequoter;
  and_lg_envoi_echo = lg_envoi_echo;
  and_indicateur_erreur_donnee = indicateur;
  and_mode_echo_donnees_analysees = mode_echo;
  and_unite_echo_donnees_analysees = unite_echo;
  and_unite_echo_donnees_analysees_bis = unite_echo_bis;
  and_unite_echo_messages = unite_messages;
  lex_mode_suspend_echo_donnees_lues = suspend;
  lex_mode_mettre_code_fin_ligne = code_fin_ligne;
  lex_mode_garder_point_virgule_dans_echo = point_virgule;
  lex_unite_echo_donnees_lues = unite_lues;
  lex_unite_echo_donnees_lues_bis = unite_lues_bis;
  lex_unite_lecture_donnees = unite_lecture;
}

void and_echo_donnees_analysees(const char* chaine, int lgchai) {
  and_ligne_analysee = "";
  int lg = lgchai;
  if (lg > 0 && !lex_mode_garder_point_virgule_dans_echo && chaine[lg - 1] == ';') {
    lg -= 1;
  } else {
    lg = loc_sans_code_fin(chaine, lg);
  }
  if (lg <= 0) return;
  and_ligne_analysee = std::string_view(chaine, static_cast<std::size_t>(std::min(lg, and_lg_enregistrement_sortie)));
  if (and_unite_echo_donnees_analysees > 0) {
    if (and_mode_echo_donnees_analysees == and_echo_ecran) {
      plt_ecrire(and_unite_echo_donnees_analysees, " " + and_ligne_analysee);
    } else {
      plt_ecrire(and_unite_echo_donnees_analysees, and_ligne_analysee.vue());
    }
  }
  if (and_unite_echo_donnees_analysees_bis > 0) plt_ecrire(and_unite_echo_donnees_analysees_bis, and_ligne_analysee.vue());
}

void and_echo_chaine(and_routine_echo echo, int classe, int numero, int debut, int lgueur) {
  const and_controle_file& confil = and_controle_files[classe][numero];
  if (confil.f_nb_termes <= 0) return;
  const int debcha = and_debuts_chaines[classe][numero];
  // Character of position p of the queue's area (a blank outside it).
  const auto car = [&confil, debcha](int p) {
    return p >= 0 && p < confil.f_lg_chaine ? and_files_chaines[static_cast<std::size_t>(debcha + p)] : ' ';
  };
  int tete = confil.f_tete + 1;
  if (tete > confil.f_lg_file) tete = 1;
  int pteur = and_files_termes[static_cast<std::size_t>(and_debuts_files[classe][numero] + tete - 1)].position +
              debut - 1;
  int lgrest = std::max(lgueur - 1, 0);
  if (lgrest > 2 && car(pteur + lgrest - 1) == lex_code_fin_ligne) lgrest -= 2;
  int lgenvo = 0;
  do {
    lgenvo = std::min(lgrest, and_lg_envoi_echo);
    if (lgenvo > 0 && lgenvo < lgrest) {
      // Cut before the last blank within the width; the k-th character counts
      // from pteur, the 0-th being the one just before it.
      int k = lgenvo;
      while (k >= 0 && car(pteur + k - 1) != ' ') --k;
      if (k < 0 || k == 1) {
        lgenvo = std::min(lgrest, and_lg_envoi_echo);  // no blank to cut at: a hard cut
      } else {
        lgenvo = k - 1;  // k = 0: the piece starts again one position earlier, at the blank
      }
    }
    if (lgenvo > 0) {
      std::string morceau(static_cast<std::size_t>(lgenvo), ' ');
      for (int i = 0; i < lgenvo; ++i) morceau[static_cast<std::size_t>(i)] = car(pteur + i);
      echo(morceau.data(), lgenvo);
    }
    pteur += lgenvo;
    lgrest -= lgenvo;
  } while (lgenvo != 0 && lgrest != 0);
}

void and_gestion_echo_donnees_analysees(bool inhibe) {
  if (inhibe) {
    if (loc_nb_suspensions == 0) {
      loc_unite_analysee_sauvee = and_unite_echo_donnees_analysees;
      loc_unite_lue_sauvee = lex_unite_echo_donnees_lues;
      and_unite_echo_donnees_analysees = 0;
      lex_unite_echo_donnees_lues = 0;
    }
    ++loc_nb_suspensions;
  } else if (loc_nb_suspensions == 1) {
    and_unite_echo_donnees_analysees = loc_unite_analysee_sauvee;
    lex_unite_echo_donnees_lues = loc_unite_lue_sauvee;
    loc_nb_suspensions = 0;
  } else if (loc_nb_suspensions > 1) {
    --loc_nb_suspensions;
  }
}

void and_formater_terme() {
  std::string tampon;
  std::size_t premiers = 0;
  switch (and_type_terme) {
    case type_entier:
      tampon = fmt_i(and_var_entier_ou_operateur, 11);
      premiers = 11;
      break;
    case type_reel:
      tampon = fmt_g(and_var_reel, 14, 7);
      premiers = 17;
      break;
    case type_reel_d:
      tampon = fmt_d(and_var_reel_d, 24, 14);
      premiers = 24;
      break;
    default: return;
  }
  std::string texte = and_sans_blancs(ajuster(tampon, 24).substr(0, premiers));
  if (and_type_terme != type_entier) {
    // Trailing zeros go, but up to three after the last other character stay.
    const std::size_t dernier = texte.find_last_not_of('0');
    const int j = dernier == std::string::npos ? 1 : static_cast<int>(dernier) + 1;
    const int lg = static_cast<int>(texte.size());
    texte.resize(static_cast<std::size_t>(lg - std::max(0, lg - j - 3)));
  }
  and_fixer_texte(texte);
}
