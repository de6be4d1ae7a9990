// Plane vector geometry of contour sides. Angles come from the arc cosine of a
// cosine clamped to [-1, 1] (rounding can push a cosine of nearly parallel
// unit vectors past 1) with the sign bit of the sine. Calls the containers,
// the formatter and the command reader's fatal stop.
#include "section/vek_classe_segment.hpp"

#include <algorithm>
#include <cmath>

#include "containers/uti_divers.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "section/vek_element_liste.hpp"

namespace {

constexpr double loc_pi = 3.141592653589793;
constexpr double loc_pi_sur_2 = 1.5707963267948966;

double loc_produit_vectoriel(const vek_vecteur& p, const vek_vecteur& q) { return p[0] * q[1] - p[1] * q[0]; }
double loc_produit_scalaire(const vek_vecteur& p, const vek_vecteur& q) { return p[0] * q[0] + p[1] * q[1]; }

// Arc cosine of the clamped cosine, with the sign bit of the sine.
double loc_angle_signe(double cosinus, double sinus) {
  const double a = std::acos(std::clamp(cosinus, -1.0, 1.0));
  return std::signbit(sinus) ? -a : a;
}

vek_vecteur loc_difference(const vek_point& origine, const vek_point& extremite) {
  return {extremite.m_y - origine.m_y, extremite.m_z - origine.m_z};
}

// The vector times the power of two that brings `taille` near 1 (unchanged
// for a taille of 0 or not finite): exact, so that ratios of products of
// such vectors are those of the vectors, without their underflow.
vek_vecteur loc_agrandi(const vek_vecteur& v, double taille) {
  if (!(taille > 0) || !std::isfinite(taille)) return v;
  int e = 0;
  std::frexp(taille, &e);
  return {std::ldexp(v[0], -e), std::ldexp(v[1], -e)};
}

}  // namespace

double vek_norme_vecteur(const vek_vecteur& vecteur) { return uti_norme_euclidienne_d(vecteur, 2); }

vek_vecteur vek_vecteur_norme(const vek_vecteur& vecteur) {
  // Taken near unit length first, exactly, by a power of two: the
  // components of a side of 1e-310 have lost digits below the normal doubles.
  vek_vecteur v = loc_agrandi(vecteur, std::max(std::abs(vecteur[0]), std::abs(vecteur[1])));
  const double n = vek_norme_vecteur(v);
  vek_assert(n > vek_par_norme_minimale, " VEK_vecteur_segment_normalise : Cas impossible ");
  return {v[0] / n, v[1] / n};
}

vek_vecteur vek_vecteur_segment(const vek_segment& segment) {
  return loc_difference(segment.m_le_point_origine, segment.m_le_point_extremite);
}

vek_vecteur vek_vecteur_segment_normalise(const vek_segment& segment) {
  return vek_vecteur_norme(vek_vecteur_segment(segment));
}

vek_vecteur vek_vecteur_points_normalise(const vek_point& le_point_origine, const vek_point& le_point_extremite) {
  return vek_vecteur_norme(loc_difference(le_point_origine, le_point_extremite));
}

double vek_angle_segment_vecteur(const vek_segment& segment, const vek_vecteur& vecteur) {
  const vek_vecteur u = vek_vecteur_segment_normalise(segment);
  const double n = vek_norme_vecteur(vecteur);
  vek_assert(n > vek_par_norme_minimale, "VEK_Angle_segment_vecteur : cas impossible");
  return loc_angle_signe(loc_produit_scalaire(u, vecteur) / n, loc_produit_vectoriel(vecteur, u));
}

double vek_angle_vecteurs(const vek_vecteur& vecteur_1, const vek_vecteur& vecteur_2) {
  const double c = loc_produit_scalaire(vek_vecteur_norme(vecteur_1), vek_vecteur_norme(vecteur_2));
  return loc_angle_signe(c, loc_produit_vectoriel(vecteur_1, vecteur_2));
}

double vek_angle_segments(const vek_segment& segment_1, const vek_segment& segment_2) {
  const vek_vecteur u1 = vek_vecteur_segment_normalise(segment_1);
  const vek_vecteur u2 = vek_vecteur_segment_normalise(segment_2);
  return loc_angle_signe(loc_produit_scalaire(u1, u2), loc_produit_vectoriel(u1, u2));
}

double vek_angle_reduit_vecteurs(double angle_signe_complet) {
  const double r = std::abs(angle_signe_complet);
  return r > loc_pi_sur_2 ? loc_pi - r : r;
}

vek_vecteur vek_vecteur_bissecteur_vecteurs(const vek_vecteur& vecteur_1, const vek_vecteur& vecteur_2) {
  const vek_vecteur u1 = vek_vecteur_norme(vecteur_1);
  const vek_vecteur u2 = vek_vecteur_norme(vecteur_2);
  const vek_vecteur s = {u1[0] + u2[0], u1[1] + u2[1]};
  if (vek_norme_vecteur(s) > vek_par_norme_minimale) return vek_vecteur_norme(s);
  return vek_vecteur_perpendiculaire_vecteur(vecteur_2);
}

