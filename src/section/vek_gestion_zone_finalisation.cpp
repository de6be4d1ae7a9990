// Treatment of a zone at its closing word: the checks of each kind, then its
// entry into the mechanics store (points, zone or one zone per plate or
// tendon, material and footprint parameters, fill coefficient, mother). Calls
// the mechanics store, the materials, the command reader and the containers.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_zone.hpp"

namespace {

// Fill coefficient of a zone entered in the store.
constexpr double loc_coefficient_remplissage = 1.0;

// What the store may refuse in the entries below is settled before each
// call: point and zone numbers come from the section's counters (none
// exists already), a zone has points (a block without any is refused), the
// points of a zone and of its plates are entered before it, a zone's mother
// is another zone, areas and diameters read are positive (so is the area of
// a group of bars: "GROU" holds at most vek_par_cardinalite_groupe_max), and
// the type of each zone takes the parameters and fill coefficient it is given.

const std::string loc_message_numero =
    " Numero de point incorrect >" + std::string(vek_chaine_numerique_entier(vek_par_numero_point_max - 1).trim());

// Enters the point in the store at its place as read and as written.
void loc_creer_point_sc2(int sec, const vek_point& p, sc2_ier& ier) {
  sc2_creer_point(sec, p.m_numero_point_sc2, p.m_y, p.m_z, ier, vek_ecrit(p));
}

bool loc_symetrie_section(const vek_zone& z) { return est_renseigne_integer(z.m_p_section_mere->get_symetrie()); }

// The partial-zone checks shared by outlines and hollows.
void loc_controler_nombre_points(const vek_zone& z, std::string_view message_trois_points, bool& erco) {
  const int n = z.m_les_points_zone.nombre();
  if (n < 3 && !z.m_zone_partielle) vek_erreur_commande(message_trois_points, erco);
  if (n == 1 && z.m_zone_partielle && z.m_p_section_mere->get_symetrie() != vek_par_symetrie_yz)
    vek_erreur_commande("  Symetrie : Y ou Z : Un contour partiel doit comporter au moins deux points", erco);
}

// The start of a zone entered as one store zone per element (plate or
// tendon): a partial zone of a symmetric section is made whole first, and
// its points at the same place refused. Returns
// the store number of the first element (the zone's own, which it gives up),
// or nothing after an error.
std::optional<int> loc_debut_zones_par_element(vek_zone& z, bool& erco) {
  if (loc_symetrie_section(z) && z.m_zone_partielle) {
    z.symetriser_zone_partielle(z.m_p_section_mere->get_symetrie(), erco);
    if (erco) return std::nullopt;
  }
  z.controle_points_confondus_zone(erco);
  if (erco) return std::nullopt;
  const int premier = z.get_numero_zone_sc2();
  z.set_numero_zone_sc2(vek_par_integer_non_renseigne);
  return premier;
}

// The end of an element's store zone: its mother and fill coefficient; returns
// the store number of the next element, the section's next zone number.
int loc_fin_zone_element(const vek_zone& z, int sec, int courant, sc2_ier& ier) {
  sc2_fixer_num_zone_mere(sec, courant, z.m_numero_mere_zone_sc2, ier);
  sc2_fixer_c_remplissage(sec, courant, loc_coefficient_remplissage, ier);
  z.m_p_section_mere->inc_numero_courant_sc2_zone_generalisee();
  return z.m_p_section_mere->get_numero_courant_sc2_zone_generalisee();
}

}  // namespace

double vek_aire_position_ferraillage(int cardinalite_groupe, double diametre) {
  // 2 n on 32 bits, wrapping as the machine does past 2^31 (a group of a
  // billion bars; "GROU" refuses more than vek_par_cardinalite_groupe_max).
  const int double_cardinalite = static_cast<int>(2u * static_cast<std::uint32_t>(cardinalite_groupe));
  const float produit = static_cast<float>(double_cardinalite) * 1.5707963705062866f;
  return static_cast<double>(produit) * (diametre * diametre) / 4;
}

