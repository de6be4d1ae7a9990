// The iteration loop of one load set, driven by a stub pass and a stub
// change of steel: the number of passes, the odd-pass rule, a failed pass,
// the counter kept after the loop, the console and note lines, and the end
// on the fills of the pass before when a later pass finds no start.
#include <string>
#include <vector>

#include "dimensionnement_test.hpp"

namespace {

struct passe_vue {
  int iteration;
  bool editer;
};

// Runs the loop with `nb_max` passes at most: pass i returns statuts[i - 1]
// (1 when the list is shorter) with the area scale `echelle`, its change is
// variations_cm2[i - 1] cm2 (10 when shorter). The donnees hold the passes
// seen, then the counter and the number of passes after the loop.
resultat_cas boucle(int nb_max, const std::vector<int>& statuts, const std::vector<double>& variations_cm2,
                    double echelle = 1.0) {
  return executer_cas("", {}, [=] {
    std::vector<passe_vue> vues;
    int nb = nb_max;
    vek_statut_dimensionnement statut;
    const vek_procedure_dimensionnement passe = [&](const vek_nom_32& s, const vek_nom_32& l, bool editer,
                                                    vek_statut_dimensionnement& st, bool&) {
      EXPECT_EQ(s, "S1");
      EXPECT_EQ(l, "L1");
      vues.push_back({dim_glo_iteration, editer});
      const auto i = static_cast<std::size_t>(dim_glo_iteration - 1);
      st = {i < statuts.size() ? statuts[i] : vek_par_dimensionnement_reussi, std::nullopt, std::nullopt, echelle};
    };
    const vek_mesure_variation_acier variation = [&](const vek_nom_32&) {
      const auto i = static_cast<std::size_t>(dim_glo_iteration - 1);
      return (i < variations_cm2.size() ? variations_cm2[i] : 10.0) / 10000.0;
    };
    bool erreur = false;
    vek_iterer_dimensionnement("S1", "L1", nb, passe, variation, statut, erreur);
    for (const passe_vue& v : vues) noter("passe " + std::to_string(v.iteration) + (v.editer ? " editer" : ""));
    noter("compteur " + std::to_string(dim_glo_iteration) + " max " + std::to_string(nb) + " statut " +
          std::to_string(statut.code));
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

// The change that ends the loop follows the area scale of the pass's
// sizing run: 1 cm2 at the scale 1, 1e-4 cm2 for a section a hundred times
// smaller, 1e4 cm2 for one a hundred times larger.
TEST(Boucle, LeSeuilSuitLEchelleDesAires) {
  struct cas_echelle {
    double echelle;
    std::vector<double> variations_cm2;
    const char* fin;
  };
  const cas_echelle cas[] = {
      // the passes of UnePassePaireNeConclutPas, every change times the scale
      {1e-4, {5e-4, 0.5e-4, 0.99e-4}, "compteur 3 max 51 statut 1"},
      {1e4, {5e4, 0.5e4, 0.99e4}, "compteur 3 max 51 statut 1"},
      // 0.5 cm2 ends the loop at the scale 1, not a hundred times smaller
      {1.0, {0.5}, "compteur 1 max 51 statut 1"},
      {1e-4, {0.5, 0.2, 2e-4, 2e-4, 0.99e-4}, "compteur 5 max 51 statut 1"},
      // 5000 cm2 ends it a hundred times larger
      {1e4, {5000.0}, "compteur 1 max 51 statut 1"},
  };
  for (const cas_echelle& c : cas) {
    SCOPED_TRACE(c.echelle);
    const resultat_cas r = boucle(51, {}, c.variations_cm2, c.echelle);
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_EQ(lignes_de(r.donnees).back(), c.fin);
  }
}

TEST(Boucle, EchecEnPremierePasse) {
  const resultat_cas r = boucle(51, {vek_par_dimensionnement_en_echec}, {});
  EXPECT_EQ(lignes_de(r.donnees), (std::vector<std::string>{"passe 1 editer", "compteur 1 max 51 statut 2"}));
  EXPECT_TRUE(lignes_avec(r.console, "Iteration:").empty());
  // The heading of the pass is written all the same.
  EXPECT_EQ(console_suite(r.console), "\n  Dimensionnement -  It\xE9ration : 1\n");
}

TEST(Boucle, EchecApresDesPassesEtNonOptimal) {
  // A pass not optimal counts as a pass that found fills.
  const resultat_cas r = boucle(51, {vek_par_dimensionnement_non_optimal, 1, vek_par_dimensionnement_en_echec}, {});
  EXPECT_EQ(lignes_de(r.donnees).back(), "compteur 3 max 51 statut 2");
  EXPECT_EQ(lignes_avec(r.console, "Iteration:").size(), 2u);
}

// A failed pass of a section without prestressing (the loop given the
// putting back of the fills): pass `echec` fails, by the optimiser or, when
// `sans_equilibre` is given, by the equilibrium of that permanent state.
struct cas_reprise {
  const char* nom;
  bool reprise;            // the loop is given the putting back (no prestressing)
  std::vector<int> statuts;
  const char* sans_equilibre;  // the failed permanent state, or nullptr
  std::vector<std::string> attendu;
};

TEST(Boucle, PasseUlterieureSansDepart) {
  const std::string fin =
      " retenus (l optimisation ne demarre pas des etats permanents calcules avec ces aciers)";
  const cas_reprise cas[] = {
      // Pass 2 finds no start from the states on the fills of pass 1: those
      // fills are put back, the loop ends with the status of pass 1.
      {"reprise en passe 2", true, {1, 2}, nullptr, {"reprise", "compteur 2 max 51 statut 1"}},
      // A pass 1 that was not optimal gives its status.
      {"reprise en passe 4", true, {1, 1, 1, 2}, nullptr, {"reprise", "compteur 4 max 51 statut 1"}},
      {"reprise apres non optimal", true, {3, 2}, nullptr, {"reprise", "compteur 2 max 51 statut 3"}},
      // Pass 1 has no fills before it; a failed permanent equilibrium and a
      // prestressed section (no putting back) stay failures.
      {"echec en passe 1", true, {2}, nullptr, {"compteur 1 max 51 statut 2"}},
      {"etat sans equilibre", true, {1, 2}, "G - ELU", {"compteur 2 max 51 statut 2"}},
      {"precontrainte", false, {1, 2}, nullptr, {"compteur 2 max 51 statut 2"}},
  };
  for (const cas_reprise& c : cas) {
    SCOPED_TRACE(c.nom);
    const resultat_cas r = executer_cas("", {}, [&] {
      int nb = 51;
      vek_statut_dimensionnement statut;
      const vek_procedure_dimensionnement passe = [&](const vek_nom_32&, const vek_nom_32&, bool,
                                                      vek_statut_dimensionnement& st, bool&) {
        st = {c.statuts.at(static_cast<std::size_t>(dim_glo_iteration - 1)), std::nullopt, std::nullopt};
        // A failed permanent equilibrium says so in the status.
        if (st.code == vek_par_dimensionnement_en_echec && c.sans_equilibre != nullptr)
          st.etat_sans_equilibre =
              vek_etat_permanent_en_echec{vek_issue_equilibre::non_equilibre, c.sans_equilibre, ""};
      };
      // Changes of 10 cm2: no pass converges.
      const vek_mesure_variation_acier variation = [](const vek_nom_32&) { return 10.0 / 10000.0; };
      const vek_reprise_remplissages reprise = [](const vek_nom_32& s) {
        EXPECT_EQ(s, "S1");
        noter("reprise");
      };
      bool erreur = false;
      vek_iterer_dimensionnement("S1", "L1", nb, passe, variation, statut, erreur, c.reprise ? &reprise : nullptr);
      noter("compteur " + std::to_string(dim_glo_iteration) + " max " + std::to_string(nb) + " statut " +
            std::to_string(statut.code));
    });
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_EQ(lignes_de(r.donnees), c.attendu);
    // The line of the end on the pass before, in the note and on the console,
    // only when the fills were put back; no "Iteration:" line for the failed pass.
    const bool reprise = c.attendu.front() == "reprise";
    const std::string passe_retenue = std::to_string(c.statuts.size() - 1);
    const std::string ligne = "Arret des iterations : aciers de l iteration " + passe_retenue + fin;
    EXPECT_EQ(lignes_avec(r.txt, "Arret des iterations").size(), reprise ? 1u : 0u);
    if (reprise) {
      EXPECT_EQ(lignes_avec(r.txt, ligne).size(), 1u);
      EXPECT_EQ(lignes_avec(r.console, "==> "), std::vector<std::string>{"==> " + ligne});
    } else {
      EXPECT_TRUE(lignes_avec(r.console, "==> ").empty());
    }
    EXPECT_EQ(lignes_avec(r.console, "Iteration:").size(), c.statuts.size() - 1);
  }
}

TEST(Boucle, LignesDUnePasse) {
  const resultat_cas r = boucle(1, {}, {-3.7});
  // A blank record, the pass heading, then the running sum truncated toward zero.
  EXPECT_EQ(console_suite(r.console),
            "\n"
            "  Dimensionnement -  It\xE9ration : 1\n"
            " Iteration:           1  - Aire totale acier :           -3 cm2\n");
  // In the note: the bullet of the pass.
  EXPECT_FALSE(lignes_avec(r.txt, "It\xE9ration : 1").empty());
}

}  // namespace

namespace {

// The final check of the bars the loop ends with (a prestressed load set
// without phases): the loop given a stub check that finds a case not carried
// at the passes listed.
struct cas_verification {
  const char* nom;
  int nb_max;
  std::vector<int> statuts;         // of the passes, 1 beyond the list
  std::vector<double> variations;   // cm2, 0.5 (below 1) beyond the list
  std::vector<int> passes_courtes;  // passes whose bars do not carry case "G + P-Q"
  std::vector<std::string> attendu;  // the passes checked, then the counter and the status
  // What the search of that case reached.
  vek_issue_equilibre issue = vek_issue_equilibre::non_equilibre;
};

}  // namespace

TEST(Boucle, VerificationFinaleDesAciers) {
  std::vector<int> toujours;
  for (int p = 1; p <= 30; ++p) toujours.push_back(p);
  const cas_verification cas[] = {
      // The bars of the converged pass carry every case: nothing is added.
      {"aciers justes", 51, {}, {5.0, 0.5, 0.5}, {}, {"verifie 3", "compteur 3 max 51 statut 1"}},
      // Short at pass 3: pass 4, on the permanent states of the bars of
      // pass 3, is checked at once (an even pass, its change below 1 cm2).
      {"une passe ajoutee", 51, {}, {5.0, 0.5, 0.5}, {3}, {"verifie 3", "verifie 4", "compteur 4 max 51 statut 1"}},
      // "ITER" 1: the one pass is checked, and its bars carry every case.
      {"iter 1", 1, {}, {5.0}, {}, {"verifie 1", "compteur 1 max 1 statut 1"}},
      {"iter 1 puis deux passes ajoutees", 1, {}, {5.0}, {1, 2}, {"verifie 1", "verifie 2", "verifie 3",
                                                                  "compteur 3 max 1 statut 1"}},
      // Still short after the ten passes added: the load set fails on the
      // case not carried by the bars of the last pass.
      {"toujours courts", 51, {}, {5.0, 0.5, 0.5}, toujours,
       {"verifie 3", "verifie 4", "verifie 5", "verifie 6", "verifie 7", "verifie 8", "verifie 9", "verifie 10",
        "verifie 11", "verifie 12", "verifie 13", "compteur 13 max 51 statut 2 cas G + P-Q passe 13"}},
      // A case whose search shows neither an equilibrium nor its absence is
      // not carried as far as the check can tell, and said so.
      {"iter 1 et cas non determine",
       1,
       {},
       {5.0},
       toujours,
       {"verifie 1", "verifie 2", "verifie 3", "verifie 4", "verifie 5", "verifie 6", "verifie 7", "verifie 8",
        "verifie 9", "verifie 10", "verifie 11", "compteur 11 max 1 statut 2 cas G + P-Q passe 11"},
       vek_issue_equilibre::non_determine},
      // An added pass whose sizing run finds no fill fails the load set by it.
      {"passe ajoutee sans ferraillage", 51, {1, 1, 1, vek_par_dimensionnement_en_echec}, {5.0, 0.5, 0.5}, {3},
       {"verifie 3", "compteur 4 max 51 statut 2"}},
  };
  for (const cas_verification& c : cas) {
    SCOPED_TRACE(c.nom);
    const resultat_cas r = executer_cas("", {}, [&] {
      int nb = c.nb_max;
      vek_statut_dimensionnement statut;
      const vek_procedure_dimensionnement passe = [&](const vek_nom_32&, const vek_nom_32&, bool,
                                                      vek_statut_dimensionnement& st, bool&) {
        const auto i = static_cast<std::size_t>(dim_glo_iteration - 1);
        st = {i < c.statuts.size() ? c.statuts[i] : vek_par_dimensionnement_reussi, std::nullopt, std::nullopt};
      };
      const vek_mesure_variation_acier variation = [&](const vek_nom_32&) {
        const auto i = static_cast<std::size_t>(dim_glo_iteration - 1);
        return (i < c.variations.size() ? c.variations[i] : 0.5) / 10000.0;
      };
      const vek_verification_dimensionnement verification = [&](const vek_nom_32& s, const vek_nom_32& l,
                                                                bool&) -> std::optional<vek_cas_sans_equilibre> {
        EXPECT_EQ(s, "S1");
        EXPECT_EQ(l, "L1");
        noter("verifie " + std::to_string(dim_glo_iteration));
        for (const int p : c.passes_courtes)
          if (p == dim_glo_iteration) return vek_cas_sans_equilibre{"G + P-Q", c.issue};
        return std::nullopt;
      };
      bool erreur = false;
      vek_iterer_dimensionnement("S1", "L1", nb, passe, variation, statut, erreur, nullptr, &verification);
      std::string fin = "compteur " + std::to_string(dim_glo_iteration) + " max " + std::to_string(nb) +
                        " statut " + std::to_string(statut.code);
      if (statut.cas_non_porte) {
        fin += " cas " + statut.cas_non_porte->titre + " passe " + std::to_string(statut.cas_non_porte->passe);
        EXPECT_EQ(statut.cas_non_porte->issue, c.issue);
      }
      noter(fin);
      EXPECT_FALSE(erreur);
    });
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_EQ(lignes_de(r.donnees), c.attendu);
    // Each check announced on the console, its verdict in the note and on
    // the console.
    const std::size_t nb_verifications = c.attendu.size() - 1;
    EXPECT_EQ(lignes_avec(r.console, "Dimensionnement -  Verification des aciers de l iteration : ").size(),
              nb_verifications);
    const std::vector<std::string> verdicts = lignes_avec(r.txt, "Verification des aciers de l iteration ");
    ASSERT_EQ(verdicts.size(), nb_verifications);
    for (std::size_t k = 0; k < nb_verifications; ++k) {
      const std::string passe = c.attendu[k].substr(std::string("verifie ").size());
      const bool courte = std::find(c.passes_courtes.begin(), c.passes_courtes.end(), std::stoi(passe)) !=
                          c.passes_courtes.end();
      const std::string verdict =
          "Verification des aciers de l iteration " + passe + " : " +
          (!courte                                          ? "Equilibre de tous les cas"
           : c.issue == vek_issue_equilibre::non_determine ? "Equilibre non determine sous : G + P-Q"
                                                            : "Non Equilibre sous : G + P-Q");
      EXPECT_NE(verdicts[k].find(verdict), std::string::npos) << verdicts[k];
      EXPECT_EQ(lignes_avec(r.console, " ==> " + verdict).size(), 1u) << verdict;
    }
  }
}

namespace {

// A pass of a section without prestressing that finds no start from the
// states on the fills of the pass before, with the final check: the fills
// put back are checked too (once), and fail the load set when they do not
// carry a case.
struct cas_reprise_verifiee {
  const char* nom;
  int nb_max;
  std::vector<int> statuts;         // of the passes
  std::vector<int> passes_courtes;  // passes whose bars do not carry case "G + P-Q"
  std::vector<std::string> attendu;  // the checks and the putting back, then the status
};

}  // namespace

TEST(Boucle, RepriseVerifiee) {
  const cas_reprise_verifiee cas[] = {
      // Pass 2 does not start: the fills of pass 1 are put back and checked.
      {"aciers repris justes", 51, {1, 2}, {}, {"reprise", "verifie 1", "statut 1"}},
      {"aciers repris courts", 51, {1, 2}, {1}, {"reprise", "verifie 1", "statut 2 cas G + P-Q passe 1"}},
      // "ITER" 1: pass 1 is checked and short; the pass added does not start:
      // the fills of pass 1, already checked, are put back and fail.
      {"aciers repris deja verifies", 1, {1, 2}, {1}, {"verifie 1", "reprise", "statut 2 cas G + P-Q passe 1"}},
  };
  for (const cas_reprise_verifiee& c : cas) {
    SCOPED_TRACE(c.nom);
    const resultat_cas r = executer_cas("", {}, [&] {
      int nb = c.nb_max;
      vek_statut_dimensionnement statut;
      const vek_procedure_dimensionnement passe = [&](const vek_nom_32&, const vek_nom_32&, bool,
                                                      vek_statut_dimensionnement& st, bool&) {
        st = {c.statuts.at(static_cast<std::size_t>(dim_glo_iteration - 1)), std::nullopt, std::nullopt};
      };
      // Changes of 10 cm2: no pass converges.
      const vek_mesure_variation_acier variation = [](const vek_nom_32&) { return 10.0 / 10000.0; };
      // Once put back, the fills in the store are those of the pass before
      // the one under way.
      bool reprises = false;
      const vek_reprise_remplissages reprise = [&](const vek_nom_32&) {
        reprises = true;
        noter("reprise");
      };
      const vek_verification_dimensionnement verification = [&](const vek_nom_32&, const vek_nom_32&,
                                                                bool&) -> std::optional<vek_cas_sans_equilibre> {
        const int passe_en_place = reprises ? dim_glo_iteration - 1 : dim_glo_iteration;
        noter("verifie " + std::to_string(passe_en_place));
        for (const int p : c.passes_courtes)
          if (p == passe_en_place) return vek_cas_sans_equilibre{"G + P-Q"};
        return std::nullopt;
      };
      bool erreur = false;
      vek_iterer_dimensionnement("S1", "L1", nb, passe, variation, statut, erreur, &reprise, &verification);
      std::string fin = "statut " + std::to_string(statut.code);
      if (statut.cas_non_porte)
        fin += " cas " + statut.cas_non_porte->titre + " passe " + std::to_string(statut.cas_non_porte->passe);
      noter(fin);
      EXPECT_FALSE(erreur);
    });
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_EQ(lignes_de(r.donnees), c.attendu);
  }
}
