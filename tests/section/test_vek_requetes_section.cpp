// Queries of a section by its name: answers on a section read by "SECT" and on
// sections built in the test, the answer or exact stop for a name that no
// section bears, the tendon limit stress, the design situations of the
// materials, and the gross-section frame against the polygons' own centroid
// and principal angle.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "commun/arrets.hpp"
#include "services_test.hpp"

namespace {

// Section-level tendon group P1; outline C1 holding the hollow E1 and the
// tendon group P2 (tendons 1 and 2).
const std::string section_req =
    "SECT REQ_S TITR 's' PREC P1 TITR 'p1' MATE T1860 AIRE 150 POIN NUME 31 Y 2.5 Z 0.5 FIN_POIN FIN_PREC "
    "CONT C1 TITR 'c1' MATE BP " +
    carre(0, 0, 2, 11) + "EVID E1 TITR 'e1' " + carre(0.25, 0.25, 0.5, 21) +
    "FIN_EVID PREC P2 TITR 'p2' MATE T1860 AIRE 150 POIN NUME 1 Y 1.25 Z 0.25 NUME 2 Y 1.5 Z 0.25 FIN_POIN "
    "FIN_PREC FIN_CONT FIN_SECT FIN_VEK\n";

class RequetesTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    if (vek_existe_section("REQ_S")) return;
    ASSERT_FALSE(executer(section_req)) << console_;
  }
};

TEST_F(RequetesTest, ZonesDeLaSectionParNomEtParPosition) {
  const vek_nom_32 s = "REQ_S";
  EXPECT_TRUE(vek_existe_section(s));
  EXPECT_EQ(vek_get_pt_contour_externe(s), zone_nommee("REQ_S", "C1"));
  for (const char* nom : {"P1", "P2", "C1"}) EXPECT_TRUE(vek_existe_precontrainte_section(s, nom)) << nom;
  for (const char* nom : {"E1", "P3", "p1"}) EXPECT_FALSE(vek_existe_precontrainte_section(s, nom)) << nom;
  EXPECT_EQ(vek_get_nombre_type_zone_section(s, 1001, false), 1);
  EXPECT_EQ(vek_get_nombre_type_zone_section(s, 1001, true), 2);
  EXPECT_EQ(vek_get_nombre_type_zone_section(s, 1004, false), 1);
  EXPECT_EQ(vek_get_nombre_type_zone_section(s, 1004, true), 2);
  EXPECT_EQ(vek_get_nombre_type_zone_section(s, 1003, true), 0);
  EXPECT_TRUE(vek_existe_zone_section(s, "E1", 1001));
  EXPECT_FALSE(vek_existe_zone_section(s, "E1", 1004));
  EXPECT_TRUE(vek_existe_zone_section(s, "C1", 1001));
  EXPECT_TRUE(vek_existe_zone_section(s, "P2", 1004));
  EXPECT_FALSE(vek_existe_zone_section(s, "P2", 1001));
  // The flat list: P1, then C1's descendants, then C1.
  ASSERT_EQ(vek_get_nombre_zones_section(s), 4);
  const char* ordre[] = {"P1", "E1", "P2", "C1"};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(vek_get_pt_zone_section(s, i), zone_nommee("REQ_S", ordre[i - 1])) << i;
    EXPECT_EQ(vek_get_pt_nom_zone_section(s, ordre[i - 1]), zone_nommee("REQ_S", ordre[i - 1])) << i;
  }
  EXPECT_EQ(vek_get_pt_nom_zone_section(s, "ZZ"), nullptr);
  const resultat_processus hors = executer_dans_processus([&] { vek_get_pt_zone_section(s, 5); });
  EXPECT_EQ(hors.statut, 1);
  EXPECT_NE(hors.sortie.find("Vector_lire : lecture impossible"), std::string::npos) << hors.sortie;
}

