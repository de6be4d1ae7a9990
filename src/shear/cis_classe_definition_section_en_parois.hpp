// A thin-walled section given as junction points and walls between them,
// before any analysis: the form in which walls travel between the parts of the
// shear analysis. Merging appends another definition; the cut splits every wall
// longer than a given length into equal pieces.
// The second moments of the walls as written decide the principal axes with
// the store's rule. Calls the container (2), for a cut it cannot make the
// command errors of the reader (1), and the store's principal axes (3).
#pragma once

#include <initializer_list>
#include <optional>

#include "containers/uef_classe_vector.hpp"
#include "containers/uef_utilit.hpp"
#include "mechanics/store/sc2_axes_principaux.hpp"
#include "shear/cis_classe_paroi.hpp"
#include "shear/cis_classe_point_jonction_parois.hpp"

// Each wall's m_ix_point_debut_paroi and m_ix_point_fin_paroi are positions (from
// 1) in the point list of the same definition, and its point links refer to
// the elements there: the lists only grow while the definition lives, and
// releasing it releases both. Point and wall numbers are labels only.
class cis_definition_section_en_parois {
 public:
  cis_definition_section_en_parois() = default;
  // The walls' links refer into the definition's own lists: no copy.
  cis_definition_section_en_parois(const cis_definition_section_en_parois&) = delete;
  cis_definition_section_en_parois& operator=(const cis_definition_section_en_parois&) = delete;
  cis_definition_section_en_parois(cis_definition_section_en_parois&&) noexcept = default;
  cis_definition_section_en_parois& operator=(cis_definition_section_en_parois&&) noexcept = default;

  uef_vector m_les_points_jonction_parois;  // of cis_point_jonction_parois
  uef_vector m_les_parois;                  // of cis_paroi

  // Console listing: every wall, then every point.
  void cis_editer_parois();
  // Appends copies of the points of `les_parois_supplementaires`, then copies of
  // its walls with their point positions shifted by the number of points this
  // definition had, their links bound to this definition's points.
  void cis_fusionner_parois(const cis_definition_section_en_parois& les_parois_supplementaires);
  // Sets every wall's m_lg_paroi here and fills the emptied output with the
  // points, then the walls, each wall longer than `lg_discretisation_parois` (m,
  // strictly positive, as written with what it may be off by) cut into
  // ceil(L / lg) equal pieces, with new points at
  // the cuts (placed as read and as written) and thicknesses interpolated.
  // The count is taken on L as written (the places as written of the wall's
  // ends) and lg as written, a quotient within the rounding of a whole
  // number, at the magnitude of the ends' coordinates and of lg, being that
  // whole number. A piece
  // count beyond the 32-bit range, or a cut of more than 5000 junction
  // points, is a command error (`erreur` set; the output holds the points
  // only).
  void cis_discretiser_parois(uef_ecrit lg_discretisation_parois,
                              cis_definition_section_en_parois& la_definition_en_parois_discretisee,
                              bool& erreur);
};

// The element of a definition's list at a position (from 1), as a plain
// reference: no borrow mark is left on it (nor on the copies made of it). A
// position outside the list or an element of another class stops the run.
cis_point_jonction_parois& cis_point_de_liste(uef_vector& les_points, int ix_point);
cis_paroi& cis_paroi_de_liste(uef_vector& les_parois, int ix_paroi);

// The section of the walls of every definition given at their ends' places as
// written (cis_place_ecrite), the thicknesses as given: its second moments
// about its centroid, its area, its extent and what its places may be off by
// (cis_arrondi_coordonnee of their largest coordinate). None without an area.
std::optional<sc2_inerties_centrales> cis_inerties_ecrites(
    std::initializer_list<cis_definition_section_en_parois*> definitions);
