// The laws of a steel's design situation, one per limit state, and the
// factory of a default situation. A law the store refuses is kept on the
// situation for its command to report. Calls the situation classes, the
// steels' engineering (vek_aciers_ec) and the reader's stop.
#include <string>

#include "materials/vek_aciers_ec.hpp"
#include "materials/vek_gestion_aciers.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"

namespace {

// The stress limits of a serviceability combination, by its rank
// (quasi-permanent, frequent, characteristic).
struct loc_limites {
  // Pointers to members rather than values, so one constant table serves all situations; the limit
  // itself is read from the situation at hand through this->*.
  double vek_situation_acier::* traction;
  double vek_situation_acier::* compression;
};
// The row order is the contract with vek_combinaison_els::rang: rank 1, for example, picks the two
// _fre members. Swapping rows would still compile but give a combination another one's limits.
constexpr std::array<loc_limites, 3> loc_limites_els = {{
    {&vek_situation_acier::m_sigma_lim_traction_els_qp, &vek_situation_acier::m_sigma_lim_compression_els_qp},
    {&vek_situation_acier::m_sigma_lim_traction_els_fre, &vek_situation_acier::m_sigma_lim_compression_els_fre},
    {&vek_situation_acier::m_sigma_lim_traction_els_car, &vek_situation_acier::m_sigma_lim_compression_els_car},
}};
const loc_limites& loc_limites_de(const vek_combinaison_els& c) {
  // The rank must be 0, 1 or 2, as the array index is not checked.
  return loc_limites_els[static_cast<std::size_t>(c.rang)];
}

}  // namespace

// Builds the mechanical laws, then the serviceability laws of the chosen type. A linear choice may
// give two series, a bilinear one gives a single series, and any other choice ends in the family's
// stop message.
void vek_situation_acier::creer_lois_acier_els_ec() {
  // Comes before any law because the limits are passed on by value: a limit changed after the laws
  // are built would not reach them.
  plafonner_limites_els();
  const int no_materiau = get_numero_materiau_sc2();
  // The argument is evaluated before the call, so the mechanical limit states are added before
  // their laws are created.
  creer_lois_meca(no_materiau, ajouter_etats_limites_meca());
  const vek_famille_lois_acier& famille = famille_lois();
  if (m_type_loi_els == vek_par_type_loi_lineaire) {
    creer_lois_acier_lineaires_ec_els(no_materiau);
    // The uncracked series is added to the first one, not put in its place. Both use the same
    // modulus and limits and differ in the label and the stop message.
    if (famille.lois_non_fissurees) creer_lois_acier_lineaires_ec_els_non_fissuree(no_materiau);
  } else if (m_type_loi_els == vek_par_type_loi_bilineaire && famille.lois_plateau_els) {
    // A bilinear choice in a family without lois_plateau_els does not fall back to linear laws; it
    // goes to the stop below.
    creer_lois_acier_bilineaires_ec_els(no_materiau);
  } else {
    vek_assert(false, famille.arret_dispatcher_els);
  }
}

void vek_situation_acier::creer_lois_acier_lineaires_ec_els(int no_materiau_zone) {
  creer_lois_acier_lineaires_els(no_materiau_zone, famille_lois().arret_lineaires_els, &vek_combinaison_els::label);
}

void vek_situation_acier::creer_lois_acier_lineaires_ec_els_non_fissuree(int no_materiau_zone) {
  creer_lois_acier_lineaires_els(no_materiau_zone, famille_lois().arret_non_fissurees_els,
                                 &vek_combinaison_els::label_non_fissure);
}

// Shared body of the two linear series. The label argument is a pointer to member, so the caller
// chooses which name of each combination is used, and one law is created per combination returned
// for the situation type.
void vek_situation_acier::creer_lois_acier_lineaires_els(int no_materiau_zone, std::string_view message,
                                                         std::string_view vek_combinaison_els::* label) {
  const int type = get_type_situation_projet();
  for (const vek_combinaison_els& c : vek_combinaisons_els(type, message)) {
    const loc_limites& l = loc_limites_de(c);
    creer_loi_acier_lineaire_ec_els(no_materiau_zone, m_module_elasticite, this->*l.traction, this->*l.compression,
                                    travail_en_compression(), c.*label);
  }
}

void vek_situation_acier::creer_lois_acier_bilineaires_ec_els(int no_materiau_zone) {
  const int type = get_type_situation_projet();
  for (const vek_combinaison_els& c : vek_combinaisons_els(type, famille_lois().arret_plateau_els)) {
    const loc_limites& l = loc_limites_de(c);
    // The 1.0 is the partial factor: at serviceability the yield strength is passed unreduced, and
    // m_coefficient_partiel_elu plays no part.
    creer_loi_acier_plastique_parfaite_ec_els(no_materiau_zone, limite_elasticite_garantie(), m_module_elasticite,
                                              this->*l.traction, this->*l.compression, 1.0,
                                              travail_en_compression(), c.label);
  }
}

// Unlike the serviceability side, this adds no mechanical laws. The type chosen must be bilinear
// or perfectly plastic; another value reaches the family's stop.
void vek_situation_acier::creer_lois_acier_elu_ec() {
  const int no_materiau = get_numero_materiau_sc2();
  if (m_type_loi_elu == vek_par_type_loi_bilineaire)
    creer_lois_acier_bilineaires_ec_elu(no_materiau);
  else if (m_type_loi_elu == vek_par_type_loi_plastique_parfaite)
    creer_lois_acier_plastique_parfait_ec_elu(no_materiau);
  else
    vek_assert(false, famille_lois().arret_dispatcher_elu);
}

