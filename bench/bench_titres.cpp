// Cost of the titles of a long note: N titles of mixed levels (jumps, levels
// beyond the table-of-contents depth), recorded, numbered and written to both
// notes, then the collapsible table of contents written at the close; the notes
// go to the null device. The cost of a title must not grow with the titles
// before it: 40,000 titles take about twice as long as 20,000.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench_notes_nulles.hpp"
#include "note/utl_02_ecriture_resu.hpp"

namespace {

void BM_titres(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::minstd_rand alea(2024);
  std::vector<int> niveaux(n);
  std::vector<std::string> titres(n);
  for (std::size_t k = 0; k < n; ++k) {
    niveaux[k] = 1 + static_cast<int>(alea() % 6);
    titres[k] = std::string("Titre ").append(std::to_string(k + 1));
  }
  for (auto _ : state) {
    if (!bench::ouvrir_notes_nulles()) return state.SkipWithError("cannot open the null device");
    for (std::size_t k = 0; k < n; ++k) utl_02_ecrire_titre(titres[k], niveaux[k]);
    bench::fermer_notes_nulles();
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_titres)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
