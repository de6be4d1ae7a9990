// The predefined shapes of a zone block read through "SECT": their outlines
// and hollows point by point, their numbering, their geometry against closed
// forms computed here (areas, centroids, orientation, symmetry, hollows
// inside their outline, gross characteristics from the store) and their
// command errors.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "section_test.hpp"

namespace {

constexpr double pi = 3.141592653589793;

// A section holding one outline C of material LOI read from `forme` (a shape
// block with its closing word).
std::string section_forme(const std::string& nom, const std::string& forme) {
  return "SECT " + nom + " TITR 's' CONT C TITR 'c' MATE LOI " + forme + " FIN_CONT FIN_SECT FIN_VEK\n";
}

// The zone of that name directly under zone `mere` (or at section level when
// `mere` is null) of a registered section, read before or after "FIN_SECT".
vek_zone* zone_de(const char* section, const char* nom, const vek_zone* mere = nullptr) {
  const vek_section* s = vek_get_pt_section(section);
  if (s == nullptr) return nullptr;
  const uef_vector& l = mere == nullptr ? s->m_les_zones : mere->m_les_zones;
  return vek_zone_de(vek_pointeur_zone(l, nom).pt_zone);
}

struct xy {
  double y, z;
};
using polygone = std::vector<xy>;

polygone coordonnees(const vek_zone& z) {
  polygone r;
  for (const auto& p : points_zone(z)) r.push_back({p.y, p.z});
  return r;
}

// Signed area and centroid of a polygon (shoelace).
struct aire_centre {
  double a, y, z;
};
aire_centre lacet(const polygone& p) {
  double a = 0, sy = 0, sz = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const xy& u = p[i];
    const xy& v = p[(i + 1) % p.size()];
    const double c = u.y * v.z - v.y * u.z;
    a += c;
    sy += (u.y + v.y) * c;
    sz += (u.z + v.z) * c;
  }
  return {a / 2, sy / (3 * a), sz / (3 * a)};
}

// Closed-form pieces: rectangles and triangles, added or removed.
struct pieces {
  double a = 0, my = 0, mz = 0;
  // Rectangle [y1, y2] x [z1, z2].
  void rectangle(double y1, double y2, double z1, double z2, double signe = 1) {
    const double s = signe * (y2 - y1) * (z2 - z1);
    a += s;
    my += s * (y1 + y2) / 2;
    mz += s * (z1 + z2) / 2;
  }
  // Triangle of three vertices: area |cross| / 2, centroid the vertex mean.
  void triangle(xy p, xy q, xy r, double signe = 1) {
    const double s = signe * std::abs((q.y - p.y) * (r.z - p.z) - (r.y - p.y) * (q.z - p.z)) / 2;
    a += s;
    my += s * (p.y + q.y + r.y) / 3;
    mz += s * (p.z + q.z + r.z) / 3;
  }
  // Trapezoid with horizontal sides: half-widths b1 at z1 (top) and b2 at z2,
  // centred on y = 0; its centroid lies h (B1 + 2 B2) / (3 (B1 + B2)) below the top.
  void trapeze(double b1, double z1, double b2, double z2, double signe = 1) {
    const double h = z1 - z2;
    const double s = signe * (b1 + b2) * h;
    a += s;
    mz += s * (z1 - h * (2 * b1 + 4 * b2) / (3 * (2 * b1 + 2 * b2)));
  }
  // The same piece and its mirror image about the z axis.
  void triangle_sym(xy p, xy q, xy r, double signe = 1) {
    triangle(p, q, r, signe);
    triangle({-p.y, p.z}, {-q.y, q.z}, {-r.y, r.z}, signe);
  }
  aire_centre resultat() const { return {a, my / a, mz / a}; }
};

void attendre_aire_centre(const polygone& p, const aire_centre& attendu, const std::string& cas) {
  const aire_centre c = lacet(p);
  EXPECT_NEAR(c.a, attendu.a, 1e-6) << cas;
  EXPECT_NEAR(c.y, attendu.y, 1e-6) << cas;
  EXPECT_NEAR(c.z, attendu.z, 1e-6) << cas;
}

// Every point has its mirror image about the z axis in the polygon.
bool symetrique(const polygone& p) {
  for (const auto& u : p) {
    bool trouve = false;
    for (const auto& v : p) trouve = trouve || (std::abs(u.y + v.y) < 1e-9 && std::abs(u.z - v.z) < 1e-9);
    if (!trouve) return false;
  }
  return true;
}

// (y, z) strictly inside the polygon: crossing number, and farther than 1e-6
// from every side.
bool interieur(const polygone& p, xy q) {
  bool dedans = false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const xy& a = p[i];
    const xy& b = p[(i + 1) % p.size()];
    if ((a.z > q.z) != (b.z > q.z) && q.y < a.y + (q.z - a.z) * (b.y - a.y) / (b.z - a.z)) dedans = !dedans;
    const double lx = b.y - a.y, lz = b.z - a.z, l2 = lx * lx + lz * lz;
    const double t = std::clamp(((q.y - a.y) * lx + (q.z - a.z) * lz) / l2, 0.0, 1.0);
    if (std::hypot(a.y + t * lx - q.y, a.z + t * lz - q.z) < 1e-6) return false;
  }
  return dedans;
}

void attendre_points(const polygone& lus, const polygone& attendus, const std::string& cas) {
  ASSERT_EQ(lus.size(), attendus.size()) << cas;
  for (std::size_t i = 0; i < lus.size(); ++i) {
    EXPECT_NEAR(lus[i].y, attendus[i].y, 1e-6) << cas << " point " << i + 1;
    EXPECT_NEAR(lus[i].z, attendus[i].z, 1e-6) << cas << " point " << i + 1;
  }
}

polygone cercle(double d, int n) {
  polygone p;
  for (int i = 0; i < n; ++i) p.push_back({d / 2 * std::cos(2 * pi * i / n), d / 2 * std::sin(2 * pi * i / n)});
  return p;
}

// The box girder with every option but the crossfall, and its inner web
// geometry from the closed form of the web thickness measured horizontally:
// Ea sqrt(1 + p2).
const char* const caisson_complet =
    "CAIS H_TO 2 L_TO 10 H_EX 0.2 H_OR 0.3 L_EN 2.5 L_JO 0.5 H_JO 0.2 L_IN 3 CRET 0.05 E_EX 0.25 E_IN 0.2 "
    "E_AM 0.4 H_GE 0.15 L_GE 0.3 H_GI 0.1 L_GI 0.2 FIN_CAIS";
struct ames_caisson {
  double r, a, t, ai, as, ts, ti;
};
ames_caisson ames_caisson_complet() {
  const double p = (2.0 - 1.5) / 1.5;
  const double r = 1.5 - 0.4 * std::sqrt(1 + p * p);
  const double a = r + p * 0.2, t = r + p * 1.75;
  return {r, a, t, a - 0.2, r + p * 0.3, t - 0.3, r + p * 1.6};
}

struct cas_forme {
  const char* nom;
  const char* forme;
  int code;
  polygone contour;
  polygone evidement;  // empty: no hollow
};

