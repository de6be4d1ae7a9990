// The sides of a zone's polygon with the corner data of their ends, sorted into
// the four faces of the polygon. Calls the containers and the segment
// geometry (whose zero-length vector is an internal stop).
#include "section/vek_gestion_segments.hpp"

#include <cmath>
#include <vector>

#include "section/vek_classe_segment.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_geometrie_polygones.hpp"
#include "section/vek_parametres_section.hpp"

namespace {

vek_vecteur loc_fois(double s, const vek_vecteur& v) { return {s * v[0], s * v[1]}; }

// The corner between the side `avant` and the side `apres` written into
// `point`, their common end: inward bisector, normal of `cote`, half angle,
// re-entrant flag.
void loc_coin(const vek_segment& avant, const vek_segment& apres, const vek_segment& cote, vek_point& point) {
  double s = 1;
  if (vek_angle_segments(avant, apres) < 0) {
    point.m_est_entrant = true;
    s = -1;
  }
  const vek_vecteur moins_v1 = loc_fois(-s, vek_vecteur_segment(avant));
  const vek_vecteur v2 = loc_fois(s, vek_vecteur_segment(apres));
  // The left normals of the two sides add up along the bisector, into the
  // polygon at a convex corner as at a re-entrant one; at a corner flat
  // within rounding (a point laid on a line) they stay the sides' normal,
  // where the sides' directions, nearly equal, leave only noise in their
  // difference. Only a side turned right back has no such sum.
  const vek_vecteur n1 = vek_vecteur_perpendiculaire_segment(avant);
  const vek_vecteur n2 = vek_vecteur_perpendiculaire_segment(apres);
  const vek_vecteur somme = {n1[0] + n2[0], n1[1] + n2[1]};
  point.m_vec_bissectrice = vek_norme_vecteur(somme) > vek_par_norme_minimale
                                ? vek_vecteur_norme(somme)
                                : vek_vecteur_bissecteur_vecteurs(moins_v1, v2);
  point.m_vec_orthogonal = vek_vecteur_perpendiculaire_segment(cote);
  point.m_angle_bissectrice = vek_angle_vecteurs(moins_v1, v2) / 2;
}


// A line of the polygon: `nombre` sides from side `premier` (from 0, taken
// round the polygon), each after the first on the line of those before it.
struct loc_ligne {
  int premier;
  int nombre;
  const vek_point& origine(const std::vector<vek_segment>& cotes) const {
    return cotes[static_cast<std::size_t>(premier)].m_le_point_origine;
  }
  const vek_point& extremite(const std::vector<vek_segment>& cotes) const {
    return cotes[(static_cast<std::size_t>(premier) + static_cast<std::size_t>(nombre) - 1) % cotes.size()]
        .m_le_point_extremite;
  }
  vek_point_plan milieu(const std::vector<vek_segment>& cotes) const {
    const vek_point& a = origine(cotes);
    const vek_point& b = extremite(cotes);
    return {(a.m_y + b.m_y) / 2, (a.m_z + b.m_z) / 2};
  }
};

// Distance (m) from the line through o with the unit direction u to p.
double loc_ecart_droite(const vek_point& o, const vek_vecteur& u, const vek_point& p) {
  return std::abs(u[0] * (p.m_z - o.m_z) - u[1] * (p.m_y - o.m_y));
}

// The side `cote` goes on from `fin`, the end of a line from `debut`, the
// same way and on its line: every vertex of the line so far lies within
// `precision` (m) of the chord from `debut` to the side's extremity. `ecart`
// bounds the distance of the line's vertices from the chord to `fin`; a
// vertex at most |fin - debut| along it moves from one chord to the other
// by that length times the sine of the angle between them. The bound for
// the longer line is returned in `ecart`.
bool loc_prolonge(const vek_point& debut, const vek_point& fin, const vek_segment& cote, double precision,
                  double& ecart) {
  const vek_point& b = cote.m_le_point_extremite;
  const vek_vecteur avant = {fin.m_y - debut.m_y, fin.m_z - debut.m_z};
  const vek_vecteur apres = {b.m_y - fin.m_y, b.m_z - fin.m_z};
  if (!(avant[0] * apres[0] + avant[1] * apres[1] > 0)) return false;
  const vek_vecteur corde = {b.m_y - debut.m_y, b.m_z - debut.m_z};
  const double lc = vek_norme_vecteur(corde);
  if (!(lc > vek_par_norme_minimale)) return false;
  const vek_vecteur u = {corde[0] / lc, corde[1] / lc};
  const double nouvel_ecart = ecart + loc_ecart_droite(debut, u, fin);
  if (!(nouvel_ecart <= precision)) return false;
  ecart = nouvel_ecart;
  return true;
}

// The lines of the polygon of sides `cotes`, each of the sides that lie on
// one line within `precision` (m), from a vertex that is a true corner (the
// first whose sides are not on one line), round the polygon. A polygon with
// no such corner (a degenerate one) has a line per side.
std::vector<loc_ligne> loc_lignes_polygone(const std::vector<vek_segment>& cotes, double precision) {
  const int n = static_cast<int>(cotes.size());
  const auto cote = [&](int k) -> const vek_segment& { return cotes[static_cast<std::size_t>(k % n)]; };
  int depart = -1;
  for (int i = 0; i < n && depart < 0; ++i) {
    double ecart = 0;
    const vek_segment& precedent = cote(i + n - 1);
    if (!loc_prolonge(precedent.m_le_point_origine, precedent.m_le_point_extremite, cote(i), precision, ecart))
      depart = i;
  }
  std::vector<loc_ligne> lignes;
  if (depart < 0) {
    for (int i = 0; i < n; ++i) lignes.push_back({i, 1});
    return lignes;
  }
  double ecart = 0;  // bound of the current line's vertices from its chord
  for (int k = 0; k < n; ++k) {
    const int i = depart + k;
    if (k > 0) {
      const loc_ligne& l = lignes.back();
      if (loc_prolonge(l.origine(cotes), l.extremite(cotes), cote(i), precision, ecart)) {
        ++lignes.back().nombre;
        continue;
      }
    }
    lignes.push_back({i % n, 1});
    ecart = 0;
  }
  return lignes;
}

}  // namespace

