// The two lists of force triples that the checks and the sizing solve for one
// limit state (and phase) of a load set: permanent with prestress (G+P), with
// the tendon stresses of each prestress force, and permanent with variable
// (G+Q); each with its count. Calls the containers and the command reader's
// stops.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "loads/vek_gestion_sollicitations_interne.hpp"
#include "reader/vek_erreurs.hpp"

namespace {

// What both lists need of a limit state: its labels, the counts of the raw
// forces of the three types (G, then P or Q, then GP or GQ) and the variants
// of the two weighted types.
struct loc_preparation {
  chaine<vek_par_lg_nom> label_situation, label_etat_limite;
  int n_g = 0, n_x = 0, n_gx = 0;
  vek_variantes_ponderation v_g, v_x;
};

// Labels and counts (type_x "P" or "Q", type_gx "GP" or "GQ").
loc_preparation loc_preparer(std::string_view nom_section, std::string_view nom_sollicitations, int no_etat_limite,
                             std::optional<int> opt_no_phase, std::string_view type_x, std::string_view type_gx) {
  loc_preparation p;
  vek_get_situation_sollicitations(nom_section, nom_sollicitations, no_etat_limite, p.label_situation,
                                   p.label_etat_limite);
  p.n_g = vek_get_nb_efforts_etat_limite_sollicitations(nom_section, nom_sollicitations, no_etat_limite, "G",
                                                        opt_no_phase);
  p.n_x = vek_get_nb_efforts_etat_limite_sollicitations(nom_section, nom_sollicitations, no_etat_limite, type_x,
                                                        opt_no_phase);
  p.n_gx = vek_get_nb_efforts_etat_limite_sollicitations(nom_section, nom_sollicitations, no_etat_limite, type_gx,
                                                         opt_no_phase);
  return p;
}

// The factors of the two weighted types.
void loc_variantes(loc_preparation& p, std::string_view nom_section, std::string_view nom_sollicitations,
                   int no_etat_limite, std::string_view type_x) {
  p.v_g = vek_variantes(nom_section, nom_sollicitations, no_etat_limite, p.label_etat_limite, p.label_situation, "G");
  p.v_x =
      vek_variantes(nom_section, nom_sollicitations, no_etat_limite, p.label_etat_limite, p.label_situation, type_x);
}

// G+P: the preparation with its two checks (made before the factors are
// fetched), `operation` naming the caller in the messages.
loc_preparation loc_preparer_gp(std::string_view nom_section, std::string_view nom_sollicitations,
                                int no_etat_limite, std::optional<int> opt_no_phase, std::string_view operation) {
  loc_preparation p = loc_preparer(nom_section, nom_sollicitations, no_etat_limite, opt_no_phase, "P", "GP");
  vek_assert(p.n_g + p.n_x + p.n_gx > 0, std::string(operation) + " : cas impossible 1");
  vek_assert(p.n_gx == 0 || (p.n_g == 0 && p.n_x == 0), std::string(operation) + " : cas impossible 2");
  loc_variantes(p, nom_section, nom_sollicitations, no_etat_limite, "P");
  return p;
}

// Length of the G+P list.
int loc_nb_gp(const loc_preparation& p) {
  if (p.n_g > 0 && p.n_x > 0) return p.n_gx + p.n_g * p.n_x * p.v_g.nombre * p.v_x.nombre;
  if (p.n_x > 0) return p.n_gx + p.n_x * p.v_x.nombre;
  return p.n_gx + p.n_g * p.v_g.nombre;
}

// G+Q: the preparation with its check (made after the factors are fetched).
loc_preparation loc_preparer_gq(std::string_view nom_section, std::string_view nom_sollicitations,
                                int no_etat_limite, std::optional<int> opt_no_phase, std::string_view message) {
  loc_preparation p = loc_preparer(nom_section, nom_sollicitations, no_etat_limite, opt_no_phase, "Q", "GQ");
  loc_variantes(p, nom_section, nom_sollicitations, no_etat_limite, "Q");
  vek_assert(p.n_gx + p.n_g > 0, message);
  return p;
}

// Length of the G+Q list: a G force without Q force still runs through the Q variants.
int loc_nb_gq(const loc_preparation& p) {
  return p.n_gx + p.n_g * std::max(p.n_x, 1) * p.v_g.nombre * p.v_x.nombre;
}

// The forces of the limit state (and phase) that a list combines: those of
// type G, those of `type_x` ("P" or "Q"), and the list started with those of
// `type_gx` ("GP" or "GQ") as they stand, with room for `taille` forces.
struct loc_efforts {
  std::vector<vek_effort> les_g, les_x, liste;
};
loc_efforts loc_efforts_a_combiner(std::string_view nom_section, std::string_view nom_sollicitations,
                                   int no_etat_limite, std::optional<int> opt_no_phase, std::string_view type_x,
                                   std::string_view type_gx, int taille) {
  loc_efforts e;
  e.les_g =
      vek_get_efforts_etat_limite_sollicitations(nom_section, nom_sollicitations, no_etat_limite, "G", opt_no_phase);
  e.les_x =
      vek_get_efforts_etat_limite_sollicitations(nom_section, nom_sollicitations, no_etat_limite, type_x, opt_no_phase);
  std::vector<vek_effort> les_gx =
      vek_get_efforts_etat_limite_sollicitations(nom_section, nom_sollicitations, no_etat_limite, type_gx, opt_no_phase);
  e.liste.reserve(static_cast<std::size_t>(taille));
  for (vek_effort& x : les_gx) e.liste.push_back(std::move(x));
  return e;
}

}  // namespace

