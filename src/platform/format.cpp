#include "platform/format.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::string loc_etoiles(int w) { return std::string(static_cast<std::size_t>(std::max(w, 0)), '*'); }

// `s` right-aligned in w, or asterisks when it does not fit.
std::string loc_cadrer(const std::string& s, int w) {
  if (w < 0 || s.size() > static_cast<std::size_t>(w)) return loc_etoiles(w);
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// `corps` with a minus sign in front when neg.
std::string loc_signe(bool neg, std::string_view corps) {
  std::string r;
  r.reserve(corps.size() + 1);
  if (neg) r.push_back('-');
  r.append(corps);
  return r;
}

// Infinity and NaN in a field of w.
std::string loc_non_fini(double v, int w) {
  if (std::isnan(v)) return w >= 3 ? loc_cadrer("NaN", w) : loc_etoiles(w);
  const bool neg = v < 0;
  if (w >= (neg ? 9 : 8)) return loc_cadrer(neg ? "-Infinity" : "Infinity", w);
  if (w >= (neg ? 4 : 3)) return loc_cadrer(neg ? "-Inf" : "Inf", w);
  return loc_etoiles(w);
}

// The n significant digits of a > 0 rounded to nearest, and the decimal
// exponent x of the rounded value written as d.ddd * 10**x.
void loc_chiffres(double a, int n, std::string& chiffres, int& x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", n - 1, a);
  chiffres.clear();
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p != '.') chiffres.push_back(*p);
  x = std::atoi(p + 1);
}

// Exponent part of E, ES and D editing; empty when it cannot be written.
std::string loc_exposant(int x, int e, char lettre) {
  const int ax = std::abs(x);
  const char signe = x < 0 ? '-' : '+';
  char buf[32];
  if (e > 9) return {};
  if (e > 0) {
    if (ax >= static_cast<int>(std::pow(10, e))) return {};
    std::snprintf(buf, sizeof buf, "%c%c%0*d", lettre, signe, e, ax);
  } else if (ax <= 99) {
    std::snprintf(buf, sizeof buf, "%c%c%02d", lettre, signe, ax);
  } else if (ax <= 999) {
    std::snprintf(buf, sizeof buf, "%c%03d", signe, ax);
  } else {
    return {};
  }
  return buf;
}

// E (es = false) or ES (es = true) editing with the given exponent letter.
std::string loc_exposant_forme(double v, int w, int d, int e, char lettre, bool es) {
  if (!std::isfinite(v)) return loc_non_fini(v, w);
  if (d < (es ? 0 : 1)) return loc_etoiles(w);
  const bool neg = v < 0;
  const double a = std::fabs(v);
  std::string chiffres;
  int x = 0;
  if (a == 0) {
    chiffres.assign(static_cast<std::size_t>(es ? d + 1 : d), '0');
  } else {
    loc_chiffres(a, es ? d + 1 : d, chiffres, x);
    if (!es) x += 1;  // 0.ddd form
  }
  const std::string exposant = loc_exposant(x, e, lettre);
  if (exposant.empty()) return loc_etoiles(w);
  std::string mantisse;
  if (es) {
    mantisse = chiffres;
    mantisse.insert(1, 1, '.');
  } else {
    mantisse.assign("0.").append(chiffres);
  }
  mantisse += exposant;
  std::string r = loc_signe(neg, mantisse);
  if (!es && r.size() > static_cast<std::size_t>(w)) {
    r = loc_signe(neg, std::string_view(mantisse).substr(1));  // the leading zero is optional
  }
  return loc_cadrer(r, w);
}

}  // namespace

std::string fmt_i(long long v, int w, int m) {
  std::string chiffres;
  const unsigned long long a = v < 0 ? 0ULL - static_cast<unsigned long long>(v)
                                     : static_cast<unsigned long long>(v);
  if (!(m == 0 && v == 0)) chiffres = std::to_string(a);
  if (m > 0 && chiffres.size() < static_cast<std::size_t>(m))
    chiffres.insert(0, static_cast<std::size_t>(m) - chiffres.size(), '0');
  return loc_cadrer(loc_signe(v < 0, chiffres), w);
}

