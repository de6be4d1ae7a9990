// The entry points of the shear command: the order of the outputs, the files
// and their numbering, failures (derivation, connectivity), the maxima of
// each command its own, and the morphology's chapter and drawings with their
// windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "commun/capture.hpp"
#include "commun/textes_test.hpp"
#include "note/outils_note.hpp"
#include "outils_cisaillement.hpp"
#include "outils_morphologie.hpp"
#include "platform/format.hpp"
#include "shear/cis_gestion_cisaillement.hpp"

namespace {

std::set<std::string> fichiers_svg() {
  std::set<std::string> r;
  for (const auto& f : std::filesystem::directory_iterator("."))
    if (f.path().extension() == ".svg") r.insert(f.path().filename().string());
  return r;
}

// The number that a file name carries after the section name `nom`.
int numero(const std::string& fichier, const std::string& nom) { return std::stoi(fichier.substr(nom.size())); }

// A closed box of side b at (y0, 0), t = 0.05.
void caisson(cis_definition_section_en_parois& d, double b, double y0 = 0) {
  remplir_definition(d, {{y0, 0}, {y0 + b, 0}, {y0 + b, b}, {y0, b}},
                     {{1, 2, 0.05, 0.05}, {2, 3, 0.05, 0.05}, {3, 4, 0.05, 0.05}, {4, 1, 0.05, 0.05}});
}

// A solid tee: flange 2 x 0.2 on a web 0.2 x 1 (the vertices of the "MORP" example).
std::vector<sommet_essai> te() {
  return {{1, -0.1, 0}, {2, 0.1, 0}, {3, 0.1, 1},  {4, 1, 1},   {5, 1, 1.2},
          {6, 0.1, 1.2}, {7, -0.1, 1.2}, {8, -1, 1.2}, {9, -1, 1}, {10, -0.1, 1}};
}
cis_morphologie_section morphologie_te(bool avec_noeud = true) {
  std::vector<noeud_essai> noeuds;
  if (avec_noeud) noeuds.push_back({1, {{"T", 3}, {"T", 6}, {"T", 7}, {"T", 10}}});
  cis_morphologie_section m = morphologie({{"T", te()}}, noeuds, {{"T", 4}, {"T", 8}, {"T", 1}});
  m.m_le_nom_section = "TE";
  return m;
}

// A rectangle of width dy and height dz as the only contour.
cis_morphologie_section rectangle(double dy, double dz) {
  cis_morphologie_section m =
      morphologie({{"R", {{1, 0, 0}, {2, dy, 0}, {3, dy, dz}, {4, 0, dz}}}}, {}, {{"R", 1}});
  m.m_le_nom_section = "R";
  return m;
}

}  // namespace

class CisGestion : public NoteDouble {};

// Walls given by the caller, no morphology: the wall listing comes first, then
// the thickness drawings, the characteristics and the four other results, each
// drawn normal then wide under consecutive numbers; the caller's walls are cut
// to the discretisation length; the section stays built until destroyed.
TEST_F(CisGestion, SectionEnParois) {
  cis_definition_section_en_parois d;
  caisson(d, 1);
  bool erreur = true;
  ecrire([&] { cis_calcul_caracteristiques_cisaillement_torsion("BX", "T", nullptr, d, uef_ecrit(0.3), erreur); });
  EXPECT_FALSE(erreur);
  // Each side of 1 in ceil(1/0.3) = 4 pieces.
  EXPECT_EQ(le_cisaillement_section.m_nb_parois, 16);
  EXPECT_EQ(le_cisaillement_section.m_nb_points_jonction, 16);
  const std::vector<std::string> ordre = {"Points de jonction parois equivalentes", "Dessin Epaisseurs_parois",
                                          "Caracteristiques cisaillement", "Dessin Aires_sectorielles_principales",
                                          "Dessin Flux_torsion", "Dessin FLUX_CISAILLEMENT_Y",
                                          "Dessin FLUX_CISAILLEMENT_Z"};
  std::size_t p = 0;
  for (const std::string& t : ordre) {
    const std::size_t q = txt_.find(t);
    ASSERT_NE(q, std::string::npos) << t;
    EXPECT_GT(q, p) << t;
    p = q;
  }
  EXPECT_EQ(txt_.find("Morphologie"), std::string::npos);
  const std::set<std::string> f = fichiers_svg();
  ASSERT_EQ(f.size(), 10u);
  std::vector<std::pair<int, std::string>> par_numero;
  for (const std::string& x : f) par_numero.emplace_back(numero(x, "BX"), x.substr(x.find('_')));
  std::sort(par_numero.begin(), par_numero.end());
  const std::vector<std::string> suffixes = {
      "_Epaisseurs_parois.svg", "_Epaisseurs_parois_D.svg", "_Aires_sectorielles_principales.svg",
      "_Aires_sectorielles_principales_D.svg", "_Flux_torsion.svg", "_Flux_torsion_D.svg",
      "_FLUX_CISAILLEMENT_Y.svg", "_FLUX_CISAILLEMENT_Y_D.svg", "_FLUX_CISAILLEMENT_Z.svg",
      "_FLUX_CISAILLEMENT_Z_D.svg"};
  for (std::size_t k = 0; k < suffixes.size(); ++k) {
    EXPECT_EQ(par_numero[k].first, par_numero[0].first + static_cast<int>(k));
    EXPECT_EQ(par_numero[k].second, suffixes[k]);
  }
  // A load case: its chapter and the two "Tau Maximal" drawings that follow.
  ecrire([&] { cis_calcul_contraintes_sous_chargement("BX", "Torsion", false, 0, 0, 1); });
  EXPECT_NE(txt_.find("Resultats cisaillement sous sollicitations - Torsion"), std::string::npos);
  const int n = par_numero.back().first;
  EXPECT_TRUE(std::filesystem::exists("BX" + std::to_string(n + 1) + "_Tau Maximal.svg"));
  EXPECT_TRUE(std::filesystem::exists("BX" + std::to_string(n + 2) + "_Tau Maximal_D.svg"));
  cis_detruire_cisaillement_section();
  EXPECT_EQ(le_cisaillement_section.m_nb_parois, 0);
  cis_detruire_cisaillement_section();
}

