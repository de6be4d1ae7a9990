// Load factors of a load set and its weighted forces: the factor pairs
// (defaults, "POND" cells, factored limit states), each weighted value equal
// to factor x value, the variants and their titles, tensions scaled and rho
// not, phases, and the stops.
#include "loads/vek_gestion_sollicitations.hpp"
#include "sollicitations_test.hpp"

namespace {

// Checks the factors first, then what they do to stored forces. Each test registers a load set
// made of blocks, asks for the given forces and the weighted ones, and compares them one by one.
// Blocks are asked for by their position in the load set, starting at 1, while user factors are
// stored under fixed numbers for situation, limit state and family; the two numberings are
// independent. Given forces are returned as they were stored, so weighting must work on copies.
constexpr const char* serv = "EXPLOITATION_SERVICE";

// The load set has no block at all: factors are looked up from the load set and the labels alone.
TEST(Ponderation, FacteursDefautEtSurcharges) {
  const std::string nom = ajouter_sollicitations({}, [](vek_sollicitations& s) {
    ponderer(s, 1, 10, 1, 1.2, 0.8);  // G in ELU_DURABLE, service
    // Written directly because ponderer sets both factors of a pair. The indices start at 0, so
    // this is situation 1, limit state 10, family 3. The flag that turns user factors on was
    // already set by the call above.
    s.m_ponderations_gpq12[0][9][2][1] = 0.5;  // only the favourable Q factor
  });
  using P = std::array<double, 2>;
  // The parentheses keep the comma inside the braces from splitting the macro argument.
  EXPECT_EQ(vek_get_ponderation_efforts("S", nom, "ELU_DURABLE", serv, "G"), (P{1.2, 0.8}));
  // User factors replace the defaults cell by cell: the unfavourable Q factor stays at its default
  // beside the 0.5.
  EXPECT_EQ(vek_get_ponderation_efforts("S", nom, "ELU_DURABLE", serv, "Q"), (P{q_defav, 0.5}));
  EXPECT_EQ(vek_get_ponderation_efforts("S", nom, "ELU_DURABLE", serv, "P"), (P{1.0, 1.0}));
  // Another situation keeps the defaults.
  EXPECT_EQ(vek_get_ponderation_efforts("S", nom, "ELU_DURABLE", "CONSTRUCTION", "G"), (P{g_defav, g_fav}));
  // Another limit state of the same situation keeps its defaults too; here the two P factors
  // differ, unlike in ELU_DURABLE.
  EXPECT_EQ(vek_get_ponderation_efforts("S", nom, "ELS_CAR", serv, "P"),
            (P{1.100000023841858, 0.8999999761581421}));
  // The type has to match exactly: a trailing blank is enough for the stop, which has a different
  // number from that of an unknown load set.
  EXPECT_EQ(console_arret([&] { vek_get_ponderation_efforts("S", nom, "ELU_DURABLE", serv, "G "); }),
            console_impossible("Vek_Get_ponderation_efforts : Cas impossible 0"));
  EXPECT_EQ(console_arret([&] { vek_get_ponderation_efforts("S", "ABSENT", "ELU_DURABLE", serv, "G"); }),
            console_impossible("Vek_Get_ponderation_efforts : Cas impossible 1"));
}

// One given effort per kind; its weighted versions for each limit state.
TEST(Ponderation, EffortsPonderes) {
  // With auto, the braces make an initializer_list, the type that effort takes. The second tension
  // is given no rho.
  const auto tens = {tension("C1", 3, 1000, 0.5), tension("C2", 4, 1200)};
  // The two G forces are kept apart by a P and a Q, so that picking one type has to preserve the
  // input order.
  const std::vector<vek_effort> efforts = {
      effort("G", 1, 2, -3, "T"), effort("P", 4, 5, 6, "PRE", tens), effort("Q", 7, -8, 9, "V"),
      effort("G", 10, 0, 0, "T2"),
  };
  // The same forces in four blocks, so only the labels and the factored flag change the result.
  // Blocks 1 and 2 have the same labels and differ by that flag alone.
  const std::string nom = ajouter_sollicitations({bloc("ELU_DURABLE", serv, false, efforts),
                                                  bloc("ELU_DURABLE", serv, true, efforts),
                                                  bloc("ELS_CAR", serv, false, efforts),
                                                  bloc("ELU_ACCIDENT", "ACCIDENT", false, efforts)});
  // etat is the position of the block in the load set, from 1 to 4, not the limit state number
  // that ponderer takes. facteurs and suffixes go together, one entry per expected variant.
  const struct {
    int etat;
    const char* type;
    std::vector<double> facteurs;  // in output order, for each given effort
    std::vector<std::string> suffixes;
    const char* titre_etat;
  } cas[] = {
      {1, "G", {g_defav, g_fav}, {"_max", "_min"}, " - ELU_DURABLE-EXPLOITATION_SERVICE"},
      {1, "P", {1.0}, {""}, " - ELU_DURABLE-EXPLOITATION_SERVICE"},
      {1, "Q", {q_defav, 0.0}, {"_max", "_min"}, " - ELU_DURABLE-EXPLOITATION_SERVICE"},
      {2, "G", {1.0}, {""}, " - ELU_DURABLE-EXPLOITATION_SERVICE"},
      {2, "Q", {1.0}, {""}, " - ELU_DURABLE-EXPLOITATION_SERVICE"},
      {3, "P", {1.100000023841858, 0.8999999761581421}, {"_max", "_min"}, " - ELS_CAR-EXPLOITATION_SERVICE"},
      {3, "G", {1.0499999523162842, 0.949999988079071}, {"_max", "_min"}, " - ELS_CAR-EXPLOITATION_SERVICE"},
      {4, "G", {1.0}, {""}, " - ELU_ACCIDENT-ACCIDENT"},
      {4, "Q", {1.0, 0.0}, {"_max", "_min"}, " - ELU_ACCIDENT-ACCIDENT"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.etat) + c.type);
    const auto donnes = vek_get_efforts_etat_limite_sollicitations("S", nom, c.etat, c.type);
    const auto ponderes = vek_get_efforts_etat_limite_sollicitations_ponderes("S", nom, c.etat, c.type);
    // Fatal on mismatch, because the loop below indexes ponderes with k. For G in block 1, 2
    // forces x 2 factors give T_max, T_min, T2_max, T2_min.
    ASSERT_EQ(ponderes.size(), donnes.size() * c.facteurs.size());
    EXPECT_EQ(vek_get_nb_efforts_etat_limite_sollicitations_ponderes("S", nom, c.etat, c.type),
              static_cast<int>(ponderes.size()));
    std::size_t k = 0;
    for (const vek_effort& d : donnes) {
      // k runs on across the forces while f restarts, so the variants of one force have to be
      // neighbours in the list.
      for (std::size_t f = 0; f < c.facteurs.size(); ++f, ++k) {
        const vek_effort& p = ponderes[k];
        const double x = c.facteurs[f];
        EXPECT_EQ(p.m_n, x * d.m_n);
        EXPECT_EQ(p.m_my, x * d.m_my);
        EXPECT_EQ(p.m_mz, x * d.m_mz);
        EXPECT_EQ(p.m_titre.trim(), std::string(d.m_titre.trim()) + c.suffixes[f] + c.titre_etat);
        EXPECT_EQ(p.m_label_effort.vue(), chaine<32>(c.type).vue());
        EXPECT_EQ(p.m_nom_section, "S");
        EXPECT_EQ(p.m_nom_zone_repere_brut, "N_R");
        EXPECT_EQ(p.m_pt_phase_courante, nullptr);
        // The largest 32-bit signed integer: a weighted force no longer carries the phase 1 of the
        // force it comes from.
        EXPECT_EQ(p.m_numero_phase, 2147483647);
        // Expected for G and Q forces too, which have no tensions: weighting names the list in
        // every case.
        EXPECT_EQ(p.m_les_tensions.label(), "m_les_tensions_2");
        // Starts from the tensions of the given force, so zone, point and rho are required to be
        // unchanged; with 1.1, 1000 becomes 1100 and its rho stays 0.5.
        auto attendues = tensions_de(d);
        for (auto& t : attendues) t.t = x * t.t;  // the stress only
        EXPECT_EQ(tensions_de(p), attendues);
      }
    }
  }
  // The given efforts: copies in input order, tensions in a list of their own.
  const auto g = vek_get_efforts_etat_limite_sollicitations("S", nom, 1, "G");
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].m_titre, "T");
  EXPECT_EQ(g[1].m_n, 10);
  const auto p = vek_get_efforts_etat_limite_sollicitations("S", nom, 1, "P");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].m_les_tensions.label(), "m_les_tensions_1");
  // A rho that was not given comes back as the largest double, not as 0.
  EXPECT_EQ(tensions_de(p[0]), (std::vector<tension_lue>{{"C1", 3, 1000, 0.5}, {"C2", 4, 1200, non_renseigne}}));
  // A type that the block does not contain counts 0; it is not a stop.
  EXPECT_EQ(vek_get_nb_efforts_etat_limite_sollicitations("S", nom, 1, "GP"), 0);
  // The stored tensions are untouched by the scaling.
  const auto ponderes = vek_get_efforts_etat_limite_sollicitations_ponderes("S", nom, 3, "P");
  // Read after the weighted forces were made, so scaling in place would show 1100 here.
  EXPECT_EQ(tensions_de(vek_get_efforts_etat_limite_sollicitations("S", nom, 3, "P")[0])[0].t, 1000);
  EXPECT_EQ(tensions_de(ponderes[0])[0].t, 1.100000023841858 * 1000);
}

