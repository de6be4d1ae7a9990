// The "INTE" command: the diagram against strain compatibility, the note, the
// names and counters of its files, the tendons left out, the drawing unit
// left connected, and the command's errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "checks/checks_test.hpp"
#include "checks/reference_ba.hpp"
#include "mechanics/store/sc2_sections.hpp"

namespace {

const modele_ba modele;
const std::string donnees = beton_c30 + acier_b500 + poutre_ba();

// The (abscissa, ordinate) rows of the value table that follows the first
// "Tableau des valeurs" after the line holding `apres`.
std::vector<std::array<double, 2>> points_tableau(const std::string& txt, const std::string& apres = "") {
  std::vector<std::array<double, 2>> points;
  bool vu = apres.empty(), dans = false;
  for (const std::string& l : lignes_de(txt)) {
    if (!vu) {
      vu = l.find(apres) != std::string::npos;
      continue;
    }
    if (l.find("Tableau des valeurs") != std::string::npos) {
      if (dans) break;
      dans = true;
    }
    double x = 0, y = 0;
    char reste = 0;
    if (dans && std::sscanf(l.c_str(), " %lf %lf %c", &x, &y, &reste) == 2) points.push_back({x, y});
  }
  return points;
}

// The points of the curve of a drawing: its one path, "M x y" then one
// "L x y" per line.
std::vector<std::array<double, 2>> points_courbe(const std::string& svg) {
  std::vector<std::array<double, 2>> points;
  const std::size_t debut = svg.find("<path d=\"");
  if (debut == std::string::npos) return points;
  std::istringstream in(svg.substr(debut + 9, svg.find('"', debut + 9) - debut - 9));
  char lettre = 0;
  double x = 0, y = 0;
  while (in >> lettre >> x >> y && (lettre == 'M' || lettre == 'L')) points.push_back({x, y});
  return points;
}

const std::string fichier_defaut = "S_Interaction_D1_N_My_EXPLOITATION_SERVICE_ELU_DURABLE_Mz_0_1.svg";

}  // namespace

// The diagram of "INTE" is drawn about the gross centroid (y 0.15, z 0.25:
// the bars are not part of the gross section). Each of its points (My, N)
// lies on the boundary that strain compatibility gives at that N: the moment
// of the largest admissible curvature of either sign (the branch nearer the
// point), within 0.5 % of the largest moment of the diagram. Every point is
// compared, those of the negative-curvature branch under tension too (the
// concrete below the bars compressed), which the equilibrium search reaches
// only across the planes where the whole concrete is cracked.
TEST(Inte, DiagrammeContreCompatibiliteDesDeformations) {
  const resultat_cas r = executer_cas(donnees + "INTE D1 SECT S FIN_INTE\n");
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::vector<std::array<double, 2>> points = points_tableau(r.txt);
  ASSERT_EQ(points.size(), 100u) << r.txt;
  const double zg = 0.25;
  double m_max = 0, n_min = 0, n_max = 0;
  for (const auto& p : points) {
    m_max = std::max(m_max, std::abs(p[0]));
    n_min = std::min(n_min, p[1]);
    n_max = std::max(n_max, p[1]);
  }
  // The top of the diagram, printed with 5 digits, may read the whole
  // concrete's b h fcd itself, beyond what the model's bisection reaches:
  // it is compared just below.
  const double n_haut = modele.b * modele.h * modele.fcd * (1.0 - 1e-9);
  for (const auto& p : points) {
    const double n = std::min(p[1], n_haut);
    const double haut = modele.moment_limite(n, 1) - n * zg, bas = modele.moment_limite(n, -1) - n * zg;
    const bool branche_haute = std::abs(p[0] - haut) < std::abs(p[0] - bas);
    EXPECT_NEAR(p[0], branche_haute ? haut : bas, 0.005 * m_max) << "N = " << n;
  }
  // The ends of the diagram: the whole concrete at f_cd (bars carry no
  // compression), the bars at f_yd.
  EXPECT_NEAR(n_max, modele.b * modele.h * modele.fcd, 0.001 * n_max);
  EXPECT_NEAR(n_min, -modele.aire_aciers() * modele.fyd, 0.001 * -n_min);
}

