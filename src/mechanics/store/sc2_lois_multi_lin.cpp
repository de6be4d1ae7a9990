// Piecewise-linear law builders: the common polyline constructor, the elastic
// laws, the elasto-plastic law and the steel and bilinear concrete laws.
#include <vector>

#include "mechanics/store/sc2_lois_interne.hpp"
#include "mechanics/store/sc2_sections.hpp"

namespace {

// Strain bound reached where the symmetric polyline (0, 0), (eps_palier,
// f_palier), (eps_rupture, f_rupture) gives the stress f (f >= 0 side).
double loc_borne_superieure(double f, double eps_palier, double f_palier, double eps_rupture, double f_rupture) {
  // Elastic part. With the plateau starting at (0.002, 400) and rupture at (0.01, 500), f = 200
  // gives 0.001.
  if (f < f_palier) return f / f_palier * eps_palier;
  // Second segment: f = 450 gives 0.5 * 0.008 + 0.002 = 0.006. When both stresses are equal,
  // neither of the first two tests lets f = f_palier through, so the zero difference never
  // divides.
  if (f < f_rupture) return (f - f_palier) / (f_rupture - f_palier) * (eps_rupture - eps_palier) + eps_palier;
  if (f == f_rupture) return eps_rupture;
  // The polyline does not reach such a stress, so there is no strain to stop at.
  return sc2_par_sans_limite;
}

// The same on the tension side (f <= 0).
double loc_borne_inferieure(double f, double eps_palier, double f_palier, double eps_rupture, double f_rupture) {
  if (f > -f_palier) return f / f_palier * eps_palier;
  // Mirror of the compression side: f = -450 gives -0.004 - 0.002 = -0.006 with the same polyline.
  // A flat plateau is kept away from this division in the same way.
  if (f > -f_rupture) return (f + f_palier) / (f_rupture - f_palier) * (eps_rupture - eps_palier) - eps_palier;
  if (f == -f_rupture) return -eps_rupture;
  return sc2_par_sans_limite;
}

// The symmetric polyline (-e_u, -f_u), (-e_e, -f_e), (e_e, f_e), (e_u, f_u);
// without `comprimes` the two compression points become (0, 0) and (e_u, 0).
void loc_polyligne_symetrique(double e_e, double f_e, double e_u, double f_u, bool comprimes,
                              std::array<double, 4>& eps, std::array<double, 4>& sig) {
  eps = {-e_u, -e_e, e_e, e_u};
  sig = {-f_u, -f_e, f_e, f_u};
  if (!comprimes) {
    // The segment from (-e_e, -f_e) to the origin keeps the elastic slope f_e / e_e, and eps[3]
    // stays at e_u so that the strains still increase.
    eps[2] = 0.0;
    sig[2] = 0.0;
    sig[3] = 0.0;
  }
}

}  // namespace

