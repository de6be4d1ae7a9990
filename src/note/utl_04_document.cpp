// Frame of an SVG drawing: document header and end, axes with ticks, values and
// labels, grid, and the legend band below the window.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "note/utl_02_interne.hpp"
#include "note/utl_04_dessin.hpp"
#include "note/utl_04_interne.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {

constexpr utl_04_couleur loc_couleur_axe{50, 50, 50};
constexpr double loc_largeur_axe = 1.5;
constexpr utl_04_couleur loc_couleur_grille{180, 180, 180};
constexpr double loc_largeur_grille = 0.5;
// Ticks stop at 0.9 of the way from where the other axis crosses to each end
// of the range; the texts of the horizontal axis are shifted by (2, -0.2) of its
// tick half-length (both factors are single-precision values).
constexpr double loc_fin_graduations = 0.8999999761581421;
constexpr double loc_decalage_valeur_x = 0.20000000298023224;
// An axis label lies half a step of the other axis from its axis (the
// vertical axis's label from the window's top), at most this fraction of
// that range, so that a step as long as the window or longer keeps it inside.
constexpr double loc_part_max_label = 0.05;
// Legend: left margin and line length, in pixels (its names start at
// utl_04_x_texte_legende).
constexpr double loc_marge_legende = 25.0;
constexpr double loc_long_trait_legende = 30.0;
// Most ticks (or grid lines) of one axis inside the window: a drawing 800
// pixels wide then shows them 4 pixels apart at the closest. A step too small
// for its range (a section 100 km long ticked every metre) is made ten times
// coarser until the window holds no more than this, so that no range of
// finite values can write an endless run of ticks.
constexpr double loc_max_traits = 200.0;

// The step of the ticks of [mini, maxi]: `pas` times ten as often as needed for
// the range to hold at most loc_max_traits of them; 0 (no tick) for a step
// that is not positive or a range that is not finite.
double loc_pas_borne(double pas, double mini, double maxi) {
  const double etendue = maxi - mini;
  if (!(pas > 0.0) || !std::isfinite(pas) || !std::isfinite(etendue)) return 0.0;
  while (etendue / pas > loc_max_traits) {
    pas *= 10.0;
    if (!std::isfinite(pas)) return 0.0;
  }
  return pas;
}

// Calls `faire` for v = pas, 2 pas, ... (or -pas, -2 pas, ... when `negatif`),
// each reached by repeated addition, while `continuer(v)`; the run starts at
// the last multiple of the step before the window's near end `debut` (taken
// on the side of the run), so that a window far from the origin is not reached
// step by step. `pas` comes from loc_pas_borne: at most loc_max_traits + 2
// values. Nothing is done for a step of 0.
template <class Continuer, class Faire>
void loc_parcourir(double pas, bool negatif, double debut, Continuer continuer, Faire faire) {
  if (!(pas > 0.0)) return;
  const double n0 = std::floor(std::max(negatif ? -debut : debut, 0.0) / pas);
  double v = n0 > 1.0 ? n0 * pas : pas;
  if (negatif) v = -v;
  for (int n = 0; n < static_cast<int>(loc_max_traits) + 2 && continuer(v); ++n) {
    faire(v);
    const double suivant = negatif ? v - pas : v + pas;
    if (suivant == v) break;
    v = suivant;
  }
}

// The lines under the window (the caption of unequal scales and the caller's
// lines): font size (the "12px" of its texts), left margin, distance between
// their baselines (the first one that far below the band's top), in pixels,
// for that font size (both grow with a larger font).
constexpr double loc_police_echelles = 12.0;
constexpr double loc_marge_echelles = 5.0;
constexpr double loc_interligne_echelles = 15.0;

// The lines under the window of the drawing under way: their font and the
// distance between their baselines (pixels), the top of their band (the
// first baseline lies one spacing below it), how many are written, and the
// declared height that ends their band (that of the header, grown by the
// lines written after it).
double loc_police_lignes = loc_police_echelles;
double loc_interligne_lignes = loc_interligne_echelles;
double loc_haut_lignes = 0.0;
std::size_t loc_nb_lignes = 0;
int loc_fin_lignes = 0;

// Pixels that n lines under the window take: their baselines, one spacing
// apart, and the last one's descent, less a pixel (two lines of 12 pixels
// take 32 pixels); none for no line.
int loc_bande_lignes(std::size_t n) {
  if (n == 0) return 0;
  return static_cast<int>(std::ceil(static_cast<double>(n) * loc_interligne_lignes +
                                    utl_04_part_jambage * loc_police_lignes)) - 1;
}

// The baseline of the line under the window of index i (0 for the first).
double loc_base_ligne(std::size_t i) { return loc_haut_lignes + loc_interligne_lignes * (i + 1.0); }

// Writes the line under the window `texte` on the baseline `base`.
void loc_ligne_sous_fenetre(const std::string& texte, double base) {
  utl_04_ecrire_texte_svg(texte, {loc_marge_echelles, base}, {0.0, 0.0},
                          {.opt_coordonnes_globales = true,
                           .opt_taille_police = utl_04_texte_police_px(loc_police_lignes)});
}

// The baseline, `base` or below it, where the line under the window `texte`
// meets no text written (an axis's values that run down past the window, out
// of a section next to its edge): the line goes down past each text it meets.
double loc_base_libre(const std::string& texte, double base) {
  const std::string taille = utl_04_texte_police_px(loc_police_lignes);
  const utl_04_texte_opt opt{.opt_coordonnes_globales = true, .opt_taille_police = taille};
  for (;;) {
    const utl_04_boite_pixels b = utl_04_boite_texte_svg(texte, {loc_marge_echelles, base}, {0.0, 0.0}, opt);
    const auto sur = std::find_if(glb_boites_textes.begin(), glb_boites_textes.end(),
                                  [&](const utl_04_boite_pixels& t) {
                                    return utl_04_boites_chevauchent(b, t) && t.bas - b.haut > utl_04_int_arrondi_px;
                                  });
    if (sur == glb_boites_textes.end()) return base;
    base += sur->bas - b.haut;
  }
}

// The width a line under the window takes with its margins, pixels.
double loc_largeur_ligne(const std::string& texte) {
  return 2.0 * loc_marge_echelles + utl_04_largeur_texte_px(texte, loc_police_lignes);
}

// True when v lies in [mini, maxi]: an element outside the window is not drawn.
bool loc_dans(double v, double mini, double maxi) { return v >= mini && v <= maxi; }

// The name of an axis as written, without blanks around it: the label given,
// else the default one when it is not blank; then the axis's unit, the one
// given, else the drawing's (utl_04_nom_axe).
std::optional<std::string> loc_label(const utl_04_axe_opt& opt, const chaine<5>& defaut,
                                     const std::string& unite_defaut) {
  if (!opt.opt_label && defaut.est_blanc()) return std::nullopt;
  std::string_view l = sans_blancs_fin(opt.opt_label ? *opt.opt_label : defaut.vue());
  l.remove_prefix(std::min(l.find_first_not_of(' '), l.size()));
  return utl_04_nom_axe(l, opt.opt_unite.value_or(unite_defaut));
}

// A line of an axis (its own line or a tick) of class `classe`; a tick
// whose value the outlines left out (`valeur_sous_contour`) says so
// (data-valeur="sous-contour").
void loc_trait_axe(utl_04_point a, utl_04_point b, std::string_view classe, bool valeur_sous_contour = false) {
  utl_04_ligne_opt o{
      .opt_couleur = loc_couleur_axe, .opt_largeur = loc_largeur_axe, .opt_classe = classe, .opt_cadre = true};
  if (valeur_sous_contour) o.opt_donnee = std::array<std::string_view, 2>{"valeur", "sous-contour"};
  utl_04_creer_ligne_svg(a, b, o);
}

// v brought inside [mini, maxi].
double loc_borner(double v, double mini, double maxi) { return std::max(mini, std::min(v, maxi)); }

// A tick value as the axis's format writes it, without blanks; in "(G10.3)"
// when that format cannot write it (asterisks, or no text).
std::string loc_valeur(const chaine<20>& format, double v) {
  std::string t = utl_04_int_nombre(format.trim(), v);
  if (t.empty() || t.find('*') != std::string::npos) t = utl_04_int_nombre("(G10.3)", v);
  return t;
}

// Half the step `pas`, at most loc_part_max_label of the range [mini, maxi].
double loc_demi_pas(double pas, double mini, double maxi) {
  const double borne = loc_part_max_label * (maxi - mini);
  return pas > 0.0 && pas / 2.0 < borne ? pas / 2.0 : borne;
}

// The length in pixels of the longest value of an axis whose ticks are
// `graduations`, written with `format` in a font of `police` pixels.
double loc_plus_longue_valeur(const std::vector<double>& graduations, const chaine<20>& format, double police) {
  double l = 0.0;
  for (const double v : graduations) l = std::max(l, utl_04_largeur_texte_px(loc_valeur(format, v), police));
  return l;
}

