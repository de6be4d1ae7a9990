// Shear section: the analysis sequence, the checks of the walls (geometry and
// connectivity), the section properties by integration along the walls and the
// principal frame.
// Calls the container's warning (2), the number texts and command errors of
// the reader (1).
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "containers/uef_utilit.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "shear/cis_cisaillement_section_interne.hpp"

namespace {

constexpr std::string_view loc_erreur_parois = "Cisaillement/Torsion - Erreur dans la definition des parois: ";
constexpr double loc_pi = 3.141592653589793;

std::string loc_no_paroi(const cis_paroi& w) {
  return std::string(vek_chaine_numerique_entier(w.m_no_externe_paroi).trim());
}

// A thickness that the integrals can take: given, finite and positive.
bool loc_epaisseur_valable(double e) { return est_renseigne_double(e) && std::isfinite(e) && e > 0.0; }

}  // namespace

void cis_cisaillement_section::cis_calcul_cisaillement_torsion(bool& erreur_connexite) {
  cis_verification_geometrie_parois(erreur_connexite);
  if (!erreur_connexite) cis_verification_connexite_section_a_parois(erreur_connexite);
  if (erreur_connexite) {
    // The warnings above say why; the command's error records the refusal.
    erreur_connexite = false;
    vek_erreur_commande("Erreur de calcul du Cisaillement/torsion : definition des parois incorrecte",
                        erreur_connexite);
    return;
  }
  cis_passage_au_repere_principal_curv_final();
  // A matrix that cannot be factorised ends the analysis on a command error.
  cis_calcul_caracteristiques_cisaillement_parois_minces(erreur_connexite);
  if (!erreur_connexite) cis_calcul_caracteristiques_torsion_parois_minces(erreur_connexite);
  if (erreur_connexite) return;
  cis_calcul_flux_unitaires_finaux_parois_minces();
  cis_calcul_caracteristiques_sectorielles();
  // Walls far beyond any structure can make a characteristic overflow: it is
  // refused before anything is written.
  if (!cis_caracteristiques_finies())
    vek_erreur_commande("Erreur de calcul du Cisaillement/torsion : caracteristiques non finies", erreur_connexite);
}

double cis_cisaillement_section::cis_echelle_inertie() const { return m_ax_curv_final * m_etendue * m_etendue; }

double cis_cisaillement_section::cis_arrondi_place() const {
  return std::max(arrondi_relatif * m_etendue, arrondi_place * m_coordonnee_maximale);
}

bool cis_cisaillement_section::cis_inertie_nulle(double inertie) const {
  return std::fabs(inertie) < arrondi_relatif * cis_echelle_inertie();
}

double cis_cisaillement_section::cis_arrondi_produit_inertie() const {
  return sc2_arrondi_produit_inertie(cis_inerties_centrales(0.0, 0.0, 0.0));
}

sc2_inerties_centrales cis_cisaillement_section::cis_inerties_centrales(double iy, double iz, double iyz) const {
  return {iy, iz, iyz, m_ax_curv_final, m_etendue, arrondi_place * m_coordonnee_maximale};
}

bool cis_cisaillement_section::cis_caracteristiques_finies() const {
  const auto fini = [](std::initializer_list<double> v) {
    return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
  };
  bool r = std::all_of(m_caracteristiques_section_np_curv.begin(), m_caracteristiques_section_np_curv.end(),
                       [](double x) { return std::isfinite(x); }) &&
           fini({m_ax_curv_final, m_y_cg_curv_final, m_z_cg_curv_final, m_angle_alpha_curv_final,
                 m_cos_alpha_curv_final, m_sin_alpha_curv_final, m_i_y_principal_curv_final,
                 m_i_z_principal_curv_final, m_section_reduite_effort_tranchant_y,
                 m_section_reduite_effort_tranchant_z, m_centre_torsion_rep_travail_y, m_centre_torsion_rep_travail_z,
                 m_centre_torsion_rep_principal_curv_final_y, m_centre_torsion_rep_principal_curv_final_z,
                 m_inertie_torsion_totale, m_inertie_torsion_antisymetrique_k0, m_inertie_torsion_fermee_k1,
                 m_inertie_polaire_tangente, m_inertie_sectorielle, m_lambda_nn, m_aire_sectorielle_maximale,
                 m_flux_maximal_fy, m_flux_maximal_fz, m_flux_maximal_t});
  for (int j = 1; j <= m_nb_parois && r; ++j) {
    const cis_paroi& w = m_les_parois[static_cast<std::size_t>(j - 1)];
    r = fini({w.m_lg_paroi, w.m_flux_cisaillement_ori_orth_z, w.m_flux_cisaillement_ext_orth_z,
              w.m_flux_cisaillement_ori_orth_y, w.m_flux_cisaillement_ext_orth_y, w.m_flux_torsion,
              w.m_contrainte_torsion_antisymetrique_tau_2, w.m_yz_sc_alpha});
  }
  for (int i = 1; i <= m_nb_points_jonction && r; ++i) {
    const cis_point_jonction_parois& p = m_les_points_jonction[static_cast<std::size_t>(i - 1)];
    r = fini({p.m_curv_final_y, p.m_curv_final_z, p.m_aire_sectorielle_principale});
  }
  return r;
}

