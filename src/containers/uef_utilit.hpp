// Companion library of the container: the fatal check, warnings, and a small
// numeric toolbox (conditioned values, exponent tests, comparisons of values
// as written, searches, distances, intersections, a root search, sorts and
// index sorts).
//
// Messages go to the console, one free-format record per line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Stops the numeric-error handler at its first call; nothing changes it.
inline constexpr bool uef_glo_stopper_si_erreur_numerique = true;

// Nothing when `assertion` holds; otherwise writes `message` and
// " ARRET PREMATURE : PREVENIR LE GESTIONNAIRE" on the console and ends the run (status 1).
void uef_assert(bool assertion, std::string_view message);
// Writes "Avertissement:" and "  -" followed by `message` on the console; the run goes on.
void uef_avertissement(std::string_view message);
// Reports a numeric error of `routine` and ends the run (status 1).
void uef_traiter_erreur_numerique(std::string_view routine, std::string_view message);

// Adds 1 to v and returns the new value.
int uef_pp(int& v);
double uef_double_conditionne(bool condition, double vtrue, double vfalse);
int uef_entier_conditionne(bool condition, int vtrue, int vfalse);

// True when exponent(num(i)) + exponent(den(i)) > exposant_max for every i.
bool uef_multiplication_vecteurs_licite(std::span<const double> vecteur_num,
                                        std::span<const double> vecteur_den, double exposant_max);
// True when exponent(num(i)) - exponent(den(i)) <= exposant_max for every i.
bool uef_division_vecteurs_licite(std::span<const double> vecteur_num,
                                  std::span<const double> vecteur_den, double exposant_max);

// A value of the command file as written, with what its computation may be
// off by: the roundings of the doubles it went through, as the reader carries
// them beside it (each real written brings the spacing of the doubles at its
// value, each result computed the spacing at its own). A constant of the
// program is exact, and made so on purpose only. A value read as one term of
// the command file keeps the term's number (`and_reel_lu::terme`), so that
// the echo of the term gives the value computed with where the bounds below
// make it other than the value as read; 0 for any other value.
struct uef_ecrit {
  double valeur = 0.0;
  double arrondi = 0.0;
  std::int64_t terme = 0;
  constexpr uef_ecrit() = default;
  constexpr uef_ecrit(double v, double a, std::int64_t t = 0) : valeur(v), arrondi(a), terme(t) {}
  constexpr explicit uef_ecrit(double exact) : valeur(exact) {}
};
// Sums, differences, and products and quotients by an exact factor, of values
// as written: what the result may be off by is that of its terms (weighed by
// the factor) and the spacing of the doubles at its own value.
uef_ecrit operator+(uef_ecrit a, uef_ecrit b);
uef_ecrit operator-(uef_ecrit a, uef_ecrit b);
uef_ecrit operator*(double k, uef_ecrit a);
uef_ecrit operator/(uef_ecrit a, double k);

// Values as written compared within what they may be off by: -1, 0 or 1 as a
// is below, equal to or above b, where two finite values whose difference
// lies within the sum of their `arrondi` are equal, as ENT takes a real within
// its own of a whole number: (0.45/3) and 0.15, (0.3+0.6) and 0.9, and
// (1000.9-1000.) and 0.9 (0.8999999999999773, off by 2.3E-13). A bound
// "a > b" is `uef_comparer_ecrits(a, b) > 0`, "a >= b" is `>= 0`.
int uef_comparer_ecrits(uef_ecrit a, uef_ecrit b);
// The same against a bound of the program, exact.
inline int uef_comparer_ecrits(uef_ecrit a, double borne) { return uef_comparer_ecrits(a, uef_ecrit(borne)); }

// ---- Bounds of the values of the command file
//
// One rule for every value a command bounds (a strength above 0, a weight
// from 0 to 1, a cover above 1 mm): the value is accepted or refused on its
// value as written, and the command computes within the bounds.
// - As written: a value that lies within what it may be off by of a bound
//   is at that bound, accepted where the bound admits it (>=, <=), refused
//   where it does not (>, <). (1.3-0.3-1.) is 0, accepted by ">= 0";
//   (1.3-0.3) is 1, refused by "> 1".
// - As read: an accepted value is computed on its value as read where that
//   lies within the bounds too; one read past a bound, or at a bound it may
//   not reach, is computed on its value as written, brought onto the bound
//   where it lies within what it may be off by of it. So a value read past
//   its bounds is computed on what the same file written with D computes,
//   and never on a value its bounds refuse.

