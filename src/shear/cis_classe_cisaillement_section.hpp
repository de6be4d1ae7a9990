// The thin-walled section that one shear analysis works on: its junction
// points and walls (owned by value), the packed matrices of its two linear
// systems and every result: properties and principal frame, shear centre,
// reduced shear areas, torsion constants, sectorial characteristics, unit
// flows and the wall stresses of the last load case.
//
// Use: cis_creer_section, cis_set_point_jonction for every point then
// cis_set_paroi for every wall, m_inerties_ecrites where the section as
// written is known, cis_calcul_cisaillement_torsion, then any
// number of load cases (cis_calcul_et_edition_contraintes_sous_chargements),
// and cis_detruire_section, always, at the end (also when never created).
//
// The symmetric matrices are stored by their profile, their rows and columns
// numbered so that the profile stays narrow (cis_matrice_profil).
//
// Once analysed, the section writes its results to the note (the wall listing
// and the characteristics) and draws them, one result over every wall, into
// SVG files of the drawing directory.
//
// Calls the container's fatal check and warnings (2), the note writer and the
// SVG library (5), the number texts and file names of the reader (1), the
// store's decision of the principal axes (3) and the platform.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "mechanics/store/sc2_axes_principaux.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"
#include "shear/cis_classe_paroi.hpp"
#include "shear/cis_classe_point_jonction_parois.hpp"
#include "shear/cis_matrice_profil.hpp"

// The loads of a load case in the principal frame: forces along the principal
// axes Y and Z, torque about the centroid and about the shear centre.
struct cis_efforts_principaux {
  double f_y, f_z, c_g, c_c;
};

// What became of a load case: its stresses computed and written, or the case
// refused with nothing written, for a shear force along the principal axis
// `axe` (coordonnees_y or coordonnees_z of cis_cisaillement_section) that the
// walls cannot carry, or for a force or a stress that would not be finite.
struct cis_issue_chargement {
  enum class refus { aucun, effort_sans_inertie, non_fini };
  refus refus_cas = refus::aucun;
  int axe = 0;  // for effort_sans_inertie only
};

class cis_cisaillement_section {
 public:
  // Direction of a unit shear force: along the principal Y axis (coordinate Y,
  // inertia I_Z) or along the principal Z axis (coordinate Z, inertia I_Y).
  static constexpr int coordonnees_y = 1;
  static constexpr int coordonnees_z = 2;
  // A characteristic that is zero in theory (the inertia of a flat section
  // across it, K1 of an open one) is left with rounding of the sums that make
  // it: below this fraction of its scale for the section it is a zero.
  static constexpr double arrondi_relatif = 1e-12;
  // Relative rounding of a number read in single precision, as the commands
  // read forces and coordinates.
  static constexpr double arrondi_lecture = 0x1p-24;
  // What a place of the section may be off by, relative to the walls' largest
  // coordinate.
  static constexpr double arrondi_place = cis_arrondi_coordonnee;

  cis_cisaillement_section() = default;
  // The walls' links refer into the section's own point array: no copy.
  cis_cisaillement_section(const cis_cisaillement_section&) = delete;
  cis_cisaillement_section& operator=(const cis_cisaillement_section&) = delete;
  // A moved section keeps its arrays where they are, so the links stay valid.
  cis_cisaillement_section& operator=(cis_cisaillement_section&&) = default;

