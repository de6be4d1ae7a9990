// Stress of a law at a strain and the law of a grouted tendon.
#include "mechanics/solvers/sc2_rdm.hpp"

namespace {

// Highest power of column `colonne` whose coefficient is not exactly 0 (0 when none).
int loc_degre_utile(const sc2_matrice& coeffs, int colonne) {
  int d = coeffs.lignes() - 1;
  while (d > 0 && coeffs(d, colonne) == 0.0) --d;
  return d;
}

}  // namespace

double rdm_valeur_polynome(const sc2_matrice& coeffs, int colonne, double x) {
  if (colonne < 0 || colonne >= coeffs.colonnes() || coeffs.lignes() == 0) return 0.0;
  const int d = loc_degre_utile(coeffs, colonne);
  double s = coeffs(d, colonne);
  for (int j = d - 1; j >= 0; --j) s = s * x + coeffs(j, colonne);
  return s;
}

double rdm_pente_polynome(const sc2_matrice& coeffs, int colonne, double x) {
  if (colonne < 0 || colonne >= coeffs.colonnes() || coeffs.lignes() == 0) return 0.0;
  const int d = loc_degre_utile(coeffs, colonne);
  if (d == 0) return 0.0;
  double s = d * coeffs(d, colonne);
  for (int j = d - 1; j >= 1; --j) s = s * x + j * coeffs(j, colonne);
  return s;
}

double rdm_contrainte_materiau(const gbd_loi& loi, double epsilon) {
  return rdm_valeur_polynome(loi.coeffs, rdm_intervalle(epsilon, loi.epsilons) - 1, epsilon);
}

void rdm_modifier_loi(const gbd_zone& zone, gbd_loi& loi) {
  double rho = 1.0, epsilon_a = 0.0, epsilon_b = 0.0, epsilon_p = 0.0;
  gbd_zone_lire_modif_loi(zone, rho, epsilon_a, epsilon_b, epsilon_p);
  const double sigma_p = rdm_contrainte_materiau(loi, epsilon_p);
  const double sigma_b = rdm_contrainte_materiau(loi, epsilon_b);
  const double sigma_c = sigma_p - rho * sigma_p - sigma_b;
  for (double& e : loi.epsilons) e -= epsilon_a;
  const int degre = loi.coeffs.lignes() - 1;
  for (int i = 0; i < loi.coeffs.colonnes(); ++i) {
    // rho p(x + epsilon_a) + sigma_c on the coefficients, the missing powers being 0.
    std::array<double, 4> a{0.0, 0.0, 0.0, 0.0};
    for (int j = 0; j <= degre && j < 4; ++j) a[static_cast<std::size_t>(j)] = rho * loi.coeffs(j, i);
    const std::array<double, 4> q{((a[3] * epsilon_a + a[2]) * epsilon_a + a[1]) * epsilon_a + a[0] + sigma_c,
                                  a[1] + (2.0 * a[2] + 3.0 * a[3] * epsilon_a) * epsilon_a,
                                  a[2] + 3.0 * a[3] * epsilon_a, a[3]};
    for (int j = 0; j <= degre && j < 4; ++j) loi.coeffs(j, i) = q[static_cast<std::size_t>(j)];
  }
  // The law's shape, scaled by rho: a tendon not grouted (rho 0) keeps its
  // tension whatever its strain; a negative rho (none is made) would turn a
  // rising law over.
  if (rho == 0.0) loi.decroissante = loi.decroissante_hors_bornes = false;
  if (rho < 0.0) loi.decroissante = true;
}
