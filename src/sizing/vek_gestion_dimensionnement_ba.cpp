// Reinforced-concrete sizing of one load set that is not phased: the section
// active, its sizeable bars declared, the load frame fixed, every G+Q force of
// every limit state collected as one load case and all of them sized in one
// run. Calls the command reader, the mechanics store, the note writer, the
// materials, the section model and the loads.
#include <string>
#include <vector>

#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "reader/vek_erreurs.hpp"
#include "section/vek_gestion_section.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"

void vek_dimensionner_ba(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations, bool editer_resultats,
                         int& statut) {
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

  const auto taille = static_cast<std::size_t>(nb_efforts);
  sc2_matrice les_efforts_section(3, nb_efforts);
  std::vector<vek_label_dim> les_label_situation(taille);
  std::vector<vek_label_dim> les_label_etat_limite(taille);
  std::vector<vek_titre_effort_dim> les_titre_effort(taille);
  std::vector<int> les_num_etat_lim_sc2(taille);
  std::vector<int> les_etats_efforts(taille, sc2_par_etat_tampon);

  int k = 0;
  for (int i = 1; i <= n; ++i) {
    vek_label_dim label_situation;
    vek_label_dim label_etat_limite;
    vek_get_situation_sollicitations(section, sollicitations, i, label_situation, label_etat_limite);
    bool erreur = false;
    vek_assert_commande(
        vek_existe_etat_limite_situation_section(nom_section, label_situation.vue(), label_etat_limite.vue()),
        "Dimensionnement impossible - " + std::string(label_situation.trim()) + "-" +
            std::string(label_etat_limite.trim()) + ": Non defini pour un des materiaux",
        erreur);
    if (erreur) vek_arret();
    const int num_etat_lim_sc2 =
        vek_get_no_etat_limite_sc2_materiau(nom_materiau.vue(), label_situation.vue(), label_etat_limite.vue());
    for (const vek_effort& effort : vek_get_efforts_etat_limite_sollicitations_gq(section, sollicitations, i)) {
      // Never more forces than counted: the count and the list come from the same rule.
      vek_assert(k < nb_efforts, " Vek_Dimensionner_BA : cas impossible 2");
      const auto uk = static_cast<std::size_t>(k);
      les_label_situation[uk] = label_situation;
      les_label_etat_limite[uk] = label_etat_limite;
      les_titre_effort[uk] = effort.m_titre.vue();
      les_num_etat_lim_sc2[uk] = num_etat_lim_sc2;
      les_efforts_section(0, k) = effort.m_n;
      les_efforts_section(1, k) = effort.m_my;
      les_efforts_section(2, k) = effort.m_mz;
      ++k;
    }
  }
  vek_assert(k == nb_efforts, " Vek_Dimensionner_BA : cas impossible 2");

  vek_dimensionner_section(nom_section, nom_sollicitations, les_label_situation, les_label_etat_limite,
                           les_titre_effort, num_section_sc2, les_num_etat_lim_sc2, les_etats_efforts,
                           les_efforts_section, editer_resultats, statut);
}
