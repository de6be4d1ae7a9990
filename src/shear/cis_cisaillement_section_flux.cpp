// Shear section: wall conductances and the open-wall torsion constant, the
// numbering and assembly of the conductance matrix, the shear flows of each
// principal direction with the shear centre, the reduced shear areas and the
// final unit flows.
// Calls the profile matrices of the shear library (7), the command errors and
// number texts of the reader (1).
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "shear/cis_cisaillement_section_interne.hpp"

namespace {

// Values of one wall along one direction: length, start and end coordinates,
// thicknesses of the flow integrals (equal for a wall of constant thickness).
struct loc_paroi_direction {
  double lg, cs, ce, e1, e2;
  bool constante;
};

loc_paroi_direction loc_donnees(const cis_paroi& w, int ix_y_z) {
  return {w.m_lg_paroi,
          cis_int_coordonnee(*w.m_pt_point_debut_paroi, ix_y_z),
          cis_int_coordonnee(*w.m_pt_point_fin_paroi, ix_y_z),
          cis_int_e1(w),
          cis_int_e2(w),
          w.m_type_paroi == 1};
}

// First moment S(L) = int_0^L c t dx over the whole wall.
double loc_moment_statique_total(const loc_paroi_direction& p) {
  if (p.constante) return (p.cs + p.ce) * p.e1 * p.lg / 2.0;
  return ((2.0 * p.e2 + p.e1) * p.ce + (2.0 * p.e1 + p.e2) * p.cs) * p.lg / 6.0;
}

// Mean of S(x) over the wall, (1/L) int_0^L S dx.
double loc_moment_statique_moyen(const loc_paroi_direction& p) {
  if (p.constante) return (2.0 * p.cs + p.ce) * p.e1 * p.lg / 6.0;
  return ((p.e2 + p.e1) * p.ce + (3.0 * p.e1 + p.e2) * p.cs) * p.lg / 12.0;
}

// int_0^L S(x)/t(x) dx.
double loc_integrale_s_sur_t(const loc_paroi_direction& p) {
  const double lg = p.lg;
  if (p.constante) return lg * lg * (2.0 * p.cs + p.ce) / 6.0;
  const double e1 = p.e1;
  const double e2 = p.e2;
  const double de = e2 - e1;
  const double dc = p.ce - p.cs;
  const double d = p.cs * e2 - p.ce * e1;
  return lg * lg / (de * de * de) *
         ((e2 * e2 * e2 - e1 * e1 * e1) * dc / 9.0 + (e2 * e2 - e1 * e1) * d / 4.0 -
          std::log(e2 / e1) * (d * e1 * e1 / 2.0 + dc * e1 * e1 * e1 / 3.0));
}

// int_0^L Q(x)^2/t(x) dx for Q = q0 + S.
double loc_integrale_q2_sur_t(const loc_paroi_direction& p, double q0) {
  const double lg = p.lg;
  if (p.constante) {
    const double t = p.e1;
    const double a = (p.ce - p.cs) * t / (2.0 * lg);
    const double b = t * p.cs;
    const double l2 = lg * lg;
    return (lg / t) * (q0 * q0 + b * q0 * lg + (b * b + 2.0 * a * q0) * l2 / 3.0 + a * b * l2 * lg / 2.0 +
                       a * a * l2 * l2 / 5.0);
  }
  // Q as a function of the thickness: Q = A t3 + B t2 + C.
  const double e1 = p.e1;
  const double e2 = p.e2;
  const double de = e2 - e1;
  const double r = lg / (de * de);
  const double ca = r * (p.ce - p.cs) / 3.0;
  const double cb = r * (p.cs * e2 - p.ce * e1) / 2.0;
  const double cc = q0 - (cb * e1 * e1 + ca * e1 * e1 * e1);
  const auto puissance = [](double x, int k) {
    double r = 1.0;
    for (int i = 0; i < k; ++i) r *= x;
    return r;
  };
  const auto ecart = [&](int k) { return puissance(e2, k) - puissance(e1, k); };
  return (lg / de) * (ca * ca * ecart(6) / 6.0 + 2.0 * ca * cb * ecart(5) / 5.0 + cb * cb * ecart(4) / 4.0 +
                      2.0 * ca * cc * ecart(3) / 3.0 + cb * cc * ecart(2) + cc * cc * std::log(e2 / e1));
}

// The start flows of a direction as stored on a wall.
double& loc_flux_debut(cis_paroi& w, int ix_y_z) {
  return ix_y_z == cis_cisaillement_section::coordonnees_y ? w.m_flux_cisaillement_ori_orth_z
                                                            : w.m_flux_cisaillement_ori_orth_y;
}

}  // namespace

