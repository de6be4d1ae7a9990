// Newton equilibrium of the prepared section under a force triple.
//
// The strain plane is corrected by the inverse tangent stiffness times the
// force residual. The search is guarded: the stiffness must be clearly
// positive definite (smallest eigenvalue), the plane must stay within
// sc2_par_deform_max, the iterations are counted, and a search that goes
// astray restarts from its start plane with steps divided by 2, 4, 8, 16.
//
// The restarts go back to the start plane, not to the plane of smallest
// residual seen so far. With laws that carry nothing in tension and end in
// plateaus, a search that overshoots lands on planes where nearly the whole
// section is cracked or yielded: the forces there saturate near a plastic
// capacity, so their residual can be smaller than at the start while the
// stiffness is almost singular, and shorter steps from such a plane never come
// back. Restarting there missed equilibria well within the strain bounds
// (biaxial bending near the capacity of a singly reinforced beam); the damped
// steps from the start plane, where the stiffness was found positive definite,
// reach them.
//
// The search works about the point of the section about which the table is
// prepared, not about the origin of the load frame: there its tolerance, the
// smallest eigenvalue of the stiffness, the size of the plane and the length
// of the first step measure the section whatever the frame, so that a frame
// changes neither the plane found nor the verdict. The target and the start
// plane are turned to that point, the plane found back to the load frame;
// the trace writes planes and forces in the load frame.
//
// A step taken without a usable stiffness (with the last clearly positive
// definite one) gets its length from the forces along it: it is doubled while
// the residual at its end still does work along it (the section does not yet
// resist it: its strain energy less the work of the target forces still
// falls), then the first length where it does not is narrowed by
// bisection. Planes where only a row of bars works (the concrete all cracked,
// in a singly reinforced beam) form such a region: the forces do not change
// across it, and it may be a hundred fixed steps wide (a beam 0.5 m deep with
// its bars at -1 per mille: curvatures from +0.002 to -0.02 /m), so fixed
// steps, five at most before a restart with shorter ones, never crossed it to
// the equilibria of the other side (in tension, the concrete below the bars
// compressed). The lengthening evaluates forces only and writes nothing to the
// trace; the next iteration's increment shows the step taken. A step that
// already leaves the plane-size limit, or whose end the section resists, is
// taken as it is.
//
// Where the concrete is cracked through and the steel that works lies on
// one line (bars on a wall's middle line, tendons in one vertical plane) or
// at one point, the stiffness has nothing about that line: no step with
// the last positive definite stiffness ever settles there, while the steel
// alone balances any force without moment about the line. The search then
// takes the Newton step in the directions the section carries, when the
// residual's moment in the free ones is within the tolerance, and at the
// equilibrium it takes the plane's free part off (eff_int_analyser_raideur
// and what follows it in sc2_efforts_interne.hpp): the plane does not turn
// about the steel's line, whatever the frame. A force with such a moment
// goes the way above, and finds an equilibrium only where some concrete can
// be compressed to carry it.
#include <cmath>
#include <limits>

#include "mechanics/solvers/sc2_efforts_interne.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "platform/format.hpp"

