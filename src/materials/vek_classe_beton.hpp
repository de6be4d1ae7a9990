// The concrete material (abstract): a material with its characteristic
// compressive strength. Calls the material base only.
#pragma once

#include "materials/vek_classe_materiau.hpp"

class vek_beton : public vek_materiau {
 public:
  // Characteristic compressive strength fck (MPa), unset until "FCK" gives it.
  double m_fck = vek_par_double_non_renseigne;

  void set_fck(double fck) { m_fck = fck; }
  double get_fck() const { return m_fck; }

 protected:
  vek_beton() = default;
  vek_beton(const vek_beton&) = default;
  vek_beton& operator=(const vek_beton&) = default;
};
