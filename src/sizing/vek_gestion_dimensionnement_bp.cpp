// One pass of the prestressed sizing of a load set without construction
// phases, by the return-to-state-0 and the weighted-law methods: the
// permanent state of the section under every permanent force stored as a
// section state, every load case tied to its state, one sizing run for all of
// them, the states deleted; and the parts of a pass that the passes by
// construction phases share (load-case arrays, deletion of the states).
// Calls the command reader, the mechanics store, the materials, the section
// model, the loads and the checks (limit-state console lines, prestressing
// steps).
#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "checks/vek_etapes_precontrainte.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "reader/vek_erreurs.hpp"
#include "section/vek_gestion_section.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"

namespace {

// The internal-impossibility messages of each method, as written.
struct loc_messages {
  std::string_view aucun_permanent_compte;  // a limit state counted without permanent force
  std::string_view compte;                  // no load case at all, or more cases than counted
  std::string_view aucun_permanent_liste;   // an empty list of permanent forces
  std::string_view cables;                  // tensions and tendon zones of different counts
};
constexpr loc_messages loc_messages_retour_etat_0{
    " Vek_Dimensionner_BP_etat_0 : Aucun effort permamnent", " Vek_Dimensionner_BP_etat_0 : cas impossible 4",
    " Vek_Dimensionner_BP_etat_0: Aucun effort permanent", "Vek_Dimensionner_BP_etat_0 : cas impossible 5"};
constexpr loc_messages loc_messages_ponderation_loi{
    " Vek_Dimensionner_BP_EC : Aucun effort permamnent", " Vek_Dimensionner_BP_EC : cas impossible 2",
    " Vek_Dimensionner_BB_EC: Aucun effort permanent", "Vek_Dimensionner_BP_EC : cas impossible 3"};

const loc_messages& loc_messages_methode(vek_methode_precontrainte methode) {
  return methode == vek_methode_precontrainte::retour_etat_0 ? loc_messages_retour_etat_0
                                                              : loc_messages_ponderation_loi;
}

constexpr std::string_view loc_debut_message_paire = "Dimensionnement impossible - ";

// The pairs of labels of one limit state, each tested against every
// material. By the return to state 0 the console shows the load set's own
// pair between its test and those of the pairs derived from it.
vek_paires_retour_etat_0 loc_paires_etat_limite(vek_methode_precontrainte methode, const vek_nom_32& nom_section,
                                                const vek_nom_32& nom_materiau, const vek_label_dim& label_situation,
                                                const vek_label_dim& label_etat_limite) {
  const vek_paire_etat_limite charge = vek_paire_etat_limite_controlee(
      nom_section, nom_materiau.vue(), label_situation.vue(), label_etat_limite.vue(), loc_debut_message_paire);
  if (methode == vek_methode_precontrainte::ponderation_loi) return {charge, charge, charge};
  vek_ecrire_etat_limite_console(label_situation, label_etat_limite);
  return vek_paires_etat_limite_retour_etat_0(nom_section, nom_materiau.vue(), charge, loc_debut_message_paire);
}

// The number of load cases of the load set: per limit state p permanent
// forces times q variable forces, or p when there is no variable force.
int loc_nb_efforts(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations, bool postendue,
                   const loc_messages& messages) {
  const int n = vek_get_nb_etats_limites_sollicitations(nom_section.vue(), nom_sollicitations.vue());
  long long nb_efforts = 0;
  for (int i = 1; i <= n; ++i) {
    const auto [p, q] =
        vek_get_nb_efforts_permanents_variables(nom_section.vue(), nom_sollicitations.vue(), i, postendue);
    vek_assert(p > 0, messages.aucun_permanent_compte);
    nb_efforts += q > 0 ? static_cast<long long>(p) * q : p;
    // Past the integer range the arrays could not be numbered.
    vek_assert(nb_efforts <= INT_MAX, std::string(messages.compte) + " : trop de cas de charge");
  }
  vek_assert(nb_efforts > 0, messages.compte);
  return static_cast<int>(nb_efforts);
}

void loc_dimensionner_bp(vek_methode_precontrainte methode, const vek_nom_32& nom_section,
                         const vek_nom_32& nom_sollicitations, bool editer_resultats,
                         vek_statut_dimensionnement& statut, bool& erco) {
  // The first pass reports the tendons taken at their elastic strain; the
  // later ones tension the same tendons again.
  const vek_passe_precontrainte passe = vek_preparer_dimensionnement_bp(
      methode, nom_section, nom_sollicitations, erco, {.signaler_plafonnes = editer_resultats});
  if (erco)
    statut = {vek_par_dimensionnement_en_echec, std::nullopt, std::nullopt};
  else if (passe.justification_globale_sous_gp)
    vek_dimensionner_section(nom_section, nom_sollicitations, passe.num_section_sc2, passe.cas, editer_resultats,
                             statut, erco);
  else
    statut = {vek_par_dimensionnement_en_echec, passe.etat_sans_equilibre, std::nullopt};
  vek_supprimer_etats_dimensionnement(passe.num_section_sc2, passe.no_etat_section);
}

}  // namespace

