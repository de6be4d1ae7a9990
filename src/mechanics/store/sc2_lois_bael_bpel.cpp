// BAEL and BPEL law builders: three serviceability laws at a time, the
// ultimate law of strands and the permanent-state law modification of a tendon.
#include "mechanics/store/sc2_lois_interne.hpp"
#include "mechanics/store/sc2_sections.hpp"

namespace {

// Turns strengths given by the caller into laws with compression positive and tension negative.
// The serviceability builders check the signs of the strengths, work out a triple of lower and
// upper stress limits, one per limit state, and pass it through loc_trois_lois, which repeats one
// type, modulus and hole type for the three laws. The strand law is instead built from its own
// cubic pieces and created directly, then bounded. The permanent-state builders create no law:
// they set a modification on a zone of a section. Failures come back in ier_2.
constexpr double loc_sans = sc2_par_sans_limite;
using limites3 = std::array<double, 3>;
using entiers3 = std::array<int, 3>;

// Defaults of the optional arguments: age 28 days, no reserve, compression taken.
int loc_option_age(std::optional<int> age) { return age.value_or(28); }
double loc_option_reserve(std::optional<double> k) { return k.value_or(0.0); }
bool loc_option_comprimes(std::optional<bool> comprimes) { return comprimes.value_or(true); }

// Law type of a steel: linear, or free of compression.
int loc_type_acier(std::optional<bool> comprimes) {
  // The type free of compression keeps its slope at negative strains and gives zero stress at
  // positive ones.
  return loc_option_comprimes(comprimes) ? loi_par_lineaire : loi_par_compression_nulle;
}

// Three laws of one type and one modulus.
void loc_trois_lois(int num_materiau, std::span<const int> tab_num_etat_lim, int type_loi, double e,
                    std::optional<limites3> bas, std::optional<limites3> haut, int type_trou, sc2_ier& ier_2) {
  // The number of limit states and the sign of the modulus are not checked here: loc_3_etats_lim
  // and sc2_loi_lin_bilin refuse them, so a bad n * eb is reported from there.
  const entiers3 types{type_loi, type_loi, type_loi};
  const limites3 modules{e, e, e};
  loc_3_etats_lim(num_materiau, tab_num_etat_lim, types, modules, bas, haut, entiers3{type_trou, type_trou, type_trou},
                  ier_2);
}

// Compression limits of the concrete of classes I and II: (0.5 - k) fcj, then (c - k) fcj twice,
// c = 0.55 at an age of at most 3 days, else 0.6.
limites3 loc_limites_compression(double fcj, double k, std::optional<int> age) {
  // An absent age gives 0.6, like the default of 28 days. With fcj = 30, k = 0.05 and an age of 2
  // days, c is 0.55 and the limits are 13.5, 15 and 15.
  const double c = age && loc_option_age(age) <= 3 ? 0.55 : 0.6;
  return {(0.5 - k) * fcj, (c - k) * fcj, (c - k) * fcj};
}

// Law modification of a tendon in its permanent state.
void loc_etat_permanent(int num_section, int num_zone, bool prec_iso_incluse, double ep, double n_0, double rho,
                        double s, double t, bool classe_iii, std::string_view nom, sc2_ier& ier_2) {
  // The modulus divides each strain below, so it is checked before the zone is touched.
  if (ep <= 0.0) return lois_int_echec(ier_2, err_module, nom);
  // Strain of the stress s less n_0 times t. With s = -1200, t = 10, n_0 = 6 and ep = 200000,
  // epsilon_a is -0.0063 and epsilon_m is -0.006.
  const double epsilon_a = (s - n_0 * t) / ep;
  const double epsilon_b = prec_iso_incluse ? s / ep : 0.0;
  const double epsilon_m = s / ep;
  // In class III this is the gap between epsilon_a and epsilon_m, -0.0003 with the same numbers;
  // the ultimate state passes 0.
  const double epsilon_z = classe_iii ? -(n_0 * t / ep) : 0.0;
  sc2_fixer_modif_lois_zone(num_section, num_zone, rho, epsilon_a, epsilon_b, epsilon_a, epsilon_m, epsilon_z, ier_2);
  lois_int_rapporter(ier_2, nom);
}

}  // namespace

