// Interaction diagrams: the "INTE" command, which draws the diagram of a
// section alone, and what it shares with the diagrams drawn inside the checks
// (the plane of a fixed component, the number text of a file name, the
// drawing unit). Calls the command reader, the mechanics store, the note
// writer and drawings, the materials, the section model and the loads' limit
// state reader.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mechanics/store/sc2_matrice.hpp"

// The unit of the diagram files; "INTE" leaves its file connected to it
// until the next drawing opens the unit again.
inline constexpr int vek_unite_svg_interactions = 11;
// Number of points of a diagram that the store computes.
inline constexpr int vek_nb_points_diagramme = 100;

// The plane of a diagram: the selection matrix (row i: abscissa, ordinate,
// fixed component; column j: N, My, Mz; 1 where the axis takes the
// component), the axis labels and the components (1 N, 2 My, 3 Mz) plotted
// along the two axes.
struct vek_plan_interaction {
  sc2_matrice matrice{3, 3};
  std::string label_abscisse;
  std::string label_ordonnee;
  int composante_abscisse = 0;
  int composante_ordonnee = 0;
};
// The plane where the component "N", "MY" or "MZ" (blank-padded comparison)
// is held fixed; nothing for another word.
std::optional<vek_plan_interaction> vek_plan_interaction_fixe(std::string_view composante);

// The "(I10)" text, trimmed, of the integer nearest to v (halves away from zero).
std::string vek_texte_entier_proche(double v);

// The level-4 title "Tableau des valeurs" and the table, titled `titre`, of
// the points of a diagram (yz_points: 2 rows, abscissa and ordinate, by
// vek_nb_points_diagramme columns) under the plane's axis labels.
void vek_ecrire_tableau_valeurs_diagramme(const vek_plan_interaction& plan, const sc2_matrice& yz_points,
                                          std::string_view titre);

// Handler of "INTE": reads the command up to "FIN_INTE" and draws the diagram.
void vek_traiter_interactions(bool& erco);
