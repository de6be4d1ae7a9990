// Public interface: computations on a section and queries of points and laws.
#include <algorithm>
#include <cmath>

#include "mechanics/store/sc2_axes_principaux.hpp"
#include "mechanics/store/sc2_gbd_loi_lst.hpp"
#include "mechanics/store/sc2_sections_interne.hpp"
#include "mechanics/store/sc2_solveurs.hpp"
#include "platform/format.hpp"

namespace {

// The rounding of a zero relative to its scale: a centroid coordinate within
// ten times it of the section's radius of gyration is zero (a circle's
// centroid at 1e-17 m), whatever the section's size.
constexpr double tolerance_e_iyz = 1.0E-12;
// Width of the bracket that ends the search of the limit resisting factor.
constexpr double precision = 1.0E-5;
// Halvings of that bracket: enough to bring any finite bracket below `precision`.
constexpr int loc_max_bissections = 2200;

// Sizes of a strain plane then of a force triple.
bool loc_tailles_plan_efforts(std::size_t plan, std::size_t efforts, sc2_ier& ier_2) {
  return sc2_int_taille_3(plan, err_dim_deform, ier_2) && sc2_int_taille_3(efforts, err_dim_effort, ier_2);
}

void loc_copier(const std::array<double, 3>& a, std::span<double> v) { std::copy(a.begin(), a.end(), v.begin()); }

// A centroid coordinate v (m), or 0 when it lies within rounding of zero at
// the size of its section: ten times tolerance_e_iyz of the radius of
// gyration of inertias iy + iz (any two perpendicular ones) over the area a.
double loc_coordonnee_sans_arrondi(double v, double iy, double iz, double a) {
  const double giration = std::sqrt((std::abs(iy) + std::abs(iz)) / std::abs(a));
  return std::abs(v) <= 10.0 * tolerance_e_iyz * giration ? 0.0 : v;
}

// The box of the section's points, in its own axes (the origin alone
// without points).
struct loc_boite_points {
  double y_min = 0.0, y_max = 0.0, z_min = 0.0, z_max = 0.0;

