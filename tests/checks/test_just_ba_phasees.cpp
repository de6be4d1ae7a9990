// The reinforced-concrete check by construction phases: superposition on a
// linear-elastic section (strains carried over against the closed form of the
// summed forces), a phase of new zones starting from zero strains, the tree
// of 2 x 3 states with its recall lines, a failed G equilibrium ending its
// limit state only, the G+Q forces with pivot C and the diagrams of the last
// phase.
#include <gtest/gtest.h>

#include "checks/checks_test.hpp"
#include "checks/phases_test.hpp"
#include "checks/reference_ba.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "mechanics/store/sc2_sections.hpp"

namespace {

constexpr double module_b = 30000.0;  // MPa
// The store keeps point coordinates in single precision.
constexpr double y_b = double(0.2f), z_b = double(0.6f);

// A material of one linear law, ELU_DURABLE in service, bounded to ±1 ‰
// (an equilibrium beyond the bounds fails).
const std::string beton_lineaire =
    "MATE SPEC B TITR 'lineaire' SITU EXPL SERV TITR 's' "
    "ELU INTE EPSI -1 A1 30000 FIN_INTE MIN -0.001 MAX 0.001 FIN_ELU FIN_SITU FIN_MATE\n";

// Two rectangles of B one above the other: ZA y -0.2..0.2, z -0.6..0;
// ZB y -0.2..0.2, z 0..0.6.
const std::string deux_zones =
    "SECT S TITR 's'\n"
    "CONT ZA TITR 'a' MATE B POIN NUME 1 Y -0.2 Z -0.6 NUME 2 Y 0.2 Z -0.6 NUME 3 Y 0.2 Z 0 NUME 4 Y -0.2 Z 0 "
    "FIN_POIN FIN_CONT\n"
    "CONT ZB TITR 'b' MATE B POIN NUME 5 Y -0.2 Z 0 NUME 6 Y 0.2 Z 0 NUME 7 Y 0.2 Z 0.6 NUME 8 Y -0.2 Z 0.6 "
    "FIN_POIN FIN_CONT\nFIN_SECT\n";

// The own plane of a zone of section S in the store.
std::array<double, 3> plan_propre(const char* zone) {
  vek_zone* z = vek_get_pt_nom_zone_section(vek_nom_32("S"), vek_nom_32(zone));
  std::array<double, 3> plan{};
  int type = 0;
  sc2_ier ier{};
  sc2_lire_deform_zone(vek_get_numero_sc2_section(vek_nom_32("S")), z->get_numero_zone_sc2(), type, plan, ier);
  return plan;
}

// The equilibria are solved to a force residual of 1e-13 (relative) instead
// of the library's 1e-5, so that superposition can be compared to 1e-9.
void resoudre_finement() { sc2_par_precis_efforts = 1e-13; }

// Writes a plane on the console, at full precision, for the parent to read.
void publier(const char* nom, const std::array<double, 3>& p) {
  char t[200];
  std::snprintf(t, sizeof t, "%s %.17g %.17g %.17g", nom, p[0], p[1], p[2]);
  plt_ecrire(plt_unite_console, t);
}

std::array<double, 3> lu(const std::string& console, const std::string& nom) {
  std::array<double, 3> p{};
  for (const std::string& l : lignes_de(console))
    if (l.rfind(nom + " ", 0) == 0) std::sscanf(l.c_str() + nom.size(), "%lf %lf %lf", &p[0], &p[1], &p[2]);
  return p;
}

void attendre_plan(const std::array<double, 3>& obtenu, const std::array<double, 3>& attendu) {
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(obtenu[static_cast<std::size_t>(k)], attendu[static_cast<std::size_t>(k)],
                1e-9 * std::abs(attendu[static_cast<std::size_t>(k)]) + 1e-15)
        << k;
}

}  // namespace

