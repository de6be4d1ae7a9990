// Conversions of note texts: HTML escaping, and the utilities around the note
// table (numbers to cell text, stacking and joining tables, blank rows or
// columns between blocks, merge groups of cells).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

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
