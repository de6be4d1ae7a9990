// The ends of the equilibrium searches and their codes: the one mapping of
// the plain and the creep-aware searches (eff_int_code_fin), both searches
// giving the same codes on the same section, and the bisection of the limit
// factor reading them.
//
// The section: a steel plate 0.1 x 0.2 (y from -0.05 to 0.05, z from -0.1 to
// 0.1), of an elastic-perfectly plastic law E = 200000 MPa, fy = 400 MPa
// (yield at 0.002): it carries at most fy A = 400 x 0.02 = 8 MN in tension
// or in compression.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "aide_solveurs.hpp"
#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/solvers/sc2_efforts_generalises.hpp"
#include "mechanics/solvers/sc2_efforts_interne.hpp"

namespace {

using namespace aide;
using vec3 = std::array<double, 3>;

constexpr int el = 1010;
constexpr double capacite = 400.0 * 0.1 * 0.2;  // MN

// ---- The mapping, on a table of two zones: the first active with a law
// that never falls, the second as the row says.

template <class Z>
void verifier_codes(const char* table_zones) {
  struct cas {
    const char* nom;
    eff_int_issue issue;
    paire ier;  // the bound verdict at the plane reached
    bool active;
    double remplissage;
    bool decroissante;
    paire attendu;
  };
  const cas table[] = {
      {"equilibre", eff_int_issue::equilibre, {0, 0}, true, 1.0, true, {0, 0}},
      {"equilibre hors bornes", eff_int_issue::equilibre, {err_epsilon_lim, 2}, true, 1.0, false, {err_epsilon_lim, 2}},
      {"deformee, aucune loi ne tombe", eff_int_issue::deformee, {0, 0}, true, 1.0, false, {err_equilibre, 0}},
      {"deformee, une loi tombe", eff_int_issue::deformee, {0, 0}, true, 1.0, true, {err_equilibre_non_determine, 0}},
      {"deformee, la loi qui tombe est inactive",
       eff_int_issue::deformee,
       {0, 0},
       false,
       1.0,
       true,
       {err_equilibre, 0}},
      {"deformee, la loi qui tombe est vide", eff_int_issue::deformee, {0, 0}, true, 0.0, true, {err_equilibre, 0}},
      {"iterations epuisees", eff_int_issue::iterations, {0, 0}, true, 1.0, false, {err_equilibre_non_determine, 0}},
      {"iterations epuisees, une loi tombe",
       eff_int_issue::iterations,
       {0, 0},
       true,
       1.0,
       true,
       {err_equilibre_non_determine, 0}},
      {"raideur sans pas", eff_int_issue::determinant, {0, 0}, true, 1.0, true, {err_equilibre, 0}},
  };
  // A law that falls within its bounds falls for a search held to them and
  // for one held to none alike.
  for (const bool bornes : {true, false}) {
    for (const cas& c : table) {
      std::vector<Z> zones(2);
      zones[0].active_non_vide = true;
      zones[1].active_non_vide = c.active;
      zones[1].c_remplissage = c.remplissage;
      zones[1].loi.decroissante = c.decroissante;
      eff_int_fin fin;
      fin.issue = c.issue;
      fin.ier = c.ier;
      EXPECT_EQ(eff_int_code_fin(fin, zones, bornes), c.attendu) << table_zones << ": " << c.nom << " " << bornes;
    }
  }
  // A law that falls beyond its bounds only: no fall for a search held to
  // them, whose verdict takes the strains within them; a fall for a search
  // held to none, which uses the whole law.
  for (const bool bornes : {true, false}) {
    std::vector<Z> zones(2);
    zones[0].active_non_vide = true;
    zones[1].active_non_vide = true;
    zones[1].c_remplissage = 1.0;
    zones[1].loi.decroissante_hors_bornes = true;
    eff_int_fin fin;
    fin.issue = eff_int_issue::deformee;
    const paire attendu{bornes ? err_equilibre : err_equilibre_non_determine, 0};
    EXPECT_EQ(eff_int_code_fin(fin, zones, bornes), attendu) << table_zones << ": hors bornes " << bornes;
  }
}

TEST(FinsDeRecherche, CodeDeChaqueFin) {
  verifier_codes<Zone_loc_type>("recherche ordinaire");
  verifier_codes<Zone_g_loc_type>("recherche avec fluage");
}

// ---- Both searches on the plate

// Starts and columns of the steel law, its values read in single precision
// (0.002 read 0.0020000000949949026: the elastic branch reaches 400.000019 at
// the yield strain, the plateau is 400).
const vd debuts_lus{-1.0, -static_cast<double>(0.002f), static_cast<double>(0.002f)};
const std::vector<vd> colonnes_lues{{-400.0}, {0.0, 200000.0}, {400.0}};
// A law that softens past its peak: 400 at 0.002, then 600 - 1E5 eps down to 0 at 0.006, then nothing; the
// tension as the steel's.
const vd debuts_adoucissante{-1.0, -0.002, 0.002, 0.006};
const std::vector<vd> colonnes_adoucissante{{-400.0}, {0.0, 200000.0}, {600.0, -100000.0}, {0.0}};

struct Plaque : bibliotheque_vide {
  // The plate of one law, its shape given or, without, judged on its values as given.
  static void construire(const vd& debuts, const std::vector<vd>& c, std::optional<bool> decroissante) {
    paire ier{};
    sc2_creer_loi(1, el, debuts, colonnes(c), ier, decroissante);
    ASSERT_EQ(ier, (paire{0, 0}));
    constructeur s(1);
    s.zone(1, sc2_par_contour, 1, rectangle(-0.05, -0.1, 0.05, 0.1));
  }
  // The code of the plain search, and the plane it reached.
  static paire ordinaire(const vec3& f, vec3& d) {
    paire ier{};
    eff_section_calcul(section_de(1), el, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
    d = {0.0, 0.0, 0.0};
    eff_solliciter_section(true, f, d, ier);
    return ier;
  }
  // The same of the creep-aware search (no zone creeps), a history of one plane.
  static paire avec_fluage(const vec3& f, vec3& d) {
    paire ier{};
    eff_g_section_calcul(section_de(1), el, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
    d = {0.0, 0.0, 0.0};
    std::vector<vec3> historique(1);
    eff_g_solliciter_section(true, f, d, historique, ier);
    eff_g_vider();
    return ier;
  }
};

TEST_F(Plaque, LesDeuxRecherchesDonnentLesMemesCodes) {
  struct cas {
    const char* nom;
    const vd& debuts;
    const std::vector<vd>& c;
    std::optional<bool> decroissante;
    vec3 efforts;
    int max_iter;
    paire attendu;
  };
  const cas table[] = {
      // The law as the reader of a user's law gives it: read in single
      // precision, flat as written. Ten times the capacity in tension: no
      // equilibrium.
      {"palier plat comme ecrit, traction 10 fois la capacite",
       debuts_lus,
       colonnes_lues,
       false,
       {-10.0 * capacite, 0.0, 0.0},
       200,
       {err_equilibre, 0}},
      // The same law judged on its values as read: it falls by 1.9E-5 MPa at
      // each yield strain, and the plane's flight shows nothing.
      {"la meme loi jugee sur ses valeurs lues",
       debuts_lus,
       colonnes_lues,
       std::nullopt,
       {-10.0 * capacite, 0.0, 0.0},
       200,
       {err_equilibre_non_determine, 0}},
      {"loi adoucissante, compression 2 fois son pic",
       debuts_adoucissante,
       colonnes_adoucissante,
       std::nullopt,
       {2.0 * capacite, 0.0, 0.0},
       200,
       {err_equilibre_non_determine, 0}},
      // Half the capacity, within the elastic range: a search stopped after
      // its first step (taken on the residual brought down to the tolerance)
      // has not settled.
      {"iterations epuisees",
       debuts_lus,
       colonnes_lues,
       false,
       {0.5 * capacite, 0.0, 0.0},
       1,
       {err_equilibre_non_determine, 0}},
  };
  for (const cas& c : table) {
    sc2_quitter();
    construire(c.debuts, c.c, c.decroissante);
    sc2_par_max_iter = c.max_iter;
    vec3 d{};
    EXPECT_EQ(ordinaire(c.efforts, d), c.attendu) << c.nom;
    EXPECT_EQ(avec_fluage(c.efforts, d), c.attendu) << c.nom;
  }
}

TEST_F(Plaque, DansLaCapaciteLesDeuxRecherchesTrouventLePlanElastique) {
  // N = -7.9 MN, below the capacity: the elastic strain -7.9 / (200000 x 0.02)
  // = -0.001975 over the whole plate, whichever shape the law is given.
  for (const std::optional<bool> forme : {std::optional<bool>(false), std::optional<bool>()}) {
    sc2_quitter();
    construire(debuts_lus, colonnes_lues, forme);
    vec3 d{};
    EXPECT_EQ(ordinaire({-7.9, 0.0, 0.0}, d), (paire{0, 0}));
    EXPECT_NEAR(d[0], -0.001975, 1e-12);
    EXPECT_NEAR(d[1], 0.0, 1e-12);
    EXPECT_NEAR(d[2], 0.0, 1e-12);
    EXPECT_EQ(avec_fluage({-7.9, 0.0, 0.0}, d), (paire{0, 0}));
    EXPECT_NEAR(d[0], -0.001975, 1e-12);
  }
}

// ---- The bisection of the limit factor

TEST_F(Plaque, LeFacteurLimiteDUneLoiPlateCommeEcrite) {
  // Tension -8 k MN for k in [0, 2]: the plate carries k <= 1. The law flat
  // as written gives k = 1 to the bisection's bracket, 1E-5, and the
  // equilibrium's tolerance, 1E-5 of the force (a force 1.00001 times the
  // capacity is balanced within it).
  construire(debuts_lus, colonnes_lues, false);
  double k = 0.0;
  paire ier{};
  sc2_effort_resistant_limite(true, 1, el, vd{0, 0, 0}, vd{-capacite, 0, 0}, 0.0, 2.0, k, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_NEAR(k, 1.0, 3e-5);
}

TEST_F(Plaque, LeFacteurLimiteNEstPasDetermineQuandUneRechercheNAboutitPas) {
  // The same law judged on its values as read falls: past k = 1 the search
  // shows nothing, and the bisection cannot tell on which side of that factor
  // the limit lies. The code comes back to the caller in print-and-stop mode.
  construire(debuts_lus, colonnes_lues, std::nullopt);
  double k = 5.0;
  paire ier{};
  sc2_effort_resistant_limite(true, 1, el, vd{0, 0, 0}, vd{-capacite, 0, 0}, 0.0, 2.0, k, ier);
  EXPECT_EQ(ier, (paire{err_equilibre_non_determine, 0}));
  EXPECT_EQ(k, 0.0);
  EXPECT_EXIT(
      {
        sc2_err_afficher_erreur_et_arreter();
        paire code{};
        double f = 0.0;
        sc2_effort_resistant_limite(true, 1, el, vd{0, 0, 0}, vd{-capacite, 0, 0}, 0.0, 2.0, f, code);
        std::exit(code == paire{err_equilibre_non_determine, 0} ? 7 : 8);
      },
      ::testing::ExitedWithCode(7), "");
}

}  // namespace
