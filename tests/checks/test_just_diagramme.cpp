// The interaction diagram drawn by "JUST ... INTE": the ratio of its legend
// near the boundary, against capacities in closed form, and the drawing's
// window, which holds the diagram, the force points and their labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

#include "checks/checks_test.hpp"

namespace {

// A load set POND of GQ forces (N, My) titled F1, F2, ... on section S.
std::string charges_ponderees(const std::vector<std::array<double, 2>>& efforts) {
  std::ostringstream s;
  s << std::setprecision(12) << "SOLL L SECT S TITR 'efforts' REPE BRUT\n  ETAT ELU DURA SITU SERV POND\n";
  for (std::size_t i = 0; i < efforts.size(); ++i)
    s << "    EFFO GQ N " << efforts[i][0] << " MY " << efforts[i][1] << " TITR 'F" << i + 1 << "' FIN_EFFO\n";
  s << "  FIN_ETAT\nFIN_SOLL\nJUST S INTE SOLL L FIN_JUST\n";
  return s.str();
}

// What a drawing draws in red (the force marks): its line ends and its texts
// (anchor, offset, text), in pixels, and its declared size.
struct marques_rouges {
  double largeur = 0, hauteur = 0;
  std::vector<std::array<double, 4>> lignes;
  struct texte {
    double x, y, dx, dy;
    std::string mot;
  };
  std::vector<texte> textes;
};

// The number written as nom='...' in the line (NaN when absent).
double attribut(const std::string& ligne, const std::string& nom) {
  std::string motif = " ";
  motif += nom;
  motif += "='";
  const std::size_t p = ligne.find(motif);
  return p == std::string::npos ? std::nan("") : std::stod(ligne.substr(p + nom.size() + 3));
}

marques_rouges lire_marques(const std::string& svg) {
  marques_rouges m;
  for (const std::string& l : lignes_de(svg)) {
    if (l.find("<svg ") != std::string::npos) {
      m.largeur = attribut(l, "width");
      m.hauteur = attribut(l, "height");
    }
    if (l.find("rgb(255,  0,  0)") == std::string::npos) continue;
    if (l.find("<line") != std::string::npos) {
      m.lignes.push_back({attribut(l, "x1"), attribut(l, "y1"), attribut(l, "x2"), attribut(l, "y2")});
    } else if (l.find("<text") != std::string::npos) {
      const std::size_t a = l.find("> "), b = l.find("</text>");
      m.textes.push_back(
          {attribut(l, "x"), attribut(l, "y"), attribut(l, "dx"), attribut(l, "dy"), l.substr(a + 2, b - a - 2)});
    }
  }
  return m;
}

// The box (pixels) of the first path of the drawing: the diagram's curve.
std::array<double, 4> boite_du_chemin(const std::string& svg) {
  const std::size_t debut = svg.find("<path d=\"M");
  if (debut == std::string::npos) return {0, 0, 0, 0};
  const std::size_t fin = svg.find('"', debut + 10);
  std::string points = svg.substr(debut + 10, fin - debut - 10);
  std::replace(points.begin(), points.end(), 'L', ' ');
  std::istringstream in(points);
  std::array<double, 4> b{1e9, -1e9, 1e9, -1e9};
  for (double x, y; in >> x >> y;) b = {std::min(b[0], x), std::max(b[1], x), std::min(b[2], y), std::max(b[3], y)};
  return b;
}

// The sides (pixels) of the first path of the drawing: the diagram's curve.
std::vector<std::array<double, 4>> cotes_du_chemin(const std::string& svg) {
  std::vector<std::array<double, 4>> cotes;
  const std::size_t debut = svg.find("<path d=\"M");
  if (debut == std::string::npos) return cotes;
  std::string points = svg.substr(debut + 10, svg.find('"', debut + 10) - debut - 10);
  std::replace(points.begin(), points.end(), 'L', ' ');
  std::istringstream in(points);
  double xa = 0, ya = 0;
  if (!(in >> xa >> ya)) return cotes;
  for (double x, y; in >> x >> y; xa = x, ya = y) cotes.push_back({xa, ya, x, y});
  return cotes;
}

// Every red line end lies in the declared size, and every label whole: its
// box (10 pixels a character, 12 above the baseline and 4 below) too.
void verifier_dans_le_dessin(const marques_rouges& m, const std::string& cas) {
  ASSERT_GT(m.largeur, 0.0) << cas;
  const auto dedans = [&](double x, double y) { return x >= 0 && x <= m.largeur && y >= 0 && y <= m.hauteur; };
  for (const auto& l : m.lignes) {
    EXPECT_TRUE(dedans(l[0], l[1]) && dedans(l[2], l[3]))
        << cas << ": line " << l[0] << " " << l[1] << " " << l[2] << " " << l[3];
  }
  for (const auto& t : m.textes) {
    const double g = t.x + t.dx, base = t.y + t.dy;
    EXPECT_TRUE(dedans(g, base - 12) && dedans(g + 10.0 * static_cast<double>(t.mot.size()), base + 4))
        << cas << ": label " << t.mot << " at " << g << " " << base;
  }
}

const std::string donnees = beton_c30 + acier_b500 + poutre_ba();

// "E3", "F12": a letter and a number.
std::string libelle(char lettre, int numero) {
  std::string s(1, lettre);
  s += std::to_string(numero);
  return s;
}

}  // namespace

