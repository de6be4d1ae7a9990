// Points of a zone: the "POIN" block (single points, lines "DROI", arcs "ARC"
// and circles "CERC", bars grouped with "GROU"), points evenly on a segment or
// an arc, and the spreading of bars on a segment between two spacings. Every
// point made takes the section's next store number, is checked against the
// section's points and is appended to the zone. Calls the command reader, the
// containers and the segment geometry.
#include <algorithm>
#include <cmath>
#include <string>

#include "containers/uef_utilit.hpp"
#include "materials/vek_lecture_blocs.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"
#include "section/vek_classe_segment.hpp"
#include "section/vek_gestion_zone.hpp"

namespace {

// Degrees to radians, as the input is converted: angle * (pi/2) / 90.
double loc_radians(double degres) { return 1.5707963267948966 * degres / 90; }

std::string loc_texte_entier(int v) { return std::string(vek_chaine_numerique_entier(v).trim()); }

// Reads a real once ("Repetition interdite" for a second one): its value as
// read, as written, and `pas` raised to its step.
void loc_lire_reel_unique(const vek_mot& mot, double& valeur, double& ecrit, double& pas, bool& erco) {
  and_reel_lu r;
  if (!vek_lire_reel_unique(mot.trim(), valeur, r, erco)) return;
  valeur = r.lu;
  ecrit = r.ecrit;
  pas = std::max(pas, r.pas);
}

// An angle or a length of an arc, whose step as read moves its points by a
// part of its size (less than a millionth of it).
void loc_lire_reel_unique(const vek_mot& mot, double& valeur, double& ecrit, bool& erco) {
  double pas = 0;
  loc_lire_reel_unique(mot, valeur, ecrit, pas, erco);
}

// Reads a positive integer once; `message` when it is not positive.
void loc_lire_entier_positif(const vek_mot& mot, int& valeur, std::string_view message, bool& erco) {
  vek_non_repetition_integer(mot.trim(), valeur, erco);
  if (erco) return;
  and_lire_entier(valeur, erco);
  if (!erco) vek_assert_commande(valeur > 0, message, erco);
}

// "GROU": bars per group, only in a reinforcement zone.
void loc_lire_groupe(const vek_zone& z, const vek_mot& mot, int& groupe, bool& erco) {
  if (z.genre() != vek_genre_zone::ferraillage) {
    vek_attribut_incorrect(mot.vue(), erco);
    return;
  }
  loc_lire_entier_positif(mot, groupe, "cardinalit\xE9 groupe negatif ou nul", erco);
}

// The number limit of a line or an arc and, with groups, the bar diameter given first.
void loc_controler_numeros(const vek_zone& z, int nume, int nomb, int groupe, bool& erco) {
  const std::string trop_grand = "numero genere trop grand > " + loc_texte_entier(vek_par_numero_point_max_saisi);
  const long long dernier = static_cast<long long>(nume) + nomb;
  vek_assert_commande(dernier <= vek_par_numero_point_max_saisi + 1, trop_grand, erco);
  if (est_renseigne_integer(groupe)) {
    const long long dernier_groupe = static_cast<long long>(nume) + static_cast<long long>(groupe) * nomb;
    vek_assert_commande(dernier_groupe <= vek_par_numero_point_max_saisi + 1, trop_grand, erco);
    vek_assert_commande(est_renseigne_double(z.m_diametre_zone),
                        " Le diametre des aciers doit prec\xE9" "der la d\xE9" "finition des points", erco);
  }
}

// A point at (y, z) as read, at e as written.
vek_point loc_point(double y, double z, const vek_point_plan& e, int numero, double pas = 0) {
  vek_point p;
  vek_placer(p, y, z, e[0], e[1]);
  p.m_numero_point = numero;
  p.m_pas = pas;
  return p;
}

// The circle of radius r about (cy, cz) whose points start at angle alpha
// (rad) by steps delta.
struct loc_cercle {
  double r, cy, cz, alpha, delta;
};

// The circle of points of an arc (the steps of an arc of `nombre` points,
// whose end angle carries one when `extremite`).
loc_cercle loc_cercle_arc(const vek_arc& a, int nombre, bool extremite) {
  const double r = a.diametre / 2;
  if (!est_renseigne_double(a.teta1)) return {r, a.centre_y, a.centre_z, 0, nombre > 0 ? 6.283185307179586 / nombre : 0};
  const int intervalles = extremite ? nombre - 1 : nombre;
  return {r, a.centre_y, a.centre_z, loc_radians(a.teta1),
          intervalles > 0 ? 1.5707963267948966 * (a.teta2 - a.teta1) / 90 / intervalles : 0};
}

// `nombre` points on a circle, placed as read by `lu` and as written by
// `ecrit`, numbered from `numero`, or generated when `numero` is unset.
void loc_points_circulaires(vek_zone& z, loc_cercle lu, loc_cercle ecrit, int nombre, int numero, bool& erco) {
  for (int i = 1; i <= nombre; ++i) {
    int n = numero;
    if (est_renseigne_integer(numero))
      n = numero + i - 1;
    else
      z.m_p_section_mere->inc_numero_courant_point_zone_type(n);
    z.ajouter_point_zone(loc_point(lu.cy + lu.r * std::cos(lu.alpha), lu.cz + lu.r * std::sin(lu.alpha),
                                   {ecrit.cy + ecrit.r * std::cos(ecrit.alpha),
                                    ecrit.cz + ecrit.r * std::sin(ecrit.alpha)},
                                   n),
                         erco);
    lu.alpha += lu.delta;
    ecrit.alpha += ecrit.delta;
  }
}

// The place (as read) of point i of n + 2 evenly from a to b; a single point
// (n = -1) lies at a: no step, no direction.
vek_point_plan loc_sur_segment(const vek_point& a, const vek_point& b, int n, int i) {
  if (n + 1 <= 0) return {a.m_y, a.m_z};
  const vek_vecteur u = vek_vecteur_points_normalise(a, b);
  const double delta = vek_distance_points(a, b) / (n + 1);
  return {a.m_y + i * delta * u[0], a.m_z + i * delta * u[1]};
}

}  // namespace

