// One limit-state block of "SOLL" ("ETAT" ... "FIN_ETAT"): its labels and
// factored flag, its efforts, its construction phases ("PHAS") and its copies
// of earlier efforts ("MEME"), with the rules that tie the types of effort of
// a phase and of the block to the kind of section and to phasing. Calls the
// command reader, the containers and the section model's queries.
#include <string>

#include "loads/vek_gestion_sollicitations_interne.hpp"
#include "materials/vek_lecture_blocs.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"
#include "section/vek_classe_nom.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

// Which types of effort the current phase holds.
struct loc_presences {
  bool g = false;       // "G", "GP" or "GQ"
  bool p = false;       // "P" or "GP"
  bool gp = false;      // "GP"
  bool gq = false;      // "GQ"
  bool g_seul = false;  // "G"
  bool p_seul = false;  // "P"
  bool q_seul = false;  // "Q"
};

void loc_noter_presence(loc_presences& pr, const chaine<vek_par_lg_nom>& label) {
  pr.g = pr.g || label == "G" || label == "GP" || label == "GQ";
  pr.p = pr.p || label == "P" || label == "GP";
  pr.gp = pr.gp || label == "GP";
  pr.gq = pr.gq || label == "GQ";
  pr.g_seul = pr.g_seul || label == "G";
  pr.p_seul = pr.p_seul || label == "P";
  pr.q_seul = pr.q_seul || label == "Q";
}

// What the rules on the types of effort look at.
struct loc_contexte {
  loc_presences pr;
  bool effort;         // an effort was read in the phase (or the block)
  bool precontrainte;  // the section holds prestressing
  bool post;           // post-tensioned
  bool phasee;         // the load set is phased
};

// One rule: when it applies, its line at a phase's end and at the block's end
// (null where it is not checked; the two texts differ by accents and blanks).
struct loc_regle {
  bool (*applique)(const loc_contexte&);
  const char* message_phase;
  const char* message_bloc;
};

// The rules in the order of their checks. A phase ends only in a phased load
// set; its rules and the block's run in the same order, the rows of one
// context only being skipped by the other.
constexpr loc_regle loc_regles[] = {
    {[](const loc_contexte& c) { return !c.effort; }, "Aucun effort defini dans phase", "Aucun effort defini"},
    {[](const loc_contexte& c) { return !c.pr.g && !c.pr.p; }, "Aucun Effort de type G ou P defini",
     "Aucun Effort de type G ou P d\xE9" "fini"},
    // Post-tensioned.
    {[](const loc_contexte& c) { return c.precontrainte && c.post && c.pr.gq; },
     "Effort de type GQ interdit en post-tension", "Effort de type GQ interdit en post-tension"},
    {[](const loc_contexte& c) { return c.precontrainte && c.post && c.pr.gp && c.pr.p_seul; },
     "Section pr\xE9" "contrainte : melange GP et P interdit", "Section pr\xE9" "contrainte  : melange GP et P interdit"},
    {[](const loc_contexte& c) { return c.precontrainte && c.post && c.pr.gp && c.pr.g_seul; },
     "Section pr\xE9" "contrainte : melange GP et G interdit", "Section pr\xE9" "contrainte  : melange GP et G interdit"},
    {[](const loc_contexte& c) { return c.precontrainte && c.post && c.phasee && c.pr.p_seul && !c.pr.g_seul; },
     "Section pr\xE9" "contrainte par postension phasee : P sans G interdit",
     "Section pr\xE9" "contrainte par postension phasee : P sans G interdit"},
    // Pre-tensioned.
    {[](const loc_contexte& c) { return c.precontrainte && !c.post && c.pr.gp; },
     "Effort de type GP interdit en pretension", "Effort de type GP interdit en pretension"},
    {[](const loc_contexte& c) { return c.precontrainte && !c.post && c.pr.gq; },
     "Effort de type GQ interdit en pretension", nullptr},
    {[](const loc_contexte& c) { return c.precontrainte && !c.post && c.phasee && c.pr.gq; }, nullptr,
     "Effort de type GQ interdit en pretension phasee"},
    {[](const loc_contexte& c) { return c.precontrainte && !c.post && c.phasee && c.pr.g && c.pr.p; }, nullptr,
     "Presence simultanee de G et P interdite en pretension phasee"},
    {[](const loc_contexte& c) { return c.precontrainte && !c.post && c.pr.gq && c.pr.q_seul; },
     "Section pr\xE9" "contrainte : melange GQ et Q interdit", "Section pr\xE9" "contrainte : melange GQ et Q interdit"},
    {[](const loc_contexte& c) { return c.precontrainte && !c.post && c.pr.gq && c.pr.g_seul; },
     "Section pr\xE9" "contrainte : melange GQ et G interdit", "Section pr\xE9" "contrainte : melange GQ et G interdit"},
    {[](const loc_contexte& c) { return c.precontrainte && !c.post && c.pr.g && c.pr.p; },
     "Presence simultanee de G et P interdite en pretension phasee", nullptr},
    // Prestressed, not phased.
    {[](const loc_contexte& c) { return c.precontrainte && !c.phasee && !c.pr.g; }, nullptr,
     "Section pr\xE9" "contrainte non phasee : Aucun effort de type G defini"},
    {[](const loc_contexte& c) { return c.precontrainte && !c.phasee && !c.pr.p; }, nullptr,
     "Section pr\xE9" "contrainte non phasee : Aucun effort de type P defini"},
    // Without prestressing.
    {[](const loc_contexte& c) { return !c.precontrainte && c.phasee && c.pr.gq; },
     "Section BA : GQ interdit en mode phasage", "Section BA : GQ interdit en mode phasage"},
    {[](const loc_contexte& c) { return !c.precontrainte && !c.phasee && !c.pr.g; }, nullptr,
     "Section BA : Aucun effort de type G  defini"},
};

