// The limit state of a material's design situation: its type, its label and
// the number under which the store holds its law; the label and type tables
// and the rule on strains carried over between construction phases.
// Calls the containers and the reader's stops only.
#pragma once

#include <array>
#include <string_view>

#include "containers/uef_classe_vector.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

// Limit-state types.
inline constexpr int vek_par_etat_limite_meca_brut = 1;
inline constexpr int vek_par_etat_limite_meca_net = 2;
inline constexpr int vek_par_etat_limite_meca_homogeneise = 3;
inline constexpr int vek_par_etat_limite_els_qp = 4;
inline constexpr int vek_par_etat_limite_els_fre = 5;
inline constexpr int vek_par_etat_limite_els_car = 6;
inline constexpr int vek_par_etat_limite_els_qp_nf = 7;
inline constexpr int vek_par_etat_limite_els_fre_nf = 8;
inline constexpr int vek_par_etat_limite_els_car_nf = 9;
inline constexpr int vek_par_etat_limite_elu_durable = 10;
inline constexpr int vek_par_etat_limite_elu_accident = 11;
inline constexpr int vek_par_nb_etats_limites = 11;

// The labels of the limit-state types 1 to 11 (index type - 1).
inline constexpr std::array<std::string_view, vek_par_nb_etats_limites> vek_par_labels_etats_limites = {
    "MECA_BRUT", "MECA_NET",   "MECA_HOMOGENEISE", "ELS_QP",      "ELS_FRE",      "ELS_CAR",
    "ELS_QP_NF", "ELS_FRE_NF", "ELS_CAR_NF",       "ELU_DURABLE", "ELU_ACCIDENT"};

// One limit state. Its number is 1000 x situation type + limit-state type; 0
// stands for no limit state.
class vek_etat_limite : public uef_element_copiable<vek_etat_limite> {
 public:
  int m_numero_etat_limite_sc2 = 0;
  chaine<vek_par_lg_nom> m_label_etat_limite = vek_par_chaine_non_renseigne;
  int m_type_etat_limite = vek_par_integer_non_renseigne;
};

// The element as a limit state; any other class stops the run
// ("Vek_Pt_Etat_limite : Cas impossible").
vek_etat_limite& vek_pt_etat_limite(uef_vector_element& vector_element);
// A copy of the limit state the element holds; a default limit state when it holds another class.
vek_etat_limite vek_cp_etat_limite(const uef_vector_element& vector_element);
// A copy of the first limit state of the list with that label (32 characters,
// blanks included); a default limit state (number 0) when none matches.
vek_etat_limite get_etat_limite(const uef_vector& vecteur_etats, std::string_view label_etat);

// Type 1 to 11 of a label; any other label stops the run
// (" Vek_Conversion_en_type_etat_limite : Cas impossible").
int vek_conversion_en_type_etat_limite(std::string_view label_etat_limite);
// Whether the zones' strains carry over from one construction phase to the
// next in that limit state: always.
bool vek_remanence_deformations(std::string_view label_etat_limite);
