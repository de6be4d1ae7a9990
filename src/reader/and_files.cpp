// Terms, queues and stacks of the analyser: the queue operations on the shared
// pools, the turning of one lexeme into one term, and the integer stacks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/format.hpp"
#include "reader/and_interne.hpp"
#include "reader/lex_analex.hpp"
#include "reader/lxs_lexica.hpp"

namespace {

// Next ring index of a queue.
int loc_suivant(const and_controle_file& confil, int i) { return i + 1 > confil.f_lg_file ? 1 : i + 1; }

// Pool slot of ring index `i`.
and_case_file& loc_case(int debfil, int i) { return and_files_termes[static_cast<std::size_t>(debfil + i - 1)]; }

// Character cell of position `p` of an area.
char& loc_cellule(int debcha, int p) { return and_files_chaines[static_cast<std::size_t>(debcha + p)]; }

// The registers take the value of a slot as stored: a real narrowed back to
// single and a double copied, each with its step, a name without value, any
// other type the integer; a number its value, type and rounding as written.
void loc_valeur_depuis(const and_case_file& c) {
  // The slot keeps both real types in its one double field `reel`, so its type decides which
  // register is filled; the other value registers keep what they held, which is why callers empty
  // the registers first.
  switch (c.type) {
    case type_reel:
      and_var_reel = static_cast<float>(c.reel);
      and_var_pas = c.pas;
      break;
    case type_reel_d:
      and_var_reel_d = c.reel;
      and_var_pas = c.pas;
      break;
    case type_nom: break;
    default: and_var_entier_ou_operateur = c.entier;
  }
  // Only numbers carry a value as written; for other terms the three registers stay as the caller
  // left them.
  if (and_operande(c.type) == type_numerique) {
    and_var_ecrit = c.ecrit;
    and_var_type_ecrit = c.type_ecrit;
    and_var_arrondi = c.arrondi;
  }
}

// The value of rank k of a run from x by d: x + k d rounded once, so that a
// value that prints as a whole number is one (0. A 6. INC 0.1 reaches 5.5,
// where 55 additions of 0.1 leave 5.4999999999999964).
double loc_valeur_rang(int k, double d, double x) { return std::fma(static_cast<double>(k), d, x); }

// The number of rank k of the run from the number `v` by the step `pas`, as
// read and as written, each in its type, without text, with what it may be
// off by: that of the start, k times that of the step, and the rounding of
// its computation.
and_terme loc_valeur_incrementeur(const and_case_file& v, const and_case_file& pas, int k) {
  // Start and step are both read through the field that v.type selects, so the step must have been
  // stored in the same type as the start. Each value is computed from its rank and not from the
  // previous value, so errors do not pile up along the run.
  and_terme t;
  t.type = v.type;
  t.type_ecrit = v.type_ecrit;
  const double ecrit = loc_valeur_rang(k, pas.ecrit, v.ecrit);
  t.arrondi = v.arrondi + k * pas.arrondi;
  if (v.type_ecrit == type_reel) {
    // A single as written (what REEL makes) is delivered narrowed.
    t.ecrit = static_cast<float>(ecrit);
    // Narrowing loses up to one single spacing at this magnitude, and nothing when the double is
    // exactly a single.
    t.arrondi += and_pas_arrondi(ecrit, static_cast<float>(ecrit));
  } else {
    t.ecrit = ecrit;
  }
  // Rank 0 is the start itself and integers add exactly, so neither gains a rounding here.
  if (k > 0 && v.type_ecrit != type_entier) t.arrondi += and_pas_double(ecrit);
  switch (v.type) {
    case type_entier:
      // The unsigned detour makes an overflow wrap instead of being undefined, and negative steps
      // still come out right: start 10, step -2, rank 3 gives 4.
      t.entier = static_cast<int>(static_cast<std::uint32_t>(v.entier) +
                                  static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(pas.entier));
      break;
    case type_reel: {
      const double lu = loc_valeur_rang(k, pas.reel, v.reel);
      t.reel = static_cast<float>(lu);
      // `lu` is the value before narrowing; comparing it with the single kept charges the
      // narrowing only when it lost something.
      t.pas = v.pas + k * pas.pas + and_pas_arrondi(lu, t.reel);
      break;
    }
    default:
      t.reel_d = loc_valeur_rang(k, pas.reel, v.reel);
      t.pas = v.pas + k * pas.pas;
  }
  // A run that crosses zero must hit it exactly: from -0.3 by 0.1, rank 3 computes about 2.8e-17
  // where 0 is meant. With one double spacing of error on the start and on the step, arrondi is
  // about 9.7e-17, so the value as written becomes 0.
  and_zero_ecrit(t);
  return t;
}

// The registers take the text of a slot.
void loc_texte_depuis(const and_case_file& c, int debcha) {
  // The clamp bounds the copy to the register whatever length the slot holds.
  and_lg_terme = std::clamp(c.longueur, 0, and_lg_maxi_donnee);
  for (int i = 0; i < and_lg_terme; ++i)
    and_var_chaine[static_cast<std::size_t>(i)] = loc_cellule(debcha, c.position + i);
}

// The slot of the term of rank `rang` (from 1) of a queue.
const and_case_file& loc_case_rang(const and_controle_file& confil, int debfil, int rang) {
  // f_tete is the ring index just before the first term, so rank 1 is the slot after it. One
  // subtraction is enough as long as the rank does not exceed the ring length: with 5 slots and
  // f_tete 4, rank 2 gives 6, hence slot 1.
  int i = confil.f_tete + rang;
  if (i > confil.f_lg_file) i -= confil.f_lg_file;
  return loc_case(debfil, i);
}

// Copies the term of rank `rang` (from 1) of a queue into the registers, as
// stored; returns its slot.
const and_case_file& loc_copier_rang(const and_controle_file& confil, int debfil, int debcha, int rang) {
  const and_case_file& c = loc_case_rang(confil, debfil, rang);
  // Emptying comes first because loc_valeur_depuis fills only the registers of the slot's type;
  // values of the previous term would otherwise survive in the rest.
  and_vider_registres();
  and_type_terme = c.type;
  loc_valeur_depuis(c);
  loc_texte_depuis(c, debcha);
  return c;
}

// Messages of the terms made from a faulty lexeme.
constexpr std::string_view loc_message_caractere = " : TERME TROP LONG OU CARACTERE INCORRECT";
constexpr std::string_view loc_message_ambigu = " : TERME INCORRECT OU AMBIGU";
constexpr std::string_view loc_message_numerique = " : NUMERIQUE INCORRECT (LONGUEUR OU VALEUR EXCESSIVE)";

// The current lexeme becomes an error term: its first 20 characters at most,
// then the message, 80 characters in all.
void loc_terme_erreur(int detail, std::string_view message) {
  and_fixer_message(message);
  // The message is cut to and_lg_message less the k characters kept, so a long lexeme never pushes
  // the whole past that length.
  const int k = std::min(and_lg_terme, 20);
  // The text is assembled in a separate string because it reads and_var_chaine, which
  // and_fixer_texte then overwrites.
  const std::string texte = std::string(and_var_chaine.data(), static_cast<std::size_t>(k)) +
                            std::string(and_message.vue().substr(0, static_cast<std::size_t>(and_lg_message - k)));
  and_type_terme = type_erreur_lexicale;
  and_var_entier_ou_operateur = detail;
  and_fixer_texte(texte);
}

}  // namespace