// Phases 1 to 3 on the same zones: when phase 3 is activated, each zone
// starts from the strains carried over from phases 1 and 2, which by
// superposition are those of the whole section under G1 + G2.
TEST(JustBaPhasees, SuperpositionAvecRemanence) {
  const std::array<double, 3> g1 = {-1.2, 0.15, 0.04}, g2 = {0.5, -0.35, 0.02}, g3 = {-0.3, 0.05, 0.0};
  const resultat_cas r = executer_cas(
      beton_lineaire + deux_zones + "JUST S SOLL L1 FIN_JUST\n",
      [] {
        publier("ZA", plan_propre("ZA"));
        publier("ZB", plan_propre("ZB"));
      },
      [&] {
        resoudre_finement();
        const std::vector<phase_test> phases = {{"un", {"ZA", "ZB"}}, {"deux", {"ZB", "ZA"}}, {"trois", {"ZA", "ZB"}}};
        ajouter_sollicitations_phasees({bloc_phase("ELU_DURABLE", "EXPLOITATION_SERVICE", true,
                                                   {effort("G", g1[0], g1[1], g1[2], "G1", {}, 1),
                                                    effort("G", g2[0], g2[1], g2[2], "G2", {}, 2),
                                                    effort("G", g3[0], g3[1], g3[2], "G3", {}, 3)},
                                                   phases)});
      });
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::array<double, 3> somme = {g1[0] + g2[0], g1[1] + g2[1], g1[2] + g2[2]};
  const std::array<double, 3> attendu = plan_rectangle_elastique(module_b, -y_b, y_b, -z_b, z_b, somme);
  attendre_plan(lu(r.console, "ZA"), attendu);
  attendre_plan(lu(r.console, "ZB"), attendu);
  const std::vector<std::string> marche = lignes_marche(r.console);
  const std::vector<std::string> attendues = {
      "",
      "  Etat limite : ELU_DURABLE - situation:EXPLOITATION_SERVICE",
      "",
      "  Phase : un",
      "",
      "  ===> Nouvel etat : G1 - ELU_DURABLE-EXPLOITATION_SERVICE",
      "  ===> Activation des zones sans remanence des deformations:  ZA ZB",
      "  ===> Efforts N : -1.2000         My : 0.15000         Mz : 0.40000E-01",
      " ==> Equilibre sous :G1 - ELU_DURABLE-EXPLOITATION_SERVICE",
      "",
      "  Phase : deux",
      "",
      "  ===> Rappel etat : G1 - ELU_DURABLE-EXPLOITATION_SERVICE",
      "",
      "  ===> Nouvel etat : G2 - ELU_DURABLE-EXPLOITATION_SERVICE",
      "  ===> Activation des zones avec remanence des deformations:  ZB ZA",
      "  ===> Efforts N : -0.70000        My : -0.20000        Mz : 0.60000E-01",
      " ==> Equilibre sous :G2 - ELU_DURABLE-EXPLOITATION_SERVICE",
      "",
      "  Phase : trois",
      "",
      "  ===> Rappel etat : G1 - ELU_DURABLE-EXPLOITATION_SERVICE",
      "  ===> Rappel etat : G2 - ELU_DURABLE-EXPLOITATION_SERVICE",
      "",
      "  ===> Nouvel etat : G3 - ELU_DURABLE-EXPLOITATION_SERVICE",
      "  ===> Activation des zones avec remanence des deformations:  ZA ZB",
      "  ===> Efforts N : -1.0000         My : -0.15000        Mz : 0.60000E-01",
      " ==> Equilibre sous :G3 - ELU_DURABLE-EXPLOITATION_SERVICE",
      "",
  };
  EXPECT_EQ(marche, attendues) << r.console;
  // The note: phase titles of 80 characters, the chain as comment bullets,
  // the increment's note.
  EXPECT_FALSE(lignes_avec(r.txt, "Phase : deux").empty());
  EXPECT_EQ(lignes_avec(r.txt, "===> Rappel etat : G1").size(), 2u);
  EXPECT_EQ(lignes_avec(r.txt, "===> Rappel etat : G2").size(), 1u);
}

