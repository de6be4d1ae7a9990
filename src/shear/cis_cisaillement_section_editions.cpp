// Shear section: its results in the note, the junction points and walls as
// given, then the characteristics and the per-wall sectorial coordinates and
// unit flows; the tables as bullet lists of fixed-width lines in the text note,
// as tables in the HTML note.
// Calls the note writer (5), the tables of the shear listings and the number
// texts of the reader (1).
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "note/utl_02_ecriture_resu.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_utilit.hpp"
#include "shear/cis_classe_cisaillement_section.hpp"
#include "shear/cis_utilit.hpp"

namespace {

// A table value: fixed notation, 4 decimals, right-justified in 14 characters.
std::string loc_valeur(double v) { return ajuster_droite(vek_chaine_flux(v).vue()); }

// A place in a table: as a value, wider when the number needs more.
std::string loc_place(double v) { return ajuster_droite(vek_champ_place(v, vek_par_lg_format_flux)); }

// A table number: the integer right-justified in 8 characters (a longer one
// keeps its first 8 characters).
std::string loc_numero(int n) { return ajuster_droite(vek_chaine_numerique_entier_ajuste(n, 8)); }

// How a characteristic is written (see loc_champ_caracteristique).
enum class loc_forme { generale, fixe, place };

// A label of 44 characters and its value in a field of 15.
struct loc_caracteristique {
  const char* libelle;
  double valeur;
  double arrondi;  // below it such a value is rounding of a zero; 0 for a value never zero by rounding
  loc_forme forme;
};

// The value field of a characteristic: five significant digits ("(G15.5)")
// for the torsion constant and for every value of magnitude below 1 (the
// inertias of a rolled section in m4 and m6 would read 0.0000 with four
// decimals), fixed notation with four decimals ("(F12.4)") otherwise, a
// place in as many characters as it needs (vek_champ_place). A value
// below its rounding is a zero (the centroid and shear centre of a symmetric
// section at 1e-16 m, or at 1e-11 m when its walls lie 1E5 m from the origin;
// K1 = Kt - K0 of an open one at 1e-19 m4) and is printed as 0, not as five
// digits of noise.
std::string loc_champ_caracteristique(const loc_caracteristique& c) {
  const bool arrondi = std::isfinite(c.arrondi) && std::fabs(c.valeur) < c.arrondi;
  const double v = arrondi ? 0.0 : c.valeur;
  if (c.forme == loc_forme::generale || std::fabs(v) < 1.0) return vek_chaine_numerique_double(v).str();
  if (c.forme == loc_forme::place) return vek_champ_place(v, vek_par_lg_format_geometrique);
  return vek_chaine_numerique_geometrique(v).str();
}

}  // namespace

void cis_cisaillement_section::cis_editer_parois_minces(const chaine<vek_par_lg_nom>& le_nom_section) const {
  const std::string nom(le_nom_section.trim());
  utl_02_ecrire_titre("Points de jonction parois equivalentes - section " + nom, 3);
  cis_tableau_colonnes points("      point(*)       Coordonnee   Y               Z ",
                              {"point(*)", "Coordonnee Y", "Z"});
  for (int i = 1; i <= m_nb_points_jonction; ++i) {
    const cis_point_jonction_parois& p = m_les_points_jonction[i - 1];
    points.ajouter_ligne({{0, loc_numero(p.m_no_externe_point)}, {11, loc_place(p.m_y)}, {2, loc_place(p.m_z)}});
  }
  points.ecrire();
  utl_02_ecrire_titre("Connectivite et epaisseurs parois equivalentes - section " + nom, 3);
  cis_tableau_colonnes parois("      Paroi(*)    Numero point ori.           Ext.    Epaisseur ori.         ext. ",
                              {"Paroi(*)", "Numero point ori.", "Ext.", "Epaisseur ori.", "ext."});
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = m_les_parois[j - 1];
    parois.ajouter_ligne({{0, loc_numero(w.m_no_externe_paroi)},
                          {14, loc_numero(w.m_pt_point_debut_paroi->m_no_externe_point)},
                          {7, loc_numero(w.m_pt_point_fin_paroi->m_no_externe_point)},
                          {3, loc_valeur(w.m_epaisseur_debut_paroi)},
                          {2, loc_valeur(w.m_epaisseur_fin_paroi)}});
  }
  parois.ecrire();
}

