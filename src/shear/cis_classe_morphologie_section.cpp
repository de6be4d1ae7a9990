// The shear morphology: the reader of the "MORP" block (nodes, pendant
// branches, closing words, checks of the contour vertices named), the
// queries of the contours and vertices, and a vertex's place as written.
// Calls the container and its fatal check (2), the typed readers, the command
// errors and the closing-word check of the reader (1).
#include "shear/cis_classe_morphologie_section.hpp"

#include <algorithm>
#include <string>

#include "containers/uef_utilit.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"
#include "shear/cis_classe_point_jonction_parois.hpp"

namespace {

using nom_32 = chaine<vek_par_lg_nom>;

// The stored element at a position of a list of T's, read in place.
template <class T>
const T& loc_lire(const uef_vector& liste, int position) {
  // The pointer form of dynamic_cast yields null for an element of another class instead of
  // throwing, so a wrong element reaches the check below and the reference returned is always a
  // real T. Positions count from 1.
  const T* e = dynamic_cast<const T*>(&liste.lire(position));
  uef_assert(e != nullptr, "Cis_Morphologie_section : Cas non prevu");
  return *e;
}

// The integer as its trimmed text.
std::string loc_entier(int n) { return std::string(vek_chaine_numerique_entier(n).trim()); }

// Reads "CONT" name "POIN" number (the keyword "CONT" already read) into the
// reference just appended, finds its contour and vertex and checks that the
// vertex is not named twice. Stops at the first error.
void loc_lire_reference(cis_morphologie_section& la_morphologie, cis_reference_point_contour& r, bool est_branche,
                        bool& erco) {
  // Name, contour position, keyword, number, then vertex position: each step uses what the one
  // before stored in `r`, so the order is fixed. On an error the reference stays in its list
  // partly filled, and the callers give up the block through `erco`.
  and_lire_nom(r.m_le_nom_contour, vek_par_lg_nom, erco);
  if (erco) return;
  // Stores the contour's position as a side effect of the test. That position is what the queries
  // later follow, so the contours must keep their order once the block is read.
  if (!la_morphologie.cis_existe_nom_contour(r.m_le_nom_contour, r.m_ix_contour)) {
    vek_erreur_commande(" Contour non defini :" + std::string(r.m_le_nom_contour.trim()), erco);
    return;
  }
  chaine<vek_par_lg_mot> mot;
  and_lire_deb_nom(mot, vek_par_lg_mot, erco);
  if (erco) return;
  if (!(mot == "POIN")) {
    vek_attribut_incorrect(mot.vue(), erco);
    return;
  }
  and_lire_entier(r.m_le_numero_point_contour, erco);
  if (erco) return;
  if (!la_morphologie.cis_existe_point_contour(r.m_le_nom_contour, r.m_le_numero_point_contour,
                                               r.m_ix_point_contour)) {
    vek_erreur_commande(" Point Contour non defini - Contour :" + std::string(r.m_le_nom_contour.trim()) +
                            "- No point:" + loc_entier(r.m_le_numero_point_contour),
                        erco);
    return;
  }
  // Comes last because the check treats the newest entry of the list as the one being read and
  // leaves it out. The reference must therefore already be appended, and its name and number be
  // known to exist.
  la_morphologie.cis_non_repetition_point_contour(r.m_le_nom_contour, r.m_le_numero_point_contour, est_branche,
                                                  erco);
}

// Appends a default reference of class T to the list and reads it in place.
template <class T>
void loc_ajouter_et_lire_reference(cis_morphologie_section& la_morphologie, uef_vector& liste, bool est_branche,
                                   bool& erco) {
  // Appended before it is read, not after: the repetition check skips the last entry of this list,
  // and would skip an earlier vertex if the new one were not there yet.
  liste.ajouter(T{});
  const uef_garde_pointage garde(liste);
  // The static_cast holds because the element taken through the guard is the T appended just
  // above.
  loc_lire_reference(la_morphologie, static_cast<T&>(garde.element()), est_branche, erco);
}

// Copies of the referenced vertices of `references`, their contour name unset;
// a reference leading to an element of another class is skipped.
uef_vector loc_points_references(const uef_vector& references, const uef_vector& les_contours) {
  uef_vector les_points;
  for (int k = 1; k <= references.nombre(); ++k) {
    // Cast to the common base, so that one routine serves both the node vertices and the
    // pendant-branch vertices.
    const auto* r = dynamic_cast<const cis_reference_point_contour*>(&references.lire(k));
    if (r == nullptr) continue;
    // The positions were found in the morphology's own contours. `les_contours` must hold the same
    // contours and vertices in the same order, or the copies would be of other vertices.
    const auto* c = dynamic_cast<const cis_contour*>(&les_contours.lire(r->m_ix_contour));
    if (c == nullptr) continue;
    const auto* p = dynamic_cast<const cis_point_contour*>(&c->m_les_points_contour.lire(r->m_ix_point_contour));
    if (p == nullptr) continue;
    cis_point_contour copie;
    copie.m_le_numero_point_contour = p->m_le_numero_point_contour;
    copie.m_y = p->m_y;
    copie.m_z = p->m_z;
    les_points.ajouter(copie);
  }
  return les_points;
}

// Whether the reference names that vertex.
bool loc_meme_point(const cis_reference_point_contour& r, const nom_32& nom_contour, int no_point) {
  // Compares the name and number given, not the positions found. Equal numbers in two differently
  // named contours are different vertices.
  return r.m_le_nom_contour == nom_contour && r.m_le_numero_point_contour == no_point;
}

}  // namespace

