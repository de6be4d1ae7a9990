// Shear section: the torsion system under a unit torque (warping unknowns of
// the points and rate of twist, torsion flows of the closed cells), then the
// principal sectorial coordinates, the warping inertia I_w and the polar
// tangent inertia I_pt.
// Calls nothing outside the shear section but its profile matrices and their
// factorisation's report.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "shear/cis_cisaillement_section_interne.hpp"

namespace {

// One wall in the sectorial integrals: length, thicknesses (equal for a wall
// of constant thickness), rho the signed distance from the shear centre to its
// line, g its torsion flow times K_t. Along it w(x) = w_s + rho x - g int_0^x dx/t,
// w_s the sectorial coordinate of its start point.
struct loc_paroi_sectorielle {
  double lg, e1, e2, rho, g;
  bool constante;
};

// int_0^L w t dx for w(x) = w_s + rho x - g int_0^x dx/t.
double loc_integrale_w_t(const loc_paroi_sectorielle& p, double w_s) {
  const double lg = p.lg;
  if (p.constante) return (w_s + (p.rho - p.g / p.e1) * lg / 2.0) * p.e1 * lg;
  const double e1 = p.e1;
  const double e2 = p.e2;
  const double pente = (e2 - e1) / lg;
  const double w0 = w_s + (p.g / pente) * std::log(e1);
  return w0 * e1 * lg + (p.rho * e1 + pente * w0) * lg * lg / 2.0 + p.rho * pente * lg * lg * lg / 3.0 -
         (p.g / (pente * pente)) * 0.5 * (e2 * e2 * (std::log(e2) - 0.5) - e1 * e1 * (std::log(e1) - 0.5));
}

// int_0^L w^2 t dx for the same w(x).
double loc_integrale_w2_t(const loc_paroi_sectorielle& p, double w_s) {
  const double lg = p.lg;
  const double rho = p.rho;
  if (p.constante) {
    const double k = (rho - p.g / p.e1) * lg;
    return p.e1 * lg * (w_s * w_s + w_s * k + k * k / 3.0);
  }
  // w = w0 + rho x - (g/p) ln t with t = e1 + p x: the polynomial part
  // int (e1 + p x)(w0 + rho x)^2 dx, plus F(e2) - F(e1) for the logarithmic terms.
  const double e1 = p.e1;
  const double e2 = p.e2;
  const double pente = (e2 - e1) / lg;
  const double g = p.g;
  const double w0 = w_s + (g / pente) * std::log(e1);
  const double l2 = lg * lg;
  const double l3 = l2 * lg;
  const double polynome = e1 * (w0 * w0 * lg + w0 * rho * l2 + rho * rho * l3 / 3.0) +
                          pente * (w0 * w0 * l2 / 2.0 + 2.0 * w0 * rho * l3 / 3.0 + rho * rho * l3 * lg / 4.0);
  const auto f = [&](double t) {
    const double ln = std::log(t);
    return (g * t * t / (pente * pente)) *
           ((rho * e1 / pente - w0) * (ln - 0.5) + (g / (2.0 * pente)) * (ln * ln - ln + 0.5) +
            (1.0 / 3.0 - ln) * (2.0 / 3.0) * (rho / pente) * t);
  };
  return polynome + f(e2) - f(e1);
}

}  // namespace

