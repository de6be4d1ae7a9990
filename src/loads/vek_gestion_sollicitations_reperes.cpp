// Changes of axes of force triples: from a frame to the section's geometric
// frame and back (rigid-body statics: a force N at (y, z) gives N.z about y
// and -N.y about z), and the conversion of an effort given in a zone's gross
// frame into the load frame. Calls the command reader's stop and the section
// model's gross frames.
#include <cmath>

#include "loads/vek_gestion_sollicitations_interne.hpp"
#include "reader/vek_erreurs.hpp"
#include "section/vek_gestion_section.hpp"

std::array<double, 3> vek_efforts_ancien_repere(const std::array<double, 3>& efforts,
                                                const std::array<double, 3>& repere) {
  const double cosa = std::cos(repere[2]);
  const double sina = std::sin(repere[2]);
  // The moments turned back onto the geometric axes.
  const double mmy = efforts[1] * cosa - efforts[2] * sina;
  const double mmz = efforts[1] * sina + efforts[2] * cosa;
  // Carried from the frame's origin to the geometric origin.
  return {efforts[0], efforts[0] * repere[1] + mmy, mmz - efforts[0] * repere[0]};
}

std::array<double, 3> vek_efforts_nouveau_repere(const std::array<double, 3>& efforts,
                                                 const std::array<double, 3>& repere) {
  const double cosa = std::cos(repere[2]);
  const double sina = std::sin(repere[2]);
  // Carried from the geometric origin to the frame's origin.
  const double mmy = efforts[1] - efforts[0] * repere[1];
  const double mmz = efforts[2] + efforts[0] * repere[0];
  // Turned onto the frame's axes.
  return {efforts[0], mmy * cosa + mmz * sina, mmz * cosa - mmy * sina};
}

void vek_calcul_efforts_en_repere_sollicitations(std::string_view nom_section, vek_effort& l_effort) {
  std::array<double, 3> repere_sollicitations{};
  switch (vek_mod_type_repere) {
    case vek_par_repere_brut:
      repere_sollicitations = vek_get_repere_brut_section(nom_section);
      break;
    case vek_par_repere_geometrique:
      repere_sollicitations = {0, 0, 0};
      break;
    case vek_par_repere_defini:
      repere_sollicitations = vek_mod_repere_defini;
      break;
    default:
      vek_assert(false, " Vek_Calcul_efforts_en_repere_sollicitations: cas impossible");
      return;
  }
  std::array<double, 3> repere_brut_zone{};
  if (l_effort.m_nom_zone_repere_brut == vek_par_repere_brut_zones_activees) {
    const uef_vector* zones = l_effort.m_pt_phase_courante != nullptr
                                  ? &l_effort.m_pt_phase_courante->m_les_noms_zones_actives
                                  : nullptr;
    static const uef_vector aucune_zone;
    repere_brut_zone = vek_get_repere_brut_section(nom_section, std::nullopt, zones != nullptr ? zones : &aucune_zone);
  } else {
    repere_brut_zone = vek_get_repere_brut_section(nom_section, l_effort.m_nom_zone_repere_brut);
  }
  const std::array<double, 3> efforts_repere_geometrique =
      vek_efforts_ancien_repere({l_effort.m_n, l_effort.m_my, l_effort.m_mz}, repere_brut_zone);
  const std::array<double, 3> efforts_repere_sollicitations =
      vek_efforts_nouveau_repere(efforts_repere_geometrique, repere_sollicitations);
  l_effort.m_n = efforts_repere_sollicitations[0];
  l_effort.m_my = efforts_repere_sollicitations[1];
  l_effort.m_mz = efforts_repere_sollicitations[2];
}