// Walls that are not connected: the flag, no chapter, no drawing; the
// section can still be destroyed and built again.
TEST_F(CisGestion, ParoisNonConnexes) {
  cis_definition_section_en_parois d;
  remplir_definition(d, {{0, 0}, {1, 0}, {3, 0}, {4, 0}}, {{1, 2, 0.1, 0.1}, {3, 4, 0.1, 0.1}});
  bool erreur = false;
  ecrire([&] { cis_calcul_caracteristiques_cisaillement_torsion("NC", "T", nullptr, d, uef_ecrit(1000), erreur); });
  EXPECT_TRUE(erreur);
  EXPECT_EQ(txt_.find("section NC"), std::string::npos);
  EXPECT_TRUE(fichiers_svg().empty());
  cis_detruire_cisaillement_section();
  cis_definition_section_en_parois e;
  caisson(e, 1);
  ecrire([&] { cis_calcul_caracteristiques_cisaillement_torsion("NC", "T", nullptr, e, uef_ecrit(1000), erreur); });
  EXPECT_FALSE(erreur);
  cis_detruire_cisaillement_section();
}

// Each command draws at its own scale: a large box analysed after a small one
// (whose unit torsion flow is larger) keeps its own maximum, and its bands
// reach a tenth of its side, as when it is analysed alone.
TEST_F(CisGestion, MaximaDUneCommandeALAutre) {
  const resultat_processus r = executer_dans_processus([] {
    bool erreur = false;
    cis_definition_section_en_parois petit;
    caisson(petit, 1);
    cis_calcul_caracteristiques_cisaillement_torsion("P", "", nullptr, petit, uef_ecrit(1000), erreur);
    const double q_petit = le_cisaillement_section.m_flux_maximal_t;
    cis_detruire_cisaillement_section();
    cis_definition_section_en_parois grand;
    caisson(grand, 4);
    cis_calcul_caracteristiques_cisaillement_torsion("G", "", nullptr, grand, uef_ecrit(1000), erreur);
    const double q_grand = le_cisaillement_section.cis_get_pt_paroi(1)->m_flux_torsion;
    std::printf("%d %.17g %.17g %.17g\n", erreur ? 1 : 0, q_petit, q_grand, le_cisaillement_section.m_flux_maximal_t);
    std::fflush(stdout);
    cis_detruire_cisaillement_section();
  });
  double q_petit = 0, q_grand = 0, maximum = 0;
  int erreur = 1;
  ASSERT_EQ(std::sscanf(r.sortie.c_str(), "%d %lf %lf %lf", &erreur, &q_petit, &q_grand, &maximum), 4) << r.sortie;
  EXPECT_EQ(erreur, 0);
  // Bredt: q = 1 / (2 A) nearly (K_1 dominant): 16 times smaller in the large box.
  EXPECT_NEAR(q_petit / q_grand, 16.0, 0.1);
  EXPECT_EQ(maximum, q_grand);
  // The large box's torsion drawing: box [0, 4] widened by 0.4, window 800
  // over [-1.36, 5.36]; the bottom wall's band reaches 0.4.
  std::string svg;
  for (const std::string& f : fichiers_svg())
    if (f.rfind("G", 0) == 0 && f.find("_Flux_torsion.svg") != std::string::npos) svg = lire(f);
  ASSERT_FALSE(svg.empty());
  const auto px = [](double v) {
    std::string s = fmt_f(v, 9, 3);
    return s.erase(0, s.find_first_not_of(' '));
  };
  const double z = 0.4;
  EXPECT_NE(svg.find("<path d=\"M" + px(1.36 * (800 / 6.72)) + " " + px(-(z - 5.36) * (800 / 6.72)) + " \n"),
            std::string::npos)
      << svg.substr(0, 3000);
}

