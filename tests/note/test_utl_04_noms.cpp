// Names of the numbered drawing files: the separator after a name ending with a
// digit or "_", and no two (name, number) pairs giving one file.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "note/utl_04_dessin.hpp"

namespace {

TEST(NomsDessins, NomPuisNumero) {
  struct cas {
    const char* nom;
    int numero;
    const char* attendu;
  };
  const cas table[] = {
      {"POUTRE", 3, "POUTRE3"},      // a name ending with a letter keeps its form
      {"S", 11, "S11"},              //
      {"S1", 1, "S1_1"},             // a name ending with a digit takes "_"
      {"IPE400", 12, "IPE400_12"},   //
      {"A1_", 1, "A1__1"},           // so does one ending with "_"
      {"RA   ", 2, "RA2"},           // trailing blanks are not part of the name
      {"S1_Diagramme_N_My_0", 7, "S1_Diagramme_N_My_0_7"},  // a diagram's name, ending with a digit
  };
  for (const cas& c : table) EXPECT_EQ(utl_04_nom_dessin_numerote(c.nom, c.numero), c.attendu) << c.nom;
}

// Names that joined without a separator would collide ("S1" first and "S"
// eleventh, "A1_" and "A1", "S_1" and "S_"): every pair gives its own file.
TEST(NomsDessins, AucuneCollision) {
  const char* noms[] = {"S", "S1", "S11", "S_", "S_1", "S1_", "A1", "A1_", "A", "A_1_", "B2C", "B2"};
  std::set<std::string> fichiers;
  int paires = 0;
  for (const char* nom : noms)
    for (int n = 1; n <= 150; ++n) {
      fichiers.insert(utl_04_nom_dessin_numerote(nom, n));
      ++paires;
    }
  EXPECT_EQ(static_cast<int>(fichiers.size()), paires);
}

}  // namespace
