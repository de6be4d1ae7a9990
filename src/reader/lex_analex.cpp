// Line reader and lexeme automaton of the command file. Calls the platform's
// units, and the command errors for a cut line's warning and a faulty line's stop.
#include "reader/lex_analex.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"

int lex_unite_lecture_donnees = 0;
int lex_lg_fixee_ligne_fichier_donnees = 0;
bool lex_mode_mettre_code_fin_ligne = false;
bool lex_mode_suspend_echo_donnees_lues = false;
int lex_unite_echo_donnees_lues = 0;
int lex_unite_echo_donnees_lues_bis = 0;
bool lex_mode_garder_point_virgule_dans_echo = false;
chaine<lex_lg_max_ligne_fichier_donnees> lex_zone_stockage_echo_donnees_lues;

namespace {

// Longest part of a line that is analysed, and longest echo of a line read.
constexpr int loc_lg_ligne_analysee_max = 200;
constexpr int loc_lg_echo_max = 199;

// What the automaton does with a character.
enum loc_action : signed char { s_c = 1, i_c = 2, r_c = 3 };  // keep, skip, give back

// One cell of the automaton: the action and the next state (a negative value
// ends the lexeme with that lexeme code).
struct loc_cellule {
  loc_action action;
  signed char suivant;
};

constexpr loc_cellule K(int e) { return {s_c, static_cast<signed char>(e)}; }
constexpr loc_cellule S(int e) { return {i_c, static_cast<signed char>(e)}; }
constexpr loc_cellule B(int e) { return {r_c, static_cast<signed char>(e)}; }

// Character classes: 1 blank, 2 letter other than D and E, 3 digit, 4 E, 5 "_",
// 6 single quote, 7 double quote, 8 special, 9 sign, 10 point, 11 end of line,
// file or read, 12 "*", 13 D, 14 "$".
constexpr std::array<signed char, lex_nb_donnee_alaphabet> loc_construire_classes() {
  std::array<signed char, lex_nb_donnee_alaphabet> c{};
  for (int i = 0; i < 32; ++i) c[i] = 1;
  c[32] = 1;
  for (int i = 'A'; i <= 'Z'; ++i) c[i] = 2;
  for (int i = 'a'; i <= 'z'; ++i) c[i] = 2;
  for (int i = '0'; i <= '9'; ++i) c[i] = 3;
  c['E'] = c['e'] = 4;
  c['_'] = 5;
  c['\''] = 6;
  c['"'] = 7;
  for (int i : {33, 35, 37, 38, 40, 41, 44, 47, 96, 127}) c[i] = 8;
  for (int i = 58; i <= 64; ++i) c[i] = 8;
  for (int i = 91; i <= 94; ++i) c[i] = 8;
  for (int i = 123; i <= 126; ++i) c[i] = 8;
  c['+'] = c['-'] = 9;
  c['.'] = 10;
  c[lex_code_fin_fichier] = c[lex_code_fin_ligne] = c[lex_code_erreur_i_o] = 11;
  c['*'] = 12;
  c['D'] = c['d'] = 13;
  c['$'] = 14;
  return c;
}
constexpr std::array<signed char, lex_nb_donnee_alaphabet> lex_classe = loc_construire_classes();

// Action and next state by state (rows 1 to 18) and class (columns 1 to 14).
constexpr loc_cellule lex_table[lex_nb_etats][lex_nb_classes] = {
    /* 1 between lexemes */
    {S(1), K(2), K(4), K(2), K(-1), K(9), K(11), K(-10), K(-10), K(17), K(-14), K(13), K(2), S(18)},
    /* 2 in a name */
    {S(-2), K(2), K(2), K(2), K(3), B(-3), B(-3), B(-2), B(-2), B(-2), B(-2), B(-2), K(2), B(-2)},
    /* 3 in a name after "_" */
    {S(-3), K(2), K(2), K(2), S(-3), B(-3), B(-3), B(-3), B(-3), B(-3), B(-3), B(-3), K(2), B(-3)},
    /* 4 digits of a number */
    {S(-4), B(-5), K(4), K(6), B(-5), B(-5), B(-5), B(-4), B(-4), K(5), B(-4), B(-4), B(-5), B(-4)},
    /* 5 after the point */
    {S(-6), B(-7), K(5), K(6), B(-7), B(-7), B(-7), B(-6), B(-6), B(-7), B(-6), B(-6), K(14), B(-6)},
    /* 6 after E */
    {S(-7), B(-7), K(8), B(-7), B(-7), B(-7), B(-7), B(-7), K(7), B(-7), B(-7), B(-7), B(-7), B(-7)},
    /* 7 after the sign of an E exponent */
    {S(-7), B(-7), K(8), B(-7), B(-7), B(-7), B(-7), B(-7), K(-7), B(-7), B(-7), B(-7), B(-7), B(-7)},
    /* 8 digits of an E exponent */
    {S(-6), B(-7), K(8), B(-7), B(-7), B(-7), B(-7), B(-6), B(-6), B(-7), B(-6), B(-6), B(-7), B(-6)},
    /* 9 in a single-quoted string */
    {K(9), K(9), K(9), K(9), K(9), K(10), K(9), K(9), K(9), K(9), B(-9), K(9), K(9), K(9)},
    /* 10 after a single quote in such a string */
    {S(-8), B(-9), B(-9), B(-9), B(-9), K(9), B(-9), B(-8), B(-8), B(-9), B(-8), B(-8), B(-9), B(-8)},
    /* 11 in a double-quoted string */
    {K(11), K(11), K(11), K(11), K(11), K(11), K(12), K(11), K(11), K(11), B(-9), K(11), K(11), K(11)},
    /* 12 after a double quote in such a string */
    {S(-8), B(-9), B(-9), B(-9), B(-9), B(-9), K(11), B(-8), B(-8), B(-9), B(-8), B(-8), B(-9), B(-8)},
    /* 13 after "*" */
    {B(-10), B(-10), B(-10), B(-10), B(-10), B(-10), B(-10), B(-10), B(-10), B(-10), B(-10), K(-10), B(-10),
     B(-10)},
    /* 14 after D */
    {S(-13), B(-13), K(16), B(-13), B(-13), B(-13), B(-13), B(-13), K(15), B(-13), B(-13), B(-13), B(-13),
     B(-13)},
    /* 15 after the sign of a D exponent */
    {S(-13), B(-13), K(16), B(-13), B(-13), B(-13), B(-13), B(-13), K(-13), B(-13), B(-13), B(-13), B(-13),
     B(-13)},
    /* 16 digits of a D exponent */
    {S(-12), B(-13), K(16), B(-13), B(-13), B(-13), B(-13), B(-12), B(-12), B(-13), B(-12), B(-12), B(-13),
     B(-12)},
    /* 17 after a leading point */
    {S(-10), B(-10), K(5), B(-7), B(-10), B(-10), B(-10), B(-10), B(-10), B(-10), B(-10), B(-10), B(-7),
     B(-10)},
    /* 18 in a comment */
    {S(18), S(18), S(18), S(18), S(18), S(18), S(18), S(18), S(18), S(18), K(-14), S(18), S(18), S(18)},
};

// The current line, the number of its characters to analyse and the position
// of the last character taken (1-based).
std::array<char, lex_lg_max_ligne_fichier_donnees> entcar;
int ncarlu = 0;
int numcar = 0;
// Characters given back by the automaton (last given back, first taken).
std::array<char, lex_lg_max_donnee> tampon;
int ncartp = 0;
int etatc = 1;
int etatd = 1;
bool erreur = false;
int ercod = 0;
int lg_format_ecriture = 0;

// A character the automaton skips between lexemes (class 1).
bool loc_blanc(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u <= 32 && u != lex_code_fin_fichier && u != lex_code_fin_ligne && u != lex_code_erreur_i_o;
}

// The line number of the last line read, in a message.
std::string loc_ligne_lue() {
  return "ligne " + std::string(vek_chaine_numerique_entier(plt_enregistrements_lus(lex_unite_lecture_donnees)).trim());
}

// Characters beyond the `n` analysed that are dropped although they are
// neither blanks nor in the line's comment: the user is told that the line was cut.
void loc_signaler_coupure(std::string_view enreg, int n) {
  if (enreg.size() <= static_cast<std::size_t>(n)) return;
  const std::string_view debut = enreg.substr(0, static_cast<std::size_t>(n));
  if (debut.find_first_of("$#") != std::string_view::npos) return;  // the rest is comment
  std::string_view perdu = enreg.substr(static_cast<std::size_t>(n));
  perdu = perdu.substr(0, perdu.find_first_of("$#"));
  if (std::all_of(perdu.begin(), perdu.end(), loc_blanc)) return;
  std::string message = " ";
  message += loc_ligne_lue();
  message += " tronquee a ";
  message += vek_chaine_numerique_entier(n).trim();
  message += " caracteres";
  vek_message_avertissement(message);
}

// The codes that end the file and report a failed read cannot stand inside a
// line: the line would read as the end of the file. The run stops and says so.
void loc_refuser_code_fin(std::string_view analyse) {
  constexpr char codes[] = {lex_code_fin_fichier, lex_code_erreur_i_o};
  const std::size_t i = analyse.find_first_of(std::string_view(codes, 2));
  if (i == std::string_view::npos) return;
  bool erco = false;
  vek_erreur_commande("caractere de controle (code " +
                          std::string(vek_chaine_numerique_entier(static_cast<unsigned char>(analyse[i])).trim()) +
                          ") en " + loc_ligne_lue() + " du fichier de donnees",
                      erco);
  vek_arret();
}

// Writes the echo of a line read to the echo units that are set.
void loc_ecrire_echo(std::string_view ligne) {
  if (lex_unite_echo_donnees_lues > 0) plt_ecrire(lex_unite_echo_donnees_lues, ligne);
  if (lex_unite_echo_donnees_lues_bis > 0) plt_ecrire(lex_unite_echo_donnees_lues_bis, ligne);
}

}  // namespace

