/*
 * Drives the public store and calculation procedures on one small section and checks the error
 * pair they return, the stack of procedure names left by a failure, and the values written to
 * their output arguments. The procedures are free functions working on a shared store, so a test
 * starts by emptying and rebuilding that store and ends by emptying it again. Failures are listed
 * in a table of calls, each run on a freshly built section with a cleared stack. The fixture tests
 * then cover fallback values, read-back after writes, copies, activation, saved states and laws.
 * The last tests compare a run that stops at the first failure with one where the pair travels
 * back to the caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "aide_store.hpp"
#include "mechanics/store/sc2_sections.hpp"

namespace {

using vd = std::vector<double>;
using vi = std::vector<int>;

// Section 1: points 1 to 4 of a unit square; zone 10 the contour (material 1),
// zone 20 a bar at point 1 inside it (material 2), zone 30 a plate on points 2
// and 3 (material 3, no law); laws (1, 1010) and (2, 1010); state 5 saved.
void construire() {
  // The store outlives a test, so it is emptied before the numbers are used again. Otherwise
  // creating section 1 a second time would give err_sect_existe, and the laws err_loi_existe.
  sc2_quitter();
  paire ier{};
  sc2_creer_section(1, ier);
  const double yz[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int p = 0; p < 4; ++p) sc2_creer_point(1, p + 1, yz[p][0], yz[p][1], ier);
  sc2_creer_zone(1, 10, sc2_par_contour, 1, vi{1, 2, 3, 4}, ier);
  sc2_creer_zone(1, 20, sc2_par_semis, 2, vi{1}, ier);
  // Zone 20 becomes a daughter of zone 10. The activation tests rely on this link, and the
  // inheritance case later closes a loop above it.
  sc2_fixer_num_zone_mere(1, 20, 10, ier);
  sc2_creer_zone(1, 30, sc2_par_profil, 3, vi{2, 3}, ier);
  // Rows of the matrix are coefficients by rising power of the strain and columns are intervals.
  // Two rows of 1.0 give 1 + strain, so a strain of 0.001 yields 1.001, which a later test checks.
  sc2_creer_loi(1, 1010, vd{0.0}, sc2_matrice(2, 1, 1.0), ier);
  // Four rows by two columns, so a polynomial of degree 3 on two intervals. The table-reading
  // cases depend on this shape when they pass a matrix of three rows and expect a refusal.
  sc2_creer_loi(2, 1010, vd{-1.0, 0.0}, sc2_matrice(4, 2, 2.0), ier);
  sc2_creer_etat(1, 5, vd{0.0, 0.0, 0.0}, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  // The failure table compares the whole stack of names, so the stack has to be empty when the
  // tested call begins.
  sc2_err_effacer();
}

// Gives a test the freshly built section and empties the store afterwards, so that zones, states
// or laws added by one test cannot reach the next. Tests declared without this fixture must call
// construire and sc2_quitter themselves.
struct Interface : ::testing::Test {
  void SetUp() override { construire(); }
  void TearDown() override { sc2_quitter(); }
};

// Names are stacked from the innermost procedure outwards, so a list starts with the look-up that
// failed. The public procedure's own name is not in these lists, because the test loop appends it.
const std::vector<std::string> sect_absente{"GBD_SECT_LST_Chercher"};
// A zone look-up in a missing section stops at the section list, so the zone-level names do not
// appear. Compare the next list, where the section is found and the failure comes from the zone
// search inside it.
const std::vector<std::string> zone_sect_absente{"GBD_SECT_LST_Chercher", "LOC_Chercher_Zone"};
const std::vector<std::string> zone_absente{"GBD_ZONE_Chercher", "GBD_SECT_Chercher_Zone", "LOC_Chercher_Zone"};
const std::vector<std::string> loi_absente{"GBD_LOI_LST_Chercher"};

// One failing call with the results it must leave. In the pair, the first value is the error code
// and the second a detail that depends on the code: the missing or duplicate number, a size, or 0.
struct cas_echec {
  const char* nom;  // the public procedure's report name
  std::function<void(paire&)> appel;
  paire attendu;
  std::vector<std::string> avant;  // the entries stacked before the public one
};

// Builds the list of failing calls. A case may assume the state left by construire and nothing
// from the cases before it, since the loop rebuilds the section each time. An empty list of
// earlier names means the public procedure refused the call itself, before any inner procedure
// reported.
std::vector<cas_echec> table_echecs() {
  // Scratch outputs whose values are not checked. They are static so that the lambdas can use them
  // without a capture, and so that they still exist when the lambdas run after this function has
  // returned.
  static double d = 0, e = 0, f = 0, g = 0, h = 0, k = 0;
  static int i = 0, j = 0, l = 0;
  static bool b = false;
  static sc2_tab_deform tab{};
  return {
      // Sections
      {"SC2_Creer_Section", [](paire& r) { sc2_creer_section(1, r); }, {err_sect_existe, 1}, {"GBD_SECT_LST_Ajouter"}},
      {"SC2_Copier_Section", [](paire& r) { sc2_copier_section(99, 5, r); }, {err_non_section, 99}, sect_absente},
      {"SC2_Copier_Section",
       [](paire& r) { sc2_copier_section(1, 1, r); },
       {err_sect_existe, 1},
       {"GBD_SECT_LST_Ajouter"}},
      {"SC2_Supprimer_Section",
       [](paire& r) { sc2_supprimer_section(99, r); },
       {err_non_section, 99},
       {"GBD_SECT_LST_Chercher", "GBD_SECT_LST_Supprimer"}},
      {"SC2_Lire_Section", [](paire& r) { sc2_lire_section(99, i, j, l, r); }, {err_non_section, 99}, sect_absente},
      {"SC2_Lire_Nbre_Zones", [](paire& r) { sc2_lire_nbre_zones(99, i, r); }, {err_non_section, 99}, sect_absente},
      {"SC2_Lire_Liste_Zones",
       [](paire& r) {
         // Two slots for a section of three zones. The detail is the size needed, 3, not the size
         // given.
         vi v(2, 7);
         sc2_lire_liste_zones(1, v, r);
       },
       {err_dim_liste_zones, 3},
       {}},
      {"SC2_Fixer_Repere_Sollicitation",
       [](paire& r) { sc2_fixer_repere_sollicitation(99, 0, 0, 0, r); },
       {err_non_section, 99},
       sect_absente},
      {"SC2_Lire_Repere_Sollicitation",
       [](paire& r) { sc2_lire_repere_sollicitation(99, d, e, f, r); },
       {err_non_section, 99},
       sect_absente},
      // Points
      {"SC2_Creer_Point", [](paire& r) { sc2_creer_point(7, 1, 0, 0, r); }, {err_non_section, 7}, sect_absente},
      {"SC2_Creer_Point",
       [](paire& r) { sc2_creer_point(1, 1, 0, 0, r); },
       {err_point_existe, 1},
       {"GBD_POINT_LST_Ajouter", "GBD_SECT_Creer_Point"}},
      {"SC2_Lire_Point",
       [](paire& r) { sc2_lire_point(1, 9, d, e, r); },
       {err_non_point, 9},
       {"GBD_POINT_LST_Chercher", "GBD_SECT_Lire_Point"}},
      {"SC2_Supprimer_Point",
       [](paire& r) { sc2_supprimer_point(1, 9, r); },
       {err_non_point, 9},
       {"GBD_POINT_LST_Chercher", "GBD_POINT_LST_Supprimer", "GBD_SECT_Supprimer_Point"}},
      {"SC2_Modifier_Point",
       [](paire& r) { sc2_modifier_point(1, 9, 0, 0, r); },
       {err_non_point, 9},
       {"GBD_POINT_LST_Chercher", "GBD_POINT_LST_Supprimer", "GBD_SECT_Supprimer_Point", "SC2_Supprimer_Point"}},
      {"SC2_Supprimer_Point_Zone",
       [](paire& r) { sc2_supprimer_point_zone(1, 12, 4, r); },
       {err_non_zone, 12},
       zone_absente},
      {"SC2_Supprimer_Point_Zone",
       [](paire& r) { sc2_supprimer_point_zone(1, 20, 1, r); },
       {err_dim_liste_pts, 0},
       {"GBD_ZONE_supprimer_point_zone"}},
      {"SC2_Supprimer_Point_Zone",
       [](paire& r) { sc2_supprimer_point_zone(1, 10, 9, r); },
       {err_non_point, 9},
       {"GBD_POINT_LST_Chercher", "GBD_POINT_LST_Supprimer", "GBD_SECT_Supprimer_Point"}},
      // Zones
      {"SC2_Creer_Zone",
       [](paire& r) { sc2_creer_zone(1, 10, 1001, 1, vi{1}, r); },
       {err_zone_existe, 10},
       {"GBD_ZONE_Ajouter", "GBD_SECT_Creer_Zone"}},
      {"SC2_Creer_Zone",
       [](paire& r) { sc2_creer_zone(1, 11, 999, 1, vi{1}, r); },
       {err_type_zone, 999},
       {"GBD_ZONE_Creer", "GBD_SECT_Creer_Zone"}},
      {"SC2_Creer_Zone",
       [](paire& r) { sc2_creer_zone(1, 11, 1001, 1, vi{}, r); },
       {err_dim_liste_pts, 0},
       {"GBD_ZONE_Creer", "GBD_SECT_Creer_Zone"}},
      {"SC2_Creer_Zone",
       [](paire& r) { sc2_creer_zone(99, 11, 1001, 1, vi{1}, r); },
       {err_non_section, 99},
       sect_absente},
      {"SC2_Supprimer_Zone",
       [](paire& r) { sc2_supprimer_zone(1, 12, r); },
       {err_non_zone, 12},
       {"GBD_ZONE_Chercher", "GBD_ZONE_Supprimer", "GBD_SECT_Supprimer_Zone"}},
      {"SC2_Lire_Type_Zone", [](paire& r) { sc2_lire_type_zone(1, 12, i, r); }, {err_non_zone, 12}, zone_absente},
      {"SC2_Lire_Num_Materiau", [](paire& r) { sc2_lire_num_materiau(1, 12, i, r); }, {err_non_zone, 12}, zone_absente},
      {"SC2_Lire_Nbre_Pts_Zone",
       [](paire& r) { sc2_lire_nbre_pts_zone(99, 10, i, r); },
       {err_non_section, 99},
       zone_sect_absente},
      {"SC2_Lire_Liste_Pts_Zone",
       [](paire& r) {
         // Zone 10 has four points, so three slots are refused and the detail is the needed count,
         // 4. The plane and effort size errors further down work the other way and carry the size
         // given.
         vi v(3);
         sc2_lire_liste_pts_zone(1, 10, v, r);
       },
       {err_dim_liste_pts, 4},
       {}},
      {"SC2_Fixer_Num_Zone_Mere",
       [](paire& r) { sc2_fixer_num_zone_mere(1, 10, 10, r); },
       {err_num_mere, 10},
       {"GBD_ZONE_Fixer_Num_Mere"}},
      {"SC2_Lire_Num_Zone_Mere",
       [](paire& r) { sc2_lire_num_zone_mere(1, 12, i, r); },
       {err_non_zone, 12},
       zone_absente},
      {"SC2_Fixer_Param_Zone",
       [](paire& r) { sc2_fixer_param_zone(1, 10, 1.0, std::nullopt, r); },
       {err_type_zone, 1001},
       {"GBD_ZONE_Fixer_P_Matiere"}},
      {"SC2_Fixer_Param_Zone",
       [](paire& r) { sc2_fixer_param_zone(1, 20, -1.0, std::nullopt, r); },
       {err_matiere, 0},
       {"GBD_ZONE_Fixer_P_Matiere"}},
      {"SC2_Fixer_Param_Zone",
       [](paire& r) { sc2_fixer_param_zone(1, 20, 1.0, -1.0, r); },
       {err_encombrement, 0},
       {"GBD_ZONE_Fixer_P_Encombrement"}},
      {"SC2_Lire_Param_Zone",
       [](paire& r) { sc2_lire_param_zone(1, 12, &d, nullptr, r); },
       {err_non_zone, 12},
       zone_absente},
      {"SC2_Fixer_C_Remplissage",
       [](paire& r) { sc2_fixer_c_remplissage(1, 10, 0.5, r); },
       {err_type_zone, 1001},
       {"GBD_ZONE_Fixer_C_Remplissage"}},
      {"SC2_Fixer_C_Remplissage",
       [](paire& r) { sc2_fixer_c_remplissage(1, 20, -1.0, r); },
       {err_remplissage, 0},
       {"GBD_ZONE_Fixer_C_Remplissage"}},
      {"SC2_Lire_C_Remplissage",
       [](paire& r) { sc2_lire_c_remplissage(1, 12, d, r); },
       {err_non_zone, 12},
       zone_absente},
      {"SC2_Fixer_Dimensionnable",
       [](paire& r) { sc2_fixer_dimensionnable(1, 10, true, r); },
       {err_type_zone, 1001},
       {"GBD_ZONE_Fixer_Dimensionnable"}},
      {"SC2_Lire_Dimensionnable",
       [](paire& r) { sc2_lire_dimensionnable(1, 12, b, r); },
       {err_non_zone, 12},
       zone_absente},
      {"SC2_Fixer_Fluante", [](paire& r) { sc2_fixer_fluante(1, 12, true, r); }, {err_non_zone, 12}, zone_absente},
      {"SC2_Lire_Fluante", [](paire& r) { sc2_lire_fluante(99, 10, b, r); }, {err_non_section, 99}, zone_sect_absente},
      {"SC2_Fixer_C_Fluage",
       [](paire& r) { sc2_fixer_c_fluage(1, 20, -1.0, r); },
       {err_fluage, 0},
       {"GBD_ZONE_Fixer_C_Fluage"}},
      {"SC2_Lire_C_Fluage", [](paire& r) { sc2_lire_c_fluage(1, 12, d, r); }, {err_non_zone, 12}, zone_absente},
      {"SC2_Fixer_Inclinaisons_Zone",
       [](paire& r) { sc2_fixer_inclinaisons_zone(1, 12, 0, 0, r); },
       {err_non_zone, 12},
       zone_absente},
      {"SC2_Lire_Inclinaisons_Zone",
       [](paire& r) { sc2_lire_inclinaisons_zone(1, 12, d, e, r); },
       {err_non_zone, 12},
       zone_absente},
      {"SC2_Fixer_Modif_Lois_Zone",
       [](paire& r) { sc2_fixer_modif_lois_zone(1, 12, 1, 0, 0, 0, 0, 0, r); },
       {err_non_zone, 12},
       zone_absente},
      {"SC2_Lire_Modif_Lois_Zone",
       [](paire& r) { sc2_lire_modif_lois_zone(1, 12, d, e, f, g, h, k, r); },
       {err_non_zone, 12},
       zone_absente},
      {"SC2_Fixer_Deform_Zone",
       [](paire& r) {
         // The zone exists and the plane has two values instead of three, so the size is the first
         // thing found wrong and is returned as the detail.
         sc2_fixer_deform_zone(1, 10, false, -1328, vd{0, 0}, r);
       },
       {err_dim_deform, 2},
       {}},
      {"SC2_Fixer_Deform_Zone",
       [](paire& r) {
         // Both the zone number and the plane size are wrong here, and the zone error wins. This
         // fixes the order of the checks: the zone is looked up before the size is tested.
         sc2_fixer_deform_zone(1, 12, false, -1328, vd{0, 0}, r);
       },
       {err_non_zone, 12},
       zone_absente},
      {"SC2_Fixer_Deform_Zone",
       [](paire& r) {
         // Size and zone are right, so the call reaches the type check. The type 0 is neither
         // sc2_par_def_initiale (-1328) nor sc2_par_def_finale (1328), and the refusal comes from
         // the zone level, two procedures down.
         sc2_fixer_deform_zone(1, 10, false, 0, vd{0, 0, 0}, r);
       },
       {err_type_deform, 0},
       {"GBD_ZONE_Fixer_Deformation", "GBD_SECT_Fixer_Deform_Zone"}},
      {"SC2_Lire_Deform_Zone",
       [](paire& r) {
         // A plane has exactly three values. An array of four is refused as well, although three
         // results would fit in it.
         vd v(4);
         sc2_lire_deform_zone(1, 10, i, v, r);
       },
       {err_dim_deform, 4},
       {}},
      {"SC2_Activer_Zone", [](paire& r) { sc2_activer_zone(1, 12, true, false, r); }, {err_non_zone, 12}, zone_absente},
      {"SC2_Activer_Zone",
       [](paire& r) {
         // These two calls close a loop: 30 becomes the mother of 10, then 10 the mother of 30.
         // Neither leaves an entry on the stack, so the loop is accepted when the links are set
         // and is found by the activation below. Naming a zone as its own mother, in an earlier
         // case, is refused at once.
         sc2_fixer_num_zone_mere(1, 10, 30, r);
         sc2_fixer_num_zone_mere(1, 30, 10, r);
         sc2_activer_zone(1, 20, true, true, r);
       },
       {err_heritage, 0},
       {"GBD_SECT_Fixer_Activ_Totale"}},
      {"SC2_Activite_Zone", [](paire& r) { sc2_activite_zone(1, 12, b, r); }, {err_non_zone, 12}, zone_absente},
      {"SC2_Fixer_Critiques",
       [](paire& r) {
         // Point 2 belongs to zone 10 and point 9 does not. The detail names the offending point,
         // not its position in the list.
         sc2_fixer_critiques(1, 10, vi{2, 9}, false, r);
       },
       {err_non_point, 9},
       {"GBD_ZONE_Fixer_Critiques"}},
      // Laws
      {"SC2_Creer_Loi",
       [](paire& r) { sc2_creer_loi(1, 1010, vd{0.0}, sc2_matrice(2, 1), r); },
       {err_loi_existe, 1},
       {"GBD_LOI_LST_Ajouter"}},
      {"SC2_Creer_Loi",
       [](paire& r) { sc2_creer_loi(4, 1010, vd{}, sc2_matrice(2, 0), r); },
       {err_nbre_int_loi, 0},
       {"GBD_LOI_Creer"}},
      {"SC2_Copier_Loi",
       [](paire& r) { sc2_copier_loi(1, 1010, 1, 1010, r); },
       {err_loi_existe, 1},
       {"GBD_LOI_LST_Ajouter"}},
      {"SC2_Copier_Loi", [](paire& r) { sc2_copier_loi(5, 1010, 6, 1010, r); }, {err_non_loi, 5}, loi_absente},
      {"SC2_Supprimer_Loi",
       [](paire& r) { sc2_supprimer_loi(5, 1010, r); },
       {err_non_loi, 5},
       {"GBD_LOI_LST_Chercher", "GBD_LOI_LST_Supprimer"}},
      {"SC2_Fixer_Bornes_Loi",
       [](paire& r) { sc2_fixer_bornes_loi(1, 1010, 0.1, 0.1, r); },
       {err_bornes_loi, 0},
       {"GBD_LOI_Fixer_Bornes"}},
      {"SC2_Fixer_Bornes_Loi",
       [](paire& r) { sc2_fixer_bornes_loi(5, 1010, 0.1, 0.2, r); },
       {err_non_loi, 5},
       loi_absente},
      {"SC2_Lire_Bornes_Loi", [](paire& r) { sc2_lire_bornes_loi(5, 1010, d, e, r); }, {err_non_loi, 5}, loi_absente},
      {"SC2_Fixer_Type_Trou",
       [](paire& r) { sc2_fixer_type_trou(1, 1010, 5, r); },
       {err_type_trou, 5},
       {"GBD_LOI_Fixer_Type_Trou"}},
      {"SC2_Lire_Type_Trou", [](paire& r) { sc2_lire_type_trou(5, 1010, i, r); }, {err_non_loi, 5}, loi_absente},
      {"SC2_Lire_Dims_Loi", [](paire& r) { sc2_lire_dims_loi(5, 1010, i, j, r); }, {err_non_loi, 5}, loi_absente},
      {"SC2_Lire_Tabs_Loi",
       [](paire& r) {
         // The two strains match law (2, 1010), but the matrix has three rows where the law has
         // four coefficients. Both shapes must agree with the law, and the detail is 0 rather than
         // a size.
         vd eps(2);
         sc2_matrice c(3, 2);
         sc2_lire_tabs_loi(2, 1010, eps, c, r);
       },
       {err_dim_tab, 0},
       {}},
      // Section states
      {"SC2_Creer_Etat",
       [](paire& r) {
         sc2_creer_etat(1, 6, vd{0, 0}, r);
       },
       {err_dim_deform, 2},
       {}},
      {"SC2_Creer_Etat",
       [](paire& r) {
         // State 5 was saved by construire, so its number is taken. The buffer state number
         // behaves differently: a later test creates it twice without an error.
         sc2_creer_etat(1, 5, vd{0, 0, 0}, r);
       },
       {err_etat_existe, 5},
       {"GBD_SECT_ETAT_LST_Ajouter", "GBD_SECT_Creer_Etat"}},
      {"SC2_Rappeller_Etat",
       [](paire& r) {
         vd v(3);
         sc2_rappeller_etat(1, 8, v, r);
       },
       {err_non_etat, 8},
       {"GBD_SECT_ETAT_LST_Chercher", "GBD_SECT_Rappeller_Etat"}},
      {"SC2_Completer_Etat",
       [](paire& r) {
         // State 5 exists, so the size of the output plane is the one thing wrong. The next case
         // has the right size and reaches the state look-up.
         vd v(4);
         sc2_completer_etat(1, 5, v, r);
       },
       {err_dim_deform, 4},
       {}},
      {"SC2_Completer_Etat",
       [](paire& r) {
         vd v(3);
         sc2_completer_etat(1, 8, v, r);
       },
       {err_non_etat, 8},
       {"GBD_SECT_ETAT_LST_Chercher", "GBD_SECT_Completer_Etat"}},
      {"SC2_Supprimer_Etat",
       [](paire& r) { sc2_supprimer_etat(1, 8, r); },
       {err_non_etat, 8},
       {"GBD_SECT_ETAT_LST_Chercher", "GBD_SECT_ETAT_LST_Supprimer", "GBD_SECT_Supprimer_Etat"}},
      // Computations
      {"SC2_Solliciter_Section",
       [](paire& r) {
         // Efforts and output plane both have two values, and the plane error is the one returned:
         // the output size is tested before the effort size.
         vd dd(2);
         sc2_solliciter_section(true, 1, 1010, vd{0, 0}, dd, r);
       },
       {err_dim_deform, 2},
       {}},
      {"SC2_Solliciter_Section",
       [](paire& r) {
         // With the plane corrected to three values, the same two efforts now give the effort
         // error.
         vd dd(3);
         sc2_solliciter_section(true, 1, 1010, vd{0, 0}, dd, r);
       },
       {err_dim_effort, 2},
       {}},
      {"SC2_Solliciter_Section",
       [](paire& r) {
         // Both sizes are right, so the call gets as far as the section look-up and fails there.
         vd dd(3);
         sc2_solliciter_section(true, 99, 1010, vd{0, 0, 0}, dd, r);
       },
       {err_non_section, 99},
       sect_absente},
      {"SC2_Deformer_Section",
       [](paire& r) {
         vd ff(4);
         sc2_deformer_section(1, 1010, vd{0, 0, 0}, ff, r);
       },
       {err_dim_effort, 4},
       {}},
      {"SC2_Solliciter_Permanent_Section",
       [](paire& r) {
         vd dd(3);
         sc2_solliciter_permanent_section(true, 99, 1010, vd{0, 0, 0}, dd, tab, i, r);
       },
       {err_non_section, 99},
       sect_absente},
      {"SC2_Solliciter_Final_Section",
       [](paire& r) {
         // The count 11 is one more than sc2_par_nb_max_iterations_fluage, which is 10. It comes
         // back as the detail, and no inner procedure is reached.
         vd dd(3);
         sc2_solliciter_final_section(true, 1, 1010, tab, 11, vd{0, 0, 0}, dd, r);
       },
       {err_dim_tab, 11},
       {}},
      {"SC2_Caracteristiques_Mecaniques",
       [](paire& r) {
         sc2_caracteristiques_mecaniques(1, 1010, d, e, f, g, h, k, vd{0, 0}, r);
       },
       {err_dim_deform, 2},
       {}},
      {"SC2_Section_Nette_Zone",
       [](paire& r) { sc2_section_nette_zone(1, 12, 1010, d, r); },
       {err_non_zone, 12},
       zone_absente},
      {"SC2_Section_Brute_Zone",
       [](paire& r) { sc2_section_brute_zone(99, 10, d, r); },
       {err_non_section, 99},
       zone_sect_absente},
      {"SC2_Diagramme_Interaction",
       [](paire& r) {
         sc2_matrice xy(2, 8);
         sc2_diagramme_interaction(true, 99, 1010, sc2_matrice(3, 3), 0.0, xy, r);
       },
       {err_non_section, 99},
       sect_absente},
      {"SC2_Effort_Resistant_Limite",
       [](paire& r) {
         // Two effort vectors of three values are expected. Here the first has two values; the
         // next case shortens the second to one, so the detail shows which vector was refused.
         sc2_effort_resistant_limite(true, 1, 1010, vd{0, 0}, vd{0, 0, 0}, 0, 1, d, r);
       },
       {err_dim_effort, 2},
       {}},
      {"SC2_Effort_Resistant_Limite",
       [](paire& r) {
         sc2_effort_resistant_limite(true, 1, 1010, vd{0, 0, 0}, vd{0}, 0, 1, d, r);
       },
       {err_dim_effort, 1},
       {}},
      {"SC2_Dimensionner",
       [](paire& r) {
         // Three limit states are given with two state numbers. The lists must have the same
         // length, and the mismatch gives err_dim_tab with detail 0.
         sc2_dimensionner(1, vi{1010, 1010, 1010}, vi{5, 5}, sc2_matrice(3, 3), std::nullopt, r);
       },
       {err_dim_tab, 0},
       {}},
      {"SC2_Dimensionner",
       [](paire& r) {
         // Both lists now have two entries, but the matrix has two rows. Efforts are stored three
         // to a column with one column per limit state, as in the 3 by 1 matrix used with one
         // limit state later, so the row count 2 is refused.
         sc2_dimensionner(1, vi{1010, 1010}, vi{5, 5}, sc2_matrice(2, 2), 1, r);
       },
       {err_dim_effort, 2},
       {}},
      // Point and material queries
      {"SC2_Deformation_Point_Zone",
       [](paire& r) {
         sc2_deformation_point_zone(1, 10, 0, 0, vd{0, 0}, d, e, f, r);
       },
       {err_dim_deform, 2},
       {}},
      {"SC2_Contrainte_Point_Zone",
       [](paire& r) { sc2_contrainte_point_zone(1, 30, 1010, 0.0, d, e, r); },
       {err_non_loi, 3},
       loi_absente},
      {"SC2_Contrainte_Point_Zone",
       [](paire& r) { sc2_contrainte_point_zone(1, 12, 1010, 0.0, d, e, r); },
       {err_non_zone, 12},
       zone_absente},
      {"SC2_Contrainte_Materiau",
       [](paire& r) { sc2_contrainte_materiau(5, 1010, 0.0, d, r); },
       {err_non_loi, 5},
       loi_absente},
      {"SC2_Deformation_Materiau",
       [](paire& r) { sc2_deformation_materiau(5, 1010, 0.0, d, r); },
       {err_non_loi, 5},
       loi_absente},
      {"SC2_Young_Materiau", [](paire& r) { sc2_young_materiau(5, 1010, 0.0, d, r); }, {err_non_loi, 5}, loi_absente},
      {"SC2_Young_Origine", [](paire& r) { sc2_young_origine(5, 1010, true, d, r); }, {err_non_loi, 5}, loi_absente},
      {"SC2_Etat_Point_Zone_Fluage",
       [](paire& r) {
         // The pair written by this call is replaced by the one below, which is the one compared.
         // The first plane has three values and the second two, so the size error comes from the
         // second.
         sc2_fixer_fluante(1, 20, true, r);
         sc2_etat_point_zone_fluage(1, 20, 1010, 2.0, 0, 0, vd{0, 0, 0}, vd{0, 0}, d, e, f, g, h, r);
       },
       {err_dim_deform, 2},
       {}},
      {"SC2_Etat_Point_Zone_Fluage",
       [](paire& r) {
         // Same sequence with both planes of the right size. Zone 30 uses material 3, which has no
         // law, so the failure moves to the law look-up.
         sc2_fixer_fluante(1, 30, true, r);
         sc2_etat_point_zone_fluage(1, 30, 1010, 2.0, 0, 0, vd{0, 0, 0}, vd{0, 0, 0}, d, e, f, g, h, r);
       },
       {err_non_loi, 3},
       loi_absente},
  };
}

// Runs the table. Rebuilding before each call matters because some cases change the section before
// they fail, such as the one that links zones 10 and 30 in a loop.
TEST(InterfaceEchecs, ChaqueProcedureRendSaPaireEtSesEntrees) {
  for (const cas_echec& c : table_echecs()) {
    construire();
    paire ier{0, 0};
    c.appel(ier);
    EXPECT_EQ(ier, c.attendu) << c.nom;
    std::vector<std::string> pile = c.avant;
    // Names are stacked with at most 31 characters. SC2_Solliciter_Permanent_Section has 32, so it
    // is expected without its last letter.
    pile.emplace_back(std::string(c.nom).substr(0, 31));
    EXPECT_EQ(pile_noms(), pile) << c.nom;
  }
  sc2_quitter();
}

// Checks what a failing read leaves in its outputs. The variables start at values that differ from
// the fallbacks, so an output left untouched would show up. Callers that ignore the pair get these
// fallbacks, not their earlier contents.
TEST_F(Interface, LecturesEnEchecRendentLeursValeursDeRepli) {
  paire ier{};
  int i = 5, j = 5, l = 5;
  double a = 5, b = 5, c = 5, d = 5, e = 5, f = 5;
  bool x = true;
  sc2_lire_section(99, i, j, l, ier);
  EXPECT_EQ((std::array<int, 3>{i, j, l}), (std::array<int, 3>{0, 0, 0}));
  sc2_lire_type_zone(1, 12, i, ier);
  EXPECT_EQ(i, sc2_par_semis);
  sc2_lire_num_materiau(1, 12, i, ier);
  EXPECT_EQ(i, sc2_par_sans_materiau);
  sc2_lire_num_zone_mere(1, 12, i, ier);
  EXPECT_EQ(i, sc2_par_sans_mere);
  sc2_lire_modif_lois_zone(1, 12, a, b, c, d, e, f, ier);
  EXPECT_EQ((std::array<double, 6>{a, b, c, d, e, f}), (std::array<double, 6>{1, 0, 0, 0, 0, 0}));
  vd plan{7, 7, 7};
  // The previous read left sc2_par_sans_mere in this variable. It is reset so that the expected
  // -1328 has to come from the call below.
  i = 0;
  sc2_lire_deform_zone(1, 12, i, plan, ier);
  EXPECT_EQ(i, sc2_par_def_initiale);
  EXPECT_EQ(plan, (vd{0, 0, 0}));
  sc2_lire_dimensionnable(1, 12, x, ier);
  EXPECT_FALSE(x);
  sc2_lire_type_trou(5, 1010, i, ier);
  EXPECT_EQ(i, sc2_par_encombrement);
  sc2_lire_dims_loi(5, 1010, i, j, ier);
  EXPECT_EQ(i, 0);
  // The degree is one less than the number of coefficient rows: 3 rows give 2 in the law test. A
  // missing law therefore reads as 0 intervals and degree -1, which cannot be confused with a
  // constant law of degree 0.
  EXPECT_EQ(j, -1);
  // Four slots for three zones: a list that is too long is refused too. The four zeros show that
  // it is cleared as a whole rather than filled with 10, 20, 30 and a spare.
  vi zones{9, 9, 9, 9};
  sc2_lire_liste_zones(1, zones, ier);
  EXPECT_EQ(zones, (vi{0, 0, 0, 0}));
  vd eps{9, 9};
  // Three rows against the four of law (2, 1010). The refusal also clears the strains, although
  // their size was right.
  sc2_matrice co(3, 2, 9.0);
  sc2_lire_tabs_loi(2, 1010, eps, co, ier);
  EXPECT_EQ(eps, (vd{0, 0}));
  EXPECT_EQ(co, sc2_matrice(3, 2, 0.0));
  vd sauve{9, 9, 9};
  sc2_rappeller_etat(1, 8, sauve, ier);
  EXPECT_EQ(sauve, (vd{0, 0, 0}));
}

TEST_F(Interface, SectionsPointsEtZonesRelus) {
  paire ier{};
  int nz = 0, np = 0, ne = 0;
  sc2_lire_section(1, nz, np, ne, ier);
  EXPECT_EQ((std::array<int, 3>{nz, np, ne}), (std::array<int, 3>{3, 4, 1}));
  vi zones(3);
  sc2_lire_liste_zones(1, zones, ier);
  EXPECT_EQ(zones, (vi{10, 20, 30}));
  vi pts(4);
  sc2_lire_liste_pts_zone(1, 10, pts, ier);
  EXPECT_EQ(pts, (vi{1, 2, 3, 4}));
  // The failure table shows that this works by deleting the point and creating it again, since a
  // missing point is reported through SC2_Supprimer_Point. The read below confirms that the point
  // keeps its number with the new coordinates.
  sc2_modifier_point(1, 3, 2.0, 5.0, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  double y = 0, z = 0;
  sc2_lire_point(1, 3, y, z, ier);
  EXPECT_EQ(y, 2.0);
  EXPECT_EQ(z, 5.0);
  // Removes the point from the zone, whose count drops from 4 to 3, and from the section too:
  // reading point 2 afterwards fails. The failure table covers the limit, where a zone may not
  // lose its last point.
  sc2_supprimer_point_zone(1, 10, 2, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  int n = 0;
  sc2_lire_nbre_pts_zone(1, 10, n, ier);
  EXPECT_EQ(n, 3);
  sc2_lire_point(1, 2, y, z, ier);
  EXPECT_EQ(ier, (paire{err_non_point, 2}));

  // Without a second value the size parameter takes the first one, so both read back as 3.0e-4.
  // The next call gives 5.0e-4 explicitly, and the read after it passes a null pointer for the
  // output it does not want.
  sc2_fixer_param_zone(1, 20, 3.0e-4, std::nullopt, ier);
  double pm = 0, pe = 0;
  sc2_lire_param_zone(1, 20, &pm, &pe, ier);
  EXPECT_EQ(pm, 3.0e-4);
  EXPECT_EQ(pe, 3.0e-4);
  sc2_fixer_param_zone(1, 20, 3.0e-4, 5.0e-4, ier);
  sc2_lire_param_zone(1, 20, nullptr, &pe, ier);
  EXPECT_EQ(pe, 5.0e-4);

  sc2_fixer_c_remplissage(1, 20, 0.5, ier);
  sc2_fixer_dimensionnable(1, 20, true, ier);
  sc2_fixer_c_fluage(1, 20, 1.5, ier);
  sc2_fixer_inclinaisons_zone(1, 20, 0.01, 0.02, ier);
  // Six different values, so that two swapped arguments would be noticed. The first is 0.0 because
  // 1 is the fallback of a failed read.
  sc2_fixer_modif_lois_zone(1, 20, 0.0, 1e-3, 2e-3, 3e-3, 4e-3, 5e-3, ier);
  double c = 0, a = 0, b = 0, r = 0, e1 = 0, e2 = 0, e3 = 0, e4 = 0, e5 = 0;
  bool dim = false;
  sc2_lire_c_remplissage(1, 20, c, ier);
  sc2_lire_dimensionnable(1, 20, dim, ier);
  sc2_lire_c_fluage(1, 20, a, ier);
  EXPECT_EQ(c, 0.5);
  EXPECT_TRUE(dim);
  EXPECT_EQ(a, 1.5);
  sc2_lire_inclinaisons_zone(1, 20, a, b, ier);
  EXPECT_EQ(a, 0.01);
  EXPECT_EQ(b, 0.02);
  sc2_lire_modif_lois_zone(1, 20, r, e1, e2, e3, e4, e5, ier);
  EXPECT_EQ((std::array<double, 6>{r, e1, e2, e3, e4, e5}), (std::array<double, 6>{0, 1e-3, 2e-3, 3e-3, 4e-3, 5e-3}));
  EXPECT_EQ(ier, (paire{0, 0}));

  // The copy must own its zones. Zone 20 is then deleted from section 1, and section 2 still
  // counts three zones and still reads 0.5 for it.
  sc2_copier_section(1, 2, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  sc2_supprimer_zone(1, 20, ier);
  sc2_lire_nbre_zones(2, nz, ier);
  EXPECT_EQ(nz, 3);  // the copy keeps its own zones
  sc2_lire_c_remplissage(2, 20, c, ier);
  EXPECT_EQ(c, 0.5);
  sc2_supprimer_section(2, ier);
  sc2_lire_nbre_zones(2, nz, ier);
  EXPECT_EQ(ier, (paire{err_non_section, 2}));
}

TEST_F(Interface, RepereDeChargeEtPlansPropres) {
  paire ier{};
  sc2_fixer_repere_sollicitation(1, 1.0, 2.0, 0.5, ier);
  double y = 0, z = 0, a = 0;
  sc2_lire_repere_sollicitation(1, y, z, a, ier);
  EXPECT_EQ((std::array<double, 3>{y, z, a}), (std::array<double, 3>{1.0, 2.0, 0.5}));
  const vd plan{1e-3, -2e-3, 4e-4};
  // The call without cumulation replaces the plane and the next one adds to it, so the result is
  // twice the plane: 1e-3 becomes 2e-3. If the flag were ignored, the read would give 1e-3.
  sc2_fixer_deform_zone(1, 10, sc2_par_cumul_non, sc2_par_def_finale, plan, ier);
  sc2_fixer_deform_zone(1, 10, sc2_par_cumul_oui, sc2_par_def_finale, plan, ier);
  int type = 0;
  vd lu(3);
  sc2_lire_deform_zone(1, 10, type, lu, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(type, sc2_par_def_finale);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(lu[k], 2.0 * plan[k], 1e-17);
}

// Builds a chain of three levels, 10 above 20 above 40, to show that activation goes down to
// daughters and not up to the mother. The flags start at the opposite of the expected values, so a
// read that wrote nothing would fail.
TEST_F(Interface, ActivationAvecEtSansFilles) {
  paire ier{};
  sc2_creer_zone(1, 40, sc2_par_semis, 2, vi{1}, ier);
  sc2_fixer_num_zone_mere(1, 40, 20, ier);
  sc2_activer_zone(1, 20, true, sc2_par_avec_filles, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  bool a10 = true, a20 = false, a40 = false;
  sc2_activite_zone(1, 10, a10, ier);
  sc2_activite_zone(1, 20, a20, ier);
  sc2_activite_zone(1, 40, a40, ier);
  EXPECT_FALSE(a10);
  EXPECT_TRUE(a20);
  EXPECT_TRUE(a40);
  // Without the daughters the change stays on zone 20. Zone 40 remains active under an inactive
  // mother, so the state of a zone cannot be deduced from that of its mother.
  sc2_activer_zone(1, 20, false, sc2_par_sans_filles, ier);
  sc2_activite_zone(1, 20, a20, ier);
  sc2_activite_zone(1, 40, a40, ier);
  EXPECT_FALSE(a20);
  EXPECT_TRUE(a40);
}

TEST_F(Interface, LoisRelues) {
  paire ier{};
  const vd eps{-1.0, 0.0, 0.002};
  sc2_matrice c(3, 3);
  // Written one interval per line, then transposed below, because the matrix holds powers in rows
  // and intervals in columns. The second interval gives 20000 * 0.002 - 5.0e6 * 0.002 * 0.002 = 40
  // - 20 = 20 at its end, which is the constant of the third, so the curve has no jump.
  const double v[3][3] = {{0, 0, 0}, {0, 20000.0, -5.0e6}, {20.0, 0, 0}};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) c(k, i) = v[i][k];
  sc2_creer_loi(7, 2010, eps, c, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  sc2_fixer_type_trou(7, 2010, sc2_par_brut, ier);
  // The missing lower bound is stored as no limit and reads back as sc2_par_sans_limite, which is
  // a large positive number even on the lower side. Code reading the bounds must test for it
  // before comparing strains.
  sc2_fixer_bornes_loi(7, 2010, std::nullopt, 0.0035, ier);
  int n = 0, deg = 0, trou = 0;
  sc2_lire_dims_loi(7, 2010, n, deg, ier);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(deg, 2);
  vd eps_lu(3);
  sc2_matrice c_lu(3, 3);
  sc2_lire_tabs_loi(7, 2010, eps_lu, c_lu, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(eps_lu, eps);
  EXPECT_EQ(c_lu, c);
  sc2_lire_type_trou(7, 2010, trou, ier);
  EXPECT_EQ(trou, sc2_par_brut);
  double e_min = 0, e_max = 0;
  sc2_lire_bornes_loi(7, 2010, e_min, e_max, ier);
  EXPECT_EQ(e_min, sc2_par_sans_limite);
  EXPECT_EQ(e_max, 0.0035);

  // Copies to another number and another limit state. The source is deleted before the copy is
  // read, so the coefficients and the hole type must belong to the copy.
  sc2_copier_loi(7, 2010, 8, 1010, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  sc2_supprimer_loi(7, 2010, ier);
  sc2_lire_tabs_loi(8, 1010, eps_lu, c_lu, ier);
  EXPECT_EQ(c_lu, c);
  sc2_lire_type_trou(8, 1010, trou, ier);
  EXPECT_EQ(trou, sc2_par_brut);
  sc2_lire_dims_loi(7, 2010, n, deg, ier);
  EXPECT_EQ(ier, (paire{err_non_loi, 7}));

  // Clears the laws and leaves the sections. A zone may then refer to a material without a law,
  // which shows up at the next computation and not here.
  sc2_reinit_loi();
  sc2_lire_dims_loi(1, 1010, n, deg, ier);
  EXPECT_EQ(ier, (paire{err_non_loi, 1}));
  sc2_lire_nbre_zones(1, n, ier);
  EXPECT_EQ(ier, (paire{0, 0}));  // the sections stay
}

// Compares the two ways of restoring a state. Completing switches on the zones saved as active and
// leaves the others as they are; recalling puts the saved activity back, and a zone unknown to the
// state becomes inactive. Both bring back the plane.
TEST_F(Interface, EtatsSauvesRappelesEtCompletes) {
  paire ier{};
  sc2_activer_zone(1, 10, true, false, ier);
  sc2_fixer_repere_sollicitation(1, 0.5, 0.5, 0.0, ier);
  // State 6 is saved with zone 10 active, zone 20 inactive and the load frame at 0.5, 0.5. The
  // lines below reverse these and add zone 50, which the state does not know.
  sc2_creer_etat(1, 6, vd{1e-3, 2e-3, 3e-3}, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  sc2_activer_zone(1, 10, false, false, ier);
  sc2_activer_zone(1, 20, true, false, ier);
  sc2_creer_zone(1, 50, sc2_par_semis, 2, vi{3}, ier);
  sc2_activer_zone(1, 50, true, false, ier);
  sc2_fixer_repere_sollicitation(1, 0.0, 0.0, 0.0, ier);

  vd plan(3);
  sc2_completer_etat(1, 6, plan, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(plan, (vd{1e-3, 2e-3, 3e-3}));
  bool a = false;
  sc2_activite_zone(1, 10, a, ier);
  EXPECT_TRUE(a);
  sc2_activite_zone(1, 20, a, ier);
  EXPECT_TRUE(a);  // saved inactive: kept
  sc2_activite_zone(1, 50, a, ier);
  EXPECT_TRUE(a);  // not saved: kept
  double y = 0, z = 0, al = 0;
  sc2_lire_repere_sollicitation(1, y, z, al, ier);
  EXPECT_EQ(y, 0.5);

  sc2_rappeller_etat(1, 6, plan, ier);
  sc2_activite_zone(1, 20, a, ier);
  EXPECT_FALSE(a);
  sc2_activite_zone(1, 50, a, ier);
  EXPECT_FALSE(a);

  // The buffer number can be saved repeatedly: the second call replaces the first instead of
  // giving err_etat_existe. The final count of 2 confirms that it was stored once.
  sc2_creer_etat(1, sc2_par_etat_tampon, vd{0, 0, 0}, ier);
  sc2_creer_etat(1, sc2_par_etat_tampon, vd{0, 0, 0}, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  sc2_supprimer_zone(1, 50, ier);
  sc2_supprimer_etat(1, 6, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  int nz = 0, np = 0, ne = 0;
  sc2_lire_section(1, nz, np, ne, ier);
  EXPECT_EQ(ne, 2);  // 5 and the buffer
}

TEST_F(Interface, CalculsPreparentLaSectionPourLEtatLimite) {
  // Zone 30 has a material without a law for 1010: the preparation of every computation fails there,
  // inactive as the zone is.
  paire ier{};
  vd plan{0, 0, 0};
  // The sizes are right and the zones inactive, so the missing law of material 3 is what fails.
  // The stack below shows it happening while the section is prepared, before any solving.
  sc2_solliciter_section(true, 1, 1010, vd{0, 0, 0}, plan, ier);
  EXPECT_EQ(ier, (paire{err_non_loi, 3}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"GBD_LOI_LST_Chercher", "LOC_Zone_Calcul", "EFF_Section_Calcul",
                                                   "SC2_Solliciter_Section"}));
  double yg = 1, zg = 1, al = 1, es = 1, iy = 1, iz = 1;
  // An unusual frame is set on purpose. The computation below fails, and the read after it checks
  // that the caller's frame survived the failure.
  sc2_fixer_repere_sollicitation(1, 3.0, 4.0, 0.25, ier);
  sc2_caracteristiques_mecaniques(1, 1010, yg, zg, al, es, iy, iz, std::nullopt, ier);
  EXPECT_EQ(ier, (paire{err_non_loi, 3}));
  EXPECT_EQ((std::array<double, 6>{yg, zg, al, es, iy, iz}), (std::array<double, 6>{}));
  double y = 0, z = 0, a = 0;
  sc2_lire_repere_sollicitation(1, y, z, a, ier);
  EXPECT_EQ((std::array<double, 3>{y, z, a}), (std::array<double, 3>{3.0, 4.0, 0.25}));  // frame put back
  // The gross section needs no law: the unit square, inactive, then active.
  double s = 1;
  // An inactive zone counts for an area of 0 and is not an error. Once zone 10 is active the same
  // call gives 1.0, the area of the unit square.
  sc2_section_brute_zone(1, 10, s, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(s, 0.0);
  sc2_activer_zone(1, 10, true, false, ier);
  sc2_section_brute_zone(1, 10, s, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_DOUBLE_EQ(s, 1.0);
  // A plane matrix of zeros cannot be inverted; the points are zeroed first.
  sc2_matrice xy(2, 8, 1.0);
  // Zone 30 still has no law, yet the matrix error is returned: the plane matrix is inverted
  // before the section is prepared. The points start at 1.0, so the zeros checked below come from
  // the call.
  sc2_diagramme_interaction(true, 1, 1010, sc2_matrice(3, 3), 0.0, xy, ier);
  EXPECT_EQ(ier, (paire{err_mat_plan, 0}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"LOC_Inverser_Mat_Plan", "DGI_Interaction",
                                                   "SC2_Diagramme_Interaction"}));
  EXPECT_EQ(xy, sc2_matrice(2, 8));
  // One limit state, one state number and one column of three efforts pass the size checks, so the
  // call gets down to the zone areas. These need the prepared section and meet the missing law
  // there.
  sc2_dimensionner(1, vi{1010}, vi{5}, sc2_matrice(3, 1), std::nullopt, ier);
  EXPECT_EQ(ier, (paire{err_non_loi, 3}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"GBD_LOI_LST_Chercher", "LOC_Zone_Calcul", "EFF_Section_Calcul",
                                                   "LOC_Surface_Zones", "DIM_Dimensionner", "SC2_Dimensionner"}));
  double sig = 1;
  // Reads a law by material number without going through a zone, so the missing law of zone 30
  // does not matter.
  sc2_contrainte_materiau(1, 1010, 0.001, sig, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_DOUBLE_EQ(sig, 1.001);  // law (1, 1010): 1 + strain
}

// With the stop in force, the expected report names the innermost procedure, the first name of the
// matching list above, and not the public one that was called. The failure ends the run where it
// is detected instead of passing back through the callers.
TEST(InterfaceArret, LePremierEchecArreteLeCalcul) {
  ATTENDRE_ARRET_SC2(lignes_arret("GBD_ZONE_Chercher", "ERR_NON_ZONE"), {
    construire();
    double c = 0;
    paire ier{};
    sc2_lire_c_remplissage(1, 12, c, ier);
  });
  ATTENDRE_ARRET_SC2(lignes_arret("GBD_SECT_LST_Chercher", "ERR_NON_SECTION"), {
    construire();
    paire ier{};
    sc2_creer_point(7, 1, 0, 0, ier);
  });
  // A computation whose section lacks a law stops the run at the law's look-up.
  ATTENDRE_ARRET_SC2(lignes_arret("GBD_LOI_LST_Chercher", "ERR_NON_LOI"), {
    construire();
    paire ier{};
    vd plan{0, 0, 0};
    sc2_solliciter_section(true, 1, 1010, vd{0, 0, 0}, plan, ier);
  });
}

// The same failing read without the stop. The pair travels up through the callers and each level
// adds its name: the three of zone_absente and the public procedure make 4 messages.
TEST(InterfaceArret, HorsModeArretChaqueNiveauRendLaPaire) {
  construire();
  paire ier{};
  double c = 0;
  sc2_lire_c_remplissage(1, 12, c, ier);
  EXPECT_EQ(ier, (paire{err_non_zone, 12}));
  EXPECT_EQ(sc2_err_nbre_messages(), 4);
  sc2_quitter();
}

}  // namespace
