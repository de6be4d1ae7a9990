// The driver of the equivalent thin walls: the work data set up from the
// morphology (every contour vertex with its node and rank), the determination,
// the copy of the points and walls made into a thin-wall definition, and the
// writer of its diagnostics.
// Calls the morphology and the thin-wall definitions (7), the container (2)
// and the console writer.
#include <algorithm>
#include <array>
#include <limits>

#include "platform/unites.hpp"
#include "shear/cis_determination_parois_minces_selon_pcp.hpp"
#include "shear/cis_determination_parois_minces_selon_pcp_interne.hpp"

namespace {

// The stored element at a position of a list of T's, read in place.
template <class T>
const T& loc_lire(const uef_vector& liste, int position) {
  const T* e = dynamic_cast<const T*>(&liste.lire(position));
  uef_assert(e != nullptr, "Cis_Determination_parois_minces : Cas non prevu");
  return *e;
}

// Whether the derivation running writes no diagnostic: the derivation on the
// places as written runs beside the one on the places as read, which says
// why the input cannot be derived.
bool loc_muette = false;

// The place of a vertex (input frame, m): as read, or as written with `ecrite`.
std::array<double, 2> loc_place(const cis_point_contour& p, bool ecrite) {
  return ecrite ? cis_place_ecrite(p) : std::array<double, 2>{p.m_y, p.m_z};
}

// The middle of the box of the vertices of every contour (input frame, m, the
// places as read or as written); the origin when there is none.
std::array<double, 2> loc_milieu_boite(const uef_vector& les_contours, bool ecrites) {
  constexpr double infini = std::numeric_limits<double>::infinity();
  std::array<double, 2> bas{infini, infini}, haut{-infini, -infini};
  for (int i = 1; i <= les_contours.nombre(); ++i) {
    const uef_vector& points = loc_lire<cis_contour>(les_contours, i).m_les_points_contour;
    for (int k = 1; k <= points.nombre(); ++k) {
      const std::array<double, 2> p = loc_place(loc_lire<cis_point_contour>(points, k), ecrites);
      bas = {std::min(bas[0], p[0]), std::min(bas[1], p[1])};
      haut = {std::max(haut[0], p[0]), std::max(haut[1], p[1])};
    }
  }
  if (bas[0] > haut[0]) return {0.0, 0.0};
  return {bas[0] + (haut[0] - bas[0]) / 2.0, bas[1] + (haut[1] - bas[1]) / 2.0};
}

}  // namespace

void cis_int_diagnostic(const std::string& ligne) {
  if (!loc_muette) plt_ecrire(plt_unite_console, ligne);
}

void cis_determination_parois_minces(const cis_morphologie_section& la_morphologie,
                                     cis_definition_section_en_parois& la_definition_en_parois, bool& erreur,
                                     bool places_ecrites) {
  // The work data live for this call only: released on every path.
  cis_donnees_parois_minces d;
  cis_initialisation_determination_parois_minces(la_morphologie, d, places_ecrites);
  loc_muette = places_ecrites;
  cis_determination_parois_minces_equivalentes(d, erreur);
  loc_muette = false;
  if (!erreur) cis_recuperation_parois_minces_equivalentes(d, la_definition_en_parois);
}