std::string fmt_f(double v, int w, int d) {
  if (!std::isfinite(v)) return loc_non_fini(v, w);
  if (d < 0) return loc_etoiles(w);
  const bool neg = v < 0;
  const double a = std::fabs(v);
  if (d > 100) return loc_etoiles(w);
  char buf[512];  // 309 integer digits at most, the point and d decimals
  std::snprintf(buf, sizeof buf, "%.*f", d, a);
  std::string s(buf);
  if (d == 0) s += '.';
  std::string r = loc_signe(neg, s);
  if (r.size() > static_cast<std::size_t>(w) && d > 0 && s[0] == '0') {
    r = loc_signe(neg, std::string_view(s).substr(1));  // the leading zero is optional
  }
  return loc_cadrer(r, w);
}

std::string fmt_e(double v, int w, int d, int e) { return loc_exposant_forme(v, w, d, e, 'E', false); }

std::string fmt_d(double v, int w, int d) { return loc_exposant_forme(v, w, d, 0, 'D', false); }

std::string fmt_es(double v, int w, int d, int e) { return loc_exposant_forme(v, w, d, e, 'E', true); }

std::string fmt_g(double v, int w, int d, int e) {
  if (!std::isfinite(v)) return loc_non_fini(v, w);
  if (d < 1) return fmt_e(v, w, d, e);
  const int n = e > 0 ? e + 2 : 4;
  const double a = std::fabs(v);
  int x = 0;  // exponent of the 0.ddd form after rounding to d digits
  if (a != 0) {
    std::string chiffres;
    loc_chiffres(a, d, chiffres, x);
    x += 1;
  } else {
    x = 1;
  }
  if (x < 0 || x > d) return fmt_e(v, w, d, e);
  const std::string f = fmt_f(v, w - n, d - x);
  if (f.find('*') != std::string::npos) return loc_etoiles(w);
  return f + std::string(static_cast<std::size_t>(n), ' ');
}

std::string fmt_a(std::string_view s, int w) {
  if (w < 0) return std::string(s);
  if (s.size() >= static_cast<std::size_t>(w)) return std::string(s.substr(0, static_cast<std::size_t>(w)));
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + std::string(s);
}

std::string fmt_l(bool v, int w) { return loc_cadrer(v ? "T" : "F", std::max(w, 1)); }

// ---------------------------------------------------------------------------
// Format texts applied at run time.

namespace {

struct loc_noeud {
  enum class sorte { donnee, litteral, blancs, ligne, groupe } quoi = sorte::donnee;
  int repetition = 1;
  std::string code;  // I, F, E, ES, D, G, A, L
  int w = -1, d = -1, e = 0;
  std::string texte;              // literal
  std::vector<loc_noeud> enfants;  // group
};

class loc_lecteur_format {
 public:
  explicit loc_lecteur_format(std::string_view f) {
    // Blanks outside literals mean nothing.
    char quote = 0;
    for (char c : f) {
      if (quote) {
        s_ += c;
        if (c == quote) quote = 0;
      } else if (c == '\'' || c == '"') {
        quote = c;
        s_ += c;
      } else if (c != ' ' && c != '\t') {
        s_ += c;
      }
    }
  }

  bool lire(std::vector<loc_noeud>& liste) {
    if (!accepter('(')) return false;
    if (!lire_liste(liste)) return false;
    return accepter(')') && i_ == s_.size();
  }

