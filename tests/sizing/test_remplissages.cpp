// The fill records on a section in the store: the ranks of the sizeable
// zones, the listing that records the current fills, the change of steel
// between passes and the envelope over load sets.
#include <cmath>
#include <sstream>
#include <string>

#include "dimensionnement_test.hpp"
#include "loads/vek_classe_double.hpp"

namespace {

// Two sizeable bar zones A (3 bars) and B (2 bars) around a bar zone that is
// not sizeable.
const std::string section_trois_zones =
    "SECT S1 TITR 'Poutre'\n"
    "CONT BETON TITR 'b' MATE C30 POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.3 Z 0 NUME 3 Y 0.3 Z 0.5 NUME 4 Y 0 Z 0.5 "
    "FIN_POIN\n"
    "FERR FA TITR 'a' MATE HA DIAM 20 POIN NUME 11 Y 0.05 Z 0.05 NUME 12 Y 0.15 Z 0.05 NUME 13 Y 0.25 Z 0.05 "
    "FIN_POIN FIN_FERR\n"
    "FERR FN TITR 'n' MATE HA DIAM 10 DIME NON POIN NUME 21 Y 0.05 Z 0.25 FIN_POIN FIN_FERR\n"
    "FERR FB TITR 'b' MATE HA DIAM 16 POIN NUME 31 Y 0.05 Z 0.45 NUME 32 Y 0.25 Z 0.45 FIN_POIN FIN_FERR\n"
    "FIN_CONT FIN_SECT\n";

struct zone_lue {
  int numero;
  double p;
  int n;
};

// Gathers what the tests need to turn a steel area into a fill: area / (p * n), where p * n is the
// steel of the zone in m2 at fill 1. Zone A has 3 bars of 20 mm, so about 9.42e-4 m2 at fill 1,
// and 3e-4 m2 is a fill of about 0.318. The divisions in the tests need both values non-zero.
zone_lue lire_zone(int s, const vek_ferraillage& z) {
  zone_lue r{z.get_numero_zone_sc2(), 0, 0};
  sc2_ier ier{};
  sc2_lire_param_zone(s, r.numero, &r.p, nullptr, ier);
  sc2_lire_nbre_pts_zone(s, r.numero, r.n, ier);
  return r;
}

// Sets the fill itself, a ratio and not an area; callers that think in m2 divide by p * n first.
void fixer(int s, const zone_lue& z, double c) {
  sc2_ier ier{};
  sc2_fixer_c_remplissage(s, z.numero, c, ier);
}

// The sizeable zones of S1 declared, A and B read, the fill records made.
struct zones_ab {
  int s;
  zone_lue a, b;
};
// The declaration comes first, then the two zones are taken by position: FA is 0 and FB is 1,
// since FN (DIME NON) between them takes no place.
zones_ab preparer_zones_ab() {
  vek_declarer_aciers_passifs_dimensionnables_section("S1");
  const int s = vek_get_numero_sc2_section("S1");
  const auto zones = vek_zones_dimensionnables("S1", s);
  const zone_lue a = lire_zone(s, *zones[0]);
  const zone_lue b = lire_zone(s, *zones[1]);
  creer_records_dimensionnement();
  return {s, a, b};
}

// k counts from 1, unlike the zone vector: element 1 is zone A and element 2 is zone B.
double element(const uef_vector& v, int k) { return vek_cp_double(v.lire(k)).m_double; }

TEST(Remplissages, RangsVariationEtListage) {
  const resultat_cas r = executer_cas(materiaux_ba + section_trois_zones, {}, [] {
    vek_declarer_aciers_passifs_dimensionnables_section("S1");
    const int s = vek_get_numero_sc2_section("S1");
    const auto zones = vek_zones_dimensionnables("S1", s);
    // The checked at() comes before the plain indexing below, so a missing zone throws here
    // instead of being read out of bounds.
    noter("zones " + std::to_string(zones.size()) + " " + std::string(zones.at(0)->get_nom_zone().trim()) + " " +
          std::string(zones.at(1)->get_nom_zone().trim()));
    const zone_lue a = lire_zone(s, *zones[0]);
    const zone_lue b = lire_zone(s, *zones[1]);
    creer_records_dimensionnement();
    // First pass from zero fills: 3 cm2 in A and 4 cm2 in B.
    fixer(s, a, 3e-4 / (a.p * a.n));
    fixer(s, b, 4e-4 / (b.p * b.n));
    // The listing must precede the variation: it records the fills just set as the current ones,
    // which are then compared with those of the listing before.
    vek_lister_aciers_dimensionnes("S1", "L1", s);
    noter("variation " + texte_reel(vek_variation_quantite_acier("S1")));
    noter("precedent " + std::to_string(vek_mod_rem_zone_dim_sollicitation_ite_precedente.nombre()));
    // The same fills again: no change.
    vek_lister_aciers_dimensionnes("S1", "L1", s);
    // Still a new listing, so the previous record now holds the same 3 and 4 cm2 and the
    // difference is exactly 0.
    noter("variation " + texte_reel(vek_variation_quantite_acier("S1")));
    // Only B changes, by 1 cm2.
    fixer(s, b, 5e-4 / (b.p * b.n));
    vek_lister_aciers_dimensionnes("S1", "L2", s);
    // A stays at 3 cm2 and B goes from 4 to 5, so the variation is sqrt(0² + 1²) = 1 cm2, that is
    // 1e-4 m2.
    noter("variation " + texte_reel(vek_variation_quantite_acier("S1")));
    noter("courant " + std::to_string(vek_mod_rem_zone_dim_sollicitation_ite_courante.nombre()));
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  const auto l = lignes_de(r.donnees);
  // Stops the test on a wrong count, since l[0] to l[5] are indexed without a check.
  ASSERT_EQ(l.size(), 6u) << r.donnees;
  EXPECT_EQ(l[0], "zones 2 FA FB");
  EXPECT_NEAR(std::stod(l[1].substr(10)), 5e-4, 1e-15);  // sqrt(3² + 4²) cm2
  EXPECT_EQ(l[2], "precedent 2");
  EXPECT_EQ(l[3], "variation 0");
  EXPECT_NEAR(std::stod(l[4].substr(10)), 1e-4, 1e-15);
  // Still two entries after three listings: the record is replaced, not lengthened.
  EXPECT_EQ(l[5], "courant 2");
  // The listing of each run in the note.
  EXPECT_EQ(lignes_avec(r.txt, "Resultat dimensionnement sous :"),
            (std::vector<std::string>{"Resultat dimensionnement sous :L1", "Resultat dimensionnement sous :L1",
                                      "Resultat dimensionnement sous :L2"}));
  // Three listings of two zones give six lines, with FA repeated even when its fill did not change
  // and FN absent.
  EXPECT_EQ(lignes_avec(r.txt, "Ferraillage : "),
            (std::vector<std::string>{"Ferraillage : FA - Section d'acier totale necessaire: 3cm2",
                                      "Ferraillage : FB - Section d'acier totale necessaire: 4cm2",
                                      "Ferraillage : FA - Section d'acier totale necessaire: 3cm2",
                                      "Ferraillage : FB - Section d'acier totale necessaire: 4cm2",
                                      "Ferraillage : FA - Section d'acier totale necessaire: 3cm2",
                                      "Ferraillage : FB - Section d'acier totale necessaire: 5cm2"}));
}

TEST(Remplissages, ListageDUneZoneVideEtDUnePetiteAire) {
  const resultat_cas r = executer_cas(materiaux_ba + section_trois_zones, {}, [] {
    const auto [s, a, b] = preparer_zones_ab();
    fixer(s, a, 0.0);
    // 5e-8 m2 is 0.0005 cm2, and 2e-7 m2 below is 0.002 cm2: both are expected as 1cm2, because a
    // small non-zero area is rounded up and must not read as no steel.
    fixer(s, b, 5e-8 / (b.p * b.n));
    vek_lister_aciers_dimensionnes("S1", "L1", s);
    fixer(s, b, 2e-7 / (b.p * b.n));
    vek_lister_aciers_dimensionnes("S1", "L1", s);
    noter("courant " + texte_reel(element(vek_mod_rem_zone_dim_sollicitation_ite_courante, 1)));
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  EXPECT_EQ(lignes_avec(r.txt, "Ferraillage : "),
            (std::vector<std::string>{"Ferraillage : FA - Section d'acier totale necessaire: 0cm2",
                                      "Ferraillage : FB - Section d'acier totale necessaire: 1cm2",
                                      "Ferraillage : FA - Section d'acier totale necessaire: 0cm2",
                                      "Ferraillage : FB - Section d'acier totale necessaire: 1cm2"}));
  // The empty zone A keeps rank 1 with the value 0, so B does not move into its place.
  EXPECT_EQ(r.donnees, "courant 0\n");
}

TEST(Remplissages, EnveloppeDeDeuxSollicitations) {
  const resultat_cas r = executer_cas(materiaux_ba + section_trois_zones, {}, [] {
    const auto [s, a, b] = preparer_zones_ab();
    fixer(s, a, 0.8);
    fixer(s, b, 1.5);
    // Called once per load set, after its fills are set; the second call merges into what the
    // first one kept.
    vek_envelopper_aciers_dimensionnes_toutes_sollicitations("S1");
    fixer(s, a, 1.2);
    fixer(s, b, 0.9);
    vek_envelopper_aciers_dimensionnes_toutes_sollicitations("S1");
    noter(texte_reel(element(vek_mod_rem_zone_dim_toutes_sollicitations, 1)) + " " +
          texte_reel(element(vek_mod_rem_zone_dim_toutes_sollicitations, 2)) + " " +
          std::to_string(vek_mod_rem_zone_dim_toutes_sollicitations.nombre()));
  });
  ASSERT_EQ(r.statut, 0) << r.console;
  // The maximum is taken zone by zone: max(0.8, 1.2) = 1.2 for A and max(1.5, 0.9) = 1.5 for B, a
  // pair that neither load set has by itself. The count stays at 2, one entry per sizeable zone
  // and not one per call.
  EXPECT_EQ(r.donnees, "1.2 1.5 2\n");
}

}  // namespace
