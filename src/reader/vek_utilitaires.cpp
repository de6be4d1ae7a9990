#include "reader/vek_utilitaires.hpp"

#include <string>

#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"

void vek_decoder_titre(chaine<vek_par_lg_titre>& titre, bool& erco) {
  int lg_lue = 0;
  and_lire_chaine(std::span<char>(titre.data(), titre.size()), vek_par_lg_titre, lg_lue, erco);
}

void vek_controle_mot_fin(std::string_view mot_clef) {
  and_relire_donnee();
  chaine<8> mot_lu;
  bool erco = false;
  and_lire_deb_nom(mot_lu, 8, erco);
  if (mot_lu.trim() == sans_blancs_fin(mot_clef)) return;
  // The console always gets the header; the error file only when the term was
  // a name (otherwise the reader has reported it).
  const std::string entete = (fmt_libre() << "Erreur de commande : ").texte();
  const std::string ligne =
      (fmt_libre() << "     - " << mot_lu.vue() << "Incorrect dans ce contexte - Attendu : " << mot_clef).texte();
  plt_ecrire(plt_unite_console, entete);
  plt_ecrire(plt_unite_console, ligne);
  if (!erco) plt_ecrire(vek_unite_erreurs, entete);
  plt_ecrire(vek_unite_erreurs, ligne);
  vek_arret();
}
