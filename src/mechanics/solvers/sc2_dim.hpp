// Reinforcement sizing: the fill coefficients of the sizeable zones of one
// section that keep every load case in equilibrium within its strain limits
// with the least weighted steel.
//
// A load case s is a limit-state number, the number of a section state to
// restore before working on it, and a force triple (N, My, Mz), column s of a
// 3-row array. The driver `dim_dimensionner` (declared with the other solver
// entries in mechanics/store/sc2_solveurs.hpp) measures the sizeable zones,
// gives them a common steel area that brings every case into equilibrium,
// turns them into sizing variables (one per zone plus one per pair of zones
// found symmetric), and improves the areas by sequential linear programming:
// at each step the equilibrium of every case and the strain limits at the
// critical points are linearised around the current point and a simplex
// gives the change of areas and strain planes of least cost. A last stage
// takes the areas on to the least steel: steps within a region, each one
// brought back until every case holds at its exact equilibrium.
//
// The linear programme has n = nv + 3 ns free columns: the change of steel
// area of each variable, then the change of the strain plane of each case.
// Its m = nv + sum nb(s) + 6 ns rows read a.x <= b: one bound row per
// variable (-1 in its column), then per case its nb(s) strain-limit rows and
// two triples of rows "pos" and "neg" that make the linearised equilibrium an
// equality. The programme is stored once; each case reaches its blocks
// through views. A row has values in the steel columns and in the three
// columns of its case only, so the matrix keeps those m x (nv + 3) values:
// its size and the work of each solve grow as the number of cases, not as
// its square.
//
// Everything below is the module's working state and its operations, shared
// by the files of the module and open to its tests; the state exists only
// during one sizing and is released at its end.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "mechanics/store/sc2_gbd_sect.hpp"
#include "mechanics/store/sc2_gbd_zone.hpp"
#include "mechanics/store/sc2_matrice.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "mechanics/store/sc2_solveurs.hpp"
#include "platform/format.hpp"

using dim_vec3 = std::array<double, 3>;
using dim_paire = std::array<int, 2>;

// Kinds of sizing variable.
inline constexpr int glob_simple = 1;  // one zone
inline constexpr int glob_sym_oy = 2;  // a pair of zones symmetric about the Oy axis
inline constexpr int glob_sym_oz = 3;  // a pair of zones symmetric about the Oz axis

// A zone of the section being sized (not owned).
struct pointeur_zone {
  gbd_zone* pt_zone = nullptr;
};

// The constraint matrix of the programme, m x n, kept by blocks: every row has
// its nv steel columns and the three strain columns of its case (a bound row
// has none); every other value is zero.
struct dim_matrice_programme {
  int m = 0;   // rows
  int n = 0;   // columns
  int nv = 0;  // steel columns
  // m x (nv + 3) values by columns: the steel columns, then the three strain columns of the row's case.
  std::vector<double> blocs;
  // Per row, the first strain column (from 0) of its case; -1 for a bound row.
  std::vector<int> colonne_cas;

  int lignes() const { return m; }
  int colonnes() const { return n; }
  bool vide() const { return blocs.empty() && colonne_cas.empty(); }
  // Value (i, j), from (0, 0).
  double operator()(int i, int j) const {
    const std::size_t ui = static_cast<std::size_t>(i), um = static_cast<std::size_t>(m);
    if (j < nv) return blocs[static_cast<std::size_t>(j) * um + ui];
    const int t = j - colonne_cas[ui];
    if (colonne_cas[ui] < 0 || t < 0 || t >= 3) return 0.0;
    return blocs[static_cast<std::size_t>(nv + t) * um + ui];
  }
  void liberer() {
    m = n = nv = 0;
    std::vector<double>().swap(blocs);
    std::vector<int>().swap(colonne_cas);
  }
};

// A block of a matrix stored by columns, addressed from (1, 1); unset when `debut` is null.
struct dim_vue_matrice {
  double* debut = nullptr;
  std::size_t pas = 0;  // distance between two columns
  int lignes = 0;
  int colonnes = 0;

  bool associee() const { return debut != nullptr; }
  double& operator()(int i, int j) const {
    return debut[static_cast<std::size_t>(j - 1) * pas + static_cast<std::size_t>(i - 1)];
  }
};

