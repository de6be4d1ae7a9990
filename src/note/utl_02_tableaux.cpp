// Tables: the partition into partial tables and the layout of the text note.
#include <algorithm>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "platform/unites.hpp"

namespace {

// Rule character of the text separator; it persists from one table to the next.
char loc_car_regle = ' ';
// Largest separation between two columns.
constexpr int loc_lg_max_separation = 30;

// Width of each column: the longest cell without its trailing blanks.
std::vector<int> loc_largeurs(const utl_01_grille<chaine<80>>& g) {
  std::vector<int> w(static_cast<std::size_t>(g.colonnes()), 0);
  for (int i = 1; i <= g.lignes(); ++i)
    for (int j = 1; j <= g.colonnes(); ++j)
      w[static_cast<std::size_t>(j - 1)] =
          std::max(w[static_cast<std::size_t>(j - 1)], static_cast<int>(g(i, j).trim().size()));
  return w;
}

// The separator of `s` characters, blanks and the rule character in its middle.
std::string loc_separateur(int s) {
  // Needs `s` of at least 1: the rule character goes to index (s + 1) / 2 - 1, the left of the two
  // middle places when `s` is even. Both s = 3 and s = 4 give index 1.
  std::string sep(static_cast<std::size_t>(s), ' ');
  sep[static_cast<std::size_t>((s + 1) / 2 - 1)] = loc_car_regle;
  return sep;
}

}  // namespace

std::vector<int> loc_calcul_nb_tableaux_partiels(const utl_01_grille<chaine<80>>& tableau, int colonnes_info) {
  return loc_calcul_nb_tableaux_partiels(loc_largeurs(tableau), colonnes_info);
}

// Adds up width plus separator column by column and cuts before the column that passes the limit;
// the counts returned add up to the number of columns, repeated ones left out. Widths 10, 10, 10,
// 10 with a separation of 3, a limit of 30 and one information column run 13, 26, 39 (cut), then
// 13 + 10 + 13 = 36 (cut), which gives 2, 1, 1. No column gives an empty result.
std::vector<int> loc_calcul_nb_tableaux_partiels(const std::vector<int>& w, int colonnes_info) {
  const int n = static_cast<int>(w.size());
  const int k = std::clamp(colonnes_info, 0, n);
  const long long s = glb_lg_separation;
  const long long limite = glb_lg_ligne - 4;
  long long infos = 0;  // the repeated information columns with their separators
  for (int j = 1; j <= k; ++j) infos += w[static_cast<std::size_t>(j - 1)] + s;
  std::vector<int> comptes;
  long long longueur = 0;
  int colonnes = 0;
  for (int j = 1; j <= n; ++j) {
    // The cut put the length back to 0 although a column already opened the new table, so its
    // width and the repeated columns are added here, one column later.
    if (!comptes.empty() && colonnes == 1) longueur += infos + w[static_cast<std::size_t>(j - 2)];
    longueur += w[static_cast<std::size_t>(j - 1)] + s;
    ++colonnes;
    // A column too wide for the line on its own still makes a partial table.
    if (longueur > limite && colonnes > 1) {
      // The column that overflows leaves the table being closed and opens the next one, hence the
      // count less one and the restart at 1.
      comptes.push_back(colonnes - 1);
      longueur = 0;
      colonnes = 1;
    }
    if (j == n) comptes.push_back(colonnes);
  }
  return comptes;
}

void utl_02_ecrire_tableau(const utl_01_type_tableau& obj_tableau, const utl_02_tableau_opt& opt) {
  if (glb_edition_txt)
    utl_02_ecrire_tableau_txt(obj_tableau, utl_02_int_unite_txt(opt.opt_unit_txt), opt.opt_colonnes_info.value_or(0));
  if (!glb_edition_html) return;
  utl_02_tableau_html_opt html{.opt_unit = utl_02_int_unite_html(opt.opt_unit_html),
                               .opt_colonnes_info = opt.opt_colonnes_info.value_or(0)};
  // Without an anchor type, the anchor title and file are left out even when given.
  if (opt.opt_tab_type_ancre_html) {
    html.opt_tab_type_ancre = opt.opt_tab_type_ancre_html;
    html.opt_tab_intit_ancre = opt.opt_tab_intit_ancre_html;
    html.opt_tab_fic = opt.opt_tab_fic_html;
  }
  utl_02_ecrire_tableau_html(obj_tableau, html);
}

