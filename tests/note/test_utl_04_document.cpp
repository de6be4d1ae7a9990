#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>
#include <cstring>
#include <regex>

#include "outils_dessin.hpp"

namespace {

using Document = Dessin;

std::string entete(int largeur, int hauteur) {
  return ajuster("<?xml version='1.0' standalone='no'?>", 54) +
         ajuster("<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 1.1//EN'", 54) + "\n" +
         ajuster("'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd'>", 54) + "<svg height='" +
         std::to_string(hauteur + 10) + "' width='" + std::to_string(largeur + 10) + "' viewBox='0 0 " +
         std::to_string(largeur + 10) + " " + std::to_string(hauteur + 10) +
         "' preserveAspectRatio='xMidYMid meet'" + std::string(14, ' ') + "\n" +
         ajuster("xmlns='http://www.w3.org/2000/svg'", 54) + ajuster("xmlns:xlink='http://www.w3.org/1999/xlink'", 54) +
         "\n" + "version='1.1'>" + std::string(40, ' ');
}

// Lines of the drawing that hold `motif`.
int compter(const std::string& texte, const std::string& motif) {
  int n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

TEST_F(Document, EnteteEtFinDuDocument) {
  dessiner([] {
    utl_04_entete_svg();
    utl_04_creer_ligne_svg({-10, 0}, {10, 0});
    utl_04_finaliser_svg();
  });
  EXPECT_EQ(svg_, entete(300, 300) +
                      "  <line x1='0.000' y1='150.000' x2='300.000' y2='150.000' style='stroke:rgb(  0,  0,  0);"
                      "stroke-width:   2.000' />\n</svg>\n");
  EXPECT_TRUE(xml_bien_forme(svg_));
}

TEST_F(Document, AxeHorizontalDeLEtatInitial) {
  utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10}, {.opt_afficher_axex = true});
  dessiner([] { utl_04_entete_svg(); });
  const std::string attendu_debut =
      entete(300, 300) +
      "  <line x1='0.000' y1='150.000' x2='300.000' y2='150.000' style='stroke:rgb( 50, 50, 50);stroke-width:   "
      "1.500' />\n"
      "  <line x1='165.000' y1='153.000' x2='165.000' y2='147.000' style='stroke:rgb( 50, 50, 50);stroke-width:   "
      "1.500' />\n"
      "  <text x='165.000' y='147.000' dx='6.000' dy='-0.600' transform='rotate(90 165.000 147.000)'   "
      "stroke=\"rgb(  0,  0,  0)\"> 1.0</text>\n";
  EXPECT_EQ(svg_.substr(0, attendu_debut.size()), attendu_debut);
  // Ticks and values at 1 to 8 and -1 to -8; nothing at 0 or 9.
  for (int x = 1; x <= 8; ++x) {
    EXPECT_EQ(compter(svg_, "> " + std::to_string(x) + ".0</text>"), 1) << x;
    EXPECT_EQ(compter(svg_, "> -" + std::to_string(x) + ".0</text>"), 1) << x;
  }
  EXPECT_EQ(compter(svg_, "> 9.0</text>"), 0);
  EXPECT_EQ(compter(svg_, "<text"), 16);  // no label
  EXPECT_EQ(compter(svg_, "<line"), 17);
  EXPECT_EQ(compter(svg_, "rotate(90"), 16);
}

TEST_F(Document, AxeVerticalEtLabels) {
  utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10},
                        {.opt_afficher_axey = true, .opt_fmt_valeurs_y = "(I3)", .opt_label_axe_y = "Sig"});
  dessiner([] {
    utl_04_entete_svg();
    utl_04_afficher_axex_svg({.opt_label = "  Y  ", .opt_taille_police = "50%"});
  });
  // Vertical axis first (from the header), with its default label at (-4 tx, ymax - dy/2).
  EXPECT_NE(svg_.find("  <line x1='150.000' y1='300.000' x2='150.000' y2='0.000'"), std::string::npos);
  EXPECT_NE(svg_.find("<text x='138.000' y='7.500' dx='0.000' dy='-3.000' transform='rotate(0 138.000 7.500)'   "
                      "stroke=\"rgb(  0,  0,  0)\"> Sig</text>"),
            std::string::npos);
  // Values of a real axis written with an integer format: asterisks, as the format gives.
  EXPECT_EQ(compter(svg_, "> ***</text>"), 16);
  // A positive value is lifted, a negative one lowered.
  EXPECT_NE(svg_.find("<text x='153.000' y='135.000' dx='0.000' dy='-3.000'"), std::string::npos);
  EXPECT_NE(svg_.find("<text x='153.000' y='165.000' dx='0.000' dy='3.000'"), std::string::npos);
  // The label given to the horizontal axis, without its blanks, and its font.
  EXPECT_NE(svg_.find("<text x='292.500' y='157.500' dx='6.000' dy='-0.600' transform='rotate(0 292.500 157.500)'    "
                      "font-size=\"50%\" stroke=\"rgb(  0,  0,  0)\"> Y</text>"),
            std::string::npos);
}