  // The middle of the box: a point of the section, about which its
  // characteristics are integrated, exactly on an axis of symmetry of the
  // points along those axes (a symmetric section keeps its centroid at an
  // exact 0).
  std::array<double, 2> centre() const { return {(y_min + y_max) / 2.0, (z_min + z_max) / 2.0}; }
  // The larger side of the box (m).
  double etendue() const { return std::max(y_max - y_min, z_max - z_min); }
  // The largest magnitude of a coordinate of the points (m).
  double coordonnee_maximale() const {
    return std::max({std::abs(y_min), std::abs(y_max), std::abs(z_min), std::abs(z_max)});
  }
};

// What a place as written may be off by, relative to the largest magnitude of
// the coordinates: four rounding steps of a double, the numbers placing a
// point (a centre and a radius, a start and a step) being known to one step
// and the place made from them to a few.
constexpr double loc_arrondi_place = 0x1p-50;

loc_boite_points loc_boite(const gbd_section& section) {
  loc_boite_points b;
  bool vide = true;
  for (const maillon<gbd_point>* m = section.lst_points.deb_lst; m != nullptr; m = m->fils) {
    const double y = m->elt.yz_point[0], z = m->elt.yz_point[1];
    if (vide || y < b.y_min) b.y_min = y;
    if (vide || y > b.y_max) b.y_max = y;
    if (vide || z < b.z_min) b.z_min = z;
    if (vide || z > b.z_max) b.z_max = z;
    vide = false;
  }
  return b;
}

// Whether a point of the section was placed as written elsewhere than as read.
bool loc_places_ecrites_autres(const gbd_section& section) {
  for (const maillon<gbd_point>* m = section.lst_points.deb_lst; m != nullptr; m = m->fils)
    if (m->elt.yz_ecrit != m->elt.yz_point) return true;
  return false;
}

// Puts every point of the section at its place as written and its place as
// read where that was: twice, the section is as it was.
void loc_echanger_places(gbd_section& section) {
  for (maillon<gbd_point>* m = section.lst_points.deb_lst; m != nullptr; m = m->fils)
    std::swap(m->elt.yz_point, m->elt.yz_ecrit);
}

// The second moments about the centroid from the stiffness terms m1 to m6
// (K11, K12, K22, K13, K23, K33) about the point p, with the centroid from p
// (y, z) and what bounds their rounding for a section of that box.
struct loc_moments_centraux {
  double y = 0.0, z = 0.0;
  sc2_inerties_centrales inerties;
};

loc_moments_centraux loc_moments(const std::array<double, 6>& m, const loc_boite_points& boite) {
  loc_moments_centraux c;
  c.y = -m[3] / m[0];
  c.z = m[1] / m[0];
  c.inerties = {m[2] - m[1] * m[1] / m[0],          m[5] - m[3] * m[3] / m[0], m[1] * m[3] / m[0] - m[4], m[0],
                boite.etendue(), loc_arrondi_place * boite.coordonnee_maximale()};
  return c;
}

// The stiffness terms of the section at the strain plane d of its own axes,
// prepared for the limit state about the middle of its box, and that box.
// The caller's load frame is put back at once.
bool loc_rigidites(gbd_section& section, int num_etat_lim, const std::array<double, 3>& d, loc_boite_points& boite,
                   std::array<double, 6>& m, sc2_ier& ier_2) {
  boite = loc_boite(section);
  const std::array<double, 2> p = boite.centre();
  const std::array<double, 5> repere = section.repere;
  gbd_sect_fixer_repere_solls(section, p[0], p[1], 0.0, 1.0, 0.0);
  eff_section_calcul(section, num_etat_lim, ier_2);
  section.repere = repere;
  if (ier_2[0] != 0) return false;
  std::array<double, 3> f{};
  eff_efforts_section({d[0] + d[1] * p[1] - d[2] * p[0], d[1], d[2]}, f, &m, ier_2);
  return ier_2[0] == 0;
}

// Area of a zone prepared for a limit state.
void loc_surface_zone(int num_section, int num_zone, int num_etat_lim, double& surface, std::string_view nom,
                      sc2_ier& ier_2) {
  surface = 0.0;
  sc2_int_sur_zone(num_section, num_zone, nom, ier_2, [&](gbd_section& section, gbd_zone&) {
    eff_section_calcul(section, num_etat_lim, ier_2);
    if (ier_2[0] == 0) surface = eff_surface_zone(num_zone);
  });
}

}  // namespace

// ---- Equilibrium and forces

void sc2_solliciter_section(bool bornes, int num_section, int num_etat_lim, std::span<const double> efforts_section,
                            std::span<double> deform_section, sc2_ier& ier_2) {
  sc2_int_sur_section(num_section, "SC2_Solliciter_Section", ier_2, [&](gbd_section& section) {
    if (!loc_tailles_plan_efforts(deform_section.size(), efforts_section.size(), ier_2)) return;
    eff_section_calcul(section, num_etat_lim, ier_2);
    if (ier_2[0] != 0) return;
    if (sc2_trace_active()) {
      sc2_tracer((fmt_libre() << "   Solliciter section").texte());
      sc2_tracer("");
    }
    std::array<double, 3> d = sc2_int_tableau<3>(deform_section);
    eff_solliciter_section(bornes, sc2_int_tableau<3>(efforts_section), d, ier_2);
    loc_copier(d, deform_section);
  });
}

void sc2_deformer_section(int num_section, int num_etat_lim, std::span<const double> deform_section,
                          std::span<double> efforts_section, sc2_ier& ier_2) {
  std::fill(efforts_section.begin(), efforts_section.end(), 0.0);
  sc2_int_sur_section(num_section, "SC2_Deformer_Section", ier_2, [&](gbd_section& section) {
    if (!loc_tailles_plan_efforts(deform_section.size(), efforts_section.size(), ier_2)) return;
    eff_section_calcul(section, num_etat_lim, ier_2);
    if (ier_2[0] != 0) return;
    std::array<double, 3> f{};
    eff_efforts_section(sc2_int_tableau<3>(deform_section), f, nullptr, ier_2);
    if (ier_2[0] == 0) loc_copier(f, efforts_section);
  });
}

