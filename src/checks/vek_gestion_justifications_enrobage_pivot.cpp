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

// Whether the point (y, z) of the section's axes lies in the concrete of the
// outline: inside its polygon, outside its hollows and ducts.
bool loc_dans_beton(const vek_zone& beton, double y, double z) {
  if (!beton.point_interieur_zone(y, z)) return false;
  for (int i = 1; i <= beton.m_les_zones.nombre(); ++i) {
    const vek_zone* vide = vek_zone_de(vek_zone_liste(beton.m_les_zones, i));
    if (vide != nullptr && (vide->genre() == vek_genre_zone::evidement || vide->genre() == vek_genre_zone::gaines) &&
        vide->point_interieur_zone(y, z))
      return false;
  }
  return true;
}

// A point (y, z) of the section's axes.
using loc_point_yz = std::array<double, 2>;

// The point a + t (b - a) of the segment from a to b.
loc_point_yz loc_point_segment(const loc_point_yz& a, const loc_point_yz& b, double t) {
  return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])};
}

// The cross product u x v of two vectors of the plane.
double loc_vectoriel(const loc_point_yz& u, const loc_point_yz& v) { return u[0] * v[1] - u[1] * v[0]; }

// Adds to t the parameters in (0, 1) at which the segment from a to b crosses
// a side of the zone's polygon (sides parallel to the segment left out).
void loc_croisements_polygone(const vek_zone& zone, const loc_point_yz& a, const loc_point_yz& b,
                              std::vector<double>& t) {
  const int n = zone.m_les_points_zone.nombre();
  const loc_point_yz d = {b[0] - a[0], b[1] - a[1]};
  for (int i = 1; i <= n; ++i) {
    const vek_point p = vek_element<vek_point>(zone.m_les_points_zone, i);
    const vek_point q = vek_element<vek_point>(zone.m_les_points_zone, i % n + 1);
    const loc_point_yz e = {q.m_y - p.m_y, q.m_z - p.m_z};
    const double det = loc_vectoriel(d, e);
    if (det == 0.0) continue;
    const loc_point_yz w = {p.m_y - a[0], p.m_z - a[1]};
    const double ts = loc_vectoriel(w, e) / det;  // along the segment a-b
    const double us = loc_vectoriel(w, d) / det;  // along the side p-q
    if (ts > 0.0 && ts < 1.0 && us >= 0.0 && us <= 1.0) t.push_back(ts);
  }
}

// Adds to t the parameters in (0, 1) at which the segment from a to b crosses
// the circle of centre c and radius r: |a + t (b - a) - c| = r.
void loc_croisements_cercle(const loc_point_yz& c, double r, const loc_point_yz& a, const loc_point_yz& b,
                            std::vector<double>& t) {
  const loc_point_yz d = {b[0] - a[0], b[1] - a[1]};
  const loc_point_yz f = {a[0] - c[0], a[1] - c[1]};
  const double qa = d[0] * d[0] + d[1] * d[1];
  const double qb = 2.0 * (d[0] * f[0] + d[1] * f[1]);
  const double qc = f[0] * f[0] + f[1] * f[1] - r * r;
  const double discriminant = qb * qb - 4.0 * qa * qc;
  if (qa == 0.0 || discriminant <= 0.0) return;
  const double racine = std::sqrt(discriminant);
  for (const double ts : {(-qb - racine) / (2.0 * qa), (-qb + racine) / (2.0 * qa)})
    if (ts > 0.0 && ts < 1.0) t.push_back(ts);
}

