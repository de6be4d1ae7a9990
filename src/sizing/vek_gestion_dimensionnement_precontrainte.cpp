// One pass of the sizing of a phased load set, by the return-to-state-0 and
// the weighted-law methods: per limit state the tree of states of its
// construction phases (the checks' tree), each state built by the permanent
// step of the prestressed passes on the zones of its phase, its strain plane
// carried into the zones' own strains and stored as a section state; every
// load case tied to its state, one sizing run for all of them, the states
// deleted. Calls the command reader, the mechanics store, the materials, the
// section model, the loads, the checks (tree of states, prestressing steps)
// and the parts of the prestressed passes (vek_gestion_dimensionnement_bp.cpp).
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
#include "reader/vek_erreurs.hpp"
#include "section/vek_gestion_section.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"

namespace {

// What differs between the two methods besides their steps: the messages of
// their internal impossibilities, as written, and the console line that opens
// a new state, a recall and a variable force.
struct loc_methode_phasage {
  std::string_view aucun_permanent_compte;  // a phase counted without permanent force
  std::string_view aucun_cas;               // no load case at all
  std::string_view aucun_permanent_liste;   // an empty list of permanent forces in the walk
  std::string_view cables;                  // tensions and tendon zones of different counts
  std::string_view cas_en_trop_q;           // more cases than counted, with variable forces
  std::string_view cas_en_trop;             // more cases than counted, without
  std::string_view compte_final;            // cases collected differ from the count
  std::string_view ligne_avant;             // line before a new state, a recall, a variable force
};
constexpr loc_methode_phasage loc_retour_etat_0{" Vek_Dimensionner_phasage_BP_Etat_0 : Aucun effort permamnent",
                                                " Vek_Dimensionner_phasage_BP_Etat_0 : cas impossible 4",
                                                " Vek_Dimensionner_phasage_BP_Etat_0: Aucun effort permanent",
                                                "Vek_Dimensionner_phasage_BP_Etat_0 : cas impossible 5",
                                                " Vek_Dimensionner_phasage_BP_Etat_0 : cas impossible 3",
                                                " Vek_Dimensionner_phasage_BP_Etat_0 : cas impossible 3",
                                                " Vek_Dimensionner_phasage_BP_Etat_0 : cas impossible 3",
                                                vek_ligne_blancs};
constexpr loc_methode_phasage loc_ponderation_loi{" Vek_Dimensionner_Phasage_BP_EC : Aucun effort permamnent",
                                                  " Vek_Dimensionner_Phasage_BP_EC : cas impossible 2",
                                                  " Vek_Dimensionner_Phasage_BP_EC: Aucun effort permanent",
                                                  "Vek_Dimensionner_Phasage_BP_EC : cas impossible 3",
                                                  "Vek_Dimensionner_Phasage_BP_EC : cas impossible 4 ",
                                                  "Vek_Dimensionner_Phasage_BP_EC : cas impossible 5",
                                                  " Vek_Dimensionner_Phasage_BP_EC : cas impossible 3",
                                                  vek_ligne_vide};

constexpr std::string_view loc_debut_message = "Dimensionnement impossible - ";

// What the walk of one pass reads of the section and the load set.
struct loc_contexte {
  vek_methode_precontrainte methode;
  const loc_methode_phasage& messages;
  vek_nom_32 nom_section;
  vek_nom_32 nom_sollicitations;
  vek_nom_32 nom_materiau;
  int num_section_sc2 = 0;
  int num_materiau_sc2 = 0;
  bool section_precontrainte = false;
  bool prec_iso_incluse = false;
  vek_options_preparation options;
};

// The numbers of permanent and variable forces of a phase: the G+P forces on
// a prestressed section, else the weighted G forces; the weighted Q forces.
std::array<int, 2> loc_nb_efforts_phase(const loc_contexte& c, int i, int k) {
  const std::string_view section = c.nom_section.vue();
  const std::string_view sollicitations = c.nom_sollicitations.vue();
  const int p = c.section_precontrainte
                    ? vek_get_nb_efforts_etat_limite_sollicitations_gp(section, sollicitations, i, k)
                    : vek_get_nb_efforts_etat_limite_sollicitations_ponderes(section, sollicitations, i, "G", k);
  return {p, vek_get_nb_efforts_etat_limite_sollicitations_ponderes(section, sollicitations, i, "Q", k)};
}

// Those forces.
void loc_efforts_phase(const loc_contexte& c, int i, int k, std::vector<vek_effort>& les_efforts_p_ou_gp,
                       std::vector<vek_effort>& les_efforts_q_ou_gq) {
  const std::string_view section = c.nom_section.vue();
  const std::string_view sollicitations = c.nom_sollicitations.vue();
  les_efforts_p_ou_gp = c.section_precontrainte
                            ? vek_get_efforts_etat_limite_sollicitations_gp(section, sollicitations, i, k)
                            : vek_get_efforts_etat_limite_sollicitations_ponderes(section, sollicitations, i, "G", k);
  les_efforts_q_ou_gq = vek_get_efforts_etat_limite_sollicitations_ponderes(section, sollicitations, i, "Q", k);
}

// The numbers of states and of load cases of the whole load set: per limit
// state the sum over its phases of the running product of the permanent
// counts, each product times the cases of a state (its variable forces, or
// 1). Past the state numbers the run stops with a command error.
std::array<int, 2> loc_compter(const loc_contexte& c) {
  const int n = vek_get_nb_etats_limites_sollicitations(c.nom_section.vue(), c.nom_sollicitations.vue());
  int nb_total_etats = 0;
  int nb_efforts = 0;
  for (int i = 1; i <= n; ++i) {
    vek_label_32 label_situation, label_etat_limite;
    int nb_phases = 0;
    vek_get_situation_sollicitations(c.nom_section.vue(), c.nom_sollicitations.vue(), i, label_situation,
                                     label_etat_limite, &nb_phases);
    std::vector<int> nb_permanents, nb_cas_par_etat;
    for (int k = 1; k <= nb_phases; ++k) {
      const auto [p, q] = loc_nb_efforts_phase(c, i, k);
      vek_assert(p > 0, c.messages.aucun_permanent_compte);
      nb_permanents.push_back(p);
      nb_cas_par_etat.push_back(q > 0 ? q : 1);
    }
    nb_total_etats = vek_compter_etats_phases(nb_permanents, loc_debut_message, {}, nb_total_etats);
    const std::optional<int> cas = vek_somme_produits_phases(nb_permanents, nb_cas_par_etat, nb_efforts);
    if (!cas) {
      bool erreur = false;
      vek_erreur_commande(std::string(loc_debut_message) + "Phasage : plus de 2147483647 cas de charge", erreur);
      vek_arret();
    }
    nb_efforts = *cas;
  }
  vek_assert(nb_efforts > 0, c.messages.aucun_cas);
  return {nb_total_etats, nb_efforts};
}

// The pairs of labels of limit state i after its console lines: the load
// set's own, tested against every material; by the return to state 0 the
// permanent and final pairs derived from it, each tested in turn.
vek_paires_retour_etat_0 loc_paires(const loc_contexte& c, const vek_label_32& label_situation,
                                    const vek_label_32& label_etat_limite) {
  vek_ecrire_etat_limite_console(label_situation, label_etat_limite, vek_ligne_blancs);
  return vek_paires_etat_limite_methode(c.methode, c.nom_section, c.nom_materiau.vue(), label_situation.vue(),
                                        label_etat_limite.vue(), loc_debut_message);
}

// The load cases of state e (store number no_etat) solved under efforts_phase:
// with each variable force, or alone under the permanent force's title.
void loc_ajouter_cas_etat(const loc_contexte& c, vek_cas_dimensionnement& cas, int no_etat,
                          const vek_paires_retour_etat_0& paires, const vek_effort& effort_p,
                          const std::vector<vek_effort>& les_efforts_q_ou_gq, const vek_triplet& efforts_phase) {
  const vek_paire_etat_limite& finale = paires.finale;
  if (les_efforts_q_ou_gq.empty()) {
    vek_ajouter_cas_dimensionnement(cas, no_etat, finale, effort_p.m_titre.trim(), efforts_phase,
                                    c.messages.cas_en_trop, vek_equilibre_etat(c.methode, paires, effort_p));
    return;
  }
  for (const vek_effort& effort_q : les_efforts_q_ou_gq) {
    const vek_triplet efforts = vek_somme_triplets(efforts_phase, vek_triplet_effort(effort_q));
    vek_ajouter_cas_dimensionnement(
        cas, no_etat, finale,
        vek_titre_efforts_combines(effort_p.m_titre.vue(), "-", effort_q.m_titre.vue(), vek_par_lg_titre_effort_dim),
        efforts, c.messages.cas_en_trop_q);
    vek_ecrire_charge_q(effort_q.m_titre.vue(), c.messages.ligne_avant);
    vek_ecrire_efforts_phase(efforts);
  }
}

// A new state of phase titre_phase on father f, opened by the permanent
// force effort_p: false when its permanent equilibrium failed (recorded in
// the pass) or after a command error (erco): the state is then neither
// stored nor given cases. With verifier_cas, its cases are solved at once,
// and a case without equilibrium (recorded in the pass) stops the walk too.
bool loc_nouvel_etat(const loc_contexte& c, vek_arbre_etats& arbre, int f, const vek_paires_retour_etat_0& paires,
                     const vek_effort& effort_p, const std::vector<vek_effort>& les_efforts_q_ou_gq,
                     const std::vector<std::string>* commentaires, std::string_view titre_phase,
                     vek_passe_phasage& passe, bool& erco) {
  const vek_triplet efforts_section = vek_triplet_effort(effort_p);
  vek_ecrire_nouvel_etat(effort_p.m_titre.vue(), c.messages.ligne_avant);
  const int e = arbre.creer_etat(f, efforts_section, effort_p.m_titre.vue());

  // Activation: afresh in phase 1 and when no zone of the father's phase
  // carries over (the state's own force), else over the father's chain (the
  // force cumulated from the root).
  const bool remanence_deformations = vek_remanence_deformations(paires.charge.label_etat_limite.vue());
  const vek_triplet efforts_phase =
      arbre.activer_zones_etat(c.nom_section, e, efforts_section, remanence_deformations);

  // Tensioning, the console line of the forces, the equilibrium, grouting
  // and, by the return to state 0, the permanent state of the tendons.
  vek_cables_effort cables;
  vek_triplet delta_deform_section{0.0, 0.0, 0.0};
  const vek_issue_equilibre issue =
      vek_etape_permanente(c.methode, c.nom_section, c.num_section_sc2, c.num_materiau_sc2, paires, c.prec_iso_incluse,
                           effort_p, c.messages.cables, cables, delta_deform_section, erco,
                           {.controle_bornes = c.options.controle_bornes,
                            .efforts = efforts_phase,
                            .commentaires = commentaires,
                            .ecrire_efforts = true,
                            .signaler_plafonnes = c.options.signaler_plafonnes});
  if (issue != vek_issue_equilibre::equilibre) {
    if (!erco)
      passe.etat_sans_equilibre = {issue, std::string(effort_p.m_titre.trim()), std::string(titre_phase),
                                   vek_aciers_portent_etat_permanent(c.nom_section, c.num_section_sc2,
                                                                     paires.permanente.num_etat_lim_sc2,
                                                                     efforts_phase, c.options.controle_bornes)};
    return false;
  }

  const int premier_cas = passe.cas.nu_effort;
  loc_ajouter_cas_etat(c, passe.cas, arbre.numero_sc2(e), paires, effort_p, les_efforts_q_ou_gq, efforts_phase);
  // The check solves the variable forces on the zones as the permanent step
  // leaves them, before its plane is carried into them.
  if (c.options.verifier_cas) {
    passe.cas_sans_equilibre =
        vek_premier_cas_sans_equilibre_etat_courant(c.num_section_sc2, passe.cas, premier_cas);
    if (passe.cas_sans_equilibre) return false;
  }

  // The zones carry the plane into the next phases; the state is stored.
  if (remanence_deformations) vek_cumul_deformees_zones_phase_dans_etat(c.nom_section, delta_deform_section);
  arbre.stocker_etat(c.num_section_sc2, e, delta_deform_section);
  return true;
}

// The walk of limit state i: false when a permanent equilibrium (or, with
// verifier_cas, a case) failed or after a command error (erco).
bool loc_etat_limite(const loc_contexte& c, int i, vek_passe_phasage& passe, int no_etat_cumule, bool& erco) {
  const std::string_view section = c.nom_section.vue();
  const std::string_view sollicitations = c.nom_sollicitations.vue();
  vek_label_32 label_situation, label_etat_limite;
  int nb_phases = 0;
  vek_get_situation_sollicitations(section, sollicitations, i, label_situation, label_etat_limite, &nb_phases);
  const vek_paires_retour_etat_0 paires = loc_paires(c, label_situation, label_etat_limite);
  vek_desactiver_section(c.nom_section);

  passe.arbres.emplace_back(vek_get_nombre_zones_section(c.nom_section),
                            vek_noms_zones_phases(c.nom_section, c.nom_sollicitations, i, nb_phases), no_etat_cumule);
  vek_arbre_etats& arbre = passe.arbres.back();
  for (int k = 1; k <= nb_phases; ++k) {
    const chaine<vek_par_lg_titre> titre_phase = vek_get_titre_phase_sollicitation(section, sollicitations, i, k);
    vek_ecrire_phase(titre_phase, vek_ligne_blancs, false);
    std::vector<vek_effort> les_efforts_p_ou_gp;
    std::vector<vek_effort> les_efforts_q_ou_gq;
    loc_efforts_phase(c, i, k, les_efforts_p_ou_gp, les_efforts_q_ou_gq);
    vek_assert(!les_efforts_p_ou_gp.empty(), c.messages.aucun_permanent_liste);
    // Each father's chain is recalled once, before its first child.
    if (!arbre.parcourir_phase(k, les_efforts_p_ou_gp, c.messages.ligne_avant,
                               [&](int f, const vek_effort& effort_p, const std::vector<std::string>* commentaires) {
                                 return loc_nouvel_etat(c, arbre, f, paires, effort_p, les_efforts_q_ou_gq,
                                                        commentaires, titre_phase.trim(), passe, erco);
                               })) {
      // A walk stopped by a failed equilibrium has not tensioned what came
      // after it: a tendon tensioned again there is still the load set's error.
      if (!erco) vek_controler_retensions_phases(c.nom_section, c.nom_sollicitations, i, nb_phases, erco);
      return false;
    }
  }
  return true;
}

void loc_dimensionner_phasage(vek_methode_precontrainte methode, const vek_nom_32& nom_section,
                              const vek_nom_32& nom_sollicitations, bool editer_resultats,
                              vek_statut_dimensionnement& statut, bool& erco) {
  // The first pass reports the tendons taken at their elastic strain; the
  // later ones tension the same tendons again.
  vek_passe_phasage passe = vek_preparer_dimensionnement_phasage(methode, nom_section, nom_sollicitations, erco,
                                                                 {.signaler_plafonnes = editer_resultats});
  if (erco)
    statut = {vek_par_dimensionnement_en_echec, std::nullopt, std::nullopt};
  else if (passe.justification_globale_sous_gp)
    vek_dimensionner_section(nom_section, nom_sollicitations, passe.num_section_sc2, passe.cas, editer_resultats,
                             statut, erco);
  else
    statut = {vek_par_dimensionnement_en_echec, passe.etat_sans_equilibre, std::nullopt};
  vek_supprimer_etats_phasage(passe);
}

}  // namespace

