// SVG primitives: line, path, circle, rectangle, text, arrow head, arc, groups.
#include <algorithm>
#include <cmath>
#include <vector>

#include "note/utl_03_convertion_resu.hpp"
#include "note/utl_04_dessin.hpp"
#include "note/utl_04_interne.hpp"
#include "platform/format.hpp"

namespace {

constexpr double loc_pi = 3.141592653589793;
constexpr double loc_largeur_defaut = utl_04_int_largeur_defaut;
// Stroke width of a circle or rectangle whose options give none; with it, the box recorded for the
// shape reaches 10 pixels beyond its outline on each side.
constexpr int loc_epaisseur_defaut = 20;
constexpr std::size_t loc_lg_texte = 500;
// The largest arrow head, as a fraction of the window's smaller side.
constexpr double loc_part_max_fleche = 0.05;

// A coordinate in "(F9.3)" without its blanks.
std::string loc_c(double v) { return utl_04_int_f(v, 9, 3); }

// Text of an SVG text element: its first 500 characters escaped for HTML
// whole, then every byte above 127 left by the escaping written as a
// character reference and every control character as a blank, so that the
// file is XML without an encoding declaration.
std::string loc_texte_xml(std::string_view texte) {
  std::string r;
  // The cut counts the bytes of the raw text and comes before the escaping, so that it can't fall
  // inside an entity; the escaped result may well be longer than 500.
  for (const char c : utl_03_echapper_html(texte.substr(0, std::min(texte.size(), loc_lg_texte)))) {
    // Where char is signed, a byte such as 233 reads as -23, which would pass for a control
    // character; unsigned, it gives "&#233;". Bytes are taken one at a time, not as sequences.
    const auto u = static_cast<unsigned char>(c);
    if (u > 127)
      r += "&#" + fmt_i(u, 3) + ";";  // 128 to 255: three digits
    else if (u < 32 && u != '\t')
      r += ' ';
    else
      r += c;
  }
  // Control characters that became blanks at the end are dropped too. sans_blancs_fin returns a
  // view into r itself, so just its size is used, to cut r in place.
  r.resize(sans_blancs_fin(r).size());
  return r;
}

// The class attribute of an element (with its leading blank); nothing without one.
std::string loc_classe(std::optional<std::string_view> classe) {
  // An absent class writes nothing, but a class that is present and empty still writes the
  // attribute, with an empty value.
  return classe ? " class=\"" + std::string(*classe) + "\"" : std::string();
}

// Stroke, width, fill and opacity of a circle or a rectangle, after its first line.
void loc_attributs_cercle(const utl_04_cercle_opt& opt) {
  // Finishes the element that the caller has opened with its name and geometry: the closing "/>"
  // is written here, so nothing may be added to the element afterwards.
  const double epaisseur = opt.opt_epaisseur_trait.value_or(loc_epaisseur_defaut);
  // The line ends inside the attribute's value; an XML reader turns that line end into a blank,
  // which the colour syntax allows after the parenthesis.
  utl_04_int_svg(" stroke=\"rgb(");
  utl_04_int_svg_suite(utl_04_int_rgb(opt.opt_couleur_trait.value_or(utl_04_noir)) + ")\" ");
  utl_04_int_svg_suite("stroke-width=\"" + utl_04_int_f_champ(epaisseur, 5, 2) + "\" ");
  utl_04_int_svg(" fill=\"");
  // Transparency wins over a fill colour given with it; with neither, the shape is filled in
  // black.
  if (opt.opt_transparent.value_or(false))
    utl_04_int_svg_suite("transparent\" ");
  else
    utl_04_int_svg_suite("rgb(" + utl_04_int_rgb(opt.opt_couleur_remplissage.value_or(utl_04_noir)) + ")\" ");
  if (opt.opt_opacite_remplissage)
    utl_04_int_svg_suite("stroke-opacity=\"" + utl_04_int_f_champ(*opt.opt_opacite_remplissage, 5, 2) + "\" ");
  utl_04_int_svg_suite("/>");
}

// The class of a stroke of an outline.
constexpr std::string_view loc_classe_contour = "contour";

// Magnification of the arc, kept from call to call.
double loc_grossissement_arc = 1.0;

}  // namespace

