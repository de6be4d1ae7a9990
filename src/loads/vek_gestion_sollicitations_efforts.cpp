// One effort of a limit-state block ("EFFO" ... "FIN_EFFO"): its type, its
// forces, title and frame of its own, and the tendon stresses of a "TENS"
// block with their checks. Calls the command reader, the containers and the
// section model's queries.
#include <string>

#include "containers/uef_utilit.hpp"
#include "loads/vek_gestion_sollicitations_interne.hpp"
#include "materials/vek_lecture_blocs.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

// The state of one effort while it is read: the components given (unset
// until read) and what was read.
struct loc_effort : vek_bloc_lecture {
  vek_effort* e = nullptr;
  vek_nom_32 section;
  double n = vek_par_double_non_renseigne;
  double my = vek_par_double_non_renseigne;
  double mz = vek_par_double_non_renseigne;
  bool composante_lue = false;
  bool tensions_lues = false;

  bool avec_tensions() const { return e->m_label_effort == "P" || e->m_label_effort == "GP"; }
};

// "N", "MY", "MZ": one component, once.
void loc_composante(loc_effort& l, double& locale, double& composante, std::string_view repetition, bool& erco) {
  if (est_renseigne_double(locale)) return vek_erreur_commande(repetition, erco);
  and_lire_reel_d(locale, erco);
  if (erco) return;
  composante = locale;
  l.composante_lue = true;
}
void loc_n(loc_effort& l, bool& erco) { loc_composante(l, l.n, l.e->m_n, "Repetition de l effort N", erco); }
void loc_my(loc_effort& l, bool& erco) { loc_composante(l, l.my, l.e->m_my, "Repetition de l effort My", erco); }
void loc_mz(loc_effort& l, bool& erco) { loc_composante(l, l.mz, l.e->m_mz, "Repetition de l effort Mz", erco); }

// "REPE" zone: the forces are given in the gross frame of that contour or
// steel zone, which must be declared at section level (the gross frame of a
// nested zone or a hollow alone cannot be computed: its mother is inactive).
void loc_repere(loc_effort& l, bool& erco) {
  chaine<vek_par_lg_nom>& nom = l.e->m_nom_zone_repere_brut;
  if (est_renseigne_chaine(nom.vue())) return vek_erreur_commande("Repetition de repere", erco);
  and_lire_nom(nom, vek_par_lg_nom, erco);
  if (erco) return;
  if (!vek_existe_zone_section(l.section, nom, sc2_par_contour) &&
      !vek_existe_zone_section(l.section, nom, sc2_par_profil))
    return vek_erreur_commande(nom + " n existe pas ou n est pas un contour ou un profil", erco);
  const vek_zone* zone = vek_get_pt_nom_zone_section(l.section, nom);
  if (zone == nullptr || !zone->m_est_sous_section)
    vek_erreur_commande(nom + " n est pas une zone de niveau section : repere brut impossible", erco);
}

// "R_BR": the forces are given in the gross frame of the zones of the phase.
void loc_repere_brut(loc_effort& l, bool& erco) {
  chaine<vek_par_lg_nom>& nom = l.e->m_nom_zone_repere_brut;
  if (est_renseigne_chaine(nom.vue())) return vek_erreur_commande("Repetition de repere", erco);
  nom = vek_par_repere_brut_zones_activees;
}

void loc_tensions(loc_effort& l, bool& erco) {
  if (!l.avec_tensions())
    return vek_erreur_commande("Les tensions ne doivent etre d\xE9" "finies qu'avec GP ou P", erco);
  vek_decoder_tensions(*l.e, erco);
  l.tensions_lues = true;
}

void loc_titre(loc_effort& l, bool& erco) {
  if (est_renseigne_chaine(l.e->m_titre.vue())) return vek_erreur_commande("Repetition de titre", erco);
  chaine<vek_par_lg_titre> titre;
  vek_decoder_titre(titre, erco);
  if (!erco) l.e->m_titre = titre;
}

void loc_fin(loc_effort& l, bool& erco) {
  vek_controle_mot_fin("FIN_EFFO");
  if (!l.composante_lue) vek_erreur_commande("Aucun effort defini", erco);
  if (l.avec_tensions() && !l.tensions_lues)
    vek_message_avertissement("Les tensions ne sont pas d\xE9" "finies avec GP ou P");
  l.fini = true;
}

constexpr std::array<vek_mot_clef_bloc<loc_effort>, 8> loc_mots_effort = {{
    {"N", loc_n},
    {"MY", loc_my},
    {"MZ", loc_mz},
    {"REPE", loc_repere},
    {"R_BR", loc_repere_brut},
    {"TENS", loc_tensions},
    {"TITR", loc_titre},
    {"FIN_", loc_fin},
}};

// The state of a "TENS" block: the tension being read (its values carry over
// from one entry to the next until read again) and whether an entry was read.
struct loc_tensions_bloc : vek_bloc_lecture {
  vek_effort* e = nullptr;
  vek_tension t;
  bool entree_lue = false;
};

