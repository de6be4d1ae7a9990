// The "DIME" command: its section, "ITER" and load sets, the sizing of each
// load set at once (one reinforced-concrete run, or the iteration loop of the
// prestressed and phased passes), the envelope of the fills of the load sets
// that succeeded, a command error for each one that failed, and at
// "FIN_DIME" the envelope's application to the section. Calls the command
// reader, the containers, the note writer, the section model and the loads.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "loads/vek_classe_double.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_options.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"
#include "section/vek_gestion_section.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"

namespace {

void loc_console(const fmt_libre& enregistrement) { plt_ecrire(plt_unite_console, enregistrement.texte()); }

// The value truncated toward zero; the unset integer when it does not fit.
int loc_tronquer(double v) {
  const double t = std::trunc(v);
  if (!(t >= -2147483647.0 && t <= 2147483646.0)) return vek_par_integer_non_renseigne;
  return static_cast<int>(t);
}

// The three fill records of one command: made empty at its start, destroyed
// whenever it returns.
class loc_records_commande {
 public:
  loc_records_commande() {
    vek_mod_rem_zone_dim_toutes_sollicitations.creer("Rem_zone_dim_toutes_sollicitations", vek_double{});
    vek_mod_rem_zone_dim_sollicitation_ite_courante.creer("Rem_zone_dim_sollicitation_ite_courante", vek_double{});
    vek_mod_rem_zone_dim_sollicitation_ite_precedente.creer("Rem_zone_dim_sollicitation_ite_precedente",
                                                            vek_double{});
  }
  ~loc_records_commande() {
    vek_mod_rem_zone_dim_toutes_sollicitations.detruire();
    vek_mod_rem_zone_dim_sollicitation_ite_courante.detruire();
    vek_mod_rem_zone_dim_sollicitation_ite_precedente.detruire();
  }
  loc_records_commande(const loc_records_commande&) = delete;
  loc_records_commande& operator=(const loc_records_commande&) = delete;
};

// The pass of the iteration loop for a load set: phased or not, by the
// return-to-state-0 method or the weighted-law method.
vek_procedure_dimensionnement loc_procedure_passe(bool phasee) {
  if (phasee) return vek_option_retour_etat_0 ? vek_dimensionner_phasage_bp_etat_0 : vek_dimensionner_phasage_bp_ec;
  return vek_option_retour_etat_0 ? vek_dimensionner_bp_etat_0 : vek_dimensionner_bp_ec;
}

// The final check of the bars of a load set sized by passes, phased or not,
// by the method of its passes.
vek_verification_dimensionnement loc_verification(bool phasee) {
  const vek_methode_precontrainte methode =
      vek_option_retour_etat_0 ? vek_methode_precontrainte::retour_etat_0 : vek_methode_precontrainte::ponderation_loi;
  return [methode, phasee](const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations, bool& erco) {
    return phasee ? vek_verifier_dimensionnement_phasage(methode, nom_section, nom_sollicitations, erco)
                  : vek_verifier_dimensionnement_bp(methode, nom_section, nom_sollicitations, erco);
  };
}

// What one command carries from a load set to the next.
struct loc_commande {
  vek_nom_32 nom_section;
  int nb_sollicitations = 0;
  int nb_max_iterations = vek_par_nb_max_iterations_defaut;
  int nb_reussies = 0;         // load sets folded into the envelope
  bool echec_signale = false;  // a failed load set reported (the error header written)
};

// One "SOLL": the load set read, checked and sized at once, its fills folded
// into the envelope unless its sizing failed; a failure is a line of the note
// and a command error, the command going on with its next load set.
void loc_sollicitation(loc_commande& commande, bool& erco) {
  const vek_nom_32& nom_section = commande.nom_section;
  ++commande.nb_sollicitations;
  vek_nom_32 nom_sollicitations;
  and_lire_nom(nom_sollicitations, vek_par_lg_nom, erco);
  if (erco) return;
  vek_assert_commande(vek_existe_sollicitations(nom_section.vue(), nom_sollicitations.vue()),
                      "Sollicitation non definie : " + std::string(nom_sollicitations.trim()) +
                          " pour la section : " + std::string(nom_section.trim()),
                      erco);
  if (erco) return;

  utl_02_ecrire_titre("Dimensionnement de la section : " + std::string(nom_section.trim()) + " sous " +
                          std::string(nom_sollicitations.trim()),
                      2);
  utl_02_debut_puce();
  const vek_sollicitations* le_pt_sollicitations =
      vek_get_pt_sollicitations(nom_section.vue(), nom_sollicitations.vue());
  const bool phasee = le_pt_sollicitations->m_est_phasee;
  const bool precontrainte = vek_est_section_precontrainte(nom_section);
  vek_statut_dimensionnement statut;
  int passe = 1;
  dim_glo_iteration = passe;
  if (!precontrainte && !phasee) {
    vek_dimensionner_ba(nom_section, nom_sollicitations, true, statut, erco);
  } else {
    // Without prestressing, a later pass that cannot start from the states
    // built on the fills of the pass before keeps those fills. The bars the
    // passes end with get the final check.
    const vek_reprise_remplissages reprise = vek_remettre_remplissages_precedents;
    const vek_verification_dimensionnement verification = loc_verification(phasee);
    vek_iterer_dimensionnement(nom_section, nom_sollicitations, commande.nb_max_iterations,
                               loc_procedure_passe(phasee), vek_variation_quantite_acier, statut, erco,
                               precontrainte ? nullptr : &reprise, &verification);
    passe = dim_glo_iteration;
  }
  // A value the store refuses ends the command (its error is written).
  if (erco) {
    utl_02_fin_puce();
    return;
  }
  if (statut.code != vek_par_dimensionnement_en_echec) {
    vek_envelopper_aciers_dimensionnes_toutes_sollicitations(nom_section);
    ++commande.nb_reussies;
  } else {
    const std::string ligne = vek_ligne_echec_dimensionnement(nom_sollicitations, statut, passe);
    utl_02_ecrire_puce(ligne);
    vek_erreur_commande(ligne, commande.echec_signale);
  }
  utl_02_fin_puce();
}

// "FIN_": the closing word, at least one load set, and the envelope of the
// load sets that succeeded applied; after a failed load set, the flag (its
// error already reported).
void loc_fin_commande(const loc_commande& commande, bool& erco) {
  const vek_nom_32& nom_section = commande.nom_section;
  vek_controle_mot_fin("FIN_DIME");
  vek_assert_commande(commande.nb_sollicitations > 0,
                      "Aucune sollicitation  d\xE9" "finie pour la section : " + std::string(nom_section.trim()), erco);
  if (!erco && commande.nb_reussies > 0) {
    const int num_section_sc2 = vek_get_numero_sc2_section(nom_section);
    vek_affecter_aciers_dimensionnes(nom_section, num_section_sc2);
    bool reussite_ajustement_ferraillage = false;
    bool presence_automatique = false;
    vek_ajuster_ferraillages_automatiques(nom_section, num_section_sc2, reussite_ajustement_ferraillage,
                                          presence_automatique, erco);
  }
  if (commande.echec_signale) erco = true;
}

// The line that ends the loop on the fills of pass `passe`, in the note and
// on the console.
void loc_arret_iterations(int passe) {
  const std::string ligne = "Arret des iterations : aciers de l iteration " +
                            std::string(vek_chaine_numerique_entier(passe).trim()) +
                            " retenus (l optimisation ne demarre pas des etats permanents calcules avec ces aciers)";
  utl_02_ecrire_puce(ligne);
  loc_console(fmt_libre() << " ==> " + ligne);
}

// The verdict of a case without equilibrium: none, or one not determined.
std::string loc_verdict(vek_issue_equilibre issue) {
  return issue == vek_issue_equilibre::non_determine ? "Equilibre non determine" : "Non Equilibre";
}

// The final check of the bars of pass `passe`, announced on the console (the
// lines of the permanent states it builds follow), its verdict in the note
// and on the console: the case the bars do not carry, nothing when they
// carry every case.
std::optional<vek_cas_sans_equilibre> loc_verifier_aciers(const vek_nom_32& nom_section,
                                                          const vek_nom_32& nom_sollicitations, int passe,
                                                          const vek_verification_dimensionnement& verification,
                                                          bool& erco) {
  const std::string numero(vek_chaine_numerique_entier(passe).trim());
  loc_console(fmt_libre() << "  ");
  loc_console(fmt_libre() << " Dimensionnement -  Verification des aciers de l iteration : " + numero);
  std::optional<vek_cas_sans_equilibre> echec = verification(nom_section, nom_sollicitations, erco);
  if (erco) return echec;
  const std::string debut = "Verification des aciers de l iteration " + numero + " : ";
  const std::string ligne =
      echec ? debut + loc_verdict(echec->issue) + " sous : " + echec->titre : debut + "Equilibre de tous les cas";
  utl_02_ecrire_puce(ligne);
  loc_console(fmt_libre() << " ==> " + ligne);
  return echec;
}

// The verdict of a permanent state without equilibrium in the failure line.
std::string_view loc_verdict_etat_permanent(vek_issue_equilibre issue) {
  switch (issue) {
    case vek_issue_equilibre::deformee_limite_depassee:
      return "Equilibre mais deformee limite depassee de l etat permanent : ";
    case vek_issue_equilibre::non_determine: return "Equilibre non determine de l etat permanent : ";
    default: return "Non Equilibre de l etat permanent : ";
  }
}

}  // namespace

