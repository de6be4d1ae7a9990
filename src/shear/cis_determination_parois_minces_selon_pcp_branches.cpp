// The determination of the equivalent thin walls: the node polygons, the
// contours shifted to start on a node, the branches between two nodes (with
// their facing sides) and the pendant branches turned into mean-line walls,
// then one point per node and its link walls carrying the node's area.
// Inputs the determination cannot handle are refused with a console message.
// Calls the mean line of a branch, the utility module's search (2) and the diagnostics' writer.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "containers/uti_divers.hpp"
#include "platform/format.hpp"
#include "shear/cis_determination_parois_minces_selon_pcp_interne.hpp"

namespace {

// One console line: a blank, then the text.
void loc_ligne(const std::string& texte) { cis_int_diagnostic(" " + texte); }

// The next piece of a shifted contour from the cursor `i` (on a node entry)
// up to its last entry `fin`: the node run is passed, then the piece runs from
// its last entry over the free entries to the next node entry. False when the
// contour is done; otherwise the cursor is left on the piece's arrival.
bool loc_piece_suivante(const cis_table<int>& poly, int& i, int fin, int& depart, int& arrivee) {
  while (i < fin && poly(2, i + 1) == poly(2, i)) ++i;
  if (i >= fin) return false;
  depart = i;
  do ++i;
  while (i < fin && poly(2, i) == 0);
  arrivee = i;
  return true;
}

}  // namespace

