// The prestressing steps shared by the checks and the sizing: pairs of labels,
// tendon arrays of a force, tensioning, grouting, permanent state and the
// whole permanent step of a force. Calls the reader's errors and options, the
// containers' sort, the store, the materials, the section model, the loads
// and the checks' equilibrium and console line of a phase's forces.
#include "checks/vek_etapes_precontrainte.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "checks/vek_arbre_etats.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "checks/vek_refus_magasin.hpp"
#include "containers/uti_divers.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_classe_situation_materiau.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_options.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_gestion_section.hpp"

void vek_controler_paire_etat_limite(const chaine<vek_par_lg_nom>& nom_section, std::string_view label_situation,
                                     std::string_view label_etat_limite, std::string_view debut_message) {
  bool erreur = false;
  const bool existe = vek_existe_etat_limite_situation_section(nom_section, label_situation, label_etat_limite);
  if (existe) return;
  std::string message(debut_message);
  message += sans_blancs_fin(label_situation);
  message += "-";
  message += sans_blancs_fin(label_etat_limite);
  message += ": Non defini pour un des materiaux";
  vek_assert_commande(existe, message, erreur);
  if (erreur) vek_arret();
}

vek_paire_etat_limite vek_paire_etat_limite_controlee(const chaine<vek_par_lg_nom>& nom_section,
                                                      std::string_view nom_materiau, std::string_view label_situation,
                                                      std::string_view label_etat_limite,
                                                      std::string_view debut_message) {
  vek_controler_paire_etat_limite(nom_section, label_situation, label_etat_limite, debut_message);
  vek_paire_etat_limite paire;
  paire.label_situation = label_situation;
  paire.label_etat_limite = label_etat_limite;
  paire.num_etat_lim_sc2 = vek_get_no_etat_limite_sc2_materiau(nom_materiau, label_situation, label_etat_limite);
  return paire;
}

vek_paires_retour_etat_0 vek_paires_etat_limite_retour_etat_0(const chaine<vek_par_lg_nom>& nom_section,
                                                             std::string_view nom_materiau,
                                                             std::string_view label_situation,
                                                             std::string_view label_etat_limite,
                                                             std::string_view debut_message) {
  return vek_paires_etat_limite_retour_etat_0(
      nom_section, nom_materiau,
      vek_paire_etat_limite_controlee(nom_section, nom_materiau, label_situation, label_etat_limite, debut_message),
      debut_message);
}

vek_paires_retour_etat_0 vek_paires_etat_limite_retour_etat_0(const chaine<vek_par_lg_nom>& nom_section,
                                                             std::string_view nom_materiau,
                                                             const vek_paire_etat_limite& charge,
                                                             std::string_view debut_message) {
  vek_paires_retour_etat_0 paires;
  paires.charge = charge;
  paires.permanente = charge;
  paires.finale = charge;
  const int type_situation = vek_conversion_en_type_situation(charge.label_situation.vue());
  if (type_situation == 2 && vek_type_option_retour_etat_0 == 1) {
    // "INST": the load case is a short-term loading of the service situation.
    paires.finale = vek_paire_etat_limite_controlee(nom_section, nom_materiau, vek_conversion_en_label_situation(1).vue(),
                                                    charge.label_etat_limite.vue(), debut_message);
  } else if (type_situation == 4 || type_situation == 5) {
    // An accidental or seismic load case starts from the durable permanent state.
    paires.permanente = vek_paire_etat_limite_controlee(nom_section, nom_materiau, vek_conversion_en_label_situation(2).vue(),
                                                        "ELU_DURABLE", debut_message);
  }
  return paires;
}

vek_paires_retour_etat_0 vek_paires_etat_limite_methode(vek_methode_precontrainte methode,
                                                       const chaine<vek_par_lg_nom>& nom_section,
                                                       std::string_view nom_materiau, std::string_view label_situation,
                                                       std::string_view label_etat_limite,
                                                       std::string_view debut_message) {
  if (methode == vek_methode_precontrainte::retour_etat_0)
    return vek_paires_etat_limite_retour_etat_0(nom_section, nom_materiau, label_situation, label_etat_limite,
                                                debut_message);
  const vek_paire_etat_limite charge =
      vek_paire_etat_limite_controlee(nom_section, nom_materiau, label_situation, label_etat_limite, debut_message);
  return {charge, charge, charge};
}

