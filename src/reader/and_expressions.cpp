// Expressions between parentheses: an operator-precedence parse driven by a
// relation table and an action table, with typed arithmetic on integers,
// singles and doubles, "+" on strings, variables and function calls.
#include <climits>
#include <cmath>
#include <cstdint>

#include "reader/and_interne.hpp"
#include "reader/lxs_lexica.hpp"

namespace {

// Line of the tables by the operator on top of the stack.
int loc_ligne(int op) {
  switch (op) {
    case op_par_o: return 1;
    case op_plus:
    case op_moins: return 2;
    case op_etoile:
    case op_b_oblique: return 3;
    case op_puissance: return 4;
    case op_virgule: return 5;
    case op_fonction: return 6;
    case op_nom: return 7;
    default: return 0;
  }
}

// Column of the tables by the current term.
int loc_colonne() {
  if (and_type_terme == type_operateur) {
    switch (and_var_entier_ou_operateur) {
      case op_par_o: return 1;
      case op_par_f: return 2;
      case op_plus:
      case op_moins: return 3;
      case op_etoile:
      case op_b_oblique: return 4;
      case op_puissance: return 5;
      case op_virgule: return 6;
      default: return 9;
    }
  }
  if (and_type_terme == type_nom) return 7;
  if (and_operande(and_type_terme) == type_numerique || and_type_terme == type_chaine) return 8;
  return 9;
}

struct loc_cellule {
  int relation;
  int action;
};

// Relation and action by line, previous-term type (operand, operator) and column.
constexpr loc_cellule E{6, 0};
constexpr loc_cellule loc_tables[7][2][9] = {
    {{E, {5, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, E, E, E},
     {{3, 0}, E, {3, 1}, E, E, E, {3, 2}, {3, 4}, E}},
    {{E, {4, 6}, {4, 6}, {3, 0}, {3, 0}, {4, 6}, E, E, E},
     {{3, 0}, E, E, E, E, E, {3, 2}, {3, 4}, E}},
    {{E, {4, 6}, {4, 6}, {4, 6}, {3, 0}, {4, 6}, E, E, E},
     {{3, 0}, E, E, E, E, E, {3, 2}, {3, 4}, E}},
    {{E, {4, 6}, {4, 6}, {4, 6}, E, {4, 6}, E, E, E},
     {{3, 0}, E, E, E, E, E, {3, 2}, {3, 4}, E}},
    {{E, {4, 5}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, E, E, E},
     {{3, 0}, E, {3, 1}, E, E, E, {3, 2}, {3, 4}, E}},
    {{E, {5, 8}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, E, E, E},
     {{3, 0}, E, {3, 1}, E, E, E, {3, 2}, {3, 4}, E}},
    {{E, E, E, E, E, E, E, E, E},
     {{3, 3}, {4, 7}, {4, 7}, {4, 7}, {4, 7}, {4, 7}, E, E, E}},
};

// Operation number by operator row (+, -, *, /, **) and result type.
constexpr int loc_ptoper[5][5] = {
    {1, 6, 11, 0, 16}, {2, 7, 12, 0, 0}, {3, 8, 13, 0, 0}, {4, 9, 14, 0, 0}, {5, 10, 15, 0, 0}};

int loc_rangee(int op) {
  switch (op) {
    case op_plus: return 1;
    case op_moins: return 2;
    case op_etoile: return 3;
    case op_b_oblique: return 4;
    default: return 5;  // "**"
  }
}

// The next term, delimiters skipped: an expression may span lines.
void loc_terme_suivant(int source, int niveau) {
  do {
    and_consulter(source, niveau, terme_courant);
  } while (and_type_terme == type_delimiteur);
}

// Operands of different types: an integer passes through single precision,
// which may round it, then whatever is not of the result type is widened to
// double.
void loc_aligner(and_terme& t, int type_resultat) {
  if (t.type == type_entier) {
    t.reel = static_cast<float>(t.entier);
    t.pas = and_pas_arrondi(t.entier, t.reel);
    t.type = type_reel;
  }
  if (t.type != type_resultat) {
    t.reel_d = t.reel;
    t.type = type_reel_d;
  }
}

// x**n in 32-bit integers: 1 for n = 0; for n < 0, 1 for x = 1, ±1 for x = -1,
// 0 otherwise; false when the result is beyond the integer range.
bool loc_puissance_entiere(int x, int n, int& r) {
  if (n == 0) {
    r = 1;
    return true;
  }
  if (n < 0) {
    r = x == 1 ? 1 : x == -1 ? (n % 2 != 0 ? -1 : 1) : 0;
    return true;
  }
  constexpr std::int64_t limite = std::int64_t{1} << 31;
  std::int64_t y = 1;
  std::int64_t b = x;
  const auto hors_limites = [](std::int64_t v) { return v >= limite || v < -limite; };
  for (auto e = static_cast<unsigned>(n);;) {
    if ((e & 1U) != 0) {
      if (hors_limites(b)) return false;  // a factor beyond the integers
      y *= b;
      if (hors_limites(y)) return false;
    }
    e >>= 1U;
    if (e == 0) break;
    if (hors_limites(b)) return false;  // its square is a further factor beyond the integers
    b *= b;
  }
  r = static_cast<int>(y);
  return true;
}

// Integer +, -, *, /, ** exactly in 32 bits; false on overflow or a division by zero.
bool loc_operation_entiere(int numero, int a, int b, int& r) {
  switch (numero) {
    case 1: return !__builtin_add_overflow(a, b, &r);
    case 2: return !__builtin_sub_overflow(a, b, &r);
    case 3: return !__builtin_mul_overflow(a, b, &r);
    case 4:
      if (b == 0 || (a == INT_MIN && b == -1)) return false;
      r = a / b;
      return true;
    default: return loc_puissance_entiere(a, b, r);
  }
}

// Real +, -, *, /, ** in the precision of T; false for a division by zero or a
// result that is not finite.
template <typename T>
bool loc_operation_reelle(int rang, T a, T b, T& r) {
  switch (rang) {
    case 0: r = a + b; break;
    case 1: r = a - b; break;
    case 2: r = a * b; break;
    case 3:
      if (b == 0) return false;
      r = a / b;
      break;
    default: r = std::pow(a, b);
  }
  return std::isfinite(r);
}

// What the result of a real operation may be off by when its operands may be
// off by da and db, to first order: da + db for + and -, |b| da + |a| db for *,
// da / |b| + |a| db / b^2 for /, through the slopes of a^b for **.
double loc_pas_operation(int rang, double a, double b, double da, double db) {
  switch (rang) {
    case 0:
    case 1: return da + db;
    case 2: return std::fabs(b) * da + std::fabs(a) * db;
    case 3: return da / std::fabs(b) + std::fabs(a / b) * (db / std::fabs(b));
    default:
      return and_pas_propage([](const std::array<double, 2>& v) { return std::pow(v[0], v[1]); },
                             std::array<double, 2>{a, b}, std::array<double, 2>{da, db});
  }
}

constexpr std::string_view loc_message_operation =
    " OPERATION IMPOSSIBLE DANS EXPRESSION (DIVISION PAR ZERO OU DEPASSEMENT)";

// The number `gauche op droite` (op +, -, *, / or **) in the type rules of the
// expressions, with what it may be off by; false when the operation is
// refused. `r` has the type of the result either way.
bool loc_operation_nombres(int op, and_terme gauche, and_terme droite, and_terme& r) {
  const int type_resultat = std::max(gauche.type, droite.type);
  if (gauche.type != droite.type) {
    loc_aligner(gauche, type_resultat);
    loc_aligner(droite, type_resultat);
  }
  const int numero = loc_ptoper[loc_rangee(op) - 1][type_resultat - 1];
  r = and_terme{};
  r.type = type_resultat;
  if (numero <= 5) return loc_operation_entiere(numero, gauche.entier, droite.entier, r.entier);
  if (numero <= 10) {
    const bool accepte = loc_operation_reelle(numero - 6, gauche.reel, droite.reel, r.reel);
    // The result computed in single precision adds its own rounding.
    double exact = 0.0;
    loc_operation_reelle<double>(numero - 6, gauche.reel, droite.reel, exact);
    r.pas = and_pas_arrondi(exact, r.reel) +
            loc_pas_operation(numero - 6, gauche.reel, droite.reel, gauche.pas, droite.pas);
    return accepte;
  }
  const bool accepte = loc_operation_reelle(numero - 11, gauche.reel_d, droite.reel_d, r.reel_d);
  r.pas = loc_pas_operation(numero - 11, gauche.reel_d, droite.reel_d, gauche.pas, droite.pas);
  return accepte;
}

// The name (at most its first 16 characters) of the current term.
chaine<and_lg_variable> loc_nom_16() { return and_nom_variable(and_var_chaine.data(), and_lg_terme); }

// acti_identification: the value of a level of the directed list being
// evaluated or of a global variable replaces the name in the operands.
void loc_identifier(int niveau, int& type_terme_precedent, int& resultat) {
  and_lecture(liste, operandes, dernier_terme);
  int rang = 0;
  if (and_lg_terme <= and_lg_variable) {
    chaine<and_lg_variable> nom = loc_nom_16();
    lxs_z_majuscule(nom.data(), and_lg_variable, nom.data());
    for (int k = niveau; k <= and_nb_niveaux - 1 && rang == 0; ++k)
      if (and_noms_variables[static_cast<std::size_t>(k)] == nom) rang = k;
    for (int k = 10; k <= 9 + and_nb_variables && rang == 0; ++k)
      if (and_noms_variables[static_cast<std::size_t>(k)] == nom) rang = k;
  }
  if (rang == 0) {
    and_fixer_message(loc_nom_16() + " : VARIABLE INCORRECTE DANS EXPRESSION");
    resultat = resultat_erreur;
    return;
  }
  and_consulter(liste, variables, and_positions_variables[static_cast<std::size_t>(rang)]);
  and_ecriture(liste, operandes);
  type_terme_precedent = pr_operande;
}

}  // namespace

void and_analyse_liste_expressions(int source, int niveau, int& resultat) {
  bool pile_pleine = false;
  and_empiler(and_pile_operateurs, op_par_o, pile_pleine);
  and_empiler(and_pile_nb_arguments, 1, pile_pleine);
  resultat = resultat_terme;
  int type_precedent = pr_operateur;
  int op_precedent = op_par_o;
  bool vide = false;
  loc_terme_suivant(source, niveau);
  do {
    int action = acti_nulle;
    const int relation = and_precedence_expression(type_precedent, op_precedent, action);
    if (action != acti_nulle) and_action_expression(niveau, action, op_precedent, type_precedent, resultat);
    if (resultat == resultat_erreur) break;
    switch (relation) {
      case pr_inferieur:
        if (and_type_terme == type_operateur) {
          type_precedent = pr_operateur;
          op_precedent = and_var_entier_ou_operateur;
          and_empiler(and_pile_operateurs, op_precedent, pile_pleine);
          if (pile_pleine) {
            and_fixer_message(" ERREUR TRAITEMENT EXPRESSION : DEPASSEMENT CAPACITE OPERATEURS");
            and_traitement_depassement(niveau, code_erreur_liste_expressions);
            resultat = resultat_erreur;
          }
        } else {
          type_precedent = pr_operande;
        }
        if (resultat != resultat_erreur) loc_terme_suivant(source, niveau);
        break;
      case pr_superieur:
        and_depiler(and_pile_operateurs, op_precedent, vide);
        and_sommet_pile(and_pile_operateurs, op_precedent, vide);
        break;
      case pr_egalite:
        and_depiler(and_pile_operateurs, op_precedent, vide);
        and_sommet_pile(and_pile_operateurs, op_precedent, vide);
        if (!vide) loc_terme_suivant(source, niveau);
        break;
      default: {
        const bool autre_erreur = and_classe(and_type_terme) == classe_erreur;
        and_initialiser_structure(file, niveau);
        and_fixer_message(autre_erreur ? " SYNTAXE EXPRESSION INCORRECTE"
                                       : " SYNTAXE EXPRESSION INCORRECTE : ERREUR PRECEDENCE");
        and_traitement_erreur(niveau, autre_erreur, code_erreur_liste_expressions);
        resultat = resultat_erreur;
      }
    }
  } while (!and_pile_vide(and_pile_operateurs) && resultat != resultat_erreur);

  if (resultat != resultat_erreur) {
    // The values, in order, go to the level's queue; a string becomes a name.
    int n = 1;
    and_depiler(and_pile_nb_arguments, n, vide);
    if (n > 1) resultat = resultat_liste;
    for (int k = 0; k < n && and_nb_termes(liste, operandes) > 0; ++k) {
      and_lecture(liste, operandes, premier_terme);
      if (and_type_terme == type_chaine) {
        and_dequoter_chaine_donnee();
        and_type_terme = type_nom;
      }
      and_ecriture(file, niveau);
      if (and_type_terme == type_erreur_depassement) {
        and_fixer_message(" ERREUR TRAITEMENT EXPRESSION");
        and_initialiser_structure(file, niveau);
        and_traitement_erreur(niveau, true, code_erreur_liste_expressions);
        resultat = resultat_erreur;
        break;
      }
    }
  }
  and_initialiser_structure(liste, operandes);
  if (resultat == resultat_erreur) {
    and_initialiser_pile(and_pile_operateurs, and_nb_maxi_operateurs);
    and_initialiser_pile(and_pile_nb_arguments, and_nb_maxi_arguments);
  }
}

int and_precedence_expression(int type_terme_precedent, int op_precedent, int& action) {
  const int ligne = loc_ligne(op_precedent);
  if (ligne == 0) {
    action = acti_nulle;
    return pr_erreur;
  }
  const loc_cellule c = loc_tables[ligne - 1][type_terme_precedent - 1][loc_colonne() - 1];
  action = c.action;
  return c.relation;
}

void and_action_expression(int niveau, int action, int& op_precedent, int& type_terme_precedent, int& resultat) {
  resultat = resultat_terme;
  const and_terme courant = and_terme_courant();
  bool rendre_courant = true;  // the current term is kept across the action
  bool vide = false;
  bool plein = false;
  switch (action) {
    case acti_operateur_unaire:
      // A sign applies as 0 + x or 0 - x.
      and_vider_registres();
      and_type_terme = type_entier;
      and_var_type_ecrit = type_entier;
      and_lg_terme = 0;
      and_ecriture(liste, operandes);
      break;
    case acti_mutation_nom:
      and_type_terme = type_operateur;
      and_var_entier_ou_operateur = op_nom;
      and_ecriture(liste, operandes);
      rendre_courant = false;
      break;
    case acti_mutation_fonction: {
      int nom = 0;
      and_depiler(and_pile_operateurs, nom, vide);
      and_var_entier_ou_operateur = op_fonction;
      and_empiler(and_pile_nb_arguments, 1, plein);
      if (plein) and_type_terme = type_erreur_depassement;
      rendre_courant = false;
      break;
    }
    case acti_operande: and_ecriture(liste, operandes); break;
    case acti_compter_virgules: {
      int n = 0;
      and_depiler(and_pile_nb_arguments, n, vide);
      and_empiler(and_pile_nb_arguments, n + 1, plein);
      break;
    }
    case acti_operation: and_action_operation(op_precedent, resultat); break;
    case acti_identification: loc_identifier(niveau, type_terme_precedent, resultat); break;
    case acti_evaluation_fonction: and_action_fonction(resultat); break;
    default: break;
  }
  if (and_type_terme == type_erreur_depassement) {
    and_fixer_message(" ERREUR TRAITEMENT EXPRESSION : DEPASSEMENT CAPACITE OPERANDES");
    and_traitement_depassement(niveau, code_erreur_liste_expressions);
    resultat = resultat_erreur;
    and_initialiser_structure(liste, operandes);
    return;
  }
  if (rendre_courant) and_poser_terme(courant);
  if (resultat == resultat_erreur) {
    and_initialiser_structure(file, niveau);
    and_traitement_erreur(niveau, false, code_erreur_liste_expressions);
    and_initialiser_structure(liste, operandes);
  }
}

void and_action_operation(int op_precedent, int& resultat) {
  and_lecture(liste, operandes, dernier_terme);
  const and_terme droite = and_terme_courant();
  and_lecture(liste, operandes, dernier_terme);
  const and_terme gauche = and_terme_courant();
  const auto valable = [](int t) { return t >= type_entier && t <= type_chaine; };
  if (!valable(gauche.type) || !valable(droite.type)) {
    and_fixer_message(" SYNTAXE EXPRESSION INCORRECTE");
    resultat = resultat_erreur;
    return;
  }
  const int type_resultat = std::max(gauche.type, droite.type);
  bool accepte = true;
  if (type_resultat <= type_reel_d) {
    // Two numbers: the value as read, then the value as written, which a
    // result in doubles may be off by the rounding of.
    and_terme r;
    accepte = loc_operation_nombres(op_precedent, gauche, droite, r);
    and_terme e;
    const bool ecrit = loc_operation_nombres(op_precedent, and_vue_ecrite(gauche), and_vue_ecrite(droite), e);
    and_ajouter_arrondi(e);
    and_poser_ecrit(r, e, ecrit);
    and_poser_terme(r);
  } else {
    and_vider_registres();
    and_type_terme = type_resultat;
    and_lg_terme = 0;
    // "+" with a string (still quoted inside an expression); any other
    // operator with a string or a name gives an empty term of its type.
    if (loc_rangee(op_precedent) == 1 && type_resultat == type_chaine) {
      if (gauche.type == type_chaine && droite.type == type_chaine) {
        accepte = and_concatener_chaines_cotees(gauche.chaine.data(), gauche.lg, droite.chaine.data(), droite.lg,
                                                and_var_chaine.data(), and_lg_terme, and_lg_maxi_donnee);
      } else if (gauche.type == type_chaine && droite.type == type_entier) {
        accepte = and_concatener_chaine_c_entier(gauche.chaine.data(), gauche.lg, droite.entier,
                                                 and_var_chaine.data(), and_lg_terme, and_lg_maxi_donnee);
      } else {
        accepte = false;
      }
      if (!accepte) {
        and_fixer_message(" OPERANDES DE CONCATENATION INCORRECTS DANS EXPRESSION");
        resultat = resultat_erreur;
        return;
      }
    }
  }
  if (!accepte) {
    and_fixer_message(loc_message_operation);
    resultat = resultat_erreur;
    return;
  }
  and_ecriture(liste, operandes);
}
