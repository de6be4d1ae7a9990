// Stresses of a load case: loads brought to the principal frame and the shear
// centre, stresses at both ends of every wall, the largest one, and the chapter
// of the note.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commun/textes_test.hpp"
#include "note/outils_note.hpp"
#include "outils_cisaillement.hpp"

namespace {

// Square box of side 1, thickness 0.1, walls numbered 11 to 14 counterclockwise
// from the corner (y0, z0).
void caisson_carre(cis_cisaillement_section& s, double y0, double z0) {
  charger(s, {{y0, z0}, {y0 + 1, z0}, {y0 + 1, z0 + 1}, {y0, z0 + 1}},
          {{1, 2, 0.1, 0.1}, {2, 3, 0.1, 0.1}, {3, 4, 0.1, 0.1}, {4, 1, 0.1, 0.1}}, 11);
  bool erreur = false;
  s.cis_calcul_cisaillement_torsion(erreur);
  ASSERT_FALSE(erreur);
}

bool contient_ligne(const std::string& texte, const std::string& ligne) {
  for (const std::string& l : lignes_de(texte))
    if (l == ligne) return true;
  return false;
}

}  // namespace

class CisContraintes : public NoteDouble {};

// The chapter of a torque on a square box (side 1, t = 0.1), given in the
// working frame: Bredt's K_1 = 4 A2 t / 4 = 0.1, K_0 = 4 t3/3, K_t = 0.304/3;
// flow C (K_1/K_t)/2 = 0.4934 C, mean stress 4.9342 C, open-wall stress
// -C t/K_t = -0.9868 C, largest 5.9211 C in every wall, the last one named.
TEST_F(CisContraintes, ChapitreDeLaNote) {
  cis_cisaillement_section s;
  caisson_carre(s, 0, 0);
  ecrire([&] { s.cis_calcul_et_edition_contraintes_sous_chargements("Cas de torsion", false, 0, 0, 1); });
  std::string ligne_paroi[4];
  for (int k = 0; k < 4; ++k)
    ligne_paroi[k] = "    -       1" + std::to_string(k + 1) +
                     "           4.9342           4.9342          -0.9868               5.9211         5.9211";
  EXPECT_EQ(lignes_de(txt_),
            (std::vector<std::string>{
                "      1. Resultats cisaillement sous sollicitations - Cas de torsion   ",
                "      **************************************************************",
                "",
                "        1.1. Efforts appliques   ",
                "        ----------------------",
                "",
                " Sollicitations en repere g\xE9om\xE9trique :",
                "    - Fy =        0.0000",
                "    - Fz =        0.0000",
                "    - C  =        1.0000",
                " Sollicitations en repere brut(*) :",
                "    - Fy =        0.0000",
                "    - Fz =        0.0000",
                "    - Cg =        1.0000",
                "    - Cc =        1.0000",
                "(*) : L\xE9gende",
                "    -  cg           : couple de torsion  au centre de gravite",
                "    -  cc           : couple de torsion  au centre de torsion",
                "        1.1.1. Contraintes de cisaillement   ",
                "        ----------------------------------",
                "",
                "      Paroi     tau moyen ori.          ext.     tau antisymetrique  tau max(**) ori.        ext.",
                ligne_paroi[0],
                ligne_paroi[1],
                ligne_paroi[2],
                ligne_paroi[3],
                "",
                "    ==> Contrainte tangente maximale(**) :5.9211         Pour la paroi:14",
                "(**)",
                "    -  - les contraintes tangentes  max sont calcul\xE9" "es en valeur absolue",
            }));
  // One item per wall, 95 characters.
  EXPECT_EQ(ligne_paroi[0].size() - 6, 95u);
  const double kt = 0.304 / 3;
  EXPECT_NEAR(s.m_tau_maximal, (0.1 / kt) / 2 / 0.1 + 0.1 / kt, 1e-12);
  EXPECT_NE(html_.find("<li>      14           4.9342"), std::string::npos);
}

// Loads in the principal frame at the centroid ("BRUT") leave out the working-frame paragraph.
TEST_F(CisContraintes, RepereBrut) {
  cis_cisaillement_section s;
  caisson_carre(s, 2, 1);
  ecrire([&] { s.cis_calcul_et_edition_contraintes_sous_chargements("B", true, 1, 0, 0); });
  EXPECT_EQ(txt_.find("repere g\xE9om\xE9trique"), std::string::npos);
  EXPECT_TRUE(contient_ligne(txt_, "    - Cg =        0.0000"));
}

