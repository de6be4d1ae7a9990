// Extreme values, insertion sorts, tabulated and Fourier-series values, and
// the keyed values of a communication file.
#include <algorithm>
#include <cmath>
#include <string>

#include "containers/uti_divers.hpp"
#include "containers/uti_divers_interne.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {

using std::size_t;

// The running extreme of the first `lglis` values: `garder(x, courant)` tells whether x replaces it.
template <class T, class Garder>
T loc_extreme(std::span<const T> liste, int lglis, std::string_view nom, Garder garder) {
  const size_t k = uti_compte_verifie(lglis, liste.size(), nom);
  // An empty list yields 0, which the caller cannot tell from a real extreme of 0.
  if (k == 0) return T(0);
  // Starting from the first element rather than from 0 keeps lists of one sign right. A NaN
  // further on is passed over because comparisons with it are false; for the same reason a NaN in
  // first place stays the result.
  T r = liste[0];
  for (size_t i = 0; i < k; ++i)
    if (garder(liste[i], r)) r = liste[i];
  return r;
}

template <class T>
T loc_mini(std::span<const T> liste, int lglis, std::string_view nom) {
  return loc_extreme(liste, lglis, nom, [](T x, T r) { return x <= r; });
}

template <class T>
T loc_maxi(std::span<const T> liste, int lglis, std::string_view nom) {
  return loc_extreme(liste, lglis, nom, [](T x, T r) { return x >= r; });
}

// Binary insertion of each element into the sorted head; `plus_grand(a, b)`
// tells whether a goes after b.
template <class T, class PlusGrand>
void loc_tri_insertion(std::span<T> tablo, int taille, std::string_view nom, PlusGrand plus_grand) {
  const size_t n = uti_compte_verifie(taille, tablo.size(), nom);
  for (size_t k = 2; k <= n; ++k) {
    const T kelt = tablo[k - 1];
    // lb = 0 stands for "before the first element" and ihb = k for the slot kelt already occupies.
    // For the head 2 5 8 and kelt = 5, k is 4: the middle 2 holds 5, not greater, so lb = 2; the
    // middle 3 holds 8, so ihb = 3. The 8 moves up and kelt takes position 3, behind its equal.
    size_t lb = 0, ihb = k;  // positions from 1: tablo(lb) <= kelt < tablo(ihb)
    while (ihb - lb >= 2) {
      const size_t milieu = (lb + ihb) / 2;
      // An equal element sends the search to the right, so equal values keep their input order.
      if (plus_grand(tablo[milieu - 1], kelt))
        ihb = milieu;
      else
        lb = milieu;
    }
    // Shifting from the top down copies each value before its slot is overwritten. ihb is at least
    // 1, so the unsigned j stops before it could wrap below 0.
    for (size_t j = k - 1; j >= ihb; --j) tablo[j] = tablo[j - 1];
    tablo[ihb - 1] = kelt;
  }
}

// tab holds nvalt pairs (abscissa, value), with abscissae in ascending order. Values are
// interpolated linearly between pairs and held constant outside the table: for {0, 10, 2, 20}, x =
// 0.5 gives 10 + 0.5 * 10 / 2 = 12.5 and x = 3 gives 20.
template <class T>
T loc_valeur_tabulee(std::span<const T> tab, int nvalt, T x, std::string_view nom) {
  if (nvalt < 1) return T(0);
  const size_t n = static_cast<size_t>(nvalt);
  uti_exiger_taille(2 * n, tab.size(), nom);
  // Each comparison below is false for a NaN, which would otherwise fall through to the final 0
  // and hide the bad input.
  if (std::isnan(x)) return x;
  if (x < tab[0]) return tab[1];
  if (x > tab[2 * (n - 1)]) return tab[2 * (n - 1) + 1];
  for (size_t i = 0; i + 1 < n; ++i) {
    const T t1 = tab[2 * i], r1 = tab[2 * i + 1], t2 = tab[2 * i + 2], r2 = tab[2 * i + 3];
    if (t1 <= x && x <= t2) return r1 + (x - t1) * (r2 - r1) / (t2 - t1);
  }
  return T(0);
}

// The first pair holds the period and the constant term; pair k then holds the cosine and sine
// coefficients of harmonic k, so nvalt pairs give nvalt - 1 harmonics. For {4, 1, 2, 3} and x = 1,
// theta is a quarter turn and the result is 1 + 2 * 0 + 3 * 1 = 4, up to rounding. The period must
// not be 0 once there is a harmonic.
template <class T>
T loc_valeur_fourier(std::span<const T> tab, int nvalt, T x, T deux_pi, std::string_view nom) {
  if (nvalt < 1) return T(0);
  const size_t n = static_cast<size_t>(nvalt);
  uti_exiger_taille(2 * n, tab.size(), nom);
  const T periode = tab[0];
  T r = tab[1];
  for (size_t k = 1; k < n; ++k) {
    const T theta = (x * (static_cast<T>(k) * deux_pi)) / periode;
    r = r + tab[2 * k] * std::cos(theta);
    r = r + tab[2 * k + 1] * std::sin(theta);
  }
  return r;
}

}  // namespace

