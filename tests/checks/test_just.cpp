// The "JUST" command and the reinforced-concrete check: load sets put in the
// registry by the test (the limit state declared weighted, factors 1), the
// verdicts, pivot C, the diagram with the forces, the dispatch of prestressed
// and phased load sets, and the command's errors.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/checks_test.hpp"
#include "checks/reference_ba.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "loads/sollicitations_test.hpp"
#include "section/vek_classe_nom.hpp"

namespace {

const modele_ba modele;
const std::string donnees = beton_c30 + acier_b500 + poutre_ba();

// One weighted ELU_DURABLE block of G forces, in the given frame type.
std::function<void()> charges(std::vector<double> moments, int type_repere = vek_par_repere_geometrique,
                              bool phasee = false) {
  return [=] {
    std::vector<vek_effort> efforts;
    for (std::size_t i = 0; i < moments.size(); ++i)
      efforts.push_back(effort("G", 0.0, moments[i], 0.0, joindre("G", std::to_string(i + 1))));
    ajouter_sollicitations({bloc("ELU_DURABLE", "EXPLOITATION_SERVICE", true, efforts)},
                           [=](vek_sollicitations& s) {
                             s.m_type_repere = type_repere;
                             s.m_est_phasee = phasee;
                           });
  };
}

const std::string titre_g1 = "G1 - ELU_DURABLE-EXPLOITATION_SERVICE";
const std::string titre_g2 = "G2 - ELU_DURABLE-EXPLOITATION_SERVICE";

}  // namespace

// Below and above the capacity of the beam: "Equilibre" then "Non Equilibre",
// with pivot C after each force of the ultimate limit state: checked on the
// plane of the equilibrium, reported not checked after the failure (the
// plane the solver stopped on is no state of the section).
TEST(Just, BetonArmeEquilibreNonEquilibrePivotC) {
  const double m = modele.moment_bloc();
  const resultat_cas r =
      executer_cas(donnees + "JUST S PIVO JUST SOLL L1 FIN_JUST\n", {}, charges({0.95 * m, 1.05 * m}));
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::vector<std::string> attendu = {
      "  Etat limite : ELU_DURABLE - situation:EXPLOITATION_SERVICE",
      " ==> Equilibre sous :" + titre_g1,
      " ==> Pivot C - BETON : justifie",
      " ==> Non Equilibre sous :" + titre_g2,
      " ==> Pivot C - BETON : non verifie",
  };
  std::vector<std::string> console;
  for (const std::string& l : lignes_de(r.console))
    if (l.find("==>") != std::string::npos || l.find("Etat limite") != std::string::npos)
      console.push_back(l);
  EXPECT_EQ(console, attendu) << r.console;
  for (const std::string& l : std::vector<std::string>{"Justification de la section : S sous L1",
                              "    ===> Type  de  justification : B\xE9ton arm\xE9",
                              " Etat limite : ELU_DURABLE - situation:EXPLOITATION_SERVICE",
                              "Efforts : " + titre_g1, "R\xE9sultat : Equilibre sous : " + titre_g1,
                              "R\xE9sultat : Non Equilibre sous : " + titre_g2 + "(*)"})
    EXPECT_FALSE(lignes_avec(r.txt, l).empty()) << l;
  EXPECT_EQ(lignes_avec(r.txt, "Justification du pivot C : BETON").size(), 2u);
  EXPECT_EQ(lignes_avec(r.txt, "R\xE9sultat : Pivot C Respecte").size(), 1u);
  EXPECT_EQ(lignes_avec(r.txt, "R\xE9sultat : Pivot C non verifie (pas d equilibre)").size(), 1u);
  // The strain of pivot C after the equilibrium: Ex + Ry z at the centroid
  // (geometric frame), from the plane of the note; none after the failure.
  const double ex = valeur_apres(r.txt, "Ex: "), ry = valeur_apres(r.txt, "Ry: ");
  EXPECT_NEAR(valeur_apres(r.txt, "Valeur deformation au cdg :"), ex + ry * 0.25, 5e-5 * std::abs(ry * 0.25));
  EXPECT_EQ(lignes_avec(r.txt, "Valeur deformation au cdg :").size(), 1u);
  EXPECT_EQ(lignes_avec(r.txt, "Valeur deformation limite :").size(), 1u);
  // No diagram without "INTE".
  EXPECT_TRUE(r.svg.empty());
}

