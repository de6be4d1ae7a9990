// One pass of the prestressed sizing without phases, looked at before and
// after its sizing run: the load cases and the section states it builds (both
// methods, post- and pre-tensioning, limit states without variable force),
// the pairs of labels of the return to state 0 ("INST", "IDEN", accidental),
// the permanent state of the tendons material by material, long titles, a
// failed permanent equilibrium, the states deleted, the stops.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "loads/vek_classe_double.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "precontrainte_test.hpp"

namespace {

using methode = vek_methode_precontrainte;

// The cases of the pass as lines "state|situation|limit state|number|title|N My Mz",
// then the number of states in the store before and after their deletion.
void noter_passe(methode m) {
  bool erreur = false;
  const vek_passe_precontrainte passe = vek_preparer_dimensionnement_bp(m, "SP", "L", erreur);
  const vek_cas_dimensionnement& cas = passe.cas;
  noter("cas " + std::to_string(cas.nu_effort) + " sur " + std::to_string(cas.les_etats_efforts.size()));
  for (int k = 0; k < cas.nu_effort; ++k) {
    const auto u = static_cast<std::size_t>(k);
    char forces[120];
    std::snprintf(forces, sizeof forces, "%g %g %g", cas.les_efforts_section(0, k), cas.les_efforts_section(1, k),
                  cas.les_efforts_section(2, k));
    noter(std::to_string(cas.les_etats_efforts[u]) + "|" + std::string(cas.les_label_situation[u].trim()) + "|" +
          std::string(cas.les_label_etat_limite[u].trim()) + "|" + std::to_string(cas.les_num_etat_lim_sc2[u]) + "|" +
          std::string(cas.les_titre_effort[u].trim()) + "|" + forces);
  }
  noter("etats " + std::to_string(passe.no_etat_section) + " " + std::to_string(nb_etats_section(passe.num_section_sc2)));
  vek_supprimer_etats_dimensionnement(passe.num_section_sc2, passe.no_etat_section);
  noter("apres " + std::to_string(nb_etats_section(passe.num_section_sc2)));
}

const std::string tension_c = "TENS PREC C POIN 10 TENS 1000 INJE 1 FIN_TENS";

// Two limit states: two G forces, the prestress and two Q forces in the
// first, three G forces and the prestress in the second.
const std::string soll_post =
    "SOLL L SECT SP TITR 'l' REPE GEOM PREC HYPE POST\n"
    " ETAT ELS CARA SITU EXPL SERV POND\n"
    "  EFFO G MY 0.1 TITR 'G1' FIN_EFFO EFFO G MY 0.2 TITR 'G2' FIN_EFFO\n"
    "  EFFO P N 0 TITR 'P' " + tension_c + " FIN_EFFO\n"
    "  EFFO Q MY 0.3 TITR 'Q1' FIN_EFFO EFFO Q MY -0.1 MZ 0.01 TITR 'Q2' FIN_EFFO\n"
    " FIN_ETAT\n"
    " ETAT ELU DURA SITU EXPL SERV POND\n"
    "  EFFO G MY 0.1 TITR 'G1' FIN_EFFO EFFO G MY 0.2 TITR 'G2' FIN_EFFO EFFO G MY 0.25 MZ 0.02 TITR 'G3' FIN_EFFO\n"
    "  EFFO P N 0 TITR 'P' " + tension_c + " FIN_EFFO\n"
    " FIN_ETAT\n"
    "FIN_SOLL\n";

// Pre-tensioning: the permanent forces are the P forces alone, each case adds the G+Q force.
const std::string soll_pret =
    "SOLL L SECT SP TITR 'l' REPE GEOM PREC HYPE PRET\n"
    " ETAT ELS CARA SITU EXPL SERV POND\n"
    "  EFFO G MY 0.1 TITR 'G1' FIN_EFFO\n"
    "  EFFO P N 0 TITR 'P1' " + tension_c + " FIN_EFFO\n"
    "  EFFO P N 0 TITR 'P2' TENS PREC C POIN 10 TENS 800 NON_INJECTE FIN_TENS FIN_EFFO\n"
    "  EFFO Q MY 0.3 TITR 'Q1' FIN_EFFO\n"
    " FIN_ETAT\n"
    "FIN_SOLL\n";

struct cas_table {
  const char* nom;
  methode m;
  std::string soll;
  std::vector<std::string> attendu;
};

// A case prints as its name in the messages of the test.
void PrintTo(const cas_table& c, std::ostream* os) { *os << c.nom; }

class TableDesCas : public ::testing::TestWithParam<cas_table> {};

// Every case names the state of its permanent force; states numbered 1 to n
// across the limit states and all deleted; titles joined by "-".
TEST_P(TableDesCas, EtatsEtCas) {
  const cas_table& c = GetParam();
  const resultat_cas r = executer_cas(materiaux_bp_dim + section_bp_dim() + c.soll, {}, [&] { noter_passe(c.m); });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(lignes_de(r.donnees), c.attendu);
}

const std::string els = "ELS_CAR-EXPLOITATION_SERVICE";
const std::string elu = "ELU_DURABLE-EXPLOITATION_SERVICE";
const std::vector<std::string> attendu_post = {
    "cas 7 sur 7",
    "1|EXPLOITATION_SERVICE|ELS_CAR|1006|G1 + P - " + els + "-Q1 - " + els + "|0 0.4 0",
    "1|EXPLOITATION_SERVICE|ELS_CAR|1006|G1 + P - " + els + "-Q2 - " + els + "|0 0 0.01",
    "2|EXPLOITATION_SERVICE|ELS_CAR|1006|G2 + P - " + els + "-Q1 - " + els + "|0 0.5 0",
    "2|EXPLOITATION_SERVICE|ELS_CAR|1006|G2 + P - " + els + "-Q2 - " + els + "|0 0.1 0.01",
    "3|EXPLOITATION_SERVICE|ELU_DURABLE|1010|G1 + P - " + elu + "|0 0.1 0",
    "4|EXPLOITATION_SERVICE|ELU_DURABLE|1010|G2 + P - " + elu + "|0 0.2 0",
    "5|EXPLOITATION_SERVICE|ELU_DURABLE|1010|G3 + P - " + elu + "|0 0.25 0.02",
    "etats 5 5",
    "apres 0"};
const std::vector<std::string> attendu_pret = {
    "cas 2 sur 2", "1|EXPLOITATION_SERVICE|ELS_CAR|1006|P1 - " + els + "-G1 + Q1 - " + els + "|0 0.4 0",
    "2|EXPLOITATION_SERVICE|ELS_CAR|1006|P2 - " + els + "-G1 + Q1 - " + els + "|0 0.4 0", "etats 2 2", "apres 0"};

INSTANTIATE_TEST_SUITE_P(DimensionnementBp, TableDesCas,
                         ::testing::Values(cas_table{"PostRetourEtat0", methode::retour_etat_0, soll_post, attendu_post},
                                           cas_table{"PostPonderation", methode::ponderation_loi, soll_post,
                                                     attendu_post},
                                           cas_table{"PretRetourEtat0", methode::retour_etat_0, soll_pret, attendu_pret},
                                           cas_table{"PretPonderation", methode::ponderation_loi, soll_pret,
                                                     attendu_pret}),
                         [](const ::testing::TestParamInfo<cas_table>& i) { return std::string(i.param.nom); });

// ---------------------------------------------------------------------------
// Pairs of labels of the return to state 0

struct cas_paires {
  const char* nom;
  methode m;
  int type_option;           // 1 "INST", 2 "IDEN"
  std::string etat;          // the ETAT words
  std::string cas_attendu;   // situation|limit state|number of the cases
  int num_permanent;         // number of the permanent step
  int num_autre;             // a number whose law gives another plane
  bool ligne_console;        // the limit-state line of the return to state 0
  std::string ligne;         // its text
};

// A case prints as its name in the messages of the test.
void PrintTo(const cas_paires& c, std::ostream* os) { *os << c.nom; }

class Paires : public ::testing::TestWithParam<cas_paires> {};

// The cases carry the final pair; the permanent equilibrium (a force without
// tension) is the one of the permanent pair: the plane stored in state 1 is
// the store's equilibrium under that pair's law, not under the other's.
TEST_P(Paires, PaireFinaleDesCasEtPaireDuPermanent) {
  const cas_paires& c = GetParam();
  // The prestress force carries no tension: no tendon takes part.
  const std::string soll = "SOLL L SECT SP TITR 'l' REPE Y 0.2 Z 0.45 ANGL 0 PREC HYPE POST\n ETAT " + c.etat +
                           " POND\n  EFFO G N 1.5 MY 0.2 TITR 'G' FIN_EFFO EFFO P N 0 TITR 'P' FIN_EFFO\n"
                           "  EFFO Q MY 0.1 TITR 'Q' FIN_EFFO\n FIN_ETAT\nFIN_SOLL\n";
  const resultat_cas r = executer_cas(
      materiaux_bp_dim + section_bp_dim() + soll,
      [&] { choisir_methode_bp(c.m, c.type_option); },
      [&] {
        bool erreur = false;
        const vek_passe_precontrainte passe = vek_preparer_dimensionnement_bp(c.m, "SP", "L", erreur);
        noter(premier_cas(passe.cas));
        // The section as the state holds it, solved again under each law.
        noter_plans_etat_1(passe.num_section_sc2, {c.num_permanent, c.num_autre}, false);
        vek_supprimer_etats_dimensionnement(passe.num_section_sc2, passe.no_etat_section);
      });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(lignes_de(r.donnees), (std::vector<std::string>{c.cas_attendu + "|1", "meme plan", "autre plan"}));
  const std::vector<std::string> lignes = lignes_avec(console_suite(r.console), "Etat limite");
  if (c.ligne_console) {
    EXPECT_EQ(lignes, std::vector<std::string>{c.ligne});
    // After a blank line.
    EXPECT_NE(("\n" + console_suite(r.console)).find("\n\n  " + c.ligne + "\n"), std::string::npos) << r.console;
  } else {
    EXPECT_TRUE(lignes.empty()) << r.console;
  }
}

INSTANTIATE_TEST_SUITE_P(
    DimensionnementBp, Paires,
    ::testing::Values(
        cas_paires{"InfinieInst", methode::retour_etat_0, 1, "ELS QUAS SITU EXPL INFI",
                   "EXPLOITATION_SERVICE|ELS_QP|1004", 2004, 1004, true,
                   "Etat limite : ELS_QP - situation:EXPLOITATION_INFINIE"},
        cas_paires{"InfinieIden", methode::retour_etat_0, 2, "ELS QUAS SITU EXPL INFI",
                   "EXPLOITATION_INFINIE|ELS_QP|2004", 2004, 1004, true,
                   "Etat limite : ELS_QP - situation:EXPLOITATION_INFINIE"},
        cas_paires{"AccidentRetourEtat0", methode::retour_etat_0, 2, "ELU ACCI SITU ACCI", "ACCIDENT|ELU_ACCIDENT|4011",
                   2010, 4011, true, "Etat limite : ELU_ACCIDENT - situation:ACCIDENT"},
        cas_paires{"SeismeRetourEtat0", methode::retour_etat_0, 1, "ELU ACCI SITU SEIS", "SEISME|ELU_ACCIDENT|5011",
                   2010, 5011, true, "Etat limite : ELU_ACCIDENT - situation:SEISME"},
        cas_paires{"AccidentPonderation", methode::ponderation_loi, 2, "ELU ACCI SITU ACCI",
                   "ACCIDENT|ELU_ACCIDENT|4011", 4011, 2010, false, ""},
        cas_paires{"InfiniePonderation", methode::ponderation_loi, 1, "ELS QUAS SITU EXPL INFI",
                   "EXPLOITATION_INFINIE|ELS_QP|2004", 2004, 1004, false, ""}),
    [](const ::testing::TestParamInfo<cas_paires>& i) { return std::string(i.param.nom); });

// A pair that some material does not define stops the run with the command
// error, after the limit-state line of the return to state 0.
TEST(DimensionnementBp, PaireNonDefinieArreteLeCalcul) {
  struct cas_arret {
    methode m;
    int type_option;
    std::string etat;
    std::string message;
    bool ligne;
  };
  // A concrete of user laws in service, infinite service and accident only.
  const std::string loi = loi_lineaire_dim(30000, 30000);
  // TS, a tendon steel of user laws without construction situation.
  const std::string materiaux =
      materiau_utilisateur_dim("BS", {{"EXPL SERV", loi}, {"ACCI", loi}}) +
      materiau_utilisateur_dim("BI", {{"EXPL INFI", loi}, {"ACCI", loi}}) +
      materiau_utilisateur_dim("TS", {{"EXPL SERV", loi_lineaire_dim(200000, 200000)}}) + materiaux_bp_dim;
  const cas_arret cas[] = {
      {methode::retour_etat_0, 2, "ELU ACCI SITU ACCI", "EXPLOITATION_INFINIE-ELU_DURABLE", true},
      {methode::retour_etat_0, 1, "ELS QUAS SITU EXPL INFI", "EXPLOITATION_SERVICE-ELS_QP", true},
      {methode::ponderation_loi, 2, "ELS QUAS SITU CONS", "CONSTRUCTION-ELS_QP", false},
      {methode::retour_etat_0, 2, "ELS QUAS SITU CONS", "CONSTRUCTION-ELS_QP", false},
  };
  for (const cas_arret& c : cas) {
    SCOPED_TRACE(c.message);
    // The concrete lacks the pair derived from the load set's, or the
    // tendon steel lacks the load set's own.
    std::string section = section_bp_dim();
    if (c.etat.find("CONS") != std::string::npos)
      section.replace(section.find("T15S"), 4, "TS");
    else
      section.replace(section.find("C35P"), 4, c.etat.find("INFI") != std::string::npos ? "BI" : "BS");
    // "SOLL" refuses a situation or limit state that some material lacks:
    // such a load set is put in the registry by hand.
    const bool registre = c.etat.find("CONS") != std::string::npos;
    const std::string soll = registre ? ""
                                      : "SOLL L SECT SP TITR 'l' REPE GEOM PREC HYPE POST\n ETAT " + c.etat +
                                            " POND\n  EFFO G MY 0.2 TITR 'G' FIN_EFFO EFFO P N 0 TITR 'P' FIN_EFFO\n"
                                            " FIN_ETAT\nFIN_SOLL\n";
    const resultat_cas r = executer_cas(
        materiaux + section + soll,
        [&] {
          vek_option_retour_etat_0 = c.m == methode::retour_etat_0;
          vek_type_option_retour_etat_0 = c.type_option;
          if (registre)
            ajouter_sollicitations_dim("SP", "L",
                                       {bloc_dim("ELS_QP", "CONSTRUCTION", true,
                                                 {effort_dim("G", 0, 0.2, 0, "G", "SP"),
                                                  effort_dim("P", 0, 0, 0, "P", "SP")},
                                                 "SP")});
        },
        [&] {
          bool erreur = false;
          vek_preparer_dimensionnement_bp(c.m, "SP", "L", erreur);
          noter("suite");
        });
    EXPECT_EQ(r.statut, 1);
    EXPECT_TRUE(r.donnees.empty());
    const std::string attendu = " Erreur de commande :\n      - Dimensionnement impossible - " + c.message +
                                ": Non defini pour un des materiaux\n ARRET PREMATURE DE VEK\n";
    const std::string suite = console_suite(r.console);
    EXPECT_NE(suite.find(attendu), std::string::npos) << suite;
    EXPECT_EQ(suite.find("Etat limite") != std::string::npos, c.ligne) << suite;
    if (c.ligne) {
      EXPECT_LT(suite.find("Etat limite"), suite.find("Erreur de commande"));
    }
    EXPECT_NE(r.err.find("Dimensionnement impossible - " + c.message), std::string::npos);
  }
}

// ---------------------------------------------------------------------------
// Tendons

// Three tendons of materials 3, 1 and 3 (user laws whose moduli differ
// between infinite service and service), "INST" on an infinite-service limit
// state: each tendon was tensioned under its infinite-service law, and the
// permanent-state step, once per material in ascending order, gives each
// tendon the strain epsilon_b at which its service law gives the tension.
TEST(DimensionnementBp, EtatPermanentMateriauParMateriau) {
  const double e_infi_a = 150000, e_serv_a = 200000, e_infi_b = 160000, e_serv_b = 190000;
  const std::string materiaux =
      materiau_utilisateur_dim("TA", {{"EXPL INFI", loi_lineaire_dim(e_infi_a, e_infi_a)},
                               {"EXPL SERV", loi_lineaire_dim(e_serv_a, e_serv_a)}}) +
      "MATE BETO C35P FCK 35 PREC OUI TITR 'c' FIN_MATE\n" +
      materiau_utilisateur_dim("TB", {{"EXPL INFI", loi_lineaire_dim(e_infi_b, e_infi_b)},
                               {"EXPL SERV", loi_lineaire_dim(e_serv_b, e_serv_b)}}) +
      "MATE ACIE HA FYK 500 TITR 'a' FIN_MATE\n";
  const std::string section =
      "SECT SP TITR 'p'\n"
      "CONT BETON TITR 'b' MATE C35P POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.4 Z 0 NUME 3 Y 0.4 Z 0.9 NUME 4 Y 0 Z 0.9 "
      "FIN_POIN\n"
      "PREC C1 TITR 'c' MATE TB AIRE 500 POIN NUME 21 Y 0.1 Z 0.15 FIN_POIN FIN_PREC\n"
      "PREC C2 TITR 'c' MATE TA AIRE 500 POIN NUME 22 Y 0.2 Z 0.15 FIN_POIN FIN_PREC\n"
      "PREC C3 TITR 'c' MATE TB AIRE 500 POIN NUME 23 Y 0.3 Z 0.15 FIN_POIN FIN_PREC\n"
      "FERR INF TITR 'f' MATE HA DIAM 20 POIN NUME 11 Y 0.05 Z 0.05 NUME 12 Y 0.35 Z 0.05 FIN_POIN FIN_FERR\n"
      "FIN_CONT FIN_SECT\n";
  const std::string soll =
      "SOLL L SECT SP TITR 'l' REPE Y 0.2 Z 0.45 ANGL 0 PREC TOTA POST\n ETAT ELS QUAS SITU EXPL INFI POND\n"
      "  EFFO G MY 0.2 TITR 'G' FIN_EFFO\n"
      "  EFFO P N 1.35 MY -0.405 TITR 'P' TENS PREC C1 POIN 21 TENS 1000 INJE 1 PREC C2 POIN 22 TENS 900 NON_INJECTE\n"
      "   PREC C3 POIN 23 TENS 800 INJE 0.5 FIN_TENS FIN_EFFO\n FIN_ETAT\nFIN_SOLL\n";
  const resultat_cas r = executer_cas(
      materiaux + section + soll,
      [] {
        vek_option_retour_etat_0 = true;
        vek_type_option_retour_etat_0 = 1;
      },
      [] {
        bool erreur = false;
        const vek_passe_precontrainte passe =
            vek_preparer_dimensionnement_bp(methode::retour_etat_0, "SP", "L", erreur);
        if (passe.cas.nu_effort != 1) return;
        struct cable {
          const char* groupe;
          int point;
        };
        for (const cable& c : {cable{"C1", 21}, cable{"C2", 22}, cable{"C3", 23}}) {
          const int zone = vek_get_numero_sc2_cable_section("SP", c.groupe, c.point);
          int materiau = 0;
          double rho = 0, ea = 0, eb = 0, ep = 0, em = 0, ez = 0;
          sc2_ier ier{};
          sc2_lire_num_materiau(passe.num_section_sc2, zone, materiau, ier);
          sc2_lire_modif_lois_zone(passe.num_section_sc2, zone, rho, ea, eb, ep, em, ez, ier);
          noter(std::string(c.groupe) + " " + std::to_string(materiau) + " " + texte_reel(eb) + " " +
                texte_reel(em));
        }
        vek_supprimer_etats_dimensionnement(passe.num_section_sc2, passe.no_etat_section);
      });
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::vector<std::string> l = lignes_de(r.donnees);
  ASSERT_EQ(l.size(), 3u) << r.console;
  struct attendu {
    int materiau;
    double tension, e_infi, e_serv;
  };
  const attendu a[] = {{3, 1000, e_infi_b, e_serv_b}, {1, 900, e_infi_a, e_serv_a}, {3, 800, e_infi_b, e_serv_b}};
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(l[k]);
    std::istringstream in(l[k]);
    std::string groupe;
    int materiau = 0;
    double eb = 0, em = 0;
    in >> groupe >> materiau >> eb >> em;
    EXPECT_EQ(materiau, a[k].materiau);
    // Tensioned under the permanent (infinite-service) law: strain -T/E.
    EXPECT_NEAR(em, -a[k].tension / a[k].e_infi, 1e-12);
    // Moved onto the final (service) law by the permanent-state step.
    EXPECT_NEAR(eb, -a[k].tension / a[k].e_serv, 1e-12);
  }
}