void sc2_loi_beton_bael_els(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double fcj,
                            sc2_ier& ier_2) {
  if (fcj <= 0.0) return lois_int_echec(ier_2, err_contrainte, "SC2_LOI_Beton_BAEL_ELS");
  // One compression limit for the three laws: fcj = 25 gives 15. No lower limit is needed, as the
  // law carries no tension.
  const double s = fcj * 0.6;
  loc_trois_lois(num_materiau, tab_num_etat_lim, loi_par_traction_nulle, eb, std::nullopt, limites3{s, s, s},
                 sc2_par_encombrement, ier_2);
}

void sc2_loi_passif_bael_els(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double n, double fe,
                             double f_ser_fp, double f_ser_ftp, std::optional<bool> comprimes, sc2_ier& ier_2) {
  // fe is given positive and negated below, while the two other limits must already be negative. A
  // positive lower limit would be refused later by a law free of compression.
  if (fe <= 0.0 || f_ser_fp >= 0.0 || f_ser_ftp >= 0.0)
    return lois_int_echec(ier_2, err_contrainte, "SC2_LOI_Passif_BAEL_ELS");
  loc_trois_lois(num_materiau, tab_num_etat_lim, loc_type_acier(comprimes), n * eb, limites3{-fe, f_ser_fp, f_ser_ftp},
                 std::nullopt, sc2_par_sans_trou, ier_2);
}

void sc2_loi_beton_bpel_els_i(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double fcj,
                              double ftj, bool exploitation, std::optional<double> k, std::optional<int> age,
                              sc2_ier& ier_2) {
  // ftj is a tensile strength written as a negative stress; 0 is accepted.
  if (fcj <= 0.0 || ftj > 0.0) return lois_int_echec(ier_2, err_contrainte, "SC2_LOI_Beton_BPEL_ELS_I");
  const double r = loc_option_reserve(k);
  // The reserve narrows the range from both sides: it raises this lower limit by r * fcj and
  // lowers the compression limits by as much. With fcj = 40, ftj = -3 and k = 0.05, t is 2 - 2.1 =
  // -0.1 outside exploitation; in exploitation it is 2, so some compression must remain.
  const double t = r * fcj + ftj * (exploitation ? 0.0 : 0.7);
  loc_trois_lois(num_materiau, tab_num_etat_lim, loi_par_lineaire, eb, limites3{t, t, t},
                 loc_limites_compression(fcj, r, age), sc2_par_encombrement, ier_2);
}

void sc2_loi_beton_bpel_els_ii(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double fcj,
                               double ftj, bool enrobage, bool exploitation, std::optional<double> k,
                               std::optional<int> age, sc2_ier& ier_2) {
  if (fcj <= 0.0 || ftj > 0.0) return lois_int_echec(ier_2, err_contrainte, "SC2_LOI_Beton_BPEL_ELS_II");
  const double r = loc_option_reserve(k);
  // Case without enrobage, whatever the value of exploitation: the three laws share 1.5 ftj, so
  // ftj = -3 without reserve gives -4.5.
  double t1 = 1.5 * ftj + r * fcj;
  double t3 = t1;
  if (enrobage && !exploitation) {
    // Tighter than the general case: ftj = -3 without reserve gives -2.1 for the three laws.
    t1 = t3 = 0.7 * ftj + r * fcj;
  } else if (enrobage) {
    // The only case where the third law differs: without reserve the first two allow no tension,
    // while the third goes down to ftj.
    t1 = r * fcj;
    t3 = ftj + r * fcj;
  }
  loc_trois_lois(num_materiau, tab_num_etat_lim, loi_par_lineaire, eb, limites3{t1, t1, t3},
                 loc_limites_compression(fcj, r, age), sc2_par_encombrement, ier_2);
}

