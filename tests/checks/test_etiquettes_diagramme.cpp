// The labels of the marks of an interaction diagram: the texts a label may
// take, and where it stands beside its mark, inside the window, off the
// segments of the marks, the texts already written and the labels placed
// before it, every other mark's centre at least 1.25 times farther from it
// than its own mark's. Positions are worked out by
// hand from the rules: the characters as wide as the drawing library takes
// them in the 16-pixel font ("E" 0.73 of it, a digit 0.64, the comma and the
// blank 0.32: "E1" 21.92 pixels), a line 20 pixels (16 above its baseline, 4
// below), a gap of 3 pixels (then 23), the places in the order above right,
// below right, above left, below left, right, left, above, below.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "checks/vek_gestion_interactions.hpp"

namespace {

using lignes = std::vector<std::string>;

std::vector<std::string> noms(int premier, int dernier) {
  std::vector<std::string> n;
  for (int e = premier; e <= dernier; ++e) {
    std::string nom = "E";
    nom += std::to_string(e);
    n.push_back(nom);
  }
  return n;
}

}  // namespace

TEST(EtiquettesDiagramme, Formes) {
  struct cas {
    std::vector<std::string> noms;
    std::vector<lignes> formes;
  };
  const std::vector<cas> table = {
      {{}, {}},
      {{"E1"}, {{"E1"}}},
      {{"E1", "E3"}, {{"E1, E3"}}},
      // 18 characters: one line, or first and last.
      {noms(1, 5), {{"E1, E2, E3, E4, E5"}, {"E1 ... E5"}}},
      // 22 characters: two lines.
      {noms(1, 6), {{"E1, E2, E3, E4, E5,", "E6"}, {"E1 ... E6"}}},
      // Twelve: three lines, the second of 20 characters exactly.
      {noms(1, 12), {{"E1, E2, E3, E4, E5,", "E6, E7, E8, E9, E10,", "E11, E12"}, {"E1 ... E12"}}},
      // Twenty: more than three lines; first and last only.
      {noms(1, 20), {{"E1 ... E20"}}},
  };
  for (const cas& c : table) EXPECT_EQ(vek_formes_etiquette(c.noms), c.formes) << c.noms.size();
}

