// The mean line of one branch of a solid section: the two bounding lines
// cleaned and completed by the crossings of their vertices' bisectors, then
// cut into quadrilaterals, each replaced by a mean segment whose end
// thicknesses keep the quadrilateral's area. Failures are reported on the
// console and counted in ier1.
// Calls the diagnostics' writer, the platform's number formats, and the container's fatal check (2).
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/format.hpp"
#include "shear/cis_determination_parois_minces_selon_pcp_interne.hpp"

namespace {

// Consecutive points of a bounding line closer than this are merged; a mean
// segment shorter than this is refused (m).
constexpr double loc_tolerance_points = 0.02;
// Margin of the crossings, least advance of a crossing, least gap between paired points (m).
constexpr double loc_tolerance_longueur = 0.01;
// A segment is vertical when cis_pente_segment is below this; a mean segment is
// horizontal when the rise over its length is below this.
constexpr double loc_tolerance_verticale = 0.01;
// Two lines are parallel when their angles differ by less than this (rad).
constexpr double loc_tolerance_angle = 0.01;
// A bisector (a, b) is vertical when |b| > 100 |a|.
constexpr double loc_rapport_verticale = 100.0;
// Least magnitude of the bisector's first component.
constexpr double loc_a_minimal = 1e-6;
// An interior angle whose cosine exceeds this in magnitude counts as 0 or 180 degrees.
constexpr double loc_cosinus_limite = 0.99995;

bool loc_fini(std::initializer_list<double> valeurs) {
  for (const double v : valeurs)
    if (!std::isfinite(v)) return false;
  return true;
}

// One console line: a blank, then the text.
void loc_ligne(const std::string& texte) { cis_int_diagnostic(" " + texte); }


// The slope and intercept of the line through A and B (z = pente y + ordonnee).
struct loc_droite {
  double pente, ordonnee;
};
loc_droite loc_droite_par(double ya, double za, double yb, double zb) {
  const double pente = cis_quotient(zb - za, yb - ya);
  return {pente, za - ya * pente};
}

// The corners of a quadrilateral: P1, P2 on line 1, P3, P4 on line 2.
struct loc_quadrilatere {
  double y1, z1, y2, z2, y3, z3, y4, z4;
  std::vector<double> coins() const { return {y1, z1, y2, z2, y3, z3, y4, z4}; }
};

// How the long sides P1 P2 and P3 P4 lie: 1 parallel, 2 one of them vertical,
// 3 meeting at an apex; the apex (y5, z5) for 2 and 3.
struct loc_classement {
  int cas = 1;
  double y5 = 0.0, z5 = 0.0;
};
loc_classement loc_classer(const loc_quadrilatere& q) {
  const double tv12 = cis_pente_segment(q.y1, q.z1, q.y2, q.z2);
  const double tv34 = cis_pente_segment(q.y3, q.z3, q.y4, q.z4);
  const bool vertical_12 = tv12 < loc_tolerance_verticale;
  const bool vertical_34 = tv34 < loc_tolerance_verticale;
  loc_classement r;
  if (vertical_12 && vertical_34) return r;
  if (vertical_12) {
    const loc_droite cd = loc_droite_par(q.y3, q.z3, q.y4, q.z4);
    r = {2, q.y1, cd.pente * q.y1 + cd.ordonnee};
    return r;
  }
  const loc_droite ab = loc_droite_par(q.y1, q.z1, q.y2, q.z2);
  if (vertical_34) {
    r = {2, q.y3, ab.pente * q.y3 + ab.ordonnee};
    return r;
  }
  const loc_droite cd = loc_droite_par(q.y3, q.z3, q.y4, q.z4);
  if (std::abs(std::atan(ab.pente) - std::atan(cd.pente)) < loc_tolerance_angle) return r;
  const double y5 = cis_quotient(cd.ordonnee - ab.ordonnee, ab.pente - cd.pente);
  r = {3, y5, ab.pente * y5 + ab.ordonnee};
  return r;
}

// Where the line through (y5, z5) of direction (e, f) meets z = g y + h.
void loc_croisement(double y5, double z5, double e, double f, const loc_droite& gh, double& y, double& z) {
  y = cis_quotient(y5 * f + gh.ordonnee * e - z5 * e, f - gh.pente * e);
  z = gh.pente * y + gh.ordonnee;
}

// The message of an intersection without a finite point, with the corners.
void loc_refuser_intersection(const loc_quadrilatere& q, int& ier1, const std::array<double, 2>& origine) {
  ++ier1;
  loc_ligne(" - Intersection Indefinie Dans La Construction De La Ligne Moyenne");
  cis_editer_coordonnees(q.coins(), origine);
}

// The message of a mean line parallel to an end side of the quadrilateral
// (`quadrilatere` names which), with the corners.
void loc_refuser_parallele(const loc_quadrilatere& q, std::string_view quadrilatere, int& ier1,
                           const std::array<double, 2>& origine) {
  ++ier1;
  loc_ligne(std::string(quadrilatere));
  loc_ligne("ligne Moyenne Parallele A Un Cote Extremite");
  cis_editer_coordonnees(q.coins(), origine);
}

}  // namespace

