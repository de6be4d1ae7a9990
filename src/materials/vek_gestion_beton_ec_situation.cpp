// Design situations of the Eurocode concrete: a default situation of a type,
// the filling of its calculator, its default coefficients and its strains.
// Calls the concrete calculator, the material and situation classes, the run
// options and the reader's stops.
#include <string>

#include "materials/vek_classe_beton_ec.hpp"
#include "materials/vek_gestion_beton_ec.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_options.hpp"
#include "reader/vek_utilit.hpp"

namespace {

constexpr double NR = vek_par_double_non_renseigne;

// Single-precision coefficients widened to double.
constexpr double loc_0_3 = 0.30000001192092896;
// The widened values differ slightly from the decimals: 0.45 x 30 MPa gives 13.4999996 instead of
// 13.5. Writing the plain decimal would shift the stress limits in the last digits.
constexpr double loc_0_45 = 0.44999998807907104;
constexpr double loc_0_6 = 0.6000000238418579;
constexpr double loc_0_7 = 0.699999988079071;
constexpr double loc_1_1 = 1.100000023841858;

// These range tests need the exposure constants of a family to be consecutive and in increasing
// order.
bool loc_classe_xd(int c) { return c >= vek_par_classe_exposition_xd1 && c <= vek_par_classe_exposition_xd3; }
bool loc_classe_xs(int c) { return c >= vek_par_classe_exposition_xs1 && c <= vek_par_classe_exposition_xs3; }
bool loc_classe_xf(int c) { return c >= vek_par_classe_exposition_xf1 && c <= vek_par_classe_exposition_xf4; }
// XC1 is left out on purpose of the range: it does not set the quasi-permanent coating
// coefficients to zero.
bool loc_classe_xc2_4(int c) { return c >= vek_par_classe_exposition_xc2 && c <= vek_par_classe_exposition_xc4; }

// Up to C90/105 the single-precision constants of Table 3.1 put n just below
// the law builders' bound 1.4 (from fck 89.436) and εc2 just above εcu2 (from
// 89.938): as defaults of the situation they are brought back onto those
// bounds when they miss them by less than 1e-6.
constexpr double loc_ecart_table_3_1 = 1e-6;

// For fck up to 90, n = 1.3999998 misses the bound by 2e-7 and becomes 1.4, while n = 1.39 is
// returned as it is. Above 90 the calculator's value is not touched.
double loc_degre_parabole_defaut(const vek_beton_ec& b) {
  const double n = b.degre_parabole();
  if (b.resistance_caracteristique_28j() <= 90 && n < 1.4 && 1.4 - n < loc_ecart_table_3_1) return 1.4;
  return n;
}

// Without this correction a peak strain a hair above the rupture strain would make the ultimate
// parabola refuse the law, as it requires rupture >= peak. Returning the rupture strain itself
// makes the two equal, which that test accepts.
double loc_deformation_pic_2_defaut(const vek_beton_ec& b) {
  const double eps_c2 = b.deformation_pic_2();
  const double eps_cu2 = b.deformation_rupture_2();
  if (b.resistance_caracteristique_28j() <= 90 && eps_c2 > eps_cu2 && eps_c2 - eps_cu2 < loc_ecart_table_3_1)
    return eps_cu2;
  return eps_c2;
}

}  // namespace

// The order of the steps matters: material pointer, ages and type come first, then the calculator
// filled from them, then the coefficients and strains read from the calculator, and the laws last
// because they use all of these.
void vek_materiau_beton_ec::creer_situation_beton(int type_situation) {
  // The cast is unchecked and relies on the added situation keeping the type passed in the same
  // call.
  auto& s = static_cast<vek_situation_beton_ec&>(
      vek_ajouter_situation_materiau(*this, vek_situation_beton_ec(), get_titre_materiau().vue()));
  const chaine<vek_par_lg_nom> label = vek_conversion_en_label_situation(type_situation);
  s.m_pt_materiau = this;
  // Ages: short term in service and construction (and in accident and seismic
  // situations under the return to state 0), infinite age of study otherwise.
  const bool court_terme = type_situation == vek_par_situation_exploitation_service ||
                           type_situation == vek_par_situation_construction ||
                           (vek_situation_accidentelle(type_situation) && vek_option_retour_etat_0);
  // This age becomes the calculator's age of study, where the not-given value stands for infinite
  // age.
  s.m_age_chargement_q = court_terme ? 28.0 : NR;
  s.m_age_chargement_g = 28;
  s.m_age_fin_cure = 0;
  // Weight w of the strain factor k: with c Ecm(t) = 2, w = 1 gives k = 1, w = 0.5 gives 1.5 and w
  // = 0 gives 3.
  s.m_ponderation_lois_ct_lt = vek_option_ponderation_lois_ct_lt;
  s.set_type_situation_projet(type_situation);
  s.creer_beton_situation_ec();
  s.affectation_coefficents_ec();
  s.assigner_deformations();
  s.set_titre_situation(label.vue());
  s.set_label_situation(label.vue());
  // Accidental situations get an ultimate law but no serviceability laws, which is why their
  // modular ratio can stay not given.
  if (!vek_situation_accidentelle(type_situation)) s.creer_lois_beton_els_ec();
  s.creer_lois_beton_elu_ec();
}

