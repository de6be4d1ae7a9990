// Every stop a run can meet, whatever module it lies in, ends the run through
// the end that the main program sets once its notes are open
// (plt_fixer_fin_arret): after the stop's own messages, once, with the stop's
// own status. What that end writes (its closing line, both notes finished) is
// shown through the real program by the end-to-end cases of stops. The
// analyser's reconsult stop, status 10, is with the analyser's tests.
#include <array>
#include <functional>
#include <string>

#include "analyseur_test.hpp"
#include "commun/capture.hpp"
#include "commun/execution_vek.hpp"
#include "containers/uef_utilit.hpp"
#include "containers/uti_divers.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_gbd_liste.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_01_types.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"

namespace {

class FinArrets : public Analyseur {};

struct cas_arret {
  const char* nom;
  std::function<void()> arreter;
  int statut;
  std::string console;  // the stop's own lines
  std::string erreurs;  // what it writes on standard error
};

TEST_F(FinArrets, ToutArretPasseParLaFinDuRun) {
  const cas_arret cas[] = {
      {"fin du fichier dans une commande",
       [this] {
         preparer("MATE\n");
         bool erco = false;
         chaine<4> mot;
         and_lire_deb_nom(mot, 4, erco);
         and_lire_deb_nom(mot, 4, erco);
       },
       1,
       "\n  ===> ERREUR(S) DANS LA DERNIERE COMMANDE TRAITEE :\n"
       "     - TERME LU INCORRECT : AUTRE QUE NOM\n"
       "    ERREUR : FIN PREMATUREE  DU FICHIER DE DONNEES\n"
       "\n"
       "      ***  ARRET DE L EXECUTION  ***\n",
       ""},
      {"arret d une commande", [] { vek_arret(); }, 1, " ARRET PREMATURE DE VEK\n", ""},
      {"assertion de l application", [] { vek_assert(false, "Vek_Essai : Cas impossible"); }, 1,
       " Vek_Essai : Cas impossible\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n", ""},
      {"magasin en arret sur erreur",
       [] {
         sc2_err_afficher_erreur_et_arreter();
         std::array<int, 2> ier{err_non_section, 7};
         err_traiter("SC2_Solliciter_Section", ier);
       },
       1, "  Erreur dans Procedure :SC2_Solliciter_Section\n  Erreur : ERR_NON_SECTION\n", ""},
      {"magasin, erreur fatale", [] { lst_arret_fatal(err_lst_alloc); }, 1, "",
       " Erreur fatale MLS_Nouveau_Maillon.\n"},
      {"module utilitaire", [] { uti_arret_premature("UTI_ESSAI"); }, 1,
       "  ATTENTION - ARRET PREMATURE : PROCEDURE UTI_ESSAI\n  PREVENIR LE GESTIONNAIRE\n", ""},
      {"conteneur", [] { uef_assert(false, "Vector_essai : Cas impossible"); }, 1,
       " Vector_essai : Cas impossible\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n", ""},
      {"redacteur de la note", [] { utl_01_erreur_programmation("UTL_Essai : indice hors bornes"); }, 1,
       " UTL_Essai : indice hors bornes\n", ""},
  };
  for (const cas_arret& c : cas) {
    const resultat_processus r = executer_dans_processus([&] {
      plt_fixer_fin_arret([](int statut) {
        plt_ecrire(plt_unite_console, " fin du run " + std::to_string(statut));
        plt_arreter(statut);
      });
      c.arreter();
    });
    EXPECT_EQ(r.statut, c.statut) << c.nom;
    EXPECT_EQ(r.sortie, c.console + " fin du run " + std::to_string(c.statut) + "\n") << c.nom;
    EXPECT_EQ(r.erreurs, c.erreurs) << c.nom;
  }
}

// The store's own stop met during a real run: a store section numbered 1
// made before the run, so that "SECT" cannot make its first section, number
// 1: the store stops in the list that holds its sections, with its two
// lines. Then the run ends through its end: " FIN DE L EXECUTION" last on
// the console, status 1, no success line in the error file, the text note's
// end banner, the HTML note's table of contents and closing tag; the later
// title is not run.
TEST(FinArretsExecution, ArretDuMagasinFinitLesNotes) {
  const execution_vek e =
      executer_vek_fichier("VEK\nTITR 'Avant'\nSECT S1 TITR 'Poutre' FIN_SECT\nTITR 'Apres'\nFIN_VEK\n", [] {
        std::array<int, 2> ier{};
        sc2_creer_section(1, ier);
      });
  EXPECT_EQ(e.statut, 1);
  EXPECT_TRUE(e.console.ends_with("SECT S1 TITR 'Poutre' FIN_SECT\n"
                                  "  Erreur dans Procedure :GBD_SECT_LST_Ajouter\n"
                                  "  Erreur : ERR_SECT_EXISTE\n"
                                  " FIN DE L EXECUTION\n"))
      << e.console;
  EXPECT_EQ(e.err.find("Execution de Vek terminee"), std::string::npos);
  EXPECT_NE(e.txt.find("  2. Avant   \n"), std::string::npos);
  EXPECT_EQ(e.txt.find("Apres"), std::string::npos);
  EXPECT_NE(e.txt.find("  XX     XX XX   XX    XXXX   XXXXX    XXXXX XX  XX     XX   XX XXXX     XX  \n"),
            std::string::npos);
  EXPECT_NE(e.html.find("<li><a href='#2'>Avant</a></li>"), std::string::npos);
  EXPECT_TRUE(e.html.ends_with(" </body>\n</html>\n"));
}

}  // namespace
