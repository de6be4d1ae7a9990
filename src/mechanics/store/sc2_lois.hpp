// Builders of the stress-strain laws of the materials.
//
// Each builder turns a few characteristic values (modulus, strengths,
// strains) into the piecewise-polynomial law of the store and creates it
// under (material, limit state) through sc2_creer_loi, then sets its hole
// type and strain bounds. Compression is positive, tension negative;
// stresses are in the unit of the strengths given (MPa in this program).
// Every builder takes the material and limit-state numbers first and the
// error pair last, (0, 0) on success; a failure is recorded on the error
// stack under the builder's name after the layers below it. A law whose hole
// type or bounds are refused is removed again.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "mechanics/store/sc2_par_parametres.hpp"

using sc2_ier = std::array<int, 2>;

// Law types of sc2_loi_lin_bilin.
inline constexpr int loi_par_nulle = 10000;              // zero stress
inline constexpr int loi_par_lineaire = 10010;           // stress = e x strain
inline constexpr int loi_par_traction_nulle = 10020;     // linear in compression, zero in tension
inline constexpr int loi_par_compression_nulle = 10030;  // linear in tension, zero in compression

// ---- Multi-linear laws

// The polyline of m points (strains strictly increasing) as m-1 straight
// intervals, the first and last continuing beyond the end points. (43000, 0)
// fewer than 2 points, (42000, number of stresses) sizes differ, (43020, i)
// a step not positive. Reports as "SC2_LOI_Multi_Lin".
void sc2_loi_multi_lin(int num_materiau, int num_etat_lim, std::span<const double> tab_epsilons,
                       std::span<const double> tab_sigmas, std::optional<double> epsilon_min,
                       std::optional<double> epsilon_max, std::optional<int> type_trou, sc2_ier& ier_2);
// Zero, linear, traction-free or compression-free elastic law of modulus e;
// given stress limits become strain bounds (limit / e). (55000, 0) bad
// modulus, (55020, 0) limits of the wrong sign, (55010, type) unknown type.
void sc2_loi_lin_bilin(int num_materiau, int num_etat_lim, int type_loi, std::optional<double> e,
                       std::optional<double> sigma_min, std::optional<double> sigma_max, std::optional<int> type_trou,
                       sc2_ier& ier_2);
// Elastic laws of the gross, net and homogenised characteristics (the three limit states, in that order).
void sc2_loi_beton_meca(int num_materiau, std::span<const int> tab_num_etat_lim, sc2_ier& ier_2);
void sc2_loi_charpente_meca(int num_materiau, std::span<const int> tab_num_etat_lim, sc2_ier& ier_2);
// n: the modular ratio.
void sc2_loi_passif_meca(int num_materiau, std::span<const int> tab_num_etat_lim, double n, sc2_ier& ier_2);
void sc2_loi_actif_meca(int num_materiau, std::span<const int> tab_num_etat_lim, double n, sc2_ier& ier_2);
// Symmetric elasto-plastic law (plateau point, rupture point), no compression
// unless `comprimes`; with `limites`, the stress limits f_min, f_max become
// strain bounds on the symmetric polyline.
void sc2_loi_elastoplastique_avec_bornes(int num_materiau, int num_etat_lim, double eps_palier, double f_palier,
                                         double eps_rupture, double f_rupture, bool limites, double f_min, double f_max,
                                         bool comprimes, std::optional<int> type_trou, sc2_ier& ier_2);
// Reinforcing steel: elastic to f_sed at f_sed / es, then to f_sud (f_sed
// when absent) at eps_su (0.01 when absent), symmetric unless `comprimes` is
// false; lower bound -eps_su, hole type 2002.
void sc2_loi_passif_palier(int num_materiau, int num_etat_lim, double es, double f_sed, std::optional<double> f_sud,
                           std::optional<double> eps_su, std::optional<bool> comprimes, sc2_ier& ier_2);
void sc2_loi_passif_ec2_elu(int num_materiau, int num_etat_lim, double es, double f_sed, std::optional<double> f_sud,
                            std::optional<double> eps_su, std::optional<bool> comprimes, sc2_ier& ier_2);
void sc2_loi_passif_bpel_elu(int num_materiau, int num_etat_lim, double es, double f_sed, double eps_su, bool comprimes,
                             sc2_ier& ier_2);
void sc2_loi_passif_bael_elu(int num_materiau, int num_etat_lim, double es, double f_sed, double eps_su, bool comprimes,
                             sc2_ier& ier_2);
// Prestressing steel: plateau in tension from f_ped to f_pud (f_ped when
// absent) at -eps_pu (0.01 when absent), linear of modulus ep above; lower bound -eps_pu.
void sc2_loi_actif_palier(int num_materiau, int num_etat_lim, double ep, double f_ped, std::optional<double> f_pud,
                          std::optional<double> eps_pu, sc2_ier& ier_2);
// With f_ped = 0.9 f_pud.
void sc2_loi_actif_ec2_elu(int num_materiau, int num_etat_lim, double ep, double f_pud, double eps_pu, sc2_ier& ier_2);
void sc2_loi_actif_bpel_elu(int num_materiau, int num_etat_lim, double ep, double f_ped, double eps_pu, sc2_ier& ier_2);
// Concrete, bilinear: zero in tension, linear to f_cd at eps_c1, plateau to eps_cu (upper bound).
void sc2_loi_beton_bilin(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu, sc2_ier& ier_2);
void sc2_loi_beton_bilin_ec2_elu(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu,
                                 sc2_ier& ier_2);