// What an axis draws that its own texts keep off, in pixels: the band of
// its line, those of its ticks and the box of its arrow head.
using loc_elements_axe = std::vector<utl_04_boite_pixels>;

// The band in pixels that a line of an axis from a to b (world) paints.
utl_04_boite_pixels loc_bande(utl_04_point a, utl_04_point b) {
  const utl_04_point p = utl_04_pixels_svg(a), q = utl_04_pixels_svg(b);
  const double e = loc_largeur_axe / 2.0;
  const bool horizontale = std::abs(q[1] - p[1]) < std::abs(q[0] - p[0]);
  return {std::min(p[0], q[0]) - (horizontale ? 0.0 : e), std::min(p[1], q[1]) - (horizontale ? e : 0.0),
          std::max(p[0], q[0]) + (horizontale ? 0.0 : e), std::max(p[1], q[1]) + (horizontale ? e : 0.0)};
}

// b shifted by d pixels along x (`selon_y` false) or y.
utl_04_boite_pixels loc_decalee(utl_04_boite_pixels b, bool selon_y, double d) {
  if (selon_y) return {b.gauche, b.haut + d, b.droite, b.bas + d};
  return {b.gauche + d, b.haut, b.droite + d, b.bas};
}

// The shift (pixels, 0 or more) of the box b of a text in the direction
// `sens` (+1 or -1) along x (`selon_y` false) or y that takes it `ecart`
// pixels clear of every element it would meet.
double loc_degager(const utl_04_boite_pixels& b, bool selon_y, double sens, const loc_elements_axe& elements,
                   double ecart) {
  double s = 0.0;
  for (std::size_t passe = 0; passe <= elements.size(); ++passe) {
    bool deplacee = false;
    for (const utl_04_boite_pixels& e : elements) {
      const utl_04_boite_pixels c = loc_decalee(b, selon_y, sens * s);
      if (!utl_04_boites_chevauchent({c.gauche - ecart, c.haut - ecart, c.droite + ecart, c.bas + ecart}, e)) continue;
      const double debut = selon_y ? b.haut : b.gauche, fin = selon_y ? b.bas : b.droite;
      const double e_debut = selon_y ? e.haut : e.gauche, e_fin = selon_y ? e.bas : e.droite;
      s = std::max(s, sens > 0.0 ? e_fin + ecart - debut : fin + ecart - e_debut);
      deplacee = true;
    }
    if (!deplacee) break;
  }
  return s;
}

// The shift (pixels, signed) of the box b of a text in the direction `sens`
// along x (`selon_y` false) or y that takes it `ecart` pixels clear of the
// elements in its way (loc_degager), or of all of them with `tous`, as if
// it ran across the whole drawing: a text that then slides across that
// direction meets none of them.
double loc_degager_signe(const utl_04_boite_pixels& b, bool selon_y, double sens, const loc_elements_axe& elements,
                         double ecart, bool tous) {
  const double infini = std::numeric_limits<double>::max();
  utl_04_boite_pixels c = b;
  if (tous && selon_y) c.gauche = -infini, c.droite = infini;
  if (tous && !selon_y) c.haut = -infini, c.bas = infini;
  return sens * loc_degager(c, selon_y, sens, elements, ecart);
}

// Where the horizontal axis and its texts lie. The axis runs at y = y0, the
// origin's ordinate brought inside the window; its values and its label lie on
// the window's side of it: below it, or above it when the origin lies below
// the window (the axis then runs along the window's bottom edge) or when the
// values, written down from the axis, would leave the declared drawing and
// fit above it. Their offsets come from the axis's own tick half-length tx,
// in pixels of the x scale: `le` along a value, from the end of its tick, `la`
// across it; a value starts (or ends, above the axis) at least `ecart` beyond
// the other end of its tick and the axis's line, so that neither runs into
// it: `le_dessous` and `le_dessus` are its offsets along it below and above.
struct loc_axe_x {
  double y0 = 0.0, tx = 0.0, ty = 0.0;
  bool dessus = false;
  double le_dessous = 0.0, le_dessus = 0.0, la = 0.0;
  double demi_y = 0.0;  // the label's distance from the axis
  double police = utl_04_taille_police_defaut;
  double ecart = 0.0;       // the gap of the texts from the axis's strokes
  double valeur_max = 0.0;  // the longest value, pixels
  double le(bool au_dessus) const { return au_dessus ? le_dessus : le_dessous; }
};

// The ends of a tick of the horizontal axis, inside the window (an axis
// along an edge has its ticks on the window's side only).
double loc_bas_trait_x(const loc_axe_x& g) { return std::max(g.y0 - g.ty, glb_y_min_max[0]); }
double loc_haut_trait_x(const loc_axe_x& g) { return std::min(g.y0 + g.ty, glb_y_min_max[1]); }

// Pixel ordinate of the end of a tick of the horizontal axis where its value
// begins (below the axis) or ends (above it).
double loc_pied_valeur_x(const loc_axe_x& g, bool dessus) {
  return loc_y_glob(dessus ? loc_bas_trait_x(g) : loc_haut_trait_x(g));
}

// The geometry of the horizontal axis written in a font of `police` pixels;
// with `selon_place`, its values go above it when they do not fit below in
// the declared drawing and fit above.
loc_axe_x loc_geometrie_axe_x(double police, bool selon_place) {
  const auto& [xmin, xmax] = glb_x_min_max;
  const auto& [ymin, ymax] = glb_y_min_max;
  loc_axe_x g;
  g.y0 = loc_borner(0.0, ymin, ymax);
  g.tx = (xmax - xmin) / 100.0;
  g.ty = (ymax - ymin) / 100.0;
  g.dessus = ymin > 0.0;
  g.la = loc_distx_glob(loc_decalage_valeur_x * g.tx);
  g.demi_y = loc_demi_pas(glb_dy_grille, ymin, ymax);
  g.police = police;
  g.ecart = utl_04_part_ecart_trait * police;
  // From the end of its tick, 2 tx along, unless that leaves it short of the
  // tick's other end or of the axis's line.
  const double le = loc_distx_glob(2.0 * g.tx);
  const double y0 = loc_y_glob(g.y0), e = loc_largeur_axe / 2.0;
  const double haut = loc_y_glob(loc_haut_trait_x(g)), bas = loc_y_glob(loc_bas_trait_x(g));
  g.le_dessous = std::max(le, std::max(bas, y0 + e) + g.ecart - haut);
  g.le_dessus = std::max(le, bas - (std::min(haut, y0 - e) - g.ecart));
  g.valeur_max = loc_plus_longue_valeur(utl_04_int_graduations(glb_dx_grille, xmin, xmax), glb_fmt_valeurs_x, police);
  if (selon_place && !g.dessus && loc_pied_valeur_x(g, false) + g.le_dessous + g.valeur_max > glb_taille_declaree[1] &&
      loc_pied_valeur_x(g, true) - g.le_dessus - g.valeur_max >= 0.0)
    g.dessus = true;
  return g;
}

// The elements of the horizontal axis: its line, its ticks at `graduations`
// and the head `fleche` when it has one.
loc_elements_axe loc_elements_axe_x(const loc_axe_x& g, const std::vector<double>& graduations,
                                    const std::optional<utl_04_boite_pixels>& fleche) {
  loc_elements_axe e{loc_bande({glb_x_min_max[0], g.y0}, {glb_x_min_max[1], g.y0})};
  for (const double x : graduations) e.push_back(loc_bande({x, loc_bas_trait_x(g)}, {x, loc_haut_trait_x(g)}));
  if (fleche) e.push_back(*fleche);
  return e;
}

// The elements of the vertical axis: its line, through where the axes
// cross, its ticks and the head `fleche` when it has one.
loc_elements_axe loc_elements_axe_y(const std::optional<utl_04_boite_pixels>& fleche) {
  const auto& [xmin, xmax] = glb_x_min_max;
  const auto& [ymin, ymax] = glb_y_min_max;
  const double x0 = utl_04_croisement_axes_svg()[0];
  const double tx = (xmax - xmin) / 100.0;
  loc_elements_axe e{loc_bande({x0, ymin}, {x0, ymax})};
  for (const double y : utl_04_int_graduations(glb_dy_grille, ymin, ymax))
    e.push_back(loc_bande({std::max(x0 - tx, xmin), y}, {std::min(x0 + tx, xmax), y}));
  if (fleche) e.push_back(*fleche);
  return e;
}

// Whether one of the elements comes within `marge` pixels of the box b.
bool loc_rencontre(const utl_04_boite_pixels& b, const loc_elements_axe& elements, double marge) {
  const utl_04_boite_pixels large{b.gauche - marge, b.haut - marge, b.droite + marge, b.bas + marge};
  return std::any_of(elements.begin(), elements.end(),
                     [&](const utl_04_boite_pixels& e) { return utl_04_boites_chevauchent(large, e); });
}

