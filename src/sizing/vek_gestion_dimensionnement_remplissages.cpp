// The fill records of the "DIME" command: the sizeable reinforcement zones
// and their ranks, the change of steel between two passes, the envelope over
// the load sets, the fills of the previous pass put back in the store, and
// the roundings of the sizing's note lines. Calls the containers, the
// mechanics store, the section model and the loads' real value element.
#include <cmath>
#include <string>

#include "loads/vek_classe_double.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_section.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"

// Follows the steel fill of a section's sizeable zones from one sizing pass to the next and over
// the load sets, and turns fills into areas, diameters and bar counts. The three records share one
// index: rank k, from 1, is the k-th zone returned by vek_zones_dimensionnables, so a rank keeps
// its meaning only while the section and its sizeable zones stay the same. The listing of a pass
// writes the current record, which the variation then compares with the previous record and copies
// into it; the envelope reads the store directly.
uef_vector vek_mod_rem_zone_dim_toutes_sollicitations;
uef_vector vek_mod_rem_zone_dim_sollicitation_ite_courante;
uef_vector vek_mod_rem_zone_dim_sollicitation_ite_precedente;
// Above 1, a failed sizing of a prestressed section advises on the console to reduce the
// iterations.
int dim_glo_iteration = 0;

std::vector<vek_ferraillage*> vek_zones_dimensionnables(const vek_nom_32& nom_section, int num_section_sc2) {
  std::vector<vek_ferraillage*> zones;
  const int n = vek_get_nombre_zones_section(nom_section);
  for (int p = 1; p <= n; ++p) {
    vek_zone* zone = vek_get_pt_zone_section(nom_section, p);
    // This test is what makes the static_cast below valid.
    if (zone->genre() != vek_genre_zone::ferraillage) continue;
    bool dimensionnable = false;
    // Zones, fills and parameters of the section's sizeable zones in this
    // file: nothing the store can refuse (fills the optimiser found).
    sc2_ier ier{};
    sc2_lire_dimensionnable(num_section_sc2, zone->get_numero_zone_sc2(), dimensionnable, ier);
    if (dimensionnable) zones.push_back(static_cast<vek_ferraillage*>(zone));
  }
  return zones;
}

void vek_lire_matiere_points_zone(int num_section_sc2, int num_zone_sc2, double& p_matiere, int& nb_points) {
  sc2_ier ier{};
  sc2_lire_param_zone(num_section_sc2, num_zone_sc2, &p_matiere, nullptr, ier);
  sc2_lire_nbre_pts_zone(num_section_sc2, num_zone_sc2, nb_points, ier);
}

// Ranks must be filled in ascending order from 1: a rank past the end is appended, so k = 3 on an
// empty record would land at rank 1.
void vek_ranger_remplissage(uef_vector& record, int k, double c) {
  vek_double v;
  v.m_double = c;
  if (record.nombre() < k)
    record.ajouter(v);
  else
    record.remplacer(k, v);
}

// Root of the summed squares of each zone's change in steel area: changes of 0.0003 and 0.0004 m2
// give 0.0005. Squaring keeps a gain in one zone from hiding a loss in another. The current record
// must already hold every rank.
double vek_variation_quantite_acier(const vek_nom_32& nom_section) {
  double somme = 0.0;
  const int num_section_sc2 = vek_get_numero_sc2_section(nom_section);
  int k = 0;
  for (vek_ferraillage* zone : vek_zones_dimensionnables(nom_section, num_section_sc2)) {
    double p_matiere = 0.0;
    int nb_points = 0;
    vek_lire_matiere_points_zone(num_section_sc2, zone->get_numero_zone_sc2(), p_matiere, nb_points);
    ++k;
    const double c_maintenant = vek_cp_double(vek_mod_rem_zone_dim_sollicitation_ite_courante.lire(k)).m_double;
    // On a first pass there is no earlier fill, so the zone's whole steel counts as change.
    const double c_avant = vek_mod_rem_zone_dim_sollicitation_ite_precedente.nombre() >= k
                               ? vek_cp_double(vek_mod_rem_zone_dim_sollicitation_ite_precedente.lire(k)).m_double
                               : 0.0;
    // Overwrites the earlier fill, already read above; a second call without a new pass would
    // therefore return 0.
    vek_ranger_remplissage(vek_mod_rem_zone_dim_sollicitation_ite_precedente, k, c_maintenant);
    const double delta = (c_maintenant - c_avant) * p_matiere * nb_points;
    somme += delta * delta;
  }
  return std::sqrt(somme);
}