// The state of one block while it is read.
struct loc_bloc : vek_bloc_lecture {
  vek_efforts_etat_limite* bloc = nullptr;
  vek_sollicitations* sollicitations = nullptr;
  loc_presences presences;
  bool effort_present = false;
  bool phase_presente = false;
  int nb_phases = 0;
  bool precontrainte = false;
  vek_phase* phase_courante = nullptr;
  std::vector<vek_nom_sollicitation> noms_courants;  // zones of the current phase
  std::vector<vek_nom_sollicitation> noms_cumules;   // zones of the earlier phases, duplicates kept

  std::string_view section() const { return bloc->m_nom_section.vue(); }
};

// Runs the rules at a phase's end (fin_bloc false) or at the block's end;
// each rule that applies reports its line.
void loc_controler(const loc_bloc& b, bool fin_bloc, bool& erco) {
  const loc_contexte c = {b.presences, b.effort_present, b.precontrainte,
                          b.sollicitations->m_est_precontrainte_postendue, vek_mod_sollicitation_phasee};
  for (const loc_regle& r : loc_regles) {
    const char* message = fin_bloc ? r.message_bloc : r.message_phase;
    if (message != nullptr && r.applique(c)) vek_erreur_commande(message, erco);
  }
}

// The zones of an effort's frame "R_BR" in a phase: each must come with the
// zone declared at section level that holds it, or the store would hold an
// active zone under an inactive one.
void loc_controler_repere_zones_phase(const loc_bloc& b, bool& erco) {
  const vek_nom_32 section = b.section();
  for (const vek_nom_sollicitation& nom : b.noms_courants) {
    const vek_zone* zone = vek_get_pt_nom_zone_section(section, nom);
    const vek_zone* haut = zone != nullptr ? zone->zone_sous_section() : nullptr;
    if (haut == nullptr || haut == zone) continue;
    bool present = false;
    for (const vek_nom_sollicitation& autre : b.noms_courants) present = present || autre == haut->get_nom_zone();
    if (!present)
      vek_erreur_commande("Zone " + std::string(nom.trim()) +
                              " : repere brut des zones actives impossible sans sa zone de niveau section " +
                              std::string(haut->get_nom_zone().trim()),
                          erco);
  }
}

// "EFFO": one effort, appended then read in place; an effort given in a
// gross frame of its own converted at once into the load frame.
void loc_effort(loc_bloc& b, bool& erco) {
  if (vek_mod_sollicitation_phasee && !b.phase_presente)
    return vek_erreur_commande("PHASE Prealable Obligatoire si Sollicitation declaree PHASEE", erco);
  vek_effort nouveau;
  nouveau.m_nom_section = b.bloc->m_nom_section;
  b.bloc->m_les_efforts.ajouter(nouveau);
  uef_garde_pointage g(b.bloc->m_les_efforts);
  vek_effort& e = vek_pt_effort(g.element());
  e.m_pt_phase_courante = b.phase_courante;
  e.m_numero_phase = b.bloc->m_les_phases.nombre();
  vek_decoder_efforts(e, b.section(), b.bloc->m_etat_limite_pondere, erco);
  if (erco) return;
  loc_noter_presence(b.presences, e.m_label_effort);
  b.effort_present = true;
  if (est_renseigne_chaine(e.m_nom_zone_repere_brut.vue())) {
    // The conversion uses the load set's own frame: it must be given first.
    vek_assert_renseigne_integer(b.sollicitations->m_type_repere, "REPERE", erco);
    if (!erco && e.m_nom_zone_repere_brut == vek_par_repere_brut_zones_activees) {
      // Without phases no zone is active in the effort's phase: the gross
      // frame of no zone at all does not exist.
      if (vek_mod_sollicitation_phasee)
        loc_controler_repere_zones_phase(b, erco);
      else
        vek_erreur_commande("Sollicitations " + std::string(b.sollicitations->m_nom_sollicitations.trim()) +
                                " non phasees : repere brut des zones actives (R_BR) impossible",
                            erco);
    }
    vek_controler_caracteristiques_brutes(b.section(), erco);
    if (erco) return;
    vek_calcul_efforts_en_repere_sollicitations(b.section(), e);
  }
  if (vek_mod_sollicitation_phasee && b.precontrainte) vek_controle_tensions_phase(e, b.section(), b.noms_courants, erco);
}

