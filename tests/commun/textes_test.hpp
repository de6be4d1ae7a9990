// Lines of a console or a note, for the tests that look for some of them.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// a then b, as one new text. Written as an append: GCC 12 at -O2 and above
// warns of a false overlap (-Wrestrict) on "literal" + a temporary string.
inline std::string joindre(std::string_view a, std::string_view b) {
  std::string r(a);
  r.append(b);
  return r;
}

// The lines of a text.
inline std::vector<std::string> lignes_de(const std::string& texte) {
  std::vector<std::string> r;
  std::istringstream in(texte);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

// The lines of `texte` that hold `morceau`, from `morceau` on.
inline std::vector<std::string> lignes_avec(const std::string& texte, const std::string& morceau) {
  std::vector<std::string> r;
  for (const std::string& l : lignes_de(texte)) {
    const std::size_t p = l.find(morceau);
    if (p != std::string::npos) r.push_back(l.substr(p));
  }
  return r;
}

// The bullet items of a text note ("    - " at the start of the line), the
// bullet removed (the note drops trailing blanks).
inline std::vector<std::string> puces(const std::string& texte) {
  std::vector<std::string> r;
  for (const std::string& l : lignes_de(texte))
    if (l.rfind("    - ", 0) == 0) r.push_back(l.substr(6));
  return r;
}

// A record as the console shows it: without its trailing blanks (the files of
// a run keep them).
inline std::string en_console_ligne(const std::string& ligne) {
  const std::size_t fin = ligne.find_last_not_of(' ');
  return fin == std::string::npos ? std::string() : ligne.substr(0, fin + 1);
}

// A block of records as the console shows it, line by line.
inline std::string en_console(const std::string& texte) {
  std::string r;
  for (const std::string& l : lignes_de(texte)) r += en_console_ligne(l) + "\n";
  if (!texte.empty() && texte.back() != '\n' && !r.empty()) r.pop_back();
  return r;
}

// Records as the console shows them.
inline std::vector<std::string> en_console(std::vector<std::string> lignes) {
  for (std::string& l : lignes) l = en_console_ligne(l);
  return lignes;
}

// True when `attendues` appear in `texte` as lines, in this order (others between).
inline ::testing::AssertionResult lignes_dans_l_ordre(const std::string& texte,
                                                      const std::vector<std::string>& attendues) {
  const std::vector<std::string> l = lignes_de(texte);
  std::size_t i = 0;
  for (const std::string& a : attendues) {
    while (i < l.size() && l[i] != a) ++i;
    if (i == l.size()) return ::testing::AssertionFailure() << "ligne absente ou hors d'ordre : [" << a << "]";
    ++i;
  }
  return ::testing::AssertionSuccess();
}
