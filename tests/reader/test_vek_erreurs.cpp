// Command errors, warnings, the fatal stops and the closing-word check.
#include <cctype>
#include <string>

#include "analyseur_test.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilitaires.hpp"
#include "commun/textes_test.hpp"
#include "platform/unites.hpp"

namespace {

// Checks what the command-error routines write to the console and to the error file, how they use
// the caller's erco flag, and which calls end the process with status 1. The Erreurs tests run in
// the test process: the fixture opens the error file and starts a capture, then each test compares
// both outputs with the expected text. The Arrets tests run the stopping calls in a child process
// and read the files it leaves. The text below heads the first error of a command.
const std::string entete = " Erreur de commande : \n";

class Erreurs : public Analyseur {
 protected:
  void SetUp() override {
    Analyseur::SetUp();
    ouvrir_erreurs();
    capturer();
  }
  // What the error file received; the console shows the same records
  // without their trailing blanks.
  void verifier(const std::string& attendu) {
    EXPECT_EQ(console(), en_console(attendu));
    EXPECT_EQ(erreurs(), attendu);
  }
};

TEST_F(Erreurs, DeuxErreursDansUneCommandeUnSeulEntete) {
  bool erco = false;
  // With erco still false, this call writes the header and raises the flag; the next call finds it
  // raised and adds only its own line. The trailing blanks of this message are dropped, even in
  // the error file.
  vek_erreur_commande("Section inconnue   ", erco);
  EXPECT_TRUE(erco);
  vek_attribut_incorrect("EDI", erco);
  verifier(entete + "      - Section inconnue\n" + "      -  Mot clef  EDI incorrect dans ce contexte\n");
}

TEST_F(Erreurs, DrapeauDejaLeveSansEntete) {
  bool erco = true;
  vek_assert_commande(false, "Epaisseur nulle  ", erco);
  verifier("      - Epaisseur nulle  \n");  // the message in full, trailing blanks kept
}

struct cas_ligne {
  const char* nom;
  // A plain function pointer is enough because the lambdas of the table capture nothing.
  void (*signaler)(bool& erco);
  const char* ligne;
};

TEST_F(Erreurs, LignesDesRoutines) {
  // Names are printed as given, so "FCK " leaves a blank before the colon and "NOM" does not. "N_R
  // " still counts as not given despite its trailing blanks. The keyword and text repetitions are
  // indented by eight blanks, the other lines by six.
  const cas_ligne cas[] = {
      {"attribut", [](bool& e) { vek_attribut_incorrect("MATE", e); },
       "      -  Mot clef  MATE incorrect dans ce contexte"},
      {"double", [](bool& e) { vek_assert_renseigne_double(vek_par_double_non_renseigne, "FCK ", e); },
       "      - FCK : non renseigne(e)"},
      {"chaine", [](bool& e) { vek_assert_renseigne_chaine("N_R  ", "NOM", e); }, "      - NOM: non renseigne(e)"},
      {"entier", [](bool& e) { vek_assert_renseigne_integer(vek_par_integer_non_renseigne, "NB", e); },
       "      - NB: non renseigne(e)"},
      {"mot clef", [](bool& e) { vek_non_repetition_mot_clef(true, "ENRO", e); },
       "        - Repetition interdite du mot clef:ENRO"},
      {"rep chaine", [](bool& e) { vek_non_repetition_chaine("NOM", "B25", e); },
       "        - Repetition interdite du mot clef:NOM"},
      {"rep entier", [](bool& e) { vek_non_repetition_integer("NB", 3, e); },
       "      - Repetition interdite du mot clef:NB"},
      {"rep double", [](bool& e) { vek_non_repetition_double("FCK", 25.0, e); },
       "      - Repetition interdite du mot clef:FCK"},
  };
  for (const cas_ligne& c : cas) {
    // Starting with the flag raised keeps the header out of the expected text; the check after the
    // call then tells that the routine leaves it raised.
    bool erco = true;
    c.signaler(erco);
    EXPECT_TRUE(erco) << c.nom;
  }
  std::string attendu;
  for (const cas_ligne& c : cas) attendu += std::string(c.ligne) + "\n";
  verifier(attendu);
}

TEST_F(Erreurs, RienQuandToutVaBien) {
  // Zero is a value like any other: only the marker means not given. For the repetition routines
  // the marker is the good case, since nothing was read before.
  bool erco = false;
  vek_assert_commande(true, "x", erco);
  vek_assert_renseigne_double(0.0, "x", erco);
  vek_assert_renseigne_chaine("B25", "x", erco);
  vek_assert_renseigne_integer(0, "x", erco);
  vek_non_repetition_mot_clef(false, "x", erco);
  vek_non_repetition_chaine("x", "N_R", erco);
  vek_non_repetition_integer("x", vek_par_integer_non_renseigne, erco);
  vek_non_repetition_double("x", vek_par_double_non_renseigne, erco);
  EXPECT_FALSE(erco);
  verifier("");
}

TEST_F(Erreurs, AvertissementSansDrapeau) {
  bool erco = false;
  // The message follows the colon directly, so a separating blank must come from the caller: "
  // armatures" has one, "collee" does not.
  vek_message_avertissement(" armatures absentes  ");
  vek_message_avertissement("collee");
  EXPECT_FALSE(erco);
  verifier("      - ATTENTION : armatures absentes\n      - ATTENTION :collee\n");
}

TEST_F(Erreurs, BonMotDeFin) {
  // Takes what the capture begun in SetUp holds, so that the last check sees only what is written
  // after the new capture starts.
  console();
  preparer("FIN_SECTION FIN_MATE\n");
  capturer();
  bool erco = false;
  // The check is not given this variable, which holds four characters only; it works on the last
  // word the reader took.
  chaine<4> mot;
  and_lire_deb_nom(mot, 4, erco);
  vek_controle_mot_fin("FIN_SECT");  // compared on 8 characters
  and_lire_deb_nom(mot, 4, erco);
  vek_controle_mot_fin("FIN_MATE");
  EXPECT_EQ(console(), "");
}

// A closing word where the run may go on (outside any command): the right
// word (on its first 8 characters, in any case) is taken; any other is a
// command error with the line of the closing-word check, and no stop; the
// reads after it go on.
TEST_F(Erreurs, MotDeFinAttenduSansArret) {
  // The word is compared and shown on eight characters, padded with blanks: "FIN_VEKTOR" becomes
  // "FIN_VEKT", which differs from "FIN_VEK " in its last place, and "FIN_SOL" is shown with one
  // blank after it.
  const struct {
    const char* mot;
    bool attendu;
    const char* ligne;
  } cas[] = {
      {"FIN_VEK", true, ""},
      {"fin_vek", true, ""},
      {"FIN_MATE", false, "      - FIN_MATEIncorrect dans ce contexte - Attendu : FIN_VEK\n"},
      {"FIN_VEKTOR", false, "      - FIN_VEKTIncorrect dans ce contexte - Attendu : FIN_VEK\n"},
      {"FIN_SOL", false, "      - FIN_SOL Incorrect dans ce contexte - Attendu : FIN_VEK\n"},
  };
  for (const auto& c : cas) {
    console();
    ouvrir_erreurs();
    preparer(std::string(c.mot) + " TITR\n");
    capturer();
    bool erco = false;
    chaine<4> mot;
    and_lire_deb_nom(mot, 4, erco);
    EXPECT_EQ(vek_mot_fin_attendu("FIN_VEK", erco), c.attendu) << c.mot;
    EXPECT_EQ(erco, !c.attendu) << c.mot;
    const std::string attendu = c.attendu ? "" : entete + c.ligne;
    EXPECT_EQ(console(), en_console(attendu)) << c.mot;
    std::string echo = std::string(c.mot) + " TITR";  // names are echoed upper-cased
    for (char& x : echo) x = static_cast<char>(std::toupper(static_cast<unsigned char>(x)));
    // The error file also holds the echo of the input line, on 200 columns, ahead of the error;
    // the console does not.
    EXPECT_EQ(erreurs(), ajuster(echo, 200) + "\n" + attendu) << c.mot;
    // After a wrong word erco is still raised here; this read must lower it and deliver the next
    // word.
    and_lire_deb_nom(mot, 4, erco);
    EXPECT_FALSE(erco) << c.mot;
    EXPECT_EQ(mot.vue(), "TITR") << c.mot;
    // Gives the console() call that opens the next pass a capture to take, as SetUp does for the
    // first.
    capturer();
  }
}

class Arrets : public Analyseur {
 protected:
  // Called inside the child only, so the test process keeps its own stdout; the parent reads the
  // file once the child has ended.
  void rediriger_console() { std::freopen(chemin("console").c_str(), "w", stdout); }
  std::string console_enfant() { return contenu(chemin("console")); }
  std::string erreurs_enfant() { return contenu(chemin("donnees.err")); }
};

TEST_F(Arrets, MauvaisMotDeFin) {
  // The empty pattern accepts whatever is on stderr: only the exit status is checked here, and the
  // texts are compared afterwards from the files.
  EXPECT_EXIT(
      {
        preparer("FIN_SECT\n");
        rediriger_console();
        bool erco = false;
        chaine<4> mot;
        and_lire_deb_nom(mot, 4, erco);
        vek_controle_mot_fin("FIN_MATE");
      },
      ::testing::ExitedWithCode(1), "");
  const std::string attendu = entete +
                              "      - FIN_SECTIncorrect dans ce contexte - Attendu : FIN_MATE\n"
                              " ARRET PREMATURE DE VEK\n";
  EXPECT_EQ(console_enfant(), en_console(attendu));
  EXPECT_EQ(erreurs_enfant(), ajuster("FIN_SECT", 200) + "\n" + attendu);
}

TEST_F(Arrets, MotDeFinQuiEstUnNombre) {
  EXPECT_EXIT(
      {
        preparer("A1\n12 X\nSUITE\n");
        rediriger_console();
        bool erco = false;
        chaine<4> mot;
        and_lire_deb_nom(mot, 4, erco);
        int i = 0;
        and_lire_entier(i, erco);
        vek_controle_mot_fin("FIN_MATE");
      },
      ::testing::ExitedWithCode(1), "");
  // The last term is a number, so the place of the word holds eight blanks.
  const std::string ligne = "      -         Incorrect dans ce contexte - Attendu : FIN_MATE\n";
  EXPECT_EQ(console_enfant(),
            "\n  ===> ERREUR(S) DANS LA DERNIERE COMMANDE TRAITEE :\n"
            "     - TERME LU : 12\n"
            "     - TERME LU INCORRECT : AUTRE QUE NOM\n" +
                en_console(entete + ligne) + " ARRET PREMATURE DE VEK\n");
  // Unlike the console, the error file has neither the header nor the report on the term. It
  // echoes the two lines read; the run stops before "SUITE".
  EXPECT_EQ(erreurs_enfant(), ajuster("A1", 200) + "\n" + ajuster("12 X", 200) + "\n" + ligne +
                                  " ARRET PREMATURE DE VEK\n");
}

TEST_F(Arrets, ArretPremature) {
  EXPECT_EXIT(
      {
        ouvrir_erreurs();
        rediriger_console();
        vek_arret();
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(console_enfant(), " ARRET PREMATURE DE VEK\n");
  EXPECT_EQ(erreurs_enfant(), " ARRET PREMATURE DE VEK\n");
}

// Once the main program has set the end of its run, a stop writes its line
// and hands over to it, once: a stop met during that end ends the process.
TEST_F(Arrets, ArretPrematureFinDuRun) {
  EXPECT_EXIT(
      {
        ouvrir_erreurs();
        rediriger_console();
        plt_fixer_fin_arret([](int statut) {
          plt_ecrire(plt_unite_console, " fin du run " + std::to_string(statut));
          vek_arret();
        });
        vek_arret();
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(console_enfant(), " ARRET PREMATURE DE VEK\n fin du run 1\n ARRET PREMATURE DE VEK\n");
}

TEST_F(Arrets, AssertionInterne) {
  // A true condition must return: this call runs in the test process itself, which a stop would
  // end.
  vek_assert(true, "jamais");
  EXPECT_EXIT(
      {
        ouvrir_erreurs();
        rediriger_console();
        vek_assert(false, "Vek_Pt_Cable : Cas impossible");
      },
      ::testing::ExitedWithCode(1), "");
  const std::string attendu = " Vek_Pt_Cable : Cas impossible\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n";
  EXPECT_EQ(console_enfant(), attendu);
  EXPECT_EQ(erreurs_enfant(), attendu);
}

}  // namespace
