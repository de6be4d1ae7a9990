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
#include "reader/vek_utilit.hpp"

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
  // The HTML note holds the rows as table cells.
  EXPECT_NE(html_.find("    <TD>14</TD>\n    <TD>4.9342</TD>\n"), std::string::npos) << html_;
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

// The wall named with the largest stress: a flat plate from y = -1 to 1 cut
// at 0, under a force along it, peaks at the cut, q / t on each side of it.
// Thicknesses that differ by less than the rounding of single-precision loads
// (2^-24) are a tie, as the rounding of a symmetric section's place leaves
// it: the last wall is named. A larger difference names the thinner wall.
TEST_F(CisContraintes, ParoiDeLaContrainteMaximale) {
  struct cas {
    double rapport;  // of the second wall's thickness to the first's
    int paroi;
  };
  const cas table[] = {{1, 2}, {1 + 1e-12, 2}, {1 - 1e-12, 2}, {1 + 1e-6, 1}, {1 - 1e-6, 2}};
  for (const cas& c : table) {
    cis_cisaillement_section s;
    analyser(s, {{-1, 0}, {0, 0}, {1, 0}}, {{1, 2, 0.01, 0.01}, {2, 3, 0.01 * c.rapport, 0.01 * c.rapport}});
    ecrire([&] { s.cis_calcul_et_edition_contraintes_sous_chargements("Long", false, 1, 0, 0); });
    EXPECT_NEAR(s.m_tau_maximal, 75, 1e-3) << c.rapport;  // 1.5 V / A
    const std::string ligne = "    ==> Contrainte tangente maximale(**) :" +
                              std::string(vek_chaine_flux(s.m_tau_maximal).vue()) + " Pour la paroi:" +
                              std::to_string(c.paroi);
    EXPECT_TRUE(contient_ligne(txt_, ligne)) << c.rapport << txt_;
    s.cis_detruire_section();
  }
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
// The largest stress reported is the peak inside the walls, V S_max / (I t) with
// S_max the first moment of the part beyond the neutral axis: mid-web for F_Z,
// S = b t h/2 + t (h/2)2/2; for F_Y the flange where Y = 0, at b - y_G from its
// tip, S = t (b - y_G)2 / 2, larger than the web-end value t b (b/2 - y_G).
TEST_F(CisContraintes, ProfilEnUContreLesFluxElementaires) {
  const double b = 1.0, h = 2.0, t = 0.05;
  const double iy = 2 * b * t * (h / 2) * (h / 2) + t * h * h * h / 12;
  const double yg = b * b / (2 * b + h);
  const double iz = h * t * yg * yg + 2 * (t * b * b * b / 12 + b * t * (b / 2 - yg) * (b / 2 - yg));
  const double tau_z = b * t * (h / 2) / iy / t;
  const double tau_y = t * b * (b / 2 - yg) / iz / t;
  const double pic_z = (b * t * h / 2 + t * (h / 2) * (h / 2) / 2) / iy / t;
  const double pic_y = t * (b - yg) * (b - yg) / 2 / iz / t;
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
    const double pic = direction == 1 ? pic_y : pic_z;
    EXPECT_NEAR(s.m_tau_maximal, pic, 1e-9 * pic);
    // The web for F_Z; for F_Y both flanges peak alike.
    EXPECT_NE(txt_.find(direction == 1 ? "Pour la paroi:" : "Pour la paroi:2\n"), std::string::npos);
    if (direction == 1) {
      EXPECT_TRUE(txt_.find("Pour la paroi:1\n") != std::string::npos ||
                  txt_.find("Pour la paroi:3\n") != std::string::npos);
    }
  }
  // The note rounds them as the "CISA" case of these dimensions prints them:
  // 1 x 0.075 / (0.13333 x 0.05) = 11.25 at mid-web, 0.28125 / 0.020833 = 13.5.
  EXPECT_NEAR(tau_z, 7.5, 1e-12);
  EXPECT_NEAR(tau_y, 12.0, 1e-12);
  EXPECT_NEAR(pic_z, 11.25, 1e-12);
  EXPECT_NEAR(pic_y, 13.5, 1e-12);
}

