// A thin wall's area and moments, its result band in a drawing and its console listing.
// Calls the fatal check of the containers (2), the SVG primitives (5), the
// unset-value tests of the reader (1) and the platform's console writers.
#include "shear/cis_classe_paroi.hpp"

#include <cmath>

#include "containers/uef_utilit.hpp"
#include "note/utl_04_dessin.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_utilit.hpp"

namespace {

void loc_ligne(fmt_libre& l) { plt_ecrire(plt_unite_console, l.texte()); }

// Number shown for a bound end point; the unset integer when the wall is not bound.
int loc_no_point(const cis_point_jonction_parois* p) {
  return p != nullptr ? p->m_no_externe_point : vek_par_integer_non_renseigne;
}

// The values of one result at the start and at the end of a wall, and the
// fill colour of its band; another kind stops the run.
struct loc_bande {
  double q1 = 0.0;
  double q2 = 0.0;
  utl_04_couleur couleur = utl_04_noir;
};
loc_bande loc_bande_de(const cis_paroi& w, int type_resultats) {
  switch (type_resultats) {
    case 6: return {w.m_epaisseur_debut_paroi, w.m_epaisseur_fin_paroi, utl_04_gris_0_25};
    case 7:
      return {w.m_pt_point_debut_paroi->m_aire_sectorielle_principale,
              w.m_pt_point_fin_paroi->m_aire_sectorielle_principale, utl_04_orange};
    case 8: return {w.m_flux_torsion, w.m_flux_torsion, utl_04_rose};
    case 9: return {w.m_flux_cisaillement_ori_orth_z, w.m_flux_cisaillement_ext_orth_z, utl_04_ocre};
    case 10: return {w.m_flux_cisaillement_ori_orth_y, w.m_flux_cisaillement_ext_orth_y, utl_04_ocre};
    case 13: return {w.m_tau_maximal_debut_paroi, w.m_tau_maximal_fin_paroi, utl_04_rouge};
    default: uef_assert(false, "CIS_Dessiner_resultats_paroi : Cas non prevu");
  }
  return {};
}

}  // namespace

