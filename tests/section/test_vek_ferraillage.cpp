// Reinforcement zones and steel plates: the sides of a polygon by face, the
// "PROF", "OPTI", "SELE" and "LITS" blocks, the automatic layouts of an
// outline (bar positions against the offset polygon computed here, counts,
// spacings and their warning, circles), the rebuild for a number of bars per
// layer, and the command errors.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "commun/capture.hpp"
#include "section/vek_classe_segment.hpp"
#include "section/vek_gestion_segments.hpp"
#include "section_test.hpp"

namespace {

constexpr double pi = 3.141592653589793;
constexpr double pi_simple = 3.1415927410125732;  // pi held in single precision

// Input reals reach the program in single precision.
double lu(double x) { return double(static_cast<float>(x)); }

// Distance from a bar centre to the concrete faces with the default cover and
// the bar of the last default selection (P_25): d/2 + c.
const double delta_defaut = 0.025 / 2 + double(0.03f);

// A rectangle of width l and height h centred at the origin, counter-clockwise
// from its lower left corner, points 1 to 4.
std::string rectangle(double l, double h) {
  std::ostringstream s;
  s << "POIN NUME 1 Y " << -l / 2 << " Z " << -h / 2 << " NUME 2 Y " << l / 2 << " Z " << -h / 2 << " NUME 3 Y "
    << l / 2 << " Z " << h / 2 << " NUME 4 Y " << -l / 2 << " Z " << h / 2 << " FIN_POIN ";
  return s.str();
}

// A section named `nom` made of one outline `contour` (points and anything
// else of its block) holding the reinforcement zones `ferraillages`.
std::string section(const std::string& nom, const std::string& contour, const std::string& ferraillages) {
  return "SECT " + nom + " TITR 's' CONT C TITR 'c' MATE LOI " + contour + ferraillages +
         " FIN_CONT FIN_SECT FIN_VEK\n";
}

// An automatic reinforcement zone with these options.
std::string ferr(const std::string& nom, const std::string& options) {
  return " FERR " + nom + " TITR 'f' MATE HA OPTI " + options + " FIN_OPTI FIN_FERR ";
}

int numero_section = 0;
std::string nouveau_nom() { return "FE" + std::to_string(++numero_section); }

vek_ferraillage& ferraillage(const std::string& section, const char* nom) {
  vek_zone* z = zone_nommee(section.c_str(), nom);
  EXPECT_NE(z, nullptr);
  return static_cast<vek_ferraillage&>(*z);
}

double distance(const point_lu& a, const point_lu& b) { return std::hypot(a.y - b.y, a.z - b.z); }

void attendu_pres(const std::vector<point_lu>& p, const std::vector<std::pair<double, double>>& attendu,
                  const std::string& cas) {
  ASSERT_EQ(p.size(), attendu.size()) << cas;
  for (std::size_t i = 0; i < p.size(); ++i) {
    EXPECT_NEAR(p[i].y, attendu[i].first, 1e-12) << cas << " barre " << i + 1;
    EXPECT_NEAR(p[i].z, attendu[i].second, 1e-12) << cas << " barre " << i + 1;
  }
}

// ---- Sides by face

uef_vector points(const std::vector<std::pair<double, double>>& xy) {
  uef_vector v;
  v.creer("points", vek_point{});
  int n = 0;
  for (const auto& [y, z] : xy) {
    vek_point p;
    p.m_y = y;
    p.m_z = z;
    p.m_numero_point = ++n;
    v.ajouter(p);
  }
  return v;
}

struct faces_test {
  uef_vector sup, inf, droite, gauche, complete;
  faces_test() {
    for (uef_vector* l : {&sup, &inf, &droite, &gauche, &complete}) l->creer("segments", vek_segment{});
  }
  void selectionner(const uef_vector& p, double angle, bool strict) {
    bool erco = false;
    vek_selectionner_segments_contour(p, 7, angle, strict, sup, inf, droite, gauche, complete, erco);
    EXPECT_FALSE(erco);
  }
};

// The side numbers in a list.
std::vector<int> numeros(const uef_vector& l) {
  std::vector<int> r;
  for (int i = 1; i <= l.nombre(); ++i) r.push_back(vek_element<vek_segment>(l, i).m_le_numero_segment);
  return r;
}

TEST(VekFaces, CarreDansLesDeuxSens) {
  const uef_vector direct = points({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  faces_test f;
  f.complete.ajouter(vek_segment{});  // sides are numbered after those already listed
  f.selectionner(direct, 0.1, true);
  EXPECT_EQ(numeros(f.inf), std::vector<int>{2});
  EXPECT_EQ(numeros(f.droite), std::vector<int>{3});
  EXPECT_EQ(numeros(f.sup), std::vector<int>{4});
  EXPECT_EQ(numeros(f.gauche), std::vector<int>{5});
  EXPECT_EQ(numeros(f.complete), (std::vector<int>{2147483647, 2, 3, 4, 5}));
  const vek_segment s1 = vek_element<vek_segment>(f.complete, 2);
  EXPECT_EQ(s1.m_le_numero_zone, 7);
  EXPECT_EQ(s1.m_le_centre.m_y, 0.5);
  EXPECT_EQ(s1.m_le_centre.m_z, 0);
  const vek_point& o = s1.m_le_point_origine;
  EXPECT_EQ(o.m_vec_bissectrice[0], 0.7071067811865475);
  EXPECT_EQ(o.m_vec_bissectrice[1], 0.7071067811865475);
  EXPECT_EQ(o.m_vec_orthogonal[0], 0);
  EXPECT_EQ(o.m_vec_orthogonal[1], 1);
  EXPECT_EQ(o.m_angle_bissectrice, -pi / 4);
  EXPECT_FALSE(o.m_est_entrant);
  // Calling again with the same complete list numbers the new sides after.
  f.selectionner(direct, 0.1, true);
  EXPECT_EQ(numeros(f.sup), (std::vector<int>{4, 8}));

  // Clockwise: no side runs its face's way; without the strict option each
  // goes to its face.
  const uef_vector inverse = points({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  faces_test g;
  g.selectionner(inverse, 0.1, true);
  EXPECT_EQ(g.sup.nombre() + g.inf.nombre() + g.droite.nombre() + g.gauche.nombre(), 0);
  EXPECT_EQ(g.complete.nombre(), 4);
  faces_test h;
  h.selectionner(inverse, 0.1, false);
  EXPECT_EQ(numeros(h.gauche), std::vector<int>{1});
  EXPECT_EQ(numeros(h.sup), std::vector<int>{2});
  EXPECT_EQ(numeros(h.droite), std::vector<int>{3});
  EXPECT_EQ(numeros(h.inf), std::vector<int>{4});
}

TEST(VekFaces, AngleLimiteEtMiHauteur) {
  // A trapezium whose upper side rises to the left: with its own angle as the
  // limit it is neither flat nor steep.
  const uef_vector p = points({{0, 0}, {4, 0}, {4, 1}, {0, 2}});
  vek_segment haut;
  haut.m_le_point_origine = vek_element<vek_point>(p, 3);
  haut.m_le_point_extremite = vek_element<vek_point>(p, 4);
  const double angle = vek_angle_reduit_vecteurs(vek_angle_segment_vecteur(haut, {1, 0}));
  EXPECT_NEAR(angle, std::atan(0.25), 1e-15);
  faces_test f;
  f.selectionner(p, angle, true);
  EXPECT_EQ(f.sup.nombre(), 0);
  // Within the polygon's precision (1e-6 of its size over the side's
  // length, here 1e-6 x 4 / 4.12 rad) a slope is the limit itself.
  faces_test e;
  e.selectionner(p, std::nextafter(angle, 1.0), true);
  EXPECT_EQ(e.sup.nombre(), 0);
  faces_test g;
  g.selectionner(p, angle + 2e-6, true);
  EXPECT_EQ(numeros(g.sup), std::vector<int>{3});
  // Midpoints: z from 0 to 1.5, middle height 0.75. The right side (z 0 to 1)
  // crosses it; the left side (2 to 0) too. A side with an end on the middle
  // height is sorted by its midpoint: here (0, 0) (4, 0) (4, 1.5) (0, 1.5)
  // has the middle height 0.75 and no side ends there.
  EXPECT_EQ(numeros(g.droite), std::vector<int>{2});
  EXPECT_EQ(numeros(g.gauche), std::vector<int>{4});
  // A side ending exactly on the middle height does not cross it.
  const uef_vector q = points({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}});
  // Midpoints z: 0, 1, 2, 1.5, 1, 0.5: middle height 1. Side 4 (1,2)->(1,1)
  // ends on it and side 6 (0,1)->(0,0) starts on it: upper and lower by their
  // midpoints; side 5 lies on it (upper).
  faces_test h;
  h.selectionner(q, 0.1, false);
  EXPECT_EQ(numeros(h.sup), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(numeros(h.droite), std::vector<int>{2});
  EXPECT_EQ(numeros(h.inf), (std::vector<int>{1, 6}));
  EXPECT_EQ(h.gauche.nombre(), 0);
}

// A side within the largest slope of the horizontal is an upper or lower
// face even where it crosses the middle height; steeper, it is lateral.
// A slab 1.2 x 0.2 whose faces slope 14 degrees (tan 0.25): midpoints' z
// from -0.15 to 0.15, middle height 0, crossed by both faces.
TEST(VekFaces, FaceEnPenteSelonLaDeviation) {
  const uef_vector p = points({{-0.6, -0.25}, {0.6, 0.05}, {0.6, 0.25}, {-0.6, -0.05}});
  for (const bool strict : {true, false}) {
    SCOPED_TRACE(strict);
    faces_test f;
    f.selectionner(p, 20 * pi / 180, strict);
    // The vertical sides cross no middle line: by their midpoints, when not strict.
    EXPECT_EQ(numeros(f.inf), strict ? std::vector<int>{1} : (std::vector<int>{1, 4}));
    EXPECT_EQ(numeros(f.sup), strict ? std::vector<int>{3} : (std::vector<int>{2, 3}));
    faces_test g;
    g.selectionner(p, 10 * pi / 180, strict);
    EXPECT_EQ(g.sup.nombre() + g.inf.nombre(), strict ? 0 : 2);  // the vertical sides, by their midpoints
    // Steeper than 10 degrees both cross it: lateral, both on the right
    // (midpoints at y 0, the middle width); only side 1 rises.
    EXPECT_EQ(numeros(g.droite), strict ? std::vector<int>{1} : (std::vector<int>{1, 3}));
    EXPECT_EQ(g.gauche.nombre(), 0);
  }
}

// A square turned by 45 degrees has every side at the default largest slope:
// none is a face in strict mode, wherever it lies (its sides' angles are
// pi/4 only within rounding, which the place changes).
TEST(VekFaces, CarreTourneA45DegresNulleFace) {
  for (const double y0 : {0.0, 10.0, 1e5}) {
    SCOPED_TRACE(y0);
    const double a = std::sqrt(0.5) * 0.4;
    faces_test f;
    f.selectionner(points({{y0, -a}, {y0 + a, 0}, {y0, a}, {y0 - a, 0}}), pi / 4, true);
    EXPECT_EQ(f.sup.nombre() + f.inf.nombre() + f.droite.nombre() + f.gauche.nombre(), 0);
  }
}

// The faces of a polygon follow it wherever it lies and whatever its size:
// a rectangle 0.4 x 0.7 (its lower side exactly flat) scaled and moved,
// beyond 1000 on either axis and either side of the origin included.
TEST(VekFaces, MemesFacesEnToutLieuEtToutesTailles) {
  const std::vector<std::pair<double, double>> r = {{0, 0}, {0.4, 0}, {0.4, 0.7}, {0, 0.7}};
  const struct {
    double echelle, y0, z0;
  } cas[] = {{1, 0, 0},    {1, 2999.8, 2999.65}, {5, 1000, 2000}, {5, 2000, 0},
             {1e-3, 0, 0}, {1, -5000, -1e4},     {20, 1e5, -1e5}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.echelle << " (" << c.y0 << ", " << c.z0 << ")");
    std::vector<std::pair<double, double>> yz;
    for (const auto& [y, z] : r) yz.push_back({c.y0 + c.echelle * y, c.z0 + c.echelle * z});
    faces_test f;
    f.selectionner(points(yz), pi / 4, true);
    EXPECT_EQ(numeros(f.inf), (std::vector<int>{1}));
    EXPECT_EQ(numeros(f.droite), (std::vector<int>{2}));
    EXPECT_EQ(numeros(f.sup), (std::vector<int>{3}));
    EXPECT_EQ(numeros(f.gauche), (std::vector<int>{4}));
  }
}

TEST(VekFaces, CoinRentrantDUnL) {
  const uef_vector p = points({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  faces_test f;
  f.selectionner(p, pi / 4, true);
  // Side 3 ends and side 4 starts at the inner corner (1, 1).
  const vek_segment s3 = vek_element<vek_segment>(f.complete, 3);
  const vek_segment s4 = vek_element<vek_segment>(f.complete, 4);
  EXPECT_TRUE(s3.m_le_point_extremite.m_est_entrant);
  EXPECT_TRUE(s4.m_le_point_origine.m_est_entrant);
  EXPECT_FALSE(s3.m_le_point_origine.m_est_entrant);
  for (const vek_point* c : {&s3.m_le_point_extremite, &s4.m_le_point_origine}) {
    EXPECT_NEAR(c->m_vec_bissectrice[0], -std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(c->m_vec_bissectrice[1], -std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(std::sin(std::abs(c->m_angle_bissectrice)), std::sqrt(0.5), 1e-15);
  }
  EXPECT_EQ(s3.m_le_point_extremite.m_vec_orthogonal, (vek_vecteur{0, -1}));  // inward normal of (2,1)->(1,1)
  EXPECT_EQ(s4.m_le_point_origine.m_vec_orthogonal, (vek_vecteur{-1, 0}));
}

// A point laid on a side (the middle of a line of three points), whose
// rounding turns the outline by a few 1E-17 rad to the left or to the right:
// the corner there is flat, its bisector the side's inward normal, its
// offset the cover itself (sin of the half angle 1).
TEST(VekFaces, CoinPlatAuArrondiPres) {
  const double l = std::hypot(1.0, 0.3);
  for (const double z : {std::nextafter(0.15, 1.0), std::nextafter(0.15, 0.0)}) {
    SCOPED_TRACE(z);
    faces_test f;
    f.selectionner(points({{0, 0}, {0.5, z}, {1, 0.3}, {0, 1}}), pi / 4, true);
    const vek_point& c = vek_element<vek_segment>(f.complete, 2).m_le_point_origine;
    EXPECT_NEAR(c.m_vec_bissectrice[0], -0.3 / l, 1e-12);
    EXPECT_NEAR(c.m_vec_bissectrice[1], 1 / l, 1e-12);
    EXPECT_NEAR(std::sin(std::abs(c.m_angle_bissectrice)), 1, 1e-12);
  }
}

// Sides written on one line are one line: its sides go to the face of the
// whole line, sorted by the line (its midpoint, its slope, whether it
// crosses the middle height), and each after the first prolongs the one
// before it. A strip 1.0 x 0.3 with a point in the middle of its lower side
// and one low on its right side (z 0.05): whole, the right side crosses the
// middle height 0.15, and so it does written in two; a polygon written from
// the middle of its lower side closes that line round its first point.
TEST(VekFaces, CotesSurUneLigneSontUneFace) {
  for (const bool strict : {true, false}) {
    SCOPED_TRACE(strict);
    faces_test f;
    f.selectionner(points({{-0.5, 0}, {0.1, 0}, {0.5, 0}, {0.5, 0.05}, {0.5, 0.3}, {-0.5, 0.3}}), pi / 4, strict);
    EXPECT_EQ(numeros(f.inf), (std::vector<int>{1, 2}));
    EXPECT_EQ(numeros(f.droite), (std::vector<int>{3, 4}));
    EXPECT_EQ(numeros(f.sup), (std::vector<int>{5}));
    EXPECT_EQ(numeros(f.gauche), (std::vector<int>{6}));
    std::vector<bool> prolonge;
    for (int i = 1; i <= f.complete.nombre(); ++i)
      prolonge.push_back(vek_element<vek_segment>(f.complete, i).m_prolonge);
    EXPECT_EQ(prolonge, (std::vector<bool>{false, true, false, true, false, false}));
    // The point in the middle of a line is no corner: its bisector is the
    // line's inward normal.
    const vek_point& milieu = vek_element<vek_segment>(f.complete, 2).m_le_point_origine;
    EXPECT_NEAR(milieu.m_vec_bissectrice[0], 0, 1e-15);
    EXPECT_NEAR(milieu.m_vec_bissectrice[1], 1, 1e-15);
    EXPECT_NEAR(std::sin(std::abs(milieu.m_angle_bissectrice)), 1, 1e-15);
  }
  // Written from the middle of the lower side, moved far and made small or large.
  for (const double echelle : {1.0, 1e-3, 1e3}) {
    for (const double y0 : {0.0, 1e3, -2.0}) {
      SCOPED_TRACE(testing::Message() << echelle << " " << y0);
      std::vector<std::pair<double, double>> yz;
      for (const auto& [y, z] :
           std::vector<std::pair<double, double>>{{0, 0}, {0.5, 0}, {0.5, 0.3}, {-0.5, 0.3}, {-0.5, 0}})
        yz.push_back({y0 + echelle * y, y0 + echelle * z});
      faces_test g;
      g.selectionner(points(yz), pi / 4, true);
      EXPECT_EQ(numeros(g.inf), (std::vector<int>{1, 5}));
      EXPECT_TRUE(vek_element<vek_segment>(g.inf, 1).m_prolonge);   // side 1 goes on from side 5
      EXPECT_FALSE(vek_element<vek_segment>(g.inf, 2).m_prolonge);  // side 5 starts at the corner
      EXPECT_EQ(numeros(g.droite), (std::vector<int>{2}));
      EXPECT_EQ(numeros(g.sup), (std::vector<int>{3}));
      EXPECT_EQ(numeros(g.gauche), (std::vector<int>{4}));
    }
  }
  // A point off the line by more than the polygon's precision (1e-6 of its
  // size) makes a corner; a side laid back along the line is no prolongation.
  faces_test h;
  h.selectionner(points({{-0.5, 0}, {0, -2e-6}, {0.5, 0}, {0.5, 0.3}, {-0.5, 0.3}}), pi / 4, true);
  EXPECT_EQ(numeros(h.inf), (std::vector<int>{1, 2}));
  EXPECT_FALSE(vek_element<vek_segment>(h.inf, 2).m_prolonge);
  faces_test k;
  k.selectionner(points({{0, 0}, {1, 0}, {0.5, 0}, {0.5, 1}}), pi / 4, false);
  EXPECT_FALSE(vek_element<vek_segment>(k.complete, 2).m_prolonge);
}

// ---- Layouts of a rectangle 0.4 wide and 0.6 high

TEST_F(SectionTest, DispositionsDUnRectangle) {
  const double y = 0.2 - delta_defaut;  // the offset rectangle, computed here
  const double z = 0.3 - delta_defaut;
  const double l = 2 * z;                   // its height
  const struct {
    const char* options;
    std::vector<std::pair<double, double>> barres;
    double longueur;
  } cas[] = {
      // Upper side from (y, z) to (-y, z): 0.315 long, 2 gaps, 3 bars.
      {"DISP SUPE STRI", {{y, z}, {0, z}, {-y, z}}, 2 * y},
      {"DISP INFE STRI", {{-y, -z}, {0, -z}, {y, -z}}, 2 * y},
      // Lateral sides 0.515 long, 3 gaps, inner bars only (right, then left).
      {"DISP LATE STRI",
       {{y, -z + l / 3}, {y, -z + 2 * l / 3}, {-y, z - l / 3}, {-y, z - 2 * l / 3}},
       2 * l},
      // Every side: one bar per corner.
      {"DISP PERI STRI",
       {{-y, -z}, {0, -z}, {y, -z},
        {y, -z + l / 3}, {y, -z + 2 * l / 3}, {y, z},
        {0, z}, {-y, z},
        {-y, z - l / 3}, {-y, z - 2 * l / 3}},
       2 * (2 * y + l)},
  };
  for (const auto& c : cas) {
    const std::string nom = nouveau_nom();
    ASSERT_FALSE(executer(section(nom, rectangle(0.4, 0.6), ferr("F", c.options)))) << c.options << console_;
    const vek_ferraillage& f = ferraillage(nom, "F");
    const auto p = points_zone(f);
    attendu_pres(p, c.barres, c.options);
    EXPECT_NEAR(f.m_longueur_ferraillage, c.longueur, 1e-12) << c.options;
    EXPECT_EQ(f.m_diametre_zone, 0.025);
    EXPECT_EQ(f.m_liste_selection_aciers.nombre(), 2);
    EXPECT_EQ(f.m_enrobage, double(0.03f));
    EXPECT_EQ(f.m_ecartement_aciers_max, double(0.2f));
    EXPECT_EQ(f.m_ecartement_aciers_min, double(0.05f));
    EXPECT_EQ(f.m_angle_horizontal_max, 0.7853981633974483);
    EXPECT_EQ(f.m_nb_lits, 1);
    EXPECT_EQ(f.m_distance_lits, 0.025);
    // In the store: one zone of type 1004 on the bars, inside the outline.
    const int s = vek_get_numero_sc2_section(nom);
    EXPECT_EQ(type_store(s, f.get_numero_zone_sc2()), 1004);
    EXPECT_EQ(mere_store(s, f.get_numero_zone_sc2()), 1);
    EXPECT_EQ(points_zone_store(s, f.get_numero_zone_sc2()).size(), p.size());
    EXPECT_EQ(params_store(s, f.get_numero_zone_sc2()).first, pi_simple * (0.025 * 0.025) / 4);
    for (const auto& b : p) EXPECT_GE(b.numero, 40001);
  }
  EXPECT_NEAR(2 * (2 * y + l), 1.66, 1e-6);
}

// Bars on one open side: ceil(L / s_max) gaps and both ends, whatever the
// width; the gaps lie within the limits, or the warning is written.
TEST_F(SectionTest, BarresDUnCoteOuvert) {
  const struct {
    double largeur;
    const char* options;
  } cas[] = {{0.4, ""}, {0.6, ""}, {1.0, ""}, {1.9, ""}, {0.4, "E_MA 0.1"}, {1.0, "E_MA 0.3 E_MI 0.25"},
             {0.6, "E_MI 0.15"},
             // Equal limits (one spacing asked for), in either order: 0.415 in 5
             // gaps of 0.083, 0.315 in 4 of 0.07875, below 0.1 (warned).
             {0.5, "E_MI 0.1 E_MA 0.1"}, {0.4, "E_MA 0.1 E_MI 0.1"}};
  // The occurrences of a text in the error file.
  const auto compter = [](const std::string& texte, const std::string& motif) {
    int n = 0;
    for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
    return n;
  };
  int avertissements = 0;
  for (const auto& c : cas) {
    const std::string nom = nouveau_nom();
    const std::string options = std::string("DISP SUPE STRI ") + c.options;
    ASSERT_FALSE(executer(section(nom, rectangle(c.largeur, 0.6), ferr("F", options)))) << options << console_;
    const vek_ferraillage& f = ferraillage(nom, "F");
    const double longueur = 2 * (c.largeur / 2 - delta_defaut);
    const double s_max = f.m_ecartement_aciers_max;
    const double s_min = f.m_ecartement_aciers_min;
    const auto p = points_zone(f);
    const int gaps = static_cast<int>(std::ceil(longueur / s_max));
    ASSERT_EQ(static_cast<int>(p.size()), gaps + 1) << c.largeur << " " << c.options;
    double ecart_max = 0, ecart_min = 1;
    for (std::size_t i = 1; i < p.size(); ++i) {
      EXPECT_NEAR(distance(p[i - 1], p[i]), longueur / gaps, 1e-12);
      ecart_max = std::max(ecart_max, distance(p[i - 1], p[i]));
      ecart_min = std::min(ecart_min, distance(p[i - 1], p[i]));
    }
    EXPECT_DOUBLE_EQ(f.m_espacement_max_effectif, ecart_max);
    EXPECT_DOUBLE_EQ(f.m_espacement_min_effectif, ecart_min);
    EXPECT_DOUBLE_EQ(f.m_espacement_moyen_effectif, longueur / gaps);
    const bool hors_limites = ecart_max > s_max || ecart_min < s_min;
    EXPECT_EQ(ligne_console(" ATTENTION  - Espacements max ou min non verifies : "), hors_limites)
        << c.largeur << " " << c.options;
    // The warning goes to the error file too, with its four lines of values.
    avertissements += hors_limites ? 1 : 0;
    const std::string e = erreurs();
    EXPECT_EQ(compter(e, " ATTENTION  - Espacements max ou min non verifies : \n"), avertissements);
    EXPECT_EQ(compter(e, "  - Ecartement_aciers_min   : "), avertissements);
  }
}

TEST_F(SectionTest, AvertissementDEspacementSurLaConsole) {
  const std::string nom = nouveau_nom();
  // 0.6 wide: the offset side 0.515 in 3 gaps of 0.17167 with E_MI 0.18.
  ASSERT_FALSE(executer(section(nom, rectangle(0.6, 0.6), ferr("F", "DISP SUPE STRI E_MI 0.18")))) << console_;
  const double ecart = (0.6 - 2 * delta_defaut) / 3;
  const std::vector<std::string> lignes = lignes_de(console_);
  const auto debut = std::find(lignes.begin(), lignes.end(), " ATTENTION  - Espacements max ou min non verifies :");
  ASSERT_NE(debut, lignes.end()) << console_;
  ASSERT_GE(lignes.end() - debut, 5);
  EXPECT_EQ(debut[1], en_console_ligne("  - Espacement max effectif : " + vek_chaine_numerique_double(ecart).str()));
  EXPECT_EQ(debut[2], en_console_ligne("  - Espacement min effectif : " + vek_chaine_numerique_double(ecart).str()));
  EXPECT_EQ(debut[3], "  - Ecartement_aciers_max   : 0.20000");
  EXPECT_EQ(debut[4], "  - Ecartement_aciers_min   : 0.18000");
  // The same five lines in the error file.
  const std::string ecart_texte = vek_chaine_numerique_double(ecart).str();
  EXPECT_NE(erreurs().find(" ATTENTION  - Espacements max ou min non verifies : \n"
                           "  - Espacement max effectif : " + ecart_texte + "\n"
                           "  - Espacement min effectif : " + ecart_texte + "\n"
                           "  - Ecartement_aciers_max   : 0.20000        \n"
                           "  - Ecartement_aciers_min   : 0.18000        \n"),
            std::string::npos)
      << erreurs();
}

TEST_F(SectionTest, DeuxLitsEtGroupesDeBarres) {
  const std::string nom = nouveau_nom();
  ASSERT_FALSE(executer(section(nom, rectangle(0.4, 0.6), ferr("F", "DISP SUPE STRI LITS 2 DIST 40 GROU 2")))) << console_;
  const vek_ferraillage& f = ferraillage(nom, "F");
  // A pair of 25 mm bars is laid as the bar of its area, 25 sqrt(2) mm: its
  // disc's edge at the cover.
  const double delta_paire = double(0.03f) + 0.025 * std::sqrt(2.0) / 2;
  const double y = 0.2 - delta_paire;
  const double z = 0.3 - delta_paire;
  // The second layer moves along the side's normal, 0.04 lower.
  const double z2 = z - lu(40) / 1000;
  attendu_pres(points_zone(f), {{y, z}, {0, z}, {-y, z}, {y, z2}, {0, z2}, {-y, z2}}, "deux lits");
  EXPECT_NEAR(z, 0.3 - 0.03 - 0.0176777, 1e-6);
  EXPECT_NEAR(z2, 0.2123223, 1e-6);
  EXPECT_NEAR(f.m_longueur_ferraillage, 2 * y, 1e-12);  // the first layer only
  // Steel area: bars times bars per group times pi d2 / 4.
  const int s = vek_get_numero_sc2_section(nom);
  const double aire_barre = params_store(s, f.get_numero_zone_sc2()).first;
  EXPECT_EQ(aire_barre, 2 * pi_simple * (0.025 * 0.025) / 4);
  EXPECT_NEAR(6 * aire_barre, 6 * 2 * pi * 0.025 * 0.025 / 4, 1e-9);  // pi in single precision
  // Gaps measured on the first N / 2 bars.
  EXPECT_NEAR(f.m_espacement_max_effectif, y, 1e-12);

  // Two layers all round: 20 bars, none twice, the second layer of each side
  // ending short of the neighbour's.
  const std::string nom2 = nouveau_nom();
  ASSERT_FALSE(executer(section(nom2, rectangle(0.4, 0.6), ferr("F", "DISP PERI STRI LITS 2 DIST 40")))) << console_;
  const auto p = points_zone(ferraillage(nom2, "F"));
  ASSERT_EQ(p.size(), 20u);
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t j = i + 1; j < p.size(); ++j) EXPECT_GT(distance(p[i], p[j]), 0.001);
}

// The selections are ranked from the smallest bar, whatever order they were
// written in, and the positions laid for the largest.
TEST_F(SectionTest, SelectionsRangeesDuPlusPetitAuPlusGrand) {
  const struct {
    std::vector<const char*> ordres;
    std::vector<int> diametres;
  } cas[] = {
      {{"P_12 P_10", "P_10 P_12"}, {10, 12}},
      {{"P_16 P_10 P_12", "P_12 P_16 P_10", "P_10 P_12 P_16"}, {10, 12, 16}},
      {{"P_25 P_8 P_25", "P_8 P_25 P_25"}, {8, 25, 25}},
  };
  for (const auto& c : cas) {
    std::vector<point_lu> premiers;
    for (const char* ordre : c.ordres) {
      const std::string nom = nouveau_nom();
      ASSERT_FALSE(executer(section(nom, rectangle(0.4, 0.6),
                                    ferr("F", std::string("DISP INFE STRI SELE ") + ordre + " FIN_SELE"))))
          << ordre << console_;
      const vek_ferraillage& f = ferraillage(nom, "F");
      std::vector<int> diametres;
      for (int i = 1; i <= f.m_liste_selection_aciers.nombre(); ++i)
        diametres.push_back(vek_element<vek_selection_acier>(f.m_liste_selection_aciers, i).m_diametre_mm);
      EXPECT_EQ(diametres, c.diametres) << ordre;
      EXPECT_EQ(f.m_diametre_zone, c.diametres.back() / 1000.0) << ordre;
      EXPECT_EQ(f.diametre_disposition(), c.diametres.back() / 1000.0) << ordre;
      const auto p = points_zone(f);
      const double z = -0.3 + double(0.03f) + c.diametres.back() / 2000.0;
      ASSERT_FALSE(p.empty());
      EXPECT_NEAR(p.front().z, z, 1e-12) << ordre;
      if (premiers.empty()) premiers = p;
      ASSERT_EQ(p.size(), premiers.size()) << ordre;
      for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].y, premiers[i].y) << ordre;
        EXPECT_EQ(p[i].z, premiers[i].z) << ordre;
      }
    }
  }
}

TEST_F(SectionTest, OptionsLues) {
  const std::string nom = nouveau_nom();
  ASSERT_FALSE(executer(section(nom, rectangle(1.0, 0.6),
                                ferr("F", "DISP SUPE STRI DEVI 30 ENRO 40 E_MA 0.15 E_MI 0.06 GROU 3 "
                                          "SELE P_8 P_12 FIN_SELE"))))
      << console_;
  const vek_ferraillage& f = ferraillage(nom, "F");
  EXPECT_EQ(f.m_type_ferraillage, vek_par_ferraillage_superieur_strict);
  EXPECT_EQ(f.m_angle_horizontal_max, 1.5707963267948966 * 30 / 90);
  EXPECT_EQ(f.m_enrobage, 0.04);
  EXPECT_EQ(f.m_ecartement_aciers_max, lu(0.15));
  EXPECT_EQ(f.m_ecartement_aciers_min, lu(0.06));
  EXPECT_EQ(f.m_cardinalite_groupe, 3);
  ASSERT_EQ(f.m_liste_selection_aciers.nombre(), 2);
  EXPECT_EQ(vek_element<vek_selection_acier>(f.m_liste_selection_aciers, 1).m_diametre_mm, 8);
  EXPECT_EQ(vek_element<vek_selection_acier>(f.m_liste_selection_aciers, 2).m_diametre_mm, 12);
  EXPECT_EQ(f.m_liste_selection_aciers.label(), chaine<32>("F").str() + "_Liste_selection_aciers");
  // The bars take the largest selection's diameter; a group of 3 is laid as
  // the bar of its area, 12 sqrt(3) = 20.8 mm, its edge at the cover.
  EXPECT_EQ(f.m_diametre_zone, 0.012);
  EXPECT_EQ(f.m_distance_lits, 0.012);
  const double decalage = 0.006 * std::sqrt(3.0) + 0.04;
  const double y = 0.5 - decalage;
  const auto p = points_zone(f);
  ASSERT_EQ(p.size(), 7u);  // 0.8992 in 6 gaps of 0.1499
  EXPECT_NEAR(p.front().y, y, 1e-12);
  EXPECT_NEAR(p.back().y, -y, 1e-12);
  EXPECT_NEAR(p.front().z, 0.3 - decalage, 1e-12);
}

// The two spacings judged on their values as written, equal within the
// rounding of doubles being equal, and kept as read in that order: 0.15 and
// (0.45/3), read 0.15000000596 and 0.14999999106, equal as written, are one
// spacing, the one the file with D computes (0.15); 0.199999999 and 0.2,
// both read 0.2, are kept as written;
// 0.20000001 and 0.2 are refused in every writing.
TEST_F(SectionTest, EspacementsJugesEcrits) {
  const struct {
    const char* options;
    double min, max;  // 0: refused
  } cas[] = {
      {"E_MI 0.15 E_MA (0.45/3)", 0.15, 0.15},
      {"E_MA (0.45/3) E_MI 0.15", 0.15, 0.15},
      {"E_MI (0.05D0*3) E_MA 0.15D0", 0.05 * 3, 0.05 * 3},
      {"E_MI 0.199999999 E_MA 0.2", 0.199999999, 0.2},
      {"E_MI 0.1 E_MA 0.2", lu(0.1), lu(0.2)},
      {"E_MI 0.20000001 E_MA 0.2", 0, 0},
      {"E_MI 0.20000001D0 E_MA 0.2D0", 0, 0},
      {"E_MA 0.2 E_MI 0.20000001", 0, 0},
  };
  for (const auto& c : cas) {
    const std::string nom = nouveau_nom();
    const std::string options = std::string("DISP SUPE STRI ") + c.options;
    const bool erreur = executer(section(nom, rectangle(1.0, 0.6), ferr("F", options)));
    ASSERT_EQ(erreur, c.min == 0) << c.options << console_;
    if (erreur) {
      EXPECT_TRUE(ligne_console("      -  Valeur de l'espacement min superieure a l espacement max")) << c.options;
      continue;
    }
    const vek_ferraillage& f = ferraillage(nom, "F");
    EXPECT_EQ(f.m_ecartement_aciers_min, c.min) << c.options;
    EXPECT_EQ(f.m_ecartement_aciers_max, c.max) << c.options;
  }
  EXPECT_GT(lu(0.15), double(0.45f / 3));
}

TEST_F(SectionTest, CotePlusCourtQueLEcartementMinimal) {
  // 0.13 wide: the offset side is 0.045, below s_min: only its origin.
  const std::string nom = nouveau_nom();
  ASSERT_FALSE(executer(section(nom, rectangle(0.13, 0.6), ferr("F", "DISP SUPE STRI")))) << console_;
  const vek_ferraillage& f = ferraillage(nom, "F");
  attendu_pres(points_zone(f), {{0.065 - delta_defaut, 0.3 - delta_defaut}}, "cote court");
  // One bar: no spacing, none given, and none to break the limits (s_min
  // 0.05 above the side).
  EXPECT_FALSE(f.a_des_espacements());
  EXPECT_EQ(f.m_espacement_moyen_effectif, vek_par_double_non_renseigne);
  EXPECT_EQ(f.m_espacement_max_effectif, vek_par_double_non_renseigne);
  EXPECT_EQ(f.m_espacement_min_effectif, vek_par_double_non_renseigne);
  EXPECT_TRUE(f.espacements_respectes());
}

// ---- Faces written in several sides

// The place, at the distance e inside the corner at vertex v of the
// counter-clockwise polygon ... a, v, b ..., where the lines parallel to
// av and vb at e inside them meet.
std::pair<double, double> coin_decale(std::pair<double, double> a, std::pair<double, double> v,
                                      std::pair<double, double> b, double e) {
  // Inward (left) unit normals of av and vb.
  const double l1 = std::hypot(v.first - a.first, v.second - a.second);
  const double l2 = std::hypot(b.first - v.first, b.second - v.second);
  const double n1y = -(v.second - a.second) / l1, n1z = (v.first - a.first) / l1;
  const double n2y = -(b.second - v.second) / l2, n2z = (b.first - v.first) / l2;
  // n1 . p = n1 . v + e and n2 . p = n2 . v + e, by Cramer's rule.
  const double c1 = n1y * v.first + n1z * v.second + e;
  const double c2 = n2y * v.first + n2z * v.second + e;
  const double det = n1y * n2z - n1z * n2y;
  return {(c1 * n2z - n1z * c2) / det, (n1y * c2 - c1 * n2y) / det};
}

// n places spread along the polyline `sommets`, n - 1 equal intervals of
// its whole length.
std::vector<std::pair<double, double>> le_long(const std::vector<std::pair<double, double>>& sommets, int n) {
  const auto longueur = [&](std::size_t i) {
    return std::hypot(sommets[i].first - sommets[i - 1].first, sommets[i].second - sommets[i - 1].second);
  };
  double total = 0;
  for (std::size_t i = 1; i < sommets.size(); ++i) total += longueur(i);
  std::vector<std::pair<double, double>> r;
  for (int k = 0; k < n; ++k) {
    double t = total * k / (n - 1);
    for (std::size_t i = 1; i < sommets.size(); ++i) {
      if (t <= longueur(i) + 1e-12 || i + 1 == sommets.size()) {
        const double f = std::min(t / longueur(i), 1.0);
        r.push_back({sommets[i - 1].first + f * (sommets[i].first - sommets[i - 1].first),
                     sommets[i - 1].second + f * (sommets[i].second - sommets[i - 1].second)});
        break;
      }
      t -= longueur(i);
    }
  }
  return r;
}

// A layer of n bars along a lower face of several sides lays n bars spread
// along the face's whole length, as on a face of one side: a strip 1.0 x
// 0.3 whose lower face is written with a point in its middle (at y 0 or
// 0.1) has the bars of the strip written whole; a face bent at a vertex
// (y 0, z -0.1) gets n bars along its two lines, one on the bend when the
// intervals reach it; a face ending on a short chamfer (0.4, 0) to
// (0.5, 0.05) ends its layer at the chamfer's end. Bars of 20 mm at the
// default cover: lines at e = 0.01 + 0.03 inside the faces (the corners
// computed here as meeting points of the offset lines).
TEST_F(SectionTest, LitDUneFaceEnPlusieursCotes) {
  const double e = 0.01 + double(0.03f);
  using pt = std::pair<double, double>;
  const pt haut_d = {0.5, 0.3}, haut_g = {-0.5, 0.3};
  // Lower face of the strip written whole: the line from (-0.46, 0.04) to (0.46, 0.04).
  const std::vector<pt> droite = {coin_decale(haut_g, {-0.5, 0}, {0.5, 0}, e),
                                  coin_decale({-0.5, 0}, {0.5, 0}, haut_d, e)};
  EXPECT_NEAR(droite[0].first, -0.46, 1e-9);
  EXPECT_NEAR(droite[1].second, 0.04, 1e-9);
  const pt creux = {0, -0.1};
  const std::vector<pt> pliee = {coin_decale(haut_g, {-0.5, 0}, creux, e), coin_decale({-0.5, 0}, creux, {0.5, 0}, e),
                                 coin_decale(creux, {0.5, 0}, haut_d, e)};
  // By hand: the bend's bars at e / sin(78.69 deg) = 0.040792 above it.
  EXPECT_NEAR(pliee[1].second, -0.1 + e / std::cos(std::atan(0.2)), 1e-12);
  const pt chanfrein = {0.4, 0}, chanfrein_haut = {0.5, 0.05};
  const std::vector<pt> courte = {coin_decale(haut_g, {-0.5, 0}, chanfrein, e),
                                  coin_decale({-0.5, 0}, chanfrein, chanfrein_haut, e),
                                  coin_decale(chanfrein, chanfrein_haut, haut_d, e)};
  EXPECT_NEAR(courte[2].first, 0.46, 1e-9);
  EXPECT_NEAR(courte[2].second, 0.0747214, 1e-7);  // (0.04 + 0.06 sin(26.57 deg)) / cos(26.57 deg)
  const struct {
    const char* points;
    const std::vector<pt>* ligne;
  } cas[] = {
      {"NUME 1 Y -0.5 Z 0 NUME 2 Y 0.5 Z 0", &droite},
      {"NUME 1 Y -0.5 Z 0 NUME 5 Y 0 Z 0 NUME 2 Y 0.5 Z 0", &droite},
      {"NUME 1 Y -0.5 Z 0 NUME 5 Y 0.1 Z 0 NUME 2 Y 0.5 Z 0", &droite},
      {"NUME 1 Y -0.5 Z 0 NUME 5 Y 0 Z -0.1 NUME 2 Y 0.5 Z 0", &pliee},
      {"NUME 1 Y -0.5 Z 0 NUME 5 Y 0.4 Z 0 NUME 2 Y 0.5 Z 0.05", &courte},
  };
  const auto contour = [](const char* points) {
    return std::string("POIN ") + points + " NUME 3 Y 0.5 Z 0.3 NUME 4 Y -0.5 Z 0.3 FIN_POIN ";
  };
  for (const auto& c : cas) {
    for (const int n : {2, 3, 4, 5, 8}) {
      SCOPED_TRACE(testing::Message() << c.points << " NOMB " << n);
      const std::string nom = nouveau_nom();
      ASSERT_FALSE(executer(section(nom, contour(c.points),
                                    " FERR F TITR 'f' MATE HA DIAM 20 LITS INFE 1 NOMB " + std::to_string(n) +
                                        " FIN_LITS FIN_FERR")))
          << console_;
      attendu_pres(points_zone(ferraillage(nom, "F")), le_long(*c.ligne, n), "lit");
    }
  }
  // The sizing's rebuild for n bars per layer lays them so too.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.points);
    const std::string nom = nouveau_nom();
    ASSERT_FALSE(executer(section(nom, contour(c.points), ferr("F", "DISP INFE STRI SELE P_20 FIN_SELE"))))
        << console_;
    vek_ferraillage& f = ferraillage(nom, "F");
    bool ajuste = false, erco = false;
    ::testing::internal::CaptureStdout();
    f.modifier_ferraillage_automatique(7, ajuste, erco);
    ::testing::internal::GetCapturedStdout();
    ASSERT_FALSE(erco);
    attendu_pres(points_zone(f), le_long(*c.ligne, 7), "dimensionnement");
  }
}

// An automatic layout along a face written in several sides on one line,
// or all round an outline written with points in the middle of its sides
// and from the middle of one, lays the bars of the outline written whole,
// in the same order: E_MA 0.15 along the lower face 0.915 long (P_25 at
// the default cover) takes ceil(0.915 / 0.15) = 7 gaps, 8 bars, where its
// two halves would take 4 gaps each; all round, the default 0.2 gives the
// lower and upper lines 5 gaps and the sides (0.215) 2.
TEST_F(SectionTest, DispositionDUnContourEcritAvecDesPointsSurSesCotes) {
  const double y = 0.5 - delta_defaut;
  const double z0 = delta_defaut, z1 = 0.3 - delta_defaut;
  std::vector<std::pair<double, double>> inf, peri;
  for (int k = 0; k <= 7; ++k) inf.push_back({-y + k * 2 * y / 7, z0});
  for (int k = 0; k < 5; ++k) peri.push_back({-y + k * 2 * y / 5, z0});
  for (int k = 0; k < 2; ++k) peri.push_back({y, z0 + k * (z1 - z0) / 2});
  for (int k = 0; k < 5; ++k) peri.push_back({y - k * 2 * y / 5, z1});
  for (int k = 0; k < 2; ++k) peri.push_back({-y, z1 - k * (z1 - z0) / 2});
  const char* contours[] = {
      "NUME 1 Y -0.5 Z 0 NUME 2 Y 0.5 Z 0 NUME 3 Y 0.5 Z 0.3 NUME 4 Y -0.5 Z 0.3",
      "NUME 1 Y -0.5 Z 0 NUME 5 Y 0 Z 0 NUME 2 Y 0.5 Z 0 NUME 6 Y 0.5 Z 0.1 NUME 3 Y 0.5 Z 0.3 NUME 7 Y -0.2 Z 0.3 "
      "NUME 4 Y -0.5 Z 0.3 NUME 8 Y -0.5 Z 0.25",
      "NUME 5 Y 0.3 Z 0 NUME 2 Y 0.5 Z 0 NUME 3 Y 0.5 Z 0.3 NUME 7 Y 0 Z 0.3 NUME 4 Y -0.5 Z 0.3 NUME 1 Y -0.5 Z 0 "
      "NUME 9 Y -0.1 Z 0",
  };
  for (const char* c : contours) {
    SCOPED_TRACE(c);
    const std::string nom = nouveau_nom();
    ASSERT_FALSE(executer(section(nom, std::string("POIN ") + c + " FIN_POIN ", ferr("F", "DISP INFE STRI E_MA 0.15"))))
        << console_;
    attendu_pres(points_zone(ferraillage(nom, "F")), inf, "inf");
    const std::string nom2 = nouveau_nom();
    ASSERT_FALSE(executer(section(nom2, std::string("POIN ") + c + " FIN_POIN ", ferr("F", "DISP PERI STRI"))))
        << console_;
    attendu_pres(points_zone(ferraillage(nom2, "F")), peri, "peri");
  }
}

// ---- Round outlines

std::string cercle(double yc, double zc, double diametre) {
  std::ostringstream s;
  s << "POIN CERC Y_CE " << yc << " Z_CE " << zc << " DIAM " << diametre << " NOMB 32 NUME 1 FIN_CERC FIN_POIN ";
  return s.str();
}

// Layouts of one bar on each line of a layer, E_MI far above any line: no
// gap is measured, so no spacing is given and none breaks the limits (no
// warning), along one face, all round, in two layers and on a circle.
TEST_F(SectionTest, UneBarreParLigneSansEspacement) {
  struct cas {
    std::string contour, options;
    std::size_t barres;
  };
  const cas table[] = {
      // The upper line 0.13 - 2 x 0.0425 = 0.045 long: its origin alone.
      {rectangle(0.13, 0.6), "DISP SUPE STRI E_MI 1.5 E_MA 2", 1},
      // Every line below E_MI: the closed line's start alone.
      {rectangle(0.13, 0.6), "DISP PERI STRI E_MI 1.5 E_MA 2", 1},
      {rectangle(0.13, 0.6), "DISP SUPE STRI LITS 2 DIST 40 E_MI 1.5 E_MA 2", 2},
      // A circle of bars of perimeter pi x 0.21 = 0.66, below E_MA: one bar.
      {cercle(0, 0, 0.3), "DISP PERI STRI E_MI 1.5 E_MA 2", 1},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.options);
    const std::string nom = nouveau_nom();
    ASSERT_FALSE(executer(section(nom, c.contour, ferr("F", c.options)))) << console_;
    const vek_ferraillage& f = ferraillage(nom, "F");
    EXPECT_EQ(points_zone(f).size(), c.barres);
    EXPECT_FALSE(f.a_des_espacements());
    EXPECT_EQ(f.m_espacement_max_effectif, vek_par_double_non_renseigne);
    EXPECT_EQ(f.m_espacement_min_effectif, vek_par_double_non_renseigne);
    EXPECT_EQ(f.m_espacement_moyen_effectif, vek_par_double_non_renseigne);
    EXPECT_TRUE(f.espacements_respectes());
    EXPECT_EQ(console_.find("Espacements max ou min non verifies"), std::string::npos) << console_;
  }
}

TEST_F(SectionTest, BarresSurDesCercles) {
  const std::string nom = nouveau_nom();
  ASSERT_FALSE(executer(section(nom, cercle(0, 0, 0.5), ferr("F", "DISP PERI STRI LITS 3 DIST 40")))) << console_;
  const vek_ferraillage& f = ferraillage(nom, "F");
  const auto p = points_zone(f);
  // The 32 sides stand 0.25 cos(pi / 32) = 0.248796 from the centre.
  // Diameters 2 (0.248796 - d/2 - c - t): 0.4126, 0.3326, 0.2526; 7 bars
  // (1.2962 / 0.2 rounded up) on the first, and as many on each of the
  // others: 21 bars.
  const double d1 = 2 * (0.5 / 2 * std::cos(pi / 32) - delta_defaut);
  EXPECT_NEAR(d1, 0.412592, 1e-6);
  EXPECT_EQ(std::ceil(pi * d1 / double(0.2f)), 7);
  ASSERT_EQ(p.size(), 21u);
  const int par_cercle[] = {7, 7, 7};
  std::size_t k = 0;
  for (int lit = 0; lit < 3; ++lit) {
    const double r = (d1 - 2 * lit * lu(40) / 1000) / 2;
    for (int i = 0; i < par_cercle[lit]; ++i, ++k) {
      EXPECT_NEAR(p[k].y, r * std::cos(2 * pi * i / par_cercle[lit]), 1e-10) << k;
      EXPECT_NEAR(p[k].z, r * std::sin(2 * pi * i / par_cercle[lit]), 1e-10) << k;
    }
  }
  EXPECT_NEAR(p[0].y, 0.206296, 1e-6);
  EXPECT_EQ(p[0].z, 0);
  EXPECT_NEAR(f.m_longueur_ferraillage, pi * (d1 - 4 * lu(40) / 1000), 1e-10);  // the last circle's
}

TEST_F(SectionTest, CercleHorsDeLOrigine) {
  const std::string centre = nouveau_nom();
  const std::string decale = nouveau_nom();
  ASSERT_FALSE(executer(section(centre, cercle(0, 0, 0.5), ferr("F", "DISP PERI STRI")))) << console_;
  ASSERT_FALSE(executer(section(decale, cercle(0.3, -0.2, 0.5), ferr("F", "DISP PERI STRI")))) << console_;
  const auto a = points_zone(ferraillage(centre, "F"));
  const auto b = points_zone(ferraillage(decale, "F"));
  ASSERT_EQ(a.size(), b.size());
  const vek_zone& contour = *zone_nommee(decale.c_str(), "C");
  EXPECT_EQ(contour.m_centre_zone, (std::array<double, 2>{lu(0.3), lu(-0.2)}));
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(b[i].y, a[i].y + 0.3, 1e-12);
    EXPECT_NEAR(b[i].z, a[i].z - 0.2, 1e-12);
    EXPECT_TRUE(contour.point_interieur_zone(b[i].y, b[i].z)) << i;
  }
}

// A round outline of few points: the circle of bars lies at the cover from
// the polygon's sides, R cos(pi / n) from the centre, not from the circle.
TEST_F(SectionTest, CerclesDePeuDePoints) {
  const struct {
    int points;
    int barres;  // pi D / 0.2 rounded up, D the circle of bars
  } cas[] = {{8, 6}, {11, 7}, {32, 7}};
  for (const auto& c : cas) {
    const std::string nom = nouveau_nom();
    const std::string contour = "POIN CERC Y_CE 0.1 Z_CE -0.2 DIAM 0.5 NOMB " + std::to_string(c.points) +
                                " NUME 1 FIN_CERC FIN_POIN ";
    ASSERT_FALSE(executer(section(nom, contour, ferr("F", "DISP PERI STRI")))) << c.points << console_;
    const auto p = points_zone(ferraillage(nom, "F"));
    const auto sommets = points_zone(*zone_nommee(nom.c_str(), "C"));
    const double r = 0.25 * std::cos(pi / c.points) - delta_defaut;
    EXPECT_EQ(static_cast<int>(std::ceil(2 * pi * r / double(0.2f))), c.barres) << c.points;
    ASSERT_EQ(static_cast<int>(p.size()), c.barres) << c.points;
    double plus_proche = 1;
    for (const point_lu& b : p) {
      EXPECT_NEAR(std::hypot(b.y - 0.1, b.z + 0.2), r, 1e-9) << c.points;
      for (std::size_t i = 0; i < sommets.size(); ++i) {
        const point_lu& a = sommets[i];
        const point_lu& e = sommets[(i + 1) % sommets.size()];
        // Distance to the side's line (the bar faces the side's middle part).
        const double l = std::hypot(e.y - a.y, e.z - a.z);
        plus_proche = std::min(plus_proche, std::abs((e.y - a.y) * (b.z - a.z) - (e.z - a.z) * (b.y - a.y)) / l);
      }
    }
    EXPECT_GE(plus_proche, delta_defaut - 1e-9) << c.points;
  }
}

TEST_F(SectionTest, ParoisAutourDUnEvidementRond) {
  // A round outline of diameter 1 with a round hollow of 0.4 (its "DIAM"):
  // the hollow's circle lies outside it, with the count of the outline's.
  const std::string nom = nouveau_nom();
  ASSERT_FALSE(executer(section(nom, cercle(0, 0, 1.0) +
                                         "EVID E TITR 'e' DIAM 0.4 POIN CERC Y_CE 0 Z_CE 0 DIAM 0.4 NOMB 16 NUME 101 "
                                         "FIN_CERC FIN_POIN FIN_EVID ",
                                ferr("F", "DISP PERI PARO"))))
      << console_;
  const auto p = points_zone(ferraillage(nom, "F"));
  const double d_contour = 2 * (0.5 * std::cos(pi / 32) - delta_defaut);
  const int n = static_cast<int>(std::ceil(pi * d_contour / double(0.2f)));
  EXPECT_EQ(n, 15);
  ASSERT_EQ(p.size(), 30u);
  const double r = (lu(0.4) + 2 * delta_defaut) / 2;
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(p[static_cast<std::size_t>(n + i)].y, r * std::cos(2 * pi * i / n), 1e-12);
    EXPECT_NEAR(p[static_cast<std::size_t>(n + i)].z, r * std::sin(2 * pi * i / n), 1e-12);
  }
}

