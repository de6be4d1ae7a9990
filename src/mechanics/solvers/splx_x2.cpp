#include "mechanics/solvers/splx_x2.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {

constexpr double epsilon_v = 1e-10;                // tableau entries below this count as zero
constexpr double epsilon_a = splx_epsilon_a;       // violation and base-choice threshold
constexpr double preference = 1000.0;              // weight of preferred rows in the starting base
constexpr double pivot_relatif = 1e-8;
constexpr int max_resolutions = 10;                // solves of the retrying variant
// After this many passes in a row that leave the objective where it was, the
// choices follow Bland's rule until a pass moves it again.
constexpr int passes_degenerees_avant_bland = 5;

// Passes a phase may take: at least 1000, and ten for each row and column of
// the programme, far beyond what a programme that does not cycle needs (the
// rule against cycling makes every sequence of bases end).
std::size_t loc_passes_max(std::size_t m, std::size_t n) { return std::max<std::size_t>(1000, 10 * (m + n)); }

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

using indice = std::uint32_t;

// Working data of one solve. The scaled rows by rows, without their zeros, and
// the rows that meet each column; u, the transpose of the inverse of the base
// matrix, with, for each of its columns j, the positions p where u(p, j) may
// be non-zero (every other entry of u is zero).
class loc_travail {
 public:
  // false when the storage cannot be obtained
  bool obtenir(std::size_t m, std::size_t n) {
    m_ = m;
    n_ = n;
    try {
      debut_.assign(m + 1, 0);
      b_.assign(m, 0.0);
      debut_colonne_.assign(n + 1, 0);
      multiplicateurs_.assign(n, 0.0);
      representation_.assign(n, 0.0);
      rapports_.assign(n, 0.0);
      ecart_.assign(m, 0.0);
      lgn_base_.assign(n, 0);
      taille_motif_.assign(n, 0);
      supp_.reserve(n);
      colonnes_j_.reserve(n);
      candidats_.reserve(m);
      candidat_.assign(m, 0);
    } catch (const std::bad_alloc&) {
      return false;
    } catch (const std::length_error&) {
      return false;
    }
    const std::size_t nn = n * n;
    u_.reset(new (std::nothrow) double[nn]());
    dans_motif_.reset(new (std::nothrow) unsigned char[nn]());
    motifs_.reset(new (std::nothrow) indice[nn]);
    return u_ && dans_motif_ && motifs_;
  }

  // Scaled row i (from 0): its columns and values, and its right-hand side.
  std::span<const indice> colonnes(std::size_t i) const {
    return {col_.data() + debut_[i], debut_[i + 1] - debut_[i]};
  }
  std::span<const double> valeurs(std::size_t i) const { return {val_.data() + debut_[i], debut_[i + 1] - debut_[i]}; }
  double* b() { return b_.data(); }
  // The rows, from 0 and increasing, with a non-zero value in column j.
  std::span<const indice> lignes_colonne(std::size_t j) const {
    return {lignes_col_.data() + debut_colonne_[j], debut_colonne_[j + 1] - debut_colonne_[j]};
  }

  double& u(std::size_t p, std::size_t j) { return u_[p * n_ + j]; }
  const double* u_ligne(std::size_t p) const { return u_.get() + p * n_; }
  // The positions p of column j of u that may hold a non-zero value.
  std::span<const indice> motif(std::size_t j) const { return {motifs_.get() + j * n_, taille_motif_[j]}; }
  void ajouter_motif(std::size_t j, std::size_t p) {
    unsigned char& dedans = dans_motif_[j * n_ + p];
    if (dedans) return;
    dedans = 1;
    motifs_[j * n_ + taille_motif_[j]++] = static_cast<indice>(p);
  }

  // Lagrange multiplier of each base position.
  double* multiplicateurs() { return multiplicateurs_.data(); }
  // Representation in the base of the row coming in: row = sum over k of representation(k) base row k.
  double* representation() { return representation_.data(); }
  // Ratios multiplier / representation of the ratio tests.
  double* rapports() { return rapports_.data(); }
  // Violation, or rate of change, of each row outside the base.
  double* ecart() { return ecart_.data(); }
  // Pivot score of each row while the starting base is sought (the storage of ecart).
  double* scores() { return ecart_.data(); }
  // Row (from 0) at each base position; m stands for the artificial row of phase 1.
  std::size_t* lgn_base() { return lgn_base_.data(); }
  // Positions where the representation is not zero, in increasing order.
  std::vector<indice>& supp() { return supp_; }
  std::vector<indice>& colonnes_j() { return colonnes_j_; }
  std::vector<indice>& candidats() { return candidats_; }
  std::vector<unsigned char>& candidat() { return candidat_; }