// Phase 2 of new zones: its state starts from zero strains under its own
// force alone; phase 3 on the same zone finds the strains of phase 2 only
// (ZA's strains of phase 1 stay in ZA's column).
TEST(JustBaPhasees, NouvellesZonesSansRemanence) {
  const std::array<double, 3> g1 = {-1.0, 0.1, 0.0}, g2 = {-0.4, 0.06, 0.01};
  const resultat_cas r = executer_cas(
      beton_lineaire + deux_zones + "JUST S SOLL L1 FIN_JUST\n",
      [] { publier("ZB", plan_propre("ZB")); },
      [&] {
        resoudre_finement();
        ajouter_sollicitations_phasees({bloc_phase(
            "ELU_DURABLE", "EXPLOITATION_SERVICE", true,
            {effort("G", g1[0], g1[1], g1[2], "G1", {}, 1), effort("G", g2[0], g2[1], g2[2], "G2", {}, 2),
             effort("G", 0.0, 0.0, 0.0, "G3", {}, 3)},
            {{"un", {"ZA"}}, {"deux", {"ZB"}}, {"trois", {"ZB"}}})});
      });
  ASSERT_EQ(r.statut, 0) << r.console;
  attendre_plan(lu(r.console, "ZB"), plan_rectangle_elastique(module_b, -y_b, y_b, 0.0, z_b, g2));
  EXPECT_TRUE(contient_ligne(r.console, "  ===> Activation des zones sans remanence des deformations:  ZB"));
  // Phase 2 applies G2 alone; phase 3 the force cumulated along its chain,
  // G1 + G2 + G3, as every state records it.
  EXPECT_TRUE(contient_ligne(r.console, "  ===> Efforts N : -0.40000        My : 0.60000E-01     Mz : 0.10000E-01"))
      << r.console;
  EXPECT_TRUE(contient_ligne(r.console, "  ===> Efforts N : -1.4000         My : 0.16000         Mz : 0.10000E-01"));
  EXPECT_TRUE(contient_ligne(r.console, "  ===> Activation des zones avec remanence des deformations:  ZB"));
}

