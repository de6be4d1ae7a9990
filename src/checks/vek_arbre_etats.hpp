// The tree of section states that the checks and the sizing by construction
// phases walk: counts, numbering, fathers, chains, recall lines, the zone
// names of each phase and the permanent forces cumulated along a chain, with
// the console lines of the walk that every such procedure writes.
//
// Calls the command reader's errors, number texts and stops, the mechanics
// store (states), the section model (chains of states) and the loads (phase
// zone lists). The sizing includes it; nothing here calls the sizing.
//
// Every permanent force of phase 1 opens a state; every permanent force of
// phase k opens a new state on each state of phase k - 1, its father. States
// are numbered 1, 2, 3 ... in creation order: phase by phase, within a phase
// father by father in increasing number, for one father force by force.
// State 0 is the root: no father, no force, no zone; it is never stored.
// A tree may stand after others in the store's numbering (the sizing numbers
// the states of all its limit states in one run): its state s is then store
// state `decalage` + s.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checks/vek_gestion_justifications.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

// Length of a state's title (a force title) and of a recall line.
inline constexpr int vek_par_lg_titre_etat = 160;
using vek_titre_etat = chaine<vek_par_lg_titre_etat>;

// Console lines that open a block of the walk: an empty record (one blank)
// or a record of blanks (three blanks), as each procedure writes it.
inline constexpr std::string_view vek_ligne_vide = "";
inline constexpr std::string_view vek_ligne_blancs = "  ";

// ---------------------------------------------------------------------------
// Counts

// The sum over the phases k of n(1) x ... x n(k) x m(k), plus `deja`, where
// n(k) is nb_par_phase[k - 1] and m(k) opt_multiplicateurs[k - 1] (1 when the
// span is empty): the number of states of a tree (m = 1), or of the load cases
// its states give (m = cases per state). Nothing when a product or the sum
// passes 2147483647, the largest state number; never an overflow.
std::optional<int> vek_somme_produits_phases(std::span<const int> nb_par_phase,
                                             std::span<const int> opt_multiplicateurs = {}, int deja = 0);

// The same count, which must fit the state numbers: beyond, the command error
// debut_message + "Phasage : plus de 2147483647 etats" and the stop of the run
// (vek_arret, exit 1). debut_message is "Justification impossible - " for the
// checks, "Dimensionnement impossible - " for the sizing.
int vek_compter_etats_phases(std::span<const int> nb_par_phase, std::string_view debut_message,
                             std::span<const int> opt_multiplicateurs = {}, int deja = 0);

// ---------------------------------------------------------------------------
// Zone names of the phases

// The names of the zones of every phase of limit state no_etat_limite of the
// load set, in input order (entry k - 1: phase k).
std::vector<std::vector<vek_nom_32>> vek_noms_zones_phases(const vek_nom_32& nom_section,
                                                           const vek_nom_32& nom_sollicitations,
                                                           int no_etat_limite, int nb_phases);

// ---------------------------------------------------------------------------
// The tree

class vek_arbre_etats {
 public:
  // A tree over phases whose zone lists are noms_zones_par_phase (entry k - 1:
  // phase k). Every column of zone names holds nb_zones_section names, or as
  // many as the longest list when a list repeats names; a column is blank
  // after its last name.
  vek_arbre_etats(int nb_zones_section, std::vector<std::vector<vek_nom_32>> noms_zones_par_phase,
                  int decalage = 0);

  // Starts phase k (1, 2, ... in order): the states of the phase before
  // become the fathers (the root alone before phase 1).
  void commencer_phase(int k);
  // The range of fathers of the phase under way: 0 to 0 in phase 1.
  int premier_pere() const { return m_premier_pere; }
  int dernier_pere() const { return m_dernier_pere; }
  // Starts phase k and walks its fathers in increasing number: the recall of
  // each father's chain (rappeler_suite_etats, after the console line
  // ligne_avant) before its first child, then nouvel_etat(father, force,
  // comments) for each permanent force of the phase in order, the comments
  // being the recall's lines (none on the root); nouvel_etat opens the state.
  // The walk stops at the first call that returns false, and returns false.
  bool parcourir_phase(int k, const std::vector<vek_effort>& les_efforts_permanents, std::string_view ligne_avant,
                       const std::function<bool(int, const vek_effort&, const std::vector<std::string>*)>& nouvel_etat);

  // A new state of the phase under way on state `pere`, opened by a permanent
  // force (N, My, Mz) with its title: its number, the next one. Its cumulated
  // force is its father's plus its own.
  int creer_etat(int pere, const vek_triplet& efforts, std::string_view titre);
  // The number of states made so far, the last one's number.
  int nombre_etats() const { return static_cast<int>(m_peres.size()); }

