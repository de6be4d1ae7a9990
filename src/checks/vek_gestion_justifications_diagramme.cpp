// The interaction diagram drawn at the end of a limit state of a check: the
// diagram of the section as the check left it in the store, with the forces of
// the limit state as red crosses (diamonds off its plane) and their labels,
// their legend and the table of the diagram's points. Calls the mechanics
// store, the note writer and drawings, the command reader's number texts, the
// loads' force class and the section's plane geometry.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "checks/vek_gestion_interactions.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_01_types.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_04_dessin.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_geometrie_polygones.hpp"

namespace {

// The smallest size of a force, so that the ratio stays defined at the origin
// (1.0e-6 in single precision).
constexpr double loc_norme_min = double(1.0e-6f);
// A cross (or a diamond) spans a fiftieth of the ranges of the diagram and
// the marks each way.
constexpr double loc_fraction_croix = 50.0;
// A force farther from the diagram's box than that box's own extent (beyond a
// side, along either axis) is drawn at that distance, at the window's edge,
// as an arrow toward the force: the diagram keeps a third of the window.
constexpr double loc_portee_cadre = 1.0;
// A force whose fixed component differs from the diagram's by more than a
// tolerance lies off the diagram's plane (loc_tolerance_hors_plan): this part
// of a quantity of the fixed component's unit, and for a fixed N at least
// loc_plancher_plan_n (MN).
constexpr double loc_tolerance_plan = 1.0e-3;
constexpr double loc_plancher_plan_n = 1.0e-6;
// Pixels: crosses (arrows) closer than this along both axes are drawn as
// one, with one label; the shaft and the head of an arrow, and the head's
// half-angle (degrees).
constexpr double loc_pixels_confondus = 1.0;
constexpr double loc_pixels_fleches_confondues = 6.0;
constexpr double loc_long_fleche = 40.0;
constexpr double loc_long_pointe = 12.0;
constexpr double loc_angle_pointe = 25.0;

// The label of the e-th force: "E" and its number.
std::string loc_label(int e) {
  std::string label = "E";
  label += vek_chaine_numerique_entier(e).trim();
  return label;
}

// The mark of the forces drawn at one place: a cross on them or, for a force
// beyond the window's reach, an arrow at the window's edge pointing toward
// it (`direction`, from the diagram's centre); a diamond on a force off the
// diagram's plane (at the arrow's tip for a far one). Its label names them all.
struct loc_repere {
  utl_04_point position{};
  utl_04_point direction{};
  bool loin = false;
  bool hors_plan = false;
  std::vector<std::string> noms;
};

// Where the force point p is drawn: at p within the reach of the diagram's
// box (loc_portee_cadre times its extent beyond each side), else where the
// segment from the box's centre to p leaves that reach.
loc_repere loc_placer(const utl_04_point& p, const utl_04_boite& diagramme) {
  const utl_04_point c = diagramme.centre();
  const utl_04_point portee = {(0.5 + loc_portee_cadre) * diagramme.largeur(),
                               (0.5 + loc_portee_cadre) * diagramme.hauteur()};
  const utl_04_point v = {p[0] - c[0], p[1] - c[1]};
  double t = 1.0;
  for (std::size_t k = 0; k < 2; ++k)
    if (std::abs(v[k]) > portee[k]) t = std::min(t, portee[k] / std::abs(v[k]));
  loc_repere r;
  if (t >= 1.0) {
    r.position = p;
  } else {
    r.position = {c[0] + t * v[0], c[1] + t * v[1]};
    r.direction = v;
    r.loin = true;
  }
  return r;
}

// The marks of the force points in the drawing whose scales are (sx, sy)
// pixels per unit: one per place and kind (within loc_pixels_confondus, or
// loc_pixels_fleches_confondues for arrows, whose heads would otherwise
// overlap), naming every force drawn there.
std::vector<loc_repere> loc_regrouper(const std::vector<loc_repere>& places, double sx, double sy) {
  std::vector<loc_repere> reperes;
  for (std::size_t e = 0; e < places.size(); ++e) {
    const double pixels = places[e].loin ? loc_pixels_fleches_confondues : loc_pixels_confondus;
    const auto meme_place = [&](const loc_repere& r) {
      return r.loin == places[e].loin && r.hors_plan == places[e].hors_plan &&
             std::abs(r.position[0] - places[e].position[0]) * sx < pixels &&
             std::abs(r.position[1] - places[e].position[1]) * sy < pixels;
    };
    const auto r = std::find_if(reperes.begin(), reperes.end(), meme_place);
    if (r != reperes.end()) {
      r->noms.push_back(loc_label(static_cast<int>(e) + 1));
    } else {
      reperes.push_back(places[e]);
      reperes.back().noms = {loc_label(static_cast<int>(e) + 1)};
    }
  }
  return reperes;
}

// The segments, in pixels, of the mark r: a cross or a diamond of half-size
// (hx, hy) pixels, or an arrow; the drawing's scales are (sx, sy).
std::vector<vek_segment_pixels> loc_traits_repere(const loc_repere& r, double hx, double hy, double sx, double sy) {
  const utl_04_point q = utl_04_pixels_svg(r.position);
  const auto en = [&](double ox, double oy) { return utl_04_point{q[0] + ox, q[1] + oy}; };
  std::vector<vek_segment_pixels> traits;
  if (r.loin) {
    // The arrow's unit direction in pixels (y downward), its tip on q.
    const double ux = r.direction[0] * sx, uy = -r.direction[1] * sy, u = std::hypot(ux, uy);
    const double cx = ux / u, cy = uy / u;
    traits.push_back({en(-loc_long_fleche * cx, -loc_long_fleche * cy), q});
    const double a = loc_angle_pointe * std::numbers::pi / 180.0;
    for (const double sens : {-1.0, 1.0}) {
      const double bx = cx * std::cos(a) - sens * cy * std::sin(a);
      const double by = sens * cx * std::sin(a) + cy * std::cos(a);
      traits.push_back({en(-loc_long_pointe * bx, -loc_long_pointe * by), q});
    }
  } else if (!r.hors_plan) {
    traits.push_back({en(-hx, hy), en(hx, -hy)});
    traits.push_back({en(hx, hy), en(-hx, -hy)});
  }
  if (r.hors_plan) {
    const std::array<utl_04_point, 4> sommets = {en(hx, 0.0), en(0.0, hy), en(-hx, 0.0), en(0.0, -hy)};
    for (std::size_t k = 0; k < 4; ++k) traits.push_back({sommets[k], sommets[(k + 1) % 4]});
  }
  return traits;
}

// The strokes of the axes (their lines and ticks) as the sides and the middle
// of the bands they paint, utl_04_marge_trait_px wider, which the labels keep
// off.
void loc_ajouter_traits_axes(std::vector<vek_segment_pixels>& traits) {
  for (const utl_04_trait_pixels& t : utl_04_traits_svg()) {
    const double dx = t.b[0] - t.a[0], dy = t.b[1] - t.a[1], l = std::hypot(dx, dy);
    if (!(l > 0.0)) continue;
    const double e = t.demi_largeur + utl_04_marge_trait_px;
    const double nx = -dy / l * e, ny = dx / l * e;
    const std::array<utl_04_point, 4> c = {utl_04_point{t.a[0] + nx, t.a[1] + ny}, {t.b[0] + nx, t.b[1] + ny},
                                           {t.b[0] - nx, t.b[1] - ny}, {t.a[0] - nx, t.a[1] - ny}};
    for (std::size_t k = 0; k < 4; ++k) traits.push_back({c[k], c[(k + 1) % 4]});
    traits.push_back({t.a, t.b});
  }
}

// Draws the marks in red, crosses and diamonds of half-size (dx, dy) in
// units of the drawing, whose scales are (sx, sy) pixels per unit, then the
// axes, off them, then the marks' labels where they find room beside them
// (vek_placer_etiquettes), inside the window and off the diagram's curve
// (`courbe`, in pixels), the marks, the strokes of the axes and the texts
// already written.
void loc_dessiner_reperes(const std::vector<loc_repere>& reperes, double dx, double dy, double sx, double sy,
                          std::vector<vek_segment_pixels> courbe) {
  const utl_04_ligne_opt rouge{.opt_couleur = utl_04_rouge, .opt_coordonnes_globales = true};
  std::vector<vek_segment_pixels> traits = std::move(courbe);
  std::vector<vek_repere_pixels> reperes_pixels;
  for (const loc_repere& r : reperes) {
    const std::vector<vek_segment_pixels> t = loc_traits_repere(r, dx * sx, dy * sy, sx, sy);
    utl_04_boite_pixels b{t.front().a[0], t.front().a[1], t.front().a[0], t.front().a[1]};
    for (const vek_segment_pixels& s : t) {
      for (const utl_04_point& p : {s.a, s.b})
        b = {std::min(b.gauche, p[0]), std::min(b.haut, p[1]), std::max(b.droite, p[0]), std::max(b.bas, p[1])};
      utl_04_creer_ligne_svg(s.a, s.b, rouge);
    }
    traits.insert(traits.end(), t.begin(), t.end());
    reperes_pixels.push_back({.boite = b, .noms = r.noms});
  }
  utl_04_afficher_axes_svg();
  loc_ajouter_traits_axes(traits);
  const std::array<int, 2> fenetre = utl_04_taille_fenetre_svg();
  const std::vector<std::optional<vek_etiquette_pixels>> etiquettes =
      vek_placer_etiquettes(reperes_pixels, traits, utl_04_boites_textes_svg(),
                            {0.0, 0.0, static_cast<double>(fenetre[0]), static_cast<double>(fenetre[1])});
  for (const std::optional<vek_etiquette_pixels>& e : etiquettes) {
    if (!e) continue;
    for (std::size_t k = 0; k < e->lignes.size(); ++k)
      utl_04_ecrire_texte_svg(e->lignes[k], {e->gauche, e->base + vek_interligne_etiquette * static_cast<double>(k)},
                              {0.0, 0.0}, {.opt_coordonnes_globales = true, .opt_couleur_trait = utl_04_rouge});
  }
}

// The tolerance on the fixed component of the plane (see loc_tolerance_plan)
// for the diagram at `valeur_fixee` whose extents along its abscissa and its
// ordinate are `etendues`. A fixed moment: a part of the extent of the
// plotted moment axis (the section's moment reach, in the moment's unit; the
// other axis is N). A fixed N: a part of |N|, at least loc_plancher_plan_n,
// both plotted axes being moments.
double loc_tolerance_hors_plan(const vek_plan_interaction& plan, std::array<double, 2> etendues,
                               double valeur_fixee) {
  if (plan.composante_fixee == 1) return std::max(loc_tolerance_plan * std::abs(valeur_fixee), loc_plancher_plan_n);
  return loc_tolerance_plan * (plan.composante_abscisse != 1 ? etendues[0] : etendues[1]);
}

std::string loc_double(double v) { return std::string(vek_chaine_numerique_double(v).trim()); }

// The isostatic prestress of the tendons (N, My, Mz) about the load frame:
// each tendon's force is its steel area times its tension.
vek_triplet loc_precontrainte_isostatique(int num_section_sc2, const std::vector<double>& tensions,
                                          const std::vector<int>& zones_cables) {
  sc2_ier ier{};
  double y_rep = 0.0, z_rep = 0.0, alpha_rep = 0.0;
  sc2_lire_repere_sollicitation(num_section_sc2, y_rep, z_rep, alpha_rep, ier);
  double n_iso = 0.0, a = 0.0, b = 0.0;
  for (std::size_t k = 0; k < tensions.size() && k < zones_cables.size(); ++k) {
    int nb_points = 0;
    sc2_lire_nbre_pts_zone(num_section_sc2, zones_cables[k], nb_points, ier);
    std::vector<int> points(static_cast<std::size_t>(std::max(nb_points, 1)));
    sc2_lire_liste_pts_zone(num_section_sc2, zones_cables[k], points, ier);
    double y = 0.0, z = 0.0, aire = 0.0;
    sc2_lire_point(num_section_sc2, points[0], y, z, ier);
    sc2_lire_param_zone(num_section_sc2, zones_cables[k], &aire, nullptr, ier);
    const double f = aire * tensions[k];
    n_iso += f;
    a += (z - z_rep) * f;
    b += (y - y_rep) * f;
  }
  return {n_iso, std::cos(alpha_rep) * a + std::sin(alpha_rep) * b,
          std::cos(alpha_rep) * b - std::sin(alpha_rep) * a};
}


// The plane of the diagrams of the checks, from the component "JUST" fixed.
vek_plan_interaction loc_plan_justification() {
  const std::optional<vek_plan_interaction> plan = vek_plan_interaction_fixe(mod_glo_composante_fixee.vue());
  vek_assert(plan.has_value(), "Vek_Afficher_interactions : Cas impossible");
  return *plan;
}

// The component of index `indice` (1 N, 2 My, 3 Mz) of a force triple.
double loc_composante(const vek_triplet& f, int indice) { return f[static_cast<std::size_t>(indice - 1)]; }

// "Etat permanent " and the number of the permanent state of a diagram.
std::string loc_etat_permanent(const vek_etat_permanent_diagramme& etat) {
  return "Etat permanent " + std::string(vek_chaine_numerique_entier(etat.numero).trim());
}

// The title of a diagram (one line of the note's titles) and the name of its
// file before its number. The diagram of a permanent state ends both with
// that state: the title is cut before it, so that it is never lost.
struct loc_noms_diagramme {
  chaine<vek_par_lg_titre> titre;
  std::string nom_dessin;
};
loc_noms_diagramme loc_nommer_diagramme(const std::string& section, const vek_plan_interaction& plan,
                                        const std::string& situation, const std::string& etat,
                                        const vek_etat_permanent_diagramme* opt_etat_permanent) {
  const std::string fixee(mod_glo_composante_fixee.trim());
  std::string titre = section + "- Diagramme:" + plan.label_ordonnee + "/" + plan.label_abscisse + "-" + situation +
                      "-" + etat + "-" + fixee + "=" + vek_chaine_numerique_double(mod_glo_valeur_fixee).str();
  loc_noms_diagramme n;
  n.nom_dessin = section + "_Diagramme_" + plan.label_ordonnee + "_" + plan.label_abscisse + "_" + situation + "_" +
                 etat + "_" + fixee + "_" + vek_texte_entier_proche(mod_glo_valeur_fixee);
  if (opt_etat_permanent != nullptr) {
    const std::string suffixe = " - " + loc_etat_permanent(*opt_etat_permanent);
    titre = std::string(sans_blancs_fin(
                ajuster(titre, static_cast<std::size_t>(vek_par_lg_titre) - suffixe.size()))) +
            suffixe;
    n.nom_dessin += "_Etat_permanent_" + std::string(vek_chaine_numerique_entier(opt_etat_permanent->numero).trim());
  }
  n.titre = titre;
  return n;
}

// The closed curve of the diagram's points (point 1 again at its end), one
// row per point, abscissa and ordinate.
utl_01_grille<double> loc_courbe_fermee(const sc2_matrice& yz_points) {
  utl_01_grille<double> courbe(vek_nb_points_diagramme + 1, 2);
  for (int k = 1; k <= vek_nb_points_diagramme + 1; ++k) {
    const int p = k <= vek_nb_points_diagramme ? k - 1 : 0;
    courbe(k, 1) = yz_points(0, p);
    courbe(k, 2) = yz_points(1, p);
  }
  return courbe;
}

// The box of the diagram's points.
utl_04_boite loc_boite_diagramme(const sc2_matrice& yz_points) {
  utl_04_boite b;
  for (int p = 0; p < vek_nb_points_diagramme; ++p) b.ajouter({yz_points(0, p), yz_points(1, p)});
  return b;
}

// The forces drawn: each of list 1 plus each of list 2 when it is given and
// not empty, list 1 in the outer loop.
std::vector<vek_triplet> loc_efforts_traces(const std::vector<vek_effort>& les_efforts_1,
                                            const std::vector<vek_effort>* opt_les_efforts_2) {
  const std::size_t m = opt_les_efforts_2 != nullptr ? std::max<std::size_t>(1, opt_les_efforts_2->size()) : 1;
  std::vector<vek_triplet> efforts;
  for (const vek_effort& f1 : les_efforts_1)
    for (std::size_t j = 0; j < m; ++j) {
      vek_triplet f = vek_triplet_effort(f1);
      if (opt_les_efforts_2 != nullptr && !opt_les_efforts_2->empty())
        f = vek_somme_triplets(f, vek_triplet_effort((*opt_les_efforts_2)[j]));
      efforts.push_back(f);
    }
  return efforts;
}

// Where the forces stand against the diagram: the legend table (a row per
// force: its label, its point, the isostatic prestress point, its size, its
// distance to the diagram and its ratio, or for a force off the plane the
// value of its fixed component), the marks' places, and the labels of the
// forces off the plane by the text of their fixed component.
struct loc_situation_efforts {
  utl_01_grille<std::string> legende;
  std::vector<loc_repere> places;
  std::vector<std::pair<std::string, std::vector<std::string>>> hors_plan;
};
loc_situation_efforts loc_situer_efforts(const vek_plan_interaction& plan, const std::vector<vek_triplet>& efforts,
                                         const vek_triplet& iso, const sc2_matrice& yz_points,
                                         const utl_04_boite& diagramme) {
  const std::string fixee(mod_glo_composante_fixee.trim());
  const int n = static_cast<int>(efforts.size());
  loc_situation_efforts r{.legende = utl_01_grille<std::string>(n + 1, 8), .places = {}, .hors_plan = {}};
  const std::array<std::string, 8> entetes = {"Label",
                                              plan.label_abscisse + "(Renseigne)",
                                              plan.label_ordonnee + "(Renseigne)",
                                              plan.label_abscisse + "(P iso)",
                                              plan.label_ordonnee + "(P iso)",
                                              "Norme_effort",
                                              "Norme_distance",
                                              "Rapport"};
  for (int j = 1; j <= 8; ++j) r.legende(1, j) = entetes[static_cast<std::size_t>(j - 1)];
  const double tolerance_plan =
      loc_tolerance_hors_plan(plan, {diagramme.largeur(), diagramme.hauteur()}, mod_glo_valeur_fixee);
  for (int e = 1; e <= n; ++e) {
    const vek_triplet& f = efforts[static_cast<std::size_t>(e - 1)];
    const double x = loc_composante(f, plan.composante_abscisse);
    const double y = loc_composante(f, plan.composante_ordonnee);
    const double fixe = loc_composante(f, plan.composante_fixee);
    const double s = std::max(loc_norme_min, std::sqrt(x * x + y * y));
    loc_repere place = loc_placer({x, y}, diagramme);
    place.hors_plan = !(std::abs(fixe - mod_glo_valeur_fixee) <= tolerance_plan);
    const std::array<std::string, 6> debut = {loc_label(e),
                                              loc_double(x),
                                              loc_double(y),
                                              loc_double(loc_composante(iso, plan.composante_abscisse)),
                                              loc_double(loc_composante(iso, plan.composante_ordonnee)),
                                              loc_double(s)};
    for (int c = 1; c <= 6; ++c) r.legende(e + 1, c) = debut[static_cast<std::size_t>(c - 1)];
    if (place.hors_plan) {
      // No place on the diagram: the row says so instead of a distance and a ratio.
      const std::string valeur = loc_double(fixe);
      r.legende(e + 1, 7) = "-";
      r.legende(e + 1, 8) = "Hors plan " + fixee + "=" + valeur;
      const auto h = std::find_if(r.hors_plan.begin(), r.hors_plan.end(),
                                  [&](const auto& v) { return v.first == valeur; });
      if (h != r.hors_plan.end())
        h->second.push_back(loc_label(e));
      else
        r.hors_plan.push_back({valeur, {loc_label(e)}});
    } else {
      const double d = vek_distance_signee_diagramme(x, y, yz_points);
      r.legende(e + 1, 7) = loc_double(std::abs(d));
      r.legende(e + 1, 8) = loc_double((s - d) / s);
    }
    r.places.push_back(place);
  }
  return r;
}

// The drawing on its unit: the graph of the closed curve, its window holding
// the diagram and the marks, then the marks and their labels. The size to
// embed it with.
std::array<int, 2> loc_dessiner_diagramme(const std::string& titre, const vek_plan_interaction& plan,
                                          const utl_01_grille<double>& courbe, const utl_04_boite& diagramme,
                                          const std::vector<loc_repere>& places) {
  std::vector<utl_04_point> positions;
  for (const loc_repere& r : places) positions.push_back(r.position);
  std::array<int, 2> taille_fenetre{};
  utl_04_editer_graphique_svg(courbe, {titre}, vek_unite_svg_interactions, taille_fenetre,
                              {.opt_proportion = false,
                               .opt_label_axe_x = plan.label_abscisse,
                               .opt_label_axe_y = plan.label_ordonnee,
                               .opt_unite_axe_x = vek_unite_composante(plan.composante_abscisse),
                               .opt_unite_axe_y = vek_unite_composante(plan.composante_ordonnee),
                               .opt_points_cadre = positions,
                               .opt_axes_meme_grandeur = vek_axes_meme_grandeur(plan),
                               .opt_courbes_contour = true},
                              true);
  double sx = 0.0, sy = 0.0;
  utl_04_echelle_x_svg(sx);
  utl_04_echelle_svg(sy);
  utl_04_boite donnees = diagramme;
  for (const utl_04_point& p : positions) donnees.ajouter(p);
  std::vector<vek_segment_pixels> segments;
  for (int k = 1; k < courbe.lignes(); ++k)
    segments.push_back({utl_04_pixels_svg({courbe(k, 1), courbe(k, 2)}),
                        utl_04_pixels_svg({courbe(k + 1, 1), courbe(k + 1, 2)})});
  loc_dessiner_reperes(loc_regrouper(places, sx, sy), donnees.largeur() / loc_fraction_croix,
                       donnees.hauteur() / loc_fraction_croix, sx, sy, std::move(segments));
  utl_04_finaliser_svg();
  return taille_fenetre;
}

// The bullets under the drawing: the permanent state it belongs to, a frame
// other than the gross one, whether the forces hold the isostatic prestress,
// and how to see the forces off the plane.
void loc_ecrire_avertissements(std::optional<bool> opt_prec_iso_incluse,
                               const std::vector<std::pair<std::string, std::vector<std::string>>>& hors_plan,
                               const vek_etat_permanent_diagramme* opt_etat_permanent) {
  const std::string fixee(mod_glo_composante_fixee.trim());
  utl_02_debut_puce();
  if (opt_etat_permanent != nullptr)
    utl_02_ecrire_puce(loc_etat_permanent(*opt_etat_permanent) + " : " +
                       std::string(sans_blancs_fin(opt_etat_permanent->titre)));
  if (!mod_glo_sollicitation_en_repere_brut)
    utl_02_ecrire_puce("Attention : en repere non brut le diagramme est atypique.");
  if (opt_prec_iso_incluse.has_value())
    utl_02_ecrire_puce(*opt_prec_iso_incluse
                           ? "Attention : Les efforts du diagramme sont donnes - precontrainte isostatique incluse."
                           : "Attention : Les efforts du diagramme sont donnes sans la precontrainte isostatique.");
  for (const auto& [valeur, noms] : hors_plan) {
    std::string liste;
    for (const std::string& nom : noms) liste += (liste.empty() ? "" : ", ") + nom;
    utl_02_ecrire_puce("Attention : " + liste + " hors du plan du diagramme (" + fixee + "=" + valeur +
                       ", diagramme a " + fixee + "=" + loc_double(mod_glo_valeur_fixee) +
                       ") : pas de rapport ; pour les situer, demander le diagramme a cette valeur : JUST ... INTE FIXE " +
                       fixee + " " + valeur);
  }
  utl_02_fin_puce();
}

}  // namespace

