// The "SOLL" command read through the real handlers: what a load set holds
// once read, the header and body rules, the "POND" entries, the word groups,
// the rules on the types of effort of a phase and of a block, phases,
// "MEME", "EFFO" and "TENS" with their checks, efforts given in a gross frame
// of their own, and the refusals of a zone frame that the store cannot give.
// Every error is checked with its exact lines.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "mechanics/store/sc2_err_erreurs.hpp"
#include "soll_test.hpp"
#include "sollicitations_test.hpp"

namespace {

// A load set of section BA, not phased, around one block.
std::string soll_ba(const std::string& nom, const std::string& bloc, const std::string& entete = "") {
  // The frame is GEOM and the title is set, so that a failure can only come from the block under
  // test. The extra header text goes between the section name and the title, and the block text
  // may also carry "POND" entries of the load set.
  return "SOLL " + nom + " SECT BA " + entete + "\nTITR 'essai'\nREPE GEOM\n" + bloc + "\nFIN_SOLL";
}

// The first block is unweighted with two types of effort, the second weighted, and the frame is
// shifted and turned: each stored field then differs from its default or from its neighbour, so a
// field written to the wrong place shows up.
TEST_F(SollTest, ChargementLu) {
  const std::string nom = nom_unique();
  ASSERT_FALSE(executer("SOLL " + nom + " SECT BA\n"
                        "TITR 'charges'\n"
                        "REPE Y 0.5 Z -0.25 ANGL 90\n"
                        "ETAT ELU DURA SITU EXPL SERV A_PO\n"
                        "EFFO G N 0.5 MY 0.25 TITR 'PP' FIN_EFFO\n"
                        "EFFO Q MZ -0.125 FIN_EFFO\n"
                        "FIN_ETAT\n"
                        "ETAT ELS_NF QUAS SITU CONS POND\n"
                        "EFFO GQ N 1 FIN_EFFO\n"
                        "FIN_ETAT\n"
                        "FIN_SOLL"))
      << console_;
  EXPECT_EQ(rapports(), "");
  const vek_sollicitations* s = vek_get_pt_sollicitations("BA", nom);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->m_nom_section_sollicitations, "BA_" + nom);
  EXPECT_EQ(s->m_titre, "charges");
  EXPECT_EQ(s->m_type_repere, 2);
  // The load set keeps the angle in degrees as it was typed. The module-level frame checked below
  // holds it in radians, so the two must not be mixed.
  EXPECT_EQ(s->m_alpha, 90);
  EXPECT_EQ(vek_mod_type_repere, 2);
  // The module-level frame type and frame still describe the load set just read when the command
  // is over.
  EXPECT_EQ(vek_mod_repere_defini, (std::array<double, 3>{0.5, -0.25, 1.5707963267948966}));
  EXPECT_FALSE(s->m_est_phasee);
  EXPECT_FALSE(s->m_est_ponderation_surchargee);
  EXPECT_EQ(s->m_les_efforts_etat_limite.label(), "Sollicitation%m_Les_efforts_etat_limite");
  ASSERT_EQ(vek_get_nb_etats_limites_sollicitations("BA", nom), 2);
  chaine<32> sit, etat;
  int nb_phases = 0;
  vek_get_situation_sollicitations("BA", nom, 2, sit, etat, &nb_phases);
  // Four-letter words are turned into full labels: CONS becomes CONSTRUCTION, and ELS_NF followed
  // by QUAS becomes ELS_QP_NF. Later lookups compare with these labels.
  EXPECT_EQ(sit, "CONSTRUCTION");
  EXPECT_EQ(etat, "ELS_QP_NF");
  // A load set that is not phased still gets one phase per block, titled "Phase initiale", so that
  // code walking the phases needs no special case.
  EXPECT_EQ(nb_phases, 1);
  EXPECT_EQ(vek_get_titre_phase_sollicitation("BA", nom, 1, 1), "Phase initiale");
  // A_PO leaves the efforts still to be weighted, which gives false; POND declares them weighted
  // already, which gives true.
  EXPECT_FALSE(vek_est_etat_limite_pondere("BA", nom, 1));
  EXPECT_TRUE(vek_est_etat_limite_pondere("BA", nom, 2));
  const auto g = vek_get_efforts_etat_limite_sollicitations("BA", nom, 1, "G");
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].m_titre, "PP");
  EXPECT_EQ(g[0].m_n, 0.5);
  EXPECT_EQ(g[0].m_my, 0.25);
  // MZ was not written for this effort and reads 0, not the unset value. The same goes for N and
  // MY of the "Q" effort further down, whose missing title reads "N_R".
  EXPECT_EQ(g[0].m_mz, 0);
  const auto q = vek_get_efforts_etat_limite_sollicitations("BA", nom, 1, "Q");
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].m_titre, "N_R");
  EXPECT_EQ(q[0].m_n, 0);
  EXPECT_EQ(q[0].m_mz, -0.125);
  // The stored efforts know their phase and section.
  vek_sollicitations* sm = vek_get_pt_sollicitations("BA", nom);
  const auto& bloc = static_cast<const vek_efforts_etat_limite&>(sm->m_les_efforts_etat_limite.lire(1));
  // The label of the list starts with the situation on a fixed width of 32: the 20 characters of
  // EXPLOITATION_SERVICE are followed by 12 blanks before the field name.
  EXPECT_EQ(bloc.m_les_efforts.label(), "EXPLOITATION_SERVICE            m_les_efforts");
  const auto& e = static_cast<const vek_effort&>(bloc.m_les_efforts.lire(1));
  EXPECT_EQ(e.m_numero_phase, 1);
  // The effort must point at the phase held in the list of its own block. The address is compared
  // because a pointer to another phase object with the same content would pass a test on values.
  EXPECT_EQ(e.m_pt_phase_courante, &bloc.m_les_phases.lire(1));
  EXPECT_EQ(e.m_nom_section, "BA");
  // Nothing stays borrowed.
  EXPECT_FALSE(sm->m_element_pointe);
  // A mark left on a block or an effort would mean that a borrow made while reading was not given
  // back, so the marks are checked at each level.
  EXPECT_FALSE(bloc.m_element_pointe);
  EXPECT_FALSE(e.m_element_pointe);
  double y, z, a;
  vek_get_repere_chargement_sollicitations("BA", nom, y, z, a);
  EXPECT_EQ((std::array<double, 3>{y, z, a}), (std::array<double, 3>{0.5, -0.25, std::numbers::pi / 2}));
}

TEST_F(SollTest, EnTete) {
  // One name is used throughout: first for BA, then for BP, then again for BA, where it must be
  // refused as already defined.
  const std::string nom = nom_unique();
  // "PHAS" on its first four letters; without it the word goes back to the body.
  ASSERT_FALSE(executer("SOLL " + nom + " SECT BA PHASEE TITR 'p' REPE GEOM\n"
                        "ETAT ELU DURA SITU SERV A_PO PHAS 'ph' ZONE C1 FIN_ZONE EFFO G N 1 FIN_EFFO FIN_ETAT\n"
                        "FIN_SOLL"))
      << console_;
  EXPECT_TRUE(vek_get_pt_sollicitations("BA", nom)->m_est_phasee);
  // The same name for another section is another load set.
  ASSERT_FALSE(executer("SOLL " + nom + " SECT BP TITR 'p' REPE GEOM PREC TOTA POST\n"
                        "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 FIN_EFFO EFFO P N 1 TENS PREC P1 POIN 5 TENS 900 "
                        "NON_INJECTE FIN_TENS FIN_EFFO FIN_ETAT FIN_SOLL"))
      << console_;
  EXPECT_FALSE(vek_get_pt_sollicitations("BP", nom)->m_est_phasee);
  // Each text ends at or just after the word at fault. The report quotes a wrong keyword on four
  // characters, so SEC comes out with a trailing blank.
  const struct {
    std::string texte;
    std::string lignes;
  } cas[] = {
      {"SOLL " + nom + " SECT BA TITR 'x'",
       erreurs_attendues({"Sollicitations : " + nom + " deja definies pour : BA"})},
      {"SOLL X SECT INCONNUE", erreurs_attendues({"Section non definie :INCONNUE"})},
      {"SOLL X SEC BA", erreurs_attendues({" Mot clef  SEC  incorrect dans ce contexte"})},
      {"SOLL X POUR BA", erreurs_attendues({" Mot clef  POUR incorrect dans ce contexte"})},
  };
  for (const auto& c : cas) {
    EXPECT_TRUE(executer(c.texte));
    EXPECT_EQ(rapports(), c.lignes) << c.texte;
  }
}

