// Creep-aware equilibrium: the Newton search over a history of strain
// planes, the permanent state (the planes of successive searches, each with
// the creep of the planes before it, until the plane stops moving) and the
// final state (the total forces on the recorded permanent history).
//
// As the plain search, these work about the point of the section about which
// the table is prepared: the Newton search's tolerance, eigenvalue and plane
// size, the permanent search's start planes and the change at which it stops
// are measured there, so that the load frame changes none of them. The
// history and the planes handed back stay in the load frame. The Newton
// search is the plain one's (eff_int_chercher_equilibre), on the integration
// with the history; where the steel that works lies on one line or at one
// point, the concrete cracked through, it takes the plane's free part off at
// the equilibrium, as the plain search does.
#include <cmath>

#include "mechanics/solvers/sc2_efforts_generalises_interne.hpp"
#include "mechanics/solvers/sc2_efforts_interne.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "platform/format.hpp"

namespace {

using vec3 = eff_g_vec3;

// Relative change of the permanent plane from one step to the next at which the search stops (0.001 in
// single precision).
constexpr double loc_changement_stable = 0.0010000000474974513;

// Some zone of the prepared section integrates with its history.
bool loc_fluage_calcule() {
  for (const Zone_g_loc_type& zone : glob_g_loc_zones)
    if (zone.active_non_vide && zone.c_remplissage != 0.0 && eff_g_int_calcul_fluage(zone)) return true;
  return false;
}

// The creep-aware search: the integration with the history, whose last
// column is the plane tried, and the trace's records of each iteration.
class loc_probleme final : public eff_int_probleme {
 public:
  loc_probleme(std::array<vec3, eff_g_nb_max_deform>& historique, int nb)
      : eff_int_probleme(glob_g_point_calcul), historique_(historique), nb_(static_cast<std::size_t>(nb)) {}

  void efforts(const vec3& plan, vec3& f, std::array<double, 6>* k, std::array<int, 2>* ier) override {
    historique_[nb_ - 1] = plan;
    std::array<int, 2> ier_local{};
    eff_g_int_efforts_point(plan, {historique_.data(), nb_}, f, k, ier != nullptr ? *ier : ier_local);
  }
  void tracer_residu(const iteration& it) override {
    if (!eff_int_trace_equilibre()) return;
    const double inc_2 = it.nbre_iter == 1 ? 1.0 : eff_int_norme2(it.pas);
    eff_int_tracer(eff_int_ligne_trace() << "     Iteration       :" << it.nbre_iter << " - vp min :" << it.rp_min
                                         << " - ite neg/nul :" << it.nb_regularisees << " - Residu : "
                                         << it.residu_2 << " - Inc def : " << inc_2);
    eff_int_tracer(eff_int_ligne_trace() << "          Deformations     :"
                                         << eff_int_plan_depuis_point(it.plan, centre));
    eff_int_tracer(eff_int_ligne_trace() << "          Delta_Efforts    :"
                                         << eff_int_efforts_depuis_point(it.residu, centre));
  }

 private:
  std::array<vec3, eff_g_nb_max_deform>& historique_;
  std::size_t nb_;
};

// The trace's record of a failed search.
void loc_tracer_echec(const eff_int_fin& fin) {
  if (!sc2_trace_active()) return;
  fmt_libre& ligne = eff_int_ligne_trace();
  switch (fin.issue) {
    case eff_int_issue::iterations: ligne << "               ==> Echec_equilibre par nombre iterations max depasses"; break;
    case eff_int_issue::deformee: ligne << "               ==> Echec_equilibre par deformee max depassee"; break;
    case eff_int_issue::determinant:
    case eff_int_issue::equilibre: ligne << "               ==> Echec_equilibre par determinant nul"; break;
  }
  eff_int_tracer(ligne);
  if (fin.issue != eff_int_issue::determinant || fin.derniere.nbre_iter > 1) eff_int_tracer_vide();
}

}  // namespace

