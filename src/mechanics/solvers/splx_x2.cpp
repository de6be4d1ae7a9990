#include "mechanics/solvers/splx_x2.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <string_view>

#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {

constexpr double epsilon_v = 1e-10;                // tableau entries below this count as zero
constexpr double epsilon_a = 1.1000000238418579e-10;  // pivot and violation threshold
constexpr double preference = 1000.0;              // weight of preferred rows in the starting base
constexpr int max_passes_phase_2 = 100;
// Phase 1 ends when the artificial row leaves; this only stops a base that cycles.
constexpr int max_passes_phase_1 = 1000;
constexpr int max_resolutions = 10;                // solves of the retrying variant

// Row flags while the solver runs.
constexpr int flag_hors_base = 0;
constexpr int flag_base = 1;
constexpr int flag_prefere = 2;  // preferred row not yet chosen (starting base only)

// Euclidean norm of row i of aa, its squares summed in column order.
double loc_norme_ligne(const splx_matrice& aa, std::size_t i, std::size_t n) {
  double s = 0.0;
  for (std::size_t j = 1; j <= n; ++j) s += aa(i, j) * aa(i, j);
  return std::sqrt(s);
}

// True when aa holds at least m rows of exactly n columns.
bool loc_forme_valide(const splx_matrice& aa, std::size_t m, std::size_t n) {
  if (aa.colonnes != n || aa.lignes < m) return false;
  return n == 0 || aa.lignes <= aa.valeurs.size() / n;
}

// Working data of one solve, obtained without throwing.
class loc_travail {
 public:
  bool obtenir(std::size_t m, std::size_t n) {
    m_ = m;
    n_ = n;
    reels_.reset(new (std::nothrow) double[m * n + n * n + 3 * n + 2 * m]());
    entiers_.reset(new (std::nothrow) std::size_t[n]());
    return reels_ && entiers_;
  }
  // Scaled row i (from 0), n values.
  double* a(std::size_t i) { return reels_.get() + i * n_; }
  double* b() { return reels_.get() + m_ * n_; }
  // Row k (from 0) of u, the transpose of the inverse of the base matrix.
  double* u(std::size_t k) { return b() + m_ + k * n_; }
  double* w() { return u(0) + n_ * n_; }
  double* v() { return w() + n_; }
  double* y() { return v() + n_; }
  double* ecart() { return y() + n_; }  // also the pivot scores of the starting base
  // Row (from 0) at each base position; m stands for the artificial row of phase 1.
  std::size_t* lgn_base() { return entiers_.get(); }

 private:
  std::size_t m_ = 0, n_ = 0;
  std::unique_ptr<double[]> reels_;
  std::unique_ptr<std::size_t[]> entiers_;
};

class loc_simplexe {
 public:
  loc_simplexe(loc_travail& t, std::span<const double> c, std::span<int> flags, std::size_t m, std::size_t n)
      : t_(t), c_(c), flags_(flags), m_(m), n_(n) {}

  int resoudre(std::span<double> x, double& f);

 private:
  bool trouver_base();
  std::size_t meilleur_ip(const double* dasum) const;
  int trouver_sommet();
  void tableau(std::size_t ip, double* v);
  void pivoter(std::size_t q, const double* v);
  std::size_t plus_grand_ecart(double& ecart_max);
  std::size_t plus_petit_rapport(const double* v);

  loc_travail& t_;
  std::span<const double> c_;
  std::span<int> flags_;
  std::size_t m_, n_;
  static constexpr std::size_t aucune = static_cast<std::size_t>(-1);
};

// Exchanges the row at base position q for a row whose representation in the base is v.
void loc_simplexe::pivoter(std::size_t q, const double* v) {
  const double den = v[q];
  for (std::size_t j = 0; j < n_; ++j) {
    const double g = t_.u(q)[j] / den;
    for (std::size_t i = 0; i < n_; ++i) t_.u(i)[j] -= g * v[i];
    t_.u(q)[j] = g;
  }
}

// Representation of row ip in the current base, small entries set to zero.
void loc_simplexe::tableau(std::size_t ip, double* v) {
  const double* ai = t_.a(ip);
  for (std::size_t k = 0; k < n_; ++k) {
    double s = 0.0;
    for (std::size_t j = 0; j < n_; ++j) s += ai[j] * t_.u(k)[j];
    v[k] = std::fabs(s) < epsilon_v ? 0.0 : s;
  }
}

// Row outside the base with the largest ecart, the lowest row on ties; a value that is
// not a number counts as the largest.
std::size_t loc_simplexe::plus_grand_ecart(double& ecart_max) {
  std::size_t ip = aucune;
  const double* e = t_.ecart();
  for (std::size_t i = 0; i < m_; ++i) {
    if (flags_[i] != flag_hors_base) continue;
    if (ip == aucune || e[i] > ecart_max || (std::isnan(e[i]) && !std::isnan(ecart_max))) {
      ip = i;
      ecart_max = e[i];
    }
  }
  return ip;
}