double vek_distance_signee_diagramme(double x, double y, const sc2_matrice& yz_points) {
  std::vector<vek_point_plan> polygone;
  for (int i = 0; i < yz_points.colonnes(); ++i) polygone.push_back({yz_points(0, i), yz_points(1, i)});
  const vek_point_plan p{x, y};
  const double d = vek_distance_cotes_polygone(polygone, p);
  return vek_point_dans_polygone(polygone, p) ? -d : d;
}

void vek_signaler_diagramme_non_trace(const vek_nom_32& nom_section, const vek_label_32& label_situation,
                                      const vek_label_32& label_etat_limite, std::string_view raison,
                                      const vek_etat_permanent_diagramme* opt_etat_permanent) {
  const loc_noms_diagramme noms =
      loc_nommer_diagramme(std::string(nom_section.trim()), loc_plan_justification(),
                           std::string(label_situation.trim()), std::string(label_etat_limite.trim()),
                           opt_etat_permanent);
  std::string texte = "Attention : Diagramme d'interactions non trace - ";
  texte.append(noms.titre.trim()).append(" : ").append(raison);
  vek_ecrire_avertissement((fmt_libre() << texte).texte());
  utl_02_ecrire_note(" " + texte);
}

void vek_signaler_diagrammes_phases_non_traces(const vek_nom_32& nom_section, const vek_label_32& label_situation,
                                               const vek_label_32& label_etat_limite, std::string_view titre_etat) {
  std::string raison = "etat ";
  raison.append(titre_etat).append(" non equilibre : les etats suivants ne sont pas construits");
  vek_signaler_diagramme_non_trace(nom_section, label_situation, label_etat_limite, raison);
}