// The ratio (s - d)/s of the legend for forces 0.2 % and 1 % inside and
// outside the capacity of a column 0.40 x 0.40 with four bars of 25 mm at
// 0.05 from its sides, along the three rays where that capacity has a closed
// form (EN 1992-1-1 3.1.7 parabola-rectangle law, n = 2, eps_c2 2 per mil,
// eps_cu2 3.5 per mil, f_cd = 20 MPa; f_yd = 500 / 1.15 MPa; the bars carry
// nothing in compression and the concrete is whole around them):
// - compression: the whole concrete at f_cd, N_c = b h f_cd;
// - tension: the four bars at f_yd, N_t = 4 A f_yd;
// - bending at N = 0: the two bottom bars at f_yd balance the block of depth
//   x = T / (alpha b f_cd), alpha = 1 - r/3, its resultant beta x below the
//   top, beta = 1 - (1/2 - r^2/12) / alpha, r = eps_c2 / eps_cu2; the top bars
//   lie in the compressed depth: M = T (h/2 - beta x) + T 0.15.
// The verdict of each force says on which side it lies; its ratio is above 1
// inside and below 1 outside, and differs from 1 by at most its relative gap
// g = |k - 1| / k (the distance to the boundary is at most the gap along the
// ray), plus 0.1 % for the polygon of 100 points that stands for the curve.
TEST(JustDiagramme, RapportPresDuBord) {
  constexpr double b = 0.4, fcd = 20.0, fyd = 500.0 / 1.15, ec2 = 0.002, ecu2 = 0.0035, eud = 0.05;
  const double a_barre = std::numbers::pi * 0.025 * 0.025 / 4;
  const double n_c = b * b * fcd;
  const double n_t = 4 * a_barre * fyd;
  const double r = ec2 / ecu2, alpha = 1 - r / 3, beta = 1 - (0.5 - r * r / 12) / alpha;
  const double t = 2 * a_barre * fyd, x = t / (alpha * b * fcd);
  ASSERT_GT(x, 0.05);                           // the top bars compressed
  ASSERT_LT(ecu2 * (0.35 - x) / x, eud);        // the bottom bars within their strain
  ASSERT_GT(ecu2 * (0.35 - x) / x, fyd / 2e5);  // and yielding
  const double m_rd = t * (b / 2 - beta * x) + t * 0.15;

  struct cas {
    std::string nom;
    std::array<double, 2> capacite;  // (N, My)
  };
  const std::vector<cas> rayons = {{"compression", {n_c, 0.0}}, {"traction", {-n_t, 0.0}}, {"flexion", {0.0, m_rd}}};
  const std::vector<double> facteurs = {0.99, 0.998, 1.002, 1.01};
  std::vector<std::array<double, 2>> efforts;
  for (const cas& c : rayons)
    for (const double k : facteurs) efforts.push_back({k * c.capacite[0], k * c.capacite[1]});
  const std::string colonne =
      "SECT S TITR 'poteau'\nCONT BETON TITR 'beton' MATE C30\n"
      "POIN NUME 1 Y -0.2 Z -0.2 NUME 2 Y 0.2 Z -0.2 NUME 3 Y 0.2 Z 0.2 NUME 4 Y -0.2 Z 0.2 FIN_POIN\n"
      "FERR ACIERS TITR 'aciers' MATE HA DIAM 25\n"
      "POIN NUME 11 Y -0.15 Z -0.15 NUME 12 Y 0.15 Z -0.15 NUME 13 Y 0.15 Z 0.15 NUME 14 Y -0.15 Z 0.15 FIN_POIN\n"
      "FIN_FERR\nFIN_CONT\nFIN_SECT\n";
  const resultat_cas run = executer_vek(beton_c30 + acier_b500 + colonne + charges_ponderees(efforts));
  ASSERT_EQ(run.statut, 0) << run.console;
  int e = 0;
  for (const cas& c : rayons) {
    for (const double k : facteurs) {
      ++e;
      const std::string nom = c.nom + " x " + std::to_string(k);
      const std::string titre = libelle('F', e);
      const bool dedans = k < 1.0;
      EXPECT_TRUE(contient_ligne(run.console, (dedans ? " ==> Equilibre sous :" : " ==> Non Equilibre sous :") + titre))
          << nom << "\n" << run.console;
      const std::vector<std::string> ligne = champs_ligne(run.txt, "Diagramme:N/My", libelle('E', e));
      ASSERT_EQ(ligne.size(), 8u) << nom;
      const double rapport = std::stod(ligne[7]);
      const double ecart = std::abs(k - 1.0) / k;
      if (dedans) {
        EXPECT_GT(rapport, 1.0) << nom;
        EXPECT_LE(rapport, 1.0 + ecart + 1e-3) << nom;
      } else {
        EXPECT_LT(rapport, 1.0) << nom;
        EXPECT_GE(rapport, 1.0 - ecart - 1e-3) << nom;
      }
    }
  }
}