// Forces given in the working frame act at its origin: a force along y at the
// origin is a torque ty z_G about the centroid (1.5 for a box centred at (2.5, 1.5)),
// and the box's shear centre is its centroid.
TEST_F(CisContraintes, ForcesAuRepereDeTravail) {
  cis_cisaillement_section s;
  caisson_carre(s, 2, 1);
  ecrire([&] { s.cis_calcul_et_edition_contraintes_sous_chargements("G", false, 1, 0, 0); });
  EXPECT_TRUE(contient_ligne(txt_, "    - Fy =        1.0000"));
  EXPECT_TRUE(contient_ligne(txt_, "    - Cg =        1.5000"));
  EXPECT_TRUE(contient_ligne(txt_, "    - Cc =        1.5000"));
  // An angle with legs of 0.4 along +y and +z: principal axes at 45 degrees, centroid
  // (0.1, 0.1). ty = sqrt 2 at the origin: F_Y = 1, F_Z = -1, C_G = sqrt 2 * 0.1; the same
  // stresses as those loads given in the principal frame.
  cis_cisaillement_section angle;
  analyser(angle, {{0.4, 0}, {0, 0}, {0, 0.4}}, {{1, 2, 0.01, 0.01}, {2, 3, 0.01, 0.01}});
  ecrire([&] { angle.cis_calcul_et_edition_contraintes_sous_chargements("G", false, std::sqrt(2.0), 0, 0); });
  EXPECT_TRUE(contient_ligne(txt_, "    - Fy =        1.0000"));
  EXPECT_TRUE(contient_ligne(txt_, "    - Fz =       -1.0000"));
  EXPECT_TRUE(contient_ligne(txt_, "    - Cg =        0.1414"));
  std::vector<double> geom;
  for (int j = 1; j <= 2; ++j)
    for (double v : {angle.cis_get_pt_paroi(j)->m_tau_maximal_debut_paroi, angle.cis_get_pt_paroi(j)->m_tau_maximal_fin_paroi})
      geom.push_back(v);
  ecrire([&] { angle.cis_calcul_et_edition_contraintes_sous_chargements("B", true, 1, -1, std::sqrt(2.0) * 0.1); });
  std::size_t k = 0;
  for (int j = 1; j <= 2; ++j) {
    EXPECT_NEAR(angle.cis_get_pt_paroi(j)->m_tau_maximal_debut_paroi, geom[k++], 1e-12);
    EXPECT_NEAR(angle.cis_get_pt_paroi(j)->m_tau_maximal_fin_paroi, geom[k++], 1e-12);
  }
}

// No load: no stress, the maximum 0 and the last wall named.
TEST_F(CisContraintes, SansCharge) {
  cis_cisaillement_section s;
  caisson_carre(s, 0, 0);
  ecrire([&] { s.cis_calcul_et_edition_contraintes_sous_chargements("Nul", false, 0, 0, 0); });
  EXPECT_EQ(s.m_tau_maximal, 0.0);
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(s.cis_get_pt_paroi(j)->m_tau_maximal_debut_paroi, 0.0);
    EXPECT_EQ(s.cis_get_pt_paroi(j)->m_tau_maximal_fin_paroi, 0.0);
  }
  EXPECT_TRUE(contient_ligne(txt_, "    ==> Contrainte tangente maximale(**) :0.0000         Pour la paroi:14"));
}

// A torque on an open section: no mean stress, |C| (e1 + e2) / (2 K_t) at both
// ends of every wall, K_t = sum L (e1 + e2)(e12 + e22)/12.
TEST_F(CisContraintes, TorsionDUneSectionOuverte) {
  cis_cisaillement_section s;
  const std::vector<paroi_essai> parois{{1, 2, 0.02, 0.01}, {2, 3, 0.012, 0.012}, {3, 4, 0.02, 0.02}};
  analyser(s, {{0.3, 0.4}, {0, 0.4}, {0, -0.4}, {0.3, -0.4}}, parois);
  const double lg[] = {0.3, 0.8, 0.3};
  double kt = 0;
  for (int j = 0; j < 3; ++j)
    kt += lg[j] * (parois[j].e1 + parois[j].e2) * (parois[j].e1 * parois[j].e1 + parois[j].e2 * parois[j].e2) / 12;
  const double couple = -3.0;
  ecrire([&] { s.cis_calcul_et_edition_contraintes_sous_chargements("T", false, 0, 0, couple); });
  for (int j = 1; j <= 3; ++j) {
    const double tau = std::fabs(couple) * (parois[j - 1].e1 + parois[j - 1].e2) / (2 * kt);
    EXPECT_NEAR(s.cis_get_pt_paroi(j)->m_tau_maximal_debut_paroi, tau, 1e-9 * tau);
    EXPECT_NEAR(s.cis_get_pt_paroi(j)->m_tau_maximal_fin_paroi, tau, 1e-9 * tau);
  }
  // The thickest wall carries the largest stress: it is named.
  EXPECT_NE(txt_.find("Pour la paroi:3\n"), std::string::npos);
}

