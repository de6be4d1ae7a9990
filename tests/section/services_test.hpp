// Fixture of the tests of the section services (activation, queries by name,
// construction phases): the section fixture with a prestressing steel "T1860"
// (fpk 1860 MPa, fp0,1k 1640 MPa) and its linear law in the store, readers and
// writers of a store zone's activity and own strain plane, and sections built
// by hand in the test and registered.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "materials/vek_gestion_precontrainte_ec.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "section_test.hpp"

// Modulus of the linear law of "T1860" in the store (MPa), limit state 1010.
inline constexpr double module_t1860 = 195000.0;
inline constexpr int etat_lim_t1860 = 1010;

// Adds a prestressing steel of characteristic strengths fpk and fp0,1k (MPa,
// as read and as written) to the registry, without a law; its number in the
// store.
inline int ajouter_acier_precontrainte(const char* nom, double fpk, double fp0_1k) {
  vek_materiau_precontrainte_ec m;
  m.set_nom_materiau(nom);
  m.set_type_materiau(vek_par_materiau_type_precontrainte);
  m.set_numero_materiau_sc2(vek_mod_les_materiaux.nombre() + 1);
  m.m_fpk = fpk;
  m.m_fp0_1k = fp0_1k;
  m.m_fpk_ecrit = uef_ecrit(fpk);
  m.m_fp0_1k_ecrit = uef_ecrit(fp0_1k);
  vek_mod_les_materiaux.ajouter(m);
  return m.get_numero_materiau_sc2();
}

class ServicesTest : public SectionTest {
 protected:
  void SetUp() override {
    SectionTest::SetUp();
    if (est_renseigne_integer(vek_get_materiau_numero_sc2("T1860"))) return;
    const int numero = ajouter_acier_precontrainte("T1860", 1860, 1640);
    sc2_matrice coefficients(2, 1);
    coefficients(1, 0) = module_t1860;  // sigma = E eps on one interval
    sc2_ier ier{};
    const double debut[1] = {0.0};
    sc2_creer_loi(numero, etat_lim_t1860, debut, coefficients, ier);
    ASSERT_EQ(ier[0], 0);
  }
};

using plan = std::array<double, 3>;

// The activity of a store zone.
inline bool active(int sec, int zone) {
  bool a = false;
  sc2_ier ier{};
  sc2_activite_zone(sec, zone, a, ier);
  EXPECT_EQ(ier[0], 0) << zone;
  return a;
}

// The own strain plane of a store zone and its type.
struct deformee_lue {
  int type;
  plan d;
  friend bool operator==(const deformee_lue&, const deformee_lue&) = default;
};
inline deformee_lue deformee(int sec, int zone) {
  deformee_lue r{0, {}};
  sc2_ier ier{};
  sc2_lire_deform_zone(sec, zone, r.type, r.d, ier);
  EXPECT_EQ(ier[0], 0) << zone;
  return r;
}
inline std::ostream& operator<<(std::ostream& o, const deformee_lue& d) {
  return o << d.type << " (" << d.d[0] << ", " << d.d[1] << ", " << d.d[2] << ")";
}

// Sets a store zone's activity (alone) and own plane.
inline void fixer(int sec, int zone, bool actif, const plan& d, int type = sc2_par_def_initiale) {
  sc2_ier ier{};
  sc2_activer_zone(sec, zone, actif, false, ier);
  sc2_fixer_deform_zone(sec, zone, false, type, d, ier);
  EXPECT_EQ(ier[0], 0) << zone;
}

// The store zones of a zone of a registered section.
inline std::vector<int> zones_sc2(const char* section, const char* zone) {
  return zone_nommee(section, zone)->numeros_zones_sc2();
}

// A section made in the test, created in the store and registered.
inline vek_section& section_enregistree(const char* nom) {
  vek_section& s = nouvelle_section(nom);
  vek_zone_generalisee_pointeur h;
  h.pt_zone = &s;
  vek_mod_les_sections.ajouter(h);
  return s;
}

// A store zone of one point (y, z) numbered `point`, of that type, in the section.
inline void zone_store_un_point(int sec, int zone, int type, int point, double y, double z, int mere) {
  sc2_ier ier{};
  sc2_creer_point(sec, point, y, z, ier);
  const int points[1] = {point};
  sc2_creer_zone(sec, zone, type, 1, points, ier);
  sc2_fixer_num_zone_mere(sec, zone, mere, ier);
  EXPECT_EQ(ier[0], 0) << zone;
}
