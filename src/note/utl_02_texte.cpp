// Paragraphs, notes, warnings, links, page breaks and embedded objects.
#include <algorithm>
#include <cctype>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "note/utl_03_convertion_resu.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {

// Length of the working texts of the HTML paragraphs, links and objects.
constexpr std::size_t loc_lg_texte_html = 500;

// An element of the HTML note composed from its text and its anchor: the text
// cut to 500 characters and escaped, the anchor kind (a link wins over an
// anchor), and the attribute-and-text part with the element name of a link.
struct loc_element_html {
  std::string texte;
  int type = utl_02_sans_ancre;
  // Stays empty unless the element is a link, so the writers test `type` before using it as an
  // element name.
  std::string mot_cle;
  // Holds the end of the opening tag, its ">" included, then the text; a writer puts the element
  // name before it and the closing tag after it.
  std::string mot_texte;
};

loc_element_html loc_composer(std::string_view texte, std::optional<std::string_view> ancre,
                              std::optional<std::string_view> lien, std::optional<std::string_view> fic) {
  loc_element_html e;
  e.texte = utl_02_int_html(texte, loc_lg_texte_html);
  std::string_view intit;
  if (lien) {
    intit = sans_blancs_fin(*lien);
    e.type = utl_02_ancre_lien;
  } else if (ancre) {
    // The file is passed on below in this case too, but has no effect without a link.
    intit = sans_blancs_fin(*ancre);
    e.type = utl_02_ancre_id;
  }
  utl_02_ecrire_code_mot_html(e.texte, e.type, intit, e.mot_cle, e.mot_texte, fic);
  return e;
}

// HTML options of a paragraph: the anchor, else the link (with its file,
// without font texts), else the font texts alone.
utl_02_texte_html_opt loc_options_html(int unite, const utl_02_texte_opt& o) {
  // Passes the anchor or the link, not both: loc_composer would let the link win, so this test is
  // what makes the anchor win when a caller gives the two.
  if (o.opt_ancre)
    return {
        .opt_unit = unite, .opt_ancre_html = o.opt_ancre, .opt_font_av = o.opt_font_av, .opt_font_ap = o.opt_font_ap};
  if (o.opt_lien_ancre) return {.opt_unit = unite, .opt_lien_ancre_html = o.opt_lien_ancre, .opt_fic_html = o.opt_fic};
  return {.opt_unit = unite, .opt_font_av = o.opt_font_av, .opt_font_ap = o.opt_font_ap};
}

}  // namespace

std::string utl_02_int_sans_controles(std::string_view texte) {
  std::string r(texte);
  for (char& c : r)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return r;
}

// Cuts before escaping, so that no character reference is split, then pads with blanks. `longueur`
// bounds the source text and not the result: "a<b" with a length of 5 becomes "a&#60;b", 7
// characters, returned whole.
std::string utl_02_int_html(std::string_view texte, std::size_t longueur) {
  const std::string coupe = utl_02_int_sans_controles(ajuster(texte, longueur));
  std::string t = utl_03_echapper_html(sans_blancs_fin(coupe));
  if (t.size() < longueur) t.resize(longueur, ' ');
  return t;
}

// Percent-encodes byte by byte what is neither an ASCII letter or digit nor in `gardes`: a blank
// gives "%20", "\xE9" gives "%E9". Since "%" isn't kept either, the name must come in unencoded:
// "a%20b" would turn into "a%2520b". A "#" becomes "%23", so an anchor has to be added by the
// caller after this call.
std::string utl_02_int_lien_html(std::string_view fichier) {
  static constexpr std::string_view gardes = "/-._~!$&'()*+,;=@";
  static constexpr char chiffres[] = "0123456789ABCDEF";
  std::string url;
  for (const char c : fichier) {
    const auto o = static_cast<unsigned char>(c);
    // The test below 128 comes first because isalnum depends on the locale and may accept accented
    // letters.
    if (o < 128 && (std::isalnum(o) || gardes.find(c) != std::string_view::npos)) {
      url.push_back(c);
    } else {
      url.push_back('%');
      url.push_back(chiffres[o >> 4]);
      url.push_back(chiffres[o & 15]);
    }
  }
  // Escaped whole: a link is never cut.
  return utl_03_echapper_html(url);
}

