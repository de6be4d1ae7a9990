#include "mechanics/solvers/rac_racines.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

constexpr double glb_tolerance = 1e-14;  // a value at or below this in magnitude counts as zero
constexpr double precision = 1e-14;      // polishing stops when the value is this small
constexpr double pente_min = 1e-8;       // polishing stops when the slope is smaller
constexpr int max_iterations = 4;        // polishing passes per root, and trial points per pass
constexpr double delta = 1e-8;           // bisection stops when the bracket is this narrow
constexpr double rho = 2.0;              // growth factor of the search for a bracket
constexpr double un_tiers = 0.3333333333333333;
constexpr double racine_de_3 = 1.7320508075688772;

// At most six coefficients: the degree is at most 5.
using loc_coeffs = std::array<double, 6>;

// Roots with their multiplicities; a polynomial of degree 5 has at most 5.
struct loc_liste {
  static constexpr int capacite = 6;
  std::array<double, capacite> racs{};
  std::array<int, capacite> rangs{};
  int n = 0;

  void ajouter(double rac, int rang) {
    if (n >= capacite) return;
    racs[n] = rac;
    rangs[n] = rang;
    ++n;
  }
  void ajouter(const loc_liste& autre) {
    for (int i = 0; i < autre.n; ++i) ajouter(autre.racs[i], autre.rangs[i]);
  }
};

// Highest index whose coefficient is not exactly 0; -1 when every coefficient is 0.
int loc_degre(std::span<const double> poly) {
  for (std::size_t i = poly.size(); i > 0; --i)
    if (poly[i - 1] != 0.0) return static_cast<int>(i - 1);
  return -1;
}

// Real cube root: |z|^(1/3) with the sign of z.
double int_rac_3(double z) {
  if (z == 0.0) return 0.0;
  return std::copysign(std::pow(std::fabs(z), un_tiers), z);
}

// Every coefficient divided by the leading one, the leading one set to exactly 1.
loc_coeffs loc_poly_normal(std::span<const double> p) {
  const std::size_t d = p.size() - 1;
  loc_coeffs q{};
  for (std::size_t i = 0; i < d; ++i) q[i] = p[i] / p[d];
  q[d] = 1.0;
  return q;
}

// Synthetic division of p (degree n) by (x - x0): the quotient, of degree n - 1; the
// remainder is dropped.
loc_coeffs loc_quotient(std::span<const double> p, double x0) {
  loc_coeffs q{};
  double bi = 0.0;
  for (std::size_t i = p.size() - 1; i >= 1; --i) {
    bi = bi * x0 + p[i];
    q[i - 1] = bi;
  }
  return q;
}

// a0 + a1 x = 0.
loc_liste loc_degre_1(std::span<const double> p) {
  loc_liste l;
  l.ajouter(-(p[0] / p[1]), 1);
  return l;
}

// c + b x + a x^2 = 0, roots ascending.
loc_liste loc_degre_2(std::span<const double> p) {
  const double a = p[2], b = p[1], c = p[0];
  loc_liste l;
  const double x0 = -b / (a + a);
  const double y0 = (a * x0 + b) * x0 + c;  // value at the vertex
  if (std::fabs(y0) <= glb_tolerance) {
    l.ajouter(x0, 2);
  } else if ((y0 > 0.0) == (a > 0.0)) {
    // vertex on the same side as the branches: no real root
  } else if (b == 0.0) {
    const double d = std::sqrt(-(c / a));
    l.ajouter(-d, 1);
    l.ajouter(d, 1);
  } else {
    // the root of larger magnitude without cancellation, the other from the product
    const double s = std::copysign(std::sqrt(b * b - 4.0 * a * c), b);
    const double x1 = -(c + c) / (b + s);
    const double x2 = -(b + s) / (a + a);
    if (x2 > 0.0) {
      l.ajouter(x1, 1);
      l.ajouter(x2, 1);
    } else {
      l.ajouter(x2, 1);
      l.ajouter(x1, 1);
    }
  }
  return l;
}

