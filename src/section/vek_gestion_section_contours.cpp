// The contours of a section copied into its shear morphology when "SECT"
// reaches "MORP": the first outline and its direct hollows.
// Calls the zone classes, the section queries, the morphology of the shear
// library (7), the container (2) and the command errors (1).
#include "reader/vek_erreurs.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

// Appends a contour named after the zone, holding copies of its points (their
// places as read and as written).
void loc_ajouter_contour(const vek_zone& zone, uef_vector& les_contours) {
  les_contours.ajouter(cis_contour{});
  const uef_garde_pointage garde(les_contours);
  auto& contour = static_cast<cis_contour&>(garde.element());
  contour.m_le_nom_contour = zone.get_nom_zone();
  for (int i = 1; i <= zone.m_les_points_zone.nombre(); ++i) {
    const uef_vector_element& e = zone.m_les_points_zone.lire(i);
    if (typeid(e) != typeid(vek_point)) continue;
    const auto& point = static_cast<const vek_point&>(e);
    cis_point_contour p;
    p.m_le_nom_contour = contour.m_le_nom_contour;
    p.m_le_numero_point_contour = point.m_numero_point;
    p.m_y = point.m_y;
    p.m_z = point.m_z;
    const std::array<double, 2> ecrit = vek_ecrit(point);
    p.m_y_ecrit = ecrit[0];
    p.m_z_ecrit = ecrit[1];
    contour.m_les_points_contour.ajouter(p);
  }
}

}  // namespace

void vek_lire_contours_pour_cisaillement(const vek_nom_32& nom_section, cis_morphologie_section& la_morphologie,
                                         bool& erco) {
  la_morphologie.m_le_nom_section = nom_section;
  const vek_zone* contour = vek_get_pt_contour_externe(nom_section);
  if (contour == nullptr) {
    // The contour appended for the outline stays empty and unnamed.
    la_morphologie.m_les_contours.ajouter(cis_contour{});
    vek_assert_commande(false, "Morphologie interdite car aucun contour n est defini", erco);
    return;
  }
  loc_ajouter_contour(*contour, la_morphologie.m_les_contours);
  for (int i = 1; i <= contour->m_les_zones.nombre(); ++i) {
    const vek_zone* z = vek_zone_de(vek_zone_liste(contour->m_les_zones, i));
    if (z != nullptr && z->genre() == vek_genre_zone::evidement) loc_ajouter_contour(*z, la_morphologie.m_les_contours);
  }
}
