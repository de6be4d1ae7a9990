// The zones of a section: the abstract zone and its six kinds (concrete
// outline, hollow, ducts, structural steel, tendon group, reinforcement), with
// the reading of a zone block, its points, lines and arcs, its entry into the
// mechanics store at its closing word, the mirroring of partial zones, and the
// queries and consistency checks on the zone tree.
//
// Sources: vek_gestion_zone_decodage.cpp (zone blocks), _points.cpp (points,
// lines, arcs, spreading), _finalisation.cpp (treatments and store entry),
// _symetrie.cpp (mirroring, collection of names), _requetes.cpp (geometry,
// checks, queries), _options.cpp (the "PROF", "OPTI" and "LITS" blocks),
// _ferraillage.cpp (reinforcement zones: closing, automatic layouts, bar
// placement, resizing) and _formes.cpp (predefined shapes).
// Calls the containers, the command reader, the mechanics store and the
// materials.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "containers/uef_classe_vector.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"
#include "section/vek_classe_cable.hpp"
#include "section/vek_classe_point.hpp"
#include "section/vek_classe_profil.hpp"
#include "section/vek_classe_selection_acier.hpp"
#include "section/vek_classe_zone_generalisee.hpp"
#include "section/vek_geometrie_polygones.hpp"
#include "section/vek_index_points.hpp"
#include "section/vek_pointeur_zone_generalisee.hpp"

using vek_mot = chaine<vek_par_lg_mot>;
using vek_nom_32 = chaine<vek_par_lg_nom>;

// An arc or a circle of points: diameter, centre (m), start and end angles
// (degrees; unset for a circle from angle 0).
struct vek_arc {
  double diametre, centre_y, centre_z, teta1, teta2;
};

class vek_zone : public vek_zone_generalisee {
 public:
  vek_zone_generalisee* m_p_section_mere = nullptr;  // the section whose tree holds the zone
  vek_zone_generalisee* m_p_zone_mere = nullptr;     // the enclosing zone, or the section
  double m_diametre_zone = vek_par_double_non_renseigne;  // m: hollow, ducts, bars, round outline
  vek_nom_32 m_nom_materiau_zone = vek_par_chaine_non_renseigne;
  uef_vector m_les_points_zone;  // vek_point, input order
  bool m_zone_partielle = false;  // "PART": completed by the section's symmetry
  int m_type_zone_sc2 = 0;        // 1001, 1003 or 1004 once treated
  int m_numero_mere_zone_sc2 = sc2_par_sans_mere;
  int m_numero_materiau_sc2 = sc2_par_sans_materiau;
  double m_matiere_zone_sc2 = 0;       // material parameter: steel area of one bar or tendon (m2)
  double m_encombrement_zone_sc2 = 0;  // footprint parameter: area one duct or hollow takes (m2)
  // Centre (y, z) of a round outline or hollow (m): the circle of its "CERC"
  // points; the round shapes are centred at the origin.
  std::array<double, 2> m_centre_zone = {0, 0};
  std::array<double, 2> m_centre_ecrit_zone = {0, 0};  // the centre as written

  // ---- Zone block (vek_gestion_zone_decodage.cpp)

  // Reads the block after the zone's name up to and including its closing
  // word, then ends the zone (decoder_fin_zone).
  void decoder_zone(bool& erco) override;
  // Reads the name of a nested zone of that kind, makes it and reads its block.
  void decoder_sous_zone(const vek_mot& type_sous_zone, bool& erco);
  // Makes, attaches and initialises a nested zone of that kind and name; null
  // after an error.
  vek_zone* creer_sous_zone(const vek_mot& type_sous_zone, const vek_nom_32& nom_sous_zone, bool& erco);
  // Checks that the zone has points, then treats it.
  void decoder_fin_zone(bool& erco);
  void decoder_materiau(bool& erco);        // "MATE"
  void decoder_aire(bool& erco);            // "AIRE"
  void decoder_diametre(bool& erco);        // "DIAM"
  void decoder_dimensionnable(bool& erco);  // "DIME"

  // Enters the zone in the store at its closing word (overrides:
  // vek_gestion_zone_finalisation.cpp; reinforcement: _ferraillage.cpp).
  virtual void traiter_zone(bool& erco) = 0;

  // ---- Points, lines and arcs (vek_gestion_zone_points.cpp)

