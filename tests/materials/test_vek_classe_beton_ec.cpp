// Tests of the Eurocode concrete calculator against the EN 1992-1-1 and
// EN 1992-2 formulas rewritten here in plain double (the program's
// single-precision constants stay within 1e-6 relative), the exact values of
// the strain limits and of kh, and every assertion with its message.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "commun/capture.hpp"
#include "materials/vek_classe_beton_ec.hpp"
#include "reader/vek_constantes.hpp"
#include "commun/textes_test.hpp"

namespace {

// Stands for a value not filled in. As age of study it means an infinite age, which calculateur
// and calcul_beta_cc(NR) rely on; in the other inputs Assertions uses it for a missing value that
// stops the run.
constexpr double NR = vek_par_double_non_renseigne;
// Integer counterpart of NR, used below for the cement class and the type of concrete.
constexpr int NRI = vek_par_integer_non_renseigne;

// Independent references, EN 1992-1-1 3.1 and Annex B, EN 1992-2 Annex B.
struct reference {
  // In MPa, like the strengths and moduli derived from it.
  double fck;
  int ciment;  // 1 N, 2 R, 3 S
  // rh is in percent, h0 in millimetres and the ages in days. The formulas below need h0 in
  // millimetres, whereas the calculator takes metres.
  double rh, h0, t0, ts, t;  // t < 0: infinite age