// "PIVO" "NON_" after "PIVO" "JUST", "DEFO" before the next "SOLL": the last
// word before a "SOLL" holds for it. Keywords are read on their first four
// letters (and a bare word ending in "_" is not a word for the reader), the
// closing word on eight.
TEST(Just, OptionsAvantChaqueSoll) {
  const double m = modele.moment_bloc();
  const resultat_cas r = executer_cas(
      donnees + "JUST S PIVOT JUST PIVOT NON_JUSTIFIE SOLLICITATION L1 DEFORMATIONS NON_BORNEES SOLL L2 FIN_JUSTIFICATION\n", {}, [=] {
        charges({0.999 * m})();
        charges({0.999 * m})();
      });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_TRUE(lignes_avec(r.txt, "Justification du pivot C").empty());
  EXPECT_TRUE(contient_ligne(r.console, " ==> Non Equilibre sous :" + titre_g1)) << r.console;
  EXPECT_TRUE(contient_ligne(r.console, " ==> Equilibre mais d\xE9" "form\xE9" "e limite d\xE9pass\xE9" "e sous :" +
                                            titre_g1));
}

// "INTE" in the command: one diagram per limit state with the forces as
// crosses E1, E2, E3; the legend's distance is the smallest to the diagram's
// polygon, the ratio (s − d)/s with d negative inside the diagram: above 1 for
// the two forces the beam carries, below 1 for the one beyond its capacity,
// as their verdicts say; the diagrams of the run are numbered.
TEST(Just, DiagrammeAvecLesEfforts) {
  const double m = modele.moment_bloc();
  const resultat_cas r =
      executer_cas(donnees + "JUST S INTE SOLL L1 FIN_JUST\nJUST S INTE FIXE N 0 SOLL L1 FIN_JUST\n", {},
                   charges({0.5 * m, 0.9 * m, 1.1 * m}));
  ASSERT_EQ(r.statut, 0) << r.console;
  ASSERT_EQ(r.svg.size(), 2u);
  const std::string f1 = "S_Diagramme_N_My_EXPLOITATION_SERVICE_ELU_DURABLE_MZ_0_1.svg";
  const std::string f2 = "S_Diagramme_Mz_My_EXPLOITATION_SERVICE_ELU_DURABLE_N_0_2.svg";
  ASSERT_TRUE(r.svg.count(f1)) << r.svg.begin()->first;
  ASSERT_TRUE(r.svg.count(f2));
  EXPECT_NE(r.svg.at(f1).find("> E1</text>"), std::string::npos);
  EXPECT_NE(r.svg.at(f1).find("> E2</text>"), std::string::npos);
  EXPECT_NE(r.svg.at(f1).find("> E3</text>"), std::string::npos);
  EXPECT_TRUE(contient_ligne(r.console, " ==> Non Equilibre sous :G3 - ELU_DURABLE-EXPLOITATION_SERVICE"));
  EXPECT_NE(r.svg.at(f1).find("</svg>"), std::string::npos);
  EXPECT_FALSE(lignes_avec(r.txt, "S- Diagramme:N/My-EXPLOITATION_SERVICE-ELU_DURABLE-MZ=0.0000").empty());
  EXPECT_FALSE(lignes_avec(r.txt, "S- Diagramme:Mz/My-EXPLOITATION_SERVICE-ELU_DURABLE-N=0.0000").empty());
  EXPECT_EQ(lignes_avec(r.txt, "Attention : en repere non brut le diagramme est atypique.").size(), 2u);
  EXPECT_NE(r.html.find("Svg_cas/" + f1), std::string::npos);
  // The legend rows E1, E2, E3: x, y, P iso (0), s, |d|, ratio.
  const double facteurs[3] = {0.5, 0.9, 1.1};
  for (int e = 1; e <= 3; ++e) {
    const std::vector<std::string> c = champs_ligne(r.txt, "S- Diagramme:N/My", joindre("E", std::to_string(e)));
    ASSERT_EQ(c.size(), 8u) << r.txt;
    const double x = std::stod(c[1]), y = std::stod(c[2]);
    EXPECT_NEAR(x, facteurs[e - 1] * m, 1e-4 * m);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(std::stod(c[3]), 0.0);
    EXPECT_EQ(std::stod(c[4]), 0.0);
    EXPECT_NEAR(std::stod(c[5]), std::abs(x), 1e-4 * m);
    const double s = std::stod(c[5]), d = std::stod(c[6]);
    EXPECT_GT(d, 0.0);
    EXPECT_LT(d, s);
    const bool dedans = e < 3;
    EXPECT_NEAR(std::stod(c[7]), dedans ? (s + d) / s : (s - d) / s, 1e-3) << e;
    if (dedans)
      EXPECT_GT(std::stod(c[7]), 1.0) << e;
    else
      EXPECT_LT(std::stod(c[7]), 1.0) << e;
  }
}