void utl_04_creer_ligne_svg(utl_04_point xa, utl_04_point xb, const utl_04_ligne_opt& opt) {
  const utl_04_couleur couleur = opt.opt_couleur.value_or(utl_04_noir);
  // Checked before the first write, so that a wrong colour stops the run without leaving half an
  // element in the drawing.
  utl_04_int_verifier_couleur(couleur, "UTL_04_Creer_Ligne_SVG : couleur incorrecte");
  // The option set means that the points are in pixels already. Otherwise they are converted in
  // place, because the same values serve for the element and, further down, for the stroke
  // recorded in pixels.
  if (!opt.opt_coordonnes_globales.value_or(false)) {
    xa = {loc_x_glob(xa[0]), loc_y_glob(xa[1])};
    xb = {loc_x_glob(xb[0]), loc_y_glob(xb[1])};
  }
  utl_04_int_svg_suite("  <line ");
  utl_04_int_svg_suite("x1='" + loc_c(xa[0]) + "' ");
  utl_04_int_svg_suite("y1='" + loc_c(xa[1]) + "' ");
  utl_04_int_svg_suite("x2='" + loc_c(xb[0]) + "' ");
  utl_04_int_svg_suite("y2='" + loc_c(xb[1]) + "' ");
  utl_04_int_svg_suite("style='stroke:rgb(");
  utl_04_int_svg_suite(utl_04_int_rgb(couleur) + ");stroke-width:");
  // A class given by the caller takes precedence over the contour class; the contour flag counts
  // when there is none.
  const bool contour = opt.opt_contour.value_or(false);
  // The pair gives the end of the attribute's name and its value: {"k", "3"} is written
  // data-k="3".
  const std::string donnee = opt.opt_donnee ? " data-" + std::string((*opt.opt_donnee)[0]) + "=\"" +
                                                  std::string((*opt.opt_donnee)[1]) + "\""
                                            : std::string();
  // The width keeps the blanks of its field, so the default is written "stroke-width:   2.000".
  // This write ends the line that the pieces before it left open.
  utl_04_int_svg(utl_04_int_f_champ(opt.opt_largeur.value_or(loc_largeur_defaut), 8, 3) + "'" +
                 loc_classe(contour && !opt.opt_classe ? loc_classe_contour : opt.opt_classe) + donnee + " />");
  // A stroke of an axis is kept off by every text; another line, but the
  // frame's, by the names and values of the axes.
  if (opt.opt_sans_texte_dessus.value_or(false))
    glb_traits.push_back({xa, xb, opt.opt_largeur.value_or(loc_largeur_defaut) / 2.0});
  else if (!opt.opt_cadre.value_or(false))
    utl_04_int_retenir_traits(std::array{xa, xb}, false, opt.opt_largeur.value_or(loc_largeur_defaut));
}

