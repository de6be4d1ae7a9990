// The calculation note, written twice: as plain text and as HTML.
//
// Every public writer that serves both notes writes its text form on the text
// unit when the text note is on, then its HTML form on the HTML unit when the
// HTML note is on; a unit given to the call replaces the default unit of its
// note for that call. The text forms end in `_txt`, the HTML forms in `_html`.
// Variable texts of the HTML note are escaped (utl_03_caractere_interdit_html);
// the text note is never escaped. Lines are ISO 8859-1 bytes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "note/utl_01_types.hpp"
#include "platform/chaine.hpp"

// ---------------------------------------------------------------------------
// Settings of the writer.

struct utl_02_initialiser_opt {
  std::optional<int> opt_unit_txt{};   // default unit of the text note
  std::optional<int> opt_unit_html{};  // default unit of the HTML note
  std::optional<bool> opt_edition_txt{};
  std::optional<bool> opt_edition_html{};
  std::optional<int> opt_lg_separation{};  // blanks between two columns of a text table
  std::optional<int> opt_logiciel{};       // product number of the header
  std::optional<int> opt_lg_ligne{};       // line length of the text note
  std::optional<bool> opt_numeroter_titres{};
  std::optional<bool> opt_ecrire_sommaire{};        // static HTML table of contents
  std::optional<bool> opt_ecrire_sommaire_dynam{};  // collapsible HTML table of contents
  std::optional<int> opt_profondeur_sommaire_voulue{};
  std::optional<std::string_view> opt_langue_entete{};  // "en" or another 2-letter code
};
// Resets every setting, then applies the options given; empties the table of
// contents when titles are to be recorded.
void utl_02_initialiser(const utl_02_initialiser_opt& opt = {});

// The program's own path (command-line argument 0): its directory is one of the
// places where the style sheets are looked for.
void utl_02_fixer_chemin_programme(std::string_view chemin);

// Opens the note files on the configured units; `ier` reports the last open made
// (1 when the HTML note is on and no HTML path is given). `opt_status` is
// "OLD", "NEW", "REPLACE" or "UNKNOWN" (the default).
void utl_02_ouvrir_fichier(std::string_view path_txt, std::optional<std::string_view> opt_path_html,
                           std::optional<std::string_view> opt_status, int& ier);
// Closes the note units of the notes that are on.
void utl_02_fermer_fichier();

// Output units of one call, instead of the defaults of the two notes.
struct utl_02_unites_opt {
  std::optional<int> opt_unit_txt{};
  std::optional<int> opt_unit_html{};
};
