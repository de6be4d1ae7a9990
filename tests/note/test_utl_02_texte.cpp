#include <gtest/gtest.h>

#include <functional>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "outils_note.hpp"

namespace {

using Paragraphes = NoteDouble;

std::string x(std::size_t n, char c) { return std::string(n, c); }

struct cas_note {
  const char* nom;
  std::function<void()> appels;
  std::string txt;
  std::string html;
};

TEST_F(Paragraphes, SequencesEtLeursDeuxNotes) {
  const std::string p590 = x(289, 'x') + " " + x(8, 'y') + x(201, 'y') + " " + x(90, 'z');
  const cas_note table[] = {
      {"298 caracteres: une ligne", [] { utl_02_ecrire_texte(x(148, 'a') + " " + x(149, 'b') + "   "); },
       x(148, 'a') + " " + x(149, 'b') + "\n", "<p>" + x(148, 'a') + " " + x(149, 'b') + "</p>\n"},
      {"299 caracteres: premiere ligne en retrait", [] { utl_02_ecrire_texte(x(148, 'a') + " " + x(150, 'b')); },
       "  " + x(148, 'a') + "\n" + x(150, 'b') + "\n", "<p>" + x(148, 'a') + " " + x(150, 'b') + "</p>\n"},
      {"590 caracteres en trois lignes", [&] { utl_02_ecrire_texte_txt(p590); },
       "  " + x(289, 'x') + "\n" + x(209, 'y') + "\n" + x(90, 'z') + "\n", ""},
      {"mot plus long que la ligne", [] { utl_02_ecrire_texte_txt("debut " + x(700, 'm') + " fin"); },
       "  debut\n" + x(298, 'm') + "\n" + x(298, 'm') + "\n" + x(104, 'm') + " fin\n", ""},
      {"plus de six lignes",
       [] {
         std::string t;
         for (int i = 0; i < 9; ++i) t += x(297, static_cast<char>('a' + i)) + " ";
         utl_02_ecrire_texte_txt(t);
       },
       [] {
         std::string r = "  ";
         for (int i = 0; i < 9; ++i) r += x(297, static_cast<char>('a' + i)) + "\n";
         return r;
       }(),
       ""},
      {"paragraphe blanc", [] { utl_02_ecrire_texte("   "); }, "\n", "<p></p>\n"},
      {"echappement", [] { utl_02_ecrire_texte("a < b \xE9t\xE9"); }, "a < b \xE9t\xE9\n",
       "<p>a &#60; b &#233;t&#233;</p>\n"},
      {"ancre et polices",
       [] { utl_02_ecrire_texte("texte", {.opt_ancre = "anc  ", .opt_font_av = "<b>", .opt_font_ap = "</b>"}); },
       "texte\n", "<p id='anc'>texte</p>\n"},
      {"lien et fichier",
       [] { utl_02_ecrire_texte("texte", {.opt_lien_ancre = "lien", .opt_fic = "f.html", .opt_font_av = "<b>"}); },
       "texte\n", "<a href='f.html#lien'>texte</a><br>\n"},
      {"lien sans fichier et ancre", [] { utl_02_ecrire_texte("t", {.opt_ancre = "a", .opt_lien_ancre = "l"}); }, "t\n",
       "<p id='a'>t</p>\n"},
      {"polices seules", [] { utl_02_ecrire_texte("texte", {.opt_font_av = "<b>", .opt_font_ap = "</b>"}); }, "texte\n",
       "<p><b>texte</b></p>\n"},
      {"police de fin seule", [] { utl_02_ecrire_texte("texte", {.opt_font_ap = "</b>"}); }, "texte\n",
       "<p>texte</p>\n"},
      {"fichier sans lien", [] { utl_02_ecrire_texte("texte", {.opt_fic = "f.html"}); }, "texte\n", "<p>texte</p>\n"},
      {"note", [] { utl_02_ecrire_note("Remarque & fin"); }, "Remarque & fin\n",
       "<span class=\"surlign\">" + ajuster("Remarque &#38; fin", 500) + "</span>\n"},
      {"avertissements",
       [] {
         utl_02_ecrire_avertissement("Attention");
         utl_02_ecrire_avertissement("Voir", {.opt_ancre = "av"});
         utl_02_ecrire_avertissement("Lien", {.opt_lien_ancre = "cible", .opt_fic = "g.html"});
       },
       "Attention\nVoir\nLien\n",
       "<p class='avert'>Attention</p>\n<p class='avert' id='av'>Voir</p>\n"
       "<p class='avert'><a href='g.html#cible'>Lien</a></p><br>\n"},
      {"lien hypertexte", [] { utl_02_ecrire_lien_hypertexte("Svg_a/b.svg", "Dessin <large>"); }, "Dessin <large>\n",
       "<a href='Svg_a/b.svg'>\nDessin &#60;large&#62;\n</a>\n"},
      {"saut de page", [] { utl_02_ecrire_saut_page(); }, "\f\n", "<div class=\"saut\"></div>\n\n"},
      {"objet sans taille", [] { utl_02_ecrire_inclusion_objet_html("Svg_x/Loi_1_1010.svg"); }, "",
       "<!--[if lt IE 8]>\n"
       "<span class='ie' >Impossible d'afficher l'objet</span>\n"
       "<![endif]-->\n"
       " <!--[if gte IE 8]>\n"
       "<object data = 'Svg_x/Loi_1_1010.svg'\n"
       " width  = '  10'  \n"
       " height = '  10' >\n"
       "</object>\n"
       "<![endif]-->\n"
       " <!--[if !IE ]><!-->\n"
       "<object data = 'Svg_x/Loi_1_1010.svg'\n"
       " width  = '  10'  \n"
       " height = '  10' >\n"
       "</object>\n"
       "<!--<![endif]-->\n"},
  };
  for (const cas_note& c : table) {
    ecrire(c.appels);
    EXPECT_EQ(txt_, c.txt) << c.nom;
    EXPECT_EQ(html_, c.html) << c.nom;
  }
}

TEST_F(Paragraphes, ObjetTailleEtTropLarge) {
  ecrire([] { utl_02_ecrire_inclusion_objet_html("a.svg", std::array<int, 2>{12345, 300}); });
  EXPECT_NE(html_.find(" width  = '****'  \n height = ' 300' >\n"), std::string::npos);
}

TEST_F(Paragraphes, EcrituresHtmlSeulesMemeNoteHtmlCoupee) {
  utl_02_initialiser({.opt_unit_txt = 9, .opt_unit_html = 10, .opt_edition_html = false});
  ecrire([] {
    utl_02_ecrire_texte("seul le texte");
    utl_02_ecrire_cleaner_html();
    utl_02_ecrire_passage_ligne_html();
    utl_02_ecrire_saut_page_html();
  });
  EXPECT_EQ(txt_, "seul le texte\n");
  EXPECT_EQ(html_, "<div class=\"cleaner\">&nbsp;</div>\n<br>\n<div class=\"saut\"></div>\n\n");
}

TEST_F(Paragraphes, UnitesDonneesParAppel) {
  ecrire([this] {
    ouvrir(21, "autre.txt");
    ouvrir(22, "autre.html");
    utl_02_ecrire_texte("ailleurs", {.opt_unit_txt = 21, .opt_unit_html = 22});
    utl_02_ecrire_note("ici");
  });
  EXPECT_EQ(txt_, "ici\n");
  EXPECT_EQ(fermer_et_lire(21), "ailleurs\n");
  EXPECT_EQ(fermer_et_lire(22), "<p>ailleurs</p>\n");
}

TEST(CodeMotHtml, GenresDAncre) {
  std::string cle = "p";
  std::string texte;
  utl_02_ecrire_code_mot_html("T  ", utl_02_sans_ancre, "A", cle, texte);
  EXPECT_EQ(texte, ">T");
  EXPECT_EQ(cle, "p");
  utl_02_ecrire_code_mot_html("T", utl_02_ancre_id, "A  ", cle, texte);
  EXPECT_EQ(texte, " id='A'>T");
  utl_02_ecrire_code_mot_html("T", utl_02_ancre_lien, "A", cle, texte, "f.html ");
  EXPECT_EQ(texte, " href='f.html#A'>T");
  EXPECT_EQ(cle, "a");
  utl_02_ecrire_code_mot_html("T", 7, "A", cle, texte);
  EXPECT_EQ(texte, "");
}

TEST_F(Paragraphes, CaracteresDeControleEcritsEnBlancs) {
  // NUL, 0x01, tab and form feed in every kind of text a caller gives; bytes
  // from 128 stay as they are (escaped in the HTML note).
  const std::string c = std::string("a", 1) + '\0' + "b\x01" "c\f" "d\t\xE9";
  ecrire([&] {
    utl_02_ecrire_titre(c, 1);
    utl_02_ecrire_texte(c);
    utl_02_ecrire_note(c);
    utl_02_ecrire_avertissement(c);
    utl_02_ecrire_lien_hypertexte("cible.html", c);
    utl_02_debut_puce();
    utl_02_ecrire_puce(c);
    utl_02_fin_puce();
    const utl_01_grille<std::string> g = grille_textes({{"Nom", "x"}, {c, "1"}});
    utl_01_type_tableau t;
    utl_01_set_tableau(t, {.opt_tableau = &g, .opt_titre_tableau = c});
    utl_02_ecrire_tableau(t);
    loc_ecrire_sommaire_dynamique_html(10, std::nullopt);
  });
  const std::string b = "a b c d \xE9";
  const std::string bh = "a b c d &#233;";
  EXPECT_EQ(txt_, "  ------------\n  1. " + b + "   \n  ------------\n\n" + b + "\n" + b + "\n" + b + "\n" + b +
                      "\n    - " + b + "\n    " + b + "\n\n" + "        Nom   x\n  " + b + "   1\n\n");
  EXPECT_NE(html_.find("<h2 id='1'>1. " + bh + "</h2>\n<p>" + bh + "</p>\n<span class=\"surlign\">" + bh), std::string::npos);
  EXPECT_NE(html_.find("<li><a href='#1'>" + bh + "</a></li>"), std::string::npos);  // the table of contents
  for (const std::string* note : {&txt_, &html_})
    for (const char o : *note) EXPECT_TRUE(static_cast<unsigned char>(o) >= 32 || o == '\n') << static_cast<int>(o);
  EXPECT_EQ(erreurs_html("<html><body>\n" + html_ + "</body></html>\n"), "");
}

}  // namespace
