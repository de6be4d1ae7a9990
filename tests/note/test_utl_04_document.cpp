#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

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

// The axis's line and its ticks carry their classes. A value starts a
// quarter of its font (4 pixels) below the lower end of its tick (153), 10
// pixels along from the upper end (147), not 2 tx = 6, which would put the
// tick through its first character. -1.0, turned to read downward right of
// its tick at 135, would reach 16 pixels right of it, across the line of
// the vertical axis at 150: it is left out.
TEST_F(Document, AxeHorizontalDeLEtatInitial) {
  utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10}, {.opt_afficher_axex = true});
  dessiner([] { utl_04_entete_svg(); });
  const std::string attendu_debut =
      entete(300, 300) +
      "  <line x1='0.000' y1='150.000' x2='300.000' y2='150.000' style='stroke:rgb( 50, 50, 50);stroke-width:   "
      "1.500' class=\"trait-axe-x\" />\n"
      "  <line x1='165.000' y1='153.000' x2='165.000' y2='147.000' style='stroke:rgb( 50, 50, 50);stroke-width:   "
      "1.500' class=\"graduation-x\" />\n"
      "  <text x='165.000' y='147.000' dx='10.000' dy='-0.600' transform='rotate(90 165.000 147.000)'   "
      "stroke=\"rgb(  0,  0,  0)\" class=\"valeur-axe-x\"> 1.0</text>\n";
  EXPECT_EQ(svg_.substr(0, attendu_debut.size()), attendu_debut);
  // Ticks at 1 to 8 and -1 to -8, values at all of them but -1; nothing at 0 or 9.
  for (int x = 1; x <= 8; ++x) {
    EXPECT_EQ(compter(svg_, "> " + std::to_string(x) + ".0</text>"), 1) << x;
    EXPECT_EQ(compter(svg_, "> -" + std::to_string(x) + ".0</text>"), x == 1 ? 0 : 1) << x;
  }
  EXPECT_EQ(compter(svg_, "> 9.0</text>"), 0);
  EXPECT_EQ(compter(svg_, "<text"), 15);  // no label
  EXPECT_EQ(compter(svg_, "<line"), 17);
  EXPECT_EQ(compter(svg_, "class=\"graduation-x\""), 16);
  EXPECT_EQ(compter(svg_, "rotate(90"), 15);
}

TEST_F(Document, AxeVerticalEtLabels) {
  utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10},
                        {.opt_afficher_axey = true, .opt_fmt_valeurs_y = "(I3)", .opt_label_axe_y = "Sig"});
  dessiner([] {
    utl_04_entete_svg();
    utl_04_afficher_axex_svg({.opt_label = "  Y  ", .opt_taille_police = "50%"});
  });
  // Vertical axis first (from the header), with its default label ending a
  // quarter of its font (4 pixels) left of the axis's line (0.75 pixel each
  // side of 150): at 145.25, not tx = 3 pixels from the axis; half a step
  // (7.5 pixels) below the top unless that leaves less than its height (the
  // font size, 16 pixels) above its baseline, ty = 3 pixels higher: here 3 +
  // 16 = 19 pixels.
  EXPECT_NE(svg_.find("  <line x1='150.000' y1='300.000' x2='150.000' y2='0.000'"), std::string::npos);
  EXPECT_NE(svg_.find("<text x='145.250' y='19.000' dx='0.000' dy='-3.000' transform='rotate(0 145.250 19.000)'   "
                      "stroke=\"rgb(  0,  0,  0)\" text-anchor=\"end\" class=\"nom-axe-y\"> Sig</text>"),
            std::string::npos);
  // Values that the axis's format cannot write (reals in an integer format)
  // are written in (G10.3), never as asterisks.
  EXPECT_EQ(compter(svg_, "*"), 0);
  EXPECT_EQ(compter(svg_, "> 1.00</text>"), 1);
  EXPECT_EQ(compter(svg_, "> -8.00</text>"), 1);
  // A positive value is lifted, a negative one lowered.
  EXPECT_NE(svg_.find("<text x='153.000' y='135.000' dx='0.000' dy='-3.000'"), std::string::npos);
  EXPECT_NE(svg_.find("<text x='153.000' y='165.000' dx='0.000' dy='3.000'"), std::string::npos);
  // The label given to the horizontal axis, without its blanks, and its font
  // (8 pixels): half a step (7.5 pixels) below the axis would put its top,
  // 8 pixels above its baseline 157.5 - 0.6, at 148.9, under the axis's line
  // (150 +- 0.75); it goes down until its top lies a quarter of its font (2
  // pixels) below the line: top 152.75, baseline 160.75, point 161.35;
  // ending at the window's right edge.
  EXPECT_NE(svg_.find("<text x='300.000' y='161.350' dx='0.000' dy='-0.600' transform='rotate(0 300.000 161.350)'    "
                      "font-size=\"50%\" stroke=\"rgb(  0,  0,  0)\" text-anchor=\"end\" class=\"nom-axe-x\"> Y</text>"),
            std::string::npos);
}

// The axes' names say their units, given to the axis or else at the
// initialisation; a value whose place is taken by a text drawn before the
// axes goes to the other side of its axis. A window of 600 pixels over -10 to
// 10 (30 pixels a unit, ticks 6 pixels long each side), values in 8 pixels:
// the vertical axis's 1.0 (right of the axis, 306 to 321 pixels, baseline
// 264) under an "X" at (310, 262) ends left of it, at 294; the horizontal
// axis's 3.0 (read downward right of its tick at 390, from a quarter of its
// font, 2 pixels, below the tick's lower end 306, 14 pixels from its upper
// end 294) under an "X" at (390, 316) ends above the axis, 14 pixels before
// the tick's other end (306).
TEST_F(Document, UnitesEtValeursQuiEvitentLesTextes) {
  utl_04_initialise_svg({600, 600}, {-10, 10}, {-10, 10}, {.opt_unite_axe_x = "m", .opt_unite_axe_y = "kN"});
  dessiner([] {
    utl_04_entete_svg();
    utl_04_ecrire_texte_svg("X", {310, 262}, {0, 0}, {.opt_coordonnes_globales = true});
    utl_04_ecrire_texte_svg("X", {390, 316}, {0, 0}, {.opt_coordonnes_globales = true});
    utl_04_afficher_axex_svg({.opt_label = "Y", .opt_taille_police = "50%"});
    utl_04_afficher_axey_svg({.opt_label = "N", .opt_taille_police = "50%", .opt_unite = "MN"});
    utl_04_finaliser_svg();
  });
  EXPECT_NE(svg_.find("class=\"nom-axe-x\"> Y (m)</text>"), std::string::npos) << svg_;
  EXPECT_NE(svg_.find("class=\"nom-axe-y\"> N (MN)</text>"), std::string::npos);
  EXPECT_NE(svg_.find("<text x='294.000' y='270.000' dx='0.000' dy='-6.000' transform='rotate(0 294.000 270.000)'    "
                      "font-size=\"50%\" stroke=\"rgb(  0,  0,  0)\" text-anchor=\"end\" "
                      "class=\"valeur-axe-y\"> 1.0</text>"),
            std::string::npos);
  EXPECT_NE(svg_.find("<text x='390.000' y='306.000' dx='-14.000' dy='-1.200' transform='rotate(90 390.000 306.000)'    "
                      "font-size=\"50%\" stroke=\"rgb(  0,  0,  0)\" text-anchor=\"end\" "
                      "class=\"valeur-axe-x\"> 3.0</text>"),
            std::string::npos);
  // The other values keep their side.
  EXPECT_NE(svg_.find("<text x='306.000' y='240.000' dx='0.000' dy='-6.000'"), std::string::npos);
  EXPECT_NE(svg_.find("<text x='330.000' y='294.000' dx='14.000' dy='-1.200'"), std::string::npos);
  EXPECT_EQ(compter(svg_, "valeur-axe-x"), 16);
  EXPECT_EQ(compter(svg_, "valeur-axe-y"), 16);
  EXPECT_TRUE(xml_bien_forme(svg_));
}

