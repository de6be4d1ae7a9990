// Placeholders of the solver entries still to be built (the creep-aware
// solver and the sizing): each one reports an internal error (40000, 0) under
// its own name, so that a run that reaches one stops there instead of going
// on with zeros.
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_solveurs.hpp"

namespace {

void loc_non_disponible(std::string_view nom, std::array<int, 2>& ier_2) {
  ier_2 = {err_interne, 0};
  err_traiter(nom, ier_2);
}

}  // namespace

void eff_solliciter_permanent_section(bool, const std::array<double, 3>&, std::array<double, 3>&, sc2_tab_deform&,
                                      int& nb_tab_deform_section, std::array<int, 2>& ier_2) {
  nb_tab_deform_section = 0;
  loc_non_disponible("EFF_Solliciter_Permanent_Section", ier_2);
}

void eff_solliciter_final_section(bool, const sc2_tab_deform&, int, const std::array<double, 3>&,
                                  std::array<double, 3>&, std::array<int, 2>& ier_2) {
  loc_non_disponible("EFF_Solliciter_Final_Section", ier_2);
}
