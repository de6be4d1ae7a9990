/*
 * Checks text helpers, date intervals, clocks, the stop routine and the handling of numbered file
 * units. The unit tests call uti_ routines for the operation under test and plt_ functions to
 * prepare or inspect the same units. Open units are state shared by the whole process, so the
 * fixture closes them after each test. Failed opens and closes are judged twice, by the returned
 * code and by the exact console text, whose number fields are 11 characters wide.
 */
#include <gtest/gtest.h>

#include "commun/fichiers_test.hpp"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "commun/capture.hpp"
#include "containers/uti_divers.hpp"
#include "platform/unites.hpp"
#include "uti_console.hpp"
#include "commun/textes_test.hpp"

namespace fs = std::filesystem;

namespace {

TEST(UtiChaines, DebutEtLongueur) {
  // The start is the position of the first character that is not blank, and the length is the
  // position of the last one, so leading blanks count: two blanks then ab give 3 and 4. An
  // all-blank text gives 0 for both.
  EXPECT_EQ(uti_debut_chaine("     "), 0);
  EXPECT_EQ(uti_longueur_chaine("     "), 0);
  EXPECT_EQ(uti_debut_chaine("  ab "), 3);
  EXPECT_EQ(uti_longueur_chaine("  ab "), 4);
  EXPECT_EQ(uti_debut_chaine(""), 0);
  EXPECT_EQ(uti_longueur_chaine("x"), 1);
}

TEST(UtiChaines, Classement) {
  // 2 means a comes before b, 3 after, 1 equal over the shorter of the two lengths. Byte 0xE9 is
  // 233 and exceeds z at 122; read as a signed char it would be negative and the answer would flip
  // to 2.
  struct {
    const char* a;
    const char* b;
    int attendu;
  } const cas[] = {
      {"ABC", "ABD", 2}, {"ABD", "ABC", 3}, {"AB", "ABC", 1}, {"ABC", "AB", 1},
      {"A", "A", 1},     {"\xE9", "z", 3},  // bytes compare as 0 to 255
  };
  for (const auto& c : cas) EXPECT_EQ(uti_classement_chaines(c.a, c.b), c.attendu) << c.a << " " << c.b;
}

TEST(UtiChaines, TableauDeCaracteres) {
  char t[4] = {'x', 'x', 'x', 'x'};
  uti_tableau_chaine(t, "abc", 2);
  EXPECT_EQ(std::string(t, 4), "abxx");
  uti_tableau_chaine(t, "abc", 0);
  EXPECT_EQ(std::string(t, 4), "abxx");
  const auto r = executer_dans_processus([&] { uti_tableau_chaine(t, "abc", 4); });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, uti_test_refus("UTI_TABLEAU_CHAINE", "tableau trop court"));
}