// The note and the file of a diagram: titles, warnings, a table of 100
// points under its header, the curve closed on 101 points, the drawing
// embedded under its relative name; "FIXE" "MZ" 0 gives the plane of the
// default with "MZ" in the title and the name; "FIXE" "N" 1.5 the My-Mz
// plane and the integer 2 in the name; "FIXE" "MY" -0.1 the integer 0;
// "TITR" the title of the note, the legend and the table; the files are
// numbered 1, 2, ... whatever their names.
TEST(Inte, NoteEtFichiers) {
  const resultat_cas r = executer_cas(donnees +
                                      "INTE D1 SECT S FIN_INTE\n"
                                      "INTE D1 SECT S FIXE MZ 0 FIN_INTE\n"
                                      "INTE D2 SECT S FIXE N 1.5 FIN_INTE\n"
                                      "INTE D3 SECT S FIXE MY -0.1 TITR 'Mon titre' SITU EXPL ACCI ETAT ELU ACCI "
                                      "DEFO NON_BORNES FIN_INTERACTION\n");
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::vector<std::string> fichiers = {
      fichier_defaut,
      "S_Interaction_D1_N_My_EXPLOITATION_SERVICE_ELU_DURABLE_MZ_0_2.svg",
      "S_Interaction_D2_Mz_My_EXPLOITATION_SERVICE_ELU_DURABLE_N_2_3.svg",
      "S_Interaction_D3_N_Mz_ACCIDENT_ELU_ACCIDENT_MY_0_4.svg",
  };
  ASSERT_EQ(r.svg.size(), fichiers.size());
  const std::vector<std::string> titres = {
      "S:N/My-EXPLOITATION_SERVICE-ELU_DURABLE-Mz=0.0000",
      "S:N/My-EXPLOITATION_SERVICE-ELU_DURABLE-MZ=0.0000",
      "S:Mz/My-EXPLOITATION_SERVICE-ELU_DURABLE-N=1.5000",
      "Mon titre",
  };
  const std::vector<std::string> entetes = {"My N", "My N", "My Mz", "Mz N"};
  for (std::size_t i = 0; i < fichiers.size(); ++i) {
    SCOPED_TRACE(fichiers[i]);
    ASSERT_TRUE(r.svg.count(fichiers[i]));
    const std::string& svg = r.svg.at(fichiers[i]);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    // The legend of the graph is the title.
    EXPECT_NE(svg.find("> " + titres[i] + "</text>"), std::string::npos);
    const std::vector<std::array<double, 2>> courbe = points_courbe(svg);
    ASSERT_EQ(courbe.size(), 101u);
    EXPECT_EQ(courbe.front(), courbe.back());
    EXPECT_NE(r.html.find("'Svg_cas/" + fichiers[i] + "'"), std::string::npos) << r.html.substr(0, 3000);
    // Level-2 title, level-3 title, the two warnings, the level-4 title, the
    // table's title and header, then 100 rows.
    const std::vector<std::string> lignes = {
        std::to_string(i + 1) + ". " + titres[i],
        std::to_string(i + 1) + ".1. Diagramme d'interaction",
        "- Attention : Si beton precontraint, les cables de precontrainte ne sont pas pris en compte ni du point "
        "de vue de leur tension ni du point de vue de leur resistance.",
        "- Pour que celles-ci soient prises en compte il faut que le diagramme soit demande dans la cadre d une "
        "JUSTIFICATION.",
        std::to_string(i + 1) + ".1.1. Tableau des valeurs",
        titres[i],
    };
    std::size_t k = 0;
    for (const std::string& l : lignes_de(r.txt))
      if (k < lignes.size() && l.find(lignes[k]) != std::string::npos) ++k;
    EXPECT_EQ(k, lignes.size()) << (k < lignes.size() ? lignes[k] : "") << "\n" << r.txt;
    const std::vector<std::string> entete =
        champs_ligne(r.txt, ". " + titres[i], entetes[i].substr(0, entetes[i].find(' ')));
    EXPECT_EQ(entete.size() == 2 ? entete[0] + " " + entete[1] : "", entetes[i]);
    EXPECT_EQ(points_tableau(r.txt, ". " + titres[i]).size(), 100u);
  }
  // "FIXE" "MZ" 0 is the default plane.
  EXPECT_EQ(points_tableau(r.txt, ". " + titres[0]), points_tableau(r.txt, ". " + titres[1]));
  // The My-Mz diagram of the beam, symmetric about z, is symmetric in Mz:
  // its extreme Mz are opposite.
  double mz_min = 0, mz_max = 0;
  for (const auto& p : points_tableau(r.txt, ". " + titres[2])) {
    mz_min = std::min(mz_min, p[1]);
    mz_max = std::max(mz_max, p[1]);
  }
  EXPECT_GT(mz_max, 0.0);
  EXPECT_NEAR(mz_min, -mz_max, 0.01 * mz_max);
}

