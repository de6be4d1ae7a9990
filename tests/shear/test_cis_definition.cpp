// Thin-wall section definitions: the cut of the walls to a largest length and
// the merge of two definitions.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "commun/capture.hpp"
#include "outils_cisaillement.hpp"

namespace {

cis_point_jonction_parois& pt(cis_definition_section_en_parois& d, int i) {
  return cis_point_de_liste(d.m_les_points_jonction_parois, i);
}
cis_paroi& pr(cis_definition_section_en_parois& d, int j) { return cis_paroi_de_liste(d.m_les_parois, j); }

// Every wall of d is bound to d's own points at its positions.
void verifier_liens(cis_definition_section_en_parois& d) {
  for (int j = 1; j <= d.m_les_parois.nombre(); ++j) {
    cis_paroi& w = pr(d, j);
    EXPECT_EQ(w.m_pt_point_debut_paroi, &pt(d, w.m_ix_point_debut_paroi)) << j;
    EXPECT_EQ(w.m_pt_point_fin_paroi, &pt(d, w.m_ix_point_fin_paroi)) << j;
  }
}

// Cuts d into sortie; false when the cut was refused (a command error).
bool decouper(cis_definition_section_en_parois& d, double lg, cis_definition_section_en_parois& sortie) {
  bool erreur = false;
  d.cis_discretiser_parois(uef_ecrit(lg), sortie, erreur);
  return !erreur;
}

// The console of a cut refused in a child process, which ends with status 3
// when the flag was set and no wall was cut, 0 otherwise.
resultat_processus decoupe_refusee(const std::vector<point_essai>& points, const std::vector<paroi_essai>& parois,
                                   double lg) {
  return executer_dans_processus([&] {
    cis_definition_section_en_parois d, sortie;
    remplir_definition(d, points, parois);
    const bool faite = decouper(d, lg, sortie);
    plt_arreter(!faite && sortie.m_les_parois.nombre() == 0 ? 3 : 0);
  });
}

}  // namespace

TEST(CisDefinition, DefinitionVide) {
  cis_definition_section_en_parois d, sortie;
  ASSERT_TRUE(decouper(d, 1.0, sortie));
  EXPECT_EQ(sortie.m_les_points_jonction_parois.nombre(), 0);
  EXPECT_EQ(sortie.m_les_parois.nombre(), 0);
}

// Walls of at most the length are copied as they are, bound to the
// output's points; every wall of the input gets its length.
TEST(CisDefinition, SansDecoupage) {
  cis_definition_section_en_parois d, sortie;
  remplir_definition(d, {{0, 0}, {3, 4}, {3, 0}}, {{1, 2, 0.1, 0.2}, {3, 1, 0.3, 0.3}});
  ASSERT_TRUE(decouper(d, 5.0, sortie));  // wall 1 exactly 5 long
  ASSERT_EQ(sortie.m_les_points_jonction_parois.nombre(), 3);
  ASSERT_EQ(sortie.m_les_parois.nombre(), 2);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(pt(sortie, i).m_no_externe_point, i);
    EXPECT_EQ(pt(sortie, i).m_y, pt(d, i).m_y);
    EXPECT_NE(&pt(sortie, i), &pt(d, i));
  }
  EXPECT_EQ(pr(d, 1).m_lg_paroi, 5.0);
  EXPECT_EQ(pr(d, 2).m_lg_paroi, 3.0);
  EXPECT_EQ(pr(sortie, 1).m_lg_paroi, 5.0);
  EXPECT_EQ(pr(sortie, 2).m_no_externe_paroi, 2);
  EXPECT_EQ(pr(sortie, 2).m_ix_point_debut_paroi, 3);
  EXPECT_EQ(pr(sortie, 1).m_epaisseur_fin_paroi, 0.2);
  verifier_liens(sortie);
}

