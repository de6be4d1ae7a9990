// Equivalent thin walls of solid sections: the tee, box and I defined below
// wall by wall, the areas kept (branches and node links), the torsion of a
// thin box against Bredt's formula on its mean line, the order of the points
// and walls made, the node treatments, and every input refused.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "outils_cisaillement.hpp"
#include "outils_morphologie.hpp"
#include "platform/unites.hpp"
#include "shear/cis_determination_parois_minces_selon_pcp.hpp"
#include "shear/cis_determination_parois_minces_selon_pcp_interne.hpp"

namespace {

// What a derivation gave: the definition, the flag and the console.
struct derivation {
  cis_definition_section_en_parois d;
  bool erreur = true;
  std::string console;
};

derivation deriver(const cis_morphologie_section& m, bool places_ecrites = false) {
  derivation r;
  plt_vider_tout();
  ::testing::internal::CaptureStdout();
  cis_determination_parois_minces(m, r.d, r.erreur, places_ecrites);
  plt_vider_tout();
  r.console = ::testing::internal::GetCapturedStdout();
  return r;
}

// A tee: web of width bw from z = 0 to hw centred on y = 0, flange of
// thickness tf on top from y = -gauche to droite. One contour "T",
// counter-clockwise: a b c d e p q f g h (numbers 1 to 10); the node c p q h;
// pendant-branch vertices d, f and a.
struct te {
  double bw = 0.2, hw = 1, gauche = 1, droite = 1, tf = 0.2;
  std::vector<sommet_essai> contour() const {
    const double x = bw / 2, z = hw + tf;
    return {{1, -x, 0}, {2, x, 0},       {3, x, hw},       {4, droite, hw}, {5, droite, z},
            {6, x, z},  {7, -x, z},      {8, -gauche, z},  {9, -gauche, hw}, {10, -x, hw}};
  }
  double aire() const { return bw * hw + (gauche + droite) * tf; }
  cis_morphologie_section morphologie_(std::vector<reference_essai> noeud = {{"T", 3}, {"T", 6}, {"T", 7}, {"T", 10}},
                                       std::vector<reference_essai> branches = {{"T", 4}, {"T", 8}, {"T", 1}}) const {
    return morphologie({{"T", contour()}}, {{1, noeud}}, branches);
  }
};

// An I: web of width bw between the flanges, bottom flange of thickness ti from
// y = -bg to bd, top flange of thickness ts from y = -tg to td. One contour "I"
// (numbers 1 to 16, counter-clockwise from the bottom left), the bottom node
// 2 3 6 15 and the top node 7 10 11 14, a pendant-branch vertex on each
// flange tip: 4, 8, 12, 16.
struct section_i {
  double bw = 0.2, hw = 1.6, bg = 1, bd = 1, ti = 0.2, tg = 1, td = 1, ts = 0.2;
  std::vector<sommet_essai> contour() const {
    const double x = bw / 2, z1 = ti, z2 = ti + hw, z3 = ti + hw + ts;
    return {{1, -bg, 0}, {2, -x, 0},  {3, x, 0},   {4, bd, 0},   {5, bd, z1},  {6, x, z1},
            {7, x, z2},  {8, td, z2}, {9, td, z3}, {10, x, z3},  {11, -x, z3}, {12, -tg, z3},
            {13, -tg, z2}, {14, -x, z2}, {15, -x, z1}, {16, -bg, z1}};
  }
  double aire() const { return bw * hw + (bg + bd) * ti + (tg + td) * ts; }
  cis_morphologie_section morphologie_() const {
    return morphologie({{"I", contour()}},
                       {{1, {{"I", 2}, {"I", 3}, {"I", 6}, {"I", 15}}}, {2, {{"I", 7}, {"I", 10}, {"I", 11}, {"I", 14}}}},
                       {{"I", 4}, {"I", 8}, {"I", 12}, {"I", 16}});
  }
};

// A box b x h with webs of thickness tw and flanges of thickness tf: outline
// "EXT" (numbers 1 to 12, counter-clockwise from the origin) and hollow "INT"
// (21 to 24, counter-clockwise), a node at each corner.
struct caisson {
  double b = 2, h = 1, tw = 0.1, tf = 0.05;
  std::vector<sommet_essai> exterieur() const {
    return {{1, 0, 0},       {2, tw, 0},          {3, b - tw, 0}, {4, b, 0},     {5, b, tf},       {6, b, h - tf},
            {7, b, h},       {8, b - tw, h},      {9, tw, h},     {10, 0, h},    {11, 0, h - tf},  {12, 0, tf}};
  }
  std::vector<sommet_essai> interieur(bool horaire = false) const {
    std::vector<sommet_essai> v = {{21, tw, tf}, {22, b - tw, tf}, {23, b - tw, h - tf}, {24, tw, h - tf}};
    if (horaire) v = {v[0], v[3], v[2], v[1]};
    return v;
  }
  double aire() const { return b * h - (b - 2 * tw) * (h - 2 * tf); }
  std::vector<noeud_essai> noeuds() const {
    return {{1, {{"EXT", 1}, {"EXT", 2}, {"INT", 21}, {"EXT", 12}}},
            {2, {{"EXT", 3}, {"EXT", 4}, {"EXT", 5}, {"INT", 22}}},
            {3, {{"INT", 23}, {"EXT", 6}, {"EXT", 7}, {"EXT", 8}}},
            {4, {{"INT", 24}, {"EXT", 9}, {"EXT", 10}, {"EXT", 11}}}};
  }
  cis_morphologie_section morphologie_(bool horaire = false) const {
    return morphologie({{"EXT", exterieur()}, {"INT", interieur(horaire)}}, noeuds(), {});
  }
};

void verifier_paroi(const paroi_vue_essai& w, int debut, int fin, double y1, double z1, double y2, double z2,
                    double e1, double e2, double tolerance = 1e-12) {
  SCOPED_TRACE("paroi " + std::to_string(w.no));
  EXPECT_EQ(w.debut, debut);
  EXPECT_EQ(w.fin, fin);
  EXPECT_NEAR(w.y1, y1, tolerance);
  EXPECT_NEAR(w.z1, z1, tolerance);
  EXPECT_NEAR(w.y2, y2, tolerance);
  EXPECT_NEAR(w.z2, z2, tolerance);
  EXPECT_NEAR(w.e1, e1, tolerance);
  EXPECT_NEAR(w.e2, e2, tolerance);
}

// The section analysed from its equivalent walls.
void analyser_definition(cis_cisaillement_section& s, cis_definition_section_en_parois& d) {
  charger_definition(s, d);
  bool erreur = false;
  s.cis_calcul_cisaillement_torsion(erreur);
  ASSERT_FALSE(erreur);
}

}  // namespace