  // A negative age is a convention of this struct alone; calculateur turns it into NR. beta_cc and
  // bhp_eps_cd test the sign of their own argument instead, because they are also called with ages
  // other than t.
  bool infini() const { return t < 0; }
  double fcm() const { return fck + 8; }
  // For fck 30, fcm is 38 and this gives 22000 * 3.8^0.3 = 32836.57, the modulus ExempleC30
  // checks.
  double ecm() const { return 22000 * std::pow(fcm() / 10, 0.3); }
  // 50 belongs to the power law: 0.30 * 50^(2/3) is about 4.072, where the logarithm would give
  // 4.064. That gap is far above the 1e-6 tolerance, so the side on which 50 falls matters.
  double fctm() const { return fck <= 50 ? 0.30 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1 + fcm() / 10); }
  // A larger s means slower hardening before 28 days and a larger gain after it, since the
  // exponent in beta_cc changes sign at 28.
  double s() const { return ciment == 1 ? 0.25 : ciment == 2 ? 0.20 : 0.38; }
  // (3.2)
  double beta_cc(double age) const { return age < 0 ? std::exp(s()) : std::exp(s() * (1 - std::sqrt(28 / age))); }
  // (3.5)
  double ecm_t() const { return std::pow(beta_cc(t), 0.3) * ecm(); }
  // (3.4)
  double fctm_t() const { return std::pow(beta_cc(t), (infini() || t >= 28) ? 2.0 / 3.0 : 1.0) * fctm(); }
  // 3.1.2 (5)
  double fck_t() const { return (infini() || t >= 28) ? fck : beta_cc(t) * fcm() - 8; }
  // Table 3.1
  double eps_c2() const { return fck < 50 ? 2.0e-3 : (2.0 + 0.085 * std::pow(fck - 50, 0.53)) / 1000; }
  // Unlike fctm, the strain limits put 50 in the upper branch: 2.6 + 35 * 0.4^4 = 3.496, so 50 MPa
  // gives 0.003496 and not 0.0035.
  double eps_cu2() const { return fck < 50 ? 3.5e-3 : (2.6 + 35 * std::pow((90 - fck) / 100, 4)) / 1000; }
  // The two branches meet at 50, both giving 1.75e-3; at 90 the result is 2.3e-3.
  double eps_c3() const { return fck < 50 ? 1.75e-3 : (1.75 + 0.55 * (fck - 50) / 40) / 1000; }
  // At 50 this gives 1.4 + 23.4 * 0.0256 = 1.99904, slightly under the 2 of the lower branch; at
  // 90 the power term vanishes and 1.4 remains.
  double n() const { return fck < 50 ? 2.0 : 1.4 + 23.4 * std::pow((90 - fck) / 100, 4); }
  // Annex B.1, t0 unadjusted.
  double phi() const {
    // Strength corrections, used only where fcm exceeds 35. At fcm = 35 all three are 1, so the
    // branches below join without a jump.
    const double a1 = std::pow(35 / fcm(), 0.7), a2 = std::pow(35 / fcm(), 0.2), a3 = std::pow(35 / fcm(), 0.5);
    // Traced for fck 30, RH 50, h0 100: a1 = 0.9441, a2 = 0.9837, and the humidity term 0.5 / (0.1
    // * 4.6416) = 1.0772 leads to phi_rh = 1.984.
    const double phi_rh = fcm() <= 35 ? 1 + (1 - rh / 100) / (0.1 * std::cbrt(h0))
                                      : (1 + (1 - rh / 100) / (0.1 * std::cbrt(h0)) * a1) * a2;  // (B.3)
    // Continuing that example with t0 = 28: 1.984 * 2.7253 * 0.48845 = 2.6411, the creep
    // coefficient found again in ExempleC30.
    const double phi0 = phi_rh * (16.8 / std::sqrt(fcm())) * (1 / (0.1 + std::pow(t0, 0.2)));  // (B.2), (B.4), (B.5)
    // The 18th power hardly counts in dry air (about 1e-4 at 50.5 %) but dominates in humid air
    // (about 10.6 at 95 %). There h0 = 100 would give about 1986 when fcm is at most 35, and the
    // cap brings it back to 1500.
    const double bh = fcm() <= 35 ? std::min(1.5 * (1 + std::pow(0.012 * rh, 18)) * h0 + 250, 1500.0)
                                  : std::min(1.5 * (1 + std::pow(0.012 * rh, 18)) * h0 + 250 * a3, 1500 * a3);  // (B.8)
    // t must not be below t0, or a negative base would be raised to a fractional power and give
    // NaN. With t = t0 the base is 0, hence no creep; an infinite age gives the limit 1.
    const double bc = infini() ? 1 : std::pow((t - t0) / (bh + t - t0), 0.3);  // (B.7)
    return phi0 * bc;
  }
  // Table 3.3, linear between its nodes.
  double kh() const {
    const double x[] = {100, 200, 300, 500}, k[] = {1.0, 0.85, 0.75, 0.70};
    // Outside the nodes the factor stays flat; there is no extrapolation. These two exits also
    // keep the loop below within its arrays.
    if (h0 <= 100) return 1;
    if (h0 >= 500) return 0.70;
    // The first node at or above h0 closes the interval. For h0 = 150: 1 + (0.85 - 1) * 50 / 100 =
    // 0.925; for h0 = 400: 0.75 - 0.05 * 100 / 200 = 0.725.
    for (int i = 0; i < 3; ++i)
      if (h0 <= x[i + 1]) return k[i] + (k[i + 1] - k[i]) * (h0 - x[i]) / (x[i + 1] - x[i]);
    // No number gets here, since the loop covers the whole range between 100 and 500; the return
    // only completes the function.
    return 0;
  }
  // (B.11), (B.12)
  double eps_cd0() const {
    // The tests run in the order 3, 1, then the rest, so cement 2 (R) takes the last value, 6 here
    // and 0.11 below.
    const double ads1 = ciment == 3 ? 3 : ciment == 1 ? 4 : 6;
    const double ads2 = ciment == 3 ? 0.13 : ciment == 1 ? 0.12 : 0.11;
    // rh is a percentage, hence the division: RH 50 gives 1.55 * (1 - 0.125) = 1.35625.
    const double beta_rh = 1.55 * (1 - std::pow(rh / 100, 3));
    return 0.85 * ((220 + 110 * ads1) * std::exp(-ads2 * fcm() / 10)) * 1e-6 * beta_rh;
  }
  // (3.10)
  double beta_ds() const { return infini() ? 1 : (t - ts) / ((t - ts) + 0.04 * std::sqrt(h0 * h0 * h0)); }
  // (3.11)-(3.13)
  double eps_ca() const { return (infini() ? 1 : 1 - std::exp(-0.2 * std::sqrt(t))) * 2.5 * (fck - 10) * 1e-6; }
  // Only the drying part carries the size effects, kh and beta_ds. For the C30 example at an
  // infinite age: 5.0e-5 autogenous plus 1 * 4.822e-4 drying = 5.322e-4.
  double eps_cs() const { return eps_ca() + beta_ds() * kh() * eps_cd0(); }  // (3.8), (3.9)

