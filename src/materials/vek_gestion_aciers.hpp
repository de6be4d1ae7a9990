// What the three steels (reinforcing, prestressing, structural) share: the
// base of their design situations with the coefficients every steel has and
// the family of builders of their laws, the reading scheme of their "MATE",
// "SITU" and "PARA" blocks, the factory of a default situation and the
// listing lines of a situation. Calls the material and situation classes,
// the steels' engineering (vek_aciers_ec), the store's law builders, the
// reader, the law listing and the note writer.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "containers/uef_utilit.hpp"
#include "materials/vek_classe_materiau.hpp"
#include "materials/vek_classe_situation_materiau.hpp"
#include "materials/vek_lecture_blocs.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

// What differs in one steel's law family: the hole type of its serviceability
// and ultimate laws, whether it has uncracked and plateau serviceability laws,
// and the stop messages of its builders (an unexpected law or situation type).
struct vek_famille_lois_acier {
  int type_trou;
  bool lois_non_fissurees;
  bool lois_plateau_els;
  std::string_view arret_dispatcher_els;
  std::string_view arret_lineaires_els;
  std::string_view arret_non_fissurees_els;
  std::string_view arret_plateau_els;
  std::string_view arret_dispatcher_elu;
  std::string_view arret_bilineaires_elu;
  std::string_view arret_plastique_parfait_elu;
};

// A design situation of a steel: the law types chosen for the serviceability
// (ELS) and ultimate (ELU) limit states, the stress limits of the three ELS
// combinations (positive magnitudes, MPa), the partial factor, the elastic
// modulus and the parameters of the bilinear ultimate law; every real starts
// not given. Each kind adds its own data and binds the hooks below.
//
// The law family is written once here under the reinforcing steel's names:
// the prestressing and structural steels' members of the family
// (`creer_lois_precontrainte_els_ec`, `creer_lois_acier_charpente_els_ec` ...)
// are these operations run with their kind's hooks (work in compression,
// yield stress, mechanical laws, perfectly plastic ultimate law) and family
// (hole type, stop messages).
class vek_situation_acier : public vek_situation_materiau {
 public:
  int m_type_loi_els = vek_par_type_loi_lineaire;
  int m_type_loi_elu = vek_par_type_loi_plastique_parfaite;
  double m_sigma_lim_traction_els_car = vek_par_double_non_renseigne;
  double m_sigma_lim_compression_els_car = vek_par_double_non_renseigne;
  double m_sigma_lim_traction_els_qp = vek_par_double_non_renseigne;
  double m_sigma_lim_compression_els_qp = vek_par_double_non_renseigne;
  double m_sigma_lim_traction_els_fre = vek_par_double_non_renseigne;
  double m_sigma_lim_compression_els_fre = vek_par_double_non_renseigne;
  double m_coefficient_partiel_elu = vek_par_double_non_renseigne;
  double m_module_elasticite = vek_par_double_non_renseigne;
  double m_coefficient_contrainte_ult_bil_elu = vek_par_double_non_renseigne;  // ultimate / yield stress
  double m_coefficient_deformation_adm_bil_elu = vek_par_double_non_renseigne;  // admissible / ultimate strain
  double m_epsilon_rupture_bil_elu = vek_par_double_non_renseigne;

  // ---- Hooks of the kind

  // The owning material (of the kind's class), kept as a plain back pointer.
  virtual void set_pt_materiau(vek_materiau& materiau) = 0;
  virtual vek_materiau& get_materiau() const = 0;
  // The yield stress the laws and the "PARA" coefficients take: fyk, fp0,1k or fy, MPa.
  virtual double limite_elasticite_garantie() const = 0;
  // Whether the steel carries compression (else its ELS and ELU laws are zero there).
  virtual bool travail_en_compression() const = 0;
  virtual const vek_famille_lois_acier& famille_lois() const = 0;
  // The defaults that the situation type implies (the situation's type and
  // material are set): crack widths and coefficients.
  virtual void fixer_coefficients_defaut() = 0;
  // The serviceability limits capped by the kind's own criteria, whatever
  // set them (defaults or "PARA") and whatever order the situation block gave
  // them in, when the laws are made from them: a limit given never lifts the
  // cap. Only the reinforcing steel has such criteria (fatigue, crack
  // widths).
  virtual void plafonner_limites_els() {}
  // The three mechanical laws (gross, net, homogenised) under those numbers.
  virtual void creer_lois_meca(int no_materiau_zone, std::span<const int> numeros) = 0;
  // The perfectly plastic ultimate set: its one law, labelled by `label_loi_elu`.
  virtual void creer_lois_acier_plastique_parfait_ec_elu(int no_materiau_zone) = 0;

