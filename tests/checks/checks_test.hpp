// Fixture of the checks' tests: every case runs in a child process in a fresh
// directory (commun/execution_cas.hpp), so that the registries, the store and
// the counters of one case never meet another's.
//
// `executer_cas` runs the commands of the text ("MATE", "SECT", "JUST",
// "INTE") with their real handlers up to "FIN_" or the first error (after
// `preparation`, which may put load sets in the registry), then runs `suite`
// (the calls under test) and ends the process; `executer_vek`
// (commun/execution_vek.hpp) runs the whole program instead. Both give back
// the console, the exit status and the files written.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "checks/vek_gestion_interactions.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "commun/commandes_test.hpp"
#include "commun/execution_cas.hpp"
#include "commun/execution_vek.hpp"
#include "commun/textes_test.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "platform/chaine.hpp"
#include "section/vek_gestion_section.hpp"

using resultat_cas = execution_vek;

// The commands run by their handlers, then `suite`, in a child process; a
// keyword outside the four ends the commands as an error.
inline resultat_cas executer_cas(const std::string& commandes, const std::function<void()>& suite = {},
                                 const std::function<void()>& preparation = {}) {
  return executer_cas_vek(
      commandes,
      [] {
        return executer_commandes_test({{"SECT", vek_decoder_creer_section},
                                        {"MATE", vek_decoder_creer_materiau},
                                        {"JUST", vek_traiter_justifications},
                                        {"INTE", vek_traiter_interactions}},
                                       [](const chaine<4>&, bool& erco) { erco = true; });
      },
      preparation, suite);
}

// The text holds this line exactly.
inline bool contient_ligne(const std::string& texte, const std::string& ligne) {
  for (const std::string& l : lignes_de(texte))
    if (l == ligne) return true;
  return false;
}

// The text holds these lines in this order, other lines between them allowed.
inline bool contient_lignes_dans_l_ordre(const std::string& texte, const std::vector<std::string>& lignes) {
  std::size_t i = 0;
  for (const std::string& l : lignes_de(texte))
    if (i < lignes.size() && l == lignes[i]) ++i;
  return i == lignes.size();
}

// The number that follows `morceau` on the first line of the text holding it.
inline double valeur_apres(const std::string& texte, const std::string& morceau) {
  const std::vector<std::string> l = lignes_avec(texte, morceau);
  if (l.empty()) return std::nan("");
  return std::strtod(l[0].c_str() + morceau.size(), nullptr);
}

// The blank-separated fields of the first line after the line holding `apres`
// whose first field is `premier` (a row of a table of the text note).
inline std::vector<std::string> champs_ligne(const std::string& texte, const std::string& apres,
                                             const std::string& premier) {
  bool vu = false;
  for (const std::string& l : lignes_de(texte)) {
    if (!vu) {
      vu = l.find(apres) != std::string::npos;
      continue;
    }
    std::istringstream in(l);
    std::vector<std::string> champs;
    for (std::string c; in >> c;) champs.push_back(c);
    if (!champs.empty() && champs[0] == premier) return champs;
  }
  return {};
}

// Materials and a rectangular beam 300 x 500 (y 0 to 0.3, z 0 to 0.5) with
// three bars of 20 mm at z = 0.05 (d = 0.45): C30 (reinforced) and B500
// class B with the default laws.
inline const std::string beton_c30 = "MATE BETO C30 FCK 30 PREC NON TITR 'C30' FIN_MATE\n";
inline const std::string acier_b500 = "MATE ACIE HA FYK 500 TYPE T_B TITR 'B500' FIN_MATE\n";
inline std::string poutre_ba(const std::string& nom = "S") {
  return "SECT " + nom +
         " TITR 'poutre'\n"
         "CONT BETON TITR 'beton' MATE C30\n"
         "POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.3 Z 0 NUME 3 Y 0.3 Z 0.5 NUME 4 Y 0 Z 0.5 FIN_POIN\n"
         "FERR ACIERS TITR 'aciers' MATE HA DIAM 20\n"
         "POIN NUME 11 Y 0.05 Z 0.05 NUME 12 Y 0.15 Z 0.05 NUME 13 Y 0.25 Z 0.05 FIN_POIN FIN_FERR\n"
         "FIN_CONT\nFIN_SECT\n";
}

// C35P (prestressed), C30 (reinforced) and the bar steel T15S, then section P:
// the outline 0.5 x 1.0 of C35P (y 0 to 0.5, z 0 to 1) holding `dedans`
// first (a hollow, for instance), a duct G of 60 mm at (0.25, 0.2) holding
// the tendon C of 150 mm2, and the group D of three tendons of 150 mm2 at
// z = 0.8 (y 0.1, 0.25, 0.4) directly in the concrete.
inline std::string section_p_cables(const std::string& dedans = "") {
  return "MATE BETO C35P FCK 35 PREC OUI TITR 'c' FIN_MATE\n"
         "MATE BETO C30 FCK 30 PREC NON TITR 'c' FIN_MATE\n"
         "MATE PREC T15S FP01 1640 FPK 1860 TYPE BARRE TITR 't' FIN_MATE\n"
         "SECT P TITR 'p'\n"
         "CONT BETON TITR 'b' MATE C35P\n"
         "POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.5 Z 0 NUME 3 Y 0.5 Z 1 NUME 4 Y 0 Z 1 FIN_POIN\n" +
         dedans +
         "GAIN G TITR 'g' DIAM 60 POIN NUME 9 Y 0.25 Z 0.2 FIN_POIN\n"
         "PREC C TITR 'c' MATE T15S AIRE 150 POIN NUME 10 Y 0.25 Z 0.2 FIN_POIN FIN_PREC\n"
         "FIN_GAIN\n"
         "PREC D TITR 'd' MATE T15S AIRE 150 POIN NUME 20 Y 0.1 Z 0.8 NUME 21 Y 0.25 Z 0.8 NUME 22 Y 0.4 Z 0.8 "
         "FIN_POIN FIN_PREC\n"
         "FIN_CONT\nFIN_SECT\n";
}
