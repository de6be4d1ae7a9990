// Messages of the analyser, its recovery after a data error, the echo of the
// analysed phrases and the text of computed values.
#include <string>

#include "analyseur_test.hpp"
#include "reader/and_interne.hpp"

namespace {

// Checks what the analyser writes and how it goes on after an error: the console messages, the
// echo of the analysed phrases and the text given to computed values. The tests prepare an input,
// capture the console, read terms, then compare the whole text, so a changed blank or line end
// shows up. Errors that stop the program are run in a child process, through the class Arret. The
// last tests call the message and echo routines directly, after and_preparer_lecture has reset
// their state.
const std::string entete_lecture = "\n  ===> ERREUR(S) DANS LA DERNIERE COMMANDE TRAITEE :\n";
// Header of the errors found by the engine while it analyses a phrase; the one above belongs to a
// reader that refuses a well-formed term.
const std::string entete_unite = "\n  ===> ERREUR DANS  UNITE SYNTAXIQUE COURANTE :\n\n";

TEST_F(Analyseur, PremiereErreurDeLectureAvecEntetePuisSansEntete) {
  preparer("12 X\nY\n13\nZ\n");
  capturer();
  // Four characters wide: a shorter word comes back padded with blanks, as "Y   " below.
  chaine<4> mot;
  bool erreur = false;
  and_lire_deb_nom(mot, 4, erreur);
  EXPECT_TRUE(erreur);
  and_lire_deb_nom(mot, 4, erreur);  // the rest of the refused term's line is dropped
  EXPECT_FALSE(erreur);
  EXPECT_EQ(mot.vue(), "Y   ");
  and_lire_deb_nom(mot, 4, erreur);
  EXPECT_TRUE(erreur);
  and_lire_deb_nom(mot, 4, erreur);
  EXPECT_EQ(mot.vue(), "Z   ");
  // Two refusals, 12 and 13, under a single header: the successful read of Y between them does not
  // bring it back.
  EXPECT_EQ(console(), entete_lecture +
                           "     - TERME LU : 12\n"
                           "     - TERME LU INCORRECT : AUTRE QUE NOM\n"
                           "     - TERME LU : 13\n"
                           "     - TERME LU INCORRECT : AUTRE QUE NOM\n");
}

// X, read before the fault, is still delivered; Y, after it on the same line, is lost, and Z is
// read normally.
TEST_F(Analyseur, ErreurDAnalyseSignaleeParLeMoteur) {
  EXPECT_EQ(termes("X 12AB Y\nZ\n"), (Termes{"NX", "E9:12 : TERME INCORRECT OU AMBIGU", "NZ", "FIN"}));
  EXPECT_EQ(console_, entete_unite + " MESSAGE> 12 : TERME INCORRECT OU AMBIGU\n");
  // The echo holds what was analysed before the error.
  EXPECT_EQ(erreurs(), ajuster("X", 200) + "\n" + ajuster("Z", 200) + "\n");
}

// The input shown stops at the operator that broke the syntax: the 2 and X after it do not appear.
TEST_F(Analyseur, ErreurDeSyntaxeAvecLEntreeLue) {
  termes("(1+*2) X\n");
  EXPECT_EQ(console_, entete_unite +
                          " ANALYSE> ( 1 + *\n"
                          " MESSAGE>  SYNTAXE EXPRESSION INCORRECTE : ERREUR PRECEDENCE\n");
}

// Twenty words of 9 letters, cut before a blank within 79 characters. The first line takes 8
// words, 8 x 10 - 1 = 79. The next ones start with the blank, so 8 words would need 80: the second
// takes 7, or 70 characters, and the third the last 5.
TEST_F(Analyseur, EchoCoupeAuxBlancs) {
  std::string phrase;
  for (int k = 0; k < 20; ++k) phrase += std::string(9, static_cast<char>('A' + k)) + " ";
  termes(phrase + "\n");
  const std::string texte(sans_blancs_fin(phrase));
  EXPECT_EQ(erreurs(), ajuster(texte.substr(0, 79), 200) + "\n" + ajuster(texte.substr(79, 70), 200) + "\n" +
                           ajuster(texte.substr(149), 200) + "\n");
}

// With no blank to cut at, the word is split after 79 letters and the other 11 go to the next
// line. The term itself keeps its 90 letters.
TEST_F(Analyseur, MotPlusLongQueLaLargeurCoupeNet) {
  const std::string mot(90, 'x');
  EXPECT_EQ(termes("'" + mot + "'\n"), (Termes{"S" + mot, "FIN"}));
  EXPECT_EQ(erreurs(), ajuster(joindre(" ", mot.substr(0, 79)), 200) + "\n" + ajuster(mot.substr(79), 200) + "\n");
}

TEST_F(Analyseur, LignesBlanchesEtCommentairesSansEcho) {
  termes("\n   \n$ rien\nX\n");
  EXPECT_EQ(erreurs(), ajuster("X", 200) + "\n");
}

// The third case of a long text: here the input line itself exceeds the limit, so characters are
// lost from the term and not just moved to another echo line.
TEST_F(Analyseur, EchoDesLignesLuesSurLaConsole) {
  preparer("X\n" + std::string(250, 'y') + "\n", true);
  capturer();
  bool erreur = false;
  and_lire_terme(erreur);
  and_lire_terme(erreur);
  const std::string c = console();
  // The 50 characters beyond 200 are dropped, and the user is told.
  EXPECT_EQ(c, "X\n" + std::string(199, 'y') + "\n      - ATTENTION : ligne 2 tronquee a 200 caracteres\n");
  EXPECT_EQ(and_lg_terme, 200);  // the name is cut at 200 characters
}

// The value is held as a double whatever the type; the test converts it for the register that the
// type uses.
struct cas_format {
  int type;
  double valeur;
  const char* texte;
};

// Doubles are written with 14 decimals and a D exponent, the first significant digit just after
// the point: 2.5 gives 0.25 and D+01. Singles go without an exponent up to 100 here, and with one
// at 1e10.
TEST(Analyse, TexteDesValeursCalculees) {
  const cas_format cas[] = {
      {type_entier, 12, "12"},
      {type_entier, -2147483648.0, "-2147483648"},
      {type_reel, 1.5, "1.5000"},
      {type_reel, 100.0, "100.000"},
      {type_reel, -1.5, "-1.5000"},
      {type_reel, double(0.1f), "0.1000"},
      {type_reel, 1e10, "0.1000000E+11"},
      {type_reel, 0.0, "0.000"},
      {type_reel_d, 2.5, "0.25000000000000D+01"},
      {type_reel_d, 0.1, "0.10000000000000D+00"},
      {type_reel_d, 0.5, "0.50000000000000D+00"},
  };
  for (const cas_format& c : cas) {
    and_vider_registres();
    and_type_terme = c.type;
    // Converted for integers alone: 1e10 does not fit an int, and that conversion would be
    // undefined.
    and_var_entier_ou_operateur = c.type == type_entier ? static_cast<int>(c.valeur) : 0;
    and_var_reel = static_cast<float>(c.valeur);
    and_var_reel_d = c.valeur;
    // Length 0 marks a value without text of its own, as the generated ones are.
    and_lg_terme = 0;
    and_formater_terme();
    EXPECT_EQ(and_texte_terme(), c.texte) << c.valeur;
  }
}

// Runs `lecture` in a child process whose console goes to a file; the parent
// checks the exit status, then the console text.
class Arret : public Analyseur {
 protected:
  // To be called in the parent once the child has ended, as the file is written by the child.
  std::string console_enfant() { return contenu(chemin("console")); }
  // To be called inside EXPECT_EXIT, so that the parent's own output stays in place. The file is
  // needed because EXPECT_EXIT matches its pattern against the error stream, not the standard
  // output.
  void rediriger_console() { std::freopen(chemin("console").c_str(), "w", stdout); }
};

// The first read takes VEK; the second finds no word left and must not return, or the test fails.
TEST_F(Arret, FinDeFichierOuUnMotEstAttenduArreteEnUn) {
  EXPECT_EXIT(
      {
        preparer("VEK\n");
        rediriger_console();
        chaine<4> mot;
        bool erreur = false;
        and_lire_deb_nom(mot, 4, erreur);
        and_lire_deb_nom(mot, 4, erreur);
      },
      ::testing::ExitedWithCode(1), "");
  // No "TERME LU" line here: at the end of the file there is no term to show.
  EXPECT_EQ(console_enfant(), entete_lecture +
                                  "     - TERME LU INCORRECT : AUTRE QUE NOM\n"
                                  "    ERREUR : FIN PREMATUREE  DU FICHIER DE DONNEES\n"
                                  "\n"
                                  "      ***  ARRET DE L EXECUTION  ***\n");
}

// The same refusal of 12 merely sets the error flag when messages have a unit; with unit 0 the
// read ends the process with status 1.
TEST_F(Arret, SansUniteDeMessagesToutMessageEstFatal) {
  EXPECT_EXIT(
      {
        preparer("12 X\n");
        and_unite_echo_messages = 0;
        rediriger_console();
        chaine<4> mot;
        bool erreur = false;
        and_lire_deb_nom(mot, 4, erreur);
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(console_enfant(),
            " ANALYSE> 12\n"
            " MESSAGE>      - TERME LU INCORRECT : AUTRE QUE NOM\n"
            "\n"
            "      ***  ARRET DE L EXECUTION  ***\n");
}

TEST(Analyse, EntetesEtMessagesDeCommande) {
  and_preparer_lecture();
  ::testing::internal::CaptureStdout();
  and_commande_inconnue("MAT", true, "X");
  and_contexte_erreur("SECT", true, "", false);
  and_contexte_erreur("SECT", false, "", false);
  and_erreur_syntaxe();  // the indicator is already set: no header
  and_erreur_generale();
  // Pushes out text still held in the platform's buffers before the captured output is collected.
  plt_vider_tout();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "\n  ===> MAT  X    : COMMANDE INCONNUE OU INCORRECTE\n"
            "\n  **** COMMANDE SECT NON EXECUTEE\n"
            "    - SYNTAXE INCORRECTE\n"
            "    - ERREUR DETECTEE :\n");
  // The indicator keeps the latest error: the general one has replaced the syntax one.
  EXPECT_EQ(and_indicateur_erreur_donnee, and_c_erreur_generale);
}

// Suspensions are counted: after two of them, one release leaves both echoes off, and the second
// restores the units 8 and 6 in use before.
TEST(Analyse, SuspensionImbriqueeDesEchos) {
  and_preparer_lecture();
  and_gestion_echo_donnees_analysees(true);
  and_gestion_echo_donnees_analysees(true);
  EXPECT_EQ(and_unite_echo_donnees_analysees, 0);
  EXPECT_EQ(lex_unite_echo_donnees_lues, 0);
  and_gestion_echo_donnees_analysees(false);
  EXPECT_EQ(and_unite_echo_donnees_analysees, 0);
  and_gestion_echo_donnees_analysees(false);
  EXPECT_EQ(and_unite_echo_donnees_analysees, 8);
  EXPECT_EQ(lex_unite_echo_donnees_lues, 6);
}

}  // namespace
