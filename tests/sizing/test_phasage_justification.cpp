// The sizing by construction phases against independent results: the bars of
// a reinforced beam and slab against the rectangular block of EN 1992-1-1
// 3.1.7(3) ("ELU_DURABLE" in "EXPLOITATION_SERVICE", C35, alpha_cc = 1,
// gamma_c = 1.5, the B500 bars at fyd = 500 / 1.15), and against the checks
// by construction phases: after "DIME" of a phased load set, "JUST" of the
// same load set by the same method reaches equilibrium in every state and
// case at 98 % of the forces and not at 110 %.
#include <cmath>
#include <string>
#include <vector>

#include "phasage_test.hpp"

namespace {

// The console verdicts of the equilibria after the echo of `commande`, up to
// the next command.
std::vector<std::string> verdicts_apres(const std::string& console, const std::string& commande) {
  return lignes_apres_commande(console, commande,
                               [](const std::string& l) { return l.find("quilibre") != std::string::npos; });
}

// "DIME" of L on the section, then "JUST" of L98 (98 % of its forces) and of
// L110 (110 %), by each method: the three equilibria (the first state under
// `premier`, then G2, then G2 + Q) reached at 98 %; at 110 % the first two
// still, the last not. A prestressed first state, of a phase without a
// variable force, is checked as such (`sans_variable` ends its title).
void a98_et_non_a110(const std::string& section, std::string (*soll)(const std::string&, double),
                     const std::string& premier, const std::string& sans_variable = "") {
  const std::string el = " - ELU_DURABLE-EXPLOITATION_SERVICE";
  const std::string g2 = "G2" + el;
  for (const bool retour_etat_0 : {false, true}) {
    SCOPED_TRACE(retour_etat_0);
    const resultat_cas r = executer_vek(std::string(retour_etat_0 ? "OPTI RETO\n" : "") + materiaux_bp_dim + section +
                                        soll("L", 1.0) + soll("L98", 0.98) + soll("L110", 1.10) +
                                        "DIME SP SOLL L FIN_DIME\nJUST SP SOLL L98 FIN_JUST\nJUST SP SOLL L110 FIN_JUST\n");
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_EQ(verdicts_apres(r.console, "JUST SP SOLL L98"),
              (std::vector<std::string>{" ==> Equilibre sous :" + premier + el + sans_variable, " ==> Equilibre sous :" + g2,
                                        " ==> Equilibre sous :" + g2 + " + Q" + el}));
    const std::vector<std::string> v110 = verdicts_apres(r.console, "JUST SP SOLL L110");
    ASSERT_EQ(v110.size(), 3u) << r.console;
    EXPECT_EQ(v110[1], " ==> Equilibre sous :" + g2);
    EXPECT_NE(v110[2], " ==> Equilibre sous :" + g2 + " + Q" + el);
    EXPECT_NE(v110[2].find(g2 + " + Q" + el), std::string::npos);
  }
}

// A reinforced beam (the bars INF sizeable) and its slab, without tendon.
const std::string section_ba_dalle =
    "SECT SP TITR 'poutre et dalle'\n"
    "CONT BETON TITR 'b' MATE C35P POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.4 Z 0 NUME 3 Y 0.4 Z 0.9 NUME 4 Y 0 Z 0.9 "
    "FIN_POIN\n"
    "FERR INF TITR 'f' MATE HA DIAM 20 POIN NUME 11 Y 0.05 Z 0.05 NUME 12 Y 0.35 Z 0.05 FIN_POIN FIN_FERR\n"
    "FIN_CONT\n"
    "CONT DALLE TITR 'd' MATE C35P POIN NUME 21 Y -0.5 Z 0.9 NUME 22 Y 0.9 Z 0.9 NUME 23 Y 0.9 Z 1.1 "
    "NUME 24 Y -0.5 Z 1.1 FIN_POIN FIN_CONT\n"
    "FIN_SECT\n";

// The beam alone under its weight, then beam and slab under the slab's
// weight and a variable moment; every force scaled by k. The permanent
// moments are held by the bars as laid (2 x 20 mm), the variable one is not.
std::string soll_ba(const std::string& nom, double k) {
  return "SOLL " + nom + " SECT SP PHASEE TITR 'l' REPE GEOM\n ETAT ELU DURA SITU EXPL SERV POND\n" +
         "  PHAS 'Poutre' ZONE BETON FIN_ZONE\n" + effo("G", 0, k * 0.1, 0, "G1") +
         "  PHAS 'Poutre et dalle' ZONE BETON DALLE FIN_ZONE\n" + effo("G", 0, k * 0.08, 0, "G2") +
         effo("Q", 0, k * 0.9, 0, "Q") + " FIN_ETAT\nFIN_SOLL\n";
}

// The bars for the whole moment on the tee of beam and slab, the block in the
// slab (b 1.4 m, depth 0.8 x at most its 0.2 m), lever arm to its centre from
// the bars at d = 1.05 m. The beam's own strains of phase 1 do not count at
// the ultimate state: the bars yield.
TEST(DimensionnementPhasageJustification, BetonArmeContreLeBlocRectangulaire) {
  constexpr double fcd = 35.0 / 1.5, fyd = 500.0 / 1.15, b = 1.4, d = 1.05;
  const double m = 0.1 + 0.08 + 0.9;
  double as = m / (fyd * d), x = 0;
  for (int i = 0; i < 100; ++i) {
    x = as * fyd / (0.8 * b * fcd);
    as = m / (fyd * (d - 0.4 * x));
  }
  ASSERT_LT(0.8 * x, 0.2);
  ASSERT_GT(0.0035 * (d - x) / x, fyd / 200000.0);
  for (const bool retour_etat_0 : {false, true}) {
    SCOPED_TRACE(retour_etat_0);
    const resultat_cas r = executer_cas(materiaux_bp_dim + section_ba_dalle + soll_ba("L", 1.0) +
                                            "DIME SP SOLL L FIN_DIME\n",
                                        [retour_etat_0] { vek_option_retour_etat_0 = retour_etat_0; },
                                        [] { noter(texte_reel(aire_aciers_sp())); });
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_NEAR(std::stod(r.donnees) / as, 1.0, 0.02) << r.donnees << " against " << as;
  }
}

TEST(DimensionnementPhasageJustification, BetonArmeA98EtNonA110) {
  a98_et_non_a110(section_ba_dalle, soll_ba, "G1");
}

// The post-tensioned beam and its slab: the beam alone under its weight and
// its bonded tendon (1000 MPa, not scaled), then beam and slab under the
// slab's weight and the variable moment; the forces scaled by k.
std::string soll_bp(const std::string& nom, double k) {
  return "SOLL " + nom + " SECT SP PHASEE TITR 'l' REPE GEOM PREC HYPE POST\n ETAT ELU DURA SITU EXPL SERV POND\n" +
         "  PHAS 'Poutre' ZONE BETON FIN_ZONE\n" + effo("G", 0, k * 0.3, 0, "G1") +
         effo("P", 0, 0, 0, "P", tens(10, 1000)) + "  PHAS 'Poutre et dalle' ZONE BETON DALLE FIN_ZONE\n" +
         effo("G", 0, k * 0.2, 0, "G2") + effo("Q", 0, k * 2.0, 0, "Q") + " FIN_ETAT\nFIN_SOLL\n";
}

TEST(DimensionnementPhasageJustification, PrecontrainteA98EtNonA110) {
  a98_et_non_a110(section_phasee, soll_bp, "G1 + P", " - Etat permanent sans action variable");
}

}  // namespace
