// Shear section: the drawings of its results, one result over every wall with
// the mean line, the centroid, the shear centre and the principal axes, each
// in its own SVG file of the drawing directory.
// Calls the SVG library and the note writer (5), the zone drawings of the
// shear library (7), the container (2) and the number texts of the reader (1).
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_04_dessin.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"
#include "reader/vek_utilit.hpp"
#include "shear/cis_classe_cisaillement_section.hpp"
#include "shear/cis_utilit.hpp"

namespace {

// Number of the last drawing of results made in the run (0 before the first):
// it carries over from one "CISA" command to the next, so that no two drawing
// files of a run share a name.
int loc_no_dessin = 0;

// The approximations of pi and pi/2 that turn the principal axes (single precision).
constexpr double loc_pi_approche = 3.140000104904175;
constexpr double loc_pi_sur_2_approche = 1.5707800388336182;

// The largest value of a result kind that scales its bands, never below its
// floor; 0 for the thicknesses, drawn true to size. The floor of the
// sectorial areas (m2) follows the section, the square of a hundredth of its
// larger extent `etendue` (m): an absolute floor would flatten the diagram of
// every rolled section (areas of some 0.01 m2), and areas of the size of
// rounding (those of a square box) stay below it.
double loc_maximum_echelle(const cis_cisaillement_section& s, int type_resultats, double etendue) {
  switch (type_resultats) {
    case 7: return std::max(etendue * etendue / 10000.0, s.m_aire_sectorielle_maximale);
    case 8: return std::max(0.0001, s.m_flux_maximal_t);
    case 9: return std::max(0.0001, s.m_flux_maximal_fy);
    case 10: return std::max(0.0001, s.m_flux_maximal_fz);
    case 13: return std::max(0.0001, s.m_tau_maximal_extremites);
    default: return 0.0;
  }
}

// The largest magnitude a drawing of flows or stresses shows, its unit
// (forces in MN, torques in MN.m) and what it is; none for the thicknesses
// and the sectorial coordinates.
struct loc_valeur_maximale {
  double valeur;
  std::string_view unite;
  std::string_view quoi;
  // "Valeur maximale : " + the value + its unit: the line the drawing
  // carries under its window.
  std::string texte() const {
    return "Valeur maximale : " + std::string(vek_chaine_flux(valeur).trim()) + " " + std::string(unite);
  }
  // The line under the drawing in the note, which says what the value is.
  std::string ligne_note() const { return texte() + " (" + std::string(quoi) + ")"; }
};
std::optional<loc_valeur_maximale> loc_maximum_dessine(const cis_cisaillement_section& s, int type_resultats) {
  switch (type_resultats) {
    case 8: return loc_valeur_maximale{s.m_flux_maximal_t, "1/m2", "flux de torsion pour un couple unitaire"};
    case 9:
      return loc_valeur_maximale{s.m_flux_maximal_fy, "1/m",
                                 "flux pour un effort tranchant unitaire selon Y principal"};
    case 10:
      return loc_valeur_maximale{s.m_flux_maximal_fz, "1/m",
                                 "flux pour un effort tranchant unitaire selon Z principal"};
    case 13: return loc_valeur_maximale{s.m_tau_maximal_extremites, "MPa", "contrainte aux extremites des parois"};
    default: return std::nullopt;
  }
}

// A list of one junction point at (y, z).
uef_vector loc_point_seul(double y, double z) {
  cis_point_jonction_parois p;
  p.m_y = y;
  p.m_z = z;
  uef_vector liste;
  liste.ajouter(p);
  return liste;
}

// A principal axis as drawn: a segment from the centroid to `bout`, the arrow
// head's angle (degrees, as the arrow primitive takes it) and the axis's name.
struct loc_axe_principal {
  utl_04_point bout;
  double angle_fleche;
  std::string_view nom;
};

// The principal axes Y and Z of the section: from the centroid, half the
// smaller side of the drawing's box long, at the angle alpha (turned by
// 3.14/180 a degree) and alpha + 1.57078 (single-precision values, not pi).
std::array<loc_axe_principal, 2> loc_axes_principaux(const cis_cisaillement_section& s,
                                                     std::array<double, 2> y_min_max,
                                                     std::array<double, 2> z_min_max) {
  const double lg = std::min(y_min_max[1] - y_min_max[0], z_min_max[1] - z_min_max[0]);
  const double alpha = s.m_angle_alpha_curv_final;
  const double a = alpha * loc_pi_approche / 180.0;
  const auto bout = [&](double angle) {
    return utl_04_point{s.m_y_cg_curv_final + lg / 2.0 * std::cos(angle),
                        s.m_z_cg_curv_final + lg / 2.0 * std::sin(angle)};
  };
  return {loc_axe_principal{bout(a), 90.0 + alpha, "Y"},
          loc_axe_principal{bout(a + loc_pi_sur_2_approche), 180.0 + alpha, "Z"}};
}

// The half-size in pixels of the square about the tip of a principal axis
// that holds its arrow head, whose direction on the page is u (a unit
// vector): its sides' ends lie the head's size back along u and as far across
// it, its stroke (2 pixels) half a pixel beyond.
double loc_demi_fleche(utl_04_point u) { return cis_pixels_fleche * (std::abs(u[0]) + std::abs(u[1])) + 1.0; }

// The extents of a box of the world (m: y drawn along x, z along y). A
// drawing's box holds the walls widened by a tenth of their larger extent on
// each side, so that neither is 0 (every wall has a length) and the window
// is framed on the walls at one scale whatever their size.
double loc_dy(const utl_04_boite& b) { return b.largeur(); }
double loc_dz(const utl_04_boite& b) { return b.hauteur(); }

// A mark of a size in pixels at a world point: from `gauche` pixels left of
// it to `droite` right, from `dessous` pixels below it to `dessus` above.
struct loc_marque {
  utl_04_point point;
  double gauche, droite, dessous, dessus;
  // Its lower left and upper right corners (m) at `m` metres a pixel along y and z.
  std::array<utl_04_point, 2> coins(std::array<double, 2> m) const {
    return {utl_04_point{point[0] - gauche * m[0], point[1] - dessous * m[1]},
            utl_04_point{point[0] + droite * m[0], point[1] + dessus * m[1]}};
  }
};
// The width in pixels of a label, in the default font.
double loc_largeur(std::string_view texte) { return utl_04_largeur_texte_px(texte, utl_04_taille_police_defaut); }
// A label whose baseline starts at p.
loc_marque loc_etiquette(utl_04_point p, std::string_view texte) {
  return {p, 0.0, loc_largeur(texte), cis_pixels_dessous_ligne, cis_pixels_dessus_ligne};
}
// Where a label drawn at p with the text primitive's offset d starts (or ends).
utl_04_point loc_depart_etiquette(utl_04_point p, std::array<double, 2> d) { return {p[0] + d[0], p[1] - d[1]}; }
// The label of point p standing at `place`.
loc_marque loc_etiquette_placee(utl_04_point p, const cis_place_etiquette& place, std::string_view texte) {
  const utl_04_point a = loc_depart_etiquette(p, place.decalage);
  if (!place.ancre_fin) return loc_etiquette(a, texte);
  return {a, loc_largeur(texte), 0.0, cis_pixels_dessous_ligne, cis_pixels_dessus_ligne};
}
// Whether two marks overlap at `m` metres a pixel, with `marge` pixels to spare.
bool loc_chevauchent(const loc_marque& a, const loc_marque& b, std::array<double, 2> m, double marge) {
  const std::array<utl_04_point, 2> ca = a.coins(m);
  const std::array<utl_04_point, 2> cb = b.coins(m);
  const double my = marge * m[0], mz = marge * m[1];
  return ca[0][0] < cb[1][0] + my && cb[0][0] < ca[1][0] + my && ca[0][1] < cb[1][1] + mz &&
         cb[0][1] < ca[1][1] + mz;
}

// The places of the shear centre's label "Cct" in order of preference: above
// right of its cross as every point's number, then above left, below left and
// below right, at the same distance.
std::array<cis_place_etiquette, 4> loc_places_cct(std::array<double, 2> y_min_max,
                                                  std::array<double, 2> z_min_max) {
  const std::array<double, 2> d = cis_decalage_etiquette(false, y_min_max, z_min_max);
  return {cis_place_etiquette{{d[0], d[1]}, false}, cis_place_etiquette{{-d[0], d[1]}, true},
          cis_place_etiquette{{-d[0], -d[1]}, true}, cis_place_etiquette{{d[0], -d[1]}, false}};
}

// Where "Cct" stands in a drawing of that box, at `m` metres a pixel: the
// first of its places where it overprints not the centroid's "Cg"; the first
// place when none is free. (The points' numbers, written last, keep off both.)
cis_place_etiquette loc_place_cct(const cis_cisaillement_section& s, std::array<double, 2> y_min_max,
                                  std::array<double, 2> z_min_max, std::array<double, 2> m) {
  const utl_04_point g{s.m_y_cg_curv_final, s.m_z_cg_curv_final};
  const loc_marque cg = loc_etiquette(loc_depart_etiquette(g, cis_decalage_etiquette(true, y_min_max, z_min_max)), "Cg");
  const utl_04_point t{s.m_centre_torsion_rep_travail_y, s.m_centre_torsion_rep_travail_z};
  const std::array<cis_place_etiquette, 4> places = loc_places_cct(y_min_max, z_min_max);
  for (const cis_place_etiquette& place : places)
    if (!loc_chevauchent(loc_etiquette_placee(t, place, "Cct"), cg, m, 2.0)) return place;
  return places[0];
}

// What a result drawing shows beside its section's axes: the corners of the
// walls' bands, and the marks sized in pixels (the centroid's circle, the
// shear centre's cross, the principal axes' arrow heads, the labels).
struct loc_contenu {
  std::vector<utl_04_point> points;
  std::vector<loc_marque> marques;
};
loc_contenu loc_contenu_resultats(const cis_cisaillement_section& s, int type_resultats,
                                  double ponderation_resultat, std::array<double, 2> y_min_max,
                                  std::array<double, 2> z_min_max, const cis_place_etiquette& place_cct) {
  loc_contenu c;
  for (int j = 1; j <= s.m_nb_parois; ++j)
    if (const auto coins = s.m_les_parois[j - 1].cis_coins_resultats_paroi(type_resultats, ponderation_resultat))
      c.points.insert(c.points.end(), coins->begin(), coins->end());
  const utl_04_point g{s.m_y_cg_curv_final, s.m_z_cg_curv_final};
  const utl_04_point t{s.m_centre_torsion_rep_travail_y, s.m_centre_torsion_rep_travail_z};
  const double r = cis_pixels_centre_gravite;
  const double x = cis_pixels_croix;
  c.marques = {{g, r, r, r, r},
               {t, x, x, x, x},
               loc_etiquette(loc_depart_etiquette(g, cis_decalage_etiquette(true, y_min_max, z_min_max)), "Cg"),
               loc_etiquette_placee(t, place_cct, "Cct")};
  // An arrow head's corners lie within sqrt(2) times its size of its tip; its
  // name, written around it, is framed as if it started at the tip.
  const double f = cis_pixels_fleche * 1.4142135623730951;
  for (const loc_axe_principal& axe : loc_axes_principaux(s, y_min_max, z_min_max)) {
    c.marques.push_back({axe.bout, f, f, f, f});
    c.marques.push_back(loc_etiquette(axe.bout, axe.nom));
  }
  return c;
}

// Whether the window of a drawing of box b (a fifth wider on each side) holds
// all of c, the marks measured at the scale of its normal window (the wide one
// has at least as many pixels along each axis).
bool loc_fenetre_contient(const utl_04_boite& b, const loc_contenu& c) {
  const double dy = loc_dy(b), dz = loc_dz(b);
  const auto dedans = [&](utl_04_point p) {
    return p[0] >= b.x[0] - dy / 5.0 && p[0] <= b.x[1] + dy / 5.0 && p[1] >= b.y[0] - dz / 5.0 &&
           p[1] <= b.y[1] + dz / 5.0;
  };
  const std::array<double, 2> m = cis_metres_par_pixel(dy, dz);
  for (const utl_04_point& p : c.points)
    if (!dedans(p)) return false;
  for (const loc_marque& k : c.marques)
    for (const utl_04_point& p : k.coins(m))
      if (!dedans(p)) return false;
  return true;
}

// The frame of a result drawing: the box of the walls (`y_min_max`,
// `z_min_max`, widened) when its window holds everything drawn; else that box
// grown to hold the walls' bands, the centroid and the shear centre with their
// markers and labels, and the principal axes with their arrow heads and
// names, wherever they lie (a channel's shear centre far behind its web, a
// tee's principal Z axis above its flange), so that the window keeps a fifth
// of margin around all of it. The marks are then measured at the scale of the
// box before they are added, a little larger than the final one: the margin
// (at least 22 pixels) takes up the difference.
utl_04_boite loc_cadre_resultats(const cis_cisaillement_section& s, int type_resultats, double ponderation_resultat,
                              std::array<double, 2> y_min_max, std::array<double, 2> z_min_max,
                              const cis_place_etiquette& place_cct) {
  utl_04_boite b{y_min_max, z_min_max};
  const loc_contenu c =
      loc_contenu_resultats(s, type_resultats, ponderation_resultat, y_min_max, z_min_max, place_cct);
  if (loc_fenetre_contient(b, c)) return b;
  for (const utl_04_point& p : c.points) b.ajouter(p);
  for (const loc_marque& k : c.marques) b.ajouter(k.point);
  const std::array<double, 2> m = cis_metres_par_pixel(loc_dy(b), loc_dz(b));
  for (const loc_marque& k : c.marques)
    for (const utl_04_point& p : k.coins(m)) b.ajouter(p);
  return b;
}

}  // namespace