// The window holds the diagram and every force: a force a little beyond the
// diagram is drawn where it lies (a cross), one far beyond it (a unit slip:
// N 150 for 150 kN) at the window's edge as an arrow toward it; every mark
// and every label lies whole inside the drawing, the diagram keeps its
// scale. The beam carries My 0.170 and N from -0.41 to 3.0.
TEST(JustDiagramme, FenetreTenantLesEfforts) {
  struct cas {
    std::string nom;
    std::vector<std::array<double, 2>> efforts;
    int croix;
    int fleches;
  };
  const std::vector<cas> table = {
      {"dedans et au-dela du diagramme", {{0.0, 0.1}, {0.0, 0.3}, {-0.5, -0.1}}, 3, 0},
      {"glissement d'unite en compression", {{150.0, 0.1}, {0.0, 0.1}}, 1, 1},
      {"glissement d'unite en traction", {{-150.0, 0.1}, {0.0, 0.1}}, 1, 1},
      {"moment lointain des deux signes", {{0.0, 50.0}, {0.0, -50.0}, {1.0, 0.1}}, 1, 2},
      {"loin en biais", {{1000.0, -1000.0}}, 0, 1},
  };
  for (const cas& c : table) {
    const resultat_cas r = executer_vek(donnees + charges_ponderees(c.efforts));
    ASSERT_EQ(r.statut, 0) << c.nom << "\n" << r.console;
    ASSERT_EQ(r.svg.size(), 1u) << c.nom;
    const std::string& svg = r.svg.begin()->second;
    EXPECT_EQ(svg.find('*'), std::string::npos) << c.nom;
    const marques_rouges m = lire_marques(svg);
    // A cross is two lines, an arrow its shaft and two sides of its head.
    EXPECT_EQ(m.lignes.size(), static_cast<std::size_t>(2 * c.croix + 3 * c.fleches)) << c.nom;
    EXPECT_EQ(m.textes.size(), c.efforts.size()) << c.nom;
    verifier_dans_le_dessin(m, c.nom);
    // The diagram keeps its scale: a third of the box of the marks, so more
    // than a quarter of the window (800 x 400) once the margins are added.
    const std::array<double, 4> courbe = boite_du_chemin(svg);
    EXPECT_GT(courbe[1] - courbe[0], 800.0 / 4) << c.nom;
    EXPECT_GT(courbe[3] - courbe[2], 400.0 / 4) << c.nom;
  }
}