void lex_init() {
  erreur = false;
  etatc = 1;
  etatd = 1;
  ncartp = 0;
  ncarlu = 0;
  numcar = 0;
  ercod = 0;
}

bool lex_lecture_ligne_donnees(std::array<char, lex_lg_max_ligne_fichier_donnees>& zone, int& lglue) {
  std::string enreg;
  const int code = plt_lire(lex_unite_lecture_donnees, enreg);
  if (code != 0) {
    lglue = 1;
    zone[0] = static_cast<char>(code == plt_fin_fichier ? lex_code_fin_fichier : lex_code_erreur_i_o);
    return true;
  }
  // A command file saved with a UTF-8 byte-order mark: the mark is not text.
  if (plt_enregistrements_lus(lex_unite_lecture_donnees) == 1 && enreg.starts_with("\xEF\xBB\xBF"))
    enreg.erase(0, 3);
  const std::size_t k = std::min(enreg.size(), zone.size());
  std::copy_n(enreg.data(), k, zone.data());
  std::fill(zone.begin() + static_cast<std::ptrdiff_t>(k), zone.end(), ' ');

  const int n = std::clamp(lex_lg_fixee_ligne_fichier_donnees, 0, loc_lg_ligne_analysee_max);
  lg_format_ecriture = std::min(n, loc_lg_echo_max);
  const std::string_view echo(zone.data(), static_cast<std::size_t>(lg_format_ecriture));
  if (lex_mode_suspend_echo_donnees_lues) {
    lex_zone_stockage_echo_donnees_lues = echo;
  } else {
    loc_ecrire_echo(echo);
  }

  // The characters beyond N are never analysed; a comment runs from the first
  // "$", then from the first "#", to the end of the line.
  loc_signaler_coupure(enreg, n);
  lglue = n + 1;
  zone[static_cast<std::size_t>(n)] = ' ';
  for (const char marque : {'$', '#'}) {
    for (int i = 1; i <= lglue; ++i) {
      if (zone[static_cast<std::size_t>(i - 1)] == marque) {
        lglue = i;
        zone[static_cast<std::size_t>(i - 1)] = ' ';
        break;
      }
    }
  }
  loc_refuser_code_fin(std::string_view(zone.data(), static_cast<std::size_t>(lglue - 1)));
  if (lex_mode_mettre_code_fin_ligne) zone[static_cast<std::size_t>(lglue - 1)] = lex_code_fin_ligne;
  return true;
}

