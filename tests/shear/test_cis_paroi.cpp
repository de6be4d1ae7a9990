// Thin walls and junction points: a wall's area and moments, its result band
// in a drawing, the console listings.
#include <gtest/gtest.h>

#include <array>

#include "commun/capture.hpp"
#include "note/outils_dessin.hpp"
#include "outils_cisaillement.hpp"

namespace {

// A wall between two points of its own, bound.
struct paroi_liee {
  cis_point_jonction_parois a, b;
  cis_paroi w;
  paroi_liee(double y1, double z1, double y2, double z2, double e1, double e2)
      : a(point_jonction(3, y1, z1)), b(point_jonction(12, y2, z2)), w(paroi(7, 1, 2, e1, e2)) {
    w.m_pt_point_debut_paroi = &a;
    w.m_pt_point_fin_paroi = &b;
  }
  paroi_liee(const paroi_liee&) = delete;
  std::array<double, 6> sommes() const {
    std::array<double, 6> s{};
    w.cis_cumul_moments_curvilignes(s, {0, 0});
    return s;
  }
};

}  // namespace

// A wall from (0, 0) to (1, 0) of thickness 0.1: A = 0.1, int y dA = 0.05, int y2 dA = 1/30.
TEST(CisParoi, MomentsDUneParoiSimple) {
  const paroi_liee p(0, 0, 1, 0, 0.1, 0.1);
  const std::array<double, 6> attendu{0.1, 0, 0.05, 0, 0, 0.1 / 3};
  const std::array<double, 6> s = p.sommes();
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(s[k], attendu[k], 1e-17) << k;
}

// The six sums are A, int z, int y, int z2, int yz, int y2 of t ds (t linear):
// against Simpson's rule, for tapering and constant walls; both branches agree
// when the thicknesses are equal; the sums are added to what is there.
TEST(CisParoi, MomentsContreIntegration) {
  const struct {
    double y1, z1, y2, z2, e1, e2;
  } cas[] = {{0.3, -0.2, 1.4, 0.9, 0.02, 0.05}, {-1, 2, 0.5, -0.7, 0.03, 0.03}, {2, 2, 2, 3, 0.04, 0.01}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.e2);
    const paroi_liee p(c.y1, c.z1, c.y2, c.z2, c.e1, c.e2);
    std::array<double, 6> s{1, 2, 3, 4, 5, 6};
    p.w.cis_cumul_moments_curvilignes(s, {0, 0});
    const double lg = std::hypot(c.y2 - c.y1, c.z2 - c.z1);
    const auto y = [&](double x) { return c.y1 + (c.y2 - c.y1) * x / lg; };
    const auto z = [&](double x) { return c.z1 + (c.z2 - c.z1) * x / lg; };
    const auto t = [&](double x) { return c.e1 + (c.e2 - c.e1) * x / lg; };
    const std::function<double(double)> f[6] = {
        [&](double x) { return t(x); },
        [&](double x) { return z(x) * t(x); },
        [&](double x) { return y(x) * t(x); },
        [&](double x) { return z(x) * z(x) * t(x); },
        [&](double x) { return y(x) * z(x) * t(x); },
        [&](double x) { return y(x) * y(x) * t(x); },
    };
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(s[k] - (k + 1), simpson(f[k], lg), 1e-13) << k;
  }
  const paroi_liee egales(0.3, -0.2, 1.4, 0.9, 0.02, 0.02);
  const paroi_liee presque(0.3, -0.2, 1.4, 0.9, 0.02 * (1 + 1e-12), 0.02);
  const std::array<double, 6> a = egales.sommes();
  const std::array<double, 6> b = presque.sommes();
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(a[k], b[k], 1e-12 * std::fabs(a[k]) + 1e-18) << k;
  // A wall of zero length adds nothing.
  const paroi_liee nulle(1, 1, 1, 1, 0.02, 0.03);
  EXPECT_EQ(nulle.sommes(), (std::array<double, 6>{}));
}

// The sums about a point are those of the wall moved by minus that point:
// a wall 1e5 m from the origin, about a point beside it, gives the moments of
// the same wall near the origin to the rounding of its coordinates.
TEST(CisParoi, MomentsAutourDUnPoint) {
  const paroi_liee pres(0.3, -0.2, 1.4, 0.9, 0.02, 0.05);
  const paroi_liee loin(1e5 + 0.3, 1e5 - 0.2, 1e5 + 1.4, 1e5 + 0.9, 0.02, 0.05);
  std::array<double, 6> s{};
  loin.w.cis_cumul_moments_curvilignes(s, {1e5, 1e5});
  const std::array<double, 6> attendu = pres.sommes();
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(s[k], attendu[k], 1e-10 * std::fabs(attendu[k])) << k;
}