  // EN 1992-2 Annex B: high-performance concrete (cement R), with or without silica fume.
  double bhp_eps_cd(double age, bool fs) const {
    // The factor jumps at 55: 18 up to and including it, where the other expression would give
    // 18.45. The test includes 55 to fix the side.
    const double k = fck <= 55 ? 18 : 30 - 0.21 * fck;
    // Final drying shrinkage, the limit for an infinite age.
    const double fin = k * (72 * std::exp(-0.046 * fck) + 75 - rh) * 1e-6;
    // The age is a parameter because bhp_phi needs this strain at both t and t0. Silica fume
    // divides the delay term by 3: 6 days after curing with h0 = 150, the fraction reached is 6 /
    // 163.5 = 0.037 with it and 6 / 478.5 = 0.013 without.
    return age < 0 ? fin : fin * (age - ts) / ((age - ts) + (fs ? 0.007 : 0.021) * h0 * h0);
  }
  double bhp_eps_ca() const {
    // Limit of the next formula when its exponential dies out.
    if (infini()) return (fck - 20) * 2.8e-6;
    // The reference uses the late formula from 28 days included, whereas the calculator still uses
    // the early one at exactly 28; the comparison at that age is made in AgesLimites.
    if (t >= 28) return (fck - 20) * (2.8 - 1.1 * std::exp(-t / 96)) * 1e-6;
    const double fcm_t = beta_cc(t) * fcm();
    // Under a strength ratio of 0.1 the strain is set to zero; the expression itself would turn
    // negative below 0.2 / 2.2, about 0.091.
    return fcm_t / fck < 0.1 ? 0 : (fck - 20) * (2.2 * fcm_t / fck - 0.2) * 1e-6;
  }
  double bhp_phi(bool fs) const {
    // Strength on the day of loading, not at the age of study: t enters the basic creep only
    // through the elapsed time t - t0.
    const double fcm_t0 = beta_cc(t0) * fcm();
    const double b0 = fs ? 3.6 / std::pow(fcm_t0, 0.37) : 1.4;
    const double bbc = fs ? 0.37 * std::exp(2.8 * fcm_t0 / fck) : 0.4 * std::exp(3.1 * fcm_t0 / fck);
    // With t = t0 the square root is 0 and so is the basic creep; at an infinite age the ratio
    // tends to 1 and b0 remains.
    const double phi_b = infini() ? b0 : b0 * std::sqrt(t - t0) / (std::sqrt(t - t0) + bbc);
    // Drying creep is proportional to the drying shrinkage developed since loading, so it also
    // vanishes when t = t0. An infinite t passes through as a negative age and yields the final
    // shrinkage.
    const double phi_d = (fs ? 1000 : 3200) * (bhp_eps_cd(t, fs) - bhp_eps_cd(t0, fs));
    return phi_b + phi_d;
  }
};

// Fills in every input the tests rely on, so that a test can then spoil a single one and know
// which check answers. The defaults are a normal concrete and a weight of 0.25 on the short-term
// modulus.
vek_beton_ec calculateur(const reference& r, int type_beton = vek_par_type_beton_ec_normal, double w = 0.25) {
  vek_beton_ec b;
  b.set_resistance_caracteristique_28j(r.fck);
  b.set_type_ciment(r.ciment);
  b.set_type_beton(type_beton);
  b.set_humidite_relative(r.rh);
  // Millimetres in the reference, metres in the calculator: 250 becomes 0.25.
  b.set_rayon_moyen(r.h0 / 1000);
  b.set_age_chargement(r.t0);
  b.set_age_fin_cure(r.ts);
  // The negative age of the reference must not reach the calculator, whose sign for infinity is
  // NR.
  b.set_age_etude(r.infini() ? NR : r.t);
  b.set_ponderation_lois_ct_lt(w);
  return b;
}

// The tolerance follows the size of the expected value, since the results run from about 1e-5 for
// creep and strains to more than 1e4 for moduli. For an expected 0, such as creep with t = t0,
// only 1e-300 is left and the result must be practically zero. The argument attendu is evaluated
// twice.
#define EXPECT_REL(valeur, attendu)                                                      \
  EXPECT_NEAR((valeur), (attendu), 1e-6 * std::fabs(attendu) + 1e-300) << #valeur

// Every combination of the table: fck across both branches of every formula,
// the three cements, humidities, h0 at the kh nodes and between them, ages of
// loading and of study (infinite, before and after 28 days).
std::vector<reference> table_normale() {
  // Strength, cement, size and pair of ages are fully crossed: 9 * 3 * 9 * 5 = 1215 cases.
  std::vector<reference> cas;
  const double fcks[] = {12, 20, 30, 35, 45, 50, 55, 70, 90};
  const double h0s[] = {60, 100, 150, 200, 250, 300, 400, 500, 800};
  // Pairs of age of loading and age of study, -1 being infinite. Each study age is at or after its
  // loading age, as phi requires.
  const double ages[][2] = {{28, -1}, {28, 28}, {7, 20}, {28, 365}, {3, 10000}};
  const double rhs[] = {50.5, 70, 95};
  int i = 0;
  for (double fck : fcks)
    for (int ciment = 1; ciment <= 3; ++ciment)
      for (double h0 : h0s)
        for (const auto& a : ages) {
          // Humidity is cycled, not crossed with the rest. With five pairs of ages for each h0, a
          // cycle of three still brings every humidity to every size.
          const double rh = rhs[i++ % 3];
          // i has already been incremented on the line above, so the first case gets an end of
          // curing at 2 days, the second at 0, and so on in turn. Both lie before all the study
          // ages.
          cas.push_back({fck, ciment, rh, h0, a[0], i % 2 == 0 ? 0.0 : 2.0, a[1]});
        }
  return cas;
}

