// Completion of a partial zone by the section's symmetry (mirror images of its
// points, and of its plates for a steel zone, each numbered clear of the
// numbers the section holds; a plate on the axis has no image) and the
// collection of every zone below a zone into a flat list of handles. Calls the
// containers, the formatter and the command reader.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_constantes.hpp"
#include "reader/vek_erreurs.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_zone.hpp"

namespace {

// The numbers a mirror image may not take: those of every point of the
// section, and those of every plate below the zone's section-level zone (the
// reach of the duplicate checks).
struct loc_numeros_pris {
  std::set<int> points;
  std::set<int> profils;
};

void loc_ajouter_pris(const vek_zone& z, loc_numeros_pris& pris, bool points, bool profils) {
  if (points)
    for (int i = 1; i <= z.m_les_points_zone.nombre(); ++i)
      pris.points.insert(vek_element<vek_point>(z.m_les_points_zone, i).m_numero_point);
  if (profils && z.genre() == vek_genre_zone::charpente) {
    const uef_vector& l = static_cast<const vek_charpente&>(z).m_les_profils_charpente;
    for (int j = 1; j <= l.nombre(); ++j) pris.profils.insert(vek_element<vek_profil>(l, j).m_numero_profil);
  }
  for (int i = 1; i <= z.m_les_zones.nombre(); ++i) {
    const vek_zone* s = vek_zone_de(vek_zone_liste(z.m_les_zones, i));
    if (s != nullptr) loc_ajouter_pris(*s, pris, points, profils);
  }
}

loc_numeros_pris loc_numeros_pris_section(const vek_zone& zone) {
  loc_numeros_pris pris;
  const uef_vector& zones = zone.m_p_section_mere->m_les_zones;
  for (int i = 1; i <= zones.nombre(); ++i) {
    const vek_zone* z = vek_zone_de(vek_zone_liste(zones, i));
    if (z != nullptr) loc_ajouter_pris(*z, pris, true, false);
  }
  if (const vek_zone* haut = zone.zone_sous_section(); haut != nullptr) loc_ajouter_pris(*haut, pris, false, true);
  return pris;
}

// The number of an image: the number shifted by the pass's offset, unless a
// point (or plate) already holds it, as happens for numbers that differ by
// the offset's part beyond 9999 (the points of a zone read N apart in the
// second pass of a double symmetry); it then takes the first free number
// counting down from 40000, between the shifted numbers and the generated
// ones (from 40001), so that no later image or generated point meets it.
int loc_numero_image(int numero_decale, std::set<int>& pris) {
  int n = numero_decale;
  if (pris.count(n) != 0) {
    n = vek_par_numero_point_debut_automatique;
    while (n > vek_par_numero_point_max_saisi && pris.count(n) != 0) --n;
    if (n <= vek_par_numero_point_max_saisi) n = *pris.rbegin() + 1;
  }
  pris.insert(n);
  return n;
}

// One mirroring pass: about the y axis (z negated) or about the z axis (y negated).
void loc_passe(vek_zone& zone, bool autour_axe_y, int decalage_point, int decalage_profil, std::vector<int>& liste,
               loc_numeros_pris& pris, bool& erco) {
  uef_vector& points = zone.m_les_points_zone;
  const int n = points.nombre();
  // Near the axis within a thousandth of the section's size as written so
  // far, and of what a place as written may be off by: the verdict of the
  // file written with D, however the coordinate is written.
  vek_index_points& index = zone.index_points_section();
  const double precision = vek_par_precision_axe_relative * vek_taille_boite(index.boite_ecrite());
  for (int k = n; k >= 1; --k) {
    vek_point stocke = vek_element<vek_point>(points, k);
    // The place as written is mirrored with the place as read.
    const vek_point_plan e = vek_ecrit(stocke);
    vek_placer(stocke, stocke.m_y, stocke.m_z, e[0], e[1]);
    vek_point copie = stocke;
    double& coordonnee = autour_axe_y ? copie.m_z : copie.m_y;
    double& coordonnee_ecrite = autour_axe_y ? copie.m_z_ecrit : copie.m_y_ecrit;
    const double ecart = std::fabs(coordonnee_ecrite);
    const double arrondi = 2 * vek_pas_point(stocke);
    if (ecart > precision + arrondi) {
      coordonnee = -coordonnee;
      coordonnee_ecrite = -coordonnee_ecrite;
      copie.m_numero_point = loc_numero_image(stocke.m_numero_point + decalage_point, pris.points);
      zone.m_p_section_mere->inc_numero_courant_point_section_sc2();
      copie.m_numero_point_sc2 = zone.m_p_section_mere->get_numero_courant_point_section_sc2();
      zone.controle_duplication_point(copie, erco);
      copie.m_element_pointe = false;
      points.ajouter(copie);
      liste.push_back(copie.m_numero_point_sc2);
      stocke.m_numero_point_sym_cible = copie.m_numero_point;
      stocke.m_ix_point_sym_cible = points.nombre();
    } else {
      double& sur_axe = autour_axe_y ? stocke.m_z : stocke.m_y;
      double& sur_axe_ecrit = autour_axe_y ? stocke.m_z_ecrit : stocke.m_y_ecrit;
      if (ecart != 0) {
        // The console gets the accented letters in UTF-8, the error file in
        // ISO 8859-1 as every file vek writes.
        const std::string debut = std::string(" ATTENTION  - Coordonnee ") + (autour_axe_y ? "z" : "y") +
                                  " du point " + fmt_i(stocke.m_numero_point, 5);
        plt_ecrire(plt_unite_console, debut + " mise \xC3\xA0 z\xC3\xA9ro");
        plt_ecrire(vek_unite_erreurs, debut + " mise \xE0 z\xE9ro");
      }
      if (sur_axe != 0 || sur_axe_ecrit != 0) index.invalider();
      sur_axe = 0;
      sur_axe_ecrit = 0;
      stocke.m_numero_point_sym_cible = stocke.m_numero_point;
      stocke.m_ix_point_sym_cible = k;
    }
    stocke.m_element_pointe = false;
    points.remplacer(k, stocke);
  }
  if (zone.genre() != vek_genre_zone::charpente) return;
  uef_vector& profils = static_cast<vek_charpente&>(zone).m_les_profils_charpente;
  const int nb_profils = profils.nombre();
  const int decalage = decalage_profil < 0 ? nb_profils + vek_par_numero_point_debut_symetrie : decalage_profil;
  for (int j = 1; j <= nb_profils; ++j) {
    vek_profil profil = vek_element<vek_profil>(profils, j);
    const vek_point origine = vek_element<vek_point>(points, profil.m_ix_point_origine);
    const vek_point extremite = vek_element<vek_point>(points, profil.m_ix_point_extremite);
    // A plate lying on the axis is its own image: the section holds it once.
    if (origine.m_ix_point_sym_cible == profil.m_ix_point_origine &&
        extremite.m_ix_point_sym_cible == profil.m_ix_point_extremite)
      continue;
    profil.m_numero_profil = loc_numero_image(profil.m_numero_profil + decalage, pris.profils);
    profil.m_ix_point_origine = origine.m_ix_point_sym_cible;
    profil.m_no_point_origine = origine.m_numero_point_sym_cible;
    profil.m_ix_point_extremite = extremite.m_ix_point_sym_cible;
    profil.m_no_point_extremite = extremite.m_numero_point_sym_cible;
    zone.controle_duplication_profil(profil, erco);
    profil.m_element_pointe = false;
    profils.ajouter(profil);
  }
}

}  // namespace

