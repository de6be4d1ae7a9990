#include "mechanics/store/sc2_gbd_sect_lst.hpp"

#include "mechanics/store/sc2_gbd_registre.hpp"

namespace {

// The store's sections. They carry over from one command to the next, with
// what a command leaves in them (activation, own strain planes, tendon
// states, load frame, fill coefficients): each command sets what it needs
// when it starts (the section model's activation and the load frame of a
// load set), and the sizing's fills stay as the section's bars.
liste<gbd_section> glob_lst_sections;

constexpr gbd_reg_description loc_sections{err_sect_existe, err_non_section, "GBD_SECT_LST_Ajouter",
                                           "GBD_SECT_LST_Chercher", "GBD_SECT_LST_Supprimer"};

}  // namespace

void gbd_sect_lst_ajouter(const gbd_section& section, std::array<int, 2>& ier_2) {
  gbd_reg_ajouter(glob_lst_sections, section, section.num_section, loc_sections,
                  gbd_reg_present::refuser_sauf_permission, gbd_reg_echec_copie::rapporter, ier_2);
}

void gbd_sect_lst_chercher(int num_section, gbd_section*& pt_section, std::array<int, 2>& ier_2) {
  gbd_reg_chercher(glob_lst_sections, gbd_sect_vide(num_section), num_section, loc_sections, &pt_section, &ier_2);
}

void gbd_sect_lst_supprimer(int num_section, std::array<int, 2>& ier_2) {
  const gbd_section vide = gbd_sect_vide();
  gbd_reg_supprimer(glob_lst_sections, gbd_sect_vide(num_section), num_section, loc_sections, &vide, ier_2);
}

int gbd_sect_lst_nbre() { return lst_longueur(glob_lst_sections); }

void gbd_sect_lst_quitter() {
  lst_vider(glob_lst_sections);
  const gbd_section vide = gbd_sect_vide();
  lst_quitter(&vide);
}
