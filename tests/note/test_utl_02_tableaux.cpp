/*
 * Checks how tables are split into partial tables that fit the line, then laid out in the text
 * note and tagged in the HTML note. Two helpers turn plain cells into a utl_01_type_tableau, which
 * goes either to the partition function alone or to the writers run under ecrire. The expected
 * strings fix alignment, rules, titles, header cells, escaping and anchors. Line length,
 * separation and units belong to the state set by utl_02_initialiser, so a test that needs other
 * values calls it before writing.
 */
#include <gtest/gtest.h>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "outils_note.hpp"

namespace {

using Tableaux = NoteDouble;

std::string x(std::size_t n, char c) { return std::string(n, c); }

// A table of `lignes` rows and `colonnes` columns whose cells all hold `largeur` characters.
utl_01_type_tableau tableau_uniforme(int lignes, int colonnes, int largeur, std::string_view titre = "") {
  utl_01_grille<std::string> g(lignes, colonnes);
  for (int i = 1; i <= lignes; ++i)
    for (int j = 1; j <= colonnes; ++j) {
      std::string c = std::to_string(j);
      // The column number ends the cell and the letter c fills the front: column 12 at width 10
      // gives "cccccccc12". The subtraction is unsigned, so largeur must be at least the number of
      // digits. Cells are read back as chaine<80>, hence no width above 80 in these tests.
      g(i, j) = x(static_cast<std::size_t>(largeur) - c.size(), 'c') + c;
    }
  utl_01_type_tableau t;
  utl_01_set_tableau(t, {.opt_tableau = &g, .opt_titre_tableau = titre});
  return t;
}

utl_01_type_tableau tableau(const std::vector<std::vector<std::string>>& cellules, std::string_view titre = "",
                            int contour = 0) {
  // Built from rows of strings; contour is the border style, 0 giving neither bars nor rules.
  const utl_01_grille<std::string> g = grille_textes(cellules);
  utl_01_type_tableau t;
  utl_01_set_tableau(t, {.opt_tableau = &g, .opt_titre_tableau = titre, .opt_contour_tableau = contour});
  return t;
}

TEST_F(Tableaux, PartitionEnTableauxPartiels) {
  struct cas {
    int colonnes;
    int largeur;
    int infos;
    std::vector<int> attendu;
  };
  // The expected counts leave out the repeated information columns: 50 columns with one repeated
  // give 22, then 22 and 6 new ones, which print as 22, 23 and 7. At width 80, three columns and
  // their separations take 3 * 80 + 2 * 3 = 246 characters, while a fourth would bring them to
  // 329, past the line of 300.
  const cas table[] = {
      {50, 10, 0, {22, 23, 5}},
      {50, 10, 1, {22, 22, 6}},
      {23, 10, 0, {22, 1}},
      {22, 10, 0, {22}},
      {3, 80, 0, {3}},
      {4, 80, 0, {3, 1}},
      {40, 80, 0, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1}},  // more than ten partial tables
      {0, 10, 0, {}},
  };
  for (const cas& c : table) {
    const utl_01_type_tableau t = tableau_uniforme(2, c.colonnes, c.largeur);
    // The grid of no columns stands in if t.tableau holds no value, so that the case of 0 columns
    // can still be computed.
    EXPECT_EQ(loc_calcul_nb_tableaux_partiels(t.tableau.value_or(utl_01_grille<chaine<80>>(2, 0)), c.infos), c.attendu)
        << c.colonnes << " x " << c.largeur << ", " << c.infos;
  }
}

TEST_F(Tableaux, ColonneTropLargePourLaLigne) {
  // Line of 30: a column of 40 characters stands alone, never an empty partial table.
  utl_02_initialiser({.opt_unit_txt = 9, .opt_unit_html = 10, .opt_lg_ligne = 30});
  // The middle column is narrow but cannot join either neighbour: 1 + 3 + 40 already passes 30.
  // The wide cells are written whole, beyond the line length.
  const utl_01_type_tableau t = tableau({{x(40, 'a'), "b", x(40, 'c')}});
  EXPECT_EQ(loc_calcul_nb_tableaux_partiels(*t.tableau, 0), (std::vector<int>{1, 1, 1}));
  ecrire([&] { utl_02_ecrire_tableau_txt(t); });
  EXPECT_EQ(txt_, "  " + x(40, 'a') + "\n\n  b\n\n  " + x(40, 'c') + "\n\n");
}

