// The tree of section states of the walks by construction phases: counts
// without overflow, numbering, fathers, chains and their recall lines, zone
// columns, and the console lines of the walk. Calls the command reader's
// errors and number texts, the store's states, the note writer's titles, the
// section model's chains and the loads' phase queries.
#include "checks/vek_arbre_etats.hpp"

#include <algorithm>
#include <limits>

#include "containers/uef_classe_vector.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

// Held in 64 bits so that the products and sums below are compared with it before they are
// narrowed to int.
constexpr std::int64_t loc_plus_grand_etat = std::numeric_limits<int>::max();

// One console record: a blank, then the texts end to end.
void loc_console(std::string_view a, std::string_view b = {}) {
  plt_ecrire(plt_unite_console, (fmt_libre() << a << b).texte());
}

}  // namespace

// ---------------------------------------------------------------------------
// Counts

std::optional<int> vek_somme_produits_phases(std::span<const int> nb_par_phase,
                                             std::span<const int> opt_multiplicateurs, int deja) {
  // Each product stays within the state numbers, so that product x multiplier
  // (both below 2^31) and the running sum fit 64 bits.
  std::int64_t produit = 1;
  // Starting from `deja` puts the states already counted under the same limit as the new ones.
  std::int64_t somme = deja;
  for (std::size_t k = 0; k < nb_par_phase.size(); ++k) {
    produit *= nb_par_phase[k];
    // With phases of 50000 and 50000 forces the product reaches 2500000000 at the second phase and
    // the count stops here. A phase without forces brings the product to 0, so it and the phases
    // after it add nothing.
    if (produit > loc_plus_grand_etat) return std::nullopt;
    // A span that is not empty must hold at least one multiplier per phase, since it is indexed
    // without a check of its size.
    const std::int64_t m = opt_multiplicateurs.empty() ? 1 : opt_multiplicateurs[k];
    // Phases of 2 and 3 forces give 2 + 6 = 8 states; with multipliers 4 and 5 they give 2 x 4 + 6
    // x 5 = 38.
    somme += produit * m;
    if (somme > loc_plus_grand_etat) return std::nullopt;
  }
  return static_cast<int>(somme);
}

int vek_compter_etats_phases(std::span<const int> nb_par_phase, std::string_view debut_message,
                             std::span<const int> opt_multiplicateurs, int deja) {
  const std::optional<int> n = vek_somme_produits_phases(nb_par_phase, opt_multiplicateurs, deja);
  if (!n) {
    bool erreur = false;
    vek_erreur_commande(std::string(debut_message) + "Phasage : plus de 2147483647 etats", erreur);
    vek_arret();
  }
  // Reading the value relies on vek_arret not returning: an empty result must not get this far.
  return *n;
}

// ---------------------------------------------------------------------------
// Zone names of the phases

std::vector<std::vector<vek_nom_32>> vek_noms_zones_phases(const vek_nom_32& nom_section,
                                                           const vek_nom_32& nom_sollicitations,
                                                           int no_etat_limite, int nb_phases) {
  vek_sollicitations* s = vek_get_pt_sollicitations(nom_section.vue(), nom_sollicitations.vue());
  vek_assert(s != nullptr, "Vek_Noms_zones_phases : Cas impossible");
  // This guard stays in scope to the end of the function because `efforts` is a reference obtained
  // from its element.
  uef_garde_pointage bloc(s->m_les_efforts_etat_limite, no_etat_limite);
  vek_efforts_etat_limite& efforts = vek_pt_efforts_etat_limite(bloc.element());
  std::vector<std::vector<vek_nom_32>> r;
  for (int k = 1; k <= nb_phases; ++k) {
    // The guard on the phase ends with the inner block, before the call below looks up the same
    // phase by its number; the count alone is kept.
    int nb_noms = 0;
    {
      uef_garde_pointage phase(efforts.m_les_phases, k);
      nb_noms = vek_pt_phase(phase.element()).m_les_noms_zones_actives.nombre();
    }
    std::vector<vek_nom_32> noms(static_cast<std::size_t>(nb_noms));
    vek_get_zones_actives_phase_sollicitation(nom_section.vue(), nom_sollicitations.vue(), no_etat_limite, k, noms);
    r.push_back(std::move(noms));
  }
  return r;
}