void cis_int_numeroter_points(cis_cisaillement_section& s) {
  const int n = s.m_nb_points_jonction;
  std::vector<std::array<int, 2>> aretes;
  for (int j = 1; j <= s.m_nb_parois; ++j) {
    const cis_paroi& w = cis_int_paroi(s, j);
    if (w.m_ix_point_debut_paroi != n && w.m_ix_point_fin_paroi != n)
      aretes.push_back({w.m_ix_point_debut_paroi, w.m_ix_point_fin_paroi});
  }
  // The points' own order is kept unless the numbering that narrows the
  // profile shrinks it eightfold: a cut numbers the pieces of each wall one
  // after the other, which keeps the profile narrow already, and the same
  // order of the sums gives the same rounding whatever the cut.
  std::vector<int> position = cis_numerotation_profil(n - 1, aretes);
  std::vector<std::array<int, 2>> renumerotees;
  for (const std::array<int, 2>& a : aretes)
    renumerotees.push_back({position[static_cast<std::size_t>(a[0])], position[static_cast<std::size_t>(a[1])]});
  if (8 * cis_taille_profil(n - 1, renumerotees) >= cis_taille_profil(n - 1, aretes))
    for (int i = 0; i < n; ++i) position[static_cast<std::size_t>(i)] = i;
  position.push_back(n);
  s.m_position_profil = std::move(position);
}

std::vector<std::array<int, 2>> cis_int_non_nuls_conductances(cis_cisaillement_section& s) {
  const int n = s.m_nb_points_jonction;
  const std::vector<int>& position = s.m_position_profil;
  std::vector<std::array<int, 2>> non_nuls;
  for (int j = 1; j <= s.m_nb_parois; ++j) {
    const cis_paroi& w = cis_int_paroi(s, j);
    if (w.m_ix_point_debut_paroi != n && w.m_ix_point_fin_paroi != n)
      non_nuls.push_back({position[static_cast<std::size_t>(w.m_ix_point_debut_paroi)],
                          position[static_cast<std::size_t>(w.m_ix_point_fin_paroi)]});
  }
  return non_nuls;
}

void cis_int_assembler_conductances(cis_cisaillement_section& s, cis_matrice_profil& a) {
  const int n = s.m_nb_points_jonction;
  const std::vector<int>& position = s.m_position_profil;
  for (int j = 1; j <= s.m_nb_parois; ++j) {
    const cis_paroi& w = cis_int_paroi(s, j);
    const double d = s.m_inv_diagonale_matrice_d[j - 1];
    const int i = w.m_ix_point_debut_paroi;
    const int k = w.m_ix_point_fin_paroi;
    const int pi = position[static_cast<std::size_t>(i)];
    const int pk = position[static_cast<std::size_t>(k)];
    if (i != n && k != n) a(pi, pk) -= d;
    if (i != n) a(pi, pi) += d;
    if (k != n) a(pk, pk) += d;
  }
}

void cis_int_factoriser(cis_cisaillement_section& s, cis_matrice_profil& a, bool torsion, bool& erreur) {
  const int ligne = cis_factorisation_choleski(a, cis_int_eps_pivot);
  if (ligne == 0) return;
  const int n = s.m_nb_points_jonction;
  const std::string seuil =
      " inferieur a " + std::string(cis_int_eps_pivot_texte) + " fois son terme diagonal";
  std::string cause;
  if (torsion && ligne == n) {
    // The open walls' own stiffness K_0 is lost in the rounding of the
    // closed-cell terms it is added to: walls too thin for their length.
    cause = "pivot de la rotation de torsion" + seuil + " (parois trop minces devant leurs longueurs)";
  } else {
    // The junction point of that row: conductances e / L of the walls that
    // meet there many orders of magnitude apart.
    const auto i = std::find(s.m_position_profil.begin(), s.m_position_profil.end(), ligne);
    const int point = cis_int_point(s, static_cast<int>(i - s.m_position_profil.begin())).m_no_externe_point;
    cause = "pivot du point " + std::string(vek_chaine_numerique_entier(point).trim()) + " de la matrice de " +
            (torsion ? "torsion" : "cisaillement") + seuil + " (rapports epaisseur/longueur des parois trop disparates)";
  }
  vek_erreur_commande(
      "Erreur de calcul du Cisaillement/torsion : Rigidite de cisaillement ou de torsion incorrecte : " + cause, erreur);
}

