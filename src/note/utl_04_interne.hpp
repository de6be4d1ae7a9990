// Drawing state of the SVG library shared by its source files, the transform
// and the output helpers. Only the drawing library (and its tests) include it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "note/utl_04_dessin.hpp"
#include "platform/chaine.hpp"

// The drawing under way. utl_04_initialise_svg sets its window, ranges,
// value formats and axis labels; the grid steps and the grid, legend and axis
// switches keep the values of the drawing before unless given, and every
// drawing of the program gives them all (section, shear and graph drawings),
// so that nothing of one drawing, nor of the command that made it, carries
// over to the next.
extern int glb_unit_html_svg;
extern std::array<int, 2> glb_taille_fenetre;
extern std::array<double, 2> glb_x_min_max;
extern std::array<double, 2> glb_y_min_max;
extern double glb_dx_grille;
extern double glb_dy_grille;
extern bool glb_afficher_grille;
extern bool glb_afficher_axex;
extern bool glb_afficher_axey;
extern bool glb_afficher_legende;
extern int glb_taille_y_legende;
extern chaine<20> glb_fmt_valeurs_x;
extern chaine<20> glb_fmt_valeurs_y;
extern chaine<5> glb_label_axe_x;
extern chaine<5> glb_label_axe_y;
// The units of the axes (empty for none), written after their labels.
extern std::string glb_unite_axe_x;
extern std::string glb_unite_axe_y;
// The lines the header writes under the window.
extern std::vector<std::string> glb_legende_sous_fenetre;
extern int glb_nb_series;
extern std::array<chaine<utl_04_lg_nom_legende>, utl_04_nb_max_series> glb_tab_legende;
extern std::array<utl_04_couleur, utl_04_nb_max_series> glb_tab_couleur_legende;
// What the last document header declared: the room below the window that its
// horizontal axis's values take (pixels), and the whole size (width, height).
extern int glb_debord_bas;
extern std::array<int, 2> glb_taille_declaree;
// The names of the axes of a drawing whose two axes measure one quantity
// (empty when they do not).
extern std::array<std::string, 2> glb_axes_meme_grandeur;
// The least width of the declared drawing, pixels (0: the window's).
extern int glb_largeur_min;
// The boxes of the texts written since the last document header, in pixels.
extern std::vector<utl_04_boite_pixels> glb_boites_textes;
// The boxes of the circles (and rectangles) drawn since the last document
// header, in pixels.
extern std::vector<utl_04_boite_pixels> glb_boites_cercles;
// A point's number held back until the drawing ends: its text, its point and
// its places in pixels, and the options of its text (their texts kept here).
struct utl_04_int_numero {
  std::string texte;
  utl_04_point point;
  std::vector<utl_04_place_texte> places;
  utl_04_couleur couleur;
  std::optional<std::string> taille_police, epaisseur_police, classe;
};
extern std::vector<utl_04_int_numero> glb_numeros;
// The labels held back (utl_04_ecrire_etiquette_svg), kept as the numbers.
extern std::vector<utl_04_int_numero> glb_etiquettes;
// The strokes of the axes and the boxes of the arrow heads (grown by half
// their stroke) drawn since the last document header, in pixels.
extern std::vector<utl_04_trait_pixels> glb_traits;
extern std::vector<utl_04_boite_pixels> glb_boites_fleches;
// The strokes of the drawing drawn since the last document header (every
// side of its lines and paths but those of its frame), in pixels.
extern std::vector<utl_04_trait_pixels> glb_traits_dessin;
// The filled paths drawn since the last document header (a section's
// polygons, the bands of the shear drawings), their points in pixels.
extern std::vector<std::vector<utl_04_point>> glb_surfaces;
// The width of a line or a path drawn without one.
inline constexpr double utl_04_int_largeur_defaut = 2.0;
// Records the sides of a path through the pixel points `points` (closed by
// a side back to the first when `ferme`), painted `largeur` wide, as strokes
// of the drawing.
void utl_04_int_retenir_traits(std::span<const utl_04_point> points, bool ferme, double largeur);
// The axes of the header held back (utl_04_initialise_svg_opt::
// opt_axes_apres_dessin): whether they are still to be drawn, and the place
// in the held document where they go (after the grid).
extern bool glb_axes_apres_dessin;
extern bool glb_axes_en_attente;
extern std::size_t glb_place_axes;
// The box in pixels of the head that utl_04_ecrire_fleche_svg draws with
// these arguments, grown by half its stroke.
utl_04_boite_pixels utl_04_int_boite_fleche(utl_04_point xa, double theta, const utl_04_fleche_opt& opt);
// Writes the labels held back, each at its first free place, and forgets them.
void utl_04_int_ecrire_etiquettes();
// A length in pixels that is the rounding of a position.
inline constexpr double utl_04_int_arrondi_px = 1e-9;
// The bottom of what a drawing places inside it (pixels): the declared
// drawing's, or, in a graph, the top of its legend band, which lies below the
// room of the horizontal axis's values, across the whole drawing; the legend,
// written when the drawing ends, keeps it for itself.
double utl_04_int_bas_permis();
// Whether the box b (pixels) lies inside the declared drawing and above a
// graph's legend band (utl_04_int_bas_permis), but for a rounding (a text
// whose top is placed on the window's top edge).
bool utl_04_int_dans_dessin(const utl_04_boite_pixels& b);

