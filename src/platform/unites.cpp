#include "platform/unites.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

struct loc_unite {
  std::FILE* f = nullptr;
  std::string nom;
  bool lecture = false;
  bool systeme = false;         // standard output or error: never closed
  bool ligne_ouverte = false;   // the last write left its line open
  bool tronquer = false;        // the old content goes at the next write
  int lus = 0;                  // records read since the connection or the last rewind
  std::size_t blancs = 0;       // console: trailing blanks held back until the line goes on
};

std::map<int, loc_unite>& loc_unites() {
  static std::map<int, loc_unite> unites = [] {
    std::map<int, loc_unite> m;
    m[plt_unite_console] = {stdout, "stdout", false, true};
    m[plt_unite_erreur_standard] = {stderr, "stderr", false, true};
    return m;
  }();
  return unites;
}

// The unit found last: the trace and the notes write line after line to one unit.
int loc_dernier_numero = -1;
loc_unite* loc_derniere_unite = nullptr;

loc_unite* loc_trouver(int unite) {
  if (unite == loc_dernier_numero && loc_derniere_unite != nullptr) return loc_derniere_unite;
  auto& m = loc_unites();
  auto it = m.find(unite);
  if (it == m.end()) return nullptr;
  loc_dernier_numero = unite;
  loc_derniere_unite = &it->second;
  return loc_derniere_unite;
}

// Forgets the unit found last (before a unit is disconnected).
void loc_oublier_derniere() {
  loc_dernier_numero = -1;
  loc_derniere_unite = nullptr;
}

bool loc_en_arret = false;
// The end of the run that a stop goes through first; once.
void (*loc_fin_arret)(int statut) = nullptr;
// Run by plt_arreter before it closes the units; once.
void (*loc_avant_arret)() = nullptr;
// The unit of the run's error file (-1: none).
int loc_unite_erreurs = -1;
// Why the last opening that failed was refused.
std::string loc_raison_echec;

constexpr std::string_view loc_ecriture_impossible = " ERREUR : ecriture impossible dans le fichier ";

// A file could not be written: the run cannot go on without losing output,
// nor finish its notes.
[[noreturn]] void loc_echec_ecriture(const loc_unite& u) {
  loc_fin_arret = nullptr;
  if (!loc_en_arret) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s%s\n", std::string(loc_ecriture_impossible).c_str(), u.nom.c_str());
    std::fflush(stderr);
  }
  plt_arreter(1);
}

// Opens a regular file for reading. The opening cannot block (a FIFO that
// nothing writes to would wait for ever), and the check that the file is a
// regular one is made on what was opened. nullptr, with the system's reason
// in `raison`, when it cannot be read or is no regular file.
std::FILE* loc_ouvrir_lecture(const std::string& nom, std::string& raison) {
  const int fd = ::open(nom.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    raison = std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  std::FILE* f = nullptr;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    raison = std::strerror(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  } else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 || (f = fdopen(fd, "rb")) == nullptr) {
    raison = std::strerror(errno);
  }
  if (f == nullptr) ::close(fd);
  return f;
}

void loc_ecrire(int unite, std::string_view texte, bool fin_ligne) {
  loc_unite* u = loc_trouver(unite);
  if (u == nullptr || u->lecture) return;
  if (unite == plt_unite_erreur_standard) std::fflush(stdout);
  if (u->tronquer) {
    if (std::fflush(u->f) != 0 || ftruncate(fileno(u->f), 0) != 0 || std::fseek(u->f, 0, SEEK_SET) != 0)
      loc_echec_ecriture(*u);
    u->tronquer = false;
  }
  bool ok = true;
  if (u->systeme) {
    // The console carries no trailing blanks: blanks at the end of a piece are
    // written only when more text follows them on the same line.
    const std::size_t fin = texte.find_last_not_of(' ');
    if (fin == std::string_view::npos) {
      u->blancs += texte.size();
    } else {
      for (; u->blancs > 0 && ok; --u->blancs) ok = fputc_unlocked(' ', u->f) != EOF;
      ok = ok && fwrite_unlocked(texte.data(), 1, fin + 1, u->f) == fin + 1;
      u->blancs = texte.size() - fin - 1;
    }
    if (fin_ligne) u->blancs = 0;
  } else {
    ok = texte.empty() || fwrite_unlocked(texte.data(), 1, texte.size(), u->f) == texte.size();
  }
  if (fin_ligne) ok = ok && fputc_unlocked('\n', u->f) != EOF;
  if (!ok && !u->systeme) loc_echec_ecriture(*u);
  u->ligne_ouverte = !fin_ligne;
  if (unite == plt_unite_erreur_standard) std::fflush(stderr);
}

