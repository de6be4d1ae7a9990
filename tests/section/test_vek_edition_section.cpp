// "EDIT" "SECT": window sizes of the two drawings, their running numbers and
// the chapter's object and link, the gross, net and homogenised blocks against
// closed forms (a rectangle with bars, a duct with a tendon, steel plates
// integrated as lines, an equal-leg angle), which blocks a section's materials
// allow, the refusal of an area or inertia that is not positive, and the
// stops (a section of no extent, a drawing that cannot be made).
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "commun/capture.hpp"
#include "edition_test.hpp"
#include "materials/vek_classe_situation_materiau.hpp"
#include "platform/format.hpp"
#include "reader/vek_utilit.hpp"
#include "services_test.hpp"

namespace {

// Single-precision pi widened, as the bar and duct areas take it.
constexpr double pi_f = 3.1415927410125732;
// Modular ratio of the homogenised section.
constexpr double n_equivalence = 15.0;

// The six values of a block, parsed from the bullets of the text note.
struct bloc {
  double yg, zg, angle, aire, iy, iz;
};

class EditionSectionTest : public EditionTest {
 protected:
  void SetUp() override {
    EditionTest::SetUp();
    std::filesystem::create_directories(rep_.racine() / "Svg_t");
    glo_racine_nom_fichier_svg = rep_.chemin("Svg_t") + "/";
    glo_repertoire_svg = "Svg_t/";
  }

  // Runs "EDIT" "SECT" on `nom` (the rest of the command); true on error.
  bool lister(const std::string& nom) { return lire(nom + "\n", vek_editer_dessiner_sections); }

  // Defines the section unless the test has already defined it.
  void definir(const char* nom, const std::string& commandes) {
    if (vek_get_pt_section(nom) == nullptr) {
      ASSERT_FALSE(executer(commandes + " FIN_VEK\n")) << console_;
    }
  }

