// Listing and drawing of zones: the bullets of each kind and of the points,
// the nesting of sub-zones in their mother's list (also beyond the note's four
// bullet levels), the figures (colours by store zone, groups of bars, circle
// radii), the point labels (size and offset), the same drawing from the
// listing and from the plain drawing, and nothing left borrowed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "edition_test.hpp"

namespace {

constexpr double pi = 3.141592653589793;

// The pixel transform of a drawing of `w` x `h` pixels over the world ranges.
struct transformation {
  double w, h, ymin, ymax, zmin, zmax;
  double x(double y) const { return (y - ymin) * w / (ymax - ymin); }
  double yp(double z) const { return (zmax - z) * h / (zmax - zmin); }
  double lg(double d) const { return d * h / (zmax - zmin); }
};

// A section of 1 m square (points 1 to 4, outline C1 of prestressed concrete)
// holding a triangular hollow E1 (5 to 7) and a duct G of 80 mm at (0.7, 0.7)
// (8) holding a tendon group P of 150 mm2 (9); store zones C1 1, E1 2, G 3, P 4.
const char* const section_lz =
    "SECT LZ TITR 'section' "
    "CONT C1 TITR 'contour' MATE BP "
    "POIN NUME 1 Y 0 Z 0 NUME 2 Y 1 Z 0 NUME 3 Y 1 Z 1 NUME 4 Y 0 Z 1 FIN_POIN "
    "EVID E1 TITR 'creux' POIN NUME 5 Y 0.2 Z 0.2 NUME 6 Y 0.4 Z 0.2 NUME 7 Y 0.4 Z 0.4 FIN_POIN FIN_EVID "
    "GAIN G TITR 'gaine' DIAM 80 POIN NUME 8 Y 0.7 Z 0.7 FIN_POIN "
    "PREC P TITR 'cables' MATE TORON AIRE 150 POIN NUME 9 Y 0.7 Z 0.7 FIN_POIN FIN_PREC "
    "FIN_GAIN FIN_CONT FIN_SECT FIN_VEK\n";

// The fixed-width bullet of a point: number, then y and z.
std::string puce_point(const std::string& prefixe, const char* numero, const char* y, const char* z) {
  auto champ = [](std::string s) {
    s.resize(15, ' ');
    return s;
  };
  std::string t = prefixe + "Point : " + champ(numero) + " Y:" + champ(y) + " Z:" + z;
  return t;
}

// The SVG colour text of an RGB triple.
std::string rgb(const utl_04_couleur& c) {
  char t[32];
  std::snprintf(t, sizeof t, "rgb(%d,%d,%d)", c[0], c[1], c[2]);
  return t;
}

class EditionZoneTest : public EditionTest {
 protected:
  void SetUp() override {
    EditionTest::SetUp();
    if (vek_get_pt_section("LZ") == nullptr) {
      ASSERT_FALSE(executer(section_lz)) << console_;
    }
    vek_activer_section("LZ");
  }
  const transformation t_{800, 800, -0.2, 1.2, -0.2, 1.2};
  const std::array<double, 2> y_{0, 1}, z_{0, 1};
  // The drawing of the section's window with `appels`.
  std::string dessin(const std::function<void()>& appels) {
    return dessiner({800, 800}, {t_.ymin, t_.ymax}, {t_.zmin, t_.zmax}, appels);
  }
};

TEST_F(EditionZoneTest, PucesDeChaqueGenreEtDesPointsImbriquees) {
  vek_zone* c1 = zone_nommee("LZ", "C1");
  dessin([&] { c1->edition_recursive(2, y_, z_); });
  const std::string txt = texte_note();
  // A zone at depth d lists at bullet level d and its points at d + 1:
  // "- " 4 blanks in, "* " 6, "> " 8, ". " 10.
  EXPECT_TRUE(lignes_dans_l_ordre(
      txt, {"    - Type     : Contour", "    - Materiau : BP", "    - Aire brut: 0.98000",
            "    - Encombre.: 0.0000", "    - Matiere  : 0.0000", "    - Coef rem : 1.0000",
            puce_point("      * ", "1", "0.0000", "0.0000"), puce_point("      * ", "2", "1.0000", "0.0000"),
            puce_point("      * ", "3", "1.0000", "1.0000"), puce_point("      * ", "4", "0.0000", "1.0000"),
            "      * Type     : Evidement", "      * Encombre.: 0.0000", "      * Matiere  : 0.0000",
            "      * Coef rem : 1.0000", puce_point("        > ", "5", "0.2000", "0.2000"),
            puce_point("        > ", "7", "0.4000", "0.4000"), "      * Type     : Gaines", "      * Diametre : 80",
            // pi 0.08^2 / 4 = 0.0050265 m2
            "      * Encombre.: 0.50265E-02", "      * Matiere  : 0.0000", "      * Coef rem : 1.0000",
            puce_point("        > ", "8", "0.7000", "0.7000"), "        > Type     : Precontrainte",
            "        > Materiau : TORON", "        > Aire     : 150.00", "        > Encombre.: 0.0000",
            "        > Matiere  : 0.15000E-03", "        > Coef rem : 1.0000",
            puce_point("          . ", "9", "0.7000", "0.7000")}))
      << txt;
  // Titles: level 3 for C1, 4 for its sub-zones, 5 (with " :") for the tendons.
  EXPECT_NE(txt.find("Zone : C1 - contour   \n"), std::string::npos);
  EXPECT_NE(txt.find("Zone : E1 - creux   \n"), std::string::npos);
  EXPECT_NE(txt.find("Zone : P - cables : \n"), std::string::npos);
  // C1's title comes before its bullets, E1's inside C1's list, after C1's points.
  EXPECT_LT(txt.find("Zone : C1"), txt.find("Type     : Contour"));
  EXPECT_LT(txt.find("Point : 4"), txt.find("Zone : E1"));
  EXPECT_LT(txt.find("Zone : E1"), txt.find("Type     : Evidement"));
  // Every list opened is closed, in both notes.
  const std::string html = html_note();
  std::size_t ouvertes = 0, fermees = 0;
  for (std::size_t p = 0; (p = html.find("<ul>", p)) != std::string::npos; ++p) ++ouvertes;
  for (std::size_t p = 0; (p = html.find("</ul>", p)) != std::string::npos; ++p) ++fermees;
  EXPECT_EQ(ouvertes, 13u);  // four zones, nine points
  EXPECT_EQ(fermees, ouvertes);
  EXPECT_NE(html.find("<h4"), std::string::npos);
}

TEST_F(EditionZoneTest, FiguresEtEtiquettesDansLOrdreDuDessin) {
  vek_zone* c1 = zone_nommee("LZ", "C1");
  const std::string svg = dessin([&] { c1->dessin_recursif(2, y_, z_); });
  const std::vector<element_svg> e = elements_svg(svg);
  std::vector<std::string> ordre;
  for (const element_svg& x : e) ordre.push_back(x.balise == "text" ? x.texte : x.balise);
  // The figures in the order of the zones, then the points' numbers, written
  // when the drawing ends (after its axes, in a section's drawing).
  EXPECT_EQ(ordre, (std::vector<std::string>{"path", "path", "circle", "circle", "1", "2", "3", "4", "5", "6", "7",
                                             "8", "9"}));
  // Outline in grey, hollow in the background colour, both with the default stroke.
  EXPECT_EQ(e[0].attributs.at("fill"), rgb(utl_04_gris_0_40));
  EXPECT_EQ(e[1].attributs.at("fill"), rgb(utl_04_svg_couleur_fond));
  EXPECT_EQ(e[0].attributs.at("stroke"), rgb(utl_04_noir));
  EXPECT_EQ(e[0].nombre("stroke-width"), 2.0);
  // The duct: store zone 3, colour entry 4 (ochre), radius 40 mm, width 5.
  const element_svg& gaine = e[2];
  EXPECT_NEAR(gaine.nombre("cx"), t_.x(0.7), 1e-3);
  EXPECT_NEAR(gaine.nombre("cy"), t_.yp(0.7), 1e-3);
  EXPECT_NEAR(gaine.nombre("r"), t_.lg(0.04), 1e-3);
  EXPECT_EQ(gaine.attributs.at("stroke"), rgb(utl_04_ocre));
  EXPECT_EQ(gaine.attributs.at("fill"), rgb(utl_04_ocre));
  EXPECT_EQ(gaine.nombre("stroke-width"), 5.0);
  // The tendon: its first tendon's store zone 4, entry 5 (violet), radius of
  // a disc of its area with 3.14 for pi.
  const element_svg& cable = e[3];
  EXPECT_NEAR(cable.nombre("r"), t_.lg(std::sqrt(0.00015 / 3.14)), 1e-3);
  EXPECT_EQ(cable.attributs.at("stroke"), rgb(utl_04_violet));
  // Labels: black for the outline, the zone's colour for circles; 15 px in
  // this window (1.4 m for 800 px, 1 m / sqrt(8) between labels); above the
  // point by a fiftieth of the section's height, or by 1.2 radii of a circle.
  EXPECT_EQ(e[4].attributs.at("font-size"), "15px");
  EXPECT_EQ(e[4].attributs.at("font-weight"), "100");
  EXPECT_EQ(e[4].attributs.at("stroke"), rgb(utl_04_noir));
  EXPECT_NEAR(e[4].nombre("x"), t_.x(0), 1e-3);
  EXPECT_NEAR(e[4].nombre("y"), t_.yp(0), 1e-3);
  EXPECT_NEAR(e[4].nombre("dy"), -t_.lg(0.02), 1e-3);
  EXPECT_EQ(e[4].nombre("dx"), 0.0);
  EXPECT_EQ(e[11].attributs.at("stroke"), rgb(utl_04_ocre));
  EXPECT_NEAR(e[11].nombre("dy"), -t_.lg(1.2 * 0.04), 1e-3);
  EXPECT_EQ(e[12].attributs.at("stroke"), rgb(utl_04_violet));
  // The tendon's number would lie 20 mm above its point (1.2 x 6.9 mm is
  // less than 20 mm), its text of 15 pixels from 11.4 + 15 = 26.4 pixels
  // above the point to 11.4, over the duct's "8", whose baseline lies 27.4
  // pixels above and whose text reaches 27.4 - 15 / 4 = 23.7 pixels above:
  // it goes below its point, its top 11.4 pixels under it.
  EXPECT_NEAR(e[12].nombre("dy"), t_.lg(0.02) + 15, 1e-3);
}

TEST_F(EditionZoneTest, LeListageDessineCommeLeDessin) {
  vek_zone* c1 = zone_nommee("LZ", "C1");
  const std::string liste = dessin([&] { c1->edition_recursive(2, y_, z_); });
  const std::string seul = dessin([&] { c1->dessin_recursif(2, y_, z_); });
  EXPECT_EQ(liste, seul);
}

TEST_F(EditionZoneTest, TailleDesEtiquettesSelonLEchelle) {
  // A 1 m square drawn in the wide drawing's 900 px window: 16 px.
  vek_zone* c1 = zone_nommee("LZ", "C1");
  const std::vector<element_svg> e =
      elements_svg(dessiner({900, 900}, {-0.2, 1.2}, {-0.2, 1.2}, [&] { c1->dessin_recursif(2, y_, z_); }));
  EXPECT_EQ(balises(e, "text").at(0).attributs.at("font-size"), "16px");
  // Never below 5 px.
  const std::vector<element_svg> petit =
      elements_svg(dessiner({10, 10}, {-0.2, 1.2}, {-0.2, 1.2}, [&] { c1->dessin_recursif(2, y_, z_); }));
  EXPECT_EQ(balises(petit, "text").at(0).attributs.at("font-size"), "5px");
}

TEST_F(EditionZoneTest, CouleurParNumeroDeZoneDuMagasin) {
  // Entry (n mod 20) + 1 of the table: zones 1 to 19 take entries 2 to 20.
  const std::pair<int, utl_04_couleur> cas[] = {{1, utl_04_vert},          {2, utl_04_bleu},
                                                {3, utl_04_ocre},          {7, utl_04_rose},
                                                {12, utl_04_orange_fonce}, {19, utl_04_marron_clair},
                                                {20, utl_04_rouge},        {21, utl_04_vert},
                                                {40, utl_04_rouge},        {59, utl_04_marron_clair}};
  vek_zone* g = zone_nommee("LZ", "G");
  auto& p = static_cast<vek_precontrainte&>(*zone_nommee("LZ", "P"));
  const int numero = g->m_numero_zone_sc2;
  const vek_cable premier = vek_cp_cable(p.m_les_cables.lire(1));
  for (const auto& [n, couleur] : cas) {
    g->m_numero_zone_sc2 = n;
    vek_cable c = premier;
    c.m_numero_zone_sc2 = n;
    p.m_les_cables.remplacer(1, c);
    const std::vector<element_svg> cercles = balises(elements_svg(dessin([&] { g->dessin_recursif(3, y_, z_); })), "circle");
    ASSERT_EQ(cercles.size(), 2u);
    EXPECT_EQ(cercles[0].attributs.at("fill"), rgb(couleur)) << n;
    EXPECT_EQ(cercles[1].attributs.at("fill"), rgb(couleur)) << n;
  }
  g->m_numero_zone_sc2 = numero;
  p.m_les_cables.remplacer(1, premier);
}

TEST_F(EditionZoneTest, DiametreDesGainesTronqueEnMillimetres) {
  vek_zone* g = zone_nommee("LZ", "G");
  const double diametre = g->m_diametre_zone;
  for (const auto& [d, texte] : {std::pair{0.0145, "14"}, std::pair{0.08, "80"}, std::pair{0.0999, "99"}}) {
    g->m_diametre_zone = d;
    dessin([&] { g->edition_recursive(2, y_, z_); });
    EXPECT_TRUE(lignes_dans_l_ordre(texte_note(), {std::string("    - Diametre : ") + texte})) << d;
  }
  g->m_diametre_zone = diametre;
}

TEST_F(EditionZoneTest, RienNeResteEmprunte) {
  vek_zone* c1 = zone_nommee("LZ", "C1");
  dessin([&] { c1->edition_recursive(2, y_, z_); });
  dessin([&] { c1->dessin_recursif(2, y_, z_); });
  for (const char* nom : {"C1", "E1", "G", "P"}) {
    const vek_zone* z = zone_nommee("LZ", nom);
    for (int i = 1; i <= z->m_les_points_zone.nombre(); ++i)
      EXPECT_FALSE(z->m_les_points_zone.lire(i).m_element_pointe) << nom << i;
  }
  const auto& p = static_cast<const vek_precontrainte&>(*zone_nommee("LZ", "P"));
  EXPECT_FALSE(p.m_les_cables.lire(1).m_element_pointe);
}

// ---- Zones built in the test: bars in groups, nesting deeper than the note's levels.

// Bars of diameter d in groups of c at the points (y, z), numbered from 1,
// entered in the store.
vek_ferraillage& barres(vek_section& s, double d, int c, const std::vector<std::array<double, 2>>& points) {
  auto& f = static_cast<vek_ferraillage&>(*vek_allouer_zone_type("FERR"));
  vek_zone_generalisee_pointeur h;
  h.pt_zone = &f;
  s.m_les_zones.ajouter(h);
  vek_initialiser_zone_gene(f, "F", s, s);
  f.set_titre_zone("barres");
  f.m_nom_materiau_zone = "HA";
  f.m_cardinalite_groupe = c;
  f.m_diametre_zone = d;
  f.m_type_zone_sc2 = sc2_par_semis;
  bool erco = false;
  int n = 0;
  for (const auto& [y, z] : points) {
    vek_point q;
    q.m_numero_point = ++n;
    q.m_y = y;
    q.m_z = z;
    f.ajouter_point_zone(q, erco);
  }
  f.finaliser_zone(erco);
  EXPECT_FALSE(erco);
  return f;
}

TEST_F(EditionTest, GroupeDeBarresEnUnDisque) {
  // A group of c bars of diameter d stands at its point for c bars: one disc
  // of their area, c pi d2 / 4, of radius d sqrt(c) / 2, centred on the point,
  // whatever the count.
  const transformation t{800, 400, 0, 2, 0, 1};
  const struct {
    int c;
    double rayon;  // m
  } cas[] = {
      {1, 0.01}, {2, 0.014142135623730952}, {3, 0.017320508075688773}, {4, 0.02}, {1073741823, 327.6799998474121}};
  for (const auto& g : cas) {
    vek_section& s = nouvelle_section(("GROUPES" + std::to_string(g.c)).c_str());
    vek_ferraillage& f = barres(s, 0.02, g.c, {{1.0, 0.5}});
    const std::vector<element_svg> cercles = balises(
        elements_svg(dessiner({800, 400}, {0, 2}, {0, 1}, [&] { f.dessin_recursif(2, {0, 2}, {0, 1}); })), "circle");
    ASSERT_EQ(cercles.size(), 1u) << g.c;
    const element_svg& e = cercles[0];
    EXPECT_NEAR(e.nombre("cx"), t.x(1.0), 1e-3) << g.c;
    EXPECT_NEAR(e.nombre("cy"), t.yp(0.5), 1e-3) << g.c;
    EXPECT_NEAR(e.nombre("r"), t.lg(g.rayon), 1e-3 * std::max(1.0, t.lg(g.rayon))) << g.c;
    EXPECT_EQ(e.nombre("stroke-width"), 1.0);
    // The zone's own store number, 1: entry 2.
    EXPECT_EQ(e.attributs.at("fill"), rgb(utl_04_vert));
  }
}

TEST_F(EditionTest, PucesDUneZoneDeBarres) {
  vek_section& s = nouvelle_section("BARRES16");
  vek_ferraillage& f = barres(s, 0.016, 2, {{0.1, 0.1}, {0.3, 0.1}});
  dessiner({800, 400}, {0, 2}, {0, 1}, [&] { f.edition_recursive(2, {0, 1}, {0, 1}); });
  // The steel area of one position of two bars, 2 pi 0.016^2 / 4 (pi/2 in
  // single precision): 0.40212E-03 m2.
  EXPECT_TRUE(lignes_dans_l_ordre(texte_note(), {"    - Type     : Ferraillage", "    - Materiau : HA",
                                                 "    - Diametre : 16.000",
                                                 "    - Groupe de: 2" + std::string(14, ' ') + " barre(s)",
                                                 "    - Encombre.: 0.0000", "    - Matiere  : 0.40212E-03",
                                                 "    - Coef rem : 1.0000"}))
      << texte_note();
  EXPECT_NEAR(2 * pi * 0.016 * 0.016 / 4, 0.40212e-3, 1e-8);
  // The fill coefficient is the store's.
  sc2_ier ier{};
  sc2_fixer_c_remplissage(s.get_numero_section_sc2(), 1, 0.5, ier);
  dessiner({800, 400}, {0, 2}, {0, 1}, [&] { f.edition_recursive(2, {0, 1}, {0, 1}); });
  EXPECT_TRUE(lignes_dans_l_ordre(texte_note(), {"    - Coef rem : 0.50000"}));
}

TEST_F(EditionTest, ZonesPlusProfondesQueLesQuatreNiveauxDePuces) {
  // C1 > E1 > C2 > E2 > C3: C3 lists at level 5 and its points at level 6;
  // both are written at level 4 and every list opened is closed.
  ASSERT_FALSE(executer("SECT IMBR TITR 'p' CONT C1 TITR 'c1' MATE LOI " + carre(0, 0, 1, 1) +
                        "EVID E1 TITR 'e1' " + carre(0.1, 0.1, 0.8, 5) + "CONT C2 TITR 'c2' MATE LOI " +
                        carre(0.2, 0.2, 0.6, 9) + "EVID E2 TITR 'e2' " + carre(0.3, 0.3, 0.4, 13) +
                        "CONT C3 TITR 'c3' MATE LOI " + carre(0.4, 0.4, 0.2, 17) +
                        "FIN_CONT FIN_EVID FIN_CONT FIN_EVID FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  vek_activer_section("IMBR");
  vek_zone* c1 = zone_nommee("IMBR", "C1");
  dessiner({800, 800}, {-0.2, 1.2}, {-0.2, 1.2}, [&] { c1->edition_recursive(2, {0, 1}, {0, 1}); });
  const std::string txt = texte_note();
  EXPECT_TRUE(lignes_dans_l_ordre(
      txt, {"        > Type     : Contour", puce_point("          . ", "9", "0.2000", "0.2000"),
            "          . Type     : Evidement", puce_point("          . ", "13", "0.3000", "0.3000"),
            // C3's level-7 title is run in: its first bullet follows it on its line.
            "          . Materiau : LOI", puce_point("          . ", "17", "0.4000", "0.4000")}))
      << txt;
  const std::string html = html_note();
  std::size_t ouvertes = 0, fermees = 0;
  for (std::size_t p = 0; (p = html.find("<ul>", p)) != std::string::npos; ++p) ++ouvertes;
  for (std::size_t p = 0; (p = html.find("</ul>", p)) != std::string::npos; ++p) ++fermees;
  EXPECT_EQ(fermees, ouvertes);
  // The text note is back at no list: a new list opens at level 1.
  utl_02_debut_puce();
  utl_02_ecrire_puce("apres");
  utl_02_fin_puce();
  EXPECT_TRUE(lignes_dans_l_ordre(texte_note(), {"    - apres"}));
}

}  // namespace