vek_vecteur vek_vecteur_perpendiculaire_vecteur(const vek_vecteur& vecteur) {
  return vek_vecteur_norme({-vecteur[1], vecteur[0]});
}

vek_vecteur vek_vecteur_perpendiculaire_segment(const vek_segment& segment) {
  return vek_vecteur_perpendiculaire_vecteur(vek_vecteur_segment(segment));
}

namespace {
// Positions k along segment_1 and m along segment_2 of their crossing; false
// when they are parallel.
bool loc_croisement(const vek_segment& segment_1, const vek_segment& segment_2, double& k, double& m) {
  // The vectors are taken at the scale of the segments: the cross product
  // of two sides of 1e-170 would underflow and make them parallel.
  const vek_vecteur i0 = vek_vecteur_segment(segment_1);
  const vek_vecteur j0 = vek_vecteur_segment(segment_2);
  const double taille = std::max({std::abs(i0[0]), std::abs(i0[1]), std::abs(j0[0]), std::abs(j0[1])});
  const vek_vecteur i = loc_agrandi(i0, taille);
  const vek_vecteur j = loc_agrandi(j0, taille);
  const double d = loc_produit_vectoriel(i, j);
  if (std::abs(d) <= vek_par_norme_minimale) return false;
  const vek_vecteur ca =
      loc_agrandi(loc_difference(segment_1.m_le_point_origine, segment_2.m_le_point_origine), taille);
  k = loc_produit_vectoriel(ca, j) / d;
  m = loc_produit_vectoriel(ca, i) / d;
  return true;
}
bool loc_se_coupent(double k, double m) { return 0 <= k && k <= 1 && 0 <= m && m <= 1; }
}  // namespace

bool vek_existe_intersection_segments(const vek_segment& segment_1, const vek_segment& segment_2) {
  double k = 0, m = 0;
  return loc_croisement(segment_1, segment_2, k, m) && loc_se_coupent(k, m);
}

vek_point vek_point_intersection_segments(const vek_segment& segment_1, const vek_segment& segment_2) {
  vek_point p;
  double k = 0, m = 0;
  if (loc_croisement(segment_1, segment_2, k, m) && loc_se_coupent(k, m)) {
    const vek_vecteur i = vek_vecteur_segment(segment_1);
    p.m_y = segment_1.m_le_point_origine.m_y + k * i[0];
    p.m_z = segment_1.m_le_point_origine.m_z + k * i[1];
  }
  return p;
}

vek_segment vek_segment_moyen(const vek_segment& segment_1, const vek_segment& segment_2) {
  vek_segment s;
  auto moyen = [](vek_point& r, const vek_point& a, const vek_point& b) {
    r.m_y = a.m_y / 2 + b.m_y / 2;
    r.m_z = a.m_z / 2 + b.m_z / 2;
  };
  moyen(s.m_le_point_origine, segment_1.m_le_point_origine, segment_2.m_le_point_origine);
  moyen(s.m_le_point_extremite, segment_1.m_le_point_extremite, segment_2.m_le_point_extremite);
  moyen(s.m_le_centre, segment_1.m_le_centre, segment_2.m_le_centre);
  s.m_la_position = segment_1.m_la_position;
  s.m_le_numero_segment = segment_1.m_le_numero_segment;
  return s;
}

double vek_distance_centres_segments(const vek_segment& segment_1, const vek_segment& segment_2) {
  return vek_distance_points(segment_1.m_le_centre, segment_2.m_le_centre);
}

void vek_editer_segment(std::string_view label, const vek_segment& segment) {
  plt_ecrire(plt_unite_console, (fmt_libre() << "attributs_segment:" << label).texte());
  vek_editer_point("point_origine", segment.m_le_point_origine);
  vek_editer_point("point_extremite", segment.m_le_point_extremite);
  vek_editer_point("point_centre", segment.m_le_centre);
  plt_ecrire(plt_unite_console, (fmt_libre() << "   m_la_position         : " << segment.m_la_position).texte());
  plt_ecrire(plt_unite_console, (fmt_libre() << "   m_le_numero_zone      : " << segment.m_le_numero_zone).texte());
  plt_ecrire(plt_unite_console, (fmt_libre() << "   m_le_numero_segment   :" << segment.m_le_numero_segment).texte());
}

vek_segment& vek_pt_segment(uef_vector_element& element) {
  return vek_pt_element<vek_segment>(element, "Vek_Pt_Segment : Cas impossible");
}

vek_segment vek_cp_segment(const uef_vector_element& element) { return vek_cp_element<vek_segment>(element); }
