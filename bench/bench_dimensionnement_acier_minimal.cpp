// How close "DIME" comes to the least steel: a table of reinforced-concrete
// sizings whose least steel is known by hand, each sized once per iteration
// through the command's own entry (the solver trace written to a file).
// Reports per sizing the outcome ("statut": 1 optimal, 3 not optimal), the
// total area sized and its ratio to the least steel (1 at the least steel).
//
// The least steel by hand (C30: fcd = 20 MPa, parabola-rectangle to 3.5 per
// mil, its resultant 0.80952 b x fcd at 0.41597 x from the top; B500 bars in
// tension only: fyd = 434.78 MPa):
// - rectangle 0.30 x 0.50, bars at d = 0.45, My = 0.30375: x = 0.16376 m,
//   As = 4.8571 x / fyd = 18.294 cm2;
// - L section of the end-to-end case dime_acier_minimal_corniere, My = 0.3
//   about the origin: 14.951 cm2 (1.495 + 0 + 13.456);
// - beam 0.40 x 1.20 placed at (3, 5), bars at d = 1.15 below and 0.05 from
//   the top, 80 cases My = 1.2 and 1.0 in turn, about the origin (GEOM) or the
//   centroid (BRUT): x = 0.17180 m, As = 6.4762 x / fyd = 25.590 cm2 below,
//   none above.
// - rectangle 0.30 x 0.50 with three bars below (z = -0.2) and two above
//   (z = 0.2) that carry compression, My = 0.55: the top fibre at 3.5 per
//   mil and the bottom bars just yielding, x = 0.27759 m, the concrete's
//   moment about z = 0 0.18139 MN.m, both layers at fyd:
//   (0.55 - 0.18139) / (fyd x 0.2) = 42.390 cm2;
// - rectangle 0.50 x 0.60 with four zones of bars that carry no compression
//   (four below, four above, two on each side) under four biaxial cases: the
//   least of an independent fibre model and least-area search, 30.91 cm2.
// Measured (g++ 12 Release): ratios 1.00002, 1.00003, 1.00001, 1.00001,
// 1.0002 and 0.99995 (to the 4 digits of the reference), every sizing
// optimal; before the sizing ended with its last stage, the last two were
// 1.027 and 1.060.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "sizing/vek_gestion_dimensionnement.hpp"
#include "bench_contexte.hpp"

