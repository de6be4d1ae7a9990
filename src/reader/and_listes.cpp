// Term lists and list generators: one number, name or string, a signed
// number, a parenthesised expression, or a generator (x A y, x A y INC d,
// x A y DIV n, x REP n INC d, n * x) written in the compact form of an
// incrementer or a repeater into the FILE queue of its level.
#include <cmath>
#include <cstdint>

#include "reader/and_interne.hpp"
#include "reader/lxs_lexica.hpp"

namespace {

// Line of the precedence table by the previous operator.
int loc_ligne(int op) {
  switch (op) {
    case op_debut_liste: return 1;
    case op_a: return 2;
    case op_repeter: return 3;
    case op_increment:
    case op_diviser:
    case op_repeter_increment: return 4;
    case op_etoile: return 5;
    default: return 0;
  }
}

// Column of the precedence table by the current term.
int loc_colonne() {
  if (and_type_terme == type_operateur) {
    switch (and_var_entier_ou_operateur) {
      case op_plus:
      case op_moins: return 1;
      case op_a: return 2;
      case op_repeter: return 3;
      case op_diviser: return 4;
      case op_increment: return 5;
      case op_etoile: return 6;
      case op_par_o: return 7;
      case op_par_f: return 8;
      default: return 10;
    }
  }
  if (and_operande(and_type_terme) == type_numerique) return 9;
  if (and_classe(and_type_terme) == classe_erreur) return 8;
  return 10;
}

// Relations by line, previous-term type (operand, operator) and column.
constexpr int loc_tabpre[5][2][10] = {
    {{5, 3, 3, 6, 6, 3, 5, 6, 5, 5}, {10, 6, 6, 6, 6, 6, 10, 6, 3, 5}},
    {{5, 6, 6, 3, 3, 6, 5, 6, 5, 5}, {10, 6, 6, 6, 6, 6, 10, 6, 3, 6}},
    {{6, 6, 6, 6, 3, 6, 6, 6, 6, 6}, {10, 6, 6, 6, 6, 6, 10, 6, 3, 6}},
    {{5, 6, 6, 6, 6, 6, 5, 6, 5, 5}, {10, 6, 6, 6, 6, 6, 10, 6, 3, 6}},
    {{5, 6, 6, 6, 6, 6, 5, 6, 5, 5}, {10, 6, 6, 6, 6, 6, 10, 6, 3, 6}},
};

// Takes the operand written last into FILE `niveau`.
and_terme loc_prendre(int niveau) {
  and_lecture(file, niveau, dernier_terme);
  return and_terme_courant();
}

// Converts a value that may be off by `pas` to the operands' type: integers
// truncated (and exact), singles rounded, which adds their rounding; false
// when it does not fit.
bool loc_convertir(int type, double valeur, double pas, and_terme& t) {
  t = and_terme{};
  t.type = type;
  switch (type) {
    case type_entier: return and_vers_entier(valeur, t.entier);
    case type_reel:
      if (!lxs_vers_simple(valeur, t.reel)) return false;
      t.pas = pas + and_pas_arrondi(valeur, t.reel);
      return true;
    default:
      t.reel_d = valeur;
      t.pas = pas;
      return std::isfinite(valeur);
  }
}

// A value computed for a run, without text: `lu`, which may be off by `pas`,
// converted to the type as read of `modele` and `ecrit`, which may be off by
// `arrondi`, to its type as written, as the operands of the run are; false
// when the value as read does not fit.
bool loc_valeur(const and_terme& modele, double lu, double pas, double ecrit, double arrondi, and_terme& t) {
  if (!loc_convertir(modele.type, lu, pas, t)) return false;
  and_terme e;
  and_poser_ecrit(t, e, loc_convertir(modele.type_ecrit, ecrit, arrondi, e));
  return true;
}

// Steps of a run from x to y by d as written, q = (y - x) / d: q rounded when
// it lies within `precision_increment` of a whole number (the last step then
// reaches y), else q truncated (the last step falls short of y, which follows);
// -1 when q is not finite or below 0.
double loc_nombre_pas(double q, bool& entier) {
  if (!(std::isfinite(q) && q >= 0.0)) return -1.0;
  const double n = std::round(q);
  entier = std::fabs(q - n) < precision_increment;
  return entier ? n : std::floor(q);
}

// Writes the terms of a run into FILE `niveau`; false on a capacity error,
// which stays in the registers.
bool loc_ecrire(int niveau, std::initializer_list<const and_terme*> termes) {
  for (const and_terme* t : termes) {
    and_poser_terme(*t);
    and_ecriture(file, niveau);
    if (and_type_terme == type_erreur_depassement) return false;
  }
  return true;
}

// Writes an incrementer of count c from x by pas, then the end value y.
void loc_ecrire_incrementeur(int niveau, const and_terme& x, const and_terme& pas, int c, const and_terme& y,
                             bool& autre_erreur, int& resultat) {
  and_terme compteur;
  compteur.type = type_incrementateur;
  compteur.entier = c;
  and_terme pas_sans_texte = pas;
  pas_sans_texte.lg = 0;
  const bool ecrit = c > 0 ? loc_ecrire(niveau, {&compteur, &x, &pas_sans_texte, &y}) : loc_ecrire(niveau, {&x, &y});
  resultat = ecrit ? resultat_liste : resultat_erreur;
  autre_erreur = !ecrit;
}

// The numbers of a run are of one kind: integers alone, or reals, those with
// and without D mixing as in an operation of an expression (the run is then
// of doubles, a single widened exactly, as read and as written alike, so that
// the run is that of its numbers written with D); false when an integer meets
// a real.
bool loc_meme_genre(std::initializer_list<and_terme*> termes) {
  int entiers = 0;
  bool double_lu = false;
  bool double_ecrit = false;
  for (const and_terme* t : termes) {
    entiers += t->type == type_entier ? 1 : 0;
    double_lu = double_lu || t->type == type_reel_d;
    double_ecrit = double_ecrit || t->type_ecrit == type_reel_d;
  }
  if (entiers > 0) return entiers == static_cast<int>(termes.size());
  for (and_terme* t : termes) {
    if (double_lu && t->type == type_reel) {
      t->reel_d = t->reel;
      t->type = type_reel_d;
    }
    if (double_ecrit) t->type_ecrit = type_reel_d;
  }
  return true;
}

// A count read for a generator: an integer from 1 to the largest number of
// steps, as written.
bool loc_compte_valable(const and_terme& n) {
  return n.type == type_entier && and_entier_ecrit(n) >= 1 && and_entier_ecrit(n) <= and_nb_maxi_pas;
}

}  // namespace

