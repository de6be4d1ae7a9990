// The prestressed checks of a load set without phases, by the return to
// state 0 and by the weighted-law method: stresses against the elastic
// section computed here, the pairs of labels of each step, the force lists of
// pre- and post-tensioning, grouting and the permanent state of the tendons
// in the store, the coating-zone summaries, the diagrams and the stops.
// Load sets are put in the registry by the test.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/bp_test.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "loads/sollicitations_test.hpp"
#include "materials/vek_gestion_beton_ec.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "reader/vek_options.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

constexpr double e_beton = 30000;
constexpr double e_cable = 195000;
constexpr double b = 0.4, h = 0.8;
const cable_test cab{"CAB", "TP", 10, 0.2, 0.25, 1500};
constexpr double tension_cab = 1000;  // MPa
constexpr double p_cab = tension_cab * 1500e-6;  // MN
constexpr double m_q = 0.1;  // MN.m

const std::string lineaires = materiau_utilisateur("BL", {"EXPL SERV"}, loi_bilineaire(e_beton, e_beton)) +
                              materiau_utilisateur("TP", {"EXPL SERV"}, loi_bilineaire(e_cable, e_cable)) +
                              rectangle_precontraint("BL", b, h, {cab});

// Post-tensioned load set, isostatic prestress not in the forces ("HYPE").
void hyperstatique(vek_sollicitations& s) {
  s.m_est_precontrainte_iso_incluse = false;
  s.m_est_precontrainte_postendue = true;
}

// Concrete stresses of the section at the bottom and top fibres under the
// forces, from an equilibrium solved now on the store as the check left it.
void contraintes_fibres(const std::string& cle, const vek_triplet& efforts) {
  const int sec = vek_get_numero_sc2_section("S");
  const int el = vek_get_no_etat_limite_sc2_materiau("BL", "EXPLOITATION_SERVICE", "ELS_QP");
  const int zone = vek_get_pt_nom_zone_section("S", "BETON")->get_numero_zone_sc2();
  vek_triplet plan{};
  sc2_ier ier{};
  sc2_solliciter_section(true, sec, el, efforts, plan, ier);
  for (const double z : {0.0, h}) {
    double e0 = 0, e = 0, de = 0, s = 0, ds = 0;
    sc2_deformation_point_zone(sec, zone, 0.0, z, plan, e0, e, de, ier);
    sc2_contrainte_point_zone(sec, zone, el, e, s, ds, ier);
    rendre_valeur(cle + (z == 0.0 ? "_bas" : "_haut"), s);
  }
}

}  // namespace

// One tendon tensioned to 1000 MPa, no external force ("PREC" "HYPE": the
// tendon carries the prestress): the concrete takes P at the tendon on its
// net section; a moment added on top is taken by the net section while the
// tendon is not grouted, by the section homogenised with n = Ep/Ec once it is
// grouted with rho 1, by either method. The concrete of a user law has no
// coating limit: the coating block checks no zone and says so.
struct cas_independant {
  const char* nom;
  bool retour_etat_0;
  double rho;
  bool homogeneise;
};
void PrintTo(const cas_independant& c, std::ostream* os) { *os << c.nom; }
class Independant : public ::testing::TestWithParam<cas_independant> {};

TEST_P(Independant, ContraintesDesFibres) {
  const cas_independant c = GetParam();
  const resultat_cas r = executer_cas(
      lineaires + "JUST S SOLL L1 FIN_JUST\n",
      [] {
        contraintes_fibres("permanent", {0, 0, 0});
        contraintes_fibres("combine", {0, m_q, 0});
      },
      [c] {
        methode(c.retour_etat_0);
        ajouter_sollicitations({bloc("ELS_QP", "EXPLOITATION_SERVICE", true,
                                     {effort("G", 0, 0, 0, "G0"),
                                      effort("P", 0, 0, 0, "P1", {tension("CAB", 10, tension_cab, c.rho)}),
                                      effort("Q", 0, m_q, 0, "Q1")})},
                               hyperstatique);
      });
  ASSERT_EQ(r.statut, 0) << r.console;

  const proprietes_section nette = proprietes_rectangle(b, h, {cab});
  const proprietes_section q = proprietes_rectangle(b, h, {cab}, {c.homogeneise ? e_cable / e_beton : 0.0});
  const double my_p = p_cab * (cab.z - nette.z_g);
  std::map<std::string, double> attendu;
  for (const double z : {0.0, h}) {
    const std::string f = z == 0.0 ? "_bas" : "_haut";
    attendu["permanent" + f] = contrainte_elastique(nette, p_cab, my_p, z);
    attendu["combine" + f] = attendu["permanent" + f] + contrainte_elastique(q, 0, m_q, z);
  }
  // The store, to 1e-6.
  const std::map<std::string, double> v = valeurs_rendues(r.console);
  for (const auto& [cle, s] : attendu) {
    ASSERT_TRUE(v.count(cle)) << cle;
    EXPECT_NEAR(v.at(cle), s, 1e-6 * std::abs(s)) << cle;
  }
  // The zone tables of the note (five digits): points 1 (bottom) and 3 (top)
  // of the permanent block, then of the combined one.
  const auto bas = rangees(r.txt, "formations et contraintes dans :BETON", "1");
  const auto haut = rangees(r.txt, "formations et contraintes dans :BETON", "3");
  ASSERT_EQ(bas.size(), 2u) << r.txt;
  ASSERT_EQ(haut.size(), 2u);
  const char* blocs[] = {"permanent", "combine"};
  for (std::size_t k = 0; k < 2; ++k) {
    const double sb = attendu[std::string(blocs[k]) + "_bas"], sh = attendu[std::string(blocs[k]) + "_haut"];
    EXPECT_NEAR(std::stod(bas[k][4]), sb, 1e-4 * std::abs(sb)) << blocs[k];
    EXPECT_NEAR(std::stod(haut[k][4]), sh, 1e-4 * std::abs(sh)) << blocs[k];
  }
  EXPECT_EQ(verdicts_console(r.console),
            (std::vector<std::string>{
                "  Etat limite : ELS_QP - situation:EXPLOITATION_SERVICE",
                " ==> Equilibre sous :G0 + P1 - ELS_QP-EXPLOITATION_SERVICE",
                " ==> Equilibre sous :G0 + P1 - ELS_QP-EXPLOITATION_SERVICE + Q1 - ELS_QP-EXPLOITATION_SERVICE",
                " ==> Zone d'enrobage de precontrainte : Aucune zone verifiee",
            }));
}

