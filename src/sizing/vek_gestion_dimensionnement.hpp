// Reinforcement sizing ("DIME"): the command and its iteration loop, the one
// sizing run of a load set through the store's optimiser with its listing,
// the reinforced-concrete sizing, the fill records and their envelope, and
// the application of the envelope to the explicit and automatic bars.
//
// Sources, one per step: _commande.cpp (the command, the iteration loop),
// _section.cpp (the sizing run and its listing), _ba.cpp (reinforced
// concrete), _bp.cpp (the prestressed passes without phases and the parts
// the phased passes share with them), _precontrainte.cpp (the passes by
// construction phases), _remplissages.cpp (fill records, change of steel,
// envelope), _application.cpp (explicit and automatic reinforcement at
// "FIN_DIME"). Calls the command reader, the containers, the mechanics store,
// the note writer, the materials, the section model, the loads and the
// prestressing steps of the checks.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checks/vek_arbre_etats.hpp"
#include "checks/vek_etapes_precontrainte.hpp"
#include "containers/uef_classe_vector.hpp"
#include "loads/vek_classe_effort.hpp"
#include "mechanics/store/sc2_matrice.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"
#include "section/vek_gestion_zone.hpp"

// A 32-character label of a design situation or a limit state.
using vek_label_dim = chaine<vek_par_lg_nom>;
// The title of a load case in the sizing's arrays: the force title followed by blanks.
inline constexpr int vek_par_lg_titre_effort_dim = 240;
using vek_titre_effort_dim = chaine<vek_par_lg_titre_effort_dim>;

// Outcome of the sizing of one load set.
inline constexpr int vek_par_dimensionnement_reussi = 1;      // fills found
inline constexpr int vek_par_dimensionnement_en_echec = 2;    // no fill found
inline constexpr int vek_par_dimensionnement_non_optimal = 3;  // fills found, not optimal

// A permanent state of a prestressed or phased pass whose equilibrium failed
// (no sizing run then): how (a plane beyond the strain bounds, or none), the
// title of its permanent force and, in a pass by construction phases, the
// title of its phase.
struct vek_etat_permanent_en_echec {
  vek_issue_equilibre issue = vek_issue_equilibre::non_equilibre;
  std::string titre_etat;
  std::string titre_phase;
  // More of the sizeable bars would let the state hold
  // (vek_aciers_portent_etat_permanent); when they would not, the concrete
  // cannot carry the state's compression.
  bool aciers_utiles = true;
};

// A load case (or a permanent state) without equilibrium within the strain
// bounds: its title, and what its search reached (`non_equilibre`, or
// `non_determine`: neither an equilibrium nor its absence is shown).
struct vek_cas_sans_equilibre {
  std::string titre;
  vek_issue_equilibre issue = vek_issue_equilibre::non_equilibre;
};

// A load case that the bars of the last pass do not carry in the final check
// of the iteration loop: its title, the pass whose bars were checked, and
// what its search reached.
struct vek_cas_non_porte {
  std::string titre;
  int passe = 0;
  vek_issue_equilibre issue = vek_issue_equilibre::non_equilibre;
};

// The status of the sizing of one load set: one of the three outcomes and,
// for a failure, why: the permanent state without equilibrium, or the load
// case the bars do not carry in the final check, or none when the sizing run
// found no fill; and the area scale of the section its last sizing run
// measured the steel against.
struct vek_statut_dimensionnement {
  int code = vek_par_dimensionnement_reussi;
  std::optional<vek_etat_permanent_en_echec> etat_sans_equilibre;
  std::optional<vek_cas_non_porte> cas_non_porte;
  // 1 for a section of 0.5 m from its middle to its farthest point, in
  // proportion to the square of its size.
  double echelle_aires = 1.0;
};

// Largest number of passes of the iteration loop when "ITER" is not given.
inline constexpr int vek_par_nb_max_iterations_defaut = 51;
// The change of steel (cm2) below which an odd pass ends the iteration loop,
// at the area scale 1, in proportion to it.
inline constexpr double vek_par_variation_acier_convergence = 1.0;
// pi / 4 in single precision, widened: the area of a bar of unit diameter.
inline constexpr double vek_par_pi_sur_4_simple = 0.7853981852531433;

// ---------------------------------------------------------------------------
// Module state of one "DIME" command (records) and of one load set's sizing
// (pass); none of it carries over to the next command
// ---------------------------------------------------------------------------