int vek_get_nb_efforts_etat_limite_sollicitations_gp(std::string_view nom_section,
                                                      std::string_view nom_sollicitations, int no_etat_limite,
                                                      std::optional<int> opt_no_phase) {
  return loc_nb_gp(loc_preparer_gp(nom_section, nom_sollicitations, no_etat_limite, opt_no_phase,
                                   " Vek_Get_Nb_efforts_etat_limite_sollicitations_GP"));
}

std::vector<vek_effort> vek_get_efforts_etat_limite_sollicitations_gp(std::string_view nom_section,
                                                                       std::string_view nom_sollicitations,
                                                                       int no_etat_limite,
                                                                       std::optional<int> opt_no_phase) {
  const loc_preparation p = loc_preparer_gp(nom_section, nom_sollicitations, no_etat_limite, opt_no_phase,
                                            " Vek_Get_efforts_etat_limite_sollicitations_GP");
  loc_efforts efforts =
      loc_efforts_a_combiner(nom_section, nom_sollicitations, no_etat_limite, opt_no_phase, "P", "GP", loc_nb_gp(p));
  const std::vector<vek_effort>& les_g = efforts.les_g;
  const std::vector<vek_effort>& les_p = efforts.les_x;
  std::vector<vek_effort>& r = efforts.liste;
  const auto& el = p.label_etat_limite;
  const auto& sit = p.label_situation;
  if (!les_g.empty() && !les_p.empty()) {
    for (const vek_effort& g : les_g)
      for (int ig = 0; ig < p.v_g.nombre; ++ig)
        for (const vek_effort& pr : les_p)
          for (int ip = 0; ip < p.v_x.nombre; ++ip) {
            const double fg = p.v_g.facteurs[static_cast<std::size_t>(ig)];
            const double fp = p.v_x.facteurs[static_cast<std::size_t>(ip)];
            vek_effort e = vek_effort_combine(
                "GP", g.m_nom_section,
                vek_titre_combinaison({g.m_titre.trim(), p.v_g.suffixes[static_cast<std::size_t>(ig)], " + ",
                                       pr.m_titre.trim(), p.v_x.suffixes[static_cast<std::size_t>(ip)]},
                                      el, sit),
                fg * g.m_n + fp * pr.m_n, fg * g.m_my + fp * pr.m_my, fg * g.m_mz + fp * pr.m_mz);
            vek_copier_tensions(pr.m_les_tensions, fp, "m_les_tensions_4", e.m_les_tensions);
            r.push_back(std::move(e));
          }
  } else if (!les_p.empty()) {
    for (const vek_effort& pr : les_p)
      for (int ip = 0; ip < p.v_x.nombre; ++ip) {
        const double fp = p.v_x.facteurs[static_cast<std::size_t>(ip)];
        vek_effort e = vek_effort_combine(
            "P", pr.m_nom_section,
            vek_titre_combinaison({pr.m_titre.trim(), p.v_x.suffixes[static_cast<std::size_t>(ip)]}, el, sit),
            fp * pr.m_n, fp * pr.m_my, fp * pr.m_mz);
        vek_copier_tensions(pr.m_les_tensions, fp, "m_les_tensions_4", e.m_les_tensions);
        r.push_back(std::move(e));
      }
  } else {
    for (const vek_effort& g : les_g)
      for (int ig = 0; ig < p.v_g.nombre; ++ig) {
        const double fg = p.v_g.facteurs[static_cast<std::size_t>(ig)];
        vek_effort e = vek_effort_combine(
            "G", g.m_nom_section,
            vek_titre_combinaison({g.m_titre.trim(), p.v_g.suffixes[static_cast<std::size_t>(ig)]}, el, sit),
            fg * g.m_n, fg * g.m_my, fg * g.m_mz);
        r.push_back(std::move(e));
      }
  }
  return std::move(efforts.liste);
}