// The strokes `traits` that cross the band of pixel ordinates from `debut`
// to `fin` (a row; with `selon_y`, the band of abscissae, a column), each as
// the box of its part in that band (the band its stroke paints, ends cut
// square), across the whole declared drawing: what a text of that band keeps
// off as it moves along it.
loc_elements_axe loc_traits_dans_bande(std::span<const utl_04_trait_pixels> traits, double debut, double fin,
                                       bool selon_y) {
  loc_elements_axe boites;
  // Along the band (u) and across it (v).
  const std::size_t u = selon_y ? 1 : 0, v = 1 - u;
  for (const utl_04_trait_pixels& t : traits) {
    const double dx = t.b[0] - t.a[0], dy = t.b[1] - t.a[1], l = std::hypot(dx, dy);
    if (!(l > 0.0)) continue;
    const double nx = -dy / l * t.demi_largeur, ny = dx / l * t.demi_largeur;
    const std::array<utl_04_point, 4> bande = {utl_04_point{t.a[0] + nx, t.a[1] + ny}, {t.b[0] + nx, t.b[1] + ny},
                                               {t.b[0] - nx, t.b[1] - ny}, {t.a[0] - nx, t.a[1] - ny}};
    // Where the band's corners inside the band of the text lie along it, and
    // its sides where they cross that band's edges.
    double bas = std::numeric_limits<double>::max(), haut = -bas;
    const auto garder = [&](double w) {
      bas = std::min(bas, w);
      haut = std::max(haut, w);
    };
    for (std::size_t k = 0; k < bande.size(); ++k) {
      const utl_04_point& p = bande[k];
      const utl_04_point& q = bande[(k + 1) % bande.size()];
      if (p[v] >= debut && p[v] <= fin) garder(p[u]);
      for (const double w : {debut, fin})
        if ((p[v] - w) * (q[v] - w) < 0.0) garder(p[u] + (q[u] - p[u]) * (w - p[v]) / (q[v] - p[v]));
    }
    if (bas > haut) continue;
    if (selon_y)
      boites.push_back({0.0, bas, static_cast<double>(glb_taille_declaree[0]), haut});
    else
      boites.push_back({bas, 0.0, haut, static_cast<double>(glb_taille_declaree[1])});
  }
  return boites;
}

// The boxes that meet the band from `debut` to `fin` (as loc_traits_dans_bande).
void loc_boites_dans_bande(std::span<const utl_04_boite_pixels> boites, double debut, double fin, bool selon_y,
                           loc_elements_axe& dans) {
  for (const utl_04_boite_pixels& b : boites)
    if ((selon_y ? b.droite : b.bas) > debut && (selon_y ? b.gauche : b.haut) < fin) dans.push_back(b);
}

// What the strokes of the drawing and its dots take in the band from `debut`
// to `fin` (as loc_traits_dans_bande).
loc_elements_axe loc_dessin_dans_bande(double debut, double fin, bool selon_y) {
  loc_elements_axe boites = loc_traits_dans_bande(glb_traits_dessin, debut, fin, selon_y);
  loc_boites_dans_bande(glb_boites_cercles, debut, fin, selon_y, boites);
  return boites;
}

// The box of the text `texte` at the place p (its point and offset in
// pixels), written with `opt`.
utl_04_boite_pixels loc_boite_place(const std::string& texte, const utl_04_place_texte& p, utl_04_texte_opt opt) {
  opt.opt_ancre_fin = p.ancre_fin;
  return utl_04_boite_texte_svg(texte, p.point.value(), p.decalage, opt);
}

// Whether the text `texte` at the place p, written with `opt`, keeps
// utl_04_marge_trait_px off the strokes and the dots of the drawing; a place
// they take is added to `prises`.
bool loc_hors_dessin(const std::string& texte, const utl_04_place_texte& p, const utl_04_texte_opt& opt,
                     std::vector<utl_04_place_texte>& prises) {
  if (!utl_04_boite_sur_dessin_svg(loc_boite_place(texte, p, opt), utl_04_marge_trait_px)) return true;
  prises.push_back(p);
  return false;
}

// The width the declared drawing may grow to without printing smaller: as
// long as the print style's height bounds its scale (pixels).
double loc_largeur_permise() {
  return std::max(static_cast<double>(glb_taille_declaree[0]),
                  std::floor(glb_taille_declaree[1] * utl_04_largeur_imprimee_pt / utl_04_hauteur_imprimee_pt));
}

// The height the declared drawing may grow to without printing smaller: as
// long as the print style's width bounds its scale (pixels); a graph's
// legend, drawn when it ends, lies below the room of the values: no more.
double loc_hauteur_permise() {
  if (glb_afficher_legende) return utl_04_int_bas_permis();
  return std::max(static_cast<double>(glb_taille_declaree[1]),
                  std::floor(glb_taille_declaree[0] * utl_04_hauteur_imprimee_pt / utl_04_largeur_imprimee_pt));
}

// What the filled paths drawn take in the band from `debut` to `fin` (as
// loc_traits_dans_bande): each the box of its part there, its inside with it.
loc_elements_axe loc_surfaces_dans_bande(double debut, double fin, bool selon_y) {
  loc_elements_axe boites;
  for (const std::vector<utl_04_point>& s : glb_surfaces) {
    std::vector<utl_04_trait_pixels> cotes;
    for (std::size_t k = 0; k < s.size(); ++k) cotes.push_back({s[k], s[(k + 1) % s.size()], 0.0});
    const loc_elements_axe parties = loc_traits_dans_bande(cotes, debut, fin, selon_y);
    if (parties.empty()) continue;
    utl_04_boite_pixels b = parties.front();
    for (const utl_04_boite_pixels& p : parties)
      b = {std::min(b.gauche, p.gauche), std::min(b.haut, p.haut), std::max(b.droite, p.droite), std::max(b.bas, p.bas)};
    boites.push_back(b);
  }
  return boites;
}

// What a text slid along its line moves past (loc_place_le_long): the
// strokes and the dots of the drawing and its filled paths (out of the
// section), the strokes and the dots alone (to a gap between them, over the
// section), or neither (past the texts and the strokes of the axes alone:
// it stays where it lies clear of the drawing, never across the section).
enum class loc_franchir { dessin_et_surfaces, dessin, textes };

// The place of a value or a name of an axis that no place beside its tick
// or its axis's end holds: its place p slid along its tick's line or its
// axis (along x, or along y with `selon_y`) in the direction `sens` (+1 or
// -1), out to the first position whose box keeps `ecart` pixels off every
// stroke of the drawing or of an axis, every dot and arrow head, every
// filled path with loc_franchir::dessin_et_surfaces (out of the section)
// and `autres` (the strokes of the axes still to be drawn), and
// `ecart_textes` (at most `ecart`) off every text. None when that position
// lies outside the declared drawing, which may grow to the right up to
// loc_largeur_permise and downward up to loc_hauteur_permise (a margin that
// the drawing gives itself), or in a graph's legend; or, moved past the
// texts alone (loc_franchir::textes), where anything else comes within
// `ecart` of it.
std::optional<utl_04_place_texte> loc_place_le_long(const std::string& texte, utl_04_place_texte p,
                                                    const utl_04_texte_opt& opt, bool selon_y, double sens,
                                                    double ecart, double ecart_textes, const loc_elements_axe& autres,
                                                    loc_franchir franchir) {
  const utl_04_boite_pixels b = loc_boite_place(texte, p, opt);
  // What lies `ecart` off the text (an element it was moved off) but for a
  // rounding is not in its way.
  const double debut = (selon_y ? b.gauche : b.haut) - ecart + utl_04_int_arrondi_px;
  const double fin = (selon_y ? b.droite : b.bas) + ecart - utl_04_int_arrondi_px;
  loc_elements_axe obstacles = loc_dessin_dans_bande(debut, fin, selon_y);
  const loc_elements_axe axes = loc_traits_dans_bande(glb_traits, debut, fin, selon_y);
  obstacles.insert(obstacles.end(), axes.begin(), axes.end());
  if (franchir == loc_franchir::dessin_et_surfaces) {
    const loc_elements_axe surfaces = loc_surfaces_dans_bande(debut, fin, selon_y);
    obstacles.insert(obstacles.end(), surfaces.begin(), surfaces.end());
  }
  loc_boites_dans_bande(glb_boites_fleches, debut, fin, selon_y, obstacles);
  loc_boites_dans_bande(autres, debut, fin, selon_y, obstacles);
  // The texts, their boxes shrunk by what `ecart` has more than their own
  // gap (never past their middle).
  const double retrait = ecart - ecart_textes;
  std::vector<utl_04_boite_pixels> textes;
  for (const utl_04_boite_pixels& t : glb_boites_textes) {
    const double rx = std::min(retrait, (t.droite - t.gauche) / 2.0), ry = std::min(retrait, (t.bas - t.haut) / 2.0);
    textes.push_back({t.gauche + rx, t.haut + ry, t.droite - rx, t.bas - ry});
  }
  loc_elements_axe textes_bande;
  loc_boites_dans_bande(textes, debut, fin, selon_y, textes_bande);
  // Moved past the texts alone, it stays only where nothing else comes
  // within the gap.
  const bool textes_seuls = franchir == loc_franchir::textes;
  if (!textes_seuls) obstacles.insert(obstacles.end(), textes_bande.begin(), textes_bande.end());
  const double s = sens * loc_degager(b, selon_y, sens, textes_seuls ? textes_bande : obstacles, ecart);
  const utl_04_boite_pixels c = loc_decalee(b, selon_y, s);
  if (c.gauche < 0.0 || c.haut < 0.0 || c.droite > loc_largeur_permise() || c.bas > loc_hauteur_permise())
    return std::nullopt;
  if (textes_seuls && loc_degager(c, selon_y, sens, obstacles, ecart) > 0.0) return std::nullopt;
  (*p.point)[selon_y ? 1 : 0] += s;
  return p;
}