  // Scales the first m rows of aa and bb to unit norm; false when a row has no
  // finite positive norm or a value is not finite. Storage failures throw.
  bool normer(const splx_matrice_creuse& aa, std::span<const double> bb, std::span<const double> c) {
    for (double cj : c)
      if (!std::isfinite(cj)) return false;
    for (std::size_t i = 0; i < m_; ++i) {
      double s = 0.0;
      for (std::size_t k = aa.debuts[i]; k < aa.debuts[i + 1]; ++k) s += aa.valeurs[k] * aa.valeurs[k];
      const double den = std::sqrt(s);
      if (!(den > 0.0) || !std::isfinite(den)) return false;
      for (std::size_t k = aa.debuts[i]; k < aa.debuts[i + 1]; ++k) {
        const double a = aa.valeurs[k] / den;
        if (a == 0.0) continue;
        col_.push_back(aa.colonnes[k]);
        val_.push_back(a);
        ++debut_colonne_[aa.colonnes[k] + 1];
      }
      debut_[i + 1] = col_.size();
      b_[i] = bb[i] / den;
      if (!std::isfinite(b_[i])) return false;
    }
    for (std::size_t j = 0; j < n_; ++j) debut_colonne_[j + 1] += debut_colonne_[j];
    lignes_col_.resize(col_.size());
    std::vector<std::size_t> suivant(debut_colonne_.begin(), debut_colonne_.end() - 1);
    for (std::size_t i = 0; i < m_; ++i)
      for (const indice j : colonnes(i)) lignes_col_[suivant[j]++] = static_cast<indice>(i);
    return true;
  }

 private:
  std::size_t m_ = 0, n_ = 0;
  std::vector<std::size_t> debut_;
  std::vector<indice> col_;
  std::vector<double> val_;
  std::vector<double> b_;
  std::vector<std::size_t> debut_colonne_;
  std::vector<indice> lignes_col_;
  std::unique_ptr<double[]> u_;
  std::unique_ptr<unsigned char[]> dans_motif_;
  std::unique_ptr<indice[]> motifs_;
  std::vector<std::size_t> taille_motif_;
  std::vector<double> multiplicateurs_, representation_, rapports_, ecart_;
  std::vector<std::size_t> lgn_base_;
  std::vector<indice> supp_, colonnes_j_, candidats_;
  std::vector<unsigned char> candidat_;
};

class loc_simplexe {
 public:
  loc_simplexe(loc_travail& t, std::span<const double> c, std::span<int> flags, std::size_t m, std::size_t n)
      : t_(t), c_(c), flags_(flags), m_(m), n_(n), passes_max_(loc_passes_max(m, n)) {}

  int resoudre(std::span<double> x, double& f);

 private:
  bool trouver_base();
  double score(std::size_t i, std::size_t k);
  std::size_t meilleur_ip() const;
  int trouver_sommet();
  void tableau(std::size_t ip, double* representation);
  void relever_supp(const double* representation);
  void eliminer_colonne(std::size_t q, std::size_t j, const double* representation, double pivot);
  void pivoter(std::size_t q, const double* representation);
  double produit_u(std::size_t i, std::size_t q) const;
  std::size_t ligne_entrante(bool bland, double& ecart_ip);
  std::size_t plus_petit_rapport(const double* representation, bool bland);
  void compter_passe(double theta);

  loc_travail& t_;
  std::span<const double> c_;
  std::span<int> flags_;
  std::size_t m_, n_;
  std::size_t passes_max_;
  int passes_degenerees_ = 0;  // passes in a row that left the objective where it was
  static constexpr std::size_t aucune = static_cast<std::size_t>(-1);
};

// The positions where the representation is not zero, into supp.
void loc_simplexe::relever_supp(const double* representation) {
  std::vector<indice>& supp = t_.supp();
  supp.clear();
  for (std::size_t k = 0; k < n_; ++k)
    if (representation[k] != 0.0) supp.push_back(static_cast<indice>(k));
}

