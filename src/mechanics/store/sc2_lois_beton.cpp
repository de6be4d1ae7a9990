// Curved concrete law builders: parabola-rectangle, parabola of degree n
// (by cubic spline) and Sargin's laws.
#include <cmath>
#include <vector>

#include "mechanics/store/sc2_lois_interne.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "mechanics/store/spline_module.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {

// Distance to the limit stress that ends the bisection of the degree-n law's bound.
constexpr double loc_precision_borne = 1.000000013351432e-10;
// Halvings of that bisection: past this the bracket is below the resolution of a double.
constexpr int loc_max_bissections = 200;

// Coefficients of a law: one column per interval, one row per power.
sc2_matrice loc_coeffs(int degre, int n) { return sc2_matrice(degre + 1, n); }

// Rising parabola f_cd (1 - (1 - x / eps_c1)^2) = b x + c x^2 (EN 1992-1-1 3.1.7, n = 2).
void loc_parabole(double f_cd, double eps_c1, double& b, double& c) {
  b = (f_cd + f_cd) / eps_c1;
  c = -(f_cd / (eps_c1 * eps_c1));
}

// Upper bound of a parabola-rectangle law: the strain where the parabola reaches f_lim, else eps_cu.
double loc_borne_parabole(double f_cd, double eps_cu, bool limites, double f_lim, double b, double c) {
  if (limites && f_cd > f_lim) return (std::sqrt(b * b + 4.0 * c * f_lim) - b) / (2.0 * c);
  return eps_cu;
}

// Stress of interval j (0-based column) of a law at x.
double loc_polynome(const sc2_matrice& coeffs, int j, double x) {
  double s = 0.0;
  for (int k = coeffs.lignes() - 1; k >= 0; --k) s = s * x + coeffs(k, j);
  return s;
}

// Copies the absolute coefficients of the spline's pieces into the columns from `premiere`.
void loc_pieces_spline(const spline_type& spline, int nbre, sc2_matrice& coeffs, int premiere) {
  for (int k = 1; k <= nbre; ++k) {
    int ier = 0;
    spline_coefficients_abs(spline, k, coeffs.colonne(premiere + k - 1), ier);
  }
}

// Creates the law with the shape of its formula (`decroissante`: its stress
// falls somewhere), then its bounds; a refused bound is reported by the bound
// operation alone and the law stays.
void loc_creer_avec_borne(int num_materiau, int num_etat_lim, std::span<const double> eps, const sc2_matrice& coeffs,
                          bool decroissante, std::optional<double> borne_inf, double borne_sup, std::string_view nom,
                          sc2_ier& ier_2) {
  sc2_creer_loi(num_materiau, num_etat_lim, eps, coeffs, ier_2, decroissante);
  if (lois_int_rapporter(ier_2, nom)) return;
  sc2_fixer_bornes_loi(num_materiau, num_etat_lim, borne_inf, borne_sup, ier_2);
}

// Common check of the peak strain: 0 < eps_c1 <= eps_cu.
bool loc_eps_c1_correct(double eps_c1, double eps_cu) { return eps_c1 > 0.0 && eps_c1 <= eps_cu; }

// Parabola of degree n: spline through four points of f_cd (1 - (1 - x/eps_c1)^n),
// free at the first three knots, flat at eps_c1; upper bound by bisection when limited.
void loc_parabole_degre_n(int num_materiau, int num_etat_lim, double n, double f_cd, double eps_c1, double eps_cu,
                          bool limites, double f_lim, std::string_view nom, sc2_ier& ier_2) {
  // A limit stress at or below zero would make the bisection run on the zero tensile interval.
  if (f_cd <= 0.0 || (limites && f_lim <= 0.0)) return lois_int_echec(ier_2, err_contrainte, nom);
  if (n < 1.4 || n > 2.0) return lois_int_echec(ier_2, err_degre_loi, nom);
  if (!loc_eps_c1_correct(eps_c1, eps_cu)) {
    plt_ecrire(plt_unite_console, (fmt_libre() << "erreur def loi ").texte());
    return lois_int_echec(ier_2, err_def_loi, nom);
  }
  const std::array<double, 4> x{0.0, 0.2 * eps_c1, 0.9 * eps_c1, eps_c1};
  std::array<double, 4> y{};
  for (int i = 0; i < 4; ++i) y[i] = (1.0 - std::pow(1.0 - x[i] / eps_c1, n)) * f_cd;
  const std::array<double, 4> pentes{spline_par_libre, spline_par_libre, spline_par_libre, 0.0};
  spline_type spline;
  int ier = 0;
  spline_definir(spline, x, y, pentes, ier);
  const std::array<double, 5> eps{-1.0, 0.0, 0.2 * eps_c1, 0.9 * eps_c1, eps_c1};
  sc2_matrice coeffs = loc_coeffs(3, 5);
  loc_pieces_spline(spline, 3, coeffs, 1);
  coeffs(0, 4) = f_cd;
  spline_vider(spline);
  double borne = eps_cu;
  if (limites && f_cd > f_lim) {
    int j = 0;  // column of the first interval whose end value reaches f_lim (at most the fourth)
    while (j < 3 && loc_polynome(coeffs, j, eps[j + 1]) < f_lim) ++j;
    double bas = eps[j];
    double haut = eps[j + 1];
    double essai = (bas + haut) * 0.5;
    for (int i = 0; i < loc_max_bissections && std::abs(loc_polynome(coeffs, j, essai) - f_lim) > loc_precision_borne;
         ++i) {
      if (loc_polynome(coeffs, j, essai) < f_lim)
        bas = essai;
      else
        haut = essai;
      essai = (bas + haut) * 0.5;
    }
    borne = essai;
  }
  // Rising to f_cd at eps_c1, then flat.
  loc_creer_avec_borne(num_materiau, num_etat_lim, eps, coeffs, false, std::nullopt, borne, nom, ier_2);
}