// A load set is named by its section and its own name: load set P_<n> of
// section BA and load set <n> of section BA_P join into the same text but are
// two load sets, each found by its own pair.
TEST_F(SollTest, SectionEtNomSepares) {
  // The section is defined only once; a repeated run of this test in the same process would
  // otherwise define it again.
  if (!vek_existe_section("BA_P")) {
    ASSERT_FALSE(executer("SECT BA_P TITR 'p' CONT Q1 TITR 'q' MATE B30\n"
                          "POIN NUME 1 Y 0 Z 0 NUME 2 Y 1 Z 0 NUME 3 Y 1 Z 1 NUME 4 Y 0 Z 1 FIN_POIN\n"
                          "FIN_CONT FIN_SECT"))
        << console_;
  }
  const std::string nom = nom_unique();
  ASSERT_FALSE(executer(soll_ba("P_" + nom, "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 FIN_EFFO FIN_ETAT")));
  // Asked before the second set is read: the joined text BA_P_nom exists by now, but the pair does
  // not.
  EXPECT_FALSE(vek_existe_sollicitations("BA_P", nom));
  ASSERT_FALSE(executer("SOLL " + nom + " SECT BA_P TITR 'deux' REPE GEOM\n"
                        "ETAT ELU DURA SITU SERV A_PO EFFO G N 2 FIN_EFFO FIN_ETAT FIN_SOLL"))
      << console_;
  EXPECT_EQ(rapports(), "");
  const vek_sollicitations* a = vek_get_pt_sollicitations("BA", "P_" + nom);
  const vek_sollicitations* b = vek_get_pt_sollicitations("BA_P", nom);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // The efforts differ, 1 against 2, so each pair is shown to reach its own content and not merely
  // a different address.
  EXPECT_EQ(vek_get_efforts_etat_limite_sollicitations("BA", "P_" + nom, 1, "G")[0].m_n, 1.0);
  EXPECT_EQ(vek_get_efforts_etat_limite_sollicitations("BA_P", nom, 1, "G")[0].m_n, 2.0);
  // Both keep the joined name of the listing.
  EXPECT_EQ(a->m_nom_section_sollicitations, b->m_nom_section_sollicitations);
}

TEST_F(SollTest, ReglesDuCorps) {
  // A valid block, used to show that a load set with correct efforts is still refused when its
  // title and frame are missing.
  const std::string bloc = "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 FIN_EFFO FIN_ETAT";
  // Two kinds of refusal are mixed here. What is missing is judged at FIN_SOLL and reported
  // together: no title and no frame give two lines in one report. A repeated or unknown word is
  // reported when it is read, so those texts need no end.
  const struct {
    std::string texte;
    std::string lignes;
  } cas[] = {
      {"SOLL " + nom_unique() + " SECT BA " + bloc + " FIN_SOLL",
       erreurs_attendues({"Titre: non renseigne(e)", "REPERE: non renseigne(e)"})},
      {"SOLL " + nom_unique() + " SECT BA TITR 'a' REPE GEOM FIN_SOLL", erreurs_attendues({"Aucun etat limite defini"})},
      {"SOLL " + nom_unique() + " SECT BP TITR 'a' REPE GEOM FIN_SOLL",
       erreurs_attendues({"Precontrainte totale/hyper non definie", "Aucun etat limite defini"})},
      {"SOLL " + nom_unique() + " SECT BA TITR 'a' TITR 'b'",
       " Erreur de commande :\n        - Repetition interdite du mot clef:TITR\n"},
      {"SOLL " + nom_unique() + " SECT BA REPE GEOM REPE BRUT", erreurs_attendues({"Repere deja defini"})},
      {"SOLL " + nom_unique() + " SECT BA REPE YY 1", erreurs_attendues({" Mot clef  YY   incorrect dans ce contexte"})},
      {"SOLL " + nom_unique() + " SECT BA REPE Y 1 ZZ 2", erreurs_attendues({" Mot clef  ZZ   incorrect dans ce contexte"})},
      {"SOLL " + nom_unique() + " SECT BA REPE Y 1 Z 2 ALPH 3",
       erreurs_attendues({" Mot clef  ALPH incorrect dans ce contexte"})},
      {"SOLL " + nom_unique() + " SECT BA PREC TOTA POST",
       erreurs_attendues({" option precontrainte incorrecte pour section non precontrainte"})},
      {"SOLL " + nom_unique() + " SECT BP PREC TOTA POST PREC HYPE PRET",
       erreurs_attendues({"Precontrainte totale/hyper deja definie"})},
      {"SOLL " + nom_unique() + " SECT BP PREC PARTIELLE", erreurs_attendues({" Mot clef  PART incorrect dans ce contexte"})},
      {"SOLL " + nom_unique() + " SECT BP PREC HYPE AUTRE", erreurs_attendues({" Mot clef  AUTR incorrect dans ce contexte"})},
      {"SOLL " + nom_unique() + " SECT BA CHARGE", erreurs_attendues({" Mot clef  CHAR incorrect dans ce contexte"})},
  };
  // The text is given with each failure, since the cases share one loop and their lines look
  // alike.
  for (const auto& c : cas) {
    EXPECT_TRUE(executer(c.texte)) << c.texte;
    EXPECT_EQ(rapports(), c.lignes) << c.texte;
  }
}

TEST_F(SollTest, PrecontrainteEtRepereBrut) {
  const std::string nom = nom_unique();
  // HYPE and PRET are the choices that turn both prestress flags to false, their defaults being
  // true. G and P may stand together here although the section is pre-tensioned, because the load
  // set is not phased.
  ASSERT_FALSE(executer("SOLL " + nom + " SECT BP TITR 't' PREC HYPE PRET REPE BRUT\n"
                        "ETAT ELS CARA SITU SERV A_PO EFFO G N 1 FIN_EFFO EFFO P N 2 FIN_EFFO FIN_ETAT FIN_SOLL"))
      << console_;
  const vek_sollicitations* s = vek_get_pt_sollicitations("BP", nom);
  EXPECT_FALSE(s->m_est_precontrainte_iso_incluse);
  EXPECT_FALSE(s->m_est_precontrainte_postendue);
  // BRUT is stored as type 3, where a frame given by Y, Z and ANGL is type 2. The module-level
  // copy has to follow it.
  EXPECT_EQ(s->m_type_repere, 3);
  EXPECT_EQ(vek_mod_type_repere, 3);
  // The warning of a prestress effort without tensions sets no error.
  EXPECT_EQ(rapports(), "      - ATTENTION :Les tensions ne sont pas d\xE9" "finies avec GP ou P\n");
}

