// Listing and graph of one stress-strain law: bullets, graph points against
// the polynomials evaluated here, the drawing file and its name.
#include <algorithm>
#include <filesystem>

#include "commun/textes_test.hpp"
#include "materials/vek_edition_loi.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/outils_dessin.hpp"
#include "reader/vek_utilit.hpp"

namespace {

class EditionLoi : public Dessin {
 protected:
  void SetUp() override {
    Dessin::SetUp();
    std::filesystem::create_directories("Svg_t");
    glo_racine_nom_fichier_svg = "Svg_t/";
    glo_repertoire_svg = "Svg_t/";
  }
  // Stores a law of one degree: starts of the intervals and, per interval, its
  // coefficients of degree 0 up; bounds 33554432 stand for none.
  static void loi(int materiau, int etat, const std::vector<double>& epsilons,
                  const std::vector<std::vector<double>>& coefficients, double eps_min = sc2_par_sans_limite,
                  double eps_max = sc2_par_sans_limite) {
    const int degre = static_cast<int>(coefficients[0].size()) - 1;
    sc2_matrice c(degre + 1, static_cast<int>(epsilons.size()));
    for (int i = 0; i < c.colonnes(); ++i)
      for (int j = 0; j <= degre; ++j) c(j, i) = coefficients[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    sc2_ier ier{};
    sc2_creer_loi(materiau, etat, epsilons, c, ier);
    ASSERT_EQ(ier[0], 0);
    sc2_fixer_bornes_loi(materiau, etat, eps_min, eps_max, ier);
    ASSERT_EQ(ier[0], 0);
  }
  // Lists the law inside a bullet list, as the situations do.
  void lister(int materiau, int etat) {
    ecrire([&] {
      utl_02_debut_puce();
      vek_editer_loi_etat_limite(materiau, etat);
      utl_02_fin_puce();
    });
  }
};

// One interval of degree 1, no bound: 11 points from -0.001 to 0.001.
TEST_F(EditionLoi, LoiNonBorneeAUnIntervalle) {
  loi(901, 1006, {0.0}, {{0.0, 30000.0}});
  lister(901, 1006);
  EXPECT_EQ(puces(txt_), (std::vector<std::string>{"type de trou : EMCOMBREMENT",
                                               "Deformation     :0.0000 - Loi : 0.0000 +30000.x"}));
  sc2_matrice c(2, 1);
  c(1, 0) = 30000.0;
  const std::vector<double> eps = {0.0};
  const vek_points_loi p = vek_points_graphe_loi(eps, c, 1, sc2_par_sans_limite, sc2_par_sans_limite, 0, 0);
  ASSERT_EQ(p.abscisses.size(), 11u);
  for (std::size_t k = 0; k < 11; ++k) {
    const double e = -0.001 + 0.0002 * static_cast<double>(k);
    EXPECT_NEAR(p.abscisses[k], 1000.0 * e, 1e-12);
    EXPECT_NEAR(p.contraintes[k], 30000.0 * e, 1e-9);
    EXPECT_EQ(p.limites[k], 0.0);
  }
  EXPECT_TRUE(std::filesystem::exists("Svg_t/Loi_9011006.svg"));
  EXPECT_NE(html_.find("<object data = 'Svg_t/Loi_9011006.svg'"), std::string::npos);
  EXPECT_TRUE(xml_bien_forme(lire("Svg_t/Loi_9011006.svg")));
}

// Three intervals and both bounds: 35 points; the limit curve is sigma_min up
// to the point at the lower bound, 0 from 0.01 beyond it to the point at the
// upper bound, sigma_max from 0.01 beyond that.
TEST_F(EditionLoi, LoiBorneeATroisIntervalles) {
  // 20000 e below 0.001, 10 + 10000 e up to 0.002, 30 beyond.
  const std::vector<double> eps = {0.0, 0.001, 0.002};
  const std::vector<std::vector<double>> coef = {{0.0, 20000.0}, {10.0, 10000.0}, {30.0, 0.0}};
  loi(902, 3010, eps, coef, -0.0005, 0.003);
  lister(902, 3010);
  EXPECT_EQ(puces(txt_), (std::vector<std::string>{"type de trou : EMCOMBREMENT",
                                               "Deformation min :-0.50000E-03 - Contrainte min :-10.000",
                                               "Deformation max :0.30000E-02 - Contrainte max :30.000",
                                               "Deformation     :0.0000 - Loi : 0.0000 +20000.x",
                                               "Deformation     :0.10000E-02 - Loi : 10.000 +10000.x",
                                               "Deformation     :0.20000E-02 - Loi : 30.000 +0.0000x"}));
  sc2_matrice c(2, 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) c(j, i) = coef[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
  const vek_points_loi p = vek_points_graphe_loi(eps, c, 1, -0.0005, 0.003, -10.0, 30.0);
  ASSERT_EQ(p.abscisses.size(), 35u);
  // Range [-0.0005, 0.003] widened by 0.001: from -1.5 to 4 (x 1000).
  EXPECT_NEAR(p.abscisses.front(), -1.5, 1e-12);
  EXPECT_NEAR(p.abscisses.back(), 4.0, 1e-12);
  const auto loi_de = [](double e) { return e < 0.001 ? 20000.0 * e : e < 0.002 ? 10.0 + 10000.0 * e : 30.0; };
  // The points at the bounds: the last of each abscissa (a sample may fall on
  // a bound too, and comes first).
  std::size_t k_min = 0;
  std::size_t k_max = 0;
  for (std::size_t k = 0; k < p.abscisses.size(); ++k) {
    if (p.abscisses[k] == 1000.0 * -0.0005) k_min = k;
    if (p.abscisses[k] == 1000.0 * 0.003) k_max = k;
  }
  ASSERT_GT(k_min, 0u);
  ASSERT_GT(k_max, k_min + 1);
  EXPECT_EQ(p.abscisses[k_min + 1], 1000.0 * -0.0005 + 0.009999999776482582);
  EXPECT_EQ(p.abscisses[k_max + 1], 1000.0 * 0.003 + 0.009999999776482582);
  for (std::size_t k = 0; k < p.abscisses.size(); ++k) {
    const double attendu = k <= k_min ? -10.0 : k <= k_max ? 0.0 : 30.0;
    EXPECT_EQ(p.limites[k], attendu) << k;
    // Each sample on the polynomial of its interval (the bound points repeat the bound's stress).
    const double e = k == k_min + 1 ? -0.0005 : k == k_max + 1 ? 0.003 : p.abscisses[k] / 1000.0;
    EXPECT_NEAR(p.contraintes[k], loi_de(e), 1e-9) << k;
  }
  EXPECT_TRUE(xml_bien_forme(lire("Svg_t/Loi_9023010.svg")));
}

// A law whose strains span less than 1 per thousand (the serviceability law
// of a concrete of fck 0.001 MPa: 20576 MPa up to its limit 0.6 fck at
// 2.9160E-8) is drawn about them: the range [0, 2.916E-8] widened by its own
// length on each side, from -2.916E-5 to 5.832E-5 (x 1000), its stress at
// most 20576 x 5.832E-8 = 1.2E-3 MPa, where 1 per thousand would reach 20.6
// MPa; the bound's second point a hundredth of the range beyond it.
TEST(PointsDUneLoi, LoiDEtendueMinusculeDessineeAutourDeSesLimites) {
  const std::vector<double> eps = {-1.0, 0.0};
  sc2_matrice c(2, 2);
  c(1, 1) = 20576.0;
  const double borne = 2.916e-8;
  const vek_points_loi p = vek_points_graphe_loi(eps, c, 1, sc2_par_sans_limite, borne, 0.0, 6.0e-4);
  ASSERT_EQ(p.abscisses.size(), 23u);
  EXPECT_NEAR(p.abscisses.front(), -1000.0 * borne, 1e-18);
  EXPECT_NEAR(p.abscisses.back(), 2000.0 * borne, 1e-18);
  EXPECT_NEAR(*std::max_element(p.contraintes.begin(), p.contraintes.end()), 20576.0 * 2.0 * borne, 1e-15);
  // The last point at the bound (a sample may fall on it too, and comes first).
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.abscisses.size(); ++i)
    if (p.abscisses[i] == 1000.0 * borne) k = i;
  ASSERT_GT(k, 0u);
  ASSERT_LT(k + 1, p.abscisses.size());
  EXPECT_NEAR(p.abscisses[k + 1] - p.abscisses[k], 1000.0 * borne / 100.0, 1e-18);
  EXPECT_EQ(p.limites[k + 1], 6.0e-4);
}

// A constant interval is listed as its number alone; a cubic one with every term.
TEST_F(EditionLoi, TextesDesPolynomes) {
  loi(903, 2004, {0.0, 0.001}, {{5.0}, {-2.5}});
  lister(903, 2004);
  EXPECT_EQ(puces(txt_), (std::vector<std::string>{"type de trou : EMCOMBREMENT",
                                               "Deformation     :0.0000 - Loi : 5.0000",
                                               "Deformation     :0.10000E-02 - Loi : -2.5000"}));
  sc2_matrice c(4, 1);
  c(0, 0) = 1.5;
  c(1, 0) = 2.0;
  c(2, 0) = -3.0;
  c(3, 0) = 4.25;
  EXPECT_EQ(vek_texte_polynome_loi(c, 3, 0), "1.5000 +2.0000x  +-3.0000x2 +4.2500x3");
  EXPECT_EQ(vek_texte_polynome_loi(c, 2, 0), "1.5000 +2.0000x  +-3.0000x2");
  // The hole types by name.
  const struct {
    int type;
    const char* texte;
  } trous[] = {{2001, "type de trou : MATERIAU"}, {2002, "type de trou : SANS_TROU"}, {2003, "type de trou : BRUT"}};
  int etat = 2005;
  for (const auto& t : trous) {
    loi(903, etat, {0.0}, {{1.0}});
    sc2_ier ier{};
    sc2_fixer_type_trou(903, etat, t.type, ier);
    lister(903, etat);
    ASSERT_FALSE(puces(txt_).empty());
    EXPECT_EQ(puces(txt_)[0], t.texte);
    ++etat;
  }
}

TEST_F(EditionLoi, NomDuFichierDuDessin) {
  loi(12, 5011, {0.0}, {{0.0, 1.0}});
  lister(12, 5011);
  EXPECT_TRUE(std::filesystem::exists("Svg_t/Loi_125011.svg"));
  EXPECT_NE(html_.find("'Svg_t/Loi_125011.svg'"), std::string::npos);
  EXPECT_TRUE(xml_bien_forme(lire("Svg_t/Loi_125011.svg")));
}

// A drawing left connected to unit 11 is closed whole before the law is drawn.
TEST_F(EditionLoi, UniteOnzeEncoreConnectee) {
  loi(904, 1005, {0.0}, {{0.0, 1000.0}});
  ASSERT_EQ(plt_ouvrir(11, "Svg_t/avant.svg", plt_mode::remplacer), 0);
  plt_ecrire(11, "<svg xmlns='http://www.w3.org/2000/svg'>");
  plt_ecrire_suite(11, "</svg>");
  lister(904, 1005);
  EXPECT_FALSE(plt_est_ouverte(11));
  EXPECT_EQ(lire("Svg_t/avant.svg"), "<svg xmlns='http://www.w3.org/2000/svg'>\n</svg>\n");
  const std::string loi_svg = lire("Svg_t/Loi_9041005.svg");
  EXPECT_EQ(loi_svg.find("avant"), std::string::npos);
  EXPECT_NE(loi_svg.find("</svg>"), std::string::npos);
  EXPECT_TRUE(xml_bien_forme(loi_svg));
}

// A law that is zero everywhere: the graph still has its 11 points.
TEST_F(EditionLoi, LoiNulle) {
  loi(905, 1004, {0.0}, {{0.0, 0.0, 0.0, 0.0}});
  lister(905, 1004);
  EXPECT_EQ(puces(txt_)[1], "Deformation     :0.0000 - Loi : 0.0000 +0.0000x  +0.0000x2 +0.0000x3");
  EXPECT_TRUE(xml_bien_forme(lire("Svg_t/Loi_9051004.svg")));
}

}  // namespace
