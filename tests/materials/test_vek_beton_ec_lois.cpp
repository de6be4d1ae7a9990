// Laws of the Eurocode concrete read back from the store after "MATE" "BETO":
// limit states per situation, the linear serviceability laws (moduli and
// bounds), the parabolic and bilinear laws against EN 1992-1-1 3.1.7, the
// weighting of long-term strains and moduli and the run options (the laws no
// value can make are in test_vek_valeurs_refusees.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "materials/vek_gestion_beton_ec.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "materiaux_test.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "reader/vek_options.hpp"

namespace {

constexpr double SANS = 33554432.0;  // the store's absent bound

// Independent values of a normal concrete with cement N at 28 days and at an
// infinite age (EN 1992-1-1 3.1 and Annex B.1; RH 70 %, h0 250 mm, t0 28 days).
struct c_ref {
  double fck;
  double fcm() const { return fck + 8; }
  double ecm() const { return 22000 * std::pow(fcm() / 10, 0.3); }
  double fctm() const { return fck <= 50 ? 0.30 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1 + fcm() / 10); }
  double ecm_inf() const { return ecm() * std::pow(std::exp(0.25), 0.3); }
  // c = φ(∞, 28) / (1.05 Ecm)
  double c_inf() const {
    const double rh = 70, h0 = 250, t0 = 28;
    const double a1 = std::pow(35 / fcm(), 0.7), a2 = std::pow(35 / fcm(), 0.2);
    const double phi_rh = fcm() <= 35 ? 1 + (1 - rh / 100) / (0.1 * std::cbrt(h0))
                                      : (1 + (1 - rh / 100) / (0.1 * std::cbrt(h0)) * a1) * a2;
    const double phi = phi_rh * 16.8 / std::sqrt(fcm()) / (0.1 + std::pow(t0, 0.2));
    return phi / (1.05 * ecm());
  }
  // k = (1 + c E) / (1 + w c E), E = Ecm(∞)
  double k_inf(double w) const { return (1 + c_inf() * ecm_inf()) / (1 + w * c_inf() * ecm_inf()); }
  // Weighted modulus w E + (1 - w) E / (1 + c E).
  double e_pondere_inf(double w) const {
    const double e = ecm_inf();
    return w * e + (1 - w) * e / (1 + c_inf() * e);
  }
};

double sigma(int mat, int el, double eps) {
  double s = 0;
  sc2_ier ier{};
  sc2_contrainte_materiau(mat, el, eps, s, ier);
  EXPECT_EQ(ier[0], 0) << mat << " " << el;
  return s;
}
std::pair<double, double> bornes(int mat, int el) {
  double mn = 0, mx = 0;
  sc2_ier ier{};
  sc2_lire_bornes_loi(mat, el, mn, mx, ier);
  EXPECT_EQ(ier[0], 0) << mat << " " << el;
  return {mn, mx};
}

#define EXPECT_REL(v, a, tol) EXPECT_NEAR((v), (a), (tol) * std::fabs(a) + 1e-15) << #v

class BetonEcLois : public MateTest {
 protected:
  // Runs "MATE" "BETO" followed by the text; returns the material's store number.
  int definir(const std::string& nom, const std::string& texte) {
    bool erco = false;
    const std::string c = mate("BETO " + nom + " " + texte + "\n", erco);
    EXPECT_FALSE(erco) << c;
    return vek_get_materiau_numero_sc2(nom);
  }
  static vek_materiau_beton_ec& materiau(const std::string& nom) {
    return *dynamic_cast<vek_materiau_beton_ec*>(vek_get_pt_materiau(nom));
  }
  static vek_situation_beton_ec& situation(const std::string& nom, const std::string& label) {
    return *dynamic_cast<vek_situation_beton_ec*>(vek_get_pt_situation_materiau(nom, label));
  }
};

