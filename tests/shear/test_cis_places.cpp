// Where the walls of a section lie does not change the places its shear
// results print: a welded I, whose centroid and shear centre are the middle
// of its web (double symmetry), written with D at the origin, 1000 m and 1E5 m
// away, through the whole program. Its ends read there in doubles move it by
// a rounding step of that place (1.1E-13 m at 1000 m, 1.5E-11 m at 1E5 m):
// each coordinate that is zero in theory prints 0, not that step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commun/execution_vek.hpp"
#include "commun/textes_test.hpp"

namespace {

// An I of flanges 20 mm wide and 1.6 mm thick whose mid-planes are 40 mm
// apart, web 1 mm: `travers` are the three coordinates across the web (a
// flange's tips and the web), `long_ame` the two of the flanges along it, as
// written; `ame_selon_y` lays the web along y (the flanges then stand along z).
std::string profil_i(const std::vector<std::string>& travers, const std::vector<std::string>& long_ame,
                     bool ame_selon_y) {
  const auto point = [&](int n, const std::string& t, const std::string& a) {
    return "\n      NUME " + std::to_string(n) + (ame_selon_y ? " Y " + a + " Z " + t : " Y " + t + " Z " + a);
  };
  std::string points;
  for (int k = 0; k < 3; ++k) points += point(1 + k, travers[k], long_ame[0]);
  for (int k = 0; k < 3; ++k) points += point(4 + k, travers[k], long_ame[1]);
  return "VEK\n"
         "MATE CHAR S355 FY 355 FU 490 TITR 'Acier S355' FIN_MATE\n"
         "SECT I TITR 'I soude'\n"
         "  CHAR PLATS TITR 'Plats' MATE S355\n"
         "    POIN" + points + " FIN_POIN\n"
         "    PROF NUME 1 ORIG 1 EXTR 2 EPAI 1.6  NUME 2 ORIG 2 EXTR 3 EPAI 1.6\n"
         "         NUME 3 ORIG 4 EXTR 5 EPAI 1.6  NUME 4 ORIG 5 EXTR 6 EPAI 1.6\n"
         "         NUME 5 ORIG 5 EXTR 2 EPAI 1 FIN_PROF\n"
         "  FIN_CHAR\n"
         "FIN_SECT\n"
         "CISA SECT I REPE BRUT FIN_CISA\n"
         "FIN_VEK\n";
}

// The value the note prints after a characteristic's label (the count of
// lines holding the label when it is not one).
std::string valeur(const std::string& txt, const std::string& libelle) {
  const std::vector<std::string> l = lignes_avec(txt, libelle);
  if (l.size() != 1) return std::to_string(l.size()) + " lignes";
  std::string v = l[0].substr(l[0].find(libelle) + libelle.size());
  v.erase(v.find_last_not_of(' ') + 1);
  return v;
}

}  // namespace

TEST(CisPlaces, CentreDeTorsionDUnIAuCentreDeGravitePartout) {
  const struct {
    const char* place;
    std::vector<std::string> travers, long_ame;
    bool ame_selon_y;
    const char *y, *z;  // the centroid and the shear centre in the frame of the input
  } cas[] = {
      {"origine", {"-0.01D0", "0.D0", "0.01D0"}, {"0.02D0", "-0.02D0"}, false, "0.0000", "0.0000"},
      {"1000 m", {"1000.39D0", "1000.4D0", "1000.41D0"}, {"0.02D0", "-0.02D0"}, false, "1000.4000", "0.0000"},
      {"1E5 m", {"99999.69D0", "99999.7D0", "99999.71D0"}, {"0.02D0", "-0.02D0"}, false, "99999.7000",
       "0.0000"},
      {"1E5 m des deux axes", {"99999.69D0", "99999.7D0", "99999.71D0"}, {"99999.72D0", "99999.68D0"}, false,
       "99999.7000", "99999.7000"},
      {"ame selon y, 1000 m", {"1000.39D0", "1000.4D0", "1000.41D0"}, {"-0.02D0", "0.02D0"}, true, "0.0000",
       "1000.4000"},
      {"ame selon y, 1E5 m", {"99999.69D0", "99999.7D0", "99999.71D0"}, {"-0.02D0", "0.02D0"}, true, "0.0000",
       "99999.7000"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.place);
    const execution_vek r = executer_vek_fichier(profil_i(c.travers, c.long_ame, c.ame_selon_y));
    ASSERT_EQ(r.statut, 0) << r.console;
    EXPECT_EQ(valeur(r.txt, "Centre gravite (*)                  - Ycg : "), c.y);
    EXPECT_EQ(valeur(r.txt, "Centre gravite (*)                  - Zcg : "), c.z);
    EXPECT_EQ(valeur(r.txt, "Centre Torsion en repere principal  - Y   : "), "0.0000");
    EXPECT_EQ(valeur(r.txt, "Centre Torsion en repere principal  - Z   : "), "0.0000");
    EXPECT_EQ(valeur(r.txt, "Centre Torsion en repere initial    - Y   : "), c.y);
    EXPECT_EQ(valeur(r.txt, "Centre Torsion en repere initial    - Z   : "), c.z);
    // Its inertias about the centroid, thin-wall closed forms on the mid-lines,
    // wherever it lies: 2 b tf (h/2)2 + tw h3/12 = 0.30933E-07 about the
    // flanges' direction, 2 tf b3/12 = 0.21333E-08 across them.
    EXPECT_EQ(valeur(r.txt, c.ame_selon_y ? "Inertie Principale (*)              - IZ  : "
                                          : "Inertie Principale (*)              - IY  : "),
              "0.30933E-07");
    EXPECT_EQ(valeur(r.txt, c.ame_selon_y ? "Inertie Principale (*)              - IY  : "
                                          : "Inertie Principale (*)              - IZ  : "),
              "0.21333E-08");
  }
}
