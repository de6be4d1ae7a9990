// The steps of a prestressed load case that the checks and the sizing share:
// the pairs of labels of the permanent and final steps with their material
// tests, the tendon arrays of a permanent force, the tensioning of its
// tendons, their grouting by the return-to-state-0 or the weighted-law method,
// the permanent state of the tendons, material by material, and the whole
// permanent step of a force (tensioning, equilibrium, grouting, permanent
// state).
//
// Calls the command reader's errors, the containers' sort, the mechanics
// store, the materials, the section model, the loads' tendon queries and the
// checks' equilibrium and console line of a phase's forces.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mechanics/store/sc2_sections.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

class vek_effort;

// The two methods of a prestressed load case: the return to state 0 and the
// weighted law.
enum class vek_methode_precontrainte { retour_etat_0, ponderation_loi };

// What the equilibrium of a section under a force reached: a plane within the
// strain bounds of the laws, a plane beyond them (the store's 49010: without
// bound control an equilibrium whose strains leave the bounds), no plane at
// all (49020), or a search that showed neither an equilibrium nor its
// absence (49040): no plane either, and no verdict on the force.
enum class vek_issue_equilibre { equilibre, deformee_limite_depassee, non_equilibre, non_determine };
// What the store's code of an equilibrium (sc2_solliciter_section) says it
// reached: 0, 49010, 49020, 49040; nothing for another code, a refusal of
// the section.
std::optional<vek_issue_equilibre> vek_issue_code_equilibre(int code);

// ---------------------------------------------------------------------------
// Pairs of labels

// A design situation and a limit state (32-character labels) with the store's
// limit-state number of the section's main material for them.
struct vek_paire_etat_limite {
  chaine<vek_par_lg_nom> label_situation;
  chaine<vek_par_lg_nom> label_etat_limite;
  int num_etat_lim_sc2 = vek_par_integer_non_renseigne;
};

// The three pairs of a load case by the return-to-state-0 method: the load
// set's own (charge), the tensioning and permanent equilibrium (permanente),
// the moduli and the load case itself (finale).
struct vek_paires_retour_etat_0 {
  vek_paire_etat_limite charge;
  vek_paire_etat_limite permanente;
  vek_paire_etat_limite finale;
};

// Every material of the section must define the limit state in the design
// situation; otherwise the command error debut_message + situation + "-" +
// limit state + ": Non defini pour un des materiaux" (debut_message is
// "Justification impossible - " for the checks, "Dimensionnement impossible
// - " for the sizing), then the run stops (vek_arret, exit 1).
void vek_controler_paire_etat_limite(const chaine<vek_par_lg_nom>& nom_section, std::string_view label_situation,
                                     std::string_view label_etat_limite, std::string_view debut_message);

// The pair, tested as above, with its number from the main material.
vek_paire_etat_limite vek_paire_etat_limite_controlee(const chaine<vek_par_lg_nom>& nom_section, std::string_view nom_materiau,
                                                      std::string_view label_situation,
                                                      std::string_view label_etat_limite,
                                                      std::string_view debut_message);

// The three pairs of the return-to-state-0 method for the load set's pair,
// each pair used tested in turn: the load set's own first; then, for an
// "EXPLOITATION_INFINIE" situation under "OPTI" "RETO" "INST", the final step
// in "EXPLOITATION_SERVICE" (same limit state); for "ACCIDENT" or "SEISME", the
// permanent step in ("EXPLOITATION_INFINIE", "ELU_DURABLE").
vek_paires_retour_etat_0 vek_paires_etat_limite_retour_etat_0(const chaine<vek_par_lg_nom>& nom_section,
                                                             std::string_view nom_materiau,
                                                             std::string_view label_situation,
                                                             std::string_view label_etat_limite,
                                                             std::string_view debut_message);
