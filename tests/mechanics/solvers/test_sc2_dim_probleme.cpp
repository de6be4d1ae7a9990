/*
 * Checks how the linear programme for the simplex is laid out in memory: its size, its bound rows,
 * and the views through which each load case writes its own block of the shared matrix and
 * vectors. It also checks that a second allocation, or one too large, is refused with err_alloc,
 * and that the zone table follows the zone numbers. The tables are sc2_dim globals, so they must
 * be freed between allocations.
 */
#include <gtest/gtest.h>

#include <limits>

#include "test_sc2_dim_commun.hpp"

namespace {

using namespace aide_dim;

// Needs no section: the counts and kinds set here are enough to size the programme, and must be in
// place before it is allocated. Freeing first matters because tables left by another test would
// make the allocation fail.
struct Programme : ::testing::Test {
  void SetUp() override {
    dim_int_liberer();
    sc2_dim::glob_nbre_vars = 3;
    sc2_dim::glob_nbre_sollicitations = 2;
    sc2_dim::glob_sym_vars = {glob_simple, glob_sym_oy, glob_sym_oz};
  }
  void TearDown() override { dim_int_liberer(); }
  // Converts the row and column numbers of the layout, from 1, to the matrix indices, from 0.
  static double a(int i, int j) { return sc2_dim::glob_a(i - 1, j - 1); }  // from (1, 1)
};

// Three variables, two cases: 4 strain rows for the first, none for the second.
// Rows: 1-3 bounds, 4-7 strain rows of case 1, 8-10 pos, 11-13 neg, 14-16 pos and 17-19 neg of case 2.
// Columns: 1-3 steel, 4-6 plane of case 1, 7-9 plane of case 2.
TEST_F(Programme, DispositionDesLignesEtDesColonnes) {
  paire ier{};
  // Each case takes its strain rows plus 6 force rows: 3 + (4 + 6) + (0 + 6) = 19 rows. Each plane
  // takes 3 columns: 3 + 2 x 3 = 9.
  const std::vector<int> nb{4, 0};
  ASSERT_TRUE(dim_int_allouer_programme(nb, ier));
  ASSERT_EQ(sc2_dim::glob_a.lignes(), 19);
  ASSERT_EQ(sc2_dim::glob_a.colonnes(), 9);
  EXPECT_EQ(sc2_dim::glob_b.size(), 19u);
  EXPECT_EQ(sc2_dim::glob_b_eps_lim.size(), 19u);
  EXPECT_EQ(sc2_dim::glob_x.size(), 9u);
  // A simple variable costs 1, a symmetric pair 0.9.
  EXPECT_EQ(sc2_dim::glob_c, (std::vector<double>{1.0, 0.9, 0.9}));
  for (int i = 1; i <= 19; ++i)
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(a(i, j), i == j && i <= 3 ? -1.0 : 0.0) << i << " " << j;

  // Each view writes where the layout says.
  const pointeur_soll& p1 = sc2_dim::glob_pointeurs[0];
  const pointeur_soll& p2 = sc2_dim::glob_pointeurs[1];
  ASSERT_TRUE(p1.a_pts.associee());
  // A case without strain rows has no strain views, but its force views exist and start right
  // after the rows of case 1.
  EXPECT_FALSE(p2.a_pts.associee());
  EXPECT_FALSE(p2.b_d_eps.associee());
  EXPECT_FALSE(p2.b_eps_lim.associee());
  // Distinct values show up any overlap of the views. Here strain row 4 of case 1 is row 3 + 4 =
  // 7, and plane column 3 is column 3 + 3 = 6.
  p1.a_pts(4, 3) = 1.0;
  p1.a_var_pos(1, 1) = 2.0;
  p1.a_mat_pos(3, 2) = 3.0;
  p1.a_var_neg(3, 3) = 4.0;
  p1.a_mat_neg(1, 1) = 5.0;
  p2.a_var_pos(2, 2) = 6.0;
  p2.a_mat_pos(1, 3) = 7.0;
  // The last cell of the matrix: row 13 + 3 + 3 = 19, column 6 + 3 = 9.
  p2.a_mat_neg(3, 3) = 8.0;
  EXPECT_EQ(a(7, 6), 1.0);
  EXPECT_EQ(a(8, 1), 2.0);
  EXPECT_EQ(a(10, 5), 3.0);
  EXPECT_EQ(a(13, 3), 4.0);
  EXPECT_EQ(a(11, 4), 5.0);
  EXPECT_EQ(a(15, 2), 6.0);
  EXPECT_EQ(a(14, 9), 7.0);
  EXPECT_EQ(a(19, 9), 8.0);
  p1.b_d_eps(1) = 1.0;
  p1.b_eps_lim(4) = 2.0;
  p1.b_mat_pos(1) = 3.0;
  p1.b_mat_neg(3) = 4.0;
  p2.b_mat_pos(2) = 5.0;
  p2.b_mat_neg(1) = 6.0;
  // The vectors count from 0, so row 4 of the layout is index 3.
  EXPECT_EQ(sc2_dim::glob_b[3], 1.0);
  EXPECT_EQ(sc2_dim::glob_b_eps_lim[6], 2.0);
  EXPECT_EQ(sc2_dim::glob_b[7], 3.0);
  EXPECT_EQ(sc2_dim::glob_b[12], 4.0);
  EXPECT_EQ(sc2_dim::glob_b[14], 5.0);
  EXPECT_EQ(sc2_dim::glob_b[16], 6.0);
  p1.x_deforms(1) = 1.0;
  p2.x_deforms(3) = 2.0;
  EXPECT_EQ(sc2_dim::glob_x[3], 1.0);
  // Third strain of case 2: 3 steels + 3 strains of case 1 + 3 = position 9, index 8.
  EXPECT_EQ(sc2_dim::glob_x[8], 2.0);
  EXPECT_EQ(p1.a_pts.lignes, 4);
  EXPECT_EQ(p1.a_var_pos.colonnes, 3);
}

TEST_F(Programme, UnTableauDejaAlloueOuTropGrandEstUnEchecDAllocation) {
  paire ier{};
  const std::vector<int> nb{1, 1};
  ASSERT_TRUE(dim_int_allouer_programme(nb, ier));
  EXPECT_FALSE(dim_int_allouer_programme(nb, ier));
  EXPECT_EQ(ier, (paire{err_alloc, 0}));
  dim_int_liberer();
  EXPECT_TRUE(sc2_dim::glob_a.vide());
  EXPECT_TRUE(sc2_dim::glob_pointeurs.empty());

  // Row counts whose sum leaves the int range.
  sc2_dim::glob_nbre_vars = 0;
  sc2_dim::glob_sym_vars.clear();
  // Cleared so that the earlier refusal cannot satisfy the check below.
  ier = {0, 0};
  // With no variables, the rows would number 2 x (2147483647 + 6) = 4294967306 for a 32-bit int;
  // this must come back as err_alloc, not wrap round.
  const std::vector<int> enorme{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  EXPECT_FALSE(dim_int_allouer_programme(enorme, ier));
  EXPECT_EQ(ier, (paire{err_alloc, 0}));
}

struct ZonesDuProbleme : Dimensionnement {};

TEST_F(ZonesDuProbleme, LesZonesDansLOrdreDeLaListeEtUneSecondeAllocationRefusee) {
  constructeur c(num_section);
  // Zone 3 is created first, yet the table must give zones 1, 2, 3 in number order.
  c.zone(3, sc2_par_contour, beton, rectangle(-0.15, -0.25, 0.15, 0.25));
  nappe(c, 1, {{0.0, -0.2}});
  nappe(c, 2, {{0.0, 0.2}});
  installer(cas({{0.0, 0.0, 0.0}}));
  ASSERT_EQ(sc2_dim::glob_pt_zones.size(), 3u);
  EXPECT_EQ(gbd_zone_num_zone(dim_int_zone(1)), 1);
  EXPECT_EQ(gbd_zone_num_zone(dim_int_zone(2)), 2);
  EXPECT_EQ(gbd_zone_num_zone(dim_int_zone(3)), 3);
  paire ier{};
  // The table was already filled when the case was installed, so this is the second allocation.
  EXPECT_FALSE(dim_int_allouer_zones(section_de(num_section), ier));
  EXPECT_EQ(ier, (paire{err_alloc, 0}));
}

}  // namespace
