// Internal to the law builders: what the builder families share.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_lois.hpp"

// Three elastic laws of one material (sc2_loi_lin_bilin for each limit
// state); absent stress limits are none, absent hole types 2000. (42000, 0)
// unless every array given holds 3 values; at the first failing law the
// detail becomes its position (1 to 3). Reports as "LOC_3_Etats_Lim".
void loc_3_etats_lim(int num_materiau, std::span<const int> tab_num_etat_lim, std::span<const int> tab_type_loi,
                     std::span<const double> tab_e, std::optional<std::array<double, 3>> tab_sigma_min,
                     std::optional<std::array<double, 3>> tab_sigma_max,
                     std::optional<std::array<int, 3>> tab_type_trou, sc2_ier& ier_2);
// Coefficients, in absolute powers of x, of the cubic through four points of distinct abscissae.
void loc_coeffs_cubique(const std::array<double, 4>& x, const std::array<double, 4>& y, std::array<double, 4>& a);

// A check of a builder failed: the pair, reported under `nom`. The checks come
// before anything else in a builder, so this is the first error of the call:
// the stack is cleared first, so that a stop names this error and not one left
// by an earlier call.
inline void lois_int_echec(sc2_ier& ier_2, int code, std::string_view nom, int detail = 0) {
  sc2_err_effacer();
  ier_2 = {code, detail};
  err_traiter(nom, ier_2);
}
// Reports a failure of a called operation again under `nom`; true when there was one.
inline bool lois_int_rapporter(sc2_ier& ier_2, std::string_view nom) {
  if (ier_2[0] == 0) return false;
  err_traiter(nom, ier_2);
  return true;
}
