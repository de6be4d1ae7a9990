// Fixture of the analyser tests: a command text read through the reader set
// up as the program sets it, the terms delivered as short texts, and what the
// console and the error file received.
#pragma once

#include <string>
#include <vector>

#include "commun/textes_test.hpp"
#include "lecteur_test.hpp"
#include "platform/format.hpp"
#include "reader/and_anadon.hpp"
#include "reader/lex_analex.hpp"

class Analyseur : public LecteurTest {
 protected:
  // The reader set up on the command text; the lines read are echoed on the
  // console only when `echo_lignes`.
  void preparer(const std::string& texte, bool echo_lignes = false) {
    donnees(texte);
    ouvrir_erreurs();
    and_preparer_lecture();
    if (!echo_lignes) lex_unite_echo_donnees_lues = 0;
  }

  // The current term as a short text: I12, R1.5, D0.1, NNOM, Stext, ;, FIN,
  // O+ (an operator by its text), E<type>:<text> (an error).
  static std::string decrire() {
    switch (and_type_terme) {
      case type_entier: return joindre("I", std::to_string(and_var_entier_ou_operateur));
      case type_reel: return joindre("R", fmt_court(and_var_reel));
      case type_reel_d: return joindre("D", fmt_court(and_var_reel_d));
      case type_nom: return joindre("N", and_texte_terme());
      case type_chaine: return joindre("S", and_texte_terme());
      case type_delimiteur: return ";";
      case type_fin_fichier: return "FIN";
      case type_operateur: return joindre("O", and_texte_terme());
      default:
        return joindre(joindre("E", std::to_string(and_type_terme)), joindre(":", sans_blancs_fin(and_texte_terme())));
    }
  }

  // Every term up to the end of the file through the term reader; the console
  // is kept in `console_`.
  std::vector<std::string> termes(const std::string& texte) {
    preparer(texte);
    capturer();
    std::vector<std::string> r;
    for (int k = 0; k < 300000; ++k) {
      bool erreur = false;
      and_lire_terme(erreur);
      r.push_back(decrire());
      if (and_type_terme == type_fin_fichier) break;
    }
    console_ = console();
    return r;
  }

  // The lines of a text.
  static std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> r;
    std::size_t debut = 0;
    while (debut < texte.size()) {
      const std::size_t fin = texte.find('\n', debut);
      if (fin == std::string::npos) {
        r.push_back(texte.substr(debut));
        break;
      }
      r.push_back(texte.substr(debut, fin - debut));
      debut = fin + 1;
    }
    return r;
  }

  std::string console_;
};

using Termes = std::vector<std::string>;
