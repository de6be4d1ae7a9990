// Design situations of the Eurocode concrete: the default coefficients per
// situation type, exposure class, section kind, prestressing and fatigue
// criteria; the strains and their defaults (with the C90/105 bounds); the
// calculator filled from the material and the situation's ages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "materials/vek_gestion_beton_ec.hpp"
#include "materiaux_test.hpp"

namespace {

constexpr double U = vek_par_double_non_renseigne;  // not given
// Single-precision values widened to double.
constexpr double F03 = 0.30000001192092896;
constexpr double F045 = 0.44999998807907104;
constexpr double F06 = 0.6000000238418579;
constexpr double F07 = 0.699999988079071;
constexpr double F11 = 1.100000023841858;
constexpr double F12 = 1.2000000476837158;
constexpr double F13 = 1.2999999523162842;

// A concrete as its reader leaves it, not registered.
struct beton {
  double fck = 30;
  int expo = vek_par_classe_exposition_x0;
  int categorie = vek_par_categorie_zone_section_normale;
  bool precontraint = false;
  bool fatigue_comp = true;
  bool fatigue_trac = true;
};

vek_materiau_beton_ec materiau(const beton& b) {
  vek_materiau_beton_ec m;
  m.set_fck(b.fck);
  m.m_classe_exposition = b.expo;
  m.set_categorie_zone_section(b.categorie);
  m.m_is_beton_precontraint = b.precontraint;
  m.m_is_critere_fatigue_simplifie_comp = b.fatigue_comp;
  m.m_is_critere_fatigue_simplifie_trac = b.fatigue_trac;
  return m;
}

// A situation of a type with the ages of a default one (28 days in service
// and construction, infinite age of study otherwise), calculator filled and
// default coefficients written.
vek_situation_beton_ec situation(vek_materiau_beton_ec& m, int type) {
  vek_situation_beton_ec s;
  s.m_pt_materiau = &m;
  s.set_type_situation_projet(type);
  const bool court = type == vek_par_situation_exploitation_service || type == vek_par_situation_construction;
  s.m_age_chargement_q = court ? 28.0 : U;
  s.m_age_chargement_g = 28;
  s.m_age_fin_cure = 0;
  s.m_ponderation_lois_ct_lt = 0.25;
  s.creer_beton_situation_ec();
  s.affectation_coefficents_ec();
  return s;
}

struct defauts {
  const char* cas;
  beton b;
  int type;
  // γc, n, compression car/fre/qp, tension car/fre/qp, coating car/fre/qp
  double gamma, n, max_car, max_fre, max_qp, min_car, min_fre, min_qp, enr_car, enr_fre, enr_qp;
};

// The matrix of the defaults, each row written from the rules: kcc 1, 0.6
// with the compression fatigue criterion or an XD, XS, XF class, 0.3 for a
// pile; kct 1, 0 with the tension fatigue criterion; coatings of prestressed
// concrete zeroed by exposure; γc and n by situation type.
const std::vector<defauts> matrice = {
    // Reinforced concrete: every tension and coating coefficient unset.
    {"BA X0 fatigue service", {30}, 1, 1.5, 5, F06, F06, F045, U, U, U, U, U, U},
    {"BA X0 sans fatigue service", {30, 1, 1, false, false, false}, 1, 1.5, 5, 1, 1, F045, U, U, U, U, U, U},
    {"BA XD2 sans fatigue infinie", {30, 3, 1, false, false, false}, 2, 1.5, 15, F06, F06, F045, U, U, U, U, U, U},
    {"BA XS1 sans fatigue construction", {30, 9, 1, false, false, false}, 3, 1.5, 5, F06, F06, F06, U, U, U, U, U,
     U},
    {"BA XF4 sans fatigue construction", {30, 15, 1, false, false, false}, 3, 1.5, 5, F06, F06, F06, U, U, U, U, U,
     U},
    {"BA XC1 pieu service", {30, 5, 2}, 1, 1.5, 5, F03, F03, F045, U, U, U, U, U, U},
    {"BA X0 pieu sans fatigue construction", {30, 1, 2, false, false, false}, 3, 1.5, 5, F03, F03, F03, U, U, U, U,
     U, U},
    {"BA X0 caisson accident", {30, 1, 3}, 4, F12, U, F06, F06, F06, U, U, U, U, U, U},
    {"BA X0 sans fatigue seisme", {30, 1, 1, false, false, false}, 5, F13, U, 1, 1, 1, U, U, U, U, U, U},
    // Prestressed concrete.
    {"BP XC3 sans fatigue service", {30, 7, 1, true, false, false}, 1, 1.5, 5, 1, 1, F045, 1, 1, 1, U, 1, 0},
    {"BP XC3 sans fatigue construction", {30, 7, 1, true, false, false}, 3, 1.5, 5, 1, 1, 1, 1, U, F07, U, U, 0},
    {"BP X0 fatigue traction service", {30, 1, 1, true, false, true}, 1, 1.5, 5, 1, 1, F045, 1, 0, 0, U, 0, 0},
    {"BP X0 fatigue traction construction", {30, 1, 1, true, false, true}, 3, 1.5, 5, 1, 1, 1, 1, U, F07, U, U, F07},
    {"BP XD1 sans fatigue infinie", {30, 2, 1, true, false, false}, 2, 1.5, 15, F06, F06, F045, 1, 1, 1, U, 0, 0},
    {"BP XS2 sans fatigue accident", {30, 10, 1, true, false, false}, 4, F12, U, F06, F06, F06, 1, U, U, U, U, U},
    {"BP XC1 sans fatigue seisme", {30, 5, 1, true, false, false}, 5, F13, U, 1, 1, 1, 1, U, U, U, U, U},
    {"BP XC1 sans fatigue construction", {30, 5, 1, true, false, false}, 3, 1.5, 5, 1, 1, 1, 1, U, F07, U, U, F07},
    {"BP XC1 sans fatigue infinie", {30, 5, 1, true, false, false}, 2, 1.5, 15, 1, 1, F045, 1, 1, 1, U, 1, 1},
    {"BP XC4 pieu fatigue service", {30, 8, 2, true, true, true}, 1, 1.5, 5, F03, F03, F045, 1, 0, 0, U, 0, 0},
    {"BP XS3 caisson fatigue infinie", {30, 11, 3, true, true, false}, 2, 1.5, 15, F06, F06, F045, 1, 1, 1, U, 0,
     0},
};

TEST(BetonEcSituations, MatriceDesCoefficientsParDefaut) {
  for (const defauts& d : matrice) {
    SCOPED_TRACE(d.cas);
    vek_materiau_beton_ec m = materiau(d.b);
    const vek_situation_beton_ec s = situation(m, d.type);
    EXPECT_EQ(s.m_coefficient_partiel_elu, d.gamma);
    EXPECT_EQ(s.m_coefficient_equivalence_els, d.n);
    EXPECT_EQ(s.m_coeff_sigma_max_els_car, d.max_car);
    EXPECT_EQ(s.m_coeff_sigma_max_els_fre, d.max_fre);
    EXPECT_EQ(s.m_coeff_sigma_max_els_qp, d.max_qp);
    EXPECT_EQ(s.m_coeff_sigma_min_els_car, d.min_car);
    EXPECT_EQ(s.m_coeff_sigma_min_els_fre, d.min_fre);
    EXPECT_EQ(s.m_coeff_sigma_min_els_qp, d.min_qp);
    EXPECT_EQ(s.m_coeff_sigma_min_enrobage_els_car, d.enr_car);
    EXPECT_EQ(s.m_coeff_sigma_min_enrobage_els_fre, d.enr_fre);
    EXPECT_EQ(s.m_coeff_sigma_min_enrobage_els_qp, d.enr_qp);
    EXPECT_EQ(s.m_alpha_compression, 1);
    EXPECT_EQ(s.m_degre_parabole_elu, 2);
    EXPECT_EQ(s.m_degre_parabole_els, 2);
  }
}

// Every exposure class against the compression and coating rules, prestressed
// concrete in service without fatigue criteria.
TEST(BetonEcSituations, ClassesDExposition) {
  for (int expo = 1; expo <= 15; ++expo) {
    SCOPED_TRACE(vek_par_mots_classe_exposition[expo - 1]);
    const std::string_view mot = vek_par_mots_classe_exposition[expo - 1];
    const bool xd_xs = mot[1] == 'D' || mot[1] == 'S';
    const bool xf = mot[1] == 'F';
    const bool xc2_4 = mot == "XC2" || mot == "XC3" || mot == "XC4";
    vek_materiau_beton_ec m = materiau({30, expo, 1, true, false, false});
    const vek_situation_beton_ec s = situation(m, vek_par_situation_exploitation_service);
    EXPECT_EQ(s.m_coeff_sigma_max_els_car, (xd_xs || xf) ? F06 : 1.0);
    EXPECT_EQ(s.m_coeff_sigma_min_enrobage_els_fre, xd_xs ? 0.0 : 1.0);
    EXPECT_EQ(s.m_coeff_sigma_min_enrobage_els_qp, (xd_xs || xc2_4) ? 0.0 : 1.0);
    const vek_situation_beton_ec c = situation(m, vek_par_situation_construction);
    EXPECT_EQ(c.m_coeff_sigma_min_enrobage_els_qp, (xd_xs || xc2_4) ? 0.0 : F07);
  }
}

// The parabola degree of Table 3.1 as default: n = 1.4 + 23.4 ((90 - fck) / 100)^4
// from 50 MPa, brought up to 1.4 up to fck 90 where the single-precision
// constants put it just below; left as computed above 90 MPa.
TEST(BetonEcSituations, DegreParDefaut) {
  const struct {
    double fck;
    double attendu;
  } cas[] = {{49.9, 2}, {60, 1.4 + 23.4 * std::pow(0.3, 4)}, {89.5, 1.4}, {90, 1.4},
             {90.3, 1.399999976158142 + 23.399999618530273 * std::pow(0.003, 4)}, {95, 1.4 + 23.4 * std::pow(0.05, 4)}};
  for (const auto& c : cas) {
    vek_materiau_beton_ec m = materiau({c.fck});
    const vek_situation_beton_ec s = situation(m, vek_par_situation_exploitation_service);
    EXPECT_NEAR(s.m_degre_parabole_elu, c.attendu, 1e-7) << c.fck;
    EXPECT_EQ(s.m_degre_parabole_els, s.m_degre_parabole_elu) << c.fck;
    EXPECT_EQ(s.m_le_beton_ec.degre_parabole() < 1.4, c.fck >= 89.5 && c.fck <= 90.3) << c.fck;
  }
  vek_materiau_beton_ec m = materiau({89.5});
  EXPECT_EQ(situation(m, 1).m_degre_parabole_elu, 1.4);
}

struct cas_deformations {
  const char* cas;
  double fck;
  int categorie;
  int loi_elu, loi_els;
  double pic_utilisateur, rupture_utilisateur;  // U: default
  double elu_pic, elu_rupture, els_pic, els_rupture;
};

TEST(BetonEcSituations, Deformations) {
  const double ec2_30 = 0.0020000000949949026, ecu2_30 = 0.0035000001080334187, ec3_30 = 0.0017500000540167093;
  const double ecu2_90 = 0.0025999999046325685;
  const double ec2_903 = (2 + 0.085 * std::pow(40.3, 0.53)) / 1000;
  const std::vector<cas_deformations> cas = {
      {"parabole", 30, 1, 3, 1, U, U, ec2_30, ecu2_30, U, U},
      {"parabole caisson", 30, 3, 3, 1, U, U, ec2_30, 0.002200000152178111, U, U},
      {"bilineaire", 30, 1, 2, 1, U, U, ec3_30, ecu2_30, U, U},
      {"bilineaire caisson", 30, 3, 2, 1, U, U, ec3_30, F11 * ec3_30, U, U},
      {"parabole ELS", 30, 1, 3, 3, U, U, ec2_30, ecu2_30, ec2_30, ecu2_30},
      {"rupture donnee", 30, 1, 3, 1, U, 0.004, ec2_30, 0.004, U, U},
      {"pic donne", 30, 1, 2, 1, 0.001, U, 0.001, ecu2_30, U, U},
      // C90/105: εc2 brought down onto εcu2, which it exceeds by 5e-7.
      {"C90", 90, 1, 3, 3, U, U, ecu2_90, ecu2_90, ecu2_90, ecu2_90},
      {"C90 caisson", 90, 3, 3, 1, U, U, ecu2_90, F11 * ecu2_90, U, U},
      // Beyond fck 90 the values stay as computed.
      {"fck 90.3", 90.3, 1, 3, 1, U, U, ec2_903, (2.6 + 35 * std::pow(0.003, 4)) / 1000, U, U},
  };
  for (const cas_deformations& c : cas) {
    SCOPED_TRACE(c.cas);
    vek_materiau_beton_ec m = materiau({c.fck, 1, c.categorie});
    vek_situation_beton_ec s = situation(m, vek_par_situation_exploitation_service);
    s.m_type_loi_elu = c.loi_elu;
    s.m_type_loi_els = c.loi_els;
    s.m_deformation_elu_pic = c.pic_utilisateur;
    s.m_deformation_elu_rupture = c.rupture_utilisateur;
    s.assigner_deformations();
    EXPECT_NEAR(s.m_deformation_elu_pic, c.elu_pic, 1e-9);
    EXPECT_NEAR(s.m_deformation_elu_rupture, c.elu_rupture, 1e-9);
    if (c.els_pic == U) {
      EXPECT_EQ(s.m_deformation_els_pic, U);
      EXPECT_EQ(s.m_deformation_els_rupture, U);
    } else {
      EXPECT_NEAR(s.m_deformation_els_pic, c.els_pic, 1e-9);
      EXPECT_NEAR(s.m_deformation_els_rupture, c.els_rupture, 1e-9);
    }
  }
  // Exact values: the strains are singles widened, 0.002f and 0.0022f.
  vek_materiau_beton_ec m = materiau({30, 1, 3});
  vek_situation_beton_ec s = situation(m, vek_par_situation_exploitation_service);
  s.assigner_deformations();
  EXPECT_EQ(s.m_deformation_elu_pic, 0.0020000000949949026);
  EXPECT_EQ(s.m_deformation_elu_rupture, 0.002200000152178111);
  vek_materiau_beton_ec m90 = materiau({90});
  vek_situation_beton_ec s90 = situation(m90, vek_par_situation_exploitation_service);
  s90.assigner_deformations();
  EXPECT_EQ(s90.m_deformation_elu_pic, s90.m_deformation_elu_rupture);
  EXPECT_EQ(s90.m_le_beton_ec.deformation_pic_2(), 0.002600496775701637);  // the calculator keeps its value
}

// Ecm(t) and φ(t, t0) of the situation: both ages at 28 days give Ecm and no
// creep; an infinite age Ecm exp(s)^0.3 and the final creep.
TEST(BetonEcSituations, ModuleEtFluageListes) {
  vek_materiau_beton_ec m = materiau({30});
  vek_situation_beton_ec s = situation(m, vek_par_situation_exploitation_service);
  s.assigner_deformations();
  const double ecm = 22000 * std::pow(3.8, 0.3);
  EXPECT_NEAR(s.m_ecm_t, ecm, 1e-6 * ecm);
  EXPECT_EQ(s.m_phi_t, 0);
  vek_situation_beton_ec i = situation(m, vek_par_situation_exploitation_infinie);
  i.assigner_deformations();
  EXPECT_NEAR(i.m_ecm_t, ecm * std::pow(std::exp(0.25), 0.3), 1e-6 * ecm);
  EXPECT_NEAR(i.m_phi_t, i.m_le_beton_ec.coefficient_fluage() * 1.05 * ecm, 1e-6);
  EXPECT_GT(i.m_phi_t, 1);
}

// The calculator takes the material's attributes and the situation's ages.
TEST(BetonEcSituations, CalculateurRempli) {
  vek_materiau_beton_ec m = materiau({45});
  m.m_type_ciment = 3;
  m.m_type_beton = 2;
  m.m_humidite_relative = 60;
  m.m_rayon_moyen = 0.4;
  vek_situation_beton_ec s;
  s.m_pt_materiau = &m;
  s.m_age_chargement_g = 10;
  s.m_age_chargement_q = 40;
  s.m_age_fin_cure = 3;
  s.m_ponderation_lois_ct_lt = 0.5;
  s.creer_beton_situation_ec();
  const vek_beton_ec& b = s.m_le_beton_ec;
  EXPECT_EQ(b.m_resistance_caracteristique_28j, 45);
  EXPECT_EQ(b.m_type_ciment, 3);
  EXPECT_EQ(b.m_type_beton, 2);
  EXPECT_EQ(b.m_humidite_relative, 60);
  EXPECT_EQ(b.m_rayon_moyen, 0.4);
  EXPECT_EQ(b.m_age_chargement, 10);
  EXPECT_EQ(b.m_age_etude, 40);
  EXPECT_EQ(b.m_age_fin_cure, 3);
  EXPECT_EQ(b.m_ponderation_lois_ct_lt, 0.5);
}

// The defaults need a filled calculator; a type outside 1 to 5 stops the run.
TEST(BetonEcSituations, ArretsDesDefauts) {
  vek_materiau_beton_ec m = materiau({30});
  EXPECT_EQ(console_arret([&] {
              vek_situation_beton_ec s;
              s.m_pt_materiau = &m;
              s.m_le_beton_ec.set_resistance_caracteristique_28j(U);
              s.affectation_coefficents_ec();
            }),
            " Vek_Affectation_coefficents_EC : Beton situation non cree\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  EXPECT_EQ(console_arret([&] {
              vek_situation_beton_ec s = situation(m, 1);
              s.set_type_situation_projet(6);
              s.affectation_coefficents_ec();
            }),
            "  Affectation_coefficents_EC:  Cas impossible\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
}

