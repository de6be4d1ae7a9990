// Operations of the zone classes on zones built in the test: defaults and
// initialisation, handles, mirroring of partial zones, spreading of bars,
// groups of bars, the bar parameter, geometry, queries and the gross
// properties that the store computes for registered outlines.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "commun/capture.hpp"
#include "commun/textes_test.hpp"
#include "section_test.hpp"

namespace {

void ajouter(vek_zone& z, std::initializer_list<point_lu> l) {
  bool erco = false;
  for (const auto& p : l) {
    vek_point q;
    q.m_numero_point = p.numero;
    q.m_y = p.y;
    q.m_z = p.z;
    z.ajouter_point_zone(q, erco);
  }
  EXPECT_FALSE(erco);
}

// Shoelace area of a polygon.
double aire(const std::vector<point_lu>& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    s += a.y * b.z - b.y * a.z;
  }
  return s / 2;
}

TEST_F(SectionTest, ValeursParDefautEtInitialisation) {
  vek_section& s = nouvelle_section("DEF");
  EXPECT_EQ(vek_allouer_zone<vek_section>().get_nom_zone().trim(), "Non R");
  EXPECT_EQ(vek_allouer_zone<vek_contour>().get_titre_zone().trim(), "Non Renseignee");
  EXPECT_FALSE(est_renseigne_integer(vek_allouer_zone<vek_contour>().get_symetrie()));
  EXPECT_FALSE(est_renseigne_integer(vek_allouer_zone<vek_contour>().get_forme_zone()));
  const vek_ferraillage& f = vek_allouer_zone<vek_ferraillage>();
  EXPECT_EQ(f.m_type_ferraillage, 1);
  EXPECT_TRUE(f.m_dimensionnable);
  EXPECT_EQ(f.m_cardinalite_groupe, 1);
  EXPECT_FALSE(est_renseigne_integer(s.get_numero_zone_sc2(true)));
  const resultat_processus r = executer_dans_processus([&] { s.get_numero_zone_sc2(); });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, "  Get_Numero_zone_SC2 : Cas impossible\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  vek_zone& a = zone_attachee(s, s, "CONT", "A");
  vek_zone& b = zone_attachee(a, s, "EVID", "B");
  EXPECT_EQ(a.get_numero_zone_sc2(), 1);
  EXPECT_EQ(b.get_numero_zone_sc2(), 2);
  EXPECT_EQ(a.m_numero_mere_zone_sc2, sc2_par_sans_mere);
  EXPECT_EQ(b.m_numero_mere_zone_sc2, 1);
  EXPECT_EQ(b.get_numero_section_sc2(), s.get_numero_section_sc2());
  EXPECT_EQ(b.m_les_points_zone.label(), chaine<32>("B").str() + "m_les_points");
  std::string sortie = executer_dans_processus([&] { vek_initialiser_zone(a, "A", s, s); }).sortie;
  EXPECT_NE(sortie.find("Zone deja initialisee"), std::string::npos);
  sortie = executer_dans_processus([&] { vek_initialiser_zone_gene(s, "S", s, s); }).sortie;
  EXPECT_NE(sortie.find("VEK_Initialiser_zone_gene : Cas impossible"), std::string::npos);
}