// The tee of a 0.2 x 1 web under a 2 x 0.2 flange: the right flange, the
// left flange and the web in that order, then the node point at the centroid (0, 1.1) of the node
// polygon (area 0.04) joined to the first point of each branch by links
// 0.1 long and 0.04 x 0.2 / (3 x 0.2 x 0.1) = 2/15 thick.
TEST(CisParoisMinces, TeDuCas) {
  const derivation r = deriver(te{}.morphologie_());
  ASSERT_FALSE(r.erreur) << r.console;
  EXPECT_EQ(r.console, "");
  ASSERT_EQ(r.d.m_les_points_jonction_parois.nombre(), 7);
  for (int p = 1; p <= 7; ++p) EXPECT_EQ(cis_point_de_liste(const_cast<uef_vector&>(r.d.m_les_points_jonction_parois), p).m_no_externe_point, p);
  const std::vector<paroi_vue_essai> w = parois_de(r.d);
  ASSERT_EQ(w.size(), 6u);
  verifier_paroi(w[0], 1, 2, 0.1, 1.1, 1, 1.1, 0.2, 0.2);
  verifier_paroi(w[1], 3, 4, -0.1, 1.1, -1, 1.1, 0.2, 0.2);
  verifier_paroi(w[2], 5, 6, 0, 1, 0, 0, 0.2, 0.2);
  verifier_paroi(w[3], 7, 1, 0, 1.1, 0.1, 1.1, 2.0 / 15, 2.0 / 15);
  verifier_paroi(w[4], 7, 3, 0, 1.1, -0.1, 1.1, 2.0 / 15, 2.0 / 15);
  verifier_paroi(w[5], 7, 5, 0, 1.1, 0, 1, 2.0 / 15, 2.0 / 15);
  for (std::size_t j = 0; j < w.size(); ++j) EXPECT_EQ(w[j].no, static_cast<int>(j) + 1);
}