// Parabola-rectangle law after the strength checks: zero in tension, the
// parabola to f_cd at eps_c1, then the plateau; upper bound as limited.
void loc_parabole_rectangle(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu, bool limites,
                            double f_lim, std::string_view nom, sc2_ier& ier_2) {
  if (!loc_eps_c1_correct(eps_c1, eps_cu)) return lois_int_echec(ier_2, err_def_loi, nom);
  double b = 0.0, c = 0.0;
  loc_parabole(f_cd, eps_c1, b, c);
  const std::array<double, 3> eps{-1.0, 0.0, eps_c1};
  sc2_matrice coeffs = loc_coeffs(2, 3);
  coeffs(1, 1) = b;
  coeffs(2, 1) = c;
  coeffs(0, 2) = f_cd;
  // Zero in tension, the parabola rising to its top f_cd at eps_c1, then flat.
  loc_creer_avec_borne(num_materiau, num_etat_lim, eps, coeffs, false, std::nullopt,
                       loc_borne_parabole(f_cd, eps_cu, limites, f_lim, b, c), nom, ier_2);
}

}  // namespace

void loc_coeffs_cubique(const std::array<double, 4>& x, const std::array<double, 4>& y, std::array<double, 4>& a) {
  // Newton's divided differences, then the nested form expanded into powers of x.
  std::array<double, 4> d = y;
  for (int ordre = 1; ordre < 4; ++ordre)
    for (int i = 3; i >= ordre; --i) d[i] = (d[i] - d[i - 1]) / (x[i] - x[i - ordre]);
  a = {d[3], 0.0, 0.0, 0.0};  // polynomial of degree 0 in a[0..]
  int degre = 0;
  for (int i = 2; i >= 0; --i) {
    // a := a (x - x[i]) + d[i]
    for (int k = degre + 1; k >= 1; --k) a[k] = a[k - 1] - x[i] * a[k];
    a[0] = d[i] - x[i] * a[0];
    ++degre;
  }
}

void sc2_loi_parabole_rectangle(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu,
                                sc2_ier& ier_2) {
  constexpr std::string_view nom = "SC2_LOI_Parabole_Rectangle";
  if (f_cd <= 0.0) return lois_int_echec(ier_2, err_contrainte, nom);
  loc_parabole_rectangle(num_materiau, num_etat_lim, f_cd, eps_c1, eps_cu, false, 0.0, nom, ier_2);
}

void sc2_loi_beton_ec2_elu(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu,
                           sc2_ier& ier_2) {
  sc2_loi_parabole_rectangle(num_materiau, num_etat_lim, f_cd, eps_c1, eps_cu, ier_2);
}

void sc2_loi_beton_bael_elu(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu,
                            sc2_ier& ier_2) {
  sc2_loi_parabole_rectangle(num_materiau, num_etat_lim, f_cd, eps_c1, eps_cu, ier_2);
}

void sc2_loi_beton_bpel_elu(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu,
                            sc2_ier& ier_2) {
  sc2_loi_parabole_rectangle(num_materiau, num_etat_lim, f_cd, eps_c1, eps_cu, ier_2);
}

