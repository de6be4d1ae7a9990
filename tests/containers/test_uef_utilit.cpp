#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "commun/capture.hpp"
#include "containers/uef_utilit.hpp"

namespace {

constexpr double grand = std::numeric_limits<double>::max();

TEST(UefUtilit, AssertEtAvertissement) {
  const auto vrai = executer_dans_processus([] { uef_assert(true, "rien"); });
  EXPECT_EQ(vrai.statut, 0);
  EXPECT_EQ(vrai.sortie, "");
  const auto faux = executer_dans_processus([] { uef_assert(false, "X"); });
  EXPECT_EQ(faux.statut, 1);
  EXPECT_EQ(faux.sortie, " X\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  const auto avert = executer_dans_processus([] { uef_avertissement("X"); });
  EXPECT_EQ(avert.statut, 0);
  EXPECT_EQ(avert.sortie, " Avertissement:\n   -X\n");
  const auto num = executer_dans_processus([] { uef_traiter_erreur_numerique("R", "M"); });
  EXPECT_EQ(num.statut, 1);
  EXPECT_EQ(num.sortie,
            "      - Erreur numerique dans :R\n      - Message :M\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
}

TEST(UefUtilit, PetitsOutils) {
  int v = 4;
  EXPECT_EQ(uef_pp(v), 5);
  EXPECT_EQ(v, 5);
  EXPECT_EQ(uef_double_conditionne(false, 1.0, 2.0), 2.0);
  EXPECT_EQ(uef_entier_conditionne(true, 1, 2), 1);
  const std::vector<int> t{3, 7, 7};
  EXPECT_EQ(uef_localisation_entier(7, t), 2);
  EXPECT_EQ(uef_localisation_entier(9, std::vector<int>{3, 7}), 2147483647);
  EXPECT_EQ(uef_localisation_entier(9, std::vector<int>{}), 2147483647);
  const std::vector<double> d{0.5, std::numeric_limits<double>::quiet_NaN()};
  EXPECT_EQ(uef_localisation_double(std::numeric_limits<double>::quiet_NaN(), d), 2147483647);
  EXPECT_DOUBLE_EQ(uef_distance_points(std::vector<double>{0, 0, 0}, std::vector<double>{1, 2, 2}), 3.0);
}

TEST(UefUtilit, TestsDExposants) {
  const std::vector<double> num{8.0}, den{0.5};
  EXPECT_TRUE(uef_division_vecteurs_licite(num, den, 4.0));   // 4 - 0 <= 4
  EXPECT_FALSE(uef_division_vecteurs_licite(num, den, 3.0));
  EXPECT_TRUE(uef_multiplication_vecteurs_licite(num, den, 3.0));  // 4 + 0 > 3
  EXPECT_FALSE(uef_multiplication_vecteurs_licite(num, den, 4.0));
  EXPECT_TRUE(uef_multiplication_vecteurs_licite({}, {}, 0.0));
  const std::vector<double> inf{std::numeric_limits<double>::infinity()};
  EXPECT_FALSE(uef_division_vecteurs_licite(inf, den, 1e9));
}

// Values as written: equal when they differ by the rounding of doubles only
// (a few units in the last place), in order otherwise; single-precision
// rounding is no double rounding.
TEST(UefUtilit, ComparaisonDesValeursEcrites) {
  const double un_plus = [](int ulps) {
    double v = 1.0;
    for (int i = 0; i < ulps; ++i) v = std::nextafter(v, 2.0);
    return v;
  }(4);
  struct cas {
    double a, b;
    int attendu;
  } const table[] = {
      {0.3 + 0.6, 0.9, 0},          // 0.8999999999999999 and 0.9
      {0.1 + 0.2, 0.3, 0},          // 0.30000000000000004 and 0.3
      {0.7 * 3, 2.1, 0},            // 2.0999999999999996 and 2.1
      {1860.0 * 2 / 2, 1860.0, 0},
      {un_plus, 1.0, 0},            // 4 units in the last place apart
      {std::nextafter(un_plus, 2.0), 1.0, 1},
      {0.89999999, 0.9, -1},
      {double(0.15f), 0.15, 1},     // 0.15000000596046448: a single's rounding
      {1860.00001, 1860.0, 1},
      {355.0, 354.99999, 1},
      {0.0, -0.0, 0},
      {1e-300, 0.0, 1},
      {-1e-300, 0.0, -1},
      {grand, grand, 0},
      {grand, 1e300, 1},
      {std::numeric_limits<double>::infinity(), grand, 1},
  };
  for (const cas& c : table) {
    EXPECT_EQ(uef_comparer_ecrits(c.a, c.b), c.attendu) << c.a << " " << c.b;
    EXPECT_EQ(uef_comparer_ecrits(c.b, c.a), -c.attendu) << c.b << " " << c.a;
  }
  EXPECT_NE(0.3 + 0.6, 0.9);
  EXPECT_NE(0.1 + 0.2, 0.3);
  EXPECT_NE(0.7 * 3, 2.1);
}

// Two values as read keep the order of their values as written.
TEST(UefUtilit, OrdreDesValeursEcrites) {
  const double f = double(0.15f), g = double(0.45f / 3.0f);  // 0.15000000596 and 0.14999999106
  ASSERT_GT(f, g);
  struct cas {
    double lu_1, ecrit_1, lu_2, ecrit_2, attendu_1, attendu_2;
  } const table[] = {
      // Equal as written, reversed as read: the second takes the first as read.
      {f, 0.15, g, 0.45 / 3, f, f},
      {double(0.9f), 0.9, double(0.3f + 0.6f), 0.3 + 0.6, double(0.9f), double(0.9f)},
      // Apart as written, one value as read: both as written.
      {double(0.0035f), 0.0035, double(0.00350000001f), 0.00350000001, 0.0035, 0.00350000001},
      // Reversed as read: both as written.
      {1.0, 1.0, 0.5, 2.0, 1.0, 2.0},
      // In the order as written: as read.
      {double(0.05f), 0.05, double(0.2f), 0.2, double(0.05f), double(0.2f)},
      {double(0.9f), 0.9, double(0.7f), 0.7, double(0.9f), double(0.7f)},
  };
  for (const cas& c : table) {
    double a = c.lu_1, b = c.lu_2;
    uef_ordonner_comme_ecrits(a, c.ecrit_1, b, c.ecrit_2);
    EXPECT_EQ(a, c.attendu_1);
    EXPECT_EQ(b, c.attendu_2);
  }
  EXPECT_EQ(double(0.0035f), double(0.00350000001f));
}

// Positive as written and as read: 1E-50 as written is read 0 in single precision.
TEST(UefUtilit, PositifEcritEtLu) {
  EXPECT_TRUE(uef_positif_ecrit_et_lu(0.01, double(0.01f)));
  EXPECT_FALSE(uef_positif_ecrit_et_lu(1e-50, double(float(1e-25) * float(1e-25))));
  EXPECT_FALSE(uef_positif_ecrit_et_lu(0.0, 0.0));
  EXPECT_FALSE(uef_positif_ecrit_et_lu(-1.0, -1.0));
  EXPECT_TRUE(uef_positif_ecrit_et_lu(1e-50, 1e-50));  // a double keeps it
}

TEST(UefUtilit, Intersections) {
  struct cas {
    uef_point2 a, b, c, d, attendu;
  } const table[] = {
      {{0, 0}, {2, 0}, {1, -1}, {1, 3}, {1, 0}},
      {{0, 0}, {2, 0}, {2, 0}, {2, 5}, {2, 0}},  // touching at an end
      {{0, 0}, {1, 0}, {2, -1}, {2, 1}, {grand, grand}},
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {grand, grand}},  // parallel
  };
  for (const cas& c : table) EXPECT_EQ(uef_point_intersection_segments(c.a, c.b, c.c, c.d), c.attendu);
  EXPECT_EQ(uef_point_intersection_lignes({0, 0}, {1, 1}, {2, 0}, {0, 1}), (uef_point2{2, 2}));
  EXPECT_EQ(uef_point_intersection_lignes({0, 0}, {1, 1}, {2, 0}, {2, 2}), (uef_point2{grand, grand}));
}

TEST(UefUtilit, RechercheDeRacine) {
  // Newton step for x*x - 2: the search adds -f/f'.
  const auto pas = [](double x) { return -(x * x - 2.0) / (2.0 * x); };
  EXPECT_EQ(uef_racine_fonction(pas, 0.0, 4.0, 0, 1e-12), grand);
  // A negative step ends the search at once (the step itself is compared, not its magnitude).
  EXPECT_EQ(uef_racine_fonction(pas, 0.0, 4.0, 50, 1e-12), 2.0);
  // Halving steps towards sqrt(2) from below.
  const double racine = std::sqrt(2.0);
  const auto moitie = [&](double x) { return (racine - x) / 2.0; };
  EXPECT_NEAR(uef_racine_fonction(moitie, 1.0, 1.5, 100, 1e-12), racine, 2e-12);
  EXPECT_EQ(uef_racine_fonction(moitie, 1.0, 1.1, 100, 1e-12), grand);  // ends outside the interval
  EXPECT_EQ(uef_racine_fonction([](double) { return 1.0; }, 0.0, 1.0, 10, 0.5), grand);
}

TEST(UefUtilit, TrisEtIndex) {
  EXPECT_EQ(uef_tri_ordre_decroissant_entier(std::vector<int>{1, 2, 3, 4}), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(uef_tri_ordre_croissant_entier(std::vector<int>{1, 3, 2}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(uef_index_croissant_double(std::vector<double>{0.5, -1.0, 2.0}), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(uef_index_croissant_entier(std::vector<int>{7}), (std::vector<int>{1}));
  EXPECT_EQ(uef_tri_ordre_croissant_double(std::vector<double>{}), (std::vector<double>{}));
  const std::vector<int> desordre{5, -3, 9, 0, 9, -7, 2, 2, 8};
  const auto tri = uef_tri_ordre_croissant_entier(desordre);
  EXPECT_EQ(tri, (std::vector<int>{-7, -3, 0, 2, 2, 5, 8, 9, 9}));
  const auto index = uef_index_decroissant_entier(desordre);
  for (std::size_t i = 1; i < index.size(); ++i)
    EXPECT_GE(desordre[index[i - 1] - 1], desordre[index[i] - 1]);
  EXPECT_EQ(uef_tri_ordre_decroissant_double(std::vector<double>{2, 9, 1, 9}), (std::vector<double>{9, 9, 2, 1}));
}

}  // namespace
