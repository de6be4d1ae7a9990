// Creep-aware equilibrium: the Newton search over a history of strain
// planes, the permanent state (the planes of successive searches, each with
// the creep of the planes before it, until the plane stops moving) and the
// final state (the total forces on the recorded permanent history).
//
// As the plain search, these work about the point of the section about which
// the table is prepared: the Newton search's tolerance, eigenvalue and plane
// size, the permanent search's start planes and the change at which it stops
// are measured there, so that the load frame changes none of them. The
// history and the planes handed back stay in the load frame. Where the
// steel that works lies on one line or at one point, the concrete cracked
// through, the Newton search steps in the directions the section carries
// and takes the plane's free part off at the equilibrium, as the plain
// search does.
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

// Ways the Newton search fails, with their trace texts.
enum class loc_echec { iterations, deformee, determinant, negatives };

void loc_tracer_echec(loc_echec echec, int nbre_iter, int nb_negatives) {
  if (!sc2_trace_active()) return;
  fmt_libre& ligne = eff_int_ligne_trace();
  switch (echec) {
    case loc_echec::iterations: ligne << "               ==> Echec_equilibre par nombre iterations max depasses"; break;
    case loc_echec::deformee: ligne << "               ==> Echec_equilibre par deformee max depassee"; break;
    case loc_echec::determinant: ligne << "               ==> Echec_equilibre par determinant nul"; break;
    case loc_echec::negatives:
      ligne << "               ==> Echec_equilibre par Iterations negatives successives max depassees : "
            << nb_negatives;
      break;
  }
  eff_int_tracer(ligne);
  if (echec != loc_echec::determinant || nbre_iter > 1) eff_int_tracer_vide();
}

}  // namespace