void utl_04_creer_chemin_svg(std::span<const utl_04_point> tab_xy, const utl_04_chemin_opt& opt) {
  // Both colours are checked ahead of the test for an empty path, so a wrong colour stops the run
  // even when there is nothing to draw.
  const utl_04_couleur trait = opt.opt_couleur_trait.value_or(utl_04_noir);
  utl_04_int_verifier_couleur(trait, "UTL_04_Creer_Chemin_SVG : couleur incorrecte");
  if (opt.opt_couleur_remplissage)
    utl_04_int_verifier_couleur(*opt.opt_couleur_remplissage, "UTL_04_Creer_Chemin_SVG : couleur incorrecte");
  if (tab_xy.empty()) return;  // no point: no path
  const bool pixels = opt.opt_coordonnes_globales.value_or(false);
  // Edits one vertex in pixels; the trailing blank keeps it apart from whatever follows in the
  // path data.
  const auto point = [&](const utl_04_point& p) {
    return pixels ? loc_c(p[0]) + " " + loc_c(p[1]) + " "
                  : loc_c(loc_x_glob(p[0])) + " " + loc_c(loc_y_glob(p[1])) + " ";
  };
  utl_04_int_svg_suite("  <path d=\"M");
  utl_04_int_svg(point(tab_xy[0]));
  for (std::size_t k = 1; k < tab_xy.size(); ++k) utl_04_int_svg("  L" + point(tab_xy[k]));
  // A fill closes the path with Z; without one it stays open. The sides recorded below follow the
  // same rule, so that the strokes known to the texts are those painted.
  utl_04_int_svg(opt.opt_couleur_remplissage ? "  Z\"" : "  \"");
  if (opt.opt_couleur_remplissage)
    utl_04_int_svg_suite("   fill=\"rgb(" + utl_04_int_rgb(*opt.opt_couleur_remplissage) + ")\" ");
  else
    utl_04_int_svg_suite("  fill=\"none\"");
  utl_04_int_svg_suite("  stroke=\"rgb(" + utl_04_int_rgb(trait) + ")\"");
  // The option is the length of the dash and the gap is fixed at 15: an option of 5 gives "
  // 5,15".
  if (opt.opt_pointille)
    utl_04_int_svg_suite("  stroke-dasharray=\"" + utl_04_int_i_champ(*opt.opt_pointille, 3) + ",15\"");
  if (opt.opt_opacite_remplissage)
    utl_04_int_svg_suite(" stroke-opacity=\"" + utl_04_int_f_champ(*opt.opt_opacite_remplissage, 5, 2) + "\" ");
  const bool contour = opt.opt_contour.value_or(false);
  utl_04_int_svg("  stroke-width=\"" + utl_04_int_f_champ(opt.opt_largeur.value_or(loc_largeur_defaut), 6, 3) + "\"" +
                 loc_classe(contour && !opt.opt_classe ? loc_classe_contour : opt.opt_classe) + " />");
  std::vector<utl_04_point> sommets;
  for (const utl_04_point& p : tab_xy) sommets.push_back(pixels ? p : utl_04_pixels_svg(p));
  utl_04_int_retenir_traits(sommets, opt.opt_couleur_remplissage.has_value(), opt.opt_largeur.value_or(loc_largeur_defaut));
  // Comes after the sides are recorded, since the move empties sommets. An open path has no
  // surface to record.
  if (opt.opt_couleur_remplissage) glb_surfaces.push_back(std::move(sommets));
}

void utl_04_creer_cercle_svg(utl_04_point xa, double r, const utl_04_cercle_opt& opt) {
  // The larger of the two scaled lengths is taken, so that the shape stays a circle when the axes
  // have different scales: if r makes 20 pixels along x and 8 along y, the radius is 20.
  const double rayon = std::max(loc_distx_glob(r), loc_disty_glob(r));
  const double cx = loc_x_glob(xa[0]), cy = loc_y_glob(xa[1]);
  utl_04_int_svg("  <circle cx='" + loc_c(cx) + "' cy='" + loc_c(cy) + "' r='" + loc_c(rayon) + "'");
  // The dot as it is painted, its stroke's outer half included.
  const double bord = std::abs(rayon) + opt.opt_epaisseur_trait.value_or(loc_epaisseur_defaut) / 2.0;
  // With a radius of 20 and the default stroke of 20, bord is 30 and the box spans 60 pixels each
  // way about the centre.
  glb_boites_cercles.push_back({cx - bord, cy - bord, cx + bord, cy + bord});
  utl_04_int_verifier_couleur(opt.opt_couleur_trait.value_or(utl_04_noir),
                              "UTL_04_Creer_Cercle_SVG : couleur incorrecte");
  utl_04_int_verifier_couleur(opt.opt_couleur_remplissage.value_or(utl_04_noir),
                              "UTL_04_Creer_Cercle_SVG : couleur incorrecte");
  loc_attributs_cercle(opt);
}

