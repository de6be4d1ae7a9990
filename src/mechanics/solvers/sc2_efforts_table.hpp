// The working zone table of either section solver: the steps of its
// preparation from the store that both solvers take alike, and the area of a
// zone with its daughters deducted. Written over the record type: the plain
// solver's Zone_loc_type and the creep solver's Zone_g_loc_type share the
// fields read here.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "mechanics/solvers/sc2_efforts_interne.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_gbd_sect.hpp"
#include "mechanics/store/sc2_gbd_zone.hpp"

// Releases a table: every record's points, law arrays and daughter list.
template <class Z>
inline void eff_int_vider(std::vector<Z>& table) {
  std::vector<Z>().swap(table);
}

// ---- Preparation of one record

// First part of the preparation of record r from store zone z: number, type,
// mother's number, points in the load frame, and the mother in the store
// (`mere`, nullptr without one). A zone without material is a hole: only its
// shape counts, as a deduction from its mother, and its record is complete
// here (a semis with its footprint, except in the gross section). Returns true
// when the record is to be completed with its law; false when it is complete
// or ier_2 holds a failure.
template <class Z>
inline bool eff_int_preparer_forme(gbd_section& section, gbd_zone& z, bool brut, Z& r, gbd_zone*& mere,
                                   std::array<int, 2>& ier_2) {
  r.num_zone = gbd_zone_num_zone(z);
  r.type_zone = gbd_zone_type(z);
  r.num_zone_mere = gbd_zone_num_mere(z);
  r.yz_points = sc2_matrice(2, gbd_zone_nbre_points(z));
  ier_2[0] = 0;
  gbd_sect_yz_zone_courant(section, z, r.yz_points, ier_2);
  if (ier_2[0] != 0) return false;
  mere = nullptr;
  gbd_sect_pt_zone_mere(section, z, mere, ier_2);
  if (ier_2[0] != 0) return false;
  if (gbd_zone_num_materiau(z) != sc2_par_sans_materiau) return true;
  if (r.type_zone == sc2_par_semis) {
    if (!brut) r.p_encombrement = gbd_zone_p_encombrement(z);
  } else if (r.type_zone != sc2_par_contour && r.type_zone != sc2_par_trame && r.type_zone != sc2_par_profil) {
    ier_2 = {err_interne, 0};
  }
  return false;
}

// Activity of record r, a zone with a material: an inactive zone is complete
// (false); an active one takes part in integrations with its own plane, and
// needs an active mother ((47010, mother), false). Returns true when the
// active record is to receive its law.
template <class Z>
inline bool eff_int_preparer_activite(gbd_section& section, gbd_zone& z, const gbd_zone* mere, Z& r,
                                      std::array<int, 2>& ier_2) {
  if (!gbd_zone_est_active(z)) return false;
  r.active_non_vide = true;
  if (mere != nullptr && !gbd_zone_est_active(*mere)) {
    ier_2 = {err_mere_inactive, gbd_zone_num_zone(*mere)};
    return false;
  }
  r.type_deform = gbd_zone_type_deform(z);
  r.deform_zone = gbd_sect_deform_zone(section, z);
  return true;
}

// ---- Daughters and the whole table

// Daughter list of the record at index k (ranks, increasing), with the check
// of the daughters' types: a trame holds no trame, nor a partly filled profil
// or semis unless the trame is empty; a profil or a semis holds nothing.
template <class Z>
inline void eff_int_liste_filles(std::vector<Z>& table, std::size_t k, std::array<int, 2>& ier_2) {
  Z& r = table[k];
  r.tab_rangs_filles.clear();
  for (std::size_t j = 0; j < table.size(); ++j)
    if (table[j].num_zone_mere == r.num_zone) r.tab_rangs_filles.push_back(static_cast<int>(j) + 1);
  ier_2[0] = 0;
  if (r.tab_rangs_filles.empty()) return;
  switch (r.type_zone) {
    case sc2_par_contour: return;
    case sc2_par_trame:
      for (const int rang : r.tab_rangs_filles) {
        const Z& fille = eff_int_fille(table, rang);
        const bool partielle = (fille.type_zone == sc2_par_profil || fille.type_zone == sc2_par_semis) &&
                               fille.c_remplissage != 1.0 && r.c_remplissage != 0.0;
        if (fille.type_zone == sc2_par_trame || partielle) {
          ier_2 = {err_type_mere, fille.num_zone};
          return;
        }
      }
      return;
    case sc2_par_profil:
    case sc2_par_semis: ier_2 = {err_type_mere, eff_int_fille(table, r.tab_rangs_filles.front()).num_zone}; return;
    default: ier_2 = {err_interne, 0}; return;
  }
}

