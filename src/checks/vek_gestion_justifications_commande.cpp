// The "JUST" command: its options, the load sets it checks one by one, and the
// dispatch of one load set to the check of its section's kind; the prestressed
// check of one load set, limit state by limit state; the module state the
// command sets for its checks. Calls the command reader, the note writer, the
// run options, the mechanics store, the section model, the loads and the
// checks of this module.
#include <array>
#include <string>

#include "checks/vek_gestion_justifications.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_options.hpp"
#include "reader/vek_utilitaires.hpp"
#include "section/vek_gestion_section.hpp"

bool mod_glo_afficher_interactions = false;
chaine<4> mod_glo_composante_fixee = "MZ";
double mod_glo_valeur_fixee = 0.0;
bool mod_glo_sollicitation_en_repere_brut = false;
bool mod_glo_sollicitation_phasee = false;
bool mod_glo_sollicitation_pretendue = false;
int mod_glo_no_diagramme = 0;

namespace {

using loc_mot = chaine<vek_par_lg_mot>;

// The frame type of a load set given in the gross section's principal axes.
constexpr int loc_repere_brut = 3;

// What one "JUST" command holds from its section name to "FIN_JUST".
struct loc_commande_just {
  vek_nom_32 nom_section;
  bool controle_bornes = true;
  bool pivot_c_justifie = false;
};

// A word that must be one of two: the first sets `valeur` true, the second false.
void loc_choix(const char* oui, const char* non, bool& valeur, bool& erco) {
  loc_mot mot;
  and_lire_deb_nom(mot, vek_par_lg_mot, erco);
  if (erco) return;
  if (mot == oui)
    valeur = true;
  else if (mot == non)
    valeur = false;
  else
    vek_attribut_incorrect(mot.vue(), erco);
}

void loc_defo(loc_commande_just& c, bool& erco) { loc_choix("BORN", "NON_", c.controle_bornes, erco); }

void loc_pivo(loc_commande_just& c, bool& erco) { loc_choix("JUST", "NON_", c.pivot_c_justifie, erco); }

// "INTE", optionally followed by "FIXE", a component and its value; any other
// word is handed back to the keyword loop.
void loc_inte(loc_commande_just&, bool& erco) {
  if (mod_glo_afficher_interactions) vek_erreur_commande("OPTION INTERACTION repetee", erco);
  mod_glo_afficher_interactions = true;
  if (erco) return;
  loc_mot mot;
  and_lire_deb_nom(mot, vek_par_lg_mot, erco);
  if (erco) return;
  if (!(mot == "FIXE")) {
    and_relire_donnee();
    return;
  }
  and_lire_deb_nom(mod_glo_composante_fixee, vek_par_lg_mot, erco);
  if (erco) return;
  if (!(mod_glo_composante_fixee == "N" || mod_glo_composante_fixee == "MY" || mod_glo_composante_fixee == "MZ")) {
    vek_erreur_commande("Composante fixee incorrecte /= N/My/MZ", erco);
    return;
  }
  and_lire_reel_d(mod_glo_valeur_fixee, erco);
}

// "SOLL": checks the load set now, with the options read so far.
void loc_soll(loc_commande_just& c, bool& erco) {
  vek_nom_32 nom_sollicitations;
  and_lire_nom(nom_sollicitations, vek_par_lg_nom, erco);
  if (erco) return;
  vek_assert_commande(vek_existe_sollicitations(c.nom_section.vue(), nom_sollicitations.vue()),
                      "Sollicitation non definie : " + std::string(nom_sollicitations.trim()) +
                          " pour la section : " + std::string(c.nom_section.trim()),
                      erco);
  const vek_sollicitations* pt_sollicitation =
      vek_get_pt_sollicitations(c.nom_section.vue(), nom_sollicitations.vue());
  if (erco || pt_sollicitation == nullptr) return;
  mod_glo_sollicitation_en_repere_brut = pt_sollicitation->m_type_repere == loc_repere_brut;
  mod_glo_sollicitation_phasee = pt_sollicitation->m_est_phasee;
  mod_glo_sollicitation_pretendue = vek_est_section_precontrainte(c.nom_section) &&
                                    !pt_sollicitation->m_est_precontrainte_postendue;
  utl_02_ecrire_titre("Justification de la section : " + std::string(c.nom_section.trim()) + " sous " +
                          std::string(nom_sollicitations.trim()),
                      2);
  if (vek_est_section_precontrainte(c.nom_section)) {
    utl_02_ecrire_texte("    ===> Type  de  justification : B\xE9ton pr\xE9" "contraint");
    vek_justifier_sollicitations_bp(c.nom_section, nom_sollicitations, c.controle_bornes, c.pivot_c_justifie, erco);
  } else {
    utl_02_ecrire_texte("    ===> Type  de  justification : B\xE9ton arm\xE9");
    if (pt_sollicitation->m_est_phasee)
      vek_justifier_sollicitations_ba_phasees(c.nom_section, nom_sollicitations, c.controle_bornes,
                                              c.pivot_c_justifie, erco);
    else
      vek_justifier_sollicitations_ba(c.nom_section, nom_sollicitations, c.controle_bornes, c.pivot_c_justifie,
                                      erco);
  }
}

// The keywords of the command but its closing word.
struct loc_option {
  const char* mot;
  void (*lire)(loc_commande_just&, bool&);
};
constexpr std::array<loc_option, 4> loc_options = {{
    {"DEFO", loc_defo},
    {"INTE", loc_inte},
    {"PIVO", loc_pivo},
    {"SOLL", loc_soll},
}};

}  // namespace

