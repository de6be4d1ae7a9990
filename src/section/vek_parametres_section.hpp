// Constants of the section model: point numbering, geometric tolerance,
// symmetry, predefined shapes, reinforcement layouts and the faces of a
// contour side. Data only (the material kinds are the materials').
#pragma once

// Points of two zones of a section lie at the same place when they are not
// farther apart than this fraction of the section's size (the larger side of
// the box of its points), whatever its size or place: within the rounding of
// coordinates read to a few times the precision of a single-precision number.
// (Two points of one zone are judged on the zone's size,
// vek_zone::controle_points_confondus_zone; bars lie at the same place when
// the centre of one lies in the other: controle_recouvrement_barres.)
inline constexpr double vek_par_precision_geometrique_relative = 1.0e-6;
// A point of a partial zone that lies nearer the axis of symmetry than this
// fraction of the section's size is put on it (with a warning): the
// millimetre of a section a metre across.
inline constexpr double vek_par_precision_axe_relative = 1.0e-3;

// Zones of a section may touch (a duct a side or another duct, a bar a side,
// a nested outline its mother): the distances between their boundaries are
// compared, on their places as written, with this fraction of the size of
// the outline that holds them (vek_tolerance_contact), so that the check
// depends neither on the size of the section, nor on its place, nor on how
// its numbers are written.
inline constexpr double vek_par_tolerance_contact_relative = 1.0e-6;

// A section whose points were read in single precision with a step above
// this fraction of its size (the larger side of the box of its points) is
// warned of: its characteristics, printed with five significant digits, may
// differ from those of the section written in double precision.
inline constexpr double vek_par_pas_lu_relatif_avertissement = 1.0e-5;

// Point numbers: given by the user from 1 to 9999; generated from 40001 on
// (the counter starts at 40000 and is advanced before use); every number
// entered in the store is below 100000; a mirrored point takes its number
// plus 9999.
inline constexpr int vek_par_numero_point_max_saisi = 9999;
inline constexpr int vek_par_numero_point_debut_automatique = 40000;
inline constexpr int vek_par_numero_point_max = 100000;
// Most bars of a group given by "GROU" in "OPTI" or "LITS": the area of a
// position takes 2 n on 32 bits, which past this would not hold.
inline constexpr int vek_par_cardinalite_groupe_max = (1 << 30) - 1;
inline constexpr int vek_par_numero_point_debut_symetrie = 9999;

// Zones nest (an outline in a hollow in an outline ...) at most this deep below
// the section: every walk of the zone tree recurses once per level.
inline constexpr int vek_par_profondeur_max_zones = 100;

// Symmetry of a section ("SYME").
inline constexpr int vek_par_symetrie_y = 1;
inline constexpr int vek_par_symetrie_z = 2;
inline constexpr int vek_par_symetrie_yz = 3;

// Predefined shapes of a zone.
inline constexpr int vek_par_forme_zone_rectangulaire = 1;
inline constexpr int vek_par_forme_zone_rectangulaire_evidee = 2;
inline constexpr int vek_par_forme_zone_circulaire = 3;
inline constexpr int vek_par_forme_zone_tube = 4;
inline constexpr int vek_par_forme_zone_te = 5;
inline constexpr int vek_par_forme_zone_te_encorbellement = 6;
inline constexpr int vek_par_forme_zone_i_symetrique = 7;
inline constexpr int vek_par_forme_zone_i_non_symetrique = 8;
inline constexpr int vek_par_forme_zone_caisson = 9;

// Layouts of a reinforcement zone: explicit bars, or laid along faces.
inline constexpr int vek_par_ferraillage_explicite = 1;
inline constexpr int vek_par_ferraillage_superieur_strict = 2;
inline constexpr int vek_par_ferraillage_superieur_parois = 3;
inline constexpr int vek_par_ferraillage_inferieur_strict = 4;
inline constexpr int vek_par_ferraillage_inferieur_parois = 5;
inline constexpr int vek_par_ferraillage_lateral_strict = 6;
inline constexpr int vek_par_ferraillage_lateral_parois = 7;
inline constexpr int vek_par_ferraillage_peripherique_strict = 8;
inline constexpr int vek_par_ferraillage_peripherique_parois = 9;

// Face of a section that a contour side belongs to.
inline constexpr int vek_par_position_segment_indefinie = 0;
inline constexpr int vek_par_position_segment_superieur = 1;
inline constexpr int vek_par_position_segment_inferieur = 2;
inline constexpr int vek_par_position_segment_droit = 3;
inline constexpr int vek_par_position_segment_gauche = 4;

// Length of a bar selection label (P_16).
inline constexpr int vek_par_lg_label_selection = 4;

// Colours of the bars, ducts and tendons in the drawings, chosen by store zone
// number and repeated every so many zones.
inline constexpr int vek_par_nb_max_couleurs_ferraillage = 20;