TEST_F(RequetesTest, CablesMateriauxEtPositions) {
  const vek_nom_32 s = "REQ_S";
  EXPECT_TRUE(vek_est_section_precontrainte(s));
  EXPECT_TRUE(vek_existe_cable_section(s, "P2", 2));
  EXPECT_FALSE(vek_existe_cable_section(s, "P2", 3));
  EXPECT_TRUE(vek_existe_cable_section(s, "P1", 31));
  EXPECT_FALSE(vek_existe_cable_section(s, "P1", 1));
  EXPECT_FALSE(vek_existe_cable_section(s, "C1", 1));
  const uef_vector& cables_p2 = static_cast<const vek_precontrainte*>(zone_nommee("REQ_S", "P2"))->m_les_cables;
  EXPECT_EQ(vek_get_numero_sc2_cable_section(s, "P2", 2), vek_element<vek_cable>(cables_p2, 2).m_numero_zone_sc2);
  EXPECT_EQ(vek_get_numero_sc2_cable_section(s, "P1", 31), zones_sc2("REQ_S", "P1")[0]);
  const resultat_processus absent = executer_dans_processus([&] { vek_get_numero_sc2_cable_section(s, "P2", 3); });
  EXPECT_EQ(absent.statut, 1);
  EXPECT_EQ(absent.sortie, console_impossible("VEK_Get_numero_SC2_cable_section : Cas impossible 2"));

  EXPECT_EQ(vek_get_nom_materiau_principal_section(s).trim(), "BP");
  // Distinct names in the order of the flat list (the hollow has none).
  ASSERT_EQ(vek_get_nombre_materiau_section(s), 2);
  EXPECT_EQ(vek_get_nom_materiau_section(s, 1).trim(), "T1860");
  EXPECT_EQ(vek_get_nom_materiau_section(s, 2).trim(), "BP");
  EXPECT_EQ(vek_get_nom_materiau_zone_section(s, 4).trim(), "BP");
  const resultat_processus sans = executer_dans_processus([&] { vek_get_nom_materiau_zone_section(s, 2); });
  EXPECT_EQ(sans.statut, 1);
  EXPECT_EQ(sans.sortie, console_impossible("VEK_Get_nom_materiau_zone_section : cas impossible 2"));

  // Outlines around a point, by position in the flat list (never a hollow).
  EXPECT_EQ(vek_liste_zones_contours_section_autour_pt(s, 1.0, 1.0), (std::vector<int>{2147483647, 4}));
  EXPECT_EQ(vek_liste_zones_contours_section_autour_pt(s, 0.5, 0.5), (std::vector<int>{2147483647, 4}));
  EXPECT_EQ(vek_liste_zones_contours_section_autour_pt(s, 3.0, 0.5), (std::vector<int>{2147483647}));

  EXPECT_FALSE(vek_est_section_ferraillee(s));
  EXPECT_FALSE(vek_est_section_ferraillage_dimensionnable(s));
  // No steel zone at section level: the container's kind of stop, console only.
  const resultat_processus charpente = executer_dans_processus([&] { vek_get_pt_charpente_externe(s); });
  EXPECT_EQ(charpente.statut, 1);
  EXPECT_EQ(charpente.sortie, console_impossible("Vek_Get_pt_charpente_externe : Cas impossible"));
}

