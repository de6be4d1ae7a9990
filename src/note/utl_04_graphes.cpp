// X-y graphs: ranges and steps chosen from the data, one coloured curve per
// column, legend, and the file and its embedding in the HTML note.
#include <algorithm>
#include <cmath>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_04_dessin.hpp"
#include "note/utl_04_interne.hpp"
#include "platform/unites.hpp"

namespace {

// Colour cycle of the curves.
constexpr std::array<utl_04_couleur, utl_04_nb_max_couleurs> loc_cycle = {
    utl_04_bleu,         utl_04_rouge,      utl_04_bleu_clair,   utl_04_rouge_clair,  utl_04_vert,
    utl_04_citron_vert,  utl_04_lavande,    utl_04_violet,       utl_04_gris_0_50,    utl_04_noir,
    utl_04_bleu,         utl_04_bleu_moyen, utl_04_orange_clair, utl_04_orange_fonce, utl_04_citron_vert,
    utl_04_marron_clair, utl_04_rose,       utl_04_rose,         utl_04_gris_0_25,    utl_04_gris_0_40,
    utl_04_ocre,         utl_04_ocre_fonce, utl_04_vert_clair,   utl_04_vert};

// Legend band height per line of its names, in pixels; margin of the
// embedding beyond the declared drawing (which holds the window and its own
// 10 pixels).
constexpr int loc_hauteur_par_ligne = 30;
constexpr int loc_marge_inclusion = 10;
constexpr std::size_t loc_lg_nom_fichier = 500;
// Most decimals of the fixed-point form of tick values.
constexpr int loc_decimales_max = 15;
// 0.1 in single precision: the smallest range length of the unit 0.01.
constexpr double loc_seuil_centieme = 0.10000000149011612;

// Proportional-axes switch of each graph routine, kept from call to call.
bool loc_proportion_ecrire = false;
bool loc_proportion_editer = false;
bool loc_proportion_preparation = false;

// An axis label cut to 5 characters (blank when absent), without trailing blanks.
std::string loc_label(std::optional<std::string_view> label) {
  return std::string(chaine<5>(label.value_or("")).trim());
}

std::string loc_sans_blancs_autour(std::string_view s) {
  s = sans_blancs_fin(s);
  s.remove_prefix(std::min(s.find_first_not_of(' '), s.size()));
  return std::string(s);
}

}  // namespace

double utl_04_pas_graduations(double s, int nb) {
  double u = s > 1000.0               ? 100.0
             : s > 100.0              ? 10.0
             : s > 10.0               ? 1.0
             : s > 1.0                ? 0.1
             : s > loc_seuil_centieme ? 0.01
                                      : 0.001;
  // Below 0.01 the unit keeps the range between 10 and 100 units, as above.
  while (s <= 10.0 * u && u / 10.0 > 0.0) u /= 10.0;
  const double q = s / u / std::max(nb, 1);
  double e = std::floor(q);
  if (q > e) e += 1.0;
  return e * u;
}

std::string utl_04_format_graduations(double pas, double mini, double maxi) {
  bool fixe = false;
  bool exposant = false;
  bool confondues = false;  // two ticks written alike (a window far from the origin)
  std::string precedente;
  for (const double v : utl_04_int_graduations(pas, mini, maxi)) {
    const std::string t = utl_04_int_nombre("(G10.3)", v);
    (t.find('E') == std::string::npos ? fixe : exposant) = true;
    confondues = confondues || t == precedente;
    precedente = t;
  }
  if (!(fixe && exposant) && !confondues) return "(G10.3)";
  int d = 1;
  for (double p = pas * 10.0; d < loc_decimales_max && std::fabs(p - std::round(p)) > 1e-6 * p; p *= 10.0) ++d;
  return "(F20." + std::to_string(d) + ")";
}