  // ---- Laws of the situation (each limit state registered, then its law created)

  // Hole type of the kind's ELS and ELU laws.
  int type_trou_lois() const { return famille_lois().type_trou; }

  // The mechanical and serviceability laws (situations 1 to 3), from the
  // limits capped first (plafonner_limites_els).
  void creer_lois_acier_els_ec();
  // The ultimate law.
  void creer_lois_acier_elu_ec();
  void creer_lois_acier_lineaires_ec_els(int no_materiau_zone);
  void creer_lois_acier_lineaires_ec_els_non_fissuree(int no_materiau_zone);
  void creer_lois_acier_bilineaires_ec_els(int no_materiau_zone);
  void creer_lois_acier_bilineaires_ec_elu(int no_materiau_zone);
  void creer_loi_acier_lineaire_ec_els(int no_materiau_zone, double module_elasticite, double sigma_lim_traction,
                                       double sigma_lim_compression, bool travail_en_compression,
                                       std::string_view label_loi);
  void creer_loi_acier_plastique_parfaite_ec_els(int no_materiau_zone, double limite_elasticite_garantie,
                                                 double module_elasticite, double sigma_lim_traction,
                                                 double sigma_lim_compression, double coefficient_partiel,
                                                 bool travail_en_compression, std::string_view label_loi);
  void creer_loi_acier_bilineaire_ec_elu(int no_materiau_zone, double limite_elasticite_garantie,
                                         double module_elasticite, double epsilon_rupture,
                                         double coefficient_contrainte_ultime,
                                         double coefficient_deformation_admissible, double coefficient_partiel,
                                         bool travail_en_compression, std::string_view label_loi);

 protected:
  // The linear serviceability laws of the situation type's combinations, the
  // cracked ones or the uncracked ones (`label` of each combination), or the
  // stop `message` on a type without them.
  void creer_lois_acier_lineaires_els(int no_materiau_zone, std::string_view message,
                                      std::string_view vek_combinaison_els::* label);
  // The elastic-plateau law (vek_loi_acier_plateau) under a new limit state
  // `label_loi`: the serviceability plateau law, bounded by the limits given,
  // and the prestressing steel's perfectly plastic ultimate law, unbounded.
  void creer_loi_acier_plateau(int no_materiau_zone, double limite_elasticite_garantie, double module_elasticite,
                               double coefficient_partiel, bool limites, double sigma_lim_traction,
                               double sigma_lim_compression, bool travail_en_compression, std::string_view label_loi);

  vek_situation_acier() = default;
  vek_situation_acier(const vek_situation_acier&) = default;
  vek_situation_acier& operator=(const vek_situation_acier&) = default;
};

// A steel situation class bound to its material class: the back pointer to
// the owning material, given by `set_pt_materiau`, where a material of another
// class stops the run with the kind's message `Situation::arret_materiau`.
template <class Situation, class Materiau>
class vek_situation_acier_de : public uef_element_copiable<Situation, vek_situation_acier> {
 public:
  Materiau* m_pt_materiau = nullptr;  // the owning material (not owned)

  void set_pt_materiau(vek_materiau& materiau) override {
    m_pt_materiau = dynamic_cast<Materiau*>(&materiau);
    vek_assert(m_pt_materiau != nullptr, Situation::arret_materiau);
  }
  vek_materiau& get_materiau() const override { return *m_pt_materiau; }
};

// The element as a steel situation; any other class stops the run.
vek_situation_acier& vek_pt_situation_acier(uef_vector_element& vector_element);

// ---------------------------------------------------------------------------
// Factory
// ---------------------------------------------------------------------------

// Appends to the material a copy of `modele` (a new situation of its kind)
// made a complete situation of the type: its material, type and defaults, the
// material's title, name and number, its order number, title and label, then
// its serviceability laws (except in situations 4 and 5) and its ultimate law.
void vek_creer_situation_acier_type(vek_materiau& materiau, const vek_situation_acier& modele, int type_situation);