TEST_F(RequetesTest, NomQuAucuneSectionNePorte) {
  const vek_nom_32 x = "INCONNUE";
  EXPECT_FALSE(vek_existe_section(x));
  EXPECT_EQ(vek_get_pt_section(x), nullptr);
  EXPECT_EQ(vek_get_numero_sc2_section(x), 2147483647);
  EXPECT_EQ(vek_liste_zones_contours_section_autour_pt(x, 0, 0), std::vector<int>{2147483647});
  const std::array<vek_nom_32, 1> noms = {"A"};
  const plan zero = {0, 0, 0};
  std::array<double, 3> table{};
  struct cas {
    std::function<void()> requete;
    const char* message;
  };
  const cas table_cas[] = {
      {[&] { vek_est_section_precontrainte(x); }, "VEK_Est_section_precontrainte : Cas impossible"},
      {[&] { vek_get_nom_materiau_principal_section(x); },
       "VEK_Get_nom_materiau_principal_section :  Cas impossible 1"},
      {[&] { vek_get_nombre_zones_section(x); }, "VEK_Get_Nombre_zones_section :  Cas impossible 1"},
      {[&] { vek_get_pt_zone_section(x, 1); }, "VEK_Get_nom_materiau_section :  Cas impossible 1"},
      {[&] { vek_get_pt_nom_zone_section(x, "A"); }, "VEK_Get_nom_materiau_section :  Cas impossible 1"},
      {[&] { vek_existe_situation_section(x, "EXPLOITATION_SERVICE"); },
       "VEK_Existe_situation_section : cas impossible 2: prevenir le gestionnaire"},
      {[&] { vek_existe_etat_limite_situation_section(x, "EXPLOITATION_SERVICE", "ELS_CAR"); },
       "VEK_Existe_situation : cas impossible 2: prevenir le gestionnaire"},
      {[&] { vek_existe_zone_section(x, "A", 1001); }, "VEK_Existe_precontrainte_section : Cas impossible"},
      {[&] { vek_existe_precontrainte_section(x, "A"); }, "VEK_Existe_precontrainte_section : Cas impossible"},
      {[&] { vek_existe_cable_section(x, "A", 1); }, "VEK_Existe_cable_section : Cas impossible 1"},
      {[&] { vek_get_numero_sc2_cable_section(x, "A", 1); }, "VEK_Get_numero_SC2_cable_section : Cas impossible 1"},
      {[&] { vek_contrainte_limite_precontrainte_section(x, "A"); },
       "VEK_Get_nom_materiau_section :  Cas impossible 1"},
      {[&] { vek_est_section_ferraillage_dimensionnable(x); }, "VEK_Est_section_ferraillee : Cas impossible"},
      {[&] { vek_est_section_ferraillee(x); }, "VEK_Est_section_ferraillee : Cas impossible"},
      {[&] { vek_declarer_aciers_passifs_dimensionnables_section(x); }, "VEK_Existe_cable_section : Cas impossible 1"},
      {[&] { vek_get_nombre_type_zone_section(x, 1001, true); }, "VEK_Get_Nombre_type_zone_section : Cas impossible"},
      {[&] { vek_get_pt_contour_externe(x); }, "Vek_Get_pt_contour_externe : Cas impossible"},
      {[&] { vek_get_pt_charpente_externe(x); }, "Vek_Get_pt_charpente_externe : Cas impossible"},
      {[&] { vek_existe_morphologie_section(x); }, "Vek_Existe_morphologie : Cas impossible 1"},
      {[&] { vek_get_pt_morphologie(x); }, "Vek_Get_pt_Morphologie : Cas impossible 1"},
      {[&] { vek_get_nombre_materiau_section(x); }, "VEK_Get_Nombre_matreriau_section :  Cas impossible 1"},
      {[&] { vek_get_nom_materiau_section(x, 1); }, "VEK_Get_nom_materiau_section :  Cas impossible 1"},
      {[&] { vek_get_nom_materiau_zone_section(x, 1); }, "VEK_Get_nom_materiau_zone_section :  Cas impossible 1"},
      {[&] { vek_get_repere_brut_section(x); }, "VEK_Get_repere_brut_section : Cas impossible"},
      // The construction phases name their operation.
      {[&] { vek_activer_section(x); }, "VEK_Activer_section : Cas impossible"},
      {[&] { vek_desactiver_section(x); }, "VEK_Desactiver_section : Cas impossible"},
      {[&] { vek_desactiver_cables_section(x); }, "VEK_Desactiver_cables_section : Cas impossible"},
      {[&] { vek_activer_recursivement_zones_phase(x, false, noms); },
       "VEK_Activer_recursivement_zones_phase : Cas impossible"},
      {[&] { vek_completer_etats_zones_phase(x, noms, {}); }, "VEK_Completer_etats_zones_phase : Cas impossible"},
      {[&] { vek_cumul_deformees_zones_phase_dans_etat(x, zero); },
       "VEK_Cumul_deformees_zones_phase_dans_etat : Cas impossible"},
      {[&] { vek_cumul_deformees_zones_phase(x, noms, zero, table); },
       "VEK_Cumul_deformees_zones_phase : Cas impossible"},
      {[&] { vek_lister_zones_actives(x); }, "VEK_Lister_zones_actives : Cas impossible"},
  };
  for (const cas& c : table_cas) {
    const resultat_processus r = executer_dans_processus(c.requete);
    EXPECT_EQ(r.statut, 1) << c.message;
    EXPECT_EQ(r.sortie, console_impossible(c.message));
  }
  // vek_assert writes into the error file too; uef_assert does not.
  const std::string fichier = erreurs();
  EXPECT_NE(fichier.find(console_impossible("VEK_Lister_zones_actives : Cas impossible")), std::string::npos);
  EXPECT_NE(fichier.find("Vek_Get_pt_charpente_externe"), std::string::npos);
  EXPECT_EQ(fichier.find("Vek_Get_pt_charpente_externe"), fichier.rfind("Vek_Get_pt_charpente_externe"));
}

