// The "MATE" "BETO" block: every command error with its exact console lines,
// the values at the edges of the accepted ranges, the order of the
// situations (ACCI, CONS, EXPL, SEIS), the "PARA" keys, and the closing words
// that stop the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "materials/vek_gestion_beton_ec.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "materiaux_test.hpp"
#include "reader/vek_options.hpp"
#include "commun/textes_test.hpp"

namespace {

// The heading comes once for a command, however many error lines follow it.
const std::string entete = " Erreur de commande :\n";
// One error line as the console shows it.
std::string ligne(const std::string& message) { return "      - " + message + "\n"; }
// The word must be given as the reader holds it, cut or filled with blanks to four characters: "X"
// becomes "X   " and "BIDON" becomes "BIDO".
std::string incorrect(const std::string& mot) { return ligne(" Mot clef  " + mot + " incorrect dans ce contexte"); }
// Unlike the line above there is no blank before the message or after the colon, and a short
// keyword keeps its filling, as in "FCK ".
std::string repetition(const std::string& mot) { return ligne("Repetition interdite du mot clef:" + mot); }

// Each command runs under a new material name, which the fixture remembers; the accessors then
// look up the material of the last command. A reference taken from them therefore belongs to that
// command, and must be taken again after the next one.
class BetonEcCommande : public MateTest {
 protected:
  // Runs "MATE" "BETO" <name> followed by the text, under a name of its own;
  // returns the console and sets erco.
  std::string mate(const std::string& texte, bool& erco) {
    // The name is stored before the command runs, so it can be looked up even when the block ends
    // in error.
    nom_ = "CMD_" + std::to_string(++compteur_);
    // The qualified name calls the base class version; a bare call would not reach it, as this
    // method hides it.
    return MateTest::mate("BETO " + nom_ + " " + texte + "\n", erco);
  }
  // Needs an earlier call to mate() that left a concrete material under nom_, since the result of
  // the cast is dereferenced directly.
  vek_materiau_beton_ec& materiau() const { return *dynamic_cast<vek_materiau_beton_ec*>(vek_get_pt_materiau(nom_)); }
  // Returns the labels in the order of the material's list, without padding, so the tests can
  // compare the order of creation too.
  std::vector<std::string> labels() const {
    std::vector<std::string> r;
    vek_materiau_beton_ec& m = materiau();
    for (int i = 1; i <= m.m_les_situations.nombre(); ++i) {
      // Positions count from 1. The guard lasts for one turn of the loop, and the label is copied
      // into a string before it ends.
      uef_garde_pointage g(m.m_les_situations, i);
      r.emplace_back(vek_pt_situation_materiau(g.element()).get_label_situation().trim());
    }
    return r;
  }
  std::string nom_;
  // Static because the test framework makes a new fixture object for each test; an ordinary member
  // would start again at 0 and give the same names twice.
  static inline int compteur_ = 0;
};

// A complete block around one situation's keywords.
std::string bloc_situation(const std::string& dans_situation, const std::string& materiau = "PREC NON") {
  // The material's words come before "SITU", so FCK is known when the situation is read. With
  // "CONS TITR 's'" and the default argument the result is FCK 30 PREC NON TITR 'T' SITU CONS TITR
  // 's' FIN_SITU FIN_MATE.
  return "FCK 30 " + materiau + " TITR 'T' SITU " + dans_situation + " FIN_SITU FIN_MATE";
}

struct cas_erreur {
  const char* texte;
  // The whole expected console, heading included; the expected error flag is worked out from
  // whether it is empty.
  std::string console;  // "" : accepted
};

// Each case is a full command compared with everything the console shows, so an extra line or a
// missing one fails as much as a wrong word. Reading goes on after an error, which is how
// "FIN_MATE" alone can report three missing values.
TEST_F(BetonEcCommande, ErreursEtBornes) {
  const std::string fin = " TITR 'T' FIN_MATE";
  // The ranges do not treat their ends alike: humidity refuses 50 and takes 100, the mean radius
  // takes 0.01 and 10, the weighting takes 0, a law's degree refuses 1. Without an ELS or ELU
  // word, keys for a parabolic ELS law or a bilinear ELU law are refused. A repeated "TITR" is
  // indented by eight blanks, so it is not built with ligne(). Literals such as "d\xE9" "finir"
  // are cut in two because f and c are hexadecimal digits and would be taken into the escape.
  const std::vector<cas_erreur> cas = {
      // Ranges of the material's values.
      {"FCK 30 PREC NON HUMI 50 TITR 'T' FIN_MATE", entete + ligne(" Attribut humidite incorrect : <= 50 ou > 100")},
      {"FCK 30 PREC NON HUMI 50.5 TITR 'T' FIN_MATE", ""},
      {"FCK 30 PREC NON HUMI 100 TITR 'T' FIN_MATE", ""},
      {"FCK 30 PREC NON HUMI 100.5 TITR 'T' FIN_MATE",
       entete + ligne(" Attribut humidite incorrect : <= 50 ou > 100")},
      // "0.01" is read just below 0.01 in single precision; written, it is the bound.
      {"FCK 30 PREC NON RAYO 0.01 TITR 'T' FIN_MATE", ""},
      {"FCK 30 PREC NON RAYO 0.01D0 TITR 'T' FIN_MATE", ""},
      {"FCK 30 PREC NON RAYO 0.005 TITR 'T' FIN_MATE",
       entete + ligne(" Attribut rayon moyen incorrect : <0.01 ou > 10")},
      {"FCK 30 PREC NON RAYO 10 TITR 'T' FIN_MATE", ""},
      {"FCK 30 PREC NON RAYO 12 TITR 'T' FIN_MATE", entete + ligne(" Attribut rayon moyen incorrect : <0.01 ou > 10")},
      {"FCK 0 PREC NON TITR 'T' FIN_MATE", entete + ligne(" Attribut FCK incorrect : <=0 ")},
      {"FCK 30 FCK 35 PREC NON TITR 'T' FIN_MATE", entete + repetition("FCK ")},
      {"PREC NON SITU EXPL SERV TITR 's' FIN_SITU FCK 30 TITR 'T' FIN_MATE",
       entete + ligne("FCK doit etre renseigne avant l'option Situation")},
      // Word values.
      {"FCK 30 PREC NON CIME X TITR 'T' FIN_MATE", entete + incorrect("X   ")},
      {"FCK 30 PREC NON CIME R CIME S TITR 'T' FIN_MATE", entete + repetition("CIME")},
      {"FCK 30 PREC NON EXPO XF1 TITR 'T' FIN_MATE", entete + incorrect("XF1 ")},
      {"FCK 30 PREC NON EXPO XS3 TITR 'T' FIN_MATE", ""},
      {"FCK 30 PREC NON FATI TOUT OUI TITR 'T' FIN_MATE", entete + incorrect("TOUT")},
      {"FCK 30 PREC NON FATI COMP PEUT TITR 'T' FIN_MATE", entete + incorrect("PEUT")},
      {"FCK 30 PREC PEUT TITR 'T' FIN_MATE", entete + incorrect("PEUT")},
      {"FCK 30 PREC NON SECT PILE TITR 'T' FIN_MATE", entete + incorrect("PILE")},
      {"FCK 30 PREC NON SECT PIEU SECT CAIS TITR 'T' FIN_MATE", entete + repetition("SECT")},
      {"FCK 30 PREC NON TYPE HAUT TITR 'T' FIN_MATE", entete + incorrect("HAUT")},
      {"FCK 30 PREC NON BIDON 3 TITR 'T' FIN_MATE", entete + incorrect("BIDO")},
      {"FCK 30 PREC NON TITR 'T' TITR 'U' FIN_MATE", entete + "        - Repetition interdite du mot clef:TITR\n"},
      // After a "SITU" block the material's attributes are taken as given.
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 'c' FIN_SITU CIME R FIN_MATE", entete + repetition("CIME")},
      {"FCK 30 TITR 'T' SITU CONS TITR 'c' FIN_SITU PREC OUI FIN_MATE", entete + repetition("PREC")},
      // Mandatory values at "FIN_MATE", all three reported.
      {"FIN_MATE", entete + ligne("Titre: non renseigne(e)") + ligne("FCK: non renseigne(e)") +
                       ligne("PRECONTRAINT: non renseigne(e)")},
      {"FCK 30 TITR 'T' FIN_MATE", entete + ligne("PRECONTRAINT: non renseigne(e)")},
      // Situation blocks.
      {"FCK 30 PREC NON TITR 'T' SITU EXPL SERV TITR 's' FIN_SITU SITU EXPL SERV TITR 't' FIN_SITU FIN_MATE",
       entete + ligne("Situation deja definie")},
      {"FCK 30 PREC NON TITR 'T' SITU ELS PARA EXPL SERV TITR 's' FIN_SITU FIN_MATE",
       entete + ligne("situation incorrectement definie")},
      {"FCK 30 PREC NON TITR 'T' SITU TITR 's' FIN_SITU FIN_MATE",
       entete + ligne("la Situation de projet doit etre renseignee")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS FIN_SITU FIN_MATE", entete + ligne("Titre: non renseigne(e)")},
      {"FCK 30 PREC NON TITR 'T' SITU EXPL JAMAIS TITR 's' FIN_SITU FIN_MATE", entete + incorrect("JAMA")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' POND 1.2 FIN_SITU FIN_MATE",
       entete + ligne(" Attribut ponderation incorrect : <0 ou >1 ")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' POND -0.1 FIN_SITU FIN_MATE",
       entete + ligne(" Attribut ponderation incorrect : <0 ou >1 ")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' POND 0 FIN_SITU FIN_MATE", ""},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' POND 0.5 POND 0.6 FIN_SITU FIN_MATE",
       entete + repetition("POND")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' TITR 't' FIN_SITU FIN_MATE",
       entete + "        - Repetition interdite du mot clef:TITR\n"},
      {"FCK 30 PREC NON TITR 'T' TITR 'U' FIN_MATE", entete + "        - Repetition interdite du mot clef:TITR\n"},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' ELS EQUI 0 FIN_SITU FIN_MATE",
       entete + ligne(" Le Coefficient d equivalence doit etre superieur a zero")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' ELS LINE ELS PARA FIN_SITU FIN_MATE",
       entete + repetition("ELS ")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' ELS COURBE FIN_SITU FIN_MATE", entete + incorrect("COUR")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' ELU RECT FIN_SITU FIN_MATE", entete + incorrect("RECT")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' AGE 3 FIN_SITU FIN_MATE", entete + incorrect("AGE ")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' PARA ALPH 1 FIN_PARA ELS PARA FIN_SITU FIN_MATE",
       entete + ligne(" L'option ELS doit preceder la definition des parametres")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' PARA FIN_PARA ELU BILI FIN_SITU FIN_MATE",
       entete + ligne(" L'option ELU doit preceder la definition des parametres")},
      // "PARA" lists.
      {"FCK 30 PREC NON TITR 'T' SITU TITR 's' PARA ALPH 1 FIN_PARA CONS FIN_SITU FIN_MATE",
       entete + ligne("La Situation de projet doit etre renseignee avant de d\xE9" "finir les parametres avances")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' PARA DEFO ELU BILI PIC 0.002 FIN_PARA FIN_SITU FIN_MATE",
       entete + ligne(" Incompatibite avec le type de loi ELU")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' ELU BILI PARA DEFO ELU BILI PIC 0.002 FIN_PARA FIN_SITU FIN_MATE",
       ""},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' PARA COEF ELU PARA PART "
       "1.4 COEF ELU BILI PART "
       "1.3 FIN_PARA FIN_SITU FIN_MATE",
       entete + ligne(" Incompatibite avec le type de loi ELU")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' PARA DEGR ELS PARA LOI 1.5 FIN_PARA FIN_SITU FIN_MATE",
       entete + ligne(" Incompatibite avec le type de loi ELS")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' PARA COEF ELS FREQ ENRO 0 FIN_PARA FIN_SITU FIN_MATE",
       entete + ligne("Attribut ENROBAGE incorrect pour un b\xE9ton non pr\xE9" "contraint")},
      {"FCK 30 PREC OUI TITR 'T' SITU CONS TITR 's' PARA COEF ELS FREQ ENRO 0 FIN_PARA FIN_SITU FIN_MATE", ""},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' PARA DEGR ELU PARA LOI 1 FIN_PARA FIN_SITU FIN_MATE",
       entete + ligne("Valeur degre DEGR incorrect : <=1")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' ELS PARA PARA DEGR ELS PARA LOI 1.5 FIN_PARA FIN_SITU FIN_MATE",
       ""},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' PARA ALPH -1 FIN_PARA FIN_SITU FIN_MATE",
       entete + ligne("Valeur attribut ALPH incorrecte:  <0")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' PARA COEF ELS CARA XXXX 0.5 FIN_PARA FIN_SITU FIN_MATE",
       entete + incorrect("COEF_ELS _CARA_XXXX")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' PARA COEF ELS QUAS COMP 0.4 FIN_PARA "
       "PARA COEF ELS QUAS COMP 0.3 FIN_PARA FIN_SITU FIN_MATE",
       entete + repetition("COEF_ELS _QUAS_COMP")},
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' PARA COEF ELS CARA COMP 0.4 COEF ELS CARA COMP 0.3 FIN_PARA "
       "FIN_SITU FIN_MATE",
       entete + repetition("COEF_ELS_CARA_COMP")},
      // "FIN_SITU" in a "PARA" list closes only the list.
      {"FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' PARA ALPH 0.85 FIN_SITU FIN_SITU FIN_MATE", ""},
  };
  for (const cas_erreur& c : cas) {
    // Reset for each case, so that an error flagged by one command cannot pass for the result of
    // the next.
    bool erco = false;
    const std::string console = mate(c.texte, erco);
    // The command text is added to the failure message, since the table has no case names.
    EXPECT_EQ(console, en_console(c.console)) << c.texte;
    // An accepted block must leave the flag down and the console empty, a refused one must set
    // both.
    EXPECT_EQ(erco, !c.console.empty()) << c.texte;
  }
}