TEST_F(SectionTest, ParoisAutourDUnEvidementPolygonal) {
  // A 1 x 1 square with a 0.4 x 0.4 square hollow: upper faces of both.
  const std::string nom = nouveau_nom();
  ASSERT_FALSE(executer(section(nom, rectangle(1.0, 1.0) +
                                         "EVID E TITR 'e' POIN NUME 11 Y -0.2 Z -0.2 NUME 12 Y 0.2 Z -0.2 NUME 13 Y "
                                         "0.2 Z 0.2 NUME 14 Y -0.2 Z 0.2 FIN_POIN FIN_EVID ",
                                ferr("F", "DISP SUPE PARO"))))
      << console_;
  const auto p = points_zone(ferraillage(nom, "F"));
  const double y = 0.5 - delta_defaut;
  const double z = 0.5 - delta_defaut;
  // The hollow's upper side, offset outwards (into the concrete above it).
  const double yh = 0.2 + delta_defaut;
  const double zh = 0.2 + delta_defaut;
  // The outline's side 0.915 long in 5 gaps, the hollow's 0.485 long in 3.
  attendu_pres(p, {{y, z}, {y - 2 * y / 5, z}, {y - 4 * y / 5, z}, {y - 6 * y / 5, z}, {y - 8 * y / 5, z}, {-y, z},
                   {yh, zh}, {yh - 2 * yh / 3, zh}, {yh - 4 * yh / 3, zh}, {-yh, zh}},
               "parois");
}