// A section of tendon groups alone has no main material: it is refused at
// "FIN_SECT" (it stays registered, as a failed section does, and the run
// stops after its command); the query itself still treats it as impossible.
TEST_F(RequetesTest, SectionDeCablesSansMateriauPrincipal) {
  ASSERT_TRUE(
      executer("SECT REQ_CABLES TITR 's' PREC P TITR 'p' MATE T1860 AIRE 150 POIN NUME 1 Y 0 Z 0 FIN_POIN "
               "FIN_PREC FIN_SECT FIN_VEK\n"))
      << console_;
  const std::string refus =
      "      -  La section REQ_CABLES ne comporte aucun contour ni aucune charpente : pas de materiau principal";
  EXPECT_NE(console_.find("\n" + refus + "\n"), std::string::npos) << console_;
  const resultat_processus r = executer_dans_processus([] { vek_get_nom_materiau_principal_section("REQ_CABLES"); });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, console_impossible("VEK_Get_nom_materiau_principal_section :  Cas impossible 2"));
  EXPECT_EQ(vek_get_pt_contour_externe("REQ_CABLES"), nullptr);
}

TEST_F(RequetesTest, ContrainteLimiteDesCables) {
  // min(0.9 fp0,1k, 0.8 fpk) of the strengths as written (EN 1992-1-1,
  // 5.10.2.1): min(0.9 x 1640, 0.8 x 1860) = min(1476, 1488).
  EXPECT_DOUBLE_EQ(vek_contrainte_limite_precontrainte_section("REQ_S", "P1").valeur, 1476.0);
  EXPECT_DOUBLE_EQ(vek_contrainte_limite_precontrainte_section("REQ_S", "P2").valeur, 1476.0);
  // Where 0.8 fpk is the smaller.
  if (!est_renseigne_integer(vek_get_materiau_numero_sc2("T1770"))) ajouter_acier_precontrainte("T1770", 1770, 1600);
  ASSERT_FALSE(
      executer("SECT REQ_T1770 TITR 's' PREC P TITR 'p' MATE T1770 AIRE 150 POIN NUME 1 Y 0 Z 0 FIN_POIN "
               "FIN_PREC PREC Q TITR 'q' MATE LOI AIRE 150 POIN NUME 2 Y 1 Z 0 FIN_POIN FIN_PREC "
               "CONT C TITR 'c' MATE LOI " + carre(-1, -1, 3, 11) + "FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  // min(0.9 x 1600, 0.8 x 1770) = min(1440, 1416).
  EXPECT_DOUBLE_EQ(vek_contrainte_limite_precontrainte_section("REQ_T1770", "P").valeur, 1416.0);
  // No prestressing steel, or no such zone: no limit.
  EXPECT_FALSE(est_renseigne_double(vek_contrainte_limite_precontrainte_section("REQ_T1770", "Q").valeur));
  EXPECT_FALSE(est_renseigne_double(vek_contrainte_limite_precontrainte_section("REQ_S", "C1").valeur));
  EXPECT_FALSE(est_renseigne_double(vek_contrainte_limite_precontrainte_section("REQ_S", "ZZ").valeur));
}

// A user material with the situation "EXPLOITATION_SERVICE" holding those limit states.
void materiau_avec_situation(const char* nom, std::initializer_list<const char*> etats) {
  if (est_renseigne_integer(vek_get_materiau_numero_sc2(nom))) return;
  vek_materiau_generique m;
  m.set_nom_materiau(nom);
  m.set_type_materiau(vek_par_materiau_type_specifique);
  m.set_numero_materiau_sc2(vek_mod_les_materiaux.nombre() + 1);
  m.m_les_situations.creer("Situations", vek_situation_materiau_generique{});
  vek_situation_materiau_generique s;
  s.set_label_situation("EXPLOITATION_SERVICE");
  s.set_type_situation_projet(vek_par_situation_exploitation_service);
  for (const char* e : etats) {
    int numero = 0;
    s.ajouter_etat_limite(numero, e);
  }
  m.ajouter_situation_materiau(s);
  vek_mod_les_materiaux.ajouter(m);
}

TEST_F(RequetesTest, SituationsEtEtatsLimitesDeTousLesMateriaux) {
  materiau_avec_situation("SIT_A", {"ELS_CAR", "ELU_DURABLE"});
  materiau_avec_situation("SIT_B", {"ELU_DURABLE"});
  ASSERT_FALSE(executer("SECT REQ_SIT TITR 's' CONT ZA TITR 'a' MATE SIT_A " + carre(0, 0, 1, 1) +
                        "FIN_CONT CONT ZB TITR 'b' MATE SIT_B " + carre(2, 0, 1, 5) + "FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  const vek_nom_32 s = "REQ_SIT";
  EXPECT_TRUE(vek_existe_situation_section(s, "EXPLOITATION_SERVICE"));
  EXPECT_FALSE(vek_existe_situation_section(s, "ACCIDENT"));
  EXPECT_TRUE(vek_existe_etat_limite_situation_section(s, "EXPLOITATION_SERVICE", "ELU_DURABLE"));
  EXPECT_FALSE(vek_existe_etat_limite_situation_section(s, "EXPLOITATION_SERVICE", "ELS_CAR"));
  EXPECT_FALSE(vek_existe_etat_limite_situation_section(s, "ACCIDENT", "ELU_DURABLE"));
  // Every material is asked, also after a false answer: a second name that
  // no material bears stops the run in the materials' lookup.
  auto apres_faux = [&](const std::function<void()>& question) {
    return executer_dans_processus([&] {
      uef_vector& noms = vek_get_pt_section(s)->m_tous_les_materiaux_de_la_section;
      vek_nom n;
      n.m_nom = "SIT_B";
      noms.remplacer(1, n);
      n.m_nom = "ABSENT";
      noms.remplacer(2, n);
      question();
    });
  };
  for (const resultat_processus& r :
       {apres_faux([&] { vek_existe_etat_limite_situation_section(s, "EXPLOITATION_SERVICE", "ELS_CAR"); }),
        apres_faux([&] { vek_existe_situation_section(s, "ACCIDENT"); })}) {
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.sortie, console_impossible("VEK_Get_pt_materiau: Cas impossible"));
  }
  // A section without any material name answers true.
  vek_section& vide = section_enregistree("REQ_SANS_MATERIAU");
  bool erco = false;
  vide.lister_zones(erco);
  vide.lister_materiaux();
  EXPECT_TRUE(vek_existe_etat_limite_situation_section("REQ_SANS_MATERIAU", "ACCIDENT", "ELS_CAR"));
  EXPECT_TRUE(vek_existe_situation_section("REQ_SANS_MATERIAU", "ACCIDENT"));
}

TEST_F(RequetesTest, Morphologie) {
  vek_section& s = *vek_get_pt_section("REQ_S");
  EXPECT_FALSE(vek_existe_morphologie_section("REQ_S"));
  EXPECT_EQ(vek_get_pt_morphologie("REQ_S"), &s.m_morphologie);
  s.m_morphologie.m_le_nom_section = "REQ_S";
  EXPECT_TRUE(vek_existe_morphologie_section("REQ_S"));
  s.m_morphologie.m_le_nom_section = vek_par_chaine_non_renseigne;
}

// Section-level steel zone K and outline C holding the reinforcement zones F1
// (not sizeable) and F2 (sizeable), built in the test.
TEST_F(ServicesTest, CharpenteEtFerraillagesDUneSectionConstruite) {
  vek_section& s = section_enregistree("REQ_ARMEE");
  const int sec = s.get_numero_section_sc2();
  vek_zone& k = zone_attachee(s, s, "CHAR", "K");
  k.m_type_zone_sc2 = sc2_par_profil;
  vek_zone& c = zone_attachee(s, s, "CONT", "C");
  c.m_type_zone_sc2 = sc2_par_contour;
  auto& f1 = static_cast<vek_ferraillage&>(zone_attachee(c, s, "FERR", "F1"));
  auto& f2 = static_cast<vek_ferraillage&>(zone_attachee(c, s, "FERR", "F2"));
  f1.m_dimensionnable = false;
  zone_store_un_point(sec, f1.get_numero_zone_sc2(), sc2_par_semis, 1, 0.1, 0.1, sc2_par_sans_mere);
  zone_store_un_point(sec, f2.get_numero_zone_sc2(), sc2_par_semis, 2, 0.2, 0.1, sc2_par_sans_mere);
  bool erco = false;
  s.lister_zones(erco);
  const vek_nom_32 nom = "REQ_ARMEE";
  EXPECT_EQ(vek_get_pt_charpente_externe(nom), &k);
  EXPECT_EQ(vek_get_pt_contour_externe(nom), &c);
  EXPECT_EQ(vek_get_nombre_type_zone_section(nom, 1003, false), 1);
  EXPECT_TRUE(vek_est_section_ferraillee(nom));
  EXPECT_TRUE(vek_est_section_ferraillage_dimensionnable(nom));
  vek_declarer_aciers_passifs_dimensionnables_section(nom);
  sc2_ier ier{};
  bool d1 = true, d2 = false;
  sc2_lire_dimensionnable(sec, f1.get_numero_zone_sc2(), d1, ier);
  sc2_lire_dimensionnable(sec, f2.get_numero_zone_sc2(), d2, ier);
  EXPECT_FALSE(d1);
  EXPECT_TRUE(d2);
  f2.m_dimensionnable = false;
  EXPECT_FALSE(vek_est_section_ferraillage_dimensionnable(nom));
  EXPECT_TRUE(vek_est_section_ferraillee(nom));
}

// ---- The gross-section frame

// Area, first moments and second moments of a polygon (y, z), counter-clockwise.
struct moments {
  double a = 0, sy = 0, sz = 0, iyy = 0, izz = 0, iyz = 0;  // sy = int z, sz = int y; iyy = int z2, izz = int y2
};
moments polygone(const std::vector<std::pair<double, double>>& p) {
  moments m;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto [y1, z1] = p[i];
    const auto [y2, z2] = p[(i + 1) % p.size()];
    const double c = y1 * z2 - y2 * z1;
    m.a += c / 2;
    m.sz += (y1 + y2) * c / 6;
    m.sy += (z1 + z2) * c / 6;
    m.izz += (y1 * y1 + y1 * y2 + y2 * y2) * c / 12;
    m.iyy += (z1 * z1 + z1 * z2 + z2 * z2) * c / 12;
    m.iyz += (y1 * z2 + 2 * y1 * z1 + 2 * y2 * z2 + y2 * z1) * c / 24;
  }
  return m;
}
moments operator+(moments a, const moments& b) {
  return {a.a + b.a, a.sy + b.sy, a.sz + b.sz, a.iyy + b.iyy, a.izz + b.izz, a.iyz + b.iyz};
}
moments operator-(moments a, const moments& b) {
  return {a.a - b.a, a.sy - b.sy, a.sz - b.sz, a.iyy - b.iyy, a.izz - b.izz, a.iyz - b.iyz};
}
// Centroid and principal angle: the angle from y towards z of the axes in
// which the centroidal product of inertia vanishes, tan 2a = 2 Iyz / (Iz - Iy).
std::array<double, 3> repere(const moments& m) {
  const double yg = m.sz / m.a, zg = m.sy / m.a;
  const double iy = m.iyy - m.a * zg * zg, iz = m.izz - m.a * yg * yg, iyz = m.iyz - m.a * yg * zg;
  const double alpha = 0.5 * std::atan(2 * iyz / (iz - iy));
  // In the turned axes the product of inertia is zero.
  EXPECT_NEAR(iyz * std::cos(2 * alpha) - (iz - iy) / 2 * std::sin(2 * alpha), 0, 1e-15);
  return {yg, zg, alpha};
}

const std::vector<std::pair<double, double>> l_forme = {{0, 0},       {0.75, 0}, {0.75, 0.25},
                                                        {0.25, 0.25}, {0.25, 1}, {0, 1}};
const std::vector<std::pair<double, double>> creux = {{0.0625, 0.5}, {0.1875, 0.5}, {0.1875, 0.625}, {0.0625, 0.625}};
const std::vector<std::pair<double, double>> rectangle = {{1.5, 0.5}, {2, 0.5}, {2, 0.75}, {1.5, 0.75}};

std::string points(const std::vector<std::pair<double, double>>& p, int n) {
  std::string s = "POIN ";
  for (const auto& [y, z] : p)
    s += "NUME " + std::to_string(n++) + " Y " + std::to_string(y) + " Z " + std::to_string(z) + " ";
  return s + "FIN_POIN ";
}

class RepereTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    if (vek_existe_section("REP_L")) return;
    // The L-shaped outline L with its hollow H, and the outline R.
    ASSERT_FALSE(executer("SECT REP_L TITR 's' CONT L TITR 'l' MATE LOI " + points(l_forme, 1) + "EVID H TITR 'h' " +
                          points(creux, 11) + "FIN_EVID FIN_CONT CONT R TITR 'r' MATE LOI " + points(rectangle, 21) +
                          "FIN_CONT FIN_SECT FIN_VEK\n"))
        << console_;
    // The outline O holding the nested outline N and the hollow V.
    ASSERT_FALSE(executer("SECT REP_N TITR 's' CONT O TITR 'o' MATE LOI " + carre(0, 0, 1, 1) +
                          "CONT N TITR 'n' MATE LOI " + carre(0.25, 0.25, 0.25, 5) + "FIN_CONT EVID V TITR 'v' " +
                          carre(0.625, 0.625, 0.25, 9) + "FIN_EVID FIN_CONT FIN_SECT FIN_VEK\n"))
        << console_;
  }
  static void attendre_repere(const std::array<double, 3>& obtenu, const std::array<double, 3>& attendu) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(obtenu[k], attendu[k], 1e-12) << k;
  }
  // The activity of every store zone of the section, as (L, H, R).
  static std::vector<bool> activite() {
    const int sec = vek_get_numero_sc2_section("REP_L");
    std::vector<bool> r;
    for (const char* z : {"L", "H", "R"}) r.push_back(active(sec, zone_nommee("REP_L", z)->get_numero_zone_sc2()));
    return r;
  }
};

