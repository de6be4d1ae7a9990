// Drawing state, world-to-pixel transform and the output helpers of the SVG library.
#include <algorithm>
#include <cmath>

#include "note/utl_04_dessin.hpp"
#include "note/utl_04_interne.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"

// Keeps the state of the current drawing in globals and turns coordinates into pixels and values
// into text. utl_04_initialise_svg stores the window, the ranges and the options; the transform
// functions read them afresh at each call, so it must run before anything is placed. Finished text
// goes through utl_04_int_svg and utl_04_int_svg_suite, which send it either to the unit or to a
// buffer in memory.
int glb_unit_html_svg = 0;
std::array<int, 2> glb_taille_fenetre{300, 300};
std::array<double, 2> glb_x_min_max{-10.0, 10.0};
std::array<double, 2> glb_y_min_max{-10.0, 10.0};
double glb_dx_grille = 1.0;
double glb_dy_grille = 1.0;
bool glb_afficher_grille = false;
bool glb_afficher_axex = false;
bool glb_afficher_axey = false;
bool glb_afficher_legende = false;
int glb_taille_y_legende = 0;
chaine<20> glb_fmt_valeurs_x;
chaine<20> glb_fmt_valeurs_y;
chaine<5> glb_label_axe_x;
chaine<5> glb_label_axe_y;
std::string glb_unite_axe_x;
std::string glb_unite_axe_y;
std::vector<std::string> glb_legende_sous_fenetre;
// utl_04_creer_serie_svg caps this at utl_04_nb_max_series, the size of the two legend tables
// below; curves beyond it are drawn but get no legend entry.
int glb_nb_series = 0;
std::array<chaine<utl_04_lg_nom_legende>, utl_04_nb_max_series> glb_tab_legende;
std::array<utl_04_couleur, utl_04_nb_max_series> glb_tab_couleur_legende{};
int glb_debord_bas = 0;
std::array<int, 2> glb_taille_declaree{310, 310};
std::array<std::string, 2> glb_axes_meme_grandeur;
int glb_largeur_min = 0;
bool glb_axes_apres_dessin = false;
bool glb_axes_en_attente = false;
std::size_t glb_place_axes = 0;

namespace {

// Legend band height when the legend is switched on without a height.
constexpr int loc_taille_y_legende_defaut = 50;

}  // namespace

void utl_04_ouvrir_fichier_dessin(int unite, std::string_view chemin) {
  if (plt_ouvrir(unite, chemin, plt_mode::remplacer) != 0) plt_arreter_ecriture_impossible(chemin);
}

// Without an argument the unit of the previous call stays in force.
void utl_04_initialiser_fichier_dessin(std::optional<int> opt_unit_html_svg) {
  if (opt_unit_html_svg) glb_unit_html_svg = *opt_unit_html_svg;
}

// Absent options follow two rules. Grid steps and the grid, legend and axis switches keep their
// value from the previous drawing; formats, labels, units, minimum width and the settings of the
// axes go back to their defaults.
void utl_04_initialise_svg(std::array<int, 2> taille_fenetre, std::array<double, 2> x_min_max,
                           std::array<double, 2> y_min_max, const utl_04_initialise_svg_opt& opt) {
  if (opt.opt_dx_grille) glb_dx_grille = *opt.opt_dx_grille;
  if (opt.opt_dy_grille) glb_dy_grille = *opt.opt_dy_grille;
  if (opt.opt_afficher_grille) glb_afficher_grille = *opt.opt_afficher_grille;
  if (opt.opt_afficher_legende) {
    glb_afficher_legende = *opt.opt_afficher_legende;
    // The height is read only along with the legend switch: given alone, it changes nothing.
    glb_taille_y_legende = opt.opt_taille_y_legende.value_or(loc_taille_y_legende_defaut);
  }
  if (opt.opt_afficher_axex) glb_afficher_axex = *opt.opt_afficher_axex;
  if (opt.opt_afficher_axey) glb_afficher_axey = *opt.opt_afficher_axey;
  glb_fmt_valeurs_x = opt.opt_fmt_valeurs_x.value_or(utl_04_fmt_valeurs_defaut);
  glb_fmt_valeurs_y = opt.opt_fmt_valeurs_y.value_or(utl_04_fmt_valeurs_defaut);
  glb_label_axe_x = opt.opt_label_axe_x.value_or("");
  glb_label_axe_y = opt.opt_label_axe_y.value_or("");
  glb_unite_axe_x = opt.opt_unite_axe_x.value_or("");
  glb_unite_axe_y = opt.opt_unite_axe_y.value_or("");
  glb_legende_sous_fenetre.assign(opt.opt_legende_sous_fenetre.begin(), opt.opt_legende_sous_fenetre.end());
  glb_largeur_min = opt.opt_largeur_min.value_or(0);
  glb_axes_apres_dessin = opt.opt_axes_apres_dessin.value_or(false);
  glb_axes_meme_grandeur = {};
  if (opt.opt_axes_meme_grandeur)
    glb_axes_meme_grandeur = {std::string((*opt.opt_axes_meme_grandeur)[0]),
                              std::string((*opt.opt_axes_meme_grandeur)[1])};
  // A drawing of no extent would divide by zero in the transform.
  const bool vide_x = utl_04_int_elargir_etendue_nulle(x_min_max);
  // Both calls are made ahead of the test, because inside the || an empty x range would leave the
  // y range unwidened.
  const bool vide_y = utl_04_int_elargir_etendue_nulle(y_min_max);
  if (vide_x || vide_y || taille_fenetre[0] <= 0 || taille_fenetre[1] <= 0)
    plt_ecrire(plt_unite_console, " UTL_04_Initialise_SVG : dessin de dimension nulle");
  glb_taille_fenetre = taille_fenetre;
  glb_x_min_max = x_min_max;
  glb_y_min_max = y_min_max;
}