  int m_nb_parois = 0;           // m
  int m_nb_points_jonction = 0;  // n
  std::unique_ptr<cis_point_jonction_parois[]> m_les_points_jonction;  // 1..n at [0..n-1]
  std::unique_ptr<cis_paroi[]> m_les_parois;                          // 1..m at [0..m-1]
  // The section's size and place, from the ends of its walls: its extent l,
  // the larger of its spans in y and z, the largest magnitude of their
  // coordinates, and the middle of their box (working frame, m).
  double m_etendue = vek_par_double_non_renseigne;
  double m_coordonnee_maximale = vek_par_double_non_renseigne;
  std::array<double, 2> m_centre_boite{vek_par_double_non_renseigne, vek_par_double_non_renseigne};
  // Sums over the walls about the middle of their box, axes parallel to the
  // working frame: A, int z dA, int y dA, int z2 dA, int yz dA, int y2 dA (m2,
  // m3, m3, m4, m4, m4). About a point of the section, the centroidal moments
  // drawn from them keep their precision wherever the section lies.
  std::array<double, 6> m_caracteristiques_section_np_curv{
      vek_par_double_non_renseigne, vek_par_double_non_renseigne, vek_par_double_non_renseigne,
      vek_par_double_non_renseigne, vek_par_double_non_renseigne, vek_par_double_non_renseigne};
  // The second moments of the section as written (cis_inerties_ecrites: the
  // walls at their ends' places as written, those a morphology derives from
  // its contours as written), given before the analysis; they decide the
  // principal axes. Unset, the walls' own as read decide them.
  std::optional<sc2_inerties_centrales> m_inerties_ecrites;
  double m_ax_curv_final = vek_par_double_non_renseigne;     // area, m2
  double m_y_cg_curv_final = vek_par_double_non_renseigne;   // centroid, working frame, m
  double m_z_cg_curv_final = vek_par_double_non_renseigne;
  double m_angle_alpha_curv_final = vek_par_double_non_renseigne;  // working y to principal Y, degrees
  double m_cos_alpha_curv_final = vek_par_double_non_renseigne;
  double m_sin_alpha_curv_final = vek_par_double_non_renseigne;
  double m_i_y_principal_curv_final = vek_par_double_non_renseigne;  // I_Y = int Z2 dA, m4
  double m_i_z_principal_curv_final = vek_par_double_non_renseigne;  // I_Z = int Y2 dA, m4
  double m_section_reduite_effort_tranchant_y = vek_par_double_non_renseigne;  // A_Y, force along Y, m2
  double m_section_reduite_effort_tranchant_z = vek_par_double_non_renseigne;  // A_Z, force along Z, m2
  double m_centre_torsion_rep_travail_y = vek_par_double_non_renseigne;  // shear centre, working frame, m
  double m_centre_torsion_rep_travail_z = vek_par_double_non_renseigne;
  double m_centre_torsion_rep_principal_curv_final_y = vek_par_double_non_renseigne;  // principal frame, m
  double m_centre_torsion_rep_principal_curv_final_z = vek_par_double_non_renseigne;
  double m_inertie_torsion_totale = vek_par_double_non_renseigne;              // K_t, m4
  double m_inertie_torsion_antisymetrique_k0 = vek_par_double_non_renseigne;  // K_0 = sum int t3/3 ds, m4
  double m_inertie_torsion_fermee_k1 = vek_par_double_non_renseigne;         // K_1 = K_t - K_0, m4
  double m_inertie_polaire_tangente = vek_par_double_non_renseigne;          // I_pt = sum t rho2 L, m4
  double m_inertie_sectorielle = vek_par_double_non_renseigne;               // I_w = int w2 t ds, m6
  double m_lambda_nn = vek_par_double_non_renseigne;  // torsion unknown for a unit torque, -1/K_t
  // Row and column in both matrices of each point 1..n-1 (point n has none in
  // the shear matrix; row n of the torsion matrix is the rate of twist's).
  std::vector<int> m_position_profil;
  cis_matrice_profil m_matrice_symetrique_cisaillement;  // order n-1, then its factor
  cis_matrice_profil m_matrice_symetrique_torsion;       // order n, then its factor
  std::unique_ptr<double[]> m_inv_diagonale_matrice_d;          // 1..m: wall conductances
  // Largest values of the section over its walls and points (they scale its
  // result drawings); the two tau maxima are those of the last load case.
  double m_aire_sectorielle_maximale = 0.0;
  double m_flux_maximal_fy = 0.0;
  double m_flux_maximal_fz = 0.0;
  double m_flux_maximal_t = 0.0;
  double m_tau_maximal = 0.0;  // largest stress along the walls, inner peaks included
  double m_tau_maximal_extremites = 0.0;  // largest wall-end stress (scales the drawing)

  // --- Lifecycle.
  // Starts a section from nothing: every result unset and every maximum 0,
  // whatever an earlier section left; allocates the points and walls (at
  // their defaults) and the wall conductances (the matrices take their
  // profile from the walls, in the analysis). A second creation without
  // destruction stops the run.
  void cis_creer_section(int nb_parois, int nb_points_jonction);
  // Copies the point into slot ix_point_jonction (from 1).
  void cis_set_point_jonction(int ix_point_jonction, const cis_point_jonction_parois& le_point_jonction);
  // Copies the wall into slot ix_paroi and binds its links to the section's
  // points at its two positions; its start point must have been set.
  void cis_set_paroi(int ix_paroi, const cis_paroi& la_paroi);
  // Borrowed pointers into the section, valid until its destruction.
  cis_point_jonction_parois* cis_get_pt_point_jonction(int ix_point_jonction);
  cis_paroi* cis_get_pt_paroi(int ix_paroi);
  // Frees what is allocated; counts back to 0; results and maxima kept.
  void cis_detruire_section();