// The error file gets the same lines.
TEST_F(BetonEcCommande, FichierDErreurs) {
  // The block holds two errors, the humidity and the second FCK; the check below covers the
  // heading and the first line.
  bool erco = false;
  mate("FCK 30 PREC NON HUMI 40 FCK 35 TITR 'T' FIN_MATE", erco);
  // The heading is written out here because the file has a blank after the colon that the console
  // heading lacks. The text is searched for and not compared whole, as the file can hold other
  // lines.
  EXPECT_NE(erreurs().find(" Erreur de commande : \n      -  Attribut humidite incorrect : <= 50 ou > 100\n"),
            std::string::npos);
}

// "POND" under the return to state 0 is refused whatever its value.
TEST_F(BetonEcCommande, PonderationSousRetourEtatZero) {
  // A global option: it has to be set before the command is read.
  vek_option_retour_etat_0 = true;
  bool erco = false;
  // The value 0.5 lies inside the accepted range, so the refusal can only come from the option.
  const std::string c = mate(bloc_situation("CONS TITR 's' POND 0.5"), erco);
  // Put back before the checks, so the tests that follow read "POND" in the normal way.
  vek_option_retour_etat_0 = false;
  EXPECT_EQ(c, en_console(entete + ligne(" La ponderation ne peut \xEAtre modifiee en cas de retour  a l'etat 0 ")));
  EXPECT_TRUE(erco);
}

