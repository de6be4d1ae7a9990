// Public interface: prestressing tendons. A tendon is a scatter zone of one
// point inside a mother zone (the concrete around its duct), or an external
// tendon with no concrete around it (no mother, or a hollow); its law is used
// through the law modification (rho, epsilon_a, epsilon_b, epsilon_p) and the
// tendon strains (epsilon_m, epsilon_z) of its zone state, set here through
// its life: tensioned, reset, grouted, then brought to its permanent state.
#include <cmath>
#include <vector>

#include "mechanics/store/sc2_sections_interne.hpp"
#include "mechanics/store/sc2_solveurs.hpp"

namespace {

// The tendon's law modification and strains as one record.
struct loc_etat_cable {
  double rho = 1.0, epsilon_a = 0.0, epsilon_b = 0.0, epsilon_p = 0.0, epsilon_m = 0.0, epsilon_z = 0.0;
};

loc_etat_cable loc_lire(const gbd_zone& zone) {
  loc_etat_cable e;
  gbd_zone_lire_modif_loi(zone, e.rho, e.epsilon_a, e.epsilon_b, e.epsilon_p);
  gbd_zone_lire_epsilon_m_z(zone, e.epsilon_m, e.epsilon_z);
  return e;
}

void loc_fixer(gbd_zone& zone, const loc_etat_cable& e) {
  gbd_zone_fixer_modif_loi(zone, e.rho, e.epsilon_a, e.epsilon_b, e.epsilon_p);
  gbd_zone_fixer_epsilon_m_z(zone, e.epsilon_m, e.epsilon_z);
}

// A law of the tendon's material; (54030, material) when it is missing.
gbd_loi* loc_loi_cable(int num_materiau, int num_etat_lim, sc2_ier& ier_2) {
  gbd_loi* loi = sc2_int_chercher_loi(num_materiau, num_etat_lim, ier_2);
  if (loi == nullptr) ier_2 = {err_non_loi_cable, num_materiau};
  return loi;
}

// The strain at which the tendon's law gives sigma. Beyond the law's reach,
// the elastic strain of sigma, over the law's modulus at zero strain on the
// side of sigma (the left limit at 0 for a tension, negative), recorded in
// *opt_plafonnes when given; false when that modulus is not positive or
// sigma, the strain or its stress not finite, so that no strain stands for
// sigma.
bool loc_deformation_cable(const gbd_loi& loi, double sigma, int num_zone, double& epsilon,
                           std::vector<sc2_cable_plafonne>* opt_plafonnes) {
  epsilon = 0.0;
  if (!std::isfinite(sigma)) return false;
  if (rdm_chercher_deformation_materiau(loi, sigma, epsilon)) return true;
  const double module = rdm_young_origine(loi, sigma < 0.0);
  if (!(module > 0.0)) return false;
  const double elastique = sigma / module;
  const double sigma_loi = rdm_contrainte_materiau(loi, elastique);
  if (!std::isfinite(elastique) || !std::isfinite(sigma_loi)) return false;
  epsilon = elastique;
  if (opt_plafonnes != nullptr) opt_plafonnes->push_back({num_zone, sigma, sigma_loi});
  return true;
}

// The strain at which the final law gives the stress s that the permanent
// law gives at epsilon: epsilon itself where the final law gives s there
// (the same law, or a flat part of it where every strain gives s), else as
// loc_deformation_cable finds it.
bool loc_deformation_finale(const gbd_loi& loi_finale, double s, double epsilon, int num_zone, double& resultat,
                            std::vector<sc2_cable_plafonne>* opt_plafonnes) {
  if (rdm_contrainte_materiau(loi_finale, epsilon) == s) {
    resultat = epsilon;
    return true;
  }
  return loc_deformation_cable(loi_finale, s, num_zone, resultat, opt_plafonnes);
}

// How a grouting sets the tendon's state from its own and the section strain e0 at its point.
enum class loc_methode { retour_etat_zero, bp_ec };

void loc_injecter(int num_section, int num_zone_cable, loc_methode methode, double rho_cable,
                  std::span<const double> deform_section, sc2_ier& ier_2) {
  sc2_int_sur_zone(num_section, num_zone_cable, "SC2_Injecter_Cable", ier_2, [&](gbd_section& section,
                                                                                  gbd_zone& cable) {
    if (!sc2_int_taille_3(deform_section.size(), err_dim_deform, ier_2)) return;
    if (gbd_zone_nbre_points(cable) != 1) {
      ier_2 = {err_pts_cable, 0};
      return;
    }
    if (!gbd_zone_est_active(cable)) {
      ier_2 = {err_cable_inactif, 0};
      return;
    }
    gbd_zone* mere = nullptr;
    gbd_sect_pt_zone_mere(section, cable, mere, ier_2, true);
    if (ier_2[0] != 0) return;
    sc2_matrice yz(2, 1);
    gbd_sect_yz_zone_courant(section, cable, yz, ier_2);
    if (ier_2[0] != 0) return;
    // The strain of the section plane at the tendon, as the surrounding concrete sees it.
    double e0 = 0.0, e = 0.0, de = 0.0;
    rdm_deformation_point_zone(section, *mere, {yz(0, 0), yz(1, 0)}, sc2_int_tableau<3>(deform_section), e0, e, de);
    loc_etat_cable etat = loc_lire(cable);
    etat.epsilon_a = etat.epsilon_m - e0;
    if (methode == loc_methode::retour_etat_zero) {
      etat.rho = 1.0;
      etat.epsilon_p = etat.epsilon_a;
      etat.epsilon_z = 0.0;
    } else {
      etat.rho = rho_cable;
    }
    loc_fixer(cable, etat);
  });
}

// The modular ratio n = E / Ec of a tendon of final modulus E to the concrete
// it is grouted in: Ec the modulus of the host's final law at the strain
// sc2_par_deformation_module_beton; false, with (54070, host zone), when that
// modulus is not positive.
bool loc_equivalence_hote(const gbd_zone& mere, double e_finale, int num_el_final, double& n, sc2_ier& ier_2) {
  const gbd_loi* loi_finale_mere = sc2_int_chercher_loi(gbd_zone_num_materiau(mere), num_el_final, ier_2);
  if (loi_finale_mere == nullptr) return false;
  const double e_beton = rdm_young_materiau(*loi_finale_mere, sc2_par_deformation_module_beton);
  if (!(e_beton > 0.0) || !std::isfinite(e_beton)) {
    ier_2 = {err_module_beton_cable, gbd_zone_num_zone(mere)};
    return false;
  }
  n = e_finale / e_beton;
  return true;
}

// New state of one active tendon in the permanent state (laws Lp, Lf of
// modulus E at zero strain on the tension side). The part that grouting binds
// (rho) follows the concrete from state 0, where its strain is epsilon_a =
// (Lp(em) - n s2) / E, s2 the host's stress at the tendon and n = E / Ec the
// ratio to the host's own modulus: at the plane of the permanent equilibrium
// it is back at the tendon's permanent stress Lp(em). The part that grouting
// leaves free (1 - rho) keeps that stress: epsilon_p is the strain at which Lf
// gives Lp(em). A tendon whose final law reaches neither Lp(em) nor Lp(eb) is
// recorded once in *opt_plafonnes.
void loc_etat_permanent_cable(gbd_section& section, gbd_zone& cable, const gbd_loi& loi_perm, const gbd_loi& loi_finale,
                              double e_finale, int num_el_perm, int num_el_final, double rho_non_injecte,
                              double rho_injecte, sc2_ier& ier_2, std::vector<sc2_cable_plafonne>* opt_plafonnes) {
  if (gbd_zone_nbre_points(cable) != 1) {
    ier_2 = {err_pts_cable, gbd_zone_num_zone(cable)};
    return;
  }
  loc_etat_cable etat = loc_lire(cable);
  const double rho = etat.rho == 0.0 ? rho_non_injecte : rho_injecte;
  const double s1 = rdm_contrainte_materiau(loi_perm, etat.epsilon_m);
  // The stress of the host at the tendon; an external tendon (no mother, or a
  // mother without material: a hollow) has no concrete around it, so none.
  double s2 = 0.0, n = 0.0;
  if (gbd_zone_num_mere(cable) != sc2_par_sans_mere) {
    gbd_zone* mere = nullptr;
    gbd_sect_pt_zone_mere(section, cable, mere, ier_2, true);
    if (ier_2[0] != 0) return;
    if (gbd_zone_num_materiau(*mere) != sc2_par_sans_materiau) {
      gbd_loi* loi_mere = sc2_int_chercher_loi(gbd_zone_num_materiau(*mere), num_el_perm, ier_2);
      if (loi_mere == nullptr) return;
      double ds2 = 0.0;
      rdm_contrainte_point_zone(*mere, *loi_mere, etat.epsilon_m - etat.epsilon_a, s2, ds2, ier_2);
      if (ier_2[0] != 0) return;
      if (!loc_equivalence_hote(*mere, e_finale, num_el_final, n, ier_2)) return;
    }
  }
  const double epsilon_a = (s1 - n * s2) / e_finale;
  const int num_zone = gbd_zone_num_zone(cable);
  std::vector<sc2_cable_plafonne> plafonnes;
  double epsilon_b = 0.0, epsilon_p = 0.0;
  if (!loc_deformation_finale(loi_finale, rdm_contrainte_materiau(loi_perm, etat.epsilon_b), etat.epsilon_b, num_zone,
                              epsilon_b, &plafonnes) ||
      !loc_deformation_finale(loi_finale, s1, etat.epsilon_m, num_zone, epsilon_p, &plafonnes)) {
    ier_2 = {err_non_epsilon, num_zone};
    return;
  }
  if (opt_plafonnes != nullptr && !plafonnes.empty()) opt_plafonnes->push_back(plafonnes.front());
  loc_fixer(cable, {rho, epsilon_a, epsilon_b, epsilon_p, etat.epsilon_m, 0.0});
}

}  // namespace

