// The tendon rows of the zone tables after a prestressed check: "Sig final"
// and "D_sig_P" are the stresses of the law the equilibrium integrated (a
// grouting coefficient rho, the permanent state of the return to state 0, the
// tension of a tendon not grouted, carried into a later phase), so that the
// forces of the printed rows, tendon and concrete, sum to the normal force of
// each block; and each row agrees with itself: Sig final is the law's stress
// at Eps final, D_sig_P the stress the block's plane adds over D_eps_P.
// Linear laws and a tendon at the centroid of the rectangle (of the concrete
// less its hole as well): the normal force, which acts at the corner, sets
// the strain there alone, the tendon takes that strain and the concrete's
// force is its stress there (the mean of the four corners) times its net
// area, so that each value has a closed form.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/bp_test.hpp"
#include "checks/phases_test.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "reader/vek_options.hpp"

namespace {

constexpr double e_beton = 30000;   // MPa, in tension as in compression
constexpr double e_cable = 195000;  // MPa
constexpr double b = 0.5, h = 1.0;
const cable_test cab{"CAB", "TP", 10, 0.25, 0.5, 1800};  // at the centroid
constexpr double ap = 1800e-6;                           // m2
constexpr double acn = b * h - ap;                       // the concrete less the tendon's hole
constexpr double tension_cab = 1100;                     // MPa
constexpr double p_cab = tension_cab * ap;               // MN

const std::string donnees = materiau_utilisateur("BL", {"EXPL SERV"}, loi_bilineaire(e_beton, e_beton)) +
                            materiau_utilisateur("TP", {"EXPL SERV"}, loi_bilineaire(e_cable, e_cable)) +
                            rectangle_precontraint("BL", b, h, {cab});

// What one block of the note prints: its normal force ("Nx: "), the mean
// stress of the four corners of the concrete (its stress at the centroid) and
// the tendon's row.
struct bloc_imprime {
  double n = 0;
  double sigma_beton = 0;
  double d_eps_p = 0;
  double d_sig_p = 0;
  double eps_final = 0;
  double sig_final = 0;
};

std::vector<bloc_imprime> blocs_imprimes(const std::string& txt) {
  std::vector<bloc_imprime> r;
  for (const std::string& l : lignes_avec(txt, "Nx: ")) r.push_back({std::stod(l.substr(4)), 0, 0, 0});
  std::vector<std::vector<std::vector<std::string>>> coins;
  for (const char* p : {"1", "2", "3", "4"}) coins.push_back(rangees(txt, "formations et contraintes dans :BETON", p));
  const auto cables = rangees(txt, "formations et contraintes dans :CAB", "10");
  EXPECT_EQ(cables.size(), r.size()) << txt;
  for (std::size_t k = 0; k < r.size() && k < cables.size(); ++k) {
    double s = 0;
    for (const auto& c : coins) s += std::stod(c.at(k).at(4)) / 4;
    r[k].sigma_beton = s;
    r[k].d_eps_p = std::stod(cables[k].at(3));
    r[k].d_sig_p = std::stod(cables[k].at(4));
    r[k].eps_final = std::stod(cables[k].at(5));
    r[k].sig_final = std::stod(cables[k].at(6));
  }
  return r;
}

// Each block: the concrete on its net area and the tendon sum to the normal
// force printed above them (five digits each).
void sommes_egales(const std::vector<bloc_imprime>& blocs, const std::string& contexte) {
  for (std::size_t k = 0; k < blocs.size(); ++k) {
    const bloc_imprime& x = blocs[k];
    const double beton = x.sigma_beton * acn, cable = x.sig_final * ap;
    EXPECT_NEAR(beton + cable, x.n, 1e-4 * (std::abs(beton) + std::abs(cable)))
        << contexte << " bloc " << k + 1 << ": beton " << beton << " cable " << cable;
  }
}

// Each tendon row agrees with itself, the law being linear: Sig final is the
// tendon's modulus times Eps final, and D_sig_P is rho_bloc times that
// modulus times D_eps_P, of the same sign (rho_bloc: the grouting coefficient
// of the tendon in that block, 0 before its grouting: D_eps_P and D_sig_P
// are then 0).
void lignes_coherentes(const std::vector<bloc_imprime>& blocs, const std::vector<double>& rho_blocs,
                       const std::string& contexte) {
  ASSERT_EQ(blocs.size(), rho_blocs.size()) << contexte;
  for (std::size_t k = 0; k < blocs.size(); ++k) {
    const bloc_imprime& x = blocs[k];
    EXPECT_NEAR(e_cable * x.eps_final, x.sig_final, 1e-4 * std::abs(x.sig_final) + 0.05)
        << contexte << " bloc " << k + 1;
    EXPECT_NEAR(rho_blocs[k] * e_cable * x.d_eps_p, x.d_sig_p, 1e-4 * std::abs(x.d_sig_p) + 1e-4)
        << contexte << " bloc " << k + 1;
    if (rho_blocs[k] == 0) {
      EXPECT_EQ(x.d_eps_p, 0.0) << contexte << " bloc " << k + 1;
    }
  }
}

void post_tension(vek_sollicitations& s, bool iso_incluse) {
  s.m_est_precontrainte_iso_incluse = iso_incluse;
  s.m_est_precontrainte_postendue = true;
}

}  // namespace