TEST_F(Tableaux, PlusDeDixTableauxPartiels) {
  // 40 columns at three to a table make 13 full tables and one of a single column, so the last
  // caption carries a number of two digits.
  ecrire([] { utl_02_ecrire_tableau(tableau_uniforme(1, 40, 80, "Tres large")); });
  EXPECT_NE(html_.find("<CAPTION> Tres large, Partie : 14 </CAPTION>\n  <TR ALIGN=LEFT>\n    <TD>" + x(78, 'c') +
                       "40</TD>\n  </TR>\n</TABLE></center>\n"),
            std::string::npos);
  // The title takes two line ends, its own and a blank line; each of the 14 partial tables takes
  // two more, one for its single row and one for the blank line after it.
  EXPECT_EQ(std::count(txt_.begin(), txt_.end(), '\n'), 2 + 14 * 2);
  const std::string fin =
      "  " + x(78, 'c') + "37   " + x(78, 'c') + "38   " + x(78, 'c') + "39\n\n  " + x(78, 'c') + "40\n\n";
  EXPECT_EQ(txt_.substr(txt_.size() - fin.size()), fin);
}

TEST_F(Tableaux, TableauTexteSimple) {
  ecrire([] {
    // Each text column is as wide as its longest cell, 5 here for both "beton" and "Sigma", and
    // cells are set to the right. The blanks ending the title are dropped in both notes, and HTML
    // cells get no padding.
    utl_02_ecrire_tableau(tableau({{"Zone", "Sigma"}, {"1", "12.5"}, {"beton", "-3.25"}}, "Contraintes  "));
  });
  EXPECT_EQ(txt_,
            "    Contraintes\n\n"
            "   Zone   Sigma\n"
            "      1    12.5\n"
            "  beton   -3.25\n\n");
  EXPECT_EQ(html_,
            "<br>\n<center><TABLE class='table_donnees' BORDER=0>\n  <CAPTION> Contraintes </CAPTION>\n"
            "  <TR ALIGN=LEFT>\n    <TD>Zone</TD>\n    <TD>Sigma</TD>\n  </TR>\n"
            "  <TR ALIGN=LEFT>\n    <TD>1</TD>\n    <TD>12.5</TD>\n  </TR>\n"
            "  <TR ALIGN=LEFT>\n    <TD>beton</TD>\n    <TD>-3.25</TD>\n  </TR>\n"
            "</TABLE></center>\n");
}

TEST_F(Tableaux, StylesDeBordureDeLaNoteTexte) {
  struct cas {
    int style;
    std::string attendu;
  };
  // Style 1 draws a rule under every row, style 2 under the first row alone, and style 3 under the
  // first row and on both sides of the last. The order of the cases matters: style 7 follows style
  // 0 and so repeats its plain layout.
  const cas table[] = {
      {1,
       "  abc | defgh\n  -------------\n    x |     y\n  -------------\n    u |     v\n  -------------\n"
       "    p |     q\n  -------------\n\n"},
      {2, "  abc | defgh\n  -------------\n    x |     y\n    u |     v\n    p |     q\n\n"},
      {3,
       "  abc | defgh\n  -------------\n    x |     y\n    u |     v\n  -------------\n    p |     q\n"
       "  -------------\n\n"},
      {0, "  abc   defgh\n    x       y\n    u       v\n    p       q\n\n"},
      {7, "  abc   defgh\n    x       y\n    u       v\n    p       q\n\n"},  // keeps the previous rule character
  };
  for (const cas& c : table) {
    ecrire([&] {
      utl_02_ecrire_tableau_txt(tableau({{"abc", "defgh"}, {"x", "y"}, {"u", "v"}, {"p", "q"}}, "", c.style));
    });
    EXPECT_EQ(txt_, c.attendu) << c.style;
  }
  // Style 2 puts a bar after the first column only.
  ecrire([] { utl_02_ecrire_tableau_txt(tableau({{"a", "b", "c"}, {"d", "e", "f"}}, "", 2)); });
  EXPECT_EQ(txt_, "  a | b   c\n  -----------\n  d | e   f\n\n");
}

TEST_F(Tableaux, ColonneBlancheEtTableauSansColonne) {
  ecrire([] {
    // A column of blanks counts as width 0 but keeps its place: the six blanks between a and b are
    // two separations of 3. The HTML note writes it as empty cells.
    utl_02_ecrire_tableau(tableau({{"a", "  ", "b"}, {"c", "", "d"}}));
    utl_01_type_tableau vide;
    // With rows but no column, the title still reaches the text note, while the HTML note gets
    // nothing.
    utl_01_grille<std::string> g(3, 0);
    utl_01_set_tableau(vide, {.opt_tableau = &g, .opt_titre_tableau = "Titre seul"});
    utl_02_ecrire_tableau(vide);
  });
  EXPECT_EQ(txt_, "  a      b\n  c      d\n\n    Titre seul\n\n");
  EXPECT_EQ(html_,
            "<br>\n<center><TABLE class='table_donnees' BORDER=0>\n"
            "  <TR ALIGN=LEFT>\n    <TD>a</TD>\n    <TD></TD>\n    <TD>b</TD>\n  </TR>\n"
            "  <TR ALIGN=LEFT>\n    <TD>c</TD>\n    <TD></TD>\n    <TD>d</TD>\n  </TR>\n"
            "</TABLE></center>\n");
}