std::array<int, 2> vek_get_nb_efforts_permanents_variables(std::string_view nom_section,
                                                           std::string_view nom_sollicitations, int no_etat_limite,
                                                           bool postendue, std::optional<int> opt_no_phase) {
  if (postendue)
    return {vek_get_nb_efforts_etat_limite_sollicitations_gp(nom_section, nom_sollicitations, no_etat_limite,
                                                             opt_no_phase),
            vek_get_nb_efforts_etat_limite_sollicitations_ponderes(nom_section, nom_sollicitations, no_etat_limite,
                                                                   "Q", opt_no_phase)};
  return {vek_get_nb_efforts_etat_limite_sollicitations_ponderes(nom_section, nom_sollicitations, no_etat_limite, "P",
                                                                 opt_no_phase),
          vek_get_nb_efforts_etat_limite_sollicitations_gq(nom_section, nom_sollicitations, no_etat_limite,
                                                           opt_no_phase)};
}

void vek_get_efforts_permanents_variables(std::string_view nom_section, std::string_view nom_sollicitations,
                                          int no_etat_limite, bool postendue,
                                          std::vector<vek_effort>& les_efforts_p_ou_gp,
                                          std::vector<vek_effort>& les_efforts_q_ou_gq,
                                          std::optional<int> opt_no_phase) {
  if (postendue) {
    les_efforts_p_ou_gp =
        vek_get_efforts_etat_limite_sollicitations_gp(nom_section, nom_sollicitations, no_etat_limite, opt_no_phase);
    les_efforts_q_ou_gq = vek_get_efforts_etat_limite_sollicitations_ponderes(nom_section, nom_sollicitations,
                                                                              no_etat_limite, "Q", opt_no_phase);
  } else {
    les_efforts_p_ou_gp = vek_get_efforts_etat_limite_sollicitations_ponderes(nom_section, nom_sollicitations,
                                                                              no_etat_limite, "P", opt_no_phase);
    les_efforts_q_ou_gq =
        vek_get_efforts_etat_limite_sollicitations_gq(nom_section, nom_sollicitations, no_etat_limite, opt_no_phase);
  }
}

vek_cables_effort vek_get_cables_effort_p(const chaine<vek_par_lg_nom>& nom_section, const vek_effort& l_effort,
                                          std::string_view message_different) {
  vek_cables_effort cables;
  cables.les_tensions = vek_get_tensions_effort_p(l_effort);
  cables.les_rhos = vek_get_rhos_effort_p(l_effort);
  // Grouting with rho 0 binds nothing of the tendon to the concrete: "INJE 0"
  // is a tendon not grouted, for every step and check that follows.
  for (double& rho : cables.les_rhos)
    if (rho == 0.0) rho = vek_par_double_non_renseigne;
  cables.les_zones_cables = vek_get_zones_cables_effort_p(nom_section.vue(), l_effort);
  cables.les_noms_cables = vek_get_noms_cables_effort_p(l_effort);
  cables.les_points_cables = vek_get_points_cables_effort_p(l_effort);
  vek_assert(cables.les_tensions.size() == cables.les_zones_cables.size(), message_different);
  cables.les_contraintes.reserve(cables.les_tensions.size());
  for (const double tension : cables.les_tensions) cables.les_contraintes.push_back(-tension);
  cables.les_tensions_tendues = cables.les_tensions;
  return cables;
}

std::string vek_cables_effort::designation(std::size_t k) const {
  return std::string(les_noms_cables[k].trim()) + " point " + std::to_string(les_points_cables[k]);
}