void vek_contour::traiter_zone(bool& erco) {
  if (m_numero_materiau_sc2 == sc2_par_sans_materiau) {
    vek_erreur_commande(" Contour : un materiau doit etre defini", erco);
    return;
  }
  loc_controler_nombre_points(*this, "  Un contour non partiel doit comporter au moins trois points", erco);
  const bool ferraillage = contient_ferraillage();
  if (ferraillage) {
    const int t = vek_type_materiau(m_nom_materiau_zone.vue());
    vek_assert_commande(t == vek_par_materiau_type_beton_arme || t == vek_par_materiau_type_beton_precontraint ||
                            t == vek_par_materiau_type_specifique,
                        " Pr\xE9sence de ferraillage alors que le materiau n'est pas du type b\xE9ton arm\xE9", erco);
  }
  if (contient_cable()) {
    const int t = vek_type_materiau(m_nom_materiau_zone.vue());
    vek_assert_commande(t == vek_par_materiau_type_beton_precontraint || t == vek_par_materiau_type_specifique,
                        " Pr\xE9sence  de c\xE2" "bles alors que le materiau n'est pas du type b\xE9ton precontraint",
                        erco);
  }
  // Layers run along straight faces: a round outline (a circle of points or a
  // round shape, given before or after the reinforcement zone) has none.
  if (est_renseigne_double(m_diametre_zone)) {
    for (int i = 1; i <= m_les_zones.nombre(); ++i) {
      const vek_zone* z = vek_zone_de(vek_zone_liste(m_les_zones, i));
      if (z != nullptr && z->genre() == vek_genre_zone::ferraillage &&
          est_renseigne_integer(static_cast<const vek_ferraillage*>(z)->m_nb_points_par_lit))
        vek_assert_commande(false, "Il est interdit de definir un lit pour un contour circulaire", erco);
    }
  }
  if (erco) return;
  m_type_zone_sc2 = sc2_par_contour;
  finaliser_zone(erco);
  // The hollows and ducts, treated at their own closing words, against the
  // complete outline (its points and their mirror images).
  if (!erco) controle_evidements(erco);
  if (!erco) controle_contours_imbriques(erco);
  if (!erco) controle_gaines(erco);
  // Also after an error of the entry (a negative area): the layouts then only
  // check their repetitions and compatibility.
  if (ferraillage) traiter_ferraillages_automatiques_ou_en_lits(erco);
}

void vek_evidement::traiter_zone(bool& erco) {
  loc_controler_nombre_points(*this, "  Un evidement non partiel doit comporter au moins trois points", erco);
  if (erco) return;
  m_type_zone_sc2 = sc2_par_contour;
  finaliser_zone(erco);
  // The outlines nested in the hollow, against its complete polygon.
  if (!erco) controle_contours_imbriques(erco);
}

void vek_gaines::traiter_zone(bool& erco) {
  if (!est_renseigne_double(m_diametre_zone)) {
    vek_erreur_commande(" Gaine :  le diametre doit \xEAtre defini", erco);
    return;
  }
  if (erco) return;
  m_type_zone_sc2 = sc2_par_semis;
  finaliser_zone(erco);
}

void vek_charpente::traiter_zone(bool& erco) {
  vek_assert_commande(m_les_points_zone.nombre() >= 2, "Charpente : au moins deux points doivent \xEAtre definis",
                      erco);
  vek_assert_commande(m_les_profils_charpente.nombre() >= 1, "Charpente : au moins un profil doit \xEAtre defini",
                      erco);
  if (erco) return;
  m_matiere_zone_sc2 = 0;
  m_encombrement_zone_sc2 = 0;
  m_type_zone_sc2 = sc2_par_profil;
  finaliser_zone_charpente(erco);
}

void vek_precontrainte::traiter_zone(bool& erco) {
  if (m_numero_materiau_sc2 == sc2_par_sans_materiau)
    vek_erreur_commande(" Cable : un materiau doit etre defini", erco);
  if (!est_renseigne_double(m_aire_precontrainte)) {
    vek_erreur_commande(" Precontrainte :  l 'aire de la section doit \xEAtre defini", erco);
    return;
  }
  if (erco) return;
  // Footprint of one tendon, and the diameter of a circle of its area (m).
  m_encombrement_zone_sc2 = m_matiere_zone_sc2;
  m_diametre_zone = 2 * std::sqrt(m_matiere_zone_sc2 / 3.141592653589793);
  const vek_zone* mere = vek_zone_de(m_p_zone_mere);
  if (mere != nullptr && mere->genre() == vek_genre_zone::evidement) m_encombrement_zone_sc2 = 0;
  if (mere != nullptr && mere->genre() == vek_genre_zone::gaines) {
    // Tendons in ducts are daughters of the concrete around the ducts.
    m_encombrement_zone_sc2 = 0;
    m_numero_mere_zone_sc2 = mere->m_numero_mere_zone_sc2;
  }
  m_type_zone_sc2 = sc2_par_semis;
  finaliser_zone_precontrainte(erco);
  m_p_section_mere->set_section_precontrainte(true);
}

