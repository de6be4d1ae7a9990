// The "CISA" command: its reading and error table (exact lines, exit status),
// the shape checks, the steel frame turned into thin walls, and a whole run
// with its chapters and drawings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/vek_gestion_cisaillement.hpp"
#include "checks_test.hpp"
#include "shear/cis_classe_definition_section_en_parois.hpp"

namespace {

// A structural steel, a concrete and a prestressing steel for the sections below.
const std::string materiaux = "MATE CHAR S355 FY 355 FU 510 TITR 'S355' FIN_MATE\n" + beton_c30 +
                               "MATE PREC T15S FP01 1640 FPK 1860 TYPE BARRE TITR 'T15S' FIN_MATE\n";

// A steel I: flanges 2 wide at z = +-1 split at the web (plates 1 to 4,
// 50 mm), the web between their middles (plate 5, 40 mm).
const std::string section_i =
    "SECT I TITR 'I'\n"
    "CHAR K TITR 'platines' MATE S355\n"
    "POIN NUME 1 Y -1 Z 1 NUME 2 Y 0 Z 1 NUME 3 Y 1 Z 1 NUME 4 Y -1 Z -1 NUME 5 Y 0 Z -1 NUME 6 Y 1 Z -1 FIN_POIN\n"
    "PROF NUME 1 ORIG 1 EXTR 2 EPAI 50 NUME 2 ORIG 2 EXTR 3 EPAI 50 NUME 3 ORIG 4 EXTR 5 EPAI 50\n"
    "NUME 4 ORIG 5 EXTR 6 EPAI 50 NUME 5 ORIG 5 EXTR 2 EPAI 40 FIN_PROF\n"
    "FIN_CHAR\nFIN_SECT\n";

// A contour of a section (a square of side 1 at (y0, 0)).
std::string contour(const std::string& nom, int y0) {
  const std::string a = std::to_string(y0), b = std::to_string(y0 + 1);
  const auto n = [&](int k) { return " NUME " + std::to_string(10 * y0 + k); };
  return "CONT " + nom + " TITR 'c' MATE C30\nPOIN" + n(1) + " Y " + a + " Z 0" + n(2) + " Y " + b + " Z 0" + n(3) +
         " Y " + b + " Z 1" + n(4) + " Y " + a + " Z 1 FIN_POIN\n";
}
const std::string charpente =
    "CHAR K TITR 'k' MATE S355 POIN NUME 51 Y 0.2 Z 0.5 NUME 52 Y 0.8 Z 0.5 FIN_POIN\n"
    "PROF NUME 1 ORIG 51 EXTR 52 EPAI 10 FIN_PROF FIN_CHAR\n";
const std::string sections_formes =
    "SECT C1 TITR 'un contour'\n" + contour("CA", 0) + "FIN_CONT\nFIN_SECT\n" +
    "SECT C2 TITR 'deux contours'\n" + contour("CA", 0) + "FIN_CONT\n" + contour("CB", 2) + "FIN_CONT\nFIN_SECT\n" +
    "SECT KC TITR 'charpente et contour'\n" + contour("CA", 0) + "FIN_CONT\n" + charpente + "FIN_SECT\n" +
    "SECT KI TITR 'charpente dans un contour'\n" + contour("CA", 0) + charpente + "FIN_CONT\nFIN_SECT\n" +
    "SECT KL TITR 'points libres'\nCHAR K TITR 'k' MATE S355 POIN NUME 51 Y 0 Z 0 NUME 52 Y 1 Z 0 NUME 53 Y 1 Z 1\n"
    "NUME 54 Y 0 Z 1 FIN_POIN PROF NUME 1 ORIG 52 EXTR 54 EPAI 10 FIN_PROF FIN_CHAR FIN_SECT\n";

// The console lines from the first "Erreur de commande :" on.
std::vector<std::string> erreurs(const resultat_cas& r) {
  std::vector<std::string> l = lignes_de(r.console);
  std::size_t k = 0;
  while (k < l.size() && l[k] != " Erreur de commande :") ++k;
  return std::vector<std::string>(l.begin() + static_cast<long>(k), l.end());
}

const std::string fin = " FIN DE L EXECUTION";

}  // namespace

