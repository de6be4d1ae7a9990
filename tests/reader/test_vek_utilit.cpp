// Markers of values not given, number texts and the title reader.
#include <cmath>
#include <limits>
#include <string>

#include "analyseur_test.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"

namespace {

TEST(Renseigne, Marqueurs) {
  EXPECT_FALSE(est_renseigne_chaine("N_R"));
  EXPECT_FALSE(est_renseigne_chaine("N_R     "));
  EXPECT_TRUE(est_renseigne_chaine("n_r"));
  EXPECT_TRUE(est_renseigne_chaine("N_R1"));
  EXPECT_TRUE(est_renseigne_chaine(""));
  EXPECT_TRUE(est_renseigne_double(0.0));
  EXPECT_FALSE(est_renseigne_double(1.7976931348623157e308));
  EXPECT_TRUE(est_renseigne_double(std::nan("")));
  EXPECT_FALSE(est_renseigne_real(3.4028234663852886e38f));
  EXPECT_TRUE(est_renseigne_real(1.0f));
  EXPECT_FALSE(est_renseigne_integer(2147483647));
  EXPECT_TRUE(est_renseigne_integer(-2147483647 - 1));
}

// A place keeps its five significant digits while they hold four decimals
// (below 10 m), and farther takes the four decimals of the tables of points,
// in as many characters as they need.
TEST(TextesNumeriques, PlacesCinqChiffresPresDeLOrigineQuatreDecimalesAuDela) {
  const struct {
    double v;
    const char* proche;
    const char* attendu;
  } cas[] = {
      {0.088807, "0.88807E-01", "0.88807E-01"}, {9.99994, "9.9999", "9.9999"},
      {-9.99994, "-9.9999", "-9.9999"},         {10.0, "10.000", "10.0000"},
      {-10.0, "-10.000", "-10.0000"},           {100000.26, "0.10000E+06", "100000.2600"},
      {-99999.75, "-0.10000E+06", "-99999.7500"},
      // Wider than "(F12.4)": as many characters as the number needs, never
      // the exponent form (-0.10000E+07) that hides the 0.15 m.
      {-1000000.15, "-0.10000E+07", "-1000000.1500"}, {12345678.25, "0.12346E+08", "12345678.2500"},
      // Rounded to 10000000.0000, 13 characters.
      {9999999.99996, "0.10000E+08", "10000000.0000"},
      {1e20, "0.10000E+21", "100000000000000000000.0000"},
      {vek_par_double_non_renseigne, "Non renseigne", "Non renseigne"},
  };
  for (const auto& c : cas) EXPECT_EQ(vek_texte_place(c.v, c.proche), c.attendu) << c.v;
}

// The field of a place in the fixed-width bullets: four decimals at every
// size, left-adjusted in its width, wider when the number needs more.
TEST(TextesNumeriques, ChampDePlaceElargiAuBesoin) {
  const struct {
    double v;
    std::size_t largeur;
    std::string attendu;
  } cas[] = {
      {0.088807, 15, "0.0888" + std::string(9, ' ')},
      {-0.5, 0, "-0.5000"},
      {-1000000.15, 15, "-1000000.1500  "},
      {-1000000.15, 14, "-1000000.1500 "},
      {1000000000.15, 15, "1000000000.1500"},
      {-1000000000.15, 15, "-1000000000.1500"},
      {12345678.25, 0, "12345678.2500"},
      {vek_par_double_non_renseigne, 15, "Non renseigne  "},
  };
  for (const auto& c : cas) EXPECT_EQ(vek_champ_place(c.v, c.largeur), c.attendu) << c.v;
}

TEST(TextesNumeriques, Valeurs) {
  EXPECT_EQ(vek_chaine_numerique_entier(2147483647).vue(), "Non renseigne  ");
  EXPECT_EQ(vek_chaine_numerique_entier(42).vue(), "42             ");
  EXPECT_EQ(vek_chaine_numerique_entier(-1000000000).vue(), "-1000000000    ");  // wider than (I10)
  EXPECT_EQ(vek_chaine_numerique_entier(-999999999).vue(), "-999999999     ");
  EXPECT_EQ(vek_chaine_numerique_entier_ajuste(2147483647, 5), "Non r");
  EXPECT_EQ(vek_chaine_numerique_entier_ajuste(42, 20), "42" + std::string(18, ' '));
  EXPECT_EQ(vek_chaine_numerique_entier_ajuste(-7, 2), "-7");
  EXPECT_EQ(vek_chaine_numerique_geometrique(1.23456).vue(), "1.2346" + std::string(9, ' '));
  // Too wide for "(F12.4)": exponent form, 5 digits.
  EXPECT_EQ(vek_chaine_numerique_geometrique(123456789.0).vue(), "0.12346E+09    ");
  EXPECT_EQ(vek_chaine_numerique_geometrique(9999999.99994).vue(), "9999999.9999   ");
  // Rounding is on the exact binary value: the double of 9999999.99995 lies below the tie.
  EXPECT_EQ(vek_chaine_numerique_geometrique(9999999.99995).vue(), "9999999.9999   ");
  // Rounding to 10000000.0000 and -1000000.0000, 13 characters.
  EXPECT_EQ(vek_chaine_numerique_geometrique(9999999.99996).vue(), "0.10000E+08    ");
  EXPECT_EQ(vek_chaine_numerique_geometrique(-999999.99996).vue(), "-0.10000E+07   ");
  EXPECT_EQ(vek_chaine_numerique_geometrique(-0.5).vue(), "-0.5000" + std::string(8, ' '));
  EXPECT_EQ(vek_chaine_numerique_geometrique(vek_par_double_non_renseigne).vue(), "Non renseigne  ");
  EXPECT_EQ(vek_chaine_flux(0.0).vue(), "0.0000" + std::string(8, ' '));
  EXPECT_EQ(vek_chaine_flux(vek_par_double_non_renseigne).vue(), "Non renseigne ");
  EXPECT_EQ(vek_chaine_deformation(123456.0).vue(), "0.12346E+06    ");
  EXPECT_EQ(vek_chaine_deformation(-0.0025).vue(), "-0.25000E-02   ");
  EXPECT_EQ(vek_chaine_deformation(0.0).vue(), "0.00000E+00    ");
  EXPECT_EQ(vek_chaine_deformation(1e100).vue(), "0.10000+101    ");
  EXPECT_EQ(vek_chaine_numerique_double(0.1).vue(), "0.10000        ");
  EXPECT_EQ(vek_chaine_numerique_double(1.5).vue(), "1.5000         ");
  EXPECT_EQ(vek_chaine_numerique_double(12345.0).vue(), "12345.         ");
  EXPECT_EQ(vek_chaine_numerique_double(0.05).vue(), "0.50000E-01    ");
  EXPECT_EQ(vek_chaine_numerique_double(99999.6).vue(), "0.10000E+06    ");
  EXPECT_EQ(vek_chaine_numerique_double(9.99996).vue(), "10.000         ");
  EXPECT_EQ(vek_chaine_numerique_double(0.0).vue(), "0.0000         ");
  EXPECT_EQ(vek_chaine_numerique_double(vek_par_double_non_renseigne).vue(), "Non renseigne  ");
}

class Titre : public Analyseur {};

TEST_F(Titre, ChaineDeQuatreVingtsCaracteresAuPlus) {
  const std::string t80(80, 't');
  preparer("'Poutre P1' '" + t80 + "' '" + t80 + "x' NOM\nSUITE\n");
  capturer();
  chaine<vek_par_lg_titre> titre;
  bool erco = false;
  vek_decoder_titre(titre, erco);
  EXPECT_FALSE(erco);
  EXPECT_EQ(titre.vue(), ajuster("Poutre P1", 80));
  vek_decoder_titre(titre, erco);
  EXPECT_EQ(titre.vue(), t80);
  titre = "avant";
  vek_decoder_titre(titre, erco);
  EXPECT_TRUE(erco);
  EXPECT_EQ(titre.trim(), "avant");
  vek_decoder_titre(titre, erco);  // a name is not a title
  EXPECT_TRUE(erco);
  EXPECT_EQ(titre.trim(), "avant");
  const std::string c = console();
  EXPECT_NE(c.find("     - TERME LU : SUITE\n     - TERME LU INCORRECT : CHAINE TROP LONGUE OU AUTRE TERME\n"),
            std::string::npos)
      << c;
}

}  // namespace