TEST(BetonEc, ProprietesContreLesFormulesEn1992) {
  for (const reference& r : table_normale()) {
    // Without this trace a failure inside the loop would not tell which of the cases caused it.
    SCOPED_TRACE(testing::Message() << "fck " << r.fck << " ciment " << r.ciment << " RH " << r.rh << " h0 "
                                    << r.h0 << " t0 " << r.t0 << " ts " << r.ts << " t " << r.t);
    const vek_beton_ec b = calculateur(r);
    EXPECT_EQ(b.resistance_caracteristique_28j(), r.fck);
    EXPECT_REL(b.resistance_moyenne_compression_28j(), r.fcm());
    EXPECT_REL(b.module_elastique_28j(), r.ecm());
    EXPECT_REL(b.resistance_moyenne_traction_28j(), r.fctm());
    // The same age is written in two ways: NR for the calculator, negative for the reference.
    EXPECT_REL(b.calcul_beta_cc(r.infini() ? NR : r.t), r.beta_cc(r.t));
    EXPECT_REL(b.resistance_moyenne_compression_age_etude(), r.beta_cc(r.t) * r.fcm());
    EXPECT_REL(b.resistance_caracteristique_age_etude(), r.fck_t());
    EXPECT_REL(b.module_elastique_age_etude(), r.ecm_t());
    EXPECT_REL(b.resistance_moyenne_traction_age_etude(), r.fctm_t());
    EXPECT_REL(b.deformation_pic_2(), r.eps_c2());
    EXPECT_REL(b.deformation_rupture_2(), r.eps_cu2());
    EXPECT_REL(b.deformation_pic_3(), r.eps_c3());
    // Both stress-strain laws share one ultimate strain, so the expected value is eps_cu2 here
    // too.
    EXPECT_REL(b.deformation_rupture_3(), r.eps_cu2());
    EXPECT_REL(b.degre_parabole(), r.n());
    // coefficient_fluage is a creep strain per unit of stress, in 1/MPa, not the dimensionless
    // phi: for the C30 example 2.6411 / (1.05 * 32836.57) = 7.66e-5.
    const double c = r.phi() / (1.05 * r.ecm());
    EXPECT_REL(b.coefficient_fluage(), c);
    EXPECT_REL(b.deformation_retrait(), r.eps_cs());
    const double e = r.ecm_t();
    // The 0.25 is the default weight of calculateur: a quarter of the instantaneous modulus plus
    // three quarters of the modulus reduced by creep. For the C30 example: 8848.5 + 0.75 * 35394 /
    // 3.7113 = 16001.2.
    EXPECT_REL(b.module_pondere_age_etude(), 0.25 * e + 0.75 * e / (1 + c * e));
    // The deferred modulus starts from the modulus at loading, t0, whereas the weighted one above
    // starts from the age of study.
    const double e_t0 = std::pow(r.beta_cc(r.t0), 0.3) * r.ecm();
    EXPECT_REL(b.module_elastique_differe_age_etude(), e_t0 / (1 + c * e_t0));
  }
}

TEST(BetonEc, BetonsHautesPerformancesContreEn1992_2) {
  const double fcks[] = {50, 55, 70, 90};
  const double ages[][2] = {{28, -1}, {28, 28}, {7, 20}, {28, 365}};
  for (double fck : fcks)
    for (const auto& a : ages)
      for (bool fs : {false, true}) {
        // Cement R and a humidity of 60 satisfy the conditions checked for these concretes: class
        // R, and 80 % at most.
        const reference r{fck, 2, 60, 150, a[0], 1, a[1]};
        SCOPED_TRACE(testing::Message() << "fck " << fck << " t0 " << a[0] << " t " << a[1] << " fumee " << fs);
        // Type 3 is the concrete with silica fume, type 2 the one without.
        const vek_beton_ec b = calculateur(r, fs ? 3 : 2);
        EXPECT_REL(b.coefficient_fluage(), r.bhp_phi(fs) / (1.05 * r.ecm()));
        // At exactly 28 days reference and calculator use different autogenous formulas. For fck
        // 60 the factors are 1.978 and 2.293, far beyond the tolerance.
        if (r.t != 28) {
          EXPECT_REL(b.deformation_retrait(), r.bhp_eps_ca() + r.bhp_eps_cd(r.t, fs));
        }
        // Drying shrinkage alone has no such switch at 28 days, so it is compared at every age,
        // including the one skipped above.
        EXPECT_REL(b.retrait_dessication_bhp(r.infini() ? NR : r.t, fs), r.bhp_eps_cd(r.t, fs));
      }
}