  void decoder_points(bool& erco);            // a "POIN" block
  void decoder_point(bool& erco, bool point);  // "NUME" n "Y" y "Z" z, or "POIN" ... "FIN_"
  void decoder_droite(bool& erco);            // a "DROI" block
  void decoder_arc(bool cercle, bool& erco);  // an "ARC" or "CERC" block
  // nombre_points_intermediaires + 2 points evenly from origin to end,
  // numbered from numero_debut_point; a left-out end keeps its number.
  void creer_nombre_points_sur_segment(const vek_point& point_origine, const vek_point& point_extremite,
                                       int nombre_points_intermediaires, int numero_debut_point,
                                       bool origine_incluse, bool extremite_incluse, bool& erco);
  // `nombre` points of an arc (teta1, teta2 in degrees, both ends carried) or
  // of a circle from angle 0 (teta1 unset), numbered from `numero`: placed as
  // read by the arc `lu`, as written by the arc `ecrit`.
  void creer_points_arc(const vek_arc& lu, const vek_arc& ecrit, int nombre, int numero, bool& erco);
  // The same with generated numbers, as read and as written by one arc; an
  // arc's end angle carries no point.
  void creer_points_non_numerotes_arc(const vek_arc& arc, int nombre, bool& erco);
  // Points spread from origin to end with gaps between the two spacings (m),
  // generated numbers; for the automatic reinforcement. The count is decided
  // on the length within `tolerance` (m): a gap longer than the largest
  // spacing, or shorter than the smallest, by less than tolerance over the
  // number of gaps is taken as within it. A point that the duplicate check
  // reports (bars within 1 mm of each other) is a command error and ends the
  // spreading (called while erco is false).
  void creer_points_sur_segment(const vek_point& point_origine, const vek_point& point_extremite,
                                double distance_minimale, double distance_maximale, bool origine_incluse,
                                bool extremite_incluse, bool& erco, double tolerance = 0);
  // How many points creer_points_sur_segment lays on a segment of that length.
  static long long nombre_points_sur_segment(double longueur, double distance_minimale, double distance_maximale,
                                             bool origine_incluse, bool extremite_incluse, double tolerance = 0);
  // The command error " Numero de point incorrect >99999" when `nombre` more
  // generated numbers would pass the store's limit (checked before making the
  // points: an absurd count would otherwise make and compare them all first),
  // followed by " : " and `cause` when given: what set the count, naming the
  // attribute written ("trop de points pour NOMB").
  void controler_nombre_points_generes(long long nombre, bool& erco, std::string_view cause = {}) const;
  // Gives a new point the section's next store number, checks it against the
  // section's points and appends it (also when the check reports it).
  void ajouter_point_zone(vek_point point, bool& erco);
  // A copy of `modele` placed at (y, z) as read and as written, with the
  // place's step `pas` (m) and the next generated number, appended through
  // ajouter_point_zone; for the automatic reinforcement.
  void ajouter_point_genere(const vek_point& modele, double y, double z, double pas, bool& erco);

  // ---- Entry into the store (vek_gestion_zone_finalisation.cpp)

  void finaliser_zone(bool& erco);                // one store zone on the zone's points
  void finaliser_zone_charpente(bool& erco);      // one store zone per plate
  void finaliser_zone_precontrainte(bool& erco);  // one store zone per tendon

  // ---- Mirroring and collection (vek_gestion_zone_symetrie.cpp)

  // Appends the mirror images of the points (and plates) of a partial zone
  // and returns the store numbers of the completed outline. An image is
  // numbered p + 9999 (p + N + 9999 in the second pass of a double symmetry,
  // N the points read), or, when that number is taken in the section, by the
  // first free number counting down from 40000; a plate on the axis (both
  // ends on it) is not mirrored.
  std::vector<int> symetriser_zone_partielle(int symetrie, bool& erco);
  // Appends handles of every zone below this one to liste_zones, each before
  // its own sub-zones, reporting a name already listed.
  void ajout_zone_recursif(uef_vector& liste_zones, bool& erco);

  // ---- Geometry, checks and queries (vek_gestion_zone_requetes.cpp)

