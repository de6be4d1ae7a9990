// Newton equilibrium of the prepared section under a force triple: the
// search of eff_int_chercher_equilibre on the plain integration, its trace,
// and its verdicts.
//
// The search works about the point of the section about which the table is
// prepared, not about the origin of the load frame: there its tolerance, the
// smallest eigenvalue of the stiffness, the size of the plane and the length
// of the first step measure the section whatever the frame, so that a frame
// changes neither the plane found nor the verdict. The target and the start
// plane are turned to that point, the plane found back to the load frame;
// the trace writes planes and forces in the load frame.
//
// Where the concrete is cracked through and the steel that works lies on one
// line (bars on a wall's middle line, tendons in one vertical plane) or at
// one point, the equilibria form a set: the plane may turn about that line
// freely. At the equilibrium the plane's free part is taken off
// (eff_int_equilibre_sans_part_libre): the plane does not turn about the
// steel's line, whatever the frame or the path of the search.
#include <algorithm>
#include <cmath>
#include <limits>

#include "mechanics/solvers/sc2_efforts_interne.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "platform/format.hpp"

namespace {

using vec3 = eff_vec3;
using mat6 = eff_mat6;

// A value written in single precision (beyond its range: an infinity of the same sign).
float loc_reel(double x) {
  if (std::isnan(x)) return std::numeric_limits<float>::quiet_NaN();
  if (std::abs(x) > std::numeric_limits<float>::max()) return x > 0 ? std::numeric_limits<float>::infinity()
                                                                     : -std::numeric_limits<float>::infinity();
  return static_cast<float>(x);
}

// Part of a law's own scale (its largest slope, its largest stress at an
// interval start) below which a fall of its stress is the rounding of its
// coefficients.
constexpr double loc_chute_negligeable = 1e-9;

// The law's stress never falls as its strain grows: on each interval, the
// first one below its start and the last one beyond it included, its slope
// is not negative, and no interval starts below the stress that the interval
// before reaches there. Such laws make the section's strain energy less the
// work of the target a convex potential of the plane: a search that finds it
// falling for ever shows that there is no equilibrium.
bool loc_loi_croissante(const gbd_loi& loi) {
  const int k = static_cast<int>(loi.epsilons.size());
  const int lignes = std::min(loi.coeffs.lignes(), 4);
  const auto a = [&](int i, int j) { return j < lignes ? loi.coeffs(j, i) : 0.0; };
  const auto pente = [&](int i, double x) { return a(i, 1) + (2.0 * a(i, 2) + 3.0 * a(i, 3) * x) * x; };
  const auto sigma = [&](int i, double x) { return a(i, 0) + (a(i, 1) + (a(i, 2) + a(i, 3) * x) * x) * x; };
  double echelle_pente = 0.0, echelle_sigma = 0.0;
  for (int i = 0; i < k; ++i) {
    echelle_pente = std::max(echelle_pente, std::abs(a(i, 1)));
    for (const int j : {i, i + 1})
      if (j < k && j > 0) {
        echelle_pente = std::max(echelle_pente, std::abs(pente(i, loi.epsilons[static_cast<std::size_t>(j)])));
        echelle_sigma = std::max(echelle_sigma, std::abs(sigma(i, loi.epsilons[static_cast<std::size_t>(j)])));
      }
  }
  const double tol_pente = loc_chute_negligeable * echelle_pente, tol_sigma = loc_chute_negligeable * echelle_sigma;
  for (int i = 0; i < k; ++i) {
    const bool bas_infini = i == 0, haut_infini = i == k - 1;
    const double bas = loi.epsilons[static_cast<std::size_t>(i)];
    const double haut = haut_infini ? bas : loi.epsilons[static_cast<std::size_t>(i + 1)];
    // Towards -infinity and +infinity the slope follows its highest power.
    if (bas_infini && (a(i, 3) < 0.0 || (a(i, 3) == 0.0 && (a(i, 2) > 0.0 || (a(i, 2) == 0.0 && a(i, 1) < -tol_pente)))))
      return false;
    if (haut_infini && (a(i, 3) < 0.0 || (a(i, 3) == 0.0 && (a(i, 2) < 0.0 || (a(i, 2) == 0.0 && a(i, 1) < -tol_pente)))))
      return false;
    if ((!bas_infini && pente(i, bas) < -tol_pente) || (!haut_infini && pente(i, haut) < -tol_pente)) return false;
    if (a(i, 3) > 0.0) {
      const double x = -a(i, 2) / (3.0 * a(i, 3));
      if ((bas_infini || x > bas) && (haut_infini || x < haut) && pente(i, x) < -tol_pente) return false;
    }
    if (i > 0 && sigma(i - 1, bas) > sigma(i, bas) + tol_sigma) return false;
  }
  return true;
}

// Every law that the prepared section integrates never falls (loc_loi_croissante).
bool loc_lois_croissantes() {
  for (const Zone_loc_type& zone : glob_loc_zones)
    if (zone.active_non_vide && zone.c_remplissage != 0.0 && !loc_loi_croissante(zone.loi)) return false;
  return true;
}

// The plain search: the prepared table's integration, and the trace's records
// of each iteration (planes and forces in the load frame).
class loc_probleme final : public eff_int_probleme {
 public:
  loc_probleme() : eff_int_probleme(glob_point_calcul), trace_(eff_int_trace_equilibre()) {}

