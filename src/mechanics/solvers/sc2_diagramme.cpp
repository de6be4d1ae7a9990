// Interaction diagram contour: interior point, centring, the four axis points
// and the refinement of the longest sides, searched in coordinates that follow
// the section (its own point and size), whatever the load frame.
#include "mechanics/solvers/sc2_diagramme.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/solvers/sc2_efforts_interne.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

using xy = std::array<double, 2>;
using vec3 = std::array<double, 3>;
// A 3 x 3 matrix by rows.
using mat3 = std::array<vec3, 3>;

// The search works in coordinates (u, v) of its own: the plane's two axes
// taken on the forces about the prepared section's point (the middle of its
// extent), the fixed component still on the forces of the load frame. They
// are the plane's (x, y) sheared by N times the frame's distance to the
// section, so the section's region has the same shape and the same rays in
// any frame, and its steps follow the section's size. Forces of the load
// frame at the point (u, v): u glob_col_x + v glob_col_y + glob_col_0.
vec3 glob_col_x{}, glob_col_y{}, glob_col_0{};
// Law bounds enforced by the interior test.
bool glob_bornes = true;

// Steps of the coarse searches (frame estimate, interior point along each direction).
constexpr int glob_nbre_pas = 10;
// Relative precision of the boundary points of the refinement.
constexpr double glob_precision = 0.0001;
// The sweep of the frame estimate: mean strains from -delta to 0.8 delta
// about the section's point, and a fifth of a step more, plus as much at the
// section's farthest fibres along each axis.
constexpr double loc_fraction_courbure = 5.0;
// Uniform strains tried for an interior point: 1 % and its quarters, this many.
constexpr int loc_nbre_deformations_uniformes = 7;
// Relative precision of the centring, and of the four first points (the
// region's ends: a section's pure compression and pure tension among them).
constexpr double loc_precision_cadre = 0.0001;
constexpr double loc_precision_axes = 0.00001;
// Steps, in parts of the frame, of the searches of the ends from the level
// of the farthest point found so far.
constexpr double loc_pas_extremes = 0.001;
// Side length of the refinement's rays relative to the side they start from.
constexpr double rho_segment = 0.05;
// Lengths closer than this count as equal when the longest side is chosen.
constexpr double epsilon = 1e-8;
// Outward steps from an interior point: 2, 4, ..., 1024 times the ray.
constexpr double gonflement_ext = 2.0;
// Inward steps from an exterior point: 0.5^k and 1.3^k times the ray, alternately.
constexpr double contraction_int = 0.5;
constexpr double gonflement_int = 1.3;
// Rounds of the eight centring directions before the region counts as too thin.
constexpr int loc_max_tours_centrage = 4;
// Halvings of a bisection: far beyond what any finite tolerance needs.
constexpr int loc_max_bissections = 200;
// Doublings of the steps of a search from an estimate: a million frames.
constexpr int loc_max_doublements = 30;

constexpr std::array<xy, 8> loc_dirs_interieur{
    {{1.0, 0.0}, {0.5, 0.5}, {0.5, -0.5}, {0.0, 1.0}, {0.0, -1.0}, {-0.5, 0.5}, {-0.5, -0.5}, {-1.0, 0.0}}};
constexpr std::array<xy, 8> loc_dirs_centrage{
    {{1.0, 0.0}, {-1.0, 0.0}, {0.0, 1.0}, {0.0, -1.0}, {1.0, 1.0}, {-1.0, -1.0}, {-1.0, 1.0}, {1.0, -1.0}}};
constexpr std::array<xy, 4> loc_dirs_axes{{{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}}};

const std::array<double, 10> tab_gonflement_ext = [] {
  std::array<double, 10> t{};
  double g = 1.0;
  for (double& x : t) x = g *= gonflement_ext;
  return t;
}();