// Each wrong command: its lines on the console (the error file holds the same),
// exit status 1, and no later command run.
TEST(Cisa, TableDesErreurs) {
  const std::string r32(27, ' ');  // "INCONNUE" blank-padded to 32
  const struct {
    std::string commande;
    std::vector<std::string> lignes;
  } cas[] = {
      {"CISA TITR 'x' FIN_CISA", {" Erreur de commande : ", "      -  Mot clef  TITR incorrect dans ce contexte", fin}},
      {"CISA SECT INCONNUE FIN_CISA", {" Erreur de commande : ", "      - Section non definie : INCONNUE" + std::string(24, ' '), fin}},
      {"CISA SECT I TITR 'a' TITR 'b' FIN_CISA",
       {" Erreur de commande : ", "        - Repetition interdite du mot clef:TITR", fin}},
      {"CISA SECT I DISC 1 DISC 2 FIN_CISA", {" Erreur de commande : ", "        - Repetition interdite du mot clef:DISC", fin}},
      {"CISA SECT I REPE BRUT REPE GEOM FIN_CISA",
       {" Erreur de commande : ", "        - Repetition interdite du mot clef:REPE", fin}},
      {"CISA SECT I DISC 0 FIN_CISA", {" Erreur de commande : ", "      - Pas de discretisiation n\xE9gatif", fin}},
      {"CISA SECT I DISC -0.5 TITR 'a' TITR 'b' FIN_CISA",
       {" Erreur de commande : ", "      - Pas de discretisiation n\xE9gatif", fin}},
      {"CISA SECT I REPE LOCA FIN_CISA", {" Erreur de commande : ", "      -  Mot clef  LOCA incorrect dans ce contexte", fin}},
      {"CISA SECT I EFFO 'c' FZ 1 FY 0 MX 0 FIN_CISA",
       {" Erreur de commande : ", "      -  Mot clef  FZ   incorrect dans ce contexte", fin}},
      {"CISA SECT I EFFO 'c' FY 1 FZ 0 MY 0 FIN_CISA",
       {" Erreur de commande : ", "      -  Mot clef  MY   incorrect dans ce contexte", fin}},
      {"CISA SECT I ANGL 3 FIN_CISA", {" Erreur de commande : ", "      -  Mot clef  ANGL incorrect dans ce contexte", fin}},
      {"CISA SECT KC FIN_CISA",
       {" Erreur de commande : ",
        "      - Cisaillement/Torsion: La section ne doit comporter qu'une charpente exterieure ou bien qu'un contour",
        fin}},
      {"CISA SECT KI FIN_CISA",
       {" Erreur de commande : ",
        "      - Cisaillement/Torsion: La section ne doit pas comporter de charpente interieure a un contour",
        "      - Cisaillement/Torsion: une morphologie doit etre associee au contour", fin}},
      {"CISA SECT C2 FIN_CISA",
       {" Erreur de commande : ", "      - Cisaillement/Torsion: La section ne doit comporter qu'un contour", fin}},
      {"CISA SECT C1 FIN_CISA",
       {" Erreur de commande : ", "      - Cisaillement/Torsion: une morphologie doit etre associee au contour", fin}},
      // A section of tendons alone (neither steel frame nor outline) is refused
      // when it is read: the command after it is not run.
      {"SECT F TITR 'cables seuls'\nPREC P TITR 'p' MATE T15S AIRE 150 POIN NUME 61 Y 0 Z 0 FIN_POIN FIN_PREC\n"
       "FIN_SECT\nCISA SECT F FIN_CISA",
       {" Erreur de commande : ",
        "      -  La section F ne comporte aucun contour ni aucune charpente : pas de materiau principal", fin}},
      {"CISA SECT I EFFO 'c' FY 0 FZ 1 MX 0 FIN_CISA",
       {" Erreur de commande : ", "      - Cisaillement/Torsion: efforts appliques et  Repere non defini", fin}},
      // Points of the steel frame that end no plate (they would be junction
      // points without a wall): each one reported.
      {"CISA SECT KL FIN_CISA",
       {" Erreur de commande : ",
        "      - Cisaillement/Torsion: le point 51 de la charpente K n est l extremite d aucun profil",
        "      - Cisaillement/Torsion: le point 53 de la charpente K n est l extremite d aucun profil", fin}},
  };
  (void)r32;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.commande);
    const resultat_cas r = executer_vek(materiaux + section_i + sections_formes + c.commande + "\nTITR 'Apres'");
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(erreurs(r), en_console(c.lignes)) << r.console;
    for (std::size_t k = 0; k + 1 < c.lignes.size(); ++k)
      EXPECT_TRUE(contient_ligne(r.err, c.lignes[k])) << c.lignes[k];
    EXPECT_EQ(r.txt.find("Apres"), std::string::npos);
    EXPECT_FALSE(contient_ligne(r.err, " Execution de Vek terminee"));
  }
}

