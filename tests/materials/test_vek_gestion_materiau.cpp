// The material registry: "MATE" up to the kind's reader, numbering, names,
// "EDIT" "MATE", the lookups by name; the kinds' default objects.
#include <algorithm>

#include "materials/vek_gestion_acier_charpente.hpp"
#include "materials/vek_gestion_acier_ec.hpp"
#include "materials/vek_gestion_beton_ec.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "materials/vek_gestion_materiau_generique.hpp"
#include "materials/vek_gestion_precontrainte_ec.hpp"
#include "materiaux_test.hpp"
#include "commun/textes_test.hpp"

namespace {

// The registry lives for the process: each test uses names of its own and
// numbers relative to the count it finds.
class Registre : public MateTest {
 protected:
  using MateTest::mate;
  std::string mate(const std::string& texte) {
    bool erco = false;
    return mate(texte, erco);
  }
  std::string editer(const std::string& texte, bool& erco) { return commande_sur(vek_editer_materiaux, texte, erco); }
  // The registry exists (a "MATE" with a kind outside the table makes it).
  void creer_registre() {
    ouvrir_erreurs();
    mate("BOIS X\n");
  }
  // Appends a material of the tests' own class.
  static void ajouter(const char* nom, std::initializer_list<int> types = {}) {
    mat_test m;
    m.set_nom_materiau(nom);
    m.set_type_materiau(5);
    m.set_numero_materiau_sc2(vek_mod_les_materiaux.nombre() + 1);
    m.m_les_situations.creer(std::string(nom) + "_m_les_situations", sit_test{});
    for (int t : types) m.ajouter_situation_materiau(situation_de_type(t));
    vek_mod_les_materiaux.ajouter(m);
  }
};

// Numbers by position, whatever the kind; the kind codes set before the kind's reader.
TEST_F(Registre, NumerotationEtGenres) {
  creer_registre();
  const int n0 = vek_mod_les_materiaux.nombre();
  const struct {
    const char* texte;
    const char* nom;
    int type;
  } cas[] = {
      {"ACIE HA500 FIN_MATE\n", "HA500", 3},
      {"beton b35 FIN_MATE\n", "B35", 2147483647},  // the concrete's reader sets 1 or 2
      {"CHARPENTE S355 FIN_MATE\n", "S355", 6},
      {"PRECONTRAINTE T15 FIN_MATE\n", "T15", 4},
      {"SPEC LOI_NUM FIN_MATE\n", "LOI_NUM", 5},
  };
  int k = 0;
  for (const auto& c : cas) {
    mate(c.texte);
    ++k;
    EXPECT_EQ(vek_mod_les_materiaux.nombre(), n0 + k);
    EXPECT_EQ(vek_get_materiau_numero_sc2(c.nom), n0 + k) << c.nom;
    if (c.type != 2147483647) {
      EXPECT_EQ(vek_type_materiau(c.nom), c.type) << c.nom;
    }
    vek_materiau* m = vek_get_pt_materiau(c.nom);
    EXPECT_EQ(m->get_nom_materiau().vue(), pad(c.nom, 32));
    EXPECT_EQ(m->m_les_situations.label(), pad(c.nom, 32) + "_m_les_situations");
    EXPECT_EQ(m->m_les_situations.nombre(), 0);
  }
  EXPECT_NE(dynamic_cast<vek_materiau_acier_ec*>(vek_get_pt_materiau("HA500")), nullptr);
  EXPECT_NE(dynamic_cast<vek_materiau_beton_ec*>(vek_get_pt_materiau("B35")), nullptr);
  EXPECT_NE(dynamic_cast<vek_materiau_acier_charpente*>(vek_get_pt_materiau("S355")), nullptr);
  EXPECT_NE(dynamic_cast<vek_materiau_precontrainte_ec*>(vek_get_pt_materiau("T15")), nullptr);
  EXPECT_NE(dynamic_cast<vek_materiau_generique*>(vek_get_pt_materiau("LOI_NUM")), nullptr);
  EXPECT_EQ(vek_mod_les_materiaux.label(), "Vek_Mod_Les_materiaux");
  EXPECT_TRUE(vek_mod_les_materiaux.polymorphe());
}

// A second material of a name already defined, of another kind: refused, nothing appended.
TEST_F(Registre, NomDejaDefini) {
  creer_registre();
  mate("SPEC DOUBLON FIN_MATE\n");
  const int n = vek_mod_les_materiaux.nombre();
  bool erco = false;
  EXPECT_EQ(mate("CHAR doublon FIN_MATE\n", erco),
            en_console(" Erreur de commande :\n"
                       "      -  Materiau deja defini : " + pad("DOUBLON", 32) + "\n"));
  EXPECT_TRUE(erco);
  EXPECT_EQ(vek_mod_les_materiaux.nombre(), n);
  EXPECT_EQ(vek_type_materiau("DOUBLON"), 5);
  EXPECT_NE(erreurs().find("     -  Materiau deja defini : " + pad("DOUBLON", 32) + "\n"), std::string::npos);
}

// "N_R", the mark of a name not given, is refused as a material's name: a
// section whose main material bore it stopped the run as an internal error.
TEST_F(Registre, NomReserveDesValeursNonRenseignees) {
  creer_registre();
  const int n = vek_mod_les_materiaux.nombre();
  for (const char* texte : {"BETO N_R FCK 30 PREC NON TITR 'b' FIN_MATE\n", "SPEC n_r FIN_MATE\n"}) {
    bool erco = false;
    EXPECT_EQ(mate(texte, erco),
              en_console(" Erreur de commande :\n"
                       "      -  Nom de materiau reserve : " + pad("N_R", 32) + "\n"))
        << texte;
    EXPECT_TRUE(erco);
    EXPECT_EQ(vek_mod_les_materiaux.nombre(), n);
  }
}

// A name longer than 32 characters is cut; after "EDIT" "MATE" it is a reading error.
TEST_F(Registre, NomDeQuaranteCaracteres) {
  creer_registre();
  const std::string long40 = "nom_de_quarante_caracteres_abcdefghijklm";
  ASSERT_EQ(long40.size(), 40u);
  std::string majuscules = long40;
  std::transform(majuscules.begin(), majuscules.end(), majuscules.begin(), ::toupper);
  mate("SPEC " + long40 + " FIN_MATE\n");
  EXPECT_NE(vek_get_materiau_numero_sc2(majuscules.substr(0, 32)), 2147483647);
  EXPECT_EQ(vek_get_materiau_numero_sc2(majuscules), vek_get_materiau_numero_sc2(majuscules.substr(0, 32)));
  bool erco = false;
  const std::string c = editer(long40 + "\n", erco);
  EXPECT_TRUE(erco);
  EXPECT_NE(c.find("TERME LU INCORRECT : NOM TROP LONG OU AUTRE TERME"), std::string::npos) << c;
}

TEST_F(Registre, GenreHorsTableOuNomAbsent) {
  creer_registre();
  const int n = vek_mod_les_materiaux.nombre();
  bool erco = false;
  EXPECT_EQ(mate("BOIS CHENE FIN_MATE\n", erco),
            " Erreur de commande :\n      -  Mot clef  BOIS incorrect dans ce contexte\n");
  EXPECT_TRUE(erco);
  mate("SPEC 12 FIN_MATE\n", erco);  // a name must be a word
  EXPECT_TRUE(erco);
  mate("'ACIE' X FIN_MATE\n", erco);  // so must the kind
  EXPECT_TRUE(erco);
  EXPECT_EQ(vek_mod_les_materiaux.nombre(), n);
  EXPECT_EQ(vek_type_materiau("CHENE"), 2147483647);
}

// The first "MATE" makes the registry even when it appends nothing (in a
// process of its own; run after other tests, the registry is already there).
TEST_F(Registre, PremierMateGenreInconnu) {
  const resultat_processus r = executer_dans_processus([this] {
    const int avant = vek_mod_les_materiaux.nombre();
    preparer("BOIS X FIN_MATE\n");
    bool erco = false;
    vek_decoder_creer_materiau(erco);
    plt_ecrire(6, std::string(erco ? "erco " : "") + (vek_mod_les_materiaux.est_cree() ? "cree " : "") +
                      std::to_string(vek_mod_les_materiaux.nombre() - avant));
  });
  EXPECT_EQ(r.sortie, " Erreur de commande :\n      -  Mot clef  BOIS incorrect dans ce contexte\nerco cree 0\n");
}

// "EDIT" "MATE" "TOUS" before any "MATE": nothing written, nothing reported.
TEST_F(Registre, EditerTousSansMateriau) {
  const resultat_processus r = executer_dans_processus([this] {
    // The child starts from a registry never made: other tests of the process
    // leave their materials in it.
    vek_mod_les_materiaux = uef_vector();
    preparer("TOUS\n");
    bool erco = false;
    vek_editer_materiaux(erco);
    plt_ecrire(6, erco ? "erco" : "ok");
    preparer("ABSENT\n");
    vek_editer_materiaux(erco);
  });
  EXPECT_EQ(r.sortie, en_console("ok\n Erreur de commande :\n      -  Materiau non defini : " + pad("ABSENT", 32) + "\n"));
}

TEST_F(Registre, EditerUnOuTous) {
  creer_registre();
  ajouter("ED_UN");
  ajouter("ED_DEUX");
  const auto edites = [] {
    std::vector<std::string> r;
    for (const std::string& n : materiaux_edites)
      if (n.rfind("ED_", 0) == 0) r.push_back(n);
    materiaux_edites.clear();
    return r;
  };
  // "TOUS" lists every material of the registry: in a child whose registry
  // holds only these two, as other tests of the process leave materials whose
  // listings write to the note.
  const resultat_processus r = executer_dans_processus([&] {
    vek_mod_les_materiaux = uef_vector();
    creer_registre();
    ajouter("ED_UN");
    ajouter("ED_DEUX");
    materiaux_edites.clear();
    for (const char* mot : {"TOUS", "toussaint", "TOUS_LES_MATERIAUX"}) {
      bool e = false;
      std::string ligne = editer(std::string(mot) + "\n", e) + (e ? "erco" : "ok");
      for (const std::string& n : edites()) ligne += " " + n;
      plt_ecrire(6, ligne);
    }
  });
  EXPECT_EQ(r.sortie, "ok ED_UN ED_DEUX\nok ED_UN ED_DEUX\nok ED_UN ED_DEUX\n");
  bool erco = false;
  EXPECT_EQ(editer("ed_deux\n", erco), "");
  EXPECT_EQ(edites(), (std::vector<std::string>{"ED_DEUX"}));
  EXPECT_EQ(editer("ED_TROIS\n", erco),
            en_console(" Erreur de commande :\n      -  Materiau non defini : " + pad("ED_TROIS", 32) + "\n"));
  EXPECT_TRUE(erco);
  EXPECT_TRUE(edites().empty());
  EXPECT_NE(editer("'TOUS'\n", erco).find("     - TERME LU INCORRECT : NOM TROP LONG OU AUTRE TERME"),
            std::string::npos);
  EXPECT_TRUE(erco);
}

TEST_F(Registre, RequetesParNom) {
  creer_registre();
  ajouter("REQ_A", {4, 1});
  int n = 0;
  vek_get_pt_situation_materiau("REQ_A", "ACCIDENT")->ajouter_etat_limite(n, "ELU_DURABLE");
  EXPECT_EQ(vek_get_no_etat_limite_sc2_materiau("REQ_A", "ACCIDENT", "ELU_DURABLE"), 4010);
  EXPECT_TRUE(vek_existe_situation_materiau("REQ_A", "EXPLOITATION_SERVICE"));
  EXPECT_FALSE(vek_existe_situation_materiau("REQ_A", "SEISME"));
  EXPECT_TRUE(vek_existe_etat_limite_materiau("REQ_A", "ACCIDENT", "ELU_DURABLE"));
  EXPECT_FALSE(vek_existe_etat_limite_materiau("REQ_A", "ACCIDENT", "ELU_ACCIDENT"));
  EXPECT_FALSE(vek_existe_etat_limite_materiau("REQ_A", "SEISME", "ELU_DURABLE"));
  EXPECT_EQ(vek_get_pt_situation_materiau("REQ_A", "EXPLOITATION_SERVICE")->get_type_situation_projet(), 1);
  capturer();
  EXPECT_EQ(vek_type_materiau("REQ_ABSENT"), 2147483647);
  EXPECT_EQ(vek_get_materiau_numero_sc2("REQ_ABSENT"), 2147483647);
  EXPECT_EQ(vek_type_materiau("req_a"), 2147483647);  // names compare as stored
  EXPECT_EQ(console(), "");
  EXPECT_EQ(vek_type_materiau(pad("REQ_A", 32)), 5);
}

TEST_F(Registre, RequetesArretantLeRun) {
  const std::string fin = "\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n";
  const struct {
    std::function<void()> f;
    std::string console;
  } cas[] = {
      {[] { vek_get_pt_materiau("ARR_ABSENT"); }, " VEK_Get_pt_materiau: Cas impossible" + fin},
      {[] { vek_get_pt_situation_materiau("ARR_ABSENT", "SEISME"); }, " VEK_Get_pt_materiau: Cas impossible" + fin},
      {[] { vek_get_pt_situation_materiau("ARR", "SEISME"); },
       " VEK_Get_pt_situation_materiau: Cas impossible 1" + fin},
      {[] { vek_existe_situation_materiau("ARR_ABSENT", "SEISME"); }, " VEK_Get_pt_materiau: Cas impossible" + fin},
      {[] { vek_existe_etat_limite_materiau("ARR_ABSENT", "SEISME", "ELS_QP"); },
       " VEK_Get_pt_materiau: Cas impossible" + fin},
      {[] { vek_get_no_etat_limite_sc2_materiau("ARR_ABSENT", "SEISME", "ELS_QP"); },
       "  VEK_Get_no_etat_limite_sc2_materiau : Cas impossible 1" + fin},
      {[] { vek_get_no_etat_limite_sc2_materiau("ARR", "SEISME", "ELS_QP"); },
       "  VEK_Get_no_etat_limite_sc2_materiau : Cas impossible 2" + fin},
      {[] { vek_get_no_etat_limite_sc2_materiau("ARR", "CONSTRUCTION", "ELS_QP"); },
       " Get_Numero_etat_limite_SC2 : Cas impossible" + fin},
  };
  creer_registre();
  ajouter("ARR", {3});
  for (const auto& c : cas) EXPECT_EQ(console_arret(c.f), c.console);
}

// The kinds' default objects.
TEST(GenresDeMateriaux, ValeursParDefaut) {
  const vek_materiau_beton_ec b;
  EXPECT_EQ(b.m_type_ciment, 1);
  EXPECT_EQ(b.m_type_beton, 1);
  EXPECT_EQ(b.m_humidite_relative, 70.0);
  EXPECT_EQ(b.m_rayon_moyen, 0.25);
  EXPECT_EQ(b.m_classe_exposition, 1);
  EXPECT_FALSE(b.m_is_beton_precontraint);
  EXPECT_TRUE(b.m_is_critere_fatigue_simplifie_comp);
  EXPECT_TRUE(b.m_is_critere_fatigue_simplifie_trac);
  EXPECT_EQ(b.get_fck(), vek_par_double_non_renseigne);
  EXPECT_EQ(b.get_type_materiau(), 2147483647);
  EXPECT_EQ(b.get_categorie_zone_section(), 1);
  const vek_materiau_acier_ec a;
  EXPECT_EQ(a.m_type_acier, 1);
  EXPECT_EQ(vek_par_type_acier[a.m_type_acier - 1], "T_A");
  EXPECT_EQ(a.m_classe_exposition, 1);
  EXPECT_FALSE(a.m_is_acier_confine);
  EXPECT_TRUE(a.m_is_critere_fatigue_simplifie);
  EXPECT_TRUE(a.m_is_critere_fissuration_simplifie);
  EXPECT_TRUE(a.m_is_section_ba);
  EXPECT_EQ(a.m_fyk, vek_par_double_non_renseigne);
  vek_materiau_precontrainte_ec p;
  EXPECT_EQ(p.get_fpk(), vek_par_double_non_renseigne);
  EXPECT_EQ(p.get_fp0_1k(), vek_par_double_non_renseigne);
  EXPECT_EQ(p.m_type_precontrainte, 1);
  p.m_fp0_1k = 1600.0;
  p.m_fpk = 1860.0;
  const vek_materiau& vue = p;  // reached as a material, then as the prestressing steel
  EXPECT_EQ(dynamic_cast<const vek_materiau_precontrainte_ec&>(vue).get_fp0_1k(), 1600.0);
  EXPECT_EQ(vek_get_fpk(p), 1860.0);
  EXPECT_EQ(vek_par_type_cable[vek_par_type_cable_barre - 1], "CABLE");
  const vek_materiau_acier_charpente c;
  EXPECT_EQ(c.m_fy, vek_par_double_non_renseigne);
  EXPECT_EQ(c.m_fu, vek_par_double_non_renseigne);
  const vek_situation_materiau_generique g;
  EXPECT_EQ(g.m_pt_materiau, nullptr);
  EXPECT_EQ(vek_par_mots_classe_exposition[vek_par_classe_exposition_xf4 - 1], "XF4");
  EXPECT_EQ(vek_par_mots_classe_exposition[vek_par_classe_exposition_xs3 - 1], "XS3");
}

}  // namespace