// Base position with v > 0 and the smallest ratio w / v, the lowest position on ties.
std::size_t loc_simplexe::plus_petit_rapport(const double* v) {
  std::size_t q = aucune;
  double* y = t_.y();
  for (std::size_t k = 0; k < n_; ++k) {
    if (!(v[k] > 0.0)) continue;
    y[k] = t_.w()[k] / v[k];
    if (q == aucune || y[k] < y[q]) q = k;
  }
  return q;
}

// The row chosen for the next column of the starting base: a preferred row unless the
// best ordinary row scores more than `preference` times better.
std::size_t loc_simplexe::meilleur_ip(const double* dasum) const {
  double amax1 = std::numeric_limits<double>::lowest(), amax2 = amax1;
  std::size_t ip1 = aucune, ip2 = aucune;
  for (std::size_t i = 0; i < m_; ++i) {
    if (flags_[i] == flag_hors_base && dasum[i] > amax1) {
      amax1 = dasum[i];
      ip1 = i;
    } else if (flags_[i] == flag_prefere && dasum[i] > amax2) {
      amax2 = dasum[i];
      ip2 = i;
    }
  }
  if (amax2 > epsilon_a && amax2 * preference >= amax1) return ip2;
  if (amax1 > epsilon_a) return ip1;
  return aucune;
}

// Chooses n independent rows by Gauss-Jordan elimination, column by column, and builds u.
bool loc_simplexe::trouver_base() {
  for (int& fl : flags_) fl = fl == 1 ? flag_prefere : flag_hors_base;
  double* dasum = t_.ecart();
  double* v = t_.v();
  std::size_t* lgn_base = t_.lgn_base();

  for (std::size_t i = 0; i < m_; ++i) dasum[i] = std::fabs(t_.a(i)[0]);
  std::size_t ip = meilleur_ip(dasum);
  if (ip == aucune) return false;
  lgn_base[0] = ip;
  flags_[ip] = flag_base;
  const double den = t_.a(ip)[0];
  for (std::size_t j = 0; j < n_; ++j) t_.u(j)[0] = -t_.a(ip)[j] / den;
  t_.u(0)[0] = 1.0 / den;

  for (std::size_t k = 1; k < n_; ++k) {
    // coefficient of column k of each row once columns before k are eliminated
    for (std::size_t i = 0; i < m_; ++i) {
      if (flags_[i] == flag_base) continue;
      double s = 0.0;
      for (std::size_t j = 0; j < k; ++j) s += t_.a(i)[j] * t_.u(k)[j];
      dasum[i] = std::fabs(s + t_.a(i)[k]);
    }
    ip = meilleur_ip(dasum);
    if (ip == aucune) return false;
    lgn_base[k] = ip;
    flags_[ip] = flag_base;
    const double* aip = t_.a(ip);
    for (std::size_t p = 0; p < n_; ++p) {
      double s = 0.0;
      for (std::size_t j = 0; j < k; ++j) s += aip[j] * t_.u(p)[j];
      v[p] = s;
    }
    for (std::size_t p = k; p < n_; ++p) v[p] += aip[p];
    const double den_k = v[k];
    for (std::size_t j = 0; j < k; ++j) {
      const double g = t_.u(k)[j] / den_k;
      for (std::size_t i = 0; i < n_; ++i) t_.u(i)[j] -= g * v[i];
      t_.u(k)[j] = g;
    }
    for (std::size_t i = 0; i < n_; ++i) t_.u(i)[k] = -v[i] / den_k;
    t_.u(k)[k] = 1.0 / den_k;
  }
  for (int& fl : flags_)
    if (fl == flag_prefere) fl = flag_hors_base;
  return true;
}

