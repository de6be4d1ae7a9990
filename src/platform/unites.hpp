// Numbered file units, the console, the stop of the run and the drawing directory.
//
// A unit is connected to a file by `plt_ouvrir` and written or read one
// record (one line) at a time. Unit 6 is standard output and unit 0 standard
// error; both are always open. Output is buffered: the console is flushed
// before anything goes to standard error, and every unit is flushed when the
// run stops. A write to a unit that is not open (or open for reading) is
// dropped. A file that refuses a write, a flush or its close is said, with
// the system's reason, and let go; the run then ends with status 1. A
// console unit that refuses a write (its reader went away) is dropped for the
// rest of the run, and changes nothing else. Console lines (units 6 and 0)
// are written without their trailing blanks; files keep every byte of their
// records.
//
// Records are bytes: nothing is decoded or encoded. Lines end with LF; one CR
// at the end of a record read is dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>
#include <optional>
#include <span>

#include "platform/chaine.hpp"

inline constexpr int plt_unite_console = 6;
inline constexpr int plt_unite_erreur_standard = 0;

// How a file is connected to a unit.
enum class plt_mode {
  lecture,    // an existing file, read from its start
  debut,      // written from its start: created when missing, its old content lost at the first write
  remplacer,  // written: created, or emptied at once
  nouveau,    // written: must not exist yet
  ajout,      // written at its end: created when missing
};

// Codes returned by the unit operations besides 0 (success).
inline constexpr int plt_fin_fichier = -1;          // read past the last record
inline constexpr int plt_err_deja_ouverte = 20;     // the unit is a console unit (0 or 6)
inline constexpr int plt_err_non_ouverte = 21;      // the unit is not connected (or not for this use)
inline constexpr int plt_err_fichier_absent = 22;   // an existing file was required
inline constexpr int plt_err_fichier_present = 23;  // a new file was required
inline constexpr int plt_err_systeme = 24;          // the file system refused

// Connects `unite` to the file `chemin`. A unit already connected to a file is
// closed first (its open line ended and its buffer written), even when the new
// file cannot be opened; the console units 0 and 6 answer plt_err_deja_ouverte.
// A file to read must be a regular file, a file to write a regular file or
// the null or full device: anything else under that name (a directory, a
// FIFO, a socket, another device) is refused at once, without waiting on it
// nor changing it. Returns 0 or one of the codes above.
int plt_ouvrir(int unite, std::string_view chemin, plt_mode mode);
// Whether `chemin` can be opened to be written, as plt_ouvrir opens it: 0, or
// plt_err_systeme with the reason (plt_raison_echec_ouverture). Nothing is
// made, waited on nor emptied: an existing file is opened without being
// truncated; for a missing one (or a link to a file yet to be made, followed
// as the run follows it), the folder it would be made in is asked whether it
// is one the process may write in, and whether it takes a name that long.
int plt_verifier_ecriture(std::string_view chemin);
// An output of a run refused by plt_verifier_sorties: its rank among the
// files given (their number for the folder), and the name refused.
struct plt_sortie_refusee {
  std::size_t rang;
  std::string nom;
};
// Checks the outputs of a run before any is touched, and changes nothing:
// the files `fichiers`, in order, each as plt_verifier_ecriture checks it,
// then the folder `dossier`, which the run empties (plt_vider_repertoire):
// anything but a folder under its name, its links followed, is refused
// ("Not a directory"), as is a folder the process may not read and write in,
// or one holding an entry that it may not remove, named then: a folder it
// may not empty, another owner's entry of a sticky folder, an entry that
// the file system keeps (immutable or append-only, a folder append-only,
// as its attributes say where it gives them: "Operation not permitted"), a
// mount point ("Device or resource busy"). No output, its links followed,
// may be the file read on unit `lue`, nor an output before it: the same
// file (a hard link to it too), or the same place of a file or a folder
// yet to be made, is refused ("c est aussi le fichier cas.vek"); two names
// of the null or full device are no clash. Nor may the path of the file
// read or of an output, walked as the system walks it (each link followed
// where it is met, a name yet to be made included), pass through the
// folder or a folder within it: emptying the folder would remove the file
// or a name on its way. The folder is refused then ("il contient le
// fichier cas.txt" where the file lies in it, "il est sur le chemin du
// fichier cas.txt" where a link leads out of it). The first file, in which
// the run says why another output is refused, is compared with every other
// output, the folder included, and refused at a clash with any ("il est
// dans le dossier Svg_cas", "son chemin passe par le dossier Svg_cas"): a
// refusal is never written into another output. The first output refused,
// the reason given by plt_raison_echec_ouverture; nothing when all pass.
std::optional<plt_sortie_refusee> plt_verifier_sorties(std::span<const std::string> fichiers,
                                                       std::string_view dossier, int lue);
