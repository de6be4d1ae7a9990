// The operations of the zone classes that the reinforcement layouts and the
// steel plates provide: the "PROF", "OPTI" and "LITS" blocks, the closing of a
// reinforcement zone and the laying of the automatic bars of an outline.
// Until those readers are built the zone block refuses "FERR", "PROF", "OPTI"
// and "LITS" before reaching them, and only the explicit bars are entered.
// Calls the command reader and the zone finaliser.
#include "mechanics/store/sc2_par_parametres.hpp"
#include "reader/vek_erreurs.hpp"
#include "section/vek_gestion_zone.hpp"

void vek_zone::decoder_profils(bool& erco) { vek_attribut_incorrect("PROFILS", erco); }

void vek_zone::decoder_options_ferraillage(bool& erco) {
  vek_attribut_incorrect("OPTION_FERRAILLAGE_AUTOMATIQUE", erco);
}

void vek_zone::decoder_lits(bool& erco) { vek_attribut_incorrect("LITS", erco); }

void vek_ferraillage::traiter_zone(bool& erco) {
  if (erco || m_type_ferraillage != vek_par_ferraillage_explicite) return;
  m_type_zone_sc2 = sc2_par_semis;
  finaliser_zone(erco);
}

// Explicit bars are entered at their own closing word; the automatic layouts
// and layers are laid here once the outline is in the store.
void vek_contour::traiter_ferraillages_automatiques_ou_en_lits(bool&) {}
