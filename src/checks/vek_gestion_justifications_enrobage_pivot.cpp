// Two checks made on the strain plane of an equilibrium: the coating zone
// around a grouted tendon under a serviceability limit state, and pivot C of
// the concrete outlines under an ultimate one. Calls the mechanics store, the
// note writer, the command reader's number texts and stops, the materials
// (Eurocode concrete situations) and the section model.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "checks/vek_gestion_justifications.hpp"
#include "materials/vek_gestion_beton_ec.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

// Width of the concrete ring sampled around a tendon: 0.1 m in single precision.
constexpr double loc_epaisseur_enrobage = double(0.1f);
// Number of points sampled on the coating circle.
constexpr int loc_nb_points_enrobage = 10;

// The material kinds of concrete (reinforced, prestressed).
constexpr int loc_beton_arme = 1;
constexpr int loc_beton_precontraint = 2;

// A concrete outline of the section as the coating check sees it: its
// concrete (its polygon less its hollows and ducts), how deep it lies in the
// zone tree, and whether it is concrete in the state checked (active in the
// store, of a concrete material).
struct loc_contour_beton {
  const vek_zone* zone = nullptr;
  vek_region_beton region;
  int profondeur = 0;
  bool beton_actif = false;
};

// The number of zones that hold z, up to the section.
int loc_profondeur(const vek_zone& z) {
  int n = 0;
  for (const vek_zone* m = vek_zone_de(z.m_p_zone_mere); m != nullptr; m = vek_zone_de(m->m_p_zone_mere)) ++n;
  return n;
}

// Every outline of the section, in the order of its zone list.
std::vector<loc_contour_beton> loc_contours_section(const vek_nom_32& nom_section, int num_section_sc2) {
  std::vector<loc_contour_beton> contours;
  const int n = vek_get_nombre_zones_section(nom_section);
  for (int i = 1; i <= n; ++i) {
    const vek_zone* zone = vek_get_pt_zone_section(nom_section, i);
    if (zone == nullptr || zone->genre() != vek_genre_zone::contour) continue;
    // A zone of the section's own: the query cannot fail.
    sc2_ier ier{};
    bool active = false;
    sc2_activite_zone(num_section_sc2, zone->get_numero_zone_sc2(), active, ier);
    const int genre_materiau = vek_type_materiau(zone->m_nom_materiau_zone.vue());
    contours.push_back({zone, zone->region_beton(), loc_profondeur(*zone),
                        active && (genre_materiau == loc_beton_arme || genre_materiau == loc_beton_precontraint)});
  }
  return contours;
}

// The outline whose concrete holds the point p: the innermost outline whose
// polygon holds it (an outline nested in another is cut out of its mother's
// concrete, active or not), when it is concrete in the state checked and p
// lies outside its hollows and ducts; null otherwise.
const loc_contour_beton* loc_beton_au_point(const std::vector<loc_contour_beton>& contours, const vek_point_plan& p) {
  const loc_contour_beton* c = nullptr;
  for (const loc_contour_beton& k : contours)
    if ((c == nullptr || k.profondeur > c->profondeur) && vek_point_dans_polygone(k.region.contour, p)) c = &k;
  if (c == nullptr || !c->beton_actif || !vek_point_dans_region(c->region, p)) return nullptr;
  return c;
}

// The point a + t (b - a) of the segment from a to b.
vek_point_plan loc_point_segment(const vek_point_plan& a, const vek_point_plan& b, double t) {
  return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])};
}

// Where the ray from the tendon a towards the point b of the coating circle,
// b outside the concrete, leaves the concrete: the far end of the first
// stretch of the segment a-b that lies in concrete (of one outline or of
// several side by side), with the outline of its last part. Nothing when the
// segment meets no concrete.
struct loc_bord_beton {
  vek_point_plan point;
  const loc_contour_beton* contour;
};
std::optional<loc_bord_beton> loc_sortie_beton(const std::vector<loc_contour_beton>& contours,
                                               const vek_point_plan& a, const vek_point_plan& b) {
  std::vector<double> t = {0.0, 1.0};
  for (const loc_contour_beton& c : contours) vek_croisements_region(c.region, a, b, t);
  std::sort(t.begin(), t.end());
  // Between two crossings the segment lies wholly in one outline's concrete
  // or out of all: its middle tells which.
  std::optional<loc_bord_beton> bord;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i + 1] <= t[i]) continue;
    const loc_contour_beton* c = loc_beton_au_point(contours, loc_point_segment(a, b, (t[i] + t[i + 1]) / 2));
    if (c != nullptr)
      bord = loc_bord_beton{loc_point_segment(a, b, t[i + 1]), c};
    else if (bord)
      break;
  }
  return bord;
}