void and_analyse_liste_termes(int source, int niveau, int& resultat) {
  int type_precedent = pr_operateur;
  int op_precedent = op_debut_liste;
  resultat = resultat_terme;
  bool fin = false;
  bool erreur_de_boucle = false;
  and_consulter(source, niveau, terme_courant);
  while (!fin && resultat != resultat_erreur) {
    const int r = and_precedence_liste_termes(type_precedent, op_precedent);
    if (r == pr_inferieur) {
      if (and_type_terme == type_operateur) {
        op_precedent = op_precedent == op_repeter ? op_repeter_increment : and_var_entier_ou_operateur;
        type_precedent = pr_operateur;
        and_consulter(source, niveau, terme_courant);
      } else {
        type_precedent = pr_operande;
        and_action_operande(niveau, resultat);
        if (resultat != resultat_erreur) and_consulter(source, niveau, terme_courant);
      }
    } else if (r == pr_unaire) {
      if (and_var_entier_ou_operateur == op_plus || and_var_entier_ou_operateur == op_moins) {
        and_mutation_operande(source, niveau, resultat);
      } else {
        int r_expression = resultat_terme;
        and_analyse_liste_expressions(source, niveau, r_expression);
        if (r_expression == resultat_erreur) {
          resultat = resultat_erreur;
        } else if (r_expression == resultat_terme) {
          and_lecture(file, niveau, dernier_terme);  // the value is judged at the next turn
        } else if (type_precedent == pr_operateur && op_precedent == op_debut_liste) {
          resultat = resultat_liste;  // the values stand as the list
          fin = true;
        } else {
          and_fixer_message(" ERREUR DE PRECEDENCE DANS REPETITEUR OU INCREMENTATEUR");
          resultat = resultat_erreur;
          erreur_de_boucle = true;
        }
      }
    } else if (r == pr_egalite) {
      if (type_precedent == pr_operande) and_reconsulter(source, niveau);
      if (op_precedent != op_debut_liste) {
        and_action_liste_termes(niveau, op_precedent, resultat);
      } else if (type_precedent == pr_operateur) {
        and_action_operande(niveau, resultat);
      }
      fin = true;
    } else {
      and_fixer_message(and_classe(and_type_terme) == classe_erreur
                            ? " ERREUR DANS ANALYSE LISTE TERMES ( TERME , INCREMENTATEUR OU  REPETITEUR)"
                            : " ERREUR DE PRECEDENCE DANS REPETITEUR OU INCREMENTATEUR");
      resultat = resultat_erreur;
      erreur_de_boucle = true;
    }
  }
  if (erreur_de_boucle) {
    const bool autre_erreur = and_classe(and_type_terme) == classe_erreur;
    and_initialiser_structure(file, niveau);
    and_traitement_erreur(niveau, autre_erreur, code_erreur_liste_termes);
  }
}