void cis_initialisation_determination_parois_minces(const cis_morphologie_section& la_morphologie,
                                                    cis_donnees_parois_minces& d, bool places_ecrites) {
  const uef_vector& les_contours = la_morphologie.m_les_contours;
  d.nb_contours = les_contours.nombre();
  d.nb_total_sommets = 0;
  int nb_max_sommets_contour = 0;
  for (int i = 1; i <= d.nb_contours; ++i) {
    const int n = loc_lire<cis_contour>(les_contours, i).m_les_points_contour.nombre();
    d.nb_total_sommets += n;
    nb_max_sommets_contour = std::max(nb_max_sommets_contour, n);
  }
  d.nb_max_val = 10 * d.nb_total_sommets;
  const int n = d.nb_max_val;
  d.nb_sommets_contours = cis_table<int>(1, n, vek_par_integer_non_renseigne);
  d.y_sommets_contours = cis_table<double>(1, n, vek_par_double_non_renseigne);
  d.z_sommets_contours = cis_table<double>(1, n, vek_par_double_non_renseigne);
  d.ix_noeud_associe_a_sommet_contour = cis_table<int>(1, n, 0);
  d.ix_sommet_noeud_associe_a_sommet_contour = cis_table<int>(1, n, 0);

  // The derivation works about a point of the section, the middle of the box
  // of its vertices: the intersections of its lines (slopes and intercepts)
  // keep their precision wherever the section lies.
  d.origine = loc_milieu_boite(les_contours, places_ecrites);
  int j = 0;
  d.noms_contours.clear();
  for (int i = 1; i <= d.nb_contours; ++i) {
    const cis_contour& c = loc_lire<cis_contour>(les_contours, i);
    d.noms_contours.emplace_back(c.m_le_nom_contour.trim());
    d.nb_sommets_contours(i) = c.m_les_points_contour.nombre();
    for (int k = 1; k <= c.m_les_points_contour.nombre(); ++k) {
      const std::array<double, 2> p = loc_place(loc_lire<cis_point_contour>(c.m_les_points_contour, k), places_ecrites);
      ++j;
      d.y_sommets_contours(j) = p[0] - d.origine[0];
      d.z_sommets_contours(j) = p[1] - d.origine[1];
    }
  }

  // Rank and node of every named vertex, by (position in its contour, contour).
  cis_table<int> rang(std::max(d.nb_contours, 1), std::max(nb_max_sommets_contour, 1), 0);
  cis_table<int> noeud(std::max(d.nb_contours, 1), std::max(nb_max_sommets_contour, 1), 0);
  const uef_vector& les_noeuds = la_morphologie.m_les_noeuds_morphologie;
  d.numeros_noeuds.clear();
  for (int l = 1; l <= les_noeuds.nombre(); ++l) {
    const cis_noeud_morphologie& nd = loc_lire<cis_noeud_morphologie>(les_noeuds, l);
    d.numeros_noeuds.push_back(nd.m_le_numero_noeud_morphologie);
    for (int m = 1; m <= nd.m_les_points_noeud_morphologie.nombre(); ++m) {
      const auto& r = loc_lire<cis_reference_point_contour>(nd.m_les_points_noeud_morphologie, m);
      rang(r.m_ix_contour, r.m_ix_point_contour) = m;
      noeud(r.m_ix_contour, r.m_ix_point_contour) = l;
    }
  }
  const uef_vector& les_branches = la_morphologie.m_les_points_branches_pendantes;
  for (int k = 1; k <= les_branches.nombre(); ++k) {
    const auto& r = loc_lire<cis_reference_point_contour>(les_branches, k);
    rang(r.m_ix_contour, r.m_ix_point_contour) = 1;
  }
  j = 0;
  for (int i = 1; i <= d.nb_contours; ++i) {
    for (int k = 1; k <= d.nb_sommets_contours(i); ++k) {
      ++j;
      d.ix_sommet_noeud_associe_a_sommet_contour(j) = rang(i, k);
      d.ix_noeud_associe_a_sommet_contour(j) = noeud(i, k);
    }
  }

  d.nb_points_jonc_parois = vek_par_integer_non_renseigne;
  d.nb_parois = vek_par_integer_non_renseigne;
  d.y_parois_minces = cis_table<double>(1, n, vek_par_double_non_renseigne);
  d.z_parois_minces = cis_table<double>(1, n, vek_par_double_non_renseigne);
  d.ix_point_debut_paroi = cis_table<int>(1, n, vek_par_integer_non_renseigne);
  d.ix_point_fin_paroi = cis_table<int>(1, n, vek_par_integer_non_renseigne);
  d.epaisseur_debut_paroi = cis_table<double>(1, n, vek_par_double_non_renseigne);
  d.epaisseur_fin_paroi = cis_table<double>(1, n, vek_par_double_non_renseigne);
}

void cis_determination_parois_minces_equivalentes(cis_donnees_parois_minces& d, bool& erreur) {
  cis_determination_parois_minces_equivalentes_selon_pcp(d, d.nb_max_val, true, erreur);
}

void cis_recuperation_parois_minces_equivalentes(const cis_donnees_parois_minces& d,
                                                 cis_definition_section_en_parois& la_definition_en_parois) {
  uef_vector& les_points = la_definition_en_parois.m_les_points_jonction_parois;
  for (int p = 1; p <= d.nb_points_jonc_parois; ++p) {
    cis_point_jonction_parois point;
    point.m_no_externe_point = p;
    point.m_y = d.origine[0] + d.y_parois_minces(p);
    point.m_z = d.origine[1] + d.z_parois_minces(p);
    les_points.ajouter(point);
  }
  for (int w = 1; w <= d.nb_parois; ++w) {
    cis_paroi paroi;
    paroi.m_no_externe_paroi = w;
    paroi.m_ix_point_debut_paroi = d.ix_point_debut_paroi(w);
    paroi.m_ix_point_fin_paroi = d.ix_point_fin_paroi(w);
    paroi.m_pt_point_debut_paroi = &cis_point_de_liste(les_points, paroi.m_ix_point_debut_paroi);
    paroi.m_pt_point_fin_paroi = &cis_point_de_liste(les_points, paroi.m_ix_point_fin_paroi);
    paroi.m_epaisseur_debut_paroi = d.epaisseur_debut_paroi(w);
    paroi.m_epaisseur_fin_paroi = d.epaisseur_fin_paroi(w);
    la_definition_en_parois.m_les_parois.ajouter(paroi);
  }
}
