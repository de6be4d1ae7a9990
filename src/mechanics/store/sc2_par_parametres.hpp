// Shared constants, tolerances and settings of the section-mechanics library,
// and the solver trace file.
//
// The sentinels stand for "no number" in every record of the store; the
// tolerances and iteration limits are read by the solvers and the sizing
// optimiser; the trace file is opened once at start-up on unit 99 and
// receives the solvers' records (free-format lines, buffered) through
// sc2_tracer, which bounds its size.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/chaine.hpp"

// Version text of the library.
inline constexpr std::string_view sc2_par_version = "SC2 : V 1.02 - 05 / 2006";

// Sentinel numbers.
inline constexpr int sc2_par_sans_numero = -33554432;    // no number: default of every record
inline constexpr int sc2_par_sans_mere = -33554430;      // zone without mother zone
inline constexpr int sc2_par_sans_materiau = -33554428;  // no material
inline constexpr int sc2_par_etat_tampon = -33554424;    // buffer section state, always overwritable
inline constexpr int sc2_par_etat_lim_brut = -33554416;  // limit state of the gross section (no laws)

// Zone types.
inline constexpr int sc2_par_sans_type = 1000;
inline constexpr int sc2_par_contour = 1001;  // closed contour
inline constexpr int sc2_par_trame = 1002;
inline constexpr int sc2_par_profil = 1003;  // steel profile (plate)
inline constexpr int sc2_par_semis = 1004;   // scatter of points (bars, tendons)

// Hole types of a law: how a daughter zone of that law is deducted from its mother.
inline constexpr int sc2_par_encombrement = 2000;  // by its footprint
inline constexpr int sc2_par_materiau = 2001;      // by its material area
inline constexpr int sc2_par_sans_trou = 2002;     // not deducted
inline constexpr int sc2_par_brut = 2003;          // gross

// Kind of a zone's own strain plane.
inline constexpr int sc2_par_def_initiale = -1328;  // added to the section's plane
inline constexpr int sc2_par_def_finale = 1328;     // used instead of the section's plane

// No strain bound (2 to the power 25).
inline constexpr double sc2_par_sans_limite = 33554432.0;

// The strain at which the modulus of a concrete is taken for the modular ratio
// of a tendon grouted in it: just inside its first compressive interval.
inline constexpr double sc2_par_deformation_module_beton = 1e-10;

// Values of the flag arguments.
inline constexpr bool sc2_par_avec_bornes = true;
inline constexpr bool sc2_par_sans_bornes = false;
inline constexpr bool sc2_par_avec_filles = true;
inline constexpr bool sc2_par_sans_filles = false;
inline constexpr bool sc2_par_cumul_oui = true;
inline constexpr bool sc2_par_cumul_non = false;

// Detail of a sizing's success: the method whose fills it gives (0 when no
// case has a strain limit); the fallback's are not the least steel.
inline constexpr int sc2_par_dimensionnement_premiere_methode = 1;
inline constexpr int sc2_par_dimensionnement_repli = 2;
// The excess of steel a sizing of outcome 2 hands back when its last stage
// spent its budget without a step that holds every case.
inline constexpr double sc2_par_ecart_sans_pas_tenu = -1.0;

// Preferential basis of the sizing.
inline constexpr int sc2_par_base_preferentielle_reduite = 1;
inline constexpr int sc2_par_base_preferentielle_complete = 2;

// Largest number of creep iterations, and the strain planes of those iterations.
inline constexpr int sc2_par_nb_max_iterations_fluage = 10;
using sc2_tab_deform = std::array<std::array<double, 3>, sc2_par_nb_max_iterations_fluage>;

// Start values of the tunable parameters.
inline constexpr double g_precis_efforts_ini = 1.0E-5;
inline constexpr double g_precis_deforms_ini = 1.0E-5;
inline constexpr double g_precis_acier_ini = 1.0E-5;
inline constexpr double g_precis_symetrie_ini = 0.01;
inline constexpr int g_max_iter_ini = 200;
inline constexpr double g_deform_max_ini = 1.0;
inline constexpr double g_cout_oy_ini = 0.9;
inline constexpr double g_cout_oz_ini = 0.9;
inline constexpr bool g_sym_auto_ini = false;
inline constexpr double g_coeff_homothetie = 1.25;
inline constexpr int g_max_nb_homothetie = 6;

// Tunable parameters (nothing in a run changes them).
extern double sc2_par_precis_efforts;    // relative tolerance on the force residual
extern double sc2_par_precis_deforms;    // tolerance on strains
extern double sc2_par_precis_acier;      // tolerance on steel quantities
extern double sc2_par_precis_symetrie;   // tolerance of the symmetry test of the sizing
extern int sc2_par_max_iter;             // largest number of iterations
extern double sc2_par_deform_max;        // largest absolute value of a strain-plane term
extern double sc2_par_cout_oy;           // sizing cost of a pair symmetric about Oy
extern double sc2_par_cout_oz;           // sizing cost of a pair symmetric about Oz
extern bool sc2_par_sym_auto;            // automatic symmetry of the optimiser
extern double sc2_par_coeff_homothetie;  // homothety coefficient of the creep equilibrium
extern int sc2_par_max_nb_homothetie;    // largest number of homothety steps
extern bool sc2_par_ecraser_permis;      // a record may replace one of the same number

// Solver trace settings, set when the run starts and kept to its end.
extern int sc2_par_unite_trace_optimisation;            // unit of the trace, 0 = none
extern std::string sc2_par_fichier_trace_optimisation;  // path of the trace, whole
extern bool sc2_par_trace_equilibre;                    // also trace the equilibrium iterations

// Largest number of bytes a trace takes from its opening on, its last line
// included: the line that would pass it is replaced by one that says the
// trace was cut there and at what size, and nothing more is written.
inline constexpr std::uint64_t sc2_par_taille_max_trace = 20'000'000;

// Puts back the start values of the tunable parameters (not the homothety nor the trace settings).
void par_renitialiser();

// Opens the solver trace on `unite_trace_optimisation` (closing a trace unit
// already open), from its start when `effacer` is true (the old content goes
// at the first write), at its end otherwise. (40030, 0) when it cannot be opened.
// The lines written from then on take at most `taille_max` bytes (sc2_tracer).
void sc2_fixer_trace_dimensionnement(int unite_trace_optimisation, std::string_view fichier_trace_optimisation,
                                     bool effacer, bool trace_equilibre, std::array<int, 2>& ier_2,
                                     std::uint64_t taille_max = sc2_par_taille_max_trace);
// Closes the trace, keeping the file; nothing when none is open.
void sc2_clore_trace_dimensionnement();

// The one writer of the trace: writes `ligne` and ends it. On an open trace,
// a line that would take it past its largest size is replaced by the line of
// the cut, and the lines after it are dropped. With no trace open (unit 0)
// the line goes to unit 0 unbounded, as every write there.
void sc2_tracer(std::string_view ligne);
// The trace is open and takes lines (not cut): the writers ask it before
// they format a line.
bool sc2_trace_active();