// The signed distance of a force point to a diagram: the distance to the
// nearest point of its closed polygon's sides, negative inside. The polygon
// here is the regular 100-gon inscribed in the circle of radius 2 about
// (1, -3), its vertex k at angle 2πk/100, its sides at the apothem
// a = 2 cos(π/100) from the centre. Along the ray through the middle of a
// side the nearest point is that middle, at |r − a|; along a vertex's ray,
// inside, the feet on the two sides beside it, at (2 − r) cos(π/100), and
// outside, the vertex itself, at r − 2.
TEST(Just, DistanceSigneeAuDiagramme) {
  constexpr double pi = std::numbers::pi;
  constexpr double rayon = 2.0, yc = 1.0, zc = -3.0;
  const int n = vek_nb_points_diagramme;
  sc2_matrice polygone(2, n);
  for (int k = 0; k < n; ++k) {
    const double a = 2 * pi * k / n;
    polygone(0, k) = yc + rayon * std::cos(a);
    polygone(1, k) = zc + rayon * std::sin(a);
  }
  const double apotheme = rayon * std::cos(pi / n);
  struct cas {
    const char* nom;
    double angle;  // of the ray from the centre
    double r;      // distance from the centre
    double attendu;
  };
  const double a_sommet = 2 * pi * 37 / n;
  const double a_milieu = 2 * pi * 62.5 / n;
  const double a_dernier = 2 * pi * 99.5 / n;  // the side from the last point back to the first
  const double r_entre = (apotheme + rayon) / 2;
  const std::vector<cas> table = {
      {"centre", 0.0, 0.0, -apotheme},
      {"dedans, rayon d'un sommet", a_sommet, 1.5, -0.5 * std::cos(pi / n)},
      {"dehors, rayon d'un sommet", a_sommet, 3.0, 1.0},
      {"sur un sommet", a_sommet, rayon, 0.0},
      {"juste dedans d'un sommet", a_sommet, rayon - 1e-9, -1e-9 * std::cos(pi / n)},
      {"juste dehors d'un sommet", a_sommet, rayon + 1e-9, 1e-9},
      {"sur le milieu d'un cote", a_milieu, apotheme, 0.0},
      {"juste dedans d'un cote", a_milieu, apotheme - 1e-9, -1e-9},
      {"juste dehors d'un cote", a_milieu, apotheme + 1e-9, 1e-9},
      {"dans le cercle, dehors du cote", a_milieu, r_entre, r_entre - apotheme},
      {"loin du milieu d'un cote", a_milieu, 5.0, 5.0 - apotheme},
      {"dehors du cote qui ferme le polygone", a_dernier, 3.0, 3.0 - apotheme},
  };
  for (const cas& c : table) {
    const double y = yc + c.r * std::cos(c.angle), z = zc + c.r * std::sin(c.angle);
    EXPECT_NEAR(vek_distance_signee_diagramme(y, z, polygone), c.attendu, 1e-12) << c.nom;
  }
  // The ratio (s − d)/s of a force of size s: above 1 inside, below 1
  // outside, 1 on a point of the diagram.
  const auto rapport = [&](double y, double z) {
    const double s = std::hypot(y, z);
    return (s - vek_distance_signee_diagramme(y, z, polygone)) / s;
  };
  EXPECT_GT(rapport(yc, zc), 1.0);
  EXPECT_LT(rapport(yc + 3.0, zc), 1.0);
  EXPECT_DOUBLE_EQ(rapport(polygone(0, 10), polygone(1, 10)), 1.0);
}

// A phased load set of a section without prestressing goes to the check by
// construction phases: its phase heading and its activation lines.
TEST(Just, AiguillagePhase) {
  const resultat_cas phasee = executer_cas(donnees + "JUST S SOLL L1 FIN_JUST\n", {}, [] {
    charges({1.0}, vek_par_repere_geometrique, true)();
    vek_sollicitations& s = *vek_get_pt_sollicitations("S", "L1");
    uef_garde_pointage b(s.m_les_efforts_etat_limite, 1);
    uef_garde_pointage p(vek_pt_efforts_etat_limite(b.element()).m_les_phases, 1);
    vek_nom n;
    n.m_nom = "BETON";
    vek_pt_phase(p.element()).m_les_noms_zones_actives.ajouter(n);
  });
  EXPECT_EQ(phasee.statut, 0) << phasee.console;
  EXPECT_TRUE(contient_ligne(phasee.console, "  Phase : Phase 1")) << phasee.console;
  EXPECT_TRUE(contient_ligne(phasee.console, "  ===> Activation des zones sans remanence des deformations:  BETON"));
}