// The Eurocode concrete situation of a material, when the situation is exactly one.
const vek_situation_beton_ec* loc_situation_beton_ec(std::string_view nom_materiau,
                                                     const vek_label_32& label_situation) {
  const vek_situation_materiau* s = vek_get_pt_situation_materiau(nom_materiau, label_situation.vue());
  if (s == nullptr || typeid(*s) != typeid(vek_situation_beton_ec)) return nullptr;
  return static_cast<const vek_situation_beton_ec*>(s);
}

// The strain of a zone's law at a point (y, z) of the section's axes under the plane.
double loc_deformation_point(int num_section_sc2, int num_zone_sc2, double y, double z, const vek_triplet& d) {
  // A zone of the section's own: the query cannot fail, wherever the point.
  sc2_ier ier{};
  double epsilon_0 = 0.0, epsilon = 0.0, delta_epsilon = 0.0;
  sc2_deformation_point_zone(num_section_sc2, num_zone_sc2, y, z, d, epsilon_0, epsilon, delta_epsilon, ier);
  return epsilon;
}

std::string loc_double(double v) { return std::string(vek_chaine_numerique_double(v).trim()); }

// Strain at which the modulus of a concrete law's compression branch is read
// (just above 0, so that the tension interval is not the one read).
constexpr double loc_deformation_module = 1e-10;

// The stress (MPa, compression positive) that uncracked concrete carries at
// the strain: the law's own stress, except in tension where the law carries
// nothing (a cracked serviceability law); there the compression branch is
// carried on linearly through 0, sigma = E epsilon with E the law's modulus
// at the origin. A strain beyond a bound of the law has no stress of the
// law: ier then holds its code (48010 below, 48020 above), the stress is not
// to be used. The zone's law, which every material of the section defines
// (tested with the limit state's pair), is there: nothing else can fail.
double loc_contrainte_non_fissuree(int num_section_sc2, int num_zone_sc2, int num_materiau, int num_etat_lim_sc2,
                                   double epsilon, sc2_ier& ier) {
  double sigma = 0.0, delta_sigma = 0.0;
  sc2_contrainte_point_zone(num_section_sc2, num_zone_sc2, num_etat_lim_sc2, epsilon, sigma, delta_sigma, ier,
                            false);
  if (ier[0] == 0 && epsilon < 0.0 && sigma == 0.0) {
    double e = 0.0;
    sc2_young_materiau(num_materiau, num_etat_lim_sc2, loc_deformation_module, e, ier);
    sigma = e * epsilon;
  }
  return sigma;
}

// The three bullets of a point that fails: its place, its value, the limit.
void loc_puces_depassement(std::string_view quoi, double yp, double zp, std::string_view valeur, double v,
                           std::string_view limite, double l) {
  utl_02_ecrire_puce(std::string(quoi) + " limite depassee en y:" + vek_texte_place(yp, loc_double(yp)) +
                     " z:" + vek_texte_place(zp, loc_double(zp)));
  utl_02_debut_puce();
  utl_02_ecrire_puce(std::string(valeur) + loc_double(v));
  utl_02_ecrire_puce(std::string(limite) + loc_double(l));
  utl_02_fin_puce();
}

// The coating limit (MPa, compression positive) of a concrete material
// under the combination: -k fctm(t), a tension of the situation's
// coefficient k times fctm(t) (EN 1992-1-1 7.3.1 and Table 7.1N:
// decompression, no tension, for k = 0), for a prestressed concrete whose
// Eurocode situation gives both; none otherwise.
std::optional<double> loc_contrainte_limite(std::string_view nom_materiau, const vek_label_32& label_situation,
                                            const vek_label_32& label_etat_limite) {
  if (vek_type_materiau(nom_materiau) != loc_beton_precontraint) return std::nullopt;
  const vek_situation_beton_ec* s = loc_situation_beton_ec(nom_materiau, label_situation);
  if (s == nullptr) return std::nullopt;
  const double fctmj = s->m_le_beton_ec.resistance_moyenne_traction_age_etude();
  if (!est_renseigne_double(fctmj)) return std::nullopt;
  double coefficient = vek_par_double_non_renseigne;
  if (label_etat_limite == "ELS_CAR")
    coefficient = s->m_coeff_sigma_min_enrobage_els_car;
  else if (label_etat_limite == "ELS_FRE")
    coefficient = s->m_coeff_sigma_min_enrobage_els_fre;
  else if (label_etat_limite == "ELS_QP")
    coefficient = s->m_coeff_sigma_min_enrobage_els_qp;
  else
    vek_assert(false, "Vek_Justifier_zone_enrobage_precontrainte : Cas impossible 3");
  if (!est_renseigne_double(coefficient)) return std::nullopt;
  return 0.0 - fctmj * coefficient;
}