void cis_determination_parois_minces_equivalentes_selon_pcp(cis_donnees_parois_minces& d, int nb_max_val,
                                                            bool traitement_noeud_geometriquement, bool& erreur) {
  const int n = nb_max_val;
  int ier1 = 0;
  erreur = false;
  const cis_table<int>& noeud_sommet = d.ix_noeud_associe_a_sommet_contour;
  const cis_table<int>& rang_sommet = d.ix_sommet_noeud_associe_a_sommet_contour;

  // Refuses the input with its console lines and the points concerned (y, z, ...).
  auto refuser = [&](const std::string& message, const std::vector<double>& points) {
    loc_ligne(message);
    if (!points.empty()) cis_editer_coordonnees(points, d.origine);
    erreur = true;
  };
  auto no_noeud = [&](int m) { return fmt_i(d.numeros_noeuds.at(static_cast<std::size_t>(m - 1)), 5); };
  // Room for `points` more points and `parois` more walls.
  auto place = [&](int points, int parois) {
    if (d.nb_points_jonc_parois + points <= n && d.nb_parois + parois <= n) return true;
    refuser(" - Capacite Des Tableaux De Travail Depassee :" + fmt_i(n, 10), {});
    return false;
  };

  // Step 1: the node polygons, each in the order its vertices were listed,
  // closed by a copy of its first vertex.
  int nb_noeuds = 0;
  for (int j = 1; j <= d.nb_total_sommets; ++j) nb_noeuds = std::max(nb_noeuds, noeud_sommet(j));
  cis_table<int> nb_sommets_noeuds(1, n, 0);
  cis_table<int> ix_debuts_noeuds_sur_coordonnees(1, n, 0);
  cis_table<double> y_sommets_noeuds(1, n), z_sommets_noeuds(1, n);
  for (int j = 1; j <= d.nb_total_sommets; ++j)
    if (noeud_sommet(j) > 0) ++nb_sommets_noeuds(noeud_sommet(j));
  for (int m = 1; m <= nb_noeuds; ++m)
    ix_debuts_noeuds_sur_coordonnees(m) =
        m == 1 ? 1 : ix_debuts_noeuds_sur_coordonnees(m - 1) + nb_sommets_noeuds(m - 1) + 1;
  for (int j = 1; j <= d.nb_total_sommets; ++j) {
    const int m = noeud_sommet(j);
    if (m == 0) continue;
    const int k = ix_debuts_noeuds_sur_coordonnees(m) + rang_sommet(j) - 1;
    y_sommets_noeuds(k) = d.y_sommets_contours(j);
    z_sommets_noeuds(k) = d.z_sommets_contours(j);
  }
  for (int m = 1; m <= nb_noeuds; ++m) {
    const int k0 = ix_debuts_noeuds_sur_coordonnees(m);
    y_sommets_noeuds(k0 + nb_sommets_noeuds(m)) = y_sommets_noeuds(k0);
    z_sommets_noeuds(k0 + nb_sommets_noeuds(m)) = z_sommets_noeuds(k0);
  }

  // Step 2: every contour shifted to start, and end, on its first node vertex;
  // an entry holds the vertex's position in its contour and its node.
  cis_table<int> poly(2, n, 0);
  cis_table<int> ix_debut_sur_polygones_ouverts(1, n, 0);
  std::vector<int> premiere_entree(static_cast<std::size_t>(d.nb_contours) + 1);
  std::vector<int> derniere_entree(static_cast<std::size_t>(d.nb_contours) + 1);
  int nb_entrees = 0;
  for (int i = 1; i <= d.nb_contours; ++i) {
    ix_debut_sur_polygones_ouverts(i) =
        i == 1 ? 1 : ix_debut_sur_polygones_ouverts(i - 1) + d.nb_sommets_contours(i - 1);
    const int jde = ix_debut_sur_polygones_ouverts(i);
    const int jfi = jde + d.nb_sommets_contours(i) - 1;
    int jptt = jde;
    while (jptt <= jfi && noeud_sommet(jptt) == 0) ++jptt;
    if (jptt > jfi) {
      refuser(" - Aucun Sommet De Noeud Sur Le Contour " + d.noms_contours.at(static_cast<std::size_t>(i - 1)), {});
      return;
    }
    premiere_entree[static_cast<std::size_t>(i)] = nb_entrees + 1;
    auto ajouter = [&](int j) {
      ++nb_entrees;
      poly(1, nb_entrees) = j - jde + 1;
      poly(2, nb_entrees) = noeud_sommet(j);
    };
    for (int j = jptt; j <= jfi; ++j) ajouter(j);
    for (int j = jde; j <= jptt; ++j) ajouter(j);
    derniere_entree[static_cast<std::size_t>(i)] = nb_entrees;
  }
  // The global vertex of entry e of contour c, and the node of an entry.
  auto sommet = [&](int c, int e) { return ix_debut_sur_polygones_ouverts(c) + poly(1, e) - 1; };
  auto noeud = [&](int e) { return poly(2, e); };

  // The two bounding lines of a branch and its mean line.
  cis_table<double> y_branche(2, n), z_branche(2, n);
  std::array<int, 2> nl = {0, 0};
  cis_table<double> y_points_branche_completee(2, n), z_points_branche_completee(2, n);
  cis_table<double> y_ligne_moyenne(1, n), z_ligne_moyenne(1, n);
  cis_table<double> epaisseur_debut_seg_ligne_moyenne(1, n), epaisseur_fin_seg_ligne_moyenne(1, n);
  int nlm = 0;
  // Line k: the vertices of entries `de` to `a` of contour c, in that order
  // (downwards when a < de).
  auto poser_ligne = [&](int k, int c, int de, int a) {
    const int pas = a >= de ? 1 : -1;
    int nb = 0;
    for (int e = de;; e += pas) {
      ++nb;
      y_branche(k, nb) = d.y_sommets_contours(sommet(c, e));
      z_branche(k, nb) = d.z_sommets_contours(sommet(c, e));
      if (e == a) break;
    }
    nl[static_cast<std::size_t>(k - 1)] = nb;
  };
  // The mean line of the two lines made into points and walls; false on a
  // failure (the mean line or the capacity), which ends the determination.
  auto produire_branche = [&]() {
    const int iter1 = ier1;
    cis_determination_ligne_moyenne(y_branche, z_branche, nl, y_points_branche_completee, z_points_branche_completee,
                                    y_ligne_moyenne, z_ligne_moyenne, nlm, epaisseur_debut_seg_ligne_moyenne,
                                    epaisseur_fin_seg_ligne_moyenne, ier1, d.origine);
    if (ier1 != iter1) {
      erreur = true;
      return false;
    }
    if (!place(nlm, nlm - 1)) return false;
    const int p0 = d.nb_points_jonc_parois, w0 = d.nb_parois;
    for (int k = 1; k <= nlm; ++k) {
      d.y_parois_minces(p0 + k) = y_ligne_moyenne(k);
      d.z_parois_minces(p0 + k) = z_ligne_moyenne(k);
    }
    for (int s = 1; s <= nlm - 1; ++s) {
      d.ix_point_debut_paroi(w0 + s) = p0 + s;
      d.ix_point_fin_paroi(w0 + s) = p0 + s + 1;
      d.epaisseur_debut_paroi(w0 + s) = epaisseur_debut_seg_ligne_moyenne(s);
      d.epaisseur_fin_paroi(w0 + s) = epaisseur_fin_seg_ligne_moyenne(s);
    }
    d.nb_parois = w0 + nlm - 1;
    d.nb_points_jonc_parois = p0 + nlm;
    return true;
  };
  // The branch ends: row 1 the node, row 2 the point made there.
  cis_table<int> no_noeuds_et_points(3, n, 0);
  cis_table<int> nb_sommets_liaison_ajoutes_sur_noeuds(1, n, 0);
  auto ajouter_extremite = [&](int l, int m, int point) {
    no_noeuds_et_points(1, l) = m;
    no_noeuds_et_points(2, l) = point;
    ++nb_sommets_liaison_ajoutes_sur_noeuds(m);
  };

  // Step 3: the branches between two nodes, each bounded by a piece and the
  // facing piece joining the same two nodes.
  d.nb_points_jonc_parois = 0;
  d.nb_parois = 0;
  cis_table<int> incidences_branches_noeuds(2, n, 0);
  int nb_branches_entre_deux_noeuds = 0;
  for (int npr = 1; npr <= d.nb_contours; ++npr) {
    const int ifer = derniere_entree[static_cast<std::size_t>(npr)];
    int i = premiere_entree[static_cast<std::size_t>(npr)];
    int indr = 0, infr = 0;
    while (loc_piece_suivante(poly, i, ifer, indr, infr)) {
      const int nndr = noeud(indr), nnfr = noeud(infr);
      if (nndr == nnfr) continue;  // back to its own node: a pendant branch
      bool deja = false;
      for (int b = 1; b <= nb_branches_entre_deux_noeuds && !deja; ++b) {
        const int a1 = incidences_branches_noeuds(1, b), a2 = incidences_branches_noeuds(2, b);
        deja = (a1 == nndr && a2 == nnfr) || (a1 == nnfr && a2 == nndr);
      }
      if (deja) continue;
      const int b = ++nb_branches_entre_deux_noeuds;
      incidences_branches_noeuds(1, b) = nndr;
      incidences_branches_noeuds(2, b) = nnfr;
      poser_ligne(1, npr, indr, infr);
      // The facing side: further on this contour, from the arrival node back
      // to the departure node, taken reversed; or on a later contour, in the
      // same direction along the outline, opposite between two hollows.
      bool trouve = false;
      int k = infr, de = 0, a = 0;
      while (!trouve && loc_piece_suivante(poly, k, ifer, de, a)) {
        if (noeud(de) == nnfr && noeud(a) == nndr) {
          poser_ligne(2, npr, a, de);
          trouve = true;
        }
      }
      for (int npc = npr + 1; npc <= d.nb_contours && !trouve; ++npc) {
        const int fin = derniere_entree[static_cast<std::size_t>(npc)];
        k = premiere_entree[static_cast<std::size_t>(npc)];
        while (!trouve && loc_piece_suivante(poly, k, fin, de, a)) {
          if (npr == 1 && noeud(de) == nndr && noeud(a) == nnfr) {
            poser_ligne(2, npc, de, a);
            trouve = true;
          } else if (npr > 1 && noeud(de) == nnfr && noeud(a) == nndr) {
            poser_ligne(2, npc, a, de);
            trouve = true;
          }
        }
      }
      if (!trouve) {
        std::vector<double> ligne;
        for (int e = indr; e <= infr; ++e) {
          ligne.push_back(d.y_sommets_contours(sommet(npr, e)));
          ligne.push_back(d.z_sommets_contours(sommet(npr, e)));
        }
        refuser(" - Aucun Cote En Regard Pour La Branche Des Noeuds" + no_noeud(nndr) + no_noeud(nnfr), ligne);
        return;
      }
      const int p0 = d.nb_points_jonc_parois;
      if (!produire_branche()) return;
      ajouter_extremite(2 * b - 1, nndr, p0 + 1);
      ajouter_extremite(2 * b, nnfr, p0 + nlm);
    }
  }

  // Step 4: the pendant branches, each a run of free vertices that leaves a
  // node and comes back to it, its free end at the first vertex named as a
  // pendant-branch vertex: line 1 from the node to that vertex, line 2 from
  // the node back along the run.
  int l = 2 * nb_branches_entre_deux_noeuds;
  for (int c = 1; c <= d.nb_contours; ++c) {
    const int jde = premiere_entree[static_cast<std::size_t>(c)];
    const int jfi = derniere_entree[static_cast<std::size_t>(c)];
    for (int j = jde + 1;; ++j) {
      if (noeud(j) == 0) {
        const int jdb = j - 1;
        const int nn = noeud(jdb);
        while (j < jfi && noeud(j) == 0) ++j;
        if (noeud(j) == nn) {
          const int jfb = j;
          int ks = jdb + 1;
          while (ks < jfb && rang_sommet(sommet(c, ks)) == 0) ++ks;
          if (jfb - ks < 2) {
            std::vector<double> run;
            for (int e = jdb; e <= jfb; ++e) {
              run.push_back(d.y_sommets_contours(sommet(c, e)));
              run.push_back(d.z_sommets_contours(sommet(c, e)));
            }
            refuser(" - Branche Pendante Sans Point Libre Avant Son Retour Au Noeud - Noeud" + no_noeud(nn), run);
            return;
          }
          poser_ligne(1, c, jdb, ks);
          poser_ligne(2, c, jfb, ks + 1);
          const int p0 = d.nb_points_jonc_parois;
          if (!produire_branche()) return;
          ajouter_extremite(++l, nn, p0 + 1);
        }
      }
      if (j >= jfi - 2) break;
    }
  }

  // Step 5: one point per node and a link wall to each branch end on it,
  // the links carrying the node's area.
  const int npab = d.nb_parois;
  cis_table<int> ix_debuts_noeuds_sur_no_noeuds_et_points(1, n, 0);
  cis_table<int> ix_tmp_pr_reordonner_no_noeuds_et_points(1, n, 0);
  for (int m = 1; m <= nb_noeuds; ++m)
    ix_debuts_noeuds_sur_no_noeuds_et_points(m) =
        m == 1 ? 1
               : ix_debuts_noeuds_sur_no_noeuds_et_points(m - 1) + nb_sommets_liaison_ajoutes_sur_noeuds(m - 1);
  for (int e = 1; e <= l; ++e) {
    const int m = no_noeuds_et_points(1, e);
    const int k = ++ix_tmp_pr_reordonner_no_noeuds_et_points(m);
    no_noeuds_et_points(3, ix_debuts_noeuds_sur_no_noeuds_et_points(m) + k - 1) = no_noeuds_et_points(2, e);
  }
  const std::span<const int> debuts = d.ix_point_debut_paroi.ligne(1);
  const std::span<const int> fins = d.ix_point_fin_paroi.ligne(1);
  for (int i = 1; i <= nb_noeuds; ++i) {
    // Area and first moments of the closed polygon.
    const int k0 = ix_debuts_noeuds_sur_coordonnees(i);
    double aire = 0.0, s_y = 0.0, s_z = 0.0;
    std::vector<double> polygone;
    for (int k = k0; k < k0 + nb_sommets_noeuds(i); ++k) {
      const double a = y_sommets_noeuds(k), c = z_sommets_noeuds(k);
      const double b = y_sommets_noeuds(k + 1), dd = z_sommets_noeuds(k + 1);
      aire += 0.5 * (a - b) * (c + dd);
      s_y += (a - b) * (c * c + c * dd + dd * dd) / 6.0;
      s_z += (dd - c) * (a * a + a * b + b * b) / 6.0;
      polygone.push_back(a);
      polygone.push_back(c);
    }
    if (aire == 0.0) {
      refuser(" - Noeud De Morphologie D Aire Nulle - Noeud" + no_noeud(i), polygone);
      return;
    }
    const double yg = s_z / aire, zg = s_y / aire;
    // A polygon listed clockwise has a negative signed area: its links carry its magnitude.
    const double a_noeud = std::abs(aire);
    const int ntenta = nb_sommets_liaison_ajoutes_sur_noeuds(i);
    auto extremite = [&](int j) {
      return no_noeuds_et_points(3, ix_debuts_noeuds_sur_no_noeuds_et_points(i) + j - 1);
    };
    double y_noeud = yg, z_noeud = zg;
    std::vector<double> epaisseurs(static_cast<std::size_t>(ntenta));
    if (traitement_noeud_geometriquement) {
      // Link thicknesses in proportion to the branch thicknesses at the node,
      // t_j = A w_j / sum w_k L_k.
      std::vector<double> w(static_cast<std::size_t>(ntenta)), lg(static_cast<std::size_t>(ntenta));
      for (int j = 1; j <= ntenta; ++j) {
        const int p = extremite(j);
        const int r_debut = uti_rang_valeur_v_e(p, debuts, npab);
        const int r_fin = uti_rang_valeur_v_e(p, fins, npab);
        double wj = r_debut > 0 ? d.epaisseur_debut_paroi(r_debut) : std::nan("");
        if (r_fin > 0) wj = d.epaisseur_fin_paroi(r_fin);
        w[static_cast<std::size_t>(j - 1)] = wj;
        lg[static_cast<std::size_t>(j - 1)] =
            cis_distance_points(d.y_parois_minces(p), d.z_parois_minces(p), y_noeud, z_noeud);
      }
      if (ntenta > 0) {
        double somme = lg[0];
        for (std::size_t j = 1; j < w.size(); ++j) somme += cis_quotient(w[j] * lg[j], w[0]);
        const double t1 = cis_quotient(a_noeud, somme);
        for (std::size_t j = 0; j < w.size(); ++j) epaisseurs[j] = j == 0 ? t1 : cis_quotient(t1 * w[j], w[0]);
      }
    } else {
      // Node point reflected through the centroid from the mean of the branch
      // ends, every link carrying an equal share of the area.
      if (ntenta == 0) {
        refuser(" - Noeud De Morphologie Sans Liaison - Noeud" + no_noeud(i), {});
        return;
      }
      double ym = 0.0, zm = 0.0;
      for (int j = 1; j <= ntenta; ++j) {
        ym += d.y_parois_minces(extremite(j));
        zm += d.z_parois_minces(extremite(j));
      }
      y_noeud = 2.0 * yg - ym / ntenta;
      z_noeud = 2.0 * zg - zm / ntenta;
      for (int j = 1; j <= ntenta; ++j) {
        const int p = extremite(j);
        epaisseurs[static_cast<std::size_t>(j - 1)] =
            cis_quotient(a_noeud, ntenta * cis_distance_points(d.y_parois_minces(p), d.z_parois_minces(p), y_noeud,
                                                               z_noeud));
      }
    }
    for (const double t : epaisseurs) {
      if (!std::isfinite(t)) {
        refuser(" - Epaisseur De Liaison Non Definie - Noeud" + no_noeud(i), polygone);
        return;
      }
    }
    if (!place(1, ntenta)) return;
    const int q = ++d.nb_points_jonc_parois;
    d.y_parois_minces(q) = y_noeud;
    d.z_parois_minces(q) = z_noeud;
    for (int j = 1; j <= ntenta; ++j) {
      const int w = d.nb_parois + j;
      d.ix_point_debut_paroi(w) = q;
      d.ix_point_fin_paroi(w) = extremite(j);
      d.epaisseur_debut_paroi(w) = epaisseurs[static_cast<std::size_t>(j - 1)];
      d.epaisseur_fin_paroi(w) = epaisseurs[static_cast<std::size_t>(j - 1)];
    }
    d.nb_parois += ntenta;
  }
}
