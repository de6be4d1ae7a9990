// Utilities around the note table: numbers to text, stacking and joining
// tables, blank rows or columns between blocks, merge groups.
#include <algorithm>
#include <cstdio>
#include <numeric>

#include "note/utl_03_convertion_resu.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {

// Longest title kept, in characters: a given title and the joined titles of a merge are both cut
// to it.
constexpr std::size_t loc_lg_titre = 300;
constexpr std::size_t loc_lg_format = 8;
constexpr std::size_t loc_lg_chaine_test = 100;
constexpr int loc_max_longueur_entier = 99;

// Writes a message on the console and waits for one line of standard input;
// a closed input ends the wait at once.
void loc_message_et_pause(std::string_view message) {
  plt_ecrire(plt_unite_console, message);
  // Flushed before the blocking read, so that a message still held in stdout's buffer shows while
  // the program waits.
  std::fflush(stdout);
  int c = 0;
  while ((c = std::getchar()) != EOF && c != '\n') {
  }
}

// Lives for the whole run, so loc_cellules can return a reference to it for a table that holds no
// grid.
const utl_01_grille<chaine<80>> loc_grille_vide;

// The reference points into t or to the shared empty grid: it stays valid only while t lives and
// keeps its grid.
const utl_01_grille<chaine<80>>& loc_cellules(const utl_01_type_tableau& t) {
  return t.tableau ? *t.tableau : loc_grille_vide;
}

// Stores the result of a merge: grid, title, border style and dimensions together.
void loc_ranger(utl_01_type_tableau& resultat, utl_01_grille<chaine<80>>&& grille, std::string_view titre,
                int contour) {
  // The reset comes first, so fields not set below go back to their defaults. It would also
  // destroy a title stored in the result, so titre must not be a view into it: callers pass a
  // local string or the title of a copy.
  resultat = utl_01_type_tableau{};
  // Read before the grid is moved from on the next line.
  resultat.dim_alloc = {grille.lignes(), grille.colonnes()};
  resultat.tableau = std::move(grille);
  resultat.titre_tableau = titre;
  resultat.contour_tableau = contour;
}

// Title of a merge of two tables.
std::string loc_titre_fusion(const utl_01_type_tableau& t1, const utl_01_type_tableau& t2,
                             const utl_03_fusion_opt& opt) {
  // A given title replaces both titles, even when it is blank; otherwise they are trimmed and
  // joined with no separator, "A" and "B" giving "AB".
  if (opt.opt_titre)
    return std::string(sans_blancs_fin(opt.opt_titre->substr(0, std::min(opt.opt_titre->size(), loc_lg_titre))));
  std::string titre = std::string(t1.titre_tableau.trim()) + std::string(t2.titre_tableau.trim());
  return titre.substr(0, std::min(titre.size(), loc_lg_titre));
}

// Merges two tables: `empiler` puts table 2 under table 1, otherwise beside it.
void loc_fusionner(const utl_01_type_tableau& t1, const utl_01_type_tableau& t2, utl_01_type_tableau& resultat,
                   const utl_03_fusion_opt& opt, bool empiler) {
  // All reading of the two tables ends before loc_ranger resets the result, so the result may be
  // table 1 or table 2 itself.
  const utl_01_grille<chaine<80>>& a = loc_cellules(t1);
  const utl_01_grille<chaine<80>>& b = loc_cellules(t2);
  // The shared dimension of g comes from table 1 alone, so table 2 must match it: 2 x 3 over 4 x 3
  // gives 6 x 3, and 2 x 3 beside 2 x 5 gives 2 x 8.
  if (empiler && a.colonnes() != b.colonnes())
    utl_01_erreur_programmation("UTL_03_Fusion_Horizontale_Tab : nombres de colonnes differents");
  if (!empiler && a.lignes() != b.lignes())
    utl_01_erreur_programmation("UTL_03_Fusion_Laterale_Tab : nombres de lignes differents");
  utl_01_grille<chaine<80>> g(empiler ? a.lignes() + b.lignes() : a.lignes(),
                              empiler ? a.colonnes() : a.colonnes() + b.colonnes());
  for (int i = 1; i <= a.lignes(); ++i)
    for (int j = 1; j <= a.colonnes(); ++j) g(i, j) = a(i, j);
  for (int i = 1; i <= b.lignes(); ++i)
    for (int j = 1; j <= b.colonnes(); ++j) g(empiler ? a.lignes() + i : i, empiler ? j : a.colonnes() + j) = b(i, j);
  const std::string titre = loc_titre_fusion(t1, t2, opt);
  // Without a given border style, the higher of the two numbers wins: 1 and 3 give 3.
  const int contour = opt.opt_contour_tab.value_or(std::max(t1.contour_tableau, t2.contour_tableau));
  loc_ranger(resultat, std::move(g), titre, contour);
}

}  // namespace

