// Geometry of a zone (signed area, extents, point in zone), the consistency
// checks run while a section is read (duplicate points and plates, points
// outside their mother zone), and the recursive queries on the zone tree.
// Calls the containers, the command reader and the mechanics store.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mechanics/store/sc2_sections.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_classe_cable.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_zone.hpp"

namespace {

std::string loc_n(int k) { return std::string(vek_chaine_numerique_entier(k).trim()); }
std::string loc_g(double x) { return std::string(vek_chaine_numerique_geometrique(x).trim()); }

// The sub-zones of a zone, in list order (handles of sections skipped).
template <class F>
void loc_pour_sous_zones(const vek_zone& z, F&& f) {
  for (int i = 1; i <= z.m_les_zones.nombre(); ++i) {
    const vek_zone* s = vek_zone_de(vek_zone_liste(z.m_les_zones, i));
    if (s != nullptr) f(*s);
  }
}

// "le point : n Existe deja dans la zone : name", a command error.
void loc_numero_existant(const vek_zone& z, const vek_point& point, bool& erco) {
  vek_assert_commande(false,
                      "le point : " + loc_n(point.m_numero_point) + " Existe deja dans la zone : " +
                          std::string(z.get_nom_zone().trim()),
                      erco);
}

// Test 1 (same number, a command error) and test 2 (coincident points) of a
// new point against one point of zone z; test 2 is an error or a warning.
// The texts are made only for a failing test.
void loc_comparer_points(const vek_zone& z, const vek_point& p, const vek_point& point, bool coincidence_erreur,
                         bool& erco) {
  if (p.m_numero_point == point.m_numero_point) loc_numero_existant(z, point, erco);
  const double distance = vek_distance_points(p, point);
  if (distance < vek_par_precision_geometrique_point) {
    const std::string message = "le point " + loc_n(point.m_numero_point) +
                                " Existe deja geometriquement dans la zone : " + std::string(z.get_nom_zone().trim()) +
                                " sous le numero : " + loc_n(p.m_numero_point) + " (Distance:" + loc_g(distance) + ")";
    if (coincidence_erreur)
      vek_assert_commande(false, message, erco);
    else
      vek_message_avertissement(message);
  }
}

}  // namespace

double vek_zone::aire_zone() const {
  const int n = m_les_points_zone.nombre();
  double somme = 0;
  for (int i = 1; i <= n; ++i) {
    const vek_point a = vek_element<vek_point>(m_les_points_zone, i);
    const vek_point b = vek_element<vek_point>(m_les_points_zone, i % n + 1);
    somme += a.m_y * b.m_z - a.m_z * b.m_y;
  }
  return somme / 2;
}

void vek_zone::emprise_recursive(std::array<double, 2>& y_min_max, std::array<double, 2>& z_min_max) const {
  double e = 0;
  switch (genre()) {
    case vek_genre_zone::gaines: e = m_diametre_zone; break;
    case vek_genre_zone::ferraillage: e = double(0.05f); break;
    case vek_genre_zone::precontrainte:
    case vek_genre_zone::charpente: e = double(0.1f); break;
    default: e = 0;
  }
  for (int i = 1; i <= m_les_points_zone.nombre(); ++i) {
    const vek_point p = vek_element<vek_point>(m_les_points_zone, i);
    y_min_max[0] = std::min(y_min_max[0], p.m_y - e / 2);
    y_min_max[1] = std::max(y_min_max[1], p.m_y + e / 2);
    z_min_max[0] = std::min(z_min_max[0], p.m_z - e / 2);
    z_min_max[1] = std::max(z_min_max[1], p.m_z + e / 2);
  }
  for (int i = 1; i <= m_les_zones.nombre(); ++i) {
    const vek_zone* s = vek_zone_de(vek_zone_liste(m_les_zones, i));
    vek_assert(s != nullptr, " Cas impossible ");
    s->emprise_recursive(y_min_max, z_min_max);
  }
}