// What the check reads of the law of a concrete outline: its store zone and
// material, the strain bounds of its law, its coating limit.
struct loc_loi_beton {
  int num_zone_sc2 = 0;
  int num_materiau = sc2_par_sans_materiau;
  double epsilon_min = 0.0, epsilon_max = 0.0;
  std::optional<double> limite;
};

loc_loi_beton loc_loi_contour(int num_section_sc2, int num_etat_lim_sc2, const vek_zone& contour,
                              const vek_label_32& label_situation, const vek_label_32& label_etat_limite) {
  // A zone of the section and a law every material defines (tested with the
  // limit state's pair): the reads cannot fail.
  sc2_ier ier{};
  loc_loi_beton l;
  l.num_zone_sc2 = contour.get_numero_zone_sc2();
  sc2_lire_num_materiau(num_section_sc2, l.num_zone_sc2, l.num_materiau, ier);
  sc2_lire_bornes_loi(l.num_materiau, num_etat_lim_sc2, l.epsilon_min, l.epsilon_max, ier);
  l.limite = loc_contrainte_limite(contour.m_nom_materiau_zone.vue(), label_situation, label_etat_limite);
  return l;
}

}  // namespace

bool vek_justifier_zone_enrobage_precontrainte(const vek_nom_32& nom_section, const vek_nom_32& nom_cable,
                                               int num_section_sc2, int num_zone_cable_sc2, int num_etat_lim_sc2,
                                               const vek_label_32& label_situation,
                                               const vek_label_32& label_etat_limite,
                                               const vek_triplet& deform_section, bool& justifie) {
  constexpr double pi = std::numbers::pi;
  double rayon_enrobage = vek_par_double_non_renseigne;
  vek_nom_32 nom_materiau = vek_par_chaine_non_renseigne;
  const vek_zone_generalisee* zone_beton = nullptr;
  const std::string debut = "Cable " + std::string(nom_cable.trim()) + " : ";
  const auto sans_objet = [&](const std::string& motif) {
    utl_02_ecrire_puce(debut + motif + " : zone d'enrobage sans objet");
    return false;
  };

  // 1. The coating radius, the concrete zone around the tendon and its
  // material. An external tendon has no concrete around it: nothing to check.
  const std::string lieu_exterieur = vek_lieu_precontrainte_exterieure(nom_section, nom_cable);
  if (!lieu_exterieur.empty()) return sans_objet("cable exterieur " + lieu_exterieur + ", sans beton autour");
  const vek_zone* cable = vek_get_pt_nom_zone_section(nom_section, nom_cable);
  if (cable != nullptr && cable->genre() == vek_genre_zone::precontrainte && cable->m_p_zone_mere != nullptr) {
    const vek_zone* mere = vek_zone_de(cable->m_p_zone_mere);
    if (mere != nullptr && mere->genre() == vek_genre_zone::gaines) {
      vek_assert(est_renseigne_double(mere->m_diametre_zone),
                 "Vek_Justifier_zone_enrobage_precontrainte:  Cas impossible 0");
      rayon_enrobage = loc_epaisseur_enrobage + mere->m_diametre_zone / 2;
      zone_beton = mere->m_p_zone_mere;
      const vek_zone* beton = vek_zone_de(mere->m_p_zone_mere);
      if (beton != nullptr && beton->genre() == vek_genre_zone::contour) nom_materiau = beton->m_nom_materiau_zone;
    } else if (mere != nullptr && mere->genre() == vek_genre_zone::contour) {
      const double aire = static_cast<const vek_precontrainte&>(*cable).m_aire_precontrainte;
      rayon_enrobage = loc_epaisseur_enrobage + std::sqrt(aire / pi);
      zone_beton = mere;
      nom_materiau = mere->m_nom_materiau_zone;
    }
  }

  // 2. What a tendon must have for the check.
  vek_assert(est_renseigne_double(rayon_enrobage), "Vek_Justifier_zone_enrobage_precontrainte:  Cas impossible 00");
  vek_assert(zone_beton != nullptr, "Vek_Justifier_zone_enrobage_precontrainte:  Cas impossible 1");
  vek_assert(est_renseigne_chaine(nom_materiau.vue()), "Vek_Justifier_zone_enrobage_precontrainte:  Cas impossible 2");
  const std::string materiau(nom_materiau.trim());

  // 3 to 5. The check applies to a tendon in prestressed concrete that has a
  // coating limit under the combination.
  const int genre_materiau = vek_type_materiau(nom_materiau.vue());
  if (genre_materiau == loc_beton_arme) return sans_objet("beton " + materiau + " non precontraint");
  if (genre_materiau != loc_beton_precontraint)
    return sans_objet("materiau " + materiau + " sans contrainte limite d'enrobage");
  if (!loc_contrainte_limite(nom_materiau.vue(), label_situation, label_etat_limite))
    return sans_objet("beton " + materiau + " sans contrainte limite d'enrobage sous " +
                      std::string(label_etat_limite.trim()));

  // 6. The tendon's point: a tendon zone the section entered in the store,
  // of one point: the reads cannot fail.
  sc2_ier ier{};
  int nb_points = 0;
  sc2_lire_nbre_pts_zone(num_section_sc2, num_zone_cable_sc2, nb_points, ier);
  vek_assert(nb_points == 1, " Vek_Justifier_zone_enrobage_precontrainte : Cas impossible 4");
  std::array<int, 1> id{};
  sc2_lire_liste_pts_zone(num_section_sc2, num_zone_cable_sc2, id, ier);
  double y = 0.0, z = 0.0;
  sc2_lire_point(num_section_sc2, id[0], y, z, ier);

  // 7. Ten points on the circle, at 36 degrees to 360 degrees. A point in
  // the concrete of an outline active in the state checked (the tendon's, or
  // another cast against it) is checked where it lies, with the stress of
  // that outline's uncracked concrete at its strain and that concrete's
  // limit. A point outside all of it (beyond the outlines, in a hollow or a
  // duct, in an outline not yet cast: a tendon near a face) stands for the
  // concrete's edge in its direction: the point where its ray from the
  // tendon leaves the concrete is checked instead; a direction without
  // concrete is not checked, nor a point in a concrete without a coating
  // limit, and a coating zone of which no point is checked is not justified.
  // A strain beyond a bound of the law exceeds the law's limit.
  const std::vector<loc_contour_beton> contours = loc_contours_section(nom_section, num_section_sc2);
  std::vector<std::optional<loc_loi_beton>> lois(contours.size());
  std::vector<int> nb_points_contour(contours.size(), 0);
  int nb_points_au_bord = 0;
  int nb_points_sans_beton = 0;
  int nb_points_sans_limite = 0;
  for (int index_point_extreme = 1; index_point_extreme <= loc_nb_points_enrobage; ++index_point_extreme) {
    const double angle = (2 * index_point_extreme) * pi / loc_nb_points_enrobage;
    vek_point_plan p = {y + rayon_enrobage * std::cos(angle), z + rayon_enrobage * std::sin(angle)};
    const loc_contour_beton* contour = loc_beton_au_point(contours, p);
    if (contour == nullptr) {
      const std::optional<loc_bord_beton> bord = loc_sortie_beton(contours, {y, z}, p);
      if (!bord) {
        ++nb_points_sans_beton;
        continue;
      }
      ++nb_points_au_bord;
      p = bord->point;
      contour = bord->contour;
    }
    const std::size_t k = static_cast<std::size_t>(contour - contours.data());
    if (!lois[k]) lois[k] = loc_loi_contour(num_section_sc2, num_etat_lim_sc2, *contour->zone, label_situation,
                                            label_etat_limite);
    const loc_loi_beton& loi = *lois[k];
    if (!loi.limite) {
      ++nb_points_sans_limite;
      continue;
    }
    if (contour->zone != zone_beton) ++nb_points_contour[k];
    const double epsilon = loc_deformation_point(num_section_sc2, loi.num_zone_sc2, p[0], p[1], deform_section);
    sc2_ier ier_contrainte{};
    const double sigma = loc_contrainte_non_fissuree(num_section_sc2, loi.num_zone_sc2, loi.num_materiau,
                                                     num_etat_lim_sc2, epsilon, ier_contrainte);
    if (ier_contrainte[0] != 0) {
      const double borne = ier_contrainte[0] == err_epsilon_min ? loi.epsilon_min : loi.epsilon_max;
      loc_puces_depassement("Deformation", p[0], p[1], "Valeur deformation        :", epsilon,
                            "Valeur deformation limite :", borne);
      justifie = false;
    } else if (sigma < *loi.limite) {
      loc_puces_depassement("Contrainte", p[0], p[1], "Valeur contrainte        :", sigma,
                            "Valeur contrainte limite :", *loi.limite);
      justifie = false;
    }
  }
  const std::string sur_10 = " des " + std::to_string(loc_nb_points_enrobage) + " points du cercle d'enrobage ";
  if (nb_points_au_bord > 0)
    utl_02_ecrire_puce(debut + std::to_string(nb_points_au_bord) + sur_10 +
                       "hors du beton, verifies au bord du beton sur leur rayon depuis le cable");
  if (nb_points_sans_beton > 0)
    utl_02_ecrire_puce(debut + std::to_string(nb_points_sans_beton) + sur_10 +
                       "sans beton sur leur rayon depuis le cable, non verifies");
  for (std::size_t k = 0; k < contours.size(); ++k)
    if (nb_points_contour[k] > 0)
      utl_02_ecrire_puce(debut + std::to_string(nb_points_contour[k]) + sur_10 + "verifies dans le beton du contour " +
                         std::string(contours[k].zone->get_nom_zone().trim()));
  if (nb_points_sans_limite > 0)
    utl_02_ecrire_puce(debut + std::to_string(nb_points_sans_limite) + sur_10 +
                       "dans un beton sans contrainte limite d'enrobage, non verifies");
  const int nb_points_verifies = loc_nb_points_enrobage - nb_points_sans_beton - nb_points_sans_limite;
  if (nb_points_verifies > 0) return true;
  if (nb_points_sans_limite > 0)
    return sans_objet("aucun point de la zone d'enrobage dans un beton a contrainte limite d'enrobage");
  utl_02_ecrire_puce(debut + "aucun point de la zone d'enrobage dans le beton, zone non justifiee");
  justifie = false;
  return true;
}