void cis_cisaillement_section::cis_editer_caracteristiques_parois_minces(
    std::string_view /*titre*/, const chaine<vek_par_lg_nom>& le_nom_section) const {
  utl_02_ecrire_titre("Caracteristiques cisaillement - section " + std::string(le_nom_section.trim()), 3);
  // The rounding of each kind of value: a place is known to cis_arrondi_place,
  // the principal angle to what a product of inertia at its rounding turns;
  // any other value to arrondi_relatif of its scale, from the section's
  // extent l and area A (the size of the terms whose sums make it): A for a
  // shear area, A l2 for an inertia, K1 and Ipt, A l4 for Iw. K0 and Kt, sums
  // of positive terms and a positive pivot, are never zero by rounding.
  const double l = m_etendue;
  const double place = cis_arrondi_place();
  const double aire = arrondi_relatif * m_ax_curv_final;
  const double inertie = arrondi_relatif * cis_echelle_inertie();
  const double sectorielle = inertie * l * l;
  // The principal angle (degrees) that a product of inertia at its rounding
  // makes with the principal inertias: a smaller one is no turn of the axes.
  const double angle = 180.0 / 3.141592653589793 * cis_arrondi_produit_inertie() /
                       std::fabs(m_i_z_principal_curv_final - m_i_y_principal_curv_final);
  const loc_caracteristique caracteristiques[] = {
      {"Centre gravite (*)                  - Ycg : ", m_y_cg_curv_final, place, loc_forme::place},
      {"Centre gravite (*)                  - Zcg : ", m_z_cg_curv_final, place, loc_forme::place},
      {"Angle axe Y principal (*) (deg)     - Al  : ", m_angle_alpha_curv_final, angle, loc_forme::fixe},
      {"Inertie Principale (*)              - IY  : ", m_i_y_principal_curv_final, inertie, loc_forme::fixe},
      {"Inertie Principale (*)              - IZ  : ", m_i_z_principal_curv_final, inertie, loc_forme::fixe},
      {"Centre Torsion en repere principal  - Y   : ", m_centre_torsion_rep_principal_curv_final_y, place,
       loc_forme::place},
      {"Centre Torsion en repere principal  - Z   : ", m_centre_torsion_rep_principal_curv_final_z, place,
       loc_forme::place},
      {"Centre Torsion en repere initial    - Y   : ", m_centre_torsion_rep_travail_y, place, loc_forme::place},
      {"Centre Torsion en repere initial    - Z   : ", m_centre_torsion_rep_travail_z, place, loc_forme::place},
      {"Section reduite principale          - AY  : ", m_section_reduite_effort_tranchant_y, aire, loc_forme::fixe},
      {"Section reduite principale          - AZ  : ", m_section_reduite_effort_tranchant_z, aire, loc_forme::fixe},
      {"Inertie Torsion Totale              - Kt  : ", m_inertie_torsion_totale, 0.0, loc_forme::generale},
      {"Inertie Torsion Antisymetrique      - K0  : ", m_inertie_torsion_antisymetrique_k0, 0.0, loc_forme::fixe},
      {"Inertie Torsion Symetrique          - K1  : ", m_inertie_torsion_fermee_k1, inertie, loc_forme::fixe},
      {"Inertie Sectorielle principale      - Iw  : ", m_inertie_sectorielle, sectorielle, loc_forme::fixe},
      {"Inertie Polaire Tangente            - Ipt : ", m_inertie_polaire_tangente, inertie, loc_forme::fixe},
  };
  utl_02_debut_puce();
  for (const loc_caracteristique& c : caracteristiques) utl_02_ecrire_puce(c.libelle + loc_champ_caracteristique(c));
  utl_02_fin_puce();
  utl_02_ecrire_note(
      " (*)  - Il s agit ici des valeurs obtenues par int\xE9gration curviligne le long des parois :  Ces valeurs  "
      "different donc l\xE9g\xE8rement de celles calcul\xE9" "es par int\xE9gration surfacique sous sollicitations "
      "normales");

  utl_02_ecrire_titre("Aires sectorielles par parois", 3);
  cis_tableau_colonnes aires("      Paroi(*)    As ori.         As ext ", {"Paroi(*)", "As ori.", "As ext"});
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = m_les_parois[j - 1];
    aires.ajouter_ligne({{0, loc_numero(w.m_no_externe_paroi)},
                         {2, loc_valeur(w.m_pt_point_debut_paroi->m_aire_sectorielle_principale)},
                         {2, loc_valeur(w.m_pt_point_fin_paroi->m_aire_sectorielle_principale)}});
  }
  aires.ecrire();
  utl_02_ecrire_texte("(*) : L\xE9gende");
  utl_02_debut_puce();
  utl_02_ecrire_puce(" As           : Aire sectorielle principale \xE0 l'origine et \xE0 l'extremite de la paroi");
  utl_02_fin_puce();

  utl_02_ecrire_titre("Flux et contraintes unitaires", 3);
  cis_tableau_colonnes flux(
      "      Paroi(*)  Flux Y ori          ext         Flux Z ori            ext        Flux torsion        Tau 2",
      {"Paroi(*)", "Flux Y ori", "ext", "Flux Z ori", "ext", "Flux torsion", "Tau 2"});
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = m_les_parois[j - 1];
    std::vector<std::pair<std::size_t, std::string>> champs{{0, loc_numero(w.m_no_externe_paroi)}};
    for (const double v : {w.m_flux_cisaillement_ori_orth_z, w.m_flux_cisaillement_ext_orth_z,
                           w.m_flux_cisaillement_ori_orth_y, w.m_flux_cisaillement_ext_orth_y, w.m_flux_torsion,
                           w.m_contrainte_torsion_antisymetrique_tau_2})
      champs.emplace_back(2, loc_valeur(v));
    flux.ajouter_ligne(champs);
  }
  flux.ecrire();
  utl_02_ecrire_texte("(*) : L\xE9gende");
  utl_02_debut_puce();
  utl_02_ecrire_puce(
      " Flux         : Flux unitaire de cisaillement selon Y ou Z principal \xE0 l origine et \xE0 l'extremite de la "
      "paroi");
  utl_02_ecrire_puce(" Flux torsion : Flux de torsion unitaire  dans la paroi");
  utl_02_ecrire_puce(" Tau 2        : contrainte maximale  de cisaillement antisymetrique de torsion dans la paroi ");
  utl_02_fin_puce();
}
