// What a drawing takes up, in pixels: the transform of a world point, the
// window's size and the estimated boxes of the texts written since the last
// document header, so that elements drawn last can keep off them.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "note/utl_04_dessin.hpp"
#include "note/utl_04_interne.hpp"
#include "platform/chaine.hpp"

std::vector<utl_04_boite_pixels> glb_boites_textes;
std::vector<utl_04_boite_pixels> glb_boites_cercles;
std::vector<utl_04_int_numero> glb_numeros;
std::vector<utl_04_int_numero> glb_etiquettes;
std::vector<utl_04_trait_pixels> glb_traits;
std::vector<utl_04_boite_pixels> glb_boites_fleches;
std::vector<utl_04_trait_pixels> glb_traits_dessin;
std::vector<std::vector<utl_04_point>> glb_surfaces;

namespace {

// The advance of each character from the blank (32) to 255 in hundredths of
// the font size: the widest of DejaVu Sans, DejaVu Serif, Liberation Sans and
// Liberation Serif (the metrics of Arial and Times New Roman), the fonts that
// the browsers draw a text in when the drawing names none, rounded up. The
// characters from 127 to 159, which a drawing does not write, take that of a
// digit.
constexpr int loc_premier_caractere = 32;
constexpr std::array<unsigned char, 224> loc_centiemes = {
    32,  41,  46,  84,  64,  96,  90,  28,  40,  40,  50,  84,  32,  37,  32,  34,   // blank to /
    64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  34,  34,  84,  84,  84,  56,   // 0 to ?
    102, 73,  74,  77,  81,  73,  70,  80,  88,  40,  50,  75,  67,  103, 88,  82,   // @ to O
    68,  82,  76,  69,  67,  85,  73,  103, 73,  73,  70,  40,  34,  40,  84,  56,   // P to _
    50,  62,  65,  57,  65,  62,  38,  65,  65,  32,  32,  61,  32,  98,  65,  62,   // ` to o
    65,  65,  48,  53,  41,  65,  60,  86,  60,  60,  53,  64,  34,  64,  84,  64,   // p to 127
    64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,   // 128 to 143
    64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,  64,   // 144 to 159
    32,  41,  64,  64,  64,  64,  34,  56,  50,  100, 48,  62,  84,  37,  100, 56,   // 160 to 175
    50,  84,  41,  41,  50,  65,  64,  32,  50,  41,  48,  62,  97,  97,  97,  62,   // 176 to 191
    73,  73,  73,  73,  73,  73,  101, 77,  73,  73,  73,  73,  40,  40,  40,  40,   // 192 to 207
    81,  88,  82,  82,  82,  82,  82,  84,  82,  85,  85,  85,  85,  73,  68,  67,   // 208 to 223
    62,  62,  62,  62,  62,  62,  99,  57,  62,  62,  62,  62,  32,  32,  32,  32,   // 224 to 239
    62,  65,  62,  62,  62,  62,  62,  84,  62,  65,  65,  65,  65,  60,  65,  60};  // 240 to 255

}  // namespace

double utl_04_largeur_texte_px(std::string_view texte, double police) {
  int centiemes = 0;
  for (const char c : texte) {
    // A control character is written as a blank.
    const int k = std::max(static_cast<int>(static_cast<unsigned char>(c)), loc_premier_caractere);
    centiemes += loc_centiemes[static_cast<std::size_t>(k - loc_premier_caractere)];
  }
  return centiemes / 100.0 * police;
}

double utl_04_taille_police_px(std::optional<std::string_view> taille) {
  if (!taille) return utl_04_taille_police_defaut;
  std::string_view t = *taille;
  t.remove_prefix(std::min(t.find_first_not_of(' '), t.size()));
  double v = 0.0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (erreur != std::errc() || !(v > 0.0) || !std::isfinite(v)) return utl_04_taille_police_defaut;
  const std::string_view unite = sans_blancs_fin(std::string_view(fin, static_cast<std::size_t>(t.data() + t.size() - fin)));
  if (unite == "%") return utl_04_taille_police_defaut * v / 100.0;
  if (unite.empty() || unite == "px") return v;
  return utl_04_taille_police_defaut;
}

