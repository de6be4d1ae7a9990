// Helpers of the tests of the sizing by construction phases: a post-tensioned
// beam with two tendons of one material and a slab joining it later, phased
// load sets written as "SOLL" text, and the pass looked at before its sizing
// run (its load cases, its trees of states, the states in the store).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "precontrainte_test.hpp"

// Section SP: the beam BETON 0.4 x 0.9 of C35P (y 0 to 0.4, z 0 to 0.9) with
// the prestressing zone C (tendons at points 10, z 0.15, and 13, z 0.25, both
// at y 0.2, 1500 mm2 each, steel T15S) and the sizeable bars INF (points 11
// and 12 at z 0.05); the slab DALLE 1.4 x 0.2 on top (y -0.5 to 0.9, z 0.9 to
// 1.1; centroid y 0.2, z 1.0).
inline const std::string section_phasee =
    "SECT SP TITR 'poutre et dalle'\n"
    "CONT BETON TITR 'b' MATE C35P POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.4 Z 0 NUME 3 Y 0.4 Z 0.9 NUME 4 Y 0 Z 0.9 "
    "FIN_POIN\n"
    "PREC C TITR 'c' MATE T15S AIRE 1500 POIN NUME 10 Y 0.2 Z 0.15 NUME 13 Y 0.2 Z 0.25 FIN_POIN FIN_PREC\n"
    "FERR INF TITR 'f' MATE HA DIAM 20 POIN NUME 11 Y 0.05 Z 0.05 NUME 12 Y 0.35 Z 0.05 FIN_POIN FIN_FERR\n"
    "FIN_CONT\n"
    "CONT DALLE TITR 'd' MATE C35P POIN NUME 21 Y -0.5 Z 0.9 NUME 22 Y 0.9 Z 0.9 NUME 23 Y 0.9 Z 1.1 "
    "NUME 24 Y -0.5 Z 1.1 FIN_POIN FIN_CONT\n"
    "FIN_SECT\n";

// Section SP without prestressing: the reinforced beam BETON 0.4 x 0.9 of
// C35P (y 0 to 0.4, z 0 to 0.9) with the sizeable bars INF (points 11 and 12
// at z 0.05); its permanent forces are the weighted G forces.
inline const std::string section_ba_sp =
    "SECT SP TITR 'poutre'\n"
    "CONT BETON TITR 'b' MATE C35P POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.4 Z 0 NUME 3 Y 0.4 Z 0.9 NUME 4 Y 0 Z 0.9 "
    "FIN_POIN\n"
    "FERR INF TITR 'f' MATE HA DIAM 20 POIN NUME 11 Y 0.05 Z 0.05 NUME 12 Y 0.35 Z 0.05 FIN_POIN FIN_FERR\n"
    "FIN_CONT\nFIN_SECT\n";

// A phased load set L of SP (post-tensioned, isostatic effects not in the
// forces, geometric frame) made of the given limit-state blocks.
inline std::string soll_phasee(const std::string& blocs, const std::string& nom = "L") {
  return "SOLL " + nom + " SECT SP PHASEE TITR 'l' REPE GEOM PREC HYPE POST\n" + blocs + "FIN_SOLL\n";
}

// One "EFFO" of the given type with its components and title, and its tensions when given.
inline std::string effo(const std::string& type, double n, double my, double mz, const std::string& titre,
                        const std::string& tensions = "") {
  char s[200];
  std::snprintf(s, sizeof s, "EFFO %s N %.10g MY %.10g MZ %.10g TITR '%s'", type.c_str(), n, my, mz, titre.c_str());
  return std::string(s) + (tensions.empty() ? "" : " " + tensions) + " FIN_EFFO\n";
}

// The tension of tendon `point` of C, grouted with rho when rho > 0.
inline std::string tens(int point, double tension, double rho = 1.0) {
  char s[120];
  if (rho > 0)
    std::snprintf(s, sizeof s, "TENS PREC C POIN %d TENS %.10g INJE %.10g FIN_TENS", point, tension, rho);
  else
    std::snprintf(s, sizeof s, "TENS PREC C POIN %d TENS %.10g NON_INJECTE FIN_TENS", point, tension);
  return s;
}

// A forces triple as text, for the comparisons.
inline std::string texte_efforts(double n, double my, double mz) {
  char s[120];
  std::snprintf(s, sizeof s, "%.12g %.12g %.12g", n, my, mz);
  return s;
}

// The pass of load set L before its sizing run, noted line by line: "cas k
// sur n", one line "state|situation|limit state|number|title|N My Mz" per
// case, the fathers of each tree ("peres" and the store number of its first
// state), the states in the store, then after their deletion.
inline void noter_passe_phasage(vek_methode_precontrainte m) {
  bool erreur = false;
  vek_passe_phasage passe = vek_preparer_dimensionnement_phasage(m, "SP", "L", erreur);
  const vek_cas_dimensionnement& cas = passe.cas;
  noter(std::string(passe.justification_globale_sous_gp ? "justifie" : "non justifie") + " cas " +
        std::to_string(cas.nu_effort) + " sur " + std::to_string(cas.les_etats_efforts.size()));
  for (int k = 0; k < cas.nu_effort; ++k) {
    const auto u = static_cast<std::size_t>(k);
    noter(std::to_string(cas.les_etats_efforts[u]) + "|" + std::string(cas.les_label_situation[u].trim()) + "|" +
          std::string(cas.les_label_etat_limite[u].trim()) + "|" + std::to_string(cas.les_num_etat_lim_sc2[u]) + "|" +
          std::string(cas.les_titre_effort[u].trim()) + "|" +
          texte_efforts(cas.les_efforts_section(0, k), cas.les_efforts_section(1, k), cas.les_efforts_section(2, k)));
  }
  for (const vek_arbre_etats& arbre : passe.arbres) {
    std::string peres = "peres";
    for (const int p : arbre.peres()) peres.append(" ").append(std::to_string(p));
    noter(peres + " de " + std::to_string(arbre.numero_sc2(1)));
  }
  noter("etats " + std::to_string(nb_etats_section(passe.num_section_sc2)));
  vek_supprimer_etats_phasage(passe);
  noter("apres " + std::to_string(nb_etats_section(passe.num_section_sc2)));
}
