// The "INTE" command: the interaction diagram of a section alone, in the frame
// of its gross centroid and principal axes, tendons left out.
// Calls the command reader, the mechanics store, the note writer and drawings,
// the materials, the section model and the loads' limit-state reader.
#include "checks/vek_gestion_interactions.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_01_types.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_04_dessin.hpp"
#include "platform/chaine.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

// Diagrams written by "INTE" so far in the run; numbers their files. It
// carries over from one command to the next, so that no two diagrams of a
// run share a file name.
int mod_glo_no_diagramme = 0;

using loc_mot = chaine<vek_par_lg_mot>;
using loc_nom = chaine<vek_par_lg_nom>;

// What one "INTE" command reads.
struct loc_commande_inte {
  loc_nom nom_diagramme;
  loc_nom nom_section;
  bool controle_bornes = true;
  loc_nom label_etat_limite = "ELU_DURABLE";
  loc_nom label_situation = "EXPLOITATION_SERVICE";
  double valeur_fixee = 0.0;
  vek_plan_interaction plan = *vek_plan_interaction_fixe("MZ");
  std::string label_fixee = "Mz";
  chaine<vek_par_lg_titre> titre;
  bool titre_donne = false;
  // Options already read ("DEFO", "ETAT", "FIXE", "SITU", "TITR").
  bool vu_defo = false, vu_etat = false, vu_fixe = false, vu_situ = false, vu_titr = false;
};

void loc_defo(loc_commande_inte& c, const loc_mot& mot, bool& erco) {
  vek_non_repetition_mot_clef(c.vu_defo, mot.vue(), erco);
  c.vu_defo = true;
  if (erco) return;
  loc_mot valeur;
  and_lire_deb_nom(valeur, vek_par_lg_mot, erco);
  if (erco) return;
  if (valeur == "BORN")
    c.controle_bornes = true;
  else if (valeur == "NON_")
    c.controle_bornes = false;
  else
    vek_attribut_incorrect(valeur.vue(), erco);
}

void loc_etat(loc_commande_inte& c, const loc_mot& mot, bool& erco) {
  vek_non_repetition_mot_clef(c.vu_etat, mot.vue(), erco);
  c.vu_etat = true;
  if (!erco) vek_decoder_etat_limite(c.label_etat_limite, erco);
}

void loc_fixe(loc_commande_inte& c, const loc_mot& mot, bool& erco) {
  vek_non_repetition_mot_clef(c.vu_fixe, mot.vue(), erco);
  c.vu_fixe = true;
  if (erco) return;
  c.plan.matrice.remplir(0.0);
  loc_mot composante;
  and_lire_deb_nom(composante, vek_par_lg_mot, erco);
  if (erco) return;
  // The value is read before the word is judged.
  and_lire_reel_d(c.valeur_fixee, erco);
  if (erco) return;
  if (const auto plan = vek_plan_interaction_fixe(composante.vue())) {
    c.plan = *plan;
    c.label_fixee = composante.trim();
  } else {
    vek_attribut_incorrect(composante.vue(), erco);
  }
}

void loc_situ(loc_commande_inte& c, const loc_mot& mot, bool& erco) {
  vek_non_repetition_mot_clef(c.vu_situ, mot.vue(), erco);
  c.vu_situ = true;
  if (erco) return;
  loc_mot valeur;
  and_lire_deb_nom(valeur, vek_par_lg_mot, erco);
  if (!erco && valeur == "EXPL") and_lire_deb_nom(valeur, vek_par_lg_mot, erco);
  if (erco) return;
  static constexpr std::array<std::array<std::string_view, 2>, 5> situations = {{
      {"SERV", "EXPLOITATION_SERVICE"},
      {"INFI", "EXPLOITATION_INFINIE"},
      {"ACCI", "ACCIDENT"},
      {"CONS", "CONSTRUCTION"},
      {"SEIS", "SEISME"},
  }};
  bool trouve = false;
  for (const auto& [m, label] : situations)
    if (valeur == m) {
      c.label_situation = label;
      trouve = true;
    }
  if (!trouve) vek_attribut_incorrect(valeur.vue(), erco);
  if (!erco)
    vek_assert_commande(vek_existe_situation_section(c.nom_section, c.label_situation.vue()),
                        "Situation non definie : " + c.label_situation.str(), erco);
}