// A piece of a vector, addressed from 1; unset when `debut` is null.
struct dim_vue_vecteur {
  double* debut = nullptr;
  int taille = 0;

  bool associee() const { return debut != nullptr; }
  double& operator()(int i) const { return debut[static_cast<std::size_t>(i - 1)]; }
};

// Views of one load case into the linear programme (none owns its storage).
struct pointeur_soll {
  dim_vue_vecteur x_deforms;  // change of the case's strain plane in the solution (3)
  dim_vue_matrice a_pts;      // strain-limit rows, case columns (nb x 3); unset when nb = 0
  dim_vue_vecteur b_d_eps;    // their right-hand sides: margins at the current plane (nb)
  dim_vue_vecteur b_eps_lim;  // their constant parts (nb)
  dim_vue_matrice a_var_pos;  // forces per unit area of each variable (3 x nv)
  dim_vue_matrice a_mat_pos;  // tangent stiffness of the section (3 x 3)
  dim_vue_vecteur b_mat_pos;  // applied minus resisting forces (3)
  dim_vue_matrice a_var_neg;  // the negatives of the three "pos" rows
  dim_vue_matrice a_mat_neg;
  dim_vue_vecteur b_mat_neg;
};

// The frame of the programme for one load case: the section's own. Its
// strain columns are the change of the plane about a point of the section,
// with the curvatures about two axes fixed by the section times a length l
// of it; its force rows are the forces about that point, the moments about
// those axes divided by l. Every strain column is then a strain and every
// force row a force, the same whatever the load frame: turned, moved or
// far from the section, it gives the same programme (within rounding), the
// same ranks and the same ties; about an origin far from the section a
// plane's Ex and Ry would be nearly one column (the strain rows of the
// critical points nearly parallel) and the moments N times the distance.
// With A the map of the load frame's forces (N, My, Mz) to the programme's,
// the programme's plane is A^-T d, its stiffness A K A^T and a strain row
// g (1, z, -y) becomes A g.
struct dim_repere {
  double y = 0.0, z = 0.0;  // the point, in the load frame
  double l = 1.0;           // the length (m)
  double c = 1.0, s = 0.0;  // the section's first axis u = (c, s) in the load frame; the second, u turned by +90 degrees

  // Forces of the load frame in the programme (A f); also a strain row.
  dim_vec3 efforts(const dim_vec3& f) const {
    const double my = f[1] - f[0] * z, mz = f[2] + f[0] * y;
    return {f[0], (c * my + s * mz) / l, (c * mz - s * my) / l};
  }
  // A plane of the load frame in the programme (A^-T d): the strain at the point, l times the curvatures about u and v.
  dim_vec3 plan(const dim_vec3& d) const {
    return {d[0] + d[1] * z - d[2] * y, (c * d[1] + s * d[2]) * l, (c * d[2] - s * d[1]) * l};
  }
  // A change of the programme's plane in the load frame (A^T u).
  dim_vec3 pas_plan(const dim_vec3& u) const {
    const double ry = (c * u[1] - s * u[2]) / l, rz = (s * u[1] + c * u[2]) / l;
    return {u[0] - ry * z + rz * y, ry, rz};
  }
  // A packed stiffness of the load frame in the programme (A K A^T), by rows.
  std::array<double, 9> raideur(const std::array<double, 6>& k) const;
};
// A frame with the load frame's axes about the point of the section as
// prepared last, l the largest distance from it to a point of an active
// zone (1 m without one).
dim_repere dim_int_repere_table();
// The section's own frame, as prepared last: its first axis from the mean of
// the points of the zones taking part in the sizing (of every active zone
// without one) towards the first point, in rank order, of those farthest
// from it (within a millionth of that distance); its point the middle of
// the extent of the points of the active zones along its axes; l the
// largest distance from it to one of them. Each is fixed by the section:
// turned, moved, scaled or written with or without D, the same point, axes
// and length within rounding.
dim_repere dim_int_repere_section();
// The distance (m) from the middle of a section to its farthest point at
// which the area scale is 1 (a beam of about 0.6 x 0.8 m): the steel areas
// of the ladder and the tolerances of such a section are as written in m2.
inline constexpr double dim_rayon_reference = 0.5;
// The area scale of the section as prepared last: the square of the largest
// distance of a point of its active zones from the mean of those points,
// over that of the reference (1 without a point); the same in every frame
// and wherever the section lies, and in proportion to the square of the
// size of the section, smaller or larger.
double dim_int_echelle_aires();