void vek_justifier_pivot_c(const vek_nom_32& nom_section, int num_section_sc2, const vek_label_32& label_situation,
                           const vek_triplet& deform_section, vek_issue_equilibre issue) {
  // 1. The centroid of the gross section (section's own axes), of the zones
  // the equilibrium just integrated: nothing to refuse.
  sc2_ier ier{};
  double yg = 0.0, zg = 0.0, alpha = 0.0, e_sx = 0.0, e_iy = 0.0, e_iz = 0.0;
  const vek_triplet deform_section_brut{0.0, 0.0, 0.0};
  sc2_caracteristiques_mecaniques(num_section_sc2, sc2_par_etat_lim_brut, yg, zg, alpha, e_sx, e_iy, e_iz,
                                  std::span<const double>(deform_section_brut), ier);

  // 2. Every concrete outline, in the order of the section's zone list.
  const int n = vek_get_nombre_zones_section(nom_section);
  for (int i = 1; i <= n; ++i) {
    const vek_zone* zone = vek_get_pt_zone_section(nom_section, i);
    if (zone == nullptr || zone->genre() != vek_genre_zone::contour) continue;
    const int genre_materiau = vek_type_materiau(zone->m_nom_materiau_zone.vue());
    if (genre_materiau != loc_beton_arme && genre_materiau != loc_beton_precontraint) continue;
    const vek_situation_beton_ec* s = loc_situation_beton_ec(zone->m_nom_materiau_zone.vue(), label_situation);
    if (s == nullptr) continue;
    const double deformation_pivot_c = s->m_deformation_elu_pic;
    const std::string nom_zone(zone->get_nom_zone().trim());
    utl_02_ecrire_titre("Justification du pivot C : " + nom_zone, 3);
    utl_02_debut_puce();
    if (issue == vek_issue_equilibre::non_equilibre || issue == vek_issue_equilibre::non_determine) {
      plt_ecrire(plt_unite_console, (fmt_libre() << "==> Pivot C - " << nom_zone << " : non verifie").texte());
      utl_02_ecrire_puce("R\xE9sultat : Pivot C non verifie (pas d equilibre)");
      utl_02_fin_puce();
      continue;
    }
    const double epsf = loc_deformation_point(num_section_sc2, zone->get_numero_zone_sc2(), yg, zg, deform_section);
    if (epsf > deformation_pivot_c) {
      plt_ecrire(plt_unite_console, (fmt_libre() << "==> Pivot C -" << nom_zone << " : Non justifie").texte());
      utl_02_ecrire_puce("R\xE9sultat : Pivot C Depasse");
    } else {
      plt_ecrire(plt_unite_console, (fmt_libre() << "==> Pivot C - " << nom_zone << " : justifie").texte());
      utl_02_ecrire_puce("R\xE9sultat : Pivot C Respecte");
    }
    utl_02_ecrire_puce("Valeur deformation au cdg :" + vek_chaine_deformation(epsf).str());
    utl_02_ecrire_puce("Valeur deformation limite :" + vek_chaine_deformation(deformation_pivot_c).str());
    utl_02_fin_puce();
  }
}