void cis_cisaillement_section::cis_verification_geometrie_parois(bool& erreur) {
  erreur = false;
  if (m_nb_parois < 1) {
    uef_avertissement(std::string(loc_erreur_parois) + "Aucune paroi");
    erreur = true;
    return;
  }
  // The conductance and sectorial integrals divide by the length and by the
  // thicknesses and take their logarithms: each must be a positive number.
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = cis_int_paroi(*this, j);
    const cis_point_jonction_parois& p1 = *w.m_pt_point_debut_paroi;
    const cis_point_jonction_parois& p2 = *w.m_pt_point_fin_paroi;
    const double lg = std::sqrt((p2.m_y - p1.m_y) * (p2.m_y - p1.m_y) + (p2.m_z - p1.m_z) * (p2.m_z - p1.m_z));
    if (!(lg > 0.0) || !std::isfinite(lg) || !est_renseigne_double(p1.m_y) || !est_renseigne_double(p1.m_z) ||
        !est_renseigne_double(p2.m_y) || !est_renseigne_double(p2.m_z)) {
      uef_avertissement(std::string(loc_erreur_parois) + "Longueur nulle ou non definie de la paroi " + loc_no_paroi(w));
      erreur = true;
    }
    if (!loc_epaisseur_valable(w.m_epaisseur_debut_paroi) || !loc_epaisseur_valable(w.m_epaisseur_fin_paroi)) {
      uef_avertissement(std::string(loc_erreur_parois) + "Epaisseur non positive de la paroi " + loc_no_paroi(w));
      erreur = true;
    }
  }
}

void cis_cisaillement_section::cis_verification_connexite_section_a_parois(bool& erreur_connexite) {
  erreur_connexite = false;
  const int m = m_nb_parois;
  std::vector<bool> iip(static_cast<std::size_t>(m) + 1, false);  // wall reached, from 1
  std::vector<int> in1;  // current front of point indices
  std::vector<int> in2;  // next front
  // The walls at the start point of wall 1, and wall 1 itself.
  const int p = cis_int_paroi(*this, 1).m_ix_point_debut_paroi;
  in1.push_back(cis_int_paroi(*this, 1).m_ix_point_fin_paroi);
  iip[1] = true;
  for (int j = 2; j <= m; ++j) {
    const cis_paroi& w = cis_int_paroi(*this, j);
    if (w.m_ix_point_debut_paroi == p) {
      iip[j] = true;
      in1.push_back(w.m_ix_point_fin_paroi);
    } else if (w.m_ix_point_fin_paroi == p) {
      iip[j] = true;
      in1.push_back(w.m_ix_point_debut_paroi);
    }
  }
  int k = static_cast<int>(in1.size());
  // Then front by front, until every wall is reached or a pass reaches none.
  while (k < m) {
    in2.clear();
    const int k_avant = k;
    for (const int x : in1) {
      for (int j = 2; j <= m; ++j) {
        if (iip[j]) continue;
        const cis_paroi& w = cis_int_paroi(*this, j);
        if (w.m_ix_point_debut_paroi != x && w.m_ix_point_fin_paroi != x) continue;
        const int v = w.m_ix_point_debut_paroi == x ? w.m_ix_point_fin_paroi : w.m_ix_point_debut_paroi;
        if (std::find(in2.begin(), in2.end(), v) == in2.end()) in2.push_back(v);
        iip[j] = true;
        ++k;
      }
    }
    if (k == k_avant) {
      uef_avertissement(std::string(loc_erreur_parois) + "Non connexite detectee");
      erreur_connexite = true;
      return;
    }
    in1.swap(in2);
  }
}

void cis_cisaillement_section::cis_passage_au_repere_principal_curv_final() {
  cis_calcul_caracteristiques_np_section();
  cis_calcul_inerties_principales_curvilignes();
  for (int j = 1; j <= m_nb_parois; ++j) {
    cis_paroi& w = cis_int_paroi(*this, j);
    const cis_point_jonction_parois& p1 = *w.m_pt_point_debut_paroi;
    const cis_point_jonction_parois& p2 = *w.m_pt_point_fin_paroi;
    w.m_lg_paroi = std::sqrt((p2.m_y - p1.m_y) * (p2.m_y - p1.m_y) + (p2.m_z - p1.m_z) * (p2.m_z - p1.m_z));
  }
  const double c = m_cos_alpha_curv_final;
  const double s = m_sin_alpha_curv_final;
  // From the centroid, through the middle of the box: a point far from the
  // origin keeps the precision of its place in the section.
  const double yg = m_caracteristiques_section_np_curv[2] / m_ax_curv_final;
  const double zg = m_caracteristiques_section_np_curv[1] / m_ax_curv_final;
  for (int i = 1; i <= m_nb_points_jonction; ++i) {
    cis_point_jonction_parois& p = cis_int_point(*this, i);
    const double dy = (p.m_y - m_centre_boite[0]) - yg;
    const double dz = (p.m_z - m_centre_boite[1]) - zg;
    p.m_curv_final_y = c * dy + s * dz;
    p.m_curv_final_z = c * dz - s * dy;
  }
}