// The same from the load set's pair already tested (charge): only the pairs
// that differ from it are tested here.
vek_paires_retour_etat_0 vek_paires_etat_limite_retour_etat_0(const chaine<vek_par_lg_nom>& nom_section,
                                                             std::string_view nom_materiau,
                                                             const vek_paire_etat_limite& charge,
                                                             std::string_view debut_message);
// The pairs of the method: those above by the return to state 0; the load
// set's own pair, tested, for every step by the weighted-law method.
vek_paires_retour_etat_0 vek_paires_etat_limite_methode(vek_methode_precontrainte methode,
                                                       const chaine<vek_par_lg_nom>& nom_section,
                                                       std::string_view nom_materiau, std::string_view label_situation,
                                                       std::string_view label_etat_limite,
                                                       std::string_view debut_message);

// ---------------------------------------------------------------------------
// Permanent and variable forces of a limit state

// The numbers of permanent and variable forces of limit state no_etat_limite
// (and phase, when given) of a prestressed load set: after post-tensioning
// ("PREC" "POST") the G+P forces and the weighted "Q" forces, after
// pre-tensioning ("PREC" "PRET") the weighted "P" forces and the G+Q forces.
std::array<int, 2> vek_get_nb_efforts_permanents_variables(std::string_view nom_section,
                                                           std::string_view nom_sollicitations, int no_etat_limite,
                                                           bool postendue, std::optional<int> opt_no_phase = std::nullopt);
// Those forces, in the order of the loads' lists (each force carries its
// title, its components and, for a permanent force, its tensions).
void vek_get_efforts_permanents_variables(std::string_view nom_section, std::string_view nom_sollicitations,
                                          int no_etat_limite, bool postendue,
                                          std::vector<vek_effort>& les_efforts_p_ou_gp,
                                          std::vector<vek_effort>& les_efforts_q_ou_gq,
                                          std::optional<int> opt_no_phase = std::nullopt);

// ---------------------------------------------------------------------------
// Tendons of a permanent force

// One entry per tension of the force, in the order of its tension list.
struct vek_cables_effort {
  std::vector<double> les_tensions;                   // MPa, positive in tension as given
  std::vector<double> les_rhos;                       // grouting coefficient; unset: not grouted (INJE 0 too)
  std::vector<int> les_zones_cables;                  // store zone of each tendon
  std::vector<chaine<vek_par_lg_nom>> les_noms_cables;  // its prestressing zone
  std::vector<int> les_points_cables;                 // the number of its point in that zone
  std::vector<double> les_contraintes;                // the opposite of les_tensions (store: compression > 0)
  // MPa, positive in tension: the stress each tendon carries in the check,
  // its tension or, for a tension its law (of the permanent pair, or of the
  // final pair for the permanent state) never gives, the law's stress at the
  // elastic strain of that tension (vek_etape_permanente).
  std::vector<double> les_tensions_tendues;

  int nombre() const { return static_cast<int>(les_tensions.size()); }
  // The tendon of entry k (from 0) as the messages name it: "C1 point 6".
  std::string designation(std::size_t k) const;
};

// The tendon arrays of a permanent force of the section. Tensions and tendon
// zones of different counts are the internal impossibility message_different
// (vek_assert, exit 1).
vek_cables_effort vek_get_cables_effort_p(const chaine<vek_par_lg_nom>& nom_section, const vek_effort& l_effort,
                                          std::string_view message_different);

// The tensions of limit state no_etat_limite of a phased load set (nb_phases
// phases; the tensions of their G+P forces) that tension a tendon again:
// listed twice in one force, or tensioned by a force of an earlier phase
// when the phase goes on from the one before it (they share a zone; a phase
// that shares none starts afresh, its tendons inactive), as the walk of the
// phases finds them active. Each is the command error "Cable deja tendu dans
// une phase precedente : " and the tendon group's name, once per group and
// phase (erco set); false then. The walk of the phases reports the same when
// it tensions such a tendon; a walk that stops at a failed equilibrium
// before then reports here what it did not reach.
bool vek_controler_retensions_phases(const chaine<vek_par_lg_nom>& nom_section,
                                     const chaine<vek_par_lg_nom>& nom_sollicitations, int no_etat_limite,
                                     int nb_phases, bool& erco);