// One mark at a time in a window of 400 x 200 pixels, its box given, with
// what stands in the way; where its label goes (left side and first
// baseline), or nowhere.
TEST(EtiquettesDiagramme, Places) {
  struct cas {
    std::string nom;
    utl_04_boite_pixels marque;  // left, top, right, bottom
    std::vector<std::string> noms;
    std::vector<vek_segment_pixels> traits;
    std::vector<utl_04_boite_pixels> textes;
    std::optional<vek_etiquette_pixels> attendue;
  };
  const utl_04_boite_pixels cadre{0, 0, 400, 200};
  // A mark 20 x 10 about (100, 100).
  const utl_04_boite_pixels m{90, 95, 110, 105};
  const std::vector<cas> table = {
      // Above right: left 110 + 3, bottom 95 - 3, baseline 92 - 20 + 16.
      {"libre", m, {"E1"}, {}, {}, vek_etiquette_pixels{{"E1"}, 113, 88}},
      // At the window's top: below right, top 105 + 3, baseline 124.
      {"en haut", {90, 5, 110, 15}, {"E1"}, {}, {}, vek_etiquette_pixels{{"E1"}, 113, 34}},
      // At the right edge (label 3.38 x 16 = 54.08 wide): above left, left
      // 330 - 3 - 54.08.
      {"a droite", {330, 95, 350, 105}, {"E1, E2"}, {}, {}, vek_etiquette_pixels{{"E1, E2"}, 272.92, 88}},
      // Top right corner: below left, 370 - 3 - 21.92.
      {"coin", {370, 5, 390, 15}, {"E1"}, {}, {}, vek_etiquette_pixels{{"E1"}, 345.08, 34}},
      // A tick value over the place above right: below right.
      {"valeur", m, {"E1"}, {}, {{115, 70, 150, 90}}, vek_etiquette_pixels{{"E1"}, 113, 124}},
      // A text touching the place above right (113 to 134.92) only along its
      // side leaves it.
      {"valeur au bord", m, {"E1"}, {}, {{113 + utl_04_largeur_texte_px("E1", 16), 70, 160, 92}},
       vek_etiquette_pixels{{"E1"}, 113, 88}},
      // An arrow through both places on the right: above left, 90 - 3 - 21.92.
      {"fleche", m, {"E1"}, {{{120, 60}, {120, 140}}}, {}, vek_etiquette_pixels{{"E1"}, 65.08, 88}},
      // An arrow passing beside the place (below its bottom) leaves it.
      {"fleche a cote", m, {"E1"}, {{{100, 93}, {200, 93}}}, {}, vek_etiquette_pixels{{"E1"}, 113, 88}},
      // Every near place taken by texts all round at 3 pixels: the next ring,
      // above right 23 pixels off: left 133, baseline 95 - 23 - 20 + 16.
      {"second tour", m, {"E1"}, {}, {{60, 50, 132, 94}, {60, 106, 140, 150}, {111, 80, 130, 120}, {60, 80, 89, 120}},
       vek_etiquette_pixels{{"E1"}, 133, 68}},
      // Twelve names: three lines, the longest "E6, E7, E8, E9, E10," 10.37 x
      // 16 = 165.92 wide, 60 high, above right.
      {"douze",
       {40, 95, 60, 105},
       noms(1, 12),
       {},
       {},
       vek_etiquette_pixels{{"E1, E2, E3, E4, E5,", "E6, E7, E8, E9, E10,", "E11, E12"}, 63, 48}},
      // Twelve names where three lines find no room (texts over the window
      // but a band 50 high): first and last, "E1 ... E12" (93.28 wide), right
      // of the mark, centred on it: top 100 - 10, baseline 106.
      {"douze court",
       {40, 95, 60, 105},
       noms(1, 12),
       {},
       {{0, 0, 400, 75}, {0, 125, 400, 200}},
       vek_etiquette_pixels{{"E1 ... E12"}, 63, 106}},
      // Nowhere to go: the label is left to the legend.
      {"aucune place", m, {"E1"}, {}, {{0, 0, 400, 94}, {0, 106, 400, 200}, {0, 0, 89, 200}, {111, 0, 400, 200}},
       std::nullopt},
  };
  for (const cas& c : table) {
    const std::vector<vek_repere_pixels> reperes = {{c.marque, c.noms}};
    const auto r = vek_placer_etiquettes(reperes, c.traits, c.textes, cadre);
    ASSERT_EQ(r.size(), 1u) << c.nom;
    ASSERT_EQ(r[0].has_value(), c.attendue.has_value()) << c.nom;
    if (!c.attendue) continue;
    EXPECT_EQ(r[0]->lignes, c.attendue->lignes) << c.nom;
    EXPECT_DOUBLE_EQ(r[0]->gauche, c.attendue->gauche) << c.nom;
    EXPECT_DOUBLE_EQ(r[0]->base, c.attendue->base) << c.nom;
  }
}

// Marks side by side: a label is not written over the one placed before it,
// nor across another mark, nor nearer another mark's centre than its own
// (the distance from a centre to the label's box); each label lies whole in
// the window.
TEST(EtiquettesDiagramme, VoisinsSansRecouvrement) {
  const utl_04_boite_pixels cadre{0, 0, 400, 200};
  // Two crosses 30 pixels apart, and a third whose label would take the
  // first's place.
  const std::vector<vek_repere_pixels> reperes = {
      {{90, 95, 110, 105}, {"E1"}},
      {{120, 95, 140, 105}, {"E2"}},
      {{90, 120, 110, 130}, {"E3"}},
  };
  std::vector<vek_segment_pixels> traits;
  for (const vek_repere_pixels& r : reperes) {
    traits.push_back({{r.boite.gauche, r.boite.bas}, {r.boite.droite, r.boite.haut}});
    traits.push_back({{r.boite.gauche, r.boite.haut}, {r.boite.droite, r.boite.bas}});
  }
  const auto r = vek_placer_etiquettes(reperes, traits, {}, cadre);
  ASSERT_EQ(r.size(), 3u);
  // E1 above right (113 to 134.92, 72 to 92) would lie 8 pixels above E2's
  // centre (130, 100) and 15.3 from its own (100, 100); below right the same:
  // above left (65.08 to 87), 15.3 from its own, 43.9 from E2's. E2 above
  // right (143, 88): 15.3 from its own, 43.7 from E1's. E3: above right (113
  // to 134.92, 97 to 117) would cross E2's cross (120 to 140, 95 to 105):
  // below right, top 133, baseline 149, 15.3 from its own centre (100, 125).
  ASSERT_TRUE(r[0] && r[1] && r[2]);
  EXPECT_DOUBLE_EQ(r[0]->gauche, 65.08);
  EXPECT_DOUBLE_EQ(r[0]->base, 88);
  EXPECT_DOUBLE_EQ(r[1]->gauche, 143);
  EXPECT_DOUBLE_EQ(r[1]->base, 88);
  EXPECT_DOUBLE_EQ(r[2]->gauche, 113);
  EXPECT_DOUBLE_EQ(r[2]->base, 149);
}

