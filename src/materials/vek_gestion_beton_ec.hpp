// The Eurocode concrete ("MATE" "BETO"): the material with its defaults and
// its design-situation class; its reader, situations and listing.
// Calls the material and situation classes, the reader and the note writer.
#pragma once

#include "materials/vek_classe_beton.hpp"
#include "materials/vek_classe_beton_ec.hpp"
#include "materials/vek_classe_situation_materiau.hpp"

// A design situation of a Eurocode concrete.
class vek_situation_beton_ec : public uef_element_copiable<vek_situation_beton_ec, vek_situation_materiau> {
 public:
  void editer_situation() override;
  void decoder_situation(bool& erco) override;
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
};

// Reads the rest of a "MATE" "BETO" block.
void vek_decoder_materiau_beton_ec(vek_materiau_beton_ec& materiau, bool& erco);
// Lists the concrete, its situations and their laws.
void vek_editer_materiau_beton_ec(vek_materiau_beton_ec& materiau);