void vek_envelopper_aciers_dimensionnes_toutes_sollicitations(const vek_nom_32& nom_section) {
  const int num_section_sc2 = vek_get_numero_sc2_section(nom_section);
  int k = 0;
  for (vek_ferraillage* zone : vek_zones_dimensionnables(nom_section, num_section_sc2)) {
    ++k;
    double c = 0.0;
    sc2_ier ier{};
    sc2_lire_c_remplissage(num_section_sc2, zone->get_numero_zone_sc2(), c, ier);
    // A rank absent from the envelope takes the fill as it is; otherwise the larger stays, so 0.4
    // followed by 0.3 remains 0.4.
    if (vek_mod_rem_zone_dim_toutes_sollicitations.nombre() >= k) {
      const double enveloppe = vek_cp_double(vek_mod_rem_zone_dim_toutes_sollicitations.lire(k)).m_double;
      vek_ranger_remplissage(vek_mod_rem_zone_dim_toutes_sollicitations, k, std::max(c, enveloppe));
    } else {
      vek_ranger_remplissage(vek_mod_rem_zone_dim_toutes_sollicitations, k, c);
    }
  }
}

void vek_remettre_remplissages_precedents(const vek_nom_32& nom_section) {
  const int num_section_sc2 = vek_get_numero_sc2_section(nom_section);
  int k = 0;
  for (vek_ferraillage* zone : vek_zones_dimensionnables(nom_section, num_section_sc2)) {
    ++k;
    // Read without a count check: the previous record must already hold a fill for every sizeable
    // zone.
    const double c = vek_cp_double(vek_mod_rem_zone_dim_sollicitation_ite_precedente.lire(k)).m_double;
    sc2_ier ier{};
    sc2_fixer_c_remplissage(num_section_sc2, zone->get_numero_zone_sc2(), c, ier);
  }
}

// ---- Roundings

int vek_arrondi_superieur(double v) {
  // Rounds towards plus infinity: 12.3 gives 13, -2.1 gives -2.
  const double r = std::ceil(v);
  // Outside the integers (or NaN) there is no whole number to show.
  if (!(r >= -2147483647.0 && r <= 2147483646.0)) return vek_par_integer_non_renseigne;
  return static_cast<int>(r);
}

double vek_aire_acier_zone(double c_remplissage, double p_matiere, int nb_points) {
  return c_remplissage * p_matiere * nb_points;
}

int vek_aire_cm2(double aire_m2) { return vek_arrondi_superieur(aire_m2 * 10000.0); }

// Diameter of one point's bar, from area = pi/4 d2: 0.000314 m2 gives 19.99 mm, shown as 20. The
// number of points only matters when it makes the total area zero.
int vek_diametre_minimal_mm(double c_remplissage, double p_matiere, int nb_points) {
  if (vek_aire_acier_zone(c_remplissage, p_matiere, nb_points) == 0.0) return 0;
  const double d = std::sqrt(c_remplissage * p_matiere / vek_par_pi_sur_4_simple);
  return vek_arrondi_superieur(d * 1000.0);
}

double vek_aire_position_barres(int cardinalite_groupe, const vek_selection_acier& barre) {
  return cardinalite_groupe * barre.m_aire_acier;
}

// Takes the first bar in list order that suffices, which is the smallest only if the list ascends
// by area. For 5 cm2 with groups of 2, bars of 2.01 and 3.14 cm2 give 4.02 then 6.28, hence rank
// 2. Returns 0 when none suffices or the list is empty.
int vek_rang_selection_acier(const uef_vector& liste_selection_aciers, double aire_une_position,
                             int cardinalite_groupe) {
  for (int i = 1; i <= liste_selection_aciers.nombre(); ++i) {
    const vek_selection_acier barre = vek_cp_selection_acier(liste_selection_aciers.lire(i));
    if (vek_aire_position_barres(cardinalite_groupe, barre) >= aire_une_position) return i;
  }
  return 0;
}

int vek_nb_points_necessaires_par_lit(double aire_acier_necessaire, int nb_lits, double aire_position) {
  // 20 cm2 over 2 layers at 3 cm2 a position gives 3.33, so 4. A zero divisor gives an infinity or
  // NaN, which the rounding turns into vek_par_integer_non_renseigne.
  return vek_arrondi_superieur(aire_acier_necessaire / nb_lits / aire_position);
}