// The node polygon listed clockwise gives the same links: they carry the
// magnitude of its area.
TEST(CisParoisMinces, NoeudDecritEnSensHoraire) {
  const derivation r = deriver(te{}.morphologie_({{"T", 3}, {"T", 10}, {"T", 7}, {"T", 6}}));
  ASSERT_FALSE(r.erreur) << r.console;
  const std::vector<paroi_vue_essai> w = parois_de(r.d);
  ASSERT_EQ(w.size(), 6u);
  for (int j = 3; j < 6; ++j) {
    EXPECT_NEAR(w[j].e1, 2.0 / 15, 1e-12);
    EXPECT_NEAR(w[j].y1, 0, 1e-12);
    EXPECT_NEAR(w[j].z1, 1.1, 1e-12);
  }
}

// The box: four branches between nodes, each on the outline faced by the
// hollow in the same direction, then four node points with two links each
// that continue the branches' thicknesses.
TEST(CisParoisMinces, Caisson) {
  const caisson c;
  const derivation r = deriver(c.morphologie_());
  ASSERT_FALSE(r.erreur) << r.console;
  const std::vector<paroi_vue_essai> w = parois_de(r.d);
  ASSERT_EQ(r.d.m_les_points_jonction_parois.nombre(), 12);
  ASSERT_EQ(w.size(), 12u);
  const double y0 = c.tw / 2, y1 = c.b - c.tw / 2, z0 = c.tf / 2, z1 = c.h - c.tf / 2;
  verifier_paroi(w[0], 1, 2, c.tw, z0, c.b - c.tw, z0, c.tf, c.tf);
  verifier_paroi(w[1], 3, 4, y1, c.tf, y1, c.h - c.tf, c.tw, c.tw);
  verifier_paroi(w[2], 5, 6, c.b - c.tw, z1, c.tw, z1, c.tf, c.tf);
  verifier_paroi(w[3], 7, 8, y0, c.h - c.tf, y0, c.tf, c.tw, c.tw);
  // Node 1: the start of the bottom flange, then the end of the left web.
  verifier_paroi(w[4], 9, 1, y0, z0, c.tw, z0, c.tf, c.tf);
  verifier_paroi(w[5], 9, 8, y0, z0, y0, c.tf, c.tw, c.tw);
  verifier_paroi(w[6], 10, 2, y1, z0, c.b - c.tw, z0, c.tf, c.tf);
  verifier_paroi(w[7], 10, 3, y1, z0, y1, c.tf, c.tw, c.tw);
  verifier_paroi(w[8], 11, 4, y1, z1, y1, c.h - c.tf, c.tw, c.tw);
  verifier_paroi(w[9], 11, 5, y1, z1, c.b - c.tw, z1, c.tf, c.tf);
  verifier_paroi(w[10], 12, 6, y0, z1, c.tw, z1, c.tf, c.tf);
  verifier_paroi(w[11], 12, 7, y0, z1, y0, c.h - c.tf, c.tw, c.tw);
}

