// Listing of a Eurocode concrete in the calculation note: the material's
// attributes, then each design situation with its coefficients and the law of
// each of its limit states. Calls the note writer, the number texts, the
// material and situation classes and the law listing.
#include <string>
#include <string_view>

#include "materials/vek_edition_loi.hpp"
#include "materials/vek_gestion_beton_ec.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "reader/vek_utilit.hpp"

namespace {

// A value line: its label and the 15-character number text.
void loc_puce_valeur(std::string_view label, double valeur) {
  // The labels carry their own blanks and final colon, so the number follows without a separator
  // and the values of one list line up. A new label must be padded to the same width as its
  // neighbours.
  utl_02_ecrire_puce(std::string(label) + std::string(vek_chaine_numerique_double(valeur).vue()));
}

// The name of a law type 1 to 5, blank-padded to 18 characters.
std::string loc_nom_type_loi(int type_loi) {
  // The name table starts at index 0 while the types start at 1: type 1 reads entry 0 and type 5
  // reads entry 4. The type is not checked here, so the caller must hold a value in that range.
  return std::string(chaine<vek_par_lg_type_loi_materiau>(vek_par_type_loi_materiau[type_loi - 1]).vue());
}

}  // namespace

// Writes the attributes as one bullet list under a level 2 heading and closes that list before
// visiting the situations, so that their own headings and lists are not nested in it.
void vek_editer_materiau_beton_ec(vek_materiau_beton_ec& materiau) {
  const vek_materiau_beton_ec& m = materiau;
  utl_02_ecrire_titre("Materiau : " + m.get_nom_materiau().str() + " - " + m.get_titre_materiau().str(), 2);
  utl_02_debut_puce();
  loc_puce_valeur("Fck          : ", m.get_fck());
  // The section category counts from 1, like the law types, so category 1 takes the first name of
  // the table. The material must have its category set before it is listed.
  utl_02_ecrire_puce(
      "Type Section : " +
      std::string(chaine<vek_par_lg_zone_section>(vek_par_zone_section[m.get_categorie_zone_section() - 1]).vue()));
  // A cement type outside these three writes no line at all; the listing goes on with the concrete
  // type.
  switch (m.m_type_ciment) {
    case vek_par_type_ciment_ec_n: utl_02_ecrire_puce("Ciment       : Normal"); break;
    case vek_par_type_ciment_ec_r: utl_02_ecrire_puce("Ciment       : R"); break;
    case vek_par_type_ciment_ec_s: utl_02_ecrire_puce("Ciment       : S"); break;
    default: break;
  }
  switch (m.m_type_beton) {
    case vek_par_type_beton_ec_normal: utl_02_ecrire_puce("Beton        : Normal"); break;
    case vek_par_type_beton_ec_bhp_sans_fumee_silice: utl_02_ecrire_puce("Beton        : SFC"); break;
    case vek_par_type_beton_ec_bhp_avec_fumee_silice: utl_02_ecrire_puce("Beton        : AFC"); break;
    default: break;
  }
  loc_puce_valeur("% Humidite   : ", m.m_humidite_relative);
  loc_puce_valeur("rayon moyen  : ", m.m_rayon_moyen);
  // The range test also protects the table access below: a class outside X0 to XF4 would index
  // past the names, so its line is left out.
  if (m.m_classe_exposition >= vek_par_classe_exposition_x0 && m.m_classe_exposition <= vek_par_classe_exposition_xf4)
    utl_02_ecrire_puce("Classe       : " + std::string(vek_par_mots_classe_exposition[m.m_classe_exposition - 1]));
  utl_02_ecrire_puce(m.m_is_beton_precontraint ? "Precontraint : oui" : "Precontraint : non");
  utl_02_ecrire_puce(m.m_is_critere_fatigue_simplifie_trac ? "Fat. sim. tra: oui" : "Fat. sim. tra: non");
  utl_02_ecrire_puce(m.m_is_critere_fatigue_simplifie_comp ? "Fat. sim. com: oui" : "Fat. sim. com: non");
  utl_02_fin_puce();
  // Situations are numbered from 1. The guard g lives for one turn of the loop, so it is released
  // before the next situation is taken.
  for (int i = 1; i <= materiau.m_les_situations.nombre(); ++i) {
    uef_garde_pointage g(materiau.m_les_situations, i);
    vek_pt_situation_materiau(g.element()).editer_situation();
  }
}

