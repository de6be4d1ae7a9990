// The calculation note, written twice: as plain text and as HTML.
//
// Every public writer that serves both notes writes its text form on the text
// unit when the text note is on, then its HTML form on the HTML unit when the
// HTML note is on; a unit given to the call replaces the default unit of its
// note for that call. The text forms end in `_txt`, the HTML forms in `_html`.
// Variable texts of the HTML note are cut on their own characters, then
// escaped whole (utl_03_echapper_html); the text note is never escaped. Lines are ISO 8859-1 bytes.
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
// Whether the text note and the HTML note are written, for a caller that gives
// each note a form of its own (the `_txt` and `_html` writers).
bool utl_02_edition_txt();
bool utl_02_edition_html();

// The program's own path (command-line argument 0): its directory is one of the
// places where the style sheets are looked for.
void utl_02_fixer_chemin_programme(std::string_view chemin);

// Opens the note files on the configured units; `ier` reports the last open made
// (1 when the HTML note is on and no HTML path is given). `opt_status` is
// "OLD", "NEW", "REPLACE" or "UNKNOWN" (the default).
void utl_02_ouvrir_fichier(std::string_view path_txt, std::optional<std::string_view> opt_path_html,
                           std::optional<std::string_view> opt_status, int& ier);
// Closes the note units of the notes that are on (the headings held back written first).
void utl_02_fermer_fichier();

// Output units of one call, instead of the defaults of the two notes.
struct utl_02_unites_opt {
  std::optional<int> opt_unit_txt{};
  std::optional<int> opt_unit_html{};
};

// ---------------------------------------------------------------------------
// Paragraphs, notes, warnings, links and small writers.

// Options of a paragraph (and of a bullet item): units, and for the HTML note an
// anchor on the element, or a link to an anchor (in the file `opt_fic` when
// given), or raw markup written before and after the text (`opt_font_av`,
// `opt_font_ap`, used on a plain element only).
struct utl_02_texte_opt {
  std::optional<int> opt_unit_txt{};
  std::optional<int> opt_unit_html{};
  std::optional<std::string_view> opt_ancre{};
  std::optional<std::string_view> opt_lien_ancre{};
  std::optional<std::string_view> opt_fic{};
  std::optional<std::string_view> opt_font_av{};
  std::optional<std::string_view> opt_font_ap{};
};
// One paragraph: wrapped to the line in the text note, a p element in the HTML note.
void utl_02_ecrire_texte(std::string_view texte, const utl_02_texte_opt& opt = {});
void utl_02_ecrire_texte_txt(std::string_view texte, std::optional<int> opt_unit = {});
struct utl_02_texte_html_opt {
  std::optional<int> opt_unit{};
  std::optional<std::string_view> opt_ancre_html{};
  std::optional<std::string_view> opt_lien_ancre_html{};
  std::optional<std::string_view> opt_fic_html{};
  std::optional<std::string_view> opt_font_av{};
  std::optional<std::string_view> opt_font_ap{};
};
void utl_02_ecrire_texte_html(std::string_view texte, const utl_02_texte_html_opt& opt = {});

// A remark: a plain paragraph in the text note, a highlighted span in the HTML note.
void utl_02_ecrire_note(std::string_view texte, const utl_02_unites_opt& opt = {});
void utl_02_ecrire_note_html(std::string_view texte, std::optional<int> opt_unit = {});

// Options of a warning and of a title: units, and for the HTML note an anchor
// on the element or a link to an anchor (in the file `opt_fic` when given).
struct utl_02_ancre_opt {
  std::optional<int> opt_unit_txt{};
  std::optional<int> opt_unit_html{};
  std::optional<std::string_view> opt_ancre{};
  std::optional<std::string_view> opt_lien_ancre{};
  std::optional<std::string_view> opt_fic{};
};
struct utl_02_ancre_html_opt {
  std::optional<int> opt_unit{};
  std::optional<std::string_view> opt_ancre_html{};
  std::optional<std::string_view> opt_lien_ancre_html{};
  std::optional<std::string_view> opt_fic_html{};
};

// A warning: a plain paragraph in the text note, a p element of class avert in the HTML note.
void utl_02_ecrire_avertissement(std::string_view texte, const utl_02_ancre_opt& opt = {});
void utl_02_ecrire_avertissement_txt(std::string_view texte, std::optional<int> opt_unit = {});
void utl_02_ecrire_avertissement_html(std::string_view texte, const utl_02_ancre_html_opt& opt = {});

// A link to the file `cible` showing `texte` (the text note shows the text only).
void utl_02_ecrire_lien_hypertexte(std::string_view cible, std::string_view texte, const utl_02_unites_opt& opt = {});
void utl_02_ecrire_lien_hypertexte_txt(std::string_view cible, std::string_view texte,
                                       std::optional<int> opt_unit = {});
