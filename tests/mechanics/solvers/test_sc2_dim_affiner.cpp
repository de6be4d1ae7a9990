// The last stage of a sizing: from any fill that holds every case it takes
// the steel down to the least, which the tests know by hand (the doubly
// reinforced rectangle, whose least has its top fibre at 3.5 per mil and
// its bottom bars just yielding) or by bisection on an independent
// integration (the one-layer rectangle); out of iterations it says the
// steel a fill holding every case has less, never more than the excess.
// Also: steps applied zone by zone, so that steel traded between pairs and
// their zones moves nothing; and the fills of an optimiser that go round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "test_sc2_dim_commun.hpp"

namespace {

using namespace aide_dim;

struct Affinage : Dimensionnement {
  // Every case holds at the fill in the store (equilibrium within the law bounds from the zero plane).
  static bool tiennent(const cas& k) {
    std::vector<vec3> plans(k.etats.size());
    paire ier{-1, -1};
    loc_controle_resultat_dimensionnement(k.etats_lim, k.etats, k.efforts, plans, ier);
    return ier == paire{0, 0};
  }
};

// ---- The doubly reinforced rectangle: three bars below at z = -0.2, two above at z = 0.2, My = 0.55.

constexpr double moment_deux_nappes = 0.55, z_nappe = 0.2;

cas deux_nappes() {
  constructeur c(num_section);
  c.zone(1, sc2_par_contour, beton, rectangle(-b / 2, -h / 2, b / 2, h / 2));
  nappe(c, 2, {{-0.1, -z_nappe}, {0.0, -z_nappe}, {0.1, -z_nappe}});
  nappe(c, 3, {{-0.1, z_nappe}, {0.1, z_nappe}});
  sauver_etat();
  return cas({{0.0, moment_deux_nappes, 0.0}});
}

// The least steel (m2) of the two layers by hand: the top fibre at ecu and the
// bottom bars at the yield strain fyd / es fix the neutral axis,
// x = (h / 2 + 0.2) ecu / (ecu + fyd / es); the concrete's force and moment
// about z = 0 on that plane come from the independent integration; both
// layers at fyd (the top one, at ecu (x - 0.05) / x = 2.87 per mil, beyond
// its yield strain), so the moment gives the total and N = 0 the difference:
// As + As' = (M - Mc) / (0.2 fyd), As - As' = Nc / fyd. A deeper axis leaves
// the bottom bars elastic and costs more; a shallower one loses concrete
// moment: that plane is the least (42.39 cm2, 36.70 below and 5.69 above).
std::array<double, 2> acier_minimal_deux_nappes() {
  const double d = h / 2 + z_nappe;
  const double x = d * ecu / (ecu + fyd / es);
  const double ry = ecu / x;
  vec3 f{};
  indep::mat6 m{};
  indep::polygone(rectangle(-b / 2, -h / 2, b / 2, h / 2), loi_beton, {ecu - ry * h / 2, ry, 0.0}, f, m);
  const double total = (moment_deux_nappes - f[1]) / (z_nappe * fyd);
  const double difference = f[0] / fyd;
  return {0.5 * (total + difference), 0.5 * (total - difference)};
}

double acier(int zone) { return remplissage(zone) * 1e-4 * (zone == 2 ? 3.0 : 2.0); }

TEST_F(Affinage, LaPoutreDeuxFoisArmeeALAcierMinimal) {
  const cas k = deux_nappes();
  const std::array<double, 2> minimal = acier_minimal_deux_nappes();
  ASSERT_NEAR(minimal[0] + minimal[1], 42.39e-4, 0.01e-4);
  const double total = minimal[0] + minimal[1];
  paire ier{-1, -1};
  sc2_dimensionner(num_section, k.etats_lim, k.etats, k.efforts, std::nullopt, ier);
  EXPECT_EQ(ier, (paire{0, sc2_par_dimensionnement_premiere_methode}));
  EXPECT_GT(acier(2) + acier(3), (1.0 - 1e-4) * total);
  EXPECT_LT(acier(2) + acier(3), 1.005 * total);
  // the difference of the layers is the concrete's force: the split is that
  // of the least too, each layer within the half per cent of the total that
  // the total is held to (the stage ends near the plane where the bottom
  // bars just yield, the kink of their law, a little to one side of it)
  EXPECT_NEAR(acier(2), minimal[0], 0.005 * total);
  EXPECT_NEAR(acier(3), minimal[1], 0.005 * total);
}

// From fills that hold with too much steel (those a sizing once ended on,
// 34.44 cm2 below and 9.09 above; and both layers at twice their least), the
// stage ends at the least steel, and every fill it leaves holds.
TEST_F(Affinage, DepuisUnRemplissageQuiTientLEtapeFinitALAcierMinimal) {
  const cas k = deux_nappes();
  const std::array<double, 2> minimal = acier_minimal_deux_nappes();
  const double total = minimal[0] + minimal[1];
  for (const std::array<double, 2> depart : {std::array<double, 2>{34.44e-4, 9.09e-4},
                                             std::array<double, 2>{2.0 * minimal[0], 2.0 * minimal[1]}}) {
    SCOPED_TRACE(depart[0]);
    dim_int_liberer();
    construire(k);
    paire ier{};
    sc2_fixer_c_remplissage(num_section, 2, depart[0] / 3e-4, ier);
    sc2_fixer_c_remplissage(num_section, 3, depart[1] / 2e-4, ier);
    ASSERT_TRUE(tiennent(k));
    const dim_affinage a = loc_affiner(k.etats_lim, k.etats, k.efforts, std::nullopt, sc2_par_max_iter);
    EXPECT_TRUE(a.tenu);
    EXPECT_TRUE(a.abouti);
    EXPECT_EQ(a.ecart, 0.0);
    EXPECT_GT(dim_int_acier_total(), (1.0 - 1e-4) * total);
    EXPECT_LT(dim_int_acier_total(), 1.005 * total);
    EXPECT_TRUE(tiennent(k));
  }
}

// Out of iterations after one step kept, the stage says what the next step
// that holds would save and keeps it not: a true excess, the fill with that
// much less steel never below the least.
TEST_F(Affinage, ALaFinDesIterationsUnExcesVrai) {
  const cas k = deux_nappes();
  const std::array<double, 2> minimal = acier_minimal_deux_nappes();
  const double total = minimal[0] + minimal[1];
  construire(k);
  paire ier{};
  sc2_fixer_c_remplissage(num_section, 2, 2.0 * minimal[0] / 3e-4, ier);
  sc2_fixer_c_remplissage(num_section, 3, 2.0 * minimal[1] / 2e-4, ier);
  const dim_affinage a = loc_affiner(k.etats_lim, k.etats, k.efforts, std::nullopt, 1);
  EXPECT_TRUE(a.tenu);
  EXPECT_FALSE(a.abouti);
  const double reste = dim_int_acier_total();
  EXPECT_LT(reste, 2.0 * total);  // one step kept
  EXPECT_GT(a.ecart, 0.0);
  EXPECT_GT(reste - a.ecart, (1.0 - 1e-4) * total);
  EXPECT_TRUE(tiennent(k));
}

// ---- The one-layer rectangle in pure bending

// With the least steel, then 10 % more, and no iteration to keep: with one
// variable a fill holds exactly when it has the least steel or more, so what
// the stage says is what a fill that holds has less: nothing from the first
// (whose steps all fail, until none saves a thousandth); from the second at
// most the excess, and nearly all of it (its steps are restored to the
// limit). The fill is left as it was.
TEST_F(Affinage, LAcierEnTropEnM2DesZones) {
  const cas flexion = flexion_une_nappe();
  const double minimale = aire_minimale(0.15);
  for (const double exces : {0.0, 0.1}) {
    SCOPED_TRACE(exces);
    dim_int_liberer();
    construire(flexion);
    paire ier{};
    sc2_fixer_c_remplissage(num_section, 2, (1.0 + exces) * minimale / 1e-4, ier);
    const dim_affinage a = loc_affiner(flexion.etats_lim, flexion.etats, flexion.efforts, std::nullopt, 0);
    ASSERT_TRUE(a.tenu);
    EXPECT_EQ(a.abouti, exces == 0.0);
    EXPECT_LE(a.ecart, exces * minimale + 1e-4 * minimale);
    EXPECT_GT(a.ecart, 0.9 * exces * minimale - 1e-4 * minimale);
    // the fill is left as it was
    EXPECT_NEAR(remplissage(2) * 1e-4, (1.0 + exces) * minimale, 1e-12);
  }
}

// Two mirrored layers and their pair: the pair gains what its zones lose.
TEST_F(Affinage, LesEchangesEntreUnePaireEtSesZonesNeDeplacentRien) {
  constructeur c(num_section);
  c.zone(1, sc2_par_contour, beton, rectangle(-b / 2, -h / 2, b / 2, h / 2));
  nappe(c, 2, {{0.0, -0.2}});
  nappe(c, 3, {{0.0, 0.2}});
  sauver_etat();
  const cas flexion({{0.0, 0.15, 0.0}});
  construire(flexion);
  ASSERT_EQ(sc2_dim::glob_sym_vars, (std::vector<int>{glob_simple, glob_simple, glob_sym_oy}));
  const double c2 = remplissage(2), c3 = remplissage(3);
  sc2_dim::glob_x[0] = -1e-5;
  sc2_dim::glob_x[1] = -1e-5;
  sc2_dim::glob_x[2] = 2e-5;
  EXPECT_EQ(dim_int_pas_zones(), (std::vector<double>{0.0, 0.0, 0.0}));
  EXPECT_EQ(dim_int_pas_acier_2(), 0.0);
  dim_int_appliquer_pas(1.0);
  EXPECT_EQ(remplissage(2), c2);
  EXPECT_EQ(remplissage(3), c3);
  // a step of the pair alone: half to each zone, and no zone below 0
  sc2_dim::glob_x = {0.0, 0.0, 2e-4, 0.0, 0.0, 0.0};
  dim_int_appliquer_pas(-100.0);
  EXPECT_EQ(remplissage(2), 0.0);
  EXPECT_EQ(remplissage(3), 0.0);
}

TEST(CycleDeRemplissages, UnRetourApresUnGrandPasEstUnCycle) {
  struct suite {
    const char* nom;
    std::vector<std::vector<double>> remplissages;
    int cycle;  // iteration at which the fills go round, 0 if never
  } suites[] = {
      // period 3: back to the first fills at the fourth iteration
      {"periode 3", {{1.0, 2.0}, {1.5, 1.8}, {1.2, 2.1}, {1.0, 2.0}}, 4},
      // within 1e-4 of the largest fill after a step of 0.3
      {"retour a 1e-5 pres", {{1.0, 2.0}, {1.3, 2.0}, {1.0, 2.00001}}, 3},
      // a geometric convergence never comes back nearer than its step
      {"convergence", {{1.0, 2.0}, {1.5, 2.0}, {1.25, 2.0}, {1.375, 2.0}, {1.3125, 2.0}, {1.34375, 2.0}}, 0},
      // settled fills: no step
      {"immobile", {{1.0, 2.0}, {1.0, 2.0}, {1.0, 2.0}}, 0},
      // fills that stay as the one before are no cycle: there was no step
      {"arret", {{1.0, 2.0}, {1.5, 2.0}, {1.5, 2.0}, {1.5, 2.0}}, 0},
  };
  for (const suite& s : suites) {
    SCOPED_TRACE(s.nom);
    dim_cycle_remplissages cycle;
    int trouve = 0;
    for (std::size_t k = 0; k < s.remplissages.size() && trouve == 0; ++k)
      if (cycle.tourne(static_cast<int>(k) + 1, s.remplissages[k])) trouve = static_cast<int>(k) + 1;
    EXPECT_EQ(trouve, s.cycle);
  }
}

}  // namespace

