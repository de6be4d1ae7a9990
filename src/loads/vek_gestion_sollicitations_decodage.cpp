// The "SOLL" command: its header (name, section, "PHAS"), its body ("TITR",
// "REPE", "PREC", "POND", "ETAT", "FIN_SOLL"), the entries of a "POND" block,
// and the word groups that name a limit state and a design situation. Calls
// the command reader, the containers, the materials' label conversions and
// the section model's queries.
#include <string>

#include "containers/uef_utilit.hpp"
#include "loads/vek_gestion_sollicitations_interne.hpp"
#include "materials/vek_classe_etat_limite.hpp"
#include "materials/vek_classe_situation_materiau.hpp"
#include "materials/vek_lecture_blocs.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

// What the body keeps while it is read.
struct loc_corps : vek_bloc_lecture {
  vek_sollicitations* s = nullptr;
  bool precontrainte_lue = false;  // "PREC" was read
  bool bloc_lu = false;            // an "ETAT" block was read
};

void loc_titre(loc_corps& c, bool& erco) {
  vek_non_repetition_chaine("TITR", c.s->m_titre.vue(), erco);
  if (!erco) vek_decoder_titre(c.s->m_titre, erco);
}

// "REPE" "BRUT" | "GEOM" | "Y" y "Z" z "ANGL" degrees.
void loc_repere(loc_corps& c, bool& erco) {
  vek_sollicitations& s = *c.s;
  if (est_renseigne_integer(s.m_type_repere)) {
    vek_erreur_commande("Repere deja defini", erco);
    return;
  }
  vek_mot mot;
  if (!vek_lire_mot(mot, erco)) return;
  if (mot == "BRUT") {
    s.m_type_repere = vek_par_repere_brut;
  } else if (mot == "GEOM") {
    s.m_type_repere = vek_par_repere_geometrique;
  } else if (mot == "Y") {
    s.m_type_repere = vek_par_repere_defini;
    and_lire_reel_d(s.m_y, erco);
    if (!erco && vek_lire_mot_attendu("Z", erco)) and_lire_reel_d(s.m_z, erco);
    if (!erco && vek_lire_mot_attendu("ANGL", erco)) and_lire_reel_d(s.m_alpha, erco);
    if (!erco) vek_mod_repere_defini = {s.m_y, s.m_z, s.m_alpha * 1.5707963267948966 / 90};
  } else {
    vek_attribut_incorrect(mot.vue(), erco);
  }
  vek_mod_type_repere = s.m_type_repere;
}

// "PREC" "TOTA" | "HYPE" then "PRET" | "POST".
void loc_precontrainte(loc_corps& c, bool& erco) {
  vek_sollicitations& s = *c.s;
  if (c.precontrainte_lue) {
    vek_erreur_commande("Precontrainte totale/hyper deja definie", erco);
    return;
  }
  if (!vek_est_section_precontrainte(s.m_nom_section)) {
    vek_erreur_commande(" option precontrainte incorrecte pour section non precontrainte", erco);
    return;
  }
  const int totale = vek_lire_valeur_mot({"TOTA", "HYPE"}, erco);
  if (totale == 0) return;
  s.m_est_precontrainte_iso_incluse = totale == 1;
  const int mise_en_tension = vek_lire_valeur_mot({"PRET", "POST"}, erco);
  if (mise_en_tension == 0) return;
  s.m_est_precontrainte_postendue = mise_en_tension == 2;
  c.precontrainte_lue = true;
}

// "POND" entry {entry} "FIN_POND".
void loc_ponderation(loc_corps& c, bool& erco) {
  c.s->m_est_ponderation_surchargee = true;
  for (;;) {
    vek_decoder_surcharge_ponderation(c.s->m_ponderations_gpq12, erco);
    vek_mot mot;
    if (erco || !vek_lire_mot(mot, erco)) return;
    if (mot == "FIN_") break;
    and_relire_donnee();
  }
  vek_controle_mot_fin("FIN_POND");
}

// "ETAT": a new block, appended, then read in place.
void loc_etat(loc_corps& c, bool& erco) {
  vek_efforts_etat_limite bloc;
  bloc.m_nom_section = c.s->m_nom_section;
  c.s->m_les_efforts_etat_limite.ajouter(bloc);
  uef_garde_pointage g(c.s->m_les_efforts_etat_limite);
  vek_decoder_efforts_etat_limite(vek_pt_efforts_etat_limite(g.element()), *c.s, erco);
  c.bloc_lu = true;
}

