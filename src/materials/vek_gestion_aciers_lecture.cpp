// The reading scheme the three steels share: the handlers of a situation
// block, its "PARA" block, the situation read from a material block, and the
// strengths and title of a material block. Calls the material and situation
// classes and the reader.
#include <string>

#include "containers/uef_utilit.hpp"
#include "materials/vek_gestion_aciers.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"

vek_bloc_situation_acier::vek_bloc_situation_acier(vek_situation_acier& s, const vek_grammaire_situation_acier& g)
    : situation(s), grammaire(g) {
  // The array has no initial value of its own, and an entry counts as given as soon as it differs
  // from this marker. Entry i records parameter i of the grammar's table.
  parametres.fill(vek_par_double_non_renseigne);
}

namespace {

// True when a parameter of that group was given in the block.
bool loc_groupe_donne(const vek_bloc_situation_acier& bloc, int groupe) {
  const auto& table = bloc.grammaire.parametres;
  // Both conditions are needed: the table lists what the kind accepts, the record at the same
  // index tells what this block gave.
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].groupe == groupe && est_renseigne_double(bloc.parametres[i])) return true;
  return false;
}

// Run at the end of the block because "ELU" may come after "PARA". The law type starts as
// perfectly plastic, so a bilinear parameter such as COEF_ELU _BILI_CONT is refused if nothing has
// selected the bilinear law.
void loc_controler_lois_parametres(const vek_bloc_situation_acier& bloc, bool& erco) {
  const vek_situation_acier& s = bloc.situation;
  if (loc_groupe_donne(bloc, vek_par_parametre_plastique_parfait))
    vek_assert_commande(s.m_type_loi_elu == vek_par_type_loi_plastique_parfaite,
                        " incompatibilite avec le type de loi ELU  :  BILINEAIRE", erco);
  if (loc_groupe_donne(bloc, vek_par_parametre_bilineaire))
    vek_assert_commande(s.m_type_loi_elu == vek_par_type_loi_bilineaire,
                        "incompatibilite avec le type de loi ELU  : PARFAITE", erco);
}

void loc_controler_type_et_titre(const vek_bloc_situation_acier& bloc, bool& erco) {
  vek_assert_commande(est_renseigne_integer(bloc.situation.get_type_situation_projet()),
                      "La Situation de projet doit etre renseignee", erco);
  vek_assert_renseigne_chaine(bloc.titre.vue(), "Titre", erco);
}

// The bound of a parameter's value beyond >= 0, where the law needs one (a
// positive value above 0, a stress ratio at least 1); the message names the
// parameter, the material and the situation.
void loc_controler_parametre(const vek_bloc_situation_acier& bloc, const vek_parametre_acier& parametre,
                             and_reel_lu& valeur, bool& erco) {
  const std::string debut = "Valeur attribut " + std::string(parametre.nom) + " incorrecte:  ";
  const std::string situation = " (" + vek_designation_situation(bloc.situation) + ")";
  // The caller has already refused negative values, so only the stricter bounds remain. A value of
  // exactly 0 fails the first case, while exactly 1 passes the second.
  switch (parametre.controle) {
    case vek_controle_parametre_acier::positif:
      vek_borner_valeur(valeur, uef_borne_exclue(0), {}, debut + "<=0" + situation, erco);
      break;
    case vek_controle_parametre_acier::au_moins_un:
      vek_borner_valeur(valeur, uef_borne_incluse(1), {}, debut + "<1" + situation, erco);
      break;
    case vek_controle_parametre_acier::positif_ou_nul:
      break;
  }
}

