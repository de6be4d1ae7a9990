// The reinforced-concrete check of one load set without construction phases:
// every combined force of every limit state brought into equilibrium on the
// whole section, with pivot C on the ultimate limit states and the
// interaction diagram when asked. Calls the command reader's errors and stops,
// the note writer, the mechanics store, the materials, the section model, the
// loads and the checks of this module.
#include <string>
#include <vector>

#include "checks/vek_etapes_precontrainte.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "section/vek_gestion_section.hpp"

// Opens a section in the mechanics store, then walks the limit states of a load set, solving the
// equilibrium of each combined force in turn and handing the resulting strains to the pivot C
// check. Several helpers here also serve the check by construction phases: opening the section,
// controlling the material pair, writing the headings, recognising ultimate limit states. The
// store numbers of the section and of the limit state, with the erco flag, link the steps. Opening
// comes first, because it activates the section and sets its load frame before any force is
// applied.
void vek_fixer_repere_sollicitations(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                     int num_section_sc2) {
  double y_rep = 0.0, z_rep = 0.0, alpha_rep = 0.0;
  vek_get_repere_chargement_sollicitations(nom_section.vue(), nom_sollicitations.vue(), y_rep, z_rep, alpha_rep);
  // Any frame is one the store takes.
  sc2_ier ier{};
  sc2_fixer_repere_sollicitation(num_section_sc2, y_rep, z_rep, alpha_rep, ier);
}

// Returns the store number so that callers can pass it to every later solve without looking it up
// again. The phased check deactivates the section afterwards, for each limit state, and then
// activates zones phase by phase.
int vek_ouvrir_section_justification(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations) {
  const int num_section_sc2 = vek_get_numero_sc2_section(nom_section);
  vek_activer_section(nom_section);
  vek_fixer_repere_sollicitations(nom_section, nom_sollicitations, num_section_sc2);
  return num_section_sc2;
}

// Both checks call this before asking the material for the store number of the same situation and
// limit state.
void vek_justifier_limite_etat_materiaux(const vek_nom_32& nom_section, const vek_label_32& label_situation,
                                         const vek_label_32& label_etat_limite) {
  vek_controler_paire_etat_limite(nom_section, label_situation.vue(), label_etat_limite.vue(),
                                  "Justification impossible - ");
}

namespace {

// " Etat limite : ... - situation:...".
std::string loc_texte_etat_limite(const vek_label_32& label_situation, const vek_label_32& label_etat_limite) {
  // Trimming drops the padding of the labels: situation "S1" with limit state "ELU_DURABLE" gives
  // " Etat limite : ELU_DURABLE - situation:S1".
  return " Etat limite : " + std::string(label_etat_limite.trim()) + " - situation:" +
         std::string(label_situation.trim());
}

}  // namespace

void vek_ecrire_etat_limite_console(const vek_label_32& label_situation, const vek_label_32& label_etat_limite,
                                    std::string_view ligne_avant) {
  plt_ecrire(plt_unite_console, (fmt_libre() << ligne_avant).texte());
  plt_ecrire(plt_unite_console, (fmt_libre() << loc_texte_etat_limite(label_situation, label_etat_limite)).texte());
}

// The note receives only the title; ligne_avant goes to the console alone.
void vek_ecrire_etat_limite_justification(const vek_label_32& label_situation, const vek_label_32& label_etat_limite,
                                          std::string_view ligne_avant) {
  vek_ecrire_etat_limite_console(label_situation, label_etat_limite, ligne_avant);
  utl_02_ecrire_titre(loc_texte_etat_limite(label_situation, label_etat_limite), 3);
}

// An exact match on two labels, not a test of the "ELU_" prefix, so a new ultimate label would
// skip pivot C until added here.
bool vek_est_etat_limite_ultime(const vek_label_32& label_etat_limite) {
  return label_etat_limite == "ELU_DURABLE" || label_etat_limite == "ELU_ACCIDENT";
}

bool vek_est_etat_limite_enrobage(const vek_label_32& label_etat_limite) {
  return label_etat_limite == "ELS_CAR" || label_etat_limite == "ELS_FRE" || label_etat_limite == "ELS_QP";
}

// Wider than the cover test above: "ELS_CAR" passes both, while any other label starting with
// "ELS_" passes only this one.
bool vek_est_etat_limite_service(const vek_label_32& label_etat_limite) {
  return label_etat_limite.trim().starts_with("ELS_");
}

// erco is read as well as written: if it is already true on entry, the section is still opened but
// no limit state is walked.
void vek_justifier_sollicitations_ba(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                     bool controle_bornes, bool pivot_c_justifie, bool& erco) {
  // 1 to 3. Section, activation, load frame.
  const vek_nom_32 nom_materiau = vek_get_nom_materiau_principal_section(nom_section);
  const int num_section_sc2 = vek_ouvrir_section_justification(nom_section, nom_sollicitations);

  // 4. Each limit state.
  const int n = vek_get_nb_etats_limites_sollicitations(nom_section.vue(), nom_sollicitations.vue());
  // Limit states are numbered from 1, and i is the key for both the labels and the forces.
  for (int i = 1; i <= n && !erco; ++i) {
    vek_label_32 label_situation, label_etat_limite;
    vek_get_situation_sollicitations(nom_section.vue(), nom_sollicitations.vue(), i, label_situation,
                                     label_etat_limite);
    vek_justifier_limite_etat_materiaux(nom_section, label_situation, label_etat_limite);
    const int num_etat_lim_sc2 =
        vek_get_no_etat_limite_sc2_materiau(nom_materiau.vue(), label_situation.vue(), label_etat_limite.vue());
    vek_ecrire_etat_limite_justification(label_situation, label_etat_limite);
    const std::vector<vek_effort> les_efforts_gq =
        vek_get_efforts_etat_limite_sollicitations_gq(nom_section.vue(), nom_sollicitations.vue(), i);
    for (const vek_effort& effort : les_efforts_gq) {
      const vek_triplet efforts_section = vek_triplet_effort(effort);
      vek_triplet deform_section{};
      bool justifiee = false;
      // Only erco stops the walk. A force that leaves justifiee false without raising erco still
      // goes on to pivot C and the next force, unlike a G force in the phased check, which ends
      // its limit state.
      const vek_issue_equilibre issue = vek_solliciter_section(
          nom_section, label_situation, label_etat_limite, effort.m_titre.vue(), controle_bornes, num_section_sc2,
          num_etat_lim_sc2, efforts_section, vek_editer_justification, deform_section, justifiee, erco);
      // Leaves before pivot C, the diagram and the remaining limit states.
      if (erco) return;
      if (pivot_c_justifie && vek_est_etat_limite_ultime(label_etat_limite))
        vek_justifier_pivot_c(nom_section, num_section_sc2, label_situation, deform_section, issue);
    }
    // Drawn once per limit state, after its whole list of forces has been solved.
    if (mod_glo_afficher_interactions)
      vek_afficher_interactions(vek_bornes_diagramme, nom_section, label_situation, label_etat_limite,
                                num_section_sc2, num_etat_lim_sc2, les_efforts_gq);
  }
}