// Overrides: differing factors give two variants, equal ones a single one without suffix.
TEST(Ponderation, BlocPond) {
  const std::vector<vek_effort> efforts = {effort("G", 1, 2, 0, "T"), effort("P", 3, 0, 0, "PR")};
  const std::string nom =
      ajouter_sollicitations({bloc("ELU_DURABLE", serv, false, efforts), bloc("ELU_DURABLE", "SEISME", false, efforts)},
                             [](vek_sollicitations& s) {
                               // The first number is the situation (1 service, 5 seismic), the
                               // second the limit state, the third the family. G gets factors in
                               // both situations, P in service only.
                               ponderer(s, 1, 10, 1, 1.2, 0.8);
                               ponderer(s, 1, 10, 2, 1.1, 1.1);
                               ponderer(s, 5, 10, 1, 1.3, 1.3);
                             });
  auto g = vek_get_efforts_etat_limite_sollicitations_ponderes("S", nom, 1, "G");
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].m_n, 1.2);
  // The second variant takes the favourable factor, on the moment as on the axial force: 2 x 0.8 =
  // 1.6.
  EXPECT_EQ(g[1].m_my, 2 * 0.8);
  EXPECT_EQ(g[1].m_titre.trim(), "T_min - ELU_DURABLE-EXPLOITATION_SERVICE");
  auto pr = vek_get_efforts_etat_limite_sollicitations_ponderes("S", nom, 1, "P");
  ASSERT_EQ(pr.size(), 1u);
  // The pair 1.1, 1.1 gives one force of 3.3, not two identical ones.
  EXPECT_EQ(pr[0].m_n, 3 * 1.1);
  EXPECT_EQ(pr[0].m_titre.trim(), "PR - ELU_DURABLE-EXPLOITATION_SERVICE");
  // Block 2 is the seismic one and takes the factors stored under situation 5. The 1.2 and 0.8 of
  // the service situation do not reach it.
  g = vek_get_efforts_etat_limite_sollicitations_ponderes("S", nom, 2, "G");
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].m_n, 1.3);
  EXPECT_EQ(g[0].m_titre.trim(), "T - ELU_DURABLE-SEISME");
}