// One parameter of a "PARA" block: its words, its value and its entry. Returns
// false when the block ends (a closing word or an error).
bool loc_lire_parametre(vek_bloc_situation_acier& bloc, bool& erco) {
  std::array<chaine<vek_par_lg_mot>, 4> mots;
  and_lire_deb_nom(mots[0], vek_par_lg_mot, erco);
  // A closing word and an error both return false; the caller tells them apart by erco.
  if (erco || vek_est_mot_fin(mots[0])) return false;
  const bool modu = mots[0] == "MODU";
  if (!modu) {
    for (int k = 1; k < 4; ++k) {
      and_lire_deb_nom(mots[k], vek_par_lg_mot, erco);
      if (erco) return false;
    }
  }
  and_reel_lu lu;
  and_lire_reel_lu(lu, erco);
  if (erco) return false;
  const std::string negative = "Valeur attribut " + std::string(mots[0].vue()) + " incorrecte:  <0";
  // This check comes before the key is looked up, so its message can name only the first word, and
  // a negative value is reported even when the key is unknown.
  if (!vek_borner_valeur(lu, uef_borne_incluse(0), {}, negative, erco)) return false;
  // Words keep their padding to four characters, which is why the table's keys contain a space:
  // COEF, ELS, CARA, TRAC gives "COEF_ELS _CARA_TRAC".
  const std::string cle = modu ? std::string("MODU")
                               : std::string(mots[0].vue()) + "_" + std::string(mots[1].vue()) + "_" +
                                     std::string(mots[2].vue()) + "_" + std::string(mots[3].vue());
  const auto& table = bloc.grammaire.parametres;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Keys are unique within a table joined by vek_joindre_parametres_acier, so the first match is
    // the only one.
    if (table[i].cle != cle) continue;
    vek_non_repetition_double(table[i].nom, bloc.parametres[i], erco);
    if (erco) return false;
    loc_controler_parametre(bloc, table[i], lu, erco);
    if (erco) return false;
    // The record keeps the value as read, to detect repetition and groups, while the setter may
    // store a product: 0.8 with a yield stress of 500 MPa records 0.8 and sets a limit of 400.
    bloc.parametres[i] = lu.lu;
    table[i].fixer(bloc.situation, lu.lu);
    return true;
  }
  vek_attribut_incorrect(cle, erco);
  return false;
}

}  // namespace

void vek_lire_type_situation_acier(vek_bloc_situation_acier& bloc, bool& erco) {
  vek_situation_acier& s = bloc.situation;
  // The design situation must be the first keyword of its block. The two checks are kept apart
  // because their order decides which error is met first.
  const auto position = [&] { vek_assert_commande(bloc.nb_mots == 1, "situation incorrectement definie", erco); };
  const auto repetition = [&] { vek_non_repetition_integer(bloc.mot.vue(), s.get_type_situation_projet(), erco); };
  if (bloc.grammaire.repetition_avant_position) {
    repetition();
    position();
  } else {
    position();
    repetition();
  }
  int type = vek_par_integer_non_renseigne;
  if (bloc.mot == "ACCI") {
    type = vek_par_situation_accident;
  } else if (bloc.mot == "CONS") {
    type = vek_par_situation_construction;
  } else if (bloc.mot == "SEIS") {
    type = vek_par_situation_seisme;
  } else {
    // Only this branch reads a further word, so it must stop here if a check above failed; the
    // other types wait for the common test below.
    if (erco) return;
    const int rang = vek_lire_valeur_mot({"SERV", "INFI"}, erco);
    if (erco) return;
    type = rang == 1 ? vek_par_situation_exploitation_service : vek_par_situation_exploitation_infinie;
  }
  const chaine<vek_par_lg_nom> label = vek_conversion_en_label_situation(type);
  // The situation already belongs to the material at this point, but its own label is set only at
  // the end, so it is not mistaken for a duplicate of itself.
  vek_assert_commande(!s.get_materiau().existe_label_situation_materiau(label.vue()), "Situation deja definie", erco);
  if (erco) return;
  s.set_type_situation_projet(type);
  // The defaults depend on the type, which must therefore be set first. Nothing is written to the
  // situation until every check has passed.
  s.fixer_coefficients_defaut();
  s.set_label_situation(label.vue());
}

void vek_lire_loi_els_acier(vek_bloc_situation_acier& bloc, bool& erco) {
  // Repetition is tracked by a separate marker because the law type has a default and cannot show
  // whether the keyword was given.
  vek_marquer_attribut(bloc.mot.vue(), bloc.marqueur_els, erco);
  if (erco) return;
  const int rang = vek_lire_valeur_mot({"LINE", "BILI"}, erco);
  if (erco) return;
  bloc.situation.m_type_loi_els = rang == 1 ? vek_par_type_loi_lineaire : vek_par_type_loi_bilineaire;
}

