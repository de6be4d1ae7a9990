/*
 * Builds a piecewise cubic through given points and evaluates it, and also gives matrices that
 * express a natural spline's derivatives, integral and values as linear functions of its
 * ordinates. In the first part, spline_definir finds the knot slopes, then stores one column of
 * four local coefficients per interval; the reading functions work from those columns and report
 * spline_err_non_init while the spline is empty. The matrix functions need no spline object: they
 * start from the knots alone, and the matrix of spline_matrice_ys feeds the other three.
 */
#include "mechanics/store/spline_module.hpp"

#include <cmath>

#include "platform/chaine.hpp"

namespace {

// Smallest interval length and smallest pivot.
constexpr double glb_epsilon = 1e-14;
// Slack of a slave abscissa beyond the control knots.
constexpr double loc_marge_esclave = 1e-9;

// Piece holding x and its local abscissa t (the nearest end outside the knots).
void loc_intervalle(std::span<const double> tab_x, double x, int& k, double& t) {
  const int n = static_cast<int>(tab_x.size()) - 1;
  if (x < tab_x[0]) {
    k = 1;
    t = 0.0;
  } else if (x > tab_x[n]) {
    k = n;
    t = tab_x[n] - tab_x[n - 1];
  } else {
    // An abscissa equal to an inner knot belongs to the piece that ends there. At a repeated knot
    // this selects the piece on the left, so the ordinate read is the one before the jump.
    k = 1;
    while (k < n && x > tab_x[k]) ++k;
    t = x - tab_x[k - 1];
  }
}

// Slopes of one segment [w, l] of knots (local intervals 1 to J), imposed ends kept.
int loc_resoudre_segment(const std::vector<double>& dx, const std::vector<double>& dy, int w, int l,
                         std::vector<double>& yp) {
  const int j_max = l - w;
  std::vector<double> alpha(static_cast<std::size_t>(j_max) + 1);
  std::vector<double> beta(static_cast<std::size_t>(j_max) + 1);
  const auto ldx = [&](int q) { return dx[w + q]; };
  const auto ldy = [&](int q) { return dy[w + q]; };
  // Both branches start the recurrence yp[w + q] = beta[q] * yp[w + q + 1] + alpha[q]. A free end
  // has zero second derivative, which gives 2 yp(0) + yp(1) = 3 dy/dx; an imposed slope needs beta
  // 0, so that the back substitution returns it unchanged.
  if (yp[w] == spline_par_libre) {
    beta[0] = -0.5;
    alpha[0] = 3.0 * ldy(1) / (2.0 * ldx(1));
  } else {
    beta[0] = 0.0;
    alpha[0] = yp[w];
  }
  for (int q = 1; q < j_max; ++q) {
    const double r = 1.0 / ldx(q);
    const double s = 1.0 / ldx(q + 1);
    // Continuity of the second derivative at knot q reads r yp(q-1) + 2 (r + s) yp(q) + s yp(q+1)
    // = 3 (r² dy(q) + s² dy(q+1)). Replacing yp(q-1) by its recurrence leaves u as the factor of
    // yp(q).
    const double u = 2.0 * (r + s) + beta[q - 1] * r;
    if (std::abs(u) < glb_epsilon) return spline_err_inversion;
    beta[q] = -s / u;
    alpha[q] = (3.0 * (r * r * ldy(q) + s * s * ldy(q + 1)) - r * alpha[q - 1]) / u;
  }
  if (yp[l] == spline_par_libre) {
    alpha[j_max] = 3.0 * ldy(j_max) / ldx(j_max);
    beta[j_max] = -2.0;
    // The free end condition yp(l-1) + 2 yp(l) = 3 dy/dx, combined with the recurrence, gives the
    // last slope. With one interval of slope 2 and both ends free, alpha is 3 then 6 and the pivot
    // 1.5, so both slopes are 2: a straight line.
    const double pivot = 2.0 + beta[j_max - 1];
    if (std::abs(pivot) < glb_epsilon) return spline_err_inversion;
    yp[l] = (alpha[j_max] - alpha[j_max - 1]) / pivot;
  }
  for (int q = j_max - 1; q >= 0; --q) yp[w + q] = beta[q] * yp[w + q + 1] + alpha[q];
  return 0;
}

// Knot steps dx(i) = x(i) - x(i-1), i = 1 to n (index 0 unused).
std::vector<double> loc_pas(std::span<const double> tab_x) {
  std::vector<double> dx(tab_x.size(), 0.0);
  for (std::size_t i = 1; i < tab_x.size(); ++i) dx[i] = tab_x[i] - tab_x[i - 1];
  return dx;
}

}  // namespace