void vek_selectionner_segments_contour(const uef_vector& les_points_zone, int le_numero_zone,
                                       double angle_horizontal_max, bool option_stricte,
                                       uef_vector& les_segments_sup, uef_vector& les_segments_inf,
                                       uef_vector& les_segments_droite, uef_vector& les_segments_gauche,
                                       uef_vector& liste_complete_segments, bool&) {
  const int n = les_points_zone.nombre();
  const int premier = liste_complete_segments.nombre();
  std::vector<vek_segment> cotes(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    vek_segment& c = cotes[static_cast<std::size_t>(i - 1)];
    c.m_le_point_origine = vek_element<vek_point>(les_points_zone, i);
    c.m_le_point_extremite = vek_element<vek_point>(les_points_zone, i % n + 1);
    c.m_le_point_origine.m_element_pointe = false;
    c.m_le_point_extremite.m_element_pointe = false;
    c.m_le_centre.m_y = (c.m_le_point_origine.m_y + c.m_le_point_extremite.m_y) / 2;
    c.m_le_centre.m_z = (c.m_le_point_origine.m_z + c.m_le_point_extremite.m_z) / 2;
    c.m_le_numero_zone = le_numero_zone;
    c.m_le_numero_segment = premier + i;
  }

  for (int i = 0; i < n; ++i) {
    vek_segment& c = cotes[static_cast<std::size_t>(i)];
    const vek_segment& precedent = cotes[static_cast<std::size_t>((i + n - 1) % n)];
    const vek_segment& suivant = cotes[static_cast<std::size_t>((i + 1) % n)];
    loc_coin(precedent, c, c, c.m_le_point_origine);
    loc_coin(c, suivant, c, c.m_le_point_extremite);
  }

  // The size of the polygon: a slope is judged within the angle its sides'
  // ends may be off by at the section's precision, so that a side at the
  // largest slope itself is neither flat nor steep wherever the polygon lies;
  // sides on one line within it are one line.
  vek_boite boite = vek_boite_vide();
  for (const vek_segment& c : cotes) vek_elargir_boite(boite, {c.m_le_point_origine.m_y, c.m_le_point_origine.m_z});
  const double precision = vek_par_precision_geometrique_relative * vek_taille_boite(boite);
  const std::vector<loc_ligne> lignes = loc_lignes_polygone(cotes, precision);
  for (const loc_ligne& l : lignes)
    for (int k = 1; k < l.nombre; ++k) cotes[static_cast<std::size_t>((l.premier + k) % n)].m_prolonge = true;

  // Middle width and middle height of the midpoints of the lines (an empty
  // box, which the first midpoint sets: a polygon lying wholly beyond any
  // fixed starting bound keeps its own middle lines).
  vek_boite milieux = vek_boite_vide();
  for (const loc_ligne& l : lignes) vek_elargir_boite(milieux, l.milieu(cotes));
  const double y_mid = (milieux.ymax + milieux.ymin) / 2;
  const double z_mid = (milieux.zmax + milieux.zmin) / 2;

  // The face of each line, given to each of its sides.
  std::vector<uef_vector*> face(static_cast<std::size_t>(n), nullptr);
  const vek_vecteur axe_y = {1, 0};
  for (const loc_ligne& l : lignes) {
    vek_segment corde;
    corde.m_le_point_origine = l.origine(cotes);
    corde.m_le_point_extremite = l.extremite(cotes);
    const vek_vecteur d = vek_vecteur_segment(corde);
    // Angle between the line and the y axis, in [0, pi/2].
    const double r = vek_angle_reduit_vecteurs(vek_angle_segment_vecteur(corde, axe_y));
    const double tolerance = precision / vek_norme_vecteur(d);
    const double zo = corde.m_le_point_origine.m_z;
    const double ze = corde.m_le_point_extremite.m_z;
    const vek_point_plan milieu = l.milieu(cotes);
    const bool raide = r > angle_horizontal_max + tolerance;
    const bool plat = r < angle_horizontal_max - tolerance;
    // A line that crosses the middle height is lateral unless it lies within
    // the largest slope of a flat side: a slab whose faces slope is sorted by
    // its faces' slope, not by where they cross the middle.
    const bool lateral = !plat && ((zo > z_mid && ze < z_mid) || (zo < z_mid && ze > z_mid));
    uef_vector* liste = nullptr;
    if (lateral && milieu[0] >= y_mid) {
      if (!option_stricte || (d[1] > 0 && raide)) liste = &les_segments_droite;
    } else if (lateral) {
      if (!option_stricte || (d[1] <= 0 && raide)) liste = &les_segments_gauche;
    } else if (milieu[1] >= z_mid) {
      if (!option_stricte || (d[0] < 0 && plat)) liste = &les_segments_sup;
    } else {
      if (!option_stricte || (d[0] >= 0 && plat)) liste = &les_segments_inf;
    }
    for (int k = 0; k < l.nombre; ++k) face[static_cast<std::size_t>((l.premier + k) % n)] = liste;
  }
  for (int i = 0; i < n; ++i) {
    const vek_segment& c = cotes[static_cast<std::size_t>(i)];
    if (face[static_cast<std::size_t>(i)] != nullptr) face[static_cast<std::size_t>(i)]->ajouter(c);
    liste_complete_segments.ajouter(c);
  }
}
