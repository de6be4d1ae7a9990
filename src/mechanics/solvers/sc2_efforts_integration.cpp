// Closed-form integration of stresses and tangent stiffness over the prepared
// section.
//
// The strain is linear over the section and every law a polynomial of degree
// at most 3 per interval, so each zone integrates exactly: a polygon by
// Green's theorem edge by edge, a plate segment by segment, a scatter point by
// point; edges and segments are cut where the strain crosses an interval
// start, so that each piece sees one polynomial. Along a piece of parameter t
// in [0, 1] the strain is e1 + t de and the stress a polynomial of t, whose
// moments int sigma t^q dt follow from its coefficients in t.
#include <cmath>

#include "mechanics/solvers/sc2_efforts_interne.hpp"
#include "mechanics/solvers/sc2_rdm.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "platform/format.hpp"

namespace {

using vec3 = eff_vec3;
using mat6 = eff_mat6;

// 1/n for n = 0 to 7 (0 for n = 0).
constexpr double loc_inv[8] = {0.0, 1.0, 1.0 / 2.0, 1.0 / 3.0, 1.0 / 4.0, 1.0 / 5.0, 1.0 / 6.0, 1.0 / 7.0};

// The law as the pieces read it: interval starts and coefficient columns padded to four powers.
struct loc_loi {
  std::span<const double> epsilons;
  const sc2_matrice& coeffs;
  int k;        // number of intervals
  int lignes;   // coefficient rows (degree + 1), at most 4 read

  explicit loc_loi(const gbd_loi& loi)
      : epsilons(loi.epsilons),
        coeffs(loi.coeffs),
        k(static_cast<int>(loi.epsilons.size())),
        lignes(loi.coeffs.lignes() < 4 ? loi.coeffs.lignes() : 4) {}