// The three fill records, vek_double elements indexed by the rank of the
// sizeable reinforcement zone; created at the start of every "DIME" command,
// destroyed at its end.
extern uef_vector vek_mod_rem_zone_dim_toutes_sollicitations;        // envelope over the load sets
extern uef_vector vek_mod_rem_zone_dim_sollicitation_ite_courante;   // last sizing run
extern uef_vector vek_mod_rem_zone_dim_sollicitation_ite_precedente;  // last measured pass
// The pass under way: 1 when the sizing of a load set starts (a
// reinforced-concrete run without passes is pass 1), then the pass of the
// iteration loop under way or last reached.
extern int dim_glo_iteration;

// ---------------------------------------------------------------------------
// The command and its iteration loop
// ---------------------------------------------------------------------------

// "DIME" section ["ITER" n] {"SOLL" load set} "FIN_DIME": sizes each load set
// at once and, at "FIN_DIME", applies the envelope of the fills of the load
// sets that succeeded to the section. A load set whose sizing failed is a
// line of the note and a command error naming it and the reason (the
// permanent state whose equilibrium failed, beyond the strain bounds or
// without equilibrium, and at the first pass that the bars planned cannot
// carry it; or the optimiser without a fill); the command goes on, and the
// flag is set after "FIN_DIME".
void vek_traiter_dimensionnement(bool& erco);

// The line of a load set whose sizing failed at pass `passe` of its loop (1
// without a loop): "Echec dimensionnement sous :" + load set + " - " + the
// reason of the status.
std::string vek_ligne_echec_dimensionnement(const vek_nom_32& nom_sollicitations,
                                            const vek_statut_dimensionnement& statut, int passe);

// The sizing of one load set: (section, load set, editer_resultats, status,
// flag of the command's errors: a value the store refuses, an external
// tendon given a grouting coefficient, a permanent state the moduli cannot
// give; the pass then ends at once, its status failed).
using vek_procedure_dimensionnement =
    std::function<void(const vek_nom_32&, const vek_nom_32&, bool, vek_statut_dimensionnement&, bool&)>;
// The change of steel of the last pass of a section, m2.
using vek_mesure_variation_acier = std::function<double(const vek_nom_32&)>;
// Puts the fills of the last measured pass of a section back into the store.
using vek_reprise_remplissages = std::function<void(const vek_nom_32&)>;
// The final check of the bars that the store holds for a load set (section,
// load set, flag of the command's errors): the first load case (or
// permanent state) that they do not carry, nothing when they carry all.
using vek_verification_dimensionnement =
    std::function<std::optional<vek_cas_sans_equilibre>(const vek_nom_32&, const vek_nom_32&, bool&)>;
// Passes that the final check may add after the loop, each checked in turn.
inline constexpr int vek_par_nb_max_passes_verification = 10;

// The iteration loop of one load set: passes 1 to nb_max_iterations (made
// odd first, the caller's value changed) of `procedure`, the first pass with
// its recall; ends on a failed pass, or on a change below 1 cm2 at an odd
// pass (times the area scale of the pass's sizing run: the same passes for
// a section of any size, its forces scaled alike), or on a command error of
// a pass (erco). Console and note lines of
// every pass; `statut` the last status.
//
// With opt_reprise (a section without prestressing), a pass after the first
// whose permanent states all found their equilibrium on the fills of the
// pass before, but from which the sizing run finds no fill, ends the loop
// with those fills: opt_reprise puts them back into the store, `statut` is
// the status of the pass before, and a note and a console line say so; with
// opt_verification those bars are then checked as below (once), and bars
// that do not carry a case fail the load set (no pass starts from them).
//
// With opt_verification, the bars the loop ends with are checked as the
// check of the load set checks them (their own permanent states and every
// case, within the strain bounds; not pivot C nor the coating zones of
// grouted tendons): a note bullet and a console line give the verdict. Bars that do not carry a case get one more pass, on the
// permanent states of those bars, checked in turn, up to
// vek_par_nb_max_passes_verification passes after the loop; bars still
// short after them, or a pass that fails, fail the load set (`statut` failed,
// the case not carried).
void vek_iterer_dimensionnement(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                int& nb_max_iterations, const vek_procedure_dimensionnement& procedure,
                                const vek_mesure_variation_acier& variation, vek_statut_dimensionnement& statut,
                                bool& erco,
                                const vek_reprise_remplissages* opt_reprise = nullptr,
                                const vek_verification_dimensionnement* opt_verification = nullptr);