  int pere(int s) const;
  // The permanent force cumulated from the root (zero for state 0).
  const vek_triplet& efforts(int s) const;
  // The title of the force that opened the state (blank for state 0).
  const vek_titre_etat& titre(int s) const;
  // The zone names of the state's phase, blank after the last (all blank for
  // state 0).
  std::span<const vek_nom_32> noms_zones(int s) const;
  // " A B C": each zone name of the state, trimmed, after one blank; a single
  // blank for a phase without zones.
  std::string texte_noms_zones(int s) const;
  // The phases of s and of p share no zone name (always so for p = 0).
  bool sans_zone_commune(int s, int p) const;

  // The father of every state, state 1 first.
  std::span<const int> peres() const { return m_peres; }
  // The chain of state p (at least 1), from its phase-1 ancestor down to p.
  std::vector<int> suite_etats(int p) const;
  // The same chain in store numbers.
  std::vector<int> suite_etats_sc2(int p) const;
  // The store number of state s.
  int numero_sc2(int s) const { return m_decalage + s; }

  // State s of the phase under way as its diagram names it: its rank among
  // the states of that phase (1 for the phase's first) and the titles of its
  // chain, from its phase-1 ancestor down to s, joined by " / ".
  vek_etat_permanent_diagramme etat_diagramme(int s) const;

  // The recall of state p's chain before its first child: the console line
  // ligne_avant, then " ===> Rappel etat : " + trimmed title for each state
  // of the chain; the same texts, cut to 160 characters, are returned for the
  // comments of the equilibria. Nothing for p = 0.
  std::vector<std::string> rappeler_suite_etats(int p, std::string_view ligne_avant) const;

  // The zones of state s activated in the store, the whole section
  // deactivated first, with the console line of the activation: afresh (each
  // zone with its own zero plane) when the phases of s and of its father share
  // no zone, s then solved under its own force efforts_propres; else over the
  // stored states of its father's chain, s then solved under the force
  // cumulated from the root, the line telling whether the strains carry over
  // (remanence_deformations). The force s is solved under.
  vek_triplet activer_zones_etat(const vek_nom_32& nom_section, int s, const vek_triplet& efforts_propres,
                                 bool remanence_deformations) const;

  // State s is stored in the store.
  void marquer_cree(int s);
  bool est_cree(int s) const;
  // Stores state s in the store (store number numero_sc2(s)) with the strain
  // plane of its equilibrium, and marks it.
  void stocker_etat(int num_section_sc2, int s, const vek_triplet& deform_section);
  // Removes from the store, in increasing order, every state stored.
  void supprimer_etats_crees(int num_section_sc2);

 private:
  void verifier_etat(int s, bool racine_admise) const;

  int m_decalage = 0;
  int m_hauteur = 0;                        // names per zone column
  std::vector<vek_nom_32> m_colonnes;       // column of phase k at k x m_hauteur (column 0 blank)
  int m_nb_phases = 0;
  int m_phase = 0;
  int m_premier_pere = 0, m_dernier_pere = 0;
  int m_premier_courant = 0, m_dernier_courant = 0;
  std::vector<int> m_peres;                 // state s at s - 1
  std::vector<int> m_phases;                // state s at s - 1
  std::vector<vek_triplet> m_efforts{vek_triplet{}};       // state s at s
  std::vector<vek_titre_etat> m_titres{vek_titre_etat()};  // state s at s
  std::vector<char> m_crees;                // state s at s - 1
};

// ---------------------------------------------------------------------------
// Console lines of the walk (one record each, after the line ligne_avant when
// one is given)

// " Phase : " + trimmed title of the phase; with titre_note, the level-3
// title "Phase : " + the 80 characters of the title in the note.
void vek_ecrire_phase(const chaine<vek_par_lg_titre>& titre_phase, std::string_view ligne_avant, bool titre_note);
// " ===> Nouvel etat : " + trimmed title.
void vek_ecrire_nouvel_etat(std::string_view titre, std::string_view ligne_avant);
// " ===> Activation des zones avec remanence des deformations: " or "... sans
// ..." followed by the text of the zone names.
void vek_ecrire_activation_zones(bool remanence_deformations, std::string_view texte_noms_zones);
// " ===> Efforts N : " + N + " My : " + My + " Mz : " + Mz, each the
// 15-character text of vek_chaine_numerique_double.
void vek_ecrire_efforts_phase(const vek_triplet& efforts);
// " ===> Charge  Q : " + trimmed title.
void vek_ecrire_charge_q(std::string_view titre, std::string_view ligne_avant);
