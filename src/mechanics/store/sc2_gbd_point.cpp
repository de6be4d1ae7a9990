/*
 * Builds, copies and orders the point records that the lists of points hold.
 */
#include "mechanics/store/sc2_gbd_point.hpp"

gbd_point gbd_point_nouveau(int num_point, const std::array<double, 2>& yz_point,
                            const std::optional<std::array<double, 2>>& opt_yz_ecrit) {
  // Without a written place both places are equal: (0.2, 0.5) as read is also (0.2, 0.5) as
  // written.
  return {num_point, yz_point, opt_yz_ecrit.value_or(yz_point)};
}

gbd_point gbd_point_vide(int num_point) { return {num_point, {0.0, 0.0}, {0.0, 0.0}}; }

int gbd_point_num_point(const gbd_point& point) { return point.num_point; }

std::array<double, 2> gbd_point_yz_point(const gbd_point& point) { return point.yz_point; }

void gbd_point_copier(gbd_point& point_out, const gbd_point& point_in, int& ier) {
  point_out = point_in;
  ier = 0;
}

int gbd_point_comparer(const gbd_point& point_1, const gbd_point& point_2) {
  // Compared, not subtracted: a difference of two int could overflow.
  if (point_1.num_point < point_2.num_point) return -1;
  return point_1.num_point > point_2.num_point ? 1 : 0;
}