vek_passe_phasage vek_preparer_dimensionnement_phasage(vek_methode_precontrainte methode,
                                                       const vek_nom_32& nom_section,
                                                       const vek_nom_32& nom_sollicitations, bool& erco,
                                                       const vek_options_preparation& options) {
  const std::string_view section = nom_section.vue();
  const std::string_view sollicitations = nom_sollicitations.vue();
  loc_contexte c{methode,
                 methode == vek_methode_precontrainte::retour_etat_0 ? loc_retour_etat_0 : loc_ponderation_loi,
                 nom_section,
                 nom_sollicitations,
                 vek_get_nom_materiau_principal_section(nom_section),
                 0,
                 0,
                 false,
                 false,
                 options};
  vek_passe_phasage passe;

  // Section and load set: the whole section active, its sizeable bars
  // declared, then the load frame (a gross frame taken on every zone).
  c.num_section_sc2 = vek_get_numero_sc2_section(nom_section);
  passe.num_section_sc2 = c.num_section_sc2;
  c.num_materiau_sc2 = vek_get_materiau_numero_sc2(c.nom_materiau.vue());
  vek_activer_section(nom_section);
  vek_declarer_aciers_passifs_dimensionnables_section(nom_section);
  vek_fixer_repere_sollicitations(nom_section, nom_sollicitations, c.num_section_sc2);
  c.section_precontrainte = vek_est_section_precontrainte(nom_section);
  c.prec_iso_incluse = c.section_precontrainte && vek_est_precontrainte_iso_incluse(section, sollicitations);

  const auto [nb_total_etats, nb_efforts] = loc_compter(c);
  passe.cas = vek_cas_dimensionnement(nb_efforts);

  // The limit states in order, their states numbered after those before.
  const int n = vek_get_nb_etats_limites_sollicitations(section, sollicitations);
  int no_etat_cumule = 0;
  for (int i = 1; i <= n; ++i) {
    if (!loc_etat_limite(c, i, passe, no_etat_cumule, erco)) {
      passe.justification_globale_sous_gp = false;
      break;
    }
    no_etat_cumule += passe.arbres.back().nombre_etats();
  }
  // The counts and the lists visit the same forces: every state and case is made.
  if (passe.justification_globale_sous_gp)
    vek_assert(passe.cas.nu_effort == nb_efforts && no_etat_cumule == nb_total_etats, c.messages.compte_final);
  return passe;
}

