#include <gtest/gtest.h>

#include "commun/fichiers_test.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "aide_store.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace fs = std::filesystem;

namespace {

TEST(Parametres, ConstantesExactes) {
  EXPECT_EQ(sc2_par_version.size(), 24u);
  EXPECT_EQ(sc2_par_sans_numero, -33554432);
  EXPECT_EQ(sc2_par_sans_mere, -33554430);
  EXPECT_EQ(sc2_par_sans_materiau, -33554428);
  EXPECT_EQ(sc2_par_etat_tampon, -33554424);
  EXPECT_EQ(sc2_par_etat_lim_brut, -33554416);
  EXPECT_EQ(sc2_par_sans_limite, 33554432.0);
  EXPECT_EQ(sc2_par_sans_limite, double(1 << 25));
  EXPECT_EQ(sc2_par_def_initiale, -1328);
  EXPECT_EQ(sc2_par_def_finale, 1328);
  EXPECT_EQ(sc2_par_nb_max_iterations_fluage, 10);
}

TEST(Parametres, ReinitialisationRemetLesValeursDeDepart) {
  sc2_par_ecraser_permis = true;
  sc2_par_precis_efforts = 1.0;
  sc2_par_max_iter = 3;
  sc2_par_cout_oz = 0.1;
  sc2_par_sym_auto = true;
  sc2_par_coeff_homothetie = 2.0;
  par_renitialiser();
  EXPECT_FALSE(sc2_par_ecraser_permis);
  EXPECT_EQ(sc2_par_precis_efforts, 1.0E-5);
  EXPECT_EQ(sc2_par_precis_deforms, 1.0E-5);
  EXPECT_EQ(sc2_par_precis_acier, 1.0E-5);
  EXPECT_EQ(sc2_par_precis_symetrie, 0.01);
  EXPECT_EQ(sc2_par_max_iter, 200);
  EXPECT_EQ(sc2_par_deform_max, 1.0);
  EXPECT_EQ(sc2_par_cout_oy, 0.9);
  EXPECT_EQ(sc2_par_cout_oz, 0.9);
  EXPECT_FALSE(sc2_par_sym_auto);
  EXPECT_EQ(sc2_par_coeff_homothetie, 2.0);  // not touched
  sc2_par_coeff_homothetie = g_coeff_homothetie;
}

class Trace : public ::testing::Test {
 protected:
  void SetUp() override { sc2_err_effacer(); }
  void TearDown() override { sc2_clore_trace_dimensionnement(); }
  std::string chemin(const std::string& nom) const { return rep_.chemin(nom); }
  static std::string contenu(const std::string& p) { return lire_fichier(p); }
  repertoire_temporaire rep_{"vek_trace"};
};

// A trace whose path is longer than 200 characters is written under that
// path, not under a cut one (which could name another file).
TEST_F(Trace, CheminLongEcritEntier) {
  const std::string racine = chemin(std::string(240 - chemin("").size(), 'r'));
  const std::string p = racine + ".tra";
  { std::ofstream(racine.substr(0, 200)) << "autre fichier\n"; }
  paire ier{9, 9};
  sc2_fixer_trace_dimensionnement(99, p, true, true, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  plt_ecrire(99, "trace");
  sc2_clore_trace_dimensionnement();
  EXPECT_EQ(contenu(p), "trace\n");
  EXPECT_EQ(contenu(racine.substr(0, 200)), "autre fichier\n");
}

TEST_F(Trace, OuvertureEffaceeAuPremierEnregistrement) {
  const std::string p = chemin("a.tra");
  { std::ofstream(p) << "ancien\n"; }
  paire ier{9, 9};
  sc2_fixer_trace_dimensionnement(99, p, true, true, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(sc2_par_unite_trace_optimisation, 99);
  EXPECT_TRUE(sc2_par_trace_equilibre);
  EXPECT_EQ(sc2_par_fichier_trace_optimisation, p);
  EXPECT_EQ(contenu(p), "ancien\n");  // nothing lost before the first write
  plt_ecrire(99, (fmt_libre() << "   Solliciter section").texte());
  plt_ecrire(99, "");
  sc2_clore_trace_dimensionnement();
  EXPECT_EQ(sc2_par_unite_trace_optimisation, 0);
  EXPECT_FALSE(plt_est_ouverte(99));
  EXPECT_EQ(contenu(p), "    Solliciter section\n\n");
  sc2_clore_trace_dimensionnement();  // a second close does nothing
  EXPECT_EQ(sc2_par_unite_trace_optimisation, 0);
}

TEST_F(Trace, SansEffacerOnAjoute) {
  const std::string p = chemin("b.tra");
  { std::ofstream(p) << "ancien\n"; }
  paire ier{};
  sc2_fixer_trace_dimensionnement(99, p, false, false, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_FALSE(sc2_par_trace_equilibre);
  plt_ecrire(99, " nouveau");
  sc2_clore_trace_dimensionnement();
  EXPECT_EQ(contenu(p), "ancien\n nouveau\n");
}

TEST_F(Trace, UneSecondeOuvertureFermeLaPremiere) {
  paire ier{};
  sc2_fixer_trace_dimensionnement(98, chemin("a.tra"), true, true, ier);
  plt_ecrire(98, " un");
  sc2_fixer_trace_dimensionnement(97, chemin("b.tra"), true, true, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_FALSE(plt_est_ouverte(98));
  EXPECT_TRUE(plt_est_ouverte(97));
  EXPECT_EQ(contenu(chemin("a.tra")), " un\n");
}

// A trace of at most 300 bytes: the line of the cut (85 characters and its
// end) always finds its room, so lines of 50 bytes go in while 50 + 86 more
// bytes fit: four of them (200 bytes, then 336 would pass 300), then the line
// of the cut (286 bytes), then nothing; a new opening starts a new count.
TEST_F(Trace, CoupeeASaTailleMaximale) {
  const std::string p = chemin("c.tra");
  const std::string ligne = " " + std::string(48, 'x');
  const std::string coupure = " Trace coupee a sa taille maximale (300 octets) : la suite du calcul n est pas tracee";
  paire ier{};
  sc2_fixer_trace_dimensionnement(99, p, true, true, ier, 300);
  for (int i = 0; i < 4; ++i) sc2_tracer(ligne);
  EXPECT_TRUE(sc2_trace_active());
  sc2_tracer(ligne);
  EXPECT_FALSE(sc2_trace_active());
  sc2_tracer("");
  sc2_tracer(ligne);
  sc2_clore_trace_dimensionnement();
  std::string attendu;
  for (int i = 0; i < 4; ++i) attendu += ligne + "\n";
  attendu += coupure + "\n";
  EXPECT_EQ(contenu(p), attendu);
  EXPECT_EQ(attendu.size(), 286u);

  sc2_fixer_trace_dimensionnement(99, p, true, true, ier, 300);
  EXPECT_TRUE(sc2_trace_active());
  sc2_tracer(ligne);
  sc2_clore_trace_dimensionnement();
  EXPECT_EQ(contenu(p), ligne + "\n");
}

// A line that fills the trace exactly with the room of the cut goes in.
TEST_F(Trace, LigneJusteSousLaTailleMaximale) {
  const std::string p = chemin("d.tra");
  paire ier{};
  sc2_fixer_trace_dimensionnement(99, p, true, true, ier, 300);
  sc2_tracer(std::string(213, 'y'));  // 214 + 86 = 300
  EXPECT_TRUE(sc2_trace_active());
  sc2_tracer("");
  EXPECT_FALSE(sc2_trace_active());
  sc2_clore_trace_dimensionnement();
  EXPECT_EQ(contenu(p).size(), 300u);
}

// A largest size below the room of the line of the cut: nothing is written.
TEST_F(Trace, TailleMaximaleSansPlacePourLaCoupure) {
  const std::string p = chemin("e.tra");
  paire ier{};
  sc2_fixer_trace_dimensionnement(99, p, true, true, ier, 50);
  sc2_tracer(" a");
  EXPECT_FALSE(sc2_trace_active());
  sc2_clore_trace_dimensionnement();
  EXPECT_EQ(contenu(p), "");
}

TEST_F(Trace, CheminImpossibleDonne40030) {
  paire ier{};
  const std::string p = chemin("absent/x.tra");
  sc2_fixer_trace_dimensionnement(99, p, true, true, ier);
  EXPECT_EQ(ier, (paire{err_fichier_trace, 0}));
  EXPECT_EQ(sc2_par_unite_trace_optimisation, 99);  // the unit stays recorded
  EXPECT_EQ(pile_noms(), std::vector<std::string>{"SC2_Fixer_Trace_dimensionnement"});
  ATTENDRE_ARRET_SC2(lignes_arret("SC2_Fixer_Trace_dimensionnement", "ERR_FICHIER_TRACE"),
                     sc2_fixer_trace_dimensionnement(99, p, true, true, ier));
}

}  // namespace
