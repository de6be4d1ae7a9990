// Creep-aware integration of stresses and tangent stiffness over the creep
// solver's prepared section.
#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/solvers/sc2_efforts_generalises_interne.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

using vec3 = eff_g_vec3;
using mat6 = eff_g_mat6;

// a += f b.
void loc_ajouter(vec3& a, const vec3& b, double f = 1.0) {
  for (std::size_t k = 0; k < 3; ++k) a[k] += f * b[k];
}

void loc_ajouter(mat6& a, const mat6& b, double f = 1.0) {
  for (std::size_t k = 0; k < 6; ++k) a[k] += f * b[k];
}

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
  const bool initiale = r.type_deform == sc2_par_def_initiale;
  const auto plan_zone = [&](const vec3& plan_section) {
    return initiale ? vec3{plan_section[0] + r.deform_zone[0], plan_section[1] + r.deform_zone[1],
                           plan_section[2] + r.deform_zone[2]}
                    : r.deform_zone;
  };
  ctx.deform_zone = plan_zone(d);
  ctx.nb_deform_zone = static_cast<int>(tab.size());
  if (ctx.calcul_fluage)
    for (std::size_t i = 0; i < tab.size(); ++i) ctx.tab_deform_zone[i] = plan_zone(tab[i]);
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
  eff_g_int_integrer(r.type_zone, r.yz_points, p, *ctx.loi, plan, eff, mat);
  if (ier_2[0] == 0 && eff_g_int_est_plastifiee(r, r.yz_points, plan)) ier_2 = {err_epsilon_lim, r.num_zone};
}

// Deducts daughter d's footprint, integrated with the mother's context, from the mother's results.
void loc_g_oter_fille(const Zone_g_loc_type& d, const eff_g_contexte& ctx, vec3& eff, mat6* mat,
                      std::array<int, 2>& ier_2) {
  vec3 e_d{};
  mat6 m_d{};
  int_g_efforts(d, ctx, e_d, mat != nullptr ? &m_d : nullptr, false, ier_2);
  const double c = d.c_remplissage;
  switch (d.type_zone) {
    case sc2_par_contour:
      loc_ajouter(eff, e_d, -1.0);
      if (mat != nullptr) loc_ajouter(*mat, m_d, -1.0);
      break;
    case sc2_par_trame: {
      // The trame's own daughters are holes in it: only its remainder is partly filled.
      vec3 e_g{};
      mat6 m_g{};
      for (const int rang : d.tab_rangs_filles) {
        vec3 e{};
        mat6 m{};
        int_g_efforts(*eff_g_int_zone(rang), ctx, e, &m, false, ier_2);
        loc_ajouter(e_g, e);
        loc_ajouter(m_g, m);
      }
      for (std::size_t k = 0; k < 3; ++k) eff[k] -= e_g[k] + c * (e_d[k] - e_g[k]);
      if (mat != nullptr)
        for (std::size_t k = 0; k < 6; ++k) (*mat)[k] -= m_g[k] + c * (m_d[k] - m_g[k]);
      break;
    }
    case sc2_par_profil:
    case sc2_par_semis:
      loc_ajouter(eff, e_d, -c);
      if (mat != nullptr) loc_ajouter(*mat, m_d, -c);
      break;
    default: break;
  }
}

// One zone's contribution: its own shape, its daughters deducted, its fill coefficient applied.
void loc_g_efforts_zone(const Zone_g_loc_type& r, const vec3& d, std::span<const vec3> tab, vec3& eff, mat6* mat,
                        std::array<int, 2>& ier_2) {
  const eff_g_contexte ctx = loc_g_prepare_global_mere(r, d, tab);
  int_g_efforts(r, ctx, eff, mat, true, ier_2);
  for (const int rang : r.tab_rangs_filles) loc_g_oter_fille(*eff_g_int_zone(rang), ctx, eff, mat, ier_2);
  if (r.c_remplissage != 1.0) {
    for (double& x : eff) x *= r.c_remplissage;
    if (mat != nullptr)
      for (double& x : *mat) x *= r.c_remplissage;
  }
}

}  // namespace

bool eff_g_int_est_plastifiee(const Zone_g_loc_type& zone, const sc2_matrice& yz_points, const vec3& plan) {
  const int m = yz_points.colonnes();
  if (m == 0) return false;
  double e_min = eff_g_int_deformation(plan, yz_points(0, 0), yz_points(1, 0));
  double e_max = e_min;
  for (int k = 1; k < m; ++k) {
    const double e = eff_g_int_deformation(plan, yz_points(0, k), yz_points(1, k));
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

void eff_g_efforts_section(const vec3& deform_section, std::span<const vec3> tab_deform_section,
                           vec3& efforts_section, mat6* mat_section, std::array<int, 2>& ier_2) {
  efforts_section = {0.0, 0.0, 0.0};
  if (mat_section != nullptr) mat_section->fill(0.0);
  ier_2 = {0, 0};
  const int nb = static_cast<int>(tab_deform_section.size());
  if (nb < 1 || nb > eff_g_nb_max_deform) {
    ier_2 = {err_dim_tab, nb};
    return;
  }
  vec3 eff{};
  mat6 mat{};
  for (const Zone_g_loc_type& zone : glob_g_loc_zones) {
    if (!zone.active_non_vide || zone.c_remplissage == 0.0) continue;
    loc_g_efforts_zone(zone, deform_section, tab_deform_section, eff, mat_section != nullptr ? &mat : nullptr,
                       ier_2);
    loc_ajouter(efforts_section, eff);
    if (mat_section != nullptr) loc_ajouter(*mat_section, mat);
  }
}

std::array<double, 6> eff_g_mat_zone(int rang_zone) {
  mat6 mat{};
  const Zone_g_loc_type* zone = eff_g_int_zone(rang_zone);
  if (zone == nullptr || !zone->active_non_vide) return mat;
  const vec3 deform_nulle{0.0, 0.0, 0.0};
  vec3 eff{};
  std::array<int, 2> ier{0, 0};
  loc_g_efforts_zone(*zone, deform_nulle, {&deform_nulle, 1}, eff, &mat, ier);
  return mat;
}

std::array<double, 3> eff_g_mat_acier(int rang_zone, const vec3& deform_section) {
  vec3 eff{};
  Zone_g_loc_type* zone = eff_g_int_zone(rang_zone);
  if (zone == nullptr) return eff;
  const double c = zone->c_remplissage;
  zone->c_remplissage = 1.0;
  if (zone->active_non_vide) {
    // A one-column history holding the plane itself: a creeping zone integrates at that plane.
    const std::span<const vec3> tab{&deform_section, 1};
    std::array<int, 2> ier{0, 0};
    loc_g_efforts_zone(*zone, deform_section, tab, eff, nullptr, ier);
    const Zone_g_loc_type* mere = eff_g_int_zone(zone->rang_zone_mere);
    if (zone->p_encombrement != 0.0 && mere != nullptr && mere->active_non_vide)
      loc_g_oter_fille(*zone, loc_g_prepare_global_mere(*mere, deform_section, tab), eff, nullptr, ier);
  }
  zone->c_remplissage = c;
  return eff;
}