// Ends an open line and flushes; false when the file refused.
bool loc_vider(loc_unite& u) {
  if (u.lecture) return true;
  bool ok = true;
  if (u.ligne_ouverte) {
    ok = std::fputc('\n', u.f) != EOF;
    u.ligne_ouverte = false;
    u.blancs = 0;
  }
  return std::fflush(u.f) == 0 && ok;
}

}  // namespace

int plt_ouvrir(int unite, std::string_view chemin, plt_mode mode) {
  // A unit connected to a file is disconnected first (its open line ended, its
  // buffer written out); the console units stay connected.
  if (loc_unite* u = loc_trouver(unite); u != nullptr) {
    if (u->systeme) return plt_err_deja_ouverte;
    const loc_unite ancienne = *u;
    if (plt_fermer(unite) != 0) loc_echec_ecriture(ancienne);
  }
  const std::string nom(chemin);
  std::error_code ec;
  const bool existe = std::filesystem::exists(nom, ec);
  std::FILE* f = nullptr;
  bool tronquer = false;
  switch (mode) {
    case plt_mode::lecture:
      if (!existe) {
        loc_raison_echec = std::strerror(ENOENT);
        return plt_err_fichier_absent;
      }
      if ((f = loc_ouvrir_lecture(nom, loc_raison_echec)) == nullptr) return plt_err_systeme;
      break;
    case plt_mode::debut:
      f = std::fopen(nom.c_str(), existe ? "r+b" : "w+b");
      tronquer = existe;
      break;
    case plt_mode::remplacer: f = std::fopen(nom.c_str(), "wb"); break;
    case plt_mode::nouveau:
      if (existe) {
        loc_raison_echec = std::strerror(EEXIST);
        return plt_err_fichier_present;
      }
      f = std::fopen(nom.c_str(), "wb");
      break;
    case plt_mode::ajout: f = std::fopen(nom.c_str(), "ab"); break;
  }
  if (f == nullptr) {
    loc_raison_echec = std::strerror(errno);
    return plt_err_systeme;
  }
  if (mode != plt_mode::lecture) std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
  loc_unites()[unite] = {f, nom, mode == plt_mode::lecture, false, false, tronquer};
  return 0;
}

int plt_fermer(int unite) {
  loc_unite* u = loc_trouver(unite);
  if (u == nullptr) return plt_err_non_ouverte;
  if (u->systeme) return loc_vider(*u) ? 0 : plt_err_systeme;
  const bool ok = loc_vider(*u);
  const bool ferme = std::fclose(u->f) == 0;
  loc_oublier_derniere();
  loc_unites().erase(unite);
  return ok && ferme ? 0 : plt_err_systeme;
}

std::string plt_raison_echec_ouverture() { return loc_raison_echec; }

bool plt_est_ouverte(int unite) { return loc_trouver(unite) != nullptr; }

std::string plt_nom_fichier(int unite) {
  const loc_unite* u = loc_trouver(unite);
  return u == nullptr ? std::string() : u->nom;
}

void plt_rembobiner(int unite) {
  loc_unite* u = loc_trouver(unite);
  if (u == nullptr || u->systeme) return;
  if (u->lecture) {
    std::rewind(u->f);
    u->lus = 0;
    return;
  }
  if (!loc_vider(*u)) loc_echec_ecriture(*u);
  u->tronquer = true;
}

int plt_lire(int unite, std::string& enreg) {
  enreg.clear();
  loc_unite* u = loc_trouver(unite);
  if (u == nullptr || !u->lecture) return plt_err_non_ouverte;
  int c = getc_unlocked(u->f);
  if (c == EOF) return plt_fin_fichier;
  while (c != EOF && c != '\n') {
    enreg.push_back(static_cast<char>(c));
    c = getc_unlocked(u->f);
  }
  if (!enreg.empty() && enreg.back() == '\r') enreg.pop_back();
  ++u->lus;
  return 0;
}

int plt_enregistrements_lus(int unite) {
  const loc_unite* u = loc_trouver(unite);
  return u != nullptr && u->lecture ? u->lus : 0;
}

int plt_lire(int unite, chaine_vue enreg) {
  std::string s;
  const int code = plt_lire(unite, s);
  enreg.affecter(s);
  return code;
}

void plt_ecrire(int unite, std::string_view texte) { loc_ecrire(unite, texte, true); }

