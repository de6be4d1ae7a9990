// Reinforcement zones: the checks at their closing word (explicit bars enter
// the store at once), the automatic layouts of an outline (defaults, bar
// selections, faces, measured spacings and their console warning, the
// compatibility of the layouts), the placement of bars along sides or on
// circles inside the cover, and the rebuilding of a layout for a given number
// of bars per layer, with the checks that every bar and group of bars lies in
// the concrete. Calls the containers, the command reader, the mechanics
// store, the segment and polygon geometry and the sides by face.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "mechanics/store/sc2_sections.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_classe_segment.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_geometrie_polygones.hpp"
#include "section/vek_gestion_segments.hpp"
#include "section/vek_gestion_zone.hpp"

namespace {

constexpr double loc_pi = 3.141592653589793;

// Defaults of an automatic layout: cover, largest and smallest spacing (m),
// all single-precision values widened, and the largest angle of a flat side
// with the horizontal (rad).
constexpr double loc_enrobage_defaut = double(0.03f);
constexpr double loc_ecartement_max_defaut = double(0.2f);
constexpr double loc_ecartement_min_defaut = double(0.05f);
constexpr double loc_angle_horizontal_defaut = 0.7853981633974483;

bool loc_strict(int code) {
  return code == vek_par_ferraillage_superieur_strict || code == vek_par_ferraillage_inferieur_strict ||
         code == vek_par_ferraillage_lateral_strict;
}

bool loc_parois(int code) {
  return code == vek_par_ferraillage_superieur_parois || code == vek_par_ferraillage_inferieur_parois ||
         code == vek_par_ferraillage_lateral_parois || code == vek_par_ferraillage_peripherique_parois;
}

// Bar diameter in mm, rounded half away from zero (0 when out of range).
int loc_diametre_mm(double diametre) {
  const double mm = 1000 * diametre;
  return mm > 0 && mm < 1.0e6 ? static_cast<int>(std::lround(mm)) : 0;
}

// The selection label of a bar diameter (m): "P_" and the diameter in mm,
// left-adjusted, cut or blank-padded to four characters.
chaine<vek_par_lg_label_selection> loc_label_diametre(double diametre) {
  return chaine<vek_par_lg_label_selection>("P_" + std::to_string(loc_diametre_mm(diametre)));
}

// The bar selections ranked by diameter, from the smallest (bars of one
// diameter in the order written).
void loc_ranger_selections(uef_vector& selections) {
  std::vector<vek_selection_acier> barres;
  for (int i = 1; i <= selections.nombre(); ++i) barres.push_back(vek_cp_selection_acier(selections.lire(i)));
  std::stable_sort(barres.begin(), barres.end(), [](const vek_selection_acier& a, const vek_selection_acier& b) {
    return a.m_diametre_mm < b.m_diametre_mm;
  });
  for (int i = 1; i <= selections.nombre(); ++i) selections.remplacer(i, barres[static_cast<std::size_t>(i - 1)]);
}

std::string loc_nom(const vek_zone& z) { return std::string(z.get_nom_zone().trim()); }

// The start of the command errors of an automatic layout.
std::string loc_debut_erreur(const vek_ferraillage& f) {
  return " Ferraillage automatique de la zone " + loc_nom(f) + " : ";
}

// The concrete around the bars laid along `zone_reference`, an outline or one
// of its hollows: the outline's polygon less its hollows and ducts, as
// written (bars are laid from the places as written).
struct loc_beton {
  const vek_zone* contour = nullptr;
  std::vector<const vek_zone*> creux;
  vek_region_beton region;
  double tolerance = 0;  // within which a bar touches its boundaries (m)
};

loc_beton loc_beton_de(const vek_zone& zone_reference) {
  loc_beton b;
  const vek_zone* mere = vek_zone_de(zone_reference.m_p_zone_mere);
  b.contour = zone_reference.genre() == vek_genre_zone::evidement && mere != nullptr ? mere : &zone_reference;
  b.region = b.contour->region_beton(true);
  b.tolerance = vek_tolerance_contact(b.region);
  for (int i = 1; i <= b.contour->m_les_zones.nombre(); ++i) {
    const vek_zone* h = vek_zone_de(vek_zone_liste(b.contour->m_les_zones, i));
    if (h != nullptr && h->genre() == vek_genre_zone::evidement) b.creux.push_back(h);
  }
  return b;
}

// "dans le beton du contour C": the end of the message of a layout that has
// no room in the concrete.
std::string loc_dans_le_beton(const loc_beton& b) { return "dans le beton du contour " + loc_nom(*b.contour); }

vek_point_plan loc_plan(const vek_point& p) { return {p.m_y, p.m_z}; }

// The points of zone z at their places as written: a layout is laid from
// them, so that its bars are those of the file written with D, wherever the
// section lies, and placed as they are written.
uef_vector loc_points_ecrits(const vek_zone& z) {
  uef_vector points = z.m_les_points_zone;
  for (int i = 1; i <= points.nombre(); ++i) points.remplacer(i, vek_point_ecrit(vek_element<vek_point>(points, i)));
  return points;
}

// The gaps measured between bars: their sum and their count (the largest and
// smallest are the zone's).
struct loc_mesure {
  double somme = 0;
  int nombre = 0;
};

// Gaps of the bars premier, premier + 1, ... of the zone, whose layers are
// `lits` in the same order, layer by layer: each bar after the first of its
// layer gives the distance to the bar before it in its layer, or to the bar
// after it when that is smaller.
void loc_mesurer_espacements(vek_ferraillage& f, int premier, const std::vector<int>& lits, loc_mesure& m) {
  const uef_vector& barres = f.m_les_points_zone;
  const auto barre = [&](std::size_t i) -> const vek_point& {
    return vek_element<vek_point>(barres, premier + static_cast<int>(i));
  };
  for (int lit = 1; lit <= f.m_nb_lits; ++lit) {
    std::vector<std::size_t> rang;
    for (std::size_t i = 0; i < lits.size(); ++i)
      if (lits[i] == lit) rang.push_back(i);
    for (std::size_t k = 1; k < rang.size(); ++k) {
      double ecart = vek_distance_points(barre(rang[k - 1]), barre(rang[k]));
      if (k + 1 < rang.size()) ecart = std::min(ecart, vek_distance_points(barre(rang[k]), barre(rang[k + 1])));
      f.m_espacement_max_effectif = std::max(f.m_espacement_max_effectif, ecart);
      f.m_espacement_min_effectif = std::min(f.m_espacement_min_effectif, ecart);
      m.somme += ecart;
      ++m.nombre;
    }
  }
}

// The sides of a zone's polygon by face.
struct loc_faces {
  uef_vector sup, inf, droite, gauche, complete;
};

// The sides by face of the polygon of `points`, those of the zone z (the
// outline's points as given, or another set of coordinates of them).
loc_faces loc_selectionner(const vek_zone& z, const uef_vector& points, double angle_horizontal_max, bool strict,
                           bool& erco) {
  loc_faces f;
  for (uef_vector* l : {&f.sup, &f.inf, &f.droite, &f.gauche, &f.complete})
    l->creer("VEK_Ferraillage:Liste_segments", vek_segment{});
  vek_selectionner_segments_contour(points, z.get_numero_zone_sc2(), angle_horizontal_max, strict, f.sup, f.inf,
                                    f.droite, f.gauche, f.complete, erco);
  return f;
}

// The line of bars from a to b (a side offset by the cover, one layer) has
// room in the concrete: every bar on it lies wholly in the concrete (its
// centre at half a diameter from every side of the outline and hollows), and
// the middle of a line that keeps its side's direction lies at the cover from
// them all. (A line turned back is a short side whose offset ends have
// crossed; the bars that stand at its ends belong to its neighbours, and a
// line's ends near a short side may come closer than the cover to the side
// beyond it.)
bool loc_ligne_dans_le_beton(const loc_beton& beton, const vek_point& a, const vek_point& b, double diametre,
                             double enrobage_barre) {
  const vek_point_plan pa = loc_plan(a);
  const vek_point_plan pb = loc_plan(b);
  if (!vek_segment_dans_region(beton.region, pa, pb, diametre / 2, beton.tolerance)) return false;
  // The side runs along the normal turned by -90 degrees.
  const double sens = (pb[0] - pa[0]) * a.m_vec_orthogonal[1] - (pb[1] - pa[1]) * a.m_vec_orthogonal[0];
  if (!(sens > 0)) return true;
  const vek_point_plan milieu = {(pa[0] + pb[0]) / 2, (pa[1] + pb[1]) / 2};
  return vek_segment_dans_region(beton.region, milieu, milieu, enrobage_barre, beton.tolerance);
}

// One run of bars of a layout: the sides of one face of the outline or of a
// hollow, whether the free ends of their chain carry bars, and the group of
// runs whose bars are measured together (0 for the outline's faces, i for
// its i-th hollow).
struct loc_parcours {
  const vek_zone* zone;
  const uef_vector* cotes;
  bool incluse;
  int groupe;
  std::string_view face;  // named when a first layout finds it without sides
};

// The runs of the layout `code` on the faces `faces` of the zone z (the
// outline when groupe is 0, a hollow otherwise).
void loc_ajouter_parcours(int code, const vek_zone& z, const loc_faces& faces, int groupe,
                          std::vector<loc_parcours>& parcours) {
  switch (code) {
    case vek_par_ferraillage_superieur_strict:
    case vek_par_ferraillage_superieur_parois:
      parcours.push_back({&z, &faces.sup, true, groupe, "sup\xE9rieure"});
      break;
    case vek_par_ferraillage_inferieur_strict:
    case vek_par_ferraillage_inferieur_parois:
      parcours.push_back({&z, &faces.inf, true, groupe, "inf\xE9rieure"});
      break;
    case vek_par_ferraillage_lateral_strict:
    case vek_par_ferraillage_lateral_parois:
      parcours.push_back({&z, &faces.droite, false, groupe, "laterale droite"});
      parcours.push_back({&z, &faces.gauche, false, groupe, "laterale gauche"});
      break;
    case vek_par_ferraillage_peripherique_strict:
    case vek_par_ferraillage_peripherique_parois: parcours.push_back({&z, &faces.complete, true, groupe, ""}); break;
    default: break;
  }
}

// The spacing limits of each layer. Without a count of bars per layer, the
// limits s_min and s_max. For n bars per layer, each layer is spaced on its
// own length L over all the runs, L / (n - 1), or L / n for a line closed
// round the outline (two bars: the ends only), down to s_min where the bars
// lie closer; a layer along one face of one chain is laid by intervals of
// its length instead (loc_intervalles_lit).
std::vector<vek_limites_lit> loc_limites_lits(const vek_ferraillage& f, const std::vector<loc_parcours>& parcours,
                                              double s_min, double s_max, int nb_par_lit) {
  std::vector<vek_limites_lit> limites(static_cast<std::size_t>(std::max(f.m_nb_lits, 0)), {s_min, s_max, 0});
  if (nb_par_lit <= 0) return limites;
  std::vector<double> longueurs(limites.size(), 0.0);
  for (const loc_parcours& p : parcours) {
    const std::vector<double> l = f.longueurs_lits(*p.zone, *p.cotes, f.m_enrobage, p.incluse);
    for (std::size_t k = 0; k < longueurs.size(); ++k) longueurs[k] += l[k];
  }
  const bool fermee = f.m_type_ferraillage == vek_par_ferraillage_peripherique_strict ||
                      f.m_type_ferraillage == vek_par_ferraillage_peripherique_parois;
  for (std::size_t k = 0; k < limites.size(); ++k) {
    const double l = longueurs[k];
    const double s = nb_par_lit > 2 ? (fermee ? l / nb_par_lit : l / (nb_par_lit - 1)) : 2 * l;
    limites[k] = {std::min(s_min, s), s, nb_par_lit, parcours.size() == 1};
  }
  return limites;
}

// What sets the count of the bars of a layout of `f` for nb_par_lit bars per
// layer (0: its spacings), to name when they are more than points can be
// numbered: its largest spacing or its number of bars per layer as written,
// over its layers; nothing for a count the sizing asks for.
std::string loc_cause_nombre(const vek_ferraillage& f, int nb_par_lit) {
  std::string cause;
  if (nb_par_lit == 0)
    cause = "l espacement max E_MA";
  else if (nb_par_lit == f.m_nb_points_par_lit)
    cause = "le nombre de barres par lit NOMB";
  else
    return cause;
  cause = "la zone " + loc_nom(f) + " a trop de barres pour " + cause;
  if (f.m_nb_lits > 1) cause += " sur " + std::string(vek_chaine_numerique_entier(f.m_nb_lits).trim()) + " lits";
  return cause;
}

// The bars of the layout of `f` along the faces of its outline `c` and, for
// the wall layouts, around the outline's hollows, laid from their places as
// written; lengths and measured spacings of every layer. The spacing
// limits are s_min and s_max, or, for nb_par_lit bars per layer, those of
// each layer's length. A first layout reports faces without sides; every
// face and hollow is placed only while erco is false; then the first two
// bars laid on one another are reported.
void loc_disposer(vek_ferraillage& f, const vek_contour& c, double s_min, double s_max, int nb_par_lit,
                  bool premiere, bool& erco) {
  const int code = f.m_type_ferraillage;
  const double e = f.m_enrobage;
  f.m_longueur_ferraillage = 0;
  // The measured gaps set the largest and smallest, whatever their size.
  f.m_espacement_max_effectif = -std::numeric_limits<double>::infinity();
  f.m_espacement_min_effectif = std::numeric_limits<double>::infinity();
  f.m_espacement_moyen_effectif = 0;
  f.m_tolerance_espacements = loc_beton_de(c).tolerance;

  // The runs: the faces of the outline, then those of each hollow.
  const loc_faces faces = loc_selectionner(c, loc_points_ecrits(c), f.m_angle_horizontal_max, loc_strict(code), erco);
  std::vector<loc_parcours> parcours;
  loc_ajouter_parcours(code, c, faces, 0, parcours);
  std::vector<loc_faces> faces_creux;
  std::vector<const vek_zone*> creux;
  if (loc_parois(code)) {
    for (int i = 1; i <= c.m_les_zones.nombre(); ++i) {
      const vek_zone* h = vek_zone_de(vek_zone_liste(c.m_les_zones, i));
      if (h != nullptr && h->genre() == vek_genre_zone::evidement) creux.push_back(h);
    }
    faces_creux.reserve(creux.size());
    for (const vek_zone* h : creux)
      faces_creux.push_back(loc_selectionner(*h, loc_points_ecrits(*h), f.m_angle_horizontal_max, false, erco));
    for (std::size_t i = 0; i < creux.size(); ++i)
      loc_ajouter_parcours(code, *creux[i], faces_creux[i], static_cast<int>(i) + 1, parcours);
  }
  const std::vector<vek_limites_lit> limites = loc_limites_lits(f, parcours, s_min, s_max, nb_par_lit);
  const std::string cause_nombre = loc_cause_nombre(f, nb_par_lit);

  loc_mesure m;
  int groupe = 0;
  int premier = 1;
  std::vector<int> lits;
  for (const loc_parcours& p : parcours) {
    if (p.groupe != groupe) {
      loc_mesurer_espacements(f, premier, lits, m);
      groupe = p.groupe;
      premier = f.m_les_points_zone.nombre() + 1;
      lits.clear();
    }
    if (premiere && p.groupe == 0 && p.cotes->nombre() == 0 && !p.face.empty())
      vek_erreur_commande(std::string(" Aucun cote du contour detecte en face ") + std::string(p.face), erco);
    else if (!erco)
      f.ferrailler_segments(*p.zone, *p.cotes, e, limites, p.incluse, lits, erco, cause_nombre);
  }
  loc_mesurer_espacements(f, premier, lits, m);
  if (m.nombre > 0) {
    f.m_espacement_moyen_effectif = m.somme / m.nombre;
  } else {
    // A layout without a gap (one bar, or one bar on each line of a layer)
    // has no spacing: none of the three is given.
    f.m_espacement_max_effectif = vek_par_double_non_renseigne;
    f.m_espacement_min_effectif = vek_par_double_non_renseigne;
    f.m_espacement_moyen_effectif = vek_par_double_non_renseigne;
  }
  // Bars laid on one another (largest spacings, layers or a face far too
  // tight for them).
  if (!erco) f.controle_recouvrement_barres(erco);
  // The store refuses a zone without points.
  if (!erco && f.m_les_points_zone.nombre() == 0)
    vek_erreur_commande(loc_debut_erreur(f) + "aucun acier n a pu etre place", erco);
}

// The warning (console and error file) when the measured spacings break the
// zone's limits; true when it was written.
bool loc_avertir_espacements(const vek_ferraillage& f) {
  if (f.espacements_respectes()) return false;
  const double s_max = f.m_ecartement_aciers_max;
  const double s_min = f.m_ecartement_aciers_min;
  vek_ecrire_avertissement(" ATTENTION  - Espacements max ou min non verifies : ");
  vek_ecrire_avertissement("  - Espacement max effectif : " +
                           vek_chaine_numerique_double(f.m_espacement_max_effectif).str());
  vek_ecrire_avertissement("  - Espacement min effectif : " +
                           vek_chaine_numerique_double(f.m_espacement_min_effectif).str());
  vek_ecrire_avertissement("  - Ecartement_aciers_max   : " + vek_chaine_numerique_double(s_max).str());
  vek_ecrire_avertissement("  - Ecartement_aciers_min   : " + vek_chaine_numerique_double(s_min).str());
  return true;
}

// Number of bars on a circle of perimeter p at gaps up to s_max (p / s_max
// rounded up, a perimeter within the tolerance of a whole number of gaps
// taking that number; none for a circle of no length).
int loc_nombre_barres_cercle(double perimetre, double s_max, double tolerance) {
  const double q = std::ceil((perimetre - tolerance) / s_max);
  if (!(q >= 1)) return perimetre > 0 ? 1 : 0;
  return q < 2.0e9 ? static_cast<int>(q) : 2000000000;
}

// A contour point moved to (y, z), as read and as written: the layouts are
// laid from the outline's places as written.
vek_point loc_deplace(const vek_point& p, double y, double z) {
  vek_point r = p;
  vek_placer(r, y, z, y, z);
  r.m_element_pointe = false;
  return r;
}

// Offset end of a side: the bar centre at d/2 + c from both sides meeting at
// the corner, along its bisector (outwards for a hollow: sigma = -1).
vek_point loc_decaler_coin(const vek_point& p, double d, double c, double sigma) {
  const double e = sigma * (d / 2 + c) / std::sin(std::abs(p.m_angle_bissectrice));
  return loc_deplace(p, p.m_y + e * p.m_vec_bissectrice[0], p.m_z + e * p.m_vec_bissectrice[1]);
}

// Bars inside an outline (+1), outside (in the concrete around) a hollow (-1).
double loc_sigma(const vek_zone& zone_reference) {
  return zone_reference.genre() == vek_genre_zone::evidement ? -1 : 1;
}

// Diameter of the circle of bars of layer `lit` of a round zone (bars of
// diameter d at the cover c, layers `distance` apart). Inside an outline the
// circle of its concrete is the one its sides touch (n points on a circle of
// radius R: R cos(pi / n) from the centre); a hollow's polygon lies within
// the circle of its diameter. From the places as written.
double loc_diametre_cercle_lit(const vek_zone& zone_reference, double d, double c, double distance, int lit) {
  const double sigma = loc_sigma(zone_reference);
  const double diametre = sigma > 0 ? 2 * vek_distance_cotes_polygone(zone_reference.sommets_zone(true),
                                                                       zone_reference.m_centre_ecrit_zone)
                                    : zone_reference.m_diametre_zone;
  return diametre - sigma * 2 * (d / 2 + c + (lit - 1) * distance);
}

// A line of bars: a line of the outline (one side, or the sides written
// on one line) offset by the cover in one layer (from 1), its ends, whether
// they carry bars and whether it goes on from the end of the line before it
// in its layer (a face of several lines, bent at their common vertex).
struct loc_ligne {
  vek_point a, b;
  bool a_inclus, b_inclus;
  int lit;
  bool suite;
};

// The lines of bars of diameter d along the sides `les_segments`, whose end
// points carry the corner data of the outline's points: line after line and,
// for each line, layer after layer. Sides on one line (m_prolonge) are one
// line, from the first one's origin to the last one's extremity, so that a
// face written with points in the middle of its sides is laid as the face
// written whole. The ends lie on the corners' bisectors at d/2 + c from both
// sides (outwards for a hollow, sigma = -1); later layers move along the
// side's own normal, `distance` apart. A vertex shared with the neighbouring
// line of the list (within `precision`; the list closes on itself) carries
// one bar, and a free end of a chain of lines carries a bar when `incluse`.
// The lines are taken from the start of a chain: a face whose chain runs
// past the outline's first point (a face of an outline written from the
// middle of a side, or completed by symmetry) lays the bars of the face
// written from its end, in the order of the chain; a closed chain starts at
// the corner that starts the line of the list's first side, not at a point
// written in the middle of a side.
std::vector<loc_ligne> loc_lignes(const uef_vector& les_segments, double d, double c, double sigma, int nb_lits,
                                  double distance, bool incluse, double precision) {
  std::vector<loc_ligne> lignes;
  const int ns = les_segments.nombre();
  // Side k of the list taken as a ring (from 0), whether its origin is the
  // end of the side before it and whether it lies on that side's line.
  const auto cote_de = [&](int k) { return vek_element<vek_segment>(les_segments, (k % ns + ns) % ns + 1); };
  const auto joint = [&](int k) {
    return vek_distance_points(cote_de(k).m_le_point_origine, cote_de(k - 1).m_le_point_extremite) <= precision;
  };
  const auto prolonge = [&](int k) { return cote_de(k).m_prolonge && joint(k); };
  int debut = 0;
  while (debut < ns && joint(debut)) ++debut;
  if (debut == ns) {
    // A closed chain: from the start of the line of the list's first side.
    debut = 0;
    while (debut > -ns && prolonge(debut)) --debut;
    if (debut == -ns) debut = 0;
  }
  for (int j = 0; j < ns;) {
    // The sides j, j + 1, ... of the chain that lie on one line.
    int fin = j + 1;
    while (fin < ns && prolonge(debut + fin)) ++fin;
    const vek_point a = cote_de(debut + j).m_le_point_origine;
    const vek_point b = cote_de(debut + fin - 1).m_le_point_extremite;
    const bool a_joint = joint(debut + j);
    const bool b_joint = joint(debut + fin);
    // A shared vertex carries the bar of the line that ends there, but the
    // first vertex of a closed chain that of the first line.
    const bool a_inclus = a_joint ? j == 0 : incluse;
    const bool b_inclus = b_joint ? fin != ns : incluse;
    vek_point a_lit = loc_decaler_coin(a, d, c, sigma);
    vek_point b_lit = loc_decaler_coin(b, d, c, sigma);
    for (int lit = 1; lit <= nb_lits; ++lit) {
      if (lit > 1) {
        const double t = sigma * distance;
        a_lit = loc_deplace(a_lit, a_lit.m_y + t * a.m_vec_orthogonal[0], a_lit.m_z + t * a.m_vec_orthogonal[1]);
        b_lit = loc_deplace(b_lit, b_lit.m_y + t * b.m_vec_orthogonal[0], b_lit.m_z + t * b.m_vec_orthogonal[1]);
      }
      lignes.push_back({a_lit, b_lit, a_inclus, b_inclus, lit, a_joint && j > 0});
    }
    j = fin;
  }
  return lignes;
}

// The layers of `lignes` whose count of bars is spread by intervals of
// their length: a count asked for along one face alone, whose lines in that
// layer make one chain (each after the first going on from the one before)
// with bars at both its free ends. Elsewhere (lateral faces, hollows, a face
// closed round the outline or broken in several chains) each line is spaced
// on its own within the layer's limits.
std::vector<bool> loc_lits_par_intervalles(const std::vector<loc_ligne>& lignes,
                                           std::span<const vek_limites_lit> limites) {
  std::vector<bool> r(limites.size(), false);
  for (std::size_t k = 0; k < limites.size(); ++k) {
    if (limites[k].nombre <= 0 || !limites[k].une_face) continue;
    const int lit = static_cast<int>(k) + 1;
    int debuts = 0;
    const loc_ligne* premiere = nullptr;
    const loc_ligne* derniere = nullptr;
    for (const loc_ligne& l : lignes) {
      if (l.lit != lit) continue;
      if (!l.suite) ++debuts;
      if (premiere == nullptr) premiere = &l;
      derniere = &l;
    }
    r[k] = debuts == 1 && premiere != nullptr && !premiere->suite && premiere->a_inclus && derniere->b_inclus;
  }
  return r;
}

// The bars of a layer laid by intervals: the count asked for, at least the
// two ends of the face.
int loc_nombre_intervalles(const vek_limites_lit& limite) { return std::max(limite.nombre, 2); }

// A place of a bar on a line of bars.
struct loc_place {
  const loc_ligne* ligne;
  double y, z;
};

// The n places (n >= 2) of layer `lit` spread along its chain of lines, as
// one line: n - 1 equal intervals of the chain's whole length from its
// first end to its last, whatever the lines it is written in. A place
// within `precision` (m) of a line's end is that end exactly, so that the
// bars of a face bent at a vertex stand on its corner as the bars of a face
// of one line stand on its ends.
std::vector<loc_place> loc_intervalles_lit(const std::vector<loc_ligne>& lignes, int lit, int n, double precision) {
  std::vector<const loc_ligne*> chaine;
  std::vector<double> fins;  // length of the chain up to the end of each line
  double total = 0;
  for (const loc_ligne& l : lignes) {
    if (l.lit != lit) continue;
    chaine.push_back(&l);
    total += vek_distance_points(l.a, l.b);
    fins.push_back(total);
  }
  std::vector<loc_place> places;
  std::size_t k = 0;
  for (int i = 0; i < n && !chaine.empty(); ++i) {
    const double t = i == n - 1 ? total : total * i / (n - 1);
    while (k + 1 < chaine.size() && t > fins[k] + precision) ++k;
    const loc_ligne& l = *chaine[k];
    const double debut = k == 0 ? 0 : fins[k - 1];
    const double longueur = fins[k] - debut;
    if (t >= fins[k] - precision) {
      places.push_back({&l, l.b.m_y, l.b.m_z});
    } else if (t <= debut + precision || !(longueur > 0)) {
      places.push_back({&l, l.a.m_y, l.a.m_z});
    } else {
      const double f = (t - debut) / longueur;
      places.push_back({&l, l.a.m_y + f * (l.b.m_y - l.a.m_y), l.a.m_z + f * (l.b.m_z - l.a.m_z)});
    }
  }
  return places;
}

// A face of the outline laid by a second zone.
void loc_repetition(bool& deja, std::string_view message, bool& erco) {
  if (deja) vek_erreur_commande(message, erco);
  deja = true;
}

// The outline whose faces carry the zone's bars.
const vek_contour& loc_contour_mere(const vek_ferraillage& f) {
  const vek_zone* mere = vek_zone_de(f.m_p_zone_mere);
  vek_assert(mere != nullptr && mere->genre() == vek_genre_zone::contour, "VEK_Modifier_ferraillage_automatique");
  return static_cast<const vek_contour&>(*mere);
}

// The zone's bars leave the store and the zone, and the zone the store
// (points and zone the section entered: nothing to refuse).
void loc_retirer_barres(vek_ferraillage& f) {
  const int section = f.get_numero_section_sc2();
  sc2_ier ier{};
  for (int i = 1; i <= f.m_les_points_zone.nombre(); ++i)
    sc2_supprimer_point(section, vek_element<vek_point>(f.m_les_points_zone, i).m_numero_point_sc2, ier);
  f.m_les_points_zone.detruire();
  sc2_supprimer_zone(section, f.get_numero_zone_sc2(), ier);
}

// The zone's bars laid again on the faces of its outline for n bars per
// layer, not yet in the store. The bars asked for may lie closer than the
// zone's smallest spacing: the placement then takes a layer's largest
// spacing as its smallest too (the same bars, and a side shorter than it
// keeps only its origin), and the measured spacings warn of it.
void loc_disposer_par_lit(vek_ferraillage& f, int n, bool& erco) {
  loc_retirer_barres(f);
  const vek_contour& c = loc_contour_mere(f);
  loc_disposer(f, c, f.m_ecartement_aciers_min, f.m_ecartement_aciers_max, n, false, erco);
}

// One automatic zone of the outline: layout, entry into the store and, for an
// explicit layer, the layout again for its number of bars.
void loc_ferrailler_zone(vek_ferraillage& f, const vek_contour& c, bool lit_explicite, bool& erco) {
  if (!erco) f.traiter_ferraillage_automatique(c, erco);
  if (!erco) f.finaliser_zone(erco);
  if (erco || !lit_explicite || !est_renseigne_integer(f.m_nb_points_par_lit)) return;
  vek_assert_commande(f.m_nb_points_par_lit > 1, "definition du lit explicite avec une seule armature interdite", erco);
  if (!erco) loc_disposer_par_lit(f, f.m_nb_points_par_lit, erco);
  if (erco) return;
  loc_avertir_espacements(f);
  f.finaliser_zone(erco);
}

}  // namespace