// Column j of u once the row at base position q gives way to a row of that
// representation (not zero at the positions of supp only; pivot its value at
// q): g = u(q, j) / pivot, u(p, j) -= g representation(p) for p != q, u(q, j) = g.
void loc_simplexe::eliminer_colonne(std::size_t q, std::size_t j, const double* representation, double pivot) {
  const double g = t_.u(q, j) / pivot;
  for (const indice p : t_.supp()) {
    if (p == q) continue;
    t_.u(p, j) -= g * representation[p];
    t_.ajouter_motif(j, p);
  }
  t_.u(q, j) = g;
}

// Exchanges the row at base position q for a row of that representation: every
// column of u with u(q, j) != 0 is eliminated (the others do not change).
void loc_simplexe::pivoter(std::size_t q, const double* representation) {
  for (std::size_t j = 0; j < n_; ++j)
    if (t_.u(q, j) != 0.0) eliminer_colonne(q, j, representation, representation[q]);
}

// Representation of row ip in the current base, small entries set to zero; supp its non-zero positions.
void loc_simplexe::tableau(std::size_t ip, double* representation) {
  std::fill(representation, representation + n_, 0.0);
  const std::span<const indice> cols = t_.colonnes(ip);
  const std::span<const double> vals = t_.valeurs(ip);
  for (std::size_t e = 0; e < cols.size(); ++e)
    for (const indice p : t_.motif(cols[e])) representation[p] += vals[e] * t_.u(p, cols[e]);
  for (std::size_t k = 0; k < n_; ++k)
    if (std::fabs(representation[k]) < epsilon_v) representation[k] = 0.0;
  relever_supp(representation);
}

// Scaled row i times row q of u.
double loc_simplexe::produit_u(std::size_t i, std::size_t q) const {
  const std::span<const indice> cols = t_.colonnes(i);
  const std::span<const double> vals = t_.valeurs(i);
  const double* uq = t_.u_ligne(q);
  double s = 0.0;
  for (std::size_t e = 0; e < cols.size(); ++e) s += vals[e] * uq[cols[e]];
  return s;
}

// The row outside the base that comes in, and its ecart: the one with the
// largest ecart, the lowest row on ties (a value that is not a number counts
// as the largest); by Bland's rule, the lowest row whose ecart exceeds
// epsilon_a or is not a number, and when there is none the one with the
// largest ecart. aucune when every row is in the base.
std::size_t loc_simplexe::ligne_entrante(bool bland, double& ecart_ip) {
  const double* e = t_.ecart();
  if (bland)
    for (std::size_t i = 0; i < m_; ++i)
      if (flags_[i] == flag_hors_base && !(e[i] <= epsilon_a)) {
        ecart_ip = e[i];
        return i;
      }
  std::size_t ip = aucune;
  for (std::size_t i = 0; i < m_; ++i) {
    if (flags_[i] != flag_hors_base) continue;
    if (ip == aucune || e[i] > ecart_ip || (std::isnan(e[i]) && !std::isnan(ecart_ip))) {
      ip = i;
      ecart_ip = e[i];
    }
  }
  return ip;
}

// Base position with a representation above zero (entries below epsilon_v
// are zero already) and the smallest ratio multiplier / representation; on
// ties the lowest position, or by Bland's rule the position of the lowest row.
std::size_t loc_simplexe::plus_petit_rapport(const double* representation, bool bland) {
  std::size_t q = aucune;
  double* rapports = t_.rapports();
  const std::size_t* lgn_base = t_.lgn_base();
  double v_max = 0.0;
  for (std::size_t k = 0; k < n_; ++k) v_max = std::max(v_max, std::fabs(representation[k]));
  const double seuil = pivot_relatif * v_max;
  for (std::size_t k = 0; k < n_; ++k) {
    if (!(representation[k] > seuil)) continue;
    rapports[k] = t_.multiplicateurs()[k] / representation[k];
    if (q == aucune || rapports[k] < rapports[q] || (bland && rapports[k] == rapports[q] && lgn_base[k] < lgn_base[q]))
      q = k;
  }
  return q;
}

// Counts a pass whose step in the multipliers is theta: one that leaves the
// objective where it was adds to the run of degenerate passes, any other ends it.
void loc_simplexe::compter_passe(double theta) { passes_degenerees_ = theta == 0.0 ? passes_degenerees_ + 1 : 0; }

// Coefficient of column k of row i once the columns before k are eliminated with the rows
// already chosen: |sum over j < k of a(i, j) u(k, j) + a(i, k)|.
double loc_simplexe::score(std::size_t i, std::size_t k) {
  const std::span<const indice> cols = t_.colonnes(i);
  const std::span<const double> vals = t_.valeurs(i);
  const double* uk = t_.u_ligne(k);
  double s = 0.0, aik = 0.0;
  for (std::size_t e = 0; e < cols.size() && cols[e] <= k; ++e) {
    if (cols[e] == k)
      aik = vals[e];
    else
      s += vals[e] * uk[cols[e]];
  }
  return std::fabs(s + aik);
}