void eff_g_solliciter_section(bool bornes, const vec3& efforts_section, vec3& deform_section,
                              std::span<vec3> tab_deform_section, std::array<int, 2>& ier_2) {
  const int nb = static_cast<int>(tab_deform_section.size());
  if (nb < 1 || nb > eff_g_nb_max_deform) {
    ier_2 = {err_dim_tab, nb};
    return;
  }
  const eff_int_point o = glob_g_point_calcul;
  const vec3 cible = eff_int_efforts_vers_point(efforts_section, o);
  vec3 plan = eff_int_plan_vers_point(deform_section, o);
  // The history about o, its last column the plane sought.
  std::array<vec3, eff_g_nb_max_deform> historique{};
  for (int j = 0; j + 1 < nb; ++j)
    historique[static_cast<std::size_t>(j)] = eff_int_plan_vers_point(tab_deform_section[static_cast<std::size_t>(j)], o);
  loc_probleme probleme(historique, nb);
  const vec3 depart = deform_section;
  eff_int_fin fin = eff_int_chercher_equilibre(probleme, cible, plan);
  // A search that fails at once hands back its start plane as it was given.
  deform_section = fin.derniere.nbre_iter > 1 ? eff_int_plan_depuis_point(plan, o) : depart;
  tab_deform_section[static_cast<std::size_t>(nb - 1)] = deform_section;
  ier_2 = eff_int_code_fin(fin, glob_g_loc_zones, bornes);
  if (fin.issue != eff_int_issue::equilibre) {
    loc_tracer_echec(fin);
    return;
  }
  const double epsilon_2 = fin.derniere.epsilon_2;
  const auto raideur = [&](const vec3& plan_essai) {
    vec3 f{};
    std::array<double, 6> k{};
    probleme.efforts(plan_essai, f, &k, nullptr);
    return k;
  };
  const auto equilibre = [&](const vec3& plan_essai, std::array<int, 2>& ier) {
    vec3 f{};
    probleme.efforts(plan_essai, f, nullptr, &ier);
    const vec3 r{cible[0] - f[0], cible[1] - f[1], cible[2] - f[2]};
    return eff_int_norme2_efforts(r, glob_g_point_calcul) <= epsilon_2;
  };
  eff_int_equilibre_sans_part_libre(glob_g_loc_zones, glob_g_point_calcul, fin.k, plan, ier_2, raideur, equilibre);
  deform_section = eff_int_plan_depuis_point(plan, o);
  tab_deform_section[static_cast<std::size_t>(nb - 1)] = deform_section;
  if (sc2_trace_active()) {
    fmt_libre& ligne = eff_int_ligne_trace();
    ligne << "               ==> Equilibre atteint  -  Residu    :" << fin.derniere.residu_2;
    if (ier_2[0] == err_epsilon_lim)
      ligne << (bornes ? " mais Bornes de deformations depassees et non acceptees"
                       : " mais Bornes de deformations depassees et  acceptees");
    eff_int_tracer(ligne);
    eff_int_tracer_vide();
  }
  if (ier_2[0] == err_epsilon_lim && !bornes) ier_2 = {0, 0};
}

void eff_solliciter_permanent_section(bool bornes, const vec3& efforts_section, vec3& deform_section,
                                      sc2_tab_deform& tab_deform_section, int& nb_tab_deform_section,
                                      std::array<int, 2>& ier_2) {
  // Measured against the caller's start plane, the first step only tells that
  // the plane stays put when no zone creeps: with creep it is the instantaneous
  // state, from which the creep has still to develop.
  const bool fluage = loc_fluage_calcule();
  const eff_int_point o = glob_g_point_calcul;
  vec3 depart = deform_section;
  for (int n = 1;; ++n) {
    tab_deform_section[static_cast<std::size_t>(n - 1)] = depart;
    const std::span<vec3> historique{tab_deform_section.data(), static_cast<std::size_t>(n)};
    // Start planes depart, 1.25 depart, 1.25^2 depart, ... (about the point o) until a search succeeds.
    const vec3 depart_o = eff_int_plan_vers_point(depart, o);
    double facteur = 1.0;
    for (int k = 0;; ++k) {
      deform_section = depart;
      if (k > 0)
        deform_section = eff_int_plan_depuis_point(
            {facteur * depart_o[0], facteur * depart_o[1], facteur * depart_o[2]}, o);
      eff_g_solliciter_section(bornes, efforts_section, deform_section, historique, ier_2);
      if (ier_2[0] == 0 || k >= sc2_par_max_nb_homothetie) break;
      facteur *= sc2_par_coeff_homothetie;
    }
    if (ier_2[0] != 0) {
      nb_tab_deform_section = n;
      return;
    }
    const vec3 trouve_o = eff_int_plan_vers_point(deform_section, o);
    const vec3 ecart{trouve_o[0] - depart_o[0], trouve_o[1] - depart_o[1], trouve_o[2] - depart_o[2]};
    const double ecart_2 = eff_int_norme2(ecart);
    // A change that is not a number never counts as settled.
    const bool stable =
        (n > 1 || !fluage) &&
        (ecart_2 == 0.0 || std::sqrt(ecart_2 / eff_int_norme2(trouve_o)) <= loc_changement_stable);
    if (stable || n == sc2_par_nb_max_iterations_fluage) {
      if (!stable) ier_2[0] = err_equilibre_fluage;  // the detail left by the last search
      nb_tab_deform_section = n;
      return;
    }
    depart = deform_section;
  }
}

void eff_solliciter_final_section(bool bornes, const sc2_tab_deform& tab_deform_section, int nb_tab_deform_section,
                                  const vec3& efforts_section, vec3& deform_section, std::array<int, 2>& ier_2) {
  const int nb = nb_tab_deform_section;
  if (nb < 0 || nb > sc2_par_nb_max_iterations_fluage) {
    ier_2 = {err_dim_tab, nb};
    return;
  }
  // The permanent planes, then the plane sought.
  std::array<vec3, eff_g_nb_max_deform> historique{};
  for (std::size_t j = 0; j < static_cast<std::size_t>(nb); ++j) historique[j] = tab_deform_section[j];
  eff_g_solliciter_section(bornes, efforts_section, deform_section,
                           {historique.data(), static_cast<std::size_t>(nb + 1)}, ier_2);
}
