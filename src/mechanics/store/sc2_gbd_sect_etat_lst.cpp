/*
 * Binds the shared keyed-list templates to saved states, with their own error codes and procedure
 * names.
 */
#include "mechanics/store/sc2_gbd_sect_etat_lst.hpp"

#include "mechanics/store/sc2_gbd_registre.hpp"

namespace {
constexpr gbd_reg_description loc_etats{err_etat_existe, err_non_etat, "GBD_SECT_ETAT_LST_Ajouter",
                                        "GBD_SECT_ETAT_LST_Chercher", "GBD_SECT_ETAT_LST_Supprimer"};
}  // namespace

void gbd_sect_etat_lst_ajouter(liste<gbd_sect_etat>& lst_etats, const gbd_sect_etat& etat, std::array<int, 2>& ier_2) {
  // The number sc2_par_etat_tampon is overwritten without permission; another number already in
  // use needs sc2_par_ecraser_permis, else ier_2 becomes (err_etat_existe, number). If copying
  // over a present state fails, the run stops.
  gbd_reg_ajouter(lst_etats, etat, etat.num_etat, loc_etats,
                  etat.num_etat == sc2_par_etat_tampon ? gbd_reg_present::remplacer_toujours
                                                       : gbd_reg_present::refuser_sauf_permission,
                  gbd_reg_echec_copie::arreter, ier_2);
}

void gbd_sect_etat_lst_chercher(liste<gbd_sect_etat>& lst_etats, int num_etat, gbd_sect_etat** opt_pt_etat,
                                std::array<int, 2>& ier_2) {
  gbd_reg_chercher(lst_etats, gbd_sect_etat_vide(num_etat), num_etat, loc_etats, opt_pt_etat, &ier_2);
}

void gbd_sect_etat_lst_supprimer(liste<gbd_sect_etat>& lst_etats, int num_etat, std::array<int, 2>& ier_2) {
  const gbd_sect_etat vide = gbd_sect_etat_vide();
  // The numbered state is only the search key; vide overwrites the record found, which releases
  // its zone states before the link is removed.
  gbd_reg_supprimer(lst_etats, gbd_sect_etat_vide(num_etat), num_etat, loc_etats, &vide, ier_2);
}

void gbd_sect_etat_lst_quitter() {
  const gbd_sect_etat vide = gbd_sect_etat_vide();
  lst_quitter(&vide);
}