bool vek_controler_retensions_phases(const chaine<vek_par_lg_nom>& nom_section,
                                     const chaine<vek_par_lg_nom>& nom_sollicitations, int no_etat_limite,
                                     int nb_phases, bool& erco) {
  const std::vector<std::vector<vek_nom_32>> noms_zones =
      vek_noms_zones_phases(nom_section, nom_sollicitations, no_etat_limite, nb_phases);
  // The store zones of the tendons tensioned by the phases before the one
  // under way: every one of them is active in some state of a chain of that
  // phase (the tree holds every father's children; a chain is restored from
  // its first state on), unless the phase starts afresh.
  std::vector<int> tendus;
  bool sans_retension = true;
  for (int k = 1; k <= nb_phases; ++k) {
    const auto n = static_cast<std::size_t>(k - 1);
    const bool a_neuf = k == 1 || vek_intersection_vide_zones_phase(noms_zones[n], noms_zones[n - 1]);
    std::vector<int> de_la_phase;
    std::vector<std::string> signales;
    for (const vek_effort& effort :
         vek_get_efforts_etat_limite_sollicitations_gp(nom_section.vue(), nom_sollicitations.vue(), no_etat_limite, k)) {
      const vek_cables_effort cables =
          vek_get_cables_effort_p(nom_section, effort, "Vek_Controler_retensions_phases : Cas impossible");
      for (std::size_t c = 0; c < cables.les_zones_cables.size(); ++c) {
        const int zone = cables.les_zones_cables[c];
        const auto avant = cables.les_zones_cables.begin() + static_cast<std::ptrdiff_t>(c);
        const bool deja = (!a_neuf && std::find(tendus.begin(), tendus.end(), zone) != tendus.end()) ||
                          std::find(cables.les_zones_cables.begin(), avant, zone) != avant;
        const std::string nom = cables.les_noms_cables[c].str();
        if (deja && std::find(signales.begin(), signales.end(), nom) == signales.end()) {
          vek_erreur_commande("Cable deja tendu dans une phase precedente : " + nom, erco);
          signales.push_back(nom);
          sans_retension = false;
        }
        de_la_phase.push_back(zone);
      }
    }
    tendus.insert(tendus.end(), de_la_phase.begin(), de_la_phase.end());
  }
  return sans_retension;
}

namespace {

// The store material of each tendon zone, in the order of the zones.
std::vector<int> loc_materiaux_cables(int num_section_sc2, std::span<const int> les_zones_cables) {
  std::vector<int> les_materiaux(les_zones_cables.size(), 0);
  for (std::size_t k = 0; k < les_zones_cables.size(); ++k) {
    // A tendon zone the section entered in the store: the read cannot fail.
    sc2_ier ier{0, 0};
    sc2_lire_num_materiau(num_section_sc2, les_zones_cables[k], les_materiaux[k], ier);
  }
  return les_materiaux;
}

}  // namespace

bool vek_cable_injecte(double rho) { return est_renseigne_double(rho) && rho > 0; }

bool vek_cables_injectables(const chaine<vek_par_lg_nom>& nom_section, const vek_cables_effort& cables, bool& erco) {
  bool injectables = true;
  for (std::size_t k = 0; k < cables.les_rhos.size(); ++k) {
    if (!est_renseigne_double(cables.les_rhos[k])) continue;
    const std::string lieu = vek_lieu_precontrainte_exterieure(nom_section, cables.les_noms_cables[k]);
    if (lieu.empty()) continue;
    vek_erreur_commande("Injection impossible - cable " + cables.designation(k) + " " + lieu +
                            " : cable exterieur, sans beton autour a injecter",
                        erco);
    injectables = false;
  }
  return injectables;
}

std::vector<sc2_cable_plafonne> vek_tendre_cables_effort(int num_section_sc2, int num_etat_lim_sc2,
                                                         bool prec_iso_incluse, const vek_cables_effort& cables,
                                                         bool& erco) {
  std::vector<sc2_cable_plafonne> plafonnes;
  vek_tendre_cables(num_section_sc2, num_etat_lim_sc2, prec_iso_incluse, cables.les_noms_cables,
                    cables.les_zones_cables, cables.les_contraintes, erco, &plafonnes);
  return plafonnes;
}