// Lines given to the initialisation are written under the window, in a band
// the declared size holds: one line of 12 pixels takes 15 + 3 - 1 = 17
// pixels, its baseline 5 + 15 pixels below the window; two lines 32. A
// drawing declared wider than its window (a graph's long legend) writes
// them in the font that prints at 7.5 pt at that width: 1095 pixels,
// ceiling(7.5 x 1095 / 527.24) = 16 pixels (12 in the window's 310), their
// baselines 20 apart (15 x 16 / 12), the line taking 20 + 4 - 1 = 23.
TEST_F(Document, LignesSousLaFenetre) {
  struct cas {
    int largeur_min;
    std::string svg, texte;
  };
  const cas table[] = {
      {0, "<svg height='327' width='310' viewBox='0 0 310 327'",
       "<text x='5.000' y='320.000' dx='0.000' dy='0.000' transform='rotate(0 5.000 320.000)'    "
       "font-size=\"12px\" stroke=\"rgb(  0,  0,  0)\"> Valeur maximale : 2.8212 1/m</text>"},
      {1095, "<svg height='333' width='1095' viewBox='0 0 1095 333'",
       "<text x='5.000' y='325.000' dx='0.000' dy='0.000' transform='rotate(0 5.000 325.000)'    "
       "font-size=\"16px\" stroke=\"rgb(  0,  0,  0)\"> Valeur maximale : 2.8212 1/m</text>"},
  };
  const std::vector<std::string> une = {"Valeur maximale : 2.8212 1/m"};
  for (const cas& c : table) {
    utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10},
                          {.opt_legende_sous_fenetre = une, .opt_largeur_min = c.largeur_min});
    dessiner([] {
      utl_04_entete_svg();
      utl_04_finaliser_svg();
    });
    EXPECT_NE(svg_.find(c.svg), std::string::npos) << svg_;
    EXPECT_NE(svg_.find(c.texte), std::string::npos) << svg_;
  }
  const std::vector<std::string> deux = {"A", "B"};
  utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10}, {.opt_legende_sous_fenetre = deux});
  dessiner([] {
    utl_04_entete_svg();
    utl_04_finaliser_svg();
  });
  EXPECT_NE(svg_.find("<svg height='342' width='310'"), std::string::npos) << svg_;
  EXPECT_NE(svg_.find("y='335.000'"), std::string::npos);
  // The next drawing that gives none has none.
  utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10});
  dessiner([] {
    utl_04_entete_svg();
    utl_04_finaliser_svg();
  });
  EXPECT_NE(svg_.find("<svg height='310' width='310'"), std::string::npos);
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
// 200 of it, and the ticks start next to the range instead of at the origin;
// they run from where the other axis crosses (the origin, or the range's end
// nearest to it) to 0.9 of the way to each end.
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
      {1.0, 4.0, 10.0, 1.0, 6, 6},                // 4 to 9, below 4 + 0.9 x (10 - 4)
      {1.0, 1.0e5, 1.0e5 + 1.0, 1.0, 1, 1},       // 1e5, below 1e5 + 0.9
      {1.0, -2.0e4, 1.2e5, 1000.0, 124, 124},     // 1.4e5 at 1: 1000 to 1.07e5, -1000 to -1.7e4
      {1e-9, -7.0, 7.0, 0.1, 124, 126},           // 14 at 1e-9: 0.1, +-0.1 to +-6.2 (6.3 rounded)
      {1.0, 0.0, 3.3e38, 1.0e37, 29, 29},         // 1e37 to 2.9e38, below 2.97e38
      {1.0, 2.5e38, 3.0e38, 1.0e36, 44, 46},      // 2.5e38 (rounded) to 2.94e38, none before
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

// The exact ticks of windows near and away from the origin: the run ends at
// c + 0.9 (end - c), c being where the other axis crosses (the origin, or
// the window's end nearest to it).
TEST_F(Document, GraduationsDesFenetresPresEtLoinDeLOrigine) {
  struct cas {
    double pas, mini, maxi;
    std::vector<double> attendu;
  };
  const cas table[] = {
      {1.0, -10.0, 10.0, {-8, -7, -6, -5, -4, -3, -2, -1, 1, 2, 3, 4, 5, 6, 7, 8}},  // 9 = 0.9 x 10 is left out
      {1.0, -3.0, 10.0, {-2, -1, 1, 2, 3, 4, 5, 6, 7, 8}},                           // -2.7 and 9
      {1.0, 4.0, 10.0, {4, 5, 6, 7, 8, 9}},                                          // 4 + 5.4 = 9.4
      {1.0, -10.0, -4.0, {-9, -8, -7, -6, -5, -4}},                                  // -4 - 5.4 = -9.4
      {1.0, 1.0e5, 1.0e5 + 1.0, {1.0e5}},                                            // 1e5 + 0.9
      {0.2, 0.2, 2.0, {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8}},                // 0.2 + 1.62 = 1.82
      {0.25, 1.1, 2.0, {1.25, 1.5, 1.75}},                                           // 1.1 + 0.81 = 1.91
      {1.0, 0.5, 0.9, {}},                                                           // no multiple inside
  };
  for (const cas& c : table) {
    std::vector<double> v = utl_04_int_graduations(c.pas, c.mini, c.maxi);
    std::sort(v.begin(), v.end());
    ASSERT_EQ(v.size(), c.attendu.size()) << c.mini << " " << c.maxi;
    for (std::size_t k = 0; k < v.size(); ++k)
      EXPECT_NEAR(v[k], c.attendu[k], 1e-9 * std::fabs(c.maxi)) << c.mini << " " << k;
  }
}

// Every coordinate of the drawing inside its declared size, and where every
// text is anchored: (x, y) moved by (dx, dy) turned by its rotation about (x, y).
void coordonnees_dans(const std::string& svg, double largeur, double hauteur, const std::string& nom_cas) {
  for (const char* nom : {" x1='", " y1='", " x2='", " y2='", " x='", " y='"})
    for (std::size_t p = svg.find(nom); p != std::string::npos; p = svg.find(nom, p + 1)) {
      const double v = std::strtod(svg.c_str() + p + std::strlen(nom), nullptr);
      const double borne = nom[1] == 'x' ? largeur : hauteur;
      EXPECT_GE(v, 0.0) << nom_cas << nom << v;
      EXPECT_LE(v, borne) << nom_cas << nom << v;
    }
  // The number after `nom` in the element that starts at p.
  const auto nombre = [&](std::size_t p, const std::string& nom) {
    return std::strtod(svg.c_str() + svg.find(nom, p) + nom.size(), nullptr);
  };
  int textes = 0;
  for (std::size_t p = svg.find("<text "); p != std::string::npos; p = svg.find("<text ", p + 1), ++textes) {
    const double a = nombre(p, "rotate(") * std::acos(-1.0) / 180.0;
    const double dx = nombre(p, " dx='"), dy = nombre(p, " dy='");
    const double x = nombre(p, " x='") + dx * std::cos(a) - dy * std::sin(a);
    const double y = nombre(p, " y='") + dx * std::sin(a) + dy * std::cos(a);
    EXPECT_TRUE(x >= 0.0 && x <= largeur && y >= 0.0 && y <= hauteur)
        << nom_cas << ": " << svg.substr(p, svg.find('>', p) - p);
  }
  EXPECT_GT(textes, 0) << nom_cas;
}

// The declared size of the drawing (width, height).
std::array<double, 2> taille_declaree(const std::string& svg) {
  const std::size_t h = svg.find("<svg height='");
  const std::size_t w = svg.find("width='", h);
  if (h == std::string::npos || w == std::string::npos) return {0.0, 0.0};
  return {std::strtod(svg.c_str() + w + 7, nullptr), std::strtod(svg.c_str() + h + 13, nullptr)};
}

// An axis whose origin lies outside the window runs along the window's edge
// nearest to it, with its ticks and values on the window's side: the
// horizontal axis's values end above it at the bottom edge, the vertical
// axis's values end left of it at the right edge. Nothing lies outside the
// declared 310 x 310, which no value below the window enlarges.
TEST_F(Document, AxesLeLongDuBordQuandLOrigineEstHorsDeLaFenetre) {
  struct cas {
    const char* nom;
    std::array<double, 2> x, y;
    std::string axe_x, axe_y;  // the two axis lines, in pixels
    int valeurs_x, valeurs_y;  // ticks of each axis
    int fin_x, fin_y;          // of their values, those that end at their position
    // Ticks on the window's edge where the other axis runs, whose value would
    // stick out of the drawing or lie under the other axis's line: no value
    // (on the left and right edges, a value turned to read downward lies
    // right of its tick; at the top, a negative value reaches above its tick;
    // at the bottom, a positive one lies across the line its baseline is 3
    // pixels above).
    int sans_valeur_x = 0, sans_valeur_y = 0;
    // The vertical axis's label ends left of it (an axis inside the window,
    // or along the right edge, right of which it would leave the drawing),
    // else it starts right of its ticks.
    bool label_y_fin = false;
  };
  const std::string h = "<line x1='0.000' y1='";
  const cas table[] = {
      {"origine a gauche", {4, 10}, {-2, 2}, h + "150.000' x2='300.000' y2='150.000'",
       "<line x1='0.000' y1='300.000' x2='0.000' y2='0.000'", 6, 2, 0, 0, 1},
      // The horizontal axis's label ends 4 pixels left of the vertical
      // axis's ticks (297), its box from 262.6 to 293 and 154.75 to 174.75,
      // where -5.0 would lie below the axis (246.6 to 266.6, from 163): that
      // value ends above the axis.
      {"origine a droite", {-10, -4}, {-2, 2}, h + "150.000' x2='300.000' y2='150.000'",
       "<line x1='300.000' y1='300.000' x2='300.000' y2='0.000'", 6, 2, 1, 2, 1, 0, true},
      {"origine en dessous", {-2, 2}, {4, 10}, h + "300.000' x2='300.000' y2='300.000'",
       "<line x1='150.000' y1='300.000' x2='150.000' y2='0.000'", 2, 6, 2, 0, 0, 1, true},
      {"origine au-dessus", {-2, 2}, {-10, -4}, h + "0.000' x2='300.000' y2='0.000'",
       "<line x1='150.000' y1='300.000' x2='150.000' y2='0.000'", 2, 6, 0, 0, 0, 1, true},
  };
  for (const cas& c : table) {
    utl_04_initialise_svg({300, 300}, c.x, c.y,
                          {.opt_dx_grille = 1.0,
                           .opt_dy_grille = 1.0,
                           .opt_afficher_grille = false,
                           .opt_afficher_axex = true,
                           .opt_afficher_axey = true,
                           .opt_label_axe_x = "Eps",
                           .opt_label_axe_y = "Sig"});
    dessiner([] {
      utl_04_entete_svg();
      utl_04_finaliser_svg();
    });
    EXPECT_NE(svg_.find("<svg height='310' width='310'"), std::string::npos) << c.nom;
    EXPECT_NE(svg_.find(c.axe_x), std::string::npos) << c.nom;
    EXPECT_NE(svg_.find(c.axe_y), std::string::npos) << c.nom;
    EXPECT_EQ(compter(svg_, "rotate(90"), c.valeurs_x - c.sans_valeur_x) << c.nom;
    EXPECT_EQ(compter(svg_, "<text"), c.valeurs_x + c.valeurs_y - c.sans_valeur_x - c.sans_valeur_y + 2)
        << c.nom;  // and the two labels
    // The values that end at their position, and the horizontal axis's label.
    EXPECT_EQ(compter(svg_, "text-anchor=\"end\""), c.fin_x + c.fin_y + 1 + (c.label_y_fin ? 1 : 0)) << c.nom;
    // Axis lines and one tick per value.
    EXPECT_EQ(compter(svg_, "stroke:rgb( 50, 50, 50)"), 2 + c.valeurs_x + c.valeurs_y) << c.nom;
    coordonnees_dans(svg_, 310.0, 310.0, c.nom);
  }
  // At the bottom edge, a value ends a quarter of its font (4 pixels) above
  // the other end of its tick (297), 7 pixels from the end on the edge, more
  // than 2 tx (6 pixels); its offset across is -0.2 tx (of the x scale).
  utl_04_initialise_svg({300, 300}, {-2, 2}, {4, 10});
  dessiner([] { utl_04_afficher_axex_svg(); });
  EXPECT_NE(svg_.find("<line x1='225.000' y1='300.000' x2='225.000' y2='297.000'"), std::string::npos);
  EXPECT_NE(svg_.find("<text x='225.000' y='300.000' dx='-7.000' dy='-0.600' transform='rotate(90 225.000 300.000)'"),
            std::string::npos);
}

