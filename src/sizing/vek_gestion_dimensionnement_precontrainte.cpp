// One pass of the prestressed sizing of a load set by construction phases, by
// the return-to-state-0 and the weighted-law methods: each builds its tree of
// states, collects its load cases and ends with one sizing run
// (vek_dimensionner_section). Until they are built, each stops the run as an
// internal impossibility naming the procedure. Calls the command reader.
#include "reader/vek_erreurs.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"

void vek_dimensionner_phasage_bp_etat_0(const vek_nom_32&, const vek_nom_32&, bool, int&) {
  vek_assert(false, "Vek_Dimensionner_phasage_BP_etat_0 : Cas impossible");
}

void vek_dimensionner_phasage_bp_ec(const vek_nom_32&, const vek_nom_32&, bool, int&) {
  vek_assert(false, "Vek_Dimensionner_phasage_BP_EC : Cas impossible");
}