TEST_F(RepereTest, SectionEntiereEtRestreinte) {
  const moments l = polygone(l_forme) - polygone(creux), r = polygone(rectangle);
  const vek_nom_32 s = "REP_L";
  // A load frame set earlier changes nothing: the frame is in the section's own axes.
  sc2_ier ier{};
  sc2_fixer_repere_sollicitation(vek_get_numero_sc2_section(s), 0.3, 0.2, 0.5, ier);
  const std::array<double, 3> entiere = repere(l + r);
  EXPECT_GT(std::abs(entiere[2]), 0.1);  // an unsymmetric section
  attendre_repere(vek_get_repere_brut_section(s), entiere);
  EXPECT_EQ(activite(), (std::vector<bool>{true, true, true}));

  attendre_repere(vek_get_repere_brut_section(s, vek_nom_32("L")), repere(l));
  EXPECT_EQ(activite(), (std::vector<bool>{true, true, false}));
  attendre_repere(vek_get_repere_brut_section(s, vek_nom_32("R")), repere(r));
  EXPECT_EQ(activite(), (std::vector<bool>{false, false, true}));

  // A list of names; the single name wins over it.
  uef_vector liste;
  vek_nom n;
  n.m_nom = "L";
  liste.ajouter(n);
  attendre_repere(vek_get_repere_brut_section(s, std::nullopt, &liste), repere(l));
  EXPECT_EQ(activite(), (std::vector<bool>{true, true, false}));
  n.m_nom = "R";
  liste.ajouter(n);
  attendre_repere(vek_get_repere_brut_section(s, std::nullopt, &liste), entiere);
  attendre_repere(vek_get_repere_brut_section(s, vek_nom_32("R"), &liste), repere(r));
  EXPECT_EQ(activite(), (std::vector<bool>{false, false, true}));
  attendre_repere(vek_get_repere_brut_section(s), entiere);
  EXPECT_EQ(activite(), (std::vector<bool>{true, true, true}));
}