void vek_ferraillage::traiter_zone(bool& erco) {
  const int code = m_type_ferraillage;
  const bool diametre = est_renseigne_double(m_diametre_zone);
  const bool lit_explicite = (code == vek_par_ferraillage_superieur_strict ||
                              code == vek_par_ferraillage_inferieur_strict) &&
                             est_renseigne_integer(m_nb_points_par_lit);
  if (m_numero_materiau_sc2 == sc2_par_sans_materiau)
    vek_erreur_commande(" Acier : un materiau doit etre defini ", erco);
  if (code == vek_par_ferraillage_explicite && !diametre)
    vek_erreur_commande(" Acier :  le diametre des aciers doit \xEAtre defini ", erco);
  if (code != vek_par_ferraillage_explicite && !m_dimensionnable && !est_renseigne_integer(m_nb_points_par_lit))
    vek_erreur_commande(" Acier automatique:  dimensionnement obligatoire ", erco);
  if (lit_explicite && !diametre) vek_erreur_commande(" Acier :  le diametre des aciers doit \xEAtre defini ", erco);
  if (lit_explicite && diametre)
    vek_assert_commande(vek_diametre_homologue(loc_diametre_mm(m_diametre_zone)),
                        "Diametre des aciers non homologu\xE9", erco);
  if (erco) return;
  m_type_zone_sc2 = sc2_par_semis;
  if (code != vek_par_ferraillage_explicite) return;
  // Bars on one another are judged on the whole zone: a partial zone is
  // completed by the section's symmetry as it is entered, and a bar near the
  // axis may lie on its own image.
  finaliser_zone(erco);
  if (!erco) controle_recouvrement_barres(erco);
}

