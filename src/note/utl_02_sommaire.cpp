// Tables of contents of the HTML note: the static one (numbered lists) and the
// collapsible one (a menu bar, then lists whose sub-lists the page's script folds).
#include <algorithm>
#include <vector>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {

// The recorded entries: level and label of each; none before the first title.
struct loc_entrees {
  std::vector<int> niveaux;
  std::vector<std::string_view> libelles;
  int profondeur = 0;  // depth of the lists: the smaller of the wanted depth and the record's
};

loc_entrees loc_lire_entrees() {
  const utl_01_type_sommaire& s = utl_str_sommaire;
  loc_entrees e;
  if (s.tab_sommaire_initialise || !s.tab_hierarchie_sommaire || !s.tab_lib_sommaire) return e;
  const utl_01_hierarchie_sommaire& h = *s.tab_hierarchie_sommaire;
  e.profondeur = std::min(glb_profondeur_sommaire_voulue, s.profondeur_sommaire);
  for (int i = 1; i <= s.taille_sommaire && i <= h.colonnes(); ++i) {
    e.niveaux.push_back(h.niveau(i));
    e.libelles.push_back((*s.tab_lib_sommaire)[static_cast<std::size_t>(i - 1)].vue());
  }
  return e;
}

// Writes the nested lists of the entries. `ouvrir(i, n)` opens n sub-lists
// before entry i (the top list when i is 1), `item(i)` writes entry i.
template <class Ouvrir, class Item>
void loc_ecrire_listes(int u, const loc_entrees& e, Ouvrir ouvrir, Item item) {
  const int n = static_cast<int>(e.niveaux.size());
  int ouvertes = 0;
  for (int i = 1; i <= n; ++i) {
    const int l = e.niveaux[static_cast<std::size_t>(i - 1)];
    const int q = i == 1 ? 1 : e.niveaux[static_cast<std::size_t>(i - 2)];
    if (i == 1) {
      ouvertes += ouvrir(i, 1);
    } else if (l > q) {
      ouvertes += ouvrir(i, l - q);
    } else if (l < q) {
      for (int k = 0; k < q - l; ++k) plt_ecrire(u, "</ol>");
      ouvertes -= q - l;
    }
    item(i);
  }
  for (int k = 0; k < ouvertes; ++k) plt_ecrire(u, "</ol>");
}

}  // namespace

void loc_ecrire_sommaire_html(std::optional<int> opt_unit) {
  const int u = utl_02_int_liberer_html(opt_unit);
  const loc_entrees e = loc_lire_entrees();
  const std::string v = fmt_i(20LL * utl_str_sommaire.taille_sommaire + 25, 20);
  for (const std::string& l :
       {std::string("<style type=\"text/css\"  media=\"screen\">"), std::string(" .content{ "),
        std::string(" margin-left : 25px;"), "  top :" + v + "px;", "  margin-bottom :" + v + "px;",
        std::string("  z-index: 8;"), std::string("  position: relative;"), std::string("} "), std::string("</style> "),
        std::string("<div class = \"Tab_sommaire\" id= \"tab_sommaire\">"), std::string("<h2>Sommaire</h2>")})
    plt_ecrire(u, l);
  loc_ecrire_listes(
      u, e,
      [u](int i, int n) {
        for (int k = 0; k < n; ++k)
          plt_ecrire(u, i == 1 ? "<ol style=\"list-style-type:upper-roman;\">"
                               : "<ol style=\"list-style-type:arabic-numbers;\">");
        return n;
      },
      [u, &e](int i) {
        utl_02_ecrire_puce_html(e.libelles[static_cast<std::size_t>(i - 1)],
                                {.opt_unit = u, .opt_lien_ancre_html_int = i});
      });
  plt_ecrire(u, "</div> <!-- fin du sommaire-->");
}

void loc_ecrire_sommaire_dynamique_html(std::optional<int> opt_unit, std::optional<std::string_view> opt_nom_fic) {
  const int u = utl_02_int_liberer_html(opt_unit);
  const loc_entrees e = loc_lire_entrees();
  const int n = static_cast<int>(e.niveaux.size());
  // The menu bar and the opening of the table's block.
  for (const char* l :
       {" <!--[if(!IE)|(gte IE 9)]><!--> ", "  <div class=\"conteneur\">", "  <div class=\"menu_bar\">", "<ul>"})
    plt_ecrire(u, l);
  if (opt_nom_fic)
    plt_ecrire(u, "<li><div class=\"bouton\"> <a href=\"../" + utl_02_int_lien_html(sans_blancs_fin(*opt_nom_fic)) +
                      "_NDC.html\">Retour Accueil</a></div></li>");
  for (const char* l :
       {"<li><div class=\"bouton\"><a href=\"\"> Retour haut de page</a></div></li>",
        "<li><div class=\"bouton\"  OnClick=\"location.reload() ; \"><a href=\"\" > R&#233;duire le sommaire</a>"
        "</div></li>",
        "<li><div class=\"bouton\"><a href=\"javascript:window.print()\">Imprimer</a></div></li>", "</ul>", "</div> ",
        "<div class = \"Tab_sommaire_dynam\" id= \"Tab_sommaire_dynam\">", "<h2>Sommaire</h2>"})
    plt_ecrire(u, l);
  const auto niveau = [&e](int i) { return e.niveaux[static_cast<std::size_t>(i - 1)]; };
  loc_ecrire_listes(
      u, e,
      [u](int i, int) {
        plt_ecrire(u, i == 1 ? std::string("<ol style=\"list-style-type:none;\">")
                             : "<ol class=\"switchcontent\" id=\"sc" + utl_02_int_entier_texte(i - 1) +
                                   "\" style=\"list-style-type:none;\">");
        return 1;
      },
      [&](int i) {
        const std::string_view libelle = e.libelles[static_cast<std::size_t>(i - 1)];
        // An entry followed by its first child carries the fold control of its sub-list.
        const bool pliable = i < n && niveau(i) < e.profondeur && niveau(i + 1) == niveau(i) + 1;
        if (pliable)
          utl_02_ecrire_puce_html_dynam(libelle, {.opt_unit = u, .opt_lien_ancre_html_int = i});
        else
          utl_02_ecrire_puce_html(libelle, {.opt_unit = u, .opt_lien_ancre_html_int = i});
      });
  for (const char* l : {"<br>", "</div> <!-- fin du sommaire dynamique-->", "</div> ", "<!--<![endif]-->"})
    plt_ecrire(u, l);
}
