// Eurocode concrete calculator (EN 1992-1-1 3.1, Annexes B.1 and B.2;
// EN 1992-2 Annex B). The constants that the standard writes with few digits
// enter as the double value of a single-precision number, as the results
// depend on those exact values. Calls the unset tests and vek_assert only.
#include "materials/vek_classe_beton_ec.hpp"

#include <algorithm>
#include <cmath>

#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"

namespace {

// Single-precision constants widened to double.
constexpr double loc_0_3 = 0.30000001192092896;
constexpr double loc_2_3 = 0.6666666865348816;
constexpr double loc_1_3 = 0.3333333432674408;
// Multiplies Ecm in both creep methods to give the tangent modulus to which the creep coefficient
// refers.
constexpr double loc_1_05 = 1.0499999523162842;
// Turns shrinkage computed in millionths into a plain strain.
constexpr double loc_1e_6 = 9.999999974752427e-07;

// x to the integer power n by repeated multiplication.
double loc_puissance_entiere(double x, int n) {
  double p = x;
  // p already holds x, so the loop starts at 2: n = 4 multiplies three times. Any n below 2
  // returns x itself.
  for (int i = 2; i <= n; ++i) p = p * x;
  return p;
}

// The age of study is infinite (unset) or beyond 2 days.
bool loc_age_etude_valide(double age_etude) {
  // The unset test comes first because an unset age stands for infinite time and must not be
  // compared as a number. An age of exactly 2 days is refused.
  return !est_renseigne_double(age_etude) || age_etude > 2;
}

}  // namespace

// The setters store their value unchecked and compute nothing. The calculation methods are const
// and read the members again at each call, so the setters may run in any order, provided the
// inputs a result needs are set before it is asked for.
void vek_beton_ec::set_resistance_caracteristique_28j(double resistance_caracteristique_28j) {
  m_resistance_caracteristique_28j = resistance_caracteristique_28j;
}
void vek_beton_ec::set_type_ciment(int type_ciment) { m_type_ciment = type_ciment; }
void vek_beton_ec::set_type_beton(int type_beton) { m_type_beton = type_beton; }
void vek_beton_ec::set_humidite_relative(double humidite_relative) { m_humidite_relative = humidite_relative; }
// Given in metres: the methods multiply it by 1000 to get the notional size h0 in millimetres, so
// 0.15 becomes 150.
void vek_beton_ec::set_rayon_moyen(double rayon_moyen) { m_rayon_moyen = rayon_moyen; }
void vek_beton_ec::set_age_chargement(double age_chargement) { m_age_chargement = age_chargement; }
void vek_beton_ec::set_age_fin_cure(double age_fin_cure) { m_age_fin_cure = age_fin_cure; }
// Leaving this age unset asks for the values at infinite time, and each time function then takes
// its limit.
void vek_beton_ec::set_age_etude(double age_etude) { m_age_etude = age_etude; }
void vek_beton_ec::set_ponderation_lois_ct_lt(double ponderation_lois_ct_lt) {
  m_ponderation_lois_ct_lt = ponderation_lois_ct_lt;
}

double vek_beton_ec::resistance_caracteristique_28j() const { return m_resistance_caracteristique_28j; }

// fcm = fck + 8 MPa, EN 1992-1-1 Table 3.1.
double vek_beton_ec::resistance_moyenne_compression_28j() const {
  vek_assert(est_renseigne_double(m_resistance_caracteristique_28j),
             "Resistance_moyenne_compression_28j :Resistance caracteristique e 28j non renseignee");
  return m_resistance_caracteristique_28j + 8;
}

// Ecm = 22000 (fcm / 10)^0.3 MPa, EN 1992-1-1 Table 3.1.
double vek_beton_ec::module_elastique_28j() const {
  // For fck = 30, fcm is 38 and the modulus is about 32800 MPa.
  return 22000 * std::pow(resistance_moyenne_compression_28j() / 10, loc_0_3);
}