// The row chosen for the next column of the starting base among the candidates (every
// other row scores 0): a preferred row unless the best ordinary row scores more than
// `preference` times better.
std::size_t loc_simplexe::meilleur_ip() const {
  const double* scores = t_.scores();
  double meilleur_ordinaire = std::numeric_limits<double>::lowest(), meilleur_prefere = meilleur_ordinaire;
  std::size_t ligne_ordinaire = aucune, ligne_preferee = aucune;
  for (const indice i : t_.candidats()) {
    if (flags_[i] == flag_hors_base && scores[i] > meilleur_ordinaire) {
      meilleur_ordinaire = scores[i];
      ligne_ordinaire = i;
    } else if (flags_[i] == flag_prefere && scores[i] > meilleur_prefere) {
      meilleur_prefere = scores[i];
      ligne_preferee = i;
    }
  }
  if (meilleur_prefere > epsilon_a && meilleur_prefere * preference >= meilleur_ordinaire) return ligne_preferee;
  if (meilleur_ordinaire > epsilon_a) return ligne_ordinaire;
  return aucune;
}

// Chooses n independent rows by Gauss-Jordan elimination, column by column, and builds u.
// At column k only the rows that meet column k, or a column j < k with u(k, j) != 0, can
// score above zero: they are the candidates.
bool loc_simplexe::trouver_base() {
  for (int& fl : flags_) fl = fl == 1 ? flag_prefere : flag_hors_base;
  double* scores = t_.scores();
  double* representation = t_.representation();
  std::size_t* lgn_base = t_.lgn_base();
  std::vector<indice>& colonnes_j = t_.colonnes_j();
  std::vector<indice>& candidats = t_.candidats();
  std::vector<unsigned char>& candidat = t_.candidat();

  for (std::size_t k = 0; k < n_; ++k) {
    colonnes_j.clear();
    const double* uk = t_.u_ligne(k);
    for (std::size_t j = 0; j < k; ++j)
      if (uk[j] != 0.0) colonnes_j.push_back(static_cast<indice>(j));
    candidats.clear();
    const auto ajouter = [&](std::size_t j) {
      for (const indice i : t_.lignes_colonne(j))
        if (flags_[i] != flag_base && !candidat[i]) {
          candidat[i] = 1;
          candidats.push_back(i);
        }
    };
    for (const indice j : colonnes_j) ajouter(j);
    ajouter(k);
    std::sort(candidats.begin(), candidats.end());
    for (const indice i : candidats) {
      candidat[i] = 0;
      scores[i] = score(i, k);
    }
    const std::size_t ip = meilleur_ip();
    if (ip == aucune) return false;
    lgn_base[k] = ip;
    flags_[ip] = flag_base;

    // representation(p) = sum over j < k of a(ip, j) u(p, j), then + a(ip, p) for p >= k
    const std::span<const indice> cols = t_.colonnes(ip);
    const std::span<const double> vals = t_.valeurs(ip);
    std::fill(representation, representation + n_, 0.0);
    for (std::size_t e = 0; e < cols.size(); ++e) {
      const std::size_t j = cols[e];
      if (j < k)
        for (const indice p : t_.motif(j)) representation[p] += vals[e] * t_.u(p, j);
      else
        representation[j] += vals[e];
    }
    relever_supp(representation);
    const double pivot = representation[k];
    for (const indice j : colonnes_j) eliminer_colonne(k, j, representation, pivot);
    for (const indice p : t_.supp()) {
      t_.u(p, k) = -representation[p] / pivot;
      t_.ajouter_motif(k, p);
    }
    t_.u(k, k) = 1.0 / pivot;
  }
  for (int& fl : flags_)
    if (fl == flag_prefere) fl = flag_hors_base;
  return true;
}

