// Engineering of the three steels (reinforcing, prestressing, structural):
// the default coefficients of a design situation and the stress-strain laws
// of a limit state, as plain functions of their data.
//
// Stresses and moduli in MPa, strains dimensionless, crack widths in metres.
// A value not given is the largest double (`vek_par_double_non_renseigne`).
// Several constants are single-precision literals widened to double; their
// exact doubles are the values in use. The laws are created in the
// section-mechanics store (compression positive) under (material number,
// limit-state number); its error pair is handed back as the store sets it.
#pragma once

#include <array>

#include "reader/vek_constantes.hpp"

// Modular ratio of the homogenised section of reinforcing and prestressing steel.
inline constexpr double vek_par_coefficient_equivalence_acier = 15.0;

// ---------------------------------------------------------------------------
// Default coefficients of a reinforcing steel
// ---------------------------------------------------------------------------

// Default crack width of both quasi-permanent and frequent combinations, m,
// from the exposure class (code 1 to 15) and the section kind, after
// EN 1992-1-1 7.3.1 Table 7.1N: 0.3 mm for X0 and XC in a reinforced section,
// 0.2 mm for XD and XS in a reinforced section and for X0 and XC in a
// prestressed one; not given elsewhere (XF; XD and XS in a prestressed section).
double vek_ouverture_fissure_defaut_acier(int classe_exposition, bool is_section_ba);

// Cap of the serviceability steel stress by the simplified fatigue criterion, MPa.
double vek_plafond_fatigue_acier(bool is_critere_fatigue_simplifie);

// Ratio of the characteristic-combination stress limit to fyk (EN 1992-1-1
// 7.2(5), k3 = 0.8; 2/3 in a pile).
double vek_coefficient_contrainte_caracteristique_acier(int categorie_zone_section);

// Serviceability tensile stress limit of a reinforcing steel, MPa:
// min(k3 fyk, fatigue cap).
double vek_sigma_lim_els_acier(double fyk, int categorie_zone_section, bool is_critere_fatigue_simplifie);

// A tensile stress limit capped by a crack width w (m) given: min(sigma, 1e6 w) MPa;
// sigma itself when w is not given.
double vek_sigma_lim_fissuration_acier(double sigma, double ouverture_fissure);

// Partial factor gamma_s of a reinforcing or prestressing steel (EN 1992-1-1
// 2.4.2.4 Table 2.1N): 1.0 in accidental and seismic situations (types 4, 5),
// else 1.15.
double vek_coefficient_partiel_acier_ec(int type_situation);

// Elastic modulus Es of a reinforcing steel (EN 1992-1-1 3.2.7(4)), MPa.
inline constexpr double vek_module_elasticite_acier_ec = 200000.0;

// Parameters of the inclined-branch ultimate law of a ductility class
// (EN 1992-1-1 Annex C Table C.1): k = (ft/fy)k, the ratio c of the design to
// the characteristic ultimate strain, and euk.
struct vek_coefficients_classe_acier {
  double k;
  double c;
  double epsilon_uk;
};
// Class 1, 2 or 3 ("T_A", "T_B", "T_C", `vek_par_type_acier_ec_a` ...); any other stops the run.
vek_coefficients_classe_acier vek_coefficients_classe_acier_ec(int type_acier);

// ---------------------------------------------------------------------------
// Default coefficients of a prestressing steel
// ---------------------------------------------------------------------------

// Serviceability tensile stress limit, MPa: 0.8 fpk (the largest tendon stress
// of EN 1992-1-1 5.10.2.1(1) with k1 = 0.8), and in construction (type 3)
// min(0.87 fp0,1k, 0.77 fpk).
double vek_sigma_lim_traction_precontrainte(int type_situation, double fp0_1k, double fpk);

// Elastic modulus Ep by tendon type (`vek_par_type_cable_toron` ...; EN 1992-1-1
// 3.3.6(2), (3)), MPa: 195000 for strand, 205000 for wire and bar; any other
// type stops the run.
double vek_module_elasticite_precontrainte(int type_precontrainte);

// Ratio of the ultimate to the proof stress of the bilinear ultimate law (1.1).
inline constexpr double vek_par_coefficient_contrainte_ult_precontrainte = 1.100000023841858;
// Ratio of the admissible to the ultimate strain of the bilinear ultimate laws of
// reinforcing and prestressing steel (0.9).
inline constexpr double vek_par_coefficient_deformation_adm_acier = 0.8999999761581421;
// Ultimate strain of the bilinear ultimate law of a prestressing steel (0.0222...).
inline constexpr double vek_par_epsilon_rupture_precontrainte = 0.02222222276031971;

