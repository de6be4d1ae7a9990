// The load sets of the run: the "SOLL" command and its registry, the queries
// that the checks and the sizing ask of a load set, its load factors and
// weighted forces, the G+P and G+Q combinations, the changes of axes and the
// "EDIT" "SOLL" listing.
//
// Sources: vek_gestion_sollicitations_decodage.cpp (header, body, "POND",
// limit-state and situation words), _etat_limite.cpp (a limit-state block,
// its phases, "MEME"), _efforts.cpp ("EFFO", "TENS"), _requetes.cpp (queries
// and phase checks), _ponderation.cpp (load factors, weighted forces),
// _combinaisons.cpp (G+P, G+Q), _reperes.cpp (changes of axes), _edition.cpp
// (listing). Calls the command reader, the containers, the mechanics store,
// the note writer, the materials and the section model.
//
// A load set is named by the pair (section name, load-set name), 32
// characters each; its limit-state blocks are numbered 1, 2, 3 in input order
// and their phases likewise. The queries stop the run as an internal
// impossibility (vek_assert: the message, " ARRET PREMATURE : PREVENIR LE
// GESTIONNAIRE", exit 1) on a load set that does not exist, with the message
// given beside each; a limit-state or phase number outside 1 to the count is
// the container's fatal stop. Forces are (N, My, Mz) in MN and MN.m, in the
// load set's frame.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "containers/uef_classe_vector.hpp"
#include "loads/vek_classe_effort.hpp"
#include "loads/vek_classe_efforts_etat_limite.hpp"
#include "loads/vek_classe_phase.hpp"
#include "loads/vek_classe_sollicitations.hpp"
#include "loads/vek_classe_tension.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

// ---- Registry and the state the "SOLL" reader shares with the changes of axes

// Every load set of the run (vek_sollicitations), in input order; created by
// its first append. Only "SOLL" appends to it; it carries over from one
// command to the next, since the checks and the sizing find load sets there.
extern uef_vector vek_mod_les_sollicitations;
// The three values below describe the load set being read; each "SOLL" sets
// them afresh when it starts (false and unset), so none carries over.
// The load set being read is phased ("PHAS" in its header).
extern bool vek_mod_sollicitation_phasee;
// (y, z, angle in radians) of its "REPE" "Y" "Z" "ANGL".
extern std::array<double, 3> vek_mod_repere_defini;
// Its frame type (1, 2, 3), once its "REPE" is read.
extern int vek_mod_type_repere;

// ---- Commands

// "SOLL": the load-set name, "SECT" and a defined section, optionally "PHAS",
// then the body up to "FIN_SOLL". The load set is registered before its body
// is read and stays as far as it was read after an error.
void vek_decoder_sollicitations(bool& erco);
// "EDIT" "SOLL": every load set defined so far, in the note. Reads nothing,
// reports nothing.
void vek_editer_sollicitations_sections();

// The limit-state words ("ELS" "CARA" / "FREQ" / "QUAS", "ELS_..." the same
// for the _NF states, "ELU" "DURA" / "ACCI") and their label.
void vek_decoder_etat_limite(chaine<vek_par_lg_nom>& label_etat_limite, bool& erco);
// The situation words (an optional "EXPL", then "SERV", "INFI", "ACCI", "CONS"
// or "SEIS") and their label.
void vek_decoder_situation(chaine<vek_par_lg_nom>& label_situation, bool& erco);

// ---- Queries

// The load set; null when there is none. No borrow mark is left.
vek_sollicitations* vek_get_pt_sollicitations(std::string_view nom_section, std::string_view nom_sollicitations);
bool vek_existe_sollicitations(std::string_view nom_section, std::string_view nom_sollicitations);
// " Vek_Est_precontrainte_iso_incluse : Cas impossible". True after "PREC"
// "TOTA" (and by default), false after "HYPE".
bool vek_est_precontrainte_iso_incluse(std::string_view nom_section, std::string_view nom_sollicitations);
// "Vek_Get_Nb_etats_limites_sollicitations : Cas impossible".
int vek_get_nb_etats_limites_sollicitations(std::string_view nom_section, std::string_view nom_sollicitations);
// "Vek_Get_situation_sollicitations : Cas impossible 1". The labels of limit
// state i and, when asked, its number of phases.
void vek_get_situation_sollicitations(std::string_view nom_section, std::string_view nom_sollicitations,
                                      int no_etat_limite, chaine<vek_par_lg_nom>& label_situation,
                                      chaine<vek_par_lg_nom>& label_etat_limite, int* opt_nb_phases = nullptr);
// "Vek_Get_titre_phase_sollicitation : Cas impossible 1". The title of phase
// k of limit state i.
chaine<vek_par_lg_titre> vek_get_titre_phase_sollicitation(std::string_view nom_section,
                                                            std::string_view nom_sollicitations, int no_etat_limite,
                                                            int no_phase);
