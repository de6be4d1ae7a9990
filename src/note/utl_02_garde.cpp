// What the HTML note holds back so that, in print, a heading stays with what
// it heads: the headings just written and the lead lines after them wait for
// what follows. A drawing or a table that follows within a few lead lines is
// written after them in one keep-together block (<div class="garde">, which
// the print style keeps on one page); anything else gets them as they are,
// the headings and the paragraphs right after them in a block kept with what
// follows (<div class="tete">) when that starts what they head: a list, or a
// heading of a deeper level.
// Calls the platform's units only.
#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "platform/unites.hpp"

namespace {

// Lead lines (paragraphs, bullets, notes) that may stand between a heading
// and the drawing or the table it heads in one block.
constexpr int loc_lignes_tete_max = 12;
// Other lines (list tags, line breaks, clearing blocks) held among them.
constexpr int loc_lignes_bloc_max = 12;
// Headings held in a row: one of each level h1 to h6. The earlier ones of a
// longer run head nothing but the headings after them; they are written as
// the run grows.
constexpr std::size_t loc_titres_max = 6;

// What a line held back is: a heading, a lead line (a paragraph, a note), a
// bullet, the opening or the closing of a list, another small block.
enum class loc_genre { titre, paragraphe, puce, liste_ouverte, liste_fermee, bloc };

// A line held back; a heading keeps the depth of the lists open when it was
// written.
struct loc_ligne {
  std::string texte;
  loc_genre genre;
  int profondeur_titre = 0;
};
// The lines held back, in order, all for one unit; the first is a heading.
// What is held is bounded, and a write looks at counts only: its cost does
// not depend on what is held.
std::deque<loc_ligne> loc_retenues;
int loc_unite_retenues = 0;
// The headings held, the level of the last of them, and the lead lines and
// other lines held.
std::size_t loc_titres = 0;
int loc_niveau_titre = 0;
int loc_lignes_tete = 0;
int loc_lignes_bloc = 0;
// Depth of the bullet lists open in the HTML note, and its value when the
// first heading held was written.
int loc_profondeur = 0;
int loc_profondeur_retenue = 0;
// The block open, waiting for the lists opened in it to close: its unit and
// its depth; no block when the unit is unset.
std::optional<int> loc_garde_unite;
int loc_profondeur_garde = 0;
// Nothing but headings written since the HTML header.
bool loc_corps_vide = false;
// The first headings of the run held are written already: the others stay
// held for what they head.
bool loc_suite_entamee = false;

// True when lines are held, for `unite`.
bool loc_retenues_sur(int unite) { return !loc_retenues.empty() && loc_unite_retenues == unite; }

// Ends a heading of a run written already, before the next heading: an
// empty block after which a page may break (a heading keeps the block after
// it on its page, so that a run longer than a page would otherwise be parted
// from what it heads, or pushed whole past the first page).
void loc_couper_suite() {
  if (!loc_suite_entamee) return;
  loc_suite_entamee = false;
  plt_ecrire(loc_unite_retenues, "<div class=\"coupure\"></div>");
}

// The number of the first lines held that go in a block kept with what
// follows: the headings and the paragraphs after them, when there are such
// paragraphs, no list opens or closes among them, and what follows them
// starts what they head (`suite`: what comes after the lines held; else the
// opening of a list held right after them); 0 for none. Inside a garde block
// they are kept with what follows already.
std::size_t loc_lignes_tete_gardees(const std::deque<loc_ligne>& lignes, bool suite) {
  if (loc_garde_unite == loc_unite_retenues) return 0;
  std::size_t fin = 0;
  bool paragraphes = false;
  for (; fin < lignes.size(); ++fin) {
    const loc_genre g = lignes[fin].genre;
    if (g == loc_genre::puce || g == loc_genre::liste_ouverte || g == loc_genre::liste_fermee) break;
    paragraphes = paragraphes || g == loc_genre::paragraphe;
  }
  const bool liste = fin < lignes.size() && lignes[fin].genre == loc_genre::liste_ouverte;
  return paragraphes && (liste || (suite && fin == lignes.size())) ? fin : 0;
}

// Writes the lines held, as they are (the first in a block kept with what
// follows, loc_lignes_tete_gardees), and holds nothing more. `suite`: what
// comes next starts what they head.
void loc_liberer(bool suite = false) {
  loc_couper_suite();
  // Emptied before writing: a write that fails stops the run, which must not
  // come back here.
  std::deque<loc_ligne> lignes;
  lignes.swap(loc_retenues);
  loc_titres = 0;
  loc_lignes_tete = 0;
  loc_lignes_bloc = 0;
  if (!lignes.empty()) loc_corps_vide = false;
  const std::size_t tete = loc_lignes_tete_gardees(lignes, suite);
  if (tete > 0) plt_ecrire(loc_unite_retenues, "<div class=\"tete\">");
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    plt_ecrire(loc_unite_retenues, lignes[i].texte);
    if (i + 1 == tete) plt_ecrire(loc_unite_retenues, "</div>");
  }
}