  // The drawing file of that name in the drawing directory.
  std::string dessin(const std::string& nom) const { return lire_fichier(rep_.racine() / "Svg_t" / nom); }
  bool dessin_existe(const std::string& nom) const { return std::filesystem::exists(rep_.racine() / "Svg_t" / nom); }
  std::vector<std::string> dessins() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(rep_.racine() / "Svg_t"))
      r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }

  // The number of the only drawing of `nom` in the directory.
  int numero_unique(const std::string& nom) const {
    std::optional<int> n;
    for (const std::string& f : dessins()) {
      const std::size_t fin = f.size() - 4;
      if (f.size() <= nom.size() + 4 || f.compare(0, nom.size(), nom) != 0 || f.compare(fin, 4, ".svg") != 0) continue;
      const std::string chiffres = f.substr(nom.size(), fin - nom.size());
      if (!std::all_of(chiffres.begin(), chiffres.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
      EXPECT_FALSE(n.has_value()) << f;
      n = std::stoi(chiffres);
    }
    EXPECT_TRUE(n.has_value()) << nom;
    return n.value_or(0);
  }

  // The block of that title in the text note, from its title on; nullopt
  // when the note has no such title.
  std::optional<bloc> lire_bloc(const std::string& titre) {
    const std::string txt = texte_note();
    const std::size_t p = txt.rfind(titre);
    if (p == std::string::npos) return std::nullopt;
    const std::vector<std::string> l = lignes_de(txt.substr(p));
    std::vector<double> v;
    for (const std::string& x : l) {
      const std::size_t q = x.find(") : ");
      if (x.rfind("    - ", 0) == 0 && q != std::string::npos) v.push_back(std::stod(x.substr(q + 4)));
      if (v.size() == 6) break;
    }
    EXPECT_EQ(v.size(), 6u) << titre;
    if (v.size() != 6) return std::nullopt;
    return bloc{v[0], v[1], v[2], v[3], v[4], v[5]};
  }
};

// The svg tag's window (width, height), less the 10 pixels the header adds.
std::array<int, 2> fenetre_svg(const std::string& svg) {
  const std::size_t p = svg.find("<svg ");
  EXPECT_NE(p, std::string::npos) << svg.substr(0, 300);
  if (p == std::string::npos) return {0, 0};
  const std::map<std::string, std::string> a = attributs_svg(svg.substr(p, svg.find('>', p) - p));
  EXPECT_TRUE(a.count("height") && a.count("width")) << svg.substr(0, 300);
  if (!a.count("height") || !a.count("width")) return {0, 0};
  return {std::stoi(a.at("width")) - 10, std::stoi(a.at("height")) - 10};
}

// A value printed with 5 significant digits matches the reference.
void attendre(double lu, double reference, const char* quoi) {
  EXPECT_NEAR(lu, reference, 5e-5 * std::abs(reference) + 1e-12) << quoi;
}

// Closed-form properties of a set of rectangles and points (y, z, area),
// areas negative for what is taken away: area, centroid and inertias about
// the centroid by parallel axes.
struct morceau {
  double y, z, a, iy_propre, iz_propre;
};
bloc proprietes(const std::vector<morceau>& m) {
  double a = 0, sy = 0, sz = 0;
  for (const morceau& x : m) {
    a += x.a;
    sy += x.a * x.y;
    sz += x.a * x.z;
  }
  const double yg = sy / a, zg = sz / a;
  double iy = 0, iz = 0;
  for (const morceau& x : m) {
    iy += x.iy_propre + x.a * (x.z - zg) * (x.z - zg);
    iz += x.iz_propre + x.a * (x.y - yg) * (x.y - yg);
  }
  return {yg, zg, 0.0, a, iy, iz};
}
// A b x h rectangle of lower-left corner (y0, z0).
morceau rectangle(double y0, double z0, double b, double h) {
  return {y0 + b / 2, z0 + h / 2, b * h, b * h * h * h / 12, h * b * b * b / 12};
}
morceau point(double y, double z, double a) { return {y, z, a, 0.0, 0.0}; }

void attendre_bloc(const std::optional<bloc>& lu, const bloc& r, const char* quoi) {
  ASSERT_TRUE(lu.has_value()) << quoi;
  // The centroid is printed with 4 decimals, the other values with 5 digits.
  EXPECT_NEAR(lu->yg, r.yg, 5e-5) << quoi;
  EXPECT_NEAR(lu->zg, r.zg, 5e-5) << quoi;
  EXPECT_EQ(lu->angle, 0.0) << quoi;
  attendre(lu->aire, r.aire, quoi);
  attendre(lu->iy, r.iy, quoi);
  attendre(lu->iz, r.iz, quoi);
}

const std::string brut = "Caract\xE9ristiques brutes : ";
const std::string net = "Caract\xE9ristiques nettes : ";
const std::string homogeneise = "Caract\xE9ristiques homogeneisees (n=15) : ";

TEST_F(EditionSectionTest, TaillesDesFenetres) {
  struct cas {
    const char* nom;
    double b, h;
    std::array<int, 2> dessin, objet, grand;
    // The caption of unequal scales under the window, when a side is drawn
    // at another scale than the other, with its band: two lines of 12
    // pixels, 15 apart, and the last one's descent less a pixel: 32 pixels;
    // in a font that prints at 7.5 pt in a wide drawing.
    const char* echelles = nullptr;
    const char* echelles_grand = nullptr;
    int bande_grand = 0;
  };
  const cas table[] = {
      {"DEUX_UN", 2, 1, {800, 400}, {1000, 500}, {1800, 900}},
      {"CARRE", 1, 1, {800, 800}, {1000, 1000}, {900, 900}},  // 1800 high capped to 900
      {"UN_QUATRE", 1, 4, {200, 800}, {250, 1000}, {225, 900}},
      // The short side never below a fifth: 800 / 14 pixels a metre along Y,
      // 160 / 1.4 along Z, twice as many; 1800 / 14 and 360 / 1.4 in the wide
      // one, printed at 527.244 / 1810 pt a pixel: a font of 7.5 x 1810 /
      // 527.244 = 25.7, 26 pixels, lines 15 x 26 / 12 = 32.5 apart, a band of
      // 2 x 32.5 + 26 / 4 - 1 = 70.5, 71 pixels.
      {"DIX_UN", 10, 1, {800, 160}, {1000, 200}, {1800, 360}, "Z agrandi 2 fois", "Z agrandi 2 fois", 71},
  };
  for (const cas& c : table) {
    std::ostringstream s;
    s << "SECT " << c.nom << " TITR 't' CONT C TITR 'c' MATE LOI POIN NUME 1 Y 0 Z 0 NUME 2 Y " << c.b
      << " Z 0 NUME 3 Y " << c.b << " Z " << c.h << " NUME 4 Y 0 Z " << c.h << " FIN_POIN FIN_CONT FIN_SECT";
    definir(c.nom, s.str());
    ASSERT_FALSE(lister(c.nom)) << console_;
    const int n = numero_unique(c.nom);
    const std::string fichier = std::string(c.nom) + std::to_string(n);
    const std::string svg = dessin(fichier + ".svg");
    const std::string grand = dessin(fichier + "_D.svg");
    const auto declare = [](std::array<int, 2> f, int bande) { return std::array<int, 2>{f[0], f[1] + bande}; };
    EXPECT_EQ(fenetre_svg(svg), declare(c.dessin, c.echelles ? 32 : 0)) << c.nom;
    EXPECT_EQ(fenetre_svg(grand), declare(c.grand, c.bande_grand)) << c.nom;
    for (const auto& [texte, echelles] : {std::pair{&svg, c.echelles}, std::pair{&grand, c.echelles_grand}}) {
      EXPECT_EQ(texte->find("> &#201;chelles diff&#233;rentes :</text>") != std::string::npos, echelles != nullptr)
          << c.nom;
      if (echelles) {
        EXPECT_NE(texte->find("> " + std::string(echelles) + "</text>"), std::string::npos) << c.nom;
      }
    }
    EXPECT_TRUE(xml_bien_forme(rep_.chemin("Svg_t/" + fichier + ".svg")));
    EXPECT_TRUE(xml_bien_forme(rep_.chemin("Svg_t/" + fichier + "_D.svg")));
    const std::string objet = "<object data = 'Svg_t/" + fichier + ".svg'\n width  = '" +
                              fmt_i(c.objet[0], 4) + "'  \n height = '" + fmt_i(c.objet[1], 4) + "' >";
    EXPECT_NE(html_note().find(objet), std::string::npos) << objet;
    // A margin of a fifth of the extent on each side: the first corner, at
    // the lower left of the extent, is a seventh of the window in from the left
    // and from the bottom (its number stands there, shifted by its offset).
    std::vector<element_svg> textes = balises(elements_svg(svg), "text");
    std::erase_if(textes, [](const element_svg& e) {
      return !e.attributs.count("class") || e.attributs.at("class") != "numero" || e.texte != "1";
    });
    ASSERT_EQ(textes.size(), 1u) << c.nom;
    EXPECT_NEAR(textes[0].nombre("x"), c.dessin[0] / 7.0, 1e-3) << c.nom;
    EXPECT_NEAR(textes[0].nombre("y"), c.dessin[1] * 6 / 7.0, 1e-3) << c.nom;
    for (const std::string& f : dessins()) std::filesystem::remove(rep_.racine() / "Svg_t" / f);
  }
}

TEST_F(EditionSectionTest, NumerosDesDessinsEtLienDuChapitre) {
  for (const char* nom : {"NUMA", "NUMB"})
    definir(nom, std::string("SECT ") + nom + " TITR 't' CONT C TITR 'c' MATE LOI " + carre(0, 0, 1, 1) +
                     "FIN_CONT FIN_SECT");
  ASSERT_FALSE(lister("NUMA"));
  const int n = numero_unique("NUMA");
  ASSERT_FALSE(lister("NUMB"));
  ASSERT_FALSE(lister("NUMA"));
  const std::string a = "NUMA" + std::to_string(n), b = "NUMB" + std::to_string(n + 1),
                    a3 = "NUMA" + std::to_string(n + 2);
  std::vector<std::string> attendus = {a + ".svg", a + "_D.svg", a3 + ".svg", a3 + "_D.svg", b + ".svg", b + "_D.svg"};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(dessins(), attendus);
  const std::string html = html_note();
  // The third chapter links to its own wide drawing; the text note shows the link's text.
  EXPECT_NE(html.find("<a href='Svg_t/" + a3 + "_D.svg'>"), std::string::npos);
  EXPECT_NE(html.find("<object data = 'Svg_t/" + b + ".svg'"), std::string::npos);
  const std::string txt = texte_note();
  EXPECT_TRUE(lignes_dans_l_ordre(txt, {"==================================> DESSIN EN GRANDE LARGEUR"}));
  EXPECT_NE(txt.find("Section : NUMB - t"), std::string::npos);
  // The two drawings of a listing are the same picture in another window.
  const std::vector<element_svg> d = elements_svg(dessin(a + ".svg")), g = elements_svg(dessin(a + "_D.svg"));
  ASSERT_EQ(d.size(), g.size());
  for (std::size_t i = 0; i < d.size(); ++i) EXPECT_EQ(d[i].balise, g[i].balise);
}

TEST_F(EditionSectionTest, NomInconnu) {
  EXPECT_TRUE(lister("INCONNUE"));
  EXPECT_TRUE(ligne_console("      - la section INCONNUE n existe pas")) << console_;
  EXPECT_NE(erreurs().find("la section INCONNUE n existe pas"), std::string::npos);
  EXPECT_TRUE(dessins().empty());
}

TEST_F(EditionSectionTest, RectangleArmeBrutNetHomogeneise) {
  // 0.5 x 1.0 m of concrete, two bars of 20 mm at z = 0.0625: gross and net
  // are the concrete alone (bars neither counted nor deducted), the
  // homogenised section adds 15 As at the bars.
  definir("RBA", "MATE BETO BE30 FCK 30 PREC NON TITR 'c30' FIN_MATE "
                 "MATE ACIE HAE FYK 500 TYPE T_B TITR 'b500' FIN_MATE "
                 "SECT RBA TITR 'poutre' CONT C TITR 'beton' MATE BE30 "
                 "POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.5 Z 0 NUME 3 Y 0.5 Z 1 NUME 4 Y 0 Z 1 FIN_POIN "
                 "FERR F TITR 'aciers' MATE HAE DIAM 20 POIN NUME 5 Y 0.125 Z 0.0625 NUME 6 Y 0.375 Z 0.0625 "
                 "FIN_POIN FIN_FERR FIN_CONT FIN_SECT");
  ASSERT_FALSE(lister("RBA")) << console_;
  const morceau beton = rectangle(0, 0, 0.5, 1);
  const double as = pi_f * 0.02 * 0.02 / 4;
  attendre_bloc(lire_bloc(brut), proprietes({beton}), "brut");
  attendre_bloc(lire_bloc(net), proprietes({beton}), "net");
  attendre_bloc(lire_bloc(homogeneise),
                proprietes({beton, point(0.125, 0.0625, n_equivalence * as), point(0.375, 0.0625, n_equivalence * as)}),
                "homogeneise");
  // The blocks close the chapter, after the zones, in this order.
  const std::string txt = texte_note();
  EXPECT_LT(txt.rfind("Zone : F - aciers"), txt.rfind(brut));
  EXPECT_LT(txt.rfind(brut), txt.rfind(net));
  EXPECT_LT(txt.rfind(net), txt.rfind(homogeneise));
}

TEST_F(EditionSectionTest, GaineEtCableBrutNetHomogeneise) {
  // A duct of 80 mm holding a tendon of 1500 mm2 at (0.25, 0.25): the net
  // section loses the duct's pi d2 / 4, the homogenised one adds 15 Ap (the
  // tendon takes no room of its own in its duct).
  definir("RBP", "MATE BETO BP40 FCK 40 PREC OUI TITR 'bp' FIN_MATE "
                 "MATE PREC T15E FP01 1640 FPK 1860 TYPE BARRE TITR 't15' FIN_MATE "
                 "SECT RBP TITR 'precontrainte' CONT C TITR 'beton' MATE BP40 "
                 "POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.5 Z 0 NUME 3 Y 0.5 Z 1 NUME 4 Y 0 Z 1 FIN_POIN "
                 "GAIN G TITR 'gaine' DIAM 80 POIN NUME 5 Y 0.25 Z 0.25 FIN_POIN "
                 "PREC P TITR 'cable' MATE T15E AIRE 1500 POIN NUME 6 Y 0.25 Z 0.25 FIN_POIN FIN_PREC "
                 "FIN_GAIN FIN_CONT FIN_SECT");
  ASSERT_FALSE(lister("RBP")) << console_;
  const morceau beton = rectangle(0, 0, 0.5, 1);
  const morceau gaine = point(0.25, 0.25, -pi_f * 0.08 * 0.08 / 4);
  attendre_bloc(lire_bloc(brut), proprietes({beton}), "brut");
  attendre_bloc(lire_bloc(net), proprietes({beton, gaine}), "net");
  attendre_bloc(lire_bloc(homogeneise), proprietes({beton, gaine, point(0.25, 0.25, n_equivalence * 1500e-6)}),
                "homogeneise");
}

TEST_F(EditionSectionTest, TolesIntegreesCommeDesLignes) {
  // An I of two flanges 200 x 10 mm and a web 400 x 8 mm on their mean
  // lines: each plate counts its length and thickness, without the t3/12
  // term across its thickness.
  definir("IPE", "MATE CHAR S355E FY 355 FU 510 TITR 's355' FIN_MATE "
                 "SECT IPE TITR 'profil' CHAR ACI TITR 'acier' MATE S355E "
                 "POIN NUME 1 Y -0.1 Z 0 NUME 2 Y 0.1 Z 0 NUME 3 Y 0 Z 0 NUME 4 Y 0 Z 0.4 NUME 5 Y -0.1 Z 0.4 "
                 "NUME 6 Y 0.1 Z 0.4 FIN_POIN "
                 "PROF NUME 1 ORIG 1 EXTR 2 EPAI 10 NUME 2 ORIG 3 EXTR 4 EPAI 8 NUME 3 ORIG 5 EXTR 6 EPAI 10 FIN_PROF "
                 "FIN_CHAR FIN_SECT");
  ASSERT_FALSE(lister("IPE")) << console_;
  // Flanges: area b t at their lines, own inertia t b3/12 along y only; web:
  // h t, own inertia t h3/12 along z only. Values of the thicknesses as read.
  const double tf = double(10.0f) / 1000, tw = double(8.0f) / 1000;
  const std::vector<morceau> lignes = {{0, 0, 0.2 * tf, 0, tf * 0.008 / 12},
                                       {0, 0.2, 0.4 * tw, tw * 0.064 / 12, 0},
                                       {0, 0.4, 0.2 * tf, 0, tf * 0.008 / 12}};
  const bloc r = proprietes(lignes);
  for (const std::string& titre : {brut, net, homogeneise}) {
    const std::optional<bloc> b = lire_bloc(titre);
    attendre_bloc(b, r, titre.c_str());
    // With the thickness terms the inertias would differ in the printed digits.
    EXPECT_GT(std::abs(b->iy - (r.iy + 2 * 0.2 * tf * tf * tf / 12)), 2e-9);
    EXPECT_GT(std::abs(b->iz - (r.iz + 0.4 * tw * tw * tw / 12)), 2e-9);
  }
  const std::string txt = texte_note();
  EXPECT_TRUE(lignes_dans_l_ordre(
      txt, {"    - Type     : Charpente",
            "    - Profil : 1               Pt Ori:1               Pt Ext:2               Epaisseur:0.10000E-01     "
            "Materiau : S355E",
            "    - Profil : 2               Pt Ori:3               Pt Ext:4               Epaisseur:0.80000E-02     "
            "Materiau : S355E",
            "    - Aire Charpente: 0.72000E-02"}))
      << txt;
  EXPECT_NEAR(0.2 * tf * 2 + 0.4 * tw, 0.0072, 1e-12);
  // The plates as brown segments, at least 5 wide, and nothing left borrowed.
  const std::vector<element_svg> lignes_svg = balises(elements_svg(dessin(dessins().front())), "line");
  ASSERT_GE(lignes_svg.size(), 3u);
  EXPECT_EQ(lignes_svg[0].attributs.at("style"), "stroke:rgb(130,78,20);stroke-width:5.000");
  const auto& acier = static_cast<const vek_charpente&>(*zone_nommee("IPE", "ACI"));
  for (int i = 1; i <= acier.m_les_profils_charpente.nombre(); ++i)
    EXPECT_FALSE(acier.m_les_profils_charpente.lire(i).m_element_pointe);
}

TEST_F(EditionSectionTest, CorniereAAilesEgalesA45Degres) {
  definir("CORN", "SECT CORN TITR 'l' CONT C TITR 'c' MATE LOI "
                  "POIN NUME 1 Y 0 Z 0 NUME 2 Y 1 Z 0 NUME 3 Y 1 Z 0.25 NUME 4 Y 0.25 Z 0.25 NUME 5 Y 0.25 Z 1 "
                  "NUME 6 Y 0 Z 1 FIN_POIN FIN_CONT FIN_SECT");
  ASSERT_FALSE(lister("CORN"));
  const std::optional<bloc> b = lire_bloc(brut);
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->angle, 45.0);
  EXPECT_TRUE(lignes_dans_l_ordre(texte_note(), {"    - angle    (deg) : 45.000"}));
  // Legs 1 x 0.25 overlapping in a 0.25 square: area 0.4375, centroid on the diagonal.
  attendre(b->aire, 0.4375, "aire");
  // The leg along y (1 x 0.25, centred at y = 0.5), then the rest of the
  // other (0.25 x 0.75, centred at y = 0.125).
  const double g = (0.25 * 0.5 + 0.1875 * 0.125) / 0.4375;
  EXPECT_NEAR(b->yg, g, 5e-5);
  EXPECT_NEAR(b->zg, g, 5e-5);
}

