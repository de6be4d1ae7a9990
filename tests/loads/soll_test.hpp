// Fixture of the "SOLL" tests: the commands of a text run through the real
// handlers ("MATE", "SECT", "SOLL", "EDIT"), in this process, with the error
// file on unit 8 and the console captured; the materials and sections every
// test uses are made once: a reinforced section BA (outlines C1 with a nested
// outline C3 and a hollow H, and C2) and a prestressed section BP (outlines
// D1 and D2, each holding a tendon group P1, P2 of a steel whose tension
// limit is 0.9 x 1024 MPa), and a section BS of one outline E1 of a user law
// defined in service only, at the ultimate limit state.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "commun/capture.hpp"
#include "commun/commandes_test.hpp"
#include "commun/fichiers_test.hpp"
#include "commun/lignes_commandes.hpp"
#include "commun/textes_test.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "section/vek_gestion_section.hpp"
#include "vek_principal.hpp"

inline const char* const soll_sections = R"(
MATE BETO B30 FCK 30 PREC NON TITR 'C30' FIN_MATE
MATE BETO B40P FCK 40 PREC OUI TITR 'C40 BP' FIN_MATE
MATE PREC T15 FP01 1024 FPK 2048 TYPE BARRE TITR 'toron' FIN_MATE
SECT BA TITR 'poutre BA'
  CONT C1 TITR 'c1' MATE B30
    POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.25 Z 0 NUME 3 Y 0.25 Z 0.5 NUME 4 Y 0 Z 0.5 FIN_POIN
    CONT C3 TITR 'c3' MATE B30
      POIN NUME 9 Y 0.05 Z 0.05 NUME 10 Y 0.1 Z 0.05 NUME 11 Y 0.1 Z 0.1 NUME 12 Y 0.05 Z 0.1 FIN_POIN
    FIN_CONT
    EVID H TITR 'h'
      POIN NUME 13 Y 0.15 Z 0.3 NUME 14 Y 0.2 Z 0.3 NUME 15 Y 0.2 Z 0.4 FIN_POIN
    FIN_EVID
  FIN_CONT
  CONT C2 TITR 'c2' MATE B30
    POIN NUME 5 Y 1 Z 0 NUME 6 Y 1.25 Z 0 NUME 7 Y 1.25 Z 0.25 NUME 8 Y 1 Z 0.25 FIN_POIN
  FIN_CONT
FIN_SECT
SECT BP TITR 'poutre BP'
  CONT D1 TITR 'd1' MATE B40P
    POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.5 Z 0 NUME 3 Y 0.5 Z 1 NUME 4 Y 0 Z 1 FIN_POIN
    PREC P1 TITR 'p1' MATE T15 AIRE 150 POIN NUME 5 Y 0.25 Z 0.1 NUME 6 Y 0.25 Z 0.2 FIN_POIN FIN_PREC
  FIN_CONT
  CONT D2 TITR 'd2' MATE B40P
    POIN NUME 11 Y 1 Z 0 NUME 12 Y 1.5 Z 0 NUME 13 Y 1.5 Z 1 NUME 14 Y 1 Z 1 FIN_POIN
    PREC P2 TITR 'p2' MATE T15 AIRE 150 POIN NUME 15 Y 1.25 Z 0.1 FIN_POIN FIN_PREC
  FIN_CONT
FIN_SECT
MATE SPEC LOI1 TITR 'loi' SITU EXPL SERV TITR 's' ELU INTE EPSI 0 A1 30000 FIN_INTE FIN_ELU FIN_SITU FIN_MATE
SECT BS TITR 'loi seule'
  CONT E1 TITR 'e1' MATE LOI1
    POIN NUME 1 Y 0 Z 0 NUME 2 Y 1 Z 0 NUME 3 Y 1 Z 1 NUME 4 Y 0 Z 1 FIN_POIN
  FIN_CONT
FIN_SECT
)";

class SollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(plt_ouvrir(8, rep_.chemin("donnees.err"), plt_mode::remplacer), 0);
    if (!vek_existe_section("BP")) {
      ASSERT_FALSE(executer(soll_sections)) << console_;
    }
  }
  void TearDown() override {
    plt_fermer(unite_commandes_test);
    plt_fermer(8);
  }

  // Runs the commands of `texte` up to "FIN_", the end of the text or the
  // first command error; true when a command reported an error. The console
  // is kept in console_.
  bool executer(const std::string& texte) {
    bool erco = false;
    console_ = lire_commandes_test(rep_.chemin("donnees.vek"), en_lignes(texte) + "\nFIN_VEK\n", [&] {
      erco = executer_commandes_test({{"SOLL", vek_decoder_sollicitations},
                                      {"SECT", vek_decoder_creer_section},
                                      {"MATE", vek_decoder_creer_materiau},
                                      {"EDIT", [](bool& e) {
                                         chaine<4> mot;
                                         and_lire_deb_nom(mot, 4, e);
                                         vek_editer_sollicitations_sections();
                                       }}});
    });
    return erco;
  }

  // The lines of the console that reports wrote (their lines begin with a
  // blank; echoed input lines do not).
  std::string rapports() const {
    std::string r;
    for (const std::string& l : lignes_de(console_))
      if (!l.empty() && l[0] == ' ') r += l + "\n";
    return r;
  }

  repertoire_temporaire rep_{"vek_soll"};
  std::string console_;
};

// A command error block as the console shows it: the header, then one line per message.
inline std::string erreurs_attendues(const std::vector<std::string>& messages) {
  std::string r = " Erreur de commande :\n";
  for (const std::string& m : messages) r += "      - " + m + "\n";
  return r;
}
