// Test helpers of the solid sections: morphologies built from tables of
// contours, nodes and pendant-branch vertices, as the "MORP" reader leaves
// them, and the walls of a definition seen as plain values.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shear/cis_classe_definition_section_en_parois.hpp"
#include "shear/cis_classe_morphologie_section.hpp"

// `no` is the vertex's own number, the one references look up; it is separate from its position in
// the contour's list.
struct sommet_essai {
  int no;
  double y, z;
};
struct contour_essai {
  std::string nom;
  std::vector<sommet_essai> sommets;
};
// Names a vertex by contour name and vertex number; `reference` turns the pair into list
// positions.
struct reference_essai {
  std::string contour;
  int no;
};
struct noeud_essai {
  int numero;
  std::vector<reference_essai> points;
};

// A reference of class T to a vertex, its positions found in the contours.
template <class T>
T reference(const cis_morphologie_section& m, const reference_essai& r) {
  // T appears only in the return type, so callers must name it; it needs the name, number and two
  // position fields filled here.
  T ref;
  ref.m_le_nom_contour = r.contour;
  ref.m_le_numero_point_contour = r.no;
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value: a
  // failed lookup marks the test as failed, yet the reference is still returned and building goes
  // on.
  EXPECT_TRUE(m.cis_existe_nom_contour(ref.m_le_nom_contour, ref.m_ix_contour)) << r.contour;
  EXPECT_TRUE(m.cis_existe_point_contour(ref.m_le_nom_contour, r.no, ref.m_ix_point_contour)) << r.no;
  return ref;
}

// Contours go in first because `reference` searches those already in `m`; nodes or branches built
// earlier would find no vertex.
inline cis_morphologie_section morphologie(const std::vector<contour_essai>& contours,
                                           const std::vector<noeud_essai>& noeuds,
                                           const std::vector<reference_essai>& branches) {
  cis_morphologie_section m;
  m.m_le_nom_section = "ESSAI";
  for (const contour_essai& c : contours) {
    cis_contour contour;
    contour.m_le_nom_contour = c.nom;
    for (const sommet_essai& s : c.sommets) {
      cis_point_contour p;
      p.m_le_nom_contour = c.nom;
      p.m_le_numero_point_contour = s.no;
      p.m_y = s.y;
      p.m_z = s.z;
      contour.m_les_points_contour.ajouter(p);
    }
    m.m_les_contours.ajouter(contour);
  }
  for (const noeud_essai& n : noeuds) {
    cis_noeud_morphologie noeud;
    noeud.m_le_numero_noeud_morphologie = n.numero;
    for (const reference_essai& r : n.points)
      noeud.m_les_points_noeud_morphologie.ajouter(reference<cis_point_noeud_morphologie>(m, r));
    m.m_les_noeuds_morphologie.ajouter(noeud);
  }
  for (const reference_essai& r : branches)
    m.m_les_points_branches_pendantes.ajouter(reference<cis_point_branche_pendante>(m, r));
  return m;
}

// The morphology `m` moved by (dy, dz): its contours' vertices moved, the
// same nodes and pendant-branch vertices.
inline cis_morphologie_section morphologie_deplacee(const cis_morphologie_section& m, double dy, double dz) {
  // Goes back to the test tables and rebuilds through `morphologie`, so positions are looked up
  // afresh and the result is named "ESSAI" whatever the name of `m`.
  std::vector<contour_essai> contours;
  for (int i = 1; i <= m.m_les_contours.nombre(); ++i) {
    const auto& c = dynamic_cast<const cis_contour&>(m.m_les_contours.lire(i));
    // Trimmed here and in `references` alike, so that the rebuilt references still match their
    // contour's name.
    contour_essai ce{std::string(c.m_le_nom_contour.trim()), {}};
    for (int k = 1; k <= c.m_les_points_contour.nombre(); ++k) {
      const auto& p = dynamic_cast<const cis_point_contour&>(c.m_les_points_contour.lire(k));
      ce.sommets.push_back({p.m_le_numero_point_contour, p.m_y + dy, p.m_z + dz});
    }
    contours.push_back(ce);
  }
  // Reads elements through their common base, so one lambda serves both node points and
  // pendant-branch vertices; an element of another type throws std::bad_cast.
  const auto references = [](const uef_vector& liste) {
    std::vector<reference_essai> r;
    for (int k = 1; k <= liste.nombre(); ++k) {
      const auto& ref = dynamic_cast<const cis_reference_point_contour&>(liste.lire(k));
      r.push_back({std::string(ref.m_le_nom_contour.trim()), ref.m_le_numero_point_contour});
    }
    return r;
  };
  std::vector<noeud_essai> noeuds;
  for (int k = 1; k <= m.m_les_noeuds_morphologie.nombre(); ++k) {
    const auto& n = dynamic_cast<const cis_noeud_morphologie&>(m.m_les_noeuds_morphologie.lire(k));
    noeuds.push_back({n.m_le_numero_noeud_morphologie, references(n.m_les_points_noeud_morphologie)});
  }
  return morphologie(contours, noeuds, references(m.m_les_points_branches_pendantes));
}