void vek_supprimer_etats_phasage(vek_passe_phasage& passe) {
  for (vek_arbre_etats& arbre : passe.arbres) arbre.supprimer_etats_crees(passe.num_section_sc2);
}

std::optional<vek_cas_sans_equilibre> vek_verifier_dimensionnement_phasage(vek_methode_precontrainte methode,
                                                                           const vek_nom_32& nom_section,
                                                                           const vek_nom_32& nom_sollicitations,
                                                                           bool& erco) {
  vek_passe_phasage passe = vek_preparer_dimensionnement_phasage(methode, nom_section, nom_sollicitations, erco,
                                                                 {.controle_bornes = true, .verifier_cas = true});
  std::optional<vek_cas_sans_equilibre> echec;
  if (!erco && !passe.justification_globale_sous_gp) {
    const vek_etat_permanent_en_echec& etat = passe.etat_sans_equilibre;
    echec = passe.cas_sans_equilibre
                ? *passe.cas_sans_equilibre
                : vek_cas_sans_equilibre{etat.titre_etat + " - phase : " + etat.titre_phase, etat.issue};
  }
  vek_supprimer_etats_phasage(passe);
  return echec;
}

void vek_dimensionner_phasage_bp_etat_0(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                        bool editer_resultats, vek_statut_dimensionnement& statut, bool& erco) {
  loc_dimensionner_phasage(vek_methode_precontrainte::retour_etat_0, nom_section, nom_sollicitations,
                           editer_resultats, statut, erco);
}

void vek_dimensionner_phasage_bp_ec(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                    bool editer_resultats, vek_statut_dimensionnement& statut, bool& erco) {
  loc_dimensionner_phasage(vek_methode_precontrainte::ponderation_loi, nom_section, nom_sollicitations,
                           editer_resultats, statut, erco);
}