// Shear forces through the shear centre of a channel: no torsion stress, so no
// stress at all at the free tips of its flanges; off the shear centre the torque
// adds a stress everywhere.
TEST_F(CisContraintes, EffortsAuCentreDeTorsion) {
  cis_cisaillement_section s;
  analyser(s, {{0.3, 0.4}, {0, 0.4}, {0, -0.4}, {0.3, -0.4}}, {{1, 2, 0.02, 0.02}, {2, 3, 0.012, 0.012}, {3, 4, 0.02, 0.02}});
  const double yc = s.m_centre_torsion_rep_principal_curv_final_y;
  const double zc = s.m_centre_torsion_rep_principal_curv_final_z;
  const double ty = 0.7, tz = -2.0;
  ecrire([&] { s.cis_calcul_et_edition_contraintes_sous_chargements("SC", true, ty, tz, yc * tz - zc * ty); });
  EXPECT_TRUE(contient_ligne(txt_, "    - Cc =        0.0000") || contient_ligne(txt_, "    - Cc =       -0.0000"));
  EXPECT_NEAR(s.cis_get_pt_paroi(1)->m_tau_maximal_debut_paroi, 0.0, 1e-9);
  EXPECT_NEAR(s.cis_get_pt_paroi(3)->m_tau_maximal_fin_paroi, 0.0, 1e-9);
  EXPECT_GT(s.m_tau_maximal, 1.0);
  ecrire([&] { s.cis_calcul_et_edition_contraintes_sous_chargements("G", true, ty, tz, 0); });
  EXPECT_GT(s.cis_get_pt_paroi(1)->m_tau_maximal_debut_paroi, 1.0);
}

// A channel of constant thickness t (flanges of width b towards +y, web of
// height h) under shear forces through its shear centre, against the elementary
// flow q = V S / I of thin walls: a force F_Z gives nothing at the flange tips
// and F_Z b t (h/2) / I_y along the web ends, |q| / t being the stress; a force
// F_Y (along the axis of symmetry) gives t b (b/2 - y_G) / I_z at both web
// ends, with y_G = b2 / (2 b + h) and I_z = h t y_G2 + 2 (t b3/12 + b t (b/2 - y_G)2).
// The largest stress reported is the largest of these wall-end values.
TEST_F(CisContraintes, ProfilEnUContreLesFluxElementaires) {
  const double b = 1.0, h = 2.0, t = 0.05;
  const double iy = 2 * b * t * (h / 2) * (h / 2) + t * h * h * h / 12;
  const double yg = b * b / (2 * b + h);
  const double iz = h * t * yg * yg + 2 * (t * b * b * b / 12 + b * t * (b / 2 - yg) * (b / 2 - yg));
  const double tau_z = b * t * (h / 2) / iy / t;
  const double tau_y = t * b * (b / 2 - yg) / iz / t;
  for (const int direction : {1, 2}) {
    SCOPED_TRACE(direction);
    cis_cisaillement_section s;
    analyser(s, {{b, h / 2}, {0, h / 2}, {0, -h / 2}, {b, -h / 2}}, {{1, 2, t, t}, {2, 3, t, t}, {3, 4, t, t}});
    const double ty = direction == 1 ? 1.0 : 0.0, tz = direction == 2 ? 1.0 : 0.0;
    const double yc = s.m_centre_torsion_rep_principal_curv_final_y;
    const double zc = s.m_centre_torsion_rep_principal_curv_final_z;
    ecrire([&] { s.cis_calcul_et_edition_contraintes_sous_chargements("U", true, ty, tz, yc * tz - zc * ty); });
    const double tau = direction == 1 ? tau_y : tau_z;
    EXPECT_NEAR(s.cis_get_pt_paroi(1)->m_tau_maximal_debut_paroi, 0.0, 1e-9);
    EXPECT_NEAR(s.cis_get_pt_paroi(1)->m_tau_maximal_fin_paroi, tau, 1e-9 * tau);
    EXPECT_NEAR(s.cis_get_pt_paroi(2)->m_tau_maximal_debut_paroi, tau, 1e-9 * tau);
    EXPECT_NEAR(s.cis_get_pt_paroi(2)->m_tau_maximal_fin_paroi, tau, 1e-9 * tau);
    EXPECT_NEAR(s.cis_get_pt_paroi(3)->m_tau_maximal_debut_paroi, tau, 1e-9 * tau);
    EXPECT_NEAR(s.cis_get_pt_paroi(3)->m_tau_maximal_fin_paroi, 0.0, 1e-9);
    EXPECT_NEAR(s.m_tau_maximal, tau, 1e-9 * tau);
  }
  // The note rounds them as the "CISA" case of these dimensions prints them.
  EXPECT_NEAR(tau_z, 7.5, 1e-12);
  EXPECT_NEAR(tau_y, 12.0, 1e-12);
}
