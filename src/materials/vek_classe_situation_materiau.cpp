// Design situations: their limit states, the refusal of their laws, lookups
// in a list of situations, the conversions between situation labels and
// types, and the default and user load factors. Calls the limit-state class,
// the containers, the store's error stack and law read-back, the units and
// the reader's command errors and stops.
#include "materials/vek_classe_situation_materiau.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "mechanics/store/sc2_sections.hpp"

#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"

// A recorded law refusal is copied with the rest, so a situation refused before it is appended to
// a material can still report the refusal from the stored copy. Each copy owns its own limit
// states.
vek_situation_materiau::vek_situation_materiau(const vek_situation_materiau& o)
    : uef_vector_element(o),
      m_titre_materiau(o.m_titre_materiau),
      m_nom_materiau(o.m_nom_materiau),
      m_numero_materiau_sc2(o.m_numero_materiau_sc2),
      m_titre_situation(o.m_titre_situation),
      m_label_situation(o.m_label_situation),
      m_type_situation_projet(o.m_type_situation_projet),
      m_numero_ordre_situation(o.m_numero_ordre_situation),
      m_refus_loi(o.m_refus_loi) {
  m_les_etats_limites.transferer(o.m_les_etats_limites);
}

vek_situation_materiau& vek_situation_materiau::operator=(const vek_situation_materiau& o) {
  // Assigning a situation to itself must leave before the list of limit states is passed to
  // itself.
  if (this == &o) return *this;
  uef_vector_element::operator=(o);
  m_titre_materiau = o.m_titre_materiau;
  m_nom_materiau = o.m_nom_materiau;
  m_numero_materiau_sc2 = o.m_numero_materiau_sc2;
  m_titre_situation = o.m_titre_situation;
  m_label_situation = o.m_label_situation;
  m_type_situation_projet = o.m_type_situation_projet;
  m_numero_ordre_situation = o.m_numero_ordre_situation;
  m_les_etats_limites.transferer(o.m_les_etats_limites);
  m_refus_loi = o.m_refus_loi;
  return *this;
}

// Builds the limit state completely before appending it, so a label outside the table stops the
// run with the list unchanged. The number handed back is the one under which the store is to know
// the law. With situation type 3 and "ELS_QP" (type 4) it is 3004; limit-state types stay far
// below 1000, so two valid pairs cannot share a number.
void vek_situation_materiau::ajouter_etat_limite(int& no_etat_limite_sc2, std::string_view label_etat_limite) {
  vek_etat_limite e;
  e.m_label_etat_limite = label_etat_limite;
  e.m_type_etat_limite = vek_conversion_en_type_etat_limite(e.m_label_etat_limite.vue());
  // An unset situation type would overflow: the sum wraps as the machine does.
  e.m_numero_etat_limite_sc2 = static_cast<int>(static_cast<std::uint32_t>(e.m_type_etat_limite) +
                                                1000u * static_cast<std::uint32_t>(get_type_situation_projet()));
  m_les_etats_limites.ajouter(e);
  no_etat_limite_sc2 = e.m_numero_etat_limite_sc2;
}

// The numbers come back in the fixed order gross, net, homogenised. Every call appends three more
// limit states, and lookups by label return the first match, so a second call on one situation
// would add entries that those lookups do not reach.
std::array<int, 3> vek_situation_materiau::ajouter_etats_limites_meca() {
  std::array<int, 3> numeros{};
  ajouter_etat_limite(numeros[0], "MECA_BRUT");
  ajouter_etat_limite(numeros[1], "MECA_NET");
  ajouter_etat_limite(numeros[2], "MECA_HOMOGENEISE");
  return numeros;
}

// The two operating situations and construction share the durable law, while accident and
// earthquake share the accidental one. The caller supplies the stop message, so that the stop can
// identify the place that asked. The view refers to a string literal and stays valid after the
// return.
std::string_view vek_situation_materiau::label_loi_elu(std::string_view message) const {
  switch (get_type_situation_projet()) {
    case vek_par_situation_exploitation_service:
    case vek_par_situation_exploitation_infinie:
    case vek_par_situation_construction:
      return "ELU_DURABLE";
    case vek_par_situation_accident:
    case vek_par_situation_seisme:
      return "ELU_ACCIDENT";
    default:
      vek_assert(false, message);
      return {};
  }
}

std::string vek_designation_situation(const vek_situation_materiau& situation) {
  return "materiau " + std::string(situation.get_nom_materiau().trim()) + ", situation " +
         std::string(situation.get_label_situation().trim());
}

