// Drawing and listing of named groups of points and walls of the shear
// library: a polygon, crosses or a circle at each point, or the walls of a
// mean line, labelled point by point, into the current SVG drawing; a
// contour's points and a list of walls in the note.
// Calls the SVG library and the note writer (5), the container (2) and the
// number texts of the reader (1).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "containers/uef_classe_vector.hpp"

// The unit of the shear library's drawing files.
inline constexpr int cis_unite_svg = 11;

// Window sizes (pixels: width, height) of a drawing of extents dy, dz (m):
// the longer side gets the full size, the shorter one its share, at least a
// fifth; normal drawing 800, its object in the HTML note 1000, wide drawing
// 1800 with its height capped at 900. The section's drawings ("EDIT" "SECT")
// take the same sizes.
struct cis_fenetres_dessin {
  std::array<int, 2> normale;
  std::array<int, 2> objet;
  std::array<int, 2> large;
};
cis_fenetres_dessin cis_fenetres(double dy, double dz);

// Starts the SVG document of a drawing of a section in lengths (the shear
// library's drawings, the section's drawings of "EDIT" "SECT") on the drawing
// unit already selected: a window of that size over the world ranges of y
// and z (m), both axes ticked by the graphs' rule whatever drawing came
// before, with as many steps as their side holds at the legible font
// (utl_04_nb_graduations), their values in the graphs' formats; no grid, no
// legend, no axis drawn by the header; under the window the lines `legende`,
// then the caption of unequal scales when Y and Z are drawn at different
// scales.
void cis_entete_dessin(std::array<int, 2> fenetre, std::array<double, 2> y_monde, std::array<double, 2> z_monde,
                       std::span<const std::string> legende = {});
// Starts a drawing of the shear library: opens drawing directory + nom_fichier
// on unit 11 (replacing a file of that name), writes to the note the title
// `titre` of level `niveau` when not empty, the link of a wide drawing, and
// starts the SVG document (cis_entete_dessin, with the lines `legende` under
// the window) over y in [y_min - dy/5, y_max + dy/5] and z in [z_min - dz/5,
// z_max + dz/5], embedded in the HTML note when normal. A file that cannot be
// written stops the run (utl_04_ouvrir_fichier_dessin).
void cis_debut_dessin(std::string_view nom_fichier, std::string_view titre, int niveau, bool grande_largeur,
                      const cis_fenetres_dessin& fenetres, std::array<double, 2> y_min_max,
                      std::array<double, 2> z_min_max, double dy, double dz, std::span<const std::string> legende = {});
// Ends it: the section's axes with their values, names "Y", "Z" and arrow
// heads (cis_axes_dessin), the end of the document; unit 11 closed.
void cis_fin_dessin();
// The section's axes (through the origin, or along the window's edges when
// it lies outside) with their values and names "Y (m)", "Z (m)" in the
// legible font of the window, the arrow head of an axis through the origin
// at the window's edge, its texts clear of it, and the end of the SVG
// document; the section's drawings ("EDIT" "SECT") end so too.
void cis_axes_dessin();

// Markers keep one size in pixels whatever the size of the section, so that
// they neither cover a rolled section's flange nor vanish on a bridge girder:
// the radius of a junction point's dot, of the centroid's circle, the
// half-extent of a cross (shear centre, pendant-branch points), and the length
// and half-width of the arrow heads of the axes.
inline constexpr double cis_pixels_point_jonction = 3.0;
inline constexpr double cis_pixels_centre_gravite = 6.0;
inline constexpr double cis_pixels_croix = 6.0;
inline constexpr double cis_pixels_fleche = 6.0;
// Labels are measured in the viewer's default font (16 pixels), the font of
// the normal drawings (cis_police_etiquette), as wide as the drawing library
// takes them (utl_04_largeur_texte_px), reaching 13 pixels above their
// baseline and 4 below.
inline constexpr double cis_pixels_dessus_ligne = 13.0;
inline constexpr double cis_pixels_dessous_ligne = 4.0;
// The world length (m) of one pixel along y and along z in the normal window of
// a drawing of extents dy, dz (m) whose world range is a fifth wider on each
// side (cis_debut_dessin); the wide window has at least as many pixels along
// each axis, so that a mark sized by these lengths holds in both.
std::array<double, 2> cis_metres_par_pixel(double dy, double dz);
// The world length (m) that spans `pixels` pixels in the current drawing along
// its finer axis, so that a circle of that radius (the primitive scales a
// radius by the larger of the two axis scales) is `pixels` pixels wide.
double cis_rayon_pixels(double pixels);
// The font size (pixels) of the labels of the current drawing (points'
// numbers, "Cg", "Cct", the principal axes' names): the viewer's default
// size, or the size that prints legibly when that is larger (a wide drawing).
double cis_police_etiquette();
// A point number as drawn: format "(i5)", trailing blanks removed.
std::string cis_texte_numero_point(int numero);
// Writes the number of the point p into the current drawing, of box
// (y_min_max, z_min_max), in `couleur`, when the drawing ends, after its
// other texts (utl_04_ecrire_numero_svg): above right of the point
// (cis_decalage_etiquette), or where that place is taken by a text or a dot,
// above left, below right, below left, above or below it at the same
// distance, right or left of it, above or below right or left of it, as far
// across as above it, then around its dot in every direction (a line of an
// axis running along the point); left out where all are taken (the drawing says
// how many were), so that no number is written over another text, a dot or
// a line of an axis. Its font is cis_police_etiquette().
void cis_ecrire_numero_point(int numero, std::array<double, 2> p, std::array<double, 2> y_min_max,
                             std::array<double, 2> z_min_max, const std::array<int, 3>& couleur);

