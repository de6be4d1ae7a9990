// The Eurocode prestressing steel ("MATE" "PREC"): the material with its
// defaults, its strengths and its design-situation class; its reader,
// situations and listing. Calls the material and situation classes, the
// reader and the note writer.
#pragma once

#include <array>
#include <string_view>

#include "materials/vek_classe_materiau.hpp"
#include "materials/vek_classe_situation_materiau.hpp"

// Tendon types (read "TORO", "FIL", "BARR") and their listing names, five
// characters blank-padded (index type - 1): a bar is listed as "CABLE".
inline constexpr int vek_par_type_cable_toron = 1;
inline constexpr int vek_par_type_cable_fil = 2;
inline constexpr int vek_par_type_cable_barre = 3;
inline constexpr std::array<std::string_view, 3> vek_par_type_cable = {"TORON", "FIL", "CABLE"};
inline constexpr int vek_par_lg_type_cable = 5;

// A design situation of a prestressing steel.
class vek_situation_precontrainte_ec
    : public uef_element_copiable<vek_situation_precontrainte_ec, vek_situation_materiau> {
 public:
  void editer_situation() override;
  void decoder_situation(bool& erco) override;
};

// A Eurocode prestressing steel (kind 4).
class vek_materiau_precontrainte_ec : public uef_element_copiable<vek_materiau_precontrainte_ec, vek_materiau> {
 public:
  double m_fp0_1k = vek_par_double_non_renseigne;  // characteristic 0.1 % proof stress, MPa
  double m_fpk = vek_par_double_non_renseigne;     // characteristic tensile strength, MPa
  int m_type_precontrainte = vek_par_type_cable_toron;

  void editer_materiau() override;
  void decoder_materiau(bool& erco) override;
  double get_fp0_1k() const;
  double get_fpk() const;
};

// Reads the rest of a "MATE" "PREC" block.
void vek_decoder_materiau_precontrainte_ec(vek_materiau_precontrainte_ec& materiau, bool& erco);
// Lists the steel, its situations and their laws.
void vek_editer_materiau_precontrainte_ec(vek_materiau_precontrainte_ec& materiau);
// fp0,1k and fpk as they stand (the largest double when not given).
double vek_get_fp0_1k(const vek_materiau_precontrainte_ec& materiau);
double vek_get_fpk(const vek_materiau_precontrainte_ec& materiau);
