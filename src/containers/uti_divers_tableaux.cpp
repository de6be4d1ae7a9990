// Element-by-element operations on arrays and vectors, and the moves of
// records between a table and a selection of it.
#include "containers/uti_divers.hpp"
#include "containers/uti_divers_interne.hpp"

namespace {

using std::size_t;

// The loop bound k is what uti_compte_verifie returns for n against the size of v; elements from k
// on keep their value.
template <class T>
void loc_initialiser(std::span<T> v, T val, int n, std::string_view nom) {
  const size_t k = uti_compte_verifie(n, v.size(), nom);
  for (size_t i = 0; i < k; ++i) v[i] = val;
}

// T and U differ only for the float/double conversions; with equal types the cast changes nothing.
// The loop runs upwards, so if a and b share storage and a starts later than b, elements of b are
// overwritten before they are read.
template <class T, class U>
void loc_copier(std::span<T> a, std::span<const U> b, int n, std::string_view nom) {
  const size_t k = uti_compte_verifie(n, b.size(), nom);
  // The count was checked against b alone, so a needs its own check before the loop writes to it.
  uti_exiger_taille(k, a.size(), nom);
  for (size_t i = 0; i < k; ++i) a[i] = static_cast<T>(b[i]);
}

// Scales in place. A zero coefficient does not clear a NaN or an infinity, since their product
// with 0 is NaN; to reset an array, use the uti_annule_tableau functions.
template <class T>
void loc_echelle(std::span<T> v, T coef, int n, std::string_view nom) {
  const size_t k = uti_compte_verifie(n, v.size(), nom);
  for (size_t i = 0; i < k; ++i) v[i] = coef * v[i];
}

// v2 = is1.v1 (affecter), v2 + is1.v1 (cumuler) or is2.v2 + is1.v1 (cumuler_g).
enum class loc_combinaison { affecter, cumuler, cumuler_g };

// is2 is read by cumuler_g only; the wrappers of the other two modes pass 0 or 1, the factor their
// formula amounts to. With v2 = 10, is2 = 2, v1 = 3 and is1 = 4, affecter gives 12, cumuler 10 +
// 12 = 22 and cumuler_g 20 + 12 = 32.
template <class T>
void loc_combiner(std::span<T> v2, T is2, std::span<const T> v1, T is1, int n, loc_combinaison c,
                  std::string_view nom) {
  const size_t k = uti_compte_verifie(n, v1.size(), nom);
  uti_exiger_taille(k, v2.size(), nom);
  for (size_t i = 0; i < k; ++i) {
    switch (c) {
      // The old v2 is not read here, so the target may be uninitialised or hold NaN; computing 0 *
      // v2 + is1 * v1 instead would let a NaN through.
      case loc_combinaison::affecter: v2[i] = is1 * v1[i]; break;
      case loc_combinaison::cumuler: v2[i] = v2[i] + is1 * v1[i]; break;
      case loc_combinaison::cumuler_g: v2[i] = is2 * v2[i] + is1 * v1[i]; break;
    }
  }
}

// The count is checked first against the destination v3, then both operands must hold as many
// elements. Each index is read before it is written, so v3 may be the same span as v1 or v2. With
// is1 = 2, v1 = 3, is2 = 5 and v2 = 1 the element becomes 6 + 5 = 11.
template <class T>
void loc_ad(std::span<T> v3, T is2, std::span<const T> v2, T is1, std::span<const T> v1, int n,
            std::string_view nom) {
  const size_t k = uti_compte_verifie(n, v3.size(), nom);
  uti_exiger_taille(k, v2.size(), nom);
  uti_exiger_taille(k, v1.size(), nom);
  for (size_t i = 0; i < k; ++i) v3[i] = is1 * v1[i] + is2 * v2[i];
}

// itrait 1 gathers the listed records of sourc into consecutive records of sele; any other value
// scatters them back. With nmot = 3 and lsele = {4, 2}, sele[0..2] pairs with sourc[9..11] and
// sele[3..5] with sourc[3..5]. When scattering with a position listed twice, the later record of
// sele overwrites the earlier one.
template <class T>
void loc_traiter(std::span<T> sele, std::span<T> sourc, std::span<const int> lsele, int nsele, int nmot, int itrait,
                 std::string_view nom) {
  // The whole selection is checked before the first word moves, so the loops below index without
  // further tests.
  const size_t ns = uti_selection_verifiee(lsele, nsele, nmot, sourc.size(), sele.size(), nom);
  // nmot may be zero or negative when ns is 0; converting a negative value to size_t would give a
  // huge record length.
  const size_t m = ns > 0 ? static_cast<size_t>(nmot) : 0;
  for (size_t i = 0; i < ns; ++i) {
    // Positions count from 1 and were checked to be at least 1, so the unsigned subtraction cannot
    // wrap.
    const size_t r = static_cast<size_t>(lsele[i]) - 1;
    for (size_t j = 0; j < m; ++j) {
      if (itrait == 1)
        sele[i * m + j] = sourc[r * m + j];
      else
        sourc[r * m + j] = sele[i * m + j];
    }
  }
}

}  // namespace

