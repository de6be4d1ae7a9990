// The prestressed check of one limit state of a load set without construction
// phases, by the return-to-state-0 method and by the weighted-law method: per
// permanent force, tensioning, permanent equilibrium, grouting (and, by the
// return to state 0, the permanent state of the tendons), then each variable
// force on top with the coating-zone and pivot C checks, and the diagram.
// Calls the command reader's options, the note writer, the section model,
// the loads, the prestressing steps and the checks of this module.
#include <algorithm>
#include <string>
#include <vector>

#include "checks/vek_etapes_precontrainte.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_options.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

// Length of the title of a combined force.
constexpr std::size_t loc_lg_titre_efforts = 240;

constexpr std::string_view loc_debut_message_paire = "Justification impossible - ";

// One limit state by either method.
void loc_justifier_sollicitations_bp(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                     bool controle_bornes, bool pivot_c_justifie, int no_etat_limite,
                                     vek_methode_precontrainte methode, bool& erco) {
  const bool retour_etat_0 = methode == vek_methode_precontrainte::retour_etat_0;

  // Section, load set, labels.
  const int num_section_sc2 = vek_get_numero_sc2_section(nom_section);
  const vek_sollicitations* pt_sollicitation = vek_get_pt_sollicitations(nom_section.vue(), nom_sollicitations.vue());
  const vek_nom_32 nom_materiau = vek_get_nom_materiau_principal_section(nom_section);
  const int num_materiau_sc2 = retour_etat_0 ? vek_get_materiau_numero_sc2(nom_materiau.vue()) : 0;
  const bool prec_iso_incluse = vek_est_precontrainte_iso_incluse(nom_section.vue(), nom_sollicitations.vue());
  vek_label_32 label_situation;
  vek_label_32 label_etat_limite;
  vek_get_situation_sollicitations(nom_section.vue(), nom_sollicitations.vue(), no_etat_limite, label_situation,
                                   label_etat_limite);

  // The pairs of the steps, each tested against every material. The return
  // to state 0 writes its heading first, the weighted-law method after.
  if (retour_etat_0) vek_ecrire_etat_limite_justification(label_situation, label_etat_limite);
  const vek_paires_retour_etat_0 paires =
      vek_paires_etat_limite_methode(methode, nom_section, nom_materiau.vue(), label_situation.vue(),
                                     label_etat_limite.vue(), loc_debut_message_paire);
  if (!retour_etat_0) vek_ecrire_etat_limite_justification(label_situation, label_etat_limite);
  const vek_paire_etat_limite& finale = paires.finale;
  const bool note_instantane = retour_etat_0 && vek_option_retour_etat_0 && vek_type_option_retour_etat_0 == 1;

  std::vector<vek_effort> les_efforts_p_ou_gp;
  std::vector<vek_effort> les_efforts_q_ou_gq;
  vek_get_efforts_permanents_variables(nom_section.vue(), nom_sollicitations.vue(), no_etat_limite,
                                       pt_sollicitation->m_est_precontrainte_postendue, les_efforts_p_ou_gp,
                                       les_efforts_q_ou_gq);
  // Without a variable force each permanent state is the state checked.
  const bool sans_variable = les_efforts_q_ou_gq.empty();

  int numero_permanent = 0;
  for (const vek_effort& effort_p : les_efforts_p_ou_gp) {
    ++numero_permanent;
    // The section without its tendons, then the tendons of this force alone.
    vek_desactiver_section(nom_section);
    vek_activer_section(nom_section, true);
    const int nb_tensions = effort_p.m_les_tensions.nombre();

    // Tensioning, the permanent equilibrium, grouting at its plane and, by
    // the return to state 0, the permanent state of the tendons.
    vek_cables_effort cables;
    vek_triplet deform_section{0.0, 0.0, 0.0};
    const vek_etat_permanent_diagramme etat{.numero = numero_permanent, .titre = std::string(effort_p.m_titre.trim())};
    const std::string titre_permanent =
        sans_variable ? vek_titre_etat_permanent_sans_variable(effort_p.m_titre.vue(), loc_lg_titre_efforts) : "";
    const vek_issue_equilibre issue_permanente = vek_etape_permanente(
        methode, nom_section, num_section_sc2, num_materiau_sc2, paires, prec_iso_incluse, effort_p,
        retour_etat_0 ? "Vek_Justifier_sollicitations_BP_ETAT_0 : cas impossible 1"
                      : "Vek_Justifier_sollicitations_BP_EC : cas impossible",
        cables, deform_section, erco,
        {.editer = vek_editer_justification, .controle_bornes = controle_bornes, .titre = titre_permanent});
    if (erco) return;
    if (sans_variable)
      vek_justifier_etat_precontraint(nom_section, num_section_sc2, paires.permanente, pivot_c_justifie, methode,
                                      cables.les_noms_cables, cables.les_zones_cables, cables.les_rhos,
                                      deform_section, issue_permanente);
    // Nothing more for a permanent force out of equilibrium; its diagram is not drawn.
    if (issue_permanente != vek_issue_equilibre::equilibre) {
      if (mod_glo_afficher_interactions)
        vek_signaler_diagramme_non_trace(nom_section, finale.label_situation, finale.label_etat_limite,
                                         "etat permanent non equilibre", &etat);
      continue;
    }

    // Each variable force on top of the permanent one.
    for (const vek_effort& effort_q : les_efforts_q_ou_gq) {
      const vek_triplet efforts_section =
          vek_somme_triplets(vek_triplet_effort(effort_p), vek_triplet_effort(effort_q));
      const std::string titre_efforts =
          vek_titre_efforts_combines(effort_p.m_titre.vue(), " + ", effort_q.m_titre.vue(), loc_lg_titre_efforts);
      if (note_instantane) utl_02_ecrire_note(vek_note_retour_etat_0_instantane);
      vek_triplet deform_section_q{0.0, 0.0, 0.0};
      bool justifiee = false;
      const vek_issue_equilibre issue =
          vek_solliciter_section(nom_section, finale.label_situation, finale.label_etat_limite, titre_efforts,
                                 controle_bornes, num_section_sc2, finale.num_etat_lim_sc2, efforts_section,
                                 vek_editer_justification, deform_section_q, justifiee, erco);
      if (erco) return;
      vek_justifier_etat_precontraint(nom_section, num_section_sc2, finale, pivot_c_justifie, methode,
                                      cables.les_noms_cables, cables.les_zones_cables, cables.les_rhos,
                                      deform_section_q, issue);
    }

    // The diagram of this permanent state, with its tendons and its forces:
    // the permanent force with each variable force on top.
    if (mod_glo_afficher_interactions) {
      const std::vector<vek_effort> les_efforts_p = {effort_p};
      if (nb_tensions > 0)
        vek_afficher_interactions(vek_bornes_diagramme, nom_section, finale.label_situation, finale.label_etat_limite,
                                  num_section_sc2, finale.num_etat_lim_sc2, les_efforts_p, &les_efforts_q_ou_gq,
                                  &cables.les_tensions_tendues, &cables.les_zones_cables, prec_iso_incluse, &etat);
      else
        vek_afficher_interactions(vek_bornes_diagramme, nom_section, finale.label_situation, finale.label_etat_limite,
                                  num_section_sc2, finale.num_etat_lim_sc2, les_efforts_p, &les_efforts_q_ou_gq,
                                  nullptr, nullptr, std::nullopt, &etat);
    }
  }
}

}  // namespace