void vek_situation_acier::creer_lois_acier_bilineaires_ec_elu(int no_materiau_zone) {
  const std::string_view label = label_loi_elu(famille_lois().arret_bilineaires_elu);
  creer_loi_acier_bilineaire_ec_elu(no_materiau_zone, limite_elasticite_garantie(), m_module_elasticite,
                                    m_epsilon_rupture_bil_elu, m_coefficient_contrainte_ult_bil_elu,
                                    m_coefficient_deformation_adm_bil_elu, m_coefficient_partiel_elu,
                                    travail_en_compression(), label);
}

// Adds a limit state, then its law under the same numero and label, which ties the two together.
// The parameter travail_en_compression hides the method of that name, so the caller's value is the
// one used.
void vek_situation_acier::creer_loi_acier_lineaire_ec_els(int no_materiau_zone, double module_elasticite,
                                                          double sigma_lim_traction, double sigma_lim_compression,
                                                          bool travail_en_compression, std::string_view label_loi) {
  int numero = 0;
  ajouter_etat_limite(numero, label_loi);
  // The lambda captures by reference, so it may only run while this method is active; ier carries
  // the builder's outcome back to creer_loi_magasin.
  creer_loi_magasin(no_materiau_zone, numero, label_loi, [&](vek_ier& ier) {
    vek_loi_acier_lineaire_els(no_materiau_zone, numero, module_elasticite, sigma_lim_traction,
                               sigma_lim_compression, travail_en_compression, type_trou_lois(), ier);
  });
}

void vek_situation_acier::creer_loi_acier_plastique_parfaite_ec_els(
    int no_materiau_zone, double limite_elasticite_garantie, double module_elasticite, double sigma_lim_traction,
    double sigma_lim_compression, double coefficient_partiel, bool travail_en_compression,
    std::string_view label_loi) {
  // One limit given is enough to turn the limits on. With 400 in tension and compression unset,
  // limites is true and the unset marker is passed on as it is.
  const bool limites = est_renseigne_double(sigma_lim_traction) || est_renseigne_double(sigma_lim_compression);
  creer_loi_acier_plateau(no_materiau_zone, limite_elasticite_garantie, module_elasticite, coefficient_partiel, limites,
                          sigma_lim_traction, sigma_lim_compression, travail_en_compression, label_loi);
}

// The flag limites travels beside the two stresses, so a caller can ask for a plateau law without
// stress limits.
void vek_situation_acier::creer_loi_acier_plateau(int no_materiau_zone, double limite_elasticite_garantie,
                                                  double module_elasticite, double coefficient_partiel, bool limites,
                                                  double sigma_lim_traction, double sigma_lim_compression,
                                                  bool travail_en_compression, std::string_view label_loi) {
  int numero = 0;
  ajouter_etat_limite(numero, label_loi);
  creer_loi_magasin(no_materiau_zone, numero, label_loi, [&](vek_ier& ier) {
    vek_loi_acier_plateau(no_materiau_zone, numero, limite_elasticite_garantie, module_elasticite,
                          coefficient_partiel, limites, sigma_lim_traction, sigma_lim_compression,
                          travail_en_compression, type_trou_lois(), ier);
  });
}

void vek_situation_acier::creer_loi_acier_bilineaire_ec_elu(int no_materiau_zone, double limite_elasticite_garantie,
                                                            double module_elasticite, double epsilon_rupture,
                                                            double coefficient_contrainte_ultime,
                                                            double coefficient_deformation_admissible,
                                                            double coefficient_partiel, bool travail_en_compression,
                                                            std::string_view label_loi) {
  int numero = 0;
  ajouter_etat_limite(numero, label_loi);
  // The strength, strains and coefficients, partial factor included, are used up here: the builder
  // below receives only the resulting points, so the factor must not be applied again.
  const vek_loi_bilineaire points =
      vek_points_loi_bilineaire(limite_elasticite_garantie, module_elasticite, epsilon_rupture,
                                coefficient_contrainte_ultime, coefficient_deformation_admissible, coefficient_partiel);
  creer_loi_magasin(no_materiau_zone, numero, label_loi, [&](vek_ier& ier) {
    vek_loi_acier_bilineaire(no_materiau_zone, numero, points, travail_en_compression, type_trou_lois(), ier);
  });
}

// The cast on a pointer yields null for another kind of element instead of throwing, which lets
// the assertion stop with its own message. The result refers to the same object, not a copy.
vek_situation_acier& vek_pt_situation_acier(uef_vector_element& vector_element) {
  auto* s = dynamic_cast<vek_situation_acier*>(&vector_element);
  vek_assert(s != nullptr, "Vek_Pt_Situation_acier : Cas impossible");
  return *s;
}

// Adds a situation made from modele to the material and completes it with defaults. The changes go
// to the added element; modele stays untouched.
void vek_creer_situation_acier_type(vek_materiau& materiau, const vek_situation_acier& modele, int type_situation) {
  vek_situation_acier& s =
      vek_pt_situation_acier(vek_ajouter_situation_materiau(materiau, modele, materiau.get_titre_materiau().vue()));
  const chaine<vek_par_lg_nom> label = vek_conversion_en_label_situation(type_situation);
  s.set_pt_materiau(materiau);
  // The type must be set before the laws, which read it back to select their combinations.
  s.set_type_situation_projet(type_situation);
  // Must precede the laws too, since they take the partial factor and the other coefficients from
  // the members at the moment they are built.
  s.fixer_coefficients_defaut();
  s.set_titre_situation(label.vue());
  s.set_label_situation(label.vue());
  // An accidental situation skips the whole serviceability step, hence also the capping of limits
  // and the mechanical laws made there, and receives its ultimate law alone.
  if (!vek_situation_accidentelle(type_situation))
    s.creer_lois_acier_els_ec();
  s.creer_lois_acier_elu_ec();
}