std::string vek_ligne_echec_dimensionnement(const vek_nom_32& nom_sollicitations,
                                            const vek_statut_dimensionnement& statut, int passe) {
  std::string motif = "aucun ferraillage trouve par l optimisation";
  if (statut.cas_non_porte) {
    const vek_cas_non_porte& cas = *statut.cas_non_porte;
    // A case whose search showed nothing is not carried as far as the check can tell.
    motif = "les aciers de l iteration " + std::string(vek_chaine_numerique_entier(cas.passe).trim()) +
            (cas.issue == vek_issue_equilibre::non_determine ? " ne sont pas justifies sous : "
                                                             : " ne portent pas : ") +
            cas.titre + " (" + loc_verdict(cas.issue) + " sur les etats permanents calcules avec ces aciers)";
  } else if (statut.etat_sans_equilibre) {
    const vek_etat_permanent_en_echec& etat = *statut.etat_sans_equilibre;
    motif = std::string(loc_verdict_etat_permanent(etat.issue)) + etat.titre_etat;
    // The first pass solves the permanent states on the bars as planned: the
    // line says what the state lacks, more bars or more concrete.
    const std::string etat_permanent = etat.titre_phase.empty()
                                           ? "cet etat permanent"
                                           : "l etat permanent de la phase : " + etat.titre_phase;
    if (passe == 1 && etat.aciers_utiles)
      motif += " - les aciers prevus ne portent pas " + etat_permanent + " (prevoir plus d aciers)";
    else if (passe == 1)
      motif += " - des aciers en plus ne soulagent pas le beton comprime de " + etat_permanent +
               " (reduire la compression ou agrandir le beton)";
  }
  return "Echec dimensionnement sous :" + std::string(nom_sollicitations.trim()) + " - " + motif;
}