void vek_justifier_zones_enrobage_cables(const vek_nom_32& nom_section, int num_section_sc2,
                                         const vek_paire_etat_limite& paire,
                                         std::span<const vek_nom_32> les_noms_cables,
                                         std::span<const int> les_zones_cables, std::span<const double> les_rhos,
                                         const vek_triplet& deform_section, vek_synthese_enrobage synthese) {
  utl_02_ecrire_titre("Justification zone d'enrobage des cables injectes", 3);
  utl_02_debut_puce();
  bool justifie = true;
  int nb_zones_verifiees = 0;
  const std::string etat(paire.label_etat_limite.trim());
  if (!vek_est_etat_limite_enrobage(paire.label_etat_limite)) {
    // An uncracked state: the coating limits belong to its cracked state.
    utl_02_ecrire_puce("Etat limite " + etat + " (beton non fissure) : zones d'enrobage sans objet, verifiees sous " +
                       etat.substr(0, etat.size() - std::string_view("_NF").size()));
  } else {
    // Each grouted tendon (a coefficient above 0: "INJE 0" leaves the tendon
    // to its tension, as one not grouted); a tendon listed again (a chain of
    // construction phases) is grouted when one of its entries is.
    std::vector<int> zones_injectees;
    for (std::size_t k = 0; k < les_rhos.size(); ++k)
      if (vek_cable_injecte(les_rhos[k])) zones_injectees.push_back(les_zones_cables[k]);
    std::vector<std::string> non_injectes;
    for (std::size_t k = 0; k < les_rhos.size(); ++k) {
      if (vek_cable_injecte(les_rhos[k])) {
        if (vek_justifier_zone_enrobage_precontrainte(nom_section, les_noms_cables[k], num_section_sc2,
                                                      les_zones_cables[k], paire.num_etat_lim_sc2,
                                                      paire.label_situation, paire.label_etat_limite, deform_section,
                                                      justifie))
          ++nb_zones_verifiees;
        continue;
      }
      const std::string nom(les_noms_cables[k].trim());
      if (std::find(zones_injectees.begin(), zones_injectees.end(), les_zones_cables[k]) == zones_injectees.end() &&
          std::find(non_injectes.begin(), non_injectes.end(), nom) == non_injectes.end())
        non_injectes.push_back(nom);
    }
    if (!non_injectes.empty()) {
      std::string noms;
      for (const std::string& n : non_injectes) noms += (noms.empty() ? "" : ", ") + n;
      utl_02_ecrire_puce(non_injectes.size() == 1
                             ? "Cable " + noms + " : cable non injecte : zone d'enrobage sans objet"
                             : "Cables " + noms + " : cables non injectes : zones d'enrobage sans objet");
    }
  }
  std::string console;
  if (nb_zones_verifiees == 0) {
    utl_02_ecrire_puce("R\xE9sultat : Aucune zone d'enrobage de precontrainte verifiee");
    console = "==> Zone d'enrobage de precontrainte : Aucune zone verifiee";
  } else if (justifie) {
    utl_02_ecrire_puce(std::string(synthese == vek_synthese_enrobage::avec_resultat ? "R\xE9sultat : " : "") +
                       "Toutes les zones d'enrobage de precontainte sont justifiees");
    console = "==> Zone d'enrobage de precontrainte : Toutes les zones sont justifiees";
  } else {
    utl_02_ecrire_puce("R\xE9sultat : Certaines zones d'enrobage de precontainte ne sont pas justifiees");
    console = "==> Zone d'enrobage de precontrainte : Certaines zones ne sont pas justifiees";
  }
  plt_ecrire(plt_unite_console, (fmt_libre() << console).texte());
  utl_02_fin_puce();
}