bool vek_zone::point_interieur_zone(double y, double z) const {
  const int n = m_les_points_zone.nombre();
  switch (genre()) {
    case vek_genre_zone::contour:
    case vek_genre_zone::evidement: {
      int croisements = 0;
      for (int i = 1; i <= n; ++i) {
        const vek_point a = vek_element<vek_point>(m_les_points_zone, i);
        const vek_point b = vek_element<vek_point>(m_les_points_zone, i % n + 1);
        if ((a.m_z <= z && z < b.m_z) || (b.m_z <= z && z < a.m_z)) {
          const double t = (z - a.m_z) / (b.m_z - a.m_z);
          if (y < a.m_y + t * (b.m_y - a.m_y)) ++croisements;
        }
      }
      return croisements % 2 == 1;
    }
    case vek_genre_zone::gaines: {
      vek_point p;
      p.m_y = y;
      p.m_z = z;
      for (int i = 1; i <= n; ++i) {
        if (vek_distance_points(vek_element<vek_point>(m_les_points_zone, i), p) < m_diametre_zone / 2) return true;
      }
      return false;
    }
    default: return true;
  }
}

// ---- Simple polygons and hollows inside their outline

namespace {

// One side of a zone's polygon, from point `rang` to the next (the last side
// closes the polygon): its ends (y, z) and their point numbers.
struct loc_cote {
  std::array<double, 2> a, b;
  int na, nb;
  int rang;
};

std::vector<loc_cote> loc_cotes(const vek_zone& z) {
  std::vector<loc_cote> cotes;
  const int n = z.m_les_points_zone.nombre();
  if (n < 2) return cotes;
  for (int i = 1; i <= n; ++i) {
    const vek_point& p = vek_element<vek_point>(z.m_les_points_zone, i);
    const vek_point& q = vek_element<vek_point>(z.m_les_points_zone, i % n + 1);
    cotes.push_back({{p.m_y, p.m_z}, {q.m_y, q.m_z}, p.m_numero_point, q.m_numero_point, i});
  }
  return cotes;
}

// Sign of the turn from a->b to a->c: 1 left, -1 right, 0 aligned (exact
// arithmetic on the coordinates as given).
int loc_orientation(const std::array<double, 2>& a, const std::array<double, 2>& b, const std::array<double, 2>& c) {
  const double v = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// c, aligned with a and b, lies on the segment ab (ends included).
bool loc_sur_segment(const std::array<double, 2>& a, const std::array<double, 2>& b, const std::array<double, 2>& c) {
  return std::min(a[0], b[0]) <= c[0] && c[0] <= std::max(a[0], b[0]) && std::min(a[1], b[1]) <= c[1] &&
         c[1] <= std::max(a[1], b[1]);
}

// The two closed segments have a point in common (a crossing, a touch, or an
// overlap along a common line).
bool loc_se_rencontrent(const loc_cote& s, const loc_cote& t) {
  const int d1 = loc_orientation(t.a, t.b, s.a);
  const int d2 = loc_orientation(t.a, t.b, s.b);
  const int d3 = loc_orientation(s.a, s.b, t.a);
  const int d4 = loc_orientation(s.a, s.b, t.b);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && loc_sur_segment(t.a, t.b, s.a)) || (d2 == 0 && loc_sur_segment(t.a, t.b, s.b)) ||
         (d3 == 0 && loc_sur_segment(s.a, s.b, t.a)) || (d4 == 0 && loc_sur_segment(s.a, s.b, t.b));
}

// Two consecutive sides s = (A, B) and t = (B, C) meet elsewhere than at B:
// the polygon turns right back along its side.
bool loc_se_replient(const loc_cote& s, const loc_cote& t) {
  if (loc_orientation(s.a, s.b, t.b) != 0) return false;
  return (loc_sur_segment(s.a, s.b, t.b) && t.b != s.b) || (loc_sur_segment(t.a, t.b, s.a) && s.a != t.a);
}

// The box (y from ymin to ymax, z from zmin to zmax) that holds an element.
struct loc_boite {
  double ymin, ymax, zmin, zmax;
};

loc_boite loc_boite_de(const loc_cote& c) {
  return {std::min(c.a[0], c.b[0]), std::max(c.a[0], c.b[0]), std::min(c.a[1], c.b[1]), std::max(c.a[1], c.b[1])};
}

template <class T>
std::vector<loc_boite> loc_boites(const std::vector<T>& l) {
  std::vector<loc_boite> b;
  b.reserve(l.size());
  for (const T& e : l) b.push_back(loc_boite_de(e));
  return b;
}

// The pairs (i, j) of elements of `u` and `v` whose boxes overlap, handed to
// `f` until it returns true (the boxes sorted by their smallest y, each
// compared with those that start before it ends); with `meme` (u and v the
// same list) each pair is given once, i < j. The first pair for which f
// returns true, as positions in the lists, or (-1, -1).
template <class F>
std::pair<int, int> loc_paires_voisines(const std::vector<loc_boite>& u, const std::vector<loc_boite>& v, bool meme,
                                        F&& f) {
  struct boite {
    loc_boite b;
    int liste, i;
  };
  std::vector<boite> b;
  auto ajouter = [&b](const std::vector<loc_boite>& l, int liste) {
    for (std::size_t i = 0; i < l.size(); ++i) b.push_back({l[i], liste, static_cast<int>(i)});
  };
  ajouter(u, 0);
  if (!meme) ajouter(v, 1);
  std::sort(b.begin(), b.end(), [](const boite& x, const boite& y) { return x.b.ymin < y.b.ymin; });
  // The pair kept is the first in the order of the elements (of u, then of
  // v), whatever order the sweep finds them in.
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

std::string loc_nom_cote(const loc_cote& c) { return loc_n(c.na) + "-" + loc_n(c.nb); }

// The first two sides of the polygon that meet elsewhere than at the point
// joining consecutive sides; (-1, -1) for a simple polygon.
std::pair<int, int> loc_cotes_secants(const std::vector<loc_cote>& c) {
  const int n = static_cast<int>(c.size());
  const std::vector<loc_boite> b = loc_boites(c);
  return loc_paires_voisines(b, b, true, [&](int i, int j) {
    if (j == i + 1) return loc_se_replient(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(j)]);
    if (i == 0 && j == n - 1) return loc_se_replient(c[static_cast<std::size_t>(j)], c[static_cast<std::size_t>(i)]);
    return loc_se_rencontrent(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(j)]);
  });
}