// ---------------------------------------------------------------------------
// The sizing run of one load set and its listing
// ---------------------------------------------------------------------------

// The load cases of one pass, in the arrays of the sizing run: `nb_efforts`
// entries allocated at once, filled in order.
struct vek_cas_dimensionnement {
  explicit vek_cas_dimensionnement(int nb_efforts);
  std::vector<vek_label_dim> les_label_situation;
  std::vector<vek_label_dim> les_label_etat_limite;
  std::vector<vek_titre_effort_dim> les_titre_effort;
  std::vector<int> les_num_etat_lim_sc2;
  std::vector<int> les_etats_efforts;
  sc2_matrice les_efforts_section;  // 3 rows (N, My, Mz), one column per case
  // 1 when the case is the equilibrium its state holds: its state's
  // permanent force alone, in the pair of its permanent step, nothing
  // changed since that step (no permanent state of tendons after it).
  std::vector<char> les_equilibres_etats;
  int nu_effort = 0;                // cases filled so far
};

// Fills the next case: its section state, the pair of labels and number of
// its final step, its title (cut or padded to 240), its forces and whether
// it is the equilibrium its state holds. A case beyond the count is the
// internal impossibility message_compte.
void vek_ajouter_cas_dimensionnement(vek_cas_dimensionnement& cas, int no_etat, const vek_paire_etat_limite& finale,
                                     std::string_view titre, const std::array<double, 3>& efforts,
                                     std::string_view message_compte, bool equilibre_etat = false);

// Recalls the load cases (every entry of the arrays) when editer_resultats,
// sizes the section's sizeable zones for all of them in one run of the
// store's optimiser (from each case's section state, forces in the load frame
// fixed in the store), reports a failure (note and console) and lists the
// fills found; `statut` one of the three outcomes. A refusal of the store
// other than the optimiser's failures is a command error (erco), status failed.
void vek_dimensionner_section(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                              int num_section_sc2, const vek_cas_dimensionnement& cas, bool editer_resultats,
                              vek_statut_dimensionnement& statut, bool& erco);
// The steel area of every sizeable reinforcement zone after a sizing run, in
// the note, and its fill in the record of the current pass.
void vek_lister_aciers_dimensionnes(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                    int num_section_sc2);
// Each load case solved from its section state on the fills the store holds,
// within the strain bounds of the laws, as a check solves it: the first case
// without such an equilibrium, nothing when every case has one. A case that
// is the equilibrium its state holds was solved, within the bounds, by the
// permanent step that built the state: it is not solved
// again (from the state it would only add rounding at a bound).
std::optional<vek_cas_sans_equilibre> vek_premier_cas_sans_equilibre(int num_section_sc2,
                                                                    const vek_cas_dimensionnement& cas);
// The same for the cases from `premier` (from 0) on, each solved on the
// section as it stands (the state they belong to, just built).
std::optional<vek_cas_sans_equilibre> vek_premier_cas_sans_equilibre_etat_courant(int num_section_sc2,
                                                                                 const vek_cas_dimensionnement& cas,
                                                                                 int premier);

// ---------------------------------------------------------------------------
// The sizing procedures of one load set
// ---------------------------------------------------------------------------

// Reinforced concrete, load set not phased: every G+Q force of every limit
// state, in one sizing run from the buffer state.
void vek_dimensionner_ba(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations, bool editer_resultats,
                         vek_statut_dimensionnement& statut, bool& erco);
