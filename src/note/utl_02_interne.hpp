// State of the note writer shared by its source files, and their line helpers.
// Only the note writer (and its tests) include this header.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "note/utl_01_types.hpp"
#include "platform/chaine.hpp"

// Settings (see utl_02_initialiser), set when the run opens its notes; they
// carry over from one command to the next to the end of the run.
extern int glb_unit_txt;
extern int glb_unit_html;
extern bool glb_edition_txt;
extern bool glb_edition_html;
extern chaine<2> glb_tiret;    // bullet glyph of the open level, two blanks when none
extern int glb_espace_puce;    // indentation of the open bullet level
extern int glb_lg_separation;  // blanks between two columns of a text table
extern int glb_logiciel;       // product number
extern int glb_lg_ligne;       // line length of the text note
extern bool glb_renseigner_sommaire;
extern bool glb_ecrire_sommaire;
extern bool glb_ecrire_sommaire_dynam;
extern bool glb_numeroter_titres;
extern const int glb_profondeur_sommaire_max;
extern int glb_profondeur_sommaire_voulue;
extern chaine<2> glb_langue_entete;
// The program's own path, as given on the command line.
extern std::string glb_chemin_programme;

// The unit of a call: the one given, else the default of its note.
inline int utl_02_int_unite_txt(std::optional<int> opt_unit) { return opt_unit.value_or(glb_unit_txt); }
inline int utl_02_int_unite_html(std::optional<int> opt_unit) { return opt_unit.value_or(glb_unit_html); }
// What the HTML note holds back (utl_02_garde.cpp). A heading is held back,
// then the lead lines after it, up to a limit: a drawing or a table that
// follows is written with them in one keep-together block; anything else
// gets them written as they are, before it.
//
// A heading of level `niveau` (0 to 5), held back: with the headings held
// right before it, or alone once the lines held before it (a heading and its
// lead lines) are written; those are kept with it when it is of a deeper
// level than the last of them.
void utl_02_int_retenir_titre_html(int unite, std::string ligne, int niveau);
// A lead line (a paragraph or a note; a bullet) and a small block (a line
// break, a clearing block): held back after headings held for `unite`, else
// written.
void utl_02_int_ecrire_tete_html(int unite, std::string_view ligne);
void utl_02_int_ecrire_puce_html(int unite, std::string_view ligne);
void utl_02_int_ecrire_bloc_html(int unite, std::string_view ligne);
// A bullet list opened (`pas` +1) or closed (-1): its tag, held or written as a
// lead line is; a block waiting for its lists to close is closed with them.
void utl_02_int_liste_html(int unite, int pas);
// The HTML unit of a writer about to write anything else: the lines held back
// are written first, as they are, so that what the writer writes comes after
// them.
int utl_02_int_liberer_html(std::optional<int> opt_unit);
// The unit of a drawing or a table about to be written: when headings are
// held back for that unit, the keep-together block opens with them and their
// lead lines; utl_02_int_fermer_garde_html closes it after the drawing (or
// the line break before the table, whose start the print style keeps with
// the block), or, when lists opened after the headings are still open, when
// they close. `seul` (a table): the block opens only when those lists are
// closed.
int utl_02_int_ouvrir_garde_html(std::optional<int> opt_unit, bool seul);
void utl_02_int_fermer_garde_html();
// Writes the lines held back and closes the open block; no list open.
void utl_02_int_reinitialiser_garde_html();
// True when headings are held back, all of them for `unite`.
bool utl_02_int_titres_en_attente_sur(int unite);
// The HTML header is written: until a writer writes (headings held back do
// not count), a page break has nothing to part from and is left out.
void utl_02_int_debut_corps_html();
// True when a page break on `unite` is left out: nothing of the body before
// it, or the first headings of the run held for `unite` written already (the
// break would part them from the others and from what they head).
bool utl_02_int_saut_exclu_html(int unite);

// `nb_ligne` empty lines.
void loc_saut_ligne(int unit, int nb_ligne);
// 2 x `nb_alinea` blanks, the line left open for the next write.
void loc_alinea(int unit, int nb_alinea);

// Cuts a text (without trailing blanks) into lines of at most `largeur`
// characters: each line ends before the last blank within the width (so a word
// that ends exactly at the width goes to the next line) and is written without
// trailing blanks; a span without such a blank is cut at the width. A text that
// fits gives one line (an empty text, one empty line).
std::vector<std::string_view> utl_02_int_couper_lignes(std::string_view texte, int largeur);
// The same rule on any measure of the width (a drawing's texts, in pixels):
// `tenant(reste)` gives how many of the first characters of `reste` fit on a
// line, at least one being taken.
std::vector<std::string_view> utl_02_int_couper_lignes(
    std::string_view texte, const std::function<std::size_t(std::string_view)>& tenant);

// An integer in decimal, without blanks.
std::string utl_02_int_entier_texte(long long v);

// A caller's text as both notes write it: every control character (a byte
// below 32: NUL, tab, form feed ...) a blank; bytes from 128 as they are.
std::string utl_02_int_sans_controles(std::string_view texte);

// `texte` cut to `longueur` characters, its control characters blanks,
// escaped for HTML whole (utl_03_echapper_html), and padded to `longueur`
// characters when shorter: cut on the characters of the text, as the text
// note cuts it, never inside a reference.
std::string utl_02_int_html(std::string_view texte, std::size_t longueur);
// A file name (a path relative to the note, "/" between its folders) as a
// link of the HTML note writes it, whole: each byte that a URL's path would
// read otherwise ("#" a fragment, "?" a query, "%" an escape, ":" a scheme in
// a first folder), a blank, a control character and each byte above 127
// percent-encoded ("%23"), letters, digits, "/" and "-._~!$&'()*+,;=@" kept;
// then escaped for HTML ("&" as "&#38;"), never cut. Every link of the note
// (an embedded drawing, a link to a file or to an anchor in another file)
// gives its file in this form.
std::string utl_02_int_lien_html(std::string_view fichier);

// Partition of a table into partial tables: the count of own columns of each.
std::vector<int> loc_calcul_nb_tableaux_partiels(const utl_01_grille<chaine<80>>& tableau, int colonnes_info);
// The same from the width of each column (its longest cell without trailing blanks).
std::vector<int> loc_calcul_nb_tableaux_partiels(const std::vector<int>& largeurs, int colonnes_info);
// Columns of partial table `tt` (1-based) whose own columns are `deb` to `fin`:
// the own columns for the first, the information columns then the own columns after.
template <class T>
utl_01_grille<T> utl_02_int_tableau_partiel(const utl_01_grille<T>& g, int tt, int deb, int fin, int colonnes_info) {
  std::vector<int> colonnes;
  if (tt > 1)
    for (int j = 1; j <= colonnes_info; ++j) colonnes.push_back(j);
  for (int j = deb; j <= fin; ++j) colonnes.push_back(j);
  utl_01_grille<T> p(g.lignes(), static_cast<int>(colonnes.size()));
  for (int i = 1; i <= g.lignes(); ++i)
    for (std::size_t j = 0; j < colonnes.size(); ++j) p(i, static_cast<int>(j) + 1) = g(i, colonnes[j]);
  return p;
}

// Tables of contents of the HTML note, written when it is closed.
void loc_ecrire_sommaire_html(std::optional<int> opt_unit);
void loc_ecrire_sommaire_dynamique_html(std::optional<int> opt_unit, std::optional<std::string_view> opt_nom_fic);
