// The Eurocode prestressing steel: its design situations (default
// coefficients, laws), the reader of its "MATE" block, its listing and its
// strengths. Calls the steels' shared module and engineering, the material
// and situation classes, the store's law builders, the reader and the note
// writer.
#include "materials/vek_gestion_precontrainte_ec.hpp"

#include <algorithm>

#include "containers/uef_utilit.hpp"
#include "materials/vek_aciers_ec.hpp"
#include "mechanics/store/sc2_lois.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"

namespace {

using loc_situation = vek_situation_precontrainte_ec;

// Constants the shared steel code receives through famille_lois(). The table lives at namespace
// scope, so the reference returned there stays valid for the whole run. The perfectly plastic
// builder below also takes its stop text from here when it asks for the law's label.
constexpr vek_famille_lois_acier loc_famille = {
    sc2_par_encombrement,
    true,
    true,
    " Vek_Creer_Lois_precontrainte_ELS_EC:  Cas impossible",
    " Vek_Creer_Lois_precontrainte_lineaires_EC_ELS:  Cas impossible",
    " Creer_Lois_precontrainte_lineaires_EC_ELS_non_fissuree:  Cas impossible",
    " Vek_Creer_Lois_precontrainte_bilineaires_EC_ELS:  Cas impossible",
    " Vek_Creer_Lois_precontrainte_ELU_EC:  Cas impossible",
    " Vek_Creer_Lois_precontrainte_bilineaires_EC_ELU:  Cas impossible",
    " Vek_Creer_Lois_precontrainte_plastique_parfait_EC_ELU:  Cas impossible",
};

}  // namespace

// ---------------------------------------------------------------------------
// Strengths
// ---------------------------------------------------------------------------

double vek_materiau_precontrainte_ec::get_fp0_1k() const { return vek_get_fp0_1k(*this); }
double vek_materiau_precontrainte_ec::get_fpk() const { return vek_get_fpk(*this); }

double vek_get_fp0_1k(const vek_materiau_precontrainte_ec& materiau) { return materiau.m_fp0_1k; }
double vek_get_fpk(const vek_materiau_precontrainte_ec& materiau) { return materiau.m_fpk; }

uef_ecrit vek_materiau_precontrainte_ec::tension_limite_ecrite() const {
  const uef_ecrit fpk = 0.8 * m_fpk_ecrit, fp0_1k = 0.9 * m_fp0_1k_ecrit;
  return fpk.valeur <= fp0_1k.valeur ? fpk : fp0_1k;
}

// ---------------------------------------------------------------------------
// Situations: defaults and laws
// ---------------------------------------------------------------------------

void vek_situation_precontrainte_ec::affectation_coefficents_ec() {
  // The material pointer, the situation type and both strengths must be set before this runs,
  // since every default that is not a plain constant is derived from them. A second call
  // overwrites whatever values were read in between.
  const vek_materiau_precontrainte_ec& m = *m_pt_materiau;
  const int t = get_type_situation_projet();
  // One limit, chosen from the situation type and both strengths, serves the characteristic,
  // frequent and quasi-permanent combinations alike. They are stored in three fields, so each can
  // differ from the others later.
  const double sigma = vek_sigma_lim_traction_precontrainte(t, m.m_fp0_1k, m.m_fpk);
  m_sigma_lim_traction_els_car = sigma;
  m_sigma_lim_traction_els_fre = sigma;
  m_sigma_lim_traction_els_qp = sigma;
  m_coefficient_partiel_elu = vek_coefficient_partiel_acier_ec(t);
  m_coefficient_contrainte_ult_bil_elu = vek_par_coefficient_contrainte_ult_precontrainte;
  m_coefficient_deformation_adm_bil_elu = vek_par_coefficient_deformation_adm_acier;
  m_epsilon_rupture_bil_elu = vek_par_epsilon_rupture_precontrainte;
  // The plastic limits start at plus and minus fp0.1k, not divided by the partial factor: 1600
  // gives +1600 and -1600. PARA can replace each one separately.
  m_sigma_lim_traction_pp_elu = m.m_fp0_1k;
  m_sigma_lim_compression_pp_elu = -m.m_fp0_1k;
  // The only default that depends on the tendon type, which is why loc_situ locks TYPE once a
  // situation has been met.
  m_module_elasticite = vek_module_elasticite_precontrainte(m.m_type_precontrainte);
}

