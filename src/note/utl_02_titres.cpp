// Titles: table-of-contents recording, numbering, and their two notes.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "platform/unites.hpp"

namespace {

// Length of the numbered title and of the title in the notes.
constexpr std::size_t loc_lg_titre_numerote = 500;
constexpr std::size_t loc_lg_titre = 300;

// Records a title in the table of contents. The first title of the run is
// recorded at level 1; a later one at its own level, brought within 1 and one
// level below the title recorded before it, so that every entry has a parent
// and its number is sound. Constant work a title: the entry is added to the
// table as it stands.
void loc_memoriser_sommaire(std::string_view titre, int niveau) {
  utl_01_type_sommaire& s = utl_str_sommaire;
  const chaine<300> libelle(titre);
  if (s.tab_sommaire_initialise || !s.tab_hierarchie_sommaire || !s.tab_lib_sommaire) {
    const utl_01_grille<bool> hierarchie(1, 1, true);
    const std::vector<chaine<300>> libelles(1, libelle);
    utl_01_set_sommaire(s, {.opt_taille_sommaire = 1,
                            .opt_tab_hierarchie_sommaire = &hierarchie,
                            .opt_tab_lib_sommaire = &libelles,
                            .opt_profondeur_sommaire = 1,
                            .opt_tab_sommaire_initialise = false});
    return;
  }
  utl_01_hierarchie_sommaire& h = *s.tab_hierarchie_sommaire;
  const int precedent = h.colonnes() > 0 ? h.niveau(h.colonnes()) : 0;
  const int l = std::clamp(niveau, 1, precedent + 1);
  h.ajouter(l);
  s.tab_lib_sommaire->push_back(libelle);
  s.tab_numero_sommaire.reset();
  s.taille_sommaire += 1;
  s.profondeur_sommaire = std::max(s.profondeur_sommaire, l);
  s.tab_sommaire_initialise = false;
}

// Number of the last entry ("1.2.1."): its rank among the entries of its level
// since its parent, after its parent's number.
std::string loc_recuperer_numero_titre() {
  std::string numero;
  if (!utl_str_sommaire.tab_hierarchie_sommaire) return numero;
  for (const int c : utl_str_sommaire.tab_hierarchie_sommaire->numero_dernier())
    numero += utl_02_int_entier_texte(c) + ".";
  return numero;
}

// Frame character of the lines above and below a title of the text note.
char loc_trait(int niveau) {
  switch (niveau) {
    case 0:
    case 3:
      return '*';
    case 1:
    case 4:
      return '-';
    case 2:
      return '.';
    default:
      return ' ';
  }
}

}  // namespace

void utl_02_ecrire_titre(std::string_view titre, int niveau, const utl_02_ancre_opt& opt) {
  const int unite_txt = utl_02_int_unite_txt(opt.opt_unit_txt);
  const int unite_html = utl_02_int_unite_html(opt.opt_unit_html);  // the heading may wait
  const bool dans_sommaire = niveau <= glb_profondeur_sommaire_voulue;
  std::optional<std::string> ancre_auto;
  if (glb_renseigner_sommaire && dans_sommaire) {
    loc_memoriser_sommaire(titre, niveau);
    ancre_auto = utl_02_int_entier_texte(utl_str_sommaire.taille_sommaire);
  }
  std::string texte(titre);
  if (dans_sommaire && glb_numeroter_titres) {
    texte = loc_recuperer_numero_titre() + " " + texte;
    texte.resize(std::min(texte.size(), loc_lg_titre_numerote));
  }
  if (glb_edition_txt) utl_02_ecrire_titre_txt(texte, niveau, unite_txt);
  if (!glb_edition_html) return;
  utl_02_ancre_html_opt html{.opt_unit = unite_html};
  if (glb_ecrire_sommaire && glb_ecrire_sommaire_dynam) {
    if (ancre_auto) html.opt_ancre_html = *ancre_auto;
  } else if (opt.opt_ancre) {
    html.opt_ancre_html = opt.opt_ancre;
  } else if (ancre_auto) {
    html.opt_ancre_html = *ancre_auto;
  } else if (opt.opt_lien_ancre) {
    html.opt_lien_ancre_html = opt.opt_lien_ancre;
    html.opt_fic_html = opt.opt_fic;
  }
  utl_02_ecrire_titre_html(texte, niveau, html);
}

void utl_02_ecrire_titre_txt(std::string_view titre_brut, int niveau, std::optional<int> opt_unit) {
  const int unite = utl_02_int_unite_txt(opt_unit);
  const std::string propre = utl_02_int_sans_controles(titre_brut);
  const std::string_view titre = propre;
  const std::string_view t = sans_blancs_fin(titre.substr(0, std::min(titre.size(), loc_lg_titre)));
  const std::string trait(std::max<std::size_t>(sans_blancs_fin(titre).size(), 1), loc_trait(niveau));
  const auto ligne = [&](std::string_view texte) {
    loc_alinea(unite, niveau);
    plt_ecrire(unite, texte);
  };
  if (niveau >= 0 && niveau <= 2) ligne(trait);
  if (niveau >= 0 && niveau <= 4) {
    ligne(std::string(t) + "   ");
    ligne(trait);
    loc_saut_ligne(unite, 1);
  } else if (niveau == 5) {
    ligne(std::string(t) + " : ");
    loc_saut_ligne(unite, 1);
  } else if (niveau == 7) {
    loc_alinea(unite, niveau);
    plt_ecrire_suite(unite, std::string(t) + " : ");
  } else {
    ligne(std::string(t) + " : ");
  }
}

void utl_02_ecrire_titre_html(std::string_view titre, int niveau, const utl_02_ancre_html_opt& opt) {
  const int unite = utl_02_int_unite_html(opt.opt_unit);
  const std::string t(sans_blancs_fin(utl_02_int_html(titre, loc_lg_titre)));
  static const char* const elements[] = {"h1", "h2", "h3", "h4", "h5", "h6"};
  std::string element = niveau >= 0 && niveau <= 5 ? elements[niveau] : "p";
  std::string attribut;
  if (opt.opt_lien_ancre_html) {
    element = "a";
    const std::string fic = opt.opt_fic_html ? utl_02_int_lien_html(sans_blancs_fin(*opt.opt_fic_html)) : "";
    attribut = " href='" + fic + "#" + std::string(sans_blancs_fin(*opt.opt_lien_ancre_html)) + "'";
  } else if (opt.opt_ancre_html) {
    std::string_view a = sans_blancs_fin(*opt.opt_ancre_html);
    a.remove_prefix(std::min(a.find_first_not_of(' '), a.size()));
    attribut = " id='" + std::string(a) + "'";
  }
  const std::string debut = "<" + element + attribut + ">" + t;
  if (niveau <= 4) {
    utl_02_int_retenir_titre_html(unite, debut + "</" + element + ">", niveau);
  } else if (niveau == 5) {
    utl_02_int_retenir_titre_html(unite, debut + " : </" + element + ">", niveau);
  } else {
    utl_02_int_liberer_html(unite);
    plt_ecrire(unite, "<br>");
    plt_ecrire_suite(unite, debut + " : </" + element + ">");
  }
}
