#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "aide_solveurs.hpp"
#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/solvers/sc2_efforts_generalises.hpp"

namespace {

using namespace aide;

constexpr int el = 1010;  // limit state of the tests

// The prepared sections of the plain and of the creep-aware solver as these tests read them.
struct ordinaire {
  static constexpr const char* nom_calcul = "LOC_Zone_Calcul";
  static constexpr const char* nom_section = "EFF_Section_Calcul";
  static void preparer(gbd_section& s, int etat, paire& ier) { eff_section_calcul(s, etat, ier); }
  static int nbre_zones() { return eff_nbre_zones(); }
  static const Zone_loc_type* zone(int rang) { return eff_zone_loc(rang); }
  static std::array<double, 2> point() { return eff_point_table(); }
  static double surface(int rang) { return eff_surface_rang_zone(rang); }
  static void vider() { eff_vider(); }
};

struct fluage {
  static constexpr const char* nom_calcul = "LOC_G_Zone_Calcul";
  static constexpr const char* nom_section = "EFF_G_Section_Calcul";
  static void preparer(gbd_section& s, int etat, paire& ier) { eff_g_section_calcul(s, etat, ier); }
  static int nbre_zones() { return eff_g_nbre_zones(); }
  static const Zone_g_loc_type* zone(int rang) { return eff_g_zone_loc(rang); }
  static std::array<double, 2> point() { return eff_g_point_table(); }
  static double surface(int rang) { return eff_g_surface_rang_zone(rang); }
  static void vider() { eff_g_vider(); }
};

template <class S>
struct PreparationPar : bibliotheque_vide {
  // Concrete (material 1) and steel (material 2) laws, both linear.
  void SetUp() override {
    bibliotheque_vide::SetUp();
    creer_loi(1, el, {0.0}, {{0.0, 30000.0}});
    creer_loi(2, el, {0.0}, {{0.0, 200000.0}}, sc2_par_materiau);
  }
  // Prepares the section for the solver S, the error stack cleared first.
  static paire preparer(gbd_section& s, int etat = el) {
    paire ier{-1, -1};
    sc2_err_effacer();
    S::preparer(s, etat, ier);
    return ier;
  }
};

// The plain solver's own preparation.
using Preparation = PreparationPar<ordinaire>;

// What both solvers prepare alike: records, daughters, mothers, areas, failures and their names.
template <class S>
struct PreparationDesDeuxSolveurs : PreparationPar<S> {};
using Solveurs = ::testing::Types<ordinaire, fluage>;
TYPED_TEST_SUITE(PreparationDesDeuxSolveurs, Solveurs);

TYPED_TEST(PreparationDesDeuxSolveurs, SectionSansZone) {
  constructeur c(1);
  EXPECT_EQ(this->preparer(c.section())[0], 0);
  EXPECT_EQ(TypeParam::nbre_zones(), 0);
  EXPECT_EQ(TypeParam::zone(1), nullptr);
  EXPECT_EQ(TypeParam::surface(1), 0.0);
}

TYPED_TEST(PreparationDesDeuxSolveurs, TypesDeTrouDesFilles) {
  struct cas {
    int type_trou;
    double encombrement;
  };
  for (const cas k : {cas{sc2_par_encombrement, 5e-4}, cas{sc2_par_materiau, 3e-4}, cas{sc2_par_sans_trou, 0.0}}) {
    sc2_quitter();
    creer_loi(1, el, {0.0}, {{0.0, 1.0}});
    creer_loi(2, el, {0.0}, {{0.0, 1.0}}, k.type_trou);
    constructeur c(1);
    c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1))
        .zone(2, sc2_par_profil, 2, {{0.1, 0.5}, {0.4, 0.9}}, true, 1)
        .param(2, 3e-4, 5e-4);
    ASSERT_EQ(this->preparer(c.section()), (paire{0, 0}));
    EXPECT_EQ(TypeParam::zone(2)->p_encombrement, k.encombrement) << k.type_trou;
    EXPECT_DOUBLE_EQ(TypeParam::surface(1), 1.0 - 0.5 * k.encombrement) << k.type_trou;  // plate 0.5 long
    EXPECT_DOUBLE_EQ(TypeParam::surface(2), 0.5 * 3e-4);
  }
}