// Cubic, roots ascending, through the depressed cubic y^3 + 3p y + 2q = 0 with x = y + x0.
loc_liste loc_degre_3(std::span<const double> poly) {
  const loc_coeffs n = loc_poly_normal(poly);
  const double b = n[2], c = n[1], d = n[0];
  const double x0 = -b / 3.0;
  const double p = (3.0 * c - b * b) / 9.0;
  const double q = (2.0 * (b * b * b) - 9.0 * b * c + 27.0 * d) / 54.0;
  loc_liste l;
  if (std::fabs(p) <= glb_tolerance) {
    if (std::fabs(q) <= glb_tolerance)
      l.ajouter(x0, 3);
    else
      l.ajouter(x0 + int_rac_3(-2.0 * q), 1);
  } else if (q == 0.0) {
    if (p > 0.0) {
      l.ajouter(x0, 1);
    } else {
      const double r = std::sqrt(-3.0 * p);
      l.ajouter(x0 - r, 1);
      l.ajouter(x0, 1);
      l.ajouter(x0 + r, 1);
    }
  } else {
    const double disc = p * p * p + q * q;
    if (p < 0.0 && std::fabs(disc) <= glb_tolerance) {
      const double r = std::sqrt(-p);
      if (q > 0.0) {
        l.ajouter(x0 - 2.0 * r, 1);
        l.ajouter(x0 + r, 2);
      } else {
        l.ajouter(x0 - r, 2);
        l.ajouter(x0 + 2.0 * r, 1);
      }
    } else if (disc > 0.0) {
      const double rd = std::sqrt(disc);
      l.ajouter(x0 + int_rac_3(rd - q) + int_rac_3(-q - rd), 1);
    } else {
      // three real roots: trigonometric form, the middle one from the product of the roots
      const double r = std::sqrt(-p);
      const double phi = std::atan2(std::sqrt(-disc), -q) / 3.0;
      const double ya = 2.0 * r * std::cos(phi);
      const double yb = -r * (std::cos(phi) + racine_de_3 * std::sin(phi));
      const double yc = -2.0 * q / (ya * yb);
      l.ajouter(x0 + yb, 1);
      l.ajouter(x0 + yc, 1);
      l.ajouter(x0 + ya, 1);
    }
  }
  return l;
}

// Solves the quotient left by dividing `poly` by its known multiple roots and appends its
// roots to the known ones.
loc_liste loc_resolution_quotient(std::span<const double> poly, const loc_liste& connues) {
  loc_coeffs q{};
  std::copy(poly.begin(), poly.end(), q.begin());
  std::size_t longueur = poly.size();
  for (int i = 0; i < connues.n; ++i) {
    for (int k = 0; k < connues.rangs[i] && longueur > 1; ++k) {
      q = loc_quotient(std::span<const double>(q.data(), longueur), connues.racs[i]);
      --longueur;
    }
  }
  loc_liste l = connues;
  const std::span<const double> reste(q.data(), longueur);
  if (longueur == 2)
    l.ajouter(loc_degre_1(reste));
  else if (longueur == 3)
    l.ajouter(loc_degre_2(reste));
  else if (longueur == 4)
    l.ajouter(loc_degre_3(reste));
  return l;
}

// Quartic factored into two quadratics through its resolvent cubic; the roots of the
// first factor, then those of the second, not merged nor ordered.
loc_liste loc_degre_4_pur(std::span<const double> poly) {
  const loc_coeffs n = loc_poly_normal(poly);
  const double a = n[3], b = n[2], c = n[1], d = n[0];
  const std::array<double, 4> resolvante{(4.0 * b - a * a) * d - c * c, a * c - 4.0 * d, -b, 1.0};
  const loc_liste lr = loc_degre_3(resolvante);
  const double y = lr.racs[lr.n - 1];

  double g_s = a / 2.0, g_l = a / 2.0;
  const std::array<double, 3> pg{b - y, a, 1.0};
  const loc_liste lg = loc_degre_2(pg);
  if (lg.n == 2) {
    g_s = -lg.racs[1];
    g_l = -lg.racs[0];
  }
  double h1 = y / 2.0, h2 = y / 2.0;
  const std::array<double, 3> ph{d, -y, 1.0};
  const loc_liste lh = loc_degre_2(ph);
  if (lh.n == 2) {
    h1 = lh.racs[0];
    h2 = lh.racs[1];
  }
  const bool premier_h1 = 2.0 * c - a * y < 0.0;
  const double h_a = premier_h1 ? h1 : h2;
  const double h_b = premier_h1 ? h2 : h1;

  const std::array<double, 3> f1{h_a, g_s, 1.0};
  const std::array<double, 3> f2{h_b, g_l, 1.0};
  loc_liste l = loc_degre_2(f1);
  l.ajouter(loc_degre_2(f2));
  return l;
}

// Multiple roots of `poly`: the roots of its derivative where it vanishes, one order higher.
loc_liste loc_racines_multiples(std::span<const double> poly, const loc_liste& derivee) {
  loc_liste l;
  for (int i = 0; i < derivee.n; ++i)
    if (std::fabs(gen_valeur_poly(poly, derivee.racs[i])) <= glb_tolerance)
      l.ajouter(derivee.racs[i], derivee.rangs[i] + 1);
  return l;
}