std::vector<cas_forme> cas_formes() {
  const ames_caisson w = ames_caisson_complet();
  std::vector<cas_forme> c = {
      {"RECT", "RECT HAUT 0.8 LARG 0.4 FIN_RECT", 1, {{0.2, 0.4}, {-0.2, 0.4}, {-0.2, -0.4}, {0.2, -0.4}}, {}},
      {"RECE", "REC_EVIDE HAUT 1 LARG 0.8 EP_E 0.2 E_IN 0.1 EP_L 0.15 FIN_RECE", 2,
       {{0.4, 0}, {-0.4, 0}, {-0.4, -1}, {0.4, -1}},
       {{0.25, -0.2}, {-0.25, -0.2}, {-0.25, -0.9}, {0.25, -0.9}}},
      {"REC_G", "REC_EVIDE HAUT 1 LARG 0.8 EP_S 0.2 EP_I 0.1 EP_L 0.15 L_GO 0.05 H_GO 0.1 FIN_FORME", 2,
       {{0.4, 0}, {-0.4, 0}, {-0.4, -1}, {0.4, -1}},
       {{0.25, -0.3}, {0.2, -0.2}, {-0.2, -0.2}, {-0.25, -0.3}, {-0.25, -0.8}, {-0.2, -0.9}, {0.2, -0.9}, {0.25, -0.8}}},
      {"CIRC", "CIRC DIAM 1 FIN_CIRC", 3, cercle(1, 25), {}},
      {"CIRC11", "CIRC DIAM 1 NOMB 11 FIN_CIRC", 3, cercle(1, 11), {}},
      {"TUBE", "TUBE DIAM 1 EPAI 0.1 NOMB 12 FIN_TUBE", 4, cercle(1, 12), cercle(0.8, 12)},
      {"TE", "TE H_TO 1 L_TO 2 H_AM 0.8 L_AM 0.3 FIN_TE", 5,
       {{-1, 0}, {-1, -0.2}, {-0.15, -0.2}, {-0.15, -1}, {0.15, -1}, {0.15, -0.2}, {1, -0.2}, {1, 0}}, {}},
      {"TE_E10", "TE_E H_TO 1.2 L_TO 3 H_EX 0.15 H_OR 0.25 L_EN 1 L_JO 0.2 H_JO 0.1 FIN_TE_E", 6,
       {{-1.5, 0}, {-1.5, -0.15}, {-0.5, -0.25}, {-0.3, -0.35}, {-0.3, -1.2},
        {0.3, -1.2}, {0.3, -0.35}, {0.5, -0.25}, {1.5, -0.15}, {1.5, 0}},
       {}},
      {"TE_E8J", "TE_E H_TO 0.375 L_TO 3 H_EX 0.15 H_OR 0.25 L_EN 1 L_JO 0.2 H_JO 0.125 FIN_TE_E", 6,
       {{-1.5, 0}, {-1.5, -0.15}, {-0.5, -0.25}, {-0.3, -0.375}, {0.3, -0.375}, {0.5, -0.25}, {1.5, -0.15}, {1.5, 0}},
       {}},
      {"TE_E8", "TE_E H_TO 1.2 L_TO 3 H_EX 0.15 H_OR 0.25 L_EN 1 FIN_TE_E", 6,
       {{-1.5, 0}, {-1.5, -0.15}, {-0.5, -0.25}, {-0.5, -1.2}, {0.5, -1.2}, {0.5, -0.25}, {1.5, -0.15}, {1.5, 0}},
       {}},
      {"TE_E6", "TE_E H_TO 0.25 L_TO 3 H_EX 0.15 H_OR 0.25 L_EN 1 FIN_TE_E", 6,
       {{-1.5, 0}, {-1.5, -0.15}, {-0.5, -0.25}, {0.5, -0.25}, {1.5, -0.15}, {1.5, 0}}, {}},
      {"I_SY12", "I_SY H_TO 1 L_TO 0.8 H_TA 0.2 L_AM 0.2 H_JO 0.1 FIN_I_SY", 7,
       {{-0.4, 0}, {-0.4, -0.2}, {-0.1, -0.3}, {-0.1, -0.7}, {-0.4, -0.8}, {-0.4, -1},
        {0.4, -1}, {0.4, -0.8}, {0.1, -0.7}, {0.1, -0.3}, {0.4, -0.2}, {0.4, 0}},
       {}},
      {"I_SY16", "I_SY H_TO 1 L_TO 0.8 H_TA 0.2 L_AM 0.2 H_JO 0.1 L_JO 0.1 FIN_I_SY", 7,
       {{-0.4, 0}, {-0.4, -0.2}, {-0.2, -0.2}, {-0.1, -0.3}, {-0.1, -0.7}, {-0.2, -0.8}, {-0.4, -0.8}, {-0.4, -1},
        {0.4, -1}, {0.4, -0.8}, {0.2, -0.8}, {0.1, -0.7}, {0.1, -0.3}, {0.2, -0.2}, {0.4, -0.2}, {0.4, 0}},
       {}},
      {"I_NO12", "I_NO H_TO 1 LT_S 1 LT_I 0.6 HT_S 0.2 HT_I 0.15 L_AM 0.2 FIN_I_NO", 8,
       {{-0.5, 0}, {-0.5, -0.2}, {-0.1, -0.2}, {-0.1, -0.85}, {-0.3, -0.85}, {-0.3, -1},
        {0.3, -1}, {0.3, -0.85}, {0.1, -0.85}, {0.1, -0.2}, {0.5, -0.2}, {0.5, 0}},
       {}},
      {"I_NO16",
       "I_NO H_TO 1 LT_S 1 LT_I 0.6 HT_S 0.2 HT_I 0.15 HJ_S 0.1 HJ_I 0.05 LJ_S 0.15 LJ_I 0.1 L_AM 0.2 FIN_I_NO", 8,
       {{-0.5, 0}, {-0.5, -0.2}, {-0.25, -0.2}, {-0.1, -0.3}, {-0.1, -0.8}, {-0.2, -0.85}, {-0.3, -0.85}, {-0.3, -1},
        {0.3, -1}, {0.3, -0.85}, {0.2, -0.85}, {0.1, -0.8}, {0.1, -0.3}, {0.25, -0.2}, {0.5, -0.2}, {0.5, 0}},
       {}},
      {"CAIS", "CAIS H_TO 2 L_TO 10 H_EX 0.2 H_OR 0.3 L_EN 2.5 E_EX 0.25 E_IN 0.2 E_AM 0.4 FIN_CAIS", 9,
       {{0, 0}, {-5, 0}, {-5, -0.2}, {-2.5, -0.3}, {-2.5, -2}, {2.5, -2}, {2.5, -0.3}, {5, -0.2}, {5, 0}},
       {{-2.1, -0.25}, {-2.1, -1.8}, {2.1, -1.8}, {2.1, -0.25}}},
      {"CAISD", "CAIS H_TO 2 L_TO 10 H_EX 0.2 H_OR 0.3 L_EN 2.5 E_EX 0.25 E_IN 0.2 E_AM 0.4 DEVE 2 FIN_CAIS", 9,
       {{0, 0}, {-5, 0.1}, {-5, -0.1}, {-2.5, -0.25}, {-2.5, -2}, {2.5, -2}, {2.5, -0.35}, {5, -0.3}, {5, -0.1}},
       {{-2.1, -0.208}, {-2.1, -1.8}, {2.1, -1.8}, {2.1, -0.292}}},
      {"CAISGE", "CAIS H_TO 2 L_TO 10 H_EX 0.2 H_OR 0.3 L_EN 2.5 E_EX 0.25 E_IN 0.2 E_AM 0.4 H_GE 0.15 L_GE 0.3 FIN_FORME", 9,
       {{0, 0}, {-5, 0}, {-5, -0.2}, {-2.5, -0.3}, {-2.5, -2}, {2.5, -2}, {2.5, -0.3}, {5, -0.2}, {5, 0}},
       {{-1.8, -0.25}, {-2.1, -0.4}, {-2.1, -1.8}, {2.1, -1.8}, {2.1, -0.4}, {1.8, -0.25}}},
      {"CAISGI", "CAIS H_TO 2 L_TO 10 H_EX 0.2 H_OR 0.3 L_EN 2.5 E_EX 0.25 E_IN 0.2 E_AM 0.4 H_GI 0.1 L_GI 0.2 FIN_FORME", 9,
       {{0, 0}, {-5, 0}, {-5, -0.2}, {-2.5, -0.3}, {-2.5, -2}, {2.5, -2}, {2.5, -0.3}, {5, -0.2}, {5, 0}},
       {{-2.1, -0.25}, {-2.1, -1.7}, {-1.9, -1.8}, {1.9, -1.8}, {2.1, -1.7}, {2.1, -0.25}}},
      {"CAISC", caisson_complet, 9,
       {{0, 0.05}, {-5, 0}, {-5, -0.2}, {-2.5, -0.3}, {-2, -0.5}, {-1.5, -2}, {1.5, -2}, {2, -0.5}, {2.5, -0.3},
        {5, -0.2}, {5, 0}},
       {{-w.ts, -0.25}, {-w.ti, -0.4}, {-w.as, -1.7}, {-w.ai, -1.8}, {w.ai, -1.8}, {w.as, -1.7}, {w.ti, -0.4},
        {w.ts, -0.25}}},
  };
  return c;
}

// Every shape of the table, each in a section of its own: the outline and the
// hollow point by point, numbered from 40001 with store numbers from 1, the
// hollow named <zone>_E right under the zone, its points following those of
// the outline, and the shape code of the zone.
TEST_F(SectionTest, PointsDesFormesDansLOrdre) {
  for (const auto& c : cas_formes()) {
    const std::string nom = std::string("F_") + c.nom;
    ASSERT_FALSE(executer(section_forme(nom, c.forme))) << c.nom << "\n" << console_;
    const vek_zone* z = zone_de(nom.c_str(), "C");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->get_forme_zone(), c.code) << c.nom;
    attendre_points(coordonnees(*z), c.contour, c.nom);
    const auto pts = points_zone(*z);
    for (std::size_t i = 0; i < pts.size(); ++i) {
      EXPECT_EQ(pts[i].numero, 40001 + static_cast<int>(i)) << c.nom;
      EXPECT_EQ(vek_element<vek_point>(z->m_les_points_zone, static_cast<int>(i) + 1).m_numero_point_sc2,
                static_cast<int>(i) + 1);
    }
    const vek_zone* e = zone_de(nom.c_str(), "C_E", z);
    EXPECT_EQ(z->m_les_zones.nombre(), c.evidement.empty() ? 0 : 1) << c.nom;
    if (c.evidement.empty()) continue;
    ASSERT_NE(e, nullptr) << c.nom;
    EXPECT_EQ(e->genre(), vek_genre_zone::evidement);
    attendre_points(coordonnees(*e), c.evidement, std::string(c.nom) + " evidement");
    const auto pe = points_zone(*e);
    for (std::size_t i = 0; i < pe.size(); ++i)
      EXPECT_EQ(pe[i].numero, 40001 + static_cast<int>(pts.size() + i)) << c.nom;
    // In the store: the outline 1, its hollow 2 (daughter of 1), both of type 1001.
    const int sec = vek_get_numero_sc2_section(nom);
    EXPECT_EQ(zones_store(sec), (std::vector<int>{1, 2})) << c.nom;
    EXPECT_EQ(mere_store(sec, 2), 1);
    EXPECT_EQ(type_store(sec, 2), 1001);
    std::vector<int> attendus(pe.size());
    for (std::size_t i = 0; i < pe.size(); ++i) attendus[i] = static_cast<int>(pts.size() + i + 1);
    EXPECT_EQ(points_zone_store(sec, 2), attendus) << c.nom;
  }
}

