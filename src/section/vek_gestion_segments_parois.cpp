// Lists of contour sides and of walls: chain order, free parts of a side,
// mid-lines of the walls of a face and the walls between a contour and its
// hollows. Calls the containers, the segment and wall geometry and the
// command reader's fatal stop.
#include "section/vek_gestion_segments_parois.hpp"

#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_geometrie_polygones.hpp"
#include "section/vek_parametres_section.hpp"

namespace {

// A free part that starts at the origin of its side.
constexpr double loc_precision_origine = 2.220446049250313e-16;

// The middle of two points (y and z only).
vek_point loc_milieu(const vek_point& a, const vek_point& b) {
  // Each coordinate is halved before the sum, so two very large values do not overflow. The other
  // fields of the point keep their defaults, which is why callers take only y and z from the
  // result.
  vek_point m;
  m.m_y = a.m_y / 2 + b.m_y / 2;
  m.m_z = a.m_z / 2 + b.m_z / 2;
  return m;
}

// The mean of the distances between the facing points of the two ends (m).
double loc_epaisseur_moyenne(const vek_paroi& p) {
  // The two end gaps weigh the same: a wall 0.20 m thick at one end and 0.30 m at the other gives
  // 0.25 m.
  return (vek_distance_points(p.m_le_point_origine_segment_1, p.m_le_point_origine_segment_2) +
          vek_distance_points(p.m_le_point_extremite_segment_1, p.m_le_point_extremite_segment_2)) /
         2;
}

// The wall that closes the part r of side i left free after its free part got
// c walls; `derniere` is the last wall of the list, `avant` the one before.
vek_paroi loc_paroi_fermeture(const vek_segment& r, const vek_segment& cote, int c, const vek_paroi& derniere,
                              const vek_paroi* avant) {
  // With c equal to 1 only `derniere` is read; with any other count `avant` is dereferenced, so it
  // must not be null. The wall number is left for the caller to set.
  vek_paroi p;
  const vek_paroi& w = derniere;
  if (c == 1) {
    p.m_le_pt_segment_1 = w.m_le_pt_segment_1;
    p.m_le_point_origine_segment_1 = r.m_le_point_origine;
    p.m_le_point_extremite_segment_1 = r.m_le_point_extremite;
    p.m_le_segment_moyen = w.m_le_segment_moyen;
    // A free part that was never cut at its start keeps an exact copy of the side's origin, so the
    // distance is zero and a tolerance at rounding level is enough to tell which end of the wall
    // is open.
    if (vek_distance_points(r.m_le_point_origine, cote.m_le_point_origine) < loc_precision_origine) {
      // From the origin of the side to the start of the wall.
      p.m_le_point_origine_segment_2 = w.m_le_point_origine_segment_2;
      // The facing point keeps the z of the wall's facing side and takes the y of the free part,
      // which prolongs that side horizontally. With a free part from (0, 0) and a wall whose
      // facing side starts at (1, 0.2), the new point is (0, 0.2) and the mid-line starts at (0,
      // 0.1).
      p.m_le_point_origine_segment_2.m_y = p.m_le_point_origine_segment_1.m_y;
      p.m_le_point_extremite_segment_2 = w.m_le_point_origine_segment_2;
      const vek_point m = loc_milieu(p.m_le_point_origine_segment_1, p.m_le_point_origine_segment_2);
      p.m_le_segment_moyen.m_le_point_origine.m_y = m.m_y;
      p.m_le_segment_moyen.m_le_point_origine.m_z = m.m_z;
      // The new mid-line ends exactly where the wall's mid-line begins, so that
      // vek_segments_ordonnes can chain the two by their common point.
      p.m_le_segment_moyen.m_le_point_extremite = w.m_le_segment_moyen.m_le_point_origine;
    } else {
      // From the end of the wall to the end of the free part.
      p.m_le_point_origine_segment_2 = w.m_le_point_extremite_segment_2;
      p.m_le_point_extremite_segment_2 = w.m_le_point_extremite_segment_2;
      p.m_le_point_extremite_segment_2.m_y = p.m_le_point_extremite_segment_1.m_y;
      p.m_le_segment_moyen.m_le_point_origine = w.m_le_segment_moyen.m_le_point_extremite;
      const vek_point m = loc_milieu(p.m_le_point_extremite_segment_1, p.m_le_point_extremite_segment_2);
      p.m_le_segment_moyen.m_le_point_extremite.m_y = m.m_y;
      p.m_le_segment_moyen.m_le_point_extremite.m_z = m.m_z;
    }
    p.m_la_position = r.m_la_position;
  } else {
    // Between the two walls.
    p.m_le_pt_segment_1 = avant->m_le_pt_segment_1;
    // The gap runs from the end of `avant` to the start of `w`, which takes `avant` to be the
    // earlier of the two along the side.
    p.m_le_point_origine_segment_1 = avant->m_le_point_extremite_segment_1;
    p.m_le_point_origine_segment_2 = avant->m_le_point_extremite_segment_2;
    p.m_le_point_extremite_segment_1 = w.m_le_point_origine_segment_1;
    p.m_le_point_extremite_segment_2 = w.m_le_point_origine_segment_2;
    p.m_le_segment_moyen = w.m_le_segment_moyen;
    p.m_le_segment_moyen.m_le_point_origine = avant->m_le_segment_moyen.m_le_point_extremite;
    p.m_le_segment_moyen.m_le_point_extremite = w.m_le_segment_moyen.m_le_point_origine;
    p.m_la_position = avant->m_la_position;
  }
  // Computed last because it reads the four corner points set by the branches above.
  p.m_l_epaisseur_moyenne = loc_epaisseur_moyenne(p);
  return p;
}

}  // namespace

