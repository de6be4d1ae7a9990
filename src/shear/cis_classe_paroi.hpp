// Straight thin wall between two junction points, its thickness varying
// linearly from its start to its end: its data, the results the shear
// analysis writes on it, its area and moments, its result band in a drawing
// and its console listing.
// Calls the container (2), the SVG primitives (5) and the console writers of the platform.
#pragma once

#include <array>
#include <optional>

#include "containers/uef_classe_vector.hpp"
#include "reader/vek_constantes.hpp"
#include "shear/cis_classe_point_jonction_parois.hpp"

class cis_paroi : public uef_element_copiable<cis_paroi> {
 public:
  int m_no_externe_paroi = vek_par_integer_non_renseigne;     // number shown to the user (a label only)
  int m_ix_point_debut_paroi = vek_par_integer_non_renseigne;  // position (from 1) of the start point
  int m_ix_point_fin_paroi = vek_par_integer_non_renseigne;    // position of the end point
  // The points at those positions in the list or array that owns the wall;
  // bound when the wall is placed there, never owned. A copy keeps them.
  cis_point_jonction_parois* m_pt_point_debut_paroi = nullptr;
  cis_point_jonction_parois* m_pt_point_fin_paroi = nullptr;
  double m_epaisseur_debut_paroi = vek_par_double_non_renseigne;  // thickness at the start, m
  double m_epaisseur_fin_paroi = vek_par_double_non_renseigne;    // thickness at the end, m
  // Largest shear stress across the thickness at each end under the last load case.
  double m_tau_maximal_debut_paroi = vek_par_double_non_renseigne;
  double m_tau_maximal_fin_paroi = vek_par_double_non_renseigne;
  int m_type_paroi = vek_par_integer_non_renseigne;  // 1 constant thickness, 2 linear
  // End thicknesses of the conductance and of the open-wall torsion constant.
  double m_epaisseur_debut_paroi_finale = vek_par_double_non_renseigne;
  double m_epaisseur_fin_paroi_finale = vek_par_double_non_renseigne;
  double m_lg_paroi = vek_par_double_non_renseigne;  // length, m
  // Unit shear flows at the start and at the end for a unit force along the
  // principal Y axis (orth_z) and along the principal Z axis (orth_y).
  double m_flux_cisaillement_ori_orth_z = vek_par_double_non_renseigne;
  double m_flux_cisaillement_ext_orth_z = vek_par_double_non_renseigne;
  double m_flux_cisaillement_ori_orth_y = vek_par_double_non_renseigne;
  double m_flux_cisaillement_ext_orth_y = vek_par_double_non_renseigne;
  double m_flux_torsion = vek_par_double_non_renseigne;  // unit torsion flow of the closed cells
  double m_contrainte_torsion_antisymetrique_tau_2 = vek_par_double_non_renseigne;  // open-wall stress, unit torque
  double m_yz_sc_alpha = 0.0;  // Y_start Z_end - Z_start Y_end in the principal frame, m2

  // Draws the wall's band of one result into the open SVG document: 6 the
  // thicknesses, 7 the principal sectorial coordinates, 8 the torsion flow, 9
  // and 10 the shear flows for a force along Y and along Z, 13 the largest
  // stresses; `ponderation_resultat` is metres of drawing per unit of value.
  // Another kind stops the run; a wall of zero length draws nothing.
  void cis_dessiner_resultats_paroi(int type_resultats, double ponderation_resultat,
                                    std::array<double, 2> y_min_max, std::array<double, 2> z_min_max) const;
  // The four corners (y, z) of that band; none for a wall of zero length.
  std::optional<std::array<std::array<double, 2>, 4>> cis_coins_resultats_paroi(int type_resultats,
                                                                              double ponderation_resultat) const;
  // Console listing of the wall.
  void cis_editer_paroi() const;
  // Adds the wall's area and moments about the point `origine` (y, z of the
  // working frame, axes parallel to it) to the six sums A, int z dA, int y dA,
  // int z2 dA, int yz dA, int y2 dA (thickness linear between the given end
  // thicknesses), its ends at their places as read, or as written with
  // `places_ecrites`. The end points must be bound.
  void cis_cumul_moments_curvilignes(std::array<double, 6>& caracteristiques_section_np_curv,
                                     std::array<double, 2> origine, bool places_ecrites = false) const;
};

// The second moments about the centroid, iy = int Z2 dA, iz = int Y2 dA and
// iyz = int Y Z dA (m4), from the six sums of cis_cumul_moments_curvilignes.
std::array<double, 3> cis_moments_centraux(const std::array<double, 6>& sommes);