void vek_signaler_cables_plafonnes(const vek_cables_effort& cables, const vek_paire_etat_limite& paire,
                                   std::span<const sc2_cable_plafonne> plafonnes) {
  for (const sc2_cable_plafonne& p : plafonnes) {
    // A tendon of an earlier phase of the chain was reported with its own force.
    const int rang = uti_rang_valeur_v_e(p.num_zone, cables.les_zones_cables, cables.nombre());
    if (rang == 0) continue;
    const auto k = static_cast<std::size_t>(rang - 1);
    // Store stresses are positive in compression: the tension is the opposite.
    const std::string texte = "Attention : Cable " + std::string(cables.les_noms_cables[k].trim()) + " - " +
                              std::string(paire.label_etat_limite.trim()) + "-" +
                              std::string(paire.label_situation.trim()) + " : tension " +
                              std::string(vek_chaine_numerique_double(-p.sigma).trim()) +
                              " au-dela de la loi, prise a sa deformation elastique ou la loi donne " +
                              std::string(vek_chaine_numerique_double(-p.sigma_loi).trim());
    vek_ecrire_avertissement((fmt_libre() << texte).texte());
    utl_02_ecrire_note(" " + texte);
  }
}

void vek_injecter_cables_retour_etat_0(int num_section_sc2, const vek_cables_effort& cables,
                                      const std::array<double, 3>& deform_section) {
  for (std::size_t k = 0; k < cables.les_rhos.size(); ++k) {
    if (!est_renseigne_double(cables.les_rhos[k])) continue;
    // A tendon in concrete (vek_cables_injectables), active since its
    // tensioning, of one point, in a mother the equilibrium just found active:
    // no refusal is left to the store.
    sc2_ier ier{0, 0};
    sc2_injecter_cable_methode_retour_etat_zero(num_section_sc2, cables.les_zones_cables[k], deform_section, ier);
  }
}

void vek_injecter_cables_bp_ec(int num_section_sc2, const vek_cables_effort& cables,
                               const std::array<double, 3>& deform_section) {
  for (std::size_t k = 0; k < cables.les_rhos.size(); ++k) {
    if (!est_renseigne_double(cables.les_rhos[k])) continue;
    // As by the return to state 0: nothing left for the store to refuse.
    sc2_ier ier{0, 0};
    sc2_injecter_cable_methode_bp_ec(num_section_sc2, cables.les_zones_cables[k], cables.les_rhos[k], deform_section,
                                     ier);
  }
}

