// Functions of expressions: SIN, COS, TAN, ASIN, ACOS, ATAN, LOG, EXP, ABS,
// ENT, REEL, DBLE, XCLOT, YCLOT, CPTR, MAX and MIN, evaluated in the type of
// their arguments, and the clothoid point computed by Fresnel series.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "reader/and_interne.hpp"
#include "reader/lxs_lexica.hpp"

namespace {

constexpr int nbfonc = 17;
constexpr int lgfonc = 5;
constexpr std::array<std::string_view, nbfonc> nomfon = {"SIN",  "COS",  "TAN",   "ASIN",  "ACOS", "ATAN",
                                                         "LOG",  "EXP",  "ABS",   "ENT",   "REEL", "DBLE",
                                                         "XCLOT", "YCLOT", "CPTR", "MAX",   "MIN"};
constexpr std::array<int, nbfonc + 1> nbargt = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 2, 2};
// Operation number by rank + 1 (row 1: unknown name) and argument type
// (integer, real, double, name, string).
constexpr int ptoper[nbfonc + 1][5] = {
    {0, 0, 0, 0, 0},   {0, 5, 19, 0, 0},  {0, 6, 20, 0, 0},  {0, 7, 21, 0, 0},  {0, 8, 22, 0, 0},
    {0, 9, 23, 0, 0},  {0, 10, 24, 0, 0}, {0, 11, 25, 0, 0}, {0, 12, 26, 0, 0}, {1, 13, 27, 0, 0},
    {2, 14, 28, 0, 0}, {3, 15, 29, 0, 0}, {4, 16, 30, 0, 0}, {0, 17, 31, 0, 0}, {0, 18, 32, 0, 0},
    {0, 0, 0, 0, 33},  {34, 36, 38, 0, 0}, {35, 37, 39, 0, 0}};

// Bounds of the guarded domains.
constexpr float epsilon_simple = 1e-6f;
constexpr float pi_sur_2_simple = 1.5707963705062866f;
constexpr double pi_sur_2_double = 1.5707963267949;

// The last arguments and results of `clotho`.
double as = 0.0;
double rs = 0.0;
double ss = 0.0;
double xs = 0.0;
double ys = 0.0;

// Result of a real function: accepted when finite.
bool loc_reel(float v) {
  and_var_reel = v;
  and_type_terme = type_reel;
  return std::isfinite(v);
}

bool loc_double(double v) {
  and_var_reel_d = v;
  and_type_terme = type_reel_d;
  return std::isfinite(v);
}

bool loc_entier(int v) {
  and_var_entier_ou_operateur = v;
  and_type_terme = type_entier;
  return true;
}

// The clothoid coordinate asked for (abscissa or ordinate).
bool loc_clothoide(double a, double r, double s, bool ordonnee, double& v) {
  if (!(a > epsilon_reel && std::fabs(r) > epsilon_reel)) return false;
  double x = 0.0;
  double y = 0.0;
  bool erreur = false;
  clotho(a, r, s, x, y, erreur);
  v = ordonnee ? y : x;
  return !erreur;
}

// The value of the function of rank `rang` in double precision, from which
// the step of its result is drawn; NaN where it has none.
double loc_valeur_double(int rang, const std::array<double, 3>& v) {
  switch (rang) {
    case 1: return std::sin(v[0]);
    case 2: return std::cos(v[0]);
    case 3: return std::tan(v[0]);
    case 4: return std::asin(v[0]);
    case 5: return std::acos(v[0]);
    case 6: return std::atan(v[0]);
    case 7: return std::log(v[0]);
    case 8: return std::exp(v[0]);
    case 9: return std::fabs(v[0]);
    case 11:
    case 12: return v[0];
    case 13:
    case 14: {
      double r = 0.0;
      return loc_clothoide(v[0], v[1], v[2], rang == 14, r) ? r : std::numeric_limits<double>::quiet_NaN();
    }
    case 16: return std::max(v[0], v[1]);
    case 17: return std::min(v[0], v[1]);
    default: return std::numeric_limits<double>::quiet_NaN();
  }
}

// What the real result of the function of rank `rang` may be off by: its
// arguments' steps through its slopes, and the rounding of a result in single
// precision. The clothoid cache is left as the call itself left it.
double loc_pas_resultat(int rang, const std::array<and_terme, and_nb_maxi_arguments>& args, int n) {
  std::array<double, 3> v{};
  std::array<double, 3> d{};
  for (std::size_t k = 0; k < std::min<std::size_t>(static_cast<std::size_t>(n), v.size()); ++k) {
    v[k] = and_valeur(args[k]);
    d[k] = args[k].pas;
  }
  const std::array<double, 5> cache = {as, rs, ss, xs, ys};
  const auto f = [rang](const std::array<double, 3>& w) { return loc_valeur_double(rang, w); };
  double pas = and_pas_propage(f, v, d);
  if (and_type_terme == type_reel) pas += and_pas_arrondi(f(v), and_var_reel);
  as = cache[0];
  rs = cache[1];
  ss = cache[2];
  xs = cache[3];
  ys = cache[4];
  return pas;
}

}  // namespace

