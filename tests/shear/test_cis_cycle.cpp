// Life of the shear section: creation, filling, access, destruction, and a
// second section that starts from nothing left by the first.
#include <gtest/gtest.h>

#include "commun/capture.hpp"
#include "outils_cisaillement.hpp"
#include "reader/vek_utilit.hpp"

namespace {

// The console of a stop in a child process, with its status.
std::string arret(const std::function<void()>& f) {
  const resultat_processus r = executer_dans_processus(f);
  return "statut " + std::to_string(r.statut) + "\n" + r.sortie;
}

std::string arret_premature(const std::string& message) {
  return "statut 1\n " + message + "\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n";
}

}  // namespace

TEST(CisCycle, CreationEtDestruction) {
  cis_cisaillement_section s;
  // Destroying a section never created does nothing and leaves it usable.
  s.cis_detruire_section();
  EXPECT_EQ(s.m_nb_parois, 0);
  EXPECT_EQ(s.m_les_parois, nullptr);
  s.cis_creer_section(3, 4);
  EXPECT_EQ(s.m_nb_parois, 3);
  EXPECT_EQ(s.m_nb_points_jonction, 4);
  EXPECT_FALSE(est_renseigne_integer(s.cis_get_pt_paroi(3)->m_no_externe_paroi));
  EXPECT_EQ(s.cis_get_pt_paroi(3)->m_pt_point_debut_paroi, nullptr);
  EXPECT_FALSE(est_renseigne_double(s.cis_get_pt_point_jonction(4)->m_y));
  // Points before walls; a wall's links refer to the section's own points.
  for (int i = 1; i <= 4; ++i) s.cis_set_point_jonction(i, point_jonction(10 + i, i, 0));
  cis_paroi w = paroi(7, 2, 4, 0.01, 0.02);
  cis_point_jonction_parois ailleurs = point_jonction(99, 0, 0);
  w.m_pt_point_debut_paroi = &ailleurs;
  s.cis_set_paroi(2, w);
  const cis_paroi& stockee = *s.cis_get_pt_paroi(2);
  EXPECT_EQ(stockee.m_pt_point_debut_paroi, s.cis_get_pt_point_jonction(2));
  EXPECT_EQ(stockee.m_pt_point_fin_paroi, s.cis_get_pt_point_jonction(4));
  EXPECT_EQ(stockee.m_no_externe_paroi, 7);
  EXPECT_EQ(stockee.m_epaisseur_fin_paroi, 0.02);
  EXPECT_EQ(s.cis_get_pt_point_jonction(3)->m_no_externe_point, 13);
  s.cis_detruire_section();
  EXPECT_EQ(s.m_nb_parois, 0);
  EXPECT_EQ(s.m_nb_points_jonction, 0);
  EXPECT_EQ(s.m_les_points_jonction, nullptr);
  EXPECT_EQ(s.m_matrice_symetrique_torsion.ordre(), 0);
  s.cis_detruire_section();
  // And again: a section of one point has an empty shear matrix.
  s.cis_creer_section(0, 1);
  EXPECT_EQ(s.m_nb_points_jonction, 1);
  EXPECT_EQ(s.m_matrice_symetrique_cisaillement.ordre(), 0);
  s.cis_detruire_section();
}

// Only the start point must be set before a wall.
TEST(CisCycle, ParoiAvantSonPointDeFin) {
  cis_cisaillement_section s;
  s.cis_creer_section(1, 2);
  s.cis_set_point_jonction(1, point_jonction(1, 0, 0));
  s.cis_set_paroi(1, paroi(1, 1, 2, 0.01, 0.01));
  EXPECT_EQ(s.cis_get_pt_paroi(1)->m_pt_point_fin_paroi, s.cis_get_pt_point_jonction(2));
}

