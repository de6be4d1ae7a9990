// The Eurocode reinforcing steel: its design situations (default crack
// widths and coefficients, laws), the reader of its "MATE" block and its
// listing. Calls the steels' shared module and engineering, the material and
// situation classes, the store's law builders, the reader and the note writer.
#include "materials/vek_gestion_acier_ec.hpp"

#include "containers/uef_utilit.hpp"
#include "materials/vek_aciers_ec.hpp"
#include "mechanics/store/sc2_lois.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"

namespace {

using loc_situation = vek_situation_acier_ec;

// The fields are filled by position, so the entries must keep the order in which
// vek_famille_lois_acier declares them: two texts swapped would still compile and would show up
// just in the wrong stop message. famille_lois() returns this constant by reference, which stays
// valid because it has static storage.
constexpr vek_famille_lois_acier loc_famille = {
    sc2_par_sans_trou,
    true,
    true,
    " Vek_Creer_Lois_acier_ELS_EC:  Cas impossible",
    " Vek_Creer_Lois_acier_lineaires_EC_ELS:  Cas impossible",
    " Creer_Lois_acier_lineaires_EC_ELS_non_fissuree:  Cas impossible",
    " Vek_Creer_Lois_acier_bilineaires_EC_ELS:  Cas impossible",
    " Vek_Creer_Lois_acier_ELU_EC:  Cas impossible",
    " Vek_Creer_Lois_acier_bilineaires_EC_ELU:  Cas impossible",
    " Vek_Creer_Lois_acier_plastique_parfait_EC_ELU:  Cas impossible",
};

}  // namespace

// ---------------------------------------------------------------------------
// Situations: defaults and laws
// ---------------------------------------------------------------------------

void vek_situation_acier_ec::fixer_parametres_defaut_situation() {
  // In an accidental or seismic situation both widths keep the value they had, unset in a new
  // situation. plafonner_limites_els, the "FISS" reader and the listing make the same test, so the
  // four places must change together.
  if (vek_situation_accidentelle(get_type_situation_projet())) return;
  const double w = vek_ouverture_fissure_defaut_acier(m_pt_materiau->m_classe_exposition, m_pt_materiau->m_is_section_ba);
  // The lookup can yield no width for the exposure class and section kind. The fields are then
  // left as they are, and the listing drops the bullet of a width that is still unset.
  if (!est_renseigne_double(w)) return;
  m_ouverture_fissure_max_els_freq = w;
  m_ouverture_fissure_max_els_quas = w;
}

// The values are computed from the material as it stands at the moment of the call and stored in
// the situation. A later change of fyk, section category, fatigue criterion or steel class does
// not reach them, which is why "SITU" demands FYK first and closes the other attributes.
void vek_situation_acier_ec::affectation_coefficents_ec() {
  const vek_materiau_acier_ec& m = *m_pt_materiau;
  const int t = get_type_situation_projet();
  const double sigma =
      vek_sigma_lim_els_acier(m.m_fyk, m.get_categorie_zone_section(), m.m_is_critere_fatigue_simplifie);
  m_sigma_lim_traction_els_car = sigma;
  m_sigma_lim_compression_els_car = sigma;
  m_sigma_lim_traction_els_qp = sigma;
  m_sigma_lim_traction_els_fre = sigma;
  // No compression limit is set for the quasi-permanent and frequent combinations. Writing the
  // unset marker, rather than skipping the two fields, also clears what an earlier call or a
  // "PARA" may have left there.
  m_sigma_lim_compression_els_qp = vek_par_double_non_renseigne;
  m_sigma_lim_compression_els_fre = vek_par_double_non_renseigne;
  m_coefficient_partiel_elu = vek_coefficient_partiel_acier_ec(t);
  m_module_elasticite = vek_module_elasticite_acier_ec;
  const vek_coefficients_classe_acier classe = vek_coefficients_classe_acier_ec(m.m_type_acier);
  m_coefficient_contrainte_ult_bil_elu = classe.k;
  m_coefficient_deformation_adm_bil_elu = classe.c;
  m_epsilon_rupture_bil_elu = classe.epsilon_uk;
  // Both ultimate laws start from the same strain of the steel class, but in separate fields: the
  // "DEFO_ELU _PARF_RUPT" parameter replaces this one and leaves the strain of the bilinear law
  // alone.
  m_epsilon_rupture_pp_elu = classe.epsilon_uk;
}

