// Drawing and listing of named groups of points and walls of the shear library.
// Calls the SVG library and the note writer (5), the container (2), the
// number texts of the reader (1) and the platform's formatting.
#include "shear/cis_utilit.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_04_dessin.hpp"
#include "platform/chaine.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_constantes.hpp"
#include "reader/vek_utilit.hpp"
#include "shear/cis_classe_morphologie_section.hpp"
#include "shear/cis_classe_paroi.hpp"
#include "shear/cis_classe_point_jonction_parois.hpp"

namespace {

// Floor of the aspect ratio of a drawing's window (single-precision 0.2).
constexpr double loc_rapport_min = 0.20000000298023224;

// A point of a group: its coordinates and, for a contour point, its number.
struct loc_point {
  double y = 0.0;
  double z = 0.0;
  bool jonction = false;
  int numero = vek_par_integer_non_renseigne;
};

// The point held by an element; none for an element of another class.
std::optional<loc_point> loc_point_de(const uef_vector_element& e) {
  if (typeid(e) == typeid(cis_point_jonction_parois)) {
    const auto& p = static_cast<const cis_point_jonction_parois&>(e);
    return loc_point{p.m_y, p.m_z, true, p.m_no_externe_point};
  }
  if (typeid(e) == typeid(cis_point_contour)) {
    const auto& p = static_cast<const cis_point_contour&>(e);
    return loc_point{p.m_y, p.m_z, false, p.m_le_numero_point_contour};
  }
  return std::nullopt;
}

// The wall held by an element; none for an element of another class.
const cis_paroi* loc_paroi_de(const uef_vector_element& e) {
  return typeid(e) == typeid(cis_paroi) ? &static_cast<const cis_paroi&>(e) : nullptr;
}

// The colour of a zone kind (its labels and markers); black for the polygons.
utl_04_couleur loc_couleur_zone(int type_zone) {
  switch (type_zone) {
    case cis_zone_branches: return utl_04_vert;
    case cis_zone_ligne_moyenne:
    case cis_zone_centre_torsion: return utl_04_bleu;
    case cis_zone_centre_gravite: return utl_04_rouge;
    default: return utl_04_noir;
  }
}

// World length of `pixels` pixels at `echelle` pixels per metre; 0 for a
// drawing without scale.
double loc_longueur(double pixels, double echelle) {
  return echelle > 0.0 && std::isfinite(echelle) ? pixels / echelle : 0.0;
}

// A cross at (y, z) whose arms reach cis_pixels_croix pixels from the point
// along each axis of the drawing.
void loc_croix(double y, double z, const utl_04_couleur& couleur) {
  double echelle_y = 0.0;
  double echelle_z = 0.0;
  utl_04_echelle_x_svg(echelle_y);
  utl_04_echelle_svg(echelle_z);
  const double hy = loc_longueur(cis_pixels_croix, echelle_y);
  const double hz = loc_longueur(cis_pixels_croix, echelle_z);
  utl_04_creer_ligne_svg({y - hy, z - hz}, {y + hy, z + hz}, {.opt_couleur = couleur});
  utl_04_creer_ligne_svg({y + hy, z - hz}, {y - hy, z + hz}, {.opt_couleur = couleur});
}

}  // namespace

double cis_rayon_pixels(double pixels) {
  double echelle_y = 0.0;
  double echelle_z = 0.0;
  utl_04_echelle_x_svg(echelle_y);
  utl_04_echelle_svg(echelle_z);
  return loc_longueur(pixels, std::max(echelle_y, echelle_z));
}

std::array<double, 2> cis_metres_par_pixel(double dy, double dz) {
  const std::array<int, 2> pixels = cis_fenetres(dy, dz).normale;
  return {(dy + 2.0 * dy / 5.0) / pixels[0], (dz + 2.0 * dz / 5.0) / pixels[1]};
}