void loc_titr(loc_commande_inte& c, const loc_mot& mot, bool& erco) {
  vek_non_repetition_mot_clef(c.vu_titr, mot.vue(), erco);
  c.vu_titr = true;
  if (erco) return;
  vek_decoder_titre(c.titre, erco);
  c.titre_donne = true;
}

// The options of the command, by keyword.
struct loc_option {
  const char* mot;
  void (*lire)(loc_commande_inte&, const loc_mot&, bool&);
};
constexpr std::array<loc_option, 5> loc_options = {{
    {"DEFO", loc_defo},
    {"ETAT", loc_etat},
    {"FIXE", loc_fixe},
    {"SITU", loc_situ},
    {"TITR", loc_titr},
}};

std::string loc_trim(const loc_nom& n) { return std::string(n.trim()); }

// Computes the diagram and writes it; a limit state missing in a material or
// a diagram the store cannot build is a command error and uses no number (the
// empty diagram also says in the note which one and why).
void loc_dessiner(loc_commande_inte& c, bool& erco) {
  const std::string texte_valeur = vek_chaine_numerique_double(c.valeur_fixee).str();
  if (!c.titre_donne)
    c.titre = loc_trim(c.nom_section) + ":" + c.plan.label_ordonnee + "/" + c.plan.label_abscisse + "-" +
              loc_trim(c.label_situation) + "-" + loc_trim(c.label_etat_limite) + "-" + c.label_fixee + "=" +
              texte_valeur;
  const int num_section_sc2 = vek_get_numero_sc2_section(c.nom_section);
  const loc_nom nom_materiau = vek_get_nom_materiau_principal_section(c.nom_section);
  // A limit state or situation that a material lacks is the user's choice:
  // a command error, like a situation that no material defines.
  vek_assert_commande(vek_existe_etat_limite_situation_section(c.nom_section, c.label_situation.vue(),
                                                               c.label_etat_limite.vue()),
                      "Interaction impossible - " + loc_trim(c.label_situation) + "-" +
                          loc_trim(c.label_etat_limite) + ": Non defini pour un des materiaux",
                      erco);
  if (erco) return;
  const int num_etat_lim_sc2 =
      vek_get_no_etat_limite_sc2_materiau(nom_materiau.vue(), c.label_situation.vue(), c.label_etat_limite.vue());

  // The whole section but its tendons, in the frame of its gross centroid and
  // principal axes. Every zone active (no zone in an inactive mother), the
  // limit state defined by every material (tested above), the gross section
  // of positive area: the store's only refusals are the diagram's two
  // searches without a point, which it hands back.
  vek_activer_section(c.nom_section);
  vek_desactiver_cables_section(c.nom_section);
  sc2_ier ier{};
  double y_rep = 0.0, z_rep = 0.0, alpha_rep = 0.0, e_sx = 0.0, e_iy = 0.0, e_iz = 0.0;
  const std::array<double, 3> plan_nul{0.0, 0.0, 0.0};
  sc2_caracteristiques_mecaniques(num_section_sc2, sc2_par_etat_lim_brut, y_rep, z_rep, alpha_rep, e_sx, e_iy, e_iz,
                                  std::span<const double>(plan_nul), ier);
  sc2_fixer_repere_sollicitation(num_section_sc2, y_rep, z_rep, alpha_rep, ier);

  sc2_matrice yz_points(2, vek_nb_points_diagramme);
  sc2_diagramme_interaction(c.controle_bornes, num_section_sc2, num_etat_lim_sc2, c.plan.matrice, c.valeur_fixee,
                            yz_points, ier);
  if (std::max(ier[0], ier[1]) != 0) {
    // Which diagram and why, as the command error and in the note.
    const std::string message =
        "Diagramme d'interactions vide - " + std::string(c.titre.trim()) + " : " + vek_raison_diagramme_vide(ier);
    vek_erreur_commande(message, erco);
    utl_02_ecrire_note(" " + message);
    return;
  }

  // The closed curve: point 1 again as point 101.
  std::vector<double> abscisses(vek_nb_points_diagramme + 1);
  utl_01_grille<double> ordonnees(vek_nb_points_diagramme + 1, 1);
  for (int k = 1; k <= vek_nb_points_diagramme + 1; ++k) {
    const int p = k <= vek_nb_points_diagramme ? k - 1 : 0;
    abscisses[static_cast<std::size_t>(k - 1)] = yz_points(0, p);
    ordonnees(k, 1) = yz_points(1, p);
  }

  const std::string nom_dessin = loc_trim(c.nom_section) + "_Interaction_" + loc_trim(c.nom_diagramme) + "_" +
                                 c.plan.label_ordonnee + "_" + c.plan.label_abscisse + "_" +
                                 loc_trim(c.label_situation) + "_" + loc_trim(c.label_etat_limite) + "_" +
                                 c.label_fixee + "_" + vek_texte_entier_proche(c.valeur_fixee);
  ++mod_glo_no_diagramme;
  const std::string nom_numerote = utl_04_nom_dessin_numerote(nom_dessin, mod_glo_no_diagramme);
  utl_04_ouvrir_fichier_dessin(vek_unite_svg_interactions, glo_racine_nom_fichier_svg + nom_numerote + ".svg");

  const std::string titre(c.titre.trim());
  utl_02_ecrire_titre(titre, 2);
  utl_02_ecrire_titre("Diagramme d'interaction", 3);
  utl_04_ecrire_graphique_svg(glo_repertoire_svg + nom_numerote, "",
                              vek_unite_svg_interactions, abscisses, ordonnees, {titre},
                              {.opt_proportion = false,
                               .opt_label_axe_x = c.plan.label_abscisse,
                               .opt_label_axe_y = c.plan.label_ordonnee,
                               .opt_unite_axe_x = vek_unite_composante(c.plan.composante_abscisse),
                               .opt_unite_axe_y = vek_unite_composante(c.plan.composante_ordonnee),
                               .opt_axes_meme_grandeur = vek_axes_meme_grandeur(c.plan),
                               .opt_courbes_contour = true});
  utl_02_debut_puce();
  utl_02_ecrire_puce(
      "Attention : Si beton precontraint, les cables de precontrainte ne sont pas pris en compte ni du point de vue "
      "de leur tension ni du point de vue de leur resistance.");
  utl_02_ecrire_puce(
      "Pour que celles-ci soient prises en compte il faut que le diagramme soit demande dans la cadre d une "
      "JUSTIFICATION.");
  utl_02_fin_puce();
  vek_ecrire_tableau_valeurs_diagramme(c.plan, yz_points, titre);
}

}  // namespace

void vek_traiter_interactions(bool& erco) {
  loc_commande_inte c;
  and_lire_nom(c.nom_diagramme, vek_par_lg_nom, erco);
  if (erco) return;
  loc_mot mot;
  and_lire_deb_nom(mot, vek_par_lg_mot, erco);
  if (erco) return;
  if (!(mot == "SECT")) {
    vek_attribut_incorrect(mot.vue(), erco);
    return;
  }
  and_lire_nom(c.nom_section, vek_par_lg_nom, erco);
  if (erco) return;
  vek_assert_commande(vek_existe_section(c.nom_section), "Section non definie : " + c.nom_section.str(), erco);
  vek_controler_caracteristiques_brutes(c.nom_section, erco);
  while (!erco) {
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (mot == "FIN_") {
      vek_controle_mot_fin("FIN_INTE");
      loc_dessiner(c, erco);
      return;
    }
    const auto o = std::find_if(loc_options.begin(), loc_options.end(),
                                [&](const loc_option& x) { return mot == x.mot; });
    if (o != loc_options.end())
      o->lire(c, mot, erco);
    else
      vek_attribut_incorrect(mot.vue(), erco);
  }
}