// The largest stress of a load case through the shear centre against V S_max /
// (I t) at the neutral axis, for an I (flanges split at the web: 2 t_f by 2,
// web 2 x t_w, I_y = 2 b t_f (h/2)2 + t_w h3/12, S_max = b t_f h/2 + t_w (h/2)2/2
// = 0.12, 13.235 for V = 1) and for the same I with its web split at mid-height:
// there each half-web peaks at its end on the neutral axis, so the largest
// stress is exactly the largest wall-end value, nothing inside is added and the
// later half-web (wall 6) is named on the tie.
TEST_F(CisContraintes, ProfilEnIPicAuCentreDeLAme) {
  const double b = 2.0, h = 2.0, tf = 0.05, tw = 0.04;
  const double iy = 2 * b * tf * (h / 2) * (h / 2) + tw * h * h * h / 12;
  const double pic = (b * tf * h / 2 + tw * (h / 2) * (h / 2) / 2) / iy / tw;
  EXPECT_NEAR(pic, 0.12 / (0.68 / 3 * 0.04), 1e-12);
  const std::vector<point_essai> points{{-1, 1}, {0, 1}, {1, 1}, {-1, -1}, {0, -1}, {1, -1}, {0, 0}};
  const std::vector<paroi_essai> ame_entiere{{1, 2, tf, tf}, {2, 3, tf, tf}, {4, 5, tf, tf}, {5, 6, tf, tf},
                                             {5, 2, tw, tw}};
  const std::vector<paroi_essai> ame_coupee{{1, 2, tf, tf}, {2, 3, tf, tf}, {4, 5, tf, tf}, {5, 6, tf, tf},
                                            {5, 7, tw, tw}, {7, 2, tw, tw}};
  for (const bool coupee : {false, true}) {
    SCOPED_TRACE(coupee);
    cis_cisaillement_section s;
    if (coupee)
      analyser(s, points, ame_coupee);
    else
      analyser(s, {points.begin(), points.end() - 1}, ame_entiere);
    const double yc = s.m_centre_torsion_rep_principal_curv_final_y;
    ecrire([&] { s.cis_calcul_et_edition_contraintes_sous_chargements("I", true, 0, 1, yc); });
    EXPECT_NEAR(s.m_tau_maximal, pic, 1e-9 * pic);
    double extremites = 0;
    for (int j = 1; j <= s.m_nb_parois; ++j)
      extremites = std::max({extremites, s.cis_get_pt_paroi(j)->m_tau_maximal_debut_paroi,
                             s.cis_get_pt_paroi(j)->m_tau_maximal_fin_paroi});
    EXPECT_EQ(s.m_tau_maximal_extremites, extremites);
    if (coupee) {
      EXPECT_EQ(s.m_tau_maximal, extremites);
      EXPECT_NE(txt_.find("Pour la paroi:6\n"), std::string::npos);
    } else {
      // The web ends give V b t_f (h/2) / (I t_w) = 11.03 only.
      EXPECT_NEAR(extremites, b * tf * (h / 2) / iy / tw, 1e-9);
      EXPECT_NE(txt_.find("Pour la paroi:5\n"), std::string::npos);
    }
  }
}

