// Walls between facing sides: the wall common to two sides found by probes,
// chain ordering of sides, free parts of a side, the mid-lines of the walls of
// a face, and every wall between a contour and its hollows, with the stops.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "commun/arrets.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_classe_paroi.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_segments_parois.hpp"
#include "section/vek_parametres_section.hpp"

namespace {

vek_point pt(double y, double z, int numero = vek_par_integer_non_renseigne) {
  vek_point p;
  p.m_y = y;
  p.m_z = z;
  p.m_numero_point = numero;
  return p;
}

// A side from (y1, z1) to (y2, z2) with its midpoint, zone, number and face.
vek_segment cote(double y1, double z1, double y2, double z2, int zone = 1, int numero = 1,
                 int face = vek_par_integer_non_renseigne) {
  vek_segment s;
  s.m_le_point_origine = pt(y1, z1);
  s.m_le_point_extremite = pt(y2, z2);
  s.m_le_centre = pt((y1 + y2) / 2, (z1 + z2) / 2);
  s.m_le_numero_zone = zone;
  s.m_le_numero_segment = numero;
  s.m_la_position = face;
  return s;
}

uef_vector liste(std::initializer_list<vek_segment> l) {
  uef_vector v;
  v.creer("cotes", vek_segment{});
  for (const auto& s : l) v.ajouter(s);
  return v;
}

struct ab {
  double y1, z1, y2, z2;
};
std::vector<ab> extremites(const uef_vector& v) {
  std::vector<ab> r;
  for (int i = 1; i <= v.nombre(); ++i) {
    const vek_segment& s = vek_element<vek_segment>(v, i);
    r.push_back({s.m_le_point_origine.m_y, s.m_le_point_origine.m_z, s.m_le_point_extremite.m_y,
                 s.m_le_point_extremite.m_z});
  }
  return r;
}
void attendre_segments(const uef_vector& v, const std::vector<ab>& attendus, const std::string& cas) {
  const std::vector<ab> lus = extremites(v);
  ASSERT_EQ(lus.size(), attendus.size()) << cas;
  for (std::size_t i = 0; i < lus.size(); ++i) {
    EXPECT_NEAR(lus[i].y1, attendus[i].y1, 1e-12) << cas << " " << i + 1;
    EXPECT_NEAR(lus[i].z1, attendus[i].z1, 1e-12) << cas << " " << i + 1;
    EXPECT_NEAR(lus[i].y2, attendus[i].y2, 1e-12) << cas << " " << i + 1;
    EXPECT_NEAR(lus[i].z2, attendus[i].z2, 1e-12) << cas << " " << i + 1;
  }
}

void attendre_point(const vek_point& p, double y, double z, const std::string& cas) {
  EXPECT_NEAR(p.m_y, y, 1e-12) << cas;
  EXPECT_NEAR(p.m_z, z, 1e-12) << cas;
}

// The four facing points of a wall: start on 1, start on 2, end on 1, end on 2.
void attendre_bouts(const vek_paroi& p, std::initializer_list<double> c, const std::string& cas) {
  const std::vector<double> v(c);
  attendre_point(p.m_le_point_origine_segment_1, v[0], v[1], cas + " debut 1");
  attendre_point(p.m_le_point_origine_segment_2, v[2], v[3], cas + " debut 2");
  attendre_point(p.m_le_point_extremite_segment_1, v[4], v[5], cas + " fin 1");
  attendre_point(p.m_le_point_extremite_segment_2, v[6], v[7], cas + " fin 2");
}

const std::string fin_arret = "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE";

TEST(VekParoi, ParoiCommuneADeuxCotesEnVisAVis) {
  // Sides 0.2 apart: the wall spans both, 0.2 thick, on the line between.
  vek_paroi p = vek_paroi_commune_segments(cote(0, 0, 1, 0, 1, 1, 2), cote(0, 0.2, 1, 0.2, 2, 5, 2), 0.3, 7);
  attendre_bouts(p, {0, 0, 0, 0.2, 1, 0, 1, 0.2}, "paralleles");
  EXPECT_NEAR(p.m_l_epaisseur_moyenne, 0.2, 1e-12);
  attendre_point(p.m_le_segment_moyen.m_le_point_origine, 0, 0.1, "ligne moyenne");
  attendre_point(p.m_le_segment_moyen.m_le_point_extremite, 1, 0.1, "ligne moyenne");
  EXPECT_EQ(p.m_le_numero_paroi, 7);
  EXPECT_EQ(p.m_la_position, 2);
  ASSERT_TRUE(p.m_le_pt_segment_1.has_value());
  ASSERT_TRUE(p.m_le_pt_segment_2.has_value());
  EXPECT_EQ(p.m_le_pt_segment_1->m_le_numero_segment, 1);
  EXPECT_EQ(p.m_le_pt_segment_2->m_le_numero_segment, 5);
  // Sides of different faces: the wall has no face.
  p = vek_paroi_commune_segments(cote(0, 0, 1, 0, 1, 1, 2), cote(0, 0.2, 1, 0.2, 2, 5, 1), 0.3, 7);
  EXPECT_FALSE(est_renseigne_integer(p.m_la_position));
  // 0.5 apart: no probe reaches the other side.
  p = vek_paroi_commune_segments(cote(0, 0, 1, 0), cote(0, 0.5, 1, 0.5), 0.3, 7);
  EXPECT_FALSE(est_renseigne_integer(p.m_le_numero_paroi));
  EXPECT_FALSE(est_renseigne_double(p.m_l_epaisseur_moyenne));
  EXPECT_FALSE(p.m_le_pt_segment_1.has_value());
  // Shifted sides: the start found by the probe at the origin of the second,
  // whose origin point (its number too) starts the wall on that side.
  vek_segment s2 = cote(0.5, 0.2, 1.5, 0.2, 2);
  s2.m_le_point_origine.m_numero_point = 12;
  p = vek_paroi_commune_segments(cote(0, 0, 1, 0), s2, 0.3, 1);
  attendre_bouts(p, {0.5, 0, 0.5, 0.2, 1, 0, 1, 0.2}, "decales");
  EXPECT_EQ(p.m_le_point_origine_segment_2.m_numero_point, 12);
  EXPECT_NEAR(p.m_l_epaisseur_moyenne, 0.2, 1e-12);
  // Sides running opposite ways over one stretch: no mean line, no wall.
  p = vek_paroi_commune_segments(cote(0, 0, 1, 0), cote(1, 0.2, 0, 0.2), 0.3, 1);
  EXPECT_FALSE(est_renseigne_integer(p.m_le_numero_paroi));
  // A start without an end stops the run.
  const std::string sortie = sortie_arret([] { vek_paroi_commune_segments(cote(0, 0, 1, 0), cote(0, 0.2, 0.5, 0.9), 0.3, 1); });
  EXPECT_NE(sortie.find("Vek_Paroi_commune_segments: Cas impossible\n" + fin_arret), std::string::npos) << sortie;
  // The pointer cast of another class.
  vek_point autre;
  EXPECT_NE(sortie_arret([&] { vek_pt_paroi(autre); }).find("Vek_Pt_Paroi : Cas impossible"), std::string::npos);
  EXPECT_FALSE(est_renseigne_integer(vek_cp_paroi(autre).m_le_numero_paroi));
}

TEST(VekParoi, OrdreDesCotesEnChaine) {
  EXPECT_TRUE(vek_est_origine_segment(pt(1.0009, 0), liste({cote(1, 0, 2, 0)}), 0.001));
  EXPECT_FALSE(vek_est_origine_segment(pt(1.0011, 0), liste({cote(1, 0, 2, 0)}), 0.001));
  // A chain of sides a millimetre long is a chain (their ends a millimetre
  // apart are not at the same place), as the same chain a metre long.
  for (const double k : {1.0, 1e-3}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(vek_numero_segment_origine(liste({cote(0, 0, k, 0), cote(k, 0, 2 * k, 0)})), 2);
  }
  const uef_vector chaine = liste({cote(0, 0, 1, 0), cote(1, 0, 2, 0)});
  EXPECT_EQ(vek_numero_segment_origine(chaine), 2);
  attendre_segments(vek_segments_ordonnes(chaine), {{1, 0, 2, 0}, {0, 0, 1, 0}}, "chaine");
  attendre_segments(vek_segments_ordonnes(liste({cote(2, 0, 3, 0), cote(0, 0, 1, 0), cote(1, 0, 2, 0)})),
                    {{2, 0, 3, 0}, {1, 0, 2, 0}, {0, 0, 1, 0}}, "chaine melangee");
  EXPECT_EQ(vek_segments_ordonnes(uef_vector{}).nombre(), 0);
  EXPECT_EQ(chaine.nombre(), 2);  // the input is left as it was
  std::string s = sortie_arret([] { vek_segments_ordonnes(liste({cote(0, 0, 1, 0), cote(1, 0, 0, 1), cote(0, 1, 0, 0)})); });
  EXPECT_NE(s.find("Vek_Numero_segment_origine : Cas impossible 2\n" + fin_arret), std::string::npos) << s;
  s = sortie_arret([] { vek_numero_segment_origine(liste({cote(0, 0, 1, 0), cote(5, 0, 6, 0)})); });
  EXPECT_NE(s.find("Vek_Numero_segment_origine : Cas impossible 1\n" + fin_arret), std::string::npos) << s;
}

TEST(VekParoi, PartiesLibresDUnCote) {
  const vek_point o = pt(0, 0);
  struct cas {
    ab occupe;
    std::vector<ab> libres;
  };
  const cas table[] = {
      {{1, 0, 2, 0}, {{0, 0, 1, 0}, {2, 0, 4, 0}}},  // inside: split in two
      {{0, 0, 2, 0}, {{2, 0, 4, 0}}},                // from the origin
      {{3, 0, 5, 0}, {{0, 0, 3, 0}}},                // over the end
      {{0, 0, 4, 0}, {{0, 0, 4, 0}}},                // the whole part: unchanged
      {{5, 0, 6, 0}, {{0, 0, 4, 0}}},                // beyond
  };
  for (const auto& c : table) {
    uef_vector libres = liste({cote(0, 0, 4, 0)});
    vek_modifier_segments_libres(cote(c.occupe.y1, c.occupe.z1, c.occupe.y2, c.occupe.z2), o, libres);
    attendre_segments(libres, c.libres, "occupe " + std::to_string(c.occupe.y1) + " " + std::to_string(c.occupe.y2));
  }
  // The parts appended by a split are not cut again by the same stretch.
  uef_vector libres = liste({cote(0, 0, 2, 0), cote(3, 0, 4, 0)});
  vek_modifier_segments_libres(cote(1, 0, 3.5, 0), o, libres);
  attendre_segments(libres, {{0, 0, 1, 0}, {3.5, 0, 4, 0}}, "deux parties");

  // The free parts of side 5 under walls on stretches of it (as first or
  // second side) and a wall of another side; the list is made again.
  vek_paroi p1, p2, p3;
  p1.m_le_pt_segment_1 = cote(1, 0, 2, 0, 1, 5);
  p2.m_le_pt_segment_1 = cote(0, 1, 1, 1, 2, 9);
  p2.m_le_pt_segment_2 = cote(3, 0, 3.5, 0, 1, 5);
  p3.m_le_pt_segment_1 = cote(0, 0, 4, 0, 1, 6);
  uef_vector parois;
  for (const auto& p : {p1, p2, p3}) parois.ajouter(p);
  uef_vector resultat = liste({cote(9, 9, 10, 10)});
  vek_liste_segments_libres(cote(0, 0, 4, 0, 1, 5), parois, resultat);
  attendre_segments(resultat, {{0, 0, 1, 0}, {2, 0, 3, 0}, {3.5, 0, 4, 0}}, "parties libres");
  EXPECT_EQ(vek_element<vek_segment>(resultat, 2).m_le_numero_segment, 5);
}

TEST(VekParoi, LignesMoyennesDesParoisDUneFace) {
  uef_vector parois;
  const std::pair<ab, int> moyennes[] = {{{0, 0, 1, 0}, 1}, {{5, 5, 6, 6}, 2}, {{1, 0, 2, 0}, 1}};
  for (const auto& [m, face] : moyennes) {
    vek_paroi p;
    p.m_le_segment_moyen = cote(m.y1, m.z1, m.y2, m.z2);
    p.m_la_position = face;
    parois.ajouter(p);
  }
  attendre_segments(vek_segments_moyens_parois(parois, 1), {{1, 0, 2, 0}, {0, 0, 1, 0}}, "face 1");
  attendre_segments(vek_segments_moyens_parois(parois, 2), {{5, 5, 6, 6}}, "face 2");
  EXPECT_EQ(vek_segments_moyens_parois(parois, 3).nombre(), 0);
  // Face 0: every wall, here two chains: a stop.
  const std::string s = sortie_arret([&] { vek_segments_moyens_parois(parois, 0); });
  EXPECT_NE(s.find("Vek_Numero_segment_origine : Cas impossible 1"), std::string::npos);
}

// The sides of a polygon (counter-clockwise) of one zone, numbered from
// `premier`, with the faces bottom 2, right 3, top 1, left 4 of a rectangle.
void ajouter_rectangle(uef_vector& v, double y0, double z0, double y1, double z1, int zone, int premier) {
  v.ajouter(cote(y0, z0, y1, z0, zone, premier, vek_par_position_segment_inferieur));
  v.ajouter(cote(y1, z0, y1, z1, zone, premier + 1, vek_par_position_segment_droit));
  v.ajouter(cote(y1, z1, y0, z1, zone, premier + 2, vek_par_position_segment_superieur));
  v.ajouter(cote(y0, z1, y0, z0, zone, premier + 3, vek_par_position_segment_gauche));
}

constexpr double angle_max = 0.1;

// A box 2 x 1 with a cell 0.2 inside it: the four walls of the box, then, for
// its bottom and top sides, the wall of the whole side again and the wall
// closing it from the side's origin to the start of that wall.
TEST(VekParoi, ParoisDUnCaissonRectangulaire) {
  uef_vector cotes;
  ajouter_rectangle(cotes, 0, 0, 2, 1, 1, 1);
  ajouter_rectangle(cotes, 0.2, 0.2, 1.8, 0.8, 2, 5);
  uef_vector parois;
  bool erco = false;
  vek_construire_parois(1, angle_max, 0.3, cotes, parois, erco);
  EXPECT_FALSE(erco);
  ASSERT_EQ(parois.nombre(), 8);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(vek_element<vek_paroi>(parois, i).m_le_numero_paroi, i);
  struct attendu {
    int cote_1, cote_2, face;
    std::vector<double> bouts;
  };
  const attendu murs[] = {
      {1, 5, 2, {0.2, 0, 0.2, 0.2, 1.8, 0, 1.8, 0.2}},  // bottom slab
      {2, 6, 3, {2, 0.2, 1.8, 0.2, 2, 0.8, 1.8, 0.8}},  // right web
      {3, 7, 1, {1.8, 1, 1.8, 0.8, 0.2, 1, 0.2, 0.8}},  // top slab
      {4, 8, 4, {0, 0.8, 0.2, 0.8, 0, 0.2, 0.2, 0.2}},  // left web
      {1, 5, 2, {0.2, 0, 0.2, 0.2, 1.8, 0, 1.8, 0.2}},  // the bottom side's free part
  };
  for (int i = 0; i < 5; ++i) {
    const vek_paroi& p = vek_element<vek_paroi>(parois, i + 1);
    const auto& m = murs[i];
    const std::string cas = "paroi " + std::to_string(i + 1);
    EXPECT_EQ(p.m_le_pt_segment_1->m_le_numero_segment, m.cote_1) << cas;
    EXPECT_EQ(p.m_le_pt_segment_2->m_le_numero_segment, m.cote_2) << cas;
    EXPECT_EQ(p.m_la_position, m.face) << cas;
    const auto& b = m.bouts;
    attendre_bouts(p, {b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]}, cas);
    EXPECT_NEAR(p.m_l_epaisseur_moyenne, 0.2, 1e-12) << cas;
  }
  // Closing the bottom side: from its origin, the facing point on the cell
  // moved to the origin's y.
  const vek_paroi& f = vek_element<vek_paroi>(parois, 6);
  EXPECT_EQ(f.m_le_pt_segment_1->m_le_numero_segment, 1);
  EXPECT_FALSE(f.m_le_pt_segment_2.has_value());
  attendre_bouts(f, {0, 0, 0, 0.2, 2, 0, 0.2, 0.2}, "fermeture bas");
  attendre_point(f.m_le_segment_moyen.m_le_point_origine, 0, 0.1, "fermeture bas");
  attendre_point(f.m_le_segment_moyen.m_le_point_extremite, 0.1, 0.1, "fermeture bas");
  EXPECT_EQ(f.m_la_position, 2);
  EXPECT_NEAR(f.m_l_epaisseur_moyenne, (0.2 + std::hypot(1.8, 0.2)) / 2, 1e-12);
  const vek_paroi& h = vek_element<vek_paroi>(parois, 7);
  EXPECT_EQ(h.m_le_pt_segment_1->m_le_numero_segment, 3);
  EXPECT_EQ(h.m_le_pt_segment_2->m_le_numero_segment, 7);
  const vek_paroi& g = vek_element<vek_paroi>(parois, 8);
  attendre_bouts(g, {2, 1, 2, 0.8, 0, 1, 1.8, 0.8}, "fermeture haut");
  attendre_point(g.m_le_segment_moyen.m_le_point_origine, 2, 0.9, "fermeture haut");
  attendre_point(g.m_le_segment_moyen.m_le_point_extremite, 1.9, 0.9, "fermeture haut");
  EXPECT_EQ(g.m_la_position, 1);
  // The walls are appended to the list as it was.
  vek_construire_parois(1, angle_max, 0.3, cotes, parois, erco);
  EXPECT_EQ(parois.nombre(), 16);
  EXPECT_EQ(vek_element<vek_paroi>(parois, 9).m_le_numero_paroi, 1);
}