std::string vek_titre_etat_permanent_sans_variable(std::string_view titre_p, std::size_t longueur) {
  return vek_titre_efforts_combines(titre_p, " - ", "Etat permanent sans action variable", longueur);
}

void vek_justifier_etat_precontraint(const vek_nom_32& nom_section, int num_section_sc2,
                                     const vek_paire_etat_limite& paire, bool pivot_c_justifie,
                                     vek_methode_precontrainte methode, std::span<const vek_nom_32> les_noms_cables,
                                     std::span<const int> les_zones_cables, std::span<const double> les_rhos,
                                     const vek_triplet& deform_section, vek_issue_equilibre issue) {
  if (issue == vek_issue_equilibre::equilibre && vek_est_etat_limite_service(paire.label_etat_limite) &&
      !les_zones_cables.empty())
    vek_justifier_zones_enrobage_cables(nom_section, num_section_sc2, paire, les_noms_cables, les_zones_cables,
                                        les_rhos, deform_section,
                                        methode == vek_methode_precontrainte::retour_etat_0
                                            ? vek_synthese_enrobage::avec_resultat
                                            : vek_synthese_enrobage::succes_seul);
  if (pivot_c_justifie && vek_est_etat_limite_ultime(paire.label_etat_limite))
    vek_justifier_pivot_c(nom_section, num_section_sc2, paire.label_situation, deform_section, issue);
}

void vek_justifier_sollicitations_bp_etat_0(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                            bool controle_bornes, bool pivot_c_justifie, int no_etat_limite,
                                            bool& erco) {
  loc_justifier_sollicitations_bp(nom_section, nom_sollicitations, controle_bornes, pivot_c_justifie, no_etat_limite,
                                  vek_methode_precontrainte::retour_etat_0, erco);
}

void vek_justifier_sollicitations_bp_ec(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                        bool controle_bornes, bool pivot_c_justifie, int no_etat_limite, bool& erco) {
  loc_justifier_sollicitations_bp(nom_section, nom_sollicitations, controle_bornes, pivot_c_justifie, no_etat_limite,
                                  vek_methode_precontrainte::ponderation_loi, erco);
}