// The outlines and hollows against closed forms computed here: areas and
// centroids by rectangles, triangles and trapezoids, a circle's polygon area
// (n/2) R2 sin(2 pi / n), counter-clockwise turning, symmetry about z (but for
// a crossfall) and every hollow point strictly inside its outline.
TEST_F(SectionTest, GeometrieDesFormesContreLesFormulesFermees) {
  const std::vector<cas_forme> cas = cas_formes();
  for (const auto& c : cas) {
    const std::string nom = std::string("G_") + c.nom;
    ASSERT_FALSE(executer(section_forme(nom, c.forme))) << c.nom << "\n" << console_;
    const vek_zone* z = zone_de(nom.c_str(), "C");
    const polygone contour = coordonnees(*z);
    EXPECT_GT(lacet(contour).a, 0) << c.nom;
    // An odd count of points on a circle from angle 0 is symmetric about y only.
    const bool impair = c.code == 3 && contour.size() % 2 == 1;
    EXPECT_EQ(symetrique(contour), std::string(c.nom) != "CAISD" && !impair) << c.nom;
    if (impair) {
      polygone tourne;
      for (const auto& p : contour) tourne.push_back({p.z, p.y});
      EXPECT_TRUE(symetrique(tourne)) << c.nom;
    }
    if (c.evidement.empty()) continue;
    const polygone creux = coordonnees(*zone_de(nom.c_str(), "C_E", z));
    EXPECT_GT(lacet(creux).a, 0) << c.nom;
    EXPECT_EQ(symetrique(creux), std::string(c.nom) != "CAISD") << c.nom;
    for (const auto& p : creux) EXPECT_TRUE(interieur(contour, p)) << c.nom << " " << p.y << " " << p.z;
  }
  auto contour_de = [&](const char* n) {
    return coordonnees(*zone_de((std::string("G_") + n).c_str(), "C"));
  };
  auto creux_de = [&](const char* n) {
    const std::string s = std::string("G_") + n;
    return coordonnees(*zone_de(s.c_str(), "C_E", zone_de(s.c_str(), "C")));
  };
  {
    pieces p;
    p.rectangle(-0.2, 0.2, -0.4, 0.4);
    attendre_aire_centre(contour_de("RECT"), p.resultat(), "RECT");
  }
  {
    pieces p;
    p.rectangle(-0.25, 0.25, -0.9, -0.2);
    attendre_aire_centre(creux_de("RECE"), p.resultat(), "RECE");
    // The gussets cut a triangle of 0.05 by 0.1 in each corner.
    p.triangle_sym({0.25, -0.2}, {0.2, -0.2}, {0.25, -0.3}, -1);
    p.triangle_sym({0.25, -0.9}, {0.2, -0.9}, {0.25, -0.8}, -1);
    attendre_aire_centre(creux_de("REC_G"), p.resultat(), "REC_G");
  }
  for (const auto& [n, k] : {std::pair{"CIRC", 25}, std::pair{"CIRC11", 11}})
    attendre_aire_centre(contour_de(n), {k / 2.0 * 0.25 * std::sin(2 * pi / k), 0, 0}, n);
  attendre_aire_centre(creux_de("TUBE"), {6 * 0.16 * std::sin(2 * pi / 12), 0, 0}, "TUBE");
  {
    pieces p;
    p.rectangle(-1, 1, -0.2, 0);
    p.rectangle(-0.15, 0.15, -1, -0.2);
    attendre_aire_centre(contour_de("TE"), p.resultat(), "TE");
  }
  {
    // Tapered cantilevers, slab over the web, haunches, web.
    pieces base;
    base.rectangle(-1.5, -0.5, -0.15, 0);
    base.rectangle(0.5, 1.5, -0.15, 0);
    base.triangle_sym({-1.5, -0.15}, {-0.5, -0.15}, {-0.5, -0.25});
    base.rectangle(-0.5, 0.5, -0.25, 0);
    pieces p6 = base;
    attendre_aire_centre(contour_de("TE_E6"), p6.resultat(), "TE_E6");
    pieces p8 = base;
    p8.rectangle(-0.5, 0.5, -1.2, -0.25);
    attendre_aire_centre(contour_de("TE_E8"), p8.resultat(), "TE_E8");
    pieces p8j = base;
    p8j.triangle_sym({-0.5, -0.25}, {-0.3, -0.25}, {-0.3, -0.375});
    p8j.rectangle(-0.3, 0.3, -0.375, -0.25);
    attendre_aire_centre(contour_de("TE_E8J"), p8j.resultat(), "TE_E8J");
    base.triangle_sym({-0.5, -0.25}, {-0.3, -0.25}, {-0.3, -0.35});
    base.rectangle(-0.3, 0.3, -1.2, -0.25);
    attendre_aire_centre(contour_de("TE_E10"), base.resultat(), "TE_E10");
  }
  {
    // Tables, web, and the haunches: under the whole overhang (12 points)
    // or 0.1 wide (16 points).
    pieces p;
    p.rectangle(-0.4, 0.4, -0.2, 0);
    p.rectangle(-0.4, 0.4, -1, -0.8);
    p.rectangle(-0.1, 0.1, -0.8, -0.2);
    pieces p12 = p, p16 = p;
    p12.triangle_sym({-0.4, -0.2}, {-0.1, -0.2}, {-0.1, -0.3});
    p12.triangle_sym({-0.4, -0.8}, {-0.1, -0.8}, {-0.1, -0.7});
    attendre_aire_centre(contour_de("I_SY12"), p12.resultat(), "I_SY12");
    p16.triangle_sym({-0.2, -0.2}, {-0.1, -0.2}, {-0.1, -0.3});
    p16.triangle_sym({-0.2, -0.8}, {-0.1, -0.8}, {-0.1, -0.7});
    attendre_aire_centre(contour_de("I_SY16"), p16.resultat(), "I_SY16");
  }
  {
    pieces p;
    p.rectangle(-0.5, 0.5, -0.2, 0);
    p.rectangle(-0.3, 0.3, -1, -0.85);
    p.rectangle(-0.1, 0.1, -0.85, -0.2);
    attendre_aire_centre(contour_de("I_NO12"), p.resultat(), "I_NO12");
    p.triangle_sym({-0.25, -0.2}, {-0.1, -0.2}, {-0.1, -0.3});
    p.triangle_sym({-0.2, -0.85}, {-0.1, -0.85}, {-0.1, -0.8});
    attendre_aire_centre(contour_de("I_NO16"), p.resultat(), "I_NO16");
  }
  {
    pieces p;
    p.rectangle(-5, 5, -0.3, 0);
    p.triangle_sym({-5, -0.2}, {-5, -0.3}, {-2.5, -0.3}, -1);
    p.rectangle(-2.5, 2.5, -2, -0.3);
    attendre_aire_centre(contour_de("CAIS"), p.resultat(), "CAIS");
    pieces q;
    q.rectangle(-2.1, 2.1, -1.8, -0.25);
    attendre_aire_centre(creux_de("CAIS"), q.resultat(), "CAIS evidement");
  }
  {
    // Crest, cantilevers, slab, haunches, block under the haunches, sloping webs.
    pieces p;
    p.triangle({0, 0.05}, {-5, 0}, {5, 0});
    p.rectangle(-5, 5, -0.3, 0);
    p.triangle_sym({-5, -0.2}, {-5, -0.3}, {-2.5, -0.3}, -1);
    p.triangle_sym({-2.5, -0.3}, {-2, -0.3}, {-2, -0.5});
    p.rectangle(-2, 2, -0.5, -0.3);
    p.trapeze(2, -0.5, 1.5, -2);
    attendre_aire_centre(contour_de("CAISC"), p.resultat(), "CAISC");
    const ames_caisson w = ames_caisson_complet();
    pieces q;
    q.trapeze(w.t, -0.25, w.a, -1.8);
    q.triangle_sym({-w.t, -0.25}, {-w.ts, -0.25}, {-w.ti, -0.4}, -1);
    q.triangle_sym({-w.a, -1.8}, {-w.ai, -1.8}, {-w.as, -1.7}, -1);
    attendre_aire_centre(creux_de("CAISC"), q.resultat(), "CAISC evidement");
  }
}