// ---------------------------------------------------------------------------
// Reading scheme
// ---------------------------------------------------------------------------

// Groups of the "PARA" parameters that require one ultimate law type.
inline constexpr int vek_par_parametre_sans_groupe = 0;
inline constexpr int vek_par_parametre_plastique_parfait = 1;  // requires the perfectly plastic ELU law
inline constexpr int vek_par_parametre_bilineaire = 2;         // requires the bilinear ELU law

// What a parameter's value must be beyond >= 0 (every value): greater than 0
// (a partial factor, a modulus, a strain, the admissible strain ratio), or at
// least 1 (the ratio of the ultimate to the yield stress of the bilinear law).
enum class vek_controle_parametre_acier { positif_ou_nul, positif, au_moins_un };

// One parameter of a "PARA" block: its key (the four words after "PARA", four
// letters each, joined by "_"; "MODU" alone), the keyword named by its
// repetition error, its group, the component it sets and the check of its value.
struct vek_parametre_acier {
  std::string_view cle;
  std::string_view nom;
  int groupe;
  void (*fixer)(vek_situation_acier& situation, double valeur);
  vek_controle_parametre_acier controle = vek_controle_parametre_acier::positif_ou_nul;
};
inline constexpr std::size_t vek_par_nb_max_parametres_acier = 16;

// Setters of the parameter table: the component `composante` (a double member
// of a steel situation class) takes the value, or the value times the yield
// stress of the owning material.
template <class>
struct vek_classe_composante;
template <class C, class T>
struct vek_classe_composante<T C::*> {
  using type = C;
};
template <auto composante>
void vek_fixer_valeur(vek_situation_acier& situation, double valeur) {
  static_cast<typename vek_classe_composante<decltype(composante)>::type&>(situation).*composante = valeur;
}
template <auto composante>
void vek_fixer_coefficient(vek_situation_acier& situation, double valeur) {
  static_cast<typename vek_classe_composante<decltype(composante)>::type&>(situation).*composante =
      valeur * situation.limite_elasticite_garantie();
}

// The parts of the kinds' "PARA" tables that set the coefficients every steel
// has. The six ELS stress limits and the partial factor of each ultimate law
// (every steel, first in its table):
inline constexpr std::array<vek_parametre_acier, 8> vek_parametres_acier_communs = {{
    {"COEF_ELS _CARA_TRAC", "COEF_ELS_CARA_TRAC", vek_par_parametre_sans_groupe,
     vek_fixer_coefficient<&vek_situation_acier::m_sigma_lim_traction_els_car>},
    {"COEF_ELS _CARA_COMP", "COEF_ELS_CARA_COMP", vek_par_parametre_sans_groupe,
     vek_fixer_coefficient<&vek_situation_acier::m_sigma_lim_compression_els_car>},
    {"COEF_ELS _FREQ_TRAC", "COEF_ELS _FREQ_TRAC", vek_par_parametre_sans_groupe,
     vek_fixer_coefficient<&vek_situation_acier::m_sigma_lim_traction_els_fre>},
    {"COEF_ELS _FREQ_COMP", "COEF_ELS _FREQ_COMP", vek_par_parametre_sans_groupe,
     vek_fixer_coefficient<&vek_situation_acier::m_sigma_lim_compression_els_fre>},
    {"COEF_ELS _QUAS_TRAC", "COEF_ELS _QUAS_TRAC", vek_par_parametre_sans_groupe,
     vek_fixer_coefficient<&vek_situation_acier::m_sigma_lim_traction_els_qp>},
    {"COEF_ELS _QUAS_COMP", "COEF_ELS _QUAS_COMP", vek_par_parametre_sans_groupe,
     vek_fixer_coefficient<&vek_situation_acier::m_sigma_lim_compression_els_qp>},
    {"COEF_ELU _BILI_PART", "COEF_ELU _BILI_PART", vek_par_parametre_bilineaire,
     vek_fixer_valeur<&vek_situation_acier::m_coefficient_partiel_elu>, vek_controle_parametre_acier::positif},
    {"COEF_ELU _PARF_PART", "COEF_ELU _PARF_PART", vek_par_parametre_plastique_parfait,
     vek_fixer_valeur<&vek_situation_acier::m_coefficient_partiel_elu>, vek_controle_parametre_acier::positif},
}};
// the stress and strain ratios of the bilinear ultimate law (the reinforcing
// and prestressing steels; the structural steel takes them from fu / fy):
inline constexpr std::array<vek_parametre_acier, 2> vek_parametres_acier_rapports_bilineaires = {{
    {"COEF_ELU _BILI_CONT", "COEF_ELU _BILI_CONT", vek_par_parametre_bilineaire,
     vek_fixer_valeur<&vek_situation_acier::m_coefficient_contrainte_ult_bil_elu>,
     vek_controle_parametre_acier::au_moins_un},
    {"COEF_ELU _BILI_DEFO", "COEF_ELU _BILI_DEFO", vek_par_parametre_bilineaire,
     vek_fixer_valeur<&vek_situation_acier::m_coefficient_deformation_adm_bil_elu>,
     vek_controle_parametre_acier::positif},
}};
// the ultimate strain of the bilinear law (every steel, before its own
// parameters of the perfectly plastic law):
inline constexpr std::array<vek_parametre_acier, 1> vek_parametres_acier_rupture_bilineaire = {{
    {"DEFO_ELU _BILI_RUPT", "DEFO_ELU _BILI_RUPT", vek_par_parametre_bilineaire,
     vek_fixer_valeur<&vek_situation_acier::m_epsilon_rupture_bil_elu>, vek_controle_parametre_acier::positif},
}};
// the modulus (every steel, last in its table).
inline constexpr std::array<vek_parametre_acier, 1> vek_parametres_acier_module = {{
    {"MODU", "MODU", vek_par_parametre_sans_groupe, vek_fixer_valeur<&vek_situation_acier::m_module_elasticite>,
     vek_controle_parametre_acier::positif},
}};