// The errors of the command: exact lines, the run stopping with status 1
// after the command, nothing run after it.
TEST(Just, Erreurs) {
  struct cas {
    std::string texte;
    std::vector<std::string> lignes;
  };
  const std::vector<cas> table = {
      {"JUST X FIN_JUST", {" Erreur de commande :", "      - Section non definie : X" + std::string(31, ' ')}},
      {"JUST S XXXX FIN_JUST", {" Erreur de commande :", "      -  Mot clef  XXXX incorrect dans ce contexte"}},
      {"JUST S DEFO OUI FIN_JUST", {" Erreur de commande :", "      -  Mot clef  OUI  incorrect dans ce contexte"}},
      {"JUST S PIVO OUI FIN_JUST", {" Erreur de commande :", "      -  Mot clef  OUI  incorrect dans ce contexte"}},
      {"JUST S INTE INTE FIN_JUST", {" Erreur de commande :", "      - OPTION INTERACTION repetee"}},
      {"JUST S INTE FIXE MX 0 FIN_JUST",
       {" Erreur de commande :", "      - Composante fixee incorrecte /= N/My/MZ"}},
      {"JUST S SOLL NOPE FIN_JUST",
       {" Erreur de commande :", "      - Sollicitation non definie : NOPE pour la section : S"}},
      {"JUST S FIN_JUSX", {" Erreur de commande :", "      - FIN_JUSXIncorrect dans ce contexte - Attendu : FIN_JUST",
                           " ARRET PREMATURE DE VEK"}},
  };
  for (const cas& c : table) {
    const resultat_cas r = executer_vek(donnees + c.texte + "\nTITR 'apres'\n");
    EXPECT_EQ(r.statut, 1) << c.texte;
    EXPECT_TRUE(contient_lignes_dans_l_ordre(r.console, en_console(c.lignes))) << c.texte << "\n" << r.console;
    EXPECT_TRUE(lignes_avec(r.txt, "apres").empty()) << c.texte;
    EXPECT_EQ(r.err.find("Execution de Vek terminee"), std::string::npos) << c.texte;
  }
  // A number where a keyword is expected, and the end of the file inside the command.
  const resultat_cas nombre = executer_vek(donnees + "JUST S 12 FIN_JUST");
  EXPECT_EQ(nombre.statut, 1);
  EXPECT_TRUE(contient_ligne(nombre.console, "     - TERME LU INCORRECT : AUTRE QUE NOM")) << nombre.console;
  const resultat_cas fin = executer_vek_fichier("VEK\n" + donnees + "JUST S PIVO JUST\n");
  EXPECT_EQ(fin.statut, 1) << fin.console;
  EXPECT_EQ(fin.err.find("Execution de Vek terminee"), std::string::npos);
}

// The diagram of a check is drawn in the load set's frame, here a frame
// defined at (0.15, 0), under the middle of the bottom edge: on the beam's
// plane of symmetry, so that Mz = 0 about it keeps the planes without Rz,
// while its moments differ from those about the centroid by N x 0.25. Each
// point (My, N) lies on the boundary that strain compatibility gives at that
// N: the moment about z = 0 of the largest admissible curvature of either
// sign (the branch nearer the point), within 0.5 % of the largest moment.
// Every point is compared, the negative-curvature branch under tension too
// (see the same test of "INTE").
TEST(Just, DiagrammeContreCompatibiliteDesDeformations) {
  const auto preparation = [] {
    ajouter_sollicitations({bloc("ELU_DURABLE", "EXPLOITATION_SERVICE", true, {effort("G", 0.0, 0.0, 0.0, "G1")})},
                           [](vek_sollicitations& s) {
                             s.m_type_repere = vek_par_repere_defini;
                             s.m_y = 0.15;
                             s.m_z = 0.0;
                             s.m_alpha = 0.0;
                           });
  };
  const resultat_cas r = executer_cas(donnees + "JUST S INTE SOLL L1 FIN_JUST\n", {}, preparation);
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_FALSE(lignes_avec(r.txt, "Repere       :  y : 0.15000 - z : 0.0000 - angle : 0.0000").empty()) << r.txt;
  std::vector<std::array<double, 2>> points;
  bool dans = false;
  for (const std::string& l : lignes_de(r.txt)) {
    if (l.find("Tableau des valeurs") != std::string::npos) dans = true;
    double x = 0, y = 0;
    char reste = 0;
    if (dans && std::sscanf(l.c_str(), " %lf %lf %c", &x, &y, &reste) == 2) points.push_back({x, y});
  }
  ASSERT_EQ(points.size(), 100u) << r.txt;
  double m_max = 0;
  for (const auto& p : points) m_max = std::max(m_max, std::abs(p[0]));
  // The top, printed with 5 digits, may read b h fcd itself: compared just below (see "INTE").
  const double n_haut = modele.b * modele.h * modele.fcd * (1.0 - 1e-9);
  for (const auto& p : points) {
    const double n = std::min(p[1], n_haut);
    const double haut = modele.moment_limite(n, 1), bas = modele.moment_limite(n, -1);
    const bool branche_haute = std::abs(p[0] - haut) < std::abs(p[0] - bas);
    EXPECT_NEAR(p[0], branche_haute ? haut : bas, 0.005 * m_max) << "N = " << p[1];
  }
}
