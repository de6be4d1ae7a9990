// What the tests of the reinforcement sizing share: a concrete rectangle with
// bars, the laws of EN 1992-1-1 with their strain limits, load cases, the
// sizing problem set up as the driver sets it, and the solver trace read back.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "aide_solveurs.hpp"
#include "commun/fichiers_test.hpp"
#include "mechanics/solvers/sc2_dim.hpp"
#include "mechanics/store/sc2_gbd_sect_lst.hpp"

namespace aide_dim {

using namespace aide;
using vec3 = std::array<double, 3>;

constexpr int el = 1010;          // the limit state of every case
constexpr int beton = 1;          // material numbers
constexpr int acier = 2;
constexpr int num_section = 1;
constexpr int etat_actif = 1;     // section state: every zone as built

// Concrete C30/37 in the ultimate limit state (fcd = 20 MPa, parabola to 2 per mil, limit 3.5 per mil in
// compression, no limit in tension) and B500 steel (fyd = 434.78 MPa, limits +-10 per mil); MN and m.
constexpr double fcd = 20.0, ec2 = 0.002, ecu = 0.0035;
constexpr double es = 200000.0, fyd = 434.78, eud = 0.01;
inline const indep::loi loi_beton = parabole_rectangle(fcd, ec2);
inline const indep::loi loi_acier = acier_palier(es, fyd);

// The rectangle b x h centred on the origin.
constexpr double b = 0.3, h = 0.5;

inline void creer_lois() {
  paire ier{};
  stocker(beton, el, loi_beton);
  stocker(acier, el, loi_acier);
  sc2_fixer_bornes_loi(beton, el, std::nullopt, ecu, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  sc2_fixer_bornes_loi(acier, el, -eud, eud, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
}

// A layer of bars of area `p` each (sizeable) as zone `num`.
inline void nappe(constructeur& c, int num, const std::vector<point>& barres, double p = 1e-4) {
  c.zone(num, sc2_par_semis, acier, barres).param(num, p, p);
  paire ier{};
  sc2_fixer_dimensionnable(num_section, num, true, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
}

// Saves the zones as they stand as section state `num_etat`.
inline void sauver_etat(int num_etat = etat_actif) {
  paire ier{};
  sc2_creer_etat(num_section, num_etat, std::vector<double>{0.0, 0.0, 0.0}, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
}

// Load cases: every one under `el` in state `etat_actif`.
struct cas {
  std::vector<int> etats_lim;
  std::vector<int> etats;
  sc2_matrice efforts;

  explicit cas(const std::vector<vec3>& f) : efforts(3, static_cast<int>(f.size())) {
    for (std::size_t s = 0; s < f.size(); ++s) {
      etats_lim.push_back(el);
      etats.push_back(etat_actif);
      for (int k = 0; k < 3; ++k) efforts(k, static_cast<int>(s)) = f[s][static_cast<std::size_t>(k)];
    }
  }
};

inline double remplissage(int num_zone) {
  double c = 0.0;
  paire ier{};
  sc2_lire_c_remplissage(num_section, num_zone, c, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  return c;
}

// The library emptied and the solver trace opened on a file before each test;
// the trace closed, the sizing problem released and the parameters reset after.
struct Dimensionnement : bibliotheque_vide {
  std::optional<repertoire_temporaire> repertoire;
  std::string chemin_trace;

  void SetUp() override {
    bibliotheque_vide::SetUp();
    repertoire.emplace("vek_dim");
    chemin_trace = repertoire->chemin("dimensionnement.tra");
    paire ier{};
    sc2_fixer_trace_dimensionnement(99, chemin_trace, true, false, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
    creer_lois();
  }
  void TearDown() override {
    sc2_clore_trace_dimensionnement();
    dim_int_liberer();
    par_renitialiser();
    bibliotheque_vide::TearDown();
    repertoire.reset();
  }
  // The lines of the trace written so far (the trace is closed).
  std::vector<std::string> trace() {
    sc2_clore_trace_dimensionnement();
    std::vector<std::string> lignes;
    std::istringstream texte(lire_fichier(chemin_trace));
    for (std::string l; std::getline(texte, l);) lignes.push_back(l);
    return lignes;
  }
  // The sizing problem of the section as the optimisers take it.
  static void construire(const cas& c) {
    int nbre_ineg = -1;
    paire ier{-1, -1};
    dim_int_construire_probleme(section_de(num_section), c.etats_lim, c.etats, c.efforts, nbre_ineg, ier);
    ASSERT_EQ(ier, (paire{0, 0}));
    ASSERT_GT(nbre_ineg, 0);
  }
  // The sizing problem of the section as the driver starts it.
  static void installer(const cas& c) {
    gbd_section& s = section_de(num_section);
    sc2_dim::glob_pt_section = &s;
    sc2_dim::glob_nbre_zones = gbd_sect_nbre_zones(s);
    sc2_dim::glob_nbre_sollicitations = static_cast<int>(c.etats.size());
    paire ier{};
    ASSERT_TRUE(dim_int_allouer_zones(s, ier));
  }
};

// Bars of the one-layer rectangle: at this level, the top of the section at z = h / 2.
constexpr double z_barres = -0.2;

// The rectangle as zone 1 with one sizeable bar (zone 2) at z_barres, saved as state etat_actif.
inline void rectangle_une_nappe() {
  constructeur c(num_section);
  c.zone(1, sc2_par_contour, beton, rectangle(-b / 2, -h / 2, b / 2, h / 2));
  nappe(c, 2, {{0.0, z_barres}});
  sauver_etat();
}

// The one-layer rectangle built, and its case of pure bending by a moment of 0.15 MN.m about Oy.
inline cas flexion_une_nappe() {
  rectangle_une_nappe();
  return cas({{0.0, 0.15, 0.0}});
}

// Forces of the rectangle with `as` m2 of steel at z_barres under the plane, by the independent integration.
inline vec3 efforts_independants(double as, const vec3& d) {
  vec3 e_b{}, e_a{};
  indep::mat6 m{};
  indep::polygone(rectangle(-b / 2, -h / 2, b / 2, h / 2), loi_beton, d, e_b, m);
  indep::semis({{0.0, z_barres}}, as, loi_acier, d, e_a, m);
  return {e_b[0] + e_a[0], e_b[1] + e_a[1], e_b[2] + e_a[2]};
}

// Resisting moment in pure bending of the rectangle with `as` m2 of steel: the plane of zero axial force
// among the ultimate planes (steel at -eud with the top from 0 to ecu, then the top at ecu with the steel
// from -eud to 0), found by bisection.
inline double moment_resistant(double as) {
  const auto plan = [](double t) {
    const double e_haut = t <= 1.0 ? t * ecu : ecu;
    const double e_acier = t <= 1.0 ? -eud : -eud * (2.0 - t);
    const double ry = (e_haut - e_acier) / (h / 2 - z_barres);
    return vec3{e_haut - ry * h / 2, ry, 0.0};
  };
  double t0 = 0.0, t1 = 2.0;
  for (int k = 0; k < 100; ++k) {
    const double t = 0.5 * (t0 + t1);
    (efforts_independants(as, plan(t))[0] < 0.0 ? t0 : t1) = t;
  }
  return efforts_independants(as, plan(0.5 * (t0 + t1)))[1];
}

// Least steel area of the one-layer rectangle whose resisting moment reaches m, by bisection.
inline double aire_minimale(double m) {
  double a0 = 1e-6, a1 = 1e-2;
  for (int k = 0; k < 100; ++k) {
    const double a = 0.5 * (a0 + a1);
    (moment_resistant(a) < m ? a0 : a1) = a;
  }
  return 0.5 * (a0 + a1);
}

// A tie that yields: the rectangle with four bars (not sizeable) of a steel whose elastic branch stiffens
// up to yield at 440 MPa, so that the equilibrium search oversteps onto the plateau and stops there, under
// the yield force. The concrete is cracked and the steel has no stiffness left at that plane. Returns the
// case of pure tension by that force.
constexpr int acier_tirant = 3;
constexpr double effort_tirant = -440.0 * 4e-4;
inline cas tirant_plastifie() {
  stocker(acier_tirant, el, {{-1.0, -0.002}, {{-440.0}, {0.0, 200000.0, -1e7}}});
  paire ier{};
  sc2_fixer_bornes_loi(acier_tirant, el, -eud, eud, ier);
  constructeur c(num_section);
  c.zone(1, sc2_par_contour, beton, rectangle(-b / 2, -h / 2, b / 2, h / 2));
  c.zone(2, sc2_par_semis, acier_tirant, {{-0.1, -0.2}, {0.1, -0.2}, {0.1, 0.2}, {-0.1, 0.2}}).param(2, 1e-4, 1e-4);
  sauver_etat();
  return cas({{effort_tirant, 0.0, 0.0}});
}

// Number of lines holding `texte`.
inline int compter(const std::vector<std::string>& lignes, const std::string& texte) {
  int n = 0;
  for (const std::string& l : lignes) n += l.find(texte) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace aide_dim
