// The drawings of an analysed section: file names and their run-wide counter,
// the note around each drawing, the window sizes, the scale of the result
// bands, the principal axes and the mean line; the zone figures and labels,
// markers of a fixed size in pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "commun/textes_test.hpp"
#include "note/outils_note.hpp"
#include "note/utl_04_dessin.hpp"
#include "outils_cisaillement.hpp"
#include "platform/format.hpp"
#include "shear/cis_utilit.hpp"

namespace {

// The SVG files of the working directory.
std::set<std::string> fichiers_svg() {
  std::set<std::string> r;
  for (const auto& f : std::filesystem::directory_iterator("."))
    if (f.path().extension() == ".svg") r.insert(f.path().filename().string());
  return r;
}

// The first line of `texte` that holds every one of `morceaux`; empty when none.
std::string ligne_avec(const std::string& texte, const std::vector<std::string>& morceaux) {
  for (const std::string& l : lignes_de(texte)) {
    bool tous = true;
    for (const std::string& m : morceaux) tous = tous && l.find(m) != std::string::npos;
    if (tous) return l;
  }
  return {};
}

// A pixel coordinate as the drawing writes it: fixed, 3 decimals, no blanks.
std::string px(double v) {
  std::string s = fmt_f(v, 9, 3);
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

// Whether xmllint (when installed) parses the file as XML.
bool xml_bien_forme(const std::string& nom) {
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) return true;
  return std::system(("xmllint --noout '" + nom + "' 2>/dev/null").c_str()) == 0;
}

// Square box of side 1 at the origin, t = 0.1, walls counterclockwise.
void caisson(cis_cisaillement_section& s, double b = 1, double h = 1) {
  analyser(s, {{0, 0}, {b, 0}, {b, h}, {0, h}}, {{1, 2, 0.1, 0.1}, {2, 3, 0.1, 0.1}, {3, 4, 0.1, 0.1}, {4, 1, 0.1, 0.1}});
}

// A number of the drawing; NaN for a text that is not one (asterisks).
double nombre(const std::string& t) {
  char* fin = nullptr;
  const double v = std::strtod(t.c_str(), &fin);
  return fin != t.c_str() && *fin == '\0' ? v : std::nan("");
}

// The value of the attribute `nom` (single-quoted, after a blank) in `texte`
// from `debut` to `fin`; empty when absent.
std::string attribut(const std::string& texte, const std::string& nom, std::size_t debut = 0,
                     std::size_t fin = std::string::npos) {
  for (std::size_t p = texte.find(nom + "='", debut); p < fin && p != std::string::npos;
       p = texte.find(nom + "='", p + 1)) {
    if (p == 0 || (texte[p - 1] != ' ' && texte[p - 1] != '\n')) continue;
    const std::size_t v = p + nom.size() + 2;
    return texte.substr(v, texte.find('\'', v) - v);
  }
  return {};
}

// What a drawing draws outside its declared size, one line per fault: a
// coordinate (x, y, x1 ... cy, the points of the paths), or an unrotated label
// whose characters leave it (characters at least half their font wide,
// reaching 11/16 of it above the baseline; the font of its font-size="..px",
// else 16 pixels).
std::vector<std::string> hors_cadre(const std::string& svg) {
  std::vector<std::string> fautes;
  const std::size_t racine = svg.find("<svg ");
  if (racine == std::string::npos) return {"no <svg>"};
  const double h = nombre(attribut(svg, "height", racine)), w = nombre(attribut(svg, "width", racine));
  const auto verifier = [&](const std::string& quoi, double v, bool axe_x) {
    if (!(v >= 0.0 && v <= (axe_x ? w : h))) fautes.push_back(quoi + " = " + std::to_string(v));
  };
  for (const std::string nom : {"x", "y", "x1", "y1", "x2", "y2", "cx", "cy"})
    for (std::size_t p = svg.find(" " + nom + "='", racine + 4); p != std::string::npos;
         p = svg.find(" " + nom + "='", p + 1)) {
      const std::size_t v = p + nom.size() + 3;
      verifier(nom, nombre(svg.substr(v, svg.find('\'', v) - v)), nom[0] == 'x' || nom == "cx");
    }
  for (std::size_t p = svg.find("d=\""); p != std::string::npos; p = svg.find("d=\"", p + 1)) {
    std::string points = svg.substr(p + 3, svg.find('"', p + 3) - p - 3);
    for (char& c : points)
      if (c == 'M' || c == 'L' || c == 'Q' || c == 'Z' || c == ',') c = ' ';
    std::istringstream lu(points);
    std::string t;
    for (int k = 0; lu >> t; ++k) verifier("path point", nombre(t), k % 2 == 0);
  }
  // Unrotated labels (the axes' values are turned and drawn by the SVG library).
  for (std::size_t p = svg.find("<text "); p != std::string::npos; p = svg.find("<text ", p + 1)) {
    const std::size_t fin_balise = svg.find('>', p);
    if (svg.find("rotate(0 ", p) > fin_balise) continue;
    const std::string contenu = svg.substr(fin_balise + 1, svg.find("</text>", p) - fin_balise - 1);
    const std::size_t debut = std::min(contenu.find_first_not_of(' '), contenu.size());
    const double n = static_cast<double>(contenu.find_last_not_of(' ') + 1 - debut);
    const std::string balise = svg.substr(p, fin_balise - p);
    const std::size_t taille = balise.find("font-size=\"");
    const double police = taille == std::string::npos ? 16.0 : std::stod(balise.substr(taille + 11));
    double x = nombre(attribut(svg, "x", p, fin_balise)) + nombre(attribut(svg, "dx", p, fin_balise));
    const double y = nombre(attribut(svg, "y", p, fin_balise)) + nombre(attribut(svg, "dy", p, fin_balise));
    // A label anchored at its end extends to the left of its position.
    if (balise.find("text-anchor=\"end\"") != std::string::npos) x -= police / 2.0 * n;
    const std::string quoi = "label " + contenu;
    verifier(quoi + " start", x, true);
    verifier(quoi + " end", x + police / 2.0 * n, true);
    verifier(quoi + " top", y - police * 11.0 / 16.0, false);
    verifier(quoi + " baseline", y, false);
  }
  return fautes;
}

// The unrotated labels of a drawing with the box (pixels) that their
// characters take, as the shear library estimates it: as wide as the drawing
// library takes it (blanks around the text dropped), from 13 pixels above the baseline to 4
// below, right of the position or, anchored at the end, left of it.
struct etiquette {
  std::string texte;
  double gauche, droite, haut, bas;
};
std::vector<etiquette> etiquettes(const std::string& svg) {
  std::vector<etiquette> r;
  for (std::size_t p = svg.find("<text "); p != std::string::npos; p = svg.find("<text ", p + 1)) {
    const std::size_t fin_balise = svg.find('>', p);
    if (svg.find("rotate(0 ", p) > fin_balise) continue;
    std::string contenu = svg.substr(fin_balise + 1, svg.find("</text>", p) - fin_balise - 1);
    contenu.erase(0, std::min(contenu.find_first_not_of(' '), contenu.size()));
    const double largeur = utl_04_largeur_texte_px(contenu, utl_04_taille_police_defaut);
    const double x = nombre(attribut(svg, "x", p, fin_balise)) + nombre(attribut(svg, "dx", p, fin_balise));
    const double y = nombre(attribut(svg, "y", p, fin_balise)) + nombre(attribut(svg, "dy", p, fin_balise));
    const bool fin = svg.substr(p, fin_balise - p).find("text-anchor=\"end\"") != std::string::npos;
    r.push_back({contenu, fin ? x - largeur : x, fin ? x : x + largeur, y - cis_pixels_dessus_ligne,
                 y + cis_pixels_dessous_ligne});
  }
  return r;
}

// The points (pixels) of every path of the drawing filled with `remplissage`
// ("rgb(  0,  0,  0)").
std::vector<std::vector<std::array<double, 2>>> chemins_remplis(const std::string& svg,
                                                                const std::string& remplissage) {
  std::vector<std::vector<std::array<double, 2>>> chemins;
  for (std::size_t p = svg.find("d=\""); p != std::string::npos; p = svg.find("d=\"", p + 1)) {
    const std::size_t fin = svg.find('"', p + 3);
    if (svg.compare(svg.find("fill=\"", fin) + 6, remplissage.size(), remplissage) != 0) continue;
    std::string d = svg.substr(p + 3, fin - p - 3);
    for (char& c : d)
      if (c == 'M' || c == 'L' || c == 'Z') c = ' ';
    std::istringstream lu(d);
    std::vector<std::array<double, 2>> points;
    for (double x = 0, y = 0; lu >> x >> y;) points.push_back({x, y});
    chemins.push_back(points);
  }
  return chemins;
}

// The position (x, y) of the first text `contenu`, in pixels.
std::array<double, 2> position_texte(const std::string& svg, const std::string& contenu) {
  const std::size_t fin = svg.find("> " + contenu + "</text>");
  const std::size_t p = svg.rfind("<text ", fin);
  if (fin == std::string::npos || p == std::string::npos) return {std::nan(""), std::nan("")};
  return {nombre(attribut(svg, "x", p, fin)), nombre(attribut(svg, "y", p, fin))};
}

// The centre of the first junction point's dot (a circle of radius 3), in pixels.
std::array<double, 2> premier_point(const std::string& svg) {
  const std::size_t fin = svg.find(" r='3.000'");
  const std::size_t p = svg.rfind("<circle ", fin);
  if (fin == std::string::npos || p == std::string::npos) return {std::nan(""), std::nan("")};
  return {nombre(attribut(svg, "cx", p, fin)), nombre(attribut(svg, "cy", p, fin))};
}

}  // namespace