TEST_F(Tableaux, TableauLargeEnTableauxPartielsAvecColonneInfo) {
  // 50 columns of 10 characters, the first repeated: partial tables of 22, 23 and 7 columns.
  const utl_01_type_tableau t = tableau_uniforme(2, 50, 10, "Large");
  ecrire([&] { utl_02_ecrire_tableau(t, {.opt_colonnes_info = 1}); });
  std::vector<std::string> lignes_txt;
  std::string attendu = "    Large\n\n";
  // Rebuilds one text row from its column numbers with the same padding as tableau_uniforme: a
  // margin of 2, cells of 10 and three blanks between cells but none after the last.
  const auto ligne = [&](std::vector<int> colonnes) {
    std::string l = "  ";
    for (std::size_t j = 0; j < colonnes.size(); ++j) {
      const std::string n = std::to_string(colonnes[j]);
      l += x(10 - n.size(), 'c') + n + (j + 1 < colonnes.size() ? "   " : "");
    }
    return l + "\n";
  };
  // The second and third tables start with column 1, the information column repeated in front of
  // the new ones.
  std::vector<int> p1, p2{1}, p3{1};
  for (int j = 1; j <= 22; ++j) p1.push_back(j);
  for (int j = 23; j <= 44; ++j) p2.push_back(j);
  for (int j = 45; j <= 50; ++j) p3.push_back(j);
  // Both rows of the table hold the same cells, so the same line is expected twice. The text title
  // appears once, at the top, whereas each HTML part has its own caption.
  for (const auto& p : {p1, p2, p3}) attendu += ligne(p) + ligne(p) + "\n";
  EXPECT_EQ(txt_, attendu);
  for (const char* partie : {"  <CAPTION> Large, Partie : 1 </CAPTION>\n", "  <CAPTION> Large, Partie : 2 </CAPTION>\n",
                             "  <CAPTION> Large, Partie : 3 </CAPTION>\n"})
    EXPECT_NE(html_.find(std::string("<br>\n<center><TABLE class='table_donnees' BORDER=0>\n") + partie),
              std::string::npos)
        << partie;
  EXPECT_EQ(html_.find("Partie : 4"), std::string::npos);
  // The third HTML table starts with the information column.
  EXPECT_NE(html_.find("Partie : 3 </CAPTION>\n  <TR ALIGN=LEFT>\n    <TD>ccccccccc1</TD>\n    <TD>cccccccc45</TD>"),
            std::string::npos);
}

// Style 5 makes header cells of the first row and the first column, style 6 of the first column
// alone, style 2 of the first row alone.
TEST_F(Tableaux, CellulesDEnteteParStyle) {
  ecrire([] {
    utl_02_ecrire_tableau_html(tableau({{"a", "b"}, {"c", "d"}}, "T", 5));
    utl_02_ecrire_tableau_html(tableau({{"a", "b"}, {"c", "d"}}, "", 6));
    utl_02_ecrire_tableau_html(tableau({{"a", "b"}, {"c", "d"}}, "", 2));
  });
  EXPECT_EQ(html_,
            "<br>\n<center><TABLE class='table_donnees' BORDER=1>\n  <CAPTION> T </CAPTION>\n"
            "  <TR ALIGN=LEFT>\n    <TH>a</TH>\n    <TH>b</TH>\n  </TR>\n"
            "  <TR ALIGN=LEFT>\n    <TH>c</TH>\n    <TD>d</TD>\n  </TR>\n</TABLE></center>\n"
            "<br>\n<center><TABLE class='table_donnees' BORDER=1>\n"
            "  <TR ALIGN=LEFT>\n    <TH>a</TH>\n    <TD>b</TD>\n  </TR>\n"
            "  <TR ALIGN=LEFT>\n    <TH>c</TH>\n    <TD>d</TD>\n  </TR>\n</TABLE></center>\n"
            "<br>\n<center><TABLE class='table_donnees' BORDER=1>\n"
            "  <TR ALIGN=LEFT>\n    <TH>a</TH>\n    <TH>b</TH>\n  </TR>\n"
            "  <TR ALIGN=LEFT>\n    <TD>c</TD>\n    <TD>d</TD>\n  </TR>\n</TABLE></center>\n");
}

