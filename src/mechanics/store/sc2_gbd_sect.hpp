// Section record of the mechanics store and every operation on a whole section.
//
// A section holds its points (in its own axes), its zones and its saved
// states, with the load frame in which callers give forces and strain planes:
// origin (y_rep, z_rep) and angle alpha, stored with its cosine and sine. A
// point (y, z) has load-frame coordinates
//   u = (y - y_rep) cosal + (z - z_rep) sinal,  v = (z - z_rep) cosal - (y - y_rep) sinal.
// A strain plane (Ex, Ry, Rz) gives the strain Ex + Ry z - Rz y at the point
// (y, z) of the frame it is expressed in; a zone's own plane is stored in the
// section's axes and read and written in the load frame.
//
// Callers obtain a section from the section registry (sc2_gbd_sect_lst) and
// work on it in place. A failing operation sets ier_2 and reports its name
// after the entries of the operations it called.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "mechanics/store/sc2_gbd_liste.hpp"
#include "mechanics/store/sc2_gbd_point.hpp"
#include "mechanics/store/sc2_gbd_sect_etat.hpp"
#include "mechanics/store/sc2_gbd_zone.hpp"
#include "mechanics/store/sc2_matrice.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"

struct gbd_section {
  int num_section = sc2_par_sans_numero;                  // key of the section registry
  std::array<double, 5> repere{0.0, 0.0, 0.0, 1.0, 0.0};  // y_rep, z_rep, alpha, cosal, sinal
  liste<gbd_point> lst_points;
  liste<gbd_zone> lst_zones;
  liste<gbd_sect_etat> lst_etats;
};

// Section record.
gbd_section gbd_sect_vide(std::optional<int> opt_num_section = std::nullopt);
int gbd_sect_numero(const gbd_section& section);
void gbd_sect_fixer_numero(gbd_section& section, int num_section);
int gbd_sect_comparer(const gbd_section& section_1, const gbd_section& section_2);
// Deep copy: number, frame, then the point, zone and state lists; a failure
// is reported under "GBD_SECT_Copier" (ier: one integer).
void gbd_sect_copier(gbd_section& section_out, const gbd_section& section_in, int& ier);
void gbd_sect_fixer_repere_solls(gbd_section& section, double y_rep, double z_rep, double alpha, double cosal,
                                 double sinal);
void gbd_sect_lire_repere_solls(const gbd_section& section, double& y_rep, double& z_rep, double& alpha, double& cosal,
                                double& sinal);

// Frame conversions.
// A point of the section's axes in the load frame.
std::array<double, 2> gbd_sect_yz_repere_solls(const gbd_section& section, const std::array<double, 2>& yz);
// A strain plane of the section's axes in the load frame.
std::array<double, 3> gbd_sect_deform_vers_repere_solls(const gbd_section& section, const std::array<double, 3>& d);
// A strain plane of the load frame in the section's axes.
std::array<double, 3> gbd_sect_deform_vers_axes_section(const gbd_section& section, const std::array<double, 3>& d);

// Points: a point at yz_point as read and at opt_yz_ecrit as written (yz_point when not given).
void gbd_sect_creer_point(gbd_section& section, int num_point, const std::array<double, 2>& yz_point,
                          std::array<int, 2>& ier_2,
                          const std::optional<std::array<double, 2>>& opt_yz_ecrit = std::nullopt);
void gbd_sect_lire_point(gbd_section& section, int num_point, std::array<double, 2>& yz_point,
                         std::array<int, 2>& ier_2);
// Removes the point; zones that list it keep its number.
void gbd_sect_supprimer_point(gbd_section& section, int num_point, std::array<int, 2>& ier_2);
int gbd_sect_nbre_points(const gbd_section& section);

// Zones.
void gbd_sect_creer_zone(gbd_section& section, int num_zone, int type_zone, int num_materiau,
                         std::span<const int> liste_points, std::array<int, 2>& ier_2);
// Finds a zone; with the pair an absent zone gives (45080, num_zone).
void gbd_sect_chercher_zone(gbd_section& section, int num_zone, gbd_zone** opt_pt_zone,
                            std::array<int, 2>* opt_ier_2 = nullptr);
// Removes the zone and its entry in every saved state.
void gbd_sect_supprimer_zone(gbd_section& section, int num_zone, std::array<int, 2>& ier_2);
int gbd_sect_nbre_zones(const gbd_section& section);
// Zone cursor to the first zone (nullptr when none).
void gbd_sect_premiere_zone(gbd_section& section, gbd_zone** opt_pt_zone = nullptr);
// Zone cursor to the next zone; on the last zone, the last zone again: walk the zones by their count.
void gbd_sect_zone_suivante(gbd_section& section, gbd_zone** opt_pt_zone = nullptr);
// The zone's mother (nullptr for none, or with `opt_active` the error 47010);
// (47000, mother) when absent, (47010, mother) inactive with `opt_active`. The
// zone cursor is left where it was.
void gbd_sect_pt_zone_mere(gbd_section& section, const gbd_zone& zone, gbd_zone*& pt_zone_mere,
                           std::array<int, 2>& ier_2, bool opt_active = false);
// Sets the activity of a zone and of every zone whose chain of mothers leads to
// it: (45080, zone), (47000, a missing mother), (47020, 0) for a cycle of mothers;
// on any error no zone is changed.
void gbd_sect_fixer_activ_totale(gbd_section& section, int num_zone_depart, bool active, std::array<int, 2>& ier_2);
// The zone's own strain plane in the load frame.
std::array<double, 3> gbd_sect_deform_zone(const gbd_section& section, const gbd_zone& zone);
// Sets (or with `cumul` adds to) the zone's own plane, given in the load frame.
void gbd_sect_fixer_deform_zone(gbd_section& section, gbd_zone& zone, bool cumul, int type_deform,
                                const std::array<double, 3>& deform_zone, std::array<int, 2>& ier_2);
// Column k of yz_points (two rows, at least as many columns as the zone has
// points) receives the load-frame coordinates of the zone's point k; a missing
// point sets every value to 0.
void gbd_sect_yz_zone_courant(gbd_section& section, const gbd_zone& zone, sc2_matrice& yz_points,
                              std::array<int, 2>& ier_2);

// Saved states.
// Saves every zone's state, the frame and the plane ((0, 0, 0) when absent).
void gbd_sect_creer_etat(gbd_section& section, int num_etat, const std::array<double, 3>* opt_deform_section,
                         std::array<int, 2>& ier_2);
// Restores the frame and every zone's state (the default state for a zone the state does not hold).
void gbd_sect_rappeller_etat(gbd_section& section, int num_etat, std::array<double, 3>* opt_deform_section,
                             std::array<int, 2>& ier_2);
// Restores the frame and the saved states that are active; other zones keep theirs.
void gbd_sect_completer_etat(gbd_section& section, int num_etat, std::array<double, 3>* opt_deform_section,
                             std::array<int, 2>& ier_2);
void gbd_sect_supprimer_etat(gbd_section& section, int num_etat, std::array<int, 2>& ier_2);
int gbd_sect_nbre_etats(const gbd_section& section);

template <>
struct lst_element<gbd_section> {
  static int copier(gbd_section& out, const gbd_section& in) {
    int ier = 0;
    gbd_sect_copier(out, in, ier);
    return ier;
  }
  static int comparer(const gbd_section& a, const gbd_section& b) { return gbd_sect_comparer(a, b); }
};