void uti_annule_tableau_e(std::span<int> a, int n) { loc_initialiser(a, 0, n, "UTI_ANNULE_TABLEAU_E"); }
void uti_annule_tableau_s(std::span<float> a, int n) { loc_initialiser(a, 0.0f, n, "UTI_ANNULE_TABLEAU_S"); }
void uti_annule_tableau_d(std::span<double> a, int n) { loc_initialiser(a, 0.0, n, "UTI_ANNULE_TABLEAU_D"); }

void uti_initialise_vecteur_e(std::span<int> v, int val, int n) {
  loc_initialiser(v, val, n, "UTI_INITIALISE_VECTEUR_E");
}
void uti_initialise_vecteur_s(std::span<float> v, float val, int n) {
  loc_initialiser(v, val, n, "UTI_INITIALISE_VECTEUR_S");
}
void uti_initialise_vecteur_d(std::span<double> v, double val, int n) {
  loc_initialiser(v, val, n, "UTI_INITIALISE_VECTEUR_D");
}

void uti_copier_tableau_e(std::span<int> a, std::span<const int> b, int n) {
  loc_copier(a, b, n, "UTI_COPIER_TABLEAU_E");
}
void uti_copier_tableau_s(std::span<float> a, std::span<const float> b, int n) {
  loc_copier(a, b, n, "UTI_COPIER_TABLEAU_S");
}
void uti_copier_tableau_d(std::span<double> a, std::span<const double> b, int n) {
  loc_copier(a, b, n, "UTI_COPIER_TABLEAU_D");
}
void uti_copier_tableau_c1(std::span<char> a, std::span<const char> b, int n) {
  loc_copier(a, b, n, "UTI_COPIER_TABLEAU_C1");
}

// The source comes first in this signature but the target comes first in loc_copier, hence the
// swapped arguments.
void uti_conversion_v_s_d(std::span<const float> ts, std::span<double> td, int n) {
  loc_copier(td, ts, n, "UTI_CONVERSION_V_S_D");
}
// Narrowing to float keeps about 7 significant digits, so converting back with
// uti_conversion_v_s_d does not restore the original doubles.
void uti_conversion_v_d_s(std::span<const double> td, std::span<float> ts, int n) {
  loc_copier(ts, td, n, "UTI_CONVERSION_V_D_S");
}

void uti_po_vecteur_d(std::span<double> v1, double is1, int n) { loc_echelle(v1, is1, n, "UTI_PO_VECTEUR_D"); }
void uti_po_vecteur_s(std::span<float> v1, float is1, int n) { loc_echelle(v1, is1, n, "UTI_PO_VECTEUR_S"); }
// Same computation as uti_po_vecteur_d; only the name handed to the size check differs.
void uti_produit_v_scalaire_d(std::span<double> vect, double coef, int nval) {
  loc_echelle(vect, coef, nval, "UTI_PRODUIT_V_SCALAIRE_D");
}
void uti_produit_v_scalaire_s(std::span<float> vect, float coef, int nval) {
  loc_echelle(vect, coef, nval, "UTI_PRODUIT_V_SCALAIRE_S");
}