// The bounds test keeps an unknown type number from indexing outside the table; it is classed as
// an error.
int and_classe(int type) {
  return type >= 1 && type <= and_nb_type_termes ? and_classe_terme[static_cast<std::size_t>(type)] : classe_erreur;
}

// Same guard as and_classe, but an unknown type counts here as neither number nor error, only as
// another type.
int and_operande(int type) {
  return type >= 1 && type <= and_nb_type_termes ? and_type_operande[static_cast<std::size_t>(type)]
                                                 : type_autre_type;
}

// The values are listed in the order in which and_terme declares its members. This and
// and_poser_terme are a pair that saves and restores the ten registers of a term: a register added
// to one must be added to the other.
and_terme and_terme_courant() {
  return {and_type_terme, and_var_entier_ou_operateur, and_var_reel,       and_var_reel_d, and_var_chaine,
          and_lg_terme,   and_var_pas,                 and_var_ecrit,      and_var_type_ecrit, and_var_arrondi};
}

void and_poser_terme(const and_terme& t) {
  and_type_terme = t.type;
  and_var_entier_ou_operateur = t.entier;
  and_var_reel = t.reel;
  and_var_reel_d = t.reel_d;
  and_var_chaine = t.chaine;
  and_lg_terme = t.lg;
  and_var_pas = t.pas;
  and_var_ecrit = t.ecrit;
  and_var_type_ecrit = t.type_ecrit;
  and_var_arrondi = t.arrondi;
}

