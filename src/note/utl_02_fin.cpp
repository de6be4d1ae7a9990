// End of the notes: the text note's end banner after the bullet check, and the
// HTML note's tables of contents, block closings and footer.
#include <array>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "platform/unites.hpp"

namespace {

// End banner of the text note in block letters: END OF THE DC, FIN DE LA NDC.
constexpr std::array<std::string_view, 8> loc_banniere_en = {
    "  XXXXX XX   XX XXXX        XX   XXXXXX    XXXXXXXX XX   XX XXXXX    XXXX     XX  ",
    "  XX    XXX  XX XX XX      X  X  XX        XXXXXXXX XX   XX XX       XX XX   X  X ",
    "  XX    XXX  XX XX  XX    XX  XX XX           XX    XX   XX XX       XX  XX XX  XX",
    "  XXXX  XX X XX XX  XX    XX  xx XXXX         XX    XXXXXXX XXXX     XX  XX XX    ",
    "  XX    XX X XX XX  XX    XX  xx XX           XX    XX   XX XX       XX  XX XX    ",
    "  XX    XX  XXX XX  XX    XX  XX XX           XX    XX   XX XX       XX  XX XX  XX",
    "  XX    XX  XXX XX XX      X  X  XX           XX    XX   XX XX       XX XX   X  X ",
    "  XXXXX XX   XX XXXX        XX   XX           XX    XX   XX XXXXX    XXXX     XX  ",
};
// Both banners must keep the same number of rows: the end of the text note picks one of them with
// a single conditional expression, which needs the two arrays to have the same type.
constexpr std::array<std::string_view, 8> loc_banniere_fr = {
    "  XXXXXX XX XX   XX    XXXX   XXXXX    XX     XXXX      XX   XX XXXX     XX  ",
    "  XX     XX XXX  XX    XX XX  XX       XX    XX  XX     XXX  XX XX XX   X  X ",
    "  XX     XX XXX  XX    XX  XX XX       XX    XX  XX     XXX  XX XX  XX XX  XX",
    "  XXXX   XX XX X XX    XX  XX XXXX     XX    XXXXXX     XX X XX XX  XX XX    ",
    "  XX     XX XX X XX    XX  XX XX       XX    XX  XX     XX X XX XX  XX XX    ",
    "  XX     XX XX  XXX    XX  XX XX       XX    XX  XX     XX  XXX XX  XX XX  XX",
    "  XX     XX XX  XXX    XX XX  XX       XX    XX  XX     XX  XXX XX XX   X  X ",
    "  XX     XX XX   XX    XXXX   XXXXX    XXXXX XX  XX     XX   XX XXXX     XX  ",
};

}  // namespace

// The text note goes first, so a failed bullet check there stops the run before the HTML note gets
// its closing tags. With the text edition off, that check is not made at all.
void utl_02_finaliser(const utl_02_finaliser_opt& opt) {
  if (glb_edition_txt) utl_02_finaliser_txt(utl_02_int_unite_txt(opt.opt_unit_txt));
  if (glb_edition_html) utl_02_finaliser_html(opt.opt_nom_fic, utl_02_int_liberer_html(opt.opt_unit_html));
}

void utl_02_finaliser_txt(std::optional<int> opt_unit) {
  const int unite = utl_02_int_unite_txt(opt_unit);
  // These are the values utl_02_initialiser gives the two bullet settings, so any other value here
  // means a list is still open. The check comes before the first write, so a stopped run leaves no
  // end banner in the text note.
  if (glb_tiret != "  " || glb_espace_puce != 0) {
    plt_ecrire(plt_unite_console,
               " ERREUR PROGRAMMATION : Nombre d'ouverture d'enumeration different du nombre de fermeture");
    plt_arreter(1);
  }
  loc_saut_ligne(unite, 12);
  // Only "en" selects the English banner; any other language code falls back to the French one.
  for (const std::string_view ligne : glb_langue_entete == "en" ? loc_banniere_en : loc_banniere_fr)
    plt_ecrire(unite, ligne);
  loc_saut_ligne(unite, 7);
}

// Closes the 'content' block that the HTML page header opens as its last line.
void utl_02_fermer_content_html(std::optional<int> opt_unit) {
  utl_02_int_reinitialiser_garde_html();
  plt_ecrire(utl_02_int_liberer_html(opt_unit), "</div>  <!-- Fermeture du bloc content-->");
}

// Closes the blocks in the reverse of the order the page header opened them: content, content1,
// then main. Moving a step would unbalance the page.
void utl_02_finaliser_html(std::optional<std::string_view> opt_nom_fic, std::optional<int> opt_unit) {
  const int u = utl_02_int_liberer_html(opt_unit);
  utl_02_fermer_content_html(u);
  // This table lands after content but still inside content1, whereas the dynamic one below is
  // written once content1 is closed, still inside main.
  if (glb_ecrire_sommaire) loc_ecrire_sommaire_html(u);
  plt_ecrire(u, "  </div><!-- close content1 -->");
  if (glb_ecrire_sommaire_dynam) loc_ecrire_sommaire_dynamique_html(u, opt_nom_fic);
  // The footer is the last block of the body: the body closes after it.
  for (const char* l : {"  </div><!-- close main -->", "  <div class='footer'>",
                        "  <TABLE class='table_footer' width=100%>", "    <TR>", "      <TD width=25%> "})
    plt_ecrire(u, l);
  plt_ecrire(u, "        Note de calcul vek");
  plt_ecrire(u, "      </TD> ");
  plt_ecrire(u, "      <TD align='center' width=40%> ");
  // With the dynamic table of contents the middle cell stays empty. Otherwise it links one
  // directory up: a plain name such as "calc" followed by blanks gives "../calc_NDC.html".
  if (glb_ecrire_sommaire_dynam)
    plt_ecrire(u, "");
  else
    plt_ecrire(u, " <a href=\"../" + (opt_nom_fic ? utl_02_int_lien_html(sans_blancs_fin(*opt_nom_fic)) : "") +
                      "_NDC.html\">Retour Accueil</a> ");
  plt_ecrire(u, "      </TD> ");
  plt_ecrire(u, "      <TD align='right' width=25%> ");
  // The target is the anchor named "up" that the page header writes just before the main block.
  plt_ecrire(u, "        <a href=\"#up\">Haut de page</a>");
  for (const char* l : {"      </TD> ", "    </TR> ", "  </TABLE> ", " </div>", " </body>", "</html>"})
    plt_ecrire(u, l);
}