  // Coefficients a0..a3 of interval i (1-based); false when they are all 0.
  bool polynome(int i, std::array<double, 4>& a) const {
    a = {0.0, 0.0, 0.0, 0.0};
    if (i < 1 || i > coeffs.colonnes()) return false;
    bool non_nul = false;
    for (int j = 0; j < lignes; ++j) {
      a[static_cast<std::size_t>(j)] = coeffs(j, i - 1);
      non_nul = non_nul || a[static_cast<std::size_t>(j)] != 0.0;
    }
    return non_nul;
  }
};

// Moments of one piece: s[q] = int sigma t^q dt (q = 0..2) and, with the
// stiffness, m[q] = int Et t^q dt (q = 0..3), along e1 + t de with the
// polynomial a.
void loc_moments(const std::array<double, 4>& a, double e1, double de, bool raideur, std::array<double, 3>& s,
                 std::array<double, 4>& m) {
  // Taylor coefficients of the polynomial at e1, then its coefficients in t.
  const double d0 = ((a[3] * e1 + a[2]) * e1 + a[1]) * e1 + a[0];
  const double d1 = (3.0 * a[3] * e1 + 2.0 * a[2]) * e1 + a[1];
  const double d2 = 3.0 * a[3] * e1 + a[2];
  const double d3 = a[3];
  const double de2 = de * de;
  const std::array<double, 4> b{d0, d1 * de, d2 * de2, d3 * de2 * de};
  for (int q = 0; q < 3; ++q)
    s[q] = b[0] * loc_inv[q + 1] + b[1] * loc_inv[q + 2] + b[2] * loc_inv[q + 3] + b[3] * loc_inv[q + 4];
  if (raideur) {
    // Tangent modulus along the piece: d/de of the polynomial.
    const std::array<double, 3> c{d1, 2.0 * d2 * de, 3.0 * d3 * de2};
    for (int q = 0; q < 4; ++q) m[q] = c[0] * loc_inv[q + 1] + c[1] * loc_inv[q + 2] + c[2] * loc_inv[q + 3];
  }
}

// Product of a polynomial of t (coefficients p, degree n - 1) by (x1 + t dx).
template <std::size_t N>
std::array<double, N + 1> loc_fois(const std::array<double, N>& p, double x1, double dx) {
  std::array<double, N + 1> r{};
  for (std::size_t j = 0; j < N; ++j) {
    r[j] += p[j] * x1;
    r[j + 1] += p[j] * dx;
  }
  return r;
}

// int P(t) Et(t) dt for the polynomial P of t, from the moments m.
template <std::size_t N>
double loc_contre(const std::array<double, N>& p, const std::array<double, 4>& m) {
  double r = 0.0;
  for (std::size_t j = 0; j < N; ++j) r += p[j] * m[j];
  return r;
}

// Walks the segment from (x1, w1) of strain e1 in interval i towards (x2, w2)
// of strain e2, cutting it where the strain crosses an interval start, and
// hands each piece (start, increments, start strain, strain increment,
// interval) to `morceau`. On return the start is the target and i its interval.
template <class F>
void loc_parcourir(const loc_loi& loi, double& x1, double& w1, double& e1, int& i, double x2, double w2, double e2,
                   F&& morceau) {
  // Each cut moves the interval one step the same way, so there are at most k - 1 of them.
  for (int coupes = 0; coupes < loi.k; ++coupes) {
    const double de = e2 - e1;
    double rupture = 0.0;
    int suivant = i;
    if (de > 0.0 && i < loi.k && e2 > loi.epsilons[static_cast<std::size_t>(i)]) {
      rupture = loi.epsilons[static_cast<std::size_t>(i)];
      suivant = i + 1;
    } else if (de < 0.0 && i > 1 && e2 < loi.epsilons[static_cast<std::size_t>(i - 1)]) {
      rupture = loi.epsilons[static_cast<std::size_t>(i - 1)];
      suivant = i - 1;
    } else {
      break;
    }
    const double alpha = (rupture - e1) / de;
    const double dx = alpha * (x2 - x1), dw = alpha * (w2 - w1);
    morceau(x1, w1, dx, dw, e1, alpha * de, i);
    x1 += dx;
    w1 += dw;
    e1 = rupture;
    i = suivant;
  }
  morceau(x1, w1, x2 - x1, w2 - w1, e1, e2 - e1, i);
  x1 = x2;
  w1 = w2;
  e1 = e2;
}

// Integration context of the zone being integrated: its law and its plane; the
// daughters deducted from it are integrated with the same context.
struct loc_contexte {
  const gbd_loi& loi;
  vec3 plan;
};

// One stiffness record of the trace per shape integral (m about the table's
// point; the record in the load frame).
void loc_tracer_matrice(const Zone_loc_type& zone, const mat6& m_point) {
  const mat6 m = eff_int_raideur_depuis_point(m_point, glob_point_calcul);
  fmt_libre& ligne = eff_int_ligne_trace();
  switch (zone.type_zone) {
    case sc2_par_contour:
    case sc2_par_trame: ligne << "          Matrice contour  : " << m[0] << m[2] << m[5]; break;
    case sc2_par_profil:
      ligne << "          Matrice profil   :" << m[0] << m[2] << m[5] << zone.num_zone << zone.type_zone;
      break;
    case sc2_par_semis: {
      const double c = zone.c_remplissage;
      ligne << "          Matrice semis    :" << m[0] * c << m[2] * c << m[5] * c << zone.num_zone << zone.type_zone;
      break;
    }
    default: return;
  }
  eff_int_tracer(ligne);
}

// Integral over the record's own shape with the context; profil and semis with
// their material parameter when `matiere`, else with their footprint.
void loc_efforts(const Zone_loc_type& zone, const loc_contexte& ctx, vec3& eff, mat6* mat, bool matiere) {
  eff = {0.0, 0.0, 0.0};
  if (mat != nullptr) mat->fill(0.0);
  const double p = eff_int_parametre_surface(zone, matiere);
  if (p == 0.0) return;
  eff_int_integrer(zone.type_zone, zone.yz_points, p, ctx.loi, ctx.plan, eff, mat);
  if (mat != nullptr && eff_int_trace_equilibre()) loc_tracer_matrice(zone, *mat);
}

// The zone's strains under its plane leave the bounds of its law: the part
// rho of a tendon, bound to the concrete, at the plane's strains raised by
// epsilon_a; its part 1 - rho, which the section does not move (the whole of
// a tendon not grouted), at its strain epsilon_p; any other zone follows the
// plane (rho 1).
bool loc_hors_bornes(const Zone_loc_type& zone, const vec3& plan) {
  return (zone.rho != 0.0 && eff_int_hors_bornes(zone.yz_points, plan, zone.loi, zone.epsilon_z, zone.epsilon_a)) ||
         (zone.rho != 1.0 && eff_int_deformation_hors_bornes(zone.epsilon_p, zone.loi, zone.epsilon_z));
}

// The plain solver for the integration of its table under the section plane;
// with the error pair, the strain-limit test of each zone's own shape.
struct loc_solveur {
  vec3 deform_section;
  std::array<int, 2>* ier_2;