TEST_F(EditionSectionTest, BlocsSelonLesEtatsLimitesDesMateriaux) {
  // A user law defines no mechanical limit state: gross block only.
  definir("SLOI", "SECT SLOI TITR 's' CONT C TITR 'c' MATE LOI " + carre(0, 0, 1, 1) + "FIN_CONT FIN_SECT");
  ASSERT_FALSE(lister("SLOI"));
  EXPECT_TRUE(lire_bloc(brut).has_value());
  EXPECT_EQ(texte_note().find(net), std::string::npos);
  EXPECT_EQ(texte_note().find(homogeneise), std::string::npos);
}

TEST_F(EditionSectionTest, UnMateriauSansEtatNetSupprimeLesBlocs) {
  // The main material (concrete) has every mechanical limit state, the inner
  // outline's user law none: neither the net nor the homogenised block.
  definir("MIXTE", "MATE BETO BE25 FCK 25 PREC NON TITR 'c25' FIN_MATE "
                   "SECT MIXTE TITR 'm' CONT C TITR 'c' MATE BE25 " + carre(0, 0, 1, 1) +
                       "CONT D TITR 'd' MATE LOI " + carre(0.25, 0.25, 0.5, 5) + "FIN_CONT FIN_CONT FIN_SECT");
  ASSERT_FALSE(lister("MIXTE")) << console_;
  EXPECT_TRUE(lire_bloc(brut).has_value());
  EXPECT_EQ(texte_note().find(net), std::string::npos);
  EXPECT_EQ(texte_note().find(homogeneise), std::string::npos);
}

