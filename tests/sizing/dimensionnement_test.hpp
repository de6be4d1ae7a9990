// Fixture of the sizing tests: every case runs in a child process in a fresh
// directory (commun/execution_cas.hpp), so that the registries, the store and
// the run-long iteration counter of one case never meet another's.
//
// `executer_cas` sets a run up as the program does, runs `preparer` (load sets
// put in the registry by hand, for instance), then the commands of the text
// ("MATE", "SECT", "SOLL", "DIME", "JUST") with their real handlers up to
// "FIN_" or the first error, then `suite`, and ends the process with the
// flag's status. It gives back the console, the status and the files written.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "checks/vek_gestion_justifications.hpp"
#include "commun/commandes_test.hpp"
#include "commun/execution_cas.hpp"
#include "commun/execution_vek.hpp"
#include "commun/textes_test.hpp"
#include "loads/vek_classe_double.hpp"
#include "loads/sollicitations_test.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "platform/chaine.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "section/vek_gestion_section.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"

using resultat_cas = execution_vek;  // `donnees`: what `suite` wrote into "donnees.txt"

// The commands of the text by their handlers until "FIN_" or an error, a
// keyword outside the five being an incorrect attribute; true after an error.
inline bool executer_commandes() {
  return executer_commandes_test({{"SECT", vek_decoder_creer_section},
                                  {"MATE", vek_decoder_creer_materiau},
                                  {"SOLL", vek_decoder_sollicitations},
                                  {"DIME", vek_traiter_dimensionnement},
                                  {"JUST", vek_traiter_justifications}},
                                 [](const chaine<4>& mot, bool& erco) { vek_attribut_incorrect(mot.vue(), erco); });
}

inline resultat_cas executer_cas(const std::string& commandes, const std::function<void()>& preparer = {},
                                 const std::function<void()>& suite = {}) {
  return executer_cas_vek(commandes, executer_commandes, preparer, suite);
}

// Writes a line into "donnees.txt" of the working directory (inside `suite`).
inline void noter(const std::string& ligne) {
  static bool ouvert = false;
  if (!ouvert) {
    plt_ouvrir(77, "donnees.txt", plt_mode::remplacer);
    ouvert = true;
  }
  plt_ecrire(77, ligne);
}

// The console after the echo of the command file's last line ("FIN_VEK"),
// that is what `suite` wrote.
inline std::string console_suite(const std::string& console) {
  const std::size_t p = console.find("FIN_VEK");
  if (p == std::string::npos) return console;
  const std::size_t fin = console.find('\n', p);
  return fin == std::string::npos ? std::string() : console.substr(fin + 1);
}

// A real as text with every digit.
inline std::string texte_reel(double v) {
  char s[40];
  std::snprintf(s, sizeof s, "%.17g", v);
  return s;
}

// The three fill records of a "DIME" command, for a pass called outside it.
inline void creer_records_dimensionnement() {
  vek_mod_rem_zone_dim_toutes_sollicitations.creer("Rem_zone_dim_toutes_sollicitations", vek_double{});
  vek_mod_rem_zone_dim_sollicitation_ite_courante.creer("Rem_zone_dim_sollicitation_ite_courante", vek_double{});
  vek_mod_rem_zone_dim_sollicitation_ite_precedente.creer("Rem_zone_dim_sollicitation_ite_precedente", vek_double{});
}

// The steel area (m2) of the sizeable bars of the section as the store holds
// them: fill times bar area times number of bars, summed over the zones.
inline double aire_aciers(const char* section) {
  const int s = vek_get_numero_sc2_section(section);
  double aire = 0.0;
  for (vek_ferraillage* zone : vek_zones_dimensionnables(section, s)) {
    double c = 0, p = 0;
    int n = 0;
    sc2_ier ier{};
    sc2_lire_c_remplissage(s, zone->get_numero_zone_sc2(), c, ier);
    sc2_lire_param_zone(s, zone->get_numero_zone_sc2(), &p, nullptr, ier);
    sc2_lire_nbre_pts_zone(s, zone->get_numero_zone_sc2(), n, ier);
    aire += c * p * n;
  }
  return aire;
}

// ---- Load sets put in the registry by hand

// A force of phase 1 of the section, without tension.
inline vek_effort effort_dim(const char* label, double n, double my, double mz, const std::string& titre,
                             const char* section) {
  return effort(label, n, my, mz, titre, {}, 1, section);
}

// A block of the section holding the forces, of one phase numbered 1 ("Phase initiale").
inline vek_efforts_etat_limite bloc_dim(const char* etat, const char* situation, bool pondere,
                                        const std::vector<vek_effort>& efforts, const char* section) {
  vek_efforts_etat_limite b = bloc(etat, situation, pondere, efforts, 0);
  b.m_nom_section = section;
  vek_phase p;
  p.m_le_titre_phase = "Phase initiale";
  p.m_numero_phase = 1;
  b.m_les_phases.ajouter(p);
  return b;
}

// Registers the load set `nom` of `section` (geometric frame) with those blocks.
inline void ajouter_sollicitations_dim(const char* section, const char* nom,
                                       const std::vector<vek_efforts_etat_limite>& blocs, bool phasee = false) {
  vek_sollicitations s;
  s.m_nom_section = section;
  s.m_nom_sollicitations = nom;
  s.m_nom_section_sollicitations = vek_cle_sollicitations(section, nom);
  s.m_titre = std::string("titre ") + nom;
  s.m_type_repere = vek_par_repere_geometrique;
  s.m_est_phasee = phasee;
  s.m_les_efforts_etat_limite.creer("blocs", vek_efforts_etat_limite{});
  for (const auto& b : blocs) s.m_les_efforts_etat_limite.ajouter(b);
  vek_mod_les_sollicitations.ajouter(s);
}

// One load set of one factored ELU_DURABLE block holding the given GQ moments My (MN.m).
inline void sollicitations_my(const char* section, const char* nom, const std::vector<double>& moments) {
  std::vector<vek_effort> efforts;
  int i = 0;
  for (const double m : moments) efforts.push_back(effort_dim("GQ", 0, m, 0, joindre("M", std::to_string(++i)), section));
  ajouter_sollicitations_dim(section, nom, {bloc_dim("ELU_DURABLE", "EXPLOITATION_SERVICE", true, efforts, section)});
}

// The materials and the 0.3 x 0.5 rectangle of the reinforced-concrete tests:
// C30 and B500, three sizeable bars of 20 mm at 0.05 m from the bottom face.
inline const std::string materiaux_ba =
    "MATE BETO C30 FCK 30 PREC NON TITR 'c' FIN_MATE\n"
    "MATE ACIE HA FYK 500 TITR 'a' FIN_MATE\n";
inline const std::string section_ba =
    "SECT S1 TITR 'Poutre'\n"
    "CONT BETON TITR 'b' MATE C30 POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.3 Z 0 NUME 3 Y 0.3 Z 0.5 NUME 4 Y 0 Z 0.5 "
    "FIN_POIN\n"
    "FERR INF TITR 'f' MATE HA DIAM 20 POIN NUME 11 Y 0.05 Z 0.05 NUME 12 Y 0.15 Z 0.05 NUME 13 Y 0.25 Z 0.05 "
    "FIN_POIN FIN_FERR FIN_CONT FIN_SECT\n";