// Prints the values as they stand at the time of the call, so the situation should already have
// its laws: building them updates some of the fields listed here.
void vek_editer_situation_beton_ec(vek_situation_beton_ec& situation) {
  const vek_situation_beton_ec& s = situation;
  utl_02_ecrire_titre("Situation : " + s.get_label_situation().str(), 3);
  utl_02_debut_puce();
  utl_02_ecrire_puce("Type loi ELS            : " + loc_nom_type_loi(s.m_type_loi_els));
  utl_02_ecrire_puce("Type loi ELU            : " + loc_nom_type_loi(s.m_type_loi_elu));
  // Read through the material pointer, which must be set before the listing. It decides whether
  // the three coating coefficients appear, one after each pair of stress coefficients.
  const bool precontraint = s.m_pt_materiau->m_is_beton_precontraint;
  loc_puce_valeur("Age_Chargement_Q        : ", s.m_age_chargement_q);
  loc_puce_valeur("Age_Chargement_G        : ", s.m_age_chargement_g);
  loc_puce_valeur("Age_Fin_cure            : ", s.m_age_fin_cure);
  loc_puce_valeur("Ponderation_lois_CT_LT  : ", s.m_ponderation_lois_ct_lt);
  loc_puce_valeur("Coeff_sigma_max_ELS_CAR : ", s.m_coeff_sigma_max_els_car);
  loc_puce_valeur("Coeff_sigma_min_ELS_CAR : ", s.m_coeff_sigma_min_els_car);
  // With the weighted linear law this is no longer the default ratio but 200000 / E recorded by
  // the law builder: a modulus of 10000 MPa prints 20.
  loc_puce_valeur("Coeff_equivalence       : ", s.m_coefficient_equivalence_els);
  if (precontraint) loc_puce_valeur("C_sigma_min_ELS_ENR_CAR : ", s.m_coeff_sigma_min_enrobage_els_car);
  loc_puce_valeur("Coeff_sigma_max_ELS_FRE : ", s.m_coeff_sigma_max_els_fre);
  loc_puce_valeur("Coeff_sigma_min_ELS_FRE : ", s.m_coeff_sigma_min_els_fre);
  if (precontraint) loc_puce_valeur("C_sigma_min_ELS_ENR_FRE : ", s.m_coeff_sigma_min_enrobage_els_fre);
  loc_puce_valeur("Coeff_sigma_max_ELS_QP  : ", s.m_coeff_sigma_max_els_qp);
  loc_puce_valeur("Coeff_sigma_min_ELS_QP  : ", s.m_coeff_sigma_min_els_qp);
  if (precontraint) loc_puce_valeur("C_sigma_min_ELS_ENR_QP  : ", s.m_coeff_sigma_min_enrobage_els_qp);
  loc_puce_valeur("Coefficient_partiel_ELU : ", s.m_coefficient_partiel_elu);
  loc_puce_valeur("Alpha_compression       : ", s.m_alpha_compression);
  loc_puce_valeur("Degre_parabole_ELU      : ", s.m_degre_parabole_elu);
  loc_puce_valeur("Degre_parabole_ELS      : ", s.m_degre_parabole_els);
  loc_puce_valeur("Deformation_ELU_pic     : ", s.m_deformation_elu_pic);
  loc_puce_valeur("Deformation_ELU_rupture : ", s.m_deformation_elu_rupture);
  loc_puce_valeur("Deformation_ELS_pic     : ", s.m_deformation_els_pic);
  loc_puce_valeur("Deformation_ELS_rupture : ", s.m_deformation_els_rupture);
  loc_puce_valeur("Module Ecm(t)           : ", s.m_ecm_t);
  loc_puce_valeur("Coefficient fluage Phi  : ", s.m_phi_t);
  // Recorded when the ultimate law is computed, as k times the peak strain. A law refused for
  // strains out of order returns before that step and leaves the former value.
  loc_puce_valeur("Deformation_ELU_pic_t   : ", s.m_eps_c2_t);
  // The laws of the limit states, except the three mechanical ones.
  for (int i = 1; i <= s.nb_etat_limite_situation(); ++i) {
    const vek_etat_limite e = s.get_etat_limite_situation(i);
    // The test is on the first four characters, so it covers MECA_BRUT and whatever other label
    // begins the same way. A new limit state with that prefix would also drop out of the note.
    if (e.m_label_etat_limite.vue().substr(0, 4) == "MECA") continue;
    utl_02_ecrire_titre("Etat limite : " + e.m_label_etat_limite.str(), 4);
    utl_02_debut_puce();
    // The law is looked up by the pair of store numbers, material then limit state, not by its
    // label.
    vek_editer_loi_etat_limite(s.get_numero_materiau_sc2(), e.m_numero_etat_limite_sc2);
    utl_02_fin_puce();
  }
  // Closes the list opened under the situation heading; the lists of the limit states were opened
  // and closed inside it.
  utl_02_fin_puce();
}
