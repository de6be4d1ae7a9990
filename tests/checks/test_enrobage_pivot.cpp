// The coating-zone check around a grouted tendon and the pivot C check, on
// sections made by "SECT" in the test, with the strain planes chosen here.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "checks/checks_test.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "materials/vek_gestion_beton_ec.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"

namespace {

// A prestressed outline 0.5 x 1.0 with a tendon C in a duct of 60 mm at
// (0.25, 0.2) and three tendons D of 150 mm2 directly in the concrete at
// z = 0.8.
const std::string donnees = section_p_cables();

vek_situation_beton_ec& service(const char* beton) {
  return dynamic_cast<vek_situation_beton_ec&>(*vek_get_pt_situation_materiau(beton, "EXPLOITATION_SERVICE"));
}

// The store zone of tendon `numero` of the tendon group `groupe`.
int zone_cable(const char* section, const char* groupe, int numero) {
  return vek_get_pt_nom_zone_section(section, groupe)->numero_cable_sc2(groupe, numero);
}

// Runs the check of one tendon under the plane in the section's own axes
// (load frame at the origin, angle 0), the zone `inactive` (when given) left
// out of the store's activation, writes its verdict on the console.
void enrobage(const char* section, const char* groupe, int numero, const char* etat, const vek_triplet& plan,
              const char* inactive = nullptr) {
  vek_activer_section(section);
  if (inactive != nullptr) {
    sc2_ier ier{};
    sc2_activer_zone(vek_get_numero_sc2_section(section),
                     vek_get_pt_nom_zone_section(section, inactive)->get_numero_zone_sc2(), false, true, ier);
  }
  const int sec = vek_get_numero_sc2_section(section);
  sc2_ier ier{};
  sc2_fixer_repere_sollicitation(sec, 0, 0, 0, ier);
  const vek_nom_32 beton = vek_get_nom_materiau_principal_section(section);
  const int el = vek_get_no_etat_limite_sc2_materiau(beton.vue(), "EXPLOITATION_SERVICE", etat);
  bool justifie = true;
  utl_02_debut_puce();
  vek_justifier_zone_enrobage_precontrainte(section, groupe, sec, zone_cable(section, groupe, numero), el,
                                            "EXPLOITATION_SERVICE", etat, plan, justifie);
  utl_02_fin_puce();
  plt_ecrire(plt_unite_console, justifie ? "JUSTIFIE 1" : "JUSTIFIE 0");
}

// The tension allowed in the coating zone of C35P for a coefficient, as
// fctm(t) times the coefficient (MPa, positive).
double limite(double coefficient) {
  return service("C35P").m_le_beton_ec.resistance_moyenne_traction_age_etude() * coefficient;
}

// The modulus of the compression branch of C35P's law for the limit state.
double module(const char* etat) {
  const int mat = vek_get_materiau_numero_sc2("C35P");
  const int el = vek_get_no_etat_limite_sc2_materiau("C35P", "EXPLOITATION_SERVICE", etat);
  sc2_ier ier{};
  double e = 0.0;
  sc2_young_materiau(mat, el, 1e-6, e, ier);
  return e;
}

// A uniform tension strain at which the uncracked concrete of C35P (the
// modulus of the ELS_CAR law carried into tension) carries exactly `sigma`.
double deformation_exacte(double sigma) {
  const double e = module("ELS_CAR");
  double eps = sigma / e;
  for (int i = 0; i < 200; ++i) {
    const double s = e * eps;
    if (s == sigma) return eps;
    eps = std::nextafter(eps, s < sigma ? 1.0 : -1.0);
  }
  return std::nan("");
}

// (y, z) of each "Contrainte limite depassee en y:… z:…" bullet.
std::vector<std::array<double, 2>> points_en_defaut(const std::string& txt) {
  std::vector<std::array<double, 2>> r;
  for (const std::string& l : lignes_avec(txt, "Contrainte limite depassee en y:")) {
    const std::size_t z = l.find(" z:");
    r.push_back({std::strtod(l.c_str() + 32, nullptr), std::strtod(l.c_str() + z + 3, nullptr)});
  }
  return r;
}

// A run whose check ends not justified, failing at the points `attendus`
// (to 1e-5 m), in order.
void defaut_aux_points(const resultat_cas& r, const std::vector<std::array<double, 2>>& attendus,
                       const std::string& nom) {
  ASSERT_EQ(r.statut, 0) << nom << r.console;
  EXPECT_TRUE(contient_ligne(r.console, "JUSTIFIE 0")) << nom;
  const std::vector<std::array<double, 2>> p = points_en_defaut(r.txt);
  ASSERT_EQ(p.size(), attendus.size()) << nom << r.txt;
  for (std::size_t k = 0; k < p.size(); ++k) {
    EXPECT_NEAR(p[k][0], attendus[k][0], 1e-5) << nom << k;
    EXPECT_NEAR(p[k][1], attendus[k][1], 1e-5) << nom << k;
  }
}

}  // namespace

