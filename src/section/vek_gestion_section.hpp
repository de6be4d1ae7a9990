// Sections: the "SECT" command, the section class (root of its zone tree, with
// its flat zone list, material list, main material, extents and shear
// morphology), the registry of sections numbered 1, 2, 3 in the mechanics
// store, and the lookups of a section by name. Calls the command reader, the
// containers, the mechanics store, the materials and the zone classes.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "containers/uef_classe_vector.hpp"
#include "containers/uef_utilit.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "section/vek_classe_nom.hpp"
#include "section/vek_gestion_zone.hpp"
#include "section/vek_index_points.hpp"
#include "shear/cis_classe_morphologie_section.hpp"

class vek_section final : public vek_zone_generalisee {
 public:
  vek_genre_zone genre() const override { return vek_genre_zone::section; }

  // Reads the body of "SECT" after its name, up to and including "FIN_SECT".
  void decoder_zone(bool& erco) override;
  // Refuses outlines of the section body whose concrete overlaps, then warns
  // of every point of a sub-zone lying outside its mother zone.
  void controle_section(bool& erco);
  // The warning "Attention : section S : coordonnees lues en simple precision
  // au pas de ..." when the points of the section were read in single
  // precision with a step (the largest m_pas of the points of all its zones)
  // above vek_par_pas_lu_relatif_avertissement of its size (the larger side
  // of the box of those points), where the five digits of its printed
  // characteristics may move. Console and error file; no flag.
  void avertir_precision_lue() const;
  // Reads one zone declared at section level ("CHAR", "CONT" or "PREC").
  void decoder_sous_section(const vek_mot& type_zone, bool& erco);
  // The distinct material names of the zones, in the order of the flat list.
  void lister_materiaux();
  // Names and numbers a new section.
  void initialiser_section(const vek_nom_32& nom_section);
  // The flat list: for each section-level zone, its descendants, then itself.
  void lister_zones(bool& erco);
  // The extents of every point of every zone, with the zones' margins.
  void emprise_section();
  // The section's chapter of the note with its drawing <name><n>.svg, n
  // counting the listings of the run and joined to the name as every numbered
  // drawing is (a "_" after a name ending with a digit: S1_1.svg)
  // (vek_gestion_section_edition.cpp). A block of characteristics whose area
  // or a principal inertia is not positive is a command error, and then
  // nothing is written nor counted.
  void editer_dessiner(bool& erco);
  // The wide drawing <name><n>_D.svg, which only the chapter's link shows.
  void dessiner_grand_format();

  uef_vector m_toutes_les_zones_de_la_section;   // vek_zone_generalisee_pointeur
  uef_vector m_tous_les_materiaux_de_la_section;  // vek_nom
  std::array<double, 2> m_y_min_max = {0, 0};
  std::array<double, 2> m_z_min_max = {0, 0};
  vek_nom m_nom_materiau_principal;
  cis_morphologie_section m_morphologie;
  // The points of its zones, filed for the checks of each new point.
  vek_index_points m_index_points;
};

// The registry: one handle per section, in the order of the "SECT" commands,
// and the last section number handed out in the store. Both carry over from
// one command to the next: every later command finds its sections there, and
// each new section takes the next store number.
extern uef_vector vek_mod_les_sections;
extern int vek_mod_numero_courant_section_sc2;

// Handler of "SECT".
void vek_decoder_creer_section(bool& erco);
// A zone of that name lies in the tree of these zones, at any depth: every
// zone of a section has its own name, whatever its level.
bool vek_nom_zone_pris(const uef_vector& zones, const vek_nom_32& nom);
// Handler of "EDIT" "SECT": one section by name, or every section for a word
// beginning with "TOUT"; each gets its chapter and its two drawings.
void vek_editer_dessiner_sections(bool& erco);
// Made first by every command that needs the section's characteristics, so
// that the store never meets a section that has none: with the whole section
// active, a gross area that is not positive or a principal inertia that is
// negative (points so far apart that nothing of the section is left in its
// sums) is the command error of "EDIT" "SECT" on the gross block, " Section
// S : Caracteristiques brutes : aire ou inertie negative ou nulle (Aire ...
// m2, Inertie y ... m4, Inertie z ... m4)" (its first e acute). A zero
// inertia (a flat plate across its line) is a section's. Nothing when erco
// is already set.
void vek_controler_caracteristiques_brutes(const vek_nom_32& nom_section, bool& erco);

// At "MORP": names the morphology after the section and appends to its
// contours the section's first outline and that outline's direct hollows, as
// they stand, each with its points' numbers and coordinates (a second "MORP"
// appends them again). Without an outline, the command error "Morphologie
// interdite car aucun contour n est defini" (an empty contour stays appended).
void vek_lire_contours_pour_cisaillement(const vek_nom_32& nom_section, cis_morphologie_section& la_morphologie,
                                         bool& erco);