void vek_afficher_interactions(bool controle_bornes, const vek_nom_32& nom_section,
                               const vek_label_32& label_situation, const vek_label_32& label_etat_limite,
                               int num_section_sc2, int num_etat_lim_sc2, const std::vector<vek_effort>& les_efforts_1,
                               const std::vector<vek_effort>* opt_les_efforts_2,
                               const std::vector<double>* opt_les_tensions, const std::vector<int>* opt_les_zones_cables,
                               std::optional<bool> opt_prec_iso_incluse,
                               const vek_etat_permanent_diagramme* opt_etat_permanent) {
  const vek_plan_interaction plan = loc_plan_justification();

  // The diagram; none: said in one line, and nothing else. The section as the
  // check's equilibrium just integrated it, under a plane of its own: the
  // store has nothing else to refuse.
  sc2_ier ier{};
  sc2_matrice yz_points(2, vek_nb_points_diagramme);
  sc2_diagramme_interaction(controle_bornes, num_section_sc2, num_etat_lim_sc2, plan.matrice, mod_glo_valeur_fixee,
                            yz_points, ier);
  const std::string section(nom_section.trim());
  if (std::max(ier[0], ier[1]) != 0) {
    vek_signaler_diagramme_non_trace(nom_section, label_situation, label_etat_limite,
                                     "diagramme d'interactions vide : " + vek_raison_diagramme_vide(ier),
                                     opt_etat_permanent);
    return;
  }

  // Its title, its file and where the forces stand against it.
  const loc_noms_diagramme noms = loc_nommer_diagramme(section, plan, std::string(label_situation.trim()),
                                                       std::string(label_etat_limite.trim()), opt_etat_permanent);
  const std::string titre(noms.titre.trim());
  utl_02_ecrire_titre(titre, 3);
  ++mod_glo_no_diagramme;
  const std::string fichier = utl_04_nom_dessin_numerote(noms.nom_dessin, mod_glo_no_diagramme) + ".svg";
  const utl_04_boite diagramme = loc_boite_diagramme(yz_points);
  static const std::vector<double> aucune_tension;
  static const std::vector<int> aucune_zone;
  const vek_triplet iso = opt_les_efforts_2 == nullptr
                              ? vek_triplet{0.0, 0.0, 0.0}
                              : loc_precontrainte_isostatique(num_section_sc2,
                                                              opt_les_tensions ? *opt_les_tensions : aucune_tension,
                                                              opt_les_zones_cables ? *opt_les_zones_cables : aucune_zone);
  const loc_situation_efforts situation =
      loc_situer_efforts(plan, loc_efforts_traces(les_efforts_1, opt_les_efforts_2), iso, yz_points, diagramme);

  // The drawing, in the HTML note; the bullets, the legend table, the table
  // of the diagram's points.
  utl_04_ouvrir_fichier_dessin(vek_unite_svg_interactions, glo_racine_nom_fichier_svg + fichier);
  const std::array<int, 2> taille_fenetre =
      loc_dessiner_diagramme(titre, plan, loc_courbe_fermee(yz_points), diagramme, situation.places);
  plt_fermer(vek_unite_svg_interactions);
  utl_02_ecrire_inclusion_objet_html(glo_repertoire_svg + fichier, taille_fenetre);
  loc_ecrire_avertissements(opt_prec_iso_incluse, situation.hors_plan, opt_etat_permanent);
  utl_01_type_tableau tableau_efforts;
  const std::string titre_legende =
      "L\xE9gende diagramme" +
      (opt_etat_permanent != nullptr ? " - " + loc_etat_permanent(*opt_etat_permanent) : std::string());
  utl_01_set_tableau(tableau_efforts, {.opt_tableau = &situation.legende, .opt_titre_tableau = titre_legende});
  utl_02_ecrire_tableau(tableau_efforts);
  vek_ecrire_tableau_valeurs_diagramme(plan, yz_points, titre);
}
