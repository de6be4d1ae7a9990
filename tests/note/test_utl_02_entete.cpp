/*
 * Checks what the header functions put at the top of the text and HTML notes, and where they look
 * for the files they copy in. A test places support files or page templates in the directories
 * under racine_, writes the header through ecrire, then compares txt_ and html_ with text built by
 * the helpers below. Support files missing from the places searched are replaced by copies built
 * into the program, while a missing page template adds nothing. Settings and the program path are
 * shared state, so tests that change them set them again before the next call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "outils_note.hpp"

namespace {

using Entete = NoteDouble;

// The left margin of the title block in the text note. The lines without text carry it too, so
// they are 37 blanks long and not empty.
const std::string marge(37, ' ');

// The HTML lines after the head's style blocks: the title, the page header and
// the blocks that the body goes into.
std::string corps_entete(const std::string& titre, const std::string& sous_titre) {
  // The title goes in twice, in the head and in the page header, and both texts are inserted
  // unchanged: a caller with accents has to pass them already written as references. The literal
  // is cut after \xE9 because the "f" of the next piece would otherwise be read as part of the
  // escape. The three blocks opened at the end stay open, for the body of the note to go into.
  return "  <title>" + titre +
         "</title>\n"
         "</head>\n"
         "<body>\n"
         "  <div class=\"header\">\n"
         "    <TABLE class=\"tableau\" width=\"100%\">\n"
         "        <TR>\n"
         "        <TD align=\"left\" >\n"
         "          <span class=\"logo\">vek</span>\n"
         "        </TD>\n"
         "        <TD>\n"
         "          <div class=\"texte\">\n"
         "            <h1>" +
         titre +
         "</h1>\n"
         "            <h3>" +
         sous_titre +
         "</h3>\n"
         "          </div>\n"
         "        </TD>\n"
         "        <TD align=\"right\">\n"
         "          <span class=\"logo_produit\">Vek</span>\n"
         "        </TD> \n"
         "      </TR> \n"
         "    </TABLE> \n"
         "  </div> \n"
         "  <a name=\"up\"></a> \n"
         "  <div class='main'> \n"
         "  <div class='content1'> \n"
         "  <!--[if lt IE 9]> \n"
         " <span class=\"ie\" >Vous utilisez Internet Explorer 8 comme navigateur par d\xE9"
         "fault. \n"
         " Il ne respecte pas encore l'ensemble des normes de developpement web,des probl\xE8"
         "mes d'affichage et "
         "de fonctionnalit\xE9s appara\xEEtront. \n"
         " Nous vous conseillons de passer \xE0 un navigateur plus recent respectueux de ces normes\n"
         " Vous pouvez retrouver la note de calcul au format texte dans le r\xE9pertoire de sauvegarde du projet \n"
         " </span>\n"
         "<![endif]-->\n"
         "  <div class='content'> \n";
}

// The start of the HTML head: the doctype, the head and its two meta lines.
const std::string debut_tete =
    "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"iso-8859-1\">\n"
    "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=9\"/>\n";

// A support file of the program's exe/ as the head copies it: each line without
// trailing blanks, then a line of one blank.
std::string copie_exe(const std::string& nom) {
  std::ifstream f(std::filesystem::path(VEK_REPERTOIRE_EXE) / nom, std::ios::binary);
  // Names the file when it cannot be read; otherwise the comparison would just show a missing
  // block.
  EXPECT_TRUE(f.good()) << nom;
  std::string ligne;
  std::string r;
  while (std::getline(f, ligne)) r += std::string(sans_blancs_fin(ligne)) + "\n";
  // Lines are not cut at 300 characters here, unlike in the header, so the comparison holds as
  // long as the support files have no longer line.
  return r + " \n";
}

// Eleven lines with the margin, then the form feed: four above, the title, a separator, the
// subtitle and four below.
std::string bloc_titre(const std::string& titre, const std::string& sous_titre) {
  std::string r;
  for (int i = 0; i < 4; ++i) r += marge + "\n";
  r += marge + titre + "\n" + marge + "\n" + marge + sous_titre + "\n";
  for (int i = 0; i < 4; ++i) r += marge + "\n";
  return r + "\f\n";
}

// No place holds a support file: the copies built into the program, which are
// those of exe/, are written.
TEST_F(Entete, SansFichierSupportNiSommaireDynamique) {
  // SetUp has turned the collapsible summary on. Initialising again without naming it turns it
  // off, so the script and the added style sheet are both absent from the head.
  utl_02_initialiser({.opt_unit_txt = 9, .opt_unit_html = 10, .opt_numeroter_titres = true});
  ecrire([] { utl_02_ecrire_entete(1, {.opt_titre = "Calcul Vek version 7.06", .opt_sous_titre = "Note de calcul"}); });
  EXPECT_EQ(txt_, bloc_titre("Calcul Vek version 7.06", "Note de calcul"));
  EXPECT_EQ(html_, debut_tete + "<style type=\"text/css\" media=\"screen\">\n" + copie_exe("default.css") +
                       "</style>\n<style type=\"text/css\" media=\"print\">\n" + copie_exe("print.css") +
                       "</style>\n" + corps_entete("Calcul Vek version 7.06", "Note de calcul"));
}

TEST_F(Entete, SommaireDynamiqueSansFichierSupport) {
  ecrire([] { utl_02_ecrire_entete(1, {.opt_titre = "T", .opt_sous_titre = "S"}); });
  EXPECT_EQ(html_, debut_tete + "<script type='text/javascript'>\n" + copie_exe("NDC.js") +
                       "</script>\n<style type=\"text/css\" media=\"screen\">\n" + copie_exe("default.css") +
                       "</style>\n<!--[if(!IE)|(gte IE 9)]><!-->\n<style type=\"text/css\" media=\"screen\">\n" +
                       copie_exe("ajout_dyn.css") +
                       "</style>\n<!--<![endif]-->\n<style type=\"text/css\" media=\"print\">\n" +
                       copie_exe("print.css") + "</style>\n" + corps_entete("T", "S"));
  // The header alone leaves three blocks open, as well as the body and the page; they are closed
  // here so that the parser does not report them.
  EXPECT_EQ(erreurs_html(html_ + "</div></div></div></body></html>\n"), "");
}

TEST_F(Entete, FichiersSupportCopiesDansLOrdreDesPlaces) {
  // Covers the clean-up of lines: trailing blanks go, the empty line stays, and the last line,
  // which has no line feed, receives one.
  poser(racine_ / "exe" / "NDC.js", "function expandcontent(o, id) {}   \n\nvar x;");
  // The same name in the working directory must lose to ../exe/; its text would appear in the head
  // if the order were reversed.
  poser("NDC.js", "inutilise");
  // The line of 350 characters comes out with 300, and the rest is dropped instead of going on to
  // another line.
  poser(racine_ / "exe" / "default.css", "body { }\n" + std::string(350, 'c') + "\n");
  poser("default.css", "inutilise");
  // Absent from ../exe/, so the working directory is the one that supplies it. The carriage return
  // goes with the trailing blanks.
  poser("print.css", "@media print {}\r\n");
  poser("outils/ajout_dyn.css", ".conteneur { }\n");
  // Gives one more directory to search, where ajout_dyn.css is found. The empty line and the
  // leading blanks are skipped, the quoted item is taken without its quotes, and the word after it
  // is ignored.
  poser("Chemin_appli.txt", "\n  'outils/'  autre\n");
  ecrire([] { utl_02_ecrire_entete(1, {.opt_titre = "T", .opt_sous_titre = "S"}); });
  EXPECT_EQ(html_, debut_tete +
                       "<script type='text/javascript'>\nfunction expandcontent(o, id) {}\n\nvar x;\n \n</script>\n"
                       "<style type=\"text/css\" media=\"screen\">\nbody { }\n" +
                       std::string(300, 'c') +
                       "\n \n</style>\n"
                       "<!--[if(!IE)|(gte IE 9)]><!-->\n<style type=\"text/css\" media=\"screen\">\n.conteneur { }\n \n"
                       "</style>\n<!--<![endif]-->\n"
                       "<style type=\"text/css\" media=\"print\">\n@media print {}\n \n</style>\n" +
                       corps_entete("T", "S"));
}

TEST_F(Entete, FeuillesDeStyleAuxQuatrePlaces) {
  struct cas {
    std::string chemin_programme;
    std::string chemin_appli;  // content of Chemin_appli.txt, absent when empty
    std::string fichier;       // where default.css is put
    bool trouve;
  };
  // The directory of the program is what precedes the last slash of its path: "bin/vek" leads to
  // bin/, while "vek" has no slash and leads to the working directory. The directory in
  // Chemin_appli.txt counts only when its first item can be read as a path, so the rows marked
  // false fall back on the built-in sheet.
  const cas table[] = {
      {"bin/vek", "", "bin/default.css", true},
      {"bin\\vek", "", "bin\\default.css", false},  // a backslash is part of a name, not a separator
      {"a\\b/vek", "", "a\\b/default.css", true},
      {"vek", "", "default.css", true},
      {"bin/vek", "'styles/'\n", "styles/default.css", true},
      {"bin/vek", "\"styles/\" , x\n", "styles/default.css", true},
      {"bin/vek", "styles/\n", "styles/default.css", false},       // unquoted, the slash ends the read
      {"bin/vek", "  ,'styles/'\n", "styles/default.css", false},  // a null first item
      {"bin/vek", "\n\n", "styles/default.css", false},
  };
  for (const cas& c : table) {
    // Removes what the previous case left, or its default.css could be found in place of the one
    // under test. The working directory has to be entered again, since the one the process was in
    // no longer exists.
    std::filesystem::remove_all(racine_ / "run");
    std::filesystem::create_directories(racine_ / "run");
    std::filesystem::current_path(racine_ / "run");
    utl_02_fixer_chemin_programme(c.chemin_programme);
    if (!c.chemin_appli.empty()) poser("Chemin_appli.txt", c.chemin_appli);
    poser(c.fichier, "trouve\n");
    // Without a subtitle, which does not matter here: just the style block is looked at.
    ecrire([] { utl_02_ecrire_entete_html(1, {.opt_titre = "T"}); });
    // The marker must directly follow the opening of the screen style block and be the whole
    // content of it, so a match means that the file was copied and not the built-in sheet.
    const bool trouve = html_.find("media=\"screen\">\ntrouve\n \n</style>") != std::string::npos;
    EXPECT_EQ(trouve, c.trouve) << c.chemin_programme << " | " << c.chemin_appli;
  }
  // The path of the last case would otherwise stay in force after this test.
  utl_02_fixer_chemin_programme("");
}

TEST_F(Entete, ModelesDePageDeLaNoteTexte) {
  // Chapter page: the working directory first, then ../exe/.
  poser(racine_ / "exe" / "Page_chapitre_MORVEX.txt", "exe\n");
  // Stands in the working directory, the first place searched, yet it is not used: the MORVEX name
  // is tried in both places before this one.
  poser("Page_chapitre_DRAVO.txt", "modele   \n  ligne\n");
  ecrire([] { utl_02_ecrire_entete_txt(3, {.opt_titre = "Titre \xE9t\xE9", .opt_sous_titre = "Sous"}); });
  // The template comes before the title block and does not replace it. It ends with a line of one
  // blank, like the support files, and the accents stay as Latin-1 bytes.
  EXPECT_EQ(txt_, "exe\n \n" + bloc_titre("Titre \xE9t\xE9", "Sous"));
  std::filesystem::remove(racine_ / "exe" / "Page_chapitre_MORVEX.txt");
  poser("Page_chapitre_MORVEX.txt", "ici\n");
  poser(racine_ / "exe" / "Page_chapitre_MORVEX.txt", "exe\n");  // the same name in both: the working directory wins
  ecrire([] { utl_02_ecrire_entete_txt(3, {.opt_titre = "T", .opt_sous_titre = "S"}); });
  EXPECT_EQ(txt_, "ici\n \n" + bloc_titre("T", "S"));
  // English: only the English templates are looked for.
  utl_02_initialiser({.opt_unit_txt = 9, .opt_unit_html = 10, .opt_langue_entete = "en"});
  ecrire([] { utl_02_ecrire_entete_txt(3, {.opt_titre = "T", .opt_sous_titre = "S"}); });
  // The French templates are still in both directories at this point, so the bare title block
  // shows that they are not used as a fallback.
  EXPECT_EQ(txt_, bloc_titre("T", "S"));
  poser(racine_ / "exe" / "Page_chapitre_DRAVO_EN.txt", "english\n");
  ecrire([] { utl_02_ecrire_entete_txt(3, {.opt_titre = "T", .opt_sous_titre = "S"}); });
  EXPECT_EQ(txt_, "english\n \n" + bloc_titre("T", "S"));
}

TEST_F(Entete, PageDeGarde) {
  ecrire([] { utl_02_ecrire_entete(0, {.opt_titre = "T", .opt_sous_titre = "S"}); });
  // The title and subtitle are given but do not appear: the cover page of the text note consists
  // of its template alone.
  EXPECT_EQ(txt_, "");  // no cover template: nothing at all
  poser(racine_ / "exe" / "Page_garde_DRAVO.txt", "garde\n");
  ecrire([] { utl_02_ecrire_entete(0, {.opt_titre = "T", .opt_sous_titre = "S"}); });
  // With a template, the page is its lines, the line of one blank and the form feed, still without
  // the title block.
  EXPECT_EQ(txt_, "garde\n \n\f\n");
}

TEST_F(Entete, TitresEtSousTitresParDefaut) {
  // Supplies the default title: the header takes it from the module list when the caller gives
  // none.
  poser(racine_ / "EXE" / "UTL_Liste_Module.txt", "1 \"Module \xE9tude\"\n");
  ecrire([] {
    // Without a title, the subtitle given is dropped too and the default one is written. The
    // second call shows the other half: a title alone is kept and gets the default subtitle.
    utl_02_ecrire_entete(1, {.opt_sous_titre = "ignore"});
    utl_02_ecrire_entete(1, {.opt_titre = "Donne"});
  });
  EXPECT_EQ(txt_, bloc_titre("Module \xE9tude", "Note de calcul Vek partielle, projet vek") +
                      bloc_titre("Donne", "Note de calcul Vek partielle, projet vek"));
  // The title read from the list is converted like one given by the caller: the byte E9 becomes
  // the reference 233 in the head and in the page header.
  EXPECT_NE(html_.find("  <title>Module &#233;tude</title>\n"), std::string::npos);
  EXPECT_NE(html_.find("            <h1>Module &#233;tude</h1>\n"), std::string::npos);
  EXPECT_NE(html_.find("            <h3>Note de calcul Vek partielle, projet vek</h3>\n"), std::string::npos);
  // A title does not change the rule for the cover page: with no template in place the text note
  // stays empty.
  ecrire([] { utl_02_ecrire_entete_txt(0, {.opt_titre = "T"}); });
  EXPECT_EQ(txt_, "");
}

TEST_F(Entete, AvantPropos) {
  ecrire([] { utl_02_ecrire_avant_propos_html(); });
  const std::string debut = "<p class='avant_propos_titre'>Avant-Propos</p>\n<br><div class='avant_propos'>\n";
  EXPECT_EQ(html_.substr(0, debut.size()), debut);
  // The apostrophe is written as a reference as well as the accented letters. The fragment has to
  // match byte for byte, its wording included.
  EXPECT_NE(html_.find("\n<p>La remise &#224; un entrepreneur de la pr&#233;sente note de calcul n&#39;att&#233;nue "
                       "en riensa responsabilit&#233; et ne le dispense pas notamment des obligations qui lui "
                       "incombent.</p>\n<br>\n<p>De m&#234;me"),
            std::string::npos);
  EXPECT_EQ(html_.substr(html_.size() - 7), "</div>\n");
  // Counts line feeds, so a paragraph split over two lines or an added break fails even when the
  // start, the end and the fragment above still match.
  EXPECT_EQ(std::count(html_.begin(), html_.end(), '\n'), 10);
}

}  // namespace