// Common constructor of the polyline laws: n + 1 points give n intervals, each a straight line.
// The strains must be strictly increasing. The law is created first, then its hole type and strain
// bounds are set; if either is refused, the law is deleted, so a failed call does not leave a
// half-configured law.
void sc2_loi_multi_lin(int num_materiau, int num_etat_lim, std::span<const double> tab_epsilons,
                       std::span<const double> tab_sigmas, std::optional<double> epsilon_min,
                       std::optional<double> epsilon_max, std::optional<int> type_trou, sc2_ier& ier_2) {
  constexpr std::string_view nom = "SC2_LOI_Multi_Lin";
  // The cast comes before the subtraction, so an empty array gives -1 and is refused, not wrapped
  // to a huge unsigned count.
  const int n = static_cast<int>(tab_epsilons.size()) - 1;
  if (n < 1) return lois_int_echec(ier_2, err_nbre_int_loi, nom);
  if (tab_sigmas.size() != tab_epsilons.size())
    return lois_int_echec(ier_2, err_dim_tab, nom, static_cast<int>(tab_sigmas.size()));
  std::vector<double> eps_deb(n), delta_eps(n);
  int i_min = 0;
  bool croissant = true;
  for (int i = 0; i < n; ++i) {
    eps_deb[i] = tab_epsilons[i];
    delta_eps[i] = tab_epsilons[i + 1] - eps_deb[i];
    // Written as a negation so that a NaN difference is refused too.
    if (!(delta_eps[i] > 0.0)) croissant = false;
    // Finds the shortest interval, which the error detail names. Strains 0, 0.002, 0.001 give
    // differences 0.002 and -0.001, hence detail 2.
    if (delta_eps[i] < delta_eps[i_min]) i_min = i;
  }
  // Must come before the slopes, which divide by these differences.
  if (!croissant) return lois_int_echec(ier_2, err_def_loi, nom, i_min + 1);
  sc2_matrice coeffs(2, n);
  // The polyline falls where a point's stress is below the one before; its
  // coefficients, computed, may leave a junction off by a rounding.
  bool decroissante = false;
  for (int i = 0; i < n; ++i) {
    const double a = (tab_sigmas[i + 1] - tab_sigmas[i]) / delta_eps[i];
    coeffs(1, i) = a;
    // Absolute form a x + b, not relative to the start of the interval. From (0.002, 400) to
    // (0.01, 500), a is 12500 and b is 400 - 25 = 375.
    coeffs(0, i) = tab_sigmas[i] - eps_deb[i] * a;
    if (tab_sigmas[i + 1] < tab_sigmas[i]) decroissante = true;
  }
  // Only the interval starts are passed: the last point gives the slope of its segment but does
  // not end the law. A caller that wants an end there must give epsilon_max.
  sc2_creer_loi(num_materiau, num_etat_lim, eps_deb, coeffs, ier_2, decroissante);
  if (ier_2[0] == 0) {
    if (type_trou) sc2_fixer_type_trou(num_materiau, num_etat_lim, *type_trou, ier_2);
    // Skipped when the hole type was refused, so that ier_2 keeps that first error.
    if (ier_2[0] == 0) sc2_fixer_bornes_loi(num_materiau, num_etat_lim, epsilon_min, epsilon_max, ier_2);
    if (ier_2[0] != 0) {
      // The deletion reports into its own pair, so the error that caused it survives in ier_2.
      sc2_ier ier_local{};
      sc2_supprimer_loi(num_materiau, num_etat_lim, ier_local);
    }
  }
  lois_int_rapporter(ier_2, nom);
}

void sc2_loi_lin_bilin(int num_materiau, int num_etat_lim, int type_loi, std::optional<double> e,
                       std::optional<double> sigma_min, std::optional<double> sigma_max, std::optional<int> type_trou,
                       sc2_ier& ier_2) {
  constexpr std::string_view nom = "SC2_LOI_Lin_Bilin";
  // The null law takes no modulus or exactly 0; the other types need one above 0. This test
  // precedes the switch, so an unknown type without a positive modulus is reported as a modulus
  // error.
  const bool module_correct = type_loi == loi_par_nulle ? (!e || *e == 0.0) : (e && *e > 0.0);
  if (!module_correct) return lois_int_echec(ier_2, err_module, nom);
  // The no-limit value counts as absent, which lets loc_3_etats_lim pass full triples in which
  // some entries set no limit.
  const auto donnee = [](std::optional<double> s) { return s && *s != sc2_par_sans_limite; };
  const bool avec_min = donnee(sigma_min);
  const bool avec_max = donnee(sigma_max);
  const double module = e.value_or(0.0);
  std::vector<double> eps, sig;
  switch (type_loi) {
    case loi_par_nulle:
      // A null law reaches no stress but 0 and has no modulus to turn a limit into a strain.
      if (avec_min || avec_max) return lois_int_echec(ier_2, err_limites_loi, nom);
      eps = {0.0, 1.0};
      sig = {0.0, 0.0};
      break;
    case loi_par_lineaire:
      // Two points suffice for a straight line: the strain of 1 sets the slope and is not a bound.
      eps = {0.0, 1.0};
      sig = {0.0, module};
      break;
    case loi_par_traction_nulle:
      // The stress of this law is never negative, so a negative limit could not be reached; 0 is
      // accepted.
      if ((avec_min && *sigma_min < 0.0) || (avec_max && *sigma_max < 0.0))
        return lois_int_echec(ier_2, err_limites_loi, nom);
      eps = {-1.0, 0.0, 1.0};
      sig = {0.0, 0.0, module};
      break;
    case loi_par_compression_nulle:
      // Mirror case: the stress is never positive, so a positive limit is refused.
      if ((avec_min && *sigma_min > 0.0) || (avec_max && *sigma_max > 0.0))
        return lois_int_echec(ier_2, err_limites_loi, nom);
      eps = {-1.0, 0.0, 1.0};
      sig = {-module, 0.0, 0.0};
      break;
    default:
      return lois_int_echec(ier_2, err_type_loi, nom, type_loi);
  }
  // The division cannot meet a zero modulus, since the null law has already refused limits. A
  // limit of -175 with a modulus of 200000 gives a strain bound of -0.000875.
  const double epsilon_min = avec_min ? *sigma_min / module : sc2_par_sans_limite;
  const double epsilon_max = avec_max ? *sigma_max / module : sc2_par_sans_limite;
  sc2_loi_multi_lin(num_materiau, num_etat_lim, eps, sig, epsilon_min, epsilon_max, type_trou, ier_2);
  // The inner constructor has already reported the error under its own name; this adds the present
  // one, so the reports run from the inner operation outwards.
  lois_int_rapporter(ier_2, nom);
}

