// Internal to the module sc2_efforts: the working zone table shared by the
// preparation, the integration and the equilibrium.
#pragma once

#include <array>
#include <vector>

#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/solvers/sc2_jacobie.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "platform/format.hpp"

// The prepared section: one record per zone of the section, in the order of
// the store's zone list (rank k is glob_loc_zones[k - 1]); empty before the
// first preparation and after eff_vider.
extern std::vector<Zone_loc_type> glob_loc_zones;
// Number of zones of the last prepared section (eff_vider keeps it).
extern int glob_nbre_zones;

// ---- Either solver's zone table (Zone_loc_type or Zone_g_loc_type records)

// Record of a 1-based rank of a table, nullptr outside it.
template <class Table>
auto eff_int_rang(Table& table, int rang_zone) -> decltype(&table[0]) {
  if (rang_zone < 1 || rang_zone > static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<std::size_t>(rang_zone - 1)];
}

// Area parameter of a record's own shape: 1 for contour and trame; for profil
// and semis the material parameter with `matiere`, else the footprint.
template <class Z>
double eff_int_parametre_surface(const Z& zone, bool matiere) {
  if (zone.type_zone == sc2_par_contour || zone.type_zone == sc2_par_trame) return 1.0;
  return matiere ? zone.p_matiere : zone.p_encombrement;
}

// ---- The plain solver's table

// Record of a 1-based rank, nullptr outside the table.
inline Zone_loc_type* eff_int_zone(int rang_zone) { return eff_int_rang(glob_loc_zones, rang_zone); }

// ---- Newton search of a plane (either solver)

using eff_vec3 = std::array<double, 3>;

// Successive iterations without a clearly positive stiffness that a search goes through.
inline constexpr int eff_int_max_sans_raideur = 5;
// Squared force scale of a zero target.
inline constexpr double eff_int_echelle_effort_nul = 1e-6;

inline double eff_int_norme2(const eff_vec3& v) { return v[0] * v[0] + v[1] * v[1] + v[2] * v[2]; }

// Smallest eigenvalue of a packed tangent stiffness with the force tolerance: below that tolerance, and
// for a failed search or a value that is not a number, the stiffness is not clearly positive definite.
inline double eff_int_valeur_propre_minimale(const std::array<double, 6>& k) {
  return eff_valeur_propre_minimale_rigidite(eff_raideur_pleine(k), sc2_par_precis_efforts, sc2_par_max_iter, 3);
}

// Adjugate of a packed tangent stiffness, by rows; returns its determinant.
inline double eff_int_adjointe(const std::array<double, 6>& k, std::array<double, 9>& adjointe) {
  const double a1 = k[0], a2 = k[1], a3 = k[3], b2 = k[2], b3 = k[4], c3 = k[5];
  adjointe = {b2 * c3 - b3 * b3, a3 * b3 - a2 * c3, a2 * b3 - a3 * b2,   // row 1
              a3 * b3 - a2 * c3, a1 * c3 - a3 * a3, a2 * a3 - b3 * a1,   // row 2
              a2 * b3 - a3 * b2, a2 * a3 - b3 * a1, a1 * b2 - a2 * a2};  // row 3
  return a1 * adjointe[0] + a2 * adjointe[3] + a3 * adjointe[6];
}

// Newton step: the adjugate times the force residual, divided by the determinant, then by `reduction`.
inline eff_vec3 eff_int_pas_newton(const std::array<double, 9>& adjointe, double det, const eff_vec3& residu,
                                   double reduction) {
  eff_vec3 delta{};
  for (std::size_t i = 0; i < 3; ++i)
    delta[i] = (adjointe[3 * i] * residu[0] + adjointe[3 * i + 1] * residu[1] + adjointe[3 * i + 2] * residu[2]) /
               det / reduction;
  return delta;
}

// The first step of a search is taken on a residual of squared norm residu_2 brought down to the tolerance.
inline void eff_int_ramener_residu(eff_vec3& residu, double residu_2, double epsilon_2) {
  if (residu_2 > epsilon_2)
    for (double& r : residu) r *= epsilon_2 / residu_2;
}

// ---- Solver trace

// The equilibrium records of the solver trace are asked for.
inline bool eff_int_trace_equilibre() { return sc2_par_unite_trace_optimisation > 0 && sc2_par_trace_equilibre; }

// The record of the solver trace being built: emptied at each call, its storage kept from one record to
// the next. Written with eff_int_tracer.
fmt_libre& eff_int_ligne_trace();
// Writes the record on the trace unit.
void eff_int_tracer(const fmt_libre& ligne);
// Writes an empty record on the trace unit.
void eff_int_tracer_vide();
inline fmt_libre& operator<<(fmt_libre& ligne, const eff_vec3& v) { return ligne << v[0] << v[1] << v[2]; }