void cis_editer_coordonnees(const std::vector<double>& yz, const std::array<double, 2>& origine) {
  if (yz.empty()) {
    cis_int_diagnostic("");
    return;
  }
  std::string ligne;
  for (std::size_t k = 0; k < yz.size(); ++k) {
    ligne += ' ';
    ligne += fmt_e(origine[k % 2] + yz[k], 12, 6);
    if (k % 6 == 5 || k + 1 == yz.size()) {
      cis_int_diagnostic(ligne);
      ligne.clear();
    }
  }
}

double cis_distance_points(double xdeb, double ydeb, double xfin, double yfin) {
  return std::sqrt((xfin - xdeb) * (xfin - xdeb) + (yfin - ydeb) * (yfin - ydeb));
}

double cis_pente_segment(double x1, double y1, double x2, double y2) {
  return cis_quotient(std::abs(x2 - x1), cis_distance_points(x1, y1, x2, y2));
}

void vek_controle_angles_interieurs(double y1, double z1, double y2, double z2, double y3, double z3, double y4,
                                    double z4, double& s, int& ier1, const std::array<double, 2>& origine) {
  // The cycle P1, P3, P4, P2.
  const double y[4] = {y1, y3, y4, y2};
  const double z[4] = {z1, z3, z4, z2};
  // Corners P3, P4, P2, P1 in turn.
  for (int k = 1; k <= 4; ++k) {
    const int v = k % 4, u = k - 1, w = (k + 1) % 4;
    const double uy = y[u] - y[v], uz = z[u] - z[v];
    const double wy = y[w] - y[v], wz = z[w] - z[v];
    const double cosinus =
        cis_quotient(std::abs(uy * wy + uz * wz), cis_distance_points(0, 0, uy, uz) * cis_distance_points(0, 0, wy, wz));
    if (cosinus > loc_cosinus_limite) {
      ++ier1;
      loc_ligne(" Angle Interne De Quadrilatere");
      loc_ligne("de Branche Voisin De 0 Ou 180 Degres");
      cis_editer_coordonnees({y1, z1, y2, z2, y3, z3, y4, z4}, origine);
      return;
    }
  }
  double aire = 0.0;
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    aire += (y[i] - y[j]) * (z[j] + z[i]) * 0.5;
  }
  s = std::abs(aire);
}