TEST_F(EditionSectionTest, EtatNetSeulDonneLesBlocsBrutEtNet) {
  // A material whose service situation holds only MECA_NET, a law of
  // stiffness 2: gross and net blocks, the net area twice the gross one.
  if (!est_renseigne_integer(vek_get_materiau_numero_sc2("NETSEUL"))) {
    vek_materiau_generique m;
    m.set_nom_materiau("NETSEUL");
    m.set_type_materiau(vek_par_materiau_type_specifique);
    m.set_numero_materiau_sc2(vek_mod_les_materiaux.nombre() + 1);
    m.m_les_situations.creer("situations", vek_situation_materiau_generique{}, std::nullopt, true);
    vek_situation_materiau_generique s;
    s.set_label_situation(vek_par_labels_situations[0]);
    s.set_type_situation_projet(vek_par_situation_exploitation_service);
    s.set_nom_materiau("NETSEUL");
    s.set_numero_materiau_sc2(m.get_numero_materiau_sc2());
    const double loi[5] = {0.0, 0.0, 2.0, 0.0, 0.0};  // epsilon, a0 to a3: sigma = 2 epsilon
    s.creer_loi_materiau_generique(m.get_numero_materiau_sc2(), -1.0, 1.0, 1, 5, loi, "MECA_NET");
    m.ajouter_situation_materiau(s);
    vek_mod_les_materiaux.ajouter(m);
  }
  definir("NETS", "SECT NETS TITR 'n' CONT C TITR 'c' MATE NETSEUL " + carre(0, 0, 1, 1) + "FIN_CONT FIN_SECT");
  ASSERT_FALSE(lister("NETS")) << console_;
  const std::optional<bloc> b = lire_bloc(brut), n = lire_bloc(net);
  ASSERT_TRUE(b && n);
  attendre(b->aire, 1.0, "brut");
  attendre(n->aire, 2.0, "net");
  attendre(n->iy, 2.0 / 12, "net iy");
  EXPECT_EQ(texte_note().find(homogeneise), std::string::npos);
}