  double aire_zone() const;  // signed area of the polygon (m2), positive counter-clockwise
  // The points (y, z), in order: as read, or as written (vek_ecrit) for the
  // checks of contacts.
  std::vector<vek_point_plan> sommets_zone(bool ecrit = false) const;
  // What the places as written of the zone's points may be off by as
  // computed (m): the largest vek_pas_point of its points.
  double pas_zone() const;
  // The concrete of an outline: its polygon less the polygons of its hollows
  // and the discs of its ducts (the outlines nested in it are left to the
  // caller: their concrete is their own), as read or as written, with what
  // the places as written may be off by.
  vek_region_beton region_beton(bool ecrit = false) const;
  void emprise_recursive(std::array<double, 2>& y_min_max, std::array<double, 2>& z_min_max) const;
  // (y, z) lies in the zone: in its polygon (as read, or as written), within
  // a duct.
  bool point_interieur_zone(double y, double z, bool ecrit = false) const;
  // The size of the section as read so far (m): the larger side of the box
  // of the points of its zones and of `points`. Points of two of its zones
  // lie at the same place within vek_par_precision_geometrique_relative of it.
  double taille_section(std::span<const vek_point_plan> points) const;
  // The distance within which two points of the section with `points` lie
  // at the same place: vek_par_precision_geometrique_relative of its size.
  double precision_section(std::span<const vek_point_plan> points) const;
  // The section's index of the points of its zones, brought up to date.
  vek_index_points& index_points_section() const;
  // A new point against the section's points: a number already used, or a
  // point of this zone at the same place, is a command error; a point of
  // another zone at the same place a warning (none against a duct's point,
  // nor for a duct's point against a tendon's). Within the zone the
  // tolerance is that of its points read so far (vek_tolerance_contact of
  // their size), never more than that of the whole zone; against the other
  // zones, vek_par_precision_geometrique_relative of the section's size.
  // Asks the section's index for the points near it: a zone of n points is
  // checked in about n steps.
  void controle_duplication_point(const vek_point& point, bool& erco) const;
  // Two points of the zone, complete (mirror images included), at the same
  // place: not farther apart than vek_tolerance_contact of the zone's size
  // (its points, with the diameter of its ducts, bars or tendons) and
  // of what its numbers may be off by as read. A command error, reported for
  // the first point (in the zone's order) that meets an earlier one, as its
  // reading would have reported it: the verdict does not depend on the order
  // the points were given in, nor on the place of the zone.
  void controle_points_confondus_zone(bool& erco) const;
  void controle_duplication_profil(const vek_profil& profil, bool& erco) const;
  void controle_recursif_duplication_profil(const vek_profil& profil, bool& erco) const;
  void controle_points_interieurs_zone(bool& erco) const;
  void controle_recursif_points_interieurs_zone(bool& erco) const;
  int nb_type_zone(int type_zone_sc2, int nb) const;
  bool existe_zone(const vek_nom_32& nom_zone, int type_zone_sc2) const;
  bool existe_precontrainte(const vek_nom_32& nom_precontrainte) const;
  bool existe_cable(const vek_nom_32& nom_precontrainte, int numero_cable) const;
  int numero_cable_sc2(const vek_nom_32& nom_precontrainte, int numero_cable) const;
  bool contient_cable() const;
  bool contient_ferraillage() const;
  void desactiver_precontrainte() const;
  void declarer_aciers_passifs_dimensionnables() const;
  int numero_point_max_recursif(int numero_courant) const;
  int numero_point_max_section() const;
  void assert_est_contour_ou_evidement(std::string_view mot, bool& erco) const;
  // The polygon of an outline or hollow is simple: two of its sides meet only
  // where one follows the other, at their common point. Otherwise the command
  // error names the zone and the first two sides that meet (by their point
  // numbers), and the answer is false.
  bool controle_contour_simple(bool& erco) const;
  // For an outline or a hollow: each outline nested in it lies inside its
  // polygon, and no two of the zones cut out of its concrete (its nested
  // outlines, and an outline's hollows) overlap, touching allowed (two
  // hollows: controle_evidements). Command errors naming the zones and the
  // point or side at fault.
  void controle_contours_imbriques(bool& erco) const;
  // The zone declared at section level that holds this one (itself included,
  // at most 10 levels up); null when none.
  const vek_zone* zone_sous_section() const;

  // ---- Activation and own strain planes in the store (vek_gestion_zone_activation.cpp)
  //
  // A tendon group stands for one store zone per tendon, a steel zone for one
  // per plate, any other zone for its own. A strain plane is (Ex, Ry, Rz); it
  // is given as the zone's own initial plane (sc2_par_def_initiale, added to
  // the section's strain) and replaces the previous one.