utl_04_point utl_04_pixels_svg(utl_04_point x) { return {loc_x_glob(x[0]), loc_y_glob(x[1])}; }

std::array<int, 2> utl_04_taille_fenetre_svg() { return glb_taille_fenetre; }

std::span<const utl_04_boite_pixels> utl_04_boites_textes_svg() { return glb_boites_textes; }

utl_04_boite_pixels utl_04_boite_texte_svg(std::string_view texte, utl_04_point x, utl_04_point delta,
                                           const utl_04_texte_opt& opt) {
  const double taille = utl_04_taille_police_px(opt.opt_taille_police);
  // A viewer drops the blanks around a text (a point number written "(i5)").
  std::string_view visible = sans_blancs_fin(texte);
  visible.remove_prefix(std::min(visible.find_first_not_of(' '), visible.size()));
  const double largeur = utl_04_largeur_texte_px(visible, taille);
  // The box before the rotation, from the point shifted by the offset.
  const double debut = x[0] + delta[0] - (opt.opt_ancre_fin.value_or(false) ? largeur : 0.0);
  const double base = x[1] + delta[1];
  const double haut = utl_04_part_hauteur_texte * taille;
  const std::array<utl_04_point, 4> coins = {utl_04_point{debut, base - haut},
                                             {debut + largeur, base - haut},
                                             {debut + largeur, base + utl_04_part_jambage * taille},
                                             {debut, base + utl_04_part_jambage * taille}};
  // Turned about the text's point.
  const double a = opt.opt_angle_degree.value_or(0) * 3.141592653589793 / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  utl_04_boite_pixels b{x[0], x[1], x[0], x[1]};
  bool premier = true;
  for (const utl_04_point& p : coins) {
    const double u = p[0] - x[0], v = p[1] - x[1];
    const double px = x[0] + u * c - v * s, py = x[1] + u * s + v * c;
    b = premier ? utl_04_boite_pixels{px, py, px, py}
                : utl_04_boite_pixels{std::min(b.gauche, px), std::min(b.haut, py), std::max(b.droite, px),
                                      std::max(b.bas, py)};
    premier = false;
  }
  return b;
}

bool utl_04_boites_chevauchent(const utl_04_boite_pixels& a, const utl_04_boite_pixels& b) {
  return a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas;
}

std::span<const utl_04_trait_pixels> utl_04_traits_svg() { return glb_traits; }

namespace {

// Whether the band that the stroke t paints (its ends cut square) and the
// box b overlap: they do unless one of the four directions of their sides
// parts them (the separating axis test of two convex shapes).
bool loc_trait_sur_boite(const utl_04_trait_pixels& t, const utl_04_boite_pixels& b) {
  const double dx = t.b[0] - t.a[0], dy = t.b[1] - t.a[1];
  const double l = std::hypot(dx, dy);
  if (!(l > 0.0)) return false;
  const double nx = -dy / l * t.demi_largeur, ny = dx / l * t.demi_largeur;
  const std::array<utl_04_point, 4> bande = {utl_04_point{t.a[0] + nx, t.a[1] + ny}, {t.b[0] + nx, t.b[1] + ny},
                                             {t.b[0] - nx, t.b[1] - ny}, {t.a[0] - nx, t.a[1] - ny}};
  const std::array<utl_04_point, 4> coins = {utl_04_point{b.gauche, b.haut}, {b.droite, b.haut}, {b.droite, b.bas},
                                             {b.gauche, b.bas}};
  const std::array<utl_04_point, 4> directions = {utl_04_point{1.0, 0.0}, {0.0, 1.0}, {dx / l, dy / l},
                                                  {-dy / l, dx / l}};
  for (const utl_04_point& u : directions) {
    const auto etendue = [&](const std::array<utl_04_point, 4>& p) {
      double mini = std::numeric_limits<double>::max(), maxi = -mini;
      for (const utl_04_point& q : p) {
        mini = std::min(mini, q[0] * u[0] + q[1] * u[1]);
        maxi = std::max(maxi, q[0] * u[0] + q[1] * u[1]);
      }
      return std::array<double, 2>{mini, maxi};
    };
    const std::array<double, 2> e1 = etendue(bande), e2 = etendue(coins);
    if (std::min(e1[1], e2[1]) <= std::max(e1[0], e2[0])) return false;
  }
  return true;
}

}  // namespace

