// The tree of states of the walks by construction phases: counts against
// products computed here, fathers and numbering of a 2 x 3 tree, chains,
// recall lines, zone columns (also a phase repeating names), the disjointness
// test, cumulated forces, the states stored and removed, the console lines.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checks/vek_arbre_etats.hpp"
#include "commun/capture.hpp"
#include "commun/textes_test.hpp"
#include "mechanics/store/sc2_sections.hpp"

namespace {

std::vector<vek_nom_32> noms(std::initializer_list<const char*> l) {
  std::vector<vek_nom_32> r;
  for (const char* n : l) r.emplace_back(n);
  return r;
}

// Builds the 2 x 3 tree: phase 1 forces G1, G2; phase 2 forces H1, H2, H3;
// each force (n, n, n) for its rank n = 1, 2 in phase 1 and 10, 20, 30 in
// phase 2.
vek_arbre_etats arbre_2_3(std::vector<std::vector<vek_nom_32>> zones, int decalage = 0) {
  vek_arbre_etats a(3, std::move(zones), decalage);
  a.commencer_phase(1);
  for (int g = 1; g <= 2; ++g) a.creer_etat(0, {double(g), double(g), double(g)}, joindre("G", std::to_string(g)));
  a.commencer_phase(2);
  for (int p = a.premier_pere(); p <= a.dernier_pere(); ++p)
    for (int h = 1; h <= 3; ++h) a.creer_etat(p, {10.0 * h, 10.0 * h, 10.0 * h}, joindre("H", std::to_string(h)));
  return a;
}

}  // namespace

TEST(ArbreEtats, CompteSansDebordement) {
  struct cas {
    std::vector<int> n;
    std::vector<int> m;
    int deja;
    std::int64_t attendu;  // -1: beyond the state numbers
  };
  const std::vector<cas> table = {
      {{2, 3}, {}, 0, 2 + 6},
      {{2, 3, 2}, {}, 0, 2 + 6 + 12},
      {{1}, {}, 0, 1},
      {{2, 1}, {3, 1}, 0, 2 * 3 + 2 * 1},   // cases of the sizing: max(q, 1) per state
      {{2, 3}, {}, 5, 5 + 8},               // after the 5 states of an earlier limit state
      {{2147483647}, {}, 0, 2147483647},
      {{2147483647}, {}, 1, -1},
      {{2147483647, 1}, {}, 0, -1},         // 2 x (2^31 - 1)
      {{46341, 46341}, {}, 0, -1},          // 46341^2 > 2^31 - 1
      {{46340, 46340}, {}, 0, 46340 + std::int64_t(46340) * 46340},
      {{65536, 65536, 65536}, {}, 0, -1},   // a product that would pass 64 bits later
      {{1000, 1000}, {3000, 3000}, 0, -1},  // cases beyond
  };
  for (const cas& c : table) {
    const std::optional<int> r = vek_somme_produits_phases(c.n, c.m, c.deja);
    if (c.attendu < 0 || c.attendu > 2147483647)
      EXPECT_FALSE(r.has_value()) << c.n.size() << " " << c.deja;
    else
      EXPECT_EQ(r.value_or(-1), c.attendu);
  }
  // A hundred phases of two forces: no overflow anywhere on the way.
  EXPECT_FALSE(vek_somme_produits_phases(std::vector<int>(100, 2)).has_value());
  EXPECT_EQ(vek_somme_produits_phases(std::vector<int>(30, 2)).value_or(-1), (std::int64_t(1) << 31) - 2);
}

TEST(ArbreEtats, CompteTropGrandArreteLeRun) {
  const resultat_processus r = executer_dans_processus([] {
    const std::vector<int> n = {65536, 65536};
    vek_compter_etats_phases(n, "Justification impossible - ");
  });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie,
            " Erreur de commande :\n"
            "      - Justification impossible - Phasage : plus de 2147483647 etats\n"
            " ARRET PREMATURE DE VEK\n");
}