// ---- The levelling: four corner bars of 1 cm2 planned, in a 0.40 square, under a centred tension

namespace nivellement {

constexpr double traction = -0.3;  // MN
// The least steel, every bar at fyd: 0.3 / 434.78 = 6.9001 cm2; of its
// fills, those with the same sum and both moments nought: a line of them
// along (1, -1, -1, 1) (bars (-,-), (+,-), (-,+), (+,+): that direction
// moves no force and no moment), the least differing one the four fills
// equal, 0.3 / 434.78 / 4 / 1e-4 = 1.72501.
constexpr double egal = -traction / fyd / 4.0 / 1e-4;

cas colonne() {
  constructeur c(num_section);
  c.zone(1, sc2_par_contour, beton, rectangle(-0.2, -0.2, 0.2, 0.2));
  nappe(c, 2, {{-0.15, -0.15}});
  nappe(c, 3, {{0.15, -0.15}});
  nappe(c, 4, {{-0.15, 0.15}});
  nappe(c, 5, {{0.15, 0.15}});
  sauver_etat();
  return cas({{traction, 0.0, 0.0}});
}

// The fills: the equal ones a ten-thousandth larger (every bar just below
// its yield, the fill carrying the case), moved by t along the line.
void remplir(double t) {
  const double pas[] = {1.0, -1.0, -1.0, 1.0};
  paire ier{};
  for (int z = 2; z <= 5; ++z)
    sc2_fixer_c_remplissage(num_section, z, 1.0001 * egal + t * pas[z - 2], ier);
}

std::array<double, 4> remplissages() { return {remplissage(2), remplissage(3), remplissage(4), remplissage(5)}; }

}  // namespace nivellement

