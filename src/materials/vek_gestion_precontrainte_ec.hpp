// The Eurocode prestressing steel ("MATE" "PREC"): the material with its
// defaults, its strengths and its design-situation class; its reader,
// situations and listing. Calls the material and situation classes, the
// reader and the note writer.
#pragma once

#include <array>
#include <string_view>

#include "containers/uef_utilit.hpp"
#include "materials/vek_classe_materiau.hpp"
#include "materials/vek_classe_situation_materiau.hpp"
#include "materials/vek_gestion_aciers.hpp"

// Tendon types (read "TORO", "FIL", "BARR") and their listing names, five
// characters blank-padded (index type - 1): a bar is listed as "CABLE".
inline constexpr int vek_par_type_cable_toron = 1;
inline constexpr int vek_par_type_cable_fil = 2;
inline constexpr int vek_par_type_cable_barre = 3;
inline constexpr std::array<std::string_view, 3> vek_par_type_cable = {"TORON", "FIL", "CABLE"};
inline constexpr int vek_par_lg_type_cable = 5;

class vek_materiau_precontrainte_ec;

// A design situation of a prestressing steel: the coefficients of every steel
// (vek_situation_acier) and the two stress limits of the perfectly plastic
// ultimate law (MPa; the compressive one negative by default).
class vek_situation_precontrainte_ec
    : public vek_situation_acier_de<vek_situation_precontrainte_ec, vek_materiau_precontrainte_ec> {
 public:
  // The stop of a material of another class given to `set_pt_materiau`.
  static constexpr std::string_view arret_materiau = "Vek_Situation_precontrainte_EC : Cas impossible";
  double m_sigma_lim_traction_pp_elu = vek_par_double_non_renseigne;
  double m_sigma_lim_compression_pp_elu = vek_par_double_non_renseigne;

  void editer_situation() override;
  void decoder_situation(bool& erco) override;

  // Default stress limits, partial factor, modulus and ultimate-law parameters
  // of the situation type, from the material's strengths and tendon type.
  void affectation_coefficents_ec();
  // The perfectly plastic ultimate law: the plateau law of f / gamma to twice
  // its yield strain, without bounds (the two limits bound nothing).
  void creer_loi_precontrainte_plastique_parfaite_ec_elu(int no_materiau_zone, double limite_elasticite_garantie,
                                                         double module_elasticite, double sigma_lim_traction,
                                                         double sigma_lim_compression, double coefficient_partiel,
                                                         bool travail_en_compression, std::string_view label_loi);

  double limite_elasticite_garantie() const override;
  bool travail_en_compression() const override;
  const vek_famille_lois_acier& famille_lois() const override;
  void fixer_coefficients_defaut() override;
  void creer_lois_meca(int no_materiau_zone, std::span<const int> numeros) override;
  void creer_lois_acier_plastique_parfait_ec_elu(int no_materiau_zone) override;
};

// A Eurocode prestressing steel (kind 4).
class vek_materiau_precontrainte_ec : public uef_element_copiable<vek_materiau_precontrainte_ec, vek_materiau> {
 public:
  double m_fp0_1k = vek_par_double_non_renseigne;  // characteristic 0.1 % proof stress, MPa
  double m_fpk = vek_par_double_non_renseigne;     // characteristic tensile strength, MPa
  // The two strengths as written, on which their order and the limit of a
  // tendon's tension are judged.
  uef_ecrit m_fp0_1k_ecrit{vek_par_double_non_renseigne};
  uef_ecrit m_fpk_ecrit{vek_par_double_non_renseigne};
  int m_type_precontrainte = vek_par_type_cable_toron;

  void editer_materiau() override;
  void decoder_materiau(bool& erco) override;
  // Appends a default situation of that type, with its coefficients and laws.
  void creer_situation_precontrainte(int type_situation);
  double get_fp0_1k() const;
  double get_fpk() const;
  // The largest tension of a tendon, min(0.8 fpk, 0.9 fp0.1k), MPa (EN 1992-1-1
  // 5.10.2.1), of the strengths as written.
  uef_ecrit tension_limite_ecrite() const;
};

// The factory of `creer_situation_precontrainte`.
void vek_creer_situation_precontrainte(vek_materiau_precontrainte_ec& materiau, int type_situation);

// Reads the rest of a "MATE" "PREC" block.
void vek_decoder_materiau_precontrainte_ec(vek_materiau_precontrainte_ec& materiau, bool& erco);
// Lists the steel, its situations and their laws.
void vek_editer_materiau_precontrainte_ec(vek_materiau_precontrainte_ec& materiau);
// Reads one "SITU" block of the steel; lists one situation.
void vek_decoder_situation_precontrainte_ec(vek_situation_precontrainte_ec& situation, bool& erco);
void vek_editer_situation_precontrainte_ec(vek_situation_precontrainte_ec& situation);
// fp0,1k and fpk as they stand (the largest double when not given).
double vek_get_fp0_1k(const vek_materiau_precontrainte_ec& materiau);
double vek_get_fpk(const vek_materiau_precontrainte_ec& materiau);