namespace {

// The curve table followed by one row per point (its ordinate in every curve
// column), so that the ranges of the table hold the points too.
utl_01_grille<double> loc_table_et_points(const utl_01_grille<double>& t, std::span<const utl_04_point> points) {
  utl_01_grille<double> r(t.lignes() + static_cast<int>(points.size()), t.colonnes());
  for (int i = 1; i <= t.lignes(); ++i)
    for (int j = 1; j <= t.colonnes(); ++j) r(i, j) = t(i, j);
  for (int i = t.lignes() + 1; i <= r.lignes(); ++i) {
    const utl_04_point& p = points[static_cast<std::size_t>(i - t.lignes() - 1)];
    r(i, 1) = p[0];
    for (int j = 2; j <= r.colonnes(); ++j) r(i, j) = p[1];
  }
  return r;
}

// Smallest and largest of column(s) `debut` to `fin` of a table, and the largest magnitude.
void loc_bornes(const utl_01_grille<double>& t, int debut, int fin, double& mini, double& maxi, double& amax) {
  mini = maxi = amax = 0.0;
  bool premier = true;
  for (int j = debut; j <= fin; ++j)
    for (int i = 1; i <= t.lignes(); ++i) {
      const double v = t(i, j);
      mini = premier ? v : std::min(mini, v);
      maxi = premier ? v : std::max(maxi, v);
      amax = premier ? std::fabs(v) : std::max(amax, std::fabs(v));
      premier = false;
    }
}

}  // namespace

bool utl_04_meme_echelle(std::array<int, 2> taille_fenetre, std::array<double, 2>& x_min_max,
                         std::array<double, 2>& y_min_max) {
  const double lx = x_min_max[1] - x_min_max[0], ly = y_min_max[1] - y_min_max[0];
  if (!(lx > 0.0) || !(ly > 0.0) || taille_fenetre[0] <= 0 || taille_fenetre[1] <= 0) return false;
  const double sx = taille_fenetre[0] / lx, sy = taille_fenetre[1] / ly;
  // The range of the larger scale, its window and the smaller scale.
  std::array<double, 2>& r = sx > sy ? x_min_max : y_min_max;
  const double longueur = (sx > sy ? taille_fenetre[0] : taille_fenetre[1]) / std::min(sx, sy);
  if (longueur > utl_04_elargissement_max * (r[1] - r[0])) return false;
  const double centre = (r[0] + r[1]) / 2.0;
  r = {centre - longueur / 2.0, centre + longueur / 2.0};
  return true;
}

void utl_04_preparation_graphe_svg(const utl_01_grille<double>& tab, std::array<int, 2>& taille_fenetre,
                                   std::array<double, 2>& x_min_max, std::array<double, 2>& y_min_max,
                                   double& dx_grille, double& dy_grille, std::string& fmt_valeurs_x,
                                   std::string& fmt_valeurs_y, std::optional<bool> opt_proportion,
                                   double* opt_coefficient, bool meme_echelle) {
  if (opt_proportion) loc_proportion_preparation = *opt_proportion;
  taille_fenetre = {utl_04_svg_taille_fenetre_x, utl_04_svg_taille_fenetre_y};
  double xmin = 0, xmax = 0, xabs = 0, ymin = 0, ymax = 0, yabs = 0;
  loc_bornes(tab, 1, std::min(tab.colonnes(), 1), xmin, xmax, xabs);
  loc_bornes(tab, 2, tab.colonnes(), ymin, ymax, yabs);
  const double mx = utl_04_svg_taux_marge_visu * xabs;
  const double my = utl_04_svg_taux_marge_visu * yabs;
  x_min_max = {xmin - mx, xmax + mx};
  y_min_max = {ymin - my, ymax + my};
  // Data all zero (or not finite) leave a range of no extent: it is widened.
  utl_04_int_elargir_etendue_nulle(x_min_max);
  utl_04_int_elargir_etendue_nulle(y_min_max);
  const double l = x_min_max[1] - x_min_max[0];
  const double hy = y_min_max[1] - y_min_max[0];
  dx_grille = utl_04_pas_graduations(l, utl_04_svg_nb_x_grille);
  dy_grille = utl_04_pas_graduations(hy, utl_04_svg_nb_y_grille);
  if (loc_proportion_preparation) {
    double c = utl_04_svg_taille_fenetre_y / hy;
    if (l > hy) {
      c = utl_04_svg_taille_fenetre_x / l;
      if (c * hy > utl_04_svg_taille_fenetre_y) c = utl_04_svg_taille_fenetre_y / hy;
    }
    taille_fenetre = {static_cast<int>(c * l), static_cast<int>(c * hy)};
    if (opt_coefficient) *opt_coefficient = c;
  } else if (meme_echelle && utl_04_meme_echelle(taille_fenetre, x_min_max, y_min_max)) {
    // One scale, one step, that of the shorter range: the grid is square.
    dx_grille = dy_grille = utl_04_pas_graduations(
        std::min(x_min_max[1] - x_min_max[0], y_min_max[1] - y_min_max[0]), utl_04_svg_nb_y_grille);
  }
  fmt_valeurs_x = utl_04_format_graduations(dx_grille, x_min_max[0], x_min_max[1]);
  fmt_valeurs_y = utl_04_format_graduations(dy_grille, y_min_max[0], y_min_max[1]);
}