// ---------------------------------------------------------------------------
// Tensioning, grouting, permanent state

// Activates, resets and tensions the tendons with their stresses under the
// limit-state number (vek_tendre_cables: a tendon already active, or one whose
// stress no strain can give, is a command error, erco);
// the tendons whose law never gives their stress, which take the elastic
// strain of that stress instead.
std::vector<sc2_cable_plafonne> vek_tendre_cables_effort(int num_section_sc2, int num_etat_lim_sc2,
                                                         bool prec_iso_incluse, const vek_cables_effort& cables,
                                                         bool& erco);

// For each tendon of the force among `plafonnes` (its law, of the pair, never
// gives the stress asked), the console line and the note line " Attention :
// Cable " + name + " - " + limit state + "-" + situation + " : tension " + the
// tension + " au-dela de la loi, prise a sa deformation elastique ou la loi
// donne " + the law's stress there (the law's top for an elastic then plastic
// law), tensions positive.
void vek_signaler_cables_plafonnes(const vek_cables_effort& cables, const vek_paire_etat_limite& paire,
                                   std::span<const sc2_cable_plafonne> plafonnes);

// A tendon grouted by its coefficient rho: one given and above 0 ("INJE 0"
// leaves the tendon to its tension, as one not grouted).
bool vek_cable_injecte(double rho);

// Grouting bonds a tendon to the concrete around it: an external tendon (no
// concrete around it, vek_lieu_precontrainte_exterieure) given a coefficient
// is the command error "Injection impossible - cable C1 point 6 au niveau de
// la section : cable exterieur, sans beton autour a injecter" (or "dans l
// evidement ..."), one per such tendon; false then.
bool vek_cables_injectables(const chaine<vek_par_lg_nom>& nom_section, const vek_cables_effort& cables, bool& erco);

// Grouts every tendon that has a coefficient by the return-to-state-0 method
// at the strain plane (Ex, Ry, Rz) of the permanent equilibrium; the
// permanent state gives each its coefficient.
void vek_injecter_cables_retour_etat_0(int num_section_sc2, const vek_cables_effort& cables,
                                      const std::array<double, 3>& deform_section);

// Grouts every tendon that has a coefficient by the weighted-law method, with
// its own coefficient, at the strain plane of the permanent equilibrium.
void vek_injecter_cables_bp_ec(int num_section_sc2, const vek_cables_effort& cables,
                               const std::array<double, 3>& deform_section);

// The permanent state of the active tendons, once per distinct material of
// the force's tendons, in ascending order of store number, each tendon with
// the modular ratio of its final law to that of the concrete it is grouted in
// (sc2_etat_permanent): each grouted tendon of the force keeps its own
// coefficient rho (its part rho bound to the concrete, its part 1 - rho
// keeping its permanent stress), a tendon not grouted the coefficient 0, a
// tendon grouted in an earlier state of a chain of construction phases the
// coefficient it carries. A tendon whose final law never gives its permanent
// stress (or that of its isostatic strain) takes the elastic strain of that
// stress, and is added to *opt_plafonnes when given. The store takes every
// active zone of the material for a tendon: a material that an active zone
// other than a tendon group also has is the command error "Retour etat 0
// impossible - le materiau M du cable C1 point 6 est aussi celui de la zone
// Z"; a final law of modulus 0, the tendon's or that of the concrete around a
// tendon of the force, is the command error "Retour etat 0 impossible - module
// nul du cable C1 point 6 en deformation nulle pour l'etat limite N", "... -
// module nul du materiau principal pour l'etat limite N" or "... - module nul
// du materiau M autour du cable C1 point 6 pour l'etat limite N" (M a concrete
// other than the main one, num_materiau_beton_sc2); a refusal of the store (a
// strain of the host concrete at a tendon beyond its law's bounds, or its
// final modulus not positive) is a command error too (erco; titre_effort names
// the permanent force).
// Nothing more is done after a command error.
void vek_etat_permanent_cables(const chaine<vek_par_lg_nom>& nom_section, int num_section_sc2,
                               int num_materiau_beton_sc2, const vek_cables_effort& cables,
                               int num_etat_lim_sc2_permanent, int num_etat_lim_sc2_final,
                               std::string_view titre_effort, bool& erco,
                               std::vector<sc2_cable_plafonne>* opt_plafonnes = nullptr);