void utl_02_ecrire_lien_hypertexte_html(std::string_view cible, std::string_view texte,
                                        std::optional<int> opt_unit = {});

// A page break: a form feed in the text note, a block of class saut in the
// HTML note, written before the headings that nothing has followed yet (a
// break asked for after a heading comes before it: in print the heading
// stays with what it heads).
void utl_02_ecrire_saut_page(const utl_02_unites_opt& opt = {});
void utl_02_ecrire_saut_page_txt(std::optional<int> opt_unit = {});

// HTML-only writers: they write on their unit whether the HTML note is on or not.
void utl_02_ecrire_saut_page_html(std::optional<int> opt_unit = {});
void utl_02_ecrire_cleaner_html(std::optional<int> opt_unit = {});
void utl_02_ecrire_passage_ligne_html(std::optional<int> opt_unit = {});
// Embeds the file `cible` (a path relative to the note) as an object of
// `opt_taille_fenetre` pixels (width, height; 10 by 10 when absent).
void utl_02_ecrire_inclusion_objet_html(std::string_view cible,
                                        std::optional<std::array<int, 2>> opt_taille_fenetre = {},
                                        std::optional<int> opt_unit = {});

// Anchor kinds of an HTML element: none, an identifier, a link to an anchor.
inline constexpr int utl_02_sans_ancre = 0;
inline constexpr int utl_02_ancre_id = 1;
inline constexpr int utl_02_ancre_lien = 2;
// Composes the attributes and text of an element from the escaped text and its
// anchor: ">T", " id='A'>T" or " href='F#A'>T" (then `mot_cle` becomes "a").
void utl_02_ecrire_code_mot_html(std::string_view texte_html, int type_ancre, std::string_view intit_ancre,
                                 std::string& mot_cle, std::string& mot_texte,
                                 std::optional<std::string_view> opt_fic = {});

// ---------------------------------------------------------------------------
// Titles.

// A title of level `niveau` (0 the largest; commands use 1 to 4, deeper in
// recursive listings). Within the table-of-contents depth it is recorded in the
// table of contents and, when titles are numbered, prefixed with its number
// ("1.2.1. "); its HTML heading then carries its entry number as anchor.
void utl_02_ecrire_titre(std::string_view titre, int niveau, const utl_02_ancre_opt& opt = {});
void utl_02_ecrire_titre_txt(std::string_view titre, int niveau, std::optional<int> opt_unit = {});
// A heading (levels 0 to 5) is held back, with the lead lines that follow it,
// until the drawing or the table it heads, or any other write of the HTML
// note: a page break asked for after it comes before it, and in print the
// heading, its lead lines and the start of what it heads stay on one page.
// The deeper levels, run-in titles of a paragraph, are written at once.
void utl_02_ecrire_titre_html(std::string_view titre, int niveau, const utl_02_ancre_html_opt& opt = {});
// Writes the headings and lead lines held back, in order (every other HTML
// writer does it before writing; closing the notes, their end and a stop of
// the run do it too).
void utl_02_ecrire_titres_en_attente_html();

// ---------------------------------------------------------------------------
// Bullet lists, nested at most four deep; every level opened is closed.

void utl_02_debut_puce(const utl_02_unites_opt& opt = {});
void utl_02_fin_puce(const utl_02_unites_opt& opt = {});
// Closes every level still open (the end of a run stopped inside a list).
void utl_02_fermer_puces();
// One item; the anchor, link and font options serve the HTML note only.
void utl_02_ecrire_puce(std::string_view texte, const utl_02_texte_opt& opt = {});

void utl_02_debut_puce_txt(std::optional<int> opt_unit = {});
void utl_02_debut_puce_html(std::optional<int> opt_unit = {});
void utl_02_fin_puce_txt(std::optional<int> opt_unit = {});
void utl_02_fin_puce_html(std::optional<int> opt_unit = {});
void utl_02_ecrire_puce_txt(std::string_view texte, std::optional<int> opt_unit = {});
struct utl_02_puce_html_opt {
  std::optional<int> opt_unit{};
  std::optional<std::string_view> opt_ancre_html{};
  std::optional<std::string_view> opt_lien_ancre_html{};
  std::optional<std::string_view> opt_fic_html{};
  std::optional<int> opt_lien_ancre_html_int{};  // a link to an anchor given as a number
  std::optional<std::string_view> opt_font_av{};
  std::optional<std::string_view> opt_font_ap{};
};
void utl_02_ecrire_puce_html(std::string_view texte, const utl_02_puce_html_opt& opt = {});
// Item of the collapsible table of contents: a link item carries the fold
// control of the sub-list sc{n}, n being the number link (fonts not used).
void utl_02_ecrire_puce_html_dynam(std::string_view texte, const utl_02_puce_html_opt& opt = {});

