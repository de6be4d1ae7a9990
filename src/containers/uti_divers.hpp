// The general utility module: searches and sorts of arrays, element-by-element
// operations, matrices and linear systems, geometry, curve interpolation,
// Fourier transforms and series, strings, the clock and dates, numbered file
// units, the communication file and the premature stop of the run.
//
// Arrays are the caller's storage (a span) with an explicit count: only the
// first `n` elements are read or written, a count of 0 or less is an empty
// array, and positions given back are counted from 1 (0 means none). A count
// that reaches past the caller's array is a programming fault: the run stops
// through `uti_arret_premature` naming the operation, never reads or writes
// out of bounds.
//
// A table is a sequence of records of `m` values stored record after record;
// the table searches look at the first value of each record and give record
// positions.
#pragma once

#include <complex>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

#include "platform/chaine.hpp"

// ---------------------------------------------------------------------------
// Premature stop and checks of the caller's arrays

// Writes " ATTENTION - ARRET PREMATURE : PROCEDURE <nom>" and " PREVENIR LE
// GESTIONNAIRE" on the console and ends the run with status 1.
[[noreturn]] void uti_arret_premature(std::string_view nom);

// Number of elements an operation on the first `n` elements touches: 0 when
// n <= 0, else n. Stops the run (naming `nom`) when the array holds fewer than n.
std::size_t uti_compte_verifie(int n, std::size_t taille, std::string_view nom);
// Stops the run (naming `nom`) when an array of `taille` elements holds fewer than `besoin`.
void uti_exiger_taille(std::size_t besoin, std::size_t taille, std::string_view nom);
// Number of records a search reads the first value of, in a table of `taille`
// values holding `n` records of `m` values: 0 when n <= 0, else n. Stops the
// run when m <= 0 or the table is too short.
std::size_t uti_enregistrements_verifies(std::size_t taille, int m, int n, std::string_view nom);

// ---------------------------------------------------------------------------
// Ranks of extreme values: position of the largest (smallest) of the first
// `lglis` elements, the LAST occurrence among equal extremes; 0 when lglis <= 0.

int uti_rang_valeur_maxi_e(std::span<const int> liste, int lglis);
int uti_rang_valeur_maxi_s(std::span<const float> liste, int lglis);
int uti_rang_valeur_maxi_d(std::span<const double> liste, int lglis);
int uti_rang_valeur_mini_e(std::span<const int> liste, int lglis);
int uti_rang_valeur_mini_s(std::span<const float> liste, int lglis);
int uti_rang_valeur_mini_d(std::span<const double> liste, int lglis);
// Position of the record (of `dliste` values) whose first value is the largest, among `lglis` records.
int uti_rang_valeur_maxi_t_e(std::span<const int> liste, int dliste, int lglis);

// Ascending sorts in place of the first `lglis` elements (selection from the end, duplicates kept).
void uti_tri_croissant_e(std::span<int> liste, int lglis);
void uti_tri_croissant_s(std::span<float> liste, int lglis);

// ---------------------------------------------------------------------------
// Position of a value: the first match among the first `n` elements (exact
// equality for reals, blank-padded equality for strings); 0 when absent. The
// string members take the length of the strings as template argument:
// uti_rang_valeur_v_c<32>(nom, noms, n).

int uti_rang_valeur_v_e(int val, std::span<const int> v, int n);
int uti_rang_valeur_v_s(float val, std::span<const float> v, int n);
// First record (of `m` values, `n` records) whose first value is `ival`.
int uti_rang_valeur_t_e(int ival, std::span<const int> lval, int m, int n);

template <std::size_t N>
int uti_rang_valeur_v_c(std::string_view val, std::span<const chaine<N>> v, int n) {
  const std::size_t k = uti_compte_verifie(n, v.size(), "UTI_RANG_VALEUR_V_C");
  for (std::size_t i = 0; i < k; ++i)
    if (egal_blancs(val, v[i].vue())) return static_cast<int>(i + 1);
  return 0;
}