// The C30 example: RH 50, h0 100 mm, t0 28 days, infinite age of study.
TEST(BetonEc, ExempleC30) {
  const vek_beton_ec b = calculateur({30, 1, 50, 100, 28, 0, -1});
  // A tolerance of 0 demands exactly 38.
  EXPECT_NEAR(b.resistance_moyenne_compression_28j(), 38, 0);
  EXPECT_NEAR(b.module_elastique_28j(), 32836.5686, 1e-4);
  EXPECT_NEAR(b.resistance_moyenne_traction_28j(), 2.8964685, 1e-7);
  EXPECT_NEAR(b.calcul_beta_cc(NR), 1.2840254, 1e-7);
  EXPECT_NEAR(b.module_elastique_age_etude(), 35394.017, 1e-3);
  EXPECT_NEAR(b.resistance_moyenne_traction_age_etude(), 3.4217732, 1e-7);
  // The characteristic strength gets no gain after 28 days, although beta_cc reaches 1.284 at an
  // infinite age.
  EXPECT_EQ(b.resistance_caracteristique_age_etude(), 30);
  // Multiplying back gives phi. The factor is 1.05 in single precision, widened to double; a plain
  // 1.05 would shift the product by about 1.2e-7, more than the tolerance.
  EXPECT_NEAR(b.coefficient_fluage() * 1.0499999523162842 * b.module_elastique_28j(), 2.6411351, 1e-7);
  EXPECT_NEAR(b.coefficient_fluage(), 7.6602610e-05, 1e-12);
  EXPECT_NEAR(b.module_pondere_age_etude(), 16001.173, 1e-3);
  // The strain factor of the weighted laws: c Ecm(t) = 2.7112741, k = 2.2119640,
  // so εc1 = 0.0044239281 and εcu = 0.0077418741.
  const double c_e = b.coefficient_fluage() * b.module_elastique_age_etude();
  EXPECT_NEAR(c_e, 2.7112741, 1e-7);
  // This ratio equals the modulus at the age of study over the weighted modulus: 35394.017 /
  // 16001.173 = 2.21196. The 0.25 must therefore match the weight set in calculateur.
  const double k = (1 + c_e) / (1 + 0.25 * c_e);
  EXPECT_NEAR(k, 2.2119640, 1e-7);
  EXPECT_NEAR(k * b.deformation_pic_2(), 0.0044239281, 1e-10);
  EXPECT_NEAR(k * b.deformation_rupture_2(), 0.0077418741, 1e-10);
  EXPECT_NEAR(b.deformation_retrait(), 5.3224122e-04, 1e-11);
  // 0.002 in single precision, widened to double; the exact comparison would fail against the
  // literal 0.002.
  EXPECT_EQ(b.deformation_pic_2(), 0.0020000000949949026);
  EXPECT_EQ(b.deformation_rupture_2(), 0.0035000001080334187);
  EXPECT_EQ(b.degre_parabole(), 2);
}

// Exact values of the single-precision constants: the strain limits below and
// at 50 and 90 MPa, kh at its nodes.
TEST(BetonEc, ValeursExactes) {
  vek_beton_ec b = calculateur({30, 1, 70, 250, 28, 0, -1});
  EXPECT_EQ(b.deformation_pic_3(), 0.0017500000540167093);
  EXPECT_EQ(b.deformation_rupture_3(), 0.0035000001080334187);
  b.set_resistance_caracteristique_28j(50);
  // At 50 the added term is zero and the result is the double 0.002, not the widened single seen
  // below 50. The last digits thus prove which branch ran.
  EXPECT_EQ(b.deformation_pic_2(), 0.002);
  EXPECT_DOUBLE_EQ(b.deformation_rupture_2(), 0.003495999904632568);
  EXPECT_DOUBLE_EQ(b.degre_parabole(), 1.9990399663925174);
  EXPECT_EQ(b.deformation_pic_3(), 0.00175);
  EXPECT_NEAR(b.resistance_moyenne_traction_28j(), 0.30 * std::pow(50, 2.0 / 3.0), 1e-6);  // power law at 50
  b.set_resistance_caracteristique_28j(90);
  // Only the single-precision 1.4 remains at 90, because the power term is zero.
  EXPECT_EQ(b.degre_parabole(), 1.399999976158142);
  EXPECT_DOUBLE_EQ(b.deformation_pic_2(), 0.002600496775701637);
  EXPECT_DOUBLE_EQ(b.deformation_rupture_2(), 0.0025999999046325685);
  // At 90 the peak strain, 2.6005e-3, exceeds the ultimate one, 2.6e-3. The calculator returns
  // both as computed, so a caller cannot assume that the peak comes first.
  EXPECT_GT(b.deformation_pic_2(), b.deformation_rupture_2());
  // kh: the shrinkage of a concrete without autogenous part (fck 10) at an
  // infinite age is kh εcd,0, so its ratio to h0 = 100 mm is kh.
  const double kh[][2] = {{100, 1}, {200, 0.8500000238418579}, {300, 0.75}, {500, 0.699999988079071}};
  b.set_resistance_caracteristique_28j(10);
  b.set_rayon_moyen(0.1);
  // Reference value at h0 = 100 mm, where kh is 1. The age of study is still infinite, so h0 has
  // no other way into the result and the ratios below isolate kh.
  const double base = b.deformation_retrait();
  for (const auto& k : kh) {
    b.set_rayon_moyen(k[0] / 1000);
    EXPECT_DOUBLE_EQ(b.deformation_retrait() / base, k[1]) << k[0];
  }
}

