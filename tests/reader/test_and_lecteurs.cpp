// Typed readers.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "analyseur_test.hpp"

namespace {

const std::string entete = "\n  ===> ERREUR(S) DANS LA DERNIERE COMMANDE TRAITEE :\n";

class Lecteurs : public Analyseur {
 protected:
  void SetUp() override { Analyseur::SetUp(); }
  // The command text, the console being captured.
  void lire(const std::string& texte) {
    preparer(texte);
    capturer();
  }
};

TEST_F(Lecteurs, NombresDansLaPrecisionDeLeurLexeme) {
  lire("12 0.1 0.1D0 12 2.5 1.D100 3\n");
  double d = 0;
  float r = 0;
  bool erreur = true;
  and_lire_reel_d(d, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(d, 12.0);
  and_lire_reel_d(d, erreur);
  EXPECT_EQ(d, 0.10000000149011612);  // the single 0.1 widened
  and_lire_reel_d(d, erreur);
  EXPECT_EQ(d, 0.1);
  and_lire_reel(r, erreur);
  EXPECT_EQ(r, 12.0f);
  and_lire_reel(r, erreur);
  EXPECT_EQ(r, 2.5f);
  and_lire_reel(r, erreur);  // a double beyond the single range has no single value
  EXPECT_TRUE(erreur);
  EXPECT_EQ(r, 2.5f);
  EXPECT_EQ(console(), entete +
                           "     - TERME LU : 1.D100\n"
                           "     - TERME LU INCORRECT : NON ENTIER REEL OU REEL DOUBLE\n");
}

// What a real may be off by as read: the spacing of the singles at its
// magnitude, 2^(e - 23) for 2^e <= |v| < 2^(e + 1), when it is read in single
// precision, whether written or made by an expression of singles; nothing for
// an integer (exact) or a double (to its own precision) unless computed from
// singles. A refused term gives none, and the next read its own.
TEST_F(Lecteurs, PasDesReelsLus) {
  const struct {
    const char* texte;
    double pas;
  } cas[] = {
      {"100000.05", 0.0078125},          // 2^16 <= v < 2^17: 2^-7
      {"-100000.05", 0.0078125},
      {"1000.05", 6.103515625e-05},      // 2^9: 2^-14
      {"131072.", 0.015625},             // 2^17 itself: 2^-6
      {"0.5", 5.9604644775390625e-08},   // 2^-1: 2^-24, though exact
      // 100000 exact as a single, 0.05 off by 2^-28, the sum rounded at 2^-7.
      {"(100000+0.05)", 0.0078125 + 0x1p-28},
      {"1.0D+05", 0.0},
      {"100000.05D0", 0.0},
      {"(1.D5+0.05)", 0x1p-28},          // widened to a double, 0.05 still off by 2^-28
      {"100000", 0.0},                   // an integer
      {"0.", 1.401298464324817e-45},     // the least subnormal
  };
  for (const auto& c : cas) {
    lire(std::string(c.texte) + "\n");
    double d = 0, pas = -1;
    bool erreur = true;
    and_lire_reel_d(d, pas, erreur);
    EXPECT_FALSE(erreur) << c.texte;
    EXPECT_EQ(pas, c.pas) << c.texte;
    EXPECT_EQ(console(), "") << c.texte;
  }
  lire("X 2.5\n");
  double d = 0, pas = -1;
  bool erreur = false;
  and_lire_reel_d(d, pas, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(pas, 0.0);
  console();
  lire("2.5\n");
  and_lire_reel_d(d, pas, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(pas, 2.384185791015625e-07);  // 2^1: 2^-22
}

// What an expression may be off by: each single-precision number it holds
// off by the spacing s(v) = 2^(e - 23) at its own magnitude, carried to first
// order (da + db for + and -, |b| da + |a| db for *, da/|b| + |a| db/b^2 for /,
// the slope for ** and the functions), each result computed in single
// precision adding s(result) where it rounds; through variables, signs,
// generators and directed lists. Here 1000.3 is 1000.29998779296875, off by
// 2^-14, and 100000.45 is 100000.453125, off by 2^-7.
TEST_F(Lecteurs, PasPortesParLesExpressions) {
  const double y0 = 1000.29998779296875;
  const double sin1 = 0.8414709848078965;  // sin 1
  const double cos1 = 0.5403023058681398;  // cos 1
  const struct {
    const char* texte;
    std::vector<std::pair<double, double>> lus;  // value and step of each real read
  } cas[] = {
      {"1000.3", {{y0, 0x1p-14}}},
      {"< Y0 = 1000.3 >\n(Y0) -1000.3 (-Y0)", {{y0, 0x1p-14}, {-y0, 0x1p-14}, {-y0, 0x1p-14}}},
      // A double result keeps what its single terms may be off by.
      {"< Y0 = 1000.3 >\n(Y0+0.D0) (Y0*1.0D0) (DBLE(Y0)) (Y0-0.01D0)",
       {{y0, 0x1p-14}, {y0, 0x1p-14}, {y0, 0x1p-14}, {y0 - 0.01, 0x1p-14}}},
      // Cancellation: 3.125 mm off, both terms' steps kept.
      {"(100000.45-100000.)", {{0.453125, 0x1p-7 + 0x1p-7}}},
      {"(100000.45D0-100000.D0) (1.D5*3.D0-2.5D0/7)", {{100000.45 - 100000.0, 0}, {3e5 - 2.5 / 7, 0}}},
      // 1000.3 * 2 is exact in single: 2 s(1000.3) + 1000.3 s(2).
      {"(1000.3*2.)", {{2 * y0, 2 * 0x1p-14 + y0 * 0x1p-22}}},
      // 1 / 4 with 4 off by 2^-21: |1| 2^-21 / 16.
      {"(1.D0/4.)", {{0.25, 0x1p-25}}},
      // The integer 2 exact, the single product exact, the double sum.
      {"(2*1000.3+0.5D0)", {{2 * y0 + 0.5, 0x1p-13}}},
      // 63 + 0.8 rounds in single precision: s(63) + s(0.8) + s(63.8).
      {"(63.+0.8)", {{63.79999923706055, 0x1p-18 + 0x1p-24 + 0x1p-18}}},
      // 16777217 rounds to the single 16777216, off by s(2^24) = 2.
      {"(16777217+0.D0)", {{16777216, 2}}},
      // sin rounded in single adds s(0.84) = 2^-24 to cos(1) s(1).
      {"(SIN(1.))", {{static_cast<float>(sin1), cos1 * 0x1p-23 + 0x1p-24}}},
      // (2 + d)^3 - 8 = 12 d to first order, with d = s(2) = 2^-22.
      {"(2.**3)", {{8, 12 * 0x1p-22}}},
      // The step 0.25 off by (2^-14 + 2^-14) / 4; each value adds it.
      {"1000. A 1001. DIV 4",
       {{1000, 0x1p-14}, {1000.25, 0x1p-14 + 0x1p-15}, {1000.5, 0x1p-13}, {1000.75, 0x1p-14 + 3 * 0x1p-15},
        {1001, 0x1p-14}}},
      // 1000 + 2 x 0.5, 0.5 off by 2^-24.
      {"1000. REP 2 INC 0.5", {{1000, 0x1p-14}, {1000.5, 0x1p-14 + 0x1p-24}, {1001, 0x1p-14 + 0x1p-23}}},
      {"2 * 1000.3", {{y0, 0x1p-14}, {y0, 0x1p-14}}},
      // A loop level's values keep theirs.
      {"< < (X+0.D0) > X = 1000. A 1001. DIV 2 >", {{1000, 0x1p-14}, {1000.5, 0x1p-13}, {1001, 0x1p-14}}},
      {"< < (I*1000.3) > I = 1 A 2 >", {{y0, 0x1p-14}, {2 * y0, 0x1p-13}}},
  };
  for (const auto& c : cas) {
    lire(std::string(c.texte) + "\n");
    for (const auto& [valeur, pas_attendu] : c.lus) {
      double d = 0, pas = -1;
      bool erreur = true;
      and_lire_reel_d(d, pas, erreur);
      EXPECT_FALSE(erreur) << c.texte;
      EXPECT_DOUBLE_EQ(d, valeur) << c.texte;
      EXPECT_NEAR(pas, pas_attendu, 1e-6 * pas_attendu) << c.texte << " " << valeur;
    }
    EXPECT_EQ(console(), "") << c.texte;
  }
}

// An expression refused leaves no step behind: the next numbers carry their own.
TEST_F(Lecteurs, PasApresUneExpressionRefusee) {
  lire("< Y0 = 100000.45 >\n(Y0/0.)\n1.D0 (Y0-100000.)\n");
  double d = 0, pas = -1;
  bool erreur = false;
  and_lire_reel_d(d, pas, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(pas, 0.0);
  EXPECT_NE(console(), "");
  capturer();
  and_lire_reel_d(d, pas, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(d, 1.0);
  EXPECT_EQ(pas, 0.0);
  and_lire_reel_d(d, pas, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(d, 0.453125);
  EXPECT_EQ(pas, 0x1p-6);
  EXPECT_EQ(console(), "");
}

// Values beyond the single range are refused by both real readers, whether
// typed as a double or made by an expression; what a single holds is read.
struct cas_reel_d {
  const char* texte;
  bool accepte;
  double valeur;  // when accepted
};

TEST_F(Lecteurs, ReelsDoublesDansLesLimitesDesSimples) {
  const cas_reel_d cas[] = {
      {"1.D100", false, 0.0},
      {"(1.D286*1.D22)", false, 0.0},  // 1E308: finite as a double, not as a single
      {"(-1.D39)", false, 0.0},
      {"3.4D38", true, 3.4e38},        // below the largest single, 3.4028234663852886E38
      {"(1.E25*1.E13)", true, double(1.0e25f * 1.0e13f)},
      {"1.D-100", true, 1.0e-100},     // rounds to zero as a single: finite, read as given
  };
  for (const cas_reel_d& c : cas) {
    lire(std::string(c.texte) + "\n7\n");
    double d = -1.0;
    bool erreur = false;
    and_lire_reel_d(d, erreur);
    const std::string ecrit = console();
    EXPECT_EQ(erreur, !c.accepte) << c.texte;
    // The number decoder works in its own steps: a value within a few units
    // in the last place of the text's.
    if (c.accepte)
      EXPECT_DOUBLE_EQ(d, c.valeur) << c.texte;
    else
      EXPECT_EQ(d, -1.0) << c.texte;
    if (!c.accepte)
      EXPECT_NE(ecrit.find("     - TERME LU INCORRECT : NON ENTIER REEL OU REEL DOUBLE\n"), std::string::npos)
          << c.texte;
    else
      EXPECT_EQ(ecrit, "") << c.texte;
    // The refused term and its line are gone: the next read takes what follows.
    if (!c.accepte) {
      lire(std::string(c.texte) + "\n7\n");
      and_lire_reel_d(d, erreur);
      and_lire_reel_d(d, erreur);
      EXPECT_FALSE(erreur) << c.texte;
      EXPECT_EQ(d, 7.0) << c.texte;
      console();
    }
  }
}

struct cas_refus {
  const char* texte;
  const char* message;
};

TEST_F(Lecteurs, MessagesDeRefus) {
  const cas_refus cas[] = {
      {"12.", "     - TERME LU : 12.\n     - TERME LU INCORRECT : NON ENTIER\n"},
      {"1.2E1", "     - TERME LU : 1.2E1\n     - TERME LU INCORRECT : NON ENTIER\n"},
      {"'x'", "     - TERME LU : x\n     - TERME LU INCORRECT : NON ENTIER\n"},
  };
  for (const cas_refus& c : cas) {
    lire(c.texte);
    int i = 5;
    bool erreur = false;
    and_lire_entier(i, erreur);
    EXPECT_TRUE(erreur) << c.texte;
    EXPECT_EQ(i, 5) << c.texte;
    EXPECT_EQ(console(), entete + c.message) << c.texte;
  }

  lire("X");
  double d = 0;
  bool erreur = false;
  and_lire_reel_d(d, erreur);
  EXPECT_EQ(console(), entete + "     - TERME LU : X\n     - TERME LU INCORRECT : NON ENTIER REEL OU REEL DOUBLE\n");

  lire(std::string(33, 'N'));
  chaine<32> nom("avant");
  and_lire_nom(nom, 32, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(nom.trim(), "avant");
  EXPECT_EQ(console(), entete + "     - TERME LU : " + std::string(33, 'N') +
                           "\n     - TERME LU INCORRECT : NOM TROP LONG OU AUTRE TERME\n");

  lire("'abcd'");
  std::array<char, 3> c3{};
  int lg = 0;
  and_lire_chaine(c3, 3, lg, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(console(), entete + "     - TERME LU : abcd\n     - TERME LU INCORRECT : CHAINE TROP LONGUE OU AUTRE TERME\n");

  lire("X");
  and_mode_delimiteur = true;
  and_lire_delimiteur(erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(console(), entete + "     - TERME LU : X\n     - TERME LU INCORRECT : NON DELIMITEUR\n");
}

TEST_F(Lecteurs, DebutsDeNoms) {
  lire("materiau FIN_MATE TI " + std::string(40, 'L') + "\n");
  chaine<4> mot;
  bool erreur = false;
  and_lire_deb_nom(mot, 4, erreur);
  EXPECT_EQ(mot.vue(), "MATE");
  and_lire_deb_nom(mot, 4, erreur);
  EXPECT_EQ(mot.vue(), "FIN_");
  and_lire_deb_nom(mot, 4, erreur);
  EXPECT_EQ(mot.vue(), "TI  ");
  chaine<40> long_nom;
  and_lire_deb_nom(long_nom, 40, erreur);  // at most 32 characters are copied
  EXPECT_EQ(long_nom.vue(), std::string(32, 'L') + std::string(8, ' '));
  EXPECT_FALSE(erreur);
  console();
}

TEST_F(Lecteurs, NomsEtChaines) {
  lire(std::string(32, 'N') + " " + std::string(20, 'V') + " abc '' 'It''s' 'abc'\n");
  chaine<32> nom;
  chaine<8> court;
  bool erreur = false;
  and_lire_nom(nom, 32, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(nom.vue(), std::string(32, 'N'));
  and_lire_nom(court, 32, erreur);  // the length test is against lgueur only
  EXPECT_FALSE(erreur);
  EXPECT_EQ(court.vue(), std::string(8, 'V'));
  std::array<char, 5> tableau{};
  and_lire_nom_c(tableau, 5, erreur);
  EXPECT_EQ(std::string(tableau.data(), 5), "ABC  ");
  std::array<char, 6> c6{};
  int lg = 0;
  and_lire_chaine(c6, 6, lg, erreur);
  EXPECT_EQ(lg, 1);
  EXPECT_EQ(std::string(c6.data(), 6), "      ");
  and_lire_chaine(c6, 6, lg, erreur);
  EXPECT_EQ(lg, 4);
  EXPECT_EQ(std::string(c6.data(), 6), "It's  ");
  chaine<10> titre("0123456789");
  and_lire_chaine_c(titre, 4, lg, erreur);
  EXPECT_EQ(titre.vue(), "abc 456789");  // the first lgmax positions only
  console();
}

TEST_F(Lecteurs, LesMotsOperateursNeSontPasDesNoms) {
  lire("REP\nX\n");
  chaine<32> nom;
  bool erreur = false;
  and_lire_nom(nom, 32, erreur);
  EXPECT_TRUE(erreur);
  and_lire_nom(nom, 32, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(nom.trim(), "X");
  console();
}

// A name made by an expression from a string keeps the rule of a typed name:
// a word (a letter, then letters, digits and single underscores, not ending
// with one), not a generator word, within the length asked. Refused, it is
// reported as a typed term that is no name (the term, the reader's message,
// the flag set) and the next read starts on the next line; the list reader
// stops before it.
TEST_F(Lecteurs, NomsFaitsParUneExpression) {
  struct cas_nom {
    std::string texte;
    std::string nom;  // the name read, "" when refused
    std::string lu;   // the term echoed when refused (the empty name shows none)
  };
  const std::string n32(32, 'n');
  const cas_nom cas[] = {
      {"('poutre')", "POUTRE", ""},
      {"('P'+12)", "P12", ""},
      {"('a1_b2')", "A1_B2", ""},
      {"('" + n32 + "')", std::string(32, 'N'), ""},
      {"('A:B*?<>|')", "", "A:B*?<>|"},
      {"('')", "", ""},
      {"('A B')", "", "A B"},
      {"('x_')", "", "X_"},
      {"('A__B')", "", "A__B"},
      {"('_A')", "", "_A"},
      {"('1A')", "", "1A"},
      {"('A-1')", "", "A-1"},
      {"('a/b')", "", "A/B"},
      {"('a')", "", "A"},
      {"('rep')", "", "REP"},
      {"('Inc')", "", "INC"},
      {"('div')", "", "DIV"},
      {"('" + n32 + "n')", "", std::string(33, 'N')},
  };
  for (const cas_nom& c : cas) {
    const bool refus = c.nom.empty();
    lire(c.texte + "\nSUITE\n");
    chaine<32> nom("avant");
    bool erreur = false;
    and_lire_nom(nom, 32, erreur);
    EXPECT_EQ(erreur, refus) << c.texte;
    EXPECT_EQ(nom.trim(), refus ? "avant" : c.nom) << c.texte;
    and_lire_nom(nom, 32, erreur);
    EXPECT_FALSE(erreur) << c.texte;
    EXPECT_EQ(nom.trim(), "SUITE") << c.texte;
    const std::string terme = "     - TERME LU :" + (c.lu.empty() ? "" : " " + c.lu) + "\n";
    EXPECT_EQ(console(),
              refus ? entete + terme + "     - TERME LU INCORRECT : NOM TROP LONG OU AUTRE TERME\n" : "")
        << c.texte;

    // The start of a name (material names, keywords): any length, the same rule.
    const bool refus_debut = refus && c.lu.size() <= 32;
    lire(c.texte + "\n");
    and_lire_deb_nom(nom, 32, erreur);
    EXPECT_EQ(erreur, refus_debut) << c.texte;
    EXPECT_EQ(console(), refus_debut ? entete + terme + "     - TERME LU INCORRECT : AUTRE QUE NOM\n" : "")
        << c.texte;

    lire("AB " + c.texte + "\n");
    std::array<chaine<32>, 3> noms;
    auto vues = and_vues(noms);
    int nb = 0;
    and_lire_noms(vues, 3, 33, nb, erreur);
    EXPECT_EQ(nb, refus_debut ? 1 : 2) << c.texte;
    console();
  }
}

TEST_F(Lecteurs, ChaqueLectureEffaceLeDrapeau) {
  lire("12 X\n7\n");
  bool erreur = true;  // a fitting term clears a flag already set
  chaine<4> mot;
  and_lire_deb_nom(mot, 4, erreur);
  EXPECT_TRUE(erreur);
  int i = 0;
  and_lire_entier(i, erreur);  // the next read starts on a fresh line
  EXPECT_FALSE(erreur);
  EXPECT_EQ(i, 7);
  console();
}

TEST_F(Lecteurs, UneErreurSuivieDAutresDonnees) {
  // A command that stops reading once its flag is set leaves the rest of the
  // file to the next reads: the error is not lost in later successes.
  lire("SECT 12 A1\nFIN_SECT\nMATE\n");
  bool erco = false;
  chaine<4> mot;
  chaine<32> nom;
  and_lire_deb_nom(mot, 4, erco);
  if (!erco) and_lire_nom(nom, 32, erco);
  EXPECT_TRUE(erco);
  // The next keyword comes from the line after the refused term.
  and_lire_deb_nom(mot, 4, erco);
  EXPECT_FALSE(erco);
  EXPECT_EQ(mot.vue(), "FIN_");
  console();
}

TEST_F(Lecteurs, LecteursDeListes) {
  lire("1 2 3 X 1 2.5 3.D0 Y AB CD 12\n");
  std::array<int, 10> entiers{};
  int nb = 0;
  bool erreur = false;
  and_lire_entiers(entiers, 10, nb, erreur);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(entiers[2], 3);
  chaine<4> mot;
  and_lire_deb_nom(mot, 4, erreur);  // the term that ended the list was given back
  EXPECT_EQ(mot.trim(), "X");
  std::array<float, 2> reels{};
  and_lire_reels(reels, 2, nb, erreur);  // stops at nbmax
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(reels[1], 2.5f);
  and_lire_reels(reels, 2, nb, erreur);
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(reels[0], 3.0f);
  and_lire_deb_nom(mot, 4, erreur);
  std::array<chaine<2>, 4> noms;
  auto vues = and_vues(noms);
  and_lire_noms(vues, 4, 2, nb, erreur);
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(noms[1].vue(), "CD");
  int i = 0;
  and_lire_entier(i, erreur);
  EXPECT_EQ(i, 12);
  EXPECT_EQ(console(), "");  // a list that ends early is no error
}

TEST_F(Lecteurs, LecteursANombreFixe) {
  lire("1 2 X 4\n5 6\nAB CD\n");
  std::array<int, 3> entiers{};
  bool erreur = false;
  and_lire_n_entiers(entiers, 3, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(entiers[1], 2);
  and_lire_n_entiers(entiers, 2, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(entiers[1], 6);
  std::array<char, 6> noms{};
  and_lire_n_noms_c(noms, 2, 3, erreur);
  EXPECT_EQ(std::string(noms.data(), 6), "AB CD ");
  console();
}

TEST_F(Lecteurs, PhraseSuivante) {
  lire("A1 A2 A3\nB1\n");
  and_mode_delimiteur = true;
  bool erreur = false;
  chaine<4> mot;
  and_lire_deb_nom(mot, 4, erreur);
  and_phrase_suivante(erreur);
  EXPECT_EQ(and_type_terme, type_delimiteur);
  and_lire_deb_nom(mot, 4, erreur);
  EXPECT_EQ(mot.trim(), "B1");
  console();
}

}  // namespace
