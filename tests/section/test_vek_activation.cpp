// Activation of a zone and of its nested zones in the store, and the own
// strain planes of its store zones: an outline holding a tendon group of three
// tendons read by "SECT", and a steel zone of two plates built in the test.
#include <array>
#include <functional>
#include <string>

#include "commun/capture.hpp"
#include "services_test.hpp"

namespace {

// Outline C (prestressed concrete) holding the tendon group P of three tendons.
const std::string section_p =
    "SECT ACT_P TITR 's' CONT C TITR 'c' MATE BP " + carre(0, 0, 1, 1) +
    "PREC P TITR 'p' MATE T1860 AIRE 150 POIN NUME 5 Y 0.25 Z 0.25 NUME 6 Y 0.5 Z 0.25 NUME 7 Y 0.75 Z 0.25 "
    "FIN_POIN FIN_PREC FIN_CONT FIN_SECT FIN_VEK\n";

class ActivationTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    if (vek_existe_section("ACT_P")) return;
    ASSERT_FALSE(executer(section_p)) << console_;
  }
  int sec() const { return vek_get_numero_sc2_section("ACT_P"); }
  const vek_zone& c() const { return *zone_nommee("ACT_P", "C"); }
  const vek_zone& p() const { return *zone_nommee("ACT_P", "P"); }
  int no_c() const { return c().get_numero_zone_sc2(); }
  std::vector<int> cables() const { return p().numeros_zones_sc2(); }
};

TEST_F(ActivationTest, ZonesDuMagasinDUneZone) {
  // The group stands for one store zone per tendon, in list order; the
  // outline for its own.
  ASSERT_EQ(cables().size(), 3u);
  const uef_vector& liste = static_cast<const vek_precontrainte&>(p()).m_les_cables;
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(cables()[j - 1], vek_element<vek_cable>(liste, j).m_numero_zone_sc2);
  EXPECT_EQ(c().numeros_zones_sc2(), std::vector<int>{no_c()});
  for (const int z : cables()) EXPECT_EQ(type_store(sec(), z), 1004);
}

TEST_F(ActivationTest, AvecEtSansLaPrecontrainte) {
  const std::vector<int> t = cables();
  const plan d = {1e-4, 2e-5, -3e-5};
  // Earlier states of the tendons, all different.
  fixer(sec(), no_c(), false, {0, 0, 0});
  fixer(sec(), t[0], true, {5e-4, 0, 0}, sc2_par_def_finale);
  fixer(sec(), t[1], false, {0, 1e-3, 0});
  fixer(sec(), t[2], false, {0, 0, 0});
  const deformee_lue avant[3] = {deformee(sec(), t[0]), deformee(sec(), t[1]), deformee(sec(), t[2])};

  c().activer_zone_recursive(sec(), d, true);
  EXPECT_TRUE(active(sec(), no_c()));
  EXPECT_EQ(deformee(sec(), no_c()), (deformee_lue{sc2_par_def_initiale, d}));
  const bool actives_avant[3] = {true, false, false};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(active(sec(), t[k]), actives_avant[k]) << k;
    EXPECT_EQ(deformee(sec(), t[k]), avant[k]) << k;
  }
  // The group itself, with the option: nothing.
  p().activer_zone_recursive(sec(), d, true);
  EXPECT_FALSE(active(sec(), t[1]));

  const plan d2 = {-2e-4, 0, 1e-5};
  c().activer_zone_recursive(sec(), d2);
  for (const int z : {no_c(), t[0], t[1], t[2]}) {
    EXPECT_TRUE(active(sec(), z)) << z;
    EXPECT_EQ(deformee(sec(), z), (deformee_lue{sc2_par_def_initiale, d2})) << z;
  }
}