  loc_contexte contexte(const Zone_loc_type& zone) const {
    return {zone.loi, eff_int_plan_zone(zone, deform_section)};
  }
  void propre(const Zone_loc_type& zone, const loc_contexte& ctx, vec3& eff, mat6* mat) const {
    loc_efforts(zone, ctx, eff, mat, true);
    if (ier_2 != nullptr && (*ier_2)[0] == 0 && loc_hors_bornes(zone, ctx.plan))
      *ier_2 = {err_epsilon_lim, zone.num_zone};
  }
  void empreinte(const Zone_loc_type& zone, const loc_contexte& ctx, vec3& eff, mat6* mat) const {
    loc_efforts(zone, ctx, eff, mat, false);
  }
};

// The sums over the table, its plane and its results about the table's point.
void loc_efforts_section(const vec3& deform_section, vec3& efforts_section, mat6* mat_section,
                         std::array<int, 2>* ier_2) {
  efforts_section = {0.0, 0.0, 0.0};
  if (mat_section != nullptr) mat_section->fill(0.0);
  if (ier_2 != nullptr) *ier_2 = {0, 0};
  eff_int_sommer_zones(glob_loc_zones, loc_solveur{deform_section, ier_2}, efforts_section, mat_section);
}

// The same, its plane and its results in the load frame.
void loc_efforts_section_repere(const vec3& deform_section, vec3& efforts_section, mat6* mat_section,
                                std::array<int, 2>* ier_2) {
  const eff_int_point& o = glob_point_calcul;
  loc_efforts_section(eff_int_plan_vers_point(deform_section, o), efforts_section, mat_section, ier_2);
  efforts_section = eff_int_efforts_depuis_point(efforts_section, o);
  if (mat_section != nullptr) *mat_section = eff_int_raideur_depuis_point(*mat_section, o);
}

}  // namespace

fmt_libre& eff_int_ligne_trace() {
  static fmt_libre ligne;
  ligne.effacer();
  return ligne;
}

void eff_int_tracer(const fmt_libre& ligne) { sc2_tracer(ligne.texte()); }

void eff_int_tracer_vide() { sc2_tracer(""); }

