// Bullet lists: the text note's glyph and indentation by level, the HTML lists.
#include <algorithm>
#include <array>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "platform/unites.hpp"

namespace {

// Glyph of each level of the text note, from no list open (level 0) to level 4.
constexpr std::array<std::string_view, 5> loc_tirets = {"  ", "- ", "* ", "> ", ". "};
// Length of anchors and links given as texts.
constexpr std::size_t loc_lg_ancre = 80;
// Applied before the HTML escaping, by utl_02_int_html, so a reference such as "&#38;" is never
// split and may take the result past this length.
constexpr std::size_t loc_lg_texte_html = 500;

// Does not return, so the checks that call it need no branch of their own: the code after a failed
// check is not reached.
[[noreturn]] void loc_erreur_puce(std::string_view message) {
  plt_ecrire(plt_unite_console, " ERREUR PROGRAMMATION UTL_ECRIRE_02 " + std::string(message));
  plt_arreter(1);
}

// Level of the current glyph, or -1 when it is not one of the table.
int loc_rang_tiret() {
  // The level is not stored anywhere else: the glyph in glb_tiret is itself the state, so the
  // glyphs of the table must stay distinct. Two blanks give 0, "* " gives 2.
  const auto it = std::find(loc_tirets.begin(), loc_tirets.end(), glb_tiret.vue());
  return it == loc_tirets.end() ? -1 : static_cast<int>(it - loc_tirets.begin());
}

// Moves the text note's list state `pas` levels (+1 opens, -1 closes): the
// glyph first, then the indentation.
void loc_changer_niveau(int pas) {
  // Built first because both range checks below use it; it names the level just outside the table,
  // 5 when opening and -1 when closing.
  const std::string refus = "GLB_Tiret : rang de puce desire = " + std::string(pas > 0 ? "5" : "-1") + " : NON GERE !";
  const int rang = loc_rang_tiret();
  if (rang < 0) loc_erreur_puce("GLB_Tiret");
  if (rang + pas < 0 || rang + pas >= static_cast<int>(loc_tirets.size())) loc_erreur_puce(refus);
  // Set before the indentation is checked; a refusal below stops the run, so no later write sees a
  // glyph and an indentation of different levels.
  glb_tiret = loc_tirets[static_cast<std::size_t>(rang + pas)];
  // Two blanks a level over levels 0 to 4: only 0, 2, 4, 6 and 8 are valid. Opening from 4 gives
  // 6; opening from 8 would give 10 and is refused.
  if (glb_espace_puce < 0 || glb_espace_puce > 8 || glb_espace_puce % 2 != 0) loc_erreur_puce("GLB_Espace_Puce");
  if (glb_espace_puce + 2 * pas < 0 || glb_espace_puce + 2 * pas > 8) loc_erreur_puce(refus);
  glb_espace_puce += 2 * pas;
}

// Cuts first and trims after, so that blanks left at the end by the cut go too.
std::string loc_coupe(std::string_view s, std::size_t n) {
  return std::string(sans_blancs_fin(s.substr(0, std::min(n, s.size()))));
}

// The line of an HTML item. `dynamique`: a link item carries the fold control.
void loc_ecrire_puce_html(std::string_view texte, const utl_02_puce_html_opt& opt, bool dynamique) {
  const int unite = utl_02_int_unite_html(opt.opt_unit);
  // utl_02_int_html pads a short text to the full length, hence the trim.
  const std::string t(sans_blancs_fin(utl_02_int_html(texte, loc_lg_texte_html)));
  std::optional<std::string> lien;
  if (opt.opt_lien_ancre_html_int) lien = utl_02_int_entier_texte(*opt.opt_lien_ancre_html_int);
  // Comes after the number so that a text anchor replaces it when both are given.
  if (opt.opt_lien_ancre_html) lien = loc_coupe(*opt.opt_lien_ancre_html, loc_lg_ancre);
  if (lien) {
    // Without a file the link stays in the page: anchor 3 gives href='#3'.
    const std::string fic = opt.opt_fic_html ? utl_02_int_lien_html(sans_blancs_fin(*opt.opt_fic_html)) : "";
    const std::string a = "<a href='" + fic + "#" + *lien + "'>" + t + "</a></li>";
    if (!dynamique) {
      utl_02_int_ecrire_puce_html(unite, "<li>" + a);
      return;
    }
    // Must match the id of the sub-list the control folds: the collapsible table of contents opens
    // the sub-list of entry 3 just before entry 4, as "sc3". The number is preferred here even
    // when a text anchor has replaced it in the link.
    const std::string n = opt.opt_lien_ancre_html_int ? utl_02_int_entier_texte(*opt.opt_lien_ancre_html_int) : *lien;
    utl_02_int_ecrire_puce_html(unite, "<li><span onClick=\"expandcontent(this, 'sc" + n +
                                           "')\" style=\"cursor:hand; cursor:pointer\" class=\"showstate\"></span>" +
                                           a);
  } else if (opt.opt_ancre_html) {
    utl_02_int_ecrire_puce_html(unite, "<li id='" + loc_coupe(*opt.opt_ancre_html, loc_lg_ancre) + "'>" + t + "</li>");
  } else if (opt.opt_font_av && !dynamique) {
    // Reached only without link or anchor, which take precedence over the font texts; a closing
    // text given without an opening one is ignored.
    utl_02_int_ecrire_puce_html(unite, "<li>" + std::string(sans_blancs_fin(*opt.opt_font_av)) + t +
                                           std::string(opt.opt_font_ap ? sans_blancs_fin(*opt.opt_font_ap) : "") +
                                           "</li>");
  } else {
    utl_02_int_ecrire_puce_html(unite, "<li>" + t + "</li>");
  }
}

}  // namespace