// The drawings of a section are the same, byte for byte, whatever section
// came before: a large box, then a small box (whose unit flows exceed those
// of every box of side 1 or more) and the large one again, each with a load
// case; only the numbers in the file names differ.
TEST_F(CisGestion, DessinsSansEffetDeLaCommandePrecedente) {
  // The drawings of one command (the files that are new since `avant`), by
  // their names without the section's name and number.
  std::set<std::string> avant;
  const auto dessins = [&](const std::string& nom) {
    std::map<std::string, std::string> r;
    for (const std::string& f : fichiers_svg())
      if (!avant.count(f)) r[f.substr(f.find('_'))] = lire(f);
    avant = fichiers_svg();
    EXPECT_EQ(r.size(), 12u) << nom;
    return r;
  };
  const auto commande = [&](const std::string& nom, double cote) {
    cis_definition_section_en_parois d;
    caisson(d, cote);
    bool erreur = true;
    ecrire([&] {
      cis_calcul_caracteristiques_cisaillement_torsion(nom, "", nullptr, d, uef_ecrit(1000), erreur);
      cis_calcul_contraintes_sous_chargement(nom, "Fy", true, 1, 0.5, 0.1);
    });
    EXPECT_FALSE(erreur);
    cis_detruire_cisaillement_section();
  };
  commande("G", 4);
  const std::map<std::string, std::string> seul = dessins("G");
  commande("P", 0.4);
  dessins("P");
  commande("G", 4);
  EXPECT_EQ(dessins("G"), seul);
}

// A morphology: its listing (a level-3 title, under the chapter that the
// command opens, the contours, each node's points, the pendant-branch points)
// and its two drawings, numbered by their own counter, with the derived
// walls' mean line; then the analysis of those walls.
TEST_F(CisGestion, Morphologie) {
  cis_morphologie_section m = morphologie_te();
  cis_definition_section_en_parois d;
  bool erreur = true;
  ecrire([&] { cis_calcul_caracteristiques_cisaillement_torsion("TE", "T", &m, d, uef_ecrit(1000), erreur); });
  EXPECT_FALSE(erreur);
  EXPECT_GT(d.m_les_parois.nombre(), 0);
  EXPECT_EQ(txt_.find("Cisaillement Section"), std::string::npos);
  EXPECT_EQ(lignes_de(txt_)[0], "      1. Morphologie Section : TE   ");
  const std::vector<std::string> ordre = {"Morphologie Section : TE",
                                          "Zone : CONTOUR EXTERIEUR", "Zone : NOEUD MORPHOLOGIE 1",
                                          "Zone : POINTS BRANCHES", "Points de jonction parois equivalentes"};
  std::size_t p = 0;
  for (const std::string& t : ordre) {
    const std::size_t q = txt_.find(t);
    ASSERT_NE(q, std::string::npos) << t;
    EXPECT_GT(q, p) << t;
    p = q;
  }
  EXPECT_NE(txt_.find("    - Point : 3               Y:0.1000          Z:1.0000\n"), std::string::npos) << txt_;
  std::vector<std::string> morph;
  for (const std::string& f : fichiers_svg())
    if (f.find("_Morphologie") != std::string::npos) morph.push_back(f);
  ASSERT_EQ(morph.size(), 2u);
  const int n = numero(morph[0], "TE");
  EXPECT_EQ(morph[0], "TE" + std::to_string(n) + "_Morphologie.svg");
  EXPECT_EQ(morph[1], "TE" + std::to_string(n + 1) + "_Morphologie_D.svg");
  const std::string svg = lire(morph[0]);
  EXPECT_NE(svg.find("fill=\"rgb(153,153,153)\""), std::string::npos);  // the outline
  EXPECT_NE(svg.find("fill=\"rgb(153,204,255)\""), std::string::npos);  // the node
  EXPECT_NE(svg.find("stroke:rgb(  0,255,  0)"), std::string::npos);     // the branch crosses
  EXPECT_NE(svg.find("stroke:rgb(  0,  0,255)"), std::string::npos);     // the mean line
  EXPECT_NE(svg.find(">    10</text>"), std::string::npos);
  EXPECT_NE(html_.find("<object data = '" + morph[0] + "'"), std::string::npos);
  EXPECT_EQ(html_.find("<object data = '" + morph[1] + "'"), std::string::npos);
  EXPECT_NE(html_.find("<a href='" + morph[1] + "'>"), std::string::npos);
  cis_detruire_cisaillement_section();
}

