// Stress-strain law record of the mechanics store: a piecewise polynomial.
//
// A law of n intervals holds the strain at which each interval starts,
// `epsilons` (n values), and one polynomial of degree `degre` (0 to 3) per
// interval, `coeffs` ((degre+1) rows, n columns): on interval i the stress is
// the sum over k of coeffs(k, i-1) times x to the power k, x being the strain
// itself (not shifted to the interval's start). The interval of a strain x is
// the largest i from 2 to n whose start is not above x, else 1: interval 1
// takes every strain below the second start, interval n every strain from its
// start upward, and the first start is never compared with a strain.
// Compression is positive. The bounds do not change the stress; the
// equilibrium reports a strain outside them. A law is keyed by (limit-state
// number, material number) in the law registry.
//
// A law carries its shape: whether its stress falls somewhere as its strain
// grows. The shape is that of the law's values as written, decided where they
// are known (a builder knows its formula, the reader of a user's law the
// values of the command file), not on its coefficients as stored, which come
// from single-precision values: a law flat as written and read 0.0020000001
// for 0.002 reaches 400.00002 at the junction and 400 after it. A law made
// from another (a copy, a grouted tendon's law) takes the shape of its source.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "containers/uef_utilit.hpp"
#include "mechanics/store/sc2_gbd_liste.hpp"
#include "mechanics/store/sc2_matrice.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"

struct gbd_loi {
  int num_materiau = sc2_par_sans_numero;
  int num_etat_lim = sc2_par_sans_numero;    // 1000 x situation type + limit-state type
  std::vector<double> epsilons;              // start of each interval; empty: the law holds no arrays
  sc2_matrice coeffs;                        // (degre+1) x n polynomial coefficients
  int type_trou = sc2_par_encombrement;      // 2000 to 2003
  double epsilon_min = sc2_par_sans_limite;  // lowest admitted strain (sc2_par_sans_limite: none)
  double epsilon_max = sc2_par_sans_limite;  // highest admitted strain (sc2_par_sans_limite: none)
  // Its shape: its stress falls somewhere as its strain grows within its
  // strain bounds (decroissante), or only beyond them (decroissante_hors_bornes:
  // a law used whole, by a search held to no bound, falls).
  bool decroissante = false;
  bool decroissante_hors_bornes = false;
};

// Whether the law falls on the strains a search uses it on: within its
// bounds for a search held to them (`bornes`), whole otherwise.
inline bool gbd_loi_decroissante_sur(const gbd_loi& loi, bool bornes) {
  return loi.decroissante || (!bornes && loi.decroissante_hors_bornes);
}
// The law takes the shape of `source` (a copy, an approximation of it).
inline void gbd_loi_prendre_forme(gbd_loi& loi, const gbd_loi& source) {
  loi.decroissante = source.decroissante;
  loi.decroissante_hors_bornes = source.decroissante_hors_bornes;
}

// Whether the stress of a law falls somewhere as its strain grows, judged on
// its values as written: the starts of its intervals (the first one never
// compared) and the coefficients of degree 0 to 3 of each, each with what it
// may be off by. The law falls where a slope is below 0, or where an
// interval starts below the stress that the interval before reaches there,
// by more than what the values compared may be off by (uef_comparer_ecrits),
// their evaluation's rounding included; towards either infinite end, where
// the highest power whose coefficient is not 0 within its error makes the
// slope negative. Intervals past the shorter of the two spans are left out.
// Given strain bounds (as written), the law is judged on the strains between
// them alone: an interval is cut to them, one that lies beyond them left out,
// and a start is a fall only above the lower bound and up to the upper one
// (at the upper bound a strain takes the interval that starts there).
bool gbd_loi_decroissante(std::span<const uef_ecrit> debuts, std::span<const std::array<uef_ecrit, 4>> coeffs,
                          std::optional<uef_ecrit> epsilon_min = std::nullopt,
                          std::optional<uef_ecrit> epsilon_max = std::nullopt);

// Builds a law after its checks: (43000, 0) no interval, (43010, degre) degree
// above 3, (42000, n) coefficients without n columns or without any row,
// (43020, i) interval starts 2 to n not strictly increasing (i: the smallest
// step). On failure `loi` is an empty law. Reports under "GBD_LOI_Creer".
// Its shape is decided on its starts and coefficients as given, each exact
// (gbd_loi_decroissante): a caller whose values come from others sets it.
void gbd_loi_creer(int num_materiau, int num_etat_lim, std::span<const double> epsilons, const sc2_matrice& coeffs,
                   gbd_loi& loi, std::array<int, 2>& ier_2);
// A law without arrays with the given numbers (sc2_par_sans_numero for an absent one).
gbd_loi gbd_loi_vide(std::optional<int> opt_num_materiau = std::nullopt,
                     std::optional<int> opt_num_etat_lim = std::nullopt);
// The unit elastic law: one interval from 0.0 where the stress equals the strain.
gbd_loi gbd_loi_meca();
// Deep copy, the shape with the rest; opt_ier (when given) receives 0.
void gbd_loi_copier(gbd_loi& loi_out, const gbd_loi& loi_in, int* opt_ier = nullptr);
// -1, 0 or +1 by limit-state number, then by material number.
int gbd_loi_comparer(const gbd_loi& loi_1, const gbd_loi& loi_2);

// Sets the bounds (an absent one is sc2_par_sans_limite); (43040, 0) and the
// old bounds kept when both are given and the lower is not below the upper.
void gbd_loi_fixer_bornes(gbd_loi& loi, std::optional<double> opt_epsilon_min, std::optional<double> opt_epsilon_max,
                          std::array<int, 2>& ier_2);
void gbd_loi_lire_bornes(const gbd_loi& loi, double& epsilon_min, double& epsilon_max);
// Stores a hole type 2000 to 2003; another value gives (43030, value) and changes nothing.
void gbd_loi_fixer_type_trou(gbd_loi& loi, int type_trou, std::array<int, 2>& ier_2);
int gbd_loi_type_trou(const gbd_loi& loi);

const std::vector<double>& gbd_loi_pt_epsilons(const gbd_loi& loi);
const sc2_matrice& gbd_loi_pt_coeffs(const gbd_loi& loi);
// Number of intervals, 0 when the law holds no arrays.
int gbd_loi_nbre_interv(const gbd_loi& loi);
// Degree of the polynomials, -1 when the law holds no arrays.
int gbd_loi_degre(const gbd_loi& loi);
int gbd_loi_num_materiau(const gbd_loi& loi);
int gbd_loi_num_etat_lim(const gbd_loi& loi);
void gbd_loi_fixer_numeros(gbd_loi& loi, int num_materiau, int num_etat_lim);

template <>
struct lst_element<gbd_loi> {
  static int copier(gbd_loi& out, const gbd_loi& in) {
    int ier = 0;
    gbd_loi_copier(out, in, &ier);
    return ier;
  }
  static int comparer(const gbd_loi& a, const gbd_loi& b) { return gbd_loi_comparer(a, b); }
};