// fctm = 0.30 fck^(2/3) up to C50/60, else 2.12 ln(1 + fcm / 10), EN 1992-1-1 Table 3.1.
double vek_beton_ec::resistance_moyenne_traction_28j() const {
  vek_assert(est_renseigne_double(m_resistance_caracteristique_28j),
             "Resistance_moyenne_traction_28j : Resistance caracteristique e 28j non renseignee");
  // fck = 30 gives about 2.9 MPa by this branch, and fck = 60 gives about 4.36 MPa by the
  // logarithm below, which works from fcm and not from fck.
  if (m_resistance_caracteristique_28j <= 50) return loc_0_3 * std::pow(m_resistance_caracteristique_28j, loc_2_3);
  return 2.119999885559082 * std::log(1 + resistance_moyenne_compression_28j() / 10);
}

// βcc(t) = exp(s (1 - (28 / t)^0.5)), EN 1992-1-1 3.1.2 (3.2); exp(s) at an infinite age.
double vek_beton_ec::calcul_beta_cc(double age_etude) const {
  vek_assert(est_renseigne_integer(m_type_ciment), "Calcul_beta_cc :Type de ciment non renseigne");
  double s = 0;
  switch (m_type_ciment) {
    case vek_par_type_ciment_ec_n: s = 0.25; break;
    case vek_par_type_ciment_ec_r: s = 0.20000000298023224; break;
    case vek_par_type_ciment_ec_s: s = 0.3799999952316284; break;
    default: vek_assert(false, "Calcul_beta_cc : Type de ciment non valide");
  }
  // As the age grows, 28 / t tends to 0 and leaves exp(s). The unset value must not reach the
  // division below.
  if (!est_renseigne_double(age_etude)) return std::exp(s);
  // At 7 days with s = 0.25 the root is 2, so the result is exp(-0.25), about 0.779; at 28 days it
  // is 1. The age must be positive, which this method leaves to its callers to check.
  return std::exp(s * (1 - std::pow(28 / age_etude, 0.5)));
}

// fcm(t) = βcc(t) fcm, EN 1992-1-1 3.1.2 (3.1).
double vek_beton_ec::resistance_moyenne_compression_age(double age) const {
  return calcul_beta_cc(age) * resistance_moyenne_compression_28j();
}

double vek_beton_ec::resistance_moyenne_compression_age_etude() const {
  vek_assert(loc_age_etude_valide(m_age_etude),
             "Resistance_moyenne_compression_Age_etude : Date etude materiau incorrecte");
  return resistance_moyenne_compression_age(m_age_etude);
}

// fck(t) = fcm(t) - 8 before 28 days, fck after, EN 1992-1-1 3.1.2 (5).
double vek_beton_ec::resistance_caracteristique_age_etude() const {
  vek_assert(est_renseigne_double(m_resistance_caracteristique_28j),
             "Resistance_caracteristique_Age_etude : Resistance caracteristique e 28j");
  vek_assert(loc_age_etude_valide(m_age_etude),
             "Resistance_caracteristique_Age_etude : Date etude materiau incorrecte");
  // Exactly 28 days takes the line below, where the factor is 1 and fcm - 8 gives fck back, so
  // there is no jump. For fck = 30 and a class N cement at 7 days, that line gives 0.779 * 38 - 8,
  // about 21.6 MPa.
  if (!est_renseigne_double(m_age_etude) || m_age_etude > 28) return m_resistance_caracteristique_28j;
  return resistance_moyenne_compression_age_etude() - 8;
}

// Ecm(t) = βcc(t)^0.3 Ecm, EN 1992-1-1 3.1.3 (3.5).
double vek_beton_ec::module_elastique_age_etude() const {
  vek_assert(loc_age_etude_valide(m_age_etude), "Module_elastique_Age_etude : Date etude materiau incorrecte");
  // The exponent softens the effect of age: a strength factor of 0.779 at 7 days lowers the
  // modulus only to about 0.928 of its 28-day value.
  return module_elastique_28j() * std::pow(calcul_beta_cc(m_age_etude), loc_0_3);
}

