// Character routines of the data analyser: number decoding, case conversion,
// character and name tests, particles, zones and searches.
//
// A zone is an array of single characters with an explicit length. The forms
// ending in `_c` (or `_tc`, `_ct`, `_cc` for two operands) take the whole
// fixed-length string instead and behave alike. Letters are the 52 ASCII
// letters only: accented letters and codes above 127 are left alone.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "platform/chaine.hpp"

inline constexpr int lxs_entier_max = 2147483647;
inline constexpr int lxs_lmax_reel_s = 17;   // longest text of a single
inline constexpr int lxs_lmax_reel_d = 24;   // longest text of a double
inline constexpr int lxs_emax_reel_s = 25;   // largest exponent of a single
inline constexpr int lxs_emax_reel_d = 286;  // largest exponent of a double
inline constexpr int lxs_ichar_de_0 = 48;
inline constexpr int lxs_at_sign = 64;
inline constexpr int lxs_l_bracket = 91;
inline constexpr int lxs_grave = 96;
inline constexpr int lxs_l_brace = 123;

// x to the integer power m by repeated squaring (the reciprocal for m < 0).
double lxs_puissance_entiere(double x, int m);

// The single nearest to a finite double; false, and `r` untouched, when the
// double is not finite or rounds beyond the largest single.
bool lxs_vers_simple(double d, float& r);

// Number decoding: `erreur` is false only when the whole zone is a valid number.
// An optional sign, then digits only; `entier` is built in place.
void lxs_decodage_entier(const char* zone, int lg, int& entier, bool& erreur);
// At most 17 characters: digits, a point, an exponent E or D of at most 25. A
// value beyond the single range is refused.
void lxs_decodage_reel_s(const char* zone, int lg, float& reels, bool& erreur);
// At most 24 characters, an exponent of at most 286. A value beyond the double
// range is refused.
void lxs_decodage_reel_d(const char* zone, int lg, double& reeld, bool& erreur);
inline void lxs_decodage_entier_c(std::string_view zone, int lg, int& entier, bool& erreur) {
  lxs_decodage_entier(zone.data(), std::min(lg, static_cast<int>(zone.size())), entier, erreur);
}
inline void lxs_decodage_reel_s_c(std::string_view zone, int lg, float& reels, bool& erreur) {
  lxs_decodage_reel_s(zone.data(), std::min(lg, static_cast<int>(zone.size())), reels, erreur);
}

// Kind of a zone: 1 integer, 2 real, 3 double (upper-case exponent letters
// only), 4 name; `erreur` when it is none of them.
void lxs_quel_terme(const char* zone, int lg, int& type, bool& erreur);

// Case conversion and character tests.
void lxs_z_majuscule(const char* zone1, int lg, char* zone2);  // may work in place
inline void lxs_z_majuscule_cc(chaine_vue zone1, int lg, chaine_vue zone2) {
  lxs_z_majuscule(zone1.p, std::min({lg, static_cast<int>(zone1.n), static_cast<int>(zone2.n)}), zone2.p);
}
void lxs_z_minuscule(const char* zone1, int lg, char* zone2);
char lxs_c_majuscule(char caract);
char lxs_c_minuscule(char caract);
bool lxs_un_chiffre(char caract);
bool lxs_une_lettre(char caract);
bool lxs_une_lettre_maj(char caract);
bool lxs_une_lettre_min(char caract);

// A letter, then letters, digits and single underscores, ending with a letter or a digit.
bool lxs_nom_ok(const char* nom, int lg);
// `par` occurs in `nom`; `rang` is the position (from 1) of its first occurrence.
bool lxs_particule_ds_nom(const char* nom, int lnom, const char* par, int lpar, int& rang);
// `nom2` (lmax characters) = `nom1` with its first `psel` replaced by `psub`;
// `erreur` and `nom2` untouched when `psel` is absent or the result is too long.
void lxs_remp_particule(const char* nom1, int lnom1, const char* psel, int lpsel, const char* psub, int lpsub,
                        int lmax, char* nom2, bool& erreur);

// zone2(1 to lmax2) = zone1(1 to lzon1) then blanks.
void lxs_mouvement_car(const char* zone1, int lzon1, int lmax2, char* zone2);
inline void lxs_mouvement_car_tc(const char* zone1, int lzon1, chaine_vue zone2) {
  lxs_mouvement_car(zone1, lzon1, static_cast<int>(zone2.n), zone2.p);
}
inline void lxs_mouvement_car_ct(std::string_view zone1, int lzon1, int lmax2, char* zone2) {
  lxs_mouvement_car(zone1.data(), std::min(lzon1, static_cast<int>(zone1.size())), lmax2, zone2);
}
inline void lxs_mouvement_car_cc(std::string_view zone1, int lzon1, chaine_vue zone2) {
  lxs_mouvement_car(zone1.data(), std::min(lzon1, static_cast<int>(zone1.size())), static_cast<int>(zone2.n),
                    zone2.p);
}

// Characters before the first blank among the first lmax.
int lxs_longueur_zone(const char* zone, int lmax);
inline int lxs_longueur_zone_c(std::string_view zone) {
  return lxs_longueur_zone(zone.data(), static_cast<int>(zone.size()));
}
// lmax less the trailing blanks among the first lmax characters.
int lxs_longueur_ligne(const char* ligne, int lmax);
// Runs of non-blank characters: `nzones` of them, the k-th from dzones[k-1]
// (from 1) over lzones[k-1]; runs beyond the arrays are counted, not stored.
void lxs_comptage_zones(const char* ligne, int llign, int& nzones, std::span<int> dzones, std::span<int> lzones);
inline void lxs_comptage_zones_c(std::string_view ligne, int& nzones, std::span<int> dzones,
                                 std::span<int> lzones) {
  lxs_comptage_zones(ligne.data(), static_cast<int>(ligne.size()), nzones, dzones, lzones);
}
// At the first of the lg positions where they differ, chain1 has the lower
// (respectively higher) code.
bool lxs_llt_rapide(const char* chain1, const char* chain2, int lg);
bool lxs_lgt_rapide(const char* chain1, const char* chain2, int lg);

// Searches: index (from 1) of the first element equal to the value, or longl + 1.
int lxs_rang_entier(int entier, std::span<const int> liste, int longl);
bool lxs_entier_ds_liste(int entier, std::span<const int> liste, int longl, int& rang);
// Strings compare as if the shorter were blank-padded.
int lxs_rang_ds_liste(std::string_view zone, std::span<const std::string_view> liste, int longl);
bool lxs_zone_ds_liste(std::string_view zone, std::span<const std::string_view> liste, int longl, int& rang);
