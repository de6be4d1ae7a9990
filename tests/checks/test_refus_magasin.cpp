// The store's refusals of a command's values as command errors.
//
// The store calls that the commands make with values of the command file,
// the codes each can return in print-and-stop mode, and what each becomes
// (the checks "JUST", the sizing "DIME", the diagrams "INTE", the laws of
// "MATE", the zones of "SECT", the listings of "EDIT"):
//
// | store call (its caller)            | code(s)        | becomes                                   |
// |------------------------------------|----------------|-------------------------------------------|
// | sc2_solliciter_section             | 49010, 49020   | the equilibrium's verdicts, handed back   |
// | (vek_solliciter_section)           | 47010 (phase)  | "Equilibre impossible sous : T : <motif>" |
// |                                    | any other      | the same command error                    |
// | sc2_injecter_cable_* (steps)       | 47010 (ext.)   | "Injection impossible - cable ...",       |
// |                                    |                | before anything of the force is done      |
// |                                    | others         | none: tendon active, host active          |
// | sc2_etat_permanent (steps)         | 47010, 43060   | none: an external tendon has no host      |
// |                                    | 54040          | "Retour etat 0 impossible - module nul    |
// |                                    |                | du cable C point n ..." before the call;  |
// |                                    |                | a negative slope: the refusal below       |
// |                                    | 54020          | "... - le materiau M du cable ..."        |
// |                                    | 48010, 48020   | "... - etat permanent des cables ..."     |
// |                                    | 48000          | none: with a positive modulus (54040      |
// |                                    |                | first) a stress out of reach takes the    |
// |                                    |                | elastic strain                            |
// | sc2_tendre_cable                   | 48000          | "Tension impossible - cable ..." (a law   |
// | (vek_tendre_cables)                |                | without positive modulus at 0)            |
// | sc2_contrainte_point_zone          | 48010, 48020   | the point exceeds the law's limit         |
// | (coating zone)                     |                | (bullets), never an error                 |
// | sc2_dimensionner                   | 53010, 53020   | the sizing's failures, handed back        |
// | (vek_dimensionner_section)         | any other      | "Dimensionnement impossible sous : ..."   |
// | sc2_diagramme_interaction          | 50020, 50030   | "Diagramme d'interactions vide" (INTE),   |
// | (INTE, checks)                     |                | a console line (checks)                   |
// | law builders (MATE, through        | 43000 to 43060 | "Loi refusee (...)" and the store's lines |
// | creer_loi_magasin)                 | 55000 to 55030 | at the law's end, FIN_SITU or FIN_MATE    |
// | sc2_fixer_param_zone (SECT, a      | 45030          | none: "GROU" above 1073741823 bars is the |
// | group's area)                      |                | command error "nombre de barres par       |
// |                                    |                | groupe trop grand > 1073741823"           |
// | every other call (SECT's zone      | none           | values the command built: a comment at    |
// | entries, EDIT's reads, frames,     |                | each call says why nothing can be refused |
// | states, characteristics,           |                |                                           |
// | activations)                       |                |                                           |
//
// The cases of each reachable refusal run through the real program in
// tests/e2e (just_bp_cable_niveau_section, just_bp_cable_exterieur_injecte,
// just_bp_cable_evidement_injecte, dime_bp_cable_evidement_injecte,
// just_dime_bp_cable_evidement, just_bp_loi_cable_module_nul,
// just_bp_materiau_cable_partage, just_bp_cable_hors_beton,
// just_ba_phase_zone_sans_mere, dime_phase_zone_sans_mere,
// just_bp_enrobage_bande_mince, sect_groupe_trop_grand); here, what
// vek_refus_magasin makes of each code, with the zone its detail names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/checks_test.hpp"
#include "checks/vek_refus_magasin.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "platform/unites.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

struct refus {
  const char* appel;      // the store call and its caller
  int code;
  bool detail_beton;      // the detail is the store number of the outline BETON
  const char* procedure;  // the procedure that records the code first
  const char* action;
  std::vector<std::string> lignes;  // the command error as the console shows it
};

}  // namespace

