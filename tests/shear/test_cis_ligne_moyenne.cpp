// The mean line of one branch of a solid section: its points and the end
// thicknesses of its segments against plane geometry worked out here, the
// cleaning of the bounding lines, and every failure with its console lines.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/unites.hpp"
#include "shear/cis_determination_parois_minces_selon_pcp_interne.hpp"

namespace {

struct pt {
  double y, z;
};

// What one call gave.
struct ligne_moyenne {
  int ier1 = 0;
  int nlm = 0;
  std::array<int, 2> nl = {0, 0};
  std::vector<pt> points;                       // the mean line
  std::vector<std::array<double, 2>> epaisseurs;  // per segment: start, end
  std::string console;
};

// Runs the mean line of the branch bounded by the two lines, given from
// `origine`, the console captured.
ligne_moyenne calculer(const std::vector<pt>& ligne_1, const std::vector<pt>& ligne_2, int ier1 = 0,
                       std::array<double, 2> origine = {0, 0}) {
  const int n = 10 * static_cast<int>(ligne_1.size() + ligne_2.size());
  cis_table<double> yb(2, n), zb(2, n), yc(2, n), zc(2, n), ym(1, n), zm(1, n), ed(1, n), ef(1, n);
  ligne_moyenne r;
  r.nl = {static_cast<int>(ligne_1.size()), static_cast<int>(ligne_2.size())};
  for (std::size_t i = 0; i < ligne_1.size(); ++i) yb(1, int(i) + 1) = ligne_1[i].y, zb(1, int(i) + 1) = ligne_1[i].z;
  for (std::size_t i = 0; i < ligne_2.size(); ++i) yb(2, int(i) + 1) = ligne_2[i].y, zb(2, int(i) + 1) = ligne_2[i].z;
  r.ier1 = ier1;
  plt_vider_tout();
  ::testing::internal::CaptureStdout();
  cis_determination_ligne_moyenne(yb, zb, r.nl, yc, zc, ym, zm, r.nlm, ed, ef, r.ier1, origine);
  plt_vider_tout();
  r.console = ::testing::internal::GetCapturedStdout();
  if (r.ier1 == ier1) {
    for (int k = 1; k <= r.nlm; ++k) r.points.push_back({ym(k), zm(k)});
    for (int k = 1; k < r.nlm; ++k) r.epaisseurs.push_back({ed(k), ef(k)});
  }
  return r;
}

double distance(pt a, pt b) { return std::hypot(b.y - a.y, b.z - a.z); }

// Where the line through a and b meets the line through c and d.
pt intersection(pt a, pt b, pt c, pt d) {
  const double det = (b.y - a.y) * (d.z - c.z) - (b.z - a.z) * (d.y - c.y);
  const double t = ((c.y - a.y) * (d.z - c.z) - (c.z - a.z) * (d.y - c.y)) / det;
  return {a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

}  // namespace

// A strip 1.0 long and 0.2 thick: the mean line joins the midpoints of the
// cross sides, thickness 0.2 at both ends.
TEST(CisLigneMoyenne, BandeRectangulaire) {
  const ligne_moyenne r = calculer({{0, 0}, {1, 0}}, {{0, 0.2}, {1, 0.2}});
  ASSERT_EQ(r.ier1, 0) << r.console;
  EXPECT_EQ(r.console, "");
  ASSERT_EQ(r.nlm, 2);
  EXPECT_NEAR(r.points[0].y, 0, 1e-15);
  EXPECT_NEAR(r.points[0].z, 0.1, 1e-15);
  EXPECT_NEAR(r.points[1].y, 1, 1e-15);
  EXPECT_NEAR(r.points[1].z, 0.1, 1e-15);
  EXPECT_NEAR(r.epaisseurs[0][0], 0.2, 1e-15);
  EXPECT_NEAR(r.epaisseurs[0][1], 0.2, 1e-15);
}

// A trapezoid whose long sides meet at an apex: the mean segment lies on the
// bisector of the sides' angle, its end thicknesses are in the ratio of the
// widths across the branch along the normals at its ends, and the trapezoid
// on it keeps the area.
TEST(CisLigneMoyenne, TrapezeAuSommetDesCotes) {
  const pt p1{0, 0}, p2{1, 0}, p3{0, 0.4}, p4{1, 0.2};
  const ligne_moyenne r = calculer({p1, p2}, {p3, p4});
  ASSERT_EQ(r.ier1, 0) << r.console;
  ASSERT_EQ(r.nlm, 2);
  // The apex and the bisector of the angle P1-apex-P3.
  const pt apex = intersection(p1, p2, p3, p4);
  const double l1 = distance(apex, p1), l3 = distance(apex, p3);
  const pt dir{(p1.y - apex.y) / l1 + (p3.y - apex.y) / l3, (p1.z - apex.z) / l1 + (p3.z - apex.z) / l3};
  const pt loin{apex.y + dir.y, apex.z + dir.z};
  const pt i1 = intersection(apex, loin, p1, p3), i2 = intersection(apex, loin, p2, p4);
  EXPECT_NEAR(r.points[0].y, i1.y, 1e-12);
  EXPECT_NEAR(r.points[0].z, i1.z, 1e-12);
  EXPECT_NEAR(r.points[1].y, i2.y, 1e-12);
  EXPECT_NEAR(r.points[1].z, i2.z, 1e-12);
  // Widths across along the normals to the mean segment.
  const pt normale{-(i2.z - i1.z), i2.y - i1.y};
  auto largeur = [&](pt i) {
    const pt j{i.y + normale.y, i.z + normale.z};
    return distance(intersection(i, j, p1, p2), intersection(i, j, p3, p4));
  };
  const double e1 = largeur(i1), e2 = largeur(i2);
  const double debut = r.epaisseurs[0][0], fin = r.epaisseurs[0][1];
  EXPECT_NEAR(debut / fin, e1 / e2, 1e-12);
  EXPECT_NEAR((debut + fin) / 2 * distance(i1, i2), 0.3, 1e-12);  // the trapezoid's area
}

// Points 2 and 3 of a bounding line 0.015 apart: point 3 goes, and the
// three-point line completes the other one with the crossing of its middle
// vertex's bisector, so that the mean line has three points.
TEST(CisLigneMoyenne, PointRetireEtLigneCompletee) {
  const ligne_moyenne r = calculer({{0, 0}, {0.5, 0}, {0.515, 0}, {1, 0}}, {{0, 0.2}, {1, 0.2}});
  ASSERT_EQ(r.ier1, 0) << r.console;
  EXPECT_EQ(r.nl[0], 3);
  EXPECT_EQ(r.nl[1], 2);
  ASSERT_EQ(r.nlm, 3);
  const pt attendus[] = {{0, 0.1}, {0.5, 0.1}, {1, 0.1}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(r.points[k].y, attendus[k].y, 1e-12) << k;
    EXPECT_NEAR(r.points[k].z, attendus[k].z, 1e-12) << k;
  }
  for (const auto& e : r.epaisseurs) {
    EXPECT_NEAR(e[0], 0.2, 1e-12);
    EXPECT_NEAR(e[1], 0.2, 1e-12);
  }
}

// A crossing within 0.01 of an end of a segment is refused there: with the
// other line ending 0.005 past the vertical bisector, the counts differ.
TEST(CisLigneMoyenne, CroisementTropPresDUneExtremite) {
  const ligne_moyenne accepte = calculer({{0, 0}, {0.5, 0}, {1, 0}}, {{0, 0.2}, {0.515, 0.2}});
  EXPECT_EQ(accepte.ier1, 0) << accepte.console;
  EXPECT_EQ(accepte.nlm, 3);
  const ligne_moyenne refuse = calculer({{0, 0}, {0.5, 0}, {1, 0}}, {{0, 0.2}, {0.505, 0.2}}, 4);
  EXPECT_EQ(refuse.ier1, 5);
  EXPECT_EQ(refuse.console,
            "  - Determination De Ligne Moyenne De Branche Impossible\n"
            " ligne 1 Completee / Points De Rencontre Des Bissectrices Menees De Ligne 2\n"
            " et Ligne 2 Completee / Points De Rencontre Des Bissectrices Menees De Ligne 1\n"
            " ayant Des Nombres De Points Differents     3     2\n"
            " - coordonnees Des Points Des 2 Lignes Delimitant La Branche Initiale ...\n"
            " 0.000000E+00 0.000000E+00 0.500000E+00 0.000000E+00 0.100000E+01 0.000000E+00\n"
            " 0.000000E+00 0.200000E+00 0.505000E+00 0.200000E+00\n"
            " et La Branche Completee\n"
            " 0.000000E+00 0.000000E+00 0.500000E+00 0.000000E+00 0.100000E+01 0.000000E+00\n"
            " 0.000000E+00 0.200000E+00 0.505000E+00 0.200000E+00\n");
}

// Every failure: one more in ier1 and its exact console lines.
TEST(CisLigneMoyenne, EchecsEtLeursMessages) {
  struct cas {
    const char* nom;
    std::vector<pt> ligne_1, ligne_2;
    std::string console;
    std::array<double, 2> origine = {0, 0};  // of the lines' coordinates
  };
  const cas table[] = {
      {"ligne reduite a un point",
       {{1.5, -2.25}, {1.51, -2.25}},
       {{1.5, -2}, {2.5, -2}},
       "  - Nombre Insuffisant De Points Sur Ligne De Branche Reduite\n"
       " 0.150000E+01 -.225000E+01\n"},
      // The bisector of (0.4, 0) leans forward onto segment 2 of line 2, that
      // of (0.45, -0.2) is vertical onto segment 1.
      {"bissectrices dans le mauvais ordre",
       {{0, 0}, {0.4, 0}, {0.45, -0.2}, {0.5, 0}, {1, 0}},
       {{0, 1}, {0.6, 1}, {2, 1}},
       "  - Projections De Bissectrices\n"
       " de Ligne De Branche Dans Le Mauvais Ordre\n"
       " 0.000000E+00 0.000000E+00 0.400000E+00 0.000000E+00 0.450000E+00 -.200000E+00\n"
       " 0.500000E+00 0.000000E+00 0.100000E+01 0.000000E+00\n"
       " 0.000000E+00 0.100000E+01 0.600000E+00 0.100000E+01 0.200000E+01 0.100000E+01\n"},
      // The same two crossings on one segment: the second falls behind the first.
      {"quadrilatere reduit a un triangle",
       {{0, 0}, {0.4, 0}, {0.45, -0.2}, {0.5, 0}, {1, 0}},
       {{0, 1}, {2, 1}},
       "  - Quadrilatere De Branche Reduit A Un Triangle\n"
       " 0.000000E+00 0.000000E+00 0.400000E+00 0.000000E+00 0.450000E+00 -.200000E+00\n"
       " 0.500000E+00 0.000000E+00 0.100000E+01 0.000000E+00\n"
       " 0.000000E+00 0.100000E+01 0.200000E+01 0.100000E+01\n"},
      // The bisector of the corner (1, 0) meets line 2 at y = 0.8, past its end.
      {"nombres de points differents",
       {{0, 0}, {1, 0}, {1, 1}},
       {{0, 0.2}, {0.5, 0.2}},
       "  - Determination De Ligne Moyenne De Branche Impossible\n"
       " ligne 1 Completee / Points De Rencontre Des Bissectrices Menees De Ligne 2\n"
       " et Ligne 2 Completee / Points De Rencontre Des Bissectrices Menees De Ligne 1\n"
       " ayant Des Nombres De Points Differents     3     2\n"
       " - coordonnees Des Points Des 2 Lignes Delimitant La Branche Initiale ...\n"
       " 0.000000E+00 0.000000E+00 0.100000E+01 0.000000E+00 0.100000E+01 0.100000E+01\n"
       " 0.000000E+00 0.200000E+00 0.500000E+00 0.200000E+00\n"
       " et La Branche Completee\n"
       " 0.000000E+00 0.000000E+00 0.100000E+01 0.000000E+00 0.100000E+01 0.100000E+01\n"
       " 0.000000E+00 0.200000E+00 0.500000E+00 0.200000E+00\n"},
      {"points confondus",
       {{0, 0}, {1, 0}},
       {{0, 0.005}, {1, 0.2}},
       "  - Points De Lignes De Branche Confondus\n"
       " 0.000000E+00 0.000000E+00 0.100000E+01 0.000000E+00\n"
       " 0.000000E+00 0.500000E-02 0.100000E+01 0.200000E+00\n"},
      // The same lines given from (1E5, -1E5): their points written where they lie.
      {"points confondus a 1E5",
       {{0, 0}, {1, 0}},
       {{0, 0.005}, {1, 0.2}},
       "  - Points De Lignes De Branche Confondus\n"
       " 0.100000E+06 -.100000E+06 0.100001E+06 -.100000E+06\n"
       " 0.100000E+06 -.100000E+06 0.100001E+06 -.999998E+05\n",
       {100000, -100000}},
      // P4 lies on the line of P1 P2: the corner P2 is a straight angle.
      {"angle plat",
       {{0, 0}, {1, 0}},
       {{0, 0.2}, {2, 0}},
       "  Angle Interne De Quadrilatere\n"
       " de Branche Voisin De 0 Ou 180 Degres\n"
       " 0.000000E+00 0.000000E+00 0.100000E+01 0.000000E+00 0.000000E+00 0.200000E+00\n"
       " 0.200000E+01 0.000000E+00\n"},
      // Sides symmetric about the vertical through their apex (1, 2.5), and the
      // cross side P2 P4 vertical.
      {"quadrilatere 1 a bissectrice verticale",
       {{0, 0}, {0.4, 1}},
       {{2, 0}, {0.4, 4}},
       "  - Quadrilatere 1 De Branche\n"
       " ligne Moyenne Parallele A Un Cote Extremite\n"
       " 0.000000E+00 0.000000E+00 0.400000E+00 0.100000E+01 0.200000E+01 0.000000E+00\n"
       " 0.400000E+00 0.400000E+01\n"},
      // The second quadrilateral's apex (0, 4) lies above the end (0, 1) of the
      // first mean segment, and its far cross side is vertical; each line's
      // middle vertex has a horizontal bisector through the other's, refused.
      {"quadrilatere courant a rayon vertical",
       {{-1, 0}, {-1.5, 1}, {0.5, 5}},
       {{1, 0}, {1.5, 1}, {0.5, 3}},
       "  - Quadrilatere Courant De Branche\n"
       " ligne Moyenne Parallele A Un Cote Extremite\n"
       " -.150000E+01 0.100000E+01 0.500000E+00 0.500000E+01 0.150000E+01 0.100000E+01\n"
       " 0.500000E+00 0.300000E+01\n"},
  };
  for (const cas& c : table) {
    const ligne_moyenne r = calculer(c.ligne_1, c.ligne_2, 7, c.origine);
    EXPECT_EQ(r.ier1, 8) << c.nom;
    EXPECT_EQ(r.console, c.console) << c.nom;
  }
}

// A mean segment shorter than 0.02: six labelled lines, the thicknesses
// untouched. The points, given from (1000, -2000), are written where they lie.
TEST(CisLigneMoyenne, SegmentMoyenTropCourt) {
  double debut = -1, fin = -1;
  int ier1 = 2;
  plt_vider_tout();
  ::testing::internal::CaptureStdout();
  cis_calcul_epaisseur_equivalente_quadrilatere(0, 0, 0.01, 0, 0, 0.2, 0.01, 0.2, 0, 0.1, 0.01, 0.1, 0.002, debut,
                                                fin, ier1, {1000, -2000});
  plt_vider_tout();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "  - 2 Points De Ligne Moyenne Trop Rapproches\n"
            "Coin A du quadrangle      0.100000E+04 -.200000E+04\n"
            "Coin B du quadrangle      0.100001E+04 -.200000E+04\n"
            "Coin C du quadrangle      0.100000E+04 -.199980E+04\n"
            "Coin D du quadrangle      0.100001E+04 -.199980E+04\n"
            "Point d\xE9" "but ligne moyenne 0.100000E+04 -.199990E+04\n"
            "Point fin   ligne moyenne 0.100001E+04 -.199990E+04\n");
  EXPECT_EQ(ier1, 3);
  EXPECT_EQ(debut, -1);
  EXPECT_EQ(fin, -1);
}

// A horizontal mean segment is measured across vertically on the lines of the
// long sides, without a test of their verticality: on a vertical long side
// there is no finite width, and the segment is refused.
TEST(CisLigneMoyenne, LargeurNonDefinieRefusee) {
  double debut = -1, fin = -1;
  int ier1 = 0;
  plt_vider_tout();
  ::testing::internal::CaptureStdout();
  cis_calcul_epaisseur_equivalente_quadrilatere(0, 0, 0, 1, 1, 0, 1.2, 1, 0.2, 0.5, 0.8, 0.5, 0.5, debut, fin, ier1,
                                                {0, 0});
  plt_vider_tout();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "  - Intersection Indefinie Dans La Construction De La Ligne Moyenne\n"
            " 0.000000E+00 0.000000E+00 0.000000E+00 0.100000E+01 0.100000E+01 0.000000E+00\n"
            " 0.120000E+01 0.100000E+01\n");
  EXPECT_EQ(ier1, 1);
  EXPECT_EQ(debut, -1);
}