  // --- The analysis, in its order of calls.
  // Refuses walls that cannot be analysed and walls that do not form one
  // connected set (a warning on the console, erreur_connexite set, nothing
  // computed); otherwise computes everything below. A matrix that cannot be
  // factorised (its pivot named) and a characteristic that is not finite
  // ("Erreur de calcul du Cisaillement/torsion : caracteristiques non
  // finies") are command errors, erreur_connexite set.
  void cis_calcul_cisaillement_torsion(bool& erreur_connexite);
  // Every characteristic of the section, of its walls and points is finite.
  bool cis_caracteristiques_finies() const;
  // The scale of a second moment of the analysed section, A l2 (m4).
  double cis_echelle_inertie() const;
  // Below this a place of the analysed section (m: its centroid, its shear
  // centre) is rounding of a zero: arrondi_relatif of its extent, or
  // arrondi_place of its largest coordinate, whichever is larger.
  double cis_arrondi_place() const;
  // A second moment that is rounding of a zero (below arrondi_relatif of
  // A l2): a principal inertia that carries no shear flow, and the note
  // prints 0.
  bool cis_inertie_nulle(double inertie) const;
  // Below this a product of inertia (m4) is rounding of a zero, and leaves
  // the principal axes on the walls' axes: A l times cis_arrondi_place, what
  // the walls' ends known to that place can make of it (arrondi_relatif of
  // A l2 near the origin; 2^-50 M A l where the ends' coordinates reach M).
  double cis_arrondi_produit_inertie() const;
  // The second moments iy, iz and iyz (m4) about the centroid with what
  // bounds their rounding in this section (its area, extent and largest
  // coordinate), for the decision of the principal axes.
  sc2_inerties_centrales cis_inerties_centrales(double iy, double iz, double iyz) const;
  // No wall, a wall of zero or undefined length, a thickness not positive: one
  // warning each, erreur set.
  void cis_verification_geometrie_parois(bool& erreur);
  void cis_verification_connexite_section_a_parois(bool& erreur_connexite);
  // Properties, principal frame, wall lengths and principal coordinates of the points.
  void cis_passage_au_repere_principal_curv_final();
  // The extent, largest coordinate and box middle of the walls' ends; wall
  // types and final thicknesses; the six sums about the box middle.
  void cis_calcul_caracteristiques_np_section();
  // Area, centroid, principal angle and inertias from the six sums.
  void cis_calcul_inerties_principales_curvilignes();
  // Conductances, K_0, shear matrix and its factor, start flows and shear
  // centre for each principal direction, reduced shear areas. A matrix that
  // cannot be factorised is a command error (erreur set, nothing more done).
  void cis_calcul_caracteristiques_cisaillement_parois_minces(bool& erreur);
  // Start flows of one direction (ix_y_z) and the shear-centre coordinate yz_ct.
  void cis_calcul_inconnues_cisaillement(int ix_y_z, double inertie_principale, double& yz_ct);
  // Reduced shear area of one direction, ai its inertia.
  void cis_calcul_sections_reduites(int ix_y_z, double ai, double& section_reduite);
  // Torsion system under a unit torque: torsion flows, unknowns of the points,
  // lambda_nn. A matrix that cannot be factorised is a command error (erreur
  // set, nothing more done).
  void cis_calcul_caracteristiques_torsion_parois_minces(bool& erreur);
  // Final unit shear flows, open-wall torsion stress, K_t and K_1.
  void cis_calcul_flux_unitaires_finaux_parois_minces();
  // Principal sectorial coordinates of the points, I_w and I_pt.
  void cis_calcul_caracteristiques_sectorielles();

  // --- One load case: forces ty, tz and torque cg in the working frame at its
  // origin (repere_brut false) or in the principal frame at the centroid
  // (true).
  // The loads in the principal frame.
  cis_efforts_principaux cis_efforts_dans_repere_principal(bool repere_brut, double ty, double tz,
                                                           double cg) const;
  // The wall stresses, written to the note under `titre`. The case is
  // refused, nothing written, when the forces put a shear force along a
  // principal axis whose inertia for it (I_Z for a force along Y, I_Y along
  // Z) is below the least that carries a flow (that axis handed back; a
  // component at the size of rounding of the given forces is no force), or
  // else when a force or a stress would not be finite.
  cis_issue_chargement cis_calcul_et_edition_contraintes_sous_chargements(std::string_view titre, bool repere_brut,
                                                                          double ty, double tz, double cg);

  // --- Output of the analysed section.
  // The junction points (number, coordinates) and the walls (number, end
  // points, given end thicknesses) as bullet lists of fixed-width lines.
  void cis_editer_parois_minces(const chaine<vek_par_lg_nom>& le_nom_section) const;
  // The 16 characteristics, then per wall the principal sectorial coordinates
  // of its ends and its unit flows; `titre` is not printed.
  void cis_editer_caracteristiques_parois_minces(std::string_view titre,
                                                 const chaine<vek_par_lg_nom>& le_nom_section) const;
  // One result over every wall (kind 6 thicknesses, 7 principal sectorial
  // coordinates, 8 torsion flow, 9 and 10 shear flows for a force along Y and
  // Z, 13 largest stresses of the last load case) with the mean line, the
  // centroid, the shear centre and the axes, into the file
  // <nom_section><n>_<label>.svg (normal, embedded in the HTML note under a
  // title) or <nom_section><n>_<label>_D.svg (wide, reached by a link), n
  // counting every such drawing of the run.
  void cis_dessiner_caracteristiques_parois_minces(const chaine<vek_par_lg_nom>& nom_section, int type_resultats,
                                                   std::string_view label_resultats, bool grande_largeur) const;
  // The principal axes at the centroid, into the current drawing of that box.
  void cis_dessiner_repere_principal(std::array<double, 2> y_min_max, std::array<double, 2> z_min_max) const;
  // The walls' mean lines and the junction points (numbered on request), into
  // the current drawing of that box.
  void cis_dessiner_ligne_moyenne(std::array<double, 2> y_min_max, std::array<double, 2> z_min_max,
                                  bool numeroter) const;
};