// xa becomes the x and y of the element, the corner from which SVG extends a rectangle rightward
// and downward; l and h are converted as lengths, not as positions.
void utl_04_creer_rectangle_svg(utl_04_point xa, double l, double h, const utl_04_cercle_opt& opt) {
  const double x = loc_x_glob(xa[0]), y = loc_y_glob(xa[1]), w = loc_distx_glob(l), d = loc_disty_glob(h);
  utl_04_int_svg("  <rect x='" + loc_c(x) + "' y='" + loc_c(y) + "' width='" + loc_c(w) + "' height='" + loc_c(d) +
                 "'");
  // What it paints, its stroke's outer half included.
  const double bord = opt.opt_epaisseur_trait.value_or(loc_epaisseur_defaut) / 2.0;
  // The minima and maxima keep the box in order even for a negative length: with x = 100, w = -40
  // and a half stroke of 10, it runs from 50 to 110.
  glb_boites_cercles.push_back(
      {std::min(x, x + w) - bord, std::min(y, y + d) - bord, std::max(x, x + w) + bord, std::max(y, y + d) + bord});
  loc_attributs_cercle(opt);
}

// Three separate lines with the default options, so there is no fill: the sides are recorded as
// strokes, and nothing is added to glb_surfaces.
void utl_04_creer_triangle_svg(utl_04_point xa, utl_04_point xb, utl_04_point xc) {
  utl_04_creer_ligne_svg(xa, xb);
  utl_04_creer_ligne_svg(xb, xc);
  utl_04_creer_ligne_svg(xc, xa);
}

// The corners must come in order around the outline, as each is joined to the next and the last to
// the first; nothing requires right angles.
void utl_04_creer_contour_rectangle_svg(utl_04_point xa, utl_04_point xb, utl_04_point xc, utl_04_point xd) {
  utl_04_creer_ligne_svg(xa, xb);
  utl_04_creer_ligne_svg(xb, xc);
  utl_04_creer_ligne_svg(xc, xd);
  utl_04_creer_ligne_svg(xd, xa);
}

void utl_04_ecrire_texte_svg(std::string_view texte, utl_04_point x, utl_04_point delta, const utl_04_texte_opt& opt) {
  const utl_04_couleur couleur = opt.opt_couleur_trait.value_or(utl_04_noir);
  utl_04_int_verifier_couleur(couleur, "UTL_04_Ecrire_Texte_SVG : couleur incorrecte" + std::string(texte));
  const std::string t = loc_texte_xml(texte);
  // The anchor is converted as a position but delta as a length, since it's a shift from the
  // anchor and doesn't depend on where the ranges begin.
  if (!opt.opt_coordonnes_globales.value_or(false)) {
    x = {loc_x_glob(x[0]), loc_y_glob(x[1])};
    delta = {loc_distx_glob(delta[0]), loc_disty_glob(delta[1])};
  }
  // Measured in pixels, hence after the conversion, and on the raw text: an escaped "&" takes
  // several characters in the file but shows as one.
  glb_boites_textes.push_back(utl_04_boite_texte_svg(texte, x, delta, opt));
  // The anchor is written twice, as the position and as the centre of the rotation, so the text
  // turns about it. The shift dx, dy lies inside the rotated element and turns with the text.
  const std::string px = loc_c(x[0]);
  const std::string py = loc_c(x[1]);
  // The angle is edited in four columns and then stripped of its leading blanks. In SVG a positive
  // angle turns clockwise on the screen, so -90 makes the text read upward.
  std::string a = utl_04_int_i_champ(opt.opt_angle_degree.value_or(0), 4);
  a.erase(0, std::min(a.find_first_not_of(' '), a.size()));
  std::string police;
  if (opt.opt_epaisseur_police) police += " font-weight=\"" + std::string(*opt.opt_epaisseur_police) + "\"";
  if (opt.opt_taille_police) police += " font-size=\"" + std::string(*opt.opt_taille_police) + "\"";
  police += police.empty() ? "stroke=\"rgb(" : " stroke=\"rgb(";
  utl_04_int_svg_suite("  <text ");
  utl_04_int_svg_suite("x='" + px + "' ");
  utl_04_int_svg_suite("y='" + py + "' ");
  utl_04_int_svg_suite("dx='" + loc_c(delta[0]) + "' ");
  utl_04_int_svg_suite("dy='" + loc_c(delta[1]) + "' ");
  utl_04_int_svg_suite("transform='rotate(" + a + " " + px + " " + py + ")' ");
  utl_04_int_svg_suite("  " + police + utl_04_int_rgb(couleur) + ")\"");
  // The anchor then marks the end of the text instead of its start.
  if (opt.opt_ancre_fin.value_or(false)) utl_04_int_svg_suite(" text-anchor=\"end\"");
  utl_04_int_svg_suite(loc_classe(opt.opt_classe));
  utl_04_int_svg("> " + t + "</text>");
}