// First record (of `m` strings, `n` records) whose first string equals `ival`.
template <std::size_t N>
int uti_rang_valeur_t_c(std::string_view ival, std::span<const chaine<N>> lval, int m, int n) {
  const std::size_t k = uti_enregistrements_verifies(lval.size(), m, n, "UTI_RANG_VALEUR_T_C");
  for (std::size_t r = 0; r < k; ++r)
    if (egal_blancs(ival, lval[r * static_cast<std::size_t>(m)].vue())) return static_cast<int>(r + 1);
  return 0;
}

// ---------------------------------------------------------------------------
// Counts and sums (0 when the count is 0 or less).

int uti_nb_valeurs_v_e(int val, std::span<const int> v, int n);
// Number of records (of `m` values, `n` records) whose first value is `val`.
int uti_nb_valeurs_t_e(int val, std::span<const int> v, int m, int n);
// Sum of the first `n` elements in 32-bit arithmetic (wrapping on overflow).
int uti_somme_vecteur_e(std::span<const int> iv, int n);
// True when `i` is even.
bool uti_entier_pair(int i);

template <std::size_t N>
int uti_nb_valeurs_v_c(std::string_view val, std::span<const chaine<N>> v, int n) {
  const std::size_t k = uti_compte_verifie(n, v.size(), "UTI_NB_VALEURS_V_C");
  int nb = 0;
  for (std::size_t i = 0; i < k; ++i)
    if (egal_blancs(val, v[i].vue())) ++nb;
  return nb;
}

// ---------------------------------------------------------------------------
// Nearest values in an integer array (positions, 0 when there is none).

// The largest element strictly below `val` (the first occurrence of val - 1,
// else the last occurrence of the best).
int uti_position_precedent_e(int val, std::span<const int> v, int n);
// The smallest element strictly above `val` (the first occurrence of val + 1,
// else the last occurrence of the best).
int uti_position_suivant_e(int val, std::span<const int> v, int n);
// In the magnitude order (x before y when |x| < |y|, or |x| = |y| and x < y):
// the element that comes immediately before `val` (last occurrence) ...
int uti_position_precedent_abs_e(int val, std::span<const int> v, int n);
// ... and the element that comes immediately after `val` (first occurrence).
int uti_position_suivant_abs_e(int val, std::span<const int> v, int n);

// ---------------------------------------------------------------------------
// Other list operations.

// 2 when the first `n` values strictly increase, 1 when they never decrease
// but two neighbours are equal, 0 when one is smaller than the one before.
int uti_type_croissance_s(std::span<const float> t, int n);
// Removes every element equal to `iele` from the first `nele`, keeping the
// order of the others; `nele` becomes the number kept.
void uti_supprime_e_vecteur(std::span<int> list, int iele, int& nele);
// Moves the `n` elements by `idec` places (towards the end when idec > 0);
// the array holds at least n + |idec| elements.
void uti_decale_liste_e(std::span<int> list, int idec, int n);

// ---------------------------------------------------------------------------
// Extreme values and insertion sorts.

// The smallest (largest) of the first `lglis` values; 0 when lglis <= 0.
double uti_valeur_mini_d(std::span<const double> liste, int lglis);
float uti_valeur_mini_s(std::span<const float> liste, int lglis);
int uti_valeur_mini_e(std::span<const int> liste, int lglis);
double uti_valeur_maxi_d(std::span<const double> liste, int lglis);
float uti_valeur_maxi_s(std::span<const float> liste, int lglis);
int uti_valeur_maxi_e(std::span<const int> liste, int lglis);

// Tolerance of the real insertion sort.
inline constexpr double uti_epsilon_reel_double = 1e-10;

// Stable increasing sorts in place of the first `taille` values by binary
// insertion, between the console lines " Debut TRI_E" and " Fin TRI_E"
// (TRI_R for reals, where a value exceeding another by 1e-10 or less is not
// taken as greater).
void uti_trier_liste_entiers(std::span<int> tablo, int taille);
void uti_trier_liste_reels(std::span<double> tablo, int taille);

// ---------------------------------------------------------------------------
// Element-by-element operations on the first n elements (none when n <= 0).
// The first argument is the one written, except in the conversions.