void utl_03_convertir_tableau_dp_txt(const utl_01_grille<double>& tableau_dp, utl_01_grille<chaine<80>>& tableau_txt,
                                     std::optional<std::string_view> opt_fmt, std::optional<int> opt_i_fmt) {
  // A format text takes precedence over a format number; a number other than 2, 3 or 4 keeps this
  // default.
  std::string format = "(E10.3)";
  if (opt_fmt) {
    const std::string_view f = sans_blancs_fin(*opt_fmt);
    format = f.substr(0, std::min(f.size(), loc_lg_format));
  } else if (opt_i_fmt) {
    switch (*opt_i_fmt) {
      case 2:
        format = "(F10.3)";
        break;
      case 3:
        format = "(F8.2)";
        break;
      case 4:
        format = "(F6.1)";
        break;
      default:
        break;
    }
  }
  tableau_txt = utl_01_grille<chaine<80>>(tableau_dp.lignes(), tableau_dp.colonnes());
  for (int i = 1; i <= tableau_dp.lignes(); ++i)
    for (int j = 1; j <= tableau_dp.colonnes(); ++j) tableau_txt(i, j) = fmt_formater(format, {tableau_dp(i, j)});
}

void utl_03_convertir_tableau_i_txt(const utl_01_grille<int>& tableau_i, utl_01_grille<chaine<80>>& tableau_txt,
                                    std::optional<int> opt_longueur) {
  const int longueur = opt_longueur.value_or(10);
  if (longueur < 0 || longueur > loc_max_longueur_entier)
    utl_01_erreur_programmation("UTL_03_Convertir_Tableau_I_Txt : longueur hors de 0 a 99");
  tableau_txt = utl_01_grille<chaine<80>>(tableau_i.lignes(), tableau_i.colonnes());
  for (int i = 1; i <= tableau_i.lignes(); ++i)
    for (int j = 1; j <= tableau_i.colonnes(); ++j) {
      // Width 0 asks for the shortest text. It starts from 11 characters, the length of
      // -2147483648, the longest 32-bit value.
      std::string s = fmt_i(tableau_i(i, j), longueur == 0 ? 11 : longueur);
      // The minimal width, or all the digits of a number wider than its field.
      if (longueur == 0 || s.find('*') != std::string::npos) {
        // Converted again at full width, then stripped of its leading blanks: 12345 asked in 4
        // characters is written "12345", wider than its field, instead of asterisks.
        s = fmt_i(tableau_i(i, j), 11);
        s.erase(0, s.find_first_not_of(' '));
      }
      tableau_txt(i, j) = s;
    }
}

void utl_03_fusion_horizontale_tab(const utl_01_type_tableau& obj_tab_1, const utl_01_type_tableau& obj_tab_2,
                                   utl_01_type_tableau& obj_tab_fusion, const utl_03_fusion_opt& opt) {
  loc_fusionner(obj_tab_1, obj_tab_2, obj_tab_fusion, opt, true);
}

void utl_03_fusion_laterale_tab(const utl_01_type_tableau& obj_tab_1, const utl_01_type_tableau& obj_tab_2,
                                utl_01_type_tableau& obj_tab_fusion, const utl_03_fusion_opt& opt) {
  loc_fusionner(obj_tab_1, obj_tab_2, obj_tab_fusion, opt, false);
}

void utl_03_fusion_multiple(const std::vector<utl_01_type_tableau>& tab_obj_tab, int dimen,
                            utl_01_type_tableau& obj_tab_fusion, const utl_03_fusion_opt& opt) {
  utl_01_type_tableau resultat;
  for (std::size_t i = 1; i < tab_obj_tab.size(); ++i) {
    // A copy, because the merge writes into resultat while reading its first table. The tables are
    // folded from the left: (1 + 2) + 3.
    const utl_01_type_tableau premier = i == 1 ? tab_obj_tab[0] : resultat;
    // The given title is held back until after the loop. Without one, the titles join up in table
    // order; without a border style, the highest among the merged tables remains.
    const utl_03_fusion_opt o{.opt_contour_tab = opt.opt_contour_tab};
    if (dimen == 1) {
      utl_03_fusion_horizontale_tab(premier, tab_obj_tab[i], resultat, o);
    } else if (dimen == 2) {
      utl_03_fusion_laterale_tab(premier, tab_obj_tab[i], resultat, o);
    } else {
      obj_tab_fusion = utl_01_type_tableau{};
      loc_message_et_pause("Erreur : Dimen doit necessairement valoir 1 ou 2");
      return;
    }
  }
  if (opt.opt_titre)
    resultat.titre_tableau = sans_blancs_fin(opt.opt_titre->substr(0, std::min(opt.opt_titre->size(), loc_lg_titre)));
  obj_tab_fusion = std::move(resultat);
}