// Gross characteristics of a tee read as "TE" from the store, against the
// T-section formulas (the store keeps single-precision coordinates).
TEST_F(SectionTest, CaracteristiquesBrutesDUnTe) {
  ASSERT_FALSE(executer(section_forme("TE_BRUT", "TE H_TO 1 L_TO 2 H_AM 0.8 L_AM 0.3 FIN_TE"))) << console_;
  const int sec = vek_get_numero_sc2_section("TE_BRUT");
  sc2_ier ier{};
  for (const int z : zones_store(sec)) sc2_activer_zone(sec, z, true, false, ier);
  double yg = 0, zg = 0, alpha = 0, a = 0, iy = 0, iz = 0;
  sc2_caracteristiques_mecaniques(sec, sc2_par_etat_lim_brut, yg, zg, alpha, a, iy, iz, std::nullopt, ier);
  ASSERT_EQ(ier[0], 0);
  const double b = 2, hf = 0.2, bw = 0.3, hw = 0.8;
  const double af = b * hf, aw = bw * hw;
  const double z = -(af * hf / 2 + aw * (hf + hw / 2)) / (af + aw);
  EXPECT_NEAR(a, af + aw, 1e-7);
  EXPECT_NEAR(yg, 0, 1e-7);
  EXPECT_NEAR(zg, z, 1e-7);
  EXPECT_NEAR(alpha, 0, 1e-7);
  const double dz_f = -hf / 2 - z, dz_w = -(hf + hw / 2) - z;
  EXPECT_NEAR(iy, b * hf * hf * hf / 12 + af * dz_f * dz_f + bw * hw * hw * hw / 12 + aw * dz_w * dz_w, 1e-7);
  EXPECT_NEAR(iz, hf * b * b * b / 12 + hw * bw * bw * bw / 12, 1e-7);
  // A tube's net area: the two inscribed polygons.
  ASSERT_FALSE(executer(section_forme("TUBE_BRUT", "TUBE DIAM 1 EPAI 0.1 NOMB 12 FIN_TUBE"))) << console_;
  const int t = vek_get_numero_sc2_section("TUBE_BRUT");
  for (const int zt : zones_store(t)) sc2_activer_zone(t, zt, true, false, ier);
  sc2_caracteristiques_mecaniques(t, sc2_par_etat_lim_brut, yg, zg, alpha, a, iy, iz, std::nullopt, ier);
  EXPECT_NEAR(a, 6 * (0.25 - 0.16) * std::sin(2 * pi / 12), 1e-7);
  EXPECT_NEAR(yg, 0, 1e-7);
  EXPECT_NEAR(zg, 0, 1e-7);
}

// A circle's gross frame is its own axes at any size: its centroid and its
// product of inertia, zero but for the rounding of their sums, are exactly
// zero, and its principal angle too (Iy = Iz leaves its principal axes
// indeterminate: the rounding alone would choose them, at 45 degrees for the
// 50 m circle).
TEST_F(SectionTest, RepereBrutDUnCercleSansArrondi) {
  const struct {
    const char* nom;
    const char* forme;
  } cas[] = {{"CERCLE_5", "CIRC DIAM 0.5 FIN_CIRC"}, {"CERCLE_50", "CIRC DIAM 50 FIN_CIRC"},
             {"CERCLE_FIN", "CIRC DIAM 0.5 NOMB 301 FIN_CIRC"}};
  for (const auto& c : cas) {
    ASSERT_FALSE(executer(section_forme(c.nom, c.forme))) << console_;
    const int sec = vek_get_numero_sc2_section(c.nom);
    sc2_ier ier{};
    for (const int z : zones_store(sec)) sc2_activer_zone(sec, z, true, false, ier);
    double yg = 1, zg = 1, alpha = 1, a = 0, iy = 0, iz = 0;
    sc2_caracteristiques_mecaniques(sec, sc2_par_etat_lim_brut, yg, zg, alpha, a, iy, iz, std::nullopt, ier);
    ASSERT_EQ(ier[0], 0) << c.nom;
    EXPECT_EQ(yg, 0.0) << c.nom;
    EXPECT_EQ(zg, 0.0) << c.nom;
    EXPECT_EQ(alpha, 0.0) << c.nom;
    EXPECT_FALSE(std::signbit(yg) || std::signbit(zg)) << c.nom;
  }
}