void cis_calcul_epaisseur_equivalente_quadrilatere(double y1, double z1, double y2, double z2, double y3, double z3,
                                                   double y4, double z4, double yi1, double zi1, double yi2,
                                                   double zi2, double s, double& epaisseur_debut_seg_ligne_moyenne,
                                                   double& epaisseur_fin_seg_ligne_moyenne, int& ier1,
                                                   const std::array<double, 2>& origine) {
  const double allm = cis_distance_points(yi1, zi1, yi2, zi2);
  if (allm < loc_tolerance_points) {
    ++ier1;
    loc_ligne(" - 2 Points De Ligne Moyenne Trop Rapproches");
    const std::pair<const char*, std::array<double, 2>> lignes[] = {
        {"Coin A du quadrangle     ", {y1, z1}},   {"Coin B du quadrangle     ", {y2, z2}},
        {"Coin C du quadrangle     ", {y3, z3}},   {"Coin D du quadrangle     ", {y4, z4}},
        {"Point d\xE9" "but ligne moyenne", {yi1, zi1}}, {"Point fin   ligne moyenne", {yi2, zi2}}};
    for (const auto& [libelle, p] : lignes)
      cis_int_diagnostic(std::string(libelle) + " " + fmt_e(origine[0] + p[0], 12, 6) + " " +
                                        fmt_e(origine[1] + p[1], 12, 6));
    return;
  }
  const loc_droite ab = loc_droite_par(y1, z1, y2, z2);
  const loc_droite cd = loc_droite_par(y3, z3, y4, z4);
  double yp1, zp1, yp2, zp2, yp3, zp3, yp4, zp4;
  if (std::abs(zi2 - zi1) / allm < loc_tolerance_verticale) {
    // Horizontal mean segment: across vertically.
    yp1 = yi1, zp1 = ab.pente * yi1 + ab.ordonnee;
    yp2 = yi2, zp2 = ab.pente * yi2 + ab.ordonnee;
    yp3 = yi1, zp3 = cd.pente * yi1 + cd.ordonnee;
    yp4 = yi2, zp4 = cd.pente * yi2 + cd.ordonnee;
  } else {
    // Across along the normals to the mean segment through I1 and I2.
    const double r = (yi1 - yi2) / (zi2 - zi1);
    const double t1 = zi1 - r * yi1;
    const double t2 = zi2 - r * yi2;
    // Where the two normals meet a long side through (ya, za).
    auto sur_cote = [&](double ya, double za, double yb, double zb, const loc_droite& cote, double& ypa,
                        double& zpa, double& ypb, double& zpb) {
      if (cis_pente_segment(ya, za, yb, zb) < loc_tolerance_verticale) {
        ypa = ya, zpa = r * ya + t1;
        ypb = ya, zpb = r * ya + t2;
      } else {
        ypa = cis_quotient(t1 - cote.ordonnee, cote.pente - r), zpa = cote.pente * ypa + cote.ordonnee;
        ypb = cis_quotient(t2 - cote.ordonnee, cote.pente - r), zpb = cote.pente * ypb + cote.ordonnee;
      }
    };
    sur_cote(y1, z1, y2, z2, ab, yp1, zp1, yp2, zp2);
    sur_cote(y3, z3, y4, z4, cd, yp3, zp3, yp4, zp4);
  }
  const double e1 = cis_distance_points(yp1, zp1, yp3, zp3);
  const double e2 = cis_distance_points(yp2, zp2, yp4, zp4);
  const double vi = cis_quotient(2.0 * s / allm, e1 + e2);
  if (!loc_fini({vi * e1, vi * e2})) {
    loc_refuser_intersection({y1, z1, y2, z2, y3, z3, y4, z4}, ier1, origine);
    return;
  }
  epaisseur_debut_seg_ligne_moyenne = vi * e1;
  epaisseur_fin_seg_ligne_moyenne = vi * e2;
}

void cis_editer_coordonnees_branches(const cis_table<double>& y, const cis_table<double>& z,
                                     const std::array<int, 2>& n, const std::array<double, 2>& origine) {
  for (int k = 1; k <= 2; ++k) {
    std::vector<double> valeurs;
    for (int i = 1; i <= n[k - 1]; ++i) {
      valeurs.push_back(y(k, i));
      valeurs.push_back(z(k, i));
    }
    cis_editer_coordonnees(valeurs, origine);
  }
}

