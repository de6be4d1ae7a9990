// Geometry of a zone (signed area, extents, point in zone), the consistency
// checks run while a section is read (duplicate points and plates, points
// outside their mother zone), and the recursive queries on the zone tree.
// Calls the containers, the command reader and the mechanics store.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mechanics/store/sc2_sections.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_classe_cable.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_geometrie_polygones.hpp"
#include "section/vek_gestion_section.hpp"
#include "section/vek_gestion_zone.hpp"
#include "section/vek_parametres_section.hpp"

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

// "le point n Existe deja geometriquement dans la zone : Z sous le numero :
// m (Distance:d)": `point` lies at the same place as the point p of zone z.
std::string loc_coincidence(const vek_zone& z, const vek_point& p, const vek_point& point, double distance) {
  return "le point " + loc_n(point.m_numero_point) + " Existe deja geometriquement dans la zone : " +
         std::string(z.get_nom_zone().trim()) + " sous le numero : " + loc_n(p.m_numero_point) +
         " (Distance:" + loc_g(distance) + ")";
}

// Test 1 (same number, a command error) and test 2 (points at the same
// place: not farther apart than `precision`) of a new point against one point
// of zone z; test 2 is an error or a warning. The texts are made only for a
// failing test.
void loc_comparer_points(const vek_zone& z, const vek_point& p, const vek_point& point, double precision,
                         bool coincidence_erreur, bool& erco) {
  if (p.m_numero_point == point.m_numero_point) loc_numero_existant(z, point, erco);
  const double distance = vek_distance_points_ecrits(p, point);
  if (distance <= precision) {
    if (coincidence_erreur)
      vek_assert_commande(false, loc_coincidence(z, p, point, distance), erco);
    else
      vek_message_avertissement(loc_coincidence(z, p, point, distance));
  }
}

}  // namespace