// A bound of a value: the value of the bound, and whether the value may be at
// it (">=" and "<=") or not (">" and "<").
struct uef_borne {
  double valeur;
  bool atteinte;
};
// ">= b" or "<= b" (as a lower or as an upper bound).
constexpr uef_borne uef_borne_incluse(double b) { return {b, true}; }
// "> b" or "< b".
constexpr uef_borne uef_borne_exclue(double b) { return {b, false}; }
using uef_borne_option = std::optional<uef_borne>;

// Whether the value as written lies within its bounds (an absent bound is
// none), judged as above. A value that is no number lies within none.
bool uef_dans_bornes_ecrit(uef_ecrit ecrit, uef_borne_option min, uef_borne_option max);
// The value a command computes with, for a value accepted by
// uef_dans_bornes_ecrit: `lu` where it lies within the bounds, otherwise the
// value as written brought within them.
double uef_valeur_dans_bornes(double lu, uef_ecrit ecrit, uef_borne_option min, uef_borne_option max);
// Both at once: whether the value is accepted and, when it is, `lu` made the
// value to compute with; when it is refused, `lu` is left as it was.
bool uef_borner(double& lu, uef_ecrit ecrit, uef_borne_option min, uef_borne_option max);
// `lu`, a value read, becomes `valeur`, the value to compute with (its value
// as written, or that brought within its bounds); where that is another
// value, the echo of its term says it.
void uef_calculer(double& lu, uef_ecrit ecrit, double valeur);

// One value of a pair: its value to compute with (`lu`, as read), its value
// as written, accepted within its own bounds (none where not given), and
// those bounds.
struct uef_valeur_paire {
  double& lu;
  uef_ecrit ecrit;
  uef_borne_option min = {}, max = {};
};
// Two values of one order (fy and fu, the smallest and the largest spacing),
// whose order as written the caller has judged: each is first brought within
// its own bounds (uef_valeur_dans_bornes), then the pair takes the order of
// the values as written. Equal as written, both take one value: the first's
// value as written, brought within the bounds of both, as the same file with
// every real written with D computes (FAVO (2.4-1.4) DEFA 1 weighs 1 and 1,
// FY (30000000.+355.-30000000.) FU 355, read 356 and 355, computes 355 and
// 355). In an order as written that their values as read lose or reverse,
// each takes its value as written brought within its bounds. Otherwise each
// keeps its value of the first step.
void uef_ordonner_comme_ecrits(uef_valeur_paire premiere, uef_valeur_paire seconde);

// First position (from 1) holding v exactly; 2147483647 when none.
int uef_localisation_entier(int v, std::span<const int> t);
int uef_localisation_double(double v, std::span<const double> t);

// Euclidean distance between two points of the same dimension.
double uef_distance_points(std::span<const double> v1, std::span<const double> v2);

struct uef_point2 {
  double x, y;
  friend bool operator==(const uef_point2&, const uef_point2&) = default;
};
// Meeting point of two segments (ends included); the largest double in both
// components when they are parallel or do not meet.
uef_point2 uef_point_intersection_segments(uef_point2 pt_orig_seg_1, uef_point2 pt_extr_seg_1,
                                           uef_point2 pt_orig_seg_2, uef_point2 pt_extr_seg_2);
// Meeting point of the line through p1 with direction t1 and the line through p2
// with direction t2; the largest double in both components when parallel.
uef_point2 uef_point_intersection_lignes(uef_point2 p1, uef_point2 t1, uef_point2 p2, uef_point2 t2);

// Searches a root from the middle of [x_debut, x_fin]: `fonction` returns the step
// to add to its argument; the search ends when the step falls below eps_residu.
// The largest double when no root was found inside the interval.
double uef_racine_fonction(const std::function<double(double)>& fonction, double x_debut,
                           double x_fin, int nb_iterations_maxi, double eps_residu);

// Sorted copies and index sorts (positions from 1).
std::vector<int> uef_tri_ordre_croissant_entier(std::span<const int> vecteur);
std::vector<double> uef_tri_ordre_croissant_double(std::span<const double> vecteur);
std::vector<int> uef_tri_ordre_decroissant_entier(std::span<const int> vecteur);
std::vector<double> uef_tri_ordre_decroissant_double(std::span<const double> vecteur);
std::vector<int> uef_index_croissant_entier(std::span<const int> vecteur);
std::vector<int> uef_index_croissant_double(std::span<const double> vecteur);
std::vector<int> uef_index_decroissant_entier(std::span<const int> vecteur);
std::vector<int> uef_index_decroissant_double(std::span<const double> vecteur);
