/*
 * Checks the text helpers under the reader: decoding of numbers, classing of a term, case, names,
 * zones and searches. The functions take a text with its length and work on their arguments alone,
 * so the tests need no fixture and no order. Those that can refuse their input report it through a
 * flag, which the tables compare first, looking at the value where it is meaningful. Positions and
 * ranks count from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "reader/lxs_lexica.hpp"

namespace {

int lg(std::string_view s) { return static_cast<int>(s.size()); }

struct cas_entier {
  const char* texte;
  bool erreur;
  int valeur;
};

TEST(Lexica, DecodageEntier) {
  // The range is symmetric: -2147483648 is refused although an int can hold it. Leading zeros do
  // not count towards overflow, so the 13 characters of 0000000000012 give 12.
  const cas_entier cas[] = {
      {"2147483647", false, 2147483647}, {"007", false, 7},         {"-12", false, -12},
      {"+5", false, 5},                  {"2147483648", true, 0},  {"-2147483648", true, 0},
      {"99999999999", true, 0},          {"", true, 0},            {"-", true, 0},
      {"12a", true, 0},                  {"0000000000012", false, 12},
  };
  for (const cas_entier& c : cas) {
    int v = 0;
    bool err = false;
    lxs_decodage_entier(c.texte, lg(c.texte), v, err);
    EXPECT_EQ(err, c.erreur) << c.texte;
    if (!c.erreur) {
      EXPECT_EQ(v, c.valeur) << c.texte;
    }
  }
}

// Serves the single and the double tables; valeur has no meaning when erreur is true.
struct cas_reel {
  const char* texte;
  bool erreur;
  double valeur;
};

TEST(Lexica, DecodageReelSimple) {
  // Three separate limits apply: the length, the exponent, which may reach 25 but not 26, and the
  // value itself. 99999999999999E25 passes the first two with 17 characters and fails on the
  // third, being about 1e39. A D exponent is accepted too, and expected values such as
  // double(0.1f) are singles widened without loss.
  const cas_reel cas[] = {
      {"12", false, 12.0},       {"12.", false, 12.0},          {".5", false, 0.5},
      {"1.5E3", false, 1500.0},  {"1.5e-3", false, double(1.5e-3f)},
      {"1E25", false, double(1e25f)},                          {"0.1", false, double(0.1f)},
      {"1E26", true, 0},         {"E3", true, 0},               {"1.5E", true, 0},
      {"1.5E+", true, 0},        {"1.5X", true, 0},             {".", true, 0},
      {"123456789012345678", true, 0},  // 18 characters
      {"99999999999999E25", true, 0},   // beyond the largest single
      {"-2.5D1", false, -25.0},
  };
  for (const cas_reel& c : cas) {
    // No case expects -1, so finding it afterwards proves that the result was not written.
    float v = -1.0f;
    bool err = false;
    lxs_decodage_reel_s(c.texte, lg(c.texte), v, err);
    EXPECT_EQ(err, c.erreur) << c.texte;
    if (!c.erreur) {
      EXPECT_EQ(double(v), c.valeur) << c.texte;
    }
    if (c.erreur) {
      EXPECT_EQ(v, -1.0f) << c.texte;  // a real result is written only on success
    }
  }
}

// Each literal decodes to the double nearest to the decimal it writes: the
// expected values are the compiler's own correctly rounded literals.
TEST(Lexica, DecodageReelDoubleAuPlusProche) {
  // Scaling the digits by a rounded power of ten would not pass: 3 * 0.1 in doubles is
  // 0.30000000000000004, not 0.3. The exponent may reach 286, and 1.5D287 is refused although a
  // double could hold it.
  const cas_reel cas[] = {
      {"100000.1D0", false, 100000.1},
      {"0.1D0", false, 0.1},
      {"0.3D0", false, 0.3},
      {"0.01D0", false, 0.01},
      {"0.0099D0", false, 0.0099},
      {"1.D-170", false, 1e-170},
      {"-5000.05D0", false, -5000.05},
      {"1000.9d0", false, 1000.9},
      {"123456.789012345678D-3", false, 123.456789012345678},
      {".1D+1", false, 1.0},
      {"1.5D286", false, 1.5e286},
      {"99999999999999999999D286", false, 99999999999999999999e286},
      {"1D20", false, 1e20},
      {"1.5D287", true, 0},
      {"1234567890123456789012345", true, 0},  // 25 characters
      {"1.5D", true, 0},
      {"D5", true, 0},
      {"1.2.3D0", true, 0},
  };
  for (const cas_reel& c : cas) {
    double v = -1.0;
    bool err = false;
    lxs_decodage_reel_d(c.texte, lg(c.texte), v, err);
    EXPECT_EQ(err, c.erreur) << c.texte;
    EXPECT_EQ(v, c.erreur ? -1.0 : c.valeur) << c.texte;
  }
}

// The expected value is kept as a float so that it is compared exactly, with no passage through
// double.
struct cas_simple {
  const char* texte;
  bool erreur;
  float valeur;
};

// A single is the float nearest to the decimal written, not the double
// nearest to it rounded again.
TEST(Lexica, DecodageReelSimpleAuPlusProche) {
  // Since the exponent stops at 25, the cases near the largest single carry 14 digits:
  // 34028235000000E25 is 3.4028235E38.
  const cas_simple cas[] = {
      {"0.1", false, 0.1f},
      {"100000.1", false, 100000.1f},
      {"0.01", false, 0.01f},
      {"1E20", false, 1e20f},
      {"-1.E-25", false, -1e-25f},
      // Just above the midpoint 0x1.3d87e1p-17 of two singles, and nearer to
      // it than half a double's spacing: its nearest double is that midpoint,
      // which rounds to the even single below.
      {"9.4631545835E-6", false, 0x1.3d87e2p-17f},
      // 3.4028235E38 is below the largest single's upper rounding limit
      // (2 - 2**-24) 2**127 = 3.40282357e38; 3.4028236E38 is above it.
      {"34028235000000E25", false, 3.40282347e38f},
      {"34028236000000E25", true, 0.0f},
  };
  for (const cas_simple& c : cas) {
    float v = -1.0f;
    bool err = false;
    lxs_decodage_reel_s(c.texte, lg(c.texte), v, err);
    EXPECT_EQ(err, c.erreur) << c.texte;
    EXPECT_EQ(v, c.erreur ? -1.0f : c.valeur) << c.texte;
  }
}

TEST(Lexica, PuissanceEntiereParCarresSuccessifs) {
  EXPECT_EQ(lxs_puissance_entiere(10.0, 0), 1.0);
  // 1e22 is the largest power of ten that a double holds exactly. With 22 = 16 + 4 + 2, the
  // product 1e16 * 1e4 * 1e2 has no rounding, so exact equality can be asked.
  EXPECT_EQ(lxs_puissance_entiere(10.0, 22), 1e22);
  EXPECT_EQ(lxs_puissance_entiere(10.0, -1), 0.1);
  EXPECT_EQ(lxs_puissance_entiere(2.0, -3), 0.125);
  EXPECT_EQ(lxs_puissance_entiere(-3.0, 3), -27.0);
}

struct cas_type {
  const char* texte;
  bool erreur;
  int type;
};

TEST(Lexica, ClassementDUneZone) {
  // Types are 1 for an integer, 2 for a single, 3 for a double and 4 for a name, and the whole
  // zone must form one term. The exponent letter must be a capital here: 1e5 is refused, though
  // the decoder of singles takes 1.5e-3. A name may not end with an underscore or hold two in a
  // row.
  const cas_type cas[] = {
      {"-12", false, 1}, {"12.", false, 2},   {"1.5D-3", false, 3}, {"ABC_1", false, 4},
      {"1e5", true, 0},  {"A_", true, 0},     {"1E5", false, 2},    {"+.5", false, 2},
      {"", true, 0},     {"A__B", true, 0},   {"1.5D", true, 0},    {"abc", false, 4},
  };
  for (const cas_type& c : cas) {
    int t = 0;
    bool err = false;
    lxs_quel_terme(c.texte, lg(c.texte), t, err);
    EXPECT_EQ(err, c.erreur) << c.texte;
    if (!c.erreur) {
      EXPECT_EQ(t, c.type) << c.texte;
    }
  }
}

TEST(Lexica, CasseEtCaracteres) {
  // The literal is split because a hexadecimal escape takes every hexadecimal digit that follows,
  // and would swallow the 9. The conversions then run in place, with the same buffer as source and
  // result, and leave the byte above 127 alone.
  std::string s = "rep\xE9" "9z";
  lxs_z_majuscule(s.data(), lg(s), s.data());
  EXPECT_EQ(s, "REP\xE9" "9Z");
  lxs_z_minuscule(s.data(), lg(s), s.data());
  EXPECT_EQ(s, "rep\xE9" "9z");
  EXPECT_EQ(lxs_c_majuscule('q'), 'Q');
  // '@' and '[' are the codes just before 'A' and just after 'Z', where a range test off by one
  // would show.
  EXPECT_EQ(lxs_c_minuscule('@'), '@');
  EXPECT_TRUE(lxs_un_chiffre('0'));
  EXPECT_FALSE(lxs_une_lettre('\xE9'));
  EXPECT_TRUE(lxs_une_lettre_maj('Z'));
  EXPECT_FALSE(lxs_une_lettre_min('['));
}

TEST(Lexica, NomsEtParticules) {
  for (const char* n : {"A1_B", "A", "AB"}) EXPECT_TRUE(lxs_nom_ok(n, lg(n))) << n;
  for (const char* n : {"A__B", "A_", "_A", "1A", ""}) EXPECT_FALSE(lxs_nom_ok(n, lg(n))) << n;
  int rang = 0;
  EXPECT_TRUE(lxs_particule_ds_nom("BETON_B25", 9, "B25", 3, rang));
  // The B at position 1 is not followed by 25, so the match is the one at 7.
  EXPECT_EQ(rang, 7);
  EXPECT_FALSE(lxs_particule_ds_nom("AB", 2, "ABC", 3, rang));
  char nom2[10];
  bool err = false;
  lxs_remp_particule("BETON_B25", 9, "B25", 3, "C30/37", 6, 10, nom2, err);
  EXPECT_TRUE(err);  // 12 characters do not fit in 10
  // BETON and 1 make 6 characters, and blanks fill the rest of the 10. The flag left true by the
  // previous call must come back false.
  lxs_remp_particule("BETON_B25", 9, "_B25", 4, "1", 1, 10, nom2, err);
  EXPECT_FALSE(err);
  EXPECT_EQ(std::string(nom2, 10), "BETON1    ");
}

TEST(Lexica, ZonesEtLignes) {
  int n = 0;
  int d[4] = {};
  int l[4] = {};
  lxs_comptage_zones("  AB  C", 7, n, d, l);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(d[0], 3);
  EXPECT_EQ(d[1], 7);
  EXPECT_EQ(l[0], 2);
  EXPECT_EQ(l[1], 1);
  // A zone ends at its first blank, giving 2, while a line ends at its last character that is not
  // blank, giving 4 below.
  EXPECT_EQ(lxs_longueur_zone("AB C", 4), 2);
  EXPECT_EQ(lxs_longueur_zone("ABC", 3), 3);
  EXPECT_EQ(lxs_longueur_ligne("AB C  ", 6), 4);
  char z[5];
  lxs_mouvement_car("AB", 2, 5, z);
  EXPECT_EQ(std::string(z, 5), "AB   ");
  EXPECT_TRUE(lxs_llt_rapide("AB", "AC", 2));
  EXPECT_FALSE(lxs_llt_rapide("AB", "AB", 2));
  // As a signed char E9 would be -23 and sort before z; unsigned it is 233 against 122.
  EXPECT_TRUE(lxs_lgt_rapide("\xE9", "z", 1));  // codes compare unsigned
}

TEST(Lexica, Recherches) {
  const int liste[] = {4, 7, 7};
  int rang = 0;
  EXPECT_EQ(lxs_rang_entier(7, liste, 3), 2);
  // A value not found gives the size plus one, here 4; a value present twice gives its first rank.
  EXPECT_EQ(lxs_rang_entier(9, liste, 3), 4);
  EXPECT_FALSE(lxs_entier_ds_liste(9, liste, 3, rang));
  const std::string_view mots[] = {"MATE", "SECT  ", "SOLL"};
  // Trailing blanks are ignored on either side of the comparison, but case is not, as the last
  // check shows.
  EXPECT_EQ(lxs_rang_ds_liste("SECT", mots, 3), 2);
  EXPECT_TRUE(lxs_zone_ds_liste("SOLL  ", mots, 3, rang));
  EXPECT_EQ(rang, 3);
  EXPECT_EQ(lxs_rang_ds_liste("sect", mots, 3), 4);
}

}  // namespace
