// Bar selections: decoding of a label into a diameter and a steel area. Calls
// the containers and the command reader.
#include "section/vek_classe_selection_acier.hpp"

#include <array>
#include <string_view>

#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_element_liste.hpp"

namespace {
// Decodes labels such as "P_12" into a bar diameter and a steel area, and appends the result to a
// list of selections. One table of accepted diameters serves the two yes/no checks and the
// decoding. The label check applies the same two tests that the decoding enforces with a fatal
// stop, so it can be called first to screen a label.
struct loc_diametre {
  std::string_view texte;  // characters 2 to 4 of the label
  int diametre_mm;
};
// Each text is three characters wide to match the slice taken from the label, hence the trailing
// blank after 6 and 8; without it those two entries could not equal a three-character slice.
constexpr std::array<loc_diametre, 9> loc_diametres = {{{"_6 ", 6},
                                                        {"_8 ", 8},
                                                        {"_10", 10},
                                                        {"_12", 12},
                                                        {"_14", 14},
                                                        {"_16", 16},
                                                        {"_20", 20},
                                                        {"_25", 25},
                                                        {"_32", 32}}};
}  // namespace

bool vek_diametre_homologue(int diametre_mm) {
  for (const auto& x : loc_diametres)
    if (x.diametre_mm == diametre_mm) return true;
  return false;
}

bool vek_label_selection_homologue(const chaine<vek_par_lg_label_selection>& label_selection) {
  const std::string_view label = label_selection.vue();
  // The slice compared below starts at the underscore, so the leading P has to be tested here.
  if (label.substr(0, 2) != "P_") return false;
  for (const auto& x : loc_diametres)
    if (label.substr(1, 3) == x.texte) return true;
  return false;
}

void vek_ajouter_selection(uef_vector& vecteur_selection, const chaine<vek_par_lg_label_selection>& label_selection) {
  vek_selection_acier s;
  const std::string_view label = label_selection.vue();
  vek_assert(label.substr(0, 2) == "P_", " VEK_Ajouter_selection : Cas impossible 1");
  s.m_cardinalite = 1;
  int d = 0;
  for (const auto& x : loc_diametres) {
    // The texts are all different, so at most one entry sets d, and a d still at 0 afterwards
    // means the label is not in the table.
    if (label.substr(1, 3) == x.texte) d = x.diametre_mm;
  }
  vek_assert(d != 0, " VEK_Ajouter_selection : Cas impossible 2");
  s.m_diametre_mm = d;
  s.m_label_phi = vek_chaine_numerique_entier(d).vue().substr(0, 2);
  s.m_label_cardinalite = label.substr(0, 1);
  s.m_label_selection = label;
  // Steel area of the selection (m2).
  const double dm = d / 1000.0;
  // The diameter is in metres here: 12 mm gives 3.1416 x 0.012 x 0.012 / 4, about 1.13e-4 m2, for
  // the single bar set above.
  s.m_aire_acier = s.m_cardinalite * 3.141592653589793 * (dm * dm) / 4;
  // Appended last, once both checks have passed and every field above is filled.
  vecteur_selection.ajouter(s);
}

vek_selection_acier& vek_pt_selection_acier(uef_vector_element& element) {
  return vek_pt_element<vek_selection_acier>(element, "Vek_Pt_Selection_acier : Cas impossible");
}

vek_selection_acier vek_cp_selection_acier(const uef_vector_element& element) {
  return vek_cp_element<vek_selection_acier>(element);
}
