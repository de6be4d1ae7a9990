#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "note/utl_00_parametres.hpp"
#include "note/utl_03_convertion_resu.hpp"

namespace {

struct cas_echappement {
  std::string texte;
  std::size_t longueur;
  std::string attendu;
};

std::string echapper(const std::string& texte, std::size_t n) {
  std::string tampon = ajuster(texte, n);
  utl_03_caractere_interdit_html(chaine_vue{tampon.data(), tampon.size()});
  return tampon;
}

TEST(EchappementHtml, Cas) {
  const cas_echappement table[] = {
      {"a < b", 10, "a &#60; b "},
      {"\xE9", 6, "&#233;"},
      {"&", 5, "&#38;"},
      {"\xAB", 6, "&#171;"},
      {"\x91mot\x92", 8, "mot     "},  // curly quotes removed, the text closes up
      {"l\xB4"
       "a",
       4, "la  "},                  // acute accent removed
      {"ab<", 3, "ab "},            // no room for the reference: tail blanked
      {"<<<<<", 10, "&#60;&#60;"},  // the last three are pushed out
      {"x<y", 6, "x&#60;"},         // the reference ends at the last place
      {"x<y", 5, "x    "},          // "&#60;" would end past 5
      {"Texte simple, 1.5 m (ok)!", 25, "Texte simple, 1.5 m (ok)!"},
      // The "&" of a reference inserted for an earlier character is not escaped again.
      {"\xA1&\xBF", 30, "&#161;&#38;&#191;             "},
      {"\"'`>", 20, "&#34;&#39;&#96;&#62;"},
      {"\xC9t\xE9 \xE0 \xB0"
       "C",
       40,
       ajuster("&#201;t&#233; &#224; \xB0"
               "C",
               40)},  // degree sign kept
  };
  for (const cas_echappement& c : table) EXPECT_EQ(echapper(c.texte, c.longueur), c.attendu) << c.texte;
}

// Whole: every reference written, however long the text grows; never cut.
TEST(EchappementHtml, TexteEntier) {
  const std::string paires = [] {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "<&";
    return s;
  }();
  std::string attendu;
  for (int i = 0; i < 40; ++i) attendu += "&#60;&#38;";
  const std::pair<std::string, std::string> table[] = {
      {"", ""},
      {"a < b ", "a &#60; b "},  // its blanks kept
      {"\x91mot\x92 l\xB4" "a", "mot la"},
      {paires, attendu},  // 80 characters, 400 escaped
      {std::string(600, '\xE9'), [] {
         std::string s;
         for (int i = 0; i < 600; ++i) s += "&#233;";
         return s;
       }()},  // past 500 occurrences of one character
  };
  for (const auto& [texte, r] : table) EXPECT_EQ(utl_03_echapper_html(texte), r) << texte;
}

TEST(EchappementHtml, ChaineFixe) {
  chaine<12> t = "x & y";
  utl_03_caractere_interdit_html(t);
  EXPECT_EQ(t.vue(), "x &#38; y   ");
}

TEST(EchappementHtml, CinqCentsOccurrencesAuPlus) {
  // 600 acute accents: only the first 500 are removed.
  std::string texte(600, '\xB4');
  const std::string r = echapper(texte, 600);
  EXPECT_EQ(r, std::string(100, '\xB4') + std::string(500, ' '));
}

// The escaping as its rule reads: for each listed character in list order, its
// occurrences in the text passed in replaced one by one over the whole buffer
// (what passes the end lost, a reference that cannot fit blanking the tail).
std::string echapper_modele(const std::string& texte, std::size_t n) {
  std::string t = ajuster(texte, n);
  std::vector<bool> insere(n, false);
  for (const unsigned char c : utl_00_html_cara_interdit) {
    const std::string r = c == 145 || c == 146 || c == 180 ? "" : "&#" + std::to_string(c) + ";";
    std::size_t i = 0;
    for (int recherches = 0; recherches < 500; ++recherches) {
      while (i < n && !(static_cast<unsigned char>(t[i]) == c && !insere[i])) ++i;
      if (i >= n) break;
      if (i + r.size() > n) {
        for (std::size_t k = i; k < n; ++k) t[k] = ' ';
        break;
      }
      t.replace(i, 1, r);
      insere.erase(insere.begin() + static_cast<std::ptrdiff_t>(i));
      insere.insert(insere.begin() + static_cast<std::ptrdiff_t>(i), r.size(), true);
      t.resize(n, ' ');
      insere.resize(n, false);
      i += r.size();
    }
  }
  return t;
}

TEST(EchappementHtml, TextesAuHasardCommeLaRegle) {
  // Short buffers make the texts overflow often; long ones let them fit.
  const std::string alphabet = std::string("ab <>&\"'`") + "\xE9\xC9\x91\x92\xB4\xB0\xAB";
  std::minstd_rand alea(5105);
  for (int cas = 0; cas < 4000; ++cas) {
    std::string texte(alea() % 40, ' ');
    for (char& c : texte) c = alphabet[alea() % alphabet.size()];
    const std::size_t n = 1 + alea() % 120;
    ASSERT_EQ(echapper(texte, n), echapper_modele(texte, n)) << texte << " / " << n;
  }
  // Many occurrences of one character: the search limit.
  for (const std::size_t k : {499u, 500u, 501u, 700u}) {
    const std::string texte = std::string(k, '\x92') + "<";
    EXPECT_EQ(echapper(texte, 800), echapper_modele(texte, 800)) << k;
  }
}

}  // namespace
