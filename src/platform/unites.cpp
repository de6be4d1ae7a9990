#include "platform/unites.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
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
  bool ordinaire = false;       // a regular file (a sink has no content to lose)
  bool abandonnee = false;      // console: refused a write (its reader went away), dropped since
  int lus = 0;                  // records read since the connection or the last rewind
  std::size_t blancs = 0;       // console: trailing blanks held back until the line goes on
  // The last lines of the file stand only if it takes them to its close: the
  // position before them, and a descriptor of the file kept to cut it back
  // there even after a close that fails (-1: none).
  off_t coupure = -1;
  int garde = -1;
};

std::map<int, loc_unite>& loc_unites() {
  static std::map<int, loc_unite> unites = [] {
    std::map<int, loc_unite> m;
    m[plt_unite_console] = {.f = stdout, .nom = "stdout", .systeme = true};
    m[plt_unite_erreur_standard] = {.f = stderr, .nom = "stderr", .systeme = true};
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

// Where the run stands: its end has begun (an output that fails is said
// and let go, the end going on without it); its units are being closed.
bool loc_en_fin = false;
bool loc_en_arret = false;
// An output of the run failed to be written (and was said).
bool loc_ecriture_echouee = false;
// The end of the run that a stop goes through first; once.
void (*loc_fin_arret)(int statut) = nullptr;
// Run by plt_arreter before it closes the units; once.
void (*loc_avant_arret)() = nullptr;
// The unit of the run's error file (-1: none).
int loc_unite_erreurs = -1;
// The unit whose writes and close a function precedes, the function, and
// whether it is running.
int loc_unite_precedee = -1;
void (*loc_precedente)() = nullptr;
bool loc_en_precedente = false;

// Runs what precedes the writes and the close of `unite`.
void loc_preceder(int unite) {
  if (unite != loc_unite_precedee || loc_precedente == nullptr || loc_en_precedente) return;
  loc_en_precedente = true;
  loc_precedente();
  loc_en_precedente = false;
}
// Why the last opening that failed was refused.
std::string loc_raison_echec;

constexpr std::string_view loc_ecriture_impossible = " ERREUR : ecriture impossible dans le fichier ";
// Why an output or an input that is neither a regular file nor a folder is refused.
constexpr std::string_view loc_non_ordinaire = "n est pas un fichier ordinaire";

// Writes `texte` as a line of its own on `unite` (after the line left open, if any).
void loc_dire(int unite, std::string_view texte) {
  if (loc_unite* u = loc_trouver(unite); u != nullptr && u->ligne_ouverte) plt_ecrire(unite, "");
  plt_ecrire(unite, texte);
}

// " ERREUR : ecriture impossible dans le fichier " + nom + " : " + raison, on
// the console and in the run's error file.
void loc_dire_ecriture_impossible(std::string_view nom, std::string_view raison) {
  const std::string message = std::string(loc_ecriture_impossible) + std::string(nom) + " : " + std::string(raison);
  loc_dire(plt_unite_console, message);
  if (loc_unite_erreurs >= 0) loc_dire(loc_unite_erreurs, message);
}

// The file `nom`, let go already, refused a write with the system's error
// `erreur`: the failure is said (in the error file too, unless that is the
// file), and the run stops, through its end, which finishes the other
// outputs; once the end has begun, it goes on without the file.
void loc_echec_ecriture(const std::string& nom, int erreur) {
  loc_ecriture_echouee = true;
  loc_dire_ecriture_impossible(nom, std::strerror(erreur));
  if (!loc_en_fin) plt_arreter(1);
}

// The system's error of the call that just failed (EIO when it gave none).
int loc_erreur_systeme() { return errno != 0 ? errno : EIO; }

// Writes out what a console unit holds; a console that refuses (its reader
// went away) is dropped for the rest of the run.
void loc_vider_console(loc_unite& u) {
  if (!u.abandonnee && std::fflush(u.f) != 0) u.abandonnee = true;
}

// Ends an open line and flushes: 0, or the system's error when the file refused.
int loc_vider(loc_unite& u) {
  if (u.lecture || u.abandonnee) return 0;
  bool ok = true;
  if (u.ligne_ouverte) {
    ok = std::fputc('\n', u.f) != EOF;
    u.ligne_ouverte = false;
    u.blancs = 0;
  }
  ok = std::fflush(u.f) == 0 && ok;
  if (!ok && u.systeme) u.abandonnee = true;
  return ok ? 0 : loc_erreur_systeme();
}

// Disconnects `unite` (`u`) that met the failure `erreur` (0: none): its open
// line ended, its buffer written out, the file closed. 0, or the system's
// error when the file refused; the unit is let go either way. A file that
// refused is cut back to before its last lines when they were to stand only
// whole.
int loc_deconnecter(int unite, loc_unite& u, int erreur = 0) {
  errno = 0;
  const int vidage = loc_vider(u);
  if (erreur == 0) erreur = vidage;
  if (std::fclose(u.f) != 0 && erreur == 0 && !u.lecture) erreur = loc_erreur_systeme();
  if (u.garde >= 0) {
    if (erreur != 0 && ftruncate(u.garde, u.coupure) != 0) {
      // Nothing more can be done: the failure is said all the same.
    }
    ::close(u.garde);
  }
  loc_oublier_derniere();
  loc_unites().erase(unite);
  return erreur;
}

// A written unit refused a write (the system's error `erreur`): it is let go
// (what it still holds cannot be written either) and the failure said.
void loc_echec_unite(int unite, loc_unite& u, int erreur) {
  const std::string nom = u.nom;
  loc_deconnecter(unite, u, erreur);
  loc_echec_ecriture(nom, erreur);
}

// The null and the full devices, the sinks a run may write to (a write to the
// full one fails, and is said as on a full disk).
bool loc_puits(const struct stat& st) {
  if (!S_ISCHR(st.st_mode)) return false;
  for (const char* puits : {"/dev/null", "/dev/full"}) {
    struct stat p {};
    if (::stat(puits, &p) == 0 && S_ISCHR(p.st_mode) && p.st_rdev == st.st_rdev) return true;
  }
  return false;
}

// Why a file of that kind is refused: a folder as the system says it, anything
// else that is no regular file in our words.
std::string loc_raison_refus(const struct stat& st) {
  return S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : std::string(loc_non_ordinaire);
}

// The opening of `fd`, made without waiting, leaves its reads and writes
// waiting as a file's do; false when the system refused.
bool loc_attente_normale(int fd) { return fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0; }

// Opens a regular file for reading. The opening cannot block (a FIFO that
// nothing writes to would wait for ever), and the check that the file is a
// regular one is made on what was opened. nullptr, with the reason in
// `raison`, when it cannot be read or is no regular file.
std::FILE* loc_ouvrir_lecture(const std::string& nom, std::string& raison) {
  const int fd = ::open(nom.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    raison = std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  std::FILE* f = nullptr;
  if (fstat(fd, &st) != 0) {
    raison = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    raison = loc_raison_refus(st);
  } else if (!loc_attente_normale(fd) || (f = fdopen(fd, "rb")) == nullptr) {
    raison = std::strerror(errno);
  }
  if (f == nullptr) ::close(fd);
  return f;
}

// Opens `nom` to be written, with `drapeaux` (O_CREAT, O_EXCL, O_APPEND) besides
// the writing itself, without waiting, nor truncating. Only a regular file or
// a sink is written: anything else under that name (a folder, a FIFO, a
// socket, another device) is refused at once, before it is opened (a FIFO
// without a reader would block the opening). The descriptor, or -1 with the
// reason in `raison` (and errno the system's error when the opening failed).
int loc_descripteur_ecriture(const std::string& nom, int drapeaux, std::string& raison) {
  struct stat st {};
  if (::stat(nom.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !loc_puits(st)) {
    raison = loc_raison_refus(st);
    return -1;
  }
  const int fd = ::open(nom.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | drapeaux, 0666);
  if (fd < 0) {
    raison = std::strerror(errno);
    return -1;
  }
  // What was opened is checked again: the name may have changed hands.
  if (fstat(fd, &st) != 0) {
    raison = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode) && !loc_puits(st)) {
    raison = loc_raison_refus(st);
  } else {
    return fd;
  }
  ::close(fd);
  return -1;
}

// The folder of the path `chemin` (".", or "/" for a name at the root).
std::string loc_dossier_de(const std::string& chemin) {
  const std::size_t barre = chemin.find_last_of('/');
  if (barre == std::string::npos) return ".";
  return barre == 0 ? "/" : chemin.substr(0, barre);
}

// The most links the system follows for one path.
constexpr int loc_liens_max = 40;

// The target of the link `chemin` (`st` its lstat) in `cible`; false when it
// cannot be read.
bool loc_lire_lien(const std::string& chemin, const struct stat& st, std::string& cible) {
  cible.assign(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
  const ssize_t lg = ::readlink(chemin.c_str(), cible.data(), cible.size());
  if (lg < 0 || static_cast<std::size_t>(lg) >= cible.size()) return false;
  cible.resize(static_cast<std::size_t>(lg));
  return true;
}

// The path the system reaches by `chemin`, its links followed one after the
// other (a relative target read from the link's folder) to a name that is no
// link, or none (a link to a file yet to be made): 0, or ELOOP past 40 links,
// as the system counts them.
int loc_suivre_liens(std::string& chemin) {
  for (int n = 0; n <= loc_liens_max; ++n) {
    struct stat st {};
    std::string cible;
    if (::lstat(chemin.c_str(), &st) != 0 || !S_ISLNK(st.st_mode) || !loc_lire_lien(chemin, st, cible)) return 0;
    chemin = cible.starts_with('/') ? cible : loc_dossier_de(chemin) + "/" + cible;
  }
  return ELOOP;
}

// Whether a file or a folder could be made at `chemin` (no link): 0, or the
// system's error its making would meet: its folder missing, no folder, or one
// the process may not write in, or a name longer than the folder takes.
int loc_erreur_creation(const std::string& chemin) {
  if (chemin.ends_with('/')) return EISDIR;
  const std::string dossier = loc_dossier_de(chemin);
  struct stat st {};
  if (::stat(dossier.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;
  if (::faccessat(AT_FDCWD, dossier.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return errno;
  const long nom_max = ::pathconf(dossier.c_str(), _PC_NAME_MAX);
  const std::size_t lg_nom = chemin.size() - chemin.find_last_of('/') - 1;
  if (nom_max > 0 && lg_nom > static_cast<std::size_t>(nom_max)) return ENAMETOOLONG;
  return 0;
}

// A refusal for the system's error `erreur`: its words kept as the reason.
int loc_refus(int erreur) {
  loc_raison_echec = std::strerror(erreur);
  return plt_err_systeme;
}

// The absolute path of `chemin` with every link followed (empty when the
// system cannot give it).
std::string loc_chemin_reel(const std::string& chemin) {
  char* const reel = ::realpath(chemin.c_str(), nullptr);
  if (reel == nullptr) return {};
  std::string r(reel);
  std::free(reel);
  return r;
}

// An output (a file, or the drawing folder) as the system reaches it: an
// existing one by its device and inode (a hard link shares them), one yet
// to be made by its place, the absolute path it will have once made (a link
// to a file yet to be made names that file). `nom`: its name in the run.
struct loc_cible {
  std::string nom;
  bool present = false;
  bool puits = false;
  dev_t dev = 0;
  ino_t ino = 0;
  std::string lieu;
};

loc_cible loc_cible_sortie(const std::string& nom) {
  std::string cible = nom;
  struct stat st {};
  if (::stat(cible.c_str(), &st) != 0) {
    // A link to a file yet to be made names that file; one to "x/" names
    // the place of "x" (a folder yet to be made, or the file "x").
    loc_suivre_liens(cible);
    while (cible.size() > 1 && cible.ends_with('/')) cible.pop_back();
  }
  if (::stat(cible.c_str(), &st) == 0)
    return {.nom = nom, .present = true, .puits = loc_puits(st), .dev = st.st_dev, .ino = st.st_ino, .lieu = {}};
  const std::string dossier = loc_chemin_reel(loc_dossier_de(cible));
  const std::string nom_final = cible.substr(cible.find_last_of('/') + 1);  // npos + 1: the whole name
  const std::string lieu = dossier.empty() ? "" : (dossier == "/" ? "" : dossier) + "/" + nom_final;
  return {.nom = nom, .present = false, .puits = false, .dev = 0, .ino = 0, .lieu = lieu};
}

// Whether two outputs are one file: the same existing file, or the same
// place of a file yet to be made. The null and full devices take any number
// of outputs.
bool loc_meme_fichier(const loc_cible& a, const loc_cible& b) {
  if (a.puits || b.puits) return false;
  if (a.present && b.present) return a.dev == b.dev && a.ino == b.ino;
  return !a.present && !b.present && !a.lieu.empty() && a.lieu == b.lieu;
}

// Whether the process may remove any entry of a folder whatever its owner:
// it holds the capability that lifts the restriction of a sticky folder
// (root, as a rule).
bool loc_privilegie() {
#if defined(__linux__)
  __user_cap_header_struct tete{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  __user_cap_data_struct donnees[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &tete, donnees) == 0)
    return ((donnees[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0);
#endif
  return ::geteuid() == 0;
}

// Whether the process may remove the entry `entree` from the folder
// `dossier`, which it may write in and search: in a sticky folder (a folder
// shared by all, as /tmp), only the entry's owner, the folder's owner or a
// privileged process may.
bool loc_retrait_permis(const struct stat& dossier, const struct stat& entree) {
  if ((dossier.st_mode & S_ISVTX) == 0) return true;
  const uid_t moi = ::geteuid();
  return entree.st_uid == moi || dossier.st_uid == moi || loc_privilegie();
}

// What the file system says of the entry `chemin` (no link followed; `st`
// its lstat) beyond its permissions.
struct loc_attributs {
  bool garde = false;    // immutable or append-only: it may not be removed, nor, a folder, lose an entry
  bool montage = false;  // something is mounted there: it may not be removed
};

loc_attributs loc_attributs_de(const std::string& chemin, const struct stat& st) {
  loc_attributs a;
#if defined(__linux__)
  constexpr std::uint64_t gardes = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
  struct statx x {};
  const bool lu = ::statx(AT_FDCWD, chemin.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &x) == 0;
#if defined(STATX_ATTR_MOUNT_ROOT)
  a.montage = lu && (x.stx_attributes_mask & x.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
#endif
  if (lu && (x.stx_attributes_mask & gardes) == gardes) {
    a.garde = (x.stx_attributes & gardes) != 0;
  } else if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) {
    // Where statx gives no such attributes, the flags are asked of the
    // entry opened: a regular file or a folder alone, which an opening that
    // reads nothing leaves as it is (a device's driver could act on it).
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    int drapeaux = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0)
      a.garde = (drapeaux & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
    if (fd >= 0) ::close(fd);
  }
#endif
  return a;
}

// Whether the folder `dossier` (named `nom` in the run) can be emptied: read,
// and, when it holds anything, written and searched, not append-only, each
// entry one the process may remove from it (a sticky folder keeps another
// owner's entries; an immutable or append-only entry stays, as does one
// where something is mounted), and so each folder in it in turn (a folder
// is removed with its content). The name refused (with its reason), or
// empty.
std::string loc_refus_vidage(const std::string& dossier, const std::string& nom) {
  DIR* const d = ::opendir(dossier.c_str());
  struct stat sd {};
  if (d == nullptr || ::fstat(::dirfd(d), &sd) != 0) {
    loc_refus(errno);
    if (d != nullptr) ::closedir(d);
    return nom;
  }
  std::vector<std::string> entrees;
  for (const dirent* e = ::readdir(d); e != nullptr; e = ::readdir(d))
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) entrees.emplace_back(e->d_name);
  ::closedir(d);
  if (entrees.empty()) return {};
  // An immutable folder is one the process may not write in (EPERM).
  if (::faccessat(AT_FDCWD, dossier.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    loc_refus(errno);
    return nom;
  }
  if (loc_attributs_de(dossier, sd).garde) {
    loc_refus(EPERM);
    return nom;
  }
  // In byte order: the name refused is the same in every run.
  std::sort(entrees.begin(), entrees.end());
  for (const std::string& e : entrees) {
    const std::string chemin = dossier + "/" + e;
    struct stat se {};
    if (::lstat(chemin.c_str(), &se) != 0) {
      if (errno == ENOENT) continue;  // gone already
      loc_refus(errno);
      return nom + "/" + e;
    }
    // What the system says when such an entry is removed.
    const loc_attributs a = loc_attributs_de(chemin, se);
    if (const int erreur = a.montage ? EBUSY : (a.garde || !loc_retrait_permis(sd, se)) ? EPERM : 0; erreur != 0) {
      loc_refus(erreur);
      return nom + "/" + e;
    }
    if (!S_ISDIR(se.st_mode)) continue;
    if (std::string refus = loc_refus_vidage(chemin, nom + "/" + e); !refus.empty()) return refus;
  }
  return {};
}

// The folder `nom` names, its links followed: its path in `dossier`; 0, or
// ENOENT when there is none yet (made by plt_vider_repertoire), or the
// error that refuses it (ENOTDIR for anything but a folder).
int loc_dossier_nomme(const std::string& nom, std::string& dossier) {
  dossier = nom;
  if (const int erreur = loc_suivre_liens(dossier); erreur != 0) return erreur;
  struct stat st {};
  if (::stat(dossier.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

// Whether the folder `nom`, its links followed, can be emptied and written
// in (plt_vider_repertoire): the name refused, or empty. A missing folder
// passes: its making is the first change of the run, and a failure then
// leaves everything as it was.
std::string loc_refus_dossier(const std::string& nom) {
  std::string dossier;
  int erreur = loc_dossier_nomme(nom, dossier);
  if (erreur == ENOENT) return {};
  // The drawings are written in it, whatever it holds.
  if (erreur == 0 && ::faccessat(AT_FDCWD, dossier.c_str(), W_OK | X_OK, AT_EACCESS) != 0) erreur = errno;
  if (erreur != 0) {
    loc_refus(erreur);
    return nom;
  }
  return loc_refus_vidage(dossier, nom);
}

// An existing drawing folder, its links followed: its device, inode and
// absolute path (no link in it).
struct loc_dossier {
  dev_t dev = 0;
  ino_t ino = 0;
  std::string reel;
};

std::optional<loc_dossier> loc_dossier_present(const std::string& nom) {
  std::string dossier;
  struct stat st {};
  if (loc_dossier_nomme(nom, dossier) != 0 || ::stat(dossier.c_str(), &st) != 0) return std::nullopt;
  loc_dossier d{.dev = st.st_dev, .ino = st.st_ino, .reel = loc_chemin_reel(dossier)};
  if (d.reel.empty()) return std::nullopt;
  return d;
}

// Whether looking up the name `n` in the folder at the absolute path
// `courant` (no link in it) depends on what the folder `d` holds, which
// emptying it removes: a name in the folder (under any name it is mounted
// at) or in a folder within it, or "." and ".." of a folder within it,
// which goes with its content ("." and ".." of the folder itself stay).
bool loc_depend_du_dossier(const std::string& courant, const std::string& n, const loc_dossier& d) {
  const bool dedans = courant != d.reel && courant.starts_with(d.reel == "/" ? d.reel : d.reel + "/");
  if (dedans || n == "." || n == "..") return dedans;
  struct stat st {};
  return courant == d.reel || (::stat(courant.c_str(), &st) == 0 && st.st_dev == d.dev && st.st_ino == d.ino);
}

// How the path `nom` meets the folder `d` as the system walks it, one name
// after the other, each link followed where it is met (a relative target
// read from the link's folder), up to the file it names or the name yet to
// be made: never, on its way (a name that depends on what the folder holds,
// then a link out of it), or at its end (the file it names, or its name
// yet to be made, lies in the folder). Emptying the folder would remove the
// file or a name of its path.
enum class loc_passage { aucun, chemin, dedans };

loc_passage loc_passage_par(const std::string& nom, const loc_dossier& d) {
  std::vector<std::string> restes;  // the names left, the next one last
  const auto empiler = [&restes](std::string_view chemin) {
    const std::size_t n = restes.size();
    for (std::size_t debut = 0; debut < chemin.size();) {
      const std::size_t fin = std::min(chemin.find('/', debut), chemin.size());
      if (fin > debut) restes.emplace_back(chemin.substr(debut, fin - debut));
      debut = fin + 1;
    }
    std::reverse(restes.begin() + static_cast<std::ptrdiff_t>(n), restes.end());
  };
  std::string courant = nom.starts_with('/') ? "/" : loc_chemin_reel(".");
  empiler(nom);
  bool passe = false;
  bool dernier = false;
  int liens = 0;
  while (!restes.empty()) {
    const std::string n = std::move(restes.back());
    restes.pop_back();
    dernier = loc_depend_du_dossier(courant, n, d);
    passe = passe || dernier;
    if (n == ".") continue;
    if (n == "..") {
      courant = loc_dossier_de(courant);
      continue;
    }
    const std::string suivant = (courant == "/" ? "" : courant) + "/" + n;
    struct stat st {};
    std::string cible;
    // A name yet to be made ends the path; a path that the system could not
    // walk is refused by its own check.
    if (::lstat(suivant.c_str(), &st) != 0) break;
    if (S_ISLNK(st.st_mode)) {
      if (++liens > loc_liens_max || !loc_lire_lien(suivant, st, cible)) break;
      if (cible.starts_with('/')) courant = "/";
      empiler(cible);
    } else if (S_ISDIR(st.st_mode)) {
      courant = suivant;
    } else if (!restes.empty()) {
      break;
    }
  }
  return dernier ? loc_passage::dedans : passe ? loc_passage::chemin : loc_passage::aucun;
}

// Opens `nom` to be written in `mode` (not `lecture`). nullptr, with the
// reason in `raison`, on a refusal.
std::FILE* loc_ouvrir_ecriture(const std::string& nom, plt_mode mode, std::string& raison) {
  int drapeaux = O_CREAT;
  if (mode == plt_mode::nouveau) drapeaux |= O_EXCL;
  if (mode == plt_mode::ajout) drapeaux |= O_APPEND;
  const int fd = loc_descripteur_ecriture(nom, drapeaux, raison);
  if (fd < 0) return nullptr;
  struct stat st {};
  std::FILE* f = nullptr;
  if (fstat(fd, &st) != 0 || (mode == plt_mode::remplacer && S_ISREG(st.st_mode) && ftruncate(fd, 0) != 0) ||
      !loc_attente_normale(fd) || (f = fdopen(fd, mode == plt_mode::ajout ? "ab" : "wb")) == nullptr) {
    raison = std::strerror(errno);
    ::close(fd);
  }
  return f;
}

void loc_ecrire(int unite, std::string_view texte, bool fin_ligne) {
  loc_preceder(unite);
  loc_unite* u = loc_trouver(unite);
  if (u == nullptr || u->lecture || u->abandonnee) return;
  if (unite == plt_unite_erreur_standard)
    if (loc_unite* console = loc_trouver(plt_unite_console); console != nullptr) loc_vider_console(*console);
  if (u->tronquer) {
    u->tronquer = false;
    if (std::fflush(u->f) != 0 || ftruncate(fileno(u->f), 0) != 0 || std::fseek(u->f, 0, SEEK_SET) != 0)
      return loc_echec_unite(unite, *u, loc_erreur_systeme());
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
  if (!ok && u->systeme) {
    u->abandonnee = true;
    return;
  }
  if (!ok) return loc_echec_unite(unite, *u, loc_erreur_systeme());
  u->ligne_ouverte = !fin_ligne;
  if (unite == plt_unite_erreur_standard) loc_vider_console(*u);
}

// The units connected to files, the run's error file last, so that it can
// say the failures of the others.
std::vector<int> loc_numeros_fichiers() {
  std::vector<int> numeros;
  for (const auto& [numero, u] : loc_unites())
    if (!u.systeme && numero != loc_unite_erreurs) numeros.push_back(numero);
  if (const loc_unite* e = loc_trouver(loc_unite_erreurs); e != nullptr && !e->systeme)
    numeros.push_back(loc_unite_erreurs);
  return numeros;
}

}  // namespace

int plt_ouvrir(int unite, std::string_view chemin, plt_mode mode) {
  // A unit connected to a file is disconnected first (its open line ended, its
  // buffer written out); the console units stay connected.
  if (const loc_unite* u = loc_trouver(unite); u != nullptr) {
    if (u->systeme) return plt_err_deja_ouverte;
    plt_fermer(unite);
  }
  const std::string nom(chemin);
  std::error_code ec;
  const bool existe = std::filesystem::exists(nom, ec);
  if (mode == plt_mode::lecture && !existe) {
    loc_raison_echec = std::strerror(ENOENT);
    return plt_err_fichier_absent;
  }
  if (mode == plt_mode::nouveau && existe) {
    loc_raison_echec = std::strerror(EEXIST);
    return plt_err_fichier_present;
  }
  std::FILE* const f = mode == plt_mode::lecture ? loc_ouvrir_lecture(nom, loc_raison_echec)
                                                 : loc_ouvrir_ecriture(nom, mode, loc_raison_echec);
  if (f == nullptr) return plt_err_systeme;
  if (mode != plt_mode::lecture) std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
  struct stat st {};
  const bool ordinaire = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
  loc_unites()[unite] = {.f = f,
                         .nom = nom,
                         .lecture = mode == plt_mode::lecture,
                         .tronquer = mode == plt_mode::debut && ordinaire,
                         .ordinaire = ordinaire};
  return 0;
}

int plt_fermer(int unite) {
  loc_preceder(unite);
  loc_unite* u = loc_trouver(unite);
  if (u == nullptr) return plt_err_non_ouverte;
  if (u->systeme) {
    loc_vider(*u);
    return 0;
  }
  const std::string nom = u->nom;
  const int erreur = loc_deconnecter(unite, *u);
  if (erreur == 0) return 0;
  loc_echec_ecriture(nom, erreur);
  return plt_err_systeme;
}

int plt_verifier_ecriture(std::string_view chemin) {
  const std::string nom(chemin);
  struct stat st {};
  if (::stat(nom.c_str(), &st) == 0 || errno != ENOENT) {
    const int fd = loc_descripteur_ecriture(nom, 0, loc_raison_echec);
    if (fd < 0) return plt_err_systeme;
    ::close(fd);
    return 0;
  }
  // A missing file, or a link to a file yet to be made: nothing is made
  // (nothing to remove again, nothing left behind if the process is
  // stopped); the folder it would be made in is asked.
  std::string cible = nom;
  int erreur = loc_suivre_liens(cible);
  if (erreur == 0) erreur = loc_erreur_creation(cible);
  return erreur == 0 ? 0 : loc_refus(erreur);
}

std::optional<plt_sortie_refusee> plt_verifier_sorties(std::span<const std::string> fichiers,
                                                       std::string_view dossier, int lue) {
  const std::string nom_dossier(dossier);
  // Where each lies: the file read (when there is one), each output, then
  // the folder.
  std::vector<loc_cible> lieux;
  if (const loc_unite* u = loc_trouver(lue); u != nullptr && !u->systeme) {
    struct stat st {};
    if (fstat(fileno(u->f), &st) == 0)
      lieux.push_back({.nom = u->nom, .present = true, .puits = false, .dev = st.st_dev, .ino = st.st_ino, .lieu = {}});
  }
  const std::size_t premier = lieux.size();
  for (const std::string& f : fichiers) lieux.push_back(loc_cible_sortie(f));
  lieux.push_back(loc_cible_sortie(nom_dossier));
  const std::size_t rang_dossier = fichiers.size();
  // Output `rang` refused when it is one of the first `n` of `lieux`.
  const auto meme_que = [&](std::size_t rang, std::size_t n) -> std::optional<plt_sortie_refusee> {
    const loc_cible& c = lieux[premier + rang];
    for (std::size_t k = 0; k < n; ++k) {
      if (k != premier + rang && loc_meme_fichier(c, lieux[k])) {
        loc_raison_echec = "c est aussi le fichier " + lieux[k].nom;
        return plt_sortie_refusee{rang, c.nom};
      }
    }
    return std::nullopt;
  };
  // How a name meets the folder, when it exists (a folder yet to be made
  // is on the path of no name the system can walk).
  const std::optional<loc_dossier> present = loc_dossier_present(nom_dossier);
  const auto passage = [&](const std::string& nom) {
    return present ? loc_passage_par(nom, *present) : loc_passage::aucun;
  };
  for (std::size_t i = 0; i < fichiers.size(); ++i) {
    if (plt_verifier_ecriture(fichiers[i]) != 0) return plt_sortie_refusee{i, fichiers[i]};
    // Compared with the file read and the outputs before it; the first, in
    // which the refusal of any other is said, with every one, the folder
    // included: a refusal is never written into another output.
    if (auto refus = meme_que(i, i == 0 ? lieux.size() : premier + i)) return refus;
    if (i > 0) continue;
    if (const loc_passage p = passage(fichiers[0]); p != loc_passage::aucun) {
      loc_raison_echec =
          (p == loc_passage::dedans ? "il est dans le dossier " : "son chemin passe par le dossier ") + nom_dossier;
      return plt_sortie_refusee{0, fichiers[0]};
    }
  }
  if (std::string refus = loc_refus_dossier(nom_dossier); !refus.empty())
    return plt_sortie_refusee{rang_dossier, std::move(refus)};
  // A folder yet to be made where an output will be made.
  if (auto refus = meme_que(rang_dossier, premier + rang_dossier)) return refus;
  // A folder that the path of the file read or of an output passes through.
  for (std::size_t k = 0; k < premier + rang_dossier; ++k) {
    if (const loc_passage p = passage(lieux[k].nom); p != loc_passage::aucun) {
      loc_raison_echec =
          (p == loc_passage::dedans ? "il contient le fichier " : "il est sur le chemin du fichier ") + lieux[k].nom;
      return plt_sortie_refusee{rang_dossier, nom_dossier};
    }
  }
  return std::nullopt;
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
  if (const int erreur = loc_vider(*u); erreur != 0) return loc_echec_unite(unite, *u, erreur);
  u->tronquer = u->ordinaire;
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
  for (const int numero : loc_numeros_fichiers())
    if (loc_unite* u = loc_trouver(numero); u != nullptr)
      if (const int erreur = loc_vider(*u); erreur != 0) loc_echec_unite(numero, *u, erreur);
  for (const int numero : {plt_unite_console, plt_unite_erreur_standard})
    if (loc_unite* u = loc_trouver(numero); u != nullptr) loc_vider(*u);
}

void plt_clore_fichiers(std::span<const std::string> fin_normale) {
  for (const int numero : loc_numeros_fichiers())
    if (numero != loc_unite_erreurs) plt_fermer(numero);
  loc_preceder(loc_unite_erreurs);
  loc_unite* e = loc_trouver(loc_unite_erreurs);
  if (fin_normale.empty() || loc_ecriture_echouee || e == nullptr || e->systeme) return;
  if (const int erreur = loc_vider(*e); erreur != 0) return loc_echec_unite(loc_unite_erreurs, *e, erreur);
  if (e->ordinaire) {
    e->coupure = ::lseek(fileno(e->f), 0, SEEK_CUR);
    e->garde = e->coupure < 0 ? -1 : ::fcntl(fileno(e->f), F_DUPFD_CLOEXEC, 0);
    if (e->garde < 0) return loc_echec_unite(loc_unite_erreurs, *e, loc_erreur_systeme());
  }
  for (const std::string& ligne : fin_normale) plt_ecrire(loc_unite_erreurs, ligne);
  if (loc_unite* u = loc_trouver(loc_unite_erreurs); u != nullptr)
    if (const int erreur = loc_vider(*u); erreur != 0) loc_echec_unite(loc_unite_erreurs, *u, erreur);
}

void plt_fixer_fin_arret(void (*fin)(int statut)) { loc_fin_arret = fin; }

void plt_avant_arret(void (*fonction)()) { loc_avant_arret = fonction; }

void plt_avant_ecriture(int unite, void (*fonction)()) {
  loc_unite_precedee = unite;
  loc_precedente = fonction;
}

void plt_commencer_fin() {
  loc_fin_arret = nullptr;
  loc_en_fin = true;
}

bool plt_ecriture_echouee() { return loc_ecriture_echouee; }

void plt_preparer_processus() {
  for (const int flux : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(flux, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor: the stream's own, the ones below it being open.
    const int nul = ::open("/dev/null", O_RDWR);
    if (nul >= 0 && nul != flux) {
      ::dup2(nul, flux);
      ::close(nul);
    }
  }
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

void plt_fixer_unite_erreurs(int unite) { loc_unite_erreurs = unite; }

void plt_arreter_ecriture_impossible(std::string_view chemin) {
  loc_dire_ecriture_impossible(chemin, loc_raison_echec);
  plt_arreter(1);
}

void plt_arreter(int statut) {
  // Each taken before it runs: a stop from inside it does not run it again.
  if (void (*const fin)(int) = std::exchange(loc_fin_arret, nullptr); fin != nullptr && !loc_en_arret) {
    loc_en_fin = true;
    fin(statut);
  }
  if (void (*const avant)() = std::exchange(loc_avant_arret, nullptr); avant != nullptr && !loc_en_arret) {
    loc_en_fin = true;
    avant();
  }
  if (!loc_en_arret) {
    loc_en_arret = true;
    loc_en_fin = true;
    for (const int numero : loc_numeros_fichiers()) plt_fermer(numero);
    plt_vider_tout();  // the console's open line ended
    loc_oublier_derniere();
    loc_unites().clear();
  }
  if (loc_ecriture_echouee && statut == 0) statut = 1;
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

int plt_vider_repertoire(std::string_view chemin) {
  std::string dossier;
  if (const int erreur = loc_dossier_nomme(std::string(chemin), dossier); erreur == ENOENT) {
    return ::mkdir(dossier.c_str(), 0777) == 0 ? 0 : loc_refus(errno);
  } else if (erreur != 0) {
    return loc_refus(erreur);
  }
  // The names first, then each removed with its content (a link, not what it names).
  std::error_code ec;
  std::vector<std::filesystem::path> entrees;
  for (auto it = std::filesystem::directory_iterator(dossier, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    entrees.push_back(it->path());
  for (const std::filesystem::path& e : entrees)
    if (!ec) std::filesystem::remove_all(e, ec);
  if (!ec) return 0;
  loc_raison_echec = ec.message();
  return plt_err_systeme;
}
