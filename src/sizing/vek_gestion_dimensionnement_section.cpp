// The one sizing run of a load set: its load cases, their recall, the
// store's optimiser over all of them, the outcome with its failure lines, and
// the listing of the sizeable zones' steel areas, which also records their
// fills for the iteration loop. Calls the command reader, the mechanics
// store, the note writer, the section model and the fill records.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "checks/vek_refus_magasin.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_gestion_section.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"

namespace {

void loc_console(std::string_view texte) { plt_ecrire(plt_unite_console, (fmt_libre() << texte).texte()); }

std::string loc_double(double v) { return std::string(vek_chaine_numerique_double(v).trim()); }

std::string loc_entier(int v) { return std::string(vek_chaine_numerique_entier(v).trim()); }

// Fill coefficient and steel area (m2) of a sizeable zone of the section.
std::pair<double, double> loc_remplissage_aire(int num_section_sc2, const vek_ferraillage& zone) {
  const int num_zone_sc2 = zone.get_numero_zone_sc2();
  double c_remplissage = 0.0;
  double p_matiere = 0.0;
  int nb_points = 0;
  // A sizeable zone of the section: the read cannot fail.
  sc2_ier ier{};
  sc2_lire_c_remplissage(num_section_sc2, num_zone_sc2, c_remplissage, ier);
  vek_lire_matiere_points_zone(num_section_sc2, num_zone_sc2, p_matiere, nb_points);
  return {c_remplissage, vek_aire_acier_zone(c_remplissage, p_matiere, nb_points)};
}

// The note line of what the sizing could say of the steel (m2) in excess of
// the least: a fill with ecart_optimum less steel than the areas listed
// holds every case, so they are at least that much above the least steel.
std::string loc_ecart_optimum(double ecart_optimum, const vek_nom_32& nom_section, int num_section_sc2) {
  if (ecart_optimum == sc2_par_sans_limite)
    return "Acier en trop non estime : le programme linearise au resultat ne peut etre resolu";
  if (ecart_optimum == sc2_par_ecart_sans_pas_tenu)
    return "Acier en trop non estime : aucun pas du programme linearise ne porte tous les cas";
  double acier = 0.0;
  for (vek_ferraillage* zone : vek_zones_dimensionnables(nom_section, num_section_sc2))
    acier += loc_remplissage_aire(num_section_sc2, *zone).second;
  return "Acier en trop : au moins " + loc_double(ecart_optimum * 1e4) + " cm2 sur " + loc_double(acier * 1e4) +
         " cm2 (un remplissage de " + loc_double((acier - ecart_optimum) * 1e4) + " cm2 porte aussi tous les cas)";
}

// The recall of the load cases: per case its title, labels and forces.
void loc_rappeler_efforts(const vek_cas_dimensionnement& cas) {
  utl_02_debut_puce();
  for (std::size_t ui = 0; ui < cas.les_num_etat_lim_sc2.size(); ++ui) {
    const int i = static_cast<int>(ui);
    utl_02_ecrire_puce("Efforts     : " + std::string(cas.les_titre_effort[ui].vue()));
    utl_02_debut_puce();
    utl_02_ecrire_puce("Situation   : " + std::string(cas.les_label_situation[ui].vue()));
    utl_02_ecrire_puce("Etat_limite : " + std::string(cas.les_label_etat_limite[ui].vue()));
    utl_02_ecrire_puce("Nx: " + loc_double(cas.les_efforts_section(0, i)) + " My: " +
                       loc_double(cas.les_efforts_section(1, i)) + " Mz: " + loc_double(cas.les_efforts_section(2, i)));
    utl_02_fin_puce();
  }
  utl_02_fin_puce();
}

}  // namespace

vek_cas_dimensionnement::vek_cas_dimensionnement(int nb_efforts)
    : les_label_situation(static_cast<std::size_t>(nb_efforts)),
      les_label_etat_limite(static_cast<std::size_t>(nb_efforts)),
      les_titre_effort(static_cast<std::size_t>(nb_efforts)),
      les_num_etat_lim_sc2(static_cast<std::size_t>(nb_efforts)),
      les_etats_efforts(static_cast<std::size_t>(nb_efforts)),
      les_efforts_section(3, nb_efforts),
      les_equilibres_etats(static_cast<std::size_t>(nb_efforts), 0) {}

void vek_ajouter_cas_dimensionnement(vek_cas_dimensionnement& cas, int no_etat, const vek_paire_etat_limite& finale,
                                     std::string_view titre, const std::array<double, 3>& efforts,
                                     std::string_view message_compte, bool equilibre_etat) {
  vek_assert(cas.nu_effort < static_cast<int>(cas.les_etats_efforts.size()), message_compte);
  const int k = cas.nu_effort++;
  const auto uk = static_cast<std::size_t>(k);
  cas.les_etats_efforts[uk] = no_etat;
  cas.les_label_situation[uk] = finale.label_situation;
  cas.les_label_etat_limite[uk] = finale.label_etat_limite;
  cas.les_titre_effort[uk] = titre;
  cas.les_num_etat_lim_sc2[uk] = finale.num_etat_lim_sc2;
  cas.les_equilibres_etats[uk] = equilibre_etat ? 1 : 0;
  for (int c = 0; c < 3; ++c) cas.les_efforts_section(c, k) = efforts[static_cast<std::size_t>(c)];
}