// Returns true when the range had to be replaced: {5, 5} becomes {4, 6}, and a range whose first
// end is not finite becomes {-1, 1}. A reversed range has an extent and is left alone.
bool utl_04_int_elargir_etendue_nulle(std::array<double, 2>& r) {
  const double etendue = r[1] - r[0];
  if (etendue != 0.0 && std::isfinite(etendue)) return false;
  const double centre = std::isfinite(r[0]) ? r[0] : 0.0;
  r = {centre - 1.0, centre + 1.0};
  return true;
}

// With a 300 pixel window over -10 to 10 the scale is 15 pixels per unit, so x = 0 lands at 150.
double loc_x_glob(double x) {
  return (x - glb_x_min_max[0]) * (glb_taille_fenetre[0] / (glb_x_min_max[1] - glb_x_min_max[0]));
}

// Pixel rows grow downwards, so the distance is taken from the top of the range: over -10 to 10 in
// 300 pixels, y = 10 gives 0 and y = -10 gives 300.
double loc_y_glob(double y) {
  return -((y - glb_y_min_max[1]) * (glb_taille_fenetre[1] / (glb_y_min_max[1] - glb_y_min_max[0])));
}

// A length has no origin, so only the scale applies and the sign of d is kept.
double loc_distx_glob(double d) { return d * (glb_taille_fenetre[0] / (glb_x_min_max[1] - glb_x_min_max[0])); }

double loc_disty_glob(double d) { return d * (glb_taille_fenetre[1] / (glb_y_min_max[1] - glb_y_min_max[0])); }

void utl_04_echelle_svg(double& echelle) { echelle = loc_disty_glob(1.0); }

void utl_04_echelle_x_svg(double& echelle) { echelle = loc_distx_glob(1.0); }

// Returns two legend lines, or none when a scale is zero or the two differ by no more than 1%.
std::vector<std::string> utl_04_legende_echelles(double echelle_x, double echelle_y, std::string_view nom_x,
                                                 std::string_view nom_y) {
  const double grande = std::max(std::fabs(echelle_x), std::fabs(echelle_y));
  const double petite = std::min(std::fabs(echelle_x), std::fabs(echelle_y));
  if (!(petite > 0.0) || !std::isfinite(grande) || grande <= 1.01 * petite) return {};
  // The ratio to 3 significant digits, in its shortest decimal form.
  const double r = grande / petite;
  // Unit of the third significant digit: for r = 12.345 the logarithm rounds down to 1, the unit
  // is 0.1 and the result 12.3.
  const double unite = std::pow(10.0, std::floor(std::log10(r)) - 2.0);
  const double arrondi = std::round(r / unite) * unite;
  std::string texte = (fmt_libre() << arrondi).texte();
  texte.erase(0, std::min(texte.find_first_not_of(' '), texte.size()));
  const std::string_view nom = std::fabs(echelle_y) > std::fabs(echelle_x) ? nom_y : nom_x;
  // The first literal must stay split after \xC9: the c that follows is a hexadecimal digit and
  // would be read as part of the escape.
  return {"\xC9" "chelles diff\xE9" "rentes :", std::string(nom) + " agrandi " + texte + " fois"};
}

