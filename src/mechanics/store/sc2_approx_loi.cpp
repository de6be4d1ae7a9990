#include "mechanics/store/sc2_approx_loi.hpp"

#include <cmath>
#include <vector>

#include "mechanics/store/sc2_err_erreurs.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {

constexpr std::string_view loc_nom = "Creation_Loi_Approximation_Aff_Par_Mor";
constexpr std::string_view loc_nom_intervalle = "Approximation_Aff_Par_Mor_Intervalle";
// Halvings of one chord: a chord this short has an area far below the tolerance.
constexpr int loc_max_bissections = 200;

// x to the integer power w.
double loc_puissance(double x, int w) {
  double p = 1.0;
  for (int i = 0; i < w; ++i) p *= x;
  return p;
}

// Value of the polynomial c(0..d) at x, powers by repeated products.
double loc_valeur(const std::vector<double>& c, double x) {
  double s = 0.0;
  for (std::size_t k = 0; k < c.size(); ++k) s += c[k] * loc_puissance(x, static_cast<int>(k));
  return s;
}

// Signed area between the polynomial and the line c0 + l x over [a, b].
double loc_aire(std::vector<double> p, double c0, double l, double a, double b) {
  p[0] -= c0;
  p[1] -= l;
  double aire = 0.0;
  for (std::size_t w = 1; w <= p.size(); ++w)
    aire += p[w - 1] / static_cast<double>(w) *
            (loc_puissance(b, static_cast<int>(w)) - loc_puissance(a, static_cast<int>(w)));
  return aire;
}

// The pieces of the result, filled up to nb_max_intervalles_approximation.
struct loc_pieces {
  std::vector<double> debuts;
  std::vector<double> c0;
  std::vector<double> c1;
  // Adds a piece; false (after the console line) when there is no room left.
  bool ajouter(double debut, double a0, double a1, const char* message, std::array<int, 2>& ier_2) {
    if (static_cast<int>(debuts.size()) >= nb_max_intervalles_approximation) {
      plt_ecrire(plt_unite_console, (fmt_libre() << message).texte());
      ier_2 = {err_int_max_approx, 0};
      err_traiter(loc_nom_intervalle, ier_2);
      return false;
    }
    debuts.push_back(debut);
    c0.push_back(a0);
    c1.push_back(a1);
    return true;
  }
};

// Chords of one curved interval [m, n_fin] of the polynomial p.
bool loc_approcher_intervalle(const std::vector<double>& p, double m, double n_fin, loc_pieces& pieces,
                              std::array<int, 2>& ier_2) {
  if (!(n_fin - m > delta_epsilon_tolerance)) return true;
  double a = m;
  while (true) {
    double b = n_fin;
    double pa = loc_valeur(p, a);
    double l = (loc_valeur(p, b) - pa) / (b - a);
    double c = pa - a * l;
    for (int i = 0; i < loc_max_bissections && std::abs(loc_aire(p, c, l, a, b)) > precision_approximation; ++i) {
      const double milieu = (a + b) * 0.5;
      if (!(milieu > a)) break;  // the chord cannot get shorter
      b = milieu;
      l = (loc_valeur(p, b) - pa) / (b - a);
      c = pa - a * l;
    }
    if (!pieces.ajouter(a, c, l, "erreur approx 2", ier_2)) return false;
    if (!(n_fin - b > delta_epsilon_tolerance)) return true;
    a = b;
  }
}

// Index of the highest non-zero coefficient of column i (0 when all are zero).
int loc_degre_effectif(const sc2_matrice& coeffs, int i) {
  for (int k = coeffs.lignes() - 1; k > 0; --k)
    if (coeffs(k, i) != 0.0) return k;
  return 0;
}

}  // namespace

void creation_loi_approximation_aff_par_mor(const gbd_loi& loi_approximee, gbd_loi& loi_approximante,
                                            std::array<int, 2>& ier_2) {
  loi_approximante = gbd_loi{};
  ier_2 = {0, 0};
  const int num_materiau = gbd_loi_num_materiau(loi_approximee);
  const int degre = gbd_loi_degre(loi_approximee);
  const int n = gbd_loi_nbre_interv(loi_approximee);
  const std::vector<double>& eps = gbd_loi_pt_epsilons(loi_approximee);
  const sc2_matrice& coeffs = gbd_loi_pt_coeffs(loi_approximee);

  if (degre <= 1) {
    // Already affine: copied, with a zero slope row for a law of constants.
    sc2_matrice c(2, n);
    for (int i = 0; i < n; ++i)
      for (int k = 0; k <= degre; ++k) c(k, i) = coeffs(k, i);
    gbd_loi_creer(num_materiau, etat_limite_approximation, eps, c, loi_approximante, ier_2);
    if (ier_2[0] != 0) {
      ier_2 = {err_loi_approx, 0};
      err_traiter(loc_nom, ier_2);
    } else {
      gbd_loi_prendre_forme(loi_approximante, loi_approximee);
    }
    return;
  }

  double e_min = 0.0, e_max = 0.0;
  gbd_loi_lire_bornes(loi_approximee, e_min, e_max);
  std::vector<double> bornes(eps.begin(), eps.end());  // start of each interval, then the end of the last
  bornes.push_back(e_max);
  if (e_min == sc2_par_sans_limite) {
    if (loc_degre_effectif(coeffs, 0) >= 2)
      ier_2 = {err_non_aff_bornes, 1};
    else if (n >= 2)
      bornes[0] = eps[1] == sc2_par_sans_limite ? -1.0 : eps[1] - 1.0;
  }
  if (ier_2[0] == 0 && e_max == sc2_par_sans_limite) {
    if (loc_degre_effectif(coeffs, n - 1) >= 2)
      ier_2 = {err_non_aff_bornes, n};
    else
      bornes[n] = eps[n - 1] == sc2_par_sans_limite ? 1.0 : eps[n - 1] + 1.0;
  }

  loc_pieces pieces;
  for (int i = 0; i < n && ier_2[0] == 0; ++i) {
    const int d = loc_degre_effectif(coeffs, i);
    bool correct = true;
    if (d <= 1) {
      correct = pieces.ajouter(bornes[i], coeffs(0, i), coeffs(1, i), "erreur approx 1", ier_2);
    } else {
      const std::vector<double> p(coeffs.colonne(i).begin(), coeffs.colonne(i).begin() + d + 1);
      correct = loc_approcher_intervalle(p, bornes[i], bornes[i + 1], pieces, ier_2);
    }
    if (!correct) ier_2 = {err_calc_approx, 0};
  }

  if (ier_2[0] == 0) {
    const int k = static_cast<int>(pieces.debuts.size());
    sc2_matrice c(2, k);
    for (int i = 0; i < k; ++i) {
      c(0, i) = pieces.c0[i];
      c(1, i) = pieces.c1[i];
    }
    gbd_loi_creer(num_materiau, etat_limite_approximation, pieces.debuts, c, loi_approximante, ier_2);
    if (ier_2[0] != 0) ier_2 = {err_loi_approx, 0};
  }
  if (ier_2[0] != 0) {
    loi_approximante = gbd_loi{};
    err_traiter(loc_nom, ier_2);
  } else {
    // Chords of the law: its shape.
    gbd_loi_prendre_forme(loi_approximante, loi_approximee);
  }
}