void cis_cisaillement_section::cis_dessiner_caracteristiques_parois_minces(const chaine<vek_par_lg_nom>& nom_section,
                                                                          int type_resultats,
                                                                          std::string_view label_resultats,
                                                                          bool grande_largeur) const {
  ++loc_no_dessin;
  // Box of the walls' end points, wherever they lie.
  utl_04_boite parois;
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = m_les_parois[j - 1];
    for (const cis_point_jonction_parois* p : {w.m_pt_point_debut_paroi, w.m_pt_point_fin_paroi})
      parois.ajouter({p->m_y, p->m_z});
  }
  const double etendue = std::max(loc_dy(parois), loc_dz(parois));
  // The largest value drawn at a tenth of the larger extent.
  const double maximum = loc_maximum_echelle(*this, type_resultats, etendue);
  const double ponderation_resultat = maximum > 0.0 ? etendue / 10.0 / maximum : 0.0;
  // A margin of a tenth of the larger extent. The widened box sets the sizes
  // of what is drawn (label offsets, principal axes); the frame holds all of it.
  const double marge = etendue / 10.0;
  const std::array<double, 2> y_min_max{parois.x[0] - marge, parois.x[1] + marge};
  const std::array<double, 2> z_min_max{parois.y[0] - marge, parois.y[1] + marge};
  // "Cct" where it overprints not "Cg", at the scale of the frame that holds
  // it above right; the frame then grown to hold it where it stands.
  const cis_place_etiquette dessus = loc_places_cct(y_min_max, z_min_max)[0];
  utl_04_boite cadre = loc_cadre_resultats(*this, type_resultats, ponderation_resultat, y_min_max, z_min_max, dessus);
  const cis_place_etiquette place_cct =
      loc_place_cct(*this, y_min_max, z_min_max, cis_metres_par_pixel(loc_dy(cadre), loc_dz(cadre)));
  if (place_cct.decalage != dessus.decalage)
    cadre = loc_cadre_resultats(*this, type_resultats, ponderation_resultat, y_min_max, z_min_max, place_cct);
  const double dy = loc_dy(cadre);
  const double dz = loc_dz(cadre);

  const std::string nom_fichier = utl_04_nom_dessin_numerote(nom_section.trim(), loc_no_dessin) + "_" +
                                  std::string(label_resultats) + (grande_largeur ? "_D.svg" : ".svg");
  const std::string titre = grande_largeur ? std::string() : "Dessin " + std::string(label_resultats);
  // A drawing of flows or stresses says under its window the largest value it
  // shows, with its unit, so that it keeps its scale when opened alone.
  const std::optional<loc_valeur_maximale> maximum_dessine = loc_maximum_dessine(*this, type_resultats);
  std::vector<std::string> legende;
  if (maximum_dessine) legende.push_back(maximum_dessine->texte());
  cis_debut_dessin(nom_fichier, titre, type_resultats == 13 ? 4 : 3, grande_largeur, cis_fenetres(dy, dz), cadre.x,
                   cadre.y, dy, dz, legende);
  for (int j = 1; j <= m_nb_parois; ++j)
    m_les_parois[j - 1].cis_dessiner_resultats_paroi(type_resultats, ponderation_resultat, y_min_max, z_min_max);
  cis_dessiner_ligne_moyenne(y_min_max, z_min_max, type_resultats == 6);
  cis_dessin_zone("CENTRE GRAVITE", cis_zone_centre_gravite, loc_point_seul(m_y_cg_curv_final, m_z_cg_curv_final),
                  y_min_max, z_min_max);
  cis_dessin_zone("CENTRE TORSION", cis_zone_centre_torsion,
                  loc_point_seul(m_centre_torsion_rep_travail_y, m_centre_torsion_rep_travail_z), y_min_max,
                  z_min_max, nullptr, place_cct);
  cis_dessiner_repere_principal(y_min_max, z_min_max);
  cis_fin_dessin();
  // Under a drawing of flows or stresses in the note, the largest value it
  // shows and what it is.
  if (maximum_dessine && !grande_largeur) utl_02_ecrire_texte(maximum_dessine->ligne_note());
}

