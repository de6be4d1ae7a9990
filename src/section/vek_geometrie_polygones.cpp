// Plane geometry of the polygons of a section: point in polygon, distances,
// boundary of a polygon against another, point in a region of concrete, the
// crossings of a segment with its boundary, room in it, and the allowance
// within which boundaries touch. Calls the standard library and the
// section's parameters (data) only.
#include "section/vek_geometrie_polygones.hpp"

#include <cmath>
#include <limits>

#include "section/vek_parametres_section.hpp"

namespace {

// Signed distance (m) from p to the line through ab, positive on its left;
// the distance to a when a = b.
double loc_distance_signee(const vek_point_plan& p, const vek_point_plan& a, const vek_point_plan& b) {
  const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
  if (!(l > 0)) return std::hypot(p[0] - a[0], p[1] - a[1]);
  return ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) / l;
}

// The point of ab at the parameter t.
vek_point_plan loc_point_a(const vek_point_plan& a, const vek_point_plan& b, double t) {
  return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])};
}

// Parameter on ab of the foot of p, in [0, 1].
double loc_parametre(const vek_point_plan& p, const vek_point_plan& a, const vek_point_plan& b) {
  const double dy = b[0] - a[0];
  const double dz = b[1] - a[1];
  const double l2 = dy * dy + dz * dz;
  return l2 > 0 ? std::clamp(((p[0] - a[0]) * dy + (p[1] - a[1]) * dz) / l2, 0.0, 1.0) : 0.0;
}

// The cross product u x v of two vectors of the plane.
double loc_vectoriel(const vek_point_plan& u, const vek_point_plan& v) { return u[0] * v[1] - u[1] * v[0]; }

// The point p lies strictly inside the disc.
bool loc_dans_disque(const vek_disque& d, const vek_point_plan& p) {
  return std::hypot(p[0] - d.centre[0], p[1] - d.centre[1]) < d.rayon;
}

// Where a point lies against a polygon: on its boundary (within the
// tolerance), strictly inside or strictly outside.
enum class loc_position { bord, dedans, dehors };

}  // namespace

int vek_orientation(const vek_point_plan& a, const vek_point_plan& b, const vek_point_plan& c) {
  const double v = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

bool vek_sur_segment(const vek_point_plan& a, const vek_point_plan& b, const vek_point_plan& c) {
  return std::min(a[0], b[0]) <= c[0] && c[0] <= std::max(a[0], b[0]) && std::min(a[1], b[1]) <= c[1] &&
         c[1] <= std::max(a[1], b[1]);
}

bool vek_segments_se_rencontrent(const vek_point_plan& a, const vek_point_plan& b, const vek_point_plan& c,
                                 const vek_point_plan& d) {
  const int d1 = vek_orientation(c, d, a);
  const int d2 = vek_orientation(c, d, b);
  const int d3 = vek_orientation(a, b, c);
  const int d4 = vek_orientation(a, b, d);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && vek_sur_segment(c, d, a)) || (d2 == 0 && vek_sur_segment(c, d, b)) ||
         (d3 == 0 && vek_sur_segment(a, b, c)) || (d4 == 0 && vek_sur_segment(a, b, d));
}

vek_boite vek_boite_segment(const vek_point_plan& a, const vek_point_plan& b, double marge) {
  return {std::min(a[0], b[0]) - marge, std::max(a[0], b[0]) + marge, std::min(a[1], b[1]) - marge,
          std::max(a[1], b[1]) + marge};
}

vek_boite vek_boite_vide() {
  constexpr double infini = std::numeric_limits<double>::infinity();
  return {infini, -infini, infini, -infini};
}

void vek_elargir_boite(vek_boite& b, const vek_point_plan& p) {
  b = {std::min(b.ymin, p[0]), std::max(b.ymax, p[0]), std::min(b.zmin, p[1]), std::max(b.zmax, p[1])};
}

double vek_taille_boite(const vek_boite& b) {
  const double taille = std::max(b.ymax - b.ymin, b.zmax - b.zmin);
  return taille > 0 ? taille : 0.0;
}

vek_grille::cle vek_grille::cellule(const vek_point_plan& p) const {
  const auto rang = [this](double x) {
    const double r = std::floor(x / m_cote);
    return std::isnan(r) ? 0LL : static_cast<long long>(std::clamp(r, -1.0e18, 1.0e18));
  };
  return {rang(p[0] - m_origine[0]), rang(p[1] - m_origine[1])};
}

double vek_taille_points(std::span<const vek_point_plan> points) {
  vek_boite b = vek_boite_vide();
  for (const vek_point_plan& p : points) vek_elargir_boite(b, p);
  return vek_taille_boite(b);
}

double vek_tolerance_contact(double taille, double pas) {
  return vek_par_tolerance_contact_relative * taille + 2 * pas;
}

double vek_tolerance_contact(const vek_region_beton& region) {
  return vek_tolerance_contact(vek_taille_points(region.contour), region.pas);
}

