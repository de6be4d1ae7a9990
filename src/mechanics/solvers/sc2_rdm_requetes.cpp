// Modulus and inverse of a law, strains and stresses at a point of a zone,
// and the creep state of a point.
#include <cmath>
#include <vector>

#include "mechanics/solvers/rac_racines.hpp"
#include "mechanics/solvers/sc2_rdm.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_gbd_sect.hpp"

namespace {

// Outer bound of the first and of the last interval in the inversion.
constexpr double infini = 3.022314549036573e23;
// Stress below which a point counts as not compressed in the creep state, and the width at which its
// bisection stops (the single-precision value of 1e-6).
constexpr double loc_seuil_fluage = 9.999999974752427e-07;
// Halvings of the creep bisection: enough to bring any finite stress below the threshold.
constexpr int loc_max_bissections_fluage = 2200;

// Strain of the plane at (y, z).
double loc_deformation(const std::array<double, 3>& d, const std::array<double, 2>& yz) {
  return d[0] + d[1] * yz[1] - d[2] * yz[0];
}

// What the law adds from the strain x - epsilon_0 to x raised by epsilon_z.
double loc_contrainte_ajoutee(const gbd_loi& loi, double x, double epsilon_z, double epsilon_0) {
  return rdm_contrainte_materiau(loi, x + epsilon_z) - rdm_contrainte_materiau(loi, x - epsilon_0);
}

}  // namespace

double rdm_young_materiau(const gbd_loi& loi, double epsilon) {
  if (gbd_loi_degre(loi) <= 0) return 0.0;
  return loi.coeffs(1, rdm_intervalle(epsilon, loi.epsilons) - 1);
}

double rdm_young_origine(const gbd_loi& loi, bool traction) {
  if (!traction) return rdm_young_materiau(loi, 0.0);
  if (gbd_loi_degre(loi) <= 0) return 0.0;
  // The left limit at 0: the last interval that starts below 0 (the first
  // one, open towards the tensions, when none does).
  int i = 1;
  while (i < static_cast<int>(loi.epsilons.size()) && loi.epsilons[static_cast<std::size_t>(i)] < 0.0) ++i;
  return loi.coeffs(1, i - 1);
}

bool rdm_chercher_deformation_materiau(const gbd_loi& loi, double sigma, double& epsilon) {
  const int k = gbd_loi_nbre_interv(loi);
  const int lignes = loi.coeffs.lignes();
  std::vector<double> poly(static_cast<std::size_t>(lignes));
  std::array<double, 3> racs{};
  bool trouve = false;
  double meilleur = 0.0;
  for (int i = 0; i < k; ++i) {
    // Interval i runs from its start to the next one; the first and the last are open-ended.
    const double b_inf = i == 0 ? -infini : loi.epsilons[static_cast<std::size_t>(i)];
    const double b_sup = i == k - 1 ? infini : loi.epsilons[static_cast<std::size_t>(i + 1)];
    for (int j = 0; j < lignes; ++j) poly[static_cast<std::size_t>(j)] = loi.coeffs(j, i);
    if (lignes > 0) poly[0] -= sigma;
    int n = 0;
    rac_chercher(poly, n, racs, std::nullopt, b_inf, b_sup);
    if (n == 0) continue;
    double candidat = 0.0;
    if (n == rac_infinite) {
      // Every strain of the interval gives the stress.
      if (k == 1) {
        trouve = true;
        meilleur = 0.0;
        break;
      }
      candidat = std::abs(b_inf) <= std::abs(b_sup) ? b_inf : b_sup;
    } else {
      candidat = racs[0];
      for (int r = 1; r < n; ++r)
        if (std::abs(racs[static_cast<std::size_t>(r)]) < std::abs(candidat)) candidat = racs[static_cast<std::size_t>(r)];
    }
    if (!trouve || std::abs(candidat) < std::abs(meilleur)) meilleur = candidat;
    trouve = true;
  }
  epsilon = trouve ? meilleur : 0.0;
  return trouve;
}

void rdm_deformation_materiau(const gbd_loi& loi, double sigma, double& epsilon, std::array<int, 2>& ier_2) {
  ier_2 = {0, 0};
  if (rdm_chercher_deformation_materiau(loi, sigma, epsilon)) return;
  ier_2 = {err_non_epsilon, 0};
  err_traiter("RDM_Deformation_Materiau", ier_2);
}

void rdm_deformation_point_zone(const gbd_section& pt_section, const gbd_zone& pt_zone,
                                const std::array<double, 2>& yz_point, const std::array<double, 3>& deform_section,
                                double& epsilon_0, double& epsilon, double& delta_epsilon) {
  double rho = 1.0, epsilon_a = 0.0, epsilon_b = 0.0, epsilon_p = 0.0, epsilon_m = 0.0, epsilon_z = 0.0;
  gbd_zone_lire_modif_loi(pt_zone, rho, epsilon_a, epsilon_b, epsilon_p);
  gbd_zone_lire_epsilon_m_z(pt_zone, epsilon_m, epsilon_z);
  // A tendon tensioned but not grouted (rho 0) does not follow the section.
  epsilon_0 = rho != 0.0 ? loc_deformation(deform_section, yz_point) : 0.0;
  double e = loc_deformation(gbd_sect_deform_zone(pt_section, pt_zone), yz_point);
  if (gbd_zone_type_deform(pt_zone) == sc2_par_def_initiale) e += epsilon_0;
  epsilon = e + epsilon_a;
  delta_epsilon = e + epsilon_z;
}

