// The "MATE" blocks of the three steels read by their decoders: what they
// set in the material and its situations, the default situations completed at
// "FIN_MATE", and the laws of the situations read from "SITU" blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aide_aciers.hpp"
#include "commun/lois_test.hpp"
#include "materiaux_test.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"

namespace {

// Each block is read by the kind's decoder on a material made as the "MATE"
// dispatcher makes it, outside the registry (which other tests list whole);
// the store is emptied around each test.
class LectureAciers : public Analyseur {
 protected:
  void SetUp() override {
    Analyseur::SetUp();
    sc2_quitter();
    sc2_err_effacer();
  }
  void TearDown() override {
    sc2_quitter();
    Analyseur::TearDown();
  }
  // Reads the material block that follows the kind and the name; the command must pass.
  template <class Materiau>
  void lire(Materiau& m, const std::string& texte) {
    preparer(texte);
    capturer();
    bool erco = false;
    m.decoder_materiau(erco);
    const std::string c = console();
    EXPECT_FALSE(erco) << c;
    EXPECT_EQ(c, "");
  }
  static std::vector<int> types(vek_materiau& m) {
    std::vector<int> r;
    for (int i = 1; i <= m.m_les_situations.nombre(); ++i) {
      uef_garde_pointage g(m.m_les_situations, i);
      r.push_back(vek_pt_situation_materiau(g.element()).get_type_situation_projet());
    }
    return r;
  }
};

using vi = std::vector<int>;

TEST_F(LectureAciers, ArmaturesSituationsParDefaut) {
  auto m = acier_ec("L_A500", 1, vek_par_double_non_renseigne);
  lire(m, "FYK 500 TITR 'B500' FIN_MATE\n");
  EXPECT_EQ(m.m_fyk, 500.0);
  EXPECT_EQ(m.get_titre_materiau().trim(), "B500");
  EXPECT_EQ(types(m), (vi{1, 2, 3, 5, 4}));
  for (int i = 1; i <= 5; ++i) {
    const auto& s = situation_no<vek_situation_acier_ec>(m, i);
    EXPECT_EQ(s.get_numero_ordre_situation(), i);
    EXPECT_EQ(s.get_titre_situation().trim(), s.get_label_situation().trim());
    EXPECT_EQ(s.get_titre_materiau().trim(), "B500");
    EXPECT_EQ(s.get_numero_materiau_sc2(), m.get_numero_materiau_sc2());
  }
}

TEST_F(LectureAciers, ArmaturesSituationsDeLUtilisateurEnTete) {
  auto m = acier_ec("L_A501", 1, vek_par_double_non_renseigne);
  lire(m,
      "FYK 500\n"
      "SITU EXPL SERV TITR 'service' FIN_SITU\n"
      "SITU CONS TITR 'chantier' FIN_SITU\n"
      "TITR 'B500' FIN_MATE\n");
  EXPECT_EQ(types(m), (vi{1, 3, 2, 5, 4}));
  const auto& s1 = situation_no<vek_situation_acier_ec>(m, 1);
  EXPECT_EQ(s1.get_titre_situation().trim(), "service");
  EXPECT_EQ(s1.get_titre_materiau().trim(), "N_R");  // read before "TITR"
  EXPECT_EQ(labels_etats(s1), etats_service_lineaire);
  EXPECT_EQ(situation_no<vek_situation_acier_ec>(m, 2).get_titre_situation().trim(), "chantier");
  const auto& s3 = situation_no<vek_situation_acier_ec>(m, 3);
  EXPECT_EQ(s3.get_titre_materiau().trim(), "B500");
  EXPECT_EQ(s3.get_titre_situation().trim(), "EXPLOITATION_INFINIE");
  EXPECT_EQ(s3.get_numero_ordre_situation(), 3);
}

TEST_F(LectureAciers, ArmaturesAttributs) {
  struct cas {
    std::string texte;
    bool ba, fissuration, confine, fatigue;
    int exposition, categorie, classe;
  };
  const cas table[] = {
      {"FISS NON", true, false, false, true, 1, 1, 1},
      {"FISS BP OUI", false, true, false, true, 1, 1, 1},
      {"FISS BA NON CONF OUI FATI NON", true, false, true, false, 1, 1, 1},
      {"EXPO XF4 SECT PIEU TYPE T_C", true, true, false, true, 15, 2, 3},
      {"SECT CAISSON TYPE T_B EXPO XS2", true, true, false, true, 10, 3, 2},
  };
  int k = 0;
  for (const auto& c : table) {
    SCOPED_TRACE(c.texte);
    auto m = acier_ec("L_ATTR", ++k, vek_par_double_non_renseigne);
    lire(m, "FYK 500 " + c.texte + " TITR 'x' FIN_MATE\n");
    EXPECT_EQ(m.m_is_section_ba, c.ba);
    EXPECT_EQ(m.m_is_critere_fissuration_simplifie, c.fissuration);
    EXPECT_EQ(m.m_is_acier_confine, c.confine);
    EXPECT_EQ(m.m_is_critere_fatigue_simplifie, c.fatigue);
    EXPECT_EQ(m.m_classe_exposition, c.exposition);
    EXPECT_EQ(m.get_categorie_zone_section(), c.categorie);
    EXPECT_EQ(m.m_type_acier, c.classe);
  }
}

TEST_F(LectureAciers, ArmaturesFissurationEtParametres) {
  auto m = acier_ec("L_A502", 1, vek_par_double_non_renseigne);
  lire(m,
      "FYK 500 TITR 'x'\n"
      "SITU EXPL SERV FISS FREQ 10 FISS QUAS 0.2 TITR 'x'\n"
      "  PARA COEF ELS CARA TRAC 0.8 FIN_PARA PARA COEF ELS CARA COMP 0 MODU 210000 FIN_SITU FIN_SITU\n"
      "SITU EXPL INFI PARA COEF ELS CARA TRAC 0.7 DEFO ELU PARF RUPT 0.02 FIN_PARA TITR 'y' FIN_SITU\n"
      "FIN_MATE\n");
  const auto& s = situation_no<vek_situation_acier_ec>(m, 1);
  EXPECT_EQ(s.m_ouverture_fissure_max_els_freq, 10.0 / 1000.0);
  // A width caps the limit, min(k3 fyk, fatigue cap) = min(400, 300), at
  // 1000 w MPa: 10 mm leaves it at 300 MPa, 0.2 mm takes it to 200 MPa.
  EXPECT_EQ(s.m_sigma_lim_traction_els_fre, 300.0);
  // A real term is read in single precision and widened.
  EXPECT_EQ(s.m_ouverture_fissure_max_els_quas, double(0.2f) / 1000.0);
  EXPECT_DOUBLE_EQ(s.m_sigma_lim_traction_els_qp, 200.00000298023224);
  // A "PARA" coefficient never lifts the fatigue cap its default obeys:
  // min(0.8 x 500, 300), and min(0.7 x 500, 300) below.
  EXPECT_EQ(s.m_sigma_lim_traction_els_car, 300.0);
  EXPECT_EQ(s.m_sigma_lim_compression_els_car, 0.0);
  EXPECT_EQ(s.m_module_elasticite, 210000.0);
  const auto& s2 = situation_no<vek_situation_acier_ec>(m, 2);
  EXPECT_EQ(s2.m_sigma_lim_traction_els_car, 300.0);
  EXPECT_EQ(s2.m_epsilon_rupture_pp_elu, double(0.02f));
  EXPECT_EQ(lire_loi(m.get_numero_materiau_sc2(), 2010).e_min, -double(0.02f));
  // The frequent law is bounded at its limit over the user's modulus.
  EXPECT_EQ(lire_loi(m.get_numero_materiau_sc2(), 1005).e_min, -300.0 / 210000.0);
}

// A crack width given in a situation caps the tensile limit of its
// combination at 1000 w MPa (w in mm, EN 1992-1-1 7.3.3: the steel stress
// that keeps the cracks within w), never lifts it: min(limit, 1000 w), the
// limit being k3 fyk = 0.8 x 500 = 400 MPa (EN 1992-1-1 7.2(5)), the fatigue
// cap (300 MPa) or the one a "PARA" coefficient gives, whatever order the
// block writes them in; the width given stands in place of the default one
// (0.3 mm in X0). Every law of the combination, linear, uncracked or with a
// plateau, is bounded at the limit listed.
TEST_F(LectureAciers, ArmaturesLargeurFissurePlafonneLaLimite) {
  const double s400 = 400.0000059604645;      // 0.8 (single) x 500
  const double s300w = 300.0000142492354;     // default width 0.3 mm
  struct cas {
    const char* materiau;
    const char* situation;
    double qp, fre;
  };
  const cas table[] = {
      {"FATI NON", "FISS FREQ 0.7", s300w, s400},
      {"", "FISS FREQ 0.7", 300.0, 300.0},  // the fatigue cap
      {"FATI NON", "FISS FREQ 10", s300w, s400},
      {"FATI NON", "FISS QUAS 0.7", s400, s300w},
      {"FATI NON", "FISS FREQ 0.35", s300w, 350.0},
      {"FATI NON", "FISS FREQ 0.25 FISS QUAS 0.2", 200.0, 250.0},
      {"FATI NON", "FISS FREQ 0.35 PARA COEF ELS FREQ TRAC 0.9 FIN_PARA", s300w, 350.0},
      {"FATI NON", "PARA COEF ELS FREQ TRAC 0.9 FIN_PARA FISS FREQ 0.35", s300w, 350.0},
      {"FATI NON", "PARA COEF ELS FREQ TRAC 0.6 FIN_PARA FISS FREQ 0.7", s300w, 300.0},
      {"FATI NON", "FISS FREQ 0.7 PARA COEF ELS FREQ TRAC 0.6 FIN_PARA", s300w, 300.0},
      {"FATI NON", "PARA COEF ELS QUAS TRAC 0.9 FIN_PARA", s300w, s300w},
      {"FATI NON", "ELS BILI FISS FREQ 0.7", s300w, s400},
      {"FATI NON", "FISS FREQ 0.7 ELS BILI", s300w, s400},
  };
  int k = 0;
  for (const auto& c : table) {
    SCOPED_TRACE(std::string(c.materiau) + " / " + c.situation);
    auto m = acier_ec("L_FISS", ++k, vek_par_double_non_renseigne);
    lire(m, std::string("FYK 500 ") + c.materiau + " TITR 'x' SITU EXPL SERV TITR 's' " + c.situation +
                " FIN_SITU FIN_MATE\n");
    const auto& s = situation_no<vek_situation_acier_ec>(m, 1);
    EXPECT_NEAR(s.m_sigma_lim_traction_els_qp, c.qp, 1e-4);
    EXPECT_NEAR(s.m_sigma_lim_traction_els_fre, c.fre, 1e-4);
    const int no = m.get_numero_materiau_sc2();
    const bool plateau = s.m_type_loi_els == vek_par_type_loi_bilineaire;
    // ELS_QP 1004, ELS_FRE 1005; uncracked ELS_QP_NF 1007, ELS_FRE_NF 1008.
    for (const int etat : plateau ? std::vector<int>{1004, 1005} : std::vector<int>{1004, 1005, 1007, 1008}) {
      const double limite =
          etat == 1004 || etat == 1007 ? s.m_sigma_lim_traction_els_qp : s.m_sigma_lim_traction_els_fre;
      EXPECT_NEAR(lire_loi(no, etat).e_min, -limite / 200000.0, 1e-15) << etat;
    }
  }
}

TEST_F(LectureAciers, ArmaturesLoisEtatsLimitesDesBlocs) {
  auto m = acier_ec("L_A503", 1, vek_par_double_non_renseigne);
  lire(m,
      "FYK 500 TYPE T_B CONF OUI TITR 'x'\n"
      "SITU EXPL SERV ELS BILI ELU BILI TITR 'x' FIN_SITU\n"
      "SITU ACCI ELU BILI TITR 'x' FIN_SITU\n"
      "SITU CONS ELS BILI TITR 'x' FIN_SITU\n"
      "FIN_MATE\n");
  const int no = m.get_numero_materiau_sc2();
  EXPECT_EQ(labels_etats(situation_no<vek_situation_acier_ec>(m, 1)), etats_service_sans_nf);
  EXPECT_EQ(labels_etats(situation_no<vek_situation_acier_ec>(m, 2)), etats_accident);
  EXPECT_EQ(labels_etats(situation_no<vek_situation_acier_ec>(m, 3)), etats_construction_sans_nf);
  // Plateau ELS law: fyk over a factor 1.0 up to twice the yield strain, bounded at -300 and +300.
  const loi_lue p = lire_loi(no, 1006);
  EXPECT_NEAR(p.sigma(-0.004), -500.0, 1e-9);
  EXPECT_NEAR(p.sigma(0.004), 500.0, 1e-9);
  EXPECT_NEAR(p.e_min, -300.0 / 500.0 * 0.0025, 1e-18);
  EXPECT_NEAR(p.e_max, 300.0 / 500.0 * 0.0025, 1e-18);
  EXPECT_FALSE(loi_existe(no, 1007));
  // Bilinear ELU law, bounded at +-c eps_uk.
  const loi_lue u = lire_loi(no, 1010);
  EXPECT_NEAR(u.e_max, 0.8999999761581421 * 0.05000000074505806, 1e-15);
  EXPECT_NEAR(u.sigma(u.e_max), 465.92887925480863, 1e-9);
  // The accident situation: its one law, with gamma 1.0.
  const loi_lue a = lire_loi(no, 4011);
  EXPECT_NEAR(a.sigma(-0.0025), -500.0, 1e-9);
  EXPECT_FALSE(loi_existe(no, 4001));
}

TEST_F(LectureAciers, PrecontrainteLectureEtLois) {
  auto m = precontrainte_ec("L_T15", 1, vek_par_double_non_renseigne, vek_par_double_non_renseigne);
  lire(m,
      "FPK 1860 TYPE BARRE FP01 1600 TITR 'T15S'\n"
      "SITU EXPL SERV ELS BILI PARA COEF ELS CARA TRAC 0.75 CONT ELU PARF TRAC 1500 FIN_PARA TITR 'x' FIN_SITU\n"
      "FIN_MATE\n");
  EXPECT_EQ(m.m_type_precontrainte, 3);
  EXPECT_EQ(m.get_fp0_1k(), 1600.0);
  EXPECT_EQ(m.get_fpk(), 1860.0);
  EXPECT_EQ(types(m), (vi{1, 2, 3, 5, 4}));
  const auto& s = situation_no<vek_situation_precontrainte_ec>(m, 1);
  EXPECT_EQ(s.m_sigma_lim_traction_els_car, 1200.0);
  EXPECT_EQ(s.m_sigma_lim_traction_pp_elu, 1500.0);
  EXPECT_EQ(s.m_module_elasticite, 205000.0);
  EXPECT_EQ(labels_etats(s), etats_service_sans_nf);
  // The plateau ELS law of the quasi-permanent combination: bounded in tension at -0.8 fpk.
  const int no = m.get_numero_materiau_sc2();
  const loi_lue qp = lire_loi(no, 1004);
  const double ey = 1600.0 / 205000.0;
  EXPECT_NEAR(qp.sigma(-1.5 * ey), -1600.0, 1e-9);
  EXPECT_NEAR(qp.e_min, -double(0.8f) * 1860.0 / 1600.0 * ey, 1e-15);
  EXPECT_EQ(qp.e_max, sc2_par_sans_limite);
  EXPECT_EQ(qp.trou, sc2_par_encombrement);
}

TEST_F(LectureAciers, PrecontrainteParDefaut) {
  auto m = precontrainte_ec("L_T15S", 1, vek_par_double_non_renseigne, vek_par_double_non_renseigne);
  lire(m, "FP01 1600 FPK 1860 TITR 'T15S' FIN_MATE\n");
  EXPECT_EQ(types(m), (vi{1, 2, 3, 5, 4}));
  EXPECT_EQ(m.m_type_precontrainte, 1);
}

TEST_F(LectureAciers, CharpenteLectureEtLois) {
  auto m = acier_charpente("L_S355", 1, vek_par_double_non_renseigne, vek_par_double_non_renseigne);
  lire(m,
      "FY 355 FU 355 TITR 'S355'\n"
      "SITU SEIS ELU PARF PARA DEFO ELU PARF RUPT 0.02 COEF ELS CARA COMP 1.0 FIN_PARA TITR 'x' FIN_SITU\n"
      "FIN_MATE\n");
  EXPECT_EQ(types(m), (vi{5, 1, 2, 3, 4}));
  const auto& s = situation_no<vek_situation_acier_charpente>(m, 1);
  EXPECT_EQ(s.m_sigma_lim_compression_els_car, 355.0);
  EXPECT_EQ(labels_etats(s), etats_accident);
  const loi_lue u = lire_loi(m.get_numero_materiau_sc2(), 5011);
  EXPECT_EQ(u.e_max, double(0.02f));
  EXPECT_EQ(u.e_min, -double(0.02f));
  EXPECT_NEAR(u.sigma(double(0.02f)), 1.01 * 355.0, 1e-9);
  EXPECT_EQ(u.trou, sc2_par_materiau);
  EXPECT_EQ(labels_etats(situation_no<vek_situation_acier_charpente>(m, 2)), etats_service_sans_nf);
}

}  // namespace