TEST_F(RepereTest, ZoneImbriqueeNommeeSeule) {
  const vek_nom_32 s = "REP_N";
  const int sec = vek_get_numero_sc2_section(s);
  const int o = zone_nommee("REP_N", "O")->get_numero_zone_sc2();
  const int n = zone_nommee("REP_N", "N")->get_numero_zone_sc2();
  const int v = zone_nommee("REP_N", "V")->get_numero_zone_sc2();
  // The activation alone: the nested zone, not its store mother.
  vek_activer_section(s);
  vek_desactiver_section(s);
  zone_nommee("REP_N", "N")->activer_zone_recursive(sec, plan{0, 0, 0}, false);
  EXPECT_TRUE(active(sec, n));
  EXPECT_FALSE(active(sec, o));
  EXPECT_FALSE(active(sec, v));
  // The frame query on it stops in the store: an active zone whose mother is
  // inactive; a hollow alone has no stiffness.
  struct cas {
    const char* zone;
    const char* erreur;
  };
  for (const cas& c : {cas{"N", "ERR_MERE_INACTIVE"}, cas{"V", "ERR_E_SX_NUL"}}) {
    const resultat_processus r = executer_dans_processus([&] {
      sc2_err_afficher_erreur_et_arreter();
      vek_get_repere_brut_section(s, vek_nom_32(c.zone));
    });
    EXPECT_EQ(r.statut, 1) << c.zone;
    EXPECT_NE(r.sortie.find(std::string(" Erreur : ") + c.erreur), std::string::npos) << r.sortie;
  }
}

}  // namespace