// ---- Rebuild for a number of bars per layer

// The store's points of a section, and the zone's points there.
int nombre_points_store(int s) {
  sc2_ier ier{};
  int nz = 0, np = 0, ne = 0;
  sc2_lire_section(s, nz, np, ne, ier);
  return np;
}

TEST_F(SectionTest, LitExpliciteReconstruit) {
  const struct {
    int nombre;
    bool avertissement;
  } cas[] = {{4, false}, {8, true}, {2, true}};
  for (const auto& c : cas) {
    const std::string nom = nouveau_nom();
    ASSERT_FALSE(executer(section(nom, rectangle(0.4, 0.6),
                                  " FERR F TITR 'f' MATE HA DIAM 25 LITS SUPE 1 NOMB " + std::to_string(c.nombre) +
                                      " FIN_LITS FIN_FERR")))
        << console_;
    const vek_ferraillage& f = ferraillage(nom, "F");
    const double y = 0.2 - delta_defaut;
    const double z = 0.3 - delta_defaut;
    const auto p = points_zone(f);
    ASSERT_EQ(static_cast<int>(p.size()), c.nombre);
    for (int i = 0; i < c.nombre; ++i) {
      EXPECT_NEAR(p[static_cast<std::size_t>(i)].y, y - i * 2 * y / (c.nombre - 1), 1e-12);
      EXPECT_NEAR(p[static_cast<std::size_t>(i)].z, z, 1e-12);
    }
    EXPECT_EQ(ligne_console(" ATTENTION  - Espacements max ou min non verifies : "), c.avertissement) << c.nombre;
    // The first layout's 3 bars are gone from the store.
    const int s = vek_get_numero_sc2_section(nom);
    EXPECT_EQ(nombre_points_store(s), 4 + c.nombre);
    EXPECT_EQ(f.get_numero_zone_sc2(), 2);
    std::vector<int> attendus;
    for (int i = 1; i <= f.m_les_points_zone.nombre(); ++i)
      attendus.push_back(vek_element<vek_point>(f.m_les_points_zone, i).m_numero_point_sc2);
    EXPECT_EQ(points_zone_store(s, 2), attendus);
    EXPECT_EQ(attendus.front(), 8);  // after the outline's 4 points and the 3 removed bars
  }
}