void vek_traiter_dimensionnement(bool& erco) {
  const loc_records_commande records;
  loc_commande commande;
  int& nb_max_iterations = commande.nb_max_iterations;

  // The section: defined, with sizeable reinforcement.
  vek_nom_32& nom_section = commande.nom_section;
  and_lire_nom(nom_section, vek_par_lg_nom, erco);
  if (!erco)
    vek_assert_commande(vek_existe_section(nom_section), "Section non definie : " + std::string(nom_section.vue()),
                        erco);
  if (!erco)
    vek_assert_commande(vek_est_section_ferraillage_dimensionnable(nom_section),
                        "Aucun ferraillage dimensionnable d\xE9" "fini pour la section : " +
                            std::string(nom_section.trim()),
                        erco);
  vek_controler_caracteristiques_brutes(nom_section, erco);
  if (erco) return;

  // "ITER", only right after the section.
  chaine<vek_par_lg_mot> mot;
  and_lire_deb_nom(mot, vek_par_lg_mot, erco);
  if (erco) return;
  if (mot == "ITER") {
    and_lire_entier(nb_max_iterations, erco);
    if (!erco) vek_assert_commande(nb_max_iterations >= 1, " Nombre d it\xE9" "rations incorrect", erco);
    if (!erco) vek_assert_commande(vek_est_section_precontrainte(nom_section), " ITERATION interdit en BA", erco);
  } else {
    and_relire_donnee();
  }
  // Every "DIME" sizes the automatic zones from the layout of the section.
  if (!erco) vek_retablir_ferraillages_automatiques(nom_section, erco);
  if (erco) return;

  while (!erco) {
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (mot == "SOLL") {
      loc_sollicitation(commande, erco);
    } else if (mot == "FIN_") {
      loc_fin_commande(commande, erco);
      return;
    } else {
      vek_attribut_incorrect(mot.vue(), erco);
    }
  }
}

