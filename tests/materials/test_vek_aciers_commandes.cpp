// The "MATE" commands of the three steels run through the whole program: each
// refused input with its exact error lines and the exit status, and the fatal
// closing words (the values no law can be made of are in
// test_vek_valeurs_refusees.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commun/execution_vek.hpp"
#include "materiaux_test.hpp"

namespace {

// The helpers below build the expected lines with this one, which adds whatever ligne_erreur puts
// around a message. The repeated title is the exception: its text is written out whole and must
// not be wrapped again.
std::string m(const std::string& message) { return ligne_erreur(message); }
// The word must be given as the program echoes it, cut or padded to four characters: PEUTETRE is
// expected as "PEUT" and FCK as "FCK " with a final blank. Keys of a "PARA" block are longer and
// may keep a blank inside, as in "COEF_ELS _CARA_XXXX". The two blanks before the word belong to
// the text.
std::string attribut(const std::string& mot) { return m(" Mot clef  " + mot + " incorrect dans ce contexte"); }
// Unlike the message above, this one has no leading blank and none after the colon. Short words
// keep their padding, so FY needs two final blanks. The blank inside a "PARA" key depends on the
// key: "COEF_ELS_CARA_TRAC" has none, "COEF_ELS _QUAS_COMP" has one.
std::string repetition(const std::string& mot) { return m("Repetition interdite du mot clef:" + mot); }
// The repetition of a title: seven blanks before the dash.
std::string repetition_titre() { return "       - Repetition interdite du mot clef:TITR"; }

// One refused input and what it must print. The three tables share this type, so a new case is one
// more row and needs no code of its own.
struct cas_erreur {
  const char* nom;
  // May stop before FIN_MATE when the error is expected earlier, as in "MATE PREC TP FP01 0".
  std::string commandes;
  // The order is part of what is checked. "SECT PIEU SECT ROND" must first refuse the value ROND,
  // then report that SECT is repeated.
  std::vector<std::string> lignes;  // the messages of the command error, in order
};

// The run ends right after the command's error block, with status 1.
void verifier(const cas_erreur& c) {
  // Puts the case name in each failure message; without it a failure inside the shared check would
  // not tell which row of the table caused it.
  SCOPED_TRACE(c.nom);
  verifier_erreur_commande(c.commandes, c.lignes);
}

// Start of a valid block, left open on purpose: it already has its resistance and its title, so a
// case that continues it shows its own fault and not a missing attribute. The final newline
// separates it from the words appended to it.
const std::string acie = "MATE ACIE A500 FYK 500 TITR 'B500'\n";
// 1600 is below 1860, so the comparison of the two resistances stays silent in the cases built on
// this prefix.
const std::string prec = "MATE PREC T15 FP01 1600 FPK 1860 TITR 'T15S'\n";
// The trailing underscore is needed because char is a C++ keyword. FY 355 is below FU 490, so the
// comparison of the two stays silent.
const std::string char_ = "MATE CHAR S355 FY 355 FU 490 TITR 'S355'\n";

// Besides the texts, the rows fix which faults add up and which end the command. "FYK -1" gives a
// single message although T_X and XXXX follow, while FIN_MATE with neither title nor FYK gives
// two. The crack width is refused at 0 and at 10.5, the accepted range being above 0 and up to 10
// inclusive.
TEST(CommandesAciers, ArmaturesErreurs) {
  // The literal with \xE9 is split in two because a hexadecimal escape takes every hexadecimal
  // digit that follows: joined to "finir", the f would become part of the character code.
  const cas_erreur table[] = {
      {"SITU avant FYK", "MATE ACIE HA SITU EXPL SERV TITR 'x' FIN_SITU FYK 500 TITR 'x' FIN_MATE",
       {m("FYK doit etre renseigne avant l option Situation")}},
      {"FYK 0", "MATE ACIE HA FYK 0 TITR 'x' FIN_MATE", {m(" Attribut FYK incorrect : <=0")}},
      {"FYK -1 puis d'autres fautes", "MATE ACIE HA FYK -1 TYPE T_X XXXX FIN_MATE",
       {m(" Attribut FYK incorrect : <=0")}},
      {"FYK deux fois", "MATE ACIE HA FYK 500 FYK 400 FIN_MATE", {repetition("FYK ")}},
      {"CONF apres SITU", acie + "SITU EXPL SERV TITR 'x' FIN_SITU CONF OUI FIN_MATE", {repetition("CONF")}},
      {"EXPO apres SITU", acie + "SITU CONS TITR 'x' FIN_SITU EXPO XC1 FIN_MATE", {repetition("EXPO")}},
      {"FATI apres SITU", acie + "SITU CONS TITR 'x' FIN_SITU FATI NON FIN_MATE", {repetition("FATI")}},
      {"FISS apres SITU", acie + "SITU CONS TITR 'x' FIN_SITU FISS OUI FIN_MATE", {repetition("FISS")}},
      {"SECT apres SITU", acie + "SITU CONS TITR 'x' FIN_SITU SECT PIEU FIN_MATE", {repetition("SECT")}},
      {"TYPE apres SITU", acie + "SITU CONS TITR 'x' FIN_SITU TYPE T_B FIN_MATE", {repetition("TYPE")}},
      {"CONF valeur hors table", "MATE ACIE HA CONF PEUTETRE", {attribut("PEUT")}},
      {"SECT valeur refusee et repetee", "MATE ACIE HA SECT PIEU SECT ROND",
       {attribut("ROND"), repetition("SECT")}},
      {"FISS BA puis ni OUI ni NON", "MATE ACIE HA FISS BA PEUT FIN_MATE", {attribut("PEUT")}},
      {"TYPE hors table", "MATE ACIE HA TYPE T_D FIN_MATE", {attribut("T_D ")}},
      {"EXPO hors table", "MATE ACIE HA EXPO XA1 FIN_MATE", {attribut("XA1 ")}},
      {"mot clef hors table", "MATE ACIE HA FCK 30 FIN_MATE", {attribut("FCK ")}},
      {"TITR deux fois", acie + "TITR 'y' FIN_MATE", {repetition_titre()}},
      {"TITR deux fois dans SITU", acie + "SITU CONS TITR 'x' TITR 'y' FIN_SITU FIN_MATE", {repetition_titre()}},
      {"FIN_MATE sans titre ni FYK", "MATE ACIE HA FIN_MATE", {m("Titre: non renseigne(e)"), m("FYK: non renseigne(e)")}},
      // Situation blocks.
      {"TITR avant le type", acie + "SITU TITR 'x' EXPL SERV FIN_SITU FIN_MATE",
       {m("situation incorrectement definie")}},
      {"PARA avant le type", acie + "SITU PARA MODU 1 FIN_PARA FIN_SITU FIN_MATE",
       {m("La Situation de projet doit etre renseignee avant de d\xE9" "finir les parametres avances")}},
      {"deux types dans un bloc", acie + "SITU EXPL SERV CONS TITR 'x' FIN_SITU FIN_MATE",
       {m("situation incorrectement definie"), repetition("CONS")}},
      {"EXPL suivi d'un mot hors table", acie + "SITU EXPL TOUJOURS FIN_SITU FIN_MATE", {attribut("TOUJ")}},
      {"situation deja definie", acie + "SITU EXPL SERV TITR 'x' FIN_SITU SITU EXPL SERVICE TITR 'y' FIN_SITU FIN_MATE",
       {m("Situation deja definie")}},
      {"FIN_SITU sans type ni titre", acie + "SITU ELU BILI FIN_SITU FIN_MATE",
       {m("La Situation de projet doit etre renseignee"), m("Titre: non renseigne(e)")}},
      {"FISS 0", acie + "SITU EXPL SERV FISS FREQ 0 TITR 'x' FIN_SITU FIN_MATE",
       {m(" Valeur fissuration incorrecte : <= 0  ou > 10")}},
      {"FISS 10.5", acie + "SITU EXPL SERV FISS QUAS 10.5 TITR 'x' FIN_SITU FIN_MATE",
       {m(" Valeur fissuration incorrecte : <= 0  ou > 10")}},
      {"FISS en ACCIDENT", acie + "SITU ACCI FISS FREQ 0.2 TITR 'x' FIN_SITU FIN_MATE",
       {m(" Parametre fissuration interdit en ACCIDENT ou en SEISME")}},
      {"FISS en SEISME sans critere",
       "MATE ACIE HA FYK 500 FISS NON TITR 'x' SITU SEIS FISS FREQ 0.2 TITR 'x' FIN_SITU FIN_MATE",
       {m(" Parametre fissuration interdit en l absence du critere fissuration simplifie"),
        m(" Parametre fissuration interdit en ACCIDENT ou en SEISME")}},
      {"FISS deux fois", acie + "SITU EXPL SERV FISS FREQ 0.2 FISS FREQ 0.3 TITR 'x' FIN_SITU FIN_MATE",
       {repetition("FREQ")}},
      {"FISS suivi d'un mot hors table", acie + "SITU EXPL SERV FISS OUVERTURE 0.2 TITR 'x' FIN_SITU FIN_MATE",
       {attribut("OUVE")}},
      {"ELS repete", acie + "SITU EXPL SERV ELS BILI ELS LINE TITR 'x' FIN_SITU FIN_MATE", {repetition("ELS ")}},
      {"ELU hors table", acie + "SITU EXPL SERV ELU PARABOLE TITR 'x' FIN_SITU FIN_MATE", {attribut("PARA")}},
      {"PARA valeur negative", acie + "SITU EXPL SERV PARA COEF ELS CARA TRAC -0.1 FIN_PARA TITR 'x' FIN_SITU FIN_MATE",
       {m("Valeur attribut COEF incorrecte:  <0")}},
      {"PARA cle inconnue", acie + "SITU EXPL SERV PARA COEF ELS CARA XXXX 1 FIN_PARA FIN_SITU FIN_MATE",
       {attribut("COEF_ELS _CARA_XXXX")}},
      {"PARA repete dans deux blocs",
       acie + "SITU EXPL SERV PARA COEF ELS CARA TRAC 0.8 FIN_PARA PARA COEF ELS CARA TRAC 0.7 FIN_PARA FIN_SITU",
       {repetition("COEF_ELS_CARA_TRAC")}},
      {"PARA repete, nom avec blanc",
       acie + "SITU EXPL SERV PARA COEF ELS QUAS COMP 0.8 COEF ELS QUAS COMP 0.7 FIN_PARA FIN_SITU",
       {repetition("COEF_ELS _QUAS_COMP")}},
      {"parametre parfait avec ELU BILI",
       acie + "SITU EXPL SERV ELU BILI PARA COEF ELU PARF PART "
              "1.1 FIN_PARA TITR 'x' FIN_SITU FIN_MATE",
       {m(" incompatibilite avec le type de loi ELU  :  BILINEAIRE")}},
      {"parametre bilineaire avec la loi parfaite",
       acie + "SITU EXPL SERV PARA DEFO ELU BILI RUPT 0.01 FIN_PARA TITR 'x' FIN_SITU FIN_MATE",
       {m("incompatibilite avec le type de loi ELU  : PARFAITE")}},
      {"DEFO ELU PARF RUPT avec ELU BILI",
       acie + "SITU EXPL SERV ELU BILI PARA DEFO ELU PARF RUPT 0.01 FIN_PARA FIN_SITU FIN_MATE",
       {m(" incompatibilite avec le type de loi ELU  :  BILINEAIRE"), m("Titre: non renseigne(e)")}},
      {"mot clef hors table dans SITU", acie + "SITU EXPL SERV FYK 500 FIN_SITU FIN_MATE", {attribut("FYK ")}},
  };
  // A fatal assertion inside verifier leaves that function and not this loop, so the remaining
  // rows still run.
  for (const auto& c : table) verifier(c);
}

// The two resistances are compared once both are known, whichever comes last, and equality is
// refused: 1860 against 1860 fails. Message order differs from the reinforcing steel. For "SITU
// EXPL SERV CONS" the repetition comes before the misplaced type here and after it there, and a
// missing title comes before the incompatible law instead of after it. Code shared between the two
// decoders would have to keep both orders.
TEST(CommandesAciers, PrecontrainteErreurs) {
  // The same attribute is spelled differently from one message to the next (FP0.1K, Fp0_1K,
  // fp0_1k, FP0_). These are the exact expected texts, so making them uniform here would break the
  // comparison.
  const cas_erreur table[] = {
      {"fp0,1k egal a fpk", "MATE PREC TP FP01 1860 FPK 1860 TITR 'x' FIN_MATE", {m("fp0_1k >= Fpk")}},
      {"fp0,1k au-dessus de fpk, lus dans l'autre ordre", "MATE PREC TP FPK 1860 FP01 1900 TITR 'x' FIN_MATE",
       {m("fp0_1k >= Fpk")}},
      {"SITU sans resistances", "MATE PREC TP SITU EXPL SERV TITR 'x' FIN_SITU FIN_MATE",
       {m("FP0.1K doit etre renseigne avant l option Situation"),
        m("FPK doit etre renseigne avant l option Situation")}},
      {"FP01 0", "MATE PREC TP FP01 0", {m(" Attribut Fp0_1K incorrect : <=0")}},
      {"FPK negatif", "MATE PREC TP FPK -1860", {m(" Attribut FpK incorrect : <=0")}},
      {"TYPE CABLE", "MATE PREC TP TYPE CABLE", {attribut("CABL")}},
      {"TYPE apres SITU", prec + "SITU CONS TITR 'x' FIN_SITU TYPE FIL FIN_MATE", {repetition("TYPE")}},
      {"FP01 apres SITU", prec + "SITU CONS TITR 'x' FIN_SITU FP01 1500 FIN_MATE", {repetition("FP01")}},
      {"FISS dans une situation", prec + "SITU EXPL SERV FISS FREQ 0.2 FIN_SITU FIN_MATE", {attribut("FISS")}},
      {"FIN_MATE sans rien", "MATE PREC TP FIN_MATE",
       {m("Titre: non renseigne(e)"), m("FP0_: non renseigne(e)"), m("FPK: non renseigne(e)")}},
      {"repetition avant position", prec + "SITU EXPL SERV CONS TITR 'x' FIN_SITU FIN_MATE",
       {repetition("CONS"), m("situation incorrectement definie")}},
      {"EXPL en second, bloc fini avant le mot suivant", prec + "SITU TITR 'x' EXPL XXXX FIN_SITU FIN_MATE",
       {m("situation incorrectement definie")}},
      {"CONT ELU PARF TRAC avec ELU BILI",
       prec + "SITU EXPL SERV ELU BILI PARA CONT ELU PARF TRAC 1500 FIN_PARA TITR 'x' FIN_SITU FIN_MATE",
       {m(" incompatibilite avec le type de loi ELU  :  BILINEAIRE")}},
      {"PARA avant le type", prec + "SITU ELU BILI PARA MODU 1 FIN_PARA FIN_SITU FIN_MATE",
       {m("La Situation de projet doit etre renseignee avant de d\xE9" "finir les parametres avances")}},
      {"titre avant la loi", prec + "SITU EXPL SERV ELU BILI PARA CONT ELU PARF COMP 1 FIN_PARA FIN_SITU FIN_MATE",
       {m("Titre: non renseigne(e)"), m(" incompatibilite avec le type de loi ELU  :  BILINEAIRE")}},
  };
  for (const auto& c : table) verifier(c);
}

// The comparison is strict here: FY 355 with FU 300 is refused in either reading order, but equal
// values pass, unlike the prestressing steel. A situation takes neither ELS nor FISS. With no ELU
// word the law is bilinear, so a parameter of the perfect law is refused; for the reinforcing
// steel the default is the perfect law and the bilinear parameter is the one refused.
TEST(CommandesAciers, CharpenteErreurs) {
  const cas_erreur table[] = {
      {"FU sous FY, lu apres", "MATE CHAR SC FY 355 FU 300 TITR 'x' FIN_MATE", {m(" Fy > Fu ")}},
      {"FY sur FU, lu apres", "MATE CHAR SC FU 300 FY 355 TITR 'x' FIN_MATE", {m(" Fy > Fu ")}},
      {"FY 0 sans comparaison", "MATE CHAR SC FU 300 FY 0 TITR 'x' FIN_MATE", {m(" Attribut FY incorrect : <=0")}},
      {"FU 0", "MATE CHAR SC FU 0", {m(" Attribut FU incorrect : <=0")}},
      {"SITU sans resistances", "MATE CHAR SC SITU CONS FIN_SITU",
       {m("FY doit etre renseigne avant l option Situation"), m("FU doit etre renseigne avant l option Situation")}},
      {"FY apres SITU", char_ + "SITU CONS TITR 'x' FIN_SITU FY 300 FIN_MATE", {repetition("FY  ")}},
      {"ELS dans une situation", char_ + "SITU EXPL SERV ELS LINE FIN_SITU FIN_MATE", {attribut("ELS ")}},
      {"FISS dans une situation", char_ + "SITU EXPL SERV FISS FREQ 0.2 FIN_SITU FIN_MATE", {attribut("FISS")}},
      {"COEF ELU BILI CONT", char_ + "SITU EXPL SERV PARA COEF ELU BILI CONT 1.2 FIN_PARA FIN_SITU FIN_MATE",
       {attribut("COEF_ELU _BILI_CONT")}},
      {"DEFO ELU PARF RUPT avec la loi bilineaire par defaut",
       char_ + "SITU EXPL SERV PARA DEFO ELU PARF RUPT 0.02 FIN_PARA TITR 'x' FIN_SITU FIN_MATE",
       {m(" incompatibilite avec le type de loi ELU  :  BILINEAIRE")}},
      {"FIN_MATE sans rien", "MATE CHAR SC FIN_MATE",
       {m("Titre: non renseigne(e)"), m("Fy: non renseigne(e)"), m("Fu: non renseigne(e)")}},
  };
  for (const auto& c : table) verifier(c);
}

// A closing word of the wrong block ends the run at once.
TEST(CommandesAciers, MotsDeFinIncorrects) {
  // A separate type from cas_erreur because such a stop prints one line, compared here with the
  // end of the console.
  struct cas {
    const char* nom;
    std::string commandes;
    // The offending word runs straight into "Incorrect" with no blank between them, and the
    // closing word that was expected ends the line.
    std::string ligne;
  };
  // In the "PARA" row, FIN_SITU ends the parameters and leaves the situation open. FIN_MATE is
  // then read by the situation, which is why the word expected there is FIN_SITU and not FIN_MATE.
  const cas table[] = {
      {"FIN_SITU pour FIN_MATE", "MATE ACIE HA FYK 500 TITR 'x' FIN_SITU",
       "FIN_SITUIncorrect dans ce contexte - Attendu : FIN_MATE"},
      {"FIN_MATE pour FIN_SITU", acie + "SITU EXPL SERV TITR 'x' FIN_MATE",
       "FIN_MATEIncorrect dans ce contexte - Attendu : FIN_SITU"},
      // "FIN_SITU" inside a "PARA" block closes only that block.
      {"FIN_SITU dans PARA", acie + "SITU EXPL SERV TITR 'x' PARA MODU 210000 FIN_SITU FIN_MATE",
       "FIN_MATEIncorrect dans ce contexte - Attendu : FIN_SITU"},
      {"precontrainte", prec + "SITU CONS TITR 'x' FIN_MATE", "FIN_MATEIncorrect dans ce contexte - Attendu : FIN_SITU"},
      {"charpente", char_ + "FIN_CHAR", "FIN_CHARIncorrect dans ce contexte - Attendu : FIN_MATE"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.nom);
    const execution_vek e = executer_vek(c.commandes);
    // Not fatal, so that the console is still compared when the status is wrong.
    EXPECT_EQ(e.statut, 1);
    // The stop ends the run as a command error does.
    const std::string fin = en_console(" Erreur de commande : \n      - " + c.ligne +
                                       "\n ARRET PREMATURE DE VEK\n FIN DE L EXECUTION\n");
    // Must come before the subtraction below and be fatal: the sizes are unsigned, so a console
    // shorter than the expected ending would give a huge start position and substr would throw. A
    // failure here leaves the test, and the rows after it are not run.
    ASSERT_GE(e.console.size(), fin.size()) << e.console;
    // Compares just the tail of the console, so whatever the program prints before the error block
    // is free to change. Nothing may follow the closing line.
    EXPECT_EQ(e.console.substr(e.console.size() - fin.size()), fin) << e.console;
  }
}

}  // namespace