void vek_contour::traiter_ferraillages_automatiques_ou_en_lits(bool& erco) {
  bool superieur = false, inferieur = false, lateral = false;
  bool peripherique_strict = false, peripherique_parois = false;
  for (int i = 1; i <= m_les_zones.nombre(); ++i) {
    vek_zone* z = vek_zone_de(vek_zone_liste(m_les_zones, i));
    if (z == nullptr || z->genre() != vek_genre_zone::ferraillage) continue;
    auto& f = static_cast<vek_ferraillage&>(*z);
    switch (f.m_type_ferraillage) {
      case vek_par_ferraillage_explicite: break;  // entered at its closing word; goes with any layout
      case vek_par_ferraillage_superieur_strict:
      case vek_par_ferraillage_superieur_parois:
        loc_repetition(superieur, "repetiton du mode de ferraillage: Superieur", erco);
        loc_ferrailler_zone(f, *this, true, erco);
        break;
      case vek_par_ferraillage_inferieur_strict:
      case vek_par_ferraillage_inferieur_parois:
        loc_repetition(inferieur, "repetiton du mode de ferraillage: Inferieur", erco);
        loc_ferrailler_zone(f, *this, true, erco);
        break;
      case vek_par_ferraillage_lateral_strict:
      case vek_par_ferraillage_lateral_parois:
        loc_repetition(lateral, "repetiton du mode de ferraillage: Lateral", erco);
        loc_ferrailler_zone(f, *this, false, erco);
        break;
      case vek_par_ferraillage_peripherique_strict:
        loc_repetition(peripherique_strict, "repetiton du mode de ferraillage: Peripherique strict", erco);
        loc_ferrailler_zone(f, *this, false, erco);
        break;
      case vek_par_ferraillage_peripherique_parois:
        loc_repetition(peripherique_parois, "repetiton du mode de ferraillage: peripherique parois", erco);
        loc_ferrailler_zone(f, *this, false, erco);
        break;
      default: break;
    }
  }
  const bool peripherique = peripherique_strict || peripherique_parois;
  vek_assert_commande(!((superieur || inferieur) && peripherique),
                      " Les dispositions de ferraillage automatique sont incompatibles ", erco);
  vek_assert_commande(!(lateral && peripherique), " Les dispositions  ferraillage automatique sont incompatibles ",
                      erco);
  vek_assert_commande(!(peripherique_strict && peripherique_parois),
                      " Les dispositions de ferraillage automatique sont incompatibles ", erco);
}

