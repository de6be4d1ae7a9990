// The G+P and G+Q combinations: counts equal to the lists' lengths over a
// table of force mixes, factored or not, with default or user factors; the
// nesting orders, each combined value fX.X + fY.Y, titles, types and
// tensions; the fatal mixes with their messages.
#include <algorithm>

#include "loads/vek_gestion_sollicitations.hpp"
#include "sollicitations_test.hpp"

namespace {

// Checks the combined forces against expectations rebuilt from the same numbers. ajouter stores a
// mix as a one-block load set, and the tests then walk the returned list beside loops over brut
// (raw values), paires (factors) and suffixe (title endings). The length of a factor list is the
// number of variants of a force, so the loops fix both the order and the length expected. ajouter
// and paires must give each facteurs value the same meaning. The load sets stay in the shared
// registry, told apart by their unique names.
constexpr const char* serv = "EXPLOITATION_SERVICE";

// Raw forces of each type numbered from 1, with values that tell them apart.
vek_effort brut(const char* type, int i) {
  // A two-letter type adds 500: G2 has N = 1002, P2 2002, Q2 3002, and GP2 and GQ2 both 1502, so
  // those two differ by label and title only.
  const double base = (type[0] == 'G' ? 1 : type[0] == 'P' ? 2 : 3) * 1000 + (type[1] != ' ' && type[1] ? 500 : 0);
  const std::string titre = std::string(type) + std::to_string(i);
  // Only P and GP forces carry tensions. The one in zone D is given no rho, so the unset value has
  // to come through the combinations as well.
  if (type[0] == 'P' || std::string(type) == "GP")
    return effort(type, base + i, 10 * i, -i, titre, {tension("C", i, 100.0 * i, 0.25), tension("D", 20 + i, 50)});
  return effort(type, base + i, 10 * i, -i, titre);
}

// The cases differ by how many variants a force gets: two different factors give two, equal ones
// or a factored block give one.
enum class facteurs { defaut, pondere, p_differents, g_egaux, q_egaux };

// Counts of raw forces per type. The tables below fill them by position, in the order G, P, GP, Q,
// GQ, which is not the order of the types array in ajouter.
struct melange {
  int g, p, gp, q, gq;
  facteurs f;
};

// The factor pairs of G, P, Q in ELU_DURABLE (service) for a mix.
std::array<std::vector<double>, 3> paires(facteurs f) {
  // The default P factors are both 1.0, hence one entry and a single variant. The 0.0 of Q is a
  // variant of its own, not a missing factor.
  std::array<std::vector<double>, 3> r = {std::vector<double>{g_defav, g_fav}, std::vector<double>{1.0},
                                          std::vector<double>{q_defav, 0.0}};
  // In a block marked as factored the forces already include their factors, so each type has the
  // single factor 1.0.
  if (f == facteurs::pondere) r = {std::vector<double>{1.0}, std::vector<double>{1.0}, std::vector<double>{1.0}};
  if (f == facteurs::p_differents) r[1] = {1.2, 0.8};
  // Stands for the pair 1.1, 1.1 set by ajouter: equal factors are merged into one variant without
  // suffix.
  if (f == facteurs::g_egaux) r[0] = {1.1};
  if (f == facteurs::q_egaux) r[2] = {0.7};
  return r;
}

// Stores the mix as the only block of a new load set and returns its name, so the tests ask for
// limit state 1.
std::string ajouter(const melange& m) {
  std::vector<vek_effort> efforts;
  const std::pair<const char*, int> types[] = {{"GP", m.gp}, {"G", m.g}, {"Q", m.q}, {"P", m.p}, {"GQ", m.gq}};
  for (const auto& [type, n] : types)
    for (int i = 1; i <= n; ++i) efforts.push_back(brut(type, i));
  // Mixed input order: the lists keep the input order within a type.
  std::reverse(efforts.begin(), efforts.end());
  // Sorting by title interleaves the types but keeps the numbers of each type rising, as the loops
  // of the tests expect: G1, G2, GP1, P1, Q1. This holds for numbers of one digit, since "G10"
  // would come before "G2".
  std::stable_sort(efforts.begin(), efforts.end(),
                   [](const vek_effort& a, const vek_effort& b) { return a.m_titre.trim() < b.m_titre.trim(); });
  return ajouter_sollicitations({bloc("ELU_DURABLE", serv, m.f == facteurs::pondere, efforts)},
                                [&](vek_sollicitations& s) {
                                  // Situation 1 and limit state 10 are the numbers of the service
                                  // situation and ELU_DURABLE in the factor table. They must match
                                  // the labels given to bloc, or the defaults would apply.
                                  if (m.f == facteurs::p_differents) ponderer(s, 1, 10, 2, 1.2, 0.8);
                                  if (m.f == facteurs::g_egaux) ponderer(s, 1, 10, 1, 1.1, 1.1);
                                  if (m.f == facteurs::q_egaux) ponderer(s, 1, 10, 3, 0.7, 0.7);
                                });
}

// The suffix of variant k among n.
std::string suffixe(std::size_t n, std::size_t k) { return n == 1 ? "" : k == 0 ? "_max" : "_min"; }

// Closes the title of every force the combinations compute. GP and GQ forces given as such keep
// their own title without it.
const std::string fin_titre = " - ELU_DURABLE-EXPLOITATION_SERVICE";

// Values are compared exactly, without tolerance, so the caller has to form them as factor x
// value, then the sum; another grouping could round differently.
void attendre_effort(const vek_effort& e, const char* type, double n, double my, double mz, const std::string& titre) {
  EXPECT_EQ(e.m_label_effort, type);
  EXPECT_EQ(e.m_n, n);
  EXPECT_EQ(e.m_my, my);
  EXPECT_EQ(e.m_mz, mz);
  EXPECT_EQ(e.m_titre.trim(), titre);
  EXPECT_EQ(e.m_nom_zone_repere_brut, "N_R");
  EXPECT_EQ(e.m_pt_phase_courante, nullptr);
  // The largest 32-bit signed integer, not the phase 1 that brut gives: even the GP and GQ forces
  // that keep their values lose their phase.
  EXPECT_EQ(e.m_numero_phase, 2147483647);
}

// GP forces come first and unchanged. After them come the G x P pairs when both types exist,
// otherwise the P forces alone or the G forces alone, each with its factors. Q forces are present
// in some mixes to show that they have no effect on this list.
TEST(Combinaisons, GPSelonLesMelanges) {
  // Expected lengths follow from counts times variants: 2 G and 3 P give 2 x 2 x 3 x 1 = 12 forces
  // with the default factors, 2 x 2 x 3 x 2 = 24 with differing P factors, and 6 when factored.
  const melange melanges[] = {
      {1, 1, 0, 0, 0, facteurs::defaut},       {2, 3, 0, 1, 0, facteurs::defaut},
      {2, 3, 0, 0, 0, facteurs::p_differents}, {2, 3, 0, 0, 0, facteurs::pondere},
      {0, 2, 0, 0, 0, facteurs::p_differents}, {0, 3, 0, 0, 0, facteurs::defaut},
      {3, 0, 0, 2, 0, facteurs::defaut},       {2, 0, 0, 0, 0, facteurs::g_egaux},
      {0, 0, 2, 1, 0, facteurs::p_differents}, {0, 0, 1, 0, 0, facteurs::pondere},
      {1, 2, 0, 0, 0, facteurs::g_egaux},
  };
  for (const melange& m : melanges) {
    SCOPED_TRACE(testing::Message() << m.g << " G " << m.p << " P " << m.gp << " GP, facteurs " << int(m.f));
    const std::string nom = ajouter(m);
    const auto [fg, fp, fq] = paires(m.f);
    const auto liste = vek_get_efforts_etat_limite_sollicitations_gp("S", nom, 1);
    // The count comes from a function of its own, which has to follow the same rules as the list.
    EXPECT_EQ(vek_get_nb_efforts_etat_limite_sollicitations_gp("S", nom, 1), static_cast<int>(liste.size()));
    std::size_t k = 0;
    // Hands out the next force of the list. Past the end it returns an empty force and still
    // advances k, so a list that is too short fails the comparisons and the final check on k
    // instead of being read out of bounds. The empty force is static because a reference to it is
    // returned.
    auto suivant = [&]() -> const vek_effort& {
      static const vek_effort vide;
      return k < liste.size() ? liste[k++] : (++k, vide);
    };
    for (int i = 1; i <= m.gp; ++i) {
      const vek_effort raw = brut("GP", i);
      const vek_effort& e = suivant();
      attendre_effort(e, "GP", raw.m_n, raw.m_my, raw.m_mz, "GP" + std::to_string(i));
      EXPECT_EQ(tensions_de(e), tensions_de(raw));  // unscaled
    }
    // The mixes with GP forces have neither G nor P, as that would be fatal; they reach the last
    // branch, whose loop then runs zero times.
    if (m.g > 0 && m.p > 0) {
      for (int i = 1; i <= m.g; ++i)
        for (std::size_t a = 0; a < fg.size(); ++a)
          for (int j = 1; j <= m.p; ++j)
            for (std::size_t b = 0; b < fp.size(); ++b) {
              // The G force and its variant change slowest, the P variant fastest. With default
              // factors G1 and P1 give first 1.4175 x 1001 + 2001, about 3419.92, titled "G1_max +
              // P1", then the G1_min pair.
              const vek_effort g = brut("G", i), p = brut("P", j);
              const vek_effort& e = suivant();
              attendre_effort(e, "GP", fg[a] * g.m_n + fp[b] * p.m_n, fg[a] * g.m_my + fp[b] * p.m_my,
                              fg[a] * g.m_mz + fp[b] * p.m_mz,
                              joindre("G", std::to_string(i)) + suffixe(fg.size(), a) + " + P" +
                                  std::to_string(j) + suffixe(fp.size(), b) + fin_titre);
              auto t = tensions_de(p);
              // Only the stress takes the P factor: with 1.2, P2 has 200 become 240 in zone C and
              // 50 become 60 in zone D, while zone, point and rho stay.
              for (auto& x : t) x.t = fp[b] * x.t;
              EXPECT_EQ(tensions_de(e), t);
              // The label of the list tells which operation built it: 4 for a G+P pair, 3 for G+Q,
              // and 2 for the weighted forces of test_vek_ponderation.cpp.
              EXPECT_EQ(e.m_les_tensions.label(), "m_les_tensions_4");
            }
    } else if (m.p > 0) {
      for (int j = 1; j <= m.p; ++j)
        for (std::size_t b = 0; b < fp.size(); ++b) {
          const vek_effort p = brut("P", j);
          const vek_effort& e = suivant();
          // Without any G the result keeps the type "P" and is not relabelled "GP".
          attendre_effort(e, "P", fp[b] * p.m_n, fp[b] * p.m_my, fp[b] * p.m_mz,
                          joindre("P", std::to_string(j)) + suffixe(fp.size(), b) + fin_titre);
          auto t = tensions_de(p);
          for (auto& x : t) x.t = fp[b] * x.t;
          EXPECT_EQ(tensions_de(e), t);
        }
    } else {
      for (int i = 1; i <= m.g; ++i)
        for (std::size_t a = 0; a < fg.size(); ++a) {
          const vek_effort g = brut("G", i);
          const vek_effort& e = suivant();
          attendre_effort(e, "G", fg[a] * g.m_n, fg[a] * g.m_my, fg[a] * g.m_mz,
                          joindre("G", std::to_string(i)) + suffixe(fg.size(), a) + fin_titre);
          // Here the tension list is not even created, whereas the G+Q forces have one that is
          // created and empty.
          EXPECT_FALSE(e.m_les_tensions.est_cree());
        }
    }
    // Catches a list longer than expected, whose extra forces no loop has looked at.
    EXPECT_EQ(k, liste.size());
  }
}

// GQ forces come first, unchanged, and may stand beside G and Q forces, unlike GP forces beside G
// or P. Q forces without a G are left out: 2 Q and 1 GQ give a list of 1. P forces have no effect.
TEST(Combinaisons, GQSelonLesMelanges) {
  const melange melanges[] = {
      {1, 0, 0, 1, 0, facteurs::defaut}, {2, 1, 0, 3, 0, facteurs::defaut}, {2, 0, 0, 3, 0, facteurs::pondere},
      {2, 0, 0, 0, 0, facteurs::defaut}, {2, 0, 0, 0, 0, facteurs::pondere}, {1, 0, 0, 2, 0, facteurs::q_egaux},
      {2, 0, 0, 2, 0, facteurs::g_egaux}, {2, 0, 0, 1, 2, facteurs::defaut}, {0, 0, 0, 2, 1, facteurs::defaut},
      {0, 0, 0, 0, 3, facteurs::defaut},
  };
  for (const melange& m : melanges) {
    SCOPED_TRACE(testing::Message() << m.g << " G " << m.q << " Q " << m.gq << " GQ, facteurs " << int(m.f));
    const std::string nom = ajouter(m);
    const auto [fg, fp, fq] = paires(m.f);
    const auto liste = vek_get_efforts_etat_limite_sollicitations_gq("S", nom, 1);
    EXPECT_EQ(vek_get_nb_efforts_etat_limite_sollicitations_gq("S", nom, 1), static_cast<int>(liste.size()));
    std::size_t k = 0;
    auto suivant = [&]() -> const vek_effort& {
      static const vek_effort vide;
      return k < liste.size() ? liste[k++] : (++k, vide);
    };
    for (int i = 1; i <= m.gq; ++i) {
      const vek_effort raw = brut("GQ", i);
      attendre_effort(suivant(), "GQ", raw.m_n, raw.m_my, raw.m_mz, "GQ" + std::to_string(i));
    }
    // With no Q force the loop on j still runs once, so 2 G with default factors give 2 x 2 x 1 x
    // 2 = 8 forces, each G variant appearing twice.
    for (int i = 1; i <= m.g; ++i)
      for (std::size_t a = 0; a < fg.size(); ++a)
        for (int j = 1; j <= std::max(m.q, 1); ++j)
          for (std::size_t b = 0; b < fq.size(); ++b) {
            const vek_effort g = brut("G", i);
            const vek_effort& e = suivant();
            const std::string titre_g = joindre("G", std::to_string(i)) + suffixe(fg.size(), a);
            if (m.q == 0) {
              // A G force alone, repeated once per Q factor.
              attendre_effort(e, "GQ", fg[a] * g.m_n, fg[a] * g.m_my, fg[a] * g.m_mz, titre_g + fin_titre);
            } else {
              // The 0.0 variant of Q is kept and named although it adds nothing: "G1_max + Q1_min"
              // has N = 1.4175 x 1001, about 1418.92.
              const vek_effort q = brut("Q", j);
              attendre_effort(e, "GQ", fg[a] * g.m_n + fq[b] * q.m_n, fg[a] * g.m_my + fq[b] * q.m_my,
                              fg[a] * g.m_mz + fq[b] * q.m_mz,
                              titre_g + " + Q" + std::to_string(j) + suffixe(fq.size(), b) + fin_titre);
            }
            EXPECT_TRUE(e.m_les_tensions.est_cree());
            EXPECT_EQ(e.m_les_tensions.nombre(), 0);
            EXPECT_EQ(e.m_les_tensions.label(), "m_les_tensions_3");
          }
    EXPECT_EQ(k, liste.size());
  }
}

// A G+P pair keeps each tendon's rho while its stress is scaled; the raw
// forces keep theirs.
TEST(Combinaisons, TensionsMisesALEchelleRhoNon) {
  // In ELS_CAR the default P factors differ (1.1 and 0.9), so one G and one P give four forces, in
  // the order max+max, max+min, min+max, min+min.
  const std::string nom = ajouter_sollicitations(
      {bloc("ELS_CAR", serv, false,
            {effort("G", 1, 0, 0, "PP"), effort("P", 2, 0, 0, "PRE", {tension("C", 1, 1000, 0.3)})})});
  const auto l = vek_get_efforts_etat_limite_sollicitations_gp("S", nom, 1);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1].m_titre.trim(), "PP_max + PRE_min - ELS_CAR-EXPLOITATION_SERVICE");
  // The factor is a widened single-precision constant; 0.9 * 1000 would not compare equal.
  EXPECT_EQ(tensions_de(l[1]), (std::vector<tension_lue>{{"C", 1, 0.8999999761581421 * 1000, 0.3}}));
  EXPECT_EQ(tensions_de(vek_get_efforts_etat_limite_sollicitations("S", nom, 1, "P")[0])[0].t, 1000);
  // Each returned effort owns its tensions: changing one changes no other.
  vek_pt_tension(const_cast<uef_vector&>(l[0].m_les_tensions).pointer(1)).m_tension = -1;
  // l[2] is PP_min + PRE_max, made from the same P force and the same factor as l[0], so a shared
  // tension list would show the -1 here.
  EXPECT_EQ(tensions_de(l[2])[0].t, 1.100000023841858 * 1000);
  EXPECT_EQ(tensions_de(vek_get_efforts_etat_limite_sollicitations_gp("S", nom, 1)[0])[0].t,
            1.100000023841858 * 1000);
}