void vek_iterer_dimensionnement(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                int& nb_max_iterations, const vek_procedure_dimensionnement& procedure,
                                const vek_mesure_variation_acier& variation, vek_statut_dimensionnement& statut,
                                bool& erco, const vek_reprise_remplissages* opt_reprise,
                                const vek_verification_dimensionnement* opt_verification) {
  double aire_acier = 0.0;
  vek_statut_dimensionnement statut_precedent;
  if (nb_max_iterations % 2 == 0) ++nb_max_iterations;
  const int derniere_passe = nb_max_iterations;
  // Once the final check has found a case the bars do not carry, every pass
  // is checked, up to the passes it may add.
  bool passes_ajoutees = false;
  int fin = derniere_passe;
  // The last final check: the pass whose bars it checked (0 before any) and
  // the case they do not carry.
  int passe_verifiee = 0;
  std::optional<vek_cas_sans_equilibre> echec;
  for (dim_glo_iteration = 1; dim_glo_iteration <= fin; ++dim_glo_iteration) {
    const std::string passe(vek_chaine_numerique_entier(dim_glo_iteration).vue());
    loc_console(fmt_libre() << "  ");
    loc_console(fmt_libre() << " Dimensionnement -  It\xE9" "ration : " + passe);
    utl_02_ecrire_puce("It\xE9" "ration : " + passe);
    procedure(nom_section, nom_sollicitations, dim_glo_iteration == 1, statut, erco);
    if (erco) return;
    if (statut.code == vek_par_dimensionnement_en_echec) {
      // Every permanent state held on the fills of the pass before, yet no
      // fill lets the sizing start from them (bars sized at their bound
      // leave the state at capacity): those fills are the result, once the
      // final check has found that they carry every case.
      if (opt_reprise != nullptr && dim_glo_iteration > 1 && !statut.etat_sans_equilibre) {
        const int passe_retenue = dim_glo_iteration - 1;
        (*opt_reprise)(nom_section);
        statut = statut_precedent;
        loc_arret_iterations(passe_retenue);
        if (opt_verification == nullptr) return;
        if (passe_verifiee != passe_retenue)
          echec = loc_verifier_aciers(nom_section, nom_sollicitations, passe_retenue, *opt_verification, erco);
        if (erco) return;
        if (echec)
          statut = {vek_par_dimensionnement_en_echec, std::nullopt,
                    vek_cas_non_porte{echec->titre, passe_retenue, echec->issue}};
      }
      return;
    }
    statut_precedent = statut;
    // From m2 to cm2.
    const double variation_aire_acier = variation(nom_section) * 10000.0;
    aire_acier += variation_aire_acier;
    loc_console(fmt_libre() << "Iteration:" << dim_glo_iteration << " - Aire totale acier : "
                            << loc_tronquer(aire_acier) << "cm2");
    // Only an odd pass may end the loop.
    const bool convergence =
        std::abs(variation_aire_acier) < vek_par_variation_acier_convergence * statut.echelle_aires &&
        dim_glo_iteration % 2 == 1;
    if (opt_verification == nullptr) {
      if (convergence) return;
      continue;
    }
    if (!passes_ajoutees && !convergence && dim_glo_iteration < derniere_passe) continue;
    echec = loc_verifier_aciers(nom_section, nom_sollicitations, dim_glo_iteration, *opt_verification, erco);
    passe_verifiee = dim_glo_iteration;
    if (erco || !echec) return;
    statut = {vek_par_dimensionnement_en_echec, std::nullopt,
              vek_cas_non_porte{echec->titre, dim_glo_iteration, echec->issue}};
    if (!passes_ajoutees) {
      passes_ajoutees = true;
      fin = dim_glo_iteration + vek_par_nb_max_passes_verification;
    } else if (dim_glo_iteration == fin) {
      return;
    }
  }
}
