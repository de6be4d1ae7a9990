/*
 * Checks paragraphs, remarks, warnings, links, page breaks and embedded drawings in the text and
 * HTML notes. Most cases sit in a table that pairs a call with the exact output of both notes;
 * smaller tests cover a note switched off, units given per call and the functions that build links
 * and tag contents. Text is wrapped for the text note and escaped for the HTML one, and file names
 * in links are percent-encoded before that escaping. The last test sends control characters
 * through the writers of both notes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "outils_note.hpp"

namespace {

using Paragraphes = NoteDouble;

std::string x(std::size_t n, char c) { return std::string(n, c); }

// One row of the table below: the calls to run and what they must leave in each note. An empty txt
// or html means that nothing may be written there. appels is a std::function because some of the
// lambdas capture and others do not.
struct cas_note {
  const char* nom;
  std::function<void()> appels;
  std::string txt;
  std::string html;
};

// For HTML, an anchor wins over fonts, a link needs a file to be written when an anchor is also
// given, and an opening or closing font without its partner is ignored unless a link or an anchor
// has already set it aside. The text note shows the bare words in all these cases.
TEST_F(Paragraphes, SequencesEtLeursDeuxNotes) {
  // Three words of 289, 209 and 90 characters, 590 with their blanks. No two neighbours fit in
  // 298: the last two already make 209 + 1 + 90 = 300.
  const std::string p590 = x(289, 'x') + " " + x(8, 'y') + x(201, 'y') + " " + x(90, 'z');
  // A paragraph of up to 298 characters, counted without its final blanks, stays on one line with
  // no indent: 148 + 1 + 149 = 298. One more character makes it wrap, and the first line then
  // starts with two blanks. A word longer than the line is cut by width, 700 giving 298 + 298 +
  // 104, and the next word may follow the last piece.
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
         // Words of 297 characters cannot share a line, so nine words give nine lines.
         for (int i = 0; i < 9; ++i) t += x(297, static_cast<char>('a' + i)) + " ";
         utl_02_ecrire_texte_txt(t);
       },
       [] {
         // Run on the spot, since txt takes a string and not a call. The indent goes before the
         // first line alone.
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
         // The same words reach the text note whatever the options; anchor and link show in the
         // HTML note, where the link sits inside the paragraph.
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
  // ecrire leaves in txt_ and html_ the output of the current case alone, so whole strings can be
  // compared. The name of the case is printed on failure.
  for (const cas_note& c : table) {
    ecrire(c.appels);
    EXPECT_EQ(txt_, c.txt) << c.nom;
    EXPECT_EQ(html_, c.html) << c.nom;
  }
}

TEST_F(Paragraphes, ObjetTailleEtTropLarge) {
  // Sizes are written in a field of four characters: 300 gets a leading blank, and 12345 does not
  // fit and turns into four stars. With no size given, the table above expects 10 by 10.
  ecrire([] { utl_02_ecrire_inclusion_objet_html("a.svg", std::array<int, 2>{12345, 300}); });
  EXPECT_NE(html_.find(" width  = '****'  \n height = ' 300' >\n"), std::string::npos);
}

TEST_F(Paragraphes, EcrituresHtmlSeulesMemeNoteHtmlCoupee) {
  // Switching off the HTML edition silences the HTML side of utl_02_ecrire_texte, but the writers
  // whose names end in _html still write.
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
    // The units hold for this call alone: the remark that follows goes back to the units of the
    // note, and neither output leaks into the other.
    utl_02_ecrire_texte("ailleurs", {.opt_unit_txt = 21, .opt_unit_html = 22});
    utl_02_ecrire_note("ici");
  });
  EXPECT_EQ(txt_, "ici\n");
  EXPECT_EQ(fermer_et_lire(21), "ailleurs\n");
  EXPECT_EQ(fermer_et_lire(22), "<p>ailleurs</p>\n");
}

// A file name as every link of the HTML note writes it: what a URL's path
// reads as something else percent-encoded, then the escaping of the note.
TEST(LienHtml, FichierEncodePuisEchappe) {
  // The order shows with "&": it is kept by the encoding and then becomes "&#38;". Escaping first
  // would hand the "#" of that reference to the encoding, which would turn it into %23.
  const struct {
    const char* fichier;
    const char* lien;
  } table[] = {
      {"Svg_p#2/S1.svg", "Svg_p%232/S1.svg"},                  // "#" would start a fragment
      {"Svg_q?1/S1.svg", "Svg_q%3F1/S1.svg"},                  // "?" a query
      {"Svg_%41/S1.svg", "Svg_%2541/S1.svg"},                  // "%41" would read "A"
      {"Svg_t /S1_D.svg", "Svg_t%20/S1_D.svg"},                // a blank, even the last of a name
      {"Svg_\xE9t\xE9/x.svg", "Svg_%E9t%E9/x.svg"},          // Latin-1 bytes
      {"Svg_a\tb/x.svg", "Svg_a%09b/x.svg"},                  // a control character
      {"c:d/x.svg", "c%3Ad/x.svg"},                            // no scheme in a first folder
      {"<>\"`{}|\\^[]", "%3C%3E%22%60%7B%7D%7C%5C%5E%5B%5D"},  // never a reference of the escaping
      {"Svg_a'b&c/x.svg", "Svg_a&#39;b&#38;c/x.svg"},          // kept in the path, escaped for HTML
      {"az-AZ_09.~!$()*+,;=@/", "az-AZ_09.~!$()*+,;=@/"},
  };
  for (const auto& c : table) EXPECT_EQ(utl_02_int_lien_html(c.fichier), c.lien) << c.fichier;
  // A long name is never cut.
  std::string attendu = "Svg_";
  // Each "#" takes three characters once encoded, so the expected link runs to 4 + 900 + 7 = 911
  // characters.
  for (int i = 0; i < 300; ++i) attendu += "%23";
  EXPECT_EQ(utl_02_int_lien_html("Svg_" + x(300, '#') + "/S1.svg"), attendu + "/S1.svg");
}

// Every writer of a link gives the file in that form: the embedded drawing,
// the link to a drawing, the links to an anchor in another file.
TEST_F(Paragraphes, LiensEncodesDansChaqueEcrivain) {
  ecrire([] {
    // The name mixes the three treatments: "#" and the blank are percent-encoded, while "&" is
    // escaped for HTML.
    utl_02_ecrire_inclusion_objet_html("Svg_p#2 &/S1.svg", std::array<int, 2>{300, 200});
    utl_02_ecrire_lien_hypertexte("Svg_p#2 &/S1_D.svg", "Dessin");
    utl_02_ecrire_texte("Voir", {.opt_lien_ancre = "c", .opt_fic = "n#1.html"});
    utl_02_ecrire_titre_html("Titre", 2, {.opt_lien_ancre_html = "c", .opt_fic_html = "n#1.html"});
    utl_02_debut_puce_html();
    utl_02_ecrire_puce_html("Puce", {.opt_lien_ancre_html = "c", .opt_fic_html = "n#1.html"});
    utl_02_fin_puce_html();
  });
  const std::string objet = "<object data = 'Svg_p%232%20&#38;/S1.svg'\n width  = ' 300'  \n";
  const std::size_t premier = html_.find(objet);
  // Must stop the test here: if nothing were found, premier + 1 would wrap to 0 and the next
  // search would start again from the beginning.
  ASSERT_NE(premier, std::string::npos) << html_;
  EXPECT_NE(html_.find(objet, premier + 1), std::string::npos);  // both objects of the block
  for (const char* l : {"<a href='Svg_p%232%20&#38;/S1_D.svg'>\n", "<a href='n%231.html#c'>Voir</a><br>",
                        "<a href='n%231.html#c'>Titre", "<li><a href='n%231.html#c'>Puce</a></li>"})
    EXPECT_NE(html_.find(l), std::string::npos) << l << "\n" << html_;
}

TEST(CodeMotHtml, GenresDAncre) {
  // cle goes in and out: it is the tag name, kept as "p" for plain text and for an anchor, and
  // changed to "a" for a link. texte receives what follows that name, from the attributes to the
  // text, without the opening bracket.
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
  // An unknown kind gives an empty text, without even the words.
  utl_02_ecrire_code_mot_html("T", 7, "A", cle, texte);
  EXPECT_EQ(texte, "");
}

// The NUL is added as a char because a literal converted to std::string would end at it. The
// literal is split after \x01 so that the "c" is not read as a further hexadecimal digit.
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
    // Has to follow the title, whose label it takes from the recorded table of contents; the
    // blanks must show there too.
    loc_ecrire_sommaire_dynamique_html(10, std::nullopt);
  });
  // One blank replaces each control character, so the length stays at 9. The frame of the title (3
  // + 9 = 12 dashes) and the width of the first table column rely on that.
  const std::string b = "a b c d \xE9";
  const std::string bh = "a b c d &#233;";
  EXPECT_EQ(txt_, "  ------------\n  1. " + b + "   \n  ------------\n\n" + b + "\n" + b + "\n" + b + "\n" + b +
                      "\n    - " + b + "\n    " + b + "\n\n" + "        Nom   x\n  " + b + "   1\n\n");
  EXPECT_NE(html_.find("<h2 id='1'>1. " + bh + "</h2>\n<p>" + bh + "</p>\n<span class=\"surlign\">" + bh), std::string::npos);
  EXPECT_NE(html_.find("<li><a href='#1'>" + bh + "</a></li>"), std::string::npos);  // the table of contents
  // The cast matters where char is signed: 0xE9 would be negative there and fail the comparison
  // with 32.
  for (const std::string* note : {&txt_, &html_})
    for (const char o : *note) EXPECT_TRUE(static_cast<unsigned char>(o) >= 32 || o == '\n') << static_cast<int>(o);
  // html_ holds a fragment of the body, so it is wrapped into a whole document before being
  // checked.
  EXPECT_EQ(erreurs_html("<html><body>\n" + html_ + "</body></html>\n"), "");
}

}  // namespace