class CisDessins : public NoteDouble {};

// Window sizes: the longer side gets the full size, the other its share, at
// least a fifth (0.2 in single precision); wide drawings at most 900 high.
TEST(CisFenetres, TaillesParProportions) {
  const struct {
    double dy, dz;
    std::array<int, 2> normale, objet, large;
  } cas[] = {
      {1, 1, {800, 800}, {1000, 1000}, {900, 900}},
      {10, 1, {800, 160}, {1000, 200}, {1800, 360}},
      {1, 10, {160, 800}, {200, 1000}, {180, 900}},
      {2, 1, {800, 400}, {1000, 500}, {1800, 900}},
      {1, 2, {400, 800}, {500, 1000}, {450, 900}},
      {1000, 1, {800, 160}, {1000, 200}, {1800, 360}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.dy) + " x " + std::to_string(c.dz));
    const cis_fenetres_dessin f = cis_fenetres(c.dy, c.dz);
    EXPECT_EQ(f.normale, c.normale);
    EXPECT_EQ(f.objet, c.objet);
    EXPECT_EQ(f.large, c.large);
  }
}

// A normal and a wide drawing of one result take consecutive numbers; the
// normal one sits under its title (level 3, level 4 for the largest stresses)
// as an object of the HTML note, the wide one after a blank paragraph and a
// link; the label keeps its blank in the file name.
TEST_F(CisDessins, FichiersEtNote) {
  cis_cisaillement_section s;
  caisson(s);
  ecrire([&] {
    s.cis_dessiner_caracteristiques_parois_minces("B", 6, "Epaisseurs_parois", false);
    s.cis_dessiner_caracteristiques_parois_minces("B", 6, "Epaisseurs_parois", true);
    s.cis_calcul_et_edition_contraintes_sous_chargements("T", false, 0, 0, 1);
    s.cis_dessiner_caracteristiques_parois_minces("B", 13, "Tau Maximal", false);
  });
  const std::set<std::string> f = fichiers_svg();
  ASSERT_EQ(f.size(), 3u);
  // The normal drawing of thicknesses, whatever the running number (the
  // names sort as texts: B10 before B9).
  const std::string suffixe = "_Epaisseurs_parois.svg";
  const auto normal = std::find_if(f.begin(), f.end(), [&](const std::string& x) {
    return x.size() > suffixe.size() + 1 && x.compare(x.size() - suffixe.size(), suffixe.size(), suffixe) == 0;
  });
  ASSERT_NE(normal, f.end());
  const std::string premier = *normal;
  ASSERT_EQ(premier[0], 'B');
  const std::string numero = premier.substr(1, premier.size() - suffixe.size() - 1);
  ASSERT_EQ(numero.find_first_not_of("0123456789"), std::string::npos);
  const int n = std::stoi(numero);
  const std::string large = "B" + std::to_string(n + 1) + "_Epaisseurs_parois_D.svg";
  const std::string tau = "B" + std::to_string(n + 2) + "_Tau Maximal.svg";
  EXPECT_EQ(f, (std::set<std::string>{premier, large, tau}));
  for (const std::string& x : f) EXPECT_TRUE(xml_bien_forme(x)) << x;
  // The box 1 x 1 widened by 0.1: square windows.
  EXPECT_NE(lire(premier).find("<svg height='810' width='810'"), std::string::npos);
  EXPECT_NE(lire(large).find("<svg height='910' width='910'"), std::string::npos);

  const std::vector<std::string> t = lignes_de(txt_);
  EXPECT_NE(txt_.find(". Dessin Epaisseurs_parois   \n"), std::string::npos);
  EXPECT_NE(txt_.find(". Dessin Tau Maximal   \n"), std::string::npos);
  EXPECT_NE(txt_.find("\n\n==================================> DESSIN EN GRANDE LARGEUR\n"), std::string::npos);
  // Level 3 is framed with stars, level 4 with dashes.
  for (std::size_t k = 0; k + 1 < t.size(); ++k) {
    if (t[k].find("Dessin Epaisseurs") != std::string::npos) {
      EXPECT_EQ(t[k + 1].find_first_not_of(' '), t[k + 1].find('*'));
    }
    if (t[k].find("Dessin Tau") != std::string::npos) {
      EXPECT_EQ(t[k + 1].find_first_not_of(' '), t[k + 1].find('-'));
    }
  }
  EXPECT_EQ(txt_.find("Dessin Epaisseurs_parois", txt_.find("Dessin Epaisseurs_parois") + 1), std::string::npos);
  EXPECT_NE(html_.find("<object data = '" + premier + "'"), std::string::npos);
  EXPECT_NE(html_.find(" width  = '1000'  \n height = '1000' >"), std::string::npos);
  EXPECT_NE(html_.find("<a href='" + large + "'>\n==================================&#62; DESSIN EN GRANDE LARGEUR"),
            std::string::npos)
      << html_.substr(html_.find("<a href"), 200);
  EXPECT_EQ(html_.find("<object data = '" + large + "'"), std::string::npos);
  // A blank of a file's name is written %20 in a link.
  EXPECT_NE(html_.find("<object data = 'B" + std::to_string(n + 2) + "_Tau%20Maximal.svg'"), std::string::npos);
  EXPECT_TRUE(erreurs_html(html_).empty());
}

