// SVG drawings of the program: one drawing state for the whole run, the
// world-to-pixel transform, the element primitives, the document frame (header,
// end, axes, grid, legend) and the x-y graphs.
//
// A drawing is made in this order: the caller opens its SVG file on a unit of its
// own (utl_04_ouvrir_fichier_dessin), selects it (utl_04_initialiser_fichier_dessin),
// sets the window and the world ranges (utl_04_initialise_svg), writes the header
// (utl_04_entete_svg), draws, ends the document (utl_04_finaliser_svg) and closes
// the file. Every setting persists from one drawing to the next until a call
// changes it.
//
// World coordinates are converted to pixels; pixel y grows downward, so the
// world point (xmin, ymax) is the pixel origin. Texts are escaped for XML.
#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "note/utl_01_types.hpp"

// A colour (red, green, blue), each component from 0 to 255; a world point (x, y).
using utl_04_couleur = std::array<int, 3>;
using utl_04_point = std::array<double, 2>;

// The box of world points of a drawing: x from x[0] to x[1], y from y[0] to
// y[1]; empty (each low above its high) until a point is added, unless built
// from given ranges.
struct utl_04_boite {
  std::array<double, 2> x{std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
  std::array<double, 2> y{std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
  // The box grown to hold p.
  void ajouter(const utl_04_point& p) {
    x = {std::min(x[0], p[0]), std::max(x[1], p[0])};
    y = {std::min(y[0], p[1]), std::max(y[1], p[1])};
  }
  double largeur() const { return x[1] - x[0]; }
  double hauteur() const { return y[1] - y[0]; }
  utl_04_point centre() const { return {(x[0] + x[1]) / 2.0, (y[0] + y[1]) / 2.0}; }
};

// Named colours.
inline constexpr utl_04_couleur utl_04_svg_couleur_fond{255, 255, 255};
inline constexpr utl_04_couleur utl_04_bleu{0, 0, 255};
inline constexpr utl_04_couleur utl_04_bleu_fonce{51, 102, 255};
inline constexpr utl_04_couleur utl_04_bleu_moyen{0, 204, 255};
inline constexpr utl_04_couleur utl_04_bleu_clair{153, 204, 255};
inline constexpr utl_04_couleur utl_04_vert{0, 255, 0};
inline constexpr utl_04_couleur utl_04_vert_fonce{0, 128, 0};
inline constexpr utl_04_couleur utl_04_vert_moyen{69, 200, 69};
inline constexpr utl_04_couleur utl_04_vert_clair{121, 235, 121};
inline constexpr utl_04_couleur utl_04_citron_vert{153, 204, 0};
inline constexpr utl_04_couleur utl_04_gris_0_25{192, 192, 192};
inline constexpr utl_04_couleur utl_04_gris_0_40{153, 153, 153};
inline constexpr utl_04_couleur utl_04_gris_0_50{128, 128, 128};
inline constexpr utl_04_couleur utl_04_noir{0, 0, 0};
inline constexpr utl_04_couleur utl_04_rouge{255, 0, 0};
inline constexpr utl_04_couleur utl_04_rouge_fonce{165, 54, 45};
inline constexpr utl_04_couleur utl_04_rouge_moyen{194, 31, 31};
inline constexpr utl_04_couleur utl_04_rouge_clair{255, 105, 105};
inline constexpr utl_04_couleur utl_04_violet{128, 0, 128};
inline constexpr utl_04_couleur utl_04_violet_cliar{228, 16, 228};
inline constexpr utl_04_couleur utl_04_violet_fonce{98, 20, 98};
inline constexpr utl_04_couleur utl_04_lavande{204, 153, 255};
inline constexpr utl_04_couleur utl_04_marron{130, 78, 20};
inline constexpr utl_04_couleur utl_04_marron_fonce{115, 78, 0};
inline constexpr utl_04_couleur utl_04_marron_clair{168, 78, 20};
inline constexpr utl_04_couleur utl_04_ocre{234, 187, 14};
inline constexpr utl_04_couleur utl_04_ocre_fonce{192, 153, 12};
inline constexpr utl_04_couleur utl_04_orange{255, 102, 0};
inline constexpr utl_04_couleur utl_04_orange_fonce{255, 74, 0};
inline constexpr utl_04_couleur utl_04_orange_clair{255, 153, 0};
inline constexpr utl_04_couleur utl_04_rose{255, 153, 204};

inline constexpr std::string_view utl_04_fmt_valeurs_defaut = "(F8.1)";
inline constexpr int utl_04_lg_nom_legende = 80;
inline constexpr int utl_04_nb_max_series = 30;
inline constexpr int utl_04_nb_max_couleurs = 24;
// Window of a graph, number of grid steps along each axis, margin around the data.
inline constexpr int utl_04_svg_taille_fenetre_x = 800;
inline constexpr int utl_04_svg_taille_fenetre_y = 400;
inline constexpr int utl_04_svg_nb_x_grille = 15;
inline constexpr int utl_04_svg_nb_y_grille = 15;
inline constexpr double utl_04_svg_taux_marge_visu = 0.1;

// The units the axes of the drawings name (a section's lengths, forces,
// moments, stresses), written after the axis's name: "Y (m)", "My (MN.m)".
inline constexpr std::string_view utl_04_unite_longueur = "m";
inline constexpr std::string_view utl_04_unite_effort = "MN";
inline constexpr std::string_view utl_04_unite_moment = "MN.m";
inline constexpr std::string_view utl_04_unite_contrainte = "MPa";
// The name of an axis as written: the name, then its unit in parentheses
// when it has one ("Y (m)"); the name alone for no unit.
std::string utl_04_nom_axe(std::string_view nom, std::string_view unite);

// Print: the print style sheet of the note (exe/print.css) scales a drawing
// to the printed page's width (A4 less its margins of 12 mm: 186 mm) and at
// most to 190 mm high (its rule "object"), as large as both allow. The texts
// of a drawing are written in a font that prints at utl_04_police_lisible_pt
// or more, so that they read on A4 (7 pt at least).
inline constexpr double utl_04_largeur_imprimee_mm = 186.0;
inline constexpr double utl_04_hauteur_imprimee_mm = 190.0;
inline constexpr double utl_04_largeur_imprimee_pt = utl_04_largeur_imprimee_mm * 72.0 / 25.4;
inline constexpr double utl_04_hauteur_imprimee_pt = utl_04_hauteur_imprimee_mm * 72.0 / 25.4;
inline constexpr double utl_04_police_lisible_pt = 7.5;
// The font size in whole pixels at which a text prints at
// utl_04_police_lisible_pt in a drawing of that window (pixels), with the
// 10-pixel margin the header adds, scaled to fit the printed page.
double utl_04_police_lisible_px(std::array<int, 2> fenetre);
// The widest declared drawing (pixels) in which a text of `police` pixels
// prints at utl_04_police_lisible_pt or more, scaled to the printed page's
// width: what a text beyond the window (a graph's legend) may widen it to.
double utl_04_largeur_lisible_px(double police);
// That size as a font-size option ("12px").
std::string utl_04_texte_police_px(double police);
// The number of tick steps an axis of `pixels` pixels is given, so that its
// values (written in a font of `police` pixels, each taking 1.25 of it along
// the axis) keep apart: utl_04_svg_nb_x_grille, fewer on a short axis, at
// least 2.
int utl_04_nb_graduations(double pixels, double police);

// ---------------------------------------------------------------------------
// Drawing state and transform.

// Opens the SVG file `chemin` on `unite`, empty (a file still connected to
// the unit is closed first). A file that cannot be written (a folder the run
// may not write in, its name taken by a directory) stops the run, saying
// which file and why (plt_arreter_ecriture_impossible): a run never ends as a
// success without a drawing its note shows.
void utl_04_ouvrir_fichier_dessin(int unite, std::string_view chemin);
// Selects the unit that receives the SVG text (unchanged when absent).
void utl_04_initialiser_fichier_dessin(std::optional<int> opt_unit_html_svg = {});

struct utl_04_initialise_svg_opt {
  std::optional<double> opt_dx_grille{};  // grid and tick steps, world units
  std::optional<double> opt_dy_grille{};
  std::optional<bool> opt_afficher_grille{};
  std::optional<bool> opt_afficher_legende{};
  std::optional<int> opt_taille_y_legende{};  // with opt_afficher_legende only; 50 by default
  std::optional<bool> opt_afficher_axex{};
  std::optional<bool> opt_afficher_axey{};
  std::optional<std::string_view> opt_fmt_valeurs_x{};  // "(F8.1)" when absent
  std::optional<std::string_view> opt_fmt_valeurs_y{};
  std::optional<std::string_view> opt_label_axe_x{};  // blank when absent
  std::optional<std::string_view> opt_label_axe_y{};
  // The units of the axes, written after their labels (none when absent).
  std::optional<std::string_view> opt_unite_axe_x{};
  std::optional<std::string_view> opt_unite_axe_y{};
  // The names of the two axes when they measure one quantity (a section's
  // lengths along Y and Z): when their scales differ by more than a
  // hundredth, the header says so under the window (utl_04_legende_echelles).
  // None when absent.
  std::optional<std::array<std::string_view, 2>> opt_axes_meme_grandeur{};
  // Lines of text that the header writes under the window, before the
  // caption of unequal scales (a drawing's largest value with its unit).
  std::span<const std::string> opt_legende_sous_fenetre{};
  // The declared drawing is at least this wide (pixels): room for texts that
  // run beyond the window, the legend's names. 0 when absent.
  std::optional<int> opt_largeur_min{};
  // True: the header keeps the place of the axes whose switches are on
  // (after the grid) and draws them there only when utl_04_afficher_axes_svg
  // is called, or the document ends, whichever comes first; their texts then
  // keep off the strokes drawn after the header (a graph's curves, the marks
  // of a diagram), which still paint over them. False when absent.
  std::optional<bool> opt_axes_apres_dessin{};
};
// Sets the window (pixels), the world ranges and the options given. A window or a
// range of no extent is reported on the console; an empty range is then drawn
// as one unit on each side of its value.
void utl_04_initialise_svg(std::array<int, 2> taille_fenetre, std::array<double, 2> x_min_max,
                           std::array<double, 2> y_min_max, const utl_04_initialise_svg_opt& opt = {});
// Pixels per world unit along y, and along x.
void utl_04_echelle_svg(double& echelle);
void utl_04_echelle_x_svg(double& echelle);
// The caption of a drawing whose two axes, named `nom_x` and `nom_y`, measure
// one quantity at the scales `echelle_x` and `echelle_y` (pixels per unit):
// two lines, "Echelles differentes :" (with its accents) and, say, "Z agrandi
// 10000 fois" (the axis drawn larger, then the ratio of the scales to 3
// significant digits); nothing when they differ by a hundredth or less.
std::vector<std::string> utl_04_legende_echelles(double echelle_x, double echelle_y, std::string_view nom_x,
                                                 std::string_view nom_y);
// The pixel point of a world point, and the window's size in pixels (the
// window runs from pixel (0, 0) at its top left corner).
utl_04_point utl_04_pixels_svg(utl_04_point x);
std::array<int, 2> utl_04_taille_fenetre_svg();

// The name of the n-th drawing of a family of files numbered by a running
// counter (section drawings, shear results, morphologies, diagrams): the name
// without trailing blanks, then the number; a "_" between them when the name
// ends with a digit or "_", so that no two (name, number) pairs share a name.
std::string utl_04_nom_dessin_numerote(std::string_view nom, int numero);

// ---------------------------------------------------------------------------
// Primitives. The line, path, circle and text primitives check their colours:
// a component outside 0 to 255 stops the run with a message.

struct utl_04_ligne_opt {
  std::optional<utl_04_couleur> opt_couleur{};    // black
  std::optional<double> opt_largeur{};            // 2.0
  std::optional<bool> opt_coordonnes_globales{};  // true: the points are pixels
  // The class of the element, naming what it is: "trait-axe-x" (an axis's
  // line), "graduation-y" (a tick), none when absent.
  std::optional<std::string_view> opt_classe{};
  // True: a stroke of an axis (a principal axis of a section), which the
  // texts placed after it keep off (utl_04_ecrire_texte_libre_svg, the
  // labels and the points' numbers written when the drawing ends).
  std::optional<bool> opt_sans_texte_dessus{};
  // True: a stroke of an outline (utl_04_chemin_opt::opt_contour).
  std::optional<bool> opt_contour{};
  // True: a line of the drawing's frame (an axis's line or tick, the grid),
  // which is no stroke of the drawing (utl_04_traits_dessin_svg).
  std::optional<bool> opt_cadre{};
  // A data attribute of the element, its name after "data-" and its value:
  // {"valeur", "sous-contour"} on a tick whose value the outlines left out
  // (utl_04_afficher_axex_svg). None when absent.
  std::optional<std::array<std::string_view, 2>> opt_donnee{};
};
void utl_04_creer_ligne_svg(utl_04_point xa, utl_04_point xb, const utl_04_ligne_opt& opt = {});

struct utl_04_chemin_opt {
  std::optional<utl_04_couleur> opt_couleur_trait{};        // black
  std::optional<utl_04_couleur> opt_couleur_remplissage{};  // given: the path is closed and filled
  std::optional<double> opt_largeur{};                      // 2.0
  std::optional<int> opt_pointille{};                       // dash length (gaps of 15)
  std::optional<double> opt_opacite_remplissage{};
  std::optional<bool> opt_coordonnes_globales{};  // true: the points are pixels
  std::optional<std::string_view> opt_classe{};   // the class of the element, none when absent
  // True: a stroke of an outline (a section's polygon or plate, the curve of
  // a diagram), of class "contour" unless given another.
  std::optional<bool> opt_contour{};
};
// A path through world points (or pixels).
void utl_04_creer_chemin_svg(std::span<const utl_04_point> tab_xy, const utl_04_chemin_opt& opt = {});

struct utl_04_cercle_opt {
  std::optional<utl_04_couleur> opt_couleur_trait{};        // black
  std::optional<utl_04_couleur> opt_couleur_remplissage{};  // black
  std::optional<double> opt_opacite_remplissage{};
  std::optional<int> opt_epaisseur_trait{};  // 20
  std::optional<bool> opt_transparent{};
};
// A circle of world radius r (scaled by the larger of the two axis scales); its
// last line is left open for the next element.
void utl_04_creer_cercle_svg(utl_04_point xa, double r, const utl_04_cercle_opt& opt = {});
// A rectangle of top-left corner xa, width l and height h (world units).
void utl_04_creer_rectangle_svg(utl_04_point xa, double l, double h, const utl_04_cercle_opt& opt = {});
void utl_04_creer_triangle_svg(utl_04_point xa, utl_04_point xb, utl_04_point xc);
void utl_04_creer_contour_rectangle_svg(utl_04_point xa, utl_04_point xb, utl_04_point xc, utl_04_point xd);

struct utl_04_texte_opt {
  std::optional<bool> opt_coordonnes_globales{};      // true: x and delta are pixels
  std::optional<utl_04_couleur> opt_couleur_trait{};  // black
  std::optional<std::string_view> opt_taille_police{};
  std::optional<std::string_view> opt_epaisseur_police{};
  std::optional<int> opt_angle_degree{};  // 0
  std::optional<bool> opt_ancre_fin{};    // true: the text ends at x shifted by delta
  // The class of the text element, naming what it is: "valeur-axe-x",
  // "nom-axe-y" (the axes' values and names), "numero" (a point's number).
  std::optional<std::string_view> opt_classe{};
};
// A text at x shifted by delta (rotated about x): it starts there, or ends
// there with opt_ancre_fin.
void utl_04_ecrire_texte_svg(std::string_view texte, utl_04_point x, utl_04_point delta,
                             const utl_04_texte_opt& opt = {});

// A box of the drawing in pixels (x to the right, y downward).
struct utl_04_boite_pixels {
  double gauche = 0.0, haut = 0.0, droite = 0.0, bas = 0.0;
};
// A stroke of an axis in pixels: a line from a to b painted demi_largeur on
// each side, its ends cut square.
struct utl_04_trait_pixels {
  utl_04_point a{}, b{};
  double demi_largeur = 0.0;
};
// The strokes of the axes drawn since the last document header (their
// lines and ticks, the lines given opt_sans_texte_dessus), which the texts
// placed after them keep off, as do they the boxes of the arrow heads.
std::span<const utl_04_trait_pixels> utl_04_traits_svg();
// Whether a text of box b meets a stroke of an axis or an arrow head drawn
// since the header, or comes nearer to one than `marge` pixels.
bool utl_04_boite_sur_trait_svg(const utl_04_boite_pixels& b, double marge);
// The strokes of the drawing drawn since the last document header: each
// side of its lines, paths and arcs (an arc as 8 chords) but the lines of its
// frame (utl_04_ligne_opt::opt_cadre) and those given opt_sans_texte_dessus
// (strokes of axes), which the names and values of the axes keep off, as
// they do the circles and rectangles drawn (a bar's dot).
std::span<const utl_04_trait_pixels> utl_04_traits_dessin_svg();
// Whether a text of box b meets a stroke of the drawing, a circle or a
// rectangle drawn since the header, or comes nearer to one than `marge`
// pixels.
bool utl_04_boite_sur_dessin_svg(const utl_04_boite_pixels& b, double marge);
// The least gap between a text and the strokes of an axis (its line, ticks
// and arrow head) that it is placed off, as a part of its font size.
inline constexpr double utl_04_part_ecart_trait = 0.25;
// A viewer draws a text a little beyond the box the library takes it to
// have (its outline's stroke, a glyph's overhang): a text that keeps off the
// strokes of the axes and the arrow heads keeps at least this many pixels
// off them.
inline constexpr double utl_04_marge_trait_px = 1.0;
// Whether two boxes overlap (boxes that touch do not).
bool utl_04_boites_chevauchent(const utl_04_boite_pixels& a, const utl_04_boite_pixels& b);
// The size that a text is taken to have, from its font size, by every
// element that places itself off texts or keeps texts inside the drawing:
// the font size above the baseline and a quarter of it below (more than any
// of the usual default fonts of the viewers reaches: DejaVu 0.93 and 0.24,
// Liberation 0.91 and 0.22); as wide as the widest of them draws it: see
// utl_04_largeur_texte_px.
inline constexpr double utl_04_taille_police_defaut = 16.0;
inline constexpr double utl_04_part_hauteur_texte = 1.0;
inline constexpr double utl_04_part_jambage = 0.25;
// The width in pixels of the text (Latin-1 bytes, one character each) in a
// font of `police` pixels: the sum of its characters' advances in the widest
// of DejaVu Sans, DejaVu Serif, Liberation Sans and Liberation Serif (Arial
// and Times New Roman draw as these two), rounded up to a hundredth of the
// font size (a digit 0.64, from DejaVu; "Y" 0.73, from Times; "M" 1.03).
double utl_04_largeur_texte_px(std::string_view texte, double police);
// Where the legend's names start, pixels from the drawing's left edge.
inline constexpr double utl_04_x_texte_legende = 80.0;
// The lines a legend's name (cut to utl_04_lg_nom_legende characters, without
// its trailing blanks) takes in the legend's font from utl_04_x_texte_legende:
// one when it ends within utl_04_largeur_lisible_px of that font; else cut
// by the rule of the text note's long lines (utl_02_int_couper_lignes),
// measured as drawn (utl_04_largeur_texte_px, a character that the drawing
// escapes as the one it shows), so that no line runs past that width. Every
// character is kept but the blank where a line ends.
std::vector<std::string> utl_04_lignes_legende(std::string_view nom);
// The font size in pixels of a text written with the size option `taille`: a
// number of pixels ("12", "12px", blanks around it allowed) or a percentage
// of the default size ("50%"); the default size without one, and for a size
// that is not a positive finite number in one of these forms.
double utl_04_taille_police_px(std::optional<std::string_view> taille);
// The box, in pixels, of the text written at the pixel point x shifted by the
// pixel offset delta with the options opt (its rotation and anchor included),
// without the blanks around the text, which a viewer drops.
utl_04_boite_pixels utl_04_boite_texte_svg(std::string_view texte, utl_04_point x, utl_04_point delta,
                                           const utl_04_texte_opt& opt = {});
// The boxes of the texts written since the last document header (its axes'
// values and names among them), in the order written.
std::span<const utl_04_boite_pixels> utl_04_boites_textes_svg();
// A place of a text: its offset from its point (world lengths, or pixels with
// opt_coordonnes_globales), whether it ends there, and its own point when it
// is not the one given to the writer.
struct utl_04_place_texte {
  utl_04_point decalage;
  bool ancre_fin = false;
  std::optional<utl_04_point> point{};
};
// Writes the text at x from the first of `places` where it lies inside the
// declared drawing and overlaps no text written since the header, so that
// texts are never written over one another; false, with nothing written,
// when every place is taken.
bool utl_04_ecrire_texte_libre_svg(std::string_view texte, utl_04_point x, std::span<const utl_04_place_texte> places,
                                   const utl_04_texte_opt& opt = {});
// A point's number, written when the drawing ends (utl_04_finaliser_svg),
// after every other text of the drawing, in the order given: at the first of
// `places` where it lies inside the declared drawing, overlaps no circle
// drawn (but the circles that hold its own point) and comes no nearer to a
// text along its line than a quarter of its font size (two numbers side by
// side never read as one), as utl_04_ecrire_texte_libre_svg places a text.
// A number with no free place is left out; the drawing then says under
// everything else how many it left out (utl_04_texte_numeros_omis:
// "Num\xE9ros de points omis faute de place : 120 sur 186" for 120 numbers
// of 186 left out), so that the values of the axes and the names come first
// and a number never lies on a value, a name, another number or a dot.
void utl_04_ecrire_numero_svg(std::string_view texte, utl_04_point x, std::span<const utl_04_place_texte> places,
                              const utl_04_texte_opt& opt = {});
// The text that says how many of the points' numbers a drawing left out.
std::string utl_04_texte_numeros_omis(int omis, int total);
// A label of a mark (a centroid's "Cg", a principal axis's name), written
// when the drawing ends, after every other text but the points' numbers, in
// the order given: at the first of `places` where it lies inside the
// declared drawing and meets no text, no stroke of an axis and no arrow head
// (utl_04_boite_sur_trait_svg, a pixel apart at least), else at the first
// of them, so that a label is never left out.
void utl_04_ecrire_etiquette_svg(std::string_view texte, utl_04_point x, std::span<const utl_04_place_texte> places,
                                 const utl_04_texte_opt& opt = {});
// The places of a text around a mark drawn at x within `demi` pixels of it
// each way, x and the places' offsets in pixels with opt_coordonnes_globales,
// else in world units, as the text primitive takes them: the text's
// box clear of that square by a gap (utl_04_part_ecart_trait of its font),
// its centre toward each of 16 directions a sixteenth of a turn apart, the
// nearest to `direction` first (degrees, counterclockwise from the right, as
// the page shows it); with `anneaux` 2 or 3, then the same a line and two
// lines of the text farther, so that one of them clears lines crossing at
// the mark.
std::vector<utl_04_place_texte> utl_04_places_autour_svg(std::string_view texte, utl_04_point x, double demi,
                                                         double direction, const utl_04_texte_opt& opt = {},
                                                         int anneaux = 3);

struct utl_04_fleche_opt {
  std::optional<double> opt_largeur{};        // 2.0
  std::optional<double> opt_grossissement{};  // 1.0
  std::optional<double> opt_queue{};          // tail length, none
  std::optional<double> opt_pixels{};         // the head's size in pixels, in place of the magnification's
};
// An arrow head with its tip at xa, pointing along (sin theta, -cos theta) in
// world axes (theta in degrees): 0 toward decreasing y, 90 toward increasing x.
// Its length and half-width are one size: 0.1 x magnification world units
// measured along its direction (or opt_pixels pixels), at most a twentieth of
// the window's smaller side; its tail is 10 x opt_queue times that size
// (before the bound), along its direction.
void utl_04_ecrire_fleche_svg(utl_04_point xa, utl_04_couleur couleur_trait, utl_04_couleur couleur_remplissage,
                              double theta, const utl_04_fleche_opt& opt = {});

struct utl_04_arc_opt {
  std::optional<utl_04_couleur> opt_couleur_trait{};  // black
  std::optional<double> opt_largeur{};                // 2.0
  std::optional<double> opt_grossissement{};          // the last one given (1.0 at first)
  std::optional<bool> opt_fleche_1{};
  std::optional<bool> opt_fleche_2{};
};
// A quarter-turn arc (quadratic curve) about xa, with optional arrow heads at its ends.
void utl_04_ecrire_arc_svg(utl_04_point xa, double theta, const utl_04_arc_opt& opt = {});

// Definitions, named figures and their uses.
void utl_04_liste_definitions_debut();
void utl_04_liste_definitions_fin();
void utl_04_encapsuler_figure_debut(std::string_view nom_figure);
void utl_04_encapsuler_figure_fin();
// A use of the figure `nom_groupe` shifted by the world lengths (x, y).
void utl_04_ecrire_groupe(std::string_view nom_groupe, double x, double y);

// ---------------------------------------------------------------------------
// Document header and end, axes, grid and legend.

// The document header, then the grid and the axes whose switches are on.
// The document is held until its end, so that its header declares what the
// end adds below the window.
void utl_04_entete_svg();
// The axes the header held back (utl_04_initialise_svg_opt::
// opt_axes_apres_dessin): drawn now, at their place after the grid; nothing
// when there are none.
void utl_04_afficher_axes_svg();
// The axes the header held back (utl_04_afficher_axes_svg); the labels and
// the points' numbers held back (utl_04_ecrire_numero_svg) and, when some
// were left out, the line under the window that says so, below the others
// and below every text it would meet there (an axis's values that run down
// past the window); the legend when its switch is on (its lines 20 pixels
// apart at least, a line of its 16-pixel font); then the end of the
// document, which is written whole to the drawing unit, its declared size
// grown by that line.
void utl_04_finaliser_svg();
struct utl_04_axe_opt {
  std::optional<std::string_view> opt_label{};
  std::optional<std::string_view> opt_taille_police{};
  std::optional<std::string_view> opt_epaisseur_police{};
  // The axis's unit, written after its label (the one of the drawing's
  // initialisation when absent).
  std::optional<std::string_view> opt_unite{};
  // The size in pixels of an arrow head at the axis's positive end, drawn
  // when the axis runs through the origin (not along the window's edge) and
  // the head's points lie inside the declared drawing; none when absent. The
  // horizontal axis's texts keep off a head of its size on the vertical axis.
  std::optional<double> opt_fleche{};
};
// The axes with their ticks, values and labels, the label followed by the
// axis's unit ("Y (m)"); the values are texts of class "valeur-axe-x" or
// "valeur-axe-y", the label "nom-axe-x" or "nom-axe-y", the line of class
// "trait-axe-x" or "trait-axe-y", the ticks "graduation-x" or "graduation-y".
// The label and the values lie clear of the axis's line, ticks and arrow head
// by utl_04_part_ecart_trait of their font (a value of the horizontal axis
// starts below the tick's lower end, a value left of the vertical axis ends
// that far short of its tick where it lies beside it, a label is moved off the
// line), and are placed off the strokes and the texts drawn before; the axis's
// strokes are then kept off by what is placed after. The horizontal axis's
// texts also keep off the strokes of the vertical axis, drawn after it: its
// label moves along the axis to end left of them (or start right of them). The
// vertical axis's label goes to the other side of its axis where its own side
// would take it out of the declared drawing. Each axis runs through the origin
// or, when the origin lies outside the window, along the window's edge nearest
// to it (utl_04_croisement_axes_svg); its values and its label lie on the
// window's side of it, but for a value whose places there are taken (by a
// stroke, a text or the other axis): it goes past the axis, out of the
// window, the declared drawing growing downward or to the right to hold it
// while its print keeps its scale. Ticks run from where the other axis
// crosses to 0.9 of the way to each end of the range. A value that the
// axis's format cannot write is written in "(G10.3)".
void utl_04_afficher_axex_svg(const utl_04_axe_opt& opt = {});
void utl_04_afficher_axey_svg(const utl_04_axe_opt& opt = {});
// The world point where the axes cross: the origin, each coordinate brought
// inside the window.
utl_04_point utl_04_croisement_axes_svg();
void utl_04_afficher_grille_svg();

// ---------------------------------------------------------------------------
// X-y graphs: a table of curves sharing one column of abscissae (column 1, the
// ordinates of curve i in column i + 1), drawn with grid, axes and legend.

struct utl_04_graphique_opt {
  std::optional<bool> opt_proportion{};               // same scale on both axes; kept from call to call
  std::optional<std::string_view> opt_label_axe_x{};  // cut to 5 characters
  std::optional<std::string_view> opt_label_axe_y{};
  std::optional<std::string_view> opt_unite_axe_x{};  // written after the label
  std::optional<std::string_view> opt_unite_axe_y{};
  // Points that the window holds besides the curves (utl_04_editer_graphique_svg
  // only), for the elements the caller draws after the curves.
  std::span<const utl_04_point> opt_points_cadre{};
  // The names of the two axes when they measure one quantity (the two moments
  // of a diagram at fixed N): both are drawn at one scale where the window
  // stays readable (utl_04_meme_echelle), else the caption of unequal scales
  // says by how much they differ.
  std::optional<std::array<std::string_view, 2>> opt_axes_meme_grandeur{};
  // True: the curves are outlines (the closed curve of an interaction
  // diagram), of class "contour" (utl_04_chemin_opt::opt_contour).
  std::optional<bool> opt_courbes_contour{};
};
// Writes the graph into the file `path_svg` + `nom_svg` + ".svg" on `unit_svg`
// (opened and closed here unless already open) and embeds it in the HTML note.
void utl_04_ecrire_graphique_svg(std::string_view nom_svg, std::string_view path_svg, int unit_svg,
                                 std::span<const double> absc, const utl_01_grille<double>& tab_donnees,
                                 const std::vector<std::string>& tab_legende, const utl_04_graphique_opt& opt = {});
// Writes one graph on the open unit `unite_l`; `taille_fenetre_tot` receives the
// size to embed it with. Its axes are drawn once its curves are, off them
// (utl_04_initialise_svg_opt::opt_axes_apres_dessin). With
// `opt_ne_pas_finaliser` the caller adds elements and ends the document
// itself: its strokes drawn before it calls utl_04_afficher_axes_svg are kept
// off by the axes' texts, its texts placed after keep off the axes.
void utl_04_editer_graphique_svg(const utl_01_grille<double>& tab_xy_graphique,
                                 const std::vector<std::string>& tab_titres, int unite_l,
                                 std::array<int, 2>& taille_fenetre_tot, const utl_04_graphique_opt& opt = {},
                                 std::optional<bool> opt_ne_pas_finaliser = {});
// The tick step of an axis over a range of length `etendue`, as the graphs
// choose it: ceiling(etendue / u / nb) x u, about `nb` steps, with the unit u
// 100, 10, 1, 0.1, 0.01 for a range above 1000, 100, 10, 1, 0.1, and below
// that the power of ten that the range holds more than 10 and at most 100
// times (0.001 for a range above 0.01): with nb = 15, 7.5 to 15 steps over
// the range, so that an axis has at least 4 values whatever its size.
double utl_04_pas_graduations(double etendue, int nb = utl_04_svg_nb_x_grille);
// The ranges of a window of `taille_fenetre` pixels widened so that both axes
// have one scale: the range drawn at more pixels per unit is widened about its
// centre to the scale of the other. Unless the widened range would be more
// than utl_04_elargissement_max times as long (its data would fill less than
// a quarter of the window across it): the ranges are then left as they are.
// True when the two scales are equal.
inline constexpr double utl_04_elargissement_max = 4.0;
bool utl_04_meme_echelle(std::array<int, 2> taille_fenetre, std::array<double, 2>& x_min_max,
                         std::array<double, 2>& y_min_max);
// The number format of the tick values of an axis of step `pas` over [mini,
// maxi]: "(G10.3)", unless its values would mix the fixed and the exponent
// forms (0.500E-01 beside 0.100); then fixed point with the decimals of the
// step, at least one.
std::string utl_04_format_graduations(double pas, double mini, double maxi);
// Window, ranges, steps and value formats of a graph of the curve table; with
// `meme_echelle`, both axes at one scale where utl_04_meme_echelle can, ticked
// then at one step, that of the shorter range.
void utl_04_preparation_graphe_svg(const utl_01_grille<double>& tab_xy_graphique, std::array<int, 2>& taille_fenetre,
                                   std::array<double, 2>& x_min_max, std::array<double, 2>& y_min_max,
                                   double& dx_grille, double& dy_grille, std::string& fmt_valeurs_x,
                                   std::string& fmt_valeurs_y, std::optional<bool> opt_proportion = {},
                                   double* opt_coefficient = nullptr, bool meme_echelle = false);
// The first `nb_couleurs` colours of the series cycle.
void utl_04_couleurs_graphe_svg(int nb_couleurs, std::vector<utl_04_couleur>& mat_couleurs);
struct utl_04_serie_opt {
  const std::vector<std::string>* opt_tab_noms_legende = nullptr;
  const std::vector<utl_04_couleur>* opt_mat_couleur_trait = nullptr;
  std::optional<utl_04_couleur> opt_couleur_remplissage{};
  std::optional<double> opt_largeur{};
  std::optional<bool> opt_contour{};  // the paths are outlines (utl_04_chemin_opt)
};
// One path per curve, recorded for the legend when names are given.
void utl_04_creer_serie_svg(const utl_01_grille<double>& mat_serie, const utl_04_serie_opt& opt = {});
