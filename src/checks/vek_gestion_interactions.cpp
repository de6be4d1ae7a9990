// The plane of a fixed component, the file-name number text and the table of
// a diagram's points that the "INTE" command and the diagrams inside the
// checks share. Calls the command reader's number texts and the note writer.
#include "checks/vek_gestion_interactions.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "mechanics/store/sc2_err_erreurs.hpp"
#include "note/utl_01_types.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_utilit.hpp"

// Serves diagrams that hold one of N, My, Mz fixed and plot the other two: choice of axes, units,
// wording for an empty diagram, integer text and table of points. The plane built from the fixed
// component's keyword carries the labels and component numbers that later functions read. An
// unknown keyword yields no plane, so callers must test the result.
std::optional<vek_plan_interaction> vek_plan_interaction_fixe(std::string_view composante) {
  struct plan {
    std::string_view mot;
    int abscisse, ordonnee, fixe;  // components 1 N, 2 My, 3 Mz
    const char* label_abscisse;
    const char* label_ordonnee;
  };
  static constexpr std::array<plan, 3> plans = {{
      {"N", 2, 3, 1, "My", "Mz"},
      {"MY", 3, 1, 2, "Mz", "N"},
      {"MZ", 2, 1, 3, "My", "N"},
  }};
  for (const plan& p : plans) {
    if (!egal_blancs(composante, p.mot)) continue;
    vek_plan_interaction r;
    // Each row picks one component in the order N, My, Mz: abscissa, ordinate, then the fixed one.
    // With MY fixed, the ones fall at (0,2), (1,0) and (2,1).
    r.matrice(0, p.abscisse - 1) = 1.0;
    r.matrice(1, p.ordonnee - 1) = 1.0;
    r.matrice(2, p.fixe - 1) = 1.0;
    r.label_abscisse = p.label_abscisse;
    r.label_ordonnee = p.label_ordonnee;
    r.composante_abscisse = p.abscisse;
    r.composante_ordonnee = p.ordonnee;
    r.composante_fixee = p.fixe;
    return r;
  }
  return std::nullopt;
}

std::string_view vek_unite_composante(int composante) {
  return composante == 1 ? utl_04_unite_effort : utl_04_unite_moment;
}

std::optional<std::array<std::string_view, 2>> vek_axes_meme_grandeur(const vek_plan_interaction& plan) {
  // Component 1 is N, a force, the others moments; of the three planes above, only the one with N
  // fixed returns labels.
  if (plan.composante_abscisse == 1 || plan.composante_ordonnee == 1) return std::nullopt;
  return std::array<std::string_view, 2>{plan.label_abscisse, plan.label_ordonnee};
}

std::string vek_raison_diagramme_vide(const std::array<int, 2>& ier) {
  switch (ier[0]) {
    case err_non_point_int: return "aucun effort de ce plan porte par la section";
    case err_non_point_ext: return "efforts de ce plan portes sans limite sur un rayon (lois sans bornes)";
    default: return "erreur " + std::string(vek_chaine_numerique_entier(ier[0]).trim()) + " du calcul";
  }
}

std::string vek_texte_entier_proche(double v) {
  // std::round rounds halves away from zero; a value beyond the integers is held at their ends.
  const double r = std::round(v);
  constexpr double max = std::numeric_limits<int>::max() - 1.0;
  // NaN is tested first because it fails both comparisons and would reach the cast, undefined for
  // values outside int. 2.5 gives 3; with a 32-bit int, 3e9 gives 2147483646.
  const int n = std::isnan(r) ? 0 : r > max ? static_cast<int>(max) : r < -max ? -static_cast<int>(max)
                                                                                  : static_cast<int>(r);
  return std::string(vek_chaine_numerique_entier(n).trim());
}


void vek_ecrire_tableau_valeurs_diagramme(const vek_plan_interaction& plan, const sc2_matrice& yz_points,
                                          std::string_view titre) {
  utl_02_ecrire_titre("Tableau des valeurs", 4);
  utl_01_grille<std::string> cellules(vek_nb_points_diagramme + 1, 2);
  cellules(1, 1) = plan.label_abscisse;
  cellules(1, 2) = plan.label_ordonnee;
  for (int k = 1; k <= vek_nb_points_diagramme; ++k) {
    // Row 1 holds the labels and matrix columns count from 0, so point 1 comes from column 0 and
    // lands in row 2.
    cellules(k + 1, 1) = vek_chaine_numerique_double(yz_points(0, k - 1)).str();
    cellules(k + 1, 2) = vek_chaine_numerique_double(yz_points(1, k - 1)).str();
  }
  utl_01_type_tableau tableau;
  utl_01_set_tableau(tableau, {.opt_tableau = &cellules, .opt_titre_tableau = titre});
  utl_02_ecrire_tableau(tableau);
}
