// Shared steps of the shear section's computation: positions in the packed
// matrices, the wall data every step reads, and the assembly of the wall
// conductances. Private to the shear section's sources.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shear/cis_classe_cisaillement_section.hpp"

// Relative pivot tolerance of both factorisations.
inline constexpr double cis_int_eps_pivot = 1e-10;
// A principal inertia below this carries no shear flow (m4).
inline constexpr double cis_int_inertie_min = 1e-9;
// Largest |e2 - e1| / e_m of a wall of constant thickness.
inline constexpr double cis_int_ecart_epaisseur_constante = 0.005;

// Index (from 0) of the packed entry (i, j), 1 <= i <= j.
inline std::size_t cis_int_position(int i, int j) {
  const std::int64_t jj = j;
  return static_cast<std::size_t>(i + jj * (jj - 1) / 2 - 1);
}

// The walls and points of the section, from 1.
inline cis_paroi& cis_int_paroi(cis_cisaillement_section& s, int j) { return s.m_les_parois[j - 1]; }
inline cis_point_jonction_parois& cis_int_point(cis_cisaillement_section& s, int i) {
  return s.m_les_points_jonction[i - 1];
}

// The principal coordinate of a point along a direction code (Y or Z).
inline double cis_int_coordonnee(const cis_point_jonction_parois& p, int ix_y_z) {
  return ix_y_z == cis_cisaillement_section::coordonnees_y ? p.m_curv_final_y : p.m_curv_final_z;
}

// Thicknesses of the flow and sectorial integrals: for a wall of constant
// thickness both ends take its given start thickness, else its given ends.
inline double cis_int_e1(const cis_paroi& w) { return w.m_epaisseur_debut_paroi; }
inline double cis_int_e2(const cis_paroi& w) {
  return w.m_type_paroi == 1 ? w.m_epaisseur_debut_paroi : w.m_epaisseur_fin_paroi;
}

// Adds the wall conductances d_w into the packed matrix `a` (zeroed by the
// caller), as the Laplacian of the points with point n as reference (no row):
// for a wall between points i1 < i2, (i1, i2) -= d, (i2, i2) += d unless i2 = n,
// and (i1, i1) += d. Two walls between the same points add up.
void cis_int_assembler_conductances(cis_cisaillement_section& s, double* a);