// Two titles of 160 characters: the case title is their join cut at 240.
TEST(DimensionnementBp, TitresCoupesA240) {
  const std::string tp(160, 'P'), tq(160, 'Q');
  const resultat_cas r = executer_cas(
      materiaux_bp_dim + section_bp_dim(),
      [&] {
        ajouter_sollicitations_dim("SP", "L",
                                   {bloc_dim("ELU_DURABLE", "EXPLOITATION_SERVICE", true,
                                             {effort_dim("GP", 0, 0.2, 0, tp, "SP"),
                                              effort_dim("Q", 0, 0.1, 0, tq, "SP")},
                                             "SP")});
      },
      [] {
        bool erreur = false;
        const vek_passe_precontrainte passe =
            vek_preparer_dimensionnement_bp(methode::ponderation_loi, "SP", "L", erreur);
        noter(std::string(passe.cas.les_titre_effort.at(0).vue()));
        vek_supprimer_etats_dimensionnement(passe.num_section_sc2, passe.no_etat_section);
      });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(r.donnees, tp + "-" + tq.substr(0, 79) + "\n");
}

// ---------------------------------------------------------------------------
// A whole pass

// The fill records of a run made, one pass on SP and L by the return to
// state 0 or the weighted-law method; its status.
vek_statut_dimensionnement passe_bp(bool retour_etat_0) {
  creer_records_dimensionnement();
  vek_statut_dimensionnement statut;
  bool erreur = false;
  (retour_etat_0 ? vek_dimensionner_bp_etat_0 : vek_dimensionner_bp_ec)("SP", "L", true, statut, erreur);
  return statut;
}

