/*
 * Gathers the fatal check and the numeric helpers that calling code relies on. A failed check
 * writes its message, then takes the shared stop path, which ends the run with status 1. Values as
 * written travel with their possible rounding error: the operators accumulate it, the comparison
 * uses it as a tolerance, and the bound and order functions build on that comparison to choose the
 * number to compute with. That number replaces the value read through one function, which also
 * reports a change to the echo. The sorts share one in-place routine working on copies, and the
 * geometric and root searches answer the largest double when they find nothing.
 */
#include "containers/uef_utilit.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>

#include "containers/uti_divers_interne.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"

namespace {

constexpr double loc_grand = std::numeric_limits<double>::max();
constexpr int loc_non_trouve = 2147483647;

void loc_ligne(std::string_view texte) {
  plt_ecrire(plt_unite_console, (fmt_libre() << texte).texte());
}

[[noreturn]] void loc_arret_premature() {
  loc_ligne(" ARRET PREMATURE : PREVENIR LE GESTIONNAIRE");
  plt_arreter(1);
}

// Exponent e of x = f * 2**e with 0.5 <= |f| < 1 (0 for 0); false for an infinite or undefined x.
bool loc_exposant(double x, int& e) {
  // std::frexp leaves the exponent unspecified for an infinite or undefined argument, so these are
  // turned away first.
  if (!std::isfinite(x)) return false;
  std::frexp(x, &e);
  return true;
}

// A value as written computed from terms that may be off by `arrondi`: it may
// be off by that and by its own rounding, the spacing of the doubles at it.
uef_ecrit loc_resultat_ecrit(double valeur, double arrondi) {
  const double a = std::abs(valeur);
  // Spacing is measured upwards: at 1.0 it is about 2.2E-16. An infinite value gets 0, since the
  // subtraction would otherwise give minus infinity as the error. The result carries no term
  // number, because a computed value no longer stands for one term read.
  const double espacement = std::isfinite(a) ? std::nextafter(a, loc_grand) - a : 0.0;
  return {valeur, arrondi + espacement};
}

// Sorts `valeurs` in place by moving the smallest and the largest of the part
// still to be placed to its two ends; `positions` follow the values.
template <class T>
void loc_trier(std::vector<T>& valeurs, std::vector<int>& positions, bool croissant) {
  const int n = static_cast<int>(valeurs.size());
  auto echanger = [&](int a, int b) {
    std::swap(valeurs[a], valeurs[b]);
    std::swap(positions[a], positions[b]);
  };
  // Each pass settles both ends, so the work grows with the square of the size. Ascending {3,1,2}:
  // the smallest, 1, goes to the front and gives {1,3,2}; the largest, 3, was at the front and is
  // now at index 1, so the correction of `queue` sends it to the end: {1,2,3}. Equal values may
  // change order: the positions of {5,5} come out as 2, 1.
  for (int deb = 0, fin = n - 1; deb < fin; ++deb, --fin) {
    int imin = deb, imax = deb;
    for (int i = deb + 1; i <= fin; ++i) {
      if (valeurs[i] < valeurs[imin]) imin = i;
      if (valeurs[i] > valeurs[imax]) imax = i;
    }
    const int tete = croissant ? imin : imax;
    int queue = croissant ? imax : imin;
    echanger(deb, tete);
    if (queue == deb) queue = tete;  // the value for the end moved with the exchange
    echanger(fin, queue);
  }
}

template <class T>
std::vector<T> loc_tri(std::span<const T> v, bool croissant) {
  std::vector<T> valeurs(v.begin(), v.end());
  // Unused in the result, but loc_trier swaps positions along with values, so it needs the same
  // size.
  std::vector<int> positions(v.size());
  loc_trier(valeurs, positions, croissant);
  return valeurs;
}

template <class T>
std::vector<int> loc_index(std::span<const T> v, bool croissant) {
  std::vector<T> valeurs(v.begin(), v.end());
  std::vector<int> positions(v.size());
  std::iota(positions.begin(), positions.end(), 1);
  loc_trier(valeurs, positions, croissant);
  return positions;
}

template <class T>
int loc_localiser(T v, std::span<const T> t) {
  // Equality is exact, so an undefined value matches nothing, not even itself, and yields the
  // not-found number, as an empty list does.
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == v) return static_cast<int>(i) + 1;
  return loc_non_trouve;
}

}  // namespace