// Needs the material pointer and the three ages already set. The G age feeds the loading age and
// the Q age the age of study; swapping them would change creep and every strength taken at the age
// of study.
void vek_situation_beton_ec::creer_beton_situation_ec() {
  vek_beton_ec& b = m_le_beton_ec;
  b.set_resistance_caracteristique_28j(m_pt_materiau->get_fck());
  b.set_type_ciment(m_pt_materiau->m_type_ciment);
  b.set_type_beton(m_pt_materiau->m_type_beton);
  b.set_humidite_relative(m_pt_materiau->m_humidite_relative);
  b.set_rayon_moyen(m_pt_materiau->m_rayon_moyen);
  b.set_age_chargement(m_age_chargement_g);
  b.set_age_etude(m_age_chargement_q);
  b.set_age_fin_cure(m_age_fin_cure);
  b.set_ponderation_lois_ct_lt(m_ponderation_lois_ct_lt);
}

// Overwrites the coefficients with the defaults of the situation type, so values given by the user
// must be applied after this call.
void vek_situation_beton_ec::affectation_coefficents_ec() {
  vek_assert(est_renseigne_double(m_le_beton_ec.resistance_caracteristique_28j()),
             "Vek_Affectation_coefficents_EC : Beton situation non cree");
  const int type = get_type_situation_projet();
  const vek_materiau_beton_ec& m = *m_pt_materiau;
  const int expo = m.m_classe_exposition;
  const bool precontraint = m.m_is_beton_precontraint;

  // Not given differs from zero: the law builders take a not-given compression coefficient as no
  // limit, whereas 0 is a real limit at zero stress.
  m_coeff_sigma_max_els_car = m_coeff_sigma_max_els_fre = m_coeff_sigma_max_els_qp = NR;
  m_coeff_sigma_min_els_car = m_coeff_sigma_min_els_fre = m_coeff_sigma_min_els_qp = NR;
  m_coeff_sigma_min_enrobage_els_car = m_coeff_sigma_min_enrobage_els_fre = m_coeff_sigma_min_enrobage_els_qp = NR;
  m_coefficient_partiel_elu = NR;
  m_alpha_compression = 1;
  m_degre_parabole_elu = m_degre_parabole_els = loc_degre_parabole_defaut(m_le_beton_ec);

  // kcc: compression limit of the characteristic and frequent laws
  // (EN 1992-1-1 7.2 (2), fatigue 6.8.7 (2)); piles 0.3.
  double kcc = 1;
  if (m.m_is_critere_fatigue_simplifie_comp || loc_classe_xd(expo) || loc_classe_xs(expo) || loc_classe_xf(expo))
    kcc = loc_0_6;
  // Tested last so that a pile keeps 0.3 whatever its exposure: with fck(t) = 30 MPa the limit is
  // 9 MPa, against 18 with 0.6 and 30 with 1.
  if (m.get_categorie_zone_section() == vek_par_categorie_zone_section_pieu) kcc = loc_0_3;
  // kct: tension coefficient of the frequent law of prestressed concrete.
  const double kct = m.m_is_critere_fatigue_simplifie_trac ? 0.0 : 1.0;
  // Coating coefficients of prestressed concrete by exposure (EN 1992-1-1 Table 7.1N).
  double enrobage_fre = kct, enrobage_qp_service = kct, enrobage_qp_construction = loc_0_7;
  if (loc_classe_xd(expo) || loc_classe_xs(expo)) enrobage_fre = 0;
  // XC2 to XC4 cancel the quasi-permanent coating tension but leave the frequent one at kct; XD
  // and XS cancel both.
  if (loc_classe_xc2_4(expo) || loc_classe_xd(expo) || loc_classe_xs(expo)) {
    enrobage_qp_service = 0;
    enrobage_qp_construction = 0;
  }

  // A starting value for the three combinations: the two service types replace the quasi-permanent
  // one below, the other types keep kcc.
  m_coeff_sigma_max_els_car = m_coeff_sigma_max_els_fre = m_coeff_sigma_max_els_qp = kcc;
  if (precontraint) m_coeff_sigma_min_els_car = 1;

  switch (type) {
    case vek_par_situation_exploitation_service:
    case vek_par_situation_exploitation_infinie:
      m_coefficient_partiel_elu = 1.5;
      // Used by the equivalent linear law as E = 200000 / ratio: 5 gives 40000 MPa and 15 gives
      // about 13333 MPa. The weighted law replaces it with its own ratio.
      m_coefficient_equivalence_els = type == vek_par_situation_exploitation_service ? 5 : 15;
      m_coeff_sigma_max_els_qp = loc_0_45;
      if (precontraint) {
        // When kct is 0 the uncracked law gets a tension limit of zero, because 0 counts as given
        // and the fallback to 1 x fctm(t) does not apply.
        m_coeff_sigma_min_els_fre = kct;
        m_coeff_sigma_min_els_qp = kct;
        m_coeff_sigma_min_enrobage_els_fre = enrobage_fre;
        m_coeff_sigma_min_enrobage_els_qp = enrobage_qp_service;
      }
      break;
    case vek_par_situation_construction:
      m_coefficient_partiel_elu = 1.5;
      m_coefficient_equivalence_els = 5;
      if (precontraint) {
        m_coeff_sigma_min_els_qp = loc_0_7;
        m_coeff_sigma_min_enrobage_els_qp = enrobage_qp_construction;
      }
      break;
    case vek_par_situation_accident:
      // Divides the ultimate strength: fck(t) = 30 MPa gives about 25 MPa here, against 20 MPa
      // with 1.5.
      m_coefficient_partiel_elu = 1.2000000476837158;
      m_coefficient_equivalence_els = NR;
      break;
    case vek_par_situation_seisme:
      m_coefficient_partiel_elu = 1.2999999523162842;
      m_coefficient_equivalence_els = NR;
      break;
    default:
      vek_assert(false, " Affectation_coefficents_EC:  Cas impossible");
  }
}

