#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "note/utl_02_supports.hpp"
#include "outils_dessin.hpp"

namespace {

using EtatDessin = Dessin;

TEST_F(EtatDessin, TransformationInitiale) {
  EXPECT_DOUBLE_EQ(loc_x_glob(-10.0), 0.0);
  EXPECT_DOUBLE_EQ(loc_y_glob(10.0), 0.0);
  EXPECT_DOUBLE_EQ(loc_x_glob(10.0), 300.0);
  EXPECT_DOUBLE_EQ(loc_y_glob(-10.0), 300.0);
  EXPECT_DOUBLE_EQ(loc_x_glob(0.0), 150.0);
  EXPECT_DOUBLE_EQ(loc_y_glob(0.0), 150.0);
  EXPECT_DOUBLE_EQ(loc_distx_glob(2.0), 30.0);
  EXPECT_DOUBLE_EQ(loc_disty_glob(-2.0), -30.0);  // lengths keep their sign
  double echelle = 0.0;
  utl_04_echelle_svg(echelle);
  EXPECT_DOUBLE_EQ(echelle, 15.0);
}

TEST_F(EtatDessin, AxesIndependants) {
  utl_04_initialise_svg({800, 400}, {0.0, 4.0}, {-1.0, 1.0});
  EXPECT_DOUBLE_EQ(loc_x_glob(1.0), 200.0);
  EXPECT_DOUBLE_EQ(loc_y_glob(0.5), 100.0);
  double echelle = 0.0;
  utl_04_echelle_svg(echelle);
  EXPECT_DOUBLE_EQ(echelle, 200.0);
}

TEST_F(EtatDessin, OptionsPersistantesOuRemisesAZero) {
  utl_04_initialise_svg({300, 300}, {-10, 10}, {-10, 10},
                        {.opt_dx_grille = 2.0,
                         .opt_afficher_grille = true,
                         .opt_afficher_legende = true,
                         .opt_taille_y_legende = 90,
                         .opt_afficher_axex = true,
                         .opt_fmt_valeurs_x = "(F9.3)                   trop long",
                         .opt_fmt_valeurs_y = "(G10.3)",
                         .opt_label_axe_x = "SigEps",
                         .opt_label_axe_y = "Eps"});
  EXPECT_EQ(glb_fmt_valeurs_x.vue(), ajuster("(F9.3)", 20));
  EXPECT_EQ(glb_label_axe_x.vue(), "SigEp");
  EXPECT_EQ(glb_taille_y_legende, 90);
  // Only the window and the ranges: switches and steps stay, formats and labels reset.
  utl_04_initialise_svg({100, 50}, {0, 1}, {0, 1}, {.opt_taille_y_legende = 80});
  EXPECT_DOUBLE_EQ(glb_dx_grille, 2.0);
  EXPECT_DOUBLE_EQ(glb_dy_grille, 1.0);
  EXPECT_TRUE(glb_afficher_grille);
  EXPECT_TRUE(glb_afficher_axex);
  EXPECT_FALSE(glb_afficher_axey);
  EXPECT_TRUE(glb_afficher_legende);
  EXPECT_EQ(glb_taille_y_legende, 90);
  EXPECT_EQ(glb_fmt_valeurs_x.trim(), "(F8.1)");
  EXPECT_EQ(glb_fmt_valeurs_y.trim(), "(F8.1)");
  EXPECT_TRUE(glb_label_axe_x.est_blanc());
  EXPECT_TRUE(glb_label_axe_y.est_blanc());
  utl_04_initialise_svg({100, 50}, {0, 1}, {0, 1}, {.opt_afficher_legende = false});
  EXPECT_FALSE(glb_afficher_legende);
  EXPECT_EQ(glb_taille_y_legende, 50);
  EXPECT_EQ(glb_taille_fenetre, (std::array<int, 2>{100, 50}));
}

TEST_F(EtatDessin, DessinDeDimensionNulle) {
  testing::internal::CaptureStdout();
  utl_04_initialise_svg({300, 300}, {2.0, 2.0}, {-1.0, 1.0});
  utl_04_initialise_svg({0, 300}, {0.0, 1.0}, {-1.0, 1.0});
  utl_04_initialise_svg({300, 300}, {0.0, 1.0}, {-1.0, 1.0});
  plt_vider_tout();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            " UTL_04_Initialise_SVG : dessin de dimension nulle\n UTL_04_Initialise_SVG : dessin de dimension nulle\n");
  utl_04_initialise_svg({300, 300}, {2.0, 2.0}, {5.0, 5.0});
  EXPECT_EQ(glb_x_min_max, (std::array<double, 2>{1.0, 3.0}));
  EXPECT_DOUBLE_EQ(loc_x_glob(2.0), 150.0);
  EXPECT_DOUBLE_EQ(loc_y_glob(5.0), 150.0);
}