// The I: the web joins the two nodes; its facing side lies further on the
// same contour and is taken reversed. Then the four flange halves in contour
// order, then the two node points.
TEST(CisParoisMinces, SectionEnI) {
  const derivation r = deriver(section_i{}.morphologie_());
  ASSERT_FALSE(r.erreur) << r.console;
  const std::vector<paroi_vue_essai> w = parois_de(r.d);
  ASSERT_EQ(r.d.m_les_points_jonction_parois.nombre(), 12);
  ASSERT_EQ(w.size(), 11u);
  verifier_paroi(w[0], 1, 2, 0, 0.2, 0, 1.8, 0.2, 0.2);
  verifier_paroi(w[1], 3, 4, 0.1, 0.1, 1, 0.1, 0.2, 0.2);
  verifier_paroi(w[2], 5, 6, 0.1, 1.9, 1, 1.9, 0.2, 0.2);
  verifier_paroi(w[3], 7, 8, -0.1, 1.9, -1, 1.9, 0.2, 0.2);
  verifier_paroi(w[4], 9, 10, -0.1, 0.1, -1, 0.1, 0.2, 0.2);
  // Bottom node: the web's start, then the pendant ends in contour order.
  const double t = 0.04 * 0.2 / (3 * 0.2 * 0.1);
  verifier_paroi(w[5], 11, 1, 0, 0.1, 0, 0.2, t, t);
  verifier_paroi(w[6], 11, 3, 0, 0.1, 0.1, 0.1, t, t);
  verifier_paroi(w[7], 11, 9, 0, 0.1, -0.1, 0.1, t, t);
  verifier_paroi(w[8], 12, 2, 0, 1.9, 0, 1.8, t, t);
  verifier_paroi(w[9], 12, 5, 0, 1.9, 0.1, 1.9, t, t);
  verifier_paroi(w[10], 12, 7, 0, 1.9, -0.1, 1.9, t, t);
}

// Rectilinear tees, Is and boxes of unequal parts: the walls hold the solid
// area (each branch's quadrilaterals keep theirs, the links carry the nodes').
TEST(CisParoisMinces, AireDesParoisEgaleALAireDeLaSection) {
  struct cas {
    std::string nom;
    cis_morphologie_section m;
    double aire;
  };
  te t1;
  t1.bw = 0.17, t1.hw = 0.83, t1.gauche = 0.45, t1.droite = 1.3, t1.tf = 0.11;
  section_i i1;
  i1.bw = 0.12, i1.hw = 1.1, i1.bg = 0.4, i1.bd = 0.55, i1.ti = 0.15, i1.tg = 0.3, i1.td = 0.9, i1.ts = 0.07;
  caisson c1;
  c1.b = 3.2, c1.h = 1.7, c1.tw = 0.13, c1.tf = 0.21;
  const cas table[] = {{"te", t1.morphologie_(), t1.aire()},
                       {"te du cas", te{}.morphologie_(), te{}.aire()},
                       {"I", i1.morphologie_(), i1.aire()},
                       {"caisson", c1.morphologie_(), c1.aire()}};
  for (const cas& c : table) {
    const derivation r = deriver(c.m);
    ASSERT_FALSE(r.erreur) << c.nom << r.console;
    EXPECT_NEAR(aire_parois(r.d), c.aire, 1e-9 * c.aire) << c.nom;
  }
}

// The same section anywhere: the walls derived 1 km, 2 km and 1E5 m from the
// origin, on either side of it, are those derived at the origin moved there,
// to the rounding of the vertices' coordinates there (1.5E-11 m a step at
// 1E5 m): the lines of the construction are intersected in the section's
// own coordinates, not where it lies.
TEST(CisParoisMinces, MemesParoisEnToutLieu) {
  section_i i_plein;  // 400 x 200, flanges 16 mm, web 12 mm
  i_plein.bw = 0.012, i_plein.hw = 0.368, i_plein.bg = i_plein.bd = i_plein.tg = i_plein.td = 0.1;
  i_plein.ti = i_plein.ts = 0.016;
  caisson carre;  // 1 x 1, walls 0.1
  carre.b = carre.h = 1, carre.tw = carre.tf = 0.1;
  const std::pair<std::string, cis_morphologie_section> sections[] = {
      {"te", te{}.morphologie_()}, {"I", i_plein.morphologie_()}, {"caisson", carre.morphologie_()}};
  const std::array<double, 2> places[] = {{1e3, 1e3}, {2e3, 0}, {1e5, 1e5}, {-1e5, 1e5}};
  for (const auto& [nom, m] : sections) {
    const derivation origine = deriver(m);
    ASSERT_FALSE(origine.erreur) << nom << origine.console;
    const std::vector<paroi_vue_essai> attendues = parois_de(origine.d);
    for (const auto& [dy, dz] : places) {
      SCOPED_TRACE(nom + " en (" + std::to_string(dy) + ", " + std::to_string(dz) + ")");
      const derivation r = deriver(morphologie_deplacee(m, dy, dz));
      ASSERT_FALSE(r.erreur) << r.console;
      const std::vector<paroi_vue_essai> w = parois_de(r.d);
      ASSERT_EQ(w.size(), attendues.size());
      for (std::size_t j = 0; j < w.size(); ++j) {
        const paroi_vue_essai& a = attendues[j];
        verifier_paroi(w[j], a.debut, a.fin, a.y1 + dy, a.z1 + dz, a.y2 + dy, a.z2 + dz, a.e1, a.e2, 1e-10);
      }
    }
  }
}

