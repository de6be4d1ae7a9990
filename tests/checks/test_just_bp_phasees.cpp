// The prestressed checks by construction phases, by the weighted-law method
// and by the return to state 0: the walk and its tree, states stored and all
// removed, tensioning along a chain and its command error, grouting, the permanent
// state of tendons of two materials, the coefficient kept by a tendon grouted
// in an earlier phase, the pairs of labels of "INST", "IDEN" and "ACCIDENT",
// the coating zones over the tendons of each state's chain, the diagrams.
// Load sets are put in the registry by the test.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/bp_test.hpp"
#include "checks/phases_test.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "materials/vek_gestion_beton_ec.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "reader/vek_options.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

constexpr double e_beton = 30000;
constexpr double b = 0.4, h = 0.8;

// Three tendons, each its own group, of materials TB (store material 3), TA
// (1) and TB, in a linear concrete BL (2) defined in service, infinite
// service and accident.
const cable_test cable_1{"C1", "TB", 11, 0.2, 0.15, 1000};
const cable_test cable_2{"C2", "TA", 12, 0.2, 0.30, 800};
const cable_test cable_3{"C3", "TB", 13, 0.2, 0.45, 600};
constexpr double ta_compression = 100000, ta_traction = 195000;
constexpr double tb_compression = 120000, tb_traction = 200000;
const std::vector<std::string> situations = {"EXPL SERV", "EXPL INFI", "ACCI"};
const std::string section_cables =
    materiau_utilisateur("TA", situations, loi_bilineaire(ta_compression, ta_traction)) +
    materiau_utilisateur("BL", situations, loi_bilineaire(e_beton, e_beton)) +
    materiau_utilisateur("TB", situations, loi_bilineaire(tb_compression, tb_traction)) +
    rectangle_precontraint("BL", b, h, {cable_1, cable_2, cable_3});

// The number of section states the store holds for S.
void rendre_nb_etats() {
  int nz = 0, np = 0, ne = 0;
  sc2_ier ier{};
  sc2_lire_section(vek_get_numero_sc2_section("S"), nz, np, ne, ier);
  rendre_valeur("etats", ne);
}

// The law modification of each tendon as the check left it, and the number
// of states.
void etats_cables() {
  rendre_modif_lois_cables({cable_1, cable_2, cable_3});
  rendre_nb_etats();
}

}  // namespace

