// The equilibrium under one force triple and its report: verdicts in the note
// and on the console, the strain plane against an independent integration of
// the section, the zone tables, and the edges of the report.
#include <gtest/gtest.h>

#include <numbers>

#include "checks/checks_test.hpp"
#include "checks/reference_ba.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"

namespace {

const std::string donnees = beton_c30 + acier_b500 + poutre_ba();

// Activates the beam, fixes its load frame and solves one force triple.
struct appel {
  vek_triplet efforts{0, 0, 0};
  bool controle_bornes = true;
  bool editer = true;
  std::string titre = "T1";
  std::array<double, 3> repere{0.15, 0.25, 0.0};
  const std::vector<std::string>* commentaires = nullptr;
};
void solliciter(const appel& a) {
  vek_activer_section("S");
  const int sec = vek_get_numero_sc2_section("S");
  sc2_ier ier{};
  sc2_fixer_repere_sollicitation(sec, a.repere[0], a.repere[1], a.repere[2], ier);
  const int el = vek_get_no_etat_limite_sc2_materiau("C30", "EXPLOITATION_SERVICE", "ELU_DURABLE");
  vek_triplet d{};
  bool justifiee = false;
  bool erreur = false;
  vek_solliciter_section("S", "EXPLOITATION_SERVICE", "ELU_DURABLE", a.titre, a.controle_bornes, sec, el, a.efforts,
                         a.editer, d, justifiee, erreur, a.commentaires);
  EXPECT_FALSE(erreur);
  // The verdict and the plane for the test, on the console.
  char ligne[200];
  std::snprintf(ligne, sizeof ligne, "JUSTIFIEE %d PLAN %.17g %.17g %.17g", justifiee ? 1 : 0, d[0], d[1], d[2]);
  plt_ecrire(plt_unite_console, ligne);
}

struct verdict {
  bool justifiee;
  vek_triplet plan;
};
verdict lire_verdict(const std::string& console) {
  verdict v{};
  const std::vector<std::string> l = lignes_avec(console, "JUSTIFIEE ");
  EXPECT_EQ(l.size(), 1u);
  if (l.empty()) return v;
  int j = 0;
  std::sscanf(l[0].c_str(), "JUSTIFIEE %d PLAN %lf %lf %lf", &j, &v.plan[0], &v.plan[1], &v.plan[2]);
  v.justifiee = j == 1;
  return v;
}

const modele_ba modele;

}  // namespace

// Below the capacity the section is in equilibrium: the plane printed in the
// note, integrated here, gives back the forces.
TEST(Equilibre, SousLaCapaciteLePlanImprimeRedonneLesEfforts) {
  const double m = 0.95 * modele.moment_bloc();
  const resultat_cas r = executer_cas(donnees, [&] { solliciter({.efforts = {0, m, 0}}); });
  ASSERT_EQ(r.statut, 0) << r.console;
  const verdict v = lire_verdict(r.console);
  EXPECT_TRUE(v.justifiee);
  EXPECT_TRUE(contient_ligne(r.console, " ==> Equilibre sous :T1")) << r.console;
  // The plane as the note prints it, in E15.5.
  const vek_triplet imprime{valeur_apres(r.txt, "Ex: "), valeur_apres(r.txt, "Ry: "), valeur_apres(r.txt, "Rz: ")};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(imprime[k], v.plan[k], 1e-5 * std::abs(v.plan[1]) + 1e-12);
  const std::array<double, 3> f = modele.efforts(imprime, 0.15, 0.25);
  const double traction = modele.aire_aciers() * modele.fyd;
  EXPECT_NEAR(f[0], 0.0, 1e-3 * traction);
  EXPECT_NEAR(f[1], m, 1e-3 * m);
  EXPECT_NEAR(f[2], 0.0, 1e-3 * m);
  // The top fibre is compressed, the bars stretched.
  EXPECT_GT(v.plan[1], 0.0);
  // The report: the verdict, the strain bullets, the note, the tables.
  for (const char* l : {"R\xE9sultat : Equilibre sous : T1", "D\xE9" "formations de la section :",
                        "Situation    : EXPLOITATION_SERVICE", "Etat_limite  : ELU_DURABLE",
                        "Repere       :  y : 0.15000 - z : 0.25000 - angle : 0.0000",
                        "D\xE9" "formations et contraintes dans :BETON", "D\xE9" "formations et contraintes dans :ACIERS",
                        "Limites du materiau :", "D\xE9" "formation totale de la zone :",
                        "Equation axe neutre (rep\xE8re g\xE9om\xE9trique) : 0="})
    EXPECT_FALSE(lignes_avec(r.txt, l).empty()) << l;
  // The verdict of an equilibrium in green bold in the HTML note, a failure's in red.
  EXPECT_NE(r.html.find("<b style='color:green;'>R&#233;sultat : Equilibre sous : T1</b>"), std::string::npos);
  EXPECT_EQ(r.html.find("color:red"), std::string::npos);
  EXPECT_EQ(lignes_avec(r.txt, "Nx: ")[0], "Nx: 0.0000");
  // The bars' stress at their strain, the concrete's at the top fibre.
  const double e_acier = v.plan[0] + v.plan[1] * (0.05 - 0.25);
  const double e_haut = v.plan[0] + v.plan[1] * (0.5 - 0.25);
  const std::vector<std::string> barre = champs_ligne(r.txt, "dans :ACIERS", "11");
  const std::vector<std::string> haut = champs_ligne(r.txt, "dans :BETON", "3");
  ASSERT_EQ(barre.size(), 5u);
  ASSERT_EQ(haut.size(), 5u);
  EXPECT_EQ(barre[1] + " " + barre[2], "0.0500 0.0500");
  EXPECT_NEAR(std::stod(barre[3]), e_acier, 3e-5 * std::abs(e_acier));
  EXPECT_NEAR(std::stod(barre[4]), modele.sigma_acier(e_acier), 0.01);
  EXPECT_NEAR(std::stod(haut[4]), modele.sigma_beton(e_haut), 0.001);
}