void utl_02_debut_puce(const utl_02_unites_opt& opt) {
  if (glb_edition_txt) utl_02_debut_puce_txt(utl_02_int_unite_txt(opt.opt_unit_txt));
  if (glb_edition_html) utl_02_debut_puce_html(utl_02_int_unite_html(opt.opt_unit_html));
}

void utl_02_fin_puce(const utl_02_unites_opt& opt) {
  if (glb_edition_txt) utl_02_fin_puce_txt(utl_02_int_unite_txt(opt.opt_unit_txt));
  if (glb_edition_html) utl_02_fin_puce_html(utl_02_int_unite_html(opt.opt_unit_html));
}

void utl_02_fermer_puces() {
  // The level is read once, then counted down: level 3 closes three lists. Level 0 or an unknown
  // glyph (-1) closes nothing and raises no error.
  for (int rang = loc_rang_tiret(); rang > 0; --rang) utl_02_fin_puce();
}

void utl_02_ecrire_puce(std::string_view texte, const utl_02_texte_opt& opt) {
  if (glb_edition_txt) utl_02_ecrire_puce_txt(texte, utl_02_int_unite_txt(opt.opt_unit_txt));
  if (!glb_edition_html) return;
  const int unite = utl_02_int_unite_html(opt.opt_unit_html);
  // An anchor wins over a link when both are given, and the file name is used only with a link.
  if (opt.opt_ancre)
    utl_02_ecrire_puce_html(texte, {.opt_unit = unite,
                                    .opt_ancre_html = opt.opt_ancre,
                                    .opt_font_av = opt.opt_font_av,
                                    .opt_font_ap = opt.opt_font_ap});
  else if (opt.opt_lien_ancre)
    utl_02_ecrire_puce_html(
        texte, {.opt_unit = unite, .opt_lien_ancre_html = opt.opt_lien_ancre, .opt_fic_html = opt.opt_fic});
  else
    utl_02_ecrire_puce_html(texte, {.opt_unit = unite, .opt_font_av = opt.opt_font_av, .opt_font_ap = opt.opt_font_ap});
}

// The unit is ignored: glyph and indentation are shared by the whole text note.
void utl_02_debut_puce_txt(std::optional<int>) { loc_changer_niveau(+1); }

void utl_02_fin_puce_txt(std::optional<int>) { loc_changer_niveau(-1); }

void utl_02_debut_puce_html(std::optional<int> opt_unit) {
  // Goes through the held lines, so that a list opened right after a heading can stay with it.
  utl_02_int_liste_html(utl_02_int_unite_html(opt_unit), +1);
}

void utl_02_fin_puce_html(std::optional<int> opt_unit) { utl_02_int_liste_html(utl_02_int_unite_html(opt_unit), -1); }

void utl_02_ecrire_puce_txt(std::string_view texte, std::optional<int> opt_unit) {
  const int unite = utl_02_int_unite_txt(opt_unit);
  const std::string alinea(2 + static_cast<std::size_t>(std::max(glb_espace_puce, 0)), ' ');
  std::string_view debut = glb_tiret.vue();
  // Kept in a named variable because the lines cut below are views into it and must not outlive
  // it.
  const std::string propre = utl_02_int_sans_controles(texte);
  for (const std::string_view ligne :
       utl_02_int_couper_lignes(sans_blancs_fin(propre), glb_lg_ligne - glb_espace_puce - 2)) {
    plt_ecrire(unite, alinea + std::string(debut) + std::string(ligne));
    // Only the first line carries the glyph; the next ones get two blanks of the same width, which
    // keeps the text aligned.
    debut = "  ";
  }
}

void utl_02_ecrire_puce_html(std::string_view texte, const utl_02_puce_html_opt& opt) {
  loc_ecrire_puce_html(texte, opt, false);
}

void utl_02_ecrire_puce_html_dynam(std::string_view texte, const utl_02_puce_html_opt& opt) {
  loc_ecrire_puce_html(texte, opt, true);
}
