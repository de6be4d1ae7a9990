// Console listing of a junction point of thin walls, and its place as written.
// Calls the platform's units and free-format records, and the unset-value tests of the reader (1).
#include "shear/cis_classe_point_jonction_parois.hpp"

#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_utilit.hpp"

void cis_point_jonction_parois::cis_editer_point_jonction_parois() const {
  plt_ecrire(plt_unite_console, (fmt_libre() << "Numero point......................:" << m_no_externe_point).texte());
  plt_ecrire(plt_unite_console, (fmt_libre() << "Coordonnee Y......................:" << m_y).texte());
  plt_ecrire(plt_unite_console, (fmt_libre() << "Coordonnee Z......................:" << m_z).texte());
  if (est_renseigne_double(m_aire_sectorielle_principale))
    plt_ecrire(plt_unite_console,
               (fmt_libre() << "Aire_Sectorielle_Principale.......:" << m_aire_sectorielle_principale).texte());
}

std::array<double, 2> cis_place_ecrite(double y, double z, double y_ecrit, double z_ecrit) {
  if (!est_renseigne_double(y_ecrit) || !est_renseigne_double(z_ecrit)) return {y, z};
  return {y_ecrit, z_ecrit};
}

std::array<double, 2> cis_place_ecrite(const cis_point_jonction_parois& p) {
  return cis_place_ecrite(p.m_y, p.m_z, p.m_y_ecrit, p.m_z_ecrit);
}
