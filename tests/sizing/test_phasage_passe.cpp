// A whole pass of the sizing by construction phases: its console trace line
// by line (both methods, the worked tree of two phases with a variable force
// in the first), a permanent equilibrium failing in phase 2 (status 2, no
// sizing run, every state deleted), the coefficient of a tendon grouted in
// phase 1 kept when phase 2 tensions an ungrouted tendon of the same
// material, and the stops of the counting.
#include <string>
#include <vector>

#include "phasage_test.hpp"

namespace {

using methode = vek_methode_precontrainte;

void passe(methode m, vek_statut_dimensionnement& statut) {
  bool erreur = false;
  if (m == methode::retour_etat_0)
    vek_dimensionner_phasage_bp_etat_0("SP", "L", false, statut, erreur);
  else
    vek_dimensionner_phasage_bp_ec("SP", "L", false, statut, erreur);
  EXPECT_FALSE(erreur);
}

// The pass in the child process after the commands: its status, then the
// states left in the store (the sizing run's buffer state aside); the
// status returned.
vek_statut_dimensionnement noter_passe(methode m) {
  creer_records_dimensionnement();
  vek_statut_dimensionnement statut;
  passe(m, statut);
  noter("statut " + std::to_string(statut.code));
  noter("etats " + std::to_string(nb_etats_section(vek_get_numero_sc2_section("SP"))));
  return statut;
}

// The worked tree: phase 1 (the beam) with the permanent forces P1 and P2 and
// the variable force Q1, phase 2 (beam and slab) with P3 and no variable force.
const std::string soll_arbre = soll_phasee(
    " ETAT ELU DURA SITU EXPL SERV POND\n"
    "  PHAS 'Poutre' ZONE BETON FIN_ZONE\n" +
    effo("GP", 0, 0.1, 0, "P1", tens(10, 1000)) + effo("GP", 0, 0.2, 0, "P2", tens(10, 900)) +
    effo("Q", 0, 1.2, 0, "Q1") + "  PHAS 'Poutre et dalle' ZONE BETON DALLE FIN_ZONE\n" +
    effo("GP", 0, 0.3, 0, "P3") + " FIN_ETAT\n");

// Its console records, written from the walk: the line before a new state, a
// recall and a variable force is a line of blanks by the return to state 0,
// an empty line by the weighted-law method (both empty on the console, which
// drops trailing blanks). Forces in G15.5, left-adjusted in 15 characters.
std::vector<std::string> trace_arbre(methode m) {
  const std::string avant = m == methode::retour_etat_0 ? "   " : " ";
  const std::string zero = "0.0000         ";
  const auto efforts = [&](const std::string& my) { return "  ===> Efforts N : " + zero + " My : " + my + " Mz : " + zero; };
  const std::string q1 = "Q1 - ELU_DURABLE-EXPLOITATION_SERVICE";
  return {"   ",
          "  Etat limite : ELU_DURABLE - situation:EXPLOITATION_SERVICE",
          "   ",
          "  Phase : Poutre",
          avant,
          "  ===> Nouvel etat : P1",
          "  ===> Activation des zones sans remanence des deformations:  BETON",
          efforts("0.10000        "),
          avant,
          "  ===> Charge  Q : " + q1,
          efforts("1.3000         "),
          avant,
          "  ===> Nouvel etat : P2",
          "  ===> Activation des zones sans remanence des deformations:  BETON",
          efforts("0.20000        "),
          avant,
          "  ===> Charge  Q : " + q1,
          efforts("1.4000         "),
          "   ",
          "  Phase : Poutre et dalle",
          avant,
          "  ===> Rappel etat : P1",
          avant,
          "  ===> Nouvel etat : P3",
          "  ===> Activation des zones avec remanence des deformations:  BETON DALLE",
          efforts("0.40000        "),
          avant,
          "  ===> Rappel etat : P2",
          avant,
          "  ===> Nouvel etat : P3",
          "  ===> Activation des zones avec remanence des deformations:  BETON DALLE",
          efforts("0.50000        ")};
}

TEST(DimensionnementPhasagePasse, TraceDeLaConsole) {
  for (const methode m : {methode::retour_etat_0, methode::ponderation_loi}) {
    SCOPED_TRACE(m == methode::retour_etat_0 ? "retour etat 0" : "ponderation");
    const resultat_cas r =
        executer_cas(materiaux_bp_dim + section_phasee + soll_arbre, {}, [&] { noter_passe(m); });
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_EQ(lignes_de(console_suite(r.console)), en_console(trace_arbre(m)));
    // One sizing run over the four cases, then the states 1 to 4 deleted.
    EXPECT_EQ(lignes_de(r.donnees), (std::vector<std::string>{"statut 1", "etats 1"}));
    EXPECT_EQ(lignes_avec(r.txt, "Etape : Dimensionnement").size(), 1u);
  }
}

// Three phases: a state of phase 3 recalls its whole chain, root first,
// once before its first child.
TEST(DimensionnementPhasagePasse, TroisPhasesRappellentLaChaine) {
  const std::string soll = soll_phasee(" ETAT ELU DURA SITU EXPL SERV POND\n  PHAS 'Un' ZONE BETON FIN_ZONE\n" +
                                       effo("GP", 0, 0.1, 0, "P1", tens(10, 1000)) +
                                       "  PHAS 'Deux' ZONE BETON FIN_ZONE\n" + effo("GP", 0, 0.2, 0, "P2") +
                                       effo("GP", 0, 0.25, 0, "P2B") + "  PHAS 'Trois' ZONE BETON DALLE FIN_ZONE\n" +
                                       effo("GP", 0, 0.3, 0, "P3") + " FIN_ETAT\n");
  const resultat_cas r =
      executer_cas(materiaux_bp_dim + section_phasee + soll, {}, [&] { noter_passe(methode::retour_etat_0); });
  ASSERT_EQ(r.statut, 0) << r.console;
  std::vector<std::string> rappels;
  for (const std::string& l : lignes_de(console_suite(r.console)))
    if (l.find("Rappel") != std::string::npos || l.find("Nouvel") != std::string::npos) rappels.push_back(l);
  EXPECT_EQ(rappels, (std::vector<std::string>{"  ===> Nouvel etat : P1", "  ===> Rappel etat : P1",
                                               "  ===> Nouvel etat : P2", "  ===> Nouvel etat : P2B",
                                               "  ===> Rappel etat : P1", "  ===> Rappel etat : P2",
                                               "  ===> Nouvel etat : P3", "  ===> Rappel etat : P1",
                                               "  ===> Rappel etat : P2B", "  ===> Nouvel etat : P3"}));
}

// Phase 2 cannot hold its force (a tension of 100 MN): the walk stops there,
// the states of phase 1 are deleted, no sizing run, status 2.
TEST(DimensionnementPhasagePasse, EchecEnPhase2) {
  const std::string soll = soll_phasee(" ETAT ELU DURA SITU EXPL SERV POND\n  PHAS 'Un' ZONE BETON FIN_ZONE\n" +
                                       effo("GP", 0, 0.1, 0, "P1", tens(10, 1000)) +
                                       effo("GP", 0, 0.2, 0, "P2", tens(10, 900)) +
                                       "  PHAS 'Deux' ZONE BETON FIN_ZONE\n" + effo("GP", -100, 0, 0, "TIRANT") +
                                       effo("GP", 0, 0.3, 0, "P3") + " FIN_ETAT\n");
  for (const methode m : {methode::retour_etat_0, methode::ponderation_loi}) {
    const resultat_cas r = executer_cas(materiaux_bp_dim + section_phasee + soll, {}, [&] {
      const vek_statut_dimensionnement statut = noter_passe(m);
      if (statut.etat_sans_equilibre)
        noter("sans equilibre : " + statut.etat_sans_equilibre->titre_etat + " phase " +
              statut.etat_sans_equilibre->titre_phase);
    });
    ASSERT_EQ(r.statut, 0) << r.console;
    // The failed state named as the reason.
    EXPECT_EQ(lignes_de(r.donnees),
              (std::vector<std::string>{"statut 2", "etats 0", "sans equilibre : TIRANT phase Deux"}));
    const std::vector<std::string> console = lignes_de(console_suite(r.console));
    ASSERT_FALSE(console.empty());
    EXPECT_EQ(console.back(), " ==> Non Equilibre sous :TIRANT");
    EXPECT_EQ(lignes_avec(r.console, "Nouvel etat : P3").size(), 0u);
    EXPECT_TRUE(lignes_avec(r.txt, "Etape : Dimensionnement").empty());
  }
}

// Tendon 10 grouted with rho 0.5 in phase 1; phase 2 (same zones) tensions
// tendon 13, of the same material, without grouting. By the return to state
// 0 the permanent state of phase 2 gives the grouted tendon the coefficient
// it carries: 0.5 (a mean of the force's grouted tendons would be 0 / 0).
TEST(DimensionnementPhasagePasse, CoefficientDInjectionConserve) {
  const std::string soll = soll_phasee(" ETAT ELU DURA SITU EXPL SERV POND\n  PHAS 'Un' ZONE BETON FIN_ZONE\n" +
                                       effo("GP", 0, 0.1, 0, "P1", tens(10, 1000, 0.5)) +
                                       "  PHAS 'Deux' ZONE BETON FIN_ZONE\n" +
                                       effo("GP", 0, 0.2, 0, "P2", tens(13, 900, 0)) + " FIN_ETAT\n");
  const resultat_cas r = executer_cas(materiaux_bp_dim + section_phasee + soll, {}, [] {
    bool erreur = false;
    vek_passe_phasage p = vek_preparer_dimensionnement_phasage(methode::retour_etat_0, "SP", "L", erreur);
    // The zones as state 2 left them, then as stored in state 1 and in state 2.
    const auto noter_rhos = [&](const std::string& quand) {
      std::string l = quand;
      for (const int point : {10, 13}) {
        double rho = -1, a = 0, b = 0, pp = 0, m = 0, z = 0;
        sc2_ier ier{};
        sc2_lire_modif_lois_zone(p.num_section_sc2, vek_get_numero_sc2_cable_section("SP", "C", point), rho, a, b, pp,
                                 m, z, ier);
        l.append(" ").append(texte_reel(rho));
      }
      noter(l);
    };
    noter_rhos("zones");
    for (const int etat : {1, 2}) {
      std::array<double, 3> plan{};
      sc2_ier ier{};
      sc2_rappeller_etat(p.num_section_sc2, etat, plan, ier);
      noter_rhos("etat " + std::to_string(etat));
    }
    vek_supprimer_etats_phasage(p);
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  // In state 1 tendon 13 was never tensioned (created with rho 1, inactive).
  EXPECT_EQ(lignes_de(r.donnees), (std::vector<std::string>{"zones 0.5 0", "etat 1 0.5 1", "etat 2 0.5 0"}));
}

}  // namespace

namespace {

// A phase naming more zones than the section has (BETON four times): its
// column holds the whole list, which the activation line shows.
TEST(DimensionnementPhasagePasse, PhaseAuxNomsRepetes) {
  const std::string soll = soll_phasee(" ETAT ELU DURA SITU EXPL SERV POND\n  PHAS 'Un' ZONE BETON FIN_ZONE\n" +
                                       effo("GP", 0, 0.1, 0, "P1", tens(10, 1000)) +
                                       "  PHAS 'Deux' ZONE BETON BETON BETON BETON DALLE FIN_ZONE\n" +
                                       effo("GP", 0, 0.2, 0, "P2") + " FIN_ETAT\n");
  const resultat_cas r =
      executer_cas(materiaux_bp_dim + section_phasee + soll, {}, [] { noter_passe(methode::retour_etat_0); });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(lignes_avec(r.console, "===> Activation"),
            (std::vector<std::string>{"===> Activation des zones sans remanence des deformations:  BETON",
                                      "===> Activation des zones avec remanence des deformations:  BETON BETON BETON "
                                      "BETON DALLE"}));
  EXPECT_EQ(lignes_de(r.donnees), (std::vector<std::string>{"statut 1", "etats 1"}));
}

}  // namespace
