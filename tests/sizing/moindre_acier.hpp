// The least steel of a reinforced-concrete section at the ultimate limit
// state, found by a model of the tests' own, apart from the program's sizing:
// an exact section (a concrete outline integrated edge by edge, bars as
// points), the check of a load case over the strain planes within the
// materials' bounds, and a least-area search over the fills of the zones.
// It calls nothing of the program.
#pragma once

#include <array>
#include <vector>

using point_yz = std::array<double, 2>;  // (y, z), m
using efforts_3 = std::array<double, 3>;  // (N, My, Mz): MN, MN.m; compression positive

// Parabola-rectangle concrete at the ultimate limit state, EN 1992-1-1 3.1.7 (3.17), n = 2.
struct beton_elu {
  double fcd;      // design strength, MPa
  double eps_c2;   // strain at the top of the parabola
  double eps_cu2;  // largest strain (upper bound of the plane)
};

// Perfectly plastic reinforcing steel at the ultimate limit state (horizontal top branch).
struct acier_elu {
  double fyd;       // design yield stress, MPa
  double es;        // modulus, MPa
  double eps_ud;    // largest tensile strain (lower bound -eps_ud)
  bool comprime;    // the bars carry compression ("CONF OUI")
};

// Ordinary concrete (fck < 50 MPa) at 28 days: αcc = 1, γc = 1.5, εc2 = 2 ‰,
// εcu2 = 3.5 ‰ (EN 1992-1-1 Table 3.1), the strains as the program holds them
// in single precision.
beton_elu beton_elu_ec(double fck);

// Steel of class A of yield strength fyk: γs = 1.15, Es = 200000 MPa,
// εuk = 2.5 % (EN 1992-1-1 Annex C), the factor and the strain in single precision.
acier_elu acier_elu_classe_a(double fyk, bool comprime);

// σ(ε) of the parabola-rectangle, MPa: 0 in tension, the parabola to εc2, then fcd.
double contrainte_beton(const beton_elu& b, double eps);

// σ(ε) of the steel, MPa: Es ε within ±fyd; 0 in compression without "CONF OUI".
double contrainte_acier(const acier_elu& a, double eps);

// Bars of one zone: one point per bar, the area of one bar, the steel; a zone
// that is not sizeable keeps the fill 1.
struct zone_barres {
  std::vector<point_yz> barres;
  double aire_barre;  // m2
  acier_elu acier;
  bool dimensionnable = true;
};

// One concrete outline (counter-clockwise) holding zones of bars.
struct section_ba {
  std::vector<point_yz> contour;
  beton_elu beton;
  std::vector<zone_barres> zones;
};

// Strain plane: ε(y, z) = ex + ry z − rz y.
struct plan_deformation {
  double ex, ry, rz;
};

// Steel area of zone z at fill 1, m2.
double aire_zone(const section_ba& s, int z);

// Steel area of the sizeable zones at the fills c (one per zone), m2.
double aire_acier(const section_ba& s, const std::vector<double>& c);

// Forces of the section under a plane at the fills c, about the origin of the coordinates.
efforts_3 efforts_section(const section_ba& s, const std::vector<double>& c, const plan_deformation& p);

// Margin of a load case at the fills c: at least 0 when a plane within the
// bounds (every vertex of the outline at most εcu2, every bar of a zone whose
// fill is not 0 at least −εud) carries the case, negative otherwise; at the
// boundary, the fraction of its distance that the case lies inside (or
// outside) the resistance of the section at its normal force.
double marge_cas(const section_ba& s, const std::vector<double>& c, const efforts_3& cas);

// The least margin over the cases.
double marge_cas_tous(const section_ba& s, const std::vector<double>& c, const std::vector<efforts_3>& cas);

// The plane at the boundary of the bounds that carries the normal force n
// (MN) at the fills c, strained most towards the direction of angle `angle`
// (rad, from y towards z): its largest concrete strain εcu2 or its smallest
// bar strain −εud. So the forces of the plane are those of the resistance of
// the section at n about the axis at right angles to that direction.
plan_deformation plan_limite(const section_ba& s, const std::vector<double>& c, double angle, double n);

// The least steel found: the fills of the zones and the area they give (m2).
struct moindre_acier {
  std::vector<double> remplissages;
  double aire;
};

// The least steel over the fills of the sizeable zones such that every case
// holds, to the relative precision given (1e-5: a hundred-thousandth of the
// area). A grid over the shares of the steel between the zones (multiples of
// 1/8 for two zones, 1/6 for three, 1/4 for four), each point scaled until
// every case holds; from the two least, steps of the programme linearised on
// the margins of the cases within a radius, each step's fills scaled until
// every case holds, the radius doubled after a step that saves steel and
// quartered otherwise, down to the precision.
moindre_acier rechercher_moindre_acier(const section_ba& s, const std::vector<efforts_3>& cas,
                                       double precision = 1e-5);

// The smallest factor t (to the relative precision given) such that every
// case holds at the fills t·c, c giving some steel; 0 when the cases hold
// without steel in the zones of c.
double facteur_minimal(const section_ba& s, const std::vector<double>& c, const std::vector<efforts_3>& cas,
                       double precision = 1e-9);
