// The saved states of a section, keyed by state number.
#pragma once

#include <array>

#include "mechanics/store/sc2_gbd_sect_etat.hpp"

// Adds a copy: (46000, num_etat) when the number is present, except for the
// buffer state sc2_par_etat_tampon, which is replaced; reports under "GBD_SECT_ETAT_LST_Ajouter".
void gbd_sect_etat_lst_ajouter(liste<gbd_sect_etat>& lst_etats, const gbd_sect_etat& etat, std::array<int, 2>& ier_2);
// Finds a state: (46010, num_etat) when absent; reports under "GBD_SECT_ETAT_LST_Chercher".
void gbd_sect_etat_lst_chercher(liste<gbd_sect_etat>& lst_etats, int num_etat, gbd_sect_etat** opt_pt_etat,
                                std::array<int, 2>& ier_2);
// Removes a state after emptying its zone states; absent: reported under the
// find name and "GBD_SECT_ETAT_LST_Supprimer".
void gbd_sect_etat_lst_supprimer(liste<gbd_sect_etat>& lst_etats, int num_etat, std::array<int, 2>& ier_2);
// Frees the pool of state cells (their zone states go to their own pool).
void gbd_sect_etat_lst_quitter();