void sc2_loi_parabole_rectangle_avec_bornes(int num_materiau, int num_etat_lim, double f_cd, double eps_c1,
                                            double eps_cu, bool limites, double f_lim, sc2_ier& ier_2) {
  constexpr std::string_view nom = "SC2_LOI_Parabole_Rectangle_avec_bornes";
  if (f_cd <= 0.0 || f_lim < 0.0) return lois_int_echec(ier_2, err_contrainte, nom);
  loc_parabole_rectangle(num_materiau, num_etat_lim, f_cd, eps_c1, eps_cu, limites, f_lim, nom, ier_2);
}

void sc2_loi_parabole_rectangle_nf_avec_bornes(int num_materiau, int num_etat_lim, double f_cd, double eps_c1,
                                               double eps_cu, bool limites, double f_lim, double fctm, double eb,
                                               sc2_ier& ier_2) {
  constexpr std::string_view nom = "SC2_LOI_Parabole_Rectangle_avec_bornes";
  if (f_cd <= 0.0 || f_lim < 0.0 || fctm <= 0.0) return lois_int_echec(ier_2, err_contrainte, nom);
  // A modulus at or below zero would give infinite or reversed tensile strains.
  if (eb <= 0.0) return lois_int_echec(ier_2, err_module, nom);
  if (!loc_eps_c1_correct(eps_c1, eps_cu)) return lois_int_echec(ier_2, err_def_loi, nom);
  double b = 0.0, c = 0.0;
  loc_parabole(f_cd, eps_c1, b, c);
  const std::array<double, 4> eps{-((fctm + fctm) / eb), -fctm / eb, 0.0, eps_c1};
  sc2_matrice coeffs = loc_coeffs(2, 4);
  coeffs(1, 1) = eb;
  coeffs(1, 2) = b;
  coeffs(2, 2) = c;
  coeffs(0, 3) = f_cd;
  // The tension falls from -fctm to 0 where the concrete cracks, at -fctm / eb.
  loc_creer_avec_borne(num_materiau, num_etat_lim, eps, coeffs, true, -fctm / eb,
                       loc_borne_parabole(f_cd, eps_cu, limites, f_lim, b, c), nom, ier_2);
}

void sc2_loi_parabole_degre_n(int num_materiau, int num_etat_lim, double n, double f_cd, double eps_c1, double eps_cu,
                              sc2_ier& ier_2) {
  loc_parabole_degre_n(num_materiau, num_etat_lim, n, f_cd, eps_c1, eps_cu, false, 0.0, "SC2_LOI_Parabole_Degre_n",
                       ier_2);
}

void sc2_loi_parabole_degre_n_avec_bornes(int num_materiau, int num_etat_lim, double n, double f_cd, double eps_c1,
                                          double eps_cu, bool limites, double f_lim, sc2_ier& ier_2) {
  loc_parabole_degre_n(num_materiau, num_etat_lim, n, f_cd, eps_c1, eps_cu, limites, f_lim,
                       "SC2_LOI_Parabole_Degre_n_avec_bornes", ier_2);
}

void sc2_loi_beton_degre_n_ec2(int num_materiau, int num_etat_lim, double f_cd, double n, double eps_c1, double eps_cu,
                               sc2_ier& ier_2) {
  constexpr std::string_view nom = "SC2_LOI_Beton_Degre_n_EC2";
  if (f_cd <= 0.0) return lois_int_echec(ier_2, err_contrainte, nom);
  if (n < 1.4 || n > 2.0) return lois_int_echec(ier_2, err_degre_loi, nom);
  if (!loc_eps_c1_correct(eps_c1, eps_cu)) return lois_int_echec(ier_2, err_def_loi, nom);
  const std::array<double, 4> x{eps_c1 * 0.0, eps_c1 * 0.5, eps_c1 * 0.9, eps_c1 * 1.0};
  const std::array<double, 4> r{1.0, 0.5, 0.09999999999999998, 0.0};
  std::array<double, 4> y{};
  for (int i = 0; i < 4; ++i) y[i] = (1.0 - std::pow(r[i], n)) * f_cd;
  const std::array<double, 4> pentes{n * f_cd / eps_c1, spline_par_libre, spline_par_libre, 0.0};
  spline_type spline;
  int ier = 0;
  spline_definir(spline, x, y, pentes, ier);
  const std::array<double, 5> eps{-1.0, 0.0, x[1], x[2], x[3]};
  sc2_matrice coeffs = loc_coeffs(3, 5);
  loc_pieces_spline(spline, 3, coeffs, 1);
  coeffs(0, 4) = f_cd;
  spline_vider(spline);
  // Rising to f_cd at eps_c1, then flat.
  loc_creer_avec_borne(num_materiau, num_etat_lim, eps, coeffs, false, std::nullopt, eps_cu, nom, ier_2);
}