void eff_g_solliciter_section(bool bornes, const vec3& efforts_section, vec3& deform_section,
                              std::span<vec3> tab_deform_section, std::array<int, 2>& ier_2) {
  const int nb = static_cast<int>(tab_deform_section.size());
  if (nb < 1 || nb > eff_g_nb_max_deform) {
    ier_2 = {err_dim_tab, nb};
    return;
  }
  const double p = sc2_par_precis_efforts;
  const eff_int_point o = glob_g_point_calcul;
  const vec3 cible = eff_int_efforts_vers_point(efforts_section, o);
  vec3 plan = eff_int_plan_vers_point(deform_section, o);
  // The history about o, its last column the plane sought.
  std::array<vec3, eff_g_nb_max_deform> historique{};
  for (int j = 0; j + 1 < nb; ++j)
    historique[static_cast<std::size_t>(j)] = eff_int_plan_vers_point(tab_deform_section[static_cast<std::size_t>(j)], o);
  const double norme_f = std::sqrt(eff_int_norme2(cible));
  double epsilon_2 = (norme_f * p) * (norme_f * p);
  if (epsilon_2 == 0.0) epsilon_2 = p * p * eff_int_echelle_effort_nul;
  // A target too large for its squared norm, or not a number, can never be reached.
  const bool cible_finie = std::isfinite(epsilon_2);
  int nbre_iter = 1, nb_negatives = 0;
  double inc_2 = 1.0, deform_2 = 0.0;
  std::array<double, 9> adjointe{};  // of the last stiffness with a large enough eigenvalue, by rows
  double det = 0.0;
  vec3 efforts{}, residu{};
  std::array<double, 6> k{};
  loc_echec echec;
  for (;;) {
    // A search that fails at once hands back its start plane as it was given.
    if (nbre_iter > 1) deform_section = eff_int_plan_depuis_point(plan, o);
    tab_deform_section[static_cast<std::size_t>(nb - 1)] = deform_section;
    historique[static_cast<std::size_t>(nb - 1)] = plan;
    eff_g_int_efforts_point(plan, {historique.data(), static_cast<std::size_t>(nb)}, efforts, &k, ier_2);
    for (std::size_t j = 0; j < 3; ++j) residu[j] = cible[j] - efforts[j];
    const double residu_2 = eff_int_norme2_residu(residu, glob_g_point_calcul);
    const double vp_min = eff_int_valeur_propre_minimale(k, glob_g_point_calcul);
    if (eff_int_trace_equilibre()) {
      eff_int_tracer(eff_int_ligne_trace() << "     Iteration       :" << nbre_iter << " - vp min :" << vp_min
                                           << " - ite neg/nul :" << nb_negatives << " - Residu : " << residu_2
                                           << " - Inc def : " << inc_2);
      eff_int_tracer(eff_int_ligne_trace() << "          Deformations     :" << deform_section);
      eff_int_tracer(eff_int_ligne_trace() << "          Delta_Efforts    :"
                                           << eff_int_efforts_depuis_point(residu, o));
    }

    // A stiffness reduced by steel on one line or at one point (the concrete
    // cracked through), and whether the section carries the residual there.
    eff_int_raideur_reduite reduite;
    if (!(vp_min >= p)) reduite = eff_int_analyser_raideur(k, glob_g_point_calcul);
    const bool reduite_porte = reduite.rang > 0 && eff_int_porte_residu(reduite, residu, epsilon_2);

    if (nbre_iter == 1) {
      eff_int_ramener_residu(residu, residu_2, epsilon_2);
    } else if (residu_2 <= epsilon_2 && cible_finie) {
      // The history's last column is the plane tried.
      const std::span<const vec3> colonnes{historique.data(), static_cast<std::size_t>(nb)};
      const auto raideur = [&](const vec3& plan_essai) {
        historique[static_cast<std::size_t>(nb - 1)] = plan_essai;
        vec3 f{};
        std::array<double, 6> k_essai{};
        std::array<int, 2> ier{};
        eff_g_int_efforts_point(plan_essai, colonnes, f, &k_essai, ier);
        return k_essai;
      };
      const auto equilibre = [&](const vec3& plan_essai, std::array<int, 2>& ier) {
        historique[static_cast<std::size_t>(nb - 1)] = plan_essai;
        vec3 f{};
        eff_g_int_efforts_point(plan_essai, colonnes, f, nullptr, ier);
        const vec3 r{cible[0] - f[0], cible[1] - f[1], cible[2] - f[2]};
        return eff_int_norme2_residu(r, glob_g_point_calcul) <= epsilon_2;
      };
      eff_int_equilibre_sans_part_libre(glob_g_loc_zones, glob_g_point_calcul, k, plan, ier_2, raideur, equilibre);
      deform_section = eff_int_plan_depuis_point(plan, o);
      tab_deform_section[static_cast<std::size_t>(nb - 1)] = deform_section;
      if (sc2_trace_active()) {
        fmt_libre& ligne = eff_int_ligne_trace();
        ligne << "               ==> Equilibre atteint  -  Residu    :" << residu_2;
        if (ier_2[0] == err_epsilon_lim)
          ligne << (bornes ? " mais Bornes de deformations depassees et non acceptees"
                           : " mais Bornes de deformations depassees et  acceptees");
        eff_int_tracer(ligne);
        eff_int_tracer_vide();
      }
      if (ier_2[0] == err_epsilon_lim && !bornes) ier_2 = {0, 0};
      return;
    }

    if (nbre_iter > sc2_par_max_iter) {
      echec = loc_echec::iterations;
      break;
    }
    // A plane that is not a number is as lost as one too large.
    if (!(deform_2 <= sc2_par_deform_max)) {
      echec = loc_echec::deformee;
      break;
    }
    if (reduite_porte) {
      // The Newton step in the directions the section carries.
      nb_negatives = 0;
    } else if (!(vp_min >= p)) {
      // Not clearly positive definite, a failed eigenvalue search or a value that is not a number: the step
      // is taken with the last stiffness that was.
      if (nbre_iter == 1) {
        echec = loc_echec::determinant;
        break;
      }
      if (++nb_negatives > eff_int_max_sans_raideur) {
        echec = loc_echec::negatives;
        break;
      }
    } else {
      nb_negatives = 0;
      det = eff_int_adjointe(k, adjointe);
      if (det == 0.0 || !std::isfinite(det)) {
        echec = loc_echec::determinant;
        break;
      }
    }
    const vec3 delta = reduite_porte ? eff_int_pas_raideur_reduite(reduite, residu, 1.0)
                                     : eff_int_pas_newton(adjointe, det, residu, 1.0);
    inc_2 = eff_int_norme2(delta);
    for (std::size_t i = 0; i < 3; ++i) plan[i] += delta[i];
    deform_2 = eff_int_norme2_plan(plan, glob_g_point_calcul);
    ++nbre_iter;
  }
  // deform_section is the last plane integrated.
  loc_tracer_echec(echec, nbre_iter, nb_negatives);
  ier_2 = {err_equilibre, 0};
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
