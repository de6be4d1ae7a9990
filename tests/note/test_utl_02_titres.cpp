#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "outils_note.hpp"

namespace {

using Titres = NoteDouble;

std::string x(std::size_t n, char c) { return std::string(n, c); }

// The text-note lines of a framed title (levels 0 to 4).
std::string cadre(int niveau, const std::string& texte) {
  const std::string alinea(2 * static_cast<std::size_t>(niveau), ' ');
  const char traits[] = {'*', '-', '.', '*', '-'};
  const std::string trait = alinea + x(std::max<std::size_t>(texte.size(), 1), traits[niveau]) + "\n";
  return (niveau <= 2 ? trait : "") + alinea + texte + "   \n" + trait + "\n";
}

// Labels and levels of the table of contents.
std::vector<std::pair<std::string, int>> sommaire() {
  std::vector<std::pair<std::string, int>> r;
  const auto& s = utl_str_sommaire;
  for (int e = 1; e <= s.taille_sommaire; ++e) {
    int niveau = 0;
    for (int l = 1; l <= s.profondeur_sommaire; ++l)
      if ((*s.tab_hierarchie_sommaire)(l, e)) niveau = l;
    r.emplace_back(std::string((*s.tab_lib_sommaire)[static_cast<std::size_t>(e - 1)].trim()), niveau);
  }
  return r;
}

TEST_F(Titres, PremierTitreDuCalcul) {
  ecrire([] { utl_02_ecrire_titre("Vek - Note de calcul", 1); });
  EXPECT_EQ(txt_, cadre(1, "1. Vek - Note de calcul"));
  EXPECT_EQ(html_, "<h2 id='1'>1. Vek - Note de calcul</h2>\n");
  EXPECT_EQ(sommaire(), (std::vector<std::pair<std::string, int>>{{"Vek - Note de calcul", 1}}));
}

TEST_F(Titres, NumerotationEtAncresParNiveau) {
  ecrire([] {
    for (const int niveau : {1, 2, 2, 3, 1, 2}) utl_02_ecrire_titre("T", niveau);
  });
  EXPECT_EQ(txt_, cadre(1, "1. T") + cadre(2, "1.1. T") + cadre(2, "1.2. T") + cadre(3, "1.2.1. T") + cadre(1, "2. T") +
                      cadre(2, "2.1. T"));
  EXPECT_EQ(html_,
            "<h2 id='1'>1. T</h2>\n<h3 id='2'>1.1. T</h3>\n<h3 id='3'>1.2. T</h3>\n<h4 id='4'>1.2.1. T</h4>\n"
            "<h2 id='5'>2. T</h2>\n<h3 id='6'>2.1. T</h3>\n");
}

TEST_F(Titres, NiveauxCinqSixEtSept) {
  ecrire([] {
    for (int niveau = 1; niveau <= 4; ++niveau) utl_02_ecrire_titre("T", niveau);
    utl_02_ecrire_titre("Cinq", 5);
    utl_02_ecrire_titre("Six", 6);
    utl_02_ecrire_texte("suite");
    utl_02_ecrire_titre("Sept", 7);
    utl_02_ecrire_texte("suite");
  });
  EXPECT_EQ(txt_, cadre(1, "1. T") + cadre(2, "1.1. T") + cadre(3, "1.1.1. T") + cadre(4, "1.1.1.1. T") + x(10, ' ') +
                      "1.1.1.1.1. Cinq : \n\n" + x(12, ' ') + "Six : \nsuite\n" + x(14, ' ') + "Sept : suite\n");
  EXPECT_EQ(html_,
            "<h2 id='1'>1. T</h2>\n<h3 id='2'>1.1. T</h3>\n<h4 id='3'>1.1.1. T</h4>\n<h5 id='4'>1.1.1.1. T</h5>\n"
            "<h6 id='5'>1.1.1.1.1. Cinq : </h6>\n"
            "<br>\n<p>Six : </p><p>suite</p>\n"
            "<br>\n<p>Sept : </p><p>suite</p>\n");
  EXPECT_EQ(utl_str_sommaire.taille_sommaire, 5);  // deeper than 5: not recorded
}

TEST_F(Titres, NiveauZeroEtTitreVide) {
  utl_02_initialiser({.opt_unit_txt = 9, .opt_unit_html = 10});
  ecrire([] {
    utl_02_ecrire_titre("Grand titre", 0);
    utl_02_ecrire_titre("", 3);
  });
  EXPECT_EQ(txt_,
            "***********\nGrand titre   \n***********\n\n      "
            "   \n      *\n\n");
  EXPECT_EQ(html_, "<h1>Grand titre</h1>\n<h4></h4>\n");
}

TEST_F(Titres, PremierTitreEnregistreAuNiveauUn) {
  ecrire([] { utl_02_ecrire_titre("Sous-titre", 2); });
  EXPECT_EQ(txt_, cadre(2, "1. Sous-titre"));
  EXPECT_EQ(html_, "<h3 id='1'>1. Sous-titre</h3>\n");
}

TEST_F(Titres, NiveauxQuiSautent) {
  ecrire([] {
    for (const int niveau : {1, 3, 1, 2, 1, 4, 0}) utl_02_ecrire_titre("T", niveau);
  });
  // Each title is recorded at most one level below the one before it: the
  // numbers follow the chapters, the frames keep the level asked for.
  EXPECT_EQ(txt_, cadre(1, "1. T") + cadre(3, "1.1. T") + cadre(1, "2. T") + cadre(2, "2.1. T") + cadre(1, "3. T") +
                      cadre(4, "3.1. T") + cadre(0, "4. T"));
  EXPECT_EQ(sommaire(), (std::vector<std::pair<std::string, int>>{
                            {"T", 1}, {"T", 2}, {"T", 1}, {"T", 2}, {"T", 1}, {"T", 2}, {"T", 1}}));
}

TEST_F(Titres, AncresDonneesEtLiens) {
  // The collapsible table alone: a given anchor wins over the automatic one.
  ecrire([] { utl_02_ecrire_titre("A", 1, {.opt_ancre = " mon_ancre "}); });
  EXPECT_EQ(html_, "<h2 id='mon_ancre'>1. A</h2>\n");
  // Both tables: the automatic anchor always.
  utl_02_initialiser(
      {.opt_unit_txt = 9, .opt_unit_html = 10, .opt_ecrire_sommaire = true, .opt_ecrire_sommaire_dynam = true});
  ecrire([] {
    utl_02_ecrire_titre("A", 1, {.opt_ancre = "mon_ancre"});
    utl_02_ecrire_titre("Profond", 6, {.opt_ancre = "p"});
  });
  EXPECT_EQ(html_, "<h2 id='1'>A</h2>\n<br>\n<p>Profond : </p>\n");
  // Nothing recorded: a link replaces the heading; the text note is unchanged.
  utl_02_initialiser({.opt_unit_txt = 9, .opt_unit_html = 10});
  ecrire([] { utl_02_ecrire_titre("Lien", 3, {.opt_lien_ancre = "cible", .opt_fic = "f.html"}); });
  EXPECT_EQ(txt_, cadre(3, "Lien"));
  EXPECT_EQ(html_, "<a href='f.html#cible'>Lien</a>\n");
}

TEST_F(Titres, NoteTexteSeuleEnregistreToujours) {
  utl_02_initialiser({.opt_unit_txt = 9, .opt_unit_html = 10, .opt_edition_html = false, .opt_numeroter_titres = true});
  ecrire([] {
    utl_02_ecrire_titre("A", 1);
    utl_02_ecrire_titre("B", 2);
  });
  EXPECT_EQ(txt_, cadre(1, "1. A") + cadre(2, "1.1. B"));
  EXPECT_EQ(html_, "");
  EXPECT_EQ(utl_str_sommaire.taille_sommaire, 2);
}

TEST_F(Titres, TitreLongEtEchappement) {
  const std::string long_titre = x(320, 'L');
  ecrire([&] {
    utl_02_ecrire_titre(long_titre, 1);
    utl_02_ecrire_titre("\xC9tat & <limite>", 2);
  });
  // Cut to 300 in both notes; the frames keep the uncut length (number included).
  const std::string debut = "  " + x(323, '-') + "\n  1. " + x(297, 'L') + "   \n  " + x(323, '-') + "\n\n";
  EXPECT_EQ(txt_.substr(0, debut.size()), debut);
  EXPECT_EQ(txt_.substr(debut.size()), cadre(2, "1.1. \xC9tat & <limite>"));
  EXPECT_EQ(html_, "<h2 id='1'>1. " + x(297, 'L') + "</h2>\n<h3 id='2'>1.1. &#201;tat &#38; &#60;limite&#62;</h3>\n");
  EXPECT_EQ((*utl_str_sommaire.tab_lib_sommaire)[0].vue(), x(300, 'L'));  // the bare title
}

// A page break asked for after headings (and their lead lines) comes before
// them in the HTML note, so that in print the headings stay on the page of
// what they head; one asked for with nothing of the body written since the
// note's header is left out (the headings then start the first page).
TEST_F(Titres, SautDePageAvantLesTitres) {
  const std::string saut = "<div class=\"saut\"></div>\n\n";
  const std::string avant = "<p>avant</p>\n";
  const std::string a = "<h2 id='1'>1. A</h2>\n";
  const std::string b = "<h3 id='2'>1.1. B</h3>\n";
  struct cas {
    const char* nom;
    std::function<void()> appels;
    std::string html;
  };
  const cas table[] = {
      {"un titre",
       [] {
         utl_02_ecrire_texte("avant");
         utl_02_ecrire_titre("A", 1);
         utl_02_ecrire_saut_page_html();
       },
       avant + saut + a},
      {"deux titres de suite, puis la suite",
       [] {
         utl_02_ecrire_texte("avant");
         utl_02_ecrire_titre("A", 1);
         utl_02_ecrire_titre("B", 2);
         utl_02_ecrire_saut_page_html();
         utl_02_ecrire_cleaner_html();
       },
       avant + saut + a + b + "<div class=\"cleaner\">&nbsp;</div>\n"},
      {"un texte entre le titre et le saut: il reste avec le titre",
       [] {
         utl_02_ecrire_texte("avant");
         utl_02_ecrire_titre("A", 1);
         utl_02_ecrire_texte("x");
         utl_02_ecrire_saut_page();
       },
       avant + saut + a + "<p>x</p>\n"},
      {"un titre de paragraphe (niveau 6) n'attend pas",
       [] {
         utl_02_ecrire_titre("A", 1);
         utl_02_ecrire_titre("P", 6);
         utl_02_ecrire_saut_page_html();
       },
       a + "<br>\n<p>P : </p>" + saut},  // below the table of contents' depth: no number
  };
  for (const cas& c : table) {
    initialiser();
    ecrire(c.appels);
    EXPECT_EQ(html_, c.html) << c.nom;
  }
  // Nothing of the body after the header: no break.
  initialiser();
  ecrire([] {
    utl_02_ecrire_entete_html(5);
    utl_02_ecrire_titre("A", 1);
    utl_02_ecrire_saut_page_html();
    utl_02_ecrire_texte("apres");
  });
  EXPECT_EQ(html_.find(saut), std::string::npos);
  EXPECT_NE(html_.find(a + "<p>apres</p>\n"), std::string::npos);
}

}  // namespace