const std::array<double, 20> tab_variation_int = [] {
  std::array<double, 20> t{};
  double c = 1.0, g = 1.0;
  for (std::size_t k = 0; k < 10; ++k) {
    t[2 * k] = c *= contraction_int;
    t[2 * k + 1] = g *= gonflement_int;
  }
  return t;
}();

// Reports a failure of one step under its name, then under "DGI_Interaction".
void loc_rapporter(std::string_view nom, std::array<int, 2>& ier_2) {
  err_traiter(nom, ier_2);
  err_traiter("DGI_Interaction", ier_2);
}

// The load frame's forces of the search's point (u, v).
vec3 loc_efforts(const xy& p) {
  vec3 f{};
  for (std::size_t k = 0; k < 3; ++k) f[k] = p[0] * glob_col_x[k] + p[1] * glob_col_y[k] + glob_col_0[k];
  return f;
}

// The section balances the forces of the plane's point within the bounds asked.
bool loc_est_interieur(const xy& p) {
  const vec3 f = loc_efforts(p);
  vec3 d{0.0, 0.0, 0.0};
  std::array<int, 2> ier{};
  eff_solliciter_section(glob_bornes, f, d, ier);
  return ier[0] == 0;
}

xy loc_plus(const xy& a, double f, const xy& b) { return {a[0] + f * b[0], a[1] + f * b[1]}; }

