// Geometry of a zone (signed area, extents, point in zone), the consistency
// checks run while a section is read (duplicate points and plates, points
// outside their mother zone), and the recursive queries on the zone tree.
// Calls the containers, the command reader and the mechanics store.
#include <algorithm>
#include <cmath>
#include <string>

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
