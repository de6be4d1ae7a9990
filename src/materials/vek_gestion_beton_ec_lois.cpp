// Stress-strain laws of a Eurocode concrete situation in the section-mechanics
// store: the three mechanical laws, the serviceability laws (linear, cracked
// and uncracked, or parabolic) and the ultimate law (parabola or bilinear).
// A law refused (by the store, or here for strains out of order) is kept on
// the situation for its command to report. Calls the concrete calculator, the
// situation class, the store's law builders and the reader's stops.
#include <array>
#include <string>
#include <string_view>

#include "materials/vek_gestion_beton_ec.hpp"
#include "mechanics/store/sc2_lois.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"

namespace {

// The store's marker of an absent strain end or stress limit.
constexpr double loc_sans_limite = sc2_par_sans_limite;
// Modulus of the steel of the modular ratios, MPa.
constexpr double loc_module_acier = 200000;
// The stop of an ultimate law of a situation of no known type (both ultimate laws).
constexpr std::string_view loc_arret_label_elu = " Vek_Creer_Lois_beton_paraboles_EC_ELU:  Cas impossible";

// Stops on a behaviour the builder does not handle: the message ends in 1, 2
// or 3 (any other behaviour).
void loc_controler_comportement(int type_comportement_beton, bool equivalente_admise, std::string_view message) {
  if (type_comportement_beton == vek_par_type_loi_beton_ponderee) return;
  if (equivalente_admise && type_comportement_beton == vek_par_type_loi_beton_equivalente) return;
  const char code = type_comportement_beton == vek_par_type_loi_beton_instantanee ? '1'
                    : type_comportement_beton == vek_par_type_loi_beton_differee  ? '2'
                                                                                  : '3';
  vek_assert(false, std::string(message) + code);
}

// Strain factor of the weighted behaviour, k = (1 + c Ecm(t)) / (1 + w c Ecm(t)):
// 1 for the short term (w = 1), 1 + c Ecm(t) for the long term (w = 0).
double loc_facteur_deformation(const vek_beton_ec& b, double w) {
  const double c_e = b.coefficient_fluage() * b.module_elastique_age_etude();
  return (1 + c_e) / (1 + w * c_e);
}

}  // namespace

void vek_situation_beton_ec::creer_lois_beton_els_ec() {
  const int no_materiau = get_numero_materiau_sc2();
  const std::array<int, 3> numeros = ajouter_etats_limites_meca();
  creer_loi_magasin(no_materiau, numeros[0], "MECA_BRUT",
                    [&](sc2_ier& ier) { sc2_loi_beton_meca(no_materiau, numeros, ier); });
  switch (m_type_loi_els) {
    case vek_par_type_loi_lineaire:
      creer_lois_beton_lineaires_ec_els_fissuree(no_materiau, vek_par_type_loi_beton_ponderee);
      creer_lois_beton_lineaires_ec_els_non_fissuree(no_materiau, vek_par_type_loi_beton_ponderee);
      break;
    case vek_par_type_loi_lineaire_equivalente:
      creer_lois_beton_lineaires_ec_els_fissuree(no_materiau, vek_par_type_loi_beton_equivalente);
      creer_lois_beton_lineaires_ec_els_non_fissuree(no_materiau, vek_par_type_loi_beton_equivalente);
      break;
    case vek_par_type_loi_parabole:
      creer_lois_beton_paraboles_ec_els(no_materiau, vek_par_type_loi_beton_ponderee);
      break;
    default:
      vek_assert(false, " Vek_Creer_Lois_beton_ELS_EC:  Cas impossible");
  }
}

void vek_situation_beton_ec::creer_lois_beton_elu_ec() {
  const int no_materiau = get_numero_materiau_sc2();
  switch (m_type_loi_elu) {
    case vek_par_type_loi_bilineaire:
      creer_lois_beton_bilineaires_ec_elu(no_materiau, vek_par_type_loi_beton_ponderee);
      break;
    case vek_par_type_loi_parabole:
      creer_lois_beton_paraboles_ec_elu(no_materiau, vek_par_type_loi_beton_ponderee);
      break;
    default:
      vek_assert(false, " Vek_Creer_Lois_beton_ELU_EC:  Cas impossible");
  }
}

