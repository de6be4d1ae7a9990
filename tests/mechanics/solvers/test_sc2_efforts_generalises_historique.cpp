#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mechanics/solvers/sc2_efforts_generalises_interne.hpp"
#include "mechanics/solvers/sc2_rdm.hpp"
#include "mechanics/store/sc2_approx_loi.hpp"
#include "test_sc2_efforts_generalises_aide.hpp"

namespace {

using namespace aide;
using vec3 = std::array<double, 3>;
using mat6 = std::array<double, 6>;

sc2_matrice points_de(const std::vector<point>& pts) {
  sc2_matrice m(2, static_cast<int>(pts.size()));
  for (std::size_t k = 0; k < pts.size(); ++k) {
    m(0, static_cast<int>(k)) = pts[k][0];
    m(1, static_cast<int>(k)) = pts[k][1];
  }
  return m;
}


void expect_proches(const vec3& a, const vec3& b, double tol, const char* quoi) {
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], tol) << quoi << " " << k;
}

void expect_proches(const mat6& a, const mat6& b, double tol, const char* quoi) {
  for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(a[k], b[k], tol) << quoi << " " << k;
}

// ---- Splitting into pieces

// Parabola-rectangle concrete and its chords: the breakpoints the pieces follow.
struct Decoupage : bibliotheque_vide {
  gbd_loi vraie = vers_gbd(parabole_rectangle(20.0, 0.002));
  gbd_loi approx;
  void SetUp() override {
    bibliotheque_vide::SetUp();
    paire ier{};
    creation_loi_approximation_aff_par_mor(vraie, approx, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
    ASSERT_GT(approx.epsilons.size(), 5u);
  }
  // Sum over the pieces and integral of the whole shape, under a common plane.
  void verifier_somme(int type, const std::vector<point>& pts, double p, const vec3& plan, const char* quoi) {
    const sc2_matrice yz = points_de(pts);
    vec3 eff_tout{}, eff_morceaux{};
    mat6 mat_tout{}, mat_morceaux{};
    eff_int_integrer(type, yz, p, vraie, plan, eff_tout, &mat_tout);
    const auto morceaux = eff_g_partitionner(type, yz, plan, approx.epsilons);
    for (const zone_iso_expression_fluage& m : morceaux) {
      eff_int_integrer(type, m.pt_yz_points, p, vraie, plan, eff_morceaux, &mat_morceaux);
      // Every point of a piece lies in the piece's interval (its ends included).
      const int i = m.intervalle_epsilon;
      const double bas = i == 1 ? -1e300 : approx.epsilons[static_cast<std::size_t>(i - 1)];
      const double haut =
          i == static_cast<int>(approx.epsilons.size()) ? 1e300 : approx.epsilons[static_cast<std::size_t>(i)];
      for (int k = 0; k < m.pt_yz_points.colonnes(); ++k) {
        const double e = deformation(plan, m.pt_yz_points(0, k), m.pt_yz_points(1, k));
        EXPECT_GE(e, bas - 1e-15) << quoi << " interval " << i;
        EXPECT_LE(e, haut + 1e-15) << quoi << " interval " << i;
      }
    }
    const double echelle_n = std::abs(eff_tout[0]) + 1.0, echelle_k = std::abs(mat_tout[0]) + 1.0;
    expect_proches(eff_morceaux, eff_tout, 1e-12 * echelle_n, quoi);
    expect_proches(mat_morceaux, mat_tout, 1e-11 * echelle_k, quoi);
  }
};

TEST_F(Decoupage, LesMorceauxDUnPolygoneRefontSonIntegrale) {
  const std::vector<point> pentagone{{-0.3, -0.2}, {0.4, -0.3}, {0.5, 0.3}, {0.0, 0.6}, {-0.4, 0.2}};
  const std::vector<point> en_u{{0, 0}, {1, 0}, {1, 1}, {0.7, 1}, {0.7, 0.3}, {0.3, 0.3}, {0.3, 1}, {0, 1}};
  // Planes across the tension interval, the chords and the plateau, turned or not.
  for (const vec3 plan : {vec3{0.0005, 0.003, 0.0}, vec3{0.001, 0.0015, -0.002}, vec3{-0.0002, -0.0031, 0.0007}}) {
    verifier_somme(sc2_par_contour, pentagone, 1.0, plan, "pentagone");
    verifier_somme(sc2_par_contour, en_u, 1.0, plan, "U");
    verifier_somme(sc2_par_trame, en_u, 1.0, plan, "U en trame");
  }
  // A strain falling upward: above z = 0.8 the chords hold the two legs of the
  // U apart; each piece there joins them along its breakpoint lines.
  const vec3 plan{0.004, -0.0025, 0.0};
  verifier_somme(sc2_par_contour, en_u, 1.0, plan, "U vers le bas");
  const int i_haut = rdm_intervalle(0.004 - 0.0025 * 0.99, approx.epsilons);
  bool deux_jambes = false;
  for (const zone_iso_expression_fluage& m : eff_g_partitionner(sc2_par_contour, points_de(en_u), plan,
                                                                approx.epsilons)) {
    if (m.intervalle_epsilon != i_haut) continue;
    bool gauche = false, droite = false;
    for (int k = 0; k < m.pt_yz_points.colonnes(); ++k) {
      gauche = gauche || m.pt_yz_points(0, k) < 0.31;
      droite = droite || m.pt_yz_points(0, k) > 0.69;
    }
    deux_jambes = gauche && droite;
  }
  EXPECT_TRUE(deux_jambes);
}

TEST_F(Decoupage, UnPolygoneAutourDUnPointDeRuptureNEstCompteQuUneFois) {
  // A strain that barely varies around the breakpoint 0: a band widened by a
  // tolerance would hold the whole square twice.
  const std::vector<point> carre = rectangle(0, 0, 1, 1);
  for (const vec3 plan : {vec3{-5e-11, 1e-10, 0.0}, vec3{0.0, 1e-17, 1e-17}, vec3{0.0, 0.0, 0.0}}) {
    verifier_somme(sc2_par_contour, carre, 1.0, plan, "carre");
    double aire = 0.0;
    for (const zone_iso_expression_fluage& m : eff_g_partitionner(sc2_par_contour, points_de(carre), plan,
                                                                  approx.epsilons))
      aire += eff_surface_forme(sc2_par_contour, m.pt_yz_points, 1.0);
    EXPECT_NEAR(aire, 1.0, 1e-15);
  }
  // Uniform strain on a breakpoint: one piece, the interval that starts there.
  const auto morceaux = eff_g_partitionner(sc2_par_contour, points_de(carre), {0.0, 0.0, 0.0}, approx.epsilons);
  ASSERT_EQ(morceaux.size(), 1u);
  EXPECT_EQ(morceaux[0].intervalle_epsilon, 2);
  // A vertex on a breakpoint closes the pieces on both sides of it.
  verifier_somme(sc2_par_contour, {{0, 0}, {1, -1}, {1, 1}}, 1.0, {0.0, 0.0, -0.001}, "sommet sur 0");
}

TEST_F(Decoupage, LesTronconsDUnProfil) {
  // Up through the chords to the plateau, back down into tension, with a vertex on the breakpoint 0.
  const std::vector<point> pts{{0, -0.1}, {0.1, 0.5}, {0.2, 0.0}, {0.3, -0.2}, {0.4, 0.3}};
  const vec3 plan{0.0, 0.005, 0.0};
  verifier_somme(sc2_par_profil, pts, 0.01, plan, "profil");
  verifier_somme(sc2_par_profil, pts, 0.01, {0.001, 0.002, -0.003}, "profil tourne");
  const auto morceaux = eff_g_partitionner(sc2_par_profil, points_de(pts), plan, approx.epsilons);
  // Neighbouring runs share their end point and change interval by one.
  for (std::size_t k = 1; k < morceaux.size(); ++k) {
    const sc2_matrice& a = morceaux[k - 1].pt_yz_points;
    const sc2_matrice& b = morceaux[k].pt_yz_points;
    EXPECT_EQ(a(0, a.colonnes() - 1), b(0, 0)) << k;
    EXPECT_EQ(a(1, a.colonnes() - 1), b(1, 0)) << k;
    EXPECT_EQ(std::abs(morceaux[k].intervalle_epsilon - morceaux[k - 1].intervalle_epsilon), 1) << k;
  }
  // The vertex on the breakpoint 0 ends the run of the first chord (interval 2) coming down and starts
  // the run in tension (interval 1) going on down.
  bool trouve = false;
  for (std::size_t k = 1; k < morceaux.size(); ++k) {
    const sc2_matrice& b = morceaux[k].pt_yz_points;
    if (b(0, 0) != 0.2 || b(1, 0) != 0.0) continue;
    trouve = true;
    EXPECT_EQ(morceaux[k - 1].intervalle_epsilon, 2);
    EXPECT_EQ(morceaux[k].intervalle_epsilon, 1);
  }
  EXPECT_TRUE(trouve);
  EXPECT_TRUE(eff_g_partitionner(sc2_par_profil, points_de({{0, 0}}), plan, approx.epsilons).empty());
}

TEST_F(Decoupage, UnPointDeSemisSurUnPointDeRuptureNEstCompteQuUneFois) {
  // Strains 0 (on a breakpoint), 5e-11 above the second breakpoint, the plateau, and tension.
  const double b2 = approx.epsilons[2];
  const std::vector<point> pts{{0.0, 0.0}, {0.0, (b2 + 5e-11) / 0.01}, {0.0, 0.3}, {0.0, -0.1}};
  const vec3 plan{0.0, 0.01, 0.0};
  verifier_somme(sc2_par_semis, pts, 2e-4, plan, "semis");
  int n = 0;
  for (const zone_iso_expression_fluage& m : eff_g_partitionner(sc2_par_semis, points_de(pts), plan,
                                                                approx.epsilons))
    n += m.pt_yz_points.colonnes();
  EXPECT_EQ(n, 4);
}

// ---- History integration

struct Historique : Decoupage {
  // The context of a creeping zone with that history.
  eff_g_contexte contexte(double c, const std::vector<vec3>& tab) const {
    eff_g_contexte ctx;
    ctx.loi = &vraie;
    ctx.loi_aff_par_mor = &approx;
    ctx.calcul_fluage = true;
    ctx.coefficient_fluage = c;
    ctx.nb_deform_zone = static_cast<int>(tab.size());
    for (std::size_t j = 0; j < tab.size() && j < ctx.tab_deform_zone.size(); ++j) ctx.tab_deform_zone[j] = tab[j];
    ctx.deform_zone = tab.back();
    return ctx;
  }
  static Zone_g_loc_type zone(int type, const std::vector<point>& pts) {
    Zone_g_loc_type z;
    z.num_zone = 7;
    z.type_zone = type;
    z.yz_points = points_de(pts);
    return z;
  }
  paire integrer(const Zone_g_loc_type& z, const eff_g_contexte& ctx, double p, vec3& eff, mat6& mat) const {
    eff = {};
    mat = {};
    paire ier{0, 0};
    int_efforts_fluage(z, ctx, z.yz_points, p, eff, &mat, ier);
    return ier;
  }
};

TEST_F(Historique, RectangleContreLaRecurrencePonctuelle) {
  // Strains from tension to the plateau; creep strain about 3e-5 x 20 = 6e-4.
  const std::vector<vec3> tab{{0.0005, 0.002, 0.0}, {0.0007, 0.0025, 0.0}, {0.0009, 0.0028, 0.0},
                              {0.0010, 0.0029, 0.0}};
  const double c = 3e-5;
  for (std::size_t nb = 2; nb <= tab.size(); ++nb) {
    const std::vector<vec3> h(tab.begin(), tab.begin() + static_cast<long>(nb));
    const reference_ponctuelle ref{indep_de(vraie), indep_de(approx), c, h};
    vec3 eff{}, eff_ref{};
    mat6 mat{}, mat_ref{};
    const Zone_g_loc_type z = zone(sc2_par_contour, rectangle(-0.2, -0.4, 0.3, 0.6));
    EXPECT_EQ(integrer(z, contexte(c, h), 1.0, eff, mat), (paire{0, 0}));
    ref.rectangle(-0.2, 0.3, -0.4, 0.6, eff_ref, mat_ref);
    expect_proches(eff, eff_ref, 1e-8 * std::abs(eff_ref[0]), "efforts");
    expect_proches(mat, mat_ref, 1e-8 * std::abs(mat_ref[0]), "raideur");
    // Creep takes some stress off: the section carries less than without it at the last plane.
    vec3 sans{};
    mat6 m_sans{};
    eff_int_integrer(sc2_par_contour, z.yz_points, 1.0, vraie, h.back(), sans, &m_sans);
    EXPECT_LT(eff[0], sans[0] - 0.5) << nb;
  }
}

TEST_F(Historique, ProfilEtSemisContreLaRecurrencePonctuelle) {
  const std::vector<vec3> tab{{0.0005, 0.002, 0.001}, {0.0007, 0.0022, 0.0012}, {0.0009, 0.0028, 0.0004}};
  const double c = 4e-5;
  const reference_ponctuelle ref{indep_de(vraie), indep_de(approx), c, tab};
  const std::vector<point> plaque{{-0.3, -0.4}, {0.2, 0.1}, {0.4, 0.6}};
  const std::vector<point> barres{{-0.3, -0.4}, {0.2, 0.1}, {0.4, 0.6}, {0.0, 0.0}, {0.1, -0.2}};
  vec3 eff{}, eff_ref{};
  mat6 mat{}, mat_ref{};
  EXPECT_EQ(integrer(zone(sc2_par_profil, plaque), contexte(c, tab), 0.02, eff, mat), (paire{0, 0}));
  ref.polyligne(plaque, 0.02, eff_ref, mat_ref);
  expect_proches(eff, eff_ref, 1e-8 * std::abs(eff_ref[0]), "profil");
  expect_proches(mat, mat_ref, 1e-8 * std::abs(mat_ref[0]), "profil");
  EXPECT_EQ(integrer(zone(sc2_par_semis, barres), contexte(c, tab), 3e-4, eff, mat), (paire{0, 0}));
  ref.semis(barres, 3e-4, eff_ref, mat_ref);
  expect_proches(eff, eff_ref, 1e-13, "semis");
  expect_proches(mat, mat_ref, 1e-9, "semis");
}

TEST_F(Historique, LoiLineaireUnSeulMorceauAuPlanMecanique) {
  // sigma = E e everywhere: every column one piece; the creep planes are closed forms.
  const double e_mod = 30000.0, c = 2e-5;
  vraie = vers_gbd({{0.0}, {{0.0, e_mod}}});
  approx = vraie;
  const vec3 d1{0.001, 0.002, -0.001}, d2{0.0012, 0.0021, -0.0011}, d3{0.0013, 0.0025, -0.0008};
  const Zone_g_loc_type z = zone(sc2_par_contour, {{0, 0}, {0.4, 0.1}, {0.3, 0.7}, {-0.1, 0.5}});
  vec3 eff{}, attendu{};
  mat6 mat{}, m_attendu{};
  // Two columns: m2 = d2 - c E d1.
  ASSERT_EQ(integrer(z, contexte(c, {d1, d2}), 1.0, eff, mat), (paire{0, 0}));
  vec3 m2{};
  for (std::size_t k = 0; k < 3; ++k) m2[k] = d2[k] - c * e_mod * d1[k];
  eff_integrer_contour(z.yz_points, vraie, m2, attendu, &m_attendu);
  expect_proches(eff, attendu, 1e-12, "2 colonnes");
  expect_proches(mat, m_attendu, 1e-9, "2 colonnes");
  // Three columns: m3 = d3 - c E (d1 + m2) / 2.
  ASSERT_EQ(integrer(z, contexte(c, {d1, d2, d3}), 1.0, eff, mat), (paire{0, 0}));
  vec3 m3{};
  for (std::size_t k = 0; k < 3; ++k) m3[k] = d3[k] - c * e_mod * (0.5 * d1[k] + 0.5 * m2[k]);
  attendu = {};
  eff_integrer_contour(z.yz_points, vraie, m3, attendu, nullptr);
  expect_proches(eff, attendu, 1e-12, "3 colonnes");
}

TEST_F(Historique, BornesTesteesSurLesPointsDeChaqueMorceau) {
  // Linear up to 0.001, then a plateau; c = 1e-3. Column 1 rises from 0 to 0.002
  // over the height: the creep takes the lower half's strain away entirely and
  // 0.001 off the upper half. The mechanical strain then stays within [0, 0.001],
  // above the lower bound -0.0005, although the upper half's plane extended to
  // the foot of the zone would give -0.001 there.
  vraie = vers_gbd({{0.0, 0.001}, {{0.0, 1000.0}, {1.0}}});
  paire ier{};
  gbd_loi_fixer_bornes(vraie, -0.0005, 0.0035, ier);
  approx = vraie;
  Zone_g_loc_type z = zone(sc2_par_contour, rectangle(0, 0, 1, 1));
  z.loi = vraie;
  const vec3 d1{0.0, 0.002, 0.0};
  vec3 eff{};
  mat6 mat{};
  EXPECT_EQ(integrer(z, contexte(1e-3, {d1, d1}), 1.0, eff, mat), (paire{0, 0}));
  // Mechanical strain 0 below z = 0.5, 0.002 z - 0.001 above: N = 1000 x (0.001 x 0.5 / 2).
  EXPECT_NEAR(eff[0], 0.25, 1e-12);
  // Beyond a bound in one piece: the tendon strain lowers the bounds.
  z.epsilon_z = 0.0031;
  EXPECT_EQ(integrer(z, contexte(1e-3, {d1, d1}), 1.0, eff, mat), (paire{err_epsilon_lim, 7}));
}

TEST_F(Historique, LaProfondeurEstBornee) {
  const Zone_g_loc_type z = zone(sc2_par_contour, rectangle(0, 0, 1, 1));
  vec3 eff{};
  mat6 mat{};
  eff_g_contexte ctx = contexte(1e-5, std::vector<vec3>(eff_g_nb_max_deform, vec3{0.001, 0.0, 0.0}));
  EXPECT_EQ(integrer(z, ctx, 1.0, eff, mat), (paire{0, 0}));
  EXPECT_GT(eff[0], 0.0);
  for (const int nb : {1, eff_g_nb_max_deform + 1}) {
    ctx.nb_deform_zone = nb;
    EXPECT_EQ(integrer(z, ctx, 1.0, eff, mat), (paire{err_dim_tab, nb}));
    EXPECT_EQ(eff, (vec3{0.0, 0.0, 0.0}));
  }
}

}  // namespace