void vek_zone::ajouter_point_zone(vek_point point, bool& erco) {
  m_p_section_mere->inc_numero_courant_point_section_sc2();
  point.m_numero_point_sc2 = m_p_section_mere->get_numero_courant_point_section_sc2();
  controle_duplication_point(point, erco);
  point.m_element_pointe = false;
  m_les_points_zone.ajouter(point);
}

void vek_zone::decoder_points(bool& erco) {
  int compteur_points = 0;
  for (;;) {
    vek_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (mot == "NUME") {
      ++compteur_points;
      decoder_point(erco, false);
    } else if (mot == "POIN") {
      ++compteur_points;
      decoder_point(erco, true);
    } else if (mot == "DROI") {
      ++compteur_points;
      decoder_droite(erco);
    } else if (mot == "ARC") {
      ++compteur_points;
      decoder_arc(false, erco);
    } else if (mot == "CERC") {
      ++compteur_points;
      decoder_arc(true, erco);
    } else if (mot == "FIN_") {
      vek_controle_mot_fin("FIN_POIN");
      vek_assert_commande(compteur_points > 0, " Aucun point n est defini", erco);
      return;
    } else {
      vek_attribut_incorrect(mot.vue(), erco);
    }
    if (erco) return;
  }
}

void vek_zone::decoder_point(bool& erco, bool point) {
  vek_mot mot;
  if (point) {
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (!(mot == "NUME")) {
      vek_attribut_incorrect(mot.vue(), erco);
      return;
    }
  }
  int n = vek_par_integer_non_renseigne;
  and_reel_lu y, z;
  and_lire_entier(n, erco);
  if (erco) return;
  // "Y" y "Z" z: another word in either place is refused (the coordinate would stay unset).
  for (const auto& [nom, valeur] : {std::pair<std::string_view, and_reel_lu*>{"Y", &y}, {"Z", &z}}) {
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (!(mot == nom)) {
      vek_attribut_incorrect(mot.vue(), erco);
      return;
    }
    and_lire_reel_lu(*valeur, erco);
    if (erco) return;
  }
  if (point) {
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (!(mot == "FIN_")) {
      vek_attribut_incorrect(mot.vue(), erco);
      return;
    }
  }
  if (n < 1 || n > vek_par_numero_point_max_saisi) {
    vek_erreur_commande(" Numero de point incorrect : < 1 ou >" + loc_texte_entier(vek_par_numero_point_max_saisi),
                        erco);
    return;
  }
  ajouter_point_zone(loc_point(y.lu, z.lu, {y.ecrit, z.ecrit}, n, std::max(y.pas, z.pas)), erco);
}