// Terms that are not numbers count as 0.0, so a caller that must tell them from a true zero has to
// look at the type.
double and_valeur(const and_terme& t) {
  switch (t.type) {
    case type_entier: return t.entier;
    case type_reel: return t.reel;
    case type_reel_d: return t.reel_d;
    default: return 0.0;
  }
}

// Gives a copy in which the value as written stands in the ordinary fields (type, value, pas).
// Code that computes on the value as read can then run unchanged on the one as written;
// and_poser_ecrit carries the result of that second computation back into the term.
and_terme and_vue_ecrite(const and_terme& t) {
  if (and_operande(t.type) != type_numerique) return t;
  and_terme e = t;
  e.pas = t.arrondi;
  e.type = t.type_ecrit;
  switch (t.type_ecrit) {
    case type_entier: e.entier = and_entier_ecrit(t); break;
    case type_reel:
      // When the value does not convert to a single, the one as read stands in, restored
      // explicitly whatever the conversion put in e.reel.
      if (!lxs_vers_simple(t.ecrit, e.reel)) e.reel = t.reel;
      break;
    default:
      e.type = type_reel_d;
      e.reel_d = t.ecrit;
  }
  return e;
}

// Stores in `t` the result `e` of the computation on the values as written. If that computation
// was refused or is not finite, the value as read takes its place, with no rounding. The value of
// `t` must therefore be set before the call.
void and_poser_ecrit(and_terme& t, const and_terme& e, bool accepte) {
  const double valeur = and_valeur(e);
  const bool ecrit = accepte && std::isfinite(valeur);
  t.ecrit = ecrit ? valeur : and_valeur(t);
  t.arrondi = ecrit ? e.pas : 0.0;
  t.type_ecrit = e.type;
  and_zero_ecrit(t);
}

void and_zero_ecrit(and_terme& t) {
  // The negated comparison also returns on a NaN, which is left as it is.
  if (!(std::fabs(t.ecrit) <= t.arrondi)) return;
  if (t.ecrit != 0.0) {
    // The value as read follows to zero only when it is the same number; a different one was
    // computed separately and keeps its own result.
    if (and_valeur(t) == t.ecrit) {
      t.reel = 0.0f;
      t.reel_d = 0.0;
    }
    t.ecrit = 0.0;
  }
  // Once set to zero, the value is taken as exact, so later computations inherit no error from it.
  t.arrondi = 0.0;
}

// Falls back on the integer as read when the value as written does not fit an int.
int and_entier_ecrit(const and_terme& t) {
  int r = t.entier;
  return and_vers_entier(t.ecrit, r) ? r : t.entier;
}

// Truncates towards zero before testing the range, so 2147483647.9 gives 2147483647 while
// 2147483648.0 is refused. A NaN fails both comparisons and is refused too. On refusal `r` is left
// untouched, which and_entier_ecrit relies on.
bool and_vers_entier(double d, int& r) {
  const double t = std::trunc(d);
  if (!(t >= -2147483648.0 && t <= 2147483647.0)) return false;
  r = static_cast<int>(t);
  return true;
}

bool and_entier_de_reel(double d, double arrondi, int& r) {
  const double entier = std::round(d);
  return and_vers_entier(std::fabs(d - entier) <= arrondi ? entier : d, r);
}

// The type, the text and its length are not touched: callers set those themselves.
void and_vider_registres() {
  and_var_entier_ou_operateur = 0;
  and_var_reel = 0.0f;
  and_var_reel_d = 0.0;
  and_var_pas = 0.0;
  and_var_ecrit = 0.0;
  and_var_type_ecrit = 0;
  and_var_arrondi = 0.0;
}

