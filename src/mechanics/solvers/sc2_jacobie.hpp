// Eigenvalues of a real symmetric matrix by classical Jacobi rotations (the largest
// off-diagonal entry first), and the smallest eigenvalue of a tangent stiffness.
//
// Matrices are n x n doubles stored by columns: element (i, j), from 1, is at
// [(j - 1) * n + (i - 1)].
#pragma once

#include <span>

// Smallest eigenvalue of the symmetric matrix `rigid` (nb_ddl x nb_ddl, not modified),
// found by analysing a copy with tolerance `eps` and at most nb_ite_max + 1 rotations.
// +1.7976931348623157e308 for nb_ddl = 0; -1.7976931348623157e308 when the analysis did
// not converge (or the matrix holds a value that is not a number, or `rigid` is shorter
// than nb_ddl x nb_ddl): callers read that as a stiffness that is not positive definite.
double eff_valeur_propre_minimale_rigidite(std::span<const double> rigid, double eps, int nb_ite_max,
                                           int nb_ddl);

// In-place analysis of the symmetric matrix `a` (n x n): on convergence its diagonal holds
// the eigenvalues and `v` the eigenvectors as columns, in the same order. stat = 0 on
// convergence (largest off-diagonal entry at most epsilon * rms(a, n)), 1 when countr + 1
// rotations did not reach it, or when a or v is shorter than n x n (nothing touched then).
void uti_analyse_spectrale_matrice_symetrique_jacobie(std::span<double> a, std::span<double> v, int n,
                                                      double epsilon, int countr, int& stat);

// v = identity.
void initialv(std::span<double> v, int n);
// Largest |a(p, q)| of the strict upper triangle, scanned row by row from a(1, n), the
// earlier candidate kept on ties; maxa = 0 and p = q = 1 when n < 2.
void maxpq(std::span<const double> a, int n, int& p, int& q, double& maxa);
// Convergence scale: sqrt(|sum of all entries|) / n.
double rms(std::span<const double> a, int n);
// One rotation that zeroes a(p, q) (p != q), applied to a and to the eigenvectors v; returns
// its cosine c and sine s. Nothing changes (c = 1, s = 0) when a(p, q) is already 0.
void zeropq(std::span<double> a, std::span<double> v, double& c, double& s, int n, int p, int q);
