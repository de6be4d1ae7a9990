// Queries on the load sets that the checks, the sizing and the weighting ask
// once a load set is read: existence, limit states and their labels, phases,
// load frame, tendon data of one effort; and the phase checks that the "SOLL"
// reader runs. Calls the containers, the command reader's errors, the
// mechanics store and the section model's queries.
#include <cstddef>
#include <string>

#include "loads/vek_gestion_sollicitations_interne.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_classe_nom.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_section.hpp"

// Holds the stored load sets. The lookups in this module search it by the pair of section name and
// load-set name.
uef_vector vek_mod_les_sollicitations;
bool vek_mod_sollicitation_phasee = false;
// Origin y, origin z and rotation of the user-defined load frame, in that order. The rotation is
// passed directly to cos and sin by the changes of axes, so it is held in radians.
std::array<double, 3> vek_mod_repere_defini = {vek_par_double_non_renseigne, vek_par_double_non_renseigne,
                                               vek_par_double_non_renseigne};
// Chooses the target frame in vek_calcul_efforts_en_repere_sollicitations, which stops the run on
// anything but the gross, geometric or defined kind.
int vek_mod_type_repere = vek_par_integer_non_renseigne;

vek_sollicitations& vek_sollicitations_ou_arret(std::string_view nom_section, std::string_view nom_sollicitations,
                                                std::string_view message) {
  vek_sollicitations* s = vek_get_pt_sollicitations(nom_section, nom_sollicitations);
  // The test must come before the dereference: a missing load set gives a null pointer, and the
  // run stops here with the caller's message.
  vek_assert(s != nullptr, message);
  return *s;
}

vek_efforts_etat_limite& vek_bloc_sollicitations(vek_sollicitations& sollicitations, int no_etat_limite) {
  // The guard keeps the element pointed at only during this lookup. The reference returned
  // designates the stored block, so it must not be kept once the list is made anew or the load set
  // removed.
  uef_garde_pointage g(sollicitations.m_les_efforts_etat_limite, no_etat_limite);
  return vek_pt_efforts_etat_limite(g.element());
}

namespace {

// Phase k of a block (the container stops outside 1 to the count).
vek_phase& loc_phase(vek_efforts_etat_limite& bloc, int no_phase) {
  // Same short borrowing as for a block: the pointing ends on return, while the reference goes on
  // designating the stored phase.
  uef_garde_pointage g(bloc.m_les_phases, no_phase);
  return vek_pt_phase(g.element());
}

// The names of a list ended by its first blank entry.
std::span<const vek_nom_sollicitation> loc_jusqu_au_blanc(std::span<const vek_nom_sollicitation> noms) {
  // Names after a blank are ignored: "A", "B", blank, "C" gives the first two, and a list starting
  // with a blank gives none. Without any blank the whole list is taken.
  std::size_t n = 0;
  while (n < noms.size() && !noms[n].est_blanc()) ++n;
  // This is a view on the caller's names, not a copy, so it is valid only as long as they are.
  return noms.first(n);
}

}  // namespace

vek_sollicitations* vek_get_pt_sollicitations(std::string_view nom_section, std::string_view nom_sollicitations) {
  // Gives null when the pair of names is not found. Code that cannot go on without the load set
  // calls vek_sollicitations_ou_arret instead.
  return get_pt_nom_sollicitations(vek_mod_les_sollicitations, nom_section, nom_sollicitations);
}

bool vek_existe_sollicitations(std::string_view nom_section, std::string_view nom_sollicitations) {
  // Lets a caller test the names beforehand, since most queries here stop the run on a missing
  // load set.
  return vek_get_pt_sollicitations(nom_section, nom_sollicitations) != nullptr;
}

bool vek_est_precontrainte_iso_incluse(std::string_view nom_section, std::string_view nom_sollicitations) {
  return vek_sollicitations_ou_arret(nom_section, nom_sollicitations,
                                     " Vek_Est_precontrainte_iso_incluse : Cas impossible")
      .m_est_precontrainte_iso_incluse;
}

int vek_get_nb_etats_limites_sollicitations(std::string_view nom_section, std::string_view nom_sollicitations) {
  // This count is also the highest limit-state number the other queries accept; numbering starts
  // at 1.
  return vek_sollicitations_ou_arret(nom_section, nom_sollicitations,
                                     "Vek_Get_Nb_etats_limites_sollicitations : Cas impossible")
      .m_les_efforts_etat_limite.nombre();
}

