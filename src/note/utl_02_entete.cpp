// Header of both notes: page templates, HTML head with the support files copied
// inline (from their places, else from the copies built into the program), and
// the page header.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "note/utl_00_parametres.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_02_interne.hpp"
#include "note/utl_02_supports.hpp"
#include "platform/unites.hpp"

namespace {

// Input units of the support files.
constexpr int loc_u_page_garde = 140;
constexpr int loc_u_page_chapitre = 150;
constexpr int loc_u_style = 160;
constexpr int loc_u_script = 170;
// Length of the title and subtitle, of the paths of the program and of "Chemin_appli.txt".
constexpr std::size_t loc_lg_titre = 300;
constexpr std::size_t loc_lg_chemin = 400;
// Directory of the support files, relative to the working directory.
constexpr std::string_view loc_rep_exe = "../exe/";

// Maker suffix of the default subtitles, in the text note and in the HTML note.
constexpr std::string_view loc_suffixe_txt = ", projet vek";
constexpr std::string_view loc_suffixe_html = ", projet vek";

// Copies a support file into the note, line by line, each line cut to the line
// length and written without its trailing blanks.
void loc_copier_fichier(int unite_lecture, const std::string& nom, int unite) {
  if (plt_ouvrir(unite_lecture, nom, plt_mode::lecture) != 0) {
    plt_ecrire(plt_unite_console, " ERREUR : lecture du fichier " + nom + " impossible");
    plt_arreter(1);
  }
  const std::size_t longueur = static_cast<std::size_t>(std::max(glb_lg_ligne, 0));
  std::string ligne;
  while (plt_lire(unite_lecture, ligne) == 0)
    plt_ecrire(unite, sans_blancs_fin(ligne.substr(0, std::min(longueur, ligne.size()))));
  plt_fermer(unite_lecture);
}

// The first of `places` that holds a file, or nothing.
std::optional<std::string> loc_premier_existant(const std::vector<std::string>& places) {
  for (const std::string& p : places)
    if (plt_fichier_existe(p)) return p;
  return std::nullopt;
}

// Directory of the program: its path up to its last "/" included (a
// backslash is a character of a name).
std::string loc_repertoire_programme() {
  const std::string chemin = glb_chemin_programme.substr(0, std::min(glb_chemin_programme.size(), loc_lg_chemin));
  const std::size_t s = chemin.find_last_of('/');
  return s == std::string::npos ? std::string() : chemin.substr(0, s + 1);
}

// The directory named by "Chemin_appli.txt": the first item of a list-directed
// read of the file (a word ending at a blank, comma, slash or line end, or a
// quoted string). Nothing when the file is absent or names nothing.
std::optional<std::string> loc_chemin_appli() {
  const std::string nom = "Chemin_appli.txt";
  if (!plt_fichier_existe(nom) || plt_ouvrir(loc_u_style, nom, plt_mode::lecture) != 0) return std::nullopt;
  std::optional<std::string> chemin;
  std::string enreg;
  while (plt_lire(loc_u_style, enreg) == 0) {
    const auto items = plt_elements_liste(enreg, 1);
    if (!items.empty()) {
      chemin = items.front();  // a leading comma gives a null value: nothing named
      break;
    }
    const std::size_t d = enreg.find_first_not_of(" \t");
    if (d != std::string::npos && enreg[d] == '/') break;  // a slash ends the read
  }
  plt_fermer(loc_u_style);
  if (!chemin) return std::nullopt;
  std::string_view c(*chemin);
  c = c.substr(0, std::min(c.size(), loc_lg_chemin));
  c.remove_prefix(std::min(c.find_first_not_of(' '), c.size()));
  return std::string(sans_blancs_fin(c));
}

// The places of a screen style sheet, in the order they are tried.
std::vector<std::string> loc_places_style(const std::string& nom) {
  std::vector<std::string> places = {std::string(loc_rep_exe) + nom, nom, loc_repertoire_programme() + nom};
  if (const std::optional<std::string> rep = loc_chemin_appli()) places.push_back(*rep + nom);
  return places;
}

// Copies the built-in copy of a support file as a file is copied: line by line
// (a final CR dropped), each cut to the line length, without trailing blanks.
void loc_copier_integre(std::string_view contenu, int unite) {
  const std::size_t longueur = static_cast<std::size_t>(std::max(glb_lg_ligne, 0));
  while (!contenu.empty()) {
    const std::size_t fin = contenu.find('\n');
    std::string_view ligne = contenu.substr(0, fin);
    contenu.remove_prefix(fin == std::string_view::npos ? contenu.size() : fin + 1);
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    plt_ecrire(unite, sans_blancs_fin(ligne.substr(0, std::min(longueur, ligne.size()))));
  }
}

// The support file `nom` between its opening and closing tags, from the first of
// its places that holds it, else from the copy built into the program; a copy
// is followed by a line of one blank. (The form feed that follows a copied
// page in the text note has no place in a script or a style sheet.)
void loc_bloc_support(int unite, std::string_view ouverture, std::string_view fermeture, int unite_lecture,
                      std::string_view nom, const std::vector<std::string>& places) {
  plt_ecrire(unite, ouverture);
  if (const std::optional<std::string> fichier = loc_premier_existant(places)) {
    loc_copier_fichier(unite_lecture, *fichier, unite);
    plt_ecrire(unite, " ");
  } else if (const std::optional<std::string_view> integre = utl_02_support_integre(nom)) {
    loc_copier_integre(*integre, unite);
    plt_ecrire(unite, " ");
  }
  plt_ecrire(unite, fermeture);
}

// Title and subtitle of both forms: a subtitle counts only with a title; the
// module list gives the title when none is given.
void loc_titres(int numero_module, const utl_02_entete_forme_opt& opt, std::string_view suffixe, chaine<300>& titre,
                chaine<300>& sous_titre) {
  const std::string nom(nom_logiciel(glb_logiciel).trim());
  const std::string defaut = numero_module == 0 ? "Logiciel " + nom + std::string(suffixe)
                                                : "Note de calcul " + nom + " partielle" + std::string(suffixe);
  if (opt.opt_titre) {
    titre = *opt.opt_titre;
    sous_titre = opt.opt_sous_titre ? *opt.opt_sous_titre : std::string_view(defaut);
  } else {
    titre = "";
    utl_00_lire_titre_module(numero_module, titre);
    sous_titre = std::string_view(defaut);
  }
}

}  // namespace

