// One pass of the sizing by construction phases, looked at before its sizing
// run: the tree of states (2 x 3 states with their fathers, three phases, a
// second limit state numbered after the first), the forces of the cases
// cumulated along the chains or taken alone after a fresh activation, the
// variable forces, a section without prestressing, the coefficient a grouted
// tendon keeps when a later phase grouts none, a failed permanent
// equilibrium, the states deleted, and the stops of the counting.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "phasage_test.hpp"

namespace {

using methode = vek_methode_precontrainte;

const std::string elu = " - ELU_DURABLE-EXPLOITATION_SERVICE";

// The loads keep their values in single precision: each value as read.
double f32(double v) { return static_cast<double>(static_cast<float>(v)); }
const std::string els = " - ELS_CAR-EXPLOITATION_SERVICE";

// The forces as read: v[0] + v[1] + ..., each value as read, summed in that order.
std::array<double, 3> somme_lue(std::initializer_list<const double*> v) {
  std::array<double, 3> e = {0, 0, 0};
  for (const double* x : v)
    for (std::size_t c = 0; c < 3; ++c) e[c] += f32(x[c]);
  return e;
}

// A case line of noter_passe_phasage for the ultimate state in service.
std::string cas_elu(int etat, const std::string& titre, double n, double my, double mz) {
  return std::to_string(etat) + "|EXPLOITATION_SERVICE|ELU_DURABLE|1010|" + titre + "|" + texte_efforts(n, my, mz);
}
// The same with the values as read.
std::string cas_elu(int etat, const std::string& titre, std::initializer_list<const double*> v) {
  const std::array<double, 3> e = somme_lue(v);
  return cas_elu(etat, titre, e[0], e[1], e[2]);
}
// The same two for the characteristic state.
std::string cas_els(int etat, const std::string& titre, double n, double my, double mz) {
  return std::to_string(etat) + "|EXPLOITATION_SERVICE|ELS_CAR|1006|" + titre + "|" + texte_efforts(n, my, mz);
}
std::string cas_els(int etat, const std::string& titre, std::initializer_list<const double*> v) {
  const std::array<double, 3> e = somme_lue(v);
  return cas_els(etat, titre, e[0], e[1], e[2]);
}

// Phase 1 (the beam): two prestressing forces; phase 2 (beam and slab, so
// sharing the beam): three permanent forces, no variable force.
const double p1[3] = {0.0, 0.1, 0.0}, p2[3] = {0.0, 0.2, 0.0};
const double g1[3] = {0.0, 0.05, 0.0}, g2[3] = {0.0, 0.07, 0.01}, g3[3] = {0.1, 0.03, 0.0};
const std::string soll_2x3 = soll_phasee(
    " ETAT ELU DURA SITU EXPL SERV POND\n"
    "  PHAS 'Poutre' ZONE BETON FIN_ZONE\n" +
    effo("GP", p1[0], p1[1], p1[2], "P1", tens(10, 1000)) + effo("GP", p2[0], p2[1], p2[2], "P2", tens(10, 900)) +
    "  PHAS 'Poutre et dalle' ZONE BETON DALLE FIN_ZONE\n" + effo("G", g1[0], g1[1], g1[2], "G1") +
    effo("G", g2[0], g2[1], g2[2], "G2") + effo("G", g3[0], g3[1], g3[2], "G3") + " FIN_ETAT\n");

// The cases of the 2 x 3 tree: states 1 and 2 under their own forces, then
// 3 to 5 on state 1 and 6 to 8 on state 2, each under the sum of its chain.
std::vector<std::string> attendu_2x3() {
  std::vector<std::string> r = {"justifie cas 8 sur 8", cas_elu(1, "P1", {p1}), cas_elu(2, "P2", {p2})};
  int etat = 3;
  for (const double* p : {p1, p2})
    for (const auto& [g, t] : std::vector<std::pair<const double*, std::string>>{{g1, "G1"}, {g2, "G2"}, {g3, "G3"}})
      r.push_back(cas_elu(etat++, t + elu, {p, g}));
  r.insert(r.end(), {"peres 0 0 1 1 1 2 2 2 de 1", "etats 8", "apres 0"});
  return r;
}

// Two limit states. The first: the beam prestressed, then the beam under G
// (states 1 and 2). The second, numbered from 3: the beam prestressed afresh
// (its zones meet the first limit state's, which does not count), the slab
// alone under its own weight (no zone shared: its own force, state 4), then
// both with a finish (sharing zones with the slab: the sum over the whole
// chain, state 5); a variable force in the last phase.
const double pa[3] = {0.0, 0.1, 0.0};
const double ga[3] = {0.0, 0.06, 0.0};
const double d[3] = {0.5, 0.5, -0.1};  // the slab's weight at its centroid (y 0.2, z 1.0)
const double f[3] = {0.05, 0.12, -0.01};
const double q[3] = {0.0, 0.3, 0.0};
const std::string soll_deux_etats = soll_phasee(
    " ETAT ELS CARA SITU EXPL SERV POND\n"
    "  PHAS 'Poutre' ZONE BETON FIN_ZONE\n" +
    effo("GP", pa[0], pa[1], pa[2], "PA", tens(10, 1000)) + "  PHAS 'Poutre chargee' ZONE BETON FIN_ZONE\n" +
    effo("G", ga[0], ga[1], ga[2], "GA") + " FIN_ETAT\n ETAT ELU DURA SITU EXPL SERV POND\n" +
    "  PHAS 'Poutre' ZONE BETON FIN_ZONE\n" + effo("GP", pa[0], pa[1], pa[2], "PA", tens(10, 1000)) +
    "  PHAS 'Dalle seule' ZONE DALLE FIN_ZONE\n" + effo("G", d[0], d[1], d[2], "D") +
    "  PHAS 'Ensemble' ZONE DALLE BETON FIN_ZONE\n" + effo("G", f[0], f[1], f[2], "F") +
    effo("Q", q[0], q[1], q[2], "Q") + " FIN_ETAT\n");
const std::vector<std::string> attendu_deux_etats = {
    "justifie cas 5 sur 5",
    cas_els(1, "PA", {pa}),
    cas_els(2, "GA" + els, {pa, ga}),
    cas_elu(3, "PA", {pa}),
    cas_elu(4, "D" + elu, {d}),
    cas_elu(5, "F" + elu + "-Q" + elu, {pa, d, f, q}),
    "peres 0 1 de 1",
    "peres 0 1 2 de 3",
    "etats 5",
    "apres 0"};

// The section without prestressing (section_ba_sp): the permanent forces are
// the weighted G forces, the variable forces the weighted Q forces. The axial forces act at
// the beam's centroid (y 0.2, z 0.45) of the geometric frame.
const double ga1[3] = {0.5, 0.5 * 0.45 + 0.05, -0.5 * 0.2}, qa1[3] = {0, 0.1, 0}, qa2[3] = {0, 0.2, 0};
const double ga2[3] = {0.2, 0.2 * 0.45 + 0.02, -0.2 * 0.2};
const std::string soll_ba = "SOLL L SECT SP PHASEE TITR 'l' REPE GEOM\n ETAT ELU DURA SITU EXPL SERV POND\n"
                            "  PHAS 'Un' ZONE BETON FIN_ZONE\n" +
                            effo("G", ga1[0], ga1[1], ga1[2], "G1") + effo("Q", qa1[0], qa1[1], qa1[2], "Q1") +
                            effo("Q", qa2[0], qa2[1], qa2[2], "Q2") +
                            "  PHAS 'Deux' ZONE BETON FIN_ZONE\n" + effo("G", ga2[0], ga2[1], ga2[2], "G2") +
                            " FIN_ETAT\nFIN_SOLL\n";
const std::vector<std::string> attendu_ba = {"justifie cas 3 sur 3",
                                             cas_elu(1, "G1" + elu + "-Q1" + elu, {ga1, qa1}),
                                             cas_elu(1, "G1" + elu + "-Q2" + elu, {ga1, qa2}),
                                             cas_elu(2, "G2" + elu, {ga1, ga2}),
                                             "peres 0 1 de 1",
                                             "etats 2",
                                             "apres 0"};

struct cas_table {
  const char* nom;
  methode m;
  std::string section;
  std::string soll;
  std::vector<std::string> attendu;
};

// A case prints as its name in the messages of the test.
void PrintTo(const cas_table& c, std::ostream* os) { *os << c.nom; }

class TableDesPasses : public ::testing::TestWithParam<cas_table> {};

TEST_P(TableDesPasses, EtatsEtCas) {
  const cas_table& c = GetParam();
  const resultat_cas r = executer_cas(materiaux_bp_dim + c.section + c.soll, {}, [&] { noter_passe_phasage(c.m); });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(lignes_de(r.donnees), c.attendu) << r.console;
}

INSTANTIATE_TEST_SUITE_P(
    DimensionnementPhasage, TableDesPasses,
    ::testing::Values(cas_table{"Arbre2x3RetourEtat0", methode::retour_etat_0, section_phasee, soll_2x3, attendu_2x3()},
                      cas_table{"Arbre2x3Ponderation", methode::ponderation_loi, section_phasee, soll_2x3,
                                attendu_2x3()},
                      cas_table{"DeuxEtatsLimitesRetourEtat0", methode::retour_etat_0, section_phasee, soll_deux_etats,
                                attendu_deux_etats},
                      cas_table{"DeuxEtatsLimitesPonderation", methode::ponderation_loi, section_phasee,
                                soll_deux_etats, attendu_deux_etats},
                      cas_table{"BetonArmeRetourEtat0", methode::retour_etat_0, section_ba_sp, soll_ba, attendu_ba},
                      cas_table{"BetonArmePonderation", methode::ponderation_loi, section_ba_sp, soll_ba,
                                attendu_ba}),
    [](const ::testing::TestParamInfo<cas_table>& i) { return std::string(i.param.nom); });

}  // namespace