namespace {

// Whether every interval start, coefficient and bound of the law is finite.
bool loc_loi_finie(int no_materiau, int no_etat_limite) {
  sc2_ier ier{};
  int nbre_interv = 0;
  int degre_loi = 0;
  sc2_lire_dims_loi(no_materiau, no_etat_limite, nbre_interv, degre_loi, ier);
  // A law whose dimensions cannot be read leaves nothing to examine; true then means that no
  // non-finite value was found, and the caller records no refusal. The same convention applies
  // after the two other reads.
  if (ier[0] != 0) return true;
  std::vector<double> epsilons(static_cast<std::size_t>(nbre_interv));
  // The dimensions must be read before these arrays are sized. A polynomial of degree d has d + 1
  // coefficients, so a law of degree 2 over 2 intervals takes 3 rows by 2 columns.
  sc2_matrice coeffs(degre_loi + 1, nbre_interv);
  sc2_lire_tabs_loi(no_materiau, no_etat_limite, epsilons, coeffs, ier);
  double epsilon_min = 0.0;
  double epsilon_max = 0.0;
  // The bounds are read only if the tables were, so an error code from the tables is not
  // overwritten and the next test covers both reads.
  if (ier[0] == 0) sc2_lire_bornes_loi(no_materiau, no_etat_limite, epsilon_min, epsilon_max, ier);
  if (ier[0] != 0) return true;
  const auto fini = [](double v) { return std::isfinite(v); };
  bool finie = std::all_of(epsilons.begin(), epsilons.end(), fini) && fini(epsilon_min) && fini(epsilon_max);
  // The coefficient is the row and the interval the column, both counted from 0. The inner bound
  // is inclusive because the degree itself has a coefficient.
  for (int i = 0; i < nbre_interv; ++i)
    for (int j = 0; j <= degre_loi; ++j) finie = finie && fini(coeffs(j, i));
  return finie;
}

}  // namespace

// Meant to follow the creation of a law in the store, with the error code and error report of that
// creation. A refused law records three lines, an accepted law with a non-finite value records
// two, and a sound law leaves the record as it was. A new refusal replaces an earlier one here,
// whereas refuser_loi keeps the first.
void vek_situation_materiau::noter_loi_magasin(int no_materiau, int no_etat_limite, std::string_view label_etat_limite,
                                               const std::array<int, 2>& ier, const sc2_err_retour_appelant& retour) {
  // The heading reads, for example, "Loi refusee (materiau B35, situation X, etat limite ELS_QP)";
  // the trailing blanks of the label are cut so that the parenthesis closes right after it.
  const std::string loi = "Loi refusee (" + vek_designation_situation(*this) + ", etat limite " +
                          std::string(sans_blancs_fin(label_etat_limite)) + ")";
  if (ier[0] != 0) {
    // The store's report, as its stop would have written it.
    const std::array<std::string, 2> lignes = retour.lignes();
    m_refus_loi = {loi, lignes[0], lignes[1]};
    // A refused law is not read back: the store's own report already says why.
    return;
  }
  // The read-back's own refusals come back here instead of stopping the run.
  sc2_err_retour_appelant lecture;
  // An accepted law can still hold an infinity or a NaN, which is why its values are read back and
  // tested after a successful creation.
  if (!loc_loi_finie(no_materiau, no_etat_limite)) m_refus_loi = {loi, " Valeurs de la loi non finies"};
}

void vek_situation_materiau::refuser_loi(std::string_view raison) {
  // Only the first reason is kept, so a later consequence does not hide the original cause.
  if (!loi_refusee()) m_refus_loi = {std::string(raison) + " (" + vek_designation_situation(*this) + ")"};
}

void vek_situation_materiau::signaler_refus_loi(bool& erco) const {
  // The lines go out in the order recorded, heading first. Without a refusal the loop does not run
  // and the flag keeps the caller's value.
  for (const std::string& ligne : m_refus_loi) vek_erreur_commande(ligne, erco);
}

bool vek_situation_materiau::existe_etat_limite(std::string_view label) const {
  // Number 0 is what the lookup gives for a label it does not find, so it serves as the mark of
  // absence.
  return get_etat_limite(m_les_etats_limites, label).m_numero_etat_limite_sc2 != 0;
}

// Same lookup as existe_etat_limite, but an absent label stops the run. Where absence is a normal
// case, ask existe_etat_limite first.
int vek_situation_materiau::get_numero_etat_limite_sc2(std::string_view label) const {
  const int numero = get_etat_limite(m_les_etats_limites, label).m_numero_etat_limite_sc2;
  vek_assert(numero != 0, "Get_Numero_etat_limite_SC2 : Cas impossible");
  return numero;
}