double utl_04_int_bas_permis() {
  if (glb_afficher_legende) return loc_y_glob(glb_y_min_max[0]) + glb_debord_bas;
  return glb_taille_declaree[1];
}

bool utl_04_int_dans_dessin(const utl_04_boite_pixels& b) {
  const double e = utl_04_int_arrondi_px;
  return b.gauche >= -e && b.haut >= -e && b.droite <= glb_taille_declaree[0] + e && b.bas <= utl_04_int_bas_permis() + e;
}

std::span<const utl_04_trait_pixels> utl_04_traits_dessin_svg() { return glb_traits_dessin; }

void utl_04_int_retenir_traits(std::span<const utl_04_point> points, bool ferme, double largeur) {
  for (std::size_t k = 0; k + 1 < points.size(); ++k)
    glb_traits_dessin.push_back({points[k], points[k + 1], largeur / 2.0});
  if (ferme && points.size() > 2) glb_traits_dessin.push_back({points.back(), points.front(), largeur / 2.0});
}

bool utl_04_boite_sur_dessin_svg(const utl_04_boite_pixels& b, double marge) {
  const utl_04_boite_pixels large{b.gauche - marge, b.haut - marge, b.droite + marge, b.bas + marge};
  return std::any_of(glb_traits_dessin.begin(), glb_traits_dessin.end(),
                     [&](const utl_04_trait_pixels& t) { return loc_trait_sur_boite(t, large); }) ||
         std::any_of(glb_boites_cercles.begin(), glb_boites_cercles.end(),
                     [&](const utl_04_boite_pixels& c) { return utl_04_boites_chevauchent(large, c); });
}

bool utl_04_boite_sur_trait_svg(const utl_04_boite_pixels& b, double marge) {
  const utl_04_boite_pixels large{b.gauche - marge, b.haut - marge, b.droite + marge, b.bas + marge};
  return std::any_of(glb_traits.begin(), glb_traits.end(),
                     [&](const utl_04_trait_pixels& t) { return loc_trait_sur_boite(t, large); }) ||
         std::any_of(glb_boites_fleches.begin(), glb_boites_fleches.end(),
                     [&](const utl_04_boite_pixels& f) { return utl_04_boites_chevauchent(large, f); });
}

namespace {

// A point and an offset of a text in pixels: as they are with global
// coordinates (`pixels`), else through the drawing's transform.
utl_04_point loc_point_pixels(utl_04_point p, bool pixels) { return pixels ? p : utl_04_pixels_svg(p); }
utl_04_point loc_decalage_pixels(utl_04_point d, bool pixels) {
  return pixels ? d : utl_04_point{loc_distx_glob(d[0]), loc_disty_glob(d[1])};
}

// Whether the text at x from `place` lies inside the declared drawing and
// `prise` (its box) is false.
template <class Prise>
bool loc_place_libre(std::string_view texte, utl_04_point x, const utl_04_place_texte& place,
                     const utl_04_texte_opt& opt, Prise prise) {
  const bool pixels = opt.opt_coordonnes_globales.value_or(false);
  utl_04_texte_opt o = opt;
  o.opt_ancre_fin = place.ancre_fin;
  const utl_04_boite_pixels b = utl_04_boite_texte_svg(texte, loc_point_pixels(place.point.value_or(x), pixels),
                                                       loc_decalage_pixels(place.decalage, pixels), o);
  return utl_04_int_dans_dessin(b) && !prise(b);
}

// Writes the text at x from the first of `places` where its box lies inside
// the declared drawing and `prise` (the box) is false; false, with nothing
// written, when there is none.
template <class Prise>
bool loc_ecrire_a_place_libre(std::string_view texte, utl_04_point x, std::span<const utl_04_place_texte> places,
                              const utl_04_texte_opt& opt, Prise prise) {
  for (const utl_04_place_texte& place : places) {
    if (!loc_place_libre(texte, x, place, opt, prise)) continue;
    utl_04_texte_opt o = opt;
    o.opt_ancre_fin = place.ancre_fin;
    utl_04_ecrire_texte_svg(texte, place.point.value_or(x), place.decalage, o);
    return true;
  }
  return false;
}

}  // namespace

