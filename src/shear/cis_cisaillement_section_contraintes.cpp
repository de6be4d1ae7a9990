// Shear section: one load case (two shear forces and a torque) brought to the
// principal frame and the shear centre, the shear stresses at both ends of
// every wall, the largest stress along the walls, and their chapter of the note.
// Calls the note writer (5), the tables of the shear listings and the number
// texts of the reader (1).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "note/utl_02_ecriture_resu.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_utilit.hpp"
#include "shear/cis_cisaillement_section_interne.hpp"
#include "shear/cis_utilit.hpp"

namespace {

// A value in 14 characters, right-justified.
std::string loc_valeur(double v) { return ajuster_droite(vek_chaine_flux(v).vue()); }

// A bullet list of items, each a label followed by a right-justified value.
void loc_liste_valeurs(std::initializer_list<std::pair<const char*, double>> items) {
  utl_02_debut_puce();
  for (const auto& [libelle, valeur] : items) utl_02_ecrire_puce(std::string(libelle) + loc_valeur(valeur));
  utl_02_fin_puce();
}

// Largest |q(x)| / t(x) strictly inside a wall when it exceeds `pic_min` by
// more than rounding noise, else -1 (also when the wall's flow cannot be
// followed along it). `echelle` is the size of the flows at the wall's ends.
// Along the wall (x from its start, length L, t(x) = e1 + p x linear between
// the given thicknesses) the flow of the load case is
//   q(x) = q0 - int_0^x g t dxi,  g(x) = g0 + g1 x = F_Y Y(x) / I_Z + F_Z Z(x) / I_Y,
// the torsion flow being constant: the same integral as the wall's end flows,
// so q(L) must give their end value back (else the ends alone are kept).
// The peaks of q/t are the roots of N = q' t - p q = -g t2 - p q, and
// N' = -t (g1 t + p g) changes sign once at most, at the root of a linear
// function: N is monotone on at most two pieces, each bisected to the last bit.
// At a root the slope of q/t vanishes, so the value there is exact to rounding.
double loc_pic_interieur(double lg, double e1, double e2, double q0, double g0, double g1, double q_fin,
                         double echelle_extremites, double pic_min) {
  if (!(lg > 0.0) || !(e1 > 0.0) || !(e2 > 0.0)) return -1.0;
  const double echelle = echelle_extremites + (std::fabs(g0) + std::fabs(g1) * lg) * std::max(e1, e2) * lg;
  const double p = (e2 - e1) / lg;
  const auto t = [&](double x) { return e1 + p * x; };
  const auto q = [&](double x) {
    return q0 - x * (g0 * e1 + x * ((g0 * p + g1 * e1) / 2.0 + x * g1 * p / 3.0));
  };
  const auto n = [&](double x) {
    const double tx = t(x);
    return -(g0 + g1 * x) * tx * tx - p * q(x);
  };
  const double q_l = q(lg);
  if (!std::isfinite(q_l) || !std::isfinite(echelle) || std::fabs(q_l - q_fin) > 1e-9 * echelle) return -1.0;

  std::vector<double> bornes{0.0};
  if (g1 != 0.0 && p != 0.0) {
    const double x_h = -(g1 * e1 + g0 * p) / (2.0 * g1 * p);
    if (x_h > 0.0 && x_h < lg) bornes.push_back(x_h);
  }
  bornes.push_back(lg);
  double pic = -1.0;
  for (std::size_t k = 0; k + 1 < bornes.size(); ++k) {
    double a = bornes[k];
    double b = bornes[k + 1];
    const double na = n(a);
    const double nb = n(b);
    if (na == 0.0 || nb == 0.0 || (na < 0.0) == (nb < 0.0)) continue;
    const bool a_negatif = na < 0.0;
    for (int i = 0; i < 200; ++i) {
      const double m = 0.5 * (a + b);
      if (!(m > a && m < b)) break;
      if ((n(m) < 0.0) == a_negatif)
        a = m;
      else
        b = m;
    }
    const double x = 0.5 * (a + b);
    if (x > 0.0 && x < lg) pic = std::max(pic, std::fabs(q(x)) / t(x));
  }
  return pic > pic_min + 1e-10 * echelle / std::min(e1, e2) ? pic : -1.0;
}

// The end stresses of a load case in one wall: mean stress at its start and
// at its end, open-wall torsion stress (MPa for forces in MN), from the forces
// along the principal axes and the torque about the shear centre.
struct loc_contraintes_paroi {
  double tau_o;
  double tau_x;
  double tau_a;
};
loc_contraintes_paroi loc_contraintes(const cis_paroi& w, double f_y, double f_z, double c_c) {
  const double fc = w.m_flux_torsion;
  return {(c_c * fc + f_y * w.m_flux_cisaillement_ori_orth_z + f_z * w.m_flux_cisaillement_ori_orth_y) /
              w.m_epaisseur_debut_paroi,
          (c_c * fc + f_y * w.m_flux_cisaillement_ext_orth_z + f_z * w.m_flux_cisaillement_ext_orth_y) /
              w.m_epaisseur_fin_paroi,
          c_c * w.m_contrainte_torsion_antisymetrique_tau_2};
}

// The flow of a load case along the walls grows as a_y = F_Y / I_Z and
// a_z = F_Z / I_Y, each force along a principal axis over the inertia that
// carries it; `axe_sans_inertie` is the first axis whose force meets an
// inertia that is rounding of a zero, 0 when none does.
struct loc_rapports_inertie {
  double a_y = 0.0;
  double a_z = 0.0;
  int axe_sans_inertie = 0;
};

// The largest component that rounding of what was read leaves across the
// axis of a flat section under forces given along it. Each force is known to
// its single-precision rounding u, and in the geometric frame the direction
// of the walls to the rounding of the coordinates of their ends (largest
// magnitude M) over their extent l: across the walls' line, (ty, tz) then
// leaves at most u (|ty| + |tz|) (1 + 2 M / l), within 2 u (|ty| + |tz|)
// (1 + M / l).
double loc_arrondi_effort(const cis_cisaillement_section& s, bool repere_brut, double ty, double tz) {
  const double direction = repere_brut ? 0.0 : s.m_coordonnee_maximale / s.m_etendue;
  return 2.0 * cis_cisaillement_section::arrondi_lecture * (std::fabs(ty) + std::fabs(tz)) * (1.0 + direction);
}

loc_rapports_inertie loc_rapports(const cis_cisaillement_section& s, const cis_efforts_principaux& e,
                                  bool repere_brut, double ty, double tz) {
  // A component that the turn of the frame leaves at the size of rounding of
  // what was read is no force: along an axis without inertia it carries
  // nothing, any other is a force that the walls cannot carry.
  const double arrondi = loc_arrondi_effort(s, repere_brut, ty, tz);
  loc_rapports_inertie r;
  const auto rapport = [&](double f, double inertie, int axe) {
    if (!s.cis_inertie_nulle(inertie)) return f / inertie;
    if (std::fabs(f) > arrondi && r.axe_sans_inertie == 0) r.axe_sans_inertie = axe;
    return 0.0;
  };
  r.a_y = rapport(e.f_y, s.m_i_z_principal_curv_final, cis_cisaillement_section::coordonnees_y);
  r.a_z = rapport(e.f_z, s.m_i_y_principal_curv_final, cis_cisaillement_section::coordonnees_z);
  return r;
}

}  // namespace