// A default C30: five situations in the order 1, 2, 3, 5, 4, their limit
// states, the linear serviceability laws of the short-term situations.
TEST_F(BetonEcLois, C30ParDefaut) {
  const int mat = definir("L_C30", "FCK 30 PREC NON TITR 'C30' FIN_MATE");
  const vek_materiau_beton_ec& m = materiau("L_C30");
  EXPECT_EQ(m.get_type_materiau(), vek_par_materiau_type_beton_arme);
  ASSERT_EQ(m.m_les_situations.nombre(), 5);
  const char* labels[] = {"EXPLOITATION_SERVICE", "EXPLOITATION_INFINIE", "CONSTRUCTION", "SEISME", "ACCIDENT"};
  const std::vector<int> attendus[] = {{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010},
                                       {2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010},
                                       {3001, 3002, 3003, 3004, 3006, 3007, 3009, 3010},
                                       {5011},
                                       {4011}};
  for (int i = 0; i < 5; ++i) {
    const vek_situation_beton_ec& s = situation("L_C30", labels[i]);
    EXPECT_EQ(s.get_numero_ordre_situation(), i + 1);
    EXPECT_EQ(s.get_titre_situation().trim(), labels[i]);
    EXPECT_EQ(s.get_titre_materiau().trim(), "C30");
    EXPECT_EQ(s.get_numero_materiau_sc2(), mat);
    EXPECT_EQ(numeros_etats(s), attendus[i]) << labels[i];
  }
  // Service: both ages 28 days, no creep, the linear laws take Ecm.
  const c_ref r{30};
  const double e = r.ecm();
  for (int el : {1004, 1005, 1006, 1007, 1008, 1009}) EXPECT_REL(sigma(mat, el, 1e-4), e * 1e-4, 1e-6);
  EXPECT_EQ(sigma(mat, 1004, -1e-4), 0);                   // cracked: no tension
  EXPECT_REL(sigma(mat, 1007, -1e-5), -e * 1e-5, 1e-6);    // uncracked
  EXPECT_REL(bornes(mat, 1004).second, 0.45 * 30 / e, 1e-6);
  EXPECT_EQ(bornes(mat, 1004).first, SANS);
  EXPECT_REL(bornes(mat, 1006).second, 0.6 * 30 / e, 1e-6);  // fatigue criterion in compression
  EXPECT_REL(bornes(mat, 1007).first, -r.fctm() / e, 1e-6);
  EXPECT_REL(bornes(mat, 1009).first, -r.fctm() / e, 1e-6);
  // The modular ratio of the weighted linear laws replaces the default 5.
  EXPECT_NEAR(situation("L_C30", "EXPLOITATION_SERVICE").m_coefficient_equivalence_els, 6.0907704, 1e-6);
  EXPECT_REL(situation("L_C30", "CONSTRUCTION").m_coefficient_equivalence_els, 200000 / e, 1e-6);
  // Ultimate parabola-rectangle, f_cd = 30 / 1.5, εc2 2 ‰, εcu2 3.5 ‰.
  for (double eps : {0.0, 0.0005, 0.001, 0.0015, 0.002}) {
    const double x = eps / 0.002;
    EXPECT_REL(sigma(mat, 1010, eps), 20 * (2 * x - x * x), 1e-6) << eps;
  }
  EXPECT_REL(sigma(mat, 1010, 0.003), 20, 1e-7);
  EXPECT_EQ(sigma(mat, 1010, -0.001), 0);
  EXPECT_REL(bornes(mat, 1010).second, 0.0035, 1e-7);
  EXPECT_EQ(situation("L_C30", "EXPLOITATION_SERVICE").m_eps_c2_t, 0.0020000000949949026);
  int trou = 0;
  sc2_ier ier{};
  sc2_lire_type_trou(mat, 1004, trou, ier);
  EXPECT_EQ(trou, 2000);
  sc2_lire_type_trou(mat, 1001, trou, ier);
  EXPECT_EQ(trou, 2003);
}

// Infinite age with the default weighting 0.25: long-term strains and modulus.
TEST_F(BetonEcLois, C30ExploitationInfinie) {
  const int mat = definir("L_C30_INF", "FCK 30 PREC NON TITR 'C30' FIN_MATE");
  const c_ref r{30};
  const double k = r.k_inf(0.25);
  const vek_situation_beton_ec& s = situation("L_C30_INF", "EXPLOITATION_INFINIE");
  EXPECT_REL(s.m_eps_c2_t, k * 0.002, 1e-6);
  EXPECT_REL(bornes(mat, 2010).second, k * 0.0035, 1e-6);
  EXPECT_REL(sigma(mat, 2010, k * 0.001), 15, 1e-6);  // half the peak strain: 3/4 of f_cd
  EXPECT_REL(sigma(mat, 2010, k * 0.002), 20, 1e-6);
  const double e = r.e_pondere_inf(0.25);
  EXPECT_REL(sigma(mat, 2004, 1e-4), e * 1e-4, 1e-6);
  EXPECT_REL(s.m_coefficient_equivalence_els, 200000 / e, 1e-6);
  EXPECT_REL(s.m_ecm_t, r.ecm_inf(), 1e-6);
  EXPECT_REL(s.m_phi_t, r.c_inf() * 1.05 * r.ecm(), 1e-6);
  // Accident and seismic situations: ultimate law only, γc 1.2 and 1.3.
  EXPECT_REL(sigma(mat, 4011, 1), 30 / 1.2, 1e-6);
  EXPECT_REL(sigma(mat, 5011, 1), 30 / 1.3, 1e-6);
  EXPECT_REL(bornes(mat, 4011).second, k * 0.0035, 1e-6);
}