// The age of study equal to the age of loading gives no creep; 2.0001 days passes.
TEST(BetonEc, AgesLimites) {
  vek_beton_ec b = calculateur({30, 1, 70, 250, 28, 0, 28});
  EXPECT_EQ(b.coefficient_fluage(), 0);
  // Without creep both parts of the weighted modulus equal the same modulus, whatever the weight.
  EXPECT_DOUBLE_EQ(b.module_pondere_age_etude(), b.module_elastique_age_etude());
  b.set_type_beton(2);
  // The high-performance path accepts only cement R, so the class must be changed along with the
  // type before creep is requested.
  b.set_type_ciment(2);
  EXPECT_EQ(b.coefficient_fluage(), 0);
  // An age of exactly 2 days is refused, as Assertions checks, so this is just inside the limit.
  // fcm(t) - 8 is still positive there: about 0.504 * 38 - 8 = 11.1.
  b = calculateur({30, 1, 70, 250, 2.0001, 0, 2.0001});
  EXPECT_EQ(b.coefficient_fluage(), 0);
  EXPECT_GT(b.resistance_caracteristique_age_etude(), 0);
  // High-performance autogenous shrinkage at an infinite age.
  b = calculateur({60, 2, 70, 250, 28, 0, -1}, 2);
  // 2.8 and 1e-6 are written as widened singles because the comparison is exact.
  EXPECT_EQ(b.retrait_endogene_bhp(NR), (60 - 20) * 2.799999952316284 * 9.999999974752427e-07);
  // At exactly 28 days the autogenous shrinkage still takes the early-age
  // formula (2.2 fcm(t) / fck - 0.2), with fcm(28) = fcm.
  b = calculateur({60, 2, 70, 250, 28, 0, 28}, 2);
  // Gives 40 * 2.2933e-6 = 9.17e-5, where the late formula would give 7.91e-5.
  EXPECT_REL(b.retrait_endogene_bhp(28), 40 * (2.2 * 68 / 60 - 0.2) * 1e-6);
  EXPECT_REL(b.retrait_endogene_bhp(29), 40 * (2.8 - 1.1 * std::exp(-29.0 / 96)) * 1e-6);
  // A normal concrete accepts any humidity and cement.
  b = calculateur({30, 3, 99, 250, 28, 0, -1});
  EXPECT_GT(b.coefficient_fluage(), 0);
}

// One refused call: the expected message, the step that spoils a valid calculator, and the call
// that must stop.
struct cas_assertion {
  // Compared character by character, so its irregular spaces and colons are part of what is
  // checked. The leading space and the closing line are added by the loop.
  const char* message;
  // Often spoils two inputs at once: the message then shows which one is checked first.
  std::function<void(vek_beton_ec&)> preparer;
  std::function<void(const vek_beton_ec&)> appeler;
};