TEST(CisParoi, ListesALaConsole) {
  const resultat_processus r = executer_dans_processus([] {
    paroi_liee p(0.25, -1.5, 1, 2, 0.2, 0.1);
    p.w.cis_editer_paroi();
    p.w.m_lg_paroi = 2.5;
    p.w.m_flux_cisaillement_ext_orth_y = 3.0;
    p.w.m_flux_torsion = -0.125;
    p.w.cis_editer_paroi();
    p.a.cis_editer_point_jonction_parois();
    p.a.m_aire_sectorielle_principale = 1e-5;
    p.a.cis_editer_point_jonction_parois();
  });
  const std::string paroi =
      " Numero paroi......................:           7\n"
      " Numero point debut paroi..........:           3\n"
      " Numero point fin paroi............:          12\n"
      " Epaisseur debut paroi.............: 0.2\n"
      " Epaisseur fin paroi...............: 0.1\n";
  const std::string point =
      " Numero point......................:           3\n"
      " Coordonnee Y......................: 0.25\n"
      " Coordonnee Z......................: -1.5\n";
  EXPECT_EQ(r.sortie, paroi + paroi +
                          " Longueur Paroi....................: 2.5\n"
                          " Flux_Cisaillement_Unitaire_Ext_Z..: 3\n"
                          " Flux_Torsion_Unitaire.............: -0.125\n" +
                          point + point + " Aire_Sectorielle_Principale.......: 1E-05\n");
}

class CisDessinParoi : public Dessin {
 protected:
  // The band of one kind of a wall from (0, 0) to (1, 0), in a window of 100 by
  // 100 pixels over y in [0, 1] and z in [-0.5, 0.5]: pixel (100 y, 50 - 100 z).
  std::string bande(paroi_liee& p, int type, double k) {
    dessiner([&] {
      utl_04_initialise_svg({100, 100}, {0, 1}, {-0.5, 0.5});
      p.w.cis_dessiner_resultats_paroi(type, k, {0, 0}, {0, 0});
    });
    return svg_;
  }
  // The band's path, a stroke of the section's outline, which the axes' texts keep off.
  static std::string chemin(const std::string& coins, const std::string& couleur) {
    return "  <path d=\"M" + coins + "  Z\"\n   fill=\"rgb(" + couleur +
           ")\"   stroke=\"rgb(  0,  0,  0)\"  stroke-width=\" 2.000\" class=\"contour\" />\n";
  }
};

// The thickness band of a wall from (0, 0) to (1, 0), 0.2 then 0.1 thick:
// corners (0, 0.1), (1, 0.05), (1, -0.05), (0, -0.1).
TEST_F(CisDessinParoi, Epaisseurs) {
  paroi_liee p(0, 0, 1, 0, 0.2, 0.1);
  EXPECT_EQ(bande(p, 6, 123.0),
            chemin("0.000 40.000 \n  L100.000 45.000 \n  L100.000 55.000 \n  L0.000 60.000 \n", "192,192,192"));
}

// The other kinds: from the mean line to the signed values times the scale, in their colours.
TEST_F(CisDessinParoi, Resultats) {
  paroi_liee p(0, 0, 1, 0, 0.2, 0.1);
  p.a.m_aire_sectorielle_principale = 0.1;
  p.b.m_aire_sectorielle_principale = -0.2;
  p.w.m_flux_torsion = 0.15;
  p.w.m_flux_cisaillement_ori_orth_z = 0.1;
  p.w.m_flux_cisaillement_ext_orth_z = -0.2;
  p.w.m_flux_cisaillement_ori_orth_y = -0.1;
  p.w.m_flux_cisaillement_ext_orth_y = 0.2;
  p.w.m_tau_maximal_debut_paroi = 0.1;
  p.w.m_tau_maximal_fin_paroi = 0.2;
  const std::string bas = "  L100.000 50.000 \n  L0.000 50.000 \n";
  const std::string plus_moins = "0.000 30.000 \n  L100.000 90.000 \n" + bas;  // +0.2 then -0.4
  const std::string moins_plus = "0.000 70.000 \n  L100.000 10.000 \n" + bas;
  EXPECT_EQ(bande(p, 7, 2.0), chemin(plus_moins, "255,102,  0"));
  EXPECT_EQ(bande(p, 8, 2.0), chemin("0.000 20.000 \n  L100.000 20.000 \n" + bas, "255,153,204"));
  EXPECT_EQ(bande(p, 9, 2.0), chemin(plus_moins, "234,187, 14"));
  EXPECT_EQ(bande(p, 10, 2.0), chemin(moins_plus, "234,187, 14"));
  EXPECT_EQ(bande(p, 13, 2.0), chemin("0.000 30.000 \n  L100.000 10.000 \n" + bas, "255,  0,  0"));
  // Values of zero: a band lying on the wall.
  p.w.m_flux_torsion = 0;
  EXPECT_EQ(bande(p, 8, 2.0), chemin("0.000 50.000 \n  L100.000 50.000 \n" + bas, "255,153,204"));
}

// A wall whose ends coincide draws nothing; another kind stops the run.
TEST_F(CisDessinParoi, CasLimites) {
  paroi_liee nulle(0.5, 0, 0.5, 0, 0.2, 0.1);
  EXPECT_EQ(bande(nulle, 6, 1.0), "");
  const resultat_processus r = executer_dans_processus([] {
    paroi_liee p(0, 0, 1, 0, 0.2, 0.1);
    p.w.cis_dessiner_resultats_paroi(11, 1.0, {0, 0}, {0, 0});
  });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, " CIS_Dessiner_resultats_paroi : Cas non prevu\n  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
}
