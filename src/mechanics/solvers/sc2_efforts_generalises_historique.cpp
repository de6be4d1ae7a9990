// Creep history integration of a zone by pieces of constant law expression.
//
// In a creeping zone the stress of history column G is the law's stress at
// the mechanical strain: the total strain less c times the weighted mean of
// the stresses of the earlier columns, each read from the piecewise-affine
// approximation law at that column's own mechanical strain. Where every
// earlier column's mechanical strain stays within one interval of the
// approximation, each earlier stress is affine in (y, z), so the creep strain
// and the mechanical strain of column G are strain planes. The zone is split
// recursively, one level per column, into such pieces; each final piece is
// integrated in closed form with the true law at the last column's
// mechanical plane.
#include <algorithm>
#include <cmath>

#include "mechanics/solvers/sc2_efforts_generalises_interne.hpp"
#include "mechanics/solvers/sc2_rdm.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

using vec3 = eff_g_vec3;
using mat6 = eff_g_mat6;

// A point of an extended point list: a vertex, or the point where an edge
// crosses a breakpoint. Its strain lies in the intervals bas to haut: one
// interval, or the two that meet at the breakpoint it lies on.
struct loc_point {
  double y, z;
  int bas, haut;
};

// Interval starts of the law as the pieces read them.
struct loc_intervalles {
  std::span<const double> b;  // b[k - 1] is the start of interval k
  double debut(int i) const { return b[static_cast<std::size_t>(i - 1)]; }
  int de(double e) const { return rdm_intervalle(e, b); }
};

// The vertex (y, z) of strain e: on breakpoint b_i itself it belongs to intervals i - 1 and i.
loc_point loc_sommet(const loc_intervalles& l, double y, double z, double e) {
  const int i = l.de(e);
  return {y, z, i >= 2 && e == l.debut(i) ? i - 1 : i, i};
}

// Appends to `liste` the points where the edge from vertex 1 to vertex 2
// crosses a breakpoint lying strictly between their strains, in the order met
// along the edge.
void loc_coupures(const loc_intervalles& l, double y1, double z1, double e1, double y2, double z2, double e2,
                  std::vector<loc_point>& liste) {
  const auto coupure = [&](int k) {
    const double t = (l.debut(k) - e1) / (e2 - e1);
    liste.push_back({y1 + t * (y2 - y1), z1 + t * (z2 - z1), k - 1, k});
  };
  const int i1 = l.de(e1), i2 = l.de(e2);
  if (e2 > e1) {
    for (int k = i1 + 1; k <= i2; ++k)
      if (l.debut(k) < e2) coupure(k);
  } else if (e2 < e1) {
    for (int k = i1; k > i2; --k)
      if (l.debut(k) < e1) coupure(k);
  }
}

// The points, each edge followed by its crossings; the last point joined to
// the first when `ferme`, else the open polyline.
std::vector<loc_point> loc_liste_etendue(const loc_intervalles& l, const sc2_matrice& yz, const vec3& plan,
                                         bool ferme) {
  const int n = yz.colonnes();
  std::vector<loc_point> liste;
  liste.reserve(static_cast<std::size_t>(n) * 2);
  for (int i = 0; i < n; ++i) {
    const double y1 = yz(0, i), z1 = yz(1, i), e1 = eff_int_deformation(plan, y1, z1);
    liste.push_back(loc_sommet(l, y1, z1, e1));
    const int j = i + 1 < n ? i + 1 : 0;
    if (j == 0 && !ferme) break;
    const double y2 = yz(0, j), z2 = yz(1, j);
    loc_coupures(l, y1, z1, e1, y2, z2, eff_int_deformation(plan, y2, z2), liste);
  }
  return liste;
}

// A piece of interval i holding the listed points [debut, fin) that belong to it (all of them when `tous`).
zone_iso_expression_fluage loc_morceau(int i, const std::vector<loc_point>& liste, std::size_t debut,
                                       std::size_t fin, bool tous) {
  std::size_t m = 0;
  for (std::size_t q = debut; q < fin; ++q)
    if (tous || (liste[q].bas <= i && i <= liste[q].haut)) ++m;
  zone_iso_expression_fluage morceau{i, sc2_matrice(2, static_cast<int>(m))};
  int c = 0;
  for (std::size_t q = debut; q < fin; ++q)
    if (tous || (liste[q].bas <= i && i <= liste[q].haut)) {
      morceau.pt_yz_points(0, c) = liste[q].y;
      morceau.pt_yz_points(1, c) = liste[q].z;
      ++c;
    }
  return morceau;
}

// One piece per interval from the lowest to the highest interval (haut) of
// the listed points, each holding the listed points that belong to it; empty
// pieces left out.
std::vector<zone_iso_expression_fluage> loc_par_intervalle(const std::vector<loc_point>& liste) {
  std::vector<zone_iso_expression_fluage> morceaux;
  if (liste.empty()) return morceaux;
  int lo = liste.front().haut, hi = lo;
  for (const loc_point& p : liste) {
    lo = std::min(lo, p.haut);
    hi = std::max(hi, p.haut);
  }
  for (int i = lo; i <= hi; ++i) {
    zone_iso_expression_fluage m = loc_morceau(i, liste, 0, liste.size(), false);
    if (m.pt_yz_points.colonnes() > 0) morceaux.push_back(std::move(m));
  }
  return morceaux;
}

