// Cost of the thin-wall shear analysis of a channel cut ever finer: the
// channel of 200 x 100 (flanges 10 mm, web 8 mm) of the command reference,
// its three walls cut to DISC = 0.0025 ... 0.0001 m (156 to 3900 walls), then
// analysed (properties, shear and torsion systems, flows, sectorial
// characteristics). The complexity fit shows how the time grows with the
// number of walls.
// Measured (release build, mean of 3 repetitions, wall-clock, on an 8-core
// machine shared with other builds): 780 walls 2.1 ms, 1950 walls 8.2 ms,
// 3900 walls 35 ms (fit 2.3 N^2 ns).
#include <benchmark/benchmark.h>

#include <array>

#include "shear/cis_classe_cisaillement_section.hpp"
#include "shear/cis_classe_definition_section_en_parois.hpp"

namespace {

// The channel's points and walls (flanges 0.1 long, web 0.19 high).
void definir_profil_u(cis_definition_section_en_parois& d) {
  const std::array<std::array<double, 2>, 4> points{{{0.1, 0.095}, {0.0, 0.095}, {0.0, -0.095}, {0.1, -0.095}}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    cis_point_jonction_parois p;
    p.m_no_externe_point = static_cast<int>(i) + 1;
    p.m_y = points[i][0];
    p.m_z = points[i][1];
    d.m_les_points_jonction_parois.ajouter(p);
  }
  const std::array<std::array<double, 3>, 3> parois{{{1, 2, 0.010}, {2, 3, 0.008}, {3, 4, 0.010}}};
  for (std::size_t j = 0; j < parois.size(); ++j) {
    cis_paroi w;
    w.m_no_externe_paroi = static_cast<int>(j) + 1;
    w.m_ix_point_debut_paroi = static_cast<int>(parois[j][0]);
    w.m_ix_point_fin_paroi = static_cast<int>(parois[j][1]);
    w.m_pt_point_debut_paroi = &cis_point_de_liste(d.m_les_points_jonction_parois, w.m_ix_point_debut_paroi);
    w.m_pt_point_fin_paroi = &cis_point_de_liste(d.m_les_points_jonction_parois, w.m_ix_point_fin_paroi);
    w.m_epaisseur_debut_paroi = parois[j][2];
    w.m_epaisseur_fin_paroi = parois[j][2];
    d.m_les_parois.ajouter(w);
  }
}

// The cut walls loaded into a shear section and analysed; the argument is the
// discretisation length in tenths of a millimetre.
void BM_AnalyseProfilUDecoupe(benchmark::State& state) {
  const double lg = static_cast<double>(state.range(0)) * 1e-4;
  int nb_parois = 0;
  for (auto _ : state) {
    cis_definition_section_en_parois d;
    definir_profil_u(d);
    cis_definition_section_en_parois decoupee;
    bool refus = false;
    d.cis_discretiser_parois(uef_ecrit(lg), decoupee, refus);
    cis_cisaillement_section s;
    nb_parois = decoupee.m_les_parois.nombre();
    s.cis_creer_section(nb_parois, decoupee.m_les_points_jonction_parois.nombre());
    for (int i = 1; i <= decoupee.m_les_points_jonction_parois.nombre(); ++i)
      s.cis_set_point_jonction(i, cis_point_de_liste(decoupee.m_les_points_jonction_parois, i));
    for (int j = 1; j <= nb_parois; ++j) s.cis_set_paroi(j, cis_paroi_de_liste(decoupee.m_les_parois, j));
    bool erreur = false;
    s.cis_calcul_cisaillement_torsion(erreur);
    benchmark::DoNotOptimize(s.m_inertie_torsion_totale);
    s.cis_detruire_section();
  }
  state.SetComplexityN(nb_parois);
  state.counters["parois"] = nb_parois;
}
BENCHMARK(BM_AnalyseProfilUDecoupe)
    ->Arg(25)
    ->Arg(10)
    ->Arg(5)
    ->Arg(2)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