TEST_F(Tableaux, EchappementDesCellules) {
  // Once escaped, the second cell grows from 80 to 78 + 2 * 6 = 90 characters, more than a cell of
  // the table can hold, so the escaped text needs more room than the cell itself.
  ecrire([] { utl_02_ecrire_tableau(tableau({{"a<b", x(78, 'e') + "\xE9\xE9"}}, "\xC9tat")); });
  EXPECT_EQ(txt_, "    \xC9tat\n\n  a<b   " + x(78, 'e') + "\xE9\xE9\n\n");
  EXPECT_NE(html_.find("  <CAPTION> &#201;tat </CAPTION>\n"), std::string::npos);
  // The 80 characters of the cell escaped whole, never a reference cut in two.
  EXPECT_NE(html_.find("    <TD>a&#60;b</TD>\n    <TD>" + x(78, 'e') + "&#233;&#233;</TD>\n"), std::string::npos);
}

TEST_F(Tableaux, AncresDesCellules) {
  const utl_01_type_tableau t = tableau({{"a", "b", "c"}, {"d", "e", "f"}});
  utl_01_grille<int> types(2, 3, utl_02_sans_ancre);
  types(1, 2) = utl_02_ancre_id;
  types(2, 1) = utl_02_ancre_lien;
  // 9 is none of the known kinds: the cell disappears from the HTML row, which then has two cells
  // instead of three.
  types(2, 3) = 9;
  utl_01_grille<chaine<80>> intit(2, 3, chaine<80>("ici"));
  utl_01_grille<chaine<80>> fic(2, 3, chaine<80>("f.html"));
  ecrire([&] {
    utl_02_ecrire_tableau(
        t, {.opt_tab_type_ancre_html = &types, .opt_tab_intit_ancre_html = &intit, .opt_tab_fic_html = &fic});
    // The HTML writer called directly names these options without the _html ending; with no file
    // grid, the link stays within the note.
    utl_02_ecrire_tableau_html(t, {.opt_tab_type_ancre = &types, .opt_tab_intit_ancre = &intit});
    // Without labels the kinds are ignored altogether, so even the cell marked 9 comes back.
    utl_02_ecrire_tableau_html(t, {.opt_tab_type_ancre = &types});  // no labels: plain cells
  });
  const std::string entete = "<br>\n<center><TABLE class='table_donnees' BORDER=0>\n";
  EXPECT_EQ(html_, entete +
                       "  <TR ALIGN=LEFT>\n    <TD>a</TD>\n    <TD id='ici'>b</TD>\n    <TD>c</TD>\n  </TR>\n"
                       "  <TR ALIGN=LEFT>\n    <TD><a href='f.html#ici'>d</a></TD>\n    <TD>e</TD>\n  </TR>\n"
                       "</TABLE></center>\n" +
                       entete +
                       "  <TR ALIGN=LEFT>\n    <TD>a</TD>\n    <TD id='ici'>b</TD>\n    <TD>c</TD>\n  </TR>\n"
                       "  <TR ALIGN=LEFT>\n    <TD><a href='#ici'>d</a></TD>\n    <TD>e</TD>\n  </TR>\n"
                       "</TABLE></center>\n" +
                       entete +
                       "  <TR ALIGN=LEFT>\n    <TD>a</TD>\n    <TD>b</TD>\n    <TD>c</TD>\n  </TR>\n"
                       "  <TR ALIGN=LEFT>\n    <TD>d</TD>\n    <TD>e</TD>\n    <TD>f</TD>\n  </TR>\n"
                       "</TABLE></center>\n");
}

TEST_F(Tableaux, TableauDAncresMalDimensionne) {
  const utl_01_type_tableau t = tableau({{"a", "b"}});
  // Two rows of kinds for a table of one row: the mismatch is reported on the console and stops
  // the HTML table, while the text table is still written.
  utl_01_grille<int> types(2, 2);
  testing::internal::CaptureStdout();
  ecrire([&] { utl_02_ecrire_tableau(t, {.opt_tab_type_ancre_html = &types}); });
  // Has to come before GetCapturedStdout, which ends the capture; output flushed later would be
  // missed.
  plt_vider_tout();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " Le tableau d'ancre est mal dimensionne\n");
  EXPECT_EQ(html_, "");
  EXPECT_EQ(txt_, "  a   b\n\n");
}

using TableauxArret = Tableaux;

TEST_F(TableauxArret, SeparationHorsLimites) {
  // 31 is one past the upper limit. It is accepted here and stops the program when a table is
  // written.
  utl_02_initialiser({.opt_unit_txt = 9, .opt_lg_separation = 31});
  EXPECT_EQ(console_arret([] { utl_02_ecrire_tableau_txt(tableau({{"a"}})); }),
            " UTL_02_Ecrire_Tableau : separation des colonnes hors de 1 a 30\n");
}

}  // namespace