void eff_integrer_contour(const sc2_matrice& yz_points, const gbd_loi& loi, const vec3& deform, vec3& eff,
                          mat6* mat) {
  const int m = yz_points.colonnes();
  if (m == 0) return;
  const loc_loi l(loi);
  const bool raideur = mat != nullptr;
  // Axes (u, v) turned so that the strain is Ex + w v: it does not vary along u, which the contour
  // integral below takes for granted. Only a plane without Rz may stay in the section's axes: a
  // small Rz left out would be a strain error of Rz times the distance of the points from the
  // origin, which no equilibrium can remove.
  const bool tourne = deform[2] != 0.0;
  double co = 1.0, si = 0.0;
  if (tourne) {
    const double w = std::sqrt(deform[1] * deform[1] + deform[2] * deform[2]);
    co = deform[1] / w;
    si = deform[2] / w;
  }
  const auto u_de = [&](int k) { return tourne ? yz_points(0, k) * co + yz_points(1, k) * si : yz_points(0, k); };
  const auto v_de = [&](int k) { return tourne ? yz_points(1, k) * co - yz_points(0, k) * si : yz_points(1, k); };
  const auto e_de = [&](int k) { return eff_int_deformation(deform, yz_points(0, k), yz_points(1, k)); };

  // Green's theorem: int f dA = loop of u f dv, int f v dA = loop of u v f dv, int f u dA = loop of (u^2/2) f dv.
  double n = 0.0, sv = 0.0, moins_su = 0.0;                           // int s, int s v, -int s u
  double k1 = 0.0, kv = 0.0, kvv = 0.0, moins_ku = 0.0, moins_kuv = 0.0, kuu = 0.0;  // the same of Et, with v^2, u v, u^2
  std::array<double, 4> a{};
  std::array<double, 3> s{};
  std::array<double, 4> mt{};
  const auto morceau = [&](double u1, double v1, double du, double dv, double e1, double de, int i) {
    if (dv == 0.0 || !l.polynome(i, a)) return;
    loc_moments(a, e1, de, raideur, s, mt);
    const double w0 = (u1 * s[0] + du * s[1]) * dv;
    const double w1 = (u1 * s[1] + du * s[2]) * dv;
    n += w0;
    sv += w0 * v1 + w1 * dv;
    moins_su -= (w0 * u1 + w1 * du) * 0.5;
    if (!raideur) return;
    const std::array<double, 2> pu{u1, du};
    const std::array<double, 3> puv = loc_fois(pu, v1, dv);
    const std::array<double, 3> puu = loc_fois(pu, u1, du);
    k1 += dv * loc_contre(pu, mt);
    kv += dv * loc_contre(puv, mt);
    kvv += dv * loc_contre(loc_fois(puv, v1, dv), mt);
    moins_ku -= 0.5 * dv * loc_contre(puu, mt);
    moins_kuv -= 0.5 * dv * loc_contre(loc_fois(puu, v1, dv), mt);
    kuu += dv * loc_inv[3] * loc_contre(loc_fois(puu, u1, du), mt);
  };
  // From the last point round the polygon: edges last -> 1, 1 -> 2, ..., (m-1) -> m.
  double u1 = u_de(m - 1), v1 = v_de(m - 1), e1 = e_de(m - 1);
  int i = rdm_intervalle(e1, l.epsilons);
  for (int k = 0; k < m; ++k) loc_parcourir(l, u1, v1, e1, i, u_de(k), v_de(k), e_de(k), morceau);

  if (!tourne) {
    eff_int_ajouter(eff, {n, sv, moins_su});
    if (raideur) eff_int_ajouter(*mat, {k1, kv, kvv, moins_ku, moins_kuv, kuu});
    return;
  }
  // Back to (y, z) = (u co - v si, u si + v co).
  const double su = -moins_su, ku = -moins_ku, kuv = -moins_kuv;
  eff_int_ajouter(eff, {n, si * su + co * sv, si * sv - co * su});
  if (raideur)
    eff_int_ajouter(*mat, {k1, si * ku + co * kv, si * si * kuu + 2.0 * si * co * kuv + co * co * kvv,
                           si * kv - co * ku, -(co * si * kuu + (co * co - si * si) * kuv - si * co * kvv),
                           co * co * kuu - 2.0 * co * si * kuv + si * si * kvv});
}

