// The iteration loop of one load set, driven by a stub pass and a stub
// change of steel: the number of passes, the odd-pass rule, a failed pass,
// the counter kept after the loop, the console and note lines.
#include <string>
#include <vector>

#include "dimensionnement_test.hpp"

namespace {

struct passe_vue {
  int iteration;
  bool editer;
};

// Runs the loop with `nb_max` passes at most: pass i returns statuts[i - 1]
// (1 when the list is shorter), its change is variations_cm2[i - 1] cm2 (10
// when shorter). The donnees hold the passes seen, then the counter and the
// number of passes after the loop.
resultat_cas boucle(int nb_max, const std::vector<int>& statuts, const std::vector<double>& variations_cm2) {
  return executer_cas("", {}, [=] {
    std::vector<passe_vue> vues;
    int nb = nb_max;
    int statut = 0;
    const vek_procedure_dimensionnement passe = [&](const vek_nom_32& s, const vek_nom_32& l, bool editer,
                                                    int& st) {
      EXPECT_EQ(s, "S1");
      EXPECT_EQ(l, "L1");
      vues.push_back({dim_glo_iteration, editer});
      const auto i = static_cast<std::size_t>(dim_glo_iteration - 1);
      st = i < statuts.size() ? statuts[i] : vek_par_dimensionnement_reussi;
    };
    const vek_mesure_variation_acier variation = [&](const vek_nom_32&) {
      const auto i = static_cast<std::size_t>(dim_glo_iteration - 1);
      return (i < variations_cm2.size() ? variations_cm2[i] : 10.0) / 10000.0;
    };
    vek_iterer_dimensionnement("S1", "L1", nb, passe, variation, statut);
    for (const passe_vue& v : vues) noter("passe " + std::to_string(v.iteration) + (v.editer ? " editer" : ""));
    noter("compteur " + std::to_string(dim_glo_iteration) + " max " + std::to_string(nb) + " statut " +
          std::to_string(statut));
  });
}

TEST(Boucle, IterQuatreDonneCinqPasses) {
  const resultat_cas r = boucle(4, {}, {});
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(lignes_de(r.donnees),
            (std::vector<std::string>{"passe 1 editer", "passe 2", "passe 3", "passe 4", "passe 5",
                                      "compteur 6 max 5 statut 1"}));
  EXPECT_EQ(lignes_avec(r.console, "Iteration:").size(), 5u);
}

TEST(Boucle, IterUnDonneUnePasseEtLaisseDeux) {
  const resultat_cas r = boucle(1, {}, {});
  EXPECT_EQ(lignes_de(r.donnees), (std::vector<std::string>{"passe 1 editer", "compteur 2 max 1 statut 1"}));
}

TEST(Boucle, UnePassePaireNeConclutPas) {
  // A change below 1 cm2 at pass 2 goes on; pass 3 below 1 cm2 ends it.
  const resultat_cas r = boucle(51, {}, {5.0, 0.5, 0.99});
  EXPECT_EQ(lignes_de(r.donnees), (std::vector<std::string>{"passe 1 editer", "passe 2", "passe 3",
                                                            "compteur 3 max 51 statut 1"}));
  // The running sum of the changes, truncated: 5, 5.5, 6.49.
  EXPECT_EQ(lignes_avec(r.console, "Iteration:"),
            (std::vector<std::string>{"Iteration:           1  - Aire totale acier :            5 cm2",
                                      "Iteration:           2  - Aire totale acier :            5 cm2",
                                      "Iteration:           3  - Aire totale acier :            6 cm2"}));
}

TEST(Boucle, UnePremierePasseSousUnCm2Conclut) {
  const resultat_cas r = boucle(51, {}, {0.999999});
  EXPECT_EQ(lignes_de(r.donnees), (std::vector<std::string>{"passe 1 editer", "compteur 1 max 51 statut 1"}));
  // A change of exactly 1 cm2 does not end the loop.
  const resultat_cas r2 = boucle(51, {}, {1.0, 1.0, 0.0});
  EXPECT_EQ(lignes_de(r2.donnees).back(), "compteur 3 max 51 statut 1");
}

TEST(Boucle, EchecEnPremierePasse) {
  const resultat_cas r = boucle(51, {vek_par_dimensionnement_en_echec}, {});
  EXPECT_EQ(lignes_de(r.donnees), (std::vector<std::string>{"passe 1 editer", "compteur 1 max 51 statut 2"}));
  EXPECT_TRUE(lignes_avec(r.console, "Iteration:").empty());
  // The heading of the pass is written all the same.
  EXPECT_EQ(console_suite(r.console), "   \n  Dimensionnement -  It\xE9ration : 1              \n");
}

TEST(Boucle, EchecApresDesPassesEtNonOptimal) {
  // A pass not optimal counts as a pass that found fills.
  const resultat_cas r = boucle(51, {vek_par_dimensionnement_non_optimal, 1, vek_par_dimensionnement_en_echec}, {});
  EXPECT_EQ(lignes_de(r.donnees).back(), "compteur 3 max 51 statut 2");
  EXPECT_EQ(lignes_avec(r.console, "Iteration:").size(), 2u);
}

TEST(Boucle, LignesDUnePasse) {
  const resultat_cas r = boucle(1, {}, {-3.7});
  // A blank record, the pass heading, then the running sum truncated toward zero.
  EXPECT_EQ(console_suite(r.console),
            "   \n"
            "  Dimensionnement -  It\xE9ration : 1              \n"
            " Iteration:           1  - Aire totale acier :           -3 cm2\n");
  // In the note: the bullet of the pass.
  EXPECT_FALSE(lignes_avec(r.txt, "It\xE9ration : 1").empty());
}

}  // namespace
