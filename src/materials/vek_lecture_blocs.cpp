// Word values, given markers, titles and bounded numbers of the command blocks
// read keyword by keyword. Calls the reader and the bounds of the containers'
// library.
#include "materials/vek_lecture_blocs.hpp"

#include "reader/vek_utilitaires.hpp"

int vek_lire_valeur_mot(std::span<const std::string_view> valeurs, bool& erco) {
  chaine<vek_par_lg_mot> mot;
  and_lire_deb_nom(mot, vek_par_lg_mot, erco);
  if (erco) return 0;
  int rang = 0;
  for (const std::string_view v : valeurs) {
    ++rang;
    // The first match wins and its rank starts at 1, which keeps 0 free for failure. Callers such
    // as loc_type store the rank as a code, so reordering their list changes what is stored.
    if (mot == v) return rang;
  }
  vek_attribut_incorrect(mot.vue(), erco);
  return 0;
}

void vek_marquer_attribut(std::string_view mot_clef, int& marqueur, bool& erco) {
  vek_non_repetition_integer(mot_clef, marqueur, erco);
  marqueur = 1;
}

bool vek_lire_titre_bloc(std::string_view mot_clef, chaine<vek_par_lg_titre>& titre, bool& erco) {
  vek_non_repetition_chaine(mot_clef, titre.vue(), erco);
  // Leaving here keeps the title already given from being overwritten by the second one.
  if (erco) return false;
  vek_decoder_titre(titre, erco);
  return !erco;
}

bool vek_borner_valeur(and_reel_lu& valeur, uef_borne_option min, uef_borne_option max, std::string_view message,
                       bool& erco) {
  const bool accepte = uef_borner(valeur.lu, vek_ecrit(valeur), min, max);
  vek_assert_commande(accepte, message, erco);
  return accepte;
}

bool vek_lire_reel_unique(std::string_view mot_clef, double deja, and_reel_lu& r, bool& erco) {
  vek_non_repetition_double(mot_clef, deja, erco);
  // After a repetition error the number is left unread and r unchanged, so callers must test the
  // result before using r.
  if (!erco) and_lire_reel_lu(r, erco);
  return !erco;
}
