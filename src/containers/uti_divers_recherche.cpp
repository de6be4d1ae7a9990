// Searches, ranks, counts and the ascending sort of arrays.
#include <cstdint>
#include <limits>
#include <utility>

#include "containers/uti_divers.hpp"

namespace {

// Position of the last extreme of the first `lglis` values: `garder(x, courant)`
// tells whether x replaces the running extreme.
template <class T, class Garder>
int loc_rang_extreme(std::span<const T> liste, int lglis, std::string_view nom, Garder garder) {
  // uti_compte_verifie turns a zero or negative lglis into 0, so the result is rank 0, and refuses
  // a count larger than the span.
  const std::size_t k = uti_compte_verifie(lglis, liste.size(), nom);
  if (k == 0) return 0;
  T courant = liste[0];
  int rang = 0;
  // Starting at index 0 compares the first value with itself; the inclusive tests of the callers
  // then set rang to 1, so 0 stays reserved for an empty list.
  for (std::size_t i = 0; i < k; ++i) {
    if (garder(liste[i], courant)) {
      rang = static_cast<int>(i + 1);
      courant = liste[i];
    }
  }
  return rang;
}

template <class T>
int loc_rang_maxi(std::span<const T> liste, int lglis, std::string_view nom) {
  // The inclusive test moves the rank on at each tie: {3, 7, 7} gives 3, not 2.
  return loc_rang_extreme(liste, lglis, nom, [](T x, T c) { return x >= c; });
}

template <class T>
int loc_rang_mini(std::span<const T> liste, int lglis, std::string_view nom) {
  return loc_rang_extreme(liste, lglis, nom, [](T x, T c) { return x <= c; });
}

// Selection sort from the end: the last largest value of the unsorted head goes to its end.
template <class T>
void loc_tri_croissant(std::span<T> liste, int lglis, std::string_view nom) {
  const std::size_t k = uti_compte_verifie(lglis, liste.size(), nom);
  if (k <= 1) return;
  // After each pass, positions lgres to k hold their final values. {3, 1, 2} becomes {2, 1, 3},
  // then {1, 2, 3}; entries beyond lglis are not touched.
  for (std::size_t lgres = k; lgres >= 2; --lgres) {
    // The const span is built explicitly because template deduction does not consider the
    // conversion from span<T>.
    const int ir = loc_rang_maxi(std::span<const T>(liste), static_cast<int>(lgres), nom);
    std::swap(liste[static_cast<std::size_t>(ir) - 1], liste[lgres - 1]);
  }
}

template <class T>
int loc_rang_valeur(T val, std::span<const T> v, int n, std::string_view nom) {
  // Unlike the extremes, this search stops at the first match. Equality is exact, also for floats,
  // so a NaN is never found.
  const std::size_t k = uti_compte_verifie(n, v.size(), nom);
  for (std::size_t i = 0; i < k; ++i)
    if (v[i] == val) return static_cast<int>(i + 1);
  return 0;
}

// Key of the magnitude order: |x| first, then x (computed wide: |INT_MIN| has no int value).
std::pair<std::int64_t, std::int64_t> loc_cle_abs(int x) {
  const std::int64_t w = x;
  // Pairs compare member by member, which gives the order 0, -1, 1, -2, 2: a negative value comes
  // just before its opposite.
  return {w < 0 ? -w : w, w};
}

}  // namespace

int uti_rang_valeur_maxi_e(std::span<const int> liste, int lglis) {
  return loc_rang_maxi(liste, lglis, "UTI_RANG_VALEUR_MAXI_E");
}
int uti_rang_valeur_maxi_s(std::span<const float> liste, int lglis) {
  return loc_rang_maxi(liste, lglis, "UTI_RANG_VALEUR_MAXI_S");
}
int uti_rang_valeur_maxi_d(std::span<const double> liste, int lglis) {
  return loc_rang_maxi(liste, lglis, "UTI_RANG_VALEUR_MAXI_D");
}
int uti_rang_valeur_mini_e(std::span<const int> liste, int lglis) {
  return loc_rang_mini(liste, lglis, "UTI_RANG_VALEUR_MINI_E");
}
int uti_rang_valeur_mini_s(std::span<const float> liste, int lglis) {
  return loc_rang_mini(liste, lglis, "UTI_RANG_VALEUR_MINI_S");
}
int uti_rang_valeur_mini_d(std::span<const double> liste, int lglis) {
  return loc_rang_mini(liste, lglis, "UTI_RANG_VALEUR_MINI_D");
}

