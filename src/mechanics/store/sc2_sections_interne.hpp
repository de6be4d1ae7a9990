// Internal to the public interface of the mechanics library: the look-ups and
// the calling pattern shared by its procedures.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_gbd_loi.hpp"
#include "mechanics/store/sc2_gbd_sect.hpp"
#include "mechanics/store/sc2_sections.hpp"

// Clears the stack and finds the section; nullptr and (47040, number) when absent.
gbd_section* sc2_int_chercher_section(int num_section, sc2_ier& ier_2);
// Clears the stack, finds the section then its zone; a failure is also reported
// under "LOC_Chercher_Zone".
bool loc_chercher_zone(int num_section, int num_zone, gbd_section*& pt_section, gbd_zone*& pt_zone, sc2_ier& ier_2);
// Finds a law; nullptr and (43060, material) when absent.
gbd_loi* sc2_int_chercher_loi(int num_materiau, int num_etat_lim, sc2_ier& ier_2);
// (code, size) unless the array has 3 values.
bool sc2_int_taille_3(std::size_t taille, int code, sc2_ier& ier_2);

// Reports a failure under the public name; true when there was one.
inline bool sc2_int_rapporter(std::string_view nom, sc2_ier& ier_2) {
  if (ier_2[0] == 0) return false;
  err_traiter(nom, ier_2);
  return true;
}

// The calling pattern of a procedure on a section: clear, find, act, report.
template <class F>
void sc2_int_sur_section(int num_section, std::string_view nom, sc2_ier& ier_2, F&& action) {
  if (gbd_section* section = sc2_int_chercher_section(num_section, ier_2)) action(*section);
  sc2_int_rapporter(nom, ier_2);
}

// The calling pattern of a procedure on a zone.
template <class F>
void sc2_int_sur_zone(int num_section, int num_zone, std::string_view nom, sc2_ier& ier_2, F&& action) {
  gbd_section* section = nullptr;
  gbd_zone* zone = nullptr;
  if (loc_chercher_zone(num_section, num_zone, section, zone, ier_2)) action(*section, *zone);
  sc2_int_rapporter(nom, ier_2);
}

// The calling pattern of a procedure on a law.
template <class F>
void sc2_int_sur_loi(int num_materiau, int num_etat_lim, std::string_view nom, sc2_ier& ier_2, F&& action) {
  sc2_err_effacer();
  if (gbd_loi* loi = sc2_int_chercher_loi(num_materiau, num_etat_lim, ier_2)) action(*loi);
  sc2_int_rapporter(nom, ier_2);
}

// A fixed-size copy of a checked array.
template <std::size_t N>
std::array<double, N> sc2_int_tableau(std::span<const double> v) {
  std::array<double, N> a{};
  for (std::size_t k = 0; k < N && k < v.size(); ++k) a[k] = v[k];
  return a;
}