int vek_get_nb_efforts_etat_limite_sollicitations_gq(std::string_view nom_section,
                                                      std::string_view nom_sollicitations, int no_etat_limite,
                                                      std::optional<int> opt_no_phase) {
  return loc_nb_gq(loc_preparer_gq(nom_section, nom_sollicitations, no_etat_limite, opt_no_phase,
                                   "Vek_Get_NB_efforts_etat_limite_sollicitations_GQ : Cas impossible"));
}

std::vector<vek_effort> vek_get_efforts_etat_limite_sollicitations_gq(std::string_view nom_section,
                                                                       std::string_view nom_sollicitations,
                                                                       int no_etat_limite,
                                                                       std::optional<int> opt_no_phase) {
  const loc_preparation p = loc_preparer_gq(nom_section, nom_sollicitations, no_etat_limite, opt_no_phase,
                                            "Vek_Get_efforts_etat_limite_sollicitations_GQ : Cas impossible");
  loc_efforts efforts =
      loc_efforts_a_combiner(nom_section, nom_sollicitations, no_etat_limite, opt_no_phase, "Q", "GQ", loc_nb_gq(p));
  const std::vector<vek_effort>& les_g = efforts.les_g;
  const std::vector<vek_effort>& les_q = efforts.les_x;
  std::vector<vek_effort>& r = efforts.liste;
  const int passes_q = std::max(static_cast<int>(les_q.size()), 1);
  for (const vek_effort& g : les_g)
    for (int ig = 0; ig < p.v_g.nombre; ++ig)
      for (int iq = 0; iq < passes_q; ++iq)
        for (int kq = 0; kq < p.v_x.nombre; ++kq) {
          const double fg = p.v_g.facteurs[static_cast<std::size_t>(ig)];
          const double fq = p.v_x.facteurs[static_cast<std::size_t>(kq)];
          const std::string_view suffixe_g = p.v_g.suffixes[static_cast<std::size_t>(ig)];
          double n = fg * g.m_n, my = fg * g.m_my, mz = fg * g.m_mz;
          std::string titre;
          if (les_q.empty()) {
            titre = vek_titre_combinaison({g.m_titre.trim(), suffixe_g}, p.label_etat_limite, p.label_situation);
          } else {
            const vek_effort& q = les_q[static_cast<std::size_t>(iq)];
            n = n + fq * q.m_n;
            my = my + fq * q.m_my;
            mz = mz + fq * q.m_mz;
            titre = vek_titre_combinaison(
                {g.m_titre.trim(), suffixe_g, " + ", q.m_titre.trim(), p.v_x.suffixes[static_cast<std::size_t>(kq)]},
                p.label_etat_limite, p.label_situation);
          }
          vek_effort e = vek_effort_combine("GQ", g.m_nom_section, titre, n, my, mz);
          e.m_les_tensions.re_creer("m_les_tensions_3", vek_tension{});
          r.push_back(std::move(e));
        }
  return std::move(efforts.liste);
}
