// "MATE" "SPEC": grammar, messages, the laws created in the store, the listing.
#include <filesystem>

#include "commun/lois_test.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "materials/vek_gestion_materiau_generique.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "materiaux_test.hpp"
#include "note/outils_note.hpp"
#include "reader/vek_utilit.hpp"
#include "commun/textes_test.hpp"

namespace {

// The registry and the store live for the process: each case names its own material.
class MateLoisUtilisateur : public MateTest {
 protected:
  // The law of a material's situation and limit state, read back from the store.
  static loi_lue loi_nommee(const std::string& nom, const char* situation, const char* etat) {
    // A law is addressed in the store by two numbers, the material's and that of the limit state
    // within its situation, so both are looked up by name before the law is read.
    const int m = vek_get_materiau_numero_sc2(nom);
    const int e = vek_get_no_etat_limite_sc2_materiau(nom, situation, etat);
    return lire_loi(m, e);
  }
};

// Heading expected in front of the messages of a refused command; both error tests compare the
// whole console text with it.
const std::string entete = " Erreur de commande :\n";

// Each text breaks one rule of the grammar, and the expected console text is complete, so a second
// message or a missing one fails the case. Some texts stop right after the faulty word, others go
// on to FIN_MATE because the fault is an absence known only when a block closes. E20 lacks three
// things at once and gets three messages under a single heading.
TEST_F(MateLoisUtilisateur, Messages) {
  ouvrir_erreurs();
  // A valid law of one interval, with a leading blank so that it can be appended to any text. Used
  // once it lets a case get past the law to the fault it is after; E08 appends it twice to repeat
  // CARA.
  const std::string loi = " CARA INTE EPSI 0 A1 1000 FIN_INTE FIN_CARA";
  const struct {
    // Starts with the material's name, different in each case because the store outlives the
    // command. The messages quote a keyword on four characters: AUTRE comes back as AUTR, A4 with
    // two blanks after it.
    std::string texte;
    std::string ligne;
  } cas[] = {
      {"E01 TITR 't' FIN_MATE", "      -  Situation non renseignee"},
      {"E02 TITR 't' SITU EXPL SERV TITR 's' FIN_SITU FIN_MATE", "      - Aucune loi n est definie"},
      {"E03 TITR 't' SITU CARA INTE EPSI 0 FIN_INTE FIN_CARA FIN_SITU FIN_MATE",
       "      - La Situation de projet doit etre choisie avant la definition des lois"},
      {"E04 TITR 't' SITU CONS QUAS MIN -0.001 FIN_QUAS FIN_SITU FIN_MATE", "      - Aucun intervalle n est defini"},
      {"E05 TITR 't' SITU CONS QUAS INTE A0 1 FIN_INTE FIN_QUAS FIN_SITU FIN_MATE", "      - EPSI: non renseigne(e)"},
      {"E06 TITR 't' SITU CONS QUAS MIN 0.001 FIN_QUAS", "      - Valeur attribut MIN  incorrecte >0"},
      {"E07 TITR 't' SITU CONS QUAS MAX -1E-3 FIN_QUAS", "      - Valeur attribut MAX  incorrecte <0"},
      {"E08 TITR 't' SITU CONS" + loi + loi, "      - Repetition interdite du mot clef:CARA"},
      {"E09 TITR 't' SITU SEIS" + loi + " TITR 's' FIN_SITU SITU SEIS", "      - Situation deja definie"},
      {"E10 TITR 't' SITU TITR 's' CONS", "      - situation incorrectement definie"},
      {"E11 TITR 't' SITU EXPL AUTRE", "      -  Mot clef  AUTR incorrect dans ce contexte"},
      {"E12 TRUC", "      -  Mot clef  TRUC incorrect dans ce contexte"},
      {"E13 SITU CONS" + loi + " TITR 's' FIN_SITU FIN_MATE", "      - Titre: non renseigne(e)"},
      {"E14 TITR 't' TITR 'u'", "        - Repetition interdite du mot clef:TITR"},
      {"E15 TITR 't' SITU CONS QUAS INTE EPSI 0 EPSI 1", "      - Repetition interdite du mot clef:EPSI"},
      {"E16 TITR 't' SITU CONS QUAS MIN -1 MIN -2", "      - Repetition interdite du mot clef:MIN "},
      {"E17 TITR 't' SITU CONS QUAS INTE EPSI 0 A4 1", "      -  Mot clef  A4   incorrect dans ce contexte"},
      {"E18 TITR 't' SITU CONS QUAS PAS", "      -  Mot clef  PAS  incorrect dans ce contexte"},
      {"E19 TITR 't' SITU CONS" + loi + " FIN_SITU FIN_MATE", "      - Titre: non renseigne(e)"},
      {"E20 TITR 't' SITU FIN_SITU FIN_MATE",
       "      - La Situation de projet doit etre definie\n      - Aucune loi n est definie\n"
       "      - Titre: non renseigne(e)"},
      {"E21 TITR 't' SITU CONS TITR 's' TITR 'u'", "        - Repetition interdite du mot clef:TITR"},
      {"E22 SITU CONS" + loi + " TITR 's' FIN_SITU SITU CONS",
       "      - Situation deja definie"},
  };
  for (const auto& c : cas) {
    bool erco = false;
    EXPECT_EQ(mate("SPEC " + c.texte + "\nSUITE\n", erco), en_console(entete + c.ligne + "\n")) << c.texte;
    EXPECT_TRUE(erco) << c.texte;
  }
  // The messages must also reach the error output opened at the top of the test, not just the
  // console.
  EXPECT_NE(erreurs().find("     - Situation deja definie\n"), std::string::npos);
}

// An error followed by more input in the block: the command ends at once and
// its flag stays set; nothing after the error is read.
TEST_F(MateLoisUtilisateur, ErreurPuisSuite) {
  bool erco = false;
  const std::string c =
      mate("SPEC S_SUITE TITR 't' SITU CONS QUAS MIN 1 FIN_QUAS ELU INTE EPSI 0 FIN_INTE FIN_ELU "
           "FIN_SITU FIN_MATE\n",
           erco);
  EXPECT_TRUE(erco);
  EXPECT_EQ(c, entete + "      - Valeur attribut MIN  incorrecte >0\n");
  // The ELU block is valid in itself, so its absence shows that reading stopped at MIN 1. The QUAS
  // block holding the fault leaves no law either.
  EXPECT_FALSE(vek_existe_etat_limite_materiau("S_SUITE", "CONSTRUCTION", "ELU_DURABLE"));
  EXPECT_FALSE(vek_existe_etat_limite_materiau("S_SUITE", "CONSTRUCTION", "ELS_QP"));
}

// "ELU" is ELU_ACCIDENT in ACCIDENT and SEISME, ELU_DURABLE elsewhere; the
// same keyword in two situations; situations and limit states in input order.
TEST_F(MateLoisUtilisateur, LoisCreeesDansLeStore) {
  bool erco = false;
  // SEIS, number 5, comes first and CONS, number 3, last, so a list sorted by situation number
  // would not match the order expected below.
  const std::string texte =
      "SPEC S_LOIS TITR 'Loi'\n"
      "SITU SEIS TITR 's' ELU INTE EPSI 0 A1 2 FIN_INTE FIN_ELU FIN_SITU\n"
      "SITU EXPL INFI TITR 'i' QUAS INTE EPSI -1 A0 -5 FIN_INTE INTE EPSI 0 A0 1 A1 2 A2 3 A3 4 FIN_INTE\n"
      "  MIN -0.002 FIN_QUAS ELU INTE EPSI 0 FIN_INTE MAX 0.0035 FIN_ELU FIN_SITU\n"
      "SITU ACCI TITR 'a' ELU INTE EPSI 0 FIN_INTE FIN_ELU CARA INTE EPSI 0 FIN_INTE FIN_CARA FIN_SITU\n"
      "SITU CONS TITR 'c' FREQ INTE EPSI 0 FIN_INTE FIN_FREQ ELU INTE EPSI 0 FIN_INTE FIN_ELU FIN_SITU\n"
      "FIN_MATE\n";
  EXPECT_EQ(mate(texte, erco), "");
  EXPECT_FALSE(erco);
  vek_materiau* m = vek_get_pt_materiau("S_LOIS");
  EXPECT_EQ(m->get_titre_materiau().trim(), "Loi");
  // Fatal on a mismatch, since the loop below reads exactly four entries of the expected table.
  ASSERT_EQ(m->m_les_situations.nombre(), 4);
  const struct {
    const char* label;
    // Numbers are 1000 x situation + limit state: ELU in SEISME is 5 x 1000 + 11 = 5011, QUAS in
    // EXPLOITATION_INFINIE is 2 x 1000 + 4 = 2004.
    std::vector<int> numeros;
  } attendu[] = {{"SEISME", {5011}},
                 {"EXPLOITATION_INFINIE", {2004, 2010}},
                 {"ACCIDENT", {4011, 4006}},
                 {"CONSTRUCTION", {3005, 3010}}};
  for (int i = 1; i <= 4; ++i) {
    const auto& a = attendu[i - 1];
    // The list counts from 1 and the expected table from 0. The guard stays in scope for as long
    // as the element reached through it is used.
    uef_garde_pointage g(m->m_les_situations, i);
    auto& s = dynamic_cast<vek_situation_materiau_generique&>(g.element());
    EXPECT_EQ(s.get_label_situation().trim(), a.label);
    EXPECT_EQ(s.get_numero_ordre_situation(), i);
    EXPECT_EQ(s.get_nom_materiau().trim(), "S_LOIS");
    EXPECT_EQ(s.get_titre_materiau().trim(), "Loi");
    EXPECT_EQ(s.get_numero_materiau_sc2(), m->get_numero_materiau_sc2());
    EXPECT_EQ(s.m_pt_materiau, m);
    // Fatal as well: the loop on k indexes the expected numbers up to this count.
    ASSERT_EQ(s.nb_etat_limite_situation(), static_cast<int>(a.numeros.size()));
    for (int k = 1; k <= s.nb_etat_limite_situation(); ++k)
      EXPECT_EQ(s.get_etat_limite_situation(k).m_numero_etat_limite_sc2, a.numeros[static_cast<std::size_t>(k - 1)]);
  }
  // ELU must be filed under one limit state only: the name it takes in the other situations must
  // not exist here.
  EXPECT_FALSE(vek_existe_etat_limite_materiau("S_LOIS", "SEISME", "ELU_DURABLE"));
  EXPECT_FALSE(vek_existe_etat_limite_materiau("S_LOIS", "CONSTRUCTION", "ELU_ACCIDENT"));
  // Degree 3, coefficients as written (0 when not given), hole type 2000, bounds.
  const loi_lue qp = loi_nommee("S_LOIS", "EXPLOITATION_INFINIE", "ELS_QP");
  EXPECT_EQ(qp.trou, sc2_par_encombrement);
  EXPECT_EQ(qp.eps, (std::vector<double>{-1.0, 0.0}));
  // Rows are the powers 0 to 3 and columns the intervals, so c(1, 0) is the A1 of the first
  // interval.
  ASSERT_EQ(qp.c.lignes(), 4);
  EXPECT_EQ(qp.c(0, 0), -5.0);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(qp.c(j, 0), 0.0);
  // The second interval was given A0 1 to A3 4, hence j + 1 in row j.
  for (int j = 0; j <= 3; ++j) EXPECT_EQ(qp.c(j, 1), j + 1.0);
  EXPECT_EQ(qp.e_min, static_cast<double>(-0.002f));  // a real of the input is a single
  // MAX was not written in this block, and a bound left out is stored as the "no limit" value; the
  // ELU law below has the opposite case, MAX without MIN.
  EXPECT_EQ(qp.e_max, sc2_par_sans_limite);
  const loi_lue elu = loi_nommee("S_LOIS", "EXPLOITATION_INFINIE", "ELU_DURABLE");
  EXPECT_EQ(elu.e_min, sc2_par_sans_limite);
  EXPECT_EQ(elu.e_max, static_cast<double>(0.0035f));
  for (int j = 0; j <= 3; ++j) EXPECT_EQ(elu.c(j, 0), 0.0);  // only EPSI: zero everywhere
  const loi_lue sans = loi_nommee("S_LOIS", "SEISME", "ELU_ACCIDENT");
  EXPECT_EQ(sans.e_min, sc2_par_sans_limite);
  EXPECT_EQ(sans.e_max, sc2_par_sans_limite);
  EXPECT_EQ(sans.c(1, 0), 2.0);
  EXPECT_EQ(vek_type_materiau("S_LOIS"), vek_par_materiau_type_specifique);
}

// The starts of the intervals increase as written, two starts equal within
// the rounding of doubles being one ((0.1D0+0.2D0) is 0.30000000000000004):
// 0.001 and 0.00100000001, one single as read (0.001000000047), make a law
// whose starts are as written; starts in order as read are kept as read.
TEST_F(MateLoisUtilisateur, DebutsDesIntervallesEcrits) {
  // Three intervals starting at 0, e1 and e2; only the last two starts vary between the cases.
  const auto loi = [](const std::string& nom, const std::string& e1, const std::string& e2) {
    return "SPEC " + nom + " TITR 't' SITU CONS TITR 's' QUAS INTE EPSI 0 A1 1000 FIN_INTE INTE EPSI " + e1 +
           " A0 1 FIN_INTE INTE EPSI " + e2 + " A0 2 FIN_INTE FIN_QUAS FIN_SITU FIN_MATE\n";
  };
  bool erco = false;
  EXPECT_EQ(mate(loi("S_DEB1", "0.001", "0.00100000001"), erco), "");
  EXPECT_FALSE(erco);
  EXPECT_EQ(loi_nommee("S_DEB1", "CONSTRUCTION", "ELS_QP").eps, (std::vector<double>{0.0, 0.001, 0.00100000001}));
  EXPECT_EQ(mate(loi("S_DEB2", "0.001", "0.002"), erco), "");
  EXPECT_FALSE(erco);
  EXPECT_EQ(loi_nommee("S_DEB2", "CONSTRUCTION", "ELS_QP").eps,
            (std::vector<double>{0.0, double(0.001f), double(0.002f)}));
  // The second start exceeds the first by about 5.6E-17, which is within rounding, so the two
  // count as equal and the law is refused.
  const std::string refus = mate(loi("S_DEB3", "0.3D0", "(0.1D0+0.2D0)"), erco);
  EXPECT_TRUE(erco);
  EXPECT_NE(refus.find("Loi refusee (materiau S_DEB3, situation CONSTRUCTION, etat limite ELS_QP)"), std::string::npos)
      << refus;
  EXPECT_NE(refus.find("GBD_LOI_Creer"), std::string::npos) << refus;
  // Premises of the cases above: the first pair is one value in single precision, while the second
  // pair differs in double precision.
  EXPECT_EQ(double(0.001f), double(0.00100000001f));
  EXPECT_NE(0.1 + 0.2, 0.3);
}

// The listing: the material's title, each situation, each limit state with its law.
class ListingLoisUtilisateur : public NoteDouble {};

TEST_F(ListingLoisUtilisateur, TitresEtLois) {
  // The folder is made before the listing runs, because the drawing of the law is written there
  // and checked at the end.
  std::filesystem::create_directories("Svg_l");
  glo_racine_nom_fichier_svg = "Svg_l/";
  glo_repertoire_svg = "Svg_l/";
  vek_materiau_generique m;
  m.set_nom_materiau("L1");
  m.set_titre_materiau("Titre du materiau");
  m.set_numero_materiau_sc2(906);
  // The material is built by hand, not by the command, so its list of situations is created here
  // before one is added.
  m.m_les_situations.creer("L1_m_les_situations", vek_situation_materiau_generique{});
  vek_situation_materiau_generique s;
  s.set_numero_materiau_sc2(906);
  s.set_type_situation_projet(4);
  s.set_label_situation("ACCIDENT");
  // One interval in five values: its start 0, then A0 to A3, which is the law 1 + 2x.
  const std::vector<double> tableau = {0.0, 1.0, 2.0, 0.0, 0.0};
  s.creer_loi_materiau_generique(906, vek_par_double_non_renseigne, 0.002, 1, 5, tableau,
                                 "ELU_ACCIDENT                                      ");
  m.ajouter_situation_materiau(s);
  ecrire([&] { m.editer_materiau(); });
  // Titles of the text note end with three blanks.
  EXPECT_NE(txt_.find("    1. Materiau : L1" + std::string(30, ' ') + " - Titre du materiau   \n"), std::string::npos)
      << txt_;
  EXPECT_NE(txt_.find("      1.1. Situation : ACCIDENT   \n"), std::string::npos) << txt_;
  EXPECT_NE(txt_.find("        1.1.1. Etat limite : ELU_ACCIDENT   \n"), std::string::npos) << txt_;
  // The stress is the law at the upper bound: 1 + 2 x 0.002 = 1.004. The lower bound was passed as
  // not given.
  EXPECT_NE(txt_.find("    - Deformation max :0.20000E-02 - Contrainte max :1.0040\n"), std::string::npos) << txt_;
  EXPECT_NE(txt_.find("    - Deformation     :0.0000 - Loi : 1.0000 +2.0000x  +0.0000x2 +0.0000x3\n"),
            std::string::npos);
  // The file name joins the material number 906 and the law number 4011, that is 4 x 1000 + 11.
  EXPECT_TRUE(std::filesystem::exists("Svg_l/Loi_9064011.svg"));
}

}  // namespace