// The text element of the class `classe` (its whole line), empty when none.
std::string texte_de_classe(const std::string& svg, const std::string& classe) {
  const std::size_t c = svg.find("class=\"" + classe + "\"");
  if (c == std::string::npos) return "";
  const std::size_t debut = svg.rfind("<text ", c);
  return svg.substr(debut, svg.find("</text>", c) + 7 - debut);
}

// Sets up a window 400 x 300 over the ranges x and y, ticked every 2 units;
// the calls that draw it with its two axes "Eps" and "Sig" and their heads of
// `fleche` pixels (none when absent).
std::function<void()> preparer_axes(std::array<double, 2> x, std::array<double, 2> y, std::optional<double> fleche) {
  utl_04_initialise_svg({400, 300}, x, y,
                        {.opt_dx_grille = 2.0,
                         .opt_dy_grille = 2.0,
                         .opt_afficher_grille = false,
                         .opt_afficher_legende = false,
                         .opt_afficher_axex = false,
                         .opt_afficher_axey = false});
  return [fleche] {
    utl_04_entete_svg();
    utl_04_afficher_axex_svg({.opt_label = "Eps", .opt_fleche = fleche});
    utl_04_afficher_axey_svg({.opt_label = "Sig", .opt_fleche = fleche});
    utl_04_finaliser_svg();
  };
}

// Both names keep inside the drawing and off both axes wherever the origin
// lies. A window 400 x 300 (declared 410 x 310), 20 pixels a unit along x,
// 15 along y, ticks every 2 units; names in 16 pixels ("Eps" 30.4 pixels
// wide, "Sig" 26.4), kept 4 pixels off their axis's strokes. The vertical
// axis runs 20 pixels from the window's right edge (origin at x 380), or
// along it (x 400); its ticks reach tx = 4 pixels each side; its values, 31.5
// pixels long, go left of it. The horizontal axis runs at y 150, its ticks 3
// pixels each side.
// - "Eps", ending at the window's right edge (400), would run across the
//   vertical axis, above the axis as below: it ends 4 pixels left of that
//   axis's ticks (376 - 4 = 372; 396 - 4 = 392 for the axis along the edge),
//   half a step (1 unit, 15 pixels) below the axis, moved down to 4 pixels
//   below the horizontal axis's line (150.75) and the tick at x 340 (y 153)
//   its box comes within 4 pixels of: top 157, baseline 173, point 173.8
//   (the offset -0.2 tx = -0.8).
// - "Sig", which goes right of its axis when the values lie on the left,
//   would reach 384.75 + 26.4 = 411.15, past the declared 410: it ends left of
//   the axis, 4 pixels off its line (379.25 or 399.25): at 375.25 or 395.25,
//   its baseline ty = 3 pixels above its point 19 (its box from 0 to 20).
// - With an arrow head of 6 pixels on each axis (7 with its stroke), "Eps"
//   keeps off the vertical axis's head too (from x 373; its tip on the
//   window's top edge, its points below it: drawn), ending at 373 - 4 = 369,
//   as does "Sig".
TEST_F(Document, NomsDesAxesDansLeDessinOuQueSoitLOrigine) {
  struct cas {
    const char* nom;
    std::array<double, 2> x;
    std::optional<double> fleche;
    std::string nom_x, nom_y;  // the start of each name's element
  };
  const cas table[] = {
      {"origine pres du bord droit", {-19, 1}, {}, "<text x='372.000' y='173.800' dx='0.000' dy='-0.800'",
       "<text x='375.250' y='19.000' dx='0.000' dy='-3.000'"},
      {"origine a droite", {-21, -1}, {}, "<text x='392.000' y='173.800' dx='0.000' dy='-0.800'",
       "<text x='395.250' y='19.000' dx='0.000' dy='-3.000'"},
      {"avec fleches", {-19, 1}, 6.0, "<text x='369.000' y='173.800' dx='0.000' dy='-0.800'",
       "<text x='369.000' y='19.000' dx='0.000' dy='-3.000'"},
  };
  for (const cas& c : table) {
    dessiner(preparer_axes(c.x, {-10, 10}, c.fleche));
    const std::string nom_x = texte_de_classe(svg_, "nom-axe-x"), nom_y = texte_de_classe(svg_, "nom-axe-y");
    EXPECT_EQ(nom_x.rfind(c.nom_x, 0), 0u) << c.nom << "\n" << nom_x;
    EXPECT_EQ(nom_y.rfind(c.nom_y, 0), 0u) << c.nom << "\n" << nom_y;
    EXPECT_NE(nom_x.find("text-anchor=\"end\""), std::string::npos) << c.nom;
    EXPECT_NE(nom_y.find("text-anchor=\"end\""), std::string::npos) << c.nom;
    EXPECT_EQ(compter(svg_, "class=\"fleche\""), c.fleche ? 2 : 0) << c.nom;
    coordonnees_dans(svg_, 410.0, 310.0, c.nom);
  }
}

// An axis through the origin draws its head only when the head's points lie
// inside the declared drawing, which has a margin of 10 pixels right of the
// window and below it but none above nor left: the horizontal axis's head,
// 6 pixels each side of the axis, at the window's top edge or 2.97 pixels
// below it (the origin 0.2 of 20.2 units below the top of 300 pixels) would
// reach above the drawing; the vertical axis's head, its tip on the window's
// top edge, 6 pixels each side of the axis, at the left edge would reach
// left of it; both fit at the bottom and right edges.
TEST_F(Document, FlechesDansLeDessin) {
  struct cas {
    const char* nom;
    std::array<double, 2> x, y;
    int fleches;
  };
  const cas table[] = {
      {"origine au milieu", {-10, 10}, {-10, 10}, 2},
      {"origine en haut a gauche", {0, 20}, {-20, 0}, 0},
      {"origine en bas a droite", {-20, 0}, {0, 20}, 2},
      {"origine a 3 pixels du haut", {-10, 10}, {-20, 0.2}, 1},
  };
  for (const cas& c : table) {
    dessiner(preparer_axes(c.x, c.y, 6.0));
    EXPECT_EQ(compter(svg_, "class=\"fleche\""), c.fleches) << c.nom;
    coordonnees_dans(svg_, 410.0, 310.0, c.nom);
    // The points of the heads, "M x y L x y ... Z".
    for (std::size_t p = svg_.find("<path d=\""); p != std::string::npos; p = svg_.find("<path d=\"", p + 1)) {
      std::string d = svg_.substr(p + 9, svg_.find('"', p + 9) - p - 9);
      std::replace_if(d.begin(), d.end(), [](char c) { return c == 'M' || c == 'L' || c == 'Z'; }, ' ');
      std::istringstream points(d);
      for (double x = 0.0, y = 0.0; points >> x >> y;) {
        EXPECT_TRUE(x >= 0.0 && x <= 410.0 && y >= 0.0 && y <= 310.0) << c.nom << ": " << x << ", " << y;
      }
    }
  }
}