// Phase 1: an artificial row replaces the base row of the largest |multiplier| so that all
// multipliers are 1, then real rows come in until it leaves. Returns 0 or a failure code.
int loc_simplexe::trouver_sommet() {
  double* multiplicateurs = t_.multiplicateurs();
  double* representation = t_.representation();
  double* ecart = t_.ecart();
  std::size_t* lgn_base = t_.lgn_base();

  std::size_t rang_q = 0;
  for (std::size_t k = 1; k < n_; ++k)
    if (std::fabs(multiplicateurs[k]) > std::fabs(multiplicateurs[rang_q])) rang_q = k;
  // representation of the artificial row -c - (sum of the other base rows)
  for (std::size_t k = 0; k < n_; ++k) representation[k] = multiplicateurs[k] - 1.0;
  representation[rang_q] = multiplicateurs[rang_q];
  relever_supp(representation);
  flags_[lgn_base[rang_q]] = flag_hors_base;
  lgn_base[rang_q] = m_;
  pivoter(rang_q, representation);
  for (std::size_t k = 0; k < n_; ++k) multiplicateurs[k] = 1.0;

  passes_degenerees_ = 0;
  for (std::size_t passe = 1; passe <= passes_max_; ++passe) {
    const bool bland = passes_degenerees_ >= passes_degenerees_avant_bland;
    // rate of change of each row along the direction that moves the artificial row alone
    for (std::size_t i = 0; i < m_; ++i)
      if (flags_[i] == flag_hors_base) ecart[i] = produit_u(i, rang_q);
    double taux = 0.0;
    const std::size_t ip = ligne_entrante(bland, taux);
    if (ip == aucune || !(taux >= epsilon_a)) return splx_err_solution;
    tableau(ip, representation);
    std::size_t rang_q_aux = plus_petit_rapport(representation, bland);
    const double div = multiplicateurs[rang_q] / taux;
    double theta;
    if (rang_q_aux != aucune && div > t_.rapports()[rang_q_aux]) {
      theta = t_.rapports()[rang_q_aux];
    } else {
      rang_q_aux = rang_q;  // the artificial row leaves; it wins ties
      theta = div;
    }
    compter_passe(theta);
    for (std::size_t k = 0; k < n_; ++k) multiplicateurs[k] -= theta * representation[k];
    multiplicateurs[rang_q_aux] = theta;
    for (std::size_t k = 0; k < n_; ++k)
      if (multiplicateurs[k] < 0.0) multiplicateurs[k] = 0.0;
    pivoter(rang_q_aux, representation);
    if (rang_q_aux != rang_q) flags_[lgn_base[rang_q_aux]] = flag_hors_base;
    lgn_base[rang_q_aux] = ip;
    flags_[ip] = flag_base;
    if (rang_q_aux == rang_q) return 0;
  }
  return splx_err_bouclage;
}

int loc_simplexe::resoudre(std::span<double> x, double& f) {
  double* multiplicateurs = t_.multiplicateurs();
  double* representation = t_.representation();
  double* ecart = t_.ecart();
  std::size_t* lgn_base = t_.lgn_base();

  if (!trouver_base()) return splx_err_rang;

  // Lagrange multipliers of the base positions
  double multiplicateur_min = std::numeric_limits<double>::max();
  for (std::size_t k = 0; k < n_; ++k) {
    const double* uk = t_.u_ligne(k);
    double s = 0.0;
    for (std::size_t j = 0; j < n_; ++j) s += uk[j] * c_[j];
    multiplicateurs[k] = -s;
    multiplicateur_min = std::min(multiplicateur_min, multiplicateurs[k]);
  }
  if (multiplicateur_min < 0.0) {
    const int code = trouver_sommet();
    if (code != 0) return code;
  }

  // vertex of the base: x(j) = sum over the positions k of b(row at k) u(k, j)
  std::fill(x.begin(), x.end(), 0.0);
  for (std::size_t k = 0; k < n_; ++k) {
    const double bk = t_.b()[lgn_base[k]];
    const double* uk = t_.u_ligne(k);
    for (std::size_t j = 0; j < n_; ++j) x[j] += bk * uk[j];
  }
  double cx = 0.0;
  for (std::size_t j = 0; j < n_; ++j) cx += c_[j] * x[j];
  double g = -cx;
  if (m_ == n_) {
    f = cx;
    return 0;
  }

  passes_degenerees_ = 0;
  for (std::size_t passe = 1; passe <= passes_max_; ++passe) {
    const bool bland = passes_degenerees_ >= passes_degenerees_avant_bland;
    for (std::size_t i = 0; i < m_; ++i) {
      if (flags_[i] != flag_hors_base) continue;
      const std::span<const indice> cols = t_.colonnes(i);
      const std::span<const double> vals = t_.valeurs(i);
      double s = 0.0;
      for (std::size_t e = 0; e < cols.size(); ++e) s += vals[e] * x[cols[e]];
      ecart[i] = s - t_.b()[i];
    }
    double ecart_ip = 0.0;
    const std::size_t ip = ligne_entrante(bland, ecart_ip);
    if (ecart_ip <= epsilon_a) {
      f = -g;
      return 0;
    }
    tableau(ip, representation);
    const std::size_t rang_q = plus_petit_rapport(representation, bland);
    if (rang_q == aucune) return splx_err_vide;
    const double theta = t_.rapports()[rang_q];
    compter_passe(theta);
    flags_[lgn_base[rang_q]] = flag_hors_base;
    lgn_base[rang_q] = ip;
    flags_[ip] = flag_base;
    for (std::size_t k = 0; k < n_; ++k) multiplicateurs[k] -= theta * representation[k];
    multiplicateurs[rang_q] = theta;
    for (std::size_t k = 0; k < n_; ++k)
      if (multiplicateurs[k] < 0.0) multiplicateurs[k] = 0.0;
    g -= theta * ecart_ip;
    pivoter(rang_q, representation);
    const double* uq = t_.u_ligne(rang_q);
    for (std::size_t j = 0; j < n_; ++j) x[j] -= ecart_ip * uq[j];
  }
  return splx_err_bouclage;
}

