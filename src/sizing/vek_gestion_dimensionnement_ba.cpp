// Reinforced-concrete sizing of one load set that is not phased: the section
// active, its sizeable bars declared, the load frame fixed, every G+Q force of
// every limit state collected as one load case and all of them sized in one
// run. Calls the command reader, the mechanics store, the note writer, the
// materials, the section model, the loads and the checks (load frame, pair of
// labels tested against the materials).
#include <string>
#include <vector>

#include "checks/vek_etapes_precontrainte.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "reader/vek_erreurs.hpp"
#include "section/vek_gestion_section.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"

void vek_dimensionner_ba(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations, bool editer_resultats,
                         vek_statut_dimensionnement& statut, bool& erco) {
  const std::string_view section = nom_section.vue();
  const std::string_view sollicitations = nom_sollicitations.vue();
  utl_02_ecrire_puce("Type de dimensionnement : B\xE9ton arm\xE9");

  const int num_section_sc2 = vek_get_numero_sc2_section(nom_section);
  const vek_nom_32 nom_materiau = vek_get_nom_materiau_principal_section(nom_section);
  vek_activer_section(nom_section);
  vek_declarer_aciers_passifs_dimensionnables_section(nom_section);
  vek_fixer_repere_sollicitations(nom_section, nom_sollicitations, num_section_sc2);

  // Count of the load cases: every limit state brings at least one.
  const int n = vek_get_nb_etats_limites_sollicitations(section, sollicitations);
  int nb_efforts = 0;
  for (int i = 1; i <= n; ++i) {
    const int nb = vek_get_nb_efforts_etat_limite_sollicitations_gq(section, sollicitations, i);
    vek_assert(nb > 0, " Vek_Dimensionner_BA : cas impossible 1");
    nb_efforts += nb;
  }
  vek_assert(nb_efforts > 0, " Vek_Dimensionner_BA : cas impossible 2");

  // Each G+Q force a case of the buffer state in the pair of its limit
  // state, tested against every material. Never more forces than counted:
  // the count and the list come from the same rule.
  vek_cas_dimensionnement cas(nb_efforts);
  for (int i = 1; i <= n; ++i) {
    vek_label_dim label_situation;
    vek_label_dim label_etat_limite;
    vek_get_situation_sollicitations(section, sollicitations, i, label_situation, label_etat_limite);
    const vek_paire_etat_limite paire =
        vek_paire_etat_limite_controlee(nom_section, nom_materiau.vue(), label_situation.vue(),
                                        label_etat_limite.vue(), "Dimensionnement impossible - ");
    for (const vek_effort& effort : vek_get_efforts_etat_limite_sollicitations_gq(section, sollicitations, i))
      vek_ajouter_cas_dimensionnement(cas, sc2_par_etat_tampon, paire, effort.m_titre.vue(), vek_triplet_effort(effort),
                                      " Vek_Dimensionner_BA : cas impossible 2");
  }
  vek_assert(cas.nu_effort == nb_efforts, " Vek_Dimensionner_BA : cas impossible 2");

  vek_dimensionner_section(nom_section, nom_sollicitations, num_section_sc2, cas, editer_resultats, statut, erco);
}