// fctm(t) = βcc(t)^α fctm, α = 1 before 28 days, 2/3 after, EN 1992-1-1 3.1.2 (3.4).
double vek_beton_ec::resistance_moyenne_traction_age_etude() const {
  vek_assert(loc_age_etude_valide(m_age_etude),
             "Resistance_moyenne_traction_Age_etude :Date etude materiau incorrecte");
  // The change of exponent at 28 days causes no jump, since the factor raised to it is 1 at that
  // age.
  const double alpha = (!est_renseigne_double(m_age_etude) || m_age_etude >= 28) ? loc_2_3 : 1.0;
  return std::pow(calcul_beta_cc(m_age_etude), alpha) * resistance_moyenne_traction_28j();
}

// εc2 = 2.0 ‰, or 2.0 + 0.085 (fck - 50)^0.53 ‰ from 50 MPa, Table 3.1.
double vek_beton_ec::deformation_pic_2() const {
  vek_assert(est_renseigne_double(m_resistance_caracteristique_28j),
             "Deformation_pic_2Resistance caracteristique e 28j non renseignee");
  const double fck = m_resistance_caracteristique_28j;
  if (fck < 50) return 0.0020000000949949026;
  // At fck = 50 the power term is 0 and the strain is 2.0 ‰, which joins the constant above. fck =
  // 70 gives about 2.42 ‰.
  return (2 + 0.08500000089406967 * std::pow(fck - 50, 0.5299999713897705)) / 1000;
}

// εcu2 = 3.5 ‰, or 2.6 + 35 ((90 - fck) / 100)^4 ‰ from 50 MPa, Table 3.1.
double vek_beton_ec::deformation_rupture_2() const {
  vek_assert(est_renseigne_double(m_resistance_caracteristique_28j),
             "Deformation_rupture_2: Resistance caracteristique e 28j non renseignee");
  const double fck = m_resistance_caracteristique_28j;
  if (fck < 50) return 0.0035000001080334187;
  // At fck = 50 this gives 3.496 ‰, a small step down from the constant above. fck = 70 gives
  // 2.656 ‰, and the fourth power makes 90 the lowest point of the curve.
  return (2.5999999046325684 + 35 * loc_puissance_entiere((90 - fck) / 100, 4)) / 1000;
}

// εc3 = 1.75 ‰, or 1.75 + 0.55 (fck - 50) / 40 ‰ from 50 MPa, Table 3.1.
double vek_beton_ec::deformation_pic_3() const {
  vek_assert(est_renseigne_double(m_resistance_caracteristique_28j),
             "Deformation_pic_3: Resistance caracteristique e 28j non renseignee");
  const double fck = m_resistance_caracteristique_28j;
  if (fck < 50) return 0.0017500000540167093;
  // Linear in fck, from 1.75 ‰ at 50, where it meets the constant, through 2.025 ‰ at 70 to 2.3 ‰
  // at 90.
  return (1.75 + 0.550000011920929 * (fck - 50) / 40) / 1000;
}

// εcu3 = εcu2, Table 3.1.
double vek_beton_ec::deformation_rupture_3() const { return deformation_rupture_2(); }

// n = 2, or 1.4 + 23.4 ((90 - fck) / 100)^4 from 50 MPa, Table 3.1.
double vek_beton_ec::degre_parabole() const {
  vek_assert(est_renseigne_double(m_resistance_caracteristique_28j),
             "Degre_parabole : Resistance caracteristique e 28j non renseignee");
  const double fck = m_resistance_caracteristique_28j;
  if (fck < 50) return 2;
  // The degree falls from about 2 at fck = 50 to 1.437 at 70 and 1.4 at 90.
  return 1.399999976158142 + 23.399999618530273 * loc_puissance_entiere((90 - fck) / 100, 4);
}

