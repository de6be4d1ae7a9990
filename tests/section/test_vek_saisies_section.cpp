// Section input run through the whole program: what the section command
// refuses as a command error of its own (never an internal stop, never a
// wrong number with status 0), and the input close to it that it accepts, with
// the properties of the note checked against closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "commun/execution_vek.hpp"
#include "commun/lignes_commandes.hpp"
#include "commun/textes_test.hpp"

namespace {

// The materials of every run (each run starts from empty registries).
const std::string materiaux =
    "MATE BETO C30S FCK 30 PREC NON TITR 'c' FIN_MATE\n"
    "MATE ACIE HAS FYK 500 TITR 'a' FIN_MATE\n"
    "MATE PREC T15S FPK 1860 FP01 1640 TITR 'p' FIN_MATE\n"
    "MATE CHAR S355S FY 355 FU 510 TITR 's' FIN_MATE\n"
    "MATE BETO C30P FCK 30 PREC OUI TITR 'c' FIN_MATE\n";

// The "POIN" block of the polygon of points (y, z) numbered from n.
std::string points(const std::vector<std::pair<double, double>>& p, int n) {
  std::ostringstream s;
  s << "POIN";
  for (const auto& [y, z] : p) s << " NUME " << n++ << " Y " << y << " Z " << z;
  s << " FIN_POIN ";
  return s.str();
}

// A rectangle from (y0, z0), width l and height h, counter-clockwise, points n to n + 3.
std::string rectangle(double y0, double z0, double l, double h, int n) {
  return points({{y0, z0}, {y0 + l, z0}, {y0 + l, z0 + h}, {y0, z0 + h}}, n);
}

// The concrete outline C of a 0.4 x 0.6 beam centred on the origin (points 1
// to 4: sides 1-2 below, 2-3 right, 3-4 above, 4-1 left), holding `dedans`.
std::string poutre(const std::string& dedans, const std::string& beton = "C30S") {
  return "SECT SR1 TITR 'Poutre' CONT C TITR 'b' MATE " + beton + " " + rectangle(-0.2, -0.3, 0.4, 0.6, 1) + dedans +
         " FIN_CONT FIN_SECT";
}

// A zone of ducts G of diameter d (mm) at the points (y, z) numbered from n.
std::string gaines(const char* nom, double d, const std::vector<std::pair<double, double>>& p, int n) {
  std::ostringstream s;
  s << "GAIN " << nom << " TITR 'g' DIAM " << d << " " << points(p, n) << "FIN_GAIN ";
  return s.str();
}

// The beam C of `poutre` holding `dedans`, and beside it in the section body
// the outline D of concrete with its points.
std::string poutre_et_contour(const std::string& dedans, const std::string& points_d) {
  return "SECT SR1 TITR 'Poutre' CONT C TITR 'b' MATE C30S " + rectangle(-0.2, -0.3, 0.4, 0.6, 1) + dedans +
         " FIN_CONT CONT D TITR 'd' MATE C30S " + points_d + "FIN_CONT FIN_SECT";
}

// An outline of concrete nested in its mother, with its points.
std::string imbrique(const char* nom, const std::string& points) {
  return std::string("CONT ") + nom + " TITR 'n' MATE C30S " + points + "FIN_CONT ";
}

// A group of tendons P of area a (mm2) at the points (y, z) numbered from n.
std::string cables(double a, const std::vector<std::pair<double, double>>& p, int n) {
  std::ostringstream s;
  s << "PREC P TITR 'p' MATE T15S AIRE " << a << " " << points(p, n) << "FIN_PREC ";
  return s.str();
}

// The lines of a text without their trailing blanks (the console loses them).
std::vector<std::string> lignes_sans_blancs(const std::string& texte) {
  std::vector<std::string> r;
  for (std::string l : lignes_de(texte)) {
    while (!l.empty() && l.back() == ' ') l.pop_back();
    r.push_back(l);
  }
  return r;
}

// The command errors of a unit: its lines of blanks and "- " (five or seven
// blanks, after the record's own), warnings left out.
std::vector<std::string> erreurs_de(const std::vector<std::string>& lignes) {
  std::vector<std::string> r;
  for (const std::string& l : lignes) {
    const std::size_t p = l.find_first_not_of(' ');
    if (p != std::string::npos && p >= 6 && l.compare(p, 2, "- ") == 0 && l.compare(p, 11, "- ATTENTION") != 0)
      r.push_back(l);
  }
  return r;
}

struct cas_refus {
  const char* quoi;
  std::string commandes;
  std::string ligne;  // the one error line, as the error file holds it
};

// Each refusal: status 1, one header and exactly the expected error line in
// the error file and on the console, nothing of an internal stop, and the run
// ended after the command (the listing that follows it is not made).
TEST(SaisiesSection, RefusEnErreurDeCommande) {
  const std::string sup = "FERR SUP TITR 's' MATE HAS OPTI DISP SUPE STRI ";
  const cas_refus cas[] = {
      // Automatic bars laid on one another (bars of 25 mm, the largest of the
      // default selections, 0.9 mm or 0.5 mm apart): reported once, the
      // first pair.
      {"espacement max sous 1 mm", poutre(sup + "E_MA 0.0009 FIN_OPTI FIN_FERR"),
       "      - le point 40002 Existe deja geometriquement dans la zone : SUP sous le numero : 40001 "
       "(Distance:0.0009)"},
      {"deux lits a 0.5 mm", poutre(sup + "LITS 2 DIST 0.5 FIN_OPTI FIN_FERR"),
       "      - le point 40004 Existe deja geometriquement dans la zone : SUP sous le numero : 40001 "
       "(Distance:0.0005)"},
      // 0.12 m of lower line once offset, 400 bars of 20 mm: gaps of 0.3 mm
      // at the rebuild, the bars on one another.
      {"lit de 400 barres sur un petit cote",
       "SECT SR1 TITR 'Poutre' CONT C TITR 'b' MATE C30S " + rectangle(-0.1, -0.3, 0.2, 0.6, 1) +
           "FERR INF TITR 'i' MATE HAS DIAM 20 LITS INFE 1 NOMB 400 FIN_LITS FIN_FERR FIN_CONT FIN_SECT",
       "      - le point 40004 Existe deja geometriquement dans la zone : INF sous le numero : 40003 "
       "(Distance:0.0003)"},
      {"section de cables seuls",
       "SECT SR1 TITR 'Cables' PREC P TITR 'p' MATE T15S AIRE 150 POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.1 Z 0 FIN_POIN "
       "FIN_PREC FIN_SECT",
       "      -  La section SR1 ne comporte aucun contour ni aucune charpente : pas de materiau principal"},
      {"lit et options", poutre("FERR F TITR 'f' MATE HAS LITS INFE 1 NOMB 4 FIN_LITS OPTI"),
       "      - les Mots clefs  LITS et OPTI sont exclusifs entre eux"},
      {"lit ecrit avant le cercle du contour",
       "SECT SR1 TITR 'Rond' CONT C TITR 'b' MATE C30S FERR F TITR 'f' MATE HAS DIAM 20 LITS INFE 1 NOMB 4 "
       "FIN_LITS FIN_FERR POIN CERC Y_CE 0 Z_CE 0 DIAM 0.5 NOMB 16 NUME 1 FIN_CERC FIN_POIN FIN_CONT FIN_SECT",
       "      - Il est interdit de definir un lit pour un contour circulaire"},
      // Bars given by points and laid by the outline in one zone: the layer's
      // rebuild would drop the points, the sizing would drop them from a layout.
      {"points puis lit",
       poutre("FERR F TITR 'f' MATE HAS DIAM 20 " + points({{0, 0}}, 11) + "LITS INFE 1 NOMB 3 FIN_LITS FIN_FERR"),
       "      - les Mots clefs  POIN et LITS sont exclusifs entre eux"},
      {"lit puis points",
       poutre("FERR F TITR 'f' MATE HAS DIAM 20 LITS INFE 1 NOMB 3 FIN_LITS " + points({{0, 0}}, 11) + "FIN_FERR"),
       "      - les Mots clefs  POIN et LITS sont exclusifs entre eux"},
      {"points puis options",
       poutre("FERR F TITR 'f' MATE HAS " + points({{0, 0}}, 11) + "OPTI DISP INFE STRI FIN_OPTI FIN_FERR"),
       "      - les Mots clefs  POIN et OPTI sont exclusifs entre eux"},
      {"options puis points",
       poutre("FERR F TITR 'f' MATE HAS OPTI DISP INFE STRI FIN_OPTI " + points({{0, 0}}, 11) + "FIN_FERR"),
       "      - les Mots clefs  POIN et OPTI sont exclusifs entre eux"},
      // Two plates between the same two points: the steel counted twice.
      {"deux profils entre les memes points",
       "SECT SR1 TITR 'I' CHAR AC TITR 'a' MATE S355S " + points({{0, 0}, {0.2, 0}, {0.2, 0.3}}, 1) +
           "PROF NUME 1 ORIG 1 EXTR 2 EPAI 10 NUME 2 ORIG 2 EXTR 3 EPAI 10 NUME 3 ORIG 2 EXTR 1 EPAI 12 FIN_PROF "
           "FIN_CHAR FIN_SECT",
       "      - le profil 3 Existe deja geometriquement dans la zone : AC sous le numero : 1"},
      {"profil repete dans le meme sens",
       "SECT SR1 TITR 'I' CHAR AC TITR 'a' MATE S355S " + points({{0, 0}, {0.2, 0}, {0.2, 0.3}}, 1) +
           "PROF NUME 5 ORIG 2 EXTR 3 EPAI 10 NUME 6 ORIG 2 EXTR 3 EPAI 10 FIN_PROF FIN_CHAR FIN_SECT",
       "      - le profil 6 Existe deja geometriquement dans la zone : AC sous le numero : 5"},
      // Outlines whose sides meet.
      {"contour croise",
       "SECT SR1 TITR 'x' CONT C TITR 'b' MATE C30S " + points({{0, 0}, {3, 0}, {0, 1}, {1, 1}}, 1) +
           "FIN_CONT FIN_SECT",
       "      -  Contour croise de la zone C : le cote 2-3 rencontre le cote 4-1"},
      {"contour qui revient sur lui-meme",
       "SECT SR1 TITR 'x' CONT C TITR 'b' MATE C30S " + points({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1.5, 1}}, 1) +
           "FIN_CONT FIN_SECT",
       "      -  Contour croise de la zone C : le cote 3-4 rencontre le cote 4-5"},
      {"evidement croise",
       poutre("EVID E TITR 'e' " + points({{-0.1, -0.1}, {0.1, 0.1}, {0.1, -0.1}, {-0.1, 0.1}}, 11) + "FIN_EVID"),
       "      -  Contour croise de la zone E : le cote 11-12 rencontre le cote 13-14"},
      // A half outline that runs below its axis: its image folds back onto it.
      {"demi-contour croise par sa symetrie",
       "SECT SR1 TITR 'x' SYME Y CONT C TITR 'b' MATE C30S PART " +
           points({{0.2, 0}, {0.2, 0.4}, {-0.2, 0.4}, {-0.2, -0.1}}, 1) + "FIN_CONT FIN_SECT",
       "      -  Contour croise de la zone C : le cote 3-4 rencontre le cote 4-10003"},
      // Hollows not inside their outline.
      {"evidement plus grand", poutre("EVID E TITR 'e' " + rectangle(-1, -1, 2, 2, 11) + "FIN_EVID"),
       "      -  Evidement E hors du contour C : le point 11 n est pas a l interieur du contour"},
      {"evidement egal", poutre("EVID E TITR 'e' " + rectangle(-0.2, -0.3, 0.4, 0.6, 11) + "FIN_EVID"),
       "      -  Evidement E hors du contour C : le cote 11-12 rencontre le cote 1-2"},
      {"evidement a cheval", poutre("EVID E TITR 'e' " + rectangle(0.1, -0.1, 0.2, 0.2, 11) + "FIN_EVID"),
       "      -  Evidement E hors du contour C : le cote 11-12 rencontre le cote 2-3"},
      {"evidement ecrit avant le contour",
       "SECT SR1 TITR 'Poutre' CONT C TITR 'b' MATE C30S EVID E TITR 'e' " + rectangle(0.3, 0, 0.1, 0.1, 11) +
           "FIN_EVID " + rectangle(-0.2, -0.3, 0.4, 0.6, 1) + "FIN_CONT FIN_SECT",
       "      -  Evidement E hors du contour C : le point 11 n est pas a l interieur du contour"},
      {"evidements qui se chevauchent",
       poutre("EVID E1 TITR 'e' " + rectangle(-0.1, -0.1, 0.2, 0.2, 11) + "FIN_EVID EVID E2 TITR 'e' " +
              rectangle(0, -0.05, 0.15, 0.1, 21) + "FIN_EVID"),
       "      -  Les evidements E1 et E2 du contour C se chevauchent : le cote 21-22 rencontre le cote 12-13"},
      {"evidement dans un evidement",
       poutre("EVID E1 TITR 'e' " + rectangle(-0.15, -0.2, 0.3, 0.4, 11) + "FIN_EVID EVID E2 TITR 'e' " +
              rectangle(-0.05, -0.05, 0.1, 0.1, 21) + "FIN_EVID"),
       "      -  Les evidements E1 et E2 du contour C se chevauchent : le point 21 de E2 est a l interieur de E1"},
      {"evidement a cote du contour", poutre("EVID E TITR 'e' " + rectangle(0.3, -0.4, 0.4, 0.8, 11) + "FIN_EVID"),
       "      -  Evidement E hors du contour C : le point 11 n est pas a l interieur du contour"},
      // Nested outlines not inside their mother, or overlapping what is cut
      // out of the same concrete: the mother's area would lose them whole.
      {"contour imbrique a cote", poutre(imbrique("D", rectangle(0.3, -0.4, 0.4, 0.8, 11))),
       "      -  Contour D hors du contour C : le point 11 n est pas a l interieur du contour"},
      {"contour imbrique a cheval", poutre(imbrique("D", rectangle(0.1, -0.1, 0.2, 0.2, 11))),
       "      -  Contour D hors du contour C : le point 12 n est pas a l interieur du contour"},
      {"contour imbrique plus grand", poutre(imbrique("D", rectangle(-1, -1, 2, 2, 11))),
       "      -  Contour D hors du contour C : le point 11 n est pas a l interieur du contour"},
      // In an outline of 40 x 60 mm, a core 0.2 micrometre past its right
      // side: the allowance for rounding follows the coordinates (1e-6 of
      // 0.03 m, 3e-8 m), so that what the same core would touch at the size
      // of a beam, it crosses here.
      {"petit contour imbrique qui deborde",
       "SECT SR1 TITR 'Poutre' CONT C TITR 'b' MATE C30S " + rectangle(-0.02, -0.03, 0.04, 0.06, 1) +
           imbrique("D", rectangle(0, -0.01, 0.0200002, 0.02, 11)) + "FIN_CONT FIN_SECT",
       "      -  Contour D hors du contour C : le point 12 n est pas a l interieur du contour"},
      // Every vertex in the arms of a U, the sides 11-12 and 13-14 across its notch.
      {"contour imbrique par-dessus une encoche",
       "SECT SR1 TITR 'U' CONT C TITR 'b' MATE C30S " +
           points({{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1) +
           imbrique("D", points({{0.5, 1.5}, {2.5, 1.5}, {2.5, 1.8}, {0.5, 1.8}}, 11)) + "FIN_CONT FIN_SECT",
       "      -  Contour D hors du contour C : le cote 11-12 sort du contour"},
      {"contour imbrique dans un evidement",
       poutre("EVID E TITR 'e' " + rectangle(-0.15, -0.2, 0.3, 0.4, 11) + "FIN_EVID " +
              imbrique("D", rectangle(-0.1, -0.1, 0.2, 0.2, 21))),
       "      -  Les zones E et D du contour C se chevauchent : le point 21 de D est a l interieur de E"},
      {"contours imbriques qui se chevauchent",
       poutre(imbrique("D1", rectangle(-0.1, -0.1, 0.2, 0.2, 11)) + imbrique("D2", rectangle(0, -0.05, 0.15, 0.1, 21))),
       "      -  Les zones D1 et D2 du contour C se chevauchent : le point 21 de D2 est a l interieur de D1"},
      {"contours imbriques confondus",
       poutre(imbrique("D1", rectangle(-0.1, -0.1, 0.2, 0.2, 11)) +
              imbrique("D2", rectangle(-0.1, -0.1, 0.2, 0.2, 21))),
       "      -  Les zones D1 et D2 du contour C se chevauchent : D1 et D2 ont le meme contour"},
      // Concrete D in the hollow E (y from -0.15 to 0.15), reaching y = 0.19.
      {"contour au creux d un evidement qui en sort",
       poutre("EVID E TITR 'e' " + rectangle(-0.15, -0.2, 0.3, 0.4, 11) +
              imbrique("D", rectangle(0.05, -0.05, 0.14, 0.1, 21)) + "FIN_EVID"),
       "      -  Contour D hors de l evidement E : le point 22 n est pas a l interieur de l evidement"},
      // Outlines of the section body whose concrete overlaps: counted twice.
      {"contours de la section qui se chevauchent",
       poutre_et_contour("", rectangle(0.1, -0.3, 0.4, 0.6, 11)),
       "      -  Les contours C et D de la section SR1 se chevauchent : le cote 2-3 de C passe a l interieur de D"},
      {"contour de la section dans un autre",
       poutre_et_contour("", rectangle(-0.1, -0.1, 0.2, 0.2, 11)),
       "      -  Les contours C et D de la section SR1 se chevauchent : le point 11 de D est a l interieur de C"},
      {"contours de la section confondus",
       poutre_et_contour("", rectangle(-0.2, -0.3, 0.4, 0.6, 11)),
       "      -  Les contours C et D de la section SR1 se chevauchent : C et D ont le meme contour"},
      // D in the hollow E of C, over the concrete I nested in E.
      {"contour de la section dans un evidement, sur le beton qui y est",
       poutre_et_contour("EVID E TITR 'e' " + rectangle(-0.15, -0.2, 0.3, 0.4, 11) +
                             imbrique("I", rectangle(-0.15, -0.2, 0.1, 0.1, 21)) + "FIN_EVID",
                         rectangle(-0.1, -0.15, 0.2, 0.3, 31)),
       "      -  Les contours I et D de la section SR1 se chevauchent : le point 23 de I est a l interieur de D"},
      // Bars on one another, the centre of one in the other: explicit bars
      // of 20 mm 8 mm apart, or two layers of bars of 25 mm (the largest of
      // the default selections) 10 mm apart (the second layer's first bar on
      // the first's).
      {"aciers explicites l un sur l autre",
       poutre("FERR F TITR 'f' MATE HAS DIAM 20 " + points({{0, 0}, {0.1, 0}, {0.108, 0}}, 11) + "FIN_FERR"),
       "      - le point 13 Existe deja geometriquement dans la zone : F sous le numero : 12 (Distance:0.0080)"},
      {"lits a 10 mm pour des barres de 25 mm", poutre(sup + "LITS 2 DIST 10 FIN_OPTI FIN_FERR"),
       "      - le point 40004 Existe deja geometriquement dans la zone : SUP sous le numero : 40001 "
       "(Distance:0.0100)"},
      // Automatic bars whose cover leaves no room in the concrete. A flat
      // triangle: half the angle at (0, 0) is atan(0.02) / 2 = 0.0100 rad, so
      // the corner's bar lies 0.04 / sin(0.0100) = 4.0 m along its bisector,
      // far beyond the base (d = 20 mm, cover 30 mm: 0.04 from the sides).
      {"triangle plat",
       "SECT SR1 TITR 'T' CONT C TITR 'b' MATE C30S " + points({{0, 0}, {1, 0}, {0.5, 0.01}}, 1) +
           "FERR F TITR 'f' MATE HAS OPTI DISP INFE PARO SELE P_6 P_20 FIN_SELE FIN_OPTI FIN_FERR FIN_CONT FIN_SECT",
       "      -  Ferraillage automatique de la zone F : l enrobage ne laisse pas de place dans le beton du contour C "
       "le long du cote 1-2"},
      // A slab 0.05 thick, bars of 25 mm at 0.0425 from the lower side: their
      // line lies 0.0075 from the upper side, less than the bar's radius.
      {"dalle plus mince que l enrobage",
       "SECT SR1 TITR 'D' CONT C TITR 'b' MATE C30S " + rectangle(-0.5, -0.025, 1, 0.05, 1) +
           "FERR F TITR 'f' MATE HAS OPTI DISP INFE STRI FIN_OPTI FIN_FERR FIN_CONT FIN_SECT",
       "      -  Ferraillage automatique de la zone F : l enrobage ne laisse pas de place dans le beton du contour C "
       "le long du cote 1-2"},
      // 0.08 thick: the line lies 0.0375 from the upper side, less than the
      // 0.0425 of the cover and half a bar.
      {"dalle sans l enrobage de l autre face",
       "SECT SR1 TITR 'D' CONT C TITR 'b' MATE C30S " + rectangle(-0.5, -0.04, 1, 0.08, 1) +
           "FERR F TITR 'f' MATE HAS OPTI DISP INFE STRI FIN_OPTI FIN_FERR FIN_CONT FIN_SECT",
       "      -  Ferraillage automatique de la zone F : l enrobage ne laisse pas de place dans le beton du contour C "
       "le long du cote 1-2"},
      // A round outline of 0.08: the circle of the bars, 0.08 - 2 x 0.0425, has no diameter.
      {"cercle plus petit que l enrobage",
       "SECT SR1 TITR 'R' CONT C TITR 'b' MATE C30S CIRC DIAM 0.08 FIN_CIRC "
       "FERR F TITR 'f' MATE HAS OPTI DISP PERI STRI FIN_OPTI FIN_FERR FIN_CONT FIN_SECT",
       "      -  Ferraillage automatique de la zone F : l enrobage ne laisse pas de place dans le beton du contour C"},
      // A tube of 1 m, 0.06 thick: the outer bars, on a radius of 0.4575, lie
      // 0.0175 from the hollow's circle of radius 0.44.
      {"tube plus mince que deux enrobages",
       "SECT SR1 TITR 'R' CONT C TITR 'b' MATE C30S TUBE DIAM 1 EPAI 0.06 FIN_TUBE "
       "FERR F TITR 'f' MATE HAS OPTI DISP PERI PARO FIN_OPTI FIN_FERR FIN_CONT FIN_SECT",
       "      -  Ferraillage automatique de la zone F : l enrobage ne laisse pas de place dans le beton du contour C"},
      // Groups of bars, laid as the bar of their area, whose line has no room
      // in the concrete: a million bars of 16 mm (a disc of 0.016 x 1000 =
      // 16 m) in a 0.3 x 0.6 beam; four of 12 mm (a disc of 24 mm, its centre
      // at 0.03 + 0.012 = 0.042 from the lower face) in a slab 0.08 thick,
      // 0.038 below the upper face.
      {"groupe d un million de barres",
       "SECT SR1 TITR 'Poutre' CONT C TITR 'b' MATE C30S " + rectangle(-0.15, -0.3, 0.3, 0.6, 1) +
           "FERR F TITR 'f' MATE HAS DIAM 16 LITS INFE 1 NOMB 3 GROU 1000000 FIN_LITS FIN_FERR FIN_CONT FIN_SECT",
       "      -  Ferraillage automatique de la zone F : le groupe de 1000000 barres ne tient pas dans le beton du "
       "contour C le long du cote 1-2"},
      {"groupe de quatre barres de 12 mm dans une dalle de 8 cm",
       "SECT SR1 TITR 'D' CONT C TITR 'b' MATE C30S " + rectangle(-0.5, -0.04, 1, 0.08, 1) +
           "FERR F TITR 'f' MATE HAS OPTI DISP INFE STRI GROU 4 SELE P_12 FIN_SELE FIN_OPTI FIN_FERR FIN_CONT "
           "FIN_SECT",
       "      -  Ferraillage automatique de la zone F : le groupe de 4 barres ne tient pas dans le beton du contour C "
       "le long du cote 1-2"},
      // Ducts whose circle leaves the concrete of their outline: the net
      // section would take the whole circle out of it.
      {"gaine plus large que le beton", poutre(gaines("G", 900, {{0, 0}}, 5)),
       "      -  Gaine 5 de la zone G hors du contour C : son cercle rencontre le cote 1-2"},
      {"gaine a cheval sur le bord inferieur", poutre(gaines("G", 300, {{0, -0.2}}, 5)),
       "      -  Gaine 5 de la zone G hors du contour C : son cercle rencontre le cote 1-2"},
      {"gaine hors du contour", poutre(gaines("G", 80, {{0, 0}, {1, 0}}, 5)),
       "      -  Gaine 6 de la zone G hors du contour C : son cercle n est pas a l interieur du contour"},
      {"gaine tangente au contour par l exterieur", poutre(gaines("G", 100, {{0.25, 0}}, 5)),
       "      -  Gaine 5 de la zone G hors du contour C : son cercle n est pas a l interieur du contour"},
      {"gaine dans un evidement",
       poutre("EVID E TITR 'e' " + rectangle(-0.1, -0.1, 0.2, 0.2, 11) + "FIN_EVID " + gaines("G", 80, {{0, 0}}, 5)),
       "      -  Gaine 5 de la zone G hors du contour C : son cercle est a l interieur de l evidement E"},
      {"gaine a cheval sur un evidement",
       poutre("EVID E TITR 'e' " + rectangle(-0.1, -0.1, 0.2, 0.2, 11) + "FIN_EVID " + gaines("G", 80, {{0.1, 0}}, 5)),
       "      -  Gaine 5 de la zone G hors du contour C : son cercle rencontre le cote 12-13 de l evidement E"},
      {"gaine dans un contour imbrique",
       poutre("CONT D TITR 'd' MATE C30S " + rectangle(-0.1, -0.1, 0.2, 0.2, 11) + "FIN_CONT " +
              gaines("G", 80, {{0, 0}}, 5)),
       "      -  Gaine 5 de la zone G hors du contour C : son cercle est a l interieur du contour D"},
      // A duct reaching 20 mm beyond the circle of a round outline of 25
      // vertices, whose first side runs from (0.3, 0) to 14.4 degrees.
      {"gaine a cheval sur un contour rond",
       "SECT SR1 TITR 'Rond' CONT C TITR 'b' MATE C30S CIRC DIAM 0.6 FIN_CIRC " + gaines("G", 80, {{0.28, 0}}, 5) +
           "FIN_CONT FIN_SECT",
       "      -  Gaine 5 de la zone G hors du contour C : son cercle rencontre le cote 40001-40002"},
      {"gaines qui se chevauchent", poutre(gaines("G1", 80, {{0, 0}}, 5) + gaines("G2", 80, {{0.05, 0}}, 6)),
       "      -  Les gaines 5 de la zone G1 et 6 de la zone G2 du contour C se chevauchent"},
      // A half duct 30 mm from the axis: its image, 60 mm away, overlaps it.
      {"gaine partielle et son image",
       "SECT SR1 TITR 'Demi' SYME Z CONT C TITR 'b' MATE C30S PART " +
           points({{0, -0.3}, {0.2, -0.3}, {0.2, 0.3}, {0, 0.3}}, 1) + "GAIN G TITR 'g' DIAM 80 PART " +
           points({{0.03, 0}}, 5) + "FIN_GAIN FIN_CONT FIN_SECT",
       "      -  Les gaines 5 de la zone G et 10004 de la zone G du contour C se chevauchent"},
      // Tendons whose areas take the concrete: the net block of the listing
      // (0.24 m2 of concrete whose corners the store keeps in single
      // precision: (2 x 0.2f)(2 x 0.3f) = 0.24 + 1.3113e-8 m2; Iy = 0.4 x
      // 0.6^3 / 12 = 0.0072, Iz = 0.6 x 0.4^3 / 12 = 0.0032 m4).
      {"cables de l aire du beton", poutre(cables(240000, {{0, 0}}, 11), "C30P"),
       "      -  Section SR1 : Caract\xE9ristiques nettes : aire ou inertie negative ou nulle (Aire 0.13113E-07 m2, "
       "Inertie y 0.72000E-02 m4, Inertie z 0.32000E-02 m4)"},
      {"cables plus grands que le beton", poutre(cables(300000, {{0, 0}}, 11), "C30P"),
       "      -  Section SR1 : Caract\xE9ristiques nettes : aire ou inertie negative ou nulle (Aire -0.60000E-01 m2, "
       "Inertie y 0.72000E-02 m4, Inertie z 0.32000E-02 m4)"},
      // 0.24 - 0.2 = 0.04 m2 left, but Iy = 0.0072 - 2 x 0.1 x 0.25^2 = -0.0053 m4.
      {"cables loin du centre", poutre(cables(100000, {{0, -0.25}, {0, 0.25}}, 11), "C30P"),
       "      -  Section SR1 : Caract\xE9ristiques nettes : aire ou inertie negative ou nulle (Aire 0.40000E-01 m2, "
       "Inertie y -0.53000E-02 m4, Inertie z 0.32000E-02 m4)"},
      // Exactly the area of a 0.5 x 1 rectangle: no stiffness at all, a
      // command error and not a stop of the store.
      {"cables de l aire exacte du beton",
       "SECT SR1 TITR 'Poutre' CONT C TITR 'b' MATE C30P RECT HAUT 1 LARG 0.5 FIN_RECT " +
           cables(500000, {{0, 0}}, 11) + "FIN_CONT FIN_SECT",
       "      -  Section SR1 : Caract\xE9ristiques nettes : aire ou inertie negative ou nulle (Aire 0.0000 m2, "
       "Inertie y 0.0000 m4, Inertie z 0.0000 m4)"},
      // One morphology per section.
      {"deux blocs MORP",
       poutre("") + "\nSECT SR2 TITR 'm' CONT C TITR 'b' MATE C30S " + rectangle(0, 0, 1, 1, 1) +
           "FIN_CONT MORP BRAN CONT C POIN 1 FIN_BRAN FIN_MORP "
           "MORP BRAN CONT C POIN 2 FIN_BRAN FIN_MORP FIN_SECT",
       "        - Repetition interdite du mot clef:MORP"},
  };
  for (const auto& c : cas) {
    const execution_vek e = executer_vek(materiaux + en_lignes(c.commandes) + "\nEDIT SECT TOUT");
    EXPECT_EQ(e.statut, 1) << c.quoi << "\n" << e.console;
    const std::vector<std::string> err = lignes_de(e.err);
    EXPECT_EQ(erreurs_de(err), std::vector<std::string>{c.ligne}) << c.quoi << "\n" << e.err;
    EXPECT_EQ(lignes_avec(e.err, "Erreur de commande").size(), 1u) << c.quoi;
    EXPECT_EQ(std::count(err.begin(), err.end(), " Erreur de commande : "), 1) << c.quoi;
    EXPECT_EQ(erreurs_de(lignes_sans_blancs(e.console)), std::vector<std::string>{c.ligne}) << c.quoi;
    for (const std::string& texte : {e.console, e.err}) {
      EXPECT_EQ(texte.find("GESTIONNAIRE"), std::string::npos) << c.quoi;
      EXPECT_EQ(texte.find("gestionnaire"), std::string::npos) << c.quoi;
      EXPECT_EQ(texte.find("Cas impossible"), std::string::npos) << c.quoi;
    }
    EXPECT_EQ(e.err.find("Execution de Vek terminee"), std::string::npos) << c.quoi;
    EXPECT_EQ(e.txt.find("Section : SR1"), std::string::npos) << c.quoi;  // no listing after the error
    EXPECT_NE(e.console.find(" FIN DE L EXECUTION"), std::string::npos) << c.quoi;
  }
}

// ---- Accepted sections and their properties

// The number printed after `etiquette` in the first line of `texte` from
// position `depuis` that starts with it; NaN when there is none.
double valeur_apres(const std::string& texte, const std::string& etiquette, std::size_t depuis = 0) {
  const std::size_t p = texte.find("\n" + etiquette, depuis);
  if (p == std::string::npos) return std::nan("");
  return std::strtod(texte.c_str() + p + 1 + etiquette.size(), nullptr);
}

// The value of a line of the block of characteristics whose title begins with `titre`.
double caracteristique(const std::string& txt, const std::string& titre, const std::string& etiquette) {
  const std::size_t p = txt.find(titre);
  if (p == std::string::npos) return std::nan("");
  return valeur_apres(txt, etiquette, p);
}

const std::string brutes = "Caract\xE9ristiques brutes";
const std::string homogeneisees = "Caract\xE9ristiques homogeneisees";
const std::string nettes = "Caract\xE9ristiques nettes";

// Signed area of a polygon (shoelace), m2.
double aire_polygone(const std::vector<std::pair<double, double>>& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& [y1, z1] = p[i];
    const auto& [y2, z2] = p[(i + 1) % p.size()];
    s += y1 * z2 - z1 * y2;
  }
  return s / 2;
}

// Relative closeness of a value printed with five significant digits.
void attendre_proche(double lu, double attendu, const char* quoi) {
  EXPECT_NEAR(lu, attendu, 6e-5 * std::abs(attendu)) << quoi;
}

void attendre_execution_normale(const execution_vek& e) {
  EXPECT_EQ(e.statut, 0) << e.console;
  EXPECT_NE(e.err.find("Execution de Vek terminee"), std::string::npos) << e.err;
  EXPECT_EQ(e.console.find("Existe deja"), std::string::npos) << e.console;
}

// Ducts that lie in the concrete of their outline, touching its sides, a
// hollow or each other: the net area is the concrete's less the whole circle
// of every duct, pi d2 / 4.
TEST(SaisiesSection, GainesDansLeBetonAireNette) {
  const double pi = 3.141592653589793;
  const auto cercle = [&](double d) { return pi * d * d / 4; };
  const double beton = 0.4 * 0.6;
  // A 25-gon inscribed in a circle of radius 0.3.
  const double rond = 25.0 / 2 * 0.3 * 0.3 * std::sin(2 * pi / 25);
  const struct {
    const char* quoi;
    std::string commandes;
    double aire_nette;
  } cas[] = {
      {"bien a l interieur", poutre(gaines("G", 80, {{0, 0}}, 5)), beton - cercle(0.08)},
      {"tangente au bord inferieur", poutre(gaines("G", 200, {{0, -0.2}}, 5)), beton - cercle(0.2)},
      {"tangente a un coin de l evidement",
       poutre("EVID E TITR 'e' " + rectangle(-0.1, -0.1, 0.2, 0.2, 11) + "FIN_EVID " +
              gaines("G", 100, {{0.13, 0.14}}, 5)),  // 0.05 from the corner (0.1, 0.1)
       beton - 0.04 - cercle(0.1)},
      {"deux gaines tangentes", poutre(gaines("G1", 100, {{-0.05, 0}}, 5) + gaines("G2", 100, {{0.05, 0}}, 6)),
       beton - 2 * cercle(0.1)},
      {"dans un contour rond",
       "SECT SR1 TITR 'Rond' CONT C TITR 'b' MATE C30S CIRC DIAM 0.6 FIN_CIRC " + gaines("G", 100, {{0.2, 0}}, 5) +
           "FIN_CONT FIN_SECT",
       rond - cercle(0.1)},
      // The inner concrete D, in the hollow E of C, holds the duct.
      {"dans un contour au creux d un evidement",
       poutre("EVID E TITR 'e' " + rectangle(-0.15, -0.2, 0.3, 0.4, 11) + "CONT D TITR 'd' MATE C30S " +
              rectangle(-0.1, -0.15, 0.2, 0.3, 21) + gaines("G", 80, {{0, 0}}, 5) + "FIN_CONT FIN_EVID"),
       beton - 0.3 * 0.4 + 0.2 * 0.3 - cercle(0.08)},
      // A half outline and a half duct 0.1 from the axis: two ducts.
      {"gaine partielle et son image",
       "SECT SR1 TITR 'Demi' SYME Z CONT C TITR 'b' MATE C30S PART " +
           points({{0, -0.3}, {0.2, -0.3}, {0.2, 0.3}, {0, 0.3}}, 1) + "GAIN G TITR 'g' DIAM 80 PART " +
           points({{0.1, 0}}, 5) + "FIN_GAIN FIN_CONT FIN_SECT",
       beton - 2 * cercle(0.08)},
  };
  for (const auto& c : cas) {
    const execution_vek e = executer_vek(materiaux + en_lignes(c.commandes) + "\nEDIT SECT SR1");
    attendre_execution_normale(e);
    attendre_proche(caracteristique(e.txt, nettes, "    - Aire      (m2) : "), c.aire_nette, c.quoi);
  }
}

// Nested outlines inside the concrete of their mother, touching its sides, a
// hollow or each other: the gross area of the section is the concrete's, and
// the mother's own area (its first "Aire brut") is its polygon's less the
// zones cut out of it.
TEST(SaisiesSection, ContoursImbriquesDansLeBeton) {
  const double beton = 0.4 * 0.6;
  const struct {
    const char* quoi;
    std::string commandes;
    double aire_brute, aire_mere;
  } cas[] = {
      {"noyau au milieu", poutre(imbrique("D", rectangle(-0.1, -0.2, 0.2, 0.4, 11))), beton, beton - 0.2 * 0.4},
      // Along the middle of the lower side, of the right side.
      {"noyau contre le cote inferieur", poutre(imbrique("D", rectangle(-0.1, -0.3, 0.2, 0.1, 11))), beton,
       beton - 0.2 * 0.1},
      {"noyau contre le cote droit", poutre(imbrique("D", rectangle(0.1, -0.1, 0.1, 0.2, 11))), beton,
       beton - 0.1 * 0.2},
      // D below the hollow E, along the middle of its lower side.
      {"noyau contre un evidement",
       poutre("EVID E TITR 'e' " + rectangle(-0.1, 0, 0.2, 0.2, 11) + "FIN_EVID " +
              imbrique("D", rectangle(-0.08, -0.2, 0.16, 0.2, 21))),
       beton - 0.2 * 0.2, beton - 0.2 * 0.2 - 0.16 * 0.2},
      // D2 against the middle of the right side of D1, along y = 0.
      {"deux noyaux qui se touchent",
       poutre(imbrique("D1", rectangle(-0.15, -0.1, 0.15, 0.2, 11)) +
              imbrique("D2", rectangle(0, -0.05, 0.15, 0.1, 21))),
       beton, beton - 0.15 * 0.2 - 0.15 * 0.1},
      // Concrete D in the hollow E, against its left side.
      {"ilot contre le bord de l evidement",
       poutre("EVID E TITR 'e' " + rectangle(-0.15, -0.2, 0.3, 0.4, 11) +
              imbrique("D", rectangle(-0.15, -0.15, 0.1, 0.1, 21)) + "FIN_EVID"),
       beton - 0.3 * 0.4 + 0.1 * 0.1, beton - 0.3 * 0.4},
  };
  for (const auto& c : cas) {
    const execution_vek e = executer_vek(materiaux + en_lignes(c.commandes) + "\nEDIT SECT SR1");
    attendre_execution_normale(e);
    EXPECT_EQ(e.console.find("hors de la zone mere"), std::string::npos) << c.quoi;
    attendre_proche(caracteristique(e.txt, brutes, "    - Aire      (m2) : "), c.aire_brute, c.quoi);
    attendre_proche(valeur_apres(e.txt, "    - Aire brut: "), c.aire_mere, c.quoi);
  }
}

// Outlines of the section body that take no concrete of one another, and
// bars that touch, are accepted: the gross area is the concrete's, once.
TEST(SaisiesSection, ContoursDeLaSectionSansBetonCommun) {
  const double beton = 0.4 * 0.6;
  const std::string creux = "EVID E TITR 'e' " + rectangle(-0.15, -0.2, 0.3, 0.4, 11);
  const struct {
    const char* quoi;
    std::string commandes;
    double aire_brute;
  } cas[] = {
      // Along a part of the right side of C (y = 0.2), and a diamond whose
      // corner (0.2, 0) lies on that side (diagonals 0.3 and 0.2).
      {"le long d un cote", poutre_et_contour("", rectangle(0.2, -0.2, 0.3, 0.4, 21)), beton + 0.3 * 0.4},
      {"par un coin", poutre_et_contour("", points({{0.2, 0}, {0.4, -0.1}, {0.5, 0}, {0.4, 0.1}}, 21)),
       beton + 0.3 * 0.2 / 2},
      // D in the hollow E of C; or in the hollow beside the concrete I nested
      // there (y from -0.1 to -0.02), touching it along a part of its side.
      {"dans un evidement", poutre_et_contour(creux + "FIN_EVID", rectangle(-0.1, -0.15, 0.2, 0.3, 21)),
       beton - 0.3 * 0.4 + 0.2 * 0.3},
      {"dans un evidement a cote du beton qui y est",
       poutre_et_contour(creux + imbrique("I", rectangle(-0.1, -0.15, 0.08, 0.08, 21)) + "FIN_EVID",
                         rectangle(-0.02, -0.12, 0.1, 0.1, 31)),
       beton - 0.3 * 0.4 + 0.08 * 0.08 + 0.1 * 0.1},
      // Bars of 20 mm whose centres lie 20 mm apart touch; 12 mm apart, the
      // centre of each out of the other (the spacing rules are not these).
      {"aciers qui se touchent",
       poutre("FERR F TITR 'f' MATE HAS DIAM 20 " + points({{0, 0}, {0.02, 0}, {0.032, 0}}, 11) + "FIN_FERR"),
       beton},
  };
  for (const auto& c : cas) {
    const execution_vek e = executer_vek(materiaux + en_lignes(c.commandes) + "\nEDIT SECT SR1");
    attendre_execution_normale(e);
    attendre_proche(caracteristique(e.txt, brutes, "    - Aire      (m2) : "), c.aire_brute, c.quoi);
  }
}

// Two points of a zone are at the same place within a millionth of the
// section's size, at any size: a square of side k whose upper side ends
// 0.9e-6 k short of its corner is refused, 1.1e-6 k short a pentagon of
// area k2 (less a sliver).
TEST(SaisiesSection, PointsAuMemeEndroitSelonLaTaille) {
  for (const double k : {1e-3, 1.0, 1e3}) {
    for (const double ecart : {0.9e-6, 1.1e-6}) {
      SCOPED_TRACE(testing::Message() << k << " " << ecart);
      const std::string section = "SECT SR1 TITR 'Carre' CONT C TITR 'b' MATE C30S " +
                                  points({{0, 0}, {k, 0}, {k, k}, {ecart * k, k}, {0, k}}, 1) + "FIN_CONT FIN_SECT";
      const execution_vek e = executer_vek(materiaux + en_lignes(section) + "\nEDIT SECT SR1");
      if (ecart < 1e-6) {
        EXPECT_EQ(e.statut, 1) << e.console;
        EXPECT_NE(e.console.find("le point 5 Existe deja geometriquement dans la zone : C sous le numero : 4"),
                  std::string::npos)
            << e.console;
      } else {
        attendre_execution_normale(e);
        attendre_proche(caracteristique(e.txt, brutes, "    - Aire      (m2) : "), k * k, "aire");
      }
    }
  }
}

// Automatic bars near the limits of the room the concrete leaves them, laid.
TEST(SaisiesSection, DispositionsAuxLimitesDuBeton) {
  const struct {
    const char* quoi;
    std::string commandes;
    int barres;
  } cas[] = {
      // Groups of eight bars of 32 mm: discs of radius 0.016 x sqrt(8) =
      // 0.04525 at 0.046 from the lower and lateral sides; 0.308 of line in
      // 2 gaps of 0.154.
      {"groupes de huit barres de 32 mm",
       poutre("FERR F TITR 'f' MATE HAS OPTI DISP INFE STRI GROU 8 SELE P_32 FIN_SELE FIN_OPTI FIN_FERR"), 3},
      // 0.09 thick, bars of 25 mm: their line 0.0475 from the upper side, more
      // than the 0.0425 of the cover and half a bar; 0.915 long, 5 gaps.
      {"dalle de deux enrobages",
       "SECT SR1 TITR 'D' CONT C TITR 'b' MATE C30S " + rectangle(-0.5, -0.045, 1, 0.09, 1) +
           "FERR F TITR 'f' MATE HAS OPTI DISP INFE STRI FIN_OPTI FIN_FERR FIN_CONT FIN_SECT",
       6},
      // Corners cut by 0.01 at 45 degrees: a corner's bar lies 0.0425 from
      // its cut and 0.01 + 0.0425 x (sqrt(2) - 1) = 0.0276 from the side
      // beyond, still 0.015 clear of it. Sides of 0.38 (lower, upper) and 0.58
      // (lateral), less 2 x 0.0425 x tan(22.5 deg) = 0.0352, are 0.3448 and
      // 0.5448 long: 2 and 3 gaps. The lower side carries its three bars, each
      // lateral side its two inner bars and its end, the upper side its middle
      // and its end; the cuts' lines, turned back and shorter than the
      // smallest spacing, add none: 3 + 3 + 2 + 3 = 11.
      {"angles coupes tout autour",
       "SECT SR1 TITR 'P' CONT C TITR 'b' MATE C30S " +
           points({{-0.19, -0.3},
                   {0.19, -0.3},
                   {0.2, -0.29},
                   {0.2, 0.29},
                   {0.19, 0.3},
                   {-0.19, 0.3},
                   {-0.2, 0.29},
                   {-0.2, -0.29}},
                  1) +
           "FERR F TITR 'f' MATE HAS OPTI DISP PERI STRI FIN_OPTI FIN_FERR FIN_CONT FIN_SECT",
       11},
  };
  for (const auto& c : cas) {
    const execution_vek e = executer_vek(materiaux + en_lignes(c.commandes) + "\nEDIT SECT SR1");
    attendre_execution_normale(e);
    EXPECT_EQ(lignes_avec(e.txt, "        > Point : 400").size(), static_cast<std::size_t>(c.barres))
        << c.quoi << e.txt;
  }
}

// Sections of the contact tables, their numbers written with six decimals:
// read in single precision, or with `d` as doubles ("100000.050000D0").
struct ecriture_contacts {
  bool d = false;
  std::string n(double x) const {
    std::ostringstream s;
    s << std::fixed << std::setprecision(6) << x << (d ? "D0" : "");
    return s.str();
  }
  // The rectangle from (y0, z0) of sides l and h, points m to m + 3.
  std::string rect(double y0, double z0, double l, double h, int m) const {
    return "POIN NUME " + std::to_string(m) + " Y " + n(y0) + " Z " + n(z0) + " NUME " + std::to_string(m + 1) +
           " Y " + n(y0 + l) + " Z " + n(z0) + " NUME " + std::to_string(m + 2) + " Y " + n(y0 + l) + " Z " +
           n(z0 + h) + " NUME " + std::to_string(m + 3) + " Y " + n(y0) + " Z " + n(z0 + h) + " FIN_POIN ";
  }
  // A zone of ducts of d mm at (y, z) for each y, numbered from m.
  std::string gaines(const char* nom, double d_mm, const std::vector<double>& y, double z, int m = 11) const {
    std::string s = std::string("GAIN ") + nom + " TITR 'g' DIAM " + n(d_mm) + " POIN";
    for (std::size_t i = 0; i < y.size(); ++i)
      s += " NUME " + std::to_string(m + static_cast<int>(i)) + " Y " + n(y[i]) + " Z " + n(z);
    return s + " FIN_POIN FIN_GAIN ";
  }
  static std::string section(const std::string& dedans) { return "SECT SR1 TITR 'x' " + dedans + " FIN_SECT"; }
  static std::string beton(const char* nom, const std::string& dedans) {
    return std::string("CONT ") + nom + " TITR 'b' MATE C30S " + dedans + "FIN_CONT ";
  }
};

// Ducts, bars and outlines written without D (read in single precision) at
// (p, p), p = 0, 200, 1000 and 1E5, judged by one rule at every place. In a
// 1 x 1 square from (p, p): a duct of 100 mm 0.05 from the side 4-1 and two
// of 100 mm 0.1 apart touch (p + 0.05 reads 1000.04999 and 100000.047: the
// circle 1.2E-5 and 3.1E-3 m across the side; the two ducts 0.0999756 and
// 0.09375 apart), as do a layer of 16 mm bars at a cover of 30 mm in a slab
// 0.076 thick (0.0759888 at 1000 m) and two outlines side by side: each is the
// rounding of numbers of the magnitude of p + 1, within two of its steps
// (1.2E-4 m at 1000 m, 15.6 mm at 1E5 m), and accepted. Ducts of 400 mm
// 0.05 from the side (0.15 m across it) or 0.2 apart (0.2 m over each
// other), a slab 0.2 thick under bars that need 2 x (0.15 + 0.008) = 0.316,
// and outlines 0.2 over each other are refused at every place.
TEST(SaisiesSection, ContactsJugesPartout) {
  const ecriture_contacts w;
  const auto lit = [](int enrobage) {
    return "FERR F TITR 'f' MATE HAS LITS INFE 1 NOMB 5 ENRO " + std::to_string(enrobage) +
           " FIN_LITS DIAM 16 DIME NON FIN_FERR ";
  };
  for (const double p : {0.0, 200.0, 1000.0, 1e5}) {
    const struct {
      const char* quoi;
      std::string commandes;
      std::string ligne;  // the error line; none for a section accepted
    } cas[] = {
        {"gaine contre un cote", w.section(w.beton("C", w.rect(p, p, 1, 1, 1) + w.gaines("G", 100, {p + 0.05}, p + 0.5))),
         ""},
        {"gaines qui se touchent",
         w.section(w.beton("C", w.rect(p, p, 1, 1, 1) + w.gaines("G", 100, {p + 0.2, p + 0.3}, p + 0.5))), ""},
        {"lit contre la face opposee", w.section(w.beton("C", w.rect(p, p, 1, 0.076, 1) + lit(30))), ""},
        {"contours qui se touchent",
         w.section(w.beton("C", w.rect(p, p, 0.5, 1, 1)) + w.beton("D", w.rect(p + 0.5, p + 0.2, 0.5, 0.6, 5))), ""},
        {"gaine a travers un cote",
         w.section(w.beton("C", w.rect(p, p, 1, 1, 1) + w.gaines("G", 400, {p + 0.05}, p + 0.5))),
         "      -  Gaine 11 de la zone G hors du contour C : son cercle rencontre le cote 4-1"},
        {"gaines l une sur l autre",
         w.section(w.beton("C", w.rect(p, p, 1, 1, 1) + w.gaines("G", 400, {p + 0.3, p + 0.5}, p + 0.5))),
         "      -  Les gaines 11 de la zone G et 12 de la zone G du contour C se chevauchent"},
        {"lit sans place", w.section(w.beton("C", w.rect(p, p, 1, 0.2, 1) + lit(150))),
         "      -  Ferraillage automatique de la zone F : l enrobage ne laisse pas de place dans le beton du "
         "contour C le long du cote 1-2"},
        {"contours l un sur l autre",
         w.section(w.beton("C", w.rect(p, p, 0.5, 1, 1)) + w.beton("D", w.rect(p + 0.3, p, 0.5, 1, 5))),
         "      -  Les contours C et D de la section SR1 se chevauchent : le cote 2-3 de C passe a l interieur de D"},
    };
    for (const auto& c : cas) {
      SCOPED_TRACE(testing::Message() << c.quoi << " en " << p);
      const execution_vek e = executer_vek(materiaux + en_lignes(c.commandes));
      if (c.ligne.empty()) {
        attendre_execution_normale(e);
      } else {
        EXPECT_EQ(e.statut, 1) << e.console;
        EXPECT_EQ(erreurs_de(lignes_de(e.err)), std::vector<std::string>{c.ligne}) << e.err;
      }
    }
  }
}

// Contacts judged by what the numbers as read may be off by. A 0.5 x 1.0
// rectangle C from (p, p), p = 0, 1000 and 1E5, its numbers written with D
// (read as doubles: C's own millionth, 1E-6 m, wherever it lies) or without
// (singles: at 1E5 m in steps of 7.8 mm, two of which, 15.6 mm, are allowed;
// at 1000 m 0.12 mm). Accepted, with their areas by hand: a 100 mm duct
// tangent to the side 4-1 from inside (centre 0.05 from it; 100000.047 in
// single precision, 3.1 mm across it), net 0.5 - pi 0.05^2 = 0.492146 m2; two
// ducts touching (centres 0.1 apart; 0.09375 in single precision at 1E5),
// net 0.5 - 2 pi 0.05^2 = 0.484292; a 0.5 x 0.6 rectangle D along the side
// 2-3, gross 0.5 + 0.3 = 0.8 (0.796875 in single precision at 1E5, D from
// 100000.203125 to 100000.796875). Refused, as at the origin: a duct centred on
// the side 4-1 (half of it, 50 mm, outside), two ducts 20 or 23 mm apart
// (overlapping by 80 and 77 mm; 84 and 77 mm in single precision at 1E5),
// two ducts of two zones at one point, D overlapping C by 5 cm. Before,
// every one of them was accepted at 1E5 m, where the allowance was a
// millionth of 1E5, 0.1 m. With C written with D (no step of its own), what
// holds the contact is the step of the other's points: two ducts of 100 mm
// laid by DROI 0.05 from the side 4-1, one laid by ARC (diameter 2 about
// (p + 1.05, p + 0.5), at 180 degrees), each centre read 100000.046875 at
// 1E5 (3.1 mm across the side) and 1000.0499878 at 1000 (1.2E-5 m); a
// 0.5 x 0.6 outline D from p + 0.3 along the side of a 0.3 x 1 outline C,
// read 100000.296875 at 1E5 (3.1 mm into C) and 1000.2999878 at 1000, gross
// 0.3 + 0.3 = 0.6 (0.3 + 0.5 x 0.59375 = 0.596875 at 1E5).
TEST(SaisiesSection, ContactsSelonLaPrecisionLue) {
  const double pi = 3.141592653589793;
  const double gaine = pi * 0.05 * 0.05;
  const std::string gaine_cote = "      -  Gaine 11 de la zone G hors du contour C : son cercle rencontre le cote 4-1";
  const std::string gaines_g = "      -  Les gaines 11 de la zone G et 12 de la zone G du contour C se chevauchent";
  const ecriture_contacts avec_d_partout{true};
  for (const bool d : {true, false}) {
    const ecriture_contacts w{d};
    for (const double p : {0.0, 1000.0, 1e5}) {
      const auto dans_c = [&](const std::string& dedans) {
        return w.section(w.beton("C", w.rect(p, p, 0.5, 1, 1) + dedans));
      };
      // Ducts of 100 mm in C written with D, at points that `w` writes.
      const auto gaines_dans_c_avec_d = [&](const std::string& points) {
        return w.section(avec_d_partout.beton(
            "C", avec_d_partout.rect(p, p, 0.5, 1, 1) + "GAIN G TITR 'g' DIAM 100 POIN " + points + " FIN_POIN FIN_GAIN "));
      };
      // A number as read: 100000.2 is 100000.203125 in single precision.
      const auto lu = [&](double x) { return d ? x : double(static_cast<float>(x)); };
      const auto avec_d = [&](double y0) {
        return w.section(w.beton("C", w.rect(p, p, 0.5, 1, 1)) + w.beton("D", w.rect(y0, p + 0.2, 0.5, 0.6, 5)));
      };
      const struct {
        const char* quoi;
        std::string commandes;
        std::string ligne;     // the error line; none for a section accepted
        const std::string* caracteristiques;  // of the area checked when accepted
        double aire;
      } cas[] = {
          {"gaine tangente au cote", dans_c(w.gaines("G", 100, {p + 0.05}, p + 0.5)), "", &nettes, 0.5 - gaine},
          {"gaines tangentes", dans_c(w.gaines("G", 100, {p + 0.2, p + 0.3}, p + 0.5)), "", &nettes,
           0.5 - 2 * gaine},
          {"contours le long d un cote", avec_d(p + 0.5), "", &brutes, 0.5 + 0.5 * (lu(p + 0.8) - lu(p + 0.2))},
          {"gaine centree sur le cote", dans_c(w.gaines("G", 100, {p}, p + 0.5)), gaine_cote, nullptr, 0},
          {"gaines a 20 mm", dans_c(w.gaines("G", 100, {p + 0.2, p + 0.22}, p + 0.5)), gaines_g, nullptr, 0},
          {"gaines a 23 mm", dans_c(w.gaines("G", 100, {p + 0.2, p + 0.223}, p + 0.5)), gaines_g, nullptr, 0},
          {"gaines de deux zones au meme point",
           dans_c(w.gaines("G", 100, {p + 0.2}, p + 0.5) + w.gaines("H", 100, {p + 0.2}, p + 0.5, 12)),
           "      -  Les gaines 11 de la zone G et 12 de la zone H du contour C se chevauchent", nullptr, 0},
          {"contours chevauchant de 5 cm", avec_d(p + 0.45),
           "      -  Les contours C et D de la section SR1 se chevauchent : le point 5 de D est a l interieur de C",
           nullptr, 0},
          {"gaines par DROI tangentes au cote",
           gaines_dans_c_avec_d("DROI Y_OR " + w.n(p + 0.05) + " Z_OR " + w.n(p + 0.3) + " Y_EX " + w.n(p + 0.05) +
                                " Z_EX " + w.n(p + 0.6) + " NOMB 2 NUME 11 FIN_DROI"),
           "", &nettes, 0.5 - 2 * gaine},
          {"gaine par ARC tangente au cote",
           gaines_dans_c_avec_d("ARC Y_CE " + w.n(p + 1.05) + " Z_CE " + w.n(p + 0.5) +
                                " DIAM 2 ORIG 180 EXTR 180 NOMB 1 NUME 11 FIN_ARC"),
           "", &nettes, 0.5 - gaine},
          {"contour le long d un contour ecrit avec D",
           w.section(avec_d_partout.beton("C", avec_d_partout.rect(p, p, 0.3, 1, 1)) +
                     w.beton("D", w.rect(p + 0.3, p + 0.2, 0.5, 0.6, 5))),
           "", &brutes, 0.3 + (lu(p + 0.8) - lu(p + 0.3)) * (lu(p + 0.8) - lu(p + 0.2))},
      };
      for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.quoi << " en " << p << (d ? " avec D" : " sans D"));
        const execution_vek e = executer_vek(materiaux + en_lignes(c.commandes) + "\nEDIT SECT SR1");
        if (c.ligne.empty()) {
          attendre_execution_normale(e);
          attendre_proche(caracteristique(e.txt, *c.caracteristiques, "    - Aire      (m2) : "), c.aire, c.quoi);
        } else {
          EXPECT_EQ(e.statut, 1) << e.console;
          EXPECT_EQ(erreurs_de(lignes_de(e.err)), std::vector<std::string>{c.ligne}) << e.err;
        }
      }
    }
  }
}