// ---- Queries by the section's 32-character name (exact comparison)
//
// Outside "SECT" a section is reached only by its name through these queries
// (vek_gestion_section_requetes.cpp). A name that no section bears answers
// false, null or 2147483647 for the first three; every other query treats it
// as an internal impossibility (vek_assert: its message, then " ARRET
// PREMATURE : PREVENIR LE GESTIONNAIRE", exit 1), with the message given
// beside it (several name another query). Callers test a name read from the
// input with vek_existe_section first.

bool vek_existe_section(const vek_nom_32& nom_section);
// Null when no section has that name.
vek_section* vek_get_pt_section(const vek_nom_32& nom_section);
// 2147483647 when no section has that name.
int vek_get_numero_sc2_section(const vek_nom_32& nom_section);
// The section of that name; a name that no section bears is the internal
// impossibility `message` (vek_assert, exit 1).
vek_section& vek_get_section_ou_arret(const vek_nom_32& nom_section, std::string_view message);

// "VEK_Est_section_precontrainte : Cas impossible". The section holds tendons.
bool vek_est_section_precontrainte(const vek_nom_32& nom_section);
// "VEK_Get_nom_materiau_principal_section :  Cas impossible 1"; an unset main
// material (a section of tendon groups only) is "... Cas impossible 2".
vek_nom_32 vek_get_nom_materiau_principal_section(const vek_nom_32& nom_section);
// "VEK_Get_Nombre_zones_section :  Cas impossible 1". The number of zones of
// the flat zone list (every zone of the tree: for each section-level zone,
// its descendants, each before its own sub-zones, then the zone).
int vek_get_nombre_zones_section(const vek_nom_32& nom_section);
// "VEK_Get_nom_materiau_section :  Cas impossible 1". Zone no_zone (1 to the
// count) of the flat zone list; outside, the container's fatal error.
vek_zone* vek_get_pt_zone_section(const vek_nom_32& nom_section, int no_zone);
// "VEK_Get_nom_materiau_section :  Cas impossible 1". The first zone of that
// name in the flat zone list (at any depth); null when none.
vek_zone* vek_get_pt_nom_zone_section(const vek_nom_32& nom_section, const vek_nom_32& nom_zone);
// "VEK_Existe_situation_section : cas impossible 2: prevenir le gestionnaire".
// Every material of the section has that design situation (each is asked).
bool vek_existe_situation_section(const vek_nom_32& nom_section, std::string_view label_situation);
// "VEK_Existe_situation : cas impossible 2: prevenir le gestionnaire". Every
// material of the section has that limit state in that situation (each is
// asked, also after a false answer; true for a section without material).
bool vek_existe_etat_limite_situation_section(const vek_nom_32& nom_section, std::string_view label_situation,
                                              std::string_view label_etat_limite);
// "VEK_Existe_precontrainte_section : Cas impossible". A zone of that name
// and store type (1001, 1003, 1004) at section level or below.
bool vek_existe_zone_section(const vek_nom_32& nom_section, const vek_nom_32& nom_zone, int type_zone_sc2);
// "VEK_Existe_precontrainte_section : Cas impossible". A section-level zone
// of that name (any kind), or a tendon group of that name below one.
bool vek_existe_precontrainte_section(const vek_nom_32& nom_section, const vek_nom_32& nom_precontrainte);
// "VEK_Existe_cable_section : Cas impossible 1". The tendon group of that
// name holds a tendon of that number (the number of its point).
bool vek_existe_cable_section(const vek_nom_32& nom_section, const vek_nom_32& nom_precontrainte, int numero_cable);
// "VEK_Get_numero_SC2_cable_section : Cas impossible 1"; no such tendon is
// "... Cas impossible 2". The tendon's store zone number.
int vek_get_numero_sc2_cable_section(const vek_nom_32& nom_section, const vek_nom_32& nom_precontrainte,
                                     int numero_cable);
