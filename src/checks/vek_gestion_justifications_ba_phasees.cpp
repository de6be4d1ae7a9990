// The reinforced-concrete check of a load set by construction phases: per
// limit state a tree of states, each the equilibrium of the zones of its
// phase under its weighted G force (cumulated along its chain when the zones
// carry over, with their strains kept per zone in a table), then its G+Q
// forces, pivot C and the diagrams of the last phase. Calls the command
// reader's stops, the note writer, the mechanics store, the materials, the
// section model, the loads and the checks of this module (the state tree).
#include <string>
#include <vector>

#include "checks/vek_arbre_etats.hpp"
#include "checks/vek_gestion_justifications.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_classe_etat_limite.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "reader/vek_erreurs.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

// The strain planes of every zone of the section in each state: for state s,
// 3 values per zone of the flat zone list, zone after zone (state 0: zeros).
class loc_deformees_etats {
 public:
  explicit loc_deformees_etats(int nb_zones) : m_taille(3 * static_cast<std::size_t>(nb_zones)), m_v(m_taille) {}
  // The column of a new state s, a copy of its father's.
  std::span<double> ajouter(int s, int pere) {
    m_v.resize(m_taille * (static_cast<std::size_t>(s) + 1));
    std::copy_n(m_v.begin() + static_cast<std::ptrdiff_t>(m_taille * static_cast<std::size_t>(pere)), m_taille,
                m_v.begin() + static_cast<std::ptrdiff_t>(m_taille * static_cast<std::size_t>(s)));
    return etat(s);
  }
  std::span<double> etat(int s) {
    return std::span<double>(m_v).subspan(m_taille * static_cast<std::size_t>(s), m_taille);
  }

 private:
  std::size_t m_taille;
  std::vector<double> m_v;
};

