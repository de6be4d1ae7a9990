/*
 * Checks the conversion of grids of numbers to fixed 80-character texts and the building of tables
 * from others: stacking, placing side by side, inserting blank lines and labelling cells to merge.
 * The small tables come from one helper that writes each cell's origin into its text, so a cell
 * read from a result tells where it came from. Results go into a grid or table passed by the
 * caller, often reused from one call to the next, so a later check also covers the replacement of
 * earlier contents.
 */
#include <gtest/gtest.h>

#include "note/utl_03_convertion_resu.hpp"
#include "outils_note.hpp"

namespace {

// Cell (i, j) holds the prefix, then i, then j, counted from 1: "a23" is row 2, column 3 of table
// "a". This reads without ambiguity only below 10 rows and columns. The grid ends with this
// function, so the tests need the returned table to own its cells.
utl_01_type_tableau tableau(int lignes, int colonnes, const std::string& prefixe, std::string_view titre = "",
                            int contour = 0) {
  utl_01_grille<std::string> g(lignes, colonnes);
  for (int i = 1; i <= lignes; ++i)
    for (int j = 1; j <= colonnes; ++j) g(i, j) = prefixe + std::to_string(i) + std::to_string(j);
  utl_01_type_tableau t;
  utl_01_set_tableau(t, {.opt_tableau = &g, .opt_titre_tableau = titre, .opt_contour_tableau = contour});
  return t;
}

// The table must hold a grid: the optional is dereferenced unchecked. Trailing padding is dropped,
// so a blank cell reads as "".
std::string cellule(const utl_01_type_tableau& t, int i, int j) { return std::string((*t.tableau)(i, j).trim()); }

TEST(ConversionNombres, Reels) {
  utl_01_grille<double> v(1, 2);
  v(1, 1) = 12.5;
  v(1, 2) = -0.25;
  utl_01_grille<chaine<80>> t;
  // Number 3 gives a field of 8 with 2 decimals: 12.5 becomes three blanks and "12.50", then
  // blanks up to 80.
  utl_03_convertir_tableau_dp_txt(v, t, std::nullopt, 3);
  EXPECT_EQ(t(1, 1).vue(), ajuster("   12.50", 80));
  EXPECT_EQ(t(1, 2).vue(), ajuster("   -0.25", 80));
  utl_01_grille<double> grand(1, 1, 123456.0);
  // Too wide for "(F6.1)": in exponent form, with 3 digits in a wider field.
  utl_03_convertir_tableau_dp_txt(grand, t, std::nullopt, 4);
  EXPECT_EQ(t(1, 1).trim(), " 0.123E+06");
  utl_03_convertir_tableau_dp_txt(grand, t);
  EXPECT_EQ(t(1, 1).trim(), " 0.123E+06");
  utl_03_convertir_tableau_dp_txt(v, t, std::nullopt, 9);
  EXPECT_EQ(t(1, 1).trim(), " 0.125E+02");
  // The format given decides, its trailing blanks ignored: 12.5 in a field of 5 keeps one leading
  // blank, which trim() leaves in place.
  utl_03_convertir_tableau_dp_txt(v, t, "(F5.1)   ", 2);
  EXPECT_EQ(t(1, 1).trim(), " 12.5");
}

TEST(ConversionNombres, Entiers) {
  utl_01_grille<int> v(2, 1);
  v(1, 1) = 42;
  v(2, 1) = -7;
  utl_01_grille<chaine<80>> t;
  // Without a width the field is 10 wide: 8 blanks, then "42".
  utl_03_convertir_tableau_i_txt(v, t);
  EXPECT_EQ(t(1, 1).vue(), ajuster("        42", 80));
  utl_03_convertir_tableau_i_txt(v, t, 2);
  EXPECT_EQ(t(2, 1).trim(), "-7");
  // Too wide for its field: all its digits.
  utl_03_convertir_tableau_i_txt(v, t, 1);
  EXPECT_EQ(t(1, 1).trim(), "42");
  EXPECT_EQ(t(2, 1).trim(), "-7");
}

// 100 is the first width past the accepted range; the call stops with a message instead of
// converting.
TEST(ConversionNombresArret, LargeurTropGrande) {
  utl_01_grille<int> v(1, 1);
  utl_01_grille<chaine<80>> t;
  EXPECT_EQ(console_arret([&] { utl_03_convertir_tableau_i_txt(v, t, 100); }),
            " UTL_03_Convertir_Tableau_I_Txt : longueur hors de 0 a 99\n");
}

TEST(Fusions, EmpilerEtJuxtaposer) {
  const utl_01_type_tableau a = tableau(2, 3, "a", "A", 1);
  const utl_01_type_tableau b = tableau(4, 3, "b", "B", 3);
  utl_01_type_tableau r;
  utl_03_fusion_horizontale_tab(a, b, r);
  EXPECT_EQ(r.dim_alloc, (std::array<int, 2>{6, 3}));
  EXPECT_EQ(r.titre_tableau.trim(), "AB");
  EXPECT_EQ(r.contour_tableau, 3);
  EXPECT_EQ(cellule(r, 2, 3), "a23");
  // Row 3 of the result is the first row of b, after the 2 rows of a.
  EXPECT_EQ(cellule(r, 3, 1), "b11");
  const utl_01_type_tableau c = tableau(2, 1, "c", "C");
  // An explicit contour of 0 counts as given: it replaces the 1 of table a.
  utl_03_fusion_laterale_tab(a, c, r, {.opt_contour_tab = 0, .opt_titre = "Titre  "});
  EXPECT_EQ(r.dim_alloc, (std::array<int, 2>{2, 4}));
  EXPECT_EQ(r.titre_tableau.trim(), "Titre");
  EXPECT_EQ(r.contour_tableau, 0);
  EXPECT_EQ(cellule(r, 2, 4), "c21");
}

TEST(Fusions, FusionMultiple) {
  const std::vector<utl_01_type_tableau> tables = {tableau(1, 2, "a", "A"), tableau(1, 2, "b", "B"),
                                                   tableau(2, 2, "c", "C", 2)};
  utl_01_type_tableau r;
  utl_03_fusion_multiple(tables, 1, r);
  EXPECT_EQ(r.dim_alloc, (std::array<int, 2>{4, 2}));
  EXPECT_EQ(r.titre_tableau.trim(), "ABC");
  EXPECT_EQ(r.contour_tableau, 2);
  EXPECT_EQ(cellule(r, 4, 2), "c22");
  utl_03_fusion_multiple({tableau(2, 1, "a"), tableau(2, 2, "b")}, 2, r, {.opt_titre = "Final"});
  EXPECT_EQ(r.dim_alloc, (std::array<int, 2>{2, 3}));
  EXPECT_EQ(r.titre_tableau.trim(), "Final");
  // With a single table nothing is merged: the grid left in r by the call before is removed and
  // only the title is set, so a caller must test for a grid before reading cells.
  utl_03_fusion_multiple({tableau(2, 1, "a")}, 1, r, {.opt_titre = "Seul"});
  EXPECT_FALSE(r.tableau.has_value());
  EXPECT_EQ(r.titre_tableau.trim(), "Seul");
}

TEST(FusionsArret, FormesIncompatibles) {
  utl_01_type_tableau r;
  EXPECT_EQ(console_arret([&] { utl_03_fusion_horizontale_tab(tableau(1, 2, "a"), tableau(1, 3, "b"), r); }),
            " UTL_03_Fusion_Horizontale_Tab : nombres de colonnes differents\n");
}

TEST(Sauts, BlocsDeLignesEtDeColonnes) {
  const utl_01_type_tableau t = tableau(5, 2, "t", "T", 4);
  utl_01_type_tableau r;
  // The blocks add up to the 5 rows, and one blank row goes between them: source row 3 moves to 4,
  // row 5 to 6.
  utl_03_inserer_sauts(t, {2, 3}, 1, r);
  EXPECT_EQ(r.dim_alloc, (std::array<int, 2>{6, 2}));
  EXPECT_EQ(cellule(r, 2, 1), "t21");
  EXPECT_EQ(cellule(r, 3, 1), "");
  EXPECT_EQ(cellule(r, 4, 1), "t31");
  EXPECT_EQ(cellule(r, 6, 2), "t52");
  EXPECT_EQ(r.titre_tableau.trim(), "T");
  EXPECT_EQ(r.contour_tableau, 4);
  // An empty block still gets its separator: after column 1 come two blank columns, so t12 lands
  // in column 4 and the width is 3 + 2 = 5. The last argument replaces the contour 4.
  utl_03_inserer_sauts(tableau(5, 3, "t", "T", 4), {1, 0, 2}, 2, r, 0);
  ASSERT_EQ(r.dim_alloc, (std::array<int, 2>{5, 5}));
  EXPECT_EQ(cellule(r, 1, 1), "t11");
  EXPECT_EQ(cellule(r, 1, 2), "");
  EXPECT_EQ(cellule(r, 1, 3), "");
  EXPECT_EQ(cellule(r, 1, 4), "t12");
  EXPECT_EQ(cellule(r, 5, 5), "t53");
  EXPECT_EQ(r.contour_tableau, 0);
}

TEST(Sauts, ErreursEtPauseSurEntreeFermee) {
  // Standard input is closed: the pause after each message does not wait.
  ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
  const utl_01_type_tableau t = tableau(5, 2, "t");
  // Starts as a full copy, so that the missing grid after the first error shows that a refused
  // call clears its result.
  utl_01_type_tableau r = t;
  testing::internal::CaptureStdout();
  utl_03_inserer_sauts(t, {2, 2}, 1, r);
  EXPECT_FALSE(r.tableau.has_value());
  // Three blocks for 2 columns also give a wrong sum (3); the message expected is the one on the
  // number of blocks, so that check comes first.
  utl_03_inserer_sauts(t, {1, 1, 1}, 2, r);
  utl_03_inserer_sauts(t, {5}, 3, r);
  // The sum is right, 6 - 1 = 5, but a negative block is refused with the message on the sum.
  utl_03_inserer_sauts(t, {6, -1}, 1, r);
  utl_03_fusion_multiple({t, t}, 0, r);
  plt_vider_tout();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Erreur : Cumul des lignes (ou colonnes) de chaque blocs necessairement egal au nombre de lignes (ou "
            "colonnes) du tableau d'entree.\n"
            "Erreur : Nombre de blocs necessairement inferieur au nombre de lignes (ou colonnes)\n"
            "Erreur : Dimen doit necessairement valoir 1 ou 2\n"
            "Erreur : Cumul des lignes (ou colonnes) de chaque blocs necessairement egal au nombre de lignes (ou "
            "colonnes) du tableau d'entree.\n"
            "Erreur : Dimen doit necessairement valoir 1 ou 2\n");
  EXPECT_FALSE(r.tableau.has_value());
}

TEST(GroupesDeFusion, Etiquettes) {
  struct cas {
    std::vector<std::vector<std::string>> cellules;
    std::vector<std::vector<int>> attendu;
    // The text that marks a cell to be merged; without it, blank cells are. Trailing blanks do not
    // count: "-  " matches "-".
    std::optional<std::string_view> test;
  };
  // Where the groups above and to the left differ, the one above wins: in the second case cell (2,
  // 2) takes 2 from "y", not 1 from its left.
  const cas table[] = {
      {{{"x", ""}, {"", " "}}, {{1, 1}, {1, 1}}, std::nullopt},
      {{{"x", "y"}, {"", ""}}, {{1, 2}, {1, 2}}, std::nullopt},
      // The diagonal cell joins the group of its two neighbours, whatever it holds.
      {{{"a", "-", "b"}, {"-", "c", "-"}}, {{1, 1, 2}, {1, 1, 2}}, "-  "},
      {{{"a", "b"}, {"c", "d"}}, {{1, 2}, {3, 4}}, std::nullopt},
  };
  for (const cas& c : table) {
    const utl_01_grille<std::string> g = grille_textes(c.cellules);
    utl_01_grille<int> etiquettes;
    utl_03_creation_tab_integer_pour_fusion(g, etiquettes, c.test);
    for (int i = 1; i <= g.lignes(); ++i)
      for (int j = 1; j <= g.colonnes(); ++j)
        EXPECT_EQ(etiquettes(i, j), c.attendu[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)])
            << i << "," << j;
  }
  utl_01_grille<std::string> g(2, 2, "");
  g(1, 1) = "x";
  utl_01_grille<int> e;
  utl_03_creation_tab_integer_pour_fusion(g, e);
  bool h = false;
  bool v = false;
  utl_03_recherche_fusion(e, {1, 1}, {.opt_fusion_horizontale = &h, .opt_fusion_verticale = &v});
  EXPECT_TRUE(h);
  EXPECT_TRUE(v);
  // The whole grid is one group, yet the last cell gives false both ways: only the next column and
  // the next row count. The flags are still true from the call before, so this also checks that
  // they are reset.
  utl_03_recherche_fusion(e, {2, 2}, {.opt_fusion_horizontale = &h, .opt_fusion_verticale = &v});
  EXPECT_FALSE(h);
  EXPECT_FALSE(v);
}

}  // namespace