void sc2_solliciter_permanent_section(bool bornes, int num_section, int num_etat_lim,
                                      std::span<const double> efforts_permanents_section,
                                      std::span<double> deform_permanent_section, sc2_tab_deform& tab_deform_section,
                                      int& nb_tab_deform_section, sc2_ier& ier_2) {
  sc2_int_sur_section(num_section, "SC2_Solliciter_Permanent_Section", ier_2, [&](gbd_section& section) {
    if (!loc_tailles_plan_efforts(deform_permanent_section.size(), efforts_permanents_section.size(), ier_2)) return;
    eff_g_section_calcul(section, num_etat_lim, ier_2);
    if (ier_2[0] != 0) return;
    std::array<double, 3> d = sc2_int_tableau<3>(deform_permanent_section);
    eff_solliciter_permanent_section(bornes, sc2_int_tableau<3>(efforts_permanents_section), d, tab_deform_section,
                                     nb_tab_deform_section, ier_2);
    loc_copier(d, deform_permanent_section);
  });
}

void sc2_solliciter_final_section(bool bornes, int num_section, int num_etat_lim,
                                  const sc2_tab_deform& tab_deform_section, int nb_tab_deform_section,
                                  std::span<const double> efforts_totaux_section,
                                  std::span<double> deform_final_section, sc2_ier& ier_2) {
  sc2_int_sur_section(num_section, "SC2_Solliciter_Final_Section", ier_2, [&](gbd_section& section) {
    if (!loc_tailles_plan_efforts(deform_final_section.size(), efforts_totaux_section.size(), ier_2)) return;
    if (nb_tab_deform_section < 0 || nb_tab_deform_section > sc2_par_nb_max_iterations_fluage) {
      ier_2 = {err_dim_tab, nb_tab_deform_section};
      return;
    }
    eff_g_section_calcul(section, num_etat_lim, ier_2);
    if (ier_2[0] == 0) {
      std::array<double, 3> d = sc2_int_tableau<3>(deform_final_section);
      eff_solliciter_final_section(bornes, tab_deform_section, nb_tab_deform_section,
                                   sc2_int_tableau<3>(efforts_totaux_section), d, ier_2);
      loc_copier(d, deform_final_section);
    }
    eff_g_vider();
  });
}

// ---- Characteristics and areas