// "FIN_SOLL" and the checks of the whole load set, each reported.
void loc_fin(loc_corps& c, bool& erco) {
  vek_controle_mot_fin("FIN_SOLL");
  const vek_sollicitations& s = *c.s;
  vek_assert_renseigne_chaine(s.m_titre.vue(), "Titre", erco);
  vek_assert_renseigne_integer(s.m_type_repere, "REPERE", erco);
  if (vek_est_section_precontrainte(s.m_nom_section) && !c.precontrainte_lue)
    vek_erreur_commande("Precontrainte totale/hyper non definie", erco);
  if (!c.bloc_lu) vek_erreur_commande("Aucun etat limite defini", erco);
  c.fini = true;
}

constexpr std::array<vek_mot_clef_bloc<loc_corps>, 6> loc_mots_corps = {{
    {"TITR", loc_titre},
    {"REPE", loc_repere},
    {"PREC", loc_precontrainte},
    {"POND", loc_ponderation},
    {"ETAT", loc_etat},
    {"FIN_", loc_fin},
}};

// A word (four letters) and the label it stands for.
struct loc_mot_label {
  std::string_view mot;
  std::string_view label;
};

// Reads a word and gives the label of the table that it names; false after a
// failed read or for a word outside the table (the attribute error).
bool loc_lire_label(std::span<const loc_mot_label> table, chaine<vek_par_lg_nom>& label, bool& erco) {
  vek_mot mot;
  if (!vek_lire_mot(mot, erco)) return false;
  for (const loc_mot_label& x : table) {
    if (mot == x.mot) {
      label = x.label;
      return true;
    }
  }
  vek_attribut_incorrect(mot.vue(), erco);
  return false;
}

constexpr std::array<loc_mot_label, 3> loc_els = {{
    {"CARA", "ELS_CAR"}, {"FREQ", "ELS_FRE"}, {"QUAS", "ELS_QP"}}};
constexpr std::array<loc_mot_label, 3> loc_els_nf = {{
    {"CARA", "ELS_CAR_NF"}, {"FREQ", "ELS_FRE_NF"}, {"QUAS", "ELS_QP_NF"}}};
constexpr std::array<loc_mot_label, 2> loc_elu = {{{"DURA", "ELU_DURABLE"}, {"ACCI", "ELU_ACCIDENT"}}};
constexpr std::array<loc_mot_label, 5> loc_situations = {{
    {"SERV", "EXPLOITATION_SERVICE"},
    {"INFI", "EXPLOITATION_INFINIE"},
    {"ACCI", "ACCIDENT"},
    {"CONS", "CONSTRUCTION"},
    {"SEIS", "SEISME"},
}};

}  // namespace

bool vek_lire_mot(vek_mot& mot, bool& erco) {
  and_lire_deb_nom(mot, vek_par_lg_mot, erco);
  return !erco;
}

bool vek_lire_mot_attendu(std::string_view attendu, bool& erco) { return vek_lire_valeur_mot({attendu}, erco) != 0; }

void vek_decoder_etat_limite(chaine<vek_par_lg_nom>& label_etat_limite, bool& erco) {
  vek_mot premier;
  if (!vek_lire_mot(premier, erco)) return;
  // "ELS" and "ELU" are whole words; any word beginning "ELS_" names the _NF states.
  if (premier == "ELS")
    loc_lire_label(loc_els, label_etat_limite, erco);
  else if (premier == "ELS_")
    loc_lire_label(loc_els_nf, label_etat_limite, erco);
  else if (premier == "ELU")
    loc_lire_label(loc_elu, label_etat_limite, erco);
  else
    vek_attribut_incorrect(premier.vue(), erco);
}

void vek_decoder_situation(chaine<vek_par_lg_nom>& label_situation, bool& erco) {
  vek_mot mot;
  if (!vek_lire_mot(mot, erco)) return;
  if (mot != "EXPL") and_relire_donnee();
  loc_lire_label(loc_situations, label_situation, erco);
}