void sc2_loi_beton_bpel_els_iii(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double fcj,
                                bool enrobage, bool exploitation, sc2_ier& ier_2) {
  if (fcj <= 0.0) return lois_int_echec(ier_2, err_contrainte, "SC2_LOI_Beton_BPEL_ELS_III");
  // A limit of 0 is a real bound, which stops the first law at zero strain, whereas loc_sans means
  // no bound at all. The law type accepts 0 because it refuses only negative limits.
  const limites3 bas =
      enrobage && exploitation ? limites3{0.0, loc_sans, loc_sans} : limites3{loc_sans, loc_sans, loc_sans};
  loc_trois_lois(num_materiau, tab_num_etat_lim, loi_par_traction_nulle, eb, bas,
                 limites3{fcj * 0.5, fcj * 0.6, fcj * 0.6}, sc2_par_encombrement, ier_2);
}

void sc2_loi_passif_bpel_els_i(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double n,
                               std::optional<bool> comprimes, sc2_ier& ier_2) {
  // No stress limits: the modulus n * eb and the compression option alone define these laws.
  loc_trois_lois(num_materiau, tab_num_etat_lim, loc_type_acier(comprimes), n * eb, std::nullopt, std::nullopt,
                 sc2_par_sans_trou, ier_2);
}

void sc2_loi_passif_bpel_els_ii(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double n,
                                std::optional<bool> comprimes, sc2_ier& ier_2) {
  // Same laws as class I, so errors are reported under the names used by that path.
  sc2_loi_passif_bpel_els_i(num_materiau, tab_num_etat_lim, eb, n, comprimes, ier_2);
}

void sc2_loi_passif_bpel_els_iii(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double n,
                                 double fe, double f_ser, std::optional<bool> comprimes, bool exploitation,
                                 sc2_ier& ier_2) {
  // Both strengths are checked even outside exploitation, where fe is not used.
  if (fe <= 0.0 || f_ser >= 0.0) return lois_int_echec(ier_2, err_contrainte, "SC2_LOI_Passif_BPEL_ELS_III");
  // In exploitation the first two laws are held to 35 % of fe, -175 for fe = 500, and the third to
  // f_ser.
  const limites3 bas = exploitation ? limites3{-0.35 * fe, -0.35 * fe, f_ser} : limites3{f_ser, f_ser, f_ser};
  loc_trois_lois(num_materiau, tab_num_etat_lim, loc_type_acier(comprimes), n * eb, bas, std::nullopt,
                 sc2_par_sans_trou, ier_2);
}

void sc2_loi_actif_bpel_els_i(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double n,
                              sc2_ier& ier_2) {
  loc_trois_lois(num_materiau, tab_num_etat_lim, loi_par_lineaire, n * eb, std::nullopt, std::nullopt,
                 sc2_par_encombrement, ier_2);
}

void sc2_loi_actif_bpel_els_ii(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double n,
                               sc2_ier& ier_2) {
  sc2_loi_actif_bpel_els_i(num_materiau, tab_num_etat_lim, eb, n, ier_2);
}

void sc2_loi_actif_bpel_els_iii(int num_materiau, std::span<const int> tab_num_etat_lim, double eb, double n,
                                double sigma_m1, double sigma_m2, bool exploitation, sc2_ier& ier_2) {
  if (sigma_m1 >= 0.0 || sigma_m2 >= 0.0) return lois_int_echec(ier_2, err_contrainte, "SC2_LOI_Actif_BPEL_ELS_III");
  // sigma_m1 serves only in exploitation and only for the second law; the first has no limit and
  // the third takes sigma_m2 in both cases.
  const double s = exploitation ? sigma_m1 : sigma_m2;
  loc_trois_lois(num_materiau, tab_num_etat_lim, loi_par_lineaire, n * eb, limites3{loc_sans, s, sigma_m2},
                 std::nullopt, sc2_par_encombrement, ier_2);
}

