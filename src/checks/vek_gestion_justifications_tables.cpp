// The per-zone strain and stress tables of an equilibrium: the bounds of each
// zone's law, the total strain plane and neutral axis of an outline, and the
// strain and stress at every point (every tendon) of a zone. Calls the
// mechanics store, the note writer, the command reader's number texts and the
// section model's zone list.
#include <cmath>
#include <string>
#include <vector>

#include "checks/vek_gestion_justifications.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_01_types.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

// Bounds of a law and what the note and the tests read of them.
struct loc_bornes {
  double epsilon_min = sc2_par_sans_limite;
  double epsilon_max = sc2_par_sans_limite;
  // The strain lies beyond a bound (strict comparisons; sc2_par_sans_limite: no bound).
  bool hors(double epsilon) const {
    return (epsilon_min != sc2_par_sans_limite && epsilon_min > epsilon) ||
           (epsilon_max != sc2_par_sans_limite && epsilon > epsilon_max);
  }
};

std::string loc_double(double v) { return std::string(vek_chaine_numerique_double(v).trim()); }
std::string loc_deformation(double v) { return std::string(vek_chaine_deformation(v).trim()); }

// The level-4 title of a zone: the text directly followed by the zone's name.
void loc_titre_zone(const vek_nom_32& nom_zone) {
  utl_02_ecrire_titre("D\xE9" "formations et contraintes dans :" + std::string(nom_zone.trim()), 4);
}

// The store's queries of the tables read what the section and the
// equilibrium put there: zones, points and the laws of the section's
// materials for a limit state that each defines; a stress beyond a bound is
// asked without the bound control. None can fail.
//
// The bounds of the material's law for the limit state.
loc_bornes loc_lire_bornes(int num_materiau, int num_etat_lim_sc2) {
  loc_bornes b;
  sc2_ier ier{};
  sc2_lire_bornes_loi(num_materiau, num_etat_lim_sc2, b.epsilon_min, b.epsilon_max, ier);
  return b;
}

// The material number of a store zone.
int loc_materiau_zone(int num_section_sc2, int num_zone_sc2) {
  sc2_ier ier{};
  int num_materiau = sc2_par_sans_materiau;
  sc2_lire_num_materiau(num_section_sc2, num_zone_sc2, num_materiau, ier);
  return num_materiau;
}

// "Limites du materiau : " and its nested list, in the open bullet list.
void loc_puces_limites(int num_materiau, int num_etat_lim_sc2, const loc_bornes& b) {
  utl_02_ecrire_puce("Limites du materiau : ");
  utl_02_debut_puce();
  const auto cote = [&](double epsilon, const char* eps, const char* sig, const char* aucune) {
    if (epsilon != sc2_par_sans_limite) {
      sc2_ier ier{};
      double sigma = 0.0;
      sc2_contrainte_materiau(num_materiau, num_etat_lim_sc2, epsilon, sigma, ier);
      utl_02_ecrire_puce(eps + loc_double(epsilon));
      utl_02_ecrire_puce(sig + loc_double(sigma) + " Mpa");
    } else {
      utl_02_ecrire_puce(aucune);
    }
  };
  cote(b.epsilon_min, "Eps min :", "Sig min :", "Lim min  : aucune ");
  cote(b.epsilon_max, "Eps max :", "Sig max :", "Lim max  : aucune ");
  utl_02_fin_puce();
}

// The zone's own strain plane in the store.
vek_triplet loc_deformee_zone(int num_section_sc2, int num_zone_sc2) {
  sc2_ier ier{};
  int type_deform = 0;
  vek_triplet d{};
  sc2_lire_deform_zone(num_section_sc2, num_zone_sc2, type_deform, d, ier);
  return d;
}

