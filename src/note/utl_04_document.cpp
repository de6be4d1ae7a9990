// Frame of an SVG drawing: document header and end, axes with ticks, values and
// labels, grid, and the legend band below the window.
#include <cmath>

#include "note/utl_04_dessin.hpp"
#include "note/utl_04_interne.hpp"
#include "platform/format.hpp"

namespace {

constexpr utl_04_couleur loc_couleur_axe{50, 50, 50};
constexpr double loc_largeur_axe = 1.5;
constexpr utl_04_couleur loc_couleur_grille{180, 180, 180};
constexpr double loc_largeur_grille = 0.5;
// Ticks stop at 0.9 of each range end; the x tick values are shifted by (2, -0.2)
// tick half-lengths (both factors are single-precision values).
constexpr double loc_fin_graduations = 0.8999999761581421;
constexpr double loc_decalage_valeur_x = 0.20000000298023224;
// Legend: left margin, line length and text position, in pixels.
constexpr double loc_marge_legende = 25.0;
constexpr double loc_long_trait_legende = 30.0;
constexpr double loc_x_texte_legende = 80.0;
// Most ticks or grid lines drawn on one side of an axis: a step too small for
// its range can never hang the drawing.
constexpr int loc_max_traits = 10000;

// Calls `faire` for v = pas, 2 pas, ... (or -pas, -2 pas, ... when `negatif`),
// each reached by repeated addition, while `continuer(v)`. Nothing is drawn for
// a step that is not positive.
template <class Continuer, class Faire>
void loc_parcourir(double pas, bool negatif, Continuer continuer, Faire faire) {
  if (!(pas > 0.0) || !std::isfinite(pas)) return;
  double v = negatif ? -pas : pas;
  for (int n = 0; n < loc_max_traits && continuer(v); ++n) {
    faire(v);
    const double suivant = negatif ? v - pas : v + pas;
    if (suivant == v) break;
    v = suivant;
  }
}

// The label of an axis, without blanks around it: the one given, else the
// default one when it is not blank.
std::optional<std::string> loc_label(const utl_04_axe_opt& opt, const chaine<5>& defaut) {
  if (!opt.opt_label && defaut.est_blanc()) return std::nullopt;
  std::string_view l = sans_blancs_fin(opt.opt_label ? *opt.opt_label : defaut.vue());
  l.remove_prefix(std::min(l.find_first_not_of(' '), l.size()));
  return std::string(l);
}

void loc_trait_axe(utl_04_point a, utl_04_point b) {
  utl_04_creer_ligne_svg(a, b, {.opt_couleur = loc_couleur_axe, .opt_largeur = loc_largeur_axe});
}

void loc_legende() {
  const double h = static_cast<double>(glb_taille_y_legende / (glb_nb_series + 2));
  const double y0 = loc_y_glob(glb_y_min_max[0]) + h;
  for (int i = 1; i <= glb_nb_series; ++i) {
    const double y = y0 + i * h;
    const utl_04_couleur& couleur = glb_tab_couleur_legende[static_cast<std::size_t>(i - 1)];
    utl_04_creer_ligne_svg({loc_marge_legende, y}, {loc_marge_legende + loc_long_trait_legende, y},
                           {.opt_couleur = couleur, .opt_largeur = 2.0, .opt_coordonnes_globales = true});
    utl_04_ecrire_texte_svg(glb_tab_legende[static_cast<std::size_t>(i - 1)].trim(), {loc_x_texte_legende, y},
                            {0.0, 0.0}, {.opt_coordonnes_globales = true, .opt_couleur_trait = couleur});
  }
  glb_nb_series = 0;
}

// An integer in "(I6)" without its blanks.
std::string loc_i6(int v) {
  std::string s = fmt_i(v, 6);
  s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
  return s;
}

}  // namespace

void utl_04_entete_svg() {
  const std::string w = loc_i6(glb_taille_fenetre[0] + 10);
  const std::string h = loc_i6(glb_taille_fenetre[1] + 10);
  utl_04_int_svg_suite(ajuster("<?xml version='1.0' standalone='no'?>", 54));
  utl_04_int_svg(ajuster("<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 1.1//EN'", 54));
  utl_04_int_svg_suite(ajuster("'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd'>", 54));
  utl_04_int_svg("<svg height='" + h + "' width='" + w + ajuster("' preserveAspectRatio='xMidYMid meet'", 51));
  utl_04_int_svg_suite(ajuster("xmlns='http://www.w3.org/2000/svg'", 54));
  utl_04_int_svg(ajuster("xmlns:xlink='http://www.w3.org/1999/xlink'", 54));
  utl_04_int_svg_suite(ajuster("version='1.1'>", 54));
  if (glb_afficher_grille) utl_04_afficher_grille_svg();
  if (glb_afficher_axex) utl_04_afficher_axex_svg();
  if (glb_afficher_axey) utl_04_afficher_axey_svg();
}