// "MEME": copies of efforts of blocks with the labels read.
void loc_memes(loc_bloc& b, bool& erco) {
  if (vek_mod_sollicitation_phasee) return vek_erreur_commande("Option MEME interdite en mode Phasage", erco);
  vek_decoder_memes_efforts(*b.bloc, b.bloc->m_etat_limite_pondere, b.sollicitations->m_les_efforts_etat_limite,
                            b.section(), erco);
  if (erco) return;
  loc_noter_presence(b.presences,
                     vek_effort_liste(b.bloc->m_les_efforts, b.bloc->m_les_efforts.nombre()).m_label_effort);
  b.effort_present = true;
}

// "PHAS": the phase that ends is checked, the new one read; a phase sharing
// zones with the earlier ones must keep all of them.
void loc_phase(loc_bloc& b, bool& erco) {
  if (!vek_mod_sollicitation_phasee)
    vek_erreur_commande("Phase interdite si Sollicitation non declare PHASEE", erco);
  if (b.phase_presente) loc_controler(b, false, erco);
  if (erco) return;
  b.bloc->m_les_phases.ajouter(vek_phase{});
  {
    uef_garde_pointage g(b.bloc->m_les_phases);
    b.phase_courante = &vek_pt_phase(g.element());
  }
  vek_decoder_phase(*b.phase_courante, b.section(), b.noms_courants, erco);
  ++b.nb_phases;
  if (erco) return;
  if (b.nb_phases >= 2 && !vek_intersection_vide_zones_phase(b.noms_courants, b.noms_cumules))
    vek_controle_completion_zones_phase(b.noms_cumules, b.noms_courants, erco);
  if (erco) return;
  b.noms_cumules.insert(b.noms_cumules.end(), b.noms_courants.begin(), b.noms_courants.end());
  b.phase_presente = true;
  b.presences = {};
  b.effort_present = false;
}

void loc_fin(loc_bloc& b, bool& erco) {
  vek_controle_mot_fin("FIN_ETAT");
  loc_controler(b, true, erco);
  b.fini = true;
}

constexpr std::array<vek_mot_clef_bloc<loc_bloc>, 4> loc_mots_bloc = {{
    {"EFFO", loc_effort},
    {"MEME", loc_memes},
    {"PHAS", loc_phase},
    {"FIN_", loc_fin},
}};

// The checks of an effort type; each failing one reports its line.
void loc_controler_type(const chaine<vek_par_lg_nom>& type, bool precontrainte, bool pondere, bool meme,
                        bool& erco) {
  const bool connu = type == "GP" || type == "G" || type == "Q" || type == "P" || type == "GQ";
  if (!connu) vek_erreur_commande("Type d effort incorrect: " + type, erco);
  if (!precontrainte && (type == "GP" || type == "P"))
    vek_erreur_commande("Effort P incorrect pour une section non precontrainte : " + type, erco);
  if (meme && precontrainte && type == "GQ")
    vek_erreur_commande("Effort GQ incorrect pour une section precontrainte : " + type, erco);
  if (!pondere && (type == "GP" || type == "GQ"))
    vek_erreur_commande("Type d effort incorrect pour Etat limite non pondere : " + type, erco);
  if (meme && pondere) vek_assert_commande(false, "Option Meme_effort interdite pour un Etat limite pondere ", erco);
}

}  // namespace

void vek_controler_type_effort(const chaine<vek_par_lg_nom>& type, bool precontrainte, bool pondere, bool& erco) {
  loc_controler_type(type, precontrainte, pondere, false, erco);
}