// One pass of the prestressed sizing of a load set without phases
// (vek_gestion_dimensionnement_bp.cpp). For every permanent force of every
// limit state (G+P after post-tensioning, weighted P after pre-tensioning),
// in that order: the section active without its tendons, the force's tendons
// tensioned, the permanent equilibrium solved without strain bounds and
// without note, the tendons with a coefficient grouted at its plane and the
// whole state of the zones stored as section state 1, 2, 3 ...; each variable
// force added to it (weighted Q, or G+Q) is a load case of that state, titled
// "permanent-variable" (cut at 240), or the force alone when there is none.
// All the cases go to one sizing run, then the states are deleted. A failed
// permanent equilibrium (its console line) ends the collection: status 2,
// no sizing run. The tendons taken at their elastic strain (their tension
// beyond their law) are reported by the first pass (editer_resultats)
// only. A limit state that some material does not define stops the
// run ("Dimensionnement impossible - ..."); so does a limit state without
// permanent force (an internal impossibility naming the procedure).
//
// By the return to state 0: the console line of each limit state, the
// permanent step in ("EXPLOITATION_INFINIE", "ELU_DURABLE") for an accidental
// or seismic one, the final step (moduli and cases) in "EXPLOITATION_SERVICE"
// for an infinite-service one under "RETO" "INST"; the grouted tendons marked
// (rho 1), then the permanent state of the tendons material by material.
void vek_dimensionner_bp_etat_0(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                bool editer_resultats, vek_statut_dimensionnement& statut, bool& erco);
// By the weighted-law method: every step in the load set's own pair, each
// tendon grouted with its own coefficient; nothing written of its own.
void vek_dimensionner_bp_ec(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                            bool editer_resultats, vek_statut_dimensionnement& statut, bool& erco);
// One pass of the sizing of a phased load set, on a prestressed section or
// not (vek_gestion_dimensionnement_precontrainte.cpp): per limit state the
// tree of states of its phases (every permanent force of phase 1 opens a
// state, every permanent force of phase k a state on each state of phase
// k - 1), numbered 1, 2, 3 ... across the limit states. Each state: its
// phase's zones activated afresh (phase 1, or no zone shared with its
// father's phase: solved under its own force) or over the stored states of
// its father's chain (solved under the force cumulated from the root), the
// tendons of its force tensioned, the permanent equilibrium solved without
// strain bounds and without note, the tendons with a coefficient grouted, the
// plane added to the zones' own strains and the whole stored as a section
// state; each variable force of the phase added to the state's force is a
// load case of that state, or the state's force alone when there is none.
// Permanent forces: the G+P forces on a prestressed section, the weighted G
// forces on another; variable forces: the weighted Q forces. All the cases go
// to one sizing run, then every state is deleted. A failed permanent
// equilibrium ends the walk: status 2, no sizing run. As without phases, the
// tendons taken at their elastic strain are reported by the first pass only.
//
// By the return to state 0 the pairs of labels of the steps are those of the
// pass without phases, the grouted tendons are marked and the permanent state
// of the tendons computed; the console lines of the walk follow a line of
// blanks. By the weighted-law method every step is in the load set's own
// pair, each tendon grouted with its own coefficient; the new states, recalls
// and variable forces follow an empty line.
void vek_dimensionner_phasage_bp_etat_0(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                        bool editer_resultats, vek_statut_dimensionnement& statut, bool& erco);
void vek_dimensionner_phasage_bp_ec(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                    bool editer_resultats, vek_statut_dimensionnement& statut, bool& erco);

// ---------------------------------------------------------------------------
// The parts of a prestressed pass (vek_gestion_dimensionnement_bp.cpp), also
// for the passes by construction phases
// ---------------------------------------------------------------------------

// The cases of a permanent force stored as section state no_etat: the force
// plus each variable force, its title joined to the variable's by "-", or
// the force alone under its own title when there is no variable force (the
// equilibrium of the state when equilibre_etat).
// Whether more of the sizeable bars would let a permanent state hold that
// failed its check: its forces (`efforts`, limit state num_etat_lim_sc2)
// solved from the zero plane as the check solved them (within the strain
// bounds of the laws when controle_bornes), on the section as its permanent
// step left it (tendons tensioned), every sizeable bar zone given a hundred
// times the steel of its bars as planned (or as the last pass left them, when
// more); the fills are put back. Bars that carry no compression cannot
// relieve a state whose concrete is over-compressed (by a prestress): they
// then change nothing.
bool vek_aciers_portent_etat_permanent(const vek_nom_32& nom_section, int num_section_sc2, int num_etat_lim_sc2,
                                       const vek_triplet& efforts, bool controle_bornes);

void vek_ajouter_cas_effort_permanent(vek_cas_dimensionnement& cas, int no_etat, const vek_paire_etat_limite& finale,
                                      const vek_effort& effort_p, const std::vector<vek_effort>& les_efforts_q_ou_gq,
                                      std::string_view message_compte, bool equilibre_etat = false);