// Sizes and offsets of an axis's texts come from that axis: a window 800 x 160
// over 70 m by 1.4 mm (a plate 50 m by 1 mm with its margins), ticked every
// metre, gets its horizontal values shifted by 2 tx = 16 and -0.2 tx = -1.6
// pixels (tx = 0.7 m at 800 / 70 pixels per metre), where the y scale would
// give -16000; its label lies inside the window although half a step (0.5 m)
// is far more than the height; no number is written as asterisks.
TEST_F(Document, DecalagesDesTextesPrisSurLeurAxe) {
  utl_04_initialise_svg({800, 160}, {-10, 60}, {-0.0002, 0.0012},
                        {.opt_dx_grille = 1.0,
                         .opt_dy_grille = 1.0,
                         .opt_afficher_grille = false,
                         .opt_afficher_legende = false,
                         .opt_afficher_axex = false,
                         .opt_afficher_axey = false});
  dessiner([] {
    utl_04_entete_svg();
    utl_04_afficher_axex_svg({.opt_label = "Y", .opt_taille_police = "10px"});
    utl_04_afficher_axey_svg({.opt_label = "Z", .opt_taille_police = "10px"});
    utl_04_finaliser_svg();
  });
  EXPECT_EQ(compter(svg_, "*"), 0);
  // Value 1 at x = 11 x 800 / 70 = 125.714 pixels; the axis at y = 0, 1.2 / 1.4
  // of 160 = 137.143. Written down from the upper end of its tick (135.543)
  // its values would reach 135.543 + 16 + (0.37 + 0.64 + 0.32 + 0.64) x 10 =
  // 171.2 for "-8.0", past the 170 pixels of the drawing: they read up to 2 tx
  // = 16 pixels above the lower end of their ticks (138.743), as above an axis
  // along the window's bottom.
  EXPECT_NE(svg_.find("<text x='125.714' y='138.743' dx='-16.000' dy='-1.600' transform='rotate(90 125.714 138.743)'"),
            std::string::npos)
      << svg_;
  // Label Y half a step above the axis with them, at most 5 % of the window:
  // 8 pixels; it ends at the window's right edge.
  EXPECT_NE(svg_.find("<text x='800.000' y='129.143' dx='0.000' dy='-1.600' transform='rotate(0 800.000 129.143)'"),
            std::string::npos)
      << svg_;
  // Label Z ending tx = 8 pixels left of the axis (x = 10 x 800 / 70 =
  // 114.286); half a step below the top would be 8 pixels, its baseline ty =
  // 1.6 higher leaving 6.4 pixels for a text 10 pixels high (its font size):
  // it lies 1.6 + 10 = 11.6 pixels below.
  EXPECT_NE(svg_.find("<text x='106.286' y='11.600' dx='0.000' dy='-1.600' transform='rotate(0 106.286 11.600)'"),
            std::string::npos)
      << svg_;
  coordonnees_dans(svg_, 810.0, 170.0, "plat");
}

// The names of a slab's axes lie at the same pixels wherever the slab lies:
// their places are worked in pixels, not from far ordinates whose rounding
// would put a text whose top lies on the window's top edge a hair above the
// drawing. A window 800 x 160 over 7 m by 0.28 m (a slab 5 x 0.2 with its
// margins): 114.286 pixels a metre across, 571.429 up; ticks every 0.5 m
// and 0.05 m, tx = 8 and ty = 1.6 pixels; names in 12 pixels, a gap of 3
// ("Y (m)" 32.88 pixels wide, "Z (m)" 33.36; a box 12 above the baseline, 3
// below). The origin lies below the window, left of it (HD) or right of it
// (HG): the horizontal axis runs along the bottom (160), its values and name
// above it; the vertical axis along the left (0) or right (800) edge.
// - "Y (m)" half a step of Z (0.014 m, 8 pixels, at most 5 % of the range)
//   above the axis: point 152, baseline 150.4 (offset -0.2 tx = -1.6). HD:
//   it ends at the window's right edge, 800. HG: there it would lie on the
//   vertical axis, whose ticks start at 792: it ends 3 pixels left, at 789.
// - "Z (m)" half a step of Z below the top (8 pixels) would leave less
//   than its height above its baseline, ty higher: point ty + 12 = 13.6,
//   baseline 12, box 0 to 15. Its ticks are at 0.03 m below the top (17.143,
//   band 16.39 to 17.89), then 0.05 m apart. HD: left of the axis it would
//   end at -3.75, outside; right of it, from the ticks' end (8), it comes
//   within 3 pixels of the top tick (15 + 3 > 16.39): it starts 3 pixels
//   right of the tick, at 11. HG: right of the axis it would start at
//   803.75 and end at 837.11, past the drawing's 810; left of it, ending at
//   the ticks' end 792, it comes within 3 pixels of the top tick: it ends at
//   789.
// - HG: the vertical axis's values lie left of it; the top one, 1.6 pixels
//   above its tick with a descent of 3, lies beside the tick: it ends 3
//   pixels short of the tick's end, at 789 (a viewer may draw a text past
//   the point it ends at).
// - HG: the horizontal axis's tick nearest the right edge (-0.5 at pixel
//   754.286 just left of the origin, else 742.857: -7.0, -1003.0, ...)
//   would have its value above the axis from 1.4 left of the tick to 13.6
//   right of it, on "Y (m)" (from 789 - 32.88 = 756.12): it goes past the
//   axis, out of the window, 2 tx = 16 pixels below the tick's upper end
//   (158.4), the drawing growing downward to hold it.
TEST_F(Document, NomsDesAxesDUneDalleAuxMemesPixelsOuQuElleSoit) {
  struct cas {
    const char* nom;
    double x_min, y_min;  // the window from there, 7 m by 0.28 m
    bool origine_a_droite;
  };
  const cas table[] = {
      {"HD juste hors de l origine", 0.1, 0.05, false},  {"HD a 10 m", 6.5, 9.85, false},
      {"HD a 1 km", 996.5, 999.85, false},                {"HD a 1E5 m", 99996.5, 99999.85, false},
      {"HD a 1E7 m", 9999996.5, 9999999.85, false},      {"HG juste hors de l origine", -7.1, 0.05, true},
      {"HG a 10 m", -13.5, 9.85, true},                   {"HG a 1 km", -1003.5, 999.85, true},
      {"HG a 1E5 m", -100003.5, 99999.85, true},          {"HG a 1E7 m", -10000003.5, 9999999.85, true},
  };
  for (const cas& c : table) {
    utl_04_initialise_svg({800, 160}, {c.x_min, c.x_min + 7.0}, {c.y_min, c.y_min + 0.28},
                          {.opt_dx_grille = 0.5,
                           .opt_dy_grille = 0.05,
                           .opt_afficher_grille = false,
                           .opt_afficher_legende = false,
                           .opt_afficher_axex = false,
                           .opt_afficher_axey = false,
                           .opt_fmt_valeurs_y = "(F11.2)"});
    dessiner([] {
      utl_04_entete_svg();
      utl_04_afficher_axex_svg({.opt_label = "Y", .opt_taille_police = "12px", .opt_unite = "m"});
      utl_04_afficher_axey_svg({.opt_label = "Z", .opt_taille_police = "12px", .opt_unite = "m"});
      utl_04_finaliser_svg();
    });
    const std::string nom_x = texte_de_classe(svg_, "nom-axe-x"), nom_y = texte_de_classe(svg_, "nom-axe-y");
    const std::string x_nom_x = c.origine_a_droite ? "789.000" : "800.000";
    const std::string x_nom_y = c.origine_a_droite ? "789.000" : "11.000";
    EXPECT_EQ(nom_x.rfind("<text x='" + x_nom_x + "' y='152.000' dx='0.000' dy='-1.600'", 0), 0u) << c.nom << "\n"
                                                                                                << nom_x;
    EXPECT_EQ(nom_y.rfind("<text x='" + x_nom_y + "' y='13.600' dx='0.000' dy='-1.600'", 0), 0u) << c.nom << "\n"
                                                                                               << nom_y;
    EXPECT_NE(nom_x.find("text-anchor=\"end\""), std::string::npos) << c.nom;
    EXPECT_EQ(nom_y.find("text-anchor=\"end\"") != std::string::npos, c.origine_a_droite) << c.nom;
    EXPECT_NE(nom_x.find("> Y (m)</text>"), std::string::npos) << c.nom;
    EXPECT_NE(nom_y.find("> Z (m)</text>"), std::string::npos) << c.nom;
    if (c.origine_a_droite) {
      EXPECT_EQ(texte_de_classe(svg_, "valeur-axe-y").rfind("<text x='789.000' y='", 0), 0u) << c.nom;
      // The value under "Y (m)" goes below the axis, out of the window.
      const std::string x = c.x_min > -7.5 ? "754.286" : "742.857";
      EXPECT_NE(svg_.find("<text x='" + x + "' y='158.400' dx='16.000' dy='-1.600' transform='rotate(90 " + x +
                          " 158.400)'"),
                std::string::npos)
          << c.nom;
    }
    const std::array<double, 2> taille = taille_declaree(svg_);
    EXPECT_EQ(taille[0], 810.0) << c.nom;
    coordonnees_dans(svg_, taille[0], taille[1], c.nom);
  }
}

