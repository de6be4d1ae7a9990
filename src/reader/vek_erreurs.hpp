// Command errors: the one way in which commands report what is wrong with
// them, on the console and then in the error file (unit 8), and the two fatal
// stops of the application.
//
// A report writes the header "Erreur de commande : " only when the flag is
// still false on entry, then its line "     - ...", and sets the flag; it never
// clears it. Every line is a free-format record (one blank, then the texts).
#pragma once

#include <string_view>

// "     - " + the message without its trailing blanks.
void vek_erreur_commande(std::string_view message, bool& erco);
// " Mot clef  " + the keyword + " incorrect dans ce contexte".
void vek_attribut_incorrect(std::string_view attribut, bool& erco);
// When the assertion is false: "     - " + the message in full.
void vek_assert_commande(bool assertion, std::string_view message, bool& erco);
// When the value was not given: "     - " + its name in full + ": non renseigne(e)".
void vek_assert_renseigne_double(double valeur, std::string_view nom_valeur, bool& erco);
void vek_assert_renseigne_chaine(std::string_view valeur, std::string_view nom_valeur, bool& erco);
void vek_assert_renseigne_integer(int valeur, std::string_view nom_valeur, bool& erco);
// A keyword given a second time ("Repetition interdite du mot clef:"): the
// handler passes the attribute's value before reading the new one.
void vek_non_repetition_mot_clef(bool repetition, std::string_view mot_clef, bool& erco);
void vek_non_repetition_chaine(std::string_view mot_clef, std::string_view v, bool& erco);
void vek_non_repetition_integer(std::string_view mot_clef, int v, bool& erco);
void vek_non_repetition_double(std::string_view mot_clef, double v, bool& erco);

// Warnings: every one goes to the console, then to the error file, without
// header or flag.
// "     - ATTENTION :" + the message.
void vek_message_avertissement(std::string_view message);
// A line written as given, on the console then in the error file: every
// warning and the stop's line go through it.
void vek_ecrire_avertissement(std::string_view ligne);

// A command error after which the run cannot go on: "ARRET PREMATURE DE VEK"
// on the console and in the error file, then the stop of the run
// (plt_arreter: the end of the run the main program set, once the notes are
// open: its closing line, both notes finished), exit status 1.
[[noreturn]] void vek_arret();
// An internal impossibility: the message (naming the procedure) and
// " ARRET PREMATURE : PREVENIR LE GESTIONNAIRE" on the console and in the
// error file, then the stop of the run as vek_arret, exit status 1.
void vek_assert(bool assertion, std::string_view message);
