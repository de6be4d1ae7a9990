#include <gtest/gtest.h>

#include "commun/textes_test.hpp"
#include "outils_dessin.hpp"

namespace {

using Graphes = Dessin;

// A curve table: column 1 the abscissae, then one column per curve.
utl_01_grille<double> table(const std::vector<std::vector<double>>& colonnes) {
  utl_01_grille<double> t(static_cast<int>(colonnes[0].size()), static_cast<int>(colonnes.size()));
  for (int j = 1; j <= t.colonnes(); ++j)
    for (int i = 1; i <= t.lignes(); ++i)
      t(i, j) = colonnes[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(i - 1)];
  return t;
}

// What the preparation of a graph gives.
struct preparation {
  std::array<int, 2> fenetre{};
  std::array<double, 2> x_min_max{};
  std::array<double, 2> y_min_max{};
  double dx = 0;
  double dy = 0;
  std::string fmt_x;
  std::string fmt_y;
  double coefficient = 0;
};

preparation preparer(const utl_01_grille<double>& t, std::optional<bool> proportion = {}) {
  preparation p;
  utl_04_preparation_graphe_svg(t, p.fenetre, p.x_min_max, p.y_min_max, p.dx, p.dy, p.fmt_x, p.fmt_y, proportion,
                                &p.coefficient);
  return p;
}

int compter(const std::string& texte, const std::string& motif) {
  int n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

TEST_F(Graphes, EtenduesEtPas) {
  struct cas {
    std::vector<double> x;
    std::vector<double> y;
    std::array<double, 2> x_min_max;
    std::array<double, 2> y_min_max;
    double dx;
    double dy;
    std::string fmt_x = "(G10.3)";
  };
  const cas table_cas[] = {
      {{0, 10}, {0, 500}, {-1, 11}, {-50, 550}, 1, 40},
      {{0, 10}, {-20, 500}, {-1, 11}, {-70, 550}, 1, 50},
      // S = 0.0042 holds the unit 0.0001 42 times (between 10 and 100): step
      // ceiling(42 / 15) = 3 units.
      {{0, 0.0035}, {0, 1}, {-0.00035, 0.00385}, {-0.1, 1.1}, 0.0003, 0.1},
      // Ticks 900 to 1080 (below 899 + 0.9 x 212): 980 and 1000 would read
      // 980. and 0.100E+04, so the values are written in fixed point.
      {{1000, 1010}, {0, 10}, {899, 1111}, {-1, 11}, 20, 1, "(F20.1)"},
      {{0, 0}, {0, 0}, {-1, 1}, {-1, 1}, 0.2, 0.2},  // all zero: widened, never a zero step
      // Stresses up to 2e-5: S = 2.4e-5 takes the unit 1e-6 (0.001 made ten
      // times smaller until S holds it more than 10 times: 24) and the step
      // 2e-6 (ceiling of 1.6).
      {{0, 10}, {0, 2e-5}, {-1, 11}, {-2e-6, 2.2e-5}, 1, 2e-6},
  };
  for (const cas& c : table_cas) {
    const preparation p = preparer(table({c.x, c.y}));
    EXPECT_EQ(p.fenetre, (std::array<int, 2>{800, 400}));
    EXPECT_NEAR(p.x_min_max[0], c.x_min_max[0], 1e-12);
    EXPECT_NEAR(p.x_min_max[1], c.x_min_max[1], 1e-12);
    EXPECT_NEAR(p.y_min_max[0], c.y_min_max[0], 1e-12);
    EXPECT_NEAR(p.y_min_max[1], c.y_min_max[1], 1e-12);
    EXPECT_NEAR(p.dx, c.dx, 1e-15) << c.x[1];
    EXPECT_NEAR(p.dy, c.dy, 1e-15) << c.y[1];
    EXPECT_EQ(p.fmt_x, c.fmt_x);
    EXPECT_EQ(p.fmt_y, "(G10.3)");
    EXPECT_EQ(p.coefficient, 0.0);  // not proportional: not set
  }
}

TEST_F(Graphes, AxesProportionnels) {
  // Abscissae -40 and 50 give the range -45 to 55 (L = 100); ordinates -4 and 5
  // give -4.5 to 5.5 (Hy = 10); ordinates -20 and 50 give -25 to 55 (Hy = 80).
  struct cas {
    std::vector<double> y;
    double c;
    std::array<int, 2> fenetre;
  };
  const cas table_cas[] = {{{-4, 5}, 8, {800, 80}}, {{-20, 50}, 5, {500, 400}}};
  for (const cas& c : table_cas) {
    const preparation p = preparer(table({{-40, 50}, c.y}), true);
    EXPECT_DOUBLE_EQ(p.coefficient, c.c);
    EXPECT_EQ(p.fenetre, c.fenetre);
  }
  // The switch is kept: a call without it stays proportional.
  EXPECT_EQ(preparer(table({{-40, 50}, {-4, 5}})).fenetre, (std::array<int, 2>{800, 80}));
  EXPECT_EQ(preparer(table({{-40, 50}, {-4, 5}}), false).fenetre, (std::array<int, 2>{800, 400}));
}

TEST_F(Graphes, CycleDeCouleurs) {
  std::vector<utl_04_couleur> c;
  utl_04_couleurs_graphe_svg(26, c);
  ASSERT_EQ(c.size(), 26u);
  EXPECT_EQ(c[0], utl_04_bleu);
  EXPECT_EQ(c[2], utl_04_bleu_clair);
  EXPECT_EQ(c[9], utl_04_noir);
  EXPECT_EQ(c[23], utl_04_vert);
  EXPECT_EQ(c[24], utl_04_bleu);
  EXPECT_EQ(c[25], utl_04_rouge);
}

TEST_F(Graphes, GraphiqueDeTroisCourbes) {
  std::array<int, 2> taille{};
  dessiner([&] {
    utl_04_editer_graphique_svg(table({{0, 1, 2}, {0, 1, 4}, {0, -1, -4}, {1, 1, 1}}),
                                {"Courbe 1", "Courbe 2", "Sigma \xB5"}, 11, taille,
                                {.opt_label_axe_x = "EpsilonX", .opt_label_axe_y = " Sig"});
  });
  EXPECT_EQ(taille, (std::array<int, 2>{820, 510}));
  // The declared size holds the window, its margin and the legend band (90).
  EXPECT_EQ(svg_.find("<svg height='500' width='810' viewBox='0 0 810 500'"), svg_.find("<svg"));
  EXPECT_EQ(compter(svg_, "<path"), 3);
  EXPECT_NE(svg_.find("stroke=\"rgb(153,204,255)\""), std::string::npos);  // third curve: light blue
  EXPECT_NE(svg_.find("> Epsil</text>"), std::string::npos);
  EXPECT_NE(svg_.find("> Sig</text>"), std::string::npos);
  EXPECT_NE(svg_.find("> Sigma &#181;</text>"), std::string::npos);
  // Legend: band of 90 pixels shared in 5, h = 18: the first line 2 h = 36
  // pixels below the window, the next ones 20 apart (a line of the 16-pixel
  // font, more than h): 56 and 76, the last one's descent at 80.
  EXPECT_NE(svg_.find("<line x1='25.000' y1='436.000' x2='55.000' y2='436.000'"), std::string::npos);
  EXPECT_NE(svg_.find("<line x1='25.000' y1='456.000' x2='55.000' y2='456.000'"), std::string::npos);
  EXPECT_NE(svg_.find("<line x1='25.000' y1='476.000' x2='55.000' y2='476.000'"), std::string::npos);
  EXPECT_EQ(svg_.substr(svg_.size() - 7), "</svg>\n");
  EXPECT_TRUE(xml_bien_forme(svg_));
  // The drawing state left for the next drawing.
  EXPECT_TRUE(glb_afficher_grille && glb_afficher_axex && glb_afficher_axey && glb_afficher_legende);
  EXPECT_EQ(glb_taille_y_legende, 90);
  EXPECT_EQ(glb_nb_series, 0);
  EXPECT_EQ(glb_fmt_valeurs_x.trim(), "(G10.3)");
}

// A title wider than the legend's line (80 "W", 1318.4 pixels) takes two
// lines, 63 "W" and 17: the graph is as wide as the first (80 + 1038.24),
// 1119 pixels, where its 16-pixel texts print at 7.54 pt, and its band 30
// pixels a line, 60: the lines 60 / 4 = 15 apart, or 20, from 2 x 15 below
// the window; the embedding holds it all.
TEST_F(Graphes, TitreLongSurDeuxLignes) {
  std::array<int, 2> taille{};
  dessiner([&] {
    utl_04_editer_graphique_svg(table({{-2, 0, 2}, {-4, 0, 4}}), {std::string(80, 'W')}, 11, taille,
                                {.opt_label_axe_x = "My", .opt_label_axe_y = "N"});
  });
  EXPECT_EQ(taille, (std::array<int, 2>{1129, 480}));
  EXPECT_EQ(svg_.find("<svg height='470' width='1119' viewBox='0 0 1119 470'"), svg_.find("<svg")) << svg_;
  const auto texte = [](const std::string& y, std::string_view nom) {
    return joindre(joindre("<text x='80.000' y='" + y + "' dx='0.000' dy='0.000' transform='rotate(0 80.000 " + y +
                               ")'   stroke=\"rgb(  0,  0,255)\"> ",
                           nom),
                   "</text>");
  };
  EXPECT_NE(svg_.find(texte("430.000", std::string(63, 'W'))), std::string::npos) << svg_;
  EXPECT_NE(svg_.find(texte("450.000", std::string(17, 'W'))), std::string::npos);
  EXPECT_EQ(compter(svg_, "<line x1='25.000'"), 1);
  EXPECT_GE(16.0 * utl_04_largeur_imprimee_pt / 1119.0, utl_04_police_lisible_pt);
  EXPECT_EQ(glb_taille_y_legende, 60);
}

// The tick values of one axis share one number form: "(G10.3)" when its ticks
// all fall in its fixed range (0.1 to 1000) or all outside it, else fixed point
// with the decimals of the step.
TEST_F(Graphes, ValeursDUnAxeDansUneSeuleForme) {
  struct cas {
    std::vector<double> x;
    std::string fmt_x;
    std::vector<std::string> valeurs;  // tick values drawn, as written
    std::vector<std::string> absentes;
  };
  const cas table_cas[] = {
      // -0.05 to 0.55, step 0.05 (0.6 / 0.01 / 15 is 4 and a little more in
      // binary, so 5 units): 0.05 is below 0.1, 0.10 to 0.45 above.
      {{0, 0.5}, "(F20.2)", {"0.05", "0.10", "0.45"}, {"E-01"}},
      // -150 to 1650, step 200: 200 to 800 fixed, 1000 to 1400 in exponent form by G.
      {{0, 1500}, "(F20.1)", {"200.0", "800.0", "1000.0", "1400.0"}, {"E+04", "E+03"}},
      // Strains: every tick below 0.1, all in exponent form (-0.00035 to
      // 0.00385: S = 0.0042, unit 0.0001, step 0.0003 = ceiling(2.8) units).
      {{0, 0.0035}, "(G10.3)", {"0.300E-03", "0.120E-02", "0.330E-02"}, {}},
      // 0 to 10: all fixed.
      {{0, 10}, "(G10.3)", {"1.00", "9.00"}, {}},
  };
  for (const cas& c : table_cas) {
    const preparation p = preparer(table({c.x, {0, 1}}));
    EXPECT_EQ(p.fmt_x, c.fmt_x) << c.x[1];
    EXPECT_EQ(p.fmt_y, "(G10.3)");
    std::array<int, 2> taille{};
    dessiner([&] { utl_04_editer_graphique_svg(table({c.x, {0, 1}}), {"c"}, 11, taille); });
    for (const std::string& v : c.valeurs) EXPECT_EQ(compter(svg_, "> " + v + "</text>"), 1) << v;
    for (const std::string& v : c.absentes) EXPECT_EQ(compter(svg_, v), 0) << v;
  }
}

// The horizontal axis near the bottom of the window: its values, written
// downward from the axis, get room below the window, the legend comes below
// them and the declared size holds it all.
TEST_F(Graphes, LegendeSousLesValeursDeLAxe) {
  std::array<int, 2> taille{};
  // x from -0.05 to 0.55 (values "0.05" to "0.45"), y from -10 to 110: the axis
  // lies at 400 x 110 / 120 = 366.67 pixels. Its values start at the tick's
  // end (366.67 - 400 / 100 = 362.67) shifted 2 / 100 of 800 = 16 along the
  // text, and run 0.64 + 0.32 + 0.64 + 0.64 of the 16-pixel font (35.84
  // pixels): to 414.51, 15 pixels below the window. The legend band of one
  // title (30 pixels, its line 20 below its top) follows.
  dessiner([&] { utl_04_editer_graphique_svg(table({{0, 0.5}, {0, 100}}), {"c"}, 11, taille); });
  EXPECT_EQ(svg_.find("<svg height='455' width='810' viewBox='0 0 810 455'"), svg_.find("<svg"));
  EXPECT_NE(svg_.find("<line x1='25.000' y1='435.000' x2='55.000' y2='435.000'"), std::string::npos);
  EXPECT_EQ(taille, (std::array<int, 2>{820, 465}));
  // Without the axis near the bottom, the band follows the window's margin:
  // the caption of a one-curve graph at 420 pixels in a drawing 440 high.
  dessiner([&] { utl_04_editer_graphique_svg(table({{0, 0.5}, {-100, 100}}), {"c"}, 11, taille); });
  EXPECT_EQ(svg_.find("<svg height='440' width='810' viewBox='0 0 810 440'"), svg_.find("<svg"));
  EXPECT_NE(svg_.find("<line x1='25.000' y1='420.000' x2='55.000' y2='420.000'"), std::string::npos);
  EXPECT_EQ(taille, (std::array<int, 2>{820, 450}));
}

// Two moments drawn at one scale in the 800 x 400 window: the range at more
// pixels per unit widened about its centre, unless its data would then fill
// less than a quarter of the window across it.
TEST_F(Graphes, DeuxMomentsAUneEchelle) {
  struct cas {
    const char* nom;
    std::vector<double> x, y;
    bool meme;
    std::array<double, 2> x_min_max, y_min_max;
    double pas;
  };
  const cas table_cas[] = {
      // A square column: x -0.22 to 0.22 and y -0.22 to 0.22 (margins 0.02);
      // y at 400 / 0.44 px per unit against 800 / 0.44: x widened to 0.88,
      // -0.44 to 0.44; one step, that of the y range: 0.44 holds 0.01 44
      // times, ceiling(44 / 15) = 3 units.
      {"carre", {-0.2, 0.2}, {-0.2, 0.2}, true, {-0.44, 0.44}, {-0.22, 0.22}, 0.03},
      // A wall: x -1.1 to 1.1 (2.2), y -0.11 to 0.11 (0.22): y widened to 1.1
      // (5 times: left as it is).
      {"voile", {-1.0, 1.0}, {-0.1, 0.1}, false, {-1.1, 1.1}, {-0.11, 0.11}, 0.0},
      // Away from the origin: x 0.9 to 2.2 (margin 0.2, 1.3 long) at 800 / 1.3
      // = 615.4 px per unit, y -0.44 to 0.44 at 400 / 0.88 = 454.5: x widened
      // to 800 / 454.5 = 1.76 about 1.55, 0.67 to 2.43; the step of the
      // shorter y range, 0.88 (88 hundredths, ceiling(5.87) = 6): 0.06.
      {"decale", {1.1, 2.0}, {-0.4, 0.4}, true, {0.67, 2.43}, {-0.44, 0.44}, 0.06},
  };
  for (const cas& c : table_cas) {
    std::array<int, 2> taille{};
    dessiner([&] {
      utl_04_editer_graphique_svg(table({c.x, c.y}), {"c"}, 11, taille,
                                  {.opt_axes_meme_grandeur = std::array<std::string_view, 2>{"My", "Mz"}});
    });
    EXPECT_NEAR(glb_x_min_max[0], c.x_min_max[0], 1e-12) << c.nom;
    EXPECT_NEAR(glb_x_min_max[1], c.x_min_max[1], 1e-12) << c.nom;
    EXPECT_NEAR(glb_y_min_max[0], c.y_min_max[0], 1e-12) << c.nom;
    EXPECT_NEAR(glb_y_min_max[1], c.y_min_max[1], 1e-12) << c.nom;
    double sx = 0.0, sy = 0.0;
    utl_04_echelle_x_svg(sx);
    utl_04_echelle_svg(sy);
    if (c.meme) {
      EXPECT_NEAR(sx, sy, 1e-9 * sx) << c.nom;
      EXPECT_NEAR(glb_dx_grille, c.pas, 1e-12) << c.nom;
      EXPECT_NEAR(glb_dy_grille, c.pas, 1e-12) << c.nom;
      EXPECT_EQ(svg_.find("agrandi"), std::string::npos) << c.nom;
    } else {
      // 400 / 0.22 against 800 / 2.2: Mz drawn 5 times larger, and said so.
      EXPECT_NE(svg_.find("> Mz agrandi 5 fois</text>"), std::string::npos) << c.nom;
    }
  }
}

TEST_F(Graphes, SansFinaliserPuisElementsDeLAppelant) {
  std::array<int, 2> taille{};
  dessiner([&] {
    utl_04_editer_graphique_svg(table({{0, 1}, {0, 2}}), {"c"}, 11, taille, {}, true);
    utl_04_creer_ligne_svg({0, 0}, {1, 2});
    utl_04_finaliser_svg();
  });
  EXPECT_EQ(compter(svg_, "</svg>"), 1);
  EXPECT_LT(svg_.rfind("<line x1='"), svg_.find("> c</text>"));  // the legend comes at the end
  EXPECT_TRUE(xml_bien_forme(svg_));
}

// The window holds the points the caller gives besides the curves (their
// margins from the largest magnitudes, points included); only the curves are
// drawn.
// The curves of a graph, outlines (an interaction diagram's, of class
// "contour") or not (a law's), are kept off by its axes, which are drawn once
// the curves are though they come before them in the document. The triangle
// (4, -10), (4, 10), (-10, 0): x from -11 to 5 over 800 pixels (50 a unit),
// ticks every 2, y from -11 to 11 over 400 (the axis at pixel 200, ty = 0.22
// unit = 4 pixels, tx = 0.16 unit = 8 pixels). The value 4.00 (tick at pixel
// 750) starts below the axis at 196 + 16 (the larger of 2 tx and 204 + 4 -
// 196), across from 750 + 1.6 - 4 (its offset -0.2 tx = -1.6): the side x =
// 4 runs through it. It lies wholly right of its tick: offset -(0.75 + 4 +
// 4).
TEST_F(Graphes, CourbesEviteesParLesAxes) {
  for (const bool contour : {true, false}) {
    std::array<int, 2> taille{};
    dessiner([&] {
      utl_04_editer_graphique_svg(table({{4, 4, -10, 4}, {-10, 10, 0, -10}}), {"c"}, 11, taille,
                                  {.opt_courbes_contour = contour});
    });
    EXPECT_EQ(compter(svg_, "class=\"contour\""), contour ? 1 : 0);
    const std::string valeur = "<text x='750.000' y='196.000' dx='16.000' dy='-8.750' transform='rotate(90 750.000 196.000)'";
    EXPECT_NE(svg_.find(valeur), std::string::npos) << contour << "\n" << svg_;
    EXPECT_LT(svg_.find("class=\"trait-axe-x\""), svg_.find("<path d=")) << contour;
  }
}

TEST_F(Graphes, FenetreTenantLesPointsDeLAppelant) {
  std::array<int, 2> taille{};
  const std::array<utl_04_point, 2> points{{{20.0, 0.0}, {5.0, -100.0}}};
  dessiner([&] {
    utl_04_editer_graphique_svg(table({{0, 10}, {0, 500}, {0, 400}}), {"a", "b"}, 11, taille,
                                {.opt_points_cadre = points});
  });
  EXPECT_DOUBLE_EQ(glb_x_min_max[0], -2.0);  // 0 less 0.1 x 20
  EXPECT_DOUBLE_EQ(glb_x_min_max[1], 22.0);
  EXPECT_DOUBLE_EQ(glb_y_min_max[0], -150.0);  // -100 less 0.1 x 500
  EXPECT_DOUBLE_EQ(glb_y_min_max[1], 550.0);
  EXPECT_EQ(compter(svg_, "<path"), 2);
  // Without them the window is the curves' own.
  dessiner([&] { utl_04_editer_graphique_svg(table({{0, 10}, {0, 500}, {0, 400}}), {"a", "b"}, 11, taille); });
  EXPECT_DOUBLE_EQ(glb_x_min_max[1], 11.0);
  EXPECT_DOUBLE_EQ(glb_y_min_max[0], -50.0);
}

TEST_F(Graphes, ValeursToutesNulles) {
  std::array<int, 2> taille{};
  testing::internal::CaptureStdout();
  dessiner([&] { utl_04_editer_graphique_svg(table({{0, 0, 0}, {0, 0, 0}}), {"nul"}, 11, taille); });
  plt_vider_tout();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(svg_.find("NaN"), std::string::npos);
  EXPECT_EQ(svg_.find("Inf"), std::string::npos);
  EXPECT_TRUE(xml_bien_forme(svg_));
}

TEST_F(Graphes, FichierEtInclusionDansLaNote) {
  std::filesystem::create_directory("Svg_calcul");
  ecrire([] {
    const std::vector<double> absc = {0, 0.001, 0.0035};
    utl_01_grille<double> sig(3, 1);
    sig(2, 1) = 20;
    sig(3, 1) = 20;
    utl_04_ecrire_graphique_svg(" Loi_1_1010 ", "Svg_calcul/", 12, absc, sig, {"ELU"},
                                {.opt_label_axe_x = "Eps", .opt_label_axe_y = "Sig"});
  });
  EXPECT_FALSE(plt_est_ouverte(12));
  const std::string svg = lire("Svg_calcul/Loi_1_1010.svg");
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  EXPECT_TRUE(xml_bien_forme(svg));
  // Strains 0 to 0.0035 along the axis at the bottom of the window (stresses
  // 0 to 20: y from -2 to 22, the axis at 400 x 22 / 24 = 366.67 pixels),
  // ticked every 0.0003 from -0.0003: the values, the longest "-0.300E-03"
  // (5.63 of the 16-pixel font: 90.08 pixels) from 362.67 + 16, end at
  // 468.75, 69 pixels below the window; with the legend band of one title the
  // drawing declares 410 + 69 + 30 = 509 and is embedded 10 larger.
  EXPECT_NE(svg.find("<svg height='509' width='810' viewBox='0 0 810 509'"), std::string::npos);
  EXPECT_NE(html_.find("<object data = 'Svg_calcul/Loi_1_1010.svg'\n width  = ' 820'  \n height = ' 519' >\n"),
            std::string::npos);
  // A unit already open is written into, neither opened nor closed; the embedded name is still built.
  ASSERT_EQ(plt_ouvrir(12, "autre.svg", plt_mode::remplacer), 0);
  ecrire([] {
    utl_01_grille<double> y(2, 1, 1.0);
    utl_04_ecrire_graphique_svg("g", "Svg_calcul/", 12, std::vector<double>{0, 1}, y, {"a"});
  });
  EXPECT_TRUE(plt_est_ouverte(12));
  EXPECT_NE(html_.find("<object data = 'Svg_calcul/g.svg'"), std::string::npos);
  EXPECT_NE(fermer_et_lire(12).find("</svg>"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("Svg_calcul/g.svg"));
}

// The tick step of a range, the graphs' and the section drawings' one rule:
// about 15 steps, a round multiple of a power of ten that the range holds 10
// to 100 times (100 at most), so 7.5 to 15 steps over any range.
TEST(PasGraduations, UneRegleDeToutesTailles) {
  struct cas {
    double etendue, pas;
  };
  const cas table[] = {
      {12.0, 1.0},        // unit 1, ceiling(0.8)
      {600.0, 40.0},      // unit 10, 60 / 15 = 4
      {620.0, 50.0},      // unit 10, ceiling(4.13)
      {1.0e5, 6700.0},    // unit 100, ceiling(66.7)
      {0.42, 0.03},       // a beam 0.30 m wide and its fifths: unit 0.01, ceiling(2.8)
      {0.0042, 0.0003},   // unit 0.0001 (42 of them), ceiling(2.8)
      {0.0014, 0.0001},   // a strip 1 mm thick and its fifths: unit 0.0001 (14), ceiling(0.93)
      {2.4e-5, 2.0e-6},   // unit 1e-6 (24), ceiling(1.6)
  };
  for (const cas& c : table) {
    const double pas = utl_04_pas_graduations(c.etendue);
    EXPECT_NEAR(pas, c.pas, 1e-9 * c.pas) << c.etendue;
    EXPECT_GE(c.etendue / pas, 7.5) << c.etendue;
    EXPECT_LE(c.etendue / pas, 15.0 + 1e-9) << c.etendue;
  }
}

}  // namespace