// A wall 2.5 times the length: 3 pieces of L/3 in its place, 2 new points on
// it; thicknesses from 0.2 to 0.5 by steps of 0.1; pieces numbered above every
// wall number, new points above every point number, one number skipped per cut wall.
TEST(CisDefinition, Decoupage) {
  cis_definition_section_en_parois d, sortie;
  remplir_definition(d, {{0, 0}, {1.5, 2}, {-1, 0}}, {{1, 2, 0.2, 0.5}, {1, 3, 0.1, 0.1}});
  pr(d, 2).m_no_externe_paroi = 40;
  pt(d, 1).m_no_externe_point = 12;
  pt(d, 1).m_curv_final_y = 7.0;  // carried by the new points
  ASSERT_TRUE(decouper(d, 1.0, sortie));
  ASSERT_EQ(sortie.m_les_points_jonction_parois.nombre(), 5);
  ASSERT_EQ(sortie.m_les_parois.nombre(), 4);
  const double debuts[] = {0.2, 0.3, 0.4};
  for (int k = 1; k <= 3; ++k) {
    cis_paroi& w = pr(sortie, k);
    EXPECT_DOUBLE_EQ(w.m_lg_paroi, 2.5 / 3);
    EXPECT_NEAR(w.m_epaisseur_debut_paroi, debuts[k - 1], 1e-15);
    EXPECT_NEAR(w.m_epaisseur_fin_paroi, debuts[k - 1] + 0.1, 1e-15);
    EXPECT_EQ(w.m_no_externe_paroi, 40 + k);
  }
  // Chained from the start point to the end point through the new points.
  EXPECT_EQ(pr(sortie, 1).m_ix_point_debut_paroi, 1);
  EXPECT_EQ(pr(sortie, 1).m_ix_point_fin_paroi, 4);
  EXPECT_EQ(pr(sortie, 2).m_ix_point_debut_paroi, 4);
  EXPECT_EQ(pr(sortie, 2).m_ix_point_fin_paroi, 5);
  EXPECT_EQ(pr(sortie, 3).m_ix_point_debut_paroi, 5);
  EXPECT_EQ(pr(sortie, 3).m_ix_point_fin_paroi, 2);
  for (int k = 1; k <= 2; ++k) {
    cis_point_jonction_parois& p = pt(sortie, 3 + k);
    EXPECT_NEAR(p.m_y, 0.5 * k, 1e-15);
    EXPECT_NEAR(p.m_z, 2.0 / 3 * k, 1e-15);
    EXPECT_EQ(p.m_no_externe_point, 13 + k);
    EXPECT_EQ(p.m_curv_final_y, 7.0);
  }
  // The short wall keeps its number and place.
  EXPECT_EQ(pr(sortie, 4).m_no_externe_paroi, 40);
  EXPECT_EQ(pr(sortie, 4).m_ix_point_fin_paroi, 3);
  verifier_liens(sortie);
  // The output is emptied on entry.
  ASSERT_TRUE(decouper(d, 10.0, sortie));
  EXPECT_EQ(sortie.m_les_points_jonction_parois.nombre(), 3);
  EXPECT_EQ(sortie.m_les_parois.nombre(), 2);
  verifier_liens(sortie);
  // No element is left borrowed: the lists can be emptied without forcing.
  sortie.m_les_parois.vider();
  sortie.m_les_points_jonction_parois.vider();
  d.m_les_parois.vider();
  d.m_les_points_jonction_parois.vider();
}

// Points numbered up to 12, two walls cut in two: new points 14 and 16.
TEST(CisDefinition, NumerosDesNouveauxPoints) {
  cis_definition_section_en_parois d, sortie;
  remplir_definition(d, {{0, 0}, {2, 0}, {2, 2}}, {{1, 2, 0.1, 0.1}, {2, 3, 0.1, 0.1}});
  pt(d, 3).m_no_externe_point = 12;
  ASSERT_TRUE(decouper(d, 1.5, sortie));
  ASSERT_EQ(sortie.m_les_points_jonction_parois.nombre(), 5);
  EXPECT_EQ(pt(sortie, 4).m_no_externe_point, 14);
  EXPECT_EQ(pt(sortie, 5).m_no_externe_point, 16);
  EXPECT_EQ(pr(sortie, 4).m_no_externe_paroi, 6);
}