double vek_beton_ec::coefficient_fluage() const {
  vek_assert(loc_age_etude_valide(m_age_etude), "Coefficient_fluage : Date etude materiau incorrecte");
  vek_assert(est_renseigne_integer(m_type_beton), "Coefficient_fluage :Type de beton");
  switch (m_type_beton) {
    case vek_par_type_beton_ec_normal: return coefficient_fluage_beton_normal();
    case vek_par_type_beton_ec_bhp_sans_fumee_silice: return coefficient_fluage_bhp(false);
    case vek_par_type_beton_ec_bhp_avec_fumee_silice: return coefficient_fluage_bhp(true);
    default: vek_assert(false, "Coefficient_fluage :Type de beton non valide");
  }
  return 0;
}

// φ(t, t0) = φ0 βc(t, t0), EN 1992-1-1 Annex B.1 (B.1)-(B.8), the age at
// loading taken as given (no adjustment for cement or temperature).
double vek_beton_ec::coefficient_fluage_beton_normal() const {
  const double t0 = m_age_chargement;
  const double t = m_age_etude;
  const double rh = m_humidite_relative;
  vek_assert(est_renseigne_double(t0), "Coefficient_fluage_beton_normal : Date de chargement non renseignee");
  vek_assert(t0 > 2, "Coefficient_fluage_beton_normal :Date de chargement incorrecte");
  vek_assert(est_renseigne_double(m_rayon_moyen) && m_rayon_moyen > 0,
             "Coefficient_fluage_beton_normal :Rayon moyen non renseigne");
  vek_assert(est_renseigne_double(rh), "Coefficient_fluage_beton_normal : Humidite relative non renseigne");
  vek_assert(est_renseigne_integer(m_type_ciment), "Coefficient_fluage_beton_normal : Type ciment");
  // In millimetres, as the empirical formulas below expect.
  const double h0 = 1000 * m_rayon_moyen;
  const double fcm = resistance_moyenne_compression_28j();
  const double ecm = module_elastique_28j();
  // (B.8c)
  const double alpha1 = std::pow(35 / fcm, 0.699999988079071);
  // The three alpha factors are used only when fcm exceeds 35. Each equals 1 at fcm = 35, so the
  // two forms of phi_rh and of beta_h meet there.
  const double alpha2 = std::pow(35 / fcm, 0.20000000298023224);
  const double alpha3 = std::pow(35 / fcm, 0.5);
  // (B.3a), (B.3b)
  double phi_rh;
  if (fcm <= 35) {
    phi_rh = 1 + (1 - rh / 100) / (0.10000000149011612 * std::pow(h0, loc_1_3));
  } else {
    // Drier air and thinner members raise this factor. With rh = 80, h0 = 300 and fcm = 38 it is
    // about 1.26; at rh = 100 only alpha2 remains.
    phi_rh = (1 + (1 - rh / 100) * alpha1 / (0.10000000149011612 * std::pow(h0, loc_1_3))) * alpha2;
  }
  // (B.4), (B.5), (B.2)
  const double beta_fcm = 16.799999237060547 / std::pow(fcm, 0.5);
  // Falls as the loading age grows, so concrete loaded young creeps more: t0 = 28 gives about
  // 0.49.
  const double beta_t0 = 1 / (0.10000000149011612 + std::pow(t0, 0.20000000298023224));
  // This is the final creep coefficient, before any effect of the time under load. The example
  // with fcm = 38, rh = 80, h0 = 300 and t0 = 28 gives 1.26 * 2.73 * 0.488, about 1.68.
  const double phi0 = phi_rh * beta_fcm * beta_t0;
  // (B.8a), (B.8b)
  const double terme_rh = 1 + loc_puissance_entiere(0.012000000104308128 * rh, 18);
  // beta_h sets how slowly creep develops, in days. With rh = 80, h0 = 300 and fcm = 38 it is
  // about 906, below its cap of about 1440.
  double beta_h;
  if (fcm <= 35) {
    beta_h = std::min(1.5 * h0 * terme_rh + 250, 1500.0);
  } else {
    beta_h = std::min(1.5 * h0 * terme_rh + 250 * alpha3, 1500 * alpha3);
  }
  // (B.7)
  double beta_c = 1;
  // Rises from 0 at t = t0 towards 1, the value kept for an unset age. The age of study must not
  // come before loading, as a negative base with this fractional exponent has no real result.
  if (est_renseigne_double(t)) beta_c = std::pow((t - t0) / (beta_h + t - t0), loc_0_3);
  const double phi = phi0 * beta_c;
  // With a coefficient of 1.68 and Ecm near 32800 MPa, the value returned is about 4.9e-5 per MPa.
  return phi / (loc_1_05 * ecm);
}

