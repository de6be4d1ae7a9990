#include <gtest/gtest.h>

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
  for (int i = 1; i <= n; ++i) s += "<li>l" + std::to_string(i) + "</li>\n";
  return s + "</ul>\n";
}

// A heading, its lead lines and the drawing or the table they lead to are one
// keep-together block of the HTML note: the drawing inside it, the table right
// after it (the block closes after the line break that comes before the
// table). Lead lines beyond 12, a heading after lead lines, a link or a list
// that the heading did not open end the wait: what was held is written as it
// is. The text note is not touched.
TEST_F(Garde, TitreLignesDeTeteEtCeQuIlsAnnoncent) {
  const std::string a = "<h2 id='1'>1. A</h2>\n";
  const std::string b = "<h3 id='2'>1.1. B</h3>\n";
  const std::string debut = "<div class=\"garde\">\n";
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
       a + "<p>x</p>\n" + debut + b + objet("d.svg") + fin},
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

}  // namespace
