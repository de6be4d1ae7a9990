// Messages of the analyser (console or its message unit), the recovery after
// a data error, the echo of the analysed phrases and the text of a computed
// value.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

// The units an echo of analysed data is written to, and how.
struct loc_unites_echo {
  int unite, unite_bis, mode;
};

// One line of the echo of analysed data on its units: without the ";" it may
// end with, or the end code and the blank before it; kept as the last line.
void loc_ecrire_echo(const loc_unites_echo& u, std::string_view texte) {
  and_ligne_analysee = "";
  int lg = static_cast<int>(texte.size());
  if (lg > 0 && !lex_mode_garder_point_virgule_dans_echo && texte[static_cast<std::size_t>(lg - 1)] == ';') {
    lg -= 1;
  } else {
    lg = loc_sans_code_fin(texte.data(), lg);
  }
  if (lg <= 0) return;
  and_ligne_analysee = texte.substr(0, static_cast<std::size_t>(std::min(lg, and_lg_enregistrement_sortie)));
  if (u.unite > 0) {
    if (u.mode == and_echo_ecran) {
      plt_ecrire(u.unite, " " + and_ligne_analysee);
    } else {
      plt_ecrire(u.unite, and_ligne_analysee.vue());
    }
  }
  if (u.unite_bis > 0) plt_ecrire(u.unite_bis, and_ligne_analysee.vue());
}

// Where the text of one term lies in an echo (none when `longueur` is 0),
// and its type.
struct loc_terme_echo {
  std::size_t debut = 0, longueur = 0;
  int type = 0;
};
// The text an echo is cut from: the character before the echoed positions,
// then those positions; and where each term of the queue lies in it, by rank.
struct loc_echo {
  std::string texte;
  std::vector<loc_terme_echo> termes;
};

// The echo of `lgueur` positions of a queue from its position `debut` (the
// last term's end code and the blank before it dropped).
loc_echo loc_texte_echo(int classe, int numero, int debut, int lgueur) {
  const and_controle_file& confil = and_controle_files[classe][numero];
  loc_echo e;
  if (confil.f_nb_termes <= 0) return e;
  const int debcha = and_debuts_chaines[classe][numero];
  // Character of position p of the queue's area (a blank outside it).
  const auto car = [&confil, debcha](int p) {
    return p >= 0 && p < confil.f_lg_chaine ? and_files_chaines[static_cast<std::size_t>(debcha + p)] : ' ';
  };
  const int pteur = and_case_rang(classe, numero, 1).position + debut - 1;
  int lgrest = std::max(lgueur - 1, 0);
  if (lgrest > 2 && car(pteur + lgrest - 1) == lex_code_fin_ligne) lgrest -= 2;
  for (int p = pteur - 1; p < pteur + lgrest; ++p) e.texte.push_back(car(p));
  for (int rang = 1; rang <= confil.f_nb_termes; ++rang) {
    const and_case_file& c = and_case_rang(classe, numero, rang);
    loc_terme_echo t{0, 0, c.type};
    if (c.longueur > 0 && c.position >= pteur && c.position + c.longueur <= pteur + lgrest)
      t = {static_cast<std::size_t>(c.position - pteur + 1), static_cast<std::size_t>(c.longueur), c.type};
    e.termes.push_back(t);
  }
  return e;
}

// Cuts an echo into lines of at most `and_lg_envoi_echo` characters, before
// the last blank within the width, and hands each to `echo`.
template <class Echo>
void loc_decouper(std::string_view texte, Echo echo) {
  // Character p of the echo, the first being the one before it (a blank outside).
  const auto car = [texte](int p) {
    return p >= 0 && p < static_cast<int>(texte.size()) ? texte[static_cast<std::size_t>(p)] : ' ';
  };
  int pteur = 1;
  int lgrest = static_cast<int>(texte.size()) - 1;
  if (lgrest <= 0 || and_lg_envoi_echo <= 0) return;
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
      echo(std::string_view(morceau));
    }
    pteur += lgenvo;
    lgrest -= lgenvo;
  } while (lgenvo != 0 && lgrest != 0);
}

// Whether a term's text, a number written with or without D, reads `valeur`.
bool loc_texte_vaut(std::string_view texte, double valeur) {
  std::string t(texte);
  std::replace_if(t.begin(), t.end(), [](char c) { return c == 'D' || c == 'd'; }, 'E');
  char* fin = nullptr;
  const double v = std::strtod(t.c_str(), &fin);
  return fin == t.c_str() + t.size() && v == valeur;
}

// The echo of the phrases analysed, held until what they set is computed
// with; the number of the last phrase analysed, and the ranks a phrase
// numbers its terms with.
struct loc_phrase_retenue {
  std::int64_t numero;
  loc_echo echo;
  loc_unites_echo unites;
};
std::deque<loc_phrase_retenue> loc_retenues;
std::int64_t loc_numero_phrase = 0;
constexpr std::int64_t loc_rangs_par_phrase = std::int64_t{and_lg_liste_sortie} + 1;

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
  loc_ecrire_echo({and_unite_echo_donnees_analysees, and_unite_echo_donnees_analysees_bis,
                   and_mode_echo_donnees_analysees},
                  std::string_view(chaine, static_cast<std::size_t>(std::max(lgchai, 0))));
}