// Runs of consecutive segments of the polyline in one interval; a segment's
// interval is the highest that both its ends belong to.
std::vector<zone_iso_expression_fluage> loc_par_troncons(const std::vector<loc_point>& liste) {
  std::vector<zone_iso_expression_fluage> morceaux;
  const auto intervalle_segment = [&](std::size_t s) { return std::min(liste[s].haut, liste[s + 1].haut); };
  std::size_t debut = 0;
  for (std::size_t s = 0; s + 1 < liste.size(); ++s) {
    const int i = intervalle_segment(s);
    if (s + 2 < liste.size() && intervalle_segment(s + 1) == i) continue;
    morceaux.push_back(loc_morceau(i, liste, debut, s + 2, true));
    debut = s + 1;
  }
  return morceaux;
}

// Creep plane of column g (2 to nb): c times the weighted sum of the earlier
// columns' stress planes (a0 + a1 m1, a1 m2, a1 m3); the weights 1/2^(g-2)
// for column 1 and 1/2^(g-j) for column j >= 2 add up to 1.
vec3 loc_plan_fluage(double c, int g, const std::array<vec3, eff_g_nb_max_deform>& meca,
                     const std::array<std::array<double, 2>, eff_g_nb_max_deform>& lois) {
  vec3 s{0.0, 0.0, 0.0};
  for (int j = 1; j <= g - 1; ++j) {
    const double w = std::ldexp(1.0, j == 1 ? 2 - g : j - g);
    const std::array<double, 2>& a = lois[static_cast<std::size_t>(j - 1)];
    const vec3& m = meca[static_cast<std::size_t>(j - 1)];
    s[0] += w * (a[0] + a[1] * m[0]);
    s[1] += w * (a[1] * m[1]);
    s[2] += w * (a[1] * m[2]);
  }
  return {c * s[0], c * s[1], c * s[2]};
}

// The work of one zone's history integration, shared by all levels.
struct loc_histoire {
  const Zone_g_loc_type& zone;
  const eff_g_contexte& ctx;
  double p;
  vec3& eff;
  mat6* mat;
  std::array<int, 2>& ier_2;
  std::array<vec3, eff_g_nb_max_deform> meca{};                  // mechanical plane of each column
  std::array<std::array<double, 2>, eff_g_nb_max_deform> lois{};  // (a0, a1) of each earlier column's piece

  // Level g (2 to nb) on the points: split by the intervals of column g-1's
  // mechanical strain, then column g's mechanical plane in each piece.
  void niveau(int g, const sc2_matrice& points) {
    const gbd_loi& approx = *ctx.loi_aff_par_mor;
    const std::size_t col = static_cast<std::size_t>(g - 1);
    for (const zone_iso_expression_fluage& morceau :
         eff_g_partitionner(zone.type_zone, points, meca[col - 1], approx.epsilons)) {
      const int i = morceau.intervalle_epsilon - 1;
      lois[col - 1] = {approx.coeffs(0, i), approx.coeffs.lignes() > 1 ? approx.coeffs(1, i) : 0.0};
      const vec3 fluage = loc_plan_fluage(ctx.coefficient_fluage, g, meca, lois);
      for (std::size_t k = 0; k < 3; ++k) meca[col][k] = ctx.tab_deform_zone[col][k] - fluage[k];
      if (g < ctx.nb_deform_zone) {
        niveau(g + 1, morceau.pt_yz_points);
        continue;
      }
      eff_int_integrer(zone.type_zone, morceau.pt_yz_points, p, *ctx.loi, meca[col], eff, mat);
      if (ier_2[0] == 0 && eff_g_int_est_plastifiee(zone, morceau.pt_yz_points, meca[col]))
        ier_2 = {err_epsilon_lim, zone.num_zone};
    }
  }
};

}  // namespace

std::vector<zone_iso_expression_fluage> eff_g_partitionner(int type_zone, const sc2_matrice& yz_points,
                                                           const vec3& plan, std::span<const double> epsilons) {
  const loc_intervalles l{epsilons};
  switch (type_zone) {
    case sc2_par_contour:
    case sc2_par_trame: return loc_par_intervalle(loc_liste_etendue(l, yz_points, plan, true));
    case sc2_par_profil: return loc_par_troncons(loc_liste_etendue(l, yz_points, plan, false));
    case sc2_par_semis: {
      std::vector<loc_point> liste;
      for (int i = 0; i < yz_points.colonnes(); ++i) {
        const double y = yz_points(0, i), z = yz_points(1, i);
        const int k = l.de(eff_int_deformation(plan, y, z));
        liste.push_back({y, z, k, k});
      }
      return loc_par_intervalle(liste);
    }
    default: return {};
  }
}

void int_efforts_fluage(const Zone_g_loc_type& zone_loc, const eff_g_contexte& ctx, const sc2_matrice& yz_points,
                        double param_surface, vec3& eff, mat6* mat, std::array<int, 2>& ier_2) {
  // One level of recursion per column: the history's capacity bounds the depth.
  if (ctx.nb_deform_zone < 2 || ctx.nb_deform_zone > eff_g_nb_max_deform) {
    ier_2 = {err_dim_tab, ctx.nb_deform_zone};
    return;
  }
  if (ctx.loi_aff_par_mor == nullptr || ctx.loi_aff_par_mor->epsilons.empty()) {
    ier_2 = {err_interne, 0};
    return;
  }
  loc_histoire h{zone_loc, ctx, param_surface, eff, mat, ier_2};
  h.meca[0] = ctx.tab_deform_zone[0];  // no creep before the first column
  h.niveau(2, yz_points);
}