namespace {

// The coefficients of a serviceability combination, by its rank
// (quasi-permanent, frequent, characteristic): compression x fck(t), tension x fctm(t).
struct loc_coefficients {
  double vek_situation_beton_ec::* sigma_max;
  double vek_situation_beton_ec::* sigma_min;
};
constexpr std::array<loc_coefficients, 3> loc_coefficients_els = {{
    {&vek_situation_beton_ec::m_coeff_sigma_max_els_qp, &vek_situation_beton_ec::m_coeff_sigma_min_els_qp},
    {&vek_situation_beton_ec::m_coeff_sigma_max_els_fre, &vek_situation_beton_ec::m_coeff_sigma_min_els_fre},
    {&vek_situation_beton_ec::m_coeff_sigma_max_els_car, &vek_situation_beton_ec::m_coeff_sigma_min_els_car},
}};
const loc_coefficients& loc_coefficients_de(const vek_combinaison_els& c) {
  return loc_coefficients_els[static_cast<std::size_t>(c.rang)];
}

// The design values of an ultimate law: f_cd = αcc fck(t) / γc, EN 1992-1-1
// 3.1.6 (3.15), and the peak and ultimate strains scaled by k; the scaled peak
// strain is recorded as the situation's eps_c2(t).
struct loc_valeurs_elu {
  double f_cd;
  double eps_c1;
  double eps_cu;
};
loc_valeurs_elu loc_valeurs_calcul_elu(vek_situation_beton_ec& s, double coefficient_partiel) {
  const double fck_t = s.m_le_beton_ec.resistance_caracteristique_age_etude();
  const double k = loc_facteur_deformation(s.m_le_beton_ec, s.m_ponderation_lois_ct_lt);
  const loc_valeurs_elu v = {s.m_alpha_compression * fck_t / coefficient_partiel, k * s.m_deformation_elu_pic,
                             k * s.m_deformation_elu_rupture};
  s.m_eps_c2_t = v.eps_c1;
  return v;
}

// A parabola law in the store: the parabola-rectangle when the degree is 2,
// else the degree-n parabola, EN 1992-1-1 3.1.7 (3.17).
void loc_loi_parabole(int no_materiau_zone, int no_etat_limite, double degre, double f_cd, double eps_c1,
                      double eps_cu, bool limitee, double f_lim, sc2_ier& ier) {
  if (degre == 2) {
    sc2_loi_parabole_rectangle_avec_bornes(no_materiau_zone, no_etat_limite, f_cd, eps_c1, eps_cu, limitee, f_lim,
                                           ier);
  } else {
    sc2_loi_parabole_degre_n_avec_bornes(no_materiau_zone, no_etat_limite, degre, f_cd, eps_c1, eps_cu, limitee,
                                         f_lim, ier);
  }
}

}  // namespace

void vek_situation_beton_ec::creer_lois_beton_paraboles_ec_elu(int no_materiau_zone, int type_comportement_beton) {
  creer_loi_beton_parabole_ec_elu(no_materiau_zone, type_comportement_beton, m_coefficient_partiel_elu,
                                  label_loi_elu(loc_arret_label_elu));
}

void vek_situation_beton_ec::creer_lois_beton_bilineaires_ec_elu(int no_materiau_zone, int type_comportement_beton) {
  creer_loi_beton_bilineaire_ec_elu(no_materiau_zone, type_comportement_beton, m_coefficient_partiel_elu,
                                    label_loi_elu(loc_arret_label_elu));
}

