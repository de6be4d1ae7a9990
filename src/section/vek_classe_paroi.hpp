// A wall: the strip of material between two sides of a section that face
// each other across a thin part (a web, a flange), with its facing end
// points, its mid-line and its mean thickness; and the wall common to two
// sides, found by probes across their mean line. Calls the containers, the
// segment geometry and the command reader's fatal stop.
#pragma once

#include <optional>

#include "containers/uef_classe_vector.hpp"
#include "reader/vek_constantes.hpp"
#include "section/vek_classe_point.hpp"
#include "section/vek_classe_segment.hpp"

class vek_paroi : public uef_element_copiable<vek_paroi> {
 public:
  // The two sides the wall lies between, kept as copies (never references
  // into a list that is rebuilt); no second side on a closing wall, neither
  // on a wall not found.
  std::optional<vek_segment> m_le_pt_segment_1;
  std::optional<vek_segment> m_le_pt_segment_2;
  // Start and end of the wall on each side; the points of one end face each other.
  vek_point m_le_point_origine_segment_1;
  vek_point m_le_point_origine_segment_2;
  vek_point m_le_point_extremite_segment_1;
  vek_point m_le_point_extremite_segment_2;
  vek_segment m_le_segment_moyen;                                   // mid-line
  double m_l_epaisseur_moyenne = vek_par_double_non_renseigne;      // m
  int m_la_position = vek_par_integer_non_renseigne;                // face: vek_par_position_segment_*
  int m_le_numero_paroi = vek_par_integer_non_renseigne;            // set only on a wall found
};

// The wall common to two sides running the same way: probes of length
// 2 epaisseur_paroi_max across the mean line at the four end points find its
// start and its end on both sides. A default wall when no probe reaches the
// other side, or when the mean line has no length (sides running opposite
// ways); a start without an end, or the reverse, is an internal
// impossibility. The caller judges the thickness.
vek_paroi vek_paroi_commune_segments(const vek_segment& segment_1, const vek_segment& segment_2,
                                     double epaisseur_paroi_max, int le_numero_paroi);

vek_paroi& vek_pt_paroi(uef_vector_element& element);
vek_paroi vek_cp_paroi(const uef_vector_element& element);
