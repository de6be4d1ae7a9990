// The structural steel ("MATE" "CHAR"): the material with its defaults and
// its design-situation class; its reader, situations and listing.
// Calls the material and situation classes, the reader and the note writer.
#pragma once

#include "containers/uef_utilit.hpp"
#include "materials/vek_classe_materiau.hpp"
#include "materials/vek_classe_situation_materiau.hpp"
#include "materials/vek_gestion_aciers.hpp"

class vek_materiau_acier_charpente;

// A design situation of a structural steel: the coefficients of every steel
// (vek_situation_acier; its ultimate law bilinear by default, its
// serviceability law always linear) and the ultimate strain of the perfectly
// plastic law.
class vek_situation_acier_charpente
    : public vek_situation_acier_de<vek_situation_acier_charpente, vek_materiau_acier_charpente> {
 public:
  vek_situation_acier_charpente() { m_type_loi_elu = vek_par_type_loi_bilineaire; }

  // The stop of a material of another class given to `set_pt_materiau`.
  static constexpr std::string_view arret_materiau = "Vek_Situation_acier_charpente : Cas impossible";
  double m_epsilon_rupture_pp_elu = vek_par_double_non_renseigne;

  void editer_situation() override;
  void decoder_situation(bool& erco) override;

  // Default stress limits, partial factor, modulus and ultimate-law parameters, from fy and fu.
  void affectation_coefficients_charpente_ec();
  // The nearly perfectly plastic ultimate law: the bilinear law with
  // f_r = 1.01 f / gamma and c = 1, bounded at +-eps_u.
  void creer_loi_acier_charpente_plastique_parfaite_ec_elu(int no_materiau_zone, double limite_elasticite_garantie,
                                                           double module_elasticite, double epsilon_rupture,
                                                           double coefficient_partiel, bool travail_en_compression,
                                                           std::string_view label_loi);

  double limite_elasticite_garantie() const override;
  bool travail_en_compression() const override;
  const vek_famille_lois_acier& famille_lois() const override;
  void fixer_coefficients_defaut() override;
  void creer_lois_meca(int no_materiau_zone, std::span<const int> numeros) override;
  void creer_lois_acier_plastique_parfait_ec_elu(int no_materiau_zone) override;
};

// A structural steel (kind 6).
class vek_materiau_acier_charpente : public uef_element_copiable<vek_materiau_acier_charpente, vek_materiau> {
 public:
  double m_fy = vek_par_double_non_renseigne;  // yield strength, MPa
  double m_fu = vek_par_double_non_renseigne;  // ultimate tensile strength, MPa
  // The two strengths as written, on which their order is judged.
  uef_ecrit m_fy_ecrit{vek_par_double_non_renseigne};
  uef_ecrit m_fu_ecrit{vek_par_double_non_renseigne};

  void editer_materiau() override;
  void decoder_materiau(bool& erco) override;
  // Appends a default situation of that type, with its coefficients and laws.
  void creer_situation_acier(int type_situation);
};

// The factory of `creer_situation_acier`.
void vek_creer_situation_acier_charpente(vek_materiau_acier_charpente& materiau, int type_situation);

// Reads the rest of a "MATE" "CHAR" block.
void vek_decoder_materiau_acier_charpente(vek_materiau_acier_charpente& materiau, bool& erco);
// Lists the steel, its situations and their laws.
void vek_editer_materiau_acier_charpente(vek_materiau_acier_charpente& materiau);
// Reads one "SITU" block of the steel; lists one situation.
void vek_decoder_situation_acier_charpente(vek_situation_acier_charpente& situation, bool& erco);
void vek_editer_situation_acier_charpente(vek_situation_acier_charpente& situation);