void vek_decoder_surcharge_ponderation(vek_ponderations_gpq12& ponderations_gpq12, bool& erco) {
  vek_mot mot;
  chaine<vek_par_lg_nom> label_etat_limite, label_situation;
  if (!vek_lire_mot(mot, erco)) return;
  if (mot != "ETAT") return vek_erreur_commande("Dans Ponderation mot ETAT attendu", erco);
  vek_decoder_etat_limite(label_etat_limite, erco);
  if (erco || !vek_lire_mot(mot, erco)) return;
  if (mot != "SITU") return vek_erreur_commande("Dans Ponderation mot SITU attendu", erco);
  vek_decoder_situation(label_situation, erco);
  if (erco || !vek_lire_mot(mot, erco)) return;
  if (mot != "EFFO") return vek_erreur_commande("Dans Ponderation mot EFFO attendu", erco);
  chaine<1> famille;
  and_lire_nom(famille, 1, erco);
  if (erco) return;
  const int f = famille == "G" ? 1 : famille == "P" ? 2 : famille == "Q" ? 3 : 0;
  if (f == 0) return vek_erreur_commande("Type d effort incorrect: " + famille, erco);
  // The factors are judged as written (two values equal within what they may
  // be off by being equal), then computed with each within its bound to 1 and
  // in the order of the values as written.
  and_reel_lu favorable, defavorable;
  if (!vek_lire_mot(mot, erco)) return;
  if (mot != "FAVO") return vek_erreur_commande("syntaxe incorrecte: mot clef FAVORABLE attendu", erco);
  and_lire_reel_lu(favorable, erco);
  if (erco || !vek_lire_mot(mot, erco)) return;
  if (mot != "DEFA") return vek_erreur_commande("syntaxe incorrecte: mot clef DEFAVORABLE attendu", erco);
  and_lire_reel_lu(defavorable, erco);
  if (erco) return;
  const uef_ecrit favorable_ecrit = vek_ecrit(favorable);
  const uef_ecrit defavorable_ecrit = vek_ecrit(defavorable);
  if (uef_comparer_ecrits(favorable_ecrit, defavorable_ecrit) > 0)
    return vek_erreur_commande("valeurs incorrectes: v_fav > v_defavorable", erco);
  constexpr uef_borne_option aucune;
  constexpr uef_borne_option un = uef_borne_incluse(1);
  if (!uef_dans_bornes_ecrit(favorable_ecrit, aucune, un))
    return vek_erreur_commande("valeurs incorrectes: v_fav superieur a 1", erco);
  if (!uef_dans_bornes_ecrit(defavorable_ecrit, un, aucune))
    return vek_erreur_commande("valeurs incorrectes: v_defav inferieur a 1", erco);
  uef_ordonner_comme_ecrits({favorable.lu, favorable_ecrit, aucune, un},
                            {defavorable.lu, defavorable_ecrit, un, aucune});
  const int s = vek_conversion_en_type_situation(label_situation.vue());
  const int e = vek_conversion_en_type_etat_limite(label_etat_limite.vue());
  ponderations_gpq12[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(e - 1)]
                    [static_cast<std::size_t>(f - 1)] = {defavorable.lu, favorable.lu};
}

void vek_decoder_corps_sollicitations(vek_sollicitations& sollicitations, bool& erco) {
  sollicitations.m_les_efforts_etat_limite.creer("Sollicitation%m_Les_efforts_etat_limite",
                                                 vek_efforts_etat_limite{});
  loc_corps c;
  c.s = &sollicitations;
  vek_lire_bloc(c, loc_mots_corps, erco);
}

void vek_decoder_sollicitations(bool& erco) {
  // The state shared with the changes of axes describes the load set being
  // read: nothing of the previous "SOLL" carries over.
  vek_mod_sollicitation_phasee = false;
  vek_mod_type_repere = vek_par_integer_non_renseigne;
  vek_mod_repere_defini = {vek_par_double_non_renseigne, vek_par_double_non_renseigne, vek_par_double_non_renseigne};
  vek_sollicitations s;
  chaine<vek_par_lg_nom> nom_sollicitations, nom_section;
  and_lire_nom(nom_sollicitations, vek_par_lg_nom, erco);
  if (erco || !vek_lire_mot_attendu("SECT", erco)) return;
  and_lire_nom(nom_section, vek_par_lg_nom, erco);
  if (erco) return;
  if (!vek_existe_section(nom_section)) return vek_erreur_commande("Section non definie :" + nom_section, erco);
  if (vek_existe_sollicitations(nom_section.vue(), nom_sollicitations.vue()))
    return vek_erreur_commande("Sollicitations : " + std::string(nom_sollicitations.trim()) +
                                   " deja definies pour : " + std::string(nom_section.trim()),
                               erco);
  vek_mot mot;
  if (!vek_lire_mot(mot, erco)) return;
  if (mot == "PHAS") {
    s.m_est_phasee = true;
    vek_mod_sollicitation_phasee = true;
  } else {
    and_relire_donnee();
  }
  s.m_nom_section_sollicitations = vek_cle_sollicitations(nom_section.vue(), nom_sollicitations.vue());
  s.m_nom_section = nom_section;
  s.m_nom_sollicitations = nom_sollicitations;
  vek_mod_les_sollicitations.ajouter(s);
  uef_garde_pointage g(vek_mod_les_sollicitations);
  vek_decoder_corps_sollicitations(vek_pt_sollicitations(g.element()), erco);
}