// How a pass builds its permanent states: as the passes do (without the
// strain bounds), or, for the final check, within the strain bounds as the
// check of the load set solves them; whether the tendons taken at their
// elastic strain are reported (the first pass of a load set); and, for the
// final check of a phased load set, whether the cases of each state are
// solved as the check solves them, within the strain bounds, right after its
// permanent step (before its plane is carried into the zones).
struct vek_options_preparation {
  bool controle_bornes = false;
  bool signaler_plafonnes = false;
  bool verifier_cas = false;
};

// What one pass of a load set without phases hands to its sizing run: the
// cases, the section states 1 to no_etat_section stored in the store, and
// whether every permanent equilibrium held (else the permanent force whose
// equilibrium failed, and how).
struct vek_passe_precontrainte {
  int num_section_sc2 = 0;
  int no_etat_section = 0;
  bool justification_globale_sous_gp = true;
  vek_etat_permanent_en_echec etat_sans_equilibre;
  vek_cas_dimensionnement cas{0};
};
// Everything of the pass before its sizing run (the states stay in the
// store); after a command error (erco) nothing more, justification_globale_sous_gp false.
vek_passe_precontrainte vek_preparer_dimensionnement_bp(vek_methode_precontrainte methode,
                                                        const vek_nom_32& nom_section,
                                                        const vek_nom_32& nom_sollicitations, bool& erco,
                                                        const vek_options_preparation& options = {});
// A case of a permanent force alone is the equilibrium its state holds when
// it is solved in the pair of the permanent step and no permanent state of
// tendons (by the return to state 0, for a force with tensions) follows
// that step.
bool vek_equilibre_etat(vek_methode_precontrainte methode, const vek_paires_retour_etat_0& paires,
                        const vek_effort& effort_p);
// Deletes the section states 1 to no_etat_section, in increasing order.
void vek_supprimer_etats_dimensionnement(int num_section_sc2, int no_etat_section);
// The final check of the bars of a load set without phases: the permanent
// states of a pass built on them within the strain bounds, then every case
// solved from its state within the strain bounds, as the check of the load
// set solves them; the first permanent force or case they do not carry
// (nothing after a command error, erco).
std::optional<vek_cas_sans_equilibre> vek_verifier_dimensionnement_bp(vek_methode_precontrainte methode,
                                                                      const vek_nom_32& nom_section,
                                                                      const vek_nom_32& nom_sollicitations,
                                                                      bool& erco);

// What one pass of a phased load set hands to its sizing run: the cases, the
// trees of states of its limit states (in order; the states they marked as
// stored are in the store), and whether every permanent equilibrium held
// (else the state whose equilibrium failed, its phase, and how, or, with
// verifier_cas, the first case without equilibrium).
struct vek_passe_phasage {
  int num_section_sc2 = 0;
  bool justification_globale_sous_gp = true;
  vek_etat_permanent_en_echec etat_sans_equilibre;
  std::optional<vek_cas_sans_equilibre> cas_sans_equilibre;
  vek_cas_dimensionnement cas{0};
  std::vector<vek_arbre_etats> arbres;
};
// Everything of the phased pass before its sizing run (the states stay in
// the store); after a command error (erco) nothing more, justification_globale_sous_gp false.
vek_passe_phasage vek_preparer_dimensionnement_phasage(vek_methode_precontrainte methode,
                                                       const vek_nom_32& nom_section,
                                                       const vek_nom_32& nom_sollicitations, bool& erco,
                                                       const vek_options_preparation& options = {});
// Deletes every state the trees stored, in increasing order.
void vek_supprimer_etats_phasage(vek_passe_phasage& passe);
// The final check of the bars of a phased load set: the trees of states of
// a pass built on them, each state within the strain bounds and its cases
// solved within the strain bounds right after it, as the check of the load
// set solves them; the first state (its force and phase: "G - phase :
// Service") or case they do not carry (nothing after a command error, erco).
std::optional<vek_cas_sans_equilibre> vek_verifier_dimensionnement_phasage(vek_methode_precontrainte methode,
                                                                           const vek_nom_32& nom_section,
                                                                           const vek_nom_32& nom_sollicitations,
                                                                           bool& erco);

// ---------------------------------------------------------------------------
// Fill records and envelope
// ---------------------------------------------------------------------------