// Entries fill a table indexed by limit state, situation and type of effort. The last index puts
// the unfavourable factor first and the favourable one second, the reverse of the order in the
// command.
TEST_F(SollTest, BlocsDePonderation) {
  const std::string nom = nom_unique();
  ASSERT_FALSE(executer(soll_ba(nom, "POND ETAT ELU DURA SITU EXPL SERV EFFO G FAVO 0.75 DEFA 1.25\n"
                                     "ETAT ELS CARA SITU SEIS EFFO Q FAVO 1 DEFA 1\n"
                                     "ETAT ELU DURA SITU SERV EFFO G FAVO 0.5 DEFA 1.5 FIN_POND\n"
                                     "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 FIN_EFFO FIN_ETAT")))
      << console_;
  const vek_sollicitations* s = vek_get_pt_sollicitations("BA", nom);
  EXPECT_TRUE(s->m_est_ponderation_surchargee);
  // A later entry for the same cell replaces the earlier one.
  EXPECT_EQ(s->m_ponderations_gpq12[0][9][0], (std::array<double, 2>{1.5, 0.5}));
  // ELS CARA, SEIS and Q land in [4][5][2]. Two factors of exactly 1 are accepted, being the
  // bounds of both rules: favourable at most 1, unfavourable at least 1.
  EXPECT_EQ(s->m_ponderations_gpq12[4][5][2], (std::array<double, 2>{1, 1}));
  // Only G was overridden for this limit state and situation; the next type in the same row must
  // remain unset.
  EXPECT_EQ(s->m_ponderations_gpq12[0][9][1][0], non_renseigne);
  // The block is A_PO, so the query applies the overridden factors itself: N = 1 gives 1 x 1.5 =
  // 1.5 first, then 1 x 0.5 = 0.5.
  const auto g = vek_get_efforts_etat_limite_sollicitations_ponderes("BA", nom, 1, "G");
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].m_n, 1.5);
  EXPECT_EQ(g[1].m_n, 0.5);
  // The order of the value checks shows in the first entry: 1.2 with 1.1 breaks two rules, the
  // favourable factor being above both the other one and 1, yet only the comparison of the two is
  // reported. An entry needs ETAT, SITU and EFFO in that order, and each missing word has its own
  // message.
  const struct {
    std::string entree;
    std::string lignes;
  } cas[] = {
      {"ETAT ELU DURA SITU SERV EFFO G FAVO 1.2 DEFA 1.1 FIN_POND",
       erreurs_attendues({"valeurs incorrectes: v_fav > v_defavorable"})},
      {"ETAT ELU DURA SITU SERV EFFO G FAVO 1.2 DEFA 1.3 FIN_POND",
       erreurs_attendues({"valeurs incorrectes: v_fav superieur a 1"})},
      {"ETAT ELU DURA SITU SERV EFFO G FAVO 0.9 DEFA 0.95 FIN_POND",
       erreurs_attendues({"valeurs incorrectes: v_defav inferieur a 1"})},
      {"FIN_POND", erreurs_attendues({"Dans Ponderation mot ETAT attendu"})},
      {"ETAT ELU DURA EFFO", erreurs_attendues({"Dans Ponderation mot SITU attendu"})},
      {"ETAT ELU DURA SITU SERV FAVO", erreurs_attendues({"Dans Ponderation mot EFFO attendu"})},
      {"ETAT ELU DURA SITU SERV EFFO X", erreurs_attendues({"Type d effort incorrect: X"})},
      {"ETAT ELU DURA SITU SERV EFFO GP",
       "  ===> ERREUR(S) DANS LA DERNIERE COMMANDE TRAITEE :\n     - TERME LU : GP\n"
       "     - TERME LU INCORRECT : NOM TROP LONG OU AUTRE TERME\n"},
      {"ETAT ELU DURA SITU SERV EFFO G DEFA 1", erreurs_attendues({"syntaxe incorrecte: mot clef FAVORABLE attendu"})},
      {"ETAT ELU DURA SITU SERV EFFO G FAVO 1 FAVO",
       erreurs_attendues({"syntaxe incorrecte: mot clef DEFAVORABLE attendu"})},
  };
  // The load set is left open on purpose: an error in "POND" must be reported before any title,
  // frame or block is asked for.
  for (const auto& c : cas) {
    EXPECT_TRUE(executer("SOLL " + nom_unique() + " SECT BA POND " + c.entree));
    EXPECT_EQ(rapports(), c.lignes) << c.entree;
  }
}

// Words count on their first four letters, so QUASI_PERMANENT and QUAS are the same. The situation
// may be given directly or after EXPL: both SERV and EXPL SERV give EXPLOITATION_SERVICE, whereas
// ACCI needs no other prefix than EXPL to give ACCIDENT.
TEST_F(SollTest, MotsEtatLimiteEtSituation) {
  const struct {
    const char* mots;
    const char* etat;
    const char* situation;
  } cas[] = {
      {"ELS QUASI_PERMANENT SITU SERV", "ELS_QP", "EXPLOITATION_SERVICE"},
      {"ELS QUAS SITU EXPL INFI", "ELS_QP", "EXPLOITATION_INFINIE"},
      {"ELS FREQ SITU SERV", "ELS_FRE", "EXPLOITATION_SERVICE"},
      {"ELS_NF CARA SITU EXPL SERV", "ELS_CAR_NF", "EXPLOITATION_SERVICE"},
      {"ELS_NF QUAS SITU CONS", "ELS_QP_NF", "CONSTRUCTION"},
      {"ELU ACCIDENTEL SITU SEISME", "ELU_ACCIDENT", "SEISME"},
      {"ELU ACCI SITU EXPL ACCI", "ELU_ACCIDENT", "ACCIDENT"},
      {"ELU DURABLE SITU EXPLOITATION SERVICE", "ELU_DURABLE", "EXPLOITATION_SERVICE"},
  };
  for (const auto& c : cas) {
    const std::string nom = nom_unique();
    // The blocks are weighted, with one G effort as the smallest content that the rules on types
    // accept for section BA.
    ASSERT_FALSE(executer(soll_ba(nom, std::string("ETAT ") + c.mots + " POND EFFO G N 1 FIN_EFFO FIN_ETAT")))
        << console_;
    chaine<32> sit, etat;
    vek_get_situation_sollicitations("BA", nom, 1, sit, etat);
    EXPECT_EQ(etat, c.etat);
    EXPECT_EQ(sit, c.situation);
  }
  // The words allowed depend on what comes before: DURA is refused after ELS and CARA after ELU,
  // though both are valid elsewhere. A second EXPL is refused because the first still awaits its
  // own qualifier.
  const struct {
    const char* mots;
    const char* mot;
  } erreurs[] = {
      {"ELSX CARA", "ELSX"}, {"ELS DURA", "DURA"}, {"ELU CARA", "CARA"}, {"MECA BRUT", "MECA"},
      {"ELS CARA SITU EXPL EXPL", "EXPL"}, {"ELS CARA SITU NORMALE", "NORM"}, {"ELS CARA ZONE", "ZONE"},
      {"ELS CARA SITU SERV FACTORISE", "FACT"},
  };
  for (const auto& e : erreurs) {
    EXPECT_TRUE(executer(soll_ba(nom_unique(), std::string("ETAT ") + e.mots)));
    // The report prints the keyword on exactly four characters, so the expected word is padded and
    // then cut to that width; a shorter word added to the table would still match.
    const std::string mot = (std::string(e.mot) + "    ").substr(0, 4);
    EXPECT_EQ(rapports(), erreurs_attendues({" Mot clef  " + mot + " incorrect dans ce contexte"})) << e.mots;
  }
}

