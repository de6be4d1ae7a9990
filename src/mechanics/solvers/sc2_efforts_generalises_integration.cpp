// Creep-aware integration of stresses and tangent stiffness over the creep
// solver's prepared section.
#include "mechanics/solvers/sc2_efforts_generalises_interne.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

using vec3 = eff_g_vec3;
using mat6 = eff_g_mat6;

// The context of mother zone r for the section plane d and the section's
// history tab (its last column is d): the zone's law, its plane and, when
// it creeps with a coefficient above 0, its approximation law and history.
// A zone's own plane is added to the section's (initial kind) or replaces
// them all (final kind).
eff_g_contexte loc_g_prepare_global_mere(const Zone_g_loc_type& r, const vec3& d, std::span<const vec3> tab) {
  eff_g_contexte ctx;
  ctx.loi = &r.loi;
  ctx.calcul_fluage = eff_g_int_calcul_fluage(r);
  if (ctx.calcul_fluage) {
    ctx.loi_aff_par_mor = &r.loi_aff_par_mor;
    ctx.coefficient_fluage = r.c_fluage;
  }
  ctx.deform_zone = eff_int_plan_zone(r, d);
  ctx.nb_deform_zone = static_cast<int>(tab.size());
  if (ctx.calcul_fluage)
    for (std::size_t i = 0; i < tab.size(); ++i) ctx.tab_deform_zone[i] = eff_int_plan_zone(r, tab[i]);
  return ctx;
}

// Integral over record r's own shape with the context (profil and semis with
// their material parameter when `matiere`, else with their footprint), and
// the strain-limit test of r: with the history by pieces for a creeping zone
// of two columns or more, else at the zone's single plane.
void int_g_efforts(const Zone_g_loc_type& r, const eff_g_contexte& ctx, vec3& eff, mat6* mat, bool matiere,
                   std::array<int, 2>& ier_2) {
  eff = {0.0, 0.0, 0.0};
  if (mat != nullptr) mat->fill(0.0);
  if (r.type_zone < sc2_par_contour || r.type_zone > sc2_par_semis) return;
  const double p = eff_int_parametre_surface(r, matiere);
  if (p == 0.0) return;
  if (ctx.calcul_fluage && ctx.nb_deform_zone != 1) {
    int_efforts_fluage(r, ctx, r.yz_points, p, eff, mat, ier_2);
    return;
  }
  const vec3& plan = ctx.calcul_fluage ? ctx.tab_deform_zone[0] : ctx.deform_zone;
  eff_int_integrer(r.type_zone, r.yz_points, p, *ctx.loi, plan, eff, mat);
  if (ier_2[0] == 0 && eff_g_int_est_plastifiee(r, r.yz_points, plan)) ier_2 = {err_epsilon_lim, r.num_zone};
}

// The creep solver for the integration of its table under the section plane
// d with the section's history tab (its last column is d); the strain-limit
// test in every shape integral.
struct loc_g_solveur {
  const vec3& d;
  std::span<const vec3> tab;
  std::array<int, 2>& ier_2;

  eff_g_contexte contexte(const Zone_g_loc_type& r) const { return loc_g_prepare_global_mere(r, d, tab); }
  void propre(const Zone_g_loc_type& r, const eff_g_contexte& ctx, vec3& eff, mat6* mat) const {
    int_g_efforts(r, ctx, eff, mat, true, ier_2);
  }
  void empreinte(const Zone_g_loc_type& r, const eff_g_contexte& ctx, vec3& eff, mat6* mat) const {
    int_g_efforts(r, ctx, eff, mat, false, ier_2);
  }
};

}  // namespace

void eff_g_int_efforts_point(const vec3& deform_section, std::span<const vec3> tab_deform_section,
                             vec3& efforts_section, mat6* mat_section, std::array<int, 2>& ier_2) {
  efforts_section = {0.0, 0.0, 0.0};
  if (mat_section != nullptr) mat_section->fill(0.0);
  ier_2 = {0, 0};
  const int nb = static_cast<int>(tab_deform_section.size());
  if (nb < 1 || nb > eff_g_nb_max_deform) {
    ier_2 = {err_dim_tab, nb};
    return;
  }
  eff_int_sommer_zones(glob_g_loc_zones, loc_g_solveur{deform_section, tab_deform_section, ier_2}, efforts_section,
                       mat_section);
}

void eff_g_efforts_section(const vec3& deform_section, std::span<const vec3> tab_deform_section,
                           vec3& efforts_section, mat6* mat_section, std::array<int, 2>& ier_2) {
  const eff_int_point& o = glob_g_point_calcul;
  std::array<vec3, eff_g_nb_max_deform> historique{};
  const std::size_t nb = tab_deform_section.size();
  if (nb < 1 || nb > historique.size()) {
    // Refused there, before anything is integrated.
    eff_g_int_efforts_point(deform_section, tab_deform_section, efforts_section, mat_section, ier_2);
    return;
  }
  for (std::size_t j = 0; j < nb; ++j) historique[j] = eff_int_plan_vers_point(tab_deform_section[j], o);
  eff_g_int_efforts_point(eff_int_plan_vers_point(deform_section, o), {historique.data(), nb}, efforts_section,
                          mat_section, ier_2);
  efforts_section = eff_int_efforts_depuis_point(efforts_section, o);
  if (mat_section != nullptr) *mat_section = eff_int_raideur_depuis_point(*mat_section, o);
}

std::array<double, 6> eff_g_mat_zone(int rang_zone) {
  // The zero plane is the same about any point.
  const vec3 deform_nulle{0.0, 0.0, 0.0};
  std::array<int, 2> ier{0, 0};
  return eff_int_raideur_depuis_point(
      eff_int_raideur_zone(glob_g_loc_zones, rang_zone, loc_g_solveur{deform_nulle, {&deform_nulle, 1}, ier}),
      glob_g_point_calcul);
}

std::array<double, 3> eff_g_mat_acier(int rang_zone, const vec3& deform_section) {
  // A one-column history holding the plane itself: a creeping zone integrates at that plane.
  std::array<int, 2> ier{0, 0};
  const vec3 plan = eff_int_plan_vers_point(deform_section, glob_g_point_calcul);
  return eff_int_efforts_depuis_point(
      eff_int_efforts_acier(glob_g_loc_zones, rang_zone, loc_g_solveur{plan, {&plan, 1}, ier}), glob_g_point_calcul);
}