// The bands are scaled so that the section's maximum is drawn at a tenth of its
// larger extent: a box of side 1 carries the same torsion flow q in every
// wall, so the bottom wall's band reaches z = 0.1; with a larger maximum set
// by hand it reaches 0.1 q / maximum. The window
// spans the box widened by 0.1, then by a fifth of that, on every side.
TEST_F(CisDessins, EchelleDesResultats) {
  cis_cisaillement_section s;
  caisson(s);
  const double q = s.cis_get_pt_paroi(1)->m_flux_torsion;
  ASSERT_GT(q, 0.0);
  ASSERT_EQ(s.m_flux_maximal_t, q);
  // World (y, z) to pixels: 800 pixels over [-0.34, 1.34] both ways.
  const auto point = [](double y, double z) {
    return joindre("M", px((y + 0.34) * (800 / 1.68))) + " " + px(-(z - 1.34) * (800 / 1.68)) + " ";
  };
  ecrire([&] { s.cis_dessiner_caracteristiques_parois_minces("E", 8, "Flux_torsion", false); });
  std::string svg = lire(*fichiers_svg().begin());
  EXPECT_NE(svg.find("  <path d=\"" + point(0, 0.1) + "\n"), std::string::npos) << svg;
  EXPECT_NE(svg.find("fill=\"rgb(255,153,204)\""), std::string::npos);
  std::filesystem::remove(*fichiers_svg().begin());
  s.m_flux_maximal_t = 4 * q;
  ecrire([&] { s.cis_dessiner_caracteristiques_parois_minces("E", 8, "Flux_torsion", false); });
  svg = lire(*fichiers_svg().begin());
  EXPECT_NE(svg.find("  <path d=\"" + point(0, 0.025) + "\n"), std::string::npos) << svg;
  // Sectorial areas of a square box are 0, below their floor (a hundredth of
  // the side, squared): bands of no width.
  std::filesystem::remove(*fichiers_svg().begin());
  ecrire([&] { s.cis_dessiner_caracteristiques_parois_minces("E", 7, "Aires_sectorielles_principales", false); });
  svg = lire(*fichiers_svg().begin());
  EXPECT_NE(svg.find("  <path d=\"" + point(0, 0) + "\n"), std::string::npos) << svg;
}