// Above the capacity there is no equilibrium with bounded laws; without bounds
// there is one beyond a bound, with the out-of-bound points marked.
TEST(Equilibre, AuDessusDeLaCapacite) {
  // The block capacity is the plastic limit of the unbounded laws (the
  // plateau of the concrete without end); the bounded parabola-rectangle
  // carries 0.2 % less.
  const double m = 0.999 * modele.moment_bloc();
  {
    const resultat_cas r = executer_cas(donnees, [&] { solliciter({.efforts = {0, m, 0}}); });
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_FALSE(lire_verdict(r.console).justifiee);
    EXPECT_TRUE(contient_ligne(r.console, " ==> Non Equilibre sous :T1")) << r.console;
    EXPECT_FALSE(lignes_avec(r.txt, "R\xE9sultat : Non Equilibre sous : T1(*)").empty());
    EXPECT_FALSE(lignes_avec(r.txt, "(*) Basculer en mode deformations non born\xE9" "es").empty());
    EXPECT_NE(r.html.find("<b style='color:red;'>R&#233;sultat : Non Equilibre sous : T1(*)</b>"),
              std::string::npos);
    EXPECT_TRUE(lignes_avec(r.txt, "Ex: ").empty());
    EXPECT_TRUE(lignes_avec(r.txt, "formations et contraintes dans").empty());
  }
  {
    const resultat_cas r =
        executer_cas(donnees, [&] { solliciter({.efforts = {0, m, 0}, .controle_bornes = false}); });
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_FALSE(lire_verdict(r.console).justifiee);
    EXPECT_TRUE(contient_ligne(r.console, " ==> Equilibre mais d\xE9" "form\xE9" "e limite d\xE9pass\xE9" "e sous :T1"))
        << r.console;
    EXPECT_FALSE(lignes_avec(r.txt, "R\xE9sultat : Equilibre mais d\xE9" "form\xE9" "e limite d\xE9pass\xE9" "e sous : T1")
                     .empty());
    EXPECT_NE(r.html.find("<b style='color:red;'>R&#233;sultat : Equilibre mais d&#233;form&#233;e limite "
                          "d&#233;pass&#233;e sous : T1</b>"),
              std::string::npos);
    EXPECT_FALSE(lignes_avec(r.txt, "H Bornes (").empty()) << r.txt;
    EXPECT_FALSE(lignes_avec(r.txt, "formations et contraintes dans :BETON").empty());
  }
}

// The marks and footnotes of the report are those that apply: the note on the
// increments of a phase only in a check by construction phases, wherever the
// strain plane is printed; the hint to unbounded laws only after a failure
// with bounded laws.
TEST(Equilibre, RenvoisQuiS_Appliquent) {
  const double m = modele.moment_bloc();
  struct cas {
    const char* nom;
    bool phasee;
    double facteur;
    bool bornes;
    std::string verdict;
    std::size_t phasage;
    std::size_t basculer;
  };
  const std::string equilibre = "R\xE9sultat : Equilibre sous : T1";
  const std::string depasse = "R\xE9sultat : Equilibre mais d\xE9" "form\xE9" "e limite d\xE9pass\xE9" "e sous : T1";
  const cas table[] = {
      {"equilibre", false, 0.5, true, equilibre, 0, 0},
      {"equilibre, par phases", true, 0.5, true, equilibre, 1, 0},
      {"au-dela d'une borne", false, 0.999, false, depasse, 0, 0},
      {"au-dela d'une borne, par phases", true, 0.999, false, depasse, 1, 0},
      {"sans equilibre, lois bornees", false, 0.999, true, "R\xE9sultat : Non Equilibre sous : T1(*)", 0, 1},
      {"sans equilibre, lois non bornees", true, 1.1, false, "R\xE9sultat : Non Equilibre sous : T1", 0, 0},
  };
  for (const cas& c : table) {
    const resultat_cas r = executer_cas(donnees, [&] {
      mod_glo_sollicitation_phasee = c.phasee;
      solliciter({.efforts = {0, c.facteur * m, 0}, .controle_bornes = c.bornes});
    });
    ASSERT_EQ(r.statut, 0) << c.nom << r.console;
    EXPECT_FALSE(lignes_avec(r.txt, c.verdict).empty()) << c.nom << r.txt;
    EXPECT_EQ(lignes_avec(r.txt, " (*) Attention : En mode phasage").size(), c.phasage) << c.nom;
    EXPECT_EQ(lignes_avec(r.txt, " (*) Basculer en mode deformations non born").size(), c.basculer) << c.nom;
    // Each footnote and its one mark, nothing else marked.
    EXPECT_EQ(lignes_avec(r.txt, "(*)").size(), 2 * (c.phasage + c.basculer)) << c.nom << r.txt;
    if (c.verdict != depasse && c.verdict != equilibre) continue;
    EXPECT_EQ(lignes_avec(r.txt, c.phasee ? "D\xE9" "formations de la section (*):"
                                          : "D\xE9" "formations de la section :")
                  .size(),
              1u)
        << c.nom;
  }
}