void sc2_tendre_cable(int num_section, int num_etat_lim, bool prec_iso_incluse, std::span<const int> num_zones_cables,
                      std::span<const double> tab_sigma, sc2_ier& ier_2,
                      std::vector<sc2_cable_plafonne>* opt_plafonnes) {
  sc2_int_sur_section(num_section, "SC2_Tendre_Cable", ier_2, [&](gbd_section& section) {
    if (num_zones_cables.size() != tab_sigma.size()) {
      ier_2 = {err_dim_tab, static_cast<int>(num_zones_cables.size())};
      return;
    }
    for (std::size_t i = 0; i < num_zones_cables.size(); ++i) {
      const int num_zone = num_zones_cables[i];
      gbd_zone* cable = nullptr;
      gbd_sect_chercher_zone(section, num_zone, &cable, &ier_2);
      if (ier_2[0] != 0) return;
      if (gbd_zone_nbre_points(*cable) != 1) {
        ier_2 = {err_pts_cable, num_zone};
        return;
      }
      gbd_zone_fixer_activation(*cable, true);
      const gbd_loi* loi = loc_loi_cable(gbd_zone_num_materiau(*cable), num_etat_lim, ier_2);
      if (loi == nullptr) return;
      double e = 0.0;
      if (!loc_deformation_cable(*loi, tab_sigma[i], num_zone, e, opt_plafonnes)) {
        ier_2 = {err_non_epsilon, num_zone};
        return;
      }
      loc_fixer(*cable, {0.0, e, prec_iso_incluse ? e : 0.0, e, e, 0.0});
    }
  });
}

