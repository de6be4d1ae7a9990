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

// The spacing of the doubles at 2**e .. 2**(e+1): 2**(e-52).
double ulp_binade(int e) { return std::ldexp(1.0, e - 52); }

// Values as written: equal when their difference lies within the sum of what
// each may be off by, in order otherwise, whatever their size.
// What each may be off by, by hand: 0.3 lies in [2**-2, 2**-1), its
// decimal rounded to a double may be off by 2**-54; 0.6 and 0.9 in
// [2**-1, 1) by 2**-53; 1000.9 and 1000 in [2**9, 2**10) by 2**-43 = 1.1E-13;
// a sum or a difference adds its own spacing besides.
TEST(UefUtilit, ComparaisonDesValeursEcrites) {
  const double e_03 = ulp_binade(-2), e_06 = ulp_binade(-1), e_09 = ulp_binade(-1);
  const double e_1000 = ulp_binade(9);
  struct cas {
    uef_ecrit a, b;
    int attendu;
  } const table[] = {
      // 0.8999999999999999 and 0.9, 1.1E-16 apart, within 3.9E-16.
      {{0.3 + 0.6, e_03 + e_06 + e_09}, {0.9, e_09}, 0},
      // 0.8999999999999773 and 0.9, 2.3E-14 apart, within 2.3E-13: the web of
      // a tee (Z_SUP-Z_INF) with Z_SUP 1000.9 and Z_INF 1000.
      {{1000.9 - 1000.0, 2 * e_1000 + e_09}, {0.9, e_09}, 0},
      // 0.20000000000004547, (1000.2-1000.), and 0.2.
      {{1000.2 - 1000.0, 2 * e_1000 + ulp_binade(-3)}, {0.2, ulp_binade(-3)}, 0},
      // The same values, exact, are apart.
      {uef_ecrit(1000.9 - 1000.0), uef_ecrit(0.9), -1},
      {uef_ecrit(0.3 + 0.6), uef_ecrit(0.9), -1},
      // A difference equal to the sum of the two is within; beyond, it is not.
      {{1.0 + 4 * ulp_binade(0), 2 * ulp_binade(0)}, {1.0, 2 * ulp_binade(0)}, 0},
      {{1.0 + 5 * ulp_binade(0), 2 * ulp_binade(0)}, {1.0, 2 * ulp_binade(0)}, 1},
      // What a real written brings does not make values apart by more equal.
      {{1860.00001, ulp_binade(10)}, {1860.0, ulp_binade(10)}, 1},
      {{355.0, ulp_binade(8)}, {354.99999, ulp_binade(8)}, 1},
      {{0.89999999, e_06}, {0.9, e_09}, -1},
      {{double(0.15f), ulp_binade(-3)}, {0.15, ulp_binade(-3)}, 1},  // a single's rounding
      {uef_ecrit(0.0), uef_ecrit(-0.0), 0},
      {uef_ecrit(1e-300), uef_ecrit(0.0), 1},
      {uef_ecrit(-1e-300), uef_ecrit(0.0), -1},
      {uef_ecrit(grand), uef_ecrit(grand), 0},
      {uef_ecrit(grand), uef_ecrit(1e300), 1},
      // An infinite value is equal to none but itself.
      {{std::numeric_limits<double>::infinity(), 0.0}, {grand, grand}, 1},
  };
  for (const cas& c : table) {
    EXPECT_EQ(uef_comparer_ecrits(c.a, c.b), c.attendu) << c.a.valeur << " " << c.b.valeur;
    EXPECT_EQ(uef_comparer_ecrits(c.b, c.a), -c.attendu) << c.b.valeur << " " << c.a.valeur;
  }
  EXPECT_EQ(uef_comparer_ecrits({1.0 + ulp_binade(0), ulp_binade(0)}, 1.0), 0);  // a bound of the program
  EXPECT_EQ(uef_comparer_ecrits(uef_ecrit(1.0 + ulp_binade(0)), 1.0), 1);
  EXPECT_NE(0.3 + 0.6, 0.9);
  // 1000.9 is 1000 + 7916483719987 x 2**-43 (0.9 x 2**43 = 7916483719987.2):
  // 0.2 x 2**-43 below 1000.9, 2.3E-14.
  EXPECT_NEAR(0.9 - (1000.9 - 1000.0), 0.2 * ulp_binade(9), 1e-16);
}

