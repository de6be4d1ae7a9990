// Creep-aware integration of stresses and tangent stiffness over the creep
// solver's prepared section.
#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/solvers/sc2_efforts_generalises_interne.hpp"

namespace {

using vec3 = eff_g_vec3;
using mat6 = eff_g_mat6;

// Strain of the plane at (y, z).
inline double loc_deformation(const vec3& d, double y, double z) { return d[0] + d[1] * z - d[2] * y; }

}  // namespace

bool eff_g_int_est_plastifiee(const Zone_g_loc_type& zone, const sc2_matrice& yz_points, const vec3& plan) {
  const int m = yz_points.colonnes();
  if (m == 0) return false;
  double e_min = loc_deformation(plan, yz_points(0, 0), yz_points(1, 0));
  double e_max = e_min;
  for (int k = 1; k < m; ++k) {
    const double e = loc_deformation(plan, yz_points(0, k), yz_points(1, k));
    if (e < e_min) e_min = e;
    if (e > e_max) e_max = e;
  }
  double epsilon_min = sc2_par_sans_limite, epsilon_max = sc2_par_sans_limite;
  gbd_loi_lire_bornes(zone.loi, epsilon_min, epsilon_max);
  return (epsilon_min != sc2_par_sans_limite && e_min < epsilon_min - zone.epsilon_z) ||
         (epsilon_max != sc2_par_sans_limite && e_max > epsilon_max - zone.epsilon_z);
}

void eff_g_int_integrer(int type_zone, const sc2_matrice& yz_points, double p, const gbd_loi& loi, const vec3& plan,
                        vec3& eff, mat6* mat) {
  switch (type_zone) {
    case sc2_par_contour:
    case sc2_par_trame: eff_integrer_contour(yz_points, loi, plan, eff, mat); break;
    case sc2_par_profil: eff_integrer_profil(yz_points, p, loi, plan, eff, mat); break;
    case sc2_par_semis: eff_integrer_semis(yz_points, p, loi, plan, eff, mat); break;
    default: break;
  }
}
