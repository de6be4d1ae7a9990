#include <gtest/gtest.h>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "outils_note.hpp"

namespace {

using FinNote = NoteDouble;

const std::string pli_debut = "<li><span onClick=\"expandcontent(this, 'sc";
const std::string pli_fin = "')\" style=\"cursor:hand; cursor:pointer\" class=\"showstate\"></span>";

std::string menu(const std::string& accueil) {
  return " <!--[if(!IE)|(gte IE 9)]><!--> \n"
         "  <div class=\"conteneur\">\n"
         "  <div class=\"menu_bar\">\n"
         "<ul>\n" +
         accueil +
         "<li><div class=\"bouton\"><a href=\"\"> Retour haut de page</a></div></li>\n"
         "<li><div class=\"bouton\"  OnClick=\"location.reload() ; \"><a href=\"\" > R&#233;duire le "
         "sommaire</a></div></li>\n"
         "<li><div class=\"bouton\"><a href=\"javascript:window.print()\">Imprimer</a></div></li>\n"
         "</ul>\n"
         "</div> \n"
         "<div class = \"Tab_sommaire_dynam\" id= \"Tab_sommaire_dynam\">\n"
         "<h2>Sommaire</h2>\n";
}

std::string fin_sommaire_dynamique() {
  return "<br>\n</div> <!-- fin du sommaire dynamique-->\n</div> \n<!--<![endif]-->\n";
}

std::string pied(const std::string& milieu) {
  return "  </div><!-- close main -->\n"
         " </body>\n"
         "  <div class='footer'>\n"
         "  <TABLE class='table_footer' width=100%>\n"
         "    <TR>\n"
         "      <TD width=25%> \n"
         "        Note de calcul vek\n"
         "      </TD> \n"
         "      <TD align='center' width=40%> \n" +
         milieu +
         "\n"
         "      </TD> \n"
         "      <TD align='right' width=25%> \n"
         "        <a href=\"#up\">Haut de page</a>\n"
         "      </TD> \n"
         "    </TR> \n"
         "  </TABLE> \n"
         " </div>\n"
         "</html>\n";
}

TEST_F(FinNote, ConfigurationDuProgrammeUnTitre) {
  ecrire([] {
    utl_02_ecrire_titre("Vek - Note de calcul", 1);
    utl_02_finaliser();
  });
  EXPECT_EQ(txt_.substr(txt_.find("\n\n\n")), "\n\n" + banniere_fr());
  EXPECT_EQ(html_,
            "<h2 id='1'>1. Vek - Note de calcul</h2>\n"
            "</div>  <!-- Fermeture du bloc content-->\n"
            "  </div><!-- close content1 -->\n" +
                menu("") +
                "<ol style=\"list-style-type:none;\">\n"
                "<li><a href='#1'>Vek - Note de calcul</a></li>\n"
                "</ol>\n" +
                fin_sommaire_dynamique() + pied(""));
}

TEST_F(FinNote, SommaireDynamiqueImbrique) {
  ecrire([] {
    int k = 0;
    for (const int niveau : {1, 2, 2, 3, 1, 2}) utl_02_ecrire_titre(std::string("T").append(std::to_string(++k)), niveau);
    utl_02_finaliser({.opt_nom_fic = "calcul "});
  });
  const std::string attendu =
      menu("<li><div class=\"bouton\"> <a href=\"../calcul_NDC.html\">Retour Accueil</a></div></li>\n") +
      "<ol style=\"list-style-type:none;\">\n" + pli_debut + "1" + pli_fin +
      "<a href='#1'>T1</a></li>\n"
      "<ol class=\"switchcontent\" id=\"sc1\" style=\"list-style-type:none;\">\n"
      "<li><a href='#2'>T2</a></li>\n" +
      pli_debut + "3" + pli_fin +
      "<a href='#3'>T3</a></li>\n"
      "<ol class=\"switchcontent\" id=\"sc3\" style=\"list-style-type:none;\">\n"
      "<li><a href='#4'>T4</a></li>\n"
      "</ol>\n"
      "</ol>\n" +
      pli_debut + "5" + pli_fin +
      "<a href='#5'>T5</a></li>\n"
      "<ol class=\"switchcontent\" id=\"sc5\" style=\"list-style-type:none;\">\n"
      "<li><a href='#6'>T6</a></li>\n"
      "</ol>\n"
      "</ol>\n" +
      fin_sommaire_dynamique() + pied("");
  EXPECT_EQ(html_.substr(html_.find(" <!--[if(!IE)")), attendu);
}

TEST_F(FinNote, SommaireStatiqueEtLienAccueil) {
  utl_02_initialiser({.opt_unit_txt = 9, .opt_unit_html = 10, .opt_ecrire_sommaire = true});
  ecrire([] {
    int k = 0;
    for (const int niveau : {1, 2, 2, 3, 1, 2}) utl_02_ecrire_titre(std::string("T").append(std::to_string(++k)).append(" <"), niveau);
    utl_02_finaliser();
  });
  const std::string attendu =
      "</div>  <!-- Fermeture du bloc content-->\n"
      "<style type=\"text/css\"  media=\"screen\">\n"
      " .content{ \n"
      " margin-left : 25px;\n"
      "  top :                 145px;\n"
      "  margin-bottom :                 145px;\n"
      "  z-index: 8;\n"
      "  position: relative;\n"
      "} \n"
      "</style> \n"
      "<div class = \"Tab_sommaire\" id= \"tab_sommaire\">\n"
      "<h2>Sommaire</h2>\n"
      "<ol style=\"list-style-type:upper-roman;\">\n"
      "<li><a href='#1'>T1 &#60;</a></li>\n"
      "<ol style=\"list-style-type:arabic-numbers;\">\n"
      "<li><a href='#2'>T2 &#60;</a></li>\n"
      "<li><a href='#3'>T3 &#60;</a></li>\n"
      "<ol style=\"list-style-type:arabic-numbers;\">\n"
      "<li><a href='#4'>T4 &#60;</a></li>\n"
      "</ol>\n"
      "</ol>\n"
      "<li><a href='#5'>T5 &#60;</a></li>\n"
      "<ol style=\"list-style-type:arabic-numbers;\">\n"
      "<li><a href='#6'>T6 &#60;</a></li>\n"
      "</ol>\n"
      "</ol>\n"
      "</div> <!-- fin du sommaire-->\n"
      "  </div><!-- close content1 -->\n" +
      pied(" <a href=\"../_NDC.html\">Retour Accueil</a> ");
  EXPECT_EQ(html_.substr(html_.find("</div>  <!--")), attendu);
}

TEST_F(FinNote, SansSommaireNiTitre) {
  utl_02_initialiser({.opt_unit_txt = 9, .opt_unit_html = 10, .opt_langue_entete = "en"});
  ecrire([] { utl_02_finaliser({.opt_nom_fic = "projet"}); });
  EXPECT_EQ(html_, "</div>  <!-- Fermeture du bloc content-->\n  </div><!-- close content1 -->\n" +
                       pied(" <a href=\"../projet_NDC.html\">Retour Accueil</a> "));
  EXPECT_EQ(txt_.substr(12, 83),
            "  XXXXX XX   XX XXXX        XX   XXXXXX    XXXXXXXX XX   XX XXXXX    XXXX     XX  \n");
  EXPECT_EQ(txt_.size(), 12 + 8 * 83 + 7u);
  // The collapsible table with no title recorded holds no list.
  initialiser();
  ecrire([] { utl_02_finaliser_html(); });
  EXPECT_NE(html_.find("<h2>Sommaire</h2>\n<br>\n"), std::string::npos);
}

TEST_F(FinNote, PucesFermeesAvantLaFin) {
  ecrire([] {
    utl_02_debut_puce();
    utl_02_ecrire_puce("x");
    utl_02_fin_puce();
    utl_02_finaliser_txt();
  });
  EXPECT_EQ(txt_, "    - x\n" + banniere_fr());
}

using FinNoteArret = FinNote;

TEST_F(FinNoteArret, PuceResteeOuverte) {
  EXPECT_EQ(console_arret([] {
              utl_02_debut_puce();
              utl_02_finaliser();
            }),
            " ERREUR PROGRAMMATION : Nombre d'ouverture d'enumeration different du nombre de fermeture\n");
}

}  // namespace