void vek_situation_precontrainte_ec::fixer_coefficients_defaut() { affectation_coefficents_ec(); }

// The 0.1 % proof stress stands in for a yield strength wherever the shared steel code asks for
// one.
double vek_situation_precontrainte_ec::limite_elasticite_garantie() const { return m_pt_materiau->m_fp0_1k; }
bool vek_situation_precontrainte_ec::travail_en_compression() const { return true; }
const vek_famille_lois_acier& vek_situation_precontrainte_ec::famille_lois() const { return loc_famille; }

// The span must hold at least one number: its first element identifies the law to the store, while
// the builder receives the whole span.
void vek_situation_precontrainte_ec::creer_lois_meca(int no_materiau_zone, std::span<const int> numeros) {
  creer_loi_magasin(no_materiau_zone, numeros[0], "MECA_BRUT", [&](vek_ier& ier) {
    sc2_loi_actif_meca(no_materiau_zone, numeros, vek_par_coefficient_equivalence_acier, ier);
  });
}

void vek_situation_precontrainte_ec::creer_lois_acier_plastique_parfait_ec_elu(int no_materiau_zone) {
  const std::string_view label = label_loi_elu(loc_famille.arret_plastique_parfait_elu);
  // The characteristic strength and the partial factor are passed separately. Handing over a
  // strength already divided by the factor would reduce it twice.
  creer_loi_precontrainte_plastique_parfaite_ec_elu(no_materiau_zone, m_pt_materiau->m_fp0_1k, m_module_elasticite,
                                                    m_sigma_lim_traction_pp_elu, m_sigma_lim_compression_pp_elu,
                                                    m_coefficient_partiel_elu, travail_en_compression(), label);
}

void vek_situation_precontrainte_ec::creer_loi_precontrainte_plastique_parfaite_ec_elu(
    int no_materiau_zone, double limite_elasticite_garantie, double module_elasticite, double sigma_lim_traction,
    double sigma_lim_compression, double coefficient_partiel, bool travail_en_compression,
    std::string_view label_loi) {
  creer_loi_acier_plateau(no_materiau_zone, limite_elasticite_garantie, module_elasticite, coefficient_partiel, false,
                          sigma_lim_traction, sigma_lim_compression, travail_en_compression, label_loi);
}

// Kept as a member taking only the situation type because loc_fin passes its address to
// vek_completer_situations_materiau.
void vek_materiau_precontrainte_ec::creer_situation_precontrainte(int type_situation) {
  vek_creer_situation_precontrainte(*this, type_situation);
}

// The blank situation passed along tells the shared factory which class to build; its coefficients
// are still unset at this point.
void vek_creer_situation_precontrainte(vek_materiau_precontrainte_ec& materiau, int type_situation) {
  vek_creer_situation_acier_type(materiau, vek_situation_precontrainte_ec{}, type_situation);
}

// ---------------------------------------------------------------------------
// "SITU" block
// ---------------------------------------------------------------------------

namespace {

// "PARA": the parameters every steel has, and the two stress limits of the
// perfectly plastic law.
constexpr std::array<vek_parametre_acier, 2> loc_parametres_propres = {{
    {"CONT_ELU _PARF_TRAC", "CONT_ELU _PARF_TRAC", vek_par_parametre_plastique_parfait,
     vek_fixer_valeur<&loc_situation::m_sigma_lim_traction_pp_elu>},
    {"CONT_ELU _PARF_COMP", "CONT_ELU _PARF_COMP", vek_par_parametre_plastique_parfait,
     vek_fixer_valeur<&loc_situation::m_sigma_lim_compression_pp_elu>},
}};
// Joined at compile time from the lists shared by the steels and the two limits above. The setters
// of those limits write straight into the situation's fields, so a parameter added here needs a
// field of its own to write to.
constexpr auto loc_parametres = vek_joindre_parametres_acier(
    vek_parametres_acier_communs, vek_parametres_acier_rapports_bilineaires, vek_parametres_acier_rupture_bilineaire,
    loc_parametres_propres, vek_parametres_acier_module);

constexpr vek_grammaire_situation_acier loc_grammaire = {true, true, loc_parametres};

// The size must follow the number of rows: with too few rows the array would end in entries with
// an empty word and a null handler, and the compiler would not complain. The four situation types
// ACCI, CONS, EXPL and SEIS share one reader.
constexpr std::array<vek_mot_situation_acier, 9> loc_mots_situation = {{
    {"ACCI", vek_lire_type_situation_acier},
    {"CONS", vek_lire_type_situation_acier},
    {"ELS", vek_lire_loi_els_acier},
    {"ELU", vek_lire_loi_elu_acier},
    {"EXPL", vek_lire_type_situation_acier},
    {"FIN_", vek_lire_fin_situation_acier},
    {"PARA", vek_lire_parametres_acier},
    {"SEIS", vek_lire_type_situation_acier},
    {"TITR", vek_lire_titre_situation_acier},
}};

}  // namespace

