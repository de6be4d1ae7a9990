// Prestressed sizing ("DIME") of a post-tensioned beam with the solver trace
// written to a file, as a run writes it (unit 99, equilibrium iterations
// traced): one pass of each method, without phases and by construction
// phases (the beam under its weight and tendon, then under two more
// permanent forces, each with the variable moments: 3 states, 6 cases), and
// a whole iteration loop of 51 passes.
// Reports the time and the trace bytes per pass. The materials, the section
// and the load set are read once through their commands; the console lines
// of the passes go to /dev/null while they run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "loads/vek_classe_double.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_options.hpp"
#include "section/vek_gestion_section.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"
#include "bench_contexte.hpp"

namespace {

constexpr int unite_trace = 99;

const char* const commandes =
    "MATE BETO C35P FCK 35 PREC OUI TITR 'c' FIN_MATE\n"
    "MATE PREC T15S FP01 1640 FPK 1860 TYPE BARRE TITR 't' FIN_MATE\n"
    "MATE ACIE HA FYK 500 TITR 'a' FIN_MATE\n"
    "SECT SP TITR 'p'\n"
    "CONT BETON TITR 'b' MATE C35P POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.4 Z 0 NUME 3 Y 0.4 Z 0.9 NUME 4 Y 0 Z 0.9 "
    "FIN_POIN\n"
    "PREC C TITR 'c' MATE T15S AIRE 1500 POIN NUME 10 Y 0.2 Z 0.15 FIN_POIN FIN_PREC\n"
    "FERR INF TITR 'f' MATE HA DIAM 20 POIN NUME 11 Y 0.05 Z 0.05 NUME 12 Y 0.35 Z 0.05 FIN_POIN FIN_FERR\n"
    "FIN_CONT FIN_SECT\n"
    "SOLL L SECT SP TITR 'l' REPE GEOM PREC HYPE POST\n"
    " ETAT ELU DURA SITU EXPL SERV POND\n"
    "  EFFO G MY 0.4 TITR 'G' FIN_EFFO\n"
    "  EFFO P N 0 TITR 'P' TENS PREC C POIN 10 TENS 1000 INJE 1 FIN_TENS FIN_EFFO\n"
    "  EFFO Q MY 1.2 TITR 'Q1' FIN_EFFO EFFO Q MY 0.8 MZ 0.05 TITR 'Q2' FIN_EFFO\n"
    " FIN_ETAT\n"
    " ETAT ELS QUAS SITU EXPL INFI POND\n"
    "  EFFO G MY 0.4 TITR 'G' FIN_EFFO\n"
    "  EFFO P N 0 TITR 'P' TENS PREC C POIN 10 TENS 1000 INJE 1 FIN_TENS FIN_EFFO\n"
    "  EFFO Q MY 0.3 TITR 'Q' FIN_EFFO\n"
    " FIN_ETAT\n"
    "FIN_SOLL\n"
    "SOLL LPH SECT SP PHASEE TITR 'l' REPE GEOM PREC HYPE POST\n"
    " ETAT ELU DURA SITU EXPL SERV POND\n"
    "  PHAS 'Un' ZONE BETON FIN_ZONE\n"
    "   EFFO G MY 0.3 TITR 'G' FIN_EFFO\n"
    "   EFFO P N 0 TITR 'P' TENS PREC C POIN 10 TENS 1000 INJE 1 FIN_TENS FIN_EFFO\n"
    "  PHAS 'Deux' ZONE BETON FIN_ZONE\n"
    "   EFFO G MY 0.1 TITR 'G2' FIN_EFFO EFFO G MY 0.15 TITR 'G3' FIN_EFFO\n"
    "   EFFO Q MY 1.2 TITR 'Q1' FIN_EFFO EFFO Q MY 0.8 MZ 0.05 TITR 'Q2' FIN_EFFO\n"
    " FIN_ETAT\n"
    "FIN_SOLL\nFIN_VEK\n";

bench::contexte& le_contexte() {
  static bench::contexte c("vek_bench_bp_", commandes, unite_trace);
  return c;
}

void BM_PasseBp(benchmark::State& state, bool retour_etat_0, bool trace = true, bool phasee = false) {
  bench::contexte& c = le_contexte();
  // Without trace: the unit set aside for the run, as when none is open.
  const int unite = sc2_par_unite_trace_optimisation;
  if (!trace) sc2_par_unite_trace_optimisation = -1;
  vek_option_retour_etat_0 = retour_etat_0;
  vek_type_option_retour_etat_0 = 1;
  vek_statut_dimensionnement statut;
  std::uintmax_t octets = 0;
  {
    const bench::console_muette muette;
    for (auto _ : state) {
      // The trace flushed outside the timing: a run flushes only when its buffer is full.
      state.PauseTiming();
      const std::uintmax_t avant = c.octets_trace();
      state.ResumeTiming();
      bool erreur = false;
      if (phasee)
        (retour_etat_0 ? vek_dimensionner_phasage_bp_etat_0 : vek_dimensionner_phasage_bp_ec)("SP", "LPH", false,
                                                                                              statut, erreur);
      else
        (retour_etat_0 ? vek_dimensionner_bp_etat_0 : vek_dimensionner_bp_ec)("SP", "L", false, statut, erreur);
      state.PauseTiming();
      octets += c.octets_trace() - avant;
      state.ResumeTiming();
    }
  }
  sc2_par_unite_trace_optimisation = unite;
  state.counters["statut"] = statut.code;
  state.counters["octets_trace_par_passe"] =
      benchmark::Counter(static_cast<double>(octets), benchmark::Counter::kAvgIterations);
}

// A whole loop of 51 passes (the change of steel held above 1 cm2).
void BM_Dime51Passes(benchmark::State& state, bool retour_etat_0) {
  bench::contexte& c = le_contexte();
  vek_option_retour_etat_0 = retour_etat_0;
  vek_type_option_retour_etat_0 = 1;
  const vek_procedure_dimensionnement passe = retour_etat_0 ? vek_dimensionner_bp_etat_0 : vek_dimensionner_bp_ec;
  const vek_mesure_variation_acier variation = [](const vek_nom_32&) { return 10.0 / 10000.0; };
  vek_statut_dimensionnement statut;
  std::uintmax_t octets = 0;
  int passes = 0;
  {
    const bench::console_muette muette;
    for (auto _ : state) {
      const std::uintmax_t avant = c.octets_trace();
      int nb_max = vek_par_nb_max_iterations_defaut;
      bool erreur = false;
      vek_iterer_dimensionnement("SP", "L", nb_max, passe, variation, statut, erreur);
      passes += dim_glo_iteration - 1;
      octets += c.octets_trace() - avant;
    }
  }
  state.counters["statut"] = statut.code;
  state.counters["passes"] = benchmark::Counter(passes, benchmark::Counter::kAvgIterations);
  state.counters["octets_trace_par_passe"] = passes > 0 ? static_cast<double>(octets) / passes : 0.0;
  state.counters["octets_trace_par_dime"] =
      benchmark::Counter(static_cast<double>(octets), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK_CAPTURE(BM_PasseBp, ponderation_loi, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasseBp, retour_etat_0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasseBp, ponderation_loi_sans_trace, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasseBp, phasage_ponderation_loi, false, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasseBp, phasage_retour_etat_0, true, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Dime51Passes, ponderation_loi, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Dime51Passes, retour_etat_0, true)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
