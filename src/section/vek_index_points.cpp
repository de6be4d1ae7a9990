// The index of the points of a section: filing the points appended to the
// zones' lists since the last question, and the points near a place or of a
// number. Calls the zones, the containers and the plane geometry.
#include "section/vek_index_points.hpp"

#include <algorithm>
#include <functional>

#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_zone.hpp"
#include "section/vek_parametres_section.hpp"

void vek_index_points::vider() {
  m_entrees.clear();
  m_places.clear();
  m_zones.clear();
  m_numeros.clear();
  m_boite_lue = vek_boite_vide();
  m_boite_ecrite = vek_boite_vide();
  m_grille.reset();
  m_a_refaire = false;
}

void vek_index_points::filer(const vek_zone& z, int position) {
  const vek_point& p = vek_element<vek_point>(z.m_les_points_zone, position);
  const vek_point_plan e = vek_ecrit(p);
  const int indice = static_cast<int>(m_entrees.size());
  m_entrees.push_back({&z, position});
  m_places.push_back(e);
  zone_filee& f = m_zones[&z];
  f.nombre = position;
  vek_elargir_boite(f.ecrite, e);
  f.pas = std::max(f.pas, vek_pas_point(p));
  m_numeros.emplace(p.m_numero_point, indice);
  vek_elargir_boite(m_boite_lue, {p.m_y, p.m_z});
  vek_elargir_boite(m_boite_ecrite, e);
  if (m_grille) m_grille->ajouter(e, indice);
}

void vek_index_points::mettre_a_jour(const vek_zone_generalisee& section) {
  // The zones in the order of the section's checks: sub-zones first.
  std::vector<const vek_zone*> zones;
  const std::function<void(const vek_zone_generalisee&)> parcourir = [&](const vek_zone_generalisee& mere) {
    for (int i = 1; i <= mere.m_les_zones.nombre(); ++i) {
      const vek_zone* s = vek_zone_de(vek_zone_liste(mere.m_les_zones, i));
      if (s == nullptr) continue;
      parcourir(*s);
      zones.push_back(s);
    }
  };
  parcourir(section);
  std::size_t connues = 0;
  for (const vek_zone* z : zones) {
    const auto f = m_zones.find(z);
    if (f == m_zones.end()) continue;
    ++connues;
    if (z->m_les_points_zone.nombre() < f->second.nombre) m_a_refaire = true;
  }
  if (connues != m_zones.size()) m_a_refaire = true;
  if (m_a_refaire) vider();
  for (std::size_t r = 0; r < zones.size(); ++r) {
    const vek_zone& z = *zones[r];
    const int deja = m_zones.count(&z) != 0 ? m_zones[&z].nombre : 0;
    for (int i = deja + 1; i <= z.m_les_points_zone.nombre(); ++i) filer(z, i);
    if (z.m_les_points_zone.nombre() > 0) m_zones[&z].rang = static_cast<int>(r);
  }
}

vek_index_points::zone_filee vek_index_points::zone(const vek_zone& z) const {
  const auto f = m_zones.find(&z);
  return f == m_zones.end() ? zone_filee{} : f->second;
}

std::vector<vek_index_points::entree> vek_index_points::voisins(const vek_point_plan& p, double rayon, int numero) {
  // Cells of a side between twice the distance asked (or a millionth of the
  // size of what is filed, so that places far apart are not millions of
  // cells apart) and 16 times it: each cell holds few points, unless they
  // lie closer together than a millionth of the section's size.
  vek_boite b = m_boite_ecrite;
  vek_elargir_boite(b, p);
  const double cible = std::max(rayon, vek_par_precision_geometrique_relative * vek_taille_boite(b));
  if (!m_grille || m_grille->cote() < 2 * rayon || (cible > 0 && m_grille->cote() > 16 * cible)) {
    m_grille.emplace(p, cible > 0 ? 4 * cible : 1.0);
    for (std::size_t i = 0; i < m_places.size(); ++i) m_grille->ajouter(m_places[i], static_cast<int>(i));
  }
  std::vector<int> trouves;
  m_grille->pour_voisins(p, [&](int i) { trouves.push_back(i); });
  const auto [debut, fin] = m_numeros.equal_range(numero);
  for (auto k = debut; k != fin; ++k) trouves.push_back(k->second);
  const auto cle = [this](int i) {
    return std::pair{m_zones.at(m_entrees[static_cast<std::size_t>(i)].zone).rang,
                     m_entrees[static_cast<std::size_t>(i)].position};
  };
  std::sort(trouves.begin(), trouves.end(), [&](int a, int b) { return cle(a) < cle(b); });
  trouves.erase(std::unique(trouves.begin(), trouves.end()), trouves.end());
  std::vector<entree> r;
  r.reserve(trouves.size());
  for (const int i : trouves) r.push_back(m_entrees[static_cast<std::size_t>(i)]);
  return r;
}