void utl_04_couleurs_graphe_svg(int nb_couleurs, std::vector<utl_04_couleur>& mat_couleurs) {
  mat_couleurs.assign(static_cast<std::size_t>(std::max(nb_couleurs, 0)), utl_04_noir);
  for (std::size_t i = 0; i < mat_couleurs.size(); ++i) mat_couleurs[i] = loc_cycle[i % loc_cycle.size()];
}

void utl_04_creer_serie_svg(const utl_01_grille<double>& mat_serie, const utl_04_serie_opt& opt) {
  const int m = std::max(mat_serie.colonnes() - 1, 0);
  glb_nb_series = std::min(m, utl_04_nb_max_series);
  for (int i = 1; i <= m; ++i) {
    std::vector<utl_04_point> points;
    for (int k = 1; k <= mat_serie.lignes(); ++k) points.push_back({mat_serie(k, 1), mat_serie(k, i + 1)});
    const auto& couleurs = opt.opt_mat_couleur_trait;
    const utl_04_couleur trait = couleurs && static_cast<std::size_t>(i) <= couleurs->size()
                                     ? (*couleurs)[static_cast<std::size_t>(i - 1)]
                                     : utl_04_noir;
    utl_04_creer_chemin_svg(points, {.opt_couleur_trait = trait,
                                     .opt_couleur_remplissage = opt.opt_couleur_remplissage,
                                     .opt_largeur = opt.opt_largeur,
                                     .opt_contour = opt.opt_contour});
    if (opt.opt_tab_noms_legende && i <= utl_04_nb_max_series) {
      const auto& noms = *opt.opt_tab_noms_legende;
      glb_tab_legende[static_cast<std::size_t>(i - 1)] =
          static_cast<std::size_t>(i) <= noms.size() ? std::string_view(noms[static_cast<std::size_t>(i - 1)]) : "";
      glb_tab_couleur_legende[static_cast<std::size_t>(i - 1)] = trait;
    }
  }
}

