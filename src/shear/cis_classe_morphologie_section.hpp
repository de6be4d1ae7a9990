// The shear morphology of a solid section: its contours (the outline first,
// then its hollows), the nodes where its parts meet and the vertices where
// pendant branches end freely, as the "MORP" block of "SECT" gives them by
// contour name and point number; the reader of that block and the queries of
// the thin-wall derivation, the listing and the drawing.
// Calls the container (2) and the command reader with its errors (1).
#pragma once

#include <array>

#include "containers/uef_classe_vector.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

// One vertex of a contour: its contour's name, its user number and its
// coordinates in the section's input frame (m), as read and as written.
class cis_point_contour : public uef_element_copiable<cis_point_contour> {
 public:
  chaine<vek_par_lg_nom> m_le_nom_contour = vek_par_chaine_non_renseigne;
  int m_le_numero_point_contour = vek_par_integer_non_renseigne;
  double m_y = vek_par_double_non_renseigne;
  double m_z = vek_par_double_non_renseigne;
  // The place as written (every real as if written with D); unset, the
  // place as read (cis_place_ecrite).
  double m_y_ecrit = vek_par_double_non_renseigne;
  double m_z_ecrit = vek_par_double_non_renseigne;
};

// The place of the vertex as written (y, z), m: its place as read where it has none.
std::array<double, 2> cis_place_ecrite(const cis_point_contour& p);

// A named closed polygon of vertices (the last joined to the first).
class cis_contour : public uef_element_copiable<cis_contour> {
 public:
  chaine<vek_par_lg_nom> m_le_nom_contour = vek_par_chaine_non_renseigne;
  uef_vector m_les_points_contour;  // of cis_point_contour, in the contour's order
};

// A contour vertex named in "MORP": the names given and the positions found.
class cis_reference_point_contour : public uef_vector_element {
 public:
  chaine<vek_par_lg_nom> m_le_nom_contour = vek_par_chaine_non_renseigne;
  int m_ix_contour = vek_par_integer_non_renseigne;  // position of the contour in m_les_contours
  int m_le_numero_point_contour = vek_par_integer_non_renseigne;  // the number given
  int m_ix_point_contour = vek_par_integer_non_renseigne;  // position of the vertex in its contour
};

// A vertex of a node polygon.
class cis_point_noeud_morphologie
    : public uef_element_copiable<cis_point_noeud_morphologie, cis_reference_point_contour> {};
// A vertex of a pendant branch.
class cis_point_branche_pendante
    : public uef_element_copiable<cis_point_branche_pendante, cis_reference_point_contour> {};

class cis_morphologie_section;

// A node: a polygon of at least three contour vertices where walls meet, in
// the order the user listed them.
class cis_noeud_morphologie : public uef_element_copiable<cis_noeud_morphologie> {
 public:
  int m_le_numero_noeud_morphologie = vek_par_integer_non_renseigne;  // a label only
  uef_vector m_les_points_noeud_morphologie;  // of cis_point_noeud_morphologie

  // Reads one "NOEU" item after its keyword, up to "FIN_NOEU".
  void cis_decoder_noeud_morphologie(cis_morphologie_section& la_morphologie, bool& erco);
  // Copies of the node's vertices taken from `les_contours` (the morphology's
  // own contours), in the node's order, their contour name left unset.
  uef_vector cis_get_points_contour_noeud(const uef_vector& les_contours) const;
};

class cis_morphologie_section {
 public:
  chaine<vek_par_lg_nom> m_le_nom_section = vek_par_chaine_non_renseigne;
  uef_vector m_les_contours;                    // of cis_contour: the outline, then its hollows
  uef_vector m_les_noeuds_morphologie;          // of cis_noeud_morphologie, input order
  uef_vector m_les_points_branches_pendantes;   // of cis_point_branche_pendante, input order
  std::array<double, 2> m_y_min_max = {0.0, 0.0};  // extent of the first contour (m)
  std::array<double, 2> m_z_min_max = {0.0, 0.0};

  // Reads the block after "MORP" up to "FIN_MORP"; the contours must be there.
  void cis_decoder_morphologie(const chaine<vek_par_lg_nom>& nom_section, bool& erco);
  // Reads one "BRAN" item after its keyword, up to "FIN_BRAN".
  void cis_decoder_branches_pendantes(bool& erco);
  // Sets the extent of the first contour: the box of its vertices (none
  // without vertices: both ranges [0, 0]).
  void cis_calcul_emprise_contour();
  // The first contour of that name; its position in ix_contour.
  bool cis_existe_nom_contour(const chaine<vek_par_lg_nom>& nom_contour, int& ix_contour) const;
  // In the first contour of that name, the first vertex of that number; its
  // position in ix_point.
  bool cis_existe_point_contour(const chaine<vek_par_lg_nom>& nom_contour, int no_point, int& ix_point) const;
  // A command error "Repetition du point:" for each earlier use of the vertex
  // among the node and pendant-branch vertices; the vertex being checked is
  // the last of the last node (est_branche false) or the last pendant-branch
  // vertex (est_branche true).
  void cis_non_repetition_point_contour(const chaine<vek_par_lg_nom>& nom_contour, int no_point, bool est_branche,
                                        bool& erco);
  // Copies of the pendant-branch vertices taken from `les_contours`, in input
  // order, their contour name left unset.
  uef_vector cis_get_points_branches_pendantes(const uef_vector& les_contours) const;
};