void loc_3_etats_lim(int num_materiau, std::span<const int> tab_num_etat_lim, std::span<const int> tab_type_loi,
                     std::span<const double> tab_e, std::optional<std::array<double, 3>> tab_sigma_min,
                     std::optional<std::array<double, 3>> tab_sigma_max,
                     std::optional<std::array<int, 3>> tab_type_trou, sc2_ier& ier_2) {
  constexpr std::string_view nom = "LOC_3_Etats_Lim";
  // The three arrays are indexed up to 2 below, so their sizes are checked first.
  if (tab_num_etat_lim.size() != 3 || tab_type_loi.size() != 3 || tab_e.size() != 3)
    return lois_int_echec(ier_2, err_dim_tab, nom);
  const std::array<double, 3> sans{sc2_par_sans_limite, sc2_par_sans_limite, sc2_par_sans_limite};
  const std::array<double, 3> s_min = tab_sigma_min.value_or(sans);
  const std::array<double, 3> s_max = tab_sigma_max.value_or(sans);
  const std::array<int, 3> trous =
      tab_type_trou.value_or(std::array<int, 3>{sc2_par_encombrement, sc2_par_encombrement, sc2_par_encombrement});
  ier_2 = {0, 0};
  for (int k = 0; k < 3; ++k) {
    sc2_loi_lin_bilin(num_materiau, tab_num_etat_lim[k], tab_type_loi[k], tab_e[k], s_min[k], s_max[k], trous[k],
                      ier_2);
    if (ier_2[0] != 0) {
      // The position of the law replaces the detail set further in, such as an interval number.
      // The laws created before the failing one stay in place.
      ier_2[1] = k + 1;
      err_traiter(nom, ier_2);
      return;
    }
  }
}

namespace {

// The meca builders: three elastic laws without stress limits.
void loc_meca(int num_materiau, std::span<const int> tab_num_etat_lim, const std::array<int, 3>& types,
              const std::array<double, 3>& modules, const std::array<int, 3>& trous, sc2_ier& ier_2) {
  loc_3_etats_lim(num_materiau, tab_num_etat_lim, types, modules, std::nullopt, std::nullopt, trous, ier_2);
}

}  // namespace

void sc2_loi_beton_meca(int num_materiau, std::span<const int> tab_num_etat_lim, sc2_ier& ier_2) {
  // With a modulus of 1, stress and strain have the same value.
  loc_meca(num_materiau, tab_num_etat_lim, {loi_par_lineaire, loi_par_lineaire, loi_par_lineaire}, {1.0, 1.0, 1.0},
           {sc2_par_brut, sc2_par_encombrement, sc2_par_encombrement}, ier_2);
}

void sc2_loi_passif_meca(int num_materiau, std::span<const int> tab_num_etat_lim, double n, sc2_ier& ier_2) {
  // The second law is null and so needs the modulus 0. The third weighs the steel n times a
  // material of modulus 1; n at or below 0 makes that law fail with detail 3, after the first two
  // have been created.
  loc_meca(num_materiau, tab_num_etat_lim, {loi_par_lineaire, loi_par_nulle, loi_par_lineaire}, {1.0, 0.0, n},
           {sc2_par_brut, sc2_par_sans_trou, sc2_par_sans_trou}, ier_2);
}

