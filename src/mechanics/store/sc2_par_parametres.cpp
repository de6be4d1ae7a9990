#include "mechanics/store/sc2_par_parametres.hpp"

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
chaine<200> sc2_par_fichier_trace_optimisation;
bool sc2_par_trace_equilibre = false;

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
                                     bool effacer, bool trace_equilibre, std::array<int, 2>& ier_2) {
  if (sc2_par_unite_trace_optimisation > 0) plt_fermer(sc2_par_unite_trace_optimisation);
  sc2_par_unite_trace_optimisation = unite_trace_optimisation;
  sc2_par_fichier_trace_optimisation = fichier_trace_optimisation;
  sc2_par_trace_equilibre = trace_equilibre;
  ier_2 = {0, 0};
  const int code = plt_ouvrir(unite_trace_optimisation, sc2_par_fichier_trace_optimisation.trim(),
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