// The argument is the position in the list, counted from 1, and not the store number such as 3004.
vek_etat_limite vek_situation_materiau::get_etat_limite_situation(int numero) const {
  return vek_cp_etat_limite(*m_les_etats_limites.copier(numero));
}

namespace {

constexpr vek_combinaison_els loc_qp = {0, "ELS_QP", "ELS_QP_NF"};
constexpr vek_combinaison_els loc_fre = {1, "ELS_FRE", "ELS_FRE_NF"};
constexpr vek_combinaison_els loc_car = {2, "ELS_CAR", "ELS_CAR_NF"};
constexpr std::array<vek_combinaison_els, 3> loc_combinaisons_exploitation = {loc_qp, loc_fre, loc_car};
// Construction has no frequent combination, yet the characteristic one keeps its index 2. The
// position in this list therefore differs from the index: the second entry carries 2, not 1.
constexpr std::array<vek_combinaison_els, 2> loc_combinaisons_construction = {loc_qp, loc_car};

}  // namespace

// The span refers to constant tables of this file, so it stays valid after the return. Accident
// and earthquake have no service combinations and end in the stop, under the caller's message.
std::span<const vek_combinaison_els> vek_combinaisons_els(int type_situation, std::string_view message) {
  if (type_situation == vek_par_situation_exploitation_service ||
      type_situation == vek_par_situation_exploitation_infinie)
    return loc_combinaisons_exploitation;
  if (type_situation == vek_par_situation_construction) return loc_combinaisons_construction;
  vek_assert(false, message);
  return {};
}

vek_situation_materiau& vek_pt_situation_materiau(uef_vector_element& vector_element) {
  auto* s = dynamic_cast<vek_situation_materiau*>(&vector_element);
  vek_assert(s != nullptr, "Vek_Pt_Situation_materiau : Cas impossible");
  return *s;
}

vek_situation_materiau* vek_pt_situation_materiau_label(uef_vector& vecteur_situations,
                                                        std::string_view label_situation) {
  const chaine<vek_par_lg_nom> label = label_situation;
  for (int i = 1; i <= vecteur_situations.nombre(); ++i) {
    uef_garde_pointage g(vecteur_situations, i);
    vek_situation_materiau& s = vek_pt_situation_materiau(g.element());
    // The pointer refers to the situation inside the list and is used after the guard has gone, so
    // it is valid only while the list keeps that element.
    if (s.get_label_situation().vue() == label.vue()) return &s;
  }
  return nullptr;
}

int vek_conversion_en_type_situation(std::string_view label_situation) {
  const chaine<vek_par_lg_nom> label = label_situation;
  for (int t = 1; t <= vek_par_nb_situations; ++t)
    if (label.vue() == chaine<vek_par_lg_nom>(vek_par_labels_situations[t - 1]).vue()) return t;
  // The label received is written to the console before the stop, whose fixed message does not
  // contain it.
  plt_ecrire(plt_unite_console, (fmt_libre() << "label_situation: " << label_situation).texte());
  vek_assert(false, " Vek_Conversion_en_type_situation : Cas impossible");
  return vek_par_integer_non_renseigne;
}

chaine<vek_par_lg_nom> vek_conversion_en_label_situation(int type_situation) {
  // The range is tested before the subtraction below, which would otherwise turn type 0 into a
  // huge unsigned index.
  if (type_situation < 1 || type_situation > vek_par_nb_situations) {
    vek_assert(false, "Vek_Conversion_en_label_situation : Cas impossible");
    return {};
  }
  return chaine<vek_par_lg_nom>(vek_par_labels_situations[static_cast<std::size_t>(type_situation - 1)]);
}

// ---- Load factors

namespace {

// The six factors of one row of the default table, as single-precision
// constants: G1, G2, P1, P2, Q1, Q2.
struct loc_facteurs_defaut {
  float g1, g2, p1, p2, q1, q2;
};
// These constants are single precision and are widened only on return: 1.05f becomes about
// 1.04999995 as a double. Writing them as double literals would slightly change the weighted
// efforts.
constexpr loc_facteurs_defaut loc_facteurs_els = {1.05f, 0.95f, 1.1f, 0.9f, 1.0f, 0.0f};
constexpr loc_facteurs_defaut loc_facteurs_elu_accident = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f};
constexpr loc_facteurs_defaut loc_facteurs_elu_durable = {1.4175f, 0.95f, 1.0f, 1.0f, 1.35f, 0.0f};