chaine<10> nom_logiciel(int) { return "Vek"; }  // the only product: every number names it

void utl_02_ecrire_entete(int numero_module, const utl_02_entete_opt& opt) {
  utl_02_entete_forme_opt txt{.opt_unit = utl_02_int_unite_txt(opt.opt_unit_txt)};
  utl_02_entete_forme_opt html{.opt_unit = utl_02_int_liberer_html(opt.opt_unit_html)};
  if (opt.opt_titre) {
    txt.opt_titre = html.opt_titre = opt.opt_titre;
    txt.opt_sous_titre = html.opt_sous_titre = opt.opt_sous_titre;
  }
  if (glb_edition_txt) utl_02_ecrire_entete_txt(numero_module, txt);
  if (glb_edition_html) utl_02_ecrire_entete_html(numero_module, html);
}

void utl_02_ecrire_entete_txt(int numero_module, const utl_02_entete_forme_opt& opt) {
  const int unite = utl_02_int_unite_txt(opt.opt_unit);
  const std::string langue = glb_langue_entete == "en" ? "_EN" : "";
  chaine<300> titre;
  chaine<300> sous_titre;
  loc_titres(numero_module, opt, loc_suffixe_txt, titre, sous_titre);
  const std::string racine = numero_module == 0 ? "Page_garde_" : "Page_chapitre_";
  std::vector<std::string> places;
  for (const char* produit : {"MORVEX", "DRAVO"}) {
    const std::string nom = racine + produit + langue + ".txt";
    places.push_back(nom);
    places.push_back(std::string(loc_rep_exe) + nom);
  }
  const std::optional<std::string> modele = loc_premier_existant(places);
  if (numero_module == 0) {
    if (!modele) return;
    loc_copier_fichier(loc_u_page_garde, *modele, unite);
    plt_ecrire(unite, " ");
    plt_ecrire(unite, "\f");
    return;
  }
  if (modele) {
    loc_copier_fichier(loc_u_page_chapitre, *modele, unite);
    plt_ecrire(unite, " ");
  }
  const std::string marge(37, ' ');
  for (int i = 0; i < 4; ++i) plt_ecrire(unite, marge);
  plt_ecrire(unite, marge + std::string(sans_blancs_fin(utl_02_int_sans_controles(titre.vue()))));
  plt_ecrire(unite, marge);
  plt_ecrire(unite, marge + std::string(sans_blancs_fin(utl_02_int_sans_controles(sous_titre.vue()))));
  for (int i = 0; i < 4; ++i) plt_ecrire(unite, marge);
  plt_ecrire(unite, "\f");
}

