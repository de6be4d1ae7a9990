// The store's refusals of a command's values as command errors.
//
// The refusals that values of a command file reach run through the real
// program in tests/e2e: a zone active in a zone that is not, in a check and in
// a sizing by construction phases (just_ba_phase_zone_sans_mere,
// dime_phase_zone_sans_mere: "Equilibre impossible sous : ... : zone mere
// inactive d une zone active (zone POUTRE)" and the store's two lines), and
// the host concrete of a tendon beyond its law's bound in the permanent state
// (just_bp_cable_hors_beton). Here, what no value reaches: a code without a
// reason of its own in the command's words.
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
  int code;
  const char* procedure;  // the procedure that records the code first
  const char* action;
  std::vector<std::string> lignes;  // the command error as the console shows it
};

}  // namespace

// A code without a reason of its own (the sizing's refusal of a zone it cannot
// measure, a code the store has no name for) is named by the store's name of
// the error; its detail, a zone's store number here, names no zone; the
// store's two lines follow, on the console and in the error file.
TEST(RefusMagasin, CodeSansMotifNommeParLeMagasin) {
  const std::vector<refus> table = {
      {err_surface_zone, "LOC_Surface_Zones", "Dimensionnement impossible sous : L",
       {" Erreur de commande :", "      - Dimensionnement impossible sous : L : erreur ERR_SURFACE_ZONE",
        "      -  Erreur dans Procedure :LOC_Surface_Zones", "      -  Erreur : ERR_SURFACE_ZONE"}},
      {12345, "SC2_Solliciter_Section", "Equilibre impossible sous : G",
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
      sc2_ier ier{r.code, beton};
      err_traiter(r.procedure, ier);
      const bool refuse = vek_refus_magasin(r.action, ier, retour, erco, chaine<vek_par_lg_nom>("P"));
      plt_ecrire(plt_unite_console, refuse && erco ? "REFUS" : "ACCEPTE");
    });
    ASSERT_EQ(c.statut, 0) << r.action << c.console;
    std::vector<std::string> l = lignes_de(c.console);
    const auto debut = std::find(l.begin(), l.end(), "DEBUT");
    ASSERT_NE(debut, l.end()) << r.action;
    std::vector<std::string> attendu = r.lignes;
    attendu.push_back("REFUS");
    EXPECT_EQ(std::vector<std::string>(debut + 1, l.end()), attendu) << r.action;
    // The error file holds the same lines (its header keeps its last blank).
    EXPECT_TRUE(contient_lignes_dans_l_ordre(c.err, std::vector<std::string>(r.lignes.begin() + 1, r.lignes.end())))
        << r.action << c.err;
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