// The first side of u (and of v) where two polygons' outlines meet.
std::pair<int, int> loc_cotes_communs(const std::vector<loc_cote>& u, const std::vector<loc_cote>& v) {
  return loc_paires_voisines(loc_boites(u), loc_boites(v), false, [&](int i, int j) {
    return loc_se_rencontrent(u[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(j)]);
  });
}

// The first point of zone `z` outside (or inside, when `dedans`) zone `autre`;
// 0 when none. For outlines that do not meet, so that no point lies on the
// other's boundary.
int loc_premier_point(const vek_zone& z, const vek_zone& autre, bool dedans) {
  for (int i = 1; i <= z.m_les_points_zone.nombre(); ++i) {
    const vek_point& p = vek_element<vek_point>(z.m_les_points_zone, i);
    if (autre.point_interieur_zone(p.m_y, p.m_z) == dedans) return i;
  }
  return 0;
}

}  // namespace

bool vek_zone::controle_contour_simple(bool& erco) const {
  const std::vector<loc_cote> c = loc_cotes(*this);
  if (c.size() < 3) return true;
  const auto [i, j] = loc_cotes_secants(c);
  if (i < 0) return true;
  vek_erreur_commande(" Contour croise de la zone " + std::string(get_nom_zone().trim()) + " : le cote " +
                          loc_nom_cote(c[static_cast<std::size_t>(i)]) + " rencontre le cote " +
                          loc_nom_cote(c[static_cast<std::size_t>(j)]),
                      erco);
  return false;
}

