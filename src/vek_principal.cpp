#include "vek_principal.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "loads/vek_gestion_sollicitations.hpp"
#include "checks/vek_gestion_cisaillement.hpp"
#include "checks/vek_gestion_interactions.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/chaine.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "reader/and_global.hpp"
#include "reader/vek_constantes.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_options.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"
#include "section/vek_gestion_section.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"

namespace {

// The longest path of a command file accepted.
constexpr std::size_t loc_lg_chemin_max = 255;

// Units of the files of a run.
constexpr int loc_unite_txt = 9;
constexpr int loc_unite_html = 10;
constexpr int loc_unite_trace = 99;

// The program's version, a single-precision number written with 2 decimals.
constexpr float loc_version = 7.06f;

// Handler of a command: reads it from after its keyword and sets the flag on error.
using loc_traitement = void (*)(bool& erco);

void loc_ecrire_console(std::string_view texte) {
  plt_ecrire(plt_unite_console, (fmt_libre() << texte).texte());
}

// The version in 4 characters with 2 decimals (7.06).
std::string loc_version_texte() { return fmt_f(loc_version, 4, 2); }

// Argument i of the command line as given, blanks included; empty when
// absent.
std::string loc_argument(int argc, char** argv, int i) { return i < argc ? std::string(argv[i]) : std::string(); }

// The path of the command file from the command line, as named (a blank in
// it, even a last one, is part of the name); handles "-v". Without a path,
// the usage lines are written and the run ends as a failure.
std::string vek_execution(int argc, char** argv) {
  std::string nom_fichier = loc_argument(argc, argv, 1);
  if (sans_blancs_fin(nom_fichier) == "-v") {
    plt_ecrire(plt_unite_console, loc_version_texte());
    nom_fichier = loc_argument(argc, argv, 2);
    if (sans_blancs_fin(nom_fichier).empty()) plt_arreter(0);
  }
  if (sans_blancs_fin(nom_fichier).empty()) {
    plt_ecrire(plt_unite_console, "usage : vek <fichier>.vek");
    plt_ecrire(plt_unite_console, "        vek -v");
    plt_arreter(1);
  }
  return nom_fichier;
}

// Only "/" separates folders: a backslash is a character of a name.
constexpr char loc_separateur = '/';

// The root name of the run: the path less the extension of its file name (from
// the file name's last "."), or the whole path when the file name has none.
std::string_view loc_racine_chemin(std::string_view chemin) {
  const std::size_t barre = chemin.find_last_of(loc_separateur);
  const std::size_t debut = barre == std::string_view::npos ? 0 : barre + 1;
  const std::size_t point = chemin.find_last_of('.');
  return point == std::string_view::npos || point < debut ? chemin : chemin.substr(0, point);
}

// Directory of the drawings, beside the command file.
std::string loc_repertoire_dessins;

// Derives the names of every file of the run from the path, as named: "t .vek"
// is read, and its outputs are "t .txt" and the others, with the drawings in
// "Svg_t /"; "a\b.vek" gives "a\b.txt" and "Svg_a\b/".
void loc_fixer_noms_fichiers(std::string_view nom_fichier) {
  const std::string racine(loc_racine_chemin(nom_fichier));
  const std::size_t barre = racine.find_last_of(loc_separateur);
  const std::size_t lgpath = barre == std::string::npos ? 0 : barre + 1;
  const std::string partie_fichier = racine.substr(lgpath);
  const std::string chemin_fichier = racine.substr(0, lgpath);

  glo_racine_nom_fichier = racine;
  glo_racine_nette_nom_fichier = partie_fichier;
  const std::string repertoire = "Svg_" + partie_fichier;
  glo_racine_nom_fichier_svg = chemin_fichier + repertoire + loc_separateur;
  glo_repertoire_svg = repertoire + loc_separateur;
  loc_repertoire_dessins = chemin_fichier + repertoire;
}

const std::string& loc_racine() { return glo_racine_nom_fichier; }

// The message of an output that cannot be opened, followed by the system's
// reason (" : Permission denied", " : n est pas un fichier ordinaire").
std::string loc_avec_raison(std::string_view message) {
  return std::string(message) + " : " + plt_raison_echec_ouverture();
}

// The error file cannot be opened: said on the console, and the run stops.
[[noreturn]] void loc_refuser_erreurs() {
  loc_ecrire_console(loc_avec_raison(" ERREUR : ouverture du fichier des Erreurs impossible"));
  plt_arreter(1);
}

// A note that cannot be opened: `message` with the reason, on the console and
// in the error file, and the run stops.
[[noreturn]] void loc_refuser_note(std::string_view message) {
  const std::string texte = loc_avec_raison(message);
  loc_ecrire_console(texte);
  plt_ecrire(vek_unite_erreurs, (fmt_libre() << texte).texte());
  plt_arreter(1);
}

// The notes, with the message of a note that cannot be opened.
struct loc_note {
  int unite;
  const char* extension;
  const char* message;
};
constexpr std::array<loc_note, 2> loc_notes = {{
    {loc_unite_txt, ".txt", " ERREUR : ouverture du fichier NDC texte impossible"},
    {loc_unite_html, ".html", " ERREUR : ouverture du fichier NDC html impossible"},
}};

// Opens the command file, the error file and the two notes, and empties the
// drawing folder; a failure ends the run.
void loc_ouvrir_fichiers() {
  const std::string donnees = loc_racine() + ".vek";
  if (plt_ouvrir(vek_unite_donnees, donnees, plt_mode::lecture) != 0) {
    loc_ecrire_console(" ERREUR : ouverture du fichier de donn\xE9" "es impossible:" + donnees);
    plt_arreter(1);
  }
  // Every output is checked before any is emptied or removed, and none may
  // be the command file or another output, nor may the path of either pass
  // through the drawing folder, which is emptied: a run refused at one of them
  // leaves the notes, the trace and the drawings of an earlier run as they
  // were, and writes only the error file that says why (nothing when the
  // error file is the one refused).
  const std::string erreurs = loc_racine() + ".err";
  const std::string trace = loc_racine() + ".tra";
  const std::array<std::string, 4> sorties = {erreurs, loc_racine() + loc_notes[0].extension,
                                              loc_racine() + loc_notes[1].extension, trace};
  const std::optional<plt_sortie_refusee> refus =
      plt_verifier_sorties(sorties, loc_repertoire_dessins, vek_unite_donnees);
  if (refus && refus->rang == 0) loc_refuser_erreurs();
  // The drawing folder, once every output passed: emptied (or made), so that
  // the folder holds the drawings of this run alone.
  const bool dessins_refuses = !refus && plt_vider_repertoire(loc_repertoire_dessins) != 0;
  // The reason of a refusal stays that of the last check or opening that failed.
  if (plt_ouvrir(vek_unite_erreurs, erreurs, plt_mode::remplacer) != 0) loc_refuser_erreurs();
  // A file of the run that cannot be written (a drawing, the trace) is said
  // in the error file too.
  plt_fixer_unite_erreurs(vek_unite_erreurs);
  if (refus && (refus->rang == 1 || refus->rang == 2)) loc_refuser_note(loc_notes[refus->rang - 1].message);
  if (refus) plt_arreter_ecriture_impossible(refus->nom);
  if (dessins_refuses) plt_arreter_ecriture_impossible(loc_repertoire_dessins);
  for (const loc_note& n : loc_notes)
    if (plt_ouvrir(n.unite, loc_racine() + n.extension, plt_mode::remplacer) != 0) loc_refuser_note(n.message);
}

// The end of every run: the end of the notes, the closing messages and the
// exit status `statut` (0 for a run without error). Every other file is
// written out and closed before the error file gets its normal end: one that
// fails is said first (a buffered write or a close fails only then), and the
// run does not end as a run without error. The normal end stands only when
// its own writes and the error file's close succeed.
[[noreturn]] void loc_fin_execution(int statut) {
  plt_commencer_fin();  // a stop met from here on ends the process
  if (vek_edition_txt || vek_edition_html) utl_02_finaliser();
  const std::string blanc = (fmt_libre() << " ").texte();
  const std::array<std::string, 3> fin_normale = {blanc, blanc,
                                                  (fmt_libre() << "Execution de Vek terminee").texte()};
  plt_clore_fichiers(statut == 0 ? std::span<const std::string>(fin_normale) : std::span<const std::string>());
  loc_ecrire_console("FIN DE L EXECUTION");
  plt_arreter(statut);
}

// The end of a run that a stop ends, from whatever depth it was met at (the
// reader's, a command's, the store's, an internal impossibility's): the
// bullet lists it left open are closed, then the run ends as every run does,
// with the stop's status.
[[noreturn]] void loc_fin_arret(int statut) {
  utl_02_fermer_puces();
  loc_fin_execution(statut);
}

// The console version line, then the note's settings, header and first title.
void vek_editer_entete_ndc() {
  const chaine<6> version = loc_version_texte();
  loc_ecrire_console("Version de VEK : " + version.str());
  const chaine<20> phrase = " version " + version.str();
  if (!vek_edition_txt && !vek_edition_html) return;
  utl_02_initialiser({.opt_unit_txt = loc_unite_txt,
                      .opt_unit_html = loc_unite_html,
                      .opt_edition_txt = vek_edition_txt,
                      .opt_edition_html = vek_edition_html,
                      .opt_logiciel = 5,
                      .opt_numeroter_titres = true,
                      .opt_ecrire_sommaire = false,
                      .opt_ecrire_sommaire_dynam = true,
                      .opt_profondeur_sommaire_voulue = 10,
                      .opt_langue_entete = "fr"});
  // Every stop from here on ends the run as a command error does: the notes
  // are finished with what they hold (a note that fails to be written within
  // its header, the other one).
  plt_fixer_fin_arret(&loc_fin_arret);
  const std::string titre = "Calcul VEK" + std::string(phrase.trim());
  utl_02_ecrire_entete(1, {.opt_unit_txt = loc_unite_txt,
                           .opt_unit_html = loc_unite_html,
                           .opt_titre = titre,
                           .opt_sous_titre = "Note de calcul"});
  utl_02_ecrire_titre("VEK - Note de calcul", 1);
}

// "OPTI": one option per command.
void vek_decoder_options(bool& erco) {
  chaine<4> mot;
  and_lire_deb_nom(mot, 4, erco);
  if (!erco && mot == "RETO") {
    vek_option_retour_etat_0 = true;
    vek_option_loi_ponderee = false;
    vek_option_ponderation_lois_ct_lt = 0.0;
    // An optional kind follows; any other term is the next keyword's.
    vek_type_option_retour_etat_0 = 2;
    and_lire_terme(erco);
    if (!erco && and_type_terme == type_nom) {
      and_relire_donnee();
      and_lire_deb_nom(mot, 4, erco);
      if (mot == "INST") {
        vek_type_option_retour_etat_0 = 1;
      } else if (!(mot == "IDEN")) {
        and_relire_donnee();
      }
    } else {
      and_relire_donnee();
    }
  } else if (!erco && mot == "POND") {
    vek_option_retour_etat_0 = false;
    vek_option_loi_ponderee = true;
    vek_option_ponderation_lois_ct_lt = 0.25;
  } else if (!erco) {
    vek_attribut_incorrect(mot.vue(), erco);
  }
}

// The listings of "EDIT", by the word that follows it. The load-set listing
// reads nothing and reports nothing.
struct loc_edition {
  const char* mot;
  loc_traitement editer;
};
constexpr std::array<loc_edition, 3> loc_editions = {{
    {"MATE", vek_editer_materiaux},
    {"SECT", vek_editer_dessiner_sections},
    {"SOLL", [](bool&) { vek_editer_sollicitations_sections(); }},
}};

// "EDIT": the listing of the sections, the materials or the load sets.
void vek_editer(bool& erco) {
  chaine<4> mot;
  and_lire_deb_nom(mot, 4, erco);
  if (erco) return;
  const auto e = std::find_if(loc_editions.begin(), loc_editions.end(),
                              [&](const loc_edition& x) { return mot == x.mot; });
  if (e != loc_editions.end())
    e->editer(erco);
  else
    vek_attribut_incorrect(mot.vue(), erco);
}

// "TITR": a level-1 title of the note.
void loc_titre(bool& erco) {
  chaine<vek_par_lg_titre> titre;
  vek_decoder_titre(titre, erco);
  if (!erco) utl_02_ecrire_titre(titre.vue(), 1);
}

// The commands, in alphabetical order. A command whose handler is absent is
// refused as a keyword outside the table.
struct loc_commande {
  const char* mot;
  loc_traitement traiter;
};
constexpr std::array<loc_commande, 10> loc_commandes = {{
    {"CISA", vek_traiter_cisaillement},
    {"DIME", vek_traiter_dimensionnement},
    {"EDIT", vek_editer},
    {"INTE", vek_traiter_interactions},
    {"JUST", vek_traiter_justifications},
    {"MATE", vek_decoder_creer_materiau},
    {"OPTI", vek_decoder_options},
    {"SECT", vek_decoder_creer_section},
    {"SOLL", vek_decoder_sollicitations},
    {"TITR", loc_titre},
}};

// The closing word of a run; any other closing word met between commands
// (a command's own closing word given twice) is a command error.
constexpr std::string_view loc_mot_fin_execution = "FIN_VEK";

// Reads and runs commands until "FIN_VEK", a command error or a failed read.
void loc_boucle_commandes(bool& erco) {
  bool materiau = false;
  for (;;) {
    // The echo of the command done is written with the values it computes with.
    and_ecrire_echo_lu();
    chaine<4> mot;
    and_lire_deb_nom(mot, 4, erco);
    if (erco) return;
    if (mot == "FIN_") {
      vek_mot_fin_attendu(loc_mot_fin_execution, erco);
      return;
    }
    if (mot == "MATE") materiau = true;
    if (mot == "OPTI" && materiau) vek_attribut_incorrect(mot.vue(), erco);
    if (!erco) {
      const auto c = std::find_if(loc_commandes.begin(), loc_commandes.end(),
                                  [&](const loc_commande& x) { return mot == x.mot; });
      if (c != loc_commandes.end())
        c->traiter(erco);
      else
        vek_attribut_incorrect(mot.vue(), erco);
    }
    if (erco) return;
  }
}

}  // namespace