// The rules on the types of effort, at a phase's end and at the block's end.
TEST_F(SollTest, ReglesDesTypesDEffort) {
  // A complete tension of tendon P1 at point 5. It is not injected, so no rho has to be given. The
  // second one, of P2 at point 15, serves the phase that also activates D2.
  const std::string tens1 = " TENS PREC P1 POIN 5 TENS 900 NON_INJECTE FIN_TENS";
  const std::string tens2 = " TENS PREC P2 POIN 15 TENS 900 NON_INJECTE FIN_TENS";
  // The literal is split after the accented byte because a hexadecimal escape takes in every hex
  // digit that follows: the "c" of "contrainte" would otherwise become part of the character code.
  // The other split literals below guard their "f" and "j" or keep to the same habit.
  const std::string pre = "Section pr\xE9" "contrainte";
  // The two prestress options select different rules for the same efforts: GP is accepted with the
  // first and refused with the second, where G is combined with GQ or P instead.
  const std::string post = "PREC TOTA POST", pret = "PREC TOTA PRET";
  const struct {
    const char* section;
    std::string entete;  // after the section name: "PHAS" and the prestress option
    // Where the text stops decides which check is exercised. A phase is judged when the next
    // "PHAS" closes it, and the last one at FIN_ETAT. The same fault can have two wordings: GQ in
    // a pre-tensioned phase is "en pretension" in the first case and "en pretension phasee" in the
    // second.
    std::string corps;   // the blocks
    // The lines are in the order of the checks, and several rules can fire at once. A block
    // without any effort gives three: none defined, none of type G or P, and none of type G for
    // BA.
    std::vector<std::string> lignes;
  } cas[] = {
      // Reinforced, not phased.
      {"BA", "", "ETAT ELU DURA SITU SERV A_PO EFFO Q N 1 FIN_EFFO FIN_ETAT",
       {"Aucun Effort de type G ou P d\xE9" "fini", "Section BA : Aucun effort de type G  defini"}},
      {"BA", "", "ETAT ELU DURA SITU SERV A_PO FIN_ETAT",
       {"Aucun effort defini", "Aucun Effort de type G ou P d\xE9" "fini", "Section BA : Aucun effort de type G  defini"}},
      {"BA", "", "ETAT ELU DURA SITU SERV POND EFFO GQ N 1 FIN_EFFO FIN_ETAT", {}},
      // Reinforced, phased.
      {"BA", "PHAS", "ETAT ELU DURA SITU SERV POND PHAS 'a' ZONE C1 FIN_ZONE EFFO GQ N 1 FIN_EFFO FIN_ETAT",
       {"Section BA : GQ interdit en mode phasage"}},
      {"BA", "PHAS",
       "ETAT ELU DURA SITU SERV POND PHAS 'a' ZONE C1 FIN_ZONE EFFO GQ N 1 FIN_EFFO PHAS 'b' ZONE C2 FIN_ZONE",
       {"Section BA : GQ interdit en mode phasage"}},
      {"BA", "PHAS", "ETAT ELU DURA SITU SERV A_PO PHAS 'a' ZONE C1 FIN_ZONE PHAS 'b' ZONE C2 FIN_ZONE",
       {"Aucun effort defini dans phase", "Aucun Effort de type G ou P defini"}},
      // Prestressed, post-tensioned, not phased.
      {"BP", post, "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 FIN_EFFO EFFO P N 1" + tens1 + " FIN_EFFO FIN_ETAT", {}},
      {"BP", post,
       "ETAT ELU DURA SITU SERV POND EFFO GP N 1" + tens1 + " FIN_EFFO EFFO P N 1" + tens1 + " FIN_EFFO FIN_ETAT",
       {pre + "  : melange GP et P interdit"}},
      {"BP", post, "ETAT ELU DURA SITU SERV POND EFFO GP N 1" + tens1 + " FIN_EFFO EFFO G N 1 FIN_EFFO FIN_ETAT",
       {pre + "  : melange GP et G interdit"}},
      {"BP", post, "ETAT ELU DURA SITU SERV POND EFFO GP N 1" + tens1 + " FIN_EFFO FIN_ETAT", {}},
      {"BP", post, "ETAT ELU DURA SITU SERV POND EFFO G N 1 FIN_EFFO EFFO GQ N 1 FIN_EFFO EFFO P N 1" + tens1 +
                       " FIN_EFFO FIN_ETAT",
       {"Effort de type GQ interdit en post-tension"}},
      {"BP", post, "ETAT ELU DURA SITU SERV A_PO EFFO P N 1" + tens1 + " FIN_EFFO FIN_ETAT",
       {pre + " non phasee : Aucun effort de type G defini"}},
      {"BP", post, "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 FIN_EFFO EFFO Q N 1 FIN_EFFO FIN_ETAT",
       {pre + " non phasee : Aucun effort de type P defini"}},
      // Prestressed, post-tensioned, phased: P needs G in its phase.
      {"BP", "PHAS " + post,
       "ETAT ELU DURA SITU SERV A_PO PHAS 'a' ZONE D1 FIN_ZONE EFFO P N 1" + tens1 + " FIN_EFFO FIN_ETAT",
       {pre + " par postension phasee : P sans G interdit"}},
      {"BP", "PHAS " + post,
       "ETAT ELU DURA SITU SERV A_PO PHAS 'a' ZONE D1 FIN_ZONE EFFO P N 1" + tens1 + " FIN_EFFO PHAS 'b' ZONE D2 FIN_ZONE",
       {pre + " par postension phasee : P sans G interdit"}},
      {"BP", "PHAS " + post,
       "ETAT ELU DURA SITU SERV POND PHAS 'a' ZONE D1 FIN_ZONE EFFO GP N 1" + tens1 + " FIN_EFFO EFFO P N 1" + tens1 +
           " FIN_EFFO PHAS 'b'",
       {pre + " : melange GP et P interdit", pre + " par postension phasee : P sans G interdit"}},
      {"BP", "PHAS " + post,
       "ETAT ELU DURA SITU SERV A_PO PHAS 'a' ZONE D1 FIN_ZONE EFFO G N 1 FIN_EFFO EFFO P N 1" + tens1 +
           " FIN_EFFO PHAS 'b' ZONE D1 D2 FIN_ZONE EFFO G N 1 FIN_EFFO EFFO P N 1" + tens2 + " FIN_EFFO FIN_ETAT",
       {}},
      // Pre-tensioned.
      {"BP", pret, "ETAT ELU DURA SITU SERV POND EFFO GP N 1" + tens1 + " FIN_EFFO FIN_ETAT",
       {"Effort de type GP interdit en pretension"}},
      {"BP", pret, "ETAT ELU DURA SITU SERV POND EFFO G N 1 FIN_EFFO EFFO P N 1" + tens1 +
                       " FIN_EFFO EFFO GQ N 1 FIN_EFFO EFFO Q N 1 FIN_EFFO FIN_ETAT",
       {pre + " : melange GQ et Q interdit", pre + " : melange GQ et G interdit"}},
      {"BP", "PHAS " + pret,
       "ETAT ELU DURA SITU SERV POND PHAS 'a' ZONE D1 FIN_ZONE EFFO G N 1 FIN_EFFO EFFO GQ N 1 FIN_EFFO "
       "PHAS 'b' ZONE D2 FIN_ZONE",
       {"Effort de type GQ interdit en pretension", pre + " : melange GQ et G interdit"}},
      {"BP", "PHAS " + pret,
       "ETAT ELU DURA SITU SERV POND PHAS 'a' ZONE D1 FIN_ZONE EFFO G N 1 FIN_EFFO EFFO GQ N 1 FIN_EFFO FIN_ETAT",
       {"Effort de type GQ interdit en pretension phasee", pre + " : melange GQ et G interdit"}},
      {"BP", "PHAS " + pret,
       "ETAT ELU DURA SITU SERV A_PO PHAS 'a' ZONE D1 FIN_ZONE EFFO G N 1 FIN_EFFO EFFO P N 1" + tens1 +
           " FIN_EFFO PHAS 'b' ZONE D2 FIN_ZONE",
       {"Presence simultanee de G et P interdite en pretension phasee"}},
      {"BP", "PHAS " + pret,
       "ETAT ELU DURA SITU SERV A_PO PHAS 'a' ZONE D1 FIN_ZONE EFFO G N 1 FIN_EFFO EFFO P N 1" + tens1 +
           " FIN_EFFO FIN_ETAT",
       {"Presence simultanee de G et P interdite en pretension phasee"}},
      {"BP", "PHAS " + pret,
       "ETAT ELU DURA SITU SERV A_PO PHAS 'a' ZONE D1 FIN_ZONE EFFO G N 1 FIN_EFFO PHAS 'b' ZONE D1 FIN_ZONE "
       "EFFO P N 1" + tens1 + " FIN_EFFO FIN_ETAT",
       {}},
  };
  // In pre-tension with phases, G and P are refused within one phase but accepted when 'a' holds G
  // and 'b' holds P. In post-tension it is the reverse: P needs G beside it in the same phase.
  for (const auto& c : cas) {
    // FIN_SOLL is added to each text. The accepted cases need it to be complete; in the refused
    // ones the error comes earlier.
    const std::string texte =
        "SOLL " + nom_unique() + " SECT " + c.section + " " + c.entete + " TITR 't' REPE GEOM\n" + c.corps + " FIN_SOLL";
    const bool erreur = executer(texte);
    // The return value and the report are checked apart, as a warning can be printed without an
    // error being set.
    EXPECT_EQ(erreur, !c.lignes.empty()) << texte;
    EXPECT_EQ(rapports(), c.lignes.empty() ? std::string() : erreurs_attendues(c.lignes)) << texte;
  }
}

}  // namespace

// The lines of a command text that must be refused, with its exact report
// (none: the text is accepted).
struct refus {
  // The command may stop short of its end, since the refusal is expected at the last words given.
  std::string texte;
  std::vector<std::string> lignes;
};

// The tests built on this class mostly change one word of a valid command and compare the whole
// report, so a refusal for another reason does not pass for the expected one.
class SollRefusTest : public SollTest {
 protected:
  // At least one line is expected: the command must fail. A table that also holds accepted texts
  // has to sort them out before calling this, as the test of the phases does.
  void refuser(const refus& r) {
    EXPECT_TRUE(executer(r.texte)) << r.texte;
    EXPECT_EQ(rapports(), en_console(erreurs_attendues(r.lignes))) << r.texte;
  }
  // A load set with its header, title and frame, then `corps`.
  static std::string soll(const char* section, const std::string& entete, const std::string& corps) {
    // The name is new at each call, so no case is refused as already defined because of an earlier
    // one. Nothing is closed here: a text that is to be accepted must bring its own FIN_ETAT and
    // FIN_SOLL. "PHAS" must come first in the extra text, as it belongs to the header.
    return "SOLL " + nom_unique() + " SECT " + section + " " + entete + " TITR 't' REPE GEOM\n" + corps;
  }
};

