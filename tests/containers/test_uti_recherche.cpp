/*
 * Checks search, count, sort, neighbour and shift helpers on lists of integers, reals and
 * fixed-length strings. Tables of cases or literal vectors go in, and the searches answer with a
 * position counted from 1, or 0 for nothing found. A separate count says how many leading elements
 * take part, so several cases give one smaller than the vector. A count beyond the array ends the
 * process, which is why the last test isolates its calls and compares exit status and printed
 * text.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "commun/capture.hpp"
#include "containers/uti_divers.hpp"
#include "uti_console.hpp"

namespace {

// lglis is the count handed to the routine and may be below the size of liste, zero or negative;
// maxi and mini are the expected positions.
struct CasRang {
  std::vector<int> liste;
  int lglis;
  int maxi;
  int mini;
};

TEST(UtiRecherche, RangsDesExtremesDonnentLaDerniereOccurrence) {
  // With {5, 9, 2, 9} the maximum 9 stands at 2 and 4, and 4 is expected. With {3, 7, 7, 1} and a
  // count of 2, only 3 and 7 are seen, so the results are 2 and 1 instead of 3 and 4.
  const CasRang cas[] = {
      {{5, 9, 2, 9}, 4, 4, 3}, {{4, 4, 4}, 3, 3, 3}, {{2, 1, 1}, 3, 1, 3},
      {{3, 7, 7, 1}, 4, 3, 4}, {{3, 7, 7, 1}, 2, 2, 1}, {{1}, 0, 0, 0},
      {{1}, -3, 0, 0},         {{}, 0, 0, 0},
  };
  for (const CasRang& c : cas) {
    EXPECT_EQ(uti_rang_valeur_maxi_e(c.liste, c.lglis), c.maxi);
    EXPECT_EQ(uti_rang_valeur_mini_e(c.liste, c.lglis), c.mini);
    const std::vector<float> s(c.liste.begin(), c.liste.end());
    const std::vector<double> d(c.liste.begin(), c.liste.end());
    EXPECT_EQ(uti_rang_valeur_maxi_s(s, c.lglis), c.maxi);
    EXPECT_EQ(uti_rang_valeur_mini_s(s, c.lglis), c.mini);
    EXPECT_EQ(uti_rang_valeur_maxi_d(d, c.lglis), c.maxi);
    EXPECT_EQ(uti_rang_valeur_mini_d(d, c.lglis), c.mini);
  }
}

TEST(UtiRecherche, RangDuMaximumDUneTableRegardeLaPremiereValeur) {
  // Records of 2 values: (3, 100), (8, 0), (8, -1), (1, 50).
  const std::vector<int> t = {3, 100, 8, 0, 8, -1, 1, 50};
  EXPECT_EQ(uti_rang_valeur_maxi_t_e(t, 2, 4), 3);
  EXPECT_EQ(uti_rang_valeur_maxi_t_e(t, 2, 2), 2);
  EXPECT_EQ(uti_rang_valeur_maxi_t_e(t, 2, 0), 0);
}

TEST(UtiRecherche, TriCroissant) {
  std::vector<int> a = {3, 1, 2, 3, 0};
  uti_tri_croissant_e(a, 5);
  EXPECT_EQ(a, (std::vector<int>{0, 1, 2, 3, 3}));

  std::vector<int> b = {9, 4, 7, 1};
  uti_tri_croissant_e(b, 3);  // only the head takes part
  EXPECT_EQ(b, (std::vector<int>{4, 7, 9, 1}));

  for (int lglis : {0, 1, -2}) {
    std::vector<int> c = {5, 2};
    uti_tri_croissant_e(c, lglis);
    EXPECT_EQ(c, (std::vector<int>{5, 2}));
  }

  std::vector<int> d = {INT_MIN, INT_MAX, -1, 0, INT_MIN};
  uti_tri_croissant_e(d, 5);
  EXPECT_EQ(d, (std::vector<int>{INT_MIN, INT_MIN, -1, 0, INT_MAX}));

  std::vector<float> s = {2.5f, -1.0f, 2.5f, 0.125f};
  uti_tri_croissant_s(s, 4);
  EXPECT_EQ(s, (std::vector<float>{-1.0f, 0.125f, 2.5f, 2.5f}));
}

TEST(UtiRecherche, PositionDUneValeur) {
  const std::vector<int> v = {1, 7, 7};
  // The first match wins here, unlike the searches for extremes, which return the last.
  EXPECT_EQ(uti_rang_valeur_v_e(7, v, 3), 2);
  EXPECT_EQ(uti_rang_valeur_v_e(5, v, 3), 0);
  EXPECT_EQ(uti_rang_valeur_v_e(7, v, 1), 0);
  EXPECT_EQ(uti_rang_valeur_v_e(7, std::span<const int>(), 0), 0);  // n = 0 reads nothing

  const std::vector<float> s = {0.5f, 0.1f};
  EXPECT_EQ(uti_rang_valeur_v_s(0.1f, s, 2), 2);
  EXPECT_EQ(uti_rang_valeur_v_s(0.1000001f, s, 2), 0);  // exact equality

  // Records of 3 values; the first value of each is looked at.
  const std::vector<int> t = {4, 9, 9, 9, 4, 4, 9, 0, 0};
  EXPECT_EQ(uti_rang_valeur_t_e(9, t, 3, 3), 2);
  EXPECT_EQ(uti_rang_valeur_t_e(0, t, 3, 3), 0);
  EXPECT_EQ(uti_nb_valeurs_t_e(9, t, 3, 3), 2);
  EXPECT_EQ(uti_nb_valeurs_t_e(4, t, 3, 3), 1);
  EXPECT_EQ(uti_nb_valeurs_v_e(9, t, 9), 4);
  EXPECT_EQ(uti_nb_valeurs_v_e(9, t, 0), 0);
}

TEST(UtiRecherche, ChainesCompareesAvecBlancs) {
  const std::vector<chaine<4>> noms = {"XY", "AB", "AB  ", "C"};
  // Both sides are treated as padded with blanks, so positions 2 and 3 hold equal strings and the
  // first is returned. Extra trailing blanks in the sought text do not matter, while the C of ABC
  // does.
  EXPECT_EQ(uti_rang_valeur_v_c<4>("AB", noms, 4), 2);
  EXPECT_EQ(uti_rang_valeur_v_c<4>("AB      ", noms, 4), 2);
  EXPECT_EQ(uti_rang_valeur_v_c<4>("ABC", noms, 4), 0);
  EXPECT_EQ(uti_rang_valeur_v_c<4>("AB", noms, 1), 0);
  EXPECT_EQ(uti_nb_valeurs_v_c<4>("AB", noms, 4), 2);
  EXPECT_EQ(uti_nb_valeurs_v_c<4>("C", noms, 3), 0);
  // Records of 2 strings.
  EXPECT_EQ(uti_rang_valeur_t_c<4>("AB", noms, 2, 2), 2);
  EXPECT_EQ(uti_rang_valeur_t_c<4>("XY", noms, 2, 2), 1);
  EXPECT_EQ(uti_rang_valeur_t_c<4>("C", noms, 2, 2), 0);
}

TEST(UtiRecherche, SommeEtParite) {
  const std::vector<int> v = {1, 2, 3, 4};
  EXPECT_EQ(uti_somme_vecteur_e(v, 4), 10);
  EXPECT_EQ(uti_somme_vecteur_e(v, 0), 0);
  const std::vector<int> grand = {INT_MAX, 1};
  EXPECT_EQ(uti_somme_vecteur_e(grand, 2), INT_MIN);  // 32-bit arithmetic wraps
  for (int i : {0, 2, -4, INT_MIN}) EXPECT_TRUE(uti_entier_pair(i)) << i;
  // In C++ the remainder of -3 by 2 is -1, so a test for a remainder equal to 1 would miss
  // negative odd numbers.
  for (int i : {1, -3, INT_MAX}) EXPECT_FALSE(uti_entier_pair(i)) << i;
}

// val is the reference value, which need not be in v; attendu is the expected position, or 0 when
// no neighbour exists.
struct CasVoisin {
  int val;
  std::vector<int> v;
  int attendu;
};

TEST(UtiRecherche, PositionPrecedentEtSuivant) {
  // The nearest value strictly below val is sought. Among equals the later one replaces the
  // earlier, except that val - 1 cannot be bettered and ends the scan at once. For INT_MIN that
  // subtraction would overflow, and nothing lies below it anyway.
  const CasVoisin precedent[] = {
      {5, {1, 3, 3, 8, 4, 4}, 5},  // the first 4: 4 = 5 - 1 stops the scan
      {5, {1, 3, 3, 8}, 3},        // the last 3
      {5, {6, 9}, 0},
      {5, {}, 0},
      {INT_MIN, {INT_MIN, 0}, 0},
      {INT_MIN + 1, {INT_MIN, INT_MIN}, 1},
  };
  for (const CasVoisin& c : precedent)
    EXPECT_EQ(uti_position_precedent_e(c.val, c.v, static_cast<int>(c.v.size())), c.attendu) << c.val;

  const CasVoisin suivant[] = {
      {5, {9, 7, 7, 6, 6}, 4},  // the first 6 stops the scan
      {5, {9, 7, 7, 1}, 3},     // the last 7
      {5, {1, 5}, 0},
      {INT_MAX, {INT_MAX}, 0},
  };
  for (const CasVoisin& c : suivant)
    EXPECT_EQ(uti_position_suivant_e(c.val, c.v, static_cast<int>(c.v.size())), c.attendu) << c.val;
}

TEST(UtiRecherche, VoisinsDansLOrdreDesValeursAbsolues) {
  // The order is 0, -1, 1, -2, 2 and so on: by absolute value, the negative first. INT_MIN comes
  // last, and its absolute value does not fit an int, so plain negation would overflow.
  const CasVoisin suivant[] = {
      {-3, {5, -4, 3, 3}, 3},  // 3 follows -3 directly
      {3, {5, -4, -4, 4}, 2},  // -4 comes before 4 and 5; its first occurrence
      {3, {-3, 2, 1}, 0},      // nothing comes after 3
      {0, {0, -1, 1}, 2},
      {-2, {INT_MIN, 2}, 2},
  };
  for (const CasVoisin& c : suivant)
    EXPECT_EQ(uti_position_suivant_abs_e(c.val, c.v, static_cast<int>(c.v.size())), c.attendu) << c.val;

  const CasVoisin precedent[] = {
      {3, {1, -2, 2}, 3},     // 2 comes after -2 and before 3
      {3, {2, -3, 1}, 2},     // -3 comes just before 3
      {-4, {3, -3, 3}, 3},    // the last 3
      {-4, {5, 4, -5}, 0},
      {INT_MIN, {INT_MAX, -1}, 1},
  };
  for (const CasVoisin& c : precedent)
    EXPECT_EQ(uti_position_precedent_abs_e(c.val, c.v, static_cast<int>(c.v.size())), c.attendu) << c.val;
}

TEST(UtiRecherche, TypeDeCroissance) {
  const std::vector<float> a = {1, 2, 2, 3}, b = {1, 3, 2, 5}, c = {1, 2, 3};
  // 2 means strictly increasing, 1 increasing with equal neighbours, 0 that a value drops. Fewer
  // than two values give 2.
  EXPECT_EQ(uti_type_croissance_s(a, 4), 1);
  EXPECT_EQ(uti_type_croissance_s(b, 4), 0);
  EXPECT_EQ(uti_type_croissance_s(c, 3), 2);
  EXPECT_EQ(uti_type_croissance_s(b, 1), 2);
  EXPECT_EQ(uti_type_croissance_s(b, 0), 2);
  EXPECT_EQ(uti_type_croissance_s(b, 2), 2);
}

TEST(UtiRecherche, SuppressionDUneValeur) {
  std::vector<int> v = {4, 1, 4, 2};
  int n = 4;
  uti_supprime_e_vecteur(v, 4, n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 2);
  EXPECT_EQ(v[3], 2);  // positions after the count keep their contents
  int zero = 0;
  uti_supprime_e_vecteur(v, 1, zero);
  EXPECT_EQ(zero, 0);
}

TEST(UtiRecherche, DecalageDUneListe) {
  // Source positions 1 to 3 overlap the target at position 3. Copying in place from the front
  // would overwrite the 3 before it is read and leave 1, 2, 1, 2, 1.
  std::vector<int> v = {1, 2, 3, 0, 0};
  uti_decale_liste_e(v, 2, 3);  // writes positions 3 to 5
  EXPECT_EQ(v, (std::vector<int>{1, 2, 1, 2, 3}));

  // A negative shift overlaps the other way, so here it is a copy from the end that would destroy
  // values; position 4 is read but not written.
  std::vector<int> w = {1, 2, 3, 4};
  uti_decale_liste_e(w, -1, 3);  // reads positions 2 to 4
  EXPECT_EQ(w, (std::vector<int>{2, 3, 4, 4}));

  std::vector<int> x = {1, 2};
  uti_decale_liste_e(x, 0, 2);
  uti_decale_liste_e(x, 5, 0);
  EXPECT_EQ(x, (std::vector<int>{1, 2}));
}

TEST(UtiRechercheArret, CompteAuDelaDuTableauArreteLeCalcul) {
  const std::vector<int> v = {1, 2, 3};
  std::vector<int> w(3, 0);
  struct {
    std::function<void()> appel;
    std::string nom, raison;
  } const cas[] = {
      {[&] { uti_rang_valeur_maxi_e(v, 4); }, "UTI_RANG_VALEUR_MAXI_E", "tableau trop court"},
      {[&] { uti_decale_liste_e(w, -1, 3); }, "UTI_DECALE_LISTE_E", "tableau trop court"},  // would read position 4
      {[&] { uti_rang_valeur_t_e(1, v, 2, 3); }, "UTI_RANG_VALEUR_T_E", "tableau trop court"},
      {[&] { uti_rang_valeur_t_e(1, v, 0, 3); }, "UTI_RANG_VALEUR_T_E", "dimensions incorrectes"},
  };
  for (const auto& c : cas) {
    const auto r = executer_dans_processus(c.appel);
    EXPECT_EQ(r.statut, 1) << c.nom;
    EXPECT_EQ(r.sortie, uti_test_refus(c.nom, c.raison));
  }
}

}  // namespace