// The pieces of a wall are counted on its length as written: its ends' places
// as written (as read where they have none), a length within the rounding of
// a whole number of steps at the magnitude of its ends' coordinates being
// that many steps. A wall 0.1 long cut at 0.05 gives 2 pieces at the origin,
// 1000 m, 1E5 m or 2 km away, though the difference of its far ends is
// 0.10000000000002274 at 1000 m; and read in single precision (0.1 read
// 0.100000001490116), 2 all the same, laid on its ends as read. A wall
// longer by a ten-millionth of a step, or by a step and a half, is not one
// of a whole number of steps.
TEST(CisDefinition, TronconsComptesSurLaLongueurEcrite) {
  const double y01f = 0.100000001490116119384765625;  // 0.1 read in single precision
  const struct {
    std::array<double, 2> debut_lu, fin_lu, debut_ecrit, fin_ecrit;
    double lg;
    int troncons;
  } cas[] = {
      {{-0.1, 0.0}, {0.0, 0.0}, {-0.1, 0.0}, {0.0, 0.0}, 0.05, 2},
      {{999.9, 1000.0}, {1000.0, 1000.0}, {999.9, 1000.0}, {1000.0, 1000.0}, 0.05, 2},
      {{1000.0, 1000.0}, {1000.0, 999.8}, {1000.0, 1000.0}, {1000.0, 999.8}, 0.05, 4},
      {{99999.9, 1e5}, {1e5, 1e5}, {99999.9, 1e5}, {1e5, 1e5}, 0.05, 2},
      {{1e5, 1e5}, {1e5, 99999.8}, {1e5, 1e5}, {1e5, 99999.8}, 0.05, 4},
      {{2000.0, -2000.0}, {2000.15, -2000.0}, {2000.0, -2000.0}, {2000.15, -2000.0}, 0.05, 3},
      {{0.0, 0.0}, {y01f, 0.0}, {0.0, 0.0}, {0.1, 0.0}, 0.05, 2},
      {{999.9, 1000.0}, {1000.0000005, 1000.0}, {999.9, 1000.0}, {1000.0000005, 1000.0}, 0.05, 3},
      {{0.0, 0.0}, {0.075, 0.0}, {0.0, 0.0}, {0.075, 0.0}, 0.05, 2},
      {{0.0, 0.0}, {0.05, 0.0}, {0.0, 0.0}, {0.05, 0.0}, 0.05, 1},
  };
  for (const auto& c : cas) {
    cis_definition_section_en_parois d, sortie;
    remplir_definition(d, {{c.debut_lu[0], c.debut_lu[1]}, {c.fin_lu[0], c.fin_lu[1]}}, {{1, 2, 0.01, 0.01}});
    pt(d, 1).m_y_ecrit = c.debut_ecrit[0];
    pt(d, 1).m_z_ecrit = c.debut_ecrit[1];
    pt(d, 2).m_y_ecrit = c.fin_ecrit[0];
    pt(d, 2).m_z_ecrit = c.fin_ecrit[1];
    ASSERT_TRUE(decouper(d, c.lg, sortie));
    EXPECT_EQ(sortie.m_les_parois.nombre(), c.troncons) << c.fin_lu[0] << " " << c.fin_lu[1];
    EXPECT_EQ(sortie.m_les_points_jonction_parois.nombre(), 2 + c.troncons - 1) << c.fin_lu[0];
    verifier_liens(sortie);
  }
  // The cut of the wall read in single precision is laid on its ends as read,
  // its point placed as written too.
  cis_definition_section_en_parois d, sortie;
  remplir_definition(d, {{0.0, 0.0}, {y01f, 0.0}}, {{1, 2, 0.01, 0.01}});
  pt(d, 2).m_y_ecrit = 0.1;
  pt(d, 2).m_z_ecrit = 0.0;
  ASSERT_TRUE(decouper(d, 0.05, sortie));
  EXPECT_EQ(pt(sortie, 3).m_y, y01f / 2);
  EXPECT_EQ(pt(sortie, 3).m_y_ecrit, 0.05);
  EXPECT_EQ(pr(sortie, 1).m_lg_paroi, y01f / 2);
}

// A piece count beyond the integers is refused, never wrapped: a command
// error, the flag set, nothing cut, and the run goes on to its end.
TEST(CisDefinition, TropDeTroncons) {
  for (const double lg : {1e-10, 0.0, -1.0}) {
    const resultat_processus r = decoupe_refusee({{0, 0}, {1, 0}}, {{1, 2, 0.1, 0.1}}, lg);
    EXPECT_EQ(r.statut, 3) << lg;
    EXPECT_EQ(r.sortie,
              " Erreur de commande :\n"
              "      - Cisaillement/Torsion - Discretisation impossible de la paroi 1 : nombre de troncons superieur a "
              "2147483647\n")
        << lg;
  }
}

