// HTML escaping of the texts of the note and of the drawings.
#include <array>
#include <string>
#include <vector>

#include "note/utl_00_parametres.hpp"
#include "note/utl_03_convertion_resu.hpp"
#include "platform/format.hpp"

namespace {

// At most this many occurrences of one character are replaced.
constexpr int loc_max_recherches = 500;

// Reference that replaces each character of the list ("&#" code ";", or
// nothing for the removed ones), made once; empty and unlisted for the others.
struct loc_references {
  std::array<std::string, 256> reference;
  std::array<bool, 256> listee{};

  loc_references() {
    for (const unsigned char c : utl_00_html_cara_interdit) {
      listee[c] = true;
      if (c == 145 || c == 146 || c == 180) continue;
      std::string r = fmt_i(c, 3);  // codes 34 to 255: two or three digits
      r.erase(0, r.find_first_not_of(' '));
      reference[c] = "&#" + r + ";";
    }
  }
};

const loc_references& loc_table() {
  static const loc_references table;
  return table;
}

// The escaping character after character of the list, each over the whole
// text as it stands, with the pushes past the end and the blanked tails.
void loc_echapper_pas_a_pas(chaine_vue t) {
  const std::size_t n = t.size();
  // Marks the characters of the references already inserted, so that their "&"
  // is never escaped again: only the characters of the text passed in are.
  std::vector<char> insere(n, 0);
  for (const unsigned char c : utl_00_html_cara_interdit) {
    const std::string& r = loc_table().reference[c];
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

}  // namespace

void utl_03_caractere_interdit_html(chaine_vue t) {
  const loc_references& table = loc_table();
  const std::size_t n = t.size();
  std::size_t m = n;  // the text without its trailing blanks
  while (m > 0 && t[m - 1] == ' ') --m;
  std::array<int, 256> nombre{};
  bool a_echapper = false;
  for (std::size_t k = 0; k < m; ++k) {
    const auto c = static_cast<unsigned char>(t[k]);
    ++nombre[c];
    a_echapper = a_echapper || table.listee[c];
  }
  if (!a_echapper) return;
  // The text's length after each character of the list in turn. While it never
  // passes the buffer and no character needs more searches than allowed,
  // nothing but trailing blanks is ever pushed out and every reference fits:
  // the result is every character replaced by its reference, in one pass.
  long long longueur = static_cast<long long>(m);
  for (const unsigned char c : utl_00_html_cara_interdit) {
    longueur += static_cast<long long>(nombre[c]) * (static_cast<long long>(table.reference[c].size()) - 1);
    if (longueur > static_cast<long long>(n) || nombre[c] > loc_max_recherches) {
      loc_echapper_pas_a_pas(t);
      return;
    }
  }
  t.affecter(utl_03_echapper_html(t.vue().substr(0, m)));
}

std::string utl_03_echapper_html(std::string_view texte) {
  const loc_references& table = loc_table();
  std::string r;
  r.reserve(texte.size());
  for (const char c : texte) {
    const auto u = static_cast<unsigned char>(c);
    if (table.listee[u])
      r += table.reference[u];
    else
      r += c;
  }
  return r;
}
