// Discrete Fourier transforms in single precision: the direct sums and two
// radix-2 fast transforms by decimation in frequency.
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "containers/uti_divers.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {

constexpr float loc_deux_pi = 6.2831854820251465f;
constexpr float loc_pi = 3.1415927410125732f;

// Complex product written out, so that every rounding is the one of its two terms.
uti_complexe loc_mul(uti_complexe a, uti_complexe b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

bool loc_puissance_de_2(int n) {
  const auto u = static_cast<std::uint32_t>(n);
  return n > 0 && (u & (u - 1)) == 0;
}

// The fast transforms reach past the sequence unless n is a power of two.
void loc_exiger_puissance_de_2(int n, std::string_view nom) {
  if (loc_puissance_de_2(n)) return;
  plt_ecrire(plt_unite_console, (fmt_libre() << nom << " : n n'est pas une puissance de 2" << n).texte());
  uti_arret_premature(nom);
}

void loc_diviser(std::span<uti_complexe> x, std::size_t n) {
  const float d = static_cast<float>(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = {x[i].real() / d, x[i].imag() / d};
}

}  // namespace

void uti_fourier_transformation(std::span<uti_complexe> xt, std::span<uti_complexe> x, int n, int fft) {
  constexpr std::string_view nom = "UTI_FOURIER_TRANSFORMATION";
  const std::size_t nn = uti_compte_verifie(n, x.size(), nom);
  uti_exiger_taille(nn, xt.size(), nom);
  const float signe = fft == -1 ? -1.0f : 1.0f;
  const float fn = static_cast<float>(n);
  for (std::size_t j = 0; j < nn; ++j) {
    uti_complexe somme = 0.0f;
    for (std::size_t k = 0; k < nn; ++k) {
      const float theta = ((loc_deux_pi * static_cast<float>(k)) * static_cast<float>(j)) / fn;
      somme = somme + loc_mul(x[k], uti_complexe(std::cos(theta), signe * std::sin(theta)));
    }
    xt[j] = somme;
  }
  if (fft == -1) loc_diviser(xt, nn);
  for (std::size_t i = 0; i < nn; ++i) x[i] = xt[i];
}

void uti_fast_fourier_transformation_bis(std::span<uti_complexe> x, int n, int fft) {
  constexpr std::string_view nom = "FAST_FOURIER_TRANSFORMATION_BIS";
  if (n <= 0) return;
  uti_exiger_taille(static_cast<std::size_t>(n), x.size(), nom);
  loc_exiger_puissance_de_2(n, nom);
  const std::size_t nn = static_cast<std::size_t>(n);
  int iter = -1;
  for (std::size_t m = nn; m > 0; m /= 2) ++iter;
  const float signe = fft == -1 ? -1.0f : 1.0f;
  std::size_t nxp2 = nn;
  for (int it = 1; it <= iter; ++it) {
    const std::size_t nxp = nxp2;
    nxp2 = nxp / 2;
    const float wpwr = loc_pi / static_cast<float>(nxp2);
    for (std::size_t m = 1; m <= nxp2; ++m) {
      const float arg = static_cast<float>(m - 1) * wpwr;
      const uti_complexe w(std::cos(arg), signe * std::sin(arg));
      for (std::size_t mxp = nxp; mxp <= nn; mxp += nxp) {
        const std::size_t j1 = mxp - nxp + m - 1, j2 = j1 + nxp2;
        const uti_complexe t = x[j1] - x[j2];
        x[j1] = x[j1] + x[j2];
        x[j2] = loc_mul(t, w);
      }
    }
  }
  // Bit-reversal reordering (positions from 1).
  std::size_t j = 1;
  for (std::size_t i = 1; i < nn; ++i) {
    if (i < j) std::swap(x[i - 1], x[j - 1]);
    std::size_t k = nn / 2;
    while (k < j) {
      j -= k;
      k /= 2;
    }
    j += k;
  }
  if (fft == -1) loc_diviser(x, nn);
}

void uti_fast_fourier_transformation(std::span<uti_complexe> x, int n, int k) {
  constexpr std::string_view nom = "FAST_FOURIER_TRANSFORMATION";
  if (n <= 0) return;
  int l2n = 1;
  while ((std::int64_t{1} << l2n) < n) ++l2n;
  if (l2n > 16) {
    plt_ecrire(plt_unite_console,
               (fmt_libre() << "FAST_FOURIER_TRANSFORMATION : n incorrect > 32769" << n << l2n).texte());
    uti_arret_premature(nom);
  }
  uti_exiger_taille(static_cast<std::size_t>(n), x.size(), nom);
  loc_exiger_puissance_de_2(n, nom);
  const std::size_t nn = static_cast<std::size_t>(n);
  const float gain = 1.0f / static_cast<float>(n);
  const float ang = loc_deux_pi * gain;
  // Twiddles of the stages: u(1) = e^(+-i.ang), each the square of the one before.
  std::array<uti_complexe, 16> u{};
  const float sinus = std::fabs(std::sin(ang));
  u[0] = {std::cos(ang), k < 0 ? -sinus : sinus};
  for (std::size_t i = 1; i < static_cast<std::size_t>(l2n); ++i) u[i] = loc_mul(u[i - 1], u[i - 1]);
  std::size_t sby2 = nn;
  for (int etage = 0; etage < l2n; ++etage) {
    const uti_complexe v = u[static_cast<std::size_t>(etage)];
    uti_complexe w = 1.0f;
    const std::size_t s = sby2;
    sby2 = s / 2;
    for (std::size_t l = 1; l <= sby2; ++l) {
      for (std::size_t i = 1; i <= nn; i += s) {
        const std::size_t p = i + l - 2, q = p + sby2;
        const uti_complexe t = x[p] + x[q];
        x[q] = loc_mul(x[p] - x[q], w);
        x[p] = t;
      }
      w = loc_mul(w, v);
    }
  }
  // Bit-reversal reordering of the l2n low bits of each position.
  for (std::size_t i = 0; i < nn; ++i) {
    std::size_t r = 0;
    for (int b = 0; b < l2n; ++b) r |= ((i >> b) & 1u) << (l2n - 1 - b);
    if (r >= i) std::swap(x[i], x[r]);
  }
  if (k <= 0)
    for (std::size_t i = 0; i < nn; ++i) x[i] = {x[i].real() * gain, x[i].imag() * gain};
}