// A derivation that fails: exactly one drawing (the normal morphology, no
// mean line), the flag set, no chapter; the destroy entry still works.
TEST_F(CisGestion, DerivationEnEchec) {
  cis_morphologie_section m = morphologie_te(false);
  cis_definition_section_en_parois d;
  bool erreur = false;
  ecrire([&] { cis_calcul_caracteristiques_cisaillement_torsion("TE", "T", &m, d, uef_ecrit(1000), erreur); });
  EXPECT_TRUE(erreur);
  const std::set<std::string> f = fichiers_svg();
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NE(f.begin()->find("_Morphologie.svg"), std::string::npos);
  EXPECT_EQ(lire(*f.begin()).find("stroke:rgb(  0,  0,255)"), std::string::npos);
  EXPECT_EQ(txt_.find("Morphologie Section"), std::string::npos);
  EXPECT_EQ(d.m_les_parois.nombre(), 0);
  cis_detruire_cisaillement_section();
}

// Windows of the morphology drawings: square, 10 x 1 and 1 x 10 contours.
// The flat and the tall ones draw one side at twice the scale of the other:
// the caption of unequal scales (two lines) takes a band under the window of
// 32 pixels in its 12-pixel font; in the wide 1800 x 360 window, printed at
// 527.244 / 1810 pt a pixel, its font is 7.5 x 1810 / 527.244 = 25.7, 26
// pixels, its lines 32.5 apart and its band 2 x 32.5 + 26 / 4 - 1 = 70.5, 71
// pixels; in the wide 180 x 900 window, printed at 538.583 / 910 pt a pixel
// (190 mm high), 7.5 x 910 / 538.583 = 12.7, 13 pixels, lines 16.25 apart, a
// band of 2 x 16.25 + 13 / 4 - 1 = 34.75, 35 pixels. The caption's first line
// ("Echelles differentes :" with its accents, 10.96 of its font with the
// widths of the drawing library, and 5 pixels each side) is narrower than
// the tall windows: 141.5 pixels in 12, 152.5 in 13. In the tall 160 x 800
// window the number of the corner (1, 0), pixel (137.143, 685.714), finds
// no room: the values 0.800 and 1.00 of Y above the axis (the latter wholly
// right of its tick, which the outline's side runs along) and the name
// "Y (m)" below it take its places; a third line under the window says so
// ("Num\xE9ros de points omis faute de place : 1 sur 5", 298.44 pixels in its
// 12-pixel font with the widths of the drawing library, 5 each side), 15
// pixels lower: 857 x 309.
TEST_F(CisGestion, FenetresDeLaMorphologie) {
  const struct {
    double dy, dz;
    std::string normale, objet, large;
  } cas[] = {
      {1, 1, "<svg height='810' width='810'", " width  = '1000'  \n height = '1000' >", "<svg height='910' width='910'"},
      {10, 1, "<svg height='202' width='810'", " width  = '1000'  \n height = ' 200' >", "<svg height='441' width='1810'"},
      {1, 10, "<svg height='857' width='309'", " width  = ' 200'  \n height = '1000' >", "<svg height='945' width='190'"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.normale);
    for (const std::string& f : fichiers_svg()) std::filesystem::remove(f);
    cis_morphologie_section m = rectangle(c.dy, c.dz);
    cis_definition_section_en_parois d;
    ecrire([&] {
      cis_dessiner_morphologie_parois(m, d, false, false);
      cis_dessiner_morphologie_parois(m, d, false, true);
    });
    const std::set<std::string> f = fichiers_svg();
    ASSERT_EQ(f.size(), 2u);
    for (const std::string& x : f) {
      const bool large = x.find("_D.svg") != std::string::npos;
      EXPECT_NE(lire(x).find(large ? c.large : c.normale), std::string::npos) << x << lire(x).substr(0, 300);
    }
    EXPECT_NE(html_.find(c.objet), std::string::npos) << html_;
  }
}

// A first contour without height cannot be drawn: the run stops.
TEST(CisGestionArret, ContourSansEpaisseur) {
  const resultat_processus r = executer_dans_processus([] {
    cis_morphologie_section m = morphologie({{"P", {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}}}}, {}, {{"P", 1}});
    cis_definition_section_en_parois d;
    cis_dessiner_morphologie_parois(m, d, false, false);
  });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, "  Dessin section impossible : une dimension est nulle\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
}
