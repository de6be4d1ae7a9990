// Internal to the module sc2_efforts_generalises: the creep solver's working
// zone table, shared by its preparation, integration and equilibrium.
#pragma once

#include <vector>

#include "mechanics/solvers/sc2_efforts_generalises.hpp"

// The prepared section: one record per zone of the section, in the order of
// the store's zone list (rank k is glob_g_loc_zones[k - 1]); empty before the
// first preparation and after eff_g_vider.
extern std::vector<Zone_g_loc_type> glob_g_loc_zones;
// Number of zones of the last prepared section (eff_g_vider keeps it).
extern int glob_g_nbre_zones;

// Record of a 1-based rank, nullptr outside the table.
inline Zone_g_loc_type* eff_g_int_zone(int rang_zone) {
  if (rang_zone < 1 || rang_zone > static_cast<int>(glob_g_loc_zones.size())) return nullptr;
  return &glob_g_loc_zones[static_cast<std::size_t>(rang_zone - 1)];
}

// Area parameter of a record's own shape: 1 for contour and trame; for profil
// and semis the material parameter with `matiere`, else the footprint.
inline double eff_g_int_parametre_surface(const Zone_g_loc_type& zone, bool matiere) {
  if (zone.type_zone == sc2_par_contour || zone.type_zone == sc2_par_trame) return 1.0;
  return matiere ? zone.p_matiere : zone.p_encombrement;
}
