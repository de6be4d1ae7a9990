// Fixture of the listing and drawing tests: the section fixture with both
// notes open (text on unit 9, HTML on unit 10, initialised as the program
// does), drawings made on unit 11 of the test's directory, and a reader of
// the SVG elements a drawing holds.
#pragma once

#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "commun/note_vek.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_04_dessin.hpp"
#include "section_test.hpp"

// One element of an SVG drawing: its tag, its attributes (values without
// their blanks and line ends, which the library leaves inside some) and its text.
struct element_svg {
  std::string balise;
  std::map<std::string, std::string> attributs;
  std::string texte;
  double nombre(const std::string& a) const { return std::stod(attributs.at(a)); }
};

// The attributes name='value' (or "value") of a tag's text, values without
// their blanks and line ends.
inline std::map<std::string, std::string> attributs_svg(const std::string& a) {
  std::map<std::string, std::string> r;
  for (std::size_t i = 0; (i = a.find('=', i)) != std::string::npos; ++i) {
    std::size_t debut = i;
    while (debut > 0 && (std::islower(static_cast<unsigned char>(a[debut - 1])) || a[debut - 1] == '-')) --debut;
    if (debut == i || i + 1 >= a.size() || (a[i + 1] != '\'' && a[i + 1] != '"')) continue;
    const std::size_t fin = a.find(a[i + 1], i + 2);
    if (fin == std::string::npos) break;
    std::string v = a.substr(i + 2, fin - i - 2);
    std::erase_if(v, [](char c) { return c == ' ' || c == '\n'; });
    r[a.substr(debut, i - debut)] = v;
    i = fin;
  }
  return r;
}

// The circles, paths, lines and texts of a drawing, in document order.
inline std::vector<element_svg> elements_svg(const std::string& svg) {
  std::vector<element_svg> r;
  for (std::size_t p = 0; (p = svg.find('<', p)) != std::string::npos; ++p) {
    std::size_t q = p + 1;
    while (q < svg.size() && std::isalnum(static_cast<unsigned char>(svg[q]))) ++q;
    const std::string balise = svg.substr(p + 1, q - p - 1);
    if (balise != "circle" && balise != "path" && balise != "line" && balise != "text") continue;
    const std::size_t fin = svg.find('>', q);
    if (fin == std::string::npos) break;
    element_svg e;
    e.balise = balise;
    e.attributs = attributs_svg(svg.substr(q, fin - q));
    if (balise == "text") {
      e.texte = svg.substr(fin + 1, svg.find('<', fin) - fin - 1);
      e.texte.erase(0, e.texte.find_first_not_of(' '));
    }
    r.push_back(e);
    p = fin;
  }
  return r;
}

// The elements of one tag.
inline std::vector<element_svg> balises(const std::vector<element_svg>& v, const std::string& balise) {
  std::vector<element_svg> r;
  for (const element_svg& e : v)
    if (e.balise == balise) r.push_back(e);
  return r;
}

// True when xmllint finds the text well-formed (or when xmllint is absent).
inline bool xml_bien_forme(const std::string& chemin) {
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) return true;
  return std::system(("xmllint --noout '" + chemin + "' 2>/dev/null").c_str()) == 0;
}

class EditionTest : public SectionTest {
 protected:
  void SetUp() override {
    SectionTest::SetUp();
    initialiser_note_vek();
    ASSERT_EQ(plt_ouvrir(9, rep_.chemin("n.txt"), plt_mode::remplacer), 0);
    ASSERT_EQ(plt_ouvrir(10, rep_.chemin("n.html"), plt_mode::remplacer), 0);
  }
  void TearDown() override {
    for (const int u : {9, 10, 11, 12}) plt_fermer(u);
    SectionTest::TearDown();
  }

  // Runs `appels` in a drawing of the window (pixels) over the world ranges,
  // on unit 11, and returns the SVG text.
  std::string dessiner(std::array<int, 2> fenetre, std::array<double, 2> y, std::array<double, 2> z,
                       const std::function<void()>& appels) {
    const std::string chemin = rep_.chemin("d.svg");
    EXPECT_EQ(plt_ouvrir(11, chemin, plt_mode::remplacer), 0);
    utl_04_initialiser_fichier_dessin(11);
    utl_04_initialise_svg(fenetre, y, z,
                          {.opt_afficher_grille = false,
                           .opt_afficher_legende = false,
                           .opt_afficher_axex = false,
                           .opt_afficher_axey = false});
    utl_04_entete_svg();
    appels();
    utl_04_finaliser_svg();
    plt_fermer(11);
    EXPECT_TRUE(xml_bien_forme(chemin));
    return lire_fichier(chemin);
  }

  // What the text and HTML notes hold so far.
  std::string texte_note() {
    plt_vider_tout();
    return lire_fichier(rep_.chemin("n.txt"));
  }
  std::string html_note() {
    plt_vider_tout();
    return lire_fichier(rep_.chemin("n.html"));
  }
};
