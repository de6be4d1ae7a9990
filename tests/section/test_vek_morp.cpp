// "MORP" in "SECT": the outline and its hollows copied into the section's
// morphology, the nodes and pendant branches read by contour name and point
// number, every command error of the block with its exact line, and the
// fatal closing words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "commun/capture.hpp"
#include "section_test.hpp"
#include "shear/cis_determination_parois_minces_selon_pcp.hpp"

namespace {

// The contours of a morphology: name, then (number, y, z) of each point.
struct contour_lu {
  std::string nom;
  std::vector<point_lu> points;
};
std::vector<contour_lu> contours(const cis_morphologie_section& m) {
  std::vector<contour_lu> r;
  for (int k = 1; k <= m.m_les_contours.nombre(); ++k) {
    const auto& c = dynamic_cast<const cis_contour&>(m.m_les_contours.lire(k));
    contour_lu lu{std::string(c.m_le_nom_contour.trim()), {}};
    for (int i = 1; i <= c.m_les_points_contour.nombre(); ++i) {
      const auto& p = dynamic_cast<const cis_point_contour&>(c.m_les_points_contour.lire(i));
      EXPECT_EQ(p.m_le_nom_contour, c.m_le_nom_contour);
      lu.points.push_back({p.m_le_numero_point_contour, p.m_y, p.m_z});
    }
    r.push_back(lu);
  }
  return r;
}

// (contour position, point position) of each reference of a list.
std::vector<std::pair<int, int>> positions(const uef_vector& references) {
  std::vector<std::pair<int, int>> r;
  for (int k = 1; k <= references.nombre(); ++k) {
    const auto& p = dynamic_cast<const cis_reference_point_contour&>(references.lire(k));
    r.emplace_back(p.m_ix_contour, p.m_ix_point_contour);
  }
  return r;
}

const cis_morphologie_section& morphologie_de(const char* section) {
  return vek_get_pt_section(section)->m_morphologie;
}

// A square outline "C" (points 1 to 4) holding a hollow "E" (11 to 14).
std::string contour_et_evidement() {
  return "CONT C TITR 'c' MATE LOI " + carre(0, 0, 1, 1) + "EVID E TITR 'e' " + carre(0.25, 0.25, 0.5, 11) +
         "FIN_EVID FIN_CONT ";
}

}  // namespace

// The outline and its hollow are copied with their points in input order;
// a tendon group adds nothing. The node's and the branch's references find
// their contours and points.
TEST_F(SectionTest, MorpCopieLeContourEtSesEvidements) {
  ASSERT_FALSE(executer(
      "SECT MORP1 TITR 's' CONT C TITR 'c' MATE BP " + carre(0, 0, 1, 1) + "EVID E TITR 'e' " +
      carre(0.25, 0.25, 0.5, 11) +
      "FIN_EVID PREC P TITR 'p' MATE TORON AIRE 150 POIN NUME 8 Y 0.1 Z 0.1 FIN_POIN FIN_PREC FIN_CONT "
      "MORP NOEU 7 CONT C POIN 1 CONT C POIN 2 CONT E POIN 11 FIN_NOEU BRAN CONT E POIN 13 FIN_BRAN FIN_MORP "
      "FIN_SECT FIN_VEK\n"))
      << console_;
  const cis_morphologie_section& m = morphologie_de("MORP1");
  EXPECT_EQ(m.m_le_nom_section.trim(), "MORP1");
  const std::vector<contour_lu> c = contours(m);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].nom, "C");
  EXPECT_EQ(c[1].nom, "E");
  const int nos_c[] = {1, 2, 3, 4}, nos_e[] = {11, 12, 13, 14};
  const double yc[] = {0, 1, 1, 0}, zc[] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(c[0].points[i].numero, nos_c[i]);
    EXPECT_DOUBLE_EQ(c[0].points[i].y, yc[i]);
    EXPECT_DOUBLE_EQ(c[0].points[i].z, zc[i]);
    EXPECT_EQ(c[1].points[i].numero, nos_e[i]);
    EXPECT_DOUBLE_EQ(c[1].points[i].y, double(0.25f) + double(0.5f) * yc[i]);
  }
  ASSERT_EQ(m.m_les_noeuds_morphologie.nombre(), 1);
  const auto& noeud = dynamic_cast<const cis_noeud_morphologie&>(m.m_les_noeuds_morphologie.lire(1));
  EXPECT_EQ(noeud.m_le_numero_noeud_morphologie, 7);
  EXPECT_EQ(positions(noeud.m_les_points_noeud_morphologie), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}}));
  EXPECT_EQ(positions(m.m_les_points_branches_pendantes), (std::vector<std::pair<int, int>>{{2, 3}}));
  // The queries of the listing: copies of the vertices, their contour's name unset.
  const uef_vector points = noeud.cis_get_points_contour_noeud(m.m_les_contours);
  ASSERT_EQ(points.nombre(), 3);
  const auto& p3 = dynamic_cast<const cis_point_contour&>(points.lire(3));
  EXPECT_EQ(p3.m_le_numero_point_contour, 11);
  EXPECT_EQ(p3.m_le_nom_contour.trim(), "N_R");
  EXPECT_EQ(m.cis_get_points_branches_pendantes(m.m_les_contours).nombre(), 1);
  // Nothing is left borrowed.
  EXPECT_FALSE(noeud.m_element_pointe);
  EXPECT_FALSE(m.m_les_contours.lire(1).m_element_pointe);
}