std::string utl_04_nom_axe(std::string_view nom, std::string_view unite) {
  return unite.empty() ? std::string(nom) : std::string(nom) + " (" + std::string(unite) + ")";
}

// Rounded up, so that the printed font never falls below the readable size. Negative window sizes
// count as 0, which keeps both divisors at 10 or more.
double utl_04_police_lisible_px(std::array<int, 2> fenetre) {
  // Points per pixel once the drawing fits the page: the smaller of the two ratios.
  const double largeur = std::max(fenetre[0], 0) + 10.0;
  const double hauteur = std::max(fenetre[1], 0) + 10.0;
  const double points_par_pixel =
      std::min(utl_04_largeur_imprimee_pt / largeur, utl_04_hauteur_imprimee_pt / hauteur);
  return std::ceil(utl_04_police_lisible_pt / points_par_pixel);
}

// The inverse of utl_04_police_lisible_px for the width alone, rounded down for the same reason;
// the result includes the 10 pixels added there.
double utl_04_largeur_lisible_px(double police) {
  return std::floor(police * utl_04_largeur_imprimee_pt / utl_04_police_lisible_pt);
}

std::string utl_04_texte_police_px(double police) {
  std::string t = utl_04_int_f(police, 12, 1);
  if (t.size() > 2 && t.ends_with(".0")) t.resize(t.size() - 2);
  return t + "px";
}

// A font of 10 needs 13 pixels per value, so 100 pixels hold 7 before the limits apply. A font of
// zero gives the maximum count.
int utl_04_nb_graduations(double pixels, double police) {
  // A value takes 1.25 of its font along its axis (its height, or its width
  // turned); 1.3 keeps a gap. The step rule gives nb / 2 to nb steps.
  const double place = 1.3 * police;
  if (!(place > 0.0) || !std::isfinite(pixels / place)) return utl_04_svg_nb_x_grille;
  return static_cast<int>(std::clamp(std::floor(pixels / place), 2.0, double(utl_04_svg_nb_x_grille)));
}

bool glb_document_en_cours = false;
int glb_unite_document = 0;
std::string glb_document;

void utl_04_int_svg(std::string_view texte) {
  if (!glb_document_en_cours) {
    plt_ecrire(glb_unit_html_svg, texte);
    return;
  }
  // The buffer needs its own line end here; utl_04_int_svg_suite adds none, so a line can be built
  // in pieces.
  glb_document.append(texte);
  glb_document.push_back('\n');
}

void utl_04_int_svg_suite(std::string_view texte) {
  if (glb_document_en_cours)
    glb_document.append(texte);
  else
    plt_ecrire_suite(glb_unit_html_svg, texte);
}

namespace {

std::string loc_sans_blancs(std::string s) {
  const std::size_t d = s.find_first_not_of(' ');
  if (d == std::string::npos) return {};
  return std::string(sans_blancs_fin(std::string_view(s).substr(d)));
}

}  // namespace

std::string utl_04_int_nombre(std::string_view format, double v) { return loc_sans_blancs(fmt_formater(format, {v})); }

std::string utl_04_int_f_champ(double v, int w, int d) {
  const double borne = utl_04_int_borne_pixels;
  // NaN is replaced first because clamp would let it through; infinities end at the bound.
  v = std::isnan(v) ? 0.0 : std::clamp(v, -borne, borne);
  std::string s = fmt_f(v, w, d);
  // The digits of the bounded value fit in 12 columns before the decimals.
  if (s.find('*') != std::string::npos) s = fmt_f(v, 12 + d, d);
  return s;
}

std::string utl_04_int_f(double v, int w, int d) { return loc_sans_blancs(utl_04_int_f_champ(v, w, d)); }

// Asterisks mean the field was too narrow; 20 columns hold any long long, 19 digits and a sign.
std::string utl_04_int_i_champ(long long v, int w) {
  std::string s = fmt_i(v, w);
  if (s.find('*') != std::string::npos) s = fmt_i(v, 20);
  return s;
}

std::string utl_04_int_rgb(const utl_04_couleur& c) {
  return utl_04_int_i_champ(c[0], 3) + "," + utl_04_int_i_champ(c[1], 3) + "," + utl_04_int_i_champ(c[2], 3);
}

// A component outside 0 to 255 prints the message and ends the run with status 1.
void utl_04_int_verifier_couleur(const utl_04_couleur& c, std::string_view message) {
  if (std::all_of(c.begin(), c.end(), [](int k) { return k >= 0 && k <= 255; })) return;
  plt_ecrire(plt_unite_console, " " + std::string(message));
  plt_arreter(1);
}