void uti_af_vecteur_d(std::span<double> v2, double is1, std::span<const double> v1, int n) {
  loc_combiner(v2, 0.0, v1, is1, n, loc_combinaison::affecter, "UTI_AF_VECTEUR_D");
}
void uti_af_vecteur_s(std::span<float> v2, float is1, std::span<const float> v1, int n) {
  loc_combiner(v2, 0.0f, v1, is1, n, loc_combinaison::affecter, "UTI_AF_VECTEUR_S");
}
void uti_cumul_vecteur_d(std::span<double> v2, double is1, std::span<const double> v1, int n) {
  loc_combiner(v2, 1.0, v1, is1, n, loc_combinaison::cumuler, "UTI_CUMUL_VECTEUR_D");
}
void uti_cumul_vecteur_s(std::span<float> v2, float is1, std::span<const float> v1, int n) {
  loc_combiner(v2, 1.0f, v1, is1, n, loc_combinaison::cumuler, "UTI_CUMUL_VECTEUR_S");
}
void uti_cumul_g_vecteur_d(std::span<double> v2, double is2, std::span<const double> v1, double is1, int n) {
  loc_combiner(v2, is2, v1, is1, n, loc_combinaison::cumuler_g, "UTI_CUMUL_G_VECTEUR_D");
}
void uti_cumul_g_vecteur_s(std::span<float> v2, float is2, std::span<const float> v1, float is1, int n) {
  loc_combiner(v2, is2, v1, is1, n, loc_combinaison::cumuler_g, "UTI_CUMUL_G_VECTEUR_S");
}
void uti_ad_vecteur_d(std::span<double> v3, double is2, std::span<const double> v2, double is1,
                      std::span<const double> v1, int n) {
  loc_ad(v3, is2, v2, is1, v1, n, "UTI_AD_VECTEUR_D");
}
void uti_ad_vecteur_s(std::span<float> v3, float is2, std::span<const float> v2, float is1,
                      std::span<const float> v1, int n) {
  loc_ad(v3, is2, v2, is1, v1, n, "UTI_AD_VECTEUR_S");
}

// Returns the number of records to move, which loc_traiter uses as its loop bound. The source size
// limits the positions: with 10 words and nmot = 3 there are 10 / 3 = 3 whole records, so position
// 3 is accepted, 4 is refused and the tenth word is out of reach.
std::size_t uti_selection_verifiee(std::span<const int> lsele, int nsele, int nmot, std::size_t taille_sourc,
                                   std::size_t taille_sele, std::string_view nom) {
  // A record without words leaves nothing to move, so nsele and the positions are not examined.
  // The test also keeps the division by m below from dividing by zero.
  if (nmot <= 0) return 0;
  const size_t ns = uti_compte_verifie(nsele, lsele.size(), nom);
  const size_t m = static_cast<size_t>(nmot);
  // The product is formed in size_t, where two large int values do not overflow as they could in
  // int.
  uti_exiger_taille(ns * m, taille_sele, nom);
  const size_t enregistrements = taille_sourc / m;
  // The test against 1 comes first, so only positive positions reach the unsigned cast.
  for (size_t i = 0; i < ns; ++i)
    if (lsele[i] < 1 || static_cast<size_t>(lsele[i]) > enregistrements)
      uti_int_refuser(nom, "position hors de la table");
  return ns;
}

void uti_traite_liste_pointee_s(std::span<float> sele, std::span<float> sourc, std::span<const int> lsele,
                                int nsele, int nmot, int itrait) {
  loc_traiter(sele, sourc, lsele, nsele, nmot, itrait, "UTI_TRAITE_LISTE_POINTEE_S");
}
void uti_traite_liste_pointee_e(std::span<int> sele, std::span<int> sourc, std::span<const int> lsele, int nsele,
                                int nmot, int itrait) {
  loc_traiter(sele, sourc, lsele, nsele, nmot, itrait, "UTI_TRAITE_LISTE_POINTEE_E");
}

// Applies operat to each column of two arrays stored column after column. With nlign = 3 and ncolo
// = 2 it receives elements 0 to 2 of both arrays, then elements 3 to 5. The spans are views, so
// what operat writes lands directly in v1 and v2.
void uti_operateur_multiple_s(std::span<float> v1, std::span<float> v2, int nlign, int ncolo,
                              const std::function<void(std::span<float>, std::span<float>)>& operat) {
  constexpr std::string_view nom = "UTI_OPERATEUR_MULTIPLE_S";
  if (ncolo <= 0) return;
  // A zero or negative nlign gives columns of length 0: operat is still called ncolo times, with
  // empty spans.
  const size_t l = nlign > 0 ? static_cast<size_t>(nlign) : 0, total = l * static_cast<size_t>(ncolo);
  uti_exiger_taille(total, v1.size(), nom);
  uti_exiger_taille(total, v2.size(), nom);
  for (size_t i = 0; i < static_cast<size_t>(ncolo); ++i) operat(v1.subspan(i * l, l), v2.subspan(i * l, l));
}
