// Listing and graph of one stress-strain law read back from the store.
// Calls the store, the reader's number texts and file names, the note writer
// and the drawing library.
#include "materials/vek_edition_loi.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "mechanics/store/sc2_par_parametres.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_04_dessin.hpp"
#include "platform/chaine.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_utilit.hpp"

namespace {

// Length of the polynomial text.
constexpr std::size_t loc_lg_polynome = 120;
// Suffixes of the terms of degree 0 to 3 followed by another term.
constexpr std::array<std::string_view, 4> loc_label_coeff = {" +   ", "x  + ", "x2 + ", "x3   "};
// Power of the last term, by degree.
constexpr std::array<std::string_view, 4> loc_puissance = {"", "x", "x2", "x3"};
// Offset of the second point of a bound (a single-precision 0.01), in strain
// x 1000; at most a hundredth of the strain range's length.
constexpr double loc_decalage_borne = static_cast<double>(0.01f);
// Widening of the strain range on each side: 1 per thousand, at most the
// range's own length, so that a law whose limits lie within a small range
// (a serviceability law of a weak concrete) is drawn about them.
constexpr double loc_marge = 0.001;
// Value of the limit curve between the bounds.
constexpr double loc_plage_dans_limite = 0.0;

// A value as the note writes it: 5 significant digits, without blanks around.
std::string loc_texte(double v) {
  const chaine<vek_par_lg_format_double> c = vek_chaine_numerique_double(v);
  const std::string_view t = c.trim();
  return std::string(t.substr(std::min(t.find_first_not_of(' '), t.size())));
}

bool loc_bornee(double borne) { return borne != sc2_par_sans_limite; }

// Stress of interval i (0-based) at strain e: sum of c_j e^j, integer powers.
double loc_polynome(const sc2_matrice& coeffs, int degre_loi, int i, double e) {
  double s = 0.0;
  double puissance = 1.0;
  for (int j = 0; j <= degre_loi; ++j) {
    s += coeffs(j, i) * puissance;
    puissance *= e;
  }
  return s;
}

// An integer without blanks.
std::string loc_entier(int v) {
  const std::string t = fmt_i(v, 11);
  return t.substr(t.find_first_not_of(' '));
}

}  // namespace

std::string vek_texte_polynome_loi(const sc2_matrice& coeffs, int degre_loi, int i) {
  // Each step keeps the text without its trailing blanks and cuts it to its length.
  std::string texte;
  const auto ajouter = [&](std::string_view suite) {
    texte = std::string(sans_blancs_fin(texte)) + std::string(suite);
    if (texte.size() > loc_lg_polynome) texte.resize(loc_lg_polynome);
  };
  for (int j = 0; j < degre_loi; ++j) ajouter(loc_texte(coeffs(j, i)) + std::string(loc_label_coeff[j]));
  const std::size_t d = static_cast<std::size_t>(std::clamp(degre_loi, 0, 3));
  ajouter(loc_texte(coeffs(std::max(degre_loi, 0), i)) + std::string(loc_puissance[d]));
  return std::string(sans_blancs_fin(texte));
}

vek_points_loi vek_points_graphe_loi(std::span<const double> epsilons, const sc2_matrice& coeffs, int degre_loi,
                                     double epsilon_min, double epsilon_max, double sigma_min, double sigma_max) {
  const int nb_intervalles = static_cast<int>(epsilons.size());
  vek_points_loi p;
  double bas = 0.0;
  double haut = 0.0;
  if (nb_intervalles >= 2) {
    bas = *std::min_element(epsilons.begin() + 1, epsilons.end());
    haut = *std::max_element(epsilons.begin() + 1, epsilons.end());
  }
  double limite = loc_plage_dans_limite;
  if (loc_bornee(epsilon_min)) {
    bas = std::min(bas, epsilon_min);
    limite = sigma_min;
  }
  if (loc_bornee(epsilon_max)) haut = std::max(haut, epsilon_max);
  const double etendue = haut - bas;
  const double marge = etendue > 0.0 ? std::min(loc_marge, etendue) : loc_marge;
  const double decalage = etendue > 0.0 ? std::min(loc_decalage_borne, 1000.0 * etendue / 100.0) : loc_decalage_borne;
  bas -= marge;
  haut += marge;
  // One point: abscissa (strain x 1000), stress, limit curve.
  const auto point = [&p](double x, double s, double l) {
    p.abscisses.push_back(x);
    p.contraintes.push_back(s);
    p.limites.push_back(l);
  };
  double e = bas;
  for (int i = 0; i < nb_intervalles; ++i) {
    const bool dernier = i == nb_intervalles - 1;
    const int echantillons = dernier ? 11 : 10;
    const double pas = ((dernier ? haut : epsilons[static_cast<std::size_t>(i + 1)]) - e) / 10.0;
    for (int k = 0; k < echantillons; ++k) {
      point(1000.0 * e, loc_polynome(coeffs, degre_loi, i, e), limite);
      // A bound within this step: the law at the bound, on the curve before
      // it and on the curve after it.
      if (loc_bornee(epsilon_min) && e <= epsilon_min && epsilon_min < e + pas) {
        const double s = loc_polynome(coeffs, degre_loi, i, epsilon_min);
        point(1000.0 * epsilon_min, s, limite);
        point(1000.0 * epsilon_min + decalage, s, loc_plage_dans_limite);
        limite = loc_plage_dans_limite;
      }
      if (loc_bornee(epsilon_max) && e <= epsilon_max && epsilon_max < e + pas) {
        const double s = loc_polynome(coeffs, degre_loi, i, epsilon_max);
        point(1000.0 * epsilon_max, s, limite);
        point(1000.0 * epsilon_max + decalage, s, sigma_max);
        limite = sigma_max;
      }
      e += pas;
    }
  }
  return p;
}