void cis_cisaillement_section::cis_calcul_caracteristiques_np_section() {
  // The box of the walls' ends (points that no wall holds play no part).
  const cis_point_jonction_parois& p1 = *cis_int_paroi(*this, 1).m_pt_point_debut_paroi;
  std::array<double, 2> bas{p1.m_y, p1.m_z};
  std::array<double, 2> haut = bas;
  m_coordonnee_maximale = 0.0;
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = cis_int_paroi(*this, j);
    for (const cis_point_jonction_parois* p : {w.m_pt_point_debut_paroi, w.m_pt_point_fin_paroi}) {
      for (const auto& [k, c] : {std::pair{0, p->m_y}, std::pair{1, p->m_z}}) {
        bas[k] = std::min(bas[k], c);
        haut[k] = std::max(haut[k], c);
        m_coordonnee_maximale = std::max(m_coordonnee_maximale, std::fabs(c));
      }
    }
  }
  m_etendue = std::max(haut[0] - bas[0], haut[1] - bas[1]);
  m_centre_boite = {bas[0] + (haut[0] - bas[0]) / 2.0, bas[1] + (haut[1] - bas[1]) / 2.0};

  m_caracteristiques_section_np_curv.fill(0.0);
  for (int j = 1; j <= m_nb_parois; ++j) {
    cis_paroi& w = cis_int_paroi(*this, j);
    const double e1 = w.m_epaisseur_debut_paroi;
    const double e2 = w.m_epaisseur_fin_paroi;
    const double e_m = (e1 + e2) / 2.0;
    // Constant thickness within half a percent of the mean: the mean at both ends.
    if (std::fabs(e2 - e1) / e_m <= cis_int_ecart_epaisseur_constante) {
      w.m_type_paroi = 1;
      w.m_epaisseur_debut_paroi_finale = e_m;
      w.m_epaisseur_fin_paroi_finale = e_m;
    } else {
      w.m_type_paroi = 2;
      w.m_epaisseur_debut_paroi_finale = e1;
      w.m_epaisseur_fin_paroi_finale = e2;
    }
    w.cis_cumul_moments_curvilignes(m_caracteristiques_section_np_curv, m_centre_boite);
  }
}

void cis_cisaillement_section::cis_calcul_inerties_principales_curvilignes() {
  const std::array<double, 6>& s = m_caracteristiques_section_np_curv;
  const double a = s[0];
  m_ax_curv_final = a;
  // The centroid from the middle of the box, then in the working frame.
  const double yg = s[2] / a;
  const double zg = s[1] / a;
  m_y_cg_curv_final = m_centre_boite[0] + yg;
  m_z_cg_curv_final = m_centre_boite[1] + zg;
  // Centroidal second moments.
  const std::array<double, 3> moments = cis_moments_centraux(s);
  // The principal axes of the section as written, by the rule of the
  // store's characteristics (sc2_axes_principaux_section): the frame's when
  // the product is rounding of a zero or the inertia the same about every
  // axis (an equilateral tube, a square box, a cross), +45 degrees for equal
  // inertias with a product (an equal-leg angle), else where the product
  // vanishes, however little the axes turn (an I turned by a hair keeps its
  // weak axis, an I turned by 45.001 degrees too). Decided on the walls as
  // read, the rounding of their ends (1E-6 m at a building's place) would
  // choose the axes of an equilateral tube and swap those of an angle.
  // Where rounding alone turns them, the walls' own axes are kept: the
  // shear centre and the flows are computed in axes where their product of
  // inertia is zero.
  const sc2_axes_principaux axes = sc2_axes_principaux_section(
      cis_inerties_centrales(moments[0], moments[1], moments[2]), m_inerties_ecrites);
  const double alpha = axes.alpha;
  const double c = std::cos(alpha);
  const double sn = std::sin(alpha);
  m_angle_alpha_curv_final = 180.0 * alpha / loc_pi;
  m_cos_alpha_curv_final = c;
  m_sin_alpha_curv_final = sn;
  // Inertias about the axes at alpha and alpha + 90 degrees, not sorted.
  m_i_y_principal_curv_final = axes.i_y;
  m_i_z_principal_curv_final = axes.i_z;
}