TEST_F(Document, GrilleEtOrdreDuDessinDeLEntete) {
  utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10},
                        {.opt_afficher_grille = true, .opt_afficher_axex = true, .opt_afficher_axey = true});
  dessiner([] { utl_04_entete_svg(); });
  EXPECT_EQ(compter(svg_, "stroke:rgb(180,180,180);stroke-width:   0.500"), 40);  // +-1 to +-10 both ways
  EXPECT_EQ(compter(svg_, "x1='150.000' y1='300.000' x2='150.000' y2='0.000' style='stroke:rgb(180"), 0);
  const std::size_t grille = svg_.find("rgb(180,180,180)");
  const std::size_t axe_x = svg_.find("x1='0.000' y1='150.000' x2='300.000' y2='150.000' style='stroke:rgb( 50");
  const std::size_t axe_y = svg_.find("x1='150.000' y1='300.000' x2='150.000' y2='0.000' style='stroke:rgb( 50");
  EXPECT_LT(grille, axe_x);
  EXPECT_LT(axe_x, axe_y);
  EXPECT_TRUE(xml_bien_forme(svg_ + "</svg>\n"));
}

TEST_F(Document, PasNulOuMinusculeSansBoucleSansFin) {
  utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10},
                        {.opt_dx_grille = 0.0,
                         .opt_dy_grille = -1.0,
                         .opt_afficher_grille = true,
                         .opt_afficher_axex = true,
                         .opt_afficher_axey = true});
  dessiner([] {
    utl_04_entete_svg();
    utl_04_finaliser_svg();
  });
  EXPECT_EQ(compter(svg_, "<line"), 2);  // the two axis lines
  // A step far too small for its range (3e-9 over 20) is made coarser by tens
  // until the range holds at most 200 of it: 0.3, 33 vertical lines on each
  // side (0.3 to 9.9 and -0.3 to -9.9, 4.5 pixels apart); the step of 100
  // leaves no horizontal line inside the window.
  utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10}, {.opt_dx_grille = 3e-9, .opt_dy_grille = 100.0});
  dessiner([] { utl_04_afficher_grille_svg(); });
  EXPECT_EQ(compter(svg_, "<line"), 66);
  EXPECT_EQ(compter(svg_, "<line x1='154.500' y1='300.000' x2='154.500' y2='0.000'"), 1);
  EXPECT_EQ(compter(svg_, "<line x1='145.500' y1='300.000' x2='145.500' y2='0.000'"), 1);
  EXPECT_EQ(compter(svg_, "<line x1='298.500' y1='300.000' x2='298.500' y2='0.000'"), 1);
  EXPECT_EQ(compter(svg_, "<line x1='1.500' y1='300.000' x2='1.500' y2='0.000'"), 1);
}

