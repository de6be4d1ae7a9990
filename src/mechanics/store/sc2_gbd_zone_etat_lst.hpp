// The zone states of a saved section state, keyed by zone number.
#pragma once

#include <array>

#include "mechanics/store/sc2_gbd_zone.hpp"

// Adds a copy, replacing the state of the same zone; a failure is reported
// under "GBD_ZONE_ETAT_LST_Ajouter".
void gbd_zone_etat_lst_ajouter(liste<gbd_zone_etat>& lst_etat_zones, const gbd_zone_etat& etat_zone,
                               std::array<int, 2>& ier_2);
// Finds the state of a zone; reports nothing.
void gbd_zone_etat_lst_chercher(liste<gbd_zone_etat>& lst_etat_zones, int num_zone, gbd_zone_etat*& pt_etat_zone,
                                bool& existe);
// Removes the state of a zone when there is one.
void gbd_zone_etat_lst_supprimer(liste<gbd_zone_etat>& lst_etat_zones, int num_zone);
