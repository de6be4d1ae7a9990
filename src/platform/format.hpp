// Formatted editing of numbers and texts, and the free-format record.
//
// The edit descriptors follow the classic notation: Iw[.m], Fw.d, Ew.d[Ee],
// ESw.d[Ee], Dw.d, Gw.d[Ee], A[w], Lw, nX. A value too wide for its field is
// written as w asterisks. Rounding is to nearest on the exact binary value
// (ties to even). A negative value that rounds to zero keeps its sign
// ("-0.0000"); a negative zero is written as zero.
//
// Single-precision values are formatted through their exact double value.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Iw.m: integer right-aligned in w, at least m digits (m < 0: no minimum).
std::string fmt_i(long long v, int w, int m = -1);
// Fw.d: fixed point, d decimals.
std::string fmt_f(double v, int w, int d);
// Ew.d[Ee]: 0.ddd mantissa and exponent; e = 0 means no exponent width given.
std::string fmt_e(double v, int w, int d, int e = 0);
// Dw.d: as Ew.d with the letter D.
std::string fmt_d(double v, int w, int d);
// ESw.d[Ee]: scientific, one digit before the point.
std::string fmt_es(double v, int w, int d, int e = 0);
// Gw.d[Ee]: fixed point for magnitudes from 0.1 to below 10**d, else E editing.
std::string fmt_g(double v, int w, int d, int e = 0);
// A[w]: the text cut to its first w characters or right-aligned in w (w < 0: the text).
std::string fmt_a(std::string_view s, int w = -1);
// Lw: T or F right-aligned in w.
std::string fmt_l(bool v, int w);

// One item of a format applied at run time.
class fmt_valeur {
 public:
  enum class genre { entier, reel, texte, logique };
  fmt_valeur(int v) : g_(genre::entier), i_(v) {}              // NOLINT
  fmt_valeur(long v) : g_(genre::entier), i_(v) {}             // NOLINT
  fmt_valeur(long long v) : g_(genre::entier), i_(v) {}        // NOLINT
  fmt_valeur(float v) : g_(genre::reel), r_(v) {}              // NOLINT
  fmt_valeur(double v) : g_(genre::reel), r_(v) {}             // NOLINT
  fmt_valeur(std::string_view v) : g_(genre::texte), s_(v) {}  // NOLINT
  fmt_valeur(const char* v) : g_(genre::texte), s_(v) {}       // NOLINT
  fmt_valeur(const std::string& v) : g_(genre::texte), s_(v) {}  // NOLINT
  fmt_valeur(bool v) : g_(genre::logique), b_(v) {}            // NOLINT

  genre type() const { return g_; }
  long long entier() const { return i_; }
  double reel() const { return r_; }
  std::string_view texte() const { return s_; }
  bool logique() const { return b_; }

 private:
  genre g_;
  long long i_ = 0;
  double r_ = 0.0;
  std::string_view s_;
  bool b_ = false;
};

// Applies a format text such as "(F8.1)", "( F9.3 )", "(I4,A)" or
// "(1X,'N =',I5)" to the values. Groups with repeat counts, literals, nX and
// "/" (a new line, written as LF) are understood. When the values outlast the
// format, it starts again on a new line. A descriptor of another type than
// its value, or a format that cannot be read, gives asterisks in its place.
// A number too wide for its field is never asterisks: a real is written in
// exponent form (0.ddddE+xx with as many digits as the field holds besides
// the sign, "0." and the exponent, at least 3: "(F12.4)" writes 1E25 as
// " 0.10000E+26", "(F6.1)" writes 123456 as " 0.123E+06"), an integer with all
// its digits after a blank ("(I3)" writes -1000 as " -1000"), in a wider
// field when needed.
std::string fmt_formater(std::string_view format, std::initializer_list<fmt_valeur> valeurs);

// Free-format record: one blank, then the items. A text follows a text with
// nothing between; a number comes after one separating blank (the record's
// first blank serves for a first item), an integer right-aligned in 11
// characters, a real as `fmt_reel_libre` writes it; a text after a number
// comes after one blank. A record without items is an empty line.
class fmt_libre {
 public:
  fmt_libre& operator<<(std::string_view t);
  fmt_libre& operator<<(const char* t) { return *this << std::string_view(t); }
  fmt_libre& operator<<(const std::string& t) { return *this << std::string_view(t); }
  fmt_libre& operator<<(char c) { return *this << std::string_view(&c, 1); }
  fmt_libre& operator<<(int v) { return entier(v); }
  fmt_libre& operator<<(long v) { return entier(v); }
  fmt_libre& operator<<(long long v) { return entier(v); }
  fmt_libre& operator<<(float v);
  fmt_libre& operator<<(double v);
  fmt_libre& operator<<(bool v);

  const std::string& texte() const { return s_; }
  // Empties the record for the next one, keeping its storage.
  void effacer();

 private:
  fmt_libre& entier(long long v);
  void separer_nombre();
  std::string s_;
  bool apres_nombre_ = false;
};

// Significant digits of the reals of a free-format record: the decimal
// precision of each type.
inline constexpr int fmt_chiffres_double = 15;
inline constexpr int fmt_chiffres_simple = 7;

// Text of a real in a free-format record: its significant digits rounded to
// nearest, trailing zeros dropped, in fixed notation for decimal exponents from
// -4 to the number of digits less 1 (0.1, 1.5, 12345), in exponent form
// otherwise (1.5E-05, 2.5E+20). Fast: the solver trace writes millions of them.
std::string fmt_reel_libre(double v);
std::string fmt_reel_libre(float v);

// Shortest decimal texts that read back as the same value.
std::string fmt_court(double v);
std::string fmt_court(float v);