 private:
  bool accepter(char c) {
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  char courant() const { return i_ < s_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i_]))) : '\0'; }
  bool nombre(int& n) {
    if (i_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[i_]))) return false;
    long long v = 0;
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
      v = v * 10 + (s_[i_++] - '0');
      if (v > 100000) return false;
    }
    n = static_cast<int>(v);
    return true;
  }

  bool lire_liste(std::vector<loc_noeud>& liste) {
    while (i_ < s_.size() && s_[i_] != ')') {
      if (accepter(',')) continue;
      loc_noeud n;
      if (!lire_element(n)) return false;
      liste.push_back(std::move(n));
    }
    return true;
  }

  bool lire_element(loc_noeud& n) {
    const char c0 = s_[i_];
    if (c0 == '\'' || c0 == '"') {
      ++i_;
      n.quoi = loc_noeud::sorte::litteral;
      while (i_ < s_.size()) {
        if (s_[i_] == c0) {
          if (i_ + 1 < s_.size() && s_[i_ + 1] == c0) {
            n.texte += c0;
            i_ += 2;
            continue;
          }
          ++i_;
          return true;
        }
        n.texte += s_[i_++];
      }
      return false;
    }
    if (accepter('/')) {
      n.quoi = loc_noeud::sorte::ligne;
      return true;
    }
    int r = 1;
    const bool a_repetition = nombre(r);
    if (accepter('(')) {
      n.quoi = loc_noeud::sorte::groupe;
      n.repetition = r;
      return lire_liste(n.enfants) && accepter(')');
    }
    const char c = courant();
    if (c == 'X') {
      ++i_;
      n.quoi = loc_noeud::sorte::blancs;
      n.repetition = a_repetition ? r : 1;
      return true;
    }
    if (c == 'P') return false;  // scale factors are not used
    n.quoi = loc_noeud::sorte::donnee;
    n.repetition = r;
    ++i_;
    n.code.assign(1, c);
    if (c == 'E' && courant() == 'S') {
      n.code.push_back('S');
      ++i_;
    }
    if (n.code == "A") {
      int w;
      if (nombre(w)) n.w = w;
      return true;
    }
    if (n.code != "I" && n.code != "F" && n.code != "E" && n.code != "ES" && n.code != "D" &&
        n.code != "G" && n.code != "L")
      return false;
    if (!nombre(n.w)) return false;
    if (accepter('.')) {
      if (!nombre(n.d)) return false;
    }
    if ((n.code == "E" || n.code == "ES" || n.code == "G") && courant() == 'E') {
      ++i_;
      if (!nombre(n.e)) return false;
    }
    if ((n.code == "F" || n.code == "E" || n.code == "ES" || n.code == "D") && n.d < 0) return false;
    if (n.code == "G" && n.d < 0) n.d = 0;
    return true;
  }

  std::string s_;
  std::size_t i_ = 0;
};

// Digits of the exponent form that takes a real too wide for its field: as
// many as the field holds besides the sign, "0." and a four-character
// exponent, at least 3 (the field then grows) and at most 15 (a double's).
constexpr int loc_chiffres_min_repli = 3;
constexpr int loc_chiffres_max_repli = 15;
constexpr int loc_hors_chiffres_repli = 7;

// A number that its descriptor writes as asterisks because it is too wide for
// the field: a real in exponent form (0.12346E+26, a blank before it when
// positive), an integer with all its digits and a blank before them,
// right-aligned in the field or in a wider one, so that it stays apart from
// what precedes it.
std::string loc_sans_etoiles(const std::string& r, const fmt_valeur& v, int w, int m) {
  if (r.find('*') == std::string::npos) return r;
  std::string s;
  if (v.type() == fmt_valeur::genre::entier) {
    s = fmt_i(v.entier(), 40, m);
    s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
    s.insert(0, 1, ' ');
  } else if (!std::isfinite(v.reel())) {
    s = loc_non_fini(v.reel(), 9);
  } else {
    const int d = std::clamp(w - loc_hors_chiffres_repli, loc_chiffres_min_repli, loc_chiffres_max_repli);
    s = fmt_e(v.reel(), d + loc_hors_chiffres_repli, d);
  }
  return s.size() >= static_cast<std::size_t>(std::max(w, 0)) ? s : loc_cadrer(s, w);
}

// Edits one value under one data descriptor.
std::string loc_editer(const loc_noeud& n, const fmt_valeur& v) {
  using g = fmt_valeur::genre;
  const std::string& c = n.code;
  if (c == "A") {
    if (v.type() != g::texte) return loc_etoiles(n.w < 0 ? 1 : n.w);
    return fmt_a(v.texte(), n.w);
  }
  if (c == "L") return v.type() == g::logique ? fmt_l(v.logique(), n.w) : loc_etoiles(n.w);
  if (c == "I") {
    if (v.type() != g::entier) return loc_etoiles(n.w);
    return loc_sans_etoiles(fmt_i(v.entier(), n.w, n.d), v, n.w, n.d);
  }
  if (c == "G") {
    switch (v.type()) {
      case g::entier: return loc_sans_etoiles(fmt_i(v.entier(), n.w), v, n.w, -1);
      case g::texte: return fmt_a(v.texte(), n.w);
      case g::logique: return fmt_l(v.logique(), n.w);
      case g::reel: return loc_sans_etoiles(fmt_g(v.reel(), n.w, n.d, n.e), v, n.w, -1);
    }
  }
  if (v.type() != g::reel) return loc_etoiles(n.w);
  std::string r;
  if (c == "F")
    r = fmt_f(v.reel(), n.w, n.d);
  else if (c == "E")
    r = fmt_e(v.reel(), n.w, n.d, n.e);
  else if (c == "ES")
    r = fmt_es(v.reel(), n.w, n.d, n.e);
  else
    r = fmt_d(v.reel(), n.w, n.d);
  return loc_sans_etoiles(r, v, n.w, -1);
}

