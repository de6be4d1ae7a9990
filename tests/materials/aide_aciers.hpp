// Helpers of the steel tests: materials of the three kinds built in the test
// (outside the registry), their situations and limit states.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "materials/vek_gestion_acier_charpente.hpp"
#include "materials/vek_gestion_acier_ec.hpp"
#include "materials/vek_gestion_precontrainte_ec.hpp"
#include "materiaux_test.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_sections.hpp"

// The store emptied before and after each test.
struct MagasinVide : ::testing::Test {
  void SetUp() override {
    sc2_quitter();
    sc2_err_effacer();
  }
  void TearDown() override { sc2_quitter(); }
};

// A material of the kind (its code `type`) named and numbered as the registry
// would do it.
template <class Materiau, class Situation>
Materiau materiau_acier(const char* nom, int numero, int type) {
  Materiau m;
  m.set_type_materiau(type);
  m.set_nom_materiau(nom);
  m.set_titre_materiau(std::string("Titre ") + nom);
  m.set_numero_materiau_sc2(numero);
  m.m_les_situations.creer(m.get_nom_materiau() + "_m_les_situations", Situation{});
  return m;
}

inline vek_materiau_acier_ec acier_ec(const char* nom, int numero, double fyk) {
  auto m = materiau_acier<vek_materiau_acier_ec, vek_situation_acier_ec>(nom, numero, 3);
  m.m_fyk = fyk;
  return m;
}
inline vek_materiau_precontrainte_ec precontrainte_ec(const char* nom, int numero, double fp01k, double fpk) {
  auto m = materiau_acier<vek_materiau_precontrainte_ec, vek_situation_precontrainte_ec>(nom, numero, 4);
  m.m_fp0_1k = fp01k;
  m.m_fpk = fpk;
  return m;
}
inline vek_materiau_acier_charpente acier_charpente(const char* nom, int numero, double fy, double fu) {
  auto m = materiau_acier<vek_materiau_acier_charpente, vek_situation_acier_charpente>(nom, numero, 6);
  m.m_fy = fy;
  m.m_fu = fu;
  return m;
}

// The situation at a position of the material (1-based), of the kind's class
// (no borrow mark left: the situations stay in their list).
template <class Situation>
Situation& situation_no(vek_materiau& m, int position) {
  uef_garde_pointage g(m.m_les_situations, position);
  return dynamic_cast<Situation&>(g.element());
}

using etats = std::vector<std::string>;
inline const etats etats_service_lineaire = {"MECA_BRUT", "MECA_NET",   "MECA_HOMOGENEISE", "ELS_QP",     "ELS_FRE",
                                             "ELS_CAR",   "ELS_QP_NF", "ELS_FRE_NF",       "ELS_CAR_NF", "ELU_DURABLE"};
inline const etats etats_construction_lineaire = {"MECA_BRUT", "MECA_NET",  "MECA_HOMOGENEISE", "ELS_QP",
                                                  "ELS_CAR",   "ELS_QP_NF", "ELS_CAR_NF",       "ELU_DURABLE"};
inline const etats etats_service_sans_nf = {"MECA_BRUT", "MECA_NET", "MECA_HOMOGENEISE", "ELS_QP",
                                            "ELS_FRE",   "ELS_CAR",  "ELU_DURABLE"};
inline const etats etats_construction_sans_nf = {"MECA_BRUT", "MECA_NET", "MECA_HOMOGENEISE", "ELS_QP", "ELS_CAR",
                                                 "ELU_DURABLE"};
inline const etats etats_accident = {"ELU_ACCIDENT"};
