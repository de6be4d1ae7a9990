// The prestressed passes in the iteration loop of "DIME": convergence at an
// odd pass, "ITER" 4 as five passes that each number their states from 1, the
// second pass solving its permanent equilibria with the fills of the first,
// and the failures of a second pass (a sizing run without fill gives the
// advice to reduce the iterations, a failed permanent equilibrium does not).
#include <cmath>
#include <string>
#include <vector>

#include "loads/vek_classe_efforts_etat_limite.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "precontrainte_test.hpp"

namespace {

// Post-tensioned load set in the frame of the centroid of SP.
std::string sollicitations() {
  return "SOLL L SECT SP TITR 'l' REPE Y 0.2 Z 0.45 ANGL 0 PREC HYPE POST\n"
         " ETAT ELU DURA SITU EXPL SERV POND\n  EFFO G MY 0.4 TITR 'G' FIN_EFFO\n"
         "  EFFO P N 0 TITR 'P' TENS PREC C POIN 10 TENS 1000 INJE 1 FIN_TENS FIN_EFFO\n"
         "  EFFO Q MY 1.2 TITR 'Q' FIN_EFFO\n FIN_ETAT\nFIN_SOLL\n";
}

TEST(DimensionnementBpBoucle, ConvergenceAUnePasseImpaire) {
  for (const bool retour_etat_0 : {false, true}) {
    SCOPED_TRACE(retour_etat_0);
    const resultat_cas r =
        executer_cas(materiaux_bp_dim + section_bp_dim() + sollicitations() + "DIME SP SOLL L FIN_DIME\n",
                     [retour_etat_0] { vek_option_retour_etat_0 = retour_etat_0; });
    ASSERT_EQ(r.statut, 0) << r.console;
    // The steel found in pass 1 hardly changes after it: pass 2 may not end
    // the loop, pass 3 does.
    const std::vector<std::string> passes = lignes_avec(r.console, "Iteration:");
    ASSERT_EQ(passes.size(), 3u) << r.console;
    EXPECT_EQ(passes[2].substr(0, 22), "Iteration:           3");
    // Each pass sizes once, the first recalls its case.
    EXPECT_EQ(lignes_avec(r.txt, "Etape : Dimensionnement - Rappel des efforts appliques :").size(), 3u);
    EXPECT_EQ(lignes_avec(r.txt, "Efforts     : ").size(), 1u);
    // The bars of pass 3 pass the final check, which builds the permanent
    // states once more (by the return to state 0 with the limit state's line).
    EXPECT_EQ(lignes_avec(r.txt, "Verification des aciers de l iteration 3 : Equilibre de tous les cas").size(), 1u);
    EXPECT_EQ(lignes_avec(r.console, "Etat limite : ").size(), retour_etat_0 ? 4u : 0u);
  }
}

// Five passes ("ITER" 4 made odd) of the real pass, the change of steel held
// above 1 cm2: each pass stores its states from 1 again and deletes them.
TEST(DimensionnementBpBoucle, IterQuatreDonneCinqPasses) {
  const resultat_cas r = executer_cas(materiaux_bp_dim + section_bp_dim() + sollicitations(), {}, [] {
    creer_records_dimensionnement();
    int nb_max = 4;
    vek_statut_dimensionnement statut;
    std::vector<int> etats;
    const vek_procedure_dimensionnement passe = [&](const vek_nom_32& s, const vek_nom_32& l, bool editer,
                                                    vek_statut_dimensionnement& st, bool& erreur) {
      vek_dimensionner_bp_etat_0(s, l, editer, st, erreur);
      etats.push_back(nb_etats_section(vek_get_numero_sc2_section("SP")));
    };
    const vek_mesure_variation_acier variation = [](const vek_nom_32&) { return 10.0 / 10000.0; };
    bool erreur = false;
    vek_iterer_dimensionnement("SP", "L", nb_max, passe, variation, statut, erreur);
    std::string vus;
    for (const int e : etats) vus += std::to_string(e) + " ";
    noter(vus + "compteur " + std::to_string(dim_glo_iteration) + " statut " + std::to_string(statut.code));
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  // After every pass only the sizing's buffer state is left.
  EXPECT_EQ(r.donnees, "1 1 1 1 1 compteur 6 statut 1\n");
}

// The second pass solves its permanent equilibrium with the fills the first
// pass left: the plane stored in its state is the store's own equilibrium of
// the section under the permanent force with those fills, not with the first
// pass's.
TEST(DimensionnementBpBoucle, LaDeuxiemePasseUtiliseLesRemplissagesDeLaPremiere) {
  // A prestress force without tension ("SOLL" asks tensions of it): put in
  // the registry by hand, so that the permanent state is the section alone.
  const auto sans_tension = [] {
    ajouter_sollicitations_dim("SP", "L",
                               {bloc_dim("ELU_DURABLE", "EXPLOITATION_SERVICE", true,
                                         {effort_dim("G", 0, 0.1, 0, "G", "SP"), effort_dim("P", 0, 0, 0, "P", "SP"),
                                          effort_dim("Q", 0, 0.6, 0, "Q", "SP")},
                                         "SP")});
  };
  const resultat_cas r = executer_cas(materiaux_bp_dim + section_bp_dim(), sans_tension, [] {
    creer_records_dimensionnement();
    const int s = vek_get_numero_sc2_section("SP");
    const int zone = vek_get_pt_nom_zone_section("SP", "INF")->get_numero_zone_sc2();
    sc2_ier ier{};
    double c0 = 0, c1 = 0;
    sc2_lire_c_remplissage(s, zone, c0, ier);
    dim_glo_iteration = 1;
    vek_statut_dimensionnement statut;
    bool erreur = false;
    vek_dimensionner_bp_ec("SP", "L", true, statut, erreur);
    sc2_lire_c_remplissage(s, zone, c1, ier);
    dim_glo_iteration = 2;
    const vek_passe_precontrainte passe = vek_preparer_dimensionnement_bp(vek_methode_precontrainte::ponderation_loi,
                                                                          "SP", "L", erreur);
    std::array<double, 3> plan_etat{};
    sc2_rappeller_etat(s, 1, plan_etat, ier);
    vek_supprimer_etats_dimensionnement(s, passe.no_etat_section);
    const int el = vek_get_no_etat_limite_sc2_materiau("C35P", "EXPLOITATION_SERVICE", "ELU_DURABLE");
    noter("statut " + std::to_string(statut.code) + (std::abs(c1 - c0) > 0.1 ? " remplissage change" : ""));
    for (const double c : {c1, c0}) {
      sc2_fixer_c_remplissage(s, zone, c, ier);
      std::array<double, 3> plan{};
      sc2_solliciter_section(false, s, el, std::array<double, 3>{0.0, 0.1, 0.0}, plan, ier);
      double ecart = 0;
      for (int k = 0; k < 3; ++k) ecart = std::max(ecart, std::abs(plan[k] - plan_etat[k]));
      noter(ecart < 1e-9 ? "meme plan" : "autre plan");
    }
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(lignes_de(r.donnees), (std::vector<std::string>{"statut 1 remplissage change", "meme plan", "autre plan"}));
}

// Multiplies the forces of the effort of that title in the load set L of SP.
void multiplier_effort(const std::string& titre, double k) {
  vek_sollicitations* s = vek_get_pt_sollicitations("SP", "L");
  auto& bloc = dynamic_cast<vek_efforts_etat_limite&>(s->m_les_efforts_etat_limite.pointer(1));
  for (int i = 1; i <= bloc.m_les_efforts.nombre(); ++i) {
    vek_effort& e = vek_pt_effort(bloc.m_les_efforts.pointer(i));
    if (e.m_titre == titre) {
      e.m_n *= k;
      e.m_my *= k;
      e.m_mz *= k;
    }
    bloc.m_les_efforts.depointer(i);
  }
  s->m_les_efforts_etat_limite.depointer(1);
}

// The loop of one load set whose forces change before pass 2.
resultat_cas deuxieme_passe(bool retour_etat_0, const std::string& titre, double k) {
  return executer_cas(materiaux_bp_dim + section_bp_dim() + sollicitations(), {}, [=] {
    creer_records_dimensionnement();
    int nb_max = 51;
    vek_statut_dimensionnement statut;
    const vek_procedure_dimensionnement passe = [&](const vek_nom_32& s, const vek_nom_32& l, bool editer,
                                                    vek_statut_dimensionnement& st, bool& erreur) {
      if (dim_glo_iteration == 2) multiplier_effort(titre, k);
      (retour_etat_0 ? vek_dimensionner_bp_etat_0 : vek_dimensionner_bp_ec)(s, l, editer, st, erreur);
    };
    bool erreur = false;
    vek_iterer_dimensionnement("SP", "L", nb_max, passe, vek_variation_quantite_acier, statut, erreur);
    noter("compteur " + std::to_string(dim_glo_iteration) + " statut " + std::to_string(statut.code));
  });
}

TEST(DimensionnementBpBoucle, EchecDeLaDeuxiemePasse) {
  for (const bool retour_etat_0 : {false, true}) {
    SCOPED_TRACE(retour_etat_0);
    // No fill carries twenty times the variable moment: the advice line.
    const resultat_cas sans_aciers = deuxieme_passe(retour_etat_0, "Q", 20.0);
    ASSERT_EQ(sans_aciers.statut, 0) << sans_aciers.console;
    EXPECT_EQ(sans_aciers.donnees, "compteur 2 statut 2\n");
    EXPECT_EQ(lignes_avec(sans_aciers.console, "Iteration:").size(), 1u);
    EXPECT_EQ(lignes_avec(sans_aciers.console, "==>"),
              std::vector<std::string>{"==> Echec de l optimisation : Reduire le nombre d iterations a 1 (Cf. Option "
                                       "ITERATION de la commande DIMENSIONNER)"});
    // A permanent force beyond the section: its line alone, no sizing run.
    const resultat_cas sans_equilibre = deuxieme_passe(retour_etat_0, "G", 100.0);
    ASSERT_EQ(sans_equilibre.statut, 0) << sans_equilibre.console;
    EXPECT_EQ(sans_equilibre.donnees, "compteur 2 statut 2\n");
    EXPECT_EQ(lignes_avec(sans_equilibre.console, "Iteration:").size(), 1u);
    EXPECT_EQ(lignes_avec(sans_equilibre.console, "==>"),
              std::vector<std::string>{"==> Non Equilibre sous :G + P - ELU_DURABLE-EXPLOITATION_SERVICE"});
    EXPECT_EQ(lignes_avec(sans_equilibre.txt, "Etape : Dimensionnement").size(), 1u);
  }
}

}  // namespace
