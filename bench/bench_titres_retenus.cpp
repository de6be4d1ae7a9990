// Cost of a long note's titles with what the HTML note holds back for print
// (a heading waits, with its lead lines, for the drawing or the table it
// heads). Both notes go to the null device. Two notes of N titles:
// - titres_de_suite: N level-1 titles with nothing between them, as N "TITR"
//   commands write them (the longest run of headings the note can hold);
// - titres_et_contenu: each title followed by three bullets, then, in turn, a
//   drawing, a table, or nothing.
// The cost of a write must not grow with what is held: N = 80,000 takes about
// twice as long as N = 40,000.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "bench_notes_nulles.hpp"
#include "note/utl_02_ecriture_resu.hpp"

namespace {

// Both notes of `n` titles written, as the program initialises the writer;
// `apres(k)` writes what follows title k.
template <class Apres>
void une_note(benchmark::State& state, Apres apres) {
  const auto n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (!bench::ouvrir_notes_nulles()) return state.SkipWithError("cannot open the null device");
    for (int k = 1; k <= n; ++k) {
      utl_02_ecrire_titre("Titre", 1);
      apres(k);
    }
    bench::fermer_notes_nulles();
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_titres_de_suite(benchmark::State& state) {
  une_note(state, [](int) {});
}

void BM_titres_et_contenu(benchmark::State& state) {
  const utl_01_grille<std::string> cellules(3, 2, "1.0000");
  utl_01_type_tableau tableau;
  utl_01_set_tableau(tableau, {.opt_tableau = &cellules, .opt_titre_tableau = "Tableau"});
  une_note(state, [&](int k) {
    utl_02_debut_puce();
    for (const char* puce : {"Premiere ligne", "Deuxieme ligne", "Troisieme ligne"}) utl_02_ecrire_puce(puce);
    utl_02_fin_puce();
    if (k % 3 == 1) utl_02_ecrire_inclusion_objet_html("Svg_note/dessin.svg", std::array<int, 2>{400, 300});
    if (k % 3 == 2) utl_02_ecrire_tableau(tableau);
  });
}

// 10,000 to 80,000 titles, in milliseconds, with the fitted growth.
void loc_tailles(benchmark::internal::Benchmark* b) {
  for (const int n : {10000, 20000, 40000, 80000}) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK(BM_titres_de_suite)->Apply(loc_tailles);
BENCHMARK(BM_titres_et_contenu)->Apply(loc_tailles);

}  // namespace

BENCHMARK_MAIN();