// The two steps can run in either order: the first writes just the crack widths, and the second
// neither reads nor writes them. The widths meet the stress limits later, in
// plafonner_limites_els.
void vek_situation_acier_ec::fixer_coefficients_defaut() {
  fixer_parametres_defaut_situation();
  affectation_coefficents_ec();
}

// The caps overwrite the limits in place. Repeating the call with the same data changes nothing,
// but a limit once lowered does not rise again if a width is enlarged afterwards; the defaults or
// the given coefficient must be set anew before that.
void vek_situation_acier_ec::plafonner_limites_els() {
  const double plafond = vek_plafond_fatigue_acier(m_pt_materiau->m_is_critere_fatigue_simplifie);
  // An unset limit is skipped because std::min would treat the marker as a number and could turn
  // "no limit" into a limit equal to the cap. The two compression limits missing from the list are
  // those that affectation_coefficents_ec leaves unset.
  for (double* limite : {&m_sigma_lim_traction_els_car, &m_sigma_lim_compression_els_car,
                         &m_sigma_lim_traction_els_qp, &m_sigma_lim_traction_els_fre})
    if (est_renseigne_double(*limite)) *limite = std::min(*limite, plafond);
  if (vek_situation_accidentelle(get_type_situation_projet()) || !m_pt_materiau->m_is_critere_fissuration_simplifie)
    return;
  // The crack cap works on the limit already lowered by the fatigue cap, so the smallest of the
  // three values remains. With a width of 0.3 mm, stored as 0.0003 m, the cap is 1e6 x 0.0003 =
  // 300 MPa: a limit of 400 becomes 300, and one of 250 stays.
  m_sigma_lim_traction_els_qp =
      vek_sigma_lim_fissuration_acier(m_sigma_lim_traction_els_qp, m_ouverture_fissure_max_els_quas);
  m_sigma_lim_traction_els_fre =
      vek_sigma_lim_fissuration_acier(m_sigma_lim_traction_els_fre, m_ouverture_fissure_max_els_freq);
}

// This accessor and the next one read the material at each call instead of keeping a copy, so a
// law uses the strength and the confinement in force when it is made. The material pointer must be
// set before either is called.
double vek_situation_acier_ec::limite_elasticite_garantie() const { return m_pt_materiau->m_fyk; }
bool vek_situation_acier_ec::travail_en_compression() const { return m_pt_materiau->m_is_acier_confine; }
const vek_famille_lois_acier& vek_situation_acier_ec::famille_lois() const { return loc_famille; }

// `numeros` must hold at least one number, since the first is read without a check to name the law
// in the store. The whole span still goes to the builder, which reports failure through `ier`.
void vek_situation_acier_ec::creer_lois_meca(int no_materiau_zone, std::span<const int> numeros) {
  creer_loi_magasin(no_materiau_zone, numeros[0], "MECA_BRUT", [&](vek_ier& ier) {
    sc2_loi_passif_meca(no_materiau_zone, numeros, vek_par_coefficient_equivalence_acier, ier);
  });
}

void vek_situation_acier_ec::creer_lois_acier_plastique_parfait_ec_elu(int no_materiau_zone) {
  const std::string_view label = label_loi_elu(loc_famille.arret_plastique_parfait_elu);
  creer_loi_acier_plastique_parfaite_ec_elu(no_materiau_zone, m_pt_materiau->m_fyk, m_module_elasticite,
                                            m_epsilon_rupture_pp_elu, m_coefficient_partiel_elu,
                                            travail_en_compression(), label);
}