// Only the efforts of the phase asked take part; without a phase, phase 1.
TEST(Ponderation, Phases) {
  // The block is factored, so each force has one variant of factor 1.0 and the counts are those of
  // the forces in the phase.
  const std::string nom = ajouter_sollicitations(
      {bloc("ELS_QP", serv, true,
            {effort("G", 1, 0, 0, "a", {}, 1), effort("G", 2, 0, 0, "b", {}, 2), effort("G", 3, 0, 0, "c", {}, 2),
             effort("Q", 4, 0, 0, "d", {}, 2)},
            2)});
  EXPECT_EQ(vek_get_nb_efforts_etat_limite_sollicitations("S", nom, 1, "G"), 1);
  EXPECT_EQ(vek_get_nb_efforts_etat_limite_sollicitations("S", nom, 1, "G", 2), 2);
  EXPECT_EQ(vek_get_nb_efforts_etat_limite_sollicitations("S", nom, 1, "Q"), 0);
  // The only Q is in phase 2: asking phase 1 gives an empty list without a stop.
  EXPECT_TRUE(vek_get_efforts_etat_limite_sollicitations_ponderes("S", nom, 1, "Q").empty());
  const auto g2 = vek_get_efforts_etat_limite_sollicitations_ponderes("S", nom, 1, "G", 2);
  ASSERT_EQ(g2.size(), 2u);
  EXPECT_EQ(g2[1].m_n, 3);
  // The phase asked for selects the forces but is not written in the result.
  EXPECT_EQ(g2[1].m_numero_phase, 2147483647);
}

