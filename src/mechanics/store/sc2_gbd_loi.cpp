#include "mechanics/store/sc2_gbd_loi.hpp"

#include <algorithm>
#include <cmath>

#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

using loc_polynome = std::array<uef_ecrit, 4>;

// What the evaluation of a polynomial of degree 3 at most in doubles may be
// off by, relative to the sum of the magnitudes of its terms (Horner's rule:
// 6 units of 2^-53, taken as 8).
constexpr double loc_arrondi_evaluation = 0x1p-50;

// The value of the polynomial p at the strain x, as written: what it may be
// off by sums, term by term, what its coefficient and the power of the
// strain may be off by, and the rounding of the evaluation.
uef_ecrit loc_valeur(const loc_polynome& p, uef_ecrit x) {
  const double ax = std::abs(x.valeur);
  double valeur = 0.0, arrondi = 0.0, termes = 0.0;
  for (int k = 3; k >= 0; --k) valeur = valeur * x.valeur + p[static_cast<std::size_t>(k)].valeur;
  double puissance = 1.0, derivee = 0.0;  // |x|^k and k |x|^(k-1)
  for (std::size_t k = 0; k < 4; ++k) {
    const double a = std::abs(p[k].valeur);
    arrondi += p[k].arrondi * puissance + a * derivee * x.arrondi;
    termes += a * puissance;
    derivee = static_cast<double>(k + 1) * puissance;
    puissance *= ax;
  }
  return {valeur, arrondi + loc_arrondi_evaluation * termes};
}

// The slope of p: the polynomial of its derivative.
loc_polynome loc_derivee(const loc_polynome& p) { return {p[1], 2.0 * p[2], 3.0 * p[3], uef_ecrit(0.0)}; }

// A coefficient, 0 where it lies within what it may be off by of 0.
double loc_utile(const uef_ecrit& a) { return std::abs(a.valeur) <= a.arrondi ? 0.0 : a.valeur; }

// The sign of the slope of p as the strain goes to `sens` times infinity
// (sens -1 or 1): that of its highest power whose coefficient is not 0, 0
// when p is constant.
int loc_signe_pente_infinie(const loc_polynome& p, int sens) {
  for (int k = 3; k >= 1; --k) {
    const double a = loc_utile(p[static_cast<std::size_t>(k)]);
    if (a == 0.0) continue;
    const int signe = a > 0.0 ? 1 : -1;
    return (k - 1) % 2 == 0 ? signe : signe * sens;
  }
  return 0;
}

// A slope below 0 beyond what it may be off by.
bool loc_pente_negative(uef_ecrit pente) { return uef_comparer_ecrits(pente, 0.0) < 0; }

// Position (1-based, from 1 to n-2) of the smallest step between starts 2 to n
// when one of them is not positive, else 0.
int loc_pas_non_croissant(std::span<const double> eps) {
  const std::size_t n = eps.size();
  if (n < 3) return 0;
  bool tous_positifs = true;
  std::size_t i_min = 0;
  double d_min = eps[2] - eps[1];
  for (std::size_t i = 0; i + 2 < n; ++i) {
    const double d = eps[i + 2] - eps[i + 1];
    if (!(d > 0.0)) tous_positifs = false;
    if (d < d_min) {
      d_min = d;
      i_min = i;
    }
  }
  return tous_positifs ? 0 : static_cast<int>(i_min) + 1;
}

}  // namespace