// Only the forces of the phase asked are combined.
TEST(Combinaisons, ParPhase) {
  // The block is factored, so each force has one variant and the sums are plain: phase 1 holds g1
  // and q1, phase 2 holds g2 and p2.
  const std::string nom = ajouter_sollicitations(
      {bloc("ELU_DURABLE", serv, true,
            {effort("G", 1, 0, 0, "g1", {}, 1), effort("G", 2, 0, 0, "g2", {}, 2), effort("P", 3, 0, 0, "p2", {}, 2),
             effort("Q", 4, 0, 0, "q1", {}, 1)},
            2)});
  // No phase given means phase 1, which has no P: the G comes out alone.
  const auto gp1 = vek_get_efforts_etat_limite_sollicitations_gp("S", nom, 1);
  ASSERT_EQ(gp1.size(), 1u);
  EXPECT_EQ(gp1[0].m_label_effort, "G");
  const auto gp2 = vek_get_efforts_etat_limite_sollicitations_gp("S", nom, 1, 2);
  ASSERT_EQ(gp2.size(), 1u);
  EXPECT_EQ(gp2[0].m_n, 5);
  EXPECT_EQ(gp2[0].m_titre.trim(), "g2 + p2 - ELU_DURABLE-EXPLOITATION_SERVICE");
  // Phase 2 has no Q and a factored block has a single Q factor, so g2 is counted once.
  EXPECT_EQ(vek_get_nb_efforts_etat_limite_sollicitations_gq("S", nom, 1, 2), 1);
  EXPECT_EQ(vek_get_efforts_etat_limite_sollicitations_gq("S", nom, 1)[0].m_n, 5);
}