void cis_cisaillement_section::cis_calcul_caracteristiques_cisaillement_parois_minces(bool& erreur) {
  const int n = m_nb_points_jonction;
  // Open-wall torsion constant, conductances and swept areas.
  double k0 = 0.0;
  for (int j = 1; j <= m_nb_parois; ++j) {
    cis_paroi& w = cis_int_paroi(*this, j);
    const double e1f = w.m_epaisseur_debut_paroi_finale;
    const double e2f = w.m_epaisseur_fin_paroi_finale;
    const double e_m = (e1f + e2f) / 2.0;
    const double lg = w.m_lg_paroi;
    // int_0^L t^3/3 dx for t linear from e1f to e2f.
    k0 += lg * e_m * (e1f * e1f + e2f * e2f) / 6.0;
    // Conductance 1 / int_0^L dx/t.
    m_inv_diagonale_matrice_d[j - 1] = w.m_type_paroi == 1 ? e1f / lg : (e2f - e1f) / (lg * std::log(e2f / e1f));
    const cis_point_jonction_parois& ps = *w.m_pt_point_debut_paroi;
    const cis_point_jonction_parois& pe = *w.m_pt_point_fin_paroi;
    w.m_yz_sc_alpha = ps.m_curv_final_y * pe.m_curv_final_z - ps.m_curv_final_z * pe.m_curv_final_y;
  }
  m_inertie_torsion_antisymetrique_k0 = k0;

  // The conductance matrix of the points but n, and its factor, its rows
  // numbered so that its profile stays narrow.
  for (int j = 1; j <= m_nb_parois; ++j) {
    cis_paroi& w = cis_int_paroi(*this, j);
    w.m_flux_cisaillement_ori_orth_y = 0.0;
    w.m_flux_cisaillement_ori_orth_z = 0.0;
  }
  cis_int_numeroter_points(*this);
  m_matrice_symetrique_cisaillement = cis_matrice_profil(n - 1, cis_int_non_nuls_conductances(*this));
  cis_int_assembler_conductances(*this, m_matrice_symetrique_cisaillement);
  cis_int_factoriser(*this, m_matrice_symetrique_cisaillement, false, erreur);
  if (erreur) return;

  // Shear centre: each coordinate from the flows of the other direction.
  double y_ct = 0.0;
  if (!cis_inertie_nulle(m_i_y_principal_curv_final))
    cis_calcul_inconnues_cisaillement(coordonnees_z, m_i_y_principal_curv_final, y_ct);
  m_centre_torsion_rep_principal_curv_final_y = -y_ct;
  double z_ct = 0.0;
  if (!cis_inertie_nulle(m_i_z_principal_curv_final))
    cis_calcul_inconnues_cisaillement(coordonnees_y, m_i_z_principal_curv_final, z_ct);
  m_centre_torsion_rep_principal_curv_final_z = z_ct;
  const double yc = m_centre_torsion_rep_principal_curv_final_y;
  const double zc = m_centre_torsion_rep_principal_curv_final_z;
  const double c = m_cos_alpha_curv_final;
  const double s = m_sin_alpha_curv_final;
  m_centre_torsion_rep_travail_y = m_y_cg_curv_final + c * yc - s * zc;
  m_centre_torsion_rep_travail_z = m_z_cg_curv_final + s * yc + c * zc;

  cis_calcul_sections_reduites(coordonnees_y, m_i_z_principal_curv_final, m_section_reduite_effort_tranchant_y);
  cis_calcul_sections_reduites(coordonnees_z, m_i_y_principal_curv_final, m_section_reduite_effort_tranchant_z);
}