// fck 60: degree-n parabola through a spline exact at its knots.
TEST_F(BetonEcLois, ParaboleDegreN) {
  const int mat = definir("L_C60", "FCK 60 PREC NON TITR 'C60' FIN_MATE");
  const double n = 1.4 + 23.4 * std::pow(0.3, 4);
  const double ec2 = (2 + 0.085 * std::pow(10, 0.53)) / 1000;
  const double ecu2 = (2.6 + 35 * std::pow(0.3, 4)) / 1000;
  const double f_cd = 40;
  const auto courbe = [&](double eps) { return f_cd * (1 - std::pow(1 - eps / ec2, n)); };
  for (double x : {0.0, 0.2, 0.9, 1.0}) EXPECT_NEAR(sigma(mat, 1010, x * ec2), courbe(x * ec2), 1e-5) << x;
  // Between the knots the spline stays within 1 % of f_cd of the curve.
  for (int i = 1; i < 100; ++i) {
    const double eps = i / 100.0 * ec2;
    EXPECT_NEAR(sigma(mat, 1010, eps), courbe(eps), 0.01 * f_cd) << eps;
  }
  EXPECT_NEAR(sigma(mat, 1010, 1.2 * ec2), f_cd, 1e-9);
  EXPECT_REL(bornes(mat, 1010).second, ecu2, 1e-6);
  EXPECT_REL(situation("L_C60", "EXPLOITATION_SERVICE").m_degre_parabole_elu, n, 1e-6);
}

// Serviceability parabolas: f_cd = fck(t), a limit below f_cd becomes the
// strain where the parabola reaches it; a limit equal to f_cd bounds nothing.
TEST_F(BetonEcLois, ParabolesDeService) {
  const int mat = definir("L_PARA",
                          "FCK 30 PREC NON FATI TOUS NON TITR 'P' "
                          "SITU EXPL SERV TITR 's' ELS PARA "
                          "PARA COEF ELS CARA COMP 0.6 COEF ELS FREQ COMP 1 FIN_PARA FIN_SITU FIN_MATE");
  const vek_situation_beton_ec& s = situation("L_PARA", "EXPLOITATION_SERVICE");
  EXPECT_EQ(numeros_etats(s), (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006, 1010}));
  // 30 (2x - x^2) = f_lim at x = 1 - sqrt(1 - f_lim / 30), x = ε / εc2.
  EXPECT_REL(bornes(mat, 1006).second, 0.002 * (1 - std::sqrt(0.4)), 1e-6);
  EXPECT_REL(bornes(mat, 1004).second, 0.002 * (1 - std::sqrt(0.55)), 1e-6);
  EXPECT_EQ(bornes(mat, 1005).second, SANS);
  EXPECT_REL(sigma(mat, 1005, 0.001), 30 * 0.75, 1e-6);
  EXPECT_REL(sigma(mat, 1005, 0.01), 30, 1e-7);
  EXPECT_EQ(s.m_deformation_els_pic, 0.0020000000949949026);
  EXPECT_EQ(s.m_deformation_els_rupture, 0.0035000001080334187);
}

// Equivalent linear laws: E = 200000 / n whatever the age.
TEST_F(BetonEcLois, LineairesEquivalentes) {
  const int mat = definir("L_EQUI",
                          "FCK 30 PREC NON TITR 'E' "
                          "SITU EXPL INFI TITR 'i' ELS EQUI 15 FIN_SITU "
                          "SITU EXPL SERV TITR 's' ELS EQUI 5 FIN_SITU FIN_MATE");
  for (int el : {2004, 2005, 2006, 2007, 2008, 2009}) EXPECT_REL(sigma(mat, el, 1e-4), 200000.0 / 15 * 1e-4, 1e-9);
  for (int el : {1004, 1009}) EXPECT_REL(sigma(mat, el, 1e-4), 40000 * 1e-4, 1e-9);
  EXPECT_EQ(situation("L_EQUI", "EXPLOITATION_INFINIE").m_coefficient_equivalence_els, 15);
  EXPECT_EQ(situation("L_EQUI", "EXPLOITATION_INFINIE").m_type_loi_els, vek_par_type_loi_lineaire_equivalente);
  // The default situations keep the weighted linear laws.
  EXPECT_REL(sigma(mat, 3004, 1e-4), c_ref{30}.ecm() * 1e-4, 1e-6);
}

// Bilinear ultimate laws: through (εc3, f_cd) to εcu3; a box section ends at
// 1.1 εc3.
TEST_F(BetonEcLois, Bilineaires) {
  const int mat = definir("L_BILI",
                          "FCK 30 PREC NON SECT CAIS TITR 'B' "
                          "SITU EXPL SERV TITR 's' ELU BILI FIN_SITU FIN_MATE");
  EXPECT_REL(sigma(mat, 1010, 0.000875), 10, 1e-6);
  EXPECT_REL(sigma(mat, 1010, 0.00175), 20, 1e-6);
  EXPECT_REL(sigma(mat, 1010, 0.0019), 20, 1e-6);
  EXPECT_REL(bornes(mat, 1010).second, 1.1 * 0.00175, 1e-6);
  // The parabola of the default situations of a box section ends at 1.1 εc2.
  EXPECT_EQ(bornes(mat, 3010).second, 0.002200000152178111);
}