// A thin box (t <= b/20): K1 is Bredt's 4 A^2 / (integral of ds / t) on the
// mean-line rectangle (the links continue the walls' thicknesses into the
// corners), and the shear centre lies on both symmetry axes.
TEST(CisParoisMinces, CaissonMinceBredtEtCentreDeTorsion) {
  caisson c;
  c.b = 2, c.h = 1.2, c.tw = 0.06, c.tf = 0.04;
  const derivation r = deriver(c.morphologie_());
  ASSERT_FALSE(r.erreur) << r.console;
  cis_definition_section_en_parois& d = const_cast<cis_definition_section_en_parois&>(r.d);
  cis_cisaillement_section s;
  analyser_definition(s, d);
  const double a = (c.b - c.tw) * (c.h - c.tf);
  const double contour = 2 * (c.b - c.tw) / c.tf + 2 * (c.h - c.tf) / c.tw;
  EXPECT_NEAR(s.m_inertie_torsion_fermee_k1, 4 * a * a / contour, 1e-9 * s.m_inertie_torsion_fermee_k1);
  EXPECT_NEAR(s.m_centre_torsion_rep_travail_y, c.b / 2, 1e-9);
  EXPECT_NEAR(s.m_centre_torsion_rep_travail_z, c.h / 2, 1e-9);
  s.cis_detruire_section();
}

// The tee and the I analysed from their walls: one connected section, the
// shear centre on the axis of symmetry.
TEST(CisParoisMinces, TeEtIAnalyses) {
  for (const cis_morphologie_section& m : {te{}.morphologie_(), section_i{}.morphologie_()}) {
    const derivation r = deriver(m);
    ASSERT_FALSE(r.erreur) << r.console;
    cis_cisaillement_section s;
    analyser_definition(s, const_cast<cis_definition_section_en_parois&>(r.d));
    EXPECT_NEAR(s.m_centre_torsion_rep_travail_y, 0, 1e-9);
    s.cis_detruire_section();
  }
}

// Two strips joining the same two nodes (a ring between a left and a right
// node): only the first branch found is made, and the first facing side of
// the outline's bottom piece is the outline's own top piece; the hollow's
// pieces join the same nodes and add no wall.
TEST(CisParoisMinces, DeuxBandesEntreLesMemesNoeuds) {
  const cis_morphologie_section m = morphologie(
      {{"EXT", {{1, 0, 0}, {2, 1, 0}, {3, 9, 0}, {4, 10, 0}, {5, 10, 3}, {6, 9, 3}, {7, 1, 3}, {8, 0, 3}}},
       {"INT", {{21, 1, 1}, {22, 9, 1}, {23, 9, 2}, {24, 1, 2}}}},
      {{1, {{"EXT", 1}, {"EXT", 2}, {"INT", 21}, {"INT", 24}, {"EXT", 7}, {"EXT", 8}}},
       {2, {{"EXT", 3}, {"EXT", 4}, {"EXT", 5}, {"EXT", 6}, {"INT", 23}, {"INT", 22}}}},
      {});
  const derivation r = deriver(m);
  ASSERT_FALSE(r.erreur) << r.console;
  const std::vector<paroi_vue_essai> w = parois_de(r.d);
  ASSERT_EQ(w.size(), 3u);
  verifier_paroi(w[0], 1, 2, 1, 1.5, 9, 1.5, 3, 3);
  EXPECT_EQ(w[1].debut, 3);
  EXPECT_EQ(w[2].debut, 4);
}