// A value of the vertical axis left of it ends at the end of its tick, or a
// gap (a quarter of its font) short of it where its box lies beside the
// tick; right of the axis it starts at the tick's end. A window 300 x 300
// over 6 by 4 units, ticks every unit, ty = 3 pixels, values in 8 pixels (a
// box 8 above the baseline, 2 below, a gap of 2): 1.0 (tick at 75) lies
// above its tick, its box down to 75 - 3 + 2 = 74, clear of the tick's line
// (74.25 to 75.75); -1.0 (tick at 225) has its baseline 3 below, its box
// from 220 to 230, beside the tick. With the origin right of the window the
// axis runs along the right edge (300), its ticks from 297, the values left
// of it: 1.0 ends at 297, -1.0 at 295. With the origin left of it, along the
// left edge, its ticks to 3: both start at 3.
TEST_F(Document, ValeursVerticalesAGaucheAUnEcartDeLeurGraduation) {
  struct cas {
    const char* nom;
    std::array<double, 2> x;
    std::string positive, negative;
  };
  const cas table[] = {
      {"origine a droite", {-10, -4}, "<text x='297.000' y='75.000' dx='0.000' dy='-3.000'",
       "<text x='295.000' y='225.000' dx='0.000' dy='3.000'"},
      {"origine a gauche", {4, 10}, "<text x='3.000' y='75.000' dx='0.000' dy='-3.000'",
       "<text x='3.000' y='225.000' dx='0.000' dy='3.000'"},
  };
  for (const cas& c : table) {
    utl_04_initialise_svg({300, 300}, c.x, {-2, 2}, {.opt_dx_grille = 1.0, .opt_dy_grille = 1.0});
    dessiner([] {
      utl_04_entete_svg();
      utl_04_afficher_axey_svg({.opt_taille_police = "8px"});
      utl_04_finaliser_svg();
    });
    EXPECT_NE(svg_.find(c.positive), std::string::npos) << c.nom << "\n" << svg_;
    EXPECT_NE(svg_.find(c.negative), std::string::npos) << c.nom << "\n" << svg_;
    EXPECT_EQ(compter(svg_, "class=\"valeur-axe-y\""), 2) << c.nom;
  }
}

// The names and values of the axes keep off the strokes of the outlines
// drawn before them. A window 400 x 300 over -10 to 10 both ways: 20 pixels
// a unit across, 15 up, the origin at pixel (200, 150); ticks every 2 units
// (40 and 30 pixels apart), tx = 4 pixels, ty = 3; texts in 16 pixels ("6.0"
// 25.6 long, "Eps" 30.56, "Sig" 26.56), a box 16 above the baseline and 4 below,
// a gap of 4 off the axes' strokes; outlines 2 pixels wide.
// - A value of the horizontal axis, turned to read downward below it, starts
//   at pixel y 147 + 10 (its tick's upper end, then the gap below the tick's
//   lower end, 153 + 4); across, from its point x less 0.8 + 4 to x less 0.8
//   plus 16: 6.0 from 316.8 to 336.8, on the outline's side x = 6 (pixel 320,
//   319 to 321). Wholly right of its tick, a gap off the tick's line (0.75 +
//   4): its offset -(4.75 + 4), from 324.75 to 344.75; wholly left of it,
//   4.75 + 16, from 295.25 to 315.25 (each with its middle 14.75 pixels from
//   its tick, under half a step, 20). Left of it, below the axis, it would
//   lie on 4.0 (276.8 to 296.8): it takes the place above the axis (from the
//   tick's lower end 153, 10 up). Between sides at 316 and 324 (x 5.8 and
//   6.2) of a section from z -6 to 6 (pixels 240 to 60) each place meets
//   one: it slides down along its tick's line out of the section, its top 4
//   pixels below the lower side's stroke (241): 245, 88 lower than below its
//   tick (157), its point at 147 + 88 = 235. Between sides that run the
//   window's whole height it slides out of the window, 4 pixels below the
//   lower side's stroke (301): its top at 305, its point at 147 + 148 =
//   295; the drawing grows to hold it, to 305 + 25.6 and a pixel, 332
//   pixels high (it may grow to 410 x 190 / 186 = 418: its print's scale is
//   bound by its width).
// - A value of the vertical axis right of it starts at its tick's end (204);
//   -4.0 has its baseline ty = 3 below its tick (pixel 210), its box from 197
//   to 217, on the outline's side z = -4. Wholly below its tick, a gap off
//   the tick's line: top at 210 + 4.75, its offset 4.75 + 16 = 20.75 (its
//   middle 14.75 pixels from its tick, under half a step, 15), clear of the
//   side and of the next one, z = -8 (pixel 270), where -8.0 goes the same
//   way, down to 294.75, inside the drawing (310).
// - "Eps", ending at the window's right edge (400) from 369.44, its top 4
//   pixels below the axis's line (150.75 + 4), lies on the side x = 9.5
//   (pixel 390, 389 to 391) of a section from x 5 (pixel 300), above the
//   axis as below: it slides along the axis below every tick (their lower
//   ends at 153: top 157, baseline 173, point 173.8, the offset -0.8), out
//   of the section first: left of it, ending 4 pixels off its left side
//   (299 - 4 = 295), clear of the vertical axis's ticks (to 204). Right of
//   the window it would leave the drawing, which may not grow (its print's
//   scale is bound by its width).
// - "Sig", left of its axis, ending 4 pixels off the axis's line (195.25),
//   its box from 0 to 20 (its baseline 16, point 19), lies on the side z =
//   9.5 (pixel 7.5, 6.5 to 8.5) from x -9 to 9, which crosses its place
//   right of the axis too (from 204.75): it slides down, ending 4 pixels
//   left of every tick of its axis (from 196): at 192, to 4 pixels below the
//   side, its top at 12.5 (point 31.5).
TEST_F(Document, TextesDesAxesHorsDesContours) {
  struct cas {
    const char* nom;
    std::vector<utl_04_point> contour;
    bool ferme;                        // a filled polygon, else a line through the points
    std::vector<std::string> textes;   // starts of text elements the drawing holds
    std::vector<std::string> absents;  // texts it does not
  };
  const cas table[] = {
      {"valeur a droite de sa graduation",
       {{6, -6}, {8, -6}, {8, 6}, {6, 6}},
       true,
       {"<text x='320.000' y='147.000' dx='10.000' dy='-8.750' transform='rotate(90 320.000 147.000)'"},
       {}},
      {"valeur a gauche de sa graduation, au-dessus de l'axe",
       {{6, -6}, {6.5, -6}, {6.5, 6}, {6, 6}},
       true,
       {"<text x='320.000' y='153.000' dx='-10.000' dy='20.750' transform='rotate(90 320.000 153.000)'"},
       {}},
      {"valeur glissee le long de sa graduation hors de la section",
       {{5.8, -6}, {6.2, -6}, {6.2, 6}, {5.8, 6}},
       true,
       {"<text x='320.000' y='235.000' dx='10.000' dy='-0.800' transform='rotate(90 320.000 235.000)'"},
       {}},
      {"valeur sous la fenetre entre deux cotes",
       {{5.8, -10}, {6.2, -10}, {6.2, 10}, {5.8, 10}},
       true,
       {"<text x='320.000' y='295.000' dx='10.000' dy='-0.800' transform='rotate(90 320.000 295.000)'",
        "<svg height='332' width='410'"},
       {}},
      {"valeurs verticales sous leur graduation",
       {{-9, -4}, {9, -4}, {9, -8}, {-9, -8}},
       true,
       {"<text x='204.000' y='210.000' dx='0.000' dy='20.750'", "<text x='204.000' y='270.000' dx='0.000' dy='20.750'"},
       {}},
      {"nom horizontal le long de son axe",
       {{5, -6}, {9.5, -6}, {9.5, 6}, {5, 6}},
       true,
       {"<text x='295.000' y='173.800' dx='0.000' dy='-0.800' transform='rotate(0 295.000 173.800)'"},
       {}},
      {"nom vertical plus bas",
       {{-9, 9.5}, {9, 9.5}},
       false,
       {"<text x='192.000' y='31.500' dx='0.000' dy='-3.000' transform='rotate(0 192.000 31.500)'"},
       {}},
  };
  for (const cas& c : table) {
    preparer_axes({-10, 10}, {-10, 10}, {});
    std::vector<utl_04_boite_pixels> textes;
    dessiner([&] {
      utl_04_entete_svg();
      if (c.ferme)
        utl_04_creer_chemin_svg(c.contour, {.opt_couleur_remplissage = utl_04_gris_0_40, .opt_contour = true});
      else
        utl_04_creer_ligne_svg(c.contour[0], c.contour[1], {.opt_contour = true});
      utl_04_afficher_axex_svg({.opt_label = "Eps"});
      utl_04_afficher_axey_svg({.opt_label = "Sig"});
      const std::span<const utl_04_boite_pixels> b = utl_04_boites_textes_svg();
      textes.assign(b.begin(), b.end());
      utl_04_finaliser_svg();
    });
    for (const std::string& t : c.textes) EXPECT_NE(svg_.find(t), std::string::npos) << c.nom << "\n" << svg_;
    for (const std::string& t : c.absents) EXPECT_EQ(svg_.find(t), std::string::npos) << c.nom << "\n" << svg_;
    // No text of the axes within a pixel of the outline; both names written.
    for (const utl_04_boite_pixels& b : textes) EXPECT_FALSE(utl_04_boite_sur_dessin_svg(b, 0.999)) << c.nom;
    EXPECT_EQ(compter(svg_, "class=\"nom-axe-"), 2) << c.nom;
    EXPECT_EQ(compter(svg_, "class=\"contour\""), 1) << c.nom;
    // Only a value left out for the outline marks its tick.
    EXPECT_EQ(compter(svg_, "data-valeur=\"sous-contour\""), c.absents.empty() ? 0 : 1) << c.nom;
    coordonnees_dans(svg_, 410.0, 310.0, c.nom);
  }
}

