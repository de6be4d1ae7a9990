// The load-set classes and the queries by name: keys, lookups, tension
// lookup, casts and copies, labels, phases and frames of a limit state,
// tendon data of an effort, and the phase checks with their exact lines.
#include <numbers>

#include "loads/vek_classe_double.hpp"
#include "loads/vek_classe_titre.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "section/vek_classe_nom.hpp"
#include "sollicitations_test.hpp"

namespace {

using nom32 = chaine<32>;

// The console of f run in a child process, whatever its status.
std::string console_de(const std::function<void()>& f) { return executer_dans_processus(f).sortie; }

// A titre holds 160 characters yet compares equal to "N_R", so the comparison disregards the blank
// padding. An unset integer reads 2147483647 and an unset double non_renseigne, while the three
// force components start at a plain 0: a missing component cannot be told from a zero one after
// the fact.
TEST(ClassesSollicitations, ValeursParDefaut) {
  const vek_effort e;
  EXPECT_EQ(e.m_titre.size(), 160u);
  EXPECT_EQ(e.m_titre, "N_R");
  EXPECT_EQ(e.m_n, 0);
  EXPECT_EQ(e.m_my, 0);
  EXPECT_EQ(e.m_mz, 0);
  EXPECT_EQ(e.m_pt_phase_courante, nullptr);
  EXPECT_EQ(e.m_numero_phase, 2147483647);
  const vek_sollicitations s;
  EXPECT_TRUE(s.m_est_precontrainte_iso_incluse);
  EXPECT_TRUE(s.m_est_precontrainte_postendue);
  EXPECT_FALSE(s.m_est_phasee);
  // One cell of the weighting table stands for the untouched ones. A cell that is not filled by a
  // "POND" entry must stay recognisable, since 0 or 1 would be usable factors.
  EXPECT_EQ(s.m_ponderations_gpq12[4][10][2][1], non_renseigne);
  EXPECT_EQ(vek_double{}.m_double, non_renseigne);
  EXPECT_EQ(vek_titre{}.m_titre, "N_R");
}

// The cast of another class stops the run; the copy gives a default value.
TEST(ClassesSollicitations, PointeursEtCopies) {
  // The vek_nom is the object of the wrong class for every cast below; it only has to be a list
  // element that is none of the load-set classes.
  vek_nom n;
  vek_phase ph;
  ph.m_le_titre_phase = "p";
  // The copy functions do not stop on a foreign class: they hand back a freshly defaulted object,
  // here with title "N_R" and an empty zone list, so a caller has to look at the values to notice.
  EXPECT_EQ(vek_cp_phase(n).m_le_titre_phase, "N_R");
  EXPECT_EQ(vek_cp_phase(n).m_les_noms_zones_actives.nombre(), 0);
  EXPECT_EQ(vek_cp_phase(ph).m_le_titre_phase, "p");
  EXPECT_EQ(vek_cp_tension(n).m_numero_point, 2147483647);
  EXPECT_EQ(vek_cp_double(n).m_double, non_renseigne);
  vek_double d;
  d.m_double = 2.5;
  EXPECT_EQ(vek_cp_double(d).m_double, 2.5);
  // The pointer casts, unlike the copies, end the run, each with its own name in the message. A
  // new cast needs its own entry here, because the text is compared whole.
  const struct {
    std::function<void()> f;
    const char* message;
  } cas[] = {
      {[&] { vek_pt_double(n); }, "Vek_Pt_double : Cas impossible"},
      {[&] { vek_pt_effort(n); }, "Vek_Pt_Effort : Cas impossible"},
      {[&] { vek_pt_efforts_etat_limite(n); }, "Vek_Pt_Efforts_etat_limite : Cas impossible"},
      {[&] { vek_pt_phase(n); }, "Vek_Pt_Phase : Cas impossible"},
      {[&] { vek_pt_sollicitations(n); }, "Vek_Pt_Sollicitations : Cas impossible"},
      {[&] { vek_pt_tension(n); }, "Vek_Pt_Tension : Cas impossible"},
  };
  // Each cast is run on its own, since the first one that stops would keep the following ones from
  // being tried.
  for (const auto& c : cas) EXPECT_EQ(console_arret(c.f), console_impossible(c.message));
}

// The lookup goes by point number alone and returns the first match in list order. An absent
// number or an empty list gives a defaulted tension, recognised by its point number 2147483647,
// and not an error.
TEST(ClassesSollicitations, TensionParPoint) {
  uef_vector l;
  l.ajouter(tension("A", 3, 10, 0.5));
  l.ajouter(tension("B", 7, 20));
  l.ajouter(tension("C", 7, 30));
  // Points 7 of B and of C are both in the list; B was added first, so its 20 is returned and the
  // 30 of C is never reached.
  EXPECT_EQ(get_tension(l, 7).m_tension, 20);
  const vek_tension absente = get_tension(l, 4);
  EXPECT_EQ(absente.m_nom_precontrainte, "N_R");
  EXPECT_EQ(absente.m_tension, non_renseigne);
  EXPECT_EQ(absente.m_rho, non_renseigne);
  EXPECT_EQ(absente.m_numero_point, 2147483647);
  EXPECT_EQ(get_tension(uef_vector{}, 1).m_numero_point, 2147483647);
}

// A copy of a load set shares its blocks, efforts and tensions; destroying
// either first frees nothing twice.
TEST(ClassesSollicitations, CopiesPartagees) {
  // Both sets are on the heap so that the test chooses the order of destruction: the original goes
  // first, and the copy must still be usable afterwards.
  auto* s = new vek_sollicitations;
  s->m_les_efforts_etat_limite.ajouter(
      bloc("ELS_QP", "SEISME", true, {effort("P", 1, 0, 0, "p", {tension("C", 1, 5)})}));
  auto* c = new vek_sollicitations(*s);
  // The address is kept, not the content: equal addresses in both lists prove that the block is
  // shared, where equal values would also fit a deep copy.
  const uef_vector_element* bloc_s = &s->m_les_efforts_etat_limite.lire(1);
  EXPECT_EQ(&c->m_les_efforts_etat_limite.lire(1), bloc_s);
  delete s;
  const vek_efforts_etat_limite& b = static_cast<const vek_efforts_etat_limite&>(c->m_les_efforts_etat_limite.lire(1));
  // Read after the original is gone, through block, effort and tension. The 5 can still be there
  // only if the copy keeps the whole chain alive.
  EXPECT_EQ(tensions_de(static_cast<const vek_effort&>(b.m_les_efforts.lire(1)))[0].t, 5);
  delete c;
}

// The joined name of the listing: the section name without its trailing
// blanks, "_", the load-set name on 32 characters. The lookup goes by the
// pair: A_B with C and A with B_C join alike but are two load sets.
TEST(RequetesSollicitations, CleEtRecherche) {
  // The key has a fixed length of 32 + 1 + 32 = 65 characters. "S1_L1" takes 5 of them, hence the
  // 60 blanks; the next check fills both names to 32 and leaves no blank at all.
  EXPECT_EQ(vek_cle_sollicitations("S1", "L1").vue(), "S1_L1" + std::string(60, ' '));
  EXPECT_EQ(vek_cle_sollicitations(std::string(32, 'a'), std::string(32, 'b')).vue(),
            std::string(32, 'a') + "_" + std::string(32, 'b'));
  uef_vector vide;
  EXPECT_EQ(get_pt_nom_sollicitations(vide, "A", "B"), nullptr);
  // The helper returns the name it gave the set, which the test then uses to build a second pair
  // whose joined text is the same: XA_B + nom and XA + B_nom.
  const std::string nom = ajouter_sollicitations({}, {}, "XA_B");
  EXPECT_TRUE(vek_existe_sollicitations("XA_B", nom));
  // The colliding pair is asked for before it exists. A lookup by joined text would wrongly find
  // the set of XA_B here.
  EXPECT_FALSE(vek_existe_sollicitations("XA", "B_" + nom));
  const std::string autre = "B_" + nom;
  // The callback overwrites the name and the key, so the set is stored under the chosen name
  // B_nom. Both fields must be changed together, or the pair and the joined name would disagree.
  ajouter_sollicitations({}, [&](vek_sollicitations& s) {
    s.m_nom_sollicitations = autre;
    s.m_nom_section_sollicitations = vek_cle_sollicitations("XA", autre);
  }, "XA");
  // An assertion, because the pointer is dereferenced two checks further down.
  ASSERT_NE(vek_get_pt_sollicitations("XA", autre), nullptr);
  EXPECT_NE(vek_get_pt_sollicitations("XA", autre), vek_get_pt_sollicitations("XA_B", nom));
  EXPECT_EQ(vek_get_pt_sollicitations("XA", autre)->m_nom_section_sollicitations,
            vek_get_pt_sollicitations("XA_B", nom)->m_nom_section_sollicitations);
  EXPECT_FALSE(vek_existe_sollicitations("XA_B", nom + "X"));
  EXPECT_FALSE(vek_existe_sollicitations("XA", nom));
  // No borrow mark is left.
  EXPECT_FALSE(vek_get_pt_sollicitations("XA_B", nom)->m_element_pointe);
}

TEST(RequetesSollicitations, EtatsLimitesEtPhases) {
  // The last argument asks for two phases. Only the second receives zones, which leaves the first
  // as the case of a phase without any.
  vek_efforts_etat_limite b2 = bloc("ELS_CAR_NF", "CONSTRUCTION", false, {}, 2);
  {
    // The phase is borrowed from the list to be modified and given back by depointer. The inner
    // braces end the life of the reference at that point, so nothing can write to the phase once
    // it is returned.
    vek_phase& p2 = vek_pt_phase(b2.m_les_phases.pointer(2));
    for (const char* z : {"Z1", "Z2", "Z3"}) {
      vek_nom n;
      n.m_nom = z;
      p2.m_les_noms_zones_actives.ajouter(n);
    }
    b2.m_les_phases.depointer(2);
  }
  // Blocks are numbered from 1 in the order of this list: 1 is the ELU_DURABLE block, 2 is b2. The
  // callback also turns off a flag that is true by default, so that the query below cannot pass on
  // the default.
  const std::string nom = ajouter_sollicitations({bloc("ELU_DURABLE", "SEISME", false, {}), b2},
                                                 [](vek_sollicitations& s) { s.m_est_precontrainte_iso_incluse = false; });
  EXPECT_EQ(vek_get_nb_etats_limites_sollicitations("S", nom), 2);
  EXPECT_FALSE(vek_est_precontrainte_iso_incluse("S", nom));
  nom32 sit, etat;
  int nb_phases = 0;
  vek_get_situation_sollicitations("S", nom, 2, sit, etat, &nb_phases);
  EXPECT_EQ(sit, "CONSTRUCTION");
  EXPECT_EQ(etat, "ELS_CAR_NF");
  EXPECT_EQ(nb_phases, 2);
  // The phase count is optional; this call leaves it out and must still fill the situation and the
  // limit state.
  vek_get_situation_sollicitations("S", nom, 1, sit, etat);
  EXPECT_EQ(sit, "SEISME");
  EXPECT_EQ(vek_get_titre_phase_sollicitation("S", nom, 2, 2), "Phase 2");
  std::array<nom32, 5> zones;
  // The "Q" is a marker: the phase has three zones, so entries 3 and 4 must keep it. The query
  // writes what it has and does not blank the rest of the caller's array.
  zones.fill("Q");
  vek_get_zones_actives_phase_sollicitation("S", nom, 2, 2, zones);
  EXPECT_EQ(zones[0], "Z1");
  EXPECT_EQ(zones[2], "Z3");
  EXPECT_EQ(zones[3], "Q");
  vek_get_zones_actives_phase_sollicitation("S", nom, 2, 1, zones);  // no zone: nothing written
  EXPECT_EQ(zones[0], "Z1");
  // Two places for three zones. The query stops the run when the array is too short and does not
  // cut the list, so a caller must size it for the largest phase.
  std::array<nom32, 2> court;
  EXPECT_EQ(console_arret([&] { vek_get_zones_actives_phase_sollicitation("S", nom, 2, 2, court); }),
            console_impossible("Vek_Get_Zones_actives_phase_sollicitation : Cas impossible 3"));
  // Phase 3 of a block with two phases is caught by the list itself and not by the query, hence a
  // different message, of which only a fragment is searched.
  EXPECT_NE(console_arret([&] { vek_get_titre_phase_sollicitation("S", nom, 2, 3); }).find("Vector_pointer : pointage impossible"),
            std::string::npos);
  const struct {
    std::function<void()> f;
    const char* message;
  } cas[] = {
      {[] { vek_est_precontrainte_iso_incluse("S", "ABSENT"); }, " Vek_Est_precontrainte_iso_incluse : Cas impossible"},
      {[] { vek_get_nb_etats_limites_sollicitations("S", "ABSENT"); },
       "Vek_Get_Nb_etats_limites_sollicitations : Cas impossible"},
      {[&] { vek_get_situation_sollicitations("S", "ABSENT", 1, sit, etat); },
       "Vek_Get_situation_sollicitations : Cas impossible 1"},
      {[] { vek_get_titre_phase_sollicitation("S", "ABSENT", 1, 1); },
       "Vek_Get_titre_phase_sollicitation : Cas impossible 1"},
      {[&] { vek_get_zones_actives_phase_sollicitation("S", "ABSENT", 1, 1, zones); },
       "Vek_Get_Zones_actives_phase_sollicitation : Cas impossible 1"},
      {[] {
         // The three outputs can stay without a value, as the run is expected to stop on the
         // absent load set.
         double y, z, a;
         vek_get_repere_chargement_sollicitations("S", "ABSENT", y, z, a);
       },
       "Get_repere_chargement_sollicitations : Cas impossible"},
  };
  for (const auto& c : cas) EXPECT_EQ(console_arret(c.f), console_impossible(c.message));
}

// Type 2 returns the stored origin and the angle turned from degrees into radians. Type 1 returns
// zeros whatever is stored, as its entry with 0.5, 0.5 and 45 shows.
TEST(RequetesSollicitations, RepereDeChargement) {
  const struct {
    int type;
    double y, z, alpha;
    std::array<double, 3> attendu;
  } cas[] = {
      {2, 0.1, -0.2, 90, {0.1, -0.2, std::numbers::pi / 2}},
      {2, 0.5, 0.25, 30, {0.5, 0.25, 1.5707963267948966 * 30 / 90}},
      {1, 0.5, 0.5, 45, {0, 0, 0}},
  };
  for (const auto& c : cas) {
    const std::string nom = ajouter_sollicitations({}, [&](vek_sollicitations& s) {
      s.m_type_repere = c.type;
      s.m_y = c.y;
      s.m_z = c.z;
      s.m_alpha = c.alpha;
    });
    double y = -1, z = -1, a = -1;
    vek_get_repere_chargement_sollicitations("S", nom, y, z, a);
    // The comparison is exact, so the way an expected angle is computed matters to the last bit:
    // 30 degrees is written as half pi times 30, then divided by 90.
    EXPECT_EQ((std::array<double, 3>{y, z, a}), c.attendu);
  }
}

// The three queries give parallel lists: entry i of each belongs to the same tension. C2 has no
// rho and still takes its place as non_renseigne, which keeps the lists aligned. An effort without
// tensions gives three empty lists.
TEST(RequetesSollicitations, DonneesDesCables) {
  const vek_effort e = effort("P", 1, 0, 0, "p", {tension("C1", 2, 900, 0.5), tension("C2", 3, 800)});
  EXPECT_EQ(vek_get_noms_cables_effort_p(e), (std::vector<nom32>{"C1", "C2"}));
  EXPECT_EQ(vek_get_tensions_effort_p(e), (std::vector<double>{900, 800}));
  EXPECT_EQ(vek_get_rhos_effort_p(e), (std::vector<double>{0.5, non_renseigne}));
  const vek_effort sans = effort("G", 1, 0, 0, "g");
  EXPECT_TRUE(vek_get_noms_cables_effort_p(sans).empty());
  EXPECT_TRUE(vek_get_tensions_effort_p(sans).empty());
  EXPECT_TRUE(vek_get_rhos_effort_p(sans).empty());
}

TEST(ControlesPhases, IntersectionDesListes) {
  // A default string is all blank and serves as the end mark: names placed after it are not looked
  // at, so a partly filled array can be passed as it is.
  const nom32 blanc;
  const struct {
    std::vector<nom32> a, b;
    bool vide;
  } cas[] = {
      {{"A", "B", blanc, "C"}, {"C"}, true},   // the first list ends at its blank entry
      {{"A"}, {blanc, "A"}, true},             // the second too
      {{"A", "B"}, {"C", "B"}, false},
      {{}, {"A"}, true},
      {{blanc, "A"}, {"A"}, true},
      {{"a"}, {"A"}, true},  // exact comparison
  };
  // The result is true when the lists have nothing in common, counting only the names before the
  // first blank of each. {A, B} and {C, B} share B, which gives false.
  for (const auto& c : cas) EXPECT_EQ(vek_intersection_vide_zones_phase(c.a, c.b), c.vide);
}

TEST(ControlesPhases, CompletionEtTensionsRepetees) {
  // Each earlier zone must be found again in the current list. A and C are missing and give one
  // line each, in list order; B is in both, and D, being new, is not reported.
  const std::vector<nom32> avant = {"A", "B", "C"}, courant = {"B", "D"};
  EXPECT_EQ(console_de([&] {
              bool erco = false;
              vek_controle_completion_zones_phase(avant, courant, erco);
              if (!erco) std::abort();
            }),
            " Erreur de commande :\n"
            "      - A non activee dans la phase CONTINUE courante alors qu elle est active dans une phase precedente\n"
            "      - C non activee dans la phase CONTINUE courante alors qu elle est active dans une phase precedente\n");
  EXPECT_EQ(console_de([&] {
              bool erco = false;
              // The same names in another order are accepted without a word: only membership
              // counts.
              vek_controle_completion_zones_phase(courant, std::vector<nom32>{"D", "B"}, erco);
              if (erco) std::abort();
            }),
            "");
  const vek_effort e = effort("P", 1, 0, 0, "p", {tension("C1", 12, 900)});
  EXPECT_EQ(console_de([&] {
              bool erco = false;
              // Point 12 is already taken by C1, and naming another tendon group does not help:
              // the number decides alone. The next call reuses C1 with point 13 and must add no
              // line.
              vek_verification_non_repetition_tension(e, tension("C2", 12, 1), erco);
              if (!erco) std::abort();
              vek_verification_non_repetition_tension(e, tension("C1", 13, 1), erco);
            }),
            " Erreur de commande :\n"
            "      - Tension - Numero de point de passage deja defini :12\n");
}

}  // namespace
