// Internal to the module sc2_efforts: the working zone table shared by the
// preparation, the integration and the equilibrium.
#pragma once

#include <vector>

#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "platform/format.hpp"

// The prepared section: one record per zone of the section, in the order of
// the store's zone list (rank k is glob_loc_zones[k - 1]); empty before the
// first preparation and after eff_vider.
extern std::vector<Zone_loc_type> glob_loc_zones;
// Number of zones of the last prepared section (eff_vider keeps it).
extern int glob_nbre_zones;

// Record of a 1-based rank, nullptr outside the table.
inline Zone_loc_type* eff_int_zone(int rang_zone) {
  if (rang_zone < 1 || rang_zone > static_cast<int>(glob_loc_zones.size())) return nullptr;
  return &glob_loc_zones[static_cast<std::size_t>(rang_zone - 1)];
}

// Area parameter of a record's own shape: 1 for contour and trame; for profil
// and semis the material parameter with `matiere`, else the footprint.
inline double eff_int_parametre_surface(const Zone_loc_type& zone, bool matiere) {
  if (zone.type_zone == sc2_par_contour || zone.type_zone == sc2_par_trame) return 1.0;
  return matiere ? zone.p_matiere : zone.p_encombrement;
}

// The equilibrium records of the solver trace are asked for.
inline bool eff_int_trace_equilibre() { return sc2_par_unite_trace_optimisation > 0 && sc2_par_trace_equilibre; }

// The record of the solver trace being built: emptied at each call, its storage kept from one record to
// the next. Written with eff_int_tracer.
fmt_libre& eff_int_ligne_trace();
// Writes the record on the trace unit.
void eff_int_tracer(const fmt_libre& ligne);