// 2 and 3 weighted G forces: 8 states, fathers 0, 0, 1, 1, 1, 2, 2, 2; the
// recall line of each father once, before its first child. A G equilibrium
// that fails in phase 2 of the first limit state ends that limit state; the
// second is checked in full.
TEST(JustBaPhasees, ArbreEtEchecEnPhase2) {
  const auto efforts_phase2 = [](double n_echec) {
    return std::vector<vek_effort>{effort("G", -0.1, 0, 0, "A1", {}, 1), effort("G", -0.2, 0, 0, "A2", {}, 1),
                                   effort("G", -0.01, 0, 0, "B1", {}, 2), effort("G", n_echec, 0, 0, "B2", {}, 2),
                                   effort("G", -0.03, 0, 0, "B3", {}, 2)};
  };
  const std::vector<phase_test> phases = {{"un", {"ZA"}}, {"deux", {"ZA", "ZB"}}};
  const resultat_cas r = executer_cas(beton_lineaire + deux_zones + "JUST S SOLL L1 FIN_JUST\n", {}, [&] {
    ajouter_sollicitations_phasees(
        {bloc_phase("ELU_DURABLE", "EXPLOITATION_SERVICE", true, efforts_phase2(-500.0), phases),
         bloc_phase("ELU_DURABLE", "EXPLOITATION_SERVICE", true, efforts_phase2(-0.02), phases)});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  std::vector<std::string> etats;
  for (const std::string& l : lignes_marche(r.console))
    if (l.find("Nouvel etat") != std::string::npos || l.find("Rappel") != std::string::npos ||
        l.find("Etat limite") != std::string::npos || l.find("Non Equilibre") != std::string::npos ||
        l.find("mais") != std::string::npos)
      etats.push_back(l.substr(0, l.find(" - ELU")));
  const std::vector<std::string> attendus = {
      "  Etat limite : ELU_DURABLE - situation:EXPLOITATION_SERVICE", "  ===> Nouvel etat : A1", "  ===> Nouvel etat : A2",
      "  ===> Rappel etat : A1", "  ===> Nouvel etat : B1", "  ===> Nouvel etat : B2",
      " ==> Non Equilibre sous :B2",
      // The second limit state in full: states 3, 4, 5 on 1 and 6, 7, 8 on 2.
      "  Etat limite : ELU_DURABLE - situation:EXPLOITATION_SERVICE", "  ===> Nouvel etat : A1", "  ===> Nouvel etat : A2",
      "  ===> Rappel etat : A1", "  ===> Nouvel etat : B1", "  ===> Nouvel etat : B2", "  ===> Nouvel etat : B3",
      "  ===> Rappel etat : A2", "  ===> Nouvel etat : B1", "  ===> Nouvel etat : B2", "  ===> Nouvel etat : B3"};
  EXPECT_EQ(etats, attendus) << r.console;
  // State 7 (B2 on A2) carries A2 + B2 on the zones of phase 2.
  EXPECT_TRUE(contient_ligne(r.console, "  ===> Efforts N : -0.22000        My : 0.0000          Mz : 0.0000"))
      << r.console;
  EXPECT_EQ(lignes_avec(r.console, "==> Equilibre sous :").size(), 3u + 8u);
}

// The G+Q forces of each state with pivot C after each justified one, "non
// verifie" after a failed G+Q, never after a G force alone; the load
// factors of G differ, so one G force gives two states (and Q's favourable
// factor is 0); "INTE": one diagram per state of the last phase.
TEST(JustBaPhasees, ChargesQPivotCDiagrammes) {
  const modele_ba modele;
  const double m = modele.moment_bloc();
  const resultat_cas r = executer_cas(
      beton_c30 + acier_b500 + poutre_ba() + "JUST S PIVO JUST INTE SOLL L1 FIN_JUST\n", {}, [=] {
        ajouter_sollicitations_phasees({bloc_phase(
            "ELU_DURABLE", "EXPLOITATION_SERVICE", false,
            {effort("G", 0, 0.1 * m, 0, "G1", {}, 1), effort("Q", 0, 0.2 * m, 0, "Q1", {}, 1),
             effort("Q", 0, 2.0 * m, 0, "Q2", {}, 1)},
            {{"unique", {"BETON"}}})});
      });
  ASSERT_EQ(r.statut, 0) << r.console;
  std::vector<std::string> suite;
  for (const std::string& l : lignes_marche(r.console))
    if (l.find("Nouvel") != std::string::npos || l.find("Charge") != std::string::npos ||
        l.find("Pivot") != std::string::npos || l.find("quilibre") != std::string::npos)
      suite.push_back(l.substr(0, l.find(" - ELU")));
  const std::string gmax = "G1_max", gmin = "G1_min";
  const std::vector<std::string> attendue = {
      "  ===> Nouvel etat : " + gmax, " ==> Equilibre sous :" + gmax,
      "  ===> Charge  Q : Q1_max", " ==> Equilibre sous :" + gmax, " ==> Pivot C - BETON : justifie",
      "  ===> Charge  Q : Q1_min", " ==> Equilibre sous :" + gmax, " ==> Pivot C - BETON : justifie",
      "  ===> Charge  Q : Q2_max", " ==> Non Equilibre sous :" + gmax, " ==> Pivot C - BETON : non verifie",
      "  ===> Charge  Q : Q2_min", " ==> Equilibre sous :" + gmax, " ==> Pivot C - BETON : justifie",
      "  ===> Nouvel etat : " + gmin, " ==> Equilibre sous :" + gmin,
      "  ===> Charge  Q : Q1_max", " ==> Equilibre sous :" + gmin, " ==> Pivot C - BETON : justifie",
      "  ===> Charge  Q : Q1_min", " ==> Equilibre sous :" + gmin, " ==> Pivot C - BETON : justifie",
      "  ===> Charge  Q : Q2_max", " ==> Non Equilibre sous :" + gmin, " ==> Pivot C - BETON : non verifie",
      "  ===> Charge  Q : Q2_min", " ==> Equilibre sous :" + gmin, " ==> Pivot C - BETON : justifie"};
  EXPECT_EQ(suite, attendue) << r.console;
  EXPECT_EQ(r.svg.size(), 2u);
  // Each diagram shows the G+Q forces of its state: four points, the two
  // with a Q factor of 0 at one place, one mark of two red strokes for
  // them (E2 and E4, left to the legend: the value 0.100 of N, under the
  // curve above its tick, stands below it, beside their mark).
  for (const auto& [nom, svg] : r.svg) {
    EXPECT_NE(svg.find("> E1</text>"), std::string::npos) << nom;
    EXPECT_NE(svg.find("> E3</text>"), std::string::npos) << nom;
    const std::string rouge = "style='stroke:rgb(255,  0,  0)";
    std::size_t traits_rouges = 0;
    for (std::size_t p = svg.find(rouge); p != std::string::npos; p = svg.find(rouge, p + 1)) ++traits_rouges;
    EXPECT_EQ(traits_rouges, 6u) << nom;
    EXPECT_EQ(svg.find("E5</text>"), std::string::npos) << nom;
  }
}
