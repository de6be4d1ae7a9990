// One load set ("SOLL"): the forces that the checks and the sizing apply to
// one section, by limit-state block, with its frame, prestress options and
// user load factors; the lookup of a load set by its section and name. Calls
// the containers and the materials' load-factor table.
#pragma once

#include <string_view>

#include "containers/uef_classe_vector.hpp"
#include "materials/vek_classe_situation_materiau.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

// Length of the joined name of a load set that its listing shows: the section
// name without its trailing blanks, "_", then the 32-character load-set name.
inline constexpr int vek_par_lg_nom_section_sollicitations = 2 * vek_par_lg_nom + 1;

// Load-frame types.
inline constexpr int vek_par_repere_geometrique = 1;  // "GEOM": origin (0, 0), angle 0
inline constexpr int vek_par_repere_defini = 2;       // "Y" "Z" "ANGL"
inline constexpr int vek_par_repere_brut = 3;         // "BRUT": gross-section frame

class vek_sollicitations : public uef_element_copiable<vek_sollicitations> {
 public:
  chaine<vek_par_lg_nom_section_sollicitations> m_nom_section_sollicitations = vek_par_chaine_non_renseigne;
  chaine<vek_par_lg_nom> m_nom_sollicitations = vek_par_chaine_non_renseigne;
  chaine<vek_par_lg_titre> m_titre = vek_par_chaine_non_renseigne;
  chaine<vek_par_lg_nom> m_nom_section = vek_par_chaine_non_renseigne;
  int m_type_repere = vek_par_integer_non_renseigne;
  double m_y = vek_par_double_non_renseigne;      // m, frame of type 2
  double m_z = vek_par_double_non_renseigne;      // m
  double m_alpha = vek_par_double_non_renseigne;  // degrees, as read
  bool m_est_precontrainte_iso_incluse = true;    // "PREC" "TOTA" (true) or "HYPE"
  bool m_est_precontrainte_postendue = true;      // "PREC" "POST" (true) or "PRET"
  bool m_est_phasee = false;                      // "PHAS" in the header
  // vek_efforts_etat_limite, input order: the position is the limit-state
  // number of every query.
  uef_vector m_les_efforts_etat_limite;
  bool m_est_ponderation_surchargee = false;  // a "POND" block was read
  vek_ponderations_gpq12 m_ponderations_gpq12 = vek_ponderations_non_renseignees();
};

// The joined name of a load set: the section name without its trailing
// blanks, "_", then the load-set name blank-padded to 32. It only names the
// load set in its listing: A_B with C and A with B_C join alike, so a load
// set is looked up by the pair of names.
chaine<vek_par_lg_nom_section_sollicitations> vek_cle_sollicitations(std::string_view nom_section,
                                                                     std::string_view nom_sollicitations);

// The first load set of the list (vek_sollicitations) of that section
// (m_nom_section) and that name (m_nom_sollicitations), both compared on 32
// characters; null when none (also for a list never created). No borrow mark
// is left: load sets are never removed.
vek_sollicitations* get_pt_nom_sollicitations(uef_vector& vecteur_pointeurs, std::string_view nom_section,
                                              std::string_view nom_sollicitations);

// The element as a vek_sollicitations; any other class stops the run
// ("Vek_Pt_Sollicitations : Cas impossible").
vek_sollicitations& vek_pt_sollicitations(uef_vector_element& element);
