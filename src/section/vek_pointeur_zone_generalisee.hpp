// The list element that designates a section or a zone without owning it, and
// the operations on lists of such handles: cast, lookup by name, deletion by
// name. Calls the containers and the command reader.
#pragma once

#include "containers/uef_classe_vector.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

class vek_zone_generalisee;

// Copying a handle copies the pointer: the copy designates the same object.
class vek_zone_generalisee_pointeur : public uef_element_copiable<vek_zone_generalisee_pointeur> {
 public:
  vek_zone_generalisee* pt_zone = nullptr;
};

// A copy of the handle when the element is one; a null handle otherwise.
vek_zone_generalisee_pointeur vek_cp_pointeur_zone(const uef_vector_element& vector_element);
// The object designated by the handle at `position` of a list of handles
// (null when that element is not a handle).
vek_zone_generalisee* vek_zone_liste(const uef_vector& vecteur_zones, int position);
// The handle of the first object of the list named exactly `nom_zone` (all 32
// characters, case counts); a null handle when none.
vek_zone_generalisee_pointeur vek_pointeur_zone(const uef_vector& vecteur_zones, const chaine<vek_par_lg_nom>& nom_zone);
// Removes the handle of the first object of that name; the object stays. A
// name not in the list is an internal impossibility.
void vek_supprimer_zone(uef_vector& vecteur_zones, const chaine<vek_par_lg_nom>& nom_zone);