void plt_ecrire_suite(int unite, std::string_view texte) { loc_ecrire(unite, texte, false); }

std::vector<std::optional<std::string>> plt_elements_liste(std::string_view s, std::size_t n) {
  std::vector<std::optional<std::string>> items;
  std::size_t i = 0;
  const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
  bool virgule_attendue = false;  // a value was read and its separator not yet seen
  while (items.size() < n) {
    while (i < s.size() && blanc(s[i])) ++i;
    if (i >= s.size()) break;
    if (s[i] == '/') break;
    if (s[i] == ',') {
      if (!virgule_attendue) items.emplace_back(std::nullopt);
      virgule_attendue = false;
      ++i;
      continue;
    }
    std::string valeur;
    if (s[i] == '\'' || s[i] == '"') {
      const char q = s[i++];
      while (i < s.size()) {
        if (s[i] == q) {
          if (i + 1 < s.size() && s[i + 1] == q) {
            valeur += q;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        valeur += s[i++];
      }
      items.emplace_back(valeur);
    } else {
      while (i < s.size() && !blanc(s[i]) && s[i] != ',' && s[i] != '/') valeur += s[i++];
      // r*v repeats v r times; r* repeats an absent value.
      const std::size_t etoile = valeur.find('*');
      std::size_t r = 0;
      bool repetition = etoile != std::string::npos && etoile > 0;
      for (std::size_t k = 0; repetition && k < etoile; ++k) {
        if (!std::isdigit(static_cast<unsigned char>(valeur[k]))) repetition = false;
        else r = std::min<std::size_t>(r * 10 + static_cast<std::size_t>(valeur[k] - '0'), n);
      }
      if (repetition) {
        const std::string v = valeur.substr(etoile + 1);
        for (std::size_t k = 0; k < r && items.size() < n; ++k)
          items.emplace_back(v.empty() ? std::nullopt : std::optional<std::string>(v));
      } else {
        items.emplace_back(valeur);
      }
    }
    virgule_attendue = true;
    while (i < s.size() && blanc(s[i])) ++i;
    if (i < s.size() && s[i] == ',') {
      virgule_attendue = false;
      ++i;
    }
  }
  return items;
}

void plt_vider_tout() {
  for (auto& [numero, u] : loc_unites())
    if (!loc_vider(u) && !u.systeme) loc_echec_ecriture(u);
}

void plt_fixer_fin_arret(void (*fin)(int statut)) { loc_fin_arret = fin; }

void plt_avant_arret(void (*fonction)()) { loc_avant_arret = fonction; }

void plt_fixer_unite_erreurs(int unite) { loc_unite_erreurs = unite; }

void plt_arreter_ecriture_impossible(std::string_view chemin) {
  const std::string message = std::string(loc_ecriture_impossible) + std::string(chemin) + " : " + loc_raison_echec;
  plt_ecrire(plt_unite_console, message);
  if (loc_unite_erreurs >= 0) plt_ecrire(loc_unite_erreurs, message);
  plt_arreter(1);
}

void plt_arreter(int statut) {
  // Each taken before it runs: a stop from inside it does not run it again.
  if (void (*const fin)(int) = std::exchange(loc_fin_arret, nullptr); fin != nullptr && !loc_en_arret) fin(statut);
  if (void (*const avant)() = std::exchange(loc_avant_arret, nullptr); avant != nullptr && !loc_en_arret) avant();
  if (!loc_en_arret) {
    loc_en_arret = true;
    bool ok = true;
    for (auto& [numero, u] : loc_unites()) {
      const bool vide = loc_vider(u);
      if (u.systeme) continue;
      ok = vide && ok;
      ok = std::fclose(u.f) == 0 && ok;
    }
    loc_oublier_derniere();
    loc_unites().clear();
    if (!ok && statut == 0) statut = 1;
  }
  std::fflush(stdout);
  std::fflush(stderr);
#if defined(__SANITIZE_ADDRESS__)
  if (__lsan_do_recoverable_leak_check() != 0 && statut == 0) statut = 1;
#endif
  std::_Exit(statut);
}

bool plt_fichier_existe(std::string_view chemin) {
  std::string raison;
  std::FILE* f = loc_ouvrir_lecture(std::string(chemin), raison);
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

bool plt_refaire_repertoire(std::string_view chemin) {
  const std::filesystem::path p{std::string(chemin)};
  std::error_code ec;
  std::filesystem::remove_all(p, ec);
  std::filesystem::create_directory(p, ec);
  return std::filesystem::is_directory(p, ec);
}