// The point at which the ray from the tendon a towards the point b of the
// coating circle, b outside the concrete, leaves the concrete: the far end of
// the first stretch of the segment a-b that lies in the concrete (its face in
// that direction: the outline, a hollow or a duct). Nothing when the segment
// meets no concrete.
std::optional<loc_point_yz> loc_sortie_beton(const vek_zone& beton, const loc_point_yz& a, const loc_point_yz& b) {
  std::vector<double> t = {0.0, 1.0};
  loc_croisements_polygone(beton, a, b, t);
  for (int i = 1; i <= beton.m_les_zones.nombre(); ++i) {
    const vek_zone* vide = vek_zone_de(vek_zone_liste(beton.m_les_zones, i));
    if (vide == nullptr) continue;
    if (vide->genre() == vek_genre_zone::evidement) {
      loc_croisements_polygone(*vide, a, b, t);
    } else if (vide->genre() == vek_genre_zone::gaines) {
      for (int k = 1; k <= vide->m_les_points_zone.nombre(); ++k) {
        const vek_point c = vek_element<vek_point>(vide->m_les_points_zone, k);
        loc_croisements_cercle({c.m_y, c.m_z}, vide->m_diametre_zone / 2, a, b, t);
      }
    }
  }
  std::sort(t.begin(), t.end());
  // Between two crossings the segment lies wholly in or out of the concrete:
  // its middle tells which.
  std::optional<double> fin;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i + 1] <= t[i]) continue;
    const loc_point_yz m = loc_point_segment(a, b, (t[i] + t[i + 1]) / 2);
    if (loc_dans_beton(beton, m[0], m[1]))
      fin = t[i + 1];
    else if (fin)
      break;
  }
  if (!fin) return std::nullopt;
  return loc_point_segment(a, b, *fin);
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
  utl_02_ecrire_puce(std::string(quoi) + " limite depassee en y:" + loc_double(yp) + " z:" + loc_double(zp));
  utl_02_debut_puce();
  utl_02_ecrire_puce(std::string(valeur) + loc_double(v));
  utl_02_ecrire_puce(std::string(limite) + loc_double(l));
  utl_02_fin_puce();
}

}  // namespace

