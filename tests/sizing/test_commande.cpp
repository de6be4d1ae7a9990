// The "DIME" command through its handler: the errors of its grammar with
// their exact lines, the choice of the sizing procedure, a last sizing that
// fails, the envelope of two load sets applied to explicit bars, and the note.
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dimensionnement_test.hpp"
#include "reader/vek_options.hpp"

namespace {

// The moment of the rectangle for a reduced moment μ (MN.m).
double moment(double mu) { return mu * 0.3 * 0.45 * 0.45 * 20.0; }

// A prestressed section with sizeable bars, and a section whose only bars are not sizeable.
const std::string materiaux_bp = "MATE BETO C35P FCK 35 PREC OUI TITR 'c' FIN_MATE\n"
                                 "MATE PREC T15S FP01 1640 FPK 1860 TYPE BARRE TITR 't' FIN_MATE\n";
const std::string section_bp =
    "SECT SP TITR 'p'\n"
    "CONT BETON TITR 'b' MATE C35P POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.3 Z 0 NUME 3 Y 0.3 Z 0.5 NUME 4 Y 0 Z 0.5 "
    "FIN_POIN\n"
    "PREC C TITR 'c' MATE T15S AIRE 150 POIN NUME 10 Y 0.15 Z 0.1 FIN_POIN FIN_PREC\n"
    "FERR INF TITR 'f' MATE HA DIAM 20 POIN NUME 11 Y 0.05 Z 0.05 NUME 12 Y 0.25 Z 0.05 FIN_POIN FIN_FERR "
    "FIN_CONT FIN_SECT\n";
const std::string section_sans_dime =
    "SECT SN TITR 'n'\n"
    "CONT BETON TITR 'b' MATE C30 POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.3 Z 0 NUME 3 Y 0.3 Z 0.5 NUME 4 Y 0 Z 0.5 "
    "FIN_POIN\n"
    "FERR INF TITR 'f' MATE HA DIAM 20 DIME NON POIN NUME 11 Y 0.05 Z 0.05 FIN_POIN FIN_FERR FIN_CONT FIN_SECT\n";

// The lines of the error block, on the console or in the error file: the
// header and the lines that follow it.
std::vector<std::string> bloc_erreur(const std::string& console) {
  std::vector<std::string> r;
  bool dans = false;
  for (const std::string& l : lignes_de(console)) {
    if (en_console_ligne(l) == " Erreur de commande :") dans = true;
    if (dans) r.push_back(l);
  }
  return r;
}

struct cas_erreur {
  std::string commande;
  std::vector<std::string> lignes;
  std::size_t sizings = 0;  // load sets sized before the error
};

TEST(CommandeDime, ErreursDeGrammaire) {
  const std::string bp = "Sollicitation non definie : L9 pour la section : S1";
  const cas_erreur cas[] = {
      {"DIME S9 SOLL L1 FIN_DIME", {" Erreur de commande :", "      - Section non definie : S9                              "}},
      {"DIME SN SOLL L1 FIN_DIME",
       {" Erreur de commande :", "      - Aucun ferraillage dimensionnable d\xE9" "fini pour la section : SN"}},
      {"DIME S1 ITER 0 SOLL L1 FIN_DIME", {" Erreur de commande :", "      -  Nombre d it\xE9rations incorrect"}},
      {"DIME SP ITER -3 SOLL LP FIN_DIME", {" Erreur de commande :", "      -  Nombre d it\xE9rations incorrect"}},
      {"DIME S1 ITER 3 SOLL L1 FIN_DIME", {" Erreur de commande :", "      -  ITERATION interdit en BA"}},
      {"DIME S1 ITER 2.5 SOLL L1 FIN_DIME", {"     - TERME LU INCORRECT : NON ENTIER"}},
      {"DIME S1 FIN_DIME",
       {" Erreur de commande :", "      - Aucune sollicitation  d\xE9" "finie pour la section : S1"}},
      {"DIME S1 SOLL L9 FIN_DIME", {" Erreur de commande :", "      - " + bp}},
      {"DIME S1 SOLL L1 ITER 3 FIN_DIME", {" Erreur de commande :", "      -  Mot clef  ITER incorrect dans ce contexte"}, 1},
      {"DIME S1 SOLL L1 EDIT FIN_DIME", {" Erreur de commande :", "      -  Mot clef  EDIT incorrect dans ce contexte"}, 1},
      {"DIME S1 SOLL 12 FIN_DIME", {"     - TERME LU INCORRECT : NOM TROP LONG OU AUTRE TERME"}},
  };
  for (const cas_erreur& c : cas) {
    SCOPED_TRACE(c.commande);
    // A second command follows: it is never read.
    const resultat_cas r = executer_cas(
        materiaux_ba + materiaux_bp + section_ba + section_bp + section_sans_dime + c.commande +
            "\nDIME S1 SOLL L1 FIN_DIME\n",
        [] {
          sollicitations_my("S1", "L1", {moment(0.1)});
          sollicitations_my("SP", "LP", {moment(0.1)});
        });
    EXPECT_EQ(r.statut, 1);
    if (c.lignes.size() == 1)
      EXPECT_EQ(lignes_avec(r.console, "- TERME LU INCORRECT").at(0), c.lignes[0].substr(5));
    else
      EXPECT_EQ(bloc_erreur(r.console), en_console(c.lignes));
    // Nothing was sized but the load sets read before the error.
    EXPECT_EQ(lignes_avec(r.txt, "Dimensionnement de la section").size(), c.sizings);
    EXPECT_TRUE(lignes_avec(r.txt, "Dimensionnement enveloppe").empty());
  }
}

TEST(CommandeDime, MotDeFinIncorrect) {
  const resultat_cas r = executer_cas(materiaux_ba + section_ba + "DIME S1 SOLL L1 FIN_DIMX",
                                      [] { sollicitations_my("S1", "L1", {moment(0.1)}); });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(bloc_erreur(r.console),
            (std::vector<std::string>{" Erreur de commande :",
                                      "      - FIN_DIMXIncorrect dans ce contexte - Attendu : FIN_DIME",
                                      " ARRET PREMATURE DE VEK"}));
}

// A phased load set goes to the pass by construction phases of the method,
// on a reinforced section too: here its only phase holds no weighted G force,
// and each pass stops with its own message.
TEST(CommandeDime, ProceduresParPhases) {
  struct cas_procedure {
    bool reto;
    std::string message;
  };
  const cas_procedure cas[] = {
      {false, " Vek_Dimensionner_Phasage_BP_EC : Aucun effort permamnent"},
      {true, " Vek_Dimensionner_phasage_BP_Etat_0 : Aucun effort permamnent"},
  };
  for (const cas_procedure& c : cas) {
    SCOPED_TRACE(c.message);
    const resultat_cas r = executer_cas(materiaux_ba + section_ba + "DIME S1 SOLL LP FIN_DIME", [&] {
      vek_option_retour_etat_0 = c.reto;
      ajouter_sollicitations_dim(
          "S1", "LP",
          {bloc_dim("ELU_DURABLE", "EXPLOITATION_SERVICE", true, {effort_dim("GQ", 0, 0.1, 0, "M", "S1")}, "S1")},
          true);
    });
    EXPECT_EQ(r.statut, 1);
    // The first pass is announced, then the stop.
    EXPECT_NE(r.console.find("  Dimensionnement -  It\xE9ration : 1\n " + c.message +
                             "\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n"),
              std::string::npos)
        << r.console;
  }
}

// The fill of the bars of S1 after the run, as text.
void noter_aire_s1() {
  const auto zones = vek_zones_dimensionnables("S1", vek_get_numero_sc2_section("S1"));
  noter(texte_reel(aire_aciers("S1")) + " " + texte_reel(zones.at(0)->m_diametre_zone));
}

TEST(CommandeDime, EnveloppeDeDeuxSollicitationsSurDesBarresExplicites) {
  // The larger moment comes first, then the smaller: the envelope keeps the larger.
  const resultat_cas r = executer_cas(materiaux_ba + section_ba + "DIME S1 SOLL L2 SOLL L1 FIN_DIME",
                                      [] {
                                        sollicitations_my("S1", "L1", {moment(0.08)});
                                        sollicitations_my("S1", "L2", {moment(0.15)});
                                      },
                                      noter_aire_s1);
  ASSERT_EQ(r.statut, 0) << r.console;
  // 10.17 cm2 (the parabola-rectangle of EN 1992-1-1 at μ = 0.15), 3.39 cm2 a bar of 20.8 mm.
  std::istringstream in(r.donnees);
  double aire = 0, diametre = 0;
  in >> aire >> diametre;
  EXPECT_NEAR(aire, 1.0171e-3, 1.0171e-3 * 0.001);
  EXPECT_EQ(diametre, 0.021);
  const std::vector<std::string> titres = lignes_avec(r.txt, "Dimensionnement ");
  EXPECT_EQ(lignes_avec(r.txt, "Dimensionnement de la section : S1 sous L").size(), 2u);
  EXPECT_EQ(lignes_avec(r.txt, "Ferraillage : INF - Section d'acier totale necessaire: "),
            (std::vector<std::string>{"Ferraillage : INF - Section d'acier totale necessaire: 11cm2",
                                      "Ferraillage : INF - Section d'acier totale necessaire: 6cm2",
                                      "Ferraillage : INF - Section d'acier totale necessaire: 11cm2 - diametre "
                                      "minimal:21mm"}));
  EXPECT_EQ(lignes_avec(r.txt, "Dimensionnement enveloppe du ferraillage explicite").size(), 1u);
  // Only explicit bars: no title nor percentage of automatic reinforcement.
  EXPECT_TRUE(lignes_avec(r.txt, "automatique").empty());
  EXPECT_TRUE(lignes_avec(r.txt, "Pourcentage").empty());
}

TEST(CommandeDime, RappelDesEfforts) {
  const resultat_cas r = executer_cas(
      materiaux_ba + section_ba + "DIME S1 SOLL L1 FIN_DIME", [] {
        ajouter_sollicitations_dim(
            "S1", "L1",
            {bloc_dim("ELU_DURABLE", "EXPLOITATION_SERVICE", true,
                      {effort_dim("GQ", 0, 0.2, 0, "Flexion", "S1"), effort_dim("GQ", -0.1, 0.15, 0, "Avec N", "S1")},
                      "S1"),
             bloc_dim("ELU_DURABLE", "EXPLOITATION_SERVICE", true, {effort_dim("GQ", 0, 0.1, 0, "Petit", "S1")},
                      "S1")});
      });
  ASSERT_EQ(r.statut, 0) << r.console;
  std::vector<std::string> lignes;
  for (const char* m : {"Type de dimensionnement", "Etape : ", "Efforts     : ", "Situation   : ", "Etat_limite : ",
                        "Nx: ", "Resultat dimensionnement"})
    for (const std::string& l : lignes_avec(r.txt, m)) lignes.push_back(l);
  EXPECT_EQ(lignes, (std::vector<std::string>{"Type de dimensionnement : B\xE9ton arm\xE9",
                                              "Etape : Dimensionnement - Rappel des efforts appliques :",
                                              "Efforts     : Flexion", "Efforts     : Avec N",
                                              "Efforts     : Petit", "Situation   : EXPLOITATION_SERVICE",
                                              "Situation   : EXPLOITATION_SERVICE",
                                              "Situation   : EXPLOITATION_SERVICE", "Etat_limite : ELU_DURABLE",
                                              "Etat_limite : ELU_DURABLE", "Etat_limite : ELU_DURABLE",
                                              "Nx: 0.0000 My: 0.20000 Mz: 0.0000",
                                              "Nx: -0.10000 My: 0.15000 Mz: 0.0000",
                                              "Nx: 0.0000 My: 0.10000 Mz: 0.0000",
                                              "Resultat dimensionnement sous :L1"}));
  // Nothing on the console but the echo of the commands.
  EXPECT_EQ(console_suite(r.console), "");
}

// Load sets that fail among others, in any order: each failure is a bullet
// of its load set and a command error naming it, the command reads on to
// "FIN_DIME", which applies the envelope of the load sets that succeeded;
// then the flag: status 1 and the next command is not read (nor the calls
// after the commands).
struct cas_echecs {
  std::string commande;
  std::vector<std::string> echouees;  // the failed load sets, in order
  bool applique;                      // L1 (mu = 0.08) succeeded and is applied
};

TEST(CommandeDime, SollicitationsEnEchec) {
  const cas_echecs cas[] = {
      {"DIME S1 SOLL L1 SOLL L2 FIN_DIME", {"L2"}, true},
      {"DIME S1 SOLL L2 SOLL L1 FIN_DIME", {"L2"}, true},
      {"DIME S1 SOLL L2 SOLL L1 SOLL L3 FIN_DIME", {"L2", "L3"}, true},
      {"DIME S1 SOLL L2 SOLL L3 FIN_DIME", {"L2", "L3"}, false},
  };
  for (const cas_echecs& c : cas) {
    SCOPED_TRACE(c.commande);
    // 1 and 1.2 MN.m are beyond what the concrete can carry.
    const resultat_cas r = executer_cas(materiaux_ba + section_ba + c.commande + "\nDIME S1 SOLL L1 FIN_DIME\n",
                                        [] {
                                          sollicitations_my("S1", "L1", {moment(0.08)});
                                          sollicitations_my("S1", "L2", {1.0});
                                          sollicitations_my("S1", "L3", {1.2});
                                        });
    EXPECT_EQ(r.statut, 1);
    // The optimiser's failure line of each failed load set.
    EXPECT_EQ(lignes_avec(r.console, "==> "),
              std::vector<std::string>(c.echouees.size(), "==> Echec de l optimisation : beton insuffisant ou aciers "
                                                          "mal places ou non confines"));
    // One header, one line per failed load set, on the console and in the error file.
    std::vector<std::string> bloc{" Erreur de commande : "};
    std::vector<std::string> puces_echec;
    for (const std::string& l : c.echouees) {
      const std::string ligne = "Echec dimensionnement sous :" + l + " - aucun ferraillage trouve par l optimisation";
      bloc.push_back("      - " + ligne);
      puces_echec.push_back(ligne);
    }
    EXPECT_EQ(bloc_erreur(r.err), bloc);
    std::vector<std::string> console;
    for (const std::string& l : bloc_erreur(r.console))
      if (l.find("==>") == std::string::npos) console.push_back(l);
    EXPECT_EQ(console, en_console(bloc));
    EXPECT_EQ(lignes_avec(r.txt, "Echec de l optimisation").size(), c.echouees.size());
    EXPECT_EQ(lignes_avec(r.txt, "Echec dimensionnement sous :"), puces_echec);
    // The second command is never read.
    std::size_t nb_soll = 0;
    for (std::size_t p = c.commande.find("SOLL"); p != std::string::npos; p = c.commande.find("SOLL", p + 1)) ++nb_soll;
    EXPECT_EQ(lignes_avec(r.txt, "Dimensionnement de la section").size(), nb_soll);
    EXPECT_EQ(lignes_avec(r.txt, "Dimensionnement enveloppe du ferraillage explicite").size(), c.applique ? 1u : 0u);
    // mu = 0.08 alone: 5.191 cm2 (parabola-rectangle at pivot B), 1.73 cm2 a bar of 14.8 mm.
    std::vector<std::string> enveloppe;
    for (const std::string& l : lignes_avec(r.txt, "Ferraillage : "))
      if (l.find("diametre minimal") != std::string::npos) enveloppe.push_back(l);
    EXPECT_EQ(enveloppe,
              c.applique ? std::vector<std::string>{"Ferraillage : INF - Section d'acier totale necessaire: 6cm2 - "
                                                    "diametre minimal:15mm"}
                         : std::vector<std::string>{});
  }
}

TEST(CommandeDime, PasDeConseilDIterationsEnBetonArme) {
  // After an iteration loop that went past pass 1, a failure of a section
  // without prestressing gives the plain line: "ITER" is refused on it.
  const resultat_cas r = executer_cas(materiaux_ba + section_ba + "DIME S1 SOLL L2 FIN_DIME", [] {
    dim_glo_iteration = 2;
    sollicitations_my("S1", "L2", {1.0});
  });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(lignes_avec(r.console, "==> "),
            (std::vector<std::string>{
                "==> Echec de l optimisation : beton insuffisant ou aciers mal places ou non confines"}));
}

}  // namespace

