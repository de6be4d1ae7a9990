// What the sources of the load-set module share and no caller needs: the
// lookup that stops on a missing load set, and the readers of the parts of a
// "SOLL" command. Private to src/loads/.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "loads/vek_gestion_sollicitations.hpp"

using vek_nom_sollicitation = chaine<vek_par_lg_nom>;
using vek_mot = chaine<vek_par_lg_mot>;

// The load set of the two names; when there is none, the internal
// impossibility `message` stops the run.
vek_sollicitations& vek_sollicitations_ou_arret(std::string_view nom_section, std::string_view nom_sollicitations,
                                                std::string_view message);
// Limit-state block i of a load set, borrowed only while it is found (outside
// 1 to the count the container stops the run: "Vector_pointer : pointage
// impossible de " and the list's label).
vek_efforts_etat_limite& vek_bloc_sollicitations(vek_sollicitations& sollicitations, int no_etat_limite);

// The body of "SOLL", after its header, up to "FIN_SOLL", into the stored load set.
void vek_decoder_corps_sollicitations(vek_sollicitations& sollicitations, bool& erco);
// One entry of a "POND" block into the load set's table of user factors.
void vek_decoder_surcharge_ponderation(vek_ponderations_gpq12& ponderations_gpq12, bool& erco);
// One "ETAT" block, after its keyword, up to "FIN_ETAT", into the stored
// block; the load set gives its block list, section, post-tensioned flag and
// frame type.
void vek_decoder_efforts_etat_limite(vek_efforts_etat_limite& efforts_etat_limite,
                                     vek_sollicitations& sollicitations, bool& erco);
// One "PHAS" block, after its keyword, up to "FIN_ZONE", into the stored
// phase; the names of its zones are also given back in les_noms_zones. A
// phase names outlines, steel zones and tendon groups written at the level of
// the section (external tendons).
void vek_decoder_phase(vek_phase& phase, std::string_view nom_section, std::vector<vek_nom_sollicitation>& les_noms_zones,
                       bool& erco);
// One "MEME" group: the efforts of that type of every block of the load set
// with the labels read (the current one included), copied into the current block.
void vek_decoder_memes_efforts(vek_efforts_etat_limite& efforts_etat_limite, bool etat_limite_pondere,
                               uef_vector& les_efforts_etat_limite, std::string_view nom_section, bool& erco);
// The checks of the type of an effort read by "EFFO": a known type, "GP" and
// "P" only in a prestressed section, "GP" and "GQ" only in a factored block;
// each failing one reports its line.
void vek_controler_type_effort(const chaine<vek_par_lg_nom>& type, bool precontrainte, bool pondere, bool& erco);
// One "EFFO", after its keyword, up to "FIN_EFFO", into the stored effort.
void vek_decoder_efforts(vek_effort& l_effort, std::string_view nom_section, bool etat_limite_pondere, bool& erco);
// One "TENS" block, up to "FIN_TENS", appended to the effort's tensions.
void vek_decoder_tensions(vek_effort& l_effort, bool& erco);

// ---- Keywords of the blocks (four letters, or the whole word when shorter)

// Reads a keyword into `mot`; false after a failed read.
bool vek_lire_mot(vek_mot& mot, bool& erco);
// Reads a keyword that must be `attendu`, else the attribute error; false
// after any error. (A keyword among several: vek_lire_valeur_mot.)
bool vek_lire_mot_attendu(std::string_view attendu, bool& erco);

// ---- Weighting, shared by the weighted forces and the combinations

// Effort j of a list of efforts, read in place; another class stops the run
// ("Vek_Pt_Effort : Cas impossible").
const vek_effort& vek_effort_liste(const uef_vector& les_efforts, int j);

// The variants of a force type in a limit state: its factor pair
// (unfavourable, favourable), (1, 1) in a factored limit state; 2 variants
// with the suffixes "_max" and "_min" when the two differ, else 1 without suffix.
struct vek_variantes_ponderation {
  std::array<double, 2> facteurs = {1.0, 1.0};
  int nombre = 1;
  std::array<std::string_view, 2> suffixes = {"", ""};
};
vek_variantes_ponderation vek_variantes(std::string_view nom_section, std::string_view nom_sollicitations,
                                        int no_etat_limite, const chaine<vek_par_lg_nom>& label_etat_limite,
                                        const chaine<vek_par_lg_nom>& label_situation, std::string_view type);

// Makes les_tensions_copiees a new list under that label holding a copy of
// each tension of les_tensions, in order, its stress times the factor (rho,
// zone and point unchanged). The source list is never changed.
void vek_copier_tensions(const uef_vector& les_tensions, double facteur, std::string_view label,
                         uef_vector& les_tensions_copiees);
// A weighted or combined force: its type, section, title (cut at 160) and
// components N, My, Mz; the other fields keep the defaults of an effort (no
// frame, no phase; a list of tensions only where the caller makes one).
vek_effort vek_effort_combine(std::string_view label, const chaine<vek_par_lg_nom>& nom_section,
                              const std::string& titre, double n, double my, double mz);
// The title of a weighted or combined force: the pieces end to end (titles
// trimmed by the caller), " - ", the limit-state label, "-", the situation
// label (both trimmed); the effort's title cuts it at 160.
std::string vek_titre_combinaison(std::initializer_list<std::string_view> morceaux,
                                  const chaine<vek_par_lg_nom>& label_etat_limite,
                                  const chaine<vek_par_lg_nom>& label_situation);