// A value whose tick's line runs between two sides of a section over the
// window's whole height is left out, its tick marked, where the drawing may
// not grow downward: a window 300 x 600 (declared 310 x 610, its print's
// scale bound by its height: 310 x 190 / 186 = 316 pixels high at most)
// over -10 to 10 both ways, 15 pixels a unit across, 30 up; ticks every 2
// units, tx = 3 pixels, ty = 6; "6.0" (25.6 pixels in 16) at pixel 240,
// across from 240 + 0.6 - 4 to + 16. The sides x = 5.8 and 6.2 (pixels 237
// and 243, 2 wide) meet it at its place, above the axis as below, and
// wholly right (from 240 + 4.75) or left (to 240 - 4.75) of its tick, 0.75
// pixel off them; along its line they run from the window's top to its
// bottom.
TEST_F(Document, ValeurOmiseOuLeDessinNePeutCroitre) {
  utl_04_initialise_svg({300, 600}, {-10, 10}, {-10, 10},
                        {.opt_dx_grille = 2.0,
                         .opt_dy_grille = 2.0,
                         .opt_afficher_grille = false,
                         .opt_afficher_legende = false,
                         .opt_afficher_axex = false,
                         .opt_afficher_axey = false});
  dessiner([] {
    utl_04_entete_svg();
    const std::vector<utl_04_point> section = {{5.8, -10}, {6.2, -10}, {6.2, 10}, {5.8, 10}};
    utl_04_creer_chemin_svg(section, {.opt_couleur_remplissage = utl_04_gris_0_40, .opt_contour = true});
    utl_04_afficher_axex_svg();
    utl_04_finaliser_svg();
  });
  EXPECT_EQ(svg_.find("class=\"valeur-axe-x\"> 6.0</text>"), std::string::npos) << svg_;
  EXPECT_NE(svg_.find("<line x1='240.000' y1='306.000' x2='240.000' y2='294.000' style='stroke:rgb( 50, 50, 50);"
                      "stroke-width:   1.500' class=\"graduation-x\" data-valeur=\"sous-contour\" />"),
            std::string::npos)
      << svg_;
  EXPECT_EQ(compter(svg_, "data-valeur"), 1);
  EXPECT_NE(svg_.find("<svg height='610' width='310'"), std::string::npos);
}

// Axes held back by the header are drawn when the drawing asks for them or
// ends, off the strokes drawn before, at their place after the grid: the
// line x = 6 from -6 to 6 (a mark, as above) through the value 6.0 puts it
// wholly right of its tick, though the axis comes before the line in the
// document, which paints over it. Drawn once.
TEST_F(Document, AxesApresLeDessin) {
  for (const bool demandes : {false, true}) {
    utl_04_initialise_svg({400, 300}, {-10, 10}, {-10, 10},
                          {.opt_dx_grille = 2.0,
                           .opt_dy_grille = 2.0,
                           .opt_afficher_grille = true,
                           .opt_afficher_legende = false,
                           .opt_afficher_axex = true,
                           .opt_afficher_axey = false,
                           .opt_axes_apres_dessin = true});
    dessiner([&] {
      utl_04_entete_svg();
      EXPECT_TRUE(utl_04_traits_svg().empty());
      utl_04_creer_ligne_svg({6, -6}, {6, 6}, {.opt_couleur = utl_04_rouge});
      if (demandes) {
        utl_04_afficher_axes_svg();
        EXPECT_FALSE(utl_04_traits_svg().empty());
      }
      utl_04_finaliser_svg();
    });
    EXPECT_NE(svg_.find("<text x='320.000' y='147.000' dx='10.000' dy='-8.750'"), std::string::npos) << svg_;
    EXPECT_EQ(compter(svg_, "class=\"trait-axe-x\""), 1) << demandes;
    const std::size_t grille = svg_.rfind("class=\"grille\""), axe = svg_.find("class=\"trait-axe-x\""),
                      ligne = svg_.find("stroke:rgb(255,  0,  0)");
    EXPECT_LT(grille, axe) << demandes;
    EXPECT_LT(axe, ligne) << demandes;
    EXPECT_LT(svg_.rfind("class=\"valeur-axe-x\""), ligne) << demandes;
  }
  // Drawn by the header, they keep off only what was drawn before.
  utl_04_initialise_svg({400, 300}, {-10, 10}, {-10, 10},
                        {.opt_dx_grille = 2.0, .opt_dy_grille = 2.0, .opt_afficher_axex = true});
  dessiner([] {
    utl_04_entete_svg();
    EXPECT_FALSE(utl_04_traits_svg().empty());
    utl_04_creer_ligne_svg({6, -6}, {6, 6}, {.opt_couleur = utl_04_rouge});
    utl_04_finaliser_svg();
  });
  EXPECT_NE(svg_.find("<text x='320.000' y='147.000' dx='10.000' dy='-0.800'"), std::string::npos) << svg_;
}

// A value of the vertical axis that the section's outline keeps from every
// place beside its tick slides along its tick's line to the first place
// clear of every stroke: out of the section (the declared drawing growing to
// the right to hold it while the print's height still bounds its scale),
// else over the section, between its strokes; with no room either way it is
// left out and its tick marked. The axis runs along the window's left edge
// (the origin left of the window, x from 1 to 11), y from -5 to 5 ticked
// every 2 units (2.0, 4.0, -2.0, -4.0, in 16 pixels: 25.6 long), tx = 0.1
// unit; the section from x 1.5 (its left side crossing the values, which
// start at the ticks' end) to x_droite, z -4.5 to 4.5.
// - Window 300 x 600 (30 and 60 pixels a unit; declared 310 x 610, bound by
//   the print's height: it may grow to 610 x 527.24 / 538.58 = 597 pixels
//   wide), the section out to x 10.5 (pixel 285, its side to 286): each
//   value starts 4 pixels further, at 290; -2.0 and -4.0 (31.52 long) end at
//   321.52: the drawing grows to hold them and a pixel more, 323 wide.
// - Window 600 x 300 (60 and 30 pixels a unit; bound by its width, it may
//   not grow), the section out to x 10.9 (pixel 594): right of it a value
//   would end at 624.6, past 610; it lies over the section, 4 pixels right
//   of its left side (pixel 30, to 31): from 35. The top side (z 4.5, pixel
//   15) runs along the row of 4.0 above its tick (pixel 30, the box from 11
//   to 31): that one slides from its place wholly below its tick (its top
//   0.75 + 4 below the tick, the offset 20.75).
// - The same window with lines every 0.25 unit (15 pixels) across the
//   section: no gap holds a value; each is left out, its tick marked.
TEST_F(Document, ValeursLeLongDeLeurGraduation) {
  struct cas {
    const char* nom;
    std::array<int, 2> fenetre;
    double x_droite;
    bool hachures;
    std::string valeur;  // the start of the text of 2.0, empty when left out
    int largeur;         // the declared width
  };
  const cas table[] = {
      {"hors de la section, dessin elargi", {300, 600}, 10.5, false, "<text x='290.000' y='180.000' dx='0.000' dy='-6.000'",
       323},
      {"sur la section", {600, 300}, 10.9, false, "<text x='35.000' y='90.000' dx='0.000' dy='-3.000'", 610},
      {"sur la section, sous sa graduation", {600, 300}, 10.9, false,
       "<text x='35.000' y='30.000' dx='0.000' dy='20.750'", 610},
      {"omise", {600, 300}, 10.9, true, "", 610},
  };
  for (const cas& c : table) {
    utl_04_initialise_svg(c.fenetre, {1, 11}, {-5, 5},
                          {.opt_dx_grille = 2.0,
                           .opt_dy_grille = 2.0,
                           .opt_afficher_grille = false,
                           .opt_afficher_legende = false,
                           .opt_afficher_axex = false,
                           .opt_afficher_axey = false});
    dessiner([&] {
      utl_04_entete_svg();
      const std::vector<utl_04_point> section = {{1.5, -4.5}, {c.x_droite, -4.5}, {c.x_droite, 4.5}, {1.5, 4.5}};
      utl_04_creer_chemin_svg(section, {.opt_couleur_remplissage = utl_04_gris_0_40, .opt_contour = true});
      if (c.hachures)
        for (double x = 1.75; x < c.x_droite; x += 0.25) utl_04_creer_ligne_svg({x, -4.5}, {x, 4.5});
      utl_04_afficher_axey_svg();
      utl_04_finaliser_svg();
    });
    if (c.valeur.empty()) {
      EXPECT_EQ(compter(svg_, "class=\"valeur-axe-y\""), 0) << c.nom;
      EXPECT_EQ(compter(svg_, "data-valeur=\"sous-contour\""), 4) << c.nom;
    } else {
      EXPECT_NE(svg_.find(c.valeur), std::string::npos) << c.nom << "\n" << svg_;
      EXPECT_EQ(compter(svg_, "class=\"valeur-axe-y\""), 4) << c.nom;
      EXPECT_EQ(compter(svg_, "data-valeur"), 0) << c.nom;
    }
    EXPECT_NE(svg_.find("width='" + std::to_string(c.largeur) + "' viewBox='0 0 " + std::to_string(c.largeur)),
              std::string::npos)
        << c.nom;
  }
}