namespace {

// Pairs of labels: the cases carry the final pair; the permanent equilibrium
// is the one of the permanent pair (the plane stored in state 1 is the
// store's equilibrium of the section as stored under that pair's law, not
// under the other's).
struct cas_paires {
  const char* nom;
  methode m;
  int type_option;          // 1 "INST", 2 "IDEN"
  std::string etat;         // the ETAT words
  std::string cas_attendu;  // situation|limit state|number of the case
  int num_permanent;        // number of the permanent step
  int num_autre;            // a number whose law gives another plane
};

// A case prints as its name in the messages of the test.
void PrintTo(const cas_paires& c, std::ostream* os) { *os << c.nom; }

class PairesPhasage : public ::testing::TestWithParam<cas_paires> {};

TEST_P(PairesPhasage, PaireFinaleDesCasEtPaireDuPermanent) {
  const cas_paires& c = GetParam();
  const std::string soll = "SOLL L SECT SP PHASEE TITR 'l' REPE Y 0.2 Z 0.45 ANGL 0 PREC HYPE POST\n ETAT " + c.etat +
                           " POND\n  PHAS 'Un' ZONE BETON FIN_ZONE\n"
                           "  EFFO G N 1.5 MY 0.2 TITR 'G' FIN_EFFO EFFO P N 0 TITR 'P' FIN_EFFO\n"
                           "  EFFO Q MY 0.1 TITR 'Q' FIN_EFFO\n FIN_ETAT\nFIN_SOLL\n";
  const resultat_cas r = executer_cas(
      materiaux_bp_dim + section_bp_dim() + soll,
      [&] { choisir_methode_bp(c.m, c.type_option); },
      [&] {
        bool erreur = false;
        vek_passe_phasage passe = vek_preparer_dimensionnement_phasage(c.m, "SP", "L", erreur);
        noter(premier_cas(passe.cas));
        // The zones of state 1 hold its plane as their own strains: the same
        // force solved again from them needs no further plane.
        noter_plans_etat_1(passe.num_section_sc2, {c.num_permanent, c.num_autre}, true);
        vek_supprimer_etats_phasage(passe);
      });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(lignes_de(r.donnees), (std::vector<std::string>{c.cas_attendu + "|1", "meme plan", "autre plan"}));
}

INSTANTIATE_TEST_SUITE_P(
    DimensionnementPhasage, PairesPhasage,
    ::testing::Values(
        cas_paires{"InfiniInst", methode::retour_etat_0, 1, "ELS QUAS SITU EXPL INFI", "EXPLOITATION_SERVICE|ELS_QP|1004",
                   2004, 1004},
        cas_paires{"InfiniIden", methode::retour_etat_0, 2, "ELS QUAS SITU EXPL INFI",
                   "EXPLOITATION_INFINIE|ELS_QP|2004", 2004, 1004},
        cas_paires{"AccidentRetourEtat0", methode::retour_etat_0, 2, "ELU ACCI SITU ACCI", "ACCIDENT|ELU_ACCIDENT|4011",
                   2010, 4011},
        cas_paires{"AccidentPonderation", methode::ponderation_loi, 2, "ELU ACCI SITU ACCI",
                   "ACCIDENT|ELU_ACCIDENT|4011", 4011, 2010}),
    [](const ::testing::TestParamInfo<cas_paires>& i) { return std::string(i.param.nom); });

}  // namespace