void vek_dimensionner_section(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                              int num_section_sc2, const vek_cas_dimensionnement& cas, bool editer_resultats,
                              vek_statut_dimensionnement& statut, bool& erco) {
  utl_02_ecrire_puce("Etape : Dimensionnement - Rappel des efforts appliques :");
  if (editer_resultats) loc_rappeler_efforts(cas);

  // The optimiser's two failures come back in every mode; any other refusal
  // (a sizeable zone the store cannot measure) is the command error. The
  // store hands its errors back during this call only: the listing below
  // stops the run on its own.
  sc2_ier ier{};
  double ecart_optimum = 0.0;
  statut = {};
  {
    sc2_err_retour_appelant retour;
    sc2_dimensionner(num_section_sc2, cas.les_num_etat_lim_sc2, cas.les_etats_efforts, cas.les_efforts_section,
                     sc2_par_base_preferentielle_reduite, ier, &ecart_optimum, &statut.echelle_aires);
    // Only the code tells the outcome: on success the detail names the method used.
    if (ier[0] != 0 && ier[0] != err_dim_aciers && ier[0] != err_echec_optim) {
      vek_refus_magasin("Dimensionnement impossible sous : " + std::string(nom_sollicitations.trim()), ier, retour,
                        erco, nom_section);
      statut.code = vek_par_dimensionnement_en_echec;
      return;
    }
  }
  if (ier[0] == err_dim_aciers) {
    utl_02_ecrire_puce("Echec de l optimisation : beton insuffisant ou aciers mal places ou non confines");
    // The advice to keep one pass is for a prestressed section only: "ITER"
    // is refused on any other.
    if (dim_glo_iteration > 1 && vek_est_section_precontrainte(nom_section))
      plt_ecrire(plt_unite_console,
                 (fmt_libre() << " ==> Echec de l optimisation : Reduire le nombre d iterations a 1"
                              << " (Cf. Option ITERATION de la commande DIMENSIONNER)")
                     .texte());
    else
      loc_console(" ==> Echec de l optimisation : beton insuffisant ou aciers mal places ou non confines");
    statut.code = vek_par_dimensionnement_en_echec;
  } else if (ier[0] == err_echec_optim || (ier[0] == 0 && ier[1] == sc2_par_dimensionnement_repli)) {
    // The sizing found a fill with less steel that holds every case, or could not look for one.
    utl_02_ecrire_puce("Echec de l optimisation : solution obtenue non optimale ");
    utl_02_ecrire_puce(loc_ecart_optimum(ecart_optimum, nom_section, num_section_sc2));
    vek_lister_aciers_dimensionnes(nom_section, nom_sollicitations, num_section_sc2);
    loc_console("==> Echec de l optimisation : solution obtenue non optimale ");
    statut.code = vek_par_dimensionnement_non_optimal;
  } else {
    vek_lister_aciers_dimensionnes(nom_section, nom_sollicitations, num_section_sc2);
    statut.code = vek_par_dimensionnement_reussi;
  }
}

namespace {

// Cases premier to the last, each solved within the strain bounds from the
// zero plane, on its own state recalled (rappeler_etats) or on the section as
// it stands: the first without equilibrium.
std::optional<vek_cas_sans_equilibre> loc_premier_cas_sans_equilibre(int num_section_sc2,
                                                                     const vek_cas_dimensionnement& cas, int premier,
                                                                     bool rappeler_etats) {
  for (int k = premier; k < cas.nu_effort; ++k) {
    const auto uk = static_cast<std::size_t>(k);
    if (cas.les_equilibres_etats[uk] != 0) continue;
    // The states and limit states of the pass's own cases: the store
    // refuses none; an equilibrium fails or exceeds a bound (handed back).
    sc2_ier ier{};
    std::array<double, 3> deform_section{0.0, 0.0, 0.0};
    if (rappeler_etats) sc2_rappeller_etat(num_section_sc2, cas.les_etats_efforts[uk], deform_section, ier);
    const std::array<double, 3> efforts{cas.les_efforts_section(0, k), cas.les_efforts_section(1, k),
                                        cas.les_efforts_section(2, k)};
    deform_section = {0.0, 0.0, 0.0};
    sc2_solliciter_section(sc2_par_avec_bornes, num_section_sc2, cas.les_num_etat_lim_sc2[uk], efforts,
                           deform_section, ier);
    if (ier[0] != 0)
      return vek_cas_sans_equilibre{std::string(cas.les_titre_effort[uk].trim()),
                                    vek_issue_code_equilibre(ier[0]).value_or(vek_issue_equilibre::non_equilibre)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<vek_cas_sans_equilibre> vek_premier_cas_sans_equilibre(int num_section_sc2,
                                                                    const vek_cas_dimensionnement& cas) {
  return loc_premier_cas_sans_equilibre(num_section_sc2, cas, 0, true);
}

std::optional<vek_cas_sans_equilibre> vek_premier_cas_sans_equilibre_etat_courant(int num_section_sc2,
                                                                                 const vek_cas_dimensionnement& cas,
                                                                                 int premier) {
  return loc_premier_cas_sans_equilibre(num_section_sc2, cas, premier, false);
}

void vek_lister_aciers_dimensionnes(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                    int num_section_sc2) {
  utl_02_ecrire_puce("Resultat dimensionnement sous :" + std::string(nom_sollicitations.trim()));
  utl_02_debut_puce();
  int no_zone_dimensionnable = 0;
  for (vek_ferraillage* zone : vek_zones_dimensionnables(nom_section, num_section_sc2)) {
    const auto [c_remplissage, aire_acier] = loc_remplissage_aire(num_section_sc2, *zone);
    ++no_zone_dimensionnable;
    vek_ranger_remplissage(vek_mod_rem_zone_dim_sollicitation_ite_courante, no_zone_dimensionnable, c_remplissage);
    utl_02_ecrire_puce("Ferraillage : " + std::string(zone->get_nom_zone().trim()) +
                       " - Section d'acier totale necessaire: " + loc_entier(vek_aire_cm2(aire_acier)) + "cm2");
  }
  utl_02_fin_puce();
}
