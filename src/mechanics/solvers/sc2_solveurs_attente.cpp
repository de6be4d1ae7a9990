// Placeholders of the solver entries until the solvers are built: each one
// reports an internal error (40000, 0) under its own name, so that a run that
// reaches a computation stops there instead of going on with zeros. The
// entries without an error pair record it on the error stack all the same.
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_solveurs.hpp"

namespace {

void loc_non_disponible(std::string_view nom, std::array<int, 2>& ier_2) {
  ier_2 = {err_interne, 0};
  err_traiter(nom, ier_2);
}

void loc_non_disponible(std::string_view nom) {
  std::array<int, 2> ier_2{};
  loc_non_disponible(nom, ier_2);
}

}  // namespace

void eff_g_section_calcul(gbd_section&, int, std::array<int, 2>& ier_2) {
  loc_non_disponible("EFF_G_Section_Calcul", ier_2);
}

void eff_g_vider() {}  // nothing was prepared

void eff_solliciter_permanent_section(bool, const std::array<double, 3>&, std::array<double, 3>&, sc2_tab_deform&,
                                      int& nb_tab_deform_section, std::array<int, 2>& ier_2) {
  nb_tab_deform_section = 0;
  loc_non_disponible("EFF_Solliciter_Permanent_Section", ier_2);
}

void eff_solliciter_final_section(bool, const sc2_tab_deform&, int, const std::array<double, 3>&,
                                  std::array<double, 3>&, std::array<int, 2>& ier_2) {
  loc_non_disponible("EFF_Solliciter_Final_Section", ier_2);
}

void dgi_interaction(bool, gbd_section&, int, const sc2_matrice&, double, sc2_matrice& xy_points,
                     std::array<int, 2>& ier_2) {
  xy_points.remplir(0.0);
  loc_non_disponible("DGI_Interaction", ier_2);
}

void dim_dimensionner(gbd_section&, std::span<const int>, std::span<const int>, const sc2_matrice&, std::optional<int>,
                      std::array<int, 2>& ier_2) {
  loc_non_disponible("DIM_Dimensionner", ier_2);
}

void rdm_deformation_point_zone(const gbd_section&, const gbd_zone&, const std::array<double, 2>&,
                                const std::array<double, 3>&, double& epsilon_0, double& epsilon,
                                double& delta_epsilon) {
  epsilon_0 = epsilon = delta_epsilon = 0.0;
  loc_non_disponible("RDM_Deformation_Point_Zone");
}

void rdm_contrainte_point_zone(const gbd_zone&, const gbd_loi&, double, double& sigma, double& delta_sigma,
                               std::array<int, 2>& ier_2, bool) {
  sigma = delta_sigma = 0.0;
  loc_non_disponible("RDM_Contrainte_Point_Zone", ier_2);
}

double rdm_young_materiau(const gbd_loi&, double) {
  loc_non_disponible("RDM_Young_Materiau");
  return 0.0;
}

void rdm_deformation_materiau(const gbd_loi&, double, double& epsilon, std::array<int, 2>& ier_2) {
  epsilon = 0.0;
  loc_non_disponible("RDM_Deformation_Materiau", ier_2);
}

void rdm_etat_point_zone_fluage(const gbd_loi&, const std::array<double, 2>&, double, const std::array<double, 3>&,
                                const std::array<double, 3>&, double& epsilon_perm, double& epsilon_fluage,
                                double& epsilon_final, double& sigma_perm, double& sigma_final) {
  epsilon_perm = epsilon_fluage = epsilon_final = sigma_perm = sigma_final = 0.0;
  loc_non_disponible("RDM_Etat_Point_Zone_Fluage");
}
