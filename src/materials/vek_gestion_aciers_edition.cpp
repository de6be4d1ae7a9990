// The listing lines the three steels share: titles of a material and of a
// situation, the bullets of the coefficients every steel has, and the limit
// states with their laws. Calls the material and situation classes, the law
// listing and the note writer.
#include <string>

#include "materials/vek_edition_loi.hpp"
#include "materials/vek_gestion_aciers.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "reader/vek_utilit.hpp"

namespace {

// A law-type name of the listings, 18 characters.
std::string loc_nom_type_loi(int type_loi) {
  // Law types are numbered from 1 while the name table starts at 0, so type 1 reads entry 0. The
  // type must be at least 1 here: a 0 would turn into a huge index once cast to an unsigned size.
  return ajuster(vek_par_type_loi_materiau[static_cast<std::size_t>(type_loi - 1)], vek_par_lg_type_loi_materiau);
}

}  // namespace

void vek_ecrire_puce_valeur(std::string_view libelle, double valeur) {
  // The label brings its own padding and colon, and the value text follows it directly. The
  // callers in this file pad their labels to 38 characters, which is what lines the values up in
  // one column.
  utl_02_ecrire_puce(std::string(libelle) + std::string(vek_chaine_numerique_double(valeur).vue()));
}

void vek_editer_titre_materiau_acier(const vek_materiau& materiau) {
  utl_02_ecrire_titre("Materiau : " + materiau.get_nom_materiau() + " - " +
                          std::string(materiau.get_titre_materiau().vue()),
                      2);
}

void vek_editer_situations_acier(vek_materiau& materiau) {
  for (int i = 1; i <= materiau.m_les_situations.nombre(); ++i) {
    // Situations are numbered from 1. A new guard is built at each turn, so it lives for the
    // listing of one situation and is gone before the next is reached.
    uef_garde_pointage garde(materiau.m_les_situations, i);
    vek_pt_situation_materiau(garde.element()).editer_situation();
  }
}

void vek_editer_debut_situation_acier(const vek_situation_acier& situation) {
  utl_02_ecrire_titre("Situation : " + situation.get_label_situation(), 3);
  // The list opened here stays open on return. vek_editer_fin_situation_acier closes it, so the
  // two calls must be paired around the bullets of a situation.
  utl_02_debut_puce();
}

void vek_editer_types_lois_acier(const vek_situation_acier& situation) {
  utl_02_ecrire_puce("Type loi ELS                        : " + loc_nom_type_loi(situation.m_type_loi_els));
  utl_02_ecrire_puce("Type loi ELU                        : " + loc_nom_type_loi(situation.m_type_loi_elu));
  vek_ecrire_puce_valeur("Module_elasticite                   : ", situation.m_module_elasticite);
}

// These are stresses, not the ratios typed in "PARA": a coefficient of 0.8 with a yield stress of
// 500 MPa is listed as 400. The order is characteristic, quasi-permanent, frequent, unlike the
// parameter table, which puts frequent second.
void vek_editer_limites_els_acier(const vek_situation_acier& situation) {
  vek_ecrire_puce_valeur("Sigma_lim_traction_ELS_CAR          : ", situation.m_sigma_lim_traction_els_car);
  vek_ecrire_puce_valeur("Sigma_lim_compression_ELS_CAR       : ", situation.m_sigma_lim_compression_els_car);
  vek_ecrire_puce_valeur("Sigma_lim_traction_ELS_QP           : ", situation.m_sigma_lim_traction_els_qp);
  vek_ecrire_puce_valeur("Sigma_lim_compression_ELS_QP        : ", situation.m_sigma_lim_compression_els_qp);
  vek_ecrire_puce_valeur("Sigma_lim_traction_ELS_FRE          : ", situation.m_sigma_lim_traction_els_fre);
  vek_ecrire_puce_valeur("Sigma_lim_compression_ELS_FRE       : ", situation.m_sigma_lim_compression_els_fre);
}

void vek_editer_coefficients_elu_acier(const vek_situation_acier& situation) {
  vek_ecrire_puce_valeur("Coefficient_partiel_ELU             : ", situation.m_coefficient_partiel_elu);
  vek_ecrire_puce_valeur("Coefficient_contrainte_ult_BIL_ELU  : ", situation.m_coefficient_contrainte_ult_bil_elu);
  vek_ecrire_puce_valeur("Coefficient_deformation_adm_BIL_ELU : ", situation.m_coefficient_deformation_adm_bil_elu);
  vek_ecrire_puce_valeur("Epsilon_rupture_BIL_ELU             : ", situation.m_epsilon_rupture_bil_elu);
}

void vek_editer_fin_situation_acier(const vek_situation_acier& situation) {
  for (int i = 1; i <= situation.nb_etat_limite_situation(); ++i) {
    const vek_etat_limite etat = situation.get_etat_limite_situation(i);
    // Only the first four characters count, so any label beginning with "MECA" is skipped. A
    // shorter label is compared whole and is therefore listed.
    if (etat.m_label_etat_limite.vue().substr(0, 4) == "MECA") continue;
    utl_02_ecrire_titre("Etat limite : " + etat.m_label_etat_limite, 4);
    utl_02_debut_puce();
    // The law is found by two numbers together, that of the situation's material and that of the
    // limit state.
    vek_editer_loi_etat_limite(situation.get_numero_materiau_sc2(), etat.m_numero_etat_limite_sc2);
    utl_02_fin_puce();
  }
  // Closes the list opened by vek_editer_debut_situation_acier, even when no limit state was
  // listed. The list closed inside the loop is the nested one of a single limit state.
  utl_02_fin_puce();
}
