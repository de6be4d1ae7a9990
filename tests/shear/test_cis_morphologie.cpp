// Queries of the section morphology: contours and vertices by name and
// number (first match only), the extent of the first contour, the copies of
// the node and pendant-branch vertices.
#include <gtest/gtest.h>

#include "outils_morphologie.hpp"

namespace {

// Contours "A" (1, 2, 3), "B" (1, 7, 8) and a second "A" (9, 10, 11).
cis_morphologie_section trois_contours() {
  return morphologie({{"A", {{1, 0, 0}, {2, 4, -1}, {3, 2, 3}}},
                      {"B", {{1, 5, 5}, {7, 6, 5}, {8, 6, 6}}},
                      {"A", {{9, -3000, 0}, {10, 0, 0}, {11, 0, 1}}}},
                     {{4, {{"A", 3}, {"B", 1}, {"B", 8}}}}, {{"B", 7}, {"A", 1}});
}

}  // namespace

TEST(CisMorphologie, ContoursEtPointsParNom) {
  const cis_morphologie_section m = trois_contours();
  int ix = 0;
  EXPECT_TRUE(m.cis_existe_nom_contour("A", ix));
  EXPECT_EQ(ix, 1);
  EXPECT_TRUE(m.cis_existe_nom_contour("B", ix));
  EXPECT_EQ(ix, 2);
  EXPECT_FALSE(m.cis_existe_nom_contour("C", ix));
  EXPECT_TRUE(m.cis_existe_point_contour("B", 8, ix));
  EXPECT_EQ(ix, 3);
  // Only the first contour of a name is searched.
  EXPECT_FALSE(m.cis_existe_point_contour("A", 10, ix));
  EXPECT_FALSE(m.cis_existe_point_contour("B", 2, ix));
}

// The extent of the first contour only: the box of its vertices wherever
// they lie (2 km from the origin, on either side of it); an empty first
// contour has none.
TEST(CisMorphologie, EmpriseDuPremierContour) {
  cis_morphologie_section m = trois_contours();
  m.cis_calcul_emprise_contour();
  EXPECT_EQ(m.m_y_min_max, (std::array<double, 2>{0, 4}));
  EXPECT_EQ(m.m_z_min_max, (std::array<double, 2>{-1, 3}));
  cis_morphologie_section loin =
      morphologie({{"L", {{1, 2000, -2000}, {2, 2000.2, -2000}, {3, 2000.1, -1998.8}}}}, {}, {});
  loin.cis_calcul_emprise_contour();
  EXPECT_EQ(loin.m_y_min_max, (std::array<double, 2>{2000, 2000.2}));
  EXPECT_EQ(loin.m_z_min_max, (std::array<double, 2>{-2000, -1998.8}));
  cis_morphologie_section vide = morphologie({{"V", {}}}, {}, {});
  vide.cis_calcul_emprise_contour();
  EXPECT_EQ(vide.m_y_min_max, (std::array<double, 2>{0, 0}));
  EXPECT_EQ(vide.m_z_min_max, (std::array<double, 2>{0, 0}));
}

// Copies of the referenced vertices in the references' order, with the
// vertex's number and coordinates and an unset contour name.
TEST(CisMorphologie, PointsDesNoeudsEtDesBranches) {
  const cis_morphologie_section m = trois_contours();
  const auto& noeud = dynamic_cast<const cis_noeud_morphologie&>(m.m_les_noeuds_morphologie.lire(1));
  const uef_vector points = noeud.cis_get_points_contour_noeud(m.m_les_contours);
  const int numeros[] = {3, 1, 8};
  const double y[] = {2, 5, 6};
  ASSERT_EQ(points.nombre(), 3);
  for (int k = 1; k <= 3; ++k) {
    const auto& p = dynamic_cast<const cis_point_contour&>(points.lire(k));
    EXPECT_EQ(p.m_le_numero_point_contour, numeros[k - 1]);
    EXPECT_EQ(p.m_y, y[k - 1]);
    EXPECT_EQ(p.m_le_nom_contour.trim(), "N_R");
  }
  const uef_vector branches = m.cis_get_points_branches_pendantes(m.m_les_contours);
  ASSERT_EQ(branches.nombre(), 2);
  EXPECT_EQ(dynamic_cast<const cis_point_contour&>(branches.lire(1)).m_le_numero_point_contour, 7);
  EXPECT_EQ(dynamic_cast<const cis_point_contour&>(branches.lire(2)).m_z, 0);
  // A copied morphology shares its elements with the original (one level deep).
  const cis_morphologie_section copie = m;
  EXPECT_EQ(&copie.m_les_contours.lire(2), &m.m_les_contours.lire(2));
}