// The attributes and their values as stored.
TEST_F(BetonEcCommande, AttributsLus) {
  bool erco = false;
  // The keywords are in lower case and must be read like capitals, while the quoted title must
  // keep its own case.
  EXPECT_EQ(mate("fck 42.5 prec oui cime r type sans humi 75 rayo 0.4 expo xd3 fati comp oui sect pieu "
                 "titr 'Beton 42' FIN_MATE",
                 erco),
            "");
  const vek_materiau_beton_ec& m = materiau();
  EXPECT_EQ(m.get_fck(), 42.5);
  EXPECT_TRUE(m.m_is_beton_precontraint);
  // The value 2 follows from "prec oui"; the block without "PREC" further down gets the reinforced
  // type.
  EXPECT_EQ(m.get_type_materiau(), 2);
  EXPECT_EQ(m.m_type_ciment, 2);
  EXPECT_EQ(m.m_type_beton, 2);
  EXPECT_EQ(m.m_humidite_relative, 75);
  // The text "0.4" is read in single precision and then widened, hence the trailing digits. 42.5
  // above has an exact single-precision form and shows no such difference.
  EXPECT_EQ(m.m_rayon_moyen, 0.4000000059604645);  // a single-precision term
  EXPECT_EQ(m.m_classe_exposition, vek_par_classe_exposition_xd3);
  EXPECT_TRUE(m.m_is_critere_fatigue_simplifie_comp);
  // "fati comp oui" alone must leave tension at false, as the table below sets out for each scope.
  EXPECT_FALSE(m.m_is_critere_fatigue_simplifie_trac);
  EXPECT_EQ(m.get_categorie_zone_section(), vek_par_categorie_zone_section_pieu);
  EXPECT_EQ(m.get_titre_materiau().trim(), "Beton 42");
  // The fatigue scopes.
  const struct {
    // The words after "FATI", followed by the two flags they must produce.
    const char* mots;
    bool comp, trac;
  } fati[] = {{"TOUS OUI", true, true}, {"TOUS NON", false, false}, {"COMP OUI", true, false},
              {"COMP NON", false, true}, {"TRAC OUI", false, true}, {"TRAC NON", true, false}};
  // Naming one scope also settles the other, with the opposite value: "COMP NON" gives compression
  // false and tension true. "TOUS" sets both alike.
  for (const auto& f : fati) {
    mate(std::string("FCK 30 PREC NON TITR 'T' FATI ") + f.mots + " FIN_MATE", erco);
    EXPECT_EQ(materiau().m_is_critere_fatigue_simplifie_comp, f.comp) << f.mots;
    EXPECT_EQ(materiau().m_is_critere_fatigue_simplifie_trac, f.trac) << f.mots;
  }
}

