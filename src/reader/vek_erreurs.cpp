/*
 * Builds the lines for command errors, warnings and fatal stops, and writes each to the console,
 * then to the error file. The command checks test their condition and hand a finished line to
 * loc_signaler, which reads and sets the caller's flag so that successive errors sharing it get
 * one header. Warnings bypass that flag. The two stops write their lines before calling
 * plt_arreter, which ends the run.
 */
#include "reader/vek_erreurs.hpp"

#include <string>

#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_constantes.hpp"
#include "reader/vek_utilit.hpp"

namespace {

constexpr std::string_view loc_entete = "Erreur de commande : ";

// Header (while the flag is false) and line on each unit, then the flag.
void loc_signaler(std::string_view ligne, bool& erco) {
  const std::string entete = (fmt_libre() << loc_entete).texte();
  const std::string r = (fmt_libre() << ligne).texte();
  for (const int unite : {plt_unite_console, vek_unite_erreurs}) {
    if (!erco) plt_ecrire(unite, entete);
    plt_ecrire(unite, r);
  }
  // Set only once both units are served: inside the loop it would deprive the error file of its
  // header.
  erco = true;
}

// Keeps trailing blanks; a caller that wants them gone trims the text first, as
// vek_erreur_commande does.
std::string loc_ligne(std::string_view texte) { return "     - " + std::string(texte); }

void loc_non_renseigne(bool renseigne, std::string_view nom_valeur, bool& erco) {
  if (!renseigne) loc_signaler(loc_ligne(nom_valeur) + ": non renseigne(e)", erco);
}

// These texts carry their own margin and so skip loc_ligne. The free-format record adds one blank,
// which puts 8 blanks before the dash here and 6 with the next one.
constexpr std::string_view loc_repetition_7 = "       - Repetition interdite du mot clef:";
constexpr std::string_view loc_repetition_5 = "     - Repetition interdite du mot clef:";

}  // namespace

void vek_erreur_commande(std::string_view message, bool& erco) {
  loc_signaler(loc_ligne(sans_blancs_fin(message)), erco);
}

void vek_attribut_incorrect(std::string_view attribut, bool& erco) {
  vek_erreur_commande(" Mot clef  " + std::string(attribut) + " incorrect dans ce contexte", erco);
}

void vek_assert_commande(bool assertion, std::string_view message, bool& erco) {
  if (!assertion) loc_signaler(loc_ligne(message), erco);
}

void vek_assert_renseigne_double(double valeur, std::string_view nom_valeur, bool& erco) {
  loc_non_renseigne(est_renseigne_double(valeur), nom_valeur, erco);
}

void vek_assert_renseigne_chaine(std::string_view valeur, std::string_view nom_valeur, bool& erco) {
  loc_non_renseigne(est_renseigne_chaine(valeur), nom_valeur, erco);
}

void vek_assert_renseigne_integer(int valeur, std::string_view nom_valeur, bool& erco) {
  loc_non_renseigne(est_renseigne_integer(valeur), nom_valeur, erco);
}

void vek_non_repetition_mot_clef(bool repetition, std::string_view mot_clef, bool& erco) {
  if (repetition) loc_signaler(std::string(loc_repetition_7) + std::string(mot_clef), erco);
}

void vek_non_repetition_chaine(std::string_view mot_clef, std::string_view v, bool& erco) {
  if (est_renseigne_chaine(v)) loc_signaler(std::string(loc_repetition_7) + std::string(mot_clef), erco);
}

void vek_non_repetition_integer(std::string_view mot_clef, int v, bool& erco) {
  // An attribute still holding the marker 2147483647 has not been read yet, so its first use
  // passes silently.
  if (est_renseigne_integer(v)) loc_signaler(std::string(loc_repetition_5) + std::string(mot_clef), erco);
}

void vek_non_repetition_double(std::string_view mot_clef, double v, bool& erco) {
  if (est_renseigne_double(v)) loc_signaler(std::string(loc_repetition_5) + std::string(mot_clef), erco);
}

void vek_message_avertissement(std::string_view message) {
  // The record's leading blank is added here because vek_ecrire_avertissement writes its line
  // unchanged.
  vek_ecrire_avertissement((fmt_libre() << "     - ATTENTION :" + std::string(sans_blancs_fin(message))).texte());
}

void vek_ecrire_avertissement(std::string_view ligne) {
  plt_ecrire(plt_unite_console, ligne);
  plt_ecrire(vek_unite_erreurs, ligne);
}

void vek_arret() {
  vek_ecrire_avertissement((fmt_libre() << "ARRET PREMATURE DE VEK").texte());
  plt_arreter(1);
}

void vek_assert(bool assertion, std::string_view message) {
  // A true assertion returns to the caller, so unlike vek_arret this cannot be declared noreturn.
  if (assertion) return;
  const std::string ligne = (fmt_libre() << message).texte();
  const std::string arret = (fmt_libre() << " ARRET PREMATURE : PREVENIR LE GESTIONNAIRE").texte();
  for (const int unite : {plt_unite_console, vek_unite_erreurs}) {
    plt_ecrire(unite, ligne);
    plt_ecrire(unite, arret);
  }
  plt_arreter(1);
}