// A closed box of mean-line sides b = 2 (along y) and h = 1, thickness t,
// centred at the origin, walls counterclockwise from (-1, -0.5). Under F_Z
// through its centre the flow is zero where the flanges cross the axis of
// symmetry, so at mid-web q = V (t (b/2)(h/2) + t (h/2)2/2) / I_y = 0.03125 /
// 0.058333 and at the corners V t (b/2)(h/2) / I_y. With a torque C as well the
// Bredt flow C (K_1/K_t) / (2 b h), K_1 = 4 (b h)2 t / (2 (b + h)),
// K_0 = 2 (b + h) t3 / 3, runs up one web and down the other: on the web where
// it adds, |tau_a| + (q_mid + q_C) / t with tau_a = -C t / K_t.
TEST_F(CisContraintes, CaissonFermePicAuMilieuDesAmes) {
  const double b = 2.0, h = 1.0, t = 0.05;
  const double iy = 2 * b * t * (h / 2) * (h / 2) + 2 * t * h * h * h / 12;
  const double q_mi_ame = (t * (b / 2) * (h / 2) + t * (h / 2) * (h / 2) / 2) / iy;
  const double q_coin = t * (b / 2) * (h / 2) / iy;
  const double k1 = 4 * (b * h) * (b * h) * t / (2 * (b + h));
  const double kt = k1 + 2 * (b + h) * t * t * t / 3;
  cis_cisaillement_section s;
  analyser(s, {{-1, -0.5}, {1, -0.5}, {1, 0.5}, {-1, 0.5}},
           {{1, 2, t, t}, {2, 3, t, t}, {3, 4, t, t}, {4, 1, t, t}});
  for (const double couple : {0.0, 0.5, -0.5}) {
    SCOPED_TRACE(couple);
    ecrire([&] { s.cis_calcul_et_edition_contraintes_sous_chargements("B", true, 0, 1, couple); });
    const double q_c = std::fabs(couple) * (k1 / kt) / (2 * b * h);
    const double pic = std::fabs(couple) * t / kt + (q_mi_ame + q_c) / t;
    EXPECT_NEAR(s.m_tau_maximal, pic, 1e-9 * pic);
    EXPECT_NEAR(s.m_tau_maximal_extremites, std::fabs(couple) * t / kt + (q_coin + q_c) / t, 1e-9 * pic);
  }
  EXPECT_NEAR(q_mi_ame / t, 10.714285714285714, 1e-9);
}

// A tee whose stem tapers from 0.06 at the flange to 0.02 at its free tip,
// under F_Z = 1 through its shear centre: the stem's flow from its free tip is
// q(s) = -(1/I_y) int_0^s (z - z_G) t du, its stress |q|/t peaks inside the
// stem (not at the neutral axis, t varying). Reference: centroid, inertia and
// flow by the trapezoidal rule on a fine grid written here, the peak by
// sampling that grid; the flange's root value is its closed form.
TEST_F(CisContraintes, AmeEffileePicInterieur) {
  const double b = 1.0, h = 1.2, tf = 0.03, t_pointe = 0.02, t_racine = 0.06;
  const int n = 200000;
  const double ds = h / n;
  const auto t_ame = [&](double u) { return t_pointe + (t_racine - t_pointe) * u / h; };  // u from the tip
  const auto z_ame = [&](double u) { return -h + u; };
  // Centroid and inertia (the flange lies on z = 0).
  double aire = b * tf, moment = 0, inertie = 0;
  for (int k = 0; k < n; ++k) {
    const double u0 = k * ds, u1 = u0 + ds;
    aire += (t_ame(u0) + t_ame(u1)) / 2 * ds;
    moment += (z_ame(u0) * t_ame(u0) + z_ame(u1) * t_ame(u1)) / 2 * ds;
  }
  const double zg = moment / aire;
  inertie = b * tf * zg * zg;
  for (int k = 0; k < n; ++k) {
    const double u0 = k * ds, u1 = u0 + ds;
    const auto f = [&](double u) { return (z_ame(u) - zg) * (z_ame(u) - zg) * t_ame(u); };
    inertie += (f(u0) + f(u1)) / 2 * ds;
  }
  double q = 0, pic = 0, fin = 0;
  for (int k = 0; k < n; ++k) {
    const double u0 = k * ds, u1 = u0 + ds;
    q += ((z_ame(u0) - zg) * t_ame(u0) + (z_ame(u1) - zg) * t_ame(u1)) / 2 * ds / inertie;
    pic = std::max(pic, std::fabs(q) / t_ame(u1));
    fin = std::fabs(q) / t_ame(u1);
  }
  const double racine_aile = (b / 2) * std::fabs(zg) / inertie;
  ASSERT_GT(pic, 1.05 * std::max(fin, racine_aile));

  cis_cisaillement_section s;
  analyser(s, {{-b / 2, 0}, {b / 2, 0}, {0, 0}, {0, -h}},
           {{1, 3, tf, tf}, {2, 3, tf, tf}, {4, 3, t_pointe, t_racine}});
  EXPECT_NEAR(s.m_i_y_principal_curv_final, inertie, 1e-9 * inertie);
  const double yc = s.m_centre_torsion_rep_principal_curv_final_y;
  ecrire([&] { s.cis_calcul_et_edition_contraintes_sous_chargements("T", true, 0, 1, yc); });
  EXPECT_NEAR(s.cis_get_pt_paroi(3)->m_tau_maximal_fin_paroi, fin, 1e-7 * fin);
  EXPECT_NEAR(s.m_tau_maximal, pic, 1e-7 * pic);
  EXPECT_NE(txt_.find("Pour la paroi:3\n"), std::string::npos);
  // The same stem given from its root (ends swapped): the same peak.
  cis_cisaillement_section inverse;
  analyser(inverse, {{-b / 2, 0}, {b / 2, 0}, {0, 0}, {0, -h}},
           {{1, 3, tf, tf}, {2, 3, tf, tf}, {3, 4, t_racine, t_pointe}});
  ecrire([&] { inverse.cis_calcul_et_edition_contraintes_sous_chargements("T", true, 0, 1, yc); });
  EXPECT_NEAR(inverse.m_tau_maximal, pic, 1e-7 * pic);
}