void sc2_loi_actif_meca(int num_materiau, std::span<const int> tab_num_etat_lim, double n, sc2_ier& ier_2) {
  // Same types and moduli as the passive steel; the last two hole types differ.
  loc_meca(num_materiau, tab_num_etat_lim, {loi_par_lineaire, loi_par_nulle, loi_par_lineaire}, {1.0, 0.0, n},
           {sc2_par_brut, sc2_par_encombrement, sc2_par_encombrement}, ier_2);
}

void sc2_loi_charpente_meca(int num_materiau, std::span<const int> tab_num_etat_lim, sc2_ier& ier_2) {
  loc_meca(num_materiau, tab_num_etat_lim, {loi_par_lineaire, loi_par_lineaire, loi_par_lineaire}, {1.0, 1.0, 1.0},
           {sc2_par_materiau, sc2_par_materiau, sc2_par_materiau}, ier_2);
}

void sc2_loi_elastoplastique_avec_bornes(int num_materiau, int num_etat_lim, double eps_palier, double f_palier,
                                         double eps_rupture, double f_rupture, bool limites, double f_min, double f_max,
                                         bool comprimes, std::optional<int> type_trou, sc2_ier& ier_2) {
  constexpr std::string_view nom = "SC2_LOI_Elastoplastique_avec_bornes";
  // Equal stresses are allowed and give a flat plateau. The order of the strains is left to
  // sc2_loi_multi_lin, which refuses eps_rupture at or below eps_palier.
  if (f_palier <= 0.0 || f_palier > f_rupture) return lois_int_echec(ier_2, err_contrainte, nom);
  std::array<double, 4> eps{}, sig{};
  loc_polyligne_symetrique(eps_palier, f_palier, eps_rupture, f_rupture, comprimes, eps, sig);
  // Both stay absent when limites is false. Otherwise a stress beyond f_rupture yields the
  // no-limit value on its side.
  std::optional<double> e_min, e_max;
  if (limites) {
    e_max = loc_borne_superieure(f_max, eps_palier, f_palier, eps_rupture, f_rupture);
    e_min = loc_borne_inferieure(f_min, eps_palier, f_palier, eps_rupture, f_rupture);
  }
  sc2_loi_multi_lin(num_materiau, num_etat_lim, eps, sig, e_min, e_max, type_trou, ier_2);
  lois_int_rapporter(ier_2, nom);
}

void sc2_loi_passif_palier(int num_materiau, int num_etat_lim, double es, double f_sed, std::optional<double> f_sud,
                           std::optional<double> eps_su, std::optional<bool> comprimes, sc2_ier& ier_2) {
  constexpr std::string_view nom = "SC2_LOI_Passif_Palier";
  // Without f_sud the ultimate stress equals f_sed, so the branch after the elastic limit is flat.
  const double f_u = f_sud.value_or(f_sed);
  if (f_sed <= 0.0 || f_sed > f_u) return lois_int_echec(ier_2, err_contrainte, nom);
  if (es <= 0.0) return lois_int_echec(ier_2, err_module, nom);
  // Computed after the check on es. With f_sed = 435 and es = 200000 the elastic limit is at
  // 0.002175, and the default eps_u of 0.01 gives the points -0.01, -0.002175, 0.002175 and 0.01.
  const double eps_e = f_sed / es;
  const double eps_u = eps_su.value_or(0.01);
  std::array<double, 4> eps{}, sig{};
  loc_polyligne_symetrique(eps_e, f_sed, eps_u, f_u, comprimes.value_or(true), eps, sig);
  // Bounded in tension only, at -eps_u; no strain bound is set in compression. An eps_u not above
  // eps_e is refused here, as the strains would no longer increase.
  sc2_loi_multi_lin(num_materiau, num_etat_lim, eps, sig, -eps_u, std::nullopt, sc2_par_sans_trou, ier_2);
  lois_int_rapporter(ier_2, nom);
}

void sc2_loi_passif_ec2_elu(int num_materiau, int num_etat_lim, double es, double f_sed, std::optional<double> f_sud,
                            std::optional<double> eps_su, std::optional<bool> comprimes, sc2_ier& ier_2) {
  sc2_loi_passif_palier(num_materiau, num_etat_lim, es, f_sed, f_sud, eps_su, comprimes, ier_2);
}

