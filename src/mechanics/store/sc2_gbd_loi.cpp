#include "mechanics/store/sc2_gbd_loi.hpp"

#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

// Position (1-based, from 1 to n-2) of the smallest step between starts 2 to n
// when one of them is not positive, else 0.
int loc_pas_non_croissant(std::span<const double> eps) {
  const std::size_t n = eps.size();
  if (n < 3) return 0;
  bool tous_positifs = true;
  std::size_t i_min = 0;
  double d_min = eps[2] - eps[1];
  for (std::size_t i = 0; i + 2 < n; ++i) {
    const double d = eps[i + 2] - eps[i + 1];
    if (!(d > 0.0)) tous_positifs = false;
    if (d < d_min) {
      d_min = d;
      i_min = i;
    }
  }
  return tous_positifs ? 0 : static_cast<int>(i_min) + 1;
}

}  // namespace

void gbd_loi_creer(int num_materiau, int num_etat_lim, std::span<const double> epsilons, const sc2_matrice& coeffs,
                   gbd_loi& loi, std::array<int, 2>& ier_2) {
  loi = gbd_loi{};
  ier_2 = {0, 0};
  const int n = static_cast<int>(epsilons.size());
  const int degre = coeffs.lignes() > 0 ? coeffs.lignes() - 1 : 0;
  if (n == 0) {
    ier_2 = {err_nbre_int_loi, 0};
  } else if (degre > 3) {
    ier_2 = {err_degre_loi, degre};
  } else if (coeffs.colonnes() != n || coeffs.lignes() == 0) {
    // A coefficient array without any row would leave the intervals without a polynomial.
    ier_2 = {err_dim_tab, n};
  } else if (const int i = loc_pas_non_croissant(epsilons); i != 0) {
    ier_2 = {err_def_loi, i};
  }
  if (ier_2[0] != 0) {
    err_traiter("GBD_LOI_Creer", ier_2);
    return;
  }
  loi.num_materiau = num_materiau;
  loi.num_etat_lim = num_etat_lim;
  loi.epsilons.assign(epsilons.begin(), epsilons.end());
  loi.coeffs = coeffs;
}

gbd_loi gbd_loi_vide(std::optional<int> opt_num_materiau, std::optional<int> opt_num_etat_lim) {
  gbd_loi loi;
  loi.num_materiau = opt_num_materiau.value_or(sc2_par_sans_numero);
  loi.num_etat_lim = opt_num_etat_lim.value_or(sc2_par_sans_numero);
  return loi;
}

gbd_loi gbd_loi_meca() {
  gbd_loi loi;
  loi.epsilons = {0.0};
  loi.coeffs = sc2_matrice(2, 1);
  loi.coeffs(0, 0) = 0.0;
  loi.coeffs(1, 0) = 1.0;
  return loi;
}

void gbd_loi_copier(gbd_loi& loi_out, const gbd_loi& loi_in, int* opt_ier) {
  if (opt_ier != nullptr) *opt_ier = 0;
  if (&loi_out == &loi_in) return;
  loi_out.num_materiau = loi_in.num_materiau;
  loi_out.num_etat_lim = loi_in.num_etat_lim;
  // The old arrays are released, not merely emptied.
  std::vector<double>().swap(loi_out.epsilons);
  loi_out.coeffs.liberer();
  if (!loi_in.epsilons.empty()) {
    loi_out.epsilons = loi_in.epsilons;
    loi_out.coeffs = loi_in.coeffs;
  }
  loi_out.type_trou = loi_in.type_trou;
  loi_out.epsilon_min = loi_in.epsilon_min;
  loi_out.epsilon_max = loi_in.epsilon_max;
}

int gbd_loi_comparer(const gbd_loi& loi_1, const gbd_loi& loi_2) {
  if (loi_1.num_etat_lim != loi_2.num_etat_lim) return loi_1.num_etat_lim < loi_2.num_etat_lim ? -1 : 1;
  if (loi_1.num_materiau != loi_2.num_materiau) return loi_1.num_materiau < loi_2.num_materiau ? -1 : 1;
  return 0;
}

void gbd_loi_fixer_bornes(gbd_loi& loi, std::optional<double> opt_epsilon_min, std::optional<double> opt_epsilon_max,
                          std::array<int, 2>& ier_2) {
  const double e_min = opt_epsilon_min.value_or(sc2_par_sans_limite);
  const double e_max = opt_epsilon_max.value_or(sc2_par_sans_limite);
  if (e_min != sc2_par_sans_limite && e_max != sc2_par_sans_limite && !(e_min < e_max)) {
    ier_2 = {err_bornes_loi, 0};
    err_traiter("GBD_LOI_Fixer_Bornes", ier_2);
    return;
  }
  loi.epsilon_min = e_min;
  loi.epsilon_max = e_max;
  ier_2 = {0, 0};
}

void gbd_loi_lire_bornes(const gbd_loi& loi, double& epsilon_min, double& epsilon_max) {
  epsilon_min = loi.epsilon_min;
  epsilon_max = loi.epsilon_max;
}

void gbd_loi_fixer_type_trou(gbd_loi& loi, int type_trou, std::array<int, 2>& ier_2) {
  if (type_trou < sc2_par_encombrement || type_trou > sc2_par_brut) {
    ier_2 = {err_type_trou, type_trou};
    err_traiter("GBD_LOI_Fixer_Type_Trou", ier_2);
    return;
  }
  loi.type_trou = type_trou;
  ier_2 = {0, 0};
}

int gbd_loi_type_trou(const gbd_loi& loi) { return loi.type_trou; }

const std::vector<double>& gbd_loi_pt_epsilons(const gbd_loi& loi) { return loi.epsilons; }

const sc2_matrice& gbd_loi_pt_coeffs(const gbd_loi& loi) { return loi.coeffs; }

int gbd_loi_nbre_interv(const gbd_loi& loi) { return static_cast<int>(loi.epsilons.size()); }

int gbd_loi_degre(const gbd_loi& loi) { return loi.epsilons.empty() ? -1 : loi.coeffs.lignes() - 1; }

int gbd_loi_num_materiau(const gbd_loi& loi) { return loi.num_materiau; }

int gbd_loi_num_etat_lim(const gbd_loi& loi) { return loi.num_etat_lim; }

void gbd_loi_fixer_numeros(gbd_loi& loi, int num_materiau, int num_etat_lim) {
  loi.num_materiau = num_materiau;
  loi.num_etat_lim = num_etat_lim;
}
