// The sizing problem: its arrays, the layout of the linear programme and the
// views of each load case into it, their release, and the trace records.
#include <algorithm>
#include <cmath>
#include <limits>

#include "mechanics/solvers/sc2_dim.hpp"
#include "mechanics/solvers/sc2_efforts.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"

namespace {

// A vector of values gives its storage back.
template <class T>
void loc_liberer(std::vector<T>& tableau) {
  std::vector<T>().swap(tableau);
}

// The programme's matrix of m rows, n columns and nv steel columns, zero, every
// row a bound row; false when it already holds values or cannot be obtained.
bool loc_allouer_matrice(dim_matrice_programme& a, long long m, long long n, long long nv) {
  const long long limite = std::numeric_limits<int>::max();
  if (!a.vide() || m < 0 || n < 0 || nv < 0 || m > limite || n > limite || nv > limite - 3) return false;
  if (m > static_cast<long long>(std::vector<double>().max_size()) / (nv + 3)) return false;
  try {
    a.blocs.assign(static_cast<std::size_t>(m * (nv + 3)), 0.0);
    a.colonne_cas.assign(static_cast<std::size_t>(m), -1);
  } catch (const std::bad_alloc&) {
    a.liberer();
    return false;
  } catch (const std::length_error&) {
    a.liberer();
    return false;
  }
  a.m = static_cast<int>(m);
  a.n = static_cast<int>(n);
  a.nv = static_cast<int>(nv);
  return true;
}

// Views of every case: k strain columns after the nv steel columns, its nb(s)
// strain rows, then its three "pos" and three "neg" rows, all of them rows of
// the case in the matrix.
void loc_poser_vues(std::span<const int> tab_nbre_ineg) {
  const int nv = sc2_dim::glob_nbre_vars;
  dim_matrice_programme& matrice = sc2_dim::glob_a;
  const std::size_t m = static_cast<std::size_t>(matrice.lignes());
  double* a = matrice.blocs.data();
  double* b = sc2_dim::glob_b.data();
  // rows from `ligne` in the steel columns from `colonne`, or in the case's columns from `colonne` - nv
  const auto bloc = [&](std::size_t ligne, std::size_t colonne, int lignes, int colonnes) {
    return dim_vue_matrice{a + colonne * m + ligne, m, lignes, colonnes};
  };
  const std::size_t cas = static_cast<std::size_t>(nv);  // first value of the case's columns in a row
  std::size_t r = static_cast<std::size_t>(nv);
  for (std::size_t s = 0; s < sc2_dim::glob_pointeurs.size(); ++s) {
    pointeur_soll& p = sc2_dim::glob_pointeurs[s];
    const std::size_t k = static_cast<std::size_t>(nv) + 3 * s;
    const int nb = tab_nbre_ineg[s];
    for (std::size_t i = r; i < r + static_cast<std::size_t>(nb) + 6; ++i) matrice.colonne_cas[i] = static_cast<int>(k);
    p.x_deforms = {sc2_dim::glob_x.data() + k, 3};
    if (nb > 0) {
      p.a_pts = bloc(r, cas, nb, 3);
      p.b_eps_lim = {sc2_dim::glob_b_eps_lim.data() + r, nb};
      p.b_d_eps = {b + r, nb};
    }
    r += static_cast<std::size_t>(nb);
    p.a_var_pos = bloc(r, 0, 3, nv);
    p.a_mat_pos = bloc(r, cas, 3, 3);
    p.b_mat_pos = {b + r, 3};
    p.a_var_neg = bloc(r + 3, 0, 3, nv);
    p.a_mat_neg = bloc(r + 3, cas, 3, 3);
    p.b_mat_neg = {b + r + 3, 3};
    r += 6;
  }
}

// Cost of a variable of that kind: a symmetric pair costs less than its two zones.
double loc_cout(int sym) {
  if (sym == glob_sym_oy) return sc2_par_cout_oy;
  if (sym == glob_sym_oz) return sc2_par_cout_oz;
  return 1.0;
}

}  // namespace