// Where the tendons of the tendon group of that name have no concrete around
// them (external tendons): "au niveau de la section" for a group written at
// the level of the section, "dans l evidement " + the hollow's name for one
// written in a hollow; empty for any other zone or name.
std::string vek_lieu_precontrainte_exterieure(const vek_nom_32& nom_section, const vek_nom_32& nom_precontrainte);
// The zone of the section that stands for the store zone num_zone_sc2 (a
// tendon group for each of its tendons, a steel zone for each of its plates);
// null when none.
const vek_zone* vek_get_pt_zone_sc2_section(const vek_nom_32& nom_section, int num_zone_sc2);
// The first zone of the flat zone list, other than a tendon group, with a
// store zone of the store material num_materiau_sc2 active in the store; null
// when none.
const vek_zone* vek_get_pt_zone_active_materiau_hors_cables(const vek_nom_32& nom_section, int num_materiau_sc2);
// The limit of a tendon tension (MPa): min(0.9 fp0,1k, 0.8 fpk) of the
// prestressing steel of the zone of that name, of its strengths as written
// with what it may be off by (a tension is judged as written against it); the
// unset double (no limit) when that zone is not a tendon group of a
// prestressing steel. A name that no section bears stops as
// vek_get_pt_nom_zone_section does.
uef_ecrit vek_contrainte_limite_precontrainte_section(const vek_nom_32& nom_section,
                                                      const vek_nom_32& nom_precontrainte);
// "VEK_Est_section_ferraillee : Cas impossible". A reinforcement zone of the
// section is sizeable.
bool vek_est_section_ferraillage_dimensionnable(const vek_nom_32& nom_section);
// "VEK_Existe_cable_section : Cas impossible 1". Marks sizeable in the store
// every sizeable reinforcement zone of the section (nothing clears a mark).
void vek_declarer_aciers_passifs_dimensionnables_section(const vek_nom_32& nom_section);
// "VEK_Get_Nombre_type_zone_section : Cas impossible". The number of
// section-level zones of that store type, and with recursivite of those at
// any depth below them too.
int vek_get_nombre_type_zone_section(const vek_nom_32& nom_section, int type_zone_sc2, bool recursivite);
// "Vek_Get_pt_contour_externe : Cas impossible". The first section-level
// outline; null when none.
vek_zone* vek_get_pt_contour_externe(const vek_nom_32& nom_section);
// "Vek_Get_pt_charpente_externe : Cas impossible" (vek_assert), and the same
// message through uef_assert (console only, exit 1) when the section has no
// section-level steel zone. The first section-level steel zone.
vek_charpente* vek_get_pt_charpente_externe(const vek_nom_32& nom_section);
// "Vek_Existe_morphologie : Cas impossible 1". The section's shear
// morphology has been started ("MORP").
bool vek_existe_morphologie_section(const vek_nom_32& nom_section);
// "Vek_Get_pt_Morphologie : Cas impossible 1". The section's own morphology.
cis_morphologie_section* vek_get_pt_morphologie(const vek_nom_32& nom_section);
// "VEK_Get_repere_brut_section : Cas impossible". The frame of the gross
// section, (y, z) of its centroid in m and its principal angle in rad, in the
// section's own axes, as the store computes them for the active zones at the
// gross limit state with the plane (0, 0, 0). With opt_seule_zone_active the
// section is first deactivated, then every zone of that name and its
// sub-zones activated (prestress included); else with opt_les_zones_actives
// (vek_nom) the same for every zone named there; else the whole section is
// activated. The activation is left so: each command sets its own. A nested
// zone named alone leaves its store mother inactive: the store then stops the
// run (47010; 54000 for a hollow).
std::array<double, 3> vek_get_repere_brut_section(const vek_nom_32& nom_section,
                                                  std::optional<vek_nom_32> opt_seule_zone_active = std::nullopt,
                                                  const uef_vector* opt_les_zones_actives = nullptr);

// Kept with the queries; nothing calls them.
// "VEK_Get_Nombre_matreriau_section :  Cas impossible 1". The number of
// distinct material names of the section.
int vek_get_nombre_materiau_section(const vek_nom_32& nom_section);
// "VEK_Get_nom_materiau_section :  Cas impossible 1"; an unset name "... 2".
vek_nom_32 vek_get_nom_materiau_section(const vek_nom_32& nom_section, int no_materiau);
// "VEK_Get_nom_materiau_zone_section :  Cas impossible 1"; an unset name
// "VEK_Get_nom_materiau_zone_section : cas impossible 2".
vek_nom_32 vek_get_nom_materiau_zone_section(const vek_nom_32& nom_section, int no_zone);
// "VEK_Est_section_ferraillee : Cas impossible". The section holds a
// reinforcement zone.
bool vek_est_section_ferraillee(const vek_nom_32& nom_section);
// 2147483647, then the position in the flat zone list of every outline
// holding the point (y, z); (2147483647) alone for a name no section bears.
std::vector<int> vek_liste_zones_contours_section_autour_pt(const vek_nom_32& nom_section, double y, double z);

