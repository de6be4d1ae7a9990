// The points of a section filed for the checks of each new point
// (vek_zone::controle_duplication_point): by number and by place as written,
// with the box of the places as read of them all and, for each zone, the box
// of its places as written and what they may be off by. A question costs the
// points near the place asked, not all those of the section, so that a zone
// of n points is read in about n steps. Calls the zones and the plane
// geometry.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "section/vek_geometrie_polygones.hpp"

class vek_zone;
class vek_zone_generalisee;

class vek_index_points {
 public:
  // A point filed: its zone and its position (from 1) in the zone's list.
  struct entree {
    const vek_zone* zone;
    int position;
  };
  // What the index knows of one zone: the points it filed, the box of their
  // places as written and the largest vek_pas_point of them (an empty box
  // and 0 for a zone without points).
  struct zone_filee {
    int nombre = 0;
    vek_boite ecrite = vek_boite_vide();
    double pas = 0;
    int rang = 0;  // in the walk of the section's zones
  };

  // Brings the index up to the point lists of the zones of `section`: the
  // points appended since it last looked are filed; all of them are filed
  // anew when a list shrank (the bars a sizing lays again), a zone left the
  // tree, or after invalider.
  void mettre_a_jour(const vek_zone_generalisee& section);
  // A place filed has moved (a point put on the axis of symmetry).
  void invalider() { m_a_refaire = true; }

  // The box of the places as read, and as written, of every point filed.
  const vek_boite& boite_lue() const { return m_boite_lue; }
  const vek_boite& boite_ecrite() const { return m_boite_ecrite; }
  // What is known of the zone (nothing for a zone without points).
  zone_filee zone(const vek_zone& z) const;
  // The points filed near the place as written p (among them every one at
  // most `rayon` (m) from it) and those numbered `numero`, each once, in the
  // order the section's checks walk them: the zones as the tree lists them,
  // the sub-zones of a zone before its own points, and the points of a zone
  // in their order.
  std::vector<entree> voisins(const vek_point_plan& p, double rayon, int numero);

 private:
  void vider();
  void filer(const vek_zone& z, int position);
  std::vector<entree> m_entrees;
  std::vector<vek_point_plan> m_places;  // as written, when filed
  std::unordered_map<const vek_zone*, zone_filee> m_zones;
  std::unordered_multimap<int, int> m_numeros;  // point number -> entry
  vek_boite m_boite_lue = vek_boite_vide();
  vek_boite m_boite_ecrite = vek_boite_vide();
  // Made again when a question asks for more than half its cells' side, or
  // for much less.
  std::optional<vek_grille> m_grille;
  bool m_a_refaire = true;
};