// ---------------------------------------------------------------------------
// The permanent step of a force

// What the permanent step writes and solves: by default as a pass of the
// sizing does (no note, only a failure's console line, no strain bounds, the
// force's own triple, no line for the tendons taken at their elastic strain).
struct vek_options_etape_permanente {
  // The equilibrium's block in the note and its verdict on the console, as
  // the checks write them, with the lines of the tendons taken at their
  // elastic strain.
  bool editer = false;
  // The strain bounds of the laws (the checks' "DEFO").
  bool controle_bornes = false;
  // The forces brought to equilibrium: a state built on a chain of
  // construction phases carries the forces cumulated from the root.
  std::optional<std::array<double, 3>> efforts = std::nullopt;
  // The comment lines of the equilibrium (the recall of the chain).
  const std::vector<std::string>* commentaires = nullptr;
  // The console line of those forces (" ===> Efforts N : ...") written
  // between the tensioning and the equilibrium.
  bool ecrire_efforts = false;
  // The lines of the tendons taken at their elastic strain without the
  // equilibrium's block (the first pass of a sizing: its later passes and
  // its final check, which tension the same tendons again, stay silent).
  bool signaler_plafonnes = false;
  // The title of the equilibrium's block and verdict; empty: the force's
  // own (a permanent state without a variable force says that it is).
  std::string_view titre = {};
};

// The permanent step of one permanent force, on the section as the caller
// activated it (the tendons of the force inactive): its tendons (`cables`,
// empty without tensions) tensioned under the permanent pair, the equilibrium
// under the force solved in that pair from the zero plane; when it holds, the
// tendons with a coefficient grouted at its plane and, by the return to state
// 0, the permanent state of the tendons with the moduli of the final pair and
// num_materiau_sc2, the store number of the section's main material (each
// grouted tendon with its own coefficient, vek_etat_permanent_cables). A
// tendon whose law never gives its tension (in the
// permanent pair, or in the final pair for the permanent state) takes the
// elastic strain of that tension, and, with options.editer or
// options.signaler_plafonnes, a console and a note line say so
// (vek_signaler_cables_plafonnes). deform_section gets the plane; the outcome
// of the equilibrium is returned (nothing grouted unless it is `equilibre`).
// A command error (erco: an external tendon given a coefficient, before
// anything is done; a store refusal of the equilibrium or of the permanent
// state) returns `non_equilibre`. Tensions and tendon zones of different
// counts are the internal impossibility message_cables.
vek_issue_equilibre vek_etape_permanente(vek_methode_precontrainte methode, const chaine<vek_par_lg_nom>& nom_section,
                                         int num_section_sc2, int num_materiau_sc2,
                                         const vek_paires_retour_etat_0& paires, bool prec_iso_incluse,
                                         const vek_effort& effort_p, std::string_view message_cables,
                                         vek_cables_effort& cables, std::array<double, 3>& deform_section,
                                         bool& erco, const vek_options_etape_permanente& options = {});

// ---------------------------------------------------------------------------
// Load cases

// The title of a permanent force combined with a variable one: trimmed
// titre_p + separateur + trimmed titre_q, cut to `longueur` characters or
// padded with blanks.
std::string vek_titre_efforts_combines(std::string_view titre_p, std::string_view separateur,
                                       std::string_view titre_q, std::size_t longueur);
