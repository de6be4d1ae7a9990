// Helpers of the utility-module tests: the console output of a call, and the
// regular expression that matches a text exactly (for EXPECT_EXIT).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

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

// `texte` as a regular expression that matches it whole.
inline std::string uti_test_exact(const std::string& texte) {
  std::string r = "^";
  for (char c : texte) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) r += '\\';
    r += c;
  }
  return r + "$";
}

// In a death test, sends the console to standard error where the test reads it.
inline void uti_test_console_vers_erreur() {
  plt_vider_tout();
  ::dup2(2, 1);
}