void sc2_caracteristiques_mecaniques(int num_section, int num_etat_lim, double& yg, double& zg, double& alpha,
                                     double& e_sx, double& e_iy, double& e_iz,
                                     std::optional<std::span<const double>> opt_deform_section, sc2_ier& ier_2) {
  yg = zg = alpha = e_sx = e_iy = e_iz = 0.0;
  sc2_int_sur_section(num_section, "SC2_Caracteristiques_Mecaniques", ier_2, [&](gbd_section& section) {
    std::array<double, 3> d{0.0, 0.0, 0.0};
    if (opt_deform_section) {
      if (!sc2_int_taille_3(opt_deform_section->size(), err_dim_deform, ier_2)) return;
      d = sc2_int_tableau<3>(*opt_deform_section);
    }
    // Prepared in the section's own axes about a point of the section, not
    // about their origin: the centroid and the inertias are differences of
    // moments that grow with the distance of the section from that point (a
    // section written 30 km from the origin lost its inertias in them).
    // The principal axes are those of the section as written, whose
    // inertias the single precision of a file written without D does not
    // move: at a building's place (30 m), where the points as read are off
    // by 1E-6 m, the rounding of the reading would choose the axes of a
    // square, or turn a rectangle at 45 degrees by 90 (its own axes, and
    // their inertias, are kept where rounding alone turns those as
    // written: sc2_axes_principaux_section). The section is
    // prepared last at its places as read, on which the rest is computed.
    loc_boite_points boite;
    std::array<double, 6> m{};
    std::optional<sc2_inerties_centrales> ecrites;
    if (loc_places_ecrites_autres(section)) {
      loc_echanger_places(section);
      const bool prepare = loc_rigidites(section, num_etat_lim, d, boite, m, ier_2);
      loc_echanger_places(section);
      if (!prepare) return;
      if (m[0] != 0.0) ecrites = loc_moments(m, boite).inerties;
    }
    if (!loc_rigidites(section, num_etat_lim, d, boite, m, ier_2)) return;
    if (m[0] == 0.0) {
      ier_2 = {err_e_sx_nul, num_section};
      return;
    }
    const loc_moments_centraux lus = loc_moments(m, boite);
    const sc2_axes_principaux axes = sc2_axes_principaux_section(lus.inerties, ecrites);
    const std::array<double, 2> p = boite.centre();
    yg = loc_coordonnee_sans_arrondi(p[0] + lus.y, lus.inerties.iy, lus.inerties.iz, m[0]);
    zg = loc_coordonnee_sans_arrondi(p[1] + lus.z, lus.inerties.iy, lus.inerties.iz, m[0]);
    alpha = axes.alpha;
    e_sx = m[0];
    e_iy = axes.i_y;
    e_iz = axes.i_z;
  });
}

void sc2_section_nette_zone(int num_section, int num_zone, int num_etat_lim, double& section_nette, sc2_ier& ier_2) {
  loc_surface_zone(num_section, num_zone, num_etat_lim, section_nette, "SC2_Section_Nette_Zone", ier_2);
}

void sc2_section_brute_zone(int num_section, int num_zone, double& section_brute, sc2_ier& ier_2) {
  loc_surface_zone(num_section, num_zone, sc2_par_etat_lim_brut, section_brute, "SC2_Section_Brute_Zone", ier_2);
}

// ---- Diagram, limit factor and sizing

void sc2_diagramme_interaction(bool bornes, int num_section, int num_etat_lim, const sc2_matrice& mat_plan, double c,
                               sc2_matrice& xy_points, sc2_ier& ier_2) {
  sc2_int_sur_section(num_section, "SC2_Diagramme_Interaction", ier_2, [&](gbd_section& section) {
    dgi_interaction(bornes, section, num_etat_lim, mat_plan, c, xy_points, ier_2);
  });
}

void sc2_effort_resistant_limite(bool bornes, int num_section, int num_etat_lim,
                                 std::span<const double> efforts_section, std::span<const double> delta_efforts,
                                 double k_min, double k_max, double& k, sc2_ier& ier_2) {
  k = 0.0;
  double resultat = 0.0;
  sc2_int_sur_section(num_section, "SC2_Effort_Resistant_Limite", ier_2, [&](gbd_section& section) {
    if (!sc2_int_taille_3(efforts_section.size(), err_dim_effort, ier_2) ||
        !sc2_int_taille_3(delta_efforts.size(), err_dim_effort, ier_2))
      return;
    eff_section_calcul(section, num_etat_lim, ier_2);
    if (ier_2[0] != 0) return;
    const std::array<double, 3> f0 = sc2_int_tableau<3>(efforts_section);
    const std::array<double, 3> df = sc2_int_tableau<3>(delta_efforts);
    double bas = k_min;
    double haut = k_max;
    double essai = k_min;
    // Bisection on the factor; the count of halvings bounds a bracket that would not shrink.
    for (int i = 0; i < loc_max_bissections; ++i) {
      const std::array<double, 3> f{f0[0] + essai * df[0], f0[1] + essai * df[1], f0[2] + essai * df[2]};
      std::array<double, 3> d{0.0, 0.0, 0.0};
      eff_solliciter_section(bornes, f, d, ier_2);
      if (ier_2[0] == 0) {
        bas = essai;
      } else if (ier_2[0] == err_epsilon_lim || ier_2[0] == err_equilibre) {
        if (essai == k_min) {
          ier_2 = {err_k_min, 0};
          return;
        }
        haut = essai;
        ier_2 = {0, 0};
      } else {
        // Not determined (49040): the factor lies on neither side of this
        // one, and the bisection cannot go on.
        return;
      }
      essai = (bas + haut) / 2.0;
      if (std::abs(haut - bas) < precision) break;
    }
    resultat = essai;
  });
  if (ier_2[0] == 0) k = resultat;
}