// passe_bp, then its status and the number of states of SP noted, with the
// permanent state without equilibrium when there is one.
void noter_passe_bp(bool retour_etat_0) {
  const vek_statut_dimensionnement statut = passe_bp(retour_etat_0);
  noter("statut " + std::to_string(statut.code) + " etats " +
        std::to_string(nb_etats_section(vek_get_numero_sc2_section("SP"))));
  if (statut.etat_sans_equilibre) noter("sans equilibre : " + statut.etat_sans_equilibre->titre_etat);
}

// A failed second permanent equilibrium: its console line, status 2, no
// sizing run (nothing in the note), state 1 created and deleted.
TEST(DimensionnementBp, EquilibrePermanentEnEchec) {
  const std::string soll = "SOLL L SECT SP TITR 'l' REPE GEOM PREC HYPE POST\n ETAT ELU DURA SITU EXPL SERV POND\n"
                           "  EFFO G MY 0.2 TITR 'G1' FIN_EFFO EFFO G N 200 TITR 'G2' FIN_EFFO\n"
                           "  EFFO P N 0 TITR 'P' " + tension_c + " FIN_EFFO EFFO Q MY 0.1 TITR 'Q' FIN_EFFO\n"
                           " FIN_ETAT\nFIN_SOLL\n";
  for (const bool retour_etat_0 : {false, true}) {
    SCOPED_TRACE(retour_etat_0);
    const resultat_cas r =
        executer_cas(materiaux_bp_dim + section_bp_dim() + soll, {}, [retour_etat_0] {
          noter_passe_bp(retour_etat_0);
        });
    ASSERT_EQ(r.statut, 0) << r.console;
    // The state named as the reason of the failure.
    EXPECT_EQ(r.donnees, "statut 2 etats 0\nsans equilibre : G2 + P - ELU_DURABLE-EXPLOITATION_SERVICE\n");
    EXPECT_EQ(lignes_avec(console_suite(r.console), "==>"),
              std::vector<std::string>{"==> Non Equilibre sous :G2 + P - ELU_DURABLE-EXPLOITATION_SERVICE"});
    EXPECT_EQ(r.txt.find("Dimensionnement"), std::string::npos);
  }
}