// A drawing that cannot be written stops the run: its file and the system's
// reason on the console and in the run's error file, then the end of the run
// (here a line in the error file), status 1. A drawing that can be written
// is opened empty, the file before it on its unit closed whole.
TEST_F(EtatDessin, DessinQuiNePeutEtreEcritArreteLeCalcul) {
  std::filesystem::create_directories("Svg_cas/S1.svg");
  const struct {
    const char* fichier;
    int erreur;
  } table[] = {{"Svg_cas/S1.svg", EISDIR}, {"Svg_absent/S1.svg", ENOENT}};
  for (const auto& c : table) {
    const resultat_processus r = executer_dans_processus([&] {
      plt_ouvrir(8, "cas.err", plt_mode::remplacer);
      plt_fixer_unite_erreurs(8);
      plt_fixer_fin_arret([](int statut) {
        plt_ecrire(8, "fin du run " + std::to_string(statut));
        plt_arreter(statut);
      });
      utl_04_ouvrir_fichier_dessin(11, c.fichier);
      plt_arreter(0);
    });
    const std::string message =
        std::string(" ERREUR : ecriture impossible dans le fichier ") + c.fichier + " : " + std::strerror(c.erreur);
    EXPECT_EQ(r.statut, 1) << c.fichier;
    EXPECT_EQ(r.sortie, message + "\n") << c.fichier;
    EXPECT_EQ(lire("cas.err"), message + "\nfin du run 1\n") << c.fichier;
  }
  poser("S1.svg", "ancien");
  utl_04_ouvrir_fichier_dessin(11, "S0.svg");
  plt_ecrire_suite(11, "<svg/>");
  utl_04_ouvrir_fichier_dessin(11, "S1.svg");
  EXPECT_EQ(lire("S0.svg"), "<svg/>\n");
  EXPECT_EQ(fermer_et_lire(11), "");
}

}  // namespace

namespace {

// The caption of a drawing whose two axes measure one quantity: the axis
// drawn larger and the ratio of the scales to 3 significant digits; none
// within a hundredth.
TEST(LegendeEchelles, RapportDesEchelles) {
  const std::string titre = "\xC9" "chelles diff\xE9" "rentes :";
  struct cas {
    double ex, ey;
    std::vector<std::string> attendu;
  };
  const cas table[] = {
      // A strip 50 m x 1 mm in 800 x 160 pixels over 70 m x 1.4 mm.
      {800.0 / 70.0, 160.0 / 0.0014, {titre, "Z agrandi 10000 fois"}},
      {200.0, 100.0, {titre, "Y agrandi 2 fois"}},
      {100.0, 102.4, {titre, "Z agrandi 1.02 fois"}},  // 1.024 to 3 digits
      {100.0, 101.0, {}},                               // a hundredth: one scale
      {952.38, 952.38, {}},
      {0.0, 10.0, {}},  // no scale to compare with
  };
  for (const cas& c : table) EXPECT_EQ(utl_04_legende_echelles(c.ex, c.ey, "Y", "Z"), c.attendu) << c.ex << " " << c.ey;
}

}  // namespace