// ---------------------------------------------------------------------------
// Default coefficients of a structural steel
// ---------------------------------------------------------------------------

// Elastic modulus E of a structural steel (EN 1993-1-1 3.2.6), MPa.
inline constexpr double vek_module_elasticite_acier_charpente = 210000.0;

// Ultimate strain of a structural steel: 15 fy / E, the least ductility that
// EN 1993-1-1 3.2.2(1) requires (eps_u >= 15 eps_y).
double vek_epsilon_rupture_acier_charpente(double fy, double module_elasticite);

// ---------------------------------------------------------------------------
// Stress-strain laws
// ---------------------------------------------------------------------------

using vek_ier = std::array<int, 2>;

// Linear serviceability law of modulus e: law type 10010 (linear) when the steel
// works in compression, else 10030 (linear in tension, zero in compression).
// A tensile limit given bounds the strain at -sigma_lim_traction / e; a
// compressive limit given bounds it at sigma_lim_compression / e, only when the
// steel works in compression.
void vek_loi_acier_lineaire_els(int no_materiau, int no_etat_limite, double module_elasticite,
                                double sigma_lim_traction, double sigma_lim_compression, bool travail_en_compression,
                                int type_trou, vek_ier& ier);

// Elastic-plateau law: elastic to f / gamma at the strain f / gamma / E, then
// horizontal to twice that strain. With `limites`, the stress limits bound the
// strains where the law reaches -sigma_lim_traction and sigma_lim_compression
// (a limit not given, passed as the largest double, bounds nothing).
void vek_loi_acier_plateau(int no_materiau, int no_etat_limite, double limite_elasticite_garantie,
                           double module_elasticite, double coefficient_partiel, bool limites,
                           double sigma_lim_traction, double sigma_lim_compression, bool travail_en_compression,
                           int type_trou, vek_ier& ier);

// Points of the bilinear ultimate law (EN 1992-1-1 3.2.7(2) curve A, 3.3.6(7)):
// the yield point (epsilon_p = f / gamma / E, f_p = f / gamma), the ultimate
// point (epsilon_u, f_r) and the admissible stress f_lim at the strain
// c epsilon_u: on the inclined branch f_p - (f_p - f_r)(epsilon_p - c epsilon_u) /
// (epsilon_p - epsilon_u), or c E epsilon_u when that strain falls on the
// elastic branch (epsilon_p > c epsilon_u).
struct vek_loi_bilineaire {
  double epsilon_p;
  double f_p;
  double epsilon_u;
  double f_r;
  double f_lim;
};
// With f_r = k f / gamma.
vek_loi_bilineaire vek_points_loi_bilineaire(double limite_elasticite_garantie, double module_elasticite,
                                             double epsilon_rupture, double coefficient_contrainte_ultime,
                                             double coefficient_deformation_admissible, double coefficient_partiel);
// The nearly plastic law of a structural steel: f_r = 1.01 f_p and c = 1, so
// that f_lim = f_r and the bounds fall at +-epsilon_u.
vek_loi_bilineaire vek_points_loi_plastique_acier_charpente(double limite_elasticite_garantie,
                                                            double module_elasticite, double epsilon_rupture,
                                                            double coefficient_partiel);

// Creates the bilinear law through (epsilon_p, f_p) and (epsilon_u, f_r),
// symmetric in compression when the steel works in compression (else zero
// there), bounded where the stress reaches -f_lim and f_lim.
void vek_loi_acier_bilineaire(int no_materiau, int no_etat_limite, const vek_loi_bilineaire& points,
                              bool travail_en_compression, int type_trou, vek_ier& ier);

// Perfectly plastic ultimate law of a reinforcing steel (EN 1992-1-1 3.2.7(2)
// curve B): elastic to f / gamma, horizontal to epsilon_u, bounded in tension
// at -epsilon_u; hole type 2002.
void vek_loi_acier_plastique_parfaite_elu(int no_materiau, int no_etat_limite, double limite_elasticite_garantie,
                                          double module_elasticite, double epsilon_rupture,
                                          double coefficient_partiel, bool travail_en_compression, vek_ier& ier);