TEST_F(EditionSectionTest, SectionSansEtendueArreteLeDessin) {
  // An outline whose points lie on one horizontal line (a zone the section
  // command refuses, made by hand here): it has no area and no extent.
  vek_section& s = section_enregistree("PLATE");
  s.set_titre_zone("plate");
  vek_zone& c = zone_attachee(s, s, "CONT", "C");
  c.m_nom_materiau_zone = "LOI";
  c.m_numero_materiau_sc2 = vek_get_materiau_numero_sc2("LOI");
  c.m_type_zone_sc2 = sc2_par_contour;
  bool erco = false;
  for (int i = 1; i <= 3; ++i) {
    vek_point p;
    p.m_numero_point = i;
    p.m_y = i;
    p.m_z = 0;
    c.ajouter_point_zone(p, erco);
  }
  ::testing::internal::CaptureStdout();
  c.finaliser_zone(erco);  // refuses the zone of no area, but it is in the store
  ::testing::internal::GetCapturedStdout();
  s.lister_zones(erco);
  s.lister_materiaux();  // a user law: the gross block alone
  // The chapter refuses the section of no area (its gross block) before
  // writing anything, as a command error; the wide drawing alone stops.
  ::testing::internal::CaptureStdout();
  erco = false;
  s.editer_dessiner(erco);
  plt_vider_tout();
  const std::string sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(erco);
  EXPECT_NE(sortie.find("      -  Section PLATE : Caract\xE9ristiques brutes : aire ou inertie negative ou nulle (Aire "
                        "0.0000 m2, Inertie y 0.0000 m4, Inertie z 0.0000 m4)\n"),
            std::string::npos)
      << sortie;
  EXPECT_EQ(texte_note().find("Section : PLATE"), std::string::npos);
  EXPECT_TRUE(dessins().empty());
  const resultat_processus g = executer_dans_processus([&] { s.dessiner_grand_format(); });
  EXPECT_EQ(g.statut, 1);
  EXPECT_EQ(g.sortie,
            "  Dessin section impossible : une dimension est nulle\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  EXPECT_TRUE(dessins().empty());
}

// A drawing that cannot be written stops the run as a file that cannot be
// written, not as an internal impossibility.
TEST_F(EditionSectionTest, DessinImpossibleACreerArreteLExecution) {
  definir("NUMA", std::string("SECT NUMA TITR 't' CONT C TITR 'c' MATE LOI ") + carre(0, 0, 1, 1) +
                      "FIN_CONT FIN_SECT");
  glo_racine_nom_fichier_svg = rep_.chemin("absent") + "/";
  ecrire_fichier(rep_.chemin("edit.vek"), "NUMA\n");
  const resultat_processus r = executer_dans_processus([&] {
    plt_fermer(50);
    plt_ouvrir(50, rep_.chemin("edit.vek"), plt_mode::lecture);
    and_preparer_lecture();
    plt_fixer_unite_erreurs(8);
    bool erco = false;
    vek_editer_dessiner_sections(erco);
  });
  EXPECT_EQ(r.statut, 1);
  const std::string debut = "\n ERREUR : ecriture impossible dans le fichier " + rep_.chemin("absent") + "/NUMA";
  const std::string fin = std::string(".svg : ") + std::strerror(ENOENT) + "\n";
  EXPECT_NE(r.sortie.find(debut), std::string::npos) << r.sortie;
  EXPECT_EQ(r.sortie.substr(r.sortie.size() - std::min(r.sortie.size(), fin.size())), fin) << r.sortie;
  EXPECT_EQ(r.sortie.find("ARRET PREMATURE"), std::string::npos) << r.sortie;
  const std::string err = lire_fichier(rep_.chemin("donnees.err"));
  EXPECT_NE(err.find(debut.substr(1)), std::string::npos) << err;
  EXPECT_NE(err.find(fin), std::string::npos) << err;
}

}  // namespace