// "Déformation totale de la zone : " with the three terms of the sum.
void loc_puces_deformation_totale(const vek_triplet& deform_section, const vek_triplet& deformee_zone) {
  utl_02_ecrire_puce("D\xE9" "formation totale de la zone : ");
  utl_02_debut_puce();
  const char* const labels[3] = {"Ex: ", "Ry: ", "Rz: "};
  for (int k = 0; k < 3; ++k)
    utl_02_ecrire_puce(labels[k] + vek_chaine_deformation(deform_section[k] + deformee_zone[k]).str());
  utl_02_fin_puce();
}

// The strain and stress at a point of a store zone, the stress that of the
// law the equilibrium integrated (a tendon's law as its grouting coefficient
// and its permanent state modify it, the tension of a tendon not grouted), so
// that the forces of the rows are those of the equilibrium. epsilon_0 is the
// strain the plane of this equilibrium brings to the point and delta_sigma
// the stress it adds under that law; epsilon_loi is the strain of the point
// under that law (a tendon's own strain, with which its row agrees). Beyond
// the law's bounds the stress is asked without the store's bound control (its
// 48010 or 48020 comes back unrecorded and is dropped); within them, with it.
struct loc_point_calcule {
  double epsilon_0 = 0.0;
  double epsilon = 0.0;
  double epsilon_loi = 0.0;
  double sigma = 0.0;
  double delta_sigma = 0.0;
  bool hors_bornes = false;
};
loc_point_calcule loc_calculer_point(int num_section_sc2, int num_zone_sc2, int num_etat_lim_sc2, double y, double z,
                                     const vek_triplet& deform_section, const loc_bornes& b) {
  loc_point_calcule p;
  sc2_ier ier{};
  double delta_epsilon = 0.0;
  sc2_deformation_point_zone(num_section_sc2, num_zone_sc2, y, z, deform_section, p.epsilon_0, p.epsilon,
                             delta_epsilon, ier);
  p.hors_bornes = b.hors(p.epsilon);
  sc2_contrainte_equilibre_point_zone(num_section_sc2, num_zone_sc2, num_etat_lim_sc2, p.epsilon_0, p.epsilon,
                                      p.epsilon_loi, p.sigma, p.delta_sigma, ier, !p.hors_bornes);
  return p;
}

// A tendon's strains leave the bounds of its law, as the equilibrium tests
// them: its part rho, bound to the concrete, at the point's strain epsilon;
// its part 1 - rho, which the section does not move (the whole of a tendon
// not grouted), at the strain it keeps.
bool loc_cable_hors_bornes(int num_section_sc2, int num_zone_sc2, double epsilon, const loc_bornes& b) {
  sc2_ier ier{};
  double rho = 1.0, epsilon_a = 0.0, epsilon_b = 0.0, epsilon_p = 0.0, epsilon_m = 0.0, epsilon_z = 0.0;
  sc2_lire_modif_lois_zone(num_section_sc2, num_zone_sc2, rho, epsilon_a, epsilon_b, epsilon_p, epsilon_m, epsilon_z,
                           ier);
  return (rho != 0.0 && b.hors(epsilon)) || (rho != 1.0 && b.hors(epsilon_p));
}

// A stress cell: "H Bornes (" and ")" around the text beyond the bounds.
std::string loc_cellule_contrainte(double sigma, bool hors_bornes) {
  return hors_bornes ? "H Bornes (" + loc_double(sigma) + ")" : loc_double(sigma);
}

// The table of the zone: header row, then the rows; written and freed.
void loc_ecrire_tableau(const std::vector<std::string>& entetes, const std::vector<std::vector<std::string>>& lignes,
                        std::string_view titre) {
  utl_01_grille<std::string> cellules(static_cast<int>(lignes.size()) + 1, static_cast<int>(entetes.size()));
  for (std::size_t j = 0; j < entetes.size(); ++j) cellules(1, static_cast<int>(j) + 1) = entetes[j];
  for (std::size_t i = 0; i < lignes.size(); ++i)
    for (std::size_t j = 0; j < lignes[i].size(); ++j)
      cellules(static_cast<int>(i) + 2, static_cast<int>(j) + 1) = lignes[i][j];
  utl_01_type_tableau tableau;
  utl_01_set_tableau(tableau, {.opt_tableau = &cellules, .opt_titre_tableau = titre});
  utl_02_ecrire_tableau(tableau);
}

