// Bounded values of the "MATE" commands written at their bound, or within it,
// through expressions that single precision reads past it: each is accepted
// on its value as written and the material keeps the value it computes with,
// exactly, where the listing rounds it to five digits. Within its bounds as
// read too, a value keeps its value as read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "materials/vek_gestion_acier_charpente.hpp"
#include "materials/vek_gestion_acier_ec.hpp"
#include "materials/vek_gestion_beton_ec.hpp"
#include "materials/vek_gestion_precontrainte_ec.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "materiaux_test.hpp"

namespace {

double lu(double x) { return double(static_cast<float>(x)); }

// The first situation of a material, as its kind's class.
template <class Situation>
const Situation& premiere_situation(vek_materiau& m) {
  uef_garde_pointage g(m.m_les_situations, 1);
  return dynamic_cast<const Situation&>(g.element());
}

// The strain bounds of the law of a limit state of a material's first situation.
std::pair<double, double> bornes_loi(vek_materiau& m, const char* etat) {
  uef_garde_pointage g(m.m_les_situations, 1);
  const auto& s = dynamic_cast<const vek_situation_materiau&>(g.element());
  double mn = 0, mx = 0;
  sc2_ier ier{};
  sc2_lire_bornes_loi(m.get_numero_materiau_sc2(), s.get_numero_etat_limite_sc2(pad(etat, 32)), mn, mx, ier);
  EXPECT_EQ(ier[0], 0);
  return {mn, mx};
}

class BornesEcrites : public MateTest {};

TEST_F(BornesEcrites, ValeurCalculeeDansSesBornes) {
  const std::string service = " SITU EXPL SERV TITR 's' ";
  const std::string beton = "BETO FCK 30 PREC NON TITR 't'";
  const std::string acier = "ACIE FYK 500 TITR 't'";
  using acc = std::function<double(vek_materiau&)>;
  const acc ponderation = [](vek_materiau& m) {
    return premiere_situation<vek_situation_beton_ec>(m).m_ponderation_lois_ct_lt;
  };
  const acc rayon = [](vek_materiau& m) { return dynamic_cast<vek_materiau_beton_ec&>(m).m_rayon_moyen; };
  const acc humidite = [](vek_materiau& m) { return dynamic_cast<vek_materiau_beton_ec&>(m).m_humidite_relative; };
  const acc degre_els = [](vek_materiau& m) {
    return premiere_situation<vek_situation_beton_ec>(m).m_degre_parabole_els;
  };
  const acc traction_car = [](vek_materiau& m) {
    return premiere_situation<vek_situation_beton_ec>(m).m_coeff_sigma_min_els_car;
  };
  const acc rapport = [](vek_materiau& m) {
    return premiere_situation<vek_situation_acier_ec>(m).m_coefficient_contrainte_ult_bil_elu;
  };
  const acc ouverture = [](vek_materiau& m) {
    return premiere_situation<vek_situation_acier_ec>(m).m_ouverture_fissure_max_els_freq;
  };
  const acc module = [](vek_materiau& m) { return premiere_situation<vek_situation_acier_ec>(m).m_module_elasticite; };
  const acc fy = [](vek_materiau& m) { return dynamic_cast<vek_materiau_acier_charpente&>(m).m_fy; };
  const acc fp01 = [](vek_materiau& m) { return dynamic_cast<vek_materiau_precontrainte_ec&>(m).m_fp0_1k; };
  const acc fpk = [](vek_materiau& m) { return dynamic_cast<vek_materiau_precontrainte_ec&>(m).m_fpk; };
  const acc min_loi = [](vek_materiau& m) { return bornes_loi(m, "ELU_DURABLE").first; };
  const acc max_loi = [](vek_materiau& m) { return bornes_loi(m, "ELU_DURABLE").second; };
  const std::string loi = " TITR 't' SITU EXPL SERV TITR 's' ELU INTE EPSI -0.01 A1 30000 FIN_INTE ";
  const struct {
    const char* quoi;
    std::string texte;  // after "MATE" kind name, up to FIN_MATE excluded
    acc valeur;
    double attendue;
  } cas[] = {
      // From 0 to 1: (1.3-0.3-1.) is 0 as written, read -5.96E-8.
      {"POND a 0", beton + service + "POND (1.3-0.3-1.) FIN_SITU", ponderation, 0.0},
      {"POND a 0 en D", beton + service + "POND (1.3D0-0.3D0-1.D0) FIN_SITU", ponderation, 0.0},
      // (1000.+0.3-1000.-0.3) is read -1.22E-5.
      {"POND a 0 par 1000", beton + service + "POND (1000.+0.3-1000.-0.3) FIN_SITU", ponderation, 0.0},
      // Read within the bounds: as read.
      {"POND 0.3", beton + service + "POND 0.3 FIN_SITU", ponderation, lu(0.3)},
      // From 0.01 to 10: read 0.0099999905, then read 0; as written, what
      // the same terms make in doubles (0.010000000000000009 and
      // 0.010000000009313226, the file written with D).
      {"RAYO a 0.01", "BETO RAYO (1.3-0.3+0.01-1.) FCK 30 PREC NON TITR 't'", rayon, 1.3 - 0.3 + 0.01 - 1.0},
      {"RAYO lu 0", "BETO RAYO (1000000.+0.01-1000000.) FCK 30 PREC NON TITR 't'", rayon, 1000000.0 + 0.01 - 1000000.0},
      {"RAYO 0.3", "BETO RAYO 0.3 FCK 30 PREC NON TITR 't'", rayon, lu(0.3)},
      // At most 80 in a high-performance concrete: read 80.0125.
      {"HUMI a 80", "BETO FCK 60 TYPE SANS CIME R HUMI (1000000.+80.05-1000000.-0.05) PREC NON TITR 't'", humidite,
       80.0},
      // From 1.4 to 2: 1.4 read 1.39999998.
      {"DEGR ELS a 1.4", beton + service + "ELS PARA PARA DEGR ELS PARA LOI 1.4 FIN_PARA FIN_SITU", degre_els, 1.4},
      {"DEGR ELS 1.7", beton + service + "ELS PARA PARA DEGR ELS PARA LOI 1.7 FIN_PARA FIN_SITU", degre_els, lu(1.7)},
      // At least 0.
      {"COEF ELS CARA TRAC a 0", beton + service + "PARA COEF ELS CARA TRAC (1.3-0.3-1.) FIN_PARA FIN_SITU",
       traction_car, 0.0},
      // At least 1: (1.3-0.3) read 0.99999994; 0.9999999999999998 with D.
      {"COEF ELU BILI CONT a 1", acier + service + "ELU BILI PARA COEF ELU BILI CONT (1.3-0.3) FIN_PARA FIN_SITU",
       rapport, 1.0},
      {"COEF ELU BILI CONT a 1 en D",
       acier + service + "ELU BILI PARA COEF ELU BILI CONT (1.D0+1.3D0-0.3D0-1.D0) FIN_PARA FIN_SITU", rapport, 1.0},
      // Read 0: as written.
      {"COEF ELU BILI CONT lu 0", acier + service + "ELU BILI PARA COEF ELU BILI CONT (1E12+2-1E12) FIN_PARA FIN_SITU",
       rapport, 2.0},
      // Above 0: 20000 read -5536 (the singles are 65536 apart at 1E12).
      {"MODU lu negatif", acier + service + "PARA MODU (1E12+20000-1E12-(1E12+60000-1E12)+60000) FIN_PARA FIN_SITU",
       module, 20000.0},
      // Above 0 and at most 10 mm: read 10.0125, kept in metres.
      {"FISS FREQ a 10", acier + service + "FISS FREQ (1000000.+10.05-1000000.-0.05) FIN_SITU", ouverture, 0.01},
      // Above 0: 1E-50 is read 0, and is 1E-50 with D.
      {"FY 1E-50", "CHAR FY (1E-25*1E-25) FU 490 TITR 't'", fy, 1e-25 * 1e-25},
      // fpk above fp0.1k as written, read equal: both as written.
      {"FP01 lu comme FPK", "PREC FP01 1860 FPK 1860.00001 TITR 't'", fp01, 1860.0},
      {"FPK lu comme FP01", "PREC FP01 1860 FPK 1860.00001 TITR 't'", fpk, 1860.00001},
      // Strain bounds of a law of one's own: MIN at most 0, read +1.22E-5;
      // MAX at least 0, read -1.22E-5.
      {"MIN a 0", "SPEC" + loi + "MIN (1000.-0.3-1000.+0.3) FIN_ELU FIN_SITU", min_loi, 0.0},
      {"MAX a 0", "SPEC" + loi + "MAX (1000.+0.3-1000.-0.3) FIN_ELU FIN_SITU", max_loi, 0.0},
      {"MIN -0.001", "SPEC" + loi + "MIN -0.001 FIN_ELU FIN_SITU", min_loi, lu(-0.001)},
  };
  int n = 0;
  for (const auto& c : cas) {
    const std::string genre = c.texte.substr(0, 4);
    const std::string nom = "BORNE_" + std::to_string(++n);
    bool erco = false;
    const std::string console = mate(genre + " " + nom + c.texte.substr(4) + " FIN_MATE\n", erco);
    EXPECT_FALSE(erco) << c.quoi << "\n" << console;
    if (erco) continue;
    EXPECT_EQ(c.valeur(*vek_get_pt_materiau(nom)), c.attendue) << c.quoi;
  }
}

}  // namespace