// For G+P, a block with neither G, P nor GP stops with case 1, and GP mixed with G or P with case
// 2. For G+Q, a block with neither G nor GQ stops.
TEST(Combinaisons, MelangesFatals) {
  // Not empty: its two Q forces are of no use without a G, for G+P and G+Q alike.
  const std::string vide = ajouter(melange{0, 0, 0, 2, 0, facteurs::defaut});
  const std::string mixte = ajouter(melange{1, 0, 1, 0, 0, facteurs::defaut});
  const std::string mixte_p = ajouter(melange{0, 1, 1, 0, 0, facteurs::defaut});
  const struct {
    std::function<void()> f;
    std::string console;
  } cas[] = {
      {[&] { vek_get_nb_efforts_etat_limite_sollicitations_gp("S", vide, 1); },
       console_impossible(" Vek_Get_Nb_efforts_etat_limite_sollicitations_GP : cas impossible 1")},
      {[&] { vek_get_efforts_etat_limite_sollicitations_gp("S", vide, 1); },
       console_impossible(" Vek_Get_efforts_etat_limite_sollicitations_GP : cas impossible 1")},
      {[&] { vek_get_nb_efforts_etat_limite_sollicitations_gp("S", mixte, 1); },
       console_impossible(" Vek_Get_Nb_efforts_etat_limite_sollicitations_GP : cas impossible 2")},
      {[&] { vek_get_efforts_etat_limite_sollicitations_gp("S", mixte_p, 1); },
       console_impossible(" Vek_Get_efforts_etat_limite_sollicitations_GP : cas impossible 2")},
      {[&] { vek_get_nb_efforts_etat_limite_sollicitations_gq("S", vide, 1); },
       console_impossible("Vek_Get_NB_efforts_etat_limite_sollicitations_GQ : Cas impossible")},
      {[&] { vek_get_efforts_etat_limite_sollicitations_gq("S", vide, 1); },
       console_impossible("Vek_Get_efforts_etat_limite_sollicitations_GQ : Cas impossible")},
      {[&] { vek_get_efforts_etat_limite_sollicitations_gq("S", "ABSENT", 1); },
       console_impossible("Vek_Get_situation_sollicitations : Cas impossible 1")},
  };
  // The whole console is compared, so spelling, case and leading blank of each message count, and
  // they differ between the counting and the listing functions.
  for (const auto& c : cas) EXPECT_EQ(console_arret(c.f), c.console);
}