void vek_lire_loi_elu_acier(vek_bloc_situation_acier& bloc, bool& erco) {
  vek_marquer_attribut(bloc.mot.vue(), bloc.marqueur_elu, erco);
  if (erco) return;
  const int rang = vek_lire_valeur_mot({"BILI", "PARF"}, erco);
  if (erco) return;
  // Rank 1 is the bilinear law here, whereas in "ELS" it is the linear one.
  bloc.situation.m_type_loi_elu = rang == 1 ? vek_par_type_loi_bilineaire : vek_par_type_loi_plastique_parfaite;
}

void vek_lire_parametres_acier(vek_bloc_situation_acier& bloc, bool& erco) {
  // The type keyword applies the kind's defaults, which could overwrite coefficients already read,
  // so the type has to come first.
  vek_assert_commande(est_renseigne_integer(bloc.situation.get_type_situation_projet()),
                      "La Situation de projet doit etre renseignee avant de d\xE9"
                      "finir les parametres avances",
                      erco);
  if (erco) return;
  // The body is empty because each call reads and stores one whole parameter.
  while (loc_lire_parametre(bloc, erco)) {
  }
}

void vek_lire_titre_situation_acier(vek_bloc_situation_acier& bloc, bool& erco) {
  // The block's copy of the title is the one tested at "FIN_SITU"; the situation receives its own.
  if (vek_lire_titre_bloc(bloc.mot.vue(), bloc.titre, erco)) bloc.situation.set_titre_situation(bloc.titre.vue());
}

void vek_lire_fin_situation_acier(vek_bloc_situation_acier& bloc, bool& erco) {
  vek_controle_mot_fin("FIN_SITU");
  // Marked finished before the checks, so the block is closed even when one of them fails.
  bloc.fini = true;
  if (bloc.grammaire.type_et_titre_avant_lois) {
    loc_controler_type_et_titre(bloc, erco);
    loc_controler_lois_parametres(bloc, erco);
  } else {
    loc_controler_lois_parametres(bloc, erco);
    loc_controler_type_et_titre(bloc, erco);
  }
  if (erco) return;
  vek_situation_acier& s = bloc.situation;
  // Accidental situations get no serviceability laws, only the ultimate one.
  if (!vek_situation_accidentelle(s.get_type_situation_projet())) s.creer_lois_acier_els_ec();
  s.creer_lois_acier_elu_ec();
  // Asked once the laws have been created, so that a refusal of either reaches erco.
  s.signaler_refus_loi(erco);
}

void vek_lire_situation_materiau_acier(vek_materiau& materiau, const vek_situation_acier& modele,
                                       const chaine<vek_par_lg_titre>& titre_materiau, bool& erco) {
  vek_situation_acier& s =
      vek_pt_situation_acier(vek_ajouter_situation_materiau(materiau, modele, titre_materiau.vue()));
  // Must precede the reading, which goes through this back pointer to look for duplicate labels
  // and to obtain the yield stress.
  s.set_pt_materiau(materiau);
  s.decoder_situation(erco);
  // Comparing types makes sense only once the block has been read without error.
  if (!erco) materiau.controle_situations_materiau(erco);
}

bool vek_lire_resistance_acier(const chaine<vek_par_lg_mot>& mot, double& valeur, uef_ecrit* opt_ecrit,
                               std::string_view message, bool& erco) {
  // The value itself serves as the given marker, so it must start as not given. It is left
  // unchanged on failure.
  vek_non_repetition_double(mot.vue(), valeur, erco);
  if (erco) return false;
  and_reel_lu v;
  and_lire_reel_lu(v, erco);
  if (erco || !vek_borner_valeur(v, vek_resistance_acier_min, {}, message, erco)) return false;
  valeur = v.lu;
  if (opt_ecrit != nullptr) *opt_ecrit = vek_ecrit(v);
  return true;
}

void vek_fermer_bloc_materiau_acier(vek_bloc_lecture& bloc, const chaine<vek_par_lg_titre>& titre, bool& erco) {
  vek_controle_mot_fin("FIN_MATE");
  bloc.fini = true;
  vek_assert_renseigne_chaine(titre.vue(), "Titre", erco);
}
