// Stress-strain laws of the three steels for one limit state, created in the
// section-mechanics store through its law builders (sc2_lois.hpp).
#include "mechanics/store/sc2_lois.hpp"
#include "materials/vek_aciers_ec.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "reader/vek_utilit.hpp"

// Turns steel data into stress-strain laws and passes each one to an sc2 builder under a material
// number and a limit state number. The bilinear path has two steps: a points function fills a
// vek_loi_bilineaire, then vek_loi_acier_bilineaire hands it over with its admissible stress as
// the limit on both sides. Tension limits go in with a minus sign and compression limits with a
// plus sign. Nothing is stored here, and ier goes to the builder without being read.
void vek_loi_acier_lineaire_els(int no_materiau, int no_etat_limite, double module_elasticite,
                                double sigma_lim_traction, double sigma_lim_compression, bool travail_en_compression,
                                int type_trou, vek_ier& ier) {
  // Both bounds start unlimited, and an unset limit leaves its side that way. Without compression,
  // the compression limit given by the caller is not looked at.
  double sigma_min = sc2_par_sans_limite;
  double sigma_max = sc2_par_sans_limite;
  int type_loi = loi_par_compression_nulle;
  if (travail_en_compression) {
    type_loi = loi_par_lineaire;
    if (est_renseigne_double(sigma_lim_compression)) sigma_max = sigma_lim_compression;
  }
  if (est_renseigne_double(sigma_lim_traction)) sigma_min = -sigma_lim_traction;
  sc2_loi_lin_bilin(no_materiau, no_etat_limite, type_loi, module_elasticite, sigma_min, sigma_max, type_trou, ier);
}

// f_rupture equals f_palier, so the second branch is flat, and it ends at twice the yield strain.
// For f = 500, a partial factor of 1.15 and a modulus of 200000, the plateau is 434.8 from strain
// 0.00217 to 0.00435.
void vek_loi_acier_plateau(int no_materiau, int no_etat_limite, double limite_elasticite_garantie,
                           double module_elasticite, double coefficient_partiel, bool limites,
                           double sigma_lim_traction, double sigma_lim_compression, bool travail_en_compression,
                           int type_trou, vek_ier& ier) {
  const double f = limite_elasticite_garantie;
  const double epsilon_palier = f / coefficient_partiel / module_elasticite;
  const double f_palier = f / coefficient_partiel;
  const double epsilon_rupture = 2.0 * f / coefficient_partiel / module_elasticite;
  const double f_rupture = f / coefficient_partiel;
  sc2_loi_elastoplastique_avec_bornes(no_materiau, no_etat_limite, epsilon_palier, f_palier, epsilon_rupture,
                                      f_rupture, limites, -sigma_lim_traction, sigma_lim_compression,
                                      travail_en_compression, type_trou, ier);
}

namespace {

// The admissible stress at the strain c epsilon_u of the law through
// (epsilon_p, f_p) and (epsilon_u, f_r). At c epsilon_u = epsilon_u it is f_r
// itself: the interpolation, f_p - (f_p - f_r), may round above f_r when f_r
// exceeds 2 f_p, and a limit above the law's top would leave it unbounded.
double loc_f_lim(const vek_loi_bilineaire& p, double module_elasticite, double c) {
  // The admissible strain comes before yield, so the stress lies on the elastic line and not on
  // the second branch.
  if (p.epsilon_p > c * p.epsilon_u) return c * module_elasticite * p.epsilon_u;
  if (c * p.epsilon_u == p.epsilon_u) return p.f_r;
  // With f_p = 434.8, f_r = 469.6, epsilon_p = 0.00217, epsilon_u = 0.05 and c = 0.9, the strain
  // 0.045 gives about 465.9. For c up to 1 and a positive epsilon_u, equal strains have already
  // left by one of the tests above, so the divisor is not zero.
  return p.f_p - (p.f_p - p.f_r) * (p.epsilon_p - c * p.epsilon_u) / (p.epsilon_p - p.epsilon_u);
}

}  // namespace

vek_loi_bilineaire vek_points_loi_bilineaire(double limite_elasticite_garantie, double module_elasticite,
                                             double epsilon_rupture, double coefficient_contrainte_ultime,
                                             double coefficient_deformation_admissible, double coefficient_partiel) {
  const double f = limite_elasticite_garantie;
  vek_loi_bilineaire p{};
  p.epsilon_p = f / coefficient_partiel / module_elasticite;
  p.f_p = f / coefficient_partiel;
  p.epsilon_u = epsilon_rupture;
  p.f_r = coefficient_contrainte_ultime * f / coefficient_partiel;
  // This must come last, as loc_f_lim reads the four fields set above.
  p.f_lim = loc_f_lim(p, module_elasticite, coefficient_deformation_admissible);
  return p;
}

vek_loi_bilineaire vek_points_loi_plastique_acier_charpente(double limite_elasticite_garantie,
                                                            double module_elasticite, double epsilon_rupture,
                                                            double coefficient_partiel) {
  const double f = limite_elasticite_garantie;
  vek_loi_bilineaire p{};
  p.epsilon_p = f / coefficient_partiel / module_elasticite;
  p.f_p = f / coefficient_partiel;
  p.epsilon_u = epsilon_rupture;
  p.f_r = 1.01 * p.f_p;
  // With c = 1 the limit is f_r, or the elastic stress at epsilon_u if rupture comes before yield.
  p.f_lim = loc_f_lim(p, module_elasticite, 1.0);
  return p;
}

void vek_loi_acier_bilineaire(int no_materiau, int no_etat_limite, const vek_loi_bilineaire& points,
                              bool travail_en_compression, int type_trou, vek_ier& ier) {
  sc2_loi_elastoplastique_avec_bornes(no_materiau, no_etat_limite, points.epsilon_p, points.f_p, points.epsilon_u,
                                      points.f_r, true, -points.f_lim, points.f_lim, travail_en_compression,
                                      type_trou, ier);
}

// The partial factor is applied here, to the yield strength alone; the modulus and the rupture
// strain go on unfactored.
void vek_loi_acier_plastique_parfaite_elu(int no_materiau, int no_etat_limite, double limite_elasticite_garantie,
                                          double module_elasticite, double epsilon_rupture,
                                          double coefficient_partiel, bool travail_en_compression, vek_ier& ier) {
  const double f_yd = limite_elasticite_garantie / coefficient_partiel;
  sc2_loi_passif_ec2_elu(no_materiau, no_etat_limite, module_elasticite, f_yd, f_yd, epsilon_rupture,
                         travail_en_compression, ier);
}
