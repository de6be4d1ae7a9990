// Shear section: its results in the note, the junction points and walls as
// given, then the characteristics and the per-wall sectorial coordinates and
// unit flows, as bullet lists of fixed-width lines.
// Calls the note writer (5) and the number texts of the reader (1).
#include <string>

#include "note/utl_02_ecriture_resu.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_utilit.hpp"
#include "shear/cis_classe_cisaillement_section.hpp"

namespace {

// A table value: fixed notation, 4 decimals, right-justified in 14 characters.
std::string loc_valeur(double v) { return ajuster_droite(vek_chaine_flux(v).vue()); }

// A table number: the integer right-justified in 8 characters (a longer one
// keeps its first 8 characters).
std::string loc_numero(int n) { return ajuster_droite(vek_chaine_numerique_entier_ajuste(n, 8)); }

std::string loc_blancs(std::size_t n) { return std::string(n, ' '); }

// A label of 44 characters and its value in a field of 15.
struct loc_caracteristique {
  const char* libelle;
  double valeur;
  bool generale;  // "(G15.5)"; otherwise fixed notation "(F12.4)"
};

}  // namespace

void cis_cisaillement_section::cis_editer_parois_minces(const chaine<vek_par_lg_nom>& le_nom_section) const {
  const std::string nom(le_nom_section.trim());
  utl_02_ecrire_titre("Points de jonction parois equivalentes - section " + nom, 3);
  utl_02_ecrire_texte("      point(*)       Coordonnee   Y               Z ");
  utl_02_debut_puce();
  for (int i = 1; i <= m_nb_points_jonction; ++i) {
    const cis_point_jonction_parois& p = m_les_points_jonction[i - 1];
    utl_02_ecrire_puce(loc_numero(p.m_no_externe_point) + loc_blancs(11) + loc_valeur(p.m_y) + loc_blancs(2) +
                       loc_valeur(p.m_z));
  }
  utl_02_fin_puce();
  utl_02_ecrire_titre("Connectivite et epaisseurs parois equivalentes - section " + nom, 3);
  utl_02_ecrire_texte("      Paroi(*)    Numero point ori.           Ext.    Epaisseur ori.         ext. ");
  utl_02_debut_puce();
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = m_les_parois[j - 1];
    utl_02_ecrire_puce(loc_numero(w.m_no_externe_paroi) + loc_blancs(14) +
                       loc_numero(w.m_pt_point_debut_paroi->m_no_externe_point) + loc_blancs(7) +
                       loc_numero(w.m_pt_point_fin_paroi->m_no_externe_point) + loc_blancs(3) +
                       loc_valeur(w.m_epaisseur_debut_paroi) + loc_blancs(2) + loc_valeur(w.m_epaisseur_fin_paroi));
  }
  utl_02_fin_puce();
}

