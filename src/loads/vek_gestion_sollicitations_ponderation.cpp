// Load factors of a load set and its weighted forces: the given efforts of
// one type and phase, the (unfavourable, favourable) factor pair of a type,
// and each effort once per factor. Calls the containers, the command
// reader's stops and the materials' load factors.
#include <string>

#include "loads/vek_gestion_sollicitations_interne.hpp"
#include "materials/vek_classe_situation_materiau.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"

namespace {

// The effort belongs to the type (blank-padded comparison) and the phase.
bool loc_retenu(const vek_effort& e, std::string_view label_effort, int no_phase) {
  // Both tests must hold: an effort of the right type stored for phase 2 is left out when phase 1
  // is asked for.
  return e.m_numero_phase == no_phase && egal_blancs(e.m_label_effort.vue(), label_effort);
}

// The given efforts of limit-state block no_etat_limite of the load set. The
// internal impossibilities name `operation`: "<operation> : Cas impossible 1"
// without the load set, "... 2" past its count of blocks.
const uef_vector& loc_efforts_bloc(std::string_view nom_section, std::string_view nom_sollicitations,
                                   int no_etat_limite, std::string_view operation) {
  // The result is the stored load set itself, not a copy, so the list returned below stays tied to
  // it.
  vek_sollicitations& s =
      vek_sollicitations_ou_arret(nom_section, nom_sollicitations, std::string(operation) + " : Cas impossible 1");
  // Only the upper bound is tested here. A number below 1 passes this line and is stopped by the
  // container when vek_bloc_sollicitations looks the block up.
  vek_assert(s.m_les_efforts_etat_limite.nombre() >= no_etat_limite, std::string(operation) + " : Cas impossible 2");
  return vek_bloc_sollicitations(s, no_etat_limite).m_les_efforts;
}

// How many of those efforts belong to the type and the phase.
int loc_nb_retenus(const uef_vector& efforts, std::string_view label_effort, int no_phase) {
  int n = 0;
  // The lists are numbered from 1, so the last effort is at nombre() and the loop includes it.
  for (int j = 1; j <= efforts.nombre(); ++j)
    if (loc_retenu(vek_effort_liste(efforts, j), label_effort, no_phase)) ++n;
  return n;
}

}  // namespace

const vek_effort& vek_effort_liste(const uef_vector& les_efforts, int j) {
  // lire gives read-only access while vek_pt_effort takes a modifiable element, hence the cast.
  // The constant reference returned keeps callers from changing the stored effort through it.
  return vek_pt_effort(const_cast<uef_vector_element&>(les_efforts.lire(j)));
}

void vek_copier_tensions(const uef_vector& les_tensions, double facteur, std::string_view label,
                         uef_vector& les_tensions_copiees) {
  // The target must not be the source list: it is made anew here, before the source is counted and
  // read, and its former tensions would be gone by then.
  les_tensions_copiees.re_creer(label, vek_tension{});
  const int n = les_tensions.nombre();
  for (int j = 1; j <= n; ++j) {
    // The tension is taken by value, so clearing its mark and scaling its stress below leave the
    // source element as it was.
    vek_tension t = vek_cp_tension(les_tensions.lire(j));
    // The pointed-at mark belongs to the element in the source list. The copy enters its own list
    // unmarked, even when it was taken while the source was being pointed at.
    t.m_element_pointe = false;
    // A stress of 1000 with a factor of 1.35 is stored as 1350; a factor of 1.0 makes a plain
    // copy.
    t.m_tension = t.m_tension * facteur;
    les_tensions_copiees.ajouter(t);
  }
}

vek_effort vek_effort_combine(std::string_view label, const chaine<vek_par_lg_nom>& nom_section,
                              const std::string& titre, double n, double my, double mz) {
  vek_effort e;
  e.m_label_effort = label;
  e.m_nom_section = nom_section;
  e.m_titre = titre;
  e.m_n = n;
  e.m_my = my;
  e.m_mz = mz;
  return e;
}

std::string vek_titre_combinaison(std::initializer_list<std::string_view> morceaux,
                                  const chaine<vek_par_lg_nom>& label_etat_limite,
                                  const chaine<vek_par_lg_nom>& label_situation) {
  std::string titre;
  // No separator is put between the pieces. For instance "Poids" and "_max" with the labels "ELU"
  // and "FOND" give "Poids_max - ELU-FOND", and an empty suffix leaves no trace.
  for (const std::string_view m : morceaux) titre += m;
  titre += " - ";
  titre += label_etat_limite.trim();
  titre += "-";
  titre += label_situation.trim();
  return titre;
}