// Shapes of one section share its counters: a rectangle, a tube and a hollow
// rectangle number their points 40001 on across zones, and their store zones
// and points follow the order in which they are made. (Their outlines take
// no concrete of one another: the rectangle ZA, y and z within 0.2 and 0.4,
// lies in the hollow of the tube B, a polygon of 11 vertices on a circle of
// radius 0.5, whose sides lie 0.5 cos(pi / 11) = 0.48 from the centre; the
// hollow rectangle E, from z = -0.3 to 0 and y = -0.15 to 0.15, lies in ZA.)
TEST_F(SectionTest, NumerotationContinueDansUneSection) {
  ASSERT_FALSE(executer("SECT F_SUITE TITR 's' CONT ZA TITR 'a' MATE LOI RECT HAUT 0.8 LARG 0.4 FIN_RECT "
                        "CONT E TITR 'e' MATE LOI REC_EVIDE HAUT 0.3 LARG 0.3 EP_S 0.05 EP_I 0.05 EP_L 0.05 FIN_FORME "
                        "FIN_CONT FIN_CONT "
                        "CONT B TITR 'b' MATE LOI TUBE DIAM 1.2 EPAI 0.1 NOMB 11 FIN_TUBE FIN_CONT "
                        "CONT D TITR 'd' MATE LOI POIN NUME 7 Y 5 Z 0 NUME 8 Y 6 Z 0 NUME 9 Y 6 Z 1 FIN_POIN FIN_CONT "
                        "FIN_SECT FIN_VEK\n"))
      << console_;
  auto numeros = [](const vek_zone& z) {
    std::vector<int> n;
    for (const auto& p : points_zone(z)) n.push_back(p.numero);
    return n;
  };
  auto suite = [](int debut, int nombre) {
    std::vector<int> n(static_cast<std::size_t>(nombre));
    for (int i = 0; i < nombre; ++i) n[static_cast<std::size_t>(i)] = debut + i;
    return n;
  };
  const vek_zone* za = zone_de("F_SUITE", "ZA");
  const vek_zone* b = zone_de("F_SUITE", "B");
  const vek_zone* e = zone_de("F_SUITE", "E", za);
  EXPECT_EQ(numeros(*za), suite(40001, 4));
  EXPECT_EQ(numeros(*e), suite(40005, 4));
  EXPECT_EQ(numeros(*zone_de("F_SUITE", "E_E", e)), suite(40009, 4));
  EXPECT_EQ(numeros(*b), suite(40013, 11));
  EXPECT_EQ(numeros(*zone_de("F_SUITE", "B_E", b)), suite(40024, 11));
  EXPECT_EQ(numeros(*zone_de("F_SUITE", "D")), (std::vector<int>{7, 8, 9}));
  const int sec = vek_get_numero_sc2_section("F_SUITE");
  // ZA 1, E 2, E_E 3, B 4, B_E 5, D 6.
  EXPECT_EQ(zones_store(sec), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(points_zone_store(sec, 3), suite(9, 4));
  EXPECT_EQ(points_zone_store(sec, 4), suite(13, 11));
  EXPECT_EQ(points_zone_store(sec, 5), suite(24, 11));
  EXPECT_EQ(points_zone_store(sec, 6), suite(35, 3));
  EXPECT_EQ(mere_store(sec, 2), 1);
  EXPECT_EQ(mere_store(sec, 3), 2);
  EXPECT_EQ(mere_store(sec, 5), 4);
  EXPECT_NEAR(b->m_diametre_zone, 1.2, 1e-7);
  EXPECT_NEAR(zone_de("F_SUITE", "B_E", b)->m_diametre_zone, 1.0, 1e-7);
  // The flat list: each zone of the section body after the zones below it,
  // a nested zone before its own (the hollows before their outlines).
  EXPECT_EQ(noms_zones(vek_get_pt_section("F_SUITE")->m_toutes_les_zones_de_la_section),
            (std::vector<std::string>{"E", "E_E", "ZA", "B_E", "B", "D"}));
}

// The hollow is registered as soon as the shape is read, before its outline:
// an error later in the outline's block leaves the hollow alone in the store.
TEST_F(SectionTest, EvidementEnregistreAvantSonContour) {
  EXPECT_TRUE(executer("SECT F_AVANT TITR 's' CONT D1 TITR 'd' MATE LOI "
                       "CAIS H_TO 2 L_TO 10 H_EX 0.2 H_OR 0.3 L_EN 2.5 E_EX 0.25 E_IN 0.2 E_AM 0.4 FIN_CAIS "
                       "TRUC FIN_CONT FIN_SECT FIN_VEK\n"));
  EXPECT_TRUE(ligne_console("      -  Mot clef  TRUC incorrect dans ce contexte")) << console_;
  const int sec = vek_get_numero_sc2_section("F_AVANT");
  EXPECT_EQ(zones_store(sec), (std::vector<int>{2}));
  EXPECT_EQ(mere_store(sec, 2), 1);
  const vek_zone* d = zone_de("F_AVANT", "D1");
  EXPECT_EQ(d->m_les_points_zone.nombre(), 9);
  EXPECT_NE(zone_de("F_AVANT", "D1_E", d), nullptr);
}

// The threshold of the tee with cantilevers: a root depth at the same place
// as the total height (within a millionth of the shape's size, 3 m: 3e-6 m)
// is the whole depth (6 points); half a millimetre less leaves a web below
// it (8 points); and the same shape a thousand times smaller or larger
// keeps the same points.
TEST_F(SectionTest, ToleranceDuTeAEncorbellements) {
  const std::pair<const char*, int> cas[] = {{"0.25", 6}, {"0.249999", 6}, {"0.2495", 8}, {"0.248", 8}};
  int k = 0;
  for (const char* echelle : {"1", "0.001", "1000"}) {
    for (const auto& [ho, n] : cas) {
      const std::string nom = "F_TOL" + std::to_string(++k);
      std::ostringstream forme;
      forme << "TE_E";
      for (const auto& [mot, v] :
           {std::pair{"H_TO", "0.25"}, {"L_TO", "3"}, {"H_EX", "0.15"}, {"H_OR", ho}, {"L_EN", "1"}})
        forme << ' ' << mot << " (" << v << '*' << echelle << ')';
      forme << " FIN_TE_E";
      ASSERT_FALSE(executer(section_forme(nom, forme.str()))) << console_;
      EXPECT_EQ(zone_de(nom.c_str(), "C")->m_les_points_zone.nombre(), n) << ho << " x " << echelle;
    }
  }
  // A crossfall just below 25 % and an accepted haunch of the symmetric I.
  ASSERT_FALSE(executer(section_forme(
      "F_DEVE", "CAIS H_TO 2 L_TO 10 H_EX 0.2 H_OR 0.3 L_EN 2.5 E_EX 0.25 E_IN 0.2 E_AM 0.4 DEVE -24.9 FIN_CAIS")))
      << console_;
  ASSERT_FALSE(executer(section_forme("F_ISY25", "I_SY H_TO 1 L_TO 1 H_TA 0.2 L_AM 0.2 H_JO 0.25 FIN_I_SY")))
      << console_;
}

// A zone name too long for the whole suffix: the hollow takes the first 30
// characters and "_E", unless that is the zone's own name.
TEST_F(SectionTest, NomDeLEvidementDUnNomLong) {
  const std::string nom31 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345";
  ASSERT_FALSE(executer("SECT F_LONG TITR 's' CONT " + nom31 + " TITR 'c' MATE LOI REC_EVIDE HAUT 1 LARG 1 EP_S 0.1 "
                        "EP_I 0.1 EP_L 0.1 FIN_RECE FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  const vek_zone* z = zone_de("F_LONG", nom31.c_str());
  ASSERT_NE(z, nullptr);
  EXPECT_NE(zone_de("F_LONG", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234_E", z), nullptr);
  const std::string nom32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234_E";
  EXPECT_TRUE(executer("SECT F_LONG2 TITR 's' CONT " + nom32 + " TITR 'c' MATE LOI TUBE DIAM 1 EPAI 0.1 FIN_TUBE "
                       "FIN_CONT FIN_SECT FIN_VEK\n"));
  EXPECT_TRUE(ligne_console("      - Nom de zone trop long : l evidement genere porterait le nom de la zone " + nom32))
      << console_;
  EXPECT_EQ(zone_de("F_LONG2", nom32.c_str())->m_les_points_zone.nombre(), 0);
}

// A check that fails leaves the zone without points and the store without zones.
TEST_F(SectionTest, AucunPointApresUneErreurDeForme) {
  EXPECT_TRUE(executer(section_forme("F_RIEN", "REC_EVIDE HAUT 1 LARG 1 EP_S 0.5 EP_I 0.5 EP_L 0.1 FIN_RECE")));
  EXPECT_EQ(zone_de("F_RIEN", "C")->m_les_points_zone.nombre(), 0);
  EXPECT_EQ(zone_de("F_RIEN", "C")->m_les_zones.nombre(), 0);
  EXPECT_TRUE(zones_store(vek_get_numero_sc2_section("F_RIEN")).empty());
  EXPECT_FALSE(est_renseigne_integer(zone_de("F_RIEN", "C")->get_forme_zone()));
}

struct cas_erreur_forme {
  std::string corps;                  // after "SECT <name> "
  std::vector<std::string> lignes;    // console lines, in this order
  std::vector<std::string> absentes;  // lines that must not appear
};

std::string cont(const std::string& forme) { return "TITR 's' CONT C TITR 'c' MATE LOI " + forme; }
std::string evid(const std::string& forme) { return cont("EVID E TITR 'e' " + forme); }
std::string ligne(const std::string& message) { return "      - " + message; }
std::string mot_clef(const std::string& mot) { return "      -  Mot clef  " + mot + " incorrect dans ce contexte"; }

const char* const caisson = "CAIS H_TO 2 L_TO 10 H_EX 0.2 H_OR 0.3 L_EN 2.5 E_EX 0.25 E_IN 0.2 E_AM 0.4 ";

TEST_F(SectionTest, ErreursDesFormes) {
  const std::string cs = caisson;
  const std::string trop_de_points = "      -  Numero de point incorrect >99999 : trop de points pour NOMB";
  const cas_erreur_forme cas[] = {
      // Shared machinery.
      {cont("RECT HAUT 1 HAUT 2"), {ligne("Repetition interdite du mot clef:HAUT")}, {}},
      {cont("RECT HAUT -1 LARG 0 FIN_RECT"), {ligne("Attribut hauteur incorrect : <=0")},
       {ligne("Attribut largeur incorrect : <=0")}},
      {cont("RECT HAUT 1 FIN_RECT"), {ligne("LARG: non renseigne(e)")}, {ligne("HAUT: non renseigne(e)")}},
      {cont("RECT HAUT 1 PROF 1"), {mot_clef("PROF")}, {}},
      {cont("RECT HAUT 1 LARG 1 FIN_RECT RECT"), {ligne("Il est interdit de redefinir une forme typee")}, {}},
      {cont("RECT HAUT 1 LARG 1 FIN_RECT POIN"), {ligne("Il est interdit de definir des points avec une forme typee")},
       {}},
      {"TITR 's' SYME Y CONT C TITR 'c' MATE LOI RECT HAUT 1 LARG 1 FIN_RECT FIN_CONT",
       {ligne("Il est interdit de symetriser une section typee")}, {}},
      {"TITR 's' PREC P TITR 'p' RECT", {mot_clef("RECTANGLE")}, {}},
      {evid("TUBE"), {mot_clef("TUBE")}, {}},
      {evid("REC_EVIDE HAUT 1 LARG 1 FIN_FORME"), {ligne("EP_S: non renseigne(e)")}, {}},
      // "RECT", "REC_".
      {cont("RECT LARG 0"), {ligne("Attribut largeur incorrect : <=0")}, {}},
      {cont("REC_EVIDE FIN_RECE"),
       {ligne("HAUT: non renseigne(e)"), ligne("LARG: non renseigne(e)"), ligne("EP_S: non renseigne(e)"),
        ligne("EP_I: non renseigne(e)"), ligne("EP_L: non renseigne(e)")},
       {}},
      {cont("REC_EVIDE EP_S 0.1 E_SU 0.2"), {ligne("Repetition interdite du mot clef:E_SU")}, {}},
      {cont("REC_EVIDE EP_I 0.1 E_IN 0.2"), {ligne("Repetition interdite du mot clef:E_IN")}, {}},
      {cont("REC_EVIDE E_EX -1"), {ligne("Attribut epaisseur sup incorrect : <=0")}, {}},
      {cont("REC_EVIDE E_IN 0"), {ligne("Attribut epaisseur inf incorrect : <=0")}, {}},
      {cont("REC_EVIDE EP_L -1"), {ligne("Attribut epaisseur laterale incorrect : <=0")}, {}},
      {cont("REC_EVIDE L_GO 0"), {ligne("Attribut largeur gousset incorrect : <=0")}, {}},
      {cont("REC_EVIDE H_GO 0"), {ligne("Attribut hauteur gousset incorrect : <=0")}, {}},
      {cont("REC_EVIDE HAUT 1 LARG 1 EP_S 0.1 EP_I 0.1 EP_L 0.1 L_GO 0.1 FIN_RECE"), {ligne("H_GO: non renseigne(e)")},
       {ligne("L_GO: non renseigne(e)")}},
      {cont("REC_EVIDE HAUT 1 LARG 1 EP_S 0.5 EP_I 0.5 EP_L 0.5 FIN_RECE"),
       {ligne("Epaisseurs superieures \xE0" "  la hauteur"), ligne("Epaisseurs superieures \xE0" " la largeur")}, {}},
      {cont("REC_EVIDE HAUT 1 LARG 1 EP_S 0.3 EP_I 0.3 EP_L 0.1 L_GO 0.4 H_GO 0.2 FIN_RECE"),
       {ligne("Epaisseurs superieures \xE0" " la hauteur"), ligne("Epaisseurs superieures \xE0" " la largeur")}, {}},
      // "CIRC", "TUBE".
      // More than 10 vertices: 10 is refused, by the rule it breaks.
      {cont("CIRC NOMB 10"), {ligne("Attribut nombre incorrecte : <=10")}, {}},
      {cont("TUBE NOMB 10"), {ligne("Attribut nombre incorrecte : <=10")}, {}},
      // The diameter's own message (not the height's), by the rule it breaks.
      {cont("CIRC DIAM 0"), {ligne("Attribut diametre incorrect : <=0")}, {}},
      {cont("TUBE DIAM -1"), {ligne("Attribut diametre incorrect : <=0")}, {}},
      {cont("CIRC NOMB 12 NOMB 13"), {ligne("Repetition interdite du mot clef:NOMB")}, {}},
      {cont("CIRC NOMB 12 FIN_CIRC"), {ligne("DIAMETRE: non renseigne(e)")}, {}},
      {cont("TUBE EPAI 0"), {ligne("Attribut epaisseur incorrecte : <0")}, {}},
      {cont("TUBE FIN_TUBE"), {ligne("DIAMETRE: non renseigne(e)"), ligne("EPAISSEUR: non renseigne(e)")}, {}},
      {cont("TUBE DIAM 1 EPAI 0.5 FIN_TUBE"), {ligne("Attribut epaisseur incorrecte : > rayon ")}, {}},
      // Counts whose numbers would pass 99999 are refused before any point is
      // made, naming the attribute that sets the count.
      {cont("CIRC DIAM 1 NOMB 60000 FIN_CIRC"), {trop_de_points}, {}},
      {cont("TUBE DIAM 1 EPAI 0.1 NOMB 30000 FIN_TUBE"), {trop_de_points}, {}},
      {cont("CIRC DIAM 1 NOMB 2000000000 FIN_CIRC"), {trop_de_points}, {}},
      // "TE", "TE_E".
      {evid("TE"), {mot_clef("TE")}, {}},
      {cont("TE H_AM 0"), {ligne("Attribut hauteur ame incorrecte : <=0")}, {}},
      {cont("TE FIN_TE"),
       {ligne("H_TOTALE: non renseigne(e)"), ligne("L_TOTALE: non renseigne(e)"), ligne("H_AME: non renseigne(e)"),
        ligne("L_AME: non renseigne(e)")},
       {}},
      {cont("TE H_TO 1 L_TO 0.3 H_AM 1 L_AM 0.3 FIN_TE"),
       {ligne("Attribut largeur ame >= largeur totale"), ligne("Attribut hauteur ame >= hauteur totale")}, {}},
      {evid("TE_E"), {mot_clef("TE_ENCORBELLEMENT")}, {}},
      {cont("TE_E H_JO 0"), {ligne("Attribut hauteur bandeau incorrecte : <=0")}, {}},
      {cont("TE_E L_JO -0.1"), {ligne("Attribut largeur joue incorrecte : <=0")}, {}},
      {cont("TE_E FIN_TE_E"),
       {ligne("H_TOTALE: non renseigne(e)"), ligne("L_TOTALE: non renseigne(e)"),
        ligne("L_ENCORBELLEMENT: non renseigne(e)"), ligne("H_EXTREMITE_ENCORBELLEMENT: non renseigne(e)"),
        ligne("H_ORIGINE_ENCORBELLEMENT: non renseigne(e)")},
       {}},
      {cont("TE_E H_TO 0.2 L_TO 2 H_EX 0.3 H_OR 0.25 L_EN 1 FIN_FORME"),
       {ligne("Attribut hauteur extremite > hauteur totale"),
        ligne("Attribut largeur encorbellement >  largeur totale /2"),
        ligne("Attribut hauteur origine > hauteur totale"), ligne("Attribut hauteur origine < hauteur extremite")},
       {}},
      {cont("TE_E H_TO 1 L_TO 3 H_EX 0.1 H_OR 0.2 L_EN 1 L_JO 0.1 FIN_FORME"),
       {ligne("Attribut hauteur joue non renseignee")}, {ligne("Attribut largeur joue non renseignee")}},
      {cont("TE_E H_TO 1 L_TO 3 H_EX 0.1 H_OR 0.2 L_EN 1 H_JO 0.1 FIN_FORME"),
       {ligne("Attribut largeur joue non renseignee")}, {}},
      {cont("TE_E H_TO 1 L_TO 3 H_EX 0.1 H_OR 0.5 L_EN 1 L_JO 0.6 H_JO 0.6 FIN_FORME"),
       {ligne("Attribut hauteur origine + hauteur joue > hauteur totale"),
        ligne("Attribut largeurs joue + encobellement> largeur totale/2")},
       {}},
      // A failed root check: the haunch is not looked at.
      {cont("TE_E H_TO 1 L_TO 3 H_EX 0.3 H_OR 0.2 L_EN 1 L_JO 0.1 FIN_FORME"),
       {ligne("Attribut hauteur origine < hauteur extremite")}, {ligne("Attribut hauteur joue non renseignee")}},
      // "I_SY", "I_NO".
      {evid("I_SY"), {mot_clef("IG")}, {}},
      {"TITR 's' CHAR K TITR 'k' I_NO", {mot_clef("IG")}, {}},
      {cont("I_SY H_TA 0"), {ligne("Attribut hauteur table incorrecte : <=0")}, {}},
      {cont("I_SY H_JO 0"), {ligne("Attribut hauteur joue incorrecte : <=0")}, {}},
      {cont("I_SY H_TO 1 L_TO 0.2 H_TA 0.2 L_AM 0.2 L_JO 0.1 FIN_FORME"),
       {ligne("Attribut largeur ame >= largeur totale"),
        ligne("Attribut largeur joue interdit si hauteur joue non renseignee")},
       {}},
      {cont("I_SY H_TO 1 L_TO 1 H_TA 0.2 L_AM 0.2 H_JO 0.3 L_JO 0.45 FIN_FORME"),
       {ligne("Attribut hauteur table +joue >= hauteur totale"),
        ligne("Attribut largeur ame + 2*l_joue >= largeur totale")},
       {}},
      {cont("I_SY H_TO 1 L_TO 1 H_TA 0.5 L_AM 0.2 FIN_FORME"), {ligne("Attribut 2*hauteur table >= hauteur totale")}, {}},
      {cont("I_NO FIN_FORME"),
       {ligne("H_TOTALE: non renseigne(e)"), ligne("L_TABLE: non renseigne(e)"), ligne("L_TABLE_INF: non renseigne(e)"),
        ligne("H_TABLE: non renseigne(e)"), ligne("L_AME: non renseigne(e)")},
       {}},
      {cont("I_NO LT_I 0"), {ligne("Attribut largeur table incorrecte : <=0")}, {}},
      {cont("I_NO HT_I 0"), {ligne("Attribut hauteur table incorrecte : <=0")}, {}},
      {cont("I_NO HJ_I 0"), {ligne("Attribut hauteur joue incorrecte : <=0")}, {}},
      {cont("I_NO LJ_I 0"), {ligne("Attribut largeur joue incorrecte : <=0")}, {}},
      {cont("I_NO H_TO 1 LT_S 1 LT_I 0.6 HT_S 0.2 L_AM 0.2 FIN_FORME"), {ligne("Attribut hauteurs tables >= hauteur totale")},
       {}},
      {cont("I_NO H_TO 1 LT_S 1 LT_I 0.6 HT_S 0.2 HT_I 0.2 HJ_S 0.1 L_AM 0.2 FIN_FORME"),
       {ligne("Attribut hauteur table +joue >= hauteur totale")}, {}},
      {cont("I_NO H_TO 1 LT_S 1 LT_I 0.6 HT_S 0.2 HT_I 0.2 HJ_S 0.1 HJ_I 0.1 LJ_S 0.1 L_AM 0.2 FIN_FORME"),
       {ligne("Attribut largeur ame + 2*l_joue >= largeur totale")}, {}},
      {cont("I_NO H_TO 1 LT_S 1 LT_I 0.6 HT_S 0.2 HT_I 0.2 LJ_S 0.1 L_AM 0.2 FIN_FORME"),
       {ligne("Attribut largeur joue interdit si hauteur joue non renseignee")}, {}},
      {cont("I_NO H_TO 1 LT_S 0.2 LT_I 0.1 HT_S 0.2 HT_I 0.2 L_AM 0.2 FIN_FORME"),
       {ligne("Attribut largeur ame >= largeur totale")}, {}},
      // "CAIS".
      {evid("CAIS"), {mot_clef("CAISSON")}, {}},
      {cont("CAIS DEVE 25"), {ligne("Attribut devers incorrect : > 25%")}, {}},
      {cont("CAIS DEVE -25"), {ligne("Attribut devers incorrect : > 25%")}, {}},
      {cont("CAIS CRET 0"), {ligne("Attribut hauteur crete incorrecte : <=0")}, {}},
      {cont("CAIS E_AM 0"), {ligne("Attribut lepaisseur_ame incorrecte : <=0")}, {}},
      {cont("CAIS E_EX 0"), {ligne("Attribut epaisseur_extrados incorrecte : <=0")}, {}},
      {cont("CAIS E_IN 0"), {ligne("Attribut epaisseur intrados incorrecte : <=0")}, {}},
      {cont("CAIS L_IN 0"), {ligne("Attribut largeur intrados incorrecte : <=0")}, {}},
      {cont("CAIS H_GE 0"), {ligne("Attribut hauteur gousset extrados incorrecte : <=0")}, {}},
      {cont("CAIS L_GI 0"), {ligne("Attribut largeur gousset intrados incorrecte : <=0")}, {}},
      {cont("CAIS FIN_CAIS"),
       {ligne("H_TOTALE: non renseigne(e)"), ligne("L_TOTALE: non renseigne(e)"),
        ligne("L_ENCORBELLEMENT: non renseigne(e)"), ligne("H_EXTREMITE_ENCORBELLEMENT: non renseigne(e)"),
        ligne("H_ORIGINE_ENCORBELLEMENT: non renseigne(e)"), ligne("EP_EXTRADOS: non renseigne(e)"),
        ligne("EP_INTRADOS: non renseigne(e)"), ligne("EP_AME: non renseigne(e)")},
       {}},
      {cont(cs + "H_GI 0.1 FIN_FORME"), {ligne("L_GOUSSET_INTRADOS: non renseigne(e)")},
       {ligne("H_GOUSSET_INTRADOS: non renseigne(e)")}},
      {cont(cs + "L_GE 0.1 FIN_FORME"), {ligne("H_GOUSSET_EXTRADOS: non renseigne(e)")}, {}},
      // A lone width is looked at only when nothing failed before.
      {cont("CAIS L_GI 0.1 FIN_FORME"), {ligne("EP_AME: non renseigne(e)")}, {ligne("H_GOUSSET_INTRADOS: non renseigne(e)")}},
      {cont("CAIS H_TO 2 L_TO 10 H_EX 0.4 H_OR 0.3 L_EN 2.5 E_EX 0.25 E_IN 0.2 E_AM 0.4 FIN_FORME"),
       {ligne("Attribut hauteur extremite encorbellement > hauteur origine encorbellement")}, {}},
      {cont("CAIS H_TO 1 L_TO 10 H_EX 0.2 H_OR 0.8 L_EN 2.5 E_EX 0.5 E_IN 0.4 E_AM 0.4 H_GI 0.2 L_GI 0.2 "
            "H_GE 0.2 L_GE 0.2 FIN_FORME"),
       {ligne("Attribut hauteur origine +epaisseur_intrados+hauteurs_goussets_inferieurs > hauteur totale"),
        ligne("epaisseur_intrados + epaisseur_extrados+ h_goussets_intrados + h_goussets_extrados  < h_totale")},
       {}},
      {cont("CAIS H_TO 2 L_TO 6 H_EX 0.2 H_OR 0.3 L_EN 2.5 E_EX 0.25 E_IN 0.2 E_AM 0.4 H_GI 0.1 L_GI 0.2 "
            "H_GE 0.1 L_GE 0.2 FIN_FORME"),
       {ligne("l_encorbellement+epaisseur_ame+l_goussets_intrados >  largeur totale /2"),
        ligne("l_encorbellement+epaisseur_ame+l_goussets_extrados >  largeur totale /2")},
       {}},
      {cont(cs + "L_JO 0.5 FIN_FORME"), {ligne("Attribut hauteur joue non renseignee")},
       {ligne("Attribut largeur joue non renseignee")}},
      {cont(cs + "H_JO 0.1 FIN_FORME"), {ligne("Attribut largeur joue non renseignee")}, {}},
      {cont(cs + "H_JO 1.6 L_JO 2.3 L_GI 0.2 H_GI 0.1 FIN_FORME"),
       {ligne("h_joue+h_origine_encorbellement+epaisseur_intrados+ h_goussets_intrados> hauteur totale"),
        ligne("Attribut largeurs joue + encobellement + ame + goussets intrados> largeur totale/2"),
        ligne("Attribut largeurs joue + encobellement + ame + goussets extrados> largeur totale/2")},
       {}},
      {cont(cs + "L_IN 0.5 L_GI 0.2 H_GI 0.1 FIN_FORME"),
       {ligne("Attribut largeur intrados <= epaisseur_ame+l_goussets_intrado")}, {}},
      {cont(cs + "L_IN 5 FIN_FORME"), {ligne("Attribut largeur intrados >l_totale-2*l_encorbellement")}, {}},
      {cont(cs + "L_IN 4.5 L_JO 0.5 H_JO 0.1 FIN_FORME"),
       {ligne("Attribut largeur intrados >l_totale-2*l_encorbellement-2*l_joue")}, {}},
      // Thin sloping webs on a narrow bottom face: the cell's bottom corners
      // change sides and its sides cross.
      {cont(cs + "L_IN 0.6 FIN_FORME"),
       {ligne("Attributs du caisson incompatibles : la cellule sort du contour ou se recoupe")}, {}},
      // A top slab deeper than the cantilever roots leaves the cell narrow at
      // its top: a top gusset wider than the cell there.
      {cont("CAIS H_TO 2 L_TO 10 H_EX 0.2 H_OR 0.3 L_EN 2.5 E_EX 1 E_IN 0.2 E_AM 0.4 L_IN 1 H_GE 0.1 L_GE 2 FIN_FORME"),
       {ligne("Attributs du caisson incompatibles : la cellule sort du contour ou se recoupe")}, {}},
      // Hollows.
      {cont("EVID C_E TITR 'e' POIN NUME 1 Y 0.1 Z -0.2 NUME 2 Y 0.2 Z -0.2 NUME 3 Y 0.2 Z -0.1 FIN_POIN FIN_EVID "
            "REC_EVIDE HAUT 1 LARG 1 EP_S 0.1 EP_I 0.1 EP_L 0.1 FIN_FORME"),
       {"      -  Cette zone existe deja"}, {}},
  };
  int n = 0;
  for (const auto& c : cas) {
    const std::string nom = "EF" + std::to_string(++n);
    EXPECT_TRUE(executer("SECT " + nom + " " + c.corps + " FIN_VEK\n")) << c.corps;
    std::size_t depuis = 0;
    for (const auto& l : c.lignes) {
      const std::size_t i = console_.find(joindre("\n", en_console_ligne(l)) + "\n", depuis);
      EXPECT_NE(i, std::string::npos) << c.corps << "\n  " << l << "\n" << console_;
      if (i != std::string::npos) depuis = i + 1;
      EXPECT_NE(erreurs().find(l), std::string::npos) << c.corps;
    }
    for (const auto& l : c.absentes) EXPECT_FALSE(ligne_console(l)) << c.corps << "\n  " << l;
  }
}

// The bounds between a shape's dimensions, judged on them as written: two
// values equal within the rounding of doubles are equal ((0.1D0+0.2D0) is
// 0.30000000000000004, (0.3D0*3) 0.8999999999999999), two apart by less than
// the singles' spacing are apart (0.89999999 and 0.9 are both read
// 0.89999998), whatever the writing.
TEST_F(SectionTest, BornesEntreDimensionsEcrites) {
  struct cas {
    const char* forme;
    const char* message;  // nullptr: accepted
  } const table[] = {
      {"TE H_TO 0.9 L_TO 1.2 H_AM (0.3D0+0.6D0) L_AM 0.3 FIN_TE", "Attribut hauteur ame >= hauteur totale"},
      {"TE H_TO 0.9 L_TO 1.2 H_AM 0.9 L_AM 0.3 FIN_TE", "Attribut hauteur ame >= hauteur totale"},
      {"TE H_TO 0.9 L_TO 1.2 H_AM 0.89999999 L_AM 0.3 FIN_TE", nullptr},
      {"TE H_TO 0.9 L_TO 1.2 H_AM 0.7 L_AM (0.4D0*3) FIN_TE", "Attribut largeur ame >= largeur totale"},
      {"TE H_TO 0.9 L_TO 1.2 H_AM 0.7 L_AM 1.19999999 FIN_TE", nullptr},
      // The root as deep as the whole: 6 points.
      {"TE_E H_TO (0.3D0*3) L_TO 3 H_EX 0.15 H_OR 0.9 L_EN 1 FIN_TE_E", nullptr},
      {"TE_E H_TO 0.9 L_TO 3 H_EX 0.15 H_OR 0.90000001 L_EN 1 FIN_TE_E", "Attribut hauteur origine > hauteur totale"},
      {"TE_E H_TO 1 L_TO 3 H_EX 0.1 H_OR 0.5 L_EN 1 L_JO 0.2 H_JO (0.1D0+0.4D0) FIN_TE_E", nullptr},
      {"TE_E H_TO 1 L_TO 3 H_EX 0.1 H_OR 0.5 L_EN 1 L_JO 0.2 H_JO 0.50000001 FIN_TE_E",
       "Attribut hauteur origine + hauteur joue > hauteur totale"},
      // 2 (0.2 + 0.3) is the total height 1.
      {"I_SY H_TO 1 L_TO 1 H_TA 0.2 L_AM 0.2 H_JO (0.1D0+0.2D0) FIN_I_SY",
       "Attribut hauteur table +joue >= hauteur totale"},
      {"I_SY H_TO 1 L_TO 1 H_TA 0.2 L_AM 0.2 H_JO 0.299999999 FIN_I_SY", nullptr},
      {"I_NO H_TO 1 LT_S 1 LT_I 0.6 HT_S 0.2 HT_I (0.7D0+0.1D0) L_AM 0.2 FIN_I_NO",
       "Attribut hauteurs tables >= hauteur totale"},
      {"I_NO H_TO 1 LT_S 1 LT_I 0.6 HT_S 0.2 HT_I 0.79999999 L_AM 0.2 FIN_I_NO", nullptr},
      {"REC_EVIDE HAUT 0.6 LARG 1 EP_S 0.3 EP_I (0.1D0+0.2D0) EP_L 0.1 FIN_RECE",
       "Epaisseurs superieures \xE0" "  la hauteur"},
      {"TUBE DIAM 1 EPAI (0.1D0+0.4D0) FIN_TUBE", "Attribut epaisseur incorrecte : > rayon "},
      // The tip as deep as the root.
      {"CAIS H_TO 2 L_TO 10 H_EX (0.1D0+0.2D0) H_OR 0.3D0 L_EN 2.5 E_EX 0.25 E_IN 0.2 E_AM 0.4 FIN_CAIS", nullptr},
      {"CAIS H_TO 2 L_TO 10 H_EX 0.30000001 H_OR 0.3 L_EN 2.5 E_EX 0.25 E_IN 0.2 E_AM 0.4 FIN_CAIS",
       "Attribut hauteur extremite encorbellement > hauteur origine encorbellement"},
  };
  int n = 0;
  for (const cas& c : table) {
    const std::string nom = "F_PAIRE" + std::to_string(++n);
    EXPECT_EQ(executer(section_forme(nom, c.forme)), c.message != nullptr) << c.forme << "\n" << console_;
    if (c.message != nullptr) {
      EXPECT_TRUE(ligne_console(ligne(c.message))) << c.forme << "\n" << console_;
    }
  }
}

// A shape whose dimensions as read break a bound that they keep as written is
// built on them as written, as the file written with D builds it: a web
// 0.89999999 high under a tee 0.9 high (both read 0.89999998) leaves a flange
// 0.9 - 0.89999999 = 1E-8 deep, not none; haunches 0.299999999 high (read
// 0.30000001) leave a web of 1 - 2 (0.2 + 0.299999999) = 2E-9 between them;
// a wall 0.49999999 thick (read 0.5) a hollow of 2E-8.
TEST_F(SectionTest, FormeBatieSurLesValeursEcrites) {
  ASSERT_FALSE(executer(section_forme("F_ECRIT_TE", "TE H_TO 0.9 L_TO 1.2 H_AM 0.89999999 L_AM 0.3 FIN_TE")))
      << console_;
  const polygone te = coordonnees(*zone_de("F_ECRIT_TE", "C"));
  ASSERT_EQ(te.size(), 8u);
  EXPECT_EQ(te[1].z, -(0.9 - 0.89999999));
  EXPECT_LT(te[1].z, 0.0);
  ASSERT_FALSE(executer(section_forme("F_ECRIT_I", "I_SY H_TO 1 L_TO 1 H_TA 0.2 L_AM 0.2 H_JO 0.299999999 FIN_I_SY")))
      << console_;
  const polygone i = coordonnees(*zone_de("F_ECRIT_I", "C"));
  ASSERT_EQ(i.size(), 12u);
  EXPECT_EQ(i[2].z, -0.2 - 0.299999999);
  EXPECT_EQ(i[3].z, 0.2 + 0.299999999 - 1);
  EXPECT_GT(i[2].z, i[3].z);
  ASSERT_FALSE(executer(section_forme("F_ECRIT_TUBE", "TUBE DIAM 1 EPAI 0.49999999 FIN_TUBE"))) << console_;
  const vek_zone* tube = zone_de("F_ECRIT_TUBE", "C");
  EXPECT_EQ(zone_de("F_ECRIT_TUBE", "C_E", tube)->m_diametre_zone, 1 - 2 * 0.49999999);
}

// Automatic bars laid on shaped outlines: on a "RECT", the bars of the
// offset rectangle (cover 0.03, bars of 25 mm) whatever the outline's first
// point; on a "CIRC" and a "TUBE" of n points, one circle about the origin
// at d/2 + c inside the polygon's sides, of radius D/2 cos(pi / n) - d/2 - c.
TEST_F(SectionTest, BarresAutomatiquesSurLesFormes) {
  const std::string ferr = " FERR F TITR 'f' MATE HA OPTI DISP PERI STRI FIN_OPTI FIN_FERR ";
  const double delta = 0.025 / 2 + double(0.03f);
  ASSERT_FALSE(executer("SECT F_BA_R TITR 's' CONT C TITR 'c' MATE BA RECT HAUT 0.6 LARG 0.4 FIN_RECT" + ferr +
                        "FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  const vek_zone* c = zone_de("F_BA_R", "C");
  const vek_zone* f = zone_de("F_BA_R", "F", c);
  ASSERT_NE(f, nullptr);
  const double y = double(0.4f) / 2 - delta, z = double(0.6f) / 2 - delta, l = 2 * z;
  std::vector<std::pair<double, double>> attendues = {{-y, -z}, {0, -z}, {y, -z}, {y, -z + l / 3}, {y, -z + 2 * l / 3},
                                                      {y, z},   {0, z},  {-y, z}, {-y, z - l / 3}, {-y, z - 2 * l / 3}};
  std::vector<std::pair<double, double>> lues;
  for (const auto& p : points_zone(*f)) {
    lues.emplace_back(p.y, p.z);
    EXPECT_TRUE(c->point_interieur_zone(p.y, p.z));
  }
  ASSERT_EQ(lues.size(), attendues.size());
  for (const auto& [ya, za] : attendues) {
    bool trouve = false;
    for (const auto& [yl, zl] : lues) trouve = trouve || (std::abs(yl - ya) < 1e-12 && std::abs(zl - za) < 1e-12);
    EXPECT_TRUE(trouve) << ya << " " << za;
  }
  const int sec = vek_get_numero_sc2_section("F_BA_R");
  EXPECT_EQ(zones_store(sec), (std::vector<int>{1, 2}));
  EXPECT_EQ(type_store(sec, 2), 1004);

  ASSERT_FALSE(executer("SECT F_BA_C TITR 's' CONT C TITR 'c' MATE BA CIRC DIAM 0.5 FIN_CIRC" + ferr +
                        "FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  const double r = double(0.5f) / 2 * std::cos(pi / 25) - delta;
  const auto barres = points_zone(*zone_de("F_BA_C", "F", zone_de("F_BA_C", "C")));
  ASSERT_EQ(barres.size(), 7u);  // 2 pi 0.20553 / 0.2 rounded up
  for (const auto& p : barres) EXPECT_NEAR(std::hypot(p.y, p.z), r, 1e-12);

  ASSERT_FALSE(executer("SECT F_BA_T TITR 's' CONT C TITR 'c' MATE BA TUBE DIAM 1 EPAI 0.2 NOMB 36 FIN_TUBE" + ferr +
                        "FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  for (const auto& p : points_zone(*zone_de("F_BA_T", "F", zone_de("F_BA_T", "C"))))
    EXPECT_NEAR(std::hypot(p.y, p.z), 0.5 * std::cos(pi / 36) - delta, 1e-12);
}

}  // namespace