// Spacing of the singles at the magnitude of v, that is 2 to the power (exponent - 23): 6.5 has
// exponent 2 and gives 2^-21, about 4.8e-7. Zero, infinities and NaN have no usable exponent and
// get the smallest positive single, which is also the floor for subnormal values.
double and_pas_simple(float v) {
  const double plus_petit = std::numeric_limits<float>::denorm_min();
  const float a = std::fabs(v);
  if (!(a > 0) || !std::isfinite(a)) return plus_petit;
  return std::max(std::ldexp(1.0, std::ilogb(a) - (std::numeric_limits<float>::digits - 1)), plus_petit);
}

// 0.5 is exactly a single and costs 0; 0.1 is not and costs 2^-27, about 7.5e-9.
double and_pas_arrondi(double exact, float simple) { return exact == simple ? 0.0 : and_pas_simple(simple); }

// Same rule as and_pas_simple with 52 bits instead of 23: 1.0 gives 2^-52. For the tiniest values
// ldexp underflows to 0, and the maximum brings the result back to the smallest positive double.
double and_pas_double(double v) {
  const double plus_petit = std::numeric_limits<double>::denorm_min();
  const double a = std::fabs(v);
  if (!(a > 0) || !std::isfinite(a)) return plus_petit;
  return std::max(std::ldexp(1.0, std::ilogb(a) - (std::numeric_limits<double>::digits - 1)), plus_petit);
}

// Only a double result gains its own spacing here; the loss of a single is charged where it is
// narrowed, by and_pas_arrondi.
void and_ajouter_arrondi(and_terme& e) {
  if (e.type == type_reel_d) e.pas += and_pas_double(e.reel_d);
}

// A text longer than the register is cut. Characters beyond and_lg_terme keep their old content,
// so the text must be read by its length.
void and_fixer_texte(std::string_view texte) {
  const std::size_t n = std::min(texte.size(), and_var_chaine.size());
  std::copy_n(texte.data(), n, and_var_chaine.data());
  and_lg_terme = static_cast<int>(n);
}

void and_fixer_message(std::string_view texte) { and_message = texte; }

void and_texte_message() { and_fixer_texte(and_message.vue()); }

// Only the control block is reset; the slots and characters in the pools keep their old content
// until and_enfiler writes over them.
void and_initialiser_file(and_controle_file& confil, int lgfile, int lgchai) {
  confil = and_controle_file{};
  confil.f_lg_file = lgfile;
  confil.f_lg_chaine = lgchai;
}

// Precondition: the ring has a free slot and the text area has room for lg + 1 characters, as
// neither is tested here. The slot is reused from earlier terms, so its error, written-value and
// rank fields are all reset before the value is stored.
void and_enfiler(and_controle_file& confil, int debfil, int debcha) {
  confil.f_position = file_depositionnee;
  confil.f_queue = loc_suivant(confil, confil.f_queue);
  and_case_file& c = loc_case(debfil, confil.f_queue);
  const int lg = std::clamp(and_lg_terme, 0, and_lg_maxi_donnee);
  c.type = and_type_terme;
  // Recorded even for a term without text, because and_defiler_queue restores f_fin_chaine from
  // it.
  c.position = confil.f_fin_chaine + 1;
  c.longueur = lg;
  c.pas = 0.0;
  const bool nombre = and_operande(and_type_terme) == type_numerique;
  c.ecrit = nombre ? and_var_ecrit : 0.0;
  c.type_ecrit = nombre ? and_var_type_ecrit : 0;
  c.arrondi = nombre ? and_var_arrondi : 0.0;
  // An incrementor counts its delivered values in this field, so a reused slot has to start again
  // from rank 0.
  c.rang = 0;
  switch (and_type_terme) {
    case type_reel:
      c.reel = and_var_reel;
      c.pas = and_var_pas;
      break;
    case type_reel_d:
      c.reel = and_var_reel_d;
      c.pas = and_var_pas;
      break;
    case type_nom: break;
    default: c.entier = and_var_entier_ou_operateur;
  }
  if (lg > 0) {
    // f_fin_chaine is the offset of the next separating space. From 0, the text AB gets its space
    // at 0 and its letters at 1 and 2, and f_fin_chaine becomes 3; the next text starts at 4.
    loc_cellule(debcha, confil.f_fin_chaine) = ' ';
    for (int i = 0; i < lg; ++i)
      loc_cellule(debcha, confil.f_fin_chaine + 1 + i) = and_var_chaine[static_cast<std::size_t>(i)];
    confil.f_fin_chaine += lg + 1;
  }
  ++confil.f_nb_termes;
}