// A name of the horizontal axis that the section's outline crosses above
// and below the axis, with no room left of the section, slides along the
// axis out of it, right of the window, the declared drawing growing to hold
// it while the print's height bounds its scale; where the print's width
// bounds it, it lies over the section between its strokes. A section from
// x -9.5 to 9.5, z -8 to 8, in a window over -10 to 10 both ways ticked
// every 2 units, tx and ty a hundredth of the ranges (0.2 unit); "Eps" in
// 16 pixels (30.56 wide), a gap of 4.
// - Window 300 x 600 (15 pixels a unit across, 30 up, the origin at pixel
//   (150, 300); declared 310 x 610, which may grow to 597 wide): "Eps" ends
//   at the window's edge (300) from 269.44, half a step (30 pixels) below
//   the axis, the offset -0.2 tx = -0.6: its top at 313.4, below the ticks
//   (to 306). The section's right side (pixel 292.5, 291.5 to 293.5)
//   crosses it, above the axis too; left of the section there is no room
//   (its left side at 7.5). It starts 4 pixels right of the side, at 297.5,
//   and ends at 328.06: the drawing grows to hold it with a pixel more, 330.
// - Window 600 x 300 (30 pixels across, 15 up; the drawing may not grow):
//   right of the section it would end at 590 + 30.56, past 610. It lies over
//   the section, ending 4 pixels left of its right side (585, 584 to 586):
//   at 580, below every tick (their lower ends at 153: top 157, baseline
//   173, point 174.2, the offset -1.2).
TEST_F(Document, NomHorizontalHorsDeLaSection) {
  struct cas {
    const char* nom;
    std::array<int, 2> fenetre;
    std::string nom_x;  // the start of the name's element
    int largeur;        // the declared width
  };
  const cas table[] = {
      {"hors de la section, dessin elargi", {300, 600}, "<text x='328.060' y='330.000' dx='0.000' dy='-0.600'", 330},
      {"sur la section", {600, 300}, "<text x='580.000' y='174.200' dx='0.000' dy='-1.200'", 610},
  };
  for (const cas& c : table) {
    utl_04_initialise_svg(c.fenetre, {-10, 10}, {-10, 10},
                          {.opt_dx_grille = 2.0,
                           .opt_dy_grille = 2.0,
                           .opt_afficher_grille = false,
                           .opt_afficher_legende = false,
                           .opt_afficher_axex = false,
                           .opt_afficher_axey = false});
    std::vector<utl_04_boite_pixels> textes;
    dessiner([&] {
      utl_04_entete_svg();
      const std::vector<utl_04_point> section = {{-9.5, -8}, {9.5, -8}, {9.5, 8}, {-9.5, 8}};
      utl_04_creer_chemin_svg(section, {.opt_couleur_remplissage = utl_04_gris_0_40, .opt_contour = true});
      utl_04_afficher_axex_svg({.opt_label = "Eps"});
      const std::span<const utl_04_boite_pixels> b = utl_04_boites_textes_svg();
      textes.assign(b.begin(), b.end());
      utl_04_finaliser_svg();
    });
    const std::string nom_x = texte_de_classe(svg_, "nom-axe-x");
    EXPECT_EQ(nom_x.rfind(c.nom_x, 0), 0u) << c.nom << "\n" << nom_x;
    EXPECT_NE(svg_.find("width='" + std::to_string(c.largeur) + "' viewBox='0 0 " + std::to_string(c.largeur)),
              std::string::npos)
        << c.nom << "\n" << svg_;
    for (const utl_04_boite_pixels& b : textes) EXPECT_FALSE(utl_04_boite_sur_dessin_svg(b, 0.999)) << c.nom;
  }
}

// Whether two of the boxes of the texts written since the last header overlap.
bool textes_chevauchent() {
  const std::span<const utl_04_boite_pixels> b = utl_04_boites_textes_svg();
  for (std::size_t i = 0; i < b.size(); ++i)
    for (std::size_t j = i + 1; j < b.size(); ++j)
      if (utl_04_boites_chevauchent(b[i], b[j])) return true;
  return false;
}

// An axis along the window's edge (the origin outside the window) whose
// values find no place on the window's side (a section fills it, or a text
// written before takes it) puts them past its line, out of the window, the
// drawing growing to hold them (while the print's other side bounds its
// scale), so that it keeps its values wherever the section lies. Values in
// 16 pixels, "(F10.1)", ticks every 2 units.
// - Horizontal axis: window 400 x 100 over x -100011 to -99991 (20 pixels a
//   unit) and y 30000 to 30010 (10 pixels a unit): the axis along the
//   bottom edge (pixel 100), tx = 0.2 (4 pixels), ty = 0.1 (1 pixel), the
//   offset across -0.2 tx = -0.8. Its ticks run from where the vertical axis
//   crosses (the right edge, -99991) to 0.9 of the range: -99992 to -100008,
//   9 ticks, pixels 380 to 60. Above the axis a value ends 2 tx = 8 pixels
//   above the tick's lower end (100), at 92, and runs up 72.48 pixels
//   ("-99992.0", 4.53 x 16) or 82.72 ("-100008.0", 5.17 x 16); across, from
//   its tick less 0.8 + 4 to plus 16 - 0.8. The section from x -100009 to
//   -99993 and y 30001 to 30009 (pixels 40 to 360 and 10 to 90) lies on
//   every value but -99992.0's (pixels 376.8 to 396.8 across), with no room
//   above it (its top at 10); -99992.0 comes within a pixel of the vertical
//   axis's ticks (from 396, pixels 20 to 80). Below the axis a value starts
//   2 tx below the tick's upper end (99), at 107, 4.75 + 2.25 clear of the
//   axis's line: the longest ends at 189.72, the drawing 191 pixels high (a
//   pixel more), as it may be up to 410 x 190 / 186 = 418. A text of 24 "M"
//   (16.48 pixels each) across the window from x 2, its box from 44 to 64
//   in height, takes every place above the axis: the 9 values lie below it
//   as well.
// - Vertical axis: window 100 x 400 over x -20 to -10 (10 pixels a unit)
//   and y 30001 to 30021 (20 pixels a unit): the axis along the right edge
//   (pixel 100), tx = 0.1 (1 pixel), ty = 0.2 (4 pixels). Ticks from the
//   bottom edge (30001) to 0.9 of the range: 30002 to 30018, 9 ticks,
//   pixels 380 to 60. "30002.0", 4.16 x 16 = 66.56 long, would end at the
//   ticks' left end (99), above or below its tick, over the section from x
//   -19 to -11 and y 30001.5 to 30020.5 (pixels 10 to 90 and 10 to 390),
//   with no room left of it: every value lies right of the axis, 4 pixels
//   off its line (100.75): from 104.75, its baseline ty = 4 pixels above its
//   tick; it ends at 171.31, the drawing 173 pixels wide, as it may be up to
//   410 x 186 / 190 = 401.
TEST_F(Document, ValeursPasseLAxeLeLongDuBord) {
  struct cas {
    const char* nom;
    bool horizontal;
    bool texte;                 // a text takes the values' places (else a section)
    std::string valeur;         // the start of the element of the value at pixel 340 (or 60)
    std::array<int, 2> taille;  // the declared size
  };
  const cas table[] = {
      {"axe horizontal, section", true, false,
       "<text x='340.000' y='99.000' dx='8.000' dy='-0.800' transform='rotate(90 340.000 99.000)'", {410, 191}},
      {"axe horizontal, texte", true, true,
       "<text x='340.000' y='99.000' dx='8.000' dy='-0.800' transform='rotate(90 340.000 99.000)'", {410, 191}},
      {"axe vertical, section", false, false, "<text x='104.750' y='60.000' dx='0.000' dy='-4.000'", {173, 410}},
  };
  for (const cas& c : table) {
    using plage = std::array<double, 2>;
    const plage x = c.horizontal ? plage{-100011, -99991} : plage{-20, -10};
    const plage y = c.horizontal ? plage{30000, 30010} : plage{30001, 30021};
    utl_04_initialise_svg(c.horizontal ? std::array<int, 2>{400, 100} : std::array<int, 2>{100, 400}, x, y,
                          {.opt_dx_grille = 2.0,
                           .opt_dy_grille = 2.0,
                           .opt_afficher_grille = false,
                           .opt_afficher_legende = false,
                           .opt_afficher_axex = false,
                           .opt_afficher_axey = false,
                           .opt_fmt_valeurs_x = "(F10.1)",
                           .opt_fmt_valeurs_y = "(F10.1)"});
    bool chevauchent = true;
    dessiner([&] {
      utl_04_entete_svg();
      if (c.texte) {
        utl_04_ecrire_texte_svg(std::string(24, 'M'), {2, 60}, {0, 0}, {.opt_coordonnes_globales = true});
      } else {
        const std::vector<utl_04_point> section =
            c.horizontal
                ? std::vector<utl_04_point>{{-100009, 30001}, {-99993, 30001}, {-99993, 30009}, {-100009, 30009}}
                : std::vector<utl_04_point>{{-19, 30001.5}, {-11, 30001.5}, {-11, 30020.5}, {-19, 30020.5}};
        utl_04_creer_chemin_svg(section, {.opt_couleur_remplissage = utl_04_gris_0_40, .opt_contour = true});
      }
      if (c.horizontal)
        utl_04_afficher_axex_svg();
      else
        utl_04_afficher_axey_svg();
      chevauchent = textes_chevauchent();
      utl_04_finaliser_svg();
    });
    // Every value, past the axis: below it (the tick's upper end, 99, then
    // 8 along), or right of it.
    EXPECT_EQ(compter(svg_, c.horizontal ? "class=\"valeur-axe-x\"" : "class=\"valeur-axe-y\""), 9) << c.nom;
    EXPECT_EQ(compter(svg_, c.horizontal ? "y='99.000' dx='8.000'" : "<text x='104.750'"), 9) << c.nom << "\n" << svg_;
    EXPECT_NE(svg_.find(c.valeur), std::string::npos) << c.nom;
    const std::string taille =
        "height='" + std::to_string(c.taille[1]) + "' width='" + std::to_string(c.taille[0]) + "'";
    EXPECT_NE(svg_.find(taille), std::string::npos) << c.nom;
    EXPECT_EQ(compter(svg_, "data-valeur"), 0) << c.nom;
    EXPECT_FALSE(chevauchent) << c.nom;
    coordonnees_dans(svg_, c.taille[0], c.taille[1], c.nom);
  }
}