void utl_04_editer_graphique_svg(const utl_01_grille<double>& tab_xy_graphique,
                                 const std::vector<std::string>& tab_titres, int unite_l,
                                 std::array<int, 2>& taille_fenetre_tot, const utl_04_graphique_opt& opt,
                                 std::optional<bool> opt_ne_pas_finaliser) {
  if (opt.opt_proportion) loc_proportion_editer = *opt.opt_proportion;
  const std::string label_x = loc_label(opt.opt_label_axe_x);
  const std::string label_y = loc_label(opt.opt_label_axe_y);
  const int k = static_cast<int>(tab_titres.size());
  // The legend's names, each in the lines the legend writes it in, start 80
  // pixels from the left edge in the default font: the drawing is as wide
  // as the longest line, its band 30 pixels a line.
  int nb_lignes = 0;
  double largeur_legende = 0.0;
  for (const std::string& t : tab_titres)
    for (const std::string& ligne : utl_04_lignes_legende(t)) {
      ++nb_lignes;
      largeur_legende = std::max(largeur_legende, utl_04_x_texte_legende +
                                                      utl_04_largeur_texte_px(ligne, utl_04_taille_police_defaut));
    }
  const int bande = loc_hauteur_par_ligne * nb_lignes;
  std::array<int, 2> fenetre{};
  std::array<double, 2> x_min_max{};
  std::array<double, 2> y_min_max{};
  double dx = 0.0;
  double dy = 0.0;
  std::string fmt_x;
  std::string fmt_y;
  utl_04_preparation_graphe_svg(loc_table_et_points(tab_xy_graphique, opt.opt_points_cadre), fenetre, x_min_max,
                                y_min_max, dx, dy, fmt_x, fmt_y, loc_proportion_editer, nullptr,
                                opt.opt_axes_meme_grandeur.has_value());
  utl_04_initialiser_fichier_dessin(unite_l);
  utl_04_initialise_svg(fenetre, x_min_max, y_min_max,
                        {.opt_dx_grille = dx,
                         .opt_dy_grille = dy,
                         .opt_afficher_grille = true,
                         .opt_afficher_legende = true,
                         .opt_taille_y_legende = bande,
                         .opt_afficher_axex = true,
                         .opt_afficher_axey = true,
                         .opt_fmt_valeurs_x = fmt_x,
                         .opt_fmt_valeurs_y = fmt_y,
                         .opt_label_axe_x = label_x,
                         .opt_label_axe_y = label_y,
                         .opt_unite_axe_x = opt.opt_unite_axe_x,
                         .opt_unite_axe_y = opt.opt_unite_axe_y,
                         .opt_axes_meme_grandeur = opt.opt_axes_meme_grandeur,
                         .opt_largeur_min = static_cast<int>(std::ceil(largeur_legende)),
                         .opt_axes_apres_dessin = true});
  utl_04_entete_svg();
  // The embedding holds the declared drawing (window, values below it, legend
  // band) with a margin.
  taille_fenetre_tot = {glb_taille_declaree[0] + loc_marge_inclusion, glb_taille_declaree[1] + loc_marge_inclusion};
  // One colour per curve (the titles name the first ones).
  std::vector<utl_04_couleur> couleurs;
  utl_04_couleurs_graphe_svg(std::max(k, tab_xy_graphique.colonnes() - 1), couleurs);
  utl_04_creer_serie_svg(tab_xy_graphique, {.opt_tab_noms_legende = &tab_titres,
                                            .opt_mat_couleur_trait = &couleurs,
                                            .opt_contour = opt.opt_courbes_contour});
  // The axes, held back by the header, keep off the curves (and the caller's
  // strokes, when it ends the document itself).
  if (!opt_ne_pas_finaliser.value_or(false)) utl_04_finaliser_svg();
}

void utl_04_ecrire_graphique_svg(std::string_view nom_svg, std::string_view path_svg, int unit_svg,
                                 std::span<const double> absc, const utl_01_grille<double>& tab_donnees,
                                 const std::vector<std::string>& tab_legende, const utl_04_graphique_opt& opt) {
  if (opt.opt_proportion) loc_proportion_ecrire = *opt.opt_proportion;
  const std::string label_x = loc_label(opt.opt_label_axe_x);
  const std::string label_y = loc_label(opt.opt_label_axe_y);
  std::string fichier = loc_sans_blancs_autour(path_svg) + loc_sans_blancs_autour(nom_svg) + ".svg";
  fichier.resize(std::min(fichier.size(), loc_lg_nom_fichier));
  if (static_cast<int>(absc.size()) != tab_donnees.lignes())
    utl_01_erreur_programmation("UTL_04_Ecrire_Graphique_SVG : abscisses et ordonnees de tailles differentes");
  const bool ouvert_ici = !plt_est_ouverte(unit_svg);
  if (ouvert_ici) utl_04_ouvrir_fichier_dessin(unit_svg, fichier);
  utl_01_grille<double> table(tab_donnees.lignes(), tab_donnees.colonnes() + 1);
  for (int i = 1; i <= table.lignes(); ++i) {
    table(i, 1) = absc[static_cast<std::size_t>(i - 1)];
    for (int j = 1; j <= tab_donnees.colonnes(); ++j) table(i, j + 1) = tab_donnees(i, j);
  }
  std::array<int, 2> taille{};
  utl_04_editer_graphique_svg(
      table, tab_legende, unit_svg, taille,
      {.opt_proportion = loc_proportion_ecrire,
       .opt_label_axe_x = label_x,
       .opt_label_axe_y = label_y,
       .opt_unite_axe_x = opt.opt_unite_axe_x,
       .opt_unite_axe_y = opt.opt_unite_axe_y,
       .opt_axes_meme_grandeur = opt.opt_axes_meme_grandeur,
       .opt_courbes_contour = opt.opt_courbes_contour});
  utl_02_ecrire_inclusion_objet_html(fichier, taille);
  if (ouvert_ici) plt_fermer(unit_svg);
}