void vek_zone::decoder_droite(bool& erco) {
  vek_point origine;
  vek_point extremite;
  int nomb = vek_par_integer_non_renseigne;
  int nume = vek_par_integer_non_renseigne;
  int groupe = vek_par_integer_non_renseigne;
  bool sans_origine = false;
  bool sans_extremite = false;
  for (;;) {
    vek_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (mot == "Y_OR") {
      loc_lire_reel_unique(mot, origine.m_y, origine.m_y_ecrit, origine.m_pas, erco);
    } else if (mot == "Z_OR") {
      loc_lire_reel_unique(mot, origine.m_z, origine.m_z_ecrit, origine.m_pas, erco);
    } else if (mot == "Y_EX") {
      loc_lire_reel_unique(mot, extremite.m_y, extremite.m_y_ecrit, extremite.m_pas, erco);
    } else if (mot == "Z_EX") {
      loc_lire_reel_unique(mot, extremite.m_z, extremite.m_z_ecrit, extremite.m_pas, erco);
    } else if (mot == "NOMB") {
      loc_lire_entier_positif(mot, nomb, "nombre points negatif ou nul", erco);
    } else if (mot == "NUME") {
      loc_lire_entier_positif(mot, nume, "numero negatif ou nul", erco);
    } else if (mot == "GROU") {
      loc_lire_groupe(*this, mot, groupe, erco);
    } else if (mot == "ORIG" || mot == "EXTR") {
      bool& deja = mot == "ORIG" ? sans_origine : sans_extremite;
      vek_assert_commande(!deja, "r\xE9p\xE9tition option origine", erco);
      deja = true;
    } else if (mot == "FIN_") {
      break;
    } else {
      vek_attribut_incorrect(mot.vue(), erco);
    }
    if (erco) return;
  }
  vek_controle_mot_fin("FIN_DROI");
  vek_assert_renseigne_double(origine.m_y, "Y_OR", erco);
  vek_assert_renseigne_double(origine.m_z, "Z_OR", erco);
  vek_assert_renseigne_double(extremite.m_y, "Y_EX", erco);
  vek_assert_renseigne_double(extremite.m_z, "Z_EX", erco);
  vek_assert_renseigne_integer(nomb, "NOMB", erco);
  vek_assert_renseigne_integer(nume, "NUME", erco);
  if (erco) return;
  loc_controler_numeros(*this, nume, nomb, groupe, erco);
  if (erco) return;
  // A line of several points needs two distinct ends for its direction.
  const double longueur = vek_distance_points(origine, extremite);
  if (nomb > 1 || est_renseigne_integer(groupe))
    vek_assert_commande(longueur > 0, " Origine et extremites de la droite confondus", erco);
  if (erco) return;
  if (!est_renseigne_integer(groupe)) {
    creer_nombre_points_sur_segment(origine, extremite, nomb - 2, nume, !sans_origine, !sans_extremite, erco);
    return;
  }
  // Each position becomes a group of bars touching along the line (as read
  // and as written).
  const vek_vecteur u = vek_vecteur_points_normalise(origine, extremite);
  const vek_vecteur ue = vek_vecteur_points_normalise(vek_point_ecrit(origine), vek_point_ecrit(extremite));
  const double d = m_diametre_zone;
  double s = (1 - groupe) * d / 2;
  const auto decaler = [&](const vek_point& p) {
    vek_point r = p;
    const vek_point_plan e = vek_ecrit(p);
    vek_placer(r, p.m_y + s * u[0], p.m_z + s * u[1], e[0] + s * ue[0], e[1] + s * ue[1]);
    return r;
  };
  for (int i = 1; i <= groupe; ++i) {
    const vek_point o = decaler(origine);
    const vek_point e = decaler(extremite);
    creer_nombre_points_sur_segment(o, e, nomb - 2, nume + (i - 1) * nomb, !sans_origine, !sans_extremite, erco);
    s += d;
  }
}