double vek_zone::aire_zone() const {
  const int n = m_les_points_zone.nombre();
  if (n == 0) return 0;
  // About the first point, not the origin: the products of coordinates far
  // from the origin would cancel and leave nothing of the area.
  const vek_point o = vek_element<vek_point>(m_les_points_zone, 1);
  double somme = 0;
  for (int i = 1; i <= n; ++i) {
    const vek_point a = vek_element<vek_point>(m_les_points_zone, i);
    const vek_point b = vek_element<vek_point>(m_les_points_zone, i % n + 1);
    somme += (a.m_y - o.m_y) * (b.m_z - o.m_z) - (a.m_z - o.m_z) * (b.m_y - o.m_y);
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

std::vector<vek_point_plan> vek_zone::sommets_zone(bool ecrit) const {
  std::vector<vek_point_plan> s;
  s.reserve(static_cast<std::size_t>(m_les_points_zone.nombre()));
  for (int i = 1; i <= m_les_points_zone.nombre(); ++i) {
    const vek_point& p = vek_element<vek_point>(m_les_points_zone, i);
    s.push_back(ecrit ? vek_ecrit(p) : vek_point_plan{p.m_y, p.m_z});
  }
  return s;
}

double vek_zone::pas_zone() const {
  double pas = 0;
  for (int i = 1; i <= m_les_points_zone.nombre(); ++i)
    pas = std::max(pas, vek_pas_point(vek_element<vek_point>(m_les_points_zone, i)));
  return pas;
}

vek_region_beton vek_zone::region_beton(bool ecrit) const {
  vek_region_beton r;
  r.contour = sommets_zone(ecrit);
  r.pas = pas_zone();
  for (int i = 1; i <= m_les_zones.nombre(); ++i) {
    const vek_zone* h = vek_zone_de(vek_zone_liste(m_les_zones, i));
    if (h == nullptr) continue;
    if (h->genre() == vek_genre_zone::evidement) {
      r.creux.push_back(h->sommets_zone(ecrit));
    } else if (h->genre() == vek_genre_zone::gaines) {
      for (const vek_point_plan& c : h->sommets_zone(ecrit)) r.disques.push_back({c, h->m_diametre_zone / 2});
    } else {
      continue;
    }
    r.pas = std::max(r.pas, h->pas_zone());
  }
  return r;
}

bool vek_zone::point_interieur_zone(double y, double z, bool ecrit) const {
  switch (genre()) {
    case vek_genre_zone::contour:
    case vek_genre_zone::evidement:
      return vek_point_dans_polygone(sommets_zone(ecrit), {y, z});
    case vek_genre_zone::gaines:
      for (const vek_point_plan& c : sommets_zone(ecrit))
        if (std::hypot(c[0] - y, c[1] - z) < m_diametre_zone / 2) return true;
      return false;
    default: return true;
  }
}

// ---- Simple polygons and hollows inside their outline

namespace {

// One side of a zone's polygon, from point `rang` to the next (the last side
// closes the polygon): its ends (y, z) as written, their point numbers and
// what their places as written may be off by.
struct loc_cote {
  std::array<double, 2> a, b;
  int na, nb;
  int rang;
  double pas;
};

std::vector<loc_cote> loc_cotes(const vek_zone& z) {
  std::vector<loc_cote> cotes;
  const int n = z.m_les_points_zone.nombre();
  if (n < 2) return cotes;
  for (int i = 1; i <= n; ++i) {
    const vek_point& p = vek_element<vek_point>(z.m_les_points_zone, i);
    const vek_point& q = vek_element<vek_point>(z.m_les_points_zone, i % n + 1);
    cotes.push_back({vek_ecrit(p),
                     vek_ecrit(q),
                     p.m_numero_point,
                     q.m_numero_point,
                     i,
                     std::max(vek_pas_point(p), vek_pas_point(q))});
  }
  return cotes;
}

// The two closed sides have a point in common (a crossing, a touch, or an
// overlap along a common line).
bool loc_se_rencontrent(const loc_cote& s, const loc_cote& t) {
  return vek_segments_se_rencontrent(s.a, s.b, t.a, t.b);
}

// Two consecutive sides s = (A, B) and t = (B, C) meet elsewhere than at B:
// the polygon turns right back along its side.
bool loc_se_replient(const loc_cote& s, const loc_cote& t) {
  if (vek_orientation(s.a, s.b, t.b) != 0) return false;
  return (vek_sur_segment(s.a, s.b, t.b) && t.b != s.b) || (vek_sur_segment(t.a, t.b, s.a) && s.a != t.a);
}

vek_boite loc_boite_de(const loc_cote& c) { return vek_boite_segment(c.a, c.b); }

template <class T>
std::vector<vek_boite> loc_boites(const std::vector<T>& l) {
  std::vector<vek_boite> b;
  b.reserve(l.size());
  for (const T& e : l) b.push_back(loc_boite_de(e));
  return b;
}

std::string loc_nom_cote(const loc_cote& c) { return loc_n(c.na) + "-" + loc_n(c.nb); }

// The first two sides of the polygon that meet elsewhere than at the point
// joining consecutive sides; (-1, -1) for a simple polygon.
std::pair<int, int> loc_cotes_secants(const std::vector<loc_cote>& c) {
  const int n = static_cast<int>(c.size());
  const std::vector<vek_boite> b = loc_boites(c);
  return vek_paires_voisines(b, b, true, [&](int i, int j) {
    if (j == i + 1) return loc_se_replient(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(j)]);
    if (i == 0 && j == n - 1) return loc_se_replient(c[static_cast<std::size_t>(j)], c[static_cast<std::size_t>(i)]);
    return loc_se_rencontrent(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(j)]);
  });
}

// The first side of u (and of v) where two polygons' outlines meet: sides
// not farther apart than `tolerance` (m), as written.
std::pair<int, int> loc_cotes_communs(const std::vector<loc_cote>& u, const std::vector<loc_cote>& v,
                                      double tolerance) {
  std::vector<vek_boite> bu;
  bu.reserve(u.size());
  for (const loc_cote& c : u) bu.push_back(vek_boite_segment(c.a, c.b, tolerance));
  return vek_paires_voisines(bu, loc_boites(v), false, [&](int i, int j) {
    const loc_cote& s = u[static_cast<std::size_t>(i)];
    const loc_cote& t = v[static_cast<std::size_t>(j)];
    return vek_distance_segments(s.a, s.b, t.a, t.b) <= tolerance;
  });
}

// What the sides may be off by as computed: the largest of their pas.
double loc_pas_cotes(const std::vector<loc_cote>& c) {
  double pas = 0;
  for (const loc_cote& x : c) pas = std::max(pas, x.pas);
  return pas;
}

// The first point of zone `z` outside (or inside, when `dedans`) zone `autre`;
// 0 when none. For outlines that do not meet, so that no point lies on the
// other's boundary. On the places as written.
int loc_premier_point(const vek_zone& z, const vek_zone& autre, bool dedans) {
  for (int i = 1; i <= z.m_les_points_zone.nombre(); ++i) {
    const vek_point_plan p = vek_ecrit(vek_element<vek_point>(z.m_les_points_zone, i));
    if (autre.point_interieur_zone(p[0], p[1], true) == dedans) return i;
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
  // Sides touch within the contact tolerance of the outline, as written:
  // a hollow that only touches its outline, or another hollow, is refused
  // however its numbers are written.
  double pas = loc_pas_cotes(cotes);
  for (const vek_zone* e : evidements) pas = std::max(pas, loc_pas_cotes(loc_cotes(*e)));
  const double tolerance = vek_tolerance_contact(vek_taille_points(sommets_zone(true)), pas);
  for (const vek_zone* e : evidements) {
    const std::string debut = " Evidement " + std::string(e->get_nom_zone().trim()) + " hors du contour " + contour;
    const std::vector<loc_cote> ce = loc_cotes(*e);
    const auto [i, j] = loc_cotes_communs(ce, cotes, tolerance);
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
      const auto [i, j] = loc_cotes_communs(c2, c1, tolerance);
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

// ---- Nested outlines inside the concrete of their mother

namespace {

std::string loc_nom(const vek_zone& z) { return std::string(z.get_nom_zone().trim()); }

// "du contour C" or "de l evidement E".
std::string loc_de(const vek_zone& z) {
  return (z.genre() == vek_genre_zone::evidement ? "de l evidement " : "du contour ") + loc_nom(z);
}

// The number of the point of rank k (1-based) of zone z.
std::string loc_numero(const vek_zone& z, int k) {
  return loc_n(vek_element<vek_point>(z.m_les_points_zone, k).m_numero_point);
}

// "a-b": the side of zone z from its point of rank k to the next.
std::string loc_cote_de(const vek_zone& z, int k) {
  return loc_numero(z, k) + "-" + loc_numero(z, k % z.m_les_points_zone.nombre() + 1);
}

// The distance within which the boundaries of two zones of vertices su and
// sv (as written) touch (m): from the size of the box of both.
double loc_tolerance_contact(const vek_zone& u, std::span<const vek_point_plan> su, const vek_zone& v,
                             std::span<const vek_point_plan> sv) {
  vek_boite b = vek_boite_vide();
  for (const std::span<const vek_point_plan> s : {su, sv})
    for (const vek_point_plan& p : s) vek_elargir_boite(b, p);
  return vek_tolerance_contact(vek_taille_boite(b), std::max(u.pas_zone(), v.pas_zone()));
}

// How two zones cut out of the same concrete overlap, touching allowed: a
// point or a side of one inside the other, or one outline for both; nothing
// when their insides are apart.
std::optional<std::string> loc_chevauchement(const vek_zone& u, const vek_zone& v) {
  const std::vector<vek_point_plan> su = u.sommets_zone(true);
  const std::vector<vek_point_plan> sv = v.sommets_zone(true);
  if (su.empty() || sv.empty()) return std::nullopt;
  const double tolerance = loc_tolerance_contact(u, su, v, sv);
  // Zones whose boxes lie apart (by more than the tolerance) do not overlap.
  const auto boite = [tolerance](const std::vector<vek_point_plan>& s) {
    vek_boite b = vek_boite_segment(s.front(), s.front(), tolerance);
    for (const vek_point_plan& p : s) {
      b.ymin = std::min(b.ymin, p[0] - tolerance);
      b.ymax = std::max(b.ymax, p[0] + tolerance);
      b.zmin = std::min(b.zmin, p[1] - tolerance);
      b.zmax = std::max(b.zmax, p[1] + tolerance);
    }
    return b;
  };
  const vek_boite bu = boite(su);
  const vek_boite bv = boite(sv);
  if (bu.ymax < bv.ymin || bv.ymax < bu.ymin || bu.zmax < bv.zmin || bv.zmax < bu.zmin) return std::nullopt;
  const vek_bord_polygone ru = vek_situer_bord_polygone(su, sv, tolerance);
  const vek_bord_polygone rv = vek_situer_bord_polygone(sv, su, tolerance);
  const auto point = [](const vek_zone& a, int k, const vek_zone& b) {
    return "le point " + loc_numero(a, k) + " de " + loc_nom(a) + " est a l interieur de " + loc_nom(b);
  };
  const auto cote = [](const vek_zone& a, int k, const vek_zone& b) {
    return "le cote " + loc_cote_de(a, k) + " de " + loc_nom(a) + " passe a l interieur de " + loc_nom(b);
  };
  if (ru.point_dedans > 0) return point(u, ru.point_dedans, v);
  if (rv.point_dedans > 0) return point(v, rv.point_dedans, u);
  if (ru.cote_dedans > 0) return cote(u, ru.cote_dedans, v);
  if (rv.cote_dedans > 0) return cote(v, rv.cote_dedans, u);
  // No side of u outside v nor inside it: u runs along v all round.
  if (ru.cote_dehors == 0) return loc_nom(u) + " et " + loc_nom(v) + " ont le meme contour";
  return std::nullopt;
}

}  // namespace

void vek_zone::controle_contours_imbriques(bool& erco) const {
  const bool evidement = genre() == vek_genre_zone::evidement;
  const std::string de_mere = loc_de(*this);
  const std::vector<vek_point_plan> sommets = sommets_zone(true);
  // The zones cut out of the concrete: the nested outlines and, in an
  // outline, its hollows.
  std::vector<const vek_zone*> creux;
  loc_pour_sous_zones(*this, [&](const vek_zone& s) {
    if (s.genre() == vek_genre_zone::contour || (!evidement && s.genre() == vek_genre_zone::evidement))
      creux.push_back(&s);
  });
  for (const vek_zone* c : creux) {
    if (c->genre() != vek_genre_zone::contour) continue;
    const std::vector<vek_point_plan> sommets_c = c->sommets_zone(true);
    const vek_bord_polygone r =
        vek_situer_bord_polygone(sommets_c, sommets, loc_tolerance_contact(*c, sommets_c, *this, sommets));
    const std::string debut = " Contour " + loc_nom(*c) + " hors " + de_mere + " : ";
    if (r.point_dehors > 0)
      vek_erreur_commande(debut + "le point " + loc_numero(*c, r.point_dehors) + " n est pas a l interieur " +
                              (evidement ? "de l evidement" : "du contour"),
                          erco);
    else if (r.cote_dehors > 0)
      vek_erreur_commande(debut + "le cote " + loc_cote_de(*c, r.cote_dehors) + " sort " +
                              (evidement ? "de l evidement" : "du contour"),
                          erco);
  }
  if (erco) return;
  // Two hollows are checked apart, as they may not even touch.
  for (std::size_t a = 0; a < creux.size(); ++a) {
    for (std::size_t b = a + 1; b < creux.size(); ++b) {
      const vek_zone& u = *creux[a];
      const vek_zone& v = *creux[b];
      if (u.genre() == vek_genre_zone::evidement && v.genre() == vek_genre_zone::evidement) continue;
      if (const std::optional<std::string> d = loc_chevauchement(u, v))
        vek_erreur_commande(
            " Les zones " + loc_nom(u) + " et " + loc_nom(v) + " " + de_mere + " se chevauchent : " + *d, erco);
    }
  }
}

// ---- Outlines of a section whose concrete overlaps

namespace {

// The hollow or nested outline of zone a whose polygon holds the polygon of
// zone b (touching allowed); null when none does.
const vek_zone* loc_sous_zone_tenant(const vek_zone& a, const vek_zone& b) {
  const std::vector<vek_point_plan> sb = b.sommets_zone(true);
  const vek_zone* tenant = nullptr;
  loc_pour_sous_zones(a, [&](const vek_zone& s) {
    if (tenant != nullptr || (s.genre() != vek_genre_zone::evidement && s.genre() != vek_genre_zone::contour)) return;
    const std::vector<vek_point_plan> ss = s.sommets_zone(true);
    const vek_bord_polygone r = vek_situer_bord_polygone(sb, ss, loc_tolerance_contact(b, sb, s, ss));
    if (r.point_dehors == 0 && r.cote_dehors == 0) tenant = &s;
  });
  return tenant;
}

// Where the concrete of the outline a and of the outline b (each with the
// zones nested in it) overlaps: the two outlines whose polygons share their
// inside, and how; nothing when b lies in a hollow of a (or a in a hollow of
// b) clear of the outlines in that hollow, or their insides are apart. In a
// nested outline, the concrete is that outline's.
std::optional<std::string> loc_beton_commun(const vek_zone& a, const vek_zone& b, const std::string& de_section) {
  const std::optional<std::string> comment = loc_chevauchement(a, b);
  if (!comment) return std::nullopt;
  for (const std::pair<const vek_zone*, const vek_zone*>& p : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    const vek_zone& dedans = *p.second;
    const vek_zone* s = loc_sous_zone_tenant(*p.first, dedans);
    if (s == nullptr) continue;
    if (s->genre() == vek_genre_zone::contour) return loc_beton_commun(*s, dedans, de_section);
    std::optional<std::string> r;
    loc_pour_sous_zones(*s, [&](const vek_zone& c) {
      if (!r && c.genre() == vek_genre_zone::contour) r = loc_beton_commun(c, dedans, de_section);
    });
    return r;
  }
  return " Les contours " + loc_nom(a) + " et " + loc_nom(b) + " " + de_section + " se chevauchent : " + *comment;
}

}  // namespace

void vek_controle_contours_section(const uef_vector& zones, std::string_view nom_section, bool& erco) {
  const std::string de_section = "de la section " + std::string(nom_section);
  std::vector<const vek_zone*> contours;
  for (int i = 1; i <= zones.nombre(); ++i) {
    const vek_zone* z = vek_zone_de(vek_zone_liste(zones, i));
    if (z != nullptr && z->genre() == vek_genre_zone::contour) contours.push_back(z);
  }
  for (std::size_t a = 0; a < contours.size(); ++a)
    for (std::size_t b = a + 1; b < contours.size(); ++b)
      if (const std::optional<std::string> d = loc_beton_commun(*contours[a], *contours[b], de_section))
        vek_erreur_commande(*d, erco);
}

// ---- Ducts inside the concrete of their outline

namespace {

// One duct: the circle about its point as written, its point number, its
// zone and what its place as written may be off by.
struct loc_gaine {
  std::array<double, 2> c;
  double r;
  int numero;
  const vek_zone* zone;
  double pas;
};

vek_boite loc_boite_de(const loc_gaine& g) { return {g.c[0] - g.r, g.c[0] + g.r, g.c[1] - g.r, g.c[1] + g.r}; }

// The ducts of a zone of ducts, in point order.
std::vector<loc_gaine> loc_gaines(const vek_zone& z) {
  std::vector<loc_gaine> g;
  for (int i = 1; i <= z.m_les_points_zone.nombre(); ++i) {
    const vek_point& p = vek_element<vek_point>(z.m_les_points_zone, i);
    g.push_back({vek_ecrit(p), z.m_diametre_zone / 2, p.m_numero_point, &z, vek_pas_point(p)});
  }
  return g;
}

// The first duct whose circle reaches across a side (a side nearer its centre
// than its radius, beyond the contact tolerance in an outline of size
// `taille`), and that side; (-1, -1) when none does.
std::pair<int, int> loc_gaine_traversante(const std::vector<loc_gaine>& gaines, const std::vector<loc_cote>& cotes,
                                          double taille) {
  return vek_paires_voisines(loc_boites(gaines), loc_boites(cotes), false, [&](int i, int j) {
    const loc_gaine& g = gaines[static_cast<std::size_t>(i)];
    const loc_cote& c = cotes[static_cast<std::size_t>(j)];
    return vek_distance_point_segment(g.c, c.a, c.b) < g.r - vek_tolerance_contact(taille, std::max(g.pas, c.pas));
  });
}

// The first duct whose centre lies inside (or outside, when not `dedans`) the
// polygon of zone z; -1 when none. For circles that cross none of its sides.
int loc_premiere_gaine(const std::vector<loc_gaine>& gaines, const vek_zone& z, bool dedans) {
  for (std::size_t i = 0; i < gaines.size(); ++i)
    if (z.point_interieur_zone(gaines[i].c[0], gaines[i].c[1], true) == dedans) return static_cast<int>(i);
  return -1;
}

// "n de la zone G": a duct named by its point and its zone.
std::string loc_nom_gaine(const loc_gaine& g) { return loc_n(g.numero) + " de la zone " + loc_nom(*g.zone); }

// The first fault of the ducts of one zone against the outline and the zones
// cut out of its concrete (hollows, nested outlines): the text after the
// duct's name, with the duct; nothing when they lie in the concrete.
std::optional<std::pair<int, std::string>> loc_defaut_gaines(const std::vector<loc_gaine>& gaines,
                                                             const vek_zone& contour,
                                                             const std::vector<loc_cote>& cotes,
                                                             const std::vector<const vek_zone*>& creux) {
  const double taille = vek_taille_points(contour.sommets_zone(true));
  if (const auto [i, j] = loc_gaine_traversante(gaines, cotes, taille); i >= 0)
    return std::pair{i, "son cercle rencontre le cote " + loc_nom_cote(cotes[static_cast<std::size_t>(j)])};
  if (const int i = loc_premiere_gaine(gaines, contour, false); i >= 0)
    return std::pair{i, std::string("son cercle n est pas a l interieur du contour")};
  for (const vek_zone* h : creux) {
    const std::string de_h = loc_de(*h);
    const std::vector<loc_cote> ch = loc_cotes(*h);
    if (const auto [i, j] = loc_gaine_traversante(gaines, ch, taille); i >= 0)
      return std::pair{i, "son cercle rencontre le cote " + loc_nom_cote(ch[static_cast<std::size_t>(j)]) + " " + de_h};
    if (const int i = loc_premiere_gaine(gaines, *h, true); i >= 0)
      return std::pair{i, "son cercle est a l interieur " + de_h};
  }
  return std::nullopt;
}

// A tendon that does not fit its duct (its area above the duct's): the text
// that names them, with the two areas; nothing when each fits.
std::optional<std::string> loc_cable_hors_gaine(const vek_zone& gaines) {
  const double aire_gaine = 3.141592653589793 * gaines.m_diametre_zone * gaines.m_diametre_zone / 4;
  std::optional<std::string> defaut;
  loc_pour_sous_zones(gaines, [&](const vek_zone& s) {
    if (defaut || s.genre() != vek_genre_zone::precontrainte) return;
    const double aire = static_cast<const vek_precontrainte&>(s).m_aire_precontrainte;
    if (aire > aire_gaine)
      defaut = " Cables de la zone " + loc_nom(s) + " plus grands que les gaines de la zone " + loc_nom(gaines) +
               " : aire d un cable " + std::string(vek_chaine_numerique_double(aire * 1e6).trim()) +
               " mm2, d une gaine " + std::string(vek_chaine_numerique_double(aire_gaine * 1e6).trim()) + " mm2";
  });
  return defaut;
}

}  // namespace

void vek_contour::controle_gaines(bool& erco) const {
  const std::string contour = loc_nom(*this);
  const std::vector<loc_cote> cotes = loc_cotes(*this);
  std::vector<const vek_zone*> creux;
  std::vector<loc_gaine> toutes;
  std::vector<std::vector<loc_gaine>> par_zone;
  loc_pour_sous_zones(*this, [&](const vek_zone& s) {
    if (s.genre() == vek_genre_zone::evidement || s.genre() == vek_genre_zone::contour) creux.push_back(&s);
    if (s.genre() != vek_genre_zone::gaines) return;
    par_zone.push_back(loc_gaines(s));
    if (const std::optional<std::string> defaut = loc_cable_hors_gaine(s)) vek_erreur_commande(*defaut, erco);
  });
  for (const std::vector<loc_gaine>& gaines : par_zone) {
    if (const auto defaut = loc_defaut_gaines(gaines, *this, cotes, creux))
      vek_erreur_commande(" Gaine " + loc_nom_gaine(gaines[static_cast<std::size_t>(defaut->first)]) +
                              " hors du contour " + contour + " : " + defaut->second,
                          erco);
    toutes.insert(toutes.end(), gaines.begin(), gaines.end());
  }
  if (erco) return;
  // Ducts that overlap would take the same concrete out twice; touching, they
  // do not.
  const double taille = vek_taille_points(sommets_zone(true));
  const std::vector<vek_boite> b = loc_boites(toutes);
  const auto [i, j] = vek_paires_voisines(b, b, true, [&](int k, int m) {
    const loc_gaine& g1 = toutes[static_cast<std::size_t>(k)];
    const loc_gaine& g2 = toutes[static_cast<std::size_t>(m)];
    return std::hypot(g1.c[0] - g2.c[0], g1.c[1] - g2.c[1]) <
           g1.r + g2.r - vek_tolerance_contact(taille, std::max(g1.pas, g2.pas));
  });
  if (i >= 0)
    vek_erreur_commande(" Les gaines " + loc_nom_gaine(toutes[static_cast<std::size_t>(i)]) + " et " +
                            loc_nom_gaine(toutes[static_cast<std::size_t>(j)]) + " du contour " + contour +
                            " se chevauchent",
                        erco);
}

double vek_zone::taille_section(std::span<const vek_point_plan> points) const {
  vek_boite b = index_points_section().boite_lue();
  for (const vek_point_plan& p : points) vek_elargir_boite(b, p);
  return vek_taille_boite(b);
}

double vek_zone::precision_section(std::span<const vek_point_plan> points) const {
  return vek_par_precision_geometrique_relative * taille_section(points);
}

vek_index_points& vek_zone::index_points_section() const {
  vek_assert(m_p_section_mere != nullptr && m_p_section_mere->est_section(), " Index des points : Cas impossible");
  vek_index_points& index = static_cast<vek_section*>(m_p_section_mere)->m_index_points;
  index.mettre_a_jour(*m_p_section_mere);
  return index;
}

void vek_zone::controle_duplication_point(const vek_point& point, bool& erco) const {
  vek_index_points& index = index_points_section();
  const vek_point_plan ecrit = vek_ecrit(point);
  // The zone read so far is within the whole zone: what this refuses, the
  // check of the whole zone would refuse too, in any order of the points.
  const vek_index_points::zone_filee zone = index.zone(*this);
  vek_boite boite_zone = zone.ecrite;
  vek_elargir_boite(boite_zone, ecrit);
  const double tolerance_zone =
      vek_tolerance_contact(vek_taille_boite(boite_zone), std::max(zone.pas, vek_pas_point(point)));
  // The section's size as read so far, with the new point.
  vek_boite boite_section = index.boite_lue();
  vek_elargir_boite(boite_section, {point.m_y, point.m_z});
  const double precision = vek_par_precision_geometrique_relative * vek_taille_boite(boite_section);
  const std::vector<vek_index_points::entree> voisins =
      index.voisins(ecrit, std::max(tolerance_zone, precision), point.m_numero_point);
  const auto point_de = [](const vek_index_points::entree& v) -> const vek_point& {
    return vek_element<vek_point>(v.zone->m_les_points_zone, v.position);
  };
  for (const vek_index_points::entree& v : voisins)
    if (v.zone == this) loc_comparer_points(*this, point_de(v), point, tolerance_zone, true, erco);
  if (erco) return;
  // The other zones, each after its sub-zones. A duct and a tendon share
  // their point, whichever is given first (the images of a partial duct zone
  // come after those of its tendons).
  const bool gaine = genre() == vek_genre_zone::gaines;
  for (const vek_index_points::entree& v : voisins) {
    const vek_zone& z = *v.zone;
    if (&z == this) continue;
    const vek_point& p = point_de(v);
    if (z.genre() == vek_genre_zone::gaines || (gaine && z.genre() == vek_genre_zone::precontrainte)) {
      if (p.m_numero_point == point.m_numero_point) loc_numero_existant(z, point, erco);
    } else {
      loc_comparer_points(z, p, point, precision, false, erco);
    }
  }
}

void vek_zone::controle_points_confondus_zone(bool& erco) const {
  // The corners of a predefined shape follow from its dimensions, checked
  // as it is read.
  if (est_renseigne_integer(get_forme_zone())) return;
  // The zone's own points (a sub-zone, a bar written far off, is not the
  // zone), and for ducts, bars and tendons the diameter each takes.
  const std::vector<vek_point_plan> sommets = sommets_zone(true);
  if (sommets.empty()) return;
  double taille = vek_taille_points(sommets);
  const bool semis = genre() == vek_genre_zone::gaines || genre() == vek_genre_zone::ferraillage ||
                     genre() == vek_genre_zone::precontrainte;
  if (semis && est_renseigne_double(m_diametre_zone)) taille += m_diametre_zone;
  const double tolerance = vek_tolerance_contact(taille, pas_zone());
  // Each point looked for among those before it, filed near their places.
  vek_grille grille(sommets.front(), tolerance > 0 ? 2 * tolerance : 1.0);
  std::vector<int> proches;
  for (int j = 1; j <= static_cast<int>(sommets.size()); ++j) {
    const vek_point& point = vek_element<vek_point>(m_les_points_zone, j);
    const vek_point_plan& place = sommets[static_cast<std::size_t>(j - 1)];
    proches.clear();
    grille.pour_voisins(place, [&](int i) { proches.push_back(i); });
    std::sort(proches.begin(), proches.end());
    bool trouve = false;
    for (const int i : proches) {
      const vek_point& p = vek_element<vek_point>(m_les_points_zone, i);
      const double distance = vek_distance_points_ecrits(p, point);
      if (distance > tolerance) continue;
      vek_erreur_commande(loc_coincidence(*this, p, point, distance), erco);
      trouve = true;
    }
    if (trouve) return;
    grille.ajouter(place, j);
  }
}

void vek_ferraillage::controle_recouvrement_barres(bool& erco) const {
  const int n = m_les_points_zone.nombre();
  const double r = rayon_groupe();
  if (n < 2 || !(r > 0)) return;
  const std::vector<vek_point_plan> centres = sommets_zone(true);
  const auto barre = [&](int i) -> const vek_point& { return vek_element<vek_point>(m_les_points_zone, i); };
  // The centre of one bar in the other (as written), beyond the contact
  // tolerance in the outline that holds them; each bar looked for among the
  // bars after it near its place, the first pair in the zone's order.
  const vek_zone* mere = vek_zone_de(m_p_zone_mere);
  const double taille = vek_taille_points((mere != nullptr ? *mere : *this).sommets_zone(true));
  // Cells of twice the radius, and of a millionth of the bars' spread at
  // least, so that bars of a tiny radius are not millions of cells apart.
  const double etendue = vek_taille_points(centres);
  vek_grille grille(centres.front(), std::max(2 * r, vek_par_precision_geometrique_relative * etendue));
  for (int i = 1; i <= n; ++i) grille.ajouter(centres[static_cast<std::size_t>(i - 1)], i);
  for (int i = 1; i < n; ++i) {
    int premier = n + 1;
    grille.pour_voisins(centres[static_cast<std::size_t>(i - 1)], [&](int j) {
      if (j <= i || j >= premier) return;
      const double tolerance =
          vek_tolerance_contact(taille, std::max(vek_pas_point(barre(i)), vek_pas_point(barre(j))));
      if (vek_distance_points_ecrits(barre(i), barre(j)) < r - tolerance) premier = j;
    });
    if (premier > n) continue;
    const double distance = vek_distance_points_ecrits(barre(i), barre(premier));
    vek_erreur_commande(loc_coincidence(*this, barre(i), barre(premier), distance), erco);
    return;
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
  // Outlines and hollows lie in their mother: command errors when the mother
  // is complete (touching its sides, which the crossing rule would count out).
  if (genre() == vek_genre_zone::contour || genre() == vek_genre_zone::evidement) return;
  const vek_zone* mere = vek_zone_de(m_p_zone_mere);
  if (mere == nullptr) return;
  // A point on the side of an outline or hollow (within the contact
  // tolerance of its size, as written) lies in it, wherever the side runs.
  const bool polygone = mere->genre() == vek_genre_zone::contour || mere->genre() == vek_genre_zone::evidement;
  const std::vector<vek_point_plan> sommets = mere->sommets_zone(true);
  const double taille = vek_taille_points(sommets);
  const double pas = mere->pas_zone();
  for (int i = 1; i <= m_les_points_zone.nombre(); ++i) {
    const vek_point& p = vek_element<vek_point>(m_les_points_zone, i);
    const vek_point_plan e = vek_ecrit(p);
    const bool dedans = polygone ? vek_point_dans_polygone(sommets, e) ||
                                       vek_distance_cotes_polygone(sommets, e) <=
                                           vek_tolerance_contact(taille, std::max(pas, vek_pas_point(p)))
                                 : mere->point_interieur_zone(e[0], e[1], true);
    if (dedans) continue;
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