void vek_situation_precontrainte_ec::decoder_situation(bool& erco) {
  vek_decoder_situation_precontrainte_ec(*this, erco);
}

// Nothing is decoded here: the steel differs from the others only by the grammar and the word
// table it hands to the shared reader.
void vek_decoder_situation_precontrainte_ec(vek_situation_precontrainte_ec& situation, bool& erco) {
  vek_decoder_situation_acier(situation, loc_grammaire, loc_mots_situation, erco);
}

// ---------------------------------------------------------------------------
// "MATE" "PREC" block
// ---------------------------------------------------------------------------

namespace {

// The material block: the given marker of "TYPE" besides the title.
struct loc_bloc_materiau : vek_bloc_materiau_acier<vek_materiau_precontrainte_ec> {
  using vek_bloc_materiau_acier::vek_bloc_materiau_acier;
  // Set by TYPE and also by SITU, so it means that the tendon type is settled rather than that the
  // word was read.
  int marqueur_type = vek_par_integer_non_renseigne;
};

// Fills two forms of the strength, the number to compute with and the number as written. loc_fin
// judges the order on the written form and then adjusts the other, so both must be filled
// together.
void loc_fp01(loc_bloc_materiau& b, bool& erco) {
  vek_lire_resistance_acier(b.mot, b.materiau.m_fp0_1k, &b.materiau.m_fp0_1k_ecrit, " Attribut Fp0_1K incorrect : <=0",
                            erco);
}

void loc_fpk(loc_bloc_materiau& b, bool& erco) {
  vek_lire_resistance_acier(b.mot, b.materiau.m_fpk, &b.materiau.m_fpk_ecrit, " Attribut FpK incorrect : <=0", erco);
}

// Both strengths have to come first because the default limits of a situation are computed from
// them.
void loc_situ(loc_bloc_materiau& b, bool& erco) {
  vek_assert_commande(est_renseigne_double(b.materiau.m_fp0_1k),
                      "FP0.1K doit etre renseigne avant l option Situation", erco);
  vek_assert_commande(est_renseigne_double(b.materiau.m_fpk), "FPK doit etre renseigne avant l option Situation",
                      erco);
  // Closes the door to a later TYPE, which loc_type then refuses as a repetition. The default
  // modulus depends on the tendon type in force here, strand if none was given, and a change
  // afterwards would leave the situation with the modulus of another tendon.
  b.marqueur_type = 1;
  if (erco) return;
  vek_lire_situation_materiau_acier(b.materiau, vek_situation_precontrainte_ec{}, b.titre, erco);
}

// "TYPE": "TORO", "FIL" or "BARR".
void loc_type(loc_bloc_materiau& b, bool& erco) {
  // Refuses a second TYPE, and also a first one that comes after SITU.
  vek_marquer_attribut(b.mot.vue(), b.marqueur_type, erco);
  if (erco) return;
  // The rank becomes the stored type, so the words must stay in the order of the
  // vek_par_type_cable_ constants: FIL is second and gives 2.
  const int type = vek_lire_valeur_mot({"TORO", "FIL", "BARR"}, erco);
  // A failed read returns 0, which must not be stored: the listing indexes its names with type -
  // 1.
  if (!erco) b.materiau.m_type_precontrainte = type;
}

void loc_fin(loc_bloc_materiau& b, bool& erco) {
  vek_fermer_bloc_materiau_acier(b, b.titre, erco);
  // Both strengths are required even in a block without any SITU, and the comparison below would
  // mean nothing with an unset value.
  vek_assert_renseigne_double(b.materiau.m_fp0_1k, "FP0_", erco);
  vek_assert_renseigne_double(b.materiau.m_fpk, "FPK", erco);
  if (erco) return;
  // fpk above fp0.1k as written, two strengths equal within what they may be
  // off by being equal; the strengths computed with then take the order of
  // the strengths as written.
  vek_materiau_precontrainte_ec& m = b.materiau;
  // Equality is refused too: 1600 against 1600 compares as 0 and raises the error.
  vek_assert_commande(uef_comparer_ecrits(m.m_fpk_ecrit, m.m_fp0_1k_ecrit) > 0, "fp0_1k >= Fpk", erco);
  if (erco) return;
  uef_ordonner_comme_ecrits({m.m_fp0_1k, m.m_fp0_1k_ecrit, vek_resistance_acier_min},
                            {m.m_fpk, m.m_fpk_ecrit, vek_resistance_acier_min});
  // Comes last so that the situations added here take their defaults from strengths already
  // checked and put in order.
  vek_completer_situations_materiau(m, &vek_materiau_precontrainte_ec::creer_situation_precontrainte, erco);
}

// vek_lire_bloc searches the rows from the top, so their order is free, but of two rows with the
// same word only the first would ever run.
constexpr std::array<vek_mot_clef_bloc<loc_bloc_materiau>, 6> loc_mots_materiau = {{
    {"FIN_", loc_fin},
    {"FP01", loc_fp01},
    {"FPK", loc_fpk},
    {"SITU", loc_situ},
    {"TITR", vek_lire_titre_bloc_materiau_acier<loc_bloc_materiau>},
    {"TYPE", loc_type},
}};

}  // namespace