void vek_situation_beton_ec::creer_lois_beton_paraboles_ec_els(int no_materiau_zone, int type_comportement_beton) {
  const int type = get_type_situation_projet();
  for (const vek_combinaison_els& c :
       vek_combinaisons_els(type, " Vek_Creer_Lois_beton_paraboles_EC_ELS:  Cas impossible"))
    creer_loi_beton_parabole_ec_els(no_materiau_zone, type_comportement_beton, this->*loc_coefficients_de(c).sigma_max,
                                    c.label);
}

void vek_situation_beton_ec::creer_lois_beton_lineaires_ec_els_fissuree(int no_materiau_zone,
                                                                         int type_comportement_beton) {
  const int type = get_type_situation_projet();
  for (const vek_combinaison_els& c :
       vek_combinaisons_els(type, " Vek_Creer_Lois_beton_lineaires_EC_ELS_fissuree:  Cas impossible")) {
    const loc_coefficients& k = loc_coefficients_de(c);
    creer_loi_beton_lineaire_ec_els(no_materiau_zone, type_comportement_beton, this->*k.sigma_max, this->*k.sigma_min,
                                    true, c.label);
  }
}

void vek_situation_beton_ec::creer_lois_beton_lineaires_ec_els_non_fissuree(int no_materiau_zone,
                                                                             int type_comportement_beton) {
  const int type = get_type_situation_projet();
  for (const vek_combinaison_els& c :
       vek_combinaisons_els(type, " Vek_Creer_Lois_beton_lineaires_EC_ELS_non_fissuree:  Cas impossible")) {
    const loc_coefficients& k = loc_coefficients_de(c);
    // Uncracked laws are limited in tension at fctm(t) unless a coefficient is given.
    const double traction = est_renseigne_double(this->*k.sigma_min) ? this->*k.sigma_min : 1.0;
    creer_loi_beton_lineaire_ec_els(no_materiau_zone, type_comportement_beton, this->*k.sigma_max, traction, false,
                                    c.label_non_fissure);
  }
}

// Ultimate parabola-rectangle (n = 2) or degree-n parabola, EN 1992-1-1 3.1.7
// (3.17), f_cd = αcc fck(t) / γc (3.15), strains scaled by k.
void vek_situation_beton_ec::creer_loi_beton_parabole_ec_elu(int no_materiau_zone, int type_comportement_beton,
                                                             double coefficient_partiel, std::string_view label_loi) {
  loc_controler_comportement(type_comportement_beton, false,
                             "Vek_Creer_Loi_beton_parabole_EC_ELU :Type de comportement du beton non prevu ");
  int no_etat_limite = 0;
  ajouter_etat_limite(no_etat_limite, label_loi);
  // The parabola reaches f_cd at its peak and may end there (C90/105), not before.
  if (!(m_deformation_elu_rupture >= m_deformation_elu_pic)) {
    refuser_loi(
        "Vek_Creer_Loi_beton_parabole_EC_ELU :La deformation de rupture doit etre superieure e la deformation de pic");
    return;
  }
  const loc_valeurs_elu v = loc_valeurs_calcul_elu(*this, coefficient_partiel);
  creer_loi_magasin(no_materiau_zone, no_etat_limite, label_loi, [&](sc2_ier& ier) {
    loc_loi_parabole(no_materiau_zone, no_etat_limite, m_degre_parabole_elu, v.f_cd, v.eps_c1, v.eps_cu, false,
                     loc_sans_limite, ier);
  });
}

// Ultimate bilinear law, EN 1992-1-1 3.1.7 (2), strains scaled by k.
void vek_situation_beton_ec::creer_loi_beton_bilineaire_ec_elu(int no_materiau_zone, int type_comportement_beton,
                                                               double coefficient_partiel,
                                                               std::string_view label_loi) {
  loc_controler_comportement(type_comportement_beton, false,
                             "Vek_Creer_Loi_beton_bilineaire_EC_ELU : Type de comportement du beton non prevu ");
  int no_etat_limite = 0;
  ajouter_etat_limite(no_etat_limite, label_loi);
  // The plateau needs an ultimate strain beyond the peak.
  if (!(m_deformation_elu_rupture > m_deformation_elu_pic)) {
    refuser_loi(
        "Vek_Creer_Loi_beton_bilineaire_EC_ELU :La deformation de rupture doit etre superieure e la deformation de "
        "pic");
    return;
  }
  const loc_valeurs_elu v = loc_valeurs_calcul_elu(*this, coefficient_partiel);
  creer_loi_magasin(no_materiau_zone, no_etat_limite, label_loi, [&](sc2_ier& ier) {
    sc2_loi_beton_bilin(no_materiau_zone, no_etat_limite, v.f_cd, v.eps_c1, v.eps_cu, ier);
  });
}