// φ(t, t0) = φb + φd of high-performance concrete, EN 1992-2 Annex B (B.6)-(B.10).
double vek_beton_ec::coefficient_fluage_bhp(bool is_fumee_silice) const {
  const double t0 = m_age_chargement;
  const double t = m_age_etude;
  const double rh = m_humidite_relative;
  const double fck = m_resistance_caracteristique_28j;
  vek_assert(est_renseigne_double(t0), "Coefficient_fluage_BHP : Date de chargement non renseignee");
  vek_assert(t0 > 2, "Coefficient_fluage_BHP: Date de chargement incorrecte");
  vek_assert(est_renseigne_double(fck), "Coefficient_fluage_BHP : Resistance caracteristique non renseigne");
  vek_assert(est_renseigne_double(m_rayon_moyen) && m_rayon_moyen > 0,
             "Coefficient_fluage_BHP: Rayon moyen non renseigne");
  vek_assert(est_renseigne_double(rh), "Coefficient_fluage_BHP : Humidite relative non renseigne");
  vek_assert(rh <= 80, "Coefficient_fluage_BHP :La valeur d'humidite relative max pour le cas des BHP est 80");
  vek_assert(est_renseigne_integer(m_type_ciment), "Coefficient_fluage_BHP :Type ciment");
  // Class R is the only cement that passes, so the factor s behind fcm_t0 is 0.2 for
  // high-performance concrete.
  vek_assert(m_type_ciment == vek_par_type_ciment_ec_r,
             "Coefficient_fluage_BHP :Le type de ciment recommande pour les BHP est la classe R");
  // The strength is taken at the age of loading, not at the age of study, since it sets the size
  // and the speed of the basic creep.
  const double fcm_t0 = resistance_moyenne_compression_age(t0);
  double phi_b0, beta_bc, phi_d0;
  // Silica fume makes the final basic creep depend on the strength at loading, while without it
  // the value is fixed. beta_bc delays the basic creep and grows with the ratio of that strength
  // to fck.
  if (is_fumee_silice) {
    phi_b0 = 3.5999999046325684 / std::pow(fcm_t0, 0.3700000047683716);
    beta_bc = 0.3700000047683716 * std::exp(2.799999952316284 * fcm_t0 / fck);
    phi_d0 = 1000;
  } else {
    phi_b0 = 1.399999976158142;
    beta_bc = 0.4000000059604645 * std::exp(3.0999999046325684 * fcm_t0 / fck);
    // phi_d0 multiplies a difference of strains: drying shrinkage of 1e-4 gained between t0 and t
    // adds 0.32 to the coefficient here, and 0.1 with silica fume.
    phi_d0 = 3200;
  }
  // Basic creep.
  double phi_b = phi_b0;
  // An unset age keeps the final value phi_b0. Otherwise the age must not be below t0, because of
  // the square roots; at t = t0 basic creep is 0.
  if (est_renseigne_double(t)) phi_b = phi_b0 * std::sqrt(t - t0) / (std::sqrt(t - t0) + beta_bc);
  // Drying creep.
  const double phi_d =
      phi_d0 * (retrait_dessication_bhp(t, is_fumee_silice) - retrait_dessication_bhp(t0, is_fumee_silice));
  const double phi = phi_b + phi_d;
  return phi / (loc_1_05 * module_elastique_28j());
}