// ---- Curved concrete laws (zero stress in tension)

// Parabola to f_cd at eps_c1, then a plateau (EN 1992-1-1 3.1.7, n = 2); upper bound eps_cu.
void sc2_loi_parabole_rectangle(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu,
                                sc2_ier& ier_2);
void sc2_loi_beton_ec2_elu(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu,
                           sc2_ier& ier_2);
void sc2_loi_beton_bael_elu(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu,
                            sc2_ier& ier_2);
void sc2_loi_beton_bpel_elu(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu,
                            sc2_ier& ier_2);
// The same; with `limites` and f_lim below f_cd, the upper bound is the strain
// at which the parabola reaches f_lim.
void sc2_loi_parabole_rectangle_avec_bornes(int num_materiau, int num_etat_lim, double f_cd, double eps_c1,
                                            double eps_cu, bool limites, double f_lim, sc2_ier& ier_2);
// Uncracked variant: a linear tensile branch of modulus eb down to -fctm / eb (the lower bound).
void sc2_loi_parabole_rectangle_nf_avec_bornes(int num_materiau, int num_etat_lim, double f_cd, double eps_c1,
                                               double eps_cu, bool limites, double f_lim, double fctm, double eb,
                                               sc2_ier& ier_2);
// f_cd (1 - (1 - eps/eps_c1)^n) for n from 1.4 to 2.0 through a cubic spline, then a plateau.
void sc2_loi_parabole_degre_n(int num_materiau, int num_etat_lim, double n, double f_cd, double eps_c1, double eps_cu,
                              sc2_ier& ier_2);
void sc2_loi_parabole_degre_n_avec_bornes(int num_materiau, int num_etat_lim, double n, double f_cd, double eps_c1,
                                          double eps_cu, bool limites, double f_lim, sc2_ier& ier_2);
// The same law with both spline ends clamped (initial tangent n f_cd / eps_c1).
void sc2_loi_beton_degre_n_ec2(int num_materiau, int num_etat_lim, double f_cd, double n, double eps_c1, double eps_cu,
                               sc2_ier& ier_2);
// Sargin's law f_cd eta (k - eta) / ((k - 2) eta + 1), eta = eps / eps_c1, through a cubic spline.
void sc2_loi_sargin_ec2_elu(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu, double k,
                            sc2_ier& ier_2);
// Sargin's law with kp, f_cd eta (k + (kp - 1) eta) / (1 + (k - 2) eta + kp eta^2), by four interpolating cubics.
void sc2_loi_sargin(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu, double k, double kp,
                    sc2_ier& ier_2);
void sc2_loi_sargin_bael(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu, double k,
                         double kp, sc2_ier& ier_2);

// ---- BAEL and BPEL laws (three serviceability limit states at a time)

void sc2_loi_beton_bael_els(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double fcj,
                            sc2_ier& ier_2);
void sc2_loi_passif_bael_els(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double n, double fe,
                             double f_ser_fp, double f_ser_ftp, std::optional<bool> comprimes, sc2_ier& ier_2);
void sc2_loi_beton_bpel_els_i(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double fcj,
                              double ftj, bool exploitation, std::optional<double> k, std::optional<int> age,
                              sc2_ier& ier_2);
void sc2_loi_beton_bpel_els_ii(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double fcj,
                               double ftj, bool enrobage, bool exploitation, std::optional<double> k,
                               std::optional<int> age, sc2_ier& ier_2);
void sc2_loi_beton_bpel_els_iii(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double fcj,
                                bool enrobage, bool exploitation, sc2_ier& ier_2);
void sc2_loi_passif_bpel_els_i(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double n,
                               std::optional<bool> comprimes, sc2_ier& ier_2);
void sc2_loi_passif_bpel_els_ii(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double n,
                                std::optional<bool> comprimes, sc2_ier& ier_2);
void sc2_loi_passif_bpel_els_iii(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double n,
                                 double fe, double f_ser, std::optional<bool> comprimes, bool exploitation,
                                 sc2_ier& ier_2);
void sc2_loi_actif_bpel_els_i(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double n,
                              sc2_ier& ier_2);
void sc2_loi_actif_bpel_els_ii(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double n,
                               sc2_ier& ier_2);
void sc2_loi_actif_bpel_els_iii(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double n,
                                double sigma_m1, double sigma_m2, bool exploitation, sc2_ier& ier_2);
// Ultimate law of strands: three cubics through ten tabulated points in
// tension, then linear of modulus ep; lower bound -0.01.
void sc2_loi_torons_bpel_elu(int num_materiau, int num_etat_lim, double ep, double f_pu, sc2_ier& ier_2);
// Law modification of a tendon zone in the permanent state (ultimate, class III).
void sc2_loi_etat_perm_bpel_elu(int num_section, int num_zone, bool prec_iso_incluse, double ep, double n_0,
                                double sigma_pm, double sigma_bpm, sc2_ier& ier_2);
void sc2_loi_etat_perm_bpel_iii(int num_section, int num_zone, bool prec_iso_incluse, double ep, double n_0, double rho,
                                double sigma_pd, double sigma_bpd, sc2_ier& ier_2);