TEST_F(ActivationTest, UnCableActiveNEstPasTendu) {
  // Each tendon as a check leaves it: grouted with a coefficient, its law
  // shifted, its strains set. A tendon switched on is untensioned (rho 1,
  // nothing else), so that the next command does not see the check's
  // grouting; an activation that leaves the tendons as they are (the walks by
  // construction phases, over tendons tensioned in an earlier phase) keeps it.
  using etat_cable = std::array<double, 6>;  // rho, epsilon_a, epsilon_b, epsilon_p, epsilon_m, epsilon_z
  const std::vector<int> t = cables();
  const auto etat = [&](int z) {
    etat_cable e{};
    sc2_ier ier{};
    sc2_lire_modif_lois_zone(sec(), z, e[0], e[1], e[2], e[3], e[4], e[5], ier);
    return e;
  };
  const auto tendu = [](int k) {
    return etat_cable{0.5, 1e-3 * (k + 1), 2e-4, 3e-4, -5e-3, 1e-4};
  };
  struct cas {
    const char* nom;
    std::function<void()> activer;
    bool cables_detendus;
  };
  const cas table[] = {
      {"zone, cables compris", [&] { c().activer_zone_recursive(sec(), plan{}); }, true},
      {"zone, sauf precontrainte", [&] { c().activer_zone_recursive(sec(), plan{}, true); }, false},
      {"section, cables compris", [] { vek_activer_section("ACT_P"); }, true},
      {"section, sauf precontrainte", [] { vek_activer_section("ACT_P", true); }, false},
  };
  for (const cas& k : table) {
    for (int j = 0; j < 3; ++j) {
      const etat_cable e = tendu(j);
      sc2_ier ier{};
      sc2_fixer_modif_lois_zone(sec(), t[j], e[0], e[1], e[2], e[3], e[4], e[5], ier);
      ASSERT_EQ(ier[0], 0);
    }
    k.activer();
    const etat_cable detendu = {1, 0, 0, 0, 0, 0};
    for (int j = 0; j < 3; ++j) EXPECT_EQ(etat(t[j]), k.cables_detendus ? detendu : tendu(j)) << k.nom << " " << j;
  }
}

TEST_F(ActivationTest, ActivationSansLesFillesDuMagasin) {
  // The outline is switched on alone in the store: its store daughters (the
  // tendons) are reached only through the zone tree, so with the option they
  // stay off.
  const std::vector<int> t = cables();
  for (const int z : {no_c(), t[0], t[1], t[2]}) fixer(sec(), z, false, {0, 0, 0});
  c().activer_zone_recursive(sec(), plan{0, 0, 0}, true);
  EXPECT_TRUE(active(sec(), no_c()));
  for (const int z : t) EXPECT_FALSE(active(sec(), z)) << z;
}

TEST_F(ActivationTest, ZoneActiveQuandToutesSesZonesDuMagasinLeSont) {
  const std::vector<int> t = cables();
  struct cas {
    bool a1, a2, a3, attendu;
  };
  for (const cas& k : {cas{true, true, true, true}, cas{false, true, true, false}, cas{true, false, true, false},
                       cas{true, true, false, false}}) {
    fixer(sec(), t[0], k.a1, {0, 0, 0});
    fixer(sec(), t[1], k.a2, {0, 0, 0});
    fixer(sec(), t[2], k.a3, {0, 0, 0});
    EXPECT_EQ(p().is_zone_activee(sec()), k.attendu) << k.a1 << k.a2 << k.a3;
  }
  fixer(sec(), no_c(), true, {0, 0, 0});
  EXPECT_TRUE(c().is_zone_activee(sec()));
  fixer(sec(), no_c(), false, {0, 0, 0});
  EXPECT_FALSE(c().is_zone_activee(sec()));
}

TEST_F(ActivationTest, LaQuestionSArreteAuPremierCableInactif) {
  // The third tendon is given a store zone that does not exist: the store,
  // set to stop on its errors, ends the run if it is asked about it.
  const std::vector<int> t = cables();
  auto interroger = [&](bool deuxieme_actif) {
    return executer_dans_processus([&] {
      sc2_err_afficher_erreur_et_arreter();
      fixer(sec(), t[0], true, {0, 0, 0});
      fixer(sec(), t[1], deuxieme_actif, {0, 0, 0});
      vek_zone& groupe = *zone_nommee("ACT_P", "P");
      uef_vector& liste = static_cast<vek_precontrainte&>(groupe).m_les_cables;
      vek_cable troisieme = vek_element<vek_cable>(liste, 3);
      troisieme.m_numero_zone_sc2 = 999;
      liste.remplacer(3, troisieme);
      std::printf("reponse %d\n", groupe.is_zone_activee(sec()) ? 1 : 0);
    });
  };
  const resultat_processus inactif = interroger(false);
  EXPECT_EQ(inactif.statut, 0);
  EXPECT_EQ(inactif.sortie, "reponse 0\n");
  const resultat_processus actif = interroger(true);
  EXPECT_EQ(actif.statut, 1);
  EXPECT_NE(actif.sortie.find("Erreur"), std::string::npos) << actif.sortie;
  EXPECT_EQ(actif.sortie.find("reponse"), std::string::npos);
}

