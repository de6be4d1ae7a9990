// Pairs of values of the "MATE" commands judged on their values as written,
// two of them equal within what they may be off by being equal, and the values
// as read given the order of the values as written where single precision
// loses it: the strengths of a structural steel (fu / fy at least 1), the
// strains of a bilinear concrete law, the strengths of a prestressing steel,
// kept as written for the limit of its tendons' tensions.
#include <gtest/gtest.h>

#include <string>

#include "materials/vek_gestion_acier_charpente.hpp"
#include "materials/vek_gestion_beton_ec.hpp"
#include "materials/vek_gestion_precontrainte_ec.hpp"
#include "materiaux_test.hpp"

namespace {

double lu(double x) { return double(static_cast<float>(x)); }

class PairesEcrites : public MateTest {
 protected:
  // Runs "MATE" <kind> <a name of its own> <texte>; the name.
  std::string mate_nomme(const std::string& genre, const std::string& texte, bool& erco) {
    const std::string nom = "PAIRE_" + std::to_string(++compteur_);
    console_ = mate(genre + " " + nom + " " + texte + "\n", erco);
    return nom;
  }
  std::string console_;
  static inline int compteur_ = 0;
};

// fu at least fy as written, whatever the order of the keywords: (4.6D0*100)
// is 459.99999999999994, 460 within the rounding of doubles, and is kept as
// fy, so that fu / fy is 1; 355.00001 and 354.99999 are read 355.
// (1000.9-1000.) is 0.8999999999999773, 2.3E-14 below 0.9, and may be off by
// 2.3E-13 (1000.9 and 1000 by 1.1E-13 each): it is 0.9, equal to FY 0.9 as
// written, and the two are one value, the one the file with D computes (0.9,
// not the single 0.9 reads).
TEST_F(PairesEcrites, ResistancesDeLAcierDeCharpente) {
  const struct {
    const char* texte;
    bool accepte;
    double fy, fu;
  } cas[] = {
      {"FY 355 FU 490", true, 355, 490},
      {"FY 355 FU 355", true, 355, 355},
      {"FY 460 FU (4.6*100)", true, 460, 460},
      {"FY 460.D0 FU (4.6D0*100)", true, 460, 460},
      {"FU (4.6D0*100) FY 460.D0", true, 460, 460},
      {"FY 0.9 FU (1000.9-1000.)", true, 0.9, 0.9},
      {"FY 0.9D0 FU (1000.9D0-1000.D0)", true, 0.9, 0.9},
      {"FY 0.9D0 FU (0.9D0-1.D-13)", false, 0, 0},
      {"FY 355.00001 FU 355", false, 0, 0},
      {"FY 355.00001D0 FU 355.D0", false, 0, 0},
      {"FY 355 FU 354.99999", false, 0, 0},
      {"FU 354.99999 FY 355", false, 0, 0},
  };
  ASSERT_NE(4.6 * 100, 460.0);
  for (const auto& c : cas) {
    bool erco = false;
    const std::string nom = mate_nomme("CHAR", std::string(c.texte) + " TITR 't' FIN_MATE", erco);
    EXPECT_EQ(erco, !c.accepte) << c.texte << "\n" << console_;
    if (!c.accepte) {
      EXPECT_NE(console_.find("      -  Fy > Fu\n"), std::string::npos) << c.texte << "\n" << console_;
      continue;
    }
    const auto& m = *dynamic_cast<vek_materiau_acier_charpente*>(vek_get_pt_materiau(nom));
    EXPECT_EQ(m.m_fy, c.fy) << c.texte;
    EXPECT_EQ(m.m_fu, c.fu) << c.texte;
  }
}

// The ultimate strain of a bilinear concrete law beyond its peak strain as
// written: 0.0035 and 0.00350000001 are one single (0.0035000001), so the law
// takes them as written; strains in order as read are kept as read;
// (0.035D0/10), 0.0035000000000000005, is the peak strain.
TEST_F(PairesEcrites, DeformationsDUneLoiBilineaire) {
  const struct {
    const char* pic;
    const char* rupture;
    bool acceptee;
    double pic_loi, rupture_loi;
  } cas[] = {
      {"0.0035", "0.00350000001", true, 0.0035, 0.00350000001},
      {"0.0035D0", "0.00350000001D0", true, 0.0035, 0.00350000001},
      {"0.003", "0.0035", true, lu(0.003), lu(0.0035)},
      {"0.0035", "0.0035", false, 0, 0},
      {"0.0035D0", "(0.035D0/10)", false, 0, 0},
      {"0.0035", "0.00349999999", false, 0, 0},
  };
  ASSERT_EQ(lu(0.0035), lu(0.00350000001));
  for (const auto& c : cas) {
    bool erco = false;
    const std::string texte = std::string("FCK 30 PREC NON TITR 't' SITU EXPL SERV TITR 's' ELU BILI PARA ") +
                              "DEFO ELU BILI PIC " + c.pic + " DEFO ELU BILI RUPT " + c.rupture +
                              " FIN_PARA FIN_SITU FIN_MATE";
    const std::string nom = mate_nomme("BETO", texte, erco);
    EXPECT_EQ(erco, !c.acceptee) << c.rupture << "\n" << console_;
    if (!c.acceptee) {
      EXPECT_NE(console_.find("La deformation de rupture doit etre superieure e la deformation de pic"),
                std::string::npos)
          << c.rupture << "\n" << console_;
      continue;
    }
    vek_materiau* m = vek_get_pt_materiau(nom);
    uef_garde_pointage g(m->m_les_situations, 1);
    const auto& s = dynamic_cast<const vek_situation_beton_ec&>(g.element());
    EXPECT_EQ(s.m_deformation_elu_pic, c.pic_loi) << c.rupture;
    EXPECT_EQ(s.m_deformation_elu_rupture, c.rupture_loi) << c.rupture;
  }
}

// fpk above fp0.1k as written, the strengths kept as written beside their
// values as read: the limit of a tendon's tension is min(0.8 fpk, 0.9 fp0.1k)
// of them, min(0.8 x 1860.00001, 0.9 x 1640) = 1476.
TEST_F(PairesEcrites, ResistancesDeLAcierDePrecontrainte) {
  bool erco = false;
  std::string nom = mate_nomme("PREC", "FP01 1640 FPK 1860.00001 TITR 't' FIN_MATE", erco);
  ASSERT_FALSE(erco) << console_;
  const auto& m = *dynamic_cast<vek_materiau_precontrainte_ec*>(vek_get_pt_materiau(nom));
  EXPECT_EQ(m.m_fpk, lu(1860.00001));
  EXPECT_EQ(m.m_fpk_ecrit.valeur, 1860.00001);
  EXPECT_EQ(m.m_fp0_1k_ecrit.valeur, 1640.0);
  EXPECT_DOUBLE_EQ(m.tension_limite_ecrite().valeur, 1476.0);
  const struct {
    const char* texte;
    bool accepte;
  } cas[] = {
      {"FP01 1860 FPK 1860.00001", true},
      {"FP01 1860.D0 FPK 1860.00001D0", true},
      {"FP01 1860 FPK 1860", false},
      {"FP01 1860 FPK 1859.99999", false},
      {"FP01 1860.D0 FPK (18.6D0*100)", false},  // 1860.0000000000002
  };
  for (const auto& c : cas) {
    nom = mate_nomme("PREC", std::string(c.texte) + " TITR 't' FIN_MATE", erco);
    EXPECT_EQ(erco, !c.accepte) << c.texte << "\n" << console_;
    if (!c.accepte) {
      EXPECT_NE(console_.find("      - fp0_1k >= Fpk\n"), std::string::npos) << c.texte << console_;
    }
  }
}

}  // namespace