std::array<double, 9> dim_repere::raideur(const std::array<double, 6>& k) const {
  // A K (K symmetric: its rows are its columns), then A (A K)^T
  const std::array<double, 9> pleine = eff_raideur_pleine(k);
  std::array<dim_vec3, 3> a_k{};  // columns of A K
  for (std::size_t j = 0; j < 3; ++j) a_k[j] = efforts({pleine[j], pleine[3 + j], pleine[6 + j]});
  std::array<double, 9> r{};
  for (std::size_t i = 0; i < 3; ++i) {
    const dim_vec3 ligne = efforts({a_k[0][i], a_k[1][i], a_k[2][i]});  // row i of A K, times A^T
    for (std::size_t j = 0; j < 3; ++j) r[3 * i + j] = ligne[j];
  }
  return r;
}

namespace {

// The points of the active zones of the prepared section (about the point of
// its table), those of the zones taking part in the sizing only when `parts`.
template <class F>
void loc_points_table(bool parts, const F& faire) {
  for (int r = 1; r <= eff_nbre_zones(); ++r) {
    const Zone_loc_type& zone = *eff_zone_loc(r);
    if (!zone.active_non_vide) continue;
    if (parts && !(static_cast<std::size_t>(r) <= sc2_dim::glob_surfaces.size() && dim_int_surface(r) > 0.0)) continue;
    for (int k = 0; k < zone.yz_points.colonnes(); ++k) faire(zone.yz_points(0, k), zone.yz_points(1, k));
  }
}

// Share of the largest distance within which points are as far from the point of the frame.
constexpr double precision_axe = 1e-6;

}  // namespace

dim_repere dim_int_repere_table() {
  const std::array<double, 2> o = eff_point_table();
  double r2 = 0.0;  // the points of the table are about its point
  loc_points_table(false, [&](double y, double z) { r2 = std::max(r2, y * y + z * z); });
  return {o[0], o[1], r2 > 0.0 ? std::sqrt(r2) : 1.0};
}

dim_repere dim_int_repere_section() {
  bool parts = false;
  loc_points_table(true, [&](double, double) { parts = true; });
  double sy = 0.0, sz = 0.0, n = 0.0;
  loc_points_table(parts, [&](double y, double z) {
    sy += y;
    sz += z;
    n += 1.0;
  });
  const std::array<double, 2> t = eff_point_table();
  if (n == 0.0) return {t[0], t[1], 1.0};
  // the first axis: from the mean of the points towards the first of the farthest
  const double ym = sy / n, zm = sz / n;
  double r2_parts = 0.0;
  loc_points_table(parts, [&](double y, double z) {
    r2_parts = std::max(r2_parts, (y - ym) * (y - ym) + (z - zm) * (z - zm));
  });
  dim_repere r;
  if (r2_parts > 0.0) {
    const double seuil = (1.0 - precision_axe) * std::sqrt(r2_parts);
    bool trouve = false;
    loc_points_table(parts, [&](double y, double z) {
      const double dy = y - ym, dz = z - zm, d = std::sqrt(dy * dy + dz * dz);
      if (trouve || !(d >= seuil)) return;
      trouve = true;
      r.c = dy / d;
      r.s = dz / d;
    });
  }
  // the point: the middle of the extent of the points of the active zones along those axes
  double u_min = 0.0, u_max = 0.0, v_min = 0.0, v_max = 0.0;
  bool premier = true;
  loc_points_table(false, [&](double y, double z) {
    const double u = r.c * (y - ym) + r.s * (z - zm), v = r.c * (z - zm) - r.s * (y - ym);
    u_min = premier ? u : std::min(u_min, u);
    u_max = premier ? u : std::max(u_max, u);
    v_min = premier ? v : std::min(v_min, v);
    v_max = premier ? v : std::max(v_max, v);
    premier = false;
  });
  const double um = 0.5 * (u_min + u_max), vm = 0.5 * (v_min + v_max);
  const double yo = ym + r.c * um - r.s * vm, zo = zm + r.s * um + r.c * vm;
  double r2 = 0.0;
  loc_points_table(false, [&](double y, double z) { r2 = std::max(r2, (y - yo) * (y - yo) + (z - zo) * (z - zo)); });
  r.y = t[0] + yo;
  r.z = t[1] + zo;
  r.l = r2 > 0.0 ? std::sqrt(r2) : 1.0;
  return r;
}

