// Plane geometry of the polygons of a section, each given by its vertices
// (y, z) in order, in metres: the crossing rule of a point in a polygon,
// distances to sides, the pairs of elements whose boxes overlap, where the
// boundary of one polygon lies against another, whether a point lies in a
// region of concrete, where a segment crosses its boundary, the room a
// segment has inside it, and the distance within which two boundaries touch.
// Calls the standard library and the section's parameters (data) only.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

// A point (y, z) of the section plane, m.
using vek_point_plan = std::array<double, 2>;

// The box (y from ymin to ymax, z from zmin to zmax) that holds an element.
struct vek_boite {
  double ymin, ymax, zmin, zmax;
};

// The box of the segment ab widened by `marge` on every side.
vek_boite vek_boite_segment(const vek_point_plan& a, const vek_point_plan& b, double marge = 0);
// The box that holds nothing yet, and that box widened to hold p.
vek_boite vek_boite_vide();
void vek_elargir_boite(vek_boite& b, const vek_point_plan& p);
// The size of what a box holds: its larger side (m); 0 when it holds nothing.
double vek_taille_boite(const vek_boite& b);

// The pairs (i, j) of boxes of `u` and `v` that overlap, handed to `f` until
// it returns true (the boxes sorted by their smallest y, each compared with
// those that start before it ends); with `meme` (u and v the same list) each
// pair is given once, i < j. The first pair for which f returns true, in the
// order of the elements (of u, then of v), whatever order the sweep finds
// them in; (-1, -1) when f returns true for none.
template <class F>
std::pair<int, int> vek_paires_voisines(const std::vector<vek_boite>& u, const std::vector<vek_boite>& v, bool meme,
                                        F&& f) {
  struct boite {
    vek_boite b;
    int liste, i;
  };
  std::vector<boite> b;
  auto ajouter = [&b](const std::vector<vek_boite>& l, int liste) {
    for (std::size_t i = 0; i < l.size(); ++i) b.push_back({l[i], liste, static_cast<int>(i)});
  };
  ajouter(u, 0);
  if (!meme) ajouter(v, 1);
  std::sort(b.begin(), b.end(), [](const boite& x, const boite& y) { return x.b.ymin < y.b.ymin; });
  std::pair<int, int> premiere = {-1, -1};
  for (std::size_t k = 0; k < b.size(); ++k) {
    for (std::size_t m = k + 1; m < b.size() && b[m].b.ymin <= b[k].b.ymax; ++m) {
      if (b[m].b.zmin > b[k].b.zmax || b[k].b.zmin > b[m].b.zmax) continue;
      if (!meme && b[m].liste == b[k].liste) continue;
      const boite& p = b[k].liste == 0 ? b[k] : b[m];
      const boite& q = b[k].liste == 0 ? b[m] : b[k];
      const std::pair<int, int> paire =
          meme ? std::pair<int, int>{std::min(p.i, q.i), std::max(p.i, q.i)} : std::pair<int, int>{p.i, q.i};
      if (premiere.first >= 0 && paire >= premiere) continue;
      if (f(paire.first, paire.second)) premiere = paire;
    }
  }
  return premiere;
}

// Points of the plane filed by square cells of side `cote` (positive) from
// `origine`: a point at most half `cote` from a place lies in one of the
// nine cells about it, whatever the rounding of their places, so that the
// points near a place are found among a few, whatever the number filed.
// Cells past 1e18 of them from the origin are merged into the outermost
// ones (their points still found, among more).
class vek_grille {
 public:
  vek_grille(const vek_point_plan& origine, double cote) : m_origine(origine), m_cote(cote) {}
  double cote() const { return m_cote; }
  // Files the point p under the number `indice`.
  void ajouter(const vek_point_plan& p, int indice) { m_cellules[cellule(p)].push_back(indice); }
  // Calls f with the number of every point filed in the nine cells about p
  // (those at most half `cote` from it among them), in no particular order.
  template <class F>
  void pour_voisins(const vek_point_plan& p, F&& f) const {
    const cle c = cellule(p);
    for (long long di = -1; di <= 1; ++di)
      for (long long dj = -1; dj <= 1; ++dj) {
        const auto k = m_cellules.find({c.i + di, c.j + dj});
        if (k == m_cellules.end()) continue;
        for (const int indice : k->second) f(indice);
      }
  }

 private:
  struct cle {
    long long i, j;
    bool operator==(const cle&) const = default;
  };
  struct hachage {
    std::size_t operator()(const cle& c) const {
      return static_cast<std::size_t>(c.i) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::size_t>(c.j);
    }
  };
  cle cellule(const vek_point_plan& p) const;
  vek_point_plan m_origine;
  double m_cote;
  std::unordered_map<cle, std::vector<int>, hachage> m_cellules;
};

// The size of a polygon or of points: the larger side of their box (m).
double vek_taille_points(std::span<const vek_point_plan> points);

