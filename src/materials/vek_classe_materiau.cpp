// The material base: its situations and their checks, and lookups in a list
// of materials. Calls the situation classes, the containers and the reader's
// command errors and stops only.
#include "materials/vek_classe_materiau.hpp"

#include <string>

#include "reader/vek_erreurs.hpp"

// The plain members are copied in the initialiser list and the situations in the body, where the
// new, still empty list receives its own copies. Members are listed by hand here and in the
// assignment operator, so a new field has to be added to both.
vek_materiau::vek_materiau(const vek_materiau& o)
    : uef_vector_element(o),
      m_titre_materiau(o.m_titre_materiau),
      m_nom_materiau(o.m_nom_materiau),
      m_numero_materiau_sc2(o.m_numero_materiau_sc2),
      m_categorie_zone_section(o.m_categorie_zone_section),
      m_type_materiau(o.m_type_materiau) {
  m_les_situations.transferer(o.m_les_situations);
}

vek_materiau& vek_materiau::operator=(const vek_materiau& o) {
  // Without this test, a self-assignment would hand the list of situations to itself as both
  // source and destination.
  if (this == &o) return *this;
  uef_vector_element::operator=(o);
  m_titre_materiau = o.m_titre_materiau;
  m_nom_materiau = o.m_nom_materiau;
  m_numero_materiau_sc2 = o.m_numero_materiau_sc2;
  m_categorie_zone_section = o.m_categorie_zone_section;
  m_type_materiau = o.m_type_materiau;
  m_les_situations.transferer(o.m_les_situations);
  return *this;
}

void vek_materiau::ajouter_situation_materiau(const vek_situation_materiau& situation_materiau) {
  m_les_situations.ajouter(situation_materiau);
}

std::string vek_designation_materiau(const vek_materiau& materiau) {
  return "materiau " + std::string(materiau.get_nom_materiau().trim());
}

// The model is constant and the list stores a copy, so the situation is appended first and then
// identified through a reference to the stored copy. The name and store number come from the
// material, which must therefore have received its own before this call.
vek_situation_materiau& vek_ajouter_situation_materiau(vek_materiau& materiau, const vek_situation_materiau& modele,
                                                       std::string_view titre_materiau) {
  materiau.ajouter_situation_materiau(modele);
  vek_situation_materiau& s = materiau.pointer_situation_materiau_dernier();
  s.set_titre_materiau(titre_materiau);
  s.set_nom_materiau(materiau.get_nom_materiau().vue());
  s.set_numero_materiau_sc2(materiau.get_numero_materiau_sc2());
  // The count is read after the append, so the first situation gets order number 1 and the third
  // gets 3.
  s.set_numero_ordre_situation(materiau.m_les_situations.nombre());
  return s;
}

bool vek_materiau::existe_etat_limite_situation_materiau(std::string_view label_situation,
                                                         std::string_view label_etat_limite) {
  const vek_situation_materiau* s = get_pt_situation_materiau(label_situation);
  // The null test comes first, so an unknown situation label gives false without touching a limit
  // state.
  return s != nullptr && s->existe_etat_limite(label_etat_limite);
}

bool vek_materiau::existe_label_situation_materiau(std::string_view label_situation) {
  return get_pt_situation_materiau(label_situation) != nullptr;
}

bool vek_materiau::existe_type_situation_materiau(int type_situation) {
  for (int i = 1; i <= m_les_situations.nombre(); ++i) {
    // The guard holds the element for one turn of the loop only, and the early return releases it
    // too.
    uef_garde_pointage g(m_les_situations, i);
    if (vek_pt_situation_materiau(g.element()).get_type_situation_projet() == type_situation) return true;
  }
  return false;
}

void vek_materiau::controle_situations_materiau(bool& erco) {
  erco = false;
  const int n = m_les_situations.nombre();
  for (int i = 1; i <= n; ++i) {
    uef_garde_pointage gi(m_les_situations, i);
    const int type_i = vek_pt_situation_materiau(gi.element()).get_type_situation_projet();
    // Starting at i + 1 compares each pair once and no situation with itself. Three situations of
    // one type give three reports, for the pairs (1,2), (1,3) and (2,3).
    for (int j = i + 1; j <= n; ++j) {
      uef_garde_pointage gj(m_les_situations, j);
      if (vek_pt_situation_materiau(gj.element()).get_type_situation_projet() == type_i)
        vek_erreur_commande("Repetition de la situation de projet" +
                                std::string(vek_conversion_en_label_situation(type_i).vue()),
                            erco);
    }
  }
}

vek_situation_materiau* vek_materiau::get_pt_situation_materiau(std::string_view label_situation) {
  return vek_pt_situation_materiau_label(m_les_situations, label_situation);
}

vek_situation_materiau& vek_materiau::pointer_situation_materiau_dernier() {
  // Built without an index, the guard points at the last element. It ends with the method, while
  // the reference stays usable because the situation remains in the list.
  uef_garde_pointage g(m_les_situations);
  return vek_pt_situation_materiau(g.element());
}

vek_materiau& vek_pt_materiau(uef_vector_element& vector_element) {
  auto* m = dynamic_cast<vek_materiau*>(&vector_element);
  vek_assert(m != nullptr, "Vek_Pt_Materiau : Cas impossible");
  return *m;
}

vek_materiau* get_pt_materiau_nom(uef_vector& vecteur, std::string_view nom_materiau) {
  const chaine<vek_par_lg_nom> nom = nom_materiau;
  for (int i = 1; i <= vecteur.nombre(); ++i) {
    uef_garde_pointage g(vecteur, i);
    vek_materiau& m = vek_pt_materiau(g.element());
    // The first match wins, so a second material with the same name cannot be reached through this
    // lookup. The pointer outlives the guard and stays owned by the list.
    if (m.get_nom_materiau().vue() == nom.vue()) return &m;
  }
  return nullptr;
}