// Plates whose thicknesses lie thirteen orders of magnitude apart leave the
// shear stiffness without a usable pivot: the upper flange (points 1 to 3)
// hangs on a web 1e-15 m thick, whose conductance is all the pivot of its
// last point left. A command error, written to the error file too, naming
// the point, the tolerance and the cause; the run ends as after any command
// error (no later command, status 1).
TEST(Cisa, RigiditeIncorrecteEnErreurDeCommande) {
  std::string i = section_i;
  i.replace(i.find("EXTR 2 EPAI 40"), 14, "EXTR 2 EPAI 1e-12");
  const resultat_cas r = executer_vek(materiaux + i + "CISA SECT I FIN_CISA\nTITR 'Apres'");
  EXPECT_EQ(r.statut, 1);
  const std::vector<std::string> lignes{
      " Erreur de commande : ",
      "      - Erreur de calcul du Cisaillement/torsion : Rigidite de cisaillement ou de torsion incorrecte : pivot "
      "du point 3 de la matrice de cisaillement inferieur a 1E-10 fois son terme diagonal (rapports "
      "epaisseur/longueur des parois trop disparates)",
      fin};
  EXPECT_EQ(erreurs(r), en_console(lignes)) << r.console;
  EXPECT_TRUE(contient_ligne(r.err, lignes[1]));
  EXPECT_EQ(r.txt.find("Apres"), std::string::npos);
}

// A closing word other than "FIN_CISA" ends the run, its notes finished.
TEST(Cisa, MotDeFinIncorrect) {
  const resultat_cas r = executer_vek(materiaux + section_i + "CISA SECT I FIN_SOLL\nTITR 'Apres'");
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(erreurs(r), en_console(std::vector<std::string>{
                            " Erreur de commande : ",
                            "      - FIN_SOLLIncorrect dans ce contexte - Attendu : FIN_CISA",
                            " ARRET PREMATURE DE VEK",
                            fin,
                        }))
      << r.console;
  EXPECT_NE(r.html.find("</html>"), std::string::npos);
}

// Load cases without a frame: the characteristics are written first, then the
// error; no stress is computed and the shear section is released.
TEST(Cisa, EffortsSansRepere) {
  const resultat_cas r = executer_vek(materiaux + section_i + "CISA SECT I EFFO 'c' FY 0 FZ 1 MX 0 FIN_CISA");
  EXPECT_EQ(r.statut, 1);
  EXPECT_NE(r.txt.find("Caracteristiques cisaillement - section I"), std::string::npos);
  EXPECT_EQ(r.txt.find("Resultats cisaillement sous sollicitations"), std::string::npos);
  EXPECT_EQ(r.svg.size(), 10u);
}

