#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "mechanics/store/aide_store.hpp"
#include "mechanics/store/sc2_axes_principaux.hpp"
#include "mechanics/store/sc2_sections.hpp"

namespace {

constexpr double pi = 3.141592653589793;
constexpr double degre = pi / 180.0;

// The second moments in the axes of the coordinates of a section whose
// principal inertias are i1 about the axis at theta from y and i2 about the
// axis at theta + 90 degrees: Iy = i1 c2 + i2 s2, Iz = i1 s2 + i2 c2,
// Iyz = (i2 - i1) s c (so that Iy c2 + Iz s2 - 2 s c Iyz = i1).
std::array<double, 3> moments_tournes(double i1, double i2, double theta) {
  const double c = std::cos(theta), s = std::sin(theta);
  return {i1 * c * c + i2 * s * s, i1 * s * s + i2 * c * c, (i2 - i1) * s * c};
}

TEST(AxesPrincipaux, RegleDeCasEnCas) {
  // A section of area 0.18 and extent 0.64 near the origin: equal within
  // 2 A l (2^-24 l) = 8.8E-9.
  const double a = 0.18, l = 0.64, place = 0x1p-50 * 0.4;
  const double egalite = 2.0 * a * l * (0x1p-24 * l + place);
  // The 0.30 x 0.60 rectangle turned by 45 degrees: 0.3 0.6^3 / 12 = 0.0054
  // about its long direction's normal, 0.6 0.3^3 / 12 = 0.00135 across.
  const std::array<double, 3> r45 = moments_tournes(0.0054, 0.00135, 45.0 * degre);
  const std::array<double, 3> r30 = moments_tournes(0.0054, 0.00135, 30.0 * degre);
  // The I of 200 x 384 (flanges 16, web 10 mm) on its mean lines, turned by
  // 45.001 degrees: I1 = 2 (0.2 x 0.016) 0.184^2 + 0.010 x 0.368^3 / 12 =
  // 2.58208E-4 about the strong axis, I2 = 2 x 0.016 x 0.2^3 / 12 =
  // 2.13333E-5 about the weak one; Iz - Iy = (I1 - I2) cos(90.002 degrees)
  // = -8.3E-9 is no tie beside its bound (2.4E-10 for A = 0.01008, l = 0.39),
  // though 14000 times smaller than Iyz: the weak axis at -44.999 degrees.
  const double i1 = 2.0 * 0.2 * 0.016 * 0.184 * 0.184 + 0.010 * 0.368 * 0.368 * 0.368 / 12.0;
  const double i2 = 2.0 * 0.016 * 0.008 / 12.0;
  const std::array<double, 3> i_tourne = moments_tournes(i1, i2, 45.001 * degre);
  struct cas {
    const char* nom;
    sc2_inerties_centrales s;
    double alpha, i_y, i_z;
  };
  const std::vector<cas> table = {
      // The same inertia about every axis, rounding in Iz - Iy and in Iyz: the frame's axes.
      {"carre", {0.0021333, 0.0021333 + egalite / 2.0, -egalite / 2.0, a, l, place}, 0.0, 0.0021333,
       0.0021333 + egalite / 2.0},
      // Equal inertias with a product: +45 degrees whatever sign rounding leaves to Iz - Iy.
      {"rectangle a 45 degres", {r45[0], r45[1], r45[2], a, l, place}, pi / 4, 0.0054, 0.00135},
      {"Iz - Iy au plus", {r45[0], r45[1] + egalite / 2.0, r45[2], a, l, place}, pi / 4, 0.0054 + egalite / 4.0,
       0.00135 + egalite / 4.0},
      {"Iz - Iy au moins", {r45[0] + egalite / 2.0, r45[1], r45[2], a, l, place}, pi / 4, 0.0054 + egalite / 4.0,
       0.00135 + egalite / 4.0},
      // Beyond the bound the product turns the axes where it vanishes, the
      // sign of Iz - Iy choosing the axis: about -45 degrees here, Y across.
      {"Iz - Iy au dela", {r45[0], r45[1] + 3.0 * egalite, r45[2], a, l, place},
       0.5 * std::atan(2.0 * r45[2] / (3.0 * egalite)), 0.00135 + 1.5 * egalite, 0.0054 + 1.5 * egalite},
      {"rectangle a 30 degres", {r30[0], r30[1], r30[2], a, l, place}, 30.0 * degre, 0.0054, 0.00135},
      {"I a 45.001 degres", {i_tourne[0], i_tourne[1], i_tourne[2], 0.01008, 0.39, place}, -44.999 * degre, i2, i1},
      // A product that is rounding of a zero keeps the axes, Iz below Iy.
      {"produit nul", {0.0054, 0.00135, 0.5e-12 * a * l * l, a, l, place}, 0.0, 0.0054, 0.00135},
      // Far away the places carry more: 2^-50 of 1E9 m widens the bound 24
      // times at l = 0.64, and the rectangle keeps its +45 degrees.
      {"loin", {r45[0], r45[1] + 6.0 * egalite, r45[2], a, l, 0x1p-50 * 1e9}, pi / 4, 0.0054 + 3.0 * egalite,
       0.00135 + 3.0 * egalite},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    const sc2_axes_principaux axes = sc2_axes_principaux_section(c.s);
    EXPECT_NEAR(axes.alpha, c.alpha, 1e-12);
    EXPECT_NEAR(axes.i_y, c.i_y, 1e-13);
    EXPECT_NEAR(axes.i_z, c.i_z, 1e-13);
  }
}

// Axes as read beside axes as written: equal inertias as written decide;
// otherwise the axes as read are kept within what rounding turns (2 egalite
// over I1 - I2: 8.8E-9 x 2 / 0.00405 = 4.3E-6 rad here), those as written
// beyond it.
TEST(AxesPrincipaux, LuesOuEcrites) {
  const double a = 0.18, l = 0.64, place = 0x1p-50 * 0.4;
  const double egalite = 2.0 * a * l * (0x1p-24 * l + place);
  const double tour = 2.0 * egalite / (0.0054 - 0.00135);
  const auto s = [&](const std::array<double, 3>& m) { return sc2_inerties_centrales{m[0], m[1], m[2], a, l, place}; };
  struct cas {
    const char* nom;
    double theta_lu, theta_ecrit, alpha;
  };
  const std::vector<cas> table = {
      // The rectangle at 45 degrees as written, read a little turned: the tie as written.
      {"egalite ecrite", 45.0 * degre + 0.9 * tour, 45.0 * degre, pi / 4},
      {"lues dans l arrondi", 30.0 * degre + 0.9 * tour, 30.0 * degre, 30.0 * degre + 0.9 * tour},
      {"lues au dela", 30.0 * degre + 1.1 * tour, 30.0 * degre, 30.0 * degre},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    const sc2_axes_principaux axes = sc2_axes_principaux_section(s(moments_tournes(0.0054, 0.00135, c.theta_lu)),
                                                                 s(moments_tournes(0.0054, 0.00135, c.theta_ecrit)));
    EXPECT_NEAR(axes.alpha, c.alpha, 1e-10);
    EXPECT_NEAR(axes.i_y, 0.0054, 1e-13);
    EXPECT_NEAR(axes.i_z, 0.00135, 1e-13);
  }
  // Without places as written, the axes as read.
  EXPECT_NEAR(sc2_axes_principaux_section(s(moments_tournes(0.0054, 0.00135, 0.3)), std::nullopt).alpha, 0.3, 1e-12);
}

// A section of unit modulus (law of material 1 under limit state 1010)
// whose points are placed as read at `lus` and as written at `ecrits`.
struct CaracteristiquesEcrites : ::testing::Test {
  void SetUp() override {
    sc2_quitter();
    paire ier{};
    sc2_matrice coeffs(2, 1);
    coeffs(1, 0) = 1.0;
    sc2_creer_loi(1, 1010, std::vector<double>{0.0}, coeffs, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
  }
  void TearDown() override { sc2_quitter(); }

  struct resultats {
    double yg, zg, alpha, e_sx, e_iy, e_iz;
  };
  static resultats caracteristiques(int numero, const std::vector<std::array<double, 2>>& lus,
                                    const std::vector<std::array<double, 2>>& ecrits) {
    paire ier{};
    sc2_creer_section(numero, ier);
    std::vector<int> liste;
    for (std::size_t k = 0; k < lus.size(); ++k) {
      liste.push_back(static_cast<int>(k) + 1);
      sc2_creer_point(numero, liste.back(), lus[k][0], lus[k][1], ier, ecrits[k]);
    }
    sc2_creer_zone(numero, 1, sc2_par_contour, 1, liste, ier);
    sc2_activer_zone(numero, 1, true, false, ier);
    resultats r{};
    sc2_caracteristiques_mecaniques(numero, 1010, r.yg, r.zg, r.alpha, r.e_sx, r.e_iy, r.e_iz, std::nullopt, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
    return r;
  }
};

TEST_F(CaracteristiquesEcrites, AxesDeLaSectionCommeEcrite) {
  // Outlines written to 12 decimals at a building's place, read in single
  // precision there (a step of 2^-19 m beyond 16 m, 1.9E-6 m): their
  // principal axes are those of the section as written, at every place and
  // in either writing; the centroid and the area are those of the points as
  // read (within their rounding of the closed forms).
  // - the 0.40 square turned by 30 degrees, centred on (15.5, 30.5): the
  //   same inertia 0.4^4 / 12 = 0.00213333 about every axis, alpha 0;
  // - the 0.30 x 0.60 rectangle turned by 45 degrees, its long sides along
  //   (-1, 1), centred on (10.3, -7.7): alpha +45 degrees, 0.0054 about Y
  //   along (1, 1), across them;
  // - the equal-leg angle of legs 0.4 x 0.1 from the corner (10.3, -7.7)
  //   (rectangles 0.4 x 0.1 and 0.1 x 0.3): A = 0.07, centroid 19/140 =
  //   0.135714 in from its outer sides, Iy = Iz = 793/840000, int y z dA =
  //   -9/17500: alpha +45 degrees, 7/4800 = 1.458333E-3 about its axis of
  //   symmetry, 361/840000 across it.
  const auto tourne = [](double cy, double cz, double degres, const std::vector<std::array<double, 2>>& l) {
    const double c = std::cos(degres * degre), s = std::sin(degres * degre);
    std::vector<std::array<double, 2>> r;
    // Written to 12 decimals, as a file gives them.
    for (const auto& p : l)
      r.push_back({std::round((cy + c * p[0] - s * p[1]) * 1e12) / 1e12,
                   std::round((cz + s * p[0] + c * p[1]) * 1e12) / 1e12});
    return r;
  };
  const auto simple = [](const std::vector<std::array<double, 2>>& l) {
    std::vector<std::array<double, 2>> r;
    for (const auto& p : l) r.push_back({double(float(p[0])), double(float(p[1]))});
    return r;
  };
  struct forme {
    const char* nom;
    std::vector<std::array<double, 2>> ecrits;
    double yg, zg, aire, alpha, e_iy, e_iz;
  };
  const std::vector<forme> formes = {
      {"carre", tourne(15.5, 30.5, 30.0, {{0.2, 0.2}, {-0.2, 0.2}, {-0.2, -0.2}, {0.2, -0.2}}), 15.5, 30.5, 0.16, 0.0,
       0.0256 / 12.0, 0.0256 / 12.0},
      {"rectangle", tourne(10.3, -7.7, 45.0, {{0.15, 0.3}, {-0.15, 0.3}, {-0.15, -0.3}, {0.15, -0.3}}), 10.3, -7.7,
       0.18, pi / 4, 0.0054, 0.00135},
      {"corniere",
       {{10.3, -7.7}, {10.7, -7.7}, {10.7, -7.6}, {10.4, -7.6}, {10.4, -7.3}, {10.3, -7.3}},
       10.3 + 19.0 / 140.0,
       -7.7 + 19.0 / 140.0,
       0.07,
       pi / 4,
       7.0 / 4800.0,
       361.0 / 840000.0},
  };
  int numero = 1;
  for (const forme& f : formes) {
    for (const bool lu_simple : {false, true}) {
      SCOPED_TRACE(testing::Message() << f.nom << (lu_simple ? " lu en simple precision" : " ecrit avec D"));
      const resultats r = caracteristiques(numero++, lu_simple ? simple(f.ecrits) : f.ecrits, f.ecrits);
      EXPECT_NEAR(r.yg, f.yg, 4e-6);
      EXPECT_NEAR(r.zg, f.zg, 4e-6);
      EXPECT_NEAR(r.e_sx, f.aire, 1e-5 * f.aire);
      EXPECT_NEAR(r.alpha, f.alpha, 1e-12);
      // The same inertia about every axis keeps the inertias as read (off
      // by 2 A l 1.9E-6 m = 3.5E-7 m4 at most), the +45 degrees of equal
      // inertias those as written.
      const double ecart = lu_simple && f.alpha == 0.0 ? 2e-4 : 1e-9;
      EXPECT_NEAR(r.e_iy, f.e_iy, ecart * f.e_iy);
      EXPECT_NEAR(r.e_iz, f.e_iz, ecart * f.e_iz);
    }
  }
}

}  // namespace