// The parameters `limite_elasticite_garantie` and `travail_en_compression` hide the methods of the
// same names, so the body works on the caller's values and not on those of the material. Apart
// from registering the law, the result depends on the arguments alone.
void vek_situation_acier_ec::creer_loi_acier_plastique_parfaite_ec_elu(int no_materiau_zone,
                                                                        double limite_elasticite_garantie,
                                                                        double module_elasticite,
                                                                        double epsilon_rupture,
                                                                        double coefficient_partiel,
                                                                        bool travail_en_compression,
                                                                        std::string_view label_loi) {
  int numero = 0;
  // This call must come first: it receives `numero` by reference and gives it the number under
  // which the law is then created. The lambda captures the same variable, so the store and the
  // builder agree on it.
  ajouter_etat_limite(numero, label_loi);
  creer_loi_magasin(no_materiau_zone, numero, label_loi, [&](vek_ier& ier) {
    vek_loi_acier_plastique_parfaite_elu(no_materiau_zone, numero, limite_elasticite_garantie, module_elasticite,
                                         epsilon_rupture, coefficient_partiel, travail_en_compression, ier);
  });
}

void vek_materiau_acier_ec::creer_situation_acier(int type_situation) { vek_creer_situation_acier(*this, type_situation); }

// The new situation passed here is the blank model that the shared template sets up for the
// requested type. "SITU" starts from the same kind of blank object, so default and written
// situations begin in the same state.
void vek_creer_situation_acier(vek_materiau_acier_ec& materiau, int type_situation) {
  vek_creer_situation_acier_type(materiau, vek_situation_acier_ec{}, type_situation);
}

// ---------------------------------------------------------------------------
// "SITU" block
// ---------------------------------------------------------------------------

namespace {

// "PARA": the parameters every steel has, and the ultimate strain of the
// perfectly plastic law.
constexpr std::array<vek_parametre_acier, 1> loc_parametres_propres = {{
    {"DEFO_ELU _PARF_RUPT", "DEFO_ELU _PARF_RUPT", vek_par_parametre_plastique_parfait,
     vek_fixer_valeur<&loc_situation::m_epsilon_rupture_pp_elu>, vek_controle_parametre_acier::positif},
}};
// The joined table is what the "PARA" reader of this steel accepts. A parameter common to several
// steels belongs in a shared group; one that writes to a field of this class belongs in
// loc_parametres_propres.
constexpr auto loc_parametres = vek_joindre_parametres_acier(
    vek_parametres_acier_communs, vek_parametres_acier_rapports_bilineaires, vek_parametres_acier_rupture_bilineaire,
    loc_parametres_propres, vek_parametres_acier_module);

constexpr vek_grammaire_situation_acier loc_grammaire = {false, false, loc_parametres};

// "FISS": "FREQ" or "QUAS" and a crack width in mm, in place of the default
// width of that combination: the width caps the combination's tensile limit
// at 1000 w MPa when the laws are made (plafonner_limites_els). A word other
// than "FREQ" or "QUAS" is an incorrect attribute.
void loc_lire_fissuration(vek_bloc_situation_acier& bloc, bool& erco) {
  // The cast is not checked at run time. It holds because this reader is listed just in
  // loc_mots_situation, which vek_decoder_situation_acier_ec passes together with a
  // vek_situation_acier_ec; the function must not be put in the table of another steel.
  auto& s = static_cast<vek_situation_acier_ec&>(bloc.situation);
  // Both conditions are tested before `erco` is looked at, so a command that breaks the two rules
  // goes through both checks. The criterion cannot change between situations, since "SITU" closes
  // the material's "FISS" attribute.
  vek_assert_commande(s.m_pt_materiau->m_is_critere_fissuration_simplifie,
                      " Parametre fissuration interdit en l absence du critere fissuration simplifie", erco);
  vek_assert_commande(!vek_situation_accidentelle(s.get_type_situation_projet()),
                      " Parametre fissuration interdit en ACCIDENT ou en SEISME", erco);
  if (erco) return;
  const int rang = vek_lire_valeur_mot({"FREQ", "QUAS"}, erco);
  if (erco) return;
  const bool frequente = rang == 1;
  // The width as written is kept in the block, one slot for each combination, because the
  // situation's own field may already hold a default and cannot show a repetition. "FREQ" followed
  // by "QUAS" is therefore accepted, while a second "FREQ" is refused.
  double& donnee = frequente ? bloc.ouverture_freq : bloc.ouverture_quas;
  vek_non_repetition_double(frequente ? "FREQ" : "QUAS", donnee, erco);
  if (erco) return;
  and_reel_lu lu;
  and_lire_reel_lu(lu, erco);
  if (erco) return;
  // Zero is excluded and 10 mm is included: 0.2 and 10 pass, 0 and 10.5 are refused. The bounds
  // apply to the value in millimetres, before the conversion.
  vek_borner_valeur(lu, uef_borne_exclue(0), uef_borne_incluse(10), " Valeur fissuration incorrecte : <= 0  ou > 10",
                    erco);
  // The block keeps millimetres and the situation receives metres: 0.2 is stored as 0.0002, the
  // unit that the stress cap expects and that the listing multiplies by 1000 to show 0.2 again.
  donnee = lu.lu;
  (frequente ? s.m_ouverture_fissure_max_els_freq : s.m_ouverture_fissure_max_els_quas) = lu.lu / 1000.0;
}

// The four situation types share one handler, so the type is taken from the word read and not from
// the table. The array size must follow the number of rows: a row too many does not compile, but a
// row too few leaves an empty entry at the end.
constexpr std::array<vek_mot_situation_acier, 10> loc_mots_situation = {{
    {"ACCI", vek_lire_type_situation_acier},
    {"CONS", vek_lire_type_situation_acier},
    {"ELS", vek_lire_loi_els_acier},
    {"ELU", vek_lire_loi_elu_acier},
    {"EXPL", vek_lire_type_situation_acier},
    {"FIN_", vek_lire_fin_situation_acier},
    {"FISS", loc_lire_fissuration},
    {"PARA", vek_lire_parametres_acier},
    {"SEIS", vek_lire_type_situation_acier},
    {"TITR", vek_lire_titre_situation_acier},
}};

}  // namespace