// "Vek_Get_Zones_actives_phase_sollicitation : Cas impossible 1". Writes the
// names of the zones of phase k of limit state i into the first entries of
// the array, in input order, leaving the others as they were (callers blank
// the array first); an array too short for them stops the run
// ("Vek_Get_Zones_actives_phase_sollicitation : Cas impossible 3").
void vek_get_zones_actives_phase_sollicitation(std::string_view nom_section, std::string_view nom_sollicitations,
                                               int no_etat_limite, int no_phase,
                                               std::span<chaine<vek_par_lg_nom>> les_noms_zones_phase);
// "Get_repere_chargement_sollicitations : Cas impossible". The load frame
// (y, z in m, alpha in radians): type 3 the centroid and principal angle of
// the gross section for the zones active in the store now; type 2 as given
// (the angle 1.5707963267948966 x degrees / 90); otherwise (0, 0, 0).
void vek_get_repere_chargement_sollicitations(std::string_view nom_section, std::string_view nom_sollicitations,
                                              double& y, double& z, double& alpha);

// Tendon data of one effort (as the weighting and combinations return it),
// one entry per tension, in order: the prestressing zone, the number of the
// tendon's point, the store zone of the tendon (its zone and point looked up
// in the section: a missing one stops the run as
// vek_get_numero_sc2_cable_section does), the stress (MPa), the grouting
// coefficient (unset: not grouted).
std::vector<chaine<vek_par_lg_nom>> vek_get_noms_cables_effort_p(const vek_effort& l_effort);
std::vector<int> vek_get_points_cables_effort_p(const vek_effort& l_effort);
std::vector<int> vek_get_zones_cables_effort_p(std::string_view nom_section, const vek_effort& l_effort);
std::vector<double> vek_get_tensions_effort_p(const vek_effort& l_effort);
std::vector<double> vek_get_rhos_effort_p(const vek_effort& l_effort);

// ---- Phase checks that the "SOLL" reader runs

// No name of the first list equals a name of the second (32 characters);
// each list ends at its first blank entry.
bool vek_intersection_vide_zones_phase(std::span<const chaine<vek_par_lg_nom>> les_noms_zones_phase_1,
                                       std::span<const chaine<vek_par_lg_nom>> les_noms_zones_phase_2);
// One command error per name of the earlier phases missing from the current
// phase (every entry of both arrays is compared).
void vek_controle_completion_zones_phase(std::span<const chaine<vek_par_lg_nom>> les_noms_zones_precedentes,
                                         std::span<const chaine<vek_par_lg_nom>> les_noms_zones_courantes,
                                         bool& erco);
// A command error for each tension of the effort through the point of the new one.
void vek_verification_non_repetition_tension(const vek_effort& l_effort, const vek_tension& la_tension,
                                             bool& erco);
// A command error for each tension of the effort whose prestressing zone lies
// below none of the zones of the current phase (at any depth) and, written at
// the level of the section (an external tendon), is not itself one of them.
void vek_controle_tensions_phase(const vek_effort& l_effort, std::string_view nom_section,
                                 std::span<const chaine<vek_par_lg_nom>> les_noms_zones_phase, bool& erco);

// ---- Load factors and weighted forces (phase: the efforts of that phase
// only; phase 1 when absent, which is every effort of a load set without
// phases). The returned efforts belong to the caller, with tension lists of
// their own; their frame field is unset, their phase null and unset.

// "Vek_Get_Nb_efforts_etat_limite_sollicitations : Cas impossible 1" (no load
// set), "... 2" (i above the count). The number of efforts of limit state i of
// that type (compared blank-padded) and phase.
int vek_get_nb_efforts_etat_limite_sollicitations(std::string_view nom_section, std::string_view nom_sollicitations,
                                                  int no_etat_limite, std::string_view label_effort,
                                                  std::optional<int> opt_no_phase = std::nullopt);
// "Vek_Get_efforts_etats_limites_sollicitations : Cas impossible 1" / "2".
// Copies of those efforts, unweighted, in input order (tension list
// "m_les_tensions_1").
std::vector<vek_effort> vek_get_efforts_etat_limite_sollicitations(std::string_view nom_section,
                                                                   std::string_view nom_sollicitations,
                                                                   int no_etat_limite, std::string_view label_effort,
                                                                   std::optional<int> opt_no_phase = std::nullopt);
// "Vek_Est_etat_limite_pondere : Cas impossible 1". Limit state i was
// declared already factored ("POND" in its "ETAT" line).
bool vek_est_etat_limite_pondere(std::string_view nom_section, std::string_view nom_sollicitations,
                                 int no_etat_limite);
