// The readers of the predefined shapes of a zone block ("RECT", "REC_",
// "CIRC", "TUBE", "TE", "TE_E", "I_SY", "I_NO", "CAIS"): each reads its
// dimensions up to a word beginning "FIN_", checks them, then builds the
// zone's outline with generated point numbers; the hollow shapes also make,
// fill and treat the hollow "<name>_E" at once. Calls the command reader, the
// segment and polygon geometry and the zone operations of the other sources.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "containers/uef_utilit.hpp"
#include "materials/vek_lecture_blocs.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_classe_segment.hpp"
#include "section/vek_geometrie_polygones.hpp"
#include "section/vek_gestion_zone.hpp"

namespace {

constexpr double loc_nr = vek_par_double_non_renseigne;

// A point (y, z) of an outline, m.
using loc_xy = std::array<double, 2>;
using loc_polygone = std::vector<loc_xy>;

bool loc_donne(double v) { return est_renseigne_double(v); }
bool loc_donne(uef_ecrit v) { return est_renseigne_double(v.valeur); }

// A value of a shape that is 0 when its part is not given.
template <class T>
T loc_ou_zero(bool donne, T v) {
  return donne ? v : T{};
}

// The values as written of a shape, without what they may be off by.
template <std::size_t N>
std::array<double, N> loc_valeurs(const std::array<uef_ecrit, N>& ecrits) {
  std::array<double, N> v;
  for (std::size_t i = 0; i < N; ++i) v[i] = ecrits[i].valeur;
  return v;
}

// ---- Shared machinery

// The bounds of the value of a sub-keyword, judged on the value as written
// and computed within (uef_borner): a dimension above 0, a number of points
// above 10, a crossfall between -25 and 25 %.
struct loc_domaine {
  uef_borne_option min, max;
};
constexpr loc_domaine loc_positif = {uef_borne_exclue(0), std::nullopt};
constexpr loc_domaine loc_plus_de_dix = {uef_borne_exclue(10), std::nullopt};
constexpr loc_domaine loc_devers_admissible = {uef_borne_exclue(-25), uef_borne_exclue(25)};

// A bound between values of a shape, a > b or a >= b: whether it holds, and
// whether its two sides are equal.
struct loc_comparaison {
  bool tenue;
  bool egale = false;
  constexpr loc_comparaison(bool t, bool e = false) : tenue(t), egale(e) {}
};
// As written, two values equal within what they may be off by are equal; as
// read, as they are, for the points are built on them.
loc_comparaison loc_plus_grand(uef_ecrit a, uef_ecrit b) {
  const int c = uef_comparer_ecrits(a, b);
  return {c > 0, c == 0};
}
loc_comparaison loc_au_moins(uef_ecrit a, uef_ecrit b) {
  const int c = uef_comparer_ecrits(a, b);
  return {c >= 0, c == 0};
}
loc_comparaison loc_plus_grand(double a, double b) { return {a > b, a == b}; }
loc_comparaison loc_au_moins(double a, double b) { return {a >= b, a == b}; }
// The larger of two widths, for the bound of a web.
template <class T>
T loc_max(T a, T b) {
  return loc_plus_grand(b, a).tenue ? b : a;
}

// A bound between values of a shape and the message when it does not hold.
struct loc_borne {
  loc_comparaison comparaison;
  std::string_view message;
};
using loc_bornes = std::vector<loc_borne>;

// The bounds of a shape on its values as written: every one that does not
// hold is reported, in order.
void loc_juger(const loc_bornes& bornes, bool& erco) {
  for (const loc_borne& b : bornes) vek_assert_commande(b.comparaison.tenue, b.message, erco);
}

// The values the points are built on: a shape whose values as read break a
// bound that its values as written keep (a web written just below the whole
// height, read at it), or whose values as written meet a bound that admits
// them at it (a cantilever's root (1000.8-1000.+0.1) as deep as the whole 0.9,
// though read 1.2E-5 above it), is built on its values as written, as the
// same file with every real written with D: its bounds as written
// (`bornes_ecrites`) and as read (`bornes_lues`) decide.
template <std::size_t N>
void loc_valeurs_des_points(std::array<double, N>& lues, const std::array<uef_ecrit, N>& ecrites,
                            const loc_bornes& bornes_lues, const loc_bornes& bornes_ecrites) {
  const auto tenue = [](const loc_borne& b) { return b.comparaison.tenue; };
  const auto egale = [](const loc_borne& b) { return b.comparaison.egale; };
  if (std::all_of(bornes_lues.begin(), bornes_lues.end(), tenue) &&
      std::none_of(bornes_ecrites.begin(), bornes_ecrites.end(), egale))
    return;
  for (std::size_t i = 0; i < N; ++i) uef_calculer(lues[i], ecrites[i], ecrites[i].valeur);
}

// One sub-keyword of a shape block: the value it sets (synonyms share one),
// the bounds of that value and the message when it lies past them.
struct loc_cle {
  std::string_view mot;
  int valeur;
  loc_domaine domaine;
  std::string_view message;
  bool entier = false;  // an integer term
};

// A value the shape requires, and its name in the message.
struct loc_requis {
  int valeur;
  std::string_view nom;
};

// The shape is accepted only in an outline (and, when `evidement`, a hollow);
// otherwise the keyword error on its guard word.
bool loc_genre_accepte(const vek_zone& z, std::string_view garde, bool evidement, bool& erco) {
  const bool accepte =
      z.genre() == vek_genre_zone::contour || (evidement && z.genre() == vek_genre_zone::evidement);
  if (!accepte) vek_attribut_incorrect(garde, erco);
  return accepte;
}

// Reads the block up to and including a word beginning "FIN_": each value
// once, as written into `ecrits` and as computed with into `valeurs` (as read
// when that lies within its bounds), then its bounds judged as written.
// False as soon as an error is reported (the rest of the block is not read).
bool loc_lire_bloc(std::span<const loc_cle> table, std::span<double> valeurs, std::span<uef_ecrit> ecrits,
                   bool& erco) {
  for (;;) {
    vek_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return false;
    if (mot == "FIN_") return true;
    const auto cle = std::find_if(table.begin(), table.end(), [&](const loc_cle& c) { return mot == c.mot; });
    if (cle == table.end()) {
      vek_attribut_incorrect(mot.vue(), erco);
      return false;
    }
    double& v = valeurs[static_cast<std::size_t>(cle->valeur)];
    // An integer has one value, as read and as written.
    and_reel_lu lu;
    if (cle->entier) {
      int n = loc_donne(v) ? static_cast<int>(v) : vek_par_integer_non_renseigne;
      vek_non_repetition_integer(mot.trim(), n, erco);
      if (erco) return false;
      and_lire_entier(n, erco);
      if (erco) return false;
      lu = {double(n), double(n)};
    } else if (!vek_lire_reel_unique(mot.trim(), v, lu, erco)) {
      return false;
    }
    const bool accepte = vek_borner_valeur(lu, cle->domaine.min, cle->domaine.max, cle->message, erco);
    v = lu.lu;
    ecrits[static_cast<std::size_t>(cle->valeur)] = vek_ecrit(lu);
    if (!accepte) return false;
  }
}

// Every required value not given is reported, in the order of the list.
void loc_exiger(std::span<const loc_requis> requis, std::span<const double> valeurs, bool& erco) {
  for (const auto& r : requis) vek_assert_renseigne_double(valeurs[static_cast<std::size_t>(r.valeur)], r.nom, erco);
}

// The values of a shape block, as read and as written: all unset, then the
// block read and every required value not given reported. False when the
// block itself failed (nothing is then required); a missing value sets erco
// but gives true, so that a shape can still report its further required
// groups. The points are built on the values as read, the bounds between
// values judged on the values as written.
bool loc_lire_valeurs(std::span<const loc_cle> table, std::span<const loc_requis> requis, std::span<double> valeurs,
                      std::span<uef_ecrit> ecrits, bool& erco) {
  std::fill(valeurs.begin(), valeurs.end(), loc_nr);
  std::fill(ecrits.begin(), ecrits.end(), uef_ecrit(loc_nr));
  if (!loc_lire_bloc(table, valeurs, ecrits, erco)) return false;
  loc_exiger(requis, valeurs, erco);
  return true;
}

// The name of the hollow of a zone: the zone's name (at most its first 30
// characters) followed by "_E".
vek_nom_32 loc_nom_evidement(const vek_zone& z) {
  const std::string_view nom = z.get_nom_zone().trim();
  return vek_nom_32(std::string(nom.substr(0, std::min<std::size_t>(nom.size(), vek_par_lg_nom - 2))) + "_E");
}

// The hollow must not take the zone's own name (a name of 32 characters
// ending in "_E").
void loc_controler_nom_evidement(const vek_zone& z, bool& erco) {
  vek_assert_commande(!(loc_nom_evidement(z) == z.get_nom_zone()),
                      "Nom de zone trop long : l evidement genere porterait le nom de la zone " +
                          std::string(z.get_nom_zone().trim()),
                      erco);
}

// Appends the points of a polygon to the zone, each with the section's next
// generated number and next store number (no duplicate check).
void loc_ajouter_polygone(vek_zone& z, const loc_polygone& points) {
  for (const auto& [y, zz] : points) {
    vek_point p;
    p.m_y = y;
    p.m_z = zz;
    z.m_p_section_mere->inc_numero_courant_point_zone_type(p.m_numero_point);
    z.m_p_section_mere->inc_numero_courant_point_section_sc2();
    p.m_numero_point_sc2 = z.m_p_section_mere->get_numero_courant_point_section_sc2();
    z.m_les_points_zone.ajouter(p);
  }
}

// The outline of an I from the top middle, counter-clockwise, downwards: upper
// table (width lts, height hts), lower table (lti, hti), web of width la over
// the total height ht, haunches of heights hjs, hji under and over the tables
// (0 without), widened by ljs, lji beside the web when `largeur_joue`.
void loc_ajouter_polygone_i(vek_zone& z, double ht, double lts, double lti, double hts, double hti, double la,
                            double hjs, double hji, bool largeur_joue, double ljs, double lji) {
  if (largeur_joue)
    loc_ajouter_polygone(z, {{-lts / 2, 0},
                             {-lts / 2, -hts},
                             {-la / 2 - ljs, -hts},
                             {-la / 2, -hts - hjs},
                             {-la / 2, hti + hji - ht},
                             {-la / 2 - lji, hti - ht},
                             {-lti / 2, hti - ht},
                             {-lti / 2, -ht},
                             {lti / 2, -ht},
                             {lti / 2, hti - ht},
                             {la / 2 + lji, hti - ht},
                             {la / 2, hti + hji - ht},
                             {la / 2, -hts - hjs},
                             {la / 2 + ljs, -hts},
                             {lts / 2, -hts},
                             {lts / 2, 0}});
  else
    loc_ajouter_polygone(z, {{-lts / 2, 0},
                             {-lts / 2, -hts},
                             {-la / 2, -hts - hjs},
                             {-la / 2, hti + hji - ht},
                             {-lti / 2, hti - ht},
                             {-lti / 2, -ht},
                             {lti / 2, -ht},
                             {lti / 2, hti - ht},
                             {la / 2, hti + hji - ht},
                             {la / 2, -hts - hjs},
                             {lts / 2, -hts},
                             {lts / 2, 0}});
}

// Appends n points of the circle of diameter d about the origin, from angle 0,
// numbered from the section's next generated number (n numbers reserved),
// each checked against the section's points; sets the zone's diameter.
void loc_ajouter_cercle(vek_zone& z, double d, int n, bool& erco) {
  int premier = 0;
  z.m_p_section_mere->inc_numero_courant_point_zone_type(premier);
  for (int i = 2; i <= n; ++i) {
    int suivant = 0;
    z.m_p_section_mere->inc_numero_courant_point_zone_type(suivant);
  }
  z.m_diametre_zone = d;
  const vek_arc cercle = {d, 0, 0, loc_nr, loc_nr};
  z.creer_points_arc(cercle, cercle, n, premier, erco);
}

// Makes the hollow "<name>_E" under the zone; null when it could not be made.
vek_zone* loc_creer_evidement(vek_zone& z, bool& erco) {
  vek_zone* e = z.creer_sous_zone("EVID", loc_nom_evidement(z), erco);
  if (e == nullptr || e->genre() != vek_genre_zone::evidement) return nullptr;
  return e;
}

// The generated hollow of a polygon: made, filled and treated at once.
void loc_evidement_polygone(vek_zone& z, const loc_polygone& points, bool& erco) {
  vek_zone* e = loc_creer_evidement(z, erco);
  if (e == nullptr) return;
  loc_ajouter_polygone(*e, points);
  e->traiter_zone(erco);
}

// ---- Geometry checks of a box girder's cell

vek_segment loc_cote(const loc_polygone& p, std::size_t i) {
  vek_segment s;
  s.m_le_point_origine.m_y = p[i][0];
  s.m_le_point_origine.m_z = p[i][1];
  s.m_le_point_extremite.m_y = p[(i + 1) % p.size()][0];
  s.m_le_point_extremite.m_z = p[(i + 1) % p.size()][1];
  return s;
}

// The cell is a simple polygon strictly inside the outline: no two sides of
// the cell that do not follow each other meet, every point of the cell lies
// inside the outline, and no side of the cell meets a side of the outline.
bool loc_cellule_interieure(const loc_polygone& contour, const loc_polygone& cellule) {
  const std::size_t n = cellule.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the last side follows the first
      if (vek_existe_intersection_segments(loc_cote(cellule, i), loc_cote(cellule, j))) return false;
    }
  }
  for (const auto& [y, z] : cellule)
    if (!vek_point_dans_polygone(contour, {y, z})) return false;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < contour.size(); ++j)
      if (vek_existe_intersection_segments(loc_cote(cellule, i), loc_cote(contour, j))) return false;
  return true;
}

}  // namespace

