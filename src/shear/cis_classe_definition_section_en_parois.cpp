// Thin-wall section definitions: listing, merge of two definitions, cut of the
// walls to a largest length, second moments of the walls as written.
// Calls the container and its counter (2), the command errors of the reader (1),
// and the platform's console writers.
#include "shear/cis_classe_definition_section_en_parois.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "containers/uef_utilit.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"

namespace {

// Largest piece count of a wall: the 32-bit range.
constexpr double loc_nb_troncons_max = 2147483647.0;

// a + b on 32 bits, wrapping as the machine does.
int loc_somme_32(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The pieces a wall of length `l` as written (m) is cut into at the step `lg`
// (m, as written, with what it may be off by): the smallest whole number not
// below l / lg, 1 for a wall no longer than a step. A length within rounding
// of a whole number of steps is that many steps: the rounding of the wall's
// ends, whose coordinates as written reach `m` in magnitude (the difference
// of two far coordinates carries theirs), and of the length itself, and the
// rounding of the steps. So a wall of 0.1 cut at 0.05 gives 2 pieces at the
// origin and 1000 m away alike, and a web of 0.384 cut at (100.192-100.) 2,
// as at 0.192. The quotient as it is when it is beyond the 32-bit range (or
// not a number), for the caller to refuse.
double loc_nb_troncons(double l, uef_ecrit lg, double m) {
  const double quotient = l / lg.valeur;
  if (!(quotient <= loc_nb_troncons_max)) return quotient;
  double n = std::ceil(quotient);
  const uef_ecrit longueur{l, cis_arrondi_coordonnee * (2.0 * m + l)};
  if (n > 1.0 && uef_comparer_ecrits(longueur, (n - 1.0) * lg) <= 0) n -= 1.0;
  return std::max(n, 1.0);
}

// The length of wall w as written (m) and the largest magnitude of its ends'
// coordinates as written, its points taken from `les_points`.
std::array<double, 2> loc_longueur_ecrite(const cis_paroi& w, uef_vector& les_points) {
  const std::array<double, 2> a = cis_place_ecrite(cis_point_de_liste(les_points, w.m_ix_point_debut_paroi));
  const std::array<double, 2> b = cis_place_ecrite(cis_point_de_liste(les_points, w.m_ix_point_fin_paroi));
  const double m = std::max({std::abs(a[0]), std::abs(a[1]), std::abs(b[0]), std::abs(b[1])});
  return {std::hypot(b[0] - a[0], b[1] - a[1]), m};
}

// Binds the wall's two links to the points of `les_points` at its two positions.
void loc_lier(cis_paroi& w, uef_vector& les_points) {
  w.m_pt_point_debut_paroi = &cis_point_de_liste(les_points, w.m_ix_point_debut_paroi);
  w.m_pt_point_fin_paroi = &cis_point_de_liste(les_points, w.m_ix_point_fin_paroi);
}

// Largest number of junction points of a cut definition. The analysis does
// not set it: its profile matrices cost little for a cut wall (5000 points
// are analysed in tens of milliseconds). The note and the drawings do: every
// point and every wall of the cut has its line in each table of both notes
// (points, walls, sectorial areas, unit flows, and the stresses of each load
// case) and its band in each drawing of the characteristics and of the load
// cases. The walls carry their flows exactly between their ends whatever the
// cut, so that a finer cut only lists them more often: every 1/5000 of the
// section's walls is more than a note can be read at.
constexpr long long loc_nb_points_max = 5000;

}  // namespace

cis_point_jonction_parois& cis_point_de_liste(uef_vector& les_points, int ix_point) {
  const uef_garde_pointage garde(les_points, ix_point);
  auto* p = dynamic_cast<cis_point_jonction_parois*>(&garde.element());
  uef_assert(p != nullptr, "Cis_Point_de_liste : Cas non prevu");
  return *p;
}

cis_paroi& cis_paroi_de_liste(uef_vector& les_parois, int ix_paroi) {
  const uef_garde_pointage garde(les_parois, ix_paroi);
  auto* w = dynamic_cast<cis_paroi*>(&garde.element());
  uef_assert(w != nullptr, "Cis_Paroi_de_liste : Cas non prevu");
  return *w;
}

void cis_definition_section_en_parois::cis_editer_parois() {
  plt_ecrire(plt_unite_console, (fmt_libre() << "        EDITION DES PAROIS EQUIVALENTES").texte());
  plt_ecrire(plt_unite_console, (fmt_libre() << "        -------------------------------").texte());
  for (int j = 1; j <= m_les_parois.nombre(); ++j) cis_paroi_de_liste(m_les_parois, j).cis_editer_paroi();
  for (int i = 1; i <= m_les_points_jonction_parois.nombre(); ++i)
    cis_point_de_liste(m_les_points_jonction_parois, i).cis_editer_point_jonction_parois();
}

void cis_definition_section_en_parois::cis_fusionner_parois(
    const cis_definition_section_en_parois& les_parois_supplementaires) {
  const int nb_points_initiaux = m_les_points_jonction_parois.nombre();
  const uef_vector& points = les_parois_supplementaires.m_les_points_jonction_parois;
  for (int i = 1; i <= points.nombre(); ++i) m_les_points_jonction_parois.ajouter(*points.copier(i));
  const uef_vector& parois = les_parois_supplementaires.m_les_parois;
  for (int j = 1; j <= parois.nombre(); ++j) {
    m_les_parois.ajouter(*parois.copier(j));
    cis_paroi& w = cis_paroi_de_liste(m_les_parois, m_les_parois.nombre());
    w.m_ix_point_debut_paroi = loc_somme_32(w.m_ix_point_debut_paroi, nb_points_initiaux);
    w.m_ix_point_fin_paroi = loc_somme_32(w.m_ix_point_fin_paroi, nb_points_initiaux);
    loc_lier(w, m_les_points_jonction_parois);
  }
}

void cis_definition_section_en_parois::cis_discretiser_parois(uef_ecrit lg_discretisation_parois,
                                                              cis_definition_section_en_parois& sortie,
                                                              bool& erreur) {
  uef_assert(&sortie != this, "Cis_Discretiser_parois : Cas non prevu");
  const uef_ecrit lg = lg_discretisation_parois;
  sortie.m_les_points_jonction_parois.re_creer("Points de jonction parois", cis_point_jonction_parois{});
  sortie.m_les_parois.re_creer("Parois", cis_paroi{});

  // Every point copied; the largest point number.
  int no_point_max = 0;
  for (int i = 1; i <= m_les_points_jonction_parois.nombre(); ++i) {
    const cis_point_jonction_parois& p = cis_point_de_liste(m_les_points_jonction_parois, i);
    sortie.m_les_points_jonction_parois.ajouter(p);
    no_point_max = std::max(no_point_max, p.m_no_externe_point);
  }
  // Every wall's length, from its points; the largest wall number.
  int no_paroi_max = 0;
  for (int j = 1; j <= m_les_parois.nombre(); ++j) {
    cis_paroi& w = cis_paroi_de_liste(m_les_parois, j);
    const cis_point_jonction_parois& p0 = cis_point_de_liste(m_les_points_jonction_parois, w.m_ix_point_debut_paroi);
    const cis_point_jonction_parois& pf = cis_point_de_liste(m_les_points_jonction_parois, w.m_ix_point_fin_paroi);
    w.m_lg_paroi = std::sqrt((pf.m_y - p0.m_y) * (pf.m_y - p0.m_y) + (pf.m_z - p0.m_z) * (pf.m_z - p0.m_z));
    no_paroi_max = std::max(no_paroi_max, w.m_no_externe_paroi);
  }

  // Every wall's count of pieces, taken on its length as written; the points
  // the cut will hold, counted before any is made: each wall of n pieces adds
  // n - 1 points. A cut refused is a command error: nothing is cut.
  std::vector<int> nb_troncons(static_cast<std::size_t>(m_les_parois.nombre()), 1);
  const long long nb_points_donnes = sortie.m_les_points_jonction_parois.nombre();
  long long nb_points = nb_points_donnes;
  for (int j = 1; j <= m_les_parois.nombre(); ++j) {
    const cis_paroi& w = cis_paroi_de_liste(m_les_parois, j);
    const std::array<double, 2> l = loc_longueur_ecrite(w, m_les_points_jonction_parois);
    const double n = loc_nb_troncons(l[0], lg, l[1]);
    if (!(lg.valeur > 0.0) || !(n <= loc_nb_troncons_max)) {
      vek_erreur_commande(std::string("Cisaillement/Torsion - Discretisation impossible de la paroi ") +
                              std::string(vek_chaine_numerique_entier(w.m_no_externe_paroi).trim()) +
                              " : nombre de troncons superieur a 2147483647",
                          erreur);
      return;
    }
    nb_troncons[static_cast<std::size_t>(j - 1)] = static_cast<int>(n);
    nb_points += static_cast<long long>(n) - 1;
  }
  if (nb_points > loc_nb_points_max) {
    // The count says where its points come from: the walls as given, or
    // their cut at the step DISC.
    const std::string compte = nb_points > nb_points_donnes ? " points au pas DISC donne)"
                                                             : " points donnes, aucune paroi decoupee)";
    vek_erreur_commande("Cisaillement/Torsion - Discretisation impossible : nombre de points de jonction superieur a " +
                            std::to_string(loc_nb_points_max) + " (" + std::to_string(nb_points) + compte,
                        erreur);
    return;
  }

  uef_vector& points = sortie.m_les_points_jonction_parois;
  uef_vector& parois = sortie.m_les_parois;
  for (int j = 1; j <= m_les_parois.nombre(); ++j) {
    const cis_paroi& w = cis_paroi_de_liste(m_les_parois, j);
    const double lg_paroi = w.m_lg_paroi;
    const int nb_parois = nb_troncons[static_cast<std::size_t>(j - 1)];
    if (nb_parois == 1) {
      // Short enough: copied whole, its links bound to the output's points.
      parois.ajouter(w);
      loc_lier(cis_paroi_de_liste(parois, parois.nombre()), points);
      continue;
    }

    const double lg_paroi_discrete = lg_paroi / nb_parois;
    const double delta_epaisseur = (w.m_epaisseur_fin_paroi - w.m_epaisseur_debut_paroi) / nb_parois;
    cis_point_jonction_parois& p0 = cis_point_de_liste(points, w.m_ix_point_debut_paroi);
    cis_point_jonction_parois& pf = cis_point_de_liste(points, w.m_ix_point_fin_paroi);
    const double dy = (pf.m_y - p0.m_y) / nb_parois;
    const double dz = (pf.m_z - p0.m_z) / nb_parois;
    const std::array<double, 2> e0 = cis_place_ecrite(p0);
    const std::array<double, 2> ef = cis_place_ecrite(pf);
    // The working point; the counter advances once here, a number no point gets.
    cis_point_jonction_parois le_point_suivant = p0;
    uef_pp(no_point_max);
    int ix_courant = w.m_ix_point_debut_paroi;
    cis_point_jonction_parois* pt_courant = &p0;
    double epaisseur_precedente = w.m_epaisseur_debut_paroi;
    for (int k = 1; k <= nb_parois; ++k) {
      parois.ajouter(w);
      cis_paroi& piece = cis_paroi_de_liste(parois, parois.nombre());
      piece.m_ix_point_debut_paroi = ix_courant;
      piece.m_pt_point_debut_paroi = pt_courant;
      piece.m_lg_paroi = lg_paroi_discrete;
      piece.m_epaisseur_debut_paroi = epaisseur_precedente;
      piece.m_epaisseur_fin_paroi = epaisseur_precedente + delta_epaisseur;
      epaisseur_precedente = piece.m_epaisseur_fin_paroi;
      piece.m_no_externe_paroi = uef_pp(no_paroi_max);
      if (k == nb_parois) {
        piece.m_ix_point_fin_paroi = w.m_ix_point_fin_paroi;
        piece.m_pt_point_fin_paroi = &pf;
        break;
      }
      // Each cut from the wall's start: no rounding adds up along the wall,
      // and the cuts of a wall far from the origin stay on its line.
      le_point_suivant.m_no_externe_point = uef_pp(no_point_max);
      le_point_suivant.m_y = p0.m_y + k * dy;
      le_point_suivant.m_z = p0.m_z + k * dz;
      le_point_suivant.m_y_ecrit = e0[0] + k * ((ef[0] - e0[0]) / nb_parois);
      le_point_suivant.m_z_ecrit = e0[1] + k * ((ef[1] - e0[1]) / nb_parois);
      points.ajouter(le_point_suivant);
      ix_courant = points.nombre();
      pt_courant = &cis_point_de_liste(points, ix_courant);
      piece.m_ix_point_fin_paroi = ix_courant;
      piece.m_pt_point_fin_paroi = pt_courant;
    }
  }
}

std::optional<sc2_inerties_centrales> cis_inerties_ecrites(
    std::initializer_list<cis_definition_section_en_parois*> definitions) {
  // The box of the walls' ends as written, about whose middle the moments
  // are summed: they keep their precision wherever the section lies.
  std::array<double, 2> bas{0.0, 0.0}, haut{0.0, 0.0};
  double maximale = 0.0;
  bool vide = true;
  for (cis_definition_section_en_parois* d : definitions) {
    for (int j = 1; j <= d->m_les_parois.nombre(); ++j) {
      const cis_paroi& w = cis_paroi_de_liste(d->m_les_parois, j);
      for (const cis_point_jonction_parois* p : {w.m_pt_point_debut_paroi, w.m_pt_point_fin_paroi}) {
        const std::array<double, 2> e = cis_place_ecrite(*p);
        for (std::size_t k = 0; k < 2; ++k) {
          bas[k] = vide ? e[k] : std::min(bas[k], e[k]);
          haut[k] = vide ? e[k] : std::max(haut[k], e[k]);
          maximale = std::max(maximale, std::abs(e[k]));
        }
        vide = false;
      }
    }
  }
  if (vide) return std::nullopt;
  const std::array<double, 2> centre{bas[0] + (haut[0] - bas[0]) / 2.0, bas[1] + (haut[1] - bas[1]) / 2.0};
  std::array<double, 6> sommes{};
  for (cis_definition_section_en_parois* d : definitions)
    for (int j = 1; j <= d->m_les_parois.nombre(); ++j)
      cis_paroi_de_liste(d->m_les_parois, j).cis_cumul_moments_curvilignes(sommes, centre, true);
  if (!(sommes[0] > 0.0)) return std::nullopt;
  const std::array<double, 3> c = cis_moments_centraux(sommes);
  return sc2_inerties_centrales{c[0], c[1], c[2], sommes[0], std::max(haut[0] - bas[0], haut[1] - bas[1]),
                                cis_arrondi_coordonnee * maximale};
}