// A node that no branch reaches still gets its point, without a link.
TEST(CisParoisMinces, NoeudSansBranche) {
  const derivation r =
      deriver(morphologie({{"C", {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 0, 1}}}},
                          {{5, {{"C", 1}, {"C", 2}, {"C", 3}, {"C", 4}}}}, {}));
  ASSERT_FALSE(r.erreur) << r.console;
  EXPECT_EQ(r.d.m_les_parois.nombre(), 0);
  ASSERT_EQ(r.d.m_les_points_jonction_parois.nombre(), 1);
  const auto& p = dynamic_cast<const cis_point_jonction_parois&>(r.d.m_les_points_jonction_parois.lire(1));
  EXPECT_NEAR(p.m_y, 0.5, 1e-15);
  EXPECT_NEAR(p.m_z, 0.5, 1e-15);
}

// The reflected treatment of the nodes: the node point is the reflection
// through the centroid of the mean of the branch ends, each link carrying a
// third of the node's area.
TEST(CisParoisMinces, TraitementReflechiDesNoeuds) {
  cis_donnees_parois_minces d;
  cis_initialisation_determination_parois_minces(te{}.morphologie_(), d);
  bool erreur = true;
  cis_determination_parois_minces_equivalentes_selon_pcp(d, d.nb_max_val, false, erreur);
  ASSERT_FALSE(erreur);
  ASSERT_EQ(d.nb_points_jonc_parois, 7);
  // Work coordinates from the middle of the tee's box, (0, 0.6).
  const double zq = 2 * 1.1 - (1.1 + 1.1 + 1.0) / 3;
  EXPECT_NEAR(d.y_parois_minces(7), 0, 1e-15);
  EXPECT_NEAR(d.z_parois_minces(7), zq - 0.6, 1e-12);
  EXPECT_NEAR(d.epaisseur_debut_paroi(4), 0.04 / (3 * std::hypot(0.1, zq - 1.1)), 1e-12);
  EXPECT_NEAR(d.epaisseur_debut_paroi(6), 0.04 / (3 * (zq - 1)), 1e-12);
}

// The work data of the tee: global vertex numbers, nodes and ranks (1 for a
// pendant-branch vertex), the capacity of ten times the vertices, and the
// vertices' coordinates from the middle of their box.
TEST(CisParoisMinces, DonneesDeTravail) {
  cis_donnees_parois_minces d;
  cis_initialisation_determination_parois_minces(te{}.morphologie_({{"T", 6}, {"T", 7}, {"T", 10}, {"T", 3}}), d);
  EXPECT_EQ(d.nb_contours, 1);
  EXPECT_EQ(d.nb_total_sommets, 10);
  EXPECT_EQ(d.nb_max_val, 100);
  const int noeud[] = {0, 0, 1, 0, 0, 1, 1, 0, 0, 1};
  const int rang[] = {1, 0, 4, 1, 0, 1, 2, 1, 0, 3};
  for (int j = 1; j <= 10; ++j) {
    EXPECT_EQ(d.ix_noeud_associe_a_sommet_contour(j), noeud[j - 1]) << j;
    EXPECT_EQ(d.ix_sommet_noeud_associe_a_sommet_contour(j), rang[j - 1]) << j;
  }
  EXPECT_EQ(d.ix_noeud_associe_a_sommet_contour(11), 0);
  EXPECT_EQ(d.nb_sommets_contours(2), 2147483647);
  EXPECT_EQ(d.origine, (std::array<double, 2>{0.0, 0.6}));
  EXPECT_DOUBLE_EQ(d.y_sommets_contours(4), 1.0);
  EXPECT_DOUBLE_EQ(d.z_sommets_contours(5), 1.2 - 0.6);
}