void uef_assert(bool assertion, std::string_view message) {
  if (assertion) return;
  loc_ligne(message);
  loc_arret_premature();
}

void uef_avertissement(std::string_view message) {
  loc_ligne("Avertissement:");
  loc_ligne(std::string("  -") + std::string(message));
}

void uef_traiter_erreur_numerique(std::string_view routine, std::string_view message) {
  if (!uef_glo_stopper_si_erreur_numerique) return;
  plt_ecrire(plt_unite_console, (fmt_libre() << "     - Erreur numerique dans :" << routine).texte());
  plt_ecrire(plt_unite_console, (fmt_libre() << "     - Message :" << message).texte());
  loc_arret_premature();
}

// Wraps past the largest integer, as the machine does.
int uef_pp(int& v) {
  // The addition is done unsigned because signed overflow is undefined: 2147483647 becomes
  // -2147483648.
  v = static_cast<int>(static_cast<std::uint32_t>(v) + 1u);
  return v;
}

double uef_double_conditionne(bool condition, double vtrue, double vfalse) {
  return condition ? vtrue : vfalse;
}

int uef_entier_conditionne(bool condition, int vtrue, int vfalse) { return condition ? vtrue : vfalse; }

bool uef_multiplication_vecteurs_licite(std::span<const double> vecteur_num,
                                        std::span<const double> vecteur_den, double exposant_max) {
  // The size of vecteur_num drives the loop, so vecteur_den must be at least as long. An empty
  // vecteur_num gives true.
  for (std::size_t i = 0; i < vecteur_num.size(); ++i) {
    int en = 0, ed = 0;
    if (!loc_exposant(vecteur_num[i], en) || !loc_exposant(vecteur_den[i], ed)) return false;
    if (!(static_cast<double>(en + ed) > exposant_max)) return false;
  }
  return true;
}

bool uef_division_vecteurs_licite(std::span<const double> vecteur_num,
                                  std::span<const double> vecteur_den, double exposant_max) {
  for (std::size_t i = 0; i < vecteur_num.size(); ++i) {
    // Exponents follow the 0.5 to 1 convention of loc_exposant: 8 has 4 and 2 has 2, so 8 over 2
    // is judged on 2, although the quotient 4 itself has exponent 3.
    int en = 0, ed = 0;
    if (!loc_exposant(vecteur_num[i], en) || !loc_exposant(vecteur_den[i], ed)) return false;
    if (!(static_cast<double>(en - ed) <= exposant_max)) return false;
  }
  return true;
}

uef_ecrit operator+(uef_ecrit a, uef_ecrit b) { return loc_resultat_ecrit(a.valeur + b.valeur, a.arrondi + b.arrondi); }

uef_ecrit operator-(uef_ecrit a, uef_ecrit b) { return loc_resultat_ecrit(a.valeur - b.valeur, a.arrondi + b.arrondi); }

// The absolute value keeps the possible error positive under a negative factor.
uef_ecrit operator*(double k, uef_ecrit a) { return loc_resultat_ecrit(k * a.valeur, std::abs(k) * a.arrondi); }

uef_ecrit operator/(uef_ecrit a, double k) { return loc_resultat_ecrit(a.valeur / k, a.arrondi / std::abs(k)); }

int uef_comparer_ecrits(uef_ecrit a, uef_ecrit b) {
  // Tested before the difference, since two equal infinities would subtract to an undefined value.
  // Equality within tolerance is not transitive: a may equal b and b equal c while a is below c.
  if (a.valeur == b.valeur) return 0;
  if (std::isfinite(a.valeur) && std::isfinite(b.valeur) &&
      std::abs(a.valeur - b.valeur) <= a.arrondi + b.arrondi)
    return 0;
  return a.valeur < b.valeur ? -1 : 1;
}