void eff_integrer_profil(const sc2_matrice& yz_points, double p, const gbd_loi& loi, const vec3& deform, vec3& eff,
                         mat6* mat) {
  const int m = yz_points.colonnes();
  if (m < 2 || p == 0.0) return;
  const loc_loi l(loi);
  const bool raideur = mat != nullptr;
  std::array<double, 4> a{};
  std::array<double, 3> s{};
  std::array<double, 4> mt{};
  const auto morceau = [&](double y1, double z1, double dy, double dz, double e1, double de, int i) {
    if (!l.polynome(i, a)) return;
    const double pl = p * std::sqrt(dy * dy + dz * dz);
    if (pl == 0.0) return;
    loc_moments(a, e1, de, raideur, s, mt);
    eff_int_ajouter(eff, {s[0], z1 * s[0] + dz * s[1], -(y1 * s[0] + dy * s[1])}, pl);
    if (!raideur) return;
    const std::array<double, 2> py{y1, dy}, pz{z1, dz};
    eff_int_ajouter(*mat,
                    {mt[0], loc_contre(pz, mt), loc_contre(loc_fois(pz, z1, dz), mt), -loc_contre(py, mt),
                     -loc_contre(loc_fois(py, z1, dz), mt), loc_contre(loc_fois(py, y1, dy), mt)},
                    pl);
  };
  double y1 = yz_points(0, 0), z1 = yz_points(1, 0), e1 = eff_int_deformation(deform, y1, z1);
  int i = rdm_intervalle(e1, l.epsilons);
  for (int k = 1; k < m; ++k) {
    const double y2 = yz_points(0, k), z2 = yz_points(1, k);
    loc_parcourir(l, y1, z1, e1, i, y2, z2, eff_int_deformation(deform, y2, z2), morceau);
  }
}

void eff_integrer_semis(const sc2_matrice& yz_points, double p, const gbd_loi& loi, const vec3& deform, vec3& eff,
                        mat6* mat) {
  for (int k = 0; k < yz_points.colonnes(); ++k) {
    const double y = yz_points(0, k), z = yz_points(1, k);
    const double e = eff_int_deformation(deform, y, z);
    const int i = rdm_intervalle(e, loi.epsilons) - 1;
    const double n = rdm_valeur_polynome(loi.coeffs, i, e) * p;
    eff_int_ajouter(eff, {n, n * z, -n * y});
    if (mat != nullptr) {
      const double dn = rdm_pente_polynome(loi.coeffs, i, e) * p;
      eff_int_ajouter(*mat, {dn, dn * z, dn * z * z, -dn * y, -dn * y * z, dn * y * y});
    }
  }
}

void eff_int_efforts_point(const vec3& plan, vec3& efforts, mat6* mat_section, std::array<int, 2>* ier_2) {
  loc_efforts_section(plan, efforts, mat_section, ier_2);
}

void eff_efforts_section(const vec3& deform_section, vec3& efforts_section, mat6* mat_section,
                         std::array<int, 2>& ier_2) {
  loc_efforts_section_repere(deform_section, efforts_section, mat_section, &ier_2);
}

void eff_efforts_section(const vec3& deform_section, vec3& efforts_section, mat6* mat_section) {
  loc_efforts_section_repere(deform_section, efforts_section, mat_section, nullptr);
}

std::array<double, 6> eff_mat_zone(int rang_zone) {
  // The zero plane is the same about any point.
  return eff_int_raideur_depuis_point(
      eff_int_raideur_zone(glob_loc_zones, rang_zone, loc_solveur{{0.0, 0.0, 0.0}, nullptr}), glob_point_calcul);
}

std::array<double, 3> eff_mat_acier(int rang_zone, const std::array<double, 3>& deform_section) {
  const loc_solveur s{eff_int_plan_vers_point(deform_section, glob_point_calcul), nullptr};
  return eff_int_efforts_depuis_point(eff_int_efforts_acier(glob_loc_zones, rang_zone, s), glob_point_calcul);
}

void eff_int_integrer(int type_zone, const sc2_matrice& yz_points, double p, const gbd_loi& loi, const vec3& plan,
                      vec3& eff, mat6* mat) {
  switch (type_zone) {
    case sc2_par_contour:
    case sc2_par_trame: eff_integrer_contour(yz_points, loi, plan, eff, mat); break;
    case sc2_par_profil: eff_integrer_profil(yz_points, p, loi, plan, eff, mat); break;
    case sc2_par_semis: eff_integrer_semis(yz_points, p, loi, plan, eff, mat); break;
    default: break;
  }
}
