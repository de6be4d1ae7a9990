// Construction phases of a section, each operation on its own: activation and
// deactivation of the section and of its tendons, the zones of a phase with or
// without carried strains, tensioning, chains of section states and the zone
// states rebuilt along them, strain-plane increments in the store and in a
// caller's table, the console listing of the active zones.
#include <cstdio>
#include <string>
#include <vector>

#include "commun/arrets.hpp"
#include "services_test.hpp"

namespace {

class PhasesTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    if (vek_existe_section("PH_C")) return;
    // Section-level outline C holding the tendon group P (tendons 1 and 2),
    // and the section-level tendon group Q (tendon 3).
    ASSERT_FALSE(executer("SECT PH_C TITR 's' CONT C TITR 'c' MATE BP " + carre(0, 0, 1, 11) +
                          "PREC P TITR 'p' MATE T1860 AIRE 150 POIN NUME 1 Y 0.25 Z 0.25 NUME 2 Y 0.75 Z 0.25 "
                          "FIN_POIN FIN_PREC FIN_CONT PREC Q TITR 'q' MATE T1860 AIRE 150 POIN NUME 3 Y 2 Z 0.5 "
                          "FIN_POIN FIN_PREC FIN_SECT FIN_VEK\n"))
        << console_;
    // Section-level outline ZA holding the outline ZB and the hollow ZC (flat
    // list ZB, ZC, ZA, ZD), and the section-level outline ZD ("A" is a word
    // of the input language).
    ASSERT_FALSE(executer("SECT PH_ABC TITR 's' CONT ZA TITR 'a' MATE LOI " + carre(0, 0, 1, 1) +
                          "CONT ZB TITR 'b' MATE LOI " + carre(0.125, 0.125, 0.25, 5) + "FIN_CONT EVID ZC TITR 'c' " +
                          carre(0.5, 0.5, 0.25, 9) + "FIN_EVID FIN_CONT CONT ZD TITR 'd' MATE LOI " +
                          carre(2, 0, 1, 13) + "FIN_CONT FIN_SECT FIN_VEK\n"))
        << console_;
  }
  // Store zone(s) of a zone of PH_C or PH_ABC.
  static int zc(const char* zone) { return zone_nommee("PH_C", zone)->get_numero_zone_sc2(); }
  static int za(const char* zone) { return zone_nommee("PH_ABC", zone)->get_numero_zone_sc2(); }
  static int sec_c() { return vek_get_numero_sc2_section("PH_C"); }
  static int sec_abc() { return vek_get_numero_sc2_section("PH_ABC"); }
  // The store zones of PH_C: C, the tendons of P, the tendon of Q.
  static std::vector<int> zones_c() {
    std::vector<int> z = {zc("C")};
    for (const int t : zones_sc2("PH_C", "P")) z.push_back(t);
    z.push_back(zones_sc2("PH_C", "Q")[0]);
    return z;
  }
  static std::vector<bool> activite(int sec, const std::vector<int>& zones) {
    std::vector<bool> r;
    for (const int z : zones) r.push_back(active(sec, z));
    return r;
  }
};

const plan zero = {0, 0, 0};