namespace {

// An arrow head in pixels: its tip p1, its sides' ends p2 and p4 about the
// middle of its base p3, its direction (ux, uy) and its size before the
// bound (for the tail).
struct loc_tete {
  // In the order in which the outline is drawn. p3 lies halfway between p2 and p4, so the four
  // points form a triangle.
  utl_04_point p1, p2, p3, p4;
  // (ux, uy) has length 1, or is zero when the scale is unusable; taille may exceed the size at
  // which the head is drawn.
  double ux, uy, taille;
};

// The head that utl_04_ecrire_fleche_svg draws. It is built in pixels, so
// that it keeps its shape whatever the two scales: its direction (sin a,
// -cos a) in world axes, its size 0.1 g world units along that direction (or
// opt_pixels), at most loc_part_max_fleche of the window's smaller side.
loc_tete loc_tete_fleche(utl_04_point xa, double theta, const utl_04_fleche_opt& opt) {
  const double g = opt.opt_grossissement.value_or(1.0);
  const double a = loc_pi * theta / 180.0;
  // Pixel ordinates grow downward, so the world component -cos a becomes +cos a here. With
  // positive scales, theta = 0 points down the drawing and theta = 90 points right.
  double ux = std::sin(a) * loc_distx_glob(1.0);
  double uy = std::cos(a) * loc_disty_glob(1.0);
  const double echelle = std::hypot(ux, uy);  // pixels per world unit along the head
  if (echelle > 0.0 && std::isfinite(echelle)) {
    ux /= echelle;
    uy /= echelle;
  } else {
    // Dividing by such a scale would spoil the coordinates. With no direction and a zero scale,
    // the four points fall together on the tip.
    ux = uy = 0.0;
  }
  // A size given in pixels replaces the computed one, and the magnification then has no effect.
  // Otherwise, at 50 pixels per unit and g = 1, the size is 5 pixels.
  const double taille = opt.opt_pixels.value_or(0.1 * g * echelle);
  const double cote = std::min(glb_taille_fenetre[0], glb_taille_fenetre[1]);
  // In a window of 800 by 600 the bound is 30 pixels: a size of 45 is drawn as 30, while taille
  // stays 45 for the tail.
  const double t = std::min(taille, loc_part_max_fleche * cote);
  const utl_04_point p1 = {loc_x_glob(xa[0]), loc_y_glob(xa[1])};
  const utl_04_point p3 = {p1[0] - t * ux, p1[1] - t * uy};
  // (uy, -ux) is perpendicular to the direction, so the base is twice as wide as the head is long.
  // For a tip at (100, 100), direction (0, 1) and t = 10: p3 is (100, 90), p2 (110, 90) and p4
  // (90, 90).
  return {p1, {p3[0] + t * uy, p3[1] - t * ux}, p3, {p3[0] - t * uy, p3[1] + t * ux}, ux, uy, taille};
}

}  // namespace