void uti_annule_tableau_e(std::span<int> a, int n);
void uti_annule_tableau_s(std::span<float> a, int n);
void uti_annule_tableau_d(std::span<double> a, int n);
void uti_initialise_vecteur_e(std::span<int> v, int val, int n);
void uti_initialise_vecteur_s(std::span<float> v, float val, int n);
void uti_initialise_vecteur_d(std::span<double> v, double val, int n);
void uti_copier_tableau_e(std::span<int> a, std::span<const int> b, int n);
void uti_copier_tableau_s(std::span<float> a, std::span<const float> b, int n);
void uti_copier_tableau_d(std::span<double> a, std::span<const double> b, int n);
void uti_copier_tableau_c1(std::span<char> a, std::span<const char> b, int n);
// td(i) = ts(i), exactly.
void uti_conversion_v_s_d(std::span<const float> ts, std::span<double> td, int n);
// ts(i) = td(i), rounded to nearest.
void uti_conversion_v_d_s(std::span<const double> td, std::span<float> ts, int n);

// v1 = is1.v1
void uti_po_vecteur_d(std::span<double> v1, double is1, int n);
void uti_po_vecteur_s(std::span<float> v1, float is1, int n);
// vect = coef.vect
void uti_produit_v_scalaire_d(std::span<double> vect, double coef, int nval);
void uti_produit_v_scalaire_s(std::span<float> vect, float coef, int nval);
// v2 = is1.v1
void uti_af_vecteur_d(std::span<double> v2, double is1, std::span<const double> v1, int n);
void uti_af_vecteur_s(std::span<float> v2, float is1, std::span<const float> v1, int n);
// v2 = v2 + is1.v1
void uti_cumul_vecteur_d(std::span<double> v2, double is1, std::span<const double> v1, int n);
void uti_cumul_vecteur_s(std::span<float> v2, float is1, std::span<const float> v1, int n);
// v2 = is2.v2 + is1.v1
void uti_cumul_g_vecteur_d(std::span<double> v2, double is2, std::span<const double> v1, double is1, int n);
void uti_cumul_g_vecteur_s(std::span<float> v2, float is2, std::span<const float> v1, float is1, int n);
// v3 = is1.v1 + is2.v2 (v3 may be v1 or v2: each element is read before it is written)
void uti_ad_vecteur_d(std::span<double> v3, double is2, std::span<const double> v2, double is1,
                      std::span<const double> v1, int n);
void uti_ad_vecteur_s(std::span<float> v3, float is2, std::span<const float> v2, float is1,
                      std::span<const float> v1, int n);

// Records of `nmot` values moved between the table `sourc` and the selection
// `sele` through the record positions `lsele` (nsele of them, from 1): with
// itrait = 1 sele(., i) = sourc(., lsele(i)) (gather), otherwise sourc(.,
// lsele(i)) = sele(., i) (scatter back; a position named twice keeps the later).
void uti_traite_liste_pointee_s(std::span<float> sele, std::span<float> sourc, std::span<const int> lsele,
                                int nsele, int nmot, int itrait);
void uti_traite_liste_pointee_e(std::span<int> sele, std::span<int> sourc, std::span<const int> lsele, int nsele,
                                int nmot, int itrait);

// Calls `operat` with column i of v1 and column i of v2 (nlign values each), i = 1 to ncolo.
void uti_operateur_multiple_s(std::span<float> v1, std::span<float> v2, int nlign, int ncolo,
                              const std::function<void(std::span<float>, std::span<float>)>& operat);

// Strings: each copied string is cut or blank-padded to the destination's length.
template <std::size_t N, std::size_t M>
void uti_copier_tableau_c(std::span<chaine<N>> a, std::span<const chaine<M>> b, int n) {
  const std::size_t k = uti_compte_verifie(n, b.size(), "UTI_COPIER_TABLEAU_C");
  uti_exiger_taille(k, a.size(), "UTI_COPIER_TABLEAU_C");
  for (std::size_t i = 0; i < k; ++i) a[i] = b[i].vue();
}

