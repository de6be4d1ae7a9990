// The automatic layouts a sizing starts from, and the envelope of the fills
// applied at "FIN_DIME": explicit bars get their fill and smallest diameter,
// automatic layouts the smallest bar whose group per position is large enough
// or more positions per layer with their spacings, and the note lists both
// with the reinforcement percentage of the automatic zones. Calls the command reader, the containers, the mechanics store, the
// note writer, the section model and the loads' real value element.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "loads/vek_classe_double.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/format.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_gestion_section.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"

namespace {

std::string loc_entier(int v) { return std::string(vek_chaine_numerique_entier(v).trim()); }

// A count of bars as vek_chaine_numerique_entier writes an integer (15
// characters, left-adjusted), for counts beyond the integers too (positions
// times a large group).
std::string loc_nombre_barres(long long n) {
  if (n < std::numeric_limits<int>::max()) return std::string(vek_chaine_numerique_entier(static_cast<int>(n)).vue());
  const std::string s = fmt_i(n, vek_par_lg_format_entier);
  return ajuster(std::string_view(s).substr(s.find_first_not_of(' ')), vek_par_lg_format_entier);
}

// A spacing in m of the zone `zone` as whole mm, rounded up: the smallest
// whole number of mm that the spacing does not pass by more than what it may
// be off by, the zone's tolerance of its spacings or the rounding of a
// single-precision value (a limit as read), whichever is larger. So bars laid
// 110 mm apart as written show 110 mm wherever the section lies and however
// its numbers are written, as 0.2 read in single precision shows 200 mm.
// A length that no single holds (an unset spacing) shows as not given.
std::string loc_mm(const vek_ferraillage& zone, double longueur) {
  if (!(std::fabs(longueur) <= 1e30)) return loc_entier(vek_par_integer_non_renseigne);
  const double marge = std::max(zone.m_tolerance_espacements, std::fabs(longueur) * 0x1p-24);
  return loc_entier(vek_arrondi_superieur((longueur - marge) * 1000.0));
}

// The enveloped fill of the zone of rank k.
double loc_enveloppe(int k) { return vek_cp_double(vek_mod_rem_zone_dim_toutes_sollicitations.lire(k)).m_double; }

// The six result bullets of an automatic zone of nb_points positions, each a
// group of the zone's bars: the bars placed are the positions times the group.
// A layout without spacings says so in one bullet in place of the three
// spacings.
void loc_ecrire_resultats(const vek_ferraillage& zone, const vek_selection_acier& barre, int nb_points,
                          double aire_acier_effective) {
  utl_02_ecrire_puce("Label acier optimal          : " + std::string(barre.m_label_selection.vue()));
  utl_02_ecrire_puce("Nombre aciers places         : " +
                     loc_nombre_barres(static_cast<long long>(nb_points) * zone.m_cardinalite_groupe));
  utl_02_ecrire_puce("section acier placee         : " + loc_entier(vek_aire_cm2(aire_acier_effective)) + " cm2");
  if (!zone.a_des_espacements()) {
    utl_02_ecrire_puce("Espacements effectifs        : aucun (une seule barre par lit)");
    return;
  }
  utl_02_ecrire_puce("Espacement max effectif      : " + loc_mm(zone, zone.m_espacement_max_effectif) + " mm");
  utl_02_ecrire_puce("Espacement min effectif      : " + loc_mm(zone, zone.m_espacement_min_effectif) + " mm");
  utl_02_ecrire_puce("Espacement moyen effectif    : " + loc_mm(zone, zone.m_espacement_moyen_effectif) + " mm");
}

// The zone takes the bar: its diameter and material parameter (the area of
// one position, a group of bars, aire_position) in the model, fill 1 and the
// parameters in the store.
void loc_poser_barre(vek_ferraillage& zone, int num_section_sc2, int num_zone_sc2, const vek_selection_acier& barre,
                     double aire_position) {
  zone.m_diametre_zone = barre.m_diametre_mm / 1000.0;
  zone.m_matiere_zone_sc2 = aire_position;
  // A scatter zone of the section, a bar area and a fill that are positive.
  sc2_ier ier{};
  sc2_fixer_c_remplissage(num_section_sc2, num_zone_sc2, 1.0, ier);
  sc2_fixer_param_zone(zone.get_numero_section_sc2(), zone.get_numero_zone_sc2(), zone.m_matiere_zone_sc2,
                       zone.m_encombrement_zone_sc2, ier);
}

}  // namespace

void vek_retablir_ferraillages_automatiques(const vek_nom_32& nom_section, bool& erco) {
  const int n = vek_get_nombre_zones_section(nom_section);
  for (int p = 1; p <= n && !erco; ++p) {
    vek_zone* zone = vek_get_pt_zone_section(nom_section, p);
    if (zone->genre() != vek_genre_zone::ferraillage) continue;
    auto& f = static_cast<vek_ferraillage&>(*zone);
    if (f.m_dimensionnable && f.m_type_ferraillage != vek_par_ferraillage_explicite)
      f.retablir_disposition_section(erco);
  }
}