const std::vector<std::string> loc_entetes_zone = {"Num_Point", "y", "z", "Epsilon", "Sigma (Mpa)"};
constexpr std::string_view loc_titre_tableau_zone = " Deformations et contraintes positives en compression";

// A row of the five-column table of a zone.
std::vector<std::string> loc_ligne_zone(int numero, double y, double z, const loc_point_calcule& p) {
  return {std::string(vek_chaine_numerique_entier(numero).trim()),
          vek_champ_place(y), vek_champ_place(z), loc_deformation(p.epsilon),
          loc_cellule_contrainte(p.sigma, p.hors_bornes)};
}

bool loc_zone_active(int num_section_sc2, int num_zone_sc2) {
  sc2_ier ier{};
  bool active = false;
  sc2_activite_zone(num_section_sc2, num_zone_sc2, active, ier);
  return active;
}

}  // namespace

void vek_editer_deformations_contraintes_section(const vek_nom_32& nom_section, int num_section_sc2,
                                                 int num_etat_lim_sc2, const vek_triplet& deform_section) {
  const int n = vek_get_nombre_zones_section(nom_section);
  for (int i = 1; i <= n; ++i) {
    const vek_zone* zone = vek_get_pt_zone_section(nom_section, i);
    if (zone == nullptr) continue;
    switch (zone->genre()) {
      case vek_genre_zone::evidement:
      case vek_genre_zone::gaines:
        break;
      case vek_genre_zone::precontrainte:
        vek_editer_deformations_contraintes_zone_precontrainte(zone->get_nom_zone(),
                                                               static_cast<const vek_precontrainte&>(*zone),
                                                               num_section_sc2, num_etat_lim_sc2, deform_section);
        break;
      case vek_genre_zone::charpente:
        vek_editer_deformations_contraintes_zone_charpente(zone->get_nom_zone(),
                                                           static_cast<const vek_charpente&>(*zone),
                                                           num_section_sc2, num_etat_lim_sc2, deform_section);
        break;
      default: {
        const int num_zone_sc2 = zone->get_numero_zone_sc2();
        if (loc_zone_active(num_section_sc2, num_zone_sc2))
          vek_editer_deformations_contraintes_zone(zone->get_nom_zone(), *zone, num_section_sc2, num_zone_sc2,
                                                   num_etat_lim_sc2, deform_section);
        break;
      }
    }
  }
}

void vek_editer_deformations_contraintes_zone(const vek_nom_32& nom_zone, const vek_zone& pt_zone,
                                              int num_section_sc2, int num_zone_sc2, int num_etat_lim_sc2,
                                              const vek_triplet& deform_section) {
  loc_titre_zone(nom_zone);
  sc2_ier ier{};
  int n = 0;
  sc2_lire_nbre_pts_zone(num_section_sc2, num_zone_sc2, n, ier);
  std::vector<int> ids(static_cast<std::size_t>(n));
  sc2_lire_liste_pts_zone(num_section_sc2, num_zone_sc2, ids, ier);
  const int num_materiau = loc_materiau_zone(num_section_sc2, num_zone_sc2);
  const loc_bornes b = loc_lire_bornes(num_materiau, num_etat_lim_sc2);

  utl_02_debut_puce();
  loc_puces_limites(num_materiau, num_etat_lim_sc2, b);
  if (pt_zone.genre() == vek_genre_zone::contour) {
    const vek_triplet deformee_zone = loc_deformee_zone(num_section_sc2, num_zone_sc2);
    loc_puces_deformation_totale(deform_section, deformee_zone);
    vek_editer_axe_neutre(num_section_sc2, deformee_zone, deform_section);
  }
  utl_02_fin_puce();

  std::vector<std::vector<std::string>> lignes;
  for (int i = 1; i <= n; ++i) {
    double y = 0.0, z = 0.0;
    sc2_lire_point(num_section_sc2, ids[static_cast<std::size_t>(i - 1)], y, z, ier);
    const loc_point_calcule p = loc_calculer_point(num_section_sc2, num_zone_sc2, num_etat_lim_sc2, y, z,
                                                   deform_section, b);
    const int numero = vek_element<vek_point>(pt_zone.m_les_points_zone, i).m_numero_point;
    lignes.push_back(loc_ligne_zone(numero, y, z, p));
  }
  loc_ecrire_tableau(loc_entetes_zone, lignes, loc_titre_tableau_zone);
}