// Situations: the user's in the order written, then the defaults in the order
// 1, 2, 3, 5, 4; a title after the "SITU" blocks is accepted and the
// situations read before it carry "N_R".
TEST_F(BetonEcCommande, OrdreDesSituations) {
  bool erco = false;
  // The title comes after the situation block on purpose, so the situation is read while the
  // material has no title yet.
  mate("FCK 30 PREC NON SITU ACCI TITR 'a' FIN_SITU TITR 'T' FIN_MATE", erco);
  EXPECT_FALSE(erco);
  // The accident situation written by the user comes first and is not made again: the defaults
  // follow as 1, 2, 3, 5, and type 4 is left out.
  EXPECT_EQ(labels(), (std::vector<std::string>{"ACCIDENT", "EXPLOITATION_SERVICE", "EXPLOITATION_INFINIE",
                                                "CONSTRUCTION", "SEISME"}));
  vek_materiau_beton_ec& m = materiau();
  EXPECT_EQ(vek_pt_situation_materiau_label(m.m_les_situations, "ACCIDENT")->get_titre_materiau().trim(), "N_R");
  EXPECT_EQ(vek_pt_situation_materiau_label(m.m_les_situations, "ACCIDENT")->get_titre_situation().trim(), "a");
  // The defaults are made once the whole block has been read, so they carry the title "T" that the
  // user's situation missed.
  EXPECT_EQ(vek_pt_situation_materiau_label(m.m_les_situations, "SEISME")->get_titre_materiau().trim(), "T");
  // The order number must match the position in the list, for the user's situation and the
  // defaults alike.
  for (int i = 1; i <= 5; ++i) {
    uef_garde_pointage g(m.m_les_situations, i);
    EXPECT_EQ(vek_pt_situation_materiau(g.element()).get_numero_ordre_situation(), i);
  }
  // Without "PREC" but with a "SITU" block: reinforced concrete.
  mate("FCK 30 TITR 'T' SITU CONS TITR 'c' FIN_SITU FIN_MATE", erco);
  EXPECT_FALSE(erco);
  // Without any "SITU" block the same omission is an error, as ErreursEtBornes checks with "FCK 30
  // TITR 'T' FIN_MATE".
  EXPECT_EQ(materiau().get_type_materiau(), vek_par_materiau_type_beton_arme);
  // Here the user's situation is type 3, so the defaults that follow are 1, 2, 5, 4.
  EXPECT_EQ(labels(), (std::vector<std::string>{"CONSTRUCTION", "EXPLOITATION_SERVICE", "EXPLOITATION_INFINIE",
                                                "SEISME", "ACCIDENT"}));
  // A block that fails keeps its situation and gets no defaults.
  mate("FCK 30 PREC NON TITR 'T' SITU EXPL SERV TITR 's' POND 2 FIN_SITU FIN_MATE", erco);
  EXPECT_TRUE(erco);
  // The weighting 2 is out of range, so the list stops at the one situation read, where an
  // accepted block would have five.
  EXPECT_EQ(labels(), (std::vector<std::string>{"EXPLOITATION_SERVICE"}));
  // The situation is kept without limit states: the error comes before they are made.
  EXPECT_EQ(vek_pt_situation_materiau_label(materiau().m_les_situations, "EXPLOITATION_SERVICE")
                ->nb_etat_limite_situation(),
            0);
}

