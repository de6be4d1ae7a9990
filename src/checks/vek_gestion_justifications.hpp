// The checks of a section ("JUST"): the equilibrium of a section under one
// force triple with its report, the per-zone strain and stress tables, the
// coating-zone and pivot C checks, the interaction diagram drawn inside a
// check, and the command with its reinforced-concrete check.
//
// Sources, one per concern: _equilibre.cpp (equilibrium and its report),
// _tables.cpp (zone tables and neutral axis), _enrobage_pivot.cpp (coating
// zone and pivot C), _diagramme.cpp (diagram inside a check), _commande.cpp
// ("JUST" and the dispatch of one load set), _ba.cpp (reinforced-concrete
// check), _bp.cpp (prestressed checks without phases; their tensioning,
// grouting and permanent-state steps are vek_etapes_precontrainte),
// _ba_phasees.cpp and _bp_phasees.cpp (the checks by construction phases, on
// the tree of vek_arbre_etats). Calls the command reader, the containers, the
// mechanics store, the note writer and drawings, the materials, the section
// model and the loads.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checks/vek_etapes_precontrainte.hpp"
#include "loads/vek_classe_effort.hpp"
#include "mechanics/store/sc2_matrice.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"
#include "section/vek_gestion_zone.hpp"

// A strain plane (Ex, Ry, Rz) or a force triple (N, My, Mz), load frame.
using vek_triplet = std::array<double, 3>;
// The triple (N, My, Mz) of a force.
inline vek_triplet vek_triplet_effort(const vek_effort& e) { return {e.m_n, e.m_my, e.m_mz}; }
// Two triples added term by term.
inline vek_triplet vek_somme_triplets(const vek_triplet& a, const vek_triplet& b) {
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
// A force of a diagram: the defaults of a force but for its triple.
inline vek_effort vek_effort_triplet(const vek_triplet& t) {
  vek_effort e;
  e.m_n = t[0];
  e.m_my = t[1];
  e.m_mz = t[2];
  return e;
}
// A 32-character label of a design situation or a limit state.
using vek_label_32 = chaine<vek_par_lg_nom>;

// ---------------------------------------------------------------------------
// Module state, set by "JUST" for the checks of its load sets.

// The options of the diagrams, put back to their defaults when each "JUST"
// starts: nothing of them carries over to the next command.
// An interaction diagram closes each limit state of the checks ("INTE").
extern bool mod_glo_afficher_interactions;
// The component held fixed in the diagrams: "N", "MY" or "MZ" ("MZ" by default).
extern chaine<4> mod_glo_composante_fixee;
// Its value (0 by default).
extern double mod_glo_valeur_fixee;
// The load set under check is given in the gross section's principal frame;
// set for each load set before its check.
extern bool mod_glo_sollicitation_en_repere_brut;
// The load set under check is divided into construction phases (the strains
// of its equilibria are the increments of the current phase), and its
// tendons are pre-tensioned: the footnotes of the note that apply. Set with
// the frame.
extern bool mod_glo_sollicitation_phasee;
extern bool mod_glo_sollicitation_pretendue;
// Diagrams drawn inside checks so far in the run; numbers their files. It
// carries over from one command to the next, so that no two diagrams of a
// run share a file name.
extern int mod_glo_no_diagramme;

// Every equilibrium of a check writes its report (those of the sizing do
// not); the diagrams of the checks are computed with bounded laws whatever
// "DEFO" says.
inline constexpr bool vek_editer_justification = true;
inline constexpr bool vek_bornes_diagramme = true;
// Length of the title of a variable force's equilibrium in the checks by
// construction phases: the permanent title, " + ", the variable title.
inline constexpr std::size_t vek_lg_titre_efforts_phases = 320;

// Font texts of a verdict in the HTML note: bold, green for an equilibrium,
// red for a failure.
inline constexpr std::string_view vek_font_verdict_reussi_av = "<b style='color:green;'>";
inline constexpr std::string_view vek_font_verdict_echec_av = "<b style='color:red;'>";
inline constexpr std::string_view vek_font_verdict_ap = "</b>";

// The remark written before each combined force of the return to state 0
// under "OPTI" "RETO" "INST" (100 characters).
inline constexpr std::string_view vek_note_retour_etat_0_instantane =
    " Attention : En BP l'\xE9" "tape qui suit le retour \xE0 l'etat 0 est 'EN SERVICE' : Charges de courte dur\xE9" "e ";

// ---------------------------------------------------------------------------
// Equilibrium under one force triple (vek_gestion_justifications_equilibre.cpp)

// Brings the active zones of the section into equilibrium under the forces
// (N, My, Mz) for the limit-state number; deform_section receives the plane
// the store reached, justifiee whether it is an equilibrium within the strain
// bounds. With `editer`, the block of the force goes to the note (title, the
// comment lines, situation, limit state, frame, forces, verdict and, on an
// equilibrium, the strain plane and the zone tables) and its verdict line to
// the console; a failed equilibrium writes its console line in every case.
// Returns what the equilibrium reached (justifiee: `equilibre`). A section
// the store refuses to integrate (a zone active inside an inactive one) is the
// command error "Equilibre impossible sous : <title> : <reason>" with the
// store's lines (erco), `non_equilibre`, justifiee false.
vek_issue_equilibre vek_solliciter_section(const vek_nom_32& nom_section, const vek_label_32& label_situation,
                                           const vek_label_32& label_etat_limite, std::string_view titre_efforts,
                                           bool controle_bornes, int num_section_sc2, int num_etat_lim_sc2,
                                           const vek_triplet& efforts_section, bool editer, vek_triplet& deform_section,
                                           bool& justifiee, bool& erco,
                                           const std::vector<std::string>* opt_commentaires = nullptr);

// ---------------------------------------------------------------------------
// Per-zone strain and stress tables (vek_gestion_justifications_tables.cpp)

// Every zone of the section in the order of its flat zone list, each to the
// writer of its kind (hollows and ducts write nothing).
void vek_editer_deformations_contraintes_section(const vek_nom_32& nom_section, int num_section_sc2,
                                                 int num_etat_lim_sc2, const vek_triplet& deform_section);
// An outline or a reinforcement zone: law bounds, the total plane and neutral
// axis of an outline, the strain and stress at each point.
void vek_editer_deformations_contraintes_zone(const vek_nom_32& nom_zone, const vek_zone& pt_zone,
                                              int num_section_sc2, int num_zone_sc2, int num_etat_lim_sc2,
                                              const vek_triplet& deform_section);
// A structural-steel zone, through the store zone of its first plate.
void vek_editer_deformations_contraintes_zone_charpente(const vek_nom_32& nom_zone,
                                                        const vek_charpente& pt_zone_charpente, int num_section_sc2,
                                                        int num_etat_lim_sc2, const vek_triplet& deform_section);
// A tendon group: one row per active tendon.
void vek_editer_deformations_contraintes_zone_precontrainte(const vek_nom_32& nom_zone,
                                                            const vek_precontrainte& pt_zone_precontrainte,
                                                            int num_section_sc2, int num_etat_lim_sc2,
                                                            const vek_triplet& deform_section);
// The neutral axis of the plane deform_section + deformee_zone, in the
// section's own axes.
void vek_editer_axe_neutre(int num_section_sc2, const vek_triplet& deformee_zone, const vek_triplet& deform_section);

// ---------------------------------------------------------------------------
// Coating-zone and pivot C checks (vek_gestion_justifications_enrobage_pivot.cpp)

// The concrete around one grouted tendon under a serviceability limit state
// ("ELS_CAR", "ELS_FRE", "ELS_QP"): at ten points on the coating circle the
// stress of the uncracked concrete (the law's compression branch carried on
// linearly into tension) must not be a tension beyond the situation's
// coefficient times fctm(t): sigma >= -k fctm(t). A point of the circle in
// the concrete of an outline active in the store (the tendon's own, or
// another one cast against it) is checked where it lies, with that
// outline's law and limit (a bullet counts the points checked in another
// outline); a point outside all of it (beyond the outlines, in a hollow or a
// duct, in an outline not active) stands for the concrete's edge in its
// direction: the point where its ray from the tendon leaves the concrete is
// checked in its place, and a bullet says how many were; a direction whose
// ray meets no concrete is not checked, nor a point in a concrete without a
// coating limit (a bullet each says how many), and a coating zone with no
// point checked is not justified (a bullet says so). A point whose strain
// passes a bound of the law exceeds the law's limit (its strain and the
// bound). `justifie` is only ever set to false; each failing point writes
// its bullets into the caller's open list. Returns whether the zone was
// checked: a tendon the check does not apply to (external, in a concrete not
// prestressed, in a material of user laws, or without a coating limit under
// the combination) gets one bullet saying so and why, and false.
bool vek_justifier_zone_enrobage_precontrainte(const vek_nom_32& nom_section, const vek_nom_32& nom_cable,
                                               int num_section_sc2, int num_zone_cable_sc2, int num_etat_lim_sc2,
                                               const vek_label_32& label_situation,
                                               const vek_label_32& label_etat_limite,
                                               const vek_triplet& deform_section, bool& justifie);
// Pivot C: for each concrete outline, the strain at the gross centroid must not
// exceed the peak strain of the concrete's ultimate law, on the plane of the
// equilibrium whose outcome is `issue` (a plane beyond the strain bounds is
// checked too). Without equilibrium (`non_equilibre`, `non_determine`) there
// is no plane: each outline is reported "non verifie", without strains.
void vek_justifier_pivot_c(const vek_nom_32& nom_section, int num_section_sc2, const vek_label_32& label_situation,
                           const vek_triplet& deform_section,
                           vek_issue_equilibre issue = vek_issue_equilibre::equilibre);

// ---------------------------------------------------------------------------
// Interaction diagram inside a check (vek_gestion_justifications_diagramme.cpp)

// The diagram of the section as the check left it in the store (active zones,
// tendons, load frame), in the plane of mod_glo_composante_fixee at
// mod_glo_valeur_fixee, with each force of list 1 (plus each of list 2 when
// given) as a red cross E1, E2, ... (a diamond for a force whose fixed
// component is not the diagram's: its legend row and a bullet say so, and
// name the value to draw the diagram at); its legend shows the isostatic
// prestress of the tendons (opt_les_tensions: the stress each carries) when
// list 2 is given. A diagram the store cannot build is only said, in one line
// (vek_signaler_diagramme_non_trace).
//
// A prestressed check draws one diagram per permanent state (G + P), each
// with the tendons of that state and the forces checked on it: the permanent
// force as list 1, the variable forces as list 2, and opt_etat_permanent,
// whose number ends the diagram's title and file name ("Etat permanent 2")
// and whose title the diagram's bullets and legend give.
struct vek_etat_permanent_diagramme {
  int numero = 0;     // its rank among the permanent states of the limit state
  std::string titre;  // the title of its permanent force (its chain of states by phases)
};
void vek_afficher_interactions(bool controle_bornes, const vek_nom_32& nom_section,
                               const vek_label_32& label_situation, const vek_label_32& label_etat_limite,
                               int num_section_sc2, int num_etat_lim_sc2, const std::vector<vek_effort>& les_efforts_1,
                               const std::vector<vek_effort>* opt_les_efforts_2 = nullptr,
                               const std::vector<double>* opt_les_tensions = nullptr,
                               const std::vector<int>* opt_les_zones_cables = nullptr,
                               std::optional<bool> opt_prec_iso_incluse = std::nullopt,
                               const vek_etat_permanent_diagramme* opt_etat_permanent = nullptr);
// A diagram asked for and not drawn (the store could not build it, or the
// state it belongs to is not in equilibrium): one line on the console, in
// the error file and in the note, "Attention : Diagramme d'interactions non
// trace - " + the diagram's title (its permanent state's when given) + " : "
// + raison.
void vek_signaler_diagramme_non_trace(const vek_nom_32& nom_section, const vek_label_32& label_situation,
                                      const vek_label_32& label_etat_limite, std::string_view raison,
                                      const vek_etat_permanent_diagramme* opt_etat_permanent = nullptr);
// After a walk of states by construction phases stopped by the state titled
// titre_etat (trimmed), out of equilibrium: the diagrams of the states of the
// last phase from it on are not drawn, as the states after it are not built.
void vek_signaler_diagrammes_phases_non_traces(const vek_nom_32& nom_section, const vek_label_32& label_situation,
                                               const vek_label_32& label_etat_limite, std::string_view titre_etat);
// The distance from the force point (x, y) to the closed polygon of a diagram
// (yz_points: row 0 abscissae, row 1 ordinates, one column per point of the
// boundary; the nearest point of its sides, the last point joined to the
// first), negative when the force point lies inside the polygon
// (the force can be carried), positive outside; the ratio (s - d) / s of a
// force of size s is then above 1 inside and below 1 outside.
double vek_distance_signee_diagramme(double x, double y, const sc2_matrice& yz_points);

// ---------------------------------------------------------------------------
// The "JUST" command and the checks of one load set
// (vek_gestion_justifications_commande.cpp, _ba.cpp)

// Handler of "JUST": the section, then "DEFO", "PIVO", "INTE" and "SOLL" in any
// order up to "FIN_JUST"; each "SOLL" checks its load set at once.
void vek_traiter_justifications(bool& erco);
// The checks of one load set below end at the first command error they make
// (erco: a value the store refuses, an external tendon given a grouting
// coefficient, a permanent state the moduli cannot give).
//
// The prestressed check of one load set: activation, load frame, then per
// limit state the method line and the check of the method in force.
void vek_justifier_sollicitations_bp(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                     bool controle_bornes, bool pivot_c_justifie, bool& erco);
// The reinforced-concrete check of a load set without phases.
void vek_justifier_sollicitations_ba(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                     bool controle_bornes, bool pivot_c_justifie, bool& erco);
// The checks by construction phases (_ba_phasees.cpp, _bp_phasees.cpp): per
// limit state the tree of states of vek_arbre_etats, one state per permanent
// force of a phase on each state of the phase before; a state whose phase
// shares a zone with its father's continues its chain under the cumulated
// force, keeping the strains; any other starts afresh. A failed permanent
// equilibrium ends the limit state.
//
// Reinforced concrete: the weighted G forces; the zones' strains kept in a
// table; then the G+Q forces, pivot C after each one (on the plane found,
// within the strain bounds or beyond them; reported not checked without
// equilibrium), and one diagram per state of the last phase.
void vek_justifier_sollicitations_ba_phasees(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                             bool controle_bornes, bool pivot_c_justifie, bool& erco);
// Prestressed, return to state 0: the G+P forces of each phase tensioned and
// solved in the permanent pair, grouted, the permanent state of their
// tendons, the state stored; the weighted Q forces solved in the final pair
// with the coating zones of every tendon grouted so far and pivot C; the
// states stored in the store as 1, 2, ... and all removed at the end.
void vek_justifier_sollicitations_bp_etat_0_phasees(const vek_nom_32& nom_section,
                                                    const vek_nom_32& nom_sollicitations, bool controle_bornes,
                                                    bool pivot_c_justifie, int no_etat_limite, bool& erco);
// Prestressed, weighted laws: the same walk in the load set's own pair, the
// tendons grouted with their own coefficients, the strains added to the zones
// before each state is stored.
void vek_justifier_sollicitations_bp_ec_phasees(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                                bool controle_bornes, bool pivot_c_justifie, int no_etat_limite,
                                                bool& erco);

// The load frame of the load set fixed in the store for the equilibria of
// the section (a gross frame is taken on the zones active in the store now).
void vek_fixer_repere_sollicitations(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                     int num_section_sc2);
// The section made ready for the checks of a load set: the whole section
// active, then the load set's frame fixed; gives its store number.
int vek_ouvrir_section_justification(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations);

// Steps every check of a limit state shares:
// every material of the section defines the limit state in the situation,
// else the command error "Justification impossible - ..." and the stop of the run;
void vek_justifier_limite_etat_materiaux(const vek_nom_32& nom_section, const vek_label_32& label_situation,
                                         const vek_label_32& label_etat_limite);
// a line of blanks (or the record ligne_avant: "" gives an empty line) and
// " Etat limite : ... - situation:..." on the console (the sizing writes them
// too);
void vek_ecrire_etat_limite_console(const vek_label_32& label_situation, const vek_label_32& label_etat_limite,
                                    std::string_view ligne_avant = "  ");
// those lines, and the same text as a level-3 title;
void vek_ecrire_etat_limite_justification(const vek_label_32& label_situation, const vek_label_32& label_etat_limite,
                                          std::string_view ligne_avant = "  ");
// "ELU_DURABLE" or "ELU_ACCIDENT" (pivot C is checked on them).
bool vek_est_etat_limite_ultime(const vek_label_32& label_etat_limite);
// "ELS_CAR", "ELS_FRE" or "ELS_QP" (the coating zones of grouted tendons are
// checked on them; the uncracked variants are not).
bool vek_est_etat_limite_enrobage(const vek_label_32& label_etat_limite);
// A serviceability limit state ("ELS_..."): the cracked ones above and their
// uncracked variants "..._NF", after whose combinations the note says what
// became of the coating zones.
bool vek_est_etat_limite_service(const vek_label_32& label_etat_limite);

// ---------------------------------------------------------------------------
// Prestressed checks of a load set without phases (vek_gestion_justifications_bp.cpp)
//
// One limit state of the load set: for each permanent force (G+P after
// post-tensioning, weighted P after pre-tensioning) the section is activated
// without its tendons, the force's tendons are tensioned, the permanent
// equilibrium is solved and the tendons with a coefficient are grouted at
// its plane; then each variable force (weighted Q, or G+Q) is solved on top,
// each combination checked by vek_justifier_etat_precontraint. A limit state
// without a variable force checks each permanent state itself, once: its
// block is headed as the permanent state without a variable action
// (vek_titre_etat_permanent_sans_variable) and its plane is the one checked.
// With "INTE", one diagram per permanent force in equilibrium. A permanent
// force out of equilibrium gets nothing more. A pair of labels that some
// material does not define stops the run ("Justification impossible - ...").

// By the return to state 0: the permanent step in ("EXPLOITATION_INFINIE",
// "ELU_DURABLE") for an accidental or seismic limit state, the final step in
// "EXPLOITATION_SERVICE" for an infinite-service one under "RETO" "INST"
// (each combined force then preceded by the note on short-term loads); the
// tendons grouted with rho 1, then their permanent state computed material by
// material with the modular ratio of the final step. The heading comes before
// the material tests.
void vek_justifier_sollicitations_bp_etat_0(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                            bool controle_bornes, bool pivot_c_justifie, int no_etat_limite,
                                            bool& erco);
// By the weighted-law method: every step in the load set's own pair, each
// tendon grouted with its own coefficient, no permanent state. The heading
// follows the material test.
void vek_justifier_sollicitations_bp_ec(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                        bool controle_bornes, bool pivot_c_justifie, int no_etat_limite, bool& erco);

// How the coating-zone block ends when every zone checked is justified: by
// the return to state 0 a bullet "Resultat : ..." (accented), by the
// weighted-law method the same bullet without "Resultat : ". The other
// outcomes (some zone not justified, no zone checked) have their
// "Resultat : " bullet by either method.
enum class vek_synthese_enrobage { avec_resultat, succes_seul };
// The coating zones of the tendons of the lists under the plane of a
// justified equilibrium of a serviceability limit state: the level-3 title
// "Justification zone d'enrobage des cables injectes", a bullet list holding
// the failures of each grouted tendon (a coefficient above 0) and the
// summary, and the summary's console line. The tendons not grouted ("INJE"
// absent or 0) get one bullet naming them; on an uncracked state
// ("..._NF") one bullet says the zones are checked on its cracked state. A
// combination where no zone was checked says so ("Aucune zone ... verifiee"),
// never that every zone is justified.
void vek_justifier_zones_enrobage_cables(const vek_nom_32& nom_section, int num_section_sc2,
                                         const vek_paire_etat_limite& paire,
                                         std::span<const vek_nom_32> les_noms_cables,
                                         std::span<const int> les_zones_cables, std::span<const double> les_rhos,
                                         const vek_triplet& deform_section, vek_synthese_enrobage synthese);
// The title of the block and verdict of a permanent state without a
// variable force, the state checked: trimmed titre_p + " - Etat permanent
// sans action variable", cut to `longueur` characters or padded with blanks.
std::string vek_titre_etat_permanent_sans_variable(std::string_view titre_p, std::size_t longueur);
// What follows the equilibrium of a prestressed state checked (a permanent
// force with a variable force on top, or a permanent state without a
// variable force) in the pair of that equilibrium, whose outcome is `issue`
// and plane deform_section: on a serviceability limit state, for an
// equilibrium within the strain bounds with tendons in the lists, the
// coating-zone block of those tendons (vek_justifier_zones_enrobage_cables,
// ending as the method does); on an ultimate limit state, with
// `pivot_c_justifie`, pivot C (vek_justifier_pivot_c, on a plane beyond the
// strain bounds too, reported not checked without equilibrium).
void vek_justifier_etat_precontraint(const vek_nom_32& nom_section, int num_section_sc2,
                                     const vek_paire_etat_limite& paire, bool pivot_c_justifie,
                                     vek_methode_precontrainte methode, std::span<const vek_nom_32> les_noms_cables,
                                     std::span<const int> les_zones_cables, std::span<const double> les_rhos,
                                     const vek_triplet& deform_section, vek_issue_equilibre issue);
