// The prestressed checks of a load set without phases, by the return to
// state 0 and by the weighted-law method: stresses against the elastic
// section computed here, the pairs of labels of each step, the force lists of
// pre- and post-tensioning, grouting and the permanent state of the tendons
// in the store, the coating-zone summaries, the diagrams and the stops.
// Load sets are put in the registry by the test.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/bp_test.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "loads/sollicitations_test.hpp"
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

const std::string lineaires = materiau_spec("BL", {"EXPL SERV"}, loi_bilineaire(e_beton, e_beton)) +
                              materiau_spec("TP", {"EXPL SERV"}, loi_bilineaire(e_cable, e_cable)) +
                              rectangle_precontraint("BL", b, h, {cab});

// The options of the run: return to state 0 of kind 1 ("INST") or 2
// ("IDEN"), or the weighted-law method.
void methode(bool retour_etat_0, int type = 2) {
  vek_option_retour_etat_0 = retour_etat_0;
  vek_type_option_retour_etat_0 = type;
}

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
// grouted with rho 1, by either method.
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
                " ==> Zone d'enrobage de precontrainte : Toutes les zones sont justifiees",
            }));
}

INSTANTIATE_TEST_SUITE_P(
    JustBp, Independant,
    ::testing::Values(cas_independant{"PonderationNonInjecte", false, non_renseigne, false},
                      cas_independant{"PonderationInjecte", false, 1.0, true},
                      cas_independant{"RetourEtat0NonInjecte", true, non_renseigne, false},
                      cas_independant{"RetourEtat0Injecte", true, 1.0, true}),
    [](const ::testing::TestParamInfo<cas_independant>& i) { return std::string(i.param.nom); });