void cis_cisaillement_section::cis_calcul_caracteristiques_torsion_parois_minces(bool& erreur) {
  const int n = m_nb_points_jonction;
  const std::vector<int>& position = m_position_profil;
  // The conductances of the points but n, and row n coupling each wall's ends
  // with the rate of twist.
  std::vector<std::array<int, 2>> non_nuls = cis_int_non_nuls_conductances(*this);
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = cis_int_paroi(*this, j);
    for (const int i : {w.m_ix_point_debut_paroi, w.m_ix_point_fin_paroi})
      if (i != n) non_nuls.push_back({position[static_cast<std::size_t>(i)], n});
  }
  cis_matrice_profil& a = m_matrice_symetrique_torsion;
  a = cis_matrice_profil(n, non_nuls);
  cis_int_assembler_conductances(*this, a);
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = cis_int_paroi(*this, j);
    const double g = m_inv_diagonale_matrice_d[j - 1] * w.m_yz_sc_alpha;
    if (w.m_ix_point_debut_paroi != n) a(position[static_cast<std::size_t>(w.m_ix_point_debut_paroi)], n) += g;
    if (w.m_ix_point_fin_paroi != n) a(position[static_cast<std::size_t>(w.m_ix_point_fin_paroi)], n) -= g;
    a(n, n) += w.m_yz_sc_alpha * g;
  }
  a(n, n) += m_inertie_torsion_antisymetrique_k0;
  cis_int_factoriser(*this, a, true, erreur);
  if (erreur) return;

  // Right-hand side -1 in row n: T^T y = b gives y = 0 above row n, so
  // x(n) = -1 / T(n, n)^2 and the rows above follow; x(j) for point j, x(n)
  // the rate of twist's.
  std::vector<double> solution(static_cast<std::size_t>(n), 0.0);
  solution[static_cast<std::size_t>(n) - 1] = -1.0 / (std::as_const(a)(n, n) * std::as_const(a)(n, n));
  a.remonter(solution, n - 1);
  std::vector<double> x(static_cast<std::size_t>(n) + 1, 0.0);
  for (int j = 1; j <= n; ++j)
    x[static_cast<std::size_t>(j)] = solution[static_cast<std::size_t>(position[static_cast<std::size_t>(j)] - 1)];
  for (int j = 1; j <= n; ++j) cis_int_point(*this, j).m_variable_lagrange_torsion = x[j];
  m_lambda_nn = x[n];

  // Torsion flow of each wall; point n has no warping unknown.
  for (int j = 1; j <= m_nb_parois; ++j) {
    cis_paroi& w = cis_int_paroi(*this, j);
    const double lambda_s = w.m_ix_point_debut_paroi < n ? x[w.m_ix_point_debut_paroi] : 0.0;
    const double lambda_e = w.m_ix_point_fin_paroi < n ? x[w.m_ix_point_fin_paroi] : 0.0;
    w.m_flux_torsion = m_inv_diagonale_matrice_d[j - 1] * (lambda_e - lambda_s - w.m_yz_sc_alpha * m_lambda_nn);
    m_flux_maximal_t = std::max(m_flux_maximal_t, std::fabs(w.m_flux_torsion));
  }
}

void cis_cisaillement_section::cis_calcul_caracteristiques_sectorielles() {
  const int n = m_nb_points_jonction;
  const double yc = m_centre_torsion_rep_principal_curv_final_y;
  const double zc = m_centre_torsion_rep_principal_curv_final_z;
  const cis_point_jonction_parois& pn = cis_int_point(*this, n);
  const double lambda_nn = pn.m_variable_lagrange_torsion;
  // Sectorial coordinates with the pole at the shear centre, 0 at point n.
  std::vector<double> omega(static_cast<std::size_t>(n) + 1, 0.0);
  for (int j = 1; j <= n - 1; ++j) {
    const cis_point_jonction_parois& p = cis_int_point(*this, j);
    omega[j] = p.m_variable_lagrange_torsion / lambda_nn + (p.m_curv_final_y - pn.m_curv_final_y) * zc +
               (pn.m_curv_final_z - p.m_curv_final_z) * yc;
  }
  // The walls in the sectorial integrals.
  std::vector<loc_paroi_sectorielle> parois(static_cast<std::size_t>(m_nb_parois) + 1);
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = cis_int_paroi(*this, j);
    const cis_point_jonction_parois& ps = *w.m_pt_point_debut_paroi;
    const cis_point_jonction_parois& pe = *w.m_pt_point_fin_paroi;
    const double rho = ((pe.m_curv_final_z - zc) * (ps.m_curv_final_y - yc) -
                        (ps.m_curv_final_z - zc) * (pe.m_curv_final_y - yc)) /
                       w.m_lg_paroi;
    parois[j] = {w.m_lg_paroi, cis_int_e1(w), cis_int_e2(w), rho, w.m_flux_torsion * m_inertie_torsion_totale,
                 w.m_type_paroi == 1};
  }
  // Zero mean over the section.
  double moment = 0.0;
  for (int j = 1; j <= m_nb_parois; ++j)
    moment += loc_integrale_w_t(parois[j], omega[cis_int_paroi(*this, j).m_ix_point_debut_paroi]);
  for (int j = 1; j <= n; ++j) {
    omega[j] -= moment / m_ax_curv_final;
    cis_int_point(*this, j).m_aire_sectorielle_principale = omega[j];
    m_aire_sectorielle_maximale = std::max(m_aire_sectorielle_maximale, omega[j]);
  }
  // Warping inertia and polar tangent inertia.
  double i_omega = 0.0;
  double i_pt = 0.0;
  for (int j = 1; j <= m_nb_parois; ++j) {
    const loc_paroi_sectorielle& p = parois[j];
    i_omega += loc_integrale_w2_t(p, omega[cis_int_paroi(*this, j).m_ix_point_debut_paroi]);
    const double t_moyen = p.constante ? p.e1 : (p.e1 + p.e2) / 2.0;
    i_pt += t_moyen * p.rho * p.rho * p.lg;
  }
  m_inertie_sectorielle = i_omega;
  m_inertie_polaire_tangente = i_pt;
}