namespace {

// The load sets of a real "SOLL": a limit state to be weighted, with a G and
// a Q force, gives its four G+Q combinations in one sizing run.
TEST(CommandeDime, SollicitationsLuesEtCombinees) {
  const resultat_cas r = executer_cas(materiaux_ba + section_ba +
                                      "SOLL L1 SECT S1 TITR 'Travee' REPE GEOM ETAT ELU DURA SITU SERV A_PO "
                                      "EFFO G MY 0.1 TITR 'G' FIN_EFFO EFFO Q MY 0.05 TITR 'Q' FIN_EFFO FIN_ETAT "
                                      "FIN_SOLL\nDIME S1 SOLL L1 FIN_DIME");
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(lignes_avec(r.txt, "Efforts     : ").size(), 4u);
  EXPECT_EQ(lignes_avec(r.txt, "Resultat dimensionnement sous :L1").size(), 1u);
  EXPECT_EQ(lignes_avec(r.txt, "Ferraillage : INF - Section d'acier totale necessaire: ").size(), 2u);
}

}  // namespace

// The line of a failed load set names the reason its status carries: the
// optimiser without a fill; a permanent state without equilibrium or in
// equilibrium beyond a strain bound; at pass 1, run on the bars as planned,
// that those bars cannot carry the permanent state (of its phase, in a pass
// by construction phases), so that the user plans more.
TEST(CommandeDime, LigneDEchecSelonLeMotif) {
  struct cas {
    const char* nom;
    vek_statut_dimensionnement statut;
    int passe;
    const char* ligne;
  };
  const auto etat = [](vek_issue_equilibre issue, const char* titre, const char* phase) {
    return vek_statut_dimensionnement{vek_par_dimensionnement_en_echec,
                                      vek_etat_permanent_en_echec{issue, titre, phase}, std::nullopt};
  };
  const vek_statut_dimensionnement optimisation{vek_par_dimensionnement_en_echec, std::nullopt, std::nullopt};
  const auto non_equilibre = vek_issue_equilibre::non_equilibre;
  const auto hors_bornes = vek_issue_equilibre::deformee_limite_depassee;
  const auto non_determine = vek_issue_equilibre::non_determine;
  const cas table[] = {
      {"optimisation", optimisation, 3, "Echec dimensionnement sous :L1 - aucun ferraillage trouve par l optimisation"},
      {"optimisation en passe 1", optimisation, 1,
       "Echec dimensionnement sous :L1 - aucun ferraillage trouve par l optimisation"},
      {"non equilibre en passe 2", etat(non_equilibre, "G2", "Dalle"), 2,
       "Echec dimensionnement sous :L1 - Non Equilibre de l etat permanent : G2"},
      {"hors bornes en passe 2", etat(hors_bornes, "G2", "Dalle"), 2,
       "Echec dimensionnement sous :L1 - Equilibre mais deformee limite depassee de l etat permanent : G2"},
      {"non equilibre en passe 1", etat(non_equilibre, "G1", "Poutre seule"), 1,
       "Echec dimensionnement sous :L1 - Non Equilibre de l etat permanent : G1 - les aciers prevus ne portent pas "
       "l etat permanent de la phase : Poutre seule (prevoir plus d aciers)"},
      {"hors bornes en passe 1", etat(hors_bornes, "G1", "Poutre seule"), 1,
       "Echec dimensionnement sous :L1 - Equilibre mais deformee limite depassee de l etat permanent : G1 - les "
       "aciers prevus ne portent pas l etat permanent de la phase : Poutre seule (prevoir plus d aciers)"},
      // A search that showed nothing is said as such, never "Non Equilibre".
      {"non determine en passe 2", etat(non_determine, "G2", "Dalle"), 2,
       "Echec dimensionnement sous :L1 - Equilibre non determine de l etat permanent : G2"},
      {"non determine en passe 1", etat(non_determine, "G1", "Poutre seule"), 1,
       "Echec dimensionnement sous :L1 - Equilibre non determine de l etat permanent : G1 - les aciers prevus ne "
       "portent pas l etat permanent de la phase : Poutre seule (prevoir plus d aciers)"},
      {"sans phases en passe 1", etat(non_equilibre, "G + P", ""), 1,
       "Echec dimensionnement sous :L1 - Non Equilibre de l etat permanent : G + P - les aciers prevus ne portent "
       "pas cet etat permanent (prevoir plus d aciers)"},
      // The bars of the last pass still short in the final check.
      {"cas non porte",
       vek_statut_dimensionnement{vek_par_dimensionnement_en_echec, std::nullopt, vek_cas_non_porte{"G + P-Q", 14}},
       14,
       "Echec dimensionnement sous :L1 - les aciers de l iteration 14 ne portent pas : G + P-Q (Non Equilibre sur "
       "les etats permanents calcules avec ces aciers)"},
      {"cas non determine",
       vek_statut_dimensionnement{vek_par_dimensionnement_en_echec, std::nullopt,
                                  vek_cas_non_porte{"G + P-Q", 14, non_determine}},
       14,
       "Echec dimensionnement sous :L1 - les aciers de l iteration 14 ne sont pas justifies sous : G + P-Q "
       "(Equilibre non determine sur les etats permanents calcules avec ces aciers)"},
  };
  for (const cas& c : table) EXPECT_EQ(vek_ligne_echec_dimensionnement("L1", c.statut, c.passe), c.ligne) << c.nom;
}

