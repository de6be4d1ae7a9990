// Helpers of the utility-module tests: the console output of a call that
// returns, and the console lines of the module's premature stop.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/unites.hpp"

// Runs `f` and returns what it wrote on the console.
template <class F>
std::string uti_test_console(F f) {
  plt_vider_tout();
  ::testing::internal::CaptureStdout();
  f();
  plt_vider_tout();
  return ::testing::internal::GetCapturedStdout();
}

// The two lines of the premature stop naming `nom`.
inline std::string uti_test_arret(const std::string& nom) {
  return "  ATTENTION - ARRET PREMATURE : PROCEDURE " + nom + "\n" + "  PREVENIR LE GESTIONNAIRE\n";
}

// A refused call of `nom`: its reason, then the premature stop.
inline std::string uti_test_refus(const std::string& nom, const std::string& raison) {
  return " " + nom + " : " + raison + "\n" + uti_test_arret(nom);
}
