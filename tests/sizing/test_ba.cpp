// Reinforced-concrete sizing of a singly reinforced rectangle under My,
// against the design of EN 1992-1-1 computed in the test: the rectangular
// block of 3.1.7(3) and the parabola-rectangle of 3.1.7(1) with the concrete
// at εcu2 (ELU_DURABLE in EXPLOITATION_SERVICE, C30, αcc = 1, γc = 1.5; B500,
// γs = 1.15, perfectly plastic, the bars yielding).
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "dimensionnement_test.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"

namespace {

constexpr double b = 0.3, d = 0.45;
constexpr double fcd = 30.0 / 1.5, fyd = 500.0 / 1.15, es = 200000.0;
constexpr double ec2 = 0.002, ecu2 = 0.0035;

// EN 1992-1-1 (3.17): the parabola-rectangle stress over fcd.
double sigma_pr(double eps) { return eps < ec2 ? 1 - (1 - eps / ec2) * (1 - eps / ec2) : 1.0; }

// Steel area of the rectangular block: μ = M/(b d² fcd), α = 1.25(1 − √(1 − 2μ)),
// z = d(1 − 0.4α), As = M/(z fyd).
double as_bloc(double m) {
  const double mu = m / (b * d * d * fcd);
  const double alpha = 1.25 * (1 - std::sqrt(1 - 2 * mu));
  return m / (d * (1 - 0.4 * alpha) * fyd);
}

// Steel area of the parabola-rectangle with the top fibre at εcu2: the
// filling factor αR and the depth ratio β of the compression by the midpoint
// rule, then αR b fcd x (d − β x) = M.
double as_parabole(double m, double* eps_acier = nullptr) {
  const int n = 200000;
  double s = 0, se = 0;
  for (int i = 0; i < n; ++i) {
    const double e = (i + 0.5) * ecu2 / n;
    s += sigma_pr(e);
    se += sigma_pr(e) * e;
  }
  const double alpha_r = s / n;                      // mean stress over fcd
  const double beta = 1 - (se / s) / ecu2;           // depth of the resultant over x
  const double k = alpha_r * b * fcd;
  const double x = (d - std::sqrt(d * d - 4 * beta * m / k)) / (2 * beta);
  if (eps_acier) *eps_acier = ecu2 * (d - x) / x;
  return k * x / fyd;
}

// The area sized by "DIME" for the moment m (MN.m).
double as_dime(double m) {
  const resultat_cas r = executer_cas(
      materiaux_ba + section_ba + "DIME S1 SOLL L1 FIN_DIME\n", [m] { sollicitations_my("S1", "L1", {m}); },
      [] { noter(texte_reel(aire_aciers("S1"))); });
  EXPECT_EQ(r.statut, 0) << r.console;
  return std::stod(r.donnees);
}

TEST(DimensionnementBA, RectangleSimplementArmeContreLEurocode) {
  for (const double mu : {0.08, 0.15, 0.25}) {
    SCOPED_TRACE(mu);
    const double m = mu * b * d * d * fcd;
    double eps_s = 0;
    const double pr = as_parabole(m, &eps_s);
    // The bars yield, below the steel's strain limit.
    ASSERT_GT(eps_s, fyd / es);
    ASSERT_LT(eps_s, 0.05);
    const double bloc = as_bloc(m);
    // The parabola-rectangle asks a little more than the block.
    EXPECT_GT(pr / bloc, 1.001);
    EXPECT_LT(pr / bloc, 1.006);
    const double a = as_dime(m);
    EXPECT_NEAR(a / bloc, 1.0, 0.02);
    EXPECT_NEAR(a / pr, 1.0, 0.001);
  }
}

}  // namespace

namespace {

// After "FIN_DIME" the store holds the sized bars: the sized section carries
// 98 % of the moment within its strain limits and not 110 %.
TEST(DimensionnementBA, LaSectionDimensionneeEstJuste) {
  const double m = 0.15 * b * d * d * fcd;
  const resultat_cas r = executer_cas(
      materiaux_ba + section_ba + "DIME S1 SOLL L1 FIN_DIME\n", [m] { sollicitations_my("S1", "L1", {m}); },
      [m] {
        const int s = vek_get_numero_sc2_section("S1");
        const int el = vek_get_no_etat_limite_sc2_materiau("C30", "EXPLOITATION_SERVICE", "ELU_DURABLE");
        for (const double k : {0.98, 1.10}) {
          const std::array<double, 3> efforts{0.0, k * m, 0.0};
          std::array<double, 3> plan{0.0, 0.0, 0.0};
          sc2_ier ier{};
          sc2_solliciter_section(true, s, el, efforts, plan, ier);
          noter(std::to_string(ier[0]));
        }
      });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(lignes_de(r.donnees), (std::vector<std::string>{"0", "49020"}));
}

}  // namespace

