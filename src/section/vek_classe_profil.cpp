// The plate class and its list operations. Calls the containers, the
// formatter and the command reader's fatal stop.
#include "section/vek_classe_profil.hpp"

#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_element_liste.hpp"

namespace {
// Finds steel plates by number in a list, to copy or delete them, and prints one to the console.
// Copying and deleting share one linear scan from position 1, which returns the first match or 0.
// They differ on a missing number: the copy falls back to a default plate, while the deletion
// stops.
int loc_position_profil(const uef_vector& vecteur_profils, int numero_profil) {
  for (int i = 1; i <= vecteur_profils.nombre(); ++i) {
    if (vek_element<vek_profil>(vecteur_profils, i).m_numero_profil == numero_profil) return i;
  }
  return 0;
}
}  // namespace

vek_profil get_profil(const uef_vector& vecteur_profils, int numero_profil) {
  const int i = loc_position_profil(vecteur_profils, numero_profil);
  // The result is a separate object, so changing it leaves the list as it was.
  return i > 0 ? vek_element<vek_profil>(vecteur_profils, i) : vek_profil{};
}

void vek_supprimer_profil(uef_vector& vecteur_profils, int numero_profil) {
  const int i = loc_position_profil(vecteur_profils, numero_profil);
  if (i > 0) {
    vecteur_profils.supprimer(i, 1);
    return;
  }
  // Reached only when the scan returned 0, since a successful deletion has already returned.
  vek_assert(false, " Vek_Supprimer_Profil : Profil incorrect :" + vek_chaine_numerique_entier(numero_profil).str());
}

void vek_editer_profil(std::string_view label, const vek_profil& profil) {
  // The end points are shown by their point numbers, not by their positions in the zone's list.
  plt_ecrire(plt_unite_console,
             (fmt_libre() << "Profil: " << label << " Ep:" << profil.m_epaisseur_profil
                          << " Pt origine:" << profil.m_no_point_origine << " Pt extremite:"
                          << profil.m_no_point_extremite << " no_Sc2:" << profil.m_numero_zone_sc2)
                 .texte());
}

vek_profil& vek_pt_profil(uef_vector_element& element) {
  return vek_pt_element<vek_profil>(element, "Vek_Pt_Profil : Cas impossible");
}

vek_profil vek_cp_profil(const uef_vector_element& element) { return vek_cp_element<vek_profil>(element); }