// A wall of a definition as values: its points' positions and coordinates, its thicknesses.
struct paroi_vue_essai {
  // `no` is the wall's external number, while `debut` and `fin` are positions from 1 in the
  // definition's point list.
  int no, debut, fin;
  double y1, z1, y2, z2, e1, e2;
  double longueur() const { return std::hypot(y2 - y1, z2 - z1); }
};

// The walls must already be bound to their points: coordinates are read through the pointers, and
// a failed EXPECT does not stop that read.
inline std::vector<paroi_vue_essai> parois_de(const cis_definition_section_en_parois& d) {
  std::vector<paroi_vue_essai> r;
  for (int j = 1; j <= d.m_les_parois.nombre(); ++j) {
    const auto& w = dynamic_cast<const cis_paroi&>(d.m_les_parois.lire(j));
    // Compares addresses, not coordinates: a wall must point into this definition's own list, at
    // the position it stores, and not to an equal point elsewhere.
    EXPECT_EQ(w.m_pt_point_debut_paroi,
              &dynamic_cast<const cis_point_jonction_parois&>(d.m_les_points_jonction_parois.lire(w.m_ix_point_debut_paroi)));
    EXPECT_EQ(w.m_pt_point_fin_paroi,
              &dynamic_cast<const cis_point_jonction_parois&>(d.m_les_points_jonction_parois.lire(w.m_ix_point_fin_paroi)));
    // Values follow the member order of `paroi_vue_essai`; keep the two in step.
    r.push_back({w.m_no_externe_paroi, w.m_ix_point_debut_paroi, w.m_ix_point_fin_paroi, w.m_pt_point_debut_paroi->m_y,
                 w.m_pt_point_debut_paroi->m_z, w.m_pt_point_fin_paroi->m_y, w.m_pt_point_fin_paroi->m_z,
                 w.m_epaisseur_debut_paroi, w.m_epaisseur_fin_paroi});
  }
  return r;
}

// Sum over the walls of length times mean thickness.
inline double aire_parois(const cis_definition_section_en_parois& d) {
  // Exact for a thickness varying linearly: a wall 2 long going from 0.01 to 0.03 adds 2 x 0.02 =
  // 0.04. No walls give 0.
  double a = 0.0;
  for (const paroi_vue_essai& w : parois_de(d)) a += w.longueur() * (w.e1 + w.e2) / 2;
  return a;
}

// Shoelace area of a polygon (counter-clockwise positive).
inline double aire_polygone(const std::vector<sommet_essai>& p) {
  // The unit square (0,0), (1,0), (1,1), (0,1) sums 0 + 1 + 1 + 0 = 2, hence area 1; listed in
  // reverse it gives -1.
  double a = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const sommet_essai& s = p[i];
    // The modulo joins the last vertex to the first, so the contour need not repeat its start; an
    // empty list never gets here and returns 0.
    const sommet_essai& t = p[(i + 1) % p.size()];
    a += s.y * t.z - t.y * s.z;
  }
  return a / 2;
}