TEST_F(SectionTest, ReconstructionPourLeDimensionnement) {
  const std::string nom = nouveau_nom();
  ASSERT_FALSE(executer(section(nom, rectangle(0.4, 0.6), ferr("F", "DISP PERI STRI")))) << console_;
  vek_ferraillage& f = ferraillage(nom, "F");
  const int s = vek_get_numero_sc2_section(nom);
  const int zone = f.get_numero_zone_sc2();
  const std::vector<int> anciens = points_zone_store(s, zone);
  ASSERT_EQ(anciens.size(), 10u);
  const double y = 0.2 - delta_defaut;
  const double z = 0.3 - delta_defaut;
  const double longueur = 4 * (y + z);
  // The sizing chose 16 mm bars and 12 bars per layer: a closed line of
  // length L has gaps up to L / 12; each side is cut on its own.
  f.m_diametre_zone = 0.016;
  bool ajuste = false;
  bool erco = false;
  ::testing::internal::CaptureStdout();
  f.modifier_ferraillage_automatique(12, ajuste, erco);
  ::testing::internal::GetCapturedStdout();
  EXPECT_FALSE(erco);
  EXPECT_TRUE(ajuste);
  const double s_max = longueur / 12;
  const double d = 0.016 / 2 + double(0.03f);
  const double y2 = 0.2 - d;
  const double z2 = 0.3 - d;
  const int g_court = static_cast<int>(std::ceil(2 * y2 / s_max));
  const int g_long = static_cast<int>(std::ceil(2 * z2 / s_max));
  const auto p = points_zone(f);
  EXPECT_EQ(static_cast<int>(p.size()), 2 * (g_court + g_long));
  EXPECT_NEAR(p.front().y, -y2, 1e-12);
  EXPECT_NEAR(p.front().z, -z2, 1e-12);
  for (std::size_t i = 1; i < p.size(); ++i) EXPECT_LE(distance(p[i - 1], p[i]), s_max + 1e-12);
  EXPECT_NEAR(f.m_longueur_ferraillage, 4 * (y2 + z2), 1e-12);
  // Only the new bars in the store, under the same zone number, with the new area.
  EXPECT_EQ(nombre_points_store(s), 4 + static_cast<int>(p.size()));
  std::vector<int> nouveaux;
  for (int i = 1; i <= f.m_les_points_zone.nombre(); ++i)
    nouveaux.push_back(vek_element<vek_point>(f.m_les_points_zone, i).m_numero_point_sc2);
  EXPECT_EQ(points_zone_store(s, zone), nouveaux);
  for (const int n : anciens) {
    sc2_ier ier{};
    double py = 0, pz = 0;
    sc2_lire_point(s, n, py, pz, ier);
    EXPECT_EQ(ier[0], 44010) << n;
  }
  EXPECT_EQ(params_store(s, zone).first, pi_simple * (0.016 * 0.016) / 4);
  EXPECT_EQ(type_store(s, zone), 1004);
  EXPECT_EQ(mere_store(s, zone), 1);

  // A peripheral line of 1.2 in 12 bars: gaps up to 0.1.
  const std::string nom2 = nouveau_nom();
  const double cote = 0.3 + 2 * delta_defaut;
  ASSERT_FALSE(executer(section(nom2, rectangle(cote, cote), ferr("F", "DISP PERI STRI")))) << console_;
  vek_ferraillage& g = ferraillage(nom2, "F");
  EXPECT_NEAR(g.m_longueur_ferraillage, 1.2, 1e-6);
  erco = false;
  ::testing::internal::CaptureStdout();
  g.modifier_ferraillage_automatique(12, ajuste, erco);
  ::testing::internal::GetCapturedStdout();
  EXPECT_FALSE(erco);
  const auto q = points_zone(g);
  for (std::size_t i = 1; i < q.size(); ++i) EXPECT_LE(distance(q[i - 1], q[i]), g.m_longueur_ferraillage / 12 + 1e-12);
  EXPECT_GE(q.size(), 12u);
}