bool vek_aciers_portent_etat_permanent(const vek_nom_32& nom_section, int num_section_sc2, int num_etat_lim_sc2,
                                       const vek_triplet& efforts, bool controle_bornes) {
  // The fills of sizeable zones of the section, the limit state and the
  // forces of a permanent step that the store took: no call is refused; the
  // equilibrium hands its 49010 and 49020 back.
  constexpr double facteur = 100.0;
  const std::vector<vek_ferraillage*> zones = vek_zones_dimensionnables(nom_section, num_section_sc2);
  std::vector<double> remplissages(zones.size(), 0.0);
  sc2_ier ier{};
  for (std::size_t k = 0; k < zones.size(); ++k) {
    sc2_lire_c_remplissage(num_section_sc2, zones[k]->get_numero_zone_sc2(), remplissages[k], ier);
    sc2_fixer_c_remplissage(num_section_sc2, zones[k]->get_numero_zone_sc2(),
                            facteur * std::max(remplissages[k], 1.0), ier);
  }
  std::array<double, 3> deform_section{0.0, 0.0, 0.0};
  sc2_solliciter_section(controle_bornes, num_section_sc2, num_etat_lim_sc2, efforts, deform_section, ier);
  const bool equilibre = ier[0] == 0;
  for (std::size_t k = 0; k < zones.size(); ++k) {
    sc2_ier ier_remise{};
    sc2_fixer_c_remplissage(num_section_sc2, zones[k]->get_numero_zone_sc2(), remplissages[k], ier_remise);
  }
  return equilibre;
}

void vek_ajouter_cas_effort_permanent(vek_cas_dimensionnement& cas, int no_etat, const vek_paire_etat_limite& finale,
                                      const vek_effort& effort_p, const std::vector<vek_effort>& les_efforts_q_ou_gq,
                                      std::string_view message_compte, bool equilibre_etat) {
  if (les_efforts_q_ou_gq.empty()) {
    vek_ajouter_cas_dimensionnement(cas, no_etat, finale, effort_p.m_titre.trim(),
                                    vek_triplet_effort(effort_p), message_compte, equilibre_etat);
    return;
  }
  for (const vek_effort& effort_q : les_efforts_q_ou_gq)
    vek_ajouter_cas_dimensionnement(
        cas, no_etat, finale,
        vek_titre_efforts_combines(effort_p.m_titre.vue(), "-", effort_q.m_titre.vue(), vek_par_lg_titre_effort_dim),
        vek_somme_triplets(vek_triplet_effort(effort_p), vek_triplet_effort(effort_q)), message_compte);
}