void cis_cisaillement_section::cis_editer_caracteristiques_parois_minces(
    std::string_view /*titre*/, const chaine<vek_par_lg_nom>& le_nom_section) const {
  utl_02_ecrire_titre("Caracteristiques cisaillement - section " + std::string(le_nom_section.trim()), 3);
  const loc_caracteristique caracteristiques[] = {
      {"Centre gravite (*)                  - Ycg : ", m_y_cg_curv_final, false},
      {"Centre gravite (*)                  - Zcg : ", m_z_cg_curv_final, false},
      {"Angle axe Y principal (*) (deg)     - Al  : ", m_angle_alpha_curv_final, false},
      {"Inertie Principale (*)              - IY  : ", m_i_y_principal_curv_final, false},
      {"Inertie Principale (*)              - IZ  : ", m_i_z_principal_curv_final, false},
      {"Centre Torsion en repere principal  - Y   : ", m_centre_torsion_rep_principal_curv_final_y, false},
      {"Centre Torsion en repere principal  - Z   : ", m_centre_torsion_rep_principal_curv_final_z, false},
      {"Centre Torsion en repere initial    - Y   : ", m_centre_torsion_rep_travail_y, false},
      {"Centre Torsion en repere initial    - Z   : ", m_centre_torsion_rep_travail_z, false},
      {"Section reduite principale          - AY  : ", m_section_reduite_effort_tranchant_y, false},
      {"Section reduite principale          - AZ  : ", m_section_reduite_effort_tranchant_z, false},
      {"Inertie Torsion Totale              - Kt  : ", m_inertie_torsion_totale, true},
      {"Inertie Torsion Antisymetrique      - K0  : ", m_inertie_torsion_antisymetrique_k0, false},
      {"Inertie Torsion Symetrique          - K1  : ", m_inertie_torsion_fermee_k1, false},
      {"Inertie Sectorielle principale      - Iw  : ", m_inertie_sectorielle, false},
      {"Inertie Polaire Tangente            - Ipt : ", m_inertie_polaire_tangente, false},
  };
  utl_02_debut_puce();
  for (const loc_caracteristique& c : caracteristiques)
    utl_02_ecrire_puce(std::string(c.libelle) + (c.generale ? vek_chaine_numerique_double(c.valeur).str()
                                                            : vek_chaine_numerique_geometrique(c.valeur).str()));
  utl_02_fin_puce();
  utl_02_ecrire_note(
      " (*)  - Il s agit ici des valeurs obtenues par int\xE9gration curviligne le long des parois :  Ces valeurs  "
      "different donc l\xE9g\xE8rement de celles calcul\xE9" "es par int\xE9gration surfacique sous sollicitations "
      "normales");

  utl_02_ecrire_titre("Aires sectorielles par parois", 3);
  utl_02_ecrire_texte("      Paroi(*)    As ori.         As ext ");
  utl_02_debut_puce();
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = m_les_parois[j - 1];
    utl_02_ecrire_puce(loc_numero(w.m_no_externe_paroi) + loc_blancs(2) +
                       loc_valeur(w.m_pt_point_debut_paroi->m_aire_sectorielle_principale) + loc_blancs(2) +
                       loc_valeur(w.m_pt_point_fin_paroi->m_aire_sectorielle_principale));
  }
  utl_02_fin_puce();
  utl_02_ecrire_texte("(*) : L\xE9gende");
  utl_02_debut_puce();
  utl_02_ecrire_puce(" As           : Aire sectorielle principale \xE0 l'origine et \xE0 l'extremite de la paroi");
  utl_02_fin_puce();

  utl_02_ecrire_titre("Flux et contraintes unitaires", 3);
  utl_02_ecrire_texte(
      "      Paroi(*)  Flux Y ori          ext         Flux Z ori            ext        Flux torsion        Tau 2");
  utl_02_debut_puce();
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = m_les_parois[j - 1];
    std::string ligne = loc_numero(w.m_no_externe_paroi);
    for (const double v : {w.m_flux_cisaillement_ori_orth_z, w.m_flux_cisaillement_ext_orth_z,
                           w.m_flux_cisaillement_ori_orth_y, w.m_flux_cisaillement_ext_orth_y, w.m_flux_torsion,
                           w.m_contrainte_torsion_antisymetrique_tau_2})
      ligne += loc_blancs(2) + loc_valeur(v);
    utl_02_ecrire_puce(ligne);
  }
  utl_02_fin_puce();
  utl_02_ecrire_texte("(*) : L\xE9gende");
  utl_02_debut_puce();
  utl_02_ecrire_puce(
      " Flux         : Flux unitaire de cisaillement selon Y ou Z principal \xE0 l origine et \xE0 l'extremite de la "
      "paroi");
  utl_02_ecrire_puce(" Flux torsion : Flux de torsion unitaire  dans la paroi");
  utl_02_ecrire_puce(" Tau 2        : contrainte maximale  de cisaillement antisymetrique de torsion dans la paroi ");
  utl_02_fin_puce();
}