// ---- "RECT": solid rectangle centred on the origin

void vek_zone::decoder_zone_rectangle(bool& erco) {
  if (!loc_genre_accepte(*this, "RECTANGLE", true, erco)) return;
  enum { H, L, NB };
  static constexpr loc_cle table[] = {
      {"HAUT", H, loc_positif, "Attribut hauteur incorrect : <=0"},
      {"LARG", L, loc_positif, "Attribut largeur incorrect : <=0"},
  };
  static constexpr loc_requis requis[] = {{H, "HAUT"}, {L, "LARG"}};
  std::array<double, NB> v;
  std::array<uef_ecrit, NB> e;
  if (!loc_lire_valeurs(table, requis, v, e, erco) || erco) return;
  const double h = v[H], l = v[L];
  loc_ajouter_polygone(*this, {{l / 2, h / 2}, {-l / 2, h / 2}, {-l / 2, -h / 2}, {l / 2, -h / 2}});
}

// ---- "REC_": rectangle with a rectangular hole, top edge on z = 0

void vek_zone::decoder_zone_rectangle_evide(bool& erco) {
  if (!loc_genre_accepte(*this, "RECTANGLE", true, erco)) return;
  enum { H, L, ES, EI, EL, LG, HG, NB };
  static constexpr std::string_view m_es = "Attribut epaisseur sup incorrect : <=0";
  static constexpr std::string_view m_ei = "Attribut epaisseur inf incorrect : <=0";
  static constexpr loc_cle table[] = {
      {"HAUT", H, loc_positif, "Attribut hauteur incorrect : <=0"},
      {"LARG", L, loc_positif, "Attribut largeur incorrect : <=0"},
      {"EP_S", ES, loc_positif, m_es},
      {"EP_E", ES, loc_positif, m_es},
      {"E_SU", ES, loc_positif, m_es},
      {"E_EX", ES, loc_positif, m_es},
      {"EP_I", EI, loc_positif, m_ei},
      {"E_IN", EI, loc_positif, m_ei},
      {"EP_L", EL, loc_positif, "Attribut epaisseur laterale incorrect : <=0"},
      {"L_GO", LG, loc_positif, "Attribut largeur gousset incorrect : <=0"},
      {"H_GO", HG, loc_positif, "Attribut hauteur gousset incorrect : <=0"},
  };
  static constexpr loc_requis requis[] = {{H, "HAUT"}, {L, "LARG"}, {ES, "EP_S"}, {EI, "EP_I"}, {EL, "EP_L"}};
  static constexpr loc_requis requis_goussets[] = {{LG, "L_GO"}, {HG, "H_GO"}};
  std::array<double, NB> v;
  std::array<uef_ecrit, NB> e;
  if (!loc_lire_valeurs(table, requis, v, e, erco)) return;
  const bool goussets = loc_donne(v[LG]) || loc_donne(v[HG]);
  if (goussets) loc_exiger(requis_goussets, v, erco);
  if (erco) return;
  const auto bornes = [goussets](const auto& x) {
    loc_bornes b = {{loc_plus_grand(x[H], x[ES] + x[EI]), "Epaisseurs superieures \xE0" "  la hauteur"},
                    {loc_plus_grand(x[L], 2 * x[EL]), "Epaisseurs superieures \xE0" " la largeur"}};
    if (goussets) {
      b.push_back({loc_plus_grand(x[H], x[ES] + x[EI] + 2 * x[HG]), "Epaisseurs superieures \xE0" " la hauteur"});
      b.push_back({loc_plus_grand(x[L], 2 * (x[EL] + x[LG])), "Epaisseurs superieures \xE0" " la largeur"});
    }
    return b;
  };
  const loc_bornes ecrites = bornes(e);
  loc_juger(ecrites, erco);
  loc_controler_nom_evidement(*this, erco);
  if (erco) return;
  loc_valeurs_des_points(v, e, bornes(v), ecrites);
  const double h = v[H], l = v[L], es = v[ES], ei = v[EI], el = v[EL], lg = v[LG], hg = v[HG];
  loc_ajouter_polygone(*this, {{l / 2, 0}, {-l / 2, 0}, {-l / 2, -h}, {l / 2, -h}});
  if (goussets)
    loc_evidement_polygone(*this,
                           {{l / 2 - el, -es - hg},
                            {l / 2 - el - lg, -es},
                            {el - l / 2 + lg, -es},
                            {el - l / 2, -es - hg},
                            {el - l / 2, ei - h + hg},
                            {el - l / 2 + lg, ei - h},
                            {l / 2 - el - lg, ei - h},
                            {l / 2 - el, ei - h + hg}},
                           erco);
  else
    loc_evidement_polygone(*this, {{l / 2 - el, -es}, {el - l / 2, -es}, {el - l / 2, ei - h}, {l / 2 - el, ei - h}},
                           erco);
}