void vek_zone::creer_nombre_points_sur_segment(const vek_point& point_origine, const vek_point& point_extremite,
                                               int nombre_points_intermediaires, int numero_debut_point,
                                               bool origine_incluse, bool extremite_incluse, bool& erco) {
  const int n = nombre_points_intermediaires;
  const vek_point origine_ecrite = vek_point_ecrit(point_origine);
  const vek_point extremite_ecrite = vek_point_ecrit(point_extremite);
  for (int i = 0; i <= n + 1; ++i) {
    const bool fait = (i > 0 && i < n + 1) || (i == 0 && origine_incluse) || (i == n + 1 && extremite_incluse);
    if (!fait) continue;
    const vek_point_plan p = loc_sur_segment(point_origine, point_extremite, n, i);
    ajouter_point_zone(loc_point(p[0], p[1], loc_sur_segment(origine_ecrite, extremite_ecrite, n, i),
                                 numero_debut_point + i, std::max(point_origine.m_pas, point_extremite.m_pas)),
                       erco);
  }
}

void vek_zone::decoder_arc(bool cercle, bool& erco) {
  // The arc as read and as written.
  vek_arc a = {vek_par_double_non_renseigne, vek_par_double_non_renseigne, vek_par_double_non_renseigne,
               vek_par_double_non_renseigne, vek_par_double_non_renseigne};
  vek_arc e = a;
  double& yc = a.centre_y;
  double& zc = a.centre_z;
  double& diametre = a.diametre;
  double& teta1 = a.teta1;
  double& teta2 = a.teta2;
  int nomb = vek_par_integer_non_renseigne;
  int nume = vek_par_integer_non_renseigne;
  int groupe = vek_par_integer_non_renseigne;
  double pas = 0;  // what the centre may be off by as read
  for (;;) {
    vek_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (mot == "Y_CE") {
      loc_lire_reel_unique(mot, yc, e.centre_y, pas, erco);
    } else if (mot == "Z_CE") {
      loc_lire_reel_unique(mot, zc, e.centre_z, pas, erco);
    } else if (mot == "DIAM") {
      and_reel_lu r;
      if (vek_lire_reel_unique(mot.trim(), diametre, r, erco) &&
          vek_borner_valeur(r, uef_borne_exclue(0), {}, "diametre negatif ou nul", erco)) {
        diametre = r.lu;
        e.diametre = r.ecrit;
      }
    } else if (!cercle && mot == "ORIG") {
      loc_lire_reel_unique(mot, teta1, e.teta1, erco);
    } else if (!cercle && mot == "EXTR") {
      loc_lire_reel_unique(mot, teta2, e.teta2, erco);
    } else if (mot == "NOMB") {
      loc_lire_entier_positif(mot, nomb, "nombre negatif ou nul", erco);
    } else if (mot == "NUME") {
      loc_lire_entier_positif(mot, nume, "numero de point negatif ou nul", erco);
    } else if (mot == "GROU") {
      loc_lire_groupe(*this, mot, groupe, erco);
    } else if (mot == "FIN_") {
      break;
    } else {
      vek_attribut_incorrect(mot.vue(), erco);
    }
    if (erco) return;
  }
  vek_controle_mot_fin(cercle ? "FIN_CERC" : "FIN_ARC");
  vek_assert_renseigne_double(yc, "Y_CE", erco);
  vek_assert_renseigne_double(zc, "Z_CE", erco);
  vek_assert_renseigne_double(diametre, "DIAM", erco);
  if (!cercle) {
    vek_assert_renseigne_double(teta1, "ORIG", erco);
    vek_assert_renseigne_double(teta2, "EXTR", erco);
  }
  vek_assert_renseigne_integer(nomb, "NOMB", erco);
  vek_assert_renseigne_integer(nume, "NUME", erco);
  if (erco) return;
  loc_controler_numeros(*this, nume, nomb, groupe, erco);
  if (erco) return;
  const int premier = m_les_points_zone.nombre() + 1;
  if (!est_renseigne_integer(groupe)) {
    creer_points_arc(a, e, nomb, nume, erco);
    if (cercle && genre() == vek_genre_zone::contour) {
      // A round outline: its bars are laid on circles about this centre.
      m_diametre_zone = diametre;
      m_centre_zone = {yc, zc};
      m_centre_ecrit_zone = {e.centre_y, e.centre_z};
    }
  } else {
    // Groups of bars touching along the arc: phi (degrees) is the angle one
    // bar takes, as read and as written.
    const auto decalage = [&](const vek_arc& arc, int i) {
      const double phi = (m_diametre_zone / (arc.diametre / 2)) * 90 / 1.5707963267948966;
      return (1 - groupe) * phi / 2 + (i - 1) * phi;
    };
    const auto cercle_decale = [&](const vek_arc& arc, int i) {
      return loc_cercle{arc.diametre / 2, arc.centre_y, arc.centre_z, loc_radians(decalage(arc, i)),
                        6.283185307179586 / nomb};
    };
    const auto arc_decale = [&](vek_arc arc, int i) {
      const double d = decalage(arc, i);
      arc.teta1 += d;
      arc.teta2 += d;
      return arc;
    };
    for (int i = 1; i <= groupe; ++i) {
      const int numero = nume + (i - 1) * nomb;
      if (cercle)
        loc_points_circulaires(*this, cercle_decale(a, i), cercle_decale(e, i), nomb, numero, erco);
      else
        creer_points_arc(arc_decale(a, i), arc_decale(e, i), nomb, numero, erco);
    }
  }
  vek_fixer_pas_points(m_les_points_zone, premier, pas);
}