// One limit state: the walk of its tree of states.
void loc_etat_limite(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations, const vek_nom_32& nom_materiau,
                     int num_section_sc2, int i, bool controle_bornes, bool pivot_c_justifie, bool& erco) {
  // 1 to 3. Labels, materials, store number.
  vek_label_32 label_situation, label_etat_limite;
  int nb_phases = 0;
  vek_get_situation_sollicitations(nom_section.vue(), nom_sollicitations.vue(), i, label_situation,
                                   label_etat_limite, &nb_phases);
  vek_justifier_limite_etat_materiaux(nom_section, label_situation, label_etat_limite);
  const int num_etat_lim_sc2 =
      vek_get_no_etat_limite_sc2_materiau(nom_materiau.vue(), label_situation.vue(), label_etat_limite.vue());

  // 4. Deactivation.
  vek_desactiver_section(nom_section);

  // 5. Size of the tree: each phase needs a weighted G force.
  std::vector<int> nb_g(static_cast<std::size_t>(nb_phases));
  for (int p = 1; p <= nb_phases; ++p) {
    nb_g[static_cast<std::size_t>(p - 1)] =
        vek_get_nb_efforts_etat_limite_sollicitations_ponderes(nom_section.vue(), nom_sollicitations.vue(), i, "G", p);
    vek_assert(nb_g[static_cast<std::size_t>(p - 1)] > 0, "Vek_Justifier_sollicitations_BA_Phasees : Cas impossible");
  }
  vek_compter_etats_phases(nb_g, "Justification impossible - ");

  // 6. Tables.
  const int nb_total_zones = vek_get_nombre_zones_section(nom_section);
  vek_arbre_etats arbre(nb_total_zones, vek_noms_zones_phases(nom_section, nom_sollicitations, i, nb_phases));
  loc_deformees_etats deformees(nb_total_zones);

  // 7. Console and title.
  vek_ecrire_etat_limite_justification(label_situation, label_etat_limite);

  // 8. Phases.
  for (int p = 1; p <= nb_phases; ++p) {
    vek_ecrire_phase(vek_get_titre_phase_sollicitation(nom_section.vue(), nom_sollicitations.vue(), i, p),
                     vek_ligne_blancs, true);
    const std::vector<vek_effort> les_efforts_g =
        vek_get_efforts_etat_limite_sollicitations_ponderes(nom_section.vue(), nom_sollicitations.vue(), i, "G", p);
    const std::vector<vek_effort> les_efforts_q =
        vek_get_efforts_etat_limite_sollicitations_ponderes(nom_section.vue(), nom_sollicitations.vue(), i, "Q", p);
    // A. Each father's chain recalled before its first child; B. a new
    // state per G force on each father. A failed G equilibrium ends the limit
    // state.
    const auto nouvel_etat = [&](int s0, const vek_effort& g, const std::vector<std::string>* commentaires) {
      const vek_triplet efforts_section = vek_triplet_effort(g);
      const int s = arbre.creer_etat(s0, efforts_section, g.m_titre.vue());
      vek_ecrire_nouvel_etat(g.m_titre.vue(), vek_ligne_vide);
      const std::string les_noms = arbre.texte_noms_zones(s);
      bool remanence_deformations = vek_remanence_deformations(label_etat_limite.vue());
      vek_triplet efforts_phase;
      if (arbre.sans_zone_commune(s, s0)) {
        efforts_phase = efforts_section;
        remanence_deformations = false;
      } else {
        efforts_phase = arbre.efforts(s);
      }
      vek_ecrire_activation_zones(remanence_deformations, les_noms);
      vek_activer_recursivement_zones_phase(nom_section, remanence_deformations, arbre.noms_zones(s),
                                            std::span<const double>(deformees.etat(s0)));
      vek_ecrire_efforts_phase(efforts_phase);
      vek_triplet delta_deform_section{};
      bool justifiee = false;
      vek_solliciter_section(nom_section, label_situation, label_etat_limite, g.m_titre.vue(), controle_bornes,
                             num_section_sc2, num_etat_lim_sc2, efforts_phase, vek_editer_justification, delta_deform_section,
                             justifiee, erco, commentaires);
      if (!justifiee) return false;

      // B10. The strains of the zones of s.
      vek_cumul_deformees_zones_phase(nom_section, arbre.noms_zones(s), delta_deform_section,
                                      deformees.ajouter(s, s0));

      // B11. The G+Q forces on the state just activated.
      for (const vek_effort& q : les_efforts_q) {
        const vek_triplet efforts_gq = vek_somme_triplets(efforts_phase, vek_triplet_effort(q));
        const std::string titre_efforts =
            vek_titre_efforts_combines(g.m_titre.vue(), " + ", q.m_titre.vue(), vek_lg_titre_efforts_phases);
        vek_ecrire_charge_q(q.m_titre.vue(), vek_ligne_vide);
        vek_ecrire_efforts_phase(efforts_gq);
        vek_triplet deform_q{};
        bool justifiee_q = false;
        const vek_issue_equilibre issue_q = vek_solliciter_section(
            nom_section, label_situation, label_etat_limite, titre_efforts, controle_bornes, num_section_sc2,
            num_etat_lim_sc2, efforts_gq, vek_editer_justification, deform_q, justifiee_q, erco, commentaires);
        if (erco) return false;
        if (pivot_c_justifie && vek_est_etat_limite_ultime(label_etat_limite))
          vek_justifier_pivot_c(nom_section, num_section_sc2, label_situation, deform_q, issue_q);
      }

      // B12. The diagram of a state of the last phase, with its G+Q forces.
      if (p == nb_phases && mod_glo_afficher_interactions) {
        std::vector<vek_effort> les_efforts;
        for (const vek_effort& q : les_efforts_q)
          les_efforts.push_back(vek_effort_triplet(vek_somme_triplets(efforts_phase, vek_triplet_effort(q))));
        const vek_etat_permanent_diagramme etat = arbre.etat_diagramme(s);
        vek_afficher_interactions(vek_bornes_diagramme, nom_section, label_situation, label_etat_limite,
                                  num_section_sc2, num_etat_lim_sc2, les_efforts, nullptr, nullptr, nullptr,
                                  std::nullopt, &etat);
      }
      return true;
    };
    if (!arbre.parcourir_phase(p, les_efforts_g, vek_ligne_vide, nouvel_etat)) {
      if (!erco && mod_glo_afficher_interactions)
        vek_signaler_diagrammes_phases_non_traces(nom_section, label_situation, label_etat_limite,
                                                  arbre.titre(arbre.nombre_etats()).trim());
      return;
    }
  }
}

}  // namespace

void vek_justifier_sollicitations_ba_phasees(const vek_nom_32& nom_section, const vek_nom_32& nom_sollicitations,
                                             bool controle_bornes, bool pivot_c_justifie, bool& erco) {
  // 1 to 3. Section, activation, load frame.
  const vek_nom_32 nom_materiau = vek_get_nom_materiau_principal_section(nom_section);
  const int num_section_sc2 = vek_ouvrir_section_justification(nom_section, nom_sollicitations);

  // 4. Each limit state; the zones of its last state stay active.
  const int n = vek_get_nb_etats_limites_sollicitations(nom_section.vue(), nom_sollicitations.vue());
  for (int i = 1; i <= n && !erco; ++i)
    loc_etat_limite(nom_section, nom_sollicitations, nom_materiau, num_section_sc2, i, controle_bornes,
                    pivot_c_justifie, erco);
}
