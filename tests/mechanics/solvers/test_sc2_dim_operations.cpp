#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "test_sc2_dim_commun.hpp"

namespace {

using namespace aide_dim;

struct Operations : Dimensionnement {
  std::optional<constructeur> section;

  // The concrete rectangle as zone 1.
  void SetUp() override {
    Dimensionnement::SetUp();
    section.emplace(num_section);
    c().zone(1, sc2_par_contour, beton, rectangle(-b / 2, -h / 2, b / 2, h / 2));
  }
  constructeur& c() { return *section; }
  static paire surfaces(const cas& k) {
    installer(k);
    paire ier{-1, -1};
    loc_surface_zones(k.etats_lim, k.etats, ier);
    return ier;
  }
  static paire remplir(const cas& k) {
    paire ier = surfaces(k);
    EXPECT_EQ(ier, (paire{0, 0}));
    loc_init_c_remplissage(k.etats_lim, k.etats, k.efforts, ier);
    return ier;
  }
  // Surface step, initial fill and variables for the cases.
  static void variables(const cas& k) {
    ASSERT_EQ(remplir(k), (paire{0, 0}));
    paire ier{-1, -1};
    loc_init_vars(el, sc2_dim::glob_nbre_vars, sc2_dim::glob_sym_vars, sc2_dim::glob_rangs_zones_vars, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
  }
  static double surface(int r) { return dim_int_surface(r); }
};

const cas compression({{0.5, 0.0, 0.0}});  // held by the concrete alone

// The area scale of the rectangle b x h with bars at (0, z) for each z given:
// the farthest of its corners and bars from their mean, squared, over 0.5^2.
// The mean is on Oz; the farthest point a corner on the side away from it.
double echelle_rectangle(std::initializer_list<double> z_barres) {
  double somme = 0.0;
  for (const double z : z_barres) somme += z;
  const double z_moyen = somme / static_cast<double>(4 + z_barres.size());
  return ((b / 2) * (b / 2) + (h / 2 + std::fabs(z_moyen)) * (h / 2 + std::fabs(z_moyen))) / 0.25;
}

TEST_F(Operations, SurfacesDesZonesQuiPrennentPart) {
  nappe(c(), 2, {{-0.1, -0.2}, {0.1, -0.2}});
  nappe(c(), 3, {{0.0, 0.2}}, 0.0);  // no material parameter: measured with 1e-4 at the area scale 1
  nappe(c(), 4, {{0.0, 0.0}});
  paire ier{};
  sc2_activer_zone(num_section, 4, false, false, ier);  // never active: takes no part
  sauver_etat();
  ASSERT_EQ(surfaces(compression), (paire{0, 0}));
  // 1e-4 at the area scale 1: the points of the active zones, corners and
  // bars, about (0, -0.2 / 7), the top corners the farthest, 0.15^2 +
  // 0.27857^2 = 0.100102 m2: 0.400408 times 1e-4
  const double echelle = echelle_rectangle({-0.2, -0.2, 0.2});
  EXPECT_NEAR(echelle, 0.400408, 1e-6);
  EXPECT_EQ(surface(1), 0.0);
  EXPECT_DOUBLE_EQ(surface(2), 2e-4);
  EXPECT_DOUBLE_EQ(surface(3), 1e-4 * echelle);
  EXPECT_EQ(surface(4), 0.0);
  double p = 0.0;
  sc2_lire_param_zone(num_section, 3, &p, nullptr, ier);
  EXPECT_DOUBLE_EQ(p, 1e-4 * echelle);
  for (const int z : {2, 3, 4}) EXPECT_EQ(remplissage(z), 0.0) << z;
  EXPECT_EQ(remplissage(1), 1.0);
}

// A sizeable zone without area: clockwise trame, flat trame, profil of one point.
struct SansSurface : Operations, ::testing::WithParamInterface<int> {};

TEST_P(SansSurface, EstRefuseeAvecSonNumero) {
  paire ier{};
  switch (GetParam()) {
    case 0: c().zone(5, sc2_par_trame, acier, {{0.0, 0.0}, {0.0, 0.1}, {0.1, 0.1}}); break;
    case 1: c().zone(5, sc2_par_trame, acier, {{0.0, 0.0}, {0.1, 0.0}, {0.2, 0.0}}); break;
    default: c().zone(5, sc2_par_profil, acier, {{0.0, 0.0}}).param(5, 0.01, 0.01); break;
  }
  sc2_fixer_dimensionnable(num_section, 5, true, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  sauver_etat();
  sc2_err_effacer();
  EXPECT_EQ(surfaces(compression), (paire{err_surface_zone, 5}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"LOC_Surface_Zones"}));
}

INSTANTIATE_TEST_SUITE_P(Cas, SansSurface, ::testing::Values(0, 1, 2));

TEST_F(Operations, SansSurfaceArreteLeCalculEnModeArret) {
  paire ier{};
  c().zone(5, sc2_par_trame, acier, {{0.0, 0.0}, {0.1, 0.0}, {0.2, 0.0}});
  sc2_fixer_dimensionnable(num_section, 5, true, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  sauver_etat();
  ATTENDRE_ARRET_SC2(lignes_arret("LOC_Surface_Zones", "ERR_SURFACE_ZONE"), {
    sc2_err_effacer();
    surfaces(compression);
  });
}

TEST_F(Operations, UneSectionQuiTientSansAcierSArreteAuPremierPalier) {
  nappe(c(), 2, {{0.0, -0.2}});
  sauver_etat();
  ASSERT_EQ(remplir(compression), (paire{0, 0}));
  // the first step, 1e-20 m2 at the area scale 1: about (0, -0.04), 0.15^2 + 0.29^2 = 0.1066 m2, 0.4264
  const double echelle = echelle_rectangle({-0.2});
  EXPECT_NEAR(echelle, 0.4264, 1e-12);
  EXPECT_DOUBLE_EQ(sc2_dim::glob_sect_acier_max, 1e-20 * echelle);
  EXPECT_DOUBLE_EQ(remplissage(2), 1e-20 * echelle / 1e-4);
  EXPECT_EQ(sc2_dim::glob_sauve_c_rempl, (std::vector<double>{1.0, remplissage(2)}));
  const std::vector<std::string> t = trace();
  EXPECT_EQ(compter(t, " Augmentation: "), 1);
  EXPECT_EQ(compter(t, " (init) GBD_ZONE_Fixer_C_Remplissage "), 1);
  EXPECT_EQ(compter(t, " Equilibre atteint avec Aire : 4.264E-21"), 1);
}

// The common area climbs for the second case; the first is not solved again.
TEST_F(Operations, LaireCommuneMonteAvecLesCasSuivants) {
  nappe(c(), 2, {{0.0, -0.2}});
  nappe(c(), 3, {{0.0, 0.2}});
  sauver_etat();
  const cas k({{0.0, 0.05, 0.0}, {0.0, 0.15, 0.0}});
  ASSERT_EQ(remplir(k), (paire{0, 0}));
  const double aire = sc2_dim::glob_sect_acier_max;
  // a step of the ladder 1e-6 x 1.5^(a-1) times the area scale: the bars
  // about (0, 0), the corners the farthest, 0.15^2 + 0.25^2 = 0.085 m2, 0.34
  const double echelle = echelle_rectangle({-0.2, 0.2});
  EXPECT_NEAR(echelle, 0.34, 1e-12);
  const double a = std::log(aire / (1e-6 * echelle)) / std::log(1.5);
  EXPECT_NEAR(a, std::round(a), 1e-9);
  for (const int z : {2, 3}) EXPECT_DOUBLE_EQ(remplissage(z) * 1e-4, aire) << z;
  // the second case holds at that area within the law bounds, and not at the step below
  const std::vector<double> f{0.0, 0.15, 0.0};
  for (const auto& [facteur, attendu] : {std::pair{1.0, 0}, std::pair{1.0 / 1.5, err_equilibre}}) {
    paire ier{};
    for (const int z : {2, 3}) sc2_fixer_c_remplissage(num_section, z, facteur * aire / 1e-4, ier);
    std::vector<double> d{0.0, 0.0, 0.0};
    sc2_solliciter_section(sc2_par_avec_bornes, num_section, el, f, d, ier);
    EXPECT_EQ(ier[0], attendu) << facteur;
  }
  const std::vector<std::string> t = trace();
  EXPECT_EQ(compter(t, "  Num_Sollicitation :            1"), 1);
  EXPECT_EQ(compter(t, "  Num_Sollicitation :            2"), 1);
  EXPECT_EQ(compter(t, " Augmentation:            2    Section acier:  5.1E-07"), 1);  // 1.5e-6 x 0.34
}

TEST_F(Operations, EchelleEpuiseeSansEquilibre) {
  nappe(c(), 2, {{0.0, -0.2}});
  sauver_etat();
  sc2_err_effacer();
  EXPECT_EQ(remplir(cas({{-1e6, 0.0, 0.0}})), (paire{err_dim_aciers, 0}));
  // 1e-6 x 1.5^46 = 125.9499 m2 at the area scale 1; this section's is 0.4264
  EXPECT_DOUBLE_EQ(sc2_dim::glob_sect_acier_max, 125.94992596820732 * echelle_rectangle({-0.2}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"LOC_Init_C_Remplissage"}));
  const std::vector<std::string> t = trace();
  EXPECT_EQ(compter(t, " Augmentation: "), 47);
  EXPECT_EQ(compter(t, " Augmentation:           46    Section acier:  35.8033656218957"), 1);  // 83.96662 x 0.4264
  EXPECT_EQ(compter(t, " Augmentation:           47    Section acier:  53.7050484328436"), 1);
  EXPECT_EQ(compter(t, " Equilibre non atteint avec Aire : 53.7050484328436"), 1);
  EXPECT_EQ(compter(t, " FIN LOC_Init_C_Remplissage"), 1);
}

// Kinds and zone ranks of the variables for layers of bars (zones 2, 3, ...).
struct Symetries {
  const char* nom;
  std::vector<std::vector<point>> nappes;
  std::vector<int> sym;
  std::vector<dim_paire> rangs;
};

const Symetries tableau_symetries[] = {
    {"miroir Oy", {{{0.0, 0.2}}, {{0.0, -0.2}}}, {1, 1, 2}, {{2, 0}, {3, 0}, {3, 2}}},
    {"miroir Oz", {{{0.1, 0.1}}, {{-0.1, 0.1}}}, {1, 1, 3}, {{2, 0}, {3, 0}, {3, 2}}},
    {"symetrie centrale", {{{0.1, 0.2}}, {{-0.1, -0.2}}}, {1, 1}, {{2, 0}, {3, 0}}},
    {"Oy avant Oz", {{{-0.1, 0.2}, {0.1, 0.2}}, {{-0.1, -0.2}, {0.1, -0.2}}}, {1, 1, 2}, {{2, 0}, {3, 0}, {3, 2}}},
    {"plusieurs paires", {{{0.0, 0.2}}, {{0.0, -0.2}}, {{0.0, 0.2}}}, {1, 1, 2, 1, 3, 2},
     {{2, 0}, {3, 0}, {3, 2}, {4, 0}, {4, 2}, {4, 3}}},
};

// The mirrors are about the axes of the section (through the middle of the
// extent of its points), wherever it lies from the origin of the load frame.
TEST_F(Operations, VariablesEtPairesSymetriques) {
  const point places[] = {{0.0, 0.0}, {3.0, 100.0}, {-2000.0, 500.0}};
  for (const point& o : places)
    for (const Symetries& t : tableau_symetries) {
      SCOPED_TRACE(std::string(t.nom) + " en " + std::to_string(o[0]) + ", " + std::to_string(o[1]));
      const auto place = [&](std::vector<point> pts) {
        for (point& p : pts) p = {p[0] + o[0], p[1] + o[1]};
        return pts;
      };
      sc2_quitter();
      creer_lois();
      constructeur k(num_section);
      k.zone(1, sc2_par_contour, beton, place(rectangle(-b / 2, -h / 2, b / 2, h / 2)));
      for (std::size_t i = 0; i < t.nappes.size(); ++i) nappe(k, static_cast<int>(i) + 2, place(t.nappes[i]));
      sauver_etat();
      dim_int_liberer();
      variables(cas({{0.5, 0.5 * o[1], -0.5 * o[0]}}));  // the compression at the section's centre
      EXPECT_EQ(sc2_dim::glob_nbre_vars, static_cast<int>(t.sym.size()));
      EXPECT_EQ(sc2_dim::glob_sym_vars, t.sym);
      EXPECT_EQ(sc2_dim::glob_rangs_zones_vars, t.rangs);
    }
}

TEST_F(Operations, LesVariablesActiventToutesLesZones) {
  nappe(c(), 2, {{0.0, -0.2}});
  c().zone(3, sc2_par_contour, beton, rectangle(0.2, 0.0, 0.3, 0.1), false);
  sauver_etat();
  variables(compression);
  EXPECT_EQ(sc2_dim::glob_sym_vars, (std::vector<int>{glob_simple}));
  bool active = false;
  paire ier{};
  sc2_activite_zone(num_section, 3, active, ier);
  EXPECT_TRUE(active);
}

TEST_F(Operations, BasePreferentielle) {
  sc2_dim::glob_nbre_vars = 2;
  sc2_dim::glob_nbre_sollicitations = 1;
  // m = 2 bound rows + 3 strain rows + 6
  struct {
    int choix;
    std::vector<int> attendu;
  } const tableau[] = {
      {sc2_par_base_preferentielle_reduite, {1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0}},
      {sc2_par_base_preferentielle_complete, {1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
      {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& t : tableau) {
    std::vector<int> i_ligne(11, 0);
    loc_choisir_une_base_preferencielle(t.choix, i_ligne);
    EXPECT_EQ(i_ligne, t.attendu) << t.choix;
  }
  std::vector<int> deja(11, 0);
  deja[3] = 1;
  loc_choisir_une_base_preferencielle(sc2_par_base_preferentielle_reduite, deja);
  EXPECT_EQ(deja[3], 1);
}

// Forces per m2 of a variable's steel at a plane: the bar's stress (less the concrete's where the bar is a
// hole in it), averaged over the zones of a pair.
TEST_F(Operations, EffetDUneVariableSurLesEfforts) {
  nappe(c(), 2, {{0.05, -0.2}});
  nappe(c(), 3, {{0.05, 0.2}});
  sauver_etat();
  variables(compression);
  ASSERT_EQ(sc2_dim::glob_sym_vars, (std::vector<int>{1, 1, 2}));
  const vec3 d{0.001, 0.01, 0.002};
  const double e2 = 0.001 - 0.002 - 0.0001;  // the upper bar at 0.001 + 0.002 - 0.0001 yields
  const double s2 = es * e2, s3 = fyd;
  const vec3 f2{s2, s2 * -0.2, -s2 * 0.05}, f3{s3, s3 * 0.2, -s3 * 0.05};
  vec3 m{};
  loc_mat_acier(1, d, m);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(m[k], f2[k], 1e-9) << k;
  loc_mat_acier(3, d, m);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(m[k], 0.5 * (f2[k] + f3[k]), 1e-9) << k;
}

TEST_F(Operations, EffetDUneBarreQuiTroueLeBeton) {
  c().zone(2, sc2_par_semis, acier, {{0.0, 0.0}}, true, 1).param(2, 1e-4, 1e-4);
  paire ier{};
  sc2_fixer_dimensionnable(num_section, 2, true, ier);
  sauver_etat();
  variables(compression);
  vec3 m{};
  loc_mat_acier(1, {0.001, 0.0, 0.0}, m);  // concrete at 1 per mil: fcd (1 - (1 - 0.5)^2) = 15 MPa
  EXPECT_NEAR(m[0], es * 0.001 - 15.0, 1e-9);
}

TEST_F(Operations, ModificationDuRemplissagePartageeEtJamaisNegative) {
  nappe(c(), 2, {{0.0, 0.2}});
  nappe(c(), 3, {{0.0, -0.2}}, 2e-4);
  sauver_etat();
  variables(compression);
  ASSERT_EQ(sc2_dim::glob_sym_vars, (std::vector<int>{1, 1, 2}));
  paire ier{};
  sc2_fixer_c_remplissage(num_section, 2, 1.0, ier);
  sc2_fixer_c_remplissage(num_section, 3, 1.0, ier);
  loc_modif_c_remplissage(3, 1e-4);  // 0.5e-4 to each zone
  EXPECT_DOUBLE_EQ(remplissage(2), 1.5);
  EXPECT_DOUBLE_EQ(remplissage(3), 1.25);
  loc_modif_c_remplissage(1, -1.0);
  EXPECT_EQ(remplissage(2), 0.0);
  EXPECT_DOUBLE_EQ(remplissage(3), 1.25);
  const std::vector<std::string> t = trace();
  EXPECT_EQ(compter(t, " (modif) GBD_ZONE_Fixer_C_Remplissage "), 3);
  EXPECT_EQ(compter(t, " (modif) GBD_ZONE_Fixer_C_Remplissage  0"), 1);
}

TEST_F(Operations, ControleDeChaqueCas) {
  nappe(c(), 2, {{0.0, -0.2}});
  sauver_etat();
  paire ier{};
  sc2_fixer_c_remplissage(num_section, 2, 10.0, ier);
  const cas k({{0.0, 0.1, 0.0}, {0.0, 0.5, 0.0}, {0.0, 0.0, 0.0}});
  installer(k);
  std::vector<vec3> deforms(3, vec3{9.0, 9.0, 9.0});
  ier = {-1, -1};
  loc_controle_resultat_dimensionnement(k.etats_lim, k.etats, k.efforts, deforms, ier);
  EXPECT_EQ(ier, (paire{err_equilibre, 0}));
  // the first case holds: its plane is an equilibrium within the bounds
  std::vector<double> d{0.0, 0.0, 0.0};
  sc2_solliciter_section(sc2_par_avec_bornes, num_section, el, std::vector<double>{0.0, 0.1, 0.0}, d, ier);
  for (std::size_t k2 = 0; k2 < 3; ++k2) EXPECT_NEAR(deforms[0][k2], d[k2], 1e-12);
  EXPECT_EQ(deforms[1], (vec3{9.0, 9.0, 9.0}));
  const std::vector<std::string> t = trace();
  EXPECT_EQ(compter(t, "                                             Controle  du dimensionnement"), 1);
  EXPECT_EQ(compter(t, "               ==> Controle  sous sollicitation  :           1  ok"), 1);
  EXPECT_EQ(compter(t, "               ==> Controle  sous sollicitation  :           2  Non OK"), 1);
  EXPECT_EQ(compter(t, "                                          Fin du Controle  du dimensionnement"), 1);
  EXPECT_EQ(compter(t, "sollicitation  :           3"), 0);
}

}  // namespace