void sc2_dimensionner(int num_section, std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                      const sc2_matrice& tab_efforts, std::optional<int> opt_choix_base_pref, sc2_ier& ier_2,
                      double* opt_ecart_optimum, double* opt_echelle_aires) {
  sc2_int_sur_section(num_section, "SC2_Dimensionner", ier_2, [&](gbd_section& section) {
    const std::size_t n = tab_num_etat_lim.size();
    if (tab_num_etat.size() != n || static_cast<std::size_t>(tab_efforts.colonnes()) != n) {
      ier_2 = {err_dim_tab, 0};
    } else if (tab_efforts.lignes() != 3) {
      ier_2 = {err_dim_effort, tab_efforts.lignes()};
    } else {
      dim_dimensionner(section, tab_num_etat_lim, tab_num_etat, tab_efforts, opt_choix_base_pref, ier_2,
                       opt_ecart_optimum, opt_echelle_aires);
    }
  });
}

// ---- Point and material queries

void sc2_deformation_point_zone(int num_section, int num_zone, double y, double z,
                                std::span<const double> deform_section, double& epsilon_0, double& epsilon,
                                double& delta_epsilon, sc2_ier& ier_2) {
  epsilon_0 = epsilon = delta_epsilon = 0.0;
  sc2_int_sur_zone(num_section, num_zone, "SC2_Deformation_Point_Zone", ier_2,
                   [&](gbd_section& section, gbd_zone& zone) {
                     if (!sc2_int_taille_3(deform_section.size(), err_dim_deform, ier_2)) return;
                     rdm_deformation_point_zone(section, zone, gbd_sect_yz_repere_solls(section, {y, z}),
                                                sc2_int_tableau<3>(deform_section), epsilon_0, epsilon, delta_epsilon);
                   });
}

namespace {

// The stress at a point of a zone by `contrainte` (the raw law's or the
// equilibrium's), reported under the query's `nom`.
template <typename Contrainte>
void loc_contrainte_point_zone(const char* nom, Contrainte contrainte, int num_section, int num_zone,
                               int num_etat_lim, double epsilon, double& sigma, double& delta_sigma,
                               sc2_ier& ier_2, bool controle_bornes) {
  sigma = delta_sigma = 0.0;
  gbd_section* section = nullptr;
  gbd_zone* zone = nullptr;
  if (loc_chercher_zone(num_section, num_zone, section, zone, ier_2)) {
    if (gbd_loi* loi = sc2_int_chercher_loi(zone->num_materiau, num_etat_lim, ier_2)) {
      contrainte(*zone, *loi, epsilon, sigma, delta_sigma, ier_2, controle_bornes);
      // Beyond a bound without control, the code comes back with nothing recorded.
      if (!controle_bornes && (ier_2[0] == err_epsilon_min || ier_2[0] == err_epsilon_max)) return;
    }
  }
  sc2_int_rapporter(nom, ier_2);
}

}  // namespace

void sc2_contrainte_point_zone(int num_section, int num_zone, int num_etat_lim, double epsilon, double& sigma,
                               double& delta_sigma, sc2_ier& ier_2, bool controle_bornes) {
  loc_contrainte_point_zone("SC2_Contrainte_Point_Zone", rdm_contrainte_point_zone, num_section, num_zone,
                            num_etat_lim, epsilon, sigma, delta_sigma, ier_2, controle_bornes);
}