// Only the first section-level outline and its own hollows; two "BRAN" items
// of one point each make one list; a closing word whose first eight letters
// are "FIN_MORP" closes the block. A second "MORP" block is refused where it
// is written (it would append the contours again, and the shear analysis
// would find no node on the copies), before anything of it is read.
TEST_F(SectionTest, MorpPremierContourSeulEtDeuxiemeBloc) {
  const std::string debut = " TITR 's' CONT C1 TITR 'c' MATE LOI " + carre(0, 0, 1, 1) + "FIN_CONT " +
                            "CONT C2 TITR 'c' MATE LOI " + carre(3, 0, 1, 5) + "EVID E2 TITR 'e' " +
                            carre(3.25, 0.25, 0.5, 11) + "FIN_EVID FIN_CONT " +
                            "MORP BRAN CONT C1 POIN 1 FIN_BRAN BRAN CONT C1 POIN 2 FIN_BRAN FIN_MORPHOLOGIE ";
  ASSERT_FALSE(executer("SECT MORPB1" + debut + "FIN_SECT FIN_VEK\n")) << console_;
  const std::vector<contour_lu> c = contours(morphologie_de("MORPB1"));
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].nom, "C1");
  EXPECT_EQ(c[0].points.size(), 4u);
  EXPECT_EQ(morphologie_de("MORPB1").m_les_points_branches_pendantes.nombre(), 2);

  ASSERT_TRUE(executer("SECT MORPB2" + debut + "MORP BRAN CONT C1 POIN 3 FIN_BRAN FIN_MORP FIN_SECT FIN_VEK\n"));
  const std::string ligne = "        - Repetition interdite du mot clef:MORP";
  EXPECT_TRUE(ligne_console(ligne)) << console_;
  EXPECT_NE(erreurs().find(ligne + "\n"), std::string::npos);
  // Nothing of the second block was read: one copy of the contours, the first block's branches.
  EXPECT_EQ(contours(morphologie_de("MORPB2")).size(), 1u);
  EXPECT_EQ(morphologie_de("MORPB2").m_les_points_branches_pendantes.nombre(), 2);
  EXPECT_FALSE(ligne_console("      -  Mot clef  BRAN incorrect dans ce contexte")) << console_;
}

// A vertex named twice among the nodes and branches is reported, with the
// contour's name in its 32 characters.
TEST_F(SectionTest, MorpRepetitionDUnPoint) {
  const std::string c32 = chaine<32>("C").str();
  struct cas {
    const char* bloc;
    std::vector<std::string> lignes;
  };
  const cas table[] = {
      {"NOEU 1 CONT C POIN 1 CONT C POIN 2 CONT C POIN 3 FIN_NOEU BRAN CONT C POIN 2",
       {"      - Repetition du point:2 de " + c32}},
      {"BRAN CONT C POIN 4 FIN_BRAN NOEU 1 CONT C POIN 4", {"      - Repetition du point:4 de " + c32}},
      {"NOEU 1 CONT C POIN 1 CONT C POIN 1", {"      - Repetition du point:1 de " + c32}},
      // The hollow's point 11 is not the outline's.
      {"NOEU 1 CONT C POIN 1 CONT E POIN 11 CONT E POIN 12 FIN_NOEU BRAN CONT E POIN 11",
       {"      - Repetition du point:11 de " + chaine<32>("E").str()}},
  };
  int n = 0;
  for (const cas& c : table) {
    const std::string nom = "REP" + std::to_string(++n);
    EXPECT_TRUE(executer("SECT " + nom + " TITR 's' " + contour_et_evidement() + "MORP " + c.bloc + " FIN_VEK\n"));
    std::string attendu = " Erreur de commande : \n";
    for (const std::string& l : c.lignes) attendu += l + "\n";
    EXPECT_NE(console_.find(en_console(attendu)), std::string::npos) << c.bloc << "\n" << console_;
    EXPECT_NE(erreurs().find(attendu), std::string::npos) << c.bloc;
  }
}

