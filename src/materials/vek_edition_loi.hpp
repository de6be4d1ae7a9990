// Listing and graph of one stress-strain law held by the store: bullets for
// its hole type, its strain bounds and the polynomial of each interval, and an
// x-y graph of the law with its limit curve, drawn into "Loi_" + material
// number + limit-state number + ".svg" in the drawing directory and shown in
// the HTML note. Calls the store, the note writer and the drawing library.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "mechanics/store/sc2_matrice.hpp"

// Unit of the law drawings.
inline constexpr int vek_unite_svg_loi = 11;

// Lists the law (material number, limit-state number) as bullets of the list
// the caller has opened, then draws it. A law that does not exist stops the
// run through the store.
void vek_editer_loi_etat_limite(int sc2_num_materiau, int sc2_num_etat_limite);

// The points of the graph of a law: abscissae (strain x 1000) and, per point,
// the stress of the law and the value of the limit curve (sigma_min below the
// lower strain bound, 0 between the bounds, sigma_max above the upper one). A
// bound equal to 33554432.0 is absent.
struct vek_points_loi {
  std::vector<double> abscisses;
  std::vector<double> contraintes;
  std::vector<double> limites;
};
vek_points_loi vek_points_graphe_loi(std::span<const double> epsilons, const sc2_matrice& coeffs, int degre_loi,
                                     double epsilon_min, double epsilon_max, double sigma_min, double sigma_max);
// The polynomial text of interval i (0-based column of coeffs): c0 +c1x  +c2x2 +c3x3.
std::string vek_texte_polynome_loi(const sc2_matrice& coeffs, int degre_loi, int i);
