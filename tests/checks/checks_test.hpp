// Fixture of the checks' tests: every case runs in a child process in a fresh
// directory, so that the registries, the store and the counters of one case
// never meet another's.
//
// `executer_cas` sets up a run as the program does (command file on unit 50,
// error file on unit 8, notes on units 9 and 10, drawings in Svg_cas/, the
// store in print-and-stop), runs the commands of the text ("MATE", "SECT",
// "JUST", "INTE") with their real handlers up to "FIN_" or the first error
// (after `preparation`, which may put load sets in the registry), then runs
// `suite` (the calls under test) and ends the process; `executer_vek` runs the whole program instead.
// Both give back the console, the exit status and the files written.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "checks/vek_gestion_interactions.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "commun/capture.hpp"
#include "commun/fichiers_test.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/chaine.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_gestion_section.hpp"
#include "vek_principal.hpp"

struct resultat_cas {
  std::string console;
  int statut = -1;
  std::string err;
  std::string txt;
  std::string html;
  std::map<std::string, std::string> svg;  // drawing files by name
};

namespace checks_detail {

inline void lire_sorties(const std::filesystem::path& dir, const resultat_processus& r, resultat_cas& c) {
  c.console = r.sortie;
  c.statut = r.statut;
  c.err = lire_fichier(dir / "cas.err");
  c.txt = lire_fichier(dir / "cas.txt");
  c.html = lire_fichier(dir / "cas.html");
  if (std::filesystem::exists(dir / "Svg_cas"))
    for (const auto& f : std::filesystem::directory_iterator(dir / "Svg_cas"))
      c.svg[f.path().filename().string()] = lire_fichier(f.path());
}

}  // namespace checks_detail

// The commands run by their handlers, then `suite`, in a child process.
inline resultat_cas executer_cas(const std::string& commandes, const std::function<void()>& suite = {},
                                 const std::function<void()>& preparation = {}) {
  repertoire_temporaire rep("vek_checks");
  ecrire_fichier(rep.racine() / "cas.vek", commandes + "\nFIN_VEK\n");
  std::filesystem::create_directories(rep.racine() / "Svg_cas");
  const std::string dossier = rep.racine().string();
  const resultat_processus r = executer_dans_processus([&] {
    if (::chdir(dossier.c_str()) != 0) return;
    glo_racine_nom_fichier = "cas";
    glo_racine_nom_fichier_svg = "Svg_cas/";
    glo_repertoire_svg = "Svg_cas/";
    and_preparer_lecture();
    plt_ouvrir(50, "cas.vek", plt_mode::lecture);
    plt_ouvrir(8, "cas.err", plt_mode::remplacer);
    plt_ouvrir(9, "cas.txt", plt_mode::remplacer);
    plt_ouvrir(10, "cas.html", plt_mode::remplacer);
    sc2_err_afficher_erreur_et_arreter();
    utl_02_initialiser({.opt_unit_txt = 9,
                        .opt_unit_html = 10,
                        .opt_logiciel = 5,
                        .opt_numeroter_titres = true,
                        .opt_ecrire_sommaire = false,
                        .opt_ecrire_sommaire_dynam = true,
                        .opt_profondeur_sommaire_voulue = 10,
                        .opt_langue_entete = "fr"});
    if (preparation) preparation();
    bool erco = false;
    for (;;) {
      chaine<4> mot;
      and_lire_deb_nom(mot, 4, erco);
      if (erco || mot == "FIN_") break;
      if (mot == "SECT")
        vek_decoder_creer_section(erco);
      else if (mot == "MATE")
        vek_decoder_creer_materiau(erco);
      else if (mot == "JUST")
        vek_traiter_justifications(erco);
      else if (mot == "INTE")
        vek_traiter_interactions(erco);
      else
        erco = true;
      if (erco) break;
    }
    if (!erco && suite) suite();
    plt_arreter(erco ? 1 : 0);
  });
  resultat_cas c;
  checks_detail::lire_sorties(rep.racine(), r, c);
  return c;
}

// The whole program on "VEK" + commandes + "FIN_VEK", in a child process.
inline resultat_cas executer_vek(const std::string& commandes) {
  repertoire_temporaire rep("vek_checks");
  ecrire_fichier(rep.racine() / "cas.vek", "VEK\n" + commandes + "\nFIN_VEK\n");
  const std::string dossier = rep.racine().string();
  const resultat_processus r = executer_dans_processus([&] {
    if (::chdir(dossier.c_str()) != 0) return;
    char programme[] = "vek";
    char fichier[] = "cas.vek";
    char* argv[] = {programme, fichier, nullptr};
    vek_principal(2, argv);
  });
  resultat_cas c;
  checks_detail::lire_sorties(rep.racine(), r, c);
  return c;
}

// The lines of a text.
inline std::vector<std::string> lignes_de(const std::string& texte) {
  std::vector<std::string> r;
  std::istringstream in(texte);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

// The text holds this line exactly.
inline bool contient_ligne(const std::string& texte, const std::string& ligne) {
  for (const std::string& l : lignes_de(texte))
    if (l == ligne) return true;
  return false;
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

// The number that follows `morceau` on the first line of the text holding it.
inline double valeur_apres(const std::string& texte, const std::string& morceau) {
  const std::vector<std::string> l = lignes_avec(texte, morceau);
  if (l.empty()) return std::nan("");
  return std::strtod(l[0].c_str() + morceau.size(), nullptr);
}

// The blank-separated fields of the first line after the line holding `apres`
// whose first field is `premier` (a row of a table of the text note).
inline std::vector<std::string> champs_ligne(const std::string& texte, const std::string& apres,
                                             const std::string& premier) {
  bool vu = false;
  for (const std::string& l : lignes_de(texte)) {
    if (!vu) {
      vu = l.find(apres) != std::string::npos;
      continue;
    }
    std::istringstream in(l);
    std::vector<std::string> champs;
    for (std::string c; in >> c;) champs.push_back(c);
    if (!champs.empty() && champs[0] == premier) return champs;
  }
  return {};
}

// Materials and a rectangular beam 300 x 500 (y 0 to 0.3, z 0 to 0.5) with
// three bars of 20 mm at z = 0.05 (d = 0.45): C30 (reinforced) and B500
// class B with the default laws.
inline const std::string beton_c30 = "MATE BETO C30 FCK 30 PREC NON TITR 'C30' FIN_MATE\n";
inline const std::string acier_b500 = "MATE ACIE HA FYK 500 TYPE T_B TITR 'B500' FIN_MATE\n";
inline std::string poutre_ba(const std::string& nom = "S") {
  return "SECT " + nom +
         " TITR 'poutre'\n"
         "CONT BETON TITR 'beton' MATE C30\n"
         "POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.3 Z 0 NUME 3 Y 0.3 Z 0.5 NUME 4 Y 0 Z 0.5 FIN_POIN\n"
         "FERR ACIERS TITR 'aciers' MATE HA DIAM 20\n"
         "POIN NUME 11 Y 0.05 Z 0.05 NUME 12 Y 0.15 Z 0.05 NUME 13 Y 0.25 Z 0.05 FIN_POIN FIN_FERR\n"
         "FIN_CONT\nFIN_SECT\n";
}
