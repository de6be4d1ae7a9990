// Command texts run by their real handlers in a child process and a fresh
// directory, from the state a process of the program starts with and the run
// set up as the program sets it up, so that the registries, the store and the
// counters of one case never meet another's, nor the test's own.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "commun/capture.hpp"
#include "commun/etat_execution.hpp"
#include "commun/execution_vek.hpp"
#include "commun/fichiers_test.hpp"
#include "commun/note_vek.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_utilit.hpp"

// Sets the units, the reader, the store and the note writer up as a run does,
// in the working directory: commands read from cas.vek on unit 50, errors on
// unit 8 (cas.err, where a file that cannot be written is said too), notes on
// units 9 and 10 (cas.txt, cas.html), drawings in Svg_cas/, the store in
// print-and-stop.
inline void preparer_execution() {
  glo_racine_nom_fichier = "cas";
  glo_racine_nom_fichier_svg = "Svg_cas/";
  glo_repertoire_svg = "Svg_cas/";
  and_preparer_lecture();
  plt_ouvrir(50, "cas.vek", plt_mode::lecture);
  plt_ouvrir(8, "cas.err", plt_mode::remplacer);
  plt_fixer_unite_erreurs(8);
  plt_ouvrir(9, "cas.txt", plt_mode::remplacer);
  plt_ouvrir(10, "cas.html", plt_mode::remplacer);
  sc2_err_afficher_erreur_et_arreter();
  initialiser_note_vek();
}

// Writes `commandes` and a last line "FIN_VEK" as cas.vek and, in a child
// process, puts the run's state back as the program starts with it
// (commun/etat_execution.hpp), sets the run up, calls `preparation` (load
// sets put in the registry by hand, for instance), runs the commands by
// `lire_commandes` (true after a command error), then `suite` (the calls under
// test) when no command failed, and ends the process with status 1 after a
// command error, 0 otherwise.
inline execution_vek executer_cas_vek(const std::string& commandes, const std::function<bool()>& lire_commandes,
                                      const std::function<void()>& preparation,
                                      const std::function<void()>& suite) {
  repertoire_temporaire rep("vek_cas");
  ecrire_fichier(rep.racine() / "cas.vek", commandes + "\nFIN_VEK\n");
  std::filesystem::create_directories(rep.racine() / "Svg_cas");
  const std::string dossier = rep.racine().string();
  const resultat_processus r = executer_dans_processus([&] {
    if (::chdir(dossier.c_str()) != 0) return;
    remettre_etat_execution();
    preparer_execution();
    if (preparation) preparation();
    const bool erco = lire_commandes();
    if (!erco && suite) suite();
    plt_arreter(erco ? 1 : 0);
  });
  return sorties_execution(rep.racine(), r);
}