// The sizing problem: one at a time (ranks and numbers of zones, variables and
// cases are 1-based; the arrays hold them from index 0).
struct sc2_dim {
  static inline gbd_section* glob_pt_section = nullptr;  // the section being sized
  static inline int glob_nbre_zones = 0;                 // nz: zones of the section, active or not
  static inline int glob_nbre_sollicitations = 0;        // ns: load cases
  static inline int glob_nbre_vars = 0;                  // nv: sizing variables
  static inline std::vector<pointeur_zone> glob_pt_zones;  // the zones in list order (rank = position)
  // Area (m2) of each zone that takes part, 0 for the others (-1: still to measure, surface step only).
  static inline std::vector<double> glob_surfaces;
  static inline std::vector<double> glob_sauve_c_rempl;  // fill coefficients at the end of the initial fill
  // Steel area (m2) of the current or last step of the initial fill.
  static inline double glob_sect_acier_max = 0.0;
  // The area scale the steel areas of the sizing are measured against: that
  // of the section's own size (dim_int_echelle_aires), so that a section a
  // thousand times larger or smaller is sized through the same steps at a
  // million times, or a millionth of, the areas.
  static inline double glob_echelle_aires = 1.0;
  static inline std::vector<int> glob_sym_vars;                      // kind of each variable
  static inline std::vector<dim_paire> glob_rangs_zones_vars;        // (j, 0) or (j, k < j) per variable
  static inline std::vector<double> glob_sect_min_vars;              // area taken off each bound row
  static inline dim_matrice_programme glob_a;                        // m x n constraint matrix
  static inline std::vector<double> glob_b;                          // m right-hand sides
  static inline std::vector<double> glob_b_eps_lim;                  // constant parts of the strain rows
  static inline std::vector<double> glob_x;                          // n: solution of the programme
  static inline std::vector<double> glob_c;                          // nv: cost of each variable
  static inline std::vector<pointeur_soll> glob_pointeurs;           // per case: views into the programme
  static inline std::vector<dim_repere> glob_reperes;               // per case: the frame of its columns and rows
};

// The steel tolerance of the sizing (m2): sc2_par_precis_acier at the area
// scale 1, in proportion to it.
inline double dim_int_precis_acier() { return sc2_par_precis_acier * sc2_dim::glob_echelle_aires; }

// ---- Problem state and programme layout

// Number of zones of a variable of these zone ranks (1 for a simple one, 2 for a pair).
inline int dim_int_nbre_zones_var(const dim_paire& rangs) { return (rangs[0] != 0 ? 1 : 0) + (rangs[1] != 0 ? 1 : 0); }
// Zone of rank r.
inline gbd_zone& dim_int_zone(int r) { return *sc2_dim::glob_pt_zones[static_cast<std::size_t>(r - 1)].pt_zone; }
// Area of the zone of rank r.
inline double& dim_int_surface(int r) { return sc2_dim::glob_surfaces[static_cast<std::size_t>(r - 1)]; }
// Force triple of case s (1-based column of tab_efforts).
inline dim_vec3 dim_int_efforts(const sc2_matrice& tab_efforts, int s) {
  return {tab_efforts(0, s - 1), tab_efforts(1, s - 1), tab_efforts(2, s - 1)};
}