// Record positions of a selection, checked against the table: 0 when nothing
// is to be moved, else the number of records (stops the run on a position
// outside the table).
std::size_t uti_selection_verifiee(std::span<const int> lsele, int nsele, int nmot, std::size_t taille_sourc,
                                   std::size_t taille_sele, std::string_view nom);

template <std::size_t N, std::size_t M>
void uti_traite_liste_pointee_c(std::span<chaine<N>> sele, std::span<chaine<M>> sourc, std::span<const int> lsele,
                                int nsele, int nmot, int itrait) {
  const std::size_t ns =
      uti_selection_verifiee(lsele, nsele, nmot, sourc.size(), sele.size(), "UTI_TRAITE_LISTE_POINTEE_C");
  for (std::size_t i = 0; i < ns; ++i) {
    for (std::size_t m = 0; m < static_cast<std::size_t>(nmot); ++m) {
      const std::size_t p = i * static_cast<std::size_t>(nmot) + m;
      const std::size_t q = (static_cast<std::size_t>(lsele[i]) - 1) * static_cast<std::size_t>(nmot) + m;
      if (itrait == 1)
        sele[p] = sourc[q].vue();
      else
        sourc[q] = sele[p].vue();
    }
  }
}

// The gather alone: sele(., i) = sourc(., lsele(i)).
template <std::size_t N, std::size_t M>
void uti_selectionne_liste_pointee_c(std::span<chaine<N>> sele, std::span<const chaine<M>> sourc,
                                     std::span<const int> lsele, int nsele, int nmot) {
  const std::size_t ns =
      uti_selection_verifiee(lsele, nsele, nmot, sourc.size(), sele.size(), "UTI_SELECTIONNE_LISTE_POINTEE_C");
  for (std::size_t i = 0; i < ns; ++i)
    for (std::size_t m = 0; m < static_cast<std::size_t>(nmot); ++m)
      sele[i * static_cast<std::size_t>(nmot) + m] =
          sourc[(static_cast<std::size_t>(lsele[i]) - 1) * static_cast<std::size_t>(nmot) + m].vue();
}

// ---------------------------------------------------------------------------
// Matrices, linear systems and norms. A matrix is stored column by column:
// element (i, j) of a matrix with L values per column is at (j - 1)*L + i
// (L is the row count unless the operation takes it). A packed symmetric
// matrix of order m holds its upper triangle column by column: (i, j), i <= j,
// at j(j - 1)/2 + i. Results must not share storage with an operand.

// Inverts in place the matrix `vp` of order n (ivp values per column) by
// Gauss-Jordan with row exchanges (pivot threshold 1e-13); `k` is work space
// of n integers. det = the determinant, 0 when the matrix is singular (then
// `vp` is left partly transformed).
void uti_inversion_matrice_non_symetrique_d(std::span<double> vp, int n, int ivp, std::span<int> k, double& det);
// Inverts the packed symmetric matrix `vpi` of order n into the packed `vps`,
// through the work matrix `s` (n x n) and `k` (n integers); det as above.
void uti_inversion_matrice_symetrique_d(std::span<const double> vpi, int n, std::span<int> k, double& det,
                                        std::span<double> s, std::span<double> vps);
// Solves mat.x = smb (order `rang`) by Gaussian elimination with complete
// pivoting; `mat` is destroyed, `smb` receives x, `pnt` is work space of rang
// integers. erreur = true when a pivot is below `epsilo` (or zero), or when
// the system or its solution holds a value that is not finite; `smb` then has
// no meaning.
void uti_resolve_gauss_d(std::span<double> mat, std::span<double> smb, std::span<int> pnt, int rang,
                         double epsilo, bool& erreur);
void uti_resolve_gauss_s(std::span<float> mat, std::span<float> smb, std::span<int> pnt, int rang, float epsilo,
                         bool& erreur);
// 0 when |dv0| <= tol.(|v| + |dv|) (Euclidean norms of n values), else 1 (also for NaN).
int uti_convergence_vecteur_d(std::span<const double> v, std::span<const double> dv, std::span<const double> dv0,
                              int n, double tol);

