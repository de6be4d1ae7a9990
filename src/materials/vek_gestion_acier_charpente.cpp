// The structural steel: its design situations (default coefficients, laws),
// the reader of its "MATE" block and its listing. Calls the steels' shared
// module and engineering, the material and situation classes, the store's law
// builders, the reader and the note writer.
#include "materials/vek_gestion_acier_charpente.hpp"

#include "containers/uef_utilit.hpp"
#include "materials/vek_aciers_ec.hpp"
#include "mechanics/store/sc2_lois.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"

namespace {

using loc_situation = vek_situation_acier_charpente;

// Holes of the material; no uncracked laws; the serviceability law is always linear.
constexpr vek_famille_lois_acier loc_famille = {
    sc2_par_materiau,
    false,
    false,
    " Vek_Creer_Lois_acier_charpente_ELS_EC:  Cas impossible",
    " Vek_Creer_Lois_acier_charpente_lineaires_EC_ELS:  Cas impossible",
    "",
    " Vek_Creer_Lois_acier_charpente_bilineaires_EC_ELS:  Cas impossible",
    " Vek_Creer_Lois_acier_charpente_ELU_EC:  Cas impossible",
    " Vek_Creer_Lois_acier_charpente_bilineaires_EC_ELU:  Cas impossible",
    " Vek_Creer_Lois_acier_charpente_plastique_parfait_EC_ELU:  Cas impossible",
};

}  // namespace

// ---------------------------------------------------------------------------
// Situations: defaults and laws
// ---------------------------------------------------------------------------

void vek_situation_acier_charpente::affectation_coefficients_charpente_ec() {
  // Both strengths must already be known on the material, since fy divides below. The SITU and
  // FIN_ handlers refuse to go further without them, and m_pt_materiau must point to that material
  // before this is called.
  const double fy = m_pt_materiau->m_fy;
  // The six serviceability limits, tension and compression in each combination, start at the full
  // fy with no reduction. They stay separate fields, so one can be changed without moving the
  // others.
  m_sigma_lim_traction_els_car = fy;
  m_sigma_lim_compression_els_car = fy;
  m_sigma_lim_traction_els_qp = fy;
  m_sigma_lim_compression_els_qp = fy;
  m_sigma_lim_traction_els_fre = fy;
  m_sigma_lim_compression_els_fre = fy;
  m_coefficient_partiel_elu = 1.0;
  m_module_elasticite = vek_module_elasticite_acier_charpente;
  // Ratio of ultimate to yield strength for the hardening branch: fy = 235 and fu = 360 give about
  // 1.532. loc_controler_fy_fu keeps it from falling below 1.
  m_coefficient_contrainte_ult_bil_elu = m_pt_materiau->m_fu / fy;
  m_coefficient_deformation_adm_bil_elu = 1.0;
  // The modulus has to be assigned before this line because the rupture strain is worked out from
  // it as well as from fy.
  m_epsilon_rupture_bil_elu = vek_epsilon_rupture_acier_charpente(fy, m_module_elasticite);
  // The perfectly plastic law starts from the same strain but keeps its own field, which the
  // "DEFO_ELU _PARF_RUPT" parameter sets without touching the bilinear law.
  m_epsilon_rupture_pp_elu = m_epsilon_rupture_bil_elu;
}

void vek_situation_acier_charpente::fixer_coefficients_defaut() { affectation_coefficients_charpente_ec(); }

double vek_situation_acier_charpente::limite_elasticite_garantie() const { return m_pt_materiau->m_fy; }
bool vek_situation_acier_charpente::travail_en_compression() const { return true; }
const vek_famille_lois_acier& vek_situation_acier_charpente::famille_lois() const { return loc_famille; }

void vek_situation_acier_charpente::creer_lois_meca(int no_materiau_zone, std::span<const int> numeros) {
  // One store call receives the whole span of mechanical limit-state numbers, while
  // creer_loi_magasin takes a single number and label. A refusal is therefore recorded under the
  // first number, as MECA_BRUT. The span must hold at least one number, since numeros[0] is read
  // unconditionally.
  creer_loi_magasin(no_materiau_zone, numeros[0], "MECA_BRUT",
                    [&](vek_ier& ier) { sc2_loi_charpente_meca(no_materiau_zone, numeros, ier); });
}

void vek_situation_acier_charpente::creer_lois_acier_plastique_parfait_ec_elu(int no_materiau_zone) {
  // The situation type picks the label: type 3 gives "ELU_DURABLE", type 4 gives "ELU_ACCIDENT",
  // and a type outside 1 to 5 stops the run with the family's message for this law.
  const std::string_view label = label_loi_elu(loc_famille.arret_plastique_parfait_elu);
  creer_loi_acier_charpente_plastique_parfaite_ec_elu(no_materiau_zone, m_pt_materiau->m_fy, m_module_elasticite,
                                                      m_epsilon_rupture_pp_elu, m_coefficient_partiel_elu,
                                                      travail_en_compression(), label);
}