// The keys of "PARA" reach their components.
TEST_F(BetonEcCommande, ClesDesParametres) {
  // Sixteen keys get sixteen different values, so that a key stored in the wrong component shows
  // up.
  bool erco = false;
  // The laws are chosen before "PARA" because the keys are checked against them, and an ELS or ELU
  // word after the list is refused. The material is prestressed because the ENRO keys are refused
  // otherwise. The line breaks show that a list may run over several lines.
  EXPECT_EQ(mate(bloc_situation("EXPL SERV TITR 's' ELS PARA ELU BILI PARA "
                                "\nALPH 0.85 COEF ELS CARA COMP 0.61 COEF ELS CARA TRAC 0.91 COEF ELS CARA ENRO 0.11\n"
                                "COEF ELS FREQ COMP 0.62 COEF ELS FREQ TRAC 0.92 COEF ELS FREQ ENRO 0.12\n"
                                "COEF ELS QUAS COMP 0.43 COEF ELS QUAS TRAC 0.93 COEF ELS QUAS ENRO 0.13\n"
                                "COEF ELU BILI PART "
                                "1.6 DEFO ELS PARA PIC 0.0021 DEFO ELS PARA RUPT 0.0036\n"
                                "DEFO ELU BILI PIC 0.0018 DEFO ELU BILI RUPT 0.0034 DEGR ELS PARA LOI 1.8 FIN_PARA\n",
                                "PREC OUI"),
                 erco),
            "");
  // The lookup by label returns the general situation type; the cast reaches the concrete's own
  // components.
  const vek_situation_beton_ec& s =
      *dynamic_cast<vek_situation_beton_ec*>(vek_pt_situation_materiau_label(materiau().m_les_situations,
                                                                              "EXPLOITATION_SERVICE"));
  // Same order as the keys in the text and as the components in lus; the three must change
  // together.
  const double attendus[] = {0.85, 0.61, 0.91, 0.11, 0.62, 0.92, 0.12, 0.43, 0.93, 0.13, 1.6, 0.0021, 0.0036, 0.0018,
                             0.0034, 1.8};
  // COMP goes to the maximum stress coefficient, TRAC to the minimum one and ENRO to the minimum
  // in the cover, for each of the three combinations.
  const double lus[] = {s.m_alpha_compression,
                        s.m_coeff_sigma_max_els_car,
                        s.m_coeff_sigma_min_els_car,
                        s.m_coeff_sigma_min_enrobage_els_car,
                        s.m_coeff_sigma_max_els_fre,
                        s.m_coeff_sigma_min_els_fre,
                        s.m_coeff_sigma_min_enrobage_els_fre,
                        s.m_coeff_sigma_max_els_qp,
                        s.m_coeff_sigma_min_els_qp,
                        s.m_coeff_sigma_min_enrobage_els_qp,
                        s.m_coefficient_partiel_elu,
                        s.m_deformation_els_pic,
                        s.m_deformation_els_rupture,
                        s.m_deformation_elu_pic,
                        s.m_deformation_elu_rupture,
                        s.m_degre_parabole_els};
  // The tolerance is relative because the values run from 0.0018 to 1.8. Rounding to single
  // precision changes a value by at most about 6e-8 of itself, which stays under 1e-7.
  for (std::size_t i = 0; i < std::size(lus); ++i) EXPECT_NEAR(lus[i], attendus[i], 1e-7 * attendus[i]) << i;
  EXPECT_EQ(s.m_type_loi_els, vek_par_type_loi_parabole);
  EXPECT_EQ(s.m_type_loi_elu, vek_par_type_loi_bilineaire);
  // The parabola's keys: the ultimate strain and the degree.
  mate(bloc_situation("CONS TITR 's' PARA DEFO ELU PARA RUPT 0.004 DEGR ELU PARA LOI 1.7 COEF ELU PARA PART "
                      "1.4 FIN_PARA"),
       erco);
  // No ELU word was given, so accepting these keys shows that the parabola is the default ultimate
  // law here.
  EXPECT_FALSE(erco);
  const vek_situation_beton_ec& c =
      *dynamic_cast<vek_situation_beton_ec*>(vek_pt_situation_materiau_label(materiau().m_les_situations,
                                                                              "CONSTRUCTION"));
  // An exact comparison, where the degree and the factor below are allowed a small difference.
  EXPECT_EQ(c.m_deformation_elu_rupture, double(0.004f));  // a single-precision term
  EXPECT_NEAR(c.m_degre_parabole_elu, 1.7, 1e-7);
  EXPECT_NEAR(c.m_coefficient_partiel_elu, 1.4, 1e-7);
  EXPECT_EQ(c.m_deformation_elu_pic, 0.0020000000949949026);  // computed: no key for it
}

