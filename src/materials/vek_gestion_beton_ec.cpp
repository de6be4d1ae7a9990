// The Eurocode concrete: the bindings of the material's and the situation's
// operations to their reader and listing. Its situations, laws, reader and
// listing are in the other vek_gestion_beton_ec_*.cpp sources.
#include "materials/vek_gestion_beton_ec.hpp"

void vek_materiau_beton_ec::editer_materiau() { vek_editer_materiau_beton_ec(*this); }
void vek_materiau_beton_ec::decoder_materiau(bool& erco) { vek_decoder_materiau_beton_ec(*this, erco); }
void vek_situation_beton_ec::editer_situation() { vek_editer_situation_beton_ec(*this); }
void vek_situation_beton_ec::decoder_situation(bool& erco) { vek_decoder_situation_beton_ec(*this, erco); }
