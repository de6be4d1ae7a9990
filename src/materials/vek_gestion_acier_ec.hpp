// The Eurocode reinforcing steel ("MATE" "ACIE"): the material with its
// defaults and its design-situation class; its reader, situations and listing.
// Calls the material and situation classes, the reader and the note writer.
#pragma once

#include <array>
#include <string_view>

#include "materials/vek_classe_materiau.hpp"
#include "materials/vek_classe_situation_materiau.hpp"

// Ductility classes of the steel (EN 1992-1-1 Annex C) and their listing names (index class - 1).
inline constexpr int vek_par_type_acier_ec_a = 1;
inline constexpr int vek_par_type_acier_ec_b = 2;
inline constexpr int vek_par_type_acier_ec_c = 3;
inline constexpr std::array<std::string_view, 3> vek_par_type_acier = {"T_A", "T_B", "T_C"};
inline constexpr int vek_par_lg_type_acier = 3;

// A design situation of a reinforcing steel.
class vek_situation_acier_ec : public uef_element_copiable<vek_situation_acier_ec, vek_situation_materiau> {
 public:
  void editer_situation() override;
  void decoder_situation(bool& erco) override;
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
};

// Reads the rest of a "MATE" "ACIE" block.
void vek_decoder_materiau_acier_ec(vek_materiau_acier_ec& materiau, bool& erco);
// Lists the steel, its situations and their laws.
void vek_editer_materiau_acier_ec(vek_materiau_acier_ec& materiau);
