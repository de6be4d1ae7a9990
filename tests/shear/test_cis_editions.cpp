// The results of an analysed section in the note: the wall listing and the
// characteristics with their per-wall tables, line by line, the values
// against the thin-wall closed forms of a channel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "commun/textes_test.hpp"
#include "note/outils_note.hpp"
#include "outils_cisaillement.hpp"

namespace {

// Channel of flanges b = 1 (towards +y) and web h = 2, t = 0.1 everywhere:
// points 1 (1, 1), 2 (0, 1), 3 (0, -1), 4 (1, -1); walls top flange, web, bottom flange.
void profil_en_u(cis_cisaillement_section& s) {
  analyser(s, {{1, 1}, {0, 1}, {0, -1}, {1, -1}}, {{1, 2, 0.1, 0.1}, {2, 3, 0.1, 0.1}, {3, 4, 0.1, 0.1}});
}

}  // namespace

class CisEditions : public NoteDouble {};

// The wall listing: numbers right-justified in 8 (a longer one keeps its first
// 8 characters), coordinates and thicknesses as given in 14, in fixed widths;
// a wall whose ends differ by less than 0.5 % shows its given thicknesses, not
// the mean the analysis uses.
TEST_F(CisEditions, ListeDesParois) {
  cis_cisaillement_section s;
  charger(s, {{1, 1}, {0, 1}, {0, -1}, {1, -1}}, {{1, 2, 0.1, 0.1004}, {2, 3, 0.02, 0.02}, {3, 4, 0.1, 0.1}}, 7);
  s.cis_get_pt_point_jonction(4)->m_no_externe_point = 123456789;
  bool erreur = false;
  s.cis_calcul_cisaillement_torsion(erreur);
  ASSERT_FALSE(erreur);
  ASSERT_EQ(s.cis_get_pt_paroi(1)->m_type_paroi, 1);
  ecrire([&] { s.cis_editer_parois_minces("U12"); });
  const std::vector<std::string> l = lignes_de(txt_);
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[0], "      1. Points de jonction parois equivalentes - section U12   ");
  EXPECT_NE(txt_.find("      point(*)       Coordonnee   Y               Z\n"), std::string::npos);
  EXPECT_NE(txt_.find("Connectivite et epaisseurs parois equivalentes - section U12   \n"), std::string::npos);
  EXPECT_NE(txt_.find("\n      Paroi(*)    Numero point ori.           Ext.    Epaisseur ori.         ext.\n"),
            std::string::npos);
  const std::vector<std::string> attendu = {
      "       1" "           " "        1.0000" "  " "        1.0000",
      "       2" "           " "        0.0000" "  " "        1.0000",
      "       3" "           " "        0.0000" "  " "       -1.0000",
      "12345678" "           " "        1.0000" "  " "       -1.0000",
      "       7" "              " "       1" "       " "       2" "   " "        0.1000" "  " "        0.1004",
      "       8" "              " "       2" "       " "       3" "   " "        0.0200" "  " "        0.0200",
      "       9" "              " "       3" "       " "12345678" "   " "        0.1000" "  " "        0.1000",
  };
  EXPECT_EQ(puces(txt_), attendu);
  EXPECT_EQ(attendu[0].size(), 49u);
  EXPECT_EQ(attendu[4].size(), 78u);
}

