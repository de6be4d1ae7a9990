#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "commun/textes_test.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "outils_note.hpp"

namespace {

using Garde = NoteDouble;

// The lines of one drawing in the HTML note (its live object and the two
// conditional comments of old browsers).
std::string objet(const std::string& cible) {
  const std::string groupe = "<object data = '" + cible + "'\n width  = '  10'  \n height = '  10' >\n</object>\n";
  return "<!--[if lt IE 8]>\n<span class='ie' >Impossible d'afficher l'objet</span>\n<![endif]-->\n"
         " <!--[if gte IE 8]>\n" +
         groupe + "<![endif]-->\n <!--[if !IE ]><!-->\n" + groupe + "<!--<![endif]-->\n";
}

// The empty block after the headings of a run written before the last six.
const std::string coupure = "<div class=\"coupure\"></div>\n";

void tableau() {
  const utl_01_grille<std::string> g = grille_textes({{"a", "b"}});
  utl_01_type_tableau t;
  utl_01_set_tableau(t, {.opt_tableau = &g, .opt_titre_tableau = "T"});
  utl_02_ecrire_tableau(t);
}

void puces(int n) {
  utl_02_debut_puce();
  for (int i = 1; i <= n; ++i) utl_02_ecrire_puce(joindre("l", std::to_string(i)));
  utl_02_fin_puce();
}

std::string lignes_puces(int n) {
  std::string s = "<ul>\n";
  for (int i = 1; i <= n; ++i) s += joindre("<li>l", std::to_string(i)) + "</li>\n";
  return s + "</ul>\n";
}

// A heading, its lead lines and the drawing or the table they lead to are one
// keep-together block of the HTML note: the drawing inside it, the table right
// after it (the block closes after the line break that comes before the
// table). Lead lines beyond 12, a heading after lead lines, a link or a list
// that the heading did not open end the wait: what was held is written as it
// is, but for the headings and the paragraphs right after them, which are a
// block kept with what follows (class tete) when a list opens after them or
// a heading of a deeper level comes. The text note is not touched.
TEST_F(Garde, TitreLignesDeTeteEtCeQuIlsAnnoncent) {
  const std::string a = "<h2 id='1'>1. A</h2>\n";
  const std::string b = "<h3 id='2'>1.1. B</h3>\n";
  const std::string debut = "<div class=\"garde\">\n";
  const std::string tete = "<div class=\"tete\">\n";
  const std::string fin = "</div>\n";
  const std::string t =
      "<center><TABLE class='table_donnees' BORDER=0>\n  <CAPTION> T </CAPTION>\n  <TR ALIGN=LEFT>\n"
      "    <TD>a</TD>\n    <TD>b</TD>\n  </TR>\n</TABLE></center>\n";
  struct cas {
    const char* nom;
    std::function<void()> appels;
    std::string html;
  };
  const cas table[] = {
      {"titre, lignes, dessin",
       [] {
         utl_02_ecrire_titre("A", 1);
         utl_02_ecrire_texte("x");
         puces(3);
         utl_02_ecrire_inclusion_objet_html("d.svg");
         utl_02_ecrire_texte("apres");
       },
       debut + a + "<p>x</p>\n" + lignes_puces(3) + objet("d.svg") + fin + "<p>apres</p>\n"},
      {"deux titres de suite, un saut de page, le dessin",
       [] {
         utl_02_ecrire_texte("avant");
         utl_02_ecrire_titre("A", 1);
         utl_02_ecrire_titre("B", 2);
         utl_02_ecrire_saut_page_html();
         utl_02_ecrire_cleaner_html();
         utl_02_ecrire_inclusion_objet_html("d.svg");
       },
       "<p>avant</p>\n<div class=\"saut\"></div>\n\n" + debut + a + b + "<div class=\"cleaner\">&nbsp;</div>\n" +
           objet("d.svg") + fin},
      {"le dessin dans la liste ouverte apres le titre: le bloc se ferme avec elle",
       [] {
         utl_02_ecrire_titre("A", 1);
         utl_02_debut_puce();
         utl_02_ecrire_puce("l1");
         utl_02_ecrire_passage_ligne_html();
         utl_02_ecrire_inclusion_objet_html("d.svg");
         utl_02_fin_puce();
         utl_02_ecrire_texte("apres");
       },
       debut + a + "<ul>\n<li>l1</li>\n<br>\n" + objet("d.svg") + "</ul>\n" + fin + "<p>apres</p>\n"},
      {"titre, lignes, tableau",
       [] {
         utl_02_ecrire_titre("A", 1);
         puces(2);
         tableau();
       },
       debut + a + lignes_puces(2) + "<br>\n" + fin + t},
      {"le tableau dans la liste ouverte apres le titre: pas de bloc",
       [] {
         utl_02_ecrire_titre("A", 1);
         utl_02_debut_puce();
         tableau();
         utl_02_fin_puce();
       },
       a + "<ul>\n<br>\n" + t + "</ul>\n"},
      {"douze lignes de tete, puis le dessin",
       [] {
         utl_02_ecrire_titre("A", 1);
         puces(12);
         utl_02_ecrire_inclusion_objet_html("d.svg");
       },
       debut + a + lignes_puces(12) + objet("d.svg") + fin},
      {"treize lignes: ecrites telles quelles",
       [] {
         utl_02_ecrire_titre("A", 1);
         puces(13);
         utl_02_ecrire_inclusion_objet_html("d.svg");
       },
       a + lignes_puces(13) + objet("d.svg")},
      {"un titre apres des lignes annonce ce qui le suit",
       [] {
         utl_02_ecrire_titre("A", 1);
         utl_02_ecrire_texte("x");
         utl_02_ecrire_titre("B", 2);
         utl_02_ecrire_inclusion_objet_html("d.svg");
       },
       tete + a + "<p>x</p>\n" + fin + debut + b + objet("d.svg") + fin},
      {"deux paragraphes puis un titre plus profond, puis une liste",
       [] {
         utl_02_ecrire_titre("A", 1);
         utl_02_ecrire_texte("x");
         utl_02_ecrire_texte("y");
         utl_02_ecrire_titre("B", 2);
         puces(2);
         utl_02_ecrire_texte("apres");
       },
       tete + a + "<p>x</p>\n<p>y</p>\n" + fin + b + lignes_puces(2) + "<p>apres</p>\n"},
      {"un titre du meme niveau apres un paragraphe: pas de bloc",
       [] {
         utl_02_ecrire_titre("A", 1);
         utl_02_ecrire_texte("x");
         utl_02_ecrire_titre("A", 1);
         utl_02_ecrire_texte("y");
       },
       a + "<p>x</p>\n<h2 id='2'>2. A</h2>\n<p>y</p>\n"},
      {"deux titres, un paragraphe, puis la liste qu'il annonce",
       [] {
         utl_02_ecrire_titre("A", 1);
         utl_02_ecrire_titre("B", 2);
         utl_02_ecrire_texte("x :");
         puces(2);
         utl_02_ecrire_texte("apres");
       },
       tete + a + b + "<p>x :</p>\n" + fin + lignes_puces(2) + "<p>apres</p>\n"},
      {"un titre, puis sa liste: pas de bloc",
       [] {
         utl_02_ecrire_titre("A", 1);
         puces(2);
         utl_02_ecrire_texte("apres");
       },
       a + lignes_puces(2) + "<p>apres</p>\n"},
      {"un paragraphe, une puce puis une liste: pas de bloc",
       [] {
         utl_02_debut_puce();
         utl_02_ecrire_titre("A", 1);
         utl_02_ecrire_texte("x");
         utl_02_ecrire_puce("l0");
         puces(1);
         utl_02_fin_puce();
       },
       "<ul>\n" + a + "<p>x</p>\n<li>l0</li>\n" + lignes_puces(1) + "</ul>\n"},
      {"un lien: ecrit apres ce qui attendait",
       [] {
         utl_02_ecrire_titre("A", 1);
         utl_02_ecrire_texte("x");
         utl_02_ecrire_lien_hypertexte("d.svg", "lien");
         utl_02_ecrire_inclusion_objet_html("d.svg");
       },
       a + "<p>x</p>\n<a href='d.svg'>\nlien\n</a>\n" + objet("d.svg")},
      {"une liste ouverte avant le titre et fermee apres lui",
       [] {
         utl_02_debut_puce();
         utl_02_ecrire_puce("l0");
         utl_02_ecrire_titre("A", 1);
         utl_02_ecrire_puce("x");
         utl_02_fin_puce();
         utl_02_ecrire_inclusion_objet_html("d.svg");
       },
       "<ul>\n<li>l0</li>\n" + a + "<li>x</li>\n</ul>\n" + objet("d.svg")},
      {"un dessin sans titre",
       [] {
         utl_02_ecrire_texte("x");
         utl_02_ecrire_inclusion_objet_html("d.svg");
       },
       "<p>x</p>\n" + objet("d.svg")},
  };
  for (const cas& c : table) {
    initialiser();
    ecrire(c.appels);
    EXPECT_EQ(html_, c.html) << c.nom;
    EXPECT_EQ(erreurs_html("<!DOCTYPE html>\n<html><body>\n" + html_ + "</body></html>\n"), "") << c.nom;
  }
}

// A run of headings with nothing between them holds six at most (one of each
// level h1 to h6), the latest: the earlier ones are written as the run grows,
// each once and in order and each followed by an empty block where a page
// may break, and the last six go with the drawing that follows in its block. Lists opened
// between the headings go with the heading before them, and the block of the
// last six closes with the lists opened after its first heading.
TEST_F(Garde, UneSuiteDeTitresRetientSixTitresAuPlus) {
  const auto h = [](int k) {
    const std::string n = std::to_string(k);
    return "<h2 id='" + n + "'>" + n + ". T</h2>\n";
  };
  for (const int n : {1, 5, 6, 7, 13, 5000}) {
    initialiser();
    std::size_t ecrits = 0;
    ecrire([&] {
      for (int k = 1; k <= n; ++k) utl_02_ecrire_titre("T", 1);
      plt_vider_tout();
      const std::string avant = lire("n.html");
      for (std::size_t p = avant.find("<h2"); p != std::string::npos; p = avant.find("<h2", p + 1)) ++ecrits;
      utl_02_ecrire_inclusion_objet_html("d.svg");
    });
    EXPECT_GE(ecrits + 6, static_cast<std::size_t>(n)) << n;
    std::string attendu;
    for (int k = 1; k <= n - 6; ++k) attendu += h(k) + coupure;
    attendu += "<div class=\"garde\">\n";
    for (int k = std::max(n - 5, 1); k <= n; ++k) attendu += h(k);
    EXPECT_EQ(html_, attendu + objet("d.svg") + "</div>\n") << n;
  }

  initialiser();
  ecrire([] {
    for (int k = 1; k <= 8; ++k) {
      utl_02_ecrire_titre("T", 1);
      if (k <= 4) utl_02_debut_puce();
    }
    utl_02_ecrire_inclusion_objet_html("d.svg");
    for (int k = 1; k <= 4; ++k) utl_02_fin_puce();
  });
  std::string attendu =
      h(1) + "<ul>\n" + coupure + h(2) + "<ul>\n" + coupure + "<div class=\"garde\">\n" + h(3) + "<ul>\n" + h(4) +
      "<ul>\n";
  for (int k = 5; k <= 8; ++k) attendu += h(k);
  EXPECT_EQ(html_, attendu + objet("d.svg") + "</ul>\n</ul>\n</div>\n</ul>\n</ul>\n");
  EXPECT_EQ(erreurs_html("<!DOCTYPE html>\n<html><body>\n" + html_ + "</body></html>\n"), "");
}

// A page break asked after a run of headings goes before the run, with
// nothing of the run before it; once the first headings of a longer run are
// written, it would part them from the others and from the drawing they
// head, and it is left out.
TEST_F(Garde, SautDePageApresUneSuiteDeTitres) {
  const auto h = [](int k) {
    const std::string n = std::to_string(k);
    return "<h2 id='" + n + "'>" + n + ". T</h2>\n";
  };
  for (const int n : {6, 7, 12}) {
    initialiser();
    ecrire([n] {
      utl_02_ecrire_texte("avant");
      for (int k = 1; k <= n; ++k) utl_02_ecrire_titre("T", 1);
      utl_02_ecrire_saut_page_html();
      utl_02_ecrire_inclusion_objet_html("d.svg");
      utl_02_ecrire_saut_page_html();
    });
    std::string attendu = "<p>avant</p>\n";
    for (int k = 1; k <= n - 6; ++k) attendu += h(k) + coupure;
    if (n <= 6) attendu += "<div class=\"saut\"></div>\n\n";
    attendu += "<div class=\"garde\">\n";
    for (int k = n - 5; k <= n; ++k) attendu += h(k);
    EXPECT_EQ(html_, attendu + objet("d.svg") + "</div>\n<div class=\"saut\"></div>\n\n") << n;
  }
}

// What follows the headings is held within limits too: twelve lead lines and
// twelve other lines (line breaks, list tags); one more of either writes what
// was held as it is.
TEST_F(Garde, LignesRetenuesBornees) {
  const std::string a = "<h2 id='1'>1. A</h2>\n";
  for (const int n : {12, 13}) {
    initialiser();
    ecrire([n] {
      utl_02_ecrire_titre("A", 1);
      for (int k = 1; k <= n; ++k) utl_02_ecrire_passage_ligne_html();
      utl_02_ecrire_inclusion_objet_html("d.svg");
    });
    std::string lignes;
    for (int k = 1; k <= n; ++k) lignes += "<br>\n";
    EXPECT_EQ(html_, n <= 12 ? "<div class=\"garde\">\n" + a + lignes + objet("d.svg") + "</div>\n"
                             : a + lignes + objet("d.svg"))
        << n;
  }
}

}  // namespace
