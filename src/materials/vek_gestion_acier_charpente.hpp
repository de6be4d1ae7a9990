// The structural steel ("MATE" "CHAR"): the material with its defaults and
// its design-situation class; its reader, situations and listing.
// Calls the material and situation classes, the reader and the note writer.
#pragma once

#include "materials/vek_classe_materiau.hpp"
#include "materials/vek_classe_situation_materiau.hpp"

// A design situation of a structural steel.
class vek_situation_acier_charpente
    : public uef_element_copiable<vek_situation_acier_charpente, vek_situation_materiau> {
 public:
  void editer_situation() override;
  void decoder_situation(bool& erco) override;
};

// A structural steel (kind 6).
class vek_materiau_acier_charpente : public uef_element_copiable<vek_materiau_acier_charpente, vek_materiau> {
 public:
  double m_fy = vek_par_double_non_renseigne;  // yield strength, MPa
  double m_fu = vek_par_double_non_renseigne;  // ultimate tensile strength, MPa

  void editer_materiau() override;
  void decoder_materiau(bool& erco) override;
};

// Reads the rest of a "MATE" "CHAR" block.
void vek_decoder_materiau_acier_charpente(vek_materiau_acier_charpente& materiau, bool& erco);
// Lists the steel, its situations and their laws.
void vek_editer_materiau_acier_charpente(vek_materiau_acier_charpente& materiau);
