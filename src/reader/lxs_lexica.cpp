/*
 * Reads numbers and names out of fixed-length character zones, and compares, copies, splits and
 * searches such zones, which come as a pointer and a length rather than with a terminator. Nothing
 * is kept between calls. The two real decoders share one template, which rebuilds the text for the
 * standard conversion, while the term classifier runs a small automaton over character classes and
 * returns a type without computing a value. The decoders check the syntax themselves, so they do
 * not depend on the classifier having run. Positions and ranks are handed back counted from 1.
 */
#include "reader/lxs_lexica.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

// Meaningful only once lxs_un_chiffre has accepted the character; anything else gives a number
// outside 0 to 9.
int loc_chiffre(char c) { return c - '0'; }

bool loc_lettre_exposant(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Decodes a real text of at most `lg_max` characters whose exponent is at most
// `e_max` into the T nearest to the decimal it writes (rounded once, from the
// decimal itself); false for a text that is not a real or a value beyond the
// range of T.
template <typename T>
bool loc_decoder_reel(const char* zone, int lg, int lg_max, int e_max, T& resultat) {
  if (lg < 1 || lg > lg_max) return false;
  // The text again as from_chars reads it: sign, digits, point, digits, "e"
  // and the exponent (D becomes e, a leading "+" goes).
  std::string texte;
  int i = 0;
  if (zone[0] == '-' || zone[0] == '+') {
    if (zone[0] == '-') texte += '-';
    i = 1;
  }
  if (i >= lg) return false;
  // The added zero leaves the value as it is and puts a digit before a leading point: "-.5D2" is
  // rebuilt as "-0.5e2", which gives -50.
  texte += '0';
  int nb_chiffres = 0;
  for (; i < lg && lxs_un_chiffre(zone[i]); ++i, ++nb_chiffres) texte += zone[i];
  if (i < lg && zone[i] == '.') {
    texte += '.';
    ++i;
    // A point needs a digit on at least one side: "1." and ".5" pass, "." does not. The digit
    // count runs on across the point, so the exponent test below also refuses ".E5".
    if (i == lg && nb_chiffres == 0) return false;
    for (; i < lg && lxs_un_chiffre(zone[i]); ++i, ++nb_chiffres) texte += zone[i];
  }
  if (i < lg) {
    if (nb_chiffres == 0 || !loc_lettre_exposant(zone[i]) || i == lg - 1) return false;
    texte += 'e';
    ++i;
    if (zone[i] == '-' || zone[i] == '+') {
      texte += zone[i];
      if (++i == lg) return false;
    }
    int exposant = 0;
    for (; i < lg; ++i) {
      if (!lxs_un_chiffre(zone[i])) return false;
      const int d = loc_chiffre(zone[i]);
      // Tests the limit before multiplying, so exposant cannot overflow. With e_max at 38, "38"
      // passes because (38 - 8) / 10 = 3 is not below 3, while "39" fails because (38 - 9) / 10 =
      // 2 is. The sign plays no part: the limit applies to the magnitude.
      if ((e_max - d) / 10 < exposant) return false;
      exposant = 10 * exposant + d;
      texte += zone[i];
    }
  }
  T valeur{};
  const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  // The exponent test alone does not bound the value, since the digits before it also count, so
  // the conversion's own range error is needed. The result is stored only after this, which leaves
  // the caller's variable untouched on failure.
  if (ec != std::errc{} || fin != texte.data() + texte.size() || !std::isfinite(valeur)) return false;
  resultat = valeur;
  return true;
}

// Classes of the zone classification: 1 letter (not E or D), 2 E, 3 D, 4 "_",
// 5 digit, 6 sign, 7 point, 8 end of zone, 9 other.
int loc_classe_quel_terme(char c) {
  // Only capital E and D get exponent classes. Lower-case ones fall through to plain letters, so
  // "1E5" classifies as a real and "1e5" is an error.
  if (c == 'E') return 2;
  if (c == 'D') return 3;
  if (lxs_une_lettre(c)) return 1;
  if (c == '_') return 4;
  if (lxs_un_chiffre(c)) return 5;
  if (c == '+' || c == '-') return 6;
  if (c == '.') return 7;
  return 9;
}

// Next state of the zone classification, 0 for an error.
int loc_etat_quel_terme(int etat, int classe) {
  const bool lettre = classe == 1 || classe == 2 || classe == 3;
  const bool chiffre = classe == 5;
  // States: 1 start, 2 name, 3 whole digits, 4 leading sign, 5 leading point, 6 after "_", 7 point
  // after digits, 8 decimals, 9 after E, 10 after D, 11 and 14 exponent digits, 12 and 13 exponent
  // sign.
  switch (etat) {
    case 1: return lettre ? 2 : chiffre ? 3 : classe == 6 ? 4 : classe == 7 ? 5 : 0;
    case 2: return lettre || chiffre ? 2 : classe == 4 ? 6 : 0;
    case 3: return classe == 2 ? 9 : classe == 3 ? 10 : chiffre ? 3 : classe == 7 ? 7 : 0;
    case 4: return chiffre ? 3 : classe == 7 ? 5 : 0;
    case 5: return chiffre ? 8 : 0;
    case 6: return lettre || chiffre ? 2 : 0;
    case 7:
    case 8: return classe == 2 ? 9 : classe == 3 ? 10 : chiffre ? 8 : 0;
    case 9: return chiffre ? 11 : classe == 6 ? 12 : 0;
    case 10: return chiffre ? 14 : classe == 6 ? 13 : 0;
    case 11:
    case 12: return chiffre ? 11 : 0;
    case 13:
    case 14: return chiffre ? 14 : 0;
    default: return 0;
  }
}

}  // namespace