void and_defiler_queue(and_controle_file& confil, int debfil, int debcha) {
  confil.f_position = file_depositionnee;
  if (confil.f_nb_termes <= 0) {
    and_type_terme = type_fin_file;
    return;
  }
  // The last term has rank f_nb_termes, the slot f_queue points to. The reference stays usable
  // after the removal, which only moves the indexes.
  const and_case_file& c = loc_copier_rang(confil, debfil, debcha, confil.f_nb_termes);
  confil.f_queue = confil.f_queue - 1 == 0 ? confil.f_lg_file : confil.f_queue - 1;
  --confil.f_nb_termes;
  // Gives back the text and its separator, undoing what and_enfiler added; a term without text
  // leaves the end where it was.
  confil.f_fin_chaine = c.position - 1;
}

// Delivers the next value at the head. A plain term leaves at once; an incrementor or a repeater
// stays in place, changed by each call, until its last value. `consommees` is the number of slots
// to drop, and f_nb_termes counts slots, not values still to be delivered.
void and_defiler_tete(and_controle_file& confil, int debfil, int debcha) {
  if (confil.f_nb_termes <= 0) {
    and_type_terme = type_fin_file;
    return;
  }
  confil.f_position = file_depositionnee;
  const int tete = loc_suivant(confil, confil.f_tete);
  and_case_file& c = loc_case(debfil, tete);
  and_vider_registres();
  int consommees = 1;
  and_lg_terme = c.longueur;
  and_type_terme = c.type;
  const and_case_file* source_texte = &c;
  switch (c.type) {
    case type_incrementateur: {
      // Count left, then the start and the step, which stay as they are: each
      // value is computed from them and its rank.
      consommees = 0;
      const and_case_file& v = loc_case(debfil, loc_suivant(confil, tete));
      const and_case_file& pas = loc_case(debfil, loc_suivant(confil, loc_suivant(confil, tete)));
      and_poser_terme(loc_valeur_incrementeur(v, pas, c.rang++));
      // The count falls below zero only after one value more than it held: a count of 2 delivers
      // ranks 0, 1 and 2, then the three slots leave together.
      if (--c.entier < 0) consommees = 3;
      break;
    }
    case type_repetiteur: {
      consommees = 0;
      const and_case_file& r = loc_case(debfil, loc_suivant(confil, tete));
      and_type_terme = r.type;
      and_lg_terme = r.longueur;
      // Other repeated types deliver their type and text only; their integer register stays 0.
      if (r.type == type_entier || r.type == type_reel || r.type == type_reel_d) loc_valeur_depuis(r);
      source_texte = &r;
      const int n = --c.entier;
      // With one copy left, only the repeater slot leaves, and the term behind it is delivered as
      // an ordinary one by the next call. A count of 3 thus gives two copies here and the third
      // from the term itself. A count of 1 or less gives one copy and drops both slots.
      if (n == 1) consommees = 1;
      if (n <= 0) consommees = 2;
      break;
    }
    default: loc_valeur_depuis(c);
  }
  if (and_lg_terme > 0) loc_texte_depuis(*source_texte, debcha);
  if (consommees > 0) {
    confil.f_tete += consommees;
    if (confil.f_tete > confil.f_lg_file) confil.f_tete -= confil.f_lg_file;
    confil.f_nb_termes -= consommees;
    // Text freed at the head is not reused term by term; the area restarts from its beginning only
    // when the queue is empty.
    if (confil.f_nb_termes <= 0) {
      confil.f_nb_termes = 0;
      confil.f_fin_chaine = 0;
    }
  }
}