// The derivative of a polynomial of at most six coefficients.
loc_coeffs loc_derivee(std::span<const double> poly) {
  loc_coeffs d{};
  for (std::size_t i = 1; i < poly.size(); ++i) d[i - 1] = static_cast<double>(i) * poly[i];
  return d;
}

loc_liste loc_degre_4(std::span<const double> poly) {
  const loc_coeffs d = loc_derivee(poly);
  const loc_liste extremums = loc_degre_3(std::span<const double>(d.data(), 4));
  const loc_liste multiples = loc_racines_multiples(poly, extremums);
  if (multiples.n > 0) {
    if (multiples.n == 1 && multiples.rangs[0] <= 3) return loc_resolution_quotient(poly, multiples);
    return multiples;
  }
  const double signe = poly[4] > 0.0 ? 1.0 : -1.0;
  for (int i = 0; i < extremums.n; ++i)
    if (gen_valeur_poly(poly, extremums.racs[i]) * signe < 0.0) return loc_degre_4_pur(poly);
  return {};
}

// Newton polishing of one simple root, a step kept only when it lowers |P|.
double loc_ameliorer_rac(std::span<const double> poly, std::span<const double> derivee, double rac) {
  double x0 = rac;
  for (int passe = 0; passe < max_iterations; ++passe) {
    const double valeur_0 = gen_valeur_poly(poly, x0);
    if (std::fabs(valeur_0) <= precision) break;
    const double pente = gen_valeur_poly(derivee, x0);
    if (std::fabs(pente) < pente_min) break;
    double x1 = x0 - valeur_0 / pente;
    bool progres = false;
    for (int essai = 0; essai < max_iterations; ++essai) {
      const double valeur_1 = gen_valeur_poly(poly, x1);
      if (std::fabs(valeur_1) < std::fabs(valeur_0)) {
        x0 = x1;
        progres = true;
        break;
      }
      if (std::signbit(valeur_1) == std::signbit(valeur_0)) break;
      x1 = (x1 + x0) * 0.5;
    }
    if (!progres) break;  // a later pass would repeat this one
  }
  return x0;
}

// Polishes every simple root of the list.
void loc_ameliorer_racs(std::span<const double> poly, loc_liste& l) {
  const std::vector<double> derivee = rac_poly_derivee(poly);
  for (int i = 0; i < l.n; ++i)
    if (l.rangs[i] == 1) l.racs[i] = loc_ameliorer_rac(poly, derivee, l.racs[i]);
}

// One real root of a quintic with a non-zero constant term, bracketed from 0 outwards and
// bisected. False when no bracket exists in the finite reals (coefficients that are not
// numbers, or too large).
bool loc_x0_dichotomie(std::span<const double> poly, double& x0) {
  loc_coeffs p{};
  std::copy(poly.begin(), poly.end(), p.begin());
  if (!(p[5] > 0.0))
    for (double& v : p) v = -v;
  const std::span<const double> pv(p.data(), 6);
  const bool vers_positifs = !(gen_valeur_poly(pv, 0.0) > 0.0);
  const double sens = vers_positifs ? 1.0 : -1.0;
  // a zero value counts as positive
  const auto a_le_signe = [&](double v) { return vers_positifs ? v >= 0.0 : v < 0.0; };
  double t = 1.0;
  while (!a_le_signe(gen_valeur_poly(pv, sens * t))) {
    t *= rho;
    if (!std::isfinite(t)) return false;
  }
  double bas = vers_positifs ? 0.0 : -t;
  double haut = vers_positifs ? t : 0.0;
  double milieu = 0.0;
  while (haut - bas > delta) {
    milieu = (bas + haut) * 0.5;
    // far from 0 the bracket can stay wider than delta with no double between its ends
    if (milieu <= bas || milieu >= haut) break;
    const double valeur = gen_valeur_poly(pv, milieu);
    if (valeur == 0.0) break;
    if (valeur > 0.0)
      haut = milieu;
    else
      bas = milieu;
  }
  const loc_coeffs d = loc_derivee(pv);
  x0 = loc_ameliorer_rac(pv, std::span<const double>(d.data(), 5), milieu);
  return true;
}