void cis_morphologie_section::cis_decoder_morphologie(const chaine<vek_par_lg_nom>& nom_section, bool& erco) {
  m_le_nom_section = nom_section;
  for (;;) {
    chaine<vek_par_lg_mot> mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (mot == "NOEU") {
      // The node joins the list before its vertices are read, since the repetition check takes the
      // last node of the list as the one in progress.
      m_les_noeuds_morphologie.ajouter(cis_noeud_morphologie{});
      const uef_garde_pointage garde(m_les_noeuds_morphologie);
      static_cast<cis_noeud_morphologie&>(garde.element()).cis_decoder_noeud_morphologie(*this, erco);
    } else if (mot == "BRAN") {
      cis_decoder_branches_pendantes(erco);
    } else if (mot == "FIN_") {
      vek_controle_mot_fin("FIN_MORP");
      // Either kind alone is enough: the block is refused only when it gave neither a node nor a
      // pendant-branch vertex.
      if (m_les_noeuds_morphologie.nombre() == 0 && m_les_points_branches_pendantes.nombre() == 0)
        vek_erreur_commande(" Aucune branche pendante ou noeud de morphologie n est defini", erco);
      return;
    } else {
      vek_attribut_incorrect(mot.vue(), erco);
    }
    if (erco) return;
  }
}

void cis_noeud_morphologie::cis_decoder_noeud_morphologie(cis_morphologie_section& la_morphologie, bool& erco) {
  and_lire_entier(m_le_numero_noeud_morphologie, erco);
  if (erco) return;
  for (;;) {
    chaine<vek_par_lg_mot> mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (mot == "CONT") {
      // `false` makes the repetition check leave out the last vertex of the last node, which is
      // the one being read here.
      loc_ajouter_et_lire_reference<cis_point_noeud_morphologie>(la_morphologie, m_les_points_noeud_morphologie,
                                                                 false, erco);
    } else if (mot == "FIN_") {
      vek_controle_mot_fin("FIN_NOEU");
      // Two vertices give an error and three pass, the fewest that make a polygon.
      if (m_les_points_noeud_morphologie.nombre() <= 2) vek_erreur_commande(" Nombre de points de noeud < 3", erco);
      return;
    } else {
      vek_attribut_incorrect(mot.vue(), erco);
    }
    if (erco) return;
  }
}

void cis_morphologie_section::cis_decoder_branches_pendantes(bool& erco) {
  // Counts this item only, because the vertices of all "BRAN" items go into one list. After a
  // first item of two vertices, an empty second one leaves the list at 2 but this count at 0, and
  // is still reported.
  int nb_points_lus = 0;
  for (;;) {
    chaine<vek_par_lg_mot> mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (mot == "CONT") {
      ++nb_points_lus;
      loc_ajouter_et_lire_reference<cis_point_branche_pendante>(*this, m_les_points_branches_pendantes, true, erco);
    } else if (mot == "FIN_") {
      vek_controle_mot_fin("FIN_BRAN");
      if (nb_points_lus <= 0) vek_erreur_commande(" Aucun point de branche defini", erco);
      return;
    } else {
      vek_attribut_incorrect(mot.vue(), erco);
    }
    if (erco) return;
  }
}

