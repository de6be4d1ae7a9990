// The walls half of the management of contour sides: lists of sides ordered
// as a chain, the parts of a side that no wall covers, the mid-lines of the
// walls of one face, and the construction of every wall between a contour and
// its hollows. No command calls these operations. Calls the containers, the
// segment and wall geometry and the command reader's fatal stop.
#pragma once

#include "containers/uef_classe_vector.hpp"
#include "section/vek_classe_paroi.hpp"
#include "section/vek_classe_point.hpp"
#include "section/vek_classe_segment.hpp"

// The origin of some side of the list (vek_segment) lies at the same place as
// the point: not farther from it than `precision` (m).
bool vek_est_origine_segment(const vek_point& le_pt_point, const uef_vector& les_segments, double precision);
// Position of the one side whose extremity is the origin of no side (at the
// same place as none: within vek_par_precision_geometrique_relative of the
// larger side of the box of the sides' ends): the last side of an open
// chain. None (a closed chain) or two are internal impossibilities.
int vek_numero_segment_origine(const uef_vector& les_segments);
// A new list of the sides in chain order from the last side back.
uef_vector vek_segments_ordonnes(const uef_vector& les_segments);
// Cuts the free parts of a side (abscissas measured from
// le_point_origine_segment) by one occupied stretch: a part holding either end
// of the stretch strictly inside is shortened to it, a part holding both is
// split in two (the second appended); the other parts stay as they are.
void vek_modifier_segments_libres(const vek_segment& le_segment_occupe, const vek_point& le_point_origine_segment,
                                  uef_vector& les_segments_libres);
// The free parts of a side: the side cut by every segment of the same number
// that a wall of the list (vek_paroi) refers to.
void vek_liste_segments_libres(const vek_segment& le_segment, const uef_vector& les_parois,
                               uef_vector& liste_segments_libres);
// The mid-lines of the walls of one face (every wall for face 0), in chain order.
uef_vector vek_segments_moyens_parois(const uef_vector& les_parois, int position_segments);
// Appends to les_parois the walls between the sides of a contour (zone
// le_numero_contour) and of its hollows, numbered from 1: walls between
// facing sides (angle at most angle_parois_max, rad; thickness at most
// epaisseur_paroi_max, m), then for each upper or lower side of the contour
// the walls of its free parts and the wall closing the part left free. A free
// part facing no side or more than two, or leaving more than one part free,
// is an internal impossibility. erco is not changed.
void vek_construire_parois(int le_numero_contour, double angle_parois_max, double epaisseur_paroi_max,
                           const uef_vector& les_segments, uef_vector& les_parois, bool& erco);
