// The sides of a closed polygon of zone points sorted into the faces of the
// polygon (upper, lower, right, left), with the corner data of each side's
// ends, for the automatic reinforcement. Calls the containers and the segment
// geometry.
#pragma once

#include "containers/uef_classe_vector.hpp"

// Side i runs from point i to point i + 1 (the last to the first), numbered
// after the sides the complete list holds on entry. Its end points are copies
// of the contour points carrying the corner there: unit bisector (into the
// polygon when it turns counter-clockwise), unit left normal of the side, half
// the signed corner angle (rad) and, at a re-entrant corner, m_est_entrant.
// Every side goes to liste_complete_segments and at most one face list: a side
// crossing the middle height of the side midpoints is lateral (right or left
// by its midpoint against the middle width), any other upper or lower by its
// midpoint. With option_stricte a side joins its face only when it runs the
// face's way for a counter-clockwise polygon and is flat (upper, lower: its
// angle with the y axis below angle_horizontal_max, rad) or steep (right,
// left: above it). The lists are appended to; erco is not changed.
void vek_selectionner_segments_contour(const uef_vector& les_points_zone, int le_numero_zone,
                                       double angle_horizontal_max, bool option_stricte,
                                       uef_vector& les_segments_sup, uef_vector& les_segments_inf,
                                       uef_vector& les_segments_droite, uef_vector& les_segments_gauche,
                                       uef_vector& liste_complete_segments, bool& erco);
