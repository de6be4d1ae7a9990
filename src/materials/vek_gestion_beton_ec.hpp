// The Eurocode concrete ("MATE" "BETO"): the material with its defaults and
// its design-situation class; its reader, situations, laws and listing.
// Calls the material and situation classes, the concrete calculator, the
// section-mechanics store's law builders, the reader and the note writer.
#pragma once

#include <string_view>

#include "materials/vek_classe_beton.hpp"
#include "materials/vek_classe_beton_ec.hpp"
#include "materials/vek_classe_situation_materiau.hpp"

// Behaviours of the concrete laws: instantaneous, long-term, weighted between
// the two, equivalent (modular ratio). The laws are built for 3 and 4 only.
inline constexpr int vek_par_type_loi_beton_instantanee = 1;
inline constexpr int vek_par_type_loi_beton_differee = 2;
inline constexpr int vek_par_type_loi_beton_ponderee = 3;
inline constexpr int vek_par_type_loi_beton_equivalente = 4;

class vek_materiau_beton_ec;

// A design situation of a Eurocode concrete: its calculator filled for the
// situation's ages, the coefficients and strains of its laws (defaults of the
// situation type, the material's exposure, section kind and prestressing, then
// the user's values), and the laws of its limit states in the store.
// Coefficients: compression limits x fck(t), tension and coating limits
// x fctm(t); an unset coating coefficient means no coating-zone check.
class vek_situation_beton_ec : public uef_element_copiable<vek_situation_beton_ec, vek_situation_materiau> {
 public:
  vek_beton_ec m_le_beton_ec;                     // the calculator of this situation
  vek_materiau_beton_ec* m_pt_materiau = nullptr;  // the owning material (not owned)
  int m_type_loi_els = vek_par_type_loi_lineaire;  // 1 linear, 3 parabola, 5 equivalent linear
  int m_type_loi_elu = vek_par_type_loi_parabole;  // 2 bilinear, 3 parabola
  double m_age_chargement_q = vek_par_double_non_renseigne;  // variable loads, days: the age of study
  double m_age_chargement_g = vek_par_double_non_renseigne;  // permanent loads, days: the age at loading
  double m_age_fin_cure = vek_par_double_non_renseigne;      // end of curing, days
  double m_ponderation_lois_ct_lt = vek_par_double_non_renseigne;  // w, 1 short term, 0 long term
  double m_coefficient_equivalence_els = vek_par_double_non_renseigne;  // n = 200000 / Ec
  double m_coeff_sigma_max_els_car = vek_par_double_non_renseigne;
  double m_coeff_sigma_min_els_car = vek_par_double_non_renseigne;
  double m_coeff_sigma_max_els_fre = vek_par_double_non_renseigne;
  double m_coeff_sigma_min_els_fre = vek_par_double_non_renseigne;
  double m_coeff_sigma_max_els_qp = vek_par_double_non_renseigne;
  double m_coeff_sigma_min_els_qp = vek_par_double_non_renseigne;
  double m_coeff_sigma_min_enrobage_els_car = vek_par_double_non_renseigne;
  double m_coeff_sigma_min_enrobage_els_fre = vek_par_double_non_renseigne;
  double m_coeff_sigma_min_enrobage_els_qp = vek_par_double_non_renseigne;
  double m_coefficient_partiel_elu = vek_par_double_non_renseigne;  // γc
  double m_alpha_compression = vek_par_double_non_renseigne;        // αcc
  double m_degre_parabole_elu = vek_par_double_non_renseigne;
  double m_degre_parabole_els = vek_par_double_non_renseigne;
  double m_deformation_elu_pic = vek_par_double_non_renseigne;  // before weighting
  double m_deformation_elu_rupture = vek_par_double_non_renseigne;
  double m_deformation_els_pic = vek_par_double_non_renseigne;
  double m_deformation_els_rupture = vek_par_double_non_renseigne;
  double m_ecm_t = vek_par_double_non_renseigne;     // Ecm(t), MPa (listed)
  double m_phi_t = vek_par_double_non_renseigne;     // φ(t, t0) (listed)
  double m_eps_c2_t = vek_par_double_non_renseigne;  // peak strain of the ultimate law after weighting

  void editer_situation() override;
  void decoder_situation(bool& erco) override;

  // Fills the strains still unset and records Ecm(t) and φ(t, t0).
  void assigner_deformations();
  void creer_loi_beton_bilineaire_ec_elu(int no_materiau_zone, int type_comportement_beton,
                                         double coefficient_partiel, std::string_view label_loi);
  // Fills the calculator from the material and the situation's ages and weighting.
  void creer_beton_situation_ec();
  void creer_loi_beton_parabole_ec_els(int no_materiau_zone, int type_comportement_beton, double coeff_sigma_max,
                                       std::string_view label_loi);
  void creer_lois_beton_bilineaires_ec_elu(int no_materiau_zone, int type_comportement_beton);
  void creer_loi_beton_parabole_ec_elu(int no_materiau_zone, int type_comportement_beton,
                                       double coefficient_partiel, std::string_view label_loi);
  void creer_loi_beton_lineaire_ec_els(int no_materiau_zone, int type_comportement_beton, double coeff_sigma_max,
                                       double coeff_sigma_min, bool is_section_fissuree, std::string_view label_loi);
  // Writes the default coefficients of the situation's type.
  void affectation_coefficents_ec();
  void creer_lois_beton_lineaires_ec_els_non_fissuree(int no_materiau_zone, int type_comportement_beton);
  void creer_lois_beton_lineaires_ec_els_fissuree(int no_materiau_zone, int type_comportement_beton);
  void creer_lois_beton_paraboles_ec_elu(int no_materiau_zone, int type_comportement_beton);
  void creer_lois_beton_paraboles_ec_els(int no_materiau_zone, int type_comportement_beton);
  // The ultimate law of the situation.
  void creer_lois_beton_elu_ec();
  // The three mechanical laws, then the serviceability laws of the situation.
  void creer_lois_beton_els_ec();
};

// A Eurocode concrete; its kind (1 reinforced, 2 prestressed) is set by its reader.
class vek_materiau_beton_ec : public uef_element_copiable<vek_materiau_beton_ec, vek_beton> {
 public:
  int m_type_ciment = vek_par_type_ciment_ec_n;
  int m_type_beton = vek_par_type_beton_ec_normal;
  double m_humidite_relative = 70.0;  // relative humidity of the environment, %
  double m_rayon_moyen = 0.25;        // mean radius of the member, m
  int m_classe_exposition = vek_par_classe_exposition_x0;
  bool m_is_beton_precontraint = false;
  bool m_is_critere_fatigue_simplifie_comp = true;
  bool m_is_critere_fatigue_simplifie_trac = true;

  void editer_materiau() override;
  void decoder_materiau(bool& erco) override;
  // Appends the default situation of a type 1 to 5, with its laws.
  void creer_situation_beton(int type_situation);
};

// Reads the rest of a "MATE" "BETO" block.
void vek_decoder_materiau_beton_ec(vek_materiau_beton_ec& materiau, bool& erco);
// Reads one "SITU" block of a concrete, from the word after "SITU" to "FIN_SITU".
void vek_decoder_situation_beton_ec(vek_situation_beton_ec& situation, bool& erco);
// Lists the concrete, its situations and their laws.
void vek_editer_materiau_beton_ec(vek_materiau_beton_ec& materiau);
// Lists one situation of a concrete and the laws of its limit states.
void vek_editer_situation_beton_ec(vek_situation_beton_ec& situation);