// ---- "CIRC": polygon inscribed in a circle centred on the origin

namespace {
constexpr int loc_nombre_points_cercle_defaut = 25;
constexpr std::string_view loc_message_diametre = "Attribut diametre incorrect : <=0";
constexpr std::string_view loc_message_nombre = "Attribut nombre incorrecte : <=10";
// What sets the count of the points of a circle, past the last number.
constexpr std::string_view loc_trop_de_points = "trop de points pour NOMB";
}  // namespace

void vek_zone::decoder_zone_circulaire(bool& erco) {
  if (!loc_genre_accepte(*this, "CIRCULAIRE", true, erco)) return;
  enum { D, N, NB };
  static constexpr loc_cle table[] = {
      {"DIAM", D, loc_positif, loc_message_diametre},
      {"NOMB", N, loc_plus_de_dix, loc_message_nombre, true},
  };
  static constexpr loc_requis requis[] = {{D, "DIAMETRE"}};
  std::array<double, NB> v;
  std::array<uef_ecrit, NB> e;
  if (!loc_lire_valeurs(table, requis, v, e, erco) || erco) return;
  const int n = loc_donne(v[N]) ? static_cast<int>(v[N]) : loc_nombre_points_cercle_defaut;
  controler_nombre_points_generes(n, erco, loc_trop_de_points);
  if (erco) return;
  loc_ajouter_cercle(*this, v[D], n, erco);
}