// The system's words for why the last opening that failed was refused
// ("Permission denied", "Is a directory"), or "n est pas un fichier
// ordinaire" for a FIFO, a socket or a device; empty before any failure.
std::string plt_raison_echec_ouverture();
// Ends the connection (an open line is ended first) and keeps the file. Returns 0, or
// plt_err_non_ouverte for a unit that is not open, or plt_err_systeme when the
// file refused its last writes or its close (said as a write that fails).
int plt_fermer(int unite);
bool plt_est_ouverte(int unite);
// The name of the file connected to `unite` (empty when none).
std::string plt_nom_fichier(int unite);
// Positions the unit at its start; on a written unit, the old content is lost at the next write.
void plt_rembobiner(int unite);

// Reads one record into `enreg`. Returns 0, plt_fin_fichier, or plt_err_non_ouverte.
int plt_lire(int unite, std::string& enreg);
// Reads one record cut or padded with blanks to the length of `enreg`.
int plt_lire(int unite, chaine_vue enreg);
// Records read from a reading unit since it was connected or rewound (the
// line number of the last record read); 0 for any other unit.
int plt_enregistrements_lus(int unite);

// Writes `texte` and ends the line.
void plt_ecrire(int unite, std::string_view texte);
// Writes `texte` and leaves the line open: the next write continues it.
void plt_ecrire_suite(int unite, std::string_view texte);

// Items of a list-directed read of one record: values separated by blanks or a
// comma, texts in single or double quotes (a doubled quote stands for one), a
// slash ending the list, r*v repeating a value. A value that is absent between
// two commas is std::nullopt. At most `n` items are returned.
std::vector<std::optional<std::string>> plt_elements_liste(std::string_view enreg, std::size_t n);

// Flushes every unit (the run's error file last).
void plt_vider_tout();
// The one stop of the process: runs first, once, the end of the run set by
// plt_fixer_fin_arret (given `statut`), then the function set by
// plt_avant_arret, flushes and closes every unit (the run's error file last)
// and ends the process with `statut` (1 when a file failed to be written and
// statut is 0).
[[noreturn]] void plt_arreter(int statut);
// The end of a run that every later stop goes through (the main program's:
// its closing line and both notes finished), given the stop's status; it ends
// with plt_arreter. It is dropped before it runs, so that the stop that ends
// it, or any stop met inside it, ends the process. nullptr for none.
void plt_fixer_fin_arret(void (*fin)(int statut));
// A function that plt_arreter runs, once, after the end of the run (what a
// writer still holds back); nullptr for none.
void plt_avant_arret(void (*fonction)());
// A function that runs before each line written to `unite` and before the
// unit is closed, by plt_clore_fichiers too (the lines a writer holds back
// for the unit, which so keep their order with every other line of it); not
// from inside itself. One unit at most; nullptr for none.
void plt_avant_ecriture(int unite, void (*fonction)());
// The end of the run has begun (the end set by plt_fixer_fin_arret calls it
// first, and plt_arreter before it runs that end): a stop met from here on
// ends the process, and a file that fails to be written is said and let go,
// the end going on without it.
void plt_commencer_fin();
// A file failed to be written, and was said: a run that cannot end as one
// without error.
bool plt_ecriture_echouee();
// Sets the process up for a run, before anything else. Each standard stream
// (descriptors 0, 1 and 2) that is closed is opened on the null device, so
// that no file of the run takes its descriptor (the console's lines would go
// into it). A file that grows past the process's file-size limit is refused
// the write, said as any write that fails, and a console whose reader went
// away refuses its write, and is dropped, instead of the process being ended
// by the signal the system sends then.
void plt_preparer_processus();
// The unit of the run's error file, in which a file that cannot be written is
// said besides the console; none (-1) at start.
void plt_fixer_unite_erreurs(int unite);
// The end of the run's files, once the end has begun: every file but the
// error file is written out and closed (a failure said as any other); then,
// when no file of the run has failed to be written, `fin_normale` is written
// last into the error file and flushed. Those lines stand only when their
// writes, that flush and the error file's close (by plt_arreter) all succeed:
// where one fails, the error file is cut back to what it held before them.
void plt_clore_fichiers(std::span<const std::string> fin_normale);
// A file of the run that cannot be opened to be written (a drawing, the
// trace): " ERREUR : ecriture impossible dans le fichier " + chemin + " : " +
// the reason of the last failed opening, on the console and in the run's
// error file, then the stop of the run with status 1 (through the end of the
// run when one is set: the notes are finished). A file that refuses a write,
// a flush or its close later is said the same way, with the system's reason
// ("No space left on device", "File too large"), and let go (the console
// alone says it when it is the error file); the run stops as here, or, once
// its end has begun, the end goes on without it.
[[noreturn]] void plt_arreter_ecriture_impossible(std::string_view chemin);

// True when a regular file of that name can be opened for reading.
bool plt_fichier_existe(std::string_view chemin);
// Empties the folder `chemin`, its links followed (the folder a link names
// is emptied, the link kept), or makes it when missing (one level: the folder
// it is made in must exist). 0, or plt_err_systeme with the reason
// (plt_raison_echec_ouverture).
int plt_vider_repertoire(std::string_view chemin);
