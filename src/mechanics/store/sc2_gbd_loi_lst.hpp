// The law registry of the store, keyed by (limit-state number, material number).
#pragma once

#include <array>

#include "mechanics/store/sc2_gbd_loi.hpp"

// Adds a copy: (43050, num_materiau) when the key is present; reports under "GBD_LOI_LST_Ajouter".
void gbd_loi_lst_ajouter(const gbd_loi& loi, std::array<int, 2>& ier_2);
// Finds a law: (43060, num_materiau) when absent; reports under "GBD_LOI_LST_Chercher".
void gbd_loi_lst_chercher(int num_materiau, int num_etat_lim, gbd_loi** opt_pt_loi, std::array<int, 2>& ier_2);
// Removes a law after releasing its arrays; absent: reported under the find
// name and "GBD_LOI_LST_Supprimer".
void gbd_loi_lst_supprimer(int num_materiau, int num_etat_lim, std::array<int, 2>& ier_2);
// Number of laws.
int gbd_loi_lst_nbre();
// Cursor to the first law (nullptr when there is none).
void gbd_loi_lst_premiere(gbd_loi*& pt_loi);
// Cursor to the next law; after the last, the last law again (nullptr when empty).
void gbd_loi_lst_suivante(gbd_loi*& pt_loi);
// Empties the registry and frees its cells.
void gbd_loi_lst_quitter();