namespace {

// An axis's name says its unit in parentheses; a name without unit stays as it is.
TEST(UnitesDesAxes, NomEtUnite) {
  EXPECT_EQ(utl_04_nom_axe("Y", utl_04_unite_longueur), "Y (m)");
  EXPECT_EQ(utl_04_nom_axe("N", utl_04_unite_effort), "N (MN)");
  EXPECT_EQ(utl_04_nom_axe("My", utl_04_unite_moment), "My (MN.m)");
  EXPECT_EQ(utl_04_nom_axe("Sig", ""), "Sig");
}

// The font that prints at 7.5 pt once the drawing (window + 10 pixels) is
// scaled to 186 mm (527.244 pt) wide and at most 190 mm (538.583 pt) high,
// in whole pixels; and the number of steps an axis gets, so that values 1.25
// of their font long keep apart (a gap of 0.05 of the font), between 2 and 15.
TEST(ImpressionLisible, PoliceEtNombreDeGraduations) {
  const struct {
    std::array<int, 2> fenetre;
    double police;
  } polices[] = {
      {{800, 800}, 12},   // 527.244 / 810 pt a pixel: 7.5 x 810 / 527.244 = 11.52
      {{800, 160}, 12},
      {{400, 800}, 12},   // 538.583 / 810: 7.5 x 810 / 538.583 = 11.28 (not 10 at 230 mm)
      {{480, 800}, 12},
      {{160, 800}, 12},
      {{1800, 900}, 26},  // 527.244 / 1810: 25.75
      {{900, 900}, 13},   // 527.244 / 910: 12.95
      {{160, 1000}, 15},  // 538.583 / 1010: 14.06
  };
  for (const auto& c : polices)
    EXPECT_EQ(utl_04_police_lisible_px(c.fenetre), c.police) << c.fenetre[0] << " x " << c.fenetre[1];
  EXPECT_EQ(utl_04_texte_police_px(12), "12px");
  EXPECT_EQ(utl_04_texte_police_px(12.5), "12.5px");
  const struct {
    double pixels, police;
    int nb;
  } pas[] = {{800, 12, 15}, {195, 12, 12}, {160, 12, 10}, {157, 12, 10}, {155, 12, 9}, {20, 12, 2}, {0, 12, 2}};
  for (const auto& c : pas) EXPECT_EQ(utl_04_nb_graduations(c.pixels, c.police), c.nb) << c.pixels;
}

// The page a drawing prints on is the print style's, which the note carries:
// A4 with margins of 12 mm on the sides (186 mm wide) and drawings at most
// 190 mm high (its rule "object").
TEST(ImpressionLisible, BornesDeLaFeuilleDeStyle) {
  const std::optional<std::string_view> style = utl_02_support_integre("print.css");
  ASSERT_TRUE(style.has_value());
  const std::string s(*style);
  EXPECT_NE(s.find("size: A4 portrait"), std::string::npos);
  EXPECT_NE(s.find("margin: 15mm 12mm 15mm 12mm"), std::string::npos);
  EXPECT_DOUBLE_EQ(utl_04_largeur_imprimee_mm, 210.0 - 2 * 12.0);
  const std::size_t objet = s.find("\nobject {");
  ASSERT_NE(objet, std::string::npos);
  const std::string regle = s.substr(objet, s.find('}', objet) - objet);
  EXPECT_NE(regle.find("width: 100%"), std::string::npos) << regle;
  EXPECT_NE(regle.find("max-height: 190mm"), std::string::npos) << regle;
  EXPECT_DOUBLE_EQ(utl_04_hauteur_imprimee_mm, 190.0);
  EXPECT_NEAR(utl_04_hauteur_imprimee_pt, 538.583, 1e-3);
}

}  // namespace
