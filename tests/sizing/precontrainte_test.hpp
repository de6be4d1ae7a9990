// Helpers of the tests of the prestressed sizing: the materials and the
// post-tensioned rectangle of the tests, user-defined linear laws and small
// readers of the store (the whole program is run by commun/execution_vek.hpp).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "dimensionnement_test.hpp"
#include "reader/vek_options.hpp"

// C35 prestressed concrete, a prestressing bar steel (fp0.1k 1640 MPa) and a
// B500 reinforcing steel, all with their default situations.
inline const std::string materiaux_bp_dim =
    "MATE BETO C35P FCK 35 PREC OUI TITR 'c' FIN_MATE\n"
    "MATE PREC T15S FP01 1640 FPK 1860 TYPE BARRE TITR 't' FIN_MATE\n"
    "MATE ACIE HA FYK 500 TITR 'a' FIN_MATE\n";

// Section SP: the rectangle b x h (y from 0 to b, z from 0 to h) of C35P,
// one tendon C (point 10, area ap in mm2) at (b/2, z_cable) and the sizeable
// bars INF (points 11 and 12) at z_aciers.
inline std::string section_bp_dim(double b = 0.4, double h = 0.9, double ap = 1500, double z_cable = 0.15,
                                  double z_aciers = 0.05) {
  char s[700];
  std::snprintf(s, sizeof s,
                "SECT SP TITR 'p'\n"
                "CONT BETON TITR 'b' MATE C35P POIN NUME 1 Y 0 Z 0 NUME 2 Y %.10g Z 0 NUME 3 Y %.10g Z %.10g "
                "NUME 4 Y 0 Z %.10g FIN_POIN\n"
                "PREC C TITR 'c' MATE T15S AIRE %.10g POIN NUME 10 Y %.10g Z %.10g FIN_POIN FIN_PREC\n"
                "FERR INF TITR 'f' MATE HA DIAM 20 POIN NUME 11 Y 0.05 Z %.10g NUME 12 Y %.10g Z %.10g FIN_POIN "
                "FIN_FERR\nFIN_CONT FIN_SECT\n",
                b, b, h, h, ap, b / 2, z_cable, z_aciers, b - 0.05, z_aciers);
  return s;
}

// One law of a "SPEC" situation: slope e_traction below the strain 0 and
// e_compression from 0 on (MPa), without bounds.
inline std::string loi_lineaire_dim(double e_compression, double e_traction) {
  char s[200];
  std::snprintf(s, sizeof s, "INTE EPSI -1 A1 %.10g FIN_INTE INTE EPSI 0 A1 %.10g FIN_INTE", e_traction,
                e_compression);
  return s;
}

// A "SPEC" material with, for each situation given by its words ("EXPL SERV",
// "ACCI", ...), one law for ELS_CAR, ELS_FRE, ELS_QP and its ultimate state.
struct situation_utilisateur {
  std::string mots;
  std::string loi;
};
inline std::string materiau_utilisateur_dim(const std::string& nom, const std::vector<situation_utilisateur>& situations) {
  std::string m = "MATE SPEC " + nom + " TITR 'm'\n";
  for (const situation_utilisateur& s : situations)
    m += " SITU " + s.mots + " TITR 's'\n  CARA " + s.loi + " FIN_CARA\n  FREQ " + s.loi + " FIN_FREQ\n  QUAS " +
         s.loi + " FIN_QUAS\n  ELU " + s.loi + " FIN_ELU\n FIN_SITU\n";
  return m + "FIN_MATE\n";
}

// The number of section states the store holds for the section.
inline int nb_etats_section(int num_section_sc2) {
  int nz = 0, np = 0, ne = 0;
  sc2_ier ier{};
  sc2_lire_section(num_section_sc2, nz, np, ne, ier);
  return ne;
}

// The steel area (m2) of the sizeable bars of SP as the store holds them.
inline double aire_aciers_sp() { return aire_aciers("SP"); }

// The console lines after the echo of `commande` that `garder` keeps, up to
// the echo of the next "JUST" or of "FIN_VEK".
inline std::vector<std::string> lignes_apres_commande(const std::string& console, const std::string& commande,
                                                      const std::function<bool(const std::string&)>& garder) {
  std::vector<std::string> r;
  bool dans = false;
  for (const std::string& l : lignes_de(console)) {
    if (l.rfind(commande, 0) == 0) {
      dans = true;
      continue;
    }
    if (dans && (l.rfind("JUST", 0) == 0 || l.rfind("FIN_VEK", 0) == 0)) break;
    if (dans && garder(l)) r.push_back(l);
  }
  return r;
}

// The method of the prestressed passes and the kind of the return to state 0
// ("INST" 1, "IDEN" 2), as "OPTI" sets them.
inline void choisir_methode_bp(vek_methode_precontrainte m, int type_option) {
  vek_option_retour_etat_0 = m == vek_methode_precontrainte::retour_etat_0;
  vek_type_option_retour_etat_0 = type_option;
}

// The first case of a pass as "situation|limit state|store number|state of its force".
inline std::string premier_cas(const vek_cas_dimensionnement& cas) {
  return std::string(cas.les_label_situation[0].trim()) + "|" + std::string(cas.les_label_etat_limite[0].trim()) +
         "|" + std::to_string(cas.les_num_etat_lim_sc2[0]) + "|" + std::to_string(cas.les_etats_efforts[0]);
}

// State 1 of the section recalled, then the force N 1.5, My 0.2 solved again
// under each store law number of `nums`, noting for each "meme plan" when the
// plane found is the state's own within 1e-9, "autre plan" otherwise. When
// the zones hold the state's plane as their own strains (`plan_dans_zones`),
// the same plane is no further plane: zero.
inline void noter_plans_etat_1(int num_section_sc2, std::initializer_list<int> nums, bool plan_dans_zones) {
  std::array<double, 3> plan_etat{};
  sc2_ier ier{};
  sc2_rappeller_etat(num_section_sc2, 1, plan_etat, ier);
  const std::array<double, 3> reference = plan_dans_zones ? std::array<double, 3>{} : plan_etat;
  for (const int num : nums) {
    std::array<double, 3> plan{};
    sc2_solliciter_section(false, num_section_sc2, num, std::array<double, 3>{1.5, 0.2, 0.0}, plan, ier);
    double ecart = 0;
    for (std::size_t k = 0; k < 3; ++k) ecart = std::max(ecart, std::abs(plan[k] - reference[k]));
    noter(ecart < 1e-9 ? "meme plan" : "autre plan");
  }
}
