// Reinforced-concrete sizing ("DIME") of one section under many load cases:
// a 1.08 x 0.62 m C16 rectangle with 16 sizeable bars (one bar per group, a
// steel that carries compression) under N = 50, 100, 200, 400, 800, 1600 and 3200 "EFFO
// GQ" forces of one "ETAT ELU DURA ... POND" block, the first N of one
// generated list of combinations of a permanent and three variable actions
// (compression with skew bending). One pass of the sizing per iteration, the
// solver trace written to a file as a run writes it.
// Reports the time per pass, the outcome ("statut") and the total sized steel
// area (cm2), which must not depend on how fast the programme is solved.
// The growth of the time with N is the point of the measure: the time of one
// pass should grow at most as N.
//
// Measured (CPU time of one pass, g++ 12 Release, a shared 8-core machine):
//   N                         50      100      200      400      800      1600     3200
//   whole programme to the   0.36 s   0.73 s   5.3 s    39 s     323 s
//   simplex each solve       1.47     6.15     13.8     13.8     13.8 cm2
//                            optimal  not optimal from 100 on: the simplex
//                                     ends on its limit of 100 passes
//   cases that bind, the     0.03 s   0.05 s   0.11 s   0.21 s   0.49 s
//   others by equilibrium    1.47     1.86     3.94     5.11     6.61 cm2,
//                            all optimal
//   in the frame of the      0.03 s   0.05 s   0.10 s   0.23 s   0.39 s   0.90 s
//   section, the fallback    1.47     1.86     3.94     5.11     6.61     6.61 cm2,
//   polished                 all optimal; the time grows with N, 800 cases
//                            take less than 1600
//   the same, with 10 to 12  0.03 s   0.04 s   0.08 s   0.20 s   0.36 s   0.87 s   1.7 s
//   other processes running  1.47     1.86     3.94     5.11     6.61     6.61     6.87 cm2
//   ending with the last     0.03 s   0.08 s   0.10 s   0.22 s   0.41 s   0.82 s   1.3 s
//   stage, same load         1.47     1.84     3.94     5.11     6.61     6.61     6.87 cm2, all
//                            optimal; the 100 cases 1.1 % below what they were
// Writing the trace takes a large part of what is left.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "loads/vek_classe_double.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_options.hpp"
#include "section/vek_gestion_section.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"
#include "bench_contexte.hpp"

namespace {

constexpr int unite_trace = 99;
constexpr int tailles[] = {50, 100, 200, 400, 800, 1600, 3200};

// The materials, the section with its 16 bars (5 along each long face, 3 more
// on each short face) and one load set per size, "L<N>".
std::string commandes() {
  std::ostringstream c;
  c << "MATE BETO C16 FCK 16 PREC NON TITR 'c' FIN_MATE\n"
       "MATE ACIE HA FYK 500 CONF OUI TITR 'a' FIN_MATE\n"
       "SECT S TITR 's'\n"
       "CONT BETON TITR 'b' MATE C16 POIN NUME 1 Y 0 Z 0 NUME 2 Y 1.08 Z 0 NUME 3 Y 1.08 Z 0.62 NUME 4 Y 0 Z 0.62 "
       "FIN_POIN\n";
  const double d = 0.05, b = 1.08, h = 0.62;
  int barre = 0;
  const auto ferr = [&](double y, double z) {
    ++barre;
    c << "FERR F" << barre << " TITR 'f' MATE HA DIAM 20 POIN NUME " << 10 + barre << " Y " << y << " Z " << z
      << " FIN_POIN FIN_FERR\n";
  };
  for (int k = 0; k < 5; ++k) {
    const double y = d + k * (b - 2 * d) / 4;
    ferr(y, d);
    ferr(y, h - d);
  }
  for (int k = 1; k <= 3; ++k) {
    const double z = d + k * (h - 2 * d) / 4;
    ferr(d, z);
    ferr(b - d, z);
  }
  c << "FIN_CONT FIN_SECT\n";
  // G + a1 Q1 + a2 Q2 + a3 Q3 (N, My, Mz in MN and MN.m, compression positive), factors drawn in [0, 1.5]
  const double g[3] = {1.0, 0.15, 0.05};
  const double q[3][3] = {{0.6, 0.25, 0.0}, {-0.3, -0.2, 0.3}, {0.4, 0.0, -0.35}};
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> facteur(0.0, 1.5);
  std::ostringstream efforts[std::size(tailles)];
  for (int i = 1; i <= tailles[std::size(tailles) - 1]; ++i) {
    double e[3] = {g[0], g[1], g[2]};
    for (const auto& qk : q) {
      const double a = facteur(gen);
      for (int k = 0; k < 3; ++k) e[k] += a * qk[k];
    }
    std::ostringstream ligne;
    ligne << "  EFFO GQ N " << e[0] << " MY " << e[1] << " MZ " << e[2] << " TITR 'E" << i << "' FIN_EFFO\n";
    for (std::size_t t = 0; t < std::size(tailles); ++t)
      if (i <= tailles[t]) efforts[t] << ligne.str();
  }
  for (std::size_t t = 0; t < std::size(tailles); ++t)
    c << "SOLL L" << tailles[t] << " SECT S TITR 'l' REPE BRUT\n ETAT ELU DURA SITU SERV POND\n"
      << efforts[t].str() << " FIN_ETAT\nFIN_SOLL\n";
  c << "FIN_VEK\n";
  return c.str();
}

bench::contexte& le_contexte() {
  static bench::contexte c("vek_bench_cas_", commandes(), unite_trace);
  return c;
}

void BM_DimeCasNombreux(benchmark::State& state) {
  le_contexte();
  const vek_nom_32 section("S");
  std::string nom = std::to_string(state.range(0));
  nom.insert(nom.begin(), 'L');
  const vek_nom_32 sollicitations(nom);
  vek_statut_dimensionnement statut;
  {
    const bench::console_muette muette;
    for (auto _ : state) {
      bool erreur = false;
      vek_dimensionner_ba(section, sollicitations, false, statut, erreur);
    }
  }
  state.counters["statut"] = statut.code;
  state.counters["aire_cm2"] = bench::aire_totale_cm2(section);
}

}  // namespace

BENCHMARK(BM_DimeCasNombreux)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Arg(1600)->Arg(3200)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