// The sizeable reinforcement zones of the section, in the order of its list
// of all zones (rank k at index k - 1): reinforcement zones of that exact
// class whose store flag says sizeable. Borrowed references to run-long zones.
std::vector<vek_ferraillage*> vek_zones_dimensionnables(const vek_nom_32& nom_section, int num_section_sc2);
// The material parameter (the area of one position, m2) and the number of
// points of a store zone.
void vek_lire_matiere_points_zone(int num_section_sc2, int num_zone_sc2, double& p_matiere, int& nb_points);
// Element k of a fill record takes the fill c: replaced, or appended when the
// record holds fewer than k elements (the zones come in rank order).
void vek_ranger_remplissage(uef_vector& record, int k, double c);

// Euclidean norm, over the sizeable zones, of the change of steel area (m2)
// since the previous pass; the previous-pass record takes the current fills.
double vek_variation_quantite_acier(const vek_nom_32& nom_section);
// Folds the fills the store holds now into the envelope record (largest fill per zone).
void vek_envelopper_aciers_dimensionnes_toutes_sollicitations(const vek_nom_32& nom_section);
// Puts the fills of the previous-pass record back into the store, zone by
// zone (the record holds every sizeable zone after a measured pass).
void vek_remettre_remplissages_precedents(const vek_nom_32& nom_section);

// ---------------------------------------------------------------------------
// Applying the envelope at "FIN_DIME"
// ---------------------------------------------------------------------------

// The sizeable automatic zones of the section back to the layout the section
// gave them (positions, bar, fill 1), so that a sizing, and the bars it
// chooses, never depend on what an earlier "DIME" laid. A layout that cannot
// be laid again is a command error (erco).
void vek_retablir_ferraillages_automatiques(const vek_nom_32& nom_section, bool& erco);
// Explicit bars: each zone gets its enveloped fill in the store and its
// smallest bar diameter in the model; the note lists area and diameter.
void vek_affecter_aciers_dimensionnes(const vek_nom_32& nom_section, int num_section_sc2);
// Automatic layouts: each zone gets the smallest bar of its selections whose
// group per position ("GROU") is large enough, or more positions per layer
// of the largest; the note lists the bars and the area the zone holds, the
// spacings and the reinforcement percentage of the automatic zones. A
// layout that cannot be laid again (no point number left) is a command
// error (erco), which ends the walk.
void vek_ajuster_ferraillages_automatiques(const vek_nom_32& nom_section, int num_section_sc2,
                                           bool& reussite_ajustement_ferraillage, bool& presence_automatique,
                                           bool& erco);
// One automatic zone, holding the layout of the section
// (vek_retablir_ferraillages_automatiques), for the steel area needed (m2):
// the bar chosen, fill 1 in the store; the area placed (m2). A bar whose
// group is large enough stands on the positions, laid for the largest bar,
// and ferraillage_ajuste says whether their spacings keep the zone's limits;
// when none is, the layout of the largest bar is laid again with more
// positions per layer. When the rebuild fails (a command error, erco set)
// nothing more is done.
void vek_ajuster_ferraillage_automatique(vek_ferraillage& zone, int num_section_sc2, int num_zone_sc2,
                                         double aire_acier_necessaire, bool& ferraillage_ajuste,
                                         double& aire_acier_effective, bool& erco);

// ---------------------------------------------------------------------------
// Roundings of the note
// ---------------------------------------------------------------------------

// The smallest integer not below v; the unset integer when it does not fit.
int vek_arrondi_superieur(double v);
// Steel area of a zone, m2: fill x material parameter x points.
double vek_aire_acier_zone(double c_remplissage, double p_matiere, int nb_points);
// An area in m2 as whole cm2, rounded up.
int vek_aire_cm2(double aire_m2);
// Smallest bar diameter (mm, rounded up) giving the area c x p_matiere of one
// position: 1000 sqrt(c p / (pi/4)); 0 when the zone's area is 0.
int vek_diametre_minimal_mm(double c_remplissage, double p_matiere, int nb_points);
// Steel area (m2) of one position of an automatic zone: a group of
// cardinalite_groupe bars of the selection, n times the area of one bar.
double vek_aire_position_barres(int cardinalite_groupe, const vek_selection_acier& barre);
// Rank (from 1) of the first bar selection whose group of
// cardinalite_groupe bars reaches aire_une_position (m2); 0 when none does.
int vek_rang_selection_acier(const uef_vector& liste_selection_aciers, double aire_une_position,
                             int cardinalite_groupe);
// Positions per layer for the area needed with positions of area
// aire_position (m2, a group of bars), rounded up.
int vek_nb_points_necessaires_par_lit(double aire_acier_necessaire, int nb_lits, double aire_position);