// Forces drawn at one place get one mark and one label naming them all; the
// labels of marks close to each other do not overlap.
TEST(JustDiagramme, ForcesConfondues) {
  const resultat_cas r =
      executer_vek(donnees + charges_ponderees({{0.0, 0.1}, {0.5, 0.05}, {0.0, 0.1}, {0.5, 0.05}, {0.0, 0.104}}));
  ASSERT_EQ(r.statut, 0) << r.console;
  ASSERT_EQ(r.svg.size(), 1u);
  const marques_rouges m = lire_marques(r.svg.begin()->second);
  std::vector<std::string> mots;
  for (const auto& t : m.textes) mots.push_back(t.mot);
  EXPECT_EQ(mots, (std::vector<std::string>{"E1, E3", "E2, E4", "E5"}));
  EXPECT_EQ(m.lignes.size(), 6u);
  verifier_dans_le_dessin(m, "confondues");
  // E5 lies a few pixels from E1 and E3: its label is not written over theirs.
  const auto boite = [](const marques_rouges::texte& t) {
    return std::array<double, 4>{t.x + t.dx, t.x + t.dx + 10.0 * static_cast<double>(t.mot.size()), t.y + t.dy - 12,
                                 t.y + t.dy + 4};
  };
  const auto a = boite(m.textes[0]), b = boite(m.textes[2]);
  EXPECT_TRUE(a[1] <= b[0] || b[1] <= a[0] || a[3] <= b[2] || b[3] <= a[2])
      << a[0] << " " << a[2] << " / " << b[0] << " " << b[2];
  // The legend keeps one row per force.
  for (int e = 1; e <= 5; ++e) EXPECT_EQ(champs_ligne(r.txt, "Diagramme:N/My", libelle('E', e)).size(), 8u);
}

namespace {

// A text of a drawing: its box in pixels as the drawing library estimates it
// (utl_04_boite_texte_svg, from its point, offset, rotation and anchor), its
// words, and whether it is red (a label of the marks).
struct texte_dessin {
  utl_04_boite_pixels boite;
  std::string mot;
  bool rouge;
};

std::vector<texte_dessin> lire_textes(const std::string& svg) {
  std::vector<texte_dessin> textes;
  for (const std::string& l : lignes_de(svg)) {
    if (l.find("<text") == std::string::npos) continue;
    const std::size_t a = l.find("> "), b = l.find("</text>");
    const std::string mot = l.substr(a + 2, b - a - 2);
    const std::size_t r = l.find("rotate(");
    utl_04_texte_opt opt{.opt_angle_degree = r == std::string::npos ? 0 : std::stoi(l.substr(r + 7)),
                         .opt_ancre_fin = l.find("text-anchor=\"end\"") != std::string::npos};
    textes.push_back({utl_04_boite_texte_svg(mot, {attribut(l, "x"), attribut(l, "y")},
                                             {attribut(l, "dx"), attribut(l, "dy")}, opt),
                      mot, l.find("rgb(255,  0,  0)") != std::string::npos});
  }
  return textes;
}

bool recouvrent(const utl_04_boite_pixels& a, const utl_04_boite_pixels& b) {
  return a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas;
}

// True when the segment from (x1, y1) to (x2, y2) passes inside the box:
// sampled every tenth of a pixel.
bool traverse(const std::array<double, 4>& s, const utl_04_boite_pixels& b) {
  const double n = std::ceil(10 * std::hypot(s[2] - s[0], s[3] - s[1])) + 1;
  for (double k = 0; k <= n; ++k) {
    const double x = s[0] + (s[2] - s[0]) * k / n, y = s[1] + (s[3] - s[1]) * k / n;
    if (x > b.gauche && x < b.droite && y > b.haut && y < b.bas) return true;
  }
  return false;
}

}  // namespace