std::array<double, 2> cis_decalage_etiquette(bool dessous, std::array<double, 2> y_min_max,
                                             std::array<double, 2> z_min_max) {
  const double dy = (y_min_max[1] - y_min_max[0]) / 50.0;
  const double dz = (z_min_max[1] - z_min_max[0]) / 50.0;
  return {dy, dessous ? dz : -dz};
}

std::string cis_texte_numero_point(int numero) {
  return std::string(sans_blancs_fin(fmt_formater(vek_par_format_numero_point, {numero})));
}

double cis_police_etiquette() {
  return std::max(utl_04_taille_police_defaut, utl_04_police_lisible_px(utl_04_taille_fenetre_svg()));
}

void cis_ecrire_numero_point(int numero, std::array<double, 2> p, std::array<double, 2> y_min_max,
                             std::array<double, 2> z_min_max, const std::array<int, 3>& couleur) {
  const double police = cis_police_etiquette();
  double echelle_y = 0.0;
  double echelle_z = 0.0;
  utl_04_echelle_x_svg(echelle_y);
  utl_04_echelle_svg(echelle_z);
  // The text's height (m): a place below the point keeps the distance of the
  // place above it between the point and the text's top.
  const double h = loc_longueur(utl_04_part_hauteur_texte * police, echelle_z);
  const std::array<double, 2> d = cis_decalage_etiquette(false, y_min_max, z_min_max);
  // The clearance across of the further places: as many pixels as the one above.
  const double e = echelle_y > 0.0 ? std::abs(d[1]) * echelle_z / echelle_y : 0.0;
  std::vector<utl_04_place_texte> places = {
      {{d[0], d[1]}, false}, {{-d[0], d[1]}, true}, {{d[0], -d[1] + h}, false}, {{-d[0], -d[1] + h}, true},
      {{0.0, d[1]}, false},  {{0.0, -d[1] + h}, false}, {{e, 0.375 * h}, false}, {{-e, 0.375 * h}, true},
      {{e, d[1]}, false},    {{-e, d[1]}, true},    {{e, -d[1] + h}, false},   {{-e, -d[1] + h}, true}};
  const std::string taille = utl_04_texte_police_px(police);
  const utl_04_texte_opt opt{.opt_couleur_trait = couleur, .opt_taille_police = taille, .opt_classe = "numero"};
  const std::string texte = cis_texte_numero_point(numero);
  // Then around the point's dot, just clear of it and of a line of an axis
  // running along the point (a corner on an axis of the section), in every
  // direction.
  for (const utl_04_place_texte& a : utl_04_places_autour_svg(texte, p, cis_pixels_point_jonction + 1.0, 45.0, opt, 1))
    places.push_back(a);
  utl_04_ecrire_numero_svg(texte, p, places, opt);
}

cis_fenetres_dessin cis_fenetres(double dy, double dz) {
  double fy = 1.0;
  double fz = 1.0;
  if (dz / dy > dy / dz)
    fy = std::max(loc_rapport_min, dy / dz);
  else
    fz = std::max(loc_rapport_min, dz / dy);
  cis_fenetres_dessin f{};
  f.normale = {static_cast<int>(fy * 800.0), static_cast<int>(fz * 800.0)};
  f.objet = {static_cast<int>(fy * 1000.0), static_cast<int>(fz * 1000.0)};
  f.large = {static_cast<int>(fy * 1800.0), static_cast<int>(fz * 1800.0)};
  if (f.large[1] > 900) f.large = {static_cast<int>(900.0 * fy / fz), 900};
  return f;
}