// Outlines placed by expressions of numbers read in single precision are
// judged on their values as written, as if every real were written with D.
// B1, written with D, ends at y = Y0 (1000.3 or 100000.3); B2 starts at an
// expression of the variable Y0 = 1000.3 or 100000.3, read 1000.29998779 or
// 100000.296875 but written 1000.3 and 100000.3: (Y0+0.D0), (Y0*1.0D0) and
// DBLE(Y0) touch B1 as written and are accepted, their shared corners warned
// of as points of B1, gross area as read 0.5 + 0.5 = 1.
// (100000.45-100000.) is 0.45 as written, touching the side 0.45 of B1, and
// accepted; as read it is 0.453125: gross 0.5 + (0.453125 + 0.05) x 1 =
// 1.003125. B2 10 mm into B1 at 1000.3 (Y0-0.01D0) and 50 mm at 100000.3
// (Y0-0.05D0) overlap as written and are refused.
TEST(SaisiesSection, ContactsDesExpressionsCommeEcrits) {
  // B1 and B2 from their left to their right side (texts as written), both 1 m high.
  const auto section = [](const std::string& y0, const std::string& b1_gauche, const std::string& b1_droite,
                          const std::string& gauche, const std::string& droite) {
    return "< Y0 = " + y0 + " >\n" + materiaux +
           en_lignes("SECT S TITR 'S' CONT B1 TITR 'c' MATE C30S POIN NUME 1 Y " + b1_gauche + " Z 0 NUME 2 Y " +
                     b1_droite + " Z 0 NUME 3 Y " + b1_droite + " Z 1 NUME 4 Y " + b1_gauche +
                     " Z 1 FIN_POIN FIN_CONT CONT B2 TITR 'c' MATE C30S POIN NUME 5 Y " + gauche +
                     " Z 0 NUME 6 Y " + droite + " Z 0 NUME 7 Y " + droite + " Z 1 NUME 8 Y " + gauche +
                     " Z 1 FIN_POIN FIN_CONT FIN_SECT") +
           "\nEDIT SECT S";
  };
  const auto a_y0 = [&](const std::string& y0, const std::string& b1, const std::string& gauche,
                        const std::string& droite) {
    return section(y0, "(" + b1 + "-0.5D0)", b1, gauche, droite);
  };
  const std::string chevauchent =
      "      -  Les contours B1 et B2 de la section S se chevauchent : le cote 2-3 de B1 passe a l interieur de B2";
  const struct {
    const char* quoi;
    std::string commandes;
    std::string ligne;  // the error line; none for a section accepted
    double aire;        // gross, when accepted
  } cas[] = {
      {"(Y0+0.D0) en 1000.3", a_y0("1000.3", "1000.3D0", "(Y0+0.D0)", "(Y0+0.5D0)"), "", 1.0},
      {"(Y0*1.0D0) en 1000.3", a_y0("1000.3", "1000.3D0", "(Y0*1.0D0)", "(Y0*1.0D0+0.5D0)"), "", 1.0},
      {"DBLE(Y0) en 1000.3", a_y0("1000.3", "1000.3D0", "(DBLE(Y0))", "(DBLE(Y0)+0.5D0)"), "", 1.0},
      {"(Y0+0.D0) en 100000.3", a_y0("100000.3", "100000.3D0", "(Y0+0.D0)", "(Y0+0.5D0)"), "", 1.0},
      {"(Y0*1.0D0) en 100000.3", a_y0("100000.3", "100000.3D0", "(Y0*1.0D0)", "(Y0*1.0D0+0.5D0)"), "", 1.0},
      {"DBLE(Y0) en 100000.3", a_y0("100000.3", "100000.3D0", "(DBLE(Y0))", "(DBLE(Y0)+0.5D0)"), "", 1.0},
      {"(100000.45-100000.)", section("0", "0.45D0", "0.95D0", "-0.05D0", "(100000.45-100000.)"), "", 1.003125},
      {"(Y0-0.01D0) en 1000.3", a_y0("1000.3", "1000.3D0", "(Y0-0.01D0)", "(Y0+0.5D0)"), chevauchent, 0},
      {"(Y0-0.05D0) en 100000.3", a_y0("100000.3", "100000.3D0", "(Y0-0.05D0)", "(Y0+0.5D0)"), chevauchent, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    const execution_vek e = executer_vek(c.commandes);
    if (c.ligne.empty()) {
      EXPECT_EQ(e.statut, 0) << e.console;
      EXPECT_NE(e.err.find("Execution de Vek terminee"), std::string::npos) << e.err;
      attendre_proche(caracteristique(e.txt, brutes, "    - Aire      (m2) : "), c.aire, c.quoi);
    } else {
      EXPECT_EQ(e.statut, 1) << e.console;
      EXPECT_EQ(erreurs_de(lignes_de(e.err)), std::vector<std::string>{c.ligne}) << e.err;
    }
  }
}

// The warning of a section whose points were read in single precision with a
// step above 1E-5 of its size (the larger side of the box of its points). A
// single of magnitude in [2^e, 2^(e+1)) is read in steps of 2^(e-23): for a
// 0.30 x 0.60 rectangle from (p, p), 1E-5 of its size is 6E-6 m, and the
// step of its largest coordinate p + 0.6 is 2^-18 = 3.8E-6 m below 64
// (p = 50, and p = 63.3: 63.9), 2^-17 = 7.6E-6 m from 64 to 128 (p = 63.4:
// 64.0; p = 100), 2^-14 = 6.1E-5 m at 1000 m and 2^-7 = 7.8E-3 m at 1E5 m,
// whichever the sign. A 1 x 1 square at 100 m (7.6E-6 < 1E-5) is not warned
// of. Written with D, the points have no step: no warning at 1E5 or 1E7 m.
// Each warning is one line, for the whole section, whatever zone a coarse
// point lies in (a duct, a tendon, bars written by points or by a line, an
// outline laid by a circle, steel plates, bars laid automatically on an
// outline read in single precision); a refused section has its error alone.
// The areas are those of the points as read: at 1E5 m, 100000.3 and
// 100000.6 are read 100000.296875 and 100000.6015625.
TEST(SaisiesSection, AvertissementPrecisionLue) {
  const ecriture_contacts s{false}, w{true};
  const auto lu = [](double x) { return double(static_cast<float>(x)); };
  const auto rectangle_lu = [&](double p) { return (lu(p + 0.3) - lu(p)) * (lu(p + 0.6) - lu(p)); };
  const auto avertissement = [](const char* section, const char* pas) {
    return std::string(" Attention : section ") + section + " : coordonnees lues en simple precision au pas de " +
           pas + " m pour une taille de 6.0E-01 m ; ecrivez-les avec D (1.5D0 et non 1.5) pour garder les "
           "chiffres de ses caracteristiques";
  };
  const auto rectangle = [](const ecriture_contacts& e, double p, const std::string& dedans = "",
                            const char* beton = "C30S") {
    return "SECT SR1 TITR 'x' CONT C TITR 'b' MATE " + std::string(beton) + " " + e.rect(p, p, 0.3, 0.6, 1) +
           dedans + "FIN_CONT FIN_SECT";
  };
  const double p = 1e5;
  const std::string auto_inf = "FERR F TITR 'f' MATE HAS OPTI DISP INFE STRI FIN_OPTI FIN_FERR ";
  const std::string plusieurs_zones =
      "EVID E TITR 'e' " + s.rect(p + 0.05, p + 0.05, 0.05, 0.05, 11) + "FIN_EVID " +
      s.gaines("G", 50, {p + 0.2}, p + 0.1, 21) + "FERR F TITR 'f' MATE HAS DIAM 12 POIN NUME 31 Y " +
      s.n(p + 0.15) + " Z " + s.n(p + 0.25) + " FIN_POIN FIN_FERR CONT D TITR 'n' MATE C30S " +
      s.rect(p + 0.05, p + 0.4, 0.2, 0.1, 41) + "FIN_CONT ";
  const std::string demi =
      "SECT SR1 TITR 'x' SYME Z CONT C TITR 'b' MATE C30S PART POIN NUME 1 Y 0 Z " + s.n(p) + " NUME 2 Y " +
      s.n(0.15) + " Z " + s.n(p) + " NUME 3 Y " + s.n(0.15) + " Z " + s.n(p + 0.6) + " NUME 4 Y 0 Z " +
      s.n(p + 0.6) + " FIN_POIN FIN_CONT FIN_SECT";
  const std::string cables = "PREC P TITR 'p' MATE T15S AIRE 150 POIN NUME 11 Y " + s.n(p + 0.15) + " Z " +
                             s.n(p + 0.1) + " FIN_POIN FIN_PREC ";
  const std::string droite = "FERR F TITR 'f' MATE HAS DIAM 12 POIN DROI Y_OR " + s.n(p + 0.05) + " Z_OR " +
                             s.n(p + 0.05) + " Y_EX " + s.n(p + 0.25) + " Z_EX " + s.n(p + 0.05) +
                             " NOMB 3 NUME 11 FIN_DROI FIN_POIN FIN_FERR ";
  const std::string cercle = "SECT SR1 TITR 'x' CONT C TITR 'b' MATE C30S POIN CERC Y_CE " + s.n(p) + " Z_CE " +
                             s.n(p) + " DIAM 0.6 NOMB 36 NUME 1 FIN_CERC FIN_POIN FIN_CONT FIN_SECT";
  const std::string plats =
      "SECT SR1 TITR 'x' CHAR ACI TITR 'a' MATE S355S POIN NUME 1 Y " + s.n(p) + " Z " + s.n(p) + " NUME 2 Y " +
      s.n(p + 0.3) + " Z " + s.n(p) + " NUME 3 Y " + s.n(p + 0.15) + " Z " + s.n(p + 0.01) + " NUME 4 Y " +
      s.n(p + 0.15) + " Z " + s.n(p + 0.59) + " NUME 5 Y " + s.n(p) + " Z " + s.n(p + 0.6) + " NUME 6 Y " +
      s.n(p + 0.3) + " Z " + s.n(p + 0.6) + " FIN_POIN PROF NUME 1 ORIG 1 EXTR 2 EPAI 10 NUME 2 ORIG 3 EXTR 4 " +
      "EPAI 8 NUME 3 ORIG 5 EXTR 6 EPAI 10 FIN_PROF FIN_CHAR FIN_SECT";
  const struct {
    const char* quoi;
    std::string commandes;
    std::vector<std::string> avertissements;
    double aire;        // gross area by hand, when checked
    std::string ligne;  // the error line of a refused section
  } cas[] = {
      {"a l origine sans D", rectangle(s, 0), {}, rectangle_lu(0), ""},
      {"a 50 m sans D", rectangle(s, 50), {}, rectangle_lu(50), ""},
      {"jusqu a 63.9 m sans D", rectangle(s, 63.3), {}, rectangle_lu(63.3), ""},
      {"jusqu a 64 m sans D", rectangle(s, 63.4), {avertissement("SR1", "7.6E-06")}, rectangle_lu(63.4), ""},
      {"a 100 m sans D", rectangle(s, 100), {avertissement("SR1", "7.6E-06")}, rectangle_lu(100), ""},
      {"carre de 1 m a 100 m sans D",
       "SECT SR1 TITR 'x' CONT C TITR 'b' MATE C30S " + s.rect(100, 100, 1, 1, 1) + "FIN_CONT FIN_SECT", {}, 1, ""},
      {"a 1000 m sans D", rectangle(s, 1000), {avertissement("SR1", "6.1E-05")}, rectangle_lu(1000), ""},
      {"a 1E5 m sans D", rectangle(s, p), {avertissement("SR1", "7.8E-03")}, 0.296875 * 0.6015625, ""},
      {"a -1E5 m sans D", rectangle(s, -p), {avertissement("SR1", "7.8E-03")}, rectangle_lu(-p), ""},
      {"a 1E5 m avec D", rectangle(w, p), {}, 0.18, ""},
      {"a 1E7 m avec D", rectangle(w, 1e7), {}, 0.18, ""},
      {"deux sections", rectangle(s, 0) + "\nSECT SR2 TITR 'x' CONT C TITR 'b' MATE C30S " +
                            s.rect(p, p, 0.3, 0.6, 1) + "FIN_CONT FIN_SECT",
       {avertissement("SR2", "7.8E-03")}, rectangle_lu(0), ""},
      {"plusieurs zones sans D", rectangle(s, p, plusieurs_zones), {avertissement("SR1", "7.8E-03")}, 0, ""},
      {"demi contour sous SYME Z sans D", demi, {avertissement("SR1", "7.8E-03")}, 0.3 * 0.6015625, ""},
      {"barres automatiques avec D", rectangle(w, p, auto_inf), {}, 0.18, ""},
      {"barres automatiques sans D", rectangle(s, p, auto_inf), {avertissement("SR1", "7.8E-03")}, 0, ""},
      {"gaine sans D dans un contour avec D", rectangle(w, p, s.gaines("G", 100, {p + 0.15}, p + 0.3)),
       {avertissement("SR1", "7.8E-03")}, 0.18, ""},
      {"cable sans D dans un contour avec D", rectangle(w, p, cables, "C30P"), {avertissement("SR1", "7.8E-03")},
       0.18, ""},
      {"barres en DROI sans D dans un contour avec D", rectangle(w, p, droite), {avertissement("SR1", "7.8E-03")},
       0.18, ""},
      {"contour en CERC sans D", cercle, {avertissement("SR1", "7.8E-03")}, 0, ""},
      {"plats de charpente sans D", plats, {avertissement("SR1", "7.8E-03")}, 0, ""},
      {"section refusee sans D", rectangle(s, p, s.gaines("G", 100, {p + 0.1, p + 0.12}, p + 0.3)), {}, 0,
       "      -  Les gaines 11 de la zone G et 12 de la zone G du contour C se chevauchent"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    const execution_vek e = executer_vek(materiaux + en_lignes(c.commandes) + "\nEDIT SECT SR1");
    for (const std::string* texte : {&e.err, &e.console})
      EXPECT_EQ(lignes_avec(*texte, " Attention : section"), c.avertissements) << *texte;
    if (!c.ligne.empty()) {
      EXPECT_EQ(e.statut, 1) << e.console;
      EXPECT_EQ(erreurs_de(lignes_de(e.err)), std::vector<std::string>{c.ligne}) << e.err;
      continue;
    }
    attendre_execution_normale(e);
    if (c.aire > 0) attendre_proche(caracteristique(e.txt, brutes, "    - Aire      (m2) : "), c.aire, c.quoi);
  }
}

// A quarter of a 0.4 x 0.6 beam with two bars 0.1 m apart (numbers 11 and 13):
// the second image of bar 11 would take 11 + 2 + 9999, the number of the
// first image of bar 13; it takes the free 40000 and the others keep theirs.
TEST(SaisiesSection, QuartDePoutreAvecDeuxBarres) {
  const execution_vek e = executer_vek(
      materiaux + en_lignes(
      "SECT SQUART TITR 'Quart' SYME YZ CONT C TITR 'b' MATE C30S PART POIN NUME 1 Y 0.2 Z 0 NUME 2 Y 0.2 Z 0.3 "
      "NUME 3 Y 0 Z 0.3 FIN_POIN FERR F TITR 'f' MATE HAS DIAM 20 PART POIN NUME 11 Y 0.15 Z 0.25 "
      "NUME 13 Y 0.05 Z 0.25 FIN_POIN FIN_FERR FIN_CONT FIN_SECT") + "\nEDIT SECT SQUART");
  attendre_execution_normale(e);
  EXPECT_TRUE(lignes_dans_l_ordre(e.txt, {"        > Point : 11              Y:0.1500          Z:0.2500",
                                          "        > Point : 13              Y:0.0500          Z:0.2500",
                                          "        > Point : 10012           Y:-0.0500         Z:0.2500",
                                          "        > Point : 10010           Y:-0.1500         Z:0.2500",
                                          "        > Point : 20011           Y:-0.1500         Z:-0.2500",
                                          "        > Point : 20013           Y:-0.0500         Z:-0.2500",
                                          "        > Point : 10014           Y:0.0500          Z:-0.2500",
                                          "        > Point : 40000           Y:0.1500          Z:-0.2500"}))
      << e.txt;
  // The whole outline, the quarter mirrored about z then about y.
  const double a = aire_polygone({{0.2, 0}, {0.2, 0.3}, {0, 0.3}, {-0.2, 0.3}, {-0.2, 0}, {-0.2, -0.3}, {0, -0.3},
                                  {0.2, -0.3}});
  EXPECT_NEAR(a, 0.24, 1e-15);
  attendre_proche(caracteristique(e.txt, brutes, "    - Aire      (m2) : "), a, "aire brute");
  // Homogenised with n = 15: the eight bars of 20 mm added 15 times.
  const double barres = 8 * 3.141592653589793 * 0.02 * 0.02 / 4;
  attendre_proche(caracteristique(e.txt, homogeneisees, "    - Aire      (m2) : "), a + 15 * barres,
                  "aire homogeneisee");
}

// Half an I of steel plates, its web on the axis of symmetry: the web is its
// own image and counts once. Flanges b x tf at z = 0 and h, web h x tw.
TEST(SaisiesSection, DemiIAmeSurLAxe) {
  const execution_vek e = executer_vek(
      materiaux + en_lignes(
      "SECT SDEMI TITR 'Demi I' SYME Z CHAR ACI TITR 'acier' MATE S355S PART POIN NUME 1 Y 0 Z 0 NUME 2 Y 0.1 Z 0 "
      "NUME 3 Y 0 Z 0.4 NUME 4 Y 0.1 Z 0.4 FIN_POIN PROF NUME 1 ORIG 1 EXTR 2 EPAI 10 NUME 2 ORIG 1 EXTR 3 EPAI 8 "
      "NUME 3 ORIG 3 EXTR 4 EPAI 10 FIN_PROF FIN_CHAR FIN_SECT") + "\nEDIT SECT SDEMI");
  attendre_execution_normale(e);
  const double b = 0.2, h = 0.4, tf = 0.010, tw = 0.008;
  const double aire = 2 * b * tf + h * tw;
  attendre_proche(valeur_apres(e.txt, "    - Aire Charpente: "), aire, "aire des profils");
  attendre_proche(caracteristique(e.txt, brutes, "    - Aire      (m2) : "), aire, "aire brute");
  // Thin plates: flanges on their lines, the web's own inertia about y only.
  attendre_proche(caracteristique(e.txt, brutes, "    - Inertie y (m4) : "),
                  2 * b * tf * (h / 2) * (h / 2) + tw * h * h * h / 12, "inertie y");
  attendre_proche(caracteristique(e.txt, brutes, "    - Inertie z (m4) : "), 2 * tf * b * b * b / 12, "inertie z");
  // The plate on the axis has no image: five plates, not six.
  EXPECT_EQ(lignes_avec(e.txt, "    - Profil : ").size(), 5u) << e.txt;
}

// A quarter of a steel box 2a x 2b (flange plate 1, web plate 5): the second
// image of plate 1 would take 1 + 4 + 9999, the first image of plate 5; it
// takes 40000. Area 4 a tf + 4 b tw, inertias of the thin box.
TEST(SaisiesSection, QuartDeCaissonAcier) {
  const execution_vek e = executer_vek(
      materiaux + en_lignes(
      "SECT SCAIS TITR 'Quart de caisson' SYME YZ CHAR K TITR 'acier' MATE S355S PART POIN NUME 1 Y 0 Z 0.25 "
      "NUME 2 Y 0.15 Z 0.25 NUME 3 Y 0.15 Z 0 FIN_POIN PROF NUME 1 ORIG 1 EXTR 2 EPAI 12 NUME 5 ORIG 3 EXTR 2 "
      "EPAI 8 FIN_PROF FIN_CHAR FIN_SECT") + "\nEDIT SECT SCAIS");
  attendre_execution_normale(e);
  EXPECT_EQ(lignes_avec(e.txt, "    - Profil : 40000 ").size(), 1u) << e.txt;
  const double a = 0.15, b = 0.25, tf = 0.012, tw = 0.008;
  attendre_proche(valeur_apres(e.txt, "    - Aire Charpente: "), 4 * a * tf + 4 * b * tw, "aire des profils");
  attendre_proche(caracteristique(e.txt, brutes, "    - Aire      (m2) : "), 4 * a * tf + 4 * b * tw, "aire brute");
  attendre_proche(caracteristique(e.txt, brutes, "    - Inertie y (m4) : "),
                  4 * a * tf * b * b + 2 * tw * (2 * b) * (2 * b) * (2 * b) / 12, "inertie y");
  attendre_proche(caracteristique(e.txt, brutes, "    - Inertie z (m4) : "),
                  2 * tf * (2 * a) * (2 * a) * (2 * a) / 12 + 4 * b * tw * a * a, "inertie z");
}

// A quarter outline holding a quarter hollow, both completed by the double
// symmetry: the hollow is checked against the whole outline, inside which
// its points on the axes lie.
TEST(SaisiesSection, QuartDeCaissonBetonEvide) {
  const execution_vek e = executer_vek(
      materiaux + en_lignes("SECT SQE TITR 'Quart evide' SYME YZ CONT C TITR 'b' MATE C30S PART " +
                            points({{0.3, 0}, {0.3, 0.5}, {0, 0.5}}, 1) + "EVID E TITR 'e' PART " +
                            points({{0.1, 0}, {0.1, 0.2}, {0, 0.2}}, 11) + "FIN_EVID FIN_CONT FIN_SECT") +
      "\nEDIT SECT SQE");
  attendre_execution_normale(e);
  const double contour = aire_polygone({{0.3, 0}, {0.3, 0.5}, {0, 0.5}, {-0.3, 0.5}, {-0.3, 0}, {-0.3, -0.5},
                                        {0, -0.5}, {0.3, -0.5}});
  const double creux = aire_polygone({{0.1, 0}, {0.1, 0.2}, {0, 0.2}, {-0.1, 0.2}, {-0.1, 0}, {-0.1, -0.2},
                                      {0, -0.2}, {0.1, -0.2}});
  EXPECT_NEAR(contour - creux, 0.52, 1e-15);
  attendre_proche(caracteristique(e.txt, brutes, "    - Aire      (m2) : "), contour - creux, "aire brute");
  attendre_proche(caracteristique(e.txt, brutes, "    - Inertie y (m4) : "),
                  0.6 * 1.0 * 1.0 * 1.0 / 12 - 0.2 * 0.4 * 0.4 * 0.4 / 12, "inertie y");
}

// ---- Point makers under the symmetry of the section

// A real written as a double with all its digits: 0.4 as "4.0000000000000002D-01".
std::string en_double(double x) {
  std::ostringstream s;
  s << std::scientific << std::setprecision(16) << x;
  std::string t = s.str();
  t[t.find('e')] = 'D';
  return t;
}

struct point_yz {
  double y, z;
};

// The symmetry of a section, and the part of a ring about a centre on its
// axes that "PART" gives, from the axis to the axis: its angles (degrees).
struct symetrie_part {
  const char* syme;
  double debut, fin;
  bool autour_y, autour_z;  // mirrored about the y axis (z negated), about the z axis (y negated)
};
const symetrie_part symetrie_y{"Y", 0, 180, true, false};
const symetrie_part symetrie_z{"Z", -90, 90, false, true};
const symetrie_part symetrie_yz{"YZ", 0, 90, true, true};

enum class faiseur { poin, droi, arc, cerc, boucle };

const char* nom_faiseur(faiseur f) {
  switch (f) {
    case faiseur::poin: return "POIN";
    case faiseur::droi: return "DROI";
    case faiseur::arc: return "ARC";
    case faiseur::cerc: return "CERC";
    case faiseur::boucle: return "BOUCLE";
  }
  return "";
}

// How the zones of a section are written: rings of 12 corners 30 degrees
// apart about (cy, cz), each laid by one maker, in a section of one
// symmetry, by their part ("PART") or whole; or, for the reference, every
// ring whole, its points written with POIN in full digits, in a section
// without symmetry (a circle whose roundness lays its bars stays a CERC).
// A ring laid by DROI has lines of three points from corner to corner: the
// middles of its sides are points too; by BOUCLE, a loop of arcs of one
// point each. A whole ring starts at the part's first corner and turns
// counter-clockwise, as the mirrored part does.
struct ecriture_symetrie {
  symetrie_part s;
  faiseur f = faiseur::poin;
  bool partielle = false;
  bool reference = false;
  bool rond = false;
  double cy = 0, cz = 0;

  static constexpr int n = 12;
  static constexpr double pas = 30;
  static constexpr double diametre_barre = 0.02;

  point_yz sur_cercle(double r, double angle) const {
    const double a = angle * 3.141592653589793 / 180;
    return {cy + r * std::cos(a), cz + r * std::sin(a)};
  }
  // The corners the maker lays: from the axis to the axis, or all.
  int coins() const { return partielle ? static_cast<int>((s.fin - s.debut) / pas) + 1 : n; }
  std::string part() const { return partielle && !reference ? "PART " : ""; }
  bool par_poin() const { return reference && !(rond && f == faiseur::cerc); }
  // The whole ring, as the points of the section are in the end.
  std::vector<point_yz> anneau(double r) const {
    std::vector<point_yz> p;
    for (int k = 0; k < n; ++k) {
      const point_yz a = sur_cercle(r, s.debut + k * pas);
      const point_yz b = sur_cercle(r, s.debut + (k + 1) * pas);
      p.push_back(a);
      if (f == faiseur::droi) p.push_back({(a.y + b.y) / 2, (a.z + b.z) / 2});
    }
    return p;
  }
  static std::string poin(const std::vector<point_yz>& p, int base) {
    std::string t = "POIN";
    for (std::size_t i = 0; i < p.size(); ++i)
      t += " NUME " + std::to_string(base + static_cast<int>(i)) + " Y " + en_double(p[i].y) + " Z " +
           en_double(p[i].z);
    return t + " FIN_POIN ";
  }
  std::string droi(point_yz a, point_yz b, int nume, const char* fin = "", const char* groupe = "") const {
    return "DROI Y_OR " + en_double(a.y) + " Z_OR " + en_double(a.z) + " Y_EX " + en_double(b.y) + " Z_EX " +
           en_double(b.z) + " NOMB 3 NUME " + std::to_string(nume) + fin + groupe + " FIN_DROI ";
  }
  std::string arc(double r, double debut, double fin, int nombre, int nume, const char* groupe = "") const {
    return "ARC Y_CE " + en_double(cy) + " Z_CE " + en_double(cz) + " DIAM " + en_double(2 * r) + " ORIG " +
           en_double(debut) + " EXTR " + en_double(fin) + " NOMB " + std::to_string(nombre) + " NUME " +
           std::to_string(nume) + groupe + " FIN_ARC ";
  }
  std::string cerc(double r, int nume, const char* groupe = "") const {
    return "CERC Y_CE " + en_double(cy) + " Z_CE " + en_double(cz) + " DIAM " + en_double(2 * r) + " NOMB " +
           std::to_string(n) + " NUME " + std::to_string(nume) + groupe + " FIN_CERC ";
  }
  // The "POIN" block of the ring of radius r, numbered from `base`.
  std::string points(double r, int base) const {
    if (par_poin()) return poin(anneau(r), base);
    const int m = coins();
    std::string t = "POIN ";
    switch (f) {
      case faiseur::poin: {
        std::vector<point_yz> p;
        for (int k = 0; k < m; ++k) p.push_back(sur_cercle(r, s.debut + k * pas));
        return poin(p, base);
      }
      case faiseur::droi: {
        // A line per side; each leaves out its end, the next line's origin,
        // but the last line of a part.
        const int cotes = partielle ? m - 1 : n;
        for (int k = 0; k < cotes; ++k)
          t += droi(sur_cercle(r, s.debut + k * pas), sur_cercle(r, s.debut + (k + 1) * pas), base + 2 * k,
                    partielle && k == cotes - 1 ? "" : " EXTR");
        break;
      }
      case faiseur::arc: t += arc(r, s.debut, s.debut + (m - 1) * pas, m, base); break;
      case faiseur::cerc: t += cerc(r, base); break;
      case faiseur::boucle: {
        // An arc of one point per corner, in a loop.
        const std::string angle = "(" + en_double(s.debut) + "+30*I)";
        t += "< < ARC Y_CE " + en_double(cy) + " Z_CE " + en_double(cz) + " DIAM " + en_double(2 * r) + " ORIG " +
             angle + " EXTR " + angle + " NOMB 1 NUME (" + std::to_string(base) + "+I) FIN_ARC > I = 0 A " +
             std::to_string(m - 1) + " > ";
        break;
      }
    }
    return t + "FIN_POIN ";
  }
  // The plates of 10 mm of a ring of points numbered from `base`, from each
  // point to the next: the part's, or the whole ring's.
  std::string plaques(int base) const {
    const int tous = f == faiseur::droi ? 2 * n : n;
    const int nombre = partielle && !reference ? (f == faiseur::droi ? 2 * coins() - 1 : coins()) - 1 : tous;
    std::string t = "PROF";
    for (int k = 0; k < nombre; ++k)
      t += " NUME " + std::to_string(k + 1) + " ORIG " + std::to_string(base + k) + " EXTR " +
           std::to_string(base + (k + 1) % tous) + " EPAI 10";
    return t + " FIN_PROF ";
  }
  // The lines of bars in groups of two laid by DROI: in the part, the chord
  // from its second corner to its last but one, clear of the axes; whole,
  // that chord and its mirror images.
  std::vector<std::pair<point_yz, point_yz>> cordes(double r) const {
    std::vector<std::pair<point_yz, point_yz>> c = {
        {sur_cercle(r, s.debut + pas), sur_cercle(r, s.fin - pas)}};
    if (partielle && !reference) return c;
    const auto image = [](point_yz p, bool miroir_y, bool miroir_z) {
      return point_yz{miroir_z ? -p.y : p.y, miroir_y ? -p.z : p.z};
    };
    for (const bool miroir_y : {false, true})
      for (const bool miroir_z : {false, true})
        if ((miroir_y || miroir_z) && (s.autour_y || !miroir_y) && (s.autour_z || !miroir_z))
          c.push_back({image(c[0].first, miroir_y, miroir_z), image(c[0].second, miroir_y, miroir_z)});
    return c;
  }
  // The angles (degrees) of the positions of groups laid by ARC (between the
  // part's corners, clear of the axes) or by CERC (whole, from 0).
  std::vector<double> angles_groupes() const {
    std::vector<double> a;
    const int nombre = f == faiseur::cerc || !partielle || reference ? n : coins() - 1;
    for (int k = 0; k < nombre; ++k) a.push_back(f == faiseur::cerc ? k * pas : s.debut + pas / 2 + k * pas);
    return a;
  }
  // Every bar of the groups of two of the ring of radius r: two bars touching
  // along the arc (an angle d / r apart) or along the line.
  std::vector<point_yz> barres_groupes(double r) const {
    std::vector<point_yz> b;
    if (f == faiseur::droi) {
      for (const auto& [o, e] : cordes(r)) {
        const double l = std::hypot(e.y - o.y, e.z - o.z);
        const point_yz u = {(e.y - o.y) / l, (e.z - o.z) / l};
        for (const double t : {0.0, 0.5, 1.0})
          for (const double c : {-0.5, 0.5})
            b.push_back({o.y + t * (e.y - o.y) + c * diametre_barre * u.y,
                         o.z + t * (e.z - o.z) + c * diametre_barre * u.z});
      }
      return b;
    }
    const double phi = diametre_barre / r * 180 / 3.141592653589793;
    for (const double a : angles_groupes())
      for (const double c : {-0.5, 0.5}) b.push_back(sur_cercle(r, a + c * phi));
    return b;
  }
  // The "POIN" block of the groups of two bars of the ring of radius r.
  std::string groupes(double r, int base) const {
    if (reference) return poin(barres_groupes(r), base);
    std::string t = "POIN ";
    if (f == faiseur::droi) {
      int nume = base;
      for (const auto& [o, e] : cordes(r)) {
        t += droi(o, e, nume, "", " GROU 2");
        nume += 6;
      }
    } else if (f == faiseur::arc) {
      const std::vector<double> a = angles_groupes();
      t += arc(r, a.front(), a.back(), static_cast<int>(a.size()), base, " GROU 2");
    } else {
      t += cerc(r, base, " GROU 2");
    }
    return t + "FIN_POIN ";
  }
  std::string section(const std::string& nom, const std::string& corps) const {
    return "SECT " + nom + " TITR 't' " + (reference ? std::string() : std::string("SYME ") + s.syme + " ") + corps +
           "FIN_SECT\n";
  }
};

// The note of one section: from its heading to the next section's.
std::string note_de_section(const std::string& txt, const std::string& nom) {
  const std::size_t p = txt.find("Section : " + nom + " - ");
  if (p == std::string::npos) return "";
  const std::size_t q = txt.find("Section : ", p + 1);
  return txt.substr(p, q == std::string::npos ? std::string::npos : q - p);
}

const std::string y_cdg = "    - y cdg      (m) : ";
const std::string z_cdg = "    - z cdg      (m) : ";
const std::string aire_m2 = "    - Aire      (m2) : ";
const std::string inertie_y = "    - Inertie y (m4) : ";
const std::string inertie_z = "    - Inertie z (m4) : ";

// The characteristics of two notes of sections are the same, as printed: the
// centre of gravity to its four decimals, areas and inertias to their five
// digits (one unit of the last).
void attendre_memes_caracteristiques(const std::string& note, const std::string& note_reference) {
  for (const std::string* titre : {&brutes, &nettes, &homogeneisees}) {
    for (const std::string* etiquette : {&y_cdg, &z_cdg, &aire_m2, &inertie_y, &inertie_z}) {
      const double lu = caracteristique(note, *titre, *etiquette);
      const double attendu = caracteristique(note_reference, *titre, *etiquette);
      SCOPED_TRACE(*titre + *etiquette);
      EXPECT_EQ(std::isnan(lu), std::isnan(attendu));
      if (std::isnan(attendu)) continue;
      const bool cdg = etiquette == &y_cdg || etiquette == &z_cdg;
      EXPECT_NEAR(lu, attendu, cdg ? 1.01e-4 : 1.01e-4 * std::abs(attendu));
    }
  }
}

// A regular polygon of 12 corners on a circle of radius r: its area and its
// inertia about any axis through its centre, n r^4 sin(t) (2 + cos(t)) / 24
// with t = 30 degrees.
double aire_douze(double r) { return 6 * r * r * 0.5; }
double inertie_douze(double r) { return 12 * r * r * r * r * 0.5 * (2 + std::sqrt(3.0) / 2) / 24; }

// What a section is checked against by hand (NaN: not checked): its gross
// area and inertia about y, its net and homogenised areas (n = 15).
struct valeurs_main {
  double brute, inertie, nette, homogeneisee;
};

// A kind of zone, written by one maker: the zones of its section and its
// values by hand.
struct genre_zone {
  const char* nom;
  std::vector<faiseur> faiseurs;
  bool rond;  // the round outline of a CERC lays its bars on a circle
  std::function<std::string(const ecriture_symetrie&)> corps;
  std::function<valeurs_main(const ecriture_symetrie&)> main;
};

std::vector<genre_zone> genres_de_zones() {
  const double pi = 3.141592653589793;
  const double nan = std::nan("");
  const double a = aire_douze(0.4);
  const double i = inertie_douze(0.4);
  const auto contour = [](const ecriture_symetrie& w, const char* beton, const std::string& dedans) {
    return std::string("CONT B TITR 'b' MATE ") + beton + " " + w.part() + w.points(0.4, 1) + dedans + "FIN_CONT ";
  };
  const auto barres = [=](double k) { return 15 * k * pi * 0.02 * 0.02 / 4; };
  const std::vector<faiseur> tous = {faiseur::poin, faiseur::droi, faiseur::arc, faiseur::cerc, faiseur::boucle};
  // Bars laid on the faces, where the ring has corners.
  const auto disposition = [=](const char* nom, const char* opti) {
    return genre_zone{
        nom, tous, true,
        [=](const ecriture_symetrie& w) {
          return contour(w, "C30S", std::string("FERR F TITR 'f' MATE HAS OPTI DISP ") + opti + " FIN_OPTI FIN_FERR ");
        },
        [=](const ecriture_symetrie& w) {
          // A round outline lays 11 bars of 25 mm (the larger of P_20 and
          // P_25), the fewest 0.20 apart on the circle at the cover and half
          // a bar from its sides: pi (2 x 0.4 cos 15 deg - 2 x 0.0425) = 2.1606.
          const double h = w.f == faiseur::cerc ? a + 15 * 11 * pi * 0.025 * 0.025 / 4 : nan;
          return valeurs_main{a, i, nan, h};
        }};
  };
  return {
      {"contour", tous, false, [=](const ecriture_symetrie& w) { return contour(w, "C30S", ""); },
       [=](const ecriture_symetrie&) { return valeurs_main{a, i, a, a}; }},
      {"contour imbrique", tous, false,
       [=](const ecriture_symetrie& w) {
         return contour(w, "C30S", "CONT N TITR 'n' MATE C30S " + w.part() + w.points(0.2, 101) + "FIN_CONT ");
       },
       [=](const ecriture_symetrie&) { return valeurs_main{a, i, nan, nan}; }},
      {"evidement", tous, false,
       [=](const ecriture_symetrie& w) {
         return contour(w, "C30S", "EVID E TITR 'e' " + w.part() + w.points(0.2, 101) + "FIN_EVID ");
       },
       [=](const ecriture_symetrie&) {
         const double creux = a - aire_douze(0.2);
         return valeurs_main{creux, i - inertie_douze(0.2), creux, creux};
       }},
      {"barres", tous, false,
       [=](const ecriture_symetrie& w) {
         return contour(w, "C30S", "FERR F TITR 'f' MATE HAS DIAM 20 " + w.part() + w.points(0.3, 201) + "FIN_FERR ");
       },
       [=](const ecriture_symetrie& w) {
         return valeurs_main{a, nan, a, a + barres(static_cast<double>(w.anneau(0.3).size()))};
       }},
      {"groupes de barres", {faiseur::droi, faiseur::arc, faiseur::cerc}, false,
       [=](const ecriture_symetrie& w) {
         return contour(w, "C30S", "FERR F TITR 'f' MATE HAS DIAM 20 " + w.part() + w.groupes(0.3, 201) + "FIN_FERR ");
       },
       [=](const ecriture_symetrie& w) {
         ecriture_symetrie tout = w;
         tout.partielle = false;
         return valeurs_main{a, nan, a, a + barres(static_cast<double>(tout.barres_groupes(0.3).size()))};
       }},
      {"gaines et cables", tous, false,
       [=](const ecriture_symetrie& w) {
         return contour(w, "C30P",
                        "GAIN G TITR 'g' DIAM 60 " + w.part() + w.points(0.25, 301) + "PREC P TITR 'p' MATE T15S " +
                            "AIRE 150 " + w.part() + w.points(0.25, 401) + "FIN_PREC FIN_GAIN ");
       },
       [=](const ecriture_symetrie& w) {
         const double k = static_cast<double>(w.anneau(0.25).size());
         const double nette = a - k * pi * 0.06 * 0.06 / 4;
         return valeurs_main{a, nan, nette, nette + 15 * k * 150e-6};
       }},
      {"cables", tous, false,
       [=](const ecriture_symetrie& w) {
         return contour(w, "C30P", "PREC P TITR 'p' MATE T15S AIRE 150 " + w.part() + w.points(0.3, 401) + "FIN_PREC ");
       },
       [=](const ecriture_symetrie& w) {
         const double k = static_cast<double>(w.anneau(0.3).size());
         return valeurs_main{a, nan, a - k * 150e-6, a - k * 150e-6 + 15 * k * 150e-6};
       }},
      {"plaques", tous, false,
       [=](const ecriture_symetrie& w) {
         return "CHAR K TITR 'k' MATE S355S " + w.part() + w.points(0.2, 501) + w.plaques(501) + "FIN_CHAR ";
       },
       [=](const ecriture_symetrie&) { return valeurs_main{12 * 2 * 0.2 * std::sin(pi / 12) * 0.01, nan, nan, nan}; }},
      disposition("disposition tout autour", "PERI STRI"),
      disposition("disposition inferieure", "INFE STRI DEVI 30"),
  };
}

// A section of one symmetry about (cy, cz), on its axes.
struct repere_symetrie {
  symetrie_part s;
  double cy, cz;
};

void PrintTo(const repere_symetrie& r, std::ostream* os) {
  *os << "SYME " << r.s.syme << " autour de (" << r.cy << ", " << r.cz << ")";
}

class FaiseursSousSymetrie : public testing::TestWithParam<repere_symetrie> {};

// Every point maker in every kind of zone, each zone given by its part
// ("PART") or whole, in sections of symmetry Y, Z and YZ, about the origin
// and 1E5 m away along the axis: the characteristics of each section, as
// printed, are those of the same points written whole with POIN (in full
// digits) in a section without symmetry, and the hand values of the rings:
// a regular polygon of 12 corners of radius 0.4 (area 3 r^2 = 0.48, its
// inertia above), less a hollow of radius 0.2; a ring of 12 bars of 20 mm
// (24 for a ring of lines, DROI), 15 times their area in the homogenised
// area; ducts of 60 mm off the net area; tendons of 150 mm2; 12 plates of
// 10 mm on the chords 2 r sin 15 deg of a ring of radius 0.2. A circle
// (CERC) is whole; the part of one is refused (next test).
TEST_P(FaiseursSousSymetrie, CaracteristiquesDesPointsEcritsEntiers) {
  const repere_symetrie r = GetParam();
  // One run for all the sections of this symmetry and place.
  struct section_attendue {
    std::string nom, reference, quoi;
    valeurs_main main;
  };
  std::string commandes;
  std::vector<section_attendue> attendues;
  const std::vector<genre_zone> genres = genres_de_zones();
  for (std::size_t g = 0; g < genres.size(); ++g) {
    for (const faiseur f : genres[g].faiseurs) {
      const std::string racine = "G" + std::to_string(g) + nom_faiseur(f);
      ecriture_symetrie w{r.s, f, false, true, genres[g].rond, r.cy, r.cz};
      commandes += w.section(racine + "R", genres[g].corps(w));
      w.reference = false;
      for (const bool partielle : {false, true}) {
        if (partielle && f == faiseur::cerc) continue;
        w.partielle = partielle;
        const std::string nom = racine + (partielle ? "P" : "E");
        commandes += w.section(nom, genres[g].corps(w));
        attendues.push_back({nom, racine + "R",
                             std::string(genres[g].nom) + " par " + nom_faiseur(f) + (partielle ? " PART" : ""),
                             genres[g].main(w)});
      }
    }
  }
  const execution_vek e = executer_vek(materiaux + en_lignes(commandes) + "EDIT SECT TOUT");
  attendre_execution_normale(e);
  for (const char* arret : {"ARRET PREMATURE", "Vector_"}) {
    EXPECT_EQ(e.console.find(arret), std::string::npos) << e.console;
    EXPECT_EQ(e.err.find(arret), std::string::npos) << e.err;
  }
  for (const section_attendue& a : attendues) {
    SCOPED_TRACE(a.quoi);
    const std::string note = note_de_section(e.txt, a.nom);
    ASSERT_FALSE(note.empty()) << a.nom;
    attendre_memes_caracteristiques(note, note_de_section(e.txt, a.reference));
    const struct {
      const std::string* titre;
      const std::string* etiquette;
      double valeur;
    } mains[] = {{&brutes, &aire_m2, a.main.brute},
                 {&brutes, &inertie_y, a.main.inertie},
                 {&nettes, &aire_m2, a.main.nette},
                 {&homogeneisees, &aire_m2, a.main.homogeneisee}};
    for (const auto& m : mains)
      if (!std::isnan(m.valeur))
        attendre_proche(caracteristique(note, *m.titre, *m.etiquette), m.valeur, a.quoi.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(SaisiesSection, FaiseursSousSymetrie,
                         testing::Values(repere_symetrie{symetrie_y, 0, 0}, repere_symetrie{symetrie_z, 0, 0},
                                         repere_symetrie{symetrie_yz, 0, 0}, repere_symetrie{symetrie_y, 1e5, 0},
                                         repere_symetrie{symetrie_z, 0, 1e5}),
                         [](const testing::TestParamInfo<repere_symetrie>& i) {
                           return std::string("Syme") + i.param.s.syme + (i.param.cy + i.param.cz > 0 ? "Loin" : "");
                         });

// Sections refused under each symmetry by a command error alone, with no
// internal stop after it: the part of a circle (CERC), mirrored onto itself;
// groups of two bars laid by ARC from the axis, each group's bars mirrored
// onto the other's; a point at the place of the arc's second corner; an
// automatic layout given by its part, the bars of the whole outline
// mirrored onto themselves; a bar of 20 mm 4 mm from the axis, its image 8
// mm away, the centre of each in the other (as the two written whole are).
TEST(SaisiesSection, FaiseursSousSymetrieRefus) {
  for (const symetrie_part& s : {symetrie_y, symetrie_z, symetrie_yz}) {
    const ecriture_symetrie w{s, faiseur::arc, true};
    ecriture_symetrie cercle = w;
    cercle.f = faiseur::cerc;
    const auto contour = [&](const std::string& dedans) {
      return w.section("S", "CONT B TITR 'b' MATE C30S PART " + w.points(0.4, 1) + dedans + "FIN_CONT ");
    };
    const auto barres = [&](const std::string& points) {
      return contour("FERR F TITR 'f' MATE HAS DIAM 20 PART POIN " + points + "FIN_POIN FIN_FERR ");
    };
    const point_yz coin = w.sur_cercle(0.4, s.debut + ecriture_symetrie::pas);
    const double a = s.debut * 3.141592653589793 / 180;
    const point_yz axe = w.sur_cercle(0.3, s.debut);
    const point_yz pres_de_l_axe = {axe.y - 0.004 * std::sin(a), axe.z + 0.004 * std::cos(a)};
    const std::string coincidence = " Existe deja geometriquement dans la zone : ";
    const struct {
      const char* quoi;
      std::string commandes;
      std::string morceau;  // of every error line
      bool seule;           // the error is that one line
    } cas[] = {
        {"cercle partiel", cercle.section("S", "CONT B TITR 'b' MATE C30S PART " + cercle.points(0.4, 1) + "FIN_CONT "),
         coincidence + "B sous le numero : ", false},
        {"groupes d un arc depuis l axe", barres(w.arc(0.3, s.debut, s.fin, w.coins(), 201, " GROU 2")),
         coincidence + "F sous le numero : ", false},
        {"point au coin de l arc",
         w.section("S", "CONT B TITR 'b' MATE C30S PART POIN " + w.arc(0.4, s.debut, s.fin, w.coins(), 1) +
                            "NUME 50 Y " + en_double(coin.y) + " Z " + en_double(coin.z) + " FIN_POIN FIN_CONT "),
         "      - le point 50" + coincidence + "B sous le numero : 2 (Distance:0.0000)", true},
        {"disposition partielle", contour("FERR F TITR 'f' MATE HAS PART OPTI DISP PERI STRI FIN_OPTI FIN_FERR "),
         coincidence + "F sous le numero : ", false},
        {"barre sur son image",
         barres("NUME 201 Y " + en_double(pres_de_l_axe.y) + " Z " + en_double(pres_de_l_axe.z) + " "),
         coincidence + "F sous le numero : ", false},
    };
    for (const auto& c : cas) {
      SCOPED_TRACE(testing::Message() << c.quoi << " sous SYME " << s.syme);
      const execution_vek e = executer_vek(materiaux + en_lignes(c.commandes) + "EDIT SECT S");
      EXPECT_EQ(e.statut, 1) << e.console;
      const std::vector<std::string> erreurs = erreurs_de(lignes_de(e.err));
      ASSERT_FALSE(erreurs.empty()) << e.err;
      for (const std::string& l : erreurs) EXPECT_NE(l.find(c.morceau), std::string::npos) << l;
      if (c.seule) {
        EXPECT_EQ(erreurs, std::vector<std::string>{c.morceau});
      }
      EXPECT_EQ(lignes_avec(e.err, " Erreur de commande").size(), 1u) << e.err;
      for (const char* arret : {"ARRET PREMATURE", "PREVENIR LE GESTIONNAIRE", "Vector_"}) {
        EXPECT_EQ(e.console.find(arret), std::string::npos) << e.console;
        EXPECT_EQ(e.err.find(arret), std::string::npos) << e.err;
      }
    }
  }
}
}  // namespace
