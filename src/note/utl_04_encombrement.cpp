// What a drawing takes up, in pixels: the transform of a world point, the
// window's size and the estimated boxes of the texts written since the last
// document header, so that elements drawn last can keep off them.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "note/utl_04_dessin.hpp"
#include "note/utl_04_interne.hpp"
#include "platform/chaine.hpp"

std::vector<utl_04_boite_pixels> glb_boites_textes;
std::vector<std::string> glb_classes_textes;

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
  const double largeur = utl_04_part_largeur_caractere * taille * static_cast<double>(visible.size());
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

namespace {

// Whether two boxes overlap (touching is not overlapping).
bool loc_chevauchent(const utl_04_boite_pixels& a, const utl_04_boite_pixels& b) {
  return a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas;
}

}  // namespace

bool utl_04_ecrire_texte_libre_svg(std::string_view texte, utl_04_point x, std::span<const utl_04_place_texte> places,
                                   const utl_04_texte_opt& opt, std::string_view classe_permise) {
  const bool pixels = opt.opt_coordonnes_globales.value_or(false);
  for (const utl_04_place_texte& place : places) {
    const utl_04_point p = place.point.value_or(x);
    const utl_04_point x_px = pixels ? p : utl_04_point{loc_x_glob(p[0]), loc_y_glob(p[1])};
    const utl_04_point d = pixels ? place.decalage
                                  : utl_04_point{loc_distx_glob(place.decalage[0]), loc_disty_glob(place.decalage[1])};
    utl_04_texte_opt o = opt;
    o.opt_ancre_fin = place.ancre_fin;
    const utl_04_boite_pixels b = utl_04_boite_texte_svg(texte, x_px, d, o);
    if (b.gauche < 0.0 || b.haut < 0.0 || b.droite > glb_taille_declaree[0] || b.bas > glb_taille_declaree[1]) continue;
    bool prise = false;
    for (std::size_t i = 0; i < glb_boites_textes.size() && !prise; ++i)
      prise = loc_chevauchent(b, glb_boites_textes[i]) &&
              (classe_permise.empty() || glb_classes_textes[i] != classe_permise);
    if (prise) continue;
    utl_04_ecrire_texte_svg(texte, p, place.decalage, o);
    return true;
  }
  return false;
}
