// Shear section: creation, filling, access and destruction of its arrays.
// Calls the container's fatal check (2) and the unset-value tests of the reader (1).
#include <cstdint>
#include <new>

#include "containers/uef_utilit.hpp"
#include "reader/vek_utilit.hpp"
#include "shear/cis_cisaillement_section_interne.hpp"

namespace {

// A new array of `nb` elements at their defaults; an impossible size or an
// exhausted memory stops the run.
template <class T>
std::unique_ptr<T[]> loc_allouer(std::int64_t nb) {
  uef_assert(nb >= 0, "Cis_Creer_section : Cas non prevu");
  try {
    return std::unique_ptr<T[]>(new T[static_cast<std::size_t>(nb)]());
  } catch (const std::bad_alloc&) {
    uef_assert(false, "Cis_Creer_section : allocation impossible");
  }
  return nullptr;
}

}  // namespace

void cis_cisaillement_section::cis_creer_section(int nb_parois, int nb_points_jonction) {
  uef_assert(!m_les_points_jonction && !m_les_parois && !m_inv_diagonale_matrice_d,
             "Cis_Creer_section : section deja creee");
  uef_assert(nb_parois >= 0 && nb_points_jonction >= 0, "Cis_Creer_section : Cas non prevu");
  // Each "CISA" command analyses its section alone: nothing of the section
  // before (its results, the maxima that scale its drawings) carries over.
  *this = cis_cisaillement_section{};
  m_nb_parois = nb_parois;
  m_nb_points_jonction = nb_points_jonction;
  const std::int64_t n = nb_points_jonction;
  m_les_points_jonction = loc_allouer<cis_point_jonction_parois>(n);
  m_les_parois = loc_allouer<cis_paroi>(nb_parois);
  m_inv_diagonale_matrice_d = loc_allouer<double>(nb_parois);
}

void cis_cisaillement_section::cis_set_point_jonction(int ix_point_jonction,
                                                      const cis_point_jonction_parois& le_point_jonction) {
  uef_assert(ix_point_jonction >= 1 && ix_point_jonction <= m_nb_points_jonction,
             "Cis_Set_point_jonction: Cas non prevu");
  cis_int_point(*this, ix_point_jonction) = le_point_jonction;
}

void cis_cisaillement_section::cis_set_paroi(int ix_paroi, const cis_paroi& la_paroi) {
  uef_assert(ix_paroi >= 1 && ix_paroi <= m_nb_parois, "Cis_Set_Paroi: Cas non prevu");
  cis_paroi& w = cis_int_paroi(*this, ix_paroi);
  w = la_paroi;
  // Both ends must be points of the section, and the start point already set.
  const auto dans_section = [this](int ix) { return ix >= 1 && ix <= m_nb_points_jonction; };
  uef_assert(dans_section(w.m_ix_point_debut_paroi) && dans_section(w.m_ix_point_fin_paroi) &&
                 est_renseigne_integer(cis_int_point(*this, w.m_ix_point_debut_paroi).m_no_externe_point),
             " Cis_Set_Paroi : cas non prevu");
  w.m_pt_point_debut_paroi = &cis_int_point(*this, w.m_ix_point_debut_paroi);
  w.m_pt_point_fin_paroi = &cis_int_point(*this, w.m_ix_point_fin_paroi);
}

cis_point_jonction_parois* cis_cisaillement_section::cis_get_pt_point_jonction(int ix_point_jonction) {
  uef_assert(ix_point_jonction >= 1 && ix_point_jonction <= m_nb_points_jonction,
             "Cis_Get_pt_point_jonction: Cas non prevu");
  return &cis_int_point(*this, ix_point_jonction);
}

cis_paroi* cis_cisaillement_section::cis_get_pt_paroi(int ix_paroi) {
  uef_assert(ix_paroi >= 1 && ix_paroi <= m_nb_parois, "Cis_Get_pt_Paroi: Cas non prevu");
  return &cis_int_paroi(*this, ix_paroi);
}

void cis_cisaillement_section::cis_detruire_section() {
  m_nb_parois = 0;
  m_nb_points_jonction = 0;
  m_les_points_jonction.reset();
  m_les_parois.reset();
  m_inv_diagonale_matrice_d.reset();
  m_position_profil = std::vector<int>();
  m_matrice_symetrique_cisaillement = cis_matrice_profil();
  m_matrice_symetrique_torsion = cis_matrice_profil();
}
