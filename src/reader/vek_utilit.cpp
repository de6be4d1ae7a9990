#include "reader/vek_utilit.hpp"

#include <algorithm>
#include <cmath>

#include "platform/format.hpp"

std::string glo_racine_nom_fichier;
std::string glo_racine_nette_nom_fichier;
std::string glo_racine_nom_fichier_svg;
std::string glo_repertoire_svg;

namespace {

constexpr std::string_view loc_non_renseigne = "Non renseigne";

// The value written with the format, its leading blanks moved to the end of
// the N characters; "Non renseigne" for a value not given.
template <std::size_t N, typename T>
chaine<N> loc_texte(bool renseigne, std::string_view format, T val) {
  if (!renseigne) return loc_non_renseigne;
  const std::string s = ajuster(fmt_formater(format, {val}), N);
  const std::size_t debut = std::min(s.find_first_not_of(' '), s.size());
  return std::string_view(s).substr(debut);
}

// Fixed notation with four decimals ("(F12.4)"), in as many characters as
// the number needs: the 309 integer digits of the largest double, its sign,
// the point and the decimals fit in the field given to the format.
std::string loc_quatre_decimales(double v) {
  constexpr int largeur_suffisante = 320;
  const std::string s = fmt_f(v, largeur_suffisante, 4);
  return s.substr(std::min(s.find_first_not_of(' '), s.size()));
}

}  // namespace

bool est_renseigne_chaine(std::string_view v) { return !egal_blancs(v, vek_par_chaine_non_renseigne); }
bool est_renseigne_double(double v) { return !(v == vek_par_double_non_renseigne); }
bool est_renseigne_real(float v) { return !(v == vek_par_real_non_renseigne); }
bool est_renseigne_integer(int v) { return v != vek_par_integer_non_renseigne; }

chaine<vek_par_lg_format_double> vek_chaine_numerique_double(double val) {
  return loc_texte<vek_par_lg_format_double>(est_renseigne_double(val), vek_format_chaine_numerique_double, val);
}

chaine<vek_par_lg_format_geometrique> vek_chaine_numerique_geometrique(double val) {
  return loc_texte<vek_par_lg_format_geometrique>(est_renseigne_double(val),
                                                  vek_format_chaine_numerique_geometrique, val);
}

chaine<vek_par_lg_format_entier> vek_chaine_numerique_entier(int val) {
  return loc_texte<vek_par_lg_format_entier>(est_renseigne_integer(val), vek_format_chaine_numerique_entier, val);
}

std::string vek_chaine_numerique_entier_ajuste(int val, int n) {
  return ajuster(vek_chaine_numerique_entier(val).vue(), static_cast<std::size_t>(std::max(n, 0)));
}

chaine<vek_par_lg_format_flux> vek_chaine_flux(double val) {
  return loc_texte<vek_par_lg_format_flux>(est_renseigne_double(val), vek_format_chaine_numerique_flux, val);
}

chaine<vek_par_lg_format_deformation> vek_chaine_deformation(double val) {
  return loc_texte<vek_par_lg_format_deformation>(est_renseigne_double(val),
                                                  vek_format_chaine_numerique_deformation, val);
}

std::string vek_texte_place(double v, std::string_view proche) {
  // Five significant digits hold four decimals below 10.
  constexpr double etendue_cinq_chiffres = 10.0;
  if (!est_renseigne_double(v)) return std::string(loc_non_renseigne);
  if (std::abs(v) < etendue_cinq_chiffres) return std::string(proche);
  return loc_quatre_decimales(v);
}

std::string vek_champ_place(double v, std::size_t largeur) {
  const std::string t = est_renseigne_double(v) ? loc_quatre_decimales(v) : std::string(loc_non_renseigne);
  return t.size() < largeur ? ajuster(t, largeur) : t;
}
