// Shared by the sources of the equivalent thin walls: the tables indexed from
// 1, the work data of one derivation, the mean line of one branch and the
// determination of the branches and node points.
// Calls the container's fatal check (2).
#pragma once

#include <array>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "containers/uef_utilit.hpp"
#include "shear/cis_classe_definition_section_en_parois.hpp"
#include "shear/cis_classe_morphologie_section.hpp"

// A table of `lignes` rows of `n` values, indexed from 1 as (row, column) or,
// for a single row, (column). An index outside the table stops the run.
template <class T>
class cis_table {
 public:
  cis_table() = default;
  cis_table(int lignes, int n, T valeur = T{})
      : lignes_(lignes), n_(n), v_(static_cast<std::size_t>(lignes) * static_cast<std::size_t>(n), valeur) {}
  // Row r as a contiguous run of n values (for the searches of the utility module).
  std::span<const T> ligne(int r) const {
    if (n_ == 0) return {};
    return std::span<const T>(v_).subspan(position(r, 1), static_cast<std::size_t>(n_));
  }
  T& operator()(int i) { return (*this)(1, i); }
  const T& operator()(int i) const { return (*this)(1, i); }
  T& operator()(int r, int i) { return v_[position(r, i)]; }
  const T& operator()(int r, int i) const { return v_[position(r, i)]; }

 private:
  std::size_t position(int r, int i) const {
    uef_assert(r >= 1 && r <= lignes_ && i >= 1 && i <= n_, "Cis_Determination_parois_minces : Cas non prevu");
    return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(i - 1);
  }
  int lignes_ = 0;
  int n_ = 0;
  std::vector<T> v_;
};

// n / d, undefined (NaN) when d is zero: some intersections of the
// construction are made without a verticality test, and what they give there
// is refused afterwards as a non-finite value.
inline double cis_quotient(double n, double d) { return d == 0.0 ? std::numeric_limits<double>::quiet_NaN() : n / d; }

// ---- Mean line of one branch ----

// Distance between two points (m).
double cis_distance_points(double xdeb, double ydeb, double xfin, double yfin);
// |x2 - x1| over the segment's length: the absolute cosine of its angle with
// the y axis, small for a nearly vertical segment.
double cis_pente_segment(double x1, double y1, double x2, double y2);
// The coordinates below are work coordinates: measured from `origine`, a
// point of the section given in its input frame (m), so that the
// constructions keep their precision wherever the section lies. The console
// dumps write them back in the input frame.

// Checks the four interior angles of the quadrilateral P1 P3 P4 P2 (none within
// a cosine of 0.99995 of 0 or 180 degrees) and sets `s` to its area (m2); a
// failure adds 1 to ier1 with its console message and leaves `s`.
void vek_controle_angles_interieurs(double y1, double z1, double y2, double z2, double y3, double z3, double y4,
                                    double z4, double& s, int& ier1, const std::array<double, 2>& origine);
// The end thicknesses of the mean segment I1 I2 of the quadrilateral of area
// `s` whose long sides are P1 P2 and P3 P4: in the ratio of the widths across
// the branch at I1 and I2, the trapezoid on I1 I2 keeping the area `s`.
void cis_calcul_epaisseur_equivalente_quadrilatere(double y1, double z1, double y2, double z2, double y3, double z3,
                                                   double y4, double z4, double yi1, double zi1, double yi2,
                                                   double zi2, double s, double& epaisseur_debut_seg_ligne_moyenne,
                                                   double& epaisseur_fin_seg_ligne_moyenne, int& ier1,
                                                   const std::array<double, 2>& origine);
// A console dump of points given as y, z, y, z, ... in work coordinates:
// their input-frame coordinates, six values to a line, each a blank and a
// 12-character scientific field.
void cis_editer_coordonnees(const std::vector<double>& yz, const std::array<double, 2>& origine);
// Console dump of the points of two lines (row 1, then row 2), six values to a line.
void cis_editer_coordonnees_branches(const cis_table<double>& y, const cis_table<double>& z,
                                     const std::array<int, 2>& n, const std::array<double, 2>& origine);