// Phase 1: an artificial row replaces the base row of the largest |multiplier| so that all
// multipliers are 1, then real rows come in until it leaves. Returns 0 or a failure code.
int loc_simplexe::trouver_sommet() {
  double* w = t_.w();
  double* v = t_.v();
  double* ecart = t_.ecart();
  std::size_t* lgn_base = t_.lgn_base();

  std::size_t rang_q = 0;
  for (std::size_t k = 1; k < n_; ++k)
    if (std::fabs(w[k]) > std::fabs(w[rang_q])) rang_q = k;
  // representation of the artificial row -c - (sum of the other base rows)
  for (std::size_t k = 0; k < n_; ++k) v[k] = w[k] - 1.0;
  v[rang_q] = w[rang_q];
  flags_[lgn_base[rang_q]] = flag_hors_base;
  lgn_base[rang_q] = m_;
  pivoter(rang_q, v);
  for (std::size_t k = 0; k < n_; ++k) w[k] = 1.0;

  for (int passe = 1; passe <= max_passes_phase_1; ++passe) {
    // rate of change of each row along the direction that moves the artificial row alone
    for (std::size_t i = 0; i < m_; ++i) {
      if (flags_[i] != flag_hors_base) continue;
      double s = 0.0;
      for (std::size_t j = 0; j < n_; ++j) s += t_.a(i)[j] * t_.u(rang_q)[j];
      ecart[i] = s;
    }
    double ecart_max = 0.0;
    const std::size_t ip = plus_grand_ecart(ecart_max);
    if (ip == aucune || !(ecart_max >= epsilon_a)) return splx_err_solution;
    tableau(ip, v);
    std::size_t rang_q_aux = plus_petit_rapport(v);
    const double div = w[rang_q] / ecart_max;
    double theta;
    if (rang_q_aux != aucune && div > t_.y()[rang_q_aux]) {
      theta = t_.y()[rang_q_aux];
    } else {
      rang_q_aux = rang_q;  // the artificial row leaves; it wins ties
      theta = div;
    }
    for (std::size_t k = 0; k < n_; ++k) w[k] -= theta * v[k];
    w[rang_q_aux] = theta;
    for (std::size_t k = 0; k < n_; ++k)
      if (w[k] < 0.0) w[k] = 0.0;
    pivoter(rang_q_aux, v);
    if (rang_q_aux != rang_q) flags_[lgn_base[rang_q_aux]] = flag_hors_base;
    lgn_base[rang_q_aux] = ip;
    flags_[ip] = flag_base;
    if (rang_q_aux == rang_q) return 0;
  }
  return splx_err_bouclage;
}

int loc_simplexe::resoudre(std::span<double> x, double& f) {
  double* w = t_.w();
  double* v = t_.v();
  double* ecart = t_.ecart();
  std::size_t* lgn_base = t_.lgn_base();

  if (!trouver_base()) return splx_err_rang;

  // Lagrange multipliers of the base positions
  double w_min = std::numeric_limits<double>::max();
  for (std::size_t k = 0; k < n_; ++k) {
    double s = 0.0;
    for (std::size_t j = 0; j < n_; ++j) s += t_.u(k)[j] * c_[j];
    w[k] = -s;
    w_min = std::min(w_min, w[k]);
  }
  if (w_min < 0.0) {
    const int code = trouver_sommet();
    if (code != 0) return code;
  }

  // vertex of the base
  double cx = 0.0;
  for (std::size_t j = 0; j < n_; ++j) {
    double s = 0.0;
    for (std::size_t k = 0; k < n_; ++k) s += t_.b()[lgn_base[k]] * t_.u(k)[j];
    x[j] = s;
    cx += c_[j] * s;
  }
  double g = -cx;
  if (m_ == n_) {
    f = cx;
    return 0;
  }

  for (int nu_iter = 1; nu_iter <= max_passes_phase_2; ++nu_iter) {
    for (std::size_t i = 0; i < m_; ++i) {
      if (flags_[i] != flag_hors_base) continue;
      double s = 0.0;
      for (std::size_t j = 0; j < n_; ++j) s += t_.a(i)[j] * x[j];
      ecart[i] = s - t_.b()[i];
    }
    double ecart_max = 0.0;
    const std::size_t ip = plus_grand_ecart(ecart_max);
    if (ecart_max <= epsilon_a) {
      f = -g;
      return 0;
    }
    tableau(ip, v);
    const std::size_t rang_q = plus_petit_rapport(v);
    if (rang_q == aucune) return splx_err_vide;
    const double theta = t_.y()[rang_q];
    flags_[lgn_base[rang_q]] = flag_hors_base;
    lgn_base[rang_q] = ip;
    flags_[ip] = flag_base;
    for (std::size_t k = 0; k < n_; ++k) w[k] -= theta * v[k];
    w[rang_q] = theta;
    for (std::size_t k = 0; k < n_; ++k)
      if (w[k] < 0.0) w[k] = 0.0;
    g -= theta * ecart_max;
    pivoter(rang_q, v);
    for (std::size_t j = 0; j < n_; ++j) x[j] -= ecart_max * t_.u(rang_q)[j];
  }
  return splx_err_bouclage;
}

// Scales the rows of aa and bb to unit norm into the working copy; false when a row has no
// finite positive norm or a value is not finite.
bool loc_normer(const splx_matrice& aa, std::span<const double> bb, std::span<const double> c,
                loc_travail& t) {
  const std::size_t m = bb.size(), n = c.size();
  for (double cj : c)
    if (!std::isfinite(cj)) return false;
  for (std::size_t i = 1; i <= m; ++i) {
    const double den = loc_norme_ligne(aa, i, n);
    if (!(den > 0.0) || !std::isfinite(den)) return false;
    for (std::size_t j = 1; j <= n; ++j) t.a(i - 1)[j - 1] = aa(i, j) / den;
    t.b()[i - 1] = bb[i - 1] / den;
    if (!std::isfinite(t.b()[i - 1])) return false;
  }
  return true;
}

}  // namespace