TEST_F(PhasesTest, SectionEtCables) {
  const int sec = sec_c();
  const std::vector<int> z = zones_c();  // C, P1, P2, Q3
  for (const int k : z) fixer(sec, k, false, {0, 0, 0});
  fixer(sec, z[3], true, {1e-3, 0, 0}, sc2_par_def_finale);
  // Tendons left as they were.
  vek_activer_section("PH_C", true);
  EXPECT_EQ(activite(sec, z), (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(deformee(sec, z[0]), (deformee_lue{sc2_par_def_initiale, zero}));
  EXPECT_EQ(deformee(sec, z[3]), (deformee_lue{sc2_par_def_finale, {1e-3, 0, 0}}));
  // Every tendon switched off, nothing else.
  vek_activer_section("PH_C");
  EXPECT_EQ(activite(sec, z), (std::vector<bool>{true, true, true, true}));
  for (const int k : z) EXPECT_EQ(deformee(sec, k), (deformee_lue{sc2_par_def_initiale, zero})) << k;
  vek_desactiver_cables_section("PH_C");
  EXPECT_EQ(activite(sec, z), (std::vector<bool>{true, false, false, false}));
  // Everything off; own planes kept.
  vek_activer_section("PH_C");
  fixer(sec, z[1], true, {2e-4, 0, 0});
  vek_desactiver_section("PH_C");
  EXPECT_EQ(activite(sec, z), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(deformee(sec, z[1]), (deformee_lue{sc2_par_def_initiale, {2e-4, 0, 0}}));
}

TEST_F(PhasesTest, ZonesDUnePhaseAvecEtSansRemanence) {
  const int sec = sec_abc();
  const std::vector<int> z = {za("ZB"), za("ZC"), za("ZA"), za("ZD")};  // the flat list's order
  ASSERT_EQ(vek_get_nombre_zones_section("PH_ABC"), 4);
  for (int i = 1; i <= 4; ++i) ASSERT_EQ(vek_get_pt_zone_section("PH_ABC", i)->get_numero_zone_sc2(), z[i - 1]);
  // Column i: (i, 10 i, 100 i) x 1e-5.
  std::array<double, 12> table{};
  for (int i = 0; i < 4; ++i)
    table[3 * i] = (i + 1) * 1e-5, table[3 * i + 1] = (i + 1) * 1e-4, table[3 * i + 2] = (i + 1) * 1e-3;
  auto colonne = [&](int i) { return plan{table[3 * (i - 1)], table[3 * (i - 1) + 1], table[3 * (i - 1) + 2]}; };
  const std::array<vek_nom_32, 2> a_b = {"ZA", "ZB"}, b_c = {"ZB", "ZC"};
  const std::array<vek_nom_32, 1> seul_a = {"ZA"};

  // A named: its column goes to it and to its sub-zones, after B's own.
  fixer(sec, z[3], true, {0, 0, 0});
  vek_activer_recursivement_zones_phase("PH_ABC", true, a_b, std::span<const double>(table));
  EXPECT_EQ(activite(sec, z), (std::vector<bool>{true, true, true, false}));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(deformee(sec, z[k]), (deformee_lue{sc2_par_def_initiale, colonne(3)})) << k;
  // Nested zones alone: each its own column, their mother off.
  vek_activer_recursivement_zones_phase("PH_ABC", true, b_c, std::span<const double>(table));
  EXPECT_EQ(activite(sec, z), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(deformee(sec, z[0]).d, colonne(1));
  EXPECT_EQ(deformee(sec, z[1]).d, colonne(2));
  // Without carried strains: the plane (0, 0, 0), no table needed.
  vek_activer_recursivement_zones_phase("PH_ABC", false, seul_a);
  EXPECT_EQ(activite(sec, z), (std::vector<bool>{true, true, true, false}));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(deformee(sec, z[k]), (deformee_lue{sc2_par_def_initiale, zero})) << k;
  // Carried strains need the table, one column per zone.
  const resultat_processus sans =
      executer_dans_processus([&] { vek_activer_recursivement_zones_phase("PH_ABC", true, seul_a); });
  EXPECT_EQ(sans.statut, 1);
  EXPECT_EQ(sans.sortie, console_impossible("VEK_Activer_recursivement_zones_phase : deformees des zones absentes"));
  const resultat_processus courte = executer_dans_processus(
      [&] { vek_activer_recursivement_zones_phase("PH_ABC", true, seul_a, std::span<const double>(table).first(9)); });
  EXPECT_EQ(courte.statut, 1);
  EXPECT_EQ(courte.sortie, console_impossible("VEK_Activer_recursivement_zones_phase : deformees des zones incompletes"));
}

TEST_F(PhasesTest, ZonesDUnePhaseSansLaPrecontrainte) {
  const int sec = sec_c();
  const std::vector<int> z = zones_c();
  const std::array<vek_nom_32, 3> noms = {"C", "P", "Q"};
  vek_activer_recursivement_zones_phase("PH_C", false, noms, std::nullopt, true);
  EXPECT_EQ(activite(sec, z), (std::vector<bool>{true, false, false, false}));
  vek_activer_recursivement_zones_phase("PH_C", false, noms);
  EXPECT_EQ(activite(sec, z), (std::vector<bool>{true, true, true, true}));
}

TEST_F(PhasesTest, TensionDesCables) {
  const int sec = sec_c();
  const std::vector<int> z = zones_c();
  vek_desactiver_section("PH_C");
  fixer(sec, z[1], false, {1e-3, 0, 0}, sc2_par_def_finale);
  const std::array<vek_nom_32, 2> noms = {"P", "P"};
  const std::array<int, 2> zones = {z[1], z[2]};
  const std::array<double, 2> contraintes = {1000, 1200};
  bool erco = false;
  vek_tendre_cables(sec, etat_lim_t1860, false, noms, zones, contraintes, erco);
  EXPECT_FALSE(erco);
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(active(sec, zones[k])) << k;
    EXPECT_EQ(deformee(sec, zones[k]), (deformee_lue{sc2_par_def_initiale, zero})) << k;
    // The strain of the linear law at the stress, as the law modification and
    // the tendon strain (without isostatic prestress: no second term).
    std::array<double, 6> m{};
    sc2_ier ier{};
    sc2_lire_modif_lois_zone(sec, zones[k], m[0], m[1], m[2], m[3], m[4], m[5], ier);
    const double e = contraintes[k] / module_t1860;
    EXPECT_DOUBLE_EQ(m[1], e) << k;
    EXPECT_EQ(m[2], 0.0) << k;
    EXPECT_DOUBLE_EQ(m[4], e) << k;
  }
  EXPECT_FALSE(active(sec, z[0]));
  EXPECT_FALSE(active(sec, z[3]));

  // Tendons already tensioned: each reported as a command error of the
  // command, the flag set, no stop; nothing reaches the store's tensioning
  // (one stress too few: the store would refuse the lists and stop the run),
  // and the tendon not yet tensioned (Q, between the two) is left as it was,
  // inactive with its own plane, for whatever the store does next.
  const resultat_processus r = executer_dans_processus([&] {
    sc2_err_afficher_erreur_et_arreter();
    fixer(sec, z[3], false, {5e-4, 0, 0}, sc2_par_def_finale);
    const std::array<vek_nom_32, 3> groupes = {"P", "Q", "P_BIS"};
    const std::array<int, 3> trois = {z[1], z[3], z[2]};
    bool erreur = false;
    vek_tendre_cables(sec, etat_lim_t1860, false, groupes, trois, contraintes, erreur);
    plt_ecrire(plt_unite_console, erreur ? " drapeau leve" : " drapeau baisse");
    plt_ecrire(plt_unite_console, active(sec, z[3]) ? " Q actif" : " Q inactif");
    plt_ecrire(plt_unite_console, deformee(sec, z[3]) == deformee_lue{sc2_par_def_finale, {5e-4, 0, 0}}
                                      ? " Q plan garde"
                                      : " Q plan change");
  });
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.sortie,
            " Erreur de commande :\n"
            "      - Cable deja tendu dans une phase precedente : P\n"
            "      - Cable deja tendu dans une phase precedente : P_BIS\n"
            " drapeau leve\n"
            " Q inactif\n"
            " Q plan garde\n");

  // A tendon listed twice in one tension is reported at its second place;
  // neither it nor the other tendon of the list is activated.
  vek_desactiver_section("PH_C");
  const resultat_processus deux_fois = executer_dans_processus([&] {
    sc2_err_afficher_erreur_et_arreter();
    const std::array<vek_nom_32, 3> groupes = {"Q", "P", "Q_BIS"};
    const std::array<int, 3> trois = {z[3], z[1], z[3]};
    const std::array<double, 3> tensions = {1000, 1000, 1000};
    bool erreur = false;
    vek_tendre_cables(sec, etat_lim_t1860, false, groupes, trois, tensions, erreur);
    plt_ecrire(plt_unite_console, erreur ? " drapeau leve" : " drapeau baisse");
    plt_ecrire(plt_unite_console, active(sec, z[1]) || active(sec, z[3]) ? " cable actif" : " aucun cable actif");
  });
  EXPECT_EQ(deux_fois.statut, 0);
  EXPECT_EQ(deux_fois.sortie,
            " Erreur de commande :\n"
            "      - Cable deja tendu dans une phase precedente : Q_BIS\n"
            " drapeau leve\n"
            " aucun cable actif\n");
}

TEST(SuiteEtats, ChaineDesPeres) {
  struct cas {
    std::vector<int> peres;
    int courant;
    std::vector<int> attendu;
  };
  for (const cas& c : {cas{{0, 1, 2, 2}, 4, {1, 2, 4}}, cas{{0, 1, 2, 2}, 1, {1}}, cas{{0, 1, 2, 2}, 3, {1, 2, 3}},
                       cas{{-1, 1, 1}, 3, {1, 3}}, cas{{2, 0}, 1, {2, 1}}}) {
    EXPECT_EQ(vek_suite_etats(c.peres, c.courant), c.attendu) << c.courant;
  }
  // Outside the table, a cycle, no state: stops.
  for (const cas& c : {cas{{0, 1}, 3, {}}, cas{{0, 5}, 2, {}}, cas{{2, 1}, 1, {}}, cas{{0}, 0, {}}}) {
    const resultat_processus r = executer_dans_processus([&] { vek_suite_etats(c.peres, c.courant); });
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.sortie, console_impossible("VEK_Suite_etats : Cas impossible"));
  }
}

TEST_F(ServicesTest, EtatsDeZonesLeLongDUneChaine) {
  // Outlines ZA, ZB, ZD, ZE side by side.
  ASSERT_FALSE(executer("SECT PH_ETATS TITR 's' CONT ZA TITR 'a' MATE LOI " + carre(0, 0, 1, 1) +
                        "FIN_CONT CONT ZB TITR 'b' MATE LOI " + carre(2, 0, 1, 5) +
                        "FIN_CONT CONT ZD TITR 'd' MATE LOI " + carre(4, 0, 1, 9) +
                        "FIN_CONT CONT ZE TITR 'e' MATE LOI " + carre(6, 0, 1, 13) + "FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  const int sec = vek_get_numero_sc2_section("PH_ETATS");
  const int a = zone_nommee("PH_ETATS", "ZA")->get_numero_zone_sc2();
  const int b = zone_nommee("PH_ETATS", "ZB")->get_numero_zone_sc2();
  const int d = zone_nommee("PH_ETATS", "ZD")->get_numero_zone_sc2();
  const int e = zone_nommee("PH_ETATS", "ZE")->get_numero_zone_sc2();
  const plan a1 = {1e-5, 0, 0}, a3 = {3e-5, 0, 0}, a4 = {4e-5, 0, 0}, b2 = {0, 2e-5, 0}, d1 = {0, 0, 1e-5},
             e1 = {5e-5, 0, 0}, x = {9e-5, 9e-5, 9e-5};
  auto etat = [&](int numero, bool aa, const plan& pa, bool bb, const plan& pb, const plan& pd, const plan& pe) {
    fixer(sec, a, aa, pa);
    fixer(sec, b, bb, pb);
    fixer(sec, d, false, pd);
    fixer(sec, e, false, pe);
    sc2_ier ier{};
    sc2_creer_etat(sec, numero, zero, ier);
    ASSERT_EQ(ier[0], 0);
  };
  etat(1, true, a1, false, x, d1, e1);  // A active
  etat(2, false, x, true, b2, x, x);    // B active
  etat(3, true, a3, true, x, x, x);     // not in the chain
  etat(4, true, a4, false, x, x, x);    // A active
  // Everything else first.
  for (const int z : {a, b, d, e}) fixer(sec, z, true, {7e-5, 0, 0}, sc2_par_def_finale);
  const std::array<int, 3> chaine = {1, 2, 4};
  const std::array<vek_nom_32, 0> aucun = {};
  vek_completer_etats_zones_phase("PH_ETATS", aucun, chaine);
  EXPECT_TRUE(active(sec, a));
  EXPECT_EQ(deformee(sec, a).d, a4);
  EXPECT_TRUE(active(sec, b));
  EXPECT_EQ(deformee(sec, b).d, b2);
  EXPECT_FALSE(active(sec, d));
  EXPECT_EQ(deformee(sec, d), (deformee_lue{sc2_par_def_initiale, d1}));
  EXPECT_FALSE(active(sec, e));
  EXPECT_EQ(deformee(sec, e).d, e1);
  // The zones the phase adds: E, not active, from zero; B, already active, as it is.
  const std::array<vek_nom_32, 2> ajoutees = {"ZE", "ZB"};
  vek_completer_etats_zones_phase("PH_ETATS", ajoutees, chaine);
  EXPECT_TRUE(active(sec, e));
  EXPECT_EQ(deformee(sec, e), (deformee_lue{sc2_par_def_initiale, zero}));
  EXPECT_EQ(deformee(sec, b).d, b2);
  EXPECT_FALSE(active(sec, d));
  // An empty chain restores nothing.
  fixer(sec, d, true, {6e-5, 0, 0});
  vek_completer_etats_zones_phase("PH_ETATS", aucun, std::span<const int>());
  EXPECT_TRUE(active(sec, d));
  EXPECT_EQ(deformee(sec, d).d, (plan{6e-5, 0, 0}));
  EXPECT_EQ(deformee(sec, e), (deformee_lue{sc2_par_def_initiale, zero}));
  // A state that does not exist stops the run in the store.
  const resultat_processus r = executer_dans_processus([&] {
    sc2_err_afficher_erreur_et_arreter();
    const std::array<int, 1> absent = {8};
    vek_completer_etats_zones_phase("PH_ETATS", aucun, absent);
  });
  EXPECT_EQ(r.statut, 1);
  EXPECT_NE(r.sortie.find(" Erreur : "), std::string::npos) << r.sortie;
}

TEST_F(PhasesTest, ZonesAjouteesSansLeursCables) {
  const int sec = sec_c();
  const std::vector<int> z = zones_c();
  vek_activer_section("PH_C");
  sc2_ier ier{};
  sc2_creer_etat(sec, 1, zero, ier);
  ASSERT_EQ(ier[0], 0);
  vek_desactiver_section("PH_C");
  const std::array<vek_nom_32, 3> noms = {"C", "P", "Q"};
  // State 1 had everything active: nothing is added.
  const std::array<int, 1> chaine = {1};
  vek_completer_etats_zones_phase("PH_C", noms, chaine);
  EXPECT_EQ(activite(sec, z), (std::vector<bool>{true, true, true, true}));
  // From nothing active, the named zones come without their tendons.
  vek_desactiver_section("PH_C");
  vek_completer_etats_zones_phase("PH_C", noms, std::span<const int>());
  EXPECT_EQ(activite(sec, z), (std::vector<bool>{true, false, false, false}));
  sc2_supprimer_etat(sec, 1, ier);
}

TEST_F(PhasesTest, IncrementsDansLeMagasin) {
  const int sec = sec_c();
  const std::vector<int> z = zones_c();  // C, P1, P2, Q3
  fixer(sec, z[0], true, {1e-4, 1e-5, 0});
  fixer(sec, z[1], true, {0.002, 0, 0}, sc2_par_def_finale);
  fixer(sec, z[2], false, {0.005, 0, 0});
  fixer(sec, z[3], false, {0, 0, 0}, sc2_par_def_finale);
  const plan delta = {0.001, 0, 0};
  vek_cumul_deformees_zones_phase_dans_etat("PH_C", delta);
  EXPECT_EQ(deformee(sec, z[0]), (deformee_lue{sc2_par_def_initiale, {1e-4 + 0.001, 1e-5, 0}}));
  EXPECT_EQ(deformee(sec, z[1]), (deformee_lue{sc2_par_def_finale, {0.002 + 0.001, 0, 0}}));
  EXPECT_EQ(deformee(sec, z[2]), (deformee_lue{sc2_par_def_initiale, {0.005, 0, 0}}));
  EXPECT_EQ(deformee(sec, z[3]), (deformee_lue{sc2_par_def_finale, zero}));
  EXPECT_EQ(activite(sec, z), (std::vector<bool>{true, true, false, false}));
  const resultat_processus r = executer_dans_processus(
      [&] { vek_cumul_deformees_zones_phase_dans_etat("PH_C", std::span<const double>(delta).first(2)); });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, console_impossible("VEK_Cumul_deformees_zones_phase_dans_etat : Cas impossible"));
}

TEST_F(PhasesTest, IncrementsDansLaTableDuDemandeur) {
  const int sec = sec_abc();
  vek_desactiver_section("PH_ABC");
  fixer(sec, za("ZD"), false, {1e-5, 0, 0});
  std::array<double, 12> table{};
  for (std::size_t k = 0; k < table.size(); ++k) table[k] = static_cast<double>(k);
  const std::array<double, 12> avant = table;
  const std::array<vek_nom_32, 2> noms = {"ZC", "ZD"};  // positions 2 and 4, both inactive
  const plan delta = {0.5, -0.25, 0.125};
  vek_cumul_deformees_zones_phase("PH_ABC", noms, delta, table);
  for (std::size_t k = 0; k < table.size(); ++k) {
    const std::size_t colonne = k / 3 + 1;
    const double attendu = colonne == 2 || colonne == 4 ? avant[k] + delta[k % 3] : avant[k];
    EXPECT_EQ(table[k], attendu) << k;
  }
  EXPECT_EQ(deformee(sec, za("ZD")), (deformee_lue{sc2_par_def_initiale, {1e-5, 0, 0}}));
  EXPECT_FALSE(active(sec, za("ZD")));
  const resultat_processus r = executer_dans_processus(
      [&] { vek_cumul_deformees_zones_phase("PH_ABC", noms, delta, std::span<double>(table).first(11)); });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, console_impossible("VEK_Cumul_deformees_zones_phase : Cas impossible"));
}

TEST_F(PhasesTest, ListeDesZonesActives) {
  const int sec = sec_c();
  const std::vector<int> z = zones_c();
  vek_desactiver_section("PH_C");
  fixer(sec, z[0], true, {0.5, 1.5, -0.25});
  fixer(sec, z[3], true, {-2.5, 0.75, 0.125}, sc2_par_def_finale);
  const resultat_processus r = executer_dans_processus([] { vek_lister_zones_actives("PH_C"); });
  // Free-format records: a text, an integer after one blank in 11 characters,
  // a text after one blank, each real after one blank.
  char c[12], q[12];
  std::snprintf(c, sizeof c, "%11d", z[0]);
  std::snprintf(q, sizeof q, "%11d", z[3]);
  EXPECT_EQ(r.sortie, std::string(" deformee_zone C: ") + c + "   0.5 1.5 -0.25\n" + " deformee_zone Q: " + q +
                          "   -2.5 0.75 0.125\n");
}

}  // namespace