// Swapping with an empty vector gives the storage back, which clear() need not do. An empty tab_x
// is also the mark of an undefined spline for the reading functions.
void spline_vider(spline_type& spline) {
  std::vector<double>().swap(spline.tab_x);
  spline.tab_coeffs.liberer();
}

void spline_definir(spline_type& spline, std::span<const double> tab_x, std::span<const double> tab_y,
                    std::span<const double> tab_yp, int& ier) {
  ier = 0;
  // The old content goes before any check, so a failed call leaves the spline empty, not as it
  // was. The input spans must therefore not view this spline's own storage.
  spline_vider(spline);
  const int n = static_cast<int>(tab_x.size()) - 1;
  if (n < 1 || tab_y.size() != tab_x.size() || tab_yp.size() != tab_x.size()) {
    ier = spline_err_dimensions;
    return;
  }
  const std::vector<double> dx = loc_pas(tab_x);
  std::vector<double> dy(tab_x.size(), 0.0);
  for (int i = 1; i <= n; ++i) dy[i] = tab_y[i] - tab_y[i - 1];
  // The first and the last interval must have a length; a repeated inner knot splits the spline.
  if (dx[1] < glb_epsilon || dx[n] < glb_epsilon) ier = spline_err_monotonie;
  for (int i = 2; i <= n; ++i)
    if (dx[i] < -glb_epsilon) ier = spline_err_monotonie;
  if (ier != 0) return;
  std::vector<double> yp(tab_yp.begin(), tab_yp.end());
  // The alignment mark on knot i concerns the interval that ends at i, and knot 0 ends none.
  if (yp[0] == spline_par_aligne) {
    ier = spline_err_alignement;
    return;
  }
  for (int i = 1; i <= n; ++i) {
    if (yp[i] != spline_par_aligne) continue;
    // Both ends of a straight interval receive its chord slope, so the preceding knot must still
    // be free. Two successive aligned intervals are refused, because the first has already fixed
    // the shared knot.
    if (yp[i - 1] != spline_par_libre || dx[i] < glb_epsilon) {
      ier = spline_err_alignement;
      return;
    }
    yp[i - 1] = yp[i] = dy[i] / dx[i];
  }
  // Knots with a known slope and both ends of a zero-length interval cut the spline into segments
  // that can be solved independently. Slopes on the two sides of a repeated knot are thus
  // unrelated, and the ordinate may jump there.
  const auto nul = [&](int i) { return std::abs(dx[i]) < glb_epsilon; };
  std::vector<bool> fin(tab_x.size(), false);
  fin[n] = true;
  for (int i = 0; i <= n; ++i)
    if (yp[i] != spline_par_libre) fin[i] = true;
  for (int i = 2; i <= n - 1; ++i)
    if (nul(i)) fin[i - 1] = fin[i] = true;
  for (int w = 0; w < n;) {
    int l = w + 1;
    while (!fin[l]) ++l;
    // A zero-length interval is a segment by itself and has no equation; solving it would divide
    // by its length.
    if (!nul(l)) {
      ier = loc_resoudre_segment(dx, dy, w, l, yp);
      if (ier != 0) return;
    }
    w = l;
  }
  spline.tab_x.assign(tab_x.begin(), tab_x.end());
  spline.tab_coeffs = sc2_matrice(4, n);
  for (int k = 1; k <= n; ++k) {
    const double d = dx[k];
    // The Hermite form in t = x - x(k-1) follows from end ordinates and slopes. For d = 2,
    // ordinates 0 and 4, slopes 0 and 4: s = 2, the coefficients are 0, 0, 1, 0, and the piece is
    // t². A zero inverse keeps the two higher coefficients at 0 on a repeated knot.
    const double inv = d < glb_epsilon ? 0.0 : 1.0 / d;
    const double s = dy[k] * inv;
    spline.tab_coeffs(0, k - 1) = tab_y[k - 1];
    spline.tab_coeffs(1, k - 1) = yp[k - 1];
    spline.tab_coeffs(2, k - 1) = (3.0 * s - 2.0 * yp[k - 1] - yp[k]) * inv;
    spline.tab_coeffs(3, k - 1) = (yp[k - 1] + yp[k] - 2.0 * s) * (inv * inv);
  }
}