TEST_F(SollRefusTest, SituationsEtEtatsLimitesDesMateriaux) {
  // The accepted command comes first: it shows that section BS and this text are fine, so the two
  // refusals below are due only to the situation or the limit state that was changed.
  ASSERT_FALSE(executer(soll("BS", "", "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 FIN_EFFO FIN_ETAT FIN_SOLL")))
      << console_;
  refuser({soll("BS", "", "ETAT ELU DURA SITU CONS A_PO EFFO G N 1"), {"Situation non definie : CONSTRUCTION"}});
  // The situation is the accepted one this time and only the limit state differs, which gives the
  // second message, naming both.
  refuser({soll("BS", "", "ETAT ELS CARA SITU SERV A_PO EFFO G N 1"),
           {"Etat limite non defini :ELS_CAR pour la situation : EXPLOITATION_SERVICE"}});
}

TEST_F(SollRefusTest, Phases) {
  // All the cases share this opening; what varies is the header and the phases, so the limit state
  // cannot be the cause of a difference.
  const std::string debut = "ETAT ELU DURA SITU SERV A_PO ";
  const std::string g = " EFFO G N 1 FIN_EFFO ";
  // Accepted: new zones only, then a phase continuing every earlier zone.
  for (const std::string& phases :
       {"PHAS 'a' ZONE C1 FIN_ZONE" + g + "PHAS 'b' ZONE C2 FIN_ZONE" + g + "PHAS 'c' ZONE C1 C2 C3 FIN_ZONE" + g,
        "PHAS 'a' ZONE C1 FIN_ZONE" + g + "PHAS 'b' ZONE C1 C3 FIN_ZONE" + g}) {
    // The first text opens with C1 then C2, which have nothing in common, so 'b' is a new start
    // and C1 need not be repeated. Its 'c' takes up earlier zones and therefore has to list both
    // C1 and C2 beside the new C3.
    const std::string nom = nom_unique();
    ASSERT_FALSE(executer("SOLL " + nom + " SECT BA PHAS TITR 't' REPE GEOM " + debut + phases + "FIN_ETAT FIN_SOLL"))
        << console_;
    // The count differs between the two texts, 3 and 2. It is used below as the number of the last
    // phase, to check that this phase holds its own single G effort.
    int nb = 0;
    chaine<32> sit, etat;
    vek_get_situation_sollicitations("BA", nom, 1, sit, etat, &nb);
    EXPECT_EQ(vek_get_titre_phase_sollicitation("BA", nom, 1, 2), "b");
    EXPECT_EQ(vek_get_nb_efforts_etat_limite_sollicitations("BA", nom, 1, "G", nb), 1);
    std::array<chaine<32>, 3> zones;
    vek_get_zones_actives_phase_sollicitation("BA", nom, 1, 2, zones);
    // The second phase starts with C2 in the first text and with C1 in the second; the expected
    // zone is chosen by looking for the words in the text itself.
    EXPECT_EQ(zones[0], phases.find("'b' ZONE C2") != std::string::npos ? "C2" : "C1");
  }
  // Two zones are active in this phase, so that a following phase can take up one of them and
  // forget the other.
  const std::string phase_c1 = "PHAS 'a' ZONE C1 C3 FIN_ZONE" + g;
  // A phase that shares one zone with the past must keep all the earlier ones. After C1 and C3,
  // the list C1 C2 shares C1 and so lacks C3. After C1 C2 C3, the list C2 alone lacks both C1 and
  // C3, with one line for each.
  const refus cas[] = {
      {soll("BA", "PHAS", debut + phase_c1 + "PHAS 'b' ZONE C1 C2 FIN_ZONE"),
       {"C3 non activee dans la phase CONTINUE courante alors qu elle est active dans une phase precedente"}},
      {soll("BA", "PHAS", debut + "PHAS 'a' ZONE C1 C2 C3 FIN_ZONE" + g + "PHAS 'b' ZONE C2 FIN_ZONE"),
       {"C1 non activee dans la phase CONTINUE courante alors qu elle est active dans une phase precedente",
        "C3 non activee dans la phase CONTINUE courante alors qu elle est active dans une phase precedente"}},
      {soll("BA", "PHAS", debut + "EFFO G N 1 FIN_EFFO"), {"PHASE Prealable Obligatoire si Sollicitation declaree PHASEE"}},
      {soll("BA", "PHAS", debut + phase_c1 + "MEME G QUE ELU DURA EN SERV FIN_MEME"),
       {"Option MEME interdite en mode Phasage"}},
      {soll("BA", "", debut + "PHAS 'a' ZONE C1 FIN_ZONE"), {"Phase interdite si Sollicitation non declare PHASEE"}},
      {soll("BA", "PHAS", debut + "PHAS 'a' ZONE H FIN_ZONE"), {}},  // a hollow is of the outline type
      {soll("BA", "PHAS", debut + "PHAS 'a' ZONE INCONNUE FIN_ZONE"),
       {"Zone INCONNUE : n existe pas ou n est pas du type contour ou parois"}},
      {soll("BP", "PHAS", debut + "PHAS 'a' ZONE P1 FIN_ZONE"),
       {"Zone P1 : n existe pas ou n est pas du type contour ou parois"}},
      {soll("BA", "PHAS", debut + "PHAS 'a' ZONE FIN_ZONE"), {"Aucun nom de zone n est defini"}},
      {soll("BA", "PHAS", debut + "PHAS 'a' ZONES C1 FIN_ZONE"), {}},  // "ZONE" on four letters
      {soll("BA", "PHAS", debut + "PHAS 'a' LISTE C1"), {" Mot clef  LIST incorrect dans ce contexte"}},
  };
  for (const refus& r : cas) {
    // No expected line means that the zone list is valid. The text is then given an effort and its
    // closing words, without which it would fail for being incomplete.
    if (r.lignes.empty()) {
      // Accepted phases: the block is completed.
      EXPECT_FALSE(executer(r.texte + g + "FIN_ETAT FIN_SOLL")) << console_;
      continue;
    }
    refuser(r);
  }
}

// "MEME" copies the efforts of one type from the blocks of the same load set that carry the given
// limit state and situation. The labels are compared after translation, so EN SERV and EN EXPL
// SERV name the same situation, and FIN_MEME and FIN_COPIE both close the option.
TEST_F(SollRefusTest, MemesEfforts) {
  const std::string nom = nom_unique();
  ASSERT_FALSE(executer("SOLL " + nom + " SECT BA TITR 't' REPE GEOM\n"
                        "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 TITR 'g1' FIN_EFFO EFFO Q N 5 FIN_EFFO FIN_ETAT\n"
                        "ETAT ELS CARA SITU SERV A_PO EFFO G N 2 TITR 'g2' FIN_EFFO FIN_ETAT\n"
                        "ETAT ELU DURA SITU SERV A_PO EFFO G N 3 TITR 'g3' FIN_EFFO\n"
                        "  MEME G QUE ELU DURA EN EXPL SERV FIN_MEME FIN_ETAT\n"
                        "ETAT ELS QUAS SITU SERV A_PO MEME G QUE ELS CARA EN SERV FIN_COPIE FIN_ETAT\n"
                        "FIN_SOLL"))
      << console_;
  // Every "G" of every block with those labels in list order, the current
  // one included as it stood when its own scan began (after the copies from
  // the first block).
  const auto g = vek_get_efforts_etat_limite_sollicitations("BA", nom, 3, "G");
  // Block 3 starts with g3. Block 1 matches and adds g1, which makes g3, g1. Block 3 then matches
  // itself, holding two efforts at that moment, and adds both again: g3, g1, g3, g1. Block 2 is
  // ELS and gives nothing.
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[0].m_titre, "g3");
  EXPECT_EQ(g[1].m_titre, "g1");
  EXPECT_EQ(g[2].m_titre, "g3");
  EXPECT_EQ(g[3].m_titre, "g1");
  const auto g4 = vek_get_efforts_etat_limite_sollicitations("BA", nom, 4, "G");
  ASSERT_EQ(g4.size(), 1u);
  // Block 4 has no effort of its own: its single G is the one of block 2, with N = 2, and this
  // copy is enough to satisfy the rule that a block needs a G.
  EXPECT_EQ(g4[0].m_n, 2);
  // Block 1 also has a Q, but only the type named after "MEME" is copied.
  EXPECT_EQ(vek_get_nb_efforts_etat_limite_sollicitations("BA", nom, 3, "Q"), 0);
  // The block has a G effort, so the refusals below come from the "MEME" option and not from an
  // empty block. It is also unweighted, which the option requires.
  const std::string debut = "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 FIN_EFFO ";
  // The type is checked before the word QUE and what follows it, so most of these texts can end
  // there. One type can break two rules at once: GQ on the prestressed section is wrong both for
  // the section and for an unweighted limit state, and gives two lines.
  const refus cas[] = {
      {soll("BA", "", debut + "MEME Q QUE ELS CARA EN SERV FIN_MEME"),
       {"Aucun effort de meme type d\xE9" "j\xE0" " defini dans l etat limite cible"}},
      {soll("BA", "", debut + "MEME X QUE"), {"Type d effort incorrect: X"}},
      {soll("BA", "", debut + "MEME P QUE"), {"Effort P incorrect pour une section non precontrainte : P"}},
      {soll("BA", "", debut + "MEME GQ QUE"), {"Type d effort incorrect pour Etat limite non pondere : GQ"}},
      {soll("BP", "PREC TOTA POST", debut + "MEME GQ QUE"),
       {"Effort GQ incorrect pour une section precontrainte : GQ",
        "Type d effort incorrect pour Etat limite non pondere : GQ"}},
      {soll("BA", "", "ETAT ELU DURA SITU SERV POND EFFO G N 1 FIN_EFFO MEME G QUE"),
       {"Option Meme_effort interdite pour un Etat limite pondere "}},
      {soll("BA", "", debut + "MEME G QUEL"), {" Mot clef  QUEL incorrect dans ce contexte"}},
      {soll("BA", "", debut + "MEME G QUE ELU DURA DANS"), {" Mot clef  DANS incorrect dans ce contexte"}},
      {soll("BA", "", debut + "MEME G QUE ELU DURA EN SERV FINI"), {" Mot clef  FINI incorrect dans ce contexte"}},
  };
  for (const refus& r : cas) refuser(r);
}