// A cut is refused before any point is made when it would hold more than
// 5000 junction points: a wall 4999 long cut into 4999 pieces of 1 gives
// 2 + 4998 = 5000 points, one of 5000 gives 5001, one of 1e9 gives 1e9 + 1;
// two walls of 3000 each short of the bound give 3 + 2 x 2999 = 6001. The
// message names the count; a command error, the flag set, nothing cut.
TEST(CisDefinition, TropDePointsDeJonction) {
  {
    cis_definition_section_en_parois d, sortie;
    remplir_definition(d, {{0, 0}, {4999, 0}}, {{1, 2, 0.1, 0.1}});
    ASSERT_TRUE(decouper(d, 1.0, sortie));
    EXPECT_EQ(sortie.m_les_points_jonction_parois.nombre(), 5000);
    EXPECT_EQ(sortie.m_les_parois.nombre(), 4999);
  }
  // 5001 points given as 5000 walls of 1 m, none longer than the step: the
  // count is of the points given, no wall being cut.
  std::vector<point_essai> points_donnes;
  std::vector<paroi_essai> parois_donnees;
  for (int i = 0; i <= 5000; ++i) points_donnes.push_back({static_cast<double>(i), 0});
  for (int i = 1; i <= 5000; ++i) parois_donnees.push_back({i, i + 1, 0.1, 0.1});
  const struct {
    std::vector<point_essai> points;
    std::vector<paroi_essai> parois;
    const char* compte;
  } cas[] = {
      {{{0, 0}, {5000, 0}}, {{1, 2, 0.1, 0.1}}, "5001 points au pas DISC donne"},
      {{{0, 0}, {1e9, 0}}, {{1, 2, 0.1, 0.1}}, "1000000001 points au pas DISC donne"},
      {{{0, 0}, {3000, 0}, {3000, 3000}}, {{1, 2, 0.1, 0.1}, {2, 3, 0.1, 0.1}}, "6001 points au pas DISC donne"},
      {points_donnes, parois_donnees, "5001 points donnes, aucune paroi decoupee"},
  };
  for (const auto& c : cas) {
    const resultat_processus r = decoupe_refusee(c.points, c.parois, 1.0);
    EXPECT_EQ(r.statut, 3) << c.compte;
    EXPECT_EQ(r.sortie, std::string(" Erreur de commande :\n"
                                    "      - Cisaillement/Torsion - Discretisation impossible : nombre de points de "
                                    "jonction superieur a 5000 (") +
                            c.compte + ")\n")
        << c.compte;
  }
}

// After a merge into a definition of 5 points, a merged wall from its points 1
// to 2 joins positions 6 and 7, bound to the receiving list; numbers untouched.
TEST(CisDefinition, Fusion) {
  cis_definition_section_en_parois d, autre;
  remplir_definition(d, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{1, 2, 0.1, 0.1}});
  remplir_definition(autre, {{5, 5}, {6, 5}}, {{1, 2, 0.3, 0.4}});
  d.cis_fusionner_parois(autre);
  ASSERT_EQ(d.m_les_points_jonction_parois.nombre(), 7);
  ASSERT_EQ(d.m_les_parois.nombre(), 2);
  EXPECT_EQ(pr(d, 2).m_ix_point_debut_paroi, 6);
  EXPECT_EQ(pr(d, 2).m_ix_point_fin_paroi, 7);
  EXPECT_EQ(pr(d, 2).m_epaisseur_fin_paroi, 0.4);
  EXPECT_EQ(pr(d, 2).m_no_externe_paroi, 1);
  EXPECT_EQ(pt(d, 6).m_no_externe_point, 1);
  EXPECT_EQ(pt(d, 1).m_no_externe_point, 1);
  EXPECT_EQ(pt(d, 7).m_y, 6.0);
  verifier_liens(d);
  // The merged definition is left as it was.
  EXPECT_EQ(pr(autre, 1).m_ix_point_debut_paroi, 1);
  EXPECT_EQ(autre.m_les_points_jonction_parois.nombre(), 2);
}

TEST(CisDefinition, ListeALaConsole) {
  const resultat_processus r = executer_dans_processus([] {
    cis_definition_section_en_parois d, sortie;
    remplir_definition(d, {{0, 0}, {1, 0}}, {{1, 2, 0.1, 0.1}});
    ASSERT_TRUE(decouper(d, 5, sortie));
    sortie.cis_editer_parois();
  });
  EXPECT_EQ(r.sortie,
            "         EDITION DES PAROIS EQUIVALENTES\n"
            "         -------------------------------\n"
            " Numero paroi......................:           1\n"
            " Numero point debut paroi..........:           1\n"
            " Numero point fin paroi............:           2\n"
            " Epaisseur debut paroi.............: 0.1\n"
            " Epaisseur fin paroi...............: 0.1\n"
            " Longueur Paroi....................: 1\n"
            " Numero point......................:           1\n"
            " Coordonnee Y......................: 0\n"
            " Coordonnee Z......................: 0\n"
            " Numero point......................:           2\n"
            " Coordonnee Y......................: 1\n"
            " Coordonnee Z......................: 0\n");
}
