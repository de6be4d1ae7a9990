// Cost of the section solvers on a reinforced concrete rectangle of 300 x 600 mm with six bars of 20 mm,
// parabola-rectangle concrete and bilinear steel: one evaluation of forces and stiffness, one
// equilibrium, one interaction contour of 100 points; each with the solver trace off and on.
// The trace file grows by the whole trace of every repetition (hundreds of megabytes): run with room in /tmp.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "mechanics/solvers/sc2_diagramme.hpp"
#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/store/sc2_gbd_sect_lst.hpp"
#include "mechanics/store/sc2_lois.hpp"
#include "mechanics/store/sc2_sections.hpp"

namespace {

constexpr int etat_lim = 1010;
using vec3 = std::array<double, 3>;

// Section 1 in metres and MPa, prepared: concrete zone 1, bars zone 2 (a daughter of zone 1); nullptr
// when the preparation fails.
gbd_section* section_rc() {
  sc2_quitter();
  sc2_ier ier{};
  sc2_loi_parabole_rectangle(1, etat_lim, 20.0, 0.002, 0.0035, ier);
  sc2_loi_passif_palier(2, etat_lim, 200000.0, 500.0 / 1.15, 540.0 / 1.15, 0.0225, true, ier);
  sc2_creer_section(1, ier);
  const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.3, -0.3, 0.3, 0.3};
  for (int k = 0; k < 4; ++k) sc2_creer_point(1, k + 1, y[k], z[k], ier);
  const double yb[6] = {-0.1, 0.0, 0.1, -0.1, 0.0, 0.1}, zb[6] = {-0.25, -0.25, -0.25, 0.25, 0.25, 0.25};
  for (int k = 0; k < 6; ++k) sc2_creer_point(1, 11 + k, yb[k], zb[k], ier);
  sc2_creer_zone(1, 1, sc2_par_contour, 1, std::vector<int>{1, 2, 3, 4}, ier);
  sc2_creer_zone(1, 2, sc2_par_semis, 2, std::vector<int>{11, 12, 13, 14, 15, 16}, ier);
  sc2_fixer_num_zone_mere(1, 2, 1, ier);
  sc2_fixer_param_zone(1, 2, std::acos(-1.0) * 1e-4, std::nullopt, ier);
  sc2_activer_zone(1, 1, true, true, ier);
  gbd_section* s = nullptr;
  gbd_sect_lst_chercher(1, s, ier);
  if (s != nullptr) eff_section_calcul(*s, etat_lim, ier);
  return ier[0] == 0 ? s : nullptr;
}

// The solver trace with its equilibrium records: 0 none, 1 on a file as a run writes it (from its start),
// 2 on the null device (the formatting alone, without the file system).
void trace(std::int64_t mode) {
  sc2_ier ier{};
  if (mode == 1)
    sc2_fixer_trace_dimensionnement(99, "/tmp/bench_sc2_efforts.tra", true, true, ier);
  else if (mode == 2)
    sc2_fixer_trace_dimensionnement(99, "/dev/null", false, true, ier);
  else
    sc2_clore_trace_dimensionnement();
}

void BM_evaluation(benchmark::State& state) {
  if (section_rc() == nullptr) return state.SkipWithError("no section");
  trace(state.range(0));
  const vec3 d{0.0008, 0.006, 0.001};  // a biaxial plane cutting the section through all law intervals
  vec3 f{};
  std::array<double, 6> k{};
  sc2_ier ier{};
  for (auto _ : state) {
    eff_efforts_section(d, f, &k, ier);
    benchmark::DoNotOptimize(f);
    benchmark::DoNotOptimize(k);
  }
  trace(0);
}
BENCHMARK(BM_evaluation)->ArgName("trace")->Arg(0)->Arg(1)->Arg(2);

void BM_equilibre(benchmark::State& state) {
  if (section_rc() == nullptr) return state.SkipWithError("no section");
  trace(state.range(0));
  const vec3 efforts{0.8, 0.25, 0.05};  // MN, MN.m
  sc2_ier ier{};
  for (auto _ : state) {
    vec3 d{0.0, 0.0, 0.0};
    eff_solliciter_section(true, efforts, d, ier);
    benchmark::DoNotOptimize(d);
  }
  if (ier[0] != 0) state.SkipWithError("no equilibrium");
  trace(0);
}
BENCHMARK(BM_equilibre)->ArgName("trace")->Arg(0)->Arg(1)->Arg(2);

void BM_contour(benchmark::State& state) {
  gbd_section* s = section_rc();
  if (s == nullptr) return state.SkipWithError("no section");
  trace(state.range(0));
  sc2_matrice plan(3, 3);  // (N, My) at Mz = 0
  for (int k = 0; k < 3; ++k) plan(k, k) = 1.0;
  sc2_matrice xy(2, 100);
  sc2_ier ier{};
  for (auto _ : state) {
    dgi_interaction(true, *s, etat_lim, plan, 0.0, xy, ier);
    benchmark::DoNotOptimize(xy.valeurs().data());
  }
  if (ier[0] != 0) state.SkipWithError("no contour");
  trace(0);
}
BENCHMARK(BM_contour)->ArgName("trace")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
