// Interpolation of a plane curve by polynomial arcs of the curvilinear abscissa.
#include <array>
#include <cmath>
#include <limits>

#include "containers/uti_divers.hpp"
#include "containers/uti_divers_interne.hpp"

namespace {

// One condition on a polynomial of s: its value, or its slope, at s = sk.
struct loc_condition {
  bool pente;
  double sk;
  double valeur;
};

constexpr loc_condition loc_val(double sk, double u) { return {false, sk, u}; }
constexpr loc_condition loc_pente(double sk, double p) { return {true, sk, p}; }

// Slope of the chord from point i to point j (from 0).
template <std::size_t N>
double loc_corde(std::span<const double, N> u, std::span<const double, N> s, std::size_t i, std::size_t j) {
  return (u[j] - u[i]) / (s[j] - s[i]);
}

// Value and slope at s0 of the polynomial of degree conditions.size() - 1
// (2 or 3) that meets the conditions, written in powers of s itself. False
// when the elimination fails.
bool loc_polynome(std::span<const loc_condition> conditions, double s0, double& valeur, double& pente) {
  const std::size_t n = conditions.size();
  std::array<double, 16> mat{};
  std::array<double, 4> coef{};
  std::array<int, 4> pnt{};
  for (std::size_t r = 0; r < n; ++r) {
    const loc_condition& c = conditions[r];
    const double s = c.sk;
    // Row r: the powers s^(n-1) ... s, 1, or their derivatives; column j at j*n + r.
    if (n == 4) {
      const std::array<double, 4> ligne = c.pente ? std::array<double, 4>{3.0 * (s * s), 2.0 * s, 1.0, 0.0}
                                                  : std::array<double, 4>{s * s * s, s * s, s, 1.0};
      for (std::size_t j = 0; j < 4; ++j) mat[j * 4 + r] = ligne[j];
    } else {
      const std::array<double, 3> ligne =
          c.pente ? std::array<double, 3>{2.0 * s, 1.0, 0.0} : std::array<double, 3>{s * s, s, 1.0};
      for (std::size_t j = 0; j < 3; ++j) mat[j * 3 + r] = ligne[j];
    }
    coef[r] = c.valeur;
  }
  bool erreur = false;
  uti_resolve_gauss_d(std::span<double>(mat).first(n * n), std::span<double>(coef).first(n),
                      std::span<int>(pnt).first(n), static_cast<int>(n), 1e-10, erreur);
  if (erreur) return false;
  if (n == 4) {
    valeur = ((coef[0] * s0 + coef[1]) * s0 + coef[2]) * s0 + coef[3];
    pente = (3.0 * coef[0] * s0 + 2.0 * coef[1]) * s0 + coef[2];
  } else {
    valeur = (coef[0] * s0 + coef[1]) * s0 + coef[2];
    pente = 2.0 * coef[0] * s0 + coef[1];
  }
  return true;
}

// v0 from the polynomials of y and of z; NaN throughout when either cannot be fitted.
template <std::size_t N>
void loc_arc(const std::array<loc_condition, N>& cy, const std::array<loc_condition, N>& cz, double s0,
             std::span<double, 4> v0) {
  const bool ok = loc_polynome(cy, s0, v0[0], v0[2]) && loc_polynome(cz, s0, v0[1], v0[3]);
  if (!ok) v0[0] = v0[1] = v0[2] = v0[3] = std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

void uti_interpolation_cub_arc_2pt_2tg(std::span<const double, 4> y, std::span<const double, 4> z,
                                       std::span<const double, 4> s, double s0, std::span<double, 4> v0) {
  uti_int_ligne_console("Debut INTERPO_CUB_2PT_2TG");
  const auto conditions = [&](std::span<const double, 4> u) {
    return std::array<loc_condition, 4>{loc_val(s[1], u[1]), loc_pente(s[1], loc_corde(u, s, 0, 2)),
                                        loc_val(s[2], u[2]), loc_pente(s[2], loc_corde(u, s, 1, 3))};
  };
  loc_arc(conditions(y), conditions(z), s0, v0);
}

void uti_interpolation_cub_arc_3pt_1tg_extr(std::span<const double, 3> y, std::span<const double, 3> z,
                                            std::span<const double, 3> s, std::span<const double, 4> ve, double s0,
                                            std::span<double, 4> v0) {
  uti_int_ligne_console("Debut INTERPO_CUB_3PT_1TG_EXTR");
  const auto conditions = [&](std::span<const double, 3> u, double pente) {
    return std::array<loc_condition, 4>{loc_val(s[0], u[0]), loc_val(s[1], u[1]), loc_val(s[2], u[2]),
                                        loc_pente(s[0], pente)};
  };
  loc_arc(conditions(y, ve[2]), conditions(z, ve[3]), s0, v0);
}

void uti_interpolation_cub_arc_4pt(std::span<const double, 4> y, std::span<const double, 4> z,
                                   std::span<const double, 4> s, double s0, std::span<double, 4> v0) {
  uti_int_ligne_console("Debut INTERPO_CUB_4PT");
  const auto conditions = [&](std::span<const double, 4> u) {
    return std::array<loc_condition, 4>{loc_val(s[0], u[0]), loc_val(s[1], u[1]), loc_val(s[2], u[2]),
                                        loc_val(s[3], u[3])};
  };
  loc_arc(conditions(y), conditions(z), s0, v0);
  uti_int_ligne_console("Fin INTERPO_CUB_4PT");
}

void uti_interpolation_cub_arc_3pt_1tg_e(std::span<const double, 4> y, std::span<const double, 4> z,
                                         std::span<const double, 4> s, double s0, std::span<double, 4> v0) {
  uti_int_ligne_console("Debut INTERPO_CUBARC_3PT_1TG_E ");
  const auto conditions = [&](std::span<const double, 4> u) {
    return std::array<loc_condition, 4>{loc_val(s[0], u[0]), loc_val(s[1], u[1]), loc_val(s[2], u[2]),
                                        loc_pente(s[1], loc_corde(u, s, 0, 2))};
  };
  loc_arc(conditions(y), conditions(z), s0, v0);
  uti_int_ligne_console("Fin INTERPO_CUBARC_3PT_1TG_E");
}

void uti_interpolation_cub_arc_3pt_1tg_o(std::span<const double, 4> y, std::span<const double, 4> z,
                                         std::span<const double, 4> s, double s0, std::span<double, 4> v0) {
  uti_int_ligne_console("Debut INTERPO_CUBARC_3PT_1TG_O ");
  const auto conditions = [&](std::span<const double, 4> u) {
    return std::array<loc_condition, 4>{loc_val(s[0], u[0]), loc_val(s[1], u[1]), loc_val(s[2], u[2]),
                                        loc_pente(s[2], loc_corde(u, s, 1, 3))};
  };
  loc_arc(conditions(y), conditions(z), s0, v0);
  uti_int_ligne_console("Fin INTERPO_CUBARC_3PT_1TG_O");
}

void uti_interpolation_par_arc_2pt_1tg(std::span<const double, 2> y, std::span<const double, 2> z,
                                       std::span<const double, 2> s, std::span<const double, 4> ve, double s0,
                                       std::span<double, 4> v0) {
  uti_int_ligne_console("Debut INTERPO_PARAB_2PT_1TG");
  const auto conditions = [&](std::span<const double, 2> u, double pente) {
    return std::array<loc_condition, 3>{loc_val(s[0], u[0]), loc_val(s[1], u[1]), loc_pente(s[0], pente)};
  };
  loc_arc(conditions(y, ve[2]), conditions(z, ve[3]), s0, v0);
}

void uti_interpolation_par_arc_3pt(std::span<const double, 3> y, std::span<const double, 3> z,
                                   std::span<const double, 3> s, double s0, std::span<double, 4> v0) {
  const auto conditions = [&](std::span<const double, 3> u) {
    return std::array<loc_condition, 3>{loc_val(s[0], u[0]), loc_val(s[1], u[1]), loc_val(s[2], u[2])};
  };
  loc_arc(conditions(y), conditions(z), s0, v0);
}

void uti_interpolation_lineaire(std::span<const double, 2> y, std::span<const double, 2> z,
                                std::span<const double, 2> s, double s0, std::span<double, 4> v0) {
  uti_int_ligne_console("Interpolation lineaire");
  if (std::fabs(s[1] - s[0]) <= uti_epsilon_ecart_section) {
    v0[0] = y[0];
    v0[1] = z[0];
    v0[2] = 0.0;
    v0[3] = 0.0;
    return;
  }
  const double ay = (y[1] - y[0]) / (s[1] - s[0]);
  const double az = (z[1] - z[0]) / (s[1] - s[0]);
  v0[0] = s0 * ay + (y[0] - s[0] * ay);
  v0[1] = s0 * az + (z[0] - s[0] * az);
  v0[2] = ay;
  v0[3] = az;
}

void uti_interpolation_constante(std::span<const double, 1> y, std::span<const double, 1> z,
                                 std::span<double, 4> v0) {
  v0[0] = y[0];
  v0[1] = z[0];
  v0[2] = 0.0;
  v0[3] = 0.0;
}
