// One table of reinforced-concrete sizings run through the whole program: each
// section sized by "DIME" under its ultimate cases given about the origin of
// the coordinates (REPE GEOM), about the centroid of the gross section (REPE
// BRUT), about a point 2.3 km away and about axes turned by 30°, the same
// loads each time; the steel of each sizing read from the listing of the
// section after it ("EDIT SECT": fill x area of one bar x bars) must lie
// within 0.5 % above the least steel that the tests' own model finds
// (moindre_acier.hpp), not below it, and be the same in every frame. The
// model's least itself is checked through the program's "JUST": held in every
// case, not at 0.995 times its fills.
//
// C30 and B500 (class A) at ELU DURA in EXPL SERV throughout. The loads of
// the rows after the first two are multiples of 2^-6 (MN, MN.m), so that they
// and their values about the far point (2048, −1024) are exact in single
// precision, as the program reads them; the first two rows keep the loads of
// their hand values, exact there in the cases that bind (no normal force, or
// no moment).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "commun/execution_vek.hpp"
#include "commun/textes_test.hpp"
#include "moindre_acier.hpp"

namespace {

struct zone_table {
  std::string nom;
  double diametre_mm;
  std::vector<point_yz> barres;
};

struct dimensionnement_table {
  std::string nom;
  std::vector<point_yz> contour;  // counter-clockwise
  bool conf;                      // the bars carry compression ("CONF OUI")
  std::vector<zone_table> zones;
  std::vector<efforts_3> cas;     // (N, My, Mz) about the origin of the coordinates
  double moindre_cm2;             // the model's least (README_moindre_acier.md)
};

std::vector<point_yz> rectangle(double b, double h) {
  return {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
}

const std::vector<dimensionnement_table>& table() {
  static const std::vector<dimensionnement_table> t = {
      // 0.30 x 0.50, 3 HA16 below, 2 HA12 above, bars in compression: both
      // layers yield with the concrete at 3.5 per mil (42.39 cm2 by hand).
      {"PoutreDeuxNappes",
       rectangle(0.3, 0.5),
       true,
       {{"INF", 16, {{-0.1, -0.2}, {0.0, -0.2}, {0.1, -0.2}}}, {"SUP", 12, {{-0.1, 0.2}, {0.1, 0.2}}}},
       {{0.0, 0.55, 0.0}},
       42.3904},
      // 0.50 x 0.60, bars in tension only on the four faces, four biaxial cases.
      {"QuatreZonesBiaxiales",
       rectangle(0.5, 0.6),
       false,
       {{"INF", 20, {{-0.18, -0.25}, {-0.06, -0.25}, {0.06, -0.25}, {0.18, -0.25}}},
        {"SUP", 20, {{-0.18, 0.25}, {-0.06, 0.25}, {0.06, 0.25}, {0.18, 0.25}}},
        {"GAU", 20, {{-0.2, -0.08}, {-0.2, 0.08}}},
        {"DRO", 20, {{0.2, -0.08}, {0.2, 0.08}}}},
       {{-0.5, 0.2, 0.1}, {0.0, 0.4, -0.15}, {0.3, -0.25, 0.05}, {-1.0, 0.0, 0.0}},
       30.9062},
      // 0.40 x 0.80, bars in tension only, moments of both signs: each layer
      // carries the moment that stretches it, alone (19.65 and 14.16 cm2 by hand).
      {"MomentsAlternes",
       rectangle(0.4, 0.8),
       false,
       {{"INF", 20, {{-0.15, -0.35}, {-0.05, -0.35}, {0.05, -0.35}, {0.15, -0.35}}},
        {"SUP", 16, {{-0.1, 0.35}, {0.0, 0.35}, {0.1, 0.35}}}},
       {{0.0, 0.59375, 0.0}, {0.0, -0.4375, 0.0}},
       33.8090},
      // A column 0.40 x 0.50 in compression and bending about y, bars in compression.
      {"PoteauFlexionComposee",
       rectangle(0.4, 0.5),
       true,
       {{"INF", 20, {{-0.14, -0.2}, {0.0, -0.2}, {0.14, -0.2}}}, {"SUP", 20, {{-0.14, 0.2}, {0.0, 0.2}, {0.14, 0.2}}}},
       {{4.59375, -0.09375, 0.0}, {0.8125, -0.375, 0.0}, {2.0, 0.359375, 0.0}},
       24.6486},
      // A column 0.45 x 0.60, three zones, biaxial cases, bars in compression.
      {"TroisZonesBiaxiales",
       rectangle(0.45, 0.6),
       true,
       {{"INF", 20, {{-0.17, -0.25}, {0.0, -0.25}, {0.17, -0.25}}},
        {"SUP", 20, {{-0.17, 0.25}, {0.0, 0.25}, {0.17, 0.25}}},
        {"LAT", 16, {{-0.17, -0.08}, {-0.17, 0.08}, {0.17, -0.08}, {0.17, 0.08}}}},
       {{1.5, 0.25, 0.3125}, {0.5, -0.3125, 0.21875}, {5.5, 0.09375, -0.15625}},
       27.9401},
      // A column 0.40 x 0.40, a bar in each corner as its own zone, four biaxial cases.
      {"QuatreAngles",
       rectangle(0.4, 0.4),
       true,
       {{"A1", 25, {{-0.15, -0.15}}}, {"A2", 25, {{0.15, -0.15}}}, {"A3", 25, {{0.15, 0.15}}}, {"A4", 25, {{-0.15, 0.15}}}},
       {{1.1875, 0.15625, 0.09375}, {0.8125, -0.125, 0.140625}, {2.0, 0.078125, -0.125}, {0.3125, -0.09375, -0.09375}},
       11.4643},
      // A tee 1.00 x 0.80 (flange 0.15, web 0.30), its top on z = 0, so that
      // its gross centroid is not the origin; bars in tension only, normal forces.
      {"TeDeuxNappes",
       {{-0.15, -0.8}, {0.15, -0.8}, {0.15, -0.15}, {0.5, -0.15}, {0.5, 0.0}, {-0.5, 0.0}, {-0.5, -0.15}, {-0.15, -0.15}},
       false,
       {{"INF", 25, {{-0.1, -0.75}, {-0.035, -0.75}, {0.035, -0.75}, {0.1, -0.75}}},
        {"SUP", 12, {{-0.4, -0.05}, {-0.25, -0.05}, {-0.1, -0.05}, {0.1, -0.05}, {0.25, -0.05}, {0.4, -0.05}}}},
       {{-0.3125, 0.6875, 0.0}, {-0.1875, -0.4375, 0.0}, {0.0, 0.90625, 0.0}},
       48.1674},
      // A pier 1.50 x 2.50, 3 HA32 and 2 HA32 on its long faces, biaxial cases.
      {"Pile",
       rectangle(1.5, 2.5),
       true,
       {{"FA", 32, {{-0.6, -1.15}, {0.0, -1.15}, {0.6, -1.15}}}, {"FB", 32, {{-0.6, 1.15}, {0.6, 1.15}}}},
       {{6.0, 16.0, 2.0}, {2.0, -12.0, 1.5}, {60.0, 6.0, -4.0}},
       190.9752},
  };
  return t;
}

double aire_barre(double diametre_mm) { return std::numbers::pi * diametre_mm * diametre_mm / 4e6; }

// The section of the model: C30, B500 class A.
section_ba section_modele(const dimensionnement_table& d) {
  section_ba s{d.contour, beton_elu_ec(30), {}};
  for (const zone_table& z : d.zones) s.zones.push_back({z.barres, aire_barre(z.diametre_mm), acier_elu_classe_a(500, d.conf)});
  return s;
}

// Centroid of the outline (the gross section: the bars take no area from it).
point_yz centre_brut(const std::vector<point_yz>& contour) {
  double a = 0, sy = 0, sz = 0;
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const point_yz& p = contour[i];
    const point_yz& q = contour[(i + 1) % contour.size()];
    const double w = p[0] * q[1] - q[0] * p[1];
    a += w;
    sy += w * (p[0] + q[0]);
    sz += w * (p[1] + q[1]);
  }
  return {sy / (3 * a), sz / (3 * a)};
}

// A load frame: how the load set writes it, and its point and angle.
struct repere_table {
  const char* nom;
  const char* mot;  // after REPE; empty: "Y y Z z ANGL a" from the values
  double y, z, angle_degres;
};

// The forces about the point (y0, z0) on axes turned by a: My = ∫σ (z − z0),
// Mz = −∫σ (y − y0), then projected on the turned axes.
efforts_3 dans_repere(const efforts_3& f, double y0, double z0, double angle_degres) {
  const double a = std::numbers::pi * angle_degres / 180.0;
  const double my = f[1] - f[0] * z0, mz = f[2] + f[0] * y0;
  return {f[0], my * std::cos(a) + mz * std::sin(a), mz * std::cos(a) - my * std::sin(a)};
}

std::string nombre(double v) {
  char s[40];
  std::snprintf(s, sizeof s, "%.9g", v);
  return s;
}

// The section `nom` with the bars of the table, or of the diameters given.
std::string commande_section(const dimensionnement_table& d, const std::string& nom,
                             const std::vector<double>& diametres) {
  std::string t = "SECT " + nom + " TITR 'table'\n  CONT BETON TITR 'b' MATE C30\n    POIN\n";
  int numero = 1;
  for (const point_yz& p : d.contour)
    t += "      NUME " + std::to_string(numero++) + " Y " + nombre(p[0]) + " Z " + nombre(p[1]) + "\n";
  t += "    FIN_POIN\n";
  for (std::size_t z = 0; z < d.zones.size(); ++z) {
    if (diametres[z] <= 0.0) continue;
    t += "    FERR " + d.zones[z].nom + " TITR 'z' MATE HA DIAM " + nombre(diametres[z]) + "\n      POIN\n";
    numero = 100 * static_cast<int>(z + 1);
    for (const point_yz& p : d.zones[z].barres)
      t += "        NUME " + std::to_string(numero++) + " Y " + nombre(p[0]) + " Z " + nombre(p[1]) + "\n";
    t += "      FIN_POIN\n    FIN_FERR\n";
  }
  return t + "  FIN_CONT\nFIN_SECT\n";
}

// The load set `nom` of section `section` with the cases written in the frame.
std::string commande_sollicitations(const dimensionnement_table& d, const std::string& nom, const std::string& section,
                                    const repere_table& r) {
  std::string t = "SOLL " + nom + " SECT " + section + " TITR 'cas' REPE ";
  t += r.mot[0] != '\0' ? std::string(r.mot)
                        : "Y " + nombre(r.y) + " Z " + nombre(r.z) + " ANGL " + nombre(r.angle_degres);
  t += "\n  ETAT ELU DURA SITU SERV POND\n";
  int i = 0;
  for (const efforts_3& f : d.cas) {
    const efforts_3 e = dans_repere(f, r.y, r.z, r.angle_degres);
    t += "    EFFO GQ N " + nombre(e[0]) + " MY " + nombre(e[1]) + " MZ " + nombre(e[2]) + " TITR 'C" +
         std::to_string(++i) + "' FIN_EFFO\n";
  }
  return t + "  FIN_ETAT\nFIN_SOLL\n";
}

std::string materiaux(const dimensionnement_table& d) {
  return joindre("MATE BETO C30 FCK 30 PREC NON TITR 'c' FIN_MATE\nMATE ACIE HA FYK 500 ",
                 d.conf ? "CONF OUI TITR 'a' FIN_MATE\n" : "TITR 'a' FIN_MATE\n");
}

// The value after `cle` on the line of `texte` after position `debut`.
double valeur_apres(const std::string& texte, std::size_t debut, const std::string& cle) {
  const std::size_t p = texte.find(cle, debut);
  if (p == std::string::npos) return std::nan("");
  return std::strtod(texte.c_str() + p + cle.size(), nullptr);
}

// The steel of every zone of section S in the listing of the note (m2): the
// fill ("Coef rem") times the bars of the zone times the area of one bar.
double aire_listee(const std::string& txt, const dimensionnement_table& d) {
  double aire = 0.0;
  for (const zone_table& z : d.zones) {
    const std::size_t p = txt.rfind("Zone : " + z.nom + " - ");
    if (p == std::string::npos) return std::nan("");
    const double matiere = valeur_apres(txt, p, "Matiere  : ");
    EXPECT_NEAR(matiere, aire_barre(z.diametre_mm), 1e-4 * matiere) << z.nom;
    aire += valeur_apres(txt, p, "Coef rem : ") * static_cast<double>(z.barres.size()) * aire_barre(z.diametre_mm);
  }
  return aire;
}

// A row of the table is named in the test's name and printed by its name.
void PrintTo(const dimensionnement_table& d, std::ostream* os) { *os << d.nom; }

class TableDimensionnements : public testing::TestWithParam<dimensionnement_table> {};

// The model's least, then "DIME" in each of the four frames.
TEST_P(TableDimensionnements, MoindreAcierDansChaqueRepere) {
  const dimensionnement_table& d = GetParam();
  const moindre_acier m = rechercher_moindre_acier(section_modele(d), d.cas);
  ASSERT_NEAR(m.aire * 1e4, d.moindre_cm2, 1e-5 * d.moindre_cm2);
  const point_yz g = centre_brut(d.contour);
  const std::vector<repere_table> reperes = {{"REPE GEOM", "GEOM", 0.0, 0.0, 0.0},
                                             {"REPE BRUT", "BRUT", g[0], g[1], 0.0},
                                             {"repere a 2.3 km", "", 2048.0, -1024.0, 0.0},
                                             {"repere tourne de 30 degres", "", 0.0, 0.0, 30.0}};
  std::vector<double> diametres;
  for (const zone_table& z : d.zones) diametres.push_back(z.diametre_mm);
  double plus_petite = INFINITY, plus_grande = 0.0;
  for (const repere_table& r : reperes) {
    SCOPED_TRACE(r.nom);
    const execution_vek e = executer_vek(materiaux(d) + commande_section(d, "S", diametres) +
                                         commande_sollicitations(d, "L", "S", r) + "DIME S SOLL L FIN_DIME\nEDIT SECT S");
    EXPECT_EQ(e.statut, 0) << e.console;
    const double aire = aire_listee(e.txt, d);
    ASSERT_TRUE(std::isfinite(aire)) << e.console;
    // Not below the least (the model's precision and the five digits of the
    // fill listed: 1e-4), within 0.5 % above it.
    EXPECT_GE(aire / m.aire, 1.0 - 1e-4) << aire * 1e4 << " cm2, least " << m.aire * 1e4 << " cm2\n" << e.console;
    EXPECT_LE(aire / m.aire, 1.005) << aire * 1e4 << " cm2, least " << m.aire * 1e4 << " cm2\n" << e.console;
    plus_petite = std::min(plus_petite, aire);
    plus_grande = std::max(plus_grande, aire);
  }
  // The same physics, the same steel: the frames differ by at most 0.2 %.
  EXPECT_LE(plus_grande / plus_petite, 1.002) << plus_petite * 1e4 << " to " << plus_grande * 1e4 << " cm2";
}

// The model's least fills (their areas 2e-6 above, for the single precision of
// the diameters read) held by "JUST" in every case; 0.995 times them not in
// some case. A zone the model leaves empty is left out of the section (a zone
// of fill 0 is not integrated).
TEST_P(TableDimensionnements, MoindreAcierTenuParJust) {
  const dimensionnement_table& d = GetParam();
  const section_ba s = section_modele(d);
  const moindre_acier m = rechercher_moindre_acier(s, d.cas);
  const auto diametres = [&](double facteur) {
    std::vector<double> r;
    for (std::size_t z = 0; z < d.zones.size(); ++z)
      r.push_back(d.zones[z].diametre_mm * std::sqrt(m.remplissages[z] * facteur));
    return r;
  };
  const repere_table geom{"REPE GEOM", "GEOM", 0.0, 0.0, 0.0};
  const execution_vek e =
      executer_vek(materiaux(d) + commande_section(d, "P", diametres(1.0 + 2e-6)) +
                   commande_section(d, "Q", diametres(0.995)) + commande_sollicitations(d, "LP", "P", geom) +
                   commande_sollicitations(d, "LQ", "Q", geom) + "JUST P SOLL LP FIN_JUST\nJUST Q SOLL LQ FIN_JUST");
  EXPECT_EQ(e.statut, 0) << e.console;
  std::vector<bool> tenus;
  for (const std::string& l : lignes_de(e.console)) {
    if (l.find("==> Equilibre sous :") != std::string::npos) tenus.push_back(true);
    if (l.find("==> Non Equilibre sous :") != std::string::npos ||
        l.find("==> Equilibre mais") != std::string::npos)
      tenus.push_back(false);
  }
  ASSERT_EQ(tenus.size(), 2 * d.cas.size()) << e.console;
  for (std::size_t i = 0; i < d.cas.size(); ++i) EXPECT_TRUE(tenus[i]) << "C" << i + 1 << "\n" << e.console;
  EXPECT_TRUE(std::find(tenus.begin() + static_cast<std::ptrdiff_t>(d.cas.size()), tenus.end(), false) != tenus.end())
      << e.console;
}

INSTANTIATE_TEST_SUITE_P(Table, TableDimensionnements, testing::ValuesIn(table()),
                         [](const testing::TestParamInfo<dimensionnement_table>& i) { return i.param.nom; });

}  // namespace