// A tension equal to the limit passes; slightly beyond, the ten points of
// the circle of 0.1 (single) + 0.03 around the tendon in its duct fail, each
// with its three bullets.
TEST(ZoneEnrobage, EgaliteEtDixPointsAutourDUneGaine) {
  const resultat_cas r = executer_cas(donnees, [] {
    service("C35P").m_coeff_sigma_min_enrobage_els_car = 0.5;
    const double eps = deformation_exacte(-limite(0.5));
    plt_ecrire(plt_unite_console, std::isnan(eps) ? "EXACTE 0" : "EXACTE 1");
    enrobage("P", "C", 10, "ELS_CAR", {eps, 0, 0});
    enrobage("P", "C", 10, "ELS_CAR", {std::nextafter(eps, -1.0), 0, 0});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_TRUE(contient_ligne(r.console, "EXACTE 1"));
  const std::vector<std::string> verdicts = lignes_avec(r.console, "JUSTIFIE ");
  ASSERT_EQ(verdicts.size(), 2u);
  EXPECT_EQ(verdicts[0], "JUSTIFIE 1");
  EXPECT_EQ(verdicts[1], "JUSTIFIE 0");
  const std::vector<std::array<double, 2>> p = points_en_defaut(r.txt);
  ASSERT_EQ(p.size(), 10u) << r.txt;
  EXPECT_EQ(lignes_avec(r.txt, "Valeur contrainte        :").size(), 10u);
  EXPECT_EQ(lignes_avec(r.txt, "Valeur contrainte limite :").size(), 10u);
  const double rayon = double(0.1f) + 0.03;
  for (int k = 1; k <= 10; ++k) {
    const double a = 2.0 * k * std::numbers::pi / 10;
    EXPECT_NEAR(p[static_cast<std::size_t>(k - 1)][0], 0.25 + rayon * std::cos(a), 1e-5) << k;
    EXPECT_NEAR(p[static_cast<std::size_t>(k - 1)][1], 0.2 + rayon * std::sin(a), 1e-5) << k;
  }
}

// One point below the limit: the tenth, at 0 degrees, the largest y, where a
// plane decreasing with y is lowest; a tendon placed directly in the
// concrete samples a circle of 0.1 (single) + √(A/π).
TEST(ZoneEnrobage, UnPointEnDefautSansGaine) {
  const double rayon = double(0.1f) + std::sqrt(1.5e-4 / std::numbers::pi);
  const resultat_cas r = executer_cas(donnees, [&] {
    service("C35P").m_coeff_sigma_min_enrobage_els_fre = 0.5;
    // The strain of the limit tension reached halfway between cos 36° and cos 0.
    const double e_lim = -limite(0.5) / module("ELS_FRE");
    const double pente = 1e-4;  // strain per metre, decreasing with y
    const double y_lim = 0.25 + rayon * (1 + std::cos(std::numbers::pi / 5)) / 2;
    enrobage("P", "D", 21, "ELS_FRE", {e_lim + pente * y_lim, 0, pente});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_TRUE(contient_ligne(r.console, "JUSTIFIE 0"));
  const std::vector<std::array<double, 2>> p = points_en_defaut(r.txt);
  ASSERT_EQ(p.size(), 1u) << r.txt;
  EXPECT_NEAR(p[0][0], 0.25 + rayon, 1e-5);
  EXPECT_NEAR(p[0][1], 0.8, 1e-5);
}

// The limit is a tension of k fctm(t) (EN 1992-1-1 7.3.1, Table 7.1N: k = 0
// is decompression), the stress that of uncracked concrete: E epsilon in
// tension, where the cracked serviceability law carries nothing. C35 at 28
// days: fctm = 0.30 fck^(2/3) = 3.2100 MPa, Ecm = 22 (fcm/10)^0.3 GPa with
// fcm = 43 MPa (EN 1992-1-1 Table 3.1), the modulus of the service laws. A
// uniform plane puts the ten points at one stress.
TEST(ZoneEnrobage, TractionLimiteEtCompression) {
  const double fctm = 0.30 * std::pow(35.0, 2.0 / 3.0);
  const double ecm = 22000 * std::pow(43.0 / 10, 0.3);
  struct cas {
    const char* nom;
    double coefficient;
    double contrainte;  // of the uniform plane, compression positive
    int points_en_defaut;
    const char* limite;  // "Valeur contrainte limite :" text
  };
  const std::vector<cas> table = {
      {"traction 0.5 fctm, k = 0", 0.0, -0.5 * fctm, 10, "0.0000"},
      {"traction 0.5 fctm, k = 1", 1.0, -0.5 * fctm, 0, ""},
      {"traction 1.5 fctm, k = 1", 1.0, -1.5 * fctm, 10, "-3.2100"},
      {"compression 0.5 fctm, k = 1", 1.0, 0.5 * fctm, 0, ""},
      {"compression 0.5 fctm, k = 0", 0.0, 0.5 * fctm, 0, ""},
  };
  for (const cas& c : table) {
    const resultat_cas r = executer_cas(donnees, [&] {
      service("C35P").m_coeff_sigma_min_enrobage_els_fre = c.coefficient;
      enrobage("P", "C", 10, "ELS_FRE", {c.contrainte / ecm, 0, 0});
    });
    ASSERT_EQ(r.statut, 0) << c.nom << r.console;
    EXPECT_TRUE(contient_ligne(r.console, c.points_en_defaut > 0 ? "JUSTIFIE 0" : "JUSTIFIE 1")) << c.nom;
    EXPECT_EQ(points_en_defaut(r.txt).size(), static_cast<std::size_t>(c.points_en_defaut)) << c.nom;
    const std::vector<std::string> sigma = lignes_avec(r.txt, "Valeur contrainte        :");
    const std::vector<std::string> lim = lignes_avec(r.txt, "Valeur contrainte limite :");
    ASSERT_EQ(sigma.size(), static_cast<std::size_t>(c.points_en_defaut)) << c.nom;
    ASSERT_EQ(lim.size(), static_cast<std::size_t>(c.points_en_defaut)) << c.nom;
    for (std::size_t k = 0; k < sigma.size(); ++k) {
      EXPECT_NEAR(std::strtod(sigma[k].c_str() + 26, nullptr), c.contrainte, 1e-4 * fctm) << c.nom;
      EXPECT_EQ(sans_blancs_fin(lim[k]), "Valeur contrainte limite :" + std::string(c.limite)) << c.nom;
    }
  }
}

// Nothing is checked without a coefficient (the characteristic one is unset
// by default), nor around a tendon in reinforced concrete (the section model
// refuses one: the material's kind is changed here once the section is made).
TEST(ZoneEnrobage, PasDeVerification) {
  const resultat_cas r = executer_cas(donnees, [] {
    service("C35P").m_coeff_sigma_min_enrobage_els_qp = 0.5;
    enrobage("P", "C", 10, "ELS_CAR", {-0.001, 0, 0});
    vek_get_pt_materiau("C35P")->set_type_materiau(1);
    enrobage("P", "C", 10, "ELS_QP", {-0.001, 0, 0});
    vek_get_pt_materiau("C35P")->set_type_materiau(2);
    enrobage("P", "C", 10, "ELS_QP", {-0.001, 0, 0});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::vector<std::string> verdicts = lignes_avec(r.console, "JUSTIFIE ");
  EXPECT_EQ(verdicts, (std::vector<std::string>{"JUSTIFIE 1", "JUSTIFIE 1", "JUSTIFIE 0"}));
  EXPECT_EQ(points_en_defaut(r.txt).size(), 10u);
}

// A point of the coating circle outside the concrete (below the outline's
// bottom face, in a hollow) stands for the concrete's edge in its direction:
// the point where its ray from the tendon leaves the concrete is checked in
// its place, and one bullet counts them. Under a uniform tension beyond the
// limit (k = 0) every point checked fails: the points of the circle in the
// concrete, and the edge points, computed here as the crossing of the ray
// with the face it meets. A tendon whose circle has no concrete on any ray
// (a tendon placed below its outline) has nothing checked and is not
// justified.
TEST(ZoneEnrobage, PointsHorsDuBetonVerifiesAuBord) {
  const double rayon = double(0.1f) + 0.03;
  using point = std::array<double, 2>;
  struct cas {
    const char* nom;
    std::string dedans;  // zones added to the outline 0.5 x 1.0
    const char* groupe;
    int numero;
    point cable;
    double rayon;
    // Whether a point lies in the concrete: in the outline, out of the hollow.
    std::function<bool(double, double)> dans_beton;
    // The edge point of the ray from the tendon towards a point outside.
    std::function<point(const point&)> bord;
  };
  const auto rectangle = [](double y, double z) { return y > 0 && y < 0.5 && z > 0 && z < 1; };
  // The ray from c through p cut by the line z = z0, or y = y0.
  const auto coupe_z = [](const point& c, const point& p, double z0) {
    return point{c[0] + (p[0] - c[0]) * (z0 - c[1]) / (p[1] - c[1]), z0};
  };
  const auto coupe_y = [](const point& c, const point& p, double y0) {
    return point{y0, c[1] + (p[1] - c[1]) * (y0 - c[0]) / (p[0] - c[0])};
  };
  const point gaine_basse = {0.25, 0.05}, gaine_c = {0.25, 0.2};
  const double rayon_f = double(0.1f) + std::sqrt(150e-6 / std::numbers::pi);
  const std::vector<cas> table = {
      {"gaine pres de la face inferieure",
       "GAIN GE TITR 'g' DIAM 60 POIN NUME 30 Y 0.25 Z 0.05 FIN_POIN\n"
       "PREC E TITR 'e' MATE T15S AIRE 150 POIN NUME 31 Y 0.25 Z 0.05 FIN_POIN FIN_PREC\nFIN_GAIN\n",
       "E", 31, gaine_basse, rayon, rectangle, [&](const point& p) { return coupe_z(gaine_basse, p, 0.0); }},
      {"evidement dans le cercle",
       "EVID V TITR 'v' POIN NUME 40 Y 0.35 Z 0.15 NUME 41 Y 0.45 Z 0.15 NUME 42 Y 0.45 Z 0.25 "
       "NUME 43 Y 0.35 Z 0.25 FIN_POIN FIN_EVID\n",
       "C", 10, gaine_c, rayon,
       [&](double y, double z) { return rectangle(y, z) && !(y > 0.35 && y < 0.45 && z > 0.15 && z < 0.25); },
       [&](const point& p) { return coupe_y(gaine_c, p, 0.35); }},
      {"cable sous le contour", "PREC F TITR 'f' MATE T15S AIRE 150 POIN NUME 50 Y 0.25 Z -0.5 FIN_POIN FIN_PREC\n",
       "F", 50, {0.25, -0.5}, rayon_f, rectangle, nullptr},
  };
  for (const cas& c : table) {
    std::vector<point> verifies;
    int hors_beton = 0;
    for (int k = 1; k <= 10; ++k) {
      const double a = 2.0 * k * std::numbers::pi / 10;
      const point p = {c.cable[0] + c.rayon * std::cos(a), c.cable[1] + c.rayon * std::sin(a)};
      if (c.dans_beton(p[0], p[1])) {
        verifies.push_back(p);
      } else {
        ++hors_beton;
        if (c.bord) verifies.push_back(c.bord(p));
      }
    }
    ASSERT_GT(hors_beton, 0) << c.nom;
    const resultat_cas r = executer_cas(section_p_cables(c.dedans), [&] {
      service("C35P").m_coeff_sigma_min_enrobage_els_fre = 0.0;
      enrobage("P", c.groupe, c.numero, "ELS_FRE", {-1e-4, 0, 0});
    });
    defaut_aux_points(r, verifies, c.nom);
    const std::string debut = "Cable " + std::string(c.groupe) + " : " + std::to_string(hors_beton);
    const std::vector<std::string> attendues =
        c.bord ? std::vector<std::string>{debut + " des 10 points du cercle d'enrobage hors du beton, verifies au "
                                                  "bord du beton sur leur rayon depuis le cable"}
               : std::vector<std::string>{
                     debut + " des 10 points du cercle d'enrobage sans beton sur leur rayon depuis le cable, non "
                             "verifies",
                     "Cable " + std::string(c.groupe) +
                         " : aucun point de la zone d'enrobage dans le beton, zone non justifiee"};
    for (const std::string& ligne : attendues)
      EXPECT_EQ(lignes_avec(r.txt, ligne).size(), 1u) << c.nom << r.txt;
    EXPECT_TRUE(lignes_avec(r.txt, "non retenus").empty()) << c.nom;
  }
}

// The circle sees the concrete of every outline: a tendon in a duct near the
// bottom face of a web, a sole cast below it as a second outline. Under a
// uniform tension beyond the limit (k = 0) every point checked fails: the
// four points of the circle below the web lie in the sole and are checked
// there when it is of prestressed concrete; of reinforced concrete (no
// coating limit), they are not checked; not active in the store (not cast
// yet), it is no concrete: they stand for the web's bottom face on their
// rays.
TEST(ZoneEnrobage, BetonDesAutresContours) {
  using point = std::array<double, 2>;
  const double rayon = double(0.1f) + 0.03;
  const point cable = {0.25, 0.05};
  const auto section = [](const char* beton_semelle) {
    return "MATE BETO C35P FCK 35 PREC OUI TITR 'c' FIN_MATE\n"
           "MATE BETO C30 FCK 30 PREC NON TITR 'c' FIN_MATE\n"
           "MATE PREC T15S FP01 1640 FPK 1860 TYPE BARRE TITR 't' FIN_MATE\n"
           "SECT X TITR 'x'\n"
           "CONT AME TITR 'a' MATE C35P\n"
           "POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.5 Z 0 NUME 3 Y 0.5 Z 1 NUME 4 Y 0 Z 1 FIN_POIN\n"
           "GAIN G TITR 'g' DIAM 60 POIN NUME 9 Y 0.25 Z 0.05 FIN_POIN\n"
           "PREC E TITR 'e' MATE T15S AIRE 150 POIN NUME 10 Y 0.25 Z 0.05 FIN_POIN FIN_PREC\nFIN_GAIN\nFIN_CONT\n"
           "CONT SEMELLE TITR 's' MATE " +
           std::string(beton_semelle) +
           "\nPOIN NUME 11 Y 0 Z -0.2 NUME 12 Y 0.5 Z -0.2 NUME 13 Y 0.5 Z 0 NUME 14 Y 0 Z 0 FIN_POIN\nFIN_CONT\n"
           "FIN_SECT\n";
  };
  enum class semelle { verifiee, sans_limite, au_bord };
  struct cas {
    const char* nom;
    const char* beton;
    const char* inactive;
    semelle s;
    const char* puce;  // the bullet that counts the four points below the web
  };
  const cas table[] = {
      {"semelle precontrainte", "C35P", nullptr, semelle::verifiee,
       "Cable E : 4 des 10 points du cercle d'enrobage verifies dans le beton du contour SEMELLE"},
      {"semelle en beton arme", "C30", nullptr, semelle::sans_limite,
       "Cable E : 4 des 10 points du cercle d'enrobage dans un beton sans contrainte limite d'enrobage, non "
       "verifies"},
      {"semelle pas encore coulee", "C35P", "SEMELLE", semelle::au_bord,
       "Cable E : 4 des 10 points du cercle d'enrobage hors du beton, verifies au bord du beton sur leur rayon "
       "depuis le cable"},
  };
  for (const cas& c : table) {
    std::vector<point> verifies;
    for (int k = 1; k <= 10; ++k) {
      const double a = 2.0 * k * std::numbers::pi / 10;
      const point p = {cable[0] + rayon * std::cos(a), cable[1] + rayon * std::sin(a)};
      if (p[1] > 0 || c.s == semelle::verifiee)
        verifies.push_back(p);
      else if (c.s == semelle::au_bord)  // the ray from the tendon cut by z = 0
        verifies.push_back({cable[0] + (p[0] - cable[0]) * cable[1] / (cable[1] - p[1]), 0.0});
    }
    const resultat_cas r = executer_cas(section(c.beton), [&] {
      service("C35P").m_coeff_sigma_min_enrobage_els_fre = 0.0;
      enrobage("X", "E", 10, "ELS_FRE", {-1e-4, 0, 0}, c.inactive);
    });
    defaut_aux_points(r, verifies, c.nom);
    EXPECT_EQ(lignes_avec(r.txt, c.puce).size(), 1u) << c.nom << r.txt;
    EXPECT_EQ(lignes_avec(r.txt, "Cable E : ").size(), 1u) << c.nom << r.txt;
  }
}

// Under a plane that compresses the faces and leaves no tension in the
// concrete, the edge points pass: the tendon near the bottom face is
// justified, its four points outside checked at the face.
TEST(ZoneEnrobage, PointsAuBordJustifies) {
  const resultat_cas r = executer_cas(
      section_p_cables("GAIN GE TITR 'g' DIAM 60 POIN NUME 30 Y 0.25 Z 0.05 FIN_POIN\n"
                       "PREC E TITR 'e' MATE T15S AIRE 150 POIN NUME 31 Y 0.25 Z 0.05 FIN_POIN FIN_PREC\nFIN_GAIN\n"),
      [] {
        service("C35P").m_coeff_sigma_min_enrobage_els_fre = 0.0;
        enrobage("P", "E", 31, "ELS_FRE", {1e-4, 0, 0});
      });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_TRUE(contient_ligne(r.console, "JUSTIFIE 1"));
  EXPECT_TRUE(points_en_defaut(r.txt).empty());
  EXPECT_EQ(lignes_avec(r.txt, "Cable E : 4 des 10 points du cercle d'enrobage hors du beton, verifies au bord du "
                               "beton sur leur rayon depuis le cable")
                .size(),
            1u)
      << r.txt;
}

// A strain beyond a bound of the law at a point of the coating zone exceeds
// the law's limit: the point's strain and the bound, never a stop. ELS_FRE
// of C35 is linear up to 0.6 fck, so its upper bound is 0.6 fck / Ecm with
// Ecm = 22 (fcm/10)^0.3 GPa, fcm = 43 MPa (EN 1992-1-1 Table 3.1, 7.2(2)).
TEST(ZoneEnrobage, DeformationAuDelaDeLaBorne) {
  const double ecm = 22000 * std::pow(43.0 / 10, 0.3);
  const double borne = 0.6 * 35 / ecm;
  const resultat_cas r = executer_cas(section_p_cables(), [&] {
    service("C35P").m_coeff_sigma_min_enrobage_els_fre = 1.0;
    enrobage("P", "C", 10, "ELS_FRE", {1.5 * borne, 0, 0});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_TRUE(contient_ligne(r.console, "JUSTIFIE 0"));
  EXPECT_EQ(lignes_avec(r.txt, "Deformation limite depassee en y:").size(), 10u) << r.txt;
  EXPECT_TRUE(points_en_defaut(r.txt).empty());
  const std::vector<std::string> eps = lignes_avec(r.txt, "Valeur deformation        :");
  const std::vector<std::string> lim = lignes_avec(r.txt, "Valeur deformation limite :");
  ASSERT_EQ(eps.size(), 10u);
  ASSERT_EQ(lim.size(), 10u);
  for (std::size_t k = 0; k < 10; ++k) {
    EXPECT_NEAR(std::strtod(eps[k].c_str() + eps[k].find(':') + 1, nullptr), 1.5 * borne, 1e-4 * borne) << k;
    EXPECT_NEAR(std::strtod(lim[k].c_str() + lim[k].find(':') + 1, nullptr), borne, 1e-4 * borne) << k;
  }
}

// A tendon with no concrete around it (in a hollow, or at the level of the
// section) has no coating zone: one bullet says so, nothing is checked, the
// verdict stays.
TEST(ZoneEnrobage, CableExterieurSansZoneDEnrobage) {
  const std::string section =
      "MATE BETO C35P FCK 35 PREC OUI TITR 'c' FIN_MATE\n"
      "MATE PREC T15S FP01 1640 FPK 1860 TYPE BARRE TITR 't' FIN_MATE\n"
      "SECT X TITR 'x'\n"
      "CONT BETON TITR 'b' MATE C35P\n"
      "POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.5 Z 0 NUME 3 Y 0.5 Z 1 NUME 4 Y 0 Z 1 FIN_POIN\n"
      "EVID V TITR 'v' POIN NUME 5 Y 0.1 Z 0.3 NUME 6 Y 0.4 Z 0.3 NUME 7 Y 0.4 Z 0.7 NUME 8 Y 0.1 Z 0.7 FIN_POIN\n"
      "PREC H TITR 'h' MATE T15S AIRE 150 POIN NUME 10 Y 0.25 Z 0.5 FIN_POIN FIN_PREC\n"
      "FIN_EVID\nFIN_CONT\n"
      "PREC S TITR 's' MATE T15S AIRE 150 POIN NUME 20 Y 0.25 Z -0.2 FIN_POIN FIN_PREC\n"
      "FIN_SECT\n";
  const resultat_cas r = executer_cas(section, [] {
    service("C35P").m_coeff_sigma_min_enrobage_els_fre = 0.0;
    enrobage("X", "H", 10, "ELS_FRE", {-1e-3, 0, 0});
    enrobage("X", "S", 20, "ELS_FRE", {-1e-3, 0, 0});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(lignes_avec(r.console, "JUSTIFIE "), (std::vector<std::string>{"JUSTIFIE 1", "JUSTIFIE 1"}));
  EXPECT_TRUE(points_en_defaut(r.txt).empty());
  EXPECT_EQ(lignes_avec(r.txt, "Cable H : cable exterieur dans l evidement V, sans beton autour : zone d'enrobage "
                               "sans objet")
                .size(),
            1u)
      << r.txt;
  EXPECT_EQ(lignes_avec(r.txt, "Cable S : cable exterieur au niveau de la section, sans beton autour : zone "
                               "d'enrobage sans objet")
                .size(),
            1u);
}

// The coating block of a combination over the tendon lists of a check: a
// tendon is grouted by a coefficient above 0 ("INJE 0" is not grouted); the
// tendons never grouted in the lists are named in one bullet, each once (a
// chain of construction phases lists a tendon once per state that tensions
// it, grouted in one of them: grouted); a block that checked no zone says
// so, never that every zone is justified.
TEST(ZoneEnrobage, BlocDesCablesDUneCombinaison) {
  struct cas {
    const char* nom;
    std::vector<double> rhos;  // of C (zone of tendon 10), then D (tendons 20, 21)
    const char* non_injectes;
    const char* console;
  };
  const double nr = vek_par_double_non_renseigne;
  const cas table[] = {
      {"aucun injecte", {nr, 0.0, nr}, "Cables C, D : cables non injectes : zones d'enrobage sans objet",
       "==> Zone d'enrobage de precontrainte : Aucune zone verifiee"},
      {"C injecte", {1.0, 0.0, nr}, "Cable D : cable non injecte : zone d'enrobage sans objet",
       "==> Zone d'enrobage de precontrainte : Toutes les zones sont justifiees"},
  };
  for (const cas& c : table) {
    const resultat_cas r = executer_cas(donnees, [&] {
      service("C35P").m_coeff_sigma_min_enrobage_els_fre = 0.0;
      vek_activer_section("P");
      const int sec = vek_get_numero_sc2_section("P");
      sc2_ier ier{};
      sc2_fixer_repere_sollicitation(sec, 0, 0, 0, ier);
      const vek_paire_etat_limite paire{"EXPLOITATION_SERVICE", "ELS_FRE",
                                        vek_get_no_etat_limite_sc2_materiau("C35P", "EXPLOITATION_SERVICE", "ELS_FRE")};
      // C, D 20, D 21, and C once more not grouted (a later state).
      const std::vector<vek_nom_32> noms = {"C", "D", "D", "C"};
      const std::vector<int> zones = {zone_cable("P", "C", 10), zone_cable("P", "D", 20), zone_cable("P", "D", 21),
                                      zone_cable("P", "C", 10)};
      const std::vector<double> rhos = {c.rhos[0], c.rhos[1], c.rhos[2], nr};
      vek_justifier_zones_enrobage_cables("P", sec, paire, noms, zones, rhos, {1e-4, 0, 0},
                                          vek_synthese_enrobage::avec_resultat);
    });
    ASSERT_EQ(r.statut, 0) << c.nom << r.console;
    EXPECT_EQ(lignes_avec(r.txt, "non injecte").size(), 1u) << c.nom << r.txt;
    EXPECT_EQ(lignes_avec(r.txt, c.non_injectes).size(), 1u) << c.nom << r.txt;
    EXPECT_EQ(lignes_avec(r.console, "==> Zone d'enrobage"), std::vector<std::string>{c.console}) << c.nom;
    const bool aucune = std::string(c.console).find("Aucune") != std::string::npos;
    EXPECT_EQ(lignes_avec(r.txt, "R\xE9sultat : Aucune zone d'enrobage de precontrainte verifiee").size(),
              aucune ? 1u : 0u)
        << c.nom;
    EXPECT_EQ(lignes_avec(r.txt, "Toutes les zones d'enrobage").size(), aucune ? 0u : 1u) << c.nom;
  }
}

// A limit state other than the three serviceability ones is an internal impossibility.
TEST(ZoneEnrobage, EtatLimiteImpossible) {
  const resultat_cas r = executer_cas(donnees, [] {
    const int sec = vek_get_numero_sc2_section("P");
    bool justifie = true;
    vek_justifier_zone_enrobage_precontrainte("P", "C", sec, zone_cable("P", "C", 10), 1010, "EXPLOITATION_SERVICE",
                                              "ELU_DURABLE", {0, 0, 0}, justifie);
  });
  EXPECT_EQ(r.statut, 1);
  EXPECT_TRUE(contient_ligne(r.console, " Vek_Justifier_zone_enrobage_precontrainte : Cas impossible 3"));
  EXPECT_TRUE(contient_ligne(r.console, "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE")) << r.console;
}

// Pivot C: the strain at the gross centroid against the peak strain of the
// ultimate law; equality is respected. The strain is Ex + Ry z' − Rz y' at
// the centroid in the load frame.
TEST(PivotC, EgaliteDepassementEtRepereTourne) {
  const std::string section = beton_c30 + acier_b500 + poutre_ba();
  const resultat_cas r = executer_cas(section, [] {
    vek_activer_section("S");
    const int sec = vek_get_numero_sc2_section("S");
    const double pic = service("C30").m_deformation_elu_pic;
    sc2_ier ier{};
    sc2_fixer_repere_sollicitation(sec, 0, 0, 0, ier);
    vek_justifier_pivot_c("S", sec, "EXPLOITATION_SERVICE", {pic, 0, 0});
    vek_justifier_pivot_c("S", sec, "EXPLOITATION_SERVICE", {std::nextafter(pic, 1.0), 0, 0});
    sc2_fixer_repere_sollicitation(sec, 0.1, 0.2, 0.3, ier);
    vek_justifier_pivot_c("S", sec, "EXPLOITATION_SERVICE", {0.001, 0.004, -0.002});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::vector<std::string> c = lignes_avec(r.console, "==> Pivot C");
  ASSERT_EQ(c.size(), 3u) << r.console;
  EXPECT_TRUE(contient_ligne(r.console, " ==> Pivot C - BETON : justifie"));
  EXPECT_TRUE(contient_ligne(r.console, " ==> Pivot C -BETON : Non justifie"));
  EXPECT_EQ(lignes_avec(r.txt, "Justification du pivot C : BETON").size(), 3u);
  EXPECT_EQ(lignes_avec(r.txt, "R\xE9sultat : Pivot C Respecte").size(), 2u);
  EXPECT_EQ(lignes_avec(r.txt, "R\xE9sultat : Pivot C Depasse").size(), 1u);
  const std::vector<std::string> limites = lignes_avec(r.txt, "Valeur deformation limite :");
  ASSERT_EQ(limites.size(), 3u);
  EXPECT_EQ(limites[0], "Valeur deformation limite :0.20000E-02");
  // The centroid (0.15, 0.25) in the frame (0.1, 0.2) turned by 0.3 rad.
  const double a = 0.3, dy = 0.15 - 0.1, dz = 0.25 - 0.2;
  const double yp = dy * std::cos(a) + dz * std::sin(a), zp = -dy * std::sin(a) + dz * std::cos(a);
  const double attendu = 0.001 + 0.004 * zp + 0.002 * yp;
  const std::vector<std::string> cdg = lignes_avec(r.txt, "Valeur deformation au cdg :");
  ASSERT_EQ(cdg.size(), 3u);
  EXPECT_NEAR(std::strtod(cdg[2].c_str() + 27, nullptr), attendu, 5e-5 * attendu);
}

// Two concrete outlines give two blocks in the order of the zone list; the
// bars and a user-law outline none.
TEST(PivotC, DeuxContoursDeBeton) {
  const std::string donnees_2 =
      beton_c30 + acier_b500 +
      "SECT S TITR 's'\n"
      "CONT AME TITR 'a' MATE C30 POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.3 Z 0 NUME 3 Y 0.3 Z 0.5 NUME 4 Y 0 Z 0.5 "
      "FIN_POIN\n"
      "FERR F TITR 'f' MATE HA DIAM 20 POIN NUME 11 Y 0.15 Z 0.05 FIN_POIN FIN_FERR FIN_CONT\n"
      "CONT TABLE TITR 't' MATE C30 POIN NUME 5 Y -0.5 Z 0.5 NUME 6 Y 0.8 Z 0.5 NUME 7 Y 0.8 Z 0.7 NUME 8 Y -0.5 "
      "Z 0.7 FIN_POIN FIN_CONT\nFIN_SECT\n";
  const resultat_cas r = executer_cas(donnees_2, [] {
    vek_activer_section("S");
    vek_justifier_pivot_c("S", vek_get_numero_sc2_section("S"), "EXPLOITATION_SERVICE", {0.001, 0, 0});
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::vector<std::string> titres = lignes_avec(r.txt, "Justification du pivot C : ");
  ASSERT_EQ(titres.size(), 2u) << r.txt;
  EXPECT_EQ(sans_blancs_fin(titres[0]), "Justification du pivot C : AME");
  EXPECT_EQ(sans_blancs_fin(titres[1]), "Justification du pivot C : TABLE");
}

// Without equilibrium there is no plane: each concrete outline gets its
// title, the verdict "non verifie" and no strain. An equilibrium beyond the
// strain bounds has its plane, on which pivot C is checked (0.01 at the
// centroid, beyond the peak strain 0.002 of C30).
TEST(PivotC, SelonLIssueDeLEquilibre) {
  struct cas {
    vek_issue_equilibre issue;
    const char* console;
    const char* resultat;
    std::size_t deformations;  // the bullets "Valeur deformation ..."
  };
  const cas table[] = {
      {vek_issue_equilibre::non_equilibre, "==> Pivot C - BETON : non verifie",
       "R\xE9sultat : Pivot C non verifie (pas d equilibre)", 0},
      {vek_issue_equilibre::deformee_limite_depassee, "==> Pivot C -BETON : Non justifie",
       "R\xE9sultat : Pivot C Depasse", 2},
  };
  for (const cas& c : table) {
    const resultat_cas r = executer_cas(beton_c30 + acier_b500 + poutre_ba(), [&] {
      vek_activer_section("S");
      vek_justifier_pivot_c("S", vek_get_numero_sc2_section("S"), "EXPLOITATION_SERVICE", {0.01, 0, 0}, c.issue);
    });
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_EQ(lignes_avec(r.console, "==> Pivot C"), std::vector<std::string>{c.console});
    EXPECT_EQ(lignes_avec(r.txt, "Justification du pivot C : BETON").size(), 1u);
    EXPECT_EQ(lignes_avec(r.txt, "R\xE9sultat : Pivot C ").size(), 1u);
    EXPECT_EQ(lignes_avec(r.txt, c.resultat).size(), 1u) << r.txt;
    EXPECT_EQ(lignes_avec(r.txt, "Valeur deformation").size(), c.deformations) << r.txt;
  }
}
