// The interaction diagram drawn at the end of a limit state of a check: the
// diagram of the section as the check left it in the store, with the forces of
// the limit state as red crosses, their legend and the table of the diagram's
// points. Calls the mechanics store, the note writer and drawings, the command
// reader's number texts and the loads' force class.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "checks/vek_gestion_interactions.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_01_types.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_04_dessin.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"

namespace {

// The smallest size of a force, so that the ratio stays defined at the origin
// (1.0e-6 in single precision).
constexpr double loc_norme_min = double(1.0e-6f);
// A cross spans a fiftieth of the diagram's ranges each way.
constexpr double loc_fraction_croix = 50.0;

std::string loc_double(double v) { return std::string(vek_chaine_numerique_double(v).trim()); }

// The isostatic prestress of the tendons (N, My, Mz) about the load frame:
// each tendon's force is its steel area times its tension.
vek_triplet loc_precontrainte_isostatique(int num_section_sc2, const std::vector<double>& tensions,
                                          const std::vector<int>& zones_cables) {
  sc2_ier ier{};
  double y_rep = 0.0, z_rep = 0.0, alpha_rep = 0.0;
  sc2_lire_repere_sollicitation(num_section_sc2, y_rep, z_rep, alpha_rep, ier);
  double n_iso = 0.0, a = 0.0, b = 0.0;
  for (std::size_t k = 0; k < tensions.size() && k < zones_cables.size(); ++k) {
    int nb_points = 0;
    sc2_lire_nbre_pts_zone(num_section_sc2, zones_cables[k], nb_points, ier);
    std::vector<int> points(static_cast<std::size_t>(std::max(nb_points, 1)));
    sc2_lire_liste_pts_zone(num_section_sc2, zones_cables[k], points, ier);
    double y = 0.0, z = 0.0, aire = 0.0;
    sc2_lire_point(num_section_sc2, points[0], y, z, ier);
    sc2_lire_param_zone(num_section_sc2, zones_cables[k], &aire, nullptr, ier);
    const double f = aire * tensions[k];
    n_iso += f;
    a += (z - z_rep) * f;
    b += (y - y_rep) * f;
  }
  return {n_iso, std::cos(alpha_rep) * a + std::sin(alpha_rep) * b,
          std::cos(alpha_rep) * b - std::sin(alpha_rep) * a};
}

// The point (x, y) lies inside the closed polygon of the columns of
// yz_points (even-odd rule: a ray towards +x crosses its sides an odd number
// of times).
bool loc_dans_polygone(double x, double y, const sc2_matrice& yz_points) {
  const int n = yz_points.colonnes();
  bool dedans = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const double xi = yz_points(0, i), yi = yz_points(1, i);
    const double xj = yz_points(0, j), yj = yz_points(1, j);
    if ((yi > y) != (yj > y) && x < xj + (y - yj) * (xi - xj) / (yi - yj)) dedans = !dedans;
  }
  return dedans;
}

}  // namespace

double vek_distance_signee_diagramme(double x, double y, const sc2_matrice& yz_points) {
  double d = std::numeric_limits<double>::max();
  for (int k = 0; k < yz_points.colonnes(); ++k)
    d = std::min(d, std::hypot(x - yz_points(0, k), y - yz_points(1, k)));
  return loc_dans_polygone(x, y, yz_points) ? -d : d;
}