namespace {

constexpr int unite_trace = 99;

struct sizing {
  const char* section;
  const char* sollicitations;
  double acier_minimal_cm2;
};
constexpr sizing table[] = {{"R", "LR", 18.294}, {"L", "LL", 14.951}, {"P", "LG", 25.590},
                            {"P", "LB", 25.590},  {"D", "LD", 42.390}, {"Q", "LQ", 30.91}};

std::string commandes() {
  std::ostringstream c;
  c << "MATE BETO C30 FCK 30 PREC NON TITR 'c' FIN_MATE\n"
       "MATE ACIE HA FYK 500 TITR 'a' FIN_MATE\n"
       "SECT R TITR 'r' CONT BETON TITR 'b' MATE C30\n"
       " POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.3 Z 0 NUME 3 Y 0.3 Z 0.5 NUME 4 Y 0 Z 0.5 FIN_POIN\n"
       " FERR INF TITR 'f' MATE HA DIAM 20\n"
       "  POIN NUME 11 Y 0.05 Z 0.05 NUME 12 Y 0.15 Z 0.05 NUME 13 Y 0.25 Z 0.05 FIN_POIN FIN_FERR\n"
       "FIN_CONT FIN_SECT\n"
       "SECT L TITR 'l' CONT BETON TITR 'b' MATE C30\n"
       " POIN NUME 1 Y -0.2 Z -0.2 NUME 2 Y 0.4 Z -0.2 NUME 3 Y 0.4 Z 0 NUME 4 Y 0 Z 0\n"
       "  NUME 5 Y 0 Z 0.4 NUME 6 Y -0.2 Z 0.4 FIN_POIN\n"
       " FERR AILE TITR 'f' MATE HA DIAM 16 POIN NUME 11 Y 0.35 Z -0.15 NUME 12 Y 0.35 Z -0.05 FIN_POIN FIN_FERR\n"
       " FERR AME TITR 'f' MATE HA DIAM 16 POIN NUME 21 Y -0.15 Z 0.35 NUME 22 Y -0.05 Z 0.35 FIN_POIN FIN_FERR\n"
       " FERR COIN TITR 'f' MATE HA DIAM 16 POIN NUME 31 Y -0.15 Z -0.15 FIN_POIN FIN_FERR\n"
       "FIN_CONT FIN_SECT\n"
       "SECT P TITR 'p' CONT BETON TITR 'b' MATE C30\n"
       " POIN NUME 1 Y 3 Z 5 NUME 2 Y 3.4 Z 5 NUME 3 Y 3.4 Z 6.2 NUME 4 Y 3 Z 6.2 FIN_POIN\n"
       " FERR INF TITR 'f' MATE HA DIAM 20\n"
       "  POIN NUME 11 Y 3.05 Z 5.05 NUME 12 Y 3.15 Z 5.05 NUME 13 Y 3.25 Z 5.05 NUME 14 Y 3.35 Z 5.05 FIN_POIN FIN_FERR\n"
       " FERR SUP TITR 'f' MATE HA DIAM 20\n"
       "  POIN NUME 21 Y 3.05 Z 6.15 NUME 22 Y 3.15 Z 6.15 NUME 23 Y 3.25 Z 6.15 NUME 24 Y 3.35 Z 6.15 FIN_POIN FIN_FERR\n"
       "FIN_CONT FIN_SECT\n"
       "MATE ACIE HAC FYK 500 CONF OUI TITR 'a' FIN_MATE\n"
       "SECT D TITR 'd' CONT BETON TITR 'b' MATE C30\n"
       " POIN NUME 1 Y -0.15 Z -0.25 NUME 2 Y 0.15 Z -0.25 NUME 3 Y 0.15 Z 0.25 NUME 4 Y -0.15 Z 0.25 FIN_POIN\n"
       " FERR INF TITR 'f' MATE HAC DIAM 16 POIN NUME 11 Y -0.1 Z -0.2 NUME 12 Y 0 Z -0.2 NUME 13 Y 0.1 Z -0.2 FIN_POIN"
       " FIN_FERR\n"
       " FERR SUP TITR 'f' MATE HAC DIAM 12 POIN NUME 21 Y -0.1 Z 0.2 NUME 22 Y 0.1 Z 0.2 FIN_POIN FIN_FERR\n"
       "FIN_CONT FIN_SECT\n"
       "SECT Q TITR 'q' CONT BETON TITR 'b' MATE C30\n"
       " POIN NUME 1 Y -0.25 Z -0.3 NUME 2 Y 0.25 Z -0.3 NUME 3 Y 0.25 Z 0.3 NUME 4 Y -0.25 Z 0.3 FIN_POIN\n"
       " FERR INF TITR 'f' MATE HA DIAM 16\n"
       "  POIN NUME 11 Y -0.18 Z -0.25 NUME 12 Y -0.06 Z -0.25 NUME 13 Y 0.06 Z -0.25 NUME 14 Y 0.18 Z -0.25 FIN_POIN"
       " FIN_FERR\n"
       " FERR SUP TITR 'f' MATE HA DIAM 16\n"
       "  POIN NUME 21 Y -0.18 Z 0.25 NUME 22 Y -0.06 Z 0.25 NUME 23 Y 0.06 Z 0.25 NUME 24 Y 0.18 Z 0.25 FIN_POIN"
       " FIN_FERR\n"
       " FERR GAU TITR 'f' MATE HA DIAM 16 POIN NUME 31 Y -0.2 Z -0.08 NUME 32 Y -0.2 Z 0.08 FIN_POIN FIN_FERR\n"
       " FERR DRO TITR 'f' MATE HA DIAM 16 POIN NUME 41 Y 0.2 Z -0.08 NUME 42 Y 0.2 Z 0.08 FIN_POIN FIN_FERR\n"
       "FIN_CONT FIN_SECT\n"
       "SOLL LD SECT D TITR 's' REPE GEOM ETAT ELU DURA SITU SERV POND\n"
       " EFFO GQ MY 0.55 TITR 'M' FIN_EFFO FIN_ETAT FIN_SOLL\n"
       "SOLL LQ SECT Q TITR 's' REPE BRUT ETAT ELU DURA SITU SERV POND\n"
       " EFFO GQ N -0.5 MY 0.2 MZ 0.1 TITR 'E1' FIN_EFFO EFFO GQ N 0 MY 0.4 MZ -0.15 TITR 'E2' FIN_EFFO\n"
       " EFFO GQ N 0.3 MY -0.25 MZ 0.05 TITR 'E3' FIN_EFFO EFFO GQ N -1.0 MY 0 MZ 0 TITR 'E4' FIN_EFFO\n"
       "FIN_ETAT FIN_SOLL\n"
       "SOLL LR SECT R TITR 's' REPE GEOM ETAT ELU DURA SITU SERV POND\n"
       " EFFO GQ MY 0.30375 TITR 'M' FIN_EFFO FIN_ETAT FIN_SOLL\n"
       "SOLL LL SECT L TITR 's' REPE GEOM ETAT ELU DURA SITU SERV POND\n"
       " EFFO GQ MY 0.3 TITR 'M' FIN_EFFO FIN_ETAT FIN_SOLL\n";
  for (const char* repe : {"GEOM", "BRUT"}) {
    c << "SOLL L" << repe[0] << " SECT P TITR 's' REPE " << repe << " ETAT ELU DURA SITU SERV POND\n";
    for (int k = 1; k <= 40; ++k)
      c << " EFFO GQ MY 1.2 TITR 'A" << k << "' FIN_EFFO EFFO GQ MY 1.0 TITR 'B" << k << "' FIN_EFFO\n";
    c << "FIN_ETAT FIN_SOLL\n";
  }
  c << "FIN_VEK\n";
  return c.str();
}

bench::contexte& le_contexte() {
  static bench::contexte c("vek_bench_acier_minimal_", commandes(), unite_trace);
  return c;
}

void BM_DimeAcierMinimal(benchmark::State& state) {
  le_contexte();
  const sizing& d = table[state.range(0)];
  const vek_nom_32 section(d.section);
  const vek_nom_32 sollicitations(d.sollicitations);
  vek_statut_dimensionnement statut;
  {
    const bench::console_muette muette;
    for (auto _ : state) {
      bool erreur = false;
      vek_dimensionner_ba(section, sollicitations, false, statut, erreur);
    }
  }
  const double aire = bench::aire_totale_cm2(section);
  state.SetLabel(std::string(d.section) + " sous " + d.sollicitations);
  state.counters["statut"] = statut.code;
  state.counters["aire_cm2"] = aire;
  state.counters["rapport"] = aire / d.acier_minimal_cm2;
}

}  // namespace

BENCHMARK(BM_DimeAcierMinimal)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