// Command errors of the block, each with its line on the console and in the
// error file; the command fails and nothing after it is read.
TEST_F(SectionTest, MorpErreursDeCommande) {
  const std::string cont = contour_et_evidement();
  struct cas {
    std::string corps;
    std::string ligne;
  };
  const cas table[] = {
      {"TITR 'a' MORP NOEU 1", "      - Morphologie interdite car aucun contour n est defini"},
      {"TITR 'a' " + cont + "MORP FIN_MORP", "      -  Aucune branche pendante ou noeud de morphologie n est defini"},
      {"TITR 'a' " + cont + "MORP NOEU 1 CONT C POIN 1 CONT C POIN 2 FIN_NOEU", "      -  Nombre de points de noeud < 3"},
      {"TITR 'a' " + cont + "MORP BRAN FIN_BRAN", "      -  Aucun point de branche defini"},
      {"TITR 'a' " + cont + "MORP NOEU 1 CONT X POIN 1", "      -  Contour non defini :X"},
      {"TITR 'a' " + cont + "MORP BRAN CONT E POIN 1", "      -  Point Contour non defini - Contour :E- No point:1"},
      {"TITR 'a' " + cont + "MORP BRAN CONT C PAS 1", "      -  Mot clef  PAS  incorrect dans ce contexte"},
      {"TITR 'a' " + cont + "MORP NOEU 1 CONT C POIN 1 NUME", "      -  Mot clef  NUME incorrect dans ce contexte"},
      {"TITR 'a' " + cont + "MORP BRAN NOEU", "      -  Mot clef  NOEU incorrect dans ce contexte"},
      {"TITR 'a' " + cont + "MORP CONT", "      -  Mot clef  CONT incorrect dans ce contexte"},
      {"TITR 'a' " + cont + "MORP NOEU 1 CONT CC POIN 1", "      -  Contour non defini :CC"},
  };
  int n = 0;
  for (const cas& c : table) {
    const std::string nom = "MERR" + std::to_string(++n);
    EXPECT_TRUE(executer("SECT " + nom + " " + c.corps + " FIN_VEK\n")) << c.corps;
    EXPECT_TRUE(ligne_console(c.ligne)) << c.corps << "\n" << console_;
    EXPECT_NE(erreurs().find(c.ligne), std::string::npos) << c.corps;
    // One error, and nothing read after it.
    const std::string fin = " Erreur de commande :\n" + c.ligne + "\n";
    EXPECT_EQ(console_.substr(console_.size() - std::min(console_.size(), fin.size())), fin) << c.corps;
  }
  // "MORP" without an outline: the morphology is named and holds one empty contour.
  const cis_morphologie_section& m = morphologie_de("MERR1");
  EXPECT_EQ(m.m_le_nom_section.trim(), "MERR1");
  ASSERT_EQ(m.m_les_contours.nombre(), 1);
  const auto& vide = dynamic_cast<const cis_contour&>(m.m_les_contours.lire(1));
  EXPECT_EQ(vide.m_le_nom_contour.trim(), "N_R");
  EXPECT_EQ(vide.m_les_points_contour.nombre(), 0);
}

// A closing word other than the one expected ends the run, exit status 1.
TEST_F(SectionTest, MorpMotDeFinFatal) {
  struct cas {
    const char* bloc;
    std::string ligne;
  };
  const cas table[] = {
      {"MORP NOEU 1 CONT C POIN 1 CONT C POIN 2 CONT C POIN 3 FIN_NOEU FIN_SECT",
       "      - FIN_SECTIncorrect dans ce contexte - Attendu : FIN_MORP"},
      {"MORP NOEU 1 CONT C POIN 1 FIN_BRAN", "      - FIN_BRANIncorrect dans ce contexte - Attendu : FIN_NOEU"},
      {"MORP BRAN CONT C POIN 1 FIN_X", "      - FIN_X   Incorrect dans ce contexte - Attendu : FIN_BRAN"},
  };
  for (const cas& c : table) {
    const std::string p = rep_.chemin("fatal.vek");
    ecrire_fichier(p, en_lignes("SECT FATAL TITR 's' " + contour_et_evidement() + c.bloc + " FIN_VEK\n"));
    const resultat_processus r = executer_dans_processus([&] {
      plt_fermer(50);
      plt_ouvrir(50, p, plt_mode::lecture);
      and_preparer_lecture();
      bool erco = false;
      chaine<4> mot;
      and_lire_deb_nom(mot, 4, erco);
      vek_decoder_creer_section(erco);
    });
    EXPECT_EQ(r.statut, 1) << c.bloc;
    // After the echo of the lines read: the error and the stop.
    const std::string fin = " Erreur de commande :\n" + c.ligne + "\n ARRET PREMATURE DE VEK\n";
    EXPECT_EQ(r.sortie.substr(r.sortie.size() - std::min(r.sortie.size(), fin.size())), fin) << c.bloc << r.sortie;
  }
}