// Uses the same construction as the drawing, so the box agrees with the painted head when the
// arguments are the same. p3 is left out because, between p2 and p4, it can't widen the box.
utl_04_boite_pixels utl_04_int_boite_fleche(utl_04_point xa, double theta, const utl_04_fleche_opt& opt) {
  const loc_tete h = loc_tete_fleche(xa, theta, opt);
  const double e = opt.opt_largeur.value_or(loc_largeur_defaut) / 2.0;
  utl_04_boite_pixels b{h.p1[0], h.p1[1], h.p1[0], h.p1[1]};
  for (const utl_04_point& p : {h.p2, h.p4})
    b = {std::min(b.gauche, p[0]), std::min(b.haut, p[1]), std::max(b.droite, p[0]), std::max(b.bas, p[1])};
  return {b.gauche - e, b.haut - e, b.droite + e, b.bas + e};
}

void utl_04_ecrire_fleche_svg(utl_04_point xa, utl_04_couleur couleur_trait, utl_04_couleur couleur_remplissage,
                              double theta, const utl_04_fleche_opt& opt) {
  const loc_tete h = loc_tete_fleche(xa, theta, opt);
  // Shared by the head and the tail. The points of the head are already in pixels, so the path
  // must not convert them again; the fill makes it close the outline.
  const utl_04_chemin_opt chemin{.opt_couleur_trait = couleur_trait,
                                 .opt_couleur_remplissage = couleur_remplissage,
                                 .opt_largeur = opt.opt_largeur.value_or(loc_largeur_defaut),
                                 .opt_coordonnes_globales = true,
                                 .opt_classe = "fleche"};
  const std::vector<utl_04_point> tete = {h.p1, h.p2, h.p3, h.p4};
  utl_04_creer_chemin_svg(tete, chemin);
  // Texts placed after it keep off its head.
  glb_boites_fleches.push_back(utl_04_int_boite_fleche(xa, theta, opt));
  if (opt.opt_queue) {
    // The factor 10 undoes the 0.1 of the head's size: with g = 1 and no size in pixels, opt_queue
    // is a length in world units. At 50 pixels per unit, a tail of 2 gives 2 * 10 * 5 = 100
    // pixels. The unbounded size is used, so limiting the head doesn't shorten the tail.
    const double q = *opt.opt_queue * 10.0 * h.taille;
    // The tail starts at the middle of the base and runs away from the tip.
    const std::vector<utl_04_point> queue = {h.p3, {h.p3[0] - q * h.ux, h.p3[1] - q * h.uy}};
    utl_04_creer_chemin_svg(queue, chemin);
  }
}