int spline_n_valeurs(const spline_type& spline) { return static_cast<int>(spline.tab_x.size()); }

void spline_tab_x(const spline_type& spline, std::span<double> tab_x, int& ier) {
  for (double& x : tab_x) x = 0.0;
  if (spline.tab_x.empty()) {
    ier = spline_err_non_init;
  } else if (tab_x.size() != spline.tab_x.size()) {
    ier = spline_err_dimensions;
  } else {
    std::copy(spline.tab_x.begin(), spline.tab_x.end(), tab_x.begin());
    ier = 0;
  }
}

void spline_tab_y(const spline_type& spline, std::span<double> tab_y, int& ier) {
  for (double& y : tab_y) y = 0.0;
  if (spline.tab_x.empty()) {
    ier = spline_err_non_init;
    return;
  }
  const int n = spline.tab_coeffs.colonnes();
  if (tab_y.size() != static_cast<std::size_t>(n) + 1) {
    ier = spline_err_dimensions;
    return;
  }
  for (int k = 1; k <= n; ++k) tab_y[k - 1] = spline.tab_coeffs(0, k - 1);
  // Columns hold only the ordinate at the start of their interval, so the last one is recomputed
  // at the end of the last piece and may differ from the input by rounding.
  const double t = spline.tab_x[n] - spline.tab_x[n - 1];
  const auto c = spline.tab_coeffs.colonne(n - 1);
  tab_y[n] = ((c[3] * t + c[2]) * t + c[1]) * t + c[0];
  ier = 0;
}

void spline_coefficients(const spline_type& spline, int k, std::span<double> coeffs, int& ier) {
  for (double& c : coeffs) c = 0.0;
  if (spline.tab_x.empty()) {
    ier = spline_err_non_init;
  } else if (k < 1 || k > spline.tab_coeffs.colonnes()) {
    ier = spline_err_intervalle;
  } else if (coeffs.size() != 4) {
    ier = spline_err_dimensions;
  } else {
    const auto c = spline.tab_coeffs.colonne(k - 1);
    std::copy(c.begin(), c.end(), coeffs.begin());
    ier = 0;
  }
}

void spline_coefficients_abs(const spline_type& spline, int k, std::span<double> coeffs, int& ier) {
  spline_coefficients(spline, k, coeffs, ier);
  if (ier != 0) return;
  const double x0 = spline.tab_x[k - 1];
  const double a0 = coeffs[0], a1 = coeffs[1], a2 = coeffs[2], a3 = coeffs[3];
  // Expands the powers of (x - x0) to get coefficients in x itself. With x0 = 1 and the local
  // piece t², the result is 1, -2, 1, 0.
  coeffs[0] = ((a2 - a3 * x0) * x0 - a1) * x0 + a0;
  coeffs[1] = (3.0 * a3 * x0 - 2.0 * a2) * x0 + a1;
  coeffs[2] = a2 - 3.0 * a3 * x0;
  coeffs[3] = a3;
}

void spline_valeurs(const spline_type& spline, double x, double& y, double& yp, double& ys, int& ier) {
  if (spline.tab_x.empty()) {
    ier = spline_err_non_init;
    return;
  }
  int k = 1;
  double t = 0.0;
  // Outside the knots t stays at the nearest end, so the ordinate and both derivatives are those
  // of that end. There is no extrapolation.
  loc_intervalle(spline.tab_x, x, k, t);
  const auto c = spline.tab_coeffs.colonne(k - 1);
  y = ((c[3] * t + c[2]) * t + c[1]) * t + c[0];
  yp = (3.0 * c[3] * t + 2.0 * c[2]) * t + c[1];
  ys = 6.0 * c[3] * t + 2.0 * c[2];
  ier = 0;
}