void vek_contour::controle_evidements(bool& erco) const {
  const std::string contour = std::string(get_nom_zone().trim());
  const std::vector<loc_cote> cotes = loc_cotes(*this);
  std::vector<const vek_zone*> evidements;
  loc_pour_sous_zones(*this, [&](const vek_zone& s) {
    if (s.genre() == vek_genre_zone::evidement) evidements.push_back(&s);
  });
  for (const vek_zone* e : evidements) {
    const std::string debut = " Evidement " + std::string(e->get_nom_zone().trim()) + " hors du contour " + contour;
    const std::vector<loc_cote> ce = loc_cotes(*e);
    const auto [i, j] = loc_cotes_communs(ce, cotes);
    if (i >= 0) {
      vek_erreur_commande(debut + " : le cote " + loc_nom_cote(ce[static_cast<std::size_t>(i)]) +
                              " rencontre le cote " + loc_nom_cote(cotes[static_cast<std::size_t>(j)]),
                          erco);
    } else if (const int k = loc_premier_point(*e, *this, false); k > 0) {
      vek_erreur_commande(debut + " : le point " +
                              loc_n(vek_element<vek_point>(e->m_les_points_zone, k).m_numero_point) +
                              " n est pas a l interieur du contour",
                          erco);
    }
  }
  if (erco) return;
  // Hollows that overlap would take the same concrete out twice.
  for (std::size_t a = 0; a < evidements.size(); ++a) {
    for (std::size_t b = a + 1; b < evidements.size(); ++b) {
      const vek_zone& e1 = *evidements[a];
      const vek_zone& e2 = *evidements[b];
      const std::string debut = " Les evidements " + std::string(e1.get_nom_zone().trim()) + " et " +
                                std::string(e2.get_nom_zone().trim()) + " du contour " + contour +
                                " se chevauchent";
      const std::vector<loc_cote> c1 = loc_cotes(e1);
      const std::vector<loc_cote> c2 = loc_cotes(e2);
      const auto [i, j] = loc_cotes_communs(c2, c1);
      if (i >= 0) {
        vek_erreur_commande(debut + " : le cote " + loc_nom_cote(c2[static_cast<std::size_t>(i)]) +
                                " rencontre le cote " + loc_nom_cote(c1[static_cast<std::size_t>(j)]),
                            erco);
        continue;
      }
      const vek_zone* dedans = &e2;
      const vek_zone* autour = &e1;
      int k = loc_premier_point(e2, e1, true);
      if (k == 0) {
        dedans = &e1;
        autour = &e2;
        k = loc_premier_point(e1, e2, true);
      }
      if (k > 0)
        vek_erreur_commande(debut + " : le point " +
                                loc_n(vek_element<vek_point>(dedans->m_les_points_zone, k).m_numero_point) + " de " +
                                std::string(dedans->get_nom_zone().trim()) + " est a l interieur de " +
                                std::string(autour->get_nom_zone().trim()),
                            erco);
    }
  }
}

// ---- Ducts inside the concrete of their outline