void cis_entete_dessin(std::array<int, 2> fenetre, std::array<double, 2> y_monde, std::array<double, 2> z_monde,
                       std::span<const std::string> legende) {
  const double police = utl_04_police_lisible_px(fenetre);
  const double pas_y = utl_04_pas_graduations(y_monde[1] - y_monde[0], utl_04_nb_graduations(fenetre[0], police));
  const double pas_z = utl_04_pas_graduations(z_monde[1] - z_monde[0], utl_04_nb_graduations(fenetre[1], police));
  const std::string format_y = utl_04_format_graduations(pas_y, y_monde[0], y_monde[1]);
  const std::string format_z = utl_04_format_graduations(pas_z, z_monde[0], z_monde[1]);
  utl_04_initialise_svg(fenetre, y_monde, z_monde,
                        {.opt_dx_grille = pas_y,
                         .opt_dy_grille = pas_z,
                         .opt_afficher_grille = false,
                         .opt_afficher_legende = false,
                         .opt_afficher_axex = false,
                         .opt_afficher_axey = false,
                         .opt_fmt_valeurs_x = format_y,
                         .opt_fmt_valeurs_y = format_z,
                         .opt_unite_axe_x = utl_04_unite_longueur,
                         .opt_unite_axe_y = utl_04_unite_longueur,
                         .opt_axes_meme_grandeur = std::array<std::string_view, 2>{"Y", "Z"},
                         .opt_legende_sous_fenetre = legende});
  utl_04_entete_svg();
}

void cis_debut_dessin(std::string_view nom_fichier, std::string_view titre, int niveau, bool grande_largeur,
                      const cis_fenetres_dessin& fenetres, std::array<double, 2> y_min_max,
                      std::array<double, 2> z_min_max, double dy, double dz, std::span<const std::string> legende) {
  const std::string relatif = glo_repertoire_svg + std::string(nom_fichier);
  utl_04_ouvrir_fichier_dessin(cis_unite_svg, glo_racine_nom_fichier_svg + std::string(nom_fichier));
  if (!titre.empty()) utl_02_ecrire_titre(titre, niveau);
  if (grande_largeur) {
    utl_02_ecrire_texte("     ");
    utl_02_ecrire_lien_hypertexte(relatif, "==================================> DESSIN EN GRANDE LARGEUR");
  }
  utl_04_initialiser_fichier_dessin(cis_unite_svg);
  cis_entete_dessin(grande_largeur ? fenetres.large : fenetres.normale,
                    {y_min_max[0] - dy / 5.0, y_min_max[1] + dy / 5.0},
                    {z_min_max[0] - dz / 5.0, z_min_max[1] + dz / 5.0}, legende);
  if (!grande_largeur) {
    utl_02_ecrire_saut_page_html();
    utl_02_ecrire_cleaner_html();
    utl_02_ecrire_inclusion_objet_html(relatif, fenetres.objet);
  }
}

void cis_fin_dessin() {
  cis_axes_dessin();
  plt_fermer(cis_unite_svg);
}

void cis_axes_dessin() {
  // Each axis with its values and its name, wherever the origin lies: an axis
  // whose origin lies outside the window runs along the window's edge (a
  // section far from the origin), without the arrow head, which would cross
  // that edge.
  const std::string police = utl_04_texte_police_px(utl_04_police_lisible_px(utl_04_taille_fenetre_svg()));
  utl_04_afficher_axex_svg({.opt_label = "Y", .opt_taille_police = police, .opt_fleche = cis_pixels_fleche});
  utl_04_afficher_axey_svg({.opt_label = "Z", .opt_taille_police = police, .opt_fleche = cis_pixels_fleche});
  utl_04_finaliser_svg();
}