// A tendon stress (MPa) at most the limit stress min(0.8 fpk, 0.9 fp0.1k) of
// its steel (EN 1992-1-1, 5.10.2.1), both as written: a stress written at the
// limit itself (1476 for fp0.1k = 1640) is accepted, whatever the writing of
// either, and 1476.001 is not. Accepted, `lu` (above 0) becomes the stress
// to compute with, within the limit: as read where that lies within it,
// else as written brought within it.
bool loc_borner_tension(double& lu, uef_ecrit tension, uef_ecrit limite) {
  if (uef_comparer_ecrits(tension, limite) > 0) return false;
  const double valeur = uef_valeur_dans_bornes(lu, tension, uef_borne_exclue(0), uef_borne_incluse(limite.valeur));
  uef_calculer(lu, tension, valeur);
  return true;
}

// "PREC" zone "POIN" n "TENS" sigma "INJE" rho | "NON_": one tendon.
void loc_entree(loc_tensions_bloc& b, bool& erco) {
  vek_tension& t = b.t;
  const vek_nom_32 section = b.e->m_nom_section;
  t.m_rho = vek_par_double_non_renseigne;
  and_lire_deb_nom(t.m_nom_precontrainte, vek_par_lg_nom, erco);
  if (erco) return;
  if (!vek_existe_precontrainte_section(section, t.m_nom_precontrainte))
    return vek_erreur_commande(" Precontrainte non definie : " + t.m_nom_precontrainte, erco);
  if (!vek_lire_mot_attendu("POIN", erco)) return;
  and_lire_entier(t.m_numero_point, erco);
  if (erco) return;
  const auto point = vek_chaine_numerique_entier(t.m_numero_point);
  if (!vek_existe_cable_section(section, t.m_nom_precontrainte, t.m_numero_point))
    return vek_erreur_commande(" Point non defini " + point, erco);
  if (!vek_lire_mot_attendu("TENS", erco)) return;
  and_reel_lu tension;
  and_lire_reel_lu(tension, erco);
  if (erco) return;
  const bool positive =
      vek_borner_valeur(tension, uef_borne_exclue(0), {}, " Tension negative ou nulle du point :" + point, erco);
  t.m_tension = tension.lu;
  if (!positive) return;
  vek_mot mot;
  if (!vek_lire_mot(mot, erco)) return;
  if (mot == "INJE") {
    and_reel_lu rho;
    and_lire_reel_lu(rho, erco);
    if (erco) return;
    const bool accepte = vek_borner_valeur(rho, uef_borne_incluse(0), uef_borne_incluse(1),
                                    " Coefficient rho incorrect:  <0 ou > 1 du point :" + point, erco);
    t.m_rho = rho.lu;
    if (!accepte) return;
  } else if (mot != "NON_") {
    return vek_attribut_incorrect(mot.vue(), erco);
  }
  vek_verification_non_repetition_tension(*b.e, t, erco);
  if (erco) return;
  // The tension is kept with the stress computed within its limit; a stress
  // past the limit is reported after it is kept.
  const uef_ecrit limite = vek_contrainte_limite_precontrainte_section(section, t.m_nom_precontrainte);
  const bool admissible = loc_borner_tension(t.m_tension, vek_ecrit(tension), limite);
  b.e->m_les_tensions.ajouter(t);
  b.entree_lue = true;
  if (!admissible)
    vek_erreur_commande(" Tension superieure \xE0" " min (0.8fpk, 0.9fp0.1k)  du point :" + point, erco);
}

void loc_fin_tensions(loc_tensions_bloc& b, bool& erco) {
  vek_controle_mot_fin("FIN_TENS");
  if (!b.entree_lue) vek_erreur_commande("Aucune tension definie", erco);
  b.fini = true;
}

constexpr std::array<vek_mot_clef_bloc<loc_tensions_bloc>, 2> loc_mots_tensions = {{
    {"PREC", loc_entree},
    {"FIN_", loc_fin_tensions},
}};

}  // namespace

void vek_decoder_efforts(vek_effort& l_effort, std::string_view nom_section, bool etat_limite_pondere, bool& erco) {
  loc_effort l;
  l.e = &l_effort;
  l.section = nom_section;
  const bool precontrainte = vek_est_section_precontrainte(l.section);
  and_lire_nom(l_effort.m_label_effort, vek_par_lg_nom, erco);
  if (erco) return;
  vek_controler_type_effort(l_effort.m_label_effort, precontrainte, etat_limite_pondere, erco);
  if (erco) return;
  vek_lire_bloc(l, loc_mots_effort, erco);
}

void vek_decoder_tensions(vek_effort& l_effort, bool& erco) {
  loc_tensions_bloc b;
  b.e = &l_effort;
  vek_lire_bloc(b, loc_mots_tensions, erco);
}