// Serviceability parabola without strain end, limited at coeff x fck(t) when
// the coefficient is given.
void vek_situation_beton_ec::creer_loi_beton_parabole_ec_els(int no_materiau_zone, int type_comportement_beton,
                                                             double coeff_sigma_max, std::string_view label_loi) {
  loc_controler_comportement(type_comportement_beton, false,
                             "Vek_Creer_Loi_beton_parabole_EC_ELS : Type de comportement du beton non prevu ");
  int no_etat_limite = 0;
  ajouter_etat_limite(no_etat_limite, label_loi);
  const double fck_t = m_le_beton_ec.resistance_caracteristique_age_etude();
  const double k = loc_facteur_deformation(m_le_beton_ec, m_ponderation_lois_ct_lt);
  const double f_cd = m_alpha_compression * fck_t;
  const double eps_c1 = k * m_deformation_els_pic;
  const bool limitee = est_renseigne_double(coeff_sigma_max);
  const double f_lim = limitee ? coeff_sigma_max * fck_t : loc_sans_limite;
  creer_loi_magasin(no_materiau_zone, no_etat_limite, label_loi, [&](sc2_ier& ier) {
    loc_loi_parabole(no_materiau_zone, no_etat_limite, m_degre_parabole_els, f_cd, eps_c1, loc_sans_limite, limitee,
                     f_lim, ier);
  });
}

// Serviceability linear law: the weighted modulus (its modular ratio recorded)
// or the modulus of the given modular ratio; compression limited at
// coeff x fck(t), tension (uncracked) at coeff x fctm(t), none when cracked.
void vek_situation_beton_ec::creer_loi_beton_lineaire_ec_els(int no_materiau_zone, int type_comportement_beton,
                                                             double coeff_sigma_max, double coeff_sigma_min,
                                                             bool is_section_fissuree, std::string_view label_loi) {
  loc_controler_comportement(type_comportement_beton, true,
                             "Vek_Creer_Loi_beton_lineaire_EC_ELS : Type de comportement du beton non prevu ");
  int no_etat_limite = 0;
  ajouter_etat_limite(no_etat_limite, label_loi);
  const double fck_t = m_le_beton_ec.resistance_caracteristique_age_etude();
  const double fctm_t = m_le_beton_ec.resistance_moyenne_traction_age_etude();
  double e = 0;
  if (type_comportement_beton == vek_par_type_loi_beton_ponderee) {
    e = m_le_beton_ec.module_pondere_age_etude();
    m_coefficient_equivalence_els = loc_module_acier / e;
  } else {
    e = loc_module_acier / m_coefficient_equivalence_els;
  }
  const double compression = est_renseigne_double(coeff_sigma_max) ? coeff_sigma_max * fck_t : loc_sans_limite;
  int type_loi = loi_par_traction_nulle;
  double traction = loc_sans_limite;
  if (!is_section_fissuree) {
    type_loi = loi_par_lineaire;
    if (est_renseigne_double(coeff_sigma_min)) traction = -coeff_sigma_min * fctm_t;
  }
  creer_loi_magasin(no_materiau_zone, no_etat_limite, label_loi, [&](sc2_ier& ier) {
    sc2_loi_lin_bilin(no_materiau_zone, no_etat_limite, type_loi, e, traction, compression, sc2_par_encombrement,
                      ier);
  });
}
