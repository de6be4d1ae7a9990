// The point list of a section, keyed by point number.
#pragma once

#include <array>

#include "mechanics/store/sc2_gbd_point.hpp"

// Adds a copy: (44000, num_point) when the number is present; reports under "GBD_POINT_LST_Ajouter".
void gbd_point_lst_ajouter(liste<gbd_point>& lst_points, const gbd_point& point, std::array<int, 2>& ier_2);
// Finds a point: (44010, num_point) when absent; reports under "GBD_POINT_LST_Chercher".
void gbd_point_lst_chercher(liste<gbd_point>& lst_points, int num_point, gbd_point** opt_pt_point,
                            std::array<int, 2>& ier_2);
// Removes a point: absent, reported under the find name and "GBD_POINT_LST_Supprimer".
void gbd_point_lst_supprimer(liste<gbd_point>& lst_points, int num_point, std::array<int, 2>& ier_2);
