// Shear section: one load case (two shear forces and a torque) brought to the
// principal frame and the shear centre, the shear stresses at both ends of
// every wall, and their chapter of the note.
// Calls the note writer (5) and the number texts of the reader (1).
#include <algorithm>
#include <cmath>
#include <string>

#include "note/utl_02_ecriture_resu.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_utilit.hpp"
#include "shear/cis_cisaillement_section_interne.hpp"

namespace {

// A value in 14 characters, right-justified.
std::string loc_valeur(double v) { return ajuster_droite(vek_chaine_flux(v).vue()); }

// A bullet list of items, each a label followed by a right-justified value.
void loc_liste_valeurs(std::initializer_list<std::pair<const char*, double>> items) {
  utl_02_debut_puce();
  for (const auto& [libelle, valeur] : items) utl_02_ecrire_puce(std::string(libelle) + loc_valeur(valeur));
  utl_02_fin_puce();
}

}  // namespace

void cis_cisaillement_section::cis_calcul_et_edition_contraintes_sous_chargements(std::string_view titre,
                                                                                  bool repere_brut, double ty,
                                                                                  double tz, double cg) {
  // Forces along the principal axes and torque about the centroid; forces
  // given in the working frame act at its origin.
  const double c = m_cos_alpha_curv_final;
  const double s = m_sin_alpha_curv_final;
  double f_y = ty;
  double f_z = tz;
  double c_g = cg;
  if (!repere_brut) {
    f_y = c * ty + s * tz;
    f_z = c * tz - s * ty;
    c_g = cg + ty * m_z_cg_curv_final - tz * m_y_cg_curv_final;
  }
  // Torque about the shear centre.
  const double c_c =
      c_g + m_centre_torsion_rep_principal_curv_final_z * f_y - m_centre_torsion_rep_principal_curv_final_y * f_z;

  utl_02_ecrire_titre(std::string("Resultats cisaillement sous sollicitations - ") + std::string(titre), 3);
  utl_02_ecrire_titre("Efforts appliques", 4);
  if (!repere_brut) {
    utl_02_ecrire_texte(" Sollicitations en repere g\xE9om\xE9trique :");
    loc_liste_valeurs({{"Fy =", ty}, {"Fz =", tz}, {"C  =", cg}});
  }
  utl_02_ecrire_texte(" Sollicitations en repere brut(*) :");
  loc_liste_valeurs({{"Fy =", f_y}, {"Fz =", f_z}, {"Cg =", c_g}, {"Cc =", c_c}});
  utl_02_ecrire_texte("(*) : L\xE9gende");
  utl_02_debut_puce();
  utl_02_ecrire_puce(" cg           : couple de torsion  au centre de gravite");
  utl_02_ecrire_puce(" cc           : couple de torsion  au centre de torsion");
  utl_02_fin_puce();
  utl_02_ecrire_titre("Contraintes de cisaillement", 4);
  utl_02_ecrire_texte(
      "      Paroi     tau moyen ori.          ext.     tau antisymetrique  tau max(**) ori.        ext.");

  m_tau_maximal = 0.0;
  int no_paroi_max = vek_par_integer_non_renseigne;
  utl_02_debut_puce();
  for (int j = 1; j <= m_nb_parois; ++j) {
    cis_paroi& w = cis_int_paroi(*this, j);
    const double fc = w.m_flux_torsion;
    // Mean stresses at both ends, open-wall torsion stress.
    const double tau_o =
        (c_c * fc + f_y * w.m_flux_cisaillement_ori_orth_z + f_z * w.m_flux_cisaillement_ori_orth_y) /
        w.m_epaisseur_debut_paroi;
    const double tau_x =
        (c_c * fc + f_y * w.m_flux_cisaillement_ext_orth_z + f_z * w.m_flux_cisaillement_ext_orth_y) /
        w.m_epaisseur_fin_paroi;
    const double tau_a = c_c * w.m_contrainte_torsion_antisymetrique_tau_2;
    w.m_tau_maximal_debut_paroi = std::fabs(tau_a) + std::fabs(tau_o);
    w.m_tau_maximal_fin_paroi = std::fabs(tau_a) + std::fabs(tau_x);
    m_tau_maximal = std::max({m_tau_maximal, std::fabs(w.m_tau_maximal_debut_paroi),
                              std::fabs(w.m_tau_maximal_fin_paroi)});
    // Ties go to the last wall that reaches the maximum.
    if (m_tau_maximal == w.m_tau_maximal_debut_paroi || m_tau_maximal == w.m_tau_maximal_fin_paroi)
      no_paroi_max = w.m_no_externe_paroi;
    utl_02_ecrire_puce(ajuster_droite(vek_chaine_numerique_entier_ajuste(w.m_no_externe_paroi, 8)) + "   " +
                       loc_valeur(tau_o) + "   " + loc_valeur(tau_x) + "   " + loc_valeur(tau_a) + "       " +
                       loc_valeur(w.m_tau_maximal_debut_paroi) + " " + loc_valeur(w.m_tau_maximal_fin_paroi));
  }
  utl_02_fin_puce();
  utl_02_ecrire_texte(" ");
  utl_02_ecrire_texte(std::string("    ==> Contrainte tangente maximale(**) :") +
                      std::string(vek_chaine_flux(m_tau_maximal).vue()) + " Pour la paroi:" +
                      std::string(vek_chaine_numerique_entier(no_paroi_max).trim()));
  utl_02_ecrire_texte("(**)");
  utl_02_debut_puce();
  utl_02_ecrire_puce(" - les contraintes tangentes  max sont calcul\xE9" "es en valeur absolue");
  utl_02_fin_puce();
}