// ---------------------------------------------------------------------------
// The tree

vek_arbre_etats::vek_arbre_etats(int nb_zones_section, std::vector<std::vector<vek_nom_32>> noms_zones_par_phase,
                                 int decalage)
    : m_decalage(decalage), m_nb_phases(static_cast<int>(noms_zones_par_phase.size())) {
  // A negative zone count is raised to 0 first, as its conversion to an unsigned size would give a
  // huge height.
  std::size_t hauteur = static_cast<std::size_t>(std::max(nb_zones_section, 0));
  for (const std::vector<vek_nom_32>& noms : noms_zones_par_phase) hauteur = std::max(hauteur, noms.size());
  m_hauteur = static_cast<int>(hauteur);
  // One column more than there are phases: column 0 stays blank for the root. With 2 phases and a
  // height of 3 this makes 9 names, phase 2 starting at index 6. Shorter lists leave their
  // column's tail blank, which readers take as the end of the list.
  m_colonnes.assign(hauteur * (noms_zones_par_phase.size() + 1), vek_nom_32());
  for (std::size_t k = 0; k < noms_zones_par_phase.size(); ++k)
    std::copy(noms_zones_par_phase[k].begin(), noms_zones_par_phase[k].end(),
              m_colonnes.begin() + static_cast<std::ptrdiff_t>((k + 1) * hauteur));
}

// Shifts the current range to the fathers and opens an empty current range after it. If phase 1
// made states 1 and 2, phase 2 gets fathers 1 to 2 and its first state will be 3. A phase that
// made no state leaves an empty father range, so the next phase cannot open any state either.
void vek_arbre_etats::commencer_phase(int k) {
  vek_assert(k == m_phase + 1 && k <= m_nb_phases, "Vek_Arbre_etats : Cas impossible phase");
  m_phase = k;
  m_premier_pere = m_premier_courant;
  m_dernier_pere = m_dernier_courant;
  m_premier_courant = m_dernier_courant + 1;
}

// The root is admitted for data that has an entry or a column for state 0; the vectors indexed by
// s - 1 have none, so their readers refuse it.
void vek_arbre_etats::verifier_etat(int s, bool racine_admise) const {
  vek_assert(s >= (racine_admise ? 0 : 1) && s <= nombre_etats(), "Vek_Arbre_etats : Cas impossible etat");
}

// The callback is expected to call creer_etat, which moves the end of the current range but not
// the father range, so the loop bounds hold during the walk.
bool vek_arbre_etats::parcourir_phase(
    int k, const std::vector<vek_effort>& les_efforts_permanents, std::string_view ligne_avant,
    const std::function<bool(int, const vek_effort&, const std::vector<std::string>*)>& nouvel_etat) {
  commencer_phase(k);
  for (int p = m_premier_pere; p <= m_dernier_pere; ++p) {
    const std::vector<std::string> rappels = rappeler_suite_etats(p, ligne_avant);
    // The pointer refers to a local of this turn of the loop, so the callback must copy the lines
    // if it needs them after it returns.
    const std::vector<std::string>* commentaires = p >= 1 ? &rappels : nullptr;
    for (const vek_effort& effort : les_efforts_permanents)
      if (!nouvel_etat(p, effort, commentaires)) return false;
  }
  return true;
}

int vek_arbre_etats::creer_etat(int pere, const vek_triplet& efforts, std::string_view titre) {
  // The father is a state of the phase before (the root in phase 1).
  vek_assert(m_phase >= 1 && pere >= m_premier_pere && pere <= m_dernier_pere,
             "Vek_Arbre_etats : Cas impossible pere");
  // Keeps the store number, not just the tree number, within int: with an offset of 2147483640 the
  // seventh state takes 2147483647 and an eighth is refused.
  vek_assert(nombre_etats() < loc_plus_grand_etat - m_decalage, "Vek_Arbre_etats : Cas impossible numero");
  // `f` points into the vector that grows below. The sum is computed before push_back can
  // reallocate, and `f` must not be read after that.
  const vek_triplet& f = m_efforts[static_cast<std::size_t>(pere)];
  // The five vectors must grow together. From this line on nombre_etats() counts the new state,
  // which is why it gives the returned number at the end.
  m_peres.push_back(pere);
  m_phases.push_back(m_phase);
  m_efforts.push_back(vek_somme_triplets(f, efforts));
  m_titres.emplace_back(titre);
  m_crees.push_back(0);
  m_dernier_courant = nombre_etats();
  return m_dernier_courant;
}