void vek_situation_acier_charpente::creer_loi_acier_charpente_plastique_parfaite_ec_elu(
    int no_materiau_zone, double limite_elasticite_garantie, double module_elasticite, double epsilon_rupture,
    double coefficient_partiel, bool travail_en_compression, std::string_view label_loi) {
  int numero = 0;
  // The limit state is added first because the law is stored under the number returned here. It
  // stays in the situation's list even if the law is then refused, or skipped because an earlier
  // one was, so its presence does not prove that a law exists.
  ajouter_etat_limite(numero, label_loi);
  const vek_loi_bilineaire points = vek_points_loi_plastique_acier_charpente(
      limite_elasticite_garantie, module_elasticite, epsilon_rupture, coefficient_partiel);
  // creer_loi_magasin runs the lambda before returning, so capturing the local number and points
  // by reference is valid. Errors must go into the ier it supplies, as that pair is what it
  // examines for a refusal.
  creer_loi_magasin(no_materiau_zone, numero, label_loi, [&](vek_ier& ier) {
    vek_loi_acier_bilineaire(no_materiau_zone, numero, points, travail_en_compression, type_trou_lois(), ier);
  });
}

// loc_fin hands this member's address to vek_completer_situations_materiau, so its signature has
// to stay in step with that call.
void vek_materiau_acier_charpente::creer_situation_acier(int type_situation) {
  vek_creer_situation_acier_charpente(*this, type_situation);
}

void vek_creer_situation_acier_charpente(vek_materiau_acier_charpente& materiau, int type_situation) {
  vek_creer_situation_acier_type(materiau, vek_situation_acier_charpente{}, type_situation);
}

// ---------------------------------------------------------------------------
// "SITU" block
// ---------------------------------------------------------------------------

namespace {

// "PARA": the parameters every steel has but the ratios of the bilinear law (fu / fy
// and 1), and the ultimate strain of the perfectly plastic law.
constexpr std::array<vek_parametre_acier, 1> loc_parametres_propres = {{
    {"DEFO_ELU _PARF_RUPT", "DEFO_ELU _PARF_RUPT", vek_par_parametre_plastique_parfait,
     vek_fixer_valeur<&loc_situation::m_epsilon_rupture_pp_elu>, vek_controle_parametre_acier::positif},
}};
// The table is joined at compile time from the shared groups and the one entry specific to this
// steel. A new parameter for structural steel alone belongs in loc_parametres_propres, whose array
// size must grow with it.
constexpr auto loc_parametres = vek_joindre_parametres_acier(
    vek_parametres_acier_communs, vek_parametres_acier_rupture_bilineaire, loc_parametres_propres,
    vek_parametres_acier_module);

constexpr vek_grammaire_situation_acier loc_grammaire = {false, false, loc_parametres};

// No "ELS" (the serviceability law stays linear) and no "FISS".
constexpr std::array<vek_mot_situation_acier, 8> loc_mots_situation = {{
    {"ACCI", vek_lire_type_situation_acier},
    {"CONS", vek_lire_type_situation_acier},
    {"ELU", vek_lire_loi_elu_acier},
    {"EXPL", vek_lire_type_situation_acier},
    {"FIN_", vek_lire_fin_situation_acier},
    {"PARA", vek_lire_parametres_acier},
    {"SEIS", vek_lire_type_situation_acier},
    {"TITR", vek_lire_titre_situation_acier},
}};

}  // namespace

void vek_situation_acier_charpente::decoder_situation(bool& erco) {
  vek_decoder_situation_acier_charpente(*this, erco);
}

void vek_decoder_situation_acier_charpente(vek_situation_acier_charpente& situation, bool& erco) {
  vek_decoder_situation_acier(situation, loc_grammaire, loc_mots_situation, erco);
}

// ---------------------------------------------------------------------------
// "MATE" "CHAR" block
// ---------------------------------------------------------------------------

