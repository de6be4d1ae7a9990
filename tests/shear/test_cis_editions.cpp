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
    // K_t and every value below 1 in magnitude in the general form, 5
    // significant digits; the others in fixed notation, 4 decimals.
    // A value zero in theory reads 0.0000, whatever rounding the analysis left.
    if (cas[k].forme_fermee == 0) {
      EXPECT_LT(std::fabs(cas[k].composante), 1e-14);
      EXPECT_EQ(item.substr(44), "0.0000");
      continue;
    }
    const bool generale = k == 11 || std::fabs(cas[k].composante) < 1;
    const double tol = generale ? 0.5e-4 * std::fabs(cas[k].composante) : 0.5e-4;
    EXPECT_NEAR(v, cas[k].composante, tol);
    if (!std::isnan(cas[k].forme_fermee)) {
      EXPECT_NEAR(v, cas[k].forme_fermee, tol + 1e-12);
    }
    if (generale) {
      EXPECT_EQ(item.find('E') != std::string::npos, std::fabs(cas[k].composante) < 0.1);
    }
    if (!generale) {
      EXPECT_EQ(item.size() - item.find('.'), 5u);
    }
  }
  EXPECT_EQ(items[11].substr(44), "0.13333E-02");
  EXPECT_EQ(items[12].substr(44), "0.13333E-02");
  // Between 0.1 and 1: five digits in fixed point.
  EXPECT_EQ(items[3].substr(44), "0.26667");
  EXPECT_EQ(items[5].substr(44), "-0.62500");
  EXPECT_NE(txt_.find(" (*)  - Il s agit ici des valeurs obtenues par int\xE9gration curviligne le long des parois"),
            std::string::npos);
}

