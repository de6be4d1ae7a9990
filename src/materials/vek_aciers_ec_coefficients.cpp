// Default coefficients of the design situations of the three steels, as plain
// functions of the material's data. Calls the reader's stop only.
#include <algorithm>

#include "materials/vek_aciers_ec.hpp"
#include "materials/vek_gestion_acier_ec.hpp"
#include "materials/vek_gestion_precontrainte_ec.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"

namespace {

// Supplies default stress limits, crack openings, partial factors, moduli and rupture strains for
// reinforcing, prestressing and structural steel. The functions keep no state, so each result
// depends on its arguments alone. For the serviceability limit, vek_sigma_lim_els_acier caps a
// share of fyk by the fatigue ceiling, and vek_sigma_lim_fissuration_acier can lower a stress
// further from a crack opening. An unknown steel class or tendon type reaches vek_assert with this
// message.
constexpr std::string_view loc_cas_impossible = " Vek_Affectation_coefficents_EC:  Cas impossible";

// 0.3 mm and 0.2 mm as single-precision literals.
constexpr double loc_ouverture_03 = 0.0003000000142492354;
constexpr double loc_ouverture_02 = 0.00019999999494757503;

// Exposure classes X0 and XC1 to XC4 (codes 1, 5 to 8).
bool loc_exposition_x0_xc(int classe) { return classe == 1 || (classe >= 5 && classe <= 8); }
// Exposure classes XD1 to XD3 and XS1 to XS3 (codes 2 to 4, 9 to 11).
bool loc_exposition_xd_xs(int classe) { return (classe >= 2 && classe <= 4) || (classe >= 9 && classe <= 11); }

}  // namespace

// Classes outside both groups, and XD or XS classes when is_section_ba is false, give the unset
// value, which vek_sigma_lim_fissuration_acier reads as no crack limit.
double vek_ouverture_fissure_defaut_acier(int classe_exposition, bool is_section_ba) {
  if (loc_exposition_x0_xc(classe_exposition)) return is_section_ba ? loc_ouverture_03 : loc_ouverture_02;
  if (loc_exposition_xd_xs(classe_exposition) && is_section_ba) return loc_ouverture_02;
  return vek_par_double_non_renseigne;
}

double vek_plafond_fatigue_acier(bool is_critere_fatigue_simplifie) {
  // 1e10 is large enough that std::min in vek_sigma_lim_els_acier picks the other term, so it
  // means no ceiling. With fyk = 500 and the 0.8 factor, the limit is 300 with the criterion and
  // 400 without it.
  return is_critere_fatigue_simplifie ? 300.0 : 1e10;
}

double vek_coefficient_contrainte_caracteristique_acier(int categorie_zone_section) {
  return categorie_zone_section == 2 ? double(2.0f / 3.0f) : double(0.8f);
}

double vek_sigma_lim_els_acier(double fyk, int categorie_zone_section, bool is_critere_fatigue_simplifie) {
  return std::min(vek_coefficient_contrainte_caracteristique_acier(categorie_zone_section) * fyk,
                  vek_plafond_fatigue_acier(is_critere_fatigue_simplifie));
}

double vek_sigma_lim_fissuration_acier(double sigma, double ouverture_fissure) {
  if (!est_renseigne_double(ouverture_fissure)) return sigma;
  // An opening of 0.0003 allows 300 and 0.0002 allows 200, so a stress of 400 drops to one of
  // these.
  return std::min(sigma, 1e6 * ouverture_fissure);
}

double vek_coefficient_partiel_acier_ec(int type_situation) {
  return type_situation == 4 || type_situation == 5 ? 1.0 : double(1.15f);
}

vek_coefficients_classe_acier vek_coefficients_classe_acier_ec(int type_acier) {
  const double c = vek_par_coefficient_deformation_adm_acier;
  switch (type_acier) {
    case vek_par_type_acier_ec_a:
      return {double(1.05f), c, double(0.025f)};
    case vek_par_type_acier_ec_b:
      return {double(1.08f), c, double(0.05f)};
    case vek_par_type_acier_ec_c:
      return {double(1.15f), c, double(0.075f)};
    default:
      vek_assert(false, loc_cas_impossible);
      return {};
  }
}

double vek_sigma_lim_traction_precontrainte(int type_situation, double fp0_1k, double fpk) {
  // With fp0_1k = 1600 and fpk = 1860 this takes min(1392, 1432.2) = 1392. In the other situations
  // fp0_1k plays no part and the limit is 1488.
  if (type_situation == 3) return std::min(double(0.87f) * fp0_1k, double(0.77f) * fpk);
  return double(0.8f) * fpk;
}

double vek_module_elasticite_precontrainte(int type_precontrainte) {
  switch (type_precontrainte) {
    case vek_par_type_cable_toron:
      return 195000.0;
    case vek_par_type_cable_fil:
    case vek_par_type_cable_barre:
      return 205000.0;
    default:
      vek_assert(false, loc_cas_impossible);
      return 0.0;
  }
}

double vek_epsilon_rupture_acier_charpente(double fy, double module_elasticite) {
  // fy = 235 and a modulus of 210000 give about 0.0168, fifteen times the yield strain.
  return 15.0 * fy / module_elasticite;
}