void vek_ferraillage::traiter_ferraillage_automatique(const vek_contour& le_contour, bool& erco) {
  if (!est_renseigne_double(m_enrobage)) m_enrobage = loc_enrobage_defaut;
  if (!est_renseigne_integer(m_nb_lits)) m_nb_lits = 1;
  if (!est_renseigne_double(m_ecartement_aciers_max)) m_ecartement_aciers_max = loc_ecartement_max_defaut;
  if (!est_renseigne_double(m_ecartement_aciers_min)) m_ecartement_aciers_min = loc_ecartement_min_defaut;
  if (!est_renseigne_double(m_angle_horizontal_max)) m_angle_horizontal_max = loc_angle_horizontal_defaut;
  // Bar selections: the layer's diameter, else P_20 and P_25, ranked from
  // the smallest bar, whatever order they were written in; the bars take the
  // diameter of the largest.
  if (m_liste_selection_aciers.nombre() == 0) {
    if (est_renseigne_integer(m_nb_points_par_lit)) {
      vek_ajouter_selection(m_liste_selection_aciers, loc_label_diametre(m_diametre_zone));
    } else {
      vek_ajouter_selection(m_liste_selection_aciers, "P_20");
      vek_ajouter_selection(m_liste_selection_aciers, "P_25");
    }
  }
  loc_ranger_selections(m_liste_selection_aciers);
  m_diametre_zone = diametre_disposition();
  // Layers one bar diameter apart unless given.
  if (!est_renseigne_double(m_distance_lits)) m_distance_lits = m_diametre_zone;

  loc_disposer(*this, le_contour, m_ecartement_aciers_min, m_ecartement_aciers_max, 0, true, erco);
  if (!erco) loc_avertir_espacements(*this);
}

