// What a stop of the run shows on the console, for the tests of stops: the
// console of a child process that runs a piece of code, and the console of a
// stop on an internal impossibility.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commun/capture.hpp"

// The console of a child process that runs `f` when it stopped with status 1;
// else "statut N : " followed by its console (N = -1 when it did not exit
// normally), so that a comparison with the console of a stop fails.
inline std::string console_arret(const std::function<void()>& f) {
  const resultat_processus r = executer_dans_processus(f);
  if (r.statut == 1) return r.sortie;
  return "statut " + std::to_string(r.statut) + " : " + r.sortie;
}

// The console of a child process that runs `f`, which must stop with status 1
// (a test failure otherwise).
inline std::string sortie_arret(const std::function<void()>& f) {
  const resultat_processus r = executer_dans_processus(f);
  EXPECT_EQ(r.statut, 1);
  return r.sortie;
}

// The console of a stop on an internal impossibility (vek_assert, uef_assert):
// the message, then the premature stop, each as a free-format record.
inline std::string console_impossible(const std::string& message) {
  return " " + message + "\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n";
}