// True when the first m rows of aa are well formed for n columns: increasing starts within
// the storage, column numbers below n and increasing along each row.
bool loc_forme_creuse_valide(const splx_matrice_creuse& aa, std::size_t m, std::size_t n) {
  if (aa.colonnes_total != n || aa.debuts.size() < m + 1 || aa.colonnes.size() != aa.valeurs.size()) return false;
  for (std::size_t i = 0; i < m; ++i) {
    const std::size_t debut = aa.debuts[i], fin = aa.debuts[i + 1];
    if (fin < debut || fin > aa.colonnes.size()) return false;
    for (std::size_t k = debut; k < fin; ++k)
      if (aa.colonnes[k] >= n || (k > debut && aa.colonnes[k] <= aa.colonnes[k - 1])) return false;
  }
  return true;
}

}  // namespace

void splx_solve(const splx_matrice_creuse& aa, std::span<const double> bb, std::span<const double> c,
                std::span<double> x, double& f, int& ier, std::span<int> i_ligne) {
  const std::size_t m = bb.size(), n = c.size();
  if (n == 0 || m < n || !loc_forme_creuse_valide(aa, m, n) || x.size() != n || i_ligne.size() != m ||
      n > std::numeric_limits<indice>::max() || m > std::numeric_limits<indice>::max()) {
    std::fill(x.begin(), x.end(), 0.0);
    f = 0.0;
    ier = splx_err_dimensions;
    return;
  }
  loc_travail t;
  bool normee = false;
  try {
    if (!t.obtenir(m, n)) {
      ier = splx_err_allocation;
      return;
    }
    normee = t.normer(aa, bb, c);
  } catch (const std::bad_alloc&) {
    ier = splx_err_allocation;
    return;
  } catch (const std::length_error&) {
    ier = splx_err_allocation;
    return;
  }
  if (!normee) {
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

void splx_solve(const splx_matrice& aa, std::span<const double> bb, std::span<const double> c,
                std::span<double> x, double& f, int& ier, std::span<int> i_ligne) {
  const std::size_t m = bb.size(), n = c.size();
  if (n == 0 || m < n || !loc_forme_valide(aa, m, n) || x.size() != n || i_ligne.size() != m) {
    std::fill(x.begin(), x.end(), 0.0);
    f = 0.0;
    ier = splx_err_dimensions;
    return;
  }
  // the first m rows without their zeros (a value that is not a number is kept)
  std::vector<std::size_t> debuts;
  std::vector<std::uint32_t> colonnes;
  std::vector<double> valeurs;
  try {
    debuts.reserve(m + 1);
    debuts.push_back(0);
    for (std::size_t i = 1; i <= m; ++i) {
      for (std::size_t j = 1; j <= n; ++j)
        if (aa(i, j) != 0.0) {
          colonnes.push_back(static_cast<std::uint32_t>(j - 1));
          valeurs.push_back(aa(i, j));
        }
      debuts.push_back(colonnes.size());
    }
  } catch (const std::bad_alloc&) {
    ier = splx_err_allocation;
    return;
  }
  splx_solve(splx_matrice_creuse{debuts, colonnes, valeurs, n}, bb, c, x, f, ier, i_ligne);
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
