/*
 * Checks element-wise array operations in integer, single, double and string forms: filling,
 * copying, converting, combining, picking records by a list of positions and applying an operator
 * column by column. Many tests reuse the result of one call as input of the next, so the expected
 * values depend on the order of the calls. The count limits how many leading elements change, and
 * those beyond it must keep their contents.
 */
#include <gtest/gtest.h>

#include <vector>

#include "commun/capture.hpp"
#include "containers/uti_divers.hpp"
#include "uti_console.hpp"

namespace {

TEST(UtiTableaux, AnnulerInitialiserCopier) {
  std::vector<int> e = {1, 2, 3};
  uti_annule_tableau_e(e, 2);
  EXPECT_EQ(e, (std::vector<int>{0, 0, 3}));
  uti_initialise_vecteur_e(e, 7, 3);
  EXPECT_EQ(e, (std::vector<int>{7, 7, 7}));
  std::vector<float> s = {1, 2};
  uti_annule_tableau_s(s, 2);
  uti_initialise_vecteur_s(s, 2.5f, 1);
  EXPECT_EQ(s, (std::vector<float>{2.5f, 0}));
  std::vector<double> d = {1, 2};
  uti_annule_tableau_d(d, 1);
  uti_initialise_vecteur_d(d, -1.0, 0);  // a count of 0 changes nothing
  EXPECT_EQ(d, (std::vector<double>{0, 2}));

  uti_copier_tableau_e(e, std::vector<int>{4, 5, 6}, 2);
  EXPECT_EQ(e, (std::vector<int>{4, 5, 7}));
  uti_copier_tableau_s(s, std::vector<float>{9, 8}, 2);
  EXPECT_EQ(s, (std::vector<float>{9, 8}));
  uti_copier_tableau_d(d, std::vector<double>{3, 4}, -1);
  EXPECT_EQ(d, (std::vector<double>{0, 2}));
  std::vector<char> c = {'a', 'b', 'c'};
  uti_copier_tableau_c1(c, std::vector<char>{'x', 'y'}, 2);
  EXPECT_EQ(std::string(c.begin(), c.end()), "xyc");
}

TEST(UtiTableaux, CopieDeChainesCoupeesOuCompletees) {
  const std::vector<chaine<2>> courtes = {"ab", "c"};
  std::vector<chaine<4>> longues(2, "zzzz");
  // The first template length is the target's, the second the source's. The z filling shows that a
  // short text is completed with blanks over the old contents.
  uti_copier_tableau_c<4, 2>(longues, courtes, 2);
  EXPECT_EQ(longues[0].vue(), "ab  ");
  EXPECT_EQ(longues[1].vue(), "c   ");
  const std::vector<chaine<4>> source = {"wxyz", "pq"};
  std::vector<chaine<2>> cible(2);
  uti_copier_tableau_c<2, 4>(cible, source, 2);
  EXPECT_EQ(cible[0].vue(), "wx");
  EXPECT_EQ(cible[1].vue(), "pq");
}

TEST(UtiTableaux, ConversionsDePrecision) {
  std::vector<float> s(2);
  uti_conversion_v_d_s(std::vector<double>{0.1, -2.0}, s, 2);
  EXPECT_EQ(s[0], 0.1f);  // the single nearest to 0.1
  EXPECT_EQ(s[1], -2.0f);
  std::vector<double> d(2);
  uti_conversion_v_s_d(s, d, 2);
  // Widening keeps the value of the single, so the rounding error of 0.1f remains.
  EXPECT_EQ(d[0], 0.10000000149011612);  // exact
}

TEST(UtiTableaux, CombinaisonsDeVecteurs) {
  std::vector<double> v = {1, -2, 4};
  uti_po_vecteur_d(v, 0.5, 3);
  EXPECT_EQ(v, (std::vector<double>{0.5, -1, 2}));
  uti_produit_v_scalaire_d(v, -2.0, 2);
  EXPECT_EQ(v, (std::vector<double>{-1, 2, 2}));
  std::vector<float> vs = {1, 2};
  uti_po_vecteur_s(vs, 3.0f, 2);
  uti_produit_v_scalaire_s(vs, 0.5f, 1);
  EXPECT_EQ(vs, (std::vector<float>{1.5f, 6}));

  const std::vector<double> v1 = {1, 2, 3};
  std::vector<double> v2 = {10, 20, 30};
  uti_cumul_vecteur_d(v2, 2.0, v1, 3);
  EXPECT_EQ(v2, (std::vector<double>{12, 24, 36}));
  uti_cumul_g_vecteur_d(v2, 0.0, v1, 1.0, 3);  // copies v1
  EXPECT_EQ(v2, v1);
  // The target becomes 3 times itself minus v1: 3 * 1 - 1 = 2 and 3 * 2 - 2 = 4; the third element
  // is outside the count.
  uti_cumul_g_vecteur_d(v2, 3.0, v1, -1.0, 2);
  EXPECT_EQ(v2, (std::vector<double>{2, 4, 3}));
  // The old contents of v2 are ignored here: the result is -1 times v1.
  uti_af_vecteur_d(v2, -1.0, v1, 3);
  EXPECT_EQ(v2, (std::vector<double>{-1, -2, -3}));

  // v3 the same array as v1: each element read before it is written.
  std::vector<double> a = {1, 2, 3};
  // The first element is 10 * 1 + 2 * 1 = 12.
  uti_ad_vecteur_d(a, 10.0, std::vector<double>{1, 1, 1}, 2.0, a, 3);
  EXPECT_EQ(a, (std::vector<double>{12, 14, 16}));

  std::vector<float> f2 = {1, 1};
  const std::vector<float> f1 = {2, 3};
  uti_af_vecteur_s(f2, 2.0f, f1, 2);
  EXPECT_EQ(f2, (std::vector<float>{4, 6}));
  uti_cumul_vecteur_s(f2, 1.0f, f1, 2);
  EXPECT_EQ(f2, (std::vector<float>{6, 9}));
  uti_cumul_g_vecteur_s(f2, 2.0f, f1, 1.0f, 1);
  EXPECT_EQ(f2, (std::vector<float>{14, 9}));
  std::vector<float> f3(2);
  uti_ad_vecteur_s(f3, 1.0f, f2, -1.0f, f1, 2);
  EXPECT_EQ(f3, (std::vector<float>{12, 6}));

  std::vector<double> inchange = {5, 6};
  uti_ad_vecteur_d(inchange, 1.0, v1, 1.0, v1, 0);
  uti_cumul_vecteur_d(inchange, 1.0, v1, 0);
  EXPECT_EQ(inchange, (std::vector<double>{5, 6}));
}

TEST(UtiTableaux, ListesPointees) {
  // Records of 2 values: (1 2), (3 4), (5 6).
  std::vector<int> sourc = {1, 2, 3, 4, 5, 6};
  std::vector<int> sele(4, 0);
  const std::vector<int> lsele = {3, 1};
  // Positions count from 1, so 3 selects (5 6) and 1 selects (1 2). The last argument 1 copies
  // from the table to the selection; with 0, or 2 in the float call below, the copy goes back into
  // the table.
  uti_traite_liste_pointee_e(sele, sourc, lsele, 2, 2, 1);
  EXPECT_EQ(sele, (std::vector<int>{5, 6, 1, 2}));
  sele = {50, 60, 10, 20};
  uti_traite_liste_pointee_e(sele, sourc, lsele, 2, 2, 0);
  EXPECT_EQ(sourc, (std::vector<int>{10, 20, 3, 4, 50, 60}));
  // A record named twice: the later selection record wins.
  std::vector<float> src = {0, 0}, sel = {7, 8};
  uti_traite_liste_pointee_s(sel, src, std::vector<int>{1, 1}, 2, 1, 2);
  EXPECT_EQ(src, (std::vector<float>{8, 0}));

  std::vector<chaine<3>> noms = {"A", "BB", "CCC"};
  std::vector<chaine<5>> choix(2);
  uti_selectionne_liste_pointee_c<5, 3>(choix, noms, std::vector<int>{3, 2}, 2, 1);
  EXPECT_EQ(choix[0].vue(), "CCC  ");
  EXPECT_EQ(choix[1].vue(), "BB   ");
  choix[0] = "XYZW";
  // The lengths stay in the order selection, table although the copy now goes back, so XYZW is cut
  // to 3 characters.
  uti_traite_liste_pointee_c<5, 3>(choix, noms, std::vector<int>{1}, 1, 1, 0);
  EXPECT_EQ(noms[0].vue(), "XYZ");
}

TEST(UtiTableaux, OperateurParColonne) {
  std::vector<float> v1 = {1, 2, 3, 4, 5, 6}, v2(6, 0);
  int appels = 0;
  uti_operateur_multiple_s(v1, v2, 2, 3, [&](std::span<float> a, std::span<float> b) {
    ++appels;
    // Each call gets one column of 2, so (3, 4) gives 7 and 12. The size is asserted before
    // indexing; a failed ASSERT leaves only the lambda, not the test.
    ASSERT_EQ(a.size(), 2u);
    b[0] = a[0] + a[1];
    b[1] = a[0] * a[1];
  });
  EXPECT_EQ(appels, 3);
  EXPECT_EQ(v2, (std::vector<float>{3, 2, 7, 12, 11, 30}));
}

TEST(UtiTableauxArret, PositionsHorsDeLaTable) {
  std::vector<int> sourc(6), sele(4);
  // The table holds 3 records of 2 values, so 4 is just past its end and 0 just before its start.
  for (const std::vector<int>& lsele : {std::vector<int>{4, 1}, std::vector<int>{0, 1}}) {
    const auto r = executer_dans_processus([&] { uti_traite_liste_pointee_e(sele, sourc, lsele, 2, 2, 1); });
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.sortie, uti_test_refus("UTI_TRAITE_LISTE_POINTEE_E", "position hors de la table"));
  }
  // The source has enough elements for a count of 5, but the target holds only 4.
  const auto r = executer_dans_processus([&] { uti_copier_tableau_e(sele, sourc, 5); });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, uti_test_refus("UTI_COPIER_TABLEAU_E", "tableau trop court"));
}

}  // namespace