namespace {

// Whether a text of box b comes within utl_04_marge_trait_px of a text
// written before it (a viewer may draw either a little past its box), a
// stroke of an axis or an arrow head.
bool loc_place_prise(const utl_04_boite_pixels& b) {
  const double m = utl_04_marge_trait_px;
  const utl_04_boite_pixels large{b.gauche - m, b.haut - m, b.droite + m, b.bas + m};
  return std::any_of(glb_boites_textes.begin(), glb_boites_textes.end(),
                     [&](const utl_04_boite_pixels& t) { return utl_04_boites_chevauchent(large, t); }) ||
         utl_04_boite_sur_trait_svg(b, m);
}

}  // namespace

bool utl_04_ecrire_texte_libre_svg(std::string_view texte, utl_04_point x, std::span<const utl_04_place_texte> places,
                                   const utl_04_texte_opt& opt) {
  return loc_ecrire_a_place_libre(texte, x, places, opt, loc_place_prise);
}

bool utl_04_int_place_libre(std::string_view texte, utl_04_point x, const utl_04_place_texte& place,
                            const utl_04_texte_opt& opt) {
  return loc_place_libre(texte, x, place, opt, loc_place_prise);
}

namespace {

// A text held back until the drawing ends, in pixels: the transform of the
// drawing does not change before its end.
utl_04_int_numero loc_texte_retenu(std::string_view texte, utl_04_point x, std::span<const utl_04_place_texte> places,
                                   const utl_04_texte_opt& opt) {
  const bool pixels = opt.opt_coordonnes_globales.value_or(false);
  utl_04_int_numero n{.texte = std::string(texte),
                      .point = loc_point_pixels(x, pixels),
                      .places = {},
                      .couleur = opt.opt_couleur_trait.value_or(utl_04_noir),
                      .taille_police = {},
                      .epaisseur_police = {},
                      .classe = {}};
  for (const utl_04_place_texte& place : places)
    n.places.push_back({loc_decalage_pixels(place.decalage, pixels), place.ancre_fin,
                        place.point ? std::optional(loc_point_pixels(*place.point, pixels)) : std::nullopt});
  if (opt.opt_taille_police) n.taille_police = std::string(*opt.opt_taille_police);
  if (opt.opt_epaisseur_police) n.epaisseur_police = std::string(*opt.opt_epaisseur_police);
  if (opt.opt_classe) n.classe = std::string(*opt.opt_classe);
  return n;
}

// The options of the text of a text held back.
utl_04_texte_opt loc_options_retenu(const utl_04_int_numero& n) {
  return {.opt_coordonnes_globales = true,
          .opt_couleur_trait = n.couleur,
          .opt_taille_police = n.taille_police,
          .opt_epaisseur_police = n.epaisseur_police,
          .opt_classe = n.classe};
}

}  // namespace

void utl_04_ecrire_numero_svg(std::string_view texte, utl_04_point x, std::span<const utl_04_place_texte> places,
                              const utl_04_texte_opt& opt) {
  glb_numeros.push_back(loc_texte_retenu(texte, x, places, opt));
}

void utl_04_ecrire_etiquette_svg(std::string_view texte, utl_04_point x, std::span<const utl_04_place_texte> places,
                                 const utl_04_texte_opt& opt) {
  glb_etiquettes.push_back(loc_texte_retenu(texte, x, places, opt));
}

void utl_04_int_ecrire_etiquettes() {
  for (const utl_04_int_numero& n : glb_etiquettes) {
    const utl_04_texte_opt opt = loc_options_retenu(n);
    const bool ecrite = loc_ecrire_a_place_libre(n.texte, n.point, n.places, opt, loc_place_prise);
    if (!ecrite && !n.places.empty()) {
      const utl_04_place_texte& p = n.places.front();
      utl_04_texte_opt o = opt;
      o.opt_ancre_fin = p.ancre_fin;
      utl_04_ecrire_texte_svg(n.texte, p.point.value_or(n.point), p.decalage, o);
    }
  }
  glb_etiquettes.clear();
}