// The comparison includes the tolerance itself, and an empty list gives false.
bool vek_est_origine_segment(const vek_point& le_pt_point, const uef_vector& les_segments, double precision) {
  for (int i = 1; i <= les_segments.nombre(); ++i) {
    if (vek_distance_points(vek_element<vek_segment>(les_segments, i).m_le_point_origine, le_pt_point) <= precision)
      return true;
  }
  return false;
}

// Finds the side whose extremity meets no side's origin, the one that closes the chain. The sides
// must form a single open chain: a second such side fails the first assertion, and a closed loop
// or an empty list fails the last one.
int vek_numero_segment_origine(const uef_vector& les_segments) {
  // Ends at the same place in the chain, sized by the box of the sides' ends.
  vek_boite b = vek_boite_vide();
  for (int i = 1; i <= les_segments.nombre(); ++i) {
    const vek_segment& s = vek_element<vek_segment>(les_segments, i);
    vek_elargir_boite(b, {s.m_le_point_origine.m_y, s.m_le_point_origine.m_z});
    vek_elargir_boite(b, {s.m_le_point_extremite.m_y, s.m_le_point_extremite.m_z});
  }
  const double precision = vek_par_precision_geometrique_relative * vek_taille_boite(b);
  int position = 0;
  for (int i = 1; i <= les_segments.nombre(); ++i) {
    if (vek_est_origine_segment(vek_element<vek_segment>(les_segments, i).m_le_point_extremite, les_segments,
                                precision))
      continue;
    vek_assert(position == 0, "Vek_Numero_segment_origine : Cas impossible 1");
    position = i;
  }
  vek_assert(position != 0, "Vek_Numero_segment_origine : Cas impossible 2");
  return position;
}

// Taking the closing side away makes the one before it the next to be found, so the result runs
// from the end of the chain back to its start: sides 1-2 and 2-3 come out as 2-3, then 1-2. An
// empty list skips the loop and its assertions.
uef_vector vek_segments_ordonnes(const uef_vector& les_segments) {
  uef_vector resultat;
  uef_vector travail;
  travail.transferer(les_segments);
  for (int k = 1; k <= les_segments.nombre(); ++k) {
    const int i = vek_numero_segment_origine(travail);
    resultat.ajouter(travail.lire(i));
    travail.supprimer(i, 1);
  }
  return resultat;
}

