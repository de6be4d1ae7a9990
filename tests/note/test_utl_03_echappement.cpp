#include <gtest/gtest.h>

#include <string>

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

}  // namespace
