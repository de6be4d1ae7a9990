// Activation of a zone and of its nested zones in the mechanics store, and the
// own strain planes of their store zones (one per tendon of a tendon group, one
// per plate of a steel zone, else the zone's own). Calls the mechanics store
// and the containers.
#include "mechanics/store/sc2_sections.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_zone.hpp"

namespace {

// Switches one store zone on alone (its store daughters are walked by the
// zone tree, not by the store) and gives it the plane as its own initial
// plane, replacing the previous one.
// The store zones of the section's own zones, a plane of 3 values, the
// initial strain kind: the store has nothing to refuse in these two.
void loc_activer(int section, int zone, std::span<const double> deformee_zone) {
  sc2_ier ier{};
  sc2_activer_zone(section, zone, true, sc2_par_sans_filles, ier);
  sc2_fixer_deform_zone(section, zone, sc2_par_cumul_non, sc2_par_def_initiale, deformee_zone, ier);
}

// A tendon switched on here is untensioned: its material's law unmodified
// (rho 1) and no strain of its own. What the tensioning, grouting and
// permanent state of an earlier check or sizing left on it does not carry
// over to the next command (a listing of the section's characteristics would
// weigh the tendon by the last grouting coefficient); a check or a sizing
// tensions its tendons afresh. A tendon zone of the section: nothing to refuse.
void loc_activer_cable(int section, int zone, std::span<const double> deformee_zone) {
  loc_activer(section, zone, deformee_zone);
  sc2_ier ier{};
  sc2_fixer_modif_lois_zone(section, zone, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, ier);
}

void loc_fixer(int section, int zone, std::span<const double> deformee_zone) {
  sc2_ier ier{};
  sc2_fixer_deform_zone(section, zone, sc2_par_cumul_non, sc2_par_def_initiale, deformee_zone, ier);
}

}  // namespace

std::vector<int> vek_zone::numeros_zones_sc2() const {
  std::vector<int> numeros;
  switch (genre()) {
    case vek_genre_zone::precontrainte: {
      const uef_vector& cables = static_cast<const vek_precontrainte&>(*this).m_les_cables;
      for (int j = 1; j <= cables.nombre(); ++j) numeros.push_back(vek_element<vek_cable>(cables, j).m_numero_zone_sc2);
      break;
    }
    case vek_genre_zone::charpente: {
      const uef_vector& profils = static_cast<const vek_charpente&>(*this).m_les_profils_charpente;
      for (int j = 1; j <= profils.nombre(); ++j)
        numeros.push_back(vek_element<vek_profil>(profils, j).m_numero_zone_sc2);
      break;
    }
    default: numeros.push_back(get_numero_zone_sc2()); break;
  }
  return numeros;
}

bool vek_zone::is_zone_activee(int numero_section) const {
  for (const int zone : numeros_zones_sc2()) {
    bool active = false;
    // A store zone of the section: the read cannot fail.
    sc2_ier ier{};
    sc2_activite_zone(numero_section, zone, active, ier);
    if (!active) return false;
  }
  return true;
}

void vek_zone::activer_zone_recursive(int numero_section_sc2, std::span<const double> deformee_zone,
                                      std::optional<bool> opt_sauf_precontrainte) const {
  const bool sauf_precontrainte = opt_sauf_precontrainte.value_or(false);
  const bool precontrainte = genre() == vek_genre_zone::precontrainte;
  if (!(sauf_precontrainte && precontrainte))
    for (const int zone : numeros_zones_sc2())
      (precontrainte ? loc_activer_cable : loc_activer)(numero_section_sc2, zone, deformee_zone);
  for (int i = 1; i <= m_les_zones.nombre(); ++i) {
    const vek_zone* s = vek_zone_de(vek_zone_liste(m_les_zones, i));
    if (s != nullptr) s->activer_zone_recursive(numero_section_sc2, deformee_zone, opt_sauf_precontrainte);
  }
}

void vek_zone::fixer_deformee_zone_recursive(int numero_section_sc2, std::span<const double> deformee_zone) const {
  for (const int zone : numeros_zones_sc2()) loc_fixer(numero_section_sc2, zone, deformee_zone);
  for (int i = 1; i <= m_les_zones.nombre(); ++i) {
    const vek_zone* s = vek_zone_de(vek_zone_liste(m_les_zones, i));
    if (s != nullptr) s->fixer_deformee_zone_recursive(numero_section_sc2, deformee_zone);
  }
}

void vek_zone::fixer_deformee_zone_non_recursive(int numero_section_sc2, std::span<const double> deformee_zone) const {
  loc_fixer(numero_section_sc2, get_numero_zone_sc2(), deformee_zone);
}
