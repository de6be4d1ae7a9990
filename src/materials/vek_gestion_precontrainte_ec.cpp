// The Eurocode prestressing steel: reader of its "MATE" block, its design
// situations, its listing and its strengths. Calls the material and situation
// classes, the reader and the note writer.
#include "materials/vek_gestion_precontrainte_ec.hpp"

#include "reader/vek_erreurs.hpp"

void vek_materiau_precontrainte_ec::editer_materiau() { vek_editer_materiau_precontrainte_ec(*this); }
void vek_materiau_precontrainte_ec::decoder_materiau(bool& erco) {
  vek_decoder_materiau_precontrainte_ec(*this, erco);
}
double vek_materiau_precontrainte_ec::get_fp0_1k() const { return vek_get_fp0_1k(*this); }
double vek_materiau_precontrainte_ec::get_fpk() const { return vek_get_fpk(*this); }

double vek_get_fp0_1k(const vek_materiau_precontrainte_ec& materiau) { return materiau.m_fp0_1k; }
double vek_get_fpk(const vek_materiau_precontrainte_ec& materiau) { return materiau.m_fpk; }

// Until the steel's reader is built, "PREC" is refused as a kind keyword
// outside the table; no steel situation or listing can then be reached.
void vek_decoder_materiau_precontrainte_ec(vek_materiau_precontrainte_ec& /*materiau*/, bool& erco) {
  vek_attribut_incorrect("PREC", erco);
}
void vek_editer_materiau_precontrainte_ec(vek_materiau_precontrainte_ec& /*materiau*/) {}
void vek_situation_precontrainte_ec::editer_situation() {}
void vek_situation_precontrainte_ec::decoder_situation(bool& /*erco*/) {}