  // The store zones the zone stands for, in list order (its own number read
  // with get_numero_zone_sc2, fatal when unset).
  std::vector<int> numeros_zones_sc2() const;
  // Every store zone of the zone is active in the store section; asks them in
  // order and stops at the first inactive one (true for a group without any).
  bool is_zone_activee(int numero_section) const;
  // Switches on each store zone of the zone alone (not its store daughters)
  // and gives it the plane, then does the same for the nested zones at any
  // depth; a tendon switched on is untensioned (its law unmodified, no strain
  // of its own); tendon groups are left as they are when
  // opt_sauf_precontrainte is true.
  void activer_zone_recursive(int numero_section_sc2, std::span<const double> deformee_zone,
                              std::optional<bool> opt_sauf_precontrainte = std::nullopt) const;
  // Gives every store zone of the zone and of its nested zones the plane.
  void fixer_deformee_zone_recursive(int numero_section_sc2, std::span<const double> deformee_zone) const;
  // Gives the zone's own store zone the plane (an outline, hollow, ducts or
  // reinforcement: a tendon group or a steel zone has no own number).
  void fixer_deformee_zone_non_recursive(int numero_section_sc2, std::span<const double> deformee_zone) const;

  // ---- Steel plates, reinforcement options and layers (vek_gestion_zone_options.cpp)

  void decoder_profils(bool& erco);              // "PROF" block of a steel zone
  void decoder_profil(bool& erco);               // one plate: "NUME" n "ORIG" o "EXTR" e "EPAI" t ["MATE" m]
  void decoder_options_ferraillage(bool& erco);  // "OPTI" block of a reinforcement zone
  void decoder_selection_aciers(bool& erco);     // "SELE" list of bar labels inside "OPTI"
  void decoder_lits(bool& erco);                 // "LITS" block of a reinforcement zone

  // ---- Predefined shapes (vek_gestion_zone_formes.cpp)

  void decoder_zone_rectangle(bool& erco);          // "RECT"
  void decoder_zone_rectangle_evide(bool& erco);    // "REC_"
  void decoder_zone_circulaire(bool& erco);         // "CIRC"
  void decoder_zone_tube(bool& erco);               // "TUBE"
  void decoder_zone_en_te(bool& erco);              // "TE"
  void decoder_zone_te_encorbellement(bool& erco);  // "TE_E"
  void decoder_zone_en_i(bool& erco);               // "I_SY"
  void decoder_zone_en_i_non_symetrique(bool& erco);  // "I_NO"
  void decoder_zone_caisson(bool& erco);            // "CAIS"

  // ---- Listing and drawing (vek_gestion_zone_edition.cpp)
  //
  // Both draw into the drawing the caller has set up and opened; niveau is the
  // zone's depth (2 at section level), the ranges are the section's extents.

  // Draws the zone's figure, its point labels, then its sub-zones.
  void dessin_recursif(int niveau, const std::array<double, 2>& y_min_max,
                       const std::array<double, 2>& z_min_max) const;
  // Writes the zone's chapter of the note (title at level niveau + 1, its
  // bullets, its points, its sub-zones' chapters inside its bullet list) and
  // draws it as dessin_recursif does; activates its outline or plate store
  // zones (without their daughters).
  void edition_recursive(int niveau, const std::array<double, 2>& y_min_max,
                         const std::array<double, 2>& z_min_max) const;

 protected:
  vek_zone() = default;
};

class vek_contour final : public vek_zone {
 public:
  vek_genre_zone genre() const override { return vek_genre_zone::contour; }
  void traiter_zone(bool& erco) override;
  // Lays and enters the bars of the automatic and layer reinforcement zones of
  // the outline, once the outline is in the store, then checks that their
  // layouts go together (vek_gestion_zone_ferraillage.cpp).
  void traiter_ferraillages_automatiques_ou_en_lits(bool& erco);
  // Each hollow of the outline lies strictly inside it (no side meeting the
  // outline, no point outside), and no two hollows meet or overlap: command
  // errors naming the zones and the sides or points
  // (vek_gestion_zone_requetes.cpp).
  void controle_evidements(bool& erco) const;
  // Each duct's circle lies in the concrete of the outline: inside its
  // polygon and clear of the zones cut out of it (its hollows and nested
  // outlines), touching allowed; and no two ducts of the outline overlap.
  // Command errors naming the duct (its point number and zone), the outline
  // and the side or zone met (vek_gestion_zone_requetes.cpp).
  void controle_gaines(bool& erco) const;
};

class vek_evidement final : public vek_zone {
 public:
  vek_genre_zone genre() const override { return vek_genre_zone::evidement; }
  void traiter_zone(bool& erco) override;
};