// ---------------------------------------------------------------------------
// Header and end of the notes.

// Title and subtitle of the header (a subtitle is used only with a title).
struct utl_02_entete_opt {
  std::optional<int> opt_unit_txt{};
  std::optional<int> opt_unit_html{};
  std::optional<std::string_view> opt_titre{};
  std::optional<std::string_view> opt_sous_titre{};
};
// Starts both notes: the page template and the title block of the text note; the
// head of the HTML document (script and style sheets copied inline), its page
// header, and the blocks the body is written into. `numero_module` is the number
// of the calculation module in the module list, 0 for the whole program; without
// a title, the module list gives it.
void utl_02_ecrire_entete(int numero_module, const utl_02_entete_opt& opt = {});
struct utl_02_entete_forme_opt {
  std::optional<int> opt_unit{};
  std::optional<std::string_view> opt_titre{};
  std::optional<std::string_view> opt_sous_titre{};
};
void utl_02_ecrire_entete_txt(int numero_module, const utl_02_entete_forme_opt& opt = {});
void utl_02_ecrire_entete_html(int numero_module, const utl_02_entete_forme_opt& opt = {});
// Name of the product of number `logiciel`, used by the default subtitles.
chaine<10> nom_logiciel(int logiciel);
// The foreword block of the HTML note (four paragraphs on the use of the note).
void utl_02_ecrire_avant_propos_html(std::optional<int> opt_unit = {});

// Ends both notes: the end banner of the text note (after checking that every
// bullet level was closed: the run stops otherwise); the tables of contents,
// the closing of the body blocks and the footer of the HTML note. `opt_nom_fic`
// is the root name of the notes' home page, for the footer's link back to it.
struct utl_02_finaliser_opt {
  std::optional<std::string_view> opt_nom_fic{};
  std::optional<int> opt_unit_txt{};
  std::optional<int> opt_unit_html{};
};
void utl_02_finaliser(const utl_02_finaliser_opt& opt = {});
void utl_02_finaliser_txt(std::optional<int> opt_unit = {});
void utl_02_finaliser_html(std::optional<std::string_view> opt_nom_fic = {}, std::optional<int> opt_unit = {});
// Closes the block "content" opened by the header.
void utl_02_fermer_content_html(std::optional<int> opt_unit = {});

// ---------------------------------------------------------------------------
// Tables.
//
// A table wider than the line is split by columns into partial tables, each
// holding every row; the first `colonnes_info` columns (labels) are repeated on
// the left of every partial table after the first.

struct utl_02_tableau_opt {
  std::optional<int> opt_unit_txt{};
  std::optional<int> opt_unit_html{};
  std::optional<int> opt_colonnes_info{};
  // Per cell, for the HTML note: anchor kind (utl_02_sans_ancre, utl_02_ancre_id,
  // utl_02_ancre_lien), anchor label and linked file; each shaped like the table.
  const utl_01_grille<int>* opt_tab_type_ancre_html = nullptr;
  const utl_01_grille<chaine<80>>* opt_tab_intit_ancre_html = nullptr;
  const utl_01_grille<chaine<80>>* opt_tab_fic_html = nullptr;
};
void utl_02_ecrire_tableau(const utl_01_type_tableau& obj_tableau, const utl_02_tableau_opt& opt = {});
void utl_02_ecrire_tableau_txt(const utl_01_type_tableau& obj_tableau, std::optional<int> opt_unit = {},
                               std::optional<int> opt_colonnes_info = {});
struct utl_02_tableau_html_opt {
  std::optional<int> opt_unit{};
  std::optional<int> opt_colonnes_info{};
  const utl_01_grille<int>* opt_tab_type_ancre = nullptr;
  const utl_01_grille<chaine<80>>* opt_tab_intit_ancre = nullptr;  // anchors apply only when given
  const utl_01_grille<chaine<80>>* opt_tab_fic = nullptr;
};
void utl_02_ecrire_tableau_html(const utl_01_type_tableau& obj_tableau, const utl_02_tableau_html_opt& opt = {});
// Anchor kinds, labels (and linked files when both file arguments are given) of
// partial table `tt`, whose own columns are `num_col_deb` to `num_col_fin`:
// preceded, after the first partial table, by the information columns.
void utl_02_recuperer_tableau_partiel_ancre(int tt, int num_col_deb, int num_col_fin,
                                            const utl_01_grille<int>& tab_type_ancre,
                                            const utl_01_grille<chaine<80>>& tab_intit_ancre, int colonnes_info,
                                            utl_01_grille<int>& tab_type_ancre_partiel,
                                            utl_01_grille<chaine<80>>& tab_intit_ancre_partiel,
                                            const utl_01_grille<chaine<80>>* opt_tab_nom_fic = nullptr,
                                            utl_01_grille<chaine<80>>* opt_tab_fic_partiel = nullptr);
