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

namespace {

// The word read last, given back and read again on 8 characters (blank when
// it is not a name: the reader has reported it and `erco` is set).
chaine<8> loc_relire_mot_fin(bool& erco) {
  and_relire_donnee();
  chaine<8> mot_lu;
  and_lire_deb_nom(mot_lu, 8, erco);
  return mot_lu;
}

// The word in 8 characters + "Incorrect dans ce contexte - Attendu : " + mot_clef.
std::string loc_message_mot_fin(const chaine<8>& mot_lu, std::string_view mot_clef) {
  return std::string(mot_lu.vue()) + "Incorrect dans ce contexte - Attendu : " + std::string(mot_clef);
}

}  // namespace

void vek_controle_mot_fin(std::string_view mot_clef) {
  bool erco = false;
  const chaine<8> mot_lu = loc_relire_mot_fin(erco);
  if (mot_lu.trim() == sans_blancs_fin(mot_clef)) return;
  // The console always gets the header; the error file only when the term was
  // a name (otherwise the reader has reported it).
  const std::string entete = (fmt_libre() << "Erreur de commande : ").texte();
  const std::string ligne = (fmt_libre() << "     - " << loc_message_mot_fin(mot_lu, mot_clef)).texte();
  plt_ecrire(plt_unite_console, entete);
  plt_ecrire(plt_unite_console, ligne);
  if (!erco) plt_ecrire(vek_unite_erreurs, entete);
  plt_ecrire(vek_unite_erreurs, ligne);
  vek_arret();
}

bool vek_mot_fin_attendu(std::string_view mot_clef, bool& erco) {
  const chaine<8> mot_lu = loc_relire_mot_fin(erco);
  if (erco) return false;
  if (mot_lu.trim() == sans_blancs_fin(mot_clef)) return true;
  vek_erreur_commande(loc_message_mot_fin(mot_lu, mot_clef), erco);
  return false;
}