const and_case_file& and_case_rang(int classe, int numero, int rang) {
  return loc_case_rang(and_controle_files[classe][numero], and_debuts_files[classe][numero], rang);
}

// Reads the term at f_position without removing it or moving the position. Adding a term, or
// removing one, sets the position back to file_depositionnee, so it has to be placed again before
// the next consultation.
void and_consulter_file(and_controle_file& confil, int debfil, int debcha) {
  if (confil.f_nb_termes <= 0 || confil.f_position < 1 || confil.f_position > confil.f_nb_termes) {
    and_type_terme = type_fin_file;
    return;
  }
  loc_copier_rang(confil, debfil, debcha, confil.f_position);
}

// Reads one lexeme, turns it into a term in the registers, and queues it in the prefile of
// `niveau`. The registers are emptied first, since each branch fills only those of its own type.
void and_lecture_unite(int niveau) {
  and_vider_registres();
  int nbcar = 0;
  const int code = lexeme(and_var_chaine.data(), and_lg_maxi_donnee, nbcar);
  and_lg_terme = nbcar;
  bool erreur_nombre = false;
  switch (code) {
    case lex_c_nom: {
      and_type_terme = type_nom;
      const int rang = and_selecteur_chaines(&and_liste_operateurs[op_a], op_diviser - op_a + 1, 3);
      // A word may be an operator spelt in letters: the search covers the operators from op_a to
      // op_diviser, and rank 1 is op_a itself, hence the - 1 below.
      if (rang > 0) {
        and_type_terme = type_operateur;
        and_var_entier_ou_operateur = op_a + rang - 1;
      }
      break;
    }
    case lex_c_entier:
      and_type_terme = type_entier;
      lxs_decodage_entier(and_var_chaine.data(), nbcar, and_var_entier_ou_operateur, erreur_nombre);
      and_var_ecrit = and_var_entier_ou_operateur;
      and_var_type_ecrit = type_entier;
      break;
    case lex_c_reel:
      // What the decimal written may have lost: the spacing at its magnitude;
      // as written, the double its text gives with D, which may have lost the
      // spacing of the doubles.
      and_type_terme = type_reel;
      lxs_decodage_reel_s(and_var_chaine.data(), nbcar, and_var_reel, erreur_nombre);
      and_var_pas = and_pas_simple(and_var_reel);
      // The second decoding is skipped after a failure, so that it cannot overwrite the error flag
      // of the first.
      if (!erreur_nombre) lxs_decodage_reel_d(and_var_chaine.data(), nbcar, and_var_ecrit, erreur_nombre);
      and_var_type_ecrit = type_reel_d;
      and_var_arrondi = and_pas_double(and_var_ecrit);
      break;
    case lex_c_reel_d:
      and_type_terme = type_reel_d;
      lxs_decodage_reel_d(and_var_chaine.data(), nbcar, and_var_reel_d, erreur_nombre);
      and_var_ecrit = and_var_reel_d;
      and_var_type_ecrit = type_reel_d;
      and_var_arrondi = and_pas_double(and_var_ecrit);
      break;
    case lex_c_chaine: and_type_terme = type_chaine; break;
    case lex_c_oper:
      if (and_var_chaine[0] == ';') {
        and_type_terme = type_delimiteur;
      } else {
        and_type_terme = type_operateur;
        const int rang = and_selecteur_chaines(&and_liste_operateurs[1], nb_operateurs_initiaux, 3);
        // Unlike the search among names, this table is scanned from operator 1, so the rank is
        // directly the operator number.
        and_var_entier_ou_operateur = rang > 0 ? rang : op_autre;
      }
      break;
    case lex_c_fin:
      if (and_var_chaine[0] == lex_code_fin_fichier) {
        and_type_terme = type_fin_fichier;
      } else if (and_var_chaine[0] == lex_code_fin_ligne) {
        and_type_terme = type_delimiteur;
      } else {
        and_type_terme = type_erreur_i_o;
        and_fixer_message(" ERREUR SUR UNITE DE LECTURE");
        and_texte_message();
      }
      break;
    case lex_c_erreur: loc_terme_erreur(lex_ercode(), loc_message_caractere); break;
    default: loc_terme_erreur(code, loc_message_ambigu);
  }
  // Tested after the switch so that all number branches share it. The type the lexeme was meant to
  // have is passed by value, before the term becomes an error, and stays in the integer register.
  if (erreur_nombre) loc_terme_erreur(and_type_terme, loc_message_numerique);
  // Terms of the error class are not queued; they remain in the registers for the caller to
  // examine.
  if (and_classe(and_type_terme) != classe_erreur) and_ecriture(prefile, niveau);
}