// A solid tee read through "SECT" and "MORP" yields its equivalent walls.
TEST_F(SectionTest, MorpTeJusquAuxParoisEquivalentes) {
  ASSERT_FALSE(executer(
      "SECT TE_MORP TITR 's' CONT T TITR 't' MATE LOI POIN NUME 1 Y -0.1 Z 0 NUME 2 Y 0.1 Z 0 NUME 3 Y 0.1 Z 1 "
      "NUME 4 Y 1 Z 1 NUME 5 Y 1 Z 1.2 NUME 6 Y 0.1 Z 1.2 NUME 7 Y -0.1 Z 1.2 NUME 8 Y -1 Z 1.2 NUME 9 Y -1 Z 1 "
      "NUME 10 Y -0.1 Z 1 FIN_POIN FIN_CONT MORP NOEU 1 CONT T POIN 3 CONT T POIN 6 CONT T POIN 7 CONT T POIN 10 "
      "FIN_NOEU BRAN CONT T POIN 4 CONT T POIN 8 FIN_BRAN BRAN CONT T POIN 1 FIN_BRAN FIN_MORP FIN_SECT FIN_VEK\n"))
      << console_;
  cis_definition_section_en_parois d;
  bool erreur = true;
  cis_determination_parois_minces(morphologie_de("TE_MORP"), d, erreur);
  ASSERT_FALSE(erreur);
  ASSERT_EQ(d.m_les_parois.nombre(), 6);
  // The solid area, 0.2 + 0.4 in the reader's single precision, is kept.
  double aire = 0;
  for (int j = 1; j <= 6; ++j) {
    const cis_paroi& w = cis_paroi_de_liste(d.m_les_parois, j);
    const double l = std::hypot(w.m_pt_point_fin_paroi->m_y - w.m_pt_point_debut_paroi->m_y,
                                w.m_pt_point_fin_paroi->m_z - w.m_pt_point_debut_paroi->m_z);
    aire += l * (w.m_epaisseur_debut_paroi + w.m_epaisseur_fin_paroi) / 2;
  }
  EXPECT_NEAR(aire, 0.6, 1e-6);
}

// An outline given by a predefined hollow shape: its generated points are the
// first contour and its generated hollow the second, each point with the
// number generated for it.
TEST_F(SectionTest, MorpContourDUneFormeEvidee) {
  ASSERT_FALSE(executer("SECT MORP_REC TITR 's' CONT C TITR 'c' MATE LOI REC_EVIDE HAUT 1 LARG 1 EP_S 0.1 EP_I 0.1 "
                        "EP_L 0.1 FIN_FORME FIN_CONT MORP BRAN CONT C POIN 40001 FIN_BRAN FIN_MORP FIN_SECT FIN_VEK\n"))
      << console_;
  const vek_section& s = *vek_get_pt_section("MORP_REC");
  const vek_zone& c = *vek_zone_de(vek_zone_liste(s.m_les_zones, 1));
  ASSERT_EQ(c.m_les_zones.nombre(), 1);
  const vek_zone& creux = *vek_zone_de(vek_zone_liste(c.m_les_zones, 1));
  const std::vector<contour_lu> lus = contours(s.m_morphologie);
  ASSERT_EQ(lus.size(), 2u);
  const vek_zone* zones[] = {&c, &creux};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(lus[k].nom, std::string(zones[k]->get_nom_zone().trim()));
    const std::vector<point_lu> attendus = points_zone(*zones[k]);
    ASSERT_EQ(lus[k].points.size(), attendus.size()) << k;
    for (std::size_t i = 0; i < attendus.size(); ++i) {
      EXPECT_EQ(lus[k].points[i].numero, attendus[i].numero);
      EXPECT_GT(attendus[i].numero, 40000);
      EXPECT_EQ(lus[k].points[i].y, attendus[i].y);
      EXPECT_EQ(lus[k].points[i].z, attendus[i].z);
    }
  }
}