void vek_justifier_zone_enrobage_precontrainte(const vek_nom_32& nom_section, const vek_nom_32& nom_cable,
                                               int num_section_sc2, int num_zone_cable_sc2, int num_etat_lim_sc2,
                                               const vek_label_32& label_situation,
                                               const vek_label_32& label_etat_limite,
                                               const vek_triplet& deform_section, bool& justifie) {
  constexpr double pi = std::numbers::pi;
  double rayon_enrobage = vek_par_double_non_renseigne;
  double contrainte_limite = vek_par_double_non_renseigne;
  vek_nom_32 nom_materiau = vek_par_chaine_non_renseigne;
  const vek_zone_generalisee* zone_beton = nullptr;

  // 1. The coating radius, the concrete zone and its material. An external
  // tendon has no concrete around it: nothing to check, the note says so.
  const std::string lieu_exterieur = vek_lieu_precontrainte_exterieure(nom_section, nom_cable);
  if (!lieu_exterieur.empty()) {
    utl_02_ecrire_puce("Cable " + std::string(nom_cable.trim()) + " : cable exterieur " + lieu_exterieur +
                       ", sans beton autour : zone d'enrobage sans objet");
    return;
  }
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
  const int num_zone_beton_sc2 = zone_beton->get_numero_zone_sc2();

  // 3. Only a prestressed concrete is checked.
  if (vek_type_materiau(nom_materiau.vue()) != loc_beton_precontraint) return;

  // 4. The limit stress: a tension of the situation's coefficient times
  // fctm(t) (EN 1992-1-1 7.3.1 and Table 7.1N: decompression, no tension,
  // for a coefficient 0), so -k fctm(t) with stresses positive in compression.
  if (const vek_situation_beton_ec* s = loc_situation_beton_ec(nom_materiau.vue(), label_situation)) {
    const double fctmj = s->m_le_beton_ec.resistance_moyenne_traction_age_etude();
    if (est_renseigne_double(fctmj)) {
      double coefficient = vek_par_double_non_renseigne;
      if (label_etat_limite == "ELS_CAR")
        coefficient = s->m_coeff_sigma_min_enrobage_els_car;
      else if (label_etat_limite == "ELS_FRE")
        coefficient = s->m_coeff_sigma_min_enrobage_els_fre;
      else if (label_etat_limite == "ELS_QP")
        coefficient = s->m_coeff_sigma_min_enrobage_els_qp;
      else
        vek_assert(false, "Vek_Justifier_zone_enrobage_precontrainte : Cas impossible 3");
      if (est_renseigne_double(coefficient)) contrainte_limite = 0.0 - fctmj * coefficient;
    }
  }

  // 5. No limit: nothing to check.
  if (!est_renseigne_double(contrainte_limite)) return;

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

  // 7. Ten points on the circle, at 36 degrees to 360 degrees, each with the
  // stress of the uncracked concrete at its strain. A point outside the
  // concrete (beyond the outline, in a hollow or a duct: a tendon near a
  // face) stands for the concrete's edge in its direction: the point where
  // its ray from the tendon leaves the concrete is checked instead; a
  // direction without concrete is not checked, and a coating zone of which
  // no point is checked is not justified. A strain beyond a bound of the law
  // exceeds the law's limit.
  int num_materiau_beton = sc2_par_sans_materiau;
  sc2_lire_num_materiau(num_section_sc2, num_zone_beton_sc2, num_materiau_beton, ier);
  double epsilon_min = 0.0, epsilon_max = 0.0;
  sc2_lire_bornes_loi(num_materiau_beton, num_etat_lim_sc2, epsilon_min, epsilon_max, ier);
  const vek_zone& beton = *vek_zone_de(zone_beton);
  int nb_points_au_bord = 0;
  int nb_points_sans_beton = 0;
  for (int index_point_extreme = 1; index_point_extreme <= loc_nb_points_enrobage; ++index_point_extreme) {
    const double angle = (2 * index_point_extreme) * pi / loc_nb_points_enrobage;
    double yp = y + rayon_enrobage * std::cos(angle);
    double zp = z + rayon_enrobage * std::sin(angle);
    if (!loc_dans_beton(beton, yp, zp)) {
      const std::optional<loc_point_yz> bord = loc_sortie_beton(beton, {y, z}, {yp, zp});
      if (!bord) {
        ++nb_points_sans_beton;
        continue;
      }
      ++nb_points_au_bord;
      yp = (*bord)[0];
      zp = (*bord)[1];
    }
    const double epsilon = loc_deformation_point(num_section_sc2, num_zone_beton_sc2, yp, zp, deform_section);
    sc2_ier ier_contrainte{};
    const double sigma = loc_contrainte_non_fissuree(num_section_sc2, num_zone_beton_sc2, num_materiau_beton,
                                                     num_etat_lim_sc2, epsilon, ier_contrainte);
    if (ier_contrainte[0] != 0) {
      const double borne = ier_contrainte[0] == err_epsilon_min ? epsilon_min : epsilon_max;
      loc_puces_depassement("Deformation", yp, zp, "Valeur deformation        :", epsilon,
                            "Valeur deformation limite :", borne);
      justifie = false;
    } else if (sigma < contrainte_limite) {
      loc_puces_depassement("Contrainte", yp, zp, "Valeur contrainte        :", sigma, "Valeur contrainte limite :",
                            contrainte_limite);
      justifie = false;
    }
  }
  const std::string debut = "Cable " + std::string(nom_cable.trim()) + " : ";
  const std::string sur_10 = " des " + std::to_string(loc_nb_points_enrobage) + " points du cercle d'enrobage ";
  if (nb_points_au_bord > 0)
    utl_02_ecrire_puce(debut + std::to_string(nb_points_au_bord) + sur_10 +
                       "hors du beton, verifies au bord du beton sur leur rayon depuis le cable");
  if (nb_points_sans_beton > 0)
    utl_02_ecrire_puce(debut + std::to_string(nb_points_sans_beton) + sur_10 +
                       "sans beton sur leur rayon depuis le cable, non verifies");
  if (nb_points_sans_beton == loc_nb_points_enrobage) {
    utl_02_ecrire_puce(debut + "aucun point de la zone d'enrobage dans le beton, zone non justifiee");
    justifie = false;
  }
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
    if (issue == vek_issue_equilibre::non_equilibre) {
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
