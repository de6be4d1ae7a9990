// Changes of axes of force triples: from a frame to the section's geometric
// frame and back (rigid-body statics: a force N at (y, z) gives N.z about y
// and -N.y about z), and the conversion of an effort given in a zone's gross
// frame into the load frame. Calls the command reader's stop and the section
// model's gross frames.
#include <cmath>

#include "loads/vek_gestion_sollicitations_interne.hpp"
#include "reader/vek_erreurs.hpp"
#include "section/vek_gestion_section.hpp"

std::array<double, 3> vek_efforts_ancien_repere(const std::array<double, 3>& efforts,
                                                const std::array<double, 3>& repere) {
  const double cosa = std::cos(repere[2]);
  const double sina = std::sin(repere[2]);
  // The moments turned back onto the geometric axes.
  const double mmy = efforts[1] * cosa - efforts[2] * sina;
  const double mmz = efforts[1] * sina + efforts[2] * cosa;
  // Carried from the frame's origin to the geometric origin.
  return {efforts[0], efforts[0] * repere[1] + mmy, mmz - efforts[0] * repere[0]};
}

std::array<double, 3> vek_efforts_nouveau_repere(const std::array<double, 3>& efforts,
                                                 const std::array<double, 3>& repere) {
  const double cosa = std::cos(repere[2]);
  const double sina = std::sin(repere[2]);
  // Carried from the geometric origin to the frame's origin.
  const double mmy = efforts[1] - efforts[0] * repere[1];
  const double mmz = efforts[2] + efforts[0] * repere[0];
  // Turned onto the frame's axes.
  return {efforts[0], mmy * cosa + mmz * sina, mmz * cosa - mmy * sina};
}

