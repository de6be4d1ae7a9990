// Default and user load factors of a family of forces in a limit state: the
// table of widened single-precision constants, the cells of a user table and
// the stops on labels the callers cannot build.
#include <limits>

#include "materials/vek_classe_situation_materiau.hpp"
#include "materiaux_test.hpp"

namespace {

// Every default factor: (unfavourable, favourable) of G, P and Q in each
// limit state of a load set, in every situation (the values do not depend on
// it). The expected values are the single-precision constants widened.
TEST(PonderationsDefaut, TableDesFacteurs) {
  const struct {
    const char* etat;
    double g1, g2, p1, p2, q1, q2;
  } cas[] = {
      {"ELS_CAR", 1.0499999523162842, 0.949999988079071, 1.100000023841858, 0.8999999761581421, 1.0, 0.0},
      {"ELS_CAR_NF", 1.0499999523162842, 0.949999988079071, 1.100000023841858, 0.8999999761581421, 1.0, 0.0},
      {"ELS_FRE", 1.0499999523162842, 0.949999988079071, 1.100000023841858, 0.8999999761581421, 1.0, 0.0},
      {"ELS_FRE_NF", 1.0499999523162842, 0.949999988079071, 1.100000023841858, 0.8999999761581421, 1.0, 0.0},
      {"ELS_QP", 1.0499999523162842, 0.949999988079071, 1.100000023841858, 0.8999999761581421, 1.0, 0.0},
      {"ELS_QP_NF", 1.0499999523162842, 0.949999988079071, 1.100000023841858, 0.8999999761581421, 1.0, 0.0},
      {"ELU_DURABLE", 1.4175000190734863, 0.949999988079071, 1.0, 1.0, 1.350000023841858, 0.0},
      {"ELU_ACCIDENT", 1.0, 1.0, 1.0, 1.0, 1.0, 0.0},
  };
  const char* situations[] = {"EXPLOITATION_SERVICE", "EXPLOITATION_INFINIE", "CONSTRUCTION", "ACCIDENT", "SEISME"};
  for (const auto& c : cas) {
    for (const char* sit : situations) {
      const std::pair<const char*, double> attendus[] = {{"G1", c.g1}, {"G2", c.g2}, {"P1", c.p1},
                                                         {"P2", c.p2}, {"Q1", c.q1}, {"Q2", c.q2}};
      for (const auto& [label, valeur] : attendus) {
        EXPECT_EQ(vek_get_ponderation_efforts_defaut(c.etat, sit, label), valeur) << c.etat << " " << sit << label;
        EXPECT_EQ(vek_get_ponderation_efforts_defaut(pad(c.etat, 32), pad(sit, 32), label), valeur);
      }
    }
  }
}

TEST(PonderationsDefaut, LabelsRefuses) {
  EXPECT_EQ(console_arret([] { vek_get_ponderation_efforts_defaut("MECA_NET", "SEISME", "G1"); }),
            " label_etat_limite: MECA_NET\n"
            "  Vek_Get_ponderation_efforts_defaut : Cas impossible 2\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  EXPECT_EQ(console_arret([] { vek_get_ponderation_efforts_defaut("ELU_DURABLE", "SEISME", "G"); }),
            " Vek_Get_ponderation_efforts_defaut : cas impossible 0\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  EXPECT_EQ(console_arret([] { vek_get_ponderation_efforts_defaut("ELU_DURABLE", "SEISME", "X1"); }),
            " label_effort: X1\n"
            "  Vek_Get_ponderation_efforts_defaut : Cas impossible 3\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  // The situation is converted first.
  EXPECT_EQ(console_arret([] { vek_get_ponderation_efforts_defaut("MECA_NET", "SERVICE", "G1"); }),
            " label_situation: SERVICE\n"
            "  Vek_Conversion_en_type_situation : Cas impossible\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
}

// A user table returns each cell as stored, mechanical limit states included.
TEST(PonderationsSurcharges, CellulesDeLaTable) {
  vek_ponderations_gpq12 t = vek_ponderations_non_renseignees();
  EXPECT_EQ(vek_get_ponderation_efforts_surcharges(t, "ELU_DURABLE", "SEISME", "Q2"),
            std::numeric_limits<double>::max());
  // Situation 4, limit state 10, family P, digit 2.
  t[3][9][1][1] = 0.75;
  t[0][0][0][0] = 1.25;  // MECA_BRUT in service, G1
  t[4][10][2][0] = 2.5;  // ELU_ACCIDENT in SEISME, Q1
  EXPECT_EQ(vek_get_ponderation_efforts_surcharges(t, "ELU_DURABLE", "ACCIDENT", "P2"), 0.75);
  EXPECT_EQ(vek_get_ponderation_efforts_surcharges(t, "ELU_DURABLE", "ACCIDENT", "P1"),
            std::numeric_limits<double>::max());
  EXPECT_EQ(vek_get_ponderation_efforts_surcharges(t, "MECA_BRUT", "EXPLOITATION_SERVICE", "G1"), 1.25);
  EXPECT_EQ(vek_get_ponderation_efforts_surcharges(t, "ELU_ACCIDENT", "SEISME", "Q1"), 2.5);
  EXPECT_EQ(console_arret([&t] { vek_get_ponderation_efforts_surcharges(t, "ELU_DURABLE", "SEISME", "Q"); }),
            " Vek_Get_ponderation_efforts_surcharges : cas impossible 0\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  EXPECT_EQ(console_arret([&t] { vek_get_ponderation_efforts_surcharges(t, "ELU_DURABLE", "SEISME", "Q3"); }),
            " label_effort: Q3\n"
            "  Vek_Get_ponderation_efforts_surcharges : Cas impossible 2\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
}

}  // namespace