double lxs_puissance_entiere(double x, int m) {
  // Negating as unsigned keeps the most negative int defined. The loop then squares x once per
  // remaining bit of n: for x = 2 and m = -3, y goes 2, then 2 * 4 = 8, and the result is 1 / 8.
  unsigned n = m < 0 ? 0U - static_cast<unsigned>(m) : static_cast<unsigned>(m);
  double y = n % 2 != 0 ? x : 1.0;
  while ((n >>= 1) != 0) {
    x = x * x;
    if (n % 2 != 0) y = y * x;
  }
  return m < 0 ? 1.0 / y : y;
}

void lxs_decodage_entier(const char* zone, int lg, int& entier, bool& erreur) {
  erreur = true;
  if (lg < 1) return;
  int signe = 1;
  int debut = 0;
  if (zone[0] == '-' || zone[0] == '+') {
    signe = zone[0] == '-' ? -1 : 1;
    debut = 1;
  }
  if (debut >= lg) return;
  // Nine digits always fit in a 32-bit int, so the overflow test is spent only on longer texts,
  // leading zeros included.
  const bool long_texte = lg - debut > 9;
  entier = 0;
  for (int i = debut; i < lg; ++i) {
    // An early return can leave a partial number in entier ("12x" leaves 12), so callers must look
    // at erreur first.
    if (!lxs_un_chiffre(zone[i])) return;
    const int d = loc_chiffre(zone[i]);
    if (long_texte && (lxs_entier_max - d) / 10 < entier) return;
    entier = 10 * entier + d;
  }
  entier *= signe;
  erreur = false;
}

bool lxs_vers_simple(double d, float& r) {
  constexpr double limite = 3.4028235677973366e38;  // (2 - 2**-24) · 2**127 rounds to infinity
  // Must come before the cast, which is undefined for a value out of range. NaN needs the
  // finiteness test because it compares false with the limit.
  if (!std::isfinite(d) || std::fabs(d) >= limite) return false;
  r = static_cast<float>(d);
  return true;
}

void lxs_decodage_reel_s(const char* zone, int lg, float& reels, bool& erreur) {
  erreur = !loc_decoder_reel(zone, lg, lxs_lmax_reel_s, lxs_emax_reel_s, reels);
}