void vek_affecter_aciers_dimensionnes(const vek_nom_32& nom_section, int num_section_sc2) {
  bool titre = false;
  int k = 0;
  for (vek_ferraillage* zone : vek_zones_dimensionnables(nom_section, num_section_sc2)) {
    ++k;
    if (zone->m_type_ferraillage != vek_par_ferraillage_explicite) continue;
    if (!titre) {
      utl_02_ecrire_titre("Dimensionnement enveloppe du ferraillage explicite", 2);
      utl_02_debut_puce();
      titre = true;
    }
    const int num_zone_sc2 = zone->get_numero_zone_sc2();
    const double c = loc_enveloppe(k);
    // A fill the optimiser found (not negative) on a zone of the section.
    sc2_ier ier{};
    sc2_fixer_c_remplissage(num_section_sc2, num_zone_sc2, c, ier);
    double p_matiere = 0.0;
    int nb_points = 0;
    vek_lire_matiere_points_zone(num_section_sc2, num_zone_sc2, p_matiere, nb_points);
    const double aire_acier = vek_aire_acier_zone(c, p_matiere, nb_points);
    const int diametre_aciers_mm = vek_diametre_minimal_mm(c, p_matiere, nb_points);
    utl_02_ecrire_puce("Ferraillage : " + std::string(zone->get_nom_zone().trim()) +
                       " - Section d'acier totale necessaire: " + loc_entier(vek_aire_cm2(aire_acier)) +
                       "cm2 - diametre minimal:" + loc_entier(diametre_aciers_mm) + "mm");
    zone->m_diametre_zone = diametre_aciers_mm / 1000.0;
  }
  if (titre) utl_02_fin_puce();
}

void vek_ajuster_ferraillages_automatiques(const vek_nom_32& nom_section, int num_section_sc2,
                                           bool& reussite_ajustement_ferraillage, bool& presence_automatique,
                                           bool& erco) {
  // The gross area, before any zone changes.
  double yg = 0.0, zg = 0.0, alpha = 0.0, e_sy = 0.0, e_iy = 0.0, e_iz = 0.0;
  const std::array<double, 3> deform_section{0.0, 0.0, 0.0};
  // The gross section needs no law; the zones the sizing left active hold
  // their mothers: nothing to refuse.
  sc2_ier ier{};
  sc2_caracteristiques_mecaniques(num_section_sc2, sc2_par_etat_lim_brut, yg, zg, alpha, e_sy, e_iy, e_iz,
                                  deform_section, ier);

  presence_automatique = false;
  reussite_ajustement_ferraillage = true;
  double aire_acier_totale = 0.0;
  int k = 0;
  for (vek_ferraillage* zone : vek_zones_dimensionnables(nom_section, num_section_sc2)) {
    ++k;
    if (zone->m_type_ferraillage == vek_par_ferraillage_explicite) continue;
    if (!presence_automatique) {
      utl_02_ecrire_titre("Dimensionnement enveloppe du ferraillage automatique", 2);
      utl_02_debut_puce();
      utl_02_ecrire_puce("Dimensionnement enveloppe");
      utl_02_debut_puce();
      presence_automatique = true;
    }
    const int num_zone_sc2 = zone->get_numero_zone_sc2();
    const double c = loc_enveloppe(k);
    double p_matiere = 0.0;
    int nb_points = 0;
    vek_lire_matiere_points_zone(num_section_sc2, num_zone_sc2, p_matiere, nb_points);
    const double aire_acier = vek_aire_acier_zone(c, p_matiere, nb_points);
    utl_02_ecrire_puce("Ferraillage: " + std::string(zone->get_nom_zone().trim()));
    utl_02_debut_puce();
    utl_02_ecrire_puce("Section acier necessaire     : " + loc_entier(vek_aire_cm2(aire_acier)) + " cm2");
    bool ferraillage_ajuste = false;
    double aire_acier_effective = 0.0;
    vek_ajuster_ferraillage_automatique(*zone, num_section_sc2, num_zone_sc2, aire_acier, ferraillage_ajuste,
                                        aire_acier_effective, erco);
    if (erco) {
      utl_02_fin_puce();
      utl_02_fin_puce();
      utl_02_fin_puce();
      return;
    }
    aire_acier_totale += aire_acier_effective;
    if (ferraillage_ajuste) {
      utl_02_ecrire_puce("Ajustement du ferraillage : Effectue");
    } else {
      utl_02_ecrire_puce(
          "Ajustement du ferraillage  :  effectue mais sans respecter les espacements specifies (modifiez vos "
          "parametres de ferraillage)");
      reussite_ajustement_ferraillage = false;
    }
    utl_02_fin_puce();
  }
  if (presence_automatique) {
    utl_02_fin_puce();
    utl_02_ecrire_puce(reussite_ajustement_ferraillage
                           ? "Resultat final dimensionnement automatique : Effectue"
                           : "Resultat final dimensionnement automatique : Effectue avec non respect des "
                             "espacements specifies");
    utl_02_ecrire_puce("Pourcentage de Ferraillage total : " +
                       loc_entier(vek_arrondi_superieur(100.0 * aire_acier_totale / e_sy)) + "%");
    utl_02_fin_puce();
  }
}