// Products a (m x l) = b.c, transpose(b).c, b.transpose(c), transpose(b).transpose(c),
// each element summed over k = 1 to n in increasing order.
// a_b: b is m x n, c is n x l.      at_b: b is n x m, c is n x l.
// a_bt: b is m x n, c is l x n.     t_ab: b is n x m, c is l x n.
void uti_produit_matrice_a_b_s(std::span<float> a, std::span<const float> b, std::span<const float> c, int m, int n,
                               int l);
void uti_produit_matrice_a_b_d(std::span<double> a, std::span<const double> b, std::span<const double> c, int m,
                               int n, int l);
void uti_produit_matrice_at_b_s(std::span<float> a, std::span<const float> b, std::span<const float> c, int m, int n,
                                int l);
void uti_produit_matrice_at_b_d(std::span<double> a, std::span<const double> b, std::span<const double> c, int m,
                                int n, int l);
void uti_produit_matrice_a_bt_s(std::span<float> a, std::span<const float> b, std::span<const float> c, int m, int n,
                                int l);
void uti_produit_matrice_a_bt_d(std::span<double> a, std::span<const double> b, std::span<const double> c, int m,
                                int n, int l);
void uti_produit_matrice_t_ab_s(std::span<float> a, std::span<const float> b, std::span<const float> c, int m, int n,
                                int l);
void uti_produit_matrice_t_ab_d(std::span<double> a, std::span<const double> b, std::span<const double> c, int m,
                                int n, int l);

// a(i, j) = b(i, j) for i <= nb, j <= mb; a has na values per column, b has nb.
void uti_transfert_matrice_s(std::span<float> a, std::span<const float> b, int na, int nb, int mb);
// a (m x n) = transpose of b (n x m).
void uti_transpose_matrice_d(std::span<double> a, std::span<const double> b, int m, int n);
void uti_transpose_matrice_s(std::span<float> a, std::span<const float> b, int m, int n);
// tabc (m x m) = 0 below the diagonal, the packed upper triangle `tabt` above and on it.
void uti_extraction_triangulaire_sup_d(std::span<double> tabc, std::span<const double> tabt, int m);
void uti_extraction_triangulaire_sup_s(std::span<float> tabc, std::span<const float> tabt, int m);
// tabe (l x m) = the first l rows and m columns of tabs (n values per column).
void uti_extraction_ss_matrice_s(std::span<const float> tabs, std::span<float> tabe, int n, int l, int m);
// tabe (l x m) = the block of tabs (n values per column) whose first row is ic and first column il.
void uti_extraction_ss_matrice_p_s(std::span<const float> tabs, std::span<float> tabe, int n, int l, int m, int il,
                                   int ic);
void uti_extraction_ss_matrice_p_e(std::span<const int> tabs, std::span<int> tabe, int n, int l, int m, int il,
                                   int ic);

// Euclidean norm of the first n values.
double uti_norme_euclidienne_d(std::span<const double> v, int n);
float uti_norme_euclidienne_s(std::span<const float> v, int n);
// Largest magnitude of the first n values, 0 for none (NaN when one is NaN).
double uti_norme_superieure_d(std::span<const double> v, int n);
float uti_norme_superieure_s(std::span<const float> v, int n);
double uti_norme_infinie_vecteur_d(std::span<const double> u, int dim);
float uti_norme_infinie_vecteur_s(std::span<const float> u, int dim);
// Largest Euclidean norm of the dim2 columns (dim1 values each) of u; 0 when dim2 <= 0.
double uti_norme_max_vecteur_d(std::span<const double> u, int dim1, int dim2);
// Sum of v1(i).v2(i), i = 1 to n.
double uti_produit_scalaire_d(std::span<const double> v1, std::span<const double> v2, int n);
float uti_produit_scalaire_s(std::span<const float> v1, std::span<const float> v2, int n);

// ---------------------------------------------------------------------------
// Geometry. Vectors of space are (x, y, z); a 3 x 3 matrix is nine values
// stored column by column. Angles are in radians unless said otherwise.