// ---- "TUBE": annulus centred on the origin

void vek_zone::decoder_zone_tube(bool& erco) {
  if (!loc_genre_accepte(*this, "TUBE", false, erco)) return;
  enum { D, E, N, NB };
  static constexpr loc_cle table[] = {
      {"DIAM", D, loc_positif, loc_message_diametre},
      {"EPAI", E, loc_positif, "Attribut epaisseur incorrecte : <0"},
      {"NOMB", N, loc_plus_de_dix, loc_message_nombre, true},
  };
  static constexpr loc_requis requis[] = {{D, "DIAMETRE"}, {E, "EPAISSEUR"}};
  std::array<double, NB> v;
  std::array<uef_ecrit, NB> ecrits;
  if (!loc_lire_valeurs(table, requis, v, ecrits, erco) || erco) return;
  const auto bornes = [](const auto& x) {
    return loc_bornes{{loc_plus_grand(x[D] / 2, x[E]), "Attribut epaisseur incorrecte : > rayon "}};
  };
  const loc_bornes ecrites = bornes(ecrits);
  loc_juger(ecrites, erco);
  const int n = loc_donne(v[N]) ? static_cast<int>(v[N]) : loc_nombre_points_cercle_defaut;
  loc_controler_nom_evidement(*this, erco);
  controler_nombre_points_generes(2LL * n, erco, loc_trop_de_points);
  if (erco) return;
  loc_valeurs_des_points(v, ecrits, bornes(v), ecrites);
  const double d = v[D], e = v[E];
  loc_ajouter_cercle(*this, d, n, erco);
  if (erco) return;
  vek_zone* creux = loc_creer_evidement(*this, erco);
  if (creux == nullptr) return;
  loc_ajouter_cercle(*creux, d - 2 * e, n, erco);
  creux->traiter_zone(erco);
}

// ---- "TE": tee, top face on z = 0

namespace {
constexpr std::string_view loc_message_h_totale = "Attribut hauteur totale incorrecte : <=0";
constexpr std::string_view loc_message_l_totale = "Attribut largeur totale incorrecte : <=0";
constexpr std::string_view loc_message_l_ame = "Attribut largeur ame incorrecte : <=0";
constexpr std::string_view loc_message_h_extremite = "Attribut hauteur extremite encorbellement incorrecte : <=0";
constexpr std::string_view loc_message_h_origine = "Attribut hauteur origine encorbellement incorrecte : <=0";
constexpr std::string_view loc_message_l_encorbellement = "Attribut largeur encorbellement incorrecte : <=0";
constexpr std::string_view loc_message_l_joue = "Attribut largeur joue incorrecte : <=0";
constexpr std::string_view loc_message_h_bandeau = "Attribut hauteur bandeau incorrecte : <=0";
constexpr std::string_view loc_message_h_joue = "Attribut hauteur joue incorrecte : <=0";
constexpr std::string_view loc_message_ame_large = "Attribut largeur ame >= largeur totale";
constexpr std::string_view loc_message_joue_interdite = "Attribut largeur joue interdit si hauteur joue non renseignee";
constexpr std::string_view loc_message_table_joue = "Attribut hauteur table +joue >= hauteur totale";
constexpr std::string_view loc_message_ame_joues = "Attribut largeur ame + 2*l_joue >= largeur totale";

// The haunch of the cantilevers is given whole or not at all: when its height
// is given, or its width while no error is reported yet, each of the two not
// given is reported. True when both are given and no error stands, for the
// checks of its dimensions.
bool loc_joue_complete(bool hauteur_donnee, bool largeur_donnee, bool& erco) {
  if (!hauteur_donnee && !(largeur_donnee && !erco)) return false;
  vek_assert_commande(hauteur_donnee, "Attribut hauteur joue non renseignee", erco);
  vek_assert_commande(largeur_donnee, "Attribut largeur joue non renseignee", erco);
  return !erco;
}
}  // namespace