TEST_F(SollRefusTest, Efforts) {
  // The block is unweighted on purpose: GQ and GP are then refused for that reason, beside any
  // reason due to the section.
  const std::string debut = "ETAT ELU DURA SITU SERV A_PO ";
  // Each item of an effort may be given once. REPE with a zone and R_BR both set the frame, so
  // either one after the other counts as a repetition. A title alone does not make an effort: at
  // least one of N, MY and MZ has to be written.
  const refus cas[] = {
      {soll("BA", "", debut + "EFFO G N 1.0 N 2.0"), {"Repetition de l effort N"}},
      {soll("BA", "", debut + "EFFO G MY 1 MY 2"), {"Repetition de l effort My"}},
      {soll("BA", "", debut + "EFFO G MZ 1 MZ 2"), {"Repetition de l effort Mz"}},
      {soll("BA", "", debut + "EFFO G TITR 'a' FIN_EFFO"), {"Aucun effort defini"}},
      {soll("BA", "", debut + "EFFO G TITR 'a' TITR 'b'"), {"Repetition de titre"}},
      {soll("BA", "", debut + "EFFO G TENS"), {"Les tensions ne doivent etre d\xE9" "finies qu'avec GP ou P"}},
      {soll("BA", "", debut + "EFFO GQ N 1"), {"Type d effort incorrect pour Etat limite non pondere : GQ"}},
      {soll("BA", "", debut + "EFFO P N 1"), {"Effort P incorrect pour une section non precontrainte : P"}},
      {soll("BA", "", debut + "EFFO GP N 1"),
       {"Effort P incorrect pour une section non precontrainte : GP",
        "Type d effort incorrect pour Etat limite non pondere : GP"}},
      {soll("BA", "", debut + "EFFO V N 1"), {"Type d effort incorrect: V"}},
      {soll("BA", "", debut + "EFFO G NX 1"), {" Mot clef  NX   incorrect dans ce contexte"}},
      {soll("BA", "", debut + "EFFO G MYZ 1"), {" Mot clef  MYZ  incorrect dans ce contexte"}},
      {soll("BA", "", debut + "EFFO G REPE C2 R_BR"), {"Repetition de repere"}},
      {soll("BA", "", debut + "EFFO G R_BR REPE C2"), {"Repetition de repere"}},
      {soll("BA", "", debut + "EFFO G REPE ZZ"),
       {"ZZ                               n existe pas ou n est pas un contour ou un profil"}},
  };
  for (const refus& r : cas) refuser(r);
  // A "P" effort without tensions: a warning only.
  const std::string nom = nom_unique();
  // The section is prestressed and the block holds both G and P, so the rules on types are met and
  // the missing tensions are the only remark.
  ASSERT_FALSE(executer("SOLL " + nom + " SECT BP TITR 't' REPE GEOM PREC TOTA POST\n" + debut +
                        "EFFO G N 1 FIN_EFFO EFFO P N 1 MY 2 FIN_EFFO FIN_ETAT FIN_SOLL"));
  EXPECT_EQ(rapports(), "      - ATTENTION :Les tensions ne sont pas d\xE9" "finies avec GP ou P\n");
}

// A tension is accepted when its point belongs to the named tendon group, its stress is positive
// and within the limit, and rho, if given, lies between 0 and 1 included. Several tensions may
// follow one another within a single "TENS".
TEST_F(SollRefusTest, Tensions) {
  const std::string nom = nom_unique();
  // 921.5999755859375 MPa (the single nearest 921.6) lies below the limit
  // 0.9 x 1024 = 921.6 and is kept as given; rho 0 and 1 are accepted.
  ASSERT_FALSE(executer("SOLL " + nom + " SECT BP TITR 't' REPE GEOM PREC TOTA POST\n"
                        "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 FIN_EFFO\n"
                        "EFFO P N 1 TENS PREC P1 POIN 5 TENS 921.5999755859375 INJE 0 PREC P1 POIN 6 TENS 800 INJE 1\n"
                        "PREC P2 POIN 15 TENS 700 NON_INJECTE FIN_TENS FIN_EFFO FIN_ETAT FIN_SOLL"))
      << console_;
  const auto p = vek_get_efforts_etat_limite_sollicitations("BP", nom, 1, "P");
  ASSERT_EQ(p.size(), 1u);
  // The tensions are kept in the order of the command. NON_INJECTE leaves rho unset and is thereby
  // distinct from INJE 0, which stores a real 0.
  EXPECT_EQ(tensions_de(p[0]), (std::vector<tension_lue>{{"P1", 5, 921.5999755859375, 0},
                                                         {"P1", 6, 800, 1},
                                                         {"P2", 15, 700, non_renseigne}}));
  // The list has one number per tension, in the same order, so the first and third entries can be
  // compared with a direct query by group and point.
  const std::vector<int> zones = vek_get_zones_cables_effort_p("BP", p[0]);
  ASSERT_EQ(zones.size(), 3u);
  EXPECT_EQ(zones[0], vek_get_numero_sc2_cable_section("BP", "P1", 5));
  EXPECT_EQ(zones[2], vek_get_numero_sc2_cable_section("BP", "P2", 15));
  // Points 5 and 6 are in the same group P1 and yet have different numbers: the number identifies
  // a point of a group and not the group.
  EXPECT_NE(zones[0], zones[1]);
  // The text ends right after "TENS", so each case begins with its own "PREC". The G effort is
  // already there, and the prestress option is needed for section BP.
  const std::string debut = "PREC TOTA POST\nETAT ELU DURA SITU SERV A_PO EFFO G N 1 FIN_EFFO EFFO P N 1 TENS ";
  // A point is looked up within its group: 5 exists in P1 and is still undefined for P2. Zero is
  // refused together with negative stresses, and 921.7 is above the limit of 921.6. Once "TENS" is
  // opened, at least one tension must follow.
  const refus cas[] = {
      {soll("BP", "", debut + "PREC P1 POIN 5 TENS 0"), {" Tension negative ou nulle du point :5"}},
      {soll("BP", "", debut + "PREC P1 POIN 5 TENS -3"), {" Tension negative ou nulle du point :5"}},
      {soll("BP", "", debut + "PREC P1 POIN 5 TENS 921.7 NON_INJECTE"),
       {" Tension superieure \xE0" " min (0.8fpk, 0.9fp0.1k)  du point :5"}},
      {soll("BP", "", debut + "PREC P1 POIN 5 TENS 900 INJE 1.5"),
       {" Coefficient rho incorrect:  <0 ou > 1 du point :5"}},
      {soll("BP", "", debut + "PREC P1 POIN 5 TENS 900 INJE -0.5"),
       {" Coefficient rho incorrect:  <0 ou > 1 du point :5"}},
      {soll("BP", "", debut + "PREC P1 POIN 5 TENS 900 INJE 0.5 PREC P2 POIN 5"), {" Point non defini 5"}},
      {soll("BP", "", debut + "PREC P1 POIN 7"), {" Point non defini 7"}},
      {soll("BP", "", debut + "PREC PX POIN 7"), {" Precontrainte non definie : PX"}},
      {soll("BP", "", debut + "PREC P1 POIN 5 TENS 900 INJE 0.5 PREC P1 POIN 5 TENS 800 NON_INJECTE"),
       {"Tension - Numero de point de passage deja defini :5"}},
      {soll("BP", "", debut + "FIN_TENS"), {"Aucune tension definie"}},
      {soll("BP", "", debut + "PREC P1 POIN 5 TENS 900 AUTRE"), {" Mot clef  AUTR incorrect dans ce contexte"}},
      {soll("BP", "", debut + "PREC P1 NUME 5"), {" Mot clef  NUME incorrect dans ce contexte"}},
      {soll("BP", "", debut + "PREC P1 POIN 5 SIGM 5"), {" Mot clef  SIGM incorrect dans ce contexte"}},
      {soll("BP", "", debut + "CABLE"), {" Mot clef  CABL incorrect dans ce contexte"}},
  };
  for (const refus& r : cas) refuser(r);
}