// Writes the value or the name of an axis `texte` at the place p with `opt`,
// the declared drawing grown to the right and downward to hold it.
void loc_ecrire_texte_axe(const std::string& texte, const utl_04_place_texte& p, utl_04_texte_opt opt) {
  const utl_04_boite_pixels b = loc_boite_place(texte, p, opt);
  const auto tenir = [](double bord, int& taille) {
    if (bord + utl_04_marge_trait_px > taille) taille = static_cast<int>(std::ceil(bord + utl_04_marge_trait_px));
  };
  tenir(b.droite, glb_taille_declaree[0]);
  tenir(b.bas, glb_taille_declaree[1]);
  opt.opt_ancre_fin = p.ancre_fin;
  utl_04_ecrire_texte_svg(texte, p.point.value(), p.decalage, opt);
}

// A place of a value to slide along its tick's line (loc_place_le_long):
// where it starts, and the direction (+1 or -1).
struct loc_glissement {
  utl_04_place_texte depart;
  double sens;
};

// The first of `glissements` of the text `texte` (written with `opt`,
// pixels) slid along its line (along y with `selon_y`, loc_place_le_long,
// off `autres` by `ecart`, off the texts by `ecart_textes`): out of the
// filled paths (the section) and in the drawing when
// `hors_surfaces_d_abord`, else (or then) to the first gap between the
// strokes, over them; none when no position is clear.
std::optional<utl_04_place_texte> loc_glisser(const std::string& texte, std::span<const loc_glissement> glissements,
                                              bool selon_y, double ecart, double ecart_textes,
                                              const loc_elements_axe& autres, const utl_04_texte_opt& opt,
                                              bool hors_surfaces_d_abord) {
  for (const loc_franchir franchir : {loc_franchir::dessin_et_surfaces, loc_franchir::dessin})
    if (hors_surfaces_d_abord || franchir == loc_franchir::dessin)
      for (const loc_glissement& g : glissements)
        if (const std::optional<utl_04_place_texte> p =
                loc_place_le_long(texte, g.depart, opt, selon_y, g.sens, ecart, ecart_textes, autres, franchir))
          return p;
  return std::nullopt;
}

// Whether the text `texte` at the place p, written with `opt`, lies inside
// the declared drawing, off the texts, the strokes of the axes and the arrow
// heads (utl_04_int_place_libre).
bool loc_libre(const std::string& texte, const utl_04_place_texte& p, const utl_04_texte_opt& opt) {
  return utl_04_int_place_libre(texte, p.point.value(), p, opt);
}

// Where the value `texte` of a tick goes (written with `opt`, pixels): the
// first free place of `places` (those beside its tick that the drawing's
// strokes leave, loc_libre), else, when the drawing's strokes took some
// (`prises`), the first of `glissements` slid along the tick's line out of
// the filled paths, else between the strokes (loc_glisser). `dehors`, given
// for an axis along the window's edge, is the place past it, out of the
// window, where the drawing grows to hold the value (loc_place_le_long):
// the other side of such an axis, slid the same way after `glissements`.
// Where texts or strokes of the axes take `places` (the drawing's strokes
// took none), a value of such an axis goes to `dehors`, else slides from
// `glissements` past the texts alone (loc_franchir::textes); any other is
// left out. None when it is left out. `sous_contour` says whether it is
// left out for the strokes of the drawing: one of `prises` would be free.
std::optional<utl_04_place_texte> loc_choisir_place(const std::string& texte, std::span<const utl_04_place_texte> places,
                                                    std::span<const utl_04_place_texte> prises,
                                                    std::vector<loc_glissement> glissements,
                                                    const std::optional<loc_glissement>& dehors, bool selon_y,
                                                    double ecart, const loc_elements_axe& autres,
                                                    const utl_04_texte_opt& opt, bool& sous_contour) {
  const auto libre = [&](const utl_04_place_texte& p) { return loc_libre(texte, p, opt); };
  sous_contour = false;
  const auto premiere = std::find_if(places.begin(), places.end(), libre);
  if (premiere != places.end()) return *premiere;
  if (prises.empty()) {
    if (!dehors) return std::nullopt;
    if (std::optional<utl_04_place_texte> p =
            loc_place_le_long(texte, dehors->depart, opt, selon_y, dehors->sens, ecart, ecart, autres,
                              loc_franchir::dessin_et_surfaces))
      return p;
    for (const loc_glissement& g : glissements)
      if (std::optional<utl_04_place_texte> p = loc_place_le_long(texte, g.depart, opt, selon_y, g.sens, ecart, ecart,
                                                                  autres, loc_franchir::textes))
        return p;
    return std::nullopt;
  }
  if (dehors) glissements.push_back(*dehors);
  if (std::optional<utl_04_place_texte> p = loc_glisser(texte, glissements, selon_y, ecart, ecart, autres, opt, true))
    return p;
  sous_contour = std::any_of(prises.begin(), prises.end(), libre);
  return std::nullopt;
}

// Where the name `texte` of an axis goes (written with `opt`, pixels), by
// the rule of its values: the first of `places` (beside the axis's end)
// that keeps a pixel off the strokes and the dots of the drawing
// (loc_hors_dessin) and off `autres` (the strokes of the axes still to be
// drawn), and is free (loc_libre); else the first of `glissements` that
// start inside the declared drawing slid along the axis (loc_glisser, off
// `autres` by `ecart`, a pixel off the texts as any text placed off others),
// out of the filled paths first where the drawing's strokes took one of
// `places`; else the first of `places` inside the drawing and clear of
// every stroke, else the first inside it, else the first: a name is never
// left out.
utl_04_place_texte loc_place_nom(const std::string& texte, std::span<const utl_04_place_texte> places,
                                 std::span<const loc_glissement> glissements, bool selon_y, double ecart,
                                 const loc_elements_axe& autres, const utl_04_texte_opt& opt) {
  const auto sur_autres = [&](const utl_04_place_texte& p) {
    return loc_rencontre(loc_boite_place(texte, p, opt), autres, utl_04_marge_trait_px);
  };
  std::vector<utl_04_place_texte> prises;
  for (const utl_04_place_texte& p : places)
    if (loc_hors_dessin(texte, p, opt, prises) && !sur_autres(p) && loc_libre(texte, p, opt)) return p;
  std::vector<loc_glissement> dedans;
  std::copy_if(glissements.begin(), glissements.end(), std::back_inserter(dedans), [&](const loc_glissement& g) {
    return utl_04_int_dans_dessin(loc_boite_place(texte, g.depart, opt));
  });
  if (std::optional<utl_04_place_texte> p = loc_glisser(texte, dedans, selon_y, ecart, utl_04_marge_trait_px, autres,
                                                        opt, !prises.empty()))
    return *p;
  const auto rang = [&](const utl_04_place_texte& p) {
    const utl_04_boite_pixels b = loc_boite_place(texte, p, opt);
    const bool sur_traits = utl_04_boite_sur_trait_svg(b, utl_04_marge_trait_px) ||
                            utl_04_boite_sur_dessin_svg(b, utl_04_marge_trait_px) || sur_autres(p);
    return (utl_04_int_dans_dessin(b) ? 0 : 2) + (sur_traits ? 1 : 0);
  };
  return *std::min_element(places.begin(), places.end(),
                           [&](const utl_04_place_texte& a, const utl_04_place_texte& b) { return rang(a) < rang(b); });
}

// The label of the horizontal axis, `texte` written with `opt`: it ends at
// the pixel abscissa `fin`, half a step from the axis on the side `dessus`
// (above it) or below it, moved away from the axis until it clears the axis's
// elements by the gap, those in its way (or all of them, with
// `toute_la_ligne`: it then slides along the axis clear of every one). Its
// point in pixels (the offset (0, -la) from it) and its box.
struct loc_label_place {
  utl_04_point point;
  utl_04_boite_pixels boite;
};
loc_label_place loc_label_x(const loc_axe_x& g, const std::string& texte, const utl_04_texte_opt& opt, bool dessus,
                            const loc_elements_axe& elements, double fin, bool toute_la_ligne = false) {
  utl_04_point point{fin, loc_y_glob(dessus ? g.y0 + g.demi_y : g.y0 - g.demi_y)};
  const utl_04_boite_pixels b = utl_04_boite_texte_svg(texte, point, {0.0, -g.la}, opt);
  const double s = loc_degager_signe(b, true, dessus ? -1.0 : 1.0, elements, g.ecart, toute_la_ligne);
  point[1] += s;
  return {point, loc_decalee(b, true, s)};
}