// A failure of the second branch: the first one's points and walls stay
// counted in the work data, and the driver copies nothing.
TEST(CisParoisMinces, EchecDeLaDeuxiemeBranche) {
  caisson c;
  c.tw = 0.008;  // the webs' faces 0.008 apart: their paired points coincide
  cis_donnees_parois_minces d;
  cis_initialisation_determination_parois_minces(c.morphologie_(), d);
  bool erreur = false;
  plt_vider_tout();
  ::testing::internal::CaptureStdout();
  cis_determination_parois_minces_equivalentes(d, erreur);
  plt_vider_tout();
  const std::string console = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(erreur);
  EXPECT_EQ(console.substr(0, 41), "  - Points De Lignes De Branche Confondus");
  EXPECT_EQ(d.nb_points_jonc_parois, 2);
  EXPECT_EQ(d.nb_parois, 1);
  const derivation r = deriver(c.morphologie_());
  EXPECT_TRUE(r.erreur);
  EXPECT_EQ(r.d.m_les_points_jonction_parois.nombre(), 0);
  EXPECT_EQ(r.d.m_les_parois.nombre(), 0);
  EXPECT_EQ(r.console, console);
}

// The walls of the contours at their places as written: derived from those
// places, whatever the places as read; a derivation there that fails says
// nothing (the derivation on the places as read says why an input fails).
TEST(CisParoisMinces, ParoisDesPlacesEcrites) {
  // Written where `ecrite` lies, read where `m` lies.
  const auto ecrite_en = [](cis_morphologie_section m, const cis_morphologie_section& ecrite) {
    for (int i = 1; i <= m.m_les_contours.nombre(); ++i) {
      const uef_garde_pointage contour(m.m_les_contours, i);
      uef_vector& points = dynamic_cast<cis_contour&>(contour.element()).m_les_points_contour;
      const auto& e = dynamic_cast<const cis_contour&>(ecrite.m_les_contours.lire(i)).m_les_points_contour;
      for (int k = 1; k <= points.nombre(); ++k) {
        const uef_garde_pointage point(points, k);
        auto& p = dynamic_cast<cis_point_contour&>(point.element());
        const auto& q = dynamic_cast<const cis_point_contour&>(e.lire(k));
        p.m_y_ecrit = q.m_y;
        p.m_z_ecrit = q.m_z;
      }
    }
    return m;
  };
  const cis_morphologie_section te_ = te{}.morphologie_();
  const derivation attendue = deriver(te_);
  ASSERT_FALSE(attendue.erreur);
  const derivation r = deriver(ecrite_en(morphologie_deplacee(te_, 3.0, -2.0), te_), true);
  ASSERT_FALSE(r.erreur);
  EXPECT_EQ(r.console, "");
  const std::vector<paroi_vue_essai> a = parois_de(attendue.d), w = parois_de(r.d);
  ASSERT_EQ(w.size(), a.size());
  for (std::size_t j = 0; j < w.size(); ++j)
    verifier_paroi(w[j], a[j].debut, a[j].fin, a[j].y1, a[j].z1, a[j].y2, a[j].z2, a[j].e1, a[j].e2);
  // A box whose webs are written 0.008 thick, their faces' paired points
  // coinciding, read 0.1 thick: derived as read, not as written, quietly.
  caisson mince;
  mince.tw = 0.008;
  const cis_morphologie_section c = ecrite_en(caisson{}.morphologie_(), mince.morphologie_());
  EXPECT_FALSE(deriver(c).erreur);
  const derivation e = deriver(c, true);
  EXPECT_TRUE(e.erreur);
  EXPECT_EQ(e.console, "");
  EXPECT_EQ(e.d.m_les_parois.nombre(), 0);
  // Quiet for that derivation alone: the next one says why it fails.
  EXPECT_EQ(deriver(mince.morphologie_()).console.substr(0, 41), "  - Points De Lignes De Branche Confondus");
}