void vek_zone::decoder_zone_en_te(bool& erco) {
  if (!loc_genre_accepte(*this, "TE", false, erco)) return;
  enum { HT, LT, HA, LA, NB };
  static constexpr loc_cle table[] = {
      {"H_TO", HT, loc_positif, loc_message_h_totale},
      {"L_TO", LT, loc_positif, loc_message_l_totale},
      {"H_AM", HA, loc_positif, "Attribut hauteur ame incorrecte : <=0"},
      {"L_AM", LA, loc_positif, loc_message_l_ame},
  };
  static constexpr loc_requis requis[] = {{HT, "H_TOTALE"}, {LT, "L_TOTALE"}, {HA, "H_AME"}, {LA, "L_AME"}};
  std::array<double, NB> v;
  std::array<uef_ecrit, NB> e;
  if (!loc_lire_valeurs(table, requis, v, e, erco) || erco) return;
  const auto bornes = [](const auto& x) {
    return loc_bornes{{loc_plus_grand(x[LT], x[LA]), loc_message_ame_large},
                      {loc_plus_grand(x[HT], x[HA]), "Attribut hauteur ame >= hauteur totale"}};
  };
  const loc_bornes ecrites = bornes(e);
  loc_juger(ecrites, erco);
  if (erco) return;
  loc_valeurs_des_points(v, e, bornes(v), ecrites);
  const double ht = v[HT], lt = v[LT], ha = v[HA], la = v[LA];
  const double f = ht - ha;  // flange depth
  loc_ajouter_polygone(*this, {{-lt / 2, 0},
                               {-lt / 2, -f},
                               {-la / 2, -f},
                               {-la / 2, -ht},
                               {la / 2, -ht},
                               {la / 2, -f},
                               {lt / 2, -f},
                               {lt / 2, 0}});
}

// ---- "TE_E": tee with cantilever slabs tapering to their tips and optional haunches

void vek_zone::decoder_zone_te_encorbellement(bool& erco) {
  if (!loc_genre_accepte(*this, "TE_ENCORBELLEMENT", false, erco)) return;
  enum { HT, LT, HE, HO, LE, LJ, HJ, NB };
  static constexpr loc_cle table[] = {
      {"H_TO", HT, loc_positif, loc_message_h_totale},
      {"L_TO", LT, loc_positif, loc_message_l_totale},
      {"H_EX", HE, loc_positif, loc_message_h_extremite},
      {"H_OR", HO, loc_positif, loc_message_h_origine},
      {"L_EN", LE, loc_positif, loc_message_l_encorbellement},
      {"L_JO", LJ, loc_positif, loc_message_l_joue},
      {"H_JO", HJ, loc_positif, loc_message_h_bandeau},
  };
  static constexpr loc_requis requis[] = {{HT, "H_TOTALE"},
                                          {LT, "L_TOTALE"},
                                          {LE, "L_ENCORBELLEMENT"},
                                          {HE, "H_EXTREMITE_ENCORBELLEMENT"},
                                          {HO, "H_ORIGINE_ENCORBELLEMENT"}};
  std::array<double, NB> v;
  std::array<uef_ecrit, NB> e;
  if (!loc_lire_valeurs(table, requis, v, e, erco) || erco) return;
  // The haunch's bounds come after the report of its values missing.
  const auto bornes = [](const auto& x) {
    return loc_bornes{{loc_plus_grand(x[HT], x[HE]), "Attribut hauteur extremite > hauteur totale"},
                      {loc_plus_grand(x[LT], 2 * x[LE]), "Attribut largeur encorbellement >  largeur totale /2"},
                      {loc_au_moins(x[HT], x[HO]), "Attribut hauteur origine > hauteur totale"},
                      {loc_au_moins(x[HO], x[HE]), "Attribut hauteur origine < hauteur extremite"}};
  };
  const auto bornes_joue = [](const auto& x) {
    return loc_bornes{
        {loc_au_moins(x[HT], x[HO] + x[HJ]), "Attribut hauteur origine + hauteur joue > hauteur totale"},
        {loc_au_moins(x[LT] / 2, x[LJ] + x[LE]), "Attribut largeurs joue + encobellement> largeur totale/2"}};
  };
  loc_bornes ecrites = bornes(e);
  loc_juger(ecrites, erco);
  const bool joue = loc_donne(v[LJ]);
  const bool joue_complete = loc_joue_complete(loc_donne(v[HJ]), joue, erco);
  loc_bornes lues = bornes(v);
  if (joue_complete) {
    const loc_bornes ecrites_joue = bornes_joue(e), lues_joue = bornes_joue(v);
    loc_juger(ecrites_joue, erco);
    ecrites.insert(ecrites.end(), ecrites_joue.begin(), ecrites_joue.end());
    lues.insert(lues.end(), lues_joue.begin(), lues_joue.end());
  }
  if (erco) return;
  loc_valeurs_des_points(v, e, lues, ecrites);
  const double ht = v[HT], lt = v[LT], he = v[HE], ho = v[HO], le = v[LE], lj = v[LJ], hj = v[HJ];
  const double b = lt / 2 - le;  // half-width of the web at the cantilever root
  // Two depths as written no farther apart than two points at the same place
  // in the section (the shape's box with it) make one corner.
  const std::array<double, NB> ev = loc_valeurs(e);
  const std::array<vek_point_plan, 2> boite = {{{-ev[LT] / 2, -ev[HT]}, {ev[LT] / 2, 0}}};
  const double tolerance = precision_section(boite);
  if (joue) {
    const double w = lt / 2 - le - lj;  // half-width of the web below the haunches
    if (std::abs(ev[HO] + ev[HJ] - ev[HT]) > tolerance)
      loc_ajouter_polygone(*this, {{-lt / 2, 0},
                                   {-lt / 2, -he},
                                   {-b, -ho},
                                   {-w, -ho - hj},
                                   {-w, -ht},
                                   {w, -ht},
                                   {w, -ho - hj},
                                   {b, -ho},
                                   {lt / 2, -he},
                                   {lt / 2, 0}});
    else
      loc_ajouter_polygone(*this, {{-lt / 2, 0},
                                   {-lt / 2, -he},
                                   {-b, -ho},
                                   {-w, -ho - hj},
                                   {w, -ho - hj},
                                   {b, -ho},
                                   {lt / 2, -he},
                                   {lt / 2, 0}});
  } else if (std::abs(ev[HO] - ev[HT]) > tolerance) {
    loc_ajouter_polygone(*this, {{-lt / 2, 0},
                                 {-lt / 2, -he},
                                 {-b, -ho},
                                 {-b, -ht},
                                 {b, -ht},
                                 {b, -ho},
                                 {lt / 2, -he},
                                 {lt / 2, 0}});
  } else {
    loc_ajouter_polygone(*this, {{-lt / 2, 0}, {-lt / 2, -he}, {-b, -ho}, {b, -ho}, {lt / 2, -he}, {lt / 2, 0}});
  }
}