// Fills just the strains not yet given, so user values survive. Defaults from an earlier call
// survive too: after a change of law type they must be put back to not given first.
void vek_situation_beton_ec::assigner_deformations() {
  const vek_beton_ec& b = m_le_beton_ec;
  m_ecm_t = b.module_elastique_age_etude();
  // The modulus here is the one at 28 days with a factor 1.05, whereas the strain factor k uses
  // the modulus at the age of study, so this value is not the product found in k.
  m_phi_t = b.coefficient_fluage() * 1.0499999523162842 * b.module_elastique_28j();
  const bool caisson = m_pt_materiau->get_categorie_zone_section() == vek_par_categorie_zone_section_caisson;
  // Bilinear takes the strains of index 3; every other ultimate law type takes those of index 2.
  // For a box section the rupture is 1.1 times the default peak, so a peak of 2 per mille ends at
  // 2.2. A given peak above that end gets the law refused.
  if (m_type_loi_elu == vek_par_type_loi_bilineaire) {
    if (!est_renseigne_double(m_deformation_elu_pic)) m_deformation_elu_pic = b.deformation_pic_3();
    if (!est_renseigne_double(m_deformation_elu_rupture))
      m_deformation_elu_rupture = caisson ? loc_1_1 * b.deformation_pic_3() : b.deformation_rupture_3();
  } else {
    if (!est_renseigne_double(m_deformation_elu_pic)) m_deformation_elu_pic = loc_deformation_pic_2_defaut(b);
    if (!est_renseigne_double(m_deformation_elu_rupture))
      m_deformation_elu_rupture = caisson ? loc_1_1 * loc_deformation_pic_2_defaut(b) : b.deformation_rupture_2();
  }
  // The linear laws use no strain, so theirs stay as they are. The parabola is built from the peak
  // alone, without strain end; the rupture value appears in the listing.
  if (m_type_loi_els == vek_par_type_loi_parabole) {
    if (!est_renseigne_double(m_deformation_els_pic)) m_deformation_els_pic = loc_deformation_pic_2_defaut(b);
    if (!est_renseigne_double(m_deformation_els_rupture)) m_deformation_els_rupture = b.deformation_rupture_2();
  }
}