namespace {

// The store hands its errors back to the sizing run during the optimiser
// only: an error of the listing written after it stops the run as every
// store error does. The top bars are taken out of the store once declared
// sizeable: the bottom ones are sized, then the listing asks the store for
// the top zone.
TEST(DimensionnementBA, UneErreurDuMagasinApresLOptimisationNEstPasAvalee) {
  const std::string section =
      "SECT S2 TITR 'Poutre'\n"
      "CONT BETON TITR 'b' MATE C30 POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.3 Z 0 NUME 3 Y 0.3 Z 0.5 NUME 4 Y 0 Z 0.5 "
      "FIN_POIN\n"
      "FERR INF TITR 'f' MATE HA DIAM 20 POIN NUME 11 Y 0.05 Z 0.05 NUME 12 Y 0.25 Z 0.05 FIN_POIN FIN_FERR\n"
      "FERR SUP TITR 'f' MATE HA DIAM 20 POIN NUME 21 Y 0.05 Z 0.45 NUME 22 Y 0.25 Z 0.45 FIN_POIN FIN_FERR\n"
      "FIN_CONT FIN_SECT\n";
  const resultat_cas r = executer_cas(materiaux_ba + section, {}, [] {
    creer_records_dimensionnement();
    const int s = vek_get_numero_sc2_section("S2");
    vek_activer_section("S2");
    vek_declarer_aciers_passifs_dimensionnables_section("S2");
    sc2_ier ier{};
    sc2_fixer_repere_sollicitation(s, 0.15, 0.25, 0.0, ier);
    sc2_supprimer_zone(s, vek_get_pt_nom_zone_section("S2", "SUP")->get_numero_zone_sc2(), ier);
    ASSERT_EQ(ier[0], 0);
    const vek_paire_etat_limite paire{
        "EXPLOITATION_SERVICE", "ELU_DURABLE",
        vek_get_no_etat_limite_sc2_materiau("C30", "EXPLOITATION_SERVICE", "ELU_DURABLE")};
    vek_cas_dimensionnement cas(1);
    vek_ajouter_cas_dimensionnement(cas, sc2_par_etat_tampon, paire, "M", {0.0, 0.1, 0.0}, "compte");
    vek_statut_dimensionnement statut;
    bool erco = false;
    vek_dimensionner_section("S2", "L", s, cas, true, statut, erco);
    plt_ecrire(plt_unite_console, "APRES LA LISTE");
  });
  // The optimiser found the bottom bars: the listing starts, then the store
  // stops on the missing zone.
  EXPECT_FALSE(lignes_avec(r.txt, "Resultat dimensionnement sous :L").empty()) << r.txt;
  EXPECT_FALSE(lignes_avec(r.console, " Erreur dans Procedure :").empty()) << r.console;
  EXPECT_TRUE(lignes_avec(r.console, "APRES LA LISTE").empty()) << r.console;
}

}  // namespace

namespace {

// When the programme of the sizing cannot be solved (a tolerance that is not
// a number makes every row refused), neither method nor the last stage can
// move the fill the sizing starts from, which holds the moment: the note says
// it is not optimal and that its excess could not be estimated, then lists
// it; the run goes on (status 0) and the console says so once.
TEST(DimensionnementBA, UnRemplissageNonOptimalSansEstimationDeLExces) {
  const resultat_cas r = executer_cas(materiaux_ba + section_ba + "DIME S1 SOLL L1 FIN_DIME\n", [] {
    sollicitations_my("S1", "L1", {0.15});
    sc2_par_precis_deforms = std::numeric_limits<double>::quiet_NaN();
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::vector<std::string> p = puces(r.txt);
  const auto echec = std::find(p.begin(), p.end(), "Echec de l optimisation : solution obtenue non optimale");
  ASSERT_GE(std::distance(echec, p.end()), 3) << r.txt;
  EXPECT_EQ(std::vector<std::string>(echec + 1, echec + 3),
            (std::vector<std::string>{"Acier en trop non estime : le programme linearise au resultat ne peut etre resolu",
                                      "Resultat dimensionnement sous :L1"}));
  EXPECT_EQ(lignes_avec(r.console, "non optimale").size(), 1u);
  EXPECT_TRUE(lignes_dans_l_ordre(r.console, {" ==> Echec de l optimisation : solution obtenue non optimale"}));
}

}  // namespace
