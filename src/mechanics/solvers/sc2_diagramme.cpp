// Interaction diagram contour: interior point, centring, the four axis points
// and the refinement of the longest sides.
#include "mechanics/solvers/sc2_diagramme.hpp"

#include <algorithm>
#include <cmath>

#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

using xy = std::array<double, 2>;
using vec3 = std::array<double, 3>;

// Forces of the plane's point (x, y): x glob_col_x + y glob_col_y + glob_col_0.
vec3 glob_col_x{}, glob_col_y{}, glob_col_0{};
// Law bounds enforced by the interior test.
bool glob_bornes = true;

// Steps of the coarse searches (frame estimate, interior point along each direction).
constexpr int glob_nbre_pas = 10;
// Relative precision of the boundary points of the refinement.
constexpr double glob_precision = 0.0001;
// Relative precision of the centring and of the four axis points.
constexpr double loc_precision_cadre = 0.0001;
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

// The section balances the forces of the plane's point within the bounds asked.
bool loc_est_interieur(const xy& p) {
  vec3 f{};
  for (std::size_t k = 0; k < 3; ++k) f[k] = p[0] * glob_col_x[k] + p[1] * glob_col_y[k] + glob_col_0[k];
  vec3 d{0.0, 0.0, 0.0};
  std::array<int, 2> ier{};
  eff_solliciter_section(glob_bornes, f, d, ier);
  return ier[0] == 0;
}

xy loc_plus(const xy& a, double f, const xy& b) { return {a[0] + f * b[0], a[1] + f * b[1]}; }

// Columns of the plane matrix's inverse: (x, y) -> forces. (50010, 0) for a matrix that cannot be inverted.
void loc_inverser_mat_plan(const sc2_matrice& p, double c, std::array<int, 2>& ier_2) {
  const auto a = [&](int i, int j) { return p(i - 1, j - 1); };
  // Cofactors C_ij of a_ij.
  const auto cof = [&](int i, int j) {
    const int i1 = i == 1 ? 2 : 1, i2 = i == 3 ? 2 : 3, j1 = j == 1 ? 2 : 1, j2 = j == 3 ? 2 : 3;
    const double m = a(i1, j1) * a(i2, j2) - a(i1, j2) * a(i2, j1);
    return (i + j) % 2 == 0 ? m : -m;
  };
  const double det = a(1, 1) * cof(1, 1) + a(2, 1) * cof(2, 1) + a(3, 1) * cof(3, 1);
  if (det == 0.0 || !std::isfinite(det)) {
    ier_2 = {err_mat_plan, 0};
    return;
  }
  for (int k = 1; k <= 3; ++k) {
    glob_col_x[static_cast<std::size_t>(k - 1)] = cof(1, k) / det;
    glob_col_y[static_cast<std::size_t>(k - 1)] = cof(2, k) / det;
    glob_col_0[static_cast<std::size_t>(k - 1)] = c * cof(3, k) / det;
  }
  ier_2 = {0, 0};
}

// A tenth of the largest coordinates reached by ten strain planes sweeping the section.
xy loc_estimer_cadre_xy(const sc2_matrice& p) {
  const double delta = sc2_par_deform_max / 100.0;
  const double pas = 2.0 * delta / glob_nbre_pas;
  xy cadre{0.0, 0.0};
  for (int i = 0; i < glob_nbre_pas; ++i) {
    const double e1 = i * pas - delta;
    const double e2 = (e1 + pas) / 5.0;
    vec3 f{};
    eff_efforts_section({e1, e2, e2}, f);
    for (int r = 0; r < 2; ++r) {
      const double v = std::abs(p(r, 0) * f[0] + p(r, 1) * f[1] + p(r, 2) * f[2]);
      if (v > cadre[static_cast<std::size_t>(r)]) cadre[static_cast<std::size_t>(r)] = v;
    }
  }
  return {cadre[0] / glob_nbre_pas, cadre[1] / glob_nbre_pas};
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
  if (trouve) {
    const xy d{xy_ext[0] - xy_int[0], xy_ext[1] - xy_int[1]};
    double a_int = 0.0, a_ext = 1.0;
    int n = 0;
    while (std::abs(d[0] * (a_ext - a_int)) > epsilon_xy[0] || std::abs(d[1] * (a_ext - a_int)) > epsilon_xy[1]) {
      // A tolerance that the bracket cannot reach (zero, or a ray too long to be a number): no boundary point.
      if (++n > loc_max_bissections) {
        ier_2 = {err_non_point_ext, 0};
        break;
      }
      const double a = 0.5 * (a_int + a_ext);
      (loc_est_interieur(loc_plus(xy_int, a, d)) ? a_int : a_ext) = a;
    }
    // The interior end of the bracket: a force the section carries.
    if (ier_2[0] == 0) xy_point = loc_plus(xy_int, a_int, d);
  }
  if (ier_2[0] != 0) err_traiter("LOC_Chercher_Point", ier_2);
}

// The first interior point among (0, 0) and ten steps along each of eight directions.
bool loc_chercher_pt_interieur(const xy& cadre, xy& depart) {
  depart = {0.0, 0.0};
  if (loc_est_interieur(depart)) return true;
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

// The four points along +x, +y, -x, -y from the centred start.
void loc_chercher_4_premiers_points(const xy& depart, const xy& frame, sc2_matrice& xy_points,
                                    std::array<int, 2>& ier_2) {
  const xy eps{loc_precision_cadre * frame[0], loc_precision_cadre * frame[1]};
  for (int k = 0; k < 4; ++k) {
    const xy& dir = loc_dirs_axes[static_cast<std::size_t>(k)];
    xy p{};
    loc_chercher_point(depart, {dir[0] * frame[0] / glob_nbre_pas, dir[1] * frame[1] / glob_nbre_pas}, eps, p,
                       ier_2);
    if (ier_2[0] != 0) return;
    xy_points(0, k) = p[0];
    xy_points(1, k) = p[1];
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
    const auto longueur = [&](const xy& v) { return (v[0] * e[1]) * (v[0] * e[1]) + (v[1] * e[0]) * (v[1] * e[0]); };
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
  loc_inverser_mat_plan(mat_plan, c, ier_2);
  if (ier_2[0] != 0) {
    loc_rapporter("LOC_Inverser_Mat_Plan", ier_2);
    return;
  }
  eff_section_calcul(pt_section, num_etat_lim, ier_2);
  if (ier_2[0] != 0) {
    err_traiter("DGI_Interaction", ier_2);
    return;
  }
  const xy cadre = loc_estimer_cadre_xy(mat_plan);
  xy depart{};
  if (!loc_chercher_pt_interieur(cadre, depart)) {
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
  if (ier_2[0] != 0) loc_rapporter("LOC_Chercher_Pts_Suivants", ier_2);
}