// The largest stresses are drawn at the wall ends, scaled by the largest
// wall-end value: under F_Z every wall of the square box has the same stress
// at its ends, so the bottom wall's band reaches z = 0.1 there, although the
// stress peaks higher at mid-height of the vertical walls (the section's
// largest stress, 1.5 times the corner value: q = (t/4 + t/8) / I_y at mid-web,
// t/4 / I_y at the corners).
TEST_F(CisDessins, EchelleDesContraintesMaximales) {
  cis_cisaillement_section s;
  caisson(s);
  const auto point = [](double y, double z) {
    return joindre("M", px((y + 0.34) * (800 / 1.68))) + " " + px(-(z - 1.34) * (800 / 1.68)) + " ";
  };
  ecrire([&] {
    s.cis_calcul_et_edition_contraintes_sous_chargements("Fz", true, 0, 1, 0);
    s.cis_dessiner_caracteristiques_parois_minces("E", 13, "Tau Maximal", false);
  });
  EXPECT_NEAR(s.m_tau_maximal, 1.5 * s.m_tau_maximal_extremites, 1e-9 * s.m_tau_maximal);
  const std::string svg = lire(*fichiers_svg().begin());
  EXPECT_NE(svg.find("  <path d=\"" + point(0, 0.1) + "\n"), std::string::npos) << svg;
}

// The principal axes start at the centroid and reach half the smaller side of
// the widened box, turned by alpha 3.14/180 and a further 1.57078 (the
// single-precision values, not pi): on a 2 x 1 box the Z axis ends a few
// thousandths of a pixel off the vertical. The mean line's points are circles,
// numbered on the thickness drawing only; the centroid and the shear centre
// are marked.
TEST_F(CisDessins, AxesPrincipauxEtLigneMoyenne) {
  cis_cisaillement_section s;
  caisson(s, 2, 1);
  ASSERT_EQ(s.m_angle_alpha_curv_final, 0.0);
  ecrire([&] { s.cis_dessiner_caracteristiques_parois_minces("R", 6, "Epaisseurs_parois", false); });
  const std::string svg = lire(*fichiers_svg().begin());
  // Widened box y [-0.2, 2.2], z [-0.2, 1.2]; window 800 x 466 over
  // y [-0.68, 2.68] and z [-0.48, 1.48].
  EXPECT_NE(svg.find("<svg height='476' width='810'"), std::string::npos);
  const auto x = [](double y) { return px((y + 0.68) * (800 / 3.36)); };
  const auto z = [](double zz) { return px(-(zz - 1.48) * (466 / 1.96)); };
  const double demi = 1.4 / 2;
  const double a_z = 0.0 * 3.140000104904175 / 180 + 1.5707800388336182;
  const std::string axe_z = ligne_avec(svg, {"<line x1='" + x(1) + "' y1='" + z(0.5) + "'",
                                             "x2='" + x(1 + demi * std::cos(a_z)) + "' y2='" + z(0.5 + demi * std::sin(a_z)) + "'",
                                             "stroke:rgb(255,  0,  0)"});
  EXPECT_FALSE(axe_z.empty()) << svg;
  EXPECT_NE(x(1 + demi * std::cos(a_z)), x(1));
  EXPECT_FALSE(ligne_avec(svg, {"<line x1='" + x(1) + "'", "x2='" + x(1 + demi) + "' y2='" + z(0.5) + "'",
                                "stroke:rgb(255,  0,  0)"})
                   .empty());
  // Four numbered points, in blue; "Cg" and "Cct" at the centre.
  for (int k = 1; k <= 4; ++k) EXPECT_NE(svg.find(">     " + std::to_string(k) + "</text>"), std::string::npos);
  EXPECT_NE(svg.find("> Cg</text>"), std::string::npos);
  EXPECT_NE(svg.find("> Cct</text>"), std::string::npos);
  std::filesystem::remove(*fichiers_svg().begin());
  ecrire([&] { s.cis_dessiner_caracteristiques_parois_minces("R", 9, "FLUX_CISAILLEMENT_Y", false); });
  const std::string flux = lire(*fichiers_svg().begin());
  EXPECT_EQ(flux.find(">     1</text>"), std::string::npos);
  EXPECT_NE(flux.find("fill=\"rgb(234,187, 14)\""), std::string::npos);
}

