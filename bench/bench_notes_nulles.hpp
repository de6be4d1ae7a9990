// What the note benchmarks share: both notes opened on the null device, as
// the program initialises the writer, and closed after the writer's close.
#pragma once

#include "note/utl_02_ecriture_resu.hpp"
#include "platform/unites.hpp"

namespace bench {

// False when the null device cannot be opened.
inline bool ouvrir_notes_nulles() {
  utl_02_initialiser({.opt_unit_txt = 9,
                      .opt_unit_html = 10,
                      .opt_numeroter_titres = true,
                      .opt_ecrire_sommaire_dynam = true,
                      .opt_profondeur_sommaire_voulue = 10});
  return plt_ouvrir(9, "/dev/null", plt_mode::remplacer) == 0 && plt_ouvrir(10, "/dev/null", plt_mode::remplacer) == 0;
}

inline void fermer_notes_nulles() {
  utl_02_finaliser();
  plt_fermer(9);
  plt_fermer(10);
}

}  // namespace bench
