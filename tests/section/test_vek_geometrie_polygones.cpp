// Plane geometry of the polygons of a section: the crossing rule, distances
// between segments and to a polygon's sides, where the boundary of a polygon
// lies against another (inside, outside, touching), whether a point lies in a
// region of concrete and where a segment crosses its boundary, and the room
// a line of bars has in it. Expected values from the coordinates, by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "section/vek_geometrie_polygones.hpp"
#include "section/vek_parametres_section.hpp"

namespace {

using polygone = std::vector<vek_point_plan>;

const polygone carre_unite = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A U open upwards: 3 x 2 less the notch from y = 1 to 2 above z = 1.
const polygone u_ouvert = {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

TEST(VekGeometriePolygones, PointDansPolygoneParLaRegleDesCroisements) {
  const struct {
    vek_point_plan p;
    bool dedans;
  } cas[] = {
      {{0.5, 0.5}, true},
      {{0, 0.5}, true},    // left side: inside
      {{1, 0.5}, false},   // right side: outside
      {{0.5, 1}, false},   // upper side: outside
      {{0.5, 0}, true},    // lower side: inside
      {{1.5, 0.5}, false},
      {{-1e-9, 0.5}, false},
  };
  for (const auto& c : cas) EXPECT_EQ(vek_point_dans_polygone(carre_unite, c.p), c.dedans) << c.p[0] << " " << c.p[1];
  EXPECT_FALSE(vek_point_dans_polygone(polygone{}, {0, 0}));
  EXPECT_FALSE(vek_point_dans_polygone(u_ouvert, {1.5, 1.5}));  // in the notch
  EXPECT_TRUE(vek_point_dans_polygone(u_ouvert, {2.5, 1.5}));   // in an arm
}

TEST(VekGeometriePolygones, DistanceEntreSegments) {
  const vek_point_plan a = {0, 0}, b = {1, 0};
  const struct {
    const char* quoi;
    vek_point_plan c, d;
    double distance;
  } cas[] = {
      {"qui se croisent", {0.5, -1}, {0.5, 1}, 0},
      {"qui se touchent au bout", {1, 0}, {1, 1}, 0},
      {"parallele a 1", {0, 1}, {1, 1}, 1},
      {"dans le prolongement", {2, 0}, {3, 0}, 1},
      {"en biais", {1.5, 0.5}, {2, 0.5}, std::sqrt(0.5)},
      {"reduit a un point au-dessus", {0.25, 0.3}, {0.25, 0.3}, 0.3},
  };
  for (const auto& c : cas) {
    EXPECT_DOUBLE_EQ(vek_distance_segments(a, b, c.c, c.d), c.distance) << c.quoi;
    EXPECT_DOUBLE_EQ(vek_distance_segments(c.c, c.d, a, b), c.distance) << c.quoi;
  }
  EXPECT_DOUBLE_EQ(vek_distance_point_segment({2, 2}, a, b), std::sqrt(5.0));
}

// The boundary of p against q: first vertex inside, first vertex outside,
// first side reaching inside, first side reaching outside (1-based, 0 none).
struct attendu {
  int point_dedans, point_dehors, cote_dedans, cote_dehors;
};

void verifier(const polygone& p, const polygone& q, const attendu& a, const char* quoi) {
  polygone tous = p;
  tous.insert(tous.end(), q.begin(), q.end());
  const double tolerance = vek_tolerance_contact(vek_taille_points(tous), 0);
  const vek_bord_polygone r = vek_situer_bord_polygone(p, q, tolerance);
  EXPECT_EQ(r.point_dedans, a.point_dedans) << quoi;
  EXPECT_EQ(r.point_dehors, a.point_dehors) << quoi;
  EXPECT_EQ(r.cote_dedans, a.cote_dedans) << quoi;
  EXPECT_EQ(r.cote_dehors, a.cote_dehors) << quoi;
}

TEST(VekGeometriePolygones, BordDUnPolygoneContreUnAutre) {
  const struct {
    const char* quoi;
    polygone p, q;
    attendu a;
  } cas[] = {
      {"carre au milieu", {{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}}, carre_unite, {1, 0, 1, 0}},
      // Vertices 1 and 2 and side 1 on the lower side of the square.
      {"contre le cote inferieur", {{0.25, 0}, {0.75, 0}, {0.75, 0.5}, {0.25, 0.5}}, carre_unite, {3, 0, 2, 0}},
      {"a moins de la tolerance du cote", {{0.25, -5e-7}, {0.75, -5e-7}, {0.75, 0.5}, {0.25, 0.5}}, carre_unite,
       {3, 0, 2, 0}},
      {"a plus de la tolerance du cote", {{0.25, -2e-6}, {0.75, -2e-6}, {0.75, 0.5}, {0.25, 0.5}}, carre_unite,
       {3, 1, 2, 1}},
      {"le meme carre", carre_unite, carre_unite, {0, 0, 0, 0}},
      {"carre voisin contre le cote droit", {{1, 0}, {2, 0}, {2, 1}, {1, 1}}, carre_unite, {0, 2, 0, 1}},
      // Side 1 crosses the right side at (1, 0.25).
      {"a cheval sur le cote droit", {{0.5, 0.25}, {1.5, 0.25}, {1.5, 0.75}, {0.5, 0.75}}, carre_unite,
       {1, 2, 1, 1}},
      {"plus grand autour", {{-1, -1}, {2, -1}, {2, 2}, {-1, 2}}, carre_unite, {0, 1, 0, 1}},
      // Every vertex in the arms; sides 1 and 3 cross the notch.
      {"par-dessus l encoche", {{0.5, 1.5}, {2.5, 1.5}, {2.5, 1.8}, {0.5, 1.8}}, u_ouvert, {1, 0, 1, 1}},
      // Every vertex on the sides of the notch, sides 1 and 3 across it.
      {"dans l encoche contre ses bords", {{1, 1.5}, {2, 1.5}, {2, 1.8}, {1, 1.8}}, u_ouvert, {0, 0, 0, 1}},
      // Side 3 runs along the bottom of the notch from (2, 1) to (1, 1).
      {"sous l encoche contre son fond", {{0.5, 0.5}, {2.5, 0.5}, {2.5, 1}, {0.5, 1}}, u_ouvert, {1, 0, 1, 0}},
  };
  for (const auto& c : cas) verifier(c.p, c.q, c.a, c.quoi);
}

TEST(VekGeometriePolygones, PlaceDUneLigneDansLeBeton) {
  // A 0.4 x 0.6 rectangle about the origin less a 0.2 x 0.2 square hollow.
  const vek_region_beton r = {{{-0.2, -0.3}, {0.2, -0.3}, {0.2, 0.3}, {-0.2, 0.3}},
                              {{{-0.1, -0.1}, {0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}}}};
  const struct {
    const char* quoi;
    vek_point_plan a, b;
    double marge;
    bool place;
  } cas[] = {
      // The upper side offset by 0.0425: 0.0425 from it and from both lateral sides.
      {"cote superieur decale", {0.1575, 0.2575}, {-0.1575, 0.2575}, 0.0425, true},
      {"marge plus grande", {0.1575, 0.2575}, {-0.1575, 0.2575}, 0.05, false},
      // Above the hollow, 0.0425 from its upper side.
      {"au-dessus de l evidement", {-0.1425, 0.1425}, {0.1425, 0.1425}, 0.0425, true},
      {"a travers l evidement", {-0.15, 0}, {0.15, 0}, 0.01, false},
      {"point dans l evidement", {0, 0}, {0, 0}, 0.01, false},
      {"point hors du contour", {0.5, 0}, {0.5, 0}, 0.01, false},
      {"a travers le cote droit", {0.15, -0.2}, {0.3, -0.2}, 0.01, false},
      {"point dans le beton", {0.15, 0.2}, {0.15, 0.2}, 0.05, true},
  };
  const double tolerance = vek_tolerance_contact(r);
  for (const auto& c : cas) EXPECT_EQ(vek_segment_dans_region(r, c.a, c.b, c.marge, tolerance), c.place) << c.quoi;
  EXPECT_TRUE(vek_point_dans_region(r, {0.15, 0}));
  EXPECT_FALSE(vek_point_dans_region(r, {0, 0}));
}

// A region 4 x 2 less a square hollow (0.5 to 1.5 both ways) and a duct of
// radius 0.5 about (3, 1): which points are in its concrete, their distance
// to the outline's sides, where a segment crosses its boundaries (parameters
// along the segment, ends excluded), and the room a segment has by the duct.
TEST(VekGeometriePolygones, RegionDeBetonPointsDistancesCroisements) {
  const vek_region_beton r = {{{0, 0}, {4, 0}, {4, 2}, {0, 2}},
                              {{{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}},
                              {{{3, 1}, 0.5}}};
  const struct {
    vek_point_plan p;
    bool dans_region;
    double distance_cotes;  // to the sides of the outline
  } points[] = {
      {{2, 1}, true, 1},
      {{1, 1}, false, 1},             // in the hollow
      {{3, 1}, false, 1},             // at the duct's centre
      {{3.4, 1}, false, 0.6},         // 0.4 from it: in the duct
      {{3.5, 1}, true, 0.5},          // on its circle: concrete
      {{3.6, 1}, true, 0.4},
      {{0.5, 0.25}, true, 0.25},
      {{5, 3}, false, std::sqrt(2.0)},  // beyond the corner (4, 2)
  };
  for (const auto& c : points) {
    EXPECT_EQ(vek_point_dans_region(r, c.p), c.dans_region) << c.p[0] << " " << c.p[1];
    EXPECT_DOUBLE_EQ(vek_distance_cotes_polygone(r.contour, c.p), c.distance_cotes) << c.p[0] << " " << c.p[1];
  }
  EXPECT_EQ(vek_distance_cotes_polygone(polygone{}, {0, 0}), std::numeric_limits<double>::infinity());

  const struct {
    const char* quoi;
    vek_point_plan a, b;
    std::vector<double> t;  // sorted
  } segments[] = {
      // Across everything along z = 1: the outline at y = 0 and 4, the
      // hollow at 0.5 and 1.5, the duct at 2.5 and 3.5.
      {"a travers tout", {-1, 1}, {5, 1}, {1.0 / 6, 0.25, 2.5 / 6, 3.5 / 6, 4.5 / 6, 5.0 / 6}},
      {"tangent a la gaine", {2.5, 1.5}, {3.5, 1.5}, {}},
      {"du centre de la gaine vers le haut", {3, 1}, {3, 3}, {0.25, 0.5}},
      {"jusqu au cote, bout exclu", {2, 1}, {2, 2}, {}},
      {"le long du fond de l evidement, cotes paralleles exclus", {0.2, 0.5}, {1.8, 0.5}, {0.1875, 0.8125}},
  };
  for (const auto& c : segments) {
    std::vector<double> t;
    vek_croisements_region(r, c.a, c.b, t);
    std::sort(t.begin(), t.end());
    ASSERT_EQ(t.size(), c.t.size()) << c.quoi;
    for (std::size_t k = 0; k < t.size(); ++k) EXPECT_NEAR(t[k], c.t[k], 1e-15) << c.quoi << " " << k;
  }

  // Above the duct at z = 1.7: 0.2 from its circle, 0.3 from the upper side.
  const double tolerance = vek_tolerance_contact(r);
  EXPECT_TRUE(vek_segment_dans_region(r, {2.5, 1.7}, {3.5, 1.7}, 0.2, tolerance));
  EXPECT_FALSE(vek_segment_dans_region(r, {2.5, 1.7}, {3.5, 1.7}, 0.25, tolerance));
}

// A grid of cells of side 2 finds, among the points filed, every one at
// most 1 from a place (and none 3 cells away), wherever the places lie: at
// the origin, 1E5 m off, and 1E30 m off, where the cells past 1E18 from the
// grid's origin are merged into the outermost.
TEST(VekGeometriePolygones, GrilleDesPointsProches) {
  for (const double o : {0.0, 1e5, -1e5}) {
    SCOPED_TRACE(o);
    vek_grille g({o, o}, 2);
    const vek_point_plan files[] = {{o, o}, {o + 0.9, o + 0.4}, {o + 1, o}, {o - 0.6, o - 0.8}, {o + 6, o}, {o, o - 7}};
    for (int i = 0; i < 6; ++i) g.ajouter(files[i], i);
    const struct {
      vek_point_plan p;
      std::vector<int> proches;  // within 1 of p
      std::vector<int> loin;     // 3 cells or more away
    } cas[] = {
        {{o, o}, {0, 1, 2, 3}, {4, 5}},
        {{o + 0.5, o + 0.5}, {0, 1, 2}, {4, 5}},
        {{o + 6.5, o - 0.5}, {4}, {0, 1, 2, 3, 5}},
        {{o, o - 6.1}, {5}, {0, 1, 2, 4}},
    };
    for (const auto& c : cas) {
      std::vector<int> trouves;
      g.pour_voisins(c.p, [&](int i) { trouves.push_back(i); });
      for (const int i : c.proches) EXPECT_NE(std::count(trouves.begin(), trouves.end(), i), 0) << i;
      for (const int i : c.loin) EXPECT_EQ(std::count(trouves.begin(), trouves.end(), i), 0) << i;
      for (const int i : trouves) EXPECT_EQ(std::count(trouves.begin(), trouves.end(), i), 1) << i;
    }
  }
  vek_grille g({0, 0}, 1e-9);
  g.ajouter({1e30, 1e30}, 0);
  g.ajouter({1e30 + 1e15, 1e30}, 1);
  g.ajouter({-1e30, 0}, 2);
  std::vector<int> trouves;
  g.pour_voisins({1e30, 1e30}, [&](int i) { trouves.push_back(i); });
  std::sort(trouves.begin(), trouves.end());
  EXPECT_EQ(trouves, (std::vector<int>{0, 1}));
}

}  // namespace
