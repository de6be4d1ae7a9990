/*
 * Keeps a single list of laws for the whole program and passes additions, searches and removals to
 * the shared registry functions, along with the error codes and report names that belong to laws.
 */
#include "mechanics/store/sc2_gbd_loi_lst.hpp"

#include "mechanics/store/sc2_gbd_registre.hpp"

namespace {

// The laws of every material and limit state; made by "MATE", they carry
// over from one command to the next.
liste<gbd_loi> glob_lst_lois;

constexpr gbd_reg_description loc_lois{err_loi_existe, err_non_loi, "GBD_LOI_LST_Ajouter", "GBD_LOI_LST_Chercher",
                                       "GBD_LOI_LST_Supprimer"};

}  // namespace

void gbd_loi_lst_ajouter(const gbd_loi& loi, std::array<int, 2>& ier_2) {
  gbd_reg_ajouter(glob_lst_lois, loi, loi.num_materiau, loc_lois, gbd_reg_present::refuser_sauf_permission,
                  gbd_reg_echec_copie::rapporter, ier_2);
}

// The search key is a law without arrays, enough because gbd_loi_comparer reads the two numbers
// alone. Material 3 under limit states 1000 and 2000 makes two entries, yet an error on either one
// gives 3, the material number.
void gbd_loi_lst_chercher(int num_materiau, int num_etat_lim, gbd_loi** opt_pt_loi, std::array<int, 2>& ier_2) {
  gbd_reg_chercher(glob_lst_lois, gbd_loi_vide(num_materiau, num_etat_lim), num_materiau, loc_lois, opt_pt_loi, &ier_2);
}

void gbd_loi_lst_supprimer(int num_materiau, int num_etat_lim, std::array<int, 2>& ier_2) {
  const gbd_loi vide = gbd_loi_vide();
  gbd_reg_supprimer(glob_lst_lois, gbd_loi_vide(num_materiau, num_etat_lim), num_materiau, loc_lois, &vide, ier_2);
}

int gbd_loi_lst_nbre() { return lst_longueur(glob_lst_lois); }

void gbd_loi_lst_premiere(gbd_loi*& pt_loi) { lst_premier(glob_lst_lois, &pt_loi); }

void gbd_loi_lst_suivante(gbd_loi*& pt_loi) { lst_suivant(glob_lst_lois, &pt_loi); }

void gbd_loi_lst_quitter() {
  lst_vider(glob_lst_lois);
  const gbd_loi vide = gbd_loi_vide();
  lst_quitter(&vide);
}
