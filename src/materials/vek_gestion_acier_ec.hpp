// The Eurocode reinforcing steel ("MATE" "ACIE"): the material with its
// defaults and its design-situation class; its reader, situations and listing.
// Calls the material and situation classes, the reader and the note writer.
#pragma once

#include <array>
#include <string_view>

#include "materials/vek_classe_materiau.hpp"
#include "materials/vek_classe_situation_materiau.hpp"
#include "materials/vek_gestion_aciers.hpp"

// Ductility classes of the steel (EN 1992-1-1 Annex C) and their listing names (index class - 1).
inline constexpr int vek_par_type_acier_ec_a = 1;
inline constexpr int vek_par_type_acier_ec_b = 2;
inline constexpr int vek_par_type_acier_ec_c = 3;
inline constexpr std::array<std::string_view, 3> vek_par_type_acier = {"T_A", "T_B", "T_C"};
inline constexpr int vek_par_lg_type_acier = 3;

class vek_materiau_acier_ec;

// A design situation of a reinforcing steel: the coefficients of every steel
// (vek_situation_acier), the crack widths of the frequent and quasi-permanent
// combinations (m) and the ultimate strain of the perfectly plastic law.
class vek_situation_acier_ec : public vek_situation_acier_de<vek_situation_acier_ec, vek_materiau_acier_ec> {
 public:
  // The stop of a material of another class given to `set_pt_materiau`.
  static constexpr std::string_view arret_materiau = "Vek_Situation_acier_EC : Cas impossible";
  double m_ouverture_fissure_max_els_freq = vek_par_double_non_renseigne;
  double m_ouverture_fissure_max_els_quas = vek_par_double_non_renseigne;
  double m_epsilon_rupture_pp_elu = vek_par_double_non_renseigne;

  void editer_situation() override;
  void decoder_situation(bool& erco) override;

  // Default crack widths from the material's exposure class and section kind
  // (none in situations 4 and 5).
  void fixer_parametres_defaut_situation();
  // Default stress limits, partial factor, modulus and ultimate-law parameters
  // of the situation type, from the material's data: the serviceability
  // limits min(k3 fyk, fatigue cap), which the crack widths cap when the laws
  // are made.
  void affectation_coefficents_ec();
  // The limits whose defaults the fatigue criterion caps (characteristic
  // tension and compression, quasi-permanent and frequent tension) capped by
  // it, a "PARA" coefficient included; with the simplified crack criterion,
  // outside accident and earthquake, the quasi-permanent and frequent tensile
  // limits also capped by their crack widths, min(limit, 1e6 w) MPa (w in m),
  // the widths given or the defaults.
  void plafonner_limites_els() override;
  // The perfectly plastic ultimate law: plateau at f / gamma to eps_u, bounded in tension at -eps_u.
  void creer_loi_acier_plastique_parfaite_ec_elu(int no_materiau_zone, double limite_elasticite_garantie,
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

// A Eurocode reinforcing steel (kind 3).
class vek_materiau_acier_ec : public uef_element_copiable<vek_materiau_acier_ec, vek_materiau> {
 public:
  double m_fyk = vek_par_double_non_renseigne;  // characteristic yield strength, MPa
  int m_type_acier = vek_par_type_acier_ec_a;
  int m_classe_exposition = vek_par_classe_exposition_x0;
  bool m_is_acier_confine = false;
  bool m_is_critere_fatigue_simplifie = true;
  bool m_is_critere_fissuration_simplifie = true;
  bool m_is_section_ba = true;  // reinforced ("BA"), not prestressed ("BP")

  void editer_materiau() override;
  void decoder_materiau(bool& erco) override;
  // Appends a default situation of that type, with its coefficients and laws.
  void creer_situation_acier(int type_situation);
};

// The factory of `creer_situation_acier`.
void vek_creer_situation_acier(vek_materiau_acier_ec& materiau, int type_situation);
// Reads the rest of a "MATE" "ACIE" block.
void vek_decoder_materiau_acier_ec(vek_materiau_acier_ec& materiau, bool& erco);
// Lists the steel, its situations and their laws.
void vek_editer_materiau_acier_ec(vek_materiau_acier_ec& materiau);
// Reads one "SITU" block of the steel; lists one situation.
void vek_decoder_situation_acier_ec(vek_situation_acier_ec& situation, bool& erco);
void vek_editer_situation_acier_ec(vek_situation_acier_ec& situation);