// Distances from `o` serve as positions along the side, so `o` must be the side's origin and the
// occupied segment must run the same way as the side. A free part 0 to 10 with 3 to 5 occupied
// becomes 0 to 3 and 5 to 10.
void vek_modifier_segments_libres(const vek_segment& le_segment_occupe, const vek_point& le_point_origine_segment,
                                  uef_vector& les_segments_libres) {
  const vek_point& o = le_point_origine_segment;
  const double a_o = vek_distance_points(o, le_segment_occupe.m_le_point_origine);
  const double a_e = vek_distance_points(o, le_segment_occupe.m_le_point_extremite);
  // The count is fixed before the loop, so pieces appended below are not visited again for the
  // same occupied segment.
  const int n = les_segments_libres.nombre();
  for (int k = 1; k <= n; ++k) {
    // A copy, because the slot is overwritten by the first piece while the second is still built
    // from the whole part.
    const vek_segment libre = vek_element<vek_segment>(les_segments_libres, k);
    const double b_o = vek_distance_points(o, libre.m_le_point_origine);
    const double b_e = vek_distance_points(o, libre.m_le_point_extremite);
    // Strict comparisons: an occupied segment that only touches the end of a free part does not
    // cut it, and no piece of zero length is made.
    const bool origine_dedans = b_o < a_o && a_o < b_e;
    const bool extremite_dedans = b_o < a_e && a_e < b_e;
    if (origine_dedans) {
      vek_segment avant = libre;
      avant.m_le_point_extremite = le_segment_occupe.m_le_point_origine;
      les_segments_libres.remplacer(k, avant);
      if (extremite_dedans) {
        vek_segment apres = libre;
        apres.m_le_point_origine = le_segment_occupe.m_le_point_extremite;
        les_segments_libres.ajouter(apres);
      }
    } else if (extremite_dedans) {
      vek_segment apres = libre;
      apres.m_le_point_origine = le_segment_occupe.m_le_point_extremite;
      les_segments_libres.remplacer(k, apres);
    }
  }
}

// Walls are matched by segment number, so `le_segment` may also be a free part of a side, which
// keeps the number of the side it was copied from. With no matching wall the result is the whole
// segment.
void vek_liste_segments_libres(const vek_segment& le_segment, const uef_vector& les_parois,
                               uef_vector& liste_segments_libres) {
  uef_vector occupes;
  occupes.creer("Vek_Liste_segments_libres :les_segments_occupes", vek_segment{});
  for (int i = 1; i <= les_parois.nombre(); ++i) {
    const vek_paroi& p = vek_element<vek_paroi>(les_parois, i);
    if (p.m_le_pt_segment_1 && p.m_le_pt_segment_1->m_le_numero_segment == le_segment.m_le_numero_segment)
      occupes.ajouter(*p.m_le_pt_segment_1);
    else if (p.m_le_pt_segment_2 && p.m_le_pt_segment_2->m_le_numero_segment == le_segment.m_le_numero_segment)
      occupes.ajouter(*p.m_le_pt_segment_2);
  }
  liste_segments_libres.re_creer(liste_segments_libres.label(), le_segment);
  liste_segments_libres.ajouter(le_segment);
  for (int i = 1; i <= occupes.nombre(); ++i)
    vek_modifier_segments_libres(vek_element<vek_segment>(occupes, i), le_segment.m_le_point_origine,
                                 liste_segments_libres);
}

// vek_par_position_segment_indefinie selects the walls of every position. The mid-lines selected
// must form one open chain, as vek_segments_ordonnes requires.
uef_vector vek_segments_moyens_parois(const uef_vector& les_parois, int position_segments) {
  uef_vector moyens;
  moyens.creer("Vek_segments_moyens_parois", vek_segment{});
  for (int i = 1; i <= les_parois.nombre(); ++i) {
    const vek_paroi& p = vek_element<vek_paroi>(les_parois, i);
    if (position_segments == vek_par_position_segment_indefinie || p.m_la_position == position_segments)
      moyens.ajouter(p.m_le_segment_moyen);
  }
  return vek_segments_ordonnes(moyens);
}

