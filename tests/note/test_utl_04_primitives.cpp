#include <gtest/gtest.h>

#include <cmath>

#include "outils_dessin.hpp"

namespace {

using Primitives = Dessin;

struct cas_primitive {
  const char* nom;
  std::function<void()> appels;
  std::string attendu;
};

TEST_F(Primitives, TextesExactsDesElements) {
  const std::string noir = "rgb(  0,  0,  0)";
  const cas_primitive table[] = {
      {"ligne",
       [] {
         utl_04_creer_ligne_svg({-10, 0}, {10, 0});
       },
       "  <line x1='0.000' y1='150.000' x2='300.000' y2='150.000' style='stroke:rgb(  0,  0,  0);stroke-width:   "
       "2.000' />\n"},
      {"ligne en pixels, couleur et largeur",
       [] {
         utl_04_creer_ligne_svg({1.5, 2}, {3, 4.25},
                                {.opt_couleur = utl_04_rouge, .opt_largeur = 0.5, .opt_coordonnes_globales = true});
       },
       "  <line x1='1.500' y1='2.000' x2='3.000' y2='4.250' style='stroke:rgb(255,  0,  0);stroke-width:   0.500' "
       "/>\n"},
      {"chemin ouvert",
       [] {
         const std::vector<utl_04_point> p = {{-10, 10}, {0, 0}, {10, -10}};
         utl_04_creer_chemin_svg(p);
       },
       "  <path d=\"M0.000 0.000 \n  L150.000 150.000 \n  L300.000 300.000 \n  \"\n"
       "  fill=\"none\"  stroke=\"" +
           noir + "\"  stroke-width=\" 2.000\" />\n"},
      {"chemin rempli, pointille, opacite",
       [] {
         const std::vector<utl_04_point> p = {{0, 0}, {1, 0}, {1, 1}};
         utl_04_creer_chemin_svg(
             p, {.opt_couleur_remplissage = utl_04_rouge, .opt_pointille = 5, .opt_opacite_remplissage = 0.5});
       },
       "  <path d=\"M150.000 150.000 \n  L165.000 150.000 \n  L165.000 135.000 \n  Z\"\n"
       "   fill=\"rgb(255,  0,  0)\"   stroke=\"" +
           noir +
           "\"  stroke-dasharray=\"  5,15\" stroke-opacity=\" 0.50\""
           "   stroke-width=\" 2.000\" />\n"},
      {"deux cercles",
       [] {
         utl_04_creer_cercle_svg({0, 0}, 1);
         utl_04_creer_cercle_svg({1, 1}, 0.5,
                                 {.opt_couleur_trait = utl_04_bleu,
                                  .opt_opacite_remplissage = 0.25,
                                  .opt_epaisseur_trait = 3,
                                  .opt_transparent = true});
         utl_04_creer_ligne_svg({0, 0}, {0, 0});
       },
       "  <circle cx='150.000' cy='150.000' r='15.000'\n"
       " stroke=\"rgb(\n"
       "  0,  0,  0)\" stroke-width=\"20.00\"  fill=\"\n"
       "rgb(  0,  0,  0)\" />  <circle cx='165.000' cy='135.000' r='7.500'\n"
       " stroke=\"rgb(\n"
       "  0,  0,255)\" stroke-width=\" 3.00\"  fill=\"\n"
       "transparent\" stroke-opacity=\" 0.25\" />  <line x1='150.000' y1='150.000' x2='150.000' y2='150.000' "
       "style='stroke:rgb(  0,  0,  0);stroke-width:   2.000' />\n"},
      {"rectangle",
       [] {
         utl_04_creer_rectangle_svg({-10, 10}, 2, 1, {.opt_couleur_remplissage = utl_04_vert});
       },
       "  <rect x='0.000' y='0.000' width='30.000' height='15.000'\n"
       " stroke=\"rgb(\n"
       "  0,  0,  0)\" stroke-width=\"20.00\"  fill=\"\n"
       "rgb(  0,255,  0)\" />\n"},
      {"texte sans police",
       [] {
         utl_04_ecrire_texte_svg("A < B", {0, 0}, {1, -1});
       },
       "  <text x='150.000' y='150.000' dx='15.000' dy='-15.000' transform='rotate(0 150.000 150.000)'   "
       "stroke=\"" +
           noir + "\"> A &#60; B</text>\n"},
      {"texte long, ses 90 lettres accentuees entieres",
       [] {
         utl_04_ecrire_texte_svg(std::string(90, '\xE9'), {0, 0}, {0, 0});
       },
       "  <text x='150.000' y='150.000' dx='0.000' dy='0.000' transform='rotate(0 150.000 150.000)'   "
       "stroke=\"" +
           noir + "\"> " + [] {
             std::string s;
             for (int i = 0; i < 90; ++i) s += "&#233;";
             return s;
           }() + "</text>\n"},
      {"texte taille",
       [] {
         utl_04_ecrire_texte_svg("T", {0, 0}, {0, 0}, {.opt_taille_police = "12"});
       },
       "  <text x='150.000' y='150.000' dx='0.000' dy='0.000' transform='rotate(0 150.000 150.000)'    "
       "font-size=\"12\" stroke=\"" +
           noir + "\"> T</text>\n"},
      {"texte epaisseur",
       [] {
         utl_04_ecrire_texte_svg("T", {0, 0}, {0, 0}, {.opt_epaisseur_police = "bold"});
       },
       "  <text x='150.000' y='150.000' dx='0.000' dy='0.000' transform='rotate(0 150.000 150.000)'    "
       "font-weight=\"bold\" stroke=\"" +
           noir + "\"> T</text>\n"},
      {"texte taille, epaisseur, angle, pixels",
       [] {
         utl_04_ecrire_texte_svg("T", {20, 30}, {0, 0},
                                 {.opt_coordonnes_globales = true,
                                  .opt_couleur_trait = utl_04_rouge,
                                  .opt_taille_police = "50%",
                                  .opt_epaisseur_police = "100",
                                  .opt_angle_degree = -90});
       },
       "  <text x='20.000' y='30.000' dx='0.000' dy='0.000' transform='rotate(-90 20.000 30.000)'    "
       "font-weight=\"100\" font-size=\"50%\" stroke=\"rgb(255,  0,  0)\"> T</text>\n"},
      {"texte accentue",
       [] {
         utl_04_ecrire_texte_svg(
             "\xE9"
             "p 20\xB0"
             "C 3\xD7"
             "2 cm\xB2 & \x0C",
             {0, 0}, {0, 0});
       },
       "  <text x='150.000' y='150.000' dx='0.000' dy='0.000' transform='rotate(0 150.000 150.000)'   "
       "stroke=\"" +
           noir + "\"> &#233;p 20&#176;C 3&#215;2 cm&#178; &#38;</text>\n"},
      {"pointe de fleche",
       [] {
         utl_04_ecrire_fleche_svg({0, 0}, utl_04_noir, utl_04_rouge, 90);
       },
       "  <path d=\"M150.000 150.000 \n  L148.500 148.500 \n  L148.500 150.000 \n  L148.500 151.500 \n  Z\"\n"
       "   fill=\"rgb(255,  0,  0)\"   stroke=\"" +
           noir + "\"  stroke-width=\" 2.000\" class=\"fleche\" />\n"},
      {"fleche avec queue",
       [] {
         utl_04_ecrire_fleche_svg({0, 0}, utl_04_bleu, utl_04_bleu, 0,
                                  {.opt_largeur = 1, .opt_grossissement = 10, .opt_queue = 0.5});
       },
       "  <path d=\"M150.000 150.000 \n  L165.000 135.000 \n  L150.000 135.000 \n  L135.000 135.000 \n  Z\"\n"
       "   fill=\"rgb(  0,  0,255)\"   stroke=\"rgb(  0,  0,255)\"  stroke-width=\" 1.000\" class=\"fleche\" />\n"
       "  <path d=\"M150.000 135.000 \n  L150.000 60.000 \n  Z\"\n"
       "   fill=\"rgb(  0,  0,255)\"   stroke=\"rgb(  0,  0,255)\"  stroke-width=\" 1.000\" class=\"fleche\" />\n"},
      {"arc",
       [] {
         utl_04_ecrire_arc_svg({0, 0}, 0);
       },
       "  <path d=\"M165.00, 150.00 \n  Q165.00, 165.00 \n150.00, 165.00 \n  \" fill=\"none\"  stroke=\"" + noir +
           "\"  stroke-width=\" 2.000\" />\n"},
      {"groupes",
       [] {
         utl_04_liste_definitions_debut();
         utl_04_encapsuler_figure_debut("barre  ");
         utl_04_encapsuler_figure_fin();
         utl_04_liste_definitions_fin();
         utl_04_ecrire_groupe("barre", 1, 1);
       },
       "<defs> \n <g id=\"barre\"> \n </g> \n </defs> \n <use xlink:href=\"#barre\" x=\"  15.00\" y=\"  15.00\" />\n"},
      {"texte finissant a sa position",
       [] {
         utl_04_ecrire_texte_svg("T", {0, 0}, {0, 0}, {.opt_ancre_fin = true});
       },
       "  <text x='150.000' y='150.000' dx='0.000' dy='0.000' transform='rotate(0 150.000 150.000)'   "
       "stroke=\"" +
           noir + "\" text-anchor=\"end\"> T</text>\n"},
      // Numbers that do not fit their field: a point 1.5e13 pixels away is
      // bounded to 1e7, a coordinate that is not a number becomes 0, and a
      // width of 123456 (F8.3) gets a field wide enough.
      {"nombres hors de leur champ",
       [] {
         utl_04_creer_ligne_svg({1e12, std::nan("")}, {-1e12, -20}, {.opt_largeur = 123456.0});
       },
       "  <line x1='10000000.000' y1='0.000' x2='-10000000.000' y2='450.000' style='stroke:rgb(  0,  0,  0);"
       "stroke-width:     123456.000' />\n"},
      {"chemin vide", [] { utl_04_creer_chemin_svg({}); }, ""},
      {"contours: chemin et ligne, classe donnee gardee",
       [] {
         const std::vector<utl_04_point> p = {{0, 0}, {1, 0}};
         utl_04_creer_chemin_svg(p, {.opt_contour = true});
         utl_04_creer_ligne_svg({0, 0}, {0, 1}, {.opt_contour = true});
         utl_04_creer_ligne_svg({0, 0}, {0, 1}, {.opt_classe = "trait-axe-y", .opt_contour = true});
       },
       "  <path d=\"M150.000 150.000 \n  L165.000 150.000 \n  \"\n  fill=\"none\"  stroke=\"" + noir +
           "\"  stroke-width=\" 2.000\" class=\"contour\" />\n"
           "  <line x1='150.000' y1='150.000' x2='150.000' y2='135.000' style='stroke:rgb(  0,  0,  0);stroke-width:   "
           "2.000' class=\"contour\" />\n"
           "  <line x1='150.000' y1='150.000' x2='150.000' y2='135.000' style='stroke:rgb(  0,  0,  0);stroke-width:   "
           "2.000' class=\"trait-axe-y\" />\n"},
  };
  for (const cas_primitive& c : table) {
    dessiner(c.appels);
    EXPECT_EQ(svg_, c.attendu) << c.nom;
  }
}

// The sides of every line and path are recorded in pixels as strokes of the
// drawing, half their width each side: a filled path closes on its first
// point (three sides of a triangle), a path without fill does not (two), a
// line is one; a path in pixels keeps them; an arc is 8 chords of its curve.
// The lines of the frame (an axis's, the grid) and the strokes of axes given
// opt_sans_texte_dessus are not. The next header forgets them.
TEST_F(Primitives, TraitsDuDessinRetenus) {
  const std::vector<utl_04_point> triangle = {{0, 0}, {2, 0}, {0, 2}};
  struct cas {
    const char* nom;
    std::function<void()> appel;
    std::vector<utl_04_trait_pixels> cotes;
  };
  // The arc about (0, 0) at theta 0 with magnification 1 runs from (1, 0)
  // through the control point (1, -1) to (0, -1): at t = 1/2 the curve
  // passes (0.75, -0.75), pixel (161.25, 161.25).
  const cas table[] = {
      {"chemin rempli",
       [&] { utl_04_creer_chemin_svg(triangle, {.opt_couleur_remplissage = utl_04_gris_0_40, .opt_contour = true}); },
       {{{150, 150}, {180, 150}, 1.0}, {{180, 150}, {150, 120}, 1.0}, {{150, 120}, {150, 150}, 1.0}}},
      {"chemin ouvert, large de 5",
       [&] { utl_04_creer_chemin_svg(triangle, {.opt_largeur = 5.0, .opt_contour = true}); },
       {{{150, 150}, {180, 150}, 2.5}, {{180, 150}, {150, 120}, 2.5}}},
      {"chemin en pixels",
       [&] { utl_04_creer_chemin_svg(triangle, {.opt_coordonnes_globales = true, .opt_contour = true}); },
       {{{0, 0}, {2, 0}, 1.0}, {{2, 0}, {0, 2}, 1.0}}},
      {"ligne", [] { utl_04_creer_ligne_svg({0, 0}, {0, 2}, {.opt_contour = true}); }, {{{150, 150}, {150, 120}, 1.0}}},
      {"chemin d'une courbe", [&] { utl_04_creer_chemin_svg(triangle); },
       {{{150, 150}, {180, 150}, 1.0}, {{180, 150}, {150, 120}, 1.0}}},
      {"ligne d'une marque", [] { utl_04_creer_ligne_svg({0, 0}, {0, 2}, {.opt_couleur = utl_04_rouge}); },
       {{{150, 150}, {150, 120}, 1.0}}},
      {"ligne du cadre", [] { utl_04_creer_ligne_svg({0, 0}, {0, 2}, {.opt_cadre = true}); }, {}},
      {"trait d'un axe", [] { utl_04_creer_ligne_svg({0, 0}, {0, 2}, {.opt_sans_texte_dessus = true}); }, {}},
  };
  for (const cas& c : table) {
    dessiner([&] {
      utl_04_entete_svg();
      c.appel();
      const std::span<const utl_04_trait_pixels> t = utl_04_traits_dessin_svg();
      ASSERT_EQ(t.size(), c.cotes.size()) << c.nom;
      for (std::size_t k = 0; k < t.size(); ++k) {
        EXPECT_EQ(t[k].a, c.cotes[k].a) << c.nom << " " << k;
        EXPECT_EQ(t[k].b, c.cotes[k].b) << c.nom << " " << k;
        EXPECT_EQ(t[k].demi_largeur, c.cotes[k].demi_largeur) << c.nom << " " << k;
      }
      utl_04_entete_svg();
      EXPECT_TRUE(utl_04_traits_dessin_svg().empty()) << c.nom;
    });
  }
  dessiner([] {
    utl_04_entete_svg();
    utl_04_ecrire_arc_svg({0, 0}, 0, {.opt_grossissement = 1});
    const std::span<const utl_04_trait_pixels> t = utl_04_traits_dessin_svg();
    ASSERT_EQ(t.size(), 8u);
    EXPECT_NEAR(t.front().a[0], 165.0, 1e-9);
    EXPECT_NEAR(t.front().a[1], 150.0, 1e-9);
    EXPECT_NEAR(t[3].b[0], 161.25, 1e-9);
    EXPECT_NEAR(t[3].b[1], 161.25, 1e-9);
    EXPECT_NEAR(t.back().b[0], 150.0, 1e-9);
    EXPECT_NEAR(t.back().b[1], 165.0, 1e-9);
  });
}

// What the names and values of the axes keep off: a stroke of the drawing,
// a dot (a circle of radius 0.2, 3 pixels, stroke 1: out to 3.5 pixels from
// its centre) and a rectangle, each with the margin asked for; not a line of
// the frame.
TEST_F(Primitives, BoitesSurLeDessin) {
  struct cas {
    const char* nom;
    std::function<void()> appel;
    utl_04_boite_pixels boite;
    bool sur, sur_avec_marge;
  };
  const cas table[] = {
      {"ligne", [] { utl_04_creer_ligne_svg({0, -2}, {0, 2}); }, {151.5, 140, 170, 160}, false, true},
      {"ligne du cadre", [] { utl_04_creer_ligne_svg({0, -2}, {0, 2}, {.opt_cadre = true}); }, {149, 140, 170, 160},
       false, false},
      {"cercle", [] { utl_04_creer_cercle_svg({0, 0}, 0.2, {.opt_epaisseur_trait = 1}); }, {153, 140, 170, 160}, true,
       true},
      {"a cote du cercle", [] { utl_04_creer_cercle_svg({0, 0}, 0.2, {.opt_epaisseur_trait = 1}); },
       {154, 140, 170, 160}, false, true},
      {"rectangle", [] { utl_04_creer_rectangle_svg({0, 0}, 2, 2, {.opt_epaisseur_trait = 2}); },
       {181.5, 100, 200, 200}, false, true},
  };
  for (const cas& c : table) {
    dessiner([&] {
      utl_04_entete_svg();
      c.appel();
      EXPECT_EQ(utl_04_boite_sur_dessin_svg(c.boite, 0.0), c.sur) << c.nom;
      EXPECT_EQ(utl_04_boite_sur_dessin_svg(c.boite, 1.0), c.sur_avec_marge) << c.nom;
    });
  }
}

TEST_F(Primitives, GrossissementDeLArcEtDesFleches) {
  dessiner([] {
    utl_04_ecrire_arc_svg({0, 0}, 0, {.opt_grossissement = 2});
    utl_04_ecrire_arc_svg({0, 0}, 0, {.opt_fleche_1 = true, .opt_fleche_2 = false});
    utl_04_ecrire_fleche_svg({0, 0}, utl_04_noir, utl_04_noir, 180);
  });
  const std::string arc2 = "  <path d=\"M180.00, 150.00 \n  Q180.00, 180.00 \n150.00, 180.00 \n";
  EXPECT_EQ(svg_.find(arc2), 0u);
  EXPECT_NE(svg_.find(arc2, 1), std::string::npos);  // the second arc keeps the magnification 2
  // Its arrow head at the start, magnified 2: tip (2, 0), size 0.2, angle -180.
  EXPECT_NE(svg_.find("  <path d=\"M180.000 150.000 \n  L177.000 153.000 \n  L180.000 153.000 \n"), std::string::npos);
  // A lone arrow head uses a magnification of 1: size 0.1.
  EXPECT_NE(svg_.find("  <path d=\"M150.000 150.000 \n  L148.500 151.500 \n  L150.000 151.500 \n"), std::string::npos);
  // The arcs' magnification carries over to the next arc of the process: put
  // back as the program starts with it, for the tests that follow.
  dessiner([] { utl_04_ecrire_arc_svg({0, 0}, 0, {.opt_grossissement = 1}); });
}

// An arrow head keeps its shape in a drawing whose two scales differ (800 x 160
// pixels over 70 m by 1.4 mm): it is measured along its own direction, 0.1 x
// 0.25 world units, or given in pixels, at most a twentieth of the smaller side
// (8 pixels).
TEST_F(Primitives, PointesDeFlecheDUnDessinPlat) {
  utl_04_initialise_svg({800, 160}, {-10, 60}, {-0.0002, 0.0012});
  dessiner([] {
    // Along x: 0.025 m at 800 / 70 pixels per metre, 0.286 pixels.
    utl_04_ecrire_fleche_svg({60, 0}, utl_04_noir, utl_04_noir, 90, {.opt_grossissement = 0.25});
    // Along y: 0.025 m would be 2857 pixels; bounded to 8.
    utl_04_ecrire_fleche_svg({0, 0.0012}, utl_04_noir, utl_04_noir, 180, {.opt_grossissement = 0.25});
    // In pixels: 6 along x, with a tail of 10 x 0.5 x 6 pixels; 20 along x, bounded to 8.
    utl_04_ecrire_fleche_svg({0, 0}, utl_04_noir, utl_04_noir, 90, {.opt_queue = 0.5, .opt_pixels = 6});
    utl_04_ecrire_fleche_svg({0, 0}, utl_04_noir, utl_04_noir, 270, {.opt_pixels = 20});
  });
  for (const char* chemin : {"M800.000 137.143 \n  L799.714 136.857 \n  L799.714 137.143 \n  L799.714 137.429 \n",
                             "M114.286 0.000 \n  L106.286 8.000 \n  L114.286 8.000 \n  L122.286 8.000 \n",
                             "M114.286 137.143 \n  L108.286 131.143 \n  L108.286 137.143 \n  L108.286 143.143 \n",
                             "M108.286 137.143 \n  L78.286 137.143 \n",
                             "M114.286 137.143 \n  L122.286 145.143 \n  L122.286 137.143 \n  L122.286 129.143 \n"})
    EXPECT_NE(svg_.find(std::string("<path d=\"") + chemin), std::string::npos) << chemin << svg_;
}

using PrimitivesArret = Primitives;

TEST_F(PrimitivesArret, CouleursIncorrectes) {
  // Nothing of the element is written before the message.
  glb_unit_html_svg = plt_unite_console;
  EXPECT_EQ(console_arret([] {
              utl_04_creer_ligne_svg({0, 0}, {1, 1}, {.opt_couleur = utl_04_couleur{256, 0, 0}});
            }),
            " UTL_04_Creer_Ligne_SVG : couleur incorrecte\n");
  EXPECT_EQ(console_arret([] {
              utl_04_creer_ligne_svg({0, 0}, {1, 1}, {.opt_couleur = utl_04_couleur{0, -1, 0}});
            }),
            " UTL_04_Creer_Ligne_SVG : couleur incorrecte\n");
  const std::vector<utl_04_point> p = {{0, 0}, {1, 1}};
  EXPECT_EQ(console_arret([&] {
              utl_04_creer_chemin_svg(p, {.opt_couleur_remplissage = utl_04_couleur{0, 0, 300}});
            }),
            " UTL_04_Creer_Chemin_SVG : couleur incorrecte\n");
  EXPECT_EQ(console_arret([] {
              utl_04_ecrire_fleche_svg({0, 0}, utl_04_noir, {-5, 0, 0}, 0);
            }),
            " UTL_04_Creer_Chemin_SVG : couleur incorrecte\n");
  EXPECT_EQ(console_arret([] {
              utl_04_ecrire_texte_svg("Sigma", {0, 0}, {0, 0}, {.opt_couleur_trait = utl_04_couleur{0, 0, 256}});
            }),
            " UTL_04_Ecrire_Texte_SVG : couleur incorrecteSigma\n");
  // The circle checks its colours after its first line.
  EXPECT_EQ(console_arret([] {
              utl_04_creer_cercle_svg({0, 0}, 1, {.opt_couleur_remplissage = utl_04_couleur{0, 0, 999}});
            }),
            "  <circle cx='150.000' cy='150.000' r='15.000'\n UTL_04_Creer_Cercle_SVG : couleur incorrecte\n");
}

}  // namespace