// The window of a result drawing of an IPE 400 (times k): the walls' box
// widened by a tenth of its larger extent, then by a fifth on each side.
struct fenetre_ipe {
  std::array<int, 2> pixels;
  double y_min, z_max, dy, dz;  // the window's world range
  double x(double y) const { return (y - y_min) * (pixels[0] / dy); }
  double z(double zz) const { return -(zz - z_max) * (pixels[1] / dz); }
};
fenetre_ipe fenetre_ipe_400(double k) {
  const double marge = k * ipe_h / 10;
  const double dy = k * ipe_b + 2 * marge, dz = k * ipe_h + 2 * marge;
  fenetre_ipe f{};
  f.pixels = cis_fenetres(dy, dz).normale;
  f.y_min = -dy / 2 - dy / 5;
  f.z_max = dz / 2 + dz / 5;
  f.dy = 1.4 * dy;
  f.dz = 1.4 * dz;
  return f;
}

// Markers keep their size in pixels whatever the size of the section: an IPE
// 400 and the same shape a hundred times larger draw every junction point as a
// dot of radius 3, the centroid as a circle of radius 6, the shear centre
// (at the centroid) as a cross reaching 6 pixels along each axis (a radius of
// 0.02 m covered a tenth of the rolled section's flange, and at a cut of 0.02 m
// its dots merged into one blot), and the four arrow heads of the axes
// (principal and section axes, filled black) 6 pixels long and 12 wide whichever
// way they point (heads of 0.025 m would cover a quarter of a small section).
TEST_F(CisDessins, MarqueursDeTailleFixeEnPixels) {
  for (const double k : {1.0, 100.0}) {
    SCOPED_TRACE(k);
    cis_cisaillement_section s;
    ipe_400(s, k);
    ecrire([&] { s.cis_dessiner_caracteristiques_parois_minces("P", 6, "Epaisseurs_parois", false); });
    const std::string nom = *fichiers_svg().begin();
    const std::string svg = lire(nom);
    std::filesystem::remove(nom);
    int points = 0, centres = 0, autres = 0;
    for (std::size_t p = svg.find("<circle "); p != std::string::npos; p = svg.find("<circle ", p + 1)) {
      const std::size_t r = svg.find(" r='", p) + 4;
      const std::string rayon = svg.substr(r, svg.find('\'', r) - r);
      (rayon == "3.000" ? points : rayon == "6.000" ? centres : autres) += 1;
    }
    EXPECT_EQ(points, 6);
    EXPECT_EQ(centres, 1);
    EXPECT_EQ(autres, 0) << svg;
    const fenetre_ipe f = fenetre_ipe_400(k);
    const double x0 = f.x(0), z0 = f.z(0);
    EXPECT_FALSE(ligne_avec(svg, {"<line x1='" + px(x0 - 6) + "' y1='" + px(z0 + 6) + "' x2='" + px(x0 + 6) +
                                      "' y2='" + px(z0 - 6) + "'",
                                  "stroke:rgb(  0,  0,255)"})
                     .empty())
        << svg;
    const auto fleches = chemins_remplis(svg, "rgb(  0,  0,  0)");
    ASSERT_EQ(fleches.size(), 4u) << svg;
    for (std::size_t i = 0; i < fleches.size(); ++i) {
      ASSERT_EQ(fleches[i].size(), 4u);
      double y_min = 1e9, y_max = -1e9, z_min = 1e9, z_max = -1e9;
      for (const auto& p : fleches[i]) {
        y_min = std::min(y_min, p[0]), y_max = std::max(y_max, p[0]);
        z_min = std::min(z_min, p[1]), z_max = std::max(z_max, p[1]);
      }
      // Heads 1 and 3 point along y (principal, then section axis), 2 and 4 along z.
      const bool selon_y = i % 2 == 0;
      EXPECT_NEAR(y_max - y_min, selon_y ? 6.0 : 12.0, 0.002) << i;
      EXPECT_NEAR(z_max - z_min, selon_y ? 12.0 : 6.0, 0.002) << i;
    }
  }
}