// Pixels below the window that the header's horizontal axis takes: its tick
// values, written along the vertical from the axis down, and its label.
int loc_debord_axe_x() {
  if (!glb_afficher_axex) return 0;
  const loc_axe_x g = loc_geometrie_axe_x(utl_04_taille_police_defaut, false);
  if (g.dessus) return 0;
  const double bas_fenetre = loc_y_glob(glb_y_min_max[0]);
  double bas = std::max(bas_fenetre, loc_pied_valeur_x(g, false) + g.le_dessous + g.valeur_max);
  if (const std::optional<std::string> label = loc_label({}, glb_label_axe_x, glb_unite_axe_x)) {
    const loc_elements_axe elements =
        loc_elements_axe_x(g, utl_04_int_graduations(glb_dx_grille, glb_x_min_max[0], glb_x_min_max[1]), {});
    bas = std::max(bas, loc_label_x(g, *label, {.opt_ancre_fin = true}, false, elements, loc_x_glob(glb_x_min_max[1]))
                            .boite.bas);
  }
  return static_cast<int>(std::ceil(bas - bas_fenetre));
}

// The least distance between the baselines of two lines of the legend,
// pixels: the height of its default font with its descent (16 + 4).
constexpr double loc_interligne_legende = (utl_04_part_hauteur_texte + utl_04_part_jambage) * utl_04_taille_police_defaut;

// The legend: with h the band's height shared in (lines + 2), the first
// line 2 h below the band's top, the next ones h apart, or more where h is
// less than a line of its font (two or three lines in the 30 pixels a line
// of a graph's legend): the 30 pixels a graph gives each line hold them.
// Each series's stroke beside the first line of its name.
void loc_legende() {
  std::vector<std::vector<std::string>> noms;
  int nb_lignes = 0;
  for (int i = 1; i <= glb_nb_series; ++i) {
    noms.push_back(utl_04_lignes_legende(glb_tab_legende[static_cast<std::size_t>(i - 1)].trim()));
    nb_lignes += static_cast<int>(noms.back().size());
  }
  const double h = static_cast<double>(glb_taille_y_legende / (nb_lignes + 2));
  double y = loc_y_glob(glb_y_min_max[0]) + glb_debord_bas + 2.0 * h;
  for (int i = 1; i <= glb_nb_series; ++i) {
    const utl_04_couleur& couleur = glb_tab_couleur_legende[static_cast<std::size_t>(i - 1)];
    utl_04_creer_ligne_svg({loc_marge_legende, y}, {loc_marge_legende + loc_long_trait_legende, y},
                           {.opt_couleur = couleur, .opt_largeur = 2.0, .opt_coordonnes_globales = true});
    for (const std::string& ligne : noms[static_cast<std::size_t>(i - 1)]) {
      utl_04_ecrire_texte_svg(ligne, {utl_04_x_texte_legende, y}, {0.0, 0.0},
                              {.opt_coordonnes_globales = true, .opt_couleur_trait = couleur});
      y += std::max(h, loc_interligne_legende);
    }
  }
  glb_nb_series = 0;
}

// An integer in "(I6)" without its blanks.
std::string loc_i6(int v) {
  std::string s = utl_04_int_i_champ(v, 6);
  s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
  return s;
}

}  // namespace

std::vector<std::string> utl_04_lignes_legende(std::string_view nom) {
  const chaine<utl_04_lg_nom_legende> coupe(nom);
  const double place = utl_04_largeur_lisible_px(utl_04_taille_police_defaut) - utl_04_x_texte_legende;
  const auto tenant = [place](std::string_view reste) {
    std::size_t n = 0;
    while (n < reste.size() && utl_04_largeur_texte_px(reste.substr(0, n + 1), utl_04_taille_police_defaut) <= place)
      ++n;
    return n;
  };
  const std::vector<std::string_view> lignes = utl_02_int_couper_lignes(coupe.trim(), tenant);
  return {lignes.begin(), lignes.end()};
}

std::string utl_04_texte_numeros_omis(int omis, int total) {
  return "Num\xE9ros de points omis faute de place : " + loc_i6(omis) + " sur " + loc_i6(total);
}

namespace {

// The document header declaring the size (w, h), as the writes of the
// drawing unit make it (a line end after each ending write); its last line
// is left open, for the first element.
std::string loc_texte_entete(std::array<int, 2> taille) {
  const std::string w = loc_i6(taille[0]);
  const std::string h = loc_i6(taille[1]);
  return ajuster("<?xml version='1.0' standalone='no'?>", 54) +
         ajuster("<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 1.1//EN'", 54) + "\n" +
         ajuster("'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd'>", 54) + "<svg height='" + h + "' width='" + w +
         "' viewBox='0 0 " + w + " " + h + ajuster("' preserveAspectRatio='xMidYMid meet'", 51) + "\n" +
         ajuster("xmlns='http://www.w3.org/2000/svg'", 54) +
         ajuster("xmlns:xlink='http://www.w3.org/1999/xlink'", 54) + "\n" + ajuster("version='1.1'>", 54);
}

}  // namespace

std::vector<double> utl_04_int_graduations(double pas, double mini, double maxi) {
  std::vector<double> valeurs;
  const auto garder = [&](double v) {
    if (loc_dans(v, mini, maxi)) valeurs.push_back(v);
  };
  pas = loc_pas_borne(pas, mini, maxi);
  // The other axis crosses at the origin, or at the range's end nearest to it.
  const double croisement = loc_borner(0.0, mini, maxi);
  const double fin_positive = croisement + loc_fin_graduations * (maxi - croisement);
  const double fin_negative = croisement + loc_fin_graduations * (mini - croisement);
  loc_parcourir(
      pas, false, mini, [&](double v) { return v < fin_positive; }, garder);
  loc_parcourir(
      pas, true, maxi, [&](double v) { return v > fin_negative; }, garder);
  return valeurs;
}

utl_04_point utl_04_croisement_axes_svg() {
  return {loc_borner(0.0, glb_x_min_max[0], glb_x_min_max[1]), loc_borner(0.0, glb_y_min_max[0], glb_y_min_max[1])};
}

void utl_04_entete_svg() {
  // A document whose end was never written goes out as it stands.
  utl_04_int_ecrire_document();
  // The declared size holds the window with its margin, the room of the
  // horizontal axis's values below it, the legend band and the caption of
  // unequal scales: nothing drawn lies outside it (the end of the document
  // grows it for what it adds). The view box equals it, so that a page can
  // scale the drawing.
  glb_boites_textes.clear();
  glb_boites_cercles.clear();
  glb_numeros.clear();
  glb_etiquettes.clear();
  glb_traits.clear();
  glb_boites_fleches.clear();
  glb_traits_dessin.clear();
  glb_surfaces.clear();
  glb_debord_bas = loc_debord_axe_x();
  const int bande_legende = glb_afficher_legende ? std::max(glb_taille_y_legende, 0) : 0;
  // Under the window: the caller's lines, then the caption of unequal scales,
  // in a font that prints legibly in the window with the margin and the
  // width given beyond (a graph's legend), 12 pixels at least.
  std::vector<std::string> lignes = glb_legende_sous_fenetre;
  if (!glb_axes_meme_grandeur[0].empty())
    for (std::string& l : utl_04_legende_echelles(loc_distx_glob(1.0), loc_disty_glob(1.0),
                                                  glb_axes_meme_grandeur[0], glb_axes_meme_grandeur[1]))
      lignes.push_back(std::move(l));
  const int largeur = std::max(glb_taille_fenetre[0] + 10, glb_largeur_min);
  loc_police_lignes =
      std::max(loc_police_echelles, utl_04_police_lisible_px({largeur - 10, glb_taille_fenetre[1]}));
  loc_interligne_lignes = loc_interligne_echelles * loc_police_lignes / loc_police_echelles;
  loc_nb_lignes = lignes.size();
  double largeur_lignes = 0.0;
  for (const std::string& l : lignes) largeur_lignes = std::max(largeur_lignes, loc_largeur_ligne(l));
  glb_taille_declaree = {std::max(largeur, static_cast<int>(std::ceil(largeur_lignes))),
                         glb_taille_fenetre[1] + 10 + glb_debord_bas + bande_legende + loc_bande_lignes(lignes.size())};
  // From here, what the drawing writes is held until its end.
  glb_document_en_cours = true;
  glb_unite_document = glb_unit_html_svg;
  glb_document.clear();
  loc_haut_lignes = loc_y_glob(glb_y_min_max[0]) + glb_debord_bas + bande_legende + loc_marge_echelles;
  loc_fin_lignes = glb_taille_declaree[1];
  for (std::size_t i = 0; i < lignes.size(); ++i) loc_ligne_sous_fenetre(lignes[i], loc_base_ligne(i));
  if (glb_afficher_grille) utl_04_afficher_grille_svg();
  glb_place_axes = glb_document.size();
  glb_axes_en_attente = true;
  if (!glb_axes_apres_dessin) utl_04_afficher_axes_svg();
}