// The final check of the bars of a load set keeps what the search of a
// case or of a permanent state reached: under a concrete of a law that
// softens past its peak (10000 eps up to 20 MPa at 0.002, then 40 - 10000
// eps down to 0 at 0.004), a load far beyond the section (the concrete
// 0.4 x 0.9 carries at most 20 x 0.36 = 7.2 MN; the tendon and bars, 1500
// and 628 mm2, less than 3 MN) finds no plane, and the plane's flight shows
// nothing: "Equilibre non determine", never "Non Equilibre". The same
// concrete flat past its peak (20 MPa on) does not fall: "Non Equilibre".
TEST(DimensionnementBp, VerificationFinaleGardeLEquilibreNonDetermine) {
  const std::string adoucissante =
      "INTE EPSI -1 FIN_INTE INTE EPSI 0 A1 10000 FIN_INTE INTE EPSI 0.002 A0 40 A1 -10000 FIN_INTE "
      "INTE EPSI 0.004 FIN_INTE";
  const std::string palier = "INTE EPSI -1 FIN_INTE INTE EPSI 0 A1 10000 FIN_INTE INTE EPSI 0.002 A0 20 FIN_INTE";
  // The overload in the variable force (a case) or in a permanent one.
  const std::string cas_surcharge = "EFFO G MY 0.2 TITR 'G1' FIN_EFFO EFFO P N 0 TITR 'P' " + tension_c +
                                    " FIN_EFFO EFFO Q N 100 TITR 'Q' FIN_EFFO";
  const std::string permanent_surcharge = "EFFO G MY 0.2 TITR 'G1' FIN_EFFO EFFO G N 100 TITR 'G2' FIN_EFFO "
                                          "EFFO P N 0 TITR 'P' " +
                                          tension_c + " FIN_EFFO EFFO Q MY 0.1 TITR 'Q' FIN_EFFO";
  // The titles of the case G1 + P + Q and of the permanent state G2 + P.
  const std::string cas_q = "G1 + P - ELU_DURABLE-EXPLOITATION_SERVICE-Q - ELU_DURABLE-EXPLOITATION_SERVICE";
  const std::string etat_g2 = "G2 + P - ELU_DURABLE-EXPLOITATION_SERVICE";
  struct cas {
    const char* nom;
    std::string loi, efforts;
    vek_issue_equilibre issue;
    std::string titre;  // of the case or permanent state not carried
  };
  const cas table[] = {
      {"cas, loi adoucissante", adoucissante, cas_surcharge, vek_issue_equilibre::non_determine, cas_q},
      {"cas, loi a palier", palier, cas_surcharge, vek_issue_equilibre::non_equilibre, cas_q},
      {"etat permanent, loi adoucissante", adoucissante, permanent_surcharge, vek_issue_equilibre::non_determine,
       etat_g2},
      {"etat permanent, loi a palier", palier, permanent_surcharge, vek_issue_equilibre::non_equilibre, etat_g2},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    std::string section = section_bp_dim();
    section.replace(section.find("C35P"), 4, "BU");
    const std::string soll = "SOLL L SECT SP TITR 'l' REPE GEOM PREC HYPE POST\n"
                             " ETAT ELU DURA SITU EXPL SERV POND\n  " +
                             c.efforts + "\n FIN_ETAT\nFIN_SOLL\n";
    const resultat_cas r =
        executer_cas(materiau_utilisateur_dim("BU", {{"EXPL SERV", c.loi}}) + materiaux_bp_dim + section + soll, {},
                     [] {
                       bool erreur = false;
                       const std::optional<vek_cas_sans_equilibre> echec = vek_verifier_dimensionnement_bp(
                           vek_methode_precontrainte::ponderation_loi, "SP", "L", erreur);
                       if (echec) noter(std::to_string(static_cast<int>(echec->issue)) + "|" + echec->titre);
                       noter(erreur ? "erreur" : "fin");
                     });
    ASSERT_EQ(r.statut, 0) << r.console;
    const std::vector<std::string> lignes = lignes_de(r.donnees);
    ASSERT_EQ(lignes.size(), 2u) << r.donnees;
    EXPECT_EQ(lignes[0], std::to_string(static_cast<int>(c.issue)) + "|" + c.titre);
    EXPECT_EQ(lignes[1], "fin");
  }
}

