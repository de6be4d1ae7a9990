// The zone list of a section, keyed by zone number.
#pragma once

#include <array>

#include "mechanics/store/sc2_gbd_zone.hpp"

// Adds a copy: (45070, num_zone) when the number is present; reports under "GBD_ZONE_Ajouter".
void gbd_zone_ajouter(liste<gbd_zone>& lst_zones, const gbd_zone& zone, std::array<int, 2>& ier_2);
// Finds a zone (also to place the cursor); with the pair, an absent zone gives
// (45080, num_zone) reported under "GBD_ZONE_Chercher".
void gbd_zone_chercher(liste<gbd_zone>& lst_zones, int num_zone, gbd_zone** pt_zone,
                       std::array<int, 2>* opt_ier_2 = nullptr);
// Removes a zone after releasing its arrays; absent: reported under the find
// name and "GBD_ZONE_Supprimer".
void gbd_zone_supprimer(liste<gbd_zone>& lst_zones, int num_zone, std::array<int, 2>& ier_2);
// Frees the pool of zone cells.
void gbd_zone_lst_quitter();
