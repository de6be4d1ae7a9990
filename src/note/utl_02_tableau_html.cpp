// Tables in the HTML note: one centred table per partial table, with caption,
// border, header cells by border style and per-cell anchors.
#include <algorithm>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "platform/unites.hpp"

namespace {

constexpr std::size_t loc_lg_cellule = 80;
constexpr std::size_t loc_lg_titre = 300;

// Header cell: the first row for styles 2 to 5, the first column for styles 5 and 6.
bool loc_entete(int style, int i, int j) {
  return (i == 1 && style >= 2 && style <= 5) || (j == 1 && (style == 5 || style == 6));
}

template <class T>
bool loc_forme_incorrecte(const utl_01_grille<T>* g, int r, int c) {
  return g != nullptr && (g->lignes() != r || g->colonnes() != c);
}

}  // namespace

void utl_02_recuperer_tableau_partiel_ancre(int tt, int num_col_deb, int num_col_fin,
                                            const utl_01_grille<int>& tab_type_ancre,
                                            const utl_01_grille<chaine<80>>& tab_intit_ancre, int colonnes_info,
                                            utl_01_grille<int>& tab_type_ancre_partiel,
                                            utl_01_grille<chaine<80>>& tab_intit_ancre_partiel,
                                            const utl_01_grille<chaine<80>>* opt_tab_nom_fic,
                                            utl_01_grille<chaine<80>>* opt_tab_fic_partiel) {
  tab_type_ancre_partiel = utl_02_int_tableau_partiel(tab_type_ancre, tt, num_col_deb, num_col_fin, colonnes_info);
  tab_intit_ancre_partiel = utl_02_int_tableau_partiel(tab_intit_ancre, tt, num_col_deb, num_col_fin, colonnes_info);
  if (opt_tab_nom_fic && opt_tab_fic_partiel)
    *opt_tab_fic_partiel = utl_02_int_tableau_partiel(*opt_tab_nom_fic, tt, num_col_deb, num_col_fin, colonnes_info);
}

void utl_02_ecrire_tableau_html(const utl_01_type_tableau& obj_tableau, const utl_02_tableau_html_opt& opt) {
  const utl_01_grille<chaine<80>> cellules = obj_tableau.tableau.value_or(utl_01_grille<chaine<80>>());
  const int r = cellules.lignes();
  const int c = cellules.colonnes();
  const int style = obj_tableau.contour_tableau;
  const int k = std::clamp(opt.opt_colonnes_info.value_or(0), 0, c);

  if (loc_forme_incorrecte(opt.opt_tab_type_ancre, r, c) || loc_forme_incorrecte(opt.opt_tab_intit_ancre, r, c) ||
      loc_forme_incorrecte(opt.opt_tab_fic, r, c)) {
    plt_ecrire(plt_unite_console, " Le tableau d'ancre est mal dimensionne");
    return;
  }
  // The headings held back and their lead lines in one block, closed after
  // the line break that comes before the table: the print style keeps the
  // table's caption and first rows with it.
  const int u = utl_02_int_ouvrir_garde_html(opt.opt_unit, true);
  // Anchors apply only when their labels are given (kinds without labels: plain cells).
  const bool ancres = opt.opt_tab_type_ancre != nullptr && opt.opt_tab_intit_ancre != nullptr;

  // Each cell escaped whole, as its 80 characters stand in the text note; the
  // partition follows the escaped widths.
  utl_01_grille<std::string> textes(r, c);
  std::vector<int> largeurs(static_cast<std::size_t>(c), 0);
  for (int i = 1; i <= r; ++i)
    for (int j = 1; j <= c; ++j) {
      textes(i, j) = sans_blancs_fin(utl_02_int_html(cellules(i, j).vue(), loc_lg_cellule));
      int& l = largeurs[static_cast<std::size_t>(j - 1)];
      l = std::max(l, static_cast<int>(textes(i, j).size()));
    }
  const std::string titre(sans_blancs_fin(utl_02_int_html(obj_tableau.titre_tableau.vue(), loc_lg_titre)));

  const std::vector<int> comptes = loc_calcul_nb_tableaux_partiels(largeurs, k);
  int fin = 0;
  for (std::size_t t = 0; t < comptes.size(); ++t) {
    const int tt = static_cast<int>(t) + 1;
    const int deb = fin + 1;
    fin += comptes[t];
    const utl_01_grille<std::string> partiel = utl_02_int_tableau_partiel(textes, tt, deb, fin, k);
    utl_01_grille<int> types;
    utl_01_grille<chaine<80>> intitules;
    utl_01_grille<chaine<80>> fichiers;
    if (ancres)
      utl_02_recuperer_tableau_partiel_ancre(tt, deb, fin, *opt.opt_tab_type_ancre, *opt.opt_tab_intit_ancre, k, types,
                                             intitules, opt.opt_tab_fic, &fichiers);

    plt_ecrire(u, "<br>");
    utl_02_int_fermer_garde_html();
    plt_ecrire(u,
               std::string("<center><TABLE class='table_donnees' BORDER=") + (style >= 1 && style <= 6 ? "1>" : "0>"));
    if (!titre.empty()) {
      loc_alinea(u, 1);
      plt_ecrire(u, "<CAPTION> " + titre + (comptes.size() > 1 ? ", Partie : " + utl_02_int_entier_texte(tt) : "") +
                        " </CAPTION>");
    }
    for (int i = 1; i <= partiel.lignes(); ++i) {
      loc_alinea(u, 1);
      plt_ecrire(u, "<TR ALIGN=LEFT>");
      for (int j = 1; j <= partiel.colonnes(); ++j) {
        const int type = ancres ? types(i, j) : utl_02_sans_ancre;
        if (type < utl_02_sans_ancre || type > utl_02_ancre_lien) continue;  // a cell of unknown kind is not written
        const std::string balise = loc_entete(style, i, j) ? "TH" : "TD";
        std::string mot_cle;
        std::string mot_texte;
        std::optional<std::string_view> fic;
        if (ancres && opt.opt_tab_fic) fic = fichiers(i, j).vue();
        utl_02_ecrire_code_mot_html(partiel(i, j), type, ancres ? intitules(i, j).vue() : "", mot_cle, mot_texte,
                                    fic);
        loc_alinea(u, 2);
        if (type == utl_02_ancre_lien)
          plt_ecrire(u, "<" + balise + "><" + mot_cle + mot_texte + "</" + mot_cle + "></" + balise + ">");
        else
          plt_ecrire(u, "<" + balise + mot_texte + "</" + balise + ">");
      }
      loc_alinea(u, 1);
      plt_ecrire(u, "</TR>");
    }
    plt_ecrire(u, "</TABLE></center>");
  }
}
