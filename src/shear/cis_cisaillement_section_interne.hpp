// Shared steps of the shear section's computation: the wall data every step
// reads, the numbering of the matrices' rows and the assembly of the wall
// conductances. Private to the shear section's sources.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "shear/cis_classe_cisaillement_section.hpp"

// Relative pivot tolerance of both factorisations, and as the messages write it.
inline constexpr double cis_int_eps_pivot = 1e-10;
inline constexpr std::string_view cis_int_eps_pivot_texte = "1E-10";
// Largest |e2 - e1| / e_m of a wall of constant thickness.
inline constexpr double cis_int_ecart_epaisseur_constante = 0.005;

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

// Numbers the rows of both matrices (m_position_profil): the points 1..n-1 so
// that the profile of the conductance matrix stays narrow, point n last.
void cis_int_numeroter_points(cis_cisaillement_section& s);

// The off-diagonal non-zeros of the conductance matrix of the points but n, in
// the rows of m_position_profil: one per wall whose two ends are not n.
std::vector<std::array<int, 2>> cis_int_non_nuls_conductances(cis_cisaillement_section& s);

// Factorises `a`, the shear matrix or (`torsion`) the torsion matrix of the
// section. A pivot that falls to its tolerance is a command error that names
// the row (its junction point, or the rate of twist, row n of the torsion
// matrix), the tolerance and the cause; `erreur` is then set.
void cis_int_factoriser(cis_cisaillement_section& s, cis_matrice_profil& a, bool torsion, bool& erreur);

// Adds the wall conductances d_w into `a` (zeroed, its profile holding them),
// as the Laplacian of the points with point n as reference (no row), in the
// rows of m_position_profil: for a wall between points i and k, (i, i) += d
// unless i = n, (k, k) += d unless k = n, and (i, k) -= d unless either is n.
// Two walls between the same points add up.
void cis_int_assembler_conductances(cis_cisaillement_section& s, cis_matrice_profil& a);