// Rotation matrix of the angles `ang` (degrees when iuni = 1, else radians),
// the second entering with its sign changed: with is = 1 its first column is
// (cx.cy, sx.cy, sy); with is = -1 its transpose; any other `is` leaves `rot`.
void uti_op_rotation_spatiale_d(std::span<double, 9> rot, std::span<const double, 3> ang, int iuni, int is);
void uti_op_rotation_spatiale_s(std::span<float, 9> rot, std::span<const float, 3> ang, int iuni, int is);
// Rotation by `tet` (degrees) about the third axis of the frame of the angles `ang` (degrees).
void uti_op_rotation_spatiale_z_d(std::span<double, 9> rot, std::span<const float, 3> ang, float tet);
// The angles (radians) whose matrix, built with is = -1, is `pass`; the first
// is 0 when the cosine of the second is within `epsd` of 0.
void uti_angles_euler_d(std::span<const double, 9> pass, double epsd, std::span<double, 3> eule);
// Arc sine and arc cosine of the value clamped to [-1, 1].
double uti_arc_sinus_d(double sinalf);
double uti_arc_cosinus_d(double cosalf);
// The angle in (-pi, pi] of the sine `s` and the cosine `c` (0 for both zero).
double uti_arc_sinus_cosinus_d(double s, double c);
// The polar angle in (-pi, pi] of the plane vector (x, y) (0 for the zero vector).
double uti_arc_composantes_x_y_d(double x, double y);
// Converts n angles in place: degrees to radians when ideg >= 0, else radians to degrees.
void uti_conversion_radian_s(std::span<float> ang, int n, int ideg);
// Real roots of a.x^2 + b.x + c: isol = 0, 1 (rmi = rma) or 2 (rmi < rma when
// a > 0). With a = 0 the root of b.x + c (isol = 1), none when b = 0 too.
void uti_racines_polynome_2_d(double a, double b, double c, double& rmi, double& rma, int& isol);
void uti_racines_polynome_2_s(float a, float b, float c, float& rmi, float& rma, int& isol);
// v3 = v1 x v2.
void uti_produit_v_spatial_s(std::span<const float, 3> v1, std::span<const float, 3> v2, std::span<float, 3> v3);
void uti_produit_v_spatial_d(std::span<const double, 3> v1, std::span<const double, 3> v2, std::span<double, 3> v3);
// v1 = v2 x v3 (the result is the first argument).
void uti_produit_vectoriel_3d_s(std::span<float, 3> v1, std::span<const float, 3> v2, std::span<const float, 3> v3);
void uti_produit_vectoriel_3d_d(std::span<double, 3> v1, std::span<const double, 3> v2,
                                std::span<const double, 3> v3);
// The matrix of w -> is.(v x w).
void uti_op_produit_vectoriel_s(std::span<float, 9> ope, std::span<const float, 3> v, int is);
// Euclidean distance of two points of n coordinates.
double uti_distance_d(std::span<const double> po1, std::span<const double> po2, int n);
float uti_distance_s(std::span<const float> po1, std::span<const float> po2, int n);
// Unit vector common to the plane of (v1p1, v2p1) and the plane of (v1p2,
// v2p2); ier = 1 when there is none (eps: pivot threshold).
void uti_vecteur_2_plans(std::span<float, 3> v, std::span<const float, 3> v1p1, std::span<const float, 3> v2p1,
                         std::span<const float, 3> v1p2, std::span<const float, 3> v2p2, float eps, int& ier);
// Elevation at the plan point `coorpo` (x, y) of the plane through three
// points (plan coordinates `coorpl`, one column of two per point; elevations
// `cotepl`). ier = 1 and NaN when the plane gives none: the common direction
// of that plane and the vertical plane through point 1 and `coorpo` is not
// found, or its plan length is `eps` or less (a vertical plane).
float uti_cote_point(std::span<const float, 6> coorpl, std::span<const float, 3> cotepl,
                     std::span<const float, 2> coorpo, float eps, int& ier);
// Angle in [-pi/2, 3pi/2] from the half-plane (a, v1) to the half-plane (a, v2) about the axis a.
double uti_angle_2_plans_d(std::span<const double, 3> v1, std::span<const double, 3> v2,
                           std::span<const double, 3> a);