// ---- "I_SY": symmetric I, two equal tables joined by a web

void vek_zone::decoder_zone_en_i(bool& erco) {
  if (!loc_genre_accepte(*this, "IG", false, erco)) return;
  enum { HT, LT, HTA, LA, HJ, LJ, NB };
  static constexpr loc_cle table[] = {
      {"H_TO", HT, loc_positif, loc_message_h_totale},
      {"L_TO", LT, loc_positif, loc_message_l_totale},
      {"H_TA", HTA, loc_positif, "Attribut hauteur table incorrecte : <=0"},
      {"L_AM", LA, loc_positif, loc_message_l_ame},
      {"H_JO", HJ, loc_positif, loc_message_h_joue},
      {"L_JO", LJ, loc_positif, loc_message_l_joue},
  };
  static constexpr loc_requis requis[] = {{HT, "H_TOTALE"}, {LT, "L_TOTALE"}, {HTA, "H_TABLE"}, {LA, "L_AME"}};
  std::array<double, NB> v;
  std::array<uef_ecrit, NB> e;
  if (!loc_lire_valeurs(table, requis, v, e, erco) || erco) return;
  const bool joue = loc_donne(v[HJ]), largeur_joue = loc_donne(v[LJ]);
  const auto bornes = [joue, largeur_joue](const auto& x) {
    loc_bornes b = {{loc_plus_grand(x[LT], x[LA]), loc_message_ame_large}};
    if (joue) {
      b.push_back({loc_plus_grand(x[HT], 2 * (x[HTA] + x[HJ])), loc_message_table_joue});
      if (largeur_joue) b.push_back({loc_au_moins(x[LT], x[LA] + 2 * x[LJ]), loc_message_ame_joues});
    } else {
      b.push_back({!largeur_joue, loc_message_joue_interdite});
      b.push_back({loc_plus_grand(x[HT], 2 * x[HTA]), "Attribut 2*hauteur table >= hauteur totale"});
    }
    return b;
  };
  const loc_bornes ecrites = bornes(e);
  loc_juger(ecrites, erco);
  if (erco) return;
  loc_valeurs_des_points(v, e, bornes(v), ecrites);
  const double ht = v[HT], lt = v[LT], hta = v[HTA], la = v[LA], lj = v[LJ];
  const double hj = joue ? v[HJ] : 0;
  loc_ajouter_polygone_i(*this, ht, lt, lt, hta, hta, la, hj, hj, largeur_joue, lj, lj);
}

// ---- "I_NO": unsymmetric I, an upper and a lower table of their own

void vek_zone::decoder_zone_en_i_non_symetrique(bool& erco) {
  if (!loc_genre_accepte(*this, "IG", false, erco)) return;
  enum { HT, LTS, LTI, HTS, HTI, HJS, HJI, LJS, LJI, LA, NB };
  static constexpr std::string_view m_lt = "Attribut largeur table incorrecte : <=0";
  static constexpr std::string_view m_ht = "Attribut hauteur table incorrecte : <=0";
  static constexpr loc_cle table[] = {
      {"H_TO", HT, loc_positif, loc_message_h_totale},
      {"LT_S", LTS, loc_positif, m_lt},
      {"LT_I", LTI, loc_positif, m_lt},
      {"HT_S", HTS, loc_positif, m_ht},
      {"HT_I", HTI, loc_positif, m_ht},
      {"HJ_S", HJS, loc_positif, loc_message_h_joue},
      {"HJ_I", HJI, loc_positif, loc_message_h_joue},
      {"LJ_S", LJS, loc_positif, loc_message_l_joue},
      {"LJ_I", LJI, loc_positif, loc_message_l_joue},
      {"L_AM", LA, loc_positif, loc_message_l_ame},
  };
  // The lower table width is required too: the outline has no lower width without it.
  static constexpr loc_requis requis[] = {
      {HT, "H_TOTALE"}, {LTS, "L_TABLE"}, {LTI, "L_TABLE_INF"}, {HTS, "H_TABLE"}, {LA, "L_AME"}};
  std::array<double, NB> v;
  std::array<uef_ecrit, NB> e;
  if (!loc_lire_valeurs(table, requis, v, e, erco) || erco) return;
  // An absent value takes part in the checks as the unset marker, so that they fail.
  const bool joue = loc_donne(v[HJS]), largeur_joue = loc_donne(v[LJS]);
  const auto bornes = [joue, largeur_joue](const auto& x) {
    loc_bornes b = {{loc_plus_grand(loc_max(x[LTS], x[LTI]), x[LA]), loc_message_ame_large}};
    if (joue) {
      b.push_back({loc_plus_grand(x[HT], x[HTS] + x[HTI] + x[HJS] + x[HJI]), loc_message_table_joue});
      if (largeur_joue) {
        b.push_back({loc_au_moins(x[LTS], x[LA] + 2 * x[LJS]), loc_message_ame_joues});
        b.push_back({loc_au_moins(x[LTI], x[LA] + 2 * x[LJI]), loc_message_ame_joues});
      }
    } else {
      b.push_back({!largeur_joue, loc_message_joue_interdite});
      b.push_back({loc_plus_grand(x[HT], x[HTS] + x[HTI]), "Attribut hauteurs tables >= hauteur totale"});
    }
    return b;
  };
  const loc_bornes ecrites = bornes(e);
  loc_juger(ecrites, erco);
  if (erco) return;
  loc_valeurs_des_points(v, e, bornes(v), ecrites);
  const double ht = v[HT], lts = v[LTS], lti = v[LTI], hts = v[HTS], hti = v[HTI], la = v[LA];
  const double hjs = joue ? v[HJS] : 0, hji = joue ? v[HJI] : 0;
  loc_ajouter_polygone_i(*this, ht, lts, lti, hts, hti, la, hjs, hji, largeur_joue, v[LJS], v[LJI]);
}