// The ticks of any finite range are few and inside it, whatever the step and
// wherever the range lies (a section 100 km long ticked every metre, one
// beyond 1E38 m): the step is multiplied by ten until the range holds at most
// 200 of it, and the ticks start next to the range instead of at the origin.
TEST_F(Document, GraduationsBorneesParLaFenetre) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct cas {
    double pas, mini, maxi;
    double pas_attendu;   // spacing of the ticks
    int nmin, nmax;       // ticks expected (a range where rounding may add or drop one)
  };
  const cas table[] = {
      {1.0, -10.0, 10.0, 1.0, 16, 16},            // +-1 to +-8, below 0.9 of each end
      {1.0, 4.0, 10.0, 1.0, 5, 5},                // 4 to 8
      {1.0, 1.0e5, 1.0e5 + 1.0, 1.0, 0, 0},       // 1e5 is beyond 0.9 x the range's end
      {1.0, -2.0e4, 1.2e5, 1000.0, 124, 124},     // 1.4e5 at 1: 1000 to 1.07e5, -1000 to -1.7e4
      {1e-9, -7.0, 7.0, 0.1, 124, 126},           // 14 at 1e-9: 0.1, +-0.1 to +-6.2 (6.3 rounded)
      {1.0, 0.0, 3.3e38, 1.0e37, 29, 29},         // 1e37 to 2.9e38, below 2.97e38
      {1.0, 2.5e38, 3.0e38, 1.0e36, 19, 20},      // 2.5e38 (rounded) to 2.69e38, none before
      {1.0, -3.0e38, 3.0e38, 1.0e37, 52, 54},     // +-1e37 to +-2.6e38 (2.7e38 rounded)
      {1.0, -1.7e308, 1.7e308, 0.0, 0, 0},        // a range whose length is not finite
      {1.0, 0.0, nan, 0.0, 0, 0},
      {inf, -1.0, 1.0, 0.0, 0, 0},
      {0.0, -1.0, 1.0, 0.0, 0, 0},
  };
  for (const cas& c : table) {
    std::vector<double> v = utl_04_int_graduations(c.pas, c.mini, c.maxi);
    const int n = static_cast<int>(v.size());
    EXPECT_GE(n, c.nmin) << c.pas << " " << c.mini << " " << c.maxi;
    EXPECT_LE(n, c.nmax) << c.pas << " " << c.mini << " " << c.maxi;
    std::sort(v.begin(), v.end());
    for (std::size_t k = 0; k < v.size(); ++k) {
      EXPECT_GE(v[k], c.mini);
      EXPECT_LE(v[k], c.maxi);
      if (k == 0) continue;
      // One step apart, or two across the origin, which carries no tick.
      const double ecart = (v[k - 1] < 0.0 && v[k] > 0.0 ? 2.0 : 1.0) * c.pas_attendu;
      EXPECT_NEAR(v[k] - v[k - 1], ecart, 1e-6 * ecart) << c.mini << " " << c.maxi << " " << v[k];
    }
  }
}

// Nothing is drawn outside the window: an axis whose line lies outside it is
// left out, and so are the ticks and grid lines beyond its ends (a section far
// from the origin, a graph whose data are far from 0).
TEST_F(Document, RienHorsDeLaFenetre) {
  // y from 4 to 10, z from -1 to 1: the vertical axis (y = 0) lies outside.
  utl_04_initialise_svg({300, 300}, {4, 10}, {-1, 1},
                        {.opt_dx_grille = 1.0,
                         .opt_dy_grille = 0.5,
                         .opt_afficher_grille = true,
                         .opt_afficher_axex = true,
                         .opt_afficher_axey = true});
  dessiner([] {
    utl_04_entete_svg();
    utl_04_finaliser_svg();
  });
  // Horizontal axis: its line, and ticks at 4 to 8 (below 0.9 x 10), none
  // from 1 to 3, left of the window.
  EXPECT_EQ(compter(svg_, "rotate(90"), 5);
  EXPECT_EQ(compter(svg_, "> 4.0</text>"), 1);
  EXPECT_EQ(compter(svg_, "> 8.0</text>"), 1);
  EXPECT_EQ(compter(svg_, "> 3.0</text>"), 0);
  // Grid: vertical lines at 4 to 10 (7), horizontal at -1, -0.5, 0.5, 1 (4);
  // no vertical axis, no tick of it.
  EXPECT_EQ(compter(svg_, "stroke:rgb(180,180,180)"), 11);
  EXPECT_EQ(compter(svg_, "stroke:rgb( 50, 50, 50)"), 1 + 5);
  // Every coordinate inside the declared 310 x 310.
  for (const char* nom : {" x1='", " y1='", " x2='", " y2='", " x='", " y='"})
    for (std::size_t p = svg_.find(nom); p != std::string::npos; p = svg_.find(nom, p + 1)) {
      const double v = std::strtod(svg_.c_str() + p + std::strlen(nom), nullptr);
      EXPECT_GE(v, 0.0) << nom << v;
      EXPECT_LE(v, 310.0) << nom << v;
    }
}

