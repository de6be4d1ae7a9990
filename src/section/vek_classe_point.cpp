// The point class and its list operations: lookups, distance, deletion and
// console listing. Calls the containers, the formatter and the command
// reader's fatal stop.
#include "section/vek_classe_point.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "containers/uti_divers.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_element_liste.hpp"

// Works on lists of numbered points and on the two places each point carries, as read and as
// written. Lookup by number is a linear scan from position 1 that copying and deleting share, so
// with duplicate numbers the first one is taken, and 0 means not found. Code that needs the
// written place gets it through vek_ecrit, which falls back to the place as read.
int get_position_point(const uef_vector& vecteur_points, int numero_point) {
  for (int i = 1; i <= vecteur_points.nombre(); ++i) {
    if (vek_element<vek_point>(vecteur_points, i).m_numero_point == numero_point) return i;
  }
  return 0;
}

vek_point get_point(const uef_vector& vecteur_points, int numero_point) {
  const int i = get_position_point(vecteur_points, numero_point);
  return i > 0 ? vek_element<vek_point>(vecteur_points, i) : vek_point{};
}

std::array<double, 2> vek_ecrit(const vek_point& point) {
  // The pair is never mixed: if only one written coordinate is set, both values still come from
  // the place as read.
  if (!est_renseigne_double(point.m_y_ecrit) || !est_renseigne_double(point.m_z_ecrit))
    return {point.m_y, point.m_z};
  return {point.m_y_ecrit, point.m_z_ecrit};
}

void vek_placer(vek_point& point, double y, double z, double y_ecrit, double z_ecrit) {
  point.m_y = y;
  point.m_z = z;
  point.m_y_ecrit = y_ecrit;
  point.m_z_ecrit = z_ecrit;
}

vek_point vek_point_ecrit(const vek_point& point) {
  vek_point p = point;
  const std::array<double, 2> e = vek_ecrit(point);
  // Only the four coordinates change; number, corner data and m_pas stay as copied. With m_y and
  // m_z now holding the written place, vek_distance_points can measure on it unchanged.
  vek_placer(p, e[0], e[1], e[0], e[1]);
  return p;
}

double vek_pas_point(const vek_point& point) {
  const std::array<double, 2> e = vek_ecrit(point);
  // The larger coordinate governs: for (2, -5) this is 5 times 2.2e-16, about 1.1e-15 m. A point
  // at the origin gives 0.
  return std::numeric_limits<double>::epsilon() * std::max(std::fabs(e[0]), std::fabs(e[1]));
}

void vek_fixer_pas_points(uef_vector& vecteur_points, int premier, double pas) {
  // A start below 1 is brought up to 1, and a start past the end changes nothing.
  for (int i = std::max(premier, 1); i <= vecteur_points.nombre(); ++i) {
    uef_garde_pointage garde(vecteur_points, i);
    vek_point& p = vek_pt_point(garde.element());
    // The maximum keeps a coarser spacing set earlier, so repeated calls give the same result in
    // whatever order they come.
    p.m_pas = std::max(p.m_pas, pas);
  }
}

double vek_distance_points(const vek_point& point_1, const vek_point& point_2) {
  // Without the underflow of the squares of a distance of 1e-170.
  const std::array<double, 2> d = {point_2.m_z - point_1.m_z, point_2.m_y - point_1.m_y};
  return uti_norme_euclidienne_d(d, 2);
}

double vek_distance_points_ecrits(const vek_point& point_1, const vek_point& point_2) {
  return vek_distance_points(vek_point_ecrit(point_1), vek_point_ecrit(point_2));
}

void vek_supprimer_point(uef_vector& vecteur_points, int numero_point) {
  const int i = get_position_point(vecteur_points, numero_point);
  if (i > 0) {
    // One element goes, so a later point with the same number stays in the list.
    vecteur_points.supprimer(i, 1);
    return;
  }
  vek_assert(false, " Vek_Supprimer_point : point incorrect :" + vek_chaine_numerique_entier(numero_point).str());
}

void vek_editer_point(std::string_view label, const vek_point& point) {
  plt_ecrire(plt_unite_console, (fmt_libre() << "point: " << label << " y:" << point.m_y << " z:" << point.m_z
                                             << " no:" << point.m_numero_point << " no_Sc2:" << point.m_numero_point_sc2)
                                    .texte());
}

vek_point& vek_pt_point(uef_vector_element& element) {
  return vek_pt_element<vek_point>(element, "Vek_Pt_Point : Cas impossible");
}

vek_point vek_cp_point(const uef_vector_element& element) { return vek_cp_element<vek_point>(element); }