// A wall whose stored end flow does not follow from its start flow and its
// geometry (here altered by a thousandth) is not followed along its length:
// the largest stress falls back to the wall-end values.
TEST_F(CisContraintes, FluxIncoherentsExtremitesSeules) {
  cis_cisaillement_section s;
  analyser(s, {{1, 1}, {0, 1}, {0, -1}, {1, -1}}, {{1, 2, 0.05, 0.05}, {2, 3, 0.05, 0.05}, {3, 4, 0.05, 0.05}});
  const double yc = s.m_centre_torsion_rep_principal_curv_final_y;
  ecrire([&] { s.cis_calcul_et_edition_contraintes_sous_chargements("U", true, 0, 1, yc); });
  EXPECT_NEAR(s.m_tau_maximal, 11.25, 1e-9);
  s.m_les_parois[1].m_flux_cisaillement_ext_orth_y *= 1.001;
  ecrire([&] { s.cis_calcul_et_edition_contraintes_sous_chargements("U", true, 0, 1, yc); });
  EXPECT_EQ(s.m_tau_maximal, s.m_tau_maximal_extremites);
  EXPECT_NEAR(s.m_tau_maximal, 7.5 * 1.001, 1e-9);
}

// A load case whose stresses overflow is refused whole, before anything of it
// is written: the square box under a torque C has the largest stress
// C (K_1/K_t)/(2 A t) + C t/K_t (Bredt's closed flow, A = 1, t = 0.1, K_1 = 0.1,
// K_t = K_1 + 4 t3/3), about 5.92 C: C = 1E307 is written, 1E308, an infinite
// or an undefined torque are not.
TEST_F(CisContraintes, ChargementNonFiniRefuse) {
  const double t = 0.1, k1 = 0.1, kt = k1 + 4 * t * t * t / 3;
  const double nan = std::nan("");
  const struct {
    double couple;
    bool ecrit;
  } cas[] = {{1e307, true}, {1e308, false}, {HUGE_VAL, false}, {nan, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.couple);
    cis_cisaillement_section s;
    caisson_carre(s, 0, 0);
    bool ecrit = false;
    ecrire([&] {
      const cis_issue_chargement issue =
          s.cis_calcul_et_edition_contraintes_sous_chargements("C", false, 0, 0, c.couple);
      ecrit = issue.refus_cas == cis_issue_chargement::refus::aucun;
      if (!ecrit) {
        EXPECT_EQ(issue.refus_cas, cis_issue_chargement::refus::non_fini);
      }
    });
    EXPECT_EQ(ecrit, c.ecrit);
    if (c.ecrit) {
      EXPECT_NEAR(s.m_tau_maximal, c.couple * (k1 / kt / (2 * t) + t / kt), 1e-9 * s.m_tau_maximal);
      EXPECT_FALSE(txt_.empty());
    } else {
      EXPECT_EQ(txt_, "");
      EXPECT_EQ(s.m_tau_maximal, 0.0);  // the earlier value, none here
    }
  }
}