// ---------------------------------------------------------------------------
// Interpolation of a plane curve by polynomial arcs. Point k of the curve has
// the coordinates y(k), z(k) and the curvilinear abscissa s(k) (pairwise
// distinct). Each member evaluates at `s0` and writes v0 = (y, z, dy/ds,
// dz/ds); `ve` has the same layout, its slopes ve(3), ve(4) being used. Each
// coordinate is a polynomial of s itself fitted by Gaussian elimination; when
// that fails (two equal abscissae) v0 is NaN. Some members write a start or
// end line on the console.

// Constant distance below which two abscissae are taken as one, in the straight line.
inline constexpr double uti_epsilon_ecart_section = 0.01;

// Cubic on the arc from point 2 to point 3, with the slopes of the chords 1-3 at 2 and 2-4 at 3.
void uti_interpolation_cub_arc_2pt_2tg(std::span<const double, 4> y, std::span<const double, 4> z,
                                       std::span<const double, 4> s, double s0, std::span<double, 4> v0);
// Cubic through points 1 to 3 with the slopes of `ve` at point 1.
void uti_interpolation_cub_arc_3pt_1tg_extr(std::span<const double, 3> y, std::span<const double, 3> z,
                                            std::span<const double, 3> s, std::span<const double, 4> ve, double s0,
                                            std::span<double, 4> v0);
// Cubic through points 1 to 4.
void uti_interpolation_cub_arc_4pt(std::span<const double, 4> y, std::span<const double, 4> z,
                                   std::span<const double, 4> s, double s0, std::span<double, 4> v0);
// Cubic through points 1 to 3 with the slope of the chord 1-3 at point 2.
void uti_interpolation_cub_arc_3pt_1tg_e(std::span<const double, 4> y, std::span<const double, 4> z,
                                         std::span<const double, 4> s, double s0, std::span<double, 4> v0);
// Cubic through points 1 to 3 with the slope of the chord 2-4 at point 3.
void uti_interpolation_cub_arc_3pt_1tg_o(std::span<const double, 4> y, std::span<const double, 4> z,
                                         std::span<const double, 4> s, double s0, std::span<double, 4> v0);
// Parabola through points 1 and 2 with the slopes of `ve` at point 1.
void uti_interpolation_par_arc_2pt_1tg(std::span<const double, 2> y, std::span<const double, 2> z,
                                       std::span<const double, 2> s, std::span<const double, 4> ve, double s0,
                                       std::span<double, 4> v0);
// Parabola through points 1 to 3.
void uti_interpolation_par_arc_3pt(std::span<const double, 3> y, std::span<const double, 3> z,
                                   std::span<const double, 3> s, double s0, std::span<double, 4> v0);
// Straight line through points 1 and 2; the constant of point 1 when their
// abscissae differ by 0.01 or less.
void uti_interpolation_lineaire(std::span<const double, 2> y, std::span<const double, 2> z,
                                std::span<const double, 2> s, double s0, std::span<double, 4> v0);
// The constant of point 1, slopes 0.
void uti_interpolation_constante(std::span<const double, 1> y, std::span<const double, 1> z,
                                 std::span<double, 4> v0);

// ---------------------------------------------------------------------------
// Discrete Fourier transforms of n single-precision complex values. The
// forward transform uses the exponent -2.pi.i.j.k/n and divides by n; the
// inverse uses +2.pi.i.j.k/n and does not divide.

using uti_complexe = std::complex<float>;

// Direct evaluation of the sums into `xt` (which must not share storage with
// `x`), then copied back into `x`: forward when fft = -1, else inverse.
void uti_fourier_transformation(std::span<uti_complexe> xt, std::span<uti_complexe> x, int n, int fft);
// Fast transform in place (n a power of two): forward when fft = -1, else inverse.
void uti_fast_fourier_transformation_bis(std::span<uti_complexe> x, int n, int fft);
// Fast transform in place (n a power of two, at most 65536): forward when
// k < 0, inverse when k > 0, and k = 0 the positive exponent divided by n.
void uti_fast_fourier_transformation(std::span<uti_complexe> x, int n, int k);