TEST_F(Document, Legende) {
  struct cas {
    int bande;
    int series;
    std::vector<int> y;
  };
  const cas table[] = {{90, 3, {336, 354, 372}}, {30, 1, {320}}, {50, 0, {}}};
  for (const cas& c : table) {
    utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10},
                          {.opt_afficher_legende = true, .opt_taille_y_legende = c.bande});
    glb_nb_series = c.series;
    for (int i = 0; i < c.series; ++i) {
      glb_tab_legende[static_cast<std::size_t>(i)] = "Serie " + std::to_string(i + 1) + " \xE9";
      glb_tab_couleur_legende[static_cast<std::size_t>(i)] = utl_04_rouge;
    }
    dessiner([] { utl_04_finaliser_svg(); });
    std::string attendu;
    for (std::size_t i = 0; i < c.y.size(); ++i) {
      const std::string y = std::to_string(c.y[i]) + ".000";
      attendu += "  <line x1='25.000' y1='" + y + "' x2='55.000' y2='" + y +
                 "' style='stroke:rgb(255,  0,  0);stroke-width:   2.000' />\n"
                 "  <text x='80.000' y='" +
                 y + "' dx='0.000' dy='0.000' transform='rotate(0 80.000 " + y +
                 ")'   stroke=\"rgb(255,  0,  0)\"> Serie " + std::to_string(i + 1) + " &#233;</text>\n";
    }
    EXPECT_EQ(svg_, attendu + "</svg>\n") << c.bande;
    EXPECT_EQ(glb_nb_series, 0);  // the series are consumed
  }
}

TEST_F(Document, ChaqueGenreDeDessinEstDuXmlValide) {
  utl_04_initialise_svg({400, 300}, {-2, 2}, {-1, 2},
                        {.opt_dx_grille = 0.5,
                         .opt_dy_grille = 0.5,
                         .opt_afficher_grille = true,
                         .opt_afficher_legende = true,
                         .opt_afficher_axex = true,
                         .opt_afficher_axey = true,
                         .opt_label_axe_x = "\xC9p",
                         .opt_label_axe_y = "\"<&>'"});
  glb_nb_series = 1;
  glb_tab_legende[0] = "Acier \xB0 \xB2 \xD7 \x91q\x92";
  dessiner([] {
    utl_04_entete_svg();
    const std::vector<utl_04_point> p = {{0, 0}, {1, 1}, {1, 0}};
    utl_04_creer_chemin_svg(p);
    utl_04_creer_chemin_svg(
        p, {.opt_couleur_remplissage = utl_04_ocre, .opt_pointille = 4, .opt_opacite_remplissage = 0.3});
    utl_04_creer_cercle_svg({0, 0}, 0.1);
    utl_04_creer_cercle_svg({1, 0}, 0.1, {.opt_opacite_remplissage = 0.5, .opt_transparent = true});
    utl_04_creer_rectangle_svg({-1, 1}, 0.5, 0.5);
    utl_04_creer_triangle_svg({0, 0}, {1, 0}, {0, 1});
    utl_04_creer_contour_rectangle_svg({0, 0}, {1, 0}, {1, 1}, {0, 1});
    utl_04_ecrire_texte_svg("\xC9tat limite \xB5 \xAB & \xBB < >", {0, 1}, {0.1, 0.1},
                            {.opt_taille_police = "12", .opt_epaisseur_police = "bold", .opt_angle_degree = 45});
    utl_04_ecrire_fleche_svg({0.5, 0.5}, utl_04_noir, utl_04_rouge, 30, {.opt_queue = 1});
    utl_04_ecrire_arc_svg({0, 0}, 45, {.opt_fleche_1 = true, .opt_fleche_2 = true});
    utl_04_liste_definitions_debut();
    utl_04_encapsuler_figure_debut("f");
    utl_04_creer_ligne_svg({0, 0}, {0.2, 0.2});
    utl_04_encapsuler_figure_fin();
    utl_04_liste_definitions_fin();
    utl_04_ecrire_groupe("f", 0.5, -0.5);
    utl_04_finaliser_svg();
  });
  for (const char c : svg_) EXPECT_LT(static_cast<unsigned char>(c), 128u);
  EXPECT_TRUE(xml_bien_forme(svg_)) << svg_;
}

}  // namespace
