// The section registry of the store, keyed by section number.
#pragma once

#include <array>

#include "mechanics/store/sc2_gbd_sect.hpp"

// Adds a copy: (47030, num_section) when the number is present; reports under "GBD_SECT_LST_Ajouter".
void gbd_sect_lst_ajouter(const gbd_section& section, std::array<int, 2>& ier_2);
// Finds a section (nullptr when absent): (47040, num_section); reports under "GBD_SECT_LST_Chercher".
void gbd_sect_lst_chercher(int num_section, gbd_section*& pt_section, std::array<int, 2>& ier_2);
// Removes a section after emptying its lists; absent: reported under the find
// name and "GBD_SECT_LST_Supprimer".
void gbd_sect_lst_supprimer(int num_section, std::array<int, 2>& ier_2);
// Number of sections.
int gbd_sect_lst_nbre();
// Empties the registry and frees its cells (the points, zones and states of
// the sections go to their own pools).
void gbd_sect_lst_quitter();