// Inputs the determination does not handle are refused with a message.
TEST(CisParoisMinces, EntreesRefusees) {
  struct cas {
    std::string nom;
    cis_morphologie_section m;
    std::string console;
  };
  const std::vector<sommet_essai> triangle = {{1, 0, 0},  {2, 0.2, 0}, {3, 2, 0},   {4, 2.2, 0},  {5, 2.2, 0.2},
                                              {6, 1.2, 1}, {7, 1, 1.2}, {8, 0.9, 1}, {9, 0, 0.2}};
  const cas table[] = {
      {"branches pendantes seules", morphologie({{"T", te{}.contour()}}, {}, {{"T", 4}, {"T", 8}, {"T", 1}}),
       "  - Aucun Sommet De Noeud Sur Le Contour T\n"},
      {"evidement sans noeud",
       morphologie({{"EXT", caisson{}.exterieur()}, {"INT", caisson{}.interieur()}},
                   {{1, {{"EXT", 1}, {"EXT", 2}, {"EXT", 12}}},
                    {2, {{"EXT", 3}, {"EXT", 4}, {"EXT", 5}}},
                    {3, {{"EXT", 6}, {"EXT", 7}, {"EXT", 8}}},
                    {4, {{"EXT", 9}, {"EXT", 10}, {"EXT", 11}}}},
                   {}),
       "  - Aucun Sommet De Noeud Sur Le Contour INT\n"},
      {"pas de cote en regard",
       morphologie({{"TRI", triangle}},
                   {{7, {{"TRI", 9}, {"TRI", 1}, {"TRI", 2}}}, {8, {{"TRI", 3}, {"TRI", 4}, {"TRI", 5}}},
                    {9, {{"TRI", 6}, {"TRI", 7}, {"TRI", 8}}}},
                   {}),
       "  - Aucun Cote En Regard Pour La Branche Des Noeuds    7    8\n"
       " 0.200000E+00 0.000000E+00 0.200000E+01 0.000000E+00\n"},
      {"evidement en sens horaire", caisson{}.morphologie_(true),
       "  - Aucun Cote En Regard Pour La Branche Des Noeuds    1    2\n"
       " 0.100000E+00 0.000000E+00 0.190000E+01 0.000000E+00\n"},
      {"point de branche en fin de parcours", te{}.morphologie_({{"T", 3}, {"T", 6}, {"T", 7}, {"T", 10}}, {{"T", 5}}),
       "  - Branche Pendante Sans Point Libre Avant Son Retour Au Noeud - Noeud    1\n"
       " 0.100000E+00 0.100000E+01 0.100000E+01 0.100000E+01 0.100000E+01 0.120000E+01\n"
       " 0.100000E+00 0.120000E+01\n"},
      {"parcours sans point de branche",
       te{}.morphologie_({{"T", 3}, {"T", 6}, {"T", 7}, {"T", 10}}, {{"T", 4}, {"T", 8}}),
       "  - Branche Pendante Sans Point Libre Avant Son Retour Au Noeud - Noeud    1\n"
       " -.100000E+00 0.100000E+01 -.100000E+00 0.000000E+00 0.100000E+00 0.000000E+00\n"
       " 0.100000E+00 0.100000E+01\n"},
      {"noeud d aire nulle",
       morphologie({{"B", {{1, 0, 0}, {2, 0.5, 0}, {3, 1, 0}, {4, 1, 0.2}, {5, 0, 0.2}}}},
                   {{3, {{"B", 1}, {"B", 2}, {"B", 3}}}}, {{"B", 4}}),
       "  - Noeud De Morphologie D Aire Nulle - Noeud    3\n"
       " 0.000000E+00 0.000000E+00 0.500000E+00 0.000000E+00 0.100000E+01 0.000000E+00\n"},
  };
  for (const cas& c : table) {
    const derivation r = deriver(c.m);
    EXPECT_TRUE(r.erreur) << c.nom;
    EXPECT_EQ(r.console, c.console) << c.nom;
    EXPECT_EQ(r.d.m_les_points_jonction_parois.nombre(), 0) << c.nom;
    EXPECT_EQ(r.d.m_les_parois.nombre(), 0) << c.nom;
  }
}
