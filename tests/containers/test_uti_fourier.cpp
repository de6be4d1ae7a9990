#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "commun/capture.hpp"
#include "containers/uti_divers.hpp"
#include "uti_console.hpp"

namespace {

using C = uti_complexe;
using Cd = std::complex<double>;

// The sums of the transform evaluated in double precision: the reference.
std::vector<Cd> tfd_reference(const std::vector<C>& x, int signe, bool diviser) {
  const std::size_t n = x.size();
  std::vector<Cd> r(n);
  for (std::size_t j = 0; j < n; ++j) {
    Cd s = 0.0;
    for (std::size_t k = 0; k < n; ++k)
      s += Cd(x[k]) * std::polar(1.0, signe * 2.0 * M_PI * static_cast<double>(j * k % n) / static_cast<double>(n));
    r[j] = diviser ? s / static_cast<double>(n) : s;
  }
  return r;
}

// A known signal: two tones and a constant, complex.
std::vector<C> signal(int n) {
  std::vector<C> x(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const double t = 2.0 * M_PI * k / n;
    x[k] = C(static_cast<float>(0.25 + std::cos(3.0 * t) - 0.5 * std::sin(5.0 * t)),
             static_cast<float>(0.75 * std::sin(t) + 0.1 * k / n));
  }
  return x;
}

void attendre_proches(const std::vector<C>& a, const std::vector<Cd>& b, double tol) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].real(), b[i].real(), tol) << i;
    EXPECT_NEAR(a[i].imag(), b[i].imag(), tol) << i;
  }
}

TEST(UtiFourier, TransformeeDirecteCasSimples) {
  std::vector<C> x = {1, 1, 1, 1}, xt(4);
  uti_fourier_transformation(xt, x, 4, -1);
  attendre_proches(x, {1, 0, 0, 0}, 1e-7);
  attendre_proches(xt, {1, 0, 0, 0}, 1e-7);
  x = {1, 0, 0, 0};
  uti_fourier_transformation(xt, x, 4, 1);
  attendre_proches(x, {1, 1, 1, 1}, 1e-7);
}

TEST(UtiFourier, LesTroisTransformeesContreLaReference) {
  for (int n : {1, 2, 8, 64, 512}) {
    const std::vector<C> x0 = signal(n);
    for (int sens : {-1, 1}) {
      const bool avant = sens == -1;
      // Single precision: the direct sums take the sine of angles up to 2 pi n,
      // known to n ulps, and the inverse is not divided by n; a transform that
      // is wrong errs by the size of its values, n times the samples here.
      const double echelle = avant ? 1.0 : n;
      const double tol = 2e-7 * n * echelle + 1e-6;
      const std::vector<Cd> ref = tfd_reference(x0, sens, avant);
      std::vector<C> x = x0, xt(x0.size());
      uti_fourier_transformation(xt, x, n, sens);
      attendre_proches(x, ref, tol);
      x = x0;
      uti_fast_fourier_transformation_bis(x, n, sens);
      attendre_proches(x, ref, tol);
      x = x0;
      uti_fast_fourier_transformation(x, n, avant ? -1 : 1);
      attendre_proches(x, ref, tol);
    }
    // k = 0: the positive exponent, divided by n.
    std::vector<C> x = x0;
    uti_fast_fourier_transformation(x, n, 0);
    attendre_proches(x, tfd_reference(x0, 1, true), 2e-7 * n + 1e-6);
  }
}

// The twiddles of the fast transforms come from repeated products, whose
// rounding grows with the length: the tolerances follow it.
TEST(UtiFourier, AllerRetour) {
  const std::vector<C> x0 = signal(256);
  std::vector<C> x = x0;
  uti_fast_fourier_transformation(x, 256, -1);
  uti_fast_fourier_transformation(x, 256, 1);
  std::vector<Cd> attendu(x0.begin(), x0.end());
  attendre_proches(x, attendu, 5e-5);
  x = x0;
  uti_fast_fourier_transformation_bis(x, 256, -1);
  uti_fast_fourier_transformation_bis(x, 256, 0);
  attendre_proches(x, attendu, 5e-5);
}

TEST(UtiFourier, UnSeulPointEstInchange) {
  std::vector<C> x = {C(2.5f, -1.0f)};
  uti_fast_fourier_transformation(x, 1, -1);
  EXPECT_EQ(x[0], C(2.5f, -1.0f));
  uti_fast_fourier_transformation_bis(x, 1, -1);
  EXPECT_EQ(x[0], C(2.5f, -1.0f));
  std::vector<C> xt(1);
  uti_fourier_transformation(xt, x, 1, -1);
  EXPECT_EQ(x[0], C(2.5f, -1.0f));
}

TEST(UtiFourier, LaPlusGrandeTailleAdmise) {
  // An impulse at position 2: its forward transform is e^(-2 pi i j / n) / n.
  const int n = 65536;
  std::vector<C> x(n, 0.0f);
  x[1] = 1.0f;
  uti_fast_fourier_transformation(x, n, -1);
  for (int j : {0, 1, 777, 16384, 65535}) {
    const Cd attendu = std::polar(1.0, -2.0 * M_PI * j / n) / static_cast<double>(n);
    EXPECT_NEAR(x[j].real(), attendu.real(), 2e-3 / n) << j;  // 0.2 % after 32768 twiddle products
    EXPECT_NEAR(x[j].imag(), attendu.imag(), 2e-3 / n) << j;
  }
}

TEST(UtiFourierArret, TailleAuDelaDe65536) {
  const auto r = executer_dans_processus([] {
    std::vector<C> x(65537);
    uti_fast_fourier_transformation(x, 65537, -1);
  });
  EXPECT_EQ(r.statut, 1);
  // The text, then n and l2n each after one blank, right-aligned in 11.
  EXPECT_EQ(r.sortie, std::string(" FAST_FOURIER_TRANSFORMATION : n incorrect > 32769") + " " + "      65537" + " " +
                          "         17" + "\n" + uti_test_arret("FAST_FOURIER_TRANSFORMATION"));
}

TEST(UtiFourierArret, TailleQuiNEstPasUnePuissanceDe2) {
  const auto r = executer_dans_processus([] {
    std::vector<C> x(12);
    uti_fast_fourier_transformation(x, 12, -1);
  });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, std::string(" FAST_FOURIER_TRANSFORMATION : n n'est pas une puissance de 2") + " " +
                          "         12" + "\n" + uti_test_arret("FAST_FOURIER_TRANSFORMATION"));
  const auto bis = executer_dans_processus([] {
    std::vector<C> x(5);
    uti_fast_fourier_transformation_bis(x, 5, 1);
  });
  EXPECT_EQ(bis.statut, 1);
  EXPECT_EQ(bis.sortie, std::string(" FAST_FOURIER_TRANSFORMATION_BIS : n n'est pas une puissance de 2") + " " +
                            "          5" + "\n" + uti_test_arret("FAST_FOURIER_TRANSFORMATION_BIS"));
}

}  // namespace
