// Section-state record of the mechanics store: a saved copy of every zone's
// state of a section, with the section's load frame and a strain plane at the
// time it was saved. States are held in the state list of their section.
#pragma once

#include <array>
#include <optional>

#include "mechanics/store/sc2_gbd_liste.hpp"
#include "mechanics/store/sc2_gbd_zone.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"

struct gbd_sect_etat {
  int num_etat = sc2_par_sans_numero;                     // key of the state list
  std::array<double, 5> repere{0.0, 0.0, 0.0, 1.0, 0.0};  // y_rep, z_rep, alpha, cosal, sinal
  std::array<double, 3> deform_section{0.0, 0.0, 0.0};    // strain plane saved with the state
  liste<gbd_zone_etat> lst_etat_zones;                    // a copy of each zone's state, by zone
};

// A state built from its parts (the plane (0, 0, 0) when absent); (40010, 0)
// when the zone states cannot be copied, reported under "GBD_SECT_ETAT_Creer".
void gbd_sect_etat_creer(int num_etat, const std::array<double, 5>& repere,
                         const std::array<double, 3>* opt_deform_section, const liste<gbd_zone_etat>& lst_etat_zones,
                         gbd_sect_etat& etat, std::array<int, 2>& ier_2);
// A copy of the state's zone states, its frame and, when asked, its plane.
void gbd_sect_etat_lire(const gbd_sect_etat& etat, std::array<double, 5>& repere,
                        std::array<double, 3>* opt_deform_section, liste<gbd_zone_etat>& lst_etat_zones,
                        std::array<int, 2>& ier_2);
// Deep copy; ier 0, or the code of a failed copy of the zone states.
void gbd_sect_etat_copier(gbd_sect_etat& etat_out, const gbd_sect_etat& etat_in, int& ier);
// Removes the saved state of that zone when there is one.
void gbd_sect_etat_supprimer_zone(gbd_sect_etat& etat, int num_zone);
int gbd_sect_etat_comparer(const gbd_sect_etat& etat_1, const gbd_sect_etat& etat_2);
int gbd_sect_etat_numero(const gbd_sect_etat& etat);
gbd_sect_etat gbd_sect_etat_vide(std::optional<int> opt_num_etat = std::nullopt);

template <>
struct lst_element<gbd_sect_etat> {
  static int copier(gbd_sect_etat& out, const gbd_sect_etat& in) {
    int ier = 0;
    gbd_sect_etat_copier(out, in, ier);
    return ier;
  }
  static int comparer(const gbd_sect_etat& a, const gbd_sect_etat& b) { return gbd_sect_etat_comparer(a, b); }
};