void cis_cisaillement_section::cis_dessiner_repere_principal(std::array<double, 2> y_min_max,
                                                            std::array<double, 2> z_min_max) const {
  // Each axis: a red segment from the centroid, its arrow head (of a size in
  // pixels, as the markers) and its name, which the drawing writes once the
  // section's axes are drawn, around the head, beyond it first, off every
  // line of an axis (the section's axes run along the principal ones of a
  // section centred on its origin) and every text.
  const utl_04_point g{m_y_cg_curv_final, m_z_cg_curv_final};
  const utl_04_point g_px = utl_04_pixels_svg(g);
  const std::string police = utl_04_texte_police_px(cis_police_etiquette());
  const utl_04_texte_opt nom{.opt_coordonnes_globales = true, .opt_couleur_trait = utl_04_rouge, .opt_taille_police = police};
  for (const loc_axe_principal& axe : loc_axes_principaux(*this, y_min_max, z_min_max)) {
    utl_04_creer_ligne_svg(g, axe.bout,
                           {.opt_couleur = utl_04_rouge,
                            .opt_largeur = 2.0,
                            .opt_classe = "trait-axe-principal",
                            .opt_sans_texte_dessus = true});
    utl_04_ecrire_fleche_svg(axe.bout, utl_04_rouge, utl_04_noir, axe.angle_fleche, {.opt_pixels = cis_pixels_fleche});
    // Its direction on the page (y downward).
    const utl_04_point e = utl_04_pixels_svg(axe.bout);
    const double l = std::hypot(e[0] - g_px[0], e[1] - g_px[1]);
    const utl_04_point u = l > 0.0 ? utl_04_point{(e[0] - g_px[0]) / l, (e[1] - g_px[1]) / l} : utl_04_point{1.0, 0.0};
    const double direction = std::atan2(-u[1], u[0]) * 180.0 / 3.141592653589793;
    utl_04_ecrire_etiquette_svg(axe.nom, e, utl_04_places_autour_svg(axe.nom, e, loc_demi_fleche(u), direction, nom),
                                nom);
  }
}