// The sectorial areas of a rolled section (some 0.02 m2) are drawn at the
// scale of the section: the largest, b h/4 at the flange tips (thin-wall
// closed form about the shear centre), reaches a tenth of the larger extent
// h from the flange, 48 pixels here (a floor of 1 m2 drew it 0.8 pixel high).
TEST_F(CisDessins, AiresSectoriellesDUnProfileLamine) {
  cis_cisaillement_section s;
  ipe_400(s);
  const double b = ipe_b, h = ipe_h;
  EXPECT_NEAR(s.m_aire_sectorielle_maximale, b * h / 4, 1e-12);
  const double omega_1 = s.cis_get_pt_point_jonction(1)->m_aire_sectorielle_principale;
  EXPECT_NEAR(std::fabs(omega_1), b * h / 4, 1e-12);
  ecrire([&] { s.cis_dessiner_caracteristiques_parois_minces("P", 7, "Aires_sectorielles_principales", false); });
  const std::string svg = lire(*fichiers_svg().begin());
  // Wall 1 runs along +y from the tip (-b/2, h/2): its band's first corner
  // lies h/10 off the flange along the normal (0, 1), on the side of omega's sign.
  const fenetre_ipe f = fenetre_ipe_400(1);
  const double bande = std::copysign(h / 10, omega_1);
  EXPECT_NE(svg.find("  <path d=\"M" + px(f.x(-b / 2)) + " " + px(f.z(h / 2 + bande)) + " \n"), std::string::npos)
      << svg;
  EXPECT_GT(std::fabs(f.z(h / 2 + bande) - f.z(h / 2)), 45.0);
}

// A drawing made while unit 11 is still connected to another file (left open
// by an interaction diagram) writes its own file; the other one is closed whole.
TEST_F(CisDessins, UniteOnzeLaisseeOuverte) {
  cis_cisaillement_section s;
  caisson(s);
  ASSERT_EQ(plt_ouvrir(cis_unite_svg, "autre.svg", plt_mode::remplacer), 0);
  plt_ecrire(cis_unite_svg, "<svg></svg>");
  ecrire([&] { s.cis_dessiner_caracteristiques_parois_minces("O", 10, "FLUX_CISAILLEMENT_Z", false); });
  EXPECT_EQ(lire("autre.svg"), "<svg></svg>\n");
  EXPECT_EQ(plt_est_ouverte(cis_unite_svg), false);
  std::set<std::string> f = fichiers_svg();
  f.erase("autre.svg");
  ASSERT_EQ(f.size(), 1u);
  const std::string svg = lire(*f.begin());
  EXPECT_NE(svg.find("</svg>\n"), std::string::npos);
  EXPECT_TRUE(xml_bien_forme(*f.begin()));
}

