#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "test_sc2_dim_commun.hpp"

namespace {

using namespace aide_dim;

struct Dimensionner : Dimensionnement {
  static paire dimensionner(const cas& c, std::optional<int> choix = std::nullopt) {
    paire ier{-1, -1};
    sc2_dimensionner(num_section, c.etats_lim, c.etats, c.efforts, choix, ier);
    return ier;
  }
  // Every case finds its equilibrium within the law bounds with the sized steel.
  static void verifier_equilibres(const cas& c) {
    for (int s = 0; s < c.efforts.colonnes(); ++s) {
      std::vector<double> d{0.0, 0.0, 0.0};
      const std::vector<double> f{c.efforts(0, s), c.efforts(1, s), c.efforts(2, s)};
      paire ier{-1, -1};
      sc2_solliciter_section(sc2_par_avec_bornes, num_section, el, f, d, ier);
      EXPECT_EQ(ier, (paire{0, 0})) << "cas " << s + 1;
    }
  }
  // In print-and-stop mode the outcome comes back to the caller all the same.
  static void rendu_en_mode_arret(const cas& c, paire attendu) {
    EXPECT_EXIT(
        {
          sc2_err_afficher_erreur_et_arreter();
          std::exit(dimensionner(c) == attendu ? 3 : 4);
        },
        ::testing::ExitedWithCode(3), "");
  }
  // A bar of 1 cm2 at p as zone `num`, on point 100.
  static void barre(int num, const point& p) {
    paire ier{};
    sc2_creer_point(num_section, 100, p[0], p[1], ier);
    sc2_creer_zone(num_section, num, sc2_par_semis, acier, std::vector<int>{100}, ier);
    sc2_fixer_param_zone(num_section, num, 1e-4, 1e-4, ier);
    EXPECT_EQ(ier, (paire{0, 0}));
  }
  static bool active(int zone) {
    bool a = false;
    paire ier{};
    sc2_activite_zone(num_section, zone, a, ier);
    return a;
  }
  static int nbre_etats() {
    int zones = 0, points = 0, etats = 0;
    paire ier{};
    sc2_lire_section(num_section, zones, points, etats, ier);
    return etats;
  }
};

// The rectangle with two layers of two bars, top and bottom (mirror images about Oy), saved as state 1.
void rectangle_deux_nappes() {
  constructeur c(num_section);
  c.zone(1, sc2_par_contour, beton, rectangle(-b / 2, -h / 2, b / 2, h / 2));
  nappe(c, 2, {{-0.1, -0.2}, {0.1, -0.2}});
  nappe(c, 3, {{-0.1, 0.2}, {0.1, 0.2}});
  sauver_etat();
}

TEST_F(Dimensionner, FlexionSimpleAireMinimaleDeLaBissection) {
  rectangle_une_nappe();
  for (const double m : {0.05, 0.15, 0.3}) {
    const cas flexion({{0.0, m, 0.0}});
    EXPECT_EQ(dimensionner(flexion), (paire{0, 1})) << m;
    const double attendu = aire_minimale(m);
    EXPECT_NEAR(remplissage(2) * 1e-4, attendu, 0.005 * attendu) << m;
    verifier_equilibres(flexion);
  }
}

// Moments of both signs, axial forces and a skew moment; the bottom layer carries the larger moment, the top
// one the smaller.
TEST_F(Dimensionner, DeuxNappesSousDesCasVaries) {
  rectangle_deux_nappes();
  const cas k({{0.0, 0.15, 0.0}, {0.0, -0.1, 0.0}, {1.5, 0.12, 0.0}, {-0.3, 0.05, 0.01}, {2.5, 0.0, 0.0}});
  const paire ier = dimensionner(k);
  EXPECT_EQ(ier[0], 0);
  EXPECT_TRUE(ier[1] == 1 || ier[1] == 2) << ier[1];
  EXPECT_GT(remplissage(2), remplissage(3));
  EXPECT_GT(remplissage(3), 0.0);
  verifier_equilibres(k);
}

// A steel layer that no case needs ends with no steel at all.
TEST_F(Dimensionner, UneNappeInutileFinitVide) {
  rectangle_deux_nappes();
  const cas k({{0.0, 0.15, 0.0}});
  EXPECT_EQ(dimensionner(k)[0], 0);
  EXPECT_EQ(remplissage(3), 0.0);
  verifier_equilibres(k);
}

// Ten load cases over the interaction domain of a doubly reinforced rectangle.
TEST_F(Dimensionner, DixCas) {
  rectangle_deux_nappes();
  const cas k({{0.0, 0.12, 0.0},
               {0.0, -0.08, 0.0},
               {0.8, 0.15, 0.0},
               {1.6, 0.1, 0.0},
               {2.4, 0.0, 0.0},
               {-0.2, 0.06, 0.0},
               {-0.4, 0.0, 0.0},
               {0.5, -0.12, 0.0},
               {1.0, 0.05, 0.01},
               {0.3, 0.1, -0.01}});
  const paire ier = dimensionner(k);
  EXPECT_EQ(ier[0], 0);
  EXPECT_TRUE(ier[1] == 1 || ier[1] == 2) << ier[1];
  verifier_equilibres(k);
}

// The zones are put back as they were on entry, through the buffer state, which a second sizing replaces.
TEST_F(Dimensionner, EtatsDesZonesRendus) {
  rectangle_une_nappe();
  barre(3, {0.1, 0.0});
  paire ier{};
  sc2_activer_zone(num_section, 3, true, false, ier);
  sauver_etat(2);                                       // the case's state: zone 3 active
  sc2_activer_zone(num_section, 3, false, false, ier);  // on entry: zone 3 inactive
  cas k({{0.0, 0.15, 0.0}});
  k.etats = {2};
  const int etats = nbre_etats();
  EXPECT_EQ(dimensionner(k)[0], 0);
  EXPECT_FALSE(active(3));
  EXPECT_EQ(nbre_etats(), etats + 1);
  EXPECT_EQ(dimensionner(k)[0], 0);
  EXPECT_EQ(nbre_etats(), etats + 1);
  sc2_activer_zone(num_section, 3, true, false, ier);
  std::vector<double> d(3);
  sc2_rappeller_etat(num_section, sc2_par_etat_tampon, d, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_FALSE(active(3));
  // after a failure the zones stay as the failing step left them
  k.efforts(0, 0) = -1e6;
  EXPECT_EQ(dimensionner(k), (paire{err_dim_aciers, 0}));
  EXPECT_TRUE(active(3));
}

TEST_F(Dimensionner, SansCasRienAFaire) {
  rectangle_une_nappe();
  paire ier{};
  sc2_fixer_c_remplissage(num_section, 2, 0.7, ier);
  const int etats = nbre_etats();
  EXPECT_EQ(dimensionner(cas({})), (paire{0, 0}));
  EXPECT_EQ(remplissage(2), 0.7);
  EXPECT_EQ(remplissage(1), 1.0);
  EXPECT_EQ(nbre_etats(), etats);
  const std::vector<std::string> t = trace();
  EXPECT_EQ(t, (std::vector<std::string>{"", "                               DEBUT OPTIMISATION ", "", "",
                                         "                                FIN OPTIMISATION ", ""}));
  // nothing is left behind: a sizing follows as usual
  paire ier2{};
  sc2_fixer_trace_dimensionnement(99, chemin_trace, false, false, ier2);
  EXPECT_EQ(dimensionner(cas({{0.0, 0.15, 0.0}})), (paire{0, 1}));
}

TEST_F(Dimensionner, SansAucuneLimiteToutesLesZonesAUnCentieme) {
  rectangle_deux_nappes();
  paire ier{};
  sc2_fixer_bornes_loi(beton, el, std::nullopt, std::nullopt, ier);
  sc2_fixer_bornes_loi(acier, el, std::nullopt, std::nullopt, ier);
  EXPECT_EQ(dimensionner(cas({{0.0, 0.1, 0.0}})), (paire{0, 0}));
  for (const int z : {1, 2, 3}) EXPECT_EQ(remplissage(z), 0.01) << z;
}

TEST_F(Dimensionner, EchelleEpuisee) {
  rectangle_une_nappe();
  const cas k({{-1e6, 0.0, 0.0}});
  EXPECT_EQ(dimensionner(k), (paire{err_dim_aciers, 0}));
  EXPECT_EQ(pile_noms(),
            (std::vector<std::string>{"LOC_Init_C_Remplissage", "DIM_Dimensionner", "SC2_Dimensionner"}));
  rendu_en_mode_arret(k, {err_dim_aciers, 0});
}

TEST_F(Dimensionner, LesDeuxMethodesEchouent) {
  const cas k = tirant_plastifie();
  EXPECT_EQ(dimensionner(k), (paire{err_echec_optim, 0}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"LOC_Optimiser_1", "LOC_Optimiser_2", "DIM_Dimensionner",
                                                   "SC2_Dimensionner"}));
  rendu_en_mode_arret(k, {err_echec_optim, 0});
}

// A plane-size bound that stops the first method at its first step (it compares the squared norm of a plane
// with the bound itself) leaves the equilibrium search and the second method free. The first method fails
// again on the fallback's fills, which are polished to the least steel: the sizing is optimal.
TEST_F(Dimensionner, LaSecondeMethodePrendLeRelais) {
  const cas flexion = flexion_une_nappe();
  sc2_par_deform_max = -0.5;
  EXPECT_EQ(dimensionner(flexion), (paire{0, 1}));
  const double attendu = aire_minimale(0.15);
  EXPECT_NEAR(remplissage(2) * 1e-4, attendu, 1e-3 * attendu);
  verifier_equilibres(flexion);
  const std::vector<std::string> t = trace();
  EXPECT_EQ(compter(t, "  Debut LOC_Optimiser_2 "), 1);
  EXPECT_EQ(compter(t, "  Debut LOC_Affiner "), 1);
}

// A value that is not finite in the programme is refused by the simplex: both
// methods fail, and so does the programme of the last stage. The fill they
// leave holds every case; it is not said to be the least, nor is its excess.
TEST_F(Dimensionner, ProgrammeNonFiniRefuse) {
  const cas flexion = flexion_une_nappe();
  sc2_par_precis_deforms = std::numeric_limits<double>::quiet_NaN();
  paire ier{-1, -1};
  double ecart = -1.0;
  sc2_dimensionner(num_section, flexion.etats_lim, flexion.etats, flexion.efforts, std::nullopt, ier, &ecart);
  EXPECT_EQ(ier, (paire{0, sc2_par_dimensionnement_repli}));
  EXPECT_EQ(ecart, sc2_par_sans_limite);
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"LOC_Optimiser_1", "LOC_Optimiser_2"}));
  sc2_par_precis_deforms = g_precis_deforms_ini;
  verifier_equilibres(flexion);
}

TEST_F(Dimensionner, UneZoneJamaisActiveNePrendPasPart) {
  rectangle_une_nappe();
  barre(3, {0.0, 0.2});
  paire ier{};
  sc2_fixer_dimensionnable(num_section, 3, true, ier);
  sc2_activer_zone(num_section, 3, false, false, ier);
  sauver_etat(2);
  cas k({{0.0, 0.15, 0.0}});
  k.etats = {2};
  EXPECT_EQ(dimensionner(k)[0], 0);
  EXPECT_EQ(remplissage(3), 0.0);
  EXPECT_FALSE(active(3));
  const double attendu = aire_minimale(0.15);
  EXPECT_NEAR(remplissage(2) * 1e-4, attendu, 0.005 * attendu);
}

}  // namespace