// Writes the first heading held and the lines after it up to the next
// heading, which becomes the first (headings and list tags: the body is still
// empty for a page break), after the place where a page may break after the
// heading written before it.
void loc_ecrire_premier_titre() {
  loc_couper_suite();
  do {
    plt_ecrire(loc_unite_retenues, loc_retenues.front().texte);
    if (loc_retenues.front().genre != loc_genre::titre) --loc_lignes_bloc;
    loc_retenues.pop_front();
  } while (loc_retenues.front().genre != loc_genre::titre);
  --loc_titres;
  loc_profondeur_retenue = loc_retenues.front().profondeur_titre;
  loc_suite_entamee = true;
}

// Writes `ligne` on `unite`, held when headings are held for that unit and
// the lines after them stay within their limits (paragraphs and bullets are
// lead lines), else after the lines held.
void loc_ecrire(int unite, std::string_view ligne, loc_genre genre) {
  const bool tete = genre == loc_genre::paragraphe || genre == loc_genre::puce;
  int& lignes = tete ? loc_lignes_tete : loc_lignes_bloc;
  if (loc_retenues_sur(unite) && lignes < (tete ? loc_lignes_tete_max : loc_lignes_bloc_max)) {
    loc_retenues.push_back({std::string(ligne), genre});
    ++lignes;
    return;
  }
  loc_liberer();
  loc_corps_vide = false;
  plt_ecrire(unite, ligne);
}

// Closes the block open once the lists opened in it are closed.
void loc_fermer_garde() {
  if (loc_garde_unite && loc_profondeur <= loc_profondeur_garde) {
    plt_ecrire(*loc_garde_unite, "</div>");
    loc_garde_unite.reset();
  }
}

}  // namespace

void utl_02_ecrire_titres_en_attente_html() { loc_liberer(); }

void utl_02_int_retenir_titre_html(int unite, std::string ligne, int niveau) {
  // A heading after lead lines ends the wait of the headings held (of a
  // deeper level, it starts what they head); one right after a heading joins
  // it, and the oldest of a run at its limit goes.
  if (!loc_retenues.empty() && (!loc_retenues_sur(unite) || loc_lignes_tete > 0))
    loc_liberer(loc_retenues_sur(unite) && niveau > loc_niveau_titre);
  if (loc_titres == loc_titres_max) loc_ecrire_premier_titre();
  if (loc_retenues.empty()) {
    loc_unite_retenues = unite;
    loc_profondeur_retenue = loc_profondeur;
  }
  loc_retenues.push_back({std::move(ligne), loc_genre::titre, loc_profondeur});
  ++loc_titres;
  loc_niveau_titre = niveau;
}

bool utl_02_int_titres_en_attente_sur(int unite) { return loc_retenues_sur(unite); }

int utl_02_int_liberer_html(std::optional<int> opt_unit) {
  loc_liberer();
  loc_corps_vide = false;
  return utl_02_int_unite_html(opt_unit);
}

void utl_02_int_ecrire_tete_html(int unite, std::string_view ligne) { loc_ecrire(unite, ligne, loc_genre::paragraphe); }

void utl_02_int_ecrire_puce_html(int unite, std::string_view ligne) { loc_ecrire(unite, ligne, loc_genre::puce); }

void utl_02_int_ecrire_bloc_html(int unite, std::string_view ligne) { loc_ecrire(unite, ligne, loc_genre::bloc); }

void utl_02_int_liste_html(int unite, int pas) {
  // A list closed that was open before the headings held is not theirs.
  if (pas < 0 && loc_profondeur + pas < loc_profondeur_retenue) loc_liberer();
  loc_ecrire(unite, pas > 0 ? "<ul>" : "</ul>", pas > 0 ? loc_genre::liste_ouverte : loc_genre::liste_fermee);
  loc_profondeur = std::max(loc_profondeur + pas, 0);
  loc_fermer_garde();
}

int utl_02_int_ouvrir_garde_html(std::optional<int> opt_unit, bool seul) {
  const int unite = utl_02_int_unite_html(opt_unit);
  const bool garde = !loc_garde_unite && loc_retenues_sur(unite) &&
                     loc_profondeur >= loc_profondeur_retenue && (!seul || loc_profondeur == loc_profondeur_retenue);
  if (garde) {
    loc_couper_suite();
    plt_ecrire(unite, "<div class=\"garde\">");
    loc_garde_unite = unite;
    loc_profondeur_garde = loc_profondeur_retenue;
  }
  loc_liberer();
  loc_corps_vide = false;
  return unite;
}

void utl_02_int_fermer_garde_html() { loc_fermer_garde(); }

void utl_02_int_reinitialiser_garde_html() {
  loc_liberer();
  if (loc_garde_unite) plt_ecrire(*loc_garde_unite, "</div>");
  loc_garde_unite.reset();
  loc_profondeur = 0;
  loc_profondeur_retenue = 0;
}

void utl_02_int_debut_corps_html() { loc_corps_vide = true; }

bool utl_02_int_saut_exclu_html(int unite) { return loc_corps_vide || (loc_suite_entamee && loc_retenues_sur(unite)); }