void cis_morphologie_section::cis_calcul_emprise_contour() {
  // The box of the contour's own vertices, wherever it lies (a box started
  // from fixed values would reach out to them).
  m_y_min_max = {0.0, 0.0};
  m_z_min_max = {0.0, 0.0};
  if (m_les_contours.nombre() == 0) return;
  // Only the first contour, the outline, is measured; the hollows after it do not count.
  const auto* c = dynamic_cast<const cis_contour*>(&m_les_contours.lire(1));
  if (c == nullptr || c->m_les_points_contour.nombre() == 0) return;
  const auto& p1 = loc_lire<cis_point_contour>(c->m_les_points_contour, 1);
  // Starting from the first vertex, y values 2, 5 and 3 give [2, 5]; starting from 0 would give
  // [0, 5].
  m_y_min_max = {p1.m_y, p1.m_y};
  m_z_min_max = {p1.m_z, p1.m_z};
  for (int i = 2; i <= c->m_les_points_contour.nombre(); ++i) {
    const auto& p = loc_lire<cis_point_contour>(c->m_les_points_contour, i);
    m_y_min_max[0] = std::min(m_y_min_max[0], p.m_y);
    m_y_min_max[1] = std::max(m_y_min_max[1], p.m_y);
    m_z_min_max[0] = std::min(m_z_min_max[0], p.m_z);
    m_z_min_max[1] = std::max(m_z_min_max[1], p.m_z);
  }
}

bool cis_morphologie_section::cis_existe_nom_contour(const chaine<vek_par_lg_nom>& nom_contour,
                                                     int& ix_contour) const {
  // `ix_contour` is written only on a match and keeps the caller's value otherwise. An element of
  // another class is passed over here, not fatal.
  for (int k = 1; k <= m_les_contours.nombre(); ++k) {
    const auto* c = dynamic_cast<const cis_contour*>(&m_les_contours.lire(k));
    if (c != nullptr && c->m_le_nom_contour == nom_contour) {
      ix_contour = k;
      return true;
    }
  }
  return false;
}

bool cis_morphologie_section::cis_existe_point_contour(const chaine<vek_par_lg_nom>& nom_contour, int no_point,
                                                       int& ix_point) const {
  int ix_contour = 0;
  // Only the first contour of that name is searched; a number present only in a later contour of
  // the same name is not found.
  if (!cis_existe_nom_contour(nom_contour, ix_contour)) return false;
  const auto& c = loc_lire<cis_contour>(m_les_contours, ix_contour);
  for (int i = 1; i <= c.m_les_points_contour.nombre(); ++i) {
    if (loc_lire<cis_point_contour>(c.m_les_points_contour, i).m_le_numero_point_contour == no_point) {
      ix_point = i;
      return true;
    }
  }
  return false;
}

void cis_morphologie_section::cis_non_repetition_point_contour(const chaine<vek_par_lg_nom>& nom_contour,
                                                               int no_point, bool est_branche, bool& erco) {
  // The message keeps the 32 characters of the contour's name.
  const std::string message = "Repetition du point:" + loc_entier(no_point) + " de " + nom_contour;
  const int nb_noeuds = m_les_noeuds_morphologie.nombre();
  for (int k = 1; k <= nb_noeuds; ++k) {
    const uef_vector& points = loc_lire<cis_noeud_morphologie>(m_les_noeuds_morphologie, k)
                                   .m_les_points_noeud_morphologie;
    for (int i = 1; i <= points.nombre(); ++i) {
      // Leaves out the vertex being checked, which would otherwise match itself. With two nodes,
      // the second at its third vertex, only k = 2, i = 3 is skipped. For a pendant-branch vertex
      // nothing is skipped here, so a vertex cannot serve both a node and a branch.
      if (!est_branche && k == nb_noeuds && i == points.nombre()) continue;
      if (loc_meme_point(loc_lire<cis_reference_point_contour>(points, i), nom_contour, no_point))
        vek_assert_commande(false, message, erco);
    }
  }
  const int nb_branches = m_les_points_branches_pendantes.nombre();
  for (int i = 1; i <= nb_branches; ++i) {
    // The same exclusion for the branch list: its last entry is skipped only when it is the one
    // being checked. A node vertex is compared with the whole list, whichever of "NOEU" and "BRAN"
    // came first.
    if (est_branche && i == nb_branches) continue;
    if (loc_meme_point(loc_lire<cis_reference_point_contour>(m_les_points_branches_pendantes, i), nom_contour,
                       no_point))
      vek_assert_commande(false, message, erco);
  }
}

uef_vector cis_morphologie_section::cis_get_points_branches_pendantes(const uef_vector& les_contours) const {
  return loc_points_references(m_les_points_branches_pendantes, les_contours);
}

uef_vector cis_noeud_morphologie::cis_get_points_contour_noeud(const uef_vector& les_contours) const {
  return loc_points_references(m_les_points_noeud_morphologie, les_contours);
}

std::array<double, 2> cis_place_ecrite(const cis_point_contour& p) {
  // Passes both pairs on; the choice between the written and the read place is left to the
  // overload called.
  return cis_place_ecrite(p.m_y, p.m_z, p.m_y_ecrit, p.m_z_ecrit);
}