// A wrong closing word ends the run; so does "FIN_MATE" left for the
// situation after a "PARA" list closed by "FIN_SITU".
TEST_F(BetonEcCommande, MotsDeFinIncorrects) {
  // These commands end the run, so they do not go through mate(): the text is prepared and decoded
  // inside console_arret, which returns what was written up to the stop. The flag is local because
  // nothing reads it afterwards.
  const auto executer = [this](const std::string& texte) {
    return console_arret([&] {
      preparer("BETO ARRET " + texte + "\nFIN_VEK\n");
      bool erco = false;
      vek_decoder_creer_materiau(erco);
    });
  };
  // The closing line of a stopped run; its presence tells these cases from ordinary errors, after
  // which reading goes on.
  const std::string arret_vek = " ARRET PREMATURE DE VEK\n";
  // The closing word is compared and shown at its full eight characters: cut to four like the
  // keywords, "FIN_MATX" would pass for "FIN_MATE". The message has no blank after the word.
  EXPECT_EQ(executer("FCK 30 PREC NON TITR 'T' FIN_MATX"),
            entete + "      - FIN_MATXIncorrect dans ce contexte - Attendu : FIN_MATE\n" + arret_vek);
  EXPECT_EQ(executer("FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' FIN_SOTU FIN_MATE"),
            entete + "      - FIN_SOTUIncorrect dans ce contexte - Attendu : FIN_SITU\n" + arret_vek);
  // The first "FIN_SITU" closes the list, so the situation is still open when "FIN_MATE" comes.
  // The accepted case in ErreursEtBornes has a second "FIN_SITU" at this point.
  EXPECT_EQ(executer("FCK 30 PREC NON TITR 'T' SITU CONS TITR 's' PARA ALPH 1 FIN_SITU FIN_MATE"),
            entete + "      - FIN_MATEIncorrect dans ce contexte - Attendu : FIN_SITU\n" + arret_vek);
}

}  // namespace
