// The readers of the predefined shapes of a zone block ("RECT", "REC_",
// "CIRC", "TUBE", "TE", "TE_E", "I_SY", "I_NO", "CAIS"), which build the
// zone's outline with generated point numbers. Until they are built the zone
// block refuses these keywords before reaching them. Calls the command reader.
#include "reader/vek_erreurs.hpp"
#include "section/vek_gestion_zone.hpp"

void vek_zone::decoder_zone_rectangle(bool& erco) { vek_attribut_incorrect("RECT", erco); }
void vek_zone::decoder_zone_rectangle_evide(bool& erco) { vek_attribut_incorrect("REC_", erco); }
void vek_zone::decoder_zone_circulaire(bool& erco) { vek_attribut_incorrect("CIRC", erco); }
void vek_zone::decoder_zone_tube(bool& erco) { vek_attribut_incorrect("TUBE", erco); }
void vek_zone::decoder_zone_en_te(bool& erco) { vek_attribut_incorrect("TE", erco); }
void vek_zone::decoder_zone_te_encorbellement(bool& erco) { vek_attribut_incorrect("TE_E", erco); }
void vek_zone::decoder_zone_en_i(bool& erco) { vek_attribut_incorrect("I_SY", erco); }
void vek_zone::decoder_zone_en_i_non_symetrique(bool& erco) { vek_attribut_incorrect("I_NO", erco); }
void vek_zone::decoder_zone_caisson(bool& erco) { vek_attribut_incorrect("CAIS", erco); }