void and_action_fonction(int& resultat) {
  resultat = resultat_terme;
  int n = 0;
  bool vide = false;
  and_depiler(and_pile_nb_arguments, n, vide);
  // The arguments, the last one first; a string names a directed-list level.
  std::array<and_terme, and_nb_maxi_arguments> args;
  std::array<int, and_nb_maxi_arguments> rang_niveau{};
  int type_max = 0;
  int type_min = and_nb_type_termes + 1;
  bool arguments_valables = n >= 0 && n <= and_nb_maxi_arguments;
  for (int k = n - 1; arguments_valables && k >= 0; --k) {
    and_lecture(liste, operandes, dernier_terme);
    if (and_type_terme == type_chaine) {
      and_dequoter_chaine_donnee();
      chaine<and_lg_variable> nom = and_nom_variable(and_var_chaine.data(), and_lg_terme);
      lxs_z_majuscule(nom.data(), and_lg_variable, nom.data());
      for (int j = 1; j <= and_nb_niveaux - 1; ++j)
        if (and_lg_terme <= and_lg_variable && and_noms_variables[static_cast<std::size_t>(j)] == nom)
          rang_niveau[static_cast<std::size_t>(k)] = j;
    }
    args[static_cast<std::size_t>(k)] = and_terme_courant();
    arguments_valables = and_type_terme >= type_entier && and_type_terme <= type_chaine;
    type_max = std::max(type_max, and_type_terme);
    type_min = std::min(type_min, and_type_terme);
  }
  if (arguments_valables && type_max != type_min && type_max != type_chaine) {
    for (int k = 0; k < n; ++k) {
      and_terme& a = args[static_cast<std::size_t>(k)];
      if (a.type == type_entier) {
        a.reel = static_cast<float>(a.entier);
        a.pas = and_pas_arrondi(a.entier, a.reel);
        a.type = type_reel;
      }
      if (type_max == type_reel_d && a.type == type_reel) {
        a.reel_d = a.reel;
        a.type = type_reel_d;
      }
    }
  }

  and_lecture(liste, operandes, dernier_terme);
  const int rang = and_selecteur_chaines(nomfon.data(), nbfonc, lgfonc);
  const chaine<and_lg_variable> nom_lu = and_nom_variable(and_var_chaine.data(), and_lg_terme);
  resultat = resultat_erreur;
  int operation = 0;
  if (rang > 0 && arguments_valables && type_max >= type_entier) {
    and_type_terme = type_max;
    and_lg_terme = 0;
    operation = ptoper[rang][type_max - 1];
    if (n == nbargt[static_cast<std::size_t>(rang)]) resultat = resultat_terme;
  }

  bool accepte = resultat == resultat_terme;
  if (accepte) {
    and_vider_registres();
    const and_terme& x = args[0];
    const and_terme& y = args[1];
    const and_terme& z = args[2];
    switch (operation) {
      case 1: accepte = x.entier != INT32_MIN && loc_entier(std::abs(x.entier)); break;
      case 2: accepte = loc_entier(x.entier); break;
      case 3: accepte = loc_reel(static_cast<float>(x.entier)); break;
      case 4: accepte = loc_double(x.entier); break;
      case 5: accepte = loc_reel(std::sin(x.reel)); break;
      case 6: accepte = loc_reel(std::cos(x.reel)); break;
      case 7: accepte = std::fabs(x.reel - pi_sur_2_simple) > epsilon_simple && loc_reel(std::tan(x.reel)); break;
      case 8: accepte = std::fabs(x.reel) <= 1.0f && loc_reel(std::asin(x.reel)); break;
      case 9: accepte = std::fabs(x.reel) <= 1.0f && loc_reel(std::acos(x.reel)); break;
      case 10: accepte = loc_reel(std::atan(x.reel)); break;
      case 11: accepte = std::fabs(x.reel) > epsilon_simple && loc_reel(std::log(x.reel)); break;
      case 12: accepte = loc_reel(std::exp(x.reel)); break;
      case 13: accepte = loc_reel(std::fabs(x.reel)); break;
      case 14: accepte = and_vers_entier(x.reel, and_var_entier_ou_operateur) && loc_entier(and_var_entier_ou_operateur); break;
      case 15: accepte = loc_reel(x.reel); break;
      case 16: accepte = loc_double(x.reel); break;
      case 17:
      case 18: {
        double v = 0.0;
        float f = 0.0f;
        accepte = loc_clothoide(x.reel, y.reel, z.reel, operation == 18, v) && lxs_vers_simple(v, f) && loc_reel(f);
        break;
      }
      case 19: accepte = loc_double(std::sin(x.reel_d)); break;
      case 20: accepte = loc_double(std::cos(x.reel_d)); break;
      case 21: accepte = std::fabs(x.reel_d - pi_sur_2_double) > epsilon_reel_d && loc_double(std::tan(x.reel_d)); break;
      case 22: accepte = std::fabs(x.reel_d) <= 1.0 && loc_double(std::asin(x.reel_d)); break;
      case 23: accepte = std::fabs(x.reel_d) <= 1.0 && loc_double(std::acos(x.reel_d)); break;
      case 24: accepte = loc_double(std::atan(x.reel_d)); break;
      case 25: accepte = std::fabs(x.reel_d) > epsilon_reel_d && loc_double(std::log(x.reel_d)); break;
      case 26: accepte = loc_double(std::exp(x.reel_d)); break;
      case 27: accepte = loc_double(std::fabs(x.reel_d)); break;
      case 28: accepte = and_vers_entier(x.reel_d, and_var_entier_ou_operateur) && loc_entier(and_var_entier_ou_operateur); break;
      case 29: {
        float f = 0.0f;
        accepte = lxs_vers_simple(x.reel_d, f) && loc_reel(f);
        break;
      }
      case 30: accepte = loc_double(x.reel_d); break;
      case 31:
      case 32: {
        double v = 0.0;
        accepte = loc_clothoide(x.reel_d, y.reel_d, z.reel_d, operation == 32, v) && loc_double(v);
        break;
      }
      case 33: {
        const int niveau = rang_niveau[0];
        accepte = niveau > 0 && loc_entier(and_nb_affectations[static_cast<std::size_t>(niveau)]);
        break;
      }
      case 34: accepte = loc_entier(std::max(x.entier, y.entier)); break;
      case 35: accepte = loc_entier(std::min(x.entier, y.entier)); break;
      case 36: accepte = loc_reel(std::max(x.reel, y.reel)); break;
      case 37: accepte = loc_reel(std::min(x.reel, y.reel)); break;
      case 38: accepte = loc_double(std::max(x.reel_d, y.reel_d)); break;
      case 39: accepte = loc_double(std::min(x.reel_d, y.reel_d)); break;
      default: accepte = false;
    }
  }
  if (accepte) {
    resultat = resultat_terme;
    if (and_type_terme == type_reel || and_type_terme == type_reel_d) and_var_pas = loc_pas_resultat(rang, args, n);
    and_ecriture(liste, operandes);
    return;
  }
  resultat = resultat_erreur;
  if (rang == 0) {
    and_fixer_message(" FONCTION " + nom_lu + " NON DEFINIE ");
  } else {
    and_fixer_message(" ARGUMENT(S) DE " + ajuster(nomfon[static_cast<std::size_t>(rang - 1)], and_lg_variable) +
                      " INCORRECT(S) (TYPE ,NOMBRE OU VALEUR)");
  }
}

