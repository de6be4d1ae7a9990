/*
 * Compares the end of a note, as utl_02_finaliser writes it, with expected text and HTML built
 * here. Each test writes titles or bullets inside ecrire, then reads the results in txt_ and
 * html_. The helpers menu, fin_sommaire_dynamique and pied supply the fixed HTML, in that order
 * when the collapsible table is on. Short cases spell out their tables of contents, while the long
 * one takes them from modele_titres, which works out titles, numbers and lists on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "outils_note.hpp"

namespace {

using FinNote = NoteDouble;

// The entry number goes between the two halves. It makes the name passed to expandcontent, 'sc3'
// for entry 3, which must equal the id of the sub-list opened right after that entry.
const std::string pli_debut = "<li><span onClick=\"expandcontent(this, 'sc";
const std::string pli_fin = "')\" style=\"cursor:hand; cursor:pointer\" class=\"showstate\"></span>";

// Leaves the conteneur and Tab_sommaire_dynam blocks open, as well as the conditional comment;
// fin_sommaire_dynamique closes all three after the lists. The argument is the whole list item of
// the home link, or empty when no file name is given.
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

// The argument fills the middle cell. It is empty when the collapsible table is written, whose
// menu has the place for the home link, and holds that link otherwise.
std::string pied(const std::string& milieu) {
  return "  </div><!-- close main -->\n"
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
         " </body>\n"  // the footer is the body's last block
         "</html>\n";
}

TEST_F(FinNote, ConfigurationDuProgrammeUnTitre) {
  ecrire([] {
    utl_02_ecrire_titre("Vek - Note de calcul", 1);
    utl_02_finaliser();
  });
  // The first three newlines in a row are the end of the line under the title, the blank line
  // after it and the first character of the banner.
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
    // Entries 1, 3 and 5 are each followed by a deeper one, so they fold; 2, 4 and 6 are plain
    // items. Going from level 3 back to 1 closes two lists before entry 5.
    for (const int niveau : {1, 2, 2, 3, 1, 2}) utl_02_ecrire_titre(std::string("T").append(std::to_string(++k)), niveau);
    // The trailing blank must not reach the link, which is expected as calcul_NDC.html.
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
  // The comparison starts at the menu, leaving out the titles and the closing tags before it.
  EXPECT_EQ(html_.substr(html_.find(" <!--[if(!IE)")), attendu);
}

TEST_F(FinNote, SommaireStatiqueEtLienAccueil) {
  // Replaces the fixture's settings: the static table is on and the collapsible one is not asked
  // for, so the home link moves to the footer. With no file name it is just _NDC.html.
  utl_02_initialiser({.opt_unit_txt = 9, .opt_unit_html = 10, .opt_ecrire_sommaire = true});
  ecrire([] {
    int k = 0;
    for (const int niveau : {1, 2, 2, 3, 1, 2}) utl_02_ecrire_titre(std::string("T").append(std::to_string(++k)).append(" <"), niveau);
    utl_02_finaliser();
  });
  // The two margins are 20 pixels per entry plus 25, so six entries give 145.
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

// A whole note of titles whose levels jump (up by two, back to 0, beyond the
// table-of-contents depth), against a model written from the rules of the
// titles and tables of contents: each recorded title within one level below the
// one before it, numbered by its rank among the titles of its level since its
// parent (the nearest earlier title one level up), the nested lists of the tables.
struct modele_titres {
  std::vector<int> demandes;  // level asked for, title by title
  std::string txt;
  std::string html_titres;
  // Never more than one above the previous value, which lets listes open a single sub-list at a
  // time.
  std::vector<int> niveaux;  // recorded level of each entry of the table of contents
  // Already escaped for HTML; entry i, counted from 1, is at index i - 1.
  std::vector<std::string> libelles;

  explicit modele_titres(const std::vector<int>& d) : demandes(d) {
    // The HTML lines of each title; a run of more than six headings in a row
    // has an empty block after each of its first ones, before the last six.
    std::vector<std::string> titres_html;
    // Headings written since the last paragraph title or since the start.
    std::size_t suite = 0;
    const auto fin_de_suite = [&] {
      // Works back from the end of the list, which must therefore still end with the run. For
      // eight headings, j = 0 inserts after the second and j = 1 after the first; the step is 2
      // because each pass adds a block and moves back over a heading. Up to six headings, nothing
      // is inserted.
      for (std::size_t j = 0; j + 6 < suite; ++j)
        titres_html.insert(titres_html.end() - static_cast<std::ptrdiff_t>(6 + 2 * j),
                           "<div class=\"coupure\"></div>\n");
      suite = 0;
    };
    for (std::size_t k = 0; k < d.size(); ++k) {
      const int a = d[k];
      // Titles 4, 11, 18 and so on carry characters that HTML must escape and the text note must
      // keep as they are.
      const std::string libelle = "Titre " + std::to_string(k + 1) + (k % 7 == 3 ? " & <suite>" : "");
      const std::string libelle_html = "Titre " + std::to_string(k + 1) + (k % 7 == 3 ? " &#38; &#60;suite&#62;" : "");
      std::string numero;
      std::string id;
      // Five is the deepest level recorded, even though the test asks for 10. A level 6 title gets
      // no number, no id and no entry.
      if (a <= 5) {
        // Asked levels 1, 2, 1, 3, 3 are recorded as 1, 2, 1, 2, 3, and a 0 becomes 1. The first
        // title is recorded at 1 whatever it asks for.
        const int r = niveaux.empty() ? 1 : std::clamp(a, 1, niveaux.back() + 1);
        niveaux.push_back(r);
        libelles.push_back(libelle_html);
        // Must come after the push, because the number is that of the last recorded level, just as
        // the id is the new count of entries.
        numero = numero_du_dernier() + " ";
        id = " id='" + std::to_string(niveaux.size()) + "'";
      }
      // Indentation, rules and heading tag follow the level asked for, not the recorded one: a
      // level 3 title recorded at 2 is still indented by six blanks and written as h4.
      const std::string alinea(2 * static_cast<std::size_t>(std::max(a, 0)), ' ');
      const std::string t = numero + libelle;
      const std::string th = numero + libelle_html;
      if (a <= 4) {
        // Indexed by the level asked for, so that level must not be negative.
        const char traits[] = {'*', '-', '.', '*', '-'};
        const std::string trait = alinea + std::string(t.size(), traits[a]) + "\n";
        // Levels 0 to 2 have a rule above and below the title, levels 3 and 4 only below. The rule
        // is as long as number and label together.
        txt += (a <= 2 ? trait : "") + alinea + t + "   \n" + trait + "\n";
        const std::string h = "h" + std::to_string(a + 1);
        titres_html.push_back("<" + h + id + ">" + th + "</" + h + ">\n");
        ++suite;
      } else if (a == 5) {
        txt += alinea + t + " : \n\n";
        titres_html.push_back("<h6" + id + ">" + th + " : </h6>\n");
        ++suite;
      } else {
        txt += alinea + t + " : \n";
        // A paragraph ends the run of headings. This has to happen before the paragraph is added,
        // since the blocks are placed by counting from the end.
        fin_de_suite();
        titres_html.push_back("<br>\n<p>" + th + " : </p>");  // the next output continues the line
      }
    }
    fin_de_suite();
    for (const std::string& l : titres_html) html_titres += l;
  }

  std::string numero_du_dernier() const {
    std::string s;
    // Levels 1, 2, 1, 2 give "2.1." for the last title: the first level 2 title under the second
    // level 1 title.
    for (const int x : numero_par_la_regle(niveaux)) s += std::to_string(x) + ".";
    return s;
  }

  // The nested lists of a table: `ouvrir(i)` is the line of a sub-list opened before entry i.
  template <class Ouvrir, class Item>
  std::string listes(const std::string& haut, Ouvrir ouvrir, Item item) const {
    std::string r;
    int ouvertes = 0;
    for (std::size_t i = 0; i < niveaux.size(); ++i) {
      const int l = niveaux[i];
      // The first entry is compared with level 1, its own recorded level, so only the outer list
      // opens before it.
      const int q = i == 0 ? 1 : niveaux[i - 1];
      if (i == 0) {
        r += haut + "\n";
        ++ouvertes;
      }
      // At most one of these two loops runs for an entry. Levels 1, 2, 2, 3, 1, 2 leave 1, 2, 2,
      // 3, 1, 2 lists open in turn, so two remain to be closed at the end.
      for (int k = q; k < l; ++k, ++ouvertes) r += ouvrir(static_cast<int>(i) + 1) + "\n";
      for (int k = l; k < q; ++k, --ouvertes) r += "</ol>\n";
      r += item(static_cast<int>(i) + 1);
    }
    for (; ouvertes > 0; --ouvertes) r += "</ol>\n";
    return r;
  }

  std::string lien(int i) const {
    // Ends the list item without starting it: the caller puts the plain or the folding opening in
    // front.
    return "<a href='#" + std::to_string(i) + "'>" + libelles[static_cast<std::size_t>(i - 1)] + "</a></li>\n";
  }

  std::string sommaire_statique() const {
    // Right-aligned in 20 characters: 145 comes after 17 blanks.
    const std::string v = std::string(20 - std::to_string(20 * niveaux.size() + 25).size(), ' ') +
                          std::to_string(20 * niveaux.size() + 25);
    return "<style type=\"text/css\"  media=\"screen\">\n .content{ \n margin-left : 25px;\n  top :" + v +
           "px;\n  margin-bottom :" + v + "px;\n  z-index: 8;\n  position: relative;\n} \n</style> \n" +
           "<div class = \"Tab_sommaire\" id= \"tab_sommaire\">\n<h2>Sommaire</h2>\n" +
           listes(
               "<ol style=\"list-style-type:upper-roman;\">",
               [](int) { return std::string("<ol style=\"list-style-type:arabic-numbers;\">"); },
               [&](int i) { return "<li>" + lien(i); }) +
           "</div> <!-- fin du sommaire-->\n";
  }

  std::string sommaire_dynamique() const {
    // Needs at least one recorded title, because the result of max_element is dereferenced.
    const int p = *std::max_element(niveaux.begin(), niveaux.end());
    const int n = static_cast<int>(niveaux.size());
    const auto niveau = [&](int e) { return niveaux[static_cast<std::size_t>(e - 1)]; };
    return menu("") +
           listes(
               "<ol style=\"list-style-type:none;\">",
               [](int i) {
                 // The argument is the first entry inside the sub-list. The one before it is its
                 // parent, whose fold names this id.
                 return "<ol class=\"switchcontent\" id=\"sc" + std::to_string(i - 1) +
                        "\" style=\"list-style-type:none;\">";
               },
               [&](int i) {
                 // The test on i comes first, as the last entry has no next level to read.
                 const bool pliable = i < n && niveau(i) < p && niveau(i + 1) == niveau(i) + 1;
                 return (pliable ? pli_debut + std::to_string(i) + pli_fin : std::string("<li>")) + lien(i);
               }) +
           fin_sommaire_dynamique();
  }
};

TEST_F(FinNote, NoteEntiereAuxNiveauxQuiSautent) {
  // Picked by hand to jump two levels down, return to 0 and go past the recorded depth; 400 drawn
  // levels from 0 to 6 follow. The fixed seed gives the same levels on every run.
  std::vector<int> niveaux{1, 2, 1, 3, 3, 2, 4, 5, 6, 5, 4, 1, 0, 2, 3, 4, 5, 5, 3, 1};
  std::minstd_rand alea(33);
  for (int k = 0; k < 400; ++k) niveaux.push_back(static_cast<int>(alea() % 7));
  // Ends on a heading, whose HTML line is complete, whereas a level 6 title would leave its line
  // open before the closing tags.
  niveaux.push_back(1);
  const modele_titres m(niveaux);
  // One model serves both passes, since the static table changes nothing in the titles.
  // Initialising again in each pass restarts the numbering and the entries.
  for (const bool statique : {false, true}) {
    utl_02_initialiser({.opt_unit_txt = 9,
                        .opt_unit_html = 10,
                        .opt_numeroter_titres = true,
                        .opt_ecrire_sommaire = statique,
                        .opt_ecrire_sommaire_dynam = true,
                        .opt_profondeur_sommaire_voulue = 10,
                        .opt_langue_entete = "fr"});
    ecrire([&] {
      // The labels must be built exactly as in modele_titres, suffix included.
      for (std::size_t k = 0; k < niveaux.size(); ++k)
        utl_02_ecrire_titre("Titre " + std::to_string(k + 1) + (k % 7 == 3 ? " & <suite>" : ""), niveaux[k]);
      utl_02_finaliser();
    });
    EXPECT_EQ(txt_, m.txt + banniere_fr()) << statique;
    EXPECT_EQ(html_, m.html_titres + "</div>  <!-- Fermeture du bloc content-->\n" +
                         (statique ? m.sommaire_statique() : "") + "  </div><!-- close content1 -->\n" +
                         m.sommaire_dynamique() + pied(""))
        << statique;
  }
}

TEST_F(FinNote, SansSommaireNiTitre) {
  utl_02_initialiser({.opt_unit_txt = 9, .opt_unit_html = 10, .opt_langue_entete = "en"});
  ecrire([] { utl_02_finaliser({.opt_nom_fic = "projet"}); });
  EXPECT_EQ(html_, "</div>  <!-- Fermeture du bloc content-->\n  </div><!-- close content1 -->\n" +
                       pied(" <a href=\"../projet_NDC.html\">Retour Accueil</a> "));
  // Skips the 12 characters before the first row of the English banner; a row is 83 characters
  // with its newline.
  EXPECT_EQ(txt_.substr(12, 83),
            "  XXXXX XX   XX XXXX        XX   XXXXXX    XXXXXXXX XX   XX XXXXX    XXXX     XX  \n");
  // Eight such rows, the 12 characters before them and 7 after make 683, so no title or table text
  // was added.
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
    // Finalises the text note alone; the closed list lets it go on to the banner.
    utl_02_finaliser_txt();
  });
  EXPECT_EQ(txt_, "    - x\n" + banniere_fr());
}

using FinNoteArret = FinNote;

TEST_F(FinNoteArret, PuceResteeOuverte) {
  // The list is opened and never closed, so finalising must stop with this message.
  EXPECT_EQ(console_arret([] {
              utl_02_debut_puce();
              utl_02_finaliser();
            }),
            " ERREUR PROGRAMMATION : Nombre d'ouverture d'enumeration different du nombre de fermeture\n");
}

}  // namespace