int and_precedence_liste_termes(int type_terme_precedent, int op_precedent) {
  const int ligne = loc_ligne(op_precedent);
  if (ligne == 0) return pr_erreur;
  return loc_tabpre[ligne - 1][type_terme_precedent - 1][loc_colonne() - 1];
}

void and_action_operande(int niveau, int& resultat) {
  and_ecriture(file, niveau);
  if (and_type_terme != type_erreur_depassement) return;
  resultat = resultat_erreur;
  and_fixer_message(" ERREUR DANS ANALYSE LISTE TERMES");
  and_initialiser_structure(file, niveau);
  and_traitement_erreur(niveau, true, code_erreur_liste_termes);
}

void and_mutation_operande(int source, int niveau, int& resultat) {
  resultat = resultat_terme;
  const bool moins = and_var_entier_ou_operateur == op_moins;
  and_consulter(source, niveau, terme_courant);
  and_lg_terme = 0;  // the value gets its text again in the output list
  const auto oppose = [](int v) { return static_cast<int>(0U - static_cast<std::uint32_t>(v)); };
  switch (and_type_terme) {
    case type_entier:
      if (moins) and_var_entier_ou_operateur = oppose(and_var_entier_ou_operateur);
      break;
    case type_reel:
      if (moins) and_var_reel = -and_var_reel;
      break;
    case type_reel_d:
      if (moins) and_var_reel_d = -and_var_reel_d;
      break;
    default:
      and_fixer_message(" OPERATEUR UNAIRE SUIVI D UN OPERANDE NON NUMERIQUE");
      and_initialiser_structure(file, niveau);
      and_traitement_erreur(niveau, false, code_erreur_liste_termes);
      resultat = resultat_erreur;
      return;
  }
  if (moins) {
    and_var_ecrit = and_var_type_ecrit == type_entier ? oppose(and_entier_ecrit(and_terme_courant())) : -and_var_ecrit;
  }
}

void and_action_liste_termes(int niveau, int op_precedent, int& resultat) {
  bool autre_erreur = false;
  switch (op_precedent) {
    case op_etoile: and_action_dupliquer(niveau, autre_erreur, resultat); break;
    case op_a: and_action_a(niveau, autre_erreur, resultat); break;
    case op_increment: and_action_increment(niveau, autre_erreur, resultat); break;
    case op_diviser: and_action_diviser(niveau, autre_erreur, resultat); break;
    case op_repeter_increment: and_action_repeter(niveau, autre_erreur, resultat); break;
    default: resultat = resultat_erreur;
  }
  if (resultat != resultat_erreur) return;
  and_initialiser_structure(file, niveau);
  if (autre_erreur)
    and_fixer_message(" ERREUR DANS ANALYSE LISTE TERMES ( TERME ,  INCREMENTATEUR OU  REPETITEUR)");
  and_traitement_erreur(niveau, autre_erreur, code_erreur_liste_termes);
  and_initialiser_structure(liste, operandes);
}

// The generators. The shape of a run (how many values, whether it is
// accepted) is that of its numbers as written, so that a list gives the same
// values with or without D; its values as read follow from its numbers as read.

void and_action_dupliquer(int niveau, bool& autre_erreur, int& resultat) {
  resultat = resultat_erreur;
  and_fixer_message(" PARAMETRES REPETITEUR INCORRECTS");
  const and_terme x = loc_prendre(niveau);
  const and_terme n = loc_prendre(niveau);
  if (!loc_compte_valable(n)) return;
  and_terme repetiteur;
  repetiteur.type = type_repetiteur;
  repetiteur.entier = and_entier_ecrit(n);
  const bool ecrit = loc_ecrire(niveau, {&repetiteur, &x});
  resultat = ecrit ? resultat_liste : resultat_erreur;
  autre_erreur = !ecrit;
}