void vek_ajuster_ferraillage_automatique(vek_ferraillage& zone, int num_section_sc2, int num_zone_sc2,
                                         double aire_acier_necessaire, bool& ferraillage_ajuste,
                                         double& aire_acier_effective, bool& erco) {
  ferraillage_ajuste = false;
  double p_matiere = 0.0;
  int nb_points = 0;
  vek_lire_matiere_points_zone(num_section_sc2, num_zone_sc2, p_matiere, nb_points);
  // Each point of the zone is a position of a group of bars ("GROU").
  const int groupe = zone.m_cardinalite_groupe;
  const double aire_une_position = aire_acier_necessaire / nb_points;

  // The smallest bar whose group is large enough, else the largest (the
  // selections are ranked from the smallest bar).
  const uef_vector& selections = zone.m_liste_selection_aciers;
  const int rang = vek_rang_selection_acier(selections, aire_une_position, groupe);
  const vek_selection_acier barre = vek_cp_selection_acier(selections.lire(rang > 0 ? rang : selections.nombre()));
  const double aire_position = vek_aire_position_barres(groupe, barre);

  // The zone holds the positions of the section, laid (cover and room in the
  // concrete) for its largest bar: the bar chosen stands on each of them, and
  // the spacings are those of that layout.
  if (rang > 0) {
    ferraillage_ajuste = zone.espacements_respectes();
    loc_poser_barre(zone, num_section_sc2, num_zone_sc2, barre, aire_position);
    aire_acier_effective = nb_points * aire_position;
    loc_ecrire_resultats(zone, barre, nb_points, aire_acier_effective);
    return;
  }

  // More positions per layer of the largest bar: the layout is laid again,
  // on the same lines.
  utl_02_ecrire_puce("Ajustement des espacements :");
  utl_02_debut_puce();
  // Along one face of one chain of lines (however many sides it is written
  // with) a layer gets the bars asked for, at equal intervals of its length.
  // Elsewhere (lateral faces, hollows, a face broken in several chains, a
  // line all round) each line of bars is spaced on its own and may take
  // another count than asked, fewer on lateral faces, which keep no end bar.
  // The bars missing are then asked for on top, until the bars laid give the
  // area needed (or the layout reports an error).
  long long nb_points_necessaires_par_lit =
      vek_nb_points_necessaires_par_lit(aire_acier_necessaire, zone.m_nb_lits, aire_position);
  for (;;) {
    zone.modifier_ferraillage_automatique(static_cast<int>(nb_points_necessaires_par_lit), ferraillage_ajuste, erco);
    if (erco) {
      utl_02_fin_puce();
      return;
    }
    vek_lire_matiere_points_zone(num_section_sc2, num_zone_sc2, p_matiere, nb_points);
    const double manque = aire_acier_necessaire - nb_points * aire_position;
    if (manque <= 0.0 || nb_points_necessaires_par_lit == std::numeric_limits<int>::max()) break;
    nb_points_necessaires_par_lit = std::min<long long>(
        nb_points_necessaires_par_lit +
            std::max(1, vek_nb_points_necessaires_par_lit(manque, zone.m_nb_lits, aire_position)),
        std::numeric_limits<int>::max());
  }
  aire_acier_effective = nb_points * aire_position;
  loc_ecrire_resultats(zone, barre, nb_points, aire_acier_effective);
  if (ferraillage_ajuste) {
    utl_02_ecrire_puce("Ajustement Espacements       : reussi");
  } else {
    utl_02_ecrire_puce("Espacement max prescrit      : " + loc_mm(zone, zone.m_ecartement_aciers_max) + " mm");
    utl_02_ecrire_puce("Espacement min prescrit      : " + loc_mm(zone, zone.m_ecartement_aciers_min) + " mm");
    utl_02_ecrire_puce("Ajustement Espacements       : en echec");
  }
  loc_poser_barre(zone, num_section_sc2, num_zone_sc2, barre, aire_position);
  utl_02_fin_puce();
  vek_assert(aire_acier_effective >= aire_acier_necessaire, "Vek_Ajuster_ferraillage_automatique : Cas impossible");
}