// A pass that sizes: its states are gone, the sizing's buffer state stays,
// and the zones are those of the last permanent force (tendon active).
TEST(DimensionnementBp, AucunEtatNeResteApresUnePasse) {
  const std::string soll = "SOLL L SECT SP TITR 'l' REPE GEOM PREC HYPE POST\n ETAT ELU DURA SITU EXPL SERV POND\n"
                           "  EFFO G MY 0.2 TITR 'G1' FIN_EFFO EFFO G MY 0.3 TITR 'G2' FIN_EFFO\n"
                           "  EFFO P N 0 TITR 'P' " + tension_c + " FIN_EFFO EFFO Q MY 1.2 TITR 'Q' FIN_EFFO\n"
                           " FIN_ETAT\nFIN_SOLL\n";
  for (const bool retour_etat_0 : {false, true}) {
    SCOPED_TRACE(retour_etat_0);
    const resultat_cas r =
        executer_cas(materiaux_bp_dim + section_bp_dim() + soll, {}, [retour_etat_0] {
          noter_passe_bp(retour_etat_0);
          const int s = vek_get_numero_sc2_section("SP");
          // States 1 and 2 can be made again: the pass has deleted them.
          sc2_ier ier{};
          for (const int k : {1, 2}) sc2_creer_etat(s, k, std::array<double, 3>{0, 0, 0}, ier);
          noter("recrees " + std::to_string(nb_etats_section(s)));
          bool actif = false;
          sc2_activite_zone(s, vek_get_numero_sc2_cable_section("SP", "C", 10), actif, ier);
          noter(actif ? "cable actif" : "cable inactif");
        });
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_EQ(lignes_de(r.donnees), (std::vector<std::string>{"statut 1 etats 1", "recrees 3", "cable actif"}));
    // The recall of the two cases, each under the title of its permanent force.
    EXPECT_EQ(lignes_avec(r.txt, "Efforts     : ").size(), 2u);
  }
}