TEST_F(ActivationTest, UnPlanDonneDeuxFoisNEstPasDouble) {
  const plan d = {1e-4, 0, 0};
  struct cas {
    const char* nom;
    void (*donner)(const vek_zone&, int, const plan&);
  };
  for (const cas& k : {
           cas{"activer", [](const vek_zone&z, int s, const plan&q) { z.activer_zone_recursive(s, q); }},
           cas{"recursive", [](const vek_zone&z, int s, const plan&q) { z.fixer_deformee_zone_recursive(s, q); }},
           cas{"non recursive",
               [](const vek_zone&z, int s, const plan&q) { z.fixer_deformee_zone_non_recursive(s, q); }},
       }) {
    fixer(sec(), no_c(), true, {0, 0, 0}, sc2_par_def_finale);
    k.donner(c(), sec(), d);
    k.donner(c(), sec(), d);
    EXPECT_EQ(deformee(sec(), no_c()), (deformee_lue{sc2_par_def_initiale, d})) << k.nom;
  }
}

TEST_F(ActivationTest, PlansSansActivation) {
  const std::vector<int> t = cables();
  for (const int z : {no_c(), t[0], t[1], t[2]}) fixer(sec(), z, false, {0, 0, 0}, sc2_par_def_finale);
  const plan d = {3e-4, -1e-5, 2e-5};
  // The own zone only.
  c().fixer_deformee_zone_non_recursive(sec(), d);
  EXPECT_EQ(deformee(sec(), no_c()), (deformee_lue{sc2_par_def_initiale, d}));
  for (const int z : t) EXPECT_EQ(deformee(sec(), z), (deformee_lue{sc2_par_def_finale, {0, 0, 0}})) << z;
  // Down the tree, every tendon; nothing switched on.
  const plan d2 = {-1e-4, 0, 0};
  c().fixer_deformee_zone_recursive(sec(), d2);
  for (const int z : {no_c(), t[0], t[1], t[2]}) {
    EXPECT_EQ(deformee(sec(), z), (deformee_lue{sc2_par_def_initiale, d2})) << z;
    EXPECT_FALSE(active(sec(), z)) << z;
  }
  // A tendon group has no own store zone: asking for it stops the run.
  const resultat_processus r = executer_dans_processus([&] {
    p().fixer_deformee_zone_non_recursive(sec(), plan{0, 0, 0});
  });
  EXPECT_EQ(r.statut, 1);
  EXPECT_NE(r.sortie.find(" Get_Numero_zone_SC2 : Cas impossible"), std::string::npos) << r.sortie;
}

// A steel zone K of two plates (store zones 1 and 2) built in the test.
TEST_F(ServicesTest, ZoneDeCharpenteDeDeuxProfils) {
  vek_section& s = section_enregistree("ACT_CHARPENTE");
  const int sec = s.get_numero_section_sc2();
  auto& k = static_cast<vek_charpente&>(zone_attachee(s, s, "CHAR", "K"));
  zone_attachee(s, s, "CHAR", "VIDE");  // a steel zone without plates
  sc2_ier ier{};
  sc2_creer_point(sec, 1, 0, 0, ier);
  sc2_creer_point(sec, 2, 1, 0, ier);
  sc2_creer_point(sec, 3, 1, 1, ier);
  const int plaque_1[2] = {1, 2}, plaque_2[2] = {2, 3};
  sc2_creer_zone(sec, 1, sc2_par_profil, 1, plaque_1, ier);
  sc2_creer_zone(sec, 2, sc2_par_profil, 1, plaque_2, ier);
  ASSERT_EQ(ier[0], 0);
  for (const int z : {1, 2}) {
    vek_profil profil;
    profil.m_numero_profil = z;
    profil.m_numero_zone_sc2 = z;
    k.m_les_profils_charpente.ajouter(profil);
  }
  k.set_numero_zone_sc2(vek_par_integer_non_renseigne);  // as after its entry in the store
  EXPECT_EQ(k.numeros_zones_sc2(), (std::vector<int>{1, 2}));

  const plan d = {2e-4, 1e-5, 0};
  k.activer_zone_recursive(sec, d);
  for (const int z : {1, 2}) {
    EXPECT_TRUE(active(sec, z)) << z;
    EXPECT_EQ(deformee(sec, z), (deformee_lue{sc2_par_def_initiale, d})) << z;
  }
  EXPECT_TRUE(k.is_zone_activee(sec));
  fixer(sec, 2, false, d);
  EXPECT_FALSE(k.is_zone_activee(sec));
  fixer(sec, 2, true, d);
  fixer(sec, 1, false, d);
  EXPECT_FALSE(k.is_zone_activee(sec));
  // No store zone is inactive in a steel zone without plates.
  EXPECT_TRUE(vek_zone_de(vek_pointeur_zone(s.m_les_zones, "VIDE").pt_zone)->is_zone_activee(sec));
}

}  // namespace
