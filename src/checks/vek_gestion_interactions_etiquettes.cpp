// The labels of the marks of an interaction diagram: the texts a label may
// take and where it stands beside its mark, inside the window and off the
// other marks and texts. Pure geometry in pixels; calls nothing else.
#include <algorithm>
#include <array>
#include <cmath>

#include "checks/vek_gestion_interactions.hpp"

namespace {

// The places' ratios and gaps, in order of preference. A label reads
// clearly as its own mark's when every other mark's centre lies 1.25 times
// farther from it than its own mark's centre; where no place of a form is
// that clear, merely farther. It stands 3 pixels from its mark, then 23.
constexpr std::array<std::array<double, 2>, 4> loc_rapports_et_ecarts = {
    {{1.25, 3.0}, {1.25, 23.0}, {1.0, 3.0}, {1.0, 23.0}}};

// The names joined by ", ".
std::string loc_joindre(std::span<const std::string> noms) {
  std::string s;
  for (const std::string& n : noms) {
    if (!s.empty()) s += ", ";
    s += n;
  }
  return s;
}

// True when the segment passes through the inside of the box: the part of
// the segment left by clipping it to each side's slab (Liang and Barsky) is
// not empty.
bool loc_coupe(const vek_segment_pixels& s, const utl_04_boite_pixels& b) {
  const double dx = s.b[0] - s.a[0], dy = s.b[1] - s.a[1];
  double t0 = 0.0, t1 = 1.0;
  // Each side: p t <= q for the points a + t (b - a) on the inside.
  const std::array<std::array<double, 2>, 4> cotes = {{{-dx, s.a[0] - b.gauche},
                                                       {dx, b.droite - s.a[0]},
                                                       {-dy, s.a[1] - b.haut},
                                                       {dy, b.bas - s.a[1]}}};
  for (const auto& [p, q] : cotes) {
    if (p == 0.0) {
      if (q <= 0.0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 >= t1) return false;
  }
  return true;
}

bool loc_dans(const utl_04_boite_pixels& b, const utl_04_boite_pixels& cadre) {
  return b.gauche >= cadre.gauche && b.droite <= cadre.droite && b.haut >= cadre.haut && b.bas <= cadre.bas;
}

// The distance from the centre of a mark's box to a box, pixels: 0 when the
// box holds it.
double loc_distance(const utl_04_boite_pixels& marque, const utl_04_boite_pixels& b) {
  const double cx = (marque.gauche + marque.droite) / 2.0, cy = (marque.haut + marque.bas) / 2.0;
  const double dx = std::max({0.0, b.gauche - cx, cx - b.droite});
  const double dy = std::max({0.0, b.haut - cy, cy - b.bas});
  return std::hypot(dx, dy);
}

}  // namespace

std::vector<std::vector<std::string>> vek_formes_etiquette(const std::vector<std::string>& noms) {
  std::vector<std::vector<std::string>> formes;
  if (noms.empty()) return formes;
  const std::string une_ligne = loc_joindre(noms);
  if (une_ligne.size() <= vek_caracteres_ligne_etiquette) {
    formes.push_back({une_ligne});
  } else {
    // As many names on a line as it holds, each line but the last ending with ",".
    std::vector<std::string> lignes;
    std::string ligne;
    bool tient = true;
    for (std::size_t k = 0; k < noms.size() && tient; ++k) {
      const std::string mot = noms[k] + (k + 1 < noms.size() ? "," : "");
      const std::string suite = ligne.empty() ? mot : ligne + " " + mot;
      if (suite.size() <= vek_caracteres_ligne_etiquette) {
        ligne = suite;
        continue;
      }
      if (ligne.empty()) tient = false;
      lignes.push_back(ligne);
      ligne = mot;
    }
    if (tient && !ligne.empty()) lignes.push_back(ligne);
    if (tient && lignes.size() <= vek_lignes_etiquette) formes.push_back(lignes);
  }
  if (noms.size() >= 3) formes.push_back({noms.front() + " ... " + noms.back()});
  return formes;
}

utl_04_boite_pixels vek_boite_etiquette(const std::vector<std::string>& lignes, double gauche, double base) {
  double largeur = 0.0;
  for (const std::string& l : lignes) largeur = std::max(largeur, utl_04_largeur_texte_px(l, utl_04_taille_police_defaut));
  const double n = static_cast<double>(std::max<std::size_t>(lignes.size(), 1));
  return {gauche, base - vek_hauteur_etiquette, gauche + largeur,
          base - vek_hauteur_etiquette + vek_interligne_etiquette * n};
}

std::vector<std::optional<vek_etiquette_pixels>> vek_placer_etiquettes(std::span<const vek_repere_pixels> reperes,
                                                                       std::span<const vek_segment_pixels> traits,
                                                                       std::span<const utl_04_boite_pixels> textes,
                                                                       const utl_04_boite_pixels& cadre) {
  std::vector<utl_04_boite_pixels> occupees(textes.begin(), textes.end());
  std::vector<std::optional<vek_etiquette_pixels>> etiquettes;
  // A label about as near the centre of another mark as that of its own
  // would seem to name that one.
  const auto trop_proche_d_un_autre = [&](const vek_repere_pixels& r, const utl_04_boite_pixels& b,
                                          double rapport) {
    const double propre = loc_distance(r.boite, b);
    return std::any_of(reperes.begin(), reperes.end(), [&](const vek_repere_pixels& autre) {
      return &autre != &r && loc_distance(autre.boite, b) <= rapport * propre;
    });
  };
  for (const vek_repere_pixels& r : reperes) {
    const utl_04_boite_pixels& m = r.boite;
    const double cx = (m.gauche + m.droite) / 2.0, cy = (m.haut + m.bas) / 2.0;
    std::optional<vek_etiquette_pixels> choisie;
    for (const std::vector<std::string>& lignes : vek_formes_etiquette(r.noms)) {
      const utl_04_boite_pixels taille = vek_boite_etiquette(lignes, 0.0, 0.0);
      const double w = taille.droite - taille.gauche, h = taille.bas - taille.haut;
      for (const auto& [rapport, g] : loc_rapports_et_ecarts) {
        // Top left corners, in order of preference.
        const std::array<utl_04_point, 8> coins = {{{m.droite + g, m.haut - g - h},
                                                    {m.droite + g, m.bas + g},
                                                    {m.gauche - g - w, m.haut - g - h},
                                                    {m.gauche - g - w, m.bas + g},
                                                    {m.droite + g, cy - h / 2.0},
                                                    {m.gauche - g - w, cy - h / 2.0},
                                                    {cx - w / 2.0, m.haut - g - h},
                                                    {cx - w / 2.0, m.bas + g}}};
        for (const utl_04_point& c : coins) {
          const utl_04_boite_pixels b{c[0], c[1], c[0] + w, c[1] + h};
          if (!loc_dans(b, cadre) || trop_proche_d_un_autre(r, b, rapport)) continue;
          if (std::any_of(traits.begin(), traits.end(), [&](const vek_segment_pixels& s) { return loc_coupe(s, b); }))
            continue;
          if (std::any_of(occupees.begin(), occupees.end(),
                          [&](const utl_04_boite_pixels& o) { return utl_04_boites_chevauchent(o, b); }))
            continue;
          choisie = vek_etiquette_pixels{.lignes = lignes, .gauche = c[0], .base = c[1] + vek_hauteur_etiquette};
          occupees.push_back(b);
          break;
        }
        if (choisie) break;
      }
      if (choisie) break;
    }
    etiquettes.push_back(choisie);
  }
  return etiquettes;
}