// What a value computed from values as written may be off by: that of its
// terms, weighed by an exact factor, and the spacing of the doubles at it.
TEST(UefUtilit, CalculDesValeursEcrites) {
  struct cas {
    uef_ecrit calcule, attendu;
  } const table[] = {
      // 1 + 2 is 3 exactly, off by the spacing at 3, 2**-51.
      {uef_ecrit(1.0) + uef_ecrit(2.0), {3.0, ulp_binade(1)}},
      {uef_ecrit(3.0) - uef_ecrit(2.0), {1.0, ulp_binade(0)}},
      {uef_ecrit{0.3, ulp_binade(-2)} + uef_ecrit{0.6, ulp_binade(-1)},
       {0.3 + 0.6, ulp_binade(-2) + 2 * ulp_binade(-1)}},
      // 2 x 0.5 off by 2 x 2**-53, then the spacing at 1.
      {2.0 * uef_ecrit{0.5, ulp_binade(-1)}, {1.0, 2 * ulp_binade(-1) + ulp_binade(0)}},
      {uef_ecrit{3.0, ulp_binade(1)} / 2.0, {1.5, ulp_binade(0) + ulp_binade(0)}},
      {-2.0 * uef_ecrit{0.5, ulp_binade(-1)}, {-1.0, 2 * ulp_binade(-1) + ulp_binade(0)}},
  };
  for (const cas& c : table) {
    EXPECT_EQ(c.calcule.valeur, c.attendu.valeur);
    EXPECT_EQ(c.calcule.arrondi, c.attendu.arrondi) << c.attendu.valeur;
  }
}

// Two values computed with: each within its own bounds, then in the order of
// their values as written; equal as written, one value, the first's as
// written within the bounds of both.
TEST(UefUtilit, OrdreDesValeursEcrites) {
  const double f = double(0.15f), g = double(0.45f / 3.0f);  // 0.15000000596 and 0.14999999106
  ASSERT_GT(f, g);
  const uef_ecrit e_015 = {0.15, ulp_binade(-3)}, e_045_sur_3 = {0.45 / 3, ulp_binade(-2) / 3 + ulp_binade(-3)};
  const uef_ecrit e_09 = {0.9, ulp_binade(-1)};
  const uef_borne_option aucune, un = uef_borne_incluse(1), zero = uef_borne_incluse(0);
  struct cas {
    double lu_1;
    uef_ecrit ecrit_1;
    double lu_2;
    uef_ecrit ecrit_2;
    double attendu_1, attendu_2;
    uef_borne_option min_1 = {}, max_1 = {}, min_2 = {}, max_2 = {};
  } const table[] = {
      // Equal as written, reversed as read: both the first as written.
      {f, e_015, g, e_045_sur_3, 0.15, 0.15},
      {double(0.9f), e_09, double(0.3f + 0.6f), {0.3 + 0.6, ulp_binade(-2) + 2 * ulp_binade(-1)}, 0.9, 0.9},
      // (1000.9-1000.) read 0.900024414 (1000.9 is read 1000.900024414): 0.8999999999999773.
      {double(1000.9f - 1000.0f), {1000.9 - 1000.0, 2 * ulp_binade(9) + ulp_binade(-1)}, double(0.9f), e_09,
       1000.9 - 1000.0, 1000.9 - 1000.0},
      // FY (30000000.+355.-30000000.) FU 355: read 356 and 355, both 355.
      {356.0, {355.0, 4 * ulp_binade(24) + ulp_binade(8)}, 355.0, {355.0, ulp_binade(8)}, 355.0, 355.0},
      // FAVO (2.4-1.4) DEFA 1, at most 1 and at least 1: read 1.00000012
      // (past 1), 0.9999999999999998 as written: both 1.
      {double(2.4f - 1.4f), {2.4 - 1.4, 2 * ulp_binade(1) + ulp_binade(-1)}, 1.0, uef_ecrit(1.0), 1.0, 1.0, aucune,
       un, un, aucune},
      // FAVO (30000000.+1.1-30000000.-0.1) DEFA 1: read 1.9 past 1, 1 as written.
      {1.9, {30000000. + 1.1 - 30000000. - 0.1, 4 * ulp_binade(24)}, 1.0, uef_ecrit(1.0), 1.0, 1.0, aucune, un, un,
       aucune},
      // MIN (1000.1-1000.-0.1) MAX 0, at most 0 and at least 0: 0 and 0.
      {double(1000.1f - 1000.0f - 0.1f), {1000.1 - 1000.0 - 0.1, 2 * ulp_binade(9)}, 0.0, uef_ecrit(0.0), 0.0, 0.0,
       aucune, zero, zero, aucune},
      // Apart as written, one value as read: both as written.
      {double(0.0035f), {0.0035, ulp_binade(-9)}, double(0.00350000001f), {0.00350000001, ulp_binade(-9)}, 0.0035,
       0.00350000001},
      // Reversed as read: both as written.
      {1.0, uef_ecrit(1.0), 0.5, uef_ecrit(2.0), 1.0, 2.0},
      // FAVO (30000001.1-30000000.9+0.8) DEFA 5: 1.000000003 as written (1
      // within what it may be off by), read 2.8: brought onto its bound 1
      // before the pair is ordered.
      {2.8, {30000001.1 - 30000000.9 + 0.8, 4 * ulp_binade(24)}, 5.0, uef_ecrit(5.0), 1.0, 5.0, aucune, un, un,
       aucune},
      // In the order as written: as read.
      {double(0.05f), {0.05, ulp_binade(-5)}, double(0.2f), {0.2, ulp_binade(-3)}, double(0.05f), double(0.2f)},
      {double(0.9f), e_09, double(0.7f), {0.7, ulp_binade(-1)}, double(0.9f), double(0.7f)},
  };
  for (const cas& c : table) {
    double a = c.lu_1, b = c.lu_2;
    uef_ordonner_comme_ecrits({a, c.ecrit_1, c.min_1, c.max_1}, {b, c.ecrit_2, c.min_2, c.max_2});
    EXPECT_EQ(a, c.attendu_1) << c.ecrit_1.valeur;
    EXPECT_EQ(b, c.attendu_2) << c.ecrit_2.valeur;
  }
  EXPECT_EQ(double(0.0035f), double(0.00350000001f));
  EXPECT_EQ(double(1000.9f - 1000.0f), 0.900024414062500);
  EXPECT_EQ(double(30000000.f + 355.f - 30000000.f), 356.0);
  EXPECT_GT(double(2.4f - 1.4f), 1.0);
}

