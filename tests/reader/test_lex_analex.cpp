/*
 * Feeds small texts to the lexer and checks the code and text of the lexemes it returns, along
 * with what it writes on the console and in the error file. A test first prepares the data and the
 * lexer's settings, then starts the capture, reads lexeme by lexeme or line by line, and takes the
 * console text at the end. Lines are cut at 200 characters, and many cases turn on what lies just
 * before or after that limit. The end of a line, the end of the file and a failed read share one
 * code and differ by their text.
 */
#include <string>
#include <utility>
#include <vector>

#include "commun/capture.hpp"
#include "lecteur_test.hpp"
#include "reader/lex_analex.hpp"
#include "commun/textes_test.hpp"

namespace {

class Lexeme : public LecteurTest {
 protected:
  // The lexer set up as the program sets it: 200 characters, end-of-line code,
  // lines echoed on the console.
  void preparer(const std::string& texte) {
    // Tables call this once per case, so the data and the settings below are given again each time
    // and nothing set by the previous case remains in them.
    donnees(texte);
    lex_init();
    lex_unite_lecture_donnees = 50;
    lex_lg_fixee_ligne_fichier_donnees = 200;
    // ligne() relies on this: without a lexeme for the end of the line it would run on into the
    // next one.
    lex_mode_mettre_code_fin_ligne = true;
    lex_mode_suspend_echo_donnees_lues = false;
    lex_unite_echo_donnees_lues = 6;
    lex_unite_echo_donnees_lues_bis = 0;
  }