std::string spline_err_message(int ier) {
  const char* texte = nullptr;
  switch (ier) {
    case 0:
      texte = "Aucune erreur detectee";
      break;
    case spline_err_dimensions:
      texte = "Dimensions des tableaux d'appel incorrectes";
      break;
    case spline_err_monotonie:
      texte = "Abscisses non ordonnees";
      break;
    case spline_err_alignement:
      texte = "Une condition d'alignement droit ne peut etre satisfaite";
      break;
    case spline_err_allocation:
      texte = "Echec d'allocation dynamique";
      break;
    case spline_err_inversion:
      texte = "Systeme non inversible";
      break;
    case spline_err_non_init:
      texte = "SPLINE non initialisee";
      break;
    case spline_err_intervalle:
      texte = "Numero d'intervalle incorrect";
      break;
    case spline_err_extrema:
      texte = "Nombre d'extrema > 1 pour un intervalle";
      break;
    case spline_err_x_esclave:
      texte = "Ordonnee de point esclave incorrecte";
      break;
    default:
      return ajuster("", 80);
  }
  return ajuster(std::string(texte) + " (SPLINE_)", 80);
}

void spline_matrice_ys(std::span<const double> tab_x, sc2_matrice& mat_ys, int& ier) {
  ier = 0;
  mat_ys.remplir(0.0);
  const int n = static_cast<int>(tab_x.size()) - 1;
  if (n < 1 || mat_ys.lignes() != n + 1 || mat_ys.colonnes() != n + 1) {
    ier = spline_err_dimensions;
    return;
  }
  const std::vector<double> dx = loc_pas(tab_x);
  for (int i = 1; i <= n; ++i)
    if (dx[i] < glb_epsilon) ier = spline_err_monotonie;
  // The end rows stay zero because a natural spline has no curvature at its ends; with a single
  // interval the whole matrix is therefore zero. Repeated knots, accepted inside spline_definir,
  // are refused here.
  if (ier != 0 || n < 2) return;
  // Rows 1 to n-1: a tridiagonal system A ys = B y, solved by elimination for every column of B.
  const int m = n - 1;
  std::vector<double> diag(m + 1), sup(m + 1), inf(m + 1);
  sc2_matrice b(n + 1, n + 1);
  // Row i equates the slopes of the two pieces meeting at knot i. For knots 0, 1, 2 the only row
  // has diagonal 2/3 and right side 1, -2, 1, giving second derivatives 1.5, -3, 1.5 per unit
  // ordinate.
  for (int i = 1; i <= m; ++i) {
    inf[i] = dx[i] / 6.0;
    diag[i] = (dx[i] + dx[i + 1]) / 3.0;
    sup[i] = dx[i + 1] / 6.0;
    b(i, i - 1) = 1.0 / dx[i];
    b(i, i) = -1.0 / dx[i + 1] - 1.0 / dx[i];
    b(i, i + 1) = 1.0 / dx[i + 1];
  }
  for (int i = 2; i <= m; ++i) {
    if (std::abs(diag[i - 1]) < glb_epsilon) ier = spline_err_inversion;
    if (ier != 0) break;
    const double f = inf[i] / diag[i - 1];
    diag[i] -= f * sup[i - 1];
    for (int j = 0; j <= n; ++j) b(i, j) -= f * b(i - 1, j);
  }
  if (ier == 0 && std::abs(diag[m]) < glb_epsilon) ier = spline_err_inversion;
  if (ier != 0) return;
  for (int j = 0; j <= n; ++j) {
    mat_ys(m, j) = b(m, j) / diag[m];
    for (int i = m - 1; i >= 1; --i) mat_ys(i, j) = (b(i, j) - sup[i] * mat_ys(i + 1, j)) / diag[i];
  }
}

