/*
 * Checks bulleted lists as they come out in the text note and the HTML note. A test usually hands
 * ecrire a lambda of calls, then compares txt_ and html_ with the full expected output. Opening
 * and closing a list move a nesting level kept in glb_tiret and glb_espace_puce, so the two calls
 * must balance; the last test provokes the stops raised when that state is out of range.
 */
#include <gtest/gtest.h>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "outils_note.hpp"

namespace {

using Puces = NoteDouble;

std::string x(std::size_t n, char c) { return std::string(n, c); }

TEST_F(Puces, QuatreNiveauxEtLeursGlyphes) {
  ecrire([] {
    // A level is opened on each pass and none is closed, so the text indent grows by 2 (4, 6, 8,
    // 10) while the glyph changes with the depth.
    for (const char* t : {"un", "deux", "trois", "quatre"}) {
      utl_02_debut_puce();
      utl_02_ecrire_puce(t);
    }
    // Closing as many levels as were opened brings both globals back to their starting values,
    // checked below.
    for (int i = 0; i < 4; ++i) utl_02_fin_puce();
  });
  EXPECT_EQ(txt_, "    - un\n      * deux\n        > trois\n          . quatre\n");
  EXPECT_EQ(html_,
            "<ul>\n<li>un</li>\n<ul>\n<li>deux</li>\n<ul>\n<li>trois</li>\n<ul>\n<li>quatre</li>\n"
            "</ul>\n</ul>\n</ul>\n</ul>\n");
  EXPECT_EQ(glb_tiret.vue(), "  ");
  EXPECT_EQ(glb_espace_puce, 0);
}

TEST_F(Puces, DeuxListesSuccessives) {
  ecrire([] {
    for (int i = 0; i < 2; ++i) {
      utl_02_debut_puce();
      utl_02_ecrire_puce("item");
      utl_02_fin_puce();
    }
  });
  EXPECT_EQ(txt_, "    - item\n    - item\n");
  EXPECT_EQ(html_, "<ul>\n<li>item</li>\n</ul>\n<ul>\n<li>item</li>\n</ul>\n");
}

TEST_F(Puces, ItemLongCoupeAuxBlancs) {
  // 400 characters of short words at level 1: the width is 300 - 2 - 2 = 296.
  std::string texte;
  while (texte.size() < 400) texte += "mot ";
  // 100 times "mot " is already 400 characters, and the text ends with a blank that the note
  // drops.
  texte.resize(400);
  ecrire([&] {
    utl_02_debut_puce();
    utl_02_ecrire_puce(texte);
    // 2 + 200 characters fit, but the next word would make 353, so the cut falls on the blank
    // before it. In the item after, the 600 characters have no blank and are cut by width: 296 +
    // 296 + 8.
    utl_02_ecrire_puce("a " + x(200, 'b') + " " + x(150, 'c'));
    utl_02_ecrire_puce("court " + x(600, 'w'));
    utl_02_ecrire_puce("");
    utl_02_fin_puce();
  });
  // The last blank among the first 296 characters is at index 295: the first line holds 295
  // characters and the second 103, once its final blank is gone.
  const std::size_t coupure = texte.substr(0, 296).rfind(' ');
  EXPECT_EQ(txt_, "    - " + texte.substr(0, coupure) + "\n      " +
                      std::string(sans_blancs_fin(texte.substr(coupure + 1))) + "\n" + "    - a " + x(200, 'b') +
                      "\n      " + x(150, 'c') + "\n" + "    - court\n      " + x(296, 'w') + "\n      " + x(296, 'w') +
                      "\n      " + x(8, 'w') + "\n" + "    - \n");
}

TEST_F(Puces, AncresLiensEtPolices) {
  ecrire([] {
    utl_02_debut_puce();
    // With an anchor the fonts are dropped, and a file without an anchor to aim at gives no link.
    utl_02_ecrire_puce("A", {.opt_ancre = "ici", .opt_font_av = "<b>", .opt_font_ap = "</b>"});
    utl_02_ecrire_puce("B", {.opt_font_av = "<b>", .opt_font_ap = "</b>"});
    utl_02_ecrire_puce("C", {.opt_fic = "f.html"});
    utl_02_ecrire_puce("D", {.opt_lien_ancre = "la", .opt_fic = "f.html"});
    utl_02_ecrire_puce("E < F", {.opt_lien_ancre = "la"});
    utl_02_fin_puce();
  });
  EXPECT_EQ(html_,
            "<ul>\n<li id='ici'>A</li>\n<li><b>B</b></li>\n<li>C</li>\n<li><a href='f.html#la'>D</a></li>\n"
            "<li><a href='#la'>E &#60; F</a></li>\n</ul>\n");
  EXPECT_EQ(txt_, "    - A\n    - B\n    - C\n    - D\n    - E < F\n");
}

TEST_F(Puces, ItemsDeSommaire) {
  ecrire([] {
    utl_02_ecrire_puce_html("Titre", {.opt_lien_ancre_html_int = 12});
    utl_02_ecrire_puce_html_dynam("Titre", {.opt_lien_ancre_html_int = 3});
    utl_02_ecrire_puce_html_dynam("Simple", {.opt_font_av = "<b>"});
  });
  EXPECT_EQ(html_,
            "<li><a href='#12'>Titre</a></li>\n"
            "<li><span onClick=\"expandcontent(this, 'sc3')\" style=\"cursor:hand; cursor:pointer\" "
            "class=\"showstate\"></span><a href='#3'>Titre</a></li>\n"
            "<li>Simple</li>\n");
}

TEST_F(Puces, NoteTexteCoupeeNeChangePasLEtat) {
  // With the text note cut, opening a list leaves the text indent at 0 while the HTML list is
  // still written.
  utl_02_initialiser({.opt_unit_txt = 9, .opt_unit_html = 10, .opt_edition_txt = false});
  ecrire([] {
    utl_02_debut_puce();
    utl_02_ecrire_puce("x");
  });
  EXPECT_EQ(glb_espace_puce, 0);
  EXPECT_EQ(txt_, "");
  EXPECT_EQ(html_, "<ul>\n<li>x</li>\n");
}

TEST_F(Puces, ReinitialisationFermeLesNiveaux) {
  ecrire([] {
    utl_02_debut_puce();
    utl_02_debut_puce();
  });
  initialiser();
  EXPECT_EQ(glb_tiret.vue(), "  ");
  EXPECT_EQ(glb_espace_puce, 0);
}

using PucesArret = Puces;

// Four levels are the limit. The rank of -1 expected from the second call shows that the five
// openings of the first do not carry over. The last two calls corrupt one global at a time, and
// the message names the one at fault.
TEST_F(PucesArret, CinquiemeNiveauEtFermetureEnTrop) {
  EXPECT_EQ(console_arret([] {
              for (int i = 0; i < 5; ++i) utl_02_debut_puce();
            }),
            " ERREUR PROGRAMMATION UTL_ECRIRE_02 GLB_Tiret : rang de puce desire = 5 : NON GERE !\n");
  EXPECT_EQ(console_arret([] { utl_02_fin_puce(); }),
            " ERREUR PROGRAMMATION UTL_ECRIRE_02 GLB_Tiret : rang de puce desire = -1 : NON GERE !\n");
  EXPECT_EQ(console_arret([] {
              glb_tiret = "# ";
              utl_02_debut_puce();
            }),
            " ERREUR PROGRAMMATION UTL_ECRIRE_02 GLB_Tiret\n");
  EXPECT_EQ(console_arret([] {
              glb_espace_puce = 3;
              utl_02_debut_puce();
            }),
            " ERREUR PROGRAMMATION UTL_ECRIRE_02 GLB_Espace_Puce\n");
}

}  // namespace