double dim_int_echelle_aires() {
  double somme_y = 0.0, somme_z = 0.0;
  long long n = 0;
  loc_points_table(false, [&](double y, double z) {
    somme_y += y;
    somme_z += z;
    ++n;
  });
  if (n == 0) return 1.0;
  const double ym = somme_y / static_cast<double>(n), zm = somme_z / static_cast<double>(n);
  double r2 = 0.0;
  loc_points_table(false, [&](double y, double z) { r2 = std::max(r2, (y - ym) * (y - ym) + (z - zm) * (z - zm)); });
  return r2 > 0.0 ? r2 / (dim_rayon_reference * dim_rayon_reference) : 1.0;
}

bool dim_int_allouer_zones(gbd_section& section, dim_paire& ier_2) {
  const int nz = sc2_dim::glob_nbre_zones;
  if (!dim_int_allouer(sc2_dim::glob_pt_zones, nz) || !dim_int_allouer(sc2_dim::glob_surfaces, nz) ||
      !dim_int_allouer(sc2_dim::glob_sauve_c_rempl, nz)) {
    ier_2 = {err_alloc, 0};
    return false;
  }
  // The zone cursor stays on the last zone after it: the walk goes by the count.
  gbd_zone* zone = nullptr;
  gbd_sect_premiere_zone(section, &zone);
  for (pointeur_zone& p : sc2_dim::glob_pt_zones) {
    p.pt_zone = zone;
    gbd_sect_zone_suivante(section, &zone);
  }
  return true;
}

bool dim_int_allouer_programme(std::span<const int> tab_nbre_ineg, dim_paire& ier_2) {
  const long long nv = sc2_dim::glob_nbre_vars;
  const long long ns = sc2_dim::glob_nbre_sollicitations;
  long long m = nv + 6 * ns;
  for (const int nb : tab_nbre_ineg) m += nb;
  const long long n = nv + 3 * ns;
  if (!loc_allouer_matrice(sc2_dim::glob_a, m, n, nv) || !dim_int_allouer(sc2_dim::glob_b, m) ||
      !dim_int_allouer(sc2_dim::glob_b_eps_lim, m) || !dim_int_allouer(sc2_dim::glob_x, n) ||
      !dim_int_allouer(sc2_dim::glob_c, nv) || !dim_int_allouer(sc2_dim::glob_pointeurs, ns)) {
    ier_2 = {err_alloc, 0};
    return false;
  }
  for (int i = 0; i < nv; ++i)
    sc2_dim::glob_a.blocs[static_cast<std::size_t>(i) * static_cast<std::size_t>(m) + static_cast<std::size_t>(i)] = -1.0;
  loc_poser_vues(tab_nbre_ineg);
  std::transform(sc2_dim::glob_sym_vars.begin(), sc2_dim::glob_sym_vars.end(), sc2_dim::glob_c.begin(), loc_cout);
  return true;
}

void dim_int_liberer() {
  loc_liberer(sc2_dim::glob_pt_zones);
  loc_liberer(sc2_dim::glob_surfaces);
  loc_liberer(sc2_dim::glob_sauve_c_rempl);
  loc_liberer(sc2_dim::glob_sym_vars);
  loc_liberer(sc2_dim::glob_rangs_zones_vars);
  loc_liberer(sc2_dim::glob_sect_min_vars);
  sc2_dim::glob_a.liberer();
  loc_liberer(sc2_dim::glob_b);
  loc_liberer(sc2_dim::glob_b_eps_lim);
  loc_liberer(sc2_dim::glob_c);
  loc_liberer(sc2_dim::glob_x);
  loc_liberer(sc2_dim::glob_pointeurs);
  loc_liberer(sc2_dim::glob_reperes);
  sc2_dim::glob_pt_section = nullptr;
  sc2_dim::glob_nbre_zones = 0;
  sc2_dim::glob_nbre_sollicitations = 0;
  sc2_dim::glob_nbre_vars = 0;
  sc2_dim::glob_sect_acier_max = 0.0;
  sc2_dim::glob_echelle_aires = 1.0;
}

fmt_libre& dim_int_ligne() {
  static fmt_libre ligne;
  ligne.effacer();
  return ligne;
}

void dim_int_ecrire(const fmt_libre& ligne) { sc2_tracer(ligne.texte()); }