// A label that is nearer its own mark than another, but not by much, would
// still read as the other's. E1's mark about (100, 100); its place above
// right (113 to 134.92, 72 to 92) lies 15.26 pixels from that centre
// (13 and 8 off): another mark's centre 17 pixels above it (at (124, 55)) is
// less than 1.25 x 15.26 = 19.08 away, and E1 goes below right (top 108,
// baseline 124); 20 pixels above it (at (124, 52)), E1 keeps its place.
// Where texts take every other place, the place merely nearer its own mark
// is taken rather than none.
TEST(EtiquettesDiagramme, NettementPlusPresDeSaMarque) {
  const utl_04_boite_pixels cadre{0, 0, 400, 200};
  const std::vector<utl_04_boite_pixels> autour = {
      {0, 0, 400, 71.5}, {0, 106, 400, 200}, {0, 0, 112, 200}, {135.5, 0, 400, 200}};
  struct cas {
    double centre_autre;
    std::vector<utl_04_boite_pixels> textes;
    double base;
  };
  for (const cas& c : {cas{55, {}, 124}, cas{52, {}, 88}, cas{55, autour, 88}}) {
    const std::vector<vek_repere_pixels> reperes = {
        {{90, 95, 110, 105}, {"E1"}},
        {{114, c.centre_autre - 5, 134, c.centre_autre + 5}, {"E2"}},
    };
    const auto r = vek_placer_etiquettes(reperes, {}, c.textes, cadre);
    ASSERT_EQ(r.size(), 2u);
    ASSERT_TRUE(r[0]) << c.centre_autre << " " << c.textes.size();
    EXPECT_DOUBLE_EQ(r[0]->gauche, 113) << c.centre_autre << " " << c.textes.size();
    EXPECT_DOUBLE_EQ(r[0]->base, c.base) << c.centre_autre << " " << c.textes.size();
  }
}

// The box of a label: as wide as its longest line ("E1, E2," 3.70 x 16 =
// 59.2 pixels), from 16 above its first baseline to 4 below its last.
TEST(EtiquettesDiagramme, Boite) {
  const utl_04_boite_pixels b = vek_boite_etiquette({"E1, E2,", "E3"}, 10, 50);
  EXPECT_DOUBLE_EQ(b.gauche, 10);
  EXPECT_DOUBLE_EQ(b.droite, 69.2);
  EXPECT_DOUBLE_EQ(b.haut, 34);
  EXPECT_DOUBLE_EQ(b.bas, 74);
}

// A label is sized as every text of a drawing: its box is the union of the
// boxes that the drawing records for its lines, written one interline apart
// (so that the labels keep off the axes' values by the measure the axes use).
TEST(EtiquettesDiagramme, BoiteCommeLesTextes) {
  const std::vector<std::string> lignes = {"E1, E2, E3, E4, E5,", "E6"};
  const utl_04_boite_pixels b = vek_boite_etiquette(lignes, 10, 50);
  const utl_04_boite_pixels l1 = utl_04_boite_texte_svg(lignes[0], {10, 50}, {0, 0});
  const utl_04_boite_pixels l2 = utl_04_boite_texte_svg(lignes[1], {10, 50 + vek_interligne_etiquette}, {0, 0});
  EXPECT_DOUBLE_EQ(b.gauche, l1.gauche);
  EXPECT_DOUBLE_EQ(b.haut, l1.haut);
  EXPECT_DOUBLE_EQ(b.droite, std::max(l1.droite, l2.droite));
  EXPECT_DOUBLE_EQ(b.bas, l2.bas);
  // The lines touch: one ends where the next begins.
  EXPECT_DOUBLE_EQ(l1.bas, l2.haut);
}