// Picks the shrinkage model by concrete type, as coefficient_fluage does for creep. The result is
// a plain strain, the sum of an autogenous and a drying part, with shortening counted positive.
double vek_beton_ec::deformation_retrait() const {
  vek_assert(loc_age_etude_valide(m_age_etude), "Deformation_retrait : Date etude materiau incorrecte");
  vek_assert(est_renseigne_integer(m_type_beton), "Deformation_retrait : Type de beton non renseigne");
  switch (m_type_beton) {
    case vek_par_type_beton_ec_normal: return deformation_retrait_beton_normal();
    case vek_par_type_beton_ec_bhp_sans_fumee_silice: return deformation_retrait_bhp(false);
    case vek_par_type_beton_ec_bhp_avec_fumee_silice: return deformation_retrait_bhp(true);
    default: vek_assert(false, "Deformation_retrait : Type de beton non valide");
  }
  return 0;
}

// εcs = εca + βds kh εcd,0, EN 1992-1-1 3.1.4 (3.8)-(3.13) and Annex B.2 (B.11)-(B.12).
double vek_beton_ec::deformation_retrait_beton_normal() const {
  const double t = m_age_etude;
  const double ts = m_age_fin_cure;
  const double rh = m_humidite_relative;
  const double fck = m_resistance_caracteristique_28j;
  vek_assert(est_renseigne_double(ts), "Deformation_retrait_beton_normal : Date de fin de cure non renseignee");
  vek_assert(est_renseigne_double(fck), "Deformation_retrait_beton_normal: Resistance caracteristique non renseigne");
  vek_assert(est_renseigne_double(m_rayon_moyen), "Deformation_retrait_beton_normal : Rayon moyen non renseigne");
  vek_assert(est_renseigne_double(rh), "Deformation_retrait_beton_normal : Humidite relative non renseigne");
  vek_assert(est_renseigne_integer(m_type_ciment), "Deformation_retrait_beton_normal : Type ciment ");
  const double h0 = 1000 * m_rayon_moyen;
  const double fcm = resistance_moyenne_compression_28j();
  // Autogenous shrinkage (3.11)-(3.13).
  double beta_as = 1;
  // Autogenous shrinkage runs from casting, so it uses t itself and not the time since curing
  // ended. At 28 days about 65 % of it is reached.
  if (est_renseigne_double(t)) beta_as = 1 - std::exp(-0.20000000298023224 * std::pow(t, 0.5));
  const double eps_ca = beta_as * 2.5 * (fck - 10) * loc_1e_6;
  // kh, Table 3.3, linear between its nodes.
  double kh;
  // Each branch gives the node value at both its ends, so kh has no jump: 1, 0.85, 0.75 and 0.7 at
  // h0 = 100, 200, 300 and 500. For example, h0 = 150 gives 0.925 and h0 = 400 gives 0.725.
  if (h0 <= 100) {
    kh = 1;
  } else if (h0 <= 200) {
    kh = 0.8500000238418579 * (h0 - 100) / 100 + (200 - h0) / 100;
  } else if (h0 <= 300) {
    kh = 0.75 * (h0 - 200) / 100 + 0.8500000238418579 * (300 - h0) / 100;
  } else if (h0 <= 500) {
    kh = 0.699999988079071 * (h0 - 300) / 200 + 0.75 * (500 - h0) / 200;
  } else {
    kh = 0.699999988079071;
  }
  // βds(t, ts), (3.10).
  double beta_ds = 1;
  // Drying counts from the end of curing, so the factor is 0 at t = ts and tends to 1. The term in
  // h0 to the power 1.5 makes thick members dry more slowly.
  if (est_renseigne_double(t)) beta_ds = (t - ts) / ((t - ts) + 0.03999999910593033 * std::sqrt(h0 * h0 * h0));
  // βRH, (B.12).
  const double rh100 = rh / 100;
  // rh = 80 gives about 0.756, and rh = 100 gives 0, which removes the drying part.
  const double beta_rh = 1.5499999523162842 * (1 - rh100 * rh100 * rh100);
  // αds1, αds2 by cement class.
  double alpha_ds1 = 0, alpha_ds2 = 0;
  // A faster cement raises alpha_ds1 and lowers alpha_ds2, and both changes increase drying
  // shrinkage. Class N with fcm = 38 and rh = 80 gives an eps_cd0 of about 2.7e-4.
  switch (m_type_ciment) {
    case vek_par_type_ciment_ec_s: alpha_ds1 = 3; alpha_ds2 = 0.12999999523162842; break;
    case vek_par_type_ciment_ec_n: alpha_ds1 = 4; alpha_ds2 = 0.11999999731779099; break;
    case vek_par_type_ciment_ec_r: alpha_ds1 = 6; alpha_ds2 = 0.10999999940395355; break;
    default: vek_assert(false, "Deformation_retrait_beton_normal : Type de ciment non valide");
  }
  // εcd,0, (B.11).
  const double eps_cd0 =
      0.8500000238418579 * (220 + 110 * alpha_ds1) * std::exp(-alpha_ds2 * fcm / 10) * loc_1e_6 * beta_rh;
  // The size factor kh and the time factor beta_ds act on drying alone; eps_ca already carries its
  // own time factor.
  return eps_ca + beta_ds * kh * eps_cd0;
}

