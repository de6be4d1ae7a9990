// Helpers of the load-set tests: load sets built in the registry without the
// "SOLL" reader (efforts, tensions, blocks and user factors given directly),
// names that no other test uses; the console of a stop comes from
// commun/arrets.hpp.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "commun/arrets.hpp"
#include "commun/textes_test.hpp"
#include "loads/vek_gestion_sollicitations.hpp"

inline constexpr double non_renseigne = std::numeric_limits<double>::max();

// The default factors of ELU_DURABLE (widened single-precision constants).
inline constexpr double g_defav = 1.4175000190734863;
inline constexpr double g_fav = 0.949999988079071;
inline constexpr double q_defav = 1.350000023841858;

// A name no other load set of the test program bears.
inline std::string nom_unique() {
  static int n = 0;
  return joindre("L", std::to_string(++n));
}

inline vek_tension tension(const char* zone, int point, double t, double rho = non_renseigne) {
  vek_tension x;
  x.m_nom_precontrainte = zone;
  x.m_numero_point = point;
  x.m_tension = t;
  x.m_rho = rho;
  return x;
}

inline vek_effort effort(const char* label, double n, double my, double mz, const std::string& titre,
                         std::initializer_list<vek_tension> tensions = {}, int phase = 1,
                         const char* section = "S") {
  vek_effort e;
  e.m_label_effort = label;
  e.m_n = n;
  e.m_my = my;
  e.m_mz = mz;
  e.m_titre = titre;
  e.m_numero_phase = phase;
  e.m_nom_section = section;
  for (const vek_tension& t : tensions) e.m_les_tensions.ajouter(t);
  return e;
}

inline vek_efforts_etat_limite bloc(const char* etat, const char* situation, bool pondere,
                                    const std::vector<vek_effort>& efforts, int nb_phases = 1) {
  vek_efforts_etat_limite b;
  b.m_nom_section = "S";
  b.m_label_etat_limite = etat;
  b.m_label_situation = situation;
  b.m_etat_limite_pondere = pondere;
  b.m_les_efforts.creer("efforts", vek_effort{});
  for (const vek_effort& e : efforts) b.m_les_efforts.ajouter(e);
  for (int k = 1; k <= nb_phases; ++k) {
    vek_phase p;
    p.m_le_titre_phase = "Phase " + std::to_string(k);
    b.m_les_phases.ajouter(p);
  }
  return b;
}

// Appends a load set of section "S" (or the one given) with those blocks;
// `regler` may set its other components first. Returns its name.
inline std::string ajouter_sollicitations(const std::vector<vek_efforts_etat_limite>& blocs,
                                          const std::function<void(vek_sollicitations&)>& regler = {},
                                          const char* section = "S") {
  const std::string nom = nom_unique();
  vek_sollicitations s;
  s.m_nom_section = section;
  s.m_nom_sollicitations = nom;
  s.m_nom_section_sollicitations = vek_cle_sollicitations(section, nom);
  s.m_titre = "titre " + nom;
  s.m_type_repere = vek_par_repere_geometrique;
  s.m_les_efforts_etat_limite.creer("blocs", vek_efforts_etat_limite{});
  for (const auto& b : blocs) s.m_les_efforts_etat_limite.ajouter(b);
  if (regler) regler(s);
  vek_mod_les_sollicitations.ajouter(s);
  return nom;
}

// Sets the user factors of a family (1 G, 2 P, 3 Q) for a situation and limit state.
inline void ponderer(vek_sollicitations& s, int situation, int etat, int famille, double defav, double fav) {
  s.m_est_ponderation_surchargee = true;
  s.m_ponderations_gpq12[situation - 1][etat - 1][famille - 1] = {defav, fav};
}

// The tensions of an effort as (zone, point, tension, rho).
struct tension_lue {
  std::string zone;
  int point;
  double t, rho;
  bool operator==(const tension_lue&) const = default;
};
inline std::vector<tension_lue> tensions_de(const vek_effort& e) {
  std::vector<tension_lue> r;
  for (int j = 1; j <= e.m_les_tensions.nombre(); ++j) {
    const vek_tension t = vek_cp_tension(e.m_les_tensions.lire(j));
    r.push_back({std::string(t.m_nom_precontrainte.trim()), t.m_numero_point, t.m_tension, t.m_rho});
  }
  return r;
}