void vek_traiter_justifications(bool& erco) {
  mod_glo_afficher_interactions = false;
  mod_glo_valeur_fixee = 0.0;
  mod_glo_composante_fixee = "MZ";
  loc_commande_just c;
  and_lire_nom(c.nom_section, vek_par_lg_nom, erco);
  if (erco) return;
  vek_assert_commande(vek_existe_section(c.nom_section), "Section non definie : " + c.nom_section.str(), erco);
  vek_controler_caracteristiques_brutes(c.nom_section, erco);
  while (!erco) {
    loc_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (mot == "FIN_") {
      vek_controle_mot_fin("FIN_JUST");
      return;
    }
    const auto o = std::find_if(loc_options.begin(), loc_options.end(),
                                [&](const loc_option& x) { return mot == x.mot; });
    if (o != loc_options.end())
      o->lire(c, erco);
    else
      vek_attribut_incorrect(mot.vue(), erco);
  }
}

void vek_justifier_sollicitations_bp(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                     bool controle_bornes, bool pivot_c_justifie, bool& erco) {
  vek_ouvrir_section_justification(nom_section, nom_sollicitations);
  const vek_sollicitations* pt_sollicitation = vek_get_pt_sollicitations(nom_section.vue(), nom_sollicitations.vue());
  const bool phasee = pt_sollicitation != nullptr && pt_sollicitation->m_est_phasee;
  const int n = vek_get_nb_etats_limites_sollicitations(nom_section.vue(), nom_sollicitations.vue());
  for (int i = 1; i <= n && !erco; ++i) {
    if (vek_option_retour_etat_0) {
      utl_02_ecrire_texte(vek_type_option_retour_etat_0 == 1
                              ? "    ===> Methode  de justification : Retour \xE9tat 0 Instantane"
                              : "    ===> Methode  de justification : Retour \xE9tat 0 Identique");
      if (phasee)
        vek_justifier_sollicitations_bp_etat_0_phasees(nom_section, nom_sollicitations, controle_bornes,
                                                        pivot_c_justifie, i, erco);
      else
        vek_justifier_sollicitations_bp_etat_0(nom_section, nom_sollicitations, controle_bornes, pivot_c_justifie,
                                               i, erco);
    } else {
      utl_02_ecrire_texte("    ===> Methode  de justification : Pond\xE9ration loi");
      if (phasee)
        vek_justifier_sollicitations_bp_ec_phasees(nom_section, nom_sollicitations, controle_bornes,
                                                   pivot_c_justifie, i, erco);
      else
        vek_justifier_sollicitations_bp_ec(nom_section, nom_sollicitations, controle_bornes, pivot_c_justifie, i,
                                           erco);
    }
  }
}