void vek_zone::creer_points_arc(const vek_arc& lu, const vek_arc& ecrit, int nombre, int numero, bool& erco) {
  // Both end angles carry a point; a single point lies at the start angle.
  loc_points_circulaires(*this, loc_cercle_arc(lu, nombre, true), loc_cercle_arc(ecrit, nombre, true), nombre, numero,
                         erco);
}

void vek_zone::creer_points_non_numerotes_arc(const vek_arc& arc, int nombre, bool& erco) {
  const loc_cercle c = loc_cercle_arc(arc, nombre, false);
  loc_points_circulaires(*this, c, c, nombre, vek_par_integer_non_renseigne, erco);
}

namespace {

// The spreading of bars on a segment of length L: n bars between the ends,
// their gap, whether the end carries one, and which of the four cases it is
// (the case names the check of the largest spacing).
struct loc_repartition {
  int n = 0;
  double delta = 0;
  bool extremite = false;
  int cas = 4;
};

loc_repartition loc_repartir(double longueur, double dmin, double dmax, bool extremite_incluse, double tolerance) {
  // The counts are decided on the length within the tolerance: a length
  // that rounding (of the place of the section) puts a hair past a whole
  // number of spacings takes that number, wherever the section lies.
  const auto au_dela = [&](int n, double d) { return longueur / (n + 1) > d + tolerance / (n + 1); };
  const auto en_deca = [&](int n, double d) { return longueur / (n + 1) < d - tolerance / (n + 1); };
  loc_repartition r;
  const double quotient = std::floor((longueur + tolerance) / dmax);
  r.n = quotient >= 1 ? static_cast<int>(std::min(quotient - 1, 2.0e9)) : 0;
  r.extremite = extremite_incluse;
  r.delta = longueur / (r.n + 1);
  if (au_dela(r.n, dmax)) {
    ++r.n;
    r.delta = longueur / (r.n + 1);
    r.cas = 1;
  } else if (r.n > 0 && en_deca(r.n, dmin)) {
    const int n_avant = r.n;
    const double delta_avant = r.delta;
    --r.n;
    r.delta = longueur / (r.n + 1);
    if (au_dela(r.n, dmax)) {
      r.n = n_avant;
      r.delta = delta_avant;
    }
    r.cas = 2;
  } else if (en_deca(r.n, dmin)) {
    r.extremite = false;
    r.delta = dmin;
    r.cas = 3;
  }
  return r;
}

}  // namespace

