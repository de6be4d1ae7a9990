// The prestressed checks of one limit state of a phased load set, by the
// weighted-law method and by the return-to-state-0 method: the tree of
// states of the G+P forces of the phases, each state activated afresh or on
// its father's chain of stored states, its tendons tensioned, its permanent
// equilibrium solved, its tendons grouted (and, by the return to state 0,
// their permanent state computed), its Q forces solved on top with the
// coating zones of every tendon grouted in its chain and pivot C, the diagrams of
// the last phase, the state stored; every state removed at the end.
// Calls the command reader's options and stops, the note writer, the
// mechanics store, the materials, the section model, the loads, the
// prestressing steps, the state tree and the checks of this module.
#include <optional>
#include <string>
#include <vector>

#include "checks/vek_arbre_etats.hpp"
#include "checks/vek_etapes_precontrainte.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_classe_etat_limite.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "reader/vek_options.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

constexpr std::string_view loc_debut_message_paire = "Justification impossible - ";

// The tendons of a state's chain, in the order they were tensioned: those of
// the states from the last one that started afresh (its phase sharing no
// zone with its father's) down to the state, the section's tendons as the
// state's equilibrium holds them and the isostatic prestress its cumulated
// force holds; a sibling's tendons are never among them.
struct loc_cables_chaine {
  std::vector<vek_nom_32> les_noms_cables;
  std::vector<int> les_zones_cables;
  std::vector<double> les_rhos;
  std::vector<double> les_tensions_tendues;

  void ajouter(const vek_cables_effort& c) {
    les_noms_cables.insert(les_noms_cables.end(), c.les_noms_cables.begin(), c.les_noms_cables.end());
    les_zones_cables.insert(les_zones_cables.end(), c.les_zones_cables.begin(), c.les_zones_cables.end());
    les_rhos.insert(les_rhos.end(), c.les_rhos.begin(), c.les_rhos.end());
    les_tensions_tendues.insert(les_tensions_tendues.end(), c.les_tensions_tendues.begin(),
                                c.les_tensions_tendues.end());
  }
};

// One limit state of a phased load set by either method.
class loc_justification_phasee {
 public:
  loc_justification_phasee(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations, bool controle_bornes,
                           bool pivot_c_justifie, int no_etat_limite, vek_methode_precontrainte methode, bool& erco)
      : m_erco(erco),
        m_nom_section(nom_section),
        m_nom_sollicitations(nom_sollicitations),
        m_controle_bornes(controle_bornes),
        m_pivot_c_justifie(pivot_c_justifie),
        m_no_etat_limite(no_etat_limite),
        m_methode(methode),
        m_retour_etat_0(methode == vek_methode_precontrainte::retour_etat_0) {}

  void justifier();

 private:
  bool construire_etat(int p, const vek_effort& g, const std::vector<vek_effort>& les_efforts_q,
                       const std::vector<std::string>* commentaires, bool derniere_phase);

  // The flag of the command's errors: the walk ends at the first one.
  bool& m_erco;
  const vek_nom_32& m_nom_section;
  const vek_nom_32& m_nom_sollicitations;
  bool m_controle_bornes;
  bool m_pivot_c_justifie;
  int m_no_etat_limite;
  vek_methode_precontrainte m_methode;
  bool m_retour_etat_0;

  int m_num_section_sc2 = 0;
  int m_num_materiau_sc2 = 0;
  bool m_prec_iso_incluse = false;
  // The weighted-law method runs every step in the load set's pair.
  vek_paires_retour_etat_0 m_paires;
  std::optional<vek_arbre_etats> m_arbre;
  // The tendons of the chain of each state made, state s at s (none at the
  // root, state 0).
  std::vector<loc_cables_chaine> m_cables_etats{loc_cables_chaine{}};
};

