// Word values and given markers of the command blocks read keyword by keyword.
// Calls the reader only.
#include "materials/vek_lecture_blocs.hpp"

int vek_lire_valeur_mot(std::span<const std::string_view> valeurs, bool& erco) {
  chaine<vek_par_lg_mot> mot;
  and_lire_deb_nom(mot, vek_par_lg_mot, erco);
  if (erco) return 0;
  int rang = 0;
  for (const std::string_view v : valeurs) {
    ++rang;
    if (mot == v) return rang;
  }
  vek_attribut_incorrect(mot.vue(), erco);
  return 0;
}

void vek_marquer_attribut(std::string_view mot_clef, int& marqueur, bool& erco) {
  vek_non_repetition_integer(mot_clef, marqueur, erco);
  marqueur = 1;
}
