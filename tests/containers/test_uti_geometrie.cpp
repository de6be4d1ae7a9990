/*
 * Checks the rotation operators, the arc functions, the quadratic solver and the vector and plane
 * geometry against values worked out independently. Matrices are nine values stored column by
 * column, so row i of column j is at j * 3 + i. The small helpers build a reference rotation as a
 * product of elementary ones, to be compared with the library's output. Outputs are often
 * preloaded with a value unlike the expected one, so that a call which writes nothing is caught.
 * The tests share no state.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "containers/uti_divers.hpp"

namespace {

using M3 = std::array<double, 9>;
using V3 = std::array<double, 3>;
constexpr double pi = 3.141592653589793;

// Product of two 3 x 3 matrices stored column by column.
M3 fois(const M3& a, const M3& b) {
  M3 r{};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) r[j * 3 + i] += a[k * 3 + i] * b[j * 3 + k];
  return r;
}

// Elementary right-handed rotations about x, y and z.
M3 rx(double t) { return {1, 0, 0, 0, std::cos(t), std::sin(t), 0, -std::sin(t), std::cos(t)}; }
M3 ry(double t) { return {std::cos(t), 0, -std::sin(t), 0, 1, 0, std::sin(t), 0, std::cos(t)}; }
// Read in threes, the list gives the columns: the first, (cos t, sin t, 0), is the image of x, so
// rz(pi / 2) sends x onto y.
M3 rz(double t) { return {std::cos(t), std::sin(t), 0, -std::sin(t), std::cos(t), 0, 0, 0, 1}; }

void attendre_proches(const M3& a, const M3& b, double tol) {
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(a[i], b[i], tol) << i;
}

TEST(UtiRotation, IdentiteEtMatriceInchangee) {
  const M3 id = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int is : {1, -1}) {
    M3 r{};
    uti_op_rotation_spatiale_d(r, V3{0, 0, 0}, 1, is);
    EXPECT_EQ(r, id);
  }
  M3 r = {9, 9, 9, 9, 9, 9, 9, 9, 9};
  uti_op_rotation_spatiale_d(r, V3{10, 20, 30}, 1, 0);
  EXPECT_EQ(r, (M3{9, 9, 9, 9, 9, 9, 9, 9, 9}));
  uti_op_rotation_spatiale_d(r, V3{90, 0, 0}, 1, 1);
  EXPECT_NEAR(r[0], 0.0, 1e-16);
  EXPECT_NEAR(r[1], 1.0, 1e-16);
  EXPECT_NEAR(r[2], 0.0, 1e-16);
}

TEST(UtiRotation, ProduitDeRotationsElementaires) {
  // The matrix is Rz(a1).Ry(a2).Rx(a3); with is = -1 its transpose.
  const V3 ang = {0.4, -1.1, 2.5};
  M3 r{};
  // The flag after the angles is 0 for radians here and 1 for degrees in the calls that pass 90 or
  // 30.
  uti_op_rotation_spatiale_d(r, ang, 0, 1);
  const M3 attendu = fois(fois(rz(ang[0]), ry(ang[1])), rx(ang[2]));
  attendre_proches(r, attendu, 1e-15);
  uti_op_rotation_spatiale_d(r, ang, 0, -1);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[j * 3 + i], attendu[i * 3 + j], 1e-15);

  std::array<float, 9> rs{};
  uti_op_rotation_spatiale_s(rs, std::array<float, 3>{22.918312f, -63.025357f, 143.23945f}, 1, 1);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(rs[i], attendu[i], 2e-6) << i;

  // Orthonormal: R times its transpose is the identity.
  M3 p{};
  uti_op_rotation_spatiale_d(r, V3{30, -50, 125}, 1, 1);
  uti_produit_matrice_a_bt_d(p, r, r, 3, 3, 3);
  attendre_proches(p, M3{1, 0, 0, 0, 1, 0, 0, 0, 1}, 1e-15);
}

TEST(UtiRotation, AnglesDEulerAllerRetour) {
  // At an angle of pi the arc cosine near -1 keeps only half the digits.
  const struct {
    // The second angle stays strictly between -pi / 2 and pi / 2. Outside that range (a1 + pi, pi
    // - a2, a3 + pi) gives the same matrix, and the round trip could not tell the two triples
    // apart.
    V3 ang;
    double tol;
  } cas[] = {{{0.3, 0.2, -0.1}, 1e-12}, {{-3.0, 1.5, 3.1}, 1e-12}, {{-0.5, 0.0, 1.0}, 1e-12},
             {{pi, -1.2, -2.9}, 1e-7},  {{2.0, -0.7, pi}, 1e-7}};
  for (const auto& [ang, tol] : cas) {
    M3 pass{};
    // The extraction reads the transposed operator, the one built with is = -1; given the other
    // form it would return different angles.
    uti_op_rotation_spatiale_d(pass, ang, 0, -1);
    V3 eule{};
    uti_angles_euler_d(pass, 1e-6, eule);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(eule[i], ang[i], tol) << ang[0] << " " << ang[1] << " " << ang[2];
  }
  V3 eule = {9, 9, 9};
  uti_angles_euler_d(M3{1, 0, 0, 0, 1, 0, 0, 0, 1}, 1e-6, eule);
  EXPECT_EQ(eule, (V3{0, 0, 0}));
  // Second angle at pi/2: the first is taken as 0 and the third carries the rotation.
  M3 pass{};
  // At a2 = pi / 2 the matrix depends on a1 - a3 alone, so a1 has to be fixed by convention for a3
  // = 0.8 to come back.
  uti_op_rotation_spatiale_d(pass, V3{0, pi / 2, 0.8}, 0, -1);
  uti_angles_euler_d(pass, 1e-6, eule);
  EXPECT_EQ(eule[0], 0.0);
  EXPECT_NEAR(eule[1], pi / 2, 1e-7);
  EXPECT_NEAR(eule[2], 0.8, 1e-12);
}

TEST(UtiRotation, RotationAutourDuTroisiemeAxeDUnRepere) {
  M3 r{};
  uti_op_rotation_spatiale_z_d(r, std::array<float, 3>{0, 0, 0}, 90.0f);
  attendre_proches(r, rz(pi / 2), 1e-15);

  const std::array<float, 3> ang = {30, 20, 10};
  M3 rep{};
  // rep holds the frame's axes as its columns: values 0 to 2 are the first axis, 3 to 5 the
  // second, 6 to 8 the third.
  uti_op_rotation_spatiale_d(rep, V3{30, 20, 10}, 1, 1);
  uti_op_rotation_spatiale_z_d(r, ang, 40.0f);
  // The third axis is kept; the first turns by 40 degrees towards the second.
  const double c = std::cos(40 * pi / 180), s = std::sin(40 * pi / 180);
  for (int i = 0; i < 3; ++i) {
    double axe3 = 0, axe1 = 0;
    for (int k = 0; k < 3; ++k) {
      axe3 += r[k * 3 + i] * rep[6 + k];
      axe1 += r[k * 3 + i] * rep[k];
    }
    EXPECT_NEAR(axe3, rep[6 + i], 1e-15);
    EXPECT_NEAR(axe1, c * rep[i] + s * rep[3 + i], 1e-15);
  }
}

TEST(UtiAngles, SinusCosinusEtComposantes) {
  // The sine comes first and fixes the sign of the angle: (-0.5, -0.866) gives -5 pi / 6, not 7 pi
  // / 6. The pair (0, 0) has no direction and gives 0.
  struct {
    double s, c, attendu;
  } const sc[] = {
      {0, -1, pi},          {-1, 0, -pi / 2},     {0, 0, 0},           {1, 0, pi / 2},
      {-0.5, -std::sqrt(0.75), -5 * pi / 6},      {-0.5, std::sqrt(0.75), -pi / 6},
      {0.5, -std::sqrt(0.75), 5 * pi / 6},        {0.5, std::sqrt(0.75), pi / 6},
  };
  for (const auto& c : sc) EXPECT_NEAR(uti_arc_sinus_cosinus_d(c.s, c.c), c.attendu, 1e-15) << c.s << " " << c.c;
  EXPECT_TRUE(std::isnan(uti_arc_sinus_cosinus_d(std::nan(""), 1.0)));

  // Here x comes before y, the reverse of std::atan2, and the pair need not have unit length: (-2,
  // 5) is accepted as it stands.
  struct {
    double x, y, attendu;
  } const xy[] = {
      {-1, 0, pi}, {1, -1, -pi / 4}, {-1, -1, -3 * pi / 4}, {0, 2, pi / 2}, {0, -2, -pi / 2},
      {-1, 1, 3 * pi / 4}, {1, 3, std::atan2(3.0, 1.0)}, {-2, 5, std::atan2(5.0, -2.0)}, {0, 0, 0},
  };
  for (const auto& c : xy) EXPECT_NEAR(uti_arc_composantes_x_y_d(c.x, c.y), c.attendu, 1e-15) << c.x << " " << c.y;

  // Arguments past 1 or -1 are brought back to the bound, where std::asin would return NaN.
  EXPECT_EQ(uti_arc_sinus_d(1.0000001), pi / 2);
  EXPECT_EQ(uti_arc_sinus_d(-3.0), -pi / 2);
  EXPECT_EQ(uti_arc_cosinus_d(-1.5), pi);
  EXPECT_EQ(uti_arc_cosinus_d(1.0000001), 0.0);
}

TEST(UtiAngles, ConversionDegresRadians) {
  std::vector<float> a = {180.0f, -90.0f, 45.0f};
  // Converts in place over the given count; 0 goes from degrees to radians and the -1 below goes
  // back.
  uti_conversion_radian_s(a, 3, 0);
  EXPECT_EQ(a[0], static_cast<float>(pi));
  EXPECT_EQ(a[1], static_cast<float>(-pi / 2));
  EXPECT_EQ(a[2], static_cast<float>(pi / 4));
  uti_conversion_radian_s(a, 2, -1);
  EXPECT_NEAR(a[0], 180.0f, 1e-4f);
  EXPECT_NEAR(a[1], -90.0f, 1e-4f);
  EXPECT_EQ(a[2], static_cast<float>(pi / 4));  // beyond the count
}

TEST(UtiRacines, PolynomeDeDegre2) {
  // isol is the number of distinct roots. A double or linear root fills both outputs, and with no
  // root both keep their 7. The outputs are not sorted: for -2 x^2 + 8 the discriminant is 64, and
  // (-b - 8) / (2a) = 2 goes to rmi while -2 goes to rma.
  struct {
    double a, b, c;
    int isol;
    double rmi, rma;
  } const cas[] = {
      {1, -3, 2, 2, 1, 2},     {1, 2, 1, 1, -1, -1}, {1, 0, 1, 0, 7, 7},   {-2, 0, 8, 2, 2, -2},
      {0, 2, -4, 1, 2, 2},     {0, 0, 1, 0, 7, 7},   {std::nan(""), 1, 1, 0, 7, 7},
  };
  for (const auto& c : cas) {
    double rmi = 7, rma = 7;
    int isol = -1;
    uti_racines_polynome_2_d(c.a, c.b, c.c, rmi, rma, isol);
    EXPECT_EQ(isol, c.isol) << c.a << " " << c.b << " " << c.c;
    EXPECT_DOUBLE_EQ(rmi, c.rmi) << c.a << " " << c.b << " " << c.c;
    EXPECT_DOUBLE_EQ(rma, c.rma) << c.a << " " << c.b << " " << c.c;
    float rmis = 7, rmas = 7;
    uti_racines_polynome_2_s(static_cast<float>(c.a), static_cast<float>(c.b), static_cast<float>(c.c), rmis, rmas,
                             isol);
    EXPECT_EQ(isol, c.isol);
    EXPECT_FLOAT_EQ(rmis, static_cast<float>(c.rmi));
    EXPECT_FLOAT_EQ(rmas, static_cast<float>(c.rma));
  }
}

TEST(UtiVecteurs, ProduitsVectorielsEtDistance) {
  V3 w{};
  uti_produit_v_spatial_d(V3{1, 0, 0}, V3{0, 1, 0}, w);
  EXPECT_EQ(w, (V3{0, 0, 1}));
  uti_produit_v_spatial_d(V3{2, 3, 4}, V3{5, 6, 7}, w);
  EXPECT_EQ(w, (V3{-3, 6, -3}));
  V3 u = {2, 3, 4};
  // Writing u[0] = -3 before the second component is formed would give 4 * 5 - (-3) * 7 = 41
  // instead of 6, so the inputs must be read first.
  uti_produit_vectoriel_3d_d(u, u, V3{5, 6, 7});  // the result may be an operand
  EXPECT_EQ(u, (V3{-3, 6, -3}));
  std::array<float, 3> ws{};
  uti_produit_v_spatial_s(std::array<float, 3>{2, 3, 4}, std::array<float, 3>{5, 6, 7}, ws);
  EXPECT_EQ(ws, (std::array<float, 3>{-3, 6, -3}));
  uti_produit_vectoriel_3d_s(ws, std::array<float, 3>{0, 0, 1}, std::array<float, 3>{1, 0, 0});
  EXPECT_EQ(ws, (std::array<float, 3>{0, 1, 0}));

  // The operator applied to w gives is.(v x w).
  std::array<float, 9> ope{};
  const std::array<float, 3> v = {2, 3, 4}, x = {5, 6, 7};
  uti_op_produit_vectoriel_s(ope, v, -2);
  for (int i = 0; i < 3; ++i) {
    float r = 0;
    for (int k = 0; k < 3; ++k) r += ope[k * 3 + i] * x[k];
    EXPECT_EQ(r, -2.0f * (std::array<float, 3>{-3, 6, -3}[i]));
  }

  EXPECT_EQ(uti_distance_d(std::vector<double>{1, 2, 3}, std::vector<double>{4, 6, 3}, 3), 5.0);
  EXPECT_EQ(uti_distance_s(std::vector<float>{1, 2}, std::vector<float>{4, 6}, 2), 5.0f);
  EXPECT_EQ(uti_distance_d(std::vector<double>{1}, std::vector<double>{4}, 0), 0.0);
}

// Lengths whose squares underflow (or overflow) keep their value: a 3-4-5
// triangle at every scale, subnormal legs included, in both precisions.
TEST(UtiGeometrie, DistancesSansDebordementDesCarres) {
  // At 1e-170 the squares are near 1e-339, below the smallest subnormal, so a plain sum of squares
  // would give 0; at 1e200 they overflow to infinity.
  for (const double e : {1.0, 1e-170, 1e-300, 1e-320, 1e200}) {
    SCOPED_TRACE(e);
    const double d = uti_distance_d(std::vector<double>{0, 0}, std::vector<double>{3 * e, 4 * e}, 2);
    EXPECT_NEAR(d / (5 * e), 1.0, e < 1e-300 ? 1e-3 : 1e-15);  // 1e-320 holds 4 digits
    EXPECT_NEAR(uti_norme_euclidienne_d(std::vector<double>{3 * e, -4 * e}, 2) / (5 * e), 1.0, e < 1e-300 ? 1e-3 : 1e-15);
  }
  for (const float e : {1.0f, 1e-20f, 1e-40f, 1e30f}) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(uti_distance_s(std::vector<float>{0, 0}, std::vector<float>{3 * e, 4 * e}, 2) / (5 * e), 1.0f,
                e < 1e-38f ? 1e-2f : 1e-6f);
  }
  // Dividing by the largest component to avoid underflow would be 0 / 0 here, so a null length
  // needs its own path.
  EXPECT_EQ(uti_distance_d(std::vector<double>{0, 0}, std::vector<double>{0, 0}, 2), 0.0);
  // Comparisons with NaN are false, so a search for the largest component can skip it; the result
  // must still be NaN.
  EXPECT_TRUE(std::isnan(uti_norme_euclidienne_d(std::vector<double>{NAN, 1e-300}, 2)));
}

TEST(UtiPlans, DirectionCommuneDeDeuxPlans) {
  using F3 = std::array<float, 3>;
  F3 v{};
  int ier = -1;
  // Each plane is given by two vectors lying in it: here z = 0 and y = 0, which meet along x. The
  // sign of the direction is left open, hence the absolute value.
  uti_vecteur_2_plans(v, F3{1, 0, 0}, F3{0, 1, 0}, F3{1, 0, 1}, F3{0, 0, 1}, 1e-6f, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(std::fabs(v[0]), 1.0f, 1e-6f);
  EXPECT_NEAR(v[1], 0.0f, 1e-6f);
  EXPECT_NEAR(v[2], 0.0f, 1e-6f);
  // Oblique planes x + y + z = 0 and z = 0: the direction (1, -1, 0)/sqrt(2).
  uti_vecteur_2_plans(v, F3{1, -1, 0}, F3{1, 0, -1}, F3{1, 0, 0}, F3{0, 1, 0}, 1e-6f, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(std::fabs(v[0]), std::sqrt(0.5f), 1e-6f);
  EXPECT_NEAR(v[0] + v[1], 0.0f, 1e-6f);
  EXPECT_NEAR(v[2], 0.0f, 1e-6f);
  // One plane twice: no single direction.
  uti_vecteur_2_plans(v, F3{1, 0, 0}, F3{0, 1, 0}, F3{1, 1, 0}, F3{1, -1, 0}, 1e-6f, ier);
  EXPECT_EQ(ier, 1);
}

TEST(UtiPlans, CoteDUnPointSurLePlanDeTroisPoints) {
  using F6 = std::array<float, 6>;
  using F3 = std::array<float, 3>;
  using F2 = std::array<float, 2>;
  int ier = -1;
  // Plan coordinates go in pairs, here (0, 0), (1, 0) and (0, 1), with one height per point.
  // Midway between heights 0 and 1 the result is 0.5.
  const F6 plan = {0, 0, 1, 0, 0, 1};
  EXPECT_EQ(uti_cote_point(plan, F3{4, 1, 0}, F2{0, 0}, 1e-6f, ier), 4.0f);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(uti_cote_point(plan, F3{0, 1, 0}, F2{0.5f, 0}, 1e-6f, ier), 0.5f, 1e-6f);
  EXPECT_EQ(ier, 0);
  // The plane z = 2 + 0.5 x - 0.25 y through three scattered points.
  const F6 p = {1, 2, 4, -1, -3, 5};
  const auto z = [](float x, float y) { return 2.0f + 0.5f * x - 0.25f * y; };
  const F3 cotes = {z(1, 2), z(4, -1), z(-3, 5)};
  for (const F2 q : {F2{0, 0}, F2{10, -7}, F2{-2.5f, 3}, F2{1, 5}}) {
    EXPECT_NEAR(uti_cote_point(p, cotes, q, 1e-6f, ier), z(q[0], q[1]), 2e-5f) << q[0] << " " << q[1];
    EXPECT_EQ(ier, 0);
  }
  // Three points on one line of the plan: the plane is vertical.
  const float c = uti_cote_point(F6{0, 0, 1, 1, 2, 2}, F3{0, 1, 5}, F2{1, 0}, 1e-6f, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_TRUE(std::isnan(c));
}

TEST(UtiPlans, AngleDeDeuxDemiPlans) {
  const V3 a = {0, 0, 1};
  // Parts along the axis are dropped: (1, 0, 5) and (0, 1, -2) act as x and y, a quarter turn.
  EXPECT_NEAR(uti_angle_2_plans_d(V3{1, 0, 5}, V3{0, 1, -2}, a), pi / 2, 1e-15);
  EXPECT_NEAR(uti_angle_2_plans_d(V3{1, 0, 5}, V3{-1, 0, 0}, a), pi, 1e-15);
  EXPECT_NEAR(uti_angle_2_plans_d(V3{1, 0, 0}, V3{0, -1, 3}, a), -pi / 2, 1e-15);
  // Not folded into (-pi, pi]: this angle is 5 pi / 4, not -3 pi / 4, though a quarter turn
  // backwards gives -pi / 2.
  EXPECT_NEAR(uti_angle_2_plans_d(V3{1, 0, 0}, V3{-1, -1, 0}, a), 5 * pi / 4, 1e-15);
  EXPECT_NEAR(uti_angle_2_plans_d(V3{2, 2, 0}, V3{0, 3, 1}, a), pi / 4, 1e-15);
  // The same half-planes given by vectors of 1e-170 about an axis of 1e-170.
  const double t = 1e-170;
  EXPECT_NEAR(uti_angle_2_plans_d(V3{t, 0, 5 * t}, V3{0, t, -2 * t}, V3{0, 0, t}), pi / 2, 1e-15);
  EXPECT_NEAR(uti_angle_2_plans_d(V3{2 * t, 2 * t, 0}, V3{0, 3 * t, t}, V3{0, 0, t}), pi / 4, 1e-15);
  // Perpendicular half-planes about an oblique axis: never NaN, whatever the rounding.
  for (int k = 1; k < 50; ++k) {
    const double t = 0.37 * k;
    const V3 e1 = {std::cos(t), std::sin(t), 0.0}, e2 = {-std::sin(t), std::cos(t), 0.0};
    EXPECT_NEAR(uti_angle_2_plans_d(e1, e2, a), pi / 2, 1e-7) << k;
    EXPECT_NEAR(uti_angle_2_plans_d(e2, e1, a), -pi / 2, 1e-7) << k;
  }
}

}  // namespace