TEST(RefusMagasin, ChaqueCodeDevientUneErreurDeCommande) {
  const std::vector<refus> table = {
      {"sc2_solliciter_section, zone dans une mere inactive", err_mere_inactive, true, "LOC_Zone_Calcul",
       "Equilibre impossible sous : G",
       {" Erreur de commande :",
        "      - Equilibre impossible sous : G : zone mere inactive d une zone active (zone BETON)",
        "      -  Erreur dans Procedure :LOC_Zone_Calcul", "      -  Erreur : ERR_MERE_INACTIVE"}},
      {"sc2_etat_permanent, beton au cable au-dela de sa borne", err_epsilon_max, true, "RDM_Contrainte_Point_Zone",
       "Retour etat 0 impossible - etat permanent des cables T15S sous : G + P",
       {" Erreur de commande :",
        "      - Retour etat 0 impossible - etat permanent des cables T15S sous : G + P : deformation au-dela de la "
        "borne superieure de la loi (zone BETON)",
        "      -  Erreur dans Procedure :RDM_Contrainte_Point_Zone", "      -  Erreur : ERR_EPSILON_MAX"}},
      {"sc2_etat_permanent, sous la borne inferieure", err_epsilon_min, true, "RDM_Contrainte_Point_Zone",
       "Retour etat 0 impossible - etat permanent des cables T15S sous : G + P",
       {" Erreur de commande :",
        "      - Retour etat 0 impossible - etat permanent des cables T15S sous : G + P : deformation sous la borne "
        "inferieure de la loi (zone BETON)",
        "      -  Erreur dans Procedure :RDM_Contrainte_Point_Zone", "      -  Erreur : ERR_EPSILON_MIN"}},
      {"sc2_etat_permanent, module non positif", err_module_cable, false, "SC2_Etat_Permanent",
       "Retour etat 0 impossible - etat permanent des cables T15S sous : G + P",
       {" Erreur de commande :",
        "      - Retour etat 0 impossible - etat permanent des cables T15S sous : G + P : module de la loi du "
        "cable non positif en deformation nulle",
        "      -  Erreur dans Procedure :SC2_Etat_Permanent", "      -  Erreur : ERR_MODULE_CABLE"}},
      {"sc2_dimensionner, zone sans surface", err_surface_zone, true, "LOC_Surface_Zones",
       "Dimensionnement impossible sous : L",
       {" Erreur de commande :", "      - Dimensionnement impossible sous : L : erreur ERR_SURFACE_ZONE",
        "      -  Erreur dans Procedure :LOC_Surface_Zones", "      -  Erreur : ERR_SURFACE_ZONE"}},
      {"code sans nom", 12345, false, "SC2_Solliciter_Section", "Equilibre impossible sous : G",
       {" Erreur de commande :", "      - Equilibre impossible sous : G : erreur ERR_NON_CONNUE",
        "      -  Erreur dans Procedure :SC2_Solliciter_Section", "      -  Erreur : ERR_NON_CONNUE"}},
  };
  for (const refus& r : table) {
    const resultat_cas c = executer_cas(section_p_cables(), [&] {
      const int beton = vek_get_pt_nom_zone_section("P", "BETON")->get_numero_zone_sc2();
      bool erco = false;
      plt_ecrire(plt_unite_console, "DEBUT");
      sc2_err_retour_appelant retour;
      sc2_err_effacer();
      sc2_ier ier{r.code, r.detail_beton ? beton : 0};
      err_traiter(r.procedure, ier);
      const bool refuse = vek_refus_magasin(r.action, ier, retour, erco, chaine<vek_par_lg_nom>("P"));
      plt_ecrire(plt_unite_console, refuse && erco ? "REFUS" : "ACCEPTE");
    });
    ASSERT_EQ(c.statut, 0) << r.appel << c.console;
    std::vector<std::string> l = lignes_de(c.console);
    const auto debut = std::find(l.begin(), l.end(), "DEBUT");
    ASSERT_NE(debut, l.end()) << r.appel;
    std::vector<std::string> attendu = r.lignes;
    attendu.push_back("REFUS");
    EXPECT_EQ(std::vector<std::string>(debut + 1, l.end()), attendu) << r.appel;
    // The error file holds the same lines (its header keeps its last blank).
    EXPECT_TRUE(contient_lignes_dans_l_ordre(c.err, std::vector<std::string>(r.lignes.begin() + 1, r.lignes.end())))
        << r.appel << c.err;
  }
}

// A call that succeeded is no refusal: nothing written, the flag left.
TEST(RefusMagasin, SansErreurRienNEstEcrit) {
  const resultat_cas c = executer_cas(section_p_cables(), [] {
    bool erco = false;
    sc2_err_retour_appelant retour;
    const bool refuse = vek_refus_magasin("Equilibre impossible sous : G", sc2_ier{0, 0}, retour, erco);
    plt_ecrire(plt_unite_console, refuse || erco ? "REFUS" : "ACCEPTE");
  });
  ASSERT_EQ(c.statut, 0) << c.console;
  EXPECT_TRUE(contient_ligne(c.console, "ACCEPTE"));
  EXPECT_TRUE(lignes_avec(c.console, "Erreur de commande").empty());
}
