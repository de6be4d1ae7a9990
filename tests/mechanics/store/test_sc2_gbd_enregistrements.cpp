#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "aide_store.hpp"
#include "mechanics/store/sc2_gbd_loi.hpp"
#include "mechanics/store/sc2_gbd_point.hpp"
#include "mechanics/store/sc2_gbd_zone.hpp"

namespace {

// Coefficients of n intervals of degree `degre`, coeffs(k, i) = 10 i + k.
sc2_matrice coefficients(int degre, int n) {
  sc2_matrice c(degre + 1, n);
  for (int i = 0; i < n; ++i)
    for (int k = 0; k <= degre; ++k) c(k, i) = 10.0 * i + k;
  return c;
}

// Coefficient array from columns (one per interval, powers 0 upward; missing powers 0).
sc2_matrice colonnes_loi(const std::vector<std::vector<double>>& c) {
  sc2_matrice m(2, static_cast<int>(c.size()));
  for (std::size_t i = 0; i < c.size(); ++i)
    for (std::size_t k = 0; k < c[i].size(); ++k) m(static_cast<int>(k), static_cast<int>(i)) = c[i][k];
  return m;
}

struct Enregistrements : ::testing::Test {
  void SetUp() override { sc2_err_effacer(); }
};

TEST_F(Enregistrements, Point) {
  const gbd_point p = gbd_point_nouveau(4, {1.5, -2.0});
  EXPECT_EQ(gbd_point_num_point(p), 4);
  EXPECT_EQ(gbd_point_yz_point(p), (std::array<double, 2>{1.5, -2.0}));
  gbd_point q = gbd_point_vide(9);
  EXPECT_EQ(q.yz_point, (std::array<double, 2>{0.0, 0.0}));
  EXPECT_EQ(gbd_point_comparer(p, q), -1);
  EXPECT_EQ(gbd_point_comparer(q, p), 1);
  int ier = 5;
  gbd_point_copier(q, p, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(gbd_point_comparer(p, q), 0);
  EXPECT_EQ(gbd_point{}.num_point, sc2_par_sans_numero);
}

TEST_F(Enregistrements, LoiRelueExactement) {
  const std::vector<double> eps{-1.0, 0.0, 0.002, 0.0035};
  const sc2_matrice c = coefficients(3, 4);
  gbd_loi loi;
  paire ier{9, 9};
  gbd_loi_creer(3, 1010, eps, c, loi, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(gbd_loi_num_materiau(loi), 3);
  EXPECT_EQ(gbd_loi_num_etat_lim(loi), 1010);
  EXPECT_EQ(gbd_loi_nbre_interv(loi), 4);
  EXPECT_EQ(gbd_loi_degre(loi), 3);
  EXPECT_EQ(gbd_loi_pt_epsilons(loi), eps);
  EXPECT_EQ(gbd_loi_pt_coeffs(loi), c);
  EXPECT_EQ(gbd_loi_type_trou(loi), sc2_par_encombrement);
  double e_min = 0.0, e_max = 0.0;
  gbd_loi_lire_bornes(loi, e_min, e_max);
  EXPECT_EQ(e_min, sc2_par_sans_limite);
  EXPECT_EQ(e_max, sc2_par_sans_limite);
  // The copy is deep and carries the hole type, the bounds and the shape.
  gbd_loi_fixer_type_trou(loi, sc2_par_sans_trou, ier);
  gbd_loi_fixer_bornes(loi, -0.01, std::nullopt, ier);
  loi.decroissante = true;
  loi.decroissante_hors_bornes = true;
  gbd_loi copie = gbd_loi_vide(1, 1);
  int code = 3;
  gbd_loi_copier(copie, loi, &code);
  EXPECT_EQ(code, 0);
  loi.coeffs(2, 1) = 123.0;
  EXPECT_EQ(gbd_loi_pt_coeffs(copie), c);
  EXPECT_EQ(gbd_loi_type_trou(copie), sc2_par_sans_trou);
  EXPECT_EQ(copie.epsilon_min, -0.01);
  EXPECT_EQ(copie.epsilon_max, sc2_par_sans_limite);
  EXPECT_TRUE(copie.decroissante);
  EXPECT_TRUE(copie.decroissante_hors_bornes);
  // A blank copied over a law releases its arrays.
  gbd_loi_copier(copie, gbd_loi_vide());
  EXPECT_EQ(gbd_loi_nbre_interv(copie), 0);
  EXPECT_EQ(gbd_loi_degre(copie), -1);
  EXPECT_TRUE(copie.coeffs.vide());
}

// A value of the command file as written: with the spacing of the doubles at it.
uef_ecrit ecrit(double v) { return {v, std::nextafter(std::abs(v), 1e308) - std::abs(v)}; }
// The same value read in single precision, exact.
uef_ecrit lu(double v) { return uef_ecrit(static_cast<double>(static_cast<float>(v))); }

TEST_F(Enregistrements, FormeDUneLoiJugeeSurSesValeursCommeEcrites) {
  using poly = std::array<uef_ecrit, 4>;
  const uef_ecrit z(0.0);
  struct cas {
    const char* nom;
    std::vector<uef_ecrit> debuts;
    std::vector<poly> coeffs;
    bool decroissante;
  };
  const cas table[] = {
      // Elastic-perfectly plastic steel, E 200000, fy 400: 200000 x 0.002 = 400 exactly as written.
      {"acier elastique parfaitement plastique comme ecrit",
       {ecrit(-1), ecrit(-0.002), ecrit(0.002)},
       {{ecrit(-400), z, z, z}, {z, ecrit(200000), z, z}, {ecrit(400), z, z, z}},
       false},
      // The same read in single precision: 0.002 is 0.0020000000949949026, where the
      // elastic branch reaches 400.000019 and the plateau is 400, a fall of 1.9E-5 MPa
      // (at -0.002 the same below -400), far beyond the rounding of the values read.
      {"le meme acier lu en simple precision",
       {lu(-1), lu(-0.002), lu(0.002)},
       {{lu(-400), z, z, z}, {z, lu(200000), z, z}, {lu(400), z, z, z}},
       true},
      // A plateau written below the top of the elastic branch: 1E-4 MPa, and
      // 4E-7 MPa (1E-9 of it), both far beyond what 400 and 0.002 may be off
      // by (5.7E-14 MPa and 4.3E-19).
      {"palier sous la branche elastique de 1E-4",
       {ecrit(0), ecrit(0.002)},
       {{z, ecrit(200000), z, z}, {ecrit(399.9999), z, z, z}},
       true},
      {"palier sous la branche elastique de 1E-9 de sa valeur",
       {ecrit(0), ecrit(0.002)},
       {{z, ecrit(200000), z, z}, {ecrit(399.9999996), z, z, z}},
       true},
      // (0.1+0.2) is 0.30000000000000004 as written, off by its rounding: equal to 0.3.
      {"palier (0.1+0.2) puis 0.3",
       {ecrit(0), ecrit(1)},
       {{ecrit(0.1) + ecrit(0.2), z, z, z}, {ecrit(0.3), z, z, z}},
       false},
      // EN 1992-1-1 3.1.7, fcd 20, eps_c2 0.002: slope 20000 - 2 x 5E6 x 0.002 = 0 at the top.
      {"parabole-rectangle",
       {ecrit(-1), ecrit(0), ecrit(0.002)},
       {{z, z, z, z}, {z, ecrit(20000), ecrit(-5e6), z}, {ecrit(20), z, z, z}},
       false},
      // 400 at 0.002, then 600 - 1E5 eps down to 0 at 0.006, then nothing.
      {"adoucissante",
       {ecrit(0), ecrit(0.002), ecrit(0.006)},
       {{z, ecrit(200000), z, z}, {ecrit(600), ecrit(-100000), z, z}, {z, z, z, z}},
       true},
      {"pente negative sur toute la droite", {ecrit(0)}, {{z, ecrit(-1), z, z}}, true},
      // eps^2 below 1 falls towards minus infinity (slope 2 eps), though it rises from 0.
      {"parabole ouverte vers le haut avant 1", {ecrit(0), ecrit(1)}, {{z, z, ecrit(1), z}, {ecrit(1), z, z, z}}, true},
      // eps^3 - 3 eps: slope 3 eps^2 - 3, -3 at 0, positive at both ends.
      {"cubique dont la pente est negative au milieu", {ecrit(0)}, {{z, ecrit(-3), z, ecrit(1)}}, true},
      {"cubique croissante", {ecrit(0)}, {{z, ecrit(1), z, ecrit(1)}}, false},
      // A cubic coefficient (0.3-0.1-0.2), -2.8E-17 as written, is 0 within its rounding.
      {"coefficient cubique nul a son arrondi pres",
       {ecrit(0)},
       {{z, ecrit(1), z, ecrit(0.3) - ecrit(0.1) - ecrit(0.2)}},
       false},
  };
  for (const cas& c : table) EXPECT_EQ(gbd_loi_decroissante(c.debuts, c.coeffs), c.decroissante) << c.nom;
  // A law built from coefficients as given judges them exact.
  gbd_loi loi;
  paire ier{};
  const float e = 0.002f;
  gbd_loi_creer(1, 1010, std::vector<double>{-1.0, -e, e}, colonnes_loi({{-400.0}, {0.0, 200000.0}, {400.0}}), loi,
                ier);
  EXPECT_TRUE(loi.decroissante);
  gbd_loi_creer(1, 1010, std::vector<double>{-1.0, -0.002, 0.002}, colonnes_loi({{-400.0}, {0.0, 200000.0}, {400.0}}),
                loi, ier);
  EXPECT_FALSE(loi.decroissante);
}

TEST_F(Enregistrements, FormeDUneLoiEntreSesBornes) {
  // A law is judged on the strains between its bounds as written alone.
  using poly = std::array<uef_ecrit, 4>;
  using borne = std::optional<uef_ecrit>;
  const uef_ecrit z(0.0);
  // Elastic-perfectly plastic steel from -0.05, dropping to nothing at
  // `chute` (0 beyond).
  const auto acier = [&](double chute) {
    return std::pair<std::vector<uef_ecrit>, std::vector<poly>>{
        {ecrit(-0.05), ecrit(-0.002), ecrit(0.002), ecrit(chute)},
        {{ecrit(-400), z, z, z}, {z, ecrit(200000), z, z}, {ecrit(400), z, z, z}, {z, z, z, z}}};
  };
  // Nothing below -1, then the steel: the stress drops from 0 to -400 as
  // the strain passes -1.
  const std::vector<uef_ecrit> debuts_tete{ecrit(-2), ecrit(-1), ecrit(-0.002), ecrit(0.002)};
  const std::vector<poly> coeffs_tete{
      {z, z, z, z}, {ecrit(-400), z, z, z}, {z, ecrit(200000), z, z}, {ecrit(400), z, z, z}};
  // eps^3 - 3 eps: its slope 3 eps^2 - 3 is below 0 on ]-1, 1[ alone.
  const std::vector<uef_ecrit> debuts_cubique{ecrit(0)};
  const std::vector<poly> coeffs_cubique{{z, ecrit(-3), z, ecrit(1)}};
  // 1 - eps (slope -1) up to 0, then 1: falls on ]-inf, 0[ alone.
  const std::vector<uef_ecrit> debuts_pente{ecrit(-1), ecrit(0)};
  const std::vector<poly> coeffs_pente{{ecrit(1), ecrit(-1), z, z}, {ecrit(1), z, z, z}};
  struct cas {
    const char* nom;
    std::vector<uef_ecrit> debuts;
    std::vector<poly> coeffs;
    borne min, max;
    bool decroissante;
  };
  const cas table[] = {
      {"chute passe MAX, sans bornes", acier(0.06).first, acier(0.06).second, {}, {}, true},
      {"chute passe MAX", acier(0.06).first, acier(0.06).second, ecrit(-0.05), ecrit(0.05), false},
      {"chute passe MAX, sans MIN", acier(0.06).first, acier(0.06).second, {}, ecrit(0.05), false},
      {"chute avant MAX", acier(0.04).first, acier(0.04).second, ecrit(-0.05), ecrit(0.05), true},
      // A strain at MAX takes the interval that starts there.
      {"chute a MAX", acier(0.05).first, acier(0.05).second, ecrit(-0.05), ecrit(0.05), true},
      // (1000.05-1000.) is 0.05 as written: 0.04999999999995453, off by 1.1E-13.
      {"chute a MAX ecrit (1000.05-1000.)", acier(0.05).first, acier(0.05).second, ecrit(-0.05),
       ecrit(1000.05) - ecrit(1000.), true},
      {"chute avant MIN", debuts_tete, coeffs_tete, ecrit(-0.05), ecrit(0.05), false},
      // The strain never goes below MIN: the interval before it is not used.
      {"chute a MIN", debuts_tete, coeffs_tete, ecrit(-1), {}, false},
      {"chute apres MIN", debuts_tete, coeffs_tete, ecrit(-1.5), {}, true},
      {"cubique, bornes hors de sa pente negative", debuts_cubique, coeffs_cubique, ecrit(1), ecrit(3), false},
      {"cubique, MIN dans sa pente negative", debuts_cubique, coeffs_cubique, ecrit(0.5), ecrit(3), true},
      {"cubique, bornes de part et d'autre de sa pente negative", debuts_cubique, coeffs_cubique, ecrit(-2),
       ecrit(2), true},
      {"pente negative vers moins l'infini, sans MIN", debuts_pente, coeffs_pente, {}, {}, true},
      {"pente negative vers moins l'infini, MIN au debut du palier", debuts_pente, coeffs_pente, ecrit(0), {}, false},
      {"pente negative vers moins l'infini, MIN avant", debuts_pente, coeffs_pente, ecrit(-2), {}, true},
  };
  for (const cas& c : table)
    EXPECT_EQ(gbd_loi_decroissante(c.debuts, c.coeffs, c.min, c.max), c.decroissante) << c.nom;
}

TEST_F(Enregistrements, ControlesDeLaCreationDUneLoi) {
  struct cas {
    std::vector<double> eps;
    int degre;
    int colonnes;
    paire attendu;
  };
  const cas table[] = {
      {{}, 1, 0, {err_nbre_int_loi, 0}},
      {{0.0, 1.0}, 4, 2, {err_degre_loi, 4}},               // five coefficients per interval
      {{0.0, 1.0, 2.0}, 1, 2, {err_dim_tab, 3}},            // columns differ from the intervals
      {{0.0, 1.0, 1.0}, 1, 3, {err_def_loi, 1}},            // (a, b, b)
      {{0.0, 1.0, 2.0, 2.0}, 1, 4, {err_def_loi, 2}},       // (a, b, c, c)
      {{0.0, 1.0, 3.0, 2.0, 2.5}, 1, 5, {err_def_loi, 2}},  // smallest step is the drop 3 -> 2
      {{0.0, 1.0, 2.0, 2.0, 2.0}, 1, 5, {err_def_loi, 2}},  // two zero steps: the first of them
      {{5.0}, 1, 1, {0, 0}},                                // one interval, any start
      {{5.0, 1.0}, 1, 2, {0, 0}},                           // two intervals, any order
      {{9.0, 1.0, 2.0}, 0, 3, {0, 0}},                      // degree 0, first start not compared
  };
  for (const cas& c : table) {
    sc2_err_effacer();
    gbd_loi loi = gbd_loi_vide(7, 7);
    paire ier{};
    gbd_loi_creer(1, 1010, c.eps, coefficients(c.degre, c.colonnes), loi, ier);
    EXPECT_EQ(ier, c.attendu) << c.eps.size() << " " << c.degre;
    if (c.attendu[0] != 0) {
      EXPECT_EQ(pile_noms(), std::vector<std::string>{"GBD_LOI_Creer"});
      EXPECT_EQ(gbd_loi_degre(loi), -1);  // left as an empty law
      EXPECT_EQ(loi.num_materiau, sc2_par_sans_numero);
    }
  }
  // A coefficient array without rows would give the intervals no polynomial: refused.
  gbd_loi loi;
  paire ier{};
  gbd_loi_creer(1, 1, std::vector<double>{0.0, 1.0}, sc2_matrice(0, 2), loi, ier);
  EXPECT_EQ(ier, (paire{err_dim_tab, 2}));
}

TEST_F(Enregistrements, BornesEtTypeDeTrou) {
  gbd_loi loi = gbd_loi_meca();
  EXPECT_EQ(gbd_loi_pt_epsilons(loi), std::vector<double>{0.0});
  EXPECT_EQ(loi.coeffs(0, 0), 0.0);
  EXPECT_EQ(loi.coeffs(1, 0), 1.0);
  paire ier{};
  gbd_loi_fixer_bornes(loi, -0.002, std::nullopt, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(loi.epsilon_min, -0.002);
  EXPECT_EQ(loi.epsilon_max, sc2_par_sans_limite);
  for (const auto& [mini, maxi] : {std::pair{0.001, 0.001}, std::pair{0.002, -0.001}}) {
    sc2_err_effacer();
    gbd_loi_fixer_bornes(loi, mini, maxi, ier);
    EXPECT_EQ(ier, (paire{err_bornes_loi, 0}));
    EXPECT_EQ(pile_noms(), std::vector<std::string>{"GBD_LOI_Fixer_Bornes"});
    EXPECT_EQ(loi.epsilon_min, -0.002);  // old bounds kept
  }
  gbd_loi_fixer_bornes(loi, sc2_par_sans_limite, 0.0035, ier);
  EXPECT_EQ(loi.epsilon_min, sc2_par_sans_limite);
  EXPECT_EQ(loi.epsilon_max, 0.0035);
  for (int t : {2000, 2001, 2002, 2003}) {
    gbd_loi_fixer_type_trou(loi, t, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
    EXPECT_EQ(gbd_loi_type_trou(loi), t);
  }
  for (int t : {1999, 2004}) {
    gbd_loi_fixer_type_trou(loi, t, ier);
    EXPECT_EQ(ier, (paire{err_type_trou, t}));
    EXPECT_EQ(gbd_loi_type_trou(loi), 2003);
  }
}

TEST_F(Enregistrements, OrdreDesLois) {
  EXPECT_EQ(gbd_loi_comparer(gbd_loi_vide(2, 1005), gbd_loi_vide(1, 1010)), -1);
  EXPECT_EQ(gbd_loi_comparer(gbd_loi_vide(2, 1010), gbd_loi_vide(1, 1010)), 1);
  EXPECT_EQ(gbd_loi_comparer(gbd_loi_vide(2, 1010), gbd_loi_vide(2, 1010)), 0);
}

TEST_F(Enregistrements, CreationDeZone) {
  gbd_zone z;
  paire ier{};
  const std::vector<int> pts{5, 7, 9};
  gbd_zone_creer(12, sc2_par_semis, 3, pts, z, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(gbd_zone_num_zone(z), 12);
  EXPECT_EQ(gbd_zone_type(z), sc2_par_semis);
  EXPECT_EQ(gbd_zone_num_materiau(z), 3);
  EXPECT_EQ(gbd_zone_num_mere(z), sc2_par_sans_mere);
  EXPECT_EQ(gbd_zone_pt_liste_points(z), pts);
  EXPECT_EQ(gbd_zone_nbre_critiques(z), 3);
  EXPECT_EQ(gbd_zone_etat_zone(z).num_zone, 12);
  EXPECT_FALSE(gbd_zone_est_active(z));
  EXPECT_EQ(gbd_zone_c_remplissage(z), 1.0);
  EXPECT_EQ(gbd_zone_type_deform(z), sc2_par_def_initiale);
  struct cas {
    int type;
    std::vector<int> points;
    paire attendu;
  };
  for (const cas& c : {cas{1000, {1}, {err_type_zone, 1000}}, cas{1005, {1}, {err_type_zone, 1005}},
                       cas{1001, {}, {err_dim_liste_pts, 0}}}) {
    sc2_err_effacer();
    gbd_zone_creer(1, c.type, 1, c.points, z, ier);
    EXPECT_EQ(ier, c.attendu);
    EXPECT_EQ(pile_noms(), std::vector<std::string>{"GBD_ZONE_Creer"});
  }
  EXPECT_EQ(gbd_zone_vide().num_zone, sc2_par_sans_numero);
  EXPECT_EQ(gbd_zone_vide(4).etat_zone.num_zone, sc2_par_sans_numero);
}

TEST_F(Enregistrements, PointsCritiquesEtRetraitDePoint) {
  gbd_zone z;
  paire ier{};
  gbd_zone_creer(1, sc2_par_contour, 1, std::vector<int>{5, 7, 9, 7}, z, ier);
  gbd_zone_fixer_critiques(z, std::vector<int>{7}, false, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(gbd_zone_pt_critiques(z), (std::vector<bool>{true, false, true, false}));  // both positions of 7
  EXPECT_EQ(gbd_zone_nbre_critiques(z), 2);
  gbd_zone_fixer_critiques(z, std::vector<int>{5, 4, 9}, false, ier);
  EXPECT_EQ(ier, (paire{err_non_point, 4}));
  EXPECT_EQ(gbd_zone_pt_critiques(z), (std::vector<bool>{false, false, true, false}));  // 5 stays set
  gbd_zone_fixer_critiques(z, std::vector<int>{}, true, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(gbd_zone_nbre_critiques(z), 1);

  gbd_zone_supprimer_point_zone(z, 7, ier);  // the first position holding 7
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(gbd_zone_pt_liste_points(z), (std::vector<int>{5, 9, 7}));
  EXPECT_EQ(gbd_zone_pt_critiques(z), (std::vector<bool>{false, true, false}));
  gbd_zone_supprimer_point_zone(z, 8, ier);
  EXPECT_EQ(ier, (paire{err_non_point, 8}));
  gbd_zone_supprimer_point_zone(z, 5, ier);
  gbd_zone_supprimer_point_zone(z, 9, ier);
  EXPECT_EQ(gbd_zone_pt_liste_points(z), (std::vector<int>{7}));
  sc2_err_effacer();
  gbd_zone_supprimer_point_zone(z, 7, ier);
  EXPECT_EQ(ier, (paire{err_dim_liste_pts, 0}));
  EXPECT_EQ(pile_noms(), std::vector<std::string>{"GBD_ZONE_supprimer_point_zone"});
}

TEST_F(Enregistrements, ControlesDesParametresDeZone) {
  gbd_zone contour;
  gbd_zone semis;
  paire ier{};
  gbd_zone_creer(1, sc2_par_contour, 1, std::vector<int>{1, 2, 3}, contour, ier);
  gbd_zone_creer(2, sc2_par_semis, 1, std::vector<int>{1}, semis, ier);

  gbd_zone_fixer_c_remplissage(semis, -1.0);  // without a pair: stored as given
  EXPECT_EQ(gbd_zone_c_remplissage(semis), -1.0);
  gbd_zone_fixer_c_remplissage(semis, -2.0, &ier);
  EXPECT_EQ(ier, (paire{err_remplissage, 0}));
  EXPECT_EQ(gbd_zone_c_remplissage(semis), -1.0);
  gbd_zone_fixer_c_remplissage(contour, 0.5, &ier);
  EXPECT_EQ(ier, (paire{err_type_zone, 1001}));
  gbd_zone_fixer_c_remplissage(contour, -0.5, &ier);
  EXPECT_EQ(ier, (paire{err_type_zone, 1001}));
  gbd_zone_fixer_c_remplissage(semis, 0.25, &ier);
  EXPECT_EQ(ier, (paire{0, 0}));

  gbd_zone_fixer_num_mere(semis, 2, ier);
  EXPECT_EQ(ier, (paire{err_num_mere, 2}));
  gbd_zone_fixer_num_mere(semis, 1, ier);
  EXPECT_EQ(gbd_zone_num_mere(semis), 1);
  gbd_zone_fixer_num_mere(semis, sc2_par_sans_mere, ier);
  EXPECT_EQ(ier, (paire{0, 0}));

  gbd_zone_fixer_p_matiere(contour, 1.0, ier);
  EXPECT_EQ(ier, (paire{err_type_zone, 1001}));
  gbd_zone_fixer_p_matiere(semis, -1.0, ier);
  EXPECT_EQ(ier, (paire{err_matiere, 0}));
  gbd_zone_fixer_p_encombrement(semis, -1.0, ier);
  EXPECT_EQ(ier, (paire{err_encombrement, 0}));
  gbd_zone_fixer_p_encombrement(semis, 3.0e-4, ier);
  EXPECT_EQ(gbd_zone_p_encombrement(semis), 3.0e-4);

  gbd_zone_fixer_dimensionnable(contour, true, ier);
  EXPECT_EQ(ier, (paire{err_type_zone, 1001}));
  gbd_zone_fixer_dimensionnable(contour, false, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  gbd_zone_fixer_c_fluage(semis, -1.0, &ier);
  EXPECT_EQ(ier, (paire{err_fluage, 0}));
  gbd_zone_fixer_c_fluage(semis, -1.0);
  EXPECT_EQ(gbd_zone_c_fluage(semis), -1.0);

  gbd_zone_fixer_deformation(semis, 0, {1.0, 2.0, 3.0}, ier);
  EXPECT_EQ(ier, (paire{err_type_deform, 0}));
  gbd_zone_fixer_deformation(semis, sc2_par_def_finale, {1.0, 2.0, 3.0}, ier);
  EXPECT_EQ(gbd_zone_deformation(semis), (std::array<double, 3>{1.0, 2.0, 3.0}));
  EXPECT_EQ(gbd_zone_type_deform(semis), sc2_par_def_finale);
}

TEST_F(Enregistrements, ModificationDeLoiEtCopieDeZone) {
  gbd_zone z;
  paire ier{};
  gbd_zone_creer(3, sc2_par_semis, 2, std::vector<int>{4}, z, ier);
  gbd_zone_fixer_modif_loi(z, 1.0, 0.0, 0.0, 0.0);
  EXPECT_FALSE(gbd_zone_loi_est_modifiee(z));
  gbd_zone_fixer_modif_loi(z, 1.0, 0.0, 0.0, 0.001);
  EXPECT_TRUE(gbd_zone_loi_est_modifiee(z));
  gbd_zone_fixer_epsilon_m_z(z, 0.004, -0.001);
  gbd_zone_fixer_fluante(z, true, ier);
  gbd_zone_fixer_c_fluage(z, 2.5);
  gbd_zone_fixer_inclinaisons(z, 0.1, -0.2);
  gbd_zone_fixer_activation(z, true);

  gbd_zone copie = gbd_zone_vide();
  int code = 1;
  gbd_zone_copier(copie, z, code);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(gbd_zone_est_fluante(copie));
  EXPECT_EQ(gbd_zone_c_fluage(copie), 2.5);
  double rho, ea, eb, ep, em, ez, dy, dz;
  gbd_zone_lire_modif_loi(copie, rho, ea, eb, ep);
  EXPECT_EQ((std::array<double, 4>{rho, ea, eb, ep}), (std::array<double, 4>{1.0, 0.0, 0.0, 0.001}));
  gbd_zone_lire_epsilon_m_z(copie, em, ez);
  EXPECT_EQ(em, 0.004);
  EXPECT_EQ(ez, -0.001);
  gbd_zone_lire_inclinaisons(copie, dy, dz);
  EXPECT_EQ(dy, 0.1);
  EXPECT_EQ(dz, -0.2);
  EXPECT_TRUE(gbd_zone_est_active(copie));
  EXPECT_EQ(gbd_zone_pt_liste_points(copie), std::vector<int>{4});

  gbd_zone_copier(copie, gbd_zone_vide(), code);  // a blank over a zone releases its arrays
  EXPECT_EQ(gbd_zone_nbre_points(copie), 0);
  EXPECT_EQ(copie.critiques.capacity(), 0u);

  gbd_zone_fixer_fluante(z, false, ier);  // clearing the creep flag is honoured
  EXPECT_FALSE(gbd_zone_est_fluante(z));

  gbd_zone_etat e = gbd_zone_etat_vide(8);
  EXPECT_EQ(e.num_zone, 8);
  EXPECT_EQ(e.modif_loi, (std::array<double, 4>{1.0, 0.0, 0.0, 0.0}));
  gbd_zone_fixer_etat(z, e);
  EXPECT_EQ(gbd_zone_etat_zone(z).num_zone, 8);
  EXPECT_FALSE(gbd_zone_etat_zone_active(gbd_zone_etat_zone(z)));
  EXPECT_EQ(gbd_zone_etat_comparer(gbd_zone_etat_vide(1), gbd_zone_etat_vide(2)), -1);
}

}  // namespace
