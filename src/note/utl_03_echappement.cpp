// HTML escaping of the texts of the note and of the drawings.
#include <string>
#include <vector>

#include "note/utl_00_parametres.hpp"
#include "note/utl_03_convertion_resu.hpp"
#include "platform/format.hpp"

namespace {

// At most this many occurrences of one character are replaced.
constexpr int loc_max_recherches = 500;

// Reference that replaces a character: "&#" code ";", or nothing for the removed ones.
std::string loc_reference(unsigned char c) {
  if (c == 145 || c == 146 || c == 180) return {};
  std::string r = fmt_i(c, 3);  // codes 34 to 255: two or three digits
  r.erase(0, r.find_first_not_of(' '));
  return "&#" + r + ";";
}

}  // namespace

void utl_03_caractere_interdit_html(chaine_vue t) {
  const std::size_t n = t.size();
  // Marks the characters of the references already inserted, so that their "&"
  // is never escaped again: only the characters of the text passed in are.
  std::vector<char> insere(n, 0);
  for (const unsigned char c : utl_00_html_cara_interdit) {
    const std::string r = loc_reference(c);
    const std::size_t lr = r.size();
    std::size_t i = 0;
    for (int recherches = 0; recherches < loc_max_recherches; ++recherches) {
      while (i < n && !(static_cast<unsigned char>(t[i]) == c && insere[i] == 0)) ++i;
      if (i >= n) break;
      if (i + lr > n) {
        // The reference would run past the end: the rest of the text is blanked.
        for (std::size_t k = i; k < n; ++k) {
          t[k] = ' ';
          insere[k] = 0;
        }
        break;
      }
      if (lr == 0) {
        for (std::size_t k = i; k + 1 < n; ++k) {
          t[k] = t[k + 1];
          insere[k] = insere[k + 1];
        }
        t[n - 1] = ' ';
        insere[n - 1] = 0;
        continue;  // the next character now stands at i
      }
      for (std::size_t k = n - 1; k >= i + lr; --k) {
        t[k] = t[k - (lr - 1)];
        insere[k] = insere[k - (lr - 1)];
      }
      for (std::size_t k = 0; k < lr; ++k) {
        t[i + k] = r[k];
        insere[i + k] = 1;
      }
      i += lr;
    }
  }
}