class loc_execution {
 public:
  loc_execution(const fmt_valeur* debut, const fmt_valeur* fin) : v_(debut), fin_(fin) {}

  // Runs a list once; false when the values ran out at a data descriptor.
  bool executer(const std::vector<loc_noeud>& liste) {
    for (const loc_noeud& n : liste) {
      switch (n.quoi) {
        case loc_noeud::sorte::litteral: out_ += n.texte; break;
        case loc_noeud::sorte::blancs: out_.append(static_cast<std::size_t>(n.repetition), ' '); break;
        case loc_noeud::sorte::ligne: out_ += '\n'; break;
        case loc_noeud::sorte::groupe:
          for (int k = 0; k < n.repetition; ++k)
            if (!executer(n.enfants)) return false;
          break;
        case loc_noeud::sorte::donnee:
          for (int k = 0; k < n.repetition; ++k) {
            if (v_ == fin_) return false;
            out_ += loc_editer(n, *v_++);
            ++donnees_;
          }
          break;
      }
    }
    return true;
  }
  bool reste() const { return v_ != fin_; }
  int donnees() const { return donnees_; }
  std::string& sortie() { return out_; }

 private:
  const fmt_valeur* v_;
  const fmt_valeur* fin_;
  std::string out_;
  int donnees_ = 0;
};

}  // namespace

std::string fmt_formater(std::string_view format, std::initializer_list<fmt_valeur> valeurs) {
  std::vector<loc_noeud> liste;
  loc_lecteur_format lecteur(format);
  if (!lecteur.lire(liste)) return "***";
  loc_execution x(valeurs.begin(), valeurs.end());
  if (!x.executer(liste)) return x.sortie();
  // Reversion: a new line, then the last top-level group (or the whole list).
  std::vector<loc_noeud> reprise = liste;
  for (auto it = liste.rbegin(); it != liste.rend(); ++it)
    if (it->quoi == loc_noeud::sorte::groupe) {
      reprise.assign(1, *it);
      break;
    }
  while (x.reste()) {
    const int avant = x.donnees();
    x.sortie() += '\n';
    if (!x.executer(reprise)) break;
    if (x.donnees() == avant) break;  // no data descriptor: the values can never be written
  }
  return x.sortie();
}

// ---------------------------------------------------------------------------
// Free-format records.

void fmt_libre::separer_nombre() { s_.push_back(' '); }

fmt_libre& fmt_libre::operator<<(std::string_view t) {
  if (s_.empty() || apres_nombre_) s_.push_back(' ');
  s_.append(t);
  apres_nombre_ = false;
  return *this;
}

fmt_libre& fmt_libre::entier(long long v) {
  separer_nombre();
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  const std::size_t n = static_cast<std::size_t>(r.ptr - buf);
  if (n < 11) s_.append(11 - n, ' ');
  s_.append(buf, n);
  apres_nombre_ = true;
  return *this;
}

namespace {

// Powers of ten as the nearest doubles: 10**k and 10**-k for k from 0 to 340.
struct loc_table_puissances {
  std::array<double, 341> positives{};
  std::array<double, 341> negatives{};
};
const loc_table_puissances loc_puissances = [] {
  loc_table_puissances t;
  for (int k = 0; k < 341; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    t.positives[i] = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);  // infinite above 308
    t.negatives[i] = std::strtod(("1e-" + std::to_string(k)).c_str(), nullptr);
  }
  return t;
}();

// a * 10**k for |k| <= 340 + 17.
double loc_fois_puissance_10(double a, int k) {
  if (k > 308) return a * loc_puissances.positives[308] * loc_puissances.positives[static_cast<std::size_t>(k - 308)];
  if (k >= 0) return a * loc_puissances.positives[static_cast<std::size_t>(k)];
  if (k >= -300) return a * loc_puissances.negatives[static_cast<std::size_t>(-k)];
  return a * loc_puissances.negatives[300] * loc_puissances.negatives[static_cast<std::size_t>(-k - 300)];
}