void utl_02_ecrire_tableau_txt(const utl_01_type_tableau& obj_tableau, std::optional<int> opt_unit,
                               std::optional<int> opt_colonnes_info) {
  const int u = utl_02_int_unite_txt(opt_unit);
  const int k = opt_colonnes_info.value_or(0);
  utl_01_grille<chaine<80>> cellules = obj_tableau.tableau.value_or(utl_01_grille<chaine<80>>());
  // Works on a copy, so the caller's cells keep their text; each control character becomes one
  // blank, which leaves the cell lengths unchanged.
  for (int i = 1; i <= cellules.lignes(); ++i)
    for (int j = 1; j <= cellules.colonnes(); ++j) cellules(i, j) = utl_02_int_sans_controles(cellules(i, j).vue());
  const int style = obj_tableau.contour_tableau;
  const int s = glb_lg_separation;
  if (s < 1 || s > loc_lg_max_separation)
    utl_01_erreur_programmation("UTL_02_Ecrire_Tableau : separation des colonnes hors de 1 a 30");

  // A style outside 0 to 6 matches neither test and keeps the character left by the previous
  // table, unless the separation is 2 or less.
  if (style == 0 || style == 2) loc_car_regle = ' ';
  if (style == 1 || (style >= 3 && style <= 6)) loc_car_regle = '|';
  if (s <= 2) loc_car_regle = ' ';

  if (!obj_tableau.titre_tableau.est_blanc()) {
    loc_alinea(u, 2);
    plt_ecrire(u, sans_blancs_fin(utl_02_int_sans_controles(obj_tableau.titre_tableau.vue())));
    loc_saut_ligne(u, 1);
  }

  const std::vector<int> comptes = loc_calcul_nb_tableaux_partiels(cellules, k);
  int fin = 0;
  for (std::size_t t = 0; t < comptes.size(); ++t) {
    // Counts 2, 1, 1 give the column ranges 1-2, 3-3 and 4-4.
    const int deb = fin + 1;
    fin += comptes[t];
    const utl_01_grille<chaine<80>> partiel =
        utl_02_int_tableau_partiel(cellules, static_cast<int>(t) + 1, deb, fin, std::clamp(k, 0, cellules.colonnes()));
    const std::vector<int> w = loc_largeurs(partiel);
    const int m = partiel.colonnes();
    long long r = 0;
    for (const int x : w) r += x + s;
    // `r` counts a separator after the last column too: widths 5 and 8 with a separation of 3 give
    // r = 19 and 18 dashes under 16 characters of text. The maximum keeps at least one dash.
    const std::string regle = "  " + std::string(static_cast<std::size_t>(std::max(r - 2, 0LL) + 1), '-');
    for (int i = 1; i <= partiel.lignes(); ++i) {
      std::string ligne = "  ";
      for (int j = 1; j <= m; ++j) {
        const std::string_view c = partiel(i, j).trim();
        // Right-aligns the cell; the padding can't go negative, since the width is the maximum of
        // these same trimmed sizes.
        ligne += std::string(static_cast<std::size_t>(w[static_cast<std::size_t>(j - 1)]) - c.size(), ' ');
        ligne += c;
        if (j == m) break;
        if (style == 2) loc_car_regle = j == 1 ? '|' : ' ';
        ligne += loc_separateur(s);
      }
      plt_ecrire(u, ligne);
      // Style 3 rules off the odd rows and the last one, so rows 1, 3 and 4 out of 4; rows are
      // counted afresh in each partial table.
      const bool trait = style == 1 || style == 4 || style == 5 || style == 6 || (style == 2 && i == 1) ||
                         (style == 3 && (i % 2 == 1 || i == partiel.lignes()));
      if (trait) plt_ecrire(u, regle);
    }
    loc_saut_ligne(u, 1);
  }
}