void splx_solve(const splx_matrice& aa, std::span<const double> bb, std::span<const double> c,
                std::span<double> x, double& f, int& ier, std::span<int> i_ligne) {
  const std::size_t m = bb.size(), n = c.size();
  if (n == 0 || m < n || !loc_forme_valide(aa, m, n) || x.size() != n || i_ligne.size() != m) {
    std::fill(x.begin(), x.end(), 0.0);
    f = 0.0;
    ier = splx_err_dimensions;
    return;
  }
  loc_travail t;
  if (!t.obtenir(m, n)) {
    ier = splx_err_allocation;
    return;
  }
  ier = 0;
  if (!loc_normer(aa, bb, c, t)) {
    ier = splx_err_ligne_nulle;
  } else {
    loc_simplexe s(t, c, i_ligne, m, n);
    ier = s.resoudre(x, f);
  }
  if (ier != 0) {
    std::fill(x.begin(), x.end(), 0.0);
    f = 0.0;
  }
}

void splx_solve_g(const splx_matrice& aa, std::span<const double> bb, std::span<const double> c,
                  std::span<double> x, double& f, int& ier, std::span<int> i_ligne) {
  const std::size_t m = bb.size(), n = c.size();
  if (!loc_forme_valide(aa, m, n)) {
    std::fill(x.begin(), x.end(), 0.0);
    f = 0.0;
    ier = splx_err_dimensions;
    return;
  }
  // the scaled rows by columns, so that they are handed over as a matrix
  std::unique_ptr<double[]> a(new (std::nothrow) double[m * n + m]());
  std::unique_ptr<float[]> pertur(new (std::nothrow) float[m * n]());
  if (!a || !pertur) {
    ier = splx_err_allocation;
    return;
  }
  ier = 0;
  double* b = a.get() + m * n;
  for (std::size_t i = 1; i <= m; ++i) {
    const double den = loc_norme_ligne(aa, i, n);
    const double echelle = den > 0.0 ? den : 1.0;  // a zero row is left as it is, and refused
    for (std::size_t j = 1; j <= n; ++j) a[(j - 1) * m + (i - 1)] = aa(i, j) / echelle;
    b[i - 1] = bb[i - 1] / echelle;
  }
  const splx_matrice vue{std::span<const double>(a.get(), m * n), m, n};
  const auto norme = [&] {
    double s = 0.0;
    for (std::size_t k = 0; k < m * n; ++k) s += a[k] * a[k];
    return std::sqrt(s);
  };

  std::mt19937 generateur;  // default seed: every call draws the same disturbances
  for (int nu_iter = 1; nu_iter <= max_resolutions; ++nu_iter) {
    splx_solve(vue, std::span<const double>(b, m), c, x, f, ier, i_ligne);
    if (ier == 0 || ier == splx_err_dimensions || ier == splx_err_allocation || ier == splx_err_ligne_nulle)
      break;
    plt_ecrire(plt_unite_console, (fmt_libre() << "Perturbation avant : " << nu_iter << "norme: " << norme()
                                               << "IER: " << ier).texte());
    // uniform in [0, 1) on 24 bits
    for (std::size_t k = 0; k < m * n; ++k) pertur[k] = static_cast<float>(generateur() >> 8) * 0x1p-24f;
    const float facteur = static_cast<float>(nu_iter);
    for (std::size_t k = 0; k < m * n; ++k) a[k] += static_cast<double>((pertur[k] - 0.5f) * 1e-8f * facteur);
    plt_ecrire(plt_unite_console, (fmt_libre() << "Perturbation apres: " << nu_iter << norme()).texte());
  }
}

chaine<80> splx_err_message(int ier) {
  std::string_view texte;
  switch (ier) {
    case 0: texte = "Aucune erreur detectee"; break;
    case splx_err_dimensions: texte = "Dimensions des tableaux d'appel incorrectes"; break;
    case splx_err_allocation: texte = "Echec d'allocation dynamique"; break;
    case splx_err_rang: texte = "Rang de la matrice A plus petit que n"; break;
    case splx_err_vide: texte = "Pas de solution, ensemble (AX <= B) vide"; break;
    case splx_err_solution: texte = "Solution infinie ou ensemble (AX <= B) vide"; break;
    case splx_err_bouclage: texte = "Boucle infinie"; break;
    case splx_err_ligne_nulle: texte = "Ligne nulle ou valeur non finie dans (A, B, C)"; break;
    default: return chaine<80>();
  }
  return chaine<80>(std::string(texte) + " (SPLX_)");
}
