// A run of vek made by a test starts as a process of the program starts,
// whatever the test's own process holds: its registries, its store and the
// running numbers of its drawings.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "commun/execution_vek.hpp"
#include "edition_test.hpp"
#include "reader/vek_utilit.hpp"

namespace {

using ExecutionIsolee = EditionTest;

// The test's process defines a material and a section, then lists the section
// twice (its drawings numbered on past 1); a run that defines the same
// material and section and lists it is a run of its own: no "Materiau deja
// defini", its section the store's first, its drawings numbered from 1.
TEST_F(ExecutionIsolee, UneExecutionNeVoitRienDuProcessusDuTest) {
  const std::string commandes = "MATE BETO C30I FCK 30 PREC NON TITR 'c' FIN_MATE SECT ISOL TITR 't' CONT C TITR 'c' "
                                "MATE C30I " +
                                carre(0, 0, 1, 1) + "FIN_CONT FIN_SECT";
  ASSERT_FALSE(executer(commandes + " FIN_VEK\n")) << console_;
  std::filesystem::create_directories(rep_.racine() / "Svg_t");
  glo_racine_nom_fichier_svg = rep_.chemin("Svg_t") + "/";
  glo_repertoire_svg = "Svg_t/";
  for (int i = 0; i < 2; ++i) ASSERT_FALSE(lire("ISOL\n", vek_editer_dessiner_sections)) << console_;
  // The second listing's drawing is numbered 2 at least (more after the
  // listings of the tests run before in this process).
  int dernier = 0;
  for (const auto& f : std::filesystem::directory_iterator(rep_.racine() / "Svg_t")) {
    const std::string nom = f.path().filename().string();
    if (nom.starts_with("ISOL") && !nom.ends_with("_D.svg")) dernier = std::max(dernier, std::stoi(nom.substr(4)));
  }
  ASSERT_GE(dernier, 2);

  const execution_vek e = executer_vek(en_lignes(commandes) + "\nEDIT SECT ISOL");
  EXPECT_EQ(e.statut, 0) << e.console;
  EXPECT_EQ(e.err.find("deja defini"), std::string::npos) << e.err;
  std::vector<std::string> dessins;
  for (const auto& [nom, svg] : e.svg) dessins.push_back(nom);
  EXPECT_EQ(dessins, (std::vector<std::string>{"ISOL1.svg", "ISOL1_D.svg"}));
}

}  // namespace