// The labels stand beside their marks, inside the window (800 x 400), off
// the values and names of the axes, off every mark and off each other, in a
// crowded drawing: twelve forces at one point (one label on three lines),
// five far forces whose arrows meet at the window's top (one label), three
// far tensions with neighbouring arrows, and forces next to the values of
// the vertical axis. Every force is named in the drawing or left to the
// legend.
TEST(JustDiagramme, EtiquettesAlEcart) {
  std::vector<std::array<double, 2>> efforts(12, {0.0, 0.1});
  for (const double m : {0.05, 0.1, 0.15, 0.2, 0.25}) efforts.push_back({150.0, m});
  for (const double n : {-30.0, -20.0, -10.0}) efforts.push_back({n, 3.0});
  for (const double n : {0.6, 1.2, 1.8, 2.4}) efforts.push_back({n, 0.01});
  const resultat_cas r = executer_vek(donnees + charges_ponderees(efforts));
  ASSERT_EQ(r.statut, 0) << r.console;
  ASSERT_EQ(r.svg.size(), 1u);
  const std::string& svg = r.svg.begin()->second;
  const marques_rouges m = lire_marques(svg);
  const std::vector<texte_dessin> textes = lire_textes(svg);
  std::vector<utl_04_boite_pixels> etiquettes;
  std::string noms;
  for (const texte_dessin& t : textes) {
    if (!t.rouge) continue;
    const auto& lt = m.textes[etiquettes.size()];
    etiquettes.push_back(vek_boite_etiquette({t.mot}, lt.x + lt.dx, lt.y + lt.dy));
    noms += t.mot + " ";
  }
  // E1 to E12 at (0, 0.1), just inside the diagram's bottom, on the tick
  // of 0.100: the curve runs through that value below the axis, which is
  // written above it, beside their mark, where their label stood; with no
  // other place beside the mark, they are left to the legend. E13 to E17 on
  // two lines, then one label each but E24 (N 2.4, on the vertical axis just
  // under the curve): the curve, the value 3.00 and the label of E13 to E17
  // (below the value 6.00, which the arrows of those far forces push right
  // of its tick) take every place beside its mark; it is named in the legend.
  EXPECT_EQ(noms.find("E1 "), std::string::npos) << noms;
  EXPECT_NE(svg.find("text-anchor=\"end\" class=\"valeur-axe-x\"> 0.100</text>"), std::string::npos) << svg;
  EXPECT_NE(noms.find("E13, E14, E15, E16, E17 "), std::string::npos) << noms;
  for (int e = 18; e <= 23; ++e) EXPECT_NE(noms.find(libelle('E', e) + " "), std::string::npos) << noms;
  EXPECT_EQ(champs_ligne(r.txt, "Diagramme:N/My", "E24").size(), 8u);
  for (std::size_t i = 0; i < etiquettes.size(); ++i) {
    const utl_04_boite_pixels& b = etiquettes[i];
    EXPECT_TRUE(b.gauche >= 0 && b.droite <= 800 && b.haut >= 0 && b.bas <= 400) << i;
    for (const texte_dessin& t : textes) {
      if (!t.rouge) {
        EXPECT_FALSE(recouvrent(b, t.boite)) << i << " over " << t.mot;
      }
    }
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(recouvrent(b, etiquettes[j])) << i << " over " << j;
    for (const auto& s : m.lignes) EXPECT_FALSE(traverse(s, b)) << i << " crossed by a mark";
    for (const auto& s : cotes_du_chemin(svg)) EXPECT_FALSE(traverse(s, b)) << i << " crossed by the curve";
  }
}