// Weighted-law method, two phases of 2 and 3 G+P forces on the same zone:
// 8 states, fathers 0, 0, 1, 1, 1, 2, 2, 2, the recall line of each father
// once before its first child; the states stored during the walk are all
// removed at the end.
TEST(JustBpPhasees, ArbrePonderationLoi) {
  const resultat_cas r = executer_cas(section_cables + "JUST S SOLL L1 FIN_JUST\n", rendre_nb_etats, [] {
    methode(false);
    ajouter_sollicitations_phasees(
        {bloc_phase("ELS_QP", "EXPLOITATION_SERVICE", true,
                    {effort("GP", -0.5, 0, 0, "A1", {}, 1), effort("GP", -0.6, 0, 0, "A2", {}, 1),
                     effort("GP", -0.1, 0, 0, "B1", {}, 2), effort("GP", -0.2, 0, 0, "B2", {}, 2),
                     effort("GP", -0.3, 0, 0, "B3", {}, 2), effort("Q", 0, 0.05, 0, "Q1", {}, 2)},
                    {{"un", {"BETON"}}, {"deux", {"BETON"}}})});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  std::vector<std::string> etats;
  for (const std::string& l : lignes_marche(r.console))
    if (l.find("Nouvel") != std::string::npos || l.find("Rappel") != std::string::npos)
      etats.push_back(l.substr(0, l.find(" - ELS")));
  const std::vector<std::string> attendus = {
      "  ===> Nouvel etat : A1", "  ===> Nouvel etat : A2", "  ===> Rappel etat : A1", "  ===> Nouvel etat : B1",
      "  ===> Nouvel etat : B2", "  ===> Nouvel etat : B3", "  ===> Rappel etat : A2", "  ===> Nouvel etat : B1",
      "  ===> Nouvel etat : B2", "  ===> Nouvel etat : B3"};
  EXPECT_EQ(etats, attendus) << r.console;
  // The cumulated force of state 7 (B2 on A2), and the Q force on it.
  EXPECT_TRUE(contient_ligne(r.console, "  ===> Efforts N : -0.80000        My : 0.0000          Mz : 0.0000"));
  EXPECT_TRUE(contient_ligne(r.console, "  ===> Efforts N : -0.80000        My : 0.50000E-01     Mz : 0.0000"));
  EXPECT_EQ(lignes_avec(r.console, "===> Charge  Q : Q1").size(), 6u);
  EXPECT_EQ(valeurs_rendues(r.console).at("etats"), 0.0);
  // The weighted-law heading lines are blank lines.
  EXPECT_TRUE(contient_ligne(r.console, "")) << r.console;
}

// Weighted-law method: the tendon of phase 1 grouted with its own
// coefficient, the one of phase 2 tensioned on the chain and not grouted;
// the coating block after the state of phase 1 (no Q force: the state alone
// is the combination) and after the Q force of phase 2 (every tendon
// tensioned so far). The user-law concrete has no coating limit and the
// tendon of phase 2 is not grouted: each block says so and that no zone was
// checked.
TEST(JustBpPhasees, CablesPonderationLoi) {
  const resultat_cas r = executer_cas(section_cables + "JUST S SOLL L1 FIN_JUST\n", etats_cables, [] {
    methode(false);
    ajouter_sollicitations_phasees(
        {bloc_phase("ELS_QP", "EXPLOITATION_SERVICE", true,
                    {effort("GP", 0, 0, 0, "P1", {tension("C1", 11, 1000, 0.5)}, 1),
                     effort("GP", 0, 0, 0, "P2", {tension("C2", 12, 900)}, 2), effort("Q", 0, 0.05, 0, "Q1", {}, 2)},
                    {{"un", {"BETON"}}, {"deux", {"BETON"}}})});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::map<std::string, double> v = valeurs_rendues(r.console);
  EXPECT_EQ(v.at("C1_rho"), 0.5);
  EXPECT_EQ(v.at("C2_rho"), 0.0);
  EXPECT_NEAR(v.at("C2_em"), -900 / ta_traction, 1e-12);
  EXPECT_EQ(v.at("etats"), 0.0);
  EXPECT_EQ(lignes_avec(r.txt, "Justification zone d'enrobage des cables injectes").size(), 2u);
  EXPECT_EQ(lignes_avec(r.txt, "- Cable C2 : cable non injecte : zone d'enrobage sans objet").size(), 1u) << r.txt;
  EXPECT_TRUE(lignes_avec(r.txt, "Toutes les zones d'enrobage de precontainte sont justifiees").empty());
  EXPECT_EQ(lignes_avec(r.console, " ==> Zone d'enrobage de precontrainte : Aucune zone verifiee").size(), 2u);
}

// A tendon tensioned again in a phase that continues the chain where it was
// tensioned: the command error for it ends the command (status 1), without
// an early stop; a fresh phase (no zone in common) may tension it again.
TEST(JustBpPhasees, CableDejaTendu) {
  for (const bool retour : {false, true}) {
    const resultat_cas r = executer_cas(section_cables + "JUST S SOLL L1 FIN_JUST\n", {}, [=] {
      methode(retour);
      ajouter_sollicitations_phasees(
          {bloc_phase("ELS_QP", "EXPLOITATION_SERVICE", true,
                      {effort("GP", 0, 0, 0, "P1", {tension("C1", 11, 1000)}, 1),
                       effort("GP", 0, 0, 0, "P2", {tension("C2", 12, 900), tension("C1", 11, 800)}, 2)},
                      {{"un", {"BETON"}}, {"deux", {"BETON"}}})});
    });
    EXPECT_EQ(r.statut, 1);
    const std::vector<std::string> l = lignes_de(r.console);
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[l.size() - 2], " Erreur de commande :") << r.console;
    EXPECT_EQ(l[l.size() - 1], "      - Cable deja tendu dans une phase precedente : C1");
    EXPECT_EQ(r.console.find("ARRET PREMATURE"), std::string::npos);
  }
}

// Return to state 0: tendons of materials 3 and 1 in one force, neither
// grouted: the permanent state of each material once, each tendon with the
// final modulus of its own law on the side of its tension (eps_a =
// sigma_p(eps_m) / E_p, the concrete unstressed at an ungrouted tendon; not
// the modulus of the compression side), and eps_p its own strain, at which
// the same law gives its permanent stress: both the tension's strain. Then a phase continuing the
// chain tensions C3 (material 3, not grouted): C1, grouted with 0.5 in phase
// 1 of the second limit state, keeps 0.5.
TEST(JustBpPhasees, EtatPermanentRetourEtat0) {
  const resultat_cas r = executer_cas(section_cables + "JUST S SOLL L1 FIN_JUST\n", etats_cables, [] {
    methode(true);
    ajouter_sollicitations_phasees(
        {bloc_phase("ELS_QP", "EXPLOITATION_SERVICE", true,
                    {effort("GP", 0, 0, 0, "P1", {tension("C1", 11, 1000), tension("C2", 12, 900)}, 1)},
                    {{"un", {"BETON"}}})});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  std::map<std::string, double> v = valeurs_rendues(r.console);
  EXPECT_EQ(v.at("C1_rho"), 0.0);
  EXPECT_EQ(v.at("C2_rho"), 0.0);
  EXPECT_NEAR(v.at("C1_ep"), -1000 / tb_traction, 1e-12);
  EXPECT_NEAR(v.at("C1_ea"), -1000 / tb_traction, 1e-12);
  EXPECT_NEAR(v.at("C2_ep"), -900 / ta_traction, 1e-12);
  EXPECT_NEAR(v.at("C2_ea"), -900 / ta_traction, 1e-12);
  EXPECT_EQ(v.at("etats"), 0.0);

  const resultat_cas g = executer_cas(section_cables + "JUST S SOLL L1 FIN_JUST\n", etats_cables, [] {
    methode(true);
    ajouter_sollicitations_phasees(
        {bloc_phase("ELS_QP", "EXPLOITATION_SERVICE", true,
                    {effort("GP", 0, 0, 0, "P1", {tension("C1", 11, 1000, 0.5)}, 1),
                     effort("GP", 0, 0, 0, "P2", {tension("C3", 13, 700)}, 2)},
                    {{"un", {"BETON"}}, {"deux", {"BETON"}}})});
  });
  ASSERT_EQ(g.statut, 0) << g.console;
  v = valeurs_rendues(g.console);
  EXPECT_EQ(v.at("C1_rho"), 0.5);
  EXPECT_EQ(v.at("C3_rho"), 0.0);
  EXPECT_EQ(v.at("etats"), 0.0);
}

// The pairs of the return to state 0 on a phased load set: "EXPLOITATION_
// INFINIE" under "INST" solves its Q forces in service, each after the
// remark; under "IDEN" in infinite service without remark; "ACCIDENT" solves
// its permanent forces in ("EXPLOITATION_INFINIE", "ELU_DURABLE"). The
// heading lines of the return to state 0 are empty lines.
TEST(JustBpPhasees, PairesRetourEtat0) {
  struct cas {
    int type;
    const char* etat;
    const char* situation;
    const char* situation_permanente;
    const char* etat_permanent;
    const char* situation_finale;
    std::size_t nb_remarques;
  };
  const std::vector<cas> table = {
      {1, "ELS_QP", "EXPLOITATION_INFINIE", "EXPLOITATION_INFINIE", "ELS_QP", "EXPLOITATION_SERVICE", 2},
      {2, "ELS_QP", "EXPLOITATION_INFINIE", "EXPLOITATION_INFINIE", "ELS_QP", "EXPLOITATION_INFINIE", 0},
      {2, "ELU_ACCIDENT", "ACCIDENT", "EXPLOITATION_INFINIE", "ELU_DURABLE", "ACCIDENT", 0},
  };
  for (const cas& c : table) {
    const resultat_cas r = executer_cas(section_cables + "JUST S SOLL L1 FIN_JUST\n", {}, [=] {
      methode(true, c.type);
      ajouter_sollicitations_phasees(
          {bloc_phase(c.etat, c.situation, true,
                      {effort("GP", -0.5, 0, 0, "P1", {tension("C1", 11, 1000, 1.0)}, 1),
                       effort("Q", 0, 0.02, 0, "Q1", {}, 1), effort("Q", 0, 0.03, 0, "Q2", {}, 1)},
                      {{"un", {"BETON"}}})});
    });
    ASSERT_EQ(r.statut, 0) << r.console;
    const std::vector<std::string> situations_blocs = lignes_avec(r.txt, "- Situation    : ");
    const std::vector<std::string> etats_blocs = lignes_avec(r.txt, "- Etat_limite  : ");
    ASSERT_EQ(situations_blocs.size(), 3u) << r.txt;
    EXPECT_EQ(situations_blocs[0], std::string("- Situation    : ") + c.situation_permanente);
    EXPECT_EQ(etats_blocs[0], std::string("- Etat_limite  : ") + c.etat_permanent);
    EXPECT_EQ(situations_blocs[1], std::string("- Situation    : ") + c.situation_finale);
    EXPECT_EQ(situations_blocs[2], std::string("- Situation    : ") + c.situation_finale);
    EXPECT_EQ(etats_blocs[2], std::string("- Etat_limite  : ") + c.etat);
    EXPECT_EQ(lignes_avec(r.txt, "Attention : En BP l'\xE9" "tape qui suit").size(), c.nb_remarques);
    const std::vector<std::string> l = lignes_de(r.console);
    const auto titre = std::find(l.begin(), l.end(), std::string("  Etat limite : ") + c.etat + " - situation:" + c.situation);
    ASSERT_NE(titre, l.end()) << r.console;
    EXPECT_EQ(*(titre - 1), "");
    EXPECT_TRUE(contient_ligne(r.console, "  Phase : un"));
  }
}

// "ACCIDENT" on a concrete without infinite service: the pair of the
// permanent step stops the run after its command error.
TEST(JustBpPhasees, PairePermanenteNonDefinie) {
  const std::string sans_infini = materiau_utilisateur("TA", {"EXPL SERV", "ACCI"}, loi_bilineaire(ta_compression, ta_traction)) +
                                  materiau_utilisateur("BL", {"EXPL SERV", "ACCI"}, loi_bilineaire(e_beton, e_beton)) +
                                  materiau_utilisateur("TB", {"EXPL SERV", "ACCI"}, loi_bilineaire(tb_compression, tb_traction)) +
                                  rectangle_precontraint("BL", b, h, {cable_1, cable_2, cable_3});
  const resultat_cas r = executer_cas(sans_infini + "JUST S SOLL L1 FIN_JUST\n", {}, [] {
    methode(true);
    ajouter_sollicitations_phasees({bloc_phase("ELU_ACCIDENT", "ACCIDENT", true,
                                               {effort("GP", -0.5, 0, 0, "P1", {}, 1)}, {{"un", {"BETON"}}})});
  });
  EXPECT_EQ(r.statut, 1);
  EXPECT_TRUE(contient_ligne(r.console,
                             "      - Justification impossible - EXPLOITATION_INFINIE-ELU_DURABLE: Non defini pour un des "
                             "materiaux"))
      << r.console;
  EXPECT_TRUE(contient_ligne(r.console, " ARRET PREMATURE DE VEK"));
  EXPECT_TRUE(lignes_avec(r.console, "Phase :").empty());
}

// A failed permanent equilibrium in phase 2 of the first limit state: the
// walk of that limit state ends and its stored states are removed; the second
// limit state is checked in full, and none of its states is left either.
TEST(JustBpPhasees, EchecEnPhase2) {
  const std::string bornes = materiau_utilisateur("TA", {"EXPL SERV"}, loi_bilineaire(ta_compression, ta_traction)) +
                             materiau_utilisateur("BL", {"EXPL SERV"}, loi_bilineaire(e_beton, e_beton, "MIN -0.01 MAX 0.0035")) +
                             materiau_utilisateur("TB", {"EXPL SERV"}, loi_bilineaire(tb_compression, tb_traction)) +
                             rectangle_precontraint("BL", b, h, {cable_1, cable_2, cable_3});
  for (const bool retour : {false, true}) {
    const resultat_cas r = executer_cas(bornes + "JUST S SOLL L1 FIN_JUST\n", rendre_nb_etats, [=] {
      methode(retour);
      const auto bloc_ = [](double n) {
        return bloc_phase("ELS_QP", "EXPLOITATION_SERVICE", true,
                          {effort("GP", -0.5, 0, 0, "A1", {}, 1), effort("GP", -0.6, 0, 0, "A2", {}, 1),
                           effort("GP", n, 0, 0, "B1", {}, 2), effort("GP", -0.1, 0, 0, "B2", {}, 2)},
                          {{"un", {"BETON"}}, {"deux", {"BETON"}}});
      };
      ajouter_sollicitations_phasees({bloc_(-500), bloc_(-0.2)});
    });
    ASSERT_EQ(r.statut, 0) << r.console;
    std::vector<std::string> etats;
    for (const std::string& l : lignes_marche(r.console))
      if (l.find("Nouvel") != std::string::npos || l.find("Etat limite") != std::string::npos ||
          l.find("Non Equilibre") != std::string::npos || l.find("mais") != std::string::npos)
        etats.push_back(l.substr(0, l.find(" - ELS")));
    const std::vector<std::string> attendus = {
        "  Etat limite : ELS_QP - situation:EXPLOITATION_SERVICE", "  ===> Nouvel etat : A1",
        "  ===> Nouvel etat : A2", "  ===> Nouvel etat : B1",
        " ==> Non Equilibre sous :B1 - Etat permanent sans action variable",
        "  Etat limite : ELS_QP - situation:EXPLOITATION_SERVICE", "  ===> Nouvel etat : A1",
        "  ===> Nouvel etat : A2", "  ===> Nouvel etat : B1", "  ===> Nouvel etat : B2", "  ===> Nouvel etat : B1",
        "  ===> Nouvel etat : B2"};
    EXPECT_EQ(etats, attendus) << r.console;
    EXPECT_EQ(valeurs_rendues(r.console).at("etats"), 0.0);
  }
}

namespace {

// A prestressed Eurocode concrete with a tendon CA of 1000 mm2 low in it.
const cable_test ca_ec{"CA", "T15S", 11, 0.2, 0.15, 1000};
const std::string eurocode = "MATE BETO C35P FCK 35 PREC OUI TITR 'c' FIN_MATE\n"
                             "MATE PREC T15S FP01 1640 FPK 1860 TYPE BARRE TITR 't' FIN_MATE\n" +
                             rectangle_precontraint("C35P", b, h, {ca_ec});

// Phase 1: `nb_p1` G+P forces each tensioning CA to 1000 MPa, grouted with
// rho 1 (sibling states); phase 2 continues with no tension and a moment Q
// that decompresses the bottom (the lower points of CA's circle in tension).
// The tendons carry the prestress ("HYPE").
std::function<void()> charge_enrobage(bool retour, const char* etat, int nb_p1) {
  return [=] {
    methode(retour);
    std::vector<vek_effort> efforts;
    for (int k = 1; k <= nb_p1; ++k)
      efforts.push_back(effort("GP", 0, 0, 0, joindre("P", std::to_string(k)), {tension("CA", 11, 1000, 1.0)}, 1));
    efforts.push_back(effort("GP", 0, 0, 0, "G2", {}, 2));
    efforts.push_back(effort("Q", 0, 0.45, 0, "Q1", {}, 2));
    ajouter_sollicitations_phasees(
        {bloc_phase(etat, "EXPLOITATION_SERVICE", true, efforts, {{"un", {"BETON"}}, {"deux", {"BETON"}}})}, true,
        false);
  };
}

// The check of load set L1 with the coating coefficients of the serviceability
// states in service set to 0 (decompression: no tension in the coating zone).
void justifier_avec_coefficient_0() {
  auto& s = dynamic_cast<vek_situation_beton_ec&>(*vek_get_pt_situation_materiau("C35P", "EXPLOITATION_SERVICE"));
  s.m_coeff_sigma_min_enrobage_els_qp = 0.0;
  s.m_coeff_sigma_min_enrobage_els_car = 0.0;
  bool erreur = false;
  vek_justifier_sollicitations_bp("S", "L1", true, false, erreur);
  EXPECT_FALSE(erreur);
}

}  // namespace

// The coating zones after a Q force cover the tendons of the state's chain:
// a tendon tensioned in two sibling states of phase 1 belongs once to the
// chain of each state of phase 2, which checks it once (twice the failures
// of a tree of one state per phase, not four times). Phase 1 has no Q
// force: each of its states is checked alone (the prestress compresses the
// bottom: justified). Both methods give the failing summary in the note.
// "ELS_CAR_NF": each state checked (the state of phase 1, the Q force of
// phase 2) has a block that says the zones are checked on "ELS_CAR".
TEST(JustBpPhasees, ZonesEnrobageCablesCumules) {
  for (const bool retour : {false, true}) {
    std::size_t echecs_un = 0;
    for (const int nb_p1 : {1, 2}) {
      const resultat_cas r = executer_cas(eurocode, justifier_avec_coefficient_0, charge_enrobage(retour, "ELS_QP", nb_p1));
      ASSERT_EQ(r.statut, 0) << r.console;
      const std::size_t echecs = lignes_avec(r.txt, "Contrainte limite depassee en y:").size();
      EXPECT_EQ(lignes_avec(r.txt, "Justification zone d'enrobage des cables injectes").size(),
                static_cast<std::size_t>(2 * nb_p1));
      EXPECT_EQ(lignes_avec(r.console, "==> Zone d'enrobage de precontrainte : Toutes les zones sont justifiees").size(),
                static_cast<std::size_t>(nb_p1));
      EXPECT_EQ(lignes_avec(r.console, "==> Zone d'enrobage de precontrainte : Certaines zones ne sont pas justifiees")
                    .size(),
                static_cast<std::size_t>(nb_p1));
      EXPECT_EQ(lignes_avec(r.txt, "sultat : Certaines zones d'enrobage de precontainte ne sont pas justifiees").size(),
                static_cast<std::size_t>(nb_p1));
      if (nb_p1 == 1) {
        echecs_un = echecs;
        EXPECT_GT(echecs, 0u) << r.txt;
      } else {
        EXPECT_EQ(echecs, 2 * echecs_un);
      }
    }
    const resultat_cas nf = executer_cas(eurocode + "JUST S SOLL L1 FIN_JUST\n", {}, charge_enrobage(retour, "ELS_CAR_NF", 1));
    ASSERT_EQ(nf.statut, 0) << nf.console;
    EXPECT_EQ(lignes_avec(nf.txt, "Justification zone d'enrobage").size(), 2u);
    EXPECT_EQ(lignes_avec(nf.txt, "- Etat limite ELS_CAR_NF (beton non fissure) : zones d'enrobage sans objet, "
                                  "verifiees sous ELS_CAR")
                  .size(),
              2u)
        << nf.txt;
    EXPECT_EQ(lignes_avec(nf.console, "==> Equilibre sous :").size(), 3u) << nf.console;
  }
}

// "INTE": one diagram per state of the last phase, after its Q forces: each
// shows its cumulated permanent force summed with each Q force and the
// isostatic prestress of the tendons of its chain, that force's own (the
// state without tensions of its own still holds those of phase 1). A G+P
// force without tensions still makes a state that is stored and removed.
TEST(JustBpPhasees, DiagrammesDernierePhase) {
  // Bounded laws: the diagram's contour needs them.
  const std::string bornes =
      materiau_utilisateur("TA", {"EXPL SERV"}, loi_bilineaire(ta_compression, ta_traction, "MIN -0.02 MAX 0.02")) +
      materiau_utilisateur("BL", {"EXPL SERV"}, loi_bilineaire(e_beton, e_beton, "MIN -0.01 MAX 0.0035")) +
      materiau_utilisateur("TB", {"EXPL SERV"}, loi_bilineaire(tb_compression, tb_traction, "MIN -0.02 MAX 0.02")) +
      rectangle_precontraint("BL", b, h, {cable_1, cable_2, cable_3});
  for (const bool retour : {false, true}) {
    const resultat_cas r = executer_cas(bornes + "JUST S INTE SOLL L1 FIN_JUST\n", rendre_nb_etats, [=] {
      methode(retour);
      ajouter_sollicitations_phasees(
          {bloc_phase("ELS_QP", "EXPLOITATION_SERVICE", true,
                      {effort("GP", 0, 0, 0, "P1", {tension("C1", 11, 1000, 1.0)}, 1),
                       effort("GP", -0.1, 0, 0, "PA", {tension("C2", 12, 900)}, 2),
                       effort("GP", -0.2, 0, 0, "PB", {}, 2), effort("Q", 0, 0.02, 0, "Q1", {}, 2),
                       effort("Q", 0, 0.03, 0, "Q2", {}, 2)},
                      {{"un", {"BETON"}}, {"deux", {"BETON"}}})},
          true, false);
    });
    ASSERT_EQ(r.statut, 0) << r.console;
    ASSERT_EQ(r.svg.size(), 2u) << r.console;
    // Two points per diagram, less than a pixel apart (My 0.02 and 0.03 on
    // a diagram some MN.m wide): one mark, one label.
    for (const auto& [nom, svg] : r.svg) {
      EXPECT_NE(svg.find("> E1, E2</text>"), std::string::npos) << nom;
      EXPECT_EQ(svg.find("E3</text>"), std::string::npos) << nom;
    }
    // Legends in order: PA (the isostatic force of C1 and C2, 1000 x 1000e-6
    // + 900 x 800e-6 = 1.72 MN along N, the ordinate), then PB (C1's alone,
    // 1.0 MN); each point the state's cumulated force plus a Q force (My
    // along the abscissa).
    const std::vector<std::vector<std::string>> e1 = rangees(r.txt, "Diagramme:", "E1");
    const std::vector<std::vector<std::string>> e2 = rangees(r.txt, "Diagramme:", "E2");
    ASSERT_EQ(e1.size(), 2u) << r.txt;
    ASSERT_EQ(e2.size(), 2u);
    EXPECT_NEAR(std::abs(std::stod(e1[0][4])), 1000 * 1000e-6 + 900 * 800e-6, 1e-4);
    EXPECT_NEAR(std::abs(std::stod(e1[1][4])), 1000 * 1000e-6, 1e-4);
    EXPECT_NEAR(std::stod(e1[0][1]), 0.02, 1e-6);
    EXPECT_NEAR(std::stod(e2[1][1]), 0.03, 1e-6);
    EXPECT_NEAR(std::stod(e1[0][2]), -0.1, 1e-6);
    EXPECT_NEAR(std::stod(e1[1][2]), -0.2, 1e-6);
    EXPECT_EQ(valeurs_rendues(r.console).at("etats"), 0.0);
    // The diagrams follow the Q forces of their state.
    const std::string c = r.console;
    EXPECT_LT(c.find("Charge  Q : Q2"), c.find("Nouvel etat : PB"));
  }
}
