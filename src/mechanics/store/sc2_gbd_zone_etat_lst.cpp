/*
 * Keeps a list of zone states with one entry per zone number. Adding goes through the shared
 * registry helper, while finding and removing work directly on the list, so an absent zone is an
 * ordinary answer and not an error.
 */
#include "mechanics/store/sc2_gbd_zone_etat_lst.hpp"

#include "mechanics/store/sc2_gbd_registre.hpp"

namespace {
constexpr gbd_reg_description loc_etats_zones{0, 0, "GBD_ZONE_ETAT_LST_Ajouter", "", ""};
}  // namespace

void gbd_zone_etat_lst_ajouter(liste<gbd_zone_etat>& lst_etat_zones, const gbd_zone_etat& etat_zone,
                               std::array<int, 2>& ier_2) {
  // The number inside the state is the key, so it must be set before the call.
  gbd_reg_ajouter(lst_etat_zones, etat_zone, etat_zone.num_zone, loc_etats_zones, gbd_reg_present::remplacer_toujours,
                  gbd_reg_echec_copie::arreter, ier_2);
}

void gbd_zone_etat_lst_chercher(liste<gbd_zone_etat>& lst_etat_zones, int num_zone, gbd_zone_etat*& pt_etat_zone,
                                bool& existe) {
  lst_chercher_elt(lst_etat_zones, gbd_zone_etat_vide(num_zone), existe, &pt_etat_zone);
}

void gbd_zone_etat_lst_supprimer(liste<gbd_zone_etat>& lst_etat_zones, int num_zone) {
  bool existe = false;
  // The search also positions the list on the matching cell, which the removal below acts on;
  // nothing may move that position in between.
  lst_chercher_elt(lst_etat_zones, gbd_zone_etat_vide(num_zone), existe);
  if (existe) lst_supprimer_maillon(lst_etat_zones);
}