void and_echo_chaine(and_routine_echo echo, int classe, int numero, int debut, int lgueur) {
  const loc_echo e = loc_texte_echo(classe, numero, debut, lgueur);
  loc_decouper(e.texte, [echo](std::string_view morceau) { echo(morceau.data(), static_cast<int>(morceau.size())); });
}

void and_retenir_echo(int debut, int lgueur) {
  ++loc_numero_phrase;
  const loc_unites_echo unites = {and_unite_echo_donnees_analysees, and_unite_echo_donnees_analysees_bis,
                                  and_mode_echo_donnees_analysees};
  if (and_lg_envoi_echo <= 0 || (unites.unite <= 0 && unites.unite_bis <= 0)) return;
  const loc_echo e = loc_texte_echo(liste, sortie, debut, lgueur);
  if (e.texte.size() <= 1) return;
  loc_retenues.push_back({loc_numero_phrase, e, unites});
}

std::int64_t and_terme_echo() {
  const int rang = and_controle_files[liste][sortie].f_position - 1;
  return rang < 1 ? 0 : loc_numero_phrase * loc_rangs_par_phrase + rang;
}

void and_echo_valeur(std::int64_t terme, double valeur) {
  if (terme <= 0) return;
  const std::int64_t numero = terme / loc_rangs_par_phrase;
  const auto p = std::find_if(loc_retenues.rbegin(), loc_retenues.rend(),
                              [numero](const loc_phrase_retenue& r) { return r.numero == numero; });
  if (p == loc_retenues.rend()) return;
  loc_echo& e = p->echo;
  const std::size_t rang = static_cast<std::size_t>(terme % loc_rangs_par_phrase);
  if (rang < 1 || rang > e.termes.size()) return;
  loc_terme_echo& t = e.termes[rang - 1];
  if (t.longueur == 0 || loc_texte_vaut(std::string_view(e.texte).substr(t.debut, t.longueur), valeur)) return;
  const std::string texte = and_texte_nombre(t.type, valeur);
  e.texte.replace(t.debut, t.longueur, texte);
  for (loc_terme_echo& suivant : std::span(e.termes).subspan(rang))
    if (suivant.longueur > 0) suivant.debut = suivant.debut + texte.size() - t.longueur;
  t.longueur = texte.size();
}

void and_ecrire_echo_retenu() {
  // Taken first: a line the echo writes does not write it again.
  std::deque<loc_phrase_retenue> retenues;
  retenues.swap(loc_retenues);
  for (const loc_phrase_retenue& r : retenues)
    loc_decouper(r.echo.texte, [&r](std::string_view morceau) { loc_ecrire_echo(r.unites, morceau); });
}

void and_ecrire_echo_lu() {
  // Terms of the current phrase remain to be read: any but the line ends.
  const and_controle_file& c = and_controle_files[liste][sortie];
  bool entamee = false;
  for (int rang = c.f_statut == statut_reconsulter ? c.f_position - 1 : c.f_position;
       rang >= 1 && rang <= c.f_nb_termes && !entamee; ++rang)
    entamee = and_case_rang(liste, sortie, rang).type != type_delimiteur;
  std::optional<loc_phrase_retenue> courante;
  if (entamee && !loc_retenues.empty() && loc_retenues.back().numero == loc_numero_phrase) {
    courante = std::move(loc_retenues.back());
    loc_retenues.pop_back();
  }
  and_ecrire_echo_retenu();
  if (courante) loc_retenues.push_back(std::move(*courante));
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

std::string and_texte_nombre(int type, double valeur) {
  if (type == type_entier) return and_sans_blancs(fmt_i(static_cast<long long>(valeur), 11));
  const bool d = type == type_reel_d;
  const std::string tampon = d ? fmt_d(valeur, 24, 14) : fmt_g(valeur, 14, 7);
  std::string texte = and_sans_blancs(ajuster(tampon, 24).substr(0, d ? 24 : 17));
  // Trailing zeros go, but up to three after the last other character stay.
  const std::size_t dernier = texte.find_last_not_of('0');
  const int j = dernier == std::string::npos ? 1 : static_cast<int>(dernier) + 1;
  const int lg = static_cast<int>(texte.size());
  texte.resize(static_cast<std::size_t>(lg - std::max(0, lg - j - 3)));
  return texte;
}

void and_formater_terme() {
  switch (and_type_terme) {
    case type_entier: and_fixer_texte(and_texte_nombre(type_entier, and_var_entier_ou_operateur)); return;
    case type_reel: and_fixer_texte(and_texte_nombre(type_reel, and_var_reel)); return;
    case type_reel_d: and_fixer_texte(and_texte_nombre(type_reel_d, and_var_reel_d)); return;
    default: return;
  }
}