namespace {

// An active tendon zone of a material and the grouting coefficient it keeps
// through the permanent state.
struct loc_coefficient_cable {
  int num_zone = 0;
  double rho = 0.0;
};

// The active zones of the store material (every one a tendon: the permanent
// state takes them all) with the coefficient each keeps: its own for a
// tendon of the force that has one, the one it carries otherwise (0 for a
// tendon not grouted; a tendon grouted in an earlier state of a chain of
// construction phases carries its own since the permanent step of that
// state). The zones of the section, as the store lists them: no read can
// fail.
std::vector<loc_coefficient_cable> loc_coefficients_cables(int num_section_sc2, int num_materiau_cable_sc2,
                                                           const vek_cables_effort& cables) {
  sc2_ier ier{0, 0};
  int nb_zones = 0;
  sc2_lire_nbre_zones(num_section_sc2, nb_zones, ier);
  std::vector<int> les_zones(static_cast<std::size_t>(nb_zones), 0);
  sc2_lire_liste_zones(num_section_sc2, les_zones, ier);
  std::vector<loc_coefficient_cable> coefficients;
  for (const int num_zone : les_zones) {
    bool active = false;
    sc2_activite_zone(num_section_sc2, num_zone, active, ier);
    if (!active) continue;
    int num_materiau = 0;
    sc2_lire_num_materiau(num_section_sc2, num_zone, num_materiau, ier);
    if (num_materiau != num_materiau_cable_sc2) continue;
    double rho = 0.0, epsilon_a = 0.0, epsilon_b = 0.0, epsilon_p = 0.0, epsilon_m = 0.0, epsilon_z = 0.0;
    sc2_lire_modif_lois_zone(num_section_sc2, num_zone, rho, epsilon_a, epsilon_b, epsilon_p, epsilon_m, epsilon_z,
                             ier);
    if (const int rang = uti_rang_valeur_v_e(num_zone, cables.les_zones_cables, cables.nombre()); rang > 0) {
      const double rho_cable = cables.les_rhos[static_cast<std::size_t>(rang - 1)];
      rho = est_renseigne_double(rho_cable) ? rho_cable : 0.0;
    }
    coefficients.push_back({num_zone, rho});
  }
  return coefficients;
}

// Gives each listed tendon zone its coefficient, its strains as they are.
void loc_fixer_coefficients_cables(int num_section_sc2, std::span<const loc_coefficient_cable> coefficients) {
  for (const loc_coefficient_cable& c : coefficients) {
    // Zones just read from the store: nothing to refuse.
    sc2_ier ier{0, 0};
    double rho = 0.0, epsilon_a = 0.0, epsilon_b = 0.0, epsilon_p = 0.0, epsilon_m = 0.0, epsilon_z = 0.0;
    sc2_lire_modif_lois_zone(num_section_sc2, c.num_zone, rho, epsilon_a, epsilon_b, epsilon_p, epsilon_m, epsilon_z,
                             ier);
    sc2_fixer_modif_lois_zone(num_section_sc2, c.num_zone, c.rho, epsilon_a, epsilon_b, epsilon_p, epsilon_m,
                              epsilon_z, ier);
  }
}

// The initial tangent moduli of the final laws that the permanent state of
// the force's tendons of one material divides by, each on the side where its
// material works: the modulus of the concrete around each tendon (at a small
// compressive strain: the modular ratio's) and the tendon's (at zero strain
// on the tension side, the left limit at 0). A modulus of 0 is a command
// error (erco), false then: "Retour etat 0 impossible - module nul du
// materiau principal pour l'etat limite N" for a tendon grouted in the main
// material, "... - module nul du materiau M autour du cable C1 point 6 pour
// l'etat limite N" in another concrete, "... - module nul du cable C1 point 6
// en deformation nulle pour l'etat limite N" for the tendon's law.
bool loc_modules_retour_etat_0(const chaine<vek_par_lg_nom>& nom_section, int num_section_sc2,
                               int num_materiau_principal_sc2, const vek_cables_effort& cables,
                               int num_materiau_cable_sc2, int num_etat_lim_sc2, bool& erco) {
  // The laws of the final pair, which every material of the section defines
  // (tested with the pairs), of zones the section entered in the store: no
  // read can fail.
  sc2_ier ier{0, 0};
  const std::string etat_limite = " pour l'etat limite " + std::to_string(num_etat_lim_sc2);
  std::optional<std::size_t> premier;
  for (std::size_t k = 0; k < cables.les_zones_cables.size(); ++k) {
    const int num_zone = cables.les_zones_cables[k];
    int num_materiau = 0, num_mere = 0, num_materiau_mere = 0;
    sc2_lire_num_materiau(num_section_sc2, num_zone, num_materiau, ier);
    if (num_materiau != num_materiau_cable_sc2) continue;
    if (!premier) premier = k;
    // An external tendon (no mother, or a hollow) has no concrete around it.
    sc2_lire_num_zone_mere(num_section_sc2, num_zone, num_mere, ier);
    if (num_mere == sc2_par_sans_mere) continue;
    sc2_lire_num_materiau(num_section_sc2, num_mere, num_materiau_mere, ier);
    if (num_materiau_mere == sc2_par_sans_materiau) continue;
    double e_beton = 0.0;
    sc2_young_materiau(num_materiau_mere, num_etat_lim_sc2, sc2_par_deformation_module_beton, e_beton, ier);
    if (e_beton != 0.0) continue;
    const std::string beton =
        num_materiau_mere == num_materiau_principal_sc2
            ? std::string("principal")
            : std::string(vek_get_pt_zone_sc2_section(nom_section, num_mere)->m_nom_materiau_zone.trim()) +
                  " autour du cable " + cables.designation(k);
    vek_erreur_commande("Retour etat 0 impossible - module nul du materiau " + beton + etat_limite, erco);
    return false;
  }
  // The permanent state divides by the tendon's modulus.
  double e_cable = 0.0;
  sc2_young_origine(num_materiau_cable_sc2, num_etat_lim_sc2, true, e_cable, ier);
  if (e_cable == 0.0) {
    vek_erreur_commande("Retour etat 0 impossible - module nul du cable " + cables.designation(premier.value_or(0)) +
                            " en deformation nulle" + etat_limite,
                        erco);
    return false;
  }
  return true;
}

}  // namespace

