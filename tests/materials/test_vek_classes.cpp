// Material, situation, limit-state and interval classes: label and type
// tables, limit-state numbers, the situation checks and deep copies.
#include "materials/vek_classe_etat_limite.hpp"
#include "materials/vek_classe_intervalle.hpp"
#include "materials/vek_classe_materiau.hpp"
#include "materials/vek_classe_situation_materiau.hpp"
#include "materiaux_test.hpp"

namespace {

// Each label goes forward through the table in its short form and padded to 32 characters, then
// back from its number. The way back gives the full 32 characters, so its expected value is
// padded: "SEISME" gives 5, and 5 gives "SEISME" followed by 26 blanks.
TEST(TablesMateriaux, LabelsEtTypesDesSituations) {
  const struct {
    const char* label;
    int type;
  } cas[] = {{"EXPLOITATION_SERVICE", 1}, {"EXPLOITATION_INFINIE", 2}, {"CONSTRUCTION", 3},
             {"ACCIDENT", 4},             {"SEISME", 5}};
  for (const auto& c : cas) {
    EXPECT_EQ(vek_conversion_en_type_situation(c.label), c.type) << c.label;
    EXPECT_EQ(vek_conversion_en_type_situation(pad(c.label, 32)), c.type) << c.label;
    EXPECT_EQ(vek_conversion_en_label_situation(c.type).vue(), pad(c.label, 32));
  }
}

TEST(TablesMateriaux, LabelsEtTypesDesEtatsLimites) {
  const char* labels[] = {"MECA_BRUT", "MECA_NET",   "MECA_HOMOGENEISE", "ELS_QP",      "ELS_FRE",     "ELS_CAR",
                          "ELS_QP_NF", "ELS_FRE_NF", "ELS_CAR_NF",       "ELU_DURABLE", "ELU_ACCIDENT"};
  // Types start at 1 and the array at 0, hence labels[t - 1]. The order of the array is the
  // numbering itself: "ELS_QP", fourth, is type 4 and "ELU_ACCIDENT", last, is type 11. Moving an
  // entry breaks the test.
  for (int t = 1; t <= 11; ++t) {
    EXPECT_EQ(vek_conversion_en_type_etat_limite(labels[t - 1]), t);
    EXPECT_EQ(vek_conversion_en_type_etat_limite(pad(labels[t - 1], 32)), t);
    EXPECT_TRUE(vek_remanence_deformations(labels[t - 1]));
  }
  // A label outside the table is answered with true here, whereas the conversion to a type stops
  // the run on one.
  EXPECT_TRUE(vek_remanence_deformations("AUTRE"));
}

// Labels are exact: lower case, a leading blank or an unknown label stop the run.
TEST(TablesMateriaux, LabelsHorsTablesArretent) {
  // The situation conversion prints the rejected label before its message; the limit-state
  // conversion below prints the message alone. The whole console text is compared, leading blanks
  // included.
  EXPECT_EQ(console_arret([] { vek_conversion_en_type_situation("seisme"); }),
            " label_situation: seisme\n"
            "  Vek_Conversion_en_type_situation : Cas impossible\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  EXPECT_EQ(console_arret([] { vek_conversion_en_type_etat_limite(" ELS_QP"); }),
            "  Vek_Conversion_en_type_etat_limite : Cas impossible\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  // 0 and 6 lie just outside the valid range 1 to 5; 2147483647 is the value a type holds until it
  // is set.
  for (int t : {0, 6, 2147483647})
    EXPECT_EQ(console_arret([t] { vek_conversion_en_label_situation(t); }),
              " Vek_Conversion_en_label_situation : Cas impossible\n"
              "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
}

// Number = limit-state type + 1000 x situation type.
TEST(EtatsLimites, NumerosParSituation) {
  // "ELU_DURABLE" is type 10, so in situation 4 it gets 4 x 1000 + 10 = 4010. "MECA_HOMOGENEISE",
  // type 3, in situation 3 gets 3003.
  const struct {
    int situation;
    const char* label;
    int numero;
  } cas[] = {{4, "ELU_DURABLE", 4010}, {1, "MECA_BRUT", 1001}, {1, "ELS_CAR", 1006},
             {5, "ELU_ACCIDENT", 5011}, {2, "ELS_QP_NF", 2007}, {3, "MECA_HOMOGENEISE", 3003}};
  for (const auto& c : cas) {
    // A new situation for each case: the label must be absent before the addition, and the count
    // must be exactly 1 after it.
    sit_test s = situation_de_type(c.situation);
    EXPECT_FALSE(s.existe_etat_limite(c.label));
    // Output argument: ajouter_etat_limite computes the number from the situation's type and the
    // label, and replaces this 0.
    int numero = 0;
    s.ajouter_etat_limite(numero, c.label);
    EXPECT_EQ(numero, c.numero) << c.label;
    EXPECT_TRUE(s.existe_etat_limite(c.label));
    EXPECT_TRUE(s.existe_etat_limite(pad(c.label, 32)));
    EXPECT_EQ(s.get_numero_etat_limite_sc2(c.label), c.numero);
    EXPECT_EQ(s.nb_etat_limite_situation(), 1);
    // Positions in the list start at 1.
    const vek_etat_limite e = s.get_etat_limite_situation(1);
    EXPECT_EQ(e.m_label_etat_limite.vue(), pad(c.label, 32));
    // The remainder drops the situation's part: 4010 leaves type 10.
    EXPECT_EQ(e.m_type_etat_limite, c.numero % 1000);
  }
}

TEST(EtatsLimites, AbsentsEtCopies) {
  sit_test s = situation_de_type(3);
  int n = 0;
  s.ajouter_etat_limite(n, "ELS_QP");
  s.ajouter_etat_limite(n, "ELU_DURABLE");
  // Each addition overwrites n, so it holds the number of the last one: 3004 for "ELS_QP", then
  // 3010.
  EXPECT_EQ(n, 3010);
  EXPECT_FALSE(s.existe_etat_limite("ELS_FRE"));
  // The free lookup does not stop on an absent label: it returns a limit state numbered 0, so 0
  // means not found. The method get_numero_etat_limite_sc2, tested below, stops the run in the
  // same case.
  EXPECT_EQ(get_etat_limite(s.m_les_etats_limites, "ELS_FRE").m_numero_etat_limite_sc2, 0);
  EXPECT_EQ(get_etat_limite(s.m_les_etats_limites, "ELU_DURABLE").m_numero_etat_limite_sc2, 3010);
  // A default limit state out of an element of another class.
  const vek_etat_limite d = vek_cp_etat_limite(vek_intervalle{});
  EXPECT_EQ(d.m_numero_etat_limite_sc2, 0);
  EXPECT_EQ(d.m_label_etat_limite.vue(), pad("N_R", 32));
  EXPECT_EQ(d.m_type_etat_limite, 2147483647);
  const vek_intervalle i = vek_cp_intervalle(vek_etat_limite{});
  EXPECT_EQ(i.m_epsilon, vek_par_double_non_renseigne);
  EXPECT_EQ(i.m_a3, vek_par_double_non_renseigne);
  EXPECT_EQ(console_arret([] {
              sit_test vide = situation_de_type(1);
              vide.get_numero_etat_limite_sc2("ELS_QP");
            }),
            " Get_Numero_etat_limite_SC2 : Cas impossible\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  // Reading position 1 of an empty list is stopped by the vector, not by the situation; only the
  // first 27 characters of the message are compared.
  EXPECT_EQ(console_arret([] {
              sit_test vide = situation_de_type(1);
              vide.get_etat_limite_situation(1);
            }).substr(0, 27),
            " Vector_copier : lecture im");
}

// An interval serves as the foreign element for the three conversions. Each must stop under its
// own name, which shows which conversion refused the element.
TEST(PointeursDeClasse, ElementDUneAutreClasseArrete) {
  EXPECT_EQ(console_arret([] {
              vek_intervalle i;
              vek_pt_materiau(i);
            }),
            " Vek_Pt_Materiau : Cas impossible\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  EXPECT_EQ(console_arret([] {
              vek_intervalle i;
              vek_pt_situation_materiau(i);
            }),
            " Vek_Pt_Situation_materiau : Cas impossible\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  EXPECT_EQ(console_arret([] {
              vek_intervalle i;
              vek_pt_etat_limite(i);
            }),
            " Vek_Pt_Etat_limite : Cas impossible\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
}

// A material with its situation list as the registry makes it.
mat_test materiau_avec_situations(std::initializer_list<int> types) {
  mat_test m;
  m.set_nom_materiau("M");
  // The list is created before the additions, so with no types the material still has a list,
  // created but empty.
  m.m_les_situations.creer("M_m_les_situations", sit_test{});
  for (int t : types) m.ajouter_situation_materiau(situation_de_type(t));
  return m;
}

class ControleSituations : public Analyseur {};

// Repeats are counted by pairs, not by situations: n situations of one type give n(n-1)/2
// messages. Two of type 4 give one message, three of type 2 give three, and a different type
// standing between them changes nothing.
TEST_F(ControleSituations, UneErreurParPaireDeTypesEgaux) {
  ouvrir_erreurs();
  const struct {
    std::initializer_list<int> types;
    std::string console;
  } cas[] = {
      {{1, 2, 3, 5, 4}, ""},
      {{4, 1, 4},
       " Erreur de commande :\n"
       "      - Repetition de la situation de projetACCIDENT\n"},
      {{2, 2, 1, 2},
       " Erreur de commande :\n"
       "      - Repetition de la situation de projetEXPLOITATION_INFINIE\n"
       "      - Repetition de la situation de projetEXPLOITATION_INFINIE\n"
       "      - Repetition de la situation de projetEXPLOITATION_INFINIE\n"},
      {{}, ""},
  };
  for (const auto& c : cas) {
    mat_test m = materiau_avec_situations(c.types);
    // Restarts the capture for each case: the last one expects an empty console right after a case
    // that printed three errors.
    capturer();
    bool erco = true;  // cleared first
    m.controle_situations_materiau(erco);
    EXPECT_EQ(console(), c.console);
    EXPECT_EQ(erco, !c.console.empty());
  }
  // The message must reach the error output as well as the console; it is searched for as a
  // substring, as other messages may surround it.
  EXPECT_NE(erreurs().find("     - Repetition de la situation de projetACCIDENT\n"), std::string::npos);
}

TEST(Materiau, SituationsParLabelEtParType) {
  mat_test m = materiau_avec_situations({3, 5});
  EXPECT_TRUE(m.existe_label_situation_materiau("CONSTRUCTION"));
  EXPECT_FALSE(m.existe_label_situation_materiau("ACCIDENT"));
  EXPECT_TRUE(m.existe_type_situation_materiau(5));
  EXPECT_FALSE(m.existe_type_situation_materiau(1));
  // An absent situation gives a null pointer, which callers must test before use.
  EXPECT_EQ(m.get_pt_situation_materiau("ACCIDENT"), nullptr);
  vek_situation_materiau* s = m.get_pt_situation_materiau("SEISME");
  ASSERT_NE(s, nullptr);
  // The pointer leads to the element stored in the list, not to a copy: "SEISME" was added last,
  // so both addresses agree, and the limit state added through s is then found through m.
  EXPECT_EQ(s, &m.pointer_situation_materiau_dernier());
  int n = 0;
  s->ajouter_etat_limite(n, "ELU_ACCIDENT");
  EXPECT_TRUE(m.existe_etat_limite_situation_materiau("SEISME", "ELU_ACCIDENT"));
  EXPECT_FALSE(m.existe_etat_limite_situation_materiau("SEISME", "ELU_DURABLE"));
  // An absent situation gives false without stopping, even though another situation holds that
  // limit state.
  EXPECT_FALSE(m.existe_etat_limite_situation_materiau("ACCIDENT", "ELU_ACCIDENT"));
  // The lookups leave no borrow mark: the list can still be emptied without forcing.
  m.m_les_situations.vider();
  EXPECT_EQ(console_arret([] {
              mat_test vide = materiau_avec_situations({});
              vide.pointer_situation_materiau_dernier();
            }).substr(0, 39),
            " vector_pointer_dernier: pointage impos");
  // A list that was never created is searched without stopping and gives a null pointer.
  uef_vector aucun;
  EXPECT_EQ(get_pt_materiau_nom(aucun, "M"), nullptr);
}

// Copies of a material are deep, down to the limit states.
TEST(Materiau, CopieProfonde) {
  mat_test m = materiau_avec_situations({1});
  int n = 0;
  m.get_pt_situation_materiau("EXPLOITATION_SERVICE")->ajouter_etat_limite(n, "ELS_QP");
  uef_vector liste;
  liste.creer("L", mat_test{}, std::nullopt, true);
  liste.ajouter(m);
  vek_materiau* copie = get_pt_materiau_nom(liste, "M");
  ASSERT_NE(copie, nullptr);
  vek_situation_materiau* s = copie->get_pt_situation_materiau("EXPLOITATION_SERVICE");
  ASSERT_NE(s, nullptr);
  EXPECT_NE(s, m.get_pt_situation_materiau("EXPLOITATION_SERVICE"));
  // Only the list's copy is extended. If the two shared their limit states, the original would
  // count 2 as well.
  s->ajouter_etat_limite(n, "ELS_FRE");
  EXPECT_EQ(s->nb_etat_limite_situation(), 2);
  EXPECT_EQ(m.get_pt_situation_materiau("EXPLOITATION_SERVICE")->nb_etat_limite_situation(), 1);
  // Assignment to an existing material is checked apart from the copy stored by ajouter. Its
  // source m still has one limit state, so 1 is expected here.
  mat_test affectee;
  affectee = m;
  EXPECT_EQ(affectee.get_pt_situation_materiau("EXPLOITATION_SERVICE")->nb_etat_limite_situation(), 1);
  EXPECT_NE(affectee.get_pt_situation_materiau("EXPLOITATION_SERVICE"),
            m.get_pt_situation_materiau("EXPLOITATION_SERVICE"));
}

TEST(Materiau, ValeursParDefautEtSetters) {
  mat_test m;
  EXPECT_EQ(m.get_titre_materiau().vue(), pad("N_R", 80));
  EXPECT_EQ(m.get_nom_materiau().vue(), pad("N_R", 32));
  EXPECT_EQ(m.get_numero_materiau_sc2(), 2147483647);
  EXPECT_EQ(m.get_type_materiau(), 2147483647);
  EXPECT_EQ(m.get_categorie_zone_section(), vek_par_categorie_zone_section_normale);
  // A name that is too long is cut without an error: 40 characters become 32.
  m.set_nom_materiau(std::string(40, 'n'));
  EXPECT_EQ(m.get_nom_materiau().vue(), std::string(32, 'n'));
  m.set_titre_materiau("T");
  EXPECT_EQ(m.get_titre_materiau().vue(), pad("T", 80));
  sit_test s;
  EXPECT_EQ(s.get_numero_ordre_situation(), 2147483647);
  EXPECT_EQ(s.get_label_situation().vue(), pad("N_R", 32));
  EXPECT_EQ(s.nb_etat_limite_situation(), 0);
  EXPECT_EQ(vek_par_type_loi_materiau[4], "LINEAIRE EQUIVALE.");
  // The text fills the declared length exactly, 18 characters with its final point.
  EXPECT_EQ(vek_par_type_loi_materiau[4].size(), static_cast<std::size_t>(vek_par_lg_type_loi_materiau));
  EXPECT_EQ(vek_par_zone_section[1], "PIEU");
}

}  // namespace
