/*
 * Checks the two records the note writers work on: the table of contents and the table of texts.
 * The tests fill them through the set functions and read them back through the get functions,
 * which need a receiving grid of exactly the stored shape. A hierarchy grid has one row per level
 * and one column per entry, with at most one true cell in a column. Texts are held at a fixed
 * width, cut when too long and padded with blanks when short. The tests on stops run a refused
 * call inside console_arret and compare the message it leaves.
 */
#include <gtest/gtest.h>

#include "note/utl_01_types.hpp"
#include "outils_note.hpp"

namespace {

// Reads the whole record through its interface, as the writers do.
struct lecture_sommaire {
  // -1 is not a size the record can hold, so a field that get did not fill shows up in the checks.
  int taille = -1;
  int profondeur = -1;
  bool initialise = false;
  utl_01_grille<bool> hierarchie;
  std::vector<chaine<300>> libelles;
};

lecture_sommaire lire(const utl_01_type_sommaire& s) {
  lecture_sommaire l;
  // Two reads are needed: the sizes come first, because the grid and the labels of the second read
  // must already have the record's shape, or get stops the program.
  utl_01_get_sommaire(s, {.opt_taille_sommaire = &l.taille,
                          .opt_profondeur_sommaire = &l.profondeur,
                          .opt_tab_sommaire_initialise = &l.initialise});
  // Levels are the rows and entries the columns, so a record of depth 3 with 12 entries needs a
  // grid of 3 by 12.
  l.hierarchie = utl_01_grille<bool>(l.profondeur, l.taille);
  l.libelles.resize(static_cast<std::size_t>(l.taille));
  utl_01_get_sommaire(s, {.opt_tab_hierarchie_sommaire = &l.hierarchie, .opt_tab_lib_sommaire = &l.libelles});
  return l;
}

TEST(Sommaire, InitialisationDonneUneEntreeVide) {
  utl_01_type_sommaire s;
  EXPECT_EQ(s.taille_sommaire, 0);
  EXPECT_FALSE(s.tab_sommaire_initialise);
  // Before this call the record has size 0; after it there is one entry, blank and without a
  // level, rather than none.
  utl_01_ini_sommaire(s);
  const lecture_sommaire l = lire(s);
  EXPECT_EQ(l.taille, 1);
  EXPECT_EQ(l.profondeur, 1);
  EXPECT_TRUE(l.initialise);
  EXPECT_FALSE(l.hierarchie(1, 1));
  EXPECT_EQ(l.libelles[0].vue(), std::string(300, ' '));
  utl_01_grille<chaine<300>> numeros(1, 1);
  utl_01_get_sommaire(s, {.opt_tab_numero_sommaire = &numeros});
  EXPECT_TRUE(numeros(1, 1).est_blanc());
}

TEST(Sommaire, ReinitialisationOublieLesEntrees) {
  utl_01_type_sommaire s;
  utl_01_grille<bool> h(3, 12, false);
  // One level per entry, in the cycle 2, 3, 1: e = 1 gives row 2, e = 2 row 3, e = 3 row 1.
  for (int e = 1; e <= 12; ++e) h(1 + e % 3, e) = true;
  std::vector<chaine<300>> lib(12, chaine<300>("titre"));
  utl_01_set_sommaire(s, {.opt_taille_sommaire = 12,
                          .opt_tab_hierarchie_sommaire = &h,
                          .opt_tab_lib_sommaire = &lib,
                          .opt_profondeur_sommaire = 3,
                          .opt_tab_sommaire_initialise = false});
  utl_01_ini_sommaire(s);
  // A record that was never filled is the reference: initialising again must leave nothing of the
  // 12 entries, their depth or the cleared flag.
  utl_01_type_sommaire neuf;
  utl_01_ini_sommaire(neuf);
  const lecture_sommaire a = lire(s);
  const lecture_sommaire b = lire(neuf);
  EXPECT_EQ(a.taille, b.taille);
  EXPECT_EQ(a.profondeur, b.profondeur);
  EXPECT_EQ(a.initialise, b.initialise);
  EXPECT_EQ(a.hierarchie(1, 1), b.hierarchie(1, 1));
  EXPECT_EQ(a.libelles[0], b.libelles[0]);
}

TEST(Sommaire, TablesNonDonneesRestentAbsentes) {
  utl_01_type_sommaire s;
  utl_01_ini_sommaire(s);
  // Initialisation creates the number table, so its absence further down comes from the set call
  // and not from the start.
  ASSERT_TRUE(s.tab_numero_sommaire.has_value());
  utl_01_grille<bool> h(2, 5, false);
  std::vector<chaine<300>> lib(5);
  for (int e = 1; e <= 5; ++e) {
    h(e == 1 ? 1 : 2, e) = true;
    lib[static_cast<std::size_t>(e - 1)] = "entree " + std::to_string(e);
  }
  // The tables are replaced as a group: the number table, not given here, is dropped instead of
  // being kept with the shape of the former entries. The flag, a plain field, keeps its value.
  utl_01_set_sommaire(s, {.opt_taille_sommaire = 5,
                          .opt_tab_hierarchie_sommaire = &h,
                          .opt_tab_lib_sommaire = &lib,
                          .opt_profondeur_sommaire = 2});
  EXPECT_FALSE(s.tab_numero_sommaire.has_value());
  EXPECT_TRUE(s.tab_sommaire_initialise);  // not given: unchanged
  // Giving the flag alone must leave the size and the tables as they are, which the reads below
  // confirm.
  utl_01_set_sommaire(s, {.opt_tab_sommaire_initialise = false});
  const lecture_sommaire l = lire(s);
  EXPECT_FALSE(l.initialise);
  EXPECT_EQ(l.taille, 5);
  EXPECT_EQ(l.libelles[4].vue(), ajuster("entree 5", 300));
  EXPECT_TRUE(l.hierarchie(2, 5));
}

TEST(Sommaire, NumeroDuDernierSuiviEntreeParEntree) {
  // Levels as titles record them (one deeper at most), and tables given by hand
  // with jumps, levels 0 and climbs back of several levels.
  const std::vector<std::vector<int>> suites = {
      {1, 2, 2, 3, 1, 2}, {1, 2, 3, 4, 5, 5, 4, 3, 3, 2, 1, 2, 3}, {1, 3, 2}, {2, 2, 1, 3}, {0, 1, 0, 2, 1}, {1, 4, 1, 4},
  };
  for (const std::vector<int>& suite : suites) {
    utl_01_hierarchie_sommaire h;
    for (std::size_t k = 0; k < suite.size(); ++k) {
      h.ajouter(suite[k]);
      // The first k + 1 levels. Checking after each addition, and not just at the end, covers the
      // number of every entry of the suite.
      const std::vector<int> debut(suite.begin(), suite.begin() + static_cast<std::ptrdiff_t>(k) + 1);
      // The expected value is recounted from the whole list, independently of the running count.
      // With {1, 3} the rule gives {0, 0, 1}: no entry of level 2 precedes the last one, so the
      // count finds nothing for the levels above.
      ASSERT_EQ(h.numero_dernier(), numero_par_la_regle(debut)) << k;
      // The same table given cell by cell follows the same number.
      utl_01_grille<bool> g(5, static_cast<int>(k) + 1, false);
      // A level 0 entry leaves its column without a true cell. The grid has 5 rows, the deepest
      // level in the suites; a deeper suite would need more.
      for (std::size_t e = 0; e <= k; ++e)
        if (suite[e] >= 1) g(suite[e], static_cast<int>(e) + 1) = true;
      const utl_01_hierarchie_sommaire donnee(g);
      ASSERT_EQ(donnee.numero_dernier(), h.numero_dernier()) << k;
      // For a level 0 entry row 1 is read instead, as row 0 does not exist, and the cell must be
      // false.
      ASSERT_EQ(donnee.grille()(suite[k] >= 1 ? suite[k] : 1, static_cast<int>(k) + 1), suite[k] >= 1);
    }
  }
  utl_01_hierarchie_sommaire h;
  for (const int l : {1, 2, 2, 3, 1, 2}) h.ajouter(l);
  // The last entry, of level 2, is the first since entry 5, the nearest of level 1; entry 5 is
  // itself the second of level 1, hence 2.1.
  EXPECT_EQ(h.numero_dernier(), (std::vector<int>{2, 1}));
  EXPECT_EQ(h.lignes(), 3);
  EXPECT_EQ(h.colonnes(), 6);
}

TEST(SommaireArret, TableauMalDimensionne) {
  utl_01_type_sommaire s;
  utl_01_ini_sommaire(s);
  // An initialised record is 1 by 1, so a 2 by 2 grid cannot receive it.
  utl_01_grille<bool> h(2, 2);
  EXPECT_EQ(console_arret([&] { utl_01_get_sommaire(s, {.opt_tab_hierarchie_sommaire = &h}); }),
            " UTL_01_Get_Sommaire : tableau mal dimensionne\n");
}

TEST(SommaireArret, EntreeAPlusieursNiveaux) {
  utl_01_type_sommaire s;
  // Filled with true, the single column marks its entry at levels 1 and 2 at once, which the
  // record refuses.
  utl_01_grille<bool> h(2, 1, true);
  const std::vector<chaine<300>> lib(1);
  EXPECT_EQ(console_arret([&] {
              utl_01_set_sommaire(s, {.opt_taille_sommaire = 1,
                                      .opt_tab_hierarchie_sommaire = &h,
                                      .opt_tab_lib_sommaire = &lib,
                                      .opt_profondeur_sommaire = 2});
            }),
            " UTL_01_Set_Sommaire : entree a plusieurs niveaux\n");
}

TEST(Tableau, GrilleRemplaceeEntierement) {
  utl_01_type_tableau t;
  EXPECT_FALSE(t.tableau.has_value());
  EXPECT_TRUE(t.titre_tableau.est_blanc());
  EXPECT_EQ(t.contour_tableau, 0);
  utl_01_grille<std::string> g44(4, 4, "x");
  // A larger grid goes in first, so that rows or columns left over from it would be noticed.
  utl_01_set_tableau(t, {.opt_tableau = &g44});
  utl_01_grille<std::string> g23(2, 3, "y");
  g23(2, 3) = std::string(90, 'z');
  // The dimensions follow the grid given, 2 by 3, and not the {5, 5} passed beside it.
  utl_01_set_tableau(t, {.opt_tableau = &g23, .opt_dim_alloc = std::array<int, 2>{5, 5}});
  EXPECT_EQ(t.dim_alloc, (std::array<int, 2>{2, 3}));
  utl_01_grille<chaine<80>> lu(2, 3);
  utl_01_get_tableau(t, {.opt_tableau = &lu});
  EXPECT_EQ(lu(1, 1).trim(), "y");
  EXPECT_EQ(lu(2, 3).vue(), std::string(80, 'z'));  // cut to 80
  const chaine<100> large = lu(1, 2);
  EXPECT_EQ(large.vue(), ajuster("y", 100));  // a longer reader gets it blank-padded
}

TEST(Tableau, TitreEtChampsSeparement) {
  utl_01_type_tableau t;
  utl_01_grille<std::string> g(1, 2, "a");
  utl_01_set_tableau(t, {.opt_tableau = &g, .opt_contour_tableau = 3});
  // 310 characters: the title keeps the 300 letters and loses the ten digits.
  const std::string titre = std::string(300, 'T') + "0123456789";
  utl_01_set_tableau(t, {.opt_titre_tableau = titre});
  EXPECT_EQ(t.titre_tableau.vue(), std::string(300, 'T'));
  EXPECT_EQ(t.contour_tableau, 3);
  EXPECT_EQ(t.dim_alloc, (std::array<int, 2>{1, 2}));
  chaine<20> court;
  int contour = -1;
  std::array<int, 2> dim{};
  // The title is read through a view of the caller's string, so the length of that string, 20,
  // sets where it is cut.
  utl_01_get_tableau(
      t, {.opt_titre_tableau = court.mutable_vue(), .opt_contour_tableau = &contour, .opt_dim_alloc = &dim});
  EXPECT_EQ(court.vue(), std::string(20, 'T'));
  EXPECT_EQ(contour, 3);
  EXPECT_EQ(dim, (std::array<int, 2>{1, 2}));
}

TEST(Tableau, CopieIndependante) {
  utl_01_type_tableau t1;
  utl_01_type_tableau t2;
  utl_01_grille<std::string> g(2, 2, "a");
  utl_01_set_tableau(t1, {.opt_tableau = &g, .opt_titre_tableau = "T1", .opt_contour_tableau = 4});
  // The target already has another shape and title, so the copy has to replace them and not just
  // fill gaps.
  utl_01_grille<std::string> autre(3, 1, "b");
  utl_01_set_tableau(t2, {.opt_tableau = &autre, .opt_titre_tableau = "ancien"});
  utl_01_recopier_tableau(t1, t2);
  EXPECT_EQ(t2.dim_alloc, (std::array<int, 2>{2, 2}));
  EXPECT_EQ(t2.titre_tableau.trim(), "T1");
  EXPECT_EQ(t2.contour_tableau, 4);
  utl_01_grille<std::string> nouvelle(1, 1, "c");
  // Changing the copy afterwards must not reach the source: t1 keeps its 2 by 2 grid and its
  // texts.
  utl_01_set_tableau(t2, {.opt_tableau = &nouvelle});
  EXPECT_EQ(t1.dim_alloc, (std::array<int, 2>{2, 2}));
  EXPECT_EQ((*t1.tableau)(2, 2).trim(), "a");
}

TEST(TableauArret, LectureDansUneGrilleDAutreForme) {
  utl_01_type_tableau t;
  utl_01_grille<std::string> g(2, 2, "a");
  utl_01_set_tableau(t, {.opt_tableau = &g});
  // One column too many is enough to stop the read, even though the stored cells would fit.
  utl_01_grille<chaine<80>> lu(2, 3);
  EXPECT_EQ(console_arret([&] { utl_01_get_tableau(t, {.opt_tableau = &lu}); }),
            " UTL_01_Get_Tableau : tableau mal dimensionne\n");
}

}  // namespace