void vek_ferraillage::ferrailler_segments(const vek_zone& zone_reference, const uef_vector& les_segments,
                                          double enrobage_minimal, std::span<const vek_limites_lit> limites,
                                          bool origine_extremite_globale_incluse, std::vector<int>& lits,
                                          bool& erco, std::string_view cause_nombre) {
  // A group of bars is laid as its equivalent bar, of the diameter of the
  // disc of its area (d sqrt(n), EN 1992-1-1 8.9.1): the cover is the group's.
  const double d = 2 * rayon_groupe();
  const double c = enrobage_minimal;
  const double sigma = loc_sigma(zone_reference);
  // Counts are decided within the section's precision, and ends of
  // neighbouring sides within it are at the same place.
  const double precision = precision_section({});

  // The concrete the bars must lie in, with the cover of the layout.
  const loc_beton beton = loc_beton_de(zone_reference);
  const double enrobage_barre = d / 2 + c;
  const auto sans_place = [&](const std::string& ou) {
    const std::string quoi =
        m_cardinalite_groupe > 1
            ? "le groupe de " + std::string(vek_chaine_numerique_entier(m_cardinalite_groupe).trim()) +
                  " barres ne tient pas "
            : std::string("l enrobage ne laisse pas de place ");
    vek_erreur_commande(loc_debut_erreur(*this) + quoi + loc_dans_le_beton(beton) + ou, erco);
  };
  // The bars laid since `avant` belong to layer `lit`.
  const auto noter_lit = [&](int avant, int lit) {
    lits.insert(lits.end(), static_cast<std::size_t>(m_les_points_zone.nombre() - avant), lit);
  };

  if (est_renseigne_double(zone_reference.m_diametre_zone)) {
    // A round zone: concentric circles about its centre, layer after layer,
    // each of the count asked for, else of the count of the first: the bars
    // the zone already holds (a hollow's circle takes the count of its
    // outline's), or those of its perimeter at gaps up to its largest spacing.
    const vek_point_plan centre = zone_reference.m_centre_ecrit_zone;
    int n_premier = 0;
    for (int lit = 1; lit <= m_nb_lits; ++lit) {
      const vek_limites_lit& limite = limites[static_cast<std::size_t>(lit - 1)];
      const double diametre_lit = loc_diametre_cercle_lit(zone_reference, d, c, m_distance_lits, lit);
      const double perimetre = loc_pi * diametre_lit;
      if (!erco && !(diametre_lit > 0)) sans_place("");
      int n = limite.nombre > 0 ? limite.nombre : (lit == 1 ? m_les_points_zone.nombre() : n_premier);
      if (n == 0) n = loc_nombre_barres_cercle(perimetre, limite.distance_maximale, precision);
      if (lit == 1) n_premier = n;
      if (!erco) controler_nombre_points_generes(n, erco, cause_nombre);
      const int premiere = m_les_points_zone.nombre() + 1;
      if (!erco)
        creer_points_non_numerotes_arc(
            {diametre_lit, centre[0], centre[1], vek_par_double_non_renseigne, vek_par_double_non_renseigne}, n, erco);
      noter_lit(premiere - 1, lit);
      // Its bars are placed by the numbers of the zone's outline.
      double pas = 0;
      for (int i = 1; i <= zone_reference.m_les_points_zone.nombre(); ++i)
        pas = std::max(pas, vek_element<vek_point>(zone_reference.m_les_points_zone, i).m_pas);
      vek_fixer_pas_points(m_les_points_zone, premiere, pas);
      // Each bar of the circle in the concrete, at the cover from the sides
      // of its outline and hollows.
      for (int i = premiere; !erco && i <= m_les_points_zone.nombre(); ++i) {
        const vek_point& p = vek_element<vek_point>(m_les_points_zone, i);
        if (!vek_point_dans_region(beton.region, loc_plan(p))) {
          vek_erreur_commande(loc_debut_erreur(*this) + "l acier " +
                                  std::string(vek_chaine_numerique_entier(p.m_numero_point).trim()) +
                                  " est hors du beton du contour " + loc_nom(*beton.contour),
                              erco);
          break;
        }
        const auto loin = [&](const vek_zone& z) {
          return vek_distance_cotes_polygone(z.sommets_zone(true), loc_plan(p)) >=
                 enrobage_barre - beton.tolerance;
        };
        bool assez_loin = loin(*beton.contour);
        for (const vek_zone* h : beton.creux) assez_loin = assez_loin && loin(*h);
        if (!assez_loin) sans_place("");
      }
      m_longueur_ferraillage = perimetre;
    }
    return;
  }

  const std::vector<loc_ligne> lignes =
      loc_lignes(les_segments, d, c, sigma, m_nb_lits, m_distance_lits, origine_extremite_globale_incluse, precision);
  const auto limite_de = [&](const loc_ligne& l) -> const vek_limites_lit& {
    return limites[static_cast<std::size_t>(l.lit - 1)];
  };
  // The layers whose count is laid by intervals of their length.
  const std::vector<bool> par_intervalles = loc_lits_par_intervalles(lignes, limites);
  const auto intervalles = [&](const loc_ligne& l) { return par_intervalles[static_cast<std::size_t>(l.lit - 1)]; };
  // Limits the wrong way round leave no spacing for a side too short for one gap.
  const auto inverses = [&](const vek_limites_lit& limite, double longueur) {
    return limite.distance_minimale > limite.distance_maximale && longueur <= limite.distance_maximale;
  };

  // The bars of every side and layer are counted first, up to such a side:
  // a count that would pass the last point number is refused before any bar
  // is laid (the count stops once it is past).
  const long long reste =
      vek_par_numero_point_max - 1LL - m_p_section_mere->get_numero_courant_point_zone_type();
  // A corner where the outline turns right back (a side laid back over the
  // previous one) has no offset point: the count stops there and the layout
  // is refused.
  long long nombre = 0;
  for (const loc_ligne& l : lignes) {
    const double longueur = vek_distance_points(l.a, l.b);
    if (!std::isfinite(longueur)) {
      const int sommet = std::isfinite(l.a.m_y) && std::isfinite(l.a.m_z) ? l.b.m_numero_point : l.a.m_numero_point;
      vek_erreur_commande(loc_debut_erreur(*this) + "angle nul au sommet " +
                              std::string(vek_chaine_numerique_entier(sommet).trim()) + " du contour",
                          erco);
      return;
    }
    if (!loc_ligne_dans_le_beton(beton, l.a, l.b, d, enrobage_barre)) {
      std::string ou = " le long du cote " + std::string(vek_chaine_numerique_entier(l.a.m_numero_point).trim()) +
                       "-" + std::string(vek_chaine_numerique_entier(l.b.m_numero_point).trim());
      if (zone_reference.genre() == vek_genre_zone::evidement) ou += " de l evidement " + loc_nom(zone_reference);
      sans_place(ou);
      return;
    }
    const vek_limites_lit& limite = limite_de(l);
    if (intervalles(l)) {
      if (!l.suite) nombre += loc_nombre_intervalles(limite);
    } else {
      if (inverses(limite, longueur)) break;
      nombre += nombre_points_sur_segment(longueur, limite.distance_minimale, limite.distance_maximale, l.a_inclus,
                                          l.b_inclus, precision);
    }
    if (nombre > reste) break;
  }
  controler_nombre_points_generes(nombre, erco, cause_nombre);
  if (erco) return;

  for (const loc_ligne& l : lignes) {
    const double longueur = vek_distance_points(l.a, l.b);
    if (l.lit == 1) m_longueur_ferraillage += longueur;
    const vek_limites_lit& limite = limite_de(l);
    if (intervalles(l)) {
      // The whole layer, at its first line.
      if (l.suite) continue;
      const int avant = m_les_points_zone.nombre();
      for (const loc_place& p : loc_intervalles_lit(lignes, l.lit, loc_nombre_intervalles(limite), precision)) {
        ajouter_point_genere(p.ligne->a, p.y, p.z, std::max(p.ligne->a.m_pas, p.ligne->b.m_pas), erco);
        if (erco) break;
      }
      noter_lit(avant, l.lit);
      if (erco) return;
      continue;
    }
    if (inverses(limite, longueur)) {
      vek_erreur_commande(loc_debut_erreur(*this) +
                              "espacement min superieur a l espacement max sur un cote de longueur " +
                              std::string(vek_chaine_numerique_double(longueur).trim()),
                          erco);
      return;
    }
    const int avant = m_les_points_zone.nombre();
    creer_points_sur_segment(l.a, l.b, limite.distance_minimale, limite.distance_maximale, l.a_inclus, l.b_inclus,
                             erco, precision);
    noter_lit(avant, l.lit);
    if (erco) return;
  }
}