// A title longer than the room left is cut at 160 characters.
TEST(Ponderation, TitreCoupeA160) {
  const std::string long_titre(80, 'x');
  const std::string nom = ajouter_sollicitations({bloc("ELU_DURABLE", serv, false, {effort("G", 1, 0, 0, long_titre)})});
  const auto g = vek_get_efforts_etat_limite_sollicitations_ponderes("S", nom, 1, "G");
  // 80 characters, 4 for "_max" and 35 for the labels make 119.
  EXPECT_EQ(g[0].m_titre.trim(), long_titre + "_max - ELU_DURABLE-EXPLOITATION_SERVICE");  // 119 characters fit
  // A title of 150 characters (as the combinations write them): the end of the labels is lost.
  vek_effort e = effort("G", 1, 0, 0, "");
  // The title is set directly, 150 characters long, which leaves room for 10 more.
  e.m_titre = std::string(150, 'y');
  const std::string nom2 = ajouter_sollicitations({bloc("ELU_DURABLE", serv, false, {e})});
  const auto g2 = vek_get_efforts_etat_limite_sollicitations_ponderes("S", nom2, 1, "G");
  // "_max - ELU" fills those 10 characters: the variant stays readable, the rest of the limit
  // state and the situation are lost. The title has no padding left, so it is compared without
  // trim.
  EXPECT_EQ(g2[0].m_titre.vue(), (std::string(150, 'y') + "_max - ELU"));
}

// An unknown load set and a block position past the last one stop with different numbers, 1 and 2.
// The load set has one block, so position 2 is already too far.
TEST(Ponderation, Arrets) {
  const std::string nom = ajouter_sollicitations({bloc("ELU_DURABLE", serv, false, {effort("G", 1, 0, 0, "a")})});
  const struct {
    std::function<void()> f;
    std::string console;
  } cas[] = {
      {[] { vek_get_nb_efforts_etat_limite_sollicitations("S", "ABSENT", 1, "G"); },
       console_impossible("Vek_Get_Nb_efforts_etat_limite_sollicitations : Cas impossible 1")},
      {[&] { vek_get_nb_efforts_etat_limite_sollicitations("S", nom, 2, "G"); },
       console_impossible("Vek_Get_Nb_efforts_etat_limite_sollicitations : Cas impossible 2")},
      {[] { vek_get_efforts_etat_limite_sollicitations("S", "ABSENT", 1, "G"); },
       console_impossible("Vek_Get_efforts_etats_limites_sollicitations : Cas impossible 1")},
      {[&] { vek_get_efforts_etat_limite_sollicitations("S", nom, 2, "G"); },
       console_impossible("Vek_Get_efforts_etats_limites_sollicitations : Cas impossible 2")},
      {[] { vek_est_etat_limite_pondere("S", "ABSENT", 1); },
       console_impossible("Vek_Est_etat_limite_pondere : Cas impossible 1")},
      {[] { vek_get_efforts_etat_limite_sollicitations_ponderes("S", "ABSENT", 1, "G"); },
       console_impossible("Vek_Get_situation_sollicitations : Cas impossible 1")},
  };
  // Compares the whole console. The weighted forces of an unknown load set are stopped by the
  // lookup of the situation, so the message names that function and not the one called.
  for (const auto& c : cas) EXPECT_EQ(console_arret(c.f), c.console);
  // A limit state below 1 is the container's stop.
  EXPECT_NE(console_arret([&] { vek_est_etat_limite_pondere("S", nom, 0); }).find("Vector_pointer : pointage impossible"),
            std::string::npos);
}

}  // namespace