void cis_dessin_zone(std::string_view /*nom_zone*/, int type_zone, const uef_vector& les_points_zone,
                     std::array<double, 2> y_min_max, std::array<double, 2> z_min_max,
                     const uef_vector* opt_les_parois, const std::optional<cis_place_etiquette>& opt_place) {
  std::vector<loc_point> points;
  for (int i = 1; i <= les_points_zone.nombre(); ++i)
    if (const std::optional<loc_point> p = loc_point_de(les_points_zone.lire(i))) points.push_back(*p);
  const utl_04_couleur couleur = loc_couleur_zone(type_zone);

  // The figure.
  switch (type_zone) {
    case cis_zone_contour_exterieur:
    case cis_zone_contour_interieur:
    case cis_zone_noeud: {
      if (points.empty()) break;
      std::vector<utl_04_point> polygone;
      for (const loc_point& p : points) polygone.push_back({p.y, p.z});
      polygone.push_back(polygone.front());
      const utl_04_couleur remplissage = type_zone == cis_zone_contour_exterieur   ? utl_04_gris_0_40
                                         : type_zone == cis_zone_contour_interieur ? utl_04_svg_couleur_fond
                                                                                   : utl_04_bleu_clair;
      utl_04_creer_chemin_svg(polygone, {.opt_couleur_remplissage = remplissage, .opt_contour = true});
      break;
    }
    case cis_zone_ligne_moyenne:
      if (opt_les_parois == nullptr) break;
      for (int j = 1; j <= opt_les_parois->nombre(); ++j) {
        const auto* w = loc_paroi_de(opt_les_parois->lire(j));
        if (w == nullptr || w->m_pt_point_debut_paroi == nullptr || w->m_pt_point_fin_paroi == nullptr) continue;
        utl_04_creer_ligne_svg({w->m_pt_point_debut_paroi->m_y, w->m_pt_point_debut_paroi->m_z},
                               {w->m_pt_point_fin_paroi->m_y, w->m_pt_point_fin_paroi->m_z},
                               {.opt_couleur = couleur, .opt_largeur = 2.0, .opt_contour = true});
      }
      break;
    case cis_zone_branches:
    case cis_zone_centre_torsion:
      for (const loc_point& p : points) loc_croix(p.y, p.z, couleur);
      break;
    case cis_zone_centre_gravite:
      for (const loc_point& p : points)
        utl_04_creer_cercle_svg({p.y, p.z}, cis_rayon_pixels(cis_pixels_centre_gravite),
                                {.opt_couleur_trait = utl_04_rouge,
                                 .opt_couleur_remplissage = utl_04_svg_couleur_fond,
                                 .opt_epaisseur_trait = 1});
      break;
    default: break;
  }

  // A label at every point: its number for a contour point, "Cct" or "Cg" for
  // the shear centre or the centroid (above right and below right unless
  // placed by the caller), else a small circle.
  const std::array<double, 2> dessus = cis_decalage_etiquette(false, y_min_max, z_min_max);
  const std::string police = utl_04_texte_police_px(cis_police_etiquette());
  // "Cct" and "Cg" are written when the drawing ends, once the section's
  // axes are drawn: around their mark (its half-size `demi` in pixels), from
  // the side of their place (above right, below left...) on, off every text,
  // line of an axis and arrow head.
  const auto ecrire_centre = [&](std::string_view texte, const loc_point& p, const cis_place_etiquette& defaut,
                                 double demi) {
    const cis_place_etiquette place = opt_place.value_or(defaut);
    const double direction =
        std::atan2(place.decalage[1] < 0.0 ? 1.0 : -1.0, place.decalage[0] > 0.0 ? 1.0 : -1.0) * 180.0 /
        3.141592653589793;
    const utl_04_texte_opt o{.opt_coordonnes_globales = true, .opt_couleur_trait = couleur, .opt_taille_police = police};
    const utl_04_point x = utl_04_pixels_svg({p.y, p.z});
    utl_04_ecrire_etiquette_svg(texte, x, utl_04_places_autour_svg(texte, x, demi, direction, o), o);
  };
  for (const loc_point& p : points) {
    if (!p.jonction) {
      cis_ecrire_numero_point(p.numero, {p.y, p.z}, y_min_max, z_min_max, couleur);
    } else if (type_zone == cis_zone_centre_torsion) {
      ecrire_centre("Cct", p, {dessus}, cis_pixels_croix + 1.0);
    } else if (type_zone == cis_zone_centre_gravite) {
      ecrire_centre("Cg", p, {cis_decalage_etiquette(true, y_min_max, z_min_max)}, cis_pixels_centre_gravite + 0.5);
    } else {
      utl_04_creer_cercle_svg({p.y, p.z}, cis_rayon_pixels(cis_pixels_point_jonction),
                              {.opt_couleur_trait = couleur, .opt_couleur_remplissage = couleur, .opt_epaisseur_trait = 2});
    }
  }
}