void cis_cisaillement_section::cis_dessiner_ligne_moyenne(std::array<double, 2> y_min_max,
                                                         std::array<double, 2> z_min_max, bool numeroter) const {
  for (int j = 1; j <= m_nb_parois; ++j) {
    const cis_paroi& w = m_les_parois[j - 1];
    utl_04_creer_ligne_svg({w.m_pt_point_debut_paroi->m_y, w.m_pt_point_debut_paroi->m_z},
                           {w.m_pt_point_fin_paroi->m_y, w.m_pt_point_fin_paroi->m_z},
                           {.opt_couleur = utl_04_bleu, .opt_largeur = 2.0, .opt_contour = true});
  }
  for (int i = 1; i <= m_nb_points_jonction; ++i) {
    const cis_point_jonction_parois& p = m_les_points_jonction[i - 1];
    utl_04_creer_cercle_svg({p.m_y, p.m_z}, cis_rayon_pixels(cis_pixels_point_jonction),
                            {.opt_couleur_trait = utl_04_bleu, .opt_couleur_remplissage = utl_04_bleu,
                             .opt_epaisseur_trait = 2});
    if (numeroter) cis_ecrire_numero_point(p.m_no_externe_point, {p.m_y, p.m_z}, y_min_max, z_min_max, utl_04_bleu);
  }
}