void utl_04_ecrire_arc_svg(utl_04_point xa, double theta, const utl_04_arc_opt& opt) {
  // A magnification given here also holds for later calls that give none, and nothing in this
  // function puts it back to 1.
  if (opt.opt_grossissement) loc_grossissement_arc = *opt.opt_grossissement;
  const double largeur = opt.opt_largeur.value_or(loc_largeur_defaut);
  const double t = 1.0 * loc_grossissement_arc;
  const utl_04_couleur couleur = opt.opt_couleur_trait.value_or(utl_04_noir);
  // For theta = 0 about the origin with t = 1, a is 180 degrees and the points are (1, 0), (1, -1)
  // and (0, -1): ends at distance t from xa, and a control point at the square's corner, giving
  // nearly a quarter circle.
  const double a = loc_pi * (180.0 - theta) / 180.0;
  const utl_04_point p1 = {xa[0] - t * std::cos(a), xa[1] - t * std::sin(a)};
  const utl_04_point p2 = {p1[0] - t * std::sin(a), p1[1] + t * std::cos(a)};
  const utl_04_point p3 = {p2[0] + t * std::cos(a), p2[1] + t * std::sin(a)};
  // Each point is converted by itself, so the arc stretches with the scales of the axes, unlike
  // the arrow heads.
  const auto point = [](const utl_04_point& p) {
    return utl_04_int_f(loc_x_glob(p[0]), 7, 2) + ", " + utl_04_int_f(loc_y_glob(p[1]), 7, 2) + " ";
  };
  utl_04_int_svg_suite("  <path d=\"M");
  utl_04_int_svg(point(p1));
  utl_04_int_svg_suite("  Q");
  utl_04_int_svg(point(p2));
  utl_04_int_svg(point(p3));
  utl_04_int_svg_suite("  \" fill=\"none\"");
  utl_04_int_svg_suite("  stroke=\"rgb(" + utl_04_int_rgb(couleur) + ")\"");
  utl_04_int_svg("  stroke-width=\"" + utl_04_int_f_champ(largeur, 6, 3) + "\" />");
  // The curve as the names and values of the axes keep off it: 8 chords.
  constexpr int nb_cordes = 8;
  std::vector<utl_04_point> courbe;
  for (int k = 0; k <= nb_cordes; ++k) {
    // This t is the curve's parameter and hides the size t above. The weights of a quadratic curve
    // give p1 at k = 0 and p3 at k = 8, both exactly, and 0.25, 0.5 and 0.25 at k = 4.
    const double t = static_cast<double>(k) / nb_cordes, u = 1.0 - t;
    courbe.push_back(utl_04_pixels_svg({u * u * p1[0] + 2.0 * u * t * p2[0] + t * t * p3[0],
                                        u * u * p1[1] + 2.0 * u * t * p2[1] + t * t * p3[1]}));
  }
  utl_04_int_retenir_traits(courbe, false, largeur);
  const utl_04_fleche_opt fleche{.opt_largeur = largeur, .opt_grossissement = loc_grossissement_arc};
  // Each head lies along the tangent and points outward from the curve. For theta = 0, the curve
  // leaves p1 downward, so this head points up (-180), and it reaches p3 going left, as the other
  // head does (-90).
  if (opt.opt_fleche_1.value_or(false)) utl_04_ecrire_fleche_svg(p1, couleur, couleur, -theta - 180.0, fleche);
  if (opt.opt_fleche_2.value_or(false)) utl_04_ecrire_fleche_svg(p3, couleur, couleur, -theta - 90.0, fleche);
}

// What is written up to the matching end is defined without being shown; it appears where
// utl_04_ecrire_groupe refers to it.
void utl_04_liste_definitions_debut() { utl_04_int_svg("<defs> "); }

void utl_04_liste_definitions_fin() { utl_04_int_svg(" </defs> "); }

// The name loses its trailing blanks here and in utl_04_ecrire_groupe, so that a padded name and
// its reference still match. Each opening needs its closing call.
void utl_04_encapsuler_figure_debut(std::string_view nom_figure) {
  utl_04_int_svg(" <g id=\"" + std::string(sans_blancs_fin(nom_figure)) + "\"> ");
}

void utl_04_encapsuler_figure_fin() { utl_04_int_svg(" </g> "); }

// x and y are converted as lengths because they shift a group whose shapes already have their
// pixel positions: 0 and 0 show it where it was drawn. No box or stroke is recorded for the
// shifted copy.
void utl_04_ecrire_groupe(std::string_view nom_groupe, double x, double y) {
  utl_04_int_svg(" <use xlink:href=\"#" + std::string(sans_blancs_fin(nom_groupe)) + "\" x=\"" +
                 utl_04_int_f_champ(loc_distx_glob(x), 7, 2) + "\" y=\"" + utl_04_int_f_champ(loc_disty_glob(y), 7, 2) +
                 "\" />");
}
