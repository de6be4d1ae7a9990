// Fixed-length, blank-padded strings.
//
// A `chaine<N>` always holds exactly N bytes: assigning a shorter text pads it
// with blanks, a longer one is cut. Equality ignores trailing blanks (the
// shorter value is taken as padded with blanks), order compares unsigned bytes
// after the same padding. `trim()` gives the value without its trailing blanks;
// `vue()` gives all N bytes, trailing blanks included.
//
// Routines that work in place on a caller's string of any length take a
// `chaine_vue` (pointer and length).
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

// Text less its trailing blanks.
constexpr std::string_view sans_blancs_fin(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

// Three-way comparison of two texts, the shorter padded with blanks, bytes unsigned.
constexpr int comparer_blancs(std::string_view a, std::string_view b) {
  const std::size_t n = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char ca = i < a.size() ? static_cast<unsigned char>(a[i]) : ' ';
    const unsigned char cb = i < b.size() ? static_cast<unsigned char>(b[i]) : ' ';
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return 0;
}

// Equality of two texts, the shorter padded with blanks.
constexpr bool egal_blancs(std::string_view a, std::string_view b) {
  return sans_blancs_fin(a) == sans_blancs_fin(b);
}

// `s` cut or padded with blanks to `n` characters.
inline std::string ajuster(std::string_view s, std::size_t n) {
  std::string r(s.substr(0, std::min(n, s.size())));
  r.resize(n, ' ');
  return r;
}

// `s` right-justified in its own length: its trailing blanks moved to the front.
inline std::string ajuster_droite(std::string_view s) {
  const std::string_view t = sans_blancs_fin(s);
  return std::string(s.size() - t.size(), ' ') + std::string(t);
}

// A caller's fixed-length string, changed in place.
struct chaine_vue {
  char* p;
  std::size_t n;

  std::string_view vue() const { return {p, n}; }
  std::string_view trim() const { return sans_blancs_fin(vue()); }
  std::size_t size() const { return n; }
  char& operator[](std::size_t i) const { return p[i]; }
  // Copies `s` in, cut or padded with blanks.
  void affecter(std::string_view s) const {
    const std::size_t k = s.copy(p, n);
    std::fill(p + k, p + n, ' ');
  }
};

template <std::size_t N>
class chaine {
 public:
  static constexpr std::size_t longueur = N;

  chaine() { c_.fill(' '); }
  chaine(std::string_view s) { affecter(s); }  // NOLINT: implicit on purpose
  chaine(const char* s) { affecter(s); }       // NOLINT
  chaine(const std::string& s) { affecter(s); }  // NOLINT
  template <std::size_t M>
  chaine(const chaine<M>& o) { affecter(o.vue()); }  // NOLINT

  chaine& operator=(std::string_view s) {
    affecter(s);
    return *this;
  }
  chaine& operator=(const char* s) {
    affecter(s);
    return *this;
  }
  chaine& operator=(const std::string& s) {
    affecter(s);
    return *this;
  }

  // All N bytes.
  std::string_view vue() const { return {c_.data(), N}; }
  // The value without its trailing blanks.
  std::string_view trim() const { return sans_blancs_fin(vue()); }
  std::string str() const { return std::string(vue()); }
  bool est_blanc() const { return trim().empty(); }

  char* data() { return c_.data(); }
  const char* data() const { return c_.data(); }
  constexpr std::size_t size() const { return N; }
  char& operator[](std::size_t i) { return c_[i]; }
  char operator[](std::size_t i) const { return c_[i]; }
  chaine_vue mutable_vue() { return {c_.data(), N}; }

  friend bool operator==(const chaine& a, std::string_view b) { return egal_blancs(a.vue(), b); }
  template <std::size_t M>
  friend bool operator==(const chaine& a, const chaine<M>& b) {
    return egal_blancs(a.vue(), b.vue());
  }
  template <std::size_t M>
  friend std::strong_ordering operator<=>(const chaine& a, const chaine<M>& b) {
    return comparer_blancs(a.vue(), b.vue()) <=> 0;
  }
  // Concatenation keeps every blank of the fixed value.
  friend std::string operator+(const chaine& a, std::string_view b) {
    std::string r(a.vue());
    r.append(b);
    return r;
  }
  friend std::string operator+(std::string_view a, const chaine& b) {
    std::string r(a);
    r.append(b.vue());
    return r;
  }

 private:
  // The first min(N, size) characters of `s`, then blanks. string_view::copy
  // makes the cut: GCC 12 at -O3 reports a std::copy_n of min(N, size)
  // characters from a longer text as an overflow (-Wstringop-overflow).
  void affecter(std::string_view s) {
    const std::size_t k = s.copy(c_.data(), N);
    std::fill(c_.data() + k, c_.data() + N, ' ');
  }
  std::array<char, N> c_;
};