int uti_rang_valeur_maxi_t_e(std::span<const int> liste, int dliste, int lglis) {
  // Only the first value of each record is read, so the last record may be incomplete: with dliste
  // = 3 and lglis = 2, four values are enough. A dliste of zero or less is refused when lglis is
  // positive.
  const std::size_t k = uti_enregistrements_verifies(liste.size(), dliste, lglis, "UTI_RANG_VALEUR_MAXI_T_E");
  if (k == 0) return 0;
  const std::size_t m = static_cast<std::size_t>(dliste);
  int courant = liste[0];
  int rang = 0;
  for (std::size_t r = 0; r < k; ++r) {
    if (liste[r * m] >= courant) {
      rang = static_cast<int>(r + 1);
      courant = liste[r * m];
    }
  }
  return rang;
}

void uti_tri_croissant_e(std::span<int> liste, int lglis) {
  loc_tri_croissant(liste, lglis, "UTI_TRI_CROISSANT_E");
}
void uti_tri_croissant_s(std::span<float> liste, int lglis) {
  loc_tri_croissant(liste, lglis, "UTI_TRI_CROISSANT_S");
}

int uti_rang_valeur_v_e(int val, std::span<const int> v, int n) {
  return loc_rang_valeur(val, v, n, "UTI_RANG_VALEUR_V_E");
}
int uti_rang_valeur_v_s(float val, std::span<const float> v, int n) {
  return loc_rang_valeur(val, v, n, "UTI_RANG_VALEUR_V_S");
}

int uti_rang_valeur_t_e(int ival, std::span<const int> lval, int m, int n) {
  const std::size_t k = uti_enregistrements_verifies(lval.size(), m, n, "UTI_RANG_VALEUR_T_E");
  // The result is a record rank, not an index: with m = 3, a match at index 3 returns 2.
  for (std::size_t r = 0; r < k; ++r)
    if (lval[r * static_cast<std::size_t>(m)] == ival) return static_cast<int>(r + 1);
  return 0;
}

int uti_nb_valeurs_v_e(int val, std::span<const int> v, int n) {
  const std::size_t k = uti_compte_verifie(n, v.size(), "UTI_NB_VALEURS_V_E");
  int nb = 0;
  for (std::size_t i = 0; i < k; ++i)
    if (v[i] == val) ++nb;
  return nb;
}

int uti_nb_valeurs_t_e(int val, std::span<const int> v, int m, int n) {
  const std::size_t k = uti_enregistrements_verifies(v.size(), m, n, "UTI_NB_VALEURS_T_E");
  int nb = 0;
  for (std::size_t r = 0; r < k; ++r)
    if (v[r * static_cast<std::size_t>(m)] == val) ++nb;
  return nb;
}

int uti_somme_vecteur_e(std::span<const int> iv, int n) {
  const std::size_t k = uti_compte_verifie(n, iv.size(), "UTI_SOMME_VECTEUR_E");
  // The sum is unsigned because signed overflow would be undefined; it wraps modulo 2^32, so
  // INT_MAX plus 1 gives INT_MIN. Negative terms still add up correctly: -1 and 3 give 2.
  std::uint32_t somme = 0;
  for (std::size_t i = 0; i < k; ++i) somme += static_cast<std::uint32_t>(iv[i]);
  return static_cast<int>(somme);
}

// Division truncates toward zero, so negatives work too: -3 / 2 is -1, and -2 differs from -3. The
// product never exceeds i in magnitude, so it cannot overflow.
bool uti_entier_pair(int i) { return i == 2 * (i / 2); }

int uti_position_precedent_e(int val, std::span<const int> v, int n) {
  const std::size_t k = uti_compte_verifie(n, v.size(), "UTI_POSITION_PRECEDENT_E");
  // Widened before subtracting, since INT_MIN - 1 has no int value.
  const std::int64_t juste_avant = static_cast<std::int64_t>(val) - 1;
  std::int64_t meilleur = std::numeric_limits<std::int64_t>::min();
  int rang = 0;
  for (std::size_t i = 0; i < k; ++i) {
    // Among equal candidates the last one wins, except for val - 1, which ends the search at its
    // first occurrence. With val = 5, {3, 3} gives 2 but {4, 4} gives 1.
    if (v[i] < val && v[i] >= meilleur) {
      meilleur = v[i];
      rang = static_cast<int>(i + 1);
      if (meilleur == juste_avant) return rang;
    }
  }
  return rang;
}