TEST(UtiDates, Intervalles) {
  // Texts are day.month.year/hour.minute.second and the result is the second date minus the first,
  // so it can be negative. From 15.11.23 to 15.02.24 there are 15 + 31 + 31 + 15 = 92 days.
  struct {
    const char* d1;
    const char* d2;
    int secondes;
    int minutes;
  } const cas[] = {
      {"01.02.24/00.00.00", "01.03.24/00.00.00", 29 * 86400, 29 * 1440},  // 24 is a leap year
      {"01.02.23/00.00.00", "01.03.23/00.00.00", 28 * 86400, 28 * 1440},
      {"31.12.23/23.59.00", "01.01.24/00.01.00", 120, 2},
      {"31.12.23/23.59.59", "01.01.24/00.00.01", 2, 1},  // seconds ignored by the minutes
      {"10.05.21/08.00.00", "10.05.21/07.30.00", -1800, -30},
      {"15.11.23/00.00.00", "15.02.24/00.00.00", 92 * 86400, 92 * 1440},
      {"15.11.23/00.00.00", "15.03.24/00.00.00", 121 * 86400, 121 * 1440},  // February of 24: 29 days
      {"15.11.22/00.00.00", "15.03.23/00.00.00", 120 * 86400, 120 * 1440},
      {"01.01.23/00.00.00", "01.03.24/00.00.00", 59 * 86400, 59 * 1440},  // the same year as date1
      {"01.01.23/00.00.00", "01.01.23/00.00.00", 0, 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(uti_intervalle_secondes(c.d1, c.d2), c.secondes) << c.d1 << " " << c.d2;
    EXPECT_EQ(uti_intervalle_minutes(c.d1, c.d2), c.minutes) << c.d1 << " " << c.d2;
  }
}

TEST(UtiDates, TexteQuiNEstPasUneDateArreteLeCalcul) {
  for (const char* faux : {"01.02.24/00.00", "01.13.24/00.00.00", "01.00.24/00.00.00", "01.0x.24/00.00.00"}) {
    const auto r = executer_dans_processus([&] { uti_intervalle_secondes("01.02.24/00.00.00", faux); });
    EXPECT_EQ(r.statut, 1) << faux;
    EXPECT_EQ(r.sortie, uti_test_refus("UTI_INTERVALLE_SECONDES", std::string("date incorrecte ") + faux));
  }
}

TEST(UtiDates, DateHeureCourante) {
  const std::time_t avant = std::time(nullptr);
  const chaine<17> d = uti_date_heure();
  const std::time_t apres = std::time(nullptr);
  for (std::size_t i = 0; i < 17; ++i) {
    // Index 8 also satisfies i % 3 == 2, so the slash has to be tested first; the dots are at 2,
    // 5, 11 and 14.
    const char attendu = i == 8 ? '/' : i % 3 == 2 ? '.' : '9';
    if (attendu == '9')
      EXPECT_TRUE(d[i] >= '0' && d[i] <= '9') << d.str();
    else
      EXPECT_EQ(d[i], attendu) << d.str();
  }
  // The text lies between the two readings of the clock.
  char a[18], b[18];
  // The text takes 17 characters plus the terminator, hence 18. std::localtime returns shared
  // storage, so each result is used before the next call.
  std::strftime(a, sizeof a, "%d.%m.%y/%H.%M.%S", std::localtime(&avant));
  std::strftime(b, sizeof b, "%d.%m.%y/%H.%M.%S", std::localtime(&apres));
  EXPECT_GE(uti_intervalle_secondes(a, d.vue()), 0);
  EXPECT_GE(uti_intervalle_secondes(d.vue(), b), 0);
}

TEST(UtiHorloge, TempsProcesseurCroissant) {
  const float t0 = uti_temps_cpu();
  EXPECT_GE(t0, 0.0f);
  volatile double x = 0;
  for (int i = 0; i < 2000000; ++i) x = x + 1e-9 * i;
  EXPECT_GE(uti_temps_cpu(), t0);
}

TEST(UtiArret, DeuxLignesEtStatut1) {
  const auto r = executer_dans_processus([] { uti_arret_premature("FAST_FOURIER_TRANSFORMATION"); });
  EXPECT_EQ(r.statut, 1);
  // Free-format records: one blank, then the text (which begins with a blank).
  EXPECT_EQ(r.sortie,
            "  ATTENTION - ARRET PREMATURE : PROCEDURE FAST_FOURIER_TRANSFORMATION\n"
            "  PREVENIR LE GESTIONNAIRE\n");
  EXPECT_EQ(r.erreurs, "");
}

class UtiUnites : public ::testing::Test {
 protected:
  // Runs even after a failed assertion and before rep_ is destroyed, so units are closed while the
  // directory object still exists. The console unit is spared because it has to stay connected for
  // later tests.
  void TearDown() override {
    for (int u = 1; u <= 150; ++u)
      if (u != plt_unite_console) plt_fermer(u);
  }
  std::string chemin(const char* nom) const { return rep_.chemin(nom); }
  static std::string contenu(const std::string& p) { return lire_fichier(p); }
  repertoire_temporaire rep_{"vek_uti_unites"};
};

// The ten console lines of a failed open, as the routine lays them out.
std::string rapport_ouverture(const std::string& unite11, const std::string& nom, const std::string& form,
                              const std::string& acce, const std::string& stat, const std::string& recl11,
                              const std::string& code11) {
  // Numbers arrive already right-aligned on 11 characters, while texts go in unchanged, trailing
  // blanks included.
  return std::string("  \n") +                                                    // a single blank item
         "  ERREUR SUR OUVERTURE DE FICHIER :\n" +                                //
         "    \n" +                                                               // three blanks
         "     - UNITE LOGIQUE           :  " + unite11 + "\n" +                  // a number after one blank
         "     - NOM DE FICHIER          : " + nom + "\n" +                       // texts end to end
         "     - FORMAT                  : " + form + "\n" +                      //
         "     - TYPE D ACCES            : " + acce + "\n" +                      //
         "     - STATUT                  : " + stat + "\n" +                      //
         "     - LONGUEUR ENREGISTREMENT :  " + recl11 + "\n" +                   //
         "     - CODE    ERREUR          :  " + code11 + "\n";
}

TEST_F(UtiUnites, OuvertureEtFermetureReussiesSontSilencieuses) {
  const std::string p = chemin("note.txt");
  int iost = -1;
  const std::string console = uti_test_console([&] {
    uti_ouvrir_fichier(57, p, "UNKNOWN", "SEQUENTIAL", "FORMATTED", 0, iost);
    EXPECT_EQ(iost, 0);
    plt_ecrire(57, "ligne");
    // The 1 requires the unit to be open; the 0 used for unit 58 below does not.
    uti_fermer_fichier(57, 1, iost);
    EXPECT_EQ(iost, 0);
    uti_ouvrir_fichier(57, p, "old", "", "", 0, iost);  // words in any case, blanks as defaults
    EXPECT_EQ(iost, 0);
  });
  EXPECT_EQ(console, "");
  std::string s;
  EXPECT_EQ(plt_lire(57, s), 0);
  EXPECT_EQ(s, "ligne");
  EXPECT_FALSE(plt_est_ouverte(58));
  uti_fermer_fichier(58, 0, iost);  // not open and not required to be: accepted silently
  EXPECT_EQ(iost, 0);
}

TEST_F(UtiUnites, AjoutEnFinDeFichier) {
  const std::string p = chemin("suite.txt");
  int iost = -1;
  uti_ouvrir_fichier(20, p, "NEW", "SEQUENTIAL", "FORMATTED", 0, iost);
  ASSERT_EQ(iost, 0);
  plt_ecrire(20, "a");
  uti_fermer_fichier(20, 1, iost);
  uti_ouvrir_fichier(20, p, "OLD", "APPEND", "FORMATTED", 80, iost);
  ASSERT_EQ(iost, 0);
  plt_ecrire(20, "b");
  uti_fermer_fichier(20, 1, iost);
  EXPECT_EQ(contenu(p), "a\nb\n");
  uti_ouvrir_fichier(20, p, "REPLACE", "SEQUENTIAL", "FORMATTED", 0, iost);
  ASSERT_EQ(iost, 0);
  plt_ecrire(20, "c");
  uti_fermer_fichier(20, 1, iost);
  EXPECT_EQ(contenu(p), "c\n");
}

TEST_F(UtiUnites, UniteDejaOuverteDonneLesDeuxRapports) {
  const std::string p = chemin("a.txt");
  // Unit 57 is first connected to another file without going through the routine under test, so
  // that its open finds the unit busy.
  ASSERT_EQ(plt_ouvrir(57, chemin("autre.txt"), plt_mode::remplacer), 0);
  int iost = -1;
  const std::string console =
      uti_test_console([&] { uti_ouvrir_fichier(57, p, "UNKNOWN", "SEQUENTIAL", "FORMATTED", 0, iost); });
  EXPECT_EQ(iost, 1);
  // A busy unit prints this short notice before the usual report. The report carries code 20, but
  // the caller gets only 1 in iost.
  const std::string deja = std::string("  \n") + "  ERREUR SUR OUVERTURE DE FICHIER :\n" + "    \n" +
                           "    - UNITE  LOGIQUE           57  DEJA OUVERTE\n";
  EXPECT_EQ(console, en_console(deja + rapport_ouverture("         57", p, "FORMATTED", "SEQUENTIAL", "UNKNOWN",
                                                         "          0", "         20")));
  EXPECT_EQ(plt_nom_fichier(57), chemin("autre.txt"));  // the connection is left as it was
}

TEST_F(UtiUnites, UnitePreconnectee) {
  int iost = -1;
  // The reserved name asks for no file: it accepts a unit that is already connected, as the
  // console is.
  const std::string console = uti_test_console(
      [&] { uti_ouvrir_fichier(plt_unite_console, "-PRECONNECTE", "UNKNOWN", "SEQUENTIAL", "FORMATTED", 0, iost); });
  EXPECT_EQ(iost, 0);
  EXPECT_EQ(console, "");
  // A unit that nothing connected has no file to be opened on.
  const std::string echec =
      uti_test_console([&] { uti_ouvrir_fichier(42, "-PRECONNECTE   ", "NEW", "SEQUENTIAL", "FORMATTED", 0, iost); });
  // Trailing blanks do not hide the reserved name, yet the report shows them as given.
  EXPECT_EQ(iost, 1);
  EXPECT_FALSE(plt_est_ouverte(42));
  EXPECT_EQ(echec, en_console(rapport_ouverture("         42", "-PRECONNECTE   ", "FORMATTED", "SEQUENTIAL",
                                                "NEW", "          0", "         24")));
}

TEST_F(UtiUnites, OuverturesRefusees) {
  const std::string absent = chemin("absent.txt");
  const std::string present = chemin("present.txt");
  std::ofstream(present) << "x\n";
  // Here the words come as status, access, format, but rapport_ouverture takes format, access,
  // status. Code 22 goes with OLD on an absent file, 23 with NEW on an existing one, 25 with words
  // that are not handled, 24 with a path whose directory does not exist.
  struct {
    std::string nom, stat, acce, form;
    std::string code11;
  } const cas[] = {
      {absent, "OLD", "SEQUENTIAL", "FORMATTED", "         22"},
      {absent, "OLD", "APPEND", "FORMATTED", "         22"},
      {present, "NEW", "SEQUENTIAL", "FORMATTED", "         23"},
      {present, "NEW", "APPEND", "FORMATTED", "         23"},
      {present, "SCRATCH", "SEQUENTIAL", "FORMATTED", "         25"},
      {present, "OLD", "DIRECT", "FORMATTED", "         25"},
      {present, "OLD", "SEQUENTIAL", "UNFORMATTED", "         25"},
      {chemin("pas/de/repertoire.txt"), "UNKNOWN", "SEQUENTIAL", "FORMATTED", "         24"},
  };
  for (const auto& c : cas) {
    int iost = -1;
    const std::string console =
        uti_test_console([&] { uti_ouvrir_fichier(31, c.nom, c.stat, c.acce, c.form, 132, iost); });
    EXPECT_EQ(iost, 1) << c.stat << " " << c.acce;
    EXPECT_FALSE(plt_est_ouverte(31));
    EXPECT_EQ(console,
              en_console(rapport_ouverture("         31", c.nom, c.form, c.acce, c.stat, "        132", c.code11)));
  }
  // A refused open must not empty or alter the existing file.
  EXPECT_EQ(contenu(present), "x\n");
}

TEST_F(UtiUnites, FermetureDUneUniteQuiNEstPasOuverte) {
  int iost = -1;
  const std::string console = uti_test_console([&] { uti_fermer_fichier(58, 1, iost); });
  // Unlike a failed open, which returns 1, a failed close returns the code itself.
  EXPECT_EQ(iost, 20);
  EXPECT_EQ(console, en_console(std::string("    \n") + "  FERMETURE FICHIER IMPOSSIBLE :\n" + "    \n" +
                         "     - UNITE LOGIQUE\t      :  " + "         58\n" +  // a number after one blank
                         "     - CODE    ERREUR\t      :  " + "         20\n"));
}

TEST_F(UtiUnites, UnitesLibres) {
  int u = -1;
  uti_recherche_unite_libre(u);
  EXPECT_EQ(u, 1);
  ASSERT_EQ(plt_ouvrir(1, chemin("1"), plt_mode::remplacer), 0);
  ASSERT_EQ(plt_ouvrir(2, chemin("2"), plt_mode::remplacer), 0);
  uti_recherche_unite_libre(u);
  EXPECT_EQ(u, 3);

  std::vector<int> libres(3, -1);
  // The third argument is the first unit to try. The search does not go on past 99, so after 98
  // and 99 the remaining place is filled with 0.
  uti_recherche_unites_libres(libres, 3, 98);
  EXPECT_EQ(libres, (std::vector<int>{98, 99, 0}));
  uti_recherche_unites_libres(libres, 3, 1);
  EXPECT_EQ(libres, (std::vector<int>{3, 4, 5}));
  uti_recherche_unites_libres(libres, 3, 5);
  EXPECT_EQ(libres, (std::vector<int>{5, 7, 8}));  // 6 is the console
  // A start above 99 can still be returned itself, but the search does not continue from it.
  uti_recherche_unites_libres(libres, 3, 120);
  EXPECT_EQ(libres, (std::vector<int>{120, 0, 0}));
  // A negative start acts as 1, and units 1 and 2 are still open, so the answer begins at 3.
  uti_recherche_unites_libres(libres, 3, -5);
  EXPECT_EQ(libres, (std::vector<int>{3, 4, 5}));

  // Units 1 and 2 stay open from above, so this takes up the rest of 1 to 99. Append mode lets all
  // of them share one file without emptying it.
  for (int k = 3; k <= 99; ++k) {
    if (k != plt_unite_console) {
      ASSERT_EQ(plt_ouvrir(k, chemin("u"), plt_mode::ajout), 0);
    }
  }
  uti_recherche_unite_libre(u);
  EXPECT_EQ(u, 0);
  uti_recherche_unites_libres(libres, 3, 98);
  EXPECT_EQ(libres, (std::vector<int>{0, 0, 0}));
}

}  // namespace