// "Vek_Get_ponderation_efforts : Cas impossible 0" (a type not one
// character), "... 1" (no load set). (unfavourable, favourable) factors of
// the type "G", "P" or "Q": the built-in ones, each replaced by the load
// set's "POND" value where one was given.
std::array<double, 2> vek_get_ponderation_efforts(std::string_view nom_section, std::string_view nom_sollicitations,
                                                  std::string_view label_etat_limite,
                                                  std::string_view label_situation, std::string_view label_effort);
// The number of efforts the next operation returns: 2n when the two factors
// of the type differ, n when they are equal ((1, 1) in a factored limit state).
int vek_get_nb_efforts_etat_limite_sollicitations_ponderes(std::string_view nom_section,
                                                           std::string_view nom_sollicitations, int no_etat_limite,
                                                           std::string_view label_effort,
                                                           std::optional<int> opt_no_phase = std::nullopt);
// Each effort of that type ("G", "P" or "Q") and phase times its
// unfavourable factor (title suffix "_max"), then times its favourable one
// ("_min"), or once with no suffix when they are equal; tensions scaled (rho
// not); title: title, suffix, " - ", limit state, "-", situation, cut at 160.
std::vector<vek_effort> vek_get_efforts_etat_limite_sollicitations_ponderes(
    std::string_view nom_section, std::string_view nom_sollicitations, int no_etat_limite,
    std::string_view label_effort, std::optional<int> opt_no_phase = std::nullopt);

// ---- Combinations (the force triples every check and sizing solves)

// The length of the G+P list: gp + g.kG.p.kP with G and P forces, gp + p.kP
// with P only, gp + g.kG with G only, else gp (kX = 2 when the two factors of
// X differ). No G, P nor GP force: " Vek_Get_Nb_efforts_etat_limite_sollicitations_GP
// : cas impossible 1"; GP beside G or P: "... cas impossible 2".
int vek_get_nb_efforts_etat_limite_sollicitations_gp(std::string_view nom_section,
                                                      std::string_view nom_sollicitations, int no_etat_limite,
                                                      std::optional<int> opt_no_phase = std::nullopt);
// The G+P list: the GP forces as given, then for each G force, G factor, P
// force, P factor (the last fastest) fG.G + fP.P typed "GP" with the P
// tensions scaled by fP; with P only fP.P typed "P"; with G only fG.G typed
// "G" without tensions. Stops as the count, naming
// " Vek_Get_efforts_etat_limite_sollicitations_GP".
std::vector<vek_effort> vek_get_efforts_etat_limite_sollicitations_gp(std::string_view nom_section,
                                                                       std::string_view nom_sollicitations,
                                                                       int no_etat_limite,
                                                                       std::optional<int> opt_no_phase = std::nullopt);
// The length of the G+Q list: gq + g.max(q, 1).kG.kQ. No G nor GQ force:
// "Vek_Get_NB_efforts_etat_limite_sollicitations_GQ : Cas impossible".
int vek_get_nb_efforts_etat_limite_sollicitations_gq(std::string_view nom_section,
                                                      std::string_view nom_sollicitations, int no_etat_limite,
                                                      std::optional<int> opt_no_phase = std::nullopt);
// The G+Q list: the GQ forces as given, then for each G force, G factor, Q
// force (one pass without Q force when there is none), Q factor, fG.G + fQ.Q
// typed "GQ" without tensions; a G force alone thus comes once per Q factor.
// Several G forces are alternatives, never summed. No G nor GQ force:
// "Vek_Get_efforts_etat_limite_sollicitations_GQ : Cas impossible".
std::vector<vek_effort> vek_get_efforts_etat_limite_sollicitations_gq(std::string_view nom_section,
                                                                       std::string_view nom_sollicitations,
                                                                       int no_etat_limite,
                                                                       std::optional<int> opt_no_phase = std::nullopt);

// ---- Changes of axes (frame: y, z of its origin in m in the section's
// geometric frame, angle of its axes in radians; forces N, My, Mz)

// Forces given in a frame, expressed in the geometric frame.
std::array<double, 3> vek_efforts_ancien_repere(const std::array<double, 3>& efforts,
                                                const std::array<double, 3>& repere);
// Forces given in the geometric frame, expressed in a frame.
std::array<double, 3> vek_efforts_nouveau_repere(const std::array<double, 3>& efforts,
                                                 const std::array<double, 3>& repere);
// Rewrites the forces of an effort given in a zone's gross frame, or in that
// of the zones of its phase, in the load frame of the last "REPE" read
// (" Vek_Calcul_efforts_en_repere_sollicitations: cas impossible" when none
// was read). The store is left with only the zones of the effort's frame
// active: each command sets the activation it needs.
void vek_calcul_efforts_en_repere_sollicitations(std::string_view nom_section, vek_effort& l_effort);