TYPED_TEST(PreparationDesDeuxSolveurs, ZoneInactiveAvecMateriauDemandeSaLoi) {
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1)).zone(2, sc2_par_contour, 3, rectangle(2, 0, 3, 1), false);
  EXPECT_EQ(this->preparer(c.section()), (paire{err_non_loi, 3}));
  EXPECT_EQ(pile_noms(),
            (std::vector<std::string>{"GBD_LOI_LST_Chercher", TypeParam::nom_calcul, TypeParam::nom_section}));
}

TYPED_TEST(PreparationDesDeuxSolveurs, MereAbsenteOuInactive) {
  {
    constructeur c(1);
    c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1)).zone(2, sc2_par_semis, 2, {{0.5, 0.5}}, true, 9);
    EXPECT_EQ(this->preparer(c.section()), (paire{err_non_mere, 9}));
    EXPECT_EQ(pile_noms(),
              (std::vector<std::string>{"GBD_ZONE_Chercher", "GBD_SECT_Chercher_Zone", "GBD_SECT_Pt_Zone_Mere",
                                        TypeParam::nom_calcul, TypeParam::nom_section}));
  }
  {
    constructeur c(2);
    c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1), false).zone(2, sc2_par_semis, 2, {{0.5, 0.5}}, true, 1);
    EXPECT_EQ(this->preparer(c.section()), (paire{err_mere_inactive, 1}));
    EXPECT_EQ(pile_noms(), (std::vector<std::string>{TypeParam::nom_calcul, TypeParam::nom_section}));
  }
  {
    // An inactive daughter of an inactive mother is no error.
    constructeur c(3);
    c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1), false).zone(2, sc2_par_semis, 2, {{0.5, 0.5}}, false, 1);
    EXPECT_EQ(this->preparer(c.section()), (paire{0, 0}));
  }
}

TYPED_TEST(PreparationDesDeuxSolveurs, FillesRefuseesSelonLeTypeDeLaMere) {
  struct cas {
    const char* nom;
    int type_mere;
    double c_mere;
    int type_fille;
    double c_fille;
    paire attendu;
  };
  const std::vector<point> trame = rectangle(0, 0, 1, 1);
  for (const cas k : {
           cas{"trame pleine, semis partiel", sc2_par_trame, 1.0, sc2_par_semis, 0.5, {err_type_mere, 2}},
           cas{"trame vide, semis partiel", sc2_par_trame, 0.0, sc2_par_semis, 0.5, {0, 0}},
           cas{"trame pleine, semis plein", sc2_par_trame, 1.0, sc2_par_semis, 1.0, {0, 0}},
           cas{"trame dans une trame", sc2_par_trame, 0.0, sc2_par_trame, 1.0, {err_type_mere, 2}},
           cas{"contour dans une trame", sc2_par_trame, 1.0, sc2_par_contour, 1.0, {0, 0}},
           cas{"fille d'un semis", sc2_par_semis, 1.0, sc2_par_contour, 1.0, {err_type_mere, 2}},
           cas{"fille d'un profil", sc2_par_profil, 1.0, sc2_par_semis, 1.0, {err_type_mere, 2}},
       }) {
    sc2_quitter();
    creer_loi(1, el, {0.0}, {{0.0, 1.0}});
    constructeur c(1);
    const auto forme = [&](int type) {
      return type == sc2_par_semis ? std::vector<point>{{0.5, 0.5}} : trame;
    };
    c.zone(1, k.type_mere, 1, forme(k.type_mere)).zone(2, k.type_fille, 1, forme(k.type_fille), true, 1);
    if (k.type_mere != sc2_par_contour) c.remplissage(1, k.c_mere);
    if (k.type_fille != sc2_par_contour) c.remplissage(2, k.c_fille);
    EXPECT_EQ(this->preparer(c.section()), k.attendu) << k.nom;
    if (k.attendu[0] != 0) {
      EXPECT_EQ(pile_noms(), (std::vector<std::string>{"LOC_Liste_Filles", TypeParam::nom_section})) << k.nom;
    }
  }
}

