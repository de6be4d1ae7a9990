// Lines of a console or a note, for the tests that look for some of them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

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
