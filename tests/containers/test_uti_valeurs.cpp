/*
 * Checks extremes, insertion sorts, linear interpolation, Fourier sums and the lookup of values by
 * identifier in a text file. Numeric tests pass literal tables with a count of elements, points or
 * terms. The sorts also write start and end lines, so their calls run inside a console capture.
 * The lookup tests write a file, open it on a unit, search it, then read on from the same unit to
 * see where the search left it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "commun/capture.hpp"
#include "commun/fichiers_test.hpp"
#include "containers/uti_divers.hpp"
#include "platform/unites.hpp"
#include "uti_console.hpp"

namespace {

TEST(UtiValeurs, ExtremesDUneListe) {
  const std::vector<int> e = {2, 7, 7};
  EXPECT_EQ(uti_valeur_maxi_e(e, 3), 7);
  EXPECT_EQ(uti_valeur_mini_e(e, 3), 2);
  EXPECT_EQ(uti_valeur_maxi_e(e, 0), 0);
  EXPECT_EQ(uti_valeur_mini_e(e, -1), 0);
  const std::vector<double> d = {-1.5, 4.25, -3.0};
  EXPECT_EQ(uti_valeur_mini_d(d, 3), -3.0);
  EXPECT_EQ(uti_valeur_maxi_d(d, 2), 4.25);
  const std::vector<float> s = {5.0f, -0.5f};
  EXPECT_EQ(uti_valeur_mini_s(s, 2), -0.5f);
  EXPECT_EQ(uti_valeur_maxi_s(s, 1), 5.0f);
}

TEST(UtiValeurs, TrisParInsertion) {
  std::vector<int> e = {3, 1, 2, 1, 9};
  std::string console = uti_test_console([&] { uti_trier_liste_entiers(e, 4); });
  EXPECT_EQ(console, " Debut TRI_E\n Fin TRI_E\n");
  EXPECT_EQ(e, (std::vector<int>{1, 1, 2, 3, 9}));
  std::vector<int> un = {4};
  console = uti_test_console([&] { uti_trier_liste_entiers(un, 1); });
  EXPECT_EQ(console, " Debut TRI_E\n Fin TRI_E\n");  // written even for one element

  std::vector<int> grand(200);
  // 7919 has no common factor with 211, so the 200 values are distinct and lie between -100 and
  // 110.
  for (int i = 0; i < 200; ++i) grand[i] = (i * 7919) % 211 - 100;
  std::vector<int> attendu = grand;
  std::sort(attendu.begin(), attendu.end());
  uti_test_console([&] { uti_trier_liste_entiers(grand, 200); });
  EXPECT_EQ(grand, attendu);

  // A value that exceeds another by 1e-10 or less does not go after it: the order stays.
  std::vector<double> r = {1.0 + 5e-11, 1.0};
  console = uti_test_console([&] { uti_trier_liste_reels(r, 2); });
  EXPECT_EQ(console, " Debut TRI_R\n Fin TRI_R\n");
  EXPECT_EQ(r, (std::vector<double>{1.0 + 5e-11, 1.0}));
  // Only the pair within 1e-10 keeps its original order; the other values are sorted around it.
  r = {2.0, 1.0 + 5e-11, -4.0, 1.0, 0.5};
  uti_test_console([&] { uti_trier_liste_reels(r, 5); });
  EXPECT_EQ(r, (std::vector<double>{-4.0, 0.5, 1.0 + 5e-11, 1.0, 2.0}));
}

TEST(UtiValeurs, FonctionTabulee) {
  // Pairs of abscissa and value: (0, 10) and (2, 30). At 0.5 the line gives 10 + 20 * 0.5 / 2 =
  // 15; outside the table the nearest end value is returned.
  const std::vector<double> t = {0, 10, 2, 30};
  struct {
    double x, attendu;
  } const cas[] = {{-1, 10}, {0, 10}, {1, 20}, {2, 30}, {5, 30}, {0.5, 15}};
  for (const auto& c : cas) EXPECT_EQ(uti_valeur_tabulee_d(t, 2, c.x), c.attendu) << c.x;
  const std::vector<double> un = {4, 8};
  EXPECT_EQ(uti_valeur_tabulee_d(un, 1, 3), 8);
  EXPECT_EQ(uti_valeur_tabulee_d(un, 1, 5), 8);
  EXPECT_EQ(uti_valeur_tabulee_d(un, 1, 4), 0);  // no interval holds it
  EXPECT_EQ(uti_valeur_tabulee_d(un, 0, 4), 0);
  // A NaN is not equal to itself, so EXPECT_EQ could not check this.
  EXPECT_TRUE(std::isnan(uti_valeur_tabulee_d(t, 2, std::nan(""))));
  const std::vector<float> ts = {1, -1, 3, 1, 4, 4};
  EXPECT_EQ(uti_valeur_tabulee_s(ts, 3, 2.0f), 0.0f);
  EXPECT_EQ(uti_valeur_tabulee_s(ts, 3, 3.5f), 2.5f);
}

TEST(UtiValeurs, SerieDeFourier) {
  const std::vector<double> t = {2, 1, 0, 3};  // T = 2, a0 = 1, a1 = 0, b1 = 3
  // At x = 0.5 the angle is 2 pi * 0.5 / 2 = pi / 2, so the sum is 1 + 3 * 1 = 4. With a count of
  // 1 in the next check only the constant term remains.
  EXPECT_NEAR(uti_valeur_fourier_d(t, 2, 0.5), 4.0, 1e-15);
  EXPECT_EQ(uti_valeur_fourier_d(t, 1, 0.37), 1.0);
  const std::vector<double> t2 = {1, 0.5, 1, 0, 0, 2};  // T = 1: 0.5 + cos(2 pi x) + 2 sin(4 pi x)
  for (double x : {0.0, 0.125, 0.3, -0.7}) {
    const double attendu = 0.5 + std::cos(2 * M_PI * x) + 2 * std::sin(4 * M_PI * x);
    EXPECT_NEAR(uti_valeur_fourier_d(t2, 3, x), attendu, 1e-14) << x;
    const std::vector<float> t2s(t2.begin(), t2.end());
    // x and the result are rounded to single precision, hence the wider tolerance.
    EXPECT_NEAR(uti_valeur_fourier_s(t2s, 3, static_cast<float>(x)), attendu, 2e-6) << x;
  }
}

class UtiCommunication : public ::testing::Test {
 protected:
  void TearDown() override { plt_fermer(unite_); }
  void ouvrir(const std::string& contenu) {
    ecrire_fichier(chemin_, contenu);
    // A failed ASSERT here only leaves the helper, so the test body would go on.
    ASSERT_EQ(plt_ouvrir(unite_, chemin_, plt_mode::lecture), 0);
  }
  repertoire_temporaire rep_{"vek_uti_comm"};
  // Built from rep_, which therefore has to be declared first.
  const std::string chemin_ = rep_.chemin("communication.txt");
  const int unite_ = 44;
};

TEST_F(UtiCommunication, ValeursParIdentifiant) {
  ouvrir("A 1\nB 2\n");
  chaine<8> v;
  int codret = -1;
  uti_lecture_fichier_communication_chaine(unite_, "B", v.mutable_vue(), codret);
  EXPECT_EQ(codret, 0);
  EXPECT_EQ(v.vue(), "2       ");
  uti_lecture_fichier_communication_chaine(unite_, "C", v.mutable_vue(), codret);
  EXPECT_EQ(codret, 1);
  std::string s;
  EXPECT_EQ(plt_lire(unite_, s), 0);  // rewound
  EXPECT_EQ(s, "A 1");
}

TEST_F(UtiCommunication, FormesDesEnregistrements) {
  ouvrir("'nom long' 'deux mots'\n"
         "cle,12.5\n"
         "Cle 3\n"
         "cle 99\n"
         "seul\n"
         "  'x''y'   , \"z\"  \n" +
         std::string(80, 'K') + "tail valeur80\n"
         "fin 0\r\n");
  // The cases share one open unit. Reading suivant uses up the record cle,12.5, yet the second
  // case has to find it, so a search must start from the beginning of the file and end just after
  // the match.
  struct {
    std::string ident, valeur;
    std::string suivant;  // the record read after the one found
  } const cas[] = {
      {"nom long", "deux mots", "cle,12.5"},
      {"cle", "12.5", "Cle 3"},  // the first match; case is significant
      {"Cle   ", "3", "cle 99"},
      {"seul", "", "  'x''y'   , \"z\"  "},
      {"x'y", "z", std::string(80, 'K') + "tail valeur80"},
      {std::string(80, 'K') + "autre", "valeur80", "fin 0"},  // compared on 80 characters
      {"fin", "0", ""},
  };
  for (const auto& c : cas) {
    // The old text must be blanked even when the record, like seul, has no value.
    chaine<12> v("ancienne");
    int codret = -1;
    uti_lecture_fichier_communication_chaine(unite_, c.ident, v.mutable_vue(), codret);
    EXPECT_EQ(codret, 0) << c.ident;
    EXPECT_EQ(v.trim(), c.valeur) << c.ident;
    std::string s;
    const int code = plt_lire(unite_, s);
    // An empty suivant marks the last record, where the next read has to report the end of the
    // file.
    if (c.suivant.empty())
      EXPECT_EQ(code, plt_fin_fichier);
    else
      EXPECT_EQ(s, c.suivant) << c.ident;
  }
}

TEST_F(UtiCommunication, UniteQuiNEstPasOuverte) {
  chaine<8> v;
  int codret = -1;
  const auto r =
      executer_dans_processus([&] { uti_lecture_fichier_communication_chaine(45, "A", v.mutable_vue(), codret); });
  EXPECT_EQ(r.statut, 1);
  // The failed read prints its own line, with the unit number, before the usual stop text.
  EXPECT_EQ(r.sortie, std::string(" UTI_LECTURE_FICHIER_COMMUNICATION_CHAINE : lecture impossible sur l'unite") +
                          " " + "         45" + "\n" + uti_test_arret("UTI_LECTURE_FICHIER_COMMUNICATION_CHAINE"));
}

}  // namespace
