/*
 * Holds the tunable parameters at their start values and drives the solver trace within a byte
 * budget. sc2_fixer_trace_dimensionnement opens the unit and resets the counters that sc2_tracer
 * then checks and advances line by line. A cut stops the writing but leaves the unit open, so
 * sc2_clore_trace_dimensionnement is still needed to close it.
 */
#include "mechanics/store/sc2_par_parametres.hpp"

#include <string>

#include "mechanics/store/sc2_err_erreurs.hpp"
#include "platform/unites.hpp"

double sc2_par_precis_efforts = g_precis_efforts_ini;
double sc2_par_precis_deforms = g_precis_deforms_ini;
double sc2_par_precis_acier = g_precis_acier_ini;
double sc2_par_precis_symetrie = g_precis_symetrie_ini;
int sc2_par_max_iter = g_max_iter_ini;
double sc2_par_deform_max = g_deform_max_ini;
double sc2_par_cout_oy = g_cout_oy_ini;
double sc2_par_cout_oz = g_cout_oz_ini;
bool sc2_par_sym_auto = g_sym_auto_ini;
double sc2_par_coeff_homothetie = g_coeff_homothetie;
int sc2_par_max_nb_homothetie = g_max_nb_homothetie;
bool sc2_par_ecraser_permis = false;

int sc2_par_unite_trace_optimisation = 0;
std::string sc2_par_fichier_trace_optimisation;
bool sc2_par_trace_equilibre = false;

namespace {

// What the open trace took since its opening, its largest size, the room
// kept in it for the line of the cut (its length and end), and whether it was cut.
std::uint64_t loc_taille_trace = 0;
std::uint64_t loc_taille_max_trace = sc2_par_taille_max_trace;
std::uint64_t loc_reserve_trace = 0;
bool loc_trace_coupee = false;

// The last line of a trace cut at its largest size.
std::string loc_ligne_coupure() {
  return " Trace coupee a sa taille maximale (" + std::to_string(loc_taille_max_trace) +
         " octets) : la suite du calcul n est pas tracee";
}

}  // namespace

// Leaves the two homothety parameters and the trace state untouched, so it can be called while a
// trace is open.
void par_renitialiser() {
  sc2_par_ecraser_permis = false;
  sc2_par_precis_efforts = g_precis_efforts_ini;
  sc2_par_precis_deforms = g_precis_deforms_ini;
  sc2_par_precis_acier = g_precis_acier_ini;
  sc2_par_deform_max = g_deform_max_ini;
  sc2_par_max_iter = g_max_iter_ini;
  sc2_par_precis_symetrie = g_precis_symetrie_ini;
  sc2_par_sym_auto = g_sym_auto_ini;
  sc2_par_cout_oy = g_cout_oy_ini;
  sc2_par_cout_oz = g_cout_oz_ini;
}

void sc2_fixer_trace_dimensionnement(int unite_trace_optimisation, std::string_view fichier_trace_optimisation,
                                     bool effacer, bool trace_equilibre, std::array<int, 2>& ier_2,
                                     std::uint64_t taille_max) {
  if (sc2_par_unite_trace_optimisation > 0) plt_fermer(sc2_par_unite_trace_optimisation);
  sc2_par_unite_trace_optimisation = unite_trace_optimisation;
  sc2_par_fichier_trace_optimisation = fichier_trace_optimisation;
  sc2_par_trace_equilibre = trace_equilibre;
  loc_taille_trace = 0;
  loc_taille_max_trace = taille_max;
  // Must follow the assignment of loc_taille_max_trace, whose digits are part of the text measured
  // here; the 1 counts the line end. With the default 20000000 the text has 90 characters, so 91
  // bytes are kept and ordinary lines can take up to 19999909.
  loc_reserve_trace = loc_ligne_coupure().size() + 1;
  loc_trace_coupee = false;
  ier_2 = {0, 0};
  const int code = plt_ouvrir(unite_trace_optimisation, sc2_par_fichier_trace_optimisation,
                              effacer ? plt_mode::debut : plt_mode::ajout);
  if (code != 0) {
    ier_2 = {err_fichier_trace, 0};
    err_traiter("SC2_Fixer_Trace_dimensionnement", ier_2);
  }
}

void sc2_clore_trace_dimensionnement() {
  if (sc2_par_unite_trace_optimisation <= 0) return;
  plt_fermer(sc2_par_unite_trace_optimisation);
  sc2_par_unite_trace_optimisation = 0;
}

// A cut trace still has a positive unit, hence the second test.
bool sc2_trace_active() { return sc2_par_unite_trace_optimisation > 0 && !loc_trace_coupee; }

void sc2_tracer(std::string_view ligne) {
  if (sc2_par_unite_trace_optimisation <= 0) {
    plt_ecrire(sc2_par_unite_trace_optimisation, ligne);
    return;
  }
  if (loc_trace_coupee) return;
  // Every accepted line leaves the reserve free, which is what lets the cut line fit later. With
  // the default size and 19999828 bytes taken, a line of 80 characters just passes (19999828 + 81
  // + 91 = 20000000), while one of 81 triggers the cut.
  if (loc_taille_trace + ligne.size() + 1 + loc_reserve_trace <= loc_taille_max_trace) {
    plt_ecrire(sc2_par_unite_trace_optimisation, ligne);
    loc_taille_trace += ligne.size() + 1;
    return;
  }
  // The line of the cut fits in the room kept for it, unless the largest size is smaller than that room.
  loc_trace_coupee = true;
  // False only when taille_max is below the reserve: the trace then ends without any line, since
  // none was accepted before.
  if (loc_taille_trace + loc_reserve_trace <= loc_taille_max_trace) {
    plt_ecrire(sc2_par_unite_trace_optimisation, loc_ligne_coupure());
    loc_taille_trace += loc_reserve_trace;
  }
}
