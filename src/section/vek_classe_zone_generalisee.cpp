// The root class's checked accessor and the owner of every section and zone.
// Calls the containers.
#include "section/vek_classe_zone_generalisee.hpp"

#include <vector>

#include "containers/uef_utilit.hpp"
#include "reader/vek_utilit.hpp"

namespace {
// Every section and zone made in the run, freed only when the process ends.
std::vector<std::unique_ptr<vek_zone_generalisee>>& loc_zones_allouees() {
  static std::vector<std::unique_ptr<vek_zone_generalisee>> zones;
  return zones;
}
}  // namespace

int vek_zone_generalisee::get_numero_zone_sc2(bool opt_not_assert) const {
  if (!est_renseigne_integer(m_numero_zone_sc2) && !opt_not_assert)
    uef_assert(false, " Get_Numero_zone_SC2 : Cas impossible");
  return m_numero_zone_sc2;
}

vek_zone_generalisee& vek_garder_zone(std::unique_ptr<vek_zone_generalisee> zone) {
  loc_zones_allouees().push_back(std::move(zone));
  return *loc_zones_allouees().back();
}