// The scalar product: a row of a plane applied to forces.
double loc_scalaire(const vec3& a, const vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The columns of the inverse of the plane q, (u, v) -> forces with q3 F = c:
// false for a matrix that cannot be inverted.
bool loc_inverser_plan(const mat3& q, double c, vec3& col_x, vec3& col_y, vec3& col_0) {
  const auto a = [&](int i, int j) { return q[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]; };
  // Cofactors C_ij of a_ij.
  const auto cof = [&](int i, int j) {
    const int i1 = i == 1 ? 2 : 1, i2 = i == 3 ? 2 : 3, j1 = j == 1 ? 2 : 1, j2 = j == 3 ? 2 : 3;
    const double m = a(i1, j1) * a(i2, j2) - a(i1, j2) * a(i2, j1);
    return (i + j) % 2 == 0 ? m : -m;
  };
  const double det = a(1, 1) * cof(1, 1) + a(2, 1) * cof(2, 1) + a(3, 1) * cof(3, 1);
  if (det == 0.0 || !std::isfinite(det)) return false;
  for (int k = 1; k <= 3; ++k) {
    col_x[static_cast<std::size_t>(k - 1)] = cof(1, k) / det;
    col_y[static_cast<std::size_t>(k - 1)] = cof(2, k) / det;
    col_0[static_cast<std::size_t>(k - 1)] = c * cof(3, k) / det;
  }
  return true;
}

// The plane about the point o: its fixed row, which holds on the load frame's
// forces F = (N, My_o + N z, Mz_o - N y), written on the forces about o.
mat3 loc_plan_au_point(const mat3& p, const eff_int_point& o) {
  mat3 q = p;
  q[2][0] = p[2][0] + p[2][1] * o.z - p[2][2] * o.y;
  return q;
}

// The search's coordinates about the prepared section's point, their forces
// in the load frame (glob_col_*), for a plane p that can be inverted. The
// plane's own coordinates, about the frame's origin, that glob_col_* hold
// are kept where the plane taken about that point cannot be inverted or
// would turn the order of the points (a plane that is no selection of
// components).
void loc_fixer_coordonnees(const mat3& p, double c) {
  vec3 qx{}, qy{}, q0{};
  const eff_int_point o = glob_point_calcul;
  if (loc_inverser_plan(loc_plan_au_point(p, o), c, qx, qy, q0)) {
    const vec3 cx = eff_int_efforts_depuis_point(qx, o), cy = eff_int_efforts_depuis_point(qy, o);
    const double det = loc_scalaire(p[0], cx) * loc_scalaire(p[1], cy) - loc_scalaire(p[0], cy) * loc_scalaire(p[1], cx);
    if (det > 0.0 && std::isfinite(det)) {
      glob_col_x = cx;
      glob_col_y = cy;
      glob_col_0 = eff_int_efforts_depuis_point(q0, o);
    }
  }
}

// A tenth of the largest coordinates (u, v) reached by ten strain planes
// sweeping the section about its point, the curvatures measured by the
// strains they give at its farthest fibres (none along an axis where it has
// no extent).
xy loc_estimer_cadre_xy(const mat3& p) {
  const eff_int_centre& o = glob_point_calcul;
  const double delta = sc2_par_deform_max / 100.0;
  const double pas = 2.0 * delta / glob_nbre_pas;
  xy cadre{0.0, 0.0};
  for (int i = 0; i < glob_nbre_pas; ++i) {
    const double e1 = i * pas - delta;
    const double e2 = (e1 + pas) / loc_fraction_courbure;
    const vec3 plan{e1, o.demi_z > 0.0 ? e2 / o.demi_z : 0.0, o.demi_y > 0.0 ? e2 / o.demi_y : 0.0};
    vec3 f{};
    eff_int_efforts_point(plan, f, nullptr, nullptr);
    for (std::size_t r = 0; r < 2; ++r) cadre[r] = std::max(cadre[r], std::abs(loc_scalaire(p[r], f)));
  }
  return {cadre[0] / glob_nbre_pas, cadre[1] / glob_nbre_pas};
}

// The boundary point between an interior and an exterior point, by bisection
// to within `epsilon_xy` per coordinate: the interior end of the last
// bracket, a force the section carries. False for a tolerance that the
// bracket cannot reach (zero, or a ray too long to be a number).
bool loc_bissecter(const xy& xy_int, const xy& xy_ext, const xy& epsilon_xy, xy& xy_point) {
  const xy d{xy_ext[0] - xy_int[0], xy_ext[1] - xy_int[1]};
  double a_int = 0.0, a_ext = 1.0;
  int n = 0;
  while (std::abs(d[0] * (a_ext - a_int)) > epsilon_xy[0] || std::abs(d[1] * (a_ext - a_int)) > epsilon_xy[1]) {
    if (++n > loc_max_bissections) return false;
    const double a = 0.5 * (a_int + a_ext);
    (loc_est_interieur(loc_plus(xy_int, a, d)) ? a_int : a_ext) = a;
  }
  xy_point = loc_plus(xy_int, a_int, d);
  return true;
}

// The boundary point on the ray from `depart` along `delta_xy`, to within `epsilon_xy` per coordinate.
void loc_chercher_point(const xy& depart, const xy& delta_xy, const xy& epsilon_xy, xy& xy_point,
                        std::array<int, 2>& ier_2) {
  ier_2 = {0, 0};
  xy_point = {0.0, 0.0};
  xy xy_int{}, xy_ext{};
  xy courant = depart;
  bool trouve = false;
  if (loc_est_interieur(depart)) {
    xy_int = depart;
    for (double f : tab_gonflement_ext) {
      courant = loc_plus(courant, f, delta_xy);
      if (!loc_est_interieur(courant)) {
        xy_ext = courant;
        trouve = true;
        break;
      }
      xy_int = courant;
    }
    if (!trouve) ier_2 = {err_non_point_ext, 0};
  } else {
    xy_ext = depart;
    for (double f : tab_variation_int) {
      courant = loc_plus(courant, -f, delta_xy);
      if (loc_est_interieur(courant)) {
        xy_int = courant;
        trouve = true;
        break;
      }
      xy_ext = courant;
    }
    if (!trouve) ier_2 = {err_non_point_int, 0};
  }
  if (trouve && !loc_bissecter(xy_int, xy_ext, epsilon_xy, xy_point)) ier_2 = {err_non_point_ext, 0};
  if (ier_2[0] != 0) err_traiter("LOC_Chercher_Point", ier_2);
}

// The point (u, v) of the forces that the section gives at the strain plane
// (about its point), when these strains lie within the law bounds, or the
// bounds are not enforced: forces the section carries at that plane.
bool loc_image_plan(const vec3& plan, const mat3& p, xy& image) {
  vec3 f{};
  std::array<int, 2> ier{0, 0};
  eff_int_efforts_point(plan, f, nullptr, &ier);
  if (glob_bornes && ier[0] != 0) return false;
  image = {loc_scalaire(p[0], f), loc_scalaire(p[1], f)};
  return true;
}

// The first interior point among (0, 0), the forces of the section at
// uniform strains within its laws' bounds (none, then 1 % and its quarters
// down to 1 % / 4^6, shortening then lengthening: a prestressed section
// carries its tendons' forces at the zero plane, not the zero forces), and
// ten steps of the frame estimate along each of eight directions.
bool loc_chercher_pt_interieur(const mat3& p, const xy& cadre, xy& depart) {
  depart = {0.0, 0.0};
  if (loc_est_interieur(depart)) return true;
  if (loc_image_plan({0.0, 0.0, 0.0}, p, depart) && loc_est_interieur(depart)) return true;
  double e = sc2_par_deform_max / 100.0;
  for (int j = 0; j < loc_nbre_deformations_uniformes; ++j, e /= 4.0)
    for (const double signe : {1.0, -1.0})
      if (loc_image_plan({signe * e, 0.0, 0.0}, p, depart) && loc_est_interieur(depart)) return true;
  for (const xy& dir : loc_dirs_interieur)
    for (int k = 1; k <= glob_nbre_pas; ++k) {
      depart = {k * dir[0] * cadre[0], k * dir[1] * cadre[1]};
      if (loc_est_interieur(depart)) return true;
    }
  return false;
}

// Moves the start to the middle of the region along opposite pairs of rays and measures the region's frame.
void loc_ameliorer_pt_et_cadre(const xy& cadre, xy& depart, xy& frame, std::array<int, 2>& ier_2) {
  const xy eps{loc_precision_cadre * cadre[0], loc_precision_cadre * cadre[1]};
  frame = {0.0, 0.0};
  bool trouve = false;
  xy precedent{};
  for (int n = 0; n < loc_max_tours_centrage * 8; ++n) {
    const xy& dir = loc_dirs_centrage[static_cast<std::size_t>(n % 8)];
    xy p{};
    loc_chercher_point(depart, {dir[0] * cadre[0], dir[1] * cadre[1]}, eps, p, ier_2);
    if (ier_2[0] != 0) return;
    if (n % 2 == 1) {
      depart = {(p[0] + precedent[0]) / 2.0, (p[1] + precedent[1]) / 2.0};
      for (std::size_t k = 0; k < 2; ++k) frame[k] = std::max(frame[k], std::abs(p[k] - precedent[k]));
      if (trouve) return;
      trouve = frame[0] > eps[0] && frame[1] > eps[1];
    }
    precedent = p;
  }
  // The region stays thinner than the tolerance in one coordinate: it has no interior of its own.
  ier_2 = {err_non_point_int, 0};
}

// The boundary point from `depart` along the axis direction k (+x, +y, -x,
// -y), steps of `pas` times the frame, within eps.
void loc_chercher_point_axe(const xy& depart, int k, const xy& frame, double pas, const xy& eps, xy& p,
                            std::array<int, 2>& ier_2) {
  const xy& dir = loc_dirs_axes[static_cast<std::size_t>(k)];
  loc_chercher_point(depart, {dir[0] * pas * frame[0], dir[1] * pas * frame[1]}, eps, p, ier_2);
}

// The boundary point on the line through `estimation` along the axis
// direction k (+x, +y, -x, -y), bracketed from that estimate in steps of
// `pas` parts of the frame doubled each time, outward when it is inside the
// region, inward, down to the point `corde` of the line inside it, when it
// is not; then bisected to eps. False when the line holds no such point.
bool loc_frontiere_ligne(const xy& estimation, const xy& corde, int k, double pas, const xy& frame, const xy& eps,
                         xy& p) {
  const std::size_t axe = static_cast<std::size_t>(k % 2);
  const xy& dir = loc_dirs_axes[static_cast<std::size_t>(k)];
  const xy delta{dir[0] * pas * frame[0], dir[1] * pas * frame[1]};
  const bool dedans = loc_est_interieur(estimation);
  xy xy_int = estimation, xy_ext = estimation;
  double f = dedans ? 1.0 : -1.0;
  for (int n = 0;; ++n, f *= 2.0) {
    if (n > loc_max_doublements) return false;
    xy c = loc_plus(estimation, f, delta);
    // Inward, no farther than the point of the chord.
    const bool corde_atteinte = !dedans && (c[axe] - corde[axe]) * dir[axe] <= 0.0;
    if (corde_atteinte) c = corde;
    if (loc_est_interieur(c) != dedans) {
      (dedans ? xy_ext : xy_int) = c;
      break;
    }
    if (corde_atteinte) return false;
    (dedans ? xy_int : xy_ext) = c;
  }
  return loc_bissecter(xy_int, xy_ext, eps, p);
}

// The farthest boundary point along the axis direction k (+x, +y, -x, -y)
// on the lines across a chord of the region, the polyline of three points
// inside it, its ends a and b and a point c between them along the other
// coordinate: a golden-section search of that coordinate over ]a, b[ to a
// ten-thousandth of the frame, each line searched from the level of the
// farthest point found so far down to the chord (loc_frontiere_ligne) to the
// precision of the refinement, the farthest line at last to eps_fin.
// `meilleur` comes in as a boundary point on a line across the chord and
// leaves as the farthest of all found; a line without a boundary point
// counts for nothing.
void loc_chercher_extreme(const std::array<xy, 3>& corde, int k, const xy& frame, const xy& eps_fin, xy& meilleur) {
  const std::size_t axe = static_cast<std::size_t>(k % 2), autre = 1 - axe;
  const double signe = k < 2 ? 1.0 : -1.0;
  // The point of the chord on the line at t.
  const auto point_corde = [&](double t) {
    const xy& a = t <= corde[1][autre] ? corde[0] : corde[1];
    const xy& b = t <= corde[1][autre] ? corde[1] : corde[2];
    const double l = b[autre] - a[autre];
    return l > 0.0 ? loc_plus(a, (t - a[autre]) / l, {b[0] - a[0], b[1] - a[1]}) : a;
  };
  xy eps{glob_precision * frame[0], glob_precision * frame[1]};
  double t_meilleur = meilleur[autre];
  const auto distance = [&](double t) {
    xy estimation = meilleur, p{};
    estimation[autre] = t;
    if (!loc_frontiere_ligne(estimation, point_corde(t), k, loc_pas_extremes, frame, eps, p))
      return -std::numeric_limits<double>::infinity();
    if (signe * p[axe] > signe * meilleur[axe]) {
      meilleur = p;
      t_meilleur = t;
    }
    return signe * p[axe];
  };
  const double or_ = (std::sqrt(5.0) - 1.0) / 2.0;
  const double tolerance = glob_precision * frame[autre];
  double a = corde[0][autre], b = corde[2][autre];
  double t1 = b - or_ * (b - a), t2 = a + or_ * (b - a);
  double f1 = distance(t1), f2 = distance(t2);
  for (int n = 0; n < loc_max_bissections && b - a > tolerance; ++n) {
    if (f1 >= f2) {
      b = t2;
      t2 = t1;
      f2 = f1;
      t1 = b - or_ * (b - a);
      f1 = distance(t1);
    } else {
      a = t1;
      t1 = t2;
      f1 = f2;
      t2 = a + or_ * (b - a);
      f2 = distance(t2);
    }
  }
  eps = eps_fin;
  distance(t_meilleur);
}

// The four first points, stored in the order +x, +y, -x, -y: the ends of
// the region along each axis. The pair along x from the centred start, the
// pair along y from the middle of the first; then the ends along x sought
// across the chord that the pair along y spans, and the ends along y across
// the chord from the end along -x to the centre of the region and on to the
// end along +x (loc_chercher_extreme): so a corner of the region (a
// section's pure compression or pure tension) is one of the points, the
// ends along y are the region's own, and a region symmetric about an axis
// has its ends across that axis on it.
void loc_chercher_4_premiers_points(xy depart, const xy& frame, sc2_matrice& xy_points, std::array<int, 2>& ier_2) {
  const xy eps{loc_precision_axes * frame[0], loc_precision_axes * frame[1]};
  std::array<xy, 4> p{};
  for (const int k : {0, 2, 1, 3}) {
    loc_chercher_point_axe(depart, k, frame, 1.0 / glob_nbre_pas, eps, p[static_cast<std::size_t>(k)], ier_2);
    if (ier_2[0] != 0) return;
    // The pair along y from the middle of the pair along x.
    if (k == 2) depart[0] = (p[0][0] + p[2][0]) / 2.0;
  }
  const xy centre{depart[0], (p[1][1] + p[3][1]) / 2.0};
  for (const int k : {0, 2}) loc_chercher_extreme({p[3], centre, p[1]}, k, frame, eps, p[static_cast<std::size_t>(k)]);
  for (const int k : {1, 3}) loc_chercher_extreme({p[2], centre, p[0]}, k, frame, eps, p[static_cast<std::size_t>(k)]);
  for (int k = 0; k < 4; ++k) {
    xy_points(0, k) = p[static_cast<std::size_t>(k)][0];
    xy_points(1, k) = p[static_cast<std::size_t>(k)][1];
  }
}

// Splits the longest side (in coordinates scaled by the extent) of the n points by a boundary point on its
// outward normal, until the array is full.
void loc_chercher_pts_suivants(sc2_matrice& xy_points, std::array<int, 2>& ier_2) {
  const int np = xy_points.colonnes();
  for (int n = 4; n < np; ++n) {
    xy e{};
    for (int r = 0; r < 2; ++r) {
      double mn = xy_points(r, 0), mx = xy_points(r, 0);
      for (int i = 1; i < n; ++i) {
        mn = std::min(mn, xy_points(r, i));
        mx = std::max(mx, xy_points(r, i));
      }
      e[static_cast<std::size_t>(r)] = mx - mn;
    }
    // The scaling divides by the extents: a polygon flat in one coordinate has no outward normal to follow.
    if (!(e[0] > 0.0 && e[1] > 0.0 && std::isfinite(e[0]) && std::isfinite(e[1]))) {
      ier_2 = {err_non_point_int, 0};
      return;
    }
    const xy eps{glob_precision * e[0], glob_precision * e[1]};
    const auto cote = [&](int i) {
      const int j = i + 1 < n ? i + 1 : 0;
      return xy{xy_points(0, j) - xy_points(0, i), xy_points(1, j) - xy_points(1, i)};
    };
    // Squared length in coordinates divided by the extents, so that the tie tolerance is relative.
    const auto longueur = [&](const xy& v) { return (v[0] / e[0]) * (v[0] / e[0]) + (v[1] / e[1]) * (v[1] / e[1]); };
    int m = 0;
    double l_m = longueur(cote(0));
    for (int i = 1; i < n; ++i) {
      const double l = longueur(cote(i));
      if (l > l_m + epsilon) {
        m = i;
        l_m = l;
      }
    }
    const int j = m + 1 < n ? m + 1 : 0;
    const xy v = cote(m);
    const xy depart{(xy_points(0, m) + xy_points(0, j)) / 2.0, (xy_points(1, m) + xy_points(1, j)) / 2.0};
    const xy direction{rho_segment * v[1] * e[0] / e[1], -rho_segment * v[0] * e[1] / e[0]};
    for (int i = n; i > m + 1; --i) {
      xy_points(0, i) = xy_points(0, i - 1);
      xy_points(1, i) = xy_points(1, i - 1);
    }
    xy p{};
    std::array<int, 2> ier{};
    loc_chercher_point(depart, direction, eps, p, ier);
    if (ier[0] != 0) p = depart;  // the side's midpoint stands in for a ray without boundary point
    xy_points(0, m + 1) = p[0];
    xy_points(1, m + 1) = p[1];
  }
  ier_2 = {0, 0};
}

// The points (u, v) of the search written in the plane's coordinates (x, y).
void loc_vers_plan(const mat3& p, sc2_matrice& xy_points) {
  for (int k = 0; k < xy_points.colonnes(); ++k) {
    const vec3 f = loc_efforts({xy_points(0, k), xy_points(1, k)});
    xy_points(0, k) = loc_scalaire(p[0], f);
    xy_points(1, k) = loc_scalaire(p[1], f);
  }
}

}  // namespace