struct Nivellement : Affinage {
  // The levelling from the fills as they stand, every case at its equilibrium, below that ceiling.
  static bool niveler(const cas& k, double plafond, std::optional<std::vector<vec3>> plans = std::nullopt) {
    dim_travail travail(std::nullopt);
    paire ier{-1, -1};
    loc_controle_resultat_dimensionnement(k.etats_lim, k.etats, k.efforts, travail.deforms_depart, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
    if (plans) travail.deforms_depart = *plans;
    std::vector<double> gains(static_cast<std::size_t>(sc2_dim::glob_nbre_vars), 0.0);
    return dim_int_niveler(k.etats_lim, k.etats, k.efforts, travail, gains, plafond, 5e-5);
  }
  // How many levelled fills the trace says were refused (its record after a blank).
  long refus() {
    const std::vector<std::string> lignes = trace();
    return std::count(lignes.begin(), lignes.end(), "     Nivellement refuse");
  }
};

// From a fill of the line 0.5 away from the least differing one: the
// levelling gives the four equal fills, at the least steel within the
// ten-thousandth it started from and the twenty-thousandth it adds, and
// they hold.
TEST_F(Nivellement, LesRemplissagesLesMoinsDifferents) {
  using namespace nivellement;
  const cas k = colonne();
  construire(k);
  remplir(0.5);
  ASSERT_TRUE(tiennent(k));
  EXPECT_TRUE(niveler(k, 1.01 * dim_int_acier_total()));
  for (const double c : remplissages()) EXPECT_NEAR(c, egal, 1e-3);
  EXPECT_NEAR(dim_int_acier_total(), -traction / fyd, 2e-4 * -traction / fyd);
  EXPECT_TRUE(tiennent(k));
}

// A levelled fill that the ceiling or the cases refuse leaves the fills as
// they were. The levelled fill has the least steel: a ceiling under it
// refuses it. At planes where the bars at z = 0.15 carry nothing (strains
// d0 + d1 z - d2 y, compression positive: 0 there, -5 per mil at z =
// -0.15), the rows ask only the forces of the other two: the levelled fill
// leaves the bars at z = 0.15 without steel, half of it, below the ceiling;
// it carries no centred tension, and cannot be brought back within the
// ceiling, a ten-thousandth above the steel of the fill.
TEST_F(Nivellement, RefuseLesRemplissagesRestent) {
  using namespace nivellement;
  const struct {
    const char* nom;
    double t, plafond;  // the fill's place on the line; the ceiling over the least steel
    std::optional<std::vector<vec3>> plans;
  } essais[] = {
      {"plafond", 0.5, 0.999, std::nullopt},
      {"ne porte pas", 0.0, 1.0001 * 1.0001, std::vector<vec3>{{-2.5e-3, 5e-3 / 0.3, 0.0}}},
  };
  const cas k = colonne();
  for (const auto& e : essais) {
    SCOPED_TRACE(e.nom);
    dim_int_liberer();
    construire(k);
    remplir(e.t);
    const std::array<double, 4> avant = remplissages();
    EXPECT_FALSE(niveler(k, e.plafond * -traction / fyd, e.plans));
    EXPECT_EQ(remplissages(), avant);
  }
  EXPECT_EQ(refus(), 2);
}

// Where no zone works (every plane nought: no load), the levelling would
// leave no steel: nothing is done.
TEST_F(Nivellement, SansAcierRien) {
  using namespace nivellement;
  colonne();
  const cas vide({{0.0, 0.0, 0.0}});
  construire(vide);
  remplir(0.5);
  const std::array<double, 4> avant = remplissages();
  EXPECT_FALSE(niveler(vide, 10.0 * dim_int_acier_total()));
  EXPECT_EQ(remplissages(), avant);
  EXPECT_EQ(refus(), 0);
}

// Bars of 20 mm (pi 1e-4 m2) at the same corners under N = -0.468, My =
// -0.00031, Mz = -0.04669: in tension T >= 0 (MN), sum T = 0.468, sum T z =
// 0.00031, sum T y = 0.04669; the fills of the least steel a line along
// (1, -1, -1, 1), the least differing T = a + b z + c y, a = 0.117, b =
// 0.00031 / 0.09, c = 0.04669 / 0.09: 0.194300, 0.038667, 0.195333,
// 0.039700, over fyd pi 1e-4 = 0.136590 MN: 1.42251, 0.28309, 1.43007,
// 0.29065. From the end of the line where the second bar holds no steel
// (T + 0.038667 (1, -1, -1, 1)), at a plane where it is elastic (strains
// d0 + d1 z - d2 y, compression positive: -3, -1, -5, -3 per mil at the
// bars, d0 = -3e-3, d1 = d2 = -4e-3 / 0.6; the others beyond the yield
// strain 2.17 per mil, as they carry the load at any plane that leaves them
// so), one levelling reaches them: the empty bar taken at the stress of the
// others, which it would reach were it given steel.
TEST_F(Nivellement, DepuisUneBarreVideUnePasse) {
  constexpr double barre = 3.14159265358979e-4;
  constructeur c(num_section);
  c.zone(1, sc2_par_contour, beton, rectangle(-0.2, -0.2, 0.2, 0.2));
  nappe(c, 2, {{-0.15, -0.15}}, barre);
  nappe(c, 3, {{0.15, -0.15}}, barre);
  nappe(c, 4, {{-0.15, 0.15}}, barre);
  nappe(c, 5, {{0.15, 0.15}}, barre);
  sauver_etat();
  const cas k({{-0.468, -0.00031, -0.04669}});
  construire(k);
  const double t[] = {0.194300, 0.038667, 0.195333, 0.039700}, pas[] = {1.0, -1.0, -1.0, 1.0};
  paire ier{};
  for (int z = 2; z <= 5; ++z)
    sc2_fixer_c_remplissage(num_section, z, 1.0001 * (t[z - 2] + 0.038667 * pas[z - 2]) / (fyd * barre), ier);
  ASSERT_TRUE(tiennent(k));
  EXPECT_NEAR(remplissage(3), 0.0, 1e-12);
  const std::vector<vec3> plans{{-3e-3, -4e-3 / 0.6, -4e-3 / 0.6}};
  EXPECT_TRUE(niveler(k, 1.01 * dim_int_acier_total(), plans));
  for (int z = 2; z <= 5; ++z) EXPECT_NEAR(remplissage(z), t[z - 2] / (fyd * barre), 1e-3) << "zone " << z;
  EXPECT_TRUE(tiennent(k));
}