// Tendons are left out of the diagram (switched off in the store, and left
// so): with a tendon of 600 mm2 at z = 0.1 in the beam, the diagram keeps the
// ends and the largest moment of the beam without it, where the tendon
// would add 0.6e-3 x 1426 MPa = 0.86 MN of tension.
TEST(Inte, CablesLaissesDeCote) {
  const std::string materiaux = "MATE BETO C30P FCK 30 PREC OUI TITR 'C30' FIN_MATE\n" + acier_b500 +
                                "MATE PREC T15 FP01 1640 FPK 1860 TYPE BARRE TITR 'toron' FIN_MATE\n";
  const auto section = [](const std::string& cable) {
    return "SECT S TITR 'poutre'\n"
           "CONT BETON TITR 'beton' MATE C30P\n"
           "POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.3 Z 0 NUME 3 Y 0.3 Z 0.5 NUME 4 Y 0 Z 0.5 FIN_POIN\n"
           "FERR ACIERS TITR 'aciers' MATE HA DIAM 20\n"
           "POIN NUME 11 Y 0.05 Z 0.05 NUME 12 Y 0.15 Z 0.05 NUME 13 Y 0.25 Z 0.05 FIN_POIN FIN_FERR\n" +
           cable + "FIN_CONT\nFIN_SECT\nINTE D1 SECT S FIN_INTE\n";
  };
  const resultat_cas sans = executer_cas(materiaux + section(""));
  const resultat_cas avec = executer_cas(
      materiaux + section("PREC P1 TITR 'cable' MATE T15 AIRE 600 POIN NUME 21 Y 0.15 Z 0.1 FIN_POIN FIN_PREC\n"),
      [] {
        bool active = true;
        sc2_ier ier{};
        sc2_activite_zone(vek_get_numero_sc2_section("S"), vek_get_numero_sc2_cable_section("S", "P1", 21), active,
                          ier);
        std::printf("CABLE ACTIF %d\n", active ? 1 : 0);
      });
  ASSERT_EQ(sans.statut, 0) << sans.console;
  ASSERT_EQ(avec.statut, 0) << avec.console;
  EXPECT_TRUE(contient_ligne(avec.console, "CABLE ACTIF 0")) << avec.console;
  const auto etendue = [](const std::vector<std::array<double, 2>>& points) {
    std::array<double, 3> e{0, 0, 0};  // largest My, smallest and largest N
    for (const auto& p : points) e = {std::max(e[0], p[0]), std::min(e[1], p[1]), std::max(e[2], p[1])};
    return e;
  };
  ASSERT_EQ(points_tableau(sans.txt).size(), 100u);
  ASSERT_EQ(points_tableau(avec.txt).size(), 100u);
  const std::array<double, 3> a = etendue(points_tableau(avec.txt)), s = etendue(points_tableau(sans.txt));
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], s[k], 0.01 * std::abs(s[k])) << k;
  EXPECT_NEAR(a[1], -modele.aire_aciers() * modele.fyd, 0.02 * modele.aire_aciers() * modele.fyd);
}