void vek_editer_loi_etat_limite(int sc2_num_materiau, int sc2_num_etat_limite) {
  // A law the materials made (a refused law ends its command, and the run):
  // no read can fail.
  sc2_ier ier{};
  int type_trou = 0;
  sc2_lire_type_trou(sc2_num_materiau, sc2_num_etat_limite, type_trou, ier);
  int nb_intervalles = 0;
  int degre_loi = 0;
  sc2_lire_dims_loi(sc2_num_materiau, sc2_num_etat_limite, nb_intervalles, degre_loi, ier);
  std::vector<double> epsilons(static_cast<std::size_t>(std::max(nb_intervalles, 0)));
  sc2_matrice coeffs(degre_loi + 1, nb_intervalles);
  sc2_lire_tabs_loi(sc2_num_materiau, sc2_num_etat_limite, epsilons, coeffs, ier);
  double epsilon_min = 0.0;
  double epsilon_max = 0.0;
  sc2_lire_bornes_loi(sc2_num_materiau, sc2_num_etat_limite, epsilon_min, epsilon_max, ier);

  switch (type_trou) {
    case sc2_par_materiau: utl_02_ecrire_puce("type de trou : MATERIAU"); break;
    case sc2_par_encombrement: utl_02_ecrire_puce("type de trou : EMCOMBREMENT"); break;
    case sc2_par_sans_trou: utl_02_ecrire_puce("type de trou : SANS_TROU"); break;
    case sc2_par_brut: utl_02_ecrire_puce("type de trou : BRUT"); break;
    default: break;
  }
  double sigma_min = 0.0;
  double sigma_max = 0.0;
  if (loc_bornee(epsilon_min)) {
    sc2_contrainte_materiau(sc2_num_materiau, sc2_num_etat_limite, epsilon_min, sigma_min, ier);
    utl_02_ecrire_puce("Deformation min :" + loc_texte(epsilon_min) + " - Contrainte min :" + loc_texte(sigma_min));
  }
  if (loc_bornee(epsilon_max)) {
    sc2_contrainte_materiau(sc2_num_materiau, sc2_num_etat_limite, epsilon_max, sigma_max, ier);
    utl_02_ecrire_puce("Deformation max :" + loc_texte(epsilon_max) + " - Contrainte max :" + loc_texte(sigma_max));
  }
  for (int i = 0; i < nb_intervalles; ++i)
    utl_02_ecrire_puce("Deformation     :" + loc_texte(epsilons[static_cast<std::size_t>(i)]) + " - Loi : " +
                       vek_texte_polynome_loi(coeffs, degre_loi, i));

  const vek_points_loi points =
      vek_points_graphe_loi(epsilons, coeffs, degre_loi, epsilon_min, epsilon_max, sigma_min, sigma_max);
  utl_01_grille<double> ordonnees(static_cast<int>(points.abscisses.size()), 2);
  for (int k = 1; k <= ordonnees.lignes(); ++k) {
    ordonnees(k, 1) = points.contraintes[static_cast<std::size_t>(k - 1)];
    ordonnees(k, 2) = points.limites[static_cast<std::size_t>(k - 1)];
  }
  const std::vector<std::string> titres = {
      ajuster("Loi de comportement : Sig en Mpa et Eps(x1000)", vek_par_lg_titre),
      ajuster("D\xE9" "formations et Contraintes  limites", vek_par_lg_titre)};
  const std::string nom_diagramme = "Loi_" + loc_entier(sc2_num_materiau) + loc_entier(sc2_num_etat_limite);

  utl_02_ecrire_passage_ligne_html();
  utl_04_ouvrir_fichier_dessin(vek_unite_svg_loi, glo_racine_nom_fichier_svg + nom_diagramme + ".svg");
  utl_04_ecrire_graphique_svg(glo_repertoire_svg + nom_diagramme, "", vek_unite_svg_loi,
                              points.abscisses, ordonnees, titres,
                              {.opt_proportion = false, .opt_label_axe_x = "Eps", .opt_label_axe_y = "Sig"});
  plt_fermer(vek_unite_svg_loi);
}