// A kind's "PARA" table: its parts end to end, in the order given. Two
// entries of one key, or more entries than a situation block records, do not
// compile.
template <std::size_t... N>
consteval auto vek_joindre_parametres_acier(const std::array<vek_parametre_acier, N>&... parties) {
  std::array<vek_parametre_acier, (N + ...)> table{};
  std::size_t n = 0;
  ((std::copy(parties.begin(), parties.end(), table.begin() + static_cast<std::ptrdiff_t>(n)), n += N), ...);
  if (table.size() > vek_par_nb_max_parametres_acier) throw "vek_joindre_parametres_acier: table too long";
  for (std::size_t i = 0; i < table.size(); ++i)
    for (std::size_t j = i + 1; j < table.size(); ++j)
      if (table[i].cle == table[j].cle) throw "vek_joindre_parametres_acier: key given twice";
  return table;
}

// The differences of the kinds in their situation blocks.
struct vek_grammaire_situation_acier {
  // A type keyword checks its repetition before its position (prestressing steel).
  bool repetition_avant_position;
  // "FIN_SITU" checks the type and the title before the law types of the
  // parameters given (prestressing steel); the others check them after.
  bool type_et_titre_avant_lois;
  std::span<const vek_parametre_acier> parametres;
};

// What the reader of one situation block keeps: the block's title, the given
// markers of "ELS" and "ELU", the records of the crack widths and of the
// "PARA" parameters (in the order of the kind's table).
struct vek_bloc_situation_acier : vek_bloc_lecture {
  vek_bloc_situation_acier(vek_situation_acier& s, const vek_grammaire_situation_acier& g);
  vek_situation_acier& situation;
  const vek_grammaire_situation_acier& grammaire;
  chaine<vek_par_lg_titre> titre = vek_par_chaine_non_renseigne;
  int marqueur_els = vek_par_integer_non_renseigne;
  int marqueur_elu = vek_par_integer_non_renseigne;
  double ouverture_freq = vek_par_double_non_renseigne;
  double ouverture_quas = vek_par_double_non_renseigne;
  std::array<double, vek_par_nb_max_parametres_acier> parametres;
};
using vek_mot_situation_acier = vek_mot_clef_bloc<vek_bloc_situation_acier>;