// Prestressed concrete: uncracked laws limited in tension at coeff x fctm(t);
// with the tension fatigue criterion the frequent and quasi-permanent
// coefficients are 0, so the law is bounded at zero strain.
TEST_F(BetonEcLois, PrecontraintLimitesDeTraction) {
  const int mat = definir("L_BP", "FCK 40 PREC OUI TITR 'BP' FIN_MATE");
  EXPECT_EQ(materiau("L_BP").get_type_materiau(), vek_par_materiau_type_beton_precontraint);
  const c_ref r{40};
  EXPECT_REL(bornes(mat, 1009).first, -r.fctm() / r.ecm(), 1e-6);  // characteristic: 1 x fctm
  EXPECT_EQ(bornes(mat, 1007).first, 0);                            // quasi-permanent: 0
  EXPECT_EQ(bornes(mat, 1008).first, 0);                            // frequent: 0
  EXPECT_EQ(bornes(mat, 1006).first, SANS);                         // cracked
  EXPECT_REL(bornes(mat, 3007).first, -0.7 * r.fctm() / r.ecm(), 1e-6);  // construction 0.7
}

// The return to state 0: weighting 0 (long term) and short-term accident and
// seismic situations.
TEST_F(BetonEcLois, RetourEtatZero) {
  vek_option_retour_etat_0 = true;
  vek_option_loi_ponderee = false;
  vek_option_ponderation_lois_ct_lt = 0;
  const int mat = definir("L_RETO", "FCK 30 PREC NON TITR 'R' FIN_MATE");
  vek_option_retour_etat_0 = false;
  vek_option_loi_ponderee = true;
  vek_option_ponderation_lois_ct_lt = 0.25;
  const c_ref r{30};
  const vek_situation_beton_ec& a = situation("L_RETO", "ACCIDENT");
  EXPECT_EQ(a.m_age_chargement_q, 28);
  EXPECT_EQ(a.m_phi_t, 0);
  EXPECT_REL(a.m_ecm_t, r.ecm(), 1e-6);
  EXPECT_REL(bornes(mat, 4011).second, 0.0035, 1e-6);
  EXPECT_EQ(situation("L_RETO", "SEISME").m_age_chargement_q, 28);
  const vek_situation_beton_ec& i = situation("L_RETO", "EXPLOITATION_INFINIE");
  EXPECT_EQ(i.m_ponderation_lois_ct_lt, 0);
  EXPECT_REL(i.m_eps_c2_t, r.k_inf(0) * 0.002, 1e-6);
  EXPECT_REL(sigma(mat, 2004, 1e-4), r.e_pondere_inf(0) * 1e-4, 1e-6);
}

// A weighting given in a situation block reaches its calculator and its laws.
TEST_F(BetonEcLois, PonderationDeSituation) {
  const int mat = definir("L_POND", "FCK 30 PREC NON TITR 'W' SITU EXPL INFI TITR 'i' POND 1 FIN_SITU FIN_MATE");
  const c_ref r{30};
  EXPECT_REL(sigma(mat, 2004, 1e-4), r.ecm_inf() * 1e-4, 1e-6);  // w = 1: short term
  EXPECT_REL(bornes(mat, 2010).second, 0.0035, 1e-6);
  EXPECT_EQ(situation("L_POND", "EXPLOITATION_SERVICE").m_ponderation_lois_ct_lt, 0.25);
}

// C90/105 and fck 89.5: the laws are accepted with n = 1.4 (and εc2 = εcu2 at 90).
TEST_F(BetonEcLois, HautesResistancesAcceptees) {
  for (const char* nom : {"L_C90", "L_C895"}) {
    const int mat = definir(nom, std::string("FCK ") + (nom[4] == '0' ? "90" : "89.5") + " PREC NON TITR 'H' "
                                     "SITU EXPL SERV TITR 's' ELS PARA FIN_SITU FIN_MATE");
    const vek_situation_beton_ec& s = situation(nom, "EXPLOITATION_SERVICE");
    EXPECT_EQ(s.m_degre_parabole_elu, 1.4) << nom;
    EXPECT_GT(sigma(mat, 1010, s.m_deformation_elu_pic), 0) << nom;
    EXPECT_GT(sigma(mat, 1004, s.m_deformation_els_pic), 0) << nom;
  }
  EXPECT_EQ(situation("L_C90", "EXPLOITATION_SERVICE").m_deformation_elu_pic, 0.0025999999046325685);
}

}  // namespace