// Plates become walls of constant thickness numbered by plate, between the
// junction points of their two end positions; each point keeps its number and
// coordinates; the first top-level steel frame of the section is taken.
TEST(Cisa, CharpenteEnParois) {
  const std::string deux_charpentes =
      "SECT K2 TITR 'deux charpentes'\n"
      "CHAR KA TITR 'a' MATE S355 POIN NUME 7 Y 0 Z 0 NUME 3 Y 2 Z 0 NUME 9 Y 2 Z 1 FIN_POIN\n"
      "PROF NUME 12 ORIG 9 EXTR 3 EPAI 25 NUME 4 ORIG 7 EXTR 3 EPAI 10 FIN_PROF FIN_CHAR\n"
      "CHAR KB TITR 'b' MATE S355 POIN NUME 1 Y 5 Z 5 NUME 2 Y 6 Z 5 FIN_POIN\n"
      "PROF NUME 1 ORIG 1 EXTR 2 EPAI 10 FIN_PROF FIN_CHAR\nFIN_SECT\n";
  const resultat_cas r = executer_cas(materiaux + deux_charpentes, [] {
    cis_definition_section_en_parois d;
    cis_definition_section_en_parois vieille;
    vek_lire_charpente_externe("K2", d);
    const uef_vector& p = d.m_les_points_jonction_parois;
    const uef_vector& w = d.m_les_parois;
    std::printf("%d points %d parois\n", p.nombre(), w.nombre());
    for (int i = 1; i <= p.nombre(); ++i) {
      const auto& x = static_cast<const cis_point_jonction_parois&>(p.lire(i));
      std::printf("point %d %g %g\n", x.m_no_externe_point, x.m_y, x.m_z);
    }
    for (int j = 1; j <= w.nombre(); ++j) {
      const auto& x = static_cast<const cis_paroi&>(w.lire(j));
      std::printf("paroi %d %d %d %g %g %d %d\n", x.m_no_externe_paroi, x.m_ix_point_debut_paroi,
                  x.m_ix_point_fin_paroi, x.m_epaisseur_debut_paroi, x.m_epaisseur_fin_paroi,
                  x.m_pt_point_debut_paroi->m_no_externe_point, x.m_pt_point_fin_paroi->m_no_externe_point);
    }
    // A definition that held walls is emptied first.
    vek_lire_charpente_externe("K2", d);
    std::printf("%d points %d parois\n", d.m_les_points_jonction_parois.nombre(), d.m_les_parois.nombre());
    std::fflush(stdout);
  });
  EXPECT_EQ(r.statut, 0);
  const std::string attendu =
      "3 points 2 parois\n"
      "point 7 0 0\n"
      "point 3 2 0\n"
      "point 9 2 1\n"
      "paroi 12 3 2 0.025 0.025 9 3\n"
      "paroi 4 1 2 0.01 0.01 7 3\n"
      "3 points 2 parois\n";
  EXPECT_NE(r.console.find(attendu), std::string::npos) << r.console;
}

// A steel I through the whole program: no morphology, the wall listing first;
// every drawing numbered in order; a load case through the shear centre has
// no open-wall torsion stress; the run ends normally.
TEST(Cisa, CharpenteDeBoutEnBout) {
  const resultat_cas r = executer_vek(
      materiaux + section_i +
      "CISA SECT I TITR 'Essai' DISC 0.5 REPE BRUT EFFO 'Tranchant' FY 0 FZ 1 MX 0 FIN_CISA");
  EXPECT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(r.txt.find("Morphologie"), std::string::npos);
  // The command's title follows the section's name in its chapter.
  EXPECT_LT(r.txt.find("    1.1. Cisaillement de la section : I - Essai   \n"),
            r.txt.find("Points de jonction parois equivalentes - section I"));
  EXPECT_LT(r.txt.find("Points de jonction parois equivalentes - section I"),
            r.txt.find("Caracteristiques cisaillement - section I"));
  std::vector<std::string> noms;
  for (const auto& [nom, texte] : r.svg) noms.push_back(nom);
  EXPECT_EQ(noms, (std::vector<std::string>{
                      "I10_FLUX_CISAILLEMENT_Z_D.svg", "I11_Tau Maximal.svg", "I12_Tau Maximal_D.svg",
                      "I1_Epaisseurs_parois.svg", "I2_Epaisseurs_parois_D.svg", "I3_Aires_sectorielles_principales.svg",
                      "I4_Aires_sectorielles_principales_D.svg", "I5_Flux_torsion.svg", "I6_Flux_torsion_D.svg",
                      "I7_FLUX_CISAILLEMENT_Y.svg", "I8_FLUX_CISAILLEMENT_Y_D.svg", "I9_FLUX_CISAILLEMENT_Z.svg"}));
  // Walls cut to 0.5: 4 flanges of 1 and the web of 2 make 12 walls, 13 points.
  EXPECT_EQ(lignes_avec(r.txt, "    -       ").size() >= 12, true);
  // tau_a (the third value of each stress row) is 0 in every wall.
  const std::vector<std::string> l = lignes_de(r.txt);
  std::size_t k = 0;
  while (k < l.size() && l[k].find("      Paroi     tau moyen ori.") == std::string::npos) ++k;
  int lignes = 0;
  for (++k; k < l.size() && l[k].rfind("    - ", 0) == 0; ++k, ++lignes) {
    std::istringstream in(l[k].substr(6));
    std::string no, tau_o, tau_x, tau_a;
    in >> no >> tau_o >> tau_x >> tau_a;
    EXPECT_TRUE(tau_a == "0.0000" || tau_a == "-0.0000") << l[k];
  }
  EXPECT_EQ(lignes, 12);
}