int lexeme(char* chaine, int maxcar, int& nbcar) {
  if (erreur && etatc > 0) {
    erreur = false;  // resume in the state where the error stopped
  } else {
    erreur = false;
    etatc = etatd;
  }
  nbcar = 0;
  do {
    char c;
    if (ncartp > 0) {
      c = tampon[static_cast<std::size_t>(--ncartp)];
    } else if (numcar >= ncarlu) {
      lex_lecture_ligne_donnees(entcar, ncarlu);
      numcar = 1;
      c = entcar[0];
    } else {
      c = entcar[static_cast<std::size_t>(numcar)];
      ++numcar;
    }
    const auto code = static_cast<unsigned char>(c);
    if (code >= lex_nb_donnee_alaphabet) {
      ercod = lex_caractere_hors_classe;
      erreur = true;
      break;
    }
    const loc_cellule cellule = lex_table[etatc - 1][lex_classe[code] - 1];
    switch (cellule.action) {
      case s_c:
        if (nbcar < maxcar) {
          chaine[nbcar++] = c;
        } else {
          ercod = lex_chaine_trop_longue;
          erreur = true;
        }
        break;
      case i_c: break;
      case r_c:
        if (ncartp < static_cast<int>(tampon.size())) tampon[static_cast<std::size_t>(ncartp++)] = c;
        break;
    }
    etatc = cellule.suivant;
  } while (etatc > 0 && !erreur);
  return erreur ? lex_c_erreur : -etatc;
}

int lex_ercode() { return ercod; }

void lex_fixe_echo_donnees_lues(bool echo) {
  if (echo) {
    if (lex_mode_suspend_echo_donnees_lues && lg_format_ecriture > 0)
      loc_ecrire_echo(lex_zone_stockage_echo_donnees_lues.vue().substr(0, static_cast<std::size_t>(lg_format_ecriture)));
    lg_format_ecriture = 0;
    lex_mode_suspend_echo_donnees_lues = false;
  } else {
    lex_mode_suspend_echo_donnees_lues = true;
    lg_format_ecriture = 0;
  }
}
