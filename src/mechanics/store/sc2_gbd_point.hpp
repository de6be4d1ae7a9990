// Point record of the mechanics store: a numbered point of a section, in the
// section's own axes, at its place as read and as written. Points are held in
// the point list of their section.
#pragma once

#include <array>
#include <optional>

#include "mechanics/store/sc2_gbd_liste.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"

struct gbd_point {
  int num_point = sc2_par_sans_numero;       // key of the point list
  std::array<double, 2> yz_point{0.0, 0.0};  // y, z in the section's axes
  // The place as written: where the numbers that placed the point put it as
  // if every real were written with D (the place as read for a point made
  // without it). The decisions on the section's geometry are taken on it.
  std::array<double, 2> yz_ecrit{0.0, 0.0};
};

// A point at yz_point as read and at yz_ecrit as written (yz_point when not given).
gbd_point gbd_point_nouveau(int num_point, const std::array<double, 2>& yz_point,
                            const std::optional<std::array<double, 2>>& opt_yz_ecrit = std::nullopt);
// A point of that number at (0, 0), used as a search key.
gbd_point gbd_point_vide(int num_point);
int gbd_point_num_point(const gbd_point& point);
std::array<double, 2> gbd_point_yz_point(const gbd_point& point);
// Copies the record; ier is 0.
void gbd_point_copier(gbd_point& point_out, const gbd_point& point_in, int& ier);
// -1, 0 or +1 by point number.
int gbd_point_comparer(const gbd_point& point_1, const gbd_point& point_2);

template <>
struct lst_element<gbd_point> {
  static int copier(gbd_point& out, const gbd_point& in) {
    int ier = 0;
    gbd_point_copier(out, in, ier);
    return ier;
  }
  static int comparer(const gbd_point& a, const gbd_point& b) { return gbd_point_comparer(a, b); }
};