void vek_zone::finaliser_zone(bool& erco) {
  const int sec = get_numero_section_sc2();
  sc2_ier ier{};
  std::vector<int> liste;
  if (loc_symetrie_section(*this) && m_zone_partielle) {
    liste = symetriser_zone_partielle(m_p_section_mere->get_symetrie(), erco);
    if (erco) return;
  } else {
    for (int i = 1; i <= m_les_points_zone.nombre(); ++i)
      liste.push_back(vek_element<vek_point>(m_les_points_zone, i).m_numero_point_sc2);
  }
  controle_points_confondus_zone(erco);
  if (erco) return;
  for (int i = 1; i <= m_les_points_zone.nombre(); ++i) {
    const vek_point p = vek_element<vek_point>(m_les_points_zone, i);
    vek_assert_commande(p.m_numero_point < vek_par_numero_point_max, loc_message_numero, erco);
    if (p.m_numero_point >= vek_par_numero_point_max) return;
    loc_creer_point_sc2(sec, p, ier);
  }
  const int numero = get_numero_zone_sc2();
  sc2_creer_zone(sec, numero, m_type_zone_sc2, m_numero_materiau_sc2, liste, ier);
  if (genre() == vek_genre_zone::ferraillage) {
    m_matiere_zone_sc2 =
        vek_aire_position_ferraillage(static_cast<const vek_ferraillage&>(*this).m_cardinalite_groupe, m_diametre_zone);
    sc2_fixer_param_zone(sec, numero, m_matiere_zone_sc2, m_encombrement_zone_sc2, ier);
    sc2_fixer_c_remplissage(sec, numero, loc_coefficient_remplissage, ier);
  } else if (m_type_zone_sc2 != sc2_par_contour && (m_matiere_zone_sc2 > 0 || m_encombrement_zone_sc2 > 0)) {
    // An outline or a hollow carries no parameter in the store (a hollow's
    // footprint from "DIAM" stays on the zone).
    sc2_fixer_param_zone(sec, numero, m_matiere_zone_sc2, m_encombrement_zone_sc2, ier);
  }
  sc2_fixer_num_zone_mere(sec, numero, m_numero_mere_zone_sc2, ier);
  // The area of a polygon whose sides cross is not the area of its material.
  if (m_type_zone_sc2 == sc2_par_contour && controle_contour_simple(erco)) {
    const double aire = aire_zone();
    vek_assert_commande(aire > 0,
                        " l aire de la zone " + std::string(get_nom_zone().trim()) + " est  n\xE9gative :" +
                            vek_chaine_numerique_double(aire).str(),
                        erco);
  }
}

void vek_zone::finaliser_zone_charpente(bool& erco) {
  const std::optional<int> premier = loc_debut_zones_par_element(*this, erco);
  if (!premier) return;
  const int sec = get_numero_section_sc2();
  sc2_ier ier{};
  int courant = *premier;
  bool echec = false;
  for (int i = 1; i <= m_les_points_zone.nombre(); ++i) {
    const vek_point p = vek_element<vek_point>(m_les_points_zone, i);
    vek_assert_commande(p.m_numero_point < vek_par_numero_point_max, loc_message_numero, erco);
    if (p.m_numero_point >= vek_par_numero_point_max) echec = true;
    if (!echec) loc_creer_point_sc2(sec, p, ier);
  }
  if (erco) return;
  auto& profils = static_cast<vek_charpente&>(*this).m_les_profils_charpente;
  for (int j = 1; j <= profils.nombre(); ++j) {
    vek_profil profil = vek_element<vek_profil>(profils, j);
    profil.m_numero_zone_sc2 = courant;
    profils.remplacer(j, profil);
    const int points[2] = {vek_element<vek_point>(m_les_points_zone, profil.m_ix_point_origine).m_numero_point_sc2,
                           vek_element<vek_point>(m_les_points_zone, profil.m_ix_point_extremite).m_numero_point_sc2};
    sc2_creer_zone(sec, courant, sc2_par_profil, profil.m_numero_materiau_sc2_profil, points, ier);
    sc2_fixer_param_zone(sec, courant, profil.m_epaisseur_profil, profil.m_epaisseur_profil, ier);
    courant = loc_fin_zone_element(*this, sec, courant, ier);
  }
}

void vek_zone::finaliser_zone_precontrainte(bool& erco) {
  const std::optional<int> premier = loc_debut_zones_par_element(*this, erco);
  if (!premier) return;
  const int sec = get_numero_section_sc2();
  sc2_ier ier{};
  int courant = *premier;
  auto& cables = static_cast<vek_precontrainte&>(*this).m_les_cables;
  for (int i = 1; i <= m_les_points_zone.nombre(); ++i) {
    const vek_point p = vek_element<vek_point>(m_les_points_zone, i);
    vek_cable cable;
    cable.m_ix_point = i;
    cable.m_no_point = p.m_numero_point;
    cable.m_numero_cable = p.m_numero_point;
    cable.m_numero_zone_sc2 = courant;
    cables.ajouter(cable);
    vek_assert_commande(p.m_numero_point < vek_par_numero_point_max, loc_message_numero, erco);
    if (p.m_numero_point >= vek_par_numero_point_max) return;
    loc_creer_point_sc2(sec, p, ier);
    const int point[1] = {p.m_numero_point_sc2};
    sc2_creer_zone(sec, courant, sc2_par_semis, m_numero_materiau_sc2, point, ier);
    if (m_matiere_zone_sc2 > 0) sc2_fixer_param_zone(sec, courant, m_matiere_zone_sc2, m_encombrement_zone_sc2, ier);
    courant = loc_fin_zone_element(*this, sec, courant, ier);
  }
}
