// Reading the points of one zone: "SECT" of a 1 x 100 m rectangle holding
// one zone of n bars of 8 mm laid by one "DROI" up its middle (all at one y,
// where a sweep of boxes by y would compare every pair), and of an outline
// of n vertices laid by one "CERC" of 10 m. Each new point is checked
// against the points of the section (its number, its place in its zone and
// in the other zones), and the whole zone once complete. n = 1000 and 9999
// (the largest point number). Each point costs about the same whatever the
// points before it: 9999 points take about 10 times as long as 1000, not
// 100 times.
//
// Measured (time of one "SECT", g++ 12 Release, a shared 8-core machine
// under a load of about 15):
//   n                          1000      9999
//   bars of one zone           4.7 ms    47 ms
//   vertices of one outline    4.3 ms    57 ms
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_contexte.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

constexpr int unite_trace = 99;
constexpr int unite_commandes = 50;

std::string section_barres(const std::string& nom, int n) {
  std::ostringstream c;
  c << "SECT " << nom << " TITR 's'\n"
    << "  CONT B TITR 'b' MATE C30\n"
    << "    RECT HAUT 100 LARG 1 FIN_RECT\n"
    << "    FERR F TITR 'f' MATE HA DIAM 8\n"
    << "      POIN DROI Y_OR 0 Z_OR -49.995D0 Y_EX 0 Z_EX 49.995D0 NOMB " << n << " NUME 1 FIN_DROI FIN_POIN\n"
    << "    FIN_FERR\n"
    << "  FIN_CONT\n"
    << "FIN_SECT\n";
  return c.str();
}

std::string section_contour(const std::string& nom, int n) {
  std::ostringstream c;
  c << "SECT " << nom << " TITR 's'\n"
    << "  CONT B TITR 'b' MATE C30\n"
    << "    POIN CERC Y_CE 0 Z_CE 0 DIAM 10 NOMB " << n << " NUME 1 FIN_CERC FIN_POIN\n"
    << "  FIN_CONT\n"
    << "FIN_SECT\n";
  return c.str();
}

// One "SECT" of the text `texte` makes per iteration, a new name each time
// (sections are kept to the end of the run); only the reading is timed.
void lire_sections(benchmark::State& state, std::string (*texte)(const std::string&, int)) {
  static bench::contexte contexte("vek_bench_points_zone",
                                  "MATE BETO C30 FCK 30 PREC NON TITR 'c' FIN_MATE\n"
                                  "MATE ACIE HA FYK 500 TITR 'a' FIN_MATE\nFIN_VEK\n",
                                  unite_trace);
  static int numero = 0;
  const int n = static_cast<int>(state.range(0));
  const std::filesystem::path fichier =
      std::filesystem::temp_directory_path() /
      std::string("vek_bench_points_zone_").append(std::to_string(::getpid())).append(".vek");
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(fichier) << texte(std::string("S").append(std::to_string(++numero)), n) << "FIN_VEK\n";
    plt_fermer(unite_commandes);
    plt_ouvrir(unite_commandes, fichier.string(), plt_mode::lecture);
    and_preparer_lecture();
    state.ResumeTiming();
    bool erco = false;
    {
      const bench::console_muette muette;
      chaine<4> mot;
      and_lire_deb_nom(mot, 4, erco);
      if (!erco) vek_decoder_creer_section(erco);
    }
    if (erco) {
      state.SkipWithError("the section was refused");
      break;
    }
  }
  plt_fermer(unite_commandes);
  std::error_code ec;
  std::filesystem::remove(fichier, ec);
  state.SetComplexityN(n);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * n);
}

void BM_barres_une_zone(benchmark::State& state) { lire_sections(state, section_barres); }
void BM_sommets_un_contour(benchmark::State& state) { lire_sections(state, section_contour); }

BENCHMARK(BM_barres_une_zone)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_sommets_un_contour)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