TEST_F(SectionTest, PoigneesDeZones) {
  vek_section& s = nouvelle_section("POIG");
  vek_zone& a = zone_attachee(s, s, "CONT", "A");
  zone_attachee(s, s, "CONT", "a");
  vek_zone& a2 = vek_allouer_zone<vek_contour>();
  a2.set_nom_zone("A");
  vek_zone_generalisee_pointeur h;
  h.pt_zone = &a2;
  s.m_les_zones.ajouter(h);
  EXPECT_EQ(vek_pointeur_zone(s.m_les_zones, "A").pt_zone, &a);  // the first of two
  EXPECT_EQ(vek_pointeur_zone(uef_vector{}, "A").pt_zone, nullptr);
  EXPECT_EQ(vek_pointeur_zone(s.m_les_zones, chaine<40>("A").str()).pt_zone, &a);  // blanks beyond 32
  // A copy of a list designates the same zones.
  uef_vector copie = s.m_les_zones;
  vek_zone_de(vek_zone_liste(copie, 1))->m_diametre_zone = 7;
  EXPECT_EQ(a.m_diametre_zone, 7);
  vek_supprimer_zone(s.m_les_zones, "A");
  EXPECT_EQ(vek_pointeur_zone(s.m_les_zones, "A").pt_zone, &a2);
  EXPECT_EQ(a.get_nom_zone().trim(), "A");  // unlinked, not destroyed
  const std::string sortie = executer_dans_processus([] {
                               uef_vector vide;
                               vek_supprimer_zone(vide, "ZZ");
                             }).sortie;
  EXPECT_EQ(sortie, "  Vek_Supprimer_zone : nom zone incorrect :ZZ\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  EXPECT_EQ(vek_cp_pointeur_zone(vek_point{}).pt_zone, nullptr);
}

TEST_F(SectionTest, SymetrieYDUnDemiContour) {
  vek_section& s = nouvelle_section("SYMY", vek_par_symetrie_y);
  vek_zone& z = zone_attachee(s, s, "CONT", "C");
  ajouter(z, {{1, 0.2, 0}, {2, 0.2, 0.4}, {3, -0.2, 0.4}, {4, -0.2, 0}});
  bool erco = false;
  const std::vector<int> liste = z.symetriser_zone_partielle(vek_par_symetrie_y, erco);
  EXPECT_FALSE(erco);
  EXPECT_EQ(liste, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  const auto p = points_zone(z);
  ASSERT_EQ(p.size(), 6u);
  EXPECT_EQ(p[4].numero, 10002);
  EXPECT_EQ(p[4].y, -0.2);
  EXPECT_EQ(p[4].z, -0.4);
  EXPECT_EQ(p[5].numero, 10001);
  const vek_point p3 = vek_element<vek_point>(z.m_les_points_zone, 3);
  EXPECT_EQ(p3.m_numero_point_sym_cible, 10002);
  EXPECT_EQ(p3.m_ix_point_sym_cible, 5);
  EXPECT_FALSE(p3.m_element_pointe);
  const vek_point p1 = vek_element<vek_point>(z.m_les_points_zone, 1);
  EXPECT_EQ(p1.m_numero_point_sym_cible, 1);
  EXPECT_EQ(p1.m_ix_point_sym_cible, 1);
}

// The rounding step that an arc gives its points (what its centre, read in
// single precision at 1E5 m, may be off by: 2^-7 m) is raised on the points
// from the arc's first on, without leaving any of them borrowed: the
// mirroring of the partial zone then replaces them, and each image keeps the
// step of its point.
TEST_F(SectionTest, PasDesPointsGardeParLeursImages) {
  vek_section& s = nouvelle_section("PASSYM", vek_par_symetrie_z);
  vek_zone& z = zone_attachee(s, s, "CONT", "C");
  ajouter(z, {{1, 0, -0.3}, {2, 0.2, -0.3}, {3, 0.2, 0.3}, {4, 0, 0.3}});
  uef_vector& points = z.m_les_points_zone;
  vek_point grand = vek_element<vek_point>(points, 3);
  grand.m_pas = 0.5;
  points.remplacer(3, grand);
  vek_fixer_pas_points(points, 2, 0.0078125);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(points.lire(i).m_element_pointe) << i;
  bool erco = false;
  z.symetriser_zone_partielle(vek_par_symetrie_z, erco);
  EXPECT_FALSE(erco);
  // 1, 2, 3, 4, then the images of 3 and 2: 10002 and 10001.
  const double pas[] = {0, 0.0078125, 0.5, 0.0078125, 0.5, 0.0078125};
  ASSERT_EQ(points.nombre(), 6);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(vek_element<vek_point>(points, i).m_pas, pas[i - 1]) << i;
    EXPECT_FALSE(points.lire(i).m_element_pointe) << i;
  }
}

TEST_F(SectionTest, SymetrieDoubleLAireEtQuadrupleLAire) {
  // A half outline from the axis to the axis: the whole has twice its area.
  vek_section& sy = nouvelle_section("AIRY", vek_par_symetrie_y);
  vek_zone& y = zone_attachee(sy, sy, "CONT", "C");
  ajouter(y, {{1, 0.3, 0}, {2, 0.3, 0.2}, {3, 0.1, 0.5}, {4, -0.2, 0.4}, {5, -0.25, 0}});
  const double demi = aire(points_zone(y));
  bool erco = false;
  y.symetriser_zone_partielle(vek_par_symetrie_y, erco);
  EXPECT_NEAR(aire(points_zone(y)), 2 * demi, 1e-15);
  EXPECT_NEAR(y.aire_zone(), 2 * demi, 1e-15);
  // A quarter from the y axis to the z axis: four times the area it bounds with the axes.
  vek_section& syz = nouvelle_section("AIRYZ", vek_par_symetrie_yz);
  vek_zone& q = zone_attachee(syz, syz, "CONT", "C");
  ajouter(q, {{1, 0.3, 0}, {2, 0.3, 0.2}, {3, 0.1, 0.5}, {4, 0, 0.55}});
  std::vector<point_lu> quart = points_zone(q);
  quart.push_back({0, 0, 0});
  q.symetriser_zone_partielle(vek_par_symetrie_yz, erco);
  EXPECT_FALSE(erco);
  EXPECT_NEAR(aire(points_zone(q)), 4 * aire(quart), 1e-15);
}

TEST_F(SectionTest, SymetrieYZDUnQuart) {
  vek_section& s = nouvelle_section("SYMYZ", vek_par_symetrie_yz);
  vek_zone& z = zone_attachee(s, s, "CONT", "C");
  ajouter(z, {{1, 0.3, 0}, {2, 0.3, 0.5}, {3, 0, 0.5}});
  bool erco = false;
  const std::vector<int> liste = z.symetriser_zone_partielle(vek_par_symetrie_yz, erco);
  EXPECT_EQ(liste, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  const auto p = points_zone(z);
  const point_lu attendus[] = {{1, 0.3, 0},        {2, 0.3, 0.5},     {3, 0, 0.5},
                               {10001, -0.3, 0.5}, {10000, -0.3, 0},  {20003, -0.3, -0.5},
                               {10005, 0, -0.5},   {10004, 0.3, -0.5}};
  ASSERT_EQ(p.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(p[i].numero, attendus[i].numero) << i;
    EXPECT_EQ(p[i].y, attendus[i].y) << i;
    EXPECT_EQ(p[i].z, attendus[i].z) << i;
  }
}

// A point nearer the axis than a thousandth of the section's size (here a
// half of 0.4 x 0.4: 0.4 mm) is put on it, with a warning; 2 mm away it is
// mirrored. The same half a thousand times smaller keeps the same points.
TEST_F(SectionTest, PointProcheDeLAxeRameneSurLAxe) {
  for (const double k : {1.0, 1e-3}) {
    SCOPED_TRACE(k);
    vek_section& s = nouvelle_section(k == 1.0 ? "SNAP" : "SNAPMM", vek_par_symetrie_y);
    vek_zone& z = zone_attachee(s, s, "CONT", "C");
    ajouter(z, {{1, 0.2 * k, 0.0003 * k}, {2, 0.2 * k, 0.4 * k}, {3, -0.2 * k, 0.4 * k}, {4, -0.2 * k, 0.002 * k}});
    plt_vider_tout();
    ::testing::internal::CaptureStdout();
    bool erco = false;
    z.symetriser_zone_partielle(vek_par_symetrie_y, erco);
    plt_vider_tout();
    const std::string sortie = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(sortie, " ATTENTION  - Coordonnee z du point     1 mise \xC3\xA0 z\xC3\xA9ro\n");
    const auto p = points_zone(z);
    EXPECT_EQ(p[0].z, 0);
    ASSERT_EQ(p.size(), 7u);  // 4 is mirrored, 1 is not
    EXPECT_EQ(p[4].numero, 10003);
    EXPECT_EQ(p[4].z, -0.002 * k);
  }
  // The warning goes to the error file too, in ISO 8859-1.
  const std::string ligne = " ATTENTION  - Coordonnee z du point     1 mise \xE0 z\xE9ro\n";
  EXPECT_EQ(erreurs(), ligne + ligne);
}

TEST_F(SectionTest, SymetrieDesProfilsDeCharpente) {
  vek_section& s = nouvelle_section("SYMCH", vek_par_symetrie_y);
  auto& c = static_cast<vek_charpente&>(zone_attachee(s, s, "CHAR", "K"));
  ajouter(c, {{1, 0.1, 0.2}, {2, 0.3, 0.4}, {3, 0.1, 0}});
  vek_profil p;
  p.m_numero_profil = 1;
  p.m_ix_point_origine = 1;
  p.m_ix_point_extremite = 2;
  p.m_no_point_origine = 1;
  p.m_no_point_extremite = 2;
  p.m_epaisseur_profil = 0.01;
  c.m_les_profils_charpente.ajouter(p);
  bool erco = false;
  c.symetriser_zone_partielle(vek_par_symetrie_y, erco);
  EXPECT_FALSE(erco);
  ASSERT_EQ(c.m_les_profils_charpente.nombre(), 2);
  const vek_profil image = vek_element<vek_profil>(c.m_les_profils_charpente, 2);
  EXPECT_EQ(image.m_numero_profil, 10000);
  EXPECT_EQ(image.m_no_point_origine, 10000);
  EXPECT_EQ(image.m_no_point_extremite, 10001);
  EXPECT_EQ(image.m_ix_point_origine, 5);
  EXPECT_EQ(image.m_ix_point_extremite, 4);
  EXPECT_EQ(image.m_epaisseur_profil, 0.01);
}

TEST_F(SectionTest, EtalementDePointsEntreDeuxEcartements) {
  vek_section& s = nouvelle_section("ETAL");
  vek_point o;
  o.m_y = 0;
  o.m_z = 0;
  vek_point e = o;
  e.m_y = 1;
  const struct {
    double longueur, dmin, dmax;
    bool origine, extremite;
    std::vector<double> y;
  } cas[] = {
      {1, 0.05, 0.2, true, true, {0, 0.2, 0.4, 0.6, 0.8, 1}},
      {1, 0.05, 0.3, true, true, {0, 0.25, 0.5, 0.75, 1}},
      {1, 0.05, 0.3, false, false, {0.25, 0.5, 0.75}},
      {1, 0.3, 0.45, true, true, {0, 1.0 / 3, 2.0 / 3, 1}},  // 0.5 is above the maximum: one point more
      {1, 0.3, 0.25, true, true, {0, 0.25, 0.5, 0.75, 1}},   // one point less would pass the maximum
      {0.04, 0.05, 0.2, true, true, {0}},
  };
  int premier = 40001;
  double z0 = 0;
  for (const auto& c : cas) {
    vek_zone& z = zone_attachee(s, s, "CONT", joindre("E", std::to_string(premier)).c_str());
    vek_point a = o;
    a.m_z = z0;
    vek_point b = e;
    b.m_y = c.longueur;
    b.m_z = z0;
    bool erco = false;
    z.creer_points_sur_segment(a, b, c.dmin, c.dmax, c.origine, c.extremite, erco);
    EXPECT_FALSE(erco);
    const auto p = points_zone(z);
    ASSERT_EQ(p.size(), c.y.size()) << c.dmax;
    for (std::size_t i = 0; i < p.size(); ++i) {
      EXPECT_NEAR(p[i].y, c.y[i], 1e-15);
      EXPECT_EQ(p[i].z, z0);
      EXPECT_EQ(p[i].numero, premier + static_cast<int>(i));  // generated across the zones
    }
    premier += static_cast<int>(p.size());
    z0 += 1;
  }
  // A length a hair past three largest spacings (rounding of a far place):
  // without a tolerance one more gap, within one the three gaps.
  for (const auto& [tolerance, nombre] : {std::pair{0.0, 5u}, std::pair{1e-9, 4u}}) {
    vek_zone& z = zone_attachee(s, s, "CONT", joindre("T", std::to_string(nombre)).c_str());
    vek_point a = o;
    a.m_z = z0;
    vek_point b = a;
    b.m_y = 0.3 * (1 + 1e-15);
    bool erco = false;
    z.creer_points_sur_segment(a, b, 0.05, 0.1, true, true, erco, tolerance);
    EXPECT_FALSE(erco);
    EXPECT_EQ(points_zone(z).size(), nombre) << tolerance;
    EXPECT_EQ(vek_zone::nombre_points_sur_segment(b.m_y, 0.05, 0.1, true, true, tolerance), nombre);
    z0 += 1;
  }
  // Another section starts again at 40001.
  vek_section& t = nouvelle_section("ETAL2");
  vek_zone& z = zone_attachee(t, t, "CONT", "A");
  bool erco = false;
  z.creer_points_sur_segment(o, e, 0.05, 0.5, true, true, erco);
  EXPECT_FALSE(erco);
  EXPECT_EQ(points_zone(z)[0].numero, 40001);
  // A point spread onto one already there is the duplicate check's command
  // error, and the spreading stops at it: the bars after it would only repeat
  // the report.
  ::testing::internal::CaptureStdout();
  z.creer_points_sur_segment(o, e, 0.05, 0.5, true, false, erco);
  plt_vider_tout();
  const std::string sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(erco);
  const std::string ligne =
      "\n      - le point 40004 Existe deja geometriquement dans la zone : A sous le numero : 40001 (Distance:0.0000)\n";
  EXPECT_NE(sortie.find(ligne), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("Existe deja"), sortie.rfind("Existe deja")) << sortie;  // reported once
  EXPECT_EQ(points_zone(z).size(), 4u);  // the three of the first spreading and the one reported
  // A minimum above the maximum on a segment shorter than both: the maximum is not met.
  const resultat_processus r3 = executer_dans_processus([&] {
    vek_point b = o;
    b.m_y = 0.1;
    b.m_z = 5;
    vek_point a = o;
    a.m_z = 5;
    bool e = false;
    z.creer_points_sur_segment(a, b, 0.3, 0.2, true, true, e);
  });
  EXPECT_NE(r3.sortie.find("VEK_Creer_points_sur_segment :  Distance maximale non verifiee cas 3"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(SectionTest, GroupesDeBarresSurUneDroiteEtUnCercle) {
  vek_section& s = nouvelle_section("GROU");
  vek_zone& c = zone_attachee(s, s, "CONT", "C");
  vek_zone& f = zone_attachee(c, s, "FERR", "F");
  // Before the bar diameter: refused.
  EXPECT_TRUE(lire("Y_OR 0 Z_OR 0 Y_EX 1 Z_EX 0 NOMB 2 NUME 1 GROU 2 FIN_DROI", [&](bool& e) { f.decoder_droite(e); }));
  EXPECT_TRUE(ligne_console("      -  Le diametre des aciers doit prec\xE9" "der la d\xE9" "finition des points"));
  f.m_diametre_zone = 0.02;
  EXPECT_TRUE(lire("Y_OR 0 Z_OR 0 Y_EX 0 Z_EX 0 NOMB 2 NUME 1 GROU 2 FIN_DROI", [&](bool& e) { f.decoder_droite(e); }));
  EXPECT_TRUE(ligne_console("      -  Origine et extremites de la droite confondus"));
  EXPECT_TRUE(lire("Y_OR 0 Z_OR 0 Y_EX 1 Z_EX 0 NOMB 2 NUME 9995 GROU 3 FIN_DROI", [&](bool& e) { f.decoder_droite(e); }));
  EXPECT_TRUE(ligne_console("      - numero genere trop grand > 9999"));
  ASSERT_FALSE(lire("Y_OR 0 Z_OR 0 Y_EX 1 Z_EX 0 NOMB 2 NUME 1 GROU 2 FIN_DROI", [&](bool& e) { f.decoder_droite(e); }))
      << console_;
  auto p = points_zone(f);
  ASSERT_EQ(p.size(), 4u);
  const double y[] = {-0.01, 0.99, 0.01, 1.01};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p[i].numero, i + 1);
    EXPECT_NEAR(p[i].y, y[i], 1e-15);
  }
  // A circle of groups of two: two passes of four points, 90 degrees apart,
  // from -phi/2 and +phi/2, phi the angle one bar takes.
  ASSERT_FALSE(lire("Y_CE 5 Z_CE 0 DIAM 1 NOMB 4 NUME 11 GROU 2 FIN_CERC", [&](bool& e) { f.decoder_arc(true, e); }))
      << console_;
  p = points_zone(f);
  ASSERT_EQ(p.size(), 12u);
  const double phi = 0.02 / 0.5;  // rad
  for (int passe = 0; passe < 2; ++passe) {
    for (int k = 0; k < 4; ++k) {
      const auto& q = p[4 + passe * 4 + k];
      const double a = (passe == 0 ? -phi / 2 : phi / 2) + k * 3.141592653589793 / 2;
      EXPECT_EQ(q.numero, 11 + passe * 4 + k);
      EXPECT_NEAR(q.y, 5 + 0.5 * std::cos(a), 1e-14);
      EXPECT_NEAR(q.z, 0.5 * std::sin(a), 1e-14);
    }
  }
}

TEST_F(SectionTest, ParametreDesBarresBitABit) {
  for (int c = 1; c <= 3; ++c) {
    vek_section& s = nouvelle_section(("BARRES" + std::to_string(c)).c_str());
    vek_zone& z = zone_attachee(s, s, "FERR", "F");
    auto& f = static_cast<vek_ferraillage&>(z);
    f.m_cardinalite_groupe = c;
    f.m_diametre_zone = 0.02;
    f.m_type_zone_sc2 = sc2_par_semis;
    ajouter(f, {{1, 0, 0}, {2, 0.5, 0}});
    bool erco = false;
    f.finaliser_zone(erco);
    ASSERT_FALSE(erco);
    const float produit = static_cast<float>(2 * c) * static_cast<float>(3.141592653589793 / 2);
    const double attendu = static_cast<double>(produit) * (0.02 * 0.02) / 4;
    EXPECT_EQ(params_store(s.get_numero_section_sc2(), 1), std::make_pair(attendu, 0.0)) << c;
    EXPECT_EQ(f.m_matiere_zone_sc2, attendu);
    if (c == 1) {
      EXPECT_EQ(attendu, 3.1415927410125732 * (0.02 * 0.02) / 4);
    }
    sc2_ier ier{};
    double remplissage = 0;
    sc2_lire_c_remplissage(s.get_numero_section_sc2(), 1, remplissage, ier);
    EXPECT_EQ(remplissage, 1.0);
  }
  // Past 2^30 bars a group ("GROU"), 2 n wraps on 32 bits as the machine does
  // (the store then refuses the negative area).
  const double d2 = 0.02 * 0.02;
  EXPECT_EQ(vek_aire_position_ferraillage(2147483647, 0.02),
            static_cast<double>(-2.0f * static_cast<float>(3.141592653589793 / 2)) * d2 / 4);
  EXPECT_EQ(vek_aire_position_ferraillage(1073741824, 0.02),
            static_cast<double>(static_cast<float>(-2147483648.0) * static_cast<float>(3.141592653589793 / 2)) * d2 /
                4);
}

// A polygon is simple when its sides meet only end to end: a side continued
// straight by the next is simple; a crossing, a point on another side, a side
// folding back along the previous one are not, and the first two sides that
// meet (in side order) are named by their point numbers.
TEST_F(SectionTest, ContoursSimplesEtCroises) {
  vek_section& s = nouvelle_section("SIMPLE");
  const struct {
    std::initializer_list<point_lu> points;
    const char* ligne;  // the error line, or nothing for a simple polygon
  } cas[] = {
      {{{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 0, 1}}, nullptr},
      {{{1, 0, 0}, {2, 0.5, 0}, {3, 1, 0}, {4, 1, 1}, {5, 0, 1}}, nullptr},
      {{{1, 0, 0}, {2, 1, 0}, {3, 0.5, 2}}, nullptr},
      // The two diagonals of a bow tie.
      {{{1, 0, 0}, {2, 1, 1}, {3, 1, 0}, {4, 0, 1}}, " Contour croise de la zone Z : le cote 1-2 rencontre le cote 3-4"},
      // Point 4 on side 1-2.
      {{{1, 0, 0}, {2, 2, 0}, {3, 2, 2}, {4, 1, 0}}, " Contour croise de la zone Z : le cote 1-2 rencontre le cote 3-4"},
      // Side 4-5 back along side 3-4.
      {{{1, 0, 0}, {2, 2, 0}, {3, 2, 1}, {4, 1, 1}, {5, 1.5, 1}},
       " Contour croise de la zone Z : le cote 3-4 rencontre le cote 4-5"},
      // Three points on a line: the closing side runs back over the others.
      {{{1, 0, 0}, {2, 1, 0}, {3, 2, 0}}, " Contour croise de la zone Z : le cote 1-2 rencontre le cote 3-1"},
  };
  for (const auto& c : cas) {
    vek_zone& z = zone_attachee(s, s, "CONT", "Z");
    ajouter(z, c.points);
    bool erco = false;
    ::testing::internal::CaptureStdout();
    const bool simple = z.controle_contour_simple(erco);
    plt_vider_tout();
    const std::string sortie = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(simple, c.ligne == nullptr) << sortie;
    EXPECT_EQ(erco, c.ligne != nullptr);
    if (c.ligne != nullptr) {
      EXPECT_NE(sortie.find("\n      - " + std::string(c.ligne) + "\n"), std::string::npos) << sortie;
    }
    s.m_les_zones.supprimer(1, 1);  // the next case's points alone in the section
  }
}

TEST_F(SectionTest, AiresSigneesEtPointsInterieurs) {
  vek_section& s = nouvelle_section("GEOM");
  vek_zone& carre_direct = zone_attachee(s, s, "CONT", "D");
  ajouter(carre_direct, {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 0, 1}});
  vek_zone& carre_indirect = zone_attachee(s, s, "EVID", "I");
  ajouter(carre_indirect, {{5, 2, 0}, {6, 2, 1}, {7, 3, 1}, {8, 3, 0}});
  vek_zone& deux = zone_attachee(s, s, "CONT", "P");
  ajouter(deux, {{9, 5, 0}, {10, 6, 0}});
  EXPECT_EQ(carre_direct.aire_zone(), 1);
  EXPECT_EQ(carre_indirect.aire_zone(), -1);
  EXPECT_EQ(deux.aire_zone(), 0);
  const struct {
    double y, z;
    bool dedans;
  } cas[] = {{0.5, 0.5, true}, {0, 0.5, true}, {1, 0.5, false}, {0.5, 1, false}, {0.5, 0, true}, {2, 2, false}};
  for (const auto& c : cas) EXPECT_EQ(carre_direct.point_interieur_zone(c.y, c.z), c.dedans) << c.y << " " << c.z;
  vek_zone& gaine = zone_attachee(s, s, "GAIN", "G");
  gaine.m_diametre_zone = 0.1;
  ajouter(gaine, {{11, 10, 0}});
  EXPECT_TRUE(gaine.point_interieur_zone(10.049, 0));
  EXPECT_FALSE(gaine.point_interieur_zone(10.05, 0));
  EXPECT_TRUE(zone_attachee(s, s, "PREC", "T").point_interieur_zone(100, 100));
  EXPECT_FALSE(zone_attachee(s, s, "CONT", "V").point_interieur_zone(0, 0));
  // Extents: points widened by half the zone's margin.
  s.emprise_section();
  EXPECT_EQ(s.m_y_min_max[0], 0);
  EXPECT_EQ(s.m_y_min_max[1], 10.05);
  EXPECT_EQ(s.m_z_min_max[0], -0.05);
  EXPECT_EQ(s.m_z_min_max[1], 1);
}

// Gross area, centroid and inertias of registered outlines, from the store
// (which keeps coordinates in single precision: compared to 1e-7).
struct caracteristiques {
  double yg, zg, alpha, a, iy, iz;
};
caracteristiques brutes(const char* nom_section) {
  const int sec = vek_get_numero_sc2_section(nom_section);
  sc2_ier ier{};
  for (const int z : zones_store(sec)) sc2_activer_zone(sec, z, true, false, ier);
  caracteristiques c{};
  sc2_caracteristiques_mecaniques(sec, sc2_par_etat_lim_brut, c.yg, c.zg, c.alpha, c.a, c.iy, c.iz, std::nullopt, ier);
  EXPECT_EQ(ier[0], 0);
  return c;
}

TEST_F(SectionTest, CaracteristiquesBrutesDeContoursEnregistres) {
  // Rectangle 0.3 wide (y) and 0.5 high (z) from (1, 2).
  ASSERT_FALSE(executer("SECT RECTANGLE TITR 's' CONT ZA TITR 'a' MATE LOI POIN NUME 1 Y 1 Z 2 NUME 2 Y 1.3 Z 2 "
                        "NUME 3 Y 1.3 Z 2.5 NUME 4 Y 1 Z 2.5 FIN_POIN FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  caracteristiques c = brutes("RECTANGLE");
  EXPECT_NEAR(c.a, 0.15, 1e-7);
  EXPECT_NEAR(c.yg, 1.15, 1e-7);
  EXPECT_NEAR(c.zg, 2.25, 1e-7);
  EXPECT_NEAR(c.alpha, 0, 1e-7);
  EXPECT_NEAR(c.iy, 0.3 * 0.5 * 0.5 * 0.5 / 12, 1e-7);
  EXPECT_NEAR(c.iz, 0.5 * 0.3 * 0.3 * 0.3 / 12, 1e-7);
  // Tee: web 0.3 x 0.6 under a flange 1.0 x 0.2.
  ASSERT_FALSE(executer("SECT TE TITR 's' CONT ZA TITR 'a' MATE LOI POIN NUME 1 Y -0.15 Z 0 NUME 2 Y 0.15 Z 0 "
                        "NUME 3 Y 0.15 Z 0.6 NUME 4 Y 0.5 Z 0.6 NUME 5 Y 0.5 Z 0.8 NUME 6 Y -0.5 Z 0.8 "
                        "NUME 7 Y -0.5 Z 0.6 NUME 8 Y -0.15 Z 0.6 FIN_POIN FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  c = brutes("TE");
  const double a1 = 0.3 * 0.6, a2 = 1.0 * 0.2, zg = (a1 * 0.3 + a2 * 0.7) / (a1 + a2);
  EXPECT_NEAR(c.a, a1 + a2, 1e-7);
  EXPECT_NEAR(c.yg, 0, 1e-7);
  EXPECT_NEAR(c.zg, zg, 1e-7);
  EXPECT_NEAR(c.iy, 0.3 * 0.216 / 12 + a1 * (0.3 - zg) * (0.3 - zg) + 1.0 * 0.008 / 12 + a2 * (0.7 - zg) * (0.7 - zg),
              1e-7);
  EXPECT_NEAR(c.iz, 0.6 * 0.027 / 12 + 0.2 * 1.0 / 12, 1e-7);
  // Square 1 x 1 with a square hollow 0.4 x 0.4 given with a diameter too.
  ASSERT_FALSE(executer("SECT CREUX TITR 's' CONT ZA TITR 'a' MATE LOI " + carre(0, 0, 1, 1) +
                        "EVID H TITR 'h' DIAM 0.45 " + carre(0.3, 0.3, 0.4, 5) + "FIN_EVID FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  c = brutes("CREUX");
  EXPECT_NEAR(c.a, 1 - 0.16, 1e-7);
  EXPECT_NEAR(c.yg, 0.5, 1e-7);
  EXPECT_NEAR(c.zg, 0.5, 1e-7);
  EXPECT_NEAR(c.iy, (1 - 0.4 * 0.4 * 0.4 * 0.4) / 12, 1e-7);
  EXPECT_NEAR(c.iz, (1 - 0.4 * 0.4 * 0.4 * 0.4) / 12, 1e-7);
  // The hollow keeps its footprint; the store, which refuses parameters for
  // an outline or a hollow, got none.
  const vek_zone* h = zone_nommee("CREUX", "H");
  const double d = double(0.45f);  // a real term of the input, widened
  EXPECT_EQ(h->m_diametre_zone, d);
  EXPECT_EQ(h->m_encombrement_zone_sc2, 3.141592653589793 * (d * d) / 4);
  EXPECT_EQ(params_store(vek_get_numero_sc2_section("CREUX"), 2), std::make_pair(0.0, 0.0));
}

TEST_F(SectionTest, RequetesSurLArbreDesZones) {
  ASSERT_FALSE(executer(
      "SECT REQ TITR 's' CONT ZA TITR 'a' MATE LOI " + carre(0, 0, 2, 1) +
      "EVID H TITR 'h' " + carre(0.2, 0.2, 0.5, 5) +
      "PREC P TITR 'p' MATE LOI AIRE 150 POIN NUME 9 Y 0.3 Z 0.3 NUME 10 Y 0.4 Z 0.4 FIN_POIN FIN_PREC FIN_EVID "
      "GAIN G TITR 'g' DIAM 60 POIN NUME 11 Y 1.5 Z 1.5 FIN_POIN "
      "PREC Q TITR 'q' MATE LOI AIRE 150 POIN NUME 12 Y 1.5 Z 1.5 FIN_POIN FIN_PREC FIN_GAIN "
      "FIN_CONT FIN_SECT FIN_VEK\n"))
      << console_;
  const vek_zone& a = *zone_nommee("REQ", "ZA");
  EXPECT_EQ(a.nb_type_zone(1004, 0), 3);  // P, G, Q
  EXPECT_EQ(a.nb_type_zone(1001, 0), 1);  // H
  EXPECT_TRUE(a.existe_zone("H", 1001));
  EXPECT_FALSE(a.existe_zone("H", 1004));
  EXPECT_FALSE(a.existe_zone("ZA", 1001));  // only below
  EXPECT_TRUE(a.existe_precontrainte("Q"));
  EXPECT_FALSE(a.existe_precontrainte("q"));
  EXPECT_TRUE(a.existe_cable("P", 10));
  EXPECT_FALSE(a.existe_cable("P", 11));
  EXPECT_EQ(a.numero_cable_sc2("P", 10), 4);
  EXPECT_EQ(a.numero_cable_sc2("Q", 12), 7);
  EXPECT_EQ(a.numero_cable_sc2("P", 12), 2147483647);
  EXPECT_TRUE(a.contient_cable());
  EXPECT_FALSE(a.contient_ferraillage());
  EXPECT_EQ(a.numero_point_max_section(), 12);
  const vek_zone& p = *zone_nommee("REQ", "P");
  std::string sortie = executer_dans_processus([&] { p.numero_cable_sc2("Q", 12); }).sortie;
  EXPECT_NE(sortie.find(" VEK_Numero_cable_SC2 : Cas 2"), std::string::npos);
  sortie = executer_dans_processus([&] { p.numero_cable_sc2("P", 12); }).sortie;
  EXPECT_NE(sortie.find(" VEK_Numero_cable_SC2 : Cas impossible 1"), std::string::npos);
  bool erco = false;
  a.assert_est_contour_ou_evidement("RECT", erco);
  EXPECT_FALSE(erco);
  plt_vider_tout();
  ::testing::internal::CaptureStdout();
  p.assert_est_contour_ou_evidement("RECT", erco);
  plt_vider_tout();
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("      - Attribut incorrect dans ce contexte :RECT"),
            std::string::npos);
  EXPECT_TRUE(erco);
  // Every tendon below the outline switched off in the store.
  const int sec = vek_get_numero_sc2_section("REQ");
  sc2_ier ier{};
  for (const int z : {3, 4, 7}) sc2_activer_zone(sec, z, true, false, ier);
  a.desactiver_precontrainte();
  for (const int z : {3, 4, 7}) {
    bool active = true;
    sc2_activite_zone(sec, z, active, ier);
    EXPECT_FALSE(active) << z;
  }
}

}  // namespace

namespace {

vek_profil plaque(int numero, int ix_origine, int ix_extremite, double epaisseur) {
  vek_profil p;
  p.m_numero_profil = numero;
  p.m_ix_point_origine = ix_origine;
  p.m_ix_point_extremite = ix_extremite;
  p.m_epaisseur_profil = epaisseur;
  p.m_numero_materiau_sc2_profil = vek_get_materiau_numero_sc2("S355");
  return p;
}

TEST_F(SectionTest, CharpenteUneZoneDuMagasinParPlaque) {
  vek_section& s = nouvelle_section("PLAQUES");
  for (const char* nom : {"Z1", "Z2", "Z3"}) zone_attachee(s, s, "CONT", nom);
  auto& k = static_cast<vek_charpente&>(zone_attachee(s, s, "CHAR", "K"));
  ASSERT_EQ(k.get_numero_zone_sc2(), 4);
  ajouter(k, {{1, 0, 0}, {2, 0, 1}, {3, 1, 1}, {4, 1, 0}});
  for (int j = 1; j <= 3; ++j) k.m_les_profils_charpente.ajouter(plaque(j, j, j + 1, 0.01 * j));
  bool erco = false;
  k.traiter_zone(erco);
  ASSERT_FALSE(erco);
  const int sec = s.get_numero_section_sc2();
  EXPECT_EQ(zones_store(sec), (std::vector<int>{4, 5, 6}));
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(type_store(sec, 3 + j), 1003);
    EXPECT_EQ(points_zone_store(sec, 3 + j), (std::vector<int>{j, j + 1}));
    EXPECT_EQ(params_store(sec, 3 + j), std::make_pair(0.01 * j, 0.01 * j));
    EXPECT_EQ(mere_store(sec, 3 + j), sc2_par_sans_mere);
    EXPECT_EQ(vek_element<vek_profil>(k.m_les_profils_charpente, j).m_numero_zone_sc2, 3 + j);
  }
  EXPECT_FALSE(est_renseigne_integer(k.get_numero_zone_sc2(true)));
  EXPECT_EQ(zone_attachee(s, s, "CONT", "SUIVANTE").get_numero_zone_sc2(), 8);  // 7 is left unused
}

TEST_F(SectionTest, PlaquesEnDoubleSousUneMemeZoneDeSection) {
  vek_section& s = nouvelle_section("PLAQUES2");
  vek_zone& c = zone_attachee(s, s, "CONT", "C");
  auto& k1 = static_cast<vek_charpente&>(zone_attachee(c, s, "CHAR", "K1"));
  auto& k2 = static_cast<vek_charpente&>(zone_attachee(c, s, "CHAR", "K2"));
  auto& k3 = static_cast<vek_charpente&>(zone_attachee(s, s, "CHAR", "K3"));
  k1.m_les_profils_charpente.ajouter(plaque(3, 1, 2, 0.01));
  k3.m_les_profils_charpente.ajouter(plaque(4, 1, 2, 0.01));
  bool erco = false;
  plt_vider_tout();
  ::testing::internal::CaptureStdout();
  k2.controle_duplication_profil(plaque(4, 1, 2, 0.01), erco);  // K3 lies under another section-level zone
  EXPECT_FALSE(erco);
  k2.controle_duplication_profil(plaque(3, 1, 2, 0.01), erco);
  plt_vider_tout();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            " Erreur de commande :\n      - le profil : 3 Existe deja dans la zone : K1\n");
  EXPECT_TRUE(erco);
}

}  // namespace

// The mirroring of a partial zone mirrors the places as written with the
// places as read: an image of a point written (Y0-Y0+0.2) with Y0 = 1E5
// (read 0.203125, written 0.2) is written -0.2, and a point on the axis is
// on it as written too.
TEST_F(SectionTest, ImagesDesPlacesEcrites) {
  vek_section& s = nouvelle_section("ECRSYM", vek_par_symetrie_z);
  vek_zone& z = zone_attachee(s, s, "CONT", "C");
  ajouter(z, {{1, 0, -0.3}, {2, 0.203125, -0.3}, {3, 0.203125, 0.3}, {4, 0, 0.3}});
  uef_vector& points = z.m_les_points_zone;
  for (int i = 1; i <= 4; ++i) {
    vek_point p = vek_element<vek_point>(points, i);
    vek_placer(p, p.m_y, p.m_z, p.m_y == 0 ? 1.0e-300 : 0.2, p.m_z);
    points.remplacer(i, p);
  }
  bool erco = false;
  z.symetriser_zone_partielle(vek_par_symetrie_z, erco);
  EXPECT_FALSE(erco);
  // 1, 2, 3, 4, then the images of 3 and 2.
  const double y_ecrit[] = {0, 0.2, 0.2, 0, -0.2, -0.2};
  const double z_ecrit[] = {-0.3, -0.3, 0.3, 0.3, 0.3, -0.3};
  ASSERT_EQ(points.nombre(), 6);
  for (int i = 1; i <= 6; ++i) {
    const vek_point p = vek_element<vek_point>(points, i);
    EXPECT_EQ(vek_ecrit(p)[0], y_ecrit[i - 1]) << i;
    EXPECT_EQ(vek_ecrit(p)[1], z_ecrit[i - 1]) << i;
    EXPECT_EQ(p.m_y, i <= 4 ? (i == 1 || i == 4 ? 0 : 0.203125) : -0.203125) << i;
  }
}

namespace {

// The numbers of the points the section's index gives near a place (and of
// a number), in the order it gives them.
std::vector<int> numeros_voisins(vek_zone& z, const vek_point_plan& p, double rayon, int numero) {
  std::vector<int> r;
  for (const vek_index_points::entree& e : z.index_points_section().voisins(p, rayon, numero))
    r.push_back(vek_element<vek_point>(e.zone->m_les_points_zone, e.position).m_numero_point);
  return r;
}

}  // namespace

// The section's index of points follows its zones' lists: it gives the
// points near a place and those of a number, a zone's sub-zones before its
// own points as the checks walk them; it files the points appended since it
// last looked, and files them all anew when a list shrank or a place moved.
TEST_F(SectionTest, IndexDesPointsDeLaSection) {
  vek_section& s = nouvelle_section("INDEX");
  vek_zone& a = zone_attachee(s, s, "CONT", "A");
  ajouter(a, {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}});
  vek_zone& f = zone_attachee(a, s, "FERR", "F");
  ajouter(f, {{11, 0.001, 0}, {12, 0.5, 0.5}});
  vek_zone& b = zone_attachee(s, s, "CONT", "B");
  ajouter(b, {{21, 2, 0}, {22, 3, 0}, {23, 3, 1}});
  // Near (0, 0) within 0.01: the bar 11 of F, then the corner 1 of A; the
  // bar 12 too by its number.
  EXPECT_EQ(numeros_voisins(a, {0, 0}, 0.01, 12), (std::vector<int>{11, 12, 1}));
  EXPECT_EQ(numeros_voisins(a, {3, 1}, 0.01, 99), (std::vector<int>{23}));
  const vek_boite lue = a.index_points_section().boite_lue();
  EXPECT_EQ(lue.ymin, 0);
  EXPECT_EQ(lue.ymax, 3);
  EXPECT_EQ(lue.zmax, 1);
  // Appended since: found.
  ajouter(b, {{24, 2.5, 0.5}});
  EXPECT_EQ(numeros_voisins(b, {2.5, 0.5}, 0.01, 99), (std::vector<int>{24}));
  // The bars laid again elsewhere: the old places are gone.
  f.m_les_points_zone.detruire();
  ajouter(f, {{13, 0.3, 0.3}});
  EXPECT_EQ(numeros_voisins(a, {0, 0}, 0.01, 11), (std::vector<int>{1}));
  EXPECT_EQ(numeros_voisins(a, {0.3, 0.3}, 0.01, 99), (std::vector<int>{13}));
  // A place moved in its list, reported: found at its new place only.
  vek_point p = vek_element<vek_point>(b.m_les_points_zone, 1);
  vek_placer(p, 2, 0.2, 2, 0.2);
  b.m_les_points_zone.remplacer(1, p);
  a.index_points_section().invalider();
  EXPECT_EQ(numeros_voisins(a, {2, 0.2}, 0.01, 99), (std::vector<int>{21}));
  EXPECT_EQ(numeros_voisins(a, {2, 0}, 0.01, 99), (std::vector<int>{}));
  // What is known of a zone: the box of its places as written.
  const vek_index_points::zone_filee zb = a.index_points_section().zone(b);
  EXPECT_EQ(zb.nombre, 4);
  EXPECT_EQ(zb.ecrite.ymin, 2);
  EXPECT_EQ(zb.ecrite.zmin, 0);
  EXPECT_EQ(zb.ecrite.zmax, 1);
}
