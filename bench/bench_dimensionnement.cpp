// Sizing of the two layers of bars of a reinforced-concrete rectangle under
// ten load cases (ultimate limit state, EN 1992-1-1 laws with their strain
// limits), through the library's public entry.
#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <vector>

#include "mechanics/store/sc2_sections.hpp"

namespace {

constexpr int el = 1010;
constexpr int section = 1;

// Concrete C30/37 (parabola-rectangle, fcd = 20 MPa) and B500 steel (fyd = 434.78 MPa); MN and m.
void creer_lois() {
  std::array<int, 2> ier{};
  const double fcd = 20.0, ec2 = 0.002;
  sc2_matrice beton(3, 3);
  beton(1, 1) = 2.0 * fcd / ec2;
  beton(2, 1) = -fcd / (ec2 * ec2);
  beton(0, 2) = fcd;
  sc2_creer_loi(1, el, std::vector<double>{-1.0, 0.0, ec2}, beton, ier);
  sc2_fixer_bornes_loi(1, el, std::nullopt, 0.0035, ier);
  const double es = 200000.0, fyd = 434.78, ey = fyd / es;
  sc2_matrice acier(2, 3);
  acier(0, 0) = -fyd;
  acier(1, 1) = es;
  acier(0, 2) = fyd;
  sc2_creer_loi(2, el, std::vector<double>{-1.0, -ey, ey}, acier, ier);
  sc2_fixer_bornes_loi(2, el, -0.01, 0.01, ier);
}

// The rectangle 0.3 x 0.5 m and two sizeable layers of two bars, 0.2 m above and below its centre.
void creer_section() {
  std::array<int, 2> ier{};
  sc2_creer_section(section, ier);
  const std::array<std::array<double, 2>, 8> points{{{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25},
                                                     {-0.1, -0.2}, {0.1, -0.2}, {-0.1, 0.2}, {0.1, 0.2}}};
  for (std::size_t k = 0; k < points.size(); ++k)
    sc2_creer_point(section, static_cast<int>(k) + 1, points[k][0], points[k][1], ier);
  sc2_creer_zone(section, 1, 1001, 1, std::vector<int>{1, 2, 3, 4}, ier);
  sc2_creer_zone(section, 2, 1004, 2, std::vector<int>{5, 6}, ier);
  sc2_creer_zone(section, 3, 1004, 2, std::vector<int>{7, 8}, ier);
  for (const int z : {2, 3}) {
    sc2_fixer_param_zone(section, z, 1e-4, 1e-4, ier);
    sc2_fixer_dimensionnable(section, z, true, ier);
  }
  for (const int z : {1, 2, 3}) sc2_activer_zone(section, z, true, false, ier);
  sc2_creer_etat(section, 1, std::vector<double>{0.0, 0.0, 0.0}, ier);
}

// Ten force triples (N, My, Mz): moments of both signs, compression, tension, skew bending.
sc2_matrice dix_cas(bool avec_traction_pure) {
  const std::array<std::array<double, 3>, 10> f{{{0.0, 0.12, 0.0},
                                                 {0.0, -0.08, 0.0},
                                                 {0.8, 0.15, 0.0},
                                                 {1.6, 0.1, 0.0},
                                                 {2.4, 0.0, 0.0},
                                                 {-0.2, 0.06, 0.0},
                                                 {avec_traction_pure ? -0.4 : -0.1, avec_traction_pure ? 0.0 : 0.05, 0.0},
                                                 {0.5, -0.12, 0.0},
                                                 {1.0, 0.05, 0.01},
                                                 {0.3, 0.1, -0.01}}};
  sc2_matrice efforts(3, 10);
  for (int s = 0; s < 10; ++s)
    for (int k = 0; k < 3; ++k) efforts(k, s) = f[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
  return efforts;
}

// One sizing per iteration; the counter "methode" is the sub-status (1: first method, 2: second).
void dimensionner(benchmark::State& state, bool avec_traction_pure) {
  sc2_quitter();
  sc2_par_unite_trace_optimisation = -1;  // no trace: its records would be dropped anyway
  creer_lois();
  creer_section();
  const std::vector<int> etats_lim(10, el), etats(10, 1);
  const sc2_matrice efforts = dix_cas(avec_traction_pure);
  std::array<int, 2> ier{};
  for (auto _ : state) {
    sc2_dimensionner(section, etats_lim, etats, efforts, std::nullopt, ier);
    benchmark::DoNotOptimize(ier);
  }
  state.counters["code"] = ier[0];
  state.counters["methode"] = ier[1];
  double c2 = 0.0, c3 = 0.0;
  sc2_lire_c_remplissage(section, 2, c2, ier);
  sc2_lire_c_remplissage(section, 3, c3, ier);
  state.counters["As_bas_cm2"] = c2 * 2e-4 * 1e4;
  state.counters["As_haut_cm2"] = c3 * 2e-4 * 1e4;
  sc2_quitter();
  sc2_par_unite_trace_optimisation = 0;
}

void BM_DimensionnementDixCas(benchmark::State& state) { dimensionner(state, false); }
void BM_DimensionnementDixCasAvecTractionPure(benchmark::State& state) { dimensionner(state, true); }

}  // namespace

BENCHMARK(BM_DimensionnementDixCas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DimensionnementDixCasAvecTractionPure)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