void vek_etat_permanent_cables(const chaine<vek_par_lg_nom>& nom_section, int num_section_sc2,
                               int num_materiau_beton_sc2, const vek_cables_effort& cables,
                               int num_etat_lim_sc2_permanent, int num_etat_lim_sc2_final,
                               std::string_view titre_effort, bool& erco,
                               std::vector<sc2_cable_plafonne>* opt_plafonnes) {
  // The store gives every grouted tendon of a material one coefficient; each
  // then gets back its own (loc_coefficients_cables).
  constexpr double rho_non_injecte = 0.0, rho_injecte = 1.0;
  const std::vector<int> les_materiaux = loc_materiaux_cables(num_section_sc2, cables.les_zones_cables);
  std::vector<int> les_materiaux_tries = les_materiaux;
  uti_tri_croissant_e(les_materiaux_tries, static_cast<int>(les_materiaux_tries.size()));
  int numero_materiau_cable_cou = 0;
  for (const int numero_materiau : les_materiaux_tries) {
    if (numero_materiau == numero_materiau_cable_cou) continue;
    numero_materiau_cable_cou = numero_materiau;
    // The first tendon of the force of that material names it in the errors.
    const auto k = static_cast<std::size_t>(
        uti_rang_valeur_v_e(numero_materiau, les_materiaux, static_cast<int>(les_materiaux.size())) - 1);
    const std::string cable = cables.designation(k);
    const std::string materiau(
        vek_get_pt_nom_zone_section(nom_section, cables.les_noms_cables[k])->m_nom_materiau_zone.trim());
    if (const vek_zone* autre = vek_get_pt_zone_active_materiau_hors_cables(nom_section, numero_materiau)) {
      vek_erreur_commande("Retour etat 0 impossible - le materiau " + materiau + " du cable " + cable +
                              " est aussi celui de la zone " + std::string(autre->get_nom_zone().trim()),
                          erco);
      return;
    }
    if (!loc_modules_retour_etat_0(nom_section, num_section_sc2, num_materiau_beton_sc2, cables,
                                   numero_materiau_cable_cou, num_etat_lim_sc2_final, erco))
      return;
    const std::vector<loc_coefficient_cable> coefficients =
        loc_coefficients_cables(num_section_sc2, numero_materiau_cable_cou, cables);
    // Laws tested with the pairs, active tendons of their own material, a
    // modulus that is not 0: what the store may still refuse is the strain
    // of the host concrete at a tendon, beyond its law's bounds.
    sc2_err_retour_appelant retour;
    sc2_ier ier{0, 0};
    sc2_etat_permanent(num_section_sc2, numero_materiau_cable_cou, num_etat_lim_sc2_permanent, num_etat_lim_sc2_final,
                       rho_non_injecte, rho_injecte, ier, opt_plafonnes);
    if (vek_refus_magasin("Retour etat 0 impossible - etat permanent des cables " + materiau + " sous : " +
                              std::string(sans_blancs_fin(titre_effort)),
                          ier, retour, erco, nom_section))
      return;
    loc_fixer_coefficients_cables(num_section_sc2, coefficients);
  }
}