// The situation label comes before the limit-state label here, whereas vek_variantes takes them
// the other way round. Both have the same type, so the compiler will not notice a swap.
void vek_get_situation_sollicitations(std::string_view nom_section, std::string_view nom_sollicitations,
                                      int no_etat_limite, chaine<vek_par_lg_nom>& label_situation,
                                      chaine<vek_par_lg_nom>& label_etat_limite, int* opt_nb_phases) {
  vek_sollicitations& s =
      vek_sollicitations_ou_arret(nom_section, nom_sollicitations, "Vek_Get_situation_sollicitations : Cas impossible 1");
  const vek_efforts_etat_limite& bloc = vek_bloc_sollicitations(s, no_etat_limite);
  label_situation = bloc.m_label_situation;
  label_etat_limite = bloc.m_label_etat_limite;
  // The number of phases is written only when the caller passes somewhere to put it.
  if (opt_nb_phases != nullptr) *opt_nb_phases = bloc.m_les_phases.nombre();
}

chaine<vek_par_lg_titre> vek_get_titre_phase_sollicitation(std::string_view nom_section,
                                                            std::string_view nom_sollicitations, int no_etat_limite,
                                                            int no_phase) {
  vek_sollicitations& s = vek_sollicitations_ou_arret(nom_section, nom_sollicitations,
                                                      "Vek_Get_titre_phase_sollicitation : Cas impossible 1");
  // The title is returned by value, so it stays valid whatever happens to the phase afterwards.
  return loc_phase(vek_bloc_sollicitations(s, no_etat_limite), no_phase).m_le_titre_phase;
}

void vek_get_zones_actives_phase_sollicitation(std::string_view nom_section, std::string_view nom_sollicitations,
                                               int no_etat_limite, int no_phase,
                                               std::span<chaine<vek_par_lg_nom>> les_noms_zones_phase) {
  vek_sollicitations& s = vek_sollicitations_ou_arret(nom_section, nom_sollicitations,
                                                      "Vek_Get_Zones_actives_phase_sollicitation : Cas impossible 1");
  uef_vector& noms = loc_phase(vek_bloc_sollicitations(s, no_etat_limite), no_phase).m_les_noms_zones_actives;
  // The capacity is checked before anything is written. Entries beyond the count are left
  // untouched, so a caller that reads up to the first blank must have blanked them.
  vek_assert(static_cast<std::size_t>(noms.nombre()) <= les_noms_zones_phase.size(),
             "Vek_Get_Zones_actives_phase_sollicitation : Cas impossible 3");
  for (int j = 1; j <= noms.nombre(); ++j) {
    uef_garde_pointage g(noms, j);
    // List positions start at 1 and the caller's array at 0, so name j goes to entry j - 1.
    les_noms_zones_phase[static_cast<std::size_t>(j - 1)] = vek_pt_nom(g.element()).m_nom;
  }
}

void vek_get_repere_chargement_sollicitations(std::string_view nom_section, std::string_view nom_sollicitations,
                                              double& y, double& z, double& alpha) {
  const vek_sollicitations& s = vek_sollicitations_ou_arret(nom_section, nom_sollicitations,
                                                            "Get_repere_chargement_sollicitations : Cas impossible");
  // Zeros are the answer for the geometric frame, and for any other kind not handled by the two
  // branches below.
  y = 0;
  z = 0;
  alpha = 0;
  if (s.m_type_repere == vek_par_repere_brut) {
    const std::array<double, 3> plan = {0, 0, 0};
    double e_sx = 0, e_iy = 0, e_iz = 0;
    // The gross section, without law, of the whole section the check or
    // sizing activated: nothing to refuse.
    sc2_ier ier{};
    // The mechanics store writes y, z and alpha directly into the caller's variables; the last
    // three quantities are received only because the call requires them, and are dropped.
    sc2_caracteristiques_mecaniques(vek_get_numero_sc2_section(s.m_nom_section), sc2_par_etat_lim_brut, y, z, alpha,
                                    e_sx, e_iy, e_iz, std::span<const double>(plan), ier);
  } else if (s.m_type_repere == vek_par_repere_defini) {
    y = s.m_y;
    z = s.m_z;
    // The angle is stored in degrees and returned in radians, the constant being pi/2: 90 gives
    // 1.5708 and 30 gives 0.5236.
    alpha = 1.5707963267948966 * s.m_alpha / 90;
  }
}

// ---- Tendon data of one effort

std::vector<chaine<vek_par_lg_nom>> vek_get_noms_cables_effort_p(const vek_effort& l_effort) {
  // The five tendon getters walk the same list in the same order, so entry i of each result
  // describes the same tension. An effort without tensions gives empty results.
  std::vector<chaine<vek_par_lg_nom>> r;
  for (int j = 1; j <= l_effort.m_les_tensions.nombre(); ++j)
    r.push_back(vek_cp_tension(l_effort.m_les_tensions.lire(j)).m_nom_precontrainte);
  return r;
}

std::vector<int> vek_get_points_cables_effort_p(const vek_effort& l_effort) {
  std::vector<int> r;
  for (int j = 1; j <= l_effort.m_les_tensions.nombre(); ++j)
    r.push_back(vek_cp_tension(l_effort.m_les_tensions.lire(j)).m_numero_point);
  return r;
}