int vek_arbre_etats::pere(int s) const {
  verifier_etat(s, false);
  return m_peres[static_cast<std::size_t>(s - 1)];
}

// The reference lasts until the next creer_etat, which may reallocate the vector; the same holds
// for titre.
const vek_triplet& vek_arbre_etats::efforts(int s) const {
  verifier_etat(s, true);
  return m_efforts[static_cast<std::size_t>(s)];
}

const vek_titre_etat& vek_arbre_etats::titre(int s) const {
  verifier_etat(s, true);
  return m_titres[static_cast<std::size_t>(s)];
}

// The span covers the full height of the column, blanks included. The columns do not change after
// construction, so creating states leaves it valid.
std::span<const vek_nom_32> vek_arbre_etats::noms_zones(int s) const {
  verifier_etat(s, true);
  const std::size_t phase = s == 0 ? 0 : static_cast<std::size_t>(m_phases[static_cast<std::size_t>(s - 1)]);
  return std::span<const vek_nom_32>(m_colonnes).subspan(phase * static_cast<std::size_t>(m_hauteur),
                                                          static_cast<std::size_t>(m_hauteur));
}

std::string vek_arbre_etats::texte_noms_zones(int s) const {
  std::string les_noms = " ";
  for (const vek_nom_32& nom : noms_zones(s)) {
    // The first blank name is the start of the column's padding.
    if (nom.est_blanc()) break;
    // Stripping the trailing blank first lets the initial " " serve as an empty start: " " becomes
    // " A", then " A B".
    les_noms = std::string(sans_blancs_fin(les_noms)) + " " + std::string(nom.trim());
  }
  return les_noms;
}

bool vek_arbre_etats::sans_zone_commune(int s, int p) const {
  return vek_intersection_vide_zones_phase(noms_zones(s), noms_zones(p));
}

// A father has a smaller number than its children, so the climb ends at the root. With fathers 0,
// 0, 1, 1, 2 the chain of state 5 is 2, 5; an offset of 10 turns it into 12, 15 in
// suite_etats_sc2.
std::vector<int> vek_arbre_etats::suite_etats(int p) const {
  verifier_etat(p, false);
  return vek_suite_etats(m_peres, p);
}

std::vector<int> vek_arbre_etats::suite_etats_sc2(int p) const {
  std::vector<int> suite = suite_etats(p);
  for (int& s : suite) s = numero_sc2(s);
  return suite;
}

vek_etat_permanent_diagramme vek_arbre_etats::etat_diagramme(int s) const {
  // The rank is counted from the first state of the current phase, so this must be called before
  // the next commencer_phase. If the phase began at state 3, state 5 has rank 3.
  vek_assert(s >= m_premier_courant && s <= m_dernier_courant, "Vek_Arbre_etats : Cas impossible etat");
  vek_etat_permanent_diagramme etat{.numero = s - m_premier_courant + 1, .titre = {}};
  // The separator depends on the text so far being empty, so blank titles at the head of the chain
  // leave no leading " / ".
  for (int c : suite_etats(s)) etat.titre += (etat.titre.empty() ? "" : " / ") + std::string(titre(c).trim());
  return etat;
}

std::vector<std::string> vek_arbre_etats::rappeler_suite_etats(int p, std::string_view ligne_avant) const {
  std::vector<std::string> lignes;
  // The root returns before `ligne_avant` is written, so phase 1 prints no stray line.
  if (p == 0) return lignes;
  loc_console(ligne_avant);
  for (int s : suite_etats(p)) {
    const std::string texte = " ===> Rappel etat : " + std::string(titre(s).trim());
    loc_console(texte);
    // The prefix takes 20 characters, so a title longer than 140 is cut in the returned line,
    // while the console shows it whole.
    lignes.push_back(texte.substr(0, vek_par_lg_titre_etat));
  }
  return lignes;
}

