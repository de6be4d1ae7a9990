// Listing and drawing of the zones of a section: each kind's figure (grey
// outlines, hollows in the background colour, brown plates, bars, ducts and
// tendons as circles coloured by store zone), the numbered point labels, and
// each zone's chapter of the note written while it is drawn. Calls the note
// writer and the drawing library, the mechanics store, the containers and the
// command reader's number texts.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_04_dessin.hpp"
#include "platform/format.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_zone.hpp"

namespace {

// Bullet levels of the text note; a deeper list is written there at this one,
// while the HTML note, which has no such bound, nests it in its own list.
constexpr int loc_nb_niveaux_puce = 4;
// The title level whose line the text note leaves open for a run-in text.
constexpr int loc_niveau_titre_en_ligne = 7;

// Colours of the bars, ducts and tendons, chosen by store zone number.
constexpr std::array<utl_04_couleur, vek_par_nb_max_couleurs_ferraillage> loc_couleurs = {
    utl_04_rouge,       utl_04_vert,         utl_04_bleu,         utl_04_ocre,          utl_04_violet,
    utl_04_orange,      utl_04_marron,       utl_04_rose,         utl_04_rouge_fonce,   utl_04_vert_fonce,
    utl_04_bleu_fonce,  utl_04_violet_fonce, utl_04_orange_fonce, utl_04_marron_fonce,  utl_04_rouge_clair,
    utl_04_vert_clair,  utl_04_bleu_clair,   utl_04_citron_vert,  utl_04_orange_clair,  utl_04_marron_clair};

// The colour of store zone `numero`: entry (numero mod 20) + 1 of the table.
utl_04_couleur loc_couleur_zone(int numero) {
  constexpr int n = vek_par_nb_max_couleurs_ferraillage;
  return loc_couleurs[static_cast<std::size_t>((numero % n + n) % n)];
}

// What a zone is drawn with: the colour of its circles and labels, the radius
// of its circles (m), and its points with the first repeated at the end.
struct loc_dessin_zone {
  utl_04_couleur couleur = utl_04_noir;
  double rayon_courant = 0;
  std::vector<utl_04_point> tableau_y_z;
};

loc_dessin_zone loc_preparer_dessin(const vek_zone& z) {
  loc_dessin_zone d;
  const int n = z.m_les_points_zone.nombre();
  for (int i = 1; i <= n; ++i) {
    const vek_point& p = vek_element<vek_point>(z.m_les_points_zone, i);
    d.tableau_y_z.push_back({p.m_y, p.m_z});
  }
  if (n > 0) d.tableau_y_z.push_back(d.tableau_y_z.front());
  return d;
}

// The points proper (without the closing row).
std::span<const utl_04_point> loc_points(const loc_dessin_zone& d) {
  return std::span<const utl_04_point>(d.tableau_y_z).first(d.tableau_y_z.empty() ? 0 : d.tableau_y_z.size() - 1);
}

// The row of the points at a plate's end (1-based position in the zone's points).
utl_04_point loc_extremite_profil(const loc_dessin_zone& d, int ix) {
  vek_assert(ix >= 1 && ix < static_cast<int>(d.tableau_y_z.size()), " VEK_Dessin_zone : profil hors des points");
  return d.tableau_y_z[static_cast<std::size_t>(ix - 1)];
}

// One steel plate: a brown segment between its two points, at least 5 wide.
void loc_dessiner_profil(const loc_dessin_zone& d, const vek_profil& profil) {
  utl_04_creer_ligne_svg(loc_extremite_profil(d, profil.m_ix_point_origine),
                         loc_extremite_profil(d, profil.m_ix_point_extremite),
                         {.opt_couleur = utl_04_marron,
                          .opt_largeur = std::max(5.0, profil.m_epaisseur_profil),
                          .opt_contour = true});
}

// One filled circle of the zone's colour at each point.
void loc_cercles(const loc_dessin_zone& d, double rayon, int epaisseur) {
  for (const utl_04_point& p : loc_points(d))
    utl_04_creer_cercle_svg(p, rayon, {.opt_couleur_trait = d.couleur,
                                       .opt_couleur_remplissage = d.couleur,
                                       .opt_epaisseur_trait = epaisseur});
}

// The figure of the zone's kind, which also sets its colour and circle radius;
// the plates of a steel zone only when `profils` (the listing draws each one
// after its bullet).
void loc_figure(const vek_zone& z, loc_dessin_zone& d, bool profils) {
  switch (z.genre()) {
    case vek_genre_zone::contour:
    case vek_genre_zone::evidement:
      if (!d.tableau_y_z.empty())
        utl_04_creer_chemin_svg(d.tableau_y_z, {.opt_couleur_remplissage = z.genre() == vek_genre_zone::contour
                                                                               ? utl_04_gris_0_40
                                                                               : utl_04_svg_couleur_fond,
                                                .opt_contour = true});
      break;
    case vek_genre_zone::charpente:
      if (profils) {
        const uef_vector& liste = static_cast<const vek_charpente&>(z).m_les_profils_charpente;
        for (int i = 1; i <= liste.nombre(); ++i) loc_dessiner_profil(d, vek_element<vek_profil>(liste, i));
      }
      break;
    case vek_genre_zone::ferraillage: {
      // A group of bars drawn as the one disc of their area.
      d.rayon_courant = static_cast<const vek_ferraillage&>(z).rayon_groupe();
      d.couleur = loc_couleur_zone(z.get_numero_zone_sc2());
      loc_cercles(d, d.rayon_courant, 1);
      break;
    }
    case vek_genre_zone::gaines:
      d.rayon_courant = z.m_diametre_zone / 2;
      d.couleur = loc_couleur_zone(z.get_numero_zone_sc2());
      loc_cercles(d, z.m_diametre_zone / 2, 5);
      break;
    case vek_genre_zone::precontrainte: {
      // The radius of a circle of the tendon's area, with 3.14 for pi.
      const auto& p = static_cast<const vek_precontrainte&>(z);
      d.rayon_courant = std::sqrt(p.m_aire_precontrainte / double(3.14f));
      const uef_vector_element& premier = p.m_les_cables.lire(1);
      if (typeid(premier) == typeid(vek_cable))
        d.couleur = loc_couleur_zone(static_cast<const vek_cable&>(premier).m_numero_zone_sc2);
      loc_cercles(d, d.rayon_courant, 5);
      break;
    }
    case vek_genre_zone::section: break;
  }
}

// The number of a point as drawn: format (i5), blanks removed.
std::string loc_texte_numero_point(int numero) {
  std::string t = fmt_formater(vek_par_format_numero_point, {numero});
  std::erase(t, ' ');
  return t;
}

// The label of one point of the zone: its number above its position in the
// store, clear of a circle drawn there, in a size that follows the scale of
// the drawing and the number of points, never below the size that prints
// legibly. It is written when the drawing ends, after the axes
// (utl_04_ecrire_numero_svg): where that place is taken by a text or a dot
// (points closer than their numbers are wide, a row of bars, a value of an
// axis through the point), the number goes below the point, then right of
// it, left of it, above right, above left, below right or below left of it,
// at the same clearance, then around it in every direction (a line of an
// axis running along the point); where all are taken it is left out, and the
// drawing says how many were.
void loc_etiquette_point(const vek_zone& z, const vek_point& point, const loc_dessin_zone& d,
                         const std::array<double, 2>& y_min_max, const std::array<double, 2>& z_min_max) {
  // A point the section entered in the store: the read cannot fail.
  sc2_ier ier{};
  double y = 0, zp = 0;
  sc2_lire_point(z.get_numero_section_sc2(), point.m_numero_point_sc2, y, zp, ier);
  const double dz = std::max((z_min_max[1] - z_min_max[0]) / 50, double(1.2f) * d.rayon_courant);
  // The spacing of the points along the section's width, in pixels of the
  // drawing's horizontal scale, sets the size (bounded by the format's field).
  double echelle_y = 0, echelle_z = 0;
  utl_04_echelle_x_svg(echelle_y);
  utl_04_echelle_svg(echelle_z);
  const double nb_points = std::max(8, z.m_les_points_zone.nombre());
  const double dist = (y_min_max[1] - y_min_max[0]) / std::sqrt(nb_points);
  const double lisible = utl_04_police_lisible_px(utl_04_taille_fenetre_svg());
  const double taille_police = std::min(std::max({5.0, lisible, echelle_y * dist / 20 + 5}), 9999.0);
  std::string taille = fmt_formater("(I4,A)", {static_cast<int>(taille_police), "px"});
  taille.erase(0, taille.find_first_not_of(' '));
  // The text's height and the clearance across, in metres.
  const double h = echelle_z > 0 ? static_cast<int>(taille_police) / echelle_z : 0.0;
  const double dy = echelle_y > 0 ? dz * echelle_z / echelle_y : 0.0;
  std::vector<utl_04_place_texte> places = {{{0.0, -dz}, false},     {{0.0, dz + h}, false},
                                            {{dy, 0.375 * h}, false}, {{-dy, 0.375 * h}, true},
                                            {{dy, -dz}, false},       {{-dy, -dz}, true},
                                            {{dy, dz + h}, false},    {{-dy, dz + h}, true}};
  const utl_04_texte_opt opt{.opt_couleur_trait = d.couleur,
                             .opt_taille_police = taille,
                             .opt_epaisseur_police = "100",
                             .opt_classe = "numero"};
  const std::string texte = loc_texte_numero_point(point.m_numero_point);
  // Then around it at that clearance, clear of a line of an axis running
  // along the point (a corner on an axis of the section), in every direction.
  for (const utl_04_place_texte& a : utl_04_places_autour_svg(texte, {y, zp}, dz * echelle_z, 90.0, opt, 1))
    places.push_back(a);
  utl_04_ecrire_numero_svg(texte, {y, zp}, places, opt);
}

// The sub-zones of a zone that are zones, in list order.
template <class F>
void loc_pour_sous_zones(const vek_zone& z, F&& f) {
  for (int i = 1; i <= z.m_les_zones.nombre(); ++i) {
    const vek_zone* s = vek_zone_de(vek_zone_liste(z.m_les_zones, i));
    if (s != nullptr) f(*s);
  }
}

// ---- Bullets of the listing

std::string loc_entier(int v) { return std::string(vek_chaine_numerique_entier(v).vue()); }
std::string loc_place(double v) { return vek_champ_place(v, vek_par_lg_format_geometrique); }
std::string loc_reel(double v) { return std::string(vek_chaine_numerique_double(v).vue()); }

// A value scaled for the listing (mm, mm2); an unset value stays unset.
double loc_echelle(double v, double facteur) { return est_renseigne_double(v) ? facteur * v : v; }

// int() of a value in the integer range; unset otherwise.
int loc_tronquer(double v) {
  return std::isfinite(v) && std::abs(v) < 2147483647.0 ? static_cast<int>(v) : vek_par_integer_non_renseigne;
}

// Opens bullet level `rang` in both notes when the text note has it; a deeper
// list stays at the text note's deepest level and opens in the HTML note
// alone, so that each of its items lies in a list of its own there. Closing
// follows the same rule.
void loc_debut_puce(int rang) {
  if (rang <= loc_nb_niveaux_puce)
    utl_02_debut_puce();
  else if (utl_02_edition_html())
    utl_02_debut_puce_html();
}
void loc_fin_puce(int rang) {
  if (rang <= loc_nb_niveaux_puce)
    utl_02_fin_puce();
  else if (utl_02_edition_html())
    utl_02_fin_puce_html();
}

// The gross area of one store zone, after switching it on alone.
double loc_aire_brute(int num_section_sc2, int num_zone_sc2) {
  // An outline of the section, its gross area needing no law: nothing to refuse.
  sc2_ier ier{};
  sc2_activer_zone(num_section_sc2, num_zone_sc2, true, false, ier);
  double aire = 0;
  sc2_section_brute_zone(num_section_sc2, num_zone_sc2, aire, ier);
  return aire;
}

// The bullets of the zone's kind and its figure; returns the fill coefficient.
double loc_puces_et_figure(const vek_zone& z, loc_dessin_zone& d) {
  const int num_section_sc2 = z.get_numero_section_sc2();
  const std::string materiau = "Materiau : " + std::string(z.m_nom_materiau_zone.vue());
  double coefficient_remplissage = 1.0;
  switch (z.genre()) {
    case vek_genre_zone::contour:
      utl_02_ecrire_puce("Type     : Contour");
      utl_02_ecrire_puce(materiau);
      utl_02_ecrire_puce("Aire brut: " + loc_reel(loc_aire_brute(num_section_sc2, z.get_numero_zone_sc2())));
      break;
    case vek_genre_zone::evidement: utl_02_ecrire_puce("Type     : Evidement"); break;
    case vek_genre_zone::ferraillage: {
      // A reinforcement zone of the section: the read cannot fail.
      sc2_ier ier{};
      sc2_lire_c_remplissage(num_section_sc2, z.get_numero_zone_sc2(), coefficient_remplissage, ier);
      utl_02_ecrire_puce("Type     : Ferraillage");
      utl_02_ecrire_puce(materiau);
      utl_02_ecrire_puce("Diametre : " + loc_reel(loc_echelle(z.m_diametre_zone, 1000)));
      utl_02_ecrire_puce("Groupe de: " + loc_entier(static_cast<const vek_ferraillage&>(z).m_cardinalite_groupe) +
                         " barre(s)");
      break;
    }
    case vek_genre_zone::gaines:
      utl_02_ecrire_puce("Type     : Gaines");
      utl_02_ecrire_puce("Diametre : " + loc_entier(loc_tronquer(loc_echelle(z.m_diametre_zone, 1000))));
      break;
    case vek_genre_zone::precontrainte:
      utl_02_ecrire_puce("Type     : Precontrainte");
      utl_02_ecrire_puce(materiau);
      utl_02_ecrire_puce(
          "Aire     : " + loc_reel(loc_echelle(static_cast<const vek_precontrainte&>(z).m_aire_precontrainte, 1000000)));
      break;
    case vek_genre_zone::charpente: {
      utl_02_ecrire_puce("Type     : Charpente");
      double aire_brute_charpente = 0;
      const uef_vector& liste = static_cast<const vek_charpente&>(z).m_les_profils_charpente;
      for (int i = 1; i <= liste.nombre(); ++i) {
        const vek_profil& p = vek_element<vek_profil>(liste, i);
        aire_brute_charpente += loc_aire_brute(num_section_sc2, p.m_numero_zone_sc2);
        utl_02_ecrire_puce("Profil : " + loc_entier(p.m_numero_profil) + " Pt Ori:" + loc_entier(p.m_no_point_origine) +
                           " Pt Ext:" + loc_entier(p.m_no_point_extremite) + " Epaisseur:" +
                           loc_reel(p.m_epaisseur_profil) + " Materiau : " + std::string(p.m_nom_materiau_profil.vue()));
        loc_dessiner_profil(d, p);
      }
      utl_02_ecrire_puce("Aire Charpente: " + loc_reel(aire_brute_charpente));
      break;
    }
    case vek_genre_zone::section: break;
  }
  loc_figure(z, d, false);
  return coefficient_remplissage;
}

}  // namespace