// The two digits of each number from 0 to 99.
constexpr char loc_paires[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the 8 decimal digits of m < 10**8 (leading zeros included) at `d`.
void loc_huit_chiffres(char* d, std::uint32_t m) {
  for (int i = 6; i >= 0; i -= 2) {
    std::memcpy(d + i, loc_paires + 2 * (m % 100), 2);
    m /= 100;
  }
}

// Decimal exponent of a > 0 (a = d.ddd * 10**x), estimated from its binary exponent.
int loc_exposant_decimal(double a) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
  int e2 = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  if (e2 == -1023) std::frexp(a, &e2), --e2;  // subnormal
  const int p = e2 * 78913;                   // log10(2) * 2**18
  return p >= 0 ? p >> 18 : -((-p + (1 << 18) - 1) >> 18);
}

// Appends the free-format text of a real: `n` significant digits (at most 16),
// trailing zeros dropped, in fixed notation for decimal exponents from -4 to
// n - 1 and in exponent form (1.5E-05) otherwise.
void loc_ajouter_reel(std::string& s, double v, int n) {
  if (v == 0.0) {
    s.push_back('0');
    return;
  }
  if (!std::isfinite(v)) {
    s.append(std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity"));
    return;
  }
  const double a = std::fabs(v);
  int x = loc_exposant_decimal(a);  // corrected below when off by one
  const double haut = loc_puissances.positives[static_cast<std::size_t>(n)];
  const double bas = loc_puissances.positives[static_cast<std::size_t>(n - 1)];
  double m = 0;
  for (int essai = 0; essai < 4; ++essai) {
    m = static_cast<double>(static_cast<std::int64_t>(loc_fois_puissance_10(a, n - 1 - x) + 0.5));
    if (m >= haut) {
      ++x;
    } else if (m < bas) {
      --x;
    } else {
      break;
    }
  }
  // The 16 digits of m, of which the last n are its significant digits.
  char tous[16];
  const auto mi = static_cast<std::uint64_t>(m);
  loc_huit_chiffres(tous, static_cast<std::uint32_t>(mi / 100000000u));
  loc_huit_chiffres(tous + 8, static_cast<std::uint32_t>(mi % 100000000u));
  const char* chiffres = tous + 16 - n;
  int nc = n;
  while (nc > 1 && chiffres[nc - 1] == '0') --nc;

  // Written in place at the end of the record, then cut to its length.
  const std::size_t debut = s.size();
  s.resize(debut + 32);
  char* o = s.data() + debut;
  if (v < 0) *o++ = '-';
  if (x >= -4 && x < n) {
    if (x < 0) {
      *o++ = '0';
      *o++ = '.';
      for (int z = 0; z < -x - 1; ++z) *o++ = '0';
      for (int i = 0; i < nc; ++i) *o++ = chiffres[i];
    } else {
      for (int i = 0; i <= x; ++i) *o++ = i < nc ? chiffres[i] : '0';
      if (nc > x + 1) {
        *o++ = '.';
        for (int i = x + 1; i < nc; ++i) *o++ = chiffres[i];
      }
    }
  } else {
    *o++ = chiffres[0];
    if (nc > 1) {
      *o++ = '.';
      for (int i = 1; i < nc; ++i) *o++ = chiffres[i];
    }
    *o++ = 'E';
    *o++ = x < 0 ? '-' : '+';
    const int ax = x < 0 ? -x : x;
    if (ax >= 100) *o++ = static_cast<char>('0' + ax / 100);
    *o++ = loc_paires[2 * (ax % 100)];
    *o++ = loc_paires[2 * (ax % 100) + 1];
  }
  s.resize(static_cast<std::size_t>(o - s.data()));
}

}  // namespace

fmt_libre& fmt_libre::operator<<(float v) {
  separer_nombre();
  loc_ajouter_reel(s_, v, fmt_chiffres_simple);
  apres_nombre_ = true;
  return *this;
}

fmt_libre& fmt_libre::operator<<(double v) {
  separer_nombre();
  loc_ajouter_reel(s_, v, fmt_chiffres_double);
  apres_nombre_ = true;
  return *this;
}

std::string fmt_reel_libre(double v) {
  std::string s;
  loc_ajouter_reel(s, v, fmt_chiffres_double);
  return s;
}

std::string fmt_reel_libre(float v) {
  std::string s;
  loc_ajouter_reel(s, v, fmt_chiffres_simple);
  return s;
}

void fmt_libre::effacer() {
  s_.clear();
  apres_nombre_ = false;
}

fmt_libre& fmt_libre::operator<<(bool v) {
  separer_nombre();
  s_ += v ? 'T' : 'F';
  apres_nombre_ = true;
  return *this;
}

std::string fmt_court(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string fmt_court(float v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
