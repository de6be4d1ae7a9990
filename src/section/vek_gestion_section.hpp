// Sections: the "SECT" command, the section class (root of its zone tree, with
// its flat zone list, material list, main material, extents and shear
// morphology), the registry of sections numbered 1, 2, 3 in the mechanics
// store, and the lookups of a section by name. Calls the command reader, the
// containers, the mechanics store, the materials and the zone classes.
#pragma once

#include <array>

#include "containers/uef_classe_vector.hpp"
#include "section/vek_classe_nom.hpp"
#include "section/vek_gestion_zone.hpp"
#include "shear/cis_morphologie_section.hpp"

class vek_section final : public vek_zone_generalisee {
 public:
  vek_genre_zone genre() const override { return vek_genre_zone::section; }

  // Reads the body of "SECT" after its name, up to and including "FIN_SECT".
  void decoder_zone(bool& erco) override;
  // Warns of every point of a sub-zone lying outside its mother zone.
  void controle_section(bool& erco);
  // Reads one zone declared at section level ("CHAR", "CONT" or "PREC").
  void decoder_sous_section(const vek_mot& type_zone, bool& erco);
  // The distinct material names of the zones, in the order of the flat list.
  void lister_materiaux();
  // Names and numbers a new section.
  void initialiser_section(const vek_nom_32& nom_section);
  // The flat list: for each section-level zone, its descendants, then itself.
  void lister_zones(bool& erco);
  // The extents of every point of every zone, with the zones' margins.
  void emprise_section();

  uef_vector m_toutes_les_zones_de_la_section;   // vek_zone_generalisee_pointeur
  uef_vector m_tous_les_materiaux_de_la_section;  // vek_nom
  std::array<double, 2> m_y_min_max = {0, 0};
  std::array<double, 2> m_z_min_max = {0, 0};
  vek_nom m_nom_materiau_principal;
  cis_morphologie_section m_morphologie;
};

// The registry: one handle per section, in the order of the "SECT" commands,
// and the last section number handed out in the store.
extern uef_vector vek_mod_les_sections;
extern int vek_mod_numero_courant_section_sc2;

// Handler of "SECT".
void vek_decoder_creer_section(bool& erco);

// Lookups by the 32-character name (exact comparison).
bool vek_existe_section(const vek_nom_32& nom_section);
// Null when no section has that name.
vek_section* vek_get_pt_section(const vek_nom_32& nom_section);
// 2147483647 when no section has that name.
int vek_get_numero_sc2_section(const vek_nom_32& nom_section);
