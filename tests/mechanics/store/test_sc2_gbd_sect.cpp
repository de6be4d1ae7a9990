/*
 * Exercises the store of a section, with its zones, points and saved states, and the two registers
 * that hold laws and sections for the whole process. Calls report through a pair: a code, then a
 * detail that is often the number at fault. The names of the functions crossed by an error pile up
 * from the innermost outwards, and a later failure adds to them unless the stack is cleared, which
 * is why tests clear it before comparing names. Zones, laws and saved states sit in sorted lists,
 * so the tests also check visiting order, refused duplicates and reused cells.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "aide_store.hpp"
#include "mechanics/store/sc2_gbd_loi_lst.hpp"
#include "mechanics/store/sc2_gbd_point_lst.hpp"
#include "mechanics/store/sc2_gbd_sect.hpp"
#include "mechanics/store/sc2_gbd_sect_etat_lst.hpp"
#include "mechanics/store/sc2_gbd_sect_lst.hpp"
#include "mechanics/store/sc2_gbd_zone_lst.hpp"

namespace {

// Gives each test a fresh section numbered 1. The registers, the error stack and the overwrite
// permission are global, so they are reset here to keep one test from changing the next.
struct Section : ::testing::Test {
  void SetUp() override {
    sc2_err_effacer();
    gbd_sect_lst_quitter();
    gbd_loi_lst_quitter();
    sc2_par_ecraser_permis = false;
  }
  // A test that allows overwriting may stop early, so the permission is withdrawn here and not at
  // the end of the test.
  void TearDown() override { sc2_par_ecraser_permis = false; }

  // Adds a zone of one point with its mother (sc2_par_sans_mere: none).
  void zone(int num, int mere = sc2_par_sans_mere) {
    paire ier{};
    gbd_sect_creer_zone(s, num, sc2_par_semis, 1, std::vector<int>{1}, ier);
    // In a helper, ASSERT_EQ leaves only the helper: the calling test carries on.
    ASSERT_EQ(ier, (paire{0, 0}));
    gbd_zone* z = nullptr;
    gbd_sect_chercher_zone(s, num, &z);
    // The mother may be a number that no zone has: tests below attach zone 3 to 9 or 8, and the
    // refusal comes when the mother is looked for.
    gbd_zone_fixer_num_mere(*z, mere, ier);
  }
  gbd_zone& z(int num) {
    gbd_zone* pt = nullptr;
    // The zone must exist: for an unknown number the search gives null, and the result is
    // dereferenced.
    gbd_sect_chercher_zone(s, num, &pt);
    return *pt;
  }
  std::vector<int> actives() {
    std::vector<int> v;
    gbd_zone* pt = nullptr;
    gbd_sect_premiere_zone(s, &pt);
    // The loop goes by count because a step from the last zone yields that zone again, so waiting
    // for a null pointer would never end. For an empty section the body does not run.
    for (int i = 0; i < gbd_sect_nbre_zones(s); ++i) {
      if (pt->etat_zone.active) v.push_back(pt->num_zone);
      gbd_sect_zone_suivante(s, &pt);
    }
    return v;
  }

  gbd_section s = gbd_sect_vide(1);
};

TEST_F(Section, ActivationDesFilles) {
  zone(1);
  zone(2, 1);
  zone(3, 2);
  zone(4, 1);
  zone(5);
  paire ier{};
  // The tree is 1 with daughters 2 and 4, 3 under 2, and 5 on its own. Starting from 2 reaches 2
  // and 3 only.
  gbd_sect_fixer_activ_totale(s, 2, true, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(actives(), (std::vector<int>{2, 3}));  // daughter and granddaughter; mother and sister unchanged
  gbd_sect_fixer_activ_totale(s, 5, true, ier);
  EXPECT_EQ(actives(), (std::vector<int>{2, 3, 5}));
  // Switching off works down the same tree: 1 takes 2, 3 and 4 with it, while 5 stays active.
  gbd_sect_fixer_activ_totale(s, 1, false, ier);
  EXPECT_EQ(actives(), (std::vector<int>{5}));
  // The propagation goes through the zones and leaves the cursor on the last one, so callers
  // cannot count on their own position afterwards.
  EXPECT_EQ(s.lst_zones.curseur, s.lst_zones.fin_lst);
  gbd_sect_fixer_activ_totale(s, 12, true, ier);
  EXPECT_EQ(ier, (paire{err_non_zone, 12}));
}

TEST_F(Section, MereAbsenteRefuseToutePropagation) {
  zone(1);
  zone(2, 1);
  zone(3, 9);
  paire ier{};
  gbd_sect_fixer_activ_totale(s, 1, true, ier);  // unrelated to zone 3
  EXPECT_EQ(ier, (paire{err_non_mere, 9}));
  // The refusal leaves no partial result: even zone 1, whose own family is complete, stays
  // inactive.
  EXPECT_TRUE(actives().empty());
  EXPECT_EQ(pile_noms(), std::vector<std::string>{"GBD_SECT_Fixer_Activ_Totale"});
}

TEST_F(Section, CycleDeMeres) {
  zone(1);
  zone(6, 7);
  zone(7, 6);
  paire ier{};
  // Zones 6 and 7 are each other's mother, so climbing from them meets neither zone 1 nor a zone
  // without mother, and the whole call is refused.
  gbd_sect_fixer_activ_totale(s, 1, true, ier);
  EXPECT_EQ(ier, (paire{err_heritage, 0}));
  EXPECT_TRUE(actives().empty());
  // Started from 6, the same loop is harmless: the climb from 7 meets 6 at once, and zone 1 has no
  // mother to follow.
  gbd_sect_fixer_activ_totale(s, 6, true, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(actives(), (std::vector<int>{6, 7}));
}

TEST_F(Section, MereDUneZone) {
  zone(1);
  zone(2, 1);
  zone(3, 8);
  zone(4);
  gbd_sect_premiere_zone(s);
  gbd_sect_zone_suivante(s);  // the cursor on zone 2
  gbd_zone* mere = nullptr;
  paire ier{};
  gbd_sect_pt_zone_mere(s, z(2), mere, ier);
  ASSERT_NE(mere, nullptr);
  EXPECT_EQ(mere->num_zone, 1);
  EXPECT_EQ(s.lst_zones.curseur->elt.num_zone, 2);  // put back
  // The last argument asks for an active mother. Mother 1 exists but is inactive, so the detail is
  // 1; zone 4 has no mother at all and gets detail 0 for the same request.
  gbd_sect_pt_zone_mere(s, z(2), mere, ier, true);
  EXPECT_EQ(ier, (paire{err_mere_inactive, 1}));
  // Without that request, having no mother is a normal answer: a null pointer and no error.
  gbd_sect_pt_zone_mere(s, z(4), mere, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(mere, nullptr);
  gbd_sect_pt_zone_mere(s, z(4), mere, ier, true);
  EXPECT_EQ(ier, (paire{err_mere_inactive, 0}));
  sc2_err_effacer();
  gbd_sect_pt_zone_mere(s, z(3), mere, ier);
  EXPECT_EQ(ier, (paire{err_non_mere, 8}));
  EXPECT_EQ(pile_noms(),
            (std::vector<std::string>{"GBD_ZONE_Chercher", "GBD_SECT_Chercher_Zone", "GBD_SECT_Pt_Zone_Mere"}));
}

TEST_F(Section, ParcoursDesZones) {
  for (int n : {3, 1, 2}) zone(n);
  gbd_zone* pt = nullptr;
  gbd_sect_premiere_zone(s, &pt);
  // Zones are visited by number and not by creation order. Four steps from zone 1 give 2, then 3
  // three times, since a step at the end stays there.
  std::vector<int> vues{pt->num_zone};
  for (int i = 1; i < 5; ++i) {
    gbd_sect_zone_suivante(s, &pt);
    vues.push_back(pt->num_zone);
  }
  EXPECT_EQ(vues, (std::vector<int>{1, 2, 3, 3, 3}));
}

TEST_F(Section, ChangementsDeRepere) {
  // The origin is (1, 2) and the quarter turn comes with its cosine and sine given as 0 and 1,
  // which allows exact comparisons. The point (1, 3) is offset by (0, 1), hence u = 1 and v = 0.
  gbd_sect_fixer_repere_solls(s, 1.0, 2.0, 1.5707963267948966, 0.0, 1.0);
  EXPECT_EQ(gbd_sect_yz_repere_solls(s, {1.0, 3.0}), (std::array<double, 2>{1.0, 0.0}));
  // The plane {0, 1, 0} gives a strain equal to z. At the new origin z is 2, and z grows with u,
  // whose coefficient enters with a minus sign: hence {2, 0, -1}.
  EXPECT_EQ(gbd_sect_deform_vers_repere_solls(s, {0.0, 1.0, 0.0}), (std::array<double, 3>{2.0, 0.0, -1.0}));
  // The strain of a plane at a point is the same in both frames.
  const double a = 0.7;
  gbd_sect_fixer_repere_solls(s, -0.3, 0.45, a, std::cos(a), std::sin(a));
  const std::array<double, 3> plan{1e-3, 2e-3, -5e-4};
  const std::array<double, 3> charge = gbd_sect_deform_vers_repere_solls(s, plan);
  for (const auto& yz : {std::array<double, 2>{0.2, 0.1}, std::array<double, 2>{-1.0, 2.0}}) {
    const auto uv = gbd_sect_yz_repere_solls(s, yz);
    EXPECT_NEAR(plan[0] + plan[1] * yz[1] - plan[2] * yz[0], charge[0] + charge[1] * uv[1] - charge[2] * uv[0], 1e-15);
  }
  // The inverse change of axes has to give the first plane back, up to rounding.
  const std::array<double, 3> retour = gbd_sect_deform_vers_axes_section(s, charge);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(retour[k], plan[k], 1e-17);
}

TEST_F(Section, PlanPropreDUneZone) {
  zone(1);
  const double a = -0.4;
  // The load frame is both shifted and turned, so a change of axes applied on writing but not on
  // reading would show.
  gbd_sect_fixer_repere_solls(s, 0.5, -0.25, a, std::cos(a), std::sin(a));
  const std::array<double, 3> plan{2e-4, -1e-3, 3e-3};
  paire ier{};
  gbd_sect_fixer_deform_zone(s, z(1), sc2_par_cumul_non, sc2_par_def_finale, plan, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  std::array<double, 3> lu = gbd_sect_deform_zone(s, z(1));
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(lu[k], plan[k], 1e-17);
  // With accumulation the plane is added to the one stored, so the same plane written twice reads
  // back doubled.
  gbd_sect_fixer_deform_zone(s, z(1), sc2_par_cumul_oui, sc2_par_def_finale, plan, ier);
  lu = gbd_sect_deform_zone(s, z(1));
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(lu[k], 2.0 * plan[k], 1e-17);
  EXPECT_EQ(gbd_zone_type_deform(z(1)), sc2_par_def_finale);
  sc2_err_effacer();
  // 5 is not an accepted strain type and comes back as the detail. The error starts in the zone
  // function, so that name lies below the section's on the stack.
  gbd_sect_fixer_deform_zone(s, z(1), sc2_par_cumul_non, 5, plan, ier);
  EXPECT_EQ(ier, (paire{err_type_deform, 5}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"GBD_ZONE_Fixer_Deformation", "GBD_SECT_Fixer_Deform_Zone"}));
}

TEST_F(Section, PointsDUneZoneDansLeRepereDeCharge) {
  paire ier{};
  gbd_sect_creer_point(s, 1, {1.0, 3.0}, ier);
  gbd_sect_creer_point(s, 2, {2.0, 2.0}, ier);
  // The contour lists point 2 before point 1, and the columns follow that order. Point 2 is offset
  // by (1, 0) from the frame's origin, which the quarter turn makes (0, -1) in column 0.
  gbd_sect_creer_zone(s, 5, sc2_par_contour, 1, std::vector<int>{2, 1}, ier);
  gbd_sect_fixer_repere_solls(s, 1.0, 2.0, 1.5707963267948966, 0.0, 1.0);
  sc2_matrice yz(2, 3, 9.0);
  gbd_sect_yz_zone_courant(s, z(5), yz, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(yz(0, 0), 0.0);
  EXPECT_EQ(yz(1, 0), -1.0);
  EXPECT_EQ(yz(0, 1), 1.0);
  EXPECT_EQ(yz(1, 1), 0.0);
  EXPECT_EQ(yz(0, 2), 9.0);  // columns beyond the zone's points are left alone
  // The zone still names point 1 after its removal, so the missing point is found only when the
  // coordinates are asked for.
  gbd_sect_supprimer_point(s, 1, ier);
  sc2_err_effacer();
  gbd_sect_yz_zone_courant(s, z(5), yz, ier);
  EXPECT_EQ(ier, (paire{err_non_point, 1}));
  // On failure the whole matrix is set to zero, including the third column that a successful call
  // leaves at 9.
  EXPECT_EQ(yz, sc2_matrice(2, 3, 0.0));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"GBD_POINT_LST_Chercher", "GBD_SECT_YZ_Zone_Courant"}));
  // One column cannot hold the two points of the zone, which is refused as a dimension error.
  sc2_matrice petit(2, 1);
  gbd_sect_yz_zone_courant(s, z(5), petit, ier);
  EXPECT_EQ(ier, (paire{err_dim_tab, 0}));
}

TEST_F(Section, PointsDeLaSection) {
  paire ier{};
  gbd_sect_creer_point(s, 4, {1.0, 2.0}, ier);
  gbd_sect_creer_point(s, 4, {5.0, 6.0}, ier);
  EXPECT_EQ(ier, (paire{err_point_existe, 4}));
  std::array<double, 2> yz{};
  gbd_sect_lire_point(s, 4, yz, ier);
  EXPECT_EQ(yz, (std::array<double, 2>{1.0, 2.0}));
  gbd_sect_lire_point(s, 5, yz, ier);
  EXPECT_EQ(ier, (paire{err_non_point, 5}));
  // A failed read clears the output, so the coordinates of the previous point do not linger.
  EXPECT_EQ(yz, (std::array<double, 2>{0.0, 0.0}));
  sc2_par_ecraser_permis = true;  // with the permission the new point replaces the old
  gbd_sect_creer_point(s, 4, {5.0, 6.0}, ier);
  gbd_sect_lire_point(s, 4, yz, ier);
  EXPECT_EQ(yz, (std::array<double, 2>{5.0, 6.0}));
  // Overwriting replaces the point in place and does not add a second one.
  EXPECT_EQ(gbd_sect_nbre_points(s), 1);
}

TEST_F(Section, EtatsSauvesRappelesEtCompletes) {
  zone(1);
  zone(2);
  paire ier{};
  gbd_zone_fixer_activation(z(1), true);
  gbd_zone_fixer_modif_loi(z(1), 0.0, 1e-3, 2e-3, 3e-3);
  gbd_zone_fixer_epsilon_m_z(z(1), 4e-3, 5e-3);
  // Zone 2 is left inactive but given its own strain type, so the save holds one active and one
  // inactive zone that can be told apart from default states.
  gbd_sect_fixer_deform_zone(s, z(2), false, sc2_par_def_finale, {1e-3, 0.0, 0.0}, ier);
  gbd_sect_fixer_repere_solls(s, 1.0, 2.0, 0.0, 1.0, 0.0);
  const std::array<double, 3> plan{1e-4, 2e-4, 3e-4};
  // The plane of the section is optional and passed by address. Null means there is none to save,
  // and on recall that it is not wanted.
  gbd_sect_creer_etat(s, 7, &plan, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(gbd_sect_nbre_etats(s), 1);

  // Everything changes after the save, and a zone 3 appears.
  const gbd_zone_etat etat_1 = z(1).etat_zone;
  gbd_zone_fixer_etat(z(1), gbd_zone_etat_vide(1));
  gbd_zone_fixer_activation(z(2), true);
  zone(3);
  gbd_zone_fixer_activation(z(3), true);
  gbd_sect_fixer_repere_solls(s, 0.0, 0.0, 0.0, 1.0, 0.0);

  std::array<double, 3> lu{};
  // Completing takes the frame, the plane and the zones saved as active from the state, and leaves
  // the other zones alone. The full recall further down also puts back the inactive ones and
  // resets zones unknown to the state.
  gbd_sect_completer_etat(s, 7, &lu, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(lu, plan);
  EXPECT_EQ(s.repere, (std::array<double, 5>{1.0, 2.0, 0.0, 1.0, 0.0}));
  EXPECT_EQ(z(1).etat_zone.modif_loi, etat_1.modif_loi);  // saved active: taken back
  EXPECT_TRUE(z(2).etat_zone.active);                     // saved inactive: kept as it is
  EXPECT_TRUE(z(3).etat_zone.active);                     // not in the state: kept

  gbd_sect_rappeller_etat(s, 7, nullptr, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_TRUE(z(1).etat_zone.active);
  EXPECT_EQ(z(1).etat_zone.epsilon_m_z, (std::array<double, 2>{4e-3, 5e-3}));
  EXPECT_FALSE(z(2).etat_zone.active);
  EXPECT_EQ(z(2).etat_zone.type_deform, sc2_par_def_finale);
  EXPECT_FALSE(z(3).etat_zone.active);  // created after the save: default state
  EXPECT_EQ(z(3).etat_zone.num_zone, 3);
  EXPECT_EQ(z(3).etat_zone.type_deform, sc2_par_def_initiale);

  // An ordinary state number already in use is refused, unlike the buffer state of the next test.
  gbd_sect_creer_etat(s, 7, nullptr, ier);
  EXPECT_EQ(ier, (paire{err_etat_existe, 7}));
  sc2_err_effacer();
  gbd_sect_rappeller_etat(s, 8, &lu, ier);
  EXPECT_EQ(ier, (paire{err_non_etat, 8}));
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"GBD_SECT_ETAT_LST_Chercher", "GBD_SECT_Rappeller_Etat"}));
}

TEST_F(Section, EtatTamponToujoursRemplace) {
  zone(1);
  paire ier{};
  gbd_sect_creer_etat(s, sc2_par_etat_tampon, nullptr, ier);
  gbd_zone_fixer_activation(z(1), true);
  gbd_sect_creer_etat(s, sc2_par_etat_tampon, nullptr, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  // The flag is turned off again so that only the recall can make the zone active. The first save
  // held it inactive, so the result also tells the two saves apart.
  gbd_zone_fixer_activation(z(1), false);
  gbd_sect_rappeller_etat(s, sc2_par_etat_tampon, nullptr, ier);
  EXPECT_TRUE(z(1).etat_zone.active);  // the second save
  EXPECT_EQ(gbd_sect_nbre_etats(s), 1);
}

TEST_F(Section, SuppressionDeZoneDansLesEtats) {
  zone(1);
  zone(2);
  paire ier{};
  gbd_sect_creer_etat(s, 1, nullptr, ier);
  gbd_sect_creer_etat(s, 2, nullptr, ier);
  // Removing a zone also removes it from each saved state; otherwise a state would still hold a
  // zone the section no longer has.
  gbd_sect_supprimer_zone(s, 2, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(gbd_sect_nbre_zones(s), 1);
  for (int num : {1, 2}) {
    gbd_sect_etat* e = nullptr;
    gbd_sect_etat_lst_chercher(s.lst_etats, num, &e, ier);
    EXPECT_EQ(lst_longueur(e->lst_etat_zones), 1);
  }
  sc2_err_effacer();
  gbd_sect_supprimer_zone(s, 12, ier);
  EXPECT_EQ(ier, (paire{err_non_zone, 12}));
  EXPECT_EQ(pile_noms(),
            (std::vector<std::string>{"GBD_ZONE_Chercher", "GBD_ZONE_Supprimer", "GBD_SECT_Supprimer_Zone"}));
  sc2_err_effacer();
  // The address of the pair decides whether a failed search is reported: with it two names are
  // stacked, without it the null pointer is the only sign.
  gbd_sect_chercher_zone(s, 12, nullptr, &ier);
  EXPECT_EQ(pile_noms(), (std::vector<std::string>{"GBD_ZONE_Chercher", "GBD_SECT_Chercher_Zone"}));
  gbd_zone* pt = nullptr;
  sc2_err_effacer();
  gbd_sect_chercher_zone(s, 12, &pt);  // without a pair: nothing reported
  EXPECT_EQ(sc2_err_nbre_messages(), 0);
  EXPECT_EQ(pt, nullptr);
}

TEST_F(Section, CopieProfonde) {
  zone(1);
  paire ier{};
  gbd_sect_creer_point(s, 1, {0.5, 0.5}, ier);
  gbd_sect_creer_etat(s, 3, nullptr, ier);
  gbd_section c = gbd_sect_vide();
  int code = 1;
  gbd_sect_copier(c, s, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(gbd_sect_numero(c), 1);
  EXPECT_EQ(gbd_sect_nbre_zones(c), 1);
  EXPECT_EQ(gbd_sect_nbre_points(c), 1);
  EXPECT_EQ(gbd_sect_nbre_etats(c), 1);
  // Changing the original after the copy shows that the zones are not shared between the two
  // sections.
  gbd_zone_fixer_activation(z(1), true);
  gbd_zone* zc = nullptr;
  gbd_sect_chercher_zone(c, 1, &zc);
  EXPECT_FALSE(zc->etat_zone.active);
}

TEST_F(Section, RegistreDesLois) {
  const std::vector<double> eps{0.0};
  paire ier{};
  // Laws are added with the larger limit state and the larger material first, so the order read
  // back cannot be that of insertion: it goes by limit state, then by material.
  for (int el : {1010, 1005})
    for (int mat : {2, 1}) {
      gbd_loi loi;
      gbd_loi_creer(mat, el, eps, sc2_matrice(2, 1, 1.0 * mat), loi, ier);
      gbd_loi_lst_ajouter(loi, ier);
      ASSERT_EQ(ier, (paire{0, 0}));
    }
  std::vector<std::pair<int, int>> ordre;
  gbd_loi* pt = nullptr;
  gbd_loi_lst_premiere(pt);
  // One step more than there are laws, to show that the last law is given again.
  for (int i = 0; i < gbd_loi_lst_nbre() + 1; ++i) {
    ordre.emplace_back(pt->num_etat_lim, pt->num_materiau);
    gbd_loi_lst_suivante(pt);
  }
  EXPECT_EQ(ordre, (std::vector<std::pair<int, int>>{{1005, 1}, {1005, 2}, {1010, 1}, {1010, 2}, {1010, 2}}));

  gbd_loi autre;
  gbd_loi_creer(3, 1010, eps, sc2_matrice(2, 1, 7.0), autre, ier);
  gbd_loi_lst_ajouter(autre, ier);
  // A copy is kept because autre is rebuilt with other coefficients, and the refused addition must
  // leave the first ones in the register.
  gbd_loi premiere_version = autre;
  gbd_loi_creer(3, 1010, eps, sc2_matrice(2, 1, 8.0), autre, ier);
  sc2_err_effacer();
  gbd_loi_lst_ajouter(autre, ier);
  EXPECT_EQ(ier, (paire{err_loi_existe, 3}));
  EXPECT_EQ(pile_noms(), std::vector<std::string>{"GBD_LOI_LST_Ajouter"});
  gbd_loi_lst_chercher(3, 1010, &pt, ier);
  EXPECT_EQ(pt->coeffs, premiere_version.coeffs);
  sc2_par_ecraser_permis = true;
  gbd_loi_lst_ajouter(autre, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  // pt was obtained before the overwrite and already shows the new coefficients: the law is
  // replaced inside its cell, and its address stays valid.
  EXPECT_EQ(pt->coeffs, autre.coeffs);

  // A removed law's cell holds the next law added.
  gbd_loi_lst_supprimer(3, 1010, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  gbd_loi* nouvelle = nullptr;
  gbd_loi_creer(9, 2010, eps, sc2_matrice(2, 1), autre, ier);
  gbd_loi_lst_ajouter(autre, ier);
  gbd_loi_lst_chercher(9, 2010, &nouvelle, ier);
  // pt still holds the address of the removed law's cell, so equality means that the cell was
  // reused.
  EXPECT_EQ(nouvelle, pt);
  sc2_err_effacer();
  gbd_loi_lst_chercher(3, 1010, &pt, ier);
  EXPECT_EQ(ier, (paire{err_non_loi, 3}));
  EXPECT_EQ(pt, nullptr);
  gbd_loi_lst_supprimer(3, 1010, ier);
  // The first name comes from the search just above and the other two from the removal, as the
  // stack was not cleared in between.
  EXPECT_EQ(pile_noms(),
            (std::vector<std::string>{"GBD_LOI_LST_Chercher", "GBD_LOI_LST_Chercher", "GBD_LOI_LST_Supprimer"}));
}

TEST_F(Section, RegistreDesSections) {
  paire ier{};
  gbd_sect_lst_ajouter(gbd_sect_vide(4), ier);
  gbd_sect_lst_ajouter(gbd_sect_vide(4), ier);
  EXPECT_EQ(ier, (paire{err_sect_existe, 4}));
  gbd_section* pt = nullptr;
  gbd_sect_lst_chercher(5, pt, ier);
  EXPECT_EQ(ier, (paire{err_non_section, 5}));
  gbd_sect_lst_supprimer(4, ier);
  EXPECT_EQ(ier, (paire{0, 0}));
  EXPECT_EQ(gbd_sect_lst_nbre(), 0);
}

TEST_F(Section, AllocationRefuseeRenvoie40000) {
  // Emptying the register and its cells makes the next addition ask for memory, which is where the
  // simulated failure applies.
  gbd_sect_lst_quitter();
  lst_simuler_echecs_allocation(1);
  paire ier{};
  gbd_sect_lst_ajouter(gbd_sect_vide(4), ier);
  // The caller sees a general internal error with detail 0, while the allocation code itself is
  // kept in the message on the stack.
  EXPECT_EQ(ier, (paire{err_interne, 0}));
  int code = 0;
  chaine<31> nom;
  chaine<20> err;
  sc2_err_consulter(1, nom.mutable_vue(), err.mutable_vue(), &code);
  EXPECT_EQ(nom.trim(), "GBD_SECT_LST_Ajouter");
  EXPECT_EQ(code, err_alloc);
}

TEST_F(Section, CopieImpossibleDUnEtatRemplaceArreteLeCalcul) {
  // The buffer state is first saved with one zone and then with two, so the replacement needs one
  // cell more than it can reuse. Four allocations succeed and the fifth fails, which ends the
  // program even though the caller passes a pair for errors.
  EXPECT_EXIT(
      {
        zone(1);
        paire ier{};
        gbd_sect_creer_etat(s, sc2_par_etat_tampon, nullptr, ier);
        zone(2);
        lst_quitter<gbd_zone_etat>();
        // Two cells for the new list, two for the new state; the replacement reuses one and needs one more.
        lst_simuler_echecs_allocation(1, 4);
        gbd_sect_creer_etat(s, sc2_par_etat_tampon, nullptr, ier);
      },
      ::testing::ExitedWithCode(1), regex_exacte(" Erreur fatale LST_Copier_Elt.\n"));
}

}  // namespace