cis_efforts_principaux cis_cisaillement_section::cis_efforts_dans_repere_principal(bool repere_brut, double ty,
                                                                                double tz, double cg) const {
  // Forces along the principal axes and torque about the centroid; forces
  // given in the working frame act at its origin.
  const double c = m_cos_alpha_curv_final;
  const double s = m_sin_alpha_curv_final;
  cis_efforts_principaux e{ty, tz, cg, 0.0};
  if (!repere_brut) {
    e.f_y = c * ty + s * tz;
    e.f_z = c * tz - s * ty;
    e.c_g = cg + ty * m_z_cg_curv_final - tz * m_y_cg_curv_final;
  }
  // Torque about the shear centre.
  e.c_c = e.c_g + m_centre_torsion_rep_principal_curv_final_z * e.f_y -
          m_centre_torsion_rep_principal_curv_final_y * e.f_z;
  return e;
}

cis_issue_chargement cis_cisaillement_section::cis_calcul_et_edition_contraintes_sous_chargements(
    std::string_view titre, bool repere_brut, double ty, double tz, double cg) {
  const cis_efforts_principaux e = cis_efforts_dans_repere_principal(repere_brut, ty, tz, cg);
  const double f_y = e.f_y;
  const double f_z = e.f_z;
  const double c_g = e.c_g;
  const double c_c = e.c_c;
  // A shear force that the walls cannot carry would carry no flow at all: the
  // load case is refused, not run without it.
  const loc_rapports_inertie rapports = loc_rapports(*this, e, repere_brut, ty, tz);
  if (rapports.axe_sans_inertie != 0)
    return {cis_issue_chargement::refus::effort_sans_inertie, rapports.axe_sans_inertie};
  // Forces far beyond any structure can make a stress overflow: the load case
  // is then refused whole, before anything of it is written.
  bool finis = std::isfinite(f_y) && std::isfinite(f_z) && std::isfinite(c_g) && std::isfinite(c_c);
  for (int j = 1; j <= m_nb_parois && finis; ++j) {
    const loc_contraintes_paroi t = loc_contraintes(cis_int_paroi(*this, j), f_y, f_z, c_c);
    // The largest end stresses |tau_a| + |tau_o|, |tau_a| + |tau_x| are finite
    // only when all three are.
    finis = std::isfinite(std::fabs(t.tau_a) + std::fabs(t.tau_o)) &&
            std::isfinite(std::fabs(t.tau_a) + std::fabs(t.tau_x));
  }
  if (!finis) return {cis_issue_chargement::refus::non_fini, 0};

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
  cis_tableau_colonnes contraintes(
      "      Paroi     tau moyen ori.          ext.     tau antisymetrique  tau max(**) ori.        ext.",
      {"Paroi", "tau moyen ori.", "ext.", "tau antisymetrique", "tau max(**) ori.", "ext."});

  m_tau_maximal = 0.0;
  m_tau_maximal_extremites = 0.0;
  // The largest stress of each wall, its ends and inner peak.
  std::vector<double> tau_parois(static_cast<std::size_t>(m_nb_parois));
  for (int j = 1; j <= m_nb_parois; ++j) {
    cis_paroi& w = cis_int_paroi(*this, j);
    const double fc = w.m_flux_torsion;
    // Mean stresses at both ends, open-wall torsion stress.
    const loc_contraintes_paroi t = loc_contraintes(w, f_y, f_z, c_c);
    const double tau_o = t.tau_o;
    const double tau_x = t.tau_x;
    const double tau_a = t.tau_a;
    w.m_tau_maximal_debut_paroi = std::fabs(tau_a) + std::fabs(tau_o);
    w.m_tau_maximal_fin_paroi = std::fabs(tau_a) + std::fabs(tau_x);
    m_tau_maximal_extremites = std::max({m_tau_maximal_extremites, w.m_tau_maximal_debut_paroi,
                                         w.m_tau_maximal_fin_paroi});
    // The shear flow varies along the wall (a cubic for a tapered wall, the
    // torsion flow being constant): its peak is often inside, where the stress
    // check needs it (mid-web of an I or a channel under a vertical force).
    // An inner peak counts only above rounding noise, so that a peak at an end
    // keeps the end values and their ties.
    const double a_y = rapports.a_y;
    const double a_z = rapports.a_z;
    const cis_point_jonction_parois& ps = *w.m_pt_point_debut_paroi;
    const cis_point_jonction_parois& pe = *w.m_pt_point_fin_paroi;
    const double g0 = a_y * ps.m_curv_final_y + a_z * ps.m_curv_final_z;
    const double g1 =
        (a_y * (pe.m_curv_final_y - ps.m_curv_final_y) + a_z * (pe.m_curv_final_z - ps.m_curv_final_z)) /
        w.m_lg_paroi;
    const double q0 = c_c * fc + f_y * w.m_flux_cisaillement_ori_orth_z + f_z * w.m_flux_cisaillement_ori_orth_y;
    const double q1 = c_c * fc + f_y * w.m_flux_cisaillement_ext_orth_z + f_z * w.m_flux_cisaillement_ext_orth_y;
    const double echelle = std::fabs(c_c * fc) +
                           std::fabs(f_y) * (std::fabs(w.m_flux_cisaillement_ori_orth_z) +
                                             std::fabs(w.m_flux_cisaillement_ext_orth_z)) +
                           std::fabs(f_z) * (std::fabs(w.m_flux_cisaillement_ori_orth_y) +
                                             std::fabs(w.m_flux_cisaillement_ext_orth_y));
    const double pic =
        loc_pic_interieur(w.m_lg_paroi, w.m_epaisseur_debut_paroi, w.m_epaisseur_fin_paroi, q0, g0, g1, q1,
                          echelle, std::max(std::fabs(tau_o), std::fabs(tau_x)));
    double& tau_paroi = tau_parois[static_cast<std::size_t>(j - 1)];
    tau_paroi = std::max(w.m_tau_maximal_debut_paroi, w.m_tau_maximal_fin_paroi);
    if (pic >= 0.0) tau_paroi = std::max(tau_paroi, std::fabs(tau_a) + pic);
    m_tau_maximal = std::max(m_tau_maximal, tau_paroi);
    contraintes.ajouter_ligne({{0, ajuster_droite(vek_chaine_numerique_entier_ajuste(w.m_no_externe_paroi, 8))},
                               {3, loc_valeur(tau_o)},
                               {3, loc_valeur(tau_x)},
                               {3, loc_valeur(tau_a)},
                               {7, loc_valeur(w.m_tau_maximal_debut_paroi)},
                               {1, loc_valeur(w.m_tau_maximal_fin_paroi)}});
  }
  contraintes.ecrire();
  // The wall named is the last one whose stress reaches the maximum. Stresses
  // that differ by less than the rounding of the single-precision loads they
  // come from are a tie: the walls of a symmetric section, however the
  // rounding of their place leaves them, name the same wall wherever the
  // section lies.
  int no_paroi_max = vek_par_integer_non_renseigne;
  for (int j = 1; j <= m_nb_parois; ++j)
    if (tau_parois[static_cast<std::size_t>(j - 1)] >= m_tau_maximal * (1.0 - arrondi_lecture))
      no_paroi_max = cis_int_paroi(*this, j).m_no_externe_paroi;
  utl_02_ecrire_texte(" ");
  utl_02_ecrire_texte(std::string("    ==> Contrainte tangente maximale(**) :") +
                      std::string(vek_chaine_flux(m_tau_maximal).vue()) + " Pour la paroi:" +
                      std::string(vek_chaine_numerique_entier(no_paroi_max).trim()));
  utl_02_ecrire_texte("(**)");
  utl_02_debut_puce();
  utl_02_ecrire_puce(" - les contraintes tangentes  max sont calcul\xE9" "es en valeur absolue");
  utl_02_fin_puce();
  return {};
}