std::vector<double> vek_ferraillage::longueurs_lits(const vek_zone& zone_reference, const uef_vector& les_segments,
                                                    double enrobage_minimal, bool origine_extremite_globale_incluse)
    const {
  const double d = 2 * rayon_groupe();
  std::vector<double> longueurs(static_cast<std::size_t>(std::max(m_nb_lits, 0)), 0.0);
  if (est_renseigne_double(zone_reference.m_diametre_zone)) {
    for (int lit = 1; lit <= m_nb_lits; ++lit)
      longueurs[static_cast<std::size_t>(lit - 1)] =
          loc_pi * loc_diametre_cercle_lit(zone_reference, d, enrobage_minimal, m_distance_lits, lit);
    return longueurs;
  }
  for (const loc_ligne& l : loc_lignes(les_segments, d, enrobage_minimal, loc_sigma(zone_reference), m_nb_lits,
                                       m_distance_lits, origine_extremite_globale_incluse, precision_section({})))
    longueurs[static_cast<std::size_t>(l.lit - 1)] += vek_distance_points(l.a, l.b);
  return longueurs;
}

void vek_ferraillage::modifier_ferraillage_automatique(int nb_points_necessaires_par_lit, bool& ferraillage_ajuste,
                                                       bool& erco) {
  ferraillage_ajuste = true;
  loc_disposer_par_lit(*this, nb_points_necessaires_par_lit, erco);
  if (erco) return;
  if (loc_avertir_espacements(*this)) ferraillage_ajuste = false;
  finaliser_zone(erco);
  m_disposition_section = false;
}