vek_passe_precontrainte vek_preparer_dimensionnement_bp(vek_methode_precontrainte methode,
                                                        const vek_nom_32& nom_section,
                                                        const vek_nom_32& nom_sollicitations, bool& erco,
                                                        const vek_options_preparation& options) {
  const loc_messages& messages = loc_messages_methode(methode);
  const std::string_view section = nom_section.vue();
  const std::string_view sollicitations = nom_sollicitations.vue();
  vek_passe_precontrainte passe;
  std::array<double, 3> deform_section{0.0, 0.0, 0.0};

  // Section and load set: the whole section active, its sizeable bars
  // declared, then the load frame (a gross frame taken on every zone).
  passe.num_section_sc2 = vek_get_numero_sc2_section(nom_section);
  const int num_section_sc2 = passe.num_section_sc2;
  const vek_nom_32 nom_materiau = vek_get_nom_materiau_principal_section(nom_section);
  const int num_materiau_sc2 =
      methode == vek_methode_precontrainte::retour_etat_0 ? vek_get_materiau_numero_sc2(nom_materiau.vue()) : 0;
  const bool postendue = vek_get_pt_sollicitations(section, sollicitations)->m_est_precontrainte_postendue;
  vek_activer_section(nom_section);
  vek_declarer_aciers_passifs_dimensionnables_section(nom_section);
  vek_fixer_repere_sollicitations(nom_section, nom_sollicitations, num_section_sc2);
  const bool prec_iso_incluse = vek_est_precontrainte_iso_incluse(section, sollicitations);

  passe.cas = vek_cas_dimensionnement(loc_nb_efforts(nom_section, nom_sollicitations, postendue, messages));

  const int n = vek_get_nb_etats_limites_sollicitations(section, sollicitations);
  for (int i = 1; i <= n && passe.justification_globale_sous_gp; ++i) {
    vek_label_dim label_situation;
    vek_label_dim label_etat_limite;
    vek_get_situation_sollicitations(section, sollicitations, i, label_situation, label_etat_limite);
    const vek_paires_retour_etat_0 paires =
        loc_paires_etat_limite(methode, nom_section, nom_materiau, label_situation, label_etat_limite);

    std::vector<vek_effort> les_efforts_p_ou_gp;
    std::vector<vek_effort> les_efforts_q_ou_gq;
    vek_get_efforts_permanents_variables(section, sollicitations, i, postendue, les_efforts_p_ou_gp,
                                         les_efforts_q_ou_gq);
    vek_assert(!les_efforts_p_ou_gp.empty(), messages.aucun_permanent_liste);

    for (const vek_effort& effort_p : les_efforts_p_ou_gp) {
      // The section without its tendons; the force then tensions its own.
      vek_desactiver_section(nom_section);
      vek_activer_section(nom_section, true);
      vek_cables_effort cables;
      const vek_issue_equilibre issue = vek_etape_permanente(
          methode, nom_section, num_section_sc2, num_materiau_sc2, paires, prec_iso_incluse, effort_p,
          messages.cables, cables, deform_section, erco,
          {.controle_bornes = options.controle_bornes, .signaler_plafonnes = options.signaler_plafonnes});
      if (issue != vek_issue_equilibre::equilibre) {
        passe.justification_globale_sous_gp = false;
        if (!erco)
          passe.etat_sans_equilibre = {issue, std::string(effort_p.m_titre.trim()), "",
                                       vek_aciers_portent_etat_permanent(nom_section, num_section_sc2,
                                                                         paires.permanente.num_etat_lim_sc2,
                                                                         vek_triplet_effort(effort_p),
                                                                         options.controle_bornes)};
        break;
      }
      ++passe.no_etat_section;
      // A new number of the pass, on the section's own store number.
      sc2_ier ier{};
      sc2_creer_etat(num_section_sc2, passe.no_etat_section, deform_section, ier);
      vek_ajouter_cas_effort_permanent(passe.cas, passe.no_etat_section, paires.finale, effort_p,
                                       les_efforts_q_ou_gq, messages.compte,
                                       vek_equilibre_etat(methode, paires, effort_p));
    }
  }
  // The counts and the lists visit the same forces: every case is filled.
  if (passe.justification_globale_sous_gp)
    vek_assert(passe.cas.nu_effort == static_cast<int>(passe.cas.les_etats_efforts.size()), messages.compte);
  return passe;
}

bool vek_equilibre_etat(vek_methode_precontrainte methode, const vek_paires_retour_etat_0& paires,
                        const vek_effort& effort_p) {
  return paires.permanente.num_etat_lim_sc2 == paires.finale.num_etat_lim_sc2 &&
         (methode == vek_methode_precontrainte::ponderation_loi || effort_p.m_les_tensions.nombre() == 0);
}

void vek_supprimer_etats_dimensionnement(int num_section_sc2, int no_etat_section) {
  for (int k = 1; k <= no_etat_section; ++k) {
    // Each a state the pass stored: the deletion cannot fail.
    sc2_ier ier{};
    sc2_supprimer_etat(num_section_sc2, k, ier);
  }
}

std::optional<vek_cas_sans_equilibre> vek_verifier_dimensionnement_bp(vek_methode_precontrainte methode,
                                                                      const vek_nom_32& nom_section,
                                                                      const vek_nom_32& nom_sollicitations,
                                                                      bool& erco) {
  const vek_passe_precontrainte passe =
      vek_preparer_dimensionnement_bp(methode, nom_section, nom_sollicitations, erco, {.controle_bornes = true});
  std::optional<vek_cas_sans_equilibre> echec;
  if (!erco) {
    if (!passe.justification_globale_sous_gp)
      echec = vek_cas_sans_equilibre{passe.etat_sans_equilibre.titre_etat, passe.etat_sans_equilibre.issue};
    else
      echec = vek_premier_cas_sans_equilibre(passe.num_section_sc2, passe.cas);
  }
  vek_supprimer_etats_dimensionnement(passe.num_section_sc2, passe.no_etat_section);
  return echec;
}

void vek_dimensionner_bp_etat_0(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                bool editer_resultats, vek_statut_dimensionnement& statut, bool& erco) {
  loc_dimensionner_bp(vek_methode_precontrainte::retour_etat_0, nom_section, nom_sollicitations, editer_resultats,
                      statut, erco);
}

void vek_dimensionner_bp_ec(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                            bool editer_resultats, vek_statut_dimensionnement& statut, bool& erco) {
  loc_dimensionner_bp(vek_methode_precontrainte::ponderation_loi, nom_section, nom_sollicitations, editer_resultats,
                      statut, erco);
}