void utl_04_afficher_axes_svg() {
  if (!glb_axes_en_attente) return;
  glb_axes_en_attente = false;
  // Drawn at the end of the document, then moved to their place: the writes
  // are appended one after the other, so that the document reads as if they
  // had been made there.
  const std::size_t debut = glb_document.size();
  if (glb_afficher_axex) utl_04_afficher_axex_svg();
  if (glb_afficher_axey) utl_04_afficher_axey_svg();
  if (!glb_document_en_cours || glb_place_axes >= debut) return;
  std::rotate(glb_document.begin() + static_cast<std::ptrdiff_t>(glb_place_axes),
              glb_document.begin() + static_cast<std::ptrdiff_t>(debut), glb_document.end());
}

void utl_04_finaliser_svg() {
  utl_04_afficher_axes_svg();
  utl_04_int_ecrire_etiquettes();
  const int total = static_cast<int>(glb_numeros.size());
  const int omis = utl_04_int_ecrire_numeros();
  if (omis > 0) {
    // One more line under the window, below the others and below every text
    // it would meet there.
    const std::string ligne = utl_04_texte_numeros_omis(omis, total);
    const double base = loc_base_ligne(loc_nb_lignes);
    const double libre = loc_base_libre(ligne, base);
    loc_fin_lignes += loc_bande_lignes(loc_nb_lignes + 1) - loc_bande_lignes(loc_nb_lignes) +
                      static_cast<int>(std::ceil(libre - base));
    glb_taille_declaree[0] = std::max(glb_taille_declaree[0], static_cast<int>(std::ceil(loc_largeur_ligne(ligne))));
    glb_taille_declaree[1] = std::max(glb_taille_declaree[1], loc_fin_lignes);
    loc_ligne_sous_fenetre(ligne, libre);
    ++loc_nb_lignes;
  }
  if (glb_afficher_legende) loc_legende();
  utl_04_int_svg("</svg>");
  utl_04_int_ecrire_document();
}

void utl_04_int_ecrire_document() {
  if (!glb_document_en_cours) return;
  glb_document_en_cours = false;
  const std::string texte = loc_texte_entete(glb_taille_declaree) + glb_document;
  glb_document.clear();
  // Its ending writes, then what its last write left open.
  const std::size_t fin = texte.rfind('\n');
  const std::string_view ouverte = std::string_view(texte).substr(fin == std::string::npos ? 0 : fin + 1);
  if (fin != std::string::npos) plt_ecrire(glb_unite_document, std::string_view(texte).substr(0, fin));
  if (!ouverte.empty()) plt_ecrire_suite(glb_unite_document, ouverte);
}

namespace {

// The head of an axis whose tip is `bout` (world), pointing at `theta`
// degrees (as utl_04_ecrire_fleche_svg takes it), of `opt.opt_fleche`
// pixels, when the axis has one and runs through the origin (`dans` says
// whether the origin lies across the window from the axis's side), and the
// points of the head lie inside the declared drawing: an axis through the
// origin next to the window's top or left edge, where the drawing has no
// margin, has none (the vertical axis's tip lies on the top edge).
struct loc_fleche_axe {
  utl_04_point bout;
  double theta;
  utl_04_fleche_opt opt;
  utl_04_boite_pixels boite;
};
std::optional<loc_fleche_axe> loc_fleche(const utl_04_axe_opt& opt, bool dans, utl_04_point bout, double theta) {
  if (!opt.opt_fleche || !dans) return std::nullopt;
  const utl_04_fleche_opt f{.opt_pixels = *opt.opt_fleche};
  if (!utl_04_int_dans_dessin(utl_04_int_boite_fleche(bout, theta, {.opt_largeur = 0.0, .opt_pixels = f.opt_pixels})))
    return std::nullopt;
  return loc_fleche_axe{bout, theta, f, utl_04_int_boite_fleche(bout, theta, f)};
}

// The head of the vertical axis drawn with `opt`, at the window's top.
std::optional<loc_fleche_axe> loc_fleche_y(const utl_04_axe_opt& opt) {
  return loc_fleche(opt, loc_dans(0.0, glb_x_min_max[0], glb_x_min_max[1]),
                    {utl_04_croisement_axes_svg()[0], glb_y_min_max[1]}, 180.0);
}

// The box of a head, when there is one.
std::optional<utl_04_boite_pixels> loc_boite(const std::optional<loc_fleche_axe>& f) {
  return f ? std::optional(f->boite) : std::nullopt;
}

// Draws the head, black as the axis's line is nearly.
void loc_dessiner_fleche(const std::optional<loc_fleche_axe>& f) {
  if (f) utl_04_ecrire_fleche_svg(f->bout, utl_04_noir, utl_04_noir, f->theta, f->opt);
}

// The elements of the axis, once all its texts are written, are strokes
// that the texts placed after them keep off.
void loc_retenir_traits(const loc_elements_axe& elements, bool avec_fleche) {
  const std::size_t n = elements.size() - (avec_fleche ? 1 : 0);
  for (std::size_t k = 0; k < n; ++k) {
    const utl_04_boite_pixels& b = elements[k];
    const bool horizontale = b.droite - b.gauche >= b.bas - b.haut;
    const double e = loc_largeur_axe / 2.0;
    if (horizontale)
      glb_traits.push_back({{b.gauche, (b.haut + b.bas) / 2.0}, {b.droite, (b.haut + b.bas) / 2.0}, e});
    else
      glb_traits.push_back({{(b.gauche + b.droite) / 2.0, b.haut}, {(b.gauche + b.droite) / 2.0, b.bas}, e});
  }
}

}  // namespace