// The counter of the files and the drawing unit. Each "INTE" is read and run
// here one after the other, its error flag noted and cleared (a real run
// stops at the first error): a diagram the store cannot build (N = 100 MN,
// beyond the section) is the command error "Diagramme d'interactions vide",
// writes nothing and uses no number, so the next diagram, of the same name,
// takes number 2. Each diagram stays connected to unit 11 after its
// command; the next drawing's open closes it whole, be it another diagram or
// the drawing of a law ("EDIT" "MATE"), which closes its own.
TEST(Inte, CompteurEtUniteDesDessins) {
  const std::string suite_commandes =
      "FIN_DONNEES\n"
      "INTE D1 SECT S FIN_INTE\n"
      "INTE D2 SECT S FIXE N 100 FIN_INTE\n"
      "INTE D1 SECT S FIN_INTE\n"
      "EDIT MATE C30\n";
  const std::string f1 = "Svg_cas/" + fichier_defaut;
  const std::string f2 = "Svg_cas/S_Interaction_D1_N_My_EXPLOITATION_SERVICE_ELU_DURABLE_Mz_0_2.svg";
  const resultat_cas r = executer_cas(donnees + suite_commandes, [&] {
    for (int k = 1; k <= 4; ++k) {
      bool erco = false;
      chaine<4> mot;
      and_lire_deb_nom(mot, 4, erco);
      if (mot == "INTE") {
        vek_traiter_interactions(erco);
      } else {
        and_lire_deb_nom(mot, 4, erco);
        vek_editer_materiaux(erco);
      }
      const std::string f = plt_nom_fichier(vek_unite_svg_interactions);
      std::printf("COMMANDE %d : erreur %d, unite %s\n", k, erco ? 1 : 0, f.empty() ? "libre" : f.c_str());
      // Whether the first diagram is whole on disk once the next one is made.
      const std::string premier = lire_fichier(f1);
      if (k >= 3)
        std::printf("PREMIER %d : %s\n", k,
                    premier.size() >= 7 && premier.substr(premier.size() - 7) == "</svg>\n" ? "complet" : "en cours");
      std::fflush(stdout);
    }
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  std::vector<std::string> lignes;
  for (const std::string& l : lignes_de(r.console))
    if (l.rfind("COMMANDE", 0) == 0 || l.rfind("PREMIER", 0) == 0 ||
        l.find("Erreur de commande") != std::string::npos ||
        l.find("Diagramme d'interactions vide") != std::string::npos)
      lignes.push_back(l);
  const std::vector<std::string> attendu = {
      "COMMANDE 1 : erreur 0, unite " + f1,
      " Erreur de commande :",
      "      - Diagramme d'interactions vide - S:Mz/My-EXPLOITATION_SERVICE-ELU_DURABLE-N=100.00 : aucun effort de "
      "ce plan porte par la section",
      "COMMANDE 2 : erreur 1, unite " + f1,
      "COMMANDE 3 : erreur 0, unite " + f2,
      "PREMIER 3 : complet",
      "COMMANDE 4 : erreur 0, unite libre",
      "PREMIER 4 : complet",
  };
  EXPECT_EQ(lignes, attendu) << r.console;
  ASSERT_TRUE(r.svg.count(fichier_defaut));
  ASSERT_TRUE(r.svg.count(f2.substr(8)));
  EXPECT_EQ(r.svg.at(f2.substr(8)).substr(r.svg.at(f2.substr(8)).size() - 7), "</svg>\n");
  // No diagram of D2, and the note holds two diagrams.
  for (const auto& [nom, contenu] : r.svg) EXPECT_EQ(nom.find("D2"), std::string::npos) << nom;
  EXPECT_EQ(lignes_avec(r.txt, ". Diagramme d'interaction").size(), 2u);
}

// The errors of the command: exact lines, exit status 1, nothing run after
// the command (the note gets no diagram and no later title). A section of a
// user law defined in service only, at the ultimate limit state, has no
// accidental situation and no characteristic limit state.
TEST(Inte, Erreurs) {
  const std::string loi =
      "MATE SPEC LOI1 TITR 'loi' SITU EXPL SERV TITR 's' ELU INTE EPSI 0 A1 30000 FIN_INTE FIN_ELU FIN_SITU "
      "FIN_MATE\n"
      "SECT U TITR 'loi seule' CONT E1 TITR 'e1' MATE LOI1\n"
      "POIN NUME 1 Y 0 Z 0 NUME 2 Y 1 Z 0 NUME 3 Y 1 Z 1 NUME 4 Y 0 Z 1 FIN_POIN FIN_CONT FIN_SECT\n";
  struct cas {
    std::string texte;
    std::vector<std::string> lignes;
  };
  const std::string erreur = " Erreur de commande :";
  const std::vector<cas> table = {
      {"INTE D1 XXXX S FIN_INTE", {erreur, "      -  Mot clef  XXXX incorrect dans ce contexte"}},
      {"INTE D1 SECT X FIN_INTE", {erreur, "      - Section non definie : X" + std::string(31, ' ')}},
      {"INTE D1 SECT S XXXX FIN_INTE", {erreur, "      -  Mot clef  XXXX incorrect dans ce contexte"}},
      {"INTE D1 SECT S DEFO OUI FIN_INTE", {erreur, "      -  Mot clef  OUI  incorrect dans ce contexte"}},
      {"INTE D1 SECT S DEFO BORN DEFO BORN FIN_INTE", {erreur, "        - Repetition interdite du mot clef:DEFO"}},
      {"INTE D1 SECT S ETAT ELU DURA ETAT ELU DURA FIN_INTE",
       {erreur, "        - Repetition interdite du mot clef:ETAT"}},
      {"INTE D1 SECT S FIXE N 0 FIXE N 0 FIN_INTE", {erreur, "        - Repetition interdite du mot clef:FIXE"}},
      {"INTE D1 SECT S SITU SERV SITU SERV FIN_INTE", {erreur, "        - Repetition interdite du mot clef:SITU"}},
      {"INTE D1 SECT S TITR 'a' TITR 'b' FIN_INTE", {erreur, "        - Repetition interdite du mot clef:TITR"}},
      {"INTE D1 SECT S ETAT ELU XXXX FIN_INTE", {erreur, "      -  Mot clef  XXXX incorrect dans ce contexte"}},
      {"INTE D1 SECT S FIXE MX 3 FIN_INTE", {erreur, "      -  Mot clef  MX   incorrect dans ce contexte"}},
      // The value is read before the word is judged.
      {"INTE D1 SECT S FIXE MX FIN_INTE",
       {"  ===> ERREUR(S) DANS LA DERNIERE COMMANDE TRAITEE :", "     - TERME LU : FIN_INTE",
        "     - TERME LU INCORRECT : NON ENTIER REEL OU REEL DOUBLE"}},
      {"INTE D1 SECT S SITU EXPL XXXX FIN_INTE", {erreur, "      -  Mot clef  XXXX incorrect dans ce contexte"}},
      {"INTE D1 SECT U SITU ACCI FIN_INTE",
       {erreur, "      - Situation non definie : ACCIDENT" + std::string(24, ' ')}},
      {"INTE D1 SECT S FIXE N 100 FIN_INTE",
       {erreur, "      - Diagramme d'interactions vide - S:Mz/My-EXPLOITATION_SERVICE-ELU_DURABLE-N=100.00 : aucun "
                "effort de ce plan porte par la section"}},
      {"INTE D1 SECT S 12 FIN_INTE", {"     - TERME LU INCORRECT : AUTRE QUE NOM"}},
      {"INTE D1 SECT U ETAT ELS CARA FIN_INTE",
       {erreur, "      - Interaction impossible - EXPLOITATION_SERVICE-ELS_CAR: Non defini pour un des materiaux"}},
      // The diagram name begins the drawing's file name: a string expression
      // holding a path separator, which would lead out of the drawing folder,
      // is no word, refused as a typed term that is no name.
      {"INTE ('../../D') SECT S FIN_INTE",
       {"  ===> ERREUR(S) DANS LA DERNIERE COMMANDE TRAITEE :", "     - TERME LU : ../../D",
        "     - TERME LU INCORRECT : NOM TROP LONG OU AUTRE TERME"}},
      {"INTE ('A\\B') SECT S FIN_INTE",
       {"  ===> ERREUR(S) DANS LA DERNIERE COMMANDE TRAITEE :", "     - TERME LU : A\\B",
        "     - TERME LU INCORRECT : NOM TROP LONG OU AUTRE TERME"}},
      {"INTE D1 SECT S FIN_INTX",
       {erreur, "      - FIN_INTXIncorrect dans ce contexte - Attendu : FIN_INTE", " ARRET PREMATURE DE VEK"}},
  };
  for (const cas& c : table) {
    const resultat_cas r = executer_vek(donnees + loi + c.texte + "\nTITR 'apres'\n");
    EXPECT_EQ(r.statut, 1) << c.texte;
    EXPECT_TRUE(contient_lignes_dans_l_ordre(r.console, en_console(c.lignes))) << c.texte << "\n" << r.console;
    EXPECT_TRUE(lignes_avec(r.txt, "apres").empty()) << c.texte;
    EXPECT_TRUE(lignes_avec(r.txt, ". Diagramme d'interaction").empty()) << c.texte;
    EXPECT_TRUE(r.svg.empty()) << c.texte;
    EXPECT_EQ(r.err.find("Execution de Vek terminee"), std::string::npos) << c.texte;
  }
  // The empty diagram says in the note too which one and why, in one line.
  const resultat_cas vide = executer_vek(donnees + loi + "INTE D1 SECT S FIXE N 100 FIN_INTE\n");
  EXPECT_EQ(lignes_avec(vide.txt, "Diagramme d'interactions vide"),
            (std::vector<std::string>{"Diagramme d'interactions vide - S:Mz/My-EXPLOITATION_SERVICE-ELU_DURABLE-"
                                      "N=100.00 : aucun effort de ce plan porte par la section"}));
  // A limit state that a material lacks is the user's error, reported in the
  // error file like any other, not an internal stop.
  const resultat_cas etat = executer_vek(donnees + loi + "INTE D1 SECT U ETAT ELS CARA FIN_INTE\n");
  EXPECT_EQ(etat.statut, 1) << etat.console;
  EXPECT_EQ(etat.console.find("PREVENIR LE GESTIONNAIRE"), std::string::npos) << etat.console;
  EXPECT_NE(etat.err.find(" Erreur de commande : \n      - Interaction impossible - EXPLOITATION_SERVICE-ELS_CAR: Non "
                          "defini pour un des materiaux\n"),
            std::string::npos)
      << etat.err;
  // The end of the file inside the command ends the run.
  const resultat_cas fin = executer_vek(donnees + "INTE D1 SECT S DEFO BORN");
  EXPECT_EQ(fin.statut, 1) << fin.console;
  EXPECT_TRUE(fin.svg.empty());
  EXPECT_EQ(fin.err.find("Execution de Vek terminee"), std::string::npos);
}

// The integer of a file name: the nearest, halves away from zero, held
// within the 32-bit integers (the unset marker 2147483647 excluded).
TEST(Inte, EntierProcheDuNomDeFichier) {
  const std::vector<std::pair<double, std::string>> table = {
      {0.0, "0"}, {1.5, "2"},  {-1.5, "-2"}, {2.5, "3"}, {-2.5, "-3"}, {1.49, "1"},
      {-0.1, "0"}, {-0.5, "-1"}, {0.5, "1"}, {-123456789.5, "-123456790"}, {1e12, "2147483646"}};
  for (const auto& [v, texte] : table) EXPECT_EQ(vek_texte_entier_proche(v), texte) << v;
}