// The mean line of the branch bounded by the two lines of y_branche, z_branche
// (rows 1 and 2, nl[0] and nl[1] points, both from the same end): nlm points
// and, for each segment s, its thickness at its start and at its end. A
// failure adds exactly 1 to ier1 after its console message and ends the call.
// The lines are cleaned in place; the completed lines are working space.
void cis_determination_ligne_moyenne(cis_table<double>& y_branche, cis_table<double>& z_branche,
                                     std::array<int, 2>& nl, cis_table<double>& y_points_branche_completee,
                                     cis_table<double>& z_points_branche_completee, cis_table<double>& y_ligne_moyenne,
                                     cis_table<double>& z_ligne_moyenne, int& nlm,
                                     cis_table<double>& epaisseur_debut_seg_ligne_moyenne,
                                     cis_table<double>& epaisseur_fin_seg_ligne_moyenne, int& ier1,
                                     const std::array<double, 2>& origine);

// ---- Work data of one derivation ----

// The contour vertices of the morphology, numbered globally (contours in
// order, each contour's vertices in order, from 1), with their node and rank,
// and the points and walls made. Every table has the extent nb_max_val, ten
// times the number of vertices. Owned by one call of the driver. Coordinates
// are work coordinates, from `origine`.
struct cis_donnees_parois_minces {
  int nb_contours = 0;
  int nb_total_sommets = 0;
  int nb_max_val = 0;
  // The middle of the box of the contour vertices, in the input frame (m).
  std::array<double, 2> origine{0.0, 0.0};
  cis_table<int> nb_sommets_contours;  // per contour
  cis_table<double> y_sommets_contours, z_sommets_contours;  // per vertex (m)
  // Per vertex: the position of its node in the node list (0 for none), and
  // its rank in that node's list (1 for a pendant-branch vertex, 0 otherwise).
  cis_table<int> ix_noeud_associe_a_sommet_contour;
  cis_table<int> ix_sommet_noeud_associe_a_sommet_contour;
  // For the messages: the contours' names and the nodes' numbers as given.
  std::vector<std::string> noms_contours;
  std::vector<int> numeros_noeuds;

  int nb_points_jonc_parois = 0;
  int nb_parois = 0;
  cis_table<double> y_parois_minces, z_parois_minces;  // per point made (m)
  cis_table<int> ix_point_debut_paroi, ix_point_fin_paroi;  // per wall made
  cis_table<double> epaisseur_debut_paroi, epaisseur_fin_paroi;  // per wall made (m)
};

// One console line of the derivation's diagnostics, dropped while a
// derivation runs quietly (on the contours' places as written).
void cis_int_diagnostic(const std::string& ligne);

// Creates and fills the work data from the morphology, its vertices at their
// places as read, or as written with `places_ecrites`.
void cis_initialisation_determination_parois_minces(const cis_morphologie_section& la_morphologie,
                                                    cis_donnees_parois_minces& d, bool places_ecrites = false);
// The determination with the geometric treatment of the nodes.
void cis_determination_parois_minces_equivalentes(cis_donnees_parois_minces& d, bool& erreur);
// Branches, mean lines, node points and links into the points and walls made:
// nodes by their polygon's centroid (traitement_noeud_geometriquement) or by
// the reflection through it of the mean of the branch ends.
void cis_determination_parois_minces_equivalentes_selon_pcp(cis_donnees_parois_minces& d, int nb_max_val,
                                                            bool traitement_noeud_geometriquement, bool& erreur);
// Copies the points and walls made into the empty definition, in the input frame.
void cis_recuperation_parois_minces_equivalentes(const cis_donnees_parois_minces& d,
                                                 cis_definition_section_en_parois& la_definition_en_parois);