// The end thicknesses of a quadrilateral keep its area and follow the widths
// measured along the normals (a mean segment aslant across two parallel sides).
TEST(CisLigneMoyenne, EpaisseursDUnQuadrilatereBiais) {
  double debut = 0, fin = 0;
  int ier1 = 0;
  // Long sides z = 0 and z = 0.3 from y = 0 to 2; mean segment from (0, 0.15) to (2, 0.25).
  cis_calcul_epaisseur_equivalente_quadrilatere(0, 0, 2, 0, 0, 0.3, 2, 0.3, 0, 0.15, 2, 0.25, 0.6, debut, fin, ier1,
                                                {0, 0});
  ASSERT_EQ(ier1, 0);
  // Along the normal of slope -20 both widths are 0.3 sqrt(1 + 1/400).
  EXPECT_NEAR(debut, fin, 1e-12);
  EXPECT_NEAR((debut + fin) / 2 * std::hypot(2, 0.1), 0.6, 1e-12);
}

// Quadrilateral checks: the shoelace area of P1 P3 P4 P2, and a corner within
// 0.573 degree of a straight angle refused (cosine above 0.99995).
TEST(CisLigneMoyenne, ControleDesAngles) {
  double s = -1;
  int ier1 = 0;
  vek_controle_angles_interieurs(0, 0, 2, 0, 0, 1, 1, 1, s, ier1, {0, 0});
  EXPECT_EQ(ier1, 0);
  EXPECT_NEAR(s, 1.5, 1e-15);
  // P2 = (1, 0) seen from P1 and P4 = (2, tan 0.5 deg): 0.5 degree from straight.
  const double pente = std::tan(0.5 * 3.141592653589793 / 180);
  plt_vider_tout();
  ::testing::internal::CaptureStdout();
  s = -1;
  vek_controle_angles_interieurs(0, 0, 1, 0, 0, 1, 2, pente, s, ier1, {0, 0});
  plt_vider_tout();
  const std::string console = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier1, 1);
  EXPECT_EQ(s, -1);
  EXPECT_EQ(console.substr(0, 32), "  Angle Interne De Quadrilatere\n");
  // 0.6 degree passes.
  vek_controle_angles_interieurs(0, 0, 1, 0, 0, 1, 2, std::tan(0.6 * 3.141592653589793 / 180), s, ier1, {0, 0});
  EXPECT_EQ(ier1, 1);
}