bool gbd_loi_decroissante(std::span<const uef_ecrit> debuts, std::span<const std::array<uef_ecrit, 4>> coeffs,
                          std::optional<uef_ecrit> epsilon_min, std::optional<uef_ecrit> epsilon_max) {
  const std::size_t n = std::min(debuts.size(), coeffs.size());
  for (std::size_t i = 0; i < n; ++i) {
    const loc_polynome& p = coeffs[i];
    const loc_polynome pente = loc_derivee(p);
    // A start above the lower bound and up to the upper one, below the
    // stress that the interval before reaches there.
    if (i > 0 && (!epsilon_min || uef_comparer_ecrits(debuts[i], *epsilon_min) > 0) &&
        (!epsilon_max || uef_comparer_ecrits(debuts[i], *epsilon_max) <= 0) &&
        uef_comparer_ecrits(loc_valeur(coeffs[i - 1], debuts[i]), loc_valeur(p, debuts[i])) > 0)
      return true;
    // Interval i runs from its start (minus infinity for the first) to the
    // next one's (plus infinity for the last), within the bounds.
    std::optional<uef_ecrit> bas, haut;
    if (i > 0) bas = debuts[i];
    if (i + 1 < n) haut = debuts[i + 1];
    if (epsilon_min && (!bas || uef_comparer_ecrits(*epsilon_min, *bas) > 0)) bas = epsilon_min;
    if (epsilon_max && (!haut || uef_comparer_ecrits(*epsilon_max, *haut) < 0)) haut = epsilon_max;
    if (bas && haut && uef_comparer_ecrits(*bas, *haut) >= 0) continue;  // no strain of it is used
    if (!bas && loc_signe_pente_infinie(p, -1) < 0) return true;
    if (!haut && loc_signe_pente_infinie(p, 1) < 0) return true;
    if (bas && loc_pente_negative(loc_valeur(pente, *bas))) return true;
    if (haut && loc_pente_negative(loc_valeur(pente, *haut))) return true;
    // A cubic whose slope has its least value inside the interval.
    const double a3 = loc_utile(p[3]);
    if (a3 > 0.0) {
      const double x = -p[2].valeur / (3.0 * a3);
      if ((!bas || x > bas->valeur) && (!haut || x < haut->valeur) &&
          loc_pente_negative(loc_valeur(pente, uef_ecrit(x))))
        return true;
    }
  }
  return false;
}