void vek_zone::dessin_recursif(int niveau, const std::array<double, 2>& y_min_max,
                               const std::array<double, 2>& z_min_max) const {
  loc_dessin_zone d = loc_preparer_dessin(*this);
  loc_figure(*this, d, true);
  for (int i = 1; i <= m_les_points_zone.nombre(); ++i)
    loc_etiquette_point(*this, vek_element<vek_point>(m_les_points_zone, i), d, y_min_max, z_min_max);
  loc_pour_sous_zones(*this, [&](const vek_zone& s) { s.dessin_recursif(niveau + 1, y_min_max, z_min_max); });
}

void vek_zone::edition_recursive(int niveau, const std::array<double, 2>& y_min_max,
                                 const std::array<double, 2>& z_min_max) const {
  loc_dessin_zone d = loc_preparer_dessin(*this);
  utl_02_ecrire_titre("Zone : " + std::string(get_nom_zone().trim()) + " - " + std::string(get_titre_zone().trim()),
                      niveau + 1);
  // A zone's bullets start on a line of their own, below its title.
  if (niveau + 1 == loc_niveau_titre_en_ligne && utl_02_edition_txt()) utl_02_ecrire_texte_txt("");
  // A zone at depth niveau - 1 lists at that bullet level, its points one deeper.
  loc_debut_puce(niveau - 1);
  const double coefficient_remplissage = loc_puces_et_figure(*this, d);
  utl_02_ecrire_puce("Encombre.: " + loc_reel(m_encombrement_zone_sc2));
  utl_02_ecrire_puce("Matiere  : " + loc_reel(m_matiere_zone_sc2));
  utl_02_ecrire_puce("Coef rem : " + loc_reel(coefficient_remplissage));
  for (int i = 1; i <= m_les_points_zone.nombre(); ++i) {
    const vek_point& p = vek_element<vek_point>(m_les_points_zone, i);
    loc_debut_puce(niveau);
    // A point the section entered in the store: the read cannot fail.
    sc2_ier ier{};
    double y = 0, z = 0;
    sc2_lire_point(get_numero_section_sc2(), p.m_numero_point_sc2, y, z, ier);
    utl_02_ecrire_puce("Point : " + loc_entier(p.m_numero_point) + " Y:" + loc_place(y) + " Z:" + loc_place(z));
    loc_fin_puce(niveau);
    loc_etiquette_point(*this, p, d, y_min_max, z_min_max);
  }
  loc_pour_sous_zones(*this, [&](const vek_zone& s) { s.edition_recursive(niveau + 1, y_min_max, z_min_max); });
  loc_fin_puce(niveau - 1);
}