// Load sets, their copies and the returned lists destroyed in every order.
TEST(Combinaisons, DestructionsDansToutOrdre) {
  const std::string nom = ajouter(melange{2, 2, 0, 2, 0, facteurs::p_differents});
  for (int ordre = 0; ordre < 4; ++ordre) {
    // Copies of the registry's load set, then of that copy: the registry entry itself is never
    // deleted here.
    auto* s = new vek_sollicitations(*vek_get_pt_sollicitations("S", nom));
    auto* copie = new vek_sollicitations(*s);
    auto* gp = new std::vector<vek_effort>(vek_get_efforts_etat_limite_sollicitations_gp("S", nom, 1));
    auto* gq = new std::vector<vek_effort>(vek_get_efforts_etat_limite_sollicitations_gq("S", nom, 1));
    auto* gp2 = new std::vector<vek_effort>(*gp);
    // Each branch deletes all five objects exactly once, sources before copies or after them. A
    // tension list shared by two owners would be freed twice.
    switch (ordre) {
      case 0: delete s; delete copie; delete gp; delete gp2; delete gq; break;
      case 1: delete gq; delete gp2; delete gp; delete copie; delete s; break;
      case 2: delete copie; delete gp; delete s; delete gq; delete gp2; break;
      default: delete gp2; delete s; delete gq; delete copie; delete gp; break;
    }
  }
  // The registry still answers after the deletions: 2 G x 2 factors x 2 P x 2 factors = 16 forces.
  EXPECT_EQ(vek_get_nb_efforts_etat_limite_sollicitations_gp("S", nom, 1), 2 * 2 * 2 * 2);
  EXPECT_EQ(tensions_de(vek_get_efforts_etat_limite_sollicitations("S", nom, 1, "P")[1])[0].t, 200);
}

}  // namespace