void cis_determination_ligne_moyenne(cis_table<double>& y_branche, cis_table<double>& z_branche,
                                     std::array<int, 2>& nl, cis_table<double>& y_points_branche_completee,
                                     cis_table<double>& z_points_branche_completee, cis_table<double>& y_ligne_moyenne,
                                     cis_table<double>& z_ligne_moyenne, int& nlm,
                                     cis_table<double>& epaisseur_debut_seg_ligne_moyenne,
                                     cis_table<double>& epaisseur_fin_seg_ligne_moyenne, int& ier1,
                                     const std::array<double, 2>& origine) {
  cis_table<double>& yb = y_branche;
  cis_table<double>& zb = z_branche;
  cis_table<double>& yc = y_points_branche_completee;
  cis_table<double>& zc = z_points_branche_completee;

  // 1. Cleaning: a point closer than 0.02 to the one before it is removed, and
  // the scan starts again.
  for (int k = 1; k <= 2; ++k) {
    bool suprim = true;
    while (suprim) {
      suprim = false;
      for (int i = 1; i <= nl[k - 1] - 1; ++i) {
        if (cis_distance_points(yb(k, i), zb(k, i), yb(k, i + 1), zb(k, i + 1)) >= loc_tolerance_points) continue;
        for (int m = i + 1; m <= nl[k - 1] - 1; ++m) {
          yb(k, m) = yb(k, m + 1);
          zb(k, m) = zb(k, m + 1);
        }
        --nl[k - 1];
        if (nl[k - 1] <= 1) {
          ++ier1;
          loc_ligne(" - Nombre Insuffisant De Points Sur Ligne De Branche Reduite");
          cis_editer_coordonnees({yb(k, 1), zb(k, 1)}, origine);
          return;
        }
        suprim = true;
        break;
      }
    }
  }

  // 2. Completion: each line gains the crossings of the bisectors of the other
  // line's interior vertices.
  std::array<int, 2> npd = {0, 0};
  for (int i = 1; i <= 2; ++i) {
    const int j = 3 - i;
    int icr = 0;
    auto ajouter = [&](double y, double z) {
      ++icr;
      yc(j, icr) = y;
      zc(j, icr) = z;
    };
    // A line of two points has no interior vertex: the other line is copied.
    int lb = 0;
    for (int k = 2; k <= nl[i - 1] - 1; ++k) {
      const double y1 = yb(i, k - 1), z1 = zb(i, k - 1);
      const double y2 = yb(i, k), z2 = zb(i, k);
      const double y3 = yb(i, k + 1), z3 = zb(i, k + 1);
      const double al21 = cis_distance_points(y1, z1, y2, z2);
      const double al23 = cis_distance_points(y2, z2, y3, z3);
      // The bisector of the vertex: through P2, direction (a, b).
      double a = (z2 - z1) * al23 + (z3 - z2) * al21;
      if (std::abs(a) < loc_a_minimal) a = std::copysign(loc_a_minimal, a);
      const double b = (y2 - y3) * al21 + (y1 - y2) * al23;
      for (int l = 1; l <= nl[j - 1] - 1; ++l) {
        const double ym = yb(j, l), zm = zb(j, l);
        const double yn = yb(j, l + 1), zn = zb(j, l + 1);
        const double tvmn = cis_pente_segment(yn, zn, ym, zm);
        const bool mn_vertical = tvmn < loc_tolerance_verticale;
        double c = 0.0, d = 0.0;
        if (!mn_vertical) {
          c = (zm - zn) / (ym - yn);
          d = zm - ym * c;
        }
        double yx, zx;
        if (std::abs(b) > loc_rapport_verticale * std::abs(a)) {
          if (mn_vertical) continue;
          yx = y2;
          zx = c * y2 + d;
        } else if (mn_vertical) {
          yx = ym;
          zx = z2 + (ym - y2) * b / a;
        } else {
          if (std::abs(std::atan(b / a) - std::atan(c)) < loc_tolerance_angle) continue;
          yx = cis_quotient(y2 * b + a * d - z2 * a, b - a * c);
          zx = c * yx + d;
        }
        // Strictly inside the segment, 0.01 from both its ends.
        const double lmn = cis_distance_points(ym, zm, yn, zn);
        const double uy = cis_quotient(yn - ym, lmn), uz = cis_quotient(zn - zm, lmn);
        const double yt1 = ym + loc_tolerance_longueur * uy, zt1 = zm + loc_tolerance_longueur * uz;
        const double yt2 = ym + (lmn - loc_tolerance_longueur) * uy, zt2 = zm + (lmn - loc_tolerance_longueur) * uz;
        if (!((yt1 - yx) * (yt2 - yx) + (zt1 - zx) * (zt2 - zx) < 0.0)) continue;
        if (l > lb) {
          for (int m = lb + 1; m <= l; ++m) ajouter(yb(j, m), zb(j, m));
          lb = l;
          ajouter(yx, zx);
        } else if (l == lb) {
          const double d1 = cis_distance_points(yc(j, icr), zc(j, icr), ym, zm);
          const double d2 = cis_distance_points(yx, zx, ym, zm);
          if (!(d2 > d1 + loc_tolerance_longueur)) {
            ++ier1;
            loc_ligne(" - Quadrilatere De Branche Reduit A Un Triangle");
            cis_editer_coordonnees_branches(yb, zb, nl, origine);
            return;
          }
          ajouter(yx, zx);
        } else {
          ++ier1;
          loc_ligne(" - Projections De Bissectrices");
          loc_ligne("de Ligne De Branche Dans Le Mauvais Ordre");
          cis_editer_coordonnees_branches(yb, zb, nl, origine);
          return;
        }
        break;
      }
    }
    for (int m = lb + 1; m <= nl[j - 1]; ++m) ajouter(yb(j, m), zb(j, m));
    npd[j - 1] = icr;
  }

  // 3. The completed lines pair their points one to one.
  if (npd[0] != npd[1]) {
    ++ier1;
    loc_ligne(" - Determination De Ligne Moyenne De Branche Impossible");
    loc_ligne("ligne 1 Completee / Points De Rencontre Des Bissectrices Menees De Ligne 2");
    loc_ligne("et Ligne 2 Completee / Points De Rencontre Des Bissectrices Menees De Ligne 1");
    loc_ligne("ayant Des Nombres De Points Differents " + fmt_i(npd[0], 5) + " " + fmt_i(npd[1], 5));
    loc_ligne("- coordonnees Des Points Des 2 Lignes Delimitant La Branche Initiale ...");
    cis_editer_coordonnees_branches(yb, zb, nl, origine);
    loc_ligne("et La Branche Completee");
    cis_editer_coordonnees_branches(yc, zc, npd, origine);
    return;
  }
  for (int i = 1; i <= npd[0]; ++i) {
    if (cis_distance_points(yc(1, i), zc(1, i), yc(2, i), zc(2, i)) <= loc_tolerance_longueur) {
      ++ier1;
      loc_ligne(" - Points De Lignes De Branche Confondus");
      cis_editer_coordonnees_branches(yc, zc, npd, origine);
      return;
    }
  }

  // 4. and 5. One quadrilateral after the other, between points m and m + 1
  // of both completed lines.
  double yi1 = 0.0, zi1 = 0.0, yi2 = 0.0, zi2 = 0.0;
  for (int m = 1; m <= npd[0] - 1; ++m) {
    const loc_quadrilatere q = {yc(1, m), zc(1, m), yc(1, m + 1), zc(1, m + 1),
                                yc(2, m), zc(2, m), yc(2, m + 1), zc(2, m + 1)};
    double s = 0.0;
    const int ier_avant = ier1;
    vek_controle_angles_interieurs(q.y1, q.z1, q.y2, q.z2, q.y3, q.z3, q.y4, q.z4, s, ier1, origine);
    if (ier1 != ier_avant) return;
    const loc_classement k = loc_classer(q);
    const loc_droite pq = loc_droite_par(q.y2, q.z2, q.y4, q.z4);
    const double tv24 = cis_pente_segment(q.y2, q.z2, q.y4, q.z4);
    if (m == 1) {
      // The first mean segment follows the bisector of the long sides' angle.
      const loc_droite gh = loc_droite_par(q.y1, q.z1, q.y3, q.z3);
      if (k.cas == 1) {
        yi1 = (q.y1 + q.y3) / 2, zi1 = (q.z1 + q.z3) / 2;
        yi2 = (q.y2 + q.y4) / 2, zi2 = (q.z2 + q.z4) / 2;
      } else {
        const double al51 = cis_distance_points(q.y1, q.z1, k.y5, k.z5);
        const double al53 = cis_distance_points(q.y3, q.z3, k.y5, k.z5);
        const double e = (k.z5 - q.z1) * al53 + (q.z3 - k.z5) * al51;
        const double f = (k.y5 - q.y3) * al51 + (q.y1 - k.y5) * al53;
        if (k.cas == 2) {
          loc_croisement(k.y5, k.z5, e, f, gh, yi1, zi1);
          loc_croisement(k.y5, k.z5, e, f, pq, yi2, zi2);
        } else {
          const double tv13 = cis_pente_segment(q.y1, q.z1, q.y3, q.z3);
          if (std::abs(f) > loc_rapport_verticale * std::abs(e)) {
            if (tv13 < loc_tolerance_verticale || tv24 < loc_tolerance_verticale) {
              loc_refuser_parallele(q, " - Quadrilatere 1 De Branche", ier1, origine);
              return;
            }
            yi1 = k.y5, zi1 = gh.pente * k.y5 + gh.ordonnee;
            yi2 = k.y5, zi2 = pq.pente * k.y5 + pq.ordonnee;
          } else {
            if (tv13 < loc_tolerance_verticale)
              yi1 = q.y1, zi1 = k.z5 + cis_quotient((q.y1 - k.y5) * f, e);
            else
              loc_croisement(k.y5, k.z5, e, f, gh, yi1, zi1);
            if (tv24 < loc_tolerance_verticale)
              yi2 = q.y2, zi2 = k.z5 + cis_quotient((q.y2 - k.y5) * f, e);
            else
              loc_croisement(k.y5, k.z5, e, f, pq, yi2, zi2);
          }
        }
      }
      y_ligne_moyenne(1) = yi1, z_ligne_moyenne(1) = zi1;
      nlm = 1;
    } else {
      // A following segment starts where the previous one ended and is aimed
      // along the ray from the apex through that point.
      yi1 = yi2, zi1 = zi2;
      if (k.cas == 1) {
        yi2 = (q.y2 + q.y4) / 2, zi2 = (q.z2 + q.z4) / 2;
      } else {
        const loc_droite ef = loc_droite_par(k.y5, k.z5, yi1, zi1);
        // Where the ray meets P2 P4.
        auto croisement_rayon = [&] {
          yi2 = cis_quotient(ef.ordonnee - pq.ordonnee, pq.pente - ef.pente);
          zi2 = pq.pente * yi2 + pq.ordonnee;
        };
        if (k.cas == 2) {
          croisement_rayon();
        } else {
          const double tvi15 = cis_pente_segment(k.y5, k.z5, yi1, zi1);
          if (tvi15 < loc_tolerance_verticale) {
            if (tv24 < loc_tolerance_verticale) {
              loc_refuser_parallele(q, " - Quadrilatere Courant De Branche", ier1, origine);
              return;
            }
            yi2 = k.y5, zi2 = pq.pente * k.y5 + pq.ordonnee;
          } else if (tv24 < loc_tolerance_verticale) {
            yi2 = q.y2, zi2 = ef.pente * q.y2 + ef.ordonnee;
          } else {
            croisement_rayon();
          }
        }
      }
    }
    if (!loc_fini({yi1, zi1, yi2, zi2})) {
      loc_refuser_intersection(q, ier1, origine);
      return;
    }
    ++nlm;
    y_ligne_moyenne(nlm) = yi2, z_ligne_moyenne(nlm) = zi2;
    const int ier_avant_epaisseurs = ier1;
    cis_calcul_epaisseur_equivalente_quadrilatere(q.y1, q.z1, q.y2, q.z2, q.y3, q.z3, q.y4, q.z4, yi1, zi1, yi2, zi2,
                                                  s, epaisseur_debut_seg_ligne_moyenne(m),
                                                  epaisseur_fin_seg_ligne_moyenne(m), ier1, origine);
    if (ier1 != ier_avant_epaisseurs) return;
  }
}
