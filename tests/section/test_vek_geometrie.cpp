// Geometry elements of the section model: points, plates, tendons, names, bar
// selections and the plane vector geometry of segments.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "commun/arrets.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_classe_cable.hpp"
#include "section/vek_classe_nom.hpp"
#include "section/vek_classe_point.hpp"
#include "section/vek_classe_profil.hpp"
#include "section/vek_classe_segment.hpp"
#include "section/vek_classe_selection_acier.hpp"

namespace {

// Builds small elements with pt, seg and points, runs the section functions on them, and compares
// the results with values worked out by hand. Two kinds of failure are told apart: a lookup that
// finds nothing returns a default or unset element, while a forbidden call stops the run. Stops
// are provoked inside a lambda given to sortie_arret, whose returned text is then searched or
// compared, so the test carries on afterwards. Exact comparisons are used where the last bit
// matters, tolerances elsewhere.
constexpr double pi = 3.141592653589793;

// Sets only the coordinates and the number; the other fields keep their defaults. Points built
// without a number all carry 1, so number them explicitly before testing a lookup.
vek_point pt(double y, double z, int numero = 1) {
  vek_point p;
  p.m_y = y;
  p.m_z = z;
  p.m_numero_point = numero;
  return p;
}

// The centre is a stored field, so it is filled here as the midpoint of the ends; changing an end
// afterwards would leave it stale.
vek_segment seg(double y1, double z1, double y2, double z2) {
  vek_segment s;
  s.m_le_point_origine = pt(y1, z1);
  s.m_le_point_extremite = pt(y2, z2);
  s.m_le_centre = pt((y1 + y2) / 2, (z1 + z2) / 2);
  return s;
}

uef_vector points(std::initializer_list<vek_point> l) {
  uef_vector v;
  v.creer("points", vek_point{});
  for (const auto& p : l) v.ajouter(p);
  return v;
}

// Positions count from 1, and 0 means not found. With numbers 5, 7, 7 a search for 7 stops at
// position 2, the point (2, 2). A failed get_point gives a point whose coordinates are unset.
TEST(VekPoint, RecherchesParNumeroPremierTrouve) {
  uef_vector v = points({pt(1, 1, 5), pt(2, 2, 7), pt(3, 3, 7)});
  EXPECT_EQ(get_position_point(v, 7), 2);
  EXPECT_EQ(get_point(v, 7).m_y, 2);
  EXPECT_EQ(get_position_point(v, 9), 0);
  EXPECT_FALSE(est_renseigne_double(get_point(v, 9).m_y));
  EXPECT_EQ(get_position_point(uef_vector{}, 1), 0);
  // Deleting the same number twice removes both; a third time stops the run.
  vek_supprimer_point(v, 7);
  EXPECT_EQ(v.nombre(), 2);
  // The first 7 is gone, so the same search now reaches the former third point, (3, 3).
  EXPECT_EQ(get_point(v, 7).m_y, 3);
  vek_supprimer_point(v, 7);
  EXPECT_EQ(v.nombre(), 1);
  const std::string sortie = sortie_arret([&] { vek_supprimer_point(v, 7); });
  EXPECT_NE(sortie.find(" Vek_Supprimer_point : point incorrect :7"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find(" ARRET PREMATURE : PREVENIR LE GESTIONNAIRE"), std::string::npos);
}

// Differences of 3 and 4 give a length of 5.
TEST(VekPoint, DistanceEuclidienne) { EXPECT_DOUBLE_EQ(vek_distance_points(pt(1, 2), pt(4, 6)), 5.0); }

TEST(VekNom, ComparaisonExacteSurTrenteDeuxCaracteres) {
  uef_vector v;
  vek_nom n;
  n.m_nom = "acier";
  v.ajouter(n);
  EXPECT_FALSE(vek_existe_nom(v, "ACIER"));
  EXPECT_TRUE(vek_existe_nom(v, "acier"));
  EXPECT_FALSE(vek_existe_nom(uef_vector{}, "acier"));
}

TEST(VekProfilCable, RecherchesEtSuppressions) {
  uef_vector profils;
  vek_profil p;
  p.m_numero_profil = 3;
  profils.ajouter(p);
  EXPECT_EQ(get_profil(profils, 3).m_numero_profil, 3);
  // A missing profile number does not stop the run: the returned profile carries this value as its
  // material number. Only the deletions below are fatal.
  EXPECT_EQ(get_profil(profils, 4).m_numero_materiau_sc2_profil, -33554428);
  uef_vector cables;
  vek_cable c;
  c.m_numero_cable = 12;
  cables.ajouter(c);
  vek_supprimer_cable(cables, 12);
  EXPECT_EQ(cables.nombre(), 0);
  std::string sortie = sortie_arret([&] { vek_supprimer_cable(cables, 12); });
  EXPECT_NE(sortie.find(" Vek_Supprimer_Cable : Cable incorrect :12"), std::string::npos) << sortie;
  sortie = sortie_arret([&] { vek_supprimer_profil(profils, 4); });
  EXPECT_NE(sortie.find(" Vek_Supprimer_Profil : Profil incorrect :4"), std::string::npos) << sortie;
}

// Two conversions with different failures: vek_cp_point on another class returns a default point,
// whereas the vek_pt_ functions stop the run.
TEST(VekCasts, CopieParDefautEtPointeurFatalPourUneAutreClasse) {
  vek_profil profil;
  const vek_point copie = vek_cp_point(profil);
  EXPECT_FALSE(copie.m_est_entrant);
  EXPECT_EQ(copie.m_numero_point, 2147483647);
  vek_point p = pt(1, 2, 3);
  // Equal addresses show that the result refers to the original object, not to a copy.
  EXPECT_EQ(&vek_pt_point(p), &p);
  struct cas {
    std::function<void()> f;
    std::string message;
  };
  const cas table[] = {
      {[&] { vek_pt_point(profil); }, "Vek_Pt_Point : Cas impossible"},
      {[&] { vek_pt_profil(p); }, "Vek_Pt_Profil : Cas impossible"},
      {[&] { vek_pt_cable(p); }, "Vek_Pt_Cable : Cas impossible"},
      {[&] { vek_pt_nom(p); }, "Vek_Pt_Nom : Cas impossible"},
      {[&] { vek_pt_selection_acier(p); }, "Vek_Pt_Selection_acier : Cas impossible"},
      {[&] { vek_pt_segment(p); }, "Vek_Pt_Segment : Cas impossible"},
  };
  for (const auto& c : table) {
    const std::string sortie = sortie_arret(c.f);
    // The whole output is compared, so any extra text or changed spacing fails the test.
    EXPECT_EQ(sortie, " " + c.message + "\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n") << c.message;
  }
}

TEST(VekSelection, LabelsDiametresEtAires) {
  uef_vector v;
  vek_ajouter_selection(v, "P_16");
  vek_ajouter_selection(v, "P_6");
  // Selections are read back by position, from 1, in the order they were added.
  const vek_selection_acier s16 = vek_cp_selection_acier(*v.copier(1));
  const vek_selection_acier s6 = vek_cp_selection_acier(*v.copier(2));
  EXPECT_EQ(s16.m_diametre_mm, 16);
  EXPECT_EQ(s16.m_cardinalite, 1);
  EXPECT_EQ(s16.m_label_phi.vue(), "16");
  EXPECT_EQ(s16.m_label_cardinalite.vue(), "P");
  // Diameters are in millimetres and areas in square metres: pi * 16 * 16 / 4e6 is about
  // 2.0106e-4.
  EXPECT_EQ(s16.m_aire_acier, 2.0106192982974675e-4);
  // A one-digit diameter is padded with a blank to two characters, in this label and in the
  // selection's label.
  EXPECT_EQ(s6.m_label_phi.vue(), "6 ");
  EXPECT_EQ(s6.m_label_selection.vue(), "P_6 ");
  EXPECT_EQ(s6.m_aire_acier, 2.8274333882308137e-5);
  // pi d2 / 4 for every listed diameter.
  for (const int d : {8, 10, 12, 14, 20, 25, 32}) {
    uef_vector w;
    vek_ajouter_selection(w, "P_" + std::to_string(d));
    EXPECT_DOUBLE_EQ(vek_cp_selection_acier(*w.copier(1)).m_aire_acier, pi * d * d / 4e6) << d;
  }
  // The two refusals have distinct endings: 2 for a diameter that is not accepted after a valid P,
  // 1 for an unknown prefix.
  std::string sortie = sortie_arret([&] { vek_ajouter_selection(v, "P_7"); });
  EXPECT_NE(sortie.find(" VEK_Ajouter_selection : Cas impossible 2"), std::string::npos);
  sortie = sortie_arret([&] { vek_ajouter_selection(v, "FI_6"); });
  EXPECT_NE(sortie.find(" VEK_Ajouter_selection : Cas impossible 1"), std::string::npos);
}

// Angles are signed, positive when turning from the first axis towards the second, so swapping the
// arguments changes the sign.
TEST(VekSegment, AnglesSignesEtReduits) {
  const vek_segment y = seg(0, 0, 1, 0);
  const vek_segment z = seg(0, 0, 0, 1);
  EXPECT_DOUBLE_EQ(vek_angle_segments(y, z), pi / 2);
  EXPECT_DOUBLE_EQ(vek_angle_segments(z, y), -pi / 2);
  EXPECT_DOUBLE_EQ(vek_angle_reduit_vecteurs(vek_angle_segments(y, z)), pi / 2);
  // Same directions as the -pi / 2 case above, yet positive here: the segment-vector form cannot
  // simply replace the segment-segment one.
  EXPECT_DOUBLE_EQ(vek_angle_segment_vecteur(z, {1, 0}), pi / 2);
  EXPECT_EQ(vek_angle_segments(y, seg(5, 5, 6, 5)), 0);
  // Opposite directions: the sign bit of the sine decides.
  EXPECT_EQ(vek_angle_vecteurs({1, 0}, {-1, 0}), pi);
  // Here y1 * z2 - z1 * y2 is 0 * -1 - 1 * 0, a negative zero, hence -pi; the previous pair gives
  // a positive zero.
  EXPECT_EQ(vek_angle_vecteurs({0, 1}, {0, -1}), -pi);
  // Reduction brings opposite directions to 0, the same as parallel ones.
  EXPECT_EQ(vek_angle_reduit_vecteurs(pi), 0);
  EXPECT_EQ(vek_angle_reduit_vecteurs(-pi), 0);
  // Nearly parallel vectors whose rounded cosine passes 1 still give an angle.
  const double a = vek_angle_vecteurs({1, 1e-9}, {1, 1.0000000001e-9});
  // An arc cosine of a value above 1 would be NaN.
  EXPECT_FALSE(std::isnan(a));
  EXPECT_LT(std::abs(a), 1e-7);
}

TEST(VekSegment, BissectricesPerpendiculaires) {
  // Opposite unit vectors sum to zero, so the bisector has to come from a perpendicular instead.
  const vek_vecteur b = vek_vecteur_bissecteur_vecteurs({1, 0}, {-1, 0});
  EXPECT_DOUBLE_EQ(b[0], 0);
  EXPECT_DOUBLE_EQ(b[1], -1);
  const vek_vecteur c = vek_vecteur_bissecteur_vecteurs({1, 0}, {0, 1});
  EXPECT_EQ(c[0], 0.7071067811865475);
  EXPECT_EQ(c[1], 0.7071067811865475);
  // A side of length 2 gives a unit vector, turned a quarter turn from (1, 0) to (0, 1).
  const vek_vecteur p = vek_vecteur_perpendiculaire_segment(seg(0, 0, 2, 0));
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[1], 1);
}

TEST(VekSegment, IntersectionsEtSegmentMoyen) {
  const vek_segment a = seg(0, 0, 2, 0);
  const vek_point i = vek_point_intersection_segments(a, seg(1, -1, 1, 3));
  EXPECT_DOUBLE_EQ(i.m_y, 1);
  EXPECT_DOUBLE_EQ(i.m_z, 0);
  EXPECT_TRUE(vek_existe_intersection_segments(a, seg(2, 0, 3, 5)));  // a shared end point
  EXPECT_FALSE(vek_existe_intersection_segments(a, seg(1, 0, 3, 0)));  // collinear, overlapping
  // The supporting lines meet at (3, 0), beyond the end of a at y = 2, so the segments do not
  // cross.
  EXPECT_FALSE(vek_existe_intersection_segments(a, seg(3, -1, 3, 1)));
  // Parallel segments give a point with unset coordinates.
  EXPECT_FALSE(est_renseigne_double(vek_point_intersection_segments(a, seg(0, 1, 2, 1)).m_y));
  // Ends are averaged origin with origin and extremity with extremity: z = (0 + 1) / 2 = 0.5.
  const vek_segment m = vek_segment_moyen(a, seg(0, 1, 2, 1));
  EXPECT_EQ(m.m_le_point_origine.m_z, 0.5);
  EXPECT_EQ(m.m_le_point_extremite.m_y, 2);
  EXPECT_EQ(m.m_le_centre.m_y, 1);
  EXPECT_EQ(m.m_le_centre.m_z, 0.5);
}

// Sides of 1e-170, 1e-300 and subnormal lengths (whose squares underflow)
// keep their length, direction, angles and crossings; only a side of no
// length at all is an internal impossibility.
TEST(VekSegment, CotesTresCourtsSansDebordement) {
  for (const double e : {1e-170, 1e-300, 1e-320}) {
    SCOPED_TRACE(e);
    // 1e-320 is only about 2000 times the smallest subnormal, so rounding alone can shift it by
    // some 2.5e-4 of its value.
    const double tol = e < 1e-300 ? 1e-3 : 1e-15;  // a subnormal holds a few digits
    EXPECT_NEAR(vek_distance_points(pt(0, 0), pt(3 * e, 4 * e)) / (5 * e), 1.0, tol);
    const vek_vecteur u = vek_vecteur_segment_normalise(seg(0, 0, 3 * e, 4 * e));
    EXPECT_NEAR(u[0], 0.6, tol);
    EXPECT_NEAR(u[1], 0.8, tol);
    EXPECT_NEAR(vek_angle_segments(seg(0, 0, e, 0), seg(0, 0, 0, e)), pi / 2, 1e-15);
    // Two crossing sides of that size cross, at their middles.
    EXPECT_TRUE(vek_existe_intersection_segments(seg(0, 0, 2 * e, 0), seg(e, -e, e, e)));
    // Dividing by e makes the tolerance relative; an absolute one would accept 0 at these sizes.
    EXPECT_NEAR(vek_point_intersection_segments(seg(0, 0, 2 * e, 0), seg(e, -e, e, e)).m_y / e, 1.0, tol);
  }
  // Lengths of 1 keep their value to the last bit.
  EXPECT_EQ(vek_distance_points(pt(0, 0), pt(0.3, 0.4)), std::sqrt(0.4 * 0.4 + 0.3 * 0.3));
}

TEST(VekSegment, VecteurNulFatal) {
  std::string sortie = sortie_arret([] { vek_vecteur_segment_normalise(seg(1, 1, 1, 1)); });
  EXPECT_EQ(sortie, "  VEK_vecteur_segment_normalise : Cas impossible\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  sortie = sortie_arret([] { vek_angle_segment_vecteur(seg(0, 0, 1, 0), {0, 0}); });
  EXPECT_NE(sortie.find("VEK_Angle_segment_vecteur : cas impossible"), std::string::npos);
}

}  // namespace