void cis_cisaillement_section::cis_calcul_inconnues_cisaillement(int ix_y_z, double inertie_principale,
                                                                 double& yz_ct) {
  const int n = m_nb_points_jonction;
  const int m = m_nb_parois;
  std::vector<double> ttf(static_cast<std::size_t>(m) + 1);  // int S/t dx of each wall, from 1
  std::vector<double> ttc(static_cast<std::size_t>(n));      // right-hand side, points 1..n-1
  std::vector<double> lambda(static_cast<std::size_t>(n) + 1, 0.0);  // nodal unknowns, lambda(n) = 0

  for (int j = 1; j <= m; ++j) ttf[j] = loc_integrale_s_sur_t(loc_donnees(cis_int_paroi(*this, j), ix_y_z));
  // Each point but n: flows arriving equal flows leaving.
  for (int j = 1; j <= m; ++j) {
    const cis_paroi& w = cis_int_paroi(*this, j);
    const double r = ttf[j] * m_inv_diagonale_matrice_d[j - 1];
    if (w.m_ix_point_debut_paroi != n) ttc[w.m_ix_point_debut_paroi] -= r;
    if (w.m_ix_point_fin_paroi != n) ttc[w.m_ix_point_fin_paroi] += r;
  }
  for (int j = 1; j <= m; ++j) {
    const cis_paroi& w = cis_int_paroi(*this, j);
    if (w.m_ix_point_fin_paroi != n) ttc[w.m_ix_point_fin_paroi] -= loc_moment_statique_total(loc_donnees(w, ix_y_z));
  }
  // T^T T lambda = ttc, in the rows of the matrix.
  const std::vector<int>& position = m_position_profil;
  std::vector<double> x(static_cast<std::size_t>(n) - 1);
  for (int i = 1; i <= n - 1; ++i) x[static_cast<std::size_t>(position[static_cast<std::size_t>(i)] - 1)] = ttc[i];
  m_matrice_symetrique_cisaillement.resoudre(x);
  for (int i = 1; i <= n - 1; ++i)
    lambda[static_cast<std::size_t>(i)] = x[static_cast<std::size_t>(position[static_cast<std::size_t>(i)] - 1)];
  // Start flows, and the moment of the flows about the centroid.
  double moment = 0.0;
  for (int j = 1; j <= m; ++j) {
    cis_paroi& w = cis_int_paroi(*this, j);
    const double q0 = m_inv_diagonale_matrice_d[j - 1] *
                      (lambda[w.m_ix_point_fin_paroi] - lambda[w.m_ix_point_debut_paroi] - ttf[j]);
    loc_flux_debut(w, ix_y_z) = q0;
    moment += (q0 + loc_moment_statique_moyen(loc_donnees(w, ix_y_z))) * w.m_yz_sc_alpha;
  }
  yz_ct = moment / inertie_principale;
}

void cis_cisaillement_section::cis_calcul_sections_reduites(int ix_y_z, double ai, double& section_reduite) {
  // A direction whose inertia carries no flow has no shear area: its start
  // flows were not solved, and the ratio of two rounding noises is no area.
  if (cis_inertie_nulle(ai)) {
    section_reduite = 0.0;
    return;
  }
  double w_total = 0.0;
  for (int j = 1; j <= m_nb_parois; ++j) {
    cis_paroi& w = cis_int_paroi(*this, j);
    w_total += loc_integrale_q2_sur_t(loc_donnees(w, ix_y_z), loc_flux_debut(w, ix_y_z));
  }
  section_reduite = w_total == 0.0 ? 0.0 : ai * ai / w_total;
}

void cis_cisaillement_section::cis_calcul_flux_unitaires_finaux_parois_minces() {
  const double iz = m_i_z_principal_curv_final;
  const double iy = m_i_y_principal_curv_final;
  for (int j = 1; j <= m_nb_parois; ++j) {
    cis_paroi& w = cis_int_paroi(*this, j);
    const double e1 = w.m_epaisseur_debut_paroi;
    const double e2 = w.m_epaisseur_fin_paroi;
    const double e_m = (e1 + e2) / 2.0;
    const double k = (2.0 * e2 + e1) / 6.0;
    const cis_point_jonction_parois& ps = *w.m_pt_point_debut_paroi;
    const cis_point_jonction_parois& pe = *w.m_pt_point_fin_paroi;
    const double lg = w.m_lg_paroi;
    // One force direction, coordinate c and inertia I: q = -(q0 + int c t dx) / I,
    // t linear between the given thicknesses; no flow without inertia.
    auto flux_final = [&](double inertie, double c_debut, double c_fin, double& ori, double& ext, double& maximal) {
      if (cis_inertie_nulle(inertie)) {
        ext = 0.0;
        return;
      }
      const double q0 = ori;
      const double q1 = ((c_fin - c_debut) * k + c_debut * e_m) * lg + q0;
      ori = -q0 / inertie;
      ext = -q1 / inertie;
      maximal = std::max({maximal, std::fabs(ori), std::fabs(ext)});
    };
    // Force along Y with Y and I_Z, then along Z with Z and I_Y.
    flux_final(iz, ps.m_curv_final_y, pe.m_curv_final_y, w.m_flux_cisaillement_ori_orth_z,
               w.m_flux_cisaillement_ext_orth_z, m_flux_maximal_fy);
    flux_final(iy, ps.m_curv_final_z, pe.m_curv_final_z, w.m_flux_cisaillement_ori_orth_y,
               w.m_flux_cisaillement_ext_orth_y, m_flux_maximal_fz);
    // Open-wall torsion stress per unit torque: t_m / K_t, negative.
    w.m_contrainte_torsion_antisymetrique_tau_2 = m_lambda_nn * e_m;
  }
  m_inertie_torsion_totale = -1.0 / m_lambda_nn;
  m_inertie_torsion_fermee_k1 = m_inertie_torsion_totale - m_inertie_torsion_antisymetrique_k0;
}