TEST(CisCycle, MauvaisUsagesArretent) {
  const auto section = [] {
    auto s = std::make_unique<cis_cisaillement_section>();
    s->cis_creer_section(2, 3);
    return s;
  };
  const struct {
    const char* nom;
    std::function<void(cis_cisaillement_section&)> appel;
    std::string message;
  } cas[] = {
      {"point 0", [](cis_cisaillement_section& s) { s.cis_set_point_jonction(0, point_jonction(1, 0, 0)); },
       "Cis_Set_point_jonction: Cas non prevu"},
      {"point 4", [](cis_cisaillement_section& s) { s.cis_set_point_jonction(4, point_jonction(1, 0, 0)); },
       "Cis_Set_point_jonction: Cas non prevu"},
      {"paroi 3", [](cis_cisaillement_section& s) { s.cis_set_paroi(3, paroi(1, 1, 2, 0.1, 0.1)); },
       "Cis_Set_Paroi: Cas non prevu"},
      {"point de debut non fixe",
       [](cis_cisaillement_section& s) {
         s.cis_set_point_jonction(2, point_jonction(2, 0, 0));
         s.cis_set_paroi(1, paroi(1, 1, 2, 0.1, 0.1));
       },
       " Cis_Set_Paroi : cas non prevu"},
      {"point de fin hors section",
       [](cis_cisaillement_section& s) {
         s.cis_set_point_jonction(1, point_jonction(1, 0, 0));
         s.cis_set_paroi(1, paroi(1, 1, 4, 0.1, 0.1));
       },
       " Cis_Set_Paroi : cas non prevu"},
      {"get point", [](cis_cisaillement_section& s) { s.cis_get_pt_point_jonction(4); },
       "Cis_Get_pt_point_jonction: Cas non prevu"},
      {"get paroi", [](cis_cisaillement_section& s) { s.cis_get_pt_paroi(0); }, "Cis_Get_pt_Paroi: Cas non prevu"},
      {"seconde creation", [](cis_cisaillement_section& s) { s.cis_creer_section(1, 2); },
       "Cis_Creer_section : section deja creee"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(arret([&] {
                auto s = section();
                c.appel(*s);
              }),
              arret_premature(c.message));
  }
}

// Two sections in a row: the second is created after the first is destroyed;
// the destruction keeps the first's results, the creation clears them, and the
// maxima (which scale the drawings) are the second's own, smaller ones.
TEST(CisCycle, DeuxSectionsDeSuite) {
  cis_cisaillement_section s;
  // An I with flanges 0.3 wide, 0.5 apart: w = +-0.0375 at the tips.
  analyser(s, {{-0.15, 0.25}, {0, 0.25}, {0.15, 0.25}, {-0.15, -0.25}, {0, -0.25}, {0.15, -0.25}},
           {{1, 2, 0.02, 0.02}, {2, 3, 0.02, 0.02}, {4, 5, 0.02, 0.02}, {5, 6, 0.02, 0.02}, {5, 2, 0.01, 0.01}});
  const double w_max = s.m_aire_sectorielle_maximale;
  const double fy = s.m_flux_maximal_fy;
  const double fz = s.m_flux_maximal_fz;
  EXPECT_NEAR(w_max, 0.0375, 1e-15);
  EXPECT_NEAR(s.m_flux_maximal_t, 0.0, 1e-9);
  s.cis_detruire_section();
  EXPECT_EQ(s.m_aire_sectorielle_maximale, w_max);
  s.cis_creer_section(4, 4);
  EXPECT_EQ(s.m_aire_sectorielle_maximale, 0.0);
  EXPECT_EQ(s.m_flux_maximal_fy, 0.0);
  EXPECT_FALSE(est_renseigne_double(s.m_inertie_sectorielle));
  EXPECT_FALSE(est_renseigne_double(s.m_centre_torsion_rep_travail_y));
  s.cis_detruire_section();
  // A large square box: smaller shear flows, no warping, a torsion flow.
  analyser(s, {{0, 0}, {2, 0}, {2, 2}, {0, 2}},
           {{1, 2, 0.05, 0.05}, {2, 3, 0.05, 0.05}, {3, 4, 0.05, 0.05}, {4, 1, 0.05, 0.05}});
  EXPECT_NEAR(s.m_inertie_sectorielle, 0.0, 1e-15);
  double flux_y = 0, flux_z = 0;
  for (int j = 1; j <= 4; ++j) {
    const cis_paroi& w = *s.cis_get_pt_paroi(j);
    flux_y = std::max({flux_y, std::fabs(w.m_flux_cisaillement_ori_orth_z), std::fabs(w.m_flux_cisaillement_ext_orth_z)});
    flux_z = std::max({flux_z, std::fabs(w.m_flux_cisaillement_ori_orth_y), std::fabs(w.m_flux_cisaillement_ext_orth_y)});
  }
  ASSERT_LT(flux_y, fy);
  ASSERT_LT(flux_z, fz);
  // The box's sectorial coordinates are rounding noise about 0.
  EXPECT_NEAR(s.m_aire_sectorielle_maximale, 0.0, 1e-15);
  EXPECT_EQ(s.m_flux_maximal_fy, flux_y);
  EXPECT_EQ(s.m_flux_maximal_fz, flux_z);
  // Square box of side a = 2, thickness t: under a unit force along y the
  // flow is 0 at mid-height of the vertical walls and reaches, at the corners,
  // S / I = (t a/2 x a/2) / (2 t a3/3) = 3 / (8 a).
  EXPECT_NEAR(flux_y, 3.0 / (8 * 2), 1e-12);
  EXPECT_NEAR(s.m_flux_maximal_t, 1.0 / (2 * 2 * 2), 1e-3);
  s.cis_detruire_section();
}