void sc2_contrainte_equilibre_point_zone(int num_section, int num_zone, int num_etat_lim, double epsilon_0,
                                         double epsilon, double& epsilon_loi, double& sigma, double& delta_sigma,
                                         sc2_ier& ier_2, bool controle_bornes) {
  epsilon_loi = epsilon;
  loc_contrainte_point_zone(
      "SC2_Contrainte_Equilibre_Point_Zone",
      [&](const gbd_zone& zone, const gbd_loi& loi, double e, double& s, double& ds, sc2_ier& ier, bool bornes) {
        rdm_contrainte_equilibre_point_zone(zone, loi, epsilon_0, e, epsilon_loi, s, ds, ier, bornes);
      },
      num_section, num_zone, num_etat_lim, epsilon, sigma, delta_sigma, ier_2, controle_bornes);
}

void sc2_contrainte_materiau(int num_materiau, int num_etat_lim, double epsilon, double& sigma, sc2_ier& ier_2) {
  sigma = 0.0;
  sc2_int_sur_loi(num_materiau, num_etat_lim, "SC2_Contrainte_Materiau", ier_2,
                  [&](gbd_loi& loi) { sigma = rdm_contrainte_materiau(loi, epsilon); });
}

void sc2_deformation_materiau(int num_materiau, int num_etat_lim, double sigma, double& epsilon, sc2_ier& ier_2) {
  epsilon = 0.0;
  sc2_int_sur_loi(num_materiau, num_etat_lim, "SC2_Deformation_Materiau", ier_2, [&](gbd_loi& loi) {
    double e = 0.0;
    rdm_deformation_materiau(loi, sigma, e, ier_2);
    if (ier_2[0] == 0) epsilon = e;
  });
}

void sc2_young_materiau(int num_materiau, int num_etat_lim, double epsilon, double& e, sc2_ier& ier_2) {
  e = 0.0;
  sc2_int_sur_loi(num_materiau, num_etat_lim, "SC2_Young_Materiau", ier_2,
                  [&](gbd_loi& loi) { e = rdm_young_materiau(loi, epsilon); });
}

void sc2_young_origine(int num_materiau, int num_etat_lim, bool traction, double& e, sc2_ier& ier_2) {
  e = 0.0;
  sc2_int_sur_loi(num_materiau, num_etat_lim, "SC2_Young_Origine", ier_2,
                  [&](gbd_loi& loi) { e = rdm_young_origine(loi, traction); });
}

void sc2_etat_point_zone_fluage(int num_section, int num_zone, int num_etat_lim, double coefficient_fluage, double y,
                                double z, std::span<const double> deform_permanent_section,
                                std::span<const double> deform_final_section, double& epsilon_permanent,
                                double& epsilon_final, double& epsilon_fluage, double& sigma_permanent,
                                double& sigma_final, sc2_ier& ier_2) {
  sc2_int_sur_zone(
      num_section, num_zone, "SC2_Etat_Point_Zone_Fluage", ier_2, [&](gbd_section& section, gbd_zone& zone) {
        if (!gbd_zone_est_fluante(zone)) {
          epsilon_permanent = epsilon_final = epsilon_fluage = sigma_permanent = sigma_final = 0.0;
          return;
        }
        if (!sc2_int_taille_3(deform_permanent_section.size(), err_dim_deform, ier_2) ||
            !sc2_int_taille_3(deform_final_section.size(), err_dim_deform, ier_2))
          return;
        const std::array<double, 2> point = gbd_sect_yz_repere_solls(section, {y, z});
        if (gbd_loi* loi = sc2_int_chercher_loi(zone.num_materiau, num_etat_lim, ier_2))
          rdm_etat_point_zone_fluage(*loi, point, coefficient_fluage, sc2_int_tableau<3>(deform_permanent_section),
                                     sc2_int_tableau<3>(deform_final_section), epsilon_permanent, epsilon_fluage,
                                     epsilon_final, sigma_permanent, sigma_final);
      });
}