void vek_editer_deformations_contraintes_zone_charpente(const vek_nom_32& nom_zone,
                                                        const vek_charpente& pt_zone_charpente, int num_section_sc2,
                                                        int num_etat_lim_sc2, const vek_triplet& deform_section) {
  loc_titre_zone(nom_zone);
  const int num_zone_sc2 = vek_element<vek_profil>(pt_zone_charpente.m_les_profils_charpente, 1).m_numero_zone_sc2;
  if (!loc_zone_active(num_section_sc2, num_zone_sc2)) return;
  const int num_materiau = loc_materiau_zone(num_section_sc2, num_zone_sc2);
  const loc_bornes b = loc_lire_bornes(num_materiau, num_etat_lim_sc2);

  utl_02_debut_puce();
  loc_puces_limites(num_materiau, num_etat_lim_sc2, b);
  loc_puces_deformation_totale(deform_section, loc_deformee_zone(num_section_sc2, num_zone_sc2));
  utl_02_fin_puce();

  std::vector<std::vector<std::string>> lignes;
  const uef_vector& points = pt_zone_charpente.m_les_points_zone;
  for (int i = 1; i <= points.nombre(); ++i) {
    const vek_point& pt = vek_element<vek_point>(points, i);
    const loc_point_calcule p = loc_calculer_point(num_section_sc2, num_zone_sc2, num_etat_lim_sc2, pt.m_y, pt.m_z,
                                                   deform_section, b);
    lignes.push_back(loc_ligne_zone(pt.m_numero_point, pt.m_y, pt.m_z, p));
  }
  loc_ecrire_tableau(loc_entetes_zone, lignes, loc_titre_tableau_zone);
}