std::vector<utl_04_place_texte> utl_04_places_autour_svg(std::string_view texte, utl_04_point x, double demi,
                                                         double direction, const utl_04_texte_opt& opt, int anneaux) {
  const double police = utl_04_taille_police_px(opt.opt_taille_police);
  std::string_view visible = sans_blancs_fin(texte);
  visible.remove_prefix(std::min(visible.find_first_not_of(' '), visible.size()));
  const double w = utl_04_largeur_texte_px(visible, police);
  const double haut = utl_04_part_hauteur_texte * police, bas = utl_04_part_jambage * police;
  const double h = haut + bas;
  const double ecart = utl_04_part_ecart_trait * police;
  // A drawing without extent along an axis has no place in world units.
  const bool pixels = opt.opt_coordonnes_globales.value_or(false);
  if (!pixels && !(std::abs(loc_distx_glob(1.0)) > 0.0 && std::abs(loc_disty_glob(1.0)) > 0.0)) return {};
  // The 16 directions, the nearest to `direction` first (the one before it
  // turning counterclockwise first when two are as near).
  constexpr int nb = 16;
  const double pas = 360.0 / nb;
  std::vector<double> angles;
  angles.push_back(direction);
  for (int k = 1; k <= nb / 2; ++k) {
    angles.push_back(direction + k * pas);
    if (k < nb / 2) angles.push_back(direction - k * pas);
  }
  std::vector<utl_04_place_texte> places;
  for (int anneau = 0; anneau < anneaux; ++anneau) {
    for (const double angle : angles) {
      const double a = angle * 3.141592653589793 / 180.0;
      const double c = std::cos(a), s = -std::sin(a);  // y downward on the page
      // The nearest distance of the box's centre along (c, s) at which the
      // box clears the square of the mark by the gap along x or along y.
      double rho = std::numeric_limits<double>::max();
      if (std::abs(c) > 1e-9) rho = std::min(rho, (w / 2.0 + demi + ecart) / std::abs(c));
      if (std::abs(s) > 1e-9) rho = std::min(rho, (h / 2.0 + demi + ecart) / std::abs(s));
      rho += anneau * h;
      const double cx = rho * c, cy = rho * s;
      // The text starts w/2 left of the centre, its baseline below it by
      // half the box's height less its descent.
      const utl_04_point d{cx - w / 2.0, cy + h / 2.0 - bas};
      places.push_back({pixels ? d : utl_04_point{d[0] / loc_distx_glob(1.0), d[1] / loc_disty_glob(1.0)}, false, x});
    }
  }
  return places;
}

namespace {

// The gap a point's number keeps from the other texts and dots, as a part of
// its font size.
constexpr double loc_part_ecart_numero = 0.25;

}  // namespace

int utl_04_int_ecrire_numeros() {
  int omis = 0;
  for (const utl_04_int_numero& n : glb_numeros) {
    const utl_04_texte_opt opt = loc_options_retenu(n);
    // A number keeps a gap along the line from the other texts, so that two
    // numbers side by side never read as one. A circle that holds the
    // number's own point is its dot (or its bar): the places keep clear of
    // it already.
    const double ecart = loc_part_ecart_numero * utl_04_taille_police_px(opt.opt_taille_police);
    const auto prise = [&](const utl_04_boite_pixels& b) {
      const utl_04_boite_pixels large{b.gauche - ecart, b.haut, b.droite + ecart, b.bas};
      const auto sur_texte = [&](const utl_04_boite_pixels& t) { return utl_04_boites_chevauchent(large, t); };
      const auto sur_autre_point = [&](const utl_04_boite_pixels& c) {
        return utl_04_boites_chevauchent(b, c) && !(n.point[0] >= c.gauche && n.point[0] <= c.droite &&
                                                 n.point[1] >= c.haut && n.point[1] <= c.bas);
      };
      return std::any_of(glb_boites_textes.begin(), glb_boites_textes.end(), sur_texte) ||
             std::any_of(glb_boites_cercles.begin(), glb_boites_cercles.end(), sur_autre_point) ||
             utl_04_boite_sur_trait_svg(b, utl_04_marge_trait_px);
    };
    if (!loc_ecrire_a_place_libre(n.texte, n.point, n.places, opt, prise)) ++omis;
  }
  glb_numeros.clear();
  return omis;
}