bool vek_point_dans_polygone(std::span<const vek_point_plan> polygone, const vek_point_plan& p) {
  const std::size_t n = polygone.size();
  const double y = p[0];
  const double z = p[1];
  int croisements = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const vek_point_plan& a = polygone[i];
    const vek_point_plan& b = polygone[(i + 1) % n];
    if ((a[1] <= z && z < b[1]) || (b[1] <= z && z < a[1])) {
      const double t = (z - a[1]) / (b[1] - a[1]);
      if (y < a[0] + t * (b[0] - a[0])) ++croisements;
    }
  }
  return croisements % 2 == 1;
}

double vek_distance_point_segment(const vek_point_plan& p, const vek_point_plan& a, const vek_point_plan& b) {
  const vek_point_plan h = loc_point_a(a, b, loc_parametre(p, a, b));
  return std::hypot(p[0] - h[0], p[1] - h[1]);
}

double vek_distance_cotes_polygone(std::span<const vek_point_plan> polygone, const vek_point_plan& p) {
  const std::size_t n = polygone.size();
  double d = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < n; ++i) d = std::min(d, vek_distance_point_segment(p, polygone[i], polygone[(i + 1) % n]));
  return d;
}

double vek_distance_segments(const vek_point_plan& a, const vek_point_plan& b, const vek_point_plan& c,
                             const vek_point_plan& d) {
  if (vek_segments_se_rencontrent(a, b, c, d)) return 0;
  return std::min({vek_distance_point_segment(a, c, d), vek_distance_point_segment(b, c, d),
                   vek_distance_point_segment(c, a, b), vek_distance_point_segment(d, a, b)});
}

vek_bord_polygone vek_situer_bord_polygone(std::span<const vek_point_plan> p, std::span<const vek_point_plan> q,
                                           double tolerance) {
  vek_bord_polygone r;
  const std::size_t n = p.size();
  const std::size_t m = q.size();
  if (n == 0) return r;
  const auto cote_p = [&](std::size_t i) { return std::pair{p[i], p[(i + 1) % n]}; };
  const auto cote_q = [&](std::size_t j) { return std::pair{q[j], q[(j + 1) % m]}; };

  // The sides of q near each side of p: those whose boxes, widened by the
  // tolerance, overlap its own. A side of p without any lies farther than the
  // tolerance from the boundary of q, wholly inside or wholly outside.
  std::vector<vek_boite> bp, bq;
  for (std::size_t i = 0; i < n; ++i) bp.push_back(vek_boite_segment(p[i], p[(i + 1) % n], tolerance));
  for (std::size_t j = 0; j < m; ++j) bq.push_back(vek_boite_segment(q[j], q[(j + 1) % m], tolerance));
  std::vector<std::vector<std::size_t>> proches(n);
  vek_paires_voisines(bp, bq, false, [&](int i, int j) {
    proches[static_cast<std::size_t>(i)].push_back(static_cast<std::size_t>(j));
    return false;
  });

  // Position of a point of side i of p: on the boundary when a near side of
  // q is within the tolerance, else by the crossing rule.
  const auto position = [&](const vek_point_plan& x, const std::vector<std::size_t>& pres) {
    for (std::size_t j : pres) {
      const auto [c, d] = cote_q(j);
      if (vek_distance_point_segment(x, c, d) < tolerance) return loc_position::bord;
    }
    return vek_point_dans_polygone(q, x) ? loc_position::dedans : loc_position::dehors;
  };
  const auto noter_point = [&](std::size_t i, loc_position x) {
    if (x == loc_position::dedans && r.point_dedans == 0) r.point_dedans = static_cast<int>(i) + 1;
    if (x == loc_position::dehors && r.point_dehors == 0) r.point_dehors = static_cast<int>(i) + 1;
  };
  const auto noter_cote = [&](std::size_t i, loc_position x) {
    if (x == loc_position::dedans && r.cote_dedans == 0) r.cote_dedans = static_cast<int>(i) + 1;
    if (x == loc_position::dehors && r.cote_dehors == 0) r.cote_dehors = static_cast<int>(i) + 1;
  };

  // The position of the stretch of boundary walked so far, while it stays
  // away from q (known from one side to the next through their common end).
  bool connue = false;
  loc_position courante = loc_position::bord;
  for (std::size_t i = 0; i < n; ++i) {
    const auto [a, b] = cote_p(i);
    const std::vector<std::size_t>& pres = proches[i];
    if (pres.empty()) {
      if (!connue) courante = position(loc_point_a(a, b, 0.5), pres);
      connue = true;
      noter_point(i, courante);
      noter_cote(i, courante);
      continue;
    }
    connue = false;
    noter_point(i, position(a, pres));
    // The side cut where it meets the boundary of q: at the vertices of q
    // near it and where it crosses a side of q; each piece between two cuts
    // lies on the boundary (its ends near one side of q) or wholly on one
    // side of it.
    std::vector<double> coupes = {0, 1};
    for (std::size_t j : pres) {
      const auto [c, d] = cote_q(j);
      for (const vek_point_plan& s : {c, d})
        if (vek_distance_point_segment(s, a, b) < tolerance) coupes.push_back(loc_parametre(s, a, b));
      const double da = loc_distance_signee(a, c, d);
      const double db = loc_distance_signee(b, c, d);
      const double dc = loc_distance_signee(c, a, b);
      const double dd = loc_distance_signee(d, a, b);
      const bool traverse = ((da > tolerance && db < -tolerance) || (da < -tolerance && db > tolerance)) &&
                            ((dc > tolerance && dd < -tolerance) || (dc < -tolerance && dd > tolerance));
      if (traverse) coupes.push_back(da / (da - db));
    }
    std::sort(coupes.begin(), coupes.end());
    for (std::size_t k = 0; k + 1 < coupes.size(); ++k) {
      if (!(coupes[k + 1] > coupes[k])) continue;
      const vek_point_plan x = loc_point_a(a, b, coupes[k]);
      const vek_point_plan y = loc_point_a(a, b, coupes[k + 1]);
      bool le_long = false;
      for (std::size_t j : pres) {
        const auto [c, d] = cote_q(j);
        if (vek_distance_point_segment(x, c, d) < tolerance && vek_distance_point_segment(y, c, d) < tolerance)
          le_long = true;
      }
      if (!le_long) noter_cote(i, position(loc_point_a(x, y, 0.5), pres));
    }
  }
  return r;
}