// Every precondition stops the run with its message, in the listed order.
TEST(BetonEc, Assertions) {
  using B = vek_beton_ec;
  auto sans_fck = [](B& b) { b.set_resistance_caracteristique_28j(NR); };
  // The lower limit is exclusive: 2 is refused while AgesLimites passes 2.0001.
  auto age_2 = [](B& b) { b.set_age_etude(2); };
  // Has to run first in a preparer, since it sets the cement and the humidity and would otherwise
  // overwrite a value spoiled on purpose.
  auto bhp = [](B& b) { b.set_type_beton(2); b.set_type_ciment(2); b.set_humidite_relative(60); };
  // The message names the method whose check fails, which may not be the one called:
  // module_elastique_28j stops in the mean strength, and deformation_rupture_3 in
  // deformation_rupture_2. With an age of 2 and no type of concrete, coefficient_fluage reports
  // the date, so the date is checked before the type.
  const std::vector<cas_assertion> cas = {
      {"Resistance_moyenne_compression_28j :Resistance caracteristique e 28j non renseignee", sans_fck,
       [](const B& b) { b.resistance_moyenne_compression_28j(); }},
      {"Resistance_moyenne_compression_28j :Resistance caracteristique e 28j non renseignee", sans_fck,
       [](const B& b) { b.module_elastique_28j(); }},
      {"Resistance_moyenne_traction_28j : Resistance caracteristique e 28j non renseignee", sans_fck,
       [](const B& b) { b.resistance_moyenne_traction_28j(); }},
      {"Calcul_beta_cc :Type de ciment non renseigne", [](B& b) { b.set_type_ciment(NRI); },
       [](const B& b) { b.calcul_beta_cc(28); }},
      {"Calcul_beta_cc : Type de ciment non valide", [](B& b) { b.set_type_ciment(4); },
       [](const B& b) { b.calcul_beta_cc(28); }},
      {"Resistance_moyenne_compression_Age_etude : Date etude materiau incorrecte", age_2,
       [](const B& b) { b.resistance_moyenne_compression_age_etude(); }},
      {"Resistance_caracteristique_Age_etude : Resistance caracteristique e 28j",
       [](B& b) { b.set_resistance_caracteristique_28j(NR); b.set_age_etude(2); },
       [](const B& b) { b.resistance_caracteristique_age_etude(); }},
      {"Resistance_caracteristique_Age_etude : Date etude materiau incorrecte", age_2,
       [](const B& b) { b.resistance_caracteristique_age_etude(); }},
      {"Module_elastique_Age_etude : Date etude materiau incorrecte", age_2,
       [](const B& b) { b.module_elastique_age_etude(); }},
      {"Resistance_moyenne_traction_Age_etude :Date etude materiau incorrecte", age_2,
       [](const B& b) { b.resistance_moyenne_traction_age_etude(); }},
      {"Deformation_pic_2Resistance caracteristique e 28j non renseignee", sans_fck,
       [](const B& b) { b.deformation_pic_2(); }},
      {"Deformation_rupture_2: Resistance caracteristique e 28j non renseignee", sans_fck,
       [](const B& b) { b.deformation_rupture_2(); }},
      {"Deformation_rupture_2: Resistance caracteristique e 28j non renseignee", sans_fck,
       [](const B& b) { b.deformation_rupture_3(); }},
      {"Deformation_pic_3: Resistance caracteristique e 28j non renseignee", sans_fck,
       [](const B& b) { b.deformation_pic_3(); }},
      {"Degre_parabole : Resistance caracteristique e 28j non renseignee", sans_fck,
       [](const B& b) { b.degre_parabole(); }},
      {"Coefficient_fluage : Date etude materiau incorrecte",
       [](B& b) { b.set_age_etude(2); b.set_type_beton(NRI); }, [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage :Type de beton", [](B& b) { b.set_type_beton(NRI); },
       [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage :Type de beton non valide", [](B& b) { b.set_type_beton(0); },
       [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage_beton_normal : Date de chargement non renseignee",
       [](B& b) { b.set_age_chargement(NR); b.set_rayon_moyen(NR); }, [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage_beton_normal :Date de chargement incorrecte",
       [](B& b) { b.set_age_chargement(2); b.set_rayon_moyen(NR); }, [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage_beton_normal :Rayon moyen non renseigne",
       [](B& b) { b.set_rayon_moyen(0); b.set_humidite_relative(NR); }, [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage_beton_normal :Rayon moyen non renseigne", [](B& b) { b.set_rayon_moyen(NR); },
       [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage_beton_normal : Humidite relative non renseigne",
       [](B& b) { b.set_humidite_relative(NR); b.set_type_ciment(NRI); }, [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage_beton_normal : Type ciment", [](B& b) { b.set_type_ciment(NRI); },
       [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage_BHP : Date de chargement non renseignee",
       [=](B& b) { bhp(b); b.set_age_chargement(NR); b.set_resistance_caracteristique_28j(NR); },
       [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage_BHP: Date de chargement incorrecte",
       [=](B& b) { bhp(b); b.set_age_chargement(1); b.set_resistance_caracteristique_28j(NR); },
       [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage_BHP : Resistance caracteristique non renseigne",
       [=](B& b) { bhp(b); b.set_resistance_caracteristique_28j(NR); b.set_rayon_moyen(-1); },
       [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage_BHP: Rayon moyen non renseigne",
       [=](B& b) { bhp(b); b.set_rayon_moyen(-1); b.set_humidite_relative(NR); },
       [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage_BHP : Humidite relative non renseigne",
       [=](B& b) { bhp(b); b.set_humidite_relative(NR); b.set_type_ciment(NRI); },
       [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage_BHP :La valeur d'humidite relative max pour le cas des BHP est 80",
       [=](B& b) { bhp(b); b.set_humidite_relative(80.5); b.set_type_ciment(NRI); },
       [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage_BHP :Type ciment", [=](B& b) { bhp(b); b.set_type_ciment(NRI); },
       [](const B& b) { b.coefficient_fluage(); }},
      {"Coefficient_fluage_BHP :Le type de ciment recommande pour les BHP est la classe R",
       [=](B& b) { bhp(b); b.set_type_ciment(1); }, [](const B& b) { b.coefficient_fluage(); }},
      {"Deformation_retrait : Date etude materiau incorrecte",
       [](B& b) { b.set_age_etude(1); b.set_type_beton(NRI); }, [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait : Type de beton non renseigne", [](B& b) { b.set_type_beton(NRI); },
       [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait : Type de beton non valide", [](B& b) { b.set_type_beton(4); },
       [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait_beton_normal : Date de fin de cure non renseignee",
       [](B& b) { b.set_age_fin_cure(NR); b.set_resistance_caracteristique_28j(NR); },
       [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait_beton_normal: Resistance caracteristique non renseigne",
       [](B& b) { b.set_resistance_caracteristique_28j(NR); b.set_rayon_moyen(NR); },
       [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait_beton_normal : Rayon moyen non renseigne",
       [](B& b) { b.set_rayon_moyen(NR); b.set_humidite_relative(NR); },
       [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait_beton_normal : Humidite relative non renseigne",
       [](B& b) { b.set_humidite_relative(NR); b.set_type_ciment(NRI); },
       [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait_beton_normal : Type ciment ", [](B& b) { b.set_type_ciment(NRI); },
       [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait_beton_normal : Type de ciment non valide", [](B& b) { b.set_type_ciment(5); },
       [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait_BHP: Date de fin de cure non renseignee",
       [=](B& b) { bhp(b); b.set_age_fin_cure(NR); b.set_resistance_caracteristique_28j(NR); },
       [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait_BHP: Resistance caracteristique non renseigne",
       [=](B& b) { bhp(b); b.set_resistance_caracteristique_28j(NR); b.set_rayon_moyen(0); },
       [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait_BHP: Rayon moyen non renseigne",
       [=](B& b) { bhp(b); b.set_rayon_moyen(0); b.set_humidite_relative(NR); },
       [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait_BHP: Humidite relative non renseigne",
       [=](B& b) { bhp(b); b.set_humidite_relative(NR); b.set_type_ciment(NRI); },
       [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait_BHP: La valeur d'humidite relative max pour le cas des BHP est 80",
       [=](B& b) { bhp(b); b.set_humidite_relative(81); b.set_type_ciment(NRI); },
       [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait_BHP:  Type ciment", [=](B& b) { bhp(b); b.set_type_ciment(NRI); },
       [](const B& b) { b.deformation_retrait(); }},
      {"Deformation_retrait_BHP: Le type de ciment recommande pour les BHP est la classe R",
       [=](B& b) { bhp(b); b.set_type_ciment(3); }, [](const B& b) { b.deformation_retrait(); }},
      {"Retrait_dessication_BHP : Erreur materiau : Date de fin de cure non renseignee",
       [](B& b) { b.set_age_fin_cure(NR); }, [](const B& b) { b.retrait_dessication_bhp(NR, true); }},
      {"Module_elastique_differe_Age_etude :Date etude materiau incorrecte",
       [](B& b) { b.set_age_etude(2); b.set_age_chargement(NR); },
       [](const B& b) { b.module_elastique_differe_age_etude(); }},
      {"Module_elastique_differe_Age_etude : Date de chargement", [](B& b) { b.set_age_chargement(NR); },
       [](const B& b) { b.module_elastique_differe_age_etude(); }},
      {"Module_elastique_differe_Age_etude : Date de chargement incorrecte", [](B& b) { b.set_age_chargement(2); },
       [](const B& b) { b.module_elastique_differe_age_etude(); }},
      {"Module_pondere_Age_etude :Resistance caracteristique e 28j non renseignee",
       [](B& b) { b.set_resistance_caracteristique_28j(NR); b.set_ponderation_lois_ct_lt(NR); },
       [](const B& b) { b.module_pondere_age_etude(); }},
      {"Module_pondere_Age_etude : Facteur de ponderation non renseignee",
       [](B& b) { b.set_ponderation_lois_ct_lt(NR); }, [](const B& b) { b.module_pondere_age_etude(); }},
  };
  for (const cas_assertion& c : cas) {
    // A fresh, valid calculator for each row, so that nothing spoiled by one case reaches the
    // next.
    vek_beton_ec b = calculateur({30, 1, 70, 250, 28, 0, -1});
    c.preparer(b);
    // A refused precondition ends the process, so the call runs in one of its own and the loop can
    // go on. Output and exit status are what remains to check.
    const resultat_processus r = executer_dans_processus([&] { c.appeler(b); });
    // The whole output is compared, so a second message or any other text before the stop also
    // fails the case.
    EXPECT_EQ(r.sortie, en_console(std::string(" ") + c.message + "\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n"));
    EXPECT_EQ(r.statut, 1) << c.message;
  }
}

}  // namespace