// A sizing starts from the section's layout: a zone laid again for more
// bars gets the section's positions back (new numbers), a zone whose bar
// alone changed keeps its bars; either way the bar is the largest of the
// selections and the fill 1.
TEST_F(SectionTest, DispositionDeLaSectionRetablie) {
  const struct {
    const char* zone;
    int par_lit;  // bars per layer of a rebuild
  } cas[] = {
      {" FERR F TITR 'f' MATE HA OPTI DISP INFE STRI SELE P_12 P_10 FIN_SELE FIN_OPTI FIN_FERR ", 8},
      {" FERR F TITR 'f' MATE HA OPTI DISP LATE STRI SELE P_16 P_10 FIN_SELE FIN_OPTI FIN_FERR ", 10},
      {" FERR F TITR 'f' MATE HA DIAM 25 LITS SUPE 1 NOMB 4 FIN_LITS FIN_FERR ", 7},
  };
  for (const auto& c : cas) {
    const std::string nom = nouveau_nom();
    ASSERT_FALSE(executer(section(nom, rectangle(0.4, 0.6), c.zone))) << c.zone << console_;
    vek_ferraillage& f = ferraillage(nom, "F");
    const int s = vek_get_numero_sc2_section(nom);
    const int zone = f.get_numero_zone_sc2();
    const double diametre = f.m_diametre_zone;
    const auto section_lue = points_zone(f);
    EXPECT_TRUE(f.m_disposition_section);
    // The sizing's rebuild, for a smaller bar of the list on more bars.
    f.m_diametre_zone = 0.010;
    bool ajuste = false, erco = false;
    ::testing::internal::CaptureStdout();
    f.modifier_ferraillage_automatique(c.par_lit, ajuste, erco);
    ::testing::internal::GetCapturedStdout();
    ASSERT_FALSE(erco) << c.zone;
    EXPECT_FALSE(f.m_disposition_section);
    EXPECT_NE(points_zone(f).size(), section_lue.size()) << c.zone;
    f.retablir_disposition_section(erco);
    ASSERT_FALSE(erco) << c.zone;
    EXPECT_TRUE(f.m_disposition_section);
    EXPECT_EQ(f.m_diametre_zone, diametre);
    const auto retablie = points_zone(f);
    ASSERT_EQ(retablie.size(), section_lue.size()) << c.zone;
    for (std::size_t i = 0; i < retablie.size(); ++i) {
      EXPECT_EQ(retablie[i].y, section_lue[i].y) << c.zone << " " << i;
      EXPECT_EQ(retablie[i].z, section_lue[i].z) << c.zone << " " << i;
      EXPECT_GT(retablie[i].numero, section_lue.back().numero) << c.zone;
    }
    EXPECT_EQ(points_zone_store(s, zone).size(), retablie.size());
    EXPECT_EQ(params_store(s, zone).first, pi_simple * (diametre * diametre) / 4);

    // The sizing's bar on the section's positions: only the bar goes back.
    f.m_diametre_zone = 0.010;
    sc2_ier ier{};
    sc2_fixer_param_zone(s, zone, pi_simple * (0.01 * 0.01) / 4, 0, ier);
    sc2_fixer_c_remplissage(s, zone, 0.5, ier);
    f.retablir_disposition_section(erco);
    ASSERT_FALSE(erco);
    EXPECT_EQ(f.m_diametre_zone, diametre);
    const auto gardee = points_zone(f);
    ASSERT_EQ(gardee.size(), retablie.size());
    for (std::size_t i = 0; i < gardee.size(); ++i) EXPECT_EQ(gardee[i].numero, retablie[i].numero);
    EXPECT_EQ(params_store(s, zone).first, pi_simple * (diametre * diametre) / 4);
    double remplissage = 0;
    sc2_lire_c_remplissage(s, zone, remplissage, ier);
    EXPECT_EQ(remplissage, 1.0);
  }
}