void vek_construire_parois(int le_numero_contour, double angle_parois_max, double epaisseur_paroi_max,
                           const uef_vector& les_segments, uef_vector& les_parois, bool& erco) {
  (void)erco;
  // The next wall number is offered to each candidate but used up only when a wall is appended, so
  // rejected pairs leave no gap in the numbering.
  int numero = 1;
  // Appends a wall found and thin enough; true when it was appended.
  auto accepter = [&](const vek_paroi& p) {
    // The negated comparison also rejects a thickness that is not a number.
    if (!est_renseigne_integer(p.m_le_numero_paroi) || !(p.m_l_epaisseur_moyenne <= epaisseur_paroi_max)) return false;
    les_parois.ajouter(p);
    ++numero;
    return true;
  };
  const int n = les_segments.nombre();
  // Walls between facing sides of different zones, or of the contour.
  for (int i = 1; i <= n; ++i) {
    const vek_segment& si = vek_element<vek_segment>(les_segments, i);
    for (int j = i + 1; j <= n; ++j) {
      const vek_segment& sj = vek_element<vek_segment>(les_segments, j);
      // Facing sides that run opposite ways are at an angle near pi, which the reduction brings
      // near 0, so they pass like sides running the same way.
      if (vek_angle_reduit_vecteurs(vek_angle_segments(si, sj)) > angle_parois_max) continue;
      // Two sides of one zone are paired only when that zone is the contour.
      if (si.m_le_numero_zone == sj.m_le_numero_zone && si.m_le_numero_zone != le_numero_contour) continue;
      accepter(vek_paroi_commune_segments(si, sj, epaisseur_paroi_max, numero));
    }
  }
  // The free parts of the upper and lower sides of the contour.
  for (int i = 1; i <= n; ++i) {
    const vek_segment si = vek_element<vek_segment>(les_segments, i);
    if (si.m_le_numero_zone != le_numero_contour) continue;
    if (si.m_la_position != vek_par_position_segment_superieur &&
        si.m_la_position != vek_par_position_segment_inferieur)
      continue;
    uef_vector libres;
    vek_liste_segments_libres(si, les_parois, libres);
    for (int k = 1; k <= libres.nombre(); ++k) {
      const vek_segment f = vek_element<vek_segment>(libres, k);
      int c = 0;
      for (int j = 1; j <= n; ++j) {
        const vek_segment& sj = vek_element<vek_segment>(les_segments, j);
        if (j == i || sj.m_le_numero_zone == si.m_le_numero_zone || sj.m_la_position != si.m_la_position) continue;
        // An accepted wall joins les_parois at once, so the second search for free parts below
        // already counts it, and the last c walls of the list are those of `f`.
        if (accepter(vek_paroi_commune_segments(f, sj, epaisseur_paroi_max, numero))) ++c;
      }
      vek_assert(c == 1 || c == 2, "VEK_Construire_parois : Cas impossible 1");
      uef_vector restes;
      vek_liste_segments_libres(f, les_parois, restes);
      vek_assert(restes.nombre() <= 1, "VEK_Construire_parois : Cas impossible 2");
      if (restes.nombre() != 1) continue;
      const int nb = les_parois.nombre();
      const vek_paroi& derniere = vek_element<vek_paroi>(les_parois, nb);
      const vek_paroi* avant = nb >= 2 ? &vek_element<vek_paroi>(les_parois, nb - 1) : nullptr;
      // The closing wall is complete before the append, so the references into les_parois are no
      // longer needed when the list grows.
      vek_paroi fermeture =
          loc_paroi_fermeture(vek_element<vek_segment>(restes, 1), si, c, derniere, c == 2 ? avant : nullptr);
      // This wall does not go through `accepter`: it takes its number here and is not held to
      // epaisseur_paroi_max.
      fermeture.m_le_numero_paroi = numero++;
      les_parois.ajouter(fermeture);
    }
  }
}
