// Design situations: their limit states, lookups in a list of situations, and
// the conversions between situation labels and types. Calls the limit-state
// class, the containers, the units and the reader's stops only.
#include "materials/vek_classe_situation_materiau.hpp"

#include <cstdint>

#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"

vek_situation_materiau::vek_situation_materiau(const vek_situation_materiau& o)
    : uef_vector_element(o),
      m_titre_materiau(o.m_titre_materiau),
      m_nom_materiau(o.m_nom_materiau),
      m_numero_materiau_sc2(o.m_numero_materiau_sc2),
      m_titre_situation(o.m_titre_situation),
      m_label_situation(o.m_label_situation),
      m_type_situation_projet(o.m_type_situation_projet),
      m_numero_ordre_situation(o.m_numero_ordre_situation) {
  m_les_etats_limites.transferer(o.m_les_etats_limites);
}

vek_situation_materiau& vek_situation_materiau::operator=(const vek_situation_materiau& o) {
  if (this == &o) return *this;
  uef_vector_element::operator=(o);
  m_titre_materiau = o.m_titre_materiau;
  m_nom_materiau = o.m_nom_materiau;
  m_numero_materiau_sc2 = o.m_numero_materiau_sc2;
  m_titre_situation = o.m_titre_situation;
  m_label_situation = o.m_label_situation;
  m_type_situation_projet = o.m_type_situation_projet;
  m_numero_ordre_situation = o.m_numero_ordre_situation;
  m_les_etats_limites.transferer(o.m_les_etats_limites);
  return *this;
}

void vek_situation_materiau::ajouter_etat_limite(int& no_etat_limite_sc2, std::string_view label_etat_limite) {
  vek_etat_limite e;
  e.m_label_etat_limite = label_etat_limite;
  e.m_type_etat_limite = vek_conversion_en_type_etat_limite(e.m_label_etat_limite.vue());
  // An unset situation type would overflow: the sum wraps as the machine does.
  e.m_numero_etat_limite_sc2 = static_cast<int>(static_cast<std::uint32_t>(e.m_type_etat_limite) +
                                                1000u * static_cast<std::uint32_t>(get_type_situation_projet()));
  m_les_etats_limites.ajouter(e);
  no_etat_limite_sc2 = e.m_numero_etat_limite_sc2;
}

bool vek_situation_materiau::existe_etat_limite(std::string_view label) const {
  return get_etat_limite(m_les_etats_limites, label).m_numero_etat_limite_sc2 != 0;
}

int vek_situation_materiau::get_numero_etat_limite_sc2(std::string_view label) const {
  const int numero = get_etat_limite(m_les_etats_limites, label).m_numero_etat_limite_sc2;
  vek_assert(numero != 0, "Get_Numero_etat_limite_SC2 : Cas impossible");
  return numero;
}

vek_etat_limite vek_situation_materiau::get_etat_limite_situation(int numero) const {
  return vek_cp_etat_limite(*m_les_etats_limites.copier(numero));
}

vek_situation_materiau& vek_pt_situation_materiau(uef_vector_element& vector_element) {
  auto* s = dynamic_cast<vek_situation_materiau*>(&vector_element);
  vek_assert(s != nullptr, "Vek_Pt_Situation_materiau : Cas impossible");
  return *s;
}

vek_situation_materiau* vek_pt_situation_materiau_label(uef_vector& vecteur_situations,
                                                        std::string_view label_situation) {
  const chaine<vek_par_lg_nom> label = label_situation;
  for (int i = 1; i <= vecteur_situations.nombre(); ++i) {
    uef_garde_pointage g(vecteur_situations, i);
    vek_situation_materiau& s = vek_pt_situation_materiau(g.element());
    if (s.get_label_situation().vue() == label.vue()) return &s;
  }
  return nullptr;
}

int vek_conversion_en_type_situation(std::string_view label_situation) {
  const chaine<vek_par_lg_nom> label = label_situation;
  for (int t = 1; t <= vek_par_nb_situations; ++t)
    if (label.vue() == chaine<vek_par_lg_nom>(vek_par_labels_situations[t - 1]).vue()) return t;
  plt_ecrire(plt_unite_console, (fmt_libre() << "label_situation: " << label_situation).texte());
  vek_assert(false, " Vek_Conversion_en_type_situation : Cas impossible");
  return vek_par_integer_non_renseigne;
}

chaine<vek_par_lg_nom> vek_conversion_en_label_situation(int type_situation) {
  if (type_situation < 1 || type_situation > vek_par_nb_situations) {
    vek_assert(false, "Vek_Conversion_en_label_situation : Cas impossible");
    return {};
  }
  return chaine<vek_par_lg_nom>(vek_par_labels_situations[static_cast<std::size_t>(type_situation - 1)]);
}
