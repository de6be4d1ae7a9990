// Newton equilibrium of the prepared section under a force triple: the
// search of eff_int_chercher_equilibre on the plain integration, its trace,
// and its verdicts (the codes of its ends, eff_int_code_fin, with this
// entry's rule on bounds).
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
  ier_2 = eff_int_code_fin(fin, glob_loc_zones, bornes);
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
      if (trace) eff_int_tracer(eff_int_ligne_trace() << "               ==> Echec_equilibre par nombre max iterations depasse");
      break;
    case eff_int_issue::deformee:
      if (trace)
        eff_int_tracer(eff_int_ligne_trace() << "               ==> Echec_equilibre par deformee absolue depassee : "
                                             << std::sqrt(eff_int_norme2_plan(plan, glob_point_calcul)));
      break;
    case eff_int_issue::determinant:
      if (trace) eff_int_tracer(eff_int_ligne_trace() << "               ==> Echec_equilibre par determinant nul");
      break;
  }
  if (trace) eff_int_tracer_vide();
}
