// Interaction diagrams: the "INTE" command, which draws the diagram of a
// section alone, and what it shares with the diagrams drawn inside the checks
// (the plane of a fixed component, the number text of a file name, the
// drawing unit). Calls the command reader, the mechanics store, the note
// writer and drawings, the materials, the section model and the loads' limit
// state reader.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mechanics/store/sc2_matrice.hpp"
#include "note/utl_04_dessin.hpp"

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
  int composante_fixee = 0;
};
// The plane where the component "N", "MY" or "MZ" (blank-padded comparison)
// is held fixed; nothing for another word.
std::optional<vek_plan_interaction> vek_plan_interaction_fixe(std::string_view composante);
// The unit of a component (1 N in MN, 2 My and 3 Mz in MN.m), which the
// diagram's axis along it names.
std::string_view vek_unite_composante(int composante);

// The names of the two axes of the plane when both are moments (the plane at
// fixed N): drawn at one scale, or said to be at different ones. Nothing for
// a plane that mixes N and a moment.
std::optional<std::array<std::string_view, 2>> vek_axes_meme_grandeur(const vek_plan_interaction& plan);

// Why the store drew no diagram, from its error pair: no force of the plane
// is carried by the section (no interior point), or the forces of a ray from
// inside are carried without limit (no boundary point: laws without bounds).
std::string vek_raison_diagramme_vide(const std::array<int, 2>& ier);

// The "(I10)" text, trimmed, of the integer nearest to v (halves away from zero).
std::string vek_texte_entier_proche(double v);

// The level-4 title "Tableau des valeurs" and the table, titled `titre`, of
// the points of a diagram (yz_points: 2 rows, abscissa and ordinate, by
// vek_nb_points_diagramme columns) under the plane's axis labels.
void vek_ecrire_tableau_valeurs_diagramme(const vek_plan_interaction& plan, const sc2_matrice& yz_points,
                                          std::string_view titre);

// ---------------------------------------------------------------------------
// Labels of the marks of a diagram (vek_gestion_interactions_etiquettes.cpp),
// in pixels of the drawing (x to the right, y downward).

// A label is written in the default font, its size taken as every text's
// (utl_04_largeur_texte_px and the others): a line takes 20 pixels, 16 above
// its baseline and 4 below; a label holds at most 3 lines of at most 20
// characters.
inline constexpr double vek_hauteur_etiquette = utl_04_part_hauteur_texte * utl_04_taille_police_defaut;
inline constexpr double vek_interligne_etiquette =
    (utl_04_part_hauteur_texte + utl_04_part_jambage) * utl_04_taille_police_defaut;
inline constexpr std::size_t vek_caracteres_ligne_etiquette = 20;
inline constexpr std::size_t vek_lignes_etiquette = 3;

// A segment drawn, in pixels.
struct vek_segment_pixels {
  utl_04_point a{}, b{};
};
// A mark of the drawing: its box and the names of the forces drawn there.
struct vek_repere_pixels {
  utl_04_boite_pixels boite;
  std::vector<std::string> noms;
};
// A label: its lines, its left side and the baseline of its first line.
struct vek_etiquette_pixels {
  std::vector<std::string> lignes;
  double gauche = 0.0, base = 0.0;
};

// The texts a label of the names may be written as, in order of preference:
// the names on one line ("E1, E3") when it holds 20 characters; on up to 3
// lines of 20 characters ("E1, E2, E3, E4, E5," / "E6"); first and last
// ("E1 ... E12") for three names or more.
std::vector<std::vector<std::string>> vek_formes_etiquette(const std::vector<std::string>& noms);

// The box of a label of the lines with its left side and its first baseline.
utl_04_boite_pixels vek_boite_etiquette(const std::vector<std::string>& lignes, double gauche, double base);

// The labels of the marks, in their order: each beside its mark (above right,
// below right, above left, below left, right, left, above, below it, 3 then
// 23 pixels away), in the first of its forms (vek_formes_etiquette) that
// lies whole inside `cadre`, every other mark's centre more than 1.25 times
// as far from it as its own mark's (where no place of that form is so clear,
// merely farther), and meets neither a segment of `traits` (the marks), nor
// a box of `textes` (the texts already written), nor a label placed before
// it. Nothing for a mark none of whose labels has such a place: its forces
// are named in the legend only.
std::vector<std::optional<vek_etiquette_pixels>> vek_placer_etiquettes(std::span<const vek_repere_pixels> reperes,
                                                                       std::span<const vek_segment_pixels> traits,
                                                                       std::span<const utl_04_boite_pixels> textes,
                                                                       const utl_04_boite_pixels& cadre);

// Handler of "INTE": reads the command up to "FIN_INTE" and draws the diagram.
void vek_traiter_interactions(bool& erco);