// Sets the vector to n values v; false when it already holds values, n is
// negative or above the int range, or the storage cannot be obtained.
template <class T>
bool dim_int_allouer(std::vector<T>& tableau, long long n, const T& v = T{}) {
  if (!tableau.empty() || n < 0 || n > std::numeric_limits<int>::max()) return false;
  try {
    tableau.assign(static_cast<std::size_t>(n), v);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  return true;
}
// The section's zone arrays (nz entries, zones in list order); false and
// (40010, 0) when one is already allocated or cannot be obtained.
bool dim_int_allouer_zones(gbd_section& section, dim_paire& ier_2);
// The linear programme for nb(s) strain rows per case: glob_a (zero but the
// -1 of the bound rows), glob_b, glob_b_eps_lim, glob_x, glob_c by kind and
// the views of every case; false and (40010, 0) when an array is already
// allocated, cannot be obtained, or its size overflows.
bool dim_int_allouer_programme(std::span<const int> tab_nbre_ineg, dim_paire& ier_2);
// Releases every array of the problem; the counts and the section go back to their defaults.
void dim_int_liberer();

// ---- Initial fill and sizing operations

// Surface step: marks the sizeable zones and measures those active in some
// case (their fill coefficient set to 0, a profil or semis of material
// parameter 0 given 1e-4); (53000, zone) for a zone that has no area.
void loc_surface_zones(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat, dim_paire& ier_2);
// Initial fill: one common steel area for every zone taking part, climbed on a
// ladder of 47 areas until each case finds its equilibrium within the law
// bounds; (53010, 0) when the ladder is exhausted.
void loc_init_c_remplissage(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                            const sc2_matrice& tab_efforts, dim_paire& ier_2);
// Sizing variables: one per zone taking part, plus one per earlier zone whose
// stiffness mirrors it about Oy (kind 2) or Oz (kind 3). Activates every zone.
void loc_init_vars(int num_etat_lim, int& nbre_vars, std::vector<int>& sym_vars, std::vector<dim_paire>& rangs_zones,
                   dim_paire& ier_2);
// Marks with 1 the rows of a preferred starting base: choice 1 the bound rows
// and rows m - 6 ns + 1 to m - 3 ns, choice 2 the bound rows and the last 6 ns rows.
void loc_choisir_une_base_preferencielle(int choix_base_predefini, std::span<int> i_ligne);
// Change of the forces of the prepared section per m2 of the variable's steel
// at the plane (the mean over its zones).
void loc_mat_acier(int num_var, const dim_vec3& deform_section, dim_vec3& mat_acier);
// Shares an area change (m2) equally among the variable's zones; no fill coefficient goes below 0.
void loc_modif_c_remplissage(int num_var, double ds_var);
// Applies that fraction of the steel step of the solution zone by zone: each
// zone's change is the sum of its variables' shares (dim_int_pas_zones), so
// that steel that pairs and zones trade among themselves moves nothing; no
// fill coefficient goes below 0.
void dim_int_appliquer_pas(double fraction);
// Equilibrium of every case within its law bounds at the current fill
// coefficients, from the zero plane; the planes found go to deforms_depart.
// ier_2: 0, or the pair of the first case that fails.
void loc_controle_resultat_dimensionnement(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                                           const sc2_matrice& tab_efforts, std::vector<dim_vec3>& deforms_depart,
                                           dim_paire& ier_2);

// ---- Optimisers

// The fills of the zones at the last 60 iterations of an optimiser. They go
// round when they come back near those of one of them but the one before,
// within 1e-4 of the largest fill, though the step that led to them was
// larger than that and a hundred times their distance: the programme moves
// steel and planes back and forth between solutions of one cost, and the
// steps will not settle.
class dim_cycle_remplissages {
 public:
  dim_cycle_remplissages();
  // Records the fills of iteration nbre_iter; true when they go round.
  bool tourne(int nbre_iter, std::vector<double> remplissages);

 private:
  std::vector<std::vector<double>> derniers_;  // by iteration number modulo their count
};

// Sequential linear programming with moderated steps and a force test; 0 once
// converged and confirmed, (53020, 0) on failure, (40010, 0) / (40020, 0) for
// the simplex's storage and shape errors, else the failing callee's pair.
void loc_optimiser_1(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                     const sc2_matrice& tab_efforts, std::optional<int> opt_choix_base_pref, dim_paire& ier);
// The cautious fallback: from the fill of the initial fill again, each step
// searched by halving until every case holds within its law bounds.
void loc_optimiser_2(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                     const sc2_matrice& tab_efforts, std::optional<int> opt_choix_base_pref, dim_paire& ier);
// Steel area (m2) of the sizeable zones, as filled.
double dim_int_acier_total();
// The fill coefficients of the zones of the problem, by rank, and their setting back.
std::vector<double> dim_int_remplissages();
void dim_int_fixer_remplissages(const std::vector<double>& c);
// What the last stage of a sizing says of the fill it leaves.
struct dim_affinage {
  bool tenu = false;    // every case holds at the fill it started from (else nothing was tried)
  bool abouti = false;  // no step of the programme saves a tenth of a thousandth of the steel: the least steel
  double ecart = 0.0;   // else, the steel (m2) a fill holding every case has less (0: none found)
  bool epuise = false;  // the stage spent its budget and found no step that holds every case
};
// The last stage of every sizing, from the current fill: steps of the
// programme linearised at the exact equilibria, with the steel itself as
// cost, within a region of the steel a variable may lose; each step's
// planes solved again at its fill and its steel restored by the programme
// linearised there (steel added only) until every case holds; a step kept
// when it then has less steel. After `iterations` steps, the steps are
// tried on and none is kept: the first that holds says the excess. Its
// budget: as many steps tried beyond those (50 at least); once spent, the
// stage ends (`epuise`). A region smaller than the steel the programme
// tells apart ends it too: at the least steel when the steel is as small,
// else `epuise`. At the least steel, the fills are levelled
// (dim_int_niveler). The fill left holds every case when it did at the start.
dim_affinage loc_affiner(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                         const sc2_matrice& tab_efforts, std::optional<int> opt_choix_base_pref, int iterations);

// ---- Levelling of the last stage (sc2_dim_moindre_norme.cpp)

// An equality row a.w = b.
struct dim_egalite {
  std::vector<double> a;
  double b = 0.0;
};
// Scalar product of two rows of one length.
double dim_produit(const std::vector<double>& a, const std::vector<double>& b);
// Takes off the row r its parts along the orthonormal rows `base`, its
// right-hand side following, so that what is left is orthogonal to them:
// the norm of what is left; the parts (one a row of `base`) in `opt_parts`
// when given.
double dim_retrancher(const std::vector<dim_egalite>& base, dim_egalite& r, std::vector<double>* opt_parts = nullptr);
// The rows made orthonormal one after the other, their right-hand sides
// following; a row whose part left by the ones before it is within
// `precision` of its own norm is left out (a sum of them), and so is a row of
// zeros.
std::vector<dim_egalite> dim_orthonormer(const std::vector<dim_egalite>& lignes, double precision);
// Of the points w >= l (by column) where every row holds and every row of
// `inegalites` has a.w <= b, one of least p.w, by the simplex; none when
// there is no such point or the simplex fails.
std::optional<std::vector<double>> dim_moindre_somme(const std::vector<dim_egalite>& lignes,
                                                     const std::vector<double>& p, const std::vector<double>& l,
                                                     const std::vector<dim_egalite>& inegalites = {});
// Of the points w >= l where every row holds, the one of least w.w, by an
// active set from w, one of those points: columns held at their bounds where
// the least would pass them, released while their multiplier says that
// w.w falls. None when the rows cannot hold with the columns held or the
// budget (ten passes a column) is spent.
std::optional<std::vector<double>> dim_moindre_norme(const std::vector<dim_egalite>& lignes,
                                                     const std::vector<double>& l, std::vector<double> w);
// Of the points w where every row of `egalites` holds and every row of
// `inegalites` has a.w <= b, the one of least w.w, by an active set from w,
// one of those points: rows taken where the way to the least would break
// them, let go while their multiplier says that w.w falls. A row of
// inequality that the way changes, or that differs from the rows taken, by
// less than a millionth of its norm counts as held by them (the rows of a
// sizing carry the rounding of their linearisation). None when the budget
// is spent.
std::optional<std::vector<double>> dim_moindre_norme_bornee(const std::vector<dim_egalite>& egalites,
                                                            const std::vector<dim_egalite>& inegalites,
                                                            std::vector<double> w);

// ---- Solver trace of the sizing

// The reused record of the trace, emptied.
fmt_libre& dim_int_ligne();
// Writes the record on the trace (sc2_tracer), whatever the trace unit.
void dim_int_ecrire(const fmt_libre& ligne);
inline fmt_libre& operator<<(fmt_libre& ligne, const dim_vec3& v) { return ligne << v[0] << v[1] << v[2]; }
// One record of these items (none: an empty line), only while the trace takes lines.
template <class... T>
void dim_int_tracer(const T&... items) {
  if (!sc2_trace_active()) return;
  fmt_libre& ligne = dim_int_ligne();
  ((void)(ligne << items), ...);
  dim_int_ecrire(ligne);
}
// A title record between two empty lines, only while the trace takes lines.
inline void dim_int_tracer_titre(std::string_view titre) {
  dim_int_tracer();
  dim_int_tracer(titre);
  dim_int_tracer();
}
// One record whatever the trace unit (none once the trace is cut).
template <class... T>
void dim_int_tracer_toujours(const T&... items) {
  if (sc2_par_unite_trace_optimisation > 0 && !sc2_trace_active()) return;
  fmt_libre& ligne = dim_int_ligne();
  ((void)(ligne << items), ...);
  dim_int_ecrire(ligne);
}

// ---- Steps shared by the optimisers

// Restores the state of case s and prepares the section for its limit state.
void dim_int_preparer_cas(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat, int s,
                          dim_paire& ier_2);

// Start of an optimiser at the current fill. Bound rows: a simple variable
// may lose at most the steel of its zone less glob_sect_min_vars; a pair,
// what it has gained (nothing at the start). Then, after an empty record and
// the title "  ==> Initialisation Deformations", the equilibrium of every
// case from the zero plane, the law bounds enforced or not: the planes go to
// deforms_depart and set the margins of the strain rows. Ends at the first
// failure with its pair.
void dim_int_initialiser(bool bornes, std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                         const sc2_matrice& tab_efforts, std::vector<dim_vec3>& deforms_depart, dim_paire& ier);
// The trace record of an optimiser's failure at that iteration, for that reason.
inline void dim_int_tracer_echec(int nbre_iter, std::string_view raison) {
  dim_int_tracer(" ==> Echec optimisation iteration ", nbre_iter, raison);
}

// Working data of an optimiser, sized for the programme.
struct dim_travail {
  std::vector<double> c;                // costs: those of the variables, then zeros for the strain columns
  std::vector<dim_vec3> deforms_depart;  // current plane of each case
  std::vector<int> ilign;               // rows preferred in the next starting base
  std::vector<int> cas_retenus;         // cases whose rows the simplex is given, in increasing order
  // Costs set and the rows of the preferred base marked when a choice is given.
  explicit dim_travail(std::optional<int> opt_choix_base_pref);
};

// The linearisation of one case at its current plane.
struct dim_linearisation {
  dim_vec3 efforts_section{};           // resisting forces (load frame)
  std::array<double, 6> mat_section{};  // tangent stiffness K11, K12, K22, K13, K23, K33 (load frame)
  double rp_min = 0.0;                  // smallest eigenvalue of the stiffness in the case's frame
  dim_vec3 delta_efforts{};             // applied minus resisting forces (load frame)
  // The residual is within sc2_par_precis_efforts of the applied forces, both in the case's frame.
  bool equilibre = false;
};
// The stiffness is clearly positive definite: its smallest eigenvalue in a
// case's frame, a force as each of its terms, at least sc2_par_precis_efforts
// at the area scale 1, in proportion to it (the stiffness of a section of
// any size, its terms so measured, is its modulus times its area).
inline bool dim_int_raideur_positive(double rp_min) {
  return rp_min >= sc2_par_precis_efforts * sc2_dim::glob_echelle_aires;
}
// Restores case s, prepares the section for it and writes its rows
// linearised at its plane (load frame), in the case's frame: forces per unit
// area of each variable, the stiffness and the force residual as right-hand
// side. The stiffness is the section's tangent at the plane when
// `raideur_au_plan`; else one that is not clearly positive definite keeps
// the stiffness of an earlier writing (the optimisers' steps need a plane
// that the forces determine). A failing restoration or preparation leaves
// its pair in ier and writes nothing.
dim_linearisation dim_int_lineariser_cas(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                                         const sc2_matrice& tab_efforts, int s, const dim_vec3& deform_section,
                                         dim_paire& ier, bool raideur_au_plan = false);
// Margins of the strain rows of case s at the plane d (load frame):
// b_d_eps = b_eps_lim - a_pts u, u the plane in the case's frame.
void dim_int_marges(int s, const dim_vec3& deform_section);
// With sc2_par_sym_auto, the pairs of the kind holding more than ten times the
// steel of the other cost 0.9 of their price.
void dim_int_ajuster_couts_symetriques(std::vector<double>& c);
// Solves the programme into glob_x; the simplex's code. The simplex is given
// the bound rows and the rows of the retained cases only, and every other case
// follows its linearised equilibrium under the change of steel found: a case
// that then leaves one of its strain limits (by more than the simplex's
// tolerance) is retained, the one that leaves it most first, and the
// programme solved again, until none does. The solution is then that of the
// whole programme: the retained rows hold, every other row holds at the
// planes of the equilibria, and leaving rows out never raises the least cost.
// Retained cases stay retained for the next solves. A failure of the simplex
// is that of the whole programme: rows left out can only widen the set of
// points, and a value that is not a number in a case's rows makes the case
// leave its limits, so it is retained and the simplex meets it.
// ilign holds the rows of the final base: the retained cases' rows as the
// simplex leaves them, the three "pos" rows of every other case.
int dim_int_resoudre(std::span<const double> c, std::span<int> ilign, std::vector<int>& cas_retenus);
// Adds that fraction of the change of plane of case s in the solution to its
// plane (load frame); returns the fraction of the change, in the programme.
dim_vec3 dim_int_avancer_plan(int s, double fraction, dim_vec3& deform_section);
// Steel (m2) of the first zone of variable i less glob_sect_min_vars of the variable.
double dim_int_aire_zone(int i);
// Change of the steel area (m2) of each zone (by rank) in the solution: a
// variable's change shared equally among its zones. Pairs that share zones
// can trade steel among themselves at no cost and no change of any zone:
// the steel of the section is judged by its zones, not by its variables.
std::vector<double> dim_int_pas_zones();
// Sum of the squares of the changes of the zones' steel in the solution.
double dim_int_pas_acier_2();
// The pair an optimiser returns for a simplex code: 0 stays 0, 3110010 gives
// (40020, 0), 3110020 (40010, 0), any other code (53020, 0).
dim_paire dim_int_code_simplex(int ier_simplex);
// Solves the programme with the optimiser's costs and preferred rows: (0, 0)
// and the records of a solution found, else the pair of the simplex's code,
// traced as the failure of iteration nbre_iter for `raison` when it is (53020, 0).
dim_paire dim_int_solution(dim_travail& travail, int nbre_iter, std::string_view raison);

// The problem as the optimisers take it (steps of the driver): zones measured
// and filled, variables chosen, strain-limit rows of every case written into
// the programme, whose total row count is returned in nbre_ineg. A failing
// step reports under its own name and its pair is returned (an allocation
// failure, (40010, 0), is left to the caller to report); the state then stays
// allocated for the caller to release.
void dim_int_construire_probleme(gbd_section& section, std::span<const int> tab_num_etat_lim,
                                 std::span<const int> tab_num_etat, const sc2_matrice& tab_efforts, int& nbre_ineg,
                                 dim_paire& ier_2);

// The levelling of the last stage, at the least steel, every case holding at
// its plane in travail.deforms_depart. The least steel is seldom reached by
// one set of fills alone: four bars at the corners of a section in tension,
// every one yielding, carry the load with any areas of the one sum and the
// two moments, a line of fills of the same steel; which one a stage ends on
// follows its path. At the plane of each case, each zone is taken at the
// largest stress a zone works at there (the sign its own): a zone that works
// below it, or holds no steel, would yield as the others do were it given
// steel. The areas y that give every case the forces the zones carry there,
// so taken, carry it: of them the least steel (dim_moindre_somme), then of
// those the one of least sum of y2 / S over the zones (dim_moindre_norme; S
// the planned area of a zone), each area at least its variable's least: the
// one fill that levels them, whatever the path, at every size and place and
// in every writing of the section; every area then `marge` larger. The
// cases are then solved at that fill and brought back within their bounds as
// after a step while the steel stays below `plafond`. The fill, its planes
// and gains stay as they were when the levelled fill leaves no steel, has
// `plafond` or more, or does not carry every case; and where the rows set
// every area, there is nothing to level. The zones are levelled through
// their own variables (a pair only trades steel between two of them).
// True when the levelled fill is kept and a fill moved by more than 1e-5.
bool dim_int_niveler(std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                     const sc2_matrice& tab_efforts, dim_travail& travail, std::vector<double>& gains, double plafond,
                     double marge);