  // The lexemes up to the end of the first line (or the end of the file).
  std::vector<std::pair<int, std::string>> ligne() {
    std::vector<std::pair<int, std::string>> r;
    char zone[lex_lg_max_donnee];
    // The bound of 100 lexemes makes a lexer that never reports an end fail the comparison instead
    // of hanging the test.
    for (int k = 0; k < 100; ++k) {
      int nb = 0;
      const int code = lexeme(zone, lex_lg_max_donnee, nb);
      r.emplace_back(code, std::string(zone, static_cast<std::size_t>(nb)));
      // The same code covers three ends, told apart by the text: a newline for a line, code 3 for
      // the file, code 24 for a failed read.
      if (code == lex_c_fin) break;
    }
    return r;
  }
};

using L = std::vector<std::pair<int, std::string>>;

struct cas_lexemes {
  const char* ligne;
  L attendu;
};

TEST_F(Lexeme, TableDesLexemes) {
  const std::string fl = "\n";
  // Faulty lexemes do not end the line; reading goes on right after them. 12D3 splits into 12 and
  // D3 because D makes an exponent only after a decimal point, as in 12.D3, whereas 1E3 needs no
  // point. Code 9 marks a string that is not properly ended: 'ab' has a letter stuck to its
  // closing quote, and in 'x#y' the # starts a comment inside the string.
  const cas_lexemes cas[] = {
      {"12D3", {{5, "12"}, {2, "D3"}, {14, fl}}},
      {"12.D3 1.5d-2", {{12, "12.D3"}, {12, "1.5d-2"}, {14, fl}}},
      {"1E3 .5", {{6, "1E3"}, {6, ".5"}, {14, fl}}},
      {"1E ", {{7, "1E"}, {14, fl}}},
      {"2.5E3+1", {{6, "2.5E3"}, {10, "+"}, {4, "1"}, {14, fl}}},
      {"1.5D3-2", {{12, "1.5D3"}, {10, "-"}, {4, "2"}, {14, fl}}},
      {"** * *", {{10, "**"}, {10, "*"}, {10, "*"}, {14, fl}}},
      {"'It''s' \"a'b\"", {{8, "'It''s'"}, {8, "\"a'b\""}, {14, fl}}},
      {"'ab'c", {{9, "'ab'"}, {2, "c"}, {14, fl}}},
      {"FIN_ FIN_MATE", {{3, "FIN_"}, {2, "FIN_MATE"}, {14, fl}}},
      {"AB__C", {{3, "AB_"}, {2, "C"}, {14, fl}}},
      {"A\tB", {{2, "A"}, {2, "B"}, {14, fl}}},
      {"", {{14, fl}}},
      {"$ commentaire", {{14, fl}}},
      {"# commentaire", {{14, fl}}},
      {"A = 'x#y'", {{2, "A"}, {10, "="}, {9, "'x"}, {14, fl}}},
      {"12AB", {{5, "12"}, {2, "AB"}, {14, fl}}},
      {"_A", {{1, "_"}, {2, "A"}, {14, fl}}},
      // A string left open runs over the blanks that pad the line to its end.
      {"'ouverte", {{9, "'ouverte" + std::string(192, ' ')}, {14, fl}}},
      {"x=(1,2);", {{2, "x"}, {10, "="}, {10, "("}, {4, "1"}, {10, ","}, {4, "2"}, {10, ")"}, {10, ";"}, {14, fl}}},
      {"1.5E+ 1E-3 .", {{7, "1.5E+"}, {6, "1E-3"}, {10, "."}, {14, fl}}},
      {"1.5D+ 1.5D+3", {{13, "1.5D+"}, {12, "1.5D+3"}, {14, fl}}},
  };
  for (const cas_lexemes& c : cas) {
    preparer(std::string(c.ligne) + "\n");
    capturer();
    const L lu = ligne();
    console();
    EXPECT_EQ(lu, c.attendu) << c.ligne;
  }
}

TEST_F(Lexeme, CaractereAuDelaDe127) {
  preparer("AB\xE9Z\n");
  capturer();
  char zone[lex_lg_max_donnee];
  int nb = 0;
  // The fault is reported along with the letters gathered before it, and the offending character
  // itself appears in no lexeme.
  EXPECT_EQ(lexeme(zone, lex_lg_max_donnee, nb), lex_c_erreur);
  EXPECT_EQ(std::string(zone, static_cast<std::size_t>(nb)), "AB");
  EXPECT_EQ(lex_ercode(), lex_caractere_hors_classe);
  // The automaton resumes in the state reached, with an empty lexeme.
  EXPECT_EQ(lexeme(zone, lex_lg_max_donnee, nb), lex_c_nom);
  EXPECT_EQ(std::string(zone, static_cast<std::size_t>(nb)), "Z");
  console();
}

TEST_F(Lexeme, LexemeTropLong) {
  preparer("ABCDEF\n");
  capturer();
  char zone[lex_lg_max_donnee];
  int nb = 0;
  // The limit is the size passed, not that of the buffer: a six-letter name stops at 3 characters,
  // and nb stays within the limit.
  EXPECT_EQ(lexeme(zone, 3, nb), lex_c_erreur);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(lex_ercode(), lex_chaine_trop_longue);
  console();
}

TEST_F(Lexeme, LigneLongueEchoEtCoupure) {
  std::string l(250, 'x');
  // Blanks at 0, 10, up to 240 make words of nine letters. The first 200 characters hold exactly
  // 20 groups of a blank and a word, so joining the names read with a blank before each gives back
  // that part of the line.
  for (std::size_t i = 0; i < l.size(); i += 10) l[i] = ' ';
  preparer(l + "\n");
  capturer();
  const L lexemes = ligne();
  // The echo stops at 199 characters, one fewer than the lexer reads.
  EXPECT_EQ(console(), l.substr(0, 199) + "\n      - ATTENTION : ligne 1 tronquee a 200 caracteres\n");
  // The lexer sees the first 200 characters, then the end of the line.
  std::string vu;
  for (const auto& [code, texte] : lexemes)
    if (code == lex_c_nom) vu += " " + texte;
  EXPECT_EQ(vu, l.substr(0, 200));
  EXPECT_EQ(lexemes.back().first, lex_c_fin);
}

TEST_F(Lexeme, EchoDeLaLigneBruteAvecBlancsFinaux) {
  preparer("A $ note\nB\n");
  capturer();
  ligne();
  ligne();
  // The comment is echoed although it yields no lexeme.
  EXPECT_EQ(console(), "A $ note\nB\n");
}

TEST_F(Lexeme, FinDeFichierRepetee) {
  preparer("A");
  capturer();
  // A last line without a newline still ends like the others; the end of the file comes on the
  // next read and is given again on later ones.
  EXPECT_EQ(ligne(), (L{{2, "A"}, {14, "\n"}}));
  EXPECT_EQ(ligne(), (L{{14, "\x03"}}));
  EXPECT_EQ(ligne(), (L{{14, "\x03"}}));
  console();
}

TEST_F(Lexeme, LectureImpossible) {
  preparer("A\n");
  // Closing the unit after it has been prepared makes the first read fail.
  plt_fermer(50);
  capturer();
  EXPECT_EQ(ligne(), (L{{14, "\x18"}}));
  console();
}

TEST_F(Lexeme, EchoSuspenduPuisRepris) {
  preparer("UN\nDEUX\n");
  capturer();
  lex_fixe_echo_donnees_lues(false);
  ligne();
  ligne();
  // While the echo is suspended just the latest line is held, so UN is lost and resuming the echo
  // writes DEUX alone.
  EXPECT_EQ(lex_zone_stockage_echo_donnees_lues.trim(), "DEUX");
  lex_fixe_echo_donnees_lues(true);
  EXPECT_EQ(console(), "DEUX\n");
  EXPECT_FALSE(lex_mode_suspend_echo_donnees_lues);
}

TEST_F(Lexeme, NulEstUnBlanc) {
  // The length is explicit because a string built from the bare literal would stop at the NUL.
  preparer(std::string("A\0B\n", 4));
  capturer();
  EXPECT_EQ(ligne(), (L{{2, "A"}, {2, "B"}, {14, "\n"}}));
  console();
}

struct cas_coupure {
  const char* nom;
  std::string ligne;  // the second line of the file
  bool averti;
};

TEST_F(Lexeme, LigneCoupeeA200Caracteres) {
  const std::string x200(200, 'x');
  const std::string s199 = "A" + std::string(199, ' ');
  // A warning is due when something other than blanks, tabs or a comment is lost past column 200.
  // In the first case 9 + 195 characters put TITR at column 205. In the last, code 3 sits at
  // column 202, where it counts as lost text and does not stop the run.
  const cas_coupure cas[] = {
      {"texte apres 195 blancs", "OPTI POND" + std::string(195, ' ') + "TITR 'perdu'", true},
      {"un caractere en 201", x200 + "y", true},
      {"blancs et tabulations au-dela", x200 + std::string(40, ' ') + "\t\t", false},
      {"commentaire au-dela", x200 + "   $ commentaire", false},
      {"diese au-dela", x200 + "# commentaire", false},
      {"texte puis commentaire au-dela", x200 + " y $ commentaire", true},
      {"commentaire commence avant 200", "A $" + std::string(250, 'c'), false},
      {"diese avant 200", "A #" + std::string(250, 'c'), false},
      {"200 caracteres tout juste", x200, false},
      {"code 3 au-dela", s199 + " \x03", true},
  };
  for (const cas_coupure& c : cas) {
    preparer("PREMIERE\n" + c.ligne + "\nFIN\n");
    ouvrir_erreurs();
    capturer();
    ligne();
    ligne();
    // The third line must come out whole, which shows that the excess of the second was dropped
    // and not taken for a new line.
    const std::vector<std::pair<int, std::string>> suite = ligne();
    const std::string avertissement = "      - ATTENTION : ligne 2 tronquee a 200 caracteres\n";
    const std::string echo = console();
    EXPECT_EQ(echo.find(avertissement) != std::string::npos, c.averti) << c.nom << "\n" << echo;
    EXPECT_EQ(erreurs(), c.averti ? avertissement : "") << c.nom;
    EXPECT_EQ(suite, (L{{2, "FIN"}, {14, "\n"}})) << c.nom;  // reading goes on
  }
}

TEST_F(Lexeme, CodesDeFinDansUneLigneArretent) {
  // Codes 3 and 24 mark the end of the file and a failed read: inside a line
  // they stop the run with the line's number, not as an end of file.
  for (const char code : {'\x03', '\x18'}) {
    const std::string n = code == '\x03' ? "3" : "24";
    for (const std::string& ligne2 : {"TITR 'a" + std::string(1, code) + "b'", "TITR 'ab' " + std::string(1, code)}) {
      // The stop ends the process, so the reading is done in a separate one and its status and
      // output are examined afterwards.
      const resultat_processus r = executer_dans_processus([&] {
        preparer("VEK\n" + ligne2 + "\nFIN_VEK\n");
        ouvrir_erreurs();
        // Four reads would cover the three lines and the end of the file; the stop comes at the
        // second, so FIN_VEK is never echoed.
        for (int k = 0; k < 4; ++k) ligne();
      });
      EXPECT_EQ(r.statut, 1) << ligne2;
      const std::string message = " Erreur de commande : \n      - caractere de controle (code " + n +
                                  ") en ligne 2 du fichier de donnees\n ARRET PREMATURE DE VEK\n";
      EXPECT_EQ(r.sortie, "VEK\n" + en_console(ajuster(ligne2, 199)) + "\n" + en_console(message)) << ligne2;
      EXPECT_EQ(erreurs(), message) << ligne2;
    }
  }
  // In a comment the codes are dropped with it.
  preparer(std::string("A $ \x03\x18\nB\n"));
  capturer();
  EXPECT_EQ(ligne(), (L{{2, "A"}, {14, "\n"}}));
  EXPECT_EQ(ligne(), (L{{2, "B"}, {14, "\n"}}));
  console();
}

}  // namespace