void vek_principal(int argc, char** argv) {
  bool erco = false;
  plt_preparer_processus();
  if (argc > 0) utl_02_fixer_chemin_programme(argv[0]);
  const std::string nom_fichier = vek_execution(argc, argv);
  // The names of the run would be cut and could name another file: the run
  // ends before it opens any.
  if (nom_fichier.size() > loc_lg_chemin_max) {
    vek_assert_commande(false, "Nom de fichier ou de repertoire trop long", erco);
    plt_arreter(1);
  }
  loc_fixer_noms_fichiers(nom_fichier);
  and_preparer_lecture();
  loc_ouvrir_fichiers();
  sc2_err_afficher_erreur_et_arreter();
  vek_editer_entete_ndc();
  // A trace that cannot be opened (it was checked with the other outputs, but
  // its name may have changed hands since) is a file of the run that cannot
  // be written, said as such, not a stop of the mechanics library.
  const std::string trace = loc_racine() + ".tra";
  std::array<int, 2> ier_2{};
  {
    sc2_err_retour_appelant retour;
    sc2_fixer_trace_dimensionnement(loc_unite_trace, trace, true, true, ier_2);
  }
  if (ier_2[0] != 0) plt_arreter_ecriture_impossible(trace);

  chaine<4> mot;
  and_lire_deb_nom(mot, 4, erco);
  if (!erco && mot == "VEK") {
    loc_boucle_commandes(erco);
  } else if (!erco) {
    loc_ecrire_console(" ERREUR : Le fichier doit commencer par VEK");
    erco = true;  // no command ran: the run did not do its job
  }
  loc_fin_execution(erco ? 1 : 0);
}
