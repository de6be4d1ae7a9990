// The envelope applied at "FIN_DIME" to an automatic layout: the smallest bar
// large enough, or more bars per layer of the largest with the layout laid
// again, the store's fill and bar area, the verdict on the spacings, the note
// and the percentage; every "DIME" starting from the layout of the section.
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "dimensionnement_test.hpp"
#include "loads/vek_classe_double.hpp"
#include "section/vek_element_liste.hpp"

namespace {

const double a10 = std::numbers::pi * 0.01 * 0.01 / 4;
const double a12 = std::numbers::pi * 0.012 * 0.012 / 4;

// An explicit bar zone INF, then an automatic zone AUT of 2 layers on the
// bottom face choosing among 10 and 12 mm bars.
const std::string section_auto =
    "SECT S1 TITR 'Poutre'\n"
    "CONT BETON TITR 'b' MATE C30 POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.3 Z 0 NUME 3 Y 0.3 Z 0.5 NUME 4 Y 0 Z 0.5 "
    "FIN_POIN\n"
    "FERR INF TITR 'f' MATE HA DIAM 20 POIN NUME 11 Y 0.05 Z 0.25 NUME 12 Y 0.25 Z 0.25 FIN_POIN FIN_FERR\n"
    "FERR AUT TITR 'a' MATE HA OPTI DISP INFE STRI LITS 2 DIST 50 SELE P_10 P_12 FIN_SELE FIN_OPTI FIN_FERR\n"
    "FIN_CONT FIN_SECT\n";

struct zone_store {
  int n = 0;
  double p = 0, c = 0;
  bool dimensionnable = false;
};

zone_store lire(int s, int z) {
  zone_store r;
  sc2_ier ier{};
  sc2_lire_nbre_pts_zone(s, z, r.n, ier);
  sc2_lire_param_zone(s, z, &r.p, nullptr, ier);
  sc2_lire_c_remplissage(s, z, r.c, ier);
  sc2_lire_dimensionnable(s, z, r.dimensionnable, ier);
  return r;
}

// Lays out the sizeable zone of rank `rang` (from 0) of S1 for `par_point` m2
// of steel per bar of its first layout; the donnees: points before, points
// after, fill, bar area, zone diameter, sizeable, adjusted, area placed.
resultat_cas ajuster(double par_point, const std::string& section = section_auto, std::size_t rang = 1) {
  return executer_cas(materiaux_ba + section, {}, [par_point, rang] {
    vek_declarer_aciers_passifs_dimensionnables_section("S1");
    const int s = vek_get_numero_sc2_section("S1");
    vek_ferraillage& aut = *vek_zones_dimensionnables("S1", s).at(rang);
    const int z = aut.get_numero_zone_sc2();
    const zone_store avant = lire(s, z);
    bool ajuste = false;
    double effective = 0;
    utl_02_debut_puce();
    bool erco = false;
    vek_ajuster_ferraillage_automatique(aut, s, z, par_point * avant.n, ajuste, effective, erco);
    if (erco) plt_arreter(1);  // the case then fails on its status
    utl_02_fin_puce();
    const zone_store apres = lire(s, z);
    noter(std::to_string(avant.n) + " " + std::to_string(apres.n) + " " + texte_reel(apres.c) + " " + texte_reel(apres.p) +
          " " + texte_reel(aut.m_diametre_zone) + " " + std::to_string(apres.dimensionnable) + " " +
          std::to_string(ajuste) + " " + texte_reel(effective));
  });
}

struct donnees_ajustement {
  int avant, apres;
  double c, p, diametre;
  int dimensionnable, ajuste;
  double effective;
};

donnees_ajustement lire_donnees(const std::string& t) {
  std::istringstream in(t);
  donnees_ajustement d{};
  in >> d.avant >> d.apres >> d.c >> d.p >> d.diametre >> d.dimensionnable >> d.ajuste >> d.effective;
  return d;
}

TEST(Application, PremiereBarreSuffisante) {
  // 0.775 cm2 a bar: the 10 mm bar (0.785 cm2) is enough; the layout stays.
  const resultat_cas r = ajuster(0.775e-4);
  ASSERT_EQ(r.statut, 0) << r.console;
  const donnees_ajustement d = lire_donnees(r.donnees);
  ASSERT_GT(d.avant, 0);
  EXPECT_EQ(d.apres, d.avant);
  EXPECT_EQ(d.c, 1.0);
  EXPECT_DOUBLE_EQ(d.p, a10);
  EXPECT_EQ(d.diametre, 0.01);
  EXPECT_EQ(d.ajuste, 1);
  EXPECT_DOUBLE_EQ(d.effective, d.avant * a10);
  const int cm2 = static_cast<int>(std::ceil(d.avant * a10 * 1e4));
  EXPECT_EQ(lignes_avec(r.txt, "Label acier optimal"),
            (std::vector<std::string>{"Label acier optimal          : P_10"}));
  EXPECT_EQ(lignes_avec(r.txt, "Nombre aciers places"),
            (std::vector<std::string>{"Nombre aciers places         : " + std::to_string(d.avant)}));
  EXPECT_EQ(lignes_avec(r.txt, "section acier placee"),
            (std::vector<std::string>{"section acier placee         : " + std::to_string(cm2) + " cm2"}));
  EXPECT_TRUE(lignes_avec(r.txt, "Ajustement des espacements").empty());
  EXPECT_EQ(lignes_avec(r.txt, "Espacement ").size(), 3u);
}

TEST(Application, PlusDeBarresParLit) {
  // 1.25 cm2 a bar: more than a 12 mm bar (1.131 cm2); the layout is laid
  // again with more 12 mm bars in each of its 2 layers.
  const resultat_cas r = ajuster(1.25e-4);
  ASSERT_EQ(r.statut, 0) << r.console;
  const donnees_ajustement d = lire_donnees(r.donnees);
  const double necessaire = 1.25e-4 * d.avant;
  const int par_lit = static_cast<int>(std::ceil(necessaire / 2 / a12));
  EXPECT_GE(d.apres, 2 * par_lit);
  EXPECT_GT(d.apres, d.avant);
  EXPECT_EQ(d.c, 1.0);
  EXPECT_DOUBLE_EQ(d.p, a12);
  EXPECT_EQ(d.diametre, 0.012);
  // The zone entered the store again: its fill is fixed.
  EXPECT_EQ(d.dimensionnable, 0);
  EXPECT_DOUBLE_EQ(d.effective, d.apres * a12);
  EXPECT_GE(d.effective, necessaire);
  EXPECT_EQ(lignes_avec(r.txt, "Ajustement des espacements :").size(), 1u);
  EXPECT_EQ(lignes_avec(r.txt, "Label acier optimal"),
            (std::vector<std::string>{"Label acier optimal          : P_12"}));
  EXPECT_EQ(lignes_avec(r.txt, "Nombre aciers places"),
            (std::vector<std::string>{"Nombre aciers places         : " + std::to_string(d.apres)}));
  const std::vector<std::string> verdict = lignes_avec(r.txt, "Ajustement Espacements       : ");
  ASSERT_EQ(verdict.size(), 1u);
  EXPECT_EQ(verdict[0], d.ajuste ? "Ajustement Espacements       : reussi" : "Ajustement Espacements       : en echec");
}

TEST(Application, EnveloppeExpliciteEtAutomatique) {
  const resultat_cas r = executer_cas(materiaux_ba + section_auto, {}, [] {
    // As a sizing leaves it: the section active, its bars sizeable.
    vek_activer_section("S1");
    vek_declarer_aciers_passifs_dimensionnables_section("S1");
    const int s = vek_get_numero_sc2_section("S1");
    const auto zones = vek_zones_dimensionnables("S1", s);
    const int z = zones.at(1)->get_numero_zone_sc2();
    const zone_store aut = lire(s, z);
    vek_mod_rem_zone_dim_toutes_sollicitations.creer("Rem_zone_dim_toutes_sollicitations", vek_double{});
    vek_double v;
    v.m_double = 0.5;
    vek_mod_rem_zone_dim_toutes_sollicitations.ajouter(v);
    // The automatic zone needs 0.71 cm2 a bar: 10 mm bars.
    v.m_double = 0.71e-4 / aut.p;
    vek_mod_rem_zone_dim_toutes_sollicitations.ajouter(v);
    vek_affecter_aciers_dimensionnes("S1", s);
    bool reussite = false, presence = false;
    bool erco = false;
    vek_ajuster_ferraillages_automatiques("S1", s, reussite, presence, erco);
    if (erco) plt_arreter(1);  // the case then fails on its status
    const zone_store inf = lire(s, zones.at(0)->get_numero_zone_sc2());
    noter(std::to_string(aut.n) + " " + texte_reel(inf.c) + " " + std::to_string(presence) + " " +
          std::to_string(reussite));
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  std::istringstream in(r.donnees);
  int n = 0, presence = 0, reussite = 0;
  double c_inf = 0;
  in >> n >> c_inf >> presence >> reussite;
  EXPECT_EQ(c_inf, 0.5);
  EXPECT_EQ(presence, 1);
  EXPECT_EQ(reussite, 1);
  // Explicit: half of two 20 mm bars, 3.14 cm2, the area of one bar of 14.1 mm.
  EXPECT_EQ(lignes_avec(r.txt, "Ferraillage : INF"),
            (std::vector<std::string>{"Ferraillage : INF - Section d'acier totale necessaire: 4cm2 - diametre "
                                      "minimal:15mm"}));
  const int necessaire = static_cast<int>(std::ceil(n * 0.71));
  const int pourcentage = static_cast<int>(std::ceil(100 * n * a10 / 0.15));
  std::vector<std::string> lignes;
  for (const char* m : {"Dimensionnement enveloppe", "Ferraillage: ", "Section acier necessaire", "Ajustement du",
                        "Resultat final", "Pourcentage"})
    for (const std::string& l : lignes_avec(r.txt, m)) lignes.push_back(l.substr(0, l.find_last_not_of(' ') + 1));
  EXPECT_EQ(lignes, (std::vector<std::string>{
                        "Dimensionnement enveloppe du ferraillage explicite",
                        "Dimensionnement enveloppe du ferraillage automatique", "Dimensionnement enveloppe",
                        "Ferraillage: AUT",
                        "Section acier necessaire     : " + std::to_string(necessaire) + " cm2",
                        "Ajustement du ferraillage : Effectue",
                        "Resultat final dimensionnement automatique : Effectue",
                        "Pourcentage de Ferraillage total : " + std::to_string(pourcentage) + "%"}));
}

}  // namespace

namespace {

// Spacings in whole mm: a prescribed 0.2 m (single precision) is 200 mm, an
// unset spacing is not given.
TEST(Application, EspacementsEnMillimetres) {
  const resultat_cas r = executer_cas(materiaux_ba + section_auto, {}, [] {
    vek_declarer_aciers_passifs_dimensionnables_section("S1");
    const int s = vek_get_numero_sc2_section("S1");
    vek_ferraillage& aut = *vek_zones_dimensionnables("S1", s).at(1);
    aut.m_espacement_max_effectif = double(0.2f);
    aut.m_espacement_min_effectif = vek_par_double_non_renseigne;
    aut.m_espacement_moyen_effectif = 0.0325;
    bool ajuste = false;
    double effective = 0;
    utl_02_debut_puce();
    bool erco = false;
    vek_ajuster_ferraillage_automatique(aut, s, aut.get_numero_zone_sc2(), 1e-6, ajuste, effective, erco);
    if (erco) plt_arreter(1);  // the case then fails on its status
    utl_02_fin_puce();
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(lignes_avec(r.txt, "Espacement "),
            (std::vector<std::string>{"Espacement max effectif      : 200 mm",
                                      "Espacement min effectif      : Non renseigne mm",
                                      "Espacement moyen effectif    : 33 mm"}));
}

}  // namespace

namespace {

// A rectangle 0.3 x 0.5 with a chamfer of 30 mm at one corner, bars laid all
// round it: the chamfer's line is shorter than the smallest spacing (50 mm).
const std::string section_chanfrein =
    "SECT S1 TITR 'Poutre chanfreinee'\n"
    "CONT BETON TITR 'b' MATE C30 POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.3 Z 0 NUME 3 Y 0.3 Z 0.47 NUME 4 Y 0.27 Z 0.5 "
    "NUME 5 Y 0 Z 0.5 FIN_POIN\n"
    "FERR AUT TITR 'a' MATE HA OPTI DISP PERI STRI SELE P_10 FIN_SELE FIN_OPTI FIN_FERR\n"
    "FIN_CONT FIN_SECT\n";

// More bars than the smallest spacing allows (gaps of at most 30 mm, against
// 50 mm): the bars are laid all the same, the spacings reported "en echec",
// and the area placed covers the area needed. The chamfer, shorter than the
// gap, keeps no bar of its own.
TEST(Application, BarresPlusSerreesQueLEspacementMinimal) {
  const resultat_cas r = executer_cas(materiaux_ba + section_chanfrein, {}, [] {
    vek_declarer_aciers_passifs_dimensionnables_section("S1");
    const int s = vek_get_numero_sc2_section("S1");
    vek_ferraillage& aut = *vek_zones_dimensionnables("S1", s).at(0);
    const int z = aut.get_numero_zone_sc2();
    const double longueur = aut.m_longueur_ferraillage;
    const int n = static_cast<int>(std::ceil(longueur / 0.03));
    bool ajuste = true;
    double effective = 0;
    utl_02_debut_puce();
    bool erco = false;
    vek_ajuster_ferraillage_automatique(aut, s, z, n * a10, ajuste, effective, erco);
    if (erco) plt_arreter(1);  // the case then fails on its status
    utl_02_fin_puce();
    const zone_store apres = lire(s, z);
    noter(texte_reel(longueur) + " " + std::to_string(n) + " " + std::to_string(apres.n) + " " +
          std::to_string(ajuste) + " " + texte_reel(effective) + " " + texte_reel(aut.m_espacement_max_effectif));
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  std::istringstream in(r.donnees);
  double longueur = 0, effective = 0, espacement_max = 0;
  int n = 0, places = 0, ajuste = 1;
  in >> longueur >> n >> places >> ajuste >> effective >> espacement_max;
  // The offset line: 0.3 x 0.5 less 2 x 35 mm each way, the chamfer cutting
  // 30 mm less its own offset off two sides.
  ASSERT_GT(longueur, 1.2);
  ASSERT_LT(longueur / n, 0.05);
  EXPECT_EQ(ajuste, 0);
  EXPECT_GE(places, n);
  EXPECT_DOUBLE_EQ(effective, places * a10);
  EXPECT_GE(effective, n * a10);
  EXPECT_LE(espacement_max, longueur / n + 1e-9);
  EXPECT_EQ(lignes_avec(r.txt, "Ajustement Espacements       : en echec").size(), 1u);
  EXPECT_EQ(r.console.find("VEK_Modifier_ferraillage_automatique"), std::string::npos) << r.console;
}

}  // namespace

namespace {

// A beam 0.50 x 0.50 whose automatic bottom zone has these options.
std::string poutre_automatique(const std::string& options) {
  return "SECT S1 TITR 'Poutre'\n"
         "CONT BETON TITR 'b' MATE C30 POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.5 Z 0 NUME 3 Y 0.5 Z 0.5 NUME 4 Y 0 Z 0.5 "
         "FIN_POIN\n"
         "FERR AUT TITR 'a' MATE HA OPTI DISP INFE STRI " +
         options + " FIN_OPTI FIN_FERR\nFIN_CONT FIN_SECT\n";
}

// The zone AUT of S1: its points as "number y z" lines, its diameter (mm).
std::string barres_aut() {
  const vek_zone* z = vek_get_pt_zone_section("S1", vek_get_nombre_zones_section("S1"));
  std::string t = std::to_string(static_cast<int>(std::lround(z->m_diametre_zone * 1000)));
  for (int i = 1; i <= z->m_les_points_zone.nombre(); ++i) {
    const vek_point& p = vek_element<vek_point>(z->m_les_points_zone, i);
    t.append(" ").append(texte_reel(p.m_y)).append("/").append(texte_reel(p.m_z));
  }
  return t;
}

// One DIME twice under the same moment: both give the bars a list ranked
// from the smallest bar gives, whatever the order of SELE (by hand, with the
// positions laid for the largest bar: 6.50 cm2 on d = 0.464 with 12 mm the
// largest, 6.53 cm2 on d = 0.462 with 16 mm; see the e2e case
// dime_sele_ordre).
TEST(Application, MemeDimeDeuxFoisQuelQueSoitLOrdre) {
  const struct {
    std::vector<const char*> ordres;
    const char* label;
    int barres;
  } cas[] = {
      {{"P_10 P_12", "P_12 P_10", "P_12 P_8 P_10"}, "P_12", 6},
      {{"P_10 P_12 P_16", "P_16 P_12 P_10", "P_12 P_16 P_10"}, "P_16", 4},
  };
  const std::string sollicitation =
      "SOLL L1 SECT S1 TITR 'Flexion' REPE GEOM ETAT ELU DURA SITU EXPL SERV POND EFFO G MY 0.12675 TITR 'G' "
      "FIN_EFFO FIN_ETAT FIN_SOLL\n";
  const std::string dime = "DIME S1 SOLL L1 FIN_DIME\n";
  for (const auto& c : cas) {
    std::string premieres;
    for (const char* ordre : c.ordres) {
      const resultat_cas r =
          executer_cas(materiaux_ba + poutre_automatique(std::string("SELE ") + ordre + " FIN_SELE") + sollicitation +
                           dime + dime,
                       {}, [] { noter(barres_aut()); });
      ASSERT_EQ(r.statut, 0) << ordre << r.console;
      EXPECT_EQ(lignes_avec(r.txt, "Label acier optimal"),
                std::vector<std::string>(2, joindre("Label acier optimal          : ", c.label)))
          << ordre;
      const std::vector<std::string> nombres = lignes_avec(r.txt, "Nombre aciers places");
      ASSERT_EQ(nombres.size(), 2u) << ordre;
      for (const std::string& l : nombres)
        EXPECT_EQ(l.substr(0, l.find_last_not_of(' ') + 1),
                  joindre("Nombre aciers places         : ", std::to_string(c.barres)));
      // The positions too, up to the last digit (their numbers apart).
      if (premieres.empty()) premieres = r.donnees;
      EXPECT_EQ(r.donnees, premieres) << ordre;
    }
  }
}

// The spacings' verdict follows the bars laid: a bar that stands on the
// section's positions, whose gaps (0.228 / 2 = 0.114 m) break E_MI 0.2, is
// not "ajuste".
TEST(Application, VerdictDesEspacementsDesPositionsGardees) {
  const std::string section =
      "SECT S1 TITR 'Poutre'\n"
      "CONT BETON TITR 'b' MATE C30 POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.3 Z 0 NUME 3 Y 0.3 Z 0.5 NUME 4 Y 0 Z 0.5 "
      "FIN_POIN\n"
      "FERR AUT TITR 'a' MATE HA OPTI DISP INFE STRI E_MI 0.2 SELE P_12 P_10 FIN_SELE FIN_OPTI FIN_FERR\n"
      "FIN_CONT FIN_SECT\n";
  const resultat_cas r = ajuster(0.7e-4, section, 0);
  ASSERT_EQ(r.statut, 0) << r.console;
  const donnees_ajustement d = lire_donnees(r.donnees);
  EXPECT_EQ(d.avant, 3);
  EXPECT_EQ(d.apres, 3);
  EXPECT_EQ(d.ajuste, 0);
  EXPECT_EQ(d.diametre, 0.01);
}

}  // namespace