void utl_03_inserer_sauts(const utl_01_type_tableau& obj_tab_1, const std::vector<int>& tab_taille_blocs, int dimen,
                          utl_01_type_tableau& obj_tab_resultat, std::optional<int> opt_contour_tab) {
  const utl_01_type_tableau t1 = obj_tab_1;  // the result may be table 1 itself
  // Emptied before the checks, so a refused call leaves an empty table.
  obj_tab_resultat = utl_01_type_tableau{};
  const utl_01_grille<chaine<80>>& a = loc_cellules(t1);
  if (dimen != 1 && dimen != 2) {
    loc_message_et_pause("Erreur : Dimen doit necessairement valoir 1 ou 2");
    return;
  }
  const int n = dimen == 1 ? a.lignes() : a.colonnes();
  const int b = static_cast<int>(tab_taille_blocs.size());
  if (b > n) {
    loc_message_et_pause("Erreur : Nombre de blocs necessairement inferieur au nombre de lignes (ou colonnes)");
    return;
  }
  // The sum alone would accept sizes 5 and -2 for 3 rows, and the copy would then read rows 4 and
  // 5, which do not exist.
  const bool negatif = std::any_of(tab_taille_blocs.begin(), tab_taille_blocs.end(), [](int s) { return s < 0; });
  if (negatif || std::accumulate(tab_taille_blocs.begin(), tab_taille_blocs.end(), 0LL) != n) {
    loc_message_et_pause(
        "Erreur : Cumul des lignes (ou colonnes) de chaque blocs necessairement egal au nombre de lignes (ou "
        "colonnes) du tableau d'entree.");
    return;
  }
  // b blocks have b - 1 gaps between them; the bound keeps an empty list from giving -1.
  const int sauts = std::max(b - 1, 0);
  utl_01_grille<chaine<80>> g(dimen == 1 ? a.lignes() + sauts : a.lignes(),
                              dimen == 2 ? a.colonnes() + sauts : a.colonnes());
  int q = 0;  // result positions before the block
  for (int k = 1; k <= b; ++k) {
    const int s = tab_taille_blocs[static_cast<std::size_t>(k - 1)];
    for (int m = 1; m <= s; ++m) {
      // q counts one gap for each earlier block, which the source lacks. With blocks 2 and 3, the
      // second starts at q = 3: its first row is read from 3 - 1 + 1 = 3 and written to 4, leaving
      // row 3 of the result unwritten as the gap.
      const int source = q - (k - 1) + m;
      if (dimen == 1)
        for (int j = 1; j <= a.colonnes(); ++j) g(q + m, j) = a(source, j);
      else
        for (int i = 1; i <= a.lignes(); ++i) g(i, q + m) = a(i, source);
    }
    q += s + 1;
  }
  loc_ranger(obj_tab_resultat, std::move(g), t1.titre_tableau.vue(), opt_contour_tab.value_or(t1.contour_tableau));
}

void utl_03_creation_tab_integer_pour_fusion(const utl_01_grille<std::string>& tab_char, utl_01_grille<int>& tab_int,
                                             std::optional<std::string_view> opt_chaine_test) {
  const std::string_view test =
      opt_chaine_test
          ? sans_blancs_fin(opt_chaine_test->substr(0, std::min(opt_chaine_test->size(), loc_lg_chaine_test)))
          : std::string_view();
  const int r = tab_char.lignes();
  const int c = tab_char.colonnes();
  // Trailing blanks are ignored on both sides; without a test string, a cell of blanks matches.
  const auto vide = [&](int i, int j) { return sans_blancs_fin(tab_char(i, j)) == test; };
  tab_int = utl_01_grille<int>(r, c, 0);
  // Labels start at 1, since 0 marks a cell not yet reached.
  int label = 1;
  for (int i = 1; i <= r; ++i)
    for (int j = 1; j <= c; ++j) {
      // A cell already taken into a group keeps its label. The row "A", blank, "B" gives 1, 1, 2
      // when blanks are the test.
      if (tab_int(i, j) != 0) continue;
      tab_int(i, j) = label;
      // The group grows down, then right, and stops at the first cell that does not match the
      // test.
      for (int k = 1; i + k <= r && vide(i + k, j); ++k) tab_int(i + k, j) = label;
      for (int k = 1; j + k <= c && vide(i, j + k); ++k) tab_int(i, j + k) = label;
      // When the right and lower neighbours share a label, the diagonal cell joins the group,
      // closing a 2 x 2 block; its own text is not tested. The bounds come first, so no cell past
      // the grid is read.
      if (j < c && i < r && tab_int(i, j + 1) != 0 && tab_int(i, j + 1) == tab_int(i + 1, j))
        tab_int(i + 1, j + 1) = label;
      ++label;
    }
}

void utl_03_recherche_fusion(const utl_01_grille<int>& t, std::array<int, 2> position,
                             const utl_03_recherche_fusion_opt& opt) {
  const auto [i, j] = position;
  // A position outside the grid answers false in both directions, and the test guards the reads
  // below.
  const bool dedans = i >= 1 && i <= t.lignes() && j >= 1 && j <= t.colonnes();
  // True when the next cell carries the same label, so the last cell of a group answers false:
  // labels 1, 1, 2 give true, false, false. An output whose pointer is null is skipped.
  if (opt.opt_fusion_horizontale) *opt.opt_fusion_horizontale = dedans && j < t.colonnes() && t(i, j + 1) == t(i, j);
  if (opt.opt_fusion_verticale) *opt.opt_fusion_verticale = dedans && i < t.lignes() && t(i + 1, j) == t(i, j);
}
