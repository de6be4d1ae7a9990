// The note writer set up as the program sets it up, for the tests that write
// notes.
#pragma once

#include "note/utl_02_ecriture_resu.hpp"

// The writer initialised as the program does it: text on unit 9, HTML on unit
// 10, titles numbered, collapsible table of contents to depth 10, French
// header (the units are left for the caller to open).
inline void initialiser_note_vek() {
  utl_02_initialiser({.opt_unit_txt = 9,
                      .opt_unit_html = 10,
                      .opt_logiciel = 5,
                      .opt_numeroter_titres = true,
                      .opt_ecrire_sommaire = false,
                      .opt_ecrire_sommaire_dynam = true,
                      .opt_profondeur_sommaire_voulue = 10,
                      .opt_langue_entete = "fr"});
}
