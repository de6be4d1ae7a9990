// Helpers of the tests of the checks by construction phases: phased limit-state
// blocks built in the registry (phases with their zone names, efforts with
// their phase), the console lines of the walk, and the strain plane of a
// linear-elastic rectangle under a force triple, solved here from its static
// moments (N = E ∫ε, My = E ∫ε z, Mz = −E ∫ε y, ε = Ex + Ry z − Rz y).
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "loads/sollicitations_test.hpp"
#include "section/vek_classe_nom.hpp"

// A phase: its title and the names of its zones.
struct phase_test {
  std::string titre;
  std::vector<std::string> zones;
};

// A block of phases; each effort carries its phase number (1 by default).
inline vek_efforts_etat_limite bloc_phase(const char* etat, const char* situation, bool pondere,
                                          const std::vector<vek_effort>& efforts,
                                          const std::vector<phase_test>& phases) {
  vek_efforts_etat_limite b = bloc(etat, situation, pondere, efforts, 0);
  for (const phase_test& ph : phases) {
    vek_phase p;
    p.m_le_titre_phase = ph.titre;
    for (const std::string& z : ph.zones) {
      vek_nom n;
      n.m_nom = z;
      p.m_les_noms_zones_actives.ajouter(n);
    }
    b.m_les_phases.ajouter(p);
  }
  return b;
}

// A phased load set of those blocks.
inline std::string ajouter_sollicitations_phasees(const std::vector<vek_efforts_etat_limite>& blocs,
                                                  bool precontrainte_postendue = true, bool iso_incluse = true) {
  return ajouter_sollicitations(blocs, [=](vek_sollicitations& s) {
    s.m_est_phasee = true;
    s.m_est_precontrainte_postendue = precontrainte_postendue;
    s.m_est_precontrainte_iso_incluse = iso_incluse;
  });
}

// The console lines of the walk: limit states, phases, states, recalls,
// activations, forces, variable forces and verdicts, and the blank lines.
inline std::vector<std::string> lignes_marche(const std::string& console) {
  std::vector<std::string> r;
  std::string l;
  for (char c : console) {
    if (c != '\n') {
      l += c;
      continue;
    }
    for (const char* m : {"Etat limite", "Phase :", "===>", "==> "})
      if (l.find(m) != std::string::npos || l.empty()) {
        r.push_back(l);
        break;
      }
    l.clear();
  }
  return r;
}

// The plane (Ex, Ry, Rz) of the rectangle y1..y2 x z1..z2 of modulus e under
// (N, My, Mz) about the origin, by Cramer's rule on its static moments.
inline std::array<double, 3> plan_rectangle_elastique(double e, double y1, double y2, double z1, double z2,
                                                      const std::array<double, 3>& efforts) {
  const double a = (y2 - y1) * (z2 - z1);
  const double sy = (y2 * y2 - y1 * y1) / 2 * (z2 - z1);                  // ∫ y
  const double sz = (z2 * z2 - z1 * z1) / 2 * (y2 - y1);                  // ∫ z
  const double iyy = (y2 * y2 * y2 - y1 * y1 * y1) / 3 * (z2 - z1);      // ∫ y²
  const double izz = (z2 * z2 * z2 - z1 * z1 * z1) / 3 * (y2 - y1);      // ∫ z²
  const double iyz = (y2 * y2 - y1 * y1) / 2 * (z2 * z2 - z1 * z1) / 2;  // ∫ y z
  // Rows: N/E, My/E, Mz/E against (Ex, Ry, Rz).
  const std::array<std::array<double, 3>, 3> m = {{{a, sz, -sy}, {sz, izz, -iyz}, {-sy, -iyz, iyy}}};
  const std::array<double, 3> b = {efforts[0] / e, efforts[1] / e, efforts[2] / e};
  const auto det = [](const std::array<std::array<double, 3>, 3>& x) {
    return x[0][0] * (x[1][1] * x[2][2] - x[1][2] * x[2][1]) - x[0][1] * (x[1][0] * x[2][2] - x[1][2] * x[2][0]) +
           x[0][2] * (x[1][0] * x[2][1] - x[1][1] * x[2][0]);
  };
  const double d = det(m);
  std::array<double, 3> r{};
  for (int k = 0; k < 3; ++k) {
    auto mk = m;
    for (int i = 0; i < 3; ++i) mk[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = b[static_cast<std::size_t>(i)];
    r[static_cast<std::size_t>(k)] = det(mk) / d;
  }
  return r;
}