  void efforts(const vec3& plan, vec3& f, mat6* k, std::array<int, 2>* ier) override {
    eff_int_efforts_point(plan, f, k, ier);
  }
  void tracer_debut(const iteration& it) override {
    if (!trace_) return;
    eff_int_tracer(eff_int_ligne_trace() << "     Iteration       :" << it.nbre_iter << " - Inc def : "
                                         << std::sqrt(eff_int_norme2(it.pas)));
    eff_int_tracer(eff_int_ligne_trace() << "          Deformations Inc :"
                                         << eff_int_plan_depuis_point(it.pas, centre));
    eff_int_tracer(eff_int_ligne_trace() << "          Deformations Cum :"
                                         << eff_int_plan_depuis_point(it.plan, centre));
  }
  void tracer_residu(const iteration& it) override {
    if (!trace_) return;
    eff_int_tracer(eff_int_ligne_trace() << "          Residu_Efforts   :"
                                         << eff_int_efforts_depuis_point(it.residu, centre));
    eff_int_tracer(eff_int_ligne_trace() << "          Val spectrale min:" << loc_reel(it.rp_min) << " - Res cou : "
                                         << loc_reel(std::sqrt(it.residu_2)) << " - res max : "
                                         << loc_reel(std::sqrt(it.epsilon_2)));
  }
  void tracer_regularisation(const iteration& it, double mu) override {
    if (!trace_) return;
    eff_int_tracer(eff_int_ligne_trace() << "          ==> " << it.nb_regularisees
                                         << "eme iteration a raideur regularisee :" << mu);
  }
  void tracer_longueur(const iteration&, double t) override {
    if (trace_) eff_int_tracer(eff_int_ligne_trace() << "          ==> Longueur du pas :" << t);
  }

 private:
  bool trace_;
};

}  // namespace

void eff_solliciter_section(bool bornes, const vec3& efforts_section, vec3& deform_section,
                            std::array<int, 2>& ier_2) {
  const bool trace = eff_int_trace_equilibre();
  const eff_int_point o = glob_point_calcul;
  const vec3 cible = eff_int_efforts_vers_point(efforts_section, o);
  vec3 plan = eff_int_plan_vers_point(deform_section, o);
  if (trace) {
    eff_int_tracer_vide();
    eff_int_tracer(eff_int_ligne_trace() << "     Recherche equilibre   : ");
    eff_int_tracer(eff_int_ligne_trace() << "          Deformations ini :" << deform_section);
    eff_int_tracer(eff_int_ligne_trace() << "          Efforts_Section  :" << efforts_section);
  }
  loc_probleme probleme;
  const vec3 depart = deform_section;
  eff_int_fin fin = eff_int_chercher_equilibre(probleme, cible, plan);
  // A search that fails at once hands back its start plane as it was given.
  deform_section = fin.derniere.nbre_iter > 1 ? eff_int_plan_depuis_point(plan, o) : depart;
  ier_2 = fin.ier;
  switch (fin.issue) {
    case eff_int_issue::equilibre: {
      const double epsilon_2 = fin.derniere.epsilon_2;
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
        return eff_int_norme2_efforts(r, glob_point_calcul) <= epsilon_2;
      };
      eff_int_equilibre_sans_part_libre(glob_loc_zones, glob_point_calcul, fin.k, plan, ier_2, raideur, equilibre);
      deform_section = eff_int_plan_depuis_point(plan, o);
      if (trace) {
        fmt_libre& ligne = eff_int_ligne_trace();
        ligne << "               ==> Equilibre atteint  -  Residu    :" << fin.derniere.residu_2;
        if (ier_2[0] == err_epsilon_lim)
          ligne << (bornes ? " mais Bornes de deformations depassees et non acceptees (non equilibre)"
                           : " mais Bornes de deformations depassees et  acceptees");
        eff_int_tracer(ligne);
        eff_int_tracer_vide();
      }
      if (ier_2[0] == err_epsilon_lim && bornes) ier_2 = {err_equilibre, 0};
      return;
    }
    case eff_int_issue::iterations:
      // The search did not settle: neither an equilibrium nor its absence is shown.
      if (trace) eff_int_tracer(eff_int_ligne_trace() << "               ==> Echec_equilibre par nombre max iterations depasse");
      ier_2 = {err_equilibre_non_determine, 0};
      break;
    case eff_int_issue::deformee:
      if (trace)
        eff_int_tracer(eff_int_ligne_trace() << "               ==> Echec_equilibre par deformee absolue depassee : "
                                             << std::sqrt(eff_int_norme2_plan(plan, glob_point_calcul)));
      // A law whose stress falls leaves the potential without the convexity
      // that makes the plane's flight a proof that there is no equilibrium.
      ier_2 = {loc_lois_croissantes() ? err_equilibre : err_equilibre_non_determine, 0};
      break;
    case eff_int_issue::determinant:
      if (trace) eff_int_tracer(eff_int_ligne_trace() << "               ==> Echec_equilibre par determinant nul");
      ier_2 = {err_equilibre, 0};
      break;
  }
  if (trace) eff_int_tracer_vide();
}