void utl_02_ecrire_entete_html(int numero_module, const utl_02_entete_forme_opt& opt) {
  const int u = utl_02_int_liberer_html(opt.opt_unit);
  chaine<300> titre_brut;
  chaine<300> sous_titre_brut;
  loc_titres(numero_module, opt, loc_suffixe_html, titre_brut, sous_titre_brut);
  const std::string titre(sans_blancs_fin(utl_02_int_html(titre_brut.vue(), loc_lg_titre)));
  const std::string sous_titre(sans_blancs_fin(utl_02_int_html(sous_titre_brut.vue(), loc_lg_titre)));
  const std::string rep(loc_rep_exe);

  // A document of the current standard: the doctype first, then everything of
  // the head (character set, script, style sheets, title) inside it.
  plt_ecrire(u, "<!DOCTYPE html>");
  plt_ecrire(u, "<html>");
  plt_ecrire(u, "<head>");
  plt_ecrire(u, "<meta charset=\"iso-8859-1\">");
  plt_ecrire(u, "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=9\"/>");
  if (glb_ecrire_sommaire_dynam)
    loc_bloc_support(u, "<script type='text/javascript'>", "</script>", loc_u_script, "NDC.js",
                     {rep + "NDC.js", "NDC.js"});
  loc_bloc_support(u, "<style type=\"text/css\" media=\"screen\">", "</style>", loc_u_style, "default.css",
                   loc_places_style("default.css"));
  if (glb_ecrire_sommaire_dynam) {
    plt_ecrire(u, "<!--[if(!IE)|(gte IE 9)]><!-->");
    loc_bloc_support(u, "<style type=\"text/css\" media=\"screen\">", "</style>", loc_u_style, "ajout_dyn.css",
                     loc_places_style("ajout_dyn.css"));
    plt_ecrire(u, "<!--<![endif]-->");
  }
  loc_bloc_support(u, "<style type=\"text/css\" media=\"print\">", "</style>", loc_u_style, "print.css",
                   {rep + "print.css", "print.css"});
  plt_ecrire(u, "  <title>" + titre + "</title>");
  for (const char* l : {"</head>", "<body>", "  <div class=\"header\">", "    <TABLE class=\"tableau\" width=\"100%\">",
                        "        <TR>", "        <TD align=\"left\" >"})
    plt_ecrire(u, l);
  plt_ecrire(u, "          <span class=\"logo\">vek</span>");
  for (const char* l : {"        </TD>", "        <TD>", "          <div class=\"texte\">"}) plt_ecrire(u, l);
  plt_ecrire(u, "            <h1>" + titre + "</h1>");
  plt_ecrire(u, "            <h3>" + sous_titre + "</h3>");
  for (const char* l : {"          </div>", "        </TD>", "        <TD align=\"right\">"}) plt_ecrire(u, l);
  plt_ecrire(u, "          <span class=\"logo_produit\">" + std::string(nom_logiciel(glb_logiciel).trim()) + "</span>");
  for (const char* l : {"        </TD> ", "      </TR> ", "    </TABLE> ", "  </div> ", "  <a name=\"up\"></a> ",
                        "  <div class='main'> ", "  <div class='content1'> ", "  <!--[if lt IE 9]> ",
                        " <span class=\"ie\" >Vous utilisez Internet Explorer 8 comme navigateur par d\xE9"
                        "fault. ",
                        " Il ne respecte pas encore l'ensemble des normes de developpement web,des probl\xE8"
                        "mes"
                        " d'affichage et de fonctionnalit\xE9s appara\xEEtront. ",
                        " Nous vous conseillons de passer \xE0 un navigateur plus recent respectueux de ces normes",
                        " Vous pouvez retrouver la note de calcul au format texte dans le r\xE9pertoire de sauvegarde "
                        "du projet ",
                        " </span>", "<![endif]-->", "  <div class='content'> "})
    plt_ecrire(u, l);
  utl_02_int_debut_corps_html();
}

void utl_02_ecrire_avant_propos_html(std::optional<int> opt_unit) {
  const int u = utl_02_int_liberer_html(opt_unit);
  static const std::array<std::string_view, 4> paragraphes = {
      "La remise \xE0 un entrepreneur de la pr\xE9sente note de calcul n'att\xE9nue en riensa "
      "responsabilit\xE9 et ne le dispense pas notamment des obligations qui lui incombent.",
      "De m\xEAme, sa remise \xE0 un bureau d'\xE9tudes ne d\xE9"
      "charge pas celui-ci de sa "
      "responsabilit\xE9"
      "de concepteur, notamment en ce qui concerne le choix des donn\xE9"
      "es et les "
      "adaptations\xE9ventuelles \xE0 son projet des r\xE9sultats du calcul.",
      "L'utilisateur reconna\xEEt \xEAtre en possession de toutes les informations concernant "
      "lescaract\xE9ristiques, les performances et les conditions d'utilisation de la note de calcul.",
      "L'utilisateur est seul responsable du choix du logiciel et de son aptitude \xE0 l'ex\xE9"
      "cution d'une "
      "prestation donn\xE9"
      "e ou \xE0 l'obtention de r\xE9sultats escompt\xE9s ou pour des fins "
      "sp\xE9"
      "cifiques."};
  plt_ecrire(u, "<p class='avant_propos_titre'>Avant-Propos</p>");
  plt_ecrire(u, "<br><div class='avant_propos'>");
  for (std::size_t i = 0; i < paragraphes.size(); ++i) {
    utl_02_ecrire_texte_html(ajuster(paragraphes[i], 254), {.opt_unit = u});
    if (i + 1 < paragraphes.size()) plt_ecrire(u, "<br>");
  }
  plt_ecrire(u, "</div>");
}