void lxs_decodage_reel_d(const char* zone, int lg, double& reeld, bool& erreur) {
  erreur = !loc_decoder_reel(zone, lg, lxs_lmax_reel_d, lxs_emax_reel_d, reeld);
}

void lxs_quel_terme(const char* zone, int lg, int& type, bool& erreur) {
  erreur = true;
  int etat = 1;
  for (int i = 0; i < lg; ++i) {
    etat = loc_etat_quel_terme(etat, loc_classe_quel_terme(zone[i]));
    if (etat == 0) return;
  }
  // Only states where a term may end give a type: "12.5E3" ends in 11 (type 2), "1D-4" in 14 (type
  // 3). An empty zone, "A_" or "1E" stops elsewhere and keeps erreur true.
  switch (etat) {
    case 2: type = 4; break;
    case 3: type = 1; break;
    case 7:
    case 8:
    case 11: type = 2; break;
    case 14: type = 3; break;
    default: return;
  }
  erreur = false;
}

void lxs_z_majuscule(const char* zone1, int lg, char* zone2) {
  // Each character is read before its own place is written, so zone1 and zone2 may be the same
  // zone.
  for (int i = 0; i < lg; ++i) zone2[i] = lxs_c_majuscule(zone1[i]);
}

void lxs_z_minuscule(const char* zone1, int lg, char* zone2) {
  for (int i = 0; i < lg; ++i) zone2[i] = lxs_c_minuscule(zone1[i]);
}

char lxs_c_majuscule(char caract) {
  return lxs_une_lettre_min(caract) ? static_cast<char>(caract - ('a' - 'A')) : caract;
}

char lxs_c_minuscule(char caract) {
  return lxs_une_lettre_maj(caract) ? static_cast<char>(caract + ('a' - 'A')) : caract;
}

bool lxs_un_chiffre(char caract) { return caract >= '0' && caract <= '9'; }
bool lxs_une_lettre(char caract) { return lxs_une_lettre_maj(caract) || lxs_une_lettre_min(caract); }
bool lxs_une_lettre_maj(char caract) { return caract > lxs_at_sign && caract < lxs_l_bracket; }
bool lxs_une_lettre_min(char caract) { return caract > lxs_grave && caract < lxs_l_brace; }

bool lxs_nom_ok(const char* nom, int lg) {
  if (lg < 1 || !lxs_une_lettre(nom[0])) return false;
  // Stops one short of the last character so that nom[i + 1] stays inside the name; the return
  // then refuses a final "_".
  for (int i = 1; i < lg - 1; ++i) {
    if (nom[i] == '_') {
      if (nom[i + 1] == '_') return false;
    } else if (!lxs_une_lettre(nom[i]) && !lxs_un_chiffre(nom[i])) {
      return false;
    }
  }
  return lg == 1 || lxs_une_lettre(nom[lg - 1]) || lxs_un_chiffre(nom[lg - 1]);
}

bool lxs_particule_ds_nom(const char* nom, int lnom, const char* par, int lpar, int& rang) {
  if (lpar <= 0 || lnom <= 0 || lnom < lpar) return false;
  const std::string_view n(nom, static_cast<std::size_t>(lnom));
  const std::size_t p = n.find(std::string_view(par, static_cast<std::size_t>(lpar)));
  if (p == std::string_view::npos) return false;
  rang = static_cast<int>(p) + 1;
  return true;
}