int uti_position_suivant_e(int val, std::span<const int> v, int n) {
  const std::size_t k = uti_compte_verifie(n, v.size(), "UTI_POSITION_SUIVANT_E");
  const std::int64_t juste_apres = static_cast<std::int64_t>(val) + 1;
  std::int64_t meilleur = std::numeric_limits<std::int64_t>::max();
  int rang = 0;
  for (std::size_t i = 0; i < k; ++i) {
    // Mirror of the preceding search: the smallest value above val, last among ties, with an early
    // return at the first val + 1.
    if (v[i] > val && v[i] <= meilleur) {
      meilleur = v[i];
      rang = static_cast<int>(i + 1);
      if (meilleur == juste_apres) return rang;
    }
  }
  return rang;
}

int uti_position_precedent_abs_e(int val, std::span<const int> v, int n) {
  const std::size_t k = uti_compte_verifie(n, v.size(), "UTI_POSITION_PRECEDENT_ABS_E");
  const auto cle_val = loc_cle_abs(val);
  const std::int64_t oppose = -static_cast<std::int64_t>(val);
  int rang = 0;
  for (std::size_t i = 0; i < k; ++i) {
    const auto cle = loc_cle_abs(v[i]);
    if (!(cle < cle_val)) continue;
    // For a positive val, -val is its immediate predecessor in the key order, so no later element
    // can be closer. With val = 3, {2, -3, 1} returns 2.
    if (val > 0 && v[i] == oppose) return static_cast<int>(i + 1);
    // The best key is recomputed from the element at rang, so rang is the only state kept; the
    // inclusive test retains the last of equal values.
    if (rang == 0 || cle >= loc_cle_abs(v[static_cast<std::size_t>(rang) - 1])) rang = static_cast<int>(i + 1);
  }
  return rang;
}

int uti_position_suivant_abs_e(int val, std::span<const int> v, int n) {
  const std::size_t k = uti_compte_verifie(n, v.size(), "UTI_POSITION_SUIVANT_ABS_E");
  const auto cle_val = loc_cle_abs(val);
  const std::int64_t oppose = -static_cast<std::int64_t>(val);
  int rang = 0;
  for (std::size_t i = 0; i < k; ++i) {
    const auto cle = loc_cle_abs(v[i]);
    if (!(cle > cle_val)) continue;
    if (val < 0 && v[i] == oppose) return static_cast<int>(i + 1);
    // The strict test keeps the first of equal values, unlike the preceding search: with val = 2,
    // {-3, 3, -3} returns 1.
    if (rang == 0 || cle < loc_cle_abs(v[static_cast<std::size_t>(rang) - 1])) rang = static_cast<int>(i + 1);
  }
  return rang;
}

int uti_type_croissance_s(std::span<const float> t, int n) {
  const std::size_t k = uti_compte_verifie(n, t.size(), "UTI_TYPE_CROISSANCE_S");
  // 2 means strictly increasing, 1 increasing with at least one equal pair, 0 anything else. Fewer
  // than two values give 2; a NaN in a compared pair gives 0.
  int type = 2;
  for (std::size_t i = 1; i < k; ++i) {
    if (t[i] > t[i - 1]) continue;
    if (t[i] == t[i - 1])
      type = 1;
    else
      return 0;
  }
  return type;
}

void uti_supprime_e_vecteur(std::span<int> list, int iele, int& nele) {
  const std::size_t k = uti_compte_verifie(nele, list.size(), "UTI_SUPPRIME_E_VECTEUR");
  std::size_t garde = 0;
  // garde never passes i, so compacting in place loses no unread value and keeps the order.
  // Removing 4 from {4, 7, 4, 9} leaves {7, 9, 4, 9} with nele = 2; the tail keeps its old
  // contents.
  for (std::size_t i = 0; i < k; ++i)
    if (list[i] != iele) list[garde++] = list[i];
  nele = static_cast<int>(garde);
}

void uti_decale_liste_e(std::span<int> list, int idec, int n) {
  if (n <= 0 || idec == 0) return;
  const std::int64_t d = idec;
  const std::size_t ad = static_cast<std::size_t>(d < 0 ? -d : d);
  const std::size_t k = static_cast<std::size_t>(n);
  // Both directions touch n + |idec| entries, so the list must hold that many, not just n.
  uti_exiger_taille(k + ad, list.size(), "UTI_DECALE_LISTE_E");
  if (idec > 0) {
    // Copying from the end keeps overlapping sources intact: {1, 2, 3, 0} with n = 3 and idec = 1
    // becomes {1, 1, 2, 3}. The vacated head is not cleared.
    for (std::size_t j = k; j >= 1; --j) list[j - 1 + ad] = list[j - 1];
  } else {
    // A negative shift brings down the n values that start at index |idec|, in ascending order so
    // that each is read before being overwritten.
    for (std::size_t i = 0; i < k; ++i) list[i] = list[i + ad];
  }
}