void loc_justification_phasee::justifier() {
  // Section, load set, labels and their tests against every material.
  m_num_section_sc2 = vek_get_numero_sc2_section(m_nom_section);
  const vek_nom_32 nom_materiau = vek_get_nom_materiau_principal_section(m_nom_section);
  if (m_retour_etat_0) m_num_materiau_sc2 = vek_get_materiau_numero_sc2(nom_materiau.vue());
  m_prec_iso_incluse = vek_est_precontrainte_iso_incluse(m_nom_section.vue(), m_nom_sollicitations.vue());
  vek_label_32 label_situation, label_etat_limite;
  int nb_phases = 0;
  vek_get_situation_sollicitations(m_nom_section.vue(), m_nom_sollicitations.vue(), m_no_etat_limite, label_situation,
                                   label_etat_limite, &nb_phases);
  m_paires = vek_paires_etat_limite_methode(m_methode, m_nom_section, nom_materiau.vue(), label_situation.vue(),
                                            label_etat_limite.vue(), loc_debut_message_paire);

  // The tree: a product of the G+P counts per phase.
  vek_desactiver_section(m_nom_section);
  std::vector<int> nb_gp;
  for (int k = 1; k <= nb_phases; ++k)
    nb_gp.push_back(vek_get_nb_efforts_etat_limite_sollicitations_gp(m_nom_section.vue(), m_nom_sollicitations.vue(),
                                                                     m_no_etat_limite, k));
  vek_compter_etats_phases(nb_gp, loc_debut_message_paire);
  m_arbre.emplace(vek_get_nombre_zones_section(m_nom_section),
                  vek_noms_zones_phases(m_nom_section, m_nom_sollicitations, m_no_etat_limite, nb_phases));

  // Heading: an empty line before it by the return to state 0, a line of
  // blanks by the weighted laws; the same before each phase.
  const std::string_view ligne_avant = m_retour_etat_0 ? vek_ligne_vide : vek_ligne_blancs;
  vek_ecrire_etat_limite_justification(m_paires.charge.label_situation, m_paires.charge.label_etat_limite,
                                       ligne_avant);

  bool suite = true;
  for (int k = 1; k <= nb_phases && suite; ++k) {
    vek_ecrire_phase(vek_get_titre_phase_sollicitation(m_nom_section.vue(), m_nom_sollicitations.vue(),
                                                       m_no_etat_limite, k),
                     ligne_avant, true);
    const std::vector<vek_effort> les_efforts_p_ou_gp = vek_get_efforts_etat_limite_sollicitations_gp(
        m_nom_section.vue(), m_nom_sollicitations.vue(), m_no_etat_limite, k);
    const std::vector<vek_effort> les_efforts_q_ou_gq = vek_get_efforts_etat_limite_sollicitations_ponderes(
        m_nom_section.vue(), m_nom_sollicitations.vue(), m_no_etat_limite, "Q", k);
    suite = m_arbre->parcourir_phase(
        k, les_efforts_p_ou_gp, vek_ligne_vide,
        [&](int p, const vek_effort& g, const std::vector<std::string>* commentaires) {
          return construire_etat(p, g, les_efforts_q_ou_gq, commentaires, k == nb_phases);
        });
  }

  // A walk stopped by a failed equilibrium has not tensioned what came after
  // it: a tendon tensioned again there is still the load set's error.
  if (!suite && !m_erco)
    vek_controler_retensions_phases(m_nom_section, m_nom_sollicitations, m_no_etat_limite, nb_phases, m_erco);
  if (!suite && !m_erco && mod_glo_afficher_interactions)
    vek_signaler_diagrammes_phases_non_traces(m_nom_section, m_paires.finale.label_situation,
                                              m_paires.finale.label_etat_limite,
                                              m_arbre->titre(m_arbre->nombre_etats()).trim());

  // Every state stored, in increasing order, also after a failure.
  m_arbre->supprimer_etats_crees(m_num_section_sc2);
}

