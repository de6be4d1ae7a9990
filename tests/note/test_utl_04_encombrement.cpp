// What a drawing takes up: the box of a text from its font size (its
// characters as wide as the widest default font draws them, the size above
// the baseline, a quarter below), turned with the text; the boxes of the texts written since
// the document header; the places of texts and of the points' numbers.
#include <gtest/gtest.h>

#include "outils_dessin.hpp"

namespace {

using Encombrement = Dessin;

// The width of a text: the advances of the widest of DejaVu Sans and Serif
// and of Times New Roman and Arial (their published widths, which Liberation
// Serif and Sans share) in hundredths of the font size, rounded up: "0" 1303
// / 2048 = 0.636 of the font (DejaVu), "M" 1.024 (DejaVu Serif), "i" 0.320
// (DejaVu Serif), the blank 0.318, "e" with an acute accent 0.615 (DejaVu
// Sans), "(" 799 / 2048 = 0.390 (DejaVu), "Y" 0.722 (Times), "J" 0.500
// (Arial); a control character is written as a blank.
TEST_F(Encombrement, LargeurDesCaracteres) {
  struct cas {
    std::string texte;
    double police, largeur;
  };
  const std::vector<cas> table = {
      {"", 16, 0.0},
      {"0", 100, 64},
      {"-0.05", 10, (0.37 + 0.64 + 0.32 + 0.64 + 0.64) * 10},
      {"M", 100, 103},
      {"i", 100, 32},
      {" ", 100, 32},
      {"\xE9", 100, 62},
      {"\t", 100, 32},
      {"E1", 16, (0.73 + 0.64) * 16},
      {"(", 100, 40},
      {"Y", 100, 73},
      {"J", 100, 50},
  };
  for (const cas& c : table) EXPECT_NEAR(utl_04_largeur_texte_px(c.texte, c.police), c.largeur, 1e-9) << c.texte;
}

TEST_F(Encombrement, BoiteDUnTexte) {
  struct cas {
    const char* nom;
    std::string texte;
    utl_04_point x, delta;
    utl_04_texte_opt opt;
    utl_04_boite_pixels attendue;
  };
  // "E1" in 16 pixels: (0.73 + 0.64) x 16 = 21.92 wide, 16 above the
  // baseline, 4 below; "AB" (0.73 + 0.74) of the font, "ABCD" 3.05.
  const std::vector<cas> table = {
      {"defaut", "E1", {100, 50}, {0, 0}, {}, {100, 34, 121.92, 54}},
      {"blancs de fin", "E1   ", {100, 50}, {0, 0}, {}, {100, 34, 121.92, 54}},
      // A number written "(i5)": the viewer drops its leading blanks too.
      {"blancs devant le texte", "   E1", {100, 50}, {0, 0}, {}, {100, 34, 121.92, 54}},
      {"decale", "E1", {100, 50}, {5, -4}, {}, {105, 30, 126.92, 50}},
      {"fin ancree", "E1", {100, 50}, {0, 0}, {.opt_ancre_fin = true}, {78.08, 34, 100, 54}},
      // Turned a quarter about its point (y downward: clockwise): the box
      // from (108, 33) to (129.92, 53) goes to x = 100 - (y - 50), y = 50 + (x - 100).
      {"tourne", "E1", {100, 50}, {8, -1}, {.opt_angle_degree = 90}, {97, 58, 117, 79.92}},
      // 8 pixels: 3.05 x 8 = 24.4 wide.
      {"moitie", "ABCD", {0, 0}, {0, 0}, {.opt_taille_police = "50%"}, {0, -8, 24.4, 2}},
      {"12 pixels", "AB", {0, 0}, {0, 0}, {.opt_taille_police = "12"}, {0, -12, 17.64, 3}},
      {"12px", "AB", {0, 0}, {0, 0}, {.opt_taille_police = "12px"}, {0, -12, 17.64, 3}},
      // The "(I4,A)" text of a size, blanks before it.
      {"blancs devant", "AB", {0, 0}, {0, 0}, {.opt_taille_police = "  24px"}, {0, -24, 35.28, 6}},
      // Not a size: the default 16 pixels.
      {"pas une taille", "AB", {0, 0}, {0, 0}, {.opt_taille_police = "grand"}, {0, -16, 23.52, 4}},
      {"nulle", "AB", {0, 0}, {0, 0}, {.opt_taille_police = "0px"}, {0, -16, 23.52, 4}},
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
    EXPECT_NEAR(boites[0].droite, 33.52, 1e-9);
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
    // "AB" from (150, 134) to (173.52, 154) in pixels: the world point (0, 0).
    utl_04_ecrire_texte_svg("AB", {0, 0}, {0, 0});
    const utl_04_place_texte places[] = {
        {{0, 0}, false},                // on "AB"
        {{1, 0}, true},                 // ends at pixel 165: on "AB" too
        {{-1, 0}, true}};               // ends at pixel 135, clear of it
    EXPECT_TRUE(utl_04_ecrire_texte_libre_svg("CD", {0, 0}, places, {.opt_classe = "numero"}));
    const auto boites = utl_04_boites_textes_svg();
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_NEAR(boites[1].gauche, 135 - (0.77 + 0.81) * 16, 1e-9);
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

// The points' numbers are written when the drawing ends, after every other
// text: each at the first of its places that meets no text and no dot but
// its own; one with no free place is left out, and a line under the window
// says how many were. World (0, 0) is pixel (150, 150), a unit 15 pixels; a
// dot of radius 0.2 (3 pixels) and stroke 1 takes 3.5 pixels about its centre.
TEST_F(Encombrement, NumerosEcritsEnDernier) {
  dessiner([] {
    utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10});
    utl_04_entete_svg();
    utl_04_creer_cercle_svg({0, 0}, 0.2, {.opt_epaisseur_trait = 1});
    utl_04_creer_cercle_svg({2, 0}, 0.2, {.opt_epaisseur_trait = 1});  // pixels 176.5 to 183.5
    // "7" (10.24 wide): from pixel 172.5 it lies on the other dot; ending at
    // 135 it lies on "AB", written after it but before the end.
    const utl_04_place_texte places_7[] = {{{1.5, 0}, false}, {{-1, 0}, true}};
    utl_04_ecrire_numero_svg("7", {0, 0}, places_7);
    // "8" on its own dot.
    const utl_04_place_texte places_8[] = {{{0, 0}, false}};
    utl_04_ecrire_numero_svg("8", {2, 0}, places_8, {.opt_classe = "numero"});
    // "AB" from pixel 105 to 128.52: nothing is written of the numbers yet.
    utl_04_ecrire_texte_svg("AB", {-3, 0}, {0, 0});
    EXPECT_EQ(utl_04_boites_textes_svg().size(), 1u);
    utl_04_finaliser_svg();
  });
  EXPECT_EQ(svg_.find("> 7</text>"), std::string::npos) << svg_;
  const std::size_t ab = svg_.find("> AB</text>");
  const std::size_t huit = svg_.find("<text x='180.000' y='150.000' dx='0.000' dy='0.000'");
  ASSERT_NE(huit, std::string::npos) << svg_;
  EXPECT_LT(ab, huit);
  EXPECT_NE(svg_.find("class=\"numero\"> 8</text>"), std::string::npos);
  // The line under the window: its top 300 + 5 pixels, its baseline a
  // spacing of 15 pixels lower (a font of 12 pixels); the drawing 310 + 17
  // pixels high (the baseline and the descent, 15 + 3, less one); 297.72
  // pixels long with its margins of 5, within the 310 of the width.
  EXPECT_NE(svg_.find("<text x='5.000' y='320.000' dx='0.000' dy='0.000' transform='rotate(0 5.000 320.000)'    "
                      "font-size=\"12px\" stroke=\"rgb(  0,  0,  0)\"> Num&#233;ros de points omis faute de place "
                      ": 1 sur 2</text>"),
            std::string::npos)
      << svg_;
  EXPECT_NE(svg_.find("<svg height='327' width='310' viewBox='0 0 310 327'"), std::string::npos) << svg_;
  EXPECT_TRUE(xml_bien_forme(svg_));
}

// A number keeps a quarter of its font (4 pixels of 16) from a text along
// its line, so that two numbers side by side never read as one. "AB" ends
// at pixel 173.52; the number "9" (10.24 wide) of the point (2, 0), pixel
// 180, starting 6 pixels left of it (at 174) would touch nothing but stand
// 0.48 pixel after "AB": it takes its second place, starting at 178.5, 4.98
// pixels after "AB".
TEST_F(Encombrement, NumeroAUnQuartDePoliceDesTextes) {
  dessiner([] {
    utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10});
    utl_04_entete_svg();
    utl_04_ecrire_texte_svg("AB", {0, 0}, {0, 0});
    const utl_04_place_texte places[] = {{{-0.4, 0}, false}, {{-0.1, 0}, false}};
    utl_04_ecrire_numero_svg("9", {2, 0}, places);
    utl_04_finaliser_svg();
  });
  EXPECT_NE(svg_.find("<text x='180.000' y='150.000' dx='-1.500' dy='0.000'"), std::string::npos) << svg_;
  EXPECT_EQ(svg_.find("dx='-6.000'"), std::string::npos) << svg_;
  EXPECT_EQ(svg_.find("omis faute de place"), std::string::npos) << svg_;
}

}  // namespace