// The same line reached through the command: a prestressed load set without
// phases whose permanent state the planned bars cannot carry at pass 1. Its G
// alone, 0.3 MN.m, exceeds what the steel can hold even all yielding at the
// depth of its bars: 2 HA20 (6.283 cm2 x 434.8 MPa = 0.2732 MN at 0.45 m) and
// the tendon at fpk / 1.15 (1.5 cm2 x 1617 MPa = 0.2426 MN at 0.40 m) give
// at most 0.1229 + 0.0970 = 0.220 MN.m about the top face.
TEST(CommandeDime, EtatPermanentSansPhasesNonPorteEnPasse1) {
  const resultat_cas r = executer_cas(
      materiaux_ba + materiaux_bp + section_bp +
      "SOLL LP SECT SP TITR 'p' REPE GEOM PREC HYPE POST ETAT ELU DURA SITU EXPL SERV POND\n"
      "EFFO G MY 0.3 TITR 'G' FIN_EFFO\n"
      "EFFO P N 0 TITR 'P' TENS PREC C POIN 10 TENS 1000 INJE 1 FIN_TENS FIN_EFFO\n"
      "EFFO Q MY 0.01 TITR 'Q' FIN_EFFO FIN_ETAT FIN_SOLL\n"
      "DIME SP SOLL LP FIN_DIME");
  EXPECT_EQ(r.statut, 1) << r.console;
  EXPECT_EQ(bloc_erreur(r.err),
            (std::vector<std::string>{" Erreur de commande : ",
                                      "      - Echec dimensionnement sous :LP - Non Equilibre de l etat permanent : "
                                      "G + P - ELU_DURABLE-EXPLOITATION_SERVICE - les aciers prevus ne portent pas "
                                      "cet etat permanent (prevoir plus d aciers)"}));
  EXPECT_EQ(lignes_avec(r.txt, "Echec dimensionnement sous :"),
            (std::vector<std::string>{"Echec dimensionnement sous :LP - Non Equilibre de l etat permanent : G + P - "
                                      "ELU_DURABLE-EXPLOITATION_SERVICE - les aciers prevus ne portent pas cet etat "
                                      "permanent (prevoir plus d aciers)"}));
}