// Whether utl_04_ecrire_texte_libre_svg would write the text at x from
// `place`: inside the declared drawing, off the texts and the strokes of the
// axes.
bool utl_04_int_place_libre(std::string_view texte, utl_04_point x, const utl_04_place_texte& place,
                            const utl_04_texte_opt& opt);

// The document under way: from its header to its end, what the drawing
// writes is held here (the bytes, a line end after each ending write), to be
// written to the unit `glb_unite_document` after its header when it ends.
extern bool glb_document_en_cours;
extern int glb_unite_document;
extern std::string glb_document;
// Writes the held document to its unit, after its header declaring
// glb_taille_declaree; nothing when no document is held.
void utl_04_int_ecrire_document();
// Writes the numbers held back (utl_04_ecrire_numero_svg), in their order,
// each at its first free place, and forgets them; returns how many of them
// were left out.
int utl_04_int_ecrire_numeros();

// World to pixel: abscissa, ordinate (downward), lengths along x and along y.
double loc_x_glob(double x);
double loc_y_glob(double y);
double loc_distx_glob(double d);
double loc_disty_glob(double d);

// A range of no extent (or not finite) becomes one unit on each side of its
// value; true when it was so.
bool utl_04_int_elargir_etendue_nulle(std::array<double, 2>& r);

// The ticks of an axis of step `pas` over the range [mini, maxi]. The other
// axis crosses at c, the origin brought inside the range; the ticks are pas,
// 2 pas, ... while below c + 0.9 (maxi - c), then -pas, -2 pas, ... while
// above c + 0.9 (mini - c) (with c = 0: 0.9 maxi and 0.9 mini), each reached
// by repeated addition (from the multiple of the step next to the range when
// the range lies away from the origin), those outside the range left out. A
// step under a 200th of the range is made ten times coarser until it is not:
// at most 200 ticks. None for a step that is not positive or a range that is
// not finite.
std::vector<double> utl_04_int_graduations(double pas, double mini, double maxi);

// Writes on the drawing unit, ending the line or leaving it open.
void utl_04_int_svg(std::string_view texte);
void utl_04_int_svg_suite(std::string_view texte);

// A number edited by a format text, without its leading and trailing blanks.
std::string utl_04_int_nombre(std::string_view format, double v);
// Every number written in an attribute of a drawing is finite and fits its
// field: a value is bounded to +-utl_04_int_borne_pixels (a pixel coordinate
// that far lies ten thousand windows away; not a number becomes 0), and a
// value too wide for its field Fw.d (or Iw) is written in a field wide enough
// for it instead of asterisks.
inline constexpr double utl_04_int_borne_pixels = 1.0e7;
// Fw.d as so written, with its blanks; Fw.d without its blanks; Iw with its
// blanks; and the three components of a colour in I3, separated by ",".
std::string utl_04_int_f_champ(double v, int w, int d);
std::string utl_04_int_f(double v, int w, int d);
std::string utl_04_int_i_champ(long long v, int w);
std::string utl_04_int_rgb(const utl_04_couleur& c);
// Stops the run when a component of a colour lies outside 0 to 255.
void utl_04_int_verifier_couleur(const utl_04_couleur& c, std::string_view message);