void clotho(double a, double r, double s, double& x, double& y, bool& erreur) {
  erreur = false;
  if (!(a > epsilon_reel && std::fabs(r) > epsilon_reel)) {
    erreur = true;
    return;
  }
  if (a == as && r == rs && s == ss) {
    x = xs;
    y = ys;
    return;
  }
  as = a;
  rs = r;
  ss = s;
  // Abscissa of the starting point (a**2 / r) and the tangent angle there.
  double so = a * a / r;
  if (std::fabs(so) <= double(0.001f)) so = 0.0;
  const double cosalo = std::cos(so / r / 2.0);
  const double sinalo = std::sin(so / r / 2.0);
  // Fresnel series of C(t) - C(to) and S(t) - S(to), scaled by a·sqrt(pi).
  const double rpi = 1.772453850905518;
  const double t = (s + so) / a / rpi;
  const double to = so / a / rpi;
  double dx = a * (t - to) * rpi;
  double dy = 3.1415926535898 * (a * (lxs_puissance_entiere(t, 3) - lxs_puissance_entiere(to, 3)) * rpi) / 6.0;
  double fact2n = 1.0;
  double signe = 1.0;
  int n = 0;
  double dtx = 0.0;
  double dty = 0.0;
  do {
    ++n;
    signe = -signe;
    fact2n = n * (static_cast<double>(2 * (2 * n - 1)) * fact2n);
    const double facteur = a * rpi * signe;
    dtx = facteur * lxs_puissance_entiere(1.5707963267949, 2 * n) *
          (lxs_puissance_entiere(t, 4 * n + 1) - lxs_puissance_entiere(to, 4 * n + 1)) / (4 * n + 1) / fact2n;
    dty = facteur * lxs_puissance_entiere(1.5707963267949, 2 * n + 1) *
          (lxs_puissance_entiere(t, 4 * n + 3) - lxs_puissance_entiere(to, 4 * n + 3)) / (4 * n + 3) / fact2n /
          (2 * n + 1);
    dx = dx + dtx;
    dy = dy + dty;
  } while (!(std::sqrt(dtx * dtx + dty * dty) < epsilon_reel || n > 10));
  erreur = n > 10;
  x = cosalo * dx + sinalo * dy;
  y = cosalo * dy - sinalo * dx;
  xs = x;
  ys = y;
}