// A limit state without permanent force (pre-tensioning without P force)
// stops the run before anything is created, naming the method.
TEST(DimensionnementBp, EtatLimiteSansEffortPermanent) {
  // The "SOLL" reader asks a P force of such a load set: this one is put in
  // the registry by hand.
  const auto sans_p = [] {
    ajouter_sollicitations_dim("SP", "L",
                               {bloc_dim("ELU_DURABLE", "EXPLOITATION_SERVICE", true,
                                         {effort_dim("G", 0, 0.2, 0, "G", "SP"), effort_dim("Q", 0, 0.1, 0, "Q", "SP")},
                                         "SP")});
    vek_get_pt_sollicitations("SP", "L")->m_est_precontrainte_postendue = false;
  };
  for (const bool retour_etat_0 : {false, true}) {
    const resultat_cas r = executer_cas(materiaux_bp_dim + section_bp_dim(), sans_p, [retour_etat_0] {
      passe_bp(retour_etat_0);
    });
    EXPECT_EQ(r.statut, 1);
    const std::string message = retour_etat_0 ? " Vek_Dimensionner_BP_etat_0 : Aucun effort permamnent"
                                              : " Vek_Dimensionner_BP_EC : Aucun effort permamnent";
    EXPECT_NE(console_suite(r.console).find(" " + message + "\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n"),
              std::string::npos)
        << r.console;
    EXPECT_EQ(console_suite(r.console).find("Etat limite"), std::string::npos);
  }
}

}  // namespace