// Autogenous plus drying shrinkage of high-performance concrete, EN 1992-2 Annex B.
double vek_beton_ec::deformation_retrait_bhp(bool is_fumee_silice) const {
  const double rh = m_humidite_relative;
  vek_assert(est_renseigne_double(m_age_fin_cure), "Deformation_retrait_BHP: Date de fin de cure non renseignee");
  vek_assert(est_renseigne_double(m_resistance_caracteristique_28j),
             "Deformation_retrait_BHP: Resistance caracteristique non renseigne");
  vek_assert(est_renseigne_double(m_rayon_moyen) && m_rayon_moyen > 0,
             "Deformation_retrait_BHP: Rayon moyen non renseigne");
  vek_assert(est_renseigne_double(rh), "Deformation_retrait_BHP: Humidite relative non renseigne");
  vek_assert(rh <= 80, "Deformation_retrait_BHP: La valeur d'humidite relative max pour le cas des BHP est 80");
  vek_assert(est_renseigne_integer(m_type_ciment), "Deformation_retrait_BHP:  Type ciment");
  vek_assert(m_type_ciment == vek_par_type_ciment_ec_r,
             "Deformation_retrait_BHP: Le type de ciment recommande pour les BHP est la classe R");
  // Both parts are taken at the age of study. The creep method calls the drying part by itself, at
  // two dates, which is why it is a separate method with a date argument.
  return retrait_endogene_bhp(m_age_etude) + retrait_dessication_bhp(m_age_etude, is_fumee_silice);
}

// Autogenous shrinkage of high-performance concrete, EN 1992-2 Annex B (B.13)-(B.15);
// fcm(t) is the strength at the age of study whatever the date asked.
double vek_beton_ec::retrait_endogene_bhp(double date_calcul) const {
  const double fck = m_resistance_caracteristique_28j;
  const double fcm_t = resistance_moyenne_compression_age_etude();
  // The limit of the branch below, whose exponential dies out with time. This test must come
  // before the date is compared with 28.
  if (!est_renseigne_double(date_calcul)) return (fck - 20) * 2.799999952316284 * loc_1e_6;
  if (date_calcul > 28) {
    return (fck - 20) * (2.799999952316284 - 1.100000023841858 * std::exp(-date_calcul / 96)) * loc_1e_6;
  }
  // Below this ratio the formula that follows nears 0 and would then turn negative: a ratio of 0.1
  // leaves a factor of only 0.02. At a ratio of 1 the factor is 2, so fck = 70 gives 1e-4.
  if (fcm_t / fck < 0.10000000149011612) return 0;
  return (fck - 20) * (2.200000047683716 * fcm_t / fck - 0.20000000298023224) * loc_1e_6;
}