class vek_gaines final : public vek_zone {
 public:
  vek_genre_zone genre() const override { return vek_genre_zone::gaines; }
  void traiter_zone(bool& erco) override;
};

class vek_charpente final : public vek_zone {
 public:
  vek_genre_zone genre() const override { return vek_genre_zone::charpente; }
  void traiter_zone(bool& erco) override;
  uef_vector m_les_profils_charpente;  // vek_profil
};

class vek_precontrainte final : public vek_zone {
 public:
  vek_genre_zone genre() const override { return vek_genre_zone::precontrainte; }
  void traiter_zone(bool& erco) override;
  double m_aire_precontrainte = vek_par_double_non_renseigne;  // area of one tendon (m2)
  uef_vector m_les_cables;                                     // vek_cable, one per point
};

// The spacing limits (m) of one layer of an automatic layout, the count of
// bars asked for per layer (0: the limits alone decide) and whether the
// layer runs along one face alone, whose length the count is then spread
// over when the face is one chain of lines with bars at both ends.
struct vek_limites_lit {
  double distance_minimale;
  double distance_maximale;
  int nombre = 0;
  bool une_face = false;
};

class vek_ferraillage final : public vek_zone {
 public:
  vek_genre_zone genre() const override { return vek_genre_zone::ferraillage; }
  // Checks of the closing word; explicit bars enter the store at once, the
  // automatic layouts later through their outline
  // (vek_gestion_zone_ferraillage.cpp).
  void traiter_zone(bool& erco) override;
  // Bars along the sides of the outline or hollow `zone_reference` (on
  // circles about its centre when it is round), inside the cover `c`, in
  // m_nb_lits layers, each within its own limits (`limites`, one per layer;
  // a circle takes the count asked for, else that of the first at gaps up to
  // its largest spacing); the free ends of the chain of sides carry bars when
  // origine_extremite_globale_incluse. The layer of each bar laid is
  // appended to `lits`. A group of bars is laid as the bar of its disc
  // (rayon_groupe), at the cover from the faces. A line of bars without room
  // in the concrete of the outline (less its hollows) is a command error
  // before any bar is laid; so is a circle whose bars lie outside that
  // concrete or nearer the sides of its polygons than the cover and half a
  // bar. More bars than points can be numbered are refused before any is
  // laid, the message naming `cause_nombre`, what set their count (see
  // controler_nombre_points_generes).
  void ferrailler_segments(const vek_zone& zone_reference, const uef_vector& les_segments, double enrobage_minimal,
                           std::span<const vek_limites_lit> limites, bool origine_extremite_globale_incluse,
                           std::vector<int>& lits, bool& erco, std::string_view cause_nombre = {});
  // The length (m) of each of the m_nb_lits lines of bars that
  // ferrailler_segments lays along those sides (the circles of a round zone).
  std::vector<double> longueurs_lits(const vek_zone& zone_reference, const uef_vector& les_segments,
                                     double enrobage_minimal, bool origine_extremite_globale_incluse) const;
  // The sizing's rebuild: the bars are removed (zone and store) and laid again
  // on the same faces for nb_points_necessaires_par_lit bars per layer, under
  // the same store zone number; ferraillage_ajuste is false when the zone's
  // spacing limits are not met. A layout that cannot be laid (no bar placed,
  // more bars than the point numbers left, no room in the concrete) is a
  // command error: erco is set and the zone is left out of the store.
  void modifier_ferraillage_automatique(int nb_points_necessaires_par_lit, bool& ferraillage_ajuste, bool& erco);
  // The layout the section gave the zone, as a sizing starts from it: its
  // positions (laid again when a rebuild changed them, with new numbers; a
  // failure, such as no point number left, is a command error), the bar they
  // were laid for and fill 1 in the store.
  void retablir_disposition_section(bool& erco);
  // The bar diameter (m) the section lays the positions for: the largest of
  // the zone's selections, which a layout ranks from the smallest.
  double diametre_disposition() const;
  // The layout has spacings: two bars at least on one line of bars of a
  // layer. Without (a single bar, one bar on each line) the three measured
  // spacings are not given.
  bool a_des_espacements() const;
  // The measured spacings lie within the zone's smallest and largest, a
  // spacing within m_tolerance_espacements of a limit being at it; a layout
  // without spacings keeps them.
  bool espacements_respectes() const;
  // One automatic layout along the faces of `le_contour` (defaults, bar
  // selections, sides, bars, measured spacings).
  void traiter_ferraillage_automatique(const vek_contour& le_contour, bool& erco);
  // Two bars (two positions of groups) lie at the same place when the centre
  // of one lies in the other, closer than the radius of the disc that
  // stands for a position (rayon_groupe, less the section's precision;
  // bars that only touch or share a sliver are left to the spacing rules):
  // the first such pair is the command error "le point j Existe deja
  // geometriquement dans la zone : Z sous le numero : i (Distance:d)"
  // (vek_gestion_zone_requetes.cpp).
  void controle_recouvrement_barres(bool& erco) const;
  // The radius of the disc that stands for a group of bars at its point: the
  // disc of their area, of diameter d times the square root of the count
  // (one bar: its circle).
  double rayon_groupe() const { return m_diametre_zone * std::sqrt(static_cast<double>(m_cardinalite_groupe)) / 2; }
  int m_type_ferraillage = vek_par_ferraillage_explicite;
  double m_enrobage = vek_par_double_non_renseigne;
  double m_distance_lits = vek_par_double_non_renseigne;
  int m_nb_points_par_lit = vek_par_integer_non_renseigne;
  int m_nb_lits = vek_par_integer_non_renseigne;
  int m_cardinalite_groupe = 1;
  double m_ecartement_aciers_max = vek_par_double_non_renseigne;
  double m_ecartement_aciers_min = vek_par_double_non_renseigne;
  double m_angle_horizontal_max = vek_par_double_non_renseigne;
  double m_longueur_ferraillage = vek_par_double_non_renseigne;
  double m_espacement_max_effectif = vek_par_double_non_renseigne;
  double m_espacement_min_effectif = vek_par_double_non_renseigne;
  double m_espacement_moyen_effectif = vek_par_double_non_renseigne;
  // What the measured spacings may be off by (m): the contact tolerance of
  // the outline the bars were laid in (vek_tolerance_contact), set with them.
  // Bars laid exactly at a limit as written lie within it of the limit as
  // read, whatever the section's size and place and however its numbers are
  // written.
  double m_tolerance_espacements = 0;
  bool m_dimensionnable = true;
  // The zone holds the positions its outline laid in the section (false once
  // the sizing's rebuild changed them).
  bool m_disposition_section = true;
  uef_vector m_liste_selection_aciers;  // vek_selection_acier, from the smallest bar once laid
};