// Bounds judged on the value as written, a value within what it may be off
// by of a bound being at it; the value computed with is the one as read where
// that lies within the bounds, else the one as written brought within them.
TEST(UefUtilit, Borner) {
  const uef_borne_option aucune;
  const uef_borne_option zero = uef_borne_incluse(0), un = uef_borne_incluse(1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct cas {
    const char* quoi;
    double lu;
    uef_ecrit ecrit;
    uef_borne_option min, max;
    bool accepte;
    double valeur;
  };
  const cas table[] = {
      // (1.3-0.3-1.), 0 as written by the zero rule, read -5.96E-8: at 0
      {"ponderation nulle", double(1.3f - 0.3f - 1.0f), {0.0, 0.0}, zero, un, true, 0.0},
      // (1.3D0-0.3D0-1.D0), -2.2E-16 and off by 4.4E-16: at 0, computed at 0
      {"ponderation nulle en D", 1.3 - 0.3 - 1.0, {1.3 - 0.3 - 1.0, 4.4e-16}, zero, un, true, 0.0},
      // (1.D0+1.3D0-0.3D0-1.D0) for ">= 1": 0.9999999999999998, at 1
      {"coefficient a 1", 1.0 + 1.3 - 0.3 - 1.0, {1.0 + 1.3 - 0.3 - 1.0, 8.9e-16}, un, aucune, true, 1.0},
      // (1.3-0.3) for "> 1": at 1, refused
      {"enrobage a 1", double(1.3f - 0.3f), {1.3 - 0.3, 4.4e-16}, uef_borne_exclue(1), aucune, false, 0.0},
      // 2.3 as written, read 0.5, for "> 1": computed at 2.3
      {"enrobage lu 0.5", 0.5, {2.3, 1e-8}, uef_borne_exclue(1), aucune, true, 2.3},
      // 1475.7 as written, read 1477.5, for "<= 1476": computed at 1475.7
      {"tension lue 1477.5", 1477.5, {1475.7, 2e-8}, aucune, uef_borne_incluse(1476), true, 1475.7},
      {"tension 1477.5", 1477.5, {1477.5, 2.3e-13}, aucune, uef_borne_incluse(1476), false, 0.0},
      // 0.01 read 0.00999999978 for ">= 0.01": computed at 0.01
      {"rayon 0.01", double(0.01f), {0.01, 1.7e-18}, uef_borne_incluse(0.01), uef_borne_incluse(10), true, 0.01},
      // read within its bounds: as read
      {"rayon 0.5", double(0.5f), {0.5, 1.1e-16}, uef_borne_incluse(0.01), uef_borne_incluse(10), true, 0.5},
      {"rayon 0.3", double(0.3f), {0.3, 5.6e-17}, uef_borne_incluse(0.01), uef_borne_incluse(10), true,
       double(0.3f)},
      // 10.0000001 read 10: refused as written
      {"rayon 10.0000001", 10.0, {10.0000001, 1.8e-15}, uef_borne_incluse(0.01), uef_borne_incluse(10), false, 0.0},
      {"pas un nombre", 0.5, {nan, 0.0}, aucune, aucune, false, 0.0},
  };
  for (const cas& c : table) {
    double lu = c.lu;
    EXPECT_EQ(uef_borner(lu, c.ecrit, c.min, c.max), c.accepte) << c.quoi;
    EXPECT_EQ(lu, c.accepte ? c.valeur : c.lu) << c.quoi;
  }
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