void and_action_a(int niveau, bool& autre_erreur, int& resultat) {
  resultat = resultat_erreur;
  and_fixer_message(" EXTREMITES INTERVALLE INCREMENTATION INCORRECTES");
  and_terme y = loc_prendre(niveau);
  and_terme x = loc_prendre(niveau);
  if (!loc_meme_genre({&x, &y})) return;
  const double v = y.ecrit - x.ecrit;
  bool entier = false;
  const double m = loc_nombre_pas(std::fabs(v), entier);
  if (m == 0.0) {
    // The ends differ by less than 1 (and not within 1E-4 of it): the second
    // end alone.
    const bool ecrit = loc_ecrire(niveau, {&y});
    resultat = ecrit ? resultat_terme : resultat_erreur;
    autre_erreur = !ecrit;
    return;
  }
  const double c = entier ? m - 1.0 : m;
  if (!(c >= 0.0 && c <= and_nb_maxi_pas)) return;
  const double signe = v > 0 ? 1.0 : -1.0;
  and_terme pas;
  if (!loc_valeur(x, signe, 0.0, signe, 0.0, pas)) return;
  loc_ecrire_incrementeur(niveau, x, pas, static_cast<int>(c), y, autre_erreur, resultat);
}

void and_action_increment(int niveau, bool& autre_erreur, int& resultat) {
  resultat = resultat_erreur;
  and_fixer_message(" PARAMETRES INCREMENTATION INCORRECTS");
  and_terme d = loc_prendre(niveau);
  and_terme y = loc_prendre(niveau);
  and_terme x = loc_prendre(niveau);
  if (!loc_meme_genre({&x, &y, &d})) return;
  const double v = y.ecrit - x.ecrit;
  if (v == 0.0 || !(std::fabs(d.ecrit) > epsilon_reel)) return;
  bool entier = false;
  const double m = loc_nombre_pas(v / d.ecrit, entier);
  if (!(m >= 1.0 && m <= and_nb_maxi_pas)) return;
  loc_ecrire_incrementeur(niveau, x, d, static_cast<int>(entier ? m - 1.0 : m), y, autre_erreur, resultat);
}

void and_action_diviser(int niveau, bool& autre_erreur, int& resultat) {
  resultat = resultat_erreur;
  and_fixer_message(" PARAMETRES INCREMENTATION INCORRECTS");
  const and_terme n = loc_prendre(niveau);
  if (n.type != type_entier) return;
  and_terme y = loc_prendre(niveau);
  and_terme x = loc_prendre(niveau);
  const int nombre = and_entier_ecrit(n);
  if (!loc_meme_genre({&x, &y}) || y.ecrit == x.ecrit || nombre < 1 || nombre > and_nb_maxi_pas + 1) return;
  // As written, the difference and the quotient round in doubles.
  const double ecart = y.ecrit - x.ecrit;
  const double pas_ecrit = ecart / nombre;
  and_terme pas;
  if (!loc_valeur(x, (and_valeur(y) - and_valeur(x)) / nombre, (x.pas + y.pas) / nombre, pas_ecrit,
                  (x.arrondi + y.arrondi + and_pas_double(ecart)) / nombre + and_pas_double(pas_ecrit), pas))
    return;
  if (x.type == type_entier && and_entier_ecrit(pas) == 0) return;
  loc_ecrire_incrementeur(niveau, x, pas, nombre - 1, y, autre_erreur, resultat);
}

void and_action_repeter(int niveau, bool& autre_erreur, int& resultat) {
  resultat = resultat_erreur;
  and_fixer_message(" PARAMETRES INCREMENTATION INCORRECTS");
  and_terme d = loc_prendre(niveau);
  const and_terme n = loc_prendre(niveau);
  if (!loc_compte_valable(n)) return;
  and_terme x = loc_prendre(niveau);
  if (!loc_meme_genre({&x, &d})) return;
  // The end is the value of rank n of the run, computed as each of them is.
  const int nombre = and_entier_ecrit(n);
  const double ecrit = std::fma(nombre, d.ecrit, x.ecrit);
  and_terme fin;
  if (!loc_valeur(x, std::fma(nombre, and_valeur(d), and_valeur(x)), x.pas + nombre * d.pas, ecrit,
                  x.arrondi + nombre * d.arrondi + and_pas_double(ecrit), fin))
    return;
  loc_ecrire_incrementeur(niveau, x, d, nombre - 1, fin, autre_erreur, resultat);
}