loc_liste loc_degre_5(std::span<const double> poly) {
  const loc_coeffs d = loc_derivee(poly);
  const loc_liste extremums = loc_degre_4(std::span<const double>(d.data(), 5));
  const loc_liste multiples = loc_racines_multiples(poly, extremums);
  if (multiples.n > 0) {
    if ((multiples.n == 1 && multiples.rangs[0] <= 4) ||
        (multiples.n == 2 && multiples.rangs[0] + multiples.rangs[1] == 4))
      return loc_resolution_quotient(poly, multiples);
    return multiples;
  }
  double x0 = 0.0;
  if (poly[0] != 0.0 && !loc_x0_dichotomie(poly, x0)) return {};
  loc_liste l;
  l.ajouter(x0, 1);
  const loc_coeffs q = loc_quotient(poly, x0);
  l.ajouter(loc_degre_4_pur(std::span<const double>(q.data(), 5)));
  return l;
}

// The roots that pass the filters, packed to the front in their order.
loc_liste loc_filtrer(const loc_liste& l, std::optional<double> x_inf, std::optional<double> x_sup,
                      bool impaires) {
  loc_liste gardees;
  for (int i = 0; i < l.n; ++i) {
    const double r = l.racs[i];
    if (!std::isfinite(r)) continue;  // not a real root
    if (impaires && l.rangs[i] % 2 == 0) continue;
    if (x_inf && !(r >= *x_inf)) continue;
    if (x_sup && !(r <= *x_sup)) continue;
    gardees.ajouter(r, l.rangs[i]);
  }
  return gardees;
}

// Ascending order: repeatedly the smallest root not yet taken, the first one on ties.
loc_liste loc_trier_racs(const loc_liste& l) {
  loc_liste triee;
  std::array<bool, loc_liste::capacite> prise{};
  for (int k = 0; k < l.n; ++k) {
    int i_min = -1;
    for (int i = 0; i < l.n; ++i)
      if (!prise[i] && (i_min < 0 || l.racs[i] < l.racs[i_min])) i_min = i;
    prise[i_min] = true;
    triee.ajouter(l.racs[i_min], l.rangs[i_min]);
  }
  return triee;
}

}  // namespace

double gen_valeur_poly(std::span<const double> poly, double x) {
  if (poly.empty()) return 0.0;
  double y = poly.back();
  for (std::size_t i = poly.size() - 1; i > 0; --i) y = y * x + poly[i - 1];
  return y;
}

std::vector<double> gen_valeurs_poly(std::span<const double> poly, std::span<const double> x) {
  std::vector<double> y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) y[i] = gen_valeur_poly(poly, x[i]);
  return y;
}

std::vector<double> rac_poly_derivee(std::span<const double> poly) {
  std::vector<double> d(poly.empty() ? 0 : poly.size() - 1);
  for (std::size_t i = 1; i < poly.size(); ++i) d[i - 1] = static_cast<double>(i) * poly[i];
  return d;
}

void rac_chercher(std::span<const double> poly, int& n_racs, std::span<double> racs,
                  std::optional<std::span<int>> rangs_racs, std::optional<double> x_inf,
                  std::optional<double> x_sup, std::optional<bool> impaires, int* opt_ier) {
  n_racs = 0;
  int ier = 0;
  bool infini = false;
  loc_liste gardees;

  const int degre_brut = loc_degre(poly);
  const std::size_t degre = static_cast<std::size_t>(std::max(degre_brut, 0));
  if (poly.empty())
    ier = rac_err_dims;
  else if (degre > 5)
    ier = rac_err_degre;
  else if (racs.size() < degre || (rangs_racs && rangs_racs->size() < degre))
    ier = rac_err_dims;

  if (ier == 0) {
    const std::span<const double> p = poly.first(degre + 1);
    loc_liste trouvees;
    switch (degre_brut) {
      case -1: infini = true; break;
      case 0: break;
      case 1: trouvees = loc_degre_1(p); break;
      case 2: trouvees = loc_degre_2(p); break;
      case 3: trouvees = loc_degre_3(p); break;
      case 4: trouvees = loc_degre_4(p); break;
      default: trouvees = loc_degre_5(p); break;
    }
    if (trouvees.n > 0) {
      gardees = loc_filtrer(trouvees, x_inf, x_sup, impaires.value_or(false));
      if (degre >= 4 && gardees.n > 1) gardees = loc_trier_racs(gardees);
      if (degre >= 3) loc_ameliorer_racs(poly, gardees);
      n_racs = gardees.n;
    }
  }

  std::fill(racs.begin(), racs.end(), 0.0);
  std::copy_n(gardees.racs.begin(), std::min<std::size_t>(gardees.n, racs.size()), racs.begin());
  if (rangs_racs) {
    std::fill(rangs_racs->begin(), rangs_racs->end(), 0);
    std::copy_n(gardees.rangs.begin(), std::min<std::size_t>(gardees.n, rangs_racs->size()),
                rangs_racs->begin());
  }
  if (infini) n_racs = rac_infinite;
  if (opt_ier != nullptr) *opt_ier = ier;
}
