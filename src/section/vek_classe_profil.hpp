// One structural-steel plate of a steel zone, between two points of the zone,
// and the operations on lists of plates. Calls the containers and the command
// reader.
#pragma once

#include <string_view>

#include "containers/uef_classe_vector.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

class vek_profil : public uef_element_copiable<vek_profil> {
 public:
  int m_ix_point_origine = vek_par_integer_non_renseigne;    // position in the zone's points
  int m_ix_point_extremite = vek_par_integer_non_renseigne;  // position in the zone's points
  int m_no_point_origine = vek_par_integer_non_renseigne;
  int m_no_point_extremite = vek_par_integer_non_renseigne;
  int m_numero_zone_sc2 = vek_par_integer_non_renseigne;  // the plate's store zone
  int m_numero_profil = vek_par_integer_non_renseigne;
  double m_epaisseur_profil = vek_par_double_non_renseigne;  // m
  int m_numero_materiau_sc2_profil = sc2_par_sans_materiau;
  chaine<vek_par_lg_nom> m_nom_materiau_profil = vek_par_chaine_non_renseigne;
};

// A copy of the first plate of that number; a default plate when none.
vek_profil get_profil(const uef_vector& vecteur_profils, int numero_profil);
// Deletes the first plate of that number; none is an internal impossibility.
void vek_supprimer_profil(uef_vector& vecteur_profils, int numero_profil);
// One free-format console record.
void vek_editer_profil(std::string_view label, const vek_profil& profil);

vek_profil& vek_pt_profil(uef_vector_element& element);
vek_profil vek_cp_profil(const uef_vector_element& element);