void vek_editer_deformations_contraintes_zone_precontrainte(const vek_nom_32& nom_zone,
                                                            const vek_precontrainte& pt_zone_precontrainte,
                                                            int num_section_sc2, int num_etat_lim_sc2,
                                                            const vek_triplet& deform_section) {
  loc_titre_zone(nom_zone);
  const uef_vector& points = pt_zone_precontrainte.m_les_points_zone;
  struct cable {
    int numero_point;
    int num_zone_sc2;
    bool actif;
  };
  std::vector<cable> cables;
  int nb_actifs = 0;
  for (int k = 1; k <= points.nombre(); ++k) {
    const int numero = vek_element<vek_point>(points, k).m_numero_point;
    const int num_zone_sc2 = pt_zone_precontrainte.numero_cable_sc2(nom_zone, numero);
    const bool actif = loc_zone_active(num_section_sc2, num_zone_sc2);
    if (actif) ++nb_actifs;
    cables.push_back({numero, num_zone_sc2, actif});
  }
  if (nb_actifs == 0) return;
  const int num_materiau = loc_materiau_zone(num_section_sc2, cables.back().num_zone_sc2);
  const loc_bornes b = loc_lire_bornes(num_materiau, num_etat_lim_sc2);

  utl_02_debut_puce();
  loc_puces_limites(num_materiau, num_etat_lim_sc2, b);
  utl_02_fin_puce();

  std::vector<std::vector<std::string>> lignes;
  for (const cable& c : cables) {
    if (!c.actif) continue;
    sc2_ier ier{};
    std::array<int, 1> id{};
    sc2_lire_liste_pts_zone(num_section_sc2, c.num_zone_sc2, id, ier);
    double y = 0.0, z = 0.0;
    sc2_lire_point(num_section_sc2, id[0], y, z, ier);
    loc_point_calcule p =
        loc_calculer_point(num_section_sc2, c.num_zone_sc2, num_etat_lim_sc2, y, z, deform_section, b);
    p.hors_bornes = loc_cable_hors_bornes(num_section_sc2, c.num_zone_sc2, p.epsilon, b);
    lignes.push_back({std::string(vek_chaine_numerique_entier(c.numero_point).trim()),
                      vek_champ_place(y), vek_champ_place(z), loc_deformation(p.epsilon_0),
                      loc_cellule_contrainte(p.delta_sigma, p.hors_bornes), loc_deformation(p.epsilon_loi),
                      loc_cellule_contrainte(p.sigma, p.hors_bornes)});
  }
  // The footnote on pre-tensioning, and its mark, in a pre-tensioned check
  // only; the column as wide with or without the mark.
  loc_ecrire_tableau({"Num_Cable", "y", "z", "D_eps_P(*)",
                      mod_glo_sollicitation_pretendue ? "D_sig_P(*,**)" : "   D_sig_P(*)", "Eps final", "Sig final"},
                     lignes, " Deformations et contraintes en Mpa positives en compression");
  utl_02_ecrire_note(" (*) D_eps_P et D_sig_P correspondent aux surtensions apres retour \xE0 l'etat 0 du "
                     "diagramme 6.1 de EC2");
  if (mod_glo_sollicitation_pretendue)
    utl_02_ecrire_note(" (**) Dans le cas de la pr\xE9tension et en l'absence d'aciers passifs, la v\xE9rification "
                       "du critere de fissuration (Cf. Clause 7.3.3(101) note) est \xE0 la charge de l'utilisateur");
  utl_02_ecrire_note(" Sig final et D_sig_P : contraintes de la loi du cable retenue par l'equilibre (cable injecte : "
                     "coefficient d'injection rho et etat permanent ; cable non injecte : sa tension)");
  utl_02_ecrire_note(" Leurs efforts et ceux du beton et des aciers passifs equilibrent les efforts appliques ; avec "
                     "PREC TOTA, ceux-ci comprennent la tension de mise en tension, absente alors des contraintes des "
                     "cables");
}

void vek_editer_axe_neutre(int num_section_sc2, const vek_triplet& deformee_zone, const vek_triplet& deform_section) {
  sc2_ier ier{};
  double y_rep = 0.0, z_rep = 0.0, alpha_rep = 0.0;
  sc2_lire_repere_sollicitation(num_section_sc2, y_rep, z_rep, alpha_rep, ier);
  const double cosa = std::cos(alpha_rep);
  const double sina = std::sin(alpha_rep);
  const double eps00 = deform_section[0] + deformee_zone[0];
  const double ry = deform_section[1] + deformee_zone[1];
  const double rz = deform_section[2] + deformee_zone[2];
  // The plane in the section's own axes: strain = constante + pentey y + pentez z.
  const double constante = eps00 + y_rep * (ry * sina + rz * cosa) + z_rep * (rz * sina - ry * cosa);
  const double pentey = -(ry * sina + rz * cosa);
  const double pentez = ry * cosa - rz * sina;
  utl_02_ecrire_puce("Equation axe neutre (rep\xE8re g\xE9om\xE9trique) : 0=" + vek_chaine_deformation(constante).str() +
                     " + " + vek_chaine_deformation(pentez).str() + "z + " + vek_chaine_deformation(pentey).str() +
                     "y");
  if (std::abs(pentey) < 1e-10 && std::abs(pentez) > 1e-8) {
    const double z = -constante / pentez;
    utl_02_ecrire_puce("Ordonn\xE9" "e de l'axe neutre (rep\xE8re g\xE9om\xE9trique) : z=" +
                       vek_texte_place(z, vek_chaine_deformation(z).str()));
  }
}