void rdm_contrainte_point_zone(const gbd_zone& zone, const gbd_loi& loi, double epsilon, double& sigma,
                               double& delta_sigma, std::array<int, 2>& ier_2, bool controle_bornes) {
  double rho = 1.0, epsilon_a = 0.0, epsilon_b = 0.0, epsilon_p = 0.0, epsilon_m = 0.0, epsilon_z = 0.0;
  gbd_zone_lire_modif_loi(zone, rho, epsilon_a, epsilon_b, epsilon_p);
  gbd_zone_lire_epsilon_m_z(zone, epsilon_m, epsilon_z);
  sigma = rdm_contrainte_materiau(loi, epsilon);
  delta_sigma = rdm_contrainte_materiau(loi, epsilon + epsilon_z) - rdm_contrainte_materiau(loi, epsilon_a);
  ier_2 = {0, 0};
  const double x = epsilon + epsilon_z;
  if (loi.epsilon_min != sc2_par_sans_limite && x < loi.epsilon_min) {
    ier_2 = {err_epsilon_min, gbd_zone_num_zone(zone)};
    if (controle_bornes) {
      err_traiter("RDM_Contrainte_Point_Zone", ier_2);
      return;
    }
  }
  if (loi.epsilon_max != sc2_par_sans_limite && x > loi.epsilon_max) {
    ier_2 = {err_epsilon_max, gbd_zone_num_zone(zone)};
    if (controle_bornes) err_traiter("RDM_Contrainte_Point_Zone", ier_2);
  }
}

void rdm_contrainte_equilibre_point_zone(const gbd_zone& zone, const gbd_loi& loi, double epsilon_0, double epsilon,
                                         double& epsilon_loi, double& sigma, double& delta_sigma,
                                         std::array<int, 2>& ier_2, bool controle_bornes) {
  rdm_contrainte_point_zone(zone, loi, epsilon, sigma, delta_sigma, ier_2, controle_bornes);
  epsilon_loi = epsilon;
  if (controle_bornes && ier_2[0] != 0) return;
  double rho = 1.0, epsilon_a = 0.0, epsilon_b = 0.0, epsilon_p = 0.0, epsilon_m = 0.0, epsilon_z = 0.0;
  gbd_zone_lire_modif_loi(zone, rho, epsilon_a, epsilon_b, epsilon_p);
  gbd_zone_lire_epsilon_m_z(zone, epsilon_m, epsilon_z);
  if (!gbd_zone_loi_est_modifiee(zone)) {
    delta_sigma = loc_contrainte_ajoutee(loi, epsilon, epsilon_z, epsilon_0);
    return;
  }
  // The copy the solvers integrate: rho sigma(x + epsilon_a) + sigma_c at the
  // strain x of the plane (a tendon not grouted, rho 0, keeps its tension).
  gbd_loi modifiee;
  gbd_loi_copier(modifiee, loi);
  rdm_modifier_loi(zone, modifiee);
  const double x = epsilon - epsilon_a;
  sigma = rdm_contrainte_materiau(modifiee, x);
  delta_sigma = loc_contrainte_ajoutee(modifiee, x, epsilon_z, epsilon_0);
  epsilon_loi = rho * (x + epsilon_a) + (1.0 - rho) * epsilon_p - epsilon_b;
}

void rdm_etat_point_zone_fluage(const gbd_loi& loi, const std::array<double, 2>& yz_point, double coefficient_fluage,
                                const std::array<double, 3>& deform_permanent_section,
                                const std::array<double, 3>& deform_final_section, double& epsilon_perm,
                                double& epsilon_fluage, double& epsilon_final, double& sigma_perm,
                                double& sigma_final) {
  epsilon_perm = loc_deformation(deform_permanent_section, yz_point);
  epsilon_final = loc_deformation(deform_final_section, yz_point);
  const double s_perm = rdm_contrainte_materiau(loi, epsilon_perm);
  if (s_perm > loc_seuil_fluage) {
    // The permanent stress s balances the law at the permanent strain less the creep strain phi s.
    double bas = 0.0, haut = s_perm;
    for (int i = 0; i < loc_max_bissections_fluage; ++i) {
      const double s = 0.5 * (bas + haut);
      sigma_perm = s;
      epsilon_fluage = coefficient_fluage * s;
      (s - rdm_contrainte_materiau(loi, epsilon_perm - coefficient_fluage * s) > 0.0 ? haut : bas) = s;
      if (!(haut - bas > loc_seuil_fluage)) break;
    }
  } else {
    // A point that is not compressed does not creep.
    sigma_perm = s_perm;
    epsilon_fluage = 0.0;
  }
  sigma_final = rdm_contrainte_materiau(loi, epsilon_final - epsilon_fluage);
}