// Moves the records of a table about the point: their points and their own
// planes (eff_int_point_central).
template <class Z>
inline void eff_int_deplacer_table(std::vector<Z>& table, const eff_int_point& point) {
  for (Z& r : table) {
    for (int k = 0; k < r.yz_points.colonnes(); ++k) {
      r.yz_points(0, k) -= point.y;
      r.yz_points(1, k) -= point.z;
    }
    r.deform_zone = eff_int_plan_vers_point(r.deform_zone, point);
  }
}

// Builds a solver's table for the section and the limit state, the previous
// one released: one record per zone of the store's list, in its order, filled
// by `Calculer(section, zone, num_etat_lim, record, ier_2)`; then the
// daughter lists and the mothers' ranks; then the records moved about their
// central point `point` (load frame), about which the solver integrates. A
// failure of a record is reported under `nom_calcul`, one of a daughter list
// under "LOC_Liste_Filles", each then under `nom_section`; the table then
// stays as far as it got, in the load frame.
template <class Z, void (*Calculer)(gbd_section&, gbd_zone&, int, Z&, std::array<int, 2>&)>
inline void eff_int_preparer_table(std::vector<Z>& table, int& nbre_zones, eff_int_centre& point, gbd_section& section,
                                   int num_etat_lim, std::string_view nom_calcul, std::string_view nom_section,
                                   std::array<int, 2>& ier_2) {
  eff_int_vider(table);
  point = {};
  nbre_zones = gbd_sect_nbre_zones(section);
  table.assign(static_cast<std::size_t>(nbre_zones), Z{});
  ier_2[0] = 0;
  // The zone cursor stays on the last zone after it: the walk goes by the count.
  gbd_zone* zone = nullptr;
  gbd_sect_premiere_zone(section, &zone);
  for (Z& r : table) {
    Calculer(section, *zone, num_etat_lim, r, ier_2);
    if (ier_2[0] != 0) {
      err_traiter(nom_calcul, ier_2);
      err_traiter(nom_section, ier_2);
      return;
    }
    gbd_sect_zone_suivante(section, &zone);
  }
  for (std::size_t k = 0; k < table.size(); ++k) {
    eff_int_liste_filles(table, k, ier_2);
    if (ier_2[0] != 0) {
      err_traiter("LOC_Liste_Filles", ier_2);
      err_traiter(nom_section, ier_2);
      return;
    }
  }
  for (std::size_t k = 0; k < table.size(); ++k)
    for (const int rang : table[k].tab_rangs_filles)
      table[static_cast<std::size_t>(rang - 1)].rang_zone_mere = static_cast<int>(k) + 1;
  point = eff_int_point_central(table);
  eff_int_deplacer_table(table, point);
}

// ---- Areas

// Area of one record's own shape, profil and semis with their material
// parameter when `matiere`, else with their footprint.
template <class Z>
inline double eff_int_surface_forme(const Z& zone, bool matiere = false) {
  return eff_surface_forme(zone.type_zone, zone.yz_points, eff_int_parametre_surface(zone, matiere));
}

// Area of the zone at that rank: its own area less what its daughters deduct
// (a contour wholly, a trame its own daughters wholly and its remainder by its
// fill coefficient, a profil or semis its footprint by its fill coefficient);
// 0 outside the table or when the zone is not active with a material.
template <class Z>
inline double eff_int_surface_rang(const std::vector<Z>& table, int rang_zone) {
  const Z* r = eff_int_rang(table, rang_zone);
  if (r == nullptr || !r->active_non_vide) return 0.0;
  double s = eff_int_surface_forme(*r, true);
  for (const int rang : r->tab_rangs_filles) {
    const Z& fille = eff_int_fille(table, rang);
    switch (fille.type_zone) {
      case sc2_par_contour: s -= eff_int_surface_forme(fille); break;
      case sc2_par_trame: {
        double s_filles = 0.0;
        for (const int g : fille.tab_rangs_filles) s_filles += eff_int_surface_forme(eff_int_fille(table, g));
        s -= s_filles + fille.c_remplissage * (eff_int_surface_forme(fille) - s_filles);
        break;
      }
      case sc2_par_profil:
      case sc2_par_semis: s -= fille.c_remplissage * eff_int_surface_forme(fille); break;
      default: break;
    }
  }
  return s;
}