// ---- Construction phases (vek_gestion_section_phases.cpp)
//
// The activation and own strain planes of the section's store zones, driven
// by the checks and the sizing through a chain of phases. A name that no
// section bears is an internal impossibility naming the operation
// ("VEK_Activer_section : Cas impossible" and the like). The store keeps what
// an operation leaves; each caller sets the activation it needs.
//
// A strain table holds one column of 3 values (Ex, Ry, Rz) per zone of the
// flat zone list, column after column: column i (1-based) is at 3 (i - 1).

// Activates every zone of the section and its sub-zones (each store zone
// alone) with the own initial plane (0, 0, 0), tendons untensioned; tendon
// groups are left as they are when opt_sauf_precontrainte is true. Nothing is
// deactivated first.
void vek_activer_section(const vek_nom_32& nom_section, std::optional<bool> opt_sauf_precontrainte = std::nullopt);
// Deactivates every store zone of the section (each with its store
// daughters); own planes are kept.
void vek_desactiver_section(const vek_nom_32& nom_section);
// Deactivates every tendon of the section, nothing else.
void vek_desactiver_cables_section(const vek_nom_32& nom_section);
// Deactivates the section, then activates, for each position i of the flat
// zone list whose zone is named in the list, the zone and its sub-zones with
// column i of opt_les_deformees_zones (remanence_deformations true; the table
// is then required) or the plane (0, 0, 0); later positions win, so a named
// section-level zone gives its column to its descendants.
void vek_activer_recursivement_zones_phase(
    const vek_nom_32& nom_section, bool remanence_deformations,
    std::span<const vek_nom_32> les_noms_zones_actives_nouvelles,
    std::optional<std::span<const double>> opt_les_deformees_zones = std::nullopt,
    std::optional<bool> opt_sauf_precontrainte = std::nullopt);
// The zone of that name is a tendon group written at the level of the
// section (an external tendon, no concrete around it): a phase names it among
// its zones, as it names outlines and steel zones.
bool vek_est_precontrainte_niveau_section(const vek_nom_32& nom_section, const vek_nom_32& nom_zone);
// Tensions the tendons of one prestress effort (parallel lists: group name,
// store zone, stress in MPa). A tendon already active, or listed again after
// its first place, is the command error "Cable deja tendu dans une phase
// precedente : " and its group's name (erco set); every tendon is examined
// before any is touched, and after such an error the store is left as it was
// (no tendon activated nor tensioned) and the command goes no further.
// Otherwise each tendon is
// activated alone with the own initial plane (0, 0, 0), then all are reset
// and tensioned. A tendon whose law never gives its stress takes the elastic
// strain of that stress and is added to *opt_plafonnes when given; one whose
// law has no positive modulus at zero strain either is the command error
// "Tension impossible - cable " and its name (erco set, the command goes no
// further).
void vek_tendre_cables(int num_section_sc2, int num_etat_lim_sc2, bool prec_iso_incluse,
                       std::span<const vek_nom_32> les_noms_cables, std::span<const int> les_zones_cables,
                       std::span<const double> les_contraintes, bool& erco,
                       std::vector<sc2_cable_plafonne>* opt_plafonnes = nullptr);
// The chain of section states that leads to no_etat_courant, from the state
// without father (les_numeros_etats_peres(k) < 1) to no_etat_courant; state
// numbers run from 1 to the size of the father table ("VEK_Suite_etats : Cas
// impossible" outside it, or for a chain longer than the table: a cycle).
std::vector<int> vek_suite_etats(std::span<const int> les_numeros_etats_peres, int no_etat_courant);
// Restores the first state of the chain into every zone of the section, lays
// each later state over the zones active in it, then activates every named
// zone of the flat list not yet active, with its sub-zones and the plane
// (0, 0, 0), tendon groups left as they are. An empty chain restores nothing.
void vek_completer_etats_zones_phase(const vek_nom_32& nom_section,
                                     std::span<const vek_nom_32> les_noms_zones_actives_nouvelles,
                                     std::span<const int> la_suite_etats);
// Adds the increment (3 values) to the own plane of every active store zone
// of the section, keeping its type.
void vek_cumul_deformees_zones_phase_dans_etat(const vek_nom_32& nom_section,
                                               std::span<const double> delta_deform_section);
// Adds the increment (3 values) to column i of the caller's strain table for
// every position i of the flat zone list whose zone is named in the list,
// whatever its activity; the store is not touched.
void vek_cumul_deformees_zones_phase(const vek_nom_32& nom_section,
                                     std::span<const vek_nom_32> les_noms_zones_actives_actuelles,
                                     std::span<const double> delta_deform_section,
                                     std::span<double> les_deformees_zones);
// One console line per active store zone: "deformee_zone ", the zone's name,
// ":", the store zone number and its own plane.
void vek_lister_zones_actives(const vek_nom_32& nom_section);