// The zone designated by a root pointer (null for a section or null).
vek_zone* vek_zone_de(vek_zone_generalisee* z);
const vek_zone* vek_zone_de(const vek_zone_generalisee* z);

// A new zone of the kind of the 4-letter keyword ("CHAR", "CONT", "EVID",
// "FERR", "GAIN", "PREC"), kept to the end of the run; null for another word.
vek_zone* vek_allouer_zone_type(const vek_mot& type_zone);

// One-time initialisation of a zone: mothers, name, next store zone number of
// the section, store mother, empty point list. An object that is not a zone,
// or a zone initialised twice, is an internal impossibility.
void vek_initialiser_zone_gene(vek_zone_generalisee& zone, const vek_nom_32& nom_zone,
                               vek_zone_generalisee& section_mere, vek_zone_generalisee& zone_mere);
void vek_initialiser_zone(vek_zone& zone, const vek_nom_32& nom_zone, vek_zone_generalisee& section_mere,
                          vek_zone_generalisee& zone_mere);

// The outlines ("CONT") among the zones of the body of section S, `zones`,
// whose concrete overlaps (their insides in common, touching allowed; an
// outline in another's hollow takes no concrete of it, but may overlap the
// outlines nested in that hollow; in a nested outline the concrete is its
// own): for each such pair, the command error " Les contours A et B de la
// section S se chevauchent : " followed by a point or a side of one inside
// the other, or "A et B ont le meme contour" (vek_gestion_zone_requetes.cpp).
void vek_controle_contours_section(const uef_vector& zones, std::string_view nom_section, bool& erco);

// "MATE" of a steel plate: its store number and name; kind 5 or 6.
void vek_decoder_materiau_profil(int& numero_materiau_sc2_profil, vek_nom_32& nom_materiau_profil, bool& erco);

// Material parameter of a reinforcement zone: the steel area of one position
// of c bars of diameter d (m2), 2c times pi/2 in single precision, widened,
// times d2/4.
double vek_aire_position_ferraillage(int cardinalite_groupe, double diametre);