TYPED_TEST(PreparationDesDeuxSolveurs, SurfaceDUneTrameEtDeSesFilles) {
  // Mother 2 x 2, trame 1 x 1 filled 0.4 holding a hole of 0.25 x 0.2.
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 2, 2))
      .zone(2, sc2_par_trame, 1, rectangle(0.5, 0.5, 1.5, 1.5), true, 1)
      .remplissage(2, 0.4)
      .zone(3, sc2_par_contour, sc2_par_sans_materiau, rectangle(0.6, 0.6, 0.85, 0.8), false, 2);
  ASSERT_EQ(this->preparer(c.section()), (paire{0, 0}));
  EXPECT_DOUBLE_EQ(TypeParam::surface(1), 4.0 - (0.05 + 0.4 * (1.0 - 0.05)));
  EXPECT_DOUBLE_EQ(TypeParam::surface(2), 1.0 - 0.05);  // its own fill coefficient is not applied
}

TYPED_TEST(PreparationDesDeuxSolveurs, ContourHoraireEtPointsDansLeRepereDesSollicitations) {
  constructeur c(1);
  std::vector<point> horaire = rectangle(1, 2, 3, 3);
  std::swap(horaire[1], horaire[3]);
  c.zone(1, sc2_par_contour, 1, horaire);
  paire ier{};
  sc2_fixer_repere_sollicitation(1, 1.0, 2.0, std::atan2(1.0, 0.0), ier);  // origin (1, 2), turned by 90 degrees
  ASSERT_EQ(this->preparer(c.section()), (paire{0, 0}));
  EXPECT_DOUBLE_EQ(TypeParam::surface(1), -2.0);
  // The corners (1, 2), (1, 3), (3, 3), (3, 2) are (0, 0), (1, 0), (1, -2), (0, -2) in the frame;
  // the records hold them about the middle of their extent (0.5, -1).
  const std::array<double, 2> o = TypeParam::point();
  EXPECT_NEAR(o[0], 0.5, 1e-15);
  EXPECT_NEAR(o[1], -1.0, 1e-15);
  // Point (3, 2) of the section: 2 along the frame's z axis reversed, i.e. (u, v) = (0, -2).
  const auto& z = *TypeParam::zone(1);
  EXPECT_NEAR(z.yz_points(0, 3) + o[0], 0.0, 1e-15);
  EXPECT_NEAR(z.yz_points(1, 3) + o[1], -2.0, 1e-15);
}

TYPED_TEST(PreparationDesDeuxSolveurs, ViderPuisPreparerDeNouveau) {
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1));
  ASSERT_EQ(this->preparer(c.section()), (paire{0, 0}));
  TypeParam::vider();
  EXPECT_EQ(TypeParam::nbre_zones(), 1);  // kept
  EXPECT_EQ(TypeParam::zone(1), nullptr);
  EXPECT_EQ(TypeParam::surface(1), 0.0);
  TypeParam::vider();  // nothing left: nothing done
  ASSERT_EQ(this->preparer(c.section()), (paire{0, 0}));
  EXPECT_DOUBLE_EQ(TypeParam::surface(1), 1.0);
}