void spline_matrice_yp(std::span<const double> tab_x, const sc2_matrice& mat_ys, sc2_matrice& mat_yp) {
  mat_yp.remplir(0.0);
  const int n = static_cast<int>(tab_x.size()) - 1;
  if (n < 1 || mat_ys.lignes() != n + 1 || mat_ys.colonnes() != n + 1 || mat_yp.lignes() != n + 1 ||
      mat_yp.colonnes() != n + 1)
    return;
  const std::vector<double> dx = loc_pas(tab_x);
  // The slope at the first knot is the chord slope less dx/6 times the next second derivative. The
  // term in row 0 of mat_ys is left out, which holds for a matrix from spline_matrice_ys, where
  // that row is zero.
  for (int j = 0; j <= n; ++j) mat_yp(0, j) = -(dx[1] / 6.0) * mat_ys(1, j);
  mat_yp(0, 0) -= 1.0 / dx[1];
  mat_yp(0, 1) += 1.0 / dx[1];
  for (int i = 1; i <= n; ++i) {
    // Other rows take the slope at the right end of interval i. The knots must already be strictly
    // increasing: their spacing is not tested here, and wrong sizes just leave mat_yp at zero.
    for (int j = 0; j <= n; ++j) mat_yp(i, j) = dx[i] / 3.0 * mat_ys(i, j) + dx[i] / 6.0 * mat_ys(i - 1, j);
    mat_yp(i, i - 1) -= 1.0 / dx[i];
    mat_yp(i, i) += 1.0 / dx[i];
  }
}

void spline_vecteur_surface(std::span<const double> tab_x, std::span<double> vt_surface, int& ier) {
  for (double& v : vt_surface) v = 0.0;
  const int n = static_cast<int>(tab_x.size()) - 1;
  if (n < 1 || vt_surface.size() != tab_x.size()) {
    ier = spline_err_dimensions;
    return;
  }
  sc2_matrice ys(n + 1, n + 1);
  spline_matrice_ys(tab_x, ys, ier);
  if (ier != 0) return;
  const std::vector<double> dx = loc_pas(tab_x);
  std::vector<double> cx(n + 2, 0.0), cy(n + 2, 0.0);
  for (int i = 1; i <= n; ++i) {
    // Each interval contributes the trapezium dx/2 (y(i-1) + y(i)) less dx³/24 times the sum of
    // its end second derivatives. For knots 0, 1, 2 the weights are 0.375, 1.25, 0.375, whose sum
    // is the length 2.
    const double h = dx[i] / 2.0;
    cx[i] = h;
    cy[i] = -(h * h * h) / 3.0;
  }
  for (int j = 0; j <= n; ++j) {
    // The zero entries at indices 0 and n + 1 let the end knots, which touch one interval, use the
    // same sum as the others.
    double w = cx[j] + cx[j + 1];
    for (int i = 0; i <= n; ++i) w += (cy[i] + cy[i + 1]) * ys(i, j);
    vt_surface[j] = w;
  }
}

void spline_matrice_controle(std::span<const double> tab_xc, std::span<const double> tab_x, sc2_matrice& mat_c,
                             int& ier) {
  mat_c.remplir(0.0);
  const int m = static_cast<int>(tab_xc.size()) - 1;
  const int p = static_cast<int>(tab_x.size()) - 1;
  if (m < 1 || p < 0 || mat_c.lignes() != p + 1 || mat_c.colonnes() != m + 1) {
    ier = spline_err_dimensions;
    return;
  }
  sc2_matrice ys(m + 1, m + 1);
  spline_matrice_ys(tab_xc, ys, ier);
  if (ier != 0) return;
  for (const double x : tab_x)
    if (x < tab_xc[0] - loc_marge_esclave || x > tab_xc[m] + loc_marge_esclave) {
      ier = spline_err_x_esclave;
      return;
    }
  for (int i = 0; i <= p; ++i) {
    int k = 1;
    double t = 0.0;
    // An abscissa within the slack outside the knots is brought back to the end, so its row is
    // that of the end control point.
    loc_intervalle(tab_xc, tab_x[i], k, t);
    const double d = tab_xc[k] - tab_xc[k - 1];
    const double r = t / d;
    // The curvature term vanishes at both ends of the interval, leaving the linear interpolation
    // added below. For knots 0, 1, 2 and x = 0.5 the row is 0.40625, 0.6875, -0.09375, which sums
    // to 1.
    for (int j = 0; j <= m; ++j) mat_c(i, j) = t * (t - d) / 6.0 * ((2.0 - r) * ys(k - 1, j) + (1.0 + r) * ys(k, j));
    mat_c(i, k - 1) += 1.0 - r;
    mat_c(i, k) += r;
  }
}