vek_variantes_ponderation vek_variantes(std::string_view nom_section, std::string_view nom_sollicitations,
                                        int no_etat_limite, const chaine<vek_par_lg_nom>& label_etat_limite,
                                        const chaine<vek_par_lg_nom>& label_situation, std::string_view type) {
  // Starts as one variant with the pair (1, 1) and no suffix, which is the full answer for a
  // factored limit state.
  vek_variantes_ponderation v;
  // The efforts of a factored block already contain their factors, so looking the pair up for them
  // would apply it twice. The one-character rule on the type is therefore enforced only for
  // unfactored blocks.
  if (!vek_est_etat_limite_pondere(nom_section, nom_sollicitations, no_etat_limite))
    v.facteurs = vek_get_ponderation_efforts(nom_section, nom_sollicitations, label_etat_limite.vue(),
                                             label_situation.vue(), type);
  // The comparison is exact. A pair (1.35, 1.0) gives two variants, "_max" with 1.35 and "_min"
  // with 1.0, while (1.0, 1.0) gives one, since a second would only repeat the same force.
  if (v.facteurs[0] != v.facteurs[1]) {
    v.nombre = 2;
    v.suffixes = {"_max", "_min"};
  }
  return v;
}

int vek_get_nb_efforts_etat_limite_sollicitations(std::string_view nom_section, std::string_view nom_sollicitations,
                                                  int no_etat_limite, std::string_view label_effort,
                                                  std::optional<int> opt_no_phase) {
  // Without a phase number the efforts of phase 1 are counted; the getter below takes the same
  // default, so count and list agree.
  return loc_nb_retenus(loc_efforts_bloc(nom_section, nom_sollicitations, no_etat_limite,
                                        "Vek_Get_Nb_efforts_etat_limite_sollicitations"),
                        label_effort, opt_no_phase.value_or(1));
}

std::vector<vek_effort> vek_get_efforts_etat_limite_sollicitations(std::string_view nom_section,
                                                                   std::string_view nom_sollicitations,
                                                                   int no_etat_limite, std::string_view label_effort,
                                                                   std::optional<int> opt_no_phase) {
  const int no_phase = opt_no_phase.value_or(1);
  const uef_vector& efforts = loc_efforts_bloc(nom_section, nom_sollicitations, no_etat_limite,
                                               "Vek_Get_efforts_etats_limites_sollicitations");
  std::vector<vek_effort> r;
  // Counting first allows the early return on an empty selection and a single allocation for the
  // result.
  const int n = loc_nb_retenus(efforts, label_effort, no_phase);
  if (n == 0) return r;
  r.reserve(static_cast<std::size_t>(n));
  // The loop runs over the whole list and not up to n, because the retained efforts may lie
  // anywhere among those of other types and phases.
  for (int j = 1; j <= efforts.nombre(); ++j) {
    const vek_effort& e = vek_effort_liste(efforts, j);
    if (!loc_retenu(e, label_effort, no_phase)) continue;
    // Only the fields assigned below are carried over. The phase number and the frame data of the
    // source are not, so a copy cannot be used to find out which phase it came from.
    vek_effort copie;
    copie.m_n = e.m_n;
    copie.m_my = e.m_my;
    copie.m_mz = e.m_mz;
    copie.m_label_effort = e.m_label_effort;
    copie.m_nom_section = e.m_nom_section;
    copie.m_titre = e.m_titre;
    // The copy gets its own list of tensions, so a caller may change it without touching the load
    // set.
    vek_copier_tensions(e.m_les_tensions, 1.0, "m_les_tensions_1", copie.m_les_tensions);
    r.push_back(std::move(copie));
  }
  return r;
}

bool vek_est_etat_limite_pondere(std::string_view nom_section, std::string_view nom_sollicitations,
                                 int no_etat_limite) {
  vek_sollicitations& s =
      vek_sollicitations_ou_arret(nom_section, nom_sollicitations, "Vek_Est_etat_limite_pondere : Cas impossible 1");
  return vek_bloc_sollicitations(s, no_etat_limite).m_etat_limite_pondere;
}

