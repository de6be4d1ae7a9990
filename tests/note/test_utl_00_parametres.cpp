/*
 * Checks the lookups in the module list, a text file placed in ../EXE/, and the wording of the
 * error messages. Each test on the list writes its own file in a fresh directory, then calls the
 * readers, which take a number or a position and fill the variable passed to them. A lookup by
 * number takes the entry with the smallest number at or above the one asked for. When nothing is
 * found the outcome depends on the call: the variable is left as it was, or receives a special
 * value.
 */
#include <gtest/gtest.h>

#include "note/utl_00_parametres.hpp"
#include "outils_note.hpp"

namespace {

using ListeModules = RepertoireNote;

// A comment line, an empty line and two entries. The title runs from the first quote to the last
// one, so the inner quotes of the second entry belong to it; the extensions stand between & and
// between *. The second entry ends with CR LF.
const char* const liste =
    "# liste des modules\n"
    "\n"
    "   10 \"Note\" &err& *ndc*\n"
    "20 \"Autre \"titre\" \" &log& *htm*\r\n";

TEST_F(ListeModules, TitresEtExtensionsParNumero) {
  poser(racine_ / "EXE" / "UTL_Liste_Module.txt", liste);
  struct cas {
    int numero;
    const char* titre;
    const char* err;
    const char* ndc;
  };
  // 15 is not in the list and takes the next number up, 20; 5 takes 10 in the same way.
  const cas table[] = {
      {10, "Note", "err", "ndc"},
      {15, "Autre \"titre\"", "log", "htm"},
      {20, "Autre \"titre\"", "log", "htm"},
      {5, "Note", "err", "ndc"},
  };
  for (const cas& c : table) {
    chaine<300> titre;
    chaine<60> err;
    chaine<60> ndc;
    utl_00_lire_titre_module(c.numero, titre);
    utl_00_lire_extension_err_module(c.numero, err);
    utl_00_lire_extension_ndc_module(c.numero, ndc);
    EXPECT_EQ(titre.trim(), c.titre) << c.numero;
    EXPECT_EQ(err.trim(), c.err) << c.numero;
    EXPECT_EQ(ndc.trim(), c.ndc) << c.numero;
  }
  // No number at or above 21: the title is left as it was.
  chaine<300> titre = "inchange";
  utl_00_lire_titre_module(21, titre);
  EXPECT_EQ(titre.trim(), "inchange");

  int numero = 0;
  // Here the argument is a position among the entries, not a module number: the second entry has
  // number 20, and a position past the last one gives -100.
  utl_00_numero_module(2, numero);
  EXPECT_EQ(numero, 20);
  utl_00_numero_module(3, numero);
  EXPECT_EQ(numero, -100);
  int nombre = 0;
  utl_00_nombre_module(nombre);
  EXPECT_EQ(nombre, 2);
}

TEST_F(ListeModules, NumeroLuSurQuatreCaracteresEtPremierEnCasDEgalite) {
  poser(racine_ / "EXE" / "UTL_Liste_Module.txt",
        "123456 \"Long\"\n"  // read as 1234
        "1 2 \"Blancs\"\n"   // blanks ignored: 12
        "12 \"Second\"\n");  // same number, later in the file
  chaine<300> titre;
  utl_00_lire_titre_module(1000, titre);
  EXPECT_EQ(titre.trim(), "Long");
  // Both 1234 and 12 are at or above 11. The smaller wins although it comes later in the file, and
  // of the two entries numbered 12 the first is kept.
  utl_00_lire_titre_module(11, titre);
  EXPECT_EQ(titre.trim(), "Blancs");
}

TEST_F(ListeModules, CentPremieresLignesSeulement) {
  std::string texte;
  for (int i = 0; i < 100; ++i) texte += "# commentaire\n";
  texte += "7 \"Trop loin\"\n";
  poser(racine_ / "EXE" / "UTL_Liste_Module.txt", texte);
  int nombre = -1;
  utl_00_nombre_module(nombre);
  EXPECT_EQ(nombre, 0);
}

TEST_F(ListeModules, ListeAbsente) {
  ASSERT_EQ(plt_ouvrir(6, "", plt_mode::lecture), plt_err_deja_ouverte);  // the console stays unit 6
  testing::internal::CaptureStdout();
  chaine<300> titre = "inchange";
  utl_00_lire_titre_module(1, titre);
  // With no file the count stays at 42, whereas a file without entries sets it to 0.
  int nombre = 42;
  utl_00_nombre_module(nombre);
  // Must come before the capture is read, or text still held in a buffer would be absent from the
  // comparison.
  plt_vider_tout();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            " ==> Liste des modules introuvable.\n ==> Liste des modules introuvable.\n");
  EXPECT_EQ(titre.trim(), "inchange");
  EXPECT_EQ(nombre, 42);
}

TEST(MessagesErreur, Catalogue) {
  EXPECT_EQ(utl_00_err_message(0).trim(), "Aucune erreur detectee");
  EXPECT_EQ(utl_00_err_message(utl_00_err_02_open).trim(), "Erreur d'Ouverture de fichier dans le module 02 :");
  EXPECT_EQ(utl_00_err_message(utl_00_err_02_batch).trim(), "Erreur dans l execution du batch tex2pdf :");
  EXPECT_EQ(utl_00_err_message(1000410).trim(), "Erreur non cataloguee : 1000410");
  // Compares the full width of 80, trailing blanks included, where the other checks trim.
  EXPECT_EQ(utl_00_err_message(5).vue(), ajuster("Erreur non cataloguee : 5", 80));
  EXPECT_EQ(utl_00_err_message(-12).trim(), "Erreur non cataloguee : -12");
}

}  // namespace