// A stress at the limit min(0.8 fpk, 0.9 fp0.1k) = 0.9 x 1024 = 921.6 MPa
// (EN 1992-1-1, 5.10.2.1 (1): fp0.1k is the smaller), judged on the stress
// and the strengths as written: the limit itself stands however it is written
// ((921.5D0+0.1D0) is 921.6 within the rounding of doubles), anything above it
// is refused, even 921.60001, which single precision reads 921.60004.
TEST_F(SollRefusTest, TensionALaLimite) {
  // Near 921.6, neighbouring single-precision numbers are 2^-14, about 0.00006, apart. 921.59999
  // and 921.6 would therefore be read as the same number, while the table needs steps of 0.00001
  // to be told apart on the refused side.
  const struct {
    const char* tension;
    bool acceptee;
  } cas[] = {
      {"921.6", true},       {"921.6D0", true},      {"(0.9D0*1024)", true},         {"(921.5D0+0.1D0)", true},
      {"921.59999", true},   {"921.60001", false},   {"921.60001D0", false},         {"921.6009D0", false},
  };
  // The accepted and refused values share the same complete command, so the stress alone decides
  // the outcome.
  for (const auto& c : cas) {
    const std::string nom = nom_unique();
    const bool erreur = executer("SOLL " + nom + " SECT BP TITR 't' REPE GEOM PREC TOTA POST\n"
                                 "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 FIN_EFFO\n"
                                 "EFFO P N 1 TENS PREC P1 POIN 5 TENS " + std::string(c.tension) +
                                 " NON_INJECTE FIN_TENS FIN_EFFO FIN_ETAT FIN_SOLL");
    EXPECT_EQ(erreur, !c.acceptee) << c.tension;
    // A refused value must give the message on the limit and nothing else; an accepted one must
    // leave the report empty, without even a warning.
    EXPECT_EQ(rapports(), c.acceptee ? ""
                                     : erreurs_attendues({" Tension superieure \xE0" " min (0.8fpk, 0.9fp0.1k)  du point :5"}))
        << c.tension;
  }
}

// Two tensions of different tendon groups through the same point number are
// refused by the point number alone.
TEST_F(SollRefusTest, TensionsMemePointDeuxGroupes) {
  // Point 15 of P2 and a point 15 that P1 does not hold: the group check
  // passes for P2 first, then the repetition is on the number alone.
  refuser({soll("BP", "PREC TOTA POST",
                "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 FIN_EFFO EFFO P N 1 TENS PREC P2 POIN 15 TENS 800 INJE 0.5 "
                "PREC P2 POIN 15 TENS 700 INJE 0.5"),
           {"Tension - Numero de point de passage deja defini :15"}});
}

// A tendon whose group lies in no zone of the current phase.
TEST_F(SollRefusTest, TensionsHorsDesZonesDeLaPhase) {
  // The text stops before the zone name, which is the only thing that changes between the two
  // commands below.
  const std::string debut = "ETAT ELU DURA SITU SERV A_PO PHAS 'a' ZONE ";
  // The phase also holds a G effort, because P without G would be refused in a phased
  // post-tensioned load set for another reason.
  const std::string p1 = " EFFO G N 1 FIN_EFFO EFFO P N 1 TENS PREC P1 POIN 5 TENS 800 INJE 0.5 FIN_TENS FIN_EFFO";
  // With D1 active the tension of P1 is accepted; with D2 instead, the same tension is refused.
  // The group is thus tied to the outline that contains it, without being named in the phase.
  ASSERT_FALSE(executer(soll("BP", "PHAS PREC TOTA POST", debut + "D1 FIN_ZONE" + p1 + " FIN_ETAT FIN_SOLL")))
      << console_;
  // The name of the group is printed on its full width of 32 characters before the message, hence
  // the long run of blanks.
  refuser({soll("BP", "PHAS PREC TOTA POST", debut + "D2 FIN_ZONE" + p1),
           {"P1                               non presente dans zones actives de la phase"}});
}

// A tendon group written at the level of the section (an external tendon)
// is named in a phase's zone list as outlines are, and a tension of it needs
// its name there; a tendon group inside an outline is still named through
// its outline only.
TEST_F(SollRefusTest, CableExterieurDansLesZonesDeLaPhase) {
  if (!vek_existe_section("BPX")) {
    // The section has one group of each kind: PI is written before FIN_CONT and belongs to the
    // outline DX, EXT comes after it and stands at the level of the section.
    ASSERT_FALSE(executer("SECT BPX TITR 'cable exterieur'\n"
                          "CONT DX TITR 'dx' MATE B40P POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.5 Z 0 NUME 3 Y 0.5 Z 1 "
                          "NUME 4 Y 0 Z 1 FIN_POIN\n"
                          "PREC PI TITR 'pi' MATE T15 AIRE 150 POIN NUME 5 Y 0.25 Z 0.1 FIN_POIN FIN_PREC FIN_CONT\n"
                          "PREC EXT TITR 'ext' MATE T15 AIRE 150 POIN NUME 7 Y 0.25 Z -0.2 FIN_POIN FIN_PREC\n"
                          "FIN_SECT"))
        << console_;
  }
  // The first phase has DX alone and a G effort. It is valid by itself and can be followed either
  // by a second phase or directly by the P effort that must be refused.
  const std::string debut = "ETAT ELU DURA SITU SERV A_PO PHAS 'a' ZONE DX FIN_ZONE EFFO G N 1 FIN_EFFO ";
  const std::string tension_ext = "EFFO P N 1 TENS PREC EXT POIN 7 TENS 800 NON_INJECTE FIN_TENS FIN_EFFO ";
  const std::string nom = nom_unique();
  // Phase 'b' repeats DX, as a continuing phase must, and adds EXT. The tension of EXT is given
  // only there, after its name has become active.
  ASSERT_FALSE(executer("SOLL " + nom + " SECT BPX PHAS PREC HYPE POST TITR 't' REPE GEOM\n" + debut +
                        "PHAS 'b' ZONE DX EXT FIN_ZONE EFFO G N 1 FIN_EFFO " + tension_ext + "FIN_ETAT FIN_SOLL"))
      << console_;
  std::array<chaine<32>, 2> zones;
  vek_get_zones_actives_phase_sollicitation("BPX", nom, 1, 2, zones);
  EXPECT_EQ(zones[0], "DX");
  EXPECT_EQ(zones[1], "EXT");
  // The same P effort placed in phase 'a', where only DX is active. Having some outline active is
  // not enough for a group that lies in none.
  refuser({soll("BPX", "PHAS PREC HYPE POST", debut + tension_ext),
           {"EXT                              non presente dans zones actives de la phase"}});
  // PI exists in the section, but naming it as a zone is refused like an unknown name, since it is
  // reached through DX.
  refuser({soll("BPX", "PHAS PREC HYPE POST", "ETAT ELU DURA SITU SERV A_PO PHAS 'a' ZONE DX PI FIN_ZONE"),
           {"Zone PI : n existe pas ou n est pas du type contour ou parois"}});
}