// Handlers shared by the kinds' situation tables.
// "ACCI", "CONS", "EXPL" ("SERV" or "INFI"), "SEIS": the design situation.
void vek_lire_type_situation_acier(vek_bloc_situation_acier& bloc, bool& erco);
// "ELS": "LINE" or "BILI".
void vek_lire_loi_els_acier(vek_bloc_situation_acier& bloc, bool& erco);
// "ELU": "BILI" or "PARF".
void vek_lire_loi_elu_acier(vek_bloc_situation_acier& bloc, bool& erco);
// "PARA": the advanced coefficients, up to a word beginning "FIN_".
void vek_lire_parametres_acier(vek_bloc_situation_acier& bloc, bool& erco);
// "TITR": the situation's title.
void vek_lire_titre_situation_acier(vek_bloc_situation_acier& bloc, bool& erco);
// "FIN_": "FIN_SITU", the block's checks, then the situation's laws.
void vek_lire_fin_situation_acier(vek_bloc_situation_acier& bloc, bool& erco);

// Reads one situation block with the kind's keyword table.
template <std::size_t N>
void vek_decoder_situation_acier(vek_situation_acier& situation, const vek_grammaire_situation_acier& grammaire,
                                 const std::array<vek_mot_situation_acier, N>& mots, bool& erco) {
  vek_bloc_situation_acier bloc(situation, grammaire);
  vek_lire_bloc(bloc, mots, erco);
}

// What the reader of a steel's material block keeps: the material and the
// block's title, which its situations copy. A kind with more to keep derives
// from it.
template <class Materiau>
struct vek_bloc_materiau_acier : vek_bloc_lecture {
  explicit vek_bloc_materiau_acier(Materiau& m) : materiau(m) {}
  Materiau& materiau;
  chaine<vek_par_lg_titre> titre = vek_par_chaine_non_renseigne;
};

// "SITU" in a material block, once the kind's own checks passed: appends a
// copy of `modele`, gives it its material, the material title held by the
// reader, the material's name and number and its order number, reads its
// block and checks that no two situations of the material have one type.
void vek_lire_situation_materiau_acier(vek_materiau& materiau, const vek_situation_acier& modele,
                                       const chaine<vek_par_lg_titre>& titre_materiau, bool& erco);

// The lower bound of a strength of a steel: above 0.
inline constexpr uef_borne_option vek_resistance_acier_min = uef_borne_exclue(0);

// A numeric attribute of a material block: refused when already given, then
// read; a value <= 0 as written is the error `message`. Returns whether a
// value was taken into `valeur` (the value to compute with, above 0; into
// `opt_ecrit` as written, with what it may be off by).
bool vek_lire_resistance_acier(const chaine<vek_par_lg_mot>& mot, double& valeur, uef_ecrit* opt_ecrit,
                               std::string_view message, bool& erco);
// "TITR" of a material block: refused when already given, then read into
// the block's title and given to the material.
template <class Bloc>
void vek_lire_titre_bloc_materiau_acier(Bloc& bloc, bool& erco) {
  if (vek_lire_titre_bloc(bloc.mot.vue(), bloc.titre, erco)) bloc.materiau.set_titre_materiau(bloc.titre.vue());
}
// "FIN_" of a material block, before the kind's checks of its strengths:
// "FIN_MATE" checked, the block closed, the title required.
void vek_fermer_bloc_materiau_acier(vek_bloc_lecture& bloc, const chaine<vek_par_lg_titre>& titre, bool& erco);

// ---------------------------------------------------------------------------
// Listing
// ---------------------------------------------------------------------------

// A bullet: the label followed by the value as a number text ("(G15.5)",
// left-adjusted, or "Non renseigne").
void vek_ecrire_puce_valeur(std::string_view libelle, double valeur);
// Level-2 title "Materiau : " + name + " - " + title.
void vek_editer_titre_materiau_acier(const vek_materiau& materiau);
// Each situation of the material listed, in order.
void vek_editer_situations_acier(vek_materiau& materiau);
// Level-3 title "Situation : " + label, and the situation's bullet list opened.
void vek_editer_debut_situation_acier(const vek_situation_acier& situation);
// The law-type bullets and the modulus (the first three lines of a situation).
void vek_editer_types_lois_acier(const vek_situation_acier& situation);
// The six ELS stress limits.
void vek_editer_limites_els_acier(const vek_situation_acier& situation);
// The partial factor and the bilinear law's three parameters.
void vek_editer_coefficients_elu_acier(const vek_situation_acier& situation);
// Each limit state but the mechanical ones with the listing of its law, and
// the situation's list closed.
void vek_editer_fin_situation_acier(const vek_situation_acier& situation);