std::array<double, 2> vek_get_ponderation_efforts(std::string_view nom_section, std::string_view nom_sollicitations,
                                                  std::string_view label_etat_limite,
                                                  std::string_view label_situation, std::string_view label_effort) {
  // The type must be a single character because a digit is appended to it below. A blank-padded
  // label would stop the run here, so callers trim it first.
  vek_assert(label_effort.size() == 1, "Vek_Get_ponderation_efforts : Cas impossible 0");
  const vek_sollicitations& s =
      vek_sollicitations_ou_arret(nom_section, nom_sollicitations, "Vek_Get_ponderation_efforts : Cas impossible 1");
  // Type "G" gives the keys "G1" and "G2", the unfavourable factor first and the favourable one
  // second; the returned pair keeps that order.
  const std::array<std::string, 2> labels = {std::string(label_effort) + "1", std::string(label_effort) + "2"};
  std::array<double, 2> facteurs{};
  for (int k = 0; k < 2; ++k)
    facteurs[k] = vek_get_ponderation_efforts_defaut(label_etat_limite, label_situation, labels[k]);
  // The defaults are already in place, and each factor is replaced on its own. With defaults
  // (1.35, 1.0) and a user value of 1.2 for "G1" alone, the result is (1.2, 1.0).
  if (s.m_est_ponderation_surchargee) {
    for (int k = 0; k < 2; ++k) {
      const double v = vek_get_ponderation_efforts_surcharges(s.m_ponderations_gpq12, label_etat_limite,
                                                              label_situation, labels[k]);
      if (est_renseigne_double(v)) facteurs[k] = v;
    }
  }
  return facteurs;
}

int vek_get_nb_efforts_etat_limite_sollicitations_ponderes(std::string_view nom_section,
                                                           std::string_view nom_sollicitations, int no_etat_limite,
                                                           std::string_view label_effort,
                                                           std::optional<int> opt_no_phase) {
  chaine<vek_par_lg_nom> label_situation, label_etat_limite;
  vek_get_situation_sollicitations(nom_section, nom_sollicitations, no_etat_limite, label_situation,
                                   label_etat_limite);
  // Uses the same selection as the list of weighted efforts below, so this count matches the size
  // of that list.
  const int n = vek_get_nb_efforts_etat_limite_sollicitations(nom_section, nom_sollicitations, no_etat_limite,
                                                              label_effort, opt_no_phase);
  const vek_variantes_ponderation v = vek_variantes(nom_section, nom_sollicitations, no_etat_limite,
                                                    label_etat_limite, label_situation, sans_blancs_fin(label_effort));
  // Each retained effort appears once per variant: 3 efforts with two differing factors count as
  // 6, with equal factors as 3.
  return v.nombre * n;
}

std::vector<vek_effort> vek_get_efforts_etat_limite_sollicitations_ponderes(
    std::string_view nom_section, std::string_view nom_sollicitations, int no_etat_limite,
    std::string_view label_effort, std::optional<int> opt_no_phase) {
  chaine<vek_par_lg_nom> label_situation, label_etat_limite;
  vek_get_situation_sollicitations(nom_section, nom_sollicitations, no_etat_limite, label_situation,
                                   label_etat_limite);
  // The efforts come back unfactored, each with its own tensions; the factor is applied only once,
  // in the loop below.
  const std::vector<vek_effort> les_efforts = vek_get_efforts_etat_limite_sollicitations(
      nom_section, nom_sollicitations, no_etat_limite, label_effort, opt_no_phase);
  const vek_variantes_ponderation v = vek_variantes(nom_section, nom_sollicitations, no_etat_limite,
                                                    label_etat_limite, label_situation, sans_blancs_fin(label_effort));
  std::vector<vek_effort> r;
  r.reserve(static_cast<std::size_t>(v.nombre) * les_efforts.size());
  // The variants of one effort stay together: first effort "_max", first effort "_min", then the
  // second effort, and so on.
  for (const vek_effort& e : les_efforts) {
    for (int f = 0; f < v.nombre; ++f) {
      const double facteur = v.facteurs[static_cast<std::size_t>(f)];
      vek_effort p = vek_effort_combine(
          label_effort, e.m_nom_section,
          vek_titre_combinaison({e.m_titre.trim(), v.suffixes[static_cast<std::size_t>(f)]}, label_etat_limite,
                                label_situation),
          e.m_n * facteur, e.m_my * facteur, e.m_mz * facteur);
      // vek_effort_combine leaves the tensions out, so they are added here with the factor already
      // applied to N, My and Mz. The tendon stresses thus stay in step with the force they belong
      // to.
      vek_copier_tensions(e.m_les_tensions, facteur, "m_les_tensions_2", p.m_les_tensions);
      r.push_back(std::move(p));
    }
  }
  return r;
}
