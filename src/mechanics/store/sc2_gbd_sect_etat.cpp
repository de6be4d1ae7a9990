/*
 * Builds, reads, copies and compares the saved states of a section. Creating, reading and copying
 * all duplicate the list of zone states, which can fail, before they set the number, frame or
 * plane from their source.
 */
#include "mechanics/store/sc2_gbd_sect_etat.hpp"

#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_gbd_zone_etat_lst.hpp"

namespace {

// Copies the zone states; a failure is reported as an allocation failure.
int loc_copier_etats_zones(liste<gbd_zone_etat>& out, const liste<gbd_zone_etat>& in) {
  int code = 0;
  lst_copier(out, in, &code);
  if (code != 0) {
    // Every failure code ends as err_alloc, and the entry carries the creation name even when the
    // call came from a read or a copy.
    code = err_alloc;
    err_traiter("GBD_SECT_ETAT_Creer", code);
  }
  return code;
}

}  // namespace

void gbd_sect_etat_creer(int num_etat, const std::array<double, 5>& repere,
                         const std::array<double, 3>* opt_deform_section, const liste<gbd_zone_etat>& lst_etat_zones,
                         gbd_sect_etat& etat, std::array<int, 2>& ier_2) {
  int code = 0;
  gbd_sect_etat_copier(etat, gbd_sect_etat_vide(), code);
  code = loc_copier_etats_zones(etat.lst_etat_zones, lst_etat_zones);
  if (code != 0) {
    ier_2 = {code, 0};
    return;
  }
  etat.num_etat = num_etat;
  etat.repere = repere;
  etat.deform_section = opt_deform_section != nullptr ? *opt_deform_section : std::array<double, 3>{0.0, 0.0, 0.0};
  ier_2 = {0, 0};
}

void gbd_sect_etat_lire(const gbd_sect_etat& etat, std::array<double, 5>& repere,
                        std::array<double, 3>* opt_deform_section, liste<gbd_zone_etat>& lst_etat_zones,
                        std::array<int, 2>& ier_2) {
  const int code = loc_copier_etats_zones(lst_etat_zones, etat.lst_etat_zones);
  if (code != 0) {
    ier_2 = {code, 0};
    return;
  }
  // The caller's frame and plane are written only after the list copy has succeeded, so a failure
  // leaves them as they were.
  repere = etat.repere;
  if (opt_deform_section != nullptr) *opt_deform_section = etat.deform_section;
  ier_2 = {0, 0};
}

void gbd_sect_etat_copier(gbd_sect_etat& etat_out, const gbd_sect_etat& etat_in, int& ier) {
  ier = 0;
  if (&etat_out == &etat_in) return;
  ier = loc_copier_etats_zones(etat_out.lst_etat_zones, etat_in.lst_etat_zones);
  if (ier != 0) return;
  etat_out.num_etat = etat_in.num_etat;
  etat_out.repere = etat_in.repere;
  etat_out.deform_section = etat_in.deform_section;
}

// Takes no error pair: a zone created after the save has no entry here, and that is not a failure.
void gbd_sect_etat_supprimer_zone(gbd_sect_etat& etat, int num_zone) {
  gbd_zone_etat_lst_supprimer(etat.lst_etat_zones, num_zone);
}

// Only num_etat counts, which lets gbd_sect_etat_vide(n), with no zone states, serve as the key to
// find state n.
int gbd_sect_etat_comparer(const gbd_sect_etat& etat_1, const gbd_sect_etat& etat_2) {
  if (etat_1.num_etat < etat_2.num_etat) return -1;
  return etat_1.num_etat > etat_2.num_etat ? 1 : 0;
}

int gbd_sect_etat_numero(const gbd_sect_etat& etat) { return etat.num_etat; }

gbd_sect_etat gbd_sect_etat_vide(std::optional<int> opt_num_etat) {
  gbd_sect_etat etat;
  etat.num_etat = opt_num_etat.value_or(sc2_par_sans_numero);
  return etat;
}
