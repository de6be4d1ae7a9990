// The prestressed sizing against independent results: a bonded
// post-tensioned rectangle under an ultimate moment against the rectangular
// block of EN 1992-1-1 3.1.7(3) ("ELU_DURABLE" in "EXPLOITATION_SERVICE",
// C35, alpha_cc = 1, gamma_c = 1.5; the tendon at its design plateau
// fp0.1k / 1.15 and the non-confined B500 bars at fyd = 500 / 1.15), and the
// check by the same method after "DIME", which holds at 98 % of the forces
// and not at 110 %.
#include <cmath>
#include <string>
#include <vector>

#include "precontrainte_test.hpp"

namespace {

constexpr double b = 0.4, h = 0.9;
constexpr double ap = 1500e-6;                                 // m2
constexpr double z_cable = 0.15, z_aciers = 0.05;              // m
constexpr double fcd = 35.0 / 1.5, fyd = 500.0 / 1.15;         // MPa
constexpr double fpd = 1640.0 / 1.15;                          // MPa
constexpr double m_g = 0.4, m_q = 1.2;                         // MN.m

// The load set: the permanent moment, the prestress (isostatic effect not in
// the forces: the tendon carries it) and the variable moment, all scaled by k.
std::string sollicitations(const std::string& nom, double k) {
  char s[600];
  std::snprintf(s, sizeof s,
                "SOLL %s SECT SP TITR 'l' REPE GEOM PREC HYPE POST\n ETAT ELU DURA SITU EXPL SERV POND\n"
                "  EFFO G MY %.10g TITR 'G' FIN_EFFO\n"
                "  EFFO P N 0 TITR 'P' TENS PREC C POIN 10 TENS 1000 INJE 1 FIN_TENS FIN_EFFO\n"
                "  EFFO Q MY %.10g TITR 'Q' FIN_EFFO\n FIN_ETAT\nFIN_SOLL\n",
                nom.c_str(), k * m_g, k * m_q);
  return s;
}

// The moment of resistance of the section with the bars As (m2): the
// rectangular block 0.8 x b fcd in equilibrium with Ap fpd + As fyd, lever
// arms to its centre.
double moment_bloc(double as) {
  const double t_p = ap * fpd, t_s = as * fyd;
  const double x = (t_p + t_s) / (0.8 * b * fcd);
  return t_p * (h - z_cable - 0.4 * x) + t_s * (h - z_aciers - 0.4 * x);
}

// The bars the block needs for the moment m, by bisection (the moment grows with As here).
double as_bloc(double m) {
  double a = 0.0, c = 0.01;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (a + c);
    (moment_bloc(mid) < m ? a : c) = mid;
  }
  return 0.5 * (a + c);
}

TEST(DimensionnementBpReference, RectanglePostContraintContreLeBlocRectangulaire) {
  const double as = as_bloc(m_g + m_q);
  // The hand calculation's assumptions: the concrete at 3.5e-3, the bars and
  // the tendon (prestrain 1000 MPa / 205000 MPa) beyond their yield strains.
  const double x = (ap * fpd + as * fyd) / (0.8 * b * fcd);
  ASSERT_GT(0.0035 * (h - z_aciers - x) / x, fyd / 200000.0);
  ASSERT_GT(1000.0 / 205000.0 + 0.0035 * (h - z_cable - x) / x, fpd / 195000.0);
  ASSERT_GT(as, 5e-4);
  for (const bool retour_etat_0 : {false, true}) {
    SCOPED_TRACE(retour_etat_0);
    const resultat_cas r = executer_cas(
        materiaux_bp_dim + section_bp_dim(b, h, ap * 1e6, z_cable, z_aciers) + sollicitations("L", 1.0) +
            "DIME SP SOLL L FIN_DIME\n",
        [retour_etat_0] { vek_option_retour_etat_0 = retour_etat_0; }, [] { noter(texte_reel(aire_aciers_sp())); });
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_NEAR(std::stod(r.donnees) / as, 1.0, 0.05) << r.donnees << " against " << as;
  }
}

// The console lines of the equilibria written after the echo of `commande`
// and before the next command's echo.
std::vector<std::string> verdicts_apres(const std::string& console, const std::string& commande) {
  return lignes_apres_commande(console, commande, [](const std::string& l) {
    return l.find("==>") != std::string::npos && l.find("Pivot") == std::string::npos &&
           l.find("enrobage") == std::string::npos;
  });
}

TEST(DimensionnementBpReference, LaJustificationSuitLeDimensionnement) {
  for (const bool retour_etat_0 : {false, true}) {
    SCOPED_TRACE(retour_etat_0);
    const resultat_cas r = executer_vek(
        std::string(retour_etat_0 ? "OPTI RETO\n" : "") + materiaux_bp_dim + section_bp_dim() +
        sollicitations("L", 1.0) + sollicitations("L98", 0.98) + sollicitations("L110", 1.10) +
        "DIME SP SOLL L FIN_DIME\nJUST SP SOLL L98 FIN_JUST\nJUST SP SOLL L110 FIN_JUST\n");
    ASSERT_EQ(r.statut, 0) << r.console;
    const std::string permanent = "G + P - ELU_DURABLE-EXPLOITATION_SERVICE";
    const std::string combine = permanent + " + Q - ELU_DURABLE-EXPLOITATION_SERVICE";
    EXPECT_EQ(verdicts_apres(r.console, "JUST SP SOLL L98"),
              (std::vector<std::string>{" ==> Equilibre sous :" + permanent, " ==> Equilibre sous :" + combine}));
    const std::vector<std::string> v110 = verdicts_apres(r.console, "JUST SP SOLL L110");
    ASSERT_EQ(v110.size(), 2u) << r.console;
    EXPECT_EQ(v110[0], " ==> Equilibre sous :" + permanent);
    EXPECT_NE(v110[1], " ==> Equilibre sous :" + combine);
    EXPECT_NE(v110[1].find(combine), std::string::npos);
  }
}

}  // namespace