bool uef_dans_bornes_ecrit(uef_ecrit ecrit, uef_borne_option min, uef_borne_option max) {
  // Needed first: uef_comparer_ecrits answers 1 for an undefined value, which would pass any lower
  // bound.
  if (std::isnan(ecrit.valeur)) return false;
  if (min) {
    const int c = uef_comparer_ecrits(ecrit, min->valeur);
    if (c < 0 || (c == 0 && !min->atteinte)) return false;
  }
  if (max) {
    const int c = uef_comparer_ecrits(ecrit, max->valeur);
    if (c > 0 || (c == 0 && !max->atteinte)) return false;
  }
  return true;
}

// Expects a value already accepted by uef_dans_bornes_ecrit. With the bound ">= 0", a value read
// as -3E-8 and written as -1E-17, off by 2E-16, gives 0; one read as 0.5 comes back unchanged.
double uef_valeur_dans_bornes(double lu, uef_ecrit ecrit, uef_borne_option min, uef_borne_option max) {
  const auto au_dessus = [](double v, const uef_borne& b) { return b.atteinte ? v >= b.valeur : v > b.valeur; };
  const auto au_dessous = [](double v, const uef_borne& b) { return b.atteinte ? v <= b.valeur : v < b.valeur; };
  if ((!min || au_dessus(lu, *min)) && (!max || au_dessous(lu, *max))) return lu;
  // Accepted as written, a value lies past a bound by no more than it may be
  // off by, and only past one it may reach: it is at that bound.
  double v = ecrit.valeur;
  if (min && v < min->valeur) v = min->valeur;
  if (max && v > max->valeur) v = max->valeur;
  return v;
}

void uef_calculer(double& lu, uef_ecrit ecrit, double valeur) {
  // The comparison must precede the assignment, or no change would be seen and the echo would not
  // be told.
  if (valeur != lu) and_echo_valeur(ecrit.terme, valeur);
  lu = valeur;
}

bool uef_borner(double& lu, uef_ecrit ecrit, uef_borne_option min, uef_borne_option max) {
  if (!uef_dans_bornes_ecrit(ecrit, min, max)) return false;
  uef_calculer(lu, ecrit, uef_valeur_dans_bornes(lu, ecrit, min, max));
  return true;
}

void uef_ordonner_comme_ecrits(uef_valeur_paire premiere, uef_valeur_paire seconde) {
  // A value as written brought within the bounds of `v`: onto the bound it lies past.
  const auto borner = [](const uef_valeur_paire& v, double x) {
    // The same number is passed as read and as written, so it comes back unchanged or moved to the
    // bound it lies past.
    return uef_valeur_dans_bornes(x, uef_ecrit(x), v.min, v.max);
  };
  // Writes through the references, so the order of the values read, taken below, is that of the
  // bounded values. The values as written stay untouched.
  for (uef_valeur_paire* v : {&premiere, &seconde})
    uef_calculer(v->lu, v->ecrit, uef_valeur_dans_bornes(v->lu, v->ecrit, v->min, v->max));
  const int ecrit = uef_comparer_ecrits(premiere.ecrit, seconde.ecrit);
  const int lu = premiere.lu < seconde.lu ? -1 : (premiere.lu > seconde.lu ? 1 : 0);
  if (ecrit == 0) {
    // The bounds of `seconde` are applied last and prevail should the two ranges not overlap.
    const double une = borner(seconde, borner(premiere, premiere.ecrit.valeur));
    uef_calculer(premiere.lu, premiere.ecrit, une);
    uef_calculer(seconde.lu, seconde.ecrit, une);
  } else if (lu != ecrit) {
    // Written 1.0 and 1.00000001 but both read as 1.0, the pair has order -1 as written and 0 as
    // read, so each goes back to its written value.
    uef_calculer(premiere.lu, premiere.ecrit, borner(premiere, premiere.ecrit.valeur));
    uef_calculer(seconde.lu, seconde.ecrit, borner(seconde, seconde.ecrit.valeur));
  }
}