TEST_F(Preparation, EnregistrementsDansLOrdreDesZonesAvecFillesEtMere) {
  // Concrete 2 x 1 with a hole (no material) and two bar groups; zone numbers not in list order.
  constructeur c(1);
  c.zone(30, sc2_par_contour, 1, rectangle(0, 0, 2, 1))
      .zone(10, sc2_par_contour, sc2_par_sans_materiau, rectangle(0.2, 0.2, 0.4, 0.4), false, 30)
      .zone(20, sc2_par_semis, 2, {{0.1, 0.1}, {1.9, 0.1}, {1.0, 0.1}}, true, 30)
      .param(20, 3e-4, 5e-4)
      .zone(40, sc2_par_semis, sc2_par_sans_materiau, {{1.5, 0.9}}, false, 30)
      .param(40, 0.0, 7e-4);
  ASSERT_EQ(preparer(c.section()), (paire{0, 0}));
  ASSERT_EQ(eff_nbre_zones(), 4);
  // The store lists zones by number: 10, 20, 30, 40.
  const Zone_loc_type& trou = *eff_zone_loc(1);
  const Zone_loc_type& barres = *eff_zone_loc(2);
  const Zone_loc_type& beton = *eff_zone_loc(3);
  EXPECT_EQ(trou.num_zone, 10);
  EXPECT_FALSE(trou.active_non_vide);
  EXPECT_EQ(trou.yz_points.colonnes(), 4);
  EXPECT_EQ(trou.rang_zone_mere, 3);
  EXPECT_EQ(beton.tab_rangs_filles, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(beton.rang_zone_mere, 0);
  EXPECT_TRUE(barres.active_non_vide);
  EXPECT_EQ(barres.p_encombrement, 3e-4);  // hole type 2001: by the material area
  EXPECT_EQ(eff_zone_loc(4)->p_encombrement, 7e-4);
  EXPECT_EQ(beton.loi.coeffs(1, 0), 30000.0);
  // Net area: 2 - 0.04 (hole) - 3 x 3e-4 (bars) - 7e-4 (hole point); bars 3 x 3e-4.
  EXPECT_DOUBLE_EQ(eff_surface_zone(30), 2.0 - 0.04 - 9e-4 - 7e-4);
  EXPECT_DOUBLE_EQ(eff_surface_zone(20), 9e-4);
  EXPECT_EQ(eff_surface_zone(10), 0.0);  // a hole counts nothing of its own
  EXPECT_EQ(eff_surface_zone(99), 0.0);
}

TEST_F(Preparation, SectionBrute) {
  constructeur c(1);
  carre_arme(c).zone(4, sc2_par_contour, 7, rectangle(3, 3, 4, 4), false);  // material 7 has no law: not needed here
  ASSERT_EQ(preparer(c.section(), sc2_par_etat_lim_brut), (paire{0, 0}));
  const Zone_loc_type& semis = *eff_zone_loc(2);
  const Zone_loc_type& profil = *eff_zone_loc(3);
  EXPECT_EQ(semis.c_remplissage, 0.0);
  EXPECT_EQ(semis.p_encombrement, 0.0);
  EXPECT_EQ(profil.c_remplissage, 0.5);
  EXPECT_EQ(profil.p_encombrement, 1e-2);
  // Every active zone with a material gets the unit elastic law.
  EXPECT_EQ(eff_zone_loc(1)->loi.coeffs(1, 0), 1.0);
  EXPECT_EQ(eff_zone_loc(1)->loi.epsilons, (std::vector<double>{0.0}));
  EXPECT_EQ(eff_zone_loc(4)->loi.epsilons.size(), 0u);  // inactive: no law copied
  EXPECT_DOUBLE_EQ(eff_surface_zone(1), 1.0 - 0.5 * 0.8 * 1e-2);
}

TEST_F(Preparation, CableInjecteLoiModifieeEtDeformations) {
  constructeur c(1);
  c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1)).zone(2, sc2_par_semis, 2, {{0.5, 0.2}}, true, 1).param(2, 1e-4,
                                                                                                             1e-4);
  paire ier{};
  sc2_fixer_modif_lois_zone(1, 2, 1.0, 0.004, 0.0, 0.004, 0.0065, 0.001, ier);
  vd propre{1e-4, 2e-4, -3e-4};
  sc2_fixer_deform_zone(1, 2, false, sc2_par_def_finale, propre, ier);
  ASSERT_EQ(preparer(c.section()), (paire{0, 0}));
  const Zone_loc_type& cable = *eff_zone_loc(2);
  EXPECT_EQ(cable.epsilon_a, 0.004);
  EXPECT_EQ(cable.epsilon_m, 0.0065);
  EXPECT_EQ(cable.epsilon_z, 0.001);
  EXPECT_EQ(cable.type_deform, sc2_par_def_finale);
  // The own plane about the table's point o (the middle of the extent of the five points, the
  // square's centre (0.5, 0.5)): its strain there.
  const std::array<double, 2> o = eff_point_table();
  EXPECT_NEAR(o[0], 0.5, 1e-15);
  EXPECT_NEAR(o[1], 0.5, 1e-15);
  const vd propre_o{propre[0] + propre[1] * 0.5 - propre[2] * 0.5, propre[1], propre[2]};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(cable.deform_zone[k], propre_o[k], 1e-18);
  // 200000 (x + 0.004) - 200000 x 0 shifted: the stress at x is 200000 (x + 0.004).
  EXPECT_DOUBLE_EQ(cable.loi.epsilons[0], -0.004);
  EXPECT_DOUBLE_EQ(cable.loi.coeffs(0, 0), 800.0);
}

}  // namespace