void sc2_loi_passif_bpel_elu(int num_materiau, int num_etat_lim, double es, double f_sed, double eps_su, bool comprimes,
                             sc2_ier& ier_2) {
  // No ultimate stress is passed, so the plateau is flat at f_sed.
  sc2_loi_passif_palier(num_materiau, num_etat_lim, es, f_sed, std::nullopt, eps_su, comprimes, ier_2);
}

void sc2_loi_passif_bael_elu(int num_materiau, int num_etat_lim, double es, double f_sed, double eps_su, bool comprimes,
                             sc2_ier& ier_2) {
  sc2_loi_passif_palier(num_materiau, num_etat_lim, es, f_sed, std::nullopt, eps_su, comprimes, ier_2);
}

void sc2_loi_actif_palier(int num_materiau, int num_etat_lim, double ep, double f_ped, std::optional<double> f_pud,
                          std::optional<double> eps_pu, sc2_ier& ier_2) {
  constexpr std::string_view nom = "SC2_LOI_Actif_Palier";
  const double f_u = f_pud.value_or(f_ped);
  if (f_ped <= 0.0 || f_ped > f_u) return lois_int_echec(ier_2, err_contrainte, nom);
  if (ep <= 0.0) return lois_int_echec(ier_2, err_module, nom);
  const double eps_pe = f_ped / ep;
  const double eps_u = eps_pu.value_or(0.01);
  // Three points on the tension side: the one at 0 only gives the elastic slope ep. With no upper
  // bound and no zero segment after it, the elastic line is not cut at the origin.
  const std::array<double, 3> eps{-eps_u, -eps_pe, 0.0};
  const std::array<double, 3> sig{-f_u, -f_ped, 0.0};
  // No hole type is passed, so none is set here, unlike for the passive steels.
  sc2_loi_multi_lin(num_materiau, num_etat_lim, eps, sig, -eps_u, std::nullopt, std::nullopt, ier_2);
  lois_int_rapporter(ier_2, nom);
}

void sc2_loi_actif_ec2_elu(int num_materiau, int num_etat_lim, double ep, double f_pud, double eps_pu, sc2_ier& ier_2) {
  // The elastic branch stops at 0.9 f_pud, then the stress rises to f_pud at eps_pu. With f_pud =
  // 1600 and ep = 195000, the change of slope is at 1440, a strain of about 0.00738.
  sc2_loi_actif_palier(num_materiau, num_etat_lim, ep, 0.9 * f_pud, f_pud, eps_pu, ier_2);
}

void sc2_loi_actif_bpel_elu(int num_materiau, int num_etat_lim, double ep, double f_ped, double eps_pu,
                            sc2_ier& ier_2) {
  sc2_loi_actif_palier(num_materiau, num_etat_lim, ep, f_ped, std::nullopt, eps_pu, ier_2);
}

void sc2_loi_beton_bilin(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu,
                         sc2_ier& ier_2) {
  constexpr std::string_view nom = "SC2_LOI_Beton_Bilin";
  if (f_cd <= 0.0) return lois_int_echec(ier_2, err_contrainte, nom);
  // eps_c1 and eps_cu are not compared here: sc2_loi_multi_lin refuses them unless 0 < eps_c1 <
  // eps_cu. For eps_c1 = 0.0035 and eps_cu = 0.002 the error detail is 3, the plateau interval.
  const std::array<double, 4> eps{-1.0, 0.0, eps_c1, eps_cu};
  const std::array<double, 4> sig{0.0, 0.0, f_cd, f_cd};
  // The bound at eps_cu is what ends the plateau, since the last point alone does not.
  sc2_loi_multi_lin(num_materiau, num_etat_lim, eps, sig, std::nullopt, eps_cu, std::nullopt, ier_2);
  lois_int_rapporter(ier_2, nom);
}

void sc2_loi_beton_bilin_ec2_elu(int num_materiau, int num_etat_lim, double f_cd, double eps_c1, double eps_cu,
                                 sc2_ier& ier_2) {
  // Errors are reported under the name of the general bilinear law.
  sc2_loi_beton_bilin(num_materiau, num_etat_lim, f_cd, eps_c1, eps_cu, ier_2);
}
