// The per-zone tables: which zones get a block, the tendon table, the bound
// test (strict) with its "H Bornes (" cells, and the neutral axis.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/checks_test.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"

namespace {

// A prestressed outline with a hollow, a duct holding tendon C and a group D
// of three tendons; a round outline of 60 points in C30.
const std::string donnees =
    section_p_cables("EVID H TITR 'h' POIN NUME 5 Y 0.2 Z 0.4 NUME 6 Y 0.3 Z 0.4 NUME 7 Y 0.3 Z 0.5 FIN_POIN FIN_EVID\n") +
    "SECT R TITR 'r'\n"
    "CONT ROND TITR 'r' MATE C30 POIN CERC Y_CE 0 Z_CE 0 DIAM 0.4 NOMB 60 NUME 1 FIN_CERC FIN_POIN FIN_CONT\n"
    "FIN_SECT\n";

void tables(const char* section, const char* beton, const char* etat, const vek_triplet& plan) {
  const int sec = vek_get_numero_sc2_section(section);
  sc2_ier ier{};
  sc2_fixer_repere_sollicitation(sec, 0, 0, 0, ier);
  vek_editer_deformations_contraintes_section(section, sec,
                                              vek_get_no_etat_limite_sc2_materiau(beton, "EXPLOITATION_SERVICE", etat),
                                              plan);
}

}  // namespace