// The line that says how many points' numbers were left out goes below the
// values of the horizontal axis that run down past the window beside the
// lines written there before, touching the lowest one it would meet; the
// drawing grows by as much. Window 300 x 100 over x -10 to 10 (15 pixels a
// unit) and y -1 to 9 (10 pixels a unit), ticks every 2 units: the axis at
// pixel 90, its ticks 1 pixel each side (ty = 0.1), tx = 0.2 (3 pixels).
// A value ("(F8.1)", 16 pixels) starts 2 tx = 6 pixels below its tick's
// upper end (89), at 95: "-8.0" to "-2.0", 1.97 x 16 = 31.52 long (pixels
// 30 to 120 across), end at 126.52, within the declared height 110 + 17 of
// the line "A" (baseline 120, 5 + 15 below the window). The number "7",
// whose one place lies outside the drawing, is left out: the line that says
// so, in 12 pixels, would have its baseline a spacing of 15 below the first
// (135), its top 12 above it (123), across those values (it runs from pixel
// 5 to 292.72): its top goes down to 126.52, its baseline to 138.52, and
// the drawing is 127 + 15 + 4 (3.52 rounded up) = 146 high.
TEST_F(Document, LigneDesNumerosOmisSousLesValeurs) {
  const std::vector<std::string> lignes = {"A"};
  utl_04_initialise_svg({300, 100}, {-10, 10}, {-1, 9},
                        {.opt_dx_grille = 2.0,
                         .opt_dy_grille = 2.0,
                         .opt_afficher_grille = false,
                         .opt_afficher_legende = false,
                         .opt_afficher_axex = false,
                         .opt_afficher_axey = false,
                         .opt_legende_sous_fenetre = lignes});
  bool chevauchent = true;
  dessiner([&] {
    utl_04_entete_svg();
    utl_04_afficher_axex_svg();
    const utl_04_place_texte places[] = {{{100, 0}, false}};
    utl_04_ecrire_numero_svg("7", {0, 5}, places);
    utl_04_finaliser_svg();
    chevauchent = textes_chevauchent();
  });
  EXPECT_NE(svg_.find("<text x='30.000' y='89.000' dx='6.000' dy='-0.600' transform='rotate(90 30.000 89.000)'"),
            std::string::npos)
      << svg_;
  EXPECT_NE(svg_.find("<text x='5.000' y='138.520' dx='0.000' dy='0.000'"), std::string::npos) << svg_;
  EXPECT_NE(svg_.find("<svg height='146' width='310'"), std::string::npos) << svg_;
  EXPECT_FALSE(chevauchent);
}

TEST_F(Document, Legende) {
  struct cas {
    int bande;
    int series;
    std::vector<int> y;
  };
  // The band shared in (series + 2), h: the first line 2 h below the window,
  // the next ones h apart, or 20 (a line of the legend's 16-pixel font) when
  // h is less.
  const cas table[] = {{90, 3, {336, 356, 376}},
                       {60, 2, {330, 350}},
                       {120, 4, {340, 360, 380, 400}},
                       {30, 1, {320}},
                       {50, 0, {}}};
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

// A name the legend's line cannot hold goes on in further lines, so that
// the drawing keeps the width at which its 16-pixel texts print at 7.5 pt
// (16 x 527.24 / 7.5 = 1124.79: 1124 pixels), 1044 pixels of a name a line
// from pixel 80. Each line ends before the last blank among the characters
// that fit, else after them: "W" is 16.48 pixels, "&" 14.4 (as it shows,
// whatever its escape), the blank 5.12. No character is lost but the blank
// a line ends at, after the name is cut to the store's 80 characters.
TEST(LignesLegende, CoupeeALaLargeurQuiImprimeLisiblement) {
  EXPECT_EQ(utl_04_largeur_lisible_px(utl_04_taille_police_defaut), 1124.0);
  const std::string mots = "WWWWWWWWWW MMMMMMMMMM WWWWWWWWWW MMMMMMMMMM WWWWWWWWWW MMMMMMMMMM";
  struct cas {
    std::string nom;
    std::vector<std::string> lignes;
  };
  const cas table[] = {
      {"Serie 1 \xE9  ", {"Serie 1 \xE9"}},
      {std::string(63, 'W'), {std::string(63, 'W')}},                         // 1038.24 pixels: it fits
      {std::string(90, 'W'), {std::string(63, 'W'), std::string(17, 'W')}},   // 80 kept, cut in the word
      {std::string(80, '&'), {std::string(72, '&'), std::string(8, '&')}},    // 1036.8, then 8
      {mots + " WWWWWWWWWW MMM", {mots, "WWWWWWWWWW MMM"}},                    // six words, 1014.4
  };
  for (const cas& c : table) {
    const std::vector<std::string> lignes = utl_04_lignes_legende(c.nom);
    EXPECT_EQ(lignes, c.lignes) << c.nom;
    for (const std::string& l : lignes)
      EXPECT_LE(utl_04_x_texte_legende + utl_04_largeur_texte_px(l, utl_04_taille_police_defaut), 1124.0) << l;
  }
}

// A name on two lines takes two lines of the legend: the band of 3 lines
// (90 pixels) shared in 5, h = 18, its lines 20 apart (a line of the 16-pixel
// font) from 2 h below the window; the stroke beside the first line of each
// name.
TEST_F(Document, LegendeDUnNomSurDeuxLignes) {
  utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10}, {.opt_afficher_legende = true, .opt_taille_y_legende = 90});
  glb_nb_series = 2;
  glb_tab_legende[0] = std::string(80, 'W');
  glb_tab_legende[1] = "Serie 2";
  glb_tab_couleur_legende[0] = utl_04_rouge;
  glb_tab_couleur_legende[1] = utl_04_bleu;
  dessiner([] { utl_04_finaliser_svg(); });
  const auto ligne = [](int y, const std::string& rgb) {
    const std::string t = std::to_string(y) + ".000";
    return "  <line x1='25.000' y1='" + t + "' x2='55.000' y2='" + t + "' style='stroke:rgb(" + rgb +
           ");stroke-width:   2.000' />\n";
  };
  const auto texte = [](int y, const std::string& rgb, const std::string& nom) {
    const std::string t = std::to_string(y) + ".000";
    return "  <text x='80.000' y='" + t + "' dx='0.000' dy='0.000' transform='rotate(0 80.000 " + t +
           ")'   stroke=\"rgb(" + rgb + ")\"> " + nom + "</text>\n";
  };
  const std::string rouge = "255,  0,  0", bleu = "  0,  0,255";
  EXPECT_EQ(svg_, ligne(336, rouge) + texte(336, rouge, std::string(63, 'W')) + texte(356, rouge, std::string(17, 'W')) +
                      ligne(376, bleu) + texte(376, bleu, "Serie 2") + "</svg>\n");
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
