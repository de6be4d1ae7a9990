// The Eurocode reinforcing steel: reader of its "MATE" block, its design
// situations, its listing. Calls the material and situation classes, the
// reader and the note writer.
#include "materials/vek_gestion_acier_ec.hpp"

#include "reader/vek_erreurs.hpp"

void vek_materiau_acier_ec::editer_materiau() { vek_editer_materiau_acier_ec(*this); }
void vek_materiau_acier_ec::decoder_materiau(bool& erco) { vek_decoder_materiau_acier_ec(*this, erco); }

// Until the steel's reader is built, "ACIE" is refused as a kind keyword
// outside the table; no steel situation or listing can then be reached.
void vek_decoder_materiau_acier_ec(vek_materiau_acier_ec& /*materiau*/, bool& erco) {
  vek_attribut_incorrect("ACIE", erco);
}
void vek_editer_materiau_acier_ec(vek_materiau_acier_ec& /*materiau*/) {}
void vek_situation_acier_ec::editer_situation() {}
void vek_situation_acier_ec::decoder_situation(bool& /*erco*/) {}
