// Helpers of the tests of the prestressed checks: user-defined linear laws
// for the concrete and the tendons, a rectangular section with tendons in its
// concrete, the elastic properties of that section (net of the tendons' holes,
// or homogenised with them) computed here, and the values a child process
// hands back on its console.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "checks/checks_test.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "reader/vek_options.hpp"
#include "section/vek_gestion_section.hpp"

// One law of a "SPEC" situation: slope e_traction below the strain 0 and
// e_compression from 0 on (MPa), unbounded unless bounds are given.
inline std::string loi_bilineaire(double e_compression, double e_traction, const std::string& bornes = "") {
  char s[200];
  std::snprintf(s, sizeof s, "%s INTE EPSI -1 A1 %.10g FIN_INTE INTE EPSI 0 A1 %.10g FIN_INTE", bornes.c_str(),
                e_traction, e_compression);
  return s;
}

// A "SPEC" material whose situations (their words, "EXPL SERV", "ACCI", ...)
// all get the same law for ELS_CAR, ELS_FRE, ELS_QP and their ultimate state.
inline std::string materiau_utilisateur(const std::string& nom, const std::vector<std::string>& situations,
                                 const std::string& loi) {
  std::string m = "MATE SPEC " + nom + " TITR 'm'\n";
  for (const std::string& s : situations)
    m += " SITU " + s + " TITR 's'\n  CARA " + loi + " FIN_CARA\n  FREQ " + loi + " FIN_FREQ\n  QUAS " + loi +
         " FIN_QUAS\n  ELU " + loi + " FIN_ELU\n FIN_SITU\n";
  return m + "FIN_MATE\n";
}

// A tendon group of one tendon in the concrete of the rectangle.
struct cable_test {
  std::string groupe;
  std::string materiau;
  int point;
  double y, z;
  double aire_mm2;
};

// Section S: the rectangle b x h (y from 0 to b, z from 0 to h) of concrete
// `beton` holding the tendons.
inline std::string rectangle_precontraint(const std::string& beton, double b, double h,
                                          const std::vector<cable_test>& cables) {
  char s[400];
  std::snprintf(s, sizeof s,
                "SECT S TITR 'poutre'\nCONT BETON TITR 'b' MATE %s POIN NUME 1 Y 0 Z 0 NUME 2 Y %.10g Z 0 "
                "NUME 3 Y %.10g Z %.10g NUME 4 Y 0 Z %.10g FIN_POIN\n",
                beton.c_str(), b, b, h, h);
  std::string t = s;
  for (const cable_test& c : cables) {
    std::snprintf(s, sizeof s, "PREC %s TITR 'c' MATE %s AIRE %.10g POIN NUME %d Y %.10g Z %.10g FIN_POIN FIN_PREC\n",
                  c.groupe.c_str(), c.materiau.c_str(), c.aire_mm2, c.point, c.y, c.z);
    t += s;
  }
  return t + "FIN_CONT FIN_SECT\n";
}

// Area, centroid height and inertia about the horizontal axis through it of
// the rectangle b x h less the tendons' holes, plus n_k times each tendon's
// area when homogenised (tendons as points: no inertia of their own).
struct proprietes_section {
  double aire = 0, z_g = 0, inertie = 0;
};
inline proprietes_section proprietes_rectangle(double b, double h, const std::vector<cable_test>& cables,
                                               const std::vector<double>& n_homogeneisation = {}) {
  struct morceau {
    double a, z, i;
  };
  std::vector<morceau> m{{b * h, h / 2, b * h * h * h / 12}};
  for (std::size_t k = 0; k < cables.size(); ++k) {
    const double a = cables[k].aire_mm2 / 1e6;
    const double n = k < n_homogeneisation.size() ? n_homogeneisation[k] : 0.0;
    m.push_back({(n - 1) * a, cables[k].z, 0});
  }
  proprietes_section p;
  double s = 0;
  for (const morceau& x : m) {
    p.aire += x.a;
    s += x.a * x.z;
  }
  p.z_g = s / p.aire;
  for (const morceau& x : m) p.inertie += x.i + x.a * (x.z - p.z_g) * (x.z - p.z_g);
  return p;
}

// The concrete stress (compression positive) at height z of a section of
// those properties under a normal force n (compression positive) and a
// moment my about the horizontal axis (positive: compression at the top)
// applied at the centroid.
inline double contrainte_elastique(const proprietes_section& p, double n, double my, double z) {
  return n / p.aire + my * (z - p.z_g) / p.inertie;
}

// The options of the run: return to state 0 of kind 1 ("INST") or 2
// ("IDEN"), or the weighted-law method.
inline void methode(bool retour_etat_0, int type = 2) {
  vek_option_retour_etat_0 = retour_etat_0;
  vek_type_option_retour_etat_0 = type;
}

// A value handed back by a child process: the console line "VAL <nom> <v>".
inline void rendre_valeur(const std::string& nom, double v) {
  char s[120];
  std::snprintf(s, sizeof s, "VAL %s %.17g", nom.c_str(), v);
  plt_ecrire(plt_unite_console, s);
}
// The law modification of each tendon of section S as the check left it,
// handed back as "<group>_rho", "_ea", "_eb", "_ep", "_em" and "_ez".
inline void rendre_modif_lois_cables(const std::vector<cable_test>& cables) {
  const int sec = vek_get_numero_sc2_section("S");
  for (const cable_test& c : cables) {
    const int zone = vek_get_pt_nom_zone_section("S", c.groupe)->numero_cable_sc2(c.groupe, c.point);
    double v[6];
    sc2_ier ier{};
    sc2_lire_modif_lois_zone(sec, zone, v[0], v[1], v[2], v[3], v[4], v[5], ier);
    const char* noms[6] = {"rho", "ea", "eb", "ep", "em", "ez"};
    for (int k = 0; k < 6; ++k) rendre_valeur(c.groupe + "_" + noms[k], v[k]);
  }
}
inline std::map<std::string, double> valeurs_rendues(const std::string& console) {
  std::map<std::string, double> r;
  for (const std::string& l : lignes_de(console))
    if (l.rfind("VAL ", 0) == 0) {
      const std::size_t b = l.find(' ', 4);
      r[l.substr(4, b - 4)] = std::strtod(l.c_str() + b + 1, nullptr);
    }
  return r;
}

// The fields of every row whose first field is `premier` that follows a line
// holding `titre` in the text note (one row per table so titled).
inline std::vector<std::vector<std::string>> rangees(const std::string& texte, const std::string& titre,
                                                     const std::string& premier) {
  std::vector<std::vector<std::string>> r;
  bool dans = false;
  for (const std::string& l : lignes_de(texte)) {
    if (l.find(titre) != std::string::npos) {
      dans = true;
      continue;
    }
    if (!dans) continue;
    std::istringstream in(l);
    std::vector<std::string> champs;
    for (std::string c; in >> c;) champs.push_back(c);
    if (!champs.empty() && champs[0] == premier) {
      r.push_back(champs);
      dans = false;
    }
  }
  return r;
}

// The console lines holding "==>" or " Etat limite : ", in order.
inline std::vector<std::string> verdicts_console(const std::string& console) {
  std::vector<std::string> r;
  for (const std::string& l : lignes_de(console))
    if (l.find("==>") != std::string::npos || l.find(" Etat limite : ") != std::string::npos) r.push_back(l);
  return r;
}