TEST_F(SectionTest, ReconstructionImpossibleErreurDeCommande) {
  // Lateral faces: L is both sides; for 3 bars s_max = L / 2 is one side's
  // length, which keeps no bar (its ends belong to the upper and lower faces).
  // The rebuild reports it as a command error and hands the flag back; the run
  // goes on to the caller, without an internal stop.
  const std::string nom = nouveau_nom();
  ASSERT_FALSE(executer(section(nom, rectangle(0.4, 0.6), ferr("F", "DISP LATE STRI")))) << console_;
  vek_ferraillage& f = ferraillage(nom, "F");
  resultat_processus r = executer_dans_processus([&] {
    bool ajuste = true;
    bool erco = false;
    f.modifier_ferraillage_automatique(3, ajuste, erco);
    plt_arreter(erco ? 3 : 0);
  });
  EXPECT_EQ(r.statut, 3);
  EXPECT_NE(r.sortie.find("      -  Ferraillage automatique de la zone F : aucun acier n a pu etre place\n"),
            std::string::npos)
      << r.sortie;
  EXPECT_EQ(r.sortie.find("PREVENIR LE GESTIONNAIRE"), std::string::npos) << r.sortie;
  // The same with the smallest spacing above that length: the bars asked for
  // are laid with s_max as the smallest spacing too (limits the wrong way
  // round are no error here), so again no bar fits.
  const std::string nom2 = nouveau_nom();
  ASSERT_FALSE(executer(section(nom2, rectangle(0.4, 0.6), ferr("F", "DISP LATE STRI E_MI 0.6")))) << console_;
  vek_ferraillage& g = ferraillage(nom2, "F");
  r = executer_dans_processus([&] {
    bool ajuste = true;
    bool erco = false;
    g.modifier_ferraillage_automatique(3, ajuste, erco);
    plt_arreter(erco ? 3 : 0);
  });
  EXPECT_EQ(r.statut, 3);
  EXPECT_NE(r.sortie.find("      -  Ferraillage automatique de la zone F : aucun acier n a pu etre place\n"),
            std::string::npos)
      << r.sortie;
  EXPECT_EQ(r.sortie.find("espacement min superieur"), std::string::npos) << r.sortie;
  EXPECT_EQ(r.sortie.find("VEK_Modifier_ferraillage_automatique"), std::string::npos) << r.sortie;
}

// ---- Steel plates