// The zone figures in a window of 100 pixels over [0, 100] both ways (one
// world unit a pixel): markers of a fixed size in pixels (crosses reaching 6
// pixels along each axis, the centroid's circle of radius 6 with "Cg", the
// mean line's point circles of radius 3), polygons closed on their first
// point, the mean line's walls. The box given sets the label offsets only.
TEST_F(CisDessins, FiguresDesZones) {
  ouvrir(12, "zones.svg");
  utl_04_initialiser_fichier_dessin(12);
  utl_04_initialise_svg({100, 100}, {0, 100}, {0, 100});
  uef_vector un_point;
  un_point.ajouter(point_jonction(7, 50, 50));
  cis_dessin_zone("CENTRE TORSION", cis_zone_centre_torsion, un_point, {0, 100}, {0, 100});
  const std::string b = px(50 - 6), h = px(50 + 6);
  cis_dessin_zone("CENTRE GRAVITE", cis_zone_centre_gravite, un_point, {0, 100}, {0, 100});
  // A flat box: the same cross.
  cis_dessin_zone("BRANCHES", cis_zone_branches, un_point, {0, 100}, {45, 55});
  cis_definition_section_en_parois d;
  remplir_definition(d, {{10, 10}, {90, 10}, {90, 30}}, {{1, 2, 1, 1}, {2, 3, 1, 1}});
  cis_dessin_zone("CONTOUR EXTERIEUR", cis_zone_contour_exterieur, d.m_les_points_jonction_parois, {0, 100}, {0, 100});
  cis_dessin_zone("LIGNE MOYENNE", cis_zone_ligne_moyenne, d.m_les_points_jonction_parois, {0, 100}, {0, 100},
                  &d.m_les_parois);
  cis_dessin_zone("VIDE", cis_zone_noeud, uef_vector{}, {0, 100}, {0, 100});
  // "Cct" and "Cg" are written when the drawing ends.
  utl_04_finaliser_svg();
  const std::string svg = fermer_et_lire(12);
  unites_ouvertes_.clear();
  EXPECT_FALSE(ligne_avec(svg, {"<line x1='" + b + "' y1='" + h + "' x2='" + h + "' y2='" + b + "'",
                                "stroke:rgb(  0,  0,255)"}).empty()) << svg;
  EXPECT_FALSE(ligne_avec(svg, {"<line x1='" + h + "' y1='" + h + "' x2='" + b + "' y2='" + b + "'"}).empty());
  // "Cct" in 16 pixels (28.0 wide, 16 above its baseline and 4 below) above
  // right of its cross (7 pixels each way with its stroke), a quarter of its
  // font (4 pixels) clear of it: its box's centre toward 45 degrees, 21
  // pixels right and up (it clears the cross upward first: (10 + 7 + 4) /
  // cos 45), so it starts at 21 - 14 and its baseline lies 21 - 10 + 4
  // above the point.
  EXPECT_NE(svg.find("> Cct</text>"), std::string::npos);
  EXPECT_FALSE(ligne_avec(svg, {"x='50.000' y='50.000' dx='7.000' dy='-15.000'", "Cct"}).empty()) << svg;
  EXPECT_NE(svg.find("<circle cx='50.000' cy='50.000' r='6.000'\n stroke=\"rgb(\n255,  0,  0)\" stroke-width=\" 1.00\"  fill=\"\n"
                     "rgb(255,255,255)\" />"),
            std::string::npos)
      << svg;
  // "Cg" (22.72 wide) below right of its circle (6.5 pixels with half its
  // stroke): centre 20.5 right and down ((10 + 6.5 + 4) / cos 45), start
  // 20.5 - 11.36, baseline 20.5 + 10 - 4 below the point.
  EXPECT_FALSE(ligne_avec(svg, {"x='50.000' y='50.000' dx='9.140' dy='26.500'", "Cg"}).empty());
  EXPECT_FALSE(ligne_avec(svg, {"<line x1='" + b + "' y1='" + h + "' x2='" + h + "' y2='" + b + "'",
                                "stroke:rgb(  0,255,  0)"}).empty()) << svg;
  // Polygon through the three points and back to the first, grey, black outline.
  EXPECT_NE(svg.find("  <path d=\"M10.000 90.000 \n  L90.000 90.000 \n  L90.000 70.000 \n  L10.000 90.000 \n  Z\"\n   "
                     "fill=\"rgb(153,153,153)\"   stroke=\"rgb(  0,  0,  0)\""),
            std::string::npos);
  EXPECT_FALSE(ligne_avec(svg, {"<line x1='10.000' y1='90.000' x2='90.000' y2='90.000'", "stroke:rgb(  0,  0,255)",
                                "stroke-width:   2.000"}).empty());
  EXPECT_NE(svg.find("<circle cx='90.000' cy='70.000' r='3.000'\n stroke=\"rgb(\n  0,  0,255)\" stroke-width=\" 2.00\""),
            std::string::npos);
  // Junction points carry circles, not numbers: no label text but Cct and Cg.
  EXPECT_EQ(svg.find(">     "), std::string::npos);
}