void utl_04_afficher_axex_svg(const utl_04_axe_opt& opt) {
  const auto& [xmin, xmax] = glb_x_min_max;
  const loc_axe_x g = loc_geometrie_axe_x(utl_04_taille_police_px(opt.opt_taille_police), true);
  const std::vector<double> graduations = utl_04_int_graduations(glb_dx_grille, xmin, xmax);
  const std::optional<loc_fleche_axe> fleche =
      loc_fleche(opt, loc_dans(0.0, glb_y_min_max[0], glb_y_min_max[1]), {xmax, g.y0}, 90.0);
  const loc_elements_axe elements = loc_elements_axe_x(g, graduations, loc_boite(fleche));
  const utl_04_texte_opt police{.opt_coordonnes_globales = true,
                                .opt_taille_police = opt.opt_taille_police,
                                .opt_epaisseur_police = opt.opt_epaisseur_police};
  // Values read downward: from the tick's end below the axis, or up to it above.
  utl_04_texte_opt valeur = police;
  valeur.opt_angle_degree = 90;
  valeur.opt_classe = "valeur-axe-x";
  const bool deux_cotes = glb_y_min_max[0] < 0.0 && glb_y_min_max[1] > 0.0;
  // The strokes of the vertical axis, drawn after this one (its line, its
  // ticks and a head of the size of this axis's), which the values and the
  // label keep off too.
  const loc_elements_axe axe_y = loc_elements_axe_y(loc_boite(loc_fleche_y(opt)));
  // A value on the side `dessus` of the axis, its text `texte`: from the end
  // of its tick, further along where it would meet the arrow head.
  // Its offset across, `travers` (-la but on the free side of its tick).
  const auto place_valeur = [&](double x_px, const std::string& texte, bool dessus, double travers) {
    const utl_04_point pied{x_px, loc_pied_valeur_x(g, dessus)};
    utl_04_texte_opt o = valeur;
    o.opt_ancre_fin = dessus;
    double le = g.le(dessus);
    if (fleche) {
      const utl_04_boite_pixels b = utl_04_boite_texte_svg(texte, pied, {dessus ? -le : le, travers}, o);
      le += loc_degager(b, true, dessus ? -1.0 : 1.0, {fleche->boite}, g.ecart);
    }
    return utl_04_place_texte{{dessus ? -le : le, travers}, dessus, pied};
  };
  // The offsets across of a value wholly right of its tick's line, then
  // wholly left of it, the gap clear of it; such a place is taken only where
  // the value lies nearer its tick than the next ones (its box's middle less
  // than half a step from it), so that it reads as its tick's.
  const double cote_trait = loc_largeur_axe / 2.0 + g.ecart;
  const double travers_libres[] = {-(cote_trait + utl_04_part_jambage * g.police),
                                   cote_trait + utl_04_part_hauteur_texte * g.police};
  const double demi_pas_px = loc_distx_glob(loc_pas_borne(glb_dx_grille, xmin, xmax)) / 2.0;
  // A value, turned to read downward, lies right of its tick, from la less its
  // depth to la plus its height: one that would leave the declared drawing
  // (a tick at the window's edge) is left out. Where a text written before
  // takes its place, it goes to the other side of the axis, or is left out
  // when that is taken too. A place that a stroke of the drawing comes
  // within a pixel of is not taken; where one is, the free sides of its
  // tick follow the places left: wholly right of its line, else wholly left
  // of it, on its side of the axis, then on the other. Where a stroke of the
  // drawing meets every place that nothing else takes, one of these places
  // slides along the tick's line (loc_choisir_place), off the strokes drawn,
  // the axis's own and the vertical axis's; where none is clear, it is left
  // out and its tick says so. An axis along the window's edge has its other
  // side out of the window, below the bottom edge (loc_choisir_place's
  // `dehors`).
  loc_elements_axe autres = elements;
  autres.insert(autres.end(), axe_y.begin(), axe_y.end());
  const auto graduation = [&](double x) {
    const double x_px = loc_x_glob(x);
    const std::string texte = loc_valeur(glb_fmt_valeurs_x, x);
    std::vector<utl_04_place_texte> prises;  // by the strokes of the drawing
    std::vector<loc_glissement> glissements;
    std::optional<loc_glissement> dehors;
    const std::vector<utl_04_place_texte> places = [&]() -> std::vector<utl_04_place_texte> {
      if (x_px + g.la - utl_04_part_jambage * g.police < 0.0 ||
          x_px + g.la + utl_04_part_hauteur_texte * g.police > glb_taille_declaree[0])
        return {};
      std::vector<bool> cotes{g.dessus};
      if (deux_cotes) cotes.push_back(!g.dessus);
      else  // along the window's edge: its other side, out of the window
        dehors = {place_valeur(x_px, texte, !g.dessus, -g.la), g.dessus ? 1.0 : -1.0};
      std::vector<utl_04_place_texte> places;
      for (const bool dessus : cotes) {
        places.push_back(place_valeur(x_px, texte, dessus, -g.la));
        glissements.push_back({places.back(), dessus ? -1.0 : 1.0});
      }
      const auto sur_axe_y = [&](const utl_04_place_texte& p) {
        return loc_rencontre(loc_boite_place(texte, p, valeur), axe_y, utl_04_marge_trait_px);
      };
      std::erase_if(places, sur_axe_y);
      const auto garder = [&](const utl_04_place_texte& p) { return loc_hors_dessin(texte, p, valeur, prises); };
      std::erase_if(places, [&](const utl_04_place_texte& p) { return !garder(p); });
      if (!prises.empty()) {
        for (const bool dessus : cotes)
          for (const double travers : travers_libres) {
            const utl_04_place_texte p = place_valeur(x_px, texte, dessus, travers);
            const utl_04_boite_pixels b = loc_boite_place(texte, p, valeur);
            if (!(std::abs((b.gauche + b.droite) / 2.0 - x_px) < demi_pas_px)) continue;
            glissements.push_back({p, dessus ? -1.0 : 1.0});
            if (!sur_axe_y(p) && garder(p)) places.push_back(p);
          }
      }
      return places;
    }();
    bool sous_contour = false;
    const std::optional<utl_04_place_texte> place =
        loc_choisir_place(texte, places, prises, glissements, dehors, true, g.ecart, autres, valeur, sous_contour);
    loc_trait_axe({x, loc_bas_trait_x(g)}, {x, loc_haut_trait_x(g)}, "graduation-x", sous_contour);
    if (place) loc_ecrire_texte_axe(texte, *place, valeur);
  };
  loc_trait_axe({xmin, g.y0}, {xmax, g.y0}, "trait-axe-x");
  loc_dessiner_fleche(fleche);
  // The label, which ends at the window's right edge, then the ticks (the
  // positive ones, then the negative ones), whose values keep off it. The
  // label lies on the values' side unless a text or a stroke drawn before
  // takes that place, or it would leave the declared drawing, or the
  // vertical axis, to be drawn next, comes within a pixel of it there (the
  // origin next to the window's right edge or right of the window), and the
  // other side of an axis through the window is free. Else it slides along
  // the axis by the rule of the values (loc_place_nom), from below or above
  // the axis's line, ticks and head: left, then right, off every stroke
  // (the vertical axis's among them), dot, arrow head and text, out of the
  // filled paths first where the drawing's strokes took its places (out of
  // a wall's outline, the drawing growing to the right to hold it).
  utl_04_texte_opt police_label = police;
  police_label.opt_ancre_fin = true;
  police_label.opt_classe = "nom-axe-x";
  if (const std::optional<std::string> label = loc_label(opt, glb_label_axe_x, glb_unite_axe_x)) {
    const double bout = loc_x_glob(xmax);
    std::vector<bool> cotes{g.dessus};
    if (deux_cotes) cotes.push_back(!g.dessus);
    std::vector<utl_04_place_texte> places;
    for (const bool dessus : cotes)
      places.push_back({{0.0, -g.la}, true, loc_label_x(g, *label, police_label, dessus, elements, bout).point});
    // It slides from past the axis's line and every tick, its head kept off
    // as an arrow head.
    const loc_elements_axe traits(elements.begin(), elements.end() - (fleche ? 1 : 0));
    std::vector<loc_glissement> glissements;
    for (const double sens : {-1.0, 1.0})
      for (const bool dessus : cotes)
        glissements.push_back(
            {{{0.0, -g.la}, true, loc_label_x(g, *label, police_label, dessus, traits, bout, true).point}, sens});
    // The vertical axis's strokes, kept off at every height.
    loc_elements_axe colonnes_axe_y;
    for (const utl_04_boite_pixels& e : axe_y)
      colonnes_axe_y.push_back(
          {e.gauche, -std::numeric_limits<double>::max(), e.droite, std::numeric_limits<double>::max()});
    loc_ecrire_texte_axe(*label, loc_place_nom(*label, places, glissements, false, g.ecart, colonnes_axe_y, police_label),
                         police_label);
  }
  for (const double x : graduations) graduation(x);
  loc_retenir_traits(elements, fleche.has_value());
}

