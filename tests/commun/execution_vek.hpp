// A whole run of the program on a command text, in a process of its own and a
// fresh directory, from the state a process of the program starts with: its
// console, its exit status and the files it wrote.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "commun/capture.hpp"
#include "commun/etat_execution.hpp"
#include "commun/fichiers_test.hpp"
#include "vek_principal.hpp"

// What a run in a child process gave back (a file not written reads empty).
struct execution_vek {
  std::string console;
  int statut = -1;
  std::string err;   // the error file cas.err
  std::string txt;   // the text note cas.txt
  std::string html;  // the HTML note cas.html
  std::map<std::string, std::string> svg;  // the drawing files of Svg_cas/ by name
  std::string donnees;  // "donnees.txt", written by a test's own calls
};

// The console and status of the child process and the files the run wrote in `dossier`.
inline execution_vek sorties_execution(const std::filesystem::path& dossier, const resultat_processus& r) {
  execution_vek e;
  e.console = r.sortie;
  e.statut = r.statut;
  e.err = lire_fichier(dossier / "cas.err");
  e.txt = lire_fichier(dossier / "cas.txt");
  e.html = lire_fichier(dossier / "cas.html");
  if (std::filesystem::exists(dossier / "Svg_cas"))
    for (const auto& f : std::filesystem::directory_iterator(dossier / "Svg_cas"))
      e.svg[f.path().filename().string()] = lire_fichier(f.path());
  e.donnees = lire_fichier(dossier / "donnees.txt");
  return e;
}

// The first argument that makes a test program run vek on the arguments
// that follow it (its own name, then the command file) in place of its tests
// (commun/principal_tests.cpp).
inline constexpr const char* option_execution_vek = "--executer-vek";

// Runs vek on a command file cas.vek holding `texte` exactly. The run is the
// test program started again in the child process, on the command file: a
// process image of its own, with every module of the program as it starts.
// With a `preparation` (calls that change the program's state before the run
// starts), the run is made in the child process itself, after the preparation,
// from the state the test's process holds put back as the program starts with
// it (commun/etat_execution.hpp).
inline execution_vek executer_vek_fichier(const std::string& texte,
                                          const std::function<void()>& preparation = {}) {
  repertoire_temporaire rep("vek_execution");
  ecrire_fichier(rep.racine() / "cas.vek", texte);
  const std::string dossier = rep.racine().string();
  const resultat_processus r = executer_dans_processus([&] {
    if (::chdir(dossier.c_str()) != 0) return;
    char programme[] = "vek";
    char fichier[] = "cas.vek";
    if (!preparation) {
      std::string option = option_execution_vek;
      char* argv[] = {programme, option.data(), programme, fichier, nullptr};
      ::execv("/proc/self/exe", argv);
      std::perror("execv /proc/self/exe");
      return;
    }
    remettre_etat_execution();
    preparation();
    char* argv[] = {programme, fichier, nullptr};
    vek_principal(2, argv);
  });
  return sorties_execution(rep.racine(), r);
}

// Runs vek on `commandes` written as cas.vek (the text gets "VEK" before it
// and a final line "FIN_VEK" after it).
inline execution_vek executer_vek(const std::string& commandes) {
  return executer_vek_fichier("VEK\n" + commandes + "\nFIN_VEK\n");
}
