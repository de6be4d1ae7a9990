// Helpers of the tests of the creep-aware solver.
#pragma once

#include <gtest/gtest.h>

#include "aide_solveurs.hpp"
#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/solvers/sc2_efforts_generalises.hpp"

namespace aide {

constexpr int el = 1010;  // limit state of the tests

// Makes a zone creep with the coefficient c (strain per unit stress).
inline void fluer(int num_section, int num_zone, double c) {
  paire ier{};
  sc2_fixer_fluante(num_section, num_zone, true, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
  sc2_fixer_c_fluage(num_section, num_zone, c, ier);
  ASSERT_EQ(ier, (paire{0, 0}));
}

// Prepares the section for the creep solver, the error stack cleared first.
inline paire preparer_fluage(gbd_section& s, int etat = el) {
  paire ier{-1, -1};
  sc2_err_effacer();
  eff_g_section_calcul(s, etat, ier);
  return ier;
}

}  // namespace aide