// Drying shrinkage of high-performance concrete, EN 1992-2 Annex B (B.16)-(B.17).
double vek_beton_ec::retrait_dessication_bhp(double date_calcul, bool is_fumee_silice) const {
  vek_assert(est_renseigne_double(m_age_fin_cure),
             "Retrait_dessication_BHP : Erreur materiau : Date de fin de cure non renseignee");
  const double fck = m_resistance_caracteristique_28j;
  const double h0 = 1000 * m_rayon_moyen;
  // k is 18 up to fck = 55, then falls with strength: fck = 80 gives 13.2.
  const double k = fck <= 55 ? 18 : 30 - 0.20999999344348907 * fck;
  const double beta_cd = is_fumee_silice ? 0.007000000216066837 : 0.020999999716877937;
  // This is the final drying shrinkage. For fck = 80 and rh = 70 the bracket is about 6.8 and the
  // strain about 9e-5. Humidity is subtracted directly, so the bracket shrinks by one for each
  // point of humidity.
  const double a = k * (72 * std::exp(-0.04600000008940697 * fck) + 75 - m_humidite_relative) * loc_1e_6;
  if (!est_renseigne_double(date_calcul)) return a;
  const double dt = date_calcul - m_age_fin_cure;
  // Half of the final value is reached when dt equals beta_cd h0², which is 210 days for h0 = 100
  // without silica fume.
  return a * dt / (dt + beta_cd * h0 * h0);
}

// E(t0) / (1 + c E(t0)), E(t0) = βcc(t0)^0.3 Ecm: the effective modulus under
// a load applied at t0, EN 1992-1-1 7.4.3 (7.20).
double vek_beton_ec::module_elastique_differe_age_etude() const {
  vek_assert(loc_age_etude_valide(m_age_etude),
             "Module_elastique_differe_Age_etude :Date etude materiau incorrecte");
  vek_assert(est_renseigne_double(m_age_chargement), "Module_elastique_differe_Age_etude : Date de chargement");
  vek_assert(m_age_chargement > 2, "Module_elastique_differe_Age_etude : Date de chargement incorrecte");
  // The modulus is taken at the age of loading, because the elastic strain arises then; the age of
  // study enters only through the creep below.
  const double e_t0 = module_elastique_28j() * std::pow(calcul_beta_cc(m_age_chargement), loc_0_3);
  const double c = coefficient_fluage();
  // c is per MPa, so c * e_t0 is a pure number. In the example with a coefficient of 1.68 and
  // loading at 28 days, it is about 1.6 and the modulus falls from 32800 to about 12600 MPa.
  return e_t0 / (1 + c * e_t0);
}

// E (1 + w c E) / (1 + c E) = w E + (1 - w) E / (1 + c E), E = Ecm(t).
double vek_beton_ec::module_pondere_age_etude() const {
  vek_assert(est_renseigne_double(m_resistance_caracteristique_28j),
             "Module_pondere_Age_etude :Resistance caracteristique e 28j non renseignee");
  vek_assert(est_renseigne_double(m_ponderation_lois_ct_lt),
             "Module_pondere_Age_etude : Facteur de ponderation non renseignee");
  // Unlike the method above, this one starts from the modulus at the age of study, not at loading.
  const double e = module_elastique_age_etude();
  const double c = coefficient_fluage();
  const double w = m_ponderation_lois_ct_lt;
  // w = 1 gives the short-term modulus e and w = 0 the fully crept one, e / (1 + c e). With c e =
  // 1.6 and w = 0.5 the result is 1.8 / 2.6, about 0.69 of e.
  return e * (1 + w * c * e) / (1 + c * e);
}