INSTANTIATE_TEST_SUITE_P(
    JustBp, Independant,
    ::testing::Values(cas_independant{"PonderationNonInjecte", false, non_renseigne, false},
                      cas_independant{"PonderationInjecte", false, 1.0, true},
                      cas_independant{"RetourEtat0NonInjecte", true, non_renseigne, false},
                      cas_independant{"RetourEtat0Injecte", true, 1.0, true}),
    [](const ::testing::TestParamInfo<cas_independant>& i) { return std::string(i.param.nom); });

namespace {

// The same materials in three situations (their ultimate law is
// "ELU_DURABLE" in the two services, "ELU_ACCIDENT" in the accident).
const std::string trois_situations = materiau_utilisateur("BL", {"EXPL SERV", "EXPL INFI", "ACCI"},
                                                   loi_bilineaire(e_beton, e_beton)) +
                                     materiau_utilisateur("TP", {"EXPL SERV", "EXPL INFI", "ACCI"},
                                                   loi_bilineaire(e_cable, e_cable)) +
                                     rectangle_precontraint("BL", b, h, {cab});

// A weighted block of the limit state: G0, P1 (its tendon grouted with rho
// 1) and the variable forces Q1, Q2.
std::function<void()> bloc_g_p_q(const char* etat, const char* situation, bool retour_etat_0, int type = 2) {
  return [=] {
    methode(retour_etat_0, type);
    ajouter_sollicitations({bloc(etat, situation, true,
                                 {effort("G", 0, 0, 0, "G0"),
                                  effort("P", 0, 0, 0, "P1", {tension("CAB", 10, tension_cab, 1.0)}),
                                  effort("Q", 0, m_q, 0, "Q1"), effort("Q", 0, -m_q, 0, "Q2")})},
                           hyperstatique);
  };
}

// The (situation, limit state) bullets of the force blocks, in order.
std::vector<std::string> paires_des_blocs(const std::string& txt) {
  const std::vector<std::string> s = lignes_avec(txt, "Situation    : ");
  const std::vector<std::string> e = lignes_avec(txt, "Etat_limite  : ");
  std::vector<std::string> r;
  for (std::size_t k = 0; k < s.size() && k < e.size(); ++k) r.push_back(s[k].substr(15) + "/" + e[k].substr(15));
  return r;
}

const std::string note_instantane =
    " Attention : En BP l'\xE9tape qui suit le retour \xE0 l'etat 0 est 'EN SERVICE' : Charges de courte dur\xE9" "e";

}  // namespace

// The pairs of the permanent step (first block) and of the two combined
// forces, and the note on short-term loads before each combined force under
// "INST" whatever the situation; the weighted-law method keeps the load
// set's pair everywhere.
struct cas_paires {
  const char* nom;
  const char* etat;
  const char* situation;
  bool retour_etat_0;
  int type;
  const char* permanente;
  const char* finale;
  std::size_t nb_notes;
};
void PrintTo(const cas_paires& c, std::ostream* os) { *os << c.nom; }
class Paires : public ::testing::TestWithParam<cas_paires> {};

TEST_P(Paires, PermanenteEtFinale) {
  const cas_paires c = GetParam();
  const resultat_cas r =
      executer_cas(trois_situations + "JUST S SOLL L1 FIN_JUST\n", {},
                   bloc_g_p_q(c.etat, c.situation, c.retour_etat_0, c.type));
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(paires_des_blocs(r.txt), (std::vector<std::string>{c.permanente, c.finale, c.finale})) << r.txt;
  EXPECT_EQ(lignes_avec(r.txt, note_instantane).size(), c.nb_notes);
  // The heading names the load set's own pair.
  EXPECT_TRUE(contient_ligne(r.console, std::string("  Etat limite : ") + c.etat + " - situation:" + c.situation));
}

INSTANTIATE_TEST_SUITE_P(
    JustBp, Paires,
    ::testing::Values(
        cas_paires{"InfinieInstantane", "ELS_QP", "EXPLOITATION_INFINIE", true, 1, "EXPLOITATION_INFINIE/ELS_QP",
                   "EXPLOITATION_SERVICE/ELS_QP", 2},
        cas_paires{"InfinieIdentique", "ELS_QP", "EXPLOITATION_INFINIE", true, 2, "EXPLOITATION_INFINIE/ELS_QP",
                   "EXPLOITATION_INFINIE/ELS_QP", 0},
        cas_paires{"ServiceInstantane", "ELS_QP", "EXPLOITATION_SERVICE", true, 1, "EXPLOITATION_SERVICE/ELS_QP",
                   "EXPLOITATION_SERVICE/ELS_QP", 2},
        cas_paires{"AccidentIdentique", "ELU_ACCIDENT", "ACCIDENT", true, 2, "EXPLOITATION_INFINIE/ELU_DURABLE",
                   "ACCIDENT/ELU_ACCIDENT", 0},
        cas_paires{"AccidentInstantane", "ELU_ACCIDENT", "ACCIDENT", true, 1, "EXPLOITATION_INFINIE/ELU_DURABLE",
                   "ACCIDENT/ELU_ACCIDENT", 2},
        cas_paires{"PonderationInfinie", "ELS_QP", "EXPLOITATION_INFINIE", false, 1, "EXPLOITATION_INFINIE/ELS_QP",
                   "EXPLOITATION_INFINIE/ELS_QP", 0},
        cas_paires{"PonderationAccident", "ELU_ACCIDENT", "ACCIDENT", false, 2, "ACCIDENT/ELU_ACCIDENT",
                   "ACCIDENT/ELU_ACCIDENT", 0}),
    [](const ::testing::TestParamInfo<cas_paires>& i) { return std::string(i.param.nom); });

// A pair some material does not define: the command error, then the stop.
// The return to state 0 has written its heading first (and tests the
// substituted pair after the load set's own); the weighted-law method tests
// before its heading and never asks for a substituted pair.
struct cas_arret {
  const char* nom;
  const char* situations_beton;
  const char* etat;
  const char* situation;
  bool retour_etat_0;
  int type;
  const char* paire_refusee;  // nullptr: no stop
  bool entete;
};
void PrintTo(const cas_arret& c, std::ostream* os) { *os << c.nom; }
class Arrets : public ::testing::TestWithParam<cas_arret> {};

