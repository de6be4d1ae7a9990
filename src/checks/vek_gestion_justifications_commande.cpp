// The "JUST" command: its options, the load sets it checks one by one, and the
// dispatch of one load set to the check of its section's kind; the module
// state the command sets for its checks. Calls the command reader, the note
// writer, the section model, the loads and the checks of this module.
#include "checks/vek_gestion_justifications.hpp"

bool mod_glo_afficher_interactions = false;
chaine<4> mod_glo_composante_fixee = "MZ";
double mod_glo_valeur_fixee = 0.0;
bool mod_glo_sollicitation_en_repere_brut = false;
int mod_glo_no_diagramme = 0;