void sc2_loi_torons_bpel_elu(int num_materiau, int num_etat_lim, double ep, double f_pu, sc2_ier& ier_2) {
  constexpr std::string_view nom = "SC2_LOI_Torons_BPEL_ELU";
  if (f_pu <= 0.0) return lois_int_echec(ier_2, err_contrainte, nom);
  if (ep <= 0.0) return lois_int_echec(ier_2, err_module, nom);
  // Stress over f_pu of the ten points in tension.
  constexpr std::array<double, 10> tab_sigmas_normes{1.06, 1.05, 1.03, 1.01, 1.00, 0.98, 0.96, 0.94, 0.92, 0.90};
  std::array<double, 10> eps{}, sig{};
  for (int i = 0; i < 10; ++i) {
    const double s = tab_sigmas_normes[i];
    const double d = s - 0.9;
    const double d2 = d * d;
    // Elastic strain plus a fifth-power term that vanishes at 0.9. With f_pu = 1860 and ep =
    // 195000, the first point is at about -0.0206 and the last, purely elastic, at about -0.00858.
    eps[i] = -(100.0 * (d * d2 * d2) + s * f_pu / ep);
    sig[i] = -s * f_pu;
  }
  // Neighbouring cubics share an end point (points 0 to 3, 3 to 6, 6 to 9), which keeps the stress
  // continuous.
  const std::array<double, 4> debuts{eps[0], eps[3], eps[6], eps[9]};
  sc2_matrice coeffs(4, 4);
  for (int c = 0; c < 3; ++c) {
    const int p = 3 * c;
    std::array<double, 4> a{};
    loc_coeffs_cubique({eps[p], eps[p + 1], eps[p + 2], eps[p + 3]}, {sig[p], sig[p + 1], sig[p + 2], sig[p + 3]}, a);
    for (int k = 0; k < 4; ++k) coeffs(k, c) = a[k];
  }
  // The line ep * x meets the last cubic at -0.9 f_pu, where the fifth-power term is zero, and
  // continues through the origin.
  coeffs(1, 3) = ep;
  // Through points whose stress rises with their strain, then elastic.
  sc2_creer_loi(num_materiau, num_etat_lim, debuts, coeffs, ier_2, false);
  if (lois_int_rapporter(ier_2, nom)) return;
  // The strain bound cuts the curve before its last points: with the numbers above it falls
  // between 0.98 and 1.00 f_pu. A bound that is refused leaves the law in place.
  sc2_fixer_bornes_loi(num_materiau, num_etat_lim, -0.01, std::nullopt, ier_2);
}

void sc2_loi_etat_perm_bpel_elu(int num_section, int num_zone, bool prec_iso_incluse, double ep, double n_0,
                                double sigma_pm, double sigma_bpm, sc2_ier& ier_2) {
  // The ultimate state fixes rho at 1 and leaves epsilon_z at 0.
  loc_etat_permanent(num_section, num_zone, prec_iso_incluse, ep, n_0, 1.0, sigma_pm, sigma_bpm, false,
                     "SC2_LOI_Etat_Perm_Bpel_ELU", ier_2);
}

void sc2_loi_etat_perm_bpel_iii(int num_section, int num_zone, bool prec_iso_incluse, double ep, double n_0, double rho,
                                double sigma_pd, double sigma_bpd, sc2_ier& ier_2) {
  // Class III takes rho from the caller and passes a non-zero epsilon_z when n_0 and sigma_bpd are
  // not zero.
  loc_etat_permanent(num_section, num_zone, prec_iso_incluse, ep, n_0, rho, sigma_pd, sigma_bpd, true,
                     "SC2_LOI_Etat_Perm_Bpel_III", ier_2);
}