long long vek_zone::nombre_points_sur_segment(double longueur, double distance_minimale, double distance_maximale,
                                              bool origine_incluse, bool extremite_incluse, double tolerance) {
  const loc_repartition r = loc_repartir(longueur, distance_minimale, distance_maximale, extremite_incluse, tolerance);
  const long long dernier = r.extremite ? r.n + 1LL : r.n;
  return std::max(0LL, dernier - (origine_incluse ? 0 : 1) + 1);
}

void vek_zone::controler_nombre_points_generes(long long nombre, bool& erco, std::string_view cause) const {
  const long long dernier = static_cast<long long>(m_p_section_mere->get_numero_courant_point_zone_type()) + nombre;
  if (dernier < vek_par_numero_point_max) return;
  std::string message =
      " Numero de point incorrect >" + std::string(vek_chaine_numerique_entier(vek_par_numero_point_max - 1).trim());
  if (!cause.empty()) message += " : " + std::string(cause);
  vek_erreur_commande(message, erco);
}

void vek_zone::creer_points_sur_segment(const vek_point& point_origine, const vek_point& point_extremite,
                                        double distance_minimale, double distance_maximale, bool origine_incluse,
                                        bool extremite_incluse, bool& erco, double tolerance) {
  const double dmax = distance_maximale;
  const double longueur = vek_distance_points(point_origine, point_extremite);
  // A side whose ends, once offset, meet (a face exactly as wide as two
  // covers) has no direction: it takes one bar, at its origin.
  const vek_vecteur u =
      longueur > 0 ? vek_vecteur_points_normalise(point_origine, point_extremite) : vek_vecteur{0, 0};
  const loc_repartition r = loc_repartir(longueur, distance_minimale, dmax, extremite_incluse, tolerance);
  static constexpr const char* messages[] = {
      "VEK_Creer_points_sur_segment : Distance maximale non verifiee cas 1",
      "VEK_Creer_points_sur_segment : Distance maximale non verifiee cas 2",
      "VEK_Creer_points_sur_segment :  Distance maximale non verifiee cas 3",
      "VEK_Creer_points_sur_segment :  Distance maximale non verifiee cas 4",
  };
  vek_assert(r.delta <= dmax + tolerance, messages[r.cas - 1]);
  const int n = r.n;
  const double delta = r.delta;
  const bool extremite = r.extremite;
  const int dernier = extremite ? n + 1 : n;
  for (int i = origine_incluse ? 0 : 1; i <= dernier; ++i) {
    // Laid from the places as written of the outline: placed as written.
    ajouter_point_genere(point_origine, point_origine.m_y + i * delta * u[0], point_origine.m_z + i * delta * u[1],
                         std::max(point_origine.m_pas, point_extremite.m_pas), erco);
    // Bars closer than the point tolerance (a spacing, a layer distance or a
    // number of bars per layer that packs them within 1 mm): the duplicate
    // check has reported the first one; the next ones would only repeat it.
    if (erco) return;
  }
}

void vek_zone::ajouter_point_genere(const vek_point& modele, double y, double z, double pas, bool& erco) {
  vek_point p = modele;
  vek_placer(p, y, z, y, z);
  p.m_pas = pas;
  m_p_section_mere->inc_numero_courant_point_zone_type(p.m_numero_point);
  ajouter_point_zone(p, erco);
}
