// The structural steel: reader of its "MATE" block, its design situations,
// its listing. Calls the material and situation classes, the reader and the
// note writer.
#include "materials/vek_gestion_acier_charpente.hpp"

#include "reader/vek_erreurs.hpp"

void vek_materiau_acier_charpente::editer_materiau() { vek_editer_materiau_acier_charpente(*this); }
void vek_materiau_acier_charpente::decoder_materiau(bool& erco) {
  vek_decoder_materiau_acier_charpente(*this, erco);
}

// Until the steel's reader is built, "CHAR" is refused as a kind keyword
// outside the table; no steel situation or listing can then be reached.
void vek_decoder_materiau_acier_charpente(vek_materiau_acier_charpente& /*materiau*/, bool& erco) {
  vek_attribut_incorrect("CHAR", erco);
}
void vek_editer_materiau_acier_charpente(vek_materiau_acier_charpente& /*materiau*/) {}
void vek_situation_acier_charpente::editer_situation() {}
void vek_situation_acier_charpente::decoder_situation(bool& /*erco*/) {}