// Axes of different scales (10 pixels a unit along z, 1 along y): a cross
// still reaches 6 pixels along each, and a circle keeps its radius in pixels
// (the primitive scales a world radius by the larger of the two scales).
TEST_F(CisDessins, MarqueursSurAxesDEchellesDifferentes) {
  ouvrir(12, "zones.svg");
  utl_04_initialiser_fichier_dessin(12);
  utl_04_initialise_svg({100, 100}, {0, 100}, {45, 55});
  uef_vector un_point;
  un_point.ajouter(point_jonction(7, 50, 50));
  cis_dessin_zone("CENTRE TORSION", cis_zone_centre_torsion, un_point, {0, 100}, {45, 55});
  cis_dessin_zone("CENTRE GRAVITE", cis_zone_centre_gravite, un_point, {0, 100}, {45, 55});
  cis_dessin_zone("POINT", cis_zone_ligne_moyenne, un_point, {0, 100}, {45, 55}, nullptr);
  const std::string svg = fermer_et_lire(12);
  unites_ouvertes_.clear();
  // Pixel of (50, 50): (50, 50); the cross from (44, 56) to (56, 44) in pixels.
  EXPECT_FALSE(ligne_avec(svg, {"<line x1='44.000' y1='56.000' x2='56.000' y2='44.000'"}).empty()) << svg;
  EXPECT_FALSE(ligne_avec(svg, {"<line x1='56.000' y1='56.000' x2='44.000' y2='44.000'"}).empty()) << svg;
  EXPECT_NE(svg.find("<circle cx='50.000' cy='50.000' r='6.000'"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<circle cx='50.000' cy='50.000' r='3.000'"), std::string::npos) << svg;
}

// The wall listing of a list: numbers, end positions, thicknesses in the general form.
TEST_F(CisDessins, EditionParois) {
  cis_definition_section_en_parois d;
  remplir_definition(d, {{0, 0}, {1, 0}}, {{1, 2, 0.25, 0.5}});
  ecrire([&] { cis_edition_parois(d.m_les_parois); });
  // Fields of 15 characters.
  const std::string b14(14, ' ');
  EXPECT_NE(txt_.find("    - Paroi : 1" + b14 + " Pt Ori : 1" + b14 + " Pt Ext : 2" + b14 + " Ep Ori : 0.25000" +
                      std::string(9, ' ') + "Ep Ext : 0.50000\n"),
            std::string::npos)
      << txt_;
}

// Sections whose shear centre or principal axes lie away from their walls:
// every drawing of results, normal and wide, of every kind, holds the shear
// centre, the centroid and the principal axes with their markers, arrow heads
// and names, and every wall's band; the shear centre is drawn where the
// thin-wall closed form puts it, read back through the drawing's scales from
// the first junction point's dot, and its label "Cct" overprints neither a
// point's number nor "Cg" (the tee's and the angle's shear centre lie on a
// junction point, whose number stands above right of it).
//   channel, flanges b, web h: e = 3 b2 / (h + 6 b) behind the web's mean line;
//   tee: at the meeting point of flange and web; angle: at the legs' meeting point;
//   I of flanges b1 (top) and b2, h apart: h b2^3 / (b1^3 + b2^3) below the top;
//   square box: at its centre (walls 0.8 thick, whose bands reach past the
//   window of the box of the walls).
TEST_F(CisDessins, CadreTientCentreDeTorsionEtAxesPrincipaux) {
  const struct {
    const char* nom;
    std::vector<point_essai> points;
    std::vector<paroi_essai> parois;
    point_essai centre;
  } cas[] = {
      {"U", {{2, 1}, {0, 1}, {0, -1}, {2, -1}}, {{1, 2, 0.05, 0.05}, {2, 3, 0.05, 0.05}, {3, 4, 0.05, 0.05}},
       {-3.0 * 4 / (2 + 6 * 2), 0}},
      {"UL", {{3, 0.5}, {0, 0.5}, {0, -0.5}, {3, -0.5}}, {{1, 2, 0.05, 0.05}, {2, 3, 0.05, 0.05}, {3, 4, 0.05, 0.05}},
       {-3.0 * 9 / (1 + 6 * 3), 0}},
      {"TE", {{-1, 1.1}, {0, 1.1}, {1, 1.1}, {0, 0}}, {{1, 2, 0.2, 0.2}, {2, 3, 0.2, 0.2}, {4, 2, 0.2, 0.2}}, {0, 1.1}},
      {"L", {{1, 0}, {0, 0}, {0, 2}}, {{1, 2, 0.02, 0.02}, {2, 3, 0.02, 0.02}}, {0, 0}},
      {"I",
       {{-1, 1}, {0, 1}, {1, 1}, {-0.5, 0}, {0, 0}, {0.5, 0}},
       {{1, 2, 0.05, 0.05}, {2, 3, 0.05, 0.05}, {4, 5, 0.05, 0.05}, {5, 6, 0.05, 0.05}, {5, 2, 0.05, 0.05}},
       {0, 1 - 1.0 * 1 / (8 + 1)}},
      {"B", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 2, 0.8, 0.8}, {2, 3, 0.8, 0.8}, {3, 4, 0.8, 0.8}, {4, 1, 0.8, 0.8}},
       {0.5, 0.5}},
  };
  const struct {
    int type;
    const char* label;
  } resultats[] = {{6, "Epaisseurs_parois"},   {7, "Aires_sectorielles_principales"}, {8, "Flux_torsion"},
                   {9, "FLUX_CISAILLEMENT_Y"}, {10, "FLUX_CISAILLEMENT_Z"},            {13, "Tau Maximal"}};
  for (const auto& c : cas) {
    cis_cisaillement_section s;
    analyser(s, c.points, c.parois);
    for (const auto& r : resultats) {
      for (const bool large : {false, true}) {
        SCOPED_TRACE(std::string(c.nom) + " " + r.label + (large ? " wide" : ""));
        double echelle_y = 0.0, echelle_z = 0.0;
        ecrire([&] {
          if (r.type == 13) s.cis_calcul_et_edition_contraintes_sous_chargements("Fz", true, 0, 1, 0);
          s.cis_dessiner_caracteristiques_parois_minces(c.nom, r.type, r.label, large);
          utl_04_echelle_x_svg(echelle_y);
          utl_04_echelle_svg(echelle_z);
        });
        const std::string nom = *fichiers_svg().begin();
        const std::string svg = lire(nom);
        std::filesystem::remove(nom);
        EXPECT_EQ(hors_cadre(svg), std::vector<std::string>{});
        for (const char* texte : {"Cct", "Cg", "Y", "Z"}) EXPECT_NE(svg.find("> " + std::string(texte) + "</text>"),
                                                                   std::string::npos) << texte;
        // "Cct" overprints neither a point's number nor "Cg".
        const std::vector<etiquette> textes = etiquettes(svg);
        for (const etiquette& cct : textes) {
          if (cct.texte != "Cct") continue;
          for (const etiquette& e : textes) {
            if (e.texte != "Cg" && (e.texte.empty() || !std::isdigit(static_cast<unsigned char>(e.texte[0])))) continue;
            EXPECT_FALSE(cct.gauche < e.droite && e.gauche < cct.droite && cct.haut < e.bas && e.haut < cct.bas)
                << e.texte;
          }
        }
        const std::array<double, 2> p1 = premier_point(svg), cct = position_texte(svg, "Cct");
        EXPECT_NEAR(c.points[0].y + (cct[0] - p1[0]) / echelle_y, c.centre.y, 1e-3 / echelle_y);
        EXPECT_NEAR(c.points[0].z - (cct[1] - p1[1]) / echelle_z, c.centre.z, 1e-3 / echelle_z);
      }
    }
  }
}