TEST(ArbreEtats, NumerotationPeresEffortsTitres) {
  const vek_arbre_etats a = arbre_2_3({noms({"ZA"}), noms({"ZA", "ZB"})});
  ASSERT_EQ(a.nombre_etats(), 8);
  EXPECT_EQ(std::vector<int>(a.peres().begin(), a.peres().end()), (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2}));
  // Cumulated forces: the father's plus the state's own.
  const std::array<double, 9> attendus = {0, 1, 2, 11, 21, 31, 12, 22, 32};
  for (int s = 0; s <= 8; ++s) EXPECT_EQ(a.efforts(s)[1], attendus[static_cast<std::size_t>(s)]) << s;
  EXPECT_EQ(a.titre(0).trim(), "");
  EXPECT_EQ(a.titre(2).trim(), "G2");
  EXPECT_EQ(a.titre(7).trim(), "H2");
  EXPECT_EQ(a.suite_etats(7), (std::vector<int>{2, 7}));
  EXPECT_EQ(a.suite_etats(1), (std::vector<int>{1}));
}

TEST(ArbreEtats, TroisPhasesChaineEtNumerosDuMagasin) {
  vek_arbre_etats a(2, {noms({"ZA"}), noms({"ZA"}), noms({"ZA"})}, 10);
  a.commencer_phase(1);
  a.creer_etat(0, {1, 0, 0}, "P1");
  a.commencer_phase(2);
  a.creer_etat(1, {2, 0, 0}, "P2a");
  a.creer_etat(1, {3, 0, 0}, "P2b");
  a.commencer_phase(3);
  EXPECT_EQ(a.premier_pere(), 2);
  EXPECT_EQ(a.dernier_pere(), 3);
  a.creer_etat(2, {4, 0, 0}, "P3");
  a.creer_etat(3, {4, 0, 0}, "P3");
  EXPECT_EQ(a.suite_etats(5), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(a.suite_etats_sc2(5), (std::vector<int>{11, 13, 15}));
  EXPECT_EQ(a.numero_sc2(4), 14);
  EXPECT_EQ(a.efforts(5)[0], 1.0 + 3.0 + 4.0);
}

TEST(ArbreEtats, RappelsUneFoisParPere) {
  const resultat_processus r = executer_dans_processus([] {
    const vek_arbre_etats a = arbre_2_3({noms({"ZA"}), noms({"ZA"})});
    EXPECT_TRUE(a.rappeler_suite_etats(0, vek_ligne_vide).empty());
    const std::vector<std::string> l = a.rappeler_suite_etats(4, vek_ligne_vide);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], " ===> Rappel etat : G1");
    EXPECT_EQ(l[1], " ===> Rappel etat : H2");
    a.rappeler_suite_etats(2, vek_ligne_blancs);
  });
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.sortie,
            "\n"
            "  ===> Rappel etat : G1\n"
            "  ===> Rappel etat : H2\n"
            "\n"
            "  ===> Rappel etat : G2\n");
}

TEST(ArbreEtats, RappelCoupeA160) {
  vek_arbre_etats a(1, {noms({"ZA"})});
  a.commencer_phase(1);
  const std::string long_titre(160, 'x');
  a.creer_etat(0, {}, long_titre);
  const resultat_processus r = executer_dans_processus([&] {
    const std::vector<std::string> l = a.rappeler_suite_etats(1, vek_ligne_vide);
    if (l.size() != 1 || l[0] != (" ===> Rappel etat : " + long_titre).substr(0, 160)) plt_arreter(3);
  });
  EXPECT_EQ(r.statut, 0);
  // The console keeps the whole title.
  EXPECT_NE(r.sortie.find(" ===> Rappel etat : " + long_titre + "\n"), std::string::npos);
}