TEST_P(Arrets, PaireNonDefinie) {
  const cas_arret c = GetParam();
  std::vector<std::string> situations;
  for (const char* s : {"EXPL SERV", "EXPL INFI", "ACCI"})
    if (std::string(c.situations_beton).find(s) != std::string::npos) situations.push_back(s);
  const std::string donnees = materiau_utilisateur("BL", situations, loi_bilineaire(e_beton, e_beton)) +
                              materiau_utilisateur("TP", {"EXPL SERV", "EXPL INFI", "ACCI"}, loi_bilineaire(e_cable, e_cable)) +
                              rectangle_precontraint("BL", b, h, {cab});
  const resultat_cas r = executer_cas(donnees + "JUST S SOLL L1 FIN_JUST\n", {},
                                      bloc_g_p_q(c.etat, c.situation, c.retour_etat_0, c.type));
  const std::string entete = std::string("  Etat limite : ") + c.etat + " - situation:" + c.situation;
  EXPECT_EQ(contient_ligne(r.console, entete), c.entete) << r.console;
  if (c.paire_refusee == nullptr) {
    EXPECT_EQ(r.statut, 0) << r.console;
    return;
  }
  EXPECT_EQ(r.statut, 1);
  const std::string message = std::string("      - Justification impossible - ") + c.paire_refusee +
                              ": Non defini pour un des materiaux";
  const std::vector<std::string> l = lignes_de(r.console);
  const auto p = std::find(l.begin(), l.end(), message);
  ASSERT_NE(p, l.end()) << r.console;
  EXPECT_EQ(*(p - 1), " Erreur de commande :");
  EXPECT_EQ(*(p + 1), " ARRET PREMATURE DE VEK");
  EXPECT_NE(r.err.find(message), std::string::npos);
  // Nothing of the limit state was solved.
  EXPECT_TRUE(lignes_avec(r.console, "==>").empty());
}

INSTANTIATE_TEST_SUITE_P(
    JustBp, Arrets,
    ::testing::Values(
        cas_arret{"AccidentSansInfinie", "EXPL SERV ACCI", "ELU_ACCIDENT", "ACCIDENT", true, 2,
                  "EXPLOITATION_INFINIE-ELU_DURABLE", true},
        cas_arret{"InfinieInstantaneSansService", "EXPL INFI ACCI", "ELS_QP", "EXPLOITATION_INFINIE", true, 1,
                  "EXPLOITATION_SERVICE-ELS_QP", true},
        cas_arret{"ChargeNonDefinieRetour", "EXPL SERV ACCI", "ELS_QP", "EXPLOITATION_INFINIE", true, 2,
                  "EXPLOITATION_INFINIE-ELS_QP", true},
        cas_arret{"ChargeNonDefiniePonderation", "EXPL SERV ACCI", "ELS_QP", "EXPLOITATION_INFINIE", false, 2,
                  "EXPLOITATION_INFINIE-ELS_QP", false},
        cas_arret{"PonderationAccidentSansInfinie", "EXPL SERV ACCI", "ELU_ACCIDENT", "ACCIDENT", false, 2, nullptr,
                  true},
        cas_arret{"IdentiqueInfinieSansService", "EXPL INFI ACCI", "ELS_QP", "EXPLOITATION_INFINIE", true, 2, nullptr,
                  true}),
    [](const ::testing::TestParamInfo<cas_arret>& i) { return std::string(i.param.nom); });

// Post-tensioning: the permanent forces are G+P, each combined with every
// weighted Q; pre-tensioning: the weighted P alone, each combined with every
// G+Q. A limit state without variable force checks each permanent state
// once, its verdict titled as such, its coating zones on its own plane (here
// none: a tendon not grouted, a user-law concrete).
struct cas_listes {
  const char* nom;
  bool postendue;
  bool avec_q;
  std::vector<std::string> console;
};
void PrintTo(const cas_listes& c, std::ostream* os) { *os << c.nom; }
class Listes : public ::testing::TestWithParam<cas_listes> {};

TEST_P(Listes, EffortsPermanentsEtVariables) {
  const cas_listes c = GetParam();
  for (const bool retour : {false, true}) {
    const resultat_cas r = executer_cas(lineaires + "JUST S SOLL L1 FIN_JUST\n", {}, [&] {
      methode(retour);
      std::vector<vek_effort> efforts{effort("G", 0, 0.01, 0, "G1"),
                                      effort("P", 0, 0, 0, "P1", {tension("CAB", 10, tension_cab)})};
      if (c.avec_q) {
        efforts.push_back(effort("Q", 0, m_q, 0, "Q1"));
        efforts.push_back(effort("Q", 0, -m_q, 0, "Q2"));
      }
      ajouter_sollicitations({bloc("ELS_QP", "EXPLOITATION_SERVICE", true, efforts)}, [&](vek_sollicitations& s) {
        s.m_est_precontrainte_iso_incluse = false;
        s.m_est_precontrainte_postendue = c.postendue;
      });
    });
    ASSERT_EQ(r.statut, 0) << r.console;
    std::vector<std::string> attendu{"  Etat limite : ELS_QP - situation:EXPLOITATION_SERVICE"};
    for (const std::string& l : c.console) attendu.push_back(l);
    EXPECT_EQ(verdicts_console(r.console), attendu) << (retour ? "retour etat 0" : "ponderation");
  }
}

const std::string sq = " - ELS_QP-EXPLOITATION_SERVICE";
const std::string toutes = " ==> Zone d'enrobage de precontrainte : Toutes les zones sont justifiees";
const std::string aucune = " ==> Zone d'enrobage de precontrainte : Aucune zone verifiee";

INSTANTIATE_TEST_SUITE_P(
    JustBp, Listes,
    ::testing::Values(cas_listes{"PostTension",
                                 true,
                                 true,
                                 {" ==> Equilibre sous :G1 + P1" + sq, " ==> Equilibre sous :G1 + P1" + sq + " + Q1" + sq,
                                  aucune, " ==> Equilibre sous :G1 + P1" + sq + " + Q2" + sq, aucune}},
                      cas_listes{"PreTension",
                                 false,
                                 true,
                                 {" ==> Equilibre sous :P1" + sq, " ==> Equilibre sous :P1" + sq + " + G1 + Q1" + sq,
                                  aucune, " ==> Equilibre sous :P1" + sq + " + G1 + Q2" + sq, aucune}},
                      cas_listes{"SansEffortVariable",
                                 true,
                                 false,
                                 {" ==> Equilibre sous :G1 + P1" + sq + " - Etat permanent sans action variable",
                                  aucune}}),
    [](const ::testing::TestParamInfo<cas_listes>& i) { return std::string(i.param.nom); });