void vek_materiau_precontrainte_ec::editer_materiau() { vek_editer_materiau_precontrainte_ec(*this); }
void vek_materiau_precontrainte_ec::decoder_materiau(bool& erco) {
  vek_decoder_materiau_precontrainte_ec(*this, erco);
}

void vek_decoder_materiau_precontrainte_ec(vek_materiau_precontrainte_ec& materiau, bool& erco) {
  // The handlers write into the material as the words arrive, so an error leaves it partly filled
  // and the caller has to test erco.
  loc_bloc_materiau bloc(materiau);
  vek_lire_bloc(bloc, loc_mots_materiau, erco);
}

// ---------------------------------------------------------------------------
// Listing
// ---------------------------------------------------------------------------

void vek_editer_materiau_precontrainte_ec(vek_materiau_precontrainte_ec& materiau) {
  vek_editer_titre_materiau_acier(materiau);
  utl_02_debut_puce();
  vek_ecrire_puce_valeur("Fp0.1k       : ", materiau.m_fp0_1k);
  vek_ecrire_puce_valeur("Fpk          : ", materiau.m_fpk);
  // Relies on a type from 1 to 3. BARR is stored as 3, reads index 2 and prints CABLE; FIL is
  // padded to five characters to keep the column width.
  utl_02_ecrire_puce(
      "Type         : " +
      ajuster(vek_par_type_cable[static_cast<std::size_t>(materiau.m_type_precontrainte - 1)], vek_par_lg_type_cable));
  utl_02_fin_puce();
  vek_editer_situations_acier(materiau);
}

void vek_situation_precontrainte_ec::editer_situation() { vek_editer_situation_precontrainte_ec(*this); }

void vek_editer_situation_precontrainte_ec(vek_situation_precontrainte_ec& situation) {
  vek_editer_debut_situation_acier(situation);
  vek_editer_types_lois_acier(situation);
  vek_editer_limites_els_acier(situation);
  vek_editer_coefficients_elu_acier(situation);
  // These two limits belong to this class alone, so the shared listing calls cannot print them.
  // They must stay between the opening and closing calls of the situation.
  vek_ecrire_puce_valeur("Sigma_lim_traction_PP_ELU           : ", situation.m_sigma_lim_traction_pp_elu);
  vek_ecrire_puce_valeur("Sigma_lim_compression_PP_ELU        : ", situation.m_sigma_lim_compression_pp_elu);
  vek_editer_fin_situation_acier(situation);
}