void lxs_remp_particule(const char* nom1, int lnom1, const char* psel, int lpsel, const char* psub, int lpsub,
                        int lmax, char* nom2, bool& erreur) {
  erreur = true;
  int rang = 0;
  if (!lxs_particule_ds_nom(nom1, lnom1, psel, lpsel, rang) || lpsub < 0) return;
  // Only the first occurrence is replaced. "ABCDE" with "CD" changed to "X" needs 5 + 1 - 2 = 4
  // characters and gives "ABXE"; if that exceeds lmax, nom2 is left alone.
  if (lnom1 + lpsub - lpsel > lmax) return;
  std::string r(nom1, static_cast<std::size_t>(rang - 1));
  r.append(psub, static_cast<std::size_t>(lpsub));
  r.append(nom1 + rang - 1 + lpsel, static_cast<std::size_t>(lnom1 - (rang - 1) - lpsel));
  chaine_vue{nom2, static_cast<std::size_t>(lmax)}.affecter(r);
  erreur = false;
}

void lxs_mouvement_car(const char* zone1, int lzon1, int lmax2, char* zone2) {
  const int n = std::clamp(lzon1, 0, std::max(lmax2, 0));
  std::copy_n(zone1, n, zone2);
  std::fill(zone2 + n, zone2 + std::max(lmax2, 0), ' ');
}

int lxs_longueur_zone(const char* zone, int lmax) {
  int n = 0;
  while (n < lmax && zone[n] != ' ') ++n;
  return n;
}

int lxs_longueur_ligne(const char* ligne, int lmax) {
  // Trims from the end, so inner blanks count: "AB C  " gives 4 here but 2 in lxs_longueur_zone,
  // which stops at the first blank.
  int n = lmax;
  while (n > 0 && ligne[n - 1] == ' ') --n;
  return std::max(n, 0);
}

void lxs_comptage_zones(const char* ligne, int llign, int& nzones, std::span<int> dzones, std::span<int> lzones) {
  nzones = 0;
  int i = 0;
  while (i < llign) {
    while (i < llign && ligne[i] == ' ') ++i;
    if (i >= llign) break;
    const int debut = i;
    while (i < llign && ligne[i] != ' ') ++i;
    // The count goes on when the spans are full, so nzones may exceed their size. For " AB  C" it
    // is 2, with starts 2 and 6 and lengths 2 and 1.
    const auto k = static_cast<std::size_t>(nzones++);
    if (k < dzones.size()) dzones[k] = debut + 1;
    if (k < lzones.size()) lzones[k] = i - debut;
  }
}

bool lxs_llt_rapide(const char* chain1, const char* chain2, int lg) {
  for (int i = 0; i < lg; ++i) {
    // Compared as unsigned so that bytes above 127 sort after ASCII, whatever the signedness of
    // char.
    const auto a = static_cast<unsigned char>(chain1[i]);
    const auto b = static_cast<unsigned char>(chain2[i]);
    if (a != b) return a < b;
  }
  return false;
}

bool lxs_lgt_rapide(const char* chain1, const char* chain2, int lg) { return lxs_llt_rapide(chain2, chain1, lg); }

int lxs_rang_entier(int entier, std::span<const int> liste, int longl) {
  const int n = std::min(longl, static_cast<int>(liste.size()));
  for (int i = 0; i < n; ++i)
    if (liste[static_cast<std::size_t>(i)] == entier) return i + 1;
  // Absence is longl + 1, even when the span is shorter than longl; lxs_entier_ds_liste relies on
  // this.
  return longl + 1;
}

bool lxs_entier_ds_liste(int entier, std::span<const int> liste, int longl, int& rang) {
  const int r = lxs_rang_entier(entier, liste, longl);
  if (r > longl) return false;
  rang = r;
  return true;
}

int lxs_rang_ds_liste(std::string_view zone, std::span<const std::string_view> liste, int longl) {
  const int n = std::min(longl, static_cast<int>(liste.size()));
  for (int i = 0; i < n; ++i)
    if (egal_blancs(zone, liste[static_cast<std::size_t>(i)])) return i + 1;
  return longl + 1;
}

bool lxs_zone_ds_liste(std::string_view zone, std::span<const std::string_view> liste, int longl, int& rang) {
  const int r = lxs_rang_ds_liste(zone, liste, longl);
  // On absence rang keeps its earlier value.
  if (r > longl) return false;
  rang = r;
  return true;
}