void dgi_interaction(bool bornes, gbd_section& pt_section, int num_etat_lim, const sc2_matrice& mat_plan, double c,
                     sc2_matrice& xy_points, std::array<int, 2>& ier_2) {
  xy_points.remplir(0.0);
  glob_bornes = bornes;
  ier_2 = {0, 0};
  if (mat_plan.lignes() != 3 || mat_plan.colonnes() != 3 || xy_points.lignes() != 2) {
    ier_2 = {err_dim_tab, 0};
  } else if (xy_points.colonnes() <= 3) {
    ier_2 = {err_nbre_pts_dgi, 0};
  }
  if (ier_2[0] != 0) {
    err_traiter("DGI_Interaction", ier_2);
    return;
  }
  mat3 p{};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) p[i][j] = mat_plan(static_cast<int>(i), static_cast<int>(j));
  // The plane's own coordinates first; loc_fixer_coordonnees moves them about the section's point.
  if (!loc_inverser_plan(p, c, glob_col_x, glob_col_y, glob_col_0)) {
    ier_2 = {err_mat_plan, 0};
    loc_rapporter("LOC_Inverser_Mat_Plan", ier_2);
    return;
  }
  eff_section_calcul(pt_section, num_etat_lim, ier_2);
  if (ier_2[0] != 0) {
    err_traiter("DGI_Interaction", ier_2);
    return;
  }
  loc_fixer_coordonnees(p, c);
  const xy cadre = loc_estimer_cadre_xy(p);
  xy depart{};
  if (!loc_chercher_pt_interieur(p, cadre, depart)) {
    ier_2 = {err_non_point_int, 0};
    loc_rapporter("LOC_Chercher_Pt_Interieur", ier_2);
    return;
  }
  xy frame{};
  loc_ameliorer_pt_et_cadre(cadre, depart, frame, ier_2);
  if (ier_2[0] != 0) {
    loc_rapporter("LOC_Ameliorer_Pt_Et_Cadre", ier_2);
    return;
  }
  loc_chercher_4_premiers_points(depart, frame, xy_points, ier_2);
  if (ier_2[0] != 0) {
    loc_rapporter("LOC_Chercher_4_Premiers_Points", ier_2);
    return;
  }
  loc_chercher_pts_suivants(xy_points, ier_2);
  if (ier_2[0] != 0) {
    loc_rapporter("LOC_Chercher_Pts_Suivants", ier_2);
    // Points in the search's coordinates, not the plane's: none given.
    xy_points.remplir(0.0);
    return;
  }
  loc_vers_plan(p, xy_points);
}
