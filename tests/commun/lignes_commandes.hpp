// Command texts written by the tests, cut into lines that the reader reads
// whole.
#pragma once

#include <string>

// A command text cut into lines of at most 100 characters between terms (the
// reader reads 200 characters of a line).
inline std::string en_lignes(const std::string& texte) {
  std::string r;
  std::size_t debut_ligne = 0;
  bool chaine = false;
  for (const char c : texte) {
    if (c == '\'') chaine = !chaine;
    if (c == ' ' && !chaine && r.size() - debut_ligne > 100) {
      r += '\n';
      debut_ligne = r.size();
      continue;
    }
    r += c;
  }
  return r;
}