// Each law builder stops with its own message on a situation type it does not
// handle: the serviceability ones on an accidental situation, the ultimate
// ones on a type outside 1 to 5 (the bilinear one with the parabola's
// message), before any law is made.
TEST(BetonEcSituations, ArretsDesConstructeursDeLois) {
  using constructeur = void (vek_situation_beton_ec::*)(int, int);
  const struct {
    constructeur f;
    int type_situation;
    std::string message;
  } cas[] = {
      {&vek_situation_beton_ec::creer_lois_beton_paraboles_ec_els, 4,
       " Vek_Creer_Lois_beton_paraboles_EC_ELS:  Cas impossible"},
      {&vek_situation_beton_ec::creer_lois_beton_lineaires_ec_els_fissuree, 5,
       " Vek_Creer_Lois_beton_lineaires_EC_ELS_fissuree:  Cas impossible"},
      {&vek_situation_beton_ec::creer_lois_beton_lineaires_ec_els_non_fissuree, 4,
       " Vek_Creer_Lois_beton_lineaires_EC_ELS_non_fissuree:  Cas impossible"},
      {&vek_situation_beton_ec::creer_lois_beton_paraboles_ec_elu, 6,
       " Vek_Creer_Lois_beton_paraboles_EC_ELU:  Cas impossible"},
      {&vek_situation_beton_ec::creer_lois_beton_bilineaires_ec_elu, 0,
       " Vek_Creer_Lois_beton_paraboles_EC_ELU:  Cas impossible"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(console_arret([&] {
                vek_situation_beton_ec s;
                s.set_type_situation_projet(c.type_situation);
                (s.*c.f)(1, vek_par_type_loi_beton_ponderee);
              }),
              console_impossible(c.message))
        << c.message;
  }
}

}  // namespace