void and_initialiser_gerfil() {
  and_noms_classes[liste] = "LISTE";
  and_noms_classes[prefile] = "PREFILE";
  and_noms_classes[file] = "FILE";
  // Every length starts at 0, so a queue given no length below has no slots.
  for (int c = 1; c <= and_nb_classes; ++c) {
    for (int f = 1; f <= and_nb_files; ++f) {
      and_noms_files[c][f] = fmt_i(f, 6);
      and_lg_files[c][f] = 0;
    }
  }
  and_noms_files[liste][sortie] = "SORTIE";
  and_noms_files[liste][variables] = "VARIABLE";
  and_noms_files[liste][operandes] = "OPERANDE";
  and_noms_files[prefile][niveau_sortie] = "SORTIE";
  and_noms_files[file][niveau_sortie] = "SORTIE";

  and_lg_files[liste][sortie] = and_lg_liste_sortie;
  and_lg_files[liste][operandes] = and_lg_liste_operandes;
  and_lg_files[liste][variables] = and_lg_liste_variables;
  and_lg_files[file][niveau_sortie] = and_lg_file_sortie;
  and_lg_files[prefile][niveau_sortie] = and_lg_prefile_sortie;
  for (int f = 2; f <= and_nb_files; ++f) {
    and_lg_files[file][f] = and_lg_file_niveau;
    and_lg_files[prefile][f] = and_lg_prefile_niveau;
  }
  and_lg_files[unite_lecture][1] = 0;

  // The areas follow each other in this order.
  int debut = 1;
  // Needs the lengths already set, as each area starts where the previous one ends. Characters
  // follow the slots in proportion: after a first area of 10 slots, the next starts at slot 11 and
  // at character 10 * and_lg_moyenne + 1.
  const auto placer = [&debut](int c, int f) {
    and_debuts_files[c][f] = debut;
    and_debuts_chaines[c][f] = and_lg_moyenne * (debut - 1) + 1;
    and_lg_files_chaines[c][f] = and_lg_moyenne * and_lg_files[c][f];
    debut += and_lg_files[c][f];
  };
  placer(liste, sortie);
  placer(liste, operandes);
  placer(liste, variables);
  placer(file, niveau_sortie);
  placer(prefile, niveau_sortie);
  for (int f = 2; f <= and_nb_files; ++f) {
    placer(file, f);
    placer(prefile, f);
  }
}

// The capacity asked for is limited to the array, so and_empiler can rely on it alone to stay
// within bounds.
void and_initialiser_pile(and_pile& pile, int lgpile) {
  pile.capacite = std::clamp(lgpile, 0, static_cast<int>(pile.elements.size()));
  pile.nb = 0;
}

// On a full stack `pilple` is set and the value is dropped, leaving the stack as it was. `nb` is
// both the count and the index of the next free element.
void and_empiler(and_pile& pile, int terme, bool& pilple) {
  pilple = pile.nb >= pile.capacite;
  if (!pilple) pile.elements[static_cast<std::size_t>(pile.nb++)] = terme;
}

// On an empty stack `terme` keeps its previous value, so `pilvid` must be tested before using it.
void and_depiler(and_pile& pile, int& terme, bool& pilvid) {
  pilvid = pile.nb <= 0;
  if (!pilvid) terme = pile.elements[static_cast<std::size_t>(--pile.nb)];
}

void and_sommet_pile(const and_pile& pile, int& terme, bool& pilvid) {
  pilvid = pile.nb <= 0;
  if (!pilvid) terme = pile.elements[static_cast<std::size_t>(pile.nb - 1)];
}

bool and_pile_vide(const and_pile& pile) { return pile.nb <= 0; }
