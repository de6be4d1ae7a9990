// Conversions of note texts: HTML escaping, and the utilities around the note
// table (numbers to cell text, stacking and joining tables, blank rows or
// columns between blocks, merge groups of cells).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "note/utl_01_types.hpp"
#include "platform/chaine.hpp"

// Replaces, in place and within the text's own length, every character that HTML
// reserves and every accented Latin-1 character by its decimal character
// reference ("<" by "&#60;", "\xE9" by "&#233;"); the curly single quotes (codes
// 145, 146) and the acute accent (180) are removed. What is pushed past the end
// is lost; a reference that cannot fit blanks the rest of the text.
void utl_03_caractere_interdit_html(chaine_vue texte);
template <std::size_t N>
void utl_03_caractere_interdit_html(chaine<N>& texte) {
  utl_03_caractere_interdit_html(texte.mutable_vue());
}
// The same replacements over the whole text, which grows by its references:
// never cut, so that no reference is ever cut in two. A writer that cuts a
// text cuts it first, on its own characters, then escapes it with this.
std::string utl_03_echapper_html(std::string_view texte);

// ---------------------------------------------------------------------------
// Numbers to cell text. Each cell receives its value edited by the format, from
// its first character, the rest blank.

// Reals with `opt_fmt` (trimmed, cut to 8 characters) or the format numbered
// `opt_i_fmt`: 1 "(E10.3)", 2 "(F10.3)", 3 "(F8.2)", 4 "(F6.1)", else "(E10.3)".
void utl_03_convertir_tableau_dp_txt(const utl_01_grille<double>& tableau_dp, utl_01_grille<chaine<80>>& tableau_txt,
                                     std::optional<std::string_view> opt_fmt = {}, std::optional<int> opt_i_fmt = {});
// Integers right-aligned in `opt_longueur` characters (10 by default, at most 99;
// 0: each in its own width); an integer wider than that with all its digits.
void utl_03_convertir_tableau_i_txt(const utl_01_grille<int>& tableau_i, utl_01_grille<chaine<80>>& tableau_txt,
                                    std::optional<int> opt_longueur = {});

// ---------------------------------------------------------------------------
// Stacking and joining tables. The title is `opt_titre` when given, else the
// two titles end to end; the border style `opt_contour_tab`, else the larger.

struct utl_03_fusion_opt {
  std::optional<int> opt_contour_tab{};
  std::optional<std::string_view> opt_titre{};
};
// The rows of table 1, then those of table 2 (same number of columns).
void utl_03_fusion_horizontale_tab(const utl_01_type_tableau& obj_tab_1, const utl_01_type_tableau& obj_tab_2,
                                   utl_01_type_tableau& obj_tab_fusion, const utl_03_fusion_opt& opt = {});
// The columns of table 1, then those of table 2 (same number of rows).
void utl_03_fusion_laterale_tab(const utl_01_type_tableau& obj_tab_1, const utl_01_type_tableau& obj_tab_2,
                                utl_01_type_tableau& obj_tab_fusion, const utl_03_fusion_opt& opt = {});
// Merges the tables in order: stacked (`dimen` 1) or joined side by side (2).
// Another `dimen` is reported on the console, followed by a pause for one line
// of standard input (none when it is closed).
void utl_03_fusion_multiple(const std::vector<utl_01_type_tableau>& tab_obj_tab, int dimen,
                            utl_01_type_tableau& obj_tab_fusion, const utl_03_fusion_opt& opt = {});
// Table 1 with a blank row (`dimen` 1) or column (2) between consecutive blocks
// of `tab_taille_blocs` rows or columns. Bad arguments are reported on the
// console, with the same pause, and leave a fresh result.
void utl_03_inserer_sauts(const utl_01_type_tableau& obj_tab_1, const std::vector<int>& tab_taille_blocs, int dimen,
                          utl_01_type_tableau& obj_tab_resultat, std::optional<int> opt_contour_tab = {});

// ---------------------------------------------------------------------------
// Merge groups: each cell holding text opens a group that takes in the empty
// cells below it and to its right. A cell is empty when its text, trimmed,
// equals `opt_chaine_test` (cut to 100 characters, blank by default).

void utl_03_creation_tab_integer_pour_fusion(const utl_01_grille<std::string>& tab_char, utl_01_grille<int>& tab_int,
                                             std::optional<std::string_view> opt_chaine_test = {});
// Whether the cell at `position` (row, column) shares its group with its right
// neighbour, with its lower neighbour.
struct utl_03_recherche_fusion_opt {
  bool* opt_fusion_horizontale = nullptr;
  bool* opt_fusion_verticale = nullptr;
};
void utl_03_recherche_fusion(const utl_01_grille<int>& tableau_integer, std::array<int, 2> position,
                             const utl_03_recherche_fusion_opt& opt);