void vek_situation_acier_ec::decoder_situation(bool& erco) { vek_decoder_situation_acier_ec(*this, erco); }

void vek_decoder_situation_acier_ec(vek_situation_acier_ec& situation, bool& erco) {
  vek_decoder_situation_acier(situation, loc_grammaire, loc_mots_situation, erco);
}

// ---------------------------------------------------------------------------
// "MATE" "ACIE" block
// ---------------------------------------------------------------------------

namespace {

// The material block: the given markers of the word-valued attributes besides
// the title.
struct loc_bloc_materiau : vek_bloc_materiau_acier<vek_materiau_acier_ec> {
  using vek_bloc_materiau_acier::vek_bloc_materiau_acier;
  // A marker that is no longer unset means that the attribute was given. The material cannot show
  // this itself, because these attributes hold defaults from the start; m_fyk has no default, so
  // its unset value does the job without a marker.
  int marqueur_conf = vek_par_integer_non_renseigne;
  int marqueur_expo = vek_par_integer_non_renseigne;
  int marqueur_fati = vek_par_integer_non_renseigne;
  int marqueur_fiss = vek_par_integer_non_renseigne;
  int marqueur_sect = vek_par_integer_non_renseigne;
  int marqueur_type = vek_par_integer_non_renseigne;
};

// "OUI" or "NON" into `valeur`.
void loc_lire_oui_non(bool& valeur, bool& erco) {
  // The rank counts from 1, so "OUI" gives true and "NON" false. After a reading error `valeur` is
  // left alone and the material keeps its default.
  const int rang = vek_lire_valeur_mot({"OUI", "NON"}, erco);
  if (!erco) valeur = rang == 1;
}

void loc_conf(loc_bloc_materiau& b, bool& erco) {
  vek_marquer_attribut(b.mot.vue(), b.marqueur_conf, erco);
  if (!erco) loc_lire_oui_non(b.materiau.m_is_acier_confine, erco);
}

void loc_expo(loc_bloc_materiau& b, bool& erco) {
  vek_marquer_attribut(b.mot.vue(), b.marqueur_expo, erco);
  if (erco) return;
  // The code is the rank of the word counted from 1, and the listing subtracts 1 to find the word
  // again. Reordering the word table would therefore change the meaning of the stored codes.
  const int code = vek_lire_valeur_mot(vek_par_mots_classe_exposition, erco);
  if (!erco) b.materiau.m_classe_exposition = code;
}

void loc_fati(loc_bloc_materiau& b, bool& erco) {
  vek_marquer_attribut(b.mot.vue(), b.marqueur_fati, erco);
  if (!erco) loc_lire_oui_non(b.materiau.m_is_critere_fatigue_simplifie, erco);
}

// "FISS": an optional "BP" or "BA" (the section kind), then "OUI" or "NON".
void loc_fiss(loc_bloc_materiau& b, bool& erco) {
  vek_marquer_attribut(b.mot.vue(), b.marqueur_fiss, erco);
  if (erco) return;
  chaine<vek_par_lg_mot> mot;
  // The word is read ahead to see whether a section kind is present. If it is neither "BP" nor
  // "BA" it is handed back, so that the "OUI" or "NON" reader finds it: "BP OUI" sets both
  // attributes, while "NON" alone leaves the section kind at its default. The kind counts even
  // with "NON", as the default crack widths are looked up from it.
  and_lire_deb_nom(mot, vek_par_lg_mot, erco);
  if (erco) return;
  if (mot == "BP")
    b.materiau.m_is_section_ba = false;
  else if (mot == "BA")
    b.materiau.m_is_section_ba = true;
  else
    and_relire_donnee();
  loc_lire_oui_non(b.materiau.m_is_critere_fissuration_simplifie, erco);
}

void loc_fyk(loc_bloc_materiau& b, bool& erco) {
  vek_lire_resistance_acier(b.mot, b.materiau.m_fyk, nullptr, " Attribut FYK incorrect : <=0", erco);
}

// "SECT": the value word is read before the repetition check.
void loc_sect(loc_bloc_materiau& b, bool& erco) {
  // The categories are 1 for "NORM", 2 for "PIEU" and 3 for "CAIS", in step with the names the
  // listing takes at index category - 1. With this order, a wrong word in a repeated "SECT" is
  // reported before the repetition.
  const int categorie = vek_lire_valeur_mot({"NORM", "PIEU", "CAIS"}, erco);
  vek_marquer_attribut(b.mot.vue(), b.marqueur_sect, erco);
  if (!erco) b.materiau.set_categorie_zone_section(categorie);
}

// FYK must come first because the default stress limits of a situation are derived from it as soon
// as the situation is set up.
void loc_situ(loc_bloc_materiau& b, bool& erco) {
  vek_assert_commande(est_renseigne_double(b.materiau.m_fyk), "FYK doit etre renseigne avant l option Situation",
                      erco);
  // Marking the six attributes as given makes a later "CONF", "EXPO", "FATI", "FISS", "SECT" or
  // "TYPE" count as a repetition. Without this, a situation already read would keep coefficients
  // computed from the old values while the next ones used the new.
  for (int* marqueur : {&b.marqueur_conf, &b.marqueur_expo, &b.marqueur_fati, &b.marqueur_fiss, &b.marqueur_sect,
                        &b.marqueur_type})
    *marqueur = 1;
  if (erco) return;
  vek_lire_situation_materiau_acier(b.materiau, vek_situation_acier_ec{}, b.titre, erco);
}

void loc_type(loc_bloc_materiau& b, bool& erco) {
  vek_marquer_attribut(b.mot.vue(), b.marqueur_type, erco);
  if (erco) return;
  // The accepted words are the names the listing prints, and the rank counted from 1 is the class:
  // "T_B" gives 2, that is vek_par_type_acier_ec_b.
  const int classe = vek_lire_valeur_mot(vek_par_type_acier, erco);
  if (!erco) b.materiau.m_type_acier = classe;
}

void loc_fin(loc_bloc_materiau& b, bool& erco) {
  vek_fermer_bloc_materiau_acier(b, b.titre, erco);
  vek_assert_renseigne_double(b.materiau.m_fyk, "FYK", erco);
  // Completion comes last and only without error: the situations written in the block are then in
  // place, and the default ones need a valid fyk for their limits and laws.
  if (!erco) vek_completer_situations_materiau(b.materiau, &vek_materiau_acier_ec::creer_situation_acier, erco);
}

constexpr std::array<vek_mot_clef_bloc<loc_bloc_materiau>, 10> loc_mots_materiau = {{
    {"CONF", loc_conf},
    {"EXPO", loc_expo},
    {"FATI", loc_fati},
    {"FIN_", loc_fin},
    {"FISS", loc_fiss},
    {"FYK", loc_fyk},
    {"SECT", loc_sect},
    {"SITU", loc_situ},
    {"TITR", vek_lire_titre_bloc_materiau_acier<loc_bloc_materiau>},
    {"TYPE", loc_type},
}};

}  // namespace