void gbd_loi_creer(int num_materiau, int num_etat_lim, std::span<const double> epsilons, const sc2_matrice& coeffs,
                   gbd_loi& loi, std::array<int, 2>& ier_2) {
  loi = gbd_loi{};
  ier_2 = {0, 0};
  const int n = static_cast<int>(epsilons.size());
  const int degre = coeffs.lignes() > 0 ? coeffs.lignes() - 1 : 0;
  if (n == 0) {
    ier_2 = {err_nbre_int_loi, 0};
  } else if (degre > 3) {
    ier_2 = {err_degre_loi, degre};
  } else if (coeffs.colonnes() != n || coeffs.lignes() == 0) {
    // A coefficient array without any row would leave the intervals without a polynomial.
    ier_2 = {err_dim_tab, n};
  } else if (const int i = loc_pas_non_croissant(epsilons); i != 0) {
    ier_2 = {err_def_loi, i};
  }
  if (ier_2[0] != 0) {
    err_traiter("GBD_LOI_Creer", ier_2);
    return;
  }
  loi.num_materiau = num_materiau;
  loi.num_etat_lim = num_etat_lim;
  loi.epsilons.assign(epsilons.begin(), epsilons.end());
  loi.coeffs = coeffs;
  // The starts and coefficients as given, each exact.
  std::vector<uef_ecrit> debuts(epsilons.begin(), epsilons.end());
  std::vector<loc_polynome> polynomes(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    for (int k = 0; k <= degre; ++k)
      polynomes[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = uef_ecrit(coeffs(k, i));
  loi.decroissante = gbd_loi_decroissante(debuts, polynomes);
}

gbd_loi gbd_loi_vide(std::optional<int> opt_num_materiau, std::optional<int> opt_num_etat_lim) {
  gbd_loi loi;
  loi.num_materiau = opt_num_materiau.value_or(sc2_par_sans_numero);
  loi.num_etat_lim = opt_num_etat_lim.value_or(sc2_par_sans_numero);
  return loi;
}

gbd_loi gbd_loi_meca() {
  gbd_loi loi;
  loi.epsilons = {0.0};
  loi.coeffs = sc2_matrice(2, 1);
  loi.coeffs(0, 0) = 0.0;
  loi.coeffs(1, 0) = 1.0;
  return loi;
}

void gbd_loi_copier(gbd_loi& loi_out, const gbd_loi& loi_in, int* opt_ier) {
  if (opt_ier != nullptr) *opt_ier = 0;
  if (&loi_out == &loi_in) return;
  loi_out.num_materiau = loi_in.num_materiau;
  loi_out.num_etat_lim = loi_in.num_etat_lim;
  // The old arrays are released, not merely emptied.
  std::vector<double>().swap(loi_out.epsilons);
  loi_out.coeffs.liberer();
  if (!loi_in.epsilons.empty()) {
    loi_out.epsilons = loi_in.epsilons;
    loi_out.coeffs = loi_in.coeffs;
  }
  loi_out.type_trou = loi_in.type_trou;
  loi_out.epsilon_min = loi_in.epsilon_min;
  loi_out.epsilon_max = loi_in.epsilon_max;
  gbd_loi_prendre_forme(loi_out, loi_in);
}

int gbd_loi_comparer(const gbd_loi& loi_1, const gbd_loi& loi_2) {
  if (loi_1.num_etat_lim != loi_2.num_etat_lim) return loi_1.num_etat_lim < loi_2.num_etat_lim ? -1 : 1;
  if (loi_1.num_materiau != loi_2.num_materiau) return loi_1.num_materiau < loi_2.num_materiau ? -1 : 1;
  return 0;
}

void gbd_loi_fixer_bornes(gbd_loi& loi, std::optional<double> opt_epsilon_min, std::optional<double> opt_epsilon_max,
                          std::array<int, 2>& ier_2) {
  const double e_min = opt_epsilon_min.value_or(sc2_par_sans_limite);
  const double e_max = opt_epsilon_max.value_or(sc2_par_sans_limite);
  if (e_min != sc2_par_sans_limite && e_max != sc2_par_sans_limite && !(e_min < e_max)) {
    ier_2 = {err_bornes_loi, 0};
    err_traiter("GBD_LOI_Fixer_Bornes", ier_2);
    return;
  }
  loi.epsilon_min = e_min;
  loi.epsilon_max = e_max;
  ier_2 = {0, 0};
}

void gbd_loi_lire_bornes(const gbd_loi& loi, double& epsilon_min, double& epsilon_max) {
  epsilon_min = loi.epsilon_min;
  epsilon_max = loi.epsilon_max;
}

void gbd_loi_fixer_type_trou(gbd_loi& loi, int type_trou, std::array<int, 2>& ier_2) {
  if (type_trou < sc2_par_encombrement || type_trou > sc2_par_brut) {
    ier_2 = {err_type_trou, type_trou};
    err_traiter("GBD_LOI_Fixer_Type_Trou", ier_2);
    return;
  }
  loi.type_trou = type_trou;
  ier_2 = {0, 0};
}

int gbd_loi_type_trou(const gbd_loi& loi) { return loi.type_trou; }

const std::vector<double>& gbd_loi_pt_epsilons(const gbd_loi& loi) { return loi.epsilons; }

const sc2_matrice& gbd_loi_pt_coeffs(const gbd_loi& loi) { return loi.coeffs; }

int gbd_loi_nbre_interv(const gbd_loi& loi) { return static_cast<int>(loi.epsilons.size()); }

int gbd_loi_degre(const gbd_loi& loi) { return loi.epsilons.empty() ? -1 : loi.coeffs.lignes() - 1; }

int gbd_loi_num_materiau(const gbd_loi& loi) { return loi.num_materiau; }

int gbd_loi_num_etat_lim(const gbd_loi& loi) { return loi.num_etat_lim; }

void gbd_loi_fixer_numeros(gbd_loi& loi, int num_materiau, int num_etat_lim) {
  loi.num_materiau = num_materiau;
  loi.num_etat_lim = num_etat_lim;
}