// Builds what follows the element name, for instance " id='x'>Text", from a text that is already
// escaped. `mot_cle` is changed for a link and otherwise left as the caller set it. Neither input
// view may point into `mot_texte`, which is cleared before they are read.
void utl_02_ecrire_code_mot_html(std::string_view texte_html, int type_ancre, std::string_view intit_ancre,
                                 std::string& mot_cle, std::string& mot_texte,
                                 std::optional<std::string_view> opt_fic) {
  const std::string_view t = sans_blancs_fin(texte_html);
  const std::string_view a = sans_blancs_fin(intit_ancre);
  mot_texte.clear();
  switch (type_ancre) {
    case utl_02_sans_ancre:
      mot_texte.append(">").append(t);
      break;
    case utl_02_ancre_id:
      mot_texte.append(" id='").append(a).append("'>").append(t);
      break;
    case utl_02_ancre_lien:
      // Without a file the address is reduced to "#anchor", a place in the same page.
      mot_texte.append(" href='").append(opt_fic ? utl_02_int_lien_html(sans_blancs_fin(*opt_fic)) : "");
      mot_texte.append("#").append(a);
      mot_texte.append("'>").append(t);
      mot_cle.assign(1, 'a');  // the element becomes a link
      break;
    // An unknown kind leaves `mot_texte` empty, without even the ">" of the opening tag.
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// Paragraphs.

void utl_02_ecrire_texte(std::string_view texte, const utl_02_texte_opt& opt) {
  if (glb_edition_txt) utl_02_ecrire_texte_txt(texte, utl_02_int_unite_txt(opt.opt_unit_txt));
  if (glb_edition_html)
    utl_02_ecrire_texte_html(texte, loc_options_html(utl_02_int_unite_html(opt.opt_unit_html), opt));
}

void utl_02_ecrire_texte_txt(std::string_view texte, std::optional<int> opt_unit) {
  const int unite = utl_02_int_unite_txt(opt_unit);
  const int largeur = glb_lg_ligne - 2;
  // `t` is a view into this string, so it has to stay a named variable until the last line is
  // written.
  const std::string propre = utl_02_int_sans_controles(texte);
  const std::string_view t = sans_blancs_fin(propre);
  // Compared as signed numbers: a negative width converted to unsigned would make any text seem to
  // fit.
  if (static_cast<long long>(t.size()) <= largeur) {
    plt_ecrire(unite, t);
    return;
  }
  // A text that fits goes out above as a single line, without this call; the longer ones are cut
  // to the same width.
  loc_alinea(unite, 1);
  for (const std::string_view ligne : utl_02_int_couper_lignes(t, largeur)) plt_ecrire(unite, ligne);
}

void utl_02_ecrire_texte_html(std::string_view texte, const utl_02_texte_html_opt& opt) {
  const int unite = utl_02_int_unite_html(opt.opt_unit);
  const loc_element_html e = loc_composer(texte, opt.opt_ancre_html, opt.opt_lien_ancre_html, opt.opt_fic_html);
  // Font texts count for a paragraph with neither anchor nor link, and the closing one is used
  // just when the opening one is given. A link is written as an element of its own followed by a
  // line break, outside any paragraph.
  if (e.type == utl_02_sans_ancre && opt.opt_font_av) {
    utl_02_int_ecrire_tete_html(unite, "<p>" + std::string(sans_blancs_fin(*opt.opt_font_av)) +
                                           std::string(sans_blancs_fin(e.texte)) +
                                           std::string(opt.opt_font_ap ? sans_blancs_fin(*opt.opt_font_ap) : "") +
                                           "</p>");
  } else if (e.type == utl_02_ancre_lien) {
    utl_02_int_ecrire_tete_html(unite, "<" + e.mot_cle + e.mot_texte + "</" + e.mot_cle + "><br>");
  } else {
    utl_02_int_ecrire_tete_html(unite, "<p" + e.mot_texte + "</p>");
  }
}

// ---------------------------------------------------------------------------
// Notes and warnings.

void utl_02_ecrire_note(std::string_view texte, const utl_02_unites_opt& opt) {
  if (glb_edition_txt) utl_02_ecrire_texte_txt(texte, utl_02_int_unite_txt(opt.opt_unit_txt));
  if (glb_edition_html) utl_02_ecrire_note_html(texte, utl_02_int_unite_html(opt.opt_unit_html));
}

void utl_02_ecrire_note_html(std::string_view texte, std::optional<int> opt_unit) {
  // The blank padding of the escaped text stays inside the span here, whereas the paragraphs trim
  // it.
  utl_02_int_ecrire_tete_html(utl_02_int_unite_html(opt_unit),
                              "<span class=\"surlign\">" + utl_02_int_html(texte, loc_lg_texte_html) + "</span>");
}

void utl_02_ecrire_avertissement(std::string_view texte, const utl_02_ancre_opt& opt) {
  if (glb_edition_txt) utl_02_ecrire_avertissement_txt(texte, utl_02_int_unite_txt(opt.opt_unit_txt));
  if (!glb_edition_html) return;
  const int unite = utl_02_int_unite_html(opt.opt_unit_html);
  // Same choice as in loc_options_html: one of the two is passed, so the anchor wins here, while a
  // direct call of the HTML writer with both gives the link.
  if (opt.opt_ancre)
    utl_02_ecrire_avertissement_html(texte, {.opt_unit = unite, .opt_ancre_html = opt.opt_ancre});
  else if (opt.opt_lien_ancre)
    utl_02_ecrire_avertissement_html(
        texte, {.opt_unit = unite, .opt_lien_ancre_html = opt.opt_lien_ancre, .opt_fic_html = opt.opt_fic});
  else
    utl_02_ecrire_avertissement_html(texte, {.opt_unit = unite});
}

void utl_02_ecrire_avertissement_txt(std::string_view texte, std::optional<int> opt_unit) {
  utl_02_ecrire_texte_txt(texte, opt_unit);
}

void utl_02_ecrire_avertissement_html(std::string_view texte, const utl_02_ancre_html_opt& opt) {
  const int unite = utl_02_int_unite_html(opt.opt_unit);
  const loc_element_html e = loc_composer(texte, opt.opt_ancre_html, opt.opt_lien_ancre_html, opt.opt_fic_html);
  // `mot_texte` closes the opening tag itself. A link is nested in the warning paragraph, which
  // keeps the class; an anchor becomes an attribute of the paragraph.
  if (e.type == utl_02_ancre_lien)
    utl_02_int_ecrire_tete_html(unite,
                                "<p class='avert'><" + e.mot_cle + e.mot_texte + "</" + e.mot_cle + "></p><br>");
  else
    utl_02_int_ecrire_tete_html(unite, "<p class='avert'" + e.mot_texte + "</p>");
}

// ---------------------------------------------------------------------------
// Links, page breaks, small HTML blocks and embedded objects.

void utl_02_ecrire_lien_hypertexte(std::string_view cible, std::string_view texte, const utl_02_unites_opt& opt) {
  if (glb_edition_txt) utl_02_ecrire_lien_hypertexte_txt(cible, texte, utl_02_int_unite_txt(opt.opt_unit_txt));
  if (glb_edition_html) utl_02_ecrire_lien_hypertexte_html(cible, texte, utl_02_int_liberer_html(opt.opt_unit_html));
}

// The target is left unnamed because the text note shows the wording of the link alone.
void utl_02_ecrire_lien_hypertexte_txt(std::string_view, std::string_view texte, std::optional<int> opt_unit) {
  plt_ecrire(utl_02_int_unite_txt(opt_unit), sans_blancs_fin(utl_02_int_sans_controles(texte)));
}

void utl_02_ecrire_lien_hypertexte_html(std::string_view cible, std::string_view texte, std::optional<int> opt_unit) {
  // These lines go straight to plt_ecrire, so the unit is taken from utl_02_int_liberer_html
  // before the first of them.
  const int unite = utl_02_int_liberer_html(opt_unit);
  plt_ecrire(unite, "<a href='" + utl_02_int_lien_html(sans_blancs_fin(cible)) + "'>");
  plt_ecrire(unite, sans_blancs_fin(utl_02_int_html(texte, loc_lg_texte_html)));
  plt_ecrire(unite, "</a>");
}

void utl_02_ecrire_saut_page(const utl_02_unites_opt& opt) {
  if (glb_edition_txt) utl_02_ecrire_saut_page_txt(utl_02_int_unite_txt(opt.opt_unit_txt));
  // The option is passed on as it is; the HTML writer resolves the unit itself.
  if (glb_edition_html) utl_02_ecrire_saut_page_html(opt.opt_unit_html);
}

void utl_02_ecrire_saut_page_txt(std::optional<int> opt_unit) { plt_ecrire(utl_02_int_unite_txt(opt_unit), "\f"); }

void utl_02_ecrire_saut_page_html(std::optional<int> opt_unit) {
  // Nothing of the body before it (the headings come on the first page), or
  // the first headings of a run before it: no break.
  const int unite = utl_02_int_unite_html(opt_unit);
  // Has to come before the headings are written out: a break that is dropped must leave them as
  // they were.
  if (utl_02_int_saut_exclu_html(unite)) return;
  // Before the headings held back on this unit and their lead lines, which
  // stay held for what they head; after those held on another.
  if (!utl_02_int_titres_en_attente_sur(unite)) utl_02_ecrire_titres_en_attente_html();
  plt_ecrire(unite, "<div class=\"saut\"></div>");
  plt_ecrire(unite, "");
}

void utl_02_ecrire_cleaner_html(std::optional<int> opt_unit) {
  utl_02_int_ecrire_bloc_html(utl_02_int_unite_html(opt_unit), "<div class=\"cleaner\">&nbsp;</div>");
}

void utl_02_ecrire_passage_ligne_html(std::optional<int> opt_unit) {
  utl_02_int_ecrire_bloc_html(utl_02_int_unite_html(opt_unit), "<br>");
}

void utl_02_ecrire_inclusion_objet_html(std::string_view cible, std::optional<std::array<int, 2>> opt_taille_fenetre,
                                        std::optional<int> opt_unit) {
  // The drawing in one block with the headings held back and their lead lines.
  const int unite = utl_02_int_ouvrir_garde_html(opt_unit, false);
  // Width first, then height, with 10 by 10 when no size is given.
  const std::array<int, 2> taille = opt_taille_fenetre.value_or(std::array<int, 2>{10, 10});
  const std::string largeur = fmt_i(taille[0], 4);
  const std::string hauteur = fmt_i(taille[1], 4);
  const std::string t = utl_02_int_lien_html(sans_blancs_fin(cible));
  // Written twice below, once for each family of browsers, so both copies have to stay identical;
  // sharing the code ensures it.
  const auto objet = [&] {
    plt_ecrire(unite, "<object data = '" + t + "'");
    plt_ecrire(unite, " width  = '" + largeur + "'  ");
    plt_ecrire(unite, " height = '" + hauteur + "' >");
    plt_ecrire(unite, "</object>");
  };
  // Internet Explorer before version 8 reads this block and shows the message; other browsers take
  // it for a comment.
  plt_ecrire(unite, "<!--[if lt IE 8]>");
  plt_ecrire(unite, "<span class='ie' >Impossible d'afficher l'objet</span>");
  plt_ecrire(unite, "<![endif]-->");
  // Browsers that don't know conditional comments skip everything up to the "-->" below, so this
  // first object is for Internet Explorer 8 and later versions that still honour them.
  plt_ecrire(unite, " <!--[if gte IE 8]>");
  objet();
  plt_ecrire(unite, "<![endif]-->");
  // The extra "<!-->" ends the comment at once for the other browsers, which then read the second
  // object; an Internet Explorer that honours the condition skips it. Without that ending they
  // would show no object at all.
  plt_ecrire(unite, " <!--[if !IE ]><!-->");
  objet();
  plt_ecrire(unite, "<!--<![endif]-->");
  utl_02_int_fermer_garde_html();
}