// Two cells side by side: the bottom side of the box faces two cell sides,
// and the wall closing it spans the web between the cells.
TEST(VekParoi, FermetureEntreDeuxParois) {
  uef_vector cotes;
  ajouter_rectangle(cotes, 0, 0, 3, 1, 1, 1);
  ajouter_rectangle(cotes, 0.2, 0.2, 1.3, 0.8, 2, 5);
  ajouter_rectangle(cotes, 1.7, 0.2, 2.8, 0.8, 3, 9);
  uef_vector parois;
  bool erco = false;
  vek_construire_parois(1, angle_max, 0.3, cotes, parois, erco);
  // Bottom x 2, right web, top x 2, left web; the bottom's free part x 2 and
  // its closing wall; the top's x 2 and its closing wall.
  ASSERT_EQ(parois.nombre(), 12);
  const vek_paroi& f = vek_element<vek_paroi>(parois, 9);
  EXPECT_EQ(f.m_le_numero_paroi, 9);
  EXPECT_EQ(f.m_le_pt_segment_1->m_le_numero_segment, 1);
  EXPECT_FALSE(f.m_le_pt_segment_2.has_value());
  attendre_bouts(f, {1.3, 0, 1.3, 0.2, 1.7, 0, 1.7, 0.2}, "entre les cellules");
  EXPECT_NEAR(f.m_l_epaisseur_moyenne, 0.2, 1e-12);
  EXPECT_EQ(f.m_la_position, 2);
  // Its mid-line joins the mid-lines of the two walls (each the mean of whole sides).
  attendre_point(f.m_le_segment_moyen.m_le_point_origine, 2.15, 0.1, "ligne moyenne");
  attendre_point(f.m_le_segment_moyen.m_le_point_extremite, 0.85, 0.1, "ligne moyenne");
  EXPECT_EQ(vek_element<vek_paroi>(parois, 12).m_le_numero_paroi, 12);
}