void vek_materiau_acier_ec::editer_materiau() { vek_editer_materiau_acier_ec(*this); }
void vek_materiau_acier_ec::decoder_materiau(bool& erco) { vek_decoder_materiau_acier_ec(*this, erco); }

void vek_decoder_materiau_acier_ec(vek_materiau_acier_ec& materiau, bool& erco) {
  // The block lives for one reading, so its markers start unset for each steel and an attribute
  // given for one does not count as repeated for the next.
  loc_bloc_materiau bloc(materiau);
  vek_lire_bloc(bloc, loc_mots_materiau, erco);
}

// ---------------------------------------------------------------------------
// Listing
// ---------------------------------------------------------------------------

namespace {

std::string loc_oui_non(bool v) { return v ? "oui" : "non"; }

}  // namespace

void vek_editer_materiau_acier_ec(vek_materiau_acier_ec& materiau) {
  vek_editer_titre_materiau_acier(materiau);
  utl_02_debut_puce();
  vek_ecrire_puce_valeur("Fyk                   : ", materiau.m_fyk);
  // Category, steel class and exposure class are codes from 1, turned into an index by subtracting
  // 1 without a range check. A code of 0 would become a huge index once cast to std::size_t, so a
  // new way of setting them must keep to the tables.
  utl_02_ecrire_puce(
      "Section               : " +
      ajuster(vek_par_zone_section[static_cast<std::size_t>(materiau.get_categorie_zone_section() - 1)],
              vek_par_lg_zone_section));
  utl_02_ecrire_puce("Confine               : " + loc_oui_non(materiau.m_is_acier_confine));
  utl_02_ecrire_puce("Fatigue simplifiee    : " + loc_oui_non(materiau.m_is_critere_fatigue_simplifie));
  if (!materiau.m_is_critere_fissuration_simplifie)
    utl_02_ecrire_puce("Fissuration simplifie : non");
  else if (materiau.m_is_section_ba)
    utl_02_ecrire_puce("Fissuration simp. BA  : oui");
  else
    utl_02_ecrire_puce("Fissuration simp. BB  : oui");
  utl_02_ecrire_puce("Type Acier            : " +
                     std::string(vek_par_type_acier[static_cast<std::size_t>(materiau.m_type_acier - 1)]));
  utl_02_ecrire_puce(
      "Classe Exposition     : " +
      std::string(vek_par_mots_classe_exposition[static_cast<std::size_t>(materiau.m_classe_exposition - 1)]));
  // The bullet list is closed before the situations are listed, as each of them writes its own
  // title and bullets.
  utl_02_fin_puce();
  vek_editer_situations_acier(materiau);
}