// Each "CISA" command opens its own level-2 chapter, named after the section
// and the command's title when it has one: its titles nest under it, those of
// the next command under the next chapter, in the numbering of both notes and
// in the HTML note's table of contents (entry 1 the note's title, 2 the first
// chapter, 3 to 12 its ten titles, 13 the second chapter).
TEST(Cisa, ChapitresDeDeuxCommandes) {
  const resultat_cas r = executer_vek(materiaux + section_i + "CISA SECT I FIN_CISA\n" +
                                      "CISA SECT I TITR 'Second calcul' REPE BRUT EFFO 'Tranchant' FY 0 FZ 1 MX 0 "
                                      "FIN_CISA\n");
  EXPECT_EQ(r.statut, 0) << r.console;
  EXPECT_TRUE(contient_lignes_dans_l_ordre(
      r.txt, {
                 "    1.1. Cisaillement de la section : I   ",
                 "      1.1.1. Points de jonction parois equivalentes - section I   ",
                 "      1.1.2. Connectivite et epaisseurs parois equivalentes - section I   ",
                 "      1.1.3. Dessin Epaisseurs_parois   ",
                 "      1.1.4. Caracteristiques cisaillement - section I   ",
                 "      1.1.10. Dessin FLUX_CISAILLEMENT_Z   ",
                 "    1.2. Cisaillement de la section : I - Second calcul   ",
                 "      1.2.1. Points de jonction parois equivalentes - section I   ",
                 "      1.2.10. Dessin FLUX_CISAILLEMENT_Z   ",
                 "      1.2.11. Resultats cisaillement sous sollicitations - Tranchant   ",
                 "        1.2.11.1. Efforts appliques   ",
                 "        1.2.11.3. Dessin Tau Maximal   ",
             }))
      << r.txt;
  // Level-2 titles are h3 headings in the HTML note, level 3 h4.
  EXPECT_TRUE(contient_lignes_dans_l_ordre(
      r.html, {
                  "<h3 id='2'>1.1. Cisaillement de la section : I</h3>",
                  "<h4 id='3'>1.1.1. Points de jonction parois equivalentes - section I</h4>",
                  "<h3 id='13'>1.2. Cisaillement de la section : I - Second calcul</h3>",
                  "<h4 id='14'>1.2.1. Points de jonction parois equivalentes - section I</h4>",
              }))
      << r.html;
  // The contents: each chapter an entry of its own that folds its titles; the
  // second chapter follows the list of the first one's titles.
  const auto entree = [](int n, const std::string& titre) {
    return "<li><span onClick=\"expandcontent(this, 'sc" + std::to_string(n) +
           "')\" style=\"cursor:hand; cursor:pointer\" class=\"showstate\"></span><a href='#" + std::to_string(n) +
           "'>" + titre + "</a></li>\n<ol class=\"switchcontent\" id=\"sc" + std::to_string(n) +
           "\" style=\"list-style-type:none;\">\n";
  };
  EXPECT_NE(r.html.find(entree(2, "Cisaillement de la section : I") +
                        "<li><a href='#3'>Points de jonction parois equivalentes - section I</a></li>\n"),
            std::string::npos)
      << r.html;
  EXPECT_NE(r.html.find("<li><a href='#12'>Dessin FLUX_CISAILLEMENT_Z</a></li>\n</ol>\n" +
                        entree(13, "Cisaillement de la section : I - Second calcul") +
                        "<li><a href='#14'>Points de jonction parois equivalentes - section I</a></li>\n"),
            std::string::npos)
      << r.html;
}