// A rolled section in metres: its inertias, of some 1e-5 m4 and 1e-7 m6, and
// its reduced areas are printed with five significant digits (four decimals
// read 0.0000). References from thin-wall theory on the mid-line: I_Y = tw h3/12
// + tf b h2/2, I_Z = 2 tf b3/12, I_w = tf b3 h2/24, K_0 = (2 b tf3 + h tw3)/3,
// I_pt = 2 b tf (h/2)2 (the web's line holds the shear centre), A_Y = I_Z2 /
// int S2/t ds = 5 tf b/3 (flanges only), A_Z = I_Y2 / (tf h2 b3/24 + int over
// the web of (S_f + tw (h2/4 - z2)/2)2/tw dz), S_f = tf b h/2.
TEST_F(CisEditions, ProfileLamineEnMetres) {
  cis_cisaillement_section s;
  ipe_400(s);
  ecrire([&] { s.cis_editer_caracteristiques_parois_minces("", "IPE"); });
  const double b = ipe_b, tf = ipe_tf, tw = ipe_tw, h = ipe_h;
  const double i_y = tw * h * h * h / 12 + tf * b * h * h / 2;
  const double i_z = 2 * tf * b * b * b / 12;
  const double s_f = tf * b * h / 2, c = tw / 2;
  const double ame = (s_f * s_f * h + 2 * s_f * c * h * h * h / 6 + c * c * std::pow(h, 5) / 30) / tw;
  const struct {
    std::size_t rang;
    double composante, forme_fermee;
    const char* champ;  // the closed form with five significant digits
  } cas[] = {
      {3, s.m_i_y_principal_curv_final, i_y, "0.22288E-03"},
      {4, s.m_i_z_principal_curv_final, i_z, "0.13122E-04"},
      {9, s.m_section_reduite_effort_tranchant_y, 5 * tf * b / 3, "0.40500E-02"},
      {10, s.m_section_reduite_effort_tranchant_z, i_y * i_y / (tf * h * h * b * b * b / 24 + ame), "0.31970E-02"},
      {11, s.m_inertie_torsion_totale, (2 * b * tf * tf * tf + h * tw * tw * tw) / 3, "0.37719E-06"},
      {12, s.m_inertie_torsion_antisymetrique_k0, (2 * b * tf * tf * tf + h * tw * tw * tw) / 3, "0.37719E-06"},
      {13, s.m_inertie_torsion_fermee_k1, 0, "0.0000"},
      {14, s.m_inertie_sectorielle, tf * b * b * b * h * h / 24, "0.49005E-06"},
      {15, s.m_inertie_polaire_tangente, 2 * b * tf * (h / 2) * (h / 2), "0.18150E-03"},
  };
  const std::vector<std::string> items = puces(txt_);
  ASSERT_GE(items.size(), 16u);
  for (const auto& k : cas) {
    SCOPED_TRACE(items[k.rang]);
    EXPECT_NEAR(k.composante, k.forme_fermee, 1e-9 * std::fabs(k.forme_fermee) + 1e-15);
    EXPECT_EQ(items[k.rang].substr(44), k.champ);
  }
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

// In the HTML note, where runs of blanks collapse, every table of the listings
// is a bordered table: the column headings as its first row, one cell per
// value without its blanks; the text note keeps its heading paragraph and its
// fixed-width bullet lines (checked above), and the HTML note has neither.
TEST_F(CisEditions, TableauxEnColonnesDansLaNoteHtml) {
  cis_cisaillement_section s;
  profil_en_u(s);
  ecrire([&] {
    s.cis_editer_parois_minces("U");
    s.cis_editer_caracteristiques_parois_minces("", "U");
    // F_Z = 1 through the shear centre, 0.625 behind the centroid.
    s.cis_calcul_et_edition_contraintes_sous_chargements("T", true, 0, 1, -0.625);
  });
  const auto entete = [](const std::vector<std::string>& titres) {
    std::string t = "<center><TABLE class='table_donnees' BORDER=1>\n  <TR ALIGN=LEFT>\n";
    for (const std::string& x : titres) t += "    <TH>" + x + "</TH>\n";
    return t + "  </TR>\n";
  };
  const auto ligne = [](const std::vector<std::string>& cellules) {
    std::string t = "  <TR ALIGN=LEFT>\n";
    for (const std::string& x : cellules) t += "    <TD>" + x + "</TD>\n";
    return t + "  </TR>\n";
  };
  const struct {
    std::vector<std::string> titres;
    std::vector<std::string> premiere_ligne;
  } cas[] = {
      {{"point(*)", "Coordonnee Y", "Z"}, {"1", "1.0000", "1.0000"}},
      {{"Paroi(*)", "Numero point ori.", "Ext.", "Epaisseur ori.", "ext."}, {"1", "1", "2", "0.1000", "0.1000"}},
      {{"Paroi(*)", "As ori.", "As ext"}, {}},
      {{"Paroi(*)", "Flux Y ori", "ext", "Flux Z ori", "ext", "Flux torsion", "Tau 2"}, {}},
      {{"Paroi", "tau moyen ori.", "ext.", "tau antisymetrique", "tau max(**) ori.", "ext."}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.titres[1]);
    const std::size_t p = html_.find(entete(c.titres));
    ASSERT_NE(p, std::string::npos) << html_;
    if (!c.premiere_ligne.empty()) {
      EXPECT_EQ(html_.find(ligne(c.premiere_ligne), p), p + entete(c.titres).size());
    }
    // One row a wall or a point, then the end of the table.
    const std::size_t fin = html_.find("</TABLE></center>", p);
    std::size_t rangs = 0;
    for (std::size_t q = html_.find("<TR", p); q < fin; q = html_.find("<TR", q + 1)) ++rangs;
    EXPECT_EQ(rangs, 1u + (c.titres[0] == "point(*)" ? 4u : 3u));
  }
  // The bottom flange's stress at the web: V S / (I t) = 1 x (0.1 x 1 x 1) / (0.26667 x 0.1) = 3.75.
  EXPECT_NE(html_.find("  <TR ALIGN=LEFT>\n    <TD>3</TD>\n    <TD>-3.7500</TD>\n"), std::string::npos) << html_;
  EXPECT_EQ(html_.find("Coordonnee   Y"), std::string::npos);
  EXPECT_EQ(html_.find("<li>       1"), std::string::npos);
  EXPECT_TRUE(erreurs_html(html_).empty()) << erreurs_html(html_);
  // The text note writes the same tables as a heading paragraph and bullet rows.
  EXPECT_NE(txt_.find("\n      point(*)       Coordonnee   Y               Z\n"), std::string::npos);
  EXPECT_NE(txt_.find("\n    -        3          -3.7500           "), std::string::npos) << txt_;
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