void vek_ferraillage::retablir_disposition_section(bool& erco) {
  const double diametre = diametre_disposition();
  if (m_disposition_section) {
    // The positions are the section's: only the bar changes, fill 1 (a zone
    // of the section, a positive bar area).
    m_diametre_zone = diametre;
    m_matiere_zone_sc2 = vek_aire_position_ferraillage(m_cardinalite_groupe, diametre);
    sc2_ier ier{};
    sc2_fixer_param_zone(get_numero_section_sc2(), get_numero_zone_sc2(), m_matiere_zone_sc2,
                         m_encombrement_zone_sc2, ier);
    sc2_fixer_c_remplissage(get_numero_section_sc2(), get_numero_zone_sc2(), 1.0, ier);
    return;
  }
  // Laid again as the section laid it, without its warnings (written then).
  m_diametre_zone = diametre;
  loc_retirer_barres(*this);
  const vek_contour& c = loc_contour_mere(*this);
  loc_disposer(*this, c, m_ecartement_aciers_min, m_ecartement_aciers_max, 0, false, erco);
  if (!erco) finaliser_zone(erco);
  if (!erco && est_renseigne_integer(m_nb_points_par_lit)) {
    loc_disposer_par_lit(*this, m_nb_points_par_lit, erco);
    if (!erco) finaliser_zone(erco);
  }
  if (!erco) m_disposition_section = true;
}

double vek_ferraillage::diametre_disposition() const {
  const int n = m_liste_selection_aciers.nombre();
  return vek_element<vek_selection_acier>(m_liste_selection_aciers, n).m_diametre_mm / 1000.0;
}

bool vek_ferraillage::a_des_espacements() const { return est_renseigne_double(m_espacement_max_effectif); }

bool vek_ferraillage::espacements_respectes() const {
  if (!a_des_espacements()) return true;
  return !(m_espacement_max_effectif > m_ecartement_aciers_max + m_tolerance_espacements ||
           m_espacement_min_effectif < m_ecartement_aciers_min - m_tolerance_espacements);
}
