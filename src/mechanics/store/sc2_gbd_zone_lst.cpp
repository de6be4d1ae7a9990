/*
 * Applies the shared registry operations to the zones of one section, giving them the zone's
 * number as key and the zone error codes and report names.
 */
#include "mechanics/store/sc2_gbd_zone_lst.hpp"

#include "mechanics/store/sc2_gbd_registre.hpp"

namespace {
constexpr gbd_reg_description loc_zones{err_zone_existe, err_non_zone, "GBD_ZONE_Ajouter", "GBD_ZONE_Chercher",
                                        "GBD_ZONE_Supprimer"};
}  // namespace

void gbd_zone_ajouter(liste<gbd_zone>& lst_zones, const gbd_zone& zone, std::array<int, 2>& ier_2) {
  gbd_reg_ajouter(lst_zones, zone, zone.num_zone, loc_zones, gbd_reg_present::refuser_sauf_permission,
                  gbd_reg_echec_copie::arreter, ier_2);
}

// The key is a default zone carrying only the number, which is enough because zones compare by
// number alone.
void gbd_zone_chercher(liste<gbd_zone>& lst_zones, int num_zone, gbd_zone** pt_zone, std::array<int, 2>* opt_ier_2) {
  gbd_reg_chercher(lst_zones, gbd_zone_vide(num_zone), num_zone, loc_zones, pt_zone, opt_ier_2);
}

void gbd_zone_supprimer(liste<gbd_zone>& lst_zones, int num_zone, std::array<int, 2>& ier_2) {
  // Two empty zones with different roles: the numbered one below finds the cell, this one serves
  // as blank content. Copying a blank through gbd_zone_copier releases the arrays a cell held.
  const gbd_zone vide = gbd_zone_vide();
  gbd_reg_supprimer(lst_zones, gbd_zone_vide(num_zone), num_zone, loc_zones, &vide, ier_2);
}

void gbd_zone_lst_quitter() {
  const gbd_zone vide = gbd_zone_vide();
  lst_quitter(&vide);
}
