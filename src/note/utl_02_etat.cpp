// Settings of the note writer, the opening and closing of the note files and
// the line helpers every text writer uses.
#include <algorithm>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"

int glb_unit_txt = 0;
int glb_unit_html = 0;
bool glb_edition_txt = true;
bool glb_edition_html = true;
chaine<2> glb_tiret;
int glb_espace_puce = 0;
int glb_lg_separation = 3;
int glb_logiciel = 0;
int glb_lg_ligne = 300;
bool glb_renseigner_sommaire = false;
bool glb_ecrire_sommaire = false;
bool glb_ecrire_sommaire_dynam = false;
bool glb_numeroter_titres = false;
const int glb_profondeur_sommaire_max = 5;
int glb_profondeur_sommaire_voulue = 0;
chaine<2> glb_langue_entete = "fr";
std::string glb_chemin_programme;

void utl_02_initialiser(const utl_02_initialiser_opt& opt) {
  utl_02_int_reinitialiser_garde_html();  // on the units of the writer as it was
  // A run that stops early still writes the lines the HTML note holds back.
  plt_avant_arret(&utl_02_ecrire_titres_en_attente_html);
  glb_unit_txt = opt.opt_unit_txt.value_or(0);
  glb_unit_html = opt.opt_unit_html.value_or(0);
  glb_edition_txt = opt.opt_edition_txt.value_or(true);
  glb_edition_html = opt.opt_edition_html.value_or(true);
  glb_tiret = "  ";
  glb_espace_puce = 0;
  glb_lg_separation = opt.opt_lg_separation.value_or(3);
  glb_logiciel = opt.opt_logiciel.value_or(0);
  glb_lg_ligne = opt.opt_lg_ligne.value_or(300);
  glb_renseigner_sommaire = false;
  glb_ecrire_sommaire = false;
  glb_ecrire_sommaire_dynam = false;
  glb_numeroter_titres = false;
  glb_langue_entete = "fr";

  // Each table of contents and the numbering need the titles recorded; a false
  // switch never clears what another one set.
  if (opt.opt_ecrire_sommaire) glb_ecrire_sommaire = *opt.opt_ecrire_sommaire;
  glb_renseigner_sommaire = glb_renseigner_sommaire || glb_ecrire_sommaire;
  if (opt.opt_ecrire_sommaire_dynam) glb_ecrire_sommaire_dynam = *opt.opt_ecrire_sommaire_dynam;
  glb_renseigner_sommaire = glb_renseigner_sommaire || glb_ecrire_sommaire_dynam;
  if (opt.opt_numeroter_titres) glb_numeroter_titres = *opt.opt_numeroter_titres;
  glb_renseigner_sommaire = glb_renseigner_sommaire || glb_numeroter_titres;

  if (glb_renseigner_sommaire) utl_01_ini_sommaire(utl_str_sommaire);

  glb_profondeur_sommaire_voulue = opt.opt_profondeur_sommaire_voulue
                                       ? std::min(*opt.opt_profondeur_sommaire_voulue, glb_profondeur_sommaire_max)
                                       : glb_profondeur_sommaire_max;
  if (opt.opt_langue_entete) glb_langue_entete = *opt.opt_langue_entete;
}

bool utl_02_edition_txt() { return glb_edition_txt; }

bool utl_02_edition_html() { return glb_edition_html; }

void utl_02_fixer_chemin_programme(std::string_view chemin) { glb_chemin_programme = chemin; }

namespace {

// Opens a note file with a status of the classic open statement.
int loc_ouvrir_note(int unite, std::string_view chemin, std::optional<std::string_view> opt_status) {
  const std::string_view statut = opt_status ? sans_blancs_fin(*opt_status) : "UNKNOWN";
  if (egal_blancs(statut, "NEW")) return plt_ouvrir(unite, chemin, plt_mode::nouveau);
  if (egal_blancs(statut, "REPLACE")) return plt_ouvrir(unite, chemin, plt_mode::remplacer);
  if (egal_blancs(statut, "OLD") && !plt_fichier_existe(chemin)) return plt_err_fichier_absent;
  return plt_ouvrir(unite, chemin, plt_mode::debut);
}

}  // namespace

void utl_02_ouvrir_fichier(std::string_view path_txt, std::optional<std::string_view> opt_path_html,
                           std::optional<std::string_view> opt_status, int& ier) {
  if (glb_edition_txt) ier = loc_ouvrir_note(glb_unit_txt, sans_blancs_fin(path_txt), opt_status);
  if (glb_edition_html)
    ier = opt_path_html ? loc_ouvrir_note(glb_unit_html, sans_blancs_fin(*opt_path_html), opt_status) : 1;
}

void utl_02_fermer_fichier() {
  utl_02_ecrire_titres_en_attente_html();
  if (glb_edition_txt) plt_fermer(glb_unit_txt);
  if (glb_edition_html) plt_fermer(glb_unit_html);
}

void loc_saut_ligne(int unit, int nb_ligne) {
  for (int i = 0; i < nb_ligne; ++i) plt_ecrire(unit, "");
}

void loc_alinea(int unit, int nb_alinea) {
  if (nb_alinea > 0) plt_ecrire_suite(unit, std::string(2 * static_cast<std::size_t>(nb_alinea), ' '));
}

std::vector<std::string_view> utl_02_int_couper_lignes(std::string_view texte, int largeur) {
  const std::size_t w = static_cast<std::size_t>(std::max(largeur, 1));
  return utl_02_int_couper_lignes(texte, [w](std::string_view reste) { return std::min(reste.size(), w); });
}

std::vector<std::string_view> utl_02_int_couper_lignes(
    std::string_view texte, const std::function<std::size_t(std::string_view)>& tenant) {
  std::vector<std::string_view> lignes;
  std::string_view reste = texte;
  // Each line takes one character at least: as many lines as characters at most.
  for (std::size_t w = tenant(reste); w < reste.size(); w = tenant(reste)) {
    const std::string_view fenetre = reste.substr(0, std::max<std::size_t>(w, 1));
    // The last blank of the window that ends a word: the line stops before it.
    const std::size_t b = fenetre.rfind(' ');
    const bool coupure = b != std::string_view::npos && fenetre.find_first_not_of(' ') < b;
    const std::size_t fin = coupure ? b : fenetre.size();
    lignes.push_back(sans_blancs_fin(fenetre.substr(0, fin)));
    reste.remove_prefix(coupure ? b + 1 : fenetre.size());
  }
  lignes.push_back(reste);
  return lignes;
}

std::string utl_02_int_entier_texte(long long v) {
  const std::string s = fmt_i(v, 20);
  return s.substr(s.find_first_not_of(' '));
}