// The distance (m) within which boundaries of a section touch (an outline, a
// hollow, a duct's circle, a bar's), judged on their places as written: a
// millionth of the size of the outline that holds them
// (vek_par_tolerance_contact_relative of `taille`), and twice `pas`, the
// spacing of the doubles at the magnitude of those places, in which they are
// computed. The numbers as written are the same whether a real is written
// with D or not, and the tolerance follows the size: a section is judged as
// at the origin, wherever it lies and however its numbers are written.
double vek_tolerance_contact(double taille, double pas);

// Sign of the turn from a->b to a->c: 1 left, -1 right, 0 aligned (exact
// arithmetic on the coordinates as given).
int vek_orientation(const vek_point_plan& a, const vek_point_plan& b, const vek_point_plan& c);

// c, aligned with a and b, lies on the segment ab (ends included).
bool vek_sur_segment(const vek_point_plan& a, const vek_point_plan& b, const vek_point_plan& c);

// The closed segments ab and cd have a point in common (a crossing, a touch,
// or an overlap along a common line).
bool vek_segments_se_rencontrent(const vek_point_plan& a, const vek_point_plan& b, const vek_point_plan& c,
                                 const vek_point_plan& d);

// The point p lies inside the polygon by the crossing rule: the side from
// vertex i to the next counts when p's z lies in [z_i, z_j) or [z_j, z_i)
// and p lies left of the side at that height; inside when the count is odd.
// No tolerance: a point of the left or lower sides is inside, of the right
// or upper sides outside; a polygon of no vertex holds nothing.
bool vek_point_dans_polygone(std::span<const vek_point_plan> polygone, const vek_point_plan& p);

// Distance (m) from the point p to the segment ab (to a when a = b).
double vek_distance_point_segment(const vek_point_plan& p, const vek_point_plan& a, const vek_point_plan& b);

// Distance (m) from the point p to the nearest side of the polygon (the side
// from the last vertex to the first included); infinite for a polygon of no
// vertex.
double vek_distance_cotes_polygone(std::span<const vek_point_plan> polygone, const vek_point_plan& p);

// Distance (m) between the segments ab and cd: 0 when they meet.
double vek_distance_segments(const vek_point_plan& a, const vek_point_plan& b, const vek_point_plan& c,
                             const vek_point_plan& d);

// Where the boundary of polygon p lies against polygon q: the 1-based rank of
// the first vertex of p, and of the first side of p (from vertex i to the
// next), that has a point strictly inside (outside) q; 0 when none. A point
// nearer the sides of q than `tolerance` lies on its boundary, neither inside
// nor outside: p may touch q, along a side or at a point, from either side.
// Both polygons are simple.
struct vek_bord_polygone {
  int point_dedans = 0;
  int point_dehors = 0;
  int cote_dedans = 0;
  int cote_dehors = 0;
};
vek_bord_polygone vek_situer_bord_polygone(std::span<const vek_point_plan> p, std::span<const vek_point_plan> q,
                                           double tolerance);

// A disc of the section plane (a duct): its centre and its radius, m.
struct vek_disque {
  vek_point_plan centre;
  double rayon;
};

// A region of concrete: inside the polygon `contour`, outside each polygon of
// `creux` and each disc of `disques`.
struct vek_region_beton {
  std::vector<vek_point_plan> contour;
  std::vector<std::vector<vek_point_plan>> creux;
  std::vector<vek_disque> disques = {};
  // What the places of its boundaries may be off by as computed (m):
  // vek_pas_point.
  double pas = 0;
};

// The distance (m) within which a boundary touches those of the region: from
// the size of its outline and its `pas` (vek_tolerance_contact).
double vek_tolerance_contact(const vek_region_beton& region);

// The point p lies in the region: inside its outline and outside its hollows
// by the crossing rule of each polygon, nearer no disc's centre than its
// radius.
bool vek_point_dans_region(const vek_region_beton& region, const vek_point_plan& p);

// Adds to t the parameters in (0, 1), ends excluded, at which the segment ab
// crosses a side of the polygon (sides parallel to ab left out), a disc's
// circle, or any boundary of the region (its outline, hollows and discs).
void vek_croisements_polygone(std::span<const vek_point_plan> polygone, const vek_point_plan& a,
                              const vek_point_plan& b, std::vector<double>& t);
void vek_croisements_disque(const vek_disque& disque, const vek_point_plan& a, const vek_point_plan& b,
                            std::vector<double>& t);
void vek_croisements_region(const vek_region_beton& region, const vek_point_plan& a, const vek_point_plan& b,
                            std::vector<double>& t);

// The segment ab (a point when a = b) lies in the region at a distance of at
// least `marge` (m, larger than `tolerance`) from every side of its polygons
// and every circle of its discs, less `tolerance`.
bool vek_segment_dans_region(const vek_region_beton& region, const vek_point_plan& a, const vek_point_plan& b,
                             double marge, double tolerance);
