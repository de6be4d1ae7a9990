// The reading of a command block keyword by keyword, as the "MATE" blocks of
// the steels read their material, "SITU" and "PARA" blocks: a table of
// keywords and handlers walked by one loop, word values on four letters, the
// given markers of word-valued attributes, the title of a block, the bounds
// of a number. Calls the reader and the bounds of the containers' library.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "containers/uef_utilit.hpp"
#include "platform/chaine.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_constantes.hpp"
#include "reader/vek_erreurs.hpp"

// What every block reader keeps: the keyword just read (four letters,
// upper-cased, blank-padded), the number of keywords read so far, and whether
// a handler has closed the block.
struct vek_bloc_lecture {
  chaine<vek_par_lg_mot> mot;
  int nb_mots = 0;
  bool fini = false;
};

// One keyword of a block and its handler, which reads what follows the
// keyword; a handler that closes the block sets `fini`.
template <class Bloc>
struct vek_mot_clef_bloc {
  std::string_view mot;
  void (*lire)(Bloc& bloc, bool& erco);
};

// Reads keywords and runs their handlers until one closes the block or an
// error is reported. A keyword outside the table is reported as an incorrect
// attribute (" Mot clef  " + keyword + " incorrect dans ce contexte") and ends
// the block; a failed read ends it with the reader's message. `Bloc` derives
// from vek_bloc_lecture.
template <class Bloc, std::size_t N>
void vek_lire_bloc(Bloc& bloc, const std::array<vek_mot_clef_bloc<Bloc>, N>& mots, bool& erco) {
  while (!bloc.fini) {
    and_lire_deb_nom(bloc.mot, vek_par_lg_mot, erco);
    if (erco) return;
    ++bloc.nb_mots;
    const auto m = std::find_if(mots.begin(), mots.end(), [&](const auto& x) { return bloc.mot == x.mot; });
    if (m == mots.end()) {
      vek_attribut_incorrect(bloc.mot.vue(), erco);
      return;
    }
    m->lire(bloc, erco);
    if (erco) return;
  }
}

// Reads a word value on its first four letters and returns its rank (from 1)
// among `valeurs`; 0 after a failed read or for a word outside the list,
// which is reported as an incorrect attribute.
int vek_lire_valeur_mot(std::span<const std::string_view> valeurs, bool& erco);
inline int vek_lire_valeur_mot(std::initializer_list<std::string_view> valeurs, bool& erco) {
  return vek_lire_valeur_mot(std::span<const std::string_view>(valeurs.begin(), valeurs.size()), erco);
}

// A word-valued attribute met: its repetition is refused when its given
// marker is already set; the marker is set in any case.
void vek_marquer_attribut(std::string_view mot_clef, int& marqueur, bool& erco);

// "TITR" of a material or situation block: refused when the block's title
// `titre` is already given (the message names `mot_clef`), then read into it.
// Returns whether a title was read.
bool vek_lire_titre_bloc(std::string_view mot_clef, chaine<vek_par_lg_titre>& titre, bool& erco);

// A number read, as written and with its term.
inline uef_ecrit vek_ecrit(const and_reel_lu& r) { return {r.ecrit, r.arrondi, r.terme}; }

// A number of a block held to its bounds (an absent bound is none): judged
// on its value as written, where a value within what it may be off by of a
// bound is at it; past them, the command error `message`. Accepted, its
// `lu` becomes the value to compute with: as read where that lies within the
// bounds too, else as written brought within them (as the file written with
// D computes it), so that the command never computes with a value its bounds
// refuse; the echo of its term gives that value. Returns whether it was
// accepted (refused, `lu` is left as read).
bool vek_borner_valeur(and_reel_lu& valeur, uef_borne_option min, uef_borne_option max, std::string_view message,
                       bool& erco);

// A number read once after its keyword `mot_clef` into `r`: "Repetition
// interdite" when the value it sets, `deja`, is set already. False after an
// error.
bool vek_lire_reel_unique(std::string_view mot_clef, double deja, and_reel_lu& r, bool& erco);

// True when the keyword is a closing word ("FIN_" on four letters).
inline bool vek_est_mot_fin(const chaine<vek_par_lg_mot>& mot) { return mot == "FIN_"; }