// ---------------------------------------------------------------------------
// Functions given by a table. A table tab(2, nvalt) is stored point after
// point: tab(1, k) at 2(k - 1), tab(2, k) at 2(k - 1) + 1.

// Linear interpolation in the table of points (abscissa, value) in increasing
// abscissae, constant beyond its ends; 0 when no interval holds x (or nvalt < 1).
double uti_valeur_tabulee_d(std::span<const double> tab, int nvalt, double x);
float uti_valeur_tabulee_s(std::span<const float> tab, int nvalt, float x);
// The Fourier series a0 + sum of an.cos(2.pi.n.x/T) + bn.sin(2.pi.n.x/T): the
// table holds (T, a0), then (an, bn) for n = 1 to nvalt - 1; 0 when nvalt < 1.
double uti_valeur_fourier_d(std::span<const double> tab, int nvalt, double x);
float uti_valeur_fourier_s(std::span<const float> tab, int nvalt, float x);

// ---------------------------------------------------------------------------
// Strings (fixed-length, blank-padded; positions from 1).

// Position of the first non-blank character, 0 when there is none.
int uti_debut_chaine(std::string_view texte);
// Position of the last non-blank character, 0 when there is none.
int uti_longueur_chaine(std::string_view texte);
// Comparison of the bytes over the common length: 1 when equal there, 2 when
// `chain1` comes first, 3 when `chain2` comes first.
int uti_classement_chaines(std::string_view chain1, std::string_view chain2);
// tableau(i) = character i of `chaine`, for i = 1 to lg (lg at most its length).
void uti_tableau_chaine(std::span<char> tableau, std::string_view chaine, int lg);

// ---------------------------------------------------------------------------
// Clock and dates. A date-time text is DD.MM.YY/HH.MM.SS (17 characters).

// Processor time used by the process, in seconds.
float uti_temps_cpu();
// The current local date and time as DD.MM.YY/HH.MM.SS.
chaine<17> uti_date_heure();
// Minutes (seconds ignored) and seconds from `date1` to `date2`; `date2` is
// taken in the twelve months that begin with the month of `date1`. A text that
// is not a date-time stops the run.
int uti_intervalle_minutes(std::string_view date1, std::string_view date2);
int uti_intervalle_secondes(std::string_view date1, std::string_view date2);

// ---------------------------------------------------------------------------
// Numbered file units (a thin layer over the platform's units, with console
// reports of the failures).

// Code of an open whose status or access word the file layer does not know.
inline constexpr int uti_err_mot_ouverture = 25;

// Opens `unite` on `file` ("-PRECONNECTE": a unit the system connects, left as
// it is when open). Words, in any case, blank for the default: status "OLD"
// (read), "NEW", "REPLACE", "UNKNOWN" (written); access "SEQUENTIAL" or
// "APPEND" (written at the end); form "FORMATTED". Another word gets the code
// uti_err_mot_ouverture. The record length is only reported: records are
// lines. iost = 0 on success; 1 after the console report of the failure.
void uti_ouvrir_fichier(int unite, std::string_view file, std::string_view stat, std::string_view acce,
                        std::string_view form, int recl, int& iost);
// Closes `unite` when it is open; with etat = 1 a unit that is not open is an
// error (code 20). iost = 0 on success, else the code after the console report.
void uti_fermer_fichier(int unite, int etat, int& iost);
// The smallest unit from 1 to 99 that is not open, 0 when all are.
void uti_recherche_unite_libre(int& unite);
// Up to `n` free units from `debut` to 99 (or `debut` alone when above 99);
// the elements not filled are 0.
void uti_recherche_unites_libres(std::span<int> unites, int n, int debut);

// Looks for `ident` in the communication file open for reading on `unite`:
// from its start, each record holds an identifier and a value as list-directed
// items; identifiers are compared on their first 80 characters, trailing
// blanks ignored, case significant. Found: codret = 0, `valeur` the value (cut
// or blank-padded; blank when the record has none), the unit after that
// record. Not found: codret = 1, the unit rewound. A unit that cannot be read
// stops the run.
void uti_lecture_fichier_communication_chaine(int unite, std::string_view ident, chaine_vue valeur, int& codret);