void cis_paroi::cis_cumul_moments_curvilignes(std::array<double, 6>& s, std::array<double, 2> origine,
                                              bool places_ecrites) const {
  uef_assert(m_pt_point_debut_paroi != nullptr && m_pt_point_fin_paroi != nullptr,
             "Cis_Cumul_moments_curvilignes : Cas non prevu");
  const auto place = [places_ecrites](const cis_point_jonction_parois& p) {
    return places_ecrites ? cis_place_ecrite(p) : std::array<double, 2>{p.m_y, p.m_z};
  };
  const std::array<double, 2> debut = place(*m_pt_point_debut_paroi);
  const std::array<double, 2> fin = place(*m_pt_point_fin_paroi);
  const double y1 = debut[0] - origine[0];
  const double z1 = debut[1] - origine[1];
  const double y2 = fin[0] - origine[0];
  const double z2 = fin[1] - origine[1];
  const double e1 = m_epaisseur_debut_paroi;
  const double e2 = m_epaisseur_fin_paroi;
  const double lg = std::sqrt((y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
  if (lg == 0.0) return;
  if (e1 == e2) {
    // Constant thickness: the moments of a segment of area A = L e.
    const double a = lg * e1;
    s[0] += a;
    s[1] += a / 2.0 * (z1 + z2);
    s[2] += a / 2.0 * (y1 + y2);
    s[3] += a / 3.0 * (z1 * z1 + z1 * z2 + z2 * z2);
    s[4] += a / 6.0 * ((2.0 * z1 + z2) * y1 + (z1 + 2.0 * z2) * y2);
    s[5] += a / 3.0 * (y1 * y1 + y1 * y2 + y2 * y2);
    return;
  }
  // Thickness linear from e1 to e2: exact integrals of t(s) times 1, z, y, z2, yz, y2.
  const double somme = e1 + e2;
  s[0] += lg * somme / 2.0;
  s[1] += lg / 6.0 * ((2.0 * e1 + e2) * z1 + (e1 + 2.0 * e2) * z2);
  s[2] += lg / 6.0 * ((2.0 * e1 + e2) * y1 + (e1 + 2.0 * e2) * y2);
  s[3] += lg / 12.0 * ((3.0 * e1 + e2) * z1 * z1 + 2.0 * somme * z1 * z2 + (e1 + 3.0 * e2) * z2 * z2);
  s[4] += lg / 12.0 * (((3.0 * e1 + e2) * z1 + somme * z2) * y1 + (somme * z1 + (e1 + 3.0 * e2) * z2) * y2);
  s[5] += lg / 12.0 * ((3.0 * e1 + e2) * y1 * y1 + 2.0 * somme * y1 * y2 + (e1 + 3.0 * e2) * y2 * y2);
}

std::array<double, 3> cis_moments_centraux(const std::array<double, 6>& s) {
  const double a = s[0];
  const double yg = s[2] / a;
  const double zg = s[1] / a;
  return {s[3] - a * zg * zg, s[5] - a * yg * yg, s[4] - a * yg * zg};
}

std::optional<std::array<utl_04_point, 4>> cis_paroi::cis_coins_resultats_paroi(int type_resultats,
                                                                             double ponderation_resultat) const {
  uef_assert(m_pt_point_debut_paroi != nullptr && m_pt_point_fin_paroi != nullptr,
             "CIS_Dessiner_resultats_paroi : Cas non prevu");
  const loc_bande b = loc_bande_de(*this, type_resultats);
  const utl_04_point p1{m_pt_point_debut_paroi->m_y, m_pt_point_debut_paroi->m_z};
  const utl_04_point p2{m_pt_point_fin_paroi->m_y, m_pt_point_fin_paroi->m_z};
  const double lg = std::sqrt((p2[0] - p1[0]) * (p2[0] - p1[0]) + (p2[1] - p1[1]) * (p2[1] - p1[1]));
  // A wall whose ends coincide has no normal: no band.
  if (!(lg > 0.0)) return std::nullopt;
  const utl_04_point n{-(p2[1] - p1[1]) / lg, (p2[0] - p1[0]) / lg};
  if (type_resultats == 6) {
    // The true thickness, centred on the mean line.
    return std::array<utl_04_point, 4>{utl_04_point{p1[0] + n[0] * b.q1 / 2.0, p1[1] + n[1] * b.q1 / 2.0},
                                       utl_04_point{p2[0] + n[0] * b.q2 / 2.0, p2[1] + n[1] * b.q2 / 2.0},
                                       utl_04_point{p2[0] - n[0] * b.q2 / 2.0, p2[1] - n[1] * b.q2 / 2.0},
                                       utl_04_point{p1[0] - n[0] * b.q1 / 2.0, p1[1] - n[1] * b.q1 / 2.0}};
  }
  // From the mean line to the signed values along the normal.
  const double k = ponderation_resultat;
  return std::array<utl_04_point, 4>{utl_04_point{p1[0] + n[0] * k * b.q1, p1[1] + n[1] * k * b.q1},
                                     utl_04_point{p2[0] + n[0] * k * b.q2, p2[1] + n[1] * k * b.q2}, p2, p1};
}

void cis_paroi::cis_dessiner_resultats_paroi(int type_resultats, double ponderation_resultat,
                                             std::array<double, 2> /*y_min_max*/,
                                             std::array<double, 2> /*z_min_max*/) const {
  const std::optional<std::array<utl_04_point, 4>> coins = cis_coins_resultats_paroi(type_resultats,
                                                                                      ponderation_resultat);
  if (coins)
    utl_04_creer_chemin_svg(
        *coins, {.opt_couleur_remplissage = loc_bande_de(*this, type_resultats).couleur, .opt_contour = true});
}

void cis_paroi::cis_editer_paroi() const {
  fmt_libre l;
  loc_ligne(l << "Numero paroi......................:" << m_no_externe_paroi);
  l.effacer();
  loc_ligne(l << "Numero point debut paroi..........:" << loc_no_point(m_pt_point_debut_paroi));
  l.effacer();
  loc_ligne(l << "Numero point fin paroi............:" << loc_no_point(m_pt_point_fin_paroi));
  l.effacer();
  loc_ligne(l << "Epaisseur debut paroi.............:" << m_epaisseur_debut_paroi);
  l.effacer();
  loc_ligne(l << "Epaisseur fin paroi...............:" << m_epaisseur_fin_paroi);
  const struct {
    const char* libelle;
    double valeur;
  } optionnels[] = {
      {"Longueur Paroi....................:", m_lg_paroi},
      {"Flux_Cisaillement_Unitaire_Ori_Y..:", m_flux_cisaillement_ori_orth_z},
      {"Flux_Cisaillement_Unitaire_Ext_Y..:", m_flux_cisaillement_ext_orth_z},
      {"Flux_Cisaillement_Unitaire_Ori_Z..:", m_flux_cisaillement_ori_orth_y},
      {"Flux_Cisaillement_Unitaire_Ext_Z..:", m_flux_cisaillement_ext_orth_y},
      {"Flux_Torsion_Unitaire.............:", m_flux_torsion},
      {"Contrainte_tor_antisyme_Unitaire..:", m_contrainte_torsion_antisymetrique_tau_2},
  };
  for (const auto& o : optionnels) {
    if (!est_renseigne_double(o.valeur)) continue;
    l.effacer();
    loc_ligne(l << o.libelle << o.valeur);
  }
}