namespace {

// The tendons of the force among `plafonnes` carry the stress their law gives
// (store stresses are positive in compression).
void loc_tendre_a_la_loi(vek_cables_effort& cables, std::span<const sc2_cable_plafonne> plafonnes) {
  for (const sc2_cable_plafonne& p : plafonnes) {
    if (const int rang = uti_rang_valeur_v_e(p.num_zone, cables.les_zones_cables, cables.nombre()); rang > 0)
      cables.les_tensions_tendues[static_cast<std::size_t>(rang - 1)] = -p.sigma_loi;
  }
}

}  // namespace

vek_issue_equilibre vek_etape_permanente(vek_methode_precontrainte methode, const chaine<vek_par_lg_nom>& nom_section,
                                         int num_section_sc2, int num_materiau_sc2,
                                         const vek_paires_retour_etat_0& paires, bool prec_iso_incluse,
                                         const vek_effort& effort_p, std::string_view message_cables,
                                         vek_cables_effort& cables, std::array<double, 3>& deform_section,
                                         bool& erco, const vek_options_etape_permanente& options) {
  const bool retour_etat_0 = methode == vek_methode_precontrainte::retour_etat_0;
  const vek_paire_etat_limite& permanente = paires.permanente;
  const bool signaler = options.editer || options.signaler_plafonnes;

  const int nb_tensions = effort_p.m_les_tensions.nombre();
  cables = vek_cables_effort{};
  if (nb_tensions > 0) {
    cables = vek_get_cables_effort_p(nom_section, effort_p, message_cables);
    if (!vek_cables_injectables(nom_section, cables, erco)) return vek_issue_equilibre::non_equilibre;
    const std::vector<sc2_cable_plafonne> plafonnes =
        vek_tendre_cables_effort(num_section_sc2, permanente.num_etat_lim_sc2, prec_iso_incluse, cables, erco);
    if (erco) return vek_issue_equilibre::non_equilibre;
    if (signaler) vek_signaler_cables_plafonnes(cables, permanente, plafonnes);
    loc_tendre_a_la_loi(cables, plafonnes);
  }

  const std::array<double, 3> efforts = options.efforts.value_or(vek_triplet_effort(effort_p));
  if (options.ecrire_efforts) vek_ecrire_efforts_phase(efforts);
  bool justifiee = false;
  const vek_issue_equilibre issue = vek_solliciter_section(
      nom_section, permanente.label_situation, permanente.label_etat_limite,
      options.titre.empty() ? effort_p.m_titre.vue() : options.titre,
      options.controle_bornes, num_section_sc2, permanente.num_etat_lim_sc2, efforts, options.editer, deform_section,
      justifiee, erco, options.commentaires);
  if (!justifiee) return issue;

  if (nb_tensions > 0) {
    if (retour_etat_0) {
      vek_injecter_cables_retour_etat_0(num_section_sc2, cables, deform_section);
      std::vector<sc2_cable_plafonne> plafonnes;
      vek_etat_permanent_cables(nom_section, num_section_sc2, num_materiau_sc2, cables, permanente.num_etat_lim_sc2,
                                paires.finale.num_etat_lim_sc2, effort_p.m_titre.vue(), erco, &plafonnes);
      if (erco) return vek_issue_equilibre::non_equilibre;
      if (signaler) vek_signaler_cables_plafonnes(cables, paires.finale, plafonnes);
      loc_tendre_a_la_loi(cables, plafonnes);
    } else {
      vek_injecter_cables_bp_ec(num_section_sc2, cables, deform_section);
    }
  }
  return vek_issue_equilibre::equilibre;
}

std::string vek_titre_efforts_combines(std::string_view titre_p, std::string_view separateur,
                                       std::string_view titre_q, std::size_t longueur) {
  std::string titre(sans_blancs_fin(titre_p));
  titre += separateur;
  titre += sans_blancs_fin(titre_q);
  return ajuster(titre, longueur);
}
