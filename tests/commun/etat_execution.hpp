// The state that a run of vek keeps at namespace scope from one command to
// the next (the registries of materials, sections and load sets, the store,
// the run options and the counters that number sections, diagrams and sizing
// passes), put back as a process of the program starts with it. The main of
// every test program calls it after each test, and the runs that a test makes
// in a copy of its own process call it before the run (commun/execution_cas.hpp,
// commun/execution_vek.hpp): no test meets what another left.
#pragma once

#include "checks/vek_gestion_justifications.hpp"
#include "containers/uef_classe_vector.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "reader/vek_options.hpp"
#include "section/vek_gestion_section.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"

namespace etat_execution_detail {

// The run options and counters of the program.
struct reglages_execution {
  bool edition_txt, edition_html, loi_ponderee, retour_etat_0;
  double ponderation_lois;
  int type_retour_etat_0, numero_section, no_diagramme, iteration;

  static reglages_execution lus() {
    return {vek_edition_txt,
            vek_edition_html,
            vek_option_loi_ponderee,
            vek_option_retour_etat_0,
            vek_option_ponderation_lois_ct_lt,
            vek_type_option_retour_etat_0,
            vek_mod_numero_courant_section_sc2,
            mod_glo_no_diagramme,
            dim_glo_iteration};
  }
  void appliquer() const {
    vek_edition_txt = edition_txt;
    vek_edition_html = edition_html;
    vek_option_loi_ponderee = loi_ponderee;
    vek_option_retour_etat_0 = retour_etat_0;
    vek_option_ponderation_lois_ct_lt = ponderation_lois;
    vek_type_option_retour_etat_0 = type_retour_etat_0;
    vek_mod_numero_courant_section_sc2 = numero_section;
    mod_glo_no_diagramme = no_diagramme;
    dim_glo_iteration = iteration;
  }
};

// Their values when the test program starts: read while its globals are
// initialised, before any test runs (the program's own are constants, set
// before any code runs).
inline const reglages_execution au_demarrage = reglages_execution::lus();

}  // namespace etat_execution_detail

// Empties the registries (as never made: the program makes each at its first
// use), the store (sections, laws, the solvers' preparation, parameters and
// error stack), and puts the run options and counters back as the program
// starts with them.
inline void remettre_etat_execution() {
  for (uef_vector* registre :
       {&vek_mod_les_materiaux, &vek_mod_les_sections, &vek_mod_les_sollicitations,
        &vek_mod_rem_zone_dim_toutes_sollicitations, &vek_mod_rem_zone_dim_sollicitation_ite_courante,
        &vek_mod_rem_zone_dim_sollicitation_ite_precedente})
    *registre = uef_vector();
  sc2_quitter();
  sc2_err_effacer();
  etat_execution_detail::au_demarrage.appliquer();
}