void sc2_loi_sargin_ec2_elu(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu, double k,
                            sc2_ier& ier_2) {
  constexpr std::string_view nom = "SC2_LOI_Sargin_EC2";
  if (f_cd <= 0.0) return lois_int_echec(ier_2, err_contrainte, nom);
  if (k <= 0.0) return lois_int_echec(ier_2, err_module, nom);
  if (!loc_eps_c1_correct(eps_c1, eps_cu)) return lois_int_echec(ier_2, err_def_loi, nom);
  const double rho = eps_cu / eps_c1;
  std::array<double, 5> eta{};
  int pic = 0;  // knot of the peak
  if (rho < 1.0010000467300415) {
    eta = {0.0, 0.5, 0.8, 0.9, 1.0};
    pic = 4;
  } else if (rho < 1.0499999523162842) {
    eta = {0.0, 0.5, 0.9, 1.0, rho};
    pic = 3;
  } else {
    eta = {0.0, 0.5, 1.0, (rho + 1.0) * 0.5, rho};
    pic = 2;
  }
  std::array<double, 5> x{}, y{}, pentes{};
  for (int i = 0; i < 5; ++i) {
    x[i] = eta[i] * eps_c1;
    y[i] = f_cd * eta[i] * (k - eta[i]) / ((k - 2.0) * eta[i] + 1.0);
    pentes[i] = spline_par_libre;
  }
  pentes[0] = f_cd * k / eps_c1;
  pentes[pic] = 0.0;
  if (pic != 4) {
    const double d = (k - 2.0) * rho + 1.0;
    pentes[4] = f_cd / eps_c1 * (1.0 - rho) * (k + (k - 2.0) * rho) / (d * d);
  }
  spline_type spline;
  int ier = 0;
  spline_definir(spline, x, y, pentes, ier);
  const std::array<double, 5> eps{-1.0, x[0], x[1], x[2], x[3]};
  sc2_matrice coeffs = loc_coeffs(3, 5);
  loc_pieces_spline(spline, 4, coeffs, 1);
  spline_vider(spline);
  // Sargin's law falls past its peak at eps_c1.
  loc_creer_avec_borne(num_materiau, num_etat_lim, eps, coeffs, true, std::nullopt, eps_cu, nom, ier_2);
}

void sc2_loi_sargin(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu, double k, double kp,
                    sc2_ier& ier_2) {
  constexpr std::string_view nom = "SC2_LOI_Sargin";
  if (f_cd <= 0.0) return lois_int_echec(ier_2, err_contrainte, nom);
  if (k <= 0.0) return lois_int_echec(ier_2, err_module, nom);
  if (!loc_eps_c1_correct(eps_c1, eps_cu)) return lois_int_echec(ier_2, err_def_loi, nom);
  constexpr std::array<double, 13> tab_epsilons_normes{0.0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.5, 1.8, 2.1, 2.6, 3.1, 3.6};
  std::array<double, 13> x{}, y{};
  for (int i = 0; i < 13; ++i) {
    const double eta = tab_epsilons_normes[i];
    y[i] = f_cd * eta * (k + (kp - 1.0) * eta) / (1.0 + (k - 2.0) * eta + kp * eta * eta);
    x[i] = eta * eps_c1;
  }
  const std::array<double, 5> eps{-1.0, 0.0, 0.6 * eps_c1, 1.2 * eps_c1, 2.1 * eps_c1};
  sc2_matrice coeffs = loc_coeffs(3, 5);
  for (int c = 0; c < 4; ++c) {
    const int p = 3 * c;  // cubic through points p to p+3
    std::array<double, 4> a{};
    loc_coeffs_cubique({x[p], x[p + 1], x[p + 2], x[p + 3]}, {y[p], y[p + 1], y[p + 2], y[p + 3]}, a);
    for (int k2 = 0; k2 < 4; ++k2) coeffs(k2, c + 1) = a[k2];
  }
  // Sargin's law falls past its peak at eps_c1.
  loc_creer_avec_borne(num_materiau, num_etat_lim, eps, coeffs, true, std::nullopt, eps_cu, nom, ier_2);
}

void sc2_loi_sargin_bael(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu, double k,
                         double kp, sc2_ier& ier_2) {
  sc2_loi_sargin(num_materiau, num_etat_lim, f_cd, eps_c1, eps_cu, k, kp, ier_2);
}