// The note switched off: nothing in the note; only a failure reaches the console.
TEST(Equilibre, SansEdition) {
  const double m = modele.moment_bloc();
  const resultat_cas r = executer_cas(donnees, [&] {
    const auto ecrit = [] { plt_vider_tout(); return std::filesystem::file_size("cas.txt"); };
    const auto avant = ecrit();
    solliciter({.efforts = {0, 0.5 * m, 0}, .editer = false, .titre = "A"});
    solliciter({.efforts = {0, 1.1 * m, 0}, .editer = false, .titre = "B"});
    plt_ecrire(plt_unite_console, ecrit() == avant ? "NOTE 0" : "NOTE 1");
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_TRUE(contient_ligne(r.console, "NOTE 0")) << r.console;
  EXPECT_FALSE(contient_ligne(r.console, " ==> Equilibre sous :A"));
  EXPECT_TRUE(contient_ligne(r.console, " ==> Non Equilibre sous :B"));
}

// Comment lines, a frame turned by π/2, a title longer than a note line.
TEST(Equilibre, CommentairesRepereTitreLong) {
  const std::string titre = "  " + std::string(310, 'x') + "FIN  ";
  const std::vector<std::string> commentaires{"premier   ", "second"};
  const resultat_cas r = executer_cas(donnees, [&] {
    solliciter({.efforts = {0, 0, 0}, .titre = titre, .repere = {0.15, 0.25, std::numbers::pi / 2},
                .commentaires = &commentaires});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_TRUE(contient_ligne(r.console, " ==> Equilibre sous :" + std::string(310, 'x') + "FIN")) << r.console;
  EXPECT_FALSE(lignes_avec(r.txt, " - angle : 90.000").empty());
  // The comments come before the situation, each its own bullet.
  const std::vector<std::string> l = lignes_de(r.txt);
  std::size_t premier = 0, situation = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i].find("premier") != std::string::npos) premier = i;
    if (l[i].find("Situation    :") != std::string::npos) situation = i;
  }
  EXPECT_GT(premier, 0u);
  EXPECT_GT(situation, premier);
  // The verdict holds the whole title.
  EXPECT_NE(r.html.find(std::string(310, 'x') + "FIN</b>"), std::string::npos);
}

// The store hands its errors back to the equilibrium's caller during the
// equilibrium only: an error of the zone tables written after it stops the
// run as every store error does. The bars' zone is taken out of the store
// after the activation: the concrete alone carries a compression, then the
// tables ask the store for that zone.
TEST(Equilibre, UneErreurDuMagasinApresLEquilibreNEstPasAvalee) {
  const resultat_cas r = executer_cas(donnees, [] {
    vek_activer_section("S");
    const int sec = vek_get_numero_sc2_section("S");
    sc2_ier ier{};
    sc2_fixer_repere_sollicitation(sec, 0.15, 0.25, 0.0, ier);
    sc2_supprimer_zone(sec, vek_get_pt_nom_zone_section("S", "ACIERS")->get_numero_zone_sc2(), ier);
    ASSERT_EQ(ier[0], 0);
    const int el = vek_get_no_etat_limite_sc2_materiau("C30", "EXPLOITATION_SERVICE", "ELU_DURABLE");
    vek_triplet d{};
    bool justifiee = false;
    bool erreur = false;
    vek_solliciter_section("S", "EXPLOITATION_SERVICE", "ELU_DURABLE", "T1", true, sec, el, {1.0, 0, 0}, true, d,
                           justifiee, erreur);
    plt_ecrire(plt_unite_console, "APRES LES TABLES");
  });
  // The equilibrium held (its verdict is written), then the store stops on
  // the missing zone.
  EXPECT_FALSE(lignes_avec(r.txt, "sultat : Equilibre sous : T1").empty()) << r.txt;
  EXPECT_EQ(lignes_avec(r.console, "Erreur dans Procedure :GBD_ZONE_Chercher").size(), 1u) << r.console;
  EXPECT_EQ(lignes_avec(r.console, "Erreur : ERR_NON_ZONE").size(), 1u) << r.console;
  EXPECT_FALSE(contient_ligne(r.console, "APRES LES TABLES")) << r.console;
}
