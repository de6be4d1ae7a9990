/*
 * Gives the shared registry functions what they need to handle points: the key, the error codes
 * and the report names. The list comes from the caller, so the same point number may stand in two
 * different lists.
 */
#include "mechanics/store/sc2_gbd_point_lst.hpp"

#include "mechanics/store/sc2_gbd_registre.hpp"

namespace {
constexpr gbd_reg_description loc_points{err_point_existe, err_non_point, "GBD_POINT_LST_Ajouter",
                                         "GBD_POINT_LST_Chercher", "GBD_POINT_LST_Supprimer"};
}  // namespace

void gbd_point_lst_ajouter(liste<gbd_point>& lst_points, const gbd_point& point, std::array<int, 2>& ier_2) {
  gbd_reg_ajouter(lst_points, point, point.num_point, loc_points, gbd_reg_present::refuser_sauf_permission,
                  gbd_reg_echec_copie::arreter, ier_2);
}

void gbd_point_lst_chercher(liste<gbd_point>& lst_points, int num_point, gbd_point** opt_pt_point,
                            std::array<int, 2>& ier_2) {
  gbd_reg_chercher(lst_points, gbd_point_vide(num_point), num_point, loc_points, opt_pt_point, &ier_2);
}

void gbd_point_lst_supprimer(liste<gbd_point>& lst_points, int num_point, std::array<int, 2>& ier_2) {
  // A point owns no arrays, so no blank record is passed; the cast gives the null pointer a record
  // type.
  gbd_reg_supprimer(lst_points, gbd_point_vide(num_point), num_point, loc_points,
                    static_cast<const gbd_point*>(nullptr), ier_2);
}