// Efforts given in a gross frame of their own, converted at once into the
// load frame: rigid-body statics on the zones' centroids (rectangles of one
// material: C2 has its centroid at (1.125, 0.125), principal angle 0).
TEST_F(SollRefusTest, EffortsDansUnRepereDeZone) {
  const std::string nom = nom_unique();
  // The same effort is read twice, in the geometric frame and in a frame shifted to (0.5, 0.25),
  // so that both the position of the zone and that of the load frame enter the result.
  ASSERT_FALSE(executer("SOLL " + nom + " SECT BA TITR 't' REPE GEOM\n"
                        "ETAT ELU DURA SITU SERV A_PO EFFO G N 2 MY 0.5 MZ -0.25 REPE C2 FIN_EFFO FIN_ETAT FIN_SOLL\n"
                        "SOLL " + nom + "Y SECT BA TITR 't' REPE Y 0.5 Z 0.25 ANGL 0\n"
                        "ETAT ELU DURA SITU SERV A_PO EFFO G N 2 MY 0.5 MZ -0.25 REPE C2 FIN_EFFO FIN_ETAT FIN_SOLL"))
      << console_;
  const auto g = vek_get_efforts_etat_limite_sollicitations("BA", nom, 1, "G");
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].m_n, 2);
  // Moving N = 2 from the centroid of C2 to the origin gives My = 0.5 + 2 x 0.125 = 0.75 and Mz =
  // -0.25 - 2 x 1.125 = -2.5. N itself is unaffected and is compared exactly.
  EXPECT_NEAR(g[0].m_my, 0.5 + 2 * 0.125, 1e-12);
  EXPECT_NEAR(g[0].m_mz, -0.25 - 2 * 1.125, 1e-12);
  const auto gy = vek_get_efforts_etat_limite_sollicitations("BA", nom + "Y", 1, "G");
  // Only the distance between the two origins counts: 0.125 - 0.25 = -0.125 gives My = 0.25, and
  // 1.125 - 0.5 = 0.625 gives Mz = -1.5.
  EXPECT_NEAR(gy[0].m_my, 0.5 + 2 * (0.125 - 0.25), 1e-12);
  EXPECT_NEAR(gy[0].m_mz, -0.25 - 2 * (1.125 - 0.5), 1e-12);
  // The frame field keeps the zone's name.
  vek_sollicitations* s = vek_get_pt_sollicitations("BA", nom);
  const auto& bloc = static_cast<const vek_efforts_etat_limite&>(s->m_les_efforts_etat_limite.lire(1));
  // The name remains as a record of the input. The stored moments are already in the load frame,
  // so code that finds a name here must not convert them a second time.
  EXPECT_EQ(static_cast<const vek_effort&>(bloc.m_les_efforts.lire(1)).m_nom_zone_repere_brut, "C2");
}

// "R_BR" in a load set of frame "BRUT" whose phase holds the whole section:
// the forces are unchanged.
TEST_F(SollRefusTest, RepereBrutDesZonesDeLaPhase) {
  const std::string nom = nom_unique();
  // The zones C1 and C2 make up the whole section, so the frame of the active zones and that of
  // the load set coincide, and the conversion has to come back to the values given.
  ASSERT_FALSE(executer("SOLL " + nom + " SECT BA PHAS TITR 't' REPE BRUT\n"
                        "ETAT ELU DURA SITU SERV A_PO PHAS 'tout' ZONE C1 C2 FIN_ZONE\n"
                        "EFFO G N 2 MY 0.5 MZ -0.25 R_BR FIN_EFFO FIN_ETAT FIN_SOLL"))
      << console_;
  const auto g = vek_get_efforts_etat_limite_sollicitations("BA", nom, 1, "G");
  ASSERT_EQ(g.size(), 1u);
  // The values pass through a change of frame even though the two frames are the same, hence a
  // tolerance where a plain reading would be compared exactly.
  EXPECT_NEAR(g[0].m_n, 2, 1e-12);
  EXPECT_NEAR(g[0].m_my, 0.5, 1e-12);
  EXPECT_NEAR(g[0].m_mz, -0.25, 1e-12);
  // A phase of C2 alone in the geometric frame: C2's centroid.
  const std::string nom2 = nom_unique();
  // With C2 as the only active zone, R_BR has to give the same frame as naming C2 with REPE would.
  ASSERT_FALSE(executer("SOLL " + nom2 + " SECT BA PHAS TITR 't' REPE GEOM\n"
                        "ETAT ELU DURA SITU SERV A_PO PHAS 'c2' ZONE C2 FIN_ZONE\n"
                        "EFFO G N 2 R_BR FIN_EFFO FIN_ETAT FIN_SOLL"))
      << console_;
  const auto g2 = vek_get_efforts_etat_limite_sollicitations("BA", nom2, 1, "G");
  // Only N was given, so the moments come from the shift alone: 2 x 0.125 = 0.25 and -2 x 1.125 =
  // -2.25.
  EXPECT_NEAR(g2[0].m_my, 2 * 0.125, 1e-12);
  EXPECT_NEAR(g2[0].m_mz, -2 * 1.125, 1e-12);
}

// Zone frames the store cannot give are refused at the effort; a zone frame
// before the load set's own frame too.
TEST_F(SollRefusTest, ReperesDeZoneRefuses) {
  // This text leaves out the frame of the load set, which the common helper would write. The
  // conversion needs it as its target, so the effort cannot be read before it is known.
  const auto sans_repere = [](const std::string& effort) {
    return "SOLL " + nom_unique() + " SECT BA TITR 't' ETAT ELU DURA SITU SERV A_PO " + effort;
  };
  // C3 and H lie inside C1. By REPE they are refused outright, as the frame exists for
  // section-level zones only. By R_BR the refusal depends on the phase: C3 with C2 fails because
  // C1 is absent, whereas C3 with C1 is accepted below.
  const refus cas[] = {
      {sans_repere("EFFO G N 1 REPE C2 FIN_EFFO"), {"REPERE: non renseigne(e)"}},
      {sans_repere("EFFO G N 1 R_BR FIN_EFFO"), {"REPERE: non renseigne(e)"}},
      {soll("BA", "", "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 REPE C3"),
       {"C3                               n est pas une zone de niveau section : repere brut impossible"}},
      {soll("BA", "", "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 REPE H"),
       {"H                                n est pas une zone de niveau section : repere brut impossible"}},
      {soll("BA", "PHAS", "ETAT ELU DURA SITU SERV A_PO PHAS 'a' ZONE C3 C2 FIN_ZONE EFFO G N 1 R_BR FIN_EFFO"),
       {"Zone C3 : repere brut des zones actives impossible sans sa zone de niveau section C1"}},
      {soll("BA", "PHAS", "ETAT ELU DURA SITU SERV A_PO PHAS 'a' ZONE H FIN_ZONE EFFO G N 1 R_BR FIN_EFFO"),
       {"Zone H : repere brut des zones actives impossible sans sa zone de niveau section C1"}},
  };
  for (const refus& r : cas) refuser(r);
  // A nested zone with its section-level zone is accepted.
  ASSERT_FALSE(executer(soll("BA", "PHAS",
                             "ETAT ELU DURA SITU SERV A_PO PHAS 'a' ZONE C3 C1 FIN_ZONE EFFO G N 1 R_BR FIN_EFFO "
                             "FIN_ETAT FIN_SOLL")))
      << console_;
}

// "R_BR" in a load set without phases: the implicit phase holds no zone and
// the store stops the run (no axial stiffness).
TEST_F(SollRefusTest, RepereBrutSansPhase) {
  // Without phases no zone is active in the effort's phase: a command error
  // naming the load set, where the gross frame of no zone would have stopped
  // the run in the store.
  const std::string nom = nom_unique();
  // The command returns with an error and the process goes on, which is part of what is checked.
  // The load set is complete in every other respect, so only R_BR can be the cause.
  EXPECT_TRUE(executer("SOLL " + nom + " SECT BA TITR 'essai' REPE GEOM\n"
                       "ETAT ELU DURA SITU SERV A_PO EFFO G N 1 R_BR FIN_EFFO FIN_ETAT FIN_SOLL"));
  // The message names the load set and not a zone, because no zone is active to be named.
  EXPECT_EQ(rapports(), erreurs_attendues({"Sollicitations " + nom +
                                            " non phasees : repere brut des zones actives (R_BR) impossible"}));
}