void vek_afficher_interactions(bool controle_bornes, const vek_nom_32& nom_section,
                               const vek_label_32& label_situation, const vek_label_32& label_etat_limite,
                               int num_section_sc2, int num_etat_lim_sc2, const std::vector<vek_effort>& les_efforts_1,
                               const std::vector<vek_effort>* opt_les_efforts_2,
                               const std::vector<double>* opt_les_tensions, const std::vector<int>* opt_les_zones_cables,
                               std::optional<bool> opt_prec_iso_incluse) {
  // 1. The plane of the fixed component.
  const std::optional<vek_plan_interaction> plan_lu = vek_plan_interaction_fixe(mod_glo_composante_fixee.vue());
  vek_assert(plan_lu.has_value(), "Vek_Afficher_interactions : Cas impossible");
  const vek_plan_interaction& plan = *plan_lu;
  const auto composante = [&](const vek_triplet& f, int indice) { return f[static_cast<std::size_t>(indice - 1)]; };

  // 2. The diagram; none: a console line and nothing else. The section as
  // the check's equilibrium just integrated it, under a plane of its own:
  // the store has nothing else to refuse.
  sc2_ier ier{};
  sc2_matrice yz_points(2, vek_nb_points_diagramme);
  sc2_diagramme_interaction(controle_bornes, num_section_sc2, num_etat_lim_sc2, plan.matrice, mod_glo_valeur_fixee,
                            yz_points, ier);
  const std::string section(nom_section.trim());
  if (std::max(ier[0], ier[1]) != 0) {
    plt_ecrire(plt_unite_console,
               (fmt_libre() << section << "- Diagramme d'interactions vide : aucun affichage").texte());
    return;
  }

  // 3 to 6. Title, drawing name, file.
  const std::string situation(label_situation.trim()), etat(label_etat_limite.trim());
  const std::string fixee(mod_glo_composante_fixee.trim());
  const chaine<vek_par_lg_titre> titre = section + "- Diagramme:" + plan.label_ordonnee + "/" + plan.label_abscisse +
                                         "-" + situation + "-" + etat + "-" + fixee + "=" +
                                         vek_chaine_numerique_double(mod_glo_valeur_fixee).str();
  const std::string nom_dessin = section + "_Diagramme_" + plan.label_ordonnee + "_" + plan.label_abscisse + "_" +
                                 situation + "_" + etat + "_" + fixee + "_" +
                                 vek_texte_entier_proche(mod_glo_valeur_fixee);
  utl_02_ecrire_titre(titre.trim(), 3);
  ++mod_glo_no_diagramme;
  const std::string fichier = utl_04_nom_dessin_numerote(nom_dessin, mod_glo_no_diagramme) + ".svg";
  plt_ouvrir(vek_unite_svg_interactions, std::string(glo_racine_nom_fichier_svg.trim()) + fichier,
             plt_mode::remplacer);
  const std::string nom_relatif = std::string(glo_repertoire_svg.trim()) + fichier;

  // 7. The closed curve and its ranges.
  utl_01_grille<double> tab_xy_graphique(vek_nb_points_diagramme + 1, 2);
  double x_min = std::numeric_limits<double>::max(), x_max = -x_min, y_min = x_min, y_max = -x_min;
  for (int k = 1; k <= vek_nb_points_diagramme + 1; ++k) {
    const int p = k <= vek_nb_points_diagramme ? k - 1 : 0;
    tab_xy_graphique(k, 1) = yz_points(0, p);
    tab_xy_graphique(k, 2) = yz_points(1, p);
    x_min = std::min(x_min, yz_points(0, p));
    x_max = std::max(x_max, yz_points(0, p));
    y_min = std::min(y_min, yz_points(1, p));
    y_max = std::max(y_max, yz_points(1, p));
  }

  // 8. The graph, left open for the crosses.
  std::array<int, 2> taille_fenetre{};
  utl_04_editer_graphique_svg(tab_xy_graphique, {std::string(titre.trim())}, vek_unite_svg_interactions,
                              taille_fenetre,
                              {.opt_proportion = false,
                               .opt_label_axe_x = plan.label_abscisse,
                               .opt_label_axe_y = plan.label_ordonnee},
                              true);

  // 9. The isostatic prestress point.
  std::size_t m = 1;
  vek_triplet iso{0.0, 0.0, 0.0};
  if (opt_les_efforts_2 != nullptr) {
    m = std::max<std::size_t>(1, opt_les_efforts_2->size());
    static const std::vector<double> aucune_tension;
    static const std::vector<int> aucune_zone;
    iso = loc_precontrainte_isostatique(num_section_sc2, opt_les_tensions ? *opt_les_tensions : aucune_tension,
                                        opt_les_zones_cables ? *opt_les_zones_cables : aucune_zone);
  }
  const double p_abscisse = composante(iso, plan.composante_abscisse);
  const double p_ordonnee = composante(iso, plan.composante_ordonnee);

  // 10 to 12. The legend table and the crosses.
  const int n = static_cast<int>(les_efforts_1.size() * m);
  utl_01_grille<std::string> legende(n + 1, 8);
  const std::array<std::string, 8> entetes = {"Label",
                                              plan.label_abscisse + "(Renseigne)",
                                              plan.label_ordonnee + "(Renseigne)",
                                              plan.label_abscisse + "(P iso)",
                                              plan.label_ordonnee + "(P iso)",
                                              "Norme_effort",
                                              "Norme_distance",
                                              "Rapport"};
  for (int j = 1; j <= 8; ++j) legende(1, j) = entetes[static_cast<std::size_t>(j - 1)];
  const double dx = (x_max - x_min) / loc_fraction_croix;
  const double dy = (y_max - y_min) / loc_fraction_croix;
  int e = 0;
  for (const vek_effort& f1 : les_efforts_1) {
    for (std::size_t j = 0; j < m; ++j) {
      ++e;
      vek_triplet f = vek_triplet_effort(f1);
      if (opt_les_efforts_2 != nullptr && !opt_les_efforts_2->empty())
        f = vek_somme_triplets(f, vek_triplet_effort((*opt_les_efforts_2)[j]));
      const double x = composante(f, plan.composante_abscisse);
      const double y = composante(f, plan.composante_ordonnee);
      const double d = vek_distance_signee_diagramme(x, y, yz_points);
      const double s = std::max(loc_norme_min, std::sqrt(x * x + y * y));
      utl_04_creer_ligne_svg({x - dx, y - dy}, {x + dx, y + dy}, {.opt_couleur = utl_04_rouge});
      utl_04_creer_ligne_svg({x + dx, y - dy}, {x - dx, y + dy}, {.opt_couleur = utl_04_rouge});
      std::string label = "E";
      label += vek_chaine_numerique_entier(e).trim();
      utl_04_ecrire_texte_svg(label, {x, y}, {dx, -dy}, {.opt_couleur_trait = utl_04_rouge});
      const std::array<std::string, 8> ligne = {label,           loc_double(x), loc_double(y),
                                                loc_double(p_abscisse), loc_double(p_ordonnee), loc_double(s),
                                                loc_double(std::abs(d)), loc_double((s - d) / s)};
      for (int c = 1; c <= 8; ++c) legende(e + 1, c) = ligne[static_cast<std::size_t>(c - 1)];
    }
  }

  // 13. The drawing in the HTML note, the end of the document.
  utl_02_ecrire_inclusion_objet_html(nom_relatif, taille_fenetre);
  utl_04_finaliser_svg();
  plt_fermer(vek_unite_svg_interactions);

  // 14. Warnings.
  utl_02_debut_puce();
  if (!mod_glo_sollicitation_en_repere_brut)
    utl_02_ecrire_puce("Attention : en repere non brut le diagramme est atypique.");
  if (opt_prec_iso_incluse.has_value())
    utl_02_ecrire_puce(*opt_prec_iso_incluse
                           ? "Attention : Les efforts du diagramme sont donnes - precontrainte isostatique incluse."
                           : "Attention : Les efforts du diagramme sont donnes sans la precontrainte isostatique.");
  utl_02_fin_puce();

  // 15, 16. The legend table, then the diagram's points.
  utl_01_type_tableau tableau_efforts;
  utl_01_set_tableau(tableau_efforts, {.opt_tableau = &legende, .opt_titre_tableau = "L\xE9gende diagramme"});
  utl_02_ecrire_tableau(tableau_efforts);
  vek_ecrire_tableau_valeurs_diagramme(plan, yz_points, titre.trim());
}