namespace {

// A duct's circle may touch a side or another duct: distances are compared
// with this allowance for the rounding of the coordinates (m).
constexpr double loc_tolerance_gaine = 1.0e-6;

// One duct: the circle about its point, its point number and its zone.
struct loc_gaine {
  std::array<double, 2> c;
  double r;
  int numero;
  const vek_zone* zone;
};

loc_boite loc_boite_de(const loc_gaine& g) { return {g.c[0] - g.r, g.c[0] + g.r, g.c[1] - g.r, g.c[1] + g.r}; }

// The ducts of a zone of ducts, in point order.
std::vector<loc_gaine> loc_gaines(const vek_zone& z) {
  std::vector<loc_gaine> g;
  for (int i = 1; i <= z.m_les_points_zone.nombre(); ++i) {
    const vek_point& p = vek_element<vek_point>(z.m_les_points_zone, i);
    g.push_back({{p.m_y, p.m_z}, z.m_diametre_zone / 2, p.m_numero_point, &z});
  }
  return g;
}

// Distance (m) from the point p to the side s.
double loc_distance_cote(const std::array<double, 2>& p, const loc_cote& s) {
  const double dy = s.b[0] - s.a[0];
  const double dz = s.b[1] - s.a[1];
  const double l2 = dy * dy + dz * dz;
  const double t = l2 > 0 ? std::clamp(((p[0] - s.a[0]) * dy + (p[1] - s.a[1]) * dz) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(p[0] - (s.a[0] + t * dy), p[1] - (s.a[1] + t * dz));
}

// The first duct whose circle reaches across a side (a side nearer its centre
// than its radius), and that side; (-1, -1) when none does.
std::pair<int, int> loc_gaine_traversante(const std::vector<loc_gaine>& gaines, const std::vector<loc_cote>& cotes) {
  return loc_paires_voisines(loc_boites(gaines), loc_boites(cotes), false, [&](int i, int j) {
    const loc_gaine& g = gaines[static_cast<std::size_t>(i)];
    return loc_distance_cote(g.c, cotes[static_cast<std::size_t>(j)]) < g.r - loc_tolerance_gaine;
  });
}

// The first duct whose centre lies inside (or outside, when not `dedans`) the
// polygon of zone z; -1 when none. For circles that cross none of its sides.
int loc_premiere_gaine(const std::vector<loc_gaine>& gaines, const vek_zone& z, bool dedans) {
  for (std::size_t i = 0; i < gaines.size(); ++i)
    if (z.point_interieur_zone(gaines[i].c[0], gaines[i].c[1]) == dedans) return static_cast<int>(i);
  return -1;
}

std::string loc_nom_zone(const vek_zone& z) { return std::string(z.get_nom_zone().trim()); }

// "n de la zone G": a duct named by its point and its zone.
std::string loc_nom_gaine(const loc_gaine& g) { return loc_n(g.numero) + " de la zone " + loc_nom_zone(*g.zone); }

// The first fault of the ducts of one zone against the outline and the zones
// cut out of its concrete (hollows, nested outlines): the text after the
// duct's name, with the duct; nothing when they lie in the concrete.
std::optional<std::pair<int, std::string>> loc_defaut_gaines(const std::vector<loc_gaine>& gaines,
                                                             const vek_zone& contour,
                                                             const std::vector<loc_cote>& cotes,
                                                             const std::vector<const vek_zone*>& creux) {
  if (const auto [i, j] = loc_gaine_traversante(gaines, cotes); i >= 0)
    return std::pair{i, "son cercle rencontre le cote " + loc_nom_cote(cotes[static_cast<std::size_t>(j)])};
  if (const int i = loc_premiere_gaine(gaines, contour, false); i >= 0)
    return std::pair{i, std::string("son cercle n est pas a l interieur du contour")};
  for (const vek_zone* h : creux) {
    const std::string de_h =
        (h->genre() == vek_genre_zone::evidement ? "de l evidement " : "du contour ") + loc_nom_zone(*h);
    const std::vector<loc_cote> ch = loc_cotes(*h);
    if (const auto [i, j] = loc_gaine_traversante(gaines, ch); i >= 0)
      return std::pair{i, "son cercle rencontre le cote " + loc_nom_cote(ch[static_cast<std::size_t>(j)]) + " " + de_h};
    if (const int i = loc_premiere_gaine(gaines, *h, true); i >= 0)
      return std::pair{i, "son cercle est a l interieur " + de_h};
  }
  return std::nullopt;
}

}  // namespace

void vek_contour::controle_gaines(bool& erco) const {
  const std::string contour = loc_nom_zone(*this);
  const std::vector<loc_cote> cotes = loc_cotes(*this);
  std::vector<const vek_zone*> creux;
  std::vector<loc_gaine> toutes;
  std::vector<std::vector<loc_gaine>> par_zone;
  loc_pour_sous_zones(*this, [&](const vek_zone& s) {
    if (s.genre() == vek_genre_zone::evidement || s.genre() == vek_genre_zone::contour) creux.push_back(&s);
    if (s.genre() == vek_genre_zone::gaines) par_zone.push_back(loc_gaines(s));
  });
  for (const std::vector<loc_gaine>& gaines : par_zone) {
    if (const auto defaut = loc_defaut_gaines(gaines, *this, cotes, creux))
      vek_erreur_commande(" Gaine " + loc_nom_gaine(gaines[static_cast<std::size_t>(defaut->first)]) +
                              " hors du contour " + contour + " : " + defaut->second,
                          erco);
    toutes.insert(toutes.end(), gaines.begin(), gaines.end());
  }
  if (erco) return;
  // Ducts that overlap would take the same concrete out twice.
  const std::vector<loc_boite> b = loc_boites(toutes);
  const auto [i, j] = loc_paires_voisines(b, b, true, [&](int k, int m) {
    const loc_gaine& g1 = toutes[static_cast<std::size_t>(k)];
    const loc_gaine& g2 = toutes[static_cast<std::size_t>(m)];
    return std::hypot(g1.c[0] - g2.c[0], g1.c[1] - g2.c[1]) < g1.r + g2.r - loc_tolerance_gaine;
  });
  if (i >= 0)
    vek_erreur_commande(" Les gaines " + loc_nom_gaine(toutes[static_cast<std::size_t>(i)]) + " et " +
                            loc_nom_gaine(toutes[static_cast<std::size_t>(j)]) + " du contour " + contour +
                            " se chevauchent",
                        erco);
}

void vek_zone::controle_duplication_point(const vek_point& point, bool& erco) const {
  controle_non_recursif_duplication_point(point, erco);
  if (erco) return;
  const uef_vector& zones = m_p_section_mere->m_les_zones;
  for (int i = 1; i <= zones.nombre(); ++i) {
    const vek_zone* z = vek_zone_de(vek_zone_liste(zones, i));
    if (z != nullptr) z->controle_recursif_duplication_point(point, erco);
  }
}

void vek_zone::controle_non_recursif_duplication_point(const vek_point& point, bool& erco) const {
  for (int i = 1; i <= m_les_points_zone.nombre(); ++i)
    loc_comparer_points(*this, vek_element<vek_point>(m_les_points_zone, i), point, true, erco);
}

void vek_zone::controle_recursif_duplication_point(const vek_point& point, bool& erco) const {
  loc_pour_sous_zones(*this, [&](const vek_zone& s) { s.controle_recursif_duplication_point(point, erco); });
  const bool gaines = genre() == vek_genre_zone::gaines;
  for (int i = 1; i <= m_les_points_zone.nombre(); ++i) {
    const vek_point p = vek_element<vek_point>(m_les_points_zone, i);
    if (gaines) {
      if (p.m_numero_point == point.m_numero_point) loc_numero_existant(*this, point, erco);
    } else
      loc_comparer_points(*this, p, point, false, erco);
  }
}

const vek_zone* vek_zone::zone_sous_section() const {
  const vek_zone* z = this;
  for (int niveau = 1; niveau <= 10 && z != nullptr; ++niveau) {
    if (z->m_est_sous_section) return z;
    z = vek_zone_de(z->m_p_zone_mere);
  }
  return nullptr;
}

void vek_zone::controle_duplication_profil(const vek_profil& profil, bool& erco) const {
  const vek_zone* haut = zone_sous_section();
  if (haut != nullptr) haut->controle_recursif_duplication_profil(profil, erco);
}

void vek_zone::controle_recursif_duplication_profil(const vek_profil& profil, bool& erco) const {
  loc_pour_sous_zones(*this, [&](const vek_zone& s) { s.controle_recursif_duplication_profil(profil, erco); });
  if (genre() != vek_genre_zone::charpente) return;
  const uef_vector& profils = static_cast<const vek_charpente&>(*this).m_les_profils_charpente;
  for (int j = 1; j <= profils.nombre(); ++j) {
    if (vek_element<vek_profil>(profils, j).m_numero_profil == profil.m_numero_profil)
      vek_assert_commande(false,
                          "le profil : " + loc_n(profil.m_numero_profil) + " Existe deja dans la zone : " +
                              std::string(get_nom_zone().trim()),
                          erco);
  }
}

void vek_zone::controle_points_interieurs_zone(bool& erco) const {
  loc_pour_sous_zones(*this, [&](const vek_zone& s) { s.controle_recursif_points_interieurs_zone(erco); });
}

void vek_zone::controle_recursif_points_interieurs_zone(bool& erco) const {
  loc_pour_sous_zones(*this, [&](const vek_zone& s) { s.controle_recursif_points_interieurs_zone(erco); });
  const vek_zone* mere = vek_zone_de(m_p_zone_mere);
  if (mere == nullptr) return;
  for (int i = 1; i <= m_les_points_zone.nombre(); ++i) {
    const vek_point p = vek_element<vek_point>(m_les_points_zone, i);
    if (!mere->point_interieur_zone(p.m_y, p.m_z))
      vek_message_avertissement(" Point No: " + loc_n(p.m_numero_point) + " hors de la zone mere");
  }
}

int vek_zone::nb_type_zone(int type_zone_sc2, int nb) const {
  loc_pour_sous_zones(*this, [&](const vek_zone& s) {
    if (s.m_type_zone_sc2 == type_zone_sc2) ++nb;
    nb = s.nb_type_zone(type_zone_sc2, nb);
  });
  return nb;
}

bool vek_zone::existe_zone(const vek_nom_32& nom_zone, int type_zone_sc2) const {
  for (int i = 1; i <= m_les_zones.nombre(); ++i) {
    const vek_zone* s = vek_zone_de(vek_zone_liste(m_les_zones, i));
    if (s == nullptr) continue;
    if (s->m_type_zone_sc2 == type_zone_sc2 && s->get_nom_zone().vue() == nom_zone.vue()) return true;
    if (s->existe_zone(nom_zone, type_zone_sc2)) return true;
  }
  return false;
}

bool vek_zone::existe_precontrainte(const vek_nom_32& nom_precontrainte) const {
  for (int i = 1; i <= m_les_zones.nombre(); ++i) {
    const vek_zone* s = vek_zone_de(vek_zone_liste(m_les_zones, i));
    if (s == nullptr) continue;
    if (s->genre() == vek_genre_zone::precontrainte) {
      if (s->get_nom_zone().vue() == nom_precontrainte.vue()) return true;
    } else if (s->existe_precontrainte(nom_precontrainte)) {
      return true;
    }
  }
  return false;
}

bool vek_zone::existe_cable(const vek_nom_32& nom_precontrainte, int numero_cable) const {
  if (genre() == vek_genre_zone::precontrainte && get_nom_zone().vue() == nom_precontrainte.vue()) {
    const uef_vector& cables = static_cast<const vek_precontrainte&>(*this).m_les_cables;
    for (int j = 1; j <= cables.nombre(); ++j)
      if (vek_element<vek_cable>(cables, j).m_numero_cable == numero_cable) return true;
    return false;
  }
  for (int i = 1; i <= m_les_zones.nombre(); ++i) {
    const vek_zone* s = vek_zone_de(vek_zone_liste(m_les_zones, i));
    if (s != nullptr && s->existe_cable(nom_precontrainte, numero_cable)) return true;
  }
  return false;
}

int vek_zone::numero_cable_sc2(const vek_nom_32& nom_precontrainte, int numero_cable) const {
  if (genre() == vek_genre_zone::precontrainte) {
    vek_assert(get_nom_zone().vue() == nom_precontrainte.vue(), " VEK_Numero_cable_SC2 : Cas 2");
    const uef_vector& cables = static_cast<const vek_precontrainte&>(*this).m_les_cables;
    for (int j = 1; j <= cables.nombre(); ++j) {
      const vek_cable c = vek_element<vek_cable>(cables, j);
      if (c.m_numero_cable == numero_cable) return c.m_numero_zone_sc2;
    }
    vek_assert(false, " VEK_Numero_cable_SC2 : Cas impossible 1");
    return vek_par_integer_non_renseigne;
  }
  for (int i = 1; i <= m_les_zones.nombre(); ++i) {
    const vek_zone* s = vek_zone_de(vek_zone_liste(m_les_zones, i));
    if (s != nullptr && s->existe_cable(nom_precontrainte, numero_cable))
      return s->numero_cable_sc2(nom_precontrainte, numero_cable);
  }
  return vek_par_integer_non_renseigne;
}

namespace {
bool loc_contient_genre(const vek_zone& z, vek_genre_zone genre) {
  for (int i = 1; i <= z.m_les_zones.nombre(); ++i) {
    const vek_zone* s = vek_zone_de(vek_zone_liste(z.m_les_zones, i));
    if (s != nullptr && (s->genre() == genre || loc_contient_genre(*s, genre))) return true;
  }
  return false;
}
}  // namespace

bool vek_zone::contient_cable() const { return loc_contient_genre(*this, vek_genre_zone::precontrainte); }

bool vek_zone::contient_ferraillage() const { return loc_contient_genre(*this, vek_genre_zone::ferraillage); }

void vek_zone::desactiver_precontrainte() const {
  loc_pour_sous_zones(*this, [&](const vek_zone& s) {
    switch (s.genre()) {
      case vek_genre_zone::precontrainte: {
        const uef_vector& cables = static_cast<const vek_precontrainte&>(s).m_les_cables;
        for (int j = 1; j <= cables.nombre(); ++j) {
          // A tendon zone of the section: nothing to refuse.
          sc2_ier ier{};
          sc2_activer_zone(s.get_numero_section_sc2(), vek_element<vek_cable>(cables, j).m_numero_zone_sc2, false,
                           sc2_par_sans_filles, ier);
        }
        break;
      }
      case vek_genre_zone::contour:
      case vek_genre_zone::gaines:
      case vek_genre_zone::evidement: s.desactiver_precontrainte(); break;
      default: break;
    }
  });
}

void vek_zone::declarer_aciers_passifs_dimensionnables() const {
  if (genre() == vek_genre_zone::ferraillage && static_cast<const vek_ferraillage&>(*this).m_dimensionnable) {
    // A reinforcement zone (a scatter zone) of the section: nothing to refuse.
    sc2_ier ier{};
    sc2_fixer_dimensionnable(get_numero_section_sc2(), get_numero_zone_sc2(), true, ier);
  }
  loc_pour_sous_zones(*this, [&](const vek_zone& s) { s.declarer_aciers_passifs_dimensionnables(); });
}

int vek_zone::numero_point_max_recursif(int numero_courant) const {
  int m = numero_courant;
  loc_pour_sous_zones(*this, [&](const vek_zone& s) { m = s.numero_point_max_recursif(m); });
  for (int i = 1; i <= m_les_points_zone.nombre(); ++i)
    m = std::max(m, vek_element<vek_point>(m_les_points_zone, i).m_numero_point);
  return m;
}

int vek_zone::numero_point_max_section() const {
  const vek_zone* haut = zone_sous_section();
  return haut != nullptr ? haut->numero_point_max_recursif(0) : 0;
}

void vek_zone::assert_est_contour_ou_evidement(std::string_view mot, bool& erco) const {
  if (genre() == vek_genre_zone::contour || genre() == vek_genre_zone::evidement) return;
  vek_assert_commande(false, "Attribut incorrect dans ce contexte :" + std::string(mot), erco);
}