std::vector<int> vek_get_zones_cables_effort_p(std::string_view nom_section, const vek_effort& l_effort) {
  std::vector<int> r;
  for (int j = 1; j <= l_effort.m_les_tensions.nombre(); ++j) {
    const vek_tension t = vek_cp_tension(l_effort.m_les_tensions.lire(j));
    // The number is looked up from the tendon group together with the passage point, since one
    // group may have several points.
    r.push_back(vek_get_numero_sc2_cable_section(nom_section, t.m_nom_precontrainte, t.m_numero_point));
  }
  return r;
}

std::vector<double> vek_get_tensions_effort_p(const vek_effort& l_effort) {
  std::vector<double> r;
  // Stresses are returned as stored: for an effort built by the weighting they already include the
  // load factor, which must not be applied again.
  for (int j = 1; j <= l_effort.m_les_tensions.nombre(); ++j)
    r.push_back(vek_cp_tension(l_effort.m_les_tensions.lire(j)).m_tension);
  return r;
}

std::vector<double> vek_get_rhos_effort_p(const vek_effort& l_effort) {
  std::vector<double> r;
  for (int j = 1; j <= l_effort.m_les_tensions.nombre(); ++j)
    r.push_back(vek_cp_tension(l_effort.m_les_tensions.lire(j)).m_rho);
  return r;
}

// ---- Phase checks

bool vek_intersection_vide_zones_phase(std::span<const chaine<vek_par_lg_nom>> les_noms_zones_phase_1,
                                       std::span<const chaine<vek_par_lg_nom>> les_noms_zones_phase_2) {
  // Any name common to both lists makes the answer false at once. If either list is empty or
  // starts with a blank, no pair is compared and the intersection counts as empty.
  for (const auto& a : loc_jusqu_au_blanc(les_noms_zones_phase_1))
    for (const auto& b : loc_jusqu_au_blanc(les_noms_zones_phase_2))
      if (a == b) return false;
  return true;
}

void vek_controle_completion_zones_phase(std::span<const chaine<vek_par_lg_nom>> les_noms_zones_precedentes,
                                         std::span<const chaine<vek_par_lg_nom>> les_noms_zones_courantes,
                                         bool& erco) {
  // Both lists are read to their end, without stopping at a blank, so they must hold only the
  // names to compare.
  for (const auto& a : les_noms_zones_precedentes) {
    bool trouve = false;
    for (const auto& b : les_noms_zones_courantes) trouve = trouve || a == b;
    // Each missing zone is reported separately. With earlier zones A and B and current zones A and
    // C, only B is an error: a phase may add zones but not drop one.
    vek_assert_commande(trouve,
                        std::string(a.trim()) +
                            " non activee dans la phase CONTINUE courante alors qu elle est active dans une phase "
                            "precedente",
                        erco);
  }
}

void vek_verification_non_repetition_tension(const vek_effort& l_effort, const vek_tension& la_tension,
                                             bool& erco) {
  // To be called before la_tension is appended, otherwise it would match itself. Only the point
  // number is compared, so a point already used is reported whatever tendon group it was given
  // with.
  for (int j = 1; j <= l_effort.m_les_tensions.nombre(); ++j)
    if (vek_cp_tension(l_effort.m_les_tensions.lire(j)).m_numero_point == la_tension.m_numero_point)
      vek_erreur_commande("Tension - Numero de point de passage deja defini :" +
                              vek_chaine_numerique_entier(la_tension.m_numero_point),
                          erco);
}

void vek_controle_tensions_phase(const vek_effort& l_effort, std::string_view nom_section,
                                 std::span<const chaine<vek_par_lg_nom>> les_noms_zones_phase, bool& erco) {
  // Every tension is examined even after an error, so one pass reports each tendon group that is
  // not active.
  for (int j = 1; j <= l_effort.m_les_tensions.nombre(); ++j) {
    const vek_tension t = vek_cp_tension(l_effort.m_les_tensions.lire(j));
    bool trouve = false;
    for (const auto& nom_zone : les_noms_zones_phase) {
      const vek_zone* zone = vek_get_pt_nom_zone_section(nom_section, nom_zone);
      // A zone holding the tendon group, or the group itself when it is
      // written at the level of the section (an external tendon).
      if (zone != nullptr && (zone->existe_precontrainte(t.m_nom_precontrainte) ||
                              (nom_zone == t.m_nom_precontrainte &&
                               vek_est_precontrainte_niveau_section(vek_nom_32(nom_section), nom_zone)))) {
        // One active zone is enough, so the search stops at the first match.
        trouve = true;
        break;
      }
    }
    // Decided only once the zones have all been tried; with an empty list of active zones, each
    // tension is therefore reported.
    if (!trouve) vek_erreur_commande(t.m_nom_precontrainte + " non presente dans zones actives de la phase", erco);
  }
}