namespace {

using loc_bloc_materiau = vek_bloc_materiau_acier<vek_materiau_acier_charpente>;

// fu >= fy once both are given, checked as each one is read, as written (two
// strengths equal within what they may be off by are equal); the strengths
// computed with then take the order of the strengths as written (fu / fy at
// least 1).
void loc_controler_fy_fu(vek_materiau_acier_charpente& m, bool& erco) {
  // FU and FY may come in either order: the first one read finds the other unset and returns here,
  // and the second triggers the comparison.
  if (!est_renseigne_double(m.m_fy) || !est_renseigne_double(m.m_fu)) return;
  // Equality is accepted: FY 355 with FU 355 passes, while FY 355 with FU 235 raises the command
  // error and leaves both computed strengths as they were read.
  vek_assert_commande(uef_comparer_ecrits(m.m_fu_ecrit, m.m_fy_ecrit) >= 0, " Fy > Fu ", erco);
  if (!erco)
    uef_ordonner_comme_ecrits({m.m_fy, m.m_fy_ecrit, vek_resistance_acier_min},
                              {m.m_fu, m.m_fu_ecrit, vek_resistance_acier_min});
}

void loc_fu(loc_bloc_materiau& b, bool& erco) {
  // The order check runs only when the strength was read successfully. The value as written is
  // kept beside the computed one because the comparison works on the written forms.
  if (vek_lire_resistance_acier(b.mot, b.materiau.m_fu, &b.materiau.m_fu_ecrit, " Attribut FU incorrect : <=0", erco))
    loc_controler_fy_fu(b.materiau, erco);
}

void loc_fy(loc_bloc_materiau& b, bool& erco) {
  if (vek_lire_resistance_acier(b.mot, b.materiau.m_fy, &b.materiau.m_fy_ecrit, " Attribut FY incorrect : <=0", erco))
    loc_controler_fy_fu(b.materiau, erco);
}

void loc_situ(loc_bloc_materiau& b, bool& erco) {
  // Both strengths must precede SITU in the input, because a situation's default coefficients are
  // derived from fy and fu / fy.
  vek_assert_commande(est_renseigne_double(b.materiau.m_fy), "FY doit etre renseigne avant l option Situation",
                      erco);
  vek_assert_commande(est_renseigne_double(b.materiau.m_fu), "FU doit etre renseigne avant l option Situation",
                      erco);
  if (erco) return;
  vek_lire_situation_materiau_acier(b.materiau, vek_situation_acier_charpente{}, b.titre, erco);
}

void loc_fin(loc_bloc_materiau& b, bool& erco) {
  // The strengths are checked again at closing because a block without any SITU never passes
  // through loc_situ. Situations are completed last, and only without error, since creating them
  // needs both values.
  vek_fermer_bloc_materiau_acier(b, b.titre, erco);
  vek_assert_renseigne_double(b.materiau.m_fy, "Fy", erco);
  vek_assert_renseigne_double(b.materiau.m_fu, "Fu", erco);
  if (!erco)
    vek_completer_situations_materiau(b.materiau, &vek_materiau_acier_charpente::creer_situation_acier, erco);
}

constexpr std::array<vek_mot_clef_bloc<loc_bloc_materiau>, 5> loc_mots_materiau = {{
    {"FIN_", loc_fin},
    {"FU", loc_fu},
    {"FY", loc_fy},
    {"SITU", loc_situ},
    {"TITR", vek_lire_titre_bloc_materiau_acier<loc_bloc_materiau>},
}};

}  // namespace

void vek_materiau_acier_charpente::editer_materiau() { vek_editer_materiau_acier_charpente(*this); }
void vek_materiau_acier_charpente::decoder_materiau(bool& erco) {
  vek_decoder_materiau_acier_charpente(*this, erco);
}

void vek_decoder_materiau_acier_charpente(vek_materiau_acier_charpente& materiau, bool& erco) {
  // This object lives for one MATE block and carries the material, the current word and the title
  // from one keyword handler to the next.
  loc_bloc_materiau bloc(materiau);
  vek_lire_bloc(bloc, loc_mots_materiau, erco);
}

// ---------------------------------------------------------------------------
// Listing
// ---------------------------------------------------------------------------

void vek_editer_materiau_acier_charpente(vek_materiau_acier_charpente& materiau) {
  vek_editer_titre_materiau_acier(materiau);
  utl_02_debut_puce();
  vek_ecrire_puce_valeur("Fy                   : ", materiau.m_fy);
  vek_ecrire_puce_valeur("Fu                   : ", materiau.m_fu);
  // The strengths' bullet list is closed before the situations are listed, so their output does
  // not fall inside it.
  utl_02_fin_puce();
  vek_editer_situations_acier(materiau);
}

void vek_situation_acier_charpente::editer_situation() { vek_editer_situation_acier_charpente(*this); }

void vek_editer_situation_acier_charpente(vek_situation_acier_charpente& situation) {
  vek_editer_debut_situation_acier(situation);
  vek_editer_types_lois_acier(situation);
  vek_editer_limites_els_acier(situation);
  vek_editer_coefficients_elu_acier(situation);
  // This bullet must stay between the shared opening and closing calls. It is the one value the
  // shared listings do not cover here.
  vek_ecrire_puce_valeur("Epsilon_rupture_PP_ELU              : ", situation.m_epsilon_rupture_pp_elu);
  vek_editer_fin_situation_acier(situation);
}