bool loc_justification_phasee::construire_etat(int p, const vek_effort& g,
                                               const std::vector<vek_effort>& les_efforts_q,
                                               const std::vector<std::string>* commentaires, bool derniere_phase) {
  const vek_paire_etat_limite& finale = m_paires.finale;

  // The state, its zones and the force of its equilibrium.
  const vek_triplet efforts_section = vek_triplet_effort(g);
  vek_ecrire_nouvel_etat(g.m_titre.vue(), vek_ligne_vide);
  const int e = m_arbre->creer_etat(p, efforts_section, g.m_titre.vue());
  const vek_triplet efforts_phase = m_arbre->activer_zones_etat(
      m_nom_section, e, efforts_section, vek_remanence_deformations(m_paires.permanente.label_etat_limite.vue()));

  // Its tendons tensioned in the permanent pair, the console line of its
  // forces, the permanent equilibrium (a failure ends the walk), grouting at
  // the state's plane and, by the return to state 0, the permanent state of
  // the tendons (with no tendon of the force grouted, the tendons grouted
  // earlier in the chain keep the coefficient they carry), then the state
  // stored. In a phase without a variable force the state is the one
  // checked, once.
  const bool sans_variable = les_efforts_q.empty();
  const std::string titre_permanent =
      sans_variable ? vek_titre_etat_permanent_sans_variable(g.m_titre.vue(), vek_lg_titre_efforts_phases) : "";
  vek_cables_effort cables;
  vek_triplet delta_deform_section{};
  const vek_issue_equilibre issue_permanente = vek_etape_permanente(
      m_methode, m_nom_section, m_num_section_sc2, m_num_materiau_sc2, m_paires, m_prec_iso_incluse, g,
      m_retour_etat_0 ? "Vek_Justifier_sollicitations_BP_ETAT_0_Phasees : cas impossible 1"
                      : "Vek_Justifier_sollicitations_BP_EC_Phasees : cas impossible",
      cables, delta_deform_section, m_erco,
      {.editer = vek_editer_justification,
       .controle_bornes = m_controle_bornes,
       .efforts = efforts_phase,
       .commentaires = commentaires,
       .ecrire_efforts = true,
       .titre = titre_permanent});
  if (m_erco) return false;
  if (issue_permanente != vek_issue_equilibre::equilibre) {
    if (sans_variable)
      vek_justifier_etat_precontraint(m_nom_section, m_num_section_sc2, m_paires.permanente, m_pivot_c_justifie,
                                      m_methode, {}, {}, {}, delta_deform_section, issue_permanente);
    return false;
  }
  // The states are made in increasing number, each after its father.
  m_cables_etats.resize(static_cast<std::size_t>(e) + 1);
  loc_cables_chaine& chaine = m_cables_etats[static_cast<std::size_t>(e)];
  if (!m_arbre->sans_zone_commune(e, p)) chaine = m_cables_etats[static_cast<std::size_t>(p)];
  chaine.ajouter(cables);
  if (m_retour_etat_0) m_arbre->stocker_etat(m_num_section_sc2, e, delta_deform_section);
  if (sans_variable)
    vek_justifier_etat_precontraint(m_nom_section, m_num_section_sc2, m_paires.permanente, m_pivot_c_justifie,
                                    m_methode, chaine.les_noms_cables, chaine.les_zones_cables, chaine.les_rhos,
                                    delta_deform_section, issue_permanente);

  // The Q forces on top, in the final pair.
  const bool note_instantane = m_retour_etat_0 && vek_option_retour_etat_0 && vek_type_option_retour_etat_0 == 1;
  for (const vek_effort& q : les_efforts_q) {
    const vek_triplet efforts_q = vek_somme_triplets(efforts_phase, vek_triplet_effort(q));
    const std::string titre_efforts =
        vek_titre_efforts_combines(g.m_titre.vue(), " + ", q.m_titre.vue(), vek_lg_titre_efforts_phases);
    vek_ecrire_charge_q(q.m_titre.vue(), vek_ligne_vide);
    vek_ecrire_efforts_phase(efforts_q);
    if (note_instantane) utl_02_ecrire_note(vek_note_retour_etat_0_instantane);
    vek_triplet deform_section_q{};
    bool justifiee_q = false;
    const vek_issue_equilibre issue_q =
        vek_solliciter_section(m_nom_section, finale.label_situation, finale.label_etat_limite, titre_efforts,
                               m_controle_bornes, m_num_section_sc2, finale.num_etat_lim_sc2, efforts_q,
                               vek_editer_justification, deform_section_q, justifiee_q, m_erco, commentaires);
    if (m_erco) return false;
    vek_justifier_etat_precontraint(m_nom_section, m_num_section_sc2, finale, m_pivot_c_justifie, m_methode,
                                    chaine.les_noms_cables, chaine.les_zones_cables, chaine.les_rhos,
                                    deform_section_q, issue_q);
  }

  // The diagram of a state of the last phase, with the tendons of its chain
  // (the isostatic prestress its cumulated force holds) and its forces: the
  // state's permanent force with each Q force on top.
  if (derniere_phase && mod_glo_afficher_interactions) {
    const vek_etat_permanent_diagramme etat = m_arbre->etat_diagramme(e);
    const std::vector<vek_effort> les_efforts = {vek_effort_triplet(efforts_phase)};
    const bool avec_cables = !chaine.les_zones_cables.empty();
    vek_afficher_interactions(vek_bornes_diagramme, m_nom_section, finale.label_situation, finale.label_etat_limite,
                              m_num_section_sc2, finale.num_etat_lim_sc2, les_efforts, &les_efforts_q,
                              avec_cables ? &chaine.les_tensions_tendues : nullptr,
                              avec_cables ? &chaine.les_zones_cables : nullptr,
                              avec_cables ? std::optional<bool>(m_prec_iso_incluse) : std::nullopt, &etat);
  }

  // The state's plane added to the own strains of the active zones, and the
  // state stored (again, by the return to state 0) as its father for the
  // next phase.
  if (m_retour_etat_0) {
    // The state stored above: nothing to refuse.
    sc2_ier ier{};
    sc2_rappeller_etat(m_num_section_sc2, m_arbre->numero_sc2(e), delta_deform_section, ier);
    sc2_supprimer_etat(m_num_section_sc2, m_arbre->numero_sc2(e), ier);
  }
  if (vek_remanence_deformations(m_paires.permanente.label_etat_limite.vue()))
    vek_cumul_deformees_zones_phase_dans_etat(m_nom_section, delta_deform_section);
  m_arbre->stocker_etat(m_num_section_sc2, e, delta_deform_section);
  return true;
}

}  // namespace

void vek_justifier_sollicitations_bp_ec_phasees(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                                bool controle_bornes, bool pivot_c_justifie, int no_etat_limite,
                                                bool& erco) {
  loc_justification_phasee(nom_section, nom_sollicitations, controle_bornes, pivot_c_justifie, no_etat_limite,
                           vek_methode_precontrainte::ponderation_loi, erco)
      .justifier();
}

void vek_justifier_sollicitations_bp_etat_0_phasees(const vek_nom_32& nom_section,
                                                    const vek_nom_32& nom_sollicitations, bool controle_bornes,
                                                    bool pivot_c_justifie, int no_etat_limite, bool& erco) {
  loc_justification_phasee(nom_section, nom_sollicitations, controle_bornes, pivot_c_justifie, no_etat_limite,
                           vek_methode_precontrainte::retour_etat_0, erco)
      .justifier();
}