// Family (1 "G", 2 "P", 3 "Q") and digit (1, 2) of an effort label; (0, 0)
// for another label.
std::array<int, 2> loc_famille_indice(std::string_view label_effort) {
  constexpr std::array<std::string_view, 6> labels = {"G1", "G2", "P1", "P2", "Q1", "Q2"};
  // The labels are ordered by family and then by digit, so the position gives both. "P2" is at
  // position 3: 3 / 2 + 1 = 2 for the family and 3 % 2 + 1 = 2 for the digit. The comparison is
  // exact, so a padded or lower-case label gives (0, 0).
  for (int i = 0; i < 6; ++i)
    if (label_effort == labels[static_cast<std::size_t>(i)]) return {i / 2 + 1, i % 2 + 1};
  return {0, 0};
}

}  // namespace

// Fills every cell with the unset value rather than zero, because 0 is a real factor (the default
// for Q2) and must stay distinct from a factor that was not given.
vek_ponderations_gpq12 vek_ponderations_non_renseignees() {
  vek_ponderations_gpq12 t;
  for (auto& s : t)
    for (auto& e : s)
      for (auto& f : e) f.fill(vek_par_double_non_renseigne);
  return t;
}

double vek_get_ponderation_efforts_defaut(std::string_view label_etat_limite, std::string_view label_situation,
                                          std::string_view label_effort) {
  vek_assert(label_effort.size() == 2, "Vek_Get_ponderation_efforts_defaut : cas impossible 0");
  // The result is dropped on purpose: the call only stops the run on an unknown situation label.
  // The default factors depend on the limit state alone.
  vek_conversion_en_type_situation(label_situation);
  const int type_etat = vek_conversion_en_type_etat_limite(label_etat_limite);
  const loc_facteurs_defaut* f = nullptr;
  switch (type_etat) {
    case vek_par_etat_limite_els_car:
    case vek_par_etat_limite_els_car_nf:
    case vek_par_etat_limite_els_fre:
    case vek_par_etat_limite_els_fre_nf:
    case vek_par_etat_limite_els_qp:
    case vek_par_etat_limite_els_qp_nf:
      f = &loc_facteurs_els;
      break;
    case vek_par_etat_limite_elu_accident:
      f = &loc_facteurs_elu_accident;
      break;
    case vek_par_etat_limite_elu_durable:
      f = &loc_facteurs_elu_durable;
      break;
    // The three MECA limit states are valid labels but have no default factors, so they arrive
    // here and stop the run.
    default: {
      const chaine<vek_par_lg_nom> label = label_etat_limite;
      plt_ecrire(plt_unite_console, (fmt_libre() << "label_etat_limite: " << label.vue()).texte());
      vek_assert(false, " Vek_Get_ponderation_efforts_defaut : Cas impossible 2");
      return 0;
    }
  }
  const std::array<float, 6> valeurs = {f->g1, f->g2, f->p1, f->p2, f->q1, f->q2};
  const auto [famille, indice] = loc_famille_indice(label_effort);
  if (famille == 0) {
    plt_ecrire(plt_unite_console, (fmt_libre() << "label_effort: " << label_effort).texte());
    vek_assert(false, " Vek_Get_ponderation_efforts_defaut : Cas impossible 3");
    return 0;
  }
  // Rebuilds the position from family and digit: "P2" gives 2 * (2 - 1) + 2 - 1 = 3, which is 0.9
  // for the service limit states.
  return static_cast<double>(valeurs[static_cast<std::size_t>(2 * (famille - 1) + indice - 1)]);
}

// Reads the user's factor as stored, without falling back on the default table. An entry that was
// not given comes back as the unset value, so the caller has to test for it before multiplying.
// Unlike the default lookup, the MECA limit states are accepted here.
double vek_get_ponderation_efforts_surcharges(const vek_ponderations_gpq12& ponderation_gpq12,
                                              std::string_view label_etat_limite, std::string_view label_situation,
                                              std::string_view label_effort) {
  vek_assert(label_effort.size() == 2, "Vek_Get_ponderation_efforts_surcharges : cas impossible 0");
  const int type_situation = vek_conversion_en_type_situation(label_situation);
  const int type_etat = vek_conversion_en_type_etat_limite(label_etat_limite);
  const auto [famille, indice] = loc_famille_indice(label_effort);
  if (famille == 0) {
    plt_ecrire(plt_unite_console, (fmt_libre() << "label_effort: " << label_effort).texte());
    vek_assert(false, " Vek_Get_ponderation_efforts_surcharges : Cas impossible 2");
    return 0;
  }
  // Types, family and digit all count from 1 and the table from 0. Situation type 1, "ELS_QP"
  // (type 4) and "Q1" (family 3, digit 1) read cell [0][3][2][0].
  return ponderation_gpq12[static_cast<std::size_t>(type_situation - 1)][static_cast<std::size_t>(type_etat - 1)]
                          [static_cast<std::size_t>(famille - 1)][static_cast<std::size_t>(indice - 1)];
}
