// What a drawing takes up: the box of a text from its font size (0.625 of it
// a character, the size above the baseline, a quarter below), turned with
// the text, and the boxes of the texts written since the document header.
#include <gtest/gtest.h>

#include "outils_dessin.hpp"

namespace {

using Encombrement = Dessin;

TEST_F(Encombrement, BoiteDUnTexte) {
  struct cas {
    const char* nom;
    std::string texte;
    utl_04_point x, delta;
    utl_04_texte_opt opt;
    utl_04_boite_pixels attendue;
  };
  const std::vector<cas> table = {
      // 2 characters of 16 pixels: 20 wide, 16 above the baseline, 4 below.
      {"defaut", "E1", {100, 50}, {0, 0}, {}, {100, 34, 120, 54}},
      {"blancs de fin", "E1   ", {100, 50}, {0, 0}, {}, {100, 34, 120, 54}},
      // A number written "(i5)": the viewer drops its leading blanks too.
      {"blancs devant le texte", "   E1", {100, 50}, {0, 0}, {}, {100, 34, 120, 54}},
      {"decale", "E1", {100, 50}, {5, -4}, {}, {105, 30, 125, 50}},
      {"fin ancree", "E1", {100, 50}, {0, 0}, {.opt_ancre_fin = true}, {80, 34, 100, 54}},
      // Turned a quarter about its point (y downward: clockwise): the box
      // from (108, 33) to (128, 53) goes to x = 100 - (y - 50), y = 50 + (x - 100).
      {"tourne", "E1", {100, 50}, {8, -1}, {.opt_angle_degree = 90}, {97, 58, 117, 78}},
      // 8 pixels: 4 characters 5 pixels wide.
      {"moitie", "ABCD", {0, 0}, {0, 0}, {.opt_taille_police = "50%"}, {0, -8, 20, 2}},
      {"12 pixels", "AB", {0, 0}, {0, 0}, {.opt_taille_police = "12"}, {0, -12, 15, 3}},
      {"12px", "AB", {0, 0}, {0, 0}, {.opt_taille_police = "12px"}, {0, -12, 15, 3}},
      // The "(I4,A)" text of a size, blanks before it.
      {"blancs devant", "AB", {0, 0}, {0, 0}, {.opt_taille_police = "  24px"}, {0, -24, 30, 6}},
      // Not a size: the default 16 pixels.
      {"pas une taille", "AB", {0, 0}, {0, 0}, {.opt_taille_police = "grand"}, {0, -16, 20, 4}},
      {"nulle", "AB", {0, 0}, {0, 0}, {.opt_taille_police = "0px"}, {0, -16, 20, 4}},
  };
  for (const cas& c : table) {
    const utl_04_boite_pixels b = utl_04_boite_texte_svg(c.texte, c.x, c.delta, c.opt);
    EXPECT_NEAR(b.gauche, c.attendue.gauche, 1e-9) << c.nom;
    EXPECT_NEAR(b.haut, c.attendue.haut, 1e-9) << c.nom;
    EXPECT_NEAR(b.droite, c.attendue.droite, 1e-9) << c.nom;
    EXPECT_NEAR(b.bas, c.attendue.bas, 1e-9) << c.nom;
  }
}

// The texts written since the header, in pixels whether given in pixels or
// in world units; the next header starts the list again.
TEST_F(Encombrement, TextesEcritsDepuisLEntete) {
  dessiner([] {
    utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10});
    utl_04_entete_svg();
    utl_04_ecrire_texte_svg("AB", {10, 20}, {0, 0}, {.opt_coordonnes_globales = true});
    // The world point (0, 0) is the pixel (150, 150); 1 unit is 15 pixels.
    utl_04_ecrire_texte_svg("A", {0, 0}, {1, 0});
    const auto boites = utl_04_boites_textes_svg();
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_NEAR(boites[0].gauche, 10, 1e-9);
    EXPECT_NEAR(boites[0].haut, 4, 1e-9);
    EXPECT_NEAR(boites[0].droite, 30, 1e-9);
    EXPECT_NEAR(boites[1].gauche, 165, 1e-9);
    EXPECT_NEAR(boites[1].bas, 154, 1e-9);
    EXPECT_EQ(utl_04_pixels_svg({0, 0}), (utl_04_point{150, 150}));
    EXPECT_EQ(utl_04_taille_fenetre_svg(), (std::array<int, 2>{300, 300}));
    utl_04_entete_svg();
    EXPECT_TRUE(utl_04_boites_textes_svg().empty());
    utl_04_finaliser_svg();
  });
}

// A text goes to the first of its places that lies inside the declared
// drawing and overlaps no text written since the header; nothing is written
// when every place is taken. World offsets are converted as the text
// primitive converts them; a place may have its own point.
TEST_F(Encombrement, TexteLibreAuPremierEndroitLibre) {
  dessiner([] {
    utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10});
    utl_04_entete_svg();
    // "AB" from (150, 134) to (170, 154) in pixels: the world point (0, 0).
    utl_04_ecrire_texte_svg("AB", {0, 0}, {0, 0});
    const utl_04_place_texte places[] = {
        {{0, 0}, false},                // on "AB"
        {{1, 0}, true},                 // ends at pixel 165: on "AB" too
        {{-1, 0}, true}};               // ends at pixel 135, clear of it
    EXPECT_TRUE(utl_04_ecrire_texte_libre_svg("CD", {0, 0}, places, {.opt_classe = "numero"}));
    const auto boites = utl_04_boites_textes_svg();
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_NEAR(boites[1].gauche, 115, 1e-9);
    EXPECT_NEAR(boites[1].droite, 135, 1e-9);
    // Every place taken, or outside the declared 310 x 310: nothing written.
    const utl_04_place_texte prises[] = {{{0, 0}, false}, {{-1, 0}, true}, {{30, 0}, false}};
    EXPECT_FALSE(utl_04_ecrire_texte_libre_svg("EF", {0, 0}, prises));
    EXPECT_EQ(utl_04_boites_textes_svg().size(), 2u);
    // A place with its own point: the world point (-9, 8) is the pixel (15, 30).
    const utl_04_place_texte ailleurs[] = {{{0, 0}, false}, {{0, 0}, false, utl_04_point{-9, 8}}};
    EXPECT_TRUE(utl_04_ecrire_texte_libre_svg("GH", {0, 0}, ailleurs));
    EXPECT_NEAR(utl_04_boites_textes_svg().back().gauche, 15, 1e-9);
    EXPECT_NEAR(utl_04_boites_textes_svg().back().bas, 34, 1e-9);
    utl_04_finaliser_svg();
  });
  EXPECT_NE(svg_.find("text-anchor=\"end\" class=\"numero\"> CD</text>"), std::string::npos) << svg_;
  EXPECT_EQ(svg_.find("> EF<"), std::string::npos);
}

}  // namespace