// The 16 characteristics of the channel: each label with its component, only
// K_t in the general form; closed forms of thin-wall theory: A = (2b + h) t,
// y_G = b2/(2b + h), I_Y = t h3/12 + b t h2/2, I_Z = 2 t b3/3 - A y_G2, shear
// centre e = 3 b2/(6b + h) behind the web, K_t = K_0 = (2b + h) t3/3,
// I_w = t b3 h2 (3b + 2h) / (12 (6b + h)), I_pt = 2 b t (h/2)2 + h t e2.
TEST_F(CisEditions, Caracteristiques) {
  cis_cisaillement_section s;
  profil_en_u(s);
  ecrire([&] { s.cis_editer_caracteristiques_parois_minces("Titre non ecrit", "U"); });
  EXPECT_EQ(txt_.find("Titre non ecrit"), std::string::npos);
  EXPECT_EQ(lignes_de(txt_)[0], "      1. Caracteristiques cisaillement - section U   ");
  const double b = 1, h = 2, t = 0.1;
  const double e = 3 * b * b / (6 * b + h);
  const double kt = (2 * b + h) * t * t * t / 3;
  const struct {
    const char* libelle;
    double composante;
    double forme_fermee;  // NAN where the component alone is the reference
  } cas[] = {
      {"Centre gravite (*)                  - Ycg : ", s.m_y_cg_curv_final, b * b / (2 * b + h)},
      {"Centre gravite (*)                  - Zcg : ", s.m_z_cg_curv_final, 0},
      {"Angle axe Y principal (*) (deg)     - Al  : ", s.m_angle_alpha_curv_final, 0},
      {"Inertie Principale (*)              - IY  : ", s.m_i_y_principal_curv_final, t * h * h * h / 12 + b * t * h * h / 2},
      {"Inertie Principale (*)              - IZ  : ", s.m_i_z_principal_curv_final,
       2 * t * b * b * b / 3 - (2 * b + h) * t * std::pow(b * b / (2 * b + h), 2)},
      {"Centre Torsion en repere principal  - Y   : ", s.m_centre_torsion_rep_principal_curv_final_y,
       -e - b * b / (2 * b + h)},
      {"Centre Torsion en repere principal  - Z   : ", s.m_centre_torsion_rep_principal_curv_final_z, 0},
      {"Centre Torsion en repere initial    - Y   : ", s.m_centre_torsion_rep_travail_y, -e},
      {"Centre Torsion en repere initial    - Z   : ", s.m_centre_torsion_rep_travail_z, 0},
      {"Section reduite principale          - AY  : ", s.m_section_reduite_effort_tranchant_y, NAN},
      // Force along the web: I_Y2 / int S2/t ds = 0.2667^2 / (t h2 b3/6 + web) = 1/6.
      {"Section reduite principale          - AZ  : ", s.m_section_reduite_effort_tranchant_z, 1.0 / 6},
      {"Inertie Torsion Totale              - Kt  : ", s.m_inertie_torsion_totale, kt},
      {"Inertie Torsion Antisymetrique      - K0  : ", s.m_inertie_torsion_antisymetrique_k0, kt},
      {"Inertie Torsion Symetrique          - K1  : ", s.m_inertie_torsion_fermee_k1, 0},
      {"Inertie Sectorielle principale      - Iw  : ", s.m_inertie_sectorielle,
       t * b * b * b * h * h * (3 * b + 2 * h) / (12 * (6 * b + h))},
      {"Inertie Polaire Tangente            - Ipt : ", s.m_inertie_polaire_tangente,
       2 * b * t * (h / 2) * (h / 2) + h * t * e * e},
  };
  const std::vector<std::string> items = puces(txt_);
  ASSERT_GE(items.size(), 16u);
  for (std::size_t k = 0; k < 16; ++k) {
    SCOPED_TRACE(cas[k].libelle);
    const std::string& item = items[k];
    ASSERT_EQ(item.substr(0, 44), cas[k].libelle);
    ASSERT_LE(item.size(), 59u);
    const double v = std::strtod(item.c_str() + 44, nullptr);
    const bool generale = k == 11;
    // Fixed notation prints 4 decimals; the general form 5 significant digits.
    const double tol = generale ? 0.5e-4 * std::fabs(cas[k].composante) : 0.5e-4;
    EXPECT_NEAR(v, cas[k].composante, tol);
    if (!std::isnan(cas[k].forme_fermee)) {
      EXPECT_NEAR(v, cas[k].forme_fermee, tol + 1e-12);
    }
    EXPECT_EQ(item.find('E') != std::string::npos, generale);
  }
  EXPECT_EQ(items[11].substr(44), "0.13333E-02");
  EXPECT_EQ(items[12].substr(44), "0.0013");
  EXPECT_NE(txt_.find(" (*)  - Il s agit ici des valeurs obtenues par int\xE9gration curviligne le long des parois"),
            std::string::npos);
}

// The per-wall tables: the sectorial coordinates of each wall's two points, the
// flows with the columns headed Flux Y holding those of a force along Y
// (orth_z) and those headed Flux Z a force along Z (orth_y), then the torsion
// flow and tau 2; the legends.
TEST_F(CisEditions, TableauxParParoi) {
  cis_cisaillement_section s;
  profil_en_u(s);
  // Values chosen so that every column differs from the others.
  cis_paroi& w = *s.cis_get_pt_paroi(2);
  w.m_flux_cisaillement_ori_orth_z = 1.25;
  w.m_flux_cisaillement_ext_orth_z = -2.5;
  w.m_flux_cisaillement_ori_orth_y = 3.125;
  w.m_flux_cisaillement_ext_orth_y = 4;
  w.m_flux_torsion = 0;
  w.m_contrainte_torsion_antisymetrique_tau_2 = 12345.5;
  w.m_pt_point_debut_paroi->m_aire_sectorielle_principale = 0.375;
  w.m_pt_point_fin_paroi->m_aire_sectorielle_principale = -0.375;
  ecrire([&] { s.cis_editer_caracteristiques_parois_minces("", "U"); });
  const std::vector<std::string> items = puces(txt_);
  ASSERT_EQ(items.size(), 16u + 3 + 1 + 3 + 3);
  EXPECT_EQ(items[17], "       2" "          0.3750" "         -0.3750");
  EXPECT_EQ(items[17].size(), 40u);
  EXPECT_EQ(items[19], " As           : Aire sectorielle principale \xE0 l'origine et \xE0 l'extremite de la paroi");
  EXPECT_EQ(items[21], "       2" "          1.2500" "         -2.5000" "          3.1250" "          4.0000"
                       "          0.0000" "      12345.5000");
  EXPECT_EQ(items[21].size(), 104u);
  EXPECT_EQ(items[25], " Tau 2        : contrainte maximale  de cisaillement antisymetrique de torsion dans la paroi");
  EXPECT_NE(txt_.find("\n      Paroi(*)    As ori.         As ext\n"), std::string::npos);
  EXPECT_NE(txt_.find("\n      Paroi(*)  Flux Y ori          ext         Flux Z ori            ext        Flux torsion"
                      "        Tau 2\n"),
            std::string::npos);
  EXPECT_NE(txt_.find("\n(*) : L\xE9gende\n"), std::string::npos);
  EXPECT_TRUE(erreurs_html(html_).empty());
}

// A section never analysed lists every value as not given, cut to its field.
TEST_F(CisEditions, ValeursNonRenseignees) {
  cis_cisaillement_section s;
  charger(s, {{0, 0}, {1, 0}}, {{1, 2, 0.1, 0.1}});
  ecrire([&] { s.cis_editer_caracteristiques_parois_minces("", "X"); });
  const std::vector<std::string> items = puces(txt_);
  EXPECT_EQ(items[0].substr(44), "Non renseigne");
  EXPECT_EQ(items[11].substr(44), "Non renseigne");
  EXPECT_EQ(items[16], "       1" "   Non renseigne" "   Non renseigne");
}
