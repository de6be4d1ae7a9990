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
bool loc_reel(and_terme& r, float v) {
  r.reel = v;
  r.type = type_reel;
  return std::isfinite(v);
}

bool loc_double(and_terme& r, double v) {
  r.reel_d = v;
  r.type = type_reel_d;
  return std::isfinite(v);
}

bool loc_entier(and_terme& r, int v) {
  r.entier = v;
  r.type = type_entier;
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

// The clothoid cache, kept across a computation that must leave it as it was.
struct loc_cache_clothoide {
  std::array<double, 5> v = {as, rs, ss, xs, ys};
  ~loc_cache_clothoide() {
    as = v[0];
    rs = v[1];
    ss = v[2];
    xs = v[3];
    ys = v[4];
  }
};

// A call of the function of rank `rang` (0 when unknown) on `n` arguments:
// their greatest and least types, the first three converted as for an
// operation when the types differ, and the directed-list level a first string
// argument names (for CPTR).
struct loc_appel {
  int rang = 0;
  int n = 0;
  int type_max = 0;
  int type_min = and_nb_type_termes + 1;
  std::array<and_terme, 3> x{};
  int niveau = 0;
};

// The call on the arguments (the first at index 0), each seen as read or, with
// `ecrit`, as written.
loc_appel loc_preparer(int rang, const std::array<and_terme, and_nb_maxi_arguments>& args, int n, int niveau,
                       bool ecrit) {
  loc_appel a;
  a.rang = rang;
  a.n = n;
  a.niveau = niveau;
  for (int k = 0; k < n; ++k) {
    const and_terme& t = args[static_cast<std::size_t>(k)];
    const int type = ecrit ? and_vue_ecrite(t).type : t.type;
    a.type_max = std::max(a.type_max, type);
    a.type_min = std::min(a.type_min, type);
    if (k < 3) a.x[static_cast<std::size_t>(k)] = ecrit ? and_vue_ecrite(t) : t;
  }
  if (a.type_max != a.type_min && a.type_max != type_chaine) {
    for (and_terme& t : a.x) {
      if (t.type == type_entier) {
        t.reel = static_cast<float>(t.entier);
        t.pas = and_pas_arrondi(t.entier, t.reel);
        t.type = type_reel;
      }
      if (a.type_max == type_reel_d && t.type == type_reel) {
        t.reel_d = t.reel;
        t.type = type_reel_d;
      }
    }
  }
  return a;
}

// The value of the call into `r`; false when it is refused (a wrong count,
// type or domain).
bool loc_evaluer(const loc_appel& a, and_terme& r) {
  if (a.rang <= 0 || a.type_max < type_entier || a.n != nbargt[static_cast<std::size_t>(a.rang)]) return false;
  r = and_terme{};
  r.type = a.type_max;
  const and_terme& x = a.x[0];
  const and_terme& y = a.x[1];
  const and_terme& z = a.x[2];
  switch (ptoper[a.rang][a.type_max - 1]) {
    case 1: return x.entier != INT32_MIN && loc_entier(r, std::abs(x.entier));
    case 2: return loc_entier(r, x.entier);
    case 3: return loc_reel(r, static_cast<float>(x.entier));
    case 4: return loc_double(r, x.entier);
    case 5: return loc_reel(r, std::sin(x.reel));
    case 6: return loc_reel(r, std::cos(x.reel));
    case 7: return std::fabs(x.reel - pi_sur_2_simple) > epsilon_simple && loc_reel(r, std::tan(x.reel));
    case 8: return std::fabs(x.reel) <= 1.0f && loc_reel(r, std::asin(x.reel));
    case 9: return std::fabs(x.reel) <= 1.0f && loc_reel(r, std::acos(x.reel));
    case 10: return loc_reel(r, std::atan(x.reel));
    case 11: return std::fabs(x.reel) > epsilon_simple && loc_reel(r, std::log(x.reel));
    case 12: return loc_reel(r, std::exp(x.reel));
    case 13: return loc_reel(r, std::fabs(x.reel));
    // ENT within the argument's step of a whole number: in the call as
    // written, whose integer stands (below), what its rounding may have
    // moved it by.
    case 14: return and_entier_de_reel(x.reel, x.pas, r.entier) && loc_entier(r, r.entier);
    case 15: return loc_reel(r, x.reel);
    case 16: return loc_double(r, x.reel);
    case 17:
    case 18: {
      double v = 0.0;
      float f = 0.0f;
      return loc_clothoide(x.reel, y.reel, z.reel, a.rang == 14, v) && lxs_vers_simple(v, f) && loc_reel(r, f);
    }
    case 19: return loc_double(r, std::sin(x.reel_d));
    case 20: return loc_double(r, std::cos(x.reel_d));
    case 21: return std::fabs(x.reel_d - pi_sur_2_double) > epsilon_reel_d && loc_double(r, std::tan(x.reel_d));
    case 22: return std::fabs(x.reel_d) <= 1.0 && loc_double(r, std::asin(x.reel_d));
    case 23: return std::fabs(x.reel_d) <= 1.0 && loc_double(r, std::acos(x.reel_d));
    case 24: return loc_double(r, std::atan(x.reel_d));
    case 25: return std::fabs(x.reel_d) > epsilon_reel_d && loc_double(r, std::log(x.reel_d));
    case 26: return loc_double(r, std::exp(x.reel_d));
    case 27: return loc_double(r, std::fabs(x.reel_d));
    case 28: return and_entier_de_reel(x.reel_d, x.pas, r.entier) && loc_entier(r, r.entier);
    case 29: {
      float f = 0.0f;
      return lxs_vers_simple(x.reel_d, f) && loc_reel(r, f);
    }
    case 30: return loc_double(r, x.reel_d);
    case 31:
    case 32: {
      double v = 0.0;
      return loc_clothoide(x.reel_d, y.reel_d, z.reel_d, a.rang == 14, v) && loc_double(r, v);
    }
    case 33: return a.niveau > 0 && loc_entier(r, and_nb_affectations[static_cast<std::size_t>(a.niveau)]);
    case 34: return loc_entier(r, std::max(x.entier, y.entier));
    case 35: return loc_entier(r, std::min(x.entier, y.entier));
    case 36: return loc_reel(r, std::max(x.reel, y.reel));
    case 37: return loc_reel(r, std::min(x.reel, y.reel));
    case 38: return loc_double(r, std::max(x.reel_d, y.reel_d));
    case 39: return loc_double(r, std::min(x.reel_d, y.reel_d));
    default: return false;
  }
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

// What the real result `r` of the call may be off by: its arguments' steps
// through its slopes, and the rounding of a result in single precision. The
// clothoid cache is left as the call itself left it.
double loc_pas_resultat(const loc_appel& a, const and_terme& r) {
  std::array<double, 3> v{};
  std::array<double, 3> d{};
  for (std::size_t k = 0; k < std::min<std::size_t>(static_cast<std::size_t>(a.n), v.size()); ++k) {
    v[k] = and_valeur(a.x[k]);
    d[k] = a.x[k].pas;
  }
  const loc_cache_clothoide cache;
  const auto f = [rang = a.rang](const std::array<double, 3>& w) { return loc_valeur_double(rang, w); };
  double pas = and_pas_propage(f, v, d);
  if (r.type == type_reel) pas += and_pas_arrondi(f(v), r.reel);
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
  int niveau = 0;
  bool arguments_valables = n >= 0 && n <= and_nb_maxi_arguments;
  for (int k = n - 1; arguments_valables && k >= 0; --k) {
    and_lecture(liste, operandes, dernier_terme);
    if (and_type_terme == type_chaine) and_dequoter_chaine_donnee();
    if (k == 0 && and_type_terme == type_chaine && and_lg_terme <= and_lg_variable) {
      chaine<and_lg_variable> nom = and_nom_variable(and_var_chaine.data(), and_lg_terme);
      lxs_z_majuscule(nom.data(), and_lg_variable, nom.data());
      for (int j = 1; j <= and_nb_niveaux - 1; ++j)
        if (and_noms_variables[static_cast<std::size_t>(j)] == nom) niveau = j;
    }
    args[static_cast<std::size_t>(k)] = and_terme_courant();
    arguments_valables = and_type_terme >= type_entier && and_type_terme <= type_chaine;
  }

  and_lecture(liste, operandes, dernier_terme);
  const int rang = and_selecteur_chaines(nomfon.data(), nbfonc, lgfonc);
  const chaine<and_lg_variable> nom_lu = and_nom_variable(and_var_chaine.data(), and_lg_terme);
  const int rang_valable = arguments_valables ? rang : 0;
  // The value as read, then the value as written, with what it may be off
  // by, which leave the clothoid cache as the first left it.
  const loc_appel lu = loc_preparer(rang_valable, args, n, niveau, false);
  and_terme r;
  bool accepte = loc_evaluer(lu, r);
  and_terme e;
  bool ecrit = false;
  {
    const loc_cache_clothoide cache;
    const loc_appel vu = loc_preparer(rang_valable, args, n, niveau, true);
    ecrit = loc_evaluer(vu, e);
    if (ecrit && e.type != type_entier) {
      e.pas = loc_pas_resultat(vu, e);
      and_ajouter_arrondi(e);
    }
  }
  if ((accepte && r.type == type_entier) || (ecrit && e.type == type_entier)) {
    // An integer has one value, the one as written (ENT of a real): counts,
    // steps and numbers made from it are those of the file written with D.
    accepte = ecrit && e.type == type_entier;
    r = e;
  } else if (accepte && (r.type == type_reel || r.type == type_reel_d)) {
    r.pas = loc_pas_resultat(lu, r);
  }
  if (accepte) {
    and_poser_ecrit(r, e, ecrit);
    and_poser_terme(r);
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