// An upper or lower side of the contour that faces no side of another zone.
TEST(VekParoi, CoteLibreSansVisAVisArrete) {
  const std::string s = sortie_arret([] {
    uef_vector cotes;
    ajouter_rectangle(cotes, 0, 0, 2, 1, 1, 1);
    uef_vector parois;
    bool erco = false;
    vek_construire_parois(1, angle_max, 0.3, cotes, parois, erco);
  });
  EXPECT_NE(s.find("VEK_Construire_parois : Cas impossible 1\n" + fin_arret), std::string::npos) << s;
}

// A free part still cut in two by a stretch of its side after its walls: the
// list held walls on stretches (1, 8) and (7.5, 6.5) of the bottom side
// (0, 10), whose free parts are then (0, 1) and (8, 10); measured from the
// origin of the second part the stretch (7.5, 6.5) lies inside it.
TEST(VekParoi, PartieLibreCoupeeEnDeuxArrete) {
  const std::string s = sortie_arret([] {
    uef_vector cotes;
    cotes.ajouter(cote(0, 0, 10, 0, 1, 1, vek_par_position_segment_inferieur));
    cotes.ajouter(cote(0.2, 0.2, 9.8, 0.2, 2, 2, vek_par_position_segment_inferieur));
    uef_vector parois;
    vek_paroi p1, p2;
    p1.m_le_pt_segment_1 = cote(1, 0, 8, 0, 1, 1);
    p2.m_le_pt_segment_1 = cote(7.5, 0, 6.5, 0, 1, 1);
    parois.ajouter(p1);
    parois.ajouter(p2);
    bool erco = false;
    vek_construire_parois(1, angle_max, 0.3, cotes, parois, erco);
  });
  EXPECT_NE(s.find("VEK_Construire_parois : Cas impossible 2\n" + fin_arret), std::string::npos) << s;
}

}  // namespace
