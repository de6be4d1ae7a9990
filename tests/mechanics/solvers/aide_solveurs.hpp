// Helpers shared by the tests of the solvers: sections built through the
// store's public interface, laws given by their columns.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commun/fichiers_test.hpp"
#include "integration_independante.hpp"
#include "mechanics/store/aide_store.hpp"
#include "mechanics/store/sc2_gbd_loi.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "mechanics/store/sc2_gbd_sect_lst.hpp"
#include "mechanics/store/sc2_sections.hpp"

namespace aide {

using vd = std::vector<double>;
using vi = std::vector<int>;
using point = std::array<double, 2>;

// Coefficient array of a law from its columns (one per interval, powers 0 upward; missing powers 0).
inline sc2_matrice colonnes(const std::vector<vd>& c) {
  std::size_t lignes = 0;
  for (const vd& col : c) lignes = std::max(lignes, col.size());
  sc2_matrice m(static_cast<int>(lignes), static_cast<int>(c.size()));
  for (std::size_t i = 0; i < c.size(); ++i)
    for (std::size_t j = 0; j < c[i].size(); ++j) m(static_cast<int>(j), static_cast<int>(i)) = c[i][j];
  return m;
}

// The law as a record of the store, outside any registry.
inline gbd_loi vers_gbd(const indep::loi& l) {
  gbd_loi g;
  g.epsilons = l.starts;
  g.coeffs = colonnes(l.colonnes);
  return g;
}

inline void creer_loi(int materiau, int etat_lim, const vd& starts, const std::vector<vd>& c,
                      int type_trou = sc2_par_encombrement) {
  paire ier{};
  sc2_creer_loi(materiau, etat_lim, starts, colonnes(c), ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  sc2_fixer_type_trou(materiau, etat_lim, type_trou, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
}

// The law stored in the library under (materiau, etat_lim), returned for the independent integration.
inline indep::loi stocker(int materiau, int etat_lim, const indep::loi& l, int type_trou = sc2_par_encombrement) {
  creer_loi(materiau, etat_lim, l.starts, l.colonnes, type_trou);
  return l;
}

// Parabola-rectangle concrete law (EN 1992-1-1 3.1.7, n = 2): fcd (1 - (1 - e/ec2)^2) up to ec2, then fcd;
// no stress in tension.
inline indep::loi parabole_rectangle(double fcd, double ec2) {
  return {{-1.0, 0.0, ec2}, {{0.0}, {0.0, 2.0 * fcd / ec2, -fcd / (ec2 * ec2)}, {fcd}}};
}

// Elastic-plastic reinforcing steel with a horizontal branch at +-fyd and no strain limit (EN 1992-1-1 3.2.7 b).
inline indep::loi acier_palier(double es, double fyd) {
  const double ey = fyd / es;
  return {{-1.0, -ey, ey}, {{-fyd, 0.0}, {0.0, es}, {fyd, 0.0}}};
}

// The store's record of a section that exists.
inline gbd_section& section_de(int num_section) {
  gbd_section* s = nullptr;
  paire ier{};
  gbd_sect_lst_chercher(num_section, s, ier);
  return *s;
}

// Builds zones of one section: each zone gets new points numbered from `premier_point`.
class constructeur {
 public:
  explicit constructeur(int num_section) : s_(num_section) {
    paire ier{};
    sc2_creer_section(s_, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
  }
  // A zone of that type, material and points; active unless told otherwise.
  constructeur& zone(int num, int type, int materiau, const std::vector<point>& pts, bool active = true,
                     int mere = sc2_par_sans_mere) {
    paire ier{};
    vi liste;
    for (const point& p : pts) {
      sc2_creer_point(s_, point_, p[0], p[1], ier);
      EXPECT_EQ(ier, (paire{0, 0}));
      liste.push_back(point_++);
    }
    sc2_creer_zone(s_, num, type, materiau, liste, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
    if (mere != sc2_par_sans_mere) sc2_fixer_num_zone_mere(s_, num, mere, ier);
    sc2_activer_zone(s_, num, active, false, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
    return *this;
  }
  // Material and footprint parameters of a profil or semis.
  constructeur& param(int num, double p_matiere, double p_encombrement) {
    paire ier{};
    sc2_fixer_param_zone(s_, num, p_matiere, p_encombrement, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
    return *this;
  }
  constructeur& remplissage(int num, double c) {
    paire ier{};
    sc2_fixer_c_remplissage(s_, num, c, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
    return *this;
  }
  gbd_section& section() const { return section_de(s_); }

 private:
  int s_;
  int point_ = 1;
};

// The four corners of the rectangle [y0, y1] x [z0, z1], counter-clockwise.
inline std::vector<point> rectangle(double y0, double z0, double y1, double z1) {
  return {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}};
}

// A unit square of material 1 (zone 1) holding, as its daughters, two points
// of material 2 (zone 2, area 3e-4, footprint 5e-4) and a plate of material 2
// 0.8 long (zone 3, thickness 1e-2, footprint 2e-2, filled 0.5).
inline constructeur& carre_arme(constructeur& c) {
  return c.zone(1, sc2_par_contour, 1, rectangle(0, 0, 1, 1))
      .zone(2, sc2_par_semis, 2, {{0.1, 0.1}, {0.9, 0.1}}, true, 1)
      .param(2, 3e-4, 5e-4)
      .zone(3, sc2_par_profil, 2, {{0.1, 0.5}, {0.9, 0.5}}, true, 1)
      .param(3, 1e-2, 2e-2)
      .remplissage(3, 0.5);
}

// Empties the library before and after each test.
struct bibliotheque_vide : ::testing::Test {
  void SetUp() override { sc2_quitter(); }
  void TearDown() override { sc2_quitter(); }
};

// The solver trace on a file of a fresh temporary directory, with the
// equilibrium records when asked; closed at the latest when it goes.
class trace_test {
 public:
  explicit trace_test(bool equilibre = true) {
    paire ier{};
    sc2_fixer_trace_dimensionnement(99, rep_.chemin("trace.tra"), true, equilibre, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
  }
  ~trace_test() { fermer(); }
  trace_test(const trace_test&) = delete;
  trace_test& operator=(const trace_test&) = delete;

  // Closes the trace and returns its lines.
  std::vector<std::string> fermer() {
    sc2_clore_trace_dimensionnement();
    sc2_par_trace_equilibre = false;
    std::istringstream f(lire_fichier(rep_.chemin("trace.tra")));
    std::vector<std::string> r;
    for (std::string l; std::getline(f, l);) r.push_back(l);
    return r;
  }

 private:
  repertoire_temporaire rep_{"vek_trace"};
};

}  // namespace aide