// No permanent force (a pre-tensioned limit state of G and Q forces only):
// the heading alone, by both methods.
TEST(JustBp, SansEffortPermanent) {
  for (const bool retour : {false, true}) {
    const resultat_cas r = executer_cas(lineaires + "JUST S SOLL L1 FIN_JUST\n", {}, [&] {
      methode(retour);
      ajouter_sollicitations({bloc("ELS_QP", "EXPLOITATION_SERVICE", true,
                                   {effort("G", 0, 0.01, 0, "G1"), effort("Q", 0, m_q, 0, "Q1")})},
                             [](vek_sollicitations& s) { s.m_est_precontrainte_postendue = false; });
    });
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_EQ(verdicts_console(r.console),
              (std::vector<std::string>{"  Etat limite : ELS_QP - situation:EXPLOITATION_SERVICE"}));
    EXPECT_TRUE(lignes_avec(r.txt, "Efforts : ").empty());
    EXPECT_EQ(lignes_avec(r.txt, " Etat limite : ELS_QP - situation:EXPLOITATION_SERVICE").size(), 1u);
  }
}

// Two titles of 160 characters: the combined title is the first 240
// characters of "P + Q".
TEST(JustBp, TitreCombineCoupeA240) {
  const std::string p(160, 'P'), q(160, 'Q');
  const std::string t = vek_titre_efforts_combines(p + "   ", " + ", q, 240);
  EXPECT_EQ(t, p + " + " + std::string(77, 'Q'));
  EXPECT_EQ(vek_titre_efforts_combines("G  ", " + ", "Q ", 8), "G + Q   ");
  const resultat_cas r = executer_cas(lineaires + "JUST S SOLL L1 FIN_JUST\n", {}, [] {
    methode(false);
    const std::string tg(150, 'g'), tq(150, 'q');
    ajouter_sollicitations({bloc("ELS_QP", "EXPLOITATION_SERVICE", true,
                                 {effort("G", 0, 0, 0, tg), effort("P", 0, 0, 0, "P", {tension("CAB", 10, 100)}),
                                  effort("Q", 0, m_q, 0, tq)})},
                           hyperstatique);
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  // Weighted titles are cut at 160: G + P is "g...g + P - ELS_QP-...", Q is "q...q - ELS_QP-EXPLOITATI".
  const std::string gp = (std::string(150, 'g') + " + P" + sq).substr(0, 160);
  const std::string qp = (std::string(150, 'q') + sq).substr(0, 160);
  const std::string combine = (gp + " + " + qp).substr(0, 240);
  EXPECT_TRUE(contient_ligne(r.console, " ==> Equilibre sous :" + combine)) << r.console;
  EXPECT_FALSE(lignes_avec(r.txt, "Efforts : " + combine).empty());
}

namespace {

// Three tendons of two materials, tensioned in the order A (material 3),
// B (material 1), C (material 3); A grouted with rho 0.5, B not grouted, C
// grouted with rho 1. Each tendon law is stiffer in tension than in
// compression, so that a modulus read on the compression side (at 1e-10, or
// at 0 where the interval of the compressions starts) would differ from the
// slope on the tension side that the modular ratio and the final modulus
// take, and a permanent state computed twice would differ from one computed
// once.
const cable_test cable_a{"CA", "TB", 11, 0.2, 0.15, 1000};
const cable_test cable_b{"CB", "TA", 12, 0.2, 0.30, 1000};
const cable_test cable_c{"CC", "TB", 13, 0.2, 0.60, 500};
constexpr double ta_compression = 100000, ta_traction = 195000;
constexpr double tb_compression = 120000, tb_traction = 200000;
const std::string trois_cables = materiau_utilisateur("TA", {"EXPL SERV"}, loi_bilineaire(ta_compression, ta_traction)) +
                                 materiau_utilisateur("BL", {"EXPL SERV"}, loi_bilineaire(e_beton, e_beton)) +
                                 materiau_utilisateur("TB", {"EXPL SERV"}, loi_bilineaire(tb_compression, tb_traction)) +
                                 rectangle_precontraint("BL", b, h, {cable_a, cable_b, cable_c});
const double tensions_abc[3] = {1000, 900, 800};

// The law modification and strains of each tendon as the check left them.
void etats_cables() { rendre_modif_lois_cables({cable_a, cable_b, cable_c}); }

}  // namespace

// Tensioning, grouting and the permanent state in the store, against the
// strains computed here from the net section under the three tendon forces.
// Return to state 0: each grouted tendon keeps its own coefficient, the
// other gets 0; each material's permanent state runs once (material 1, then
// 3), with its own modular ratio of tension-side moduli. Weighted-law
// method: each grouted tendon keeps its own coefficient and the strain
// difference at grouting; no permanent state.
TEST(JustBp, InjectionEtEtatPermanentDesCables) {
  for (const bool retour : {true, false}) {
    const resultat_cas r = executer_cas(trois_cables + "JUST S SOLL L1 FIN_JUST\n", etats_cables, [&] {
      methode(retour);
      ajouter_sollicitations(
          {bloc("ELS_QP", "EXPLOITATION_SERVICE", true,
                {effort("G", 0, 0, 0, "G0"),
                 effort("P", 0, 0, 0, "P1",
                        {tension("CA", 11, tensions_abc[0], 0.5), tension("CB", 12, tensions_abc[1]),
                         tension("CC", 13, tensions_abc[2], 1.0)})})},
          hyperstatique);
    });
    ASSERT_EQ(r.statut, 0) << r.console;
    const std::map<std::string, double> v = valeurs_rendues(r.console);
    // The permanent plane: the net section under the three forces.
    const std::vector<cable_test> cables{cable_a, cable_b, cable_c};
    const proprietes_section nette = proprietes_rectangle(b, h, cables);
    double n = 0, my = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      const double p = tensions_abc[k] * cables[k].aire_mm2 / 1e6;
      n += p;
      my += p * (cables[k].z - nette.z_g);
    }
    for (std::size_t k = 0; k < 3; ++k) {
      const cable_test& c = cables[k];
      const bool materiau_a = c.materiau == "TA";
      const double e_traction = materiau_a ? ta_traction : tb_traction;
      const double e_compression = materiau_a ? ta_compression : tb_compression;
      const double em = -tensions_abc[k] / e_traction;
      const double e0 = contrainte_elastique(nette, n, my, c.z) / e_beton;
      const bool injecte = c.groupe != "CB";
      double rho = 0, ea = em, ep = em;
      if (retour) {
        // (sigma_p(em) - n sigma_b) / E_final, with n = E_traction / E_beton
        // and E_final = E_traction: em - e0 for a grouted tendon. The part
        // left free keeps sigma_p(em): epsilon_p = em.
        const double sigma_b = injecte ? e_beton * e0 : 0.0;
        ea = (-tensions_abc[k] - e_traction / e_beton * sigma_b) / e_traction;
        EXPECT_NE(ea, (-tensions_abc[k] - e_compression / e_beton * sigma_b) / e_compression) << c.groupe;
      }
      if (injecte) {
        if (!retour) ea = em - e0;
        rho = c.groupe == "CA" ? 0.5 : 1.0;
      }
      const std::string g = c.groupe + "_";
      EXPECT_EQ(v.at(g + "rho"), rho) << c.groupe << " retour " << retour;
      // The plane comes from the equilibrium's iterations: e0 to 1e-6.
      const double tolerance = 1e-6 * std::abs(e0);
      EXPECT_NEAR(v.at(g + "ea"), ea, tolerance) << c.groupe << " retour " << retour;
      EXPECT_NEAR(v.at(g + "ep"), ep, tolerance) << c.groupe << " retour " << retour;
      EXPECT_EQ(v.at(g + "eb"), 0.0) << c.groupe;
      EXPECT_NEAR(v.at(g + "em"), em, 1e-12) << c.groupe;
      EXPECT_EQ(v.at(g + "ez"), 0.0) << c.groupe;
    }
  }
}

namespace {

// A prestressed Eurocode concrete with two tendons of 1000 mm2 directly in
// it: CA low (grouted, rho 1), CB high (not grouted).
const cable_test ca_ec{"CA", "T15S", 11, 0.2, 0.15, 1000};
const cable_test cb_ec{"CB", "T15S", 12, 0.2, 0.65, 1000};
const std::string eurocode = "MATE BETO C35P FCK 35 PREC OUI TITR 'c' FIN_MATE\n"
                             "MATE PREC T15S FP01 1640 FPK 1860 TYPE BARRE TITR 't' FIN_MATE\n" +
                             rectangle_precontraint("C35P", b, h, {ca_ec, cb_ec});

// Both tendons at 1000 MPa, a variable moment my.
std::function<void()> charge_enrobage(bool retour, const char* etat, double my) {
  return [=] {
    methode(retour);
    ajouter_sollicitations({bloc(etat, "EXPLOITATION_SERVICE", true,
                                 {effort("G", 0, 0, 0, "G0"),
                                  effort("P", 0, 0, 0, "P1",
                                         {tension("CA", 11, 1000, 1.0), tension("CB", 12, 1000)}),
                                  effort("Q", 0, my, 0, "Q1")})},
                           hyperstatique);
  };
}

const std::string titre_enrobage = "Justification zone d'enrobage des cables injectes";

// The check of load set L1 with the coating coefficient k of ELS_QP in
// service (the limit is then a tension of k fctm(t), fctm(t) = 3.21 MPa for
// C35; k = 0: decompression).
std::function<void()> justifier_avec_coefficient(double k) {
  return [k] {
    dynamic_cast<vek_situation_beton_ec&>(*vek_get_pt_situation_materiau("C35P", "EXPLOITATION_SERVICE"))
        .m_coeff_sigma_min_enrobage_els_qp = k;
    bool erreur = false;
    vek_justifier_sollicitations_bp("S", "L1", true, false, erreur);
    EXPECT_FALSE(erreur);
  };
}

}  // namespace

// The coating-zone block after a justified combined force on ELS_QP: only
// the grouted tendon is examined; all zones justified under the prestress
// alone (6.3 MPa of compression), and under a moment that leaves the bottom
// compressed (0.6 MPa there, 12.1 at the top) even with k = 1 (a tension of
// fctm(t) allowed, no compression required); a larger moment (0.35)
// decompresses the bottom and puts the lower points of CA's circle in
// tension, which k = 0 forbids. The summaries: with "Résultat : " and a
// bullet either way by the return to state 0; by the weighted-law method
// without prefix on success, the same bullet as by the return to state 0 on
// failure; the same console lines.
TEST(JustBp, ZonesEnrobageSyntheses) {
  const double rayon = double(0.1f) + std::sqrt(1e-3 / std::numbers::pi);
  struct cas {
    double k;
    double my;
    bool reussi;
  };
  for (const bool retour : {true, false}) {
    for (const cas& c : {cas{1.0, 0.0, true}, cas{1.0, 0.25, true}, cas{0.0, 0.35, false}}) {
      const double my = c.my;
      const resultat_cas r =
          executer_cas(eurocode, justifier_avec_coefficient(c.k), charge_enrobage(retour, "ELS_QP", my));
      ASSERT_EQ(r.statut, 0) << r.console;
      const bool reussi = c.reussi;
      const std::string contexte =
          std::string(retour ? "retour" : "ponderation") + " my " + std::to_string(my) + (reussi ? " reussi" : " echec");
      EXPECT_EQ(lignes_avec(r.txt, titre_enrobage).size(), 1u) << contexte;
      const std::vector<std::string> v = verdicts_console(r.console);
      ASSERT_EQ(v.size(), 4u) << r.console;
      EXPECT_EQ(v[3], reussi ? toutes : " ==> Zone d'enrobage de precontrainte : Certaines zones ne sont pas justifiees")
          << contexte;
      const std::vector<std::string> toutes_puces =
          lignes_avec(r.txt, "Toutes les zones d'enrobage de precontainte sont justifiees");
      const std::vector<std::string> certaines_puces =
          lignes_avec(r.txt, "Certaines zones d'enrobage de precontainte ne sont pas justifiees");
      if (reussi) {
        ASSERT_EQ(toutes_puces.size(), 1u) << contexte;
        EXPECT_TRUE(certaines_puces.empty());
        const bool prefixe = !lignes_avec(r.txt, "- R\xE9sultat : Toutes les zones d'enrobage").empty();
        EXPECT_EQ(prefixe, retour) << contexte;
        EXPECT_TRUE(lignes_avec(r.txt, "Contrainte limite depassee").empty());
      } else {
        EXPECT_TRUE(toutes_puces.empty()) << contexte;
        EXPECT_EQ(lignes_avec(r.txt, "- R\xE9sultat : Certaines zones d'enrobage de precontainte ne sont pas justifiees")
                      .size(),
                  1u)
            << contexte;
        // Failing points, all on CA's circle.
        const std::vector<std::string> points = lignes_avec(r.txt, "Contrainte limite depassee en y:");
        EXPECT_FALSE(points.empty());
        EXPECT_LT(points.size(), 11u);
        for (const std::string& p : points) {
          const double y = std::strtod(p.c_str() + 32, nullptr);
          const double z = std::strtod(p.c_str() + p.find(" z:") + 3, nullptr);
          EXPECT_NEAR(std::hypot(y - ca_ec.y, z - ca_ec.z), rayon, 1e-4) << p;
          EXPECT_LT(z, ca_ec.z) << p;
        }
        // Each in tension against the limit 0 of decompression.
        for (const std::string& l : lignes_avec(r.txt, "Valeur contrainte        :"))
          EXPECT_LT(std::strtod(l.c_str() + 26, nullptr), 0.0) << l;
        for (const std::string& l : lignes_avec(r.txt, "Valeur contrainte limite :"))
          EXPECT_EQ(sans_blancs_fin(l), "Valeur contrainte limite :0.0000");
      }
    }
  }
}

// On the uncracked limit state the coating block says in one bullet that the
// zones are checked on the cracked one, and that no zone was checked; after
// a combined force out of equilibrium there is no block.
TEST(JustBp, PasDeZoneEnrobage) {
  const resultat_cas r = executer_cas(eurocode + "JUST S SOLL L1 FIN_JUST\n", {}, charge_enrobage(true, "ELS_QP_NF", 0.25));
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::vector<std::string> v_nf = verdicts_console(r.console);
  ASSERT_EQ(v_nf.size(), 4u) << r.console;
  EXPECT_EQ(v_nf[3], aucune);
  EXPECT_EQ(lignes_avec(r.txt, titre_enrobage).size(), 1u);
  EXPECT_EQ(lignes_avec(r.txt, "- Etat limite ELS_QP_NF (beton non fissure) : zones d'enrobage sans objet, verifiees "
                               "sous ELS_QP")
                .size(),
            1u)
      << r.txt;
  EXPECT_TRUE(lignes_avec(r.txt, "Contrainte limite depassee").empty());
  const resultat_cas e = executer_cas(eurocode + "JUST S SOLL L1 FIN_JUST\n", {}, charge_enrobage(false, "ELS_QP", 50));
  ASSERT_EQ(e.statut, 0) << e.console;
  const std::vector<std::string> v = verdicts_console(e.console);
  ASSERT_EQ(v.size(), 3u) << e.console;
  EXPECT_EQ(v[2].find(" ==> Equilibre sous"), std::string::npos);
  EXPECT_TRUE(lignes_avec(e.txt, titre_enrobage).empty());
}

// A first permanent force beyond what the bounded laws can carry: its block and
// verdict, then nothing more for it (no grouting, no combined force, no
// diagram); the second is treated in full. With "INTE", one diagram per
// permanent force in equilibrium, with the isostatic prestress of its
// tendons in the legend.
TEST(JustBp, PremierEquilibrePermanentEnEchec) {
  const std::string bornes = materiau_utilisateur("BL", {"EXPL SERV"}, loi_bilineaire(e_beton, e_beton, "MIN -0.01 MAX 0.0035")) +
                             materiau_utilisateur("TP", {"EXPL SERV"}, loi_bilineaire(e_cable, e_cable, "MIN -0.02 MAX 0.02")) +
                             rectangle_precontraint("BL", b, h, {cab});
  for (const bool retour : {false, true}) {
    const resultat_cas r = executer_cas(bornes + "JUST S INTE SOLL L1 FIN_JUST\n", {}, [&] {
      methode(retour);
      ajouter_sollicitations(
          {bloc("ELS_QP", "EXPLOITATION_SERVICE", true,
                {effort("G", 50, 0, 0, "G1"), effort("G", 0, 0, 0, "G2"),
                 effort("P", 0, 0, 0, "P1", {tension("CAB", 10, tension_cab, 1.0)}), effort("Q", 0, m_q, 0, "Q1")})},
          hyperstatique);
    });
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_EQ(verdicts_console(r.console),
              (std::vector<std::string>{
                  "  Etat limite : ELS_QP - situation:EXPLOITATION_SERVICE",
                  " ==> Non Equilibre sous :G1 + P1" + sq,
                  " ==> Equilibre sous :G2 + P1" + sq,
                  " ==> Equilibre sous :G2 + P1" + sq + " + Q1" + sq,
                  aucune,
              }))
        << r.console;
    EXPECT_EQ(r.svg.size(), 1u) << r.console;
    EXPECT_FALSE(lignes_avec(r.txt, "(P iso)").empty()) << r.txt;
  }
}

// Pivot C with "PIVO" "JUST" on an ultimate limit state: after each justified
// combined force; after a combined force out of equilibrium, reported not
// checked (no plane); after one whose equilibrium lies beyond the strain
// bounds ("DEFO" "NON_BORNEE"), checked on that plane, without the coating
// zones; never after a permanent equilibrium; none on a serviceability limit
// state (there the coating block, which checks nothing on "ELS_CAR" without
// a coating coefficient, the default).
TEST(JustBp, PivotCApresLesEffortsCombines) {
  const std::string hors_bornes =
      " ==> Equilibre mais d\xE9"
      "form\xE9"
      "e limite d\xE9pass\xE9"
      "e sous :";
  for (const bool bornee : {true, false})
    for (const bool retour : {false, true})
      for (const char* etat : {"ELU_DURABLE", "ELS_CAR"}) {
        SCOPED_TRACE(std::string(bornee ? "" : "non bornee ") + (retour ? "retour " : "") + etat);
        const resultat_cas r = executer_cas(
            eurocode + (bornee ? "JUST S PIVO JUST SOLL L1 FIN_JUST\n"
                               : "JUST S DEFO NON_BORNEE PIVO JUST SOLL L1 FIN_JUST\n"),
            {}, [&] {
              methode(retour);
              ajouter_sollicitations(
                  {bloc(etat, "EXPLOITATION_SERVICE", true,
                        {effort("G", 0, 0, 0, "G0"), effort("P", 0, 0, 0, "P1", {tension("CA", 11, 1000, 1.0)}),
                         effort("Q", 0, 0.1, 0, "Q1"), effort("Q", 0, -0.1, 0, "Q2")})},
                  hyperstatique);
            });
        ASSERT_EQ(r.statut, 0) << r.console;
        const std::vector<std::string> v = verdicts_console(r.console);
        const bool ultime = std::string(etat) == "ELU_DURABLE";
        std::vector<std::string> attendu{
            "  Etat limite : " + std::string(etat) + " - situation:EXPLOITATION_SERVICE",
            " ==> Equilibre sous :G0 + P1 - " + std::string(etat) + "-EXPLOITATION_SERVICE"};
        const std::string q1 = " + Q1 - " + std::string(etat) + "-EXPLOITATION_SERVICE";
        const std::string q2 = " + Q2 - " + std::string(etat) + "-EXPLOITATION_SERVICE";
        attendu.push_back(attendu[1] + q1);
        attendu.push_back(ultime ? " ==> Pivot C - BETON : justifie" : aucune);
        // Q2 adds to the prestress's own hogging: the cracked concrete without
        // passive steel finds no equilibrium within the strain bounds; pivot C
        // is not made on the plane the solver stopped on. Without bounds the
        // equilibrium exists beyond them: pivot C is made on its plane (a
        // tension at the centroid).
        const std::string q2_titre = "G0 + P1 - " + std::string(etat) + "-EXPLOITATION_SERVICE" + q2;
        attendu.push_back(bornee ? " ==> Non Equilibre sous :" + q2_titre : hors_bornes + q2_titre);
        if (ultime)
          attendu.push_back(bornee ? " ==> Pivot C - BETON : non verifie" : " ==> Pivot C - BETON : justifie");
        EXPECT_EQ(v, attendu) << r.console;
      }
}

// A final law without slope at the strain 0 gives no modular ratio, or no
// divisor of the permanent state: the return to state 0 cannot treat the
// force. The law of the concrete around the tendon (at the strain 1e-10, in
// compression) and the tendon's law (just below 0, on the side of its
// tension) each give a command error naming it, after the permanent
// equilibrium; the check ends there (no combined force), the run is not
// stopped on the spot. The concrete around the tendon is the main material
// of a section of one concrete; in a section of two, the lower outline BAS
// holds the tendon and the upper one HAUT gives the main material: only the
// concrete around the tendon matters. A slope below 0 there is no modulus
// either: the store refuses the permanent state, naming the outline. A
// tendon law without slope only on the compression side is read on its
// tension side: the check runs to its end.
TEST(JustBp, ModuleNulDUneLoiFinale) {
  const std::string plat_compression =
      " INTE EPSI -1 A1 30000 FIN_INTE INTE EPSI 0 FIN_INTE INTE EPSI 1E-9 A1 30000 FIN_INTE";
  const std::string plat_traction =
      " INTE EPSI -1 A1 30000 FIN_INTE INTE EPSI -1E-9 FIN_INTE INTE EPSI 0 A1 30000 FIN_INTE";
  const std::string negatif_compression = " INTE EPSI -1 A1 30000 FIN_INTE INTE EPSI 0 A1 -30000 FIN_INTE";
  const auto materiau_plat_en_service = [&](const std::string& nom, double e, const std::string& plat) {
    return "MATE SPEC " + nom + " TITR 'm'\n SITU EXPL INFI TITR 's'\n  QUAS " + loi_bilineaire(e, e) +
           " FIN_QUAS\n FIN_SITU\n SITU EXPL SERV TITR 's'\n  QUAS" + plat + " FIN_QUAS\n FIN_SITU\nFIN_MATE\n";
  };
  const auto materiau_lineaire = [](const std::string& nom, double e) {
    return materiau_utilisateur(nom, {"EXPL SERV", "EXPL INFI"}, loi_bilineaire(e, e));
  };
  // The rectangle b x h in two outlines of concrete cut at h / 2: the upper
  // one HAUT written first, whose material is the main one (no later outline
  // of a user material replaces it), and the lower one BAS holding the tendon.
  const auto deux_betons = [](const std::string& haut, const std::string& bas) {
    char s[600];
    std::snprintf(s, sizeof s,
                  "SECT S TITR 'poutre'\n"
                  "CONT HAUT TITR 'h' MATE %s POIN NUME 11 Y 0 Z %.10g NUME 12 Y %.10g Z %.10g NUME 13 Y %.10g "
                  "Z %.10g NUME 14 Y 0 Z %.10g FIN_POIN FIN_CONT\n"
                  "CONT BAS TITR 'b' MATE %s POIN NUME 1 Y 0 Z 0 NUME 2 Y %.10g Z 0 NUME 3 Y %.10g Z %.10g "
                  "NUME 4 Y 0 Z %.10g FIN_POIN\n"
                  "PREC %s TITR 'c' MATE %s AIRE %.10g POIN NUME %d Y %.10g Z %.10g FIN_POIN FIN_PREC FIN_CONT "
                  "FIN_SECT\n",
                  haut.c_str(), h / 2, b, h / 2, b, h, h, bas.c_str(), b, b, h / 2, h / 2, cab.groupe.c_str(),
                  cab.materiau.c_str(), cab.aire_mm2, cab.point, cab.y, cab.z);
    return std::string(s);
  };
  const std::string cable = materiau_lineaire("TP", e_cable);
  struct cas {
    const char* nom;
    std::string donnees;
    const char* message;  // none: the check runs to its end
  };
  const std::vector<cas> table = {
      {"beton", materiau_plat_en_service("BL", e_beton, plat_compression) + cable +
                    rectangle_precontraint("BL", b, h, {cab}),
       "      - Retour etat 0 impossible - module nul du materiau principal pour l'etat limite 1004"},
      {"cable", materiau_lineaire("BL", e_beton) + materiau_plat_en_service("TP", e_cable, plat_traction) +
                    rectangle_precontraint("BL", b, h, {cab}),
       "      - Retour etat 0 impossible - module nul du cable CAB point 10 en deformation nulle pour l'etat limite "
       "1004"},
      {"cable plat en compression",
       materiau_lineaire("BL", e_beton) + materiau_plat_en_service("TP", e_cable, plat_compression) +
           rectangle_precontraint("BL", b, h, {cab}),
       nullptr},
      {"beton autour du cable, hors materiau principal",
       materiau_lineaire("BL", e_beton) + materiau_plat_en_service("BZ", e_beton, plat_compression) + cable +
           deux_betons("BL", "BZ"),
       "      - Retour etat 0 impossible - module nul du materiau BZ autour du cable CAB point 10 pour l'etat limite "
       "1004"},
      {"beton autour du cable de module negatif",
       materiau_lineaire("BL", e_beton) + materiau_plat_en_service("BZ", e_beton, negatif_compression) + cable +
           deux_betons("BL", "BZ"),
       "      - Retour etat 0 impossible - etat permanent des cables TP sous : G0 + P1 - "
       "ELS_QP-EXPLOITATION_INFINIE : module de la loi du beton autour du cable non positif (zone BAS)"},
      {"materiau principal sans cable", materiau_plat_en_service("BL", e_beton, plat_compression) +
                                            materiau_lineaire("BZ", e_beton) + cable + deux_betons("BL", "BZ"),
       nullptr},
  };
  for (const cas& c : table) {
    const resultat_cas r = executer_cas(c.donnees + "JUST S SOLL L1 FIN_JUST\n", {},
                                        bloc_g_p_q("ELS_QP", "EXPLOITATION_INFINIE", true, 1));
    EXPECT_TRUE(lignes_avec(r.console, "ARRET PREMATURE").empty()) << c.nom;
    if (c.message == nullptr) {
      EXPECT_EQ(r.statut, 0) << c.nom << r.console;
      // The permanent equilibrium and the two combined forces.
      EXPECT_EQ(lignes_avec(r.console, "==> Equilibre sous :").size(), 3u) << c.nom;
      continue;
    }
    EXPECT_EQ(r.statut, 1) << c.nom;
    const std::vector<std::string> l = lignes_de(r.console);
    const auto p = std::find(l.begin(), l.end(), c.message);
    ASSERT_NE(p, l.end()) << c.nom << r.console;
    EXPECT_EQ(*(p - 1), " Erreur de commande :") << c.nom;
    // The permanent equilibrium was solved, no combined force.
    EXPECT_EQ(lignes_avec(r.console, "==> Equilibre sous :").size(), 1u) << c.nom;
  }
}

namespace {

// EN 1992-1-1 (3.17) with n = 2, εc2 = 2 ‰ and fcd = fck / 1.5 (αcc = 1):
// the ultimate law of a Eurocode concrete in service, compression positive.
double parabole_rectangle(double fck, double eps) {
  const double fcd = fck / 1.5, x = std::min(eps, 0.002) / 0.002;
  return eps <= 0 ? 0.0 : fcd * (1 - (1 - x) * (1 - x));
}

// The number of the n-th line holding `morceau` (after its last blank).
double nombre_de_ligne(const std::string& texte, const std::string& morceau, std::size_t n) {
  const std::vector<std::string> l = lignes_avec(texte, morceau);
  if (l.size() <= n) return std::nan("");
  return std::stod(l[n].substr(l[n].find(morceau) + morceau.size()));
}

}  // namespace

// One grouted tendon (1500 mm2 at 0.2 m, 1200 MPa) in a C40 rectangle
// 0.5 x 1.0 checked on ELU_DURABLE, where the concrete follows the
// parabola-rectangle: from the printed planes, the final tendon stress is
// σp + Ep (εperm − εfin) at the tendon by the weighted-law method (the bonded
// tendon follows the concrete), and σp + (Ep / Ec0) σc(εperm) − Ep εfin by
// the return to state 0 (the concrete at the tendon is brought back to zero
// strain with its tangent modulus at the origin Ec0 = 2 fcd / εc2, not its
// secant one), εperm and εfin being the concrete strains at the tendon under
// G + P and under G + P + Q. The final plane balances G + P + Q with that
// tendon stress on the concrete net of the tendon.
TEST(JustBp, TensionFinaleDuCableALEtatLimiteUltime) {
  const double bb = 0.5, hh = 1.0, zp = 0.2, ap = 1500e-6, sigma_p = 1200, ep_cable = 205000, fck = 40;
  const cable_test c1{"C1", "T15", 6, 0.25, zp, 1500};
  const std::string commandes = "MATE BETO C40P FCK 40 PREC OUI TITR 'c' FIN_MATE\n"
                                "MATE PREC T15 FP01 1640 FPK 1860 TYPE BARRE TITR 't' FIN_MATE\n" +
                                rectangle_precontraint("C40P", bb, hh, {c1}) + "JUST S SOLL L1 FIN_JUST\n";
  double tensions[2] = {0, 0};
  for (const bool retour : {true, false}) {
    SCOPED_TRACE(retour ? "retour a l'etat 0" : "ponderation des lois");
    const resultat_cas r = executer_cas(commandes, {}, [&] {
      methode(retour, 1);
      ajouter_sollicitations({bloc("ELU_DURABLE", "EXPLOITATION_SERVICE", true,
                                   {effort("G", 0, 0.45, 0, "G0"),
                                    effort("P", 0, 0, 0, "P1", {tension("C1", 6, sigma_p, 1.0)}),
                                    effort("Q", 0, 0.4, 0, "Q1")})},
                             hyperstatique);
    });
    ASSERT_EQ(r.statut, 0) << r.console;
    const double ex_perm = nombre_de_ligne(r.txt, "* Ex:", 0), ry_perm = nombre_de_ligne(r.txt, "* Ry:", 0);
    const double ex_fin = nombre_de_ligne(r.txt, "* Ex:", 1), ry_fin = nombre_de_ligne(r.txt, "* Ry:", 1);
    const auto cables = rangees(r.txt, "Num_Cable", "6");
    ASSERT_EQ(cables.size(), 2u) << r.txt;
    EXPECT_EQ(std::stod(cables[0][6]), -sigma_p);
    const double eps_perm = ex_perm + ry_perm * zp, eps_fin = ex_fin + ry_fin * zp;
    const double ec0 = 2 * (fck / 1.5) / 0.002;
    const double attendue = retour ? sigma_p + ep_cable / ec0 * parabole_rectangle(fck, eps_perm) - ep_cable * eps_fin
                                   : sigma_p + ep_cable * (eps_perm - eps_fin);
    tensions[retour ? 0 : 1] = -std::stod(cables[1][6]);
    EXPECT_NEAR(tensions[retour ? 0 : 1], attendue, 0.06);
    // Equilibrium of the final plane: the concrete by the midpoint rule less
    // the tendon's hole, the tendon in tension.
    double n = 0, m = 0;
    const int nz = 20000;
    for (int k = 0; k < nz; ++k) {
      const double z = (k + 0.5) * hh / nz, s = parabole_rectangle(fck, ex_fin + ry_fin * z) * bb * hh / nz;
      n += s;
      m += s * z;
    }
    const double s_trou = parabole_rectangle(fck, eps_fin) * ap;
    n -= s_trou + attendue * ap;
    m -= (s_trou + attendue * ap) * zp;
    EXPECT_NEAR(n, 0.0, 3e-4);
    EXPECT_NEAR(m, 0.85, 1e-4);
  }
  // The two methods part by more than the printed precision.
  EXPECT_GT(tensions[1] - tensions[0], 1.0);
}