void utl_04_finaliser_svg() {
  if (glb_afficher_legende) loc_legende();
  utl_04_int_svg("</svg>");
}

void utl_04_afficher_axex_svg(const utl_04_axe_opt& opt) {
  const double xmin = glb_x_min_max[0];
  const double xmax = glb_x_min_max[1];
  const double ymin = glb_y_min_max[0];
  const double ymax = glb_y_min_max[1];
  const double dx = glb_dx_grille;
  const double dy = glb_dy_grille;
  const double tx = (xmax - xmin) / 100.0;
  const double ty = (ymax - ymin) / 100.0;
  const utl_04_point decalage{2.0 * tx, -loc_decalage_valeur_x * tx};
  const utl_04_texte_opt police{.opt_taille_police = opt.opt_taille_police,
                                .opt_epaisseur_police = opt.opt_epaisseur_police};
  utl_04_texte_opt valeur = police;
  valeur.opt_angle_degree = 90;
  const auto graduation = [&](double x) {
    loc_trait_axe({x, -ty}, {x, ty});
    utl_04_ecrire_texte_svg(utl_04_int_nombre(glb_fmt_valeurs_x.trim(), x), {x, ty}, decalage, valeur);
  };
  loc_trait_axe({xmin, 0.0}, {xmax, 0.0});
  loc_parcourir(
      dx, false, [&](double x) { return x < loc_fin_graduations * xmax; }, graduation);
  if (const std::optional<std::string> label = loc_label(opt, glb_label_axe_x))
    utl_04_ecrire_texte_svg(*label, {xmax - dx / 2.0, -dy / 2.0}, decalage, police);
  loc_parcourir(
      dx, true, [&](double x) { return x > loc_fin_graduations * xmin; }, graduation);
}

void utl_04_afficher_axey_svg(const utl_04_axe_opt& opt) {
  const double xmin = glb_x_min_max[0];
  const double xmax = glb_x_min_max[1];
  const double ymin = glb_y_min_max[0];
  const double ymax = glb_y_min_max[1];
  const double dy = glb_dy_grille;
  const double tx = (xmax - xmin) / 100.0;
  const double ty = (ymax - ymin) / 100.0;
  const utl_04_texte_opt police{.opt_taille_police = opt.opt_taille_police,
                                .opt_epaisseur_police = opt.opt_epaisseur_police};
  const auto graduation = [&](double y, double decalage_y) {
    loc_trait_axe({-tx, y}, {tx, y});
    utl_04_ecrire_texte_svg(utl_04_int_nombre(glb_fmt_valeurs_y.trim(), y), {tx, y}, {0.0, decalage_y}, police);
  };
  loc_trait_axe({0.0, ymin}, {0.0, ymax});
  loc_parcourir(
      dy, false, [&](double y) { return y < loc_fin_graduations * ymax; }, [&](double y) { graduation(y, -ty); });
  if (const std::optional<std::string> label = loc_label(opt, glb_label_axe_y))
    utl_04_ecrire_texte_svg(*label, {-4.0 * tx, ymax - dy / 2.0}, {0.0, -ty}, police);
  loc_parcourir(
      dy, true, [&](double y) { return y > loc_fin_graduations * ymin; }, [&](double y) { graduation(y, ty); });
}

void utl_04_afficher_grille_svg() {
  const double xmin = glb_x_min_max[0];
  const double xmax = glb_x_min_max[1];
  const double ymin = glb_y_min_max[0];
  const double ymax = glb_y_min_max[1];
  const utl_04_ligne_opt trait{.opt_couleur = loc_couleur_grille, .opt_largeur = loc_largeur_grille};
  const auto verticale = [&](double x) { utl_04_creer_ligne_svg({x, ymin}, {x, ymax}, trait); };
  const auto horizontale = [&](double y) { utl_04_creer_ligne_svg({xmin, y}, {xmax, y}, trait); };
  loc_parcourir(
      glb_dx_grille, false, [&](double x) { return x <= xmax; }, verticale);
  loc_parcourir(
      glb_dx_grille, true, [&](double x) { return x >= xmin; }, verticale);
  loc_parcourir(
      glb_dy_grille, false, [&](double y) { return y <= ymax; }, horizontale);
  loc_parcourir(
      glb_dy_grille, true, [&](double y) { return y >= ymin; }, horizontale);
}