// A shear force along a principal axis of no inertia refuses the load case,
// that axis handed back and nothing written, instead of a run without it: a
// plate L = 0.2 long and t = 0.01 thick has I = 0 about its own line. A force
// along the plate is carried, one across it is not, in either frame, and a
// torque alone always is. A force along a plate at 53.13 degrees (a 3-4-5
// triangle), given in the working frame, leaves only rounding across it; so
// does one along a plate to (0.3, 0.7) with its coordinates and forces read
// in single precision, as commands read them (some 2e-9 across it, while
// 0.0800001 in place of 0.08 leaves 6e-8, a force across). Each
// case adds the torque 0.001; the carried ones, through the plate's centroid
// (its shear centre), give the largest of the mid-length flow 1.5 V / (L t)
// (V = 1: 750; V = 0.1: 75) and the open-wall torsion stress C t / K,
// K = L t3 / 3 (C = 0.001: 150). Dropped, the force across the plate would
// leave that 150 written.
TEST_F(CisContraintes, EffortSurAxeSansInertie) {
  const int y = cis_cisaillement_section::coordonnees_y;
  const int z = cis_cisaillement_section::coordonnees_z;
  const double k = 0.2 * 0.01 * 0.01 * 0.01 / 3;
  const double tau_couple = 0.001 * 0.01 / k;
  // The plate read in single precision: V / L = 0.1 to rounding; the force,
  // at the origin, misses the centroid (0.15, 0.35) by the rounding of its
  // direction, which adds its moment about it to the torque.
  const point_essai simple{double(0.3f), double(0.7f)};
  const double l_simple = std::hypot(simple.y, simple.z);
  const double c_simple = 0.001 + double(0.03f) * simple.z / 2 - double(0.07f) * simple.y / 2;
  const double tau_simple = 1.5 * std::hypot(double(0.03f), double(0.07f)) / (l_simple * 0.01) +
                            c_simple * 0.01 / (l_simple * 0.01 * 0.01 * 0.01 / 3);
  const struct {
    const char* nom;
    point_essai fin;
    bool brut;
    double ty, tz;
    int axe;
    double tau;  // largest stress when carried
  } cas[] = {
      {"horizontal, le long", {0.2, 0}, true, 1, 0, 0, 750 + tau_couple},
      {"horizontal, en travers", {0.2, 0}, true, 0, 1, z, 0},
      {"horizontal, en travers, geometrique", {0.2, 0}, false, 1e-3, -1e-6, z, 0},
      {"vertical, en travers", {0, 0.2}, false, 1, 0, y, 0},
      {"vertical, le long", {0, 0.2}, false, 0, 1, 0, 750 + tau_couple},
      {"couple seul", {0.2, 0}, true, 0, 0, 0, tau_couple},
      {"incline, le long", {0.12, 0.16}, false, 0.06, 0.08, 0, 75 + tau_couple},
      {"incline, en travers", {0.12, 0.16}, false, 0.08, -0.06, y, 0},
      {"incline, presque le long", {0.12, 0.16}, false, 0.06, 0.0800001, y, 0},
      {"incline, lu en simple precision", simple, false, double(0.03f), double(0.07f), 0, tau_simple},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    cis_cisaillement_section s;
    analyser(s, {{0, 0}, c.fin}, {{1, 2, 0.01, 0.01}});
    cis_issue_chargement issue;
    ecrire([&] { issue = s.cis_calcul_et_edition_contraintes_sous_chargements("T", c.brut, c.ty, c.tz, 0.001); });
    EXPECT_EQ(issue.axe, c.axe);
    if (c.axe != 0) {
      EXPECT_EQ(issue.refus_cas, cis_issue_chargement::refus::effort_sans_inertie);
      EXPECT_EQ(txt_, "");
      EXPECT_EQ(s.m_tau_maximal, 0.0);
      EXPECT_EQ(s.cis_get_pt_paroi(1)->m_tau_maximal_debut_paroi, cis_paroi{}.m_tau_maximal_debut_paroi);
    } else {
      EXPECT_EQ(issue.refus_cas, cis_issue_chargement::refus::aucun);
      EXPECT_NEAR(s.m_tau_maximal, c.tau, 1e-9 * c.tau);
    }
  }
}