// Kinds of zone drawn by cis_dessin_zone.
inline constexpr int cis_zone_contour_exterieur = 1;  // grey polygon
inline constexpr int cis_zone_contour_interieur = 2;  // polygon in the background colour
inline constexpr int cis_zone_noeud = 3;              // light blue polygon
inline constexpr int cis_zone_branches = 4;           // green crosses
inline constexpr int cis_zone_ligne_moyenne = 5;      // blue walls
inline constexpr int cis_zone_centre_torsion = 11;    // blue cross "Cct"
inline constexpr int cis_zone_centre_gravite = 12;    // red circle "Cg"

// The offset (m) of a point's label from the point, as the text primitive
// takes it (a positive offset along z moves the label down), in a drawing whose
// box is (y_min_max, z_min_max): a fiftieth of the box to the right, and up, or
// down when `dessous` (the centroid's "Cg", below the shear centre's "Cct").
std::array<double, 2> cis_decalage_etiquette(bool dessous, std::array<double, 2> y_min_max,
                                             std::array<double, 2> z_min_max);

// Where a point's label stands: its offset from the point as the text
// primitive takes it, and whether the text ends there (else it starts there).
struct cis_place_etiquette {
  std::array<double, 2> decalage;
  bool ancre_fin = false;
};

// Draws the group `les_points_zone` (junction points, or contour points of a
// morphology) in the style of `type_zone` into the current SVG drawing, whose
// box (y_min_max, z_min_max, m) sets the label offsets (the markers keep their
// size in pixels); kind
// 5 draws the walls of `opt_les_parois` (each between its bound points).
// The labels "Cct" and "Cg" of kinds 11 and 12 stand at `opt_place` when given.
// `nom_zone` names the group for the caller only. An empty polygon draws nothing.
void cis_dessin_zone(std::string_view nom_zone, int type_zone, const uef_vector& les_points_zone,
                     std::array<double, 2> y_min_max, std::array<double, 2> z_min_max,
                     const uef_vector* opt_les_parois = nullptr,
                     const std::optional<cis_place_etiquette>& opt_place = std::nullopt);

// A table of the shear listings. The text note keeps its fixed-width layout:
// the heading paragraph `entete_txt`, then one bullet item per row made of the
// fields, each after its run of blanks. The HTML note, where runs of blanks
// collapse, gets a bordered table instead: the column headings `titres_html`
// as its first row, then the fields without their blanks, one cell each.
class cis_tableau_colonnes {
 public:
  cis_tableau_colonnes(std::string_view entete_txt, std::vector<std::string> titres_html);
  // One row: (blanks before the field, the field), in column order.
  void ajouter_ligne(const std::vector<std::pair<std::size_t, std::string>>& champs);
  // Writes the table to the notes that are on.
  void ecrire() const;

 private:
  std::string entete_txt_;
  std::vector<std::string> titres_html_;
  std::vector<std::string> lignes_txt_;
  std::vector<std::vector<std::string>> cellules_;
};

// The contour points of the list in the note, under a title of level 4
// "Zone : " + the name; other elements are skipped.
void cis_edition_zone(std::string_view nom_zone, const uef_vector& les_points_zone);

// The walls of the list in the note (number, end positions, end thicknesses);
// other elements are skipped.
void cis_edition_parois(const uef_vector& les_parois);
