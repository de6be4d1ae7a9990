// Matrices stored column by column: inversion, Gaussian solution, products,
// copies and extractions, vector norms and the scalar product.
#include <cmath>
#include <cstddef>
#include <utility>

#include "containers/uti_divers.hpp"
#include "containers/uti_divers_interne.hpp"

namespace {

using std::size_t;

// Offset of element (i, j), both from 0, of a matrix with `pas` values per column.
constexpr size_t loc_el(size_t i, size_t j, size_t pas) { return j * pas + i; }

template <class T>
bool loc_tous_finis(std::span<const T> v) {
  for (T x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

// Gauss-Jordan inversion in place with row exchanges; the pivot of a column is
// the first row at or below the diagonal whose magnitude exceeds 1e-13.
void loc_inverser(std::span<double> vp, size_t n, size_t pas, std::span<int> k, double& det) {
  constexpr double seuil = 1e-13;
  det = 1.0;
  for (size_t i = 0; i < n; ++i) k[i] = static_cast<int>(i + 1);
  for (size_t i = 0; i < n; ++i) {
    size_t j = i;
    while (j + 1 < n && !(std::fabs(vp[loc_el(j, i, pas)]) > seuil)) ++j;
    const double pivot = vp[loc_el(j, i, pas)];
    if (!(std::fabs(pivot) > seuil)) {  // a NaN pivot is no pivot either
      det = 0.0;
      return;
    }
    det = det * pivot;
    if (j != i) {
      std::swap(k[i], k[j]);
      for (size_t l = 0; l < n; ++l) std::swap(vp[loc_el(i, l, pas)], vp[loc_el(j, l, pas)]);
      det = -det;
    }
    double c = 1.0 / pivot;
    vp[loc_el(i, i, pas)] = 1.0;
    for (size_t l = 0; l < n; ++l) vp[loc_el(i, l, pas)] = vp[loc_el(i, l, pas)] * c;
    for (size_t r = 0; r < n; ++r) {
      if (r == i) continue;
      c = vp[loc_el(r, i, pas)];
      vp[loc_el(r, i, pas)] = 0.0;
      for (size_t l = 0; l < n; ++l) vp[loc_el(r, l, pas)] = vp[loc_el(r, l, pas)] - c * vp[loc_el(i, l, pas)];
    }
  }
  // The row exchanges become column exchanges of the inverse.
  for (size_t i = 0; i < n; ++i) {
    size_t j = i;
    while (j < n && k[j] != static_cast<int>(i + 1)) ++j;
    if (j == n || j == i) continue;
    k[j] = k[i];
    for (size_t r = 0; r < n; ++r) std::swap(vp[loc_el(r, i, pas)], vp[loc_el(r, j, pas)]);
  }
}

// True when a pivot of magnitude `piv` is too small to divide by (NaN included).
template <class T>
bool loc_pivot_refuse(T piv, T epsilo) {
  return !(piv >= epsilo) || piv == T(0);
}

// Gaussian elimination with complete pivoting, back substitution and the
// column exchanges undone (rows of `mat` scanned before its columns).
template <class T>
bool loc_gauss(std::span<T> mat, std::span<T> smb, std::span<int> pnt, size_t rang, T epsilo) {
  for (size_t i = 0; i < rang; ++i) pnt[i] = static_cast<int>(i + 1);
  for (size_t k = 0; k + 1 < rang; ++k) {
    T piv = T(0);
    size_t ip = k, jp = k;
    for (size_t i = k; i < rang; ++i) {
      for (size_t j = k; j < rang; ++j) {
        const T a = std::fabs(mat[loc_el(i, j, rang)]);
        if (a > piv) {
          piv = a;
          ip = i;
          jp = j;
        }
      }
    }
    if (loc_pivot_refuse(piv, epsilo)) return false;
    if (ip != k) {
      for (size_t j = 0; j < rang; ++j) std::swap(mat[loc_el(k, j, rang)], mat[loc_el(ip, j, rang)]);
      std::swap(smb[k], smb[ip]);
    }
    if (jp != k) {
      for (size_t i = 0; i < rang; ++i) std::swap(mat[loc_el(i, k, rang)], mat[loc_el(i, jp, rang)]);
      std::swap(pnt[k], pnt[jp]);
    }
    for (size_t i = k + 1; i < rang; ++i) {
      const T v = -mat[loc_el(i, k, rang)] / mat[loc_el(k, k, rang)];
      for (size_t j = k + 1; j < rang; ++j)
        mat[loc_el(i, j, rang)] = mat[loc_el(i, j, rang)] + v * mat[loc_el(k, j, rang)];
      smb[i] = smb[i] + v * smb[k];
    }
  }
  const size_t d = rang - 1;
  if (loc_pivot_refuse(std::fabs(mat[loc_el(d, d, rang)]), epsilo)) return false;
  smb[d] = smb[d] / mat[loc_el(d, d, rang)];
  for (size_t i = d; i-- > 0;) {
    for (size_t j = i + 1; j < rang; ++j) smb[i] = smb[i] - smb[j] * mat[loc_el(i, j, rang)];
    smb[i] = smb[i] / mat[loc_el(i, i, rang)];
  }
  for (size_t i = 0; i < rang; ++i) mat[i] = smb[i];
  for (size_t i = 0; i < rang; ++i) smb[static_cast<size_t>(pnt[i]) - 1] = mat[i];
  return loc_tous_finis(std::span<const T>(smb.first(rang)));
}

template <class T>
void loc_resolve_gauss(std::span<T> mat, std::span<T> smb, std::span<int> pnt, int rang, T epsilo, bool& erreur,
                       std::string_view nom) {
  erreur = false;
  const size_t r = uti_compte_verifie(rang, smb.size(), nom);
  if (r == 0) return;
  uti_exiger_taille(r, pnt.size(), nom);
  uti_int_exiger_matrice(mat.size(), rang, rang, rang, nom);
  // A system holding a value that is not finite has no solution to give.
  erreur = !loc_tous_finis(std::span<const T>(mat.first(r * r))) || !loc_tous_finis(std::span<const T>(smb.first(r))) ||
           !loc_gauss(mat, smb, pnt, r, epsilo);
}

// Which operands of a product are read transposed.
enum class loc_sens { a_b, at_b, a_bt, t_ab };

// a (m x l) = op(b).op(c), each element summed over k in increasing order.
template <class T>
void loc_produit(std::span<T> a, std::span<const T> b, std::span<const T> c, int m, int n, int l, loc_sens sens,
                 std::string_view nom) {
  const bool bt = sens == loc_sens::at_b || sens == loc_sens::t_ab;
  const bool ct = sens == loc_sens::a_bt || sens == loc_sens::t_ab;
  uti_int_exiger_matrice(a.size(), m, l, m, nom);
  if (m <= 0 || l <= 0) return;
  const size_t mm = static_cast<size_t>(m), nn = n > 0 ? static_cast<size_t>(n) : 0, ll = static_cast<size_t>(l);
  if (nn > 0) {
    if (bt)
      uti_int_exiger_matrice(b.size(), n, m, n, nom);
    else
      uti_int_exiger_matrice(b.size(), m, n, m, nom);
    if (ct)
      uti_int_exiger_matrice(c.size(), l, n, l, nom);
    else
      uti_int_exiger_matrice(c.size(), n, l, n, nom);
  }
  for (size_t j = 0; j < ll; ++j) {
    for (size_t i = 0; i < mm; ++i) {
      T s = T(0);
      for (size_t k = 0; k < nn; ++k) {
        const T bik = bt ? b[loc_el(k, i, nn)] : b[loc_el(i, k, mm)];
        const T ckj = ct ? c[loc_el(j, k, ll)] : c[loc_el(k, j, nn)];
        s = s + bik * ckj;
      }
      a[loc_el(i, j, mm)] = s;
    }
  }
}

template <class T>
void loc_transpose(std::span<T> a, std::span<const T> b, int m, int n, std::string_view nom) {
  uti_int_exiger_matrice(a.size(), m, n, m, nom);
  uti_int_exiger_matrice(b.size(), n, m, n, nom);
  if (m <= 0 || n <= 0) return;
  const size_t mm = static_cast<size_t>(m), nn = static_cast<size_t>(n);
  for (size_t j = 0; j < nn; ++j)
    for (size_t i = 0; i < mm; ++i) a[loc_el(i, j, mm)] = b[loc_el(j, i, nn)];
}

template <class T>
void loc_triangulaire_sup(std::span<T> tabc, std::span<const T> tabt, int m, std::string_view nom) {
  if (m <= 0) return;
  const size_t mm = static_cast<size_t>(m);
  uti_exiger_taille(mm * mm, tabc.size(), nom);
  uti_exiger_taille(mm * (mm + 1) / 2, tabt.size(), nom);
  for (size_t i = 0; i < mm * mm; ++i) tabc[i] = T(0);
  size_t p = 0;
  for (size_t j = 0; j < mm; ++j)
    for (size_t i = 0; i <= j; ++i) tabc[loc_el(i, j, mm)] = tabt[p++];
}

// tabe (l x m, l values per column) = the block of tabs (n per column) from row ic and column il.
template <class T>
void loc_bloc(std::span<const T> tabs, std::span<T> tabe, int n, int l, int m, int il, int ic, std::string_view nom) {
  if (l <= 0 || m <= 0) return;
  if (il < 1 || ic < 1) uti_int_refuser(nom, "dimensions incorrectes");
  uti_int_exiger_matrice(tabs.size(), l + ic - 1, m + il - 1, n, nom);
  uti_int_exiger_matrice(tabe.size(), l, m, l, nom);
  const size_t ll = static_cast<size_t>(l), nn = static_cast<size_t>(n);
  const size_t r0 = static_cast<size_t>(ic - 1), c0 = static_cast<size_t>(il - 1);
  for (size_t j = 0; j < static_cast<size_t>(m); ++j)
    for (size_t i = 0; i < ll; ++i) tabe[loc_el(i, j, ll)] = tabs[loc_el(i + r0, j + c0, nn)];
}

template <class T>
T loc_norme_euclidienne(std::span<const T> v, int n, std::string_view nom) {
  const size_t k = uti_compte_verifie(n, v.size(), nom);
  return uti_int_racine_somme_carres<T>(k, [&](size_t i) { return v[i]; });
}

template <class T>
T loc_norme_superieure(std::span<const T> v, int n, std::string_view nom) {
  const size_t k = uti_compte_verifie(n, v.size(), nom);
  T r = T(0);
  for (size_t i = 0; i < k; ++i) {
    const T a = std::fabs(v[i]);
    if (std::isnan(a)) return a;
    if (a > r) r = a;
  }
  return r;
}

template <class T>
T loc_produit_scalaire(std::span<const T> v1, std::span<const T> v2, int n, std::string_view nom) {
  const size_t k = uti_compte_verifie(n, v1.size(), nom);
  uti_exiger_taille(k, v2.size(), nom);
  T s = T(0);
  for (size_t i = 0; i < k; ++i) s = s + v1[i] * v2[i];
  return s;
}

}  // namespace

// ---------------------------------------------------------------------------
// Inversion and solution

void uti_inversion_matrice_non_symetrique_d(std::span<double> vp, int n, int ivp, std::span<int> k, double& det) {
  constexpr std::string_view nom = "UTI_INVERSION_MATRICE_NON_SYMETRIQUE_D";
  det = 1.0;
  if (n <= 0) return;
  uti_int_exiger_matrice(vp.size(), n, n, ivp, nom);
  uti_exiger_taille(static_cast<size_t>(n), k.size(), nom);
  loc_inverser(vp, static_cast<size_t>(n), static_cast<size_t>(ivp), k, det);
  // An inverse that is not finite (a value of the matrix infinite or NaN) is no inverse.
  if (det != 0.0) {
    bool fini = !std::isnan(det);
    for (size_t j = 0; fini && j < static_cast<size_t>(n); ++j)
      for (size_t i = 0; fini && i < static_cast<size_t>(n); ++i)
        fini = std::isfinite(vp[loc_el(i, j, static_cast<size_t>(ivp))]);
    if (!fini) det = 0.0;
  }
}

void uti_inversion_matrice_symetrique_d(std::span<const double> vpi, int n, std::span<int> k, double& det,
                                        std::span<double> s, std::span<double> vps) {
  constexpr std::string_view nom = "UTI_INVERSION_MATRICE_SYMETRIQUE_D";
  det = 1.0;
  if (n <= 0) return;
  const size_t nn = static_cast<size_t>(n), paquet = nn * (nn + 1) / 2;
  uti_exiger_taille(paquet, vpi.size(), nom);
  uti_exiger_taille(paquet, vps.size(), nom);
  uti_exiger_taille(nn * nn, s.size(), nom);
  size_t p = 0;
  for (size_t j = 0; j < nn; ++j) {
    for (size_t i = 0; i <= j; ++i, ++p) {
      s[loc_el(i, j, nn)] = vpi[p];
      s[loc_el(j, i, nn)] = vpi[p];
    }
  }
  uti_inversion_matrice_non_symetrique_d(s, n, n, k, det);
  p = 0;
  for (size_t j = 0; j < nn; ++j)
    for (size_t i = 0; i <= j; ++i) vps[p++] = s[loc_el(i, j, nn)];
}

void uti_resolve_gauss_d(std::span<double> mat, std::span<double> smb, std::span<int> pnt, int rang,
                         double epsilo, bool& erreur) {
  loc_resolve_gauss(mat, smb, pnt, rang, epsilo, erreur, "UTI_RESOLVE_GAUSS_D");
}

void uti_resolve_gauss_s(std::span<float> mat, std::span<float> smb, std::span<int> pnt, int rang, float epsilo,
                         bool& erreur) {
  loc_resolve_gauss(mat, smb, pnt, rang, epsilo, erreur, "UTI_RESOLVE_GAUSS_S");
}

int uti_convergence_vecteur_d(std::span<const double> v, std::span<const double> dv, std::span<const double> dv0,
                              int n, double tol) {
  constexpr std::string_view nom = "UTI_CONVERGENCE_VECTEUR_D";
  const size_t k = uti_compte_verifie(n, v.size(), nom);
  uti_exiger_taille(k, dv.size(), nom);
  uti_exiger_taille(k, dv0.size(), nom);
  double sv = 0.0, sdv = 0.0, sdv0 = 0.0;
  for (size_t i = 0; i < k; ++i) {
    sv = sv + v[i] * v[i];
    sdv = sdv + dv[i] * dv[i];
    sdv0 = sdv0 + dv0[i] * dv0[i];
  }
  return tol * (std::sqrt(sv) + std::sqrt(sdv)) >= std::sqrt(sdv0) ? 0 : 1;
}

// ---------------------------------------------------------------------------
// Products

void uti_produit_matrice_a_b_s(std::span<float> a, std::span<const float> b, std::span<const float> c, int m, int n,
                               int l) {
  loc_produit(a, b, c, m, n, l, loc_sens::a_b, "UTI_PRODUIT_MATRICE_A_B_S");
}
void uti_produit_matrice_a_b_d(std::span<double> a, std::span<const double> b, std::span<const double> c, int m,
                               int n, int l) {
  loc_produit(a, b, c, m, n, l, loc_sens::a_b, "UTI_PRODUIT_MATRICE_A_B_D");
}
void uti_produit_matrice_at_b_s(std::span<float> a, std::span<const float> b, std::span<const float> c, int m, int n,
                                int l) {
  loc_produit(a, b, c, m, n, l, loc_sens::at_b, "UTI_PRODUIT_MATRICE_AT_B_S");
}
void uti_produit_matrice_at_b_d(std::span<double> a, std::span<const double> b, std::span<const double> c, int m,
                                int n, int l) {
  loc_produit(a, b, c, m, n, l, loc_sens::at_b, "UTI_PRODUIT_MATRICE_AT_B_D");
}
void uti_produit_matrice_a_bt_s(std::span<float> a, std::span<const float> b, std::span<const float> c, int m, int n,
                                int l) {
  loc_produit(a, b, c, m, n, l, loc_sens::a_bt, "UTI_PRODUIT_MATRICE_A_BT_S");
}
void uti_produit_matrice_a_bt_d(std::span<double> a, std::span<const double> b, std::span<const double> c, int m,
                                int n, int l) {
  loc_produit(a, b, c, m, n, l, loc_sens::a_bt, "UTI_PRODUIT_MATRICE_A_BT_D");
}
void uti_produit_matrice_t_ab_s(std::span<float> a, std::span<const float> b, std::span<const float> c, int m, int n,
                                int l) {
  loc_produit(a, b, c, m, n, l, loc_sens::t_ab, "UTI_PRODUIT_MATRICE_T_AB_S");
}
void uti_produit_matrice_t_ab_d(std::span<double> a, std::span<const double> b, std::span<const double> c, int m,
                                int n, int l) {
  loc_produit(a, b, c, m, n, l, loc_sens::t_ab, "UTI_PRODUIT_MATRICE_T_AB_D");
}

// ---------------------------------------------------------------------------
// Copies, transposes and extractions

void uti_transfert_matrice_s(std::span<float> a, std::span<const float> b, int na, int nb, int mb) {
  constexpr std::string_view nom = "UTI_TRANSFERT_MATRICE_S";
  uti_int_exiger_matrice(a.size(), nb, mb, na, nom);
  uti_int_exiger_matrice(b.size(), nb, mb, nb, nom);
  if (nb <= 0 || mb <= 0) return;
  for (size_t j = 0; j < static_cast<size_t>(mb); ++j)
    for (size_t i = 0; i < static_cast<size_t>(nb); ++i)
      a[loc_el(i, j, static_cast<size_t>(na))] = b[loc_el(i, j, static_cast<size_t>(nb))];
}

void uti_transpose_matrice_d(std::span<double> a, std::span<const double> b, int m, int n) {
  loc_transpose(a, b, m, n, "UTI_TRANSPOSE_MATRICE_D");
}
void uti_transpose_matrice_s(std::span<float> a, std::span<const float> b, int m, int n) {
  loc_transpose(a, b, m, n, "UTI_TRANSPOSE_MATRICE_S");
}

void uti_extraction_triangulaire_sup_d(std::span<double> tabc, std::span<const double> tabt, int m) {
  loc_triangulaire_sup(tabc, tabt, m, "UTI_EXTRACTION_TRIANGULAIRE_SUP_D");
}
void uti_extraction_triangulaire_sup_s(std::span<float> tabc, std::span<const float> tabt, int m) {
  loc_triangulaire_sup(tabc, tabt, m, "UTI_EXTRACTION_TRIANGULAIRE_SUP_S");
}

void uti_extraction_ss_matrice_s(std::span<const float> tabs, std::span<float> tabe, int n, int l, int m) {
  loc_bloc(tabs, tabe, n, l, m, 1, 1, "UTI_EXTRACTION_SS_MATRICE_S");
}
void uti_extraction_ss_matrice_p_s(std::span<const float> tabs, std::span<float> tabe, int n, int l, int m, int il,
                                   int ic) {
  loc_bloc(tabs, tabe, n, l, m, il, ic, "UTI_EXTRACTION_SS_MATRICE_P_S");
}
void uti_extraction_ss_matrice_p_e(std::span<const int> tabs, std::span<int> tabe, int n, int l, int m, int il,
                                   int ic) {
  loc_bloc(tabs, tabe, n, l, m, il, ic, "UTI_EXTRACTION_SS_MATRICE_P_E");
}

// ---------------------------------------------------------------------------
// Norms and scalar product

double uti_norme_euclidienne_d(std::span<const double> v, int n) {
  return loc_norme_euclidienne(v, n, "UTI_NORME_EUCLIDIENNE_D");
}
float uti_norme_euclidienne_s(std::span<const float> v, int n) {
  return loc_norme_euclidienne(v, n, "UTI_NORME_EUCLIDIENNE_S");
}
double uti_norme_superieure_d(std::span<const double> v, int n) {
  return loc_norme_superieure(v, n, "UTI_NORME_SUPERIEURE_D");
}
float uti_norme_superieure_s(std::span<const float> v, int n) {
  return loc_norme_superieure(v, n, "UTI_NORME_SUPERIEURE_S");
}
double uti_norme_infinie_vecteur_d(std::span<const double> u, int dim) {
  return loc_norme_superieure(u, dim, "UTI_NORME_INFINIE_VECTEUR_D");
}
float uti_norme_infinie_vecteur_s(std::span<const float> u, int dim) {
  return loc_norme_superieure(u, dim, "UTI_NORME_INFINIE_VECTEUR_S");
}

double uti_norme_max_vecteur_d(std::span<const double> u, int dim1, int dim2) {
  constexpr std::string_view nom = "UTI_NORME_MAX_VECTEUR_D";
  if (dim2 <= 0) return 0.0;
  uti_int_exiger_matrice(u.size(), dim1, dim2, dim1, nom);
  const size_t d1 = dim1 > 0 ? static_cast<size_t>(dim1) : 0;
  double r = 0.0;
  for (size_t j = 0; j < static_cast<size_t>(dim2); ++j) {
    const double nj = loc_norme_euclidienne(u.subspan(j * d1, d1), dim1, nom);
    if (std::isnan(nj)) return nj;
    if (nj > r) r = nj;
  }
  return r;
}

double uti_produit_scalaire_d(std::span<const double> v1, std::span<const double> v2, int n) {
  return loc_produit_scalaire(v1, v2, n, "UTI_PRODUIT_SCALAIRE_D");
}
float uti_produit_scalaire_s(std::span<const float> v1, std::span<const float> v2, int n) {
  return loc_produit_scalaire(v1, v2, n, "UTI_PRODUIT_SCALAIRE_S");
}