void sc2_reinitialiser_cable(int num_section, std::span<const int> num_zones_cables, sc2_ier& ier_2) {
  sc2_int_sur_section(num_section, "SC2_Reinitialiser_Cable", ier_2, [&](gbd_section& section) {
    for (const int num_zone : num_zones_cables) {
      gbd_zone* cable = nullptr;
      gbd_sect_chercher_zone(section, num_zone, &cable, &ier_2);
      if (ier_2[0] != 0) return;
      loc_fixer(*cable, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    }
  });
}

void sc2_injecter_cable_methode_retour_etat_zero(int num_section, int num_zone_cable,
                                                 std::span<const double> deform_section, sc2_ier& ier_2) {
  loc_injecter(num_section, num_zone_cable, loc_methode::retour_etat_zero, 1.0, deform_section, ier_2);
}

void sc2_injecter_cable_methode_bp_ec(int num_section, int num_zone_cable, double rho_cable,
                                      std::span<const double> deform_section, sc2_ier& ier_2) {
  loc_injecter(num_section, num_zone_cable, loc_methode::bp_ec, rho_cable, deform_section, ier_2);
}

void sc2_etat_permanent(int num_section, int num_materiau, int num_el_perm, int num_el_final, double rho_non_injecte,
                        double rho_injecte, sc2_ier& ier_2,
                        std::vector<sc2_cable_plafonne>* opt_plafonnes) {
  sc2_int_sur_section(num_section, "SC2_Etat_Permanent", ier_2, [&](gbd_section& section) {
    const gbd_loi* loi_perm = loc_loi_cable(num_materiau, num_el_perm, ier_2);
    if (loi_perm == nullptr) return;
    const gbd_loi* loi_finale = loc_loi_cable(num_materiau, num_el_final, ier_2);
    if (loi_finale == nullptr) return;
    // The strains come out divided by the final law's modulus at zero strain
    // on the side of the tensions, which must be positive (so that the
    // elastic strain of a stress beyond the law's reach exists).
    const double e_finale = rdm_young_origine(*loi_finale, true);
    if (!(e_finale > 0.0) || !std::isfinite(e_finale)) {
      ier_2 = {err_module_cable, num_materiau};
      return;
    }
    std::vector<gbd_zone*> cables;
    gbd_zone* zone = nullptr;
    gbd_sect_premiere_zone(section, &zone);
    for (int i = 0; i < gbd_sect_nbre_zones(section); ++i) {
      if (gbd_zone_est_active(*zone) && gbd_zone_num_materiau(*zone) == num_materiau) cables.push_back(zone);
      gbd_sect_zone_suivante(section, &zone);
    }
    if (cables.empty()) {
      ier_2 = {err_non_cable, num_materiau};
      return;
    }
    for (gbd_zone* cable : cables) {
      loc_etat_permanent_cable(section, *cable, *loi_perm, *loi_finale, e_finale, num_el_perm, num_el_final,
                               rho_non_injecte, rho_injecte, ier_2, opt_plafonnes);
      if (ier_2[0] != 0) return;
    }
  });
}