void vek_decoder_efforts_etat_limite(vek_efforts_etat_limite& efforts_etat_limite,
                                     vek_sollicitations& sollicitations, bool& erco) {
  loc_bloc b;
  b.bloc = &efforts_etat_limite;
  b.sollicitations = &sollicitations;
  b.precontrainte = vek_est_section_precontrainte(efforts_etat_limite.m_nom_section);
  if (!vek_mod_sollicitation_phasee) {
    vek_phase initiale;
    initiale.m_le_titre_phase = "Phase initiale";
    initiale.m_numero_phase = 1;
    efforts_etat_limite.m_les_phases.ajouter(initiale);
    uef_garde_pointage g(efforts_etat_limite.m_les_phases);
    b.phase_courante = &vek_pt_phase(g.element());
  }
  vek_decoder_etat_limite(efforts_etat_limite.m_label_etat_limite, erco);
  if (erco || !vek_lire_mot_attendu("SITU", erco)) return;
  vek_decoder_situation(efforts_etat_limite.m_label_situation, erco);
  if (erco) return;
  const int ponderation = vek_lire_valeur_mot({"A_PO", "POND"}, erco);
  if (ponderation == 0) return;
  efforts_etat_limite.m_etat_limite_pondere = ponderation == 2;
  const auto& situation = efforts_etat_limite.m_label_situation;
  const auto& etat = efforts_etat_limite.m_label_etat_limite;
  const vek_nom_32 section = efforts_etat_limite.m_nom_section;
  if (!vek_existe_situation_section(section, situation.vue()))
    return vek_erreur_commande("Situation non definie : " + situation, erco);
  if (!vek_existe_etat_limite_situation_section(section, situation.vue(), etat.vue()))
    return vek_erreur_commande("Etat limite non defini :" + std::string(etat.trim()) + " pour la situation : " +
                                   std::string(situation.trim()),
                               erco);
  efforts_etat_limite.m_les_efforts.creer(situation + "m_les_efforts", vek_effort{});
  vek_lire_bloc(b, loc_mots_bloc, erco);
}

void vek_decoder_phase(vek_phase& phase, std::string_view nom_section, std::vector<vek_nom_sollicitation>& les_noms_zones,
                       bool& erco) {
  les_noms_zones.clear();
  vek_decoder_titre(phase.m_le_titre_phase, erco);
  if (erco || !vek_lire_mot_attendu("ZONE", erco)) return;
  const vek_nom_32 section = nom_section;
  for (;;) {
    vek_mot mot;
    if (!vek_lire_mot(mot, erco)) return;
    if (mot == "FIN_") break;
    and_relire_donnee();
    vek_nom nom;
    and_lire_nom(nom.m_nom, vek_par_lg_nom, erco);
    if (erco) return;
    if (!vek_existe_zone_section(section, nom.m_nom, sc2_par_contour) &&
        !vek_existe_zone_section(section, nom.m_nom, sc2_par_profil) &&
        !vek_est_precontrainte_niveau_section(section, nom.m_nom))
      return vek_erreur_commande("Zone " + std::string(nom.m_nom.trim()) +
                                     " : n existe pas ou n est pas du type contour ou parois",
                                 erco);
    phase.m_les_noms_zones_actives.ajouter(nom);
    les_noms_zones.push_back(nom.m_nom);
  }
  vek_controle_mot_fin("FIN_ZONE");
  if (les_noms_zones.empty()) vek_erreur_commande("Aucun nom de zone n est defini", erco);
}

void vek_decoder_memes_efforts(vek_efforts_etat_limite& efforts_etat_limite, bool etat_limite_pondere,
                               uef_vector& les_efforts_etat_limite, std::string_view nom_section, bool& erco) {
  chaine<vek_par_lg_nom> type;
  and_lire_nom(type, vek_par_lg_nom, erco);
  if (erco) return;
  loc_controler_type(type, vek_est_section_precontrainte(nom_section), etat_limite_pondere, true, erco);
  if (erco || !vek_lire_mot_attendu("QUE", erco)) return;
  chaine<vek_par_lg_nom> label_etat_limite, label_situation;
  vek_decoder_etat_limite(label_etat_limite, erco);
  if (erco || !vek_lire_mot_attendu("EN", erco)) return;
  vek_decoder_situation(label_situation, erco);
  if (erco || !vek_lire_mot_attendu("FIN_", erco)) return;
  bool copie = false;
  for (int i = 1; i <= les_efforts_etat_limite.nombre(); ++i) {
    uef_garde_pointage g(les_efforts_etat_limite, i);
    const vek_efforts_etat_limite& source = vek_pt_efforts_etat_limite(g.element());
    if (source.m_label_etat_limite != label_etat_limite || source.m_label_situation != label_situation) continue;
    // The efforts the block held when its scan began (the current block grows meanwhile).
    const int n = source.m_les_efforts.nombre();
    for (int j = 1; j <= n; ++j) {
      vek_effort e = vek_effort_liste(source.m_les_efforts, j);
      if (e.m_label_effort != type) continue;
      e.m_element_pointe = false;
      efforts_etat_limite.m_les_efforts.ajouter(e);
      copie = true;
    }
  }
  if (!copie)
    vek_erreur_commande("Aucun effort de meme type d\xE9" "j\xE0" " defini dans l etat limite cible", erco);
}