// Without phases. The permanent block G + P: the tendon (not yet grouted)
// at its tension, the concrete at P / Acn. Then G + P + Q, Q a tension N_q,
// the tendon grouted with rho:
// - weighted-law method: the grouted law rho sigma(x + ea) + (1 - rho)
//   sigma(ep), x the strain since the concrete's zero, ea = em - x_g: the
//   tendon follows the concrete from the plane x_g of its grouting with rho
//   times its modulus, Delta x = N_q / (Ec Acn + rho Ep Ap), sigma_p = -1100
//   + rho Ep Delta x; D_sig_P = rho Ep x.
// - return to state 0: the permanent state sets ea = (sigma_pm - n
//   sigma_c,g) / Ep (n = Ep / Ec), that is em - x_g, and ep the strain of
//   the tension, which the part 1 - rho keeps: the same law, and the same
//   stresses.
// With "PREC TOTA" the forces hold the prestress (N_g = P) and the tendon's
// law is its increment from the tensioning, rho Ep (x - x_g).
// N_q = -1.6285 MN puts the raw law at -1100 + Ep Delta x = -1121.0 MPa
// where the equilibrium uses -1110.5 with rho 0.5, by either method.
struct cas_sans_phase {
  const char* nom;
  bool retour_etat_0;
  bool iso_incluse;
  double rho;
};
void PrintTo(const cas_sans_phase& c, std::ostream* os) { *os << c.nom; }
class SansPhase : public ::testing::TestWithParam<cas_sans_phase> {};