namespace {

using vec3 = eff_vec3;
using mat6 = eff_mat6;

// Restarts are allowed while the step divisor is below this value (1, 2, 4, 8: four of them).
constexpr double loc_facteur_reduction_max = 10.0;
// Entries of the inverse before any stiffness has been accepted.
constexpr double loc_adjointe_initiale = 1e40;
// Most doublings of a step taken without stiffness (beyond the plane-size limit long before).
constexpr int loc_max_doublements = 30;
// Relative width at which the bisection of a lengthened step stops.
constexpr double loc_precision_longueur = 0.125;

// A value written in single precision (beyond its range: an infinity of the same sign).
float loc_reel(double x) {
  if (std::isnan(x)) return std::numeric_limits<float>::quiet_NaN();
  if (std::abs(x) > std::numeric_limits<float>::max()) return x > 0 ? std::numeric_limits<float>::infinity()
                                                                     : -std::numeric_limits<float>::infinity();
  return static_cast<float>(x);
}

// Work of the force residual at the plane d + t delta along delta (all about
// the table's point): the decrease, per unit of t, of the section's strain
// energy less the work of the target forces (non-increasing in t when every
// law is).
double loc_travail_residu(const vec3& cible, const vec3& d, const vec3& delta, double t) {
  const vec3 plan{d[0] + t * delta[0], d[1] + t * delta[1], d[2] + t * delta[2]};
  vec3 efforts{};
  eff_int_efforts_point(plan, efforts, nullptr, nullptr);
  double w = 0.0;
  for (std::size_t k = 0; k < 3; ++k) w += delta[k] * (cible[k] - efforts[k]);
  return w;
}

// The plane d + t delta stays within the plane-size limit.
bool loc_plan_admis(const vec3& d, const vec3& delta, double t) {
  const vec3 plan{d[0] + t * delta[0], d[1] + t * delta[1], d[2] + t * delta[2]};
  return eff_int_norme2_plan(plan, glob_point_calcul) <= sc2_par_deform_max * sc2_par_deform_max;
}

// Length factor (at least 1) of the step delta taken without stiffness from
// the plane d of residual `residu` (all about the table's point): 1 when the
// step already leaves the plane-size limit or when the residual at its end
// does no work along it; otherwise the step is doubled until it does not, then the last
// interval is narrowed to an eighth of its lower end and its upper end is
// returned (the plane past the minimum, where the section resists the step).
// A doubling that leaves the plane-size limit is returned without
// evaluation: the next iteration restarts the search.
double loc_longueur_pas_sans_raideur(const vec3& cible, const vec3& d, const vec3& delta, const vec3& residu) {
  if (!(delta[0] * residu[0] + delta[1] * residu[1] + delta[2] * residu[2] > 0.0)) return 1.0;
  if (!loc_plan_admis(d, delta, 1.0) || !(loc_travail_residu(cible, d, delta, 1.0) > 0.0)) return 1.0;
  double bas = 1.0, haut = 0.0;
  for (int k = 0; k < loc_max_doublements && haut == 0.0; ++k) {
    const double t = 2.0 * bas;
    if (!loc_plan_admis(d, delta, t)) return t;
    if (loc_travail_residu(cible, d, delta, t) > 0.0)
      bas = t;
    else
      haut = t;
  }
  if (haut == 0.0) return bas;
  while (haut - bas > loc_precision_longueur * bas) {
    const double t = 0.5 * (bas + haut);
    (loc_travail_residu(cible, d, delta, t) > 0.0 ? bas : haut) = t;
  }
  return haut;
}

}  // namespace