std::vector<int> vek_zone::symetriser_zone_partielle(int symetrie, bool& erco) {
  std::vector<int> liste;
  const int n = m_les_points_zone.nombre();
  for (int i = 1; i <= n; ++i) liste.push_back(vek_element<vek_point>(m_les_points_zone, i).m_numero_point_sc2);
  const int d = vek_par_numero_point_debut_symetrie;
  loc_numeros_pris pris = loc_numeros_pris_section(*this);
  if (symetrie == vek_par_symetrie_y) {
    loc_passe(*this, true, d, d, liste, pris, erco);
  } else if (symetrie == vek_par_symetrie_z) {
    loc_passe(*this, false, d, d, liste, pris, erco);
  } else if (symetrie == vek_par_symetrie_yz) {
    loc_passe(*this, false, d, d, liste, pris, erco);
    // The second pass offsets its plates by the plate count at its start (-1 says so).
    loc_passe(*this, true, n + d, -1, liste, pris, erco);
  }
  return liste;
}

void vek_zone::ajout_zone_recursif(uef_vector& liste_zones, bool& erco) {
  const int n = m_les_zones.nombre();
  for (int i = 1; i <= n; ++i) {
    vek_zone* sous_zone = vek_zone_de(vek_zone_liste(m_les_zones, i));
    if (sous_zone == nullptr) continue;
    const vek_nom_32 nom = sous_zone->get_nom_zone();
    vek_assert_commande(vek_pointeur_zone(liste_zones, nom).pt_zone == nullptr, "Nom de zone repete : " + nom.str(),
                        erco);
    vek_zone_generalisee_pointeur h;
    h.pt_zone = sous_zone;
    liste_zones.ajouter(h);
    sous_zone->ajout_zone_recursif(liste_zones, erco);
  }
}