bool vek_point_dans_region(const vek_region_beton& region, const vek_point_plan& p) {
  if (!vek_point_dans_polygone(region.contour, p)) return false;
  for (const std::vector<vek_point_plan>& h : region.creux)
    if (vek_point_dans_polygone(h, p)) return false;
  for (const vek_disque& d : region.disques)
    if (loc_dans_disque(d, p)) return false;
  return true;
}

void vek_croisements_polygone(std::span<const vek_point_plan> polygone, const vek_point_plan& a,
                              const vek_point_plan& b, std::vector<double>& t) {
  const std::size_t n = polygone.size();
  const vek_point_plan d = {b[0] - a[0], b[1] - a[1]};
  for (std::size_t i = 0; i < n; ++i) {
    const vek_point_plan& p = polygone[i];
    const vek_point_plan& q = polygone[(i + 1) % n];
    const vek_point_plan e = {q[0] - p[0], q[1] - p[1]};
    const double det = loc_vectoriel(d, e);
    if (det == 0.0) continue;
    const vek_point_plan w = {p[0] - a[0], p[1] - a[1]};
    const double ts = loc_vectoriel(w, e) / det;  // along ab
    const double us = loc_vectoriel(w, d) / det;  // along the side pq
    if (ts > 0.0 && ts < 1.0 && us >= 0.0 && us <= 1.0) t.push_back(ts);
  }
}

void vek_croisements_disque(const vek_disque& disque, const vek_point_plan& a, const vek_point_plan& b,
                            std::vector<double>& t) {
  // |a + t (b - a) - c| = r: qa t^2 + qb t + qc = 0.
  const vek_point_plan d = {b[0] - a[0], b[1] - a[1]};
  const vek_point_plan f = {a[0] - disque.centre[0], a[1] - disque.centre[1]};
  const double qa = d[0] * d[0] + d[1] * d[1];
  const double qb = 2.0 * (d[0] * f[0] + d[1] * f[1]);
  const double qc = f[0] * f[0] + f[1] * f[1] - disque.rayon * disque.rayon;
  const double discriminant = qb * qb - 4.0 * qa * qc;
  if (qa == 0.0 || discriminant <= 0.0) return;
  const double racine = std::sqrt(discriminant);
  for (const double ts : {(-qb - racine) / (2.0 * qa), (-qb + racine) / (2.0 * qa)})
    if (ts > 0.0 && ts < 1.0) t.push_back(ts);
}

void vek_croisements_region(const vek_region_beton& region, const vek_point_plan& a, const vek_point_plan& b,
                            std::vector<double>& t) {
  vek_croisements_polygone(region.contour, a, b, t);
  for (const std::vector<vek_point_plan>& h : region.creux) vek_croisements_polygone(h, a, b, t);
  for (const vek_disque& d : region.disques) vek_croisements_disque(d, a, b, t);
}

bool vek_segment_dans_region(const vek_region_beton& region, const vek_point_plan& a, const vek_point_plan& b,
                             double marge, double tolerance) {
  // Clear of every side by more than nothing, the segment lies wholly on the
  // side of each polygon where its end a lies.
  const auto loin = [&](const std::vector<vek_point_plan>& polygone) {
    const std::size_t n = polygone.size();
    for (std::size_t i = 0; i < n; ++i)
      if (!(vek_distance_segments(a, b, polygone[i], polygone[(i + 1) % n]) >= marge - tolerance)) return false;
    return true;
  };
  if (!loin(region.contour)) return false;
  for (const std::vector<vek_point_plan>& h : region.creux)
    if (!loin(h)) return false;
  for (const vek_disque& d : region.disques)
    if (!(vek_distance_point_segment(d.centre, a, b) - d.rayon >= marge - tolerance)) return false;
  return vek_point_dans_region(region, a);
}
