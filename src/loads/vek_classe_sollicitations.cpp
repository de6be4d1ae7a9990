// Load sets: their joined name, the lookup by section and name and the cast. Calls the containers
// and the section model's element template.
#include "loads/vek_classe_sollicitations.hpp"

#include <string>

#include "section/vek_element_liste.hpp"

chaine<vek_par_lg_nom_section_sollicitations> vek_cle_sollicitations(std::string_view nom_section,
                                                                     std::string_view nom_sollicitations) {
  const chaine<vek_par_lg_nom> nom = nom_sollicitations;
  // The section name goes through the 32-character type before its blanks are dropped, so the
  // result fits: at most 32 + 1 + 32 = 65 characters.
  return std::string(sans_blancs_fin(chaine<vek_par_lg_nom>(nom_section).vue())) + "_" + nom;
}

vek_sollicitations* get_pt_nom_sollicitations(uef_vector& vecteur_pointeurs, std::string_view nom_section,
                                              std::string_view nom_sollicitations) {
  // Both arguments take the type of the stored fields once, before the loop, so the comparisons
  // are like for like.
  const chaine<vek_par_lg_nom> section = nom_section;
  const chaine<vek_par_lg_nom> nom = nom_sollicitations;
  for (int i = 1; i <= vecteur_pointeurs.nombre(); ++i) {
    const vek_sollicitations& s = vek_element<vek_sollicitations>(vecteur_pointeurs, i);
    if (s.m_nom_section == section && s.m_nom_sollicitations == nom) {
      // The scan reads through const references; only the match is borrowed. The guard ends at the
      // return while the pointer lives on, so the pointer relies on the load set staying in the
      // list.
      uef_garde_pointage g(vecteur_pointeurs, i);
      return &vek_pt_sollicitations(g.element());
    }
  }
  return nullptr;
}

vek_sollicitations& vek_pt_sollicitations(uef_vector_element& element) {
  return vek_pt_element<vek_sollicitations>(element, "Vek_Pt_Sollicitations : Cas impossible");
}
