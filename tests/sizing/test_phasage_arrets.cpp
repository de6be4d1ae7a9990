// The stops of a pass by construction phases, before anything is stored: a
// phase without permanent force, a load set without any load case (no limit
// state has a phase), and counts of states or of load cases beyond the
// 32-bit state numbers, each with the message of its method.
#include <string>
#include <vector>

#include "phasage_test.hpp"
#include "reader/vek_options.hpp"

namespace {

// The lines of the console from the first that holds `debut` on.
std::vector<std::string> lignes_depuis(const std::string& console, const std::string& debut) {
  std::vector<std::string> r;
  for (const std::string& l : lignes_de(console))
    if (!r.empty() || l.find(debut) != std::string::npos) r.push_back(l);
  return r;
}

// "DIME" of a load set of SP in the method chosen: the run stops in its first pass.
resultat_cas dime(const std::string& section, const std::string& soll, bool reto,
                  const std::function<void()>& preparer = {}) {
  return executer_cas(materiaux_bp_dim + section + soll + "DIME SP SOLL L FIN_DIME\n", [=] {
    vek_option_retour_etat_0 = reto;
    if (preparer) preparer();
  });
}


TEST(DimensionnementPhasageArrets, PhaseSansEffortPermanent) {
  // A phase holding only a variable force (the load-set command refuses it:
  // the registry is filled by hand). The count stops before any state.
  const auto sans_permanent = [] {
    ajouter_sollicitations_dim("SP", "L",
                               {bloc_dim("ELU_DURABLE", "EXPLOITATION_SERVICE", true,
                                         {effort_dim("Q", 0, 0.1, 0, "Q1", "SP")}, "SP")},
                               true);
  };
  for (const auto& [reto, message] : {std::pair<bool, std::string>{true, "  Vek_Dimensionner_phasage_BP_Etat_0 : Aucun effort permamnent"},
                                      {false, "  Vek_Dimensionner_Phasage_BP_EC : Aucun effort permamnent"}}) {
    const resultat_cas r = dime(section_ba_sp, "", reto, sans_permanent);
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(lignes_depuis(r.console, "Aucun effort"),
              (std::vector<std::string>{message, "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE"}))
        << r.console;
    EXPECT_EQ(lignes_avec(r.console, "Etat limite").size(), 0u);
  }
}

TEST(DimensionnementPhasageArrets, AucunCasDeCharge) {
  // The only limit state has no phase.
  const auto sans_phase = [] {
    vek_efforts_etat_limite b = bloc_dim("ELU_DURABLE", "EXPLOITATION_SERVICE", true,
                                         {effort_dim("G", 0.5, 0.275, -0.1, "G1", "SP")}, "SP");
    b.m_les_phases.detruire();
    ajouter_sollicitations_dim("SP", "L", {b}, true);
  };
  for (const auto& [reto, message] : {std::pair<bool, std::string>{true, "  Vek_Dimensionner_phasage_BP_Etat_0 : cas impossible 4"},
                                      {false, "  Vek_Dimensionner_Phasage_BP_EC : cas impossible 2"}}) {
    const resultat_cas r = dime(section_ba_sp, "", reto, sans_phase);
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(lignes_depuis(r.console, "cas impossible"),
              (std::vector<std::string>{message, "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE"}))
        << r.console;
  }
}

// nb_phases phases of nb GP forces each (factored: one force each), and
// nb_q variable forces in the last phase.
std::string soll_grand(int nb_phases, int nb, int nb_q) {
  std::string s = " ETAT ELU DURA SITU EXPL SERV POND\n";
  for (int k = 1; k <= nb_phases; ++k) {
    s += "  PHAS 'Phase' ZONE BETON FIN_ZONE\n";
    for (int i = 1; i <= nb; ++i) s += effo("GP", 0, 0.1, 0, "P");
    if (k == nb_phases)
      for (int i = 1; i <= nb_q; ++i) s += effo("Q", 0, 0.1, 0, "Q");
  }
  return soll_phasee(s + " FIN_ETAT\n");
}

TEST(DimensionnementPhasageArrets, ComptesAuDelaDesNumerosDEtats) {
  struct cas_compte {
    int nb_phases, nb, nb_q;
    std::string message;
  };
  // 40^6 = 4.1e9 states; 70 + 70^2 + ... + 70^5 = 1.7e9 states fit, but
  // twice 70^5 cases do not.
  const cas_compte cas[] = {
      {6, 40, 0, "      - Dimensionnement impossible - Phasage : plus de 2147483647 etats"},
      {5, 70, 2, "      - Dimensionnement impossible - Phasage : plus de 2147483647 cas de charge"},
  };
  for (const cas_compte& c : cas) {
    for (const bool reto : {true, false}) {
      const resultat_cas r = dime(section_phasee, soll_grand(c.nb_phases, c.nb, c.nb_q), reto);
      EXPECT_EQ(r.statut, 1);
      EXPECT_EQ(lignes_depuis(r.console, "Erreur de commande"),
                (std::vector<std::string>{" Erreur de commande :", c.message, " ARRET PREMATURE DE VEK"}))
          << r.console.substr(r.console.size() > 2000 ? r.console.size() - 2000 : 0);
      EXPECT_NE(r.err.find(c.message.substr(1)), std::string::npos);
    }
  }
}

}  // namespace
