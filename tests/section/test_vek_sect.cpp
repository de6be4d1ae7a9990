// The "SECT" command read end to end: numbering of sections, zones and points
// in the store, nested zones, tendon groups, the flat zone list, the main
// material and the command errors.
#include <cmath>
#include <string>
#include <vector>

#include "section_test.hpp"

namespace {

TEST_F(SectionTest, SectionsZonesEtPointsNumerotesDansLOrdreDeLecture) {
  const int base = vek_mod_numero_courant_section_sc2;
  ASSERT_FALSE(executer("SECT NUM1 TITR 's' CONT ZA TITR 'a' MATE LOI " + carre(0, 0, 1, 1) +
                        "FIN_CONT CONT B TITR 'b' MATE LOI POIN NUME 5 Y 2 Z 0 NUME 6 Y 3 Z 0 NUME 7 Y 3 Z 1 "
                        "FIN_POIN FIN_CONT FIN_SECT "
                        "SECT NUM2 TITR 's' CONT ZA TITR 'a' MATE LOI " +
                        carre(0, 0, 1, 1) + "FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  EXPECT_EQ(vek_get_numero_sc2_section("NUM1"), base + 1);
  EXPECT_EQ(vek_get_numero_sc2_section("NUM2"), base + 2);
  EXPECT_TRUE(vek_existe_section("NUM1"));
  EXPECT_FALSE(vek_existe_section("num1"));
  EXPECT_EQ(vek_get_numero_sc2_section("INCONNUE"), 2147483647);
  EXPECT_EQ(vek_get_pt_section("INCONNUE"), nullptr);
  const int s = base + 1;
  EXPECT_EQ(zones_store(s), (std::vector<int>{1, 2}));
  EXPECT_EQ(points_zone_store(s, 1), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(points_zone_store(s, 2), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(point_store(s, 6), std::make_pair(3.0, 0.0));
  EXPECT_EQ(type_store(s, 1), 1001);
  EXPECT_EQ(mere_store(s, 2), sc2_par_sans_mere);
  EXPECT_EQ(vek_get_pt_section("NUM1")->m_nom_materiau_principal.m_nom.trim(), "LOI");
  // The second section numbers its zones and points from 1 again.
  EXPECT_EQ(zones_store(base + 2), (std::vector<int>{1}));
  EXPECT_EQ(points_zone_store(base + 2, 1), (std::vector<int>{1, 2, 3, 4}));
}

// An outline holding a hollow with a tendon group of two, and a set of ducts
// with a tendon group of one; then a second outline.
TEST_F(SectionTest, ZonesImbriqueesEtCablesDansLeMagasin) {
  const int s = vek_mod_numero_courant_section_sc2 + 1;
  ASSERT_FALSE(executer(
      "SECT NID TITR 's' CONT ZA TITR 'a' MATE LOI " + carre(0, 0, 1, 1) +
      "  EVID B TITR 'b' POIN NUME 5 Y 0.2 Z 0.2 NUME 6 Y 0.4 Z 0.2 NUME 7 Y 0.4 Z 0.4 FIN_POIN "
      "    PREC C TITR 'c' MATE LOI AIRE 150 POIN NUME 8 Y 0.3 Z 0.25 NUME 9 Y 0.35 Z 0.3 FIN_POIN FIN_PREC "
      "  FIN_EVID "
      "  GAIN G TITR 'g' DIAM 60 POIN NUME 10 Y 0.7 Z 0.7 FIN_POIN "
      "    PREC P TITR 'p' MATE LOI AIRE 150 POIN NUME 11 Y 0.7 Z 0.7 FIN_POIN FIN_PREC "
      "  FIN_GAIN "
      "FIN_CONT CONT D TITR 'd' MATE LOI " +
      carre(2, 0, 1, 12) + "FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  // A 1, B 2, C 3 (tendons 3 and 4, 5 unused), G 6, P 7 (tendon 7, 8 unused), D 9.
  EXPECT_EQ(zones_store(s), (std::vector<int>{1, 2, 3, 4, 6, 7, 9}));
  EXPECT_EQ(points_zone_store(s, 3), (std::vector<int>{8}));
  EXPECT_EQ(points_zone_store(s, 4), (std::vector<int>{9}));
  EXPECT_EQ(points_zone_store(s, 7), (std::vector<int>{11}));
  EXPECT_EQ(points_zone_store(s, 9), (std::vector<int>{12, 13, 14, 15}));
  EXPECT_EQ(mere_store(s, 2), 1);
  EXPECT_EQ(mere_store(s, 3), 2);  // tendons in a hollow: daughters of the hollow, no footprint
  EXPECT_EQ(params_store(s, 3), std::make_pair(0.00015, 0.0));
  EXPECT_EQ(mere_store(s, 6), 1);
  EXPECT_EQ(type_store(s, 6), 1004);
  EXPECT_EQ(params_store(s, 6).second, 3.1415927410125732 * (0.06 * 0.06) / 4);
  EXPECT_EQ(mere_store(s, 7), 1);  // tendons in ducts: daughters of the duct's mother
  EXPECT_EQ(params_store(s, 7), std::make_pair(0.00015, 0.0));
  EXPECT_EQ(type_store(s, 4), 1004);
  EXPECT_EQ(mere_store(s, 9), sc2_par_sans_mere);
  // The flat list: each section-level zone's descendants, each before its own sub-zones, then the zone.
  vek_section* sec = vek_get_pt_section("NID");
  EXPECT_EQ(noms_zones(sec->m_toutes_les_zones_de_la_section), (std::vector<std::string>{"B", "C", "G", "P", "ZA", "D"}));
  EXPECT_TRUE(sec->is_section_precontrainte());
  const auto* c = static_cast<const vek_precontrainte*>(zone_nommee("NID", "C"));
  EXPECT_FALSE(est_renseigne_integer(c->get_numero_zone_sc2(true)));
  ASSERT_EQ(c->m_les_cables.nombre(), 2);
  const vek_cable c2 = vek_element<vek_cable>(c->m_les_cables, 2);
  EXPECT_EQ(c2.m_numero_cable, 9);
  EXPECT_EQ(c2.m_ix_point, 2);
  EXPECT_EQ(c2.m_numero_zone_sc2, 4);
  EXPECT_NEAR(c->m_diametre_zone, 0.0138, 1e-4);
  EXPECT_EQ(c->m_diametre_zone, 2 * std::sqrt(0.00015 / 3.141592653589793));
  EXPECT_EQ(sec->m_tous_les_materiaux_de_la_section.nombre(), 1);
}

TEST_F(SectionTest, MateriauPrincipal) {
  const struct {
    const char* section;
    std::vector<const char*> materiaux;
    const char* principal;
  } cas[] = {
      {"MP1", {"LOI", "BA"}, "BA"},
      {"MP2", {"BA", "LOI"}, "BA"},
      {"MP3", {"S355", "BP", "LOI"}, "BP"},
      {"MP4", {"LOI", "S355"}, "LOI"},
  };
  for (const auto& c : cas) {
    std::string texte = std::string("SECT ") + c.section + " TITR 's' ";
    int n = 1;
    for (const char* m : c.materiaux) {
      texte += "CONT Z" + std::to_string(n) + " TITR 'z' MATE " + m + " " + carre(n * 2.0, 0, 1, n * 10) + "FIN_CONT ";
      ++n;
    }
    ASSERT_FALSE(executer(texte + "FIN_SECT FIN_VEK\n")) << console_;
    EXPECT_EQ(vek_get_pt_section(c.section)->m_nom_materiau_principal.m_nom.trim(), c.principal) << c.section;
    EXPECT_EQ(vek_get_pt_section(c.section)->m_tous_les_materiaux_de_la_section.nombre(),
              static_cast<int>(c.materiaux.size()));
  }
}

// Every zone of a section has its own name, whatever its level: a zone named
// like its own outline, like another outline (written before or after it) or
// like a zone of another outline is refused at its name, as two zones of one
// level are. Each kind of nested zone in each place; names that differ pass.
TEST_F(SectionTest, ChaqueZoneDUneSectionASonNom) {
  // A zone of that kind and name at y, its points numbered from p.
  const auto zone = [](const std::string& genre, const std::string& nom, double y, int p) {
    const std::string o = std::to_string(y);
    const std::string p0 = std::to_string(p), p1 = std::to_string(p + 1);
    if (genre == "FERR") return "FERR " + nom + " TITR 'f' MATE HA DIAM 16 POIN NUME " + p0 + " Y " + o + " Z 0.1 FIN_POIN FIN_FERR ";
    if (genre == "EVID") return "EVID " + nom + " TITR 'e' " + carre(y + 0.1, 0.5, 0.1, p) + "FIN_EVID ";
    if (genre == "GAIN") return "GAIN " + nom + " TITR 'g' DIAM 60 POIN NUME " + p0 + " Y " + o + " Z 0.7 FIN_POIN FIN_GAIN ";
    if (genre == "CABLE")  // the tendons of a duct
      return "GAIN G" + nom + " TITR 'g' DIAM 60 POIN NUME " + p0 + " Y " + o + " Z 0.7 FIN_POIN PREC " + nom +
             " TITR 'p' MATE TORON AIRE 150 POIN NUME " + p1 + " Y " + o + " Z 0.7 FIN_POIN FIN_PREC FIN_GAIN ";
    if (genre == "PREC")
      return "PREC " + nom + " TITR 'p' MATE TORON AIRE 150 POIN NUME " + p0 + " Y " + o + " Z 0.3 FIN_POIN FIN_PREC ";
    if (genre == "CONT") return "CONT " + nom + " TITR 'c' MATE BP " + carre(y + 0.1, 0.2, 0.1, p) + "FIN_CONT ";
    return "CHAR " + nom + " TITR 'k' MATE S355 POIN NUME " + p0 + " Y " + o + " Z 0.2 NUME " + p1 + " Y " + o +
           " Z 0.4 FIN_POIN PROF NUME 1 ORIG " + p0 + " EXTR " + p1 + " EPAI 10 FIN_PROF FIN_CHAR ";
  };
  const auto contour = [](const std::string& nom, double y, int n, const std::string& dedans) {
    return "CONT " + nom + " TITR 'b' MATE BP " + carre(y, 0, 1, n) + dedans + "FIN_CONT ";
  };
  int n = 0;
  for (const std::string genre : {"FERR", "EVID", "GAIN", "CABLE", "PREC", "CONT", "CHAR"}) {
    const std::string sections[] = {
        contour("B", 0, 1, zone(genre, "B", 0.5, 90)),                             // its own outline's name
        contour("AUTRE", 0, 1, zone(genre, "B", 0.5, 90)) + contour("B", 2, 5, ""),    // an outline written after
        contour("B", 0, 1, "") + contour("AUTRE", 2, 5, zone(genre, "B", 2.5, 90)),    // an outline written before
        contour("AUTRE", 0, 1, "FERR B TITR 'f' MATE HA DIAM 16 POIN NUME 80 Y 0.1 Z 0.1 FIN_POIN FIN_FERR ") +
            contour("C", 2, 5, zone(genre, "B", 2.5, 90)),  // a zone of another outline
    };
    for (const std::string& corps : sections) {
      const std::string nom = "NOMS" + std::to_string(++n);
      EXPECT_TRUE(executer("SECT " + nom + " TITR 's' " + corps + "FIN_SECT FIN_VEK\n")) << corps;
      EXPECT_TRUE(ligne_console("      -  Cette zone existe deja")) << corps << "\n" << console_;
    }
    const std::string nom = "NOMS" + std::to_string(++n);
    const std::string corps = contour("AUTRE", 0, 1, zone(genre, "B", 0.5, 90)) + contour("C", 2, 5, zone(genre, "D", 2.5, 95));
    EXPECT_FALSE(executer("SECT " + nom + " TITR 's' " + corps + "FIN_SECT FIN_VEK\n")) << corps << "\n" << console_;
  }
}

// A bar outside its outline is only a warning (a hollow outside its outline
// is refused: it would take out concrete that is not there).
TEST_F(SectionTest, PointHorsDeSaZoneMereAvertitSeulement) {
  ASSERT_FALSE(executer("SECT HORS TITR 's' CONT ZA TITR 'a' MATE LOI " + carre(0, 0, 1, 1) +
                        "FERR H TITR 'h' MATE HA DIAM 20 POIN NUME 12 Y 0.5 Z 0.5 NUME 13 Y 2 Z 0.5 NUME 14 Y 0.5 "
                        "Z 0.8 FIN_POIN FIN_FERR FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  EXPECT_TRUE(ligne_console("      - ATTENTION : Point No: 13 hors de la zone mere")) << console_;
  EXPECT_FALSE(ligne_console("      - ATTENTION : Point No: 12 hors de la zone mere"));
}

// Zones nest at most 100 deep below the section (each walk of the zone tree
// recurses once per level): outlines in hollows in outlines, 100 levels read,
// a 101st refused.
TEST_F(SectionTest, ImbricationDesZonesBornee) {
  const auto sect = [](const std::string& nom, int niveaux) {
    std::string t = "SECT " + nom + " TITR 's' ";
    for (int k = 1; k <= niveaux; ++k) {
      const double e = 0.004 * k;
      t += std::string(k % 2 ? "CONT" : "EVID") + " Z" + std::to_string(k) + " TITR 'z' " +
           (k % 2 ? "MATE LOI " : "") + carre(e, e, 1 - 2 * e, 4 * k - 3);
    }
    for (int k = niveaux; k >= 1; --k) t += k % 2 ? "FIN_CONT " : "FIN_EVID ";
    return t + "FIN_SECT FIN_VEK\n";
  };
  ASSERT_FALSE(executer(sect("PROFONDE", 100))) << console_;
  EXPECT_NE(zone_nommee("PROFONDE", "Z100"), nullptr);
  EXPECT_TRUE(executer(sect("TROP_PROFONDE", 101)));
  const std::string ligne = "      -  Zones imbriquees sur plus de 100 niveaux";
  EXPECT_TRUE(ligne_console(ligne)) << console_;
  EXPECT_NE(erreurs().find(ligne + "\n"), std::string::npos);
}

// A section name made of a string expression is held to the rule of a typed
// name: one holding a path separator, which would put the section's drawing
// files outside the run's folder, is no word; the reader refuses it and no
// section is made.
TEST_F(SectionTest, NomDeSectionAvecSeparateurDeChemin) {
  const struct {
    const char* expression;
    const char* nom;
    bool refuse;
  } cas[] = {{"('../../DEHORS')", "../../DEHORS", true}, {"('A\\B')", "A\\B", true}, {"('C'+'D')", "CD", false}};
  for (const auto& c : cas) {
    EXPECT_EQ(executer(std::string("SECT ") + c.expression + " TITR 's' CONT ZA TITR 'a' MATE LOI " +
                       carre(0, 0, 1, 1) + "FIN_CONT FIN_SECT FIN_VEK\n"),
              c.refuse)
        << c.expression << console_;
    EXPECT_EQ(ligne_console(joindre("     - TERME LU : ", c.nom)), c.refuse) << console_;
    EXPECT_EQ(ligne_console("     - TERME LU INCORRECT : NOM TROP LONG OU AUTRE TERME"), c.refuse) << console_;
    EXPECT_EQ(vek_get_pt_section(c.nom) == nullptr, c.refuse) << c.nom;
  }
}

// Command errors: the text of the section after its name, and the line reported.
struct cas_erreur {
  const char* corps;
  std::string ligne;
};

TEST_F(SectionTest, ErreursDeCommande) {
  const std::string sq = carre(0, 0, 1, 1);
  const cas_erreur cas[] = {
      {"TITR 'a' TITR 'b'", "        - Repetition interdite du mot clef:TITR"},
      {"TITR 'a' SYME YY", "      -  Mot clef  YY   incorrect dans ce contexte"},
      {"TITR 'a' SYME Y SYME Z", "      - Repetition interdite du mot clef:SYME"},
      {"TITR 'a' TRUC", "      -  Mot clef  TRUC incorrect dans ce contexte"},
      {"TITR 'a' MORP", "      - Morphologie interdite car aucun contour n est defini"},
      {"FIN_SECT", "      - Titre: non renseigne(e)"},
      {"TITR 'a' FIN_SECT", "      - Aucune entite definie dans section"},
      {"TITR 'a' CONT C TITR 'c' MATE LOI EVID E TITR 'e' EVID", "      -  Mot clef  EVID incorrect dans ce contexte"},
      {"TITR 'a' CONT C TITR 'c' MATE LOI GAIN G TITR 'g' GAIN", "      -  Mot clef  GAIN incorrect dans ce contexte"},
      {"TITR 'a' CONT C TITR 'c' MATE LOI EVID E TITR 'e' FERR", "      -  Mot clef  FERR incorrect dans ce contexte"},
      {"TITR 'a' CONT C TITR 'c' MATE LOI GAIN G TITR 'g' RECT", "      -  Mot clef  RECTANGLE incorrect dans ce contexte"},
      {"TITR 'a' CONT C TITR 'c' MATE LOI PROF", "      -  Mot clef  PROFILS incorrect dans ce contexte"},
      {"TITR 'a' CHAR K TITR 'k' OPTI", "      -  Mot clef  OPTION_FERRAILLAGE_AUTOMATIQUE incorrect dans ce contexte"},
      {"TITR 'a' CONT C TITR 'c' MATE LOI EVID E TITR 'e' POIN NUME 5 Y 0.1 Z 0.1 NUME 6 Y 0.2 Z 0.1 NUME 7 Y 0.2 Z 0.2 "
       "FIN_POIN FIN_EVID EVID E",
       "      -  Cette zone existe deja"},
      {"TITR 'a' CONT C TITR 'c' MATE LOI MATE LOI", "        - Repetition interdite du mot clef:MATE"},
      {"TITR 'a' CONT C TITR 'c' MATE INCONNU", "      -  Materiau non d\xE9" "fini :INCONNU"},
      {"TITR 'a' CONT C TITR 'c' MATE HA", "      -  Le materiau n est pas d un type autorise"},
      {"TITR 'a' PREC P TITR 'p' MATE BA", "      -  Le materiau n est pas du type precontrainte"},
      {"TITR 'a' PREC P TITR 'p' AIRE 1", "      -  Attribut aire incorrect : <=1 mm2"},
      {"TITR 'a' CONT C TITR 'c' AIRE 150", "      -  Mot clef  Aire incorrect dans ce contexte"},
      {"TITR 'a' CONT C TITR 'c' DIAM 5", "      -  Mot clef  Diametre incorrect dans ce contexte"},
      {"TITR 'a' CONT C TITR 'c' DIAM 0", "      -  Attribut diametre incorrect : <=0"},
      {"TITR 'a' CONT C TITR 'c' EVID E MATE LOI", "      -  Mot clef  Materiau incorrect dans ce contexte"},
      {"TITR 'a' CONT C TITR 'c' GAIN G DIAM 1", "      - Diametre < 1mm"},
      {"TITR 'a' CONT C TITR 'c' DIME OUI", "      -  Mot clef  Dimensionnable incorrect dans ce contexte"},
      {"TITR 'a' CONT C TITR 'c' PART", "      -  l option PARTIELLE ne doit etre d\xE9" "finie que si l option SYMETRIE est activee"},
      {"TITR 'a' SYME Y CONT C TITR 'c' EVID E TITR 'e' " "POIN NUME 5 Y 0.1 Z 0.1 NUME 6 Y 0.2 Z 0.1 NUME 7 Y 0.2 Z 0.2 FIN_POIN FIN_EVID PART",
       "      -  l option PARTIELLE doit preceder les sous zones"},
      {"TITR 'a' CONT C MATE LOI " "POIN NUME 1 Y 0 Z 0 NUME 2 Y 1 Z 0 NUME 3 Y 1 Z 1 FIN_POIN FIN_CONT", "      - TITRE non renseigne - la zone:C"},
      {"TITR 'a' CONT C TITR 'c' MATE LOI FIN_CONT", "      -  Aucun point n est d\xE9" "fini"},
      {"TITR 'a' CONT C TITR 'c' POIN NUME 1 Y 0 Z 0 NUME 2 Y 1 Z 0 NUME 3 Y 1 Z 1 FIN_POIN FIN_CONT",
       "      -  Contour : un materiau doit etre defini"},
      {"TITR 'a' CONT C TITR 'c' MATE LOI POIN NUME 1 Y 0 Z 0 NUME 2 Y 1 Z 0 FIN_POIN FIN_CONT",
       "      -   Un contour non partiel doit comporter au moins trois points"},
      {"TITR 'a' SYME Y CONT C TITR 'c' MATE LOI PART POIN NUME 1 Y 0 Z 0 FIN_POIN FIN_CONT",
       "      -   Symetrie : Y ou Z : Un contour partiel doit comporter au moins deux points"},
      {"TITR 'a' CONT C TITR 'c' MATE LOI POIN NUME 1 Y 0 Z 0 NUME 2 Y 0 Z 1 NUME 3 Y 1 Z 1 FIN_POIN FIN_CONT",
       "      -  l aire de la zone C est  n\xE9gative :-0.50000       "},
      {"TITR 'a' CONT C TITR 'c' MATE BA EVID E TITR 'e' POIN NUME 5 Y 0.1 Z 0.1 NUME 6 Y 0.2 Z 0.1 NUME 7 Y 0.2 Z 0.2 FIN_POIN "
       "PREC P TITR 'p' MATE LOI AIRE 150 POIN NUME 8 Y 0.18 Z 0.12 FIN_POIN FIN_PREC FIN_EVID " "POIN NUME 1 Y 0 Z 0 NUME 2 Y 1 Z 0 NUME 3 Y 1 Z 1 FIN_POIN FIN_CONT",
       "      -  Pr\xE9sence  de c\xE2" "bles alors que le materiau n'est pas du type b\xE9ton precontraint"},
      {"TITR 'a' CONT C TITR 'c' MATE LOI EVID E TITR 'e' POIN NUME 5 Y 0.1 Z 0.1 NUME 6 Y 0.2 Z 0.1 FIN_POIN FIN_EVID",
       "      -   Un evidement non partiel doit comporter au moins trois points"},
      {"TITR 'a' CONT C TITR 'c' MATE LOI GAIN G TITR 'g' POIN NUME 5 Y 0.1 Z 0.1 FIN_POIN FIN_GAIN",
       "      -  Gaine :  le diametre doit \xEAtre defini"},
      {"TITR 'a' PREC P TITR 'p' MATE LOI POIN NUME 5 Y 0.1 Z 0.1 FIN_POIN FIN_PREC",
       "      -  Precontrainte :  l 'aire de la section doit \xEAtre defini"},
      {"TITR 'a' PREC P TITR 'p' AIRE 150 POIN NUME 5 Y 0.1 Z 0.1 FIN_POIN FIN_PREC",
       "      -  Cable : un materiau doit etre defini"},
      {"TITR 'a' CONT C TITR 'c' POIN NUME 10000 Y 0 Z 0", "      -  Numero de point incorrect : < 1 ou >9999"},
      {"TITR 'a' CONT C TITR 'c' POIN NUME 0 Y 0 Z 0", "      -  Numero de point incorrect : < 1 ou >9999"},
      {"TITR 'a' CONT C TITR 'c' POIN NUME 3 X 0 Z 0", "      -  Mot clef  X    incorrect dans ce contexte"},
      {"TITR 'a' CONT C TITR 'c' POIN NUME 3 Y 0 W 0", "      -  Mot clef  W    incorrect dans ce contexte"},
      {"TITR 'a' CONT C TITR 'c' POIN POIN NUME 3 Y 0.1 Z 0.2 NUME", "      -  Mot clef  NUME incorrect dans ce contexte"},
      {"TITR 'a' CONT C TITR 'c' POIN FIN_POIN", "      -  Aucun point n est defini"},
      {"TITR 'a' CONT C TITR 'c' POIN NUME 3 Y 0 Z 0 NUME 3 Y 1 Z 0", "      - le point : 3 Existe deja dans la zone : C"},
      // At the same place: within a millionth of the section's size (here 1000 m).
      {"TITR 'a' CONT C TITR 'c' POIN NUME 3 Y 0 Z 0 NUME 5 Y 1000 Z 0 NUME 4 Y 0.0009 Z 0",
       "      - le point 4 Existe deja geometriquement dans la zone : C sous le numero : 3 (Distance:0.0009)"},
      {"TITR 'a' CONT C TITR 'c' POIN DROI Y_OR 0 Y_OR 1", "      - Repetition interdite du mot clef:Y_OR"},
      {"TITR 'a' CONT C TITR 'c' POIN DROI NOMB 0", "      - nombre points negatif ou nul"},
      {"TITR 'a' CONT C TITR 'c' POIN DROI NUME -1", "      - numero negatif ou nul"},
      {"TITR 'a' CONT C TITR 'c' POIN DROI GROU 2", "      -  Mot clef  GROU incorrect dans ce contexte"},
      {"TITR 'a' CONT C TITR 'c' POIN DROI ORIG ORIG", "      - r\xE9p\xE9tition option origine"},
      {"TITR 'a' CONT C TITR 'c' POIN DROI EXTR EXTR", "      - r\xE9p\xE9tition option origine"},
      {"TITR 'a' CONT C TITR 'c' POIN DROI Y_OR 0 FIN_DROI", "      - Z_OR: non renseigne(e)"},
      {"TITR 'a' CONT C TITR 'c' POIN DROI Y_OR 0 Z_OR 0 Y_EX 1 Z_EX 0 NOMB 5 NUME 9996 FIN_DROI",
       "      - numero genere trop grand > 9999"},
      {"TITR 'a' CONT C TITR 'c' POIN DROI Y_OR 0 Z_OR 0 Y_EX 0 Z_EX 0 NOMB 3 NUME 1 FIN_DROI",
       "      -  Origine et extremites de la droite confondus"},
      {"TITR 'a' CONT C TITR 'c' POIN CERC ORIG 0", "      -  Mot clef  ORIG incorrect dans ce contexte"},
      {"TITR 'a' CONT C TITR 'c' POIN CERC DIAM -1", "      - diametre negatif ou nul"},
      {"TITR 'a' CONT C TITR 'c' POIN ARC Y_CE 0 Z_CE 0 DIAM 1 NOMB 3 NUME 1 ORIG 0 FIN_ARC", "      - EXTR: non renseigne(e)"},
  };
  int n = 0;
  for (const auto& c : cas) {
    const std::string nom = "ERR" + std::to_string(++n);
    EXPECT_TRUE(executer("SECT " + nom + " " + c.corps + " FIN_VEK\n")) << c.corps;
    EXPECT_TRUE(ligne_console(c.ligne)) << c.corps << "\n" << console_;
    EXPECT_NE(erreurs().find(c.ligne), std::string::npos) << c.corps;
  }
  // Two sections of one name: the second is refused.
  EXPECT_TRUE(executer("SECT ERR1 TITR 'x' FIN_VEK\n"));
  EXPECT_TRUE(ligne_console("      -  La section ERR1 existe deja"));
}

TEST_F(SectionTest, ErreursMultiplesDUnMemeBloc) {
  // "PART" after a nested zone in a section without symmetry: both lines.
  EXPECT_TRUE(executer("SECT MULT1 TITR 'a' CONT C TITR 'c' MATE LOI EVID E TITR 'e' " + carre(0.1, 0.1, 0.1, 5) +
                       "FIN_EVID PART FIN_VEK\n"));
  EXPECT_TRUE(ligne_console("      -  l option PARTIELLE ne doit etre d\xE9" "finie que si l option SYMETRIE est activee"));
  EXPECT_TRUE(ligne_console("      -  l option PARTIELLE doit preceder les sous zones"));
  std::size_t entetes = 0;
  for (std::size_t i = console_.find(" Erreur de commande :"); i != std::string::npos;
       i = console_.find(" Erreur de commande :", i + 1))
    ++entetes;
  EXPECT_EQ(entetes, 1u);  // one header for the command
  // No title and no zone: both errors of "FIN_SECT".
  EXPECT_TRUE(executer("SECT MULT2 FIN_SECT FIN_VEK\n"));
  EXPECT_TRUE(ligne_console("      - Titre: non renseigne(e)"));
  EXPECT_TRUE(ligne_console("      - Aucune entite definie dans section"));
  // "SYME" after a zone: the symmetry is kept and the error reported.
  EXPECT_TRUE(executer("SECT MULT3 TITR 'a' CONT C TITR 'c' MATE LOI " + carre(0, 0, 1, 1) +
                       "FIN_CONT SYME YZ FIN_VEK\n"));
  EXPECT_TRUE(ligne_console("      - Cette option doit preceder la definition des zones"));
  EXPECT_EQ(vek_get_pt_section("MULT3")->get_symetrie(), 3);
  // A number and a position already in the zone: two errors.
  EXPECT_TRUE(executer("SECT MULT4 TITR 'a' CONT C TITR 'c' POIN NUME 3 Y 0 Z 0 NUME 3 Y 0 Z 0 FIN_VEK\n"));
  EXPECT_TRUE(ligne_console("      - le point : 3 Existe deja dans la zone : C"));
  EXPECT_TRUE(ligne_console(
      "      - le point 3 Existe deja geometriquement dans la zone : C sous le numero : 3 (Distance:0.0000)"));
}

TEST_F(SectionTest, CoincidenceAvecUneAutreZoneAvertitSaufDansUneGaine) {
  ASSERT_FALSE(executer("SECT COIN TITR 's' CONT ZA TITR 'a' MATE LOI " + carre(0, 0, 1, 1) +
                        "EVID E TITR 'e' POIN NUME 5 Y 0.2 Z 0.2 NUME 6 Y 0.6 Z 0.2 NUME 7 Y 0.6 Z 0.6 FIN_POIN "
                        "FIN_EVID GAIN G TITR 'g' DIAM 50 POIN NUME 8 Y 0.8 Z 0.4 FIN_POIN "
                        "PREC P TITR 'p' MATE LOI AIRE 150 POIN NUME 9 Y 0.8 Z 0.4 FIN_POIN FIN_PREC FIN_GAIN "
                        "FIN_CONT CONT B TITR 'b' MATE LOI POIN NUME 10 Y 1 Z 0 NUME 11 Y 2 Z 0 NUME 12 Y 2 Z 1 "
                        "FIN_POIN FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  EXPECT_TRUE(ligne_console("      - ATTENTION :le point 10 Existe deja geometriquement dans la zone : ZA sous le "
                            "numero : 2 (Distance:0.0000)"))
      << console_;
  EXPECT_EQ(console_.find("Existe deja geometriquement dans la zone : G"), std::string::npos);
}

// The points of lines, arcs and circles, gathered in one zone of ducts (an
// outline of them all would cross itself), read before the outline around them.
TEST_F(SectionTest, LignesArcsEtCercles) {
  ASSERT_FALSE(executer(
      "SECT LIG TITR 's' CONT ZA TITR 'a' MATE LOI GAIN G TITR 'g' DIAM 50 POIN "
      "DROI Y_OR 0 Z_OR 0 Y_EX 1 Z_EX 0 NOMB 5 NUME 11 FIN_DROI "
      "DROI Y_OR 0 Z_OR 1 Y_EX 1 Z_EX 1 NOMB 5 NUME 21 ORIG FIN_DROI "
      "DROI Y_OR 0 Z_OR 2 Y_EX 1 Z_EX 2 NOMB 5 NUME 31 EXTR FIN_DROI "
      "DROI Y_OR 5 Z_OR 5 Y_EX 6 Z_EX 6 NOMB 1 NUME 41 FIN_DROI "
      "DROI Y_OR 0 Z_OR 3 Y_EX 1 Z_EX 3 NOMB 4 NUME 9996 FIN_DROI "
      "CERC Y_CE 10 Z_CE 10 DIAM 2 NOMB 4 NUME 51 FIN_CERC "
      "ARC Y_CE 20 Z_CE 20 DIAM 2 ORIG 0 EXTR 90 NOMB 3 NUME 61 FIN_ARC "
      "FIN_POIN FIN_GAIN " + carre(-1, -1, 30, 101) + "FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  const std::vector<point_lu> p = points_zone(*zone_nommee("LIG", "G"));
  std::vector<int> numeros;
  for (const auto& x : p) numeros.push_back(x.numero);
  EXPECT_EQ(numeros, (std::vector<int>{11, 12, 13, 14, 15, 22, 23, 24, 25, 31, 32, 33, 34, 41, 9996, 9997, 9998, 9999,
                                   51, 52, 53, 54, 61, 62, 63}));
  const double y_ligne[] = {0, 0.25, 0.5, 0.75, 1};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(p[i].y, y_ligne[i]);
  EXPECT_DOUBLE_EQ(p[5].y, 0.25);  // 21 left out, the others keep their numbers
  EXPECT_DOUBLE_EQ(p[12].y, 0.75);
  EXPECT_EQ(p[13].y, 5);  // one point: the origin
  EXPECT_EQ(p[13].z, 5);
  const double cercle[4][2] = {{11, 10}, {10, 11}, {9, 10}, {10, 9}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(p[18 + i].y, cercle[i][0], 1e-15);
    EXPECT_NEAR(p[18 + i].z, cercle[i][1], 1e-15);
  }
  EXPECT_NEAR(p[23].y, 20 + std::cos(3.141592653589793 / 4), 1e-15);
  EXPECT_NEAR(p[23].z, 20 + std::sin(3.141592653589793 / 4), 1e-15);
  EXPECT_NEAR(p[24].y, 20, 1e-15);
  EXPECT_NEAR(p[24].z, 21, 1e-15);
  // Store numbers follow the order in which the points were made.
  EXPECT_EQ(vek_element<vek_point>(zone_nommee("LIG", "G")->m_les_points_zone, 25).m_numero_point_sc2, 25);
}

TEST_F(SectionTest, CercleDUnContourFixeSonDiametre) {
  ASSERT_FALSE(executer("SECT ROND TITR 's' CONT ZA TITR 'a' MATE LOI POIN CERC Y_CE 0 Z_CE 0 DIAM 0.5 NOMB 16 "
                        "NUME 1 FIN_CERC FIN_POIN FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  EXPECT_EQ(zone_nommee("ROND", "ZA")->m_diametre_zone, 0.5);
}

}  // namespace

namespace {

TEST_F(SectionTest, MotsDeFermetureLibres) {
  // A hollow closes on any word beginning "FIN_", a single point too.
  ASSERT_FALSE(executer("SECT FERME TITR 's' CONT ZA TITR 'a' MATE LOI " + carre(0, 0, 1, 1) +
                        "EVID H1 TITR 'h' " + carre(0.1, 0.1, 0.1, 5) + "FIN_CONT EVID H2 TITR 'h' " +
                        carre(0.5, 0.5, 0.1, 9) + "FIN_XYZ EVID H3 TITR 'h' POIN POIN NUME 13 Y 0.3 Z 0.6 FIN_QQ "
                        "NUME 14 Y 0.4 Z 0.6 NUME 15 Y 0.4 Z 0.7 FIN_POIN FIN_EVID FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  EXPECT_EQ(vek_get_pt_section("FERME")->m_toutes_les_zones_de_la_section.nombre(), 4);
}

TEST_F(SectionTest, ContoursPartielsCompletesParLaSymetrie) {
  const int s = vek_mod_numero_courant_section_sc2 + 1;
  ASSERT_FALSE(executer("SECT DEMI TITR 's' SYME Y CONT ZA TITR 'a' MATE LOI PART POIN NUME 1 Y 0.3 Z 0 "
                        "NUME 2 Y 0 Z 0.5 FIN_POIN FIN_CONT FIN_SECT "
                        "SECT QUART TITR 's' SYME YZ CONT ZA TITR 'a' MATE LOI PART POIN NUME 1 Y 0.3 Z 0.5 "
                        "FIN_POIN FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  // Half: 1, 2, then the image of 2; the store zone lists the completed outline.
  EXPECT_EQ(points_zone_store(s, 1), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(point_store(s, 3), std::make_pair(0.0, -0.5));
  EXPECT_EQ(points_zone(*zone_nommee("DEMI", "ZA"))[2].numero, 10001);
  // Quarter of one point: the rectangle of its four images.
  EXPECT_EQ(points_zone_store(s + 1, 1), (std::vector<int>{1, 2, 3, 4}));
  const auto p = points_zone(*zone_nommee("QUART", "ZA"));
  const point_lu attendus[] = {{1, 0.3, 0.5}, {10000, -0.3, 0.5}, {20000, -0.3, -0.5}, {10001, 0.3, -0.5}};
  ASSERT_EQ(p.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p[i].numero, attendus[i].numero);
    EXPECT_EQ(p[i].y, double(float(attendus[i].y)));
    EXPECT_EQ(p[i].z, double(float(attendus[i].z)));
  }
}

}  // namespace
