// Helpers of the material tests: a material and a situation class of the
// tests' own (no kind reader involved), readers of a situation's limit states,
// the fixture that runs "MATE" on a command text, the check of a whole run
// that ends on a command error; the console of a stop comes from
// commun/arrets.hpp.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commun/arrets.hpp"
#include "commun/execution_vek.hpp"
#include "commun/textes_test.hpp"
#include "materials/vek_classe_materiau.hpp"
#include "materials/vek_classe_situation_materiau.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "reader/analyseur_test.hpp"

// A situation that reads nothing and counts its listings.
class sit_test : public uef_element_copiable<sit_test, vek_situation_materiau> {
 public:
  void editer_situation() override { ++editions; }
  void decoder_situation(bool& /*erco*/) override {}
  int editions = 0;
};

// A material that reads nothing and records its listings by name.
inline std::vector<std::string> materiaux_edites;
class mat_test : public uef_element_copiable<mat_test, vek_materiau> {
 public:
  void editer_materiau() override { materiaux_edites.emplace_back(get_nom_materiau().trim()); }
  void decoder_materiau(bool& /*erco*/) override {}
};

// A situation of that type and label, with the material's copies set.
inline sit_test situation_de_type(int type) {
  sit_test s;
  s.set_type_situation_projet(type);
  s.set_label_situation(vek_conversion_en_label_situation(type).vue());
  return s;
}

// The labels of a situation's limit states, in order, and their numbers.
inline std::vector<std::string> labels_etats(const vek_situation_materiau& s) {
  std::vector<std::string> r;
  for (int i = 1; i <= s.nb_etat_limite_situation(); ++i)
    r.emplace_back(s.get_etat_limite_situation(i).m_label_etat_limite.trim());
  return r;
}
inline std::vector<int> numeros_etats(const vek_situation_materiau& s) {
  std::vector<int> r;
  for (int i = 1; i <= s.nb_etat_limite_situation(); ++i)
    r.push_back(s.get_etat_limite_situation(i).m_numero_etat_limite_sc2);
  return r;
}

// The text blank-padded to n characters.
inline std::string pad(std::string_view s, std::size_t n) {
  std::string r(s);
  r.resize(n, ' ');
  return r;
}

// The fixture of the "MATE" tests: the command run in this process on the text
// that follows its keyword.
class MateTest : public Analyseur {
 protected:
  // Runs the command `commande` ("MATE", "EDIT" "MATE") on `texte`; returns
  // the console and sets erco.
  std::string commande_sur(void (*commande)(bool& erco), const std::string& texte, bool& erco) {
    preparer(texte);
    capturer();
    erco = false;
    commande(erco);
    return console();
  }
  std::string mate(const std::string& texte, bool& erco) {
    return commande_sur(vek_decoder_creer_materiau, texte, erco);
  }
};

// A message line of a command error: "     - " + the message.
inline std::string ligne_erreur(const std::string& message) { return "     - " + message; }

// Runs the whole program on `commandes` and expects the run to end right
// after one command error block of those lines, on the console and in the
// error file, with status 1 and no internal stop.
inline void verifier_erreur_commande(const std::string& commandes, const std::vector<std::string>& lignes) {
  const execution_vek e = executer_vek(commandes);
  EXPECT_EQ(e.statut, 1);
  std::string bloc = " Erreur de commande : \n";
  for (const std::string& l : lignes) bloc += " " + l + "\n";
  const std::string fin = en_console(bloc + " FIN DE L EXECUTION\n");
  ASSERT_GE(e.console.size(), fin.size()) << e.console;
  EXPECT_EQ(e.console.substr(e.console.size() - fin.size()), fin) << e.console;
  EXPECT_NE(e.err.find(bloc), std::string::npos) << e.err;
  EXPECT_EQ(e.err.find("Execution de Vek terminee"), std::string::npos);
  EXPECT_EQ(e.console.find("PREVENIR LE GESTIONNAIRE"), std::string::npos) << e.console;
}