vek_triplet vek_arbre_etats::activer_zones_etat(const vek_nom_32& nom_section, int s, const vek_triplet& efforts_propres,
                                                bool remanence_deformations) const {
  const int p = pere(s);
  const std::string les_noms = texte_noms_zones(s);
  vek_desactiver_section(nom_section);
  // A phase-1 state has the root as father and takes this branch, which keeps p = 0 away from
  // suite_etats_sc2 below, where it would fail the assertion.
  if (sans_zone_commune(s, p)) {
    vek_ecrire_activation_zones(false, les_noms);
    vek_activer_recursivement_zones_phase(nom_section, false, noms_zones(s), std::nullopt, true);
    // Nothing is carried from the father here, so its force is left out: for N of 0.5 on the
    // father and 0.2 on s, this branch returns 0.2 and the other 0.7.
    return efforts_propres;
  }
  vek_ecrire_activation_zones(remanence_deformations, les_noms);
  // The chain stops at the father because s gets its strain plane, and its place in the store,
  // after its equilibrium. The ancestors must already be stored.
  vek_completer_etats_zones_phase(nom_section, noms_zones(s), suite_etats_sc2(p));
  return efforts(s);
}

void vek_arbre_etats::marquer_cree(int s) {
  verifier_etat(s, false);
  m_crees[static_cast<std::size_t>(s - 1)] = 1;
}

bool vek_arbre_etats::est_cree(int s) const {
  verifier_etat(s, false);
  return m_crees[static_cast<std::size_t>(s - 1)] != 0;
}

void vek_arbre_etats::stocker_etat(int num_section_sc2, int s, const vek_triplet& deform_section) {
  // A state number of the tree, not stored yet (and removed at the end):
  // nothing to refuse, as in the removal below.
  sc2_ier ier{};
  sc2_creer_etat(num_section_sc2, numero_sc2(s), deform_section, ier);
  // The mark is what lets supprimer_etats_crees find this state again.
  marquer_cree(s);
}

void vek_arbre_etats::supprimer_etats_crees(int num_section_sc2) {
  for (int s = 1; s <= nombre_etats(); ++s) {
    if (!est_cree(s)) continue;
    sc2_ier ier{};
    sc2_supprimer_etat(num_section_sc2, numero_sc2(s), ier);
    // Clearing the mark makes a second call do nothing for this state. The state stays in the tree
    // with its number, father and forces.
    m_crees[static_cast<std::size_t>(s - 1)] = 0;
  }
}

// ---------------------------------------------------------------------------
// Console lines of the walk

void vek_ecrire_phase(const chaine<vek_par_lg_titre>& titre_phase, std::string_view ligne_avant, bool titre_note) {
  loc_console(ligne_avant);
  loc_console(" Phase : ", titre_phase.trim());
  // The note receives the full-width title, the console the trimmed one.
  if (titre_note) utl_02_ecrire_titre("Phase : " + titre_phase.str(), 3);
}

void vek_ecrire_nouvel_etat(std::string_view titre, std::string_view ligne_avant) {
  loc_console(ligne_avant);
  loc_console(" ===> Nouvel etat : ", sans_blancs_fin(titre));
}

void vek_ecrire_activation_zones(bool remanence_deformations, std::string_view texte_noms_zones) {
  loc_console(remanence_deformations ? " ===> Activation des zones avec remanence des deformations: "
                                     : " ===> Activation des zones sans remanence des deformations: ",
              texte_noms_zones);
}

void vek_ecrire_efforts_phase(const vek_triplet& efforts) {
  // Written without loc_console, which joins two texts at most; the triplet is in the order N, My,
  // Mz.
  plt_ecrire(plt_unite_console, (fmt_libre() << " ===> Efforts N : " << vek_chaine_numerique_double(efforts[0]).vue()
                                             << " My : " << vek_chaine_numerique_double(efforts[1]).vue() << " Mz : "
                                             << vek_chaine_numerique_double(efforts[2]).vue())
                                    .texte());
}

void vek_ecrire_charge_q(std::string_view titre, std::string_view ligne_avant) {
  loc_console(ligne_avant);
  loc_console(" ===> Charge  Q : ", sans_blancs_fin(titre));
}
