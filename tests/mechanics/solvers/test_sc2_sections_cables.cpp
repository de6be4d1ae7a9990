#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "aide_solveurs.hpp"

namespace {

using namespace aide;

constexpr int el = 1010, el_perm = 1004, el_final = 1005;
constexpr double ep = 195000.0, ef = 190000.0, ec = 30000.0, ecf = 34000.0;

// Concrete zone 1 (material 1, active) 0.4 x 0.6 centred on the origin, of modulus ec, ecf in the final
// limit state; tendons 5 and 6 (material 3, inactive) at (0, -0.2) and (0.1, -0.2) inside it; zone 7 a
// tendon of two points.
struct Cables : bibliotheque_vide {
  void SetUp() override {
    bibliotheque_vide::SetUp();
    for (const int etat : {el, el_perm}) creer_loi(1, etat, {0.0}, {{0.0, ec}});
    creer_loi(1, el_final, {0.0}, {{0.0, ecf}});
    creer_loi(3, el, {0.0}, {{0.0, ep}});
    creer_loi(3, el_perm, {0.0}, {{0.0, ep}});
    creer_loi(3, el_final, {0.0}, {{0.0, ef}});
    constructeur c(1);
    c.zone(1, sc2_par_contour, 1, rectangle(-0.2, -0.3, 0.2, 0.3))
        .zone(5, sc2_par_semis, 3, {{0.0, -0.2}}, false, 1)
        .param(5, 1e-3, 2e-3)
        .zone(6, sc2_par_semis, 3, {{0.1, -0.2}}, false, 1)
        .param(6, 1e-3, 2e-3)
        .zone(7, sc2_par_semis, 3, {{0.0, 0.1}, {0.0, 0.2}}, false, 1);
    sc2_err_effacer();
  }
  static std::array<double, 6> etat(int zone) {
    std::array<double, 6> e{};
    paire ier{};
    sc2_lire_modif_lois_zone(1, zone, e[0], e[1], e[2], e[3], e[4], e[5], ier);
    return e;
  }
  static bool active(int zone) {
    bool a = false;
    paire ier{};
    sc2_activite_zone(1, zone, a, ier);
    return a;
  }
};

TEST_F(Cables, TensionAvecEtSansPrecontrainteIsostatique) {
  paire ier{};
  sc2_tendre_cable(1, el, false, vi{5}, vd{1200.0}, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  const double e = 1200.0 / ep;
  EXPECT_TRUE(active(5));  // an inactive tendon is made active
  std::array<double, 6> s = etat(5);
  EXPECT_EQ(s[0], 0.0);
  EXPECT_DOUBLE_EQ(s[1], e);
  EXPECT_EQ(s[2], 0.0);
  EXPECT_DOUBLE_EQ(s[3], e);
  EXPECT_DOUBLE_EQ(s[4], e);
  EXPECT_EQ(s[5], 0.0);
  sc2_tendre_cable(1, el, true, vi{5, 6}, vd{1200.0, 600.0}, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  s = etat(6);
  for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(s[static_cast<std::size_t>(k)], 600.0 / ep) << k;
}

TEST_F(Cables, TensionRefusee) {
  struct cas {
    const char* nom;
    vi zones;
    vd sigmas;
    paire attendu;
    std::vector<std::string> pile;
  };
  creer_loi(3, 1020, {0.0}, {{0.0}});  // a law of zero stress everywhere
  for (const cas& c : {
           cas{"tailles", {5, 6}, {1.0}, {err_dim_tab, 2}, {"SC2_Tendre_Cable"}},
           cas{"zone absente", {5, 9}, {1.0, 1.0}, {err_non_zone, 9},
               {"GBD_ZONE_Chercher", "GBD_SECT_Chercher_Zone", "SC2_Tendre_Cable"}},
           cas{"deux points", {7}, {1.0}, {err_pts_cable, 7}, {"SC2_Tendre_Cable"}},
       }) {
    paire ier{};
    sc2_tendre_cable(1, el, false, c.zones, c.sigmas, ier);
    EXPECT_EQ(ier, c.attendu) << c.nom;
    EXPECT_EQ(pile_noms(), c.pile) << c.nom;
  }
  paire ier{};
  sc2_tendre_cable(1, 1030, false, vi{5}, vd{1.0}, ier);
  EXPECT_EQ(ier, (paire{err_non_loi_cable, 3}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"GBD_LOI_LST_Chercher", "SC2_Tendre_Cable"}));
}

TEST_F(Cables, TensionAuDelaDeLaLoi) {
  // An elastic then plastic law of top fpd = 1640 / 1.15 = 1426.1: a tension of 1450 (stresses positive in
  // compression) takes its elastic strain -1450 / Ep, where the law gives -fpd; 1000 is on the elastic branch.
  const double fpd = 1640.0 / 1.15;
  creer_loi(3, 1020, acier_palier(ep, fpd).starts, acier_palier(ep, fpd).colonnes);
  paire ier{};
  std::vector<sc2_cable_plafonne> plafonnes;
  sc2_tendre_cable(1, 1020, true, vi{5, 6}, vd{-1450.0, -1000.0}, ier, &plafonnes);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(sc2_err_nbre_messages(), 0);
  ASSERT_EQ(plafonnes.size(), 1u);
  EXPECT_EQ(plafonnes[0].num_zone, 5);
  EXPECT_EQ(plafonnes[0].sigma, -1450.0);
  EXPECT_DOUBLE_EQ(plafonnes[0].sigma_loi, -fpd);
  for (const auto& [zone, e] : {std::pair{5, -1450.0 / ep}, std::pair{6, -1000.0 / ep}}) {
    const std::array<double, 6> s = etat(zone);
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(s[static_cast<std::size_t>(k)], e) << zone << " " << k;
  }
  // Without the list, the same strains.
  sc2_tendre_cable(1, 1020, false, vi{5}, vd{-1450.0}, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_DOUBLE_EQ(etat(5)[4], -1450.0 / ep);
}

TEST_F(Cables, TensionSansDeformationElastique) {
  // No strain stands for the stress: a law that never gives it and has no positive modulus at zero strain
  // to take the elastic strain with, or a stress that is not finite (even on a law that has that modulus).
  struct cas {
    const char* nom;
    indep::loi loi;
    double sigma;
  };
  const double fpd = 1000.0, ey = fpd / ep;
  for (const cas& c : {
           cas{"contrainte nulle partout", {{0.0}, {{0.0}}}, -1450.0},
           cas{"module negatif", {{-1.0, -ey, ey}, {{fpd, 0.0}, {0.0, -ep}, {-fpd, 0.0}}}, -1450.0},
           cas{"contrainte infinie", acier_palier(ep, fpd), -std::numeric_limits<double>::infinity()},
           cas{"contrainte NaN", acier_palier(ep, fpd), std::numeric_limits<double>::quiet_NaN()},
       }) {
    SetUp();  // a fresh library: the law is made anew
    creer_loi(3, 1020, c.loi.starts, c.loi.colonnes);
    paire ier{};
    std::vector<sc2_cable_plafonne> plafonnes;
    sc2_tendre_cable(1, 1020, false, vi{6, 5}, vd{0.0, c.sigma}, ier, &plafonnes);
    EXPECT_EQ(ier, (paire{err_non_epsilon, 5})) << c.nom;
    EXPECT_EQ(pile_noms(), std::vector<std::string>{"SC2_Tendre_Cable"}) << c.nom;
    EXPECT_TRUE(plafonnes.empty()) << c.nom;
  }
}

TEST_F(Cables, ReinitialisationJusquAuPremierAbsent) {
  paire ier{};
  sc2_tendre_cable(1, el, true, vi{5, 6}, vd{1200.0, 600.0}, ier);
  sc2_reinitialiser_cable(1, vi{5, 6, 9, 7}, ier);
  EXPECT_EQ(ier, (paire{err_non_zone, 9}));
  EXPECT_EQ(etat(5), (std::array<double, 6>{}));
  EXPECT_EQ(etat(6), (std::array<double, 6>{}));
}

TEST_F(Cables, InjectionsParLesDeuxMethodes) {
  paire ier{};
  sc2_tendre_cable(1, el, true, vi{5}, vd{1200.0}, ier);
  const double em = 1200.0 / ep;
  // Strain of the plane at the tendon (0, -0.2) of the load frame: 1e-4 + 2e-4 x -0.2.
  const vd plan{1e-4, 2e-4, 0.0};
  const double e0 = 1e-4 - 0.2 * 2e-4;
  sc2_injecter_cable_methode_bp_ec(1, 5, 0.8, plan, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  std::array<double, 6> s = etat(5);
  EXPECT_EQ(s[0], 0.8);
  EXPECT_DOUBLE_EQ(s[1], em - e0);
  EXPECT_DOUBLE_EQ(s[2], em);  // unchanged
  EXPECT_DOUBLE_EQ(s[3], em);
  EXPECT_DOUBLE_EQ(s[4], em);
  sc2_fixer_modif_lois_zone(1, 5, s[0], s[1], s[2], s[3], s[4], 3e-4, ier);
  sc2_injecter_cable_methode_bp_ec(1, 5, 0.8, plan, ier);
  s = etat(5);
  EXPECT_DOUBLE_EQ(s[1], em - e0);  // the same again
  EXPECT_EQ(s[5], 3e-4);            // epsilon_z left as it was
  sc2_injecter_cable_methode_retour_etat_zero(1, 5, plan, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  s = etat(5);
  EXPECT_EQ(s[0], 1.0);
  EXPECT_DOUBLE_EQ(s[1], em - e0);
  EXPECT_DOUBLE_EQ(s[2], em);
  EXPECT_DOUBLE_EQ(s[3], em - e0);
  EXPECT_DOUBLE_EQ(s[4], em);
  EXPECT_EQ(s[5], 0.0);
}

TEST_F(Cables, InjectionRefusee) {
  paire ier{};
  // Inactive tendon.
  sc2_injecter_cable_methode_retour_etat_zero(1, 5, vd{0, 0, 0}, ier);
  EXPECT_EQ(ier, (paire{err_cable_inactif, 0}));
  EXPECT_EQ(pile_noms(), std::vector<std::string>{"SC2_Injecter_Cable"});
  // Active tendon in an inactive mother.
  sc2_activer_zone(1, 1, false, false, ier);
  sc2_tendre_cable(1, el, false, vi{5}, vd{1200.0}, ier);
  sc2_injecter_cable_methode_bp_ec(1, 5, 0.5, vd{0, 0, 0}, ier);
  EXPECT_EQ(ier, (paire{err_mere_inactive, 1}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"GBD_SECT_Pt_Zone_Mere", "SC2_Injecter_Cable"}));
  sc2_activer_zone(1, 1, true, false, ier);
  sc2_injecter_cable_methode_bp_ec(1, 5, 0.5, vd{0, 0}, ier);
  EXPECT_EQ(ier, (paire{err_dim_deform, 2}));
  sc2_activer_zone(1, 7, true, false, ier);
  sc2_injecter_cable_methode_bp_ec(1, 7, 0.5, vd{0, 0, 0}, ier);
  EXPECT_EQ(ier, (paire{err_pts_cable, 0}));
  sc2_injecter_cable_methode_bp_ec(1, 9, 0.5, vd{0, 0, 0}, ier);
  EXPECT_EQ(ier, (paire{err_non_zone, 9}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"GBD_ZONE_Chercher", "GBD_SECT_Chercher_Zone", "LOC_Chercher_Zone",
                                                   "SC2_Injecter_Cable"}));
}

TEST_F(Cables, EtatPermanent) {
  paire ier{};
  sc2_tendre_cable(1, el, true, vi{5, 6}, vd{1200.0, 900.0}, ier);
  sc2_injecter_cable_methode_retour_etat_zero(1, 6, vd{1e-4, 0.0, 0.0}, ier);  // 6 grouted, 5 not
  const std::array<double, 6> avant5 = etat(5), avant6 = etat(6);
  sc2_etat_permanent(1, 3, el_perm, el_final, 0.3, 0.9, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  // The modular ratio of the final laws, the tendon's to its concrete's.
  const double n = ef / ecf;
  for (const auto& [zone, avant, rho] :
       {std::tuple{5, avant5, 0.3}, std::tuple{6, avant6, 0.9}}) {
    const std::array<double, 6> s = etat(zone);
    // (Lp(em) - n Lc(em - ea)) / Ef, Lf^-1(Lp(eb)), and Lf^-1(Lp(em)): the
    // part left free keeps the permanent stress Lp(em).
    const double ea = (ep * avant[4] - n * ec * (avant[4] - avant[1])) / ef;
    EXPECT_EQ(s[0], rho) << zone;
    EXPECT_DOUBLE_EQ(s[1], ea) << zone;
    EXPECT_DOUBLE_EQ(s[2], ep * avant[2] / ef) << zone;
    EXPECT_DOUBLE_EQ(s[3], ep * avant[4] / ef) << zone;
    EXPECT_EQ(s[4], avant[4]) << zone;
    EXPECT_EQ(s[5], 0.0) << zone;
  }
}

// An external tendon has no concrete around it: at the section level (no
// mother) or in a hollow (a mother without material), the host's stress in
// the permanent state is 0 and no modular ratio is taken, so epsilon_a =
// Lp(em) / Ef.
TEST_F(Cables, EtatPermanentCablesExterieurs) {
  paire ier{};
  constructeur c(2);
  c.zone(1, sc2_par_contour, 1, rectangle(-0.2, -0.3, 0.2, 0.3))
      .zone(2, sc2_par_contour, sc2_par_sans_materiau, rectangle(-0.1, -0.1, 0.1, 0.1), true, 1)
      .zone(5, sc2_par_semis, 3, {{0.0, -0.5}}, false)
      .param(5, 1e-3, 2e-3)
      .zone(6, sc2_par_semis, 3, {{0.0, 0.0}}, false, 2)
      .param(6, 1e-3, 0.0);
  sc2_tendre_cable(2, el, false, vi{5, 6}, vd{1200.0, 900.0}, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  sc2_etat_permanent(2, 3, el_perm, el_final, 0.0, 1.0, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  for (const auto& [zone, tension] : {std::pair{5, 1200.0}, std::pair{6, 900.0}}) {
    std::array<double, 6> s{};
    sc2_lire_modif_lois_zone(2, zone, s[0], s[1], s[2], s[3], s[4], s[5], ier);
    const double em = tension / ep;
    EXPECT_DOUBLE_EQ(s[1], ep * em / ef) << zone;
    EXPECT_DOUBLE_EQ(s[3], ep * em / ef) << zone;
    EXPECT_EQ(s[4], em) << zone;
  }
}

// Tendons of one material grouted in two concretes: each takes the modular
// ratio of its final law to the final law of the concrete around it, and that
// concrete's permanent stress. Tendon 5 lies in zone 1 (ec, ecf), tendon 8 in
// zone 2 (ec2, ec2f); both are grouted at the plane 3e-4 + 5e-4 z, so that the
// concrete at each holds the strain e0 of that plane there. A final law of the
// concrete around a tendon without a positive modulus at the start of its
// compressive side gives no ratio: (54070, that concrete's zone).
TEST_F(Cables, EtatPermanentDansDeuxBetons) {
  constexpr double ec2 = 40000.0, ec2f = 44000.0;
  for (const int etat : {el, el_perm}) creer_loi(2, etat, {0.0}, {{0.0, ec2}});
  creer_loi(2, el_final, {0.0}, {{0.0, ec2f}});
  constructeur c(2);
  c.zone(1, sc2_par_contour, 1, rectangle(-0.2, -0.3, 0.2, 0.1))
      .zone(2, sc2_par_contour, 2, rectangle(-0.2, 0.1, 0.2, 0.3))
      .zone(5, sc2_par_semis, 3, {{0.0, -0.2}}, false, 1)
      .param(5, 1e-3, 2e-3)
      .zone(8, sc2_par_semis, 3, {{0.0, 0.2}}, false, 2)
      .param(8, 1e-3, 2e-3);
  paire ier{};
  sc2_tendre_cable(2, el_perm, false, vi{5, 8}, vd{1200.0, 900.0}, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  const vd plan{3e-4, 5e-4, 0.0};
  for (const int zone : {5, 8}) sc2_injecter_cable_methode_retour_etat_zero(2, zone, plan, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  sc2_etat_permanent(2, 3, el_perm, el_final, 0.0, 1.0, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  struct attendu {
    int zone;
    double tension, e_perm, e_final, e0;
  };
  for (const attendu& a : {attendu{5, 1200.0, ec, ecf, 3e-4 - 0.2 * 5e-4},
                           attendu{8, 900.0, ec2, ec2f, 3e-4 + 0.2 * 5e-4}}) {
    std::array<double, 6> s{};
    sc2_lire_modif_lois_zone(2, a.zone, s[0], s[1], s[2], s[3], s[4], s[5], ier);
    // Lp(em) = Ep em with em = tension / Ep; the concrete's permanent stress
    // at the tendon is e_perm e0, converted with n = Ef / e_final.
    const double sigma_pm = a.tension, sigma_bpm = a.e_perm * a.e0, n = ef / a.e_final;
    EXPECT_DOUBLE_EQ(s[1], (sigma_pm - n * sigma_bpm) / ef) << a.zone;
    EXPECT_DOUBLE_EQ(s[3], sigma_pm / ef) << a.zone;  // the part left free keeps Lp(em)
  }

  // Zone 1 still has a modulus in 1006 and 1007; zone 2 none, then a negative one.
  creer_loi(3, 1006, {0.0}, {{0.0, ef}});
  creer_loi(3, 1007, {0.0}, {{0.0, ef}});
  for (const int etat : {1006, 1007}) creer_loi(1, etat, {0.0}, {{0.0, ec}});
  creer_loi(2, 1006, {0.0}, {{5.0}});
  creer_loi(2, 1007, {0.0}, {{0.0, -ec2}});
  for (const int etat : {1006, 1007}) {
    sc2_etat_permanent(2, 3, el_perm, etat, 0.0, 1.0, ier);
    EXPECT_EQ(ier, (paire{err_module_beton_cable, 2})) << etat;
    EXPECT_EQ(pile_noms(), std::vector<std::string>{"SC2_Etat_Permanent"}) << etat;
  }
}

TEST_F(Cables, EtatPermanentAuDelaDeLaLoiFinale) {
  // Tendons 5 and 6 tensioned to 1200 and 900 under the linear law, with the isostatic prestress
  // (epsilon_b = e) or without it (epsilon_b = 0); the final law is elastic (Ef) up to 1000 then flat:
  // the permanent stress Lp(em) = 1200 (and Lp(eb) with the isostatic prestress) is beyond its reach, so
  // ep (and eb) become the elastic strain 1200 / Ef, where the final law gives 1000: the tendon is
  // recorded once; 900 inverts to 900 / Ef.
  creer_loi(3, 1008, acier_palier(ef, 1000.0).starts, acier_palier(ef, 1000.0).colonnes);
  creer_loi(1, 1008, {0.0}, {{0.0, ec}});
  for (const bool iso : {true, false}) {
    paire ier{};
    sc2_tendre_cable(1, el_perm, iso, vi{5, 6}, vd{1200.0, 900.0}, ier);
    std::vector<sc2_cable_plafonne> plafonnes;
    sc2_etat_permanent(1, 3, el_perm, 1008, 0.0, 1.0, ier, &plafonnes);
    EXPECT_EQ(ier, (paire{0, 0})) << iso;
    ASSERT_EQ(plafonnes.size(), 1u) << iso;
    EXPECT_EQ(plafonnes[0].num_zone, 5) << iso;
    EXPECT_DOUBLE_EQ(plafonnes[0].sigma, 1200.0) << iso;
    EXPECT_DOUBLE_EQ(plafonnes[0].sigma_loi, 1000.0) << iso;
    EXPECT_DOUBLE_EQ(etat(5)[2], iso ? 1200.0 / ef : 0.0) << iso;
    EXPECT_DOUBLE_EQ(etat(6)[2], iso ? 900.0 / ef : 0.0) << iso;
    EXPECT_DOUBLE_EQ(etat(5)[3], 1200.0 / ef) << iso;
    EXPECT_DOUBLE_EQ(etat(6)[3], 900.0 / ef) << iso;
  }
}

TEST_F(Cables, ModuleALOrigineDuCoteDeLaTraction) {
  // A law of 200000 MPa on the tension side up to -1200 and of nothing on the compression side (stresses
  // positive in compression): a tension of 1300 takes the elastic strain -1300 / 200000 = -0.0065 of the
  // tension side, where the law gives -1200; the permanent state divides by that modulus too.
  const double es = 200000.0;
  creer_loi(3, 1020, {-1.0, -0.006, 0.0}, {{-1200.0, 0.0}, {0.0, es}, {0.0, 0.0}});
  creer_loi(1, 1020, {0.0}, {{0.0, ec}});
  paire ier{};
  std::vector<sc2_cable_plafonne> plafonnes;
  sc2_tendre_cable(1, 1020, false, vi{5}, vd{-1300.0}, ier, &plafonnes);
  EXPECT_EQ(ier, (paire{0, 0}));
  ASSERT_EQ(plafonnes.size(), 1u);
  EXPECT_EQ(plafonnes[0].sigma, -1300.0);
  EXPECT_DOUBLE_EQ(plafonnes[0].sigma_loi, -1200.0);
  EXPECT_DOUBLE_EQ(etat(5)[4], -0.0065);
  // Not grouted, the host's stress is 0: epsilon_a = Lp(em) / 200000 = -1200 / 200000; the same law gives
  // Lp(em) at em, which epsilon_p keeps (not the end -0.006 of the flat part).
  plafonnes.clear();
  sc2_etat_permanent(1, 3, 1020, 1020, 0.0, 1.0, ier, &plafonnes);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_TRUE(plafonnes.empty());
  EXPECT_DOUBLE_EQ(etat(5)[1], -0.006);
  EXPECT_DOUBLE_EQ(etat(5)[3], -0.0065);
}

TEST_F(Cables, EtatPermanentRefuse) {
  paire ier{};
  sc2_etat_permanent(1, 3, el_perm, el_final, 0.3, 0.9, ier);
  EXPECT_EQ(ier, (paire{err_non_cable, 3}));  // no active tendon of material 3
  sc2_etat_permanent(1, 3, el_perm, 1099, 0.3, 0.9, ier);
  EXPECT_EQ(ier, (paire{err_non_loi_cable, 3}));
  creer_loi(3, 1006, {0.0}, {{5.0}});  // no modulus at zero strain
  sc2_etat_permanent(1, 3, el_perm, 1006, 0.3, 0.9, ier);
  EXPECT_EQ(ier, (paire{err_module_cable, 3}));
  EXPECT_EQ(pile_noms(), std::vector<std::string>{"SC2_Etat_Permanent"});
  creer_loi(3, 1007, {0.0}, {{0.0, -ef}});  // a modulus that is not positive
  sc2_etat_permanent(1, 3, el_perm, 1007, 0.3, 0.9, ier);
  EXPECT_EQ(ier, (paire{err_module_cable, 3}));
}

}  // namespace