int uef_localisation_entier(int v, std::span<const int> t) { return loc_localiser(v, t); }

int uef_localisation_double(double v, std::span<const double> t) { return loc_localiser(v, t); }

double uef_distance_points(std::span<const double> v1, std::span<const double> v2) {
  // The number of coordinates comes from v1 alone; v2 must be at least as long.
  return uti_int_racine_somme_carres<double>(v1.size(), [&](std::size_t i) { return v1[i] - v2[i]; });
}

uef_point2 uef_point_intersection_segments(uef_point2 a, uef_point2 b, uef_point2 c, uef_point2 d) {
  const uef_point2 aucun{loc_grand, loc_grand};
  const double ix = b.x - a.x, iy = b.y - a.y;
  const double jx = d.x - c.x, jy = d.y - c.y;
  const double det = ix * jy - iy * jx;
  // Zero-length segments and overlapping ones on the same line also end here, without a meeting
  // point.
  if (std::fabs(det) <= std::numeric_limits<double>::min()) return aucun;
  // Solves a + s*(b-a) = c + t*(d-c); both parameters must lie in 0 to 1 for the point to be on
  // both segments. For (0,0)-(2,2) and (0,2)-(2,0), det is -8 and s = t = 0.5, giving (1,1).
  const double t = (iy * (c.x - a.x) - ix * (c.y - a.y)) / det;
  const double s = (jy * (c.x - a.x) - jx * (c.y - a.y)) / det;
  if (t >= 0.0 && t <= 1.0 && s >= 0.0 && s <= 1.0) return {a.x + s * ix, a.y + s * iy};
  return aucun;
}

uef_point2 uef_point_intersection_lignes(uef_point2 p1, uef_point2 t1, uef_point2 p2, uef_point2 t2) {
  const double det = t1.x * t2.y - t1.y * t2.x;
  if (det == 0.0) return {loc_grand, loc_grand};
  // The directions need not have unit length, as s scales with t1. From (0,0) along (1,0) and
  // (3,-1) along (0,2), det is 2 and s is 3, giving (3,0).
  const double s = ((p2.x - p1.x) * t2.y - (p2.y - p1.y) * t2.x) / det;
  return {p1.x + s * t1.x, p1.y + s * t1.y};
}

double uef_racine_fonction(const std::function<double(double)>& fonction, double x_debut,
                           double x_fin, int nb_iterations_maxi, double eps_residu) {
  double x = (x_debut + x_fin) / 2.0;
  for (int i = 0; i < nb_iterations_maxi; ++i) {
    const double dx = fonction(x);
    // The interval is checked only here; earlier steps may leave it and return. The last step is
    // not added: with step (4-x)/2 on [0,4] and eps_residu 0.3, x goes 2, 3, 3.5 and 3.5 is
    // returned.
    if (dx < eps_residu) return (x_debut <= x && x <= x_fin) ? x : loc_grand;
    x += dx;
  }
  return loc_grand;
}

std::vector<int> uef_tri_ordre_croissant_entier(std::span<const int> v) { return loc_tri(v, true); }
std::vector<double> uef_tri_ordre_croissant_double(std::span<const double> v) { return loc_tri(v, true); }
std::vector<int> uef_tri_ordre_decroissant_entier(std::span<const int> v) { return loc_tri(v, false); }
std::vector<double> uef_tri_ordre_decroissant_double(std::span<const double> v) { return loc_tri(v, false); }
// Entry k of an index sort is the original position of the k-th value: ascending {30,10,20} gives
// {2,3,1}.
std::vector<int> uef_index_croissant_entier(std::span<const int> v) { return loc_index(v, true); }
std::vector<int> uef_index_croissant_double(std::span<const double> v) { return loc_index(v, true); }
std::vector<int> uef_index_decroissant_entier(std::span<const int> v) { return loc_index(v, false); }
std::vector<int> uef_index_decroissant_double(std::span<const double> v) { return loc_index(v, false); }