void utl_04_afficher_axey_svg(const utl_04_axe_opt& opt) {
  const auto& [xmin, xmax] = glb_x_min_max;
  const auto& [ymin, ymax] = glb_y_min_max;
  const double x0 = utl_04_croisement_axes_svg()[0];
  const double tx = (xmax - xmin) / 100.0;
  const double ty = (ymax - ymin) / 100.0;
  const double ty_px = loc_disty_glob(ty);
  const double police_px = utl_04_taille_police_px(opt.opt_taille_police);
  const double haut_texte = utl_04_part_hauteur_texte * police_px;
  const double bas_texte = utl_04_part_jambage * police_px;
  const double ecart = utl_04_part_ecart_trait * police_px;
  // A value's baseline that far above its tick, or its top that far below
  // it, lies wholly on that side of the tick's line, the gap clear of it;
  // such a place is taken only where the value lies nearer its tick than the
  // next ones (its box's middle less than half a step from it).
  const double cote_trait = loc_largeur_axe / 2.0 + ecart;
  const std::vector<double> graduations = utl_04_int_graduations(glb_dy_grille, ymin, ymax);
  // The ends of a tick, inside the window.
  const double gauche_trait = std::max(x0 - tx, xmin);
  const double droite_trait = std::min(x0 + tx, xmax);
  const std::optional<loc_fleche_axe> fleche = loc_fleche_y(opt);
  const loc_elements_axe elements = loc_elements_axe_y(loc_boite(fleche));
  // The values lie right of the axis, or left of it (ending at its ticks) when
  // the origin lies on the window's right edge or right of it, the axis and
  // its ticks along that edge on the window's side, or when they would leave
  // the declared drawing on the right and fit on the left.
  bool gauche = xmax <= 0.0;
  if (!gauche) {
    const double l = loc_plus_longue_valeur(graduations, glb_fmt_valeurs_y, police_px);
    gauche = loc_x_glob(droite_trait) + l > glb_taille_declaree[0] && loc_x_glob(gauche_trait) - l >= 0.0;
  }
  const utl_04_texte_opt police{.opt_taille_police = opt.opt_taille_police,
                                .opt_epaisseur_police = opt.opt_epaisseur_police};
  utl_04_texte_opt valeur = police;
  valeur.opt_coordonnes_globales = true;
  valeur.opt_classe = "valeur-axe-y";
  // A value on its side, or, for an axis through the origin, on the other
  // side where a text drawn before the axes (a point's number) takes its place.
  const bool deux_cotes = xmin < 0.0 && xmax > 0.0;
  // The pixel abscissa of the ticks' end on the side `a_gauche`.
  const auto bout_trait = [&](bool a_gauche) { return loc_x_glob(a_gauche ? gauche_trait : droite_trait); };
  const double pas = loc_pas_borne(glb_dy_grille, ymin, ymax);
  const double demi_pas_px = loc_disty_glob(pas) / 2.0;
  const double croisement = utl_04_croisement_axes_svg()[1];
  // A value beside the end of its tick on the side `a_gauche`, farther off
  // where it would meet the arrow head; left of the axis, where it ends at
  // its point, a gap off its own tick too where it lies beside it (below
  // it, a text taller than ty): a viewer may draw a text past the point it
  // ends at by a fraction of a pixel (its glyphs' advances rounded to whole
  // pixels), while one that starts at its point starts there.
  const auto place_valeur = [&](const std::string& texte, double y_px, double decalage, bool a_gauche) {
    utl_04_point point{bout_trait(a_gauche), y_px};
    utl_04_texte_opt o = valeur;
    o.opt_ancre_fin = a_gauche;
    const auto boite = [&] { return utl_04_boite_texte_svg(texte, point, {0.0, decalage}, o); };
    if (a_gauche) {
      const utl_04_boite_pixels b = boite();
      if (b.bas > y_px - loc_largeur_axe / 2.0 && b.haut < y_px + loc_largeur_axe / 2.0) point[0] -= ecart;
    }
    if (fleche)
      point[0] += (a_gauche ? -1.0 : 1.0) * loc_degager(boite(), false, a_gauche ? -1.0 : 1.0, {fleche->boite}, ecart);
    return utl_04_place_texte{{0.0, decalage}, a_gauche, point};
  };
  // A value lies above its tick (positive) or with its baseline below it
  // (negative), on its side of the axis or, where a text written before (the
  // other axis's values about the origin among them) takes that place, on
  // the other (else it is left out). A positive one whose text would leave
  // the declared drawing (the tick next to the window's top) goes below its
  // tick when it ends above what lies next below: the value of the tick
  // below, or the other axis's ticks; else it is left out, as is a negative
  // one that would leave the drawing. A place that a stroke of the drawing
  // comes within a pixel of is not taken; where one is, the free sides of
  // its tick follow the places left: wholly on its own side of the tick's
  // line (above a positive one, below a negative one), else wholly on the
  // other, on its side of the axis, then on the other. Where a stroke of the
  // drawing meets every place that nothing else takes, one of these places
  // slides along the tick's line (loc_choisir_place); where none is clear,
  // it is left out and its tick says so. An axis along the window's edge
  // has its other side out of the window, right of the right edge
  // (loc_choisir_place's `dehors`).
  const auto graduation = [&](double y, bool positif) {
    const double y_px = loc_y_glob(y);
    const std::string texte = loc_valeur(glb_fmt_valeurs_y, y);
    std::vector<utl_04_place_texte> prises;  // by the strokes of the drawing
    std::vector<loc_glissement> glissements;
    std::optional<loc_glissement> dehors;
    const std::vector<utl_04_place_texte> places = [&]() -> std::vector<utl_04_place_texte> {
      double decalage = positif ? -ty_px : ty_px;
      const auto dedans = [&](double d) {
        return y_px + d - haut_texte >= 0.0 && y_px + d + bas_texte <= utl_04_int_bas_permis();
      };
      if (!dedans(decalage)) {
        if (!positif) return {};
        decalage = ty_px + haut_texte;
        const double dessous = y - pas;
        const double suivant =
            dessous > croisement ? loc_y_glob(dessous) - ty_px - haut_texte : loc_y_glob(croisement) - ty_px;
        if (!dedans(decalage) || y_px + decalage + bas_texte > suivant) return {};
      }
      std::vector<bool> cotes{gauche};
      if (deux_cotes) cotes.push_back(!gauche);
      else  // along the window's edge: its other side, out of the window
        dehors = {place_valeur(texte, y_px, decalage, !gauche), gauche ? 1.0 : -1.0};
      std::vector<utl_04_place_texte> places;
      for (const bool a_gauche : cotes) {
        places.push_back(place_valeur(texte, y_px, decalage, a_gauche));
        glissements.push_back({places.back(), a_gauche ? -1.0 : 1.0});
      }
      const auto garder = [&](const utl_04_place_texte& p) { return loc_hors_dessin(texte, p, valeur, prises); };
      std::erase_if(places, [&](const utl_04_place_texte& p) { return !garder(p); });
      if (!prises.empty()) {
        const double dessus = -(cote_trait + bas_texte), dessous = cote_trait + haut_texte;
        for (const bool a_gauche : cotes)
          for (const double d : {positif ? dessus : dessous, positif ? dessous : dessus}) {
            const utl_04_place_texte p = place_valeur(texte, y_px, d, a_gauche);
            // Its box's middle lies (bas - haut) / 2 from its baseline, d from its tick.
            if (!(std::abs(d + (bas_texte - haut_texte) / 2.0) < demi_pas_px)) continue;
            glissements.push_back({p, a_gauche ? -1.0 : 1.0});
            if (garder(p)) places.push_back(p);
          }
      }
      return places;
    }();
    bool sous_contour = false;
    const std::optional<utl_04_place_texte> place =
        loc_choisir_place(texte, places, prises, glissements, dehors, false, ecart, elements, valeur, sous_contour);
    loc_trait_axe({gauche_trait, y}, {droite_trait, y}, "graduation-y", sous_contour);
    if (place) loc_ecrire_texte_axe(texte, *place, valeur);
  };
  loc_trait_axe({x0, ymin}, {x0, ymax}, "trait-axe-y");
  loc_dessiner_fleche(fleche);
  // The label first, then the ticks, whose values keep off it. The label
  // ends left of the axis, a tick's half-length from it, or starts right of
  // its ticks when the values lie on the left; in both cases clear of the
  // axis's line, ticks and arrow head by the gap; half a step below the
  // window's top, and low enough for its text, whose baseline lies ty
  // higher, to stay inside (a step too small to see), in pixels from the
  // top (pixel 0), so that the top of its text lies on the window's edge
  // and not a rounding of a far ordinate above it. Where that place is not
  // free, it takes the other side's; else it slides down along the axis by
  // the rule of the values (loc_place_nom), clear of the axis's ticks at
  // every height, past the texts and strokes drawn before (the other axis's
  // values and name, or its line and ticks, along the window's top when the
  // origin lies above it), out of the filled paths first where the
  // drawing's strokes took its places.
  if (const std::optional<std::string> label = loc_label(opt, glb_label_axe_y, glb_unite_axe_y)) {
    utl_04_texte_opt nom = police;
    nom.opt_coordonnes_globales = true;
    nom.opt_classe = "nom-axe-y";
    const double y_label = std::max(loc_disty_glob(loc_demi_pas(glb_dy_grille, ymin, ymax)), ty_px + haut_texte);
    // The label on the side `a_gauche`, moved off the axis's elements in its
    // way, or off its line and all its ticks (`glissant`: it then slides
    // down clear of them, its head kept off as an arrow head).
    const loc_elements_axe traits(elements.begin(), elements.end() - (fleche ? 1 : 0));
    const auto place_nom = [&](bool a_gauche, bool glissant) {
      nom.opt_ancre_fin = a_gauche;
      utl_04_point point{bout_trait(a_gauche), y_label};
      const utl_04_boite_pixels b = utl_04_boite_texte_svg(*label, point, {0.0, -ty_px}, nom);
      point[0] += loc_degager_signe(b, false, a_gauche ? -1.0 : 1.0, glissant ? traits : elements, ecart, glissant);
      return utl_04_place_texte{{0.0, -ty_px}, a_gauche, point};
    };
    const utl_04_place_texte places[] = {place_nom(!gauche, false), place_nom(gauche, false)};
    const loc_glissement glissements[] = {{place_nom(!gauche, true), 1.0}, {place_nom(gauche, true), 1.0}};
    loc_ecrire_texte_axe(*label, loc_place_nom(*label, places, glissements, true, ecart, {}, nom), nom);
  }
  for (const double y : graduations) graduation(y, y > 0.0);
  loc_retenir_traits(elements, fleche.has_value());
}

void utl_04_afficher_grille_svg() {
  const double xmin = glb_x_min_max[0];
  const double xmax = glb_x_min_max[1];
  const double ymin = glb_y_min_max[0];
  const double ymax = glb_y_min_max[1];
  const utl_04_ligne_opt trait{
      .opt_couleur = loc_couleur_grille, .opt_largeur = loc_largeur_grille, .opt_classe = "grille", .opt_cadre = true};
  // Lines outside the window are not drawn.
  const auto verticale = [&](double x) {
    if (loc_dans(x, xmin, xmax)) utl_04_creer_ligne_svg({x, ymin}, {x, ymax}, trait);
  };
  const auto horizontale = [&](double y) {
    if (loc_dans(y, ymin, ymax)) utl_04_creer_ligne_svg({xmin, y}, {xmax, y}, trait);
  };
  const double dx = loc_pas_borne(glb_dx_grille, xmin, xmax);
  const double dy = loc_pas_borne(glb_dy_grille, ymin, ymax);
  loc_parcourir(
      dx, false, xmin, [&](double x) { return x <= xmax; }, verticale);
  loc_parcourir(
      dx, true, xmax, [&](double x) { return x >= xmin; }, verticale);
  loc_parcourir(
      dy, false, ymin, [&](double y) { return y <= ymax; }, horizontale);
  loc_parcourir(
      dy, true, ymax, [&](double y) { return y >= ymin; }, horizontale);
}
