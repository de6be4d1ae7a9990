// A whole run of the note writer as the program makes it: header, titles,
// paragraph, bullets, a table and the end, with the program's own support files.
#include <gtest/gtest.h>

#include "note/utl_02_ecriture_resu.hpp"
#include "outils_note.hpp"

namespace {

using NoteComplete = NoteDouble;

// Directory of the program's own support files, from a macro that has to be defined at compile
// time. The files copied for the run and the expected text both come from it, so an edit to a
// style sheet there needs no change in the expected strings.
const std::filesystem::path exe_du_depot = VEK_REPERTOIRE_EXE;

// A support file as the header copies it: each line without trailing blanks,
// then a line of one blank.
std::string copie(const std::string& nom) {
  // Binary mode keeps the bytes as they are. A name that cannot be opened raises nothing here: no
  // line is read and the result is just the closing line of one blank.
  std::ifstream f(exe_du_depot / nom, std::ios::binary);
  std::string ligne;
  std::string r;
  while (std::getline(f, ligne)) r += std::string(sans_blancs_fin(ligne)) + "\n";
  // A last line without a line feed gets one all the same, since getline still returns it and the
  // loop ends it.
  return r + " \n";
}

TEST_F(NoteComplete, EnteteTitresPucesTableauEtFin) {
  // The test runs in racine_/run, so this copy is what "../exe/" reaches. Without the recursive
  // option, files in subdirectories are not copied.
  std::filesystem::copy(exe_du_depot, racine_ / "exe");
  utl_02_fixer_chemin_programme("/chemin/absent/vek");
  ecrire([] {
    utl_02_ecrire_entete(1, {.opt_titre = "Calcul Vek version 7.06", .opt_sous_titre = "Note de calcul"});
    utl_02_ecrire_titre("Vek - Note de calcul", 1);
    // Source text is Latin-1: the byte E9 stays as it is in the text note and becomes the
    // reference 233 in the HTML one.
    utl_02_ecrire_titre("Mat\xE9riaux", 2);
    utl_02_ecrire_texte("B\xE9ton C30/37 & aciers B500B");
    // Start and end bracket the bullets: they give the HTML list its opening and closing tags and
    // add no line to the text note.
    utl_02_debut_puce();
    utl_02_ecrire_puce("fck = 30 MPa");
    utl_02_ecrire_puce("fyk = 500 MPa");
    utl_02_fin_puce();
    utl_02_ecrire_titre("R\xE9sultats", 2);
    // The first row serves as the column headings. In the text note each column takes the width of
    // its longest cell, aligned right: "-12.50" (6) under "Sigma (MPa)" (11) gets 5 blanks besides
    // the 3 between columns.
    const utl_01_grille<std::string> g = grille_textes({{"Zone", "Sigma (MPa)"}, {"1", "-12.50"}});
    utl_01_type_tableau t;
    utl_01_set_tableau(t, {.opt_tableau = &g, .opt_titre_tableau = "Contraintes"});
    utl_02_ecrire_tableau(t);
    // Has to be the last call: it writes the end banner of the text note, and in the HTML the
    // summary built from the titles recorded so far, then the footer and the closing tags.
    utl_02_finaliser();
  });
  const std::string m(37, ' ');
  std::string txt;
  for (int i = 0; i < 4; ++i) txt += m + "\n";
  txt += m + "Calcul Vek version 7.06\n" + m + "\n" + m + "Note de calcul\n";
  for (int i = 0; i < 4; ++i) txt += m + "\n";
  // The form feed ends the title block. The rules around a heading are as long as its number and
  // title: "1.1. Mat\xE9riaux" is 5 + 9 = 14 characters, hence 14 dots. Level 1 is indented by 2
  // blanks, level 2 by 4.
  txt +=
      "\f\n"
      "  -----------------------\n"
      "  1. Vek - Note de calcul   \n"
      "  -----------------------\n"
      "\n"
      "    ..............\n"
      "    1.1. Mat\xE9riaux   \n"
      "    ..............\n"
      "\n"
      "B\xE9ton C30/37 & aciers B500B\n"
      "    - fck = 30 MPa\n"
      "    - fyk = 500 MPa\n"
      "    ..............\n"
      "    1.2. R\xE9sultats   \n"
      "    ..............\n"
      "\n"
      "    Contraintes\n"
      "\n"
      "  Zone   Sigma (MPa)\n"
      "     1        -12.50\n"
      "\n" +
      banniere_fr();
  EXPECT_EQ(txt_, txt);

  // Headings get ids 1, 2, 3 in order of writing, whatever their level, and the summary links
  // point to those ids. The Internet Explorer message keeps raw Latin-1 bytes, unlike the titles
  // and paragraphs. Its literal is split after \xE9 because the "f" that follows is a hexadecimal
  // digit and would be taken into the escape.
  const std::string html =
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"iso-8859-1\">\n"
      "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=9\"/>\n"
      "<script type='text/javascript'>\n" +
      copie("NDC.js") +
      "</script>\n"
      "<style type=\"text/css\" media=\"screen\">\n" +
      copie("default.css") +
      "</style>\n"
      "<!--[if(!IE)|(gte IE 9)]><!-->\n<style type=\"text/css\" media=\"screen\">\n" +
      copie("ajout_dyn.css") +
      "</style>\n<!--<![endif]-->\n"
      "<style type=\"text/css\" media=\"print\">\n" +
      copie("print.css") +
      "</style>\n"
      "  <title>Calcul Vek version 7.06</title>\n"
      "</head>\n<body>\n  <div class=\"header\">\n    <TABLE class=\"tableau\" width=\"100%\">\n        <TR>\n"
      "        <TD align=\"left\" >\n          <span class=\"logo\">vek</span>\n        </TD>\n        <TD>\n"
      "          <div class=\"texte\">\n            <h1>Calcul Vek version 7.06</h1>\n"
      "            <h3>Note de calcul</h3>\n          </div>\n        </TD>\n        <TD align=\"right\">\n"
      "          <span class=\"logo_produit\">Vek</span>\n        </TD> \n      </TR> \n    </TABLE> \n  </div> \n"
      "  <a name=\"up\"></a> \n  <div class='main'> \n  <div class='content1'> \n  <!--[if lt IE 9]> \n"
      " <span class=\"ie\" >Vous utilisez Internet Explorer 8 comme navigateur par d\xE9"
      "fault. \n"
      " Il ne respecte pas encore l'ensemble des normes de developpement web,des probl\xE8"
      "mes d'affichage et de "
      "fonctionnalit\xE9s appara\xEEtront. \n"
      " Nous vous conseillons de passer \xE0 un navigateur plus recent respectueux de ces normes\n"
      " Vous pouvez retrouver la note de calcul au format texte dans le r\xE9pertoire de sauvegarde du projet \n"
      " </span>\n<![endif]-->\n  <div class='content'> \n"
      "<div class=\"tete\">\n<h2 id='1'>1. Vek - Note de calcul</h2>\n"
      "<h3 id='2'>1.1. Mat&#233;riaux</h3>\n"
      "<p>B&#233;ton C30/37 &#38; aciers B500B</p>\n</div>\n"
      "<ul>\n<li>fck = 30 MPa</li>\n<li>fyk = 500 MPa</li>\n</ul>\n"
      "<div class=\"garde\">\n<h3 id='3'>1.2. R&#233;sultats</h3>\n"
      "<br>\n</div>\n<center><TABLE class='table_donnees' BORDER=0>\n  <CAPTION> Contraintes </CAPTION>\n"
      "  <TR ALIGN=LEFT>\n    <TD>Zone</TD>\n    <TD>Sigma (MPa)</TD>\n  </TR>\n"
      "  <TR ALIGN=LEFT>\n    <TD>1</TD>\n    <TD>-12.50</TD>\n  </TR>\n</TABLE></center>\n"
      "</div>  <!-- Fermeture du bloc content-->\n"
      "  </div><!-- close content1 -->\n"
      " <!--[if(!IE)|(gte IE 9)]><!--> \n  <div class=\"conteneur\">\n  <div class=\"menu_bar\">\n<ul>\n"
      "<li><div class=\"bouton\"><a href=\"\"> Retour haut de page</a></div></li>\n"
      "<li><div class=\"bouton\"  OnClick=\"location.reload() ; \"><a href=\"\" > R&#233;duire le "
      "sommaire</a></div></li>\n"
      "<li><div class=\"bouton\"><a href=\"javascript:window.print()\">Imprimer</a></div></li>\n"
      "</ul>\n</div> \n<div class = \"Tab_sommaire_dynam\" id= \"Tab_sommaire_dynam\">\n<h2>Sommaire</h2>\n"
      "<ol style=\"list-style-type:none;\">\n"
      "<li><span onClick=\"expandcontent(this, 'sc1')\" style=\"cursor:hand; cursor:pointer\" class=\"showstate\">"
      "</span><a href='#1'>Vek - Note de calcul</a></li>\n"
      "<ol class=\"switchcontent\" id=\"sc1\" style=\"list-style-type:none;\">\n"
      "<li><a href='#2'>Mat&#233;riaux</a></li>\n"
      "<li><a href='#3'>R&#233;sultats</a></li>\n"
      "</ol>\n</ol>\n"
      "<br>\n</div> <!-- fin du sommaire dynamique-->\n</div> \n<!--<![endif]-->\n"
      "  </div><!-- close main -->\n  <div class='footer'>\n  <TABLE class='table_footer' width=100%>\n"
      "    <TR>\n      <TD width=25%> \n        Note de calcul vek\n      </TD> \n"
      "      <TD align='center' width=40%> \n\n      </TD> \n      <TD align='right' width=25%> \n"
      "        <a href=\"#up\">Haut de page</a>\n      </TD> \n    </TR> \n  </TABLE> \n </div>\n </body>\n"
      "</html>\n";
  EXPECT_EQ(html_, html);
  // Also empty where xmllint is absent, so the exact comparison above is the check that holds on
  // any machine.
  EXPECT_EQ(erreurs_html(html_), "");
  // Clears the program path set at the start, so that tests run later in the same process do not
  // begin with it.
  utl_02_fixer_chemin_programme("");
}

// The header copies at most 300 characters of a support line, so a longer one would lose its end
// in the note, and a cut style rule or script statement would no longer mean the same.
TEST(FichiersSupport, LignesDansLaLongueurCopiee) {
  for (const char* nom : {"NDC.js", "default.css", "ajout_dyn.css", "print.css"}) {
    std::ifstream f(exe_du_depot / nom, std::ios::binary);
    ASSERT_TRUE(f.good()) << nom;
    std::string ligne;
    int n = 0;
    while (std::getline(f, ligne)) {
      // Counted before the checks, so that the messages give line numbers starting at 1.
      ++n;
      EXPECT_LE(ligne.size(), 300u) << nom << ":" << n;
      // Printable ASCII, 32 to 126, passes. A tab (9) or a carriage return (13) fails, and so does
      // an accented byte, whether char is signed (negative) or not (above 127).
      for (const char c : ligne) EXPECT_TRUE(c == '\n' || (c >= 32 && c < 127)) << nom << ":" << n;
    }
    // An empty file would pass the loop without one check; this makes it fail.
    EXPECT_GT(n, 10) << nom;
  }
}

}  // namespace