void vek_situation_acier_ec::editer_situation() { vek_editer_situation_acier_ec(*this); }

void vek_editer_situation_acier_ec(vek_situation_acier_ec& situation) {
  vek_editer_debut_situation_acier(situation);
  vek_editer_types_lois_acier(situation);
  // Accidental and seismic situations have neither crack widths nor serviceability limits to show,
  // so their listing goes from the law types straight to the ultimate coefficients.
  if (!vek_situation_accidentelle(situation.get_type_situation_projet())) {
    if (est_renseigne_double(situation.m_ouverture_fissure_max_els_freq))
      vek_ecrire_puce_valeur("Ouverture fissure  max  frequente   : ",
                             1000.0 * situation.m_ouverture_fissure_max_els_freq);
    if (est_renseigne_double(situation.m_ouverture_fissure_max_els_quas))
      vek_ecrire_puce_valeur("Ouverture fissure  max quasi_per.   : ",
                             1000.0 * situation.m_ouverture_fissure_max_els_quas);
    vek_editer_limites_els_acier(situation);
  }
  vek_editer_coefficients_elu_acier(situation);
  // No test for an unset value is needed here, unlike for the crack widths:
  // affectation_coefficents_ec gives this strain a value whatever the situation type.
  vek_ecrire_puce_valeur("Epsilon_rupture_PP_ELU              : ", situation.m_epsilon_rupture_pp_elu);
  vek_editer_fin_situation_acier(situation);
}