void eff_solliciter_section(bool bornes, const vec3& efforts_section, vec3& deform_section,
                            std::array<int, 2>& ier_2) {
  const bool trace = eff_int_trace_equilibre();
  const double precis = sc2_par_precis_efforts;
  // Target and planes about the table's point o; deform_section holds the
  // plane integrated last, in the load frame.
  const eff_int_point o = glob_point_calcul;
  const vec3 cible = eff_int_efforts_vers_point(efforts_section, o);
  vec3 plan = eff_int_plan_vers_point(deform_section, o);
  int nb_ite_negatives_successives = 0;
  std::array<double, 9> r_mat;  // adjugate of the last accepted stiffness, by rows
  r_mat.fill(loc_adjointe_initiale);
  double det = 1.0;  // set with r_mat before any use: a first iteration without stiffness fails
  const double efforts_2 = eff_int_norme2(cible);
  double epsilon_efforts_2 = precis * precis * efforts_2;
  if (epsilon_efforts_2 == 0.0) epsilon_efforts_2 = precis * precis * eff_int_echelle_effort_nul;
  // A target too large for its squared norm, or not a number, can never be reached.
  const bool cible_finie = std::isfinite(epsilon_efforts_2);
  const vec3 plan_depart = plan;
  vec3 delta_deform{0.0, 0.0, 0.0};
  double delta_deform_2 = 0.0, deform_section_2 = 0.0;
  double facteur_reduction = 1.0;
  int nbre_iter = 1;
  if (trace) {
    eff_int_tracer_vide();
    eff_int_tracer(eff_int_ligne_trace() << "     Recherche equilibre   : ");
    eff_int_tracer(eff_int_ligne_trace() << "          Deformations ini :" << deform_section);
    eff_int_tracer(eff_int_ligne_trace() << "          Efforts_Section  :" << efforts_section);
  }

  vec3 efforts{};
  vec3 residu_efforts{};
  mat6 mat{};
  for (;;) {
    // A search that fails at once hands back its start plane as it was given.
    if (nbre_iter > 1) deform_section = eff_int_plan_depuis_point(plan, o);
    if (trace) {
      eff_int_tracer(eff_int_ligne_trace() << "     Iteration       :" << nbre_iter << " - Inc def : "
                                           << std::sqrt(delta_deform_2));
      eff_int_tracer(eff_int_ligne_trace() << "          Deformations Inc :"
                                           << eff_int_plan_depuis_point(delta_deform, o));
      eff_int_tracer(eff_int_ligne_trace() << "          Deformations Cum :" << deform_section);
    }
    eff_int_efforts_point(plan, efforts, &mat, &ier_2);
    for (std::size_t k = 0; k < 3; ++k) residu_efforts[k] = cible[k] - efforts[k];
    const double residu_efforts_2 = eff_int_norme2_residu(residu_efforts, glob_point_calcul);
    const double rp_min = eff_int_valeur_propre_minimale(mat, glob_point_calcul);
    if (trace) {
      eff_int_tracer(eff_int_ligne_trace() << "          Residu_Efforts   :"
                                           << eff_int_efforts_depuis_point(residu_efforts, o));
      eff_int_tracer(eff_int_ligne_trace() << "          Val spectrale min:" << loc_reel(rp_min) << " - Res cou : "
                                           << loc_reel(std::sqrt(residu_efforts_2)) << " - res max : "
                                           << loc_reel(std::sqrt(epsilon_efforts_2)));
    }

    // A stiffness reduced by steel on one line or at one point (the concrete
    // cracked through), and whether the section carries the residual there.
    eff_int_raideur_reduite reduite;
    if (!(rp_min >= precis)) reduite = eff_int_analyser_raideur(mat, glob_point_calcul);
    const bool reduite_porte =
        reduite.rang > 0 && eff_int_porte_residu(reduite, residu_efforts, epsilon_efforts_2);

    if (nbre_iter == 1) {
      eff_int_ramener_residu(residu_efforts, residu_efforts_2, epsilon_efforts_2);
    } else if (residu_efforts_2 <= epsilon_efforts_2 && cible_finie) {
      const auto raideur = [](const vec3& p) {
        vec3 f{};
        mat6 k{};
        eff_int_efforts_point(p, f, &k, nullptr);
        return k;
      };
      const auto equilibre = [&](const vec3& p, std::array<int, 2>& ier) {
        vec3 f{};
        eff_int_efforts_point(p, f, nullptr, &ier);
        const vec3 r{cible[0] - f[0], cible[1] - f[1], cible[2] - f[2]};
        return eff_int_norme2_residu(r, glob_point_calcul) <= epsilon_efforts_2;
      };
      eff_int_equilibre_sans_part_libre(glob_loc_zones, glob_point_calcul, mat, plan, ier_2, raideur, equilibre);
      deform_section = eff_int_plan_depuis_point(plan, o);
      if (trace) {
        fmt_libre& ligne = eff_int_ligne_trace();
        ligne << "               ==> Equilibre atteint  -  Residu    :" << residu_efforts_2;
        if (ier_2[0] == err_epsilon_lim)
          ligne << (bornes ? " mais Bornes de deformations depassees et non acceptees (non equilibre)"
                           : " mais Bornes de deformations depassees et  acceptees");
        eff_int_tracer(ligne);
        eff_int_tracer_vide();
      }
      if (ier_2[0] == err_epsilon_lim && bornes) ier_2 = {err_equilibre, 0};
      return;
    }

    if (nbre_iter > sc2_par_max_iter) {
      if (trace) {
        eff_int_tracer(eff_int_ligne_trace() << "               ==> Echec_equilibre par nombre max iterations depasse");
        eff_int_tracer_vide();
      }
      break;
    }

    bool relancer = false;
    // A plane that is not a number is as lost as one too large.
    if (!(deform_section_2 <= sc2_par_deform_max * sc2_par_deform_max)) {
      if (trace) {
        eff_int_tracer(eff_int_ligne_trace() << "               ==> Echec_equilibre par deformee absolue depassee : "
                                             << std::sqrt(deform_section_2));
        eff_int_tracer_vide();
      }
      relancer = true;
    } else if (reduite_porte) {
      // The Newton step in the directions the section carries.
      nb_ite_negatives_successives = 0;
      if (trace)
        eff_int_tracer(eff_int_ligne_trace() << "          ==> Raideur de rang" << reduite.rang
                                             << ": pas dans les directions portees");
    } else if (!(rp_min >= precis)) {
      // Not clearly positive definite, a failed eigenvalue search or a value that is not a number.
      if (nbre_iter == 1) {
        if (trace)
          eff_int_tracer(eff_int_ligne_trace()
                         << "               ==> Echec_equilibre par valeur spectrale minimale trop faible a la "
                            "premiere iteration:"
                         << rp_min);
        break;
      }
      ++nb_ite_negatives_successives;
      if (trace)
        eff_int_tracer(eff_int_ligne_trace() << "          ==> " << nb_ite_negatives_successives
                                             << "eme iteration sans changement de raideur");
      if (nb_ite_negatives_successives > eff_int_max_sans_raideur) {
        if (facteur_reduction >= loc_facteur_reduction_max) {
          if (trace) {
            eff_int_tracer(eff_int_ligne_trace()
                           << "               ==> Echec_equilibre par Iterations negatives successives max depassees : "
                           << nb_ite_negatives_successives);
            eff_int_tracer_vide();
          }
          break;
        }
        relancer = true;
      }
    } else {
      nb_ite_negatives_successives = 0;
      det = eff_int_adjointe(mat, r_mat);
      if (det == 0.0 || !std::isfinite(det)) {
        if (trace) {
          eff_int_tracer(eff_int_ligne_trace() << "               ==> Echec_equilibre par determinant nul");
          eff_int_tracer_vide();
        }
        break;
      }
    }

    if (relancer) {
      if (facteur_reduction >= loc_facteur_reduction_max) break;
      facteur_reduction *= 2.0;
      delta_deform = {0.0, 0.0, 0.0};
      delta_deform_2 = 0.0;
      plan = plan_depart;
      deform_section_2 = eff_int_norme2_plan(plan, glob_point_calcul);
      if (trace)
        eff_int_tracer(eff_int_ligne_trace() << "               ==> Nouveau facteur de reduction des increments  :"
                                             << facteur_reduction);
      ++nbre_iter;
      continue;
    }

    if (reduite_porte) {
      delta_deform = eff_int_pas_raideur_reduite(reduite, residu_efforts, facteur_reduction);
    } else {
      delta_deform = eff_int_pas_newton(r_mat, det, residu_efforts, facteur_reduction);
    }
    if (nb_ite_negatives_successives > 0) {
      const double t = loc_longueur_pas_sans_raideur(cible, plan, delta_deform, residu_efforts);
      for (double& x : delta_deform) x *= t;
    }
    delta_deform_2 = eff_int_norme2(delta_deform);
    for (std::size_t i = 0; i < 3; ++i) plan[i] += delta_deform[i];
    deform_section_2 = eff_int_norme2_plan(plan, glob_point_calcul);
    ++nbre_iter;
  }
  ier_2 = {err_equilibre, 0};
}