// ---- "CAIS": single-cell box girder with cantilevers, crossfall, crest and gussets

void vek_zone::decoder_zone_caisson(bool& erco) {
  if (!loc_genre_accepte(*this, "CAISSON", false, erco)) return;
  enum { HT, LT, HE, HO, LE, LJ, HJ, LI, HC, EI, EE, EA, HGE, LGE, HGI, LGI, DEV, NB };
  static constexpr loc_cle table[] = {
      {"H_TO", HT, loc_positif, loc_message_h_totale},
      {"L_TO", LT, loc_positif, loc_message_l_totale},
      {"H_EX", HE, loc_positif, loc_message_h_extremite},
      {"H_OR", HO, loc_positif, loc_message_h_origine},
      {"L_EN", LE, loc_positif, loc_message_l_encorbellement},
      {"L_JO", LJ, loc_positif, loc_message_l_joue},
      {"H_JO", HJ, loc_positif, loc_message_h_bandeau},
      {"L_IN", LI, loc_positif, "Attribut largeur intrados incorrecte : <=0"},
      {"CRET", HC, loc_positif, "Attribut hauteur crete incorrecte : <=0"},
      {"E_IN", EI, loc_positif, "Attribut epaisseur intrados incorrecte : <=0"},
      {"E_EX", EE, loc_positif, "Attribut epaisseur_extrados incorrecte : <=0"},
      {"E_AM", EA, loc_positif, "Attribut lepaisseur_ame incorrecte : <=0"},
      {"H_GE", HGE, loc_positif, "Attribut hauteur gousset extrados incorrecte : <=0"},
      {"L_GE", LGE, loc_positif, "Attribut largeur gousset extrados incorrecte : <=0"},
      {"H_GI", HGI, loc_positif, "Attribut hauteur gousset intrados incorrecte : <=0"},
      {"L_GI", LGI, loc_positif, "Attribut largeur gousset intrados incorrecte : <=0"},
      {"DEVE", DEV, loc_devers_admissible, "Attribut devers incorrect : > 25%"},
  };
  static constexpr loc_requis requis[] = {
      {HT, "H_TOTALE"},    {LT, "L_TOTALE"},    {LE, "L_ENCORBELLEMENT"}, {HE, "H_EXTREMITE_ENCORBELLEMENT"},
      {HO, "H_ORIGINE_ENCORBELLEMENT"}, {EE, "EP_EXTRADOS"}, {EI, "EP_INTRADOS"}, {EA, "EP_AME"}};
  static constexpr loc_requis requis_goussets_intrados[] = {{HGI, "H_GOUSSET_INTRADOS"}, {LGI, "L_GOUSSET_INTRADOS"}};
  static constexpr loc_requis requis_goussets_extrados[] = {{HGE, "H_GOUSSET_EXTRADOS"}, {LGE, "L_GOUSSET_EXTRADOS"}};
  std::array<double, NB> v;
  std::array<uef_ecrit, NB> e;
  if (!loc_lire_valeurs(table, requis, v, e, erco)) return;
  if (loc_donne(v[HGI]) || (loc_donne(v[LGI]) && !erco)) loc_exiger(requis_goussets_intrados, v, erco);
  if (loc_donne(v[HGE]) || (loc_donne(v[LGE]) && !erco)) loc_exiger(requis_goussets_extrados, v, erco);
  if (erco) return;
  const bool goussets_intrados = loc_donne(v[LGI]), goussets_extrados = loc_donne(v[LGE]);
  const bool joue = loc_donne(v[LJ]), hauteur_joue = loc_donne(v[HJ]);
  // The bounds between the values; gusset dimensions not given are 0. Those
  // of the haunch and of the bottom width come after the report of the
  // haunch's values missing.
  const auto bornes = [&](const auto& x) {
    const auto ht = x[HT], lt = x[LT], he = x[HE], ho = x[HO], le = x[LE], ei = x[EI], ee = x[EE], ea = x[EA];
    const auto hgi = loc_ou_zero(goussets_intrados, x[HGI]), lgi = loc_ou_zero(goussets_intrados, x[LGI]);
    const auto hge = loc_ou_zero(goussets_extrados, x[HGE]), lge = loc_ou_zero(goussets_extrados, x[LGE]);
    return loc_bornes{
        {loc_au_moins(ho, he), "Attribut hauteur extremite encorbellement > hauteur origine encorbellement"},
        {loc_plus_grand(ht, ei + ho + hgi),
         "Attribut hauteur origine +epaisseur_intrados+hauteurs_goussets_inferieurs > hauteur totale"},
        {loc_plus_grand(ht, ee + ei + hgi + hge),
         "epaisseur_intrados + epaisseur_extrados+ h_goussets_intrados + h_goussets_extrados  < h_totale"},
        {loc_plus_grand(lt / 2, ea + le + lgi), "l_encorbellement+epaisseur_ame+l_goussets_intrados >  largeur totale /2"},
        {loc_plus_grand(lt / 2, ea + le + lge), "l_encorbellement+epaisseur_ame+l_goussets_extrados >  largeur totale /2"}};
  };
  const auto bornes_suite = [&](const auto& x, bool joue_complete) {
    const auto ht = x[HT], lt = x[LT], ho = x[HO], le = x[LE], ei = x[EI], ea = x[EA], lj = x[LJ], hj = x[HJ];
    const auto hgi = loc_ou_zero(goussets_intrados, x[HGI]), lgi = loc_ou_zero(goussets_intrados, x[LGI]);
    const auto lge = loc_ou_zero(goussets_extrados, x[LGE]);
    loc_bornes b;
    if (joue_complete) {
      b.push_back({loc_au_moins(ht, ei + hj + ho + hgi),
                   "h_joue+h_origine_encorbellement+epaisseur_intrados+ h_goussets_intrados> hauteur totale"});
      b.push_back({loc_au_moins(lt / 2, ea + lj + le + lgi),
                   "Attribut largeurs joue + encobellement + ame + goussets intrados> largeur totale/2"});
      b.push_back({loc_au_moins(lt / 2, ea + lj + le + lge),
                   "Attribut largeurs joue + encobellement + ame + goussets extrados> largeur totale/2"});
    }
    const auto li = x[LI];
    if (loc_donne(li)) {
      b.push_back({loc_plus_grand(li, ea + lgi), "Attribut largeur intrados <= epaisseur_ame+l_goussets_intrado"});
      b.push_back({loc_plus_grand(lt - 2 * le, li), "Attribut largeur intrados >l_totale-2*l_encorbellement"});
      if (joue)
        b.push_back({loc_plus_grand(lt - 2 * le - 2 * lj, li),
                     "Attribut largeur intrados >l_totale-2*l_encorbellement-2*l_joue"});
    }
    return b;
  };
  loc_bornes ecrites = bornes(e);
  loc_juger(ecrites, erco);
  const bool joue_complete = loc_joue_complete(hauteur_joue, joue, erco);
  const loc_bornes ecrites_suite = bornes_suite(e, joue_complete);
  loc_juger(ecrites_suite, erco);
  if (erco) return;
  ecrites.insert(ecrites.end(), ecrites_suite.begin(), ecrites_suite.end());

  // The outline and the cell of the values as read or as written.
  struct polygones {
    loc_polygone contour, cellule;
  };
  const auto faire_polygones = [&](const std::array<double, NB>& x) {
    const double ht = x[HT], lt = x[LT], he = x[HE], ho = x[HO], le = x[LE], ei = x[EI], ee = x[EE], ea = x[EA];
    const double hgi = goussets_intrados ? x[HGI] : 0, lgi = goussets_intrados ? x[LGI] : 0;
    const double hge = goussets_extrados ? x[HGE] : 0, lge = goussets_extrados ? x[LGE] : 0;
    const double lj = x[LJ], hj = x[HJ];
    double li = x[LI];
    if (!loc_donne(li)) li = joue ? lt - 2 * le - 2 * lj : lt - 2 * le;  // vertical webs
    const double hc = loc_donne(x[HC]) ? x[HC] : 0;
    const double s = loc_donne(x[DEV]) ? -x[DEV] / 100 : 0;  // slope of the top face: z = s y
    // A point at depths below the top face: (y, s y - d1 - d2); a zero height
    // is +0 (without crossfall s y is -0 on the left).
    auto haut = [s](double y, double d1, double d2 = 0) -> loc_xy {
      const double z = s * y - d1 - d2;
      return {y, z == 0 ? 0.0 : z};
    };

    polygones p;
    if (joue) {
      p.contour = {{0, hc},
                   haut(-lt / 2, 0),
                   haut(-lt / 2, he),
                   haut(-(lt / 2 - le), ho),
                   haut(-(lt / 2 - le - lj), ho, hj),
                   {-li / 2, -ht},
                   {li / 2, -ht},
                   haut(lt / 2 - le - lj, ho, hj),
                   haut(lt / 2 - le, ho),
                   haut(lt / 2, he),
                   haut(lt / 2, 0)};
    } else {
      p.contour = {{0, hc},
                   haut(-lt / 2, 0),
                   haut(-lt / 2, he),
                   haut(-(lt / 2 - le), ho),
                   {-li / 2, -ht},
                   {li / 2, -ht},
                   haut(lt / 2 - le, ho),
                   haut(lt / 2, he),
                   haut(lt / 2, 0)};
    }

    // Inner faces of the webs: half-width r + p u at the height u above the bottom face.
    const double h = hauteur_joue ? ht - ho - hj : ht - ho;             // web height
    const double c = joue ? lt / 2 - le - lj : lt / 2 - le;             // half-width at the web tops
    const double pente = (c - li / 2) / h;                              // web slope
    const double r = li / 2 - ea / std::cos(std::atan(pente));          // inner half-width at the bottom face
    const double a = ei * pente + r;                                    // on top of the bottom slab
    const double t = (ht - ee) * pente + r;                             // under the top slab
    const double ai = a - lgi, as = (hgi + ei) * pente + r;             // bottom gussets: slab, web
    const double ts = t - lge, ti = (ht - ee - hge) * pente + r;        // top gussets: slab, web
    const double z_bas = ei - ht, z_gousset_bas = ei + hgi - ht;

    if (goussets_extrados && goussets_intrados)
      p.cellule = {haut(-ts, ee),           haut(-ti, ee, hge), {-as, z_gousset_bas}, {-ai, z_bas},
                   {ai, z_bas},             {as, z_gousset_bas}, haut(ti, ee, hge),   haut(ts, ee)};
    else if (goussets_extrados)
      p.cellule = {haut(-ts, ee), haut(-ti, ee, hge), {-a, z_bas}, {a, z_bas}, haut(ti, ee, hge), haut(ts, ee)};
    else if (goussets_intrados)
      p.cellule = {haut(-t, ee), {-as, z_gousset_bas}, {-ai, z_bas}, {ai, z_bas}, {as, z_gousset_bas}, haut(t, ee)};
    else
      p.cellule = {haut(-t, ee), {-a, z_bas}, {a, z_bas}, haut(t, ee)};
    return p;
  };

  // A crossed cell can keep a positive area: its shape is checked here.
  const auto cellule = [&](const std::array<double, NB>& x) {
    const polygones p = faire_polygones(x);
    return loc_borne{loc_cellule_interieure(p.contour, p.cellule),
                     "Attributs du caisson incompatibles : la cellule sort du contour ou se recoupe"};
  };
  loc_juger({cellule(loc_valeurs(e))}, erco);
  loc_controler_nom_evidement(*this, erco);
  if (erco) return;
  loc_bornes lues = bornes(v);
  for (const loc_borne& b : bornes_suite(v, joue_complete)) lues.push_back(b);
  lues.push_back(cellule(v));
  loc_valeurs_des_points(v, e, lues, ecrites);
  const polygones p = faire_polygones(v);
  loc_ajouter_polygone(*this, p.contour);
  loc_evidement_polygone(*this, p.cellule, erco);
}
