// A whole run of the program on a command text, in a child process and a
// fresh directory: its console, its exit status and the files it wrote.
#pragma once

#include <unistd.h>

#include <string>

#include "commun/capture.hpp"
#include "commun/fichiers_test.hpp"
#include "vek_principal.hpp"

struct execution_vek {
  std::string console;
  int statut = -1;
  std::string err;  // the error file
  std::string txt;  // the text note
};

// Runs vek on `commandes` written as cas.vek (the text gets "VEK" before it
// and a final line "FIN_VEK" after it).
inline execution_vek executer_vek(const std::string& commandes) {
  repertoire_temporaire rep("vek_execution");
  ecrire_fichier(rep.racine() / "cas.vek", "VEK\n" + commandes + "\nFIN_VEK\n");
  const std::string dossier = rep.racine().string();
  const resultat_processus r = executer_dans_processus([&] {
    if (::chdir(dossier.c_str()) != 0) return;
    char programme[] = "vek";
    char fichier[] = "cas.vek";
    char* argv[] = {programme, fichier, nullptr};
    vek_principal(2, argv);
  });
  execution_vek e;
  e.console = r.sortie;
  e.statut = r.statut;
  e.err = lire_fichier(rep.racine() / "cas.err");
  e.txt = lire_fichier(rep.racine() / "cas.txt");
  return e;
}
