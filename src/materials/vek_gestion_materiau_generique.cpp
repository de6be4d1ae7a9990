// The user-defined material: reader of its "MATE" block, of its situations,
// laws and intervals, creation of its laws in the store, its listing.
// Calls the material classes, the law listing, the reader, the store and the
// note writer.
#include "materials/vek_gestion_materiau_generique.hpp"

#include "reader/vek_erreurs.hpp"

void vek_materiau_generique::editer_materiau() { vek_editer_materiau_generique(*this); }
void vek_materiau_generique::decoder_materiau(bool& erco) { vek_decoder_materiau_generique(*this, erco); }
void vek_situation_materiau_generique::editer_situation() { vek_editer_situation_materiau_generique(*this); }
void vek_situation_materiau_generique::decoder_situation(bool& erco) {
  vek_decoder_situation_materiau_generique(*this, erco);
}

void vek_decoder_materiau_generique(vek_materiau_generique& /*materiau*/, bool& erco) {
  vek_attribut_incorrect("SPEC", erco);
}
void vek_decoder_situation_materiau_generique(vek_situation_materiau_generique& /*situation*/, bool& /*erco*/) {}
void vek_editer_materiau_generique(vek_materiau_generique& /*materiau*/) {}
void vek_editer_situation_materiau_generique(vek_situation_materiau_generique& /*situation*/) {}