cis_tableau_colonnes::cis_tableau_colonnes(std::string_view entete_txt, std::vector<std::string> titres_html)
    : entete_txt_(entete_txt), titres_html_(std::move(titres_html)) {}

void cis_tableau_colonnes::ajouter_ligne(const std::vector<std::pair<std::size_t, std::string>>& champs) {
  std::string ligne;
  std::vector<std::string> cellules;
  for (const auto& [blancs, champ] : champs) {
    ligne += std::string(blancs, ' ') + champ;
    const std::size_t debut = std::min(champ.find_first_not_of(' '), champ.size());
    cellules.emplace_back(sans_blancs_fin(std::string_view(champ).substr(debut)));
  }
  lignes_txt_.push_back(std::move(ligne));
  cellules_.push_back(std::move(cellules));
}

void cis_tableau_colonnes::ecrire() const {
  if (utl_02_edition_txt()) {
    utl_02_ecrire_texte_txt(entete_txt_);
    utl_02_debut_puce_txt();
    for (const std::string& ligne : lignes_txt_) utl_02_ecrire_puce_txt(ligne);
    utl_02_fin_puce_txt();
  }
  if (!utl_02_edition_html()) return;
  const int nb_colonnes = static_cast<int>(titres_html_.size());
  utl_01_grille<std::string> grille(static_cast<int>(cellules_.size()) + 1, nb_colonnes);
  for (int j = 1; j <= nb_colonnes; ++j) grille(1, j) = titres_html_[static_cast<std::size_t>(j - 1)];
  for (std::size_t i = 0; i < cellules_.size(); ++i)
    for (std::size_t j = 0; j < cellules_[i].size() && j < titres_html_.size(); ++j)
      grille(static_cast<int>(i) + 2, static_cast<int>(j) + 1) = cellules_[i][j];
  utl_01_type_tableau tableau;
  // Border style 2: a bordered table whose first row holds the headings.
  utl_01_set_tableau(tableau, {.opt_tableau = &grille, .opt_contour_tableau = 2});
  utl_02_ecrire_tableau_html(tableau);
}

void cis_edition_zone(std::string_view nom_zone, const uef_vector& les_points_zone) {
  utl_02_ecrire_titre("Zone : " + std::string(sans_blancs_fin(nom_zone)), 4);
  utl_02_debut_puce();
  for (int i = 1; i <= les_points_zone.nombre(); ++i) {
    const std::optional<loc_point> p = loc_point_de(les_points_zone.lire(i));
    if (!p || p->jonction) continue;
    utl_02_ecrire_puce("Point : " + vek_chaine_numerique_entier(p->numero).str() + " Y:" +
                       vek_champ_place(p->y, vek_par_lg_format_geometrique) + " Z:" +
                       vek_champ_place(p->z, vek_par_lg_format_geometrique));
  }
  utl_02_fin_puce();
}

void cis_edition_parois(const uef_vector& les_parois) {
  utl_02_debut_puce();
  for (int j = 1; j <= les_parois.nombre(); ++j) {
    const auto* w = loc_paroi_de(les_parois.lire(j));
    if (w == nullptr) continue;
    utl_02_ecrire_puce("Paroi : " + vek_chaine_numerique_entier(w->m_no_externe_paroi).str() + " Pt Ori : " +
                       vek_chaine_numerique_entier(w->m_ix_point_debut_paroi).str() + " Pt Ext : " +
                       vek_chaine_numerique_entier(w->m_ix_point_fin_paroi).str() + " Ep Ori : " +
                       vek_chaine_numerique_double(w->m_epaisseur_debut_paroi).str() + " Ep Ext : " +
                       vek_chaine_numerique_double(w->m_epaisseur_fin_paroi).str());
  }
  utl_02_fin_puce();
}