// Hollows and ducts get no block; a tendon group shows its active tendons
// only, numbered by their points, with the two notes after its table.
TEST(Tables, ZonesEtCables) {
  const resultat_cas r = executer_cas(donnees, [] {
    vek_activer_section("P");
    const int sec = vek_get_numero_sc2_section("P");
    const int z21 = vek_get_pt_nom_zone_section("P", "D")->numero_cable_sc2("D", 21);
    sc2_ier ier{};
    sc2_activer_zone(sec, z21, false, false, ier);
    tables("P", "C35P", "ELS_QP", {1e-4, 0, 0});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::vector<std::string> titres = lignes_avec(r.txt, "formations et contraintes dans :");
  std::vector<std::string> noms;
  for (const std::string& t : titres) noms.emplace_back(sans_blancs_fin(t.substr(32)));
  EXPECT_EQ(noms, (std::vector<std::string>{"C", "D", "BETON"})) << r.txt;
  EXPECT_EQ(champs_ligne(r.txt, "dans :D", "Num_Cable").size(), 9u);  // "Eps final", "Sig final"
  EXPECT_EQ(champs_ligne(r.txt, "dans :D", "20").size(), 7u);
  EXPECT_EQ(champs_ligne(r.txt, "dans :D", "22").size(), 7u);
  // No row for the inactive tendon: the next "21" after D's title is none.
  EXPECT_TRUE(champs_ligne(r.txt, "dans :D", "21").empty());
  EXPECT_EQ(lignes_avec(r.txt, "(*) D_eps_P et D_sig_P correspondent aux surtensions").size(), 2u);
  EXPECT_EQ(lignes_avec(r.txt, "Deformations et contraintes en Mpa positives en compression").size(), 2u);
  // The outline gets its neutral axis.
  EXPECT_FALSE(lignes_avec(r.txt, "Equation axe neutre").empty());
}

// The footnote on pre-tensioning, and its mark in the heading of the tendon
// table, in a pre-tensioned check only.
TEST(Tables, RenvoiDeLaPretension) {
  for (const bool pretendue : {false, true}) {
    const resultat_cas r = executer_cas(donnees, [&] {
      mod_glo_sollicitation_pretendue = pretendue;
      vek_activer_section("P");
      tables("P", "C35P", "ELS_QP", {1e-4, 0, 0});
    });
    ASSERT_EQ(r.statut, 0) << r.console;
    const std::vector<std::string> entete = champs_ligne(r.txt, "dans :D", "Num_Cable");
    ASSERT_EQ(entete.size(), 9u) << r.txt;
    EXPECT_EQ(entete[4], pretendue ? "D_sig_P(*,**)" : "D_sig_P(*)");
    EXPECT_EQ(lignes_avec(r.txt, "(**) Dans le cas de la pr\xE9tension et en l'absence d'aciers passifs").size(),
              pretendue ? 2u : 0u);
    EXPECT_EQ(lignes_avec(r.txt, "(*) D_eps_P et D_sig_P correspondent aux surtensions").size(), 2u);
  }
}

// A tendon group whose tendons are all inactive keeps its title alone.
TEST(Tables, CablesInactifs) {
  const resultat_cas r = executer_cas(donnees, [] {
    vek_activer_section("P", true);
    tables("P", "C35P", "ELS_QP", {1e-4, 0, 0});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(lignes_avec(r.txt, "formations et contraintes dans :D").size(), 1u);
  EXPECT_TRUE(champs_ligne(r.txt, "dans :D", "Num_Cable").empty() ||
              lignes_avec(r.txt, "Num_Cable").empty());
  EXPECT_TRUE(lignes_avec(r.txt, "(*) D_eps_P").empty());
}

// Sixty points beyond the upper bound of the ultimate concrete law, each with
// its "H Bornes (" cell (the stress asked without the store's bound
// control); at the bound itself, within (strict comparison).
TEST(Tables, HorsBornesStrict) {
  const resultat_cas r = executer_cas(donnees, [] {
    vek_activer_section("R");
    const int mat = vek_get_materiau_numero_sc2("C30");
    const int el = vek_get_no_etat_limite_sc2_materiau("C30", "EXPLOITATION_SERVICE", "ELU_DURABLE");
    double e_min = 0, e_max = 0;
    sc2_ier ier{};
    sc2_lire_bornes_loi(mat, el, e_min, e_max, ier);
    tables("R", "C30", "ELU_DURABLE", {e_max, 0, 0});
    plt_ecrire(plt_unite_console, "SEPARATION");
    utl_02_ecrire_titre("SEPARATION", 3);
    tables("R", "C30", "ELU_DURABLE", {std::nextafter(e_max, 1.0), 0, 0});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::size_t coupure = r.txt.find("SEPARATION");
  ASSERT_NE(coupure, std::string::npos);
  const std::string avant = r.txt.substr(0, coupure), apres = r.txt.substr(coupure);
  EXPECT_TRUE(lignes_avec(avant, "H Bornes (").empty());
  EXPECT_EQ(lignes_avec(avant, "20.000").size(), 61u);  // 60 rows and "Sig max :20.000 Mpa"
  EXPECT_EQ(lignes_avec(apres, "H Bornes (20.000)").size(), 60u) << apres;
  EXPECT_EQ(champs_ligne(apres, "dans :ROND", "60").size(), 7u);  // "H Bornes (20.000)"
  // The law has an upper bound only.
  EXPECT_FALSE(lignes_avec(avant, "Lim min  : aucune").empty());
  EXPECT_FALSE(lignes_avec(avant, "Eps max :0.35000E-02").empty());
}

// The neutral axis in the section's own axes: the equation's terms give the
// strain of the load-frame plane at any point; a plane without y term gives
// the ordinate where it vanishes.
TEST(Tables, AxeNeutre) {
  const resultat_cas r = executer_cas(donnees, [] {
    const int sec = vek_get_numero_sc2_section("R");
    sc2_ier ier{};
    sc2_fixer_repere_sollicitation(sec, 0.1, 0.2, 0.5, ier);
    utl_02_debut_puce();
    vek_editer_axe_neutre(sec, {1e-4, 0, 0}, {1e-3, 2e-3, 3e-3});
    sc2_fixer_repere_sollicitation(sec, 0.1, 0.2, 0.0, ier);
    vek_editer_axe_neutre(sec, {0, 0, 0}, {1e-3, 4e-3, 0});
    utl_02_fin_puce();
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::vector<std::string> eq = lignes_avec(r.txt, "Equation axe neutre (rep\xE8re g\xE9om\xE9trique) : 0=");
  ASSERT_EQ(eq.size(), 2u);
  // 0=c + az + by, each number in 15 characters.
  const std::string& l = eq[0];
  const std::size_t p0 = l.find("0=") + 2;
  const double c = std::strtod(l.substr(p0, 15).c_str(), nullptr);
  const double a = std::strtod(l.substr(p0 + 18, 15).c_str(), nullptr);
  const double b = std::strtod(l.substr(p0 + 37, 15).c_str(), nullptr);
  EXPECT_EQ(l.substr(p0 + 15, 3), " + ");
  EXPECT_EQ(l.substr(p0 + 33, 4), "z + ");
  EXPECT_EQ(l.substr(p0 + 52), "y");
  EXPECT_EQ(l.size(), 98u);
  for (const auto& [y, z] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {-0.3, 0.7}}) {
    const double yp = (y - 0.1) * std::cos(0.5) + (z - 0.2) * std::sin(0.5);
    const double zp = -(y - 0.1) * std::sin(0.5) + (z - 0.2) * std::cos(0.5);
    const double eps = 1.1e-3 + 2e-3 * zp - 3e-3 * yp;
    EXPECT_NEAR(c + a * z + b * y, eps, 1e-7) << y << " " << z;
  }
  // Ex + Ry (z - 0.2) = 0 at z = 0.2 - 1e-3 / 4e-3 = -0.05.
  EXPECT_NEAR(valeur_apres(r.txt, "Ordonn\xE9" "e de l'axe neutre (rep\xE8re g\xE9om\xE9trique) : z="), -0.05, 1e-6);
  EXPECT_EQ(lignes_avec(r.txt, "Ordonn\xE9" "e de l'axe neutre").size(), 1u);
}
