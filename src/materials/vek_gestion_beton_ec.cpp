// The Eurocode concrete: reader of its "MATE" block, its design situations,
// its listing. Calls the material and situation classes, the reader and the
// note writer.
#include "materials/vek_gestion_beton_ec.hpp"

#include "reader/vek_erreurs.hpp"

void vek_materiau_beton_ec::editer_materiau() { vek_editer_materiau_beton_ec(*this); }
void vek_materiau_beton_ec::decoder_materiau(bool& erco) { vek_decoder_materiau_beton_ec(*this, erco); }

// Until the concrete's reader is built, "BETO" is refused as a kind keyword
// outside the table; no concrete situation or listing can then be reached.
void vek_decoder_materiau_beton_ec(vek_materiau_beton_ec& /*materiau*/, bool& erco) {
  vek_attribut_incorrect("BETO", erco);
}
void vek_editer_materiau_beton_ec(vek_materiau_beton_ec& /*materiau*/) {}
void vek_situation_beton_ec::editer_situation() {}
void vek_situation_beton_ec::decoder_situation(bool& /*erco*/) {}