double uti_valeur_mini_d(std::span<const double> liste, int lglis) {
  return loc_mini(liste, lglis, "UTI_VALEUR_MINI_D");
}
float uti_valeur_mini_s(std::span<const float> liste, int lglis) { return loc_mini(liste, lglis, "UTI_VALEUR_MINI_S"); }
int uti_valeur_mini_e(std::span<const int> liste, int lglis) { return loc_mini(liste, lglis, "UTI_VALEUR_MINI_E"); }
double uti_valeur_maxi_d(std::span<const double> liste, int lglis) {
  return loc_maxi(liste, lglis, "UTI_VALEUR_MAXI_D");
}
float uti_valeur_maxi_s(std::span<const float> liste, int lglis) { return loc_maxi(liste, lglis, "UTI_VALEUR_MAXI_S"); }
int uti_valeur_maxi_e(std::span<const int> liste, int lglis) { return loc_maxi(liste, lglis, "UTI_VALEUR_MAXI_E"); }

void uti_trier_liste_entiers(std::span<int> tablo, int taille) {
  uti_int_ligne_console("Debut TRI_E");
  // Comparing directly, rather than through a - b, avoids integer overflow for values of opposite
  // sign.
  loc_tri_insertion(tablo, taille, "UTI_TRIER_LISTE_ENTIERS", [](int a, int b) { return a > b; });
  uti_int_ligne_console("Fin TRI_E");
}

void uti_trier_liste_reels(std::span<double> tablo, int taille) {
  uti_int_ligne_console("Debut TRI_R");
  // Values that differ by no more than uti_epsilon_reel_double count as equal and are not
  // reordered.
  loc_tri_insertion(tablo, taille, "UTI_TRIER_LISTE_REELS",
                    [](double a, double b) { return a - b > uti_epsilon_reel_double; });
  uti_int_ligne_console("Fin TRI_R");
}

double uti_valeur_tabulee_d(std::span<const double> tab, int nvalt, double x) {
  return loc_valeur_tabulee(tab, nvalt, x, "UTI_VALEUR_TABULEE_D");
}
float uti_valeur_tabulee_s(std::span<const float> tab, int nvalt, float x) {
  return loc_valeur_tabulee(tab, nvalt, x, "UTI_VALEUR_TABULEE_S");
}

double uti_valeur_fourier_d(std::span<const double> tab, int nvalt, double x) {
  return loc_valeur_fourier(tab, nvalt, x, 6.283185307179586, "UTI_VALEUR_FOURIER_D");
}
float uti_valeur_fourier_s(std::span<const float> tab, int nvalt, float x) {
  return loc_valeur_fourier(tab, nvalt, x, 6.2831855f, "UTI_VALEUR_FOURIER_S");
}

// Scans from the start of the unit, so the first matching record wins whatever was read before.
// codret is 0 when found, with the unit left just after that record, and 1 at end of file, with
// the unit rewound. valeur is rewritten for each record read, so it means something only when
// codret is 0.
void uti_lecture_fichier_communication_chaine(int unite, std::string_view ident, chaine_vue valeur, int& codret) {
  constexpr std::string_view nom = "UTI_LECTURE_FICHIER_COMMUNICATION_CHAINE";
  constexpr size_t longueur_ident = 80;
  // Both identifiers are cut to 80 characters before the comparison, so a difference beyond that
  // length does not count.
  const std::string_view cherche = ident.substr(0, std::min(ident.size(), longueur_ident));
  plt_rembobiner(unite);
  valeur.affecter("");
  std::string enreg;
  for (;;) {
    const int code = plt_lire(unite, enreg);
    if (code == plt_fin_fichier) {
      codret = 1;
      plt_rembobiner(unite);
      return;
    }
    // codret reports only found or end of file; other read codes go to the console and to
    // uti_arret_premature.
    if (code != 0) {
      plt_ecrire(plt_unite_console,
                 (fmt_libre() << nom << " : lecture impossible sur l'unite" << unite).texte());
      uti_arret_premature(nom);
    }
    const auto items = plt_elements_liste(enreg, 2);
    // An item can be absent even when the list has an entry for it, hence the test before
    // dereferencing.
    const std::string identifiant = items.empty() || !items[0] ? std::string() : *items[0];
    // Each record gives its own value: a record without one leaves it blank.
    valeur.affecter(items.size() < 2 || !items[1] ? std::string_view() : std::string_view(*items[1]));
    const std::string_view id = std::string_view(identifiant).substr(0, std::min(identifiant.size(), longueur_ident));
    if (egal_blancs(id, cherche)) {
      codret = 0;
      return;
    }
  }
}