TEST_P(SansPhase, CableSelonLaLoiDeLEquilibre) {
  const cas_sans_phase c = GetParam();
  constexpr double n_q = -1.6285;
  const double n_g = c.iso_incluse ? p_cab : 0.0;
  const resultat_cas r = executer_cas(donnees + "JUST S SOLL L1 FIN_JUST\n", {}, [&] {
    methode(c.retour_etat_0);
    ajouter_sollicitations(
        {bloc("ELS_QP", "EXPLOITATION_SERVICE", true,
              {effort("G", n_g, 0, 0, "G0"), effort("P", 0, 0, 0, "P1", {tension("CAB", 10, tension_cab, c.rho)}),
               effort("Q", n_q, 0, 0, "Q1")})},
        [&](vek_sollicitations& s) { post_tension(s, c.iso_incluse); });
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::vector<bloc_imprime> blocs = blocs_imprimes(r.txt);
  ASSERT_EQ(blocs.size(), 2u) << r.txt;
  sommes_egales(blocs, c.nom);
  lignes_coherentes(blocs, {0.0, c.rho}, c.nom);

  // By hand.
  const double sigma_cg = p_cab / acn, x_g = sigma_cg / e_beton;
  const double raideur = e_beton * acn + c.rho * e_cable * ap;
  double sig_p = 0, d_sig_p = 0, sig_perm = -tension_cab;
  if (c.iso_incluse) {
    sig_perm = 0;  // the tension is in the forces
    const double x = x_g + n_q / raideur;
    sig_p = c.rho * e_cable * (x - x_g);
    d_sig_p = c.rho * e_cable * x;
  } else {
    const double x = x_g + n_q / raideur;
    sig_p = -tension_cab + c.rho * e_cable * (x - x_g);
    d_sig_p = c.rho * e_cable * x;
  }
  EXPECT_NEAR(blocs[0].n, n_g, 1e-9);
  EXPECT_NEAR(blocs[0].sig_final, sig_perm, 1e-4 * tension_cab);
  EXPECT_NEAR(blocs[0].d_sig_p, 0.0, 1e-9);
  EXPECT_NEAR(blocs[1].n, n_g + n_q, 1e-4);
  EXPECT_NEAR(blocs[1].sig_final, sig_p, 1e-4 * std::abs(sig_p) + 1e-4) << r.txt;
  EXPECT_NEAR(blocs[1].d_sig_p, d_sig_p, 1e-4 * std::abs(d_sig_p) + 1e-4);
  if (!c.iso_incluse && c.rho == 0.5) {
    // The raw law at the tendon's strain: -1121.0, not what the equilibrium used.
    EXPECT_NEAR(-tension_cab + e_cable * n_q / raideur, -1121.0, 0.05);
    EXPECT_NEAR(sig_p, -1110.5, 0.05);
    EXPECT_EQ(rangees(r.txt, "formations et contraintes dans :CAB", "10").at(1).at(6), "-1110.5");
  }
  // The note says which law the stresses come from, after each tendon table.
  EXPECT_EQ(lignes_avec(r.txt, "Sig final et D_sig_P : contraintes de la loi du cable retenue par l'equilibre").size(),
            2u);
}

INSTANTIATE_TEST_SUITE_P(JustBpTables, SansPhase,
                         ::testing::Values(cas_sans_phase{"PonderationRho05", false, false, 0.5},
                                           cas_sans_phase{"PonderationRho1", false, false, 1.0},
                                           cas_sans_phase{"PonderationTotaleRho05", false, true, 0.5},
                                           cas_sans_phase{"RetourEtat0Rho05", true, false, 0.5},
                                           cas_sans_phase{"RetourEtat0Rho1", true, false, 1.0}),
                         [](const ::testing::TestParamInfo<cas_sans_phase>& i) { return std::string(i.param.nom); });

// By phases on the one zone: phase 1 tensions the tendon to 1100 MPa (Ap
// 1800 mm2, "PREC HYPE"), not grouted or grouted with rho 0.5; phase 2 adds
// G = N_2 on the stored state of phase 1, the section carrying its strain x_1
// = P / (Ec Acn). A tendon not grouted keeps its 1100 MPa in phase 2 (the
// raw law at its strain would give -1100 + Ep x_1 = -1074.2), so that the
// concrete balances 1100 MPa x 1800 mm2 with N_2: sigma_c = (P + N_2) / Acn;
// its strain stays that of its tension, -1100 / Ep (not -1100 / Ep + x_1).
// Grouted with rho 0.5 (weighted-law method), the tendon follows the concrete
// from x_1: the plane of phase 2 brings d = N_2 / (Ec Acn + rho Ep Ap) to it
// (D_eps_P), which adds rho Ep d (D_sig_P, not rho Ep (x_1 + d)): sigma_p =
// -1100 + rho Ep d at the strain -1100 / Ep + rho d; so does the return to
// state 0, whose part 1 - rho keeps the tension. N_2 is a tension (-0.5 MN)
// or a compression (0.5 MN). Neither phase has a Q force: each state is
// checked once, on its own block.
struct cas_phases {
  const char* nom;
  bool retour_etat_0;
  double rho;
  double n_2;
};
void PrintTo(const cas_phases& c, std::ostream* os) { *os << c.nom; }
class Phases : public ::testing::TestWithParam<cas_phases> {};

TEST_P(Phases, CableDansLaPhaseSuivante) {
  const cas_phases c = GetParam();
  const double n_2 = c.n_2;
  const resultat_cas r = executer_cas(donnees + "JUST S SOLL L1 FIN_JUST\n", {}, [&] {
    methode(c.retour_etat_0);
    ajouter_sollicitations_phasees(
        {bloc_phase("ELS_QP", "EXPLOITATION_SERVICE", true,
                    {effort("GP", 0, 0, 0, "P1", {tension("CAB", 10, tension_cab, c.rho)}, 1),
                     effort("GP", n_2, 0, 0, "G2", {}, 2)},
                    {{"un", {"BETON"}}, {"deux", {"BETON"}}})},
        true, false);
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  const std::vector<bloc_imprime> blocs = blocs_imprimes(r.txt);
  ASSERT_EQ(blocs.size(), 2u) << r.txt;
  sommes_egales(blocs, c.nom);
  EXPECT_NEAR(blocs[1].n, n_2, 1e-9);  // the cumulated G + P forces
  const bool injecte = c.rho != non_renseigne;
  lignes_coherentes(blocs, {0.0, injecte ? c.rho : 0.0}, c.nom);
  const double x_1 = p_cab / (e_beton * acn);
  const double eps_tension = -tension_cab / e_cable;
  EXPECT_NEAR(blocs[0].sig_final, -tension_cab, 1e-4 * tension_cab);
  EXPECT_NEAR(blocs[0].eps_final, eps_tension, 1e-4 * std::abs(eps_tension));
  if (!injecte) {
    EXPECT_NEAR(blocs[1].sig_final, -tension_cab, 1e-4 * tension_cab) << r.txt;
    EXPECT_NEAR(blocs[1].eps_final, eps_tension, 1e-4 * std::abs(eps_tension)) << r.txt;
    EXPECT_NEAR(blocs[1].d_sig_p, 0.0, 1e-9);
    EXPECT_NEAR(blocs[1].sigma_beton, (p_cab + n_2) / acn, 1e-4 * (p_cab + n_2) / acn);
    EXPECT_GT(std::abs(-tension_cab + e_cable * x_1 - blocs[1].sig_final), 25.0);
  } else {
    const double d = n_2 / (e_beton * acn + c.rho * e_cable * ap);
    EXPECT_NEAR(blocs[1].d_eps_p, d, 1e-4 * std::abs(d)) << r.txt;
    EXPECT_NEAR(blocs[1].d_sig_p, c.rho * e_cable * d, 1e-4 * std::abs(c.rho * e_cable * d)) << r.txt;
    EXPECT_NEAR(blocs[1].eps_final, eps_tension + c.rho * d, 1e-4 * std::abs(eps_tension)) << r.txt;
    EXPECT_NEAR(blocs[1].sig_final, -tension_cab + c.rho * e_cable * d, 1e-4 * tension_cab) << r.txt;
  }
}

INSTANTIATE_TEST_SUITE_P(JustBpTables, Phases,
                         ::testing::Values(cas_phases{"PonderationNonInjecte", false, non_renseigne, 0.5},
                                           cas_phases{"RetourEtat0NonInjecte", true, non_renseigne, 0.5},
                                           cas_phases{"PonderationRho05", false, 0.5, 0.5},
                                           cas_phases{"PonderationRho05Traction", false, 0.5, -0.5},
                                           cas_phases{"RetourEtat0Rho05", true, 0.5, 0.5},
                                           cas_phases{"RetourEtat0Rho05Traction", true, 0.5, -0.5}),
                         [](const ::testing::TestParamInfo<cas_phases>& i) { return std::string(i.param.nom); });
