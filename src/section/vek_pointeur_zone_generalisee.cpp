// Handles of sections and zones in lists. Calls the containers, the zone root
// class and the command reader's fatal stop.
#include "section/vek_pointeur_zone_generalisee.hpp"

#include "reader/vek_erreurs.hpp"
#include "section/vek_classe_zone_generalisee.hpp"
#include "section/vek_element_liste.hpp"

vek_zone_generalisee_pointeur vek_cp_pointeur_zone(const uef_vector_element& vector_element) {
  vek_zone_generalisee_pointeur h = vek_cp_element<vek_zone_generalisee_pointeur>(vector_element);
  return h;
}

vek_zone_generalisee* vek_zone_liste(const uef_vector& vecteur_zones, int position) {
  return vek_element<vek_zone_generalisee_pointeur>(vecteur_zones, position).pt_zone;
}

namespace {
// Positions count from 1, which leaves 0 free to mean that no zone has the name. Lookup and
// deletion both search here, so they pick the same zone when a name occurs twice.
int loc_position_zone(const uef_vector& vecteur_zones, const chaine<vek_par_lg_nom>& nom_zone) {
  const int n = vecteur_zones.nombre();
  for (int i = 1; i <= n; ++i) {
    const vek_zone_generalisee* z = vek_zone_liste(vecteur_zones, i);
    // The null test must come first, since an element that is not a handle gives no object to ask
    // for a name.
    if (z != nullptr && z->get_nom_zone().vue() == nom_zone.vue()) return i;
  }
  return 0;
}
}  // namespace

vek_zone_generalisee_pointeur vek_pointeur_zone(const uef_vector& vecteur_zones, const chaine<vek_par_lg_nom>& nom_zone) {
  const int i = loc_position_zone(vecteur_zones, nom_zone);
  // Position 0 must not reach lire; ajout_zone_recursif relies on the null pt_zone returned
  // instead to accept a new name.
  return i > 0 ? vek_cp_pointeur_zone(vecteur_zones.lire(i)) : vek_zone_generalisee_pointeur{};
}

void vek_supprimer_zone(uef_vector& vecteur_zones, const chaine<vek_par_lg_nom>& nom_zone) {
  const int i = loc_position_zone(vecteur_zones, nom_zone);
  if (i > 0) {
    // With names A, B, B, deleting B takes out position 2 only, and the other B is then found.
    vecteur_zones.supprimer(i, 1);
    return;
  }
  vek_assert(false, " Vek_Supprimer_zone : nom zone incorrect :" + nom_zone.str());
}