TEST_F(SectionTest, ProfilsDeCharpente) {
  const std::string nom = nouveau_nom();
  // Plates 1 to 3 of the steel zone K, store zone 4 (after C 1, F 2, G 3): zones 4, 5, 6; the next zone 8.
  ASSERT_FALSE(executer("SECT " + nom + " TITR 's' CONT C TITR 'c' MATE LOI " + rectangle(1, 1) +
                        ferr("F", "DISP SUPE STRI") +
                        " FERR G TITR 'g' MATE HA DIAM 12 POIN NUME 9 Y 0 Z 0 FIN_POIN FIN_FERR FIN_CONT "
                        "CHAR K TITR 'k' POIN NUME 11 Y 2 Z 0 NUME 12 Y 3 Z 0 NUME 13 Y 3 Z 1 FIN_POIN "
                        "PROF NUME 1 ORIG 11 EXTR 12 EPAI 20 MATE S355 NUME 2 ORIG 12 EXTR 13 EPAI 12 MATE S355 "
                        "NUME 3 ORIG 13 EXTR 11 EPAI 8 MATE LOI FIN_PROF FIN_CHAR "
                        "CONT D TITR 'd' MATE LOI " +
                        "POIN NUME 21 Y 5 Z 0 NUME 22 Y 6 Z 0 NUME 23 Y 6 Z 1 FIN_POIN FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  const int s = vek_get_numero_sc2_section(nom);
  EXPECT_EQ(zones_store(s), (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
  const auto& k = static_cast<const vek_charpente&>(*zone_nommee(nom.c_str(), "K"));
  ASSERT_EQ(k.m_les_profils_charpente.nombre(), 3);
  const vek_profil p2 = vek_element<vek_profil>(k.m_les_profils_charpente, 2);
  EXPECT_EQ(p2.m_epaisseur_profil, 0.012);
  EXPECT_EQ(p2.m_ix_point_origine, 2);
  EXPECT_EQ(p2.m_ix_point_extremite, 3);
  EXPECT_EQ(p2.m_nom_materiau_profil.trim(), "S355");
  EXPECT_EQ(p2.m_numero_zone_sc2, 5);
  const vek_profil p3 = vek_element<vek_profil>(k.m_les_profils_charpente, 3);
  EXPECT_EQ(p3.m_nom_materiau_profil.trim(), "LOI");
  EXPECT_EQ(params_store(s, 4), std::make_pair(0.02, 0.02));
  EXPECT_EQ(points_zone_store(s, 6).size(), 2u);
  EXPECT_EQ(type_store(s, 5), 1003);
  // The explicit bar zone G: one store zone of its point.
  EXPECT_EQ(type_store(s, 3), 1004);
  EXPECT_EQ(params_store(s, 3).first, pi_simple * (0.012 * 0.012) / 4);
}

// A steel zone without "MATE" takes the material of its first plate at the
// end of its "PROF" block (the section's list of materials clears it later).
TEST_F(SectionTest, CharpenteSansMateriauPrendCeluiDuPremierProfil) {
  vek_section& s = nouvelle_section("PROFDIR");
  vek_zone* k = &zone_attachee(s, s, "CHAR", "K");
  bool erco = false;
  for (int i = 1; i <= 3; ++i) {
    vek_point p;
    p.m_numero_point = i;
    p.m_y = i;
    p.m_z = 0;
    k->ajouter_point_zone(p, erco);
  }
  ASSERT_FALSE(lire("NUME 1 ORIG 1 EXTR 2 EPAI 20 MATE S355 NUME 2 ORIG 3 EXTR 2 EPAI 10 MATE LOI FIN_PROF",
                    [&](bool& e) { k->decoder_profils(e); }))
      << console_;
  EXPECT_EQ(k->m_nom_materiau_zone.trim(), "S355");
  EXPECT_EQ(k->m_numero_materiau_sc2, vek_get_materiau_numero_sc2("S355"));
}

// ---- Command errors

struct cas_erreur {
  std::string texte;
  std::vector<std::string> lignes;
};

TEST_F(SectionTest, ErreursDuFerraillageEtDesProfils) {
  const std::string r = rectangle(0.4, 0.6);
  const std::string avant = "TITR 's' CONT C TITR 'c' MATE LOI " + r;
  const std::string charpente = "TITR 's' CHAR K TITR 'k' MATE S355 POIN NUME 1 Y 0 Z 0 NUME 2 Y 1 Z 0 FIN_POIN ";
  auto f = [&](const std::string& corps) { return avant + " FERR F TITR 'f' MATE HA " + corps; };
  auto o = [&](const std::string& options) { return f("OPTI " + options); };
  const cas_erreur cas[] = {
      // Closing a reinforcement zone.
      {avant + " FERR F TITR 'f' DIAM 20 POIN NUME 9 Y 0 Z 0 FIN_POIN FIN_FERR",
       {"      -  Acier : un materiau doit etre defini"}},
      {f("POIN NUME 9 Y 0 Z 0 FIN_POIN FIN_FERR"), {"      -  Acier :  le diametre des aciers doit \xEAtre defini"}},
      {o("DISP SUPE STRI FIN_OPTI DIME NON FIN_FERR"), {"      -  Acier automatique:  dimensionnement obligatoire"}},
      {f("LITS SUPE 1 NOMB 4 FIN_LITS FIN_FERR"), {"      -  Acier :  le diametre des aciers doit \xEAtre defini"}},
      {f("LITS SUPE 1 NOMB 4 FIN_LITS DIAM 18 FIN_FERR"), {"      - Diametre des aciers non homologu\xE9"}},
      {f("LITS SUPE 1 NOMB 4 FIN_LITS DIAM 100 FIN_FERR"), {"      - Diametre des aciers non homologu\xE9"}},
      // Layouts of an outline.
      {f("LITS SUPE 1 NOMB 1 FIN_LITS DIAM 20 FIN_FERR FIN_CONT"),
       {"      - definition du lit explicite avec une seule armature interdite"}},
      {o("DISP SUPE STRI FIN_OPTI FIN_FERR FERR G TITR 'g' MATE HA OPTI DISP SUPE PARO FIN_OPTI FIN_FERR FIN_CONT"),
       {"      - repetiton du mode de ferraillage: Superieur"}},
      {o("DISP INFE STRI FIN_OPTI FIN_FERR FERR G TITR 'g' MATE HA LITS INFE 1 NOMB 3 FIN_LITS DIAM 20 FIN_FERR "
         "FIN_CONT"),
       {"      - repetiton du mode de ferraillage: Inferieur"}},
      {o("DISP LATE STRI FIN_OPTI FIN_FERR FERR G TITR 'g' MATE HA OPTI DISP LATE PARO FIN_OPTI FIN_FERR FIN_CONT"),
       {"      - repetiton du mode de ferraillage: Lateral"}},
      {o("DISP PERI STRI FIN_OPTI FIN_FERR FERR G TITR 'g' MATE HA OPTI DISP PERI STRI FIN_OPTI FIN_FERR FIN_CONT"),
       {"      - repetiton du mode de ferraillage: Peripherique strict"}},
      {o("DISP PERI PARO FIN_OPTI FIN_FERR FERR G TITR 'g' MATE HA OPTI DISP PERI PARO FIN_OPTI FIN_FERR FIN_CONT"),
       {"      - repetiton du mode de ferraillage: peripherique parois"}},
      {o("DISP SUPE STRI FIN_OPTI FIN_FERR FERR G TITR 'g' MATE HA OPTI DISP PERI STRI FIN_OPTI FIN_FERR FIN_CONT"),
       {"      -  Les dispositions de ferraillage automatique sont incompatibles "}},
      {o("DISP LATE STRI FIN_OPTI FIN_FERR FERR G TITR 'g' MATE HA OPTI DISP PERI PARO FIN_OPTI FIN_FERR FIN_CONT"),
       {"      -  Les dispositions  ferraillage automatique sont incompatibles "}},
      {o("DISP PERI STRI FIN_OPTI FIN_FERR FERR G TITR 'g' MATE HA OPTI DISP PERI PARO FIN_OPTI FIN_FERR FIN_CONT"),
       {"      -  Les dispositions de ferraillage automatique sont incompatibles "}},
      // A clockwise outline: its area, then no bar and only the layouts' own checks.
      {"TITR 's' CONT C TITR 'c' MATE LOI POIN NUME 1 Y 0 Z 0 NUME 2 Y 0 Z 1 NUME 3 Y 1 Z 1 FIN_POIN "
       "FERR F TITR 'f' MATE HA OPTI DISP SUPE STRI FIN_OPTI FIN_FERR "
       "FERR G TITR 'g' MATE HA OPTI DISP SUPE STRI FIN_OPTI FIN_FERR FIN_CONT",
       {"      -  l aire de la zone C est  n\xE9gative :-0.50000       ",
        "      - repetiton du mode de ferraillage: Superieur"}},
      // A lateral layout on a shallow section: no bar.
      {"TITR 's' CONT C TITR 'c' MATE LOI " + rectangle(0.4, 0.15) +
           ferr("F", "DISP LATE STRI") + "FIN_CONT",
       {"      -  Ferraillage automatique de la zone F : aucun acier n a pu etre place"}},
      // An outline that turns right back at point 4 (3 -> 4 -> 1 along z = 0.3),
      // its point 3 on its side 4-1: refused as a crossed outline when it is
      // entered, before any layout (whose corner there would have no offset point).
      {"TITR 's' CONT C TITR 'c' MATE LOI POIN NUME 1 Y -0.125 Z 0.3 NUME 2 Y 0.125 Z -0.3 NUME 3 Y 0.125 Z 0.3 "
       "NUME 4 Y 1 Z 0.3 FIN_POIN FERR F TITR 'f' MATE HA OPTI DISP PERI STRI FIN_OPTI FIN_FERR FIN_CONT",
       {"      -  Contour croise de la zone C : le cote 2-3 rencontre le cote 4-1"}},
      {"TITR 's' CONT C TITR 'c' MATE LOI POIN NUME 1 Y -0.125 Z 0.3 NUME 2 Y 0.125 Z -0.3 NUME 3 Y 0.125 Z 0.3 "
       "NUME 4 Y 1 Z 0.3 FIN_POIN FERR F TITR 'f' MATE HA OPTI DISP SUPE STRI FIN_OPTI FIN_FERR FIN_CONT",
       {"      -  Contour croise de la zone C : le cote 2-3 rencontre le cote 4-1"}},
      // Spacing limits the wrong way round on a side shorter than the largest spacing.
      {"TITR 's' CONT C TITR 'c' MATE LOI " + rectangle(0.25, 0.6) + ferr("F", "DISP SUPE STRI E_MI 0.3") +
           "FIN_CONT",
       {"      -  Ferraillage automatique de la zone F : espacement min superieur a l espacement max sur un cote "
        "de longueur 0.16500"}},
      // "OPTI".
      {"TITR 's' CHAR K TITR 'k' OPTI", {"      -  Mot clef  OPTION_FERRAILLAGE_AUTOMATIQUE incorrect dans ce contexte"}},
      {o("DEVI 90"), {"      -  Valeur de la d\xE9viation angulaire horizontale  max incorrecte <=0 ou >=90"}},
      {o("DEVI 0"), {"      -  Valeur de la d\xE9viation angulaire horizontale  max incorrecte <=0 ou >=90"}},
      {o("DEVI 10 DEVI 20"), {"      - Repetition interdite du mot clef:DEVI"}},
      {o("DISP SUPE MILI"), {"      -  Mot clef  SUPE incorrect dans ce contexte",
                             "      -  Mot clef  MILI incorrect dans ce contexte"}},
      {o("DIST 0"), {"      -  Valeur de la distance entre lits n\xE9gative ou nulle"}},
      {o("ENRO 1"), {"      -  Valeur de l'enrobage < 1mm"}},
      {o("E_MA 0"), {"      -  Valeur de l'espacement max n\xE9gative ou nulle"}},
      {o("E_MI -0.1"), {"      -  Valeur de l'espacement min n\xE9gative ou nulle"}},
      {o("E_MI 0.3 E_MA 0.2"), {"      -  Valeur de l'espacement min superieure a l espacement max"}},
      {o("E_MA 0.2 E_MI 0.21"), {"      -  Valeur de l'espacement min superieure a l espacement max"}},
      {o("GROU 2 GROU 2"), {"      -  R\xE9p\xE9tition du mot clef GROUPE "}},
      {o("GROU 0"), {"      -  nombre de barres par groupe n\xE9gatif ou nul"}},
      // 2^30 bars: twice as many do not fit in 32 bits.
      {o("GROU 1073741824"), {"      -  nombre de barres par groupe trop grand > 1073741823"}},
      {o("LITS 0"), {"      -  Valeur du nombre de lits maxi n\xE9gative ou nulle"}},
      {o("TRUC"), {"      -  Mot clef  TRUC incorrect dans ce contexte"}},
      {o("FIN_OPTI"), {"      -  La disposition des aciers n est pas renseignee"}},
      {o("DISP PERI STRI GROU 2 FIN_OPTI"),
       {"      -  l option GROUPE ne peut etre introduite que pour les aciers sup et inf stricts"}},
      {o("DISP SUPE STRI DIST 30 FIN_OPTI"), {"      -  Nombre de lits non renseigne"}},
      {o("DISP SUPE STRI LITS 2 FIN_OPTI"), {"      -  Distance entre lits non renseignee"}},
      {f("DIAM 20 OPTI"), {"      - les Mots clefs  DIAM et OPTI sont exclusifs entre eux"}},
      {f("OPTI DISP SUPE STRI FIN_OPTI OPTI"), {"        - Repetition interdite du mot clef:OPTI"}},
      // "SELE".
      {o("SELE P_12 FIN_SELE SELE P_16 FIN_SELE"), {"        - Repetition interdite du mot clef:SELE"}},
      {o("SELE P_11"), {"      -  Mot clef  P_11 incorrect dans ce contexte"}},
      {o("SELE P_8 P_08"), {"      -  Mot clef  P_08 incorrect dans ce contexte"}},
      {o("SELE X12"), {"      -  Mot clef  X12  incorrect dans ce contexte"}},
      {o("SELE FIN_SELE"), {"      -  Aucun acier n est defini"}},
      // "LITS".
      {"TITR 's' CONT C TITR 'c' MATE LOI " + std::string("POIN CERC Y_CE 0 Z_CE 0 DIAM 0.5 NOMB 16 NUME 1 FIN_CERC "
                                                           "FIN_POIN FERR F TITR 'f' MATE HA LITS"),
       {"      - Il est interdit de definir un lit pour un contour circulaire"}},
      // The same layer written before the circle of its outline: refused when
      // the outline is complete, before anything enters the store.
      {"TITR 's' CONT C TITR 'c' MATE LOI FERR F TITR 'f' MATE HA DIAM 20 LITS INFE 1 NOMB 4 FIN_LITS FIN_FERR "
       "POIN CERC Y_CE 0 Z_CE 0 DIAM 0.5 NOMB 16 NUME 1 FIN_CERC FIN_POIN FIN_CONT",
       {"      - Il est interdit de definir un lit pour un contour circulaire"}},
      // ... and before a round shape.
      {"TITR 's' CONT C TITR 'c' MATE LOI FERR F TITR 'f' MATE HA DIAM 20 LITS SUPE 1 NOMB 4 FIN_LITS FIN_FERR "
       "CIRC DIAM 0.5 FIN_CIRC FIN_CONT",
       {"      - Il est interdit de definir un lit pour un contour circulaire"}},
      // An explicit layer and automatic options in one zone: the options would
      // take the layer's face and leave it without a bar diameter.
      {f("LITS INFE 1 NOMB 4 FIN_LITS OPTI"), {"      - les Mots clefs  LITS et OPTI sont exclusifs entre eux"}},
      {o("DISP PERI STRI FIN_OPTI LITS"), {"      - les Mots clefs  LITS et OPTI sont exclusifs entre eux"}},
      {"TITR 's' CONT C TITR 'c' MATE LOI LITS", {"      -  Mot clef  LITS incorrect dans ce contexte"}},
      {f("LITS MILI"), {"      -  Mot clef  MILI incorrect dans ce contexte"}},
      {f("LITS SUPE 0"), {"      -  Valeur du nombre de lits maxi n\xE9gative ou nulle"}},
      {f("LITS SUPE 1 NOMB 0"), {"      - nombre negatif ou nul"}},
      {f("LITS SUPE 1 NOMB 3 NOMB 3"), {"      - Repetition interdite du mot clef:NOMB"}},
      {f("LITS SUPE 1 DEVI 10"), {"      -  Mot clef  DEVI incorrect dans ce contexte"}},
      {f("LITS SUPE 1 GROU 2 GROU 2"), {"      -  R\xE9p\xE9tition du mot clef GROUPE "}},
      {f("LITS SUPE 1 GROU 2147483647"), {"      -  nombre de barres par groupe trop grand > 1073741823"}},
      {f("LITS SUPE 1 FIN_LITS"), {"      - NOMB: non renseigne(e)"}},
      {f("LITS SUPE 1 NOMB 3 FIN_LITS LITS"), {"        - Repetition interdite du mot clef:LITS"}},
      // "PROF".
      {"TITR 's' CONT C TITR 'c' MATE LOI PROF", {"      -  Mot clef  PROFILS incorrect dans ce contexte"}},
      {charpente + "PROF FIN_PROF", {"      -  Aucun profil n est defini"}},
      {charpente + "PROF ORIG", {"      -  Mot clef  ORIG incorrect dans ce contexte"}},
      {charpente + "PROF NUME 1 ORIG 1 EXTR 1 EPAI 10 FIN_PROF",
       {"      - Numero de point extremite non defini:1              "}},
      {charpente + "PROF NUME 1 ORIG 7 EXTR 2 EPAI 10 FIN_PROF",
       {"      - Numero de point origine non defini:7              "}},
      {charpente + "PROF NUME 1 ORIGINE 1 EXTR 2 EPAI 10 FIN_PROF",
       {"      - Numero de point origine non defini:Non renseigne  ",
        "      - Numero de point extremite non defini:Non renseigne  "}},
      {charpente + "PROF NUME 1 ORIG 1 EXTR 2 EPAI 0", {"      - Epaisseur negative"}},
      {charpente + "PROF NUME 1 ORIG 1 EXTR 2 NUME 2 ORIG 2 EXTR 1 EPAI 10 FIN_PROF", {"      - EPAI: non renseigne(e)"}},
      {charpente + "PROF NUME 0 ORIG 1 EXTR 2 EPAI 10 FIN_PROF", {"      -  Numero de profil incorrect : < 1 ou >9999"}},
      {charpente + "PROF NUME 1 ORIG 1 EXTR 2 EPAI 10 MATE INCONNU", {"      -  Materiau non d\xE9" "fini :INCONNU"}},
      {charpente + "PROF NUME 1 ORIG 1 EXTR 2 EPAI 10 MATE HA",
       {"      -  Le materiau doit \xEAtre du type Charpente ou specifique"}},
      {charpente + "PROF NUME 1 ORIG 1 EXTR 2 EPAI 10 NUME 1 ORIG 2 EXTR 1 EPAI 10",
       {"      - le profil : 1 Existe deja dans la zone : K"}},
      {"TITR 's' CHAR K TITR 'k' POIN NUME 1 Y 0 Z 0 NUME 2 Y 1 Z 0 FIN_POIN PROF NUME 1 ORIG 1 EXTR 2 EPAI 10 FIN_PROF",
       {"      - Aucun materiau d\xE9" "fini au niveau du profil et de la charpente"}},
      {charpente + "PROF NUME 1 ORIG 1 EXTR 2 EPAI 10 FIN_PROF PROF", {"        - Repetition interdite du mot clef:PROF"}},
  };
  for (const auto& c : cas) {
    const std::string nom = nouveau_nom();
    EXPECT_TRUE(executer("SECT " + nom + " " + c.texte + " FIN_VEK\n")) << c.texte;
    for (const auto& ligne : c.lignes) {
      EXPECT_TRUE(ligne_console(ligne)) << c.texte << "\n" << ligne << "\n" << console_;
      EXPECT_NE(erreurs().find(ligne + "\n"), std::string::npos) << c.texte;
    }
  }
}

// Bars whose generated numbers would pass the store's limit (99999) are
// refused with the finalisation's message before any is laid, along sides and
// on circles: a side or a circle of absurd length would otherwise lay and
// compare every bar before the zone is refused. The message names what set
// the count, as the layout gives it.
TEST_F(SectionTest, BarresAuDelaDuDernierNumeroRefuseesAvantDEtrePosees) {
  const std::string cause = "la zone F a trop de barres pour l espacement max E_MA";
  const std::string message = "      -  Numero de point incorrect >99999 : " + cause;
  // The upper side of a rectangle 1 wide, 1 - 2 (d/2 + c) long: 5 gaps of at
  // most 0.2, so 6 bars a layer, the last numbered 99999 when the counter
  // stood at 99993 (one layer) or 99987 (two layers: counted together).
  ASSERT_EQ(std::ceil((1.0 - 2 * delta_defaut) / double(0.2f)), 5);
  const struct {
    int lits, dernier_avant;
    bool refuse;
  } cas[] = {{1, 99993, false}, {1, 99994, true}, {2, 99987, false}, {2, 99988, true}};
  for (const auto& [lits, dernier_avant, refuse] : cas) {
    const std::string nom = nouveau_nom();
    ASSERT_FALSE(executer(section(nom, rectangle(1.0, 0.6), ferr("F", "DISP SUPE STRI")))) << console_;
    vek_ferraillage& f = ferraillage(nom, "F");
    const vek_zone& c = *zone_nommee(nom.c_str(), "C");
    vek_section* s = vek_get_pt_section(nom);
    faces_test faces;
    faces.selectionner(c.m_les_points_zone, f.m_angle_horizontal_max, true);
    // The layout's own bars are taken away, so that no new bar falls on one.
    f.m_les_points_zone.detruire();
    f.m_nb_lits = lits;
    f.m_distance_lits = 0.04;
    for (int n = 0; s->get_numero_courant_point_zone_type() < dernier_avant;) s->inc_numero_courant_point_zone_type(n);
    bool erco = false;
    ::testing::internal::CaptureStdout();
    const std::vector<vek_limites_lit> limites(static_cast<std::size_t>(lits),
                                               {f.m_ecartement_aciers_min, f.m_ecartement_aciers_max, 0});
    std::vector<int> lits_barres;
    f.ferrailler_segments(c, faces.sup, f.m_enrobage, limites, true, lits_barres, erco, cause);
    console_ = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(erco, refuse) << dernier_avant;
    EXPECT_EQ(ligne_console(message), refuse) << console_;
    ASSERT_EQ(f.m_les_points_zone.nombre(), refuse ? 0 : 6 * lits) << dernier_avant;
    if (!refuse) {
      EXPECT_EQ(vek_element<vek_point>(f.m_les_points_zone, 6 * lits).m_numero_point, 99999);
    }
  }

  // On a circle of diameter 1: 15 bars (pi (1 - 2 (d/2 + c)) / 0.2 rounded up).
  const std::string rond = nouveau_nom();
  ASSERT_FALSE(executer(section(rond, cercle(0, 0, 1.0), ferr("F", "DISP PERI STRI")))) << console_;
  vek_ferraillage& g = ferraillage(rond, "F");
  const vek_zone& cr = *zone_nommee(rond.c_str(), "C");
  vek_section* sr = vek_get_pt_section(rond);
  ASSERT_EQ(std::ceil(pi * (1.0 - 2 * delta_defaut) / double(0.2f)), 15);
  g.m_les_points_zone.detruire();
  for (int n = 0; sr->get_numero_courant_point_zone_type() < 99999 - 14;) sr->inc_numero_courant_point_zone_type(n);
  bool erco = false;
  ::testing::internal::CaptureStdout();
  faces_test faces;
  const std::vector<vek_limites_lit> limites(1, {g.m_ecartement_aciers_min, g.m_ecartement_aciers_max, 0});
  std::vector<int> lits_barres;
  g.ferrailler_segments(cr, faces.sup, g.m_enrobage, limites, true, lits_barres, erco, cause);
  console_ = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(erco);
  EXPECT_TRUE(ligne_console(message)) << console_;
  EXPECT_EQ(g.m_les_points_zone.nombre(), 0);
}

// Inverted spacings on sides longer than the largest spacing are laid out,
// with the warning only; the plate of a missing thickness is never kept.
TEST_F(SectionTest, EspacementsInversesSurDesCotesLongs) {
  const std::string nom = nouveau_nom();
  ASSERT_FALSE(executer(section(nom, rectangle(1.0, 1.2), ferr("F", "DISP PERI STRI E_MI 0.3")))) << console_;
  EXPECT_TRUE(ligne_console(" ATTENTION  - Espacements max ou min non verifies : "));
  const auto p = points_zone(ferraillage(nom, "F"));
  for (std::size_t i = 1; i < p.size(); ++i) EXPECT_LE(distance(p[i - 1], p[i]), double(0.2f) + 1e-12);

  const std::string k = nouveau_nom();
  EXPECT_TRUE(executer("SECT " + k +
                       " TITR 's' CHAR K TITR 'k' MATE S355 POIN NUME 1 Y 0 Z 0 NUME 2 Y 1 Z 0 FIN_POIN "
                       "PROF NUME 1 ORIG 1 EXTR 2 MATE S355 FIN_PROF FIN_CHAR FIN_SECT FIN_VEK\n"));
  vek_section* s = vek_get_pt_section(k);
  ASSERT_NE(s, nullptr);
  const auto* z = static_cast<const vek_charpente*>(vek_zone_de(vek_zone_liste(s->m_les_zones, 1)));
  EXPECT_EQ(z->m_les_profils_charpente.nombre(), 0);

  // A plate without "MATE" takes its zone's material.
  const std::string k2 = nouveau_nom();
  ASSERT_FALSE(executer("SECT " + k2 +
                        " TITR 's' CHAR K TITR 'k' MATE S355 POIN NUME 1 Y 0 Z 0 NUME 2 Y 1 Z 0 FIN_POIN "
                        "PROF NUME 1 ORIG 1 EXTR 2 EPAI 10 FIN_PROF FIN_CHAR FIN_SECT FIN_VEK\n"))
      << console_;
  const auto* z2 = static_cast<const vek_charpente*>(vek_zone_de(vek_zone_liste(vek_get_pt_section(k2)->m_les_zones, 1)));
  ASSERT_EQ(z2->m_les_profils_charpente.nombre(), 1);
  EXPECT_EQ(vek_element<vek_profil>(z2->m_les_profils_charpente, 1).m_nom_materiau_profil.trim(), "S355");
  EXPECT_EQ(vek_element<vek_profil>(z2->m_les_profils_charpente, 1).m_numero_materiau_sc2_profil,
            vek_get_materiau_numero_sc2("S355"));
}

}  // namespace