TEST(ArbreEtats, ColonnesDeZonesEtIntersection) {
  // Phase 2 repeats names: five names for a section of three zones.
  const vek_arbre_etats a = arbre_2_3({noms({"ZA", "ZB"}), noms({"ZC", "ZC", "ZD", "ZC", "ZD"})});
  ASSERT_EQ(a.noms_zones(3).size(), 5u);
  EXPECT_EQ(a.noms_zones(1).size(), 5u);
  EXPECT_EQ(a.noms_zones(1)[1].trim(), "ZB");
  EXPECT_TRUE(a.noms_zones(1)[2].est_blanc());
  EXPECT_EQ(a.noms_zones(8)[4].trim(), "ZD");
  for (const vek_nom_32& n : a.noms_zones(0)) EXPECT_TRUE(n.est_blanc());
  EXPECT_EQ(a.texte_noms_zones(1), " ZA ZB");
  EXPECT_EQ(a.texte_noms_zones(4), " ZC ZC ZD ZC ZD");
  EXPECT_EQ(a.texte_noms_zones(0), " ");
  EXPECT_TRUE(a.sans_zone_commune(1, 0));
  EXPECT_TRUE(a.sans_zone_commune(3, 1));
  EXPECT_FALSE(a.sans_zone_commune(2, 1));

  const vek_arbre_etats b = arbre_2_3({noms({"ZA", "ZB"}), noms({"ZC", "ZB"})});
  EXPECT_FALSE(b.sans_zone_commune(3, 1));
  EXPECT_EQ(b.noms_zones(3).size(), 3u);
}

TEST(ArbreEtats, EtatsCreesSupprimesDansLOrdre) {
  const resultat_processus r = executer_dans_processus([] {
    sc2_ier ier{};
    sc2_creer_section(7, ier);
    vek_arbre_etats a = arbre_2_3({noms({"ZA"}), noms({"ZA"})}, 20);
    const std::array<double, 3> plan{};
    for (int s : {1, 2, 3, 5}) {
      sc2_creer_etat(7, a.numero_sc2(s), plan, ier);
      a.marquer_cree(s);
    }
    int nz = 0, np = 0, ne = 0;
    sc2_lire_section(7, nz, np, ne, ier);
    if (ne != 4) plt_arreter(3);
    a.supprimer_etats_crees(7);
    sc2_lire_section(7, nz, np, ne, ier);
    if (ne != 0 || a.est_cree(1)) plt_arreter(4);
    // The numbers are free again.
    sc2_creer_etat(7, a.numero_sc2(1), plan, ier);
    if (ier[0] != 0) plt_arreter(5);
  });
  EXPECT_EQ(r.statut, 0) << r.sortie;
}

TEST(ArbreEtats, LignesDeLaMarche) {
  const resultat_processus r = executer_dans_processus([] {
    vek_ecrire_nouvel_etat("G1 - ELS_QP-EXPLOITATION_SERVICE   ", vek_ligne_vide);
    vek_ecrire_activation_zones(false, " ZA ZB");
    vek_ecrire_activation_zones(true, " ZA");
    vek_ecrire_efforts_phase({-1.5, 0.25, 0.0});
    vek_ecrire_charge_q("Q1", vek_ligne_blancs);
  });
  EXPECT_EQ(r.sortie,
            "\n"
            "  ===> Nouvel etat : G1 - ELS_QP-EXPLOITATION_SERVICE\n"
            "  ===> Activation des zones sans remanence des deformations:  ZA ZB\n"
            "  ===> Activation des zones avec remanence des deformations:  ZA\n"
            "  ===> Efforts N : -1.5000         My : 0.25000         Mz : 0.0000\n"
            "\n"
            "  ===> Charge  Q : Q1\n");
}

// A state of the phase under way as its diagram names it: its rank in the
// phase and the titles of its chain. In the 2 x 3 tree, phase 2 holds states
// 3 to 8 (G1 then G2, each with H1, H2, H3).
TEST(ArbreEtats, EtatDuDiagramme) {
  const vek_arbre_etats a = arbre_2_3({noms({"A"}), noms({"A", "B"})});
  struct cas {
    int s;
    int numero;
    std::string titre;
  };
  const cas table[] = {{3, 1, "G1 / H1"}, {5, 3, "G1 / H3"}, {6, 4, "G2 / H1"}, {8, 6, "G2 / H3"}};
  for (const cas& c : table) {
    const vek_etat_permanent_diagramme e = a.etat_diagramme(c.s);
    EXPECT_EQ(e.numero, c.numero) << c.s;
    EXPECT_EQ(e.titre, c.titre) << c.s;
  }
}
