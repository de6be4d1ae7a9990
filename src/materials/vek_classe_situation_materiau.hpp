// The design situation of a material (abstract): copies of its material's
// name, title and store number, its type and label, and the limit states
// under which its laws are stored; the situation types and their labels; the
// default and user load factors of a family of forces in a limit state of a
// situation; the refusal of a situation's law reported as an error of the
// command that created it. Calls the limit-state class, the containers, the
// section-mechanics store's error stack and law read-back, and the reader's
// command errors and stops.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "containers/uef_classe_vector.hpp"
#include "materials/vek_classe_etat_limite.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

// Design-situation types.
inline constexpr int vek_par_situation_exploitation_service = 1;
inline constexpr int vek_par_situation_exploitation_infinie = 2;
inline constexpr int vek_par_situation_construction = 3;
inline constexpr int vek_par_situation_accident = 4;
inline constexpr int vek_par_situation_seisme = 5;
inline constexpr int vek_par_nb_situations = 5;

// An accidental situation type (accident or seismic): its material has no
// serviceability laws there.
constexpr bool vek_situation_accidentelle(int type_situation) {
  return type_situation == vek_par_situation_accident || type_situation == vek_par_situation_seisme;
}

// The labels of the situation types 1 to 5 (index type - 1).
inline constexpr std::array<std::string_view, vek_par_nb_situations> vek_par_labels_situations = {
    "EXPLOITATION_SERVICE", "EXPLOITATION_INFINIE", "CONSTRUCTION", "ACCIDENT", "SEISME"};

// A design situation. Each material kind derives its own situation class,
// which reads a "SITU" block (`decoder_situation`) and lists the situation
// with its laws (`editer_situation`). Copies are deep: the copy owns copies of
// the limit states.
class vek_situation_materiau : public uef_vector_element {
 public:
  chaine<vek_par_lg_titre> m_titre_materiau = vek_par_chaine_non_renseigne;
  chaine<vek_par_lg_nom> m_nom_materiau = vek_par_chaine_non_renseigne;
  int m_numero_materiau_sc2 = vek_par_integer_non_renseigne;
  chaine<vek_par_lg_titre> m_titre_situation = vek_par_chaine_non_renseigne;
  chaine<vek_par_lg_nom> m_label_situation = vek_par_chaine_non_renseigne;
  int m_type_situation_projet = vek_par_integer_non_renseigne;
  int m_numero_ordre_situation = vek_par_integer_non_renseigne;
  // The limit states (vek_etat_limite), in creation order; created by the first append.
  uef_vector m_les_etats_limites;
  // The command error left by the first law of the situation that was refused
  // (its lines: what was refused, then why); empty while every law was made.
  // The laws come from the user's values: a refused one is reported by the
  // command that creates them (`signaler_refus_loi`), not by a stop.
  std::vector<std::string> m_refus_loi;

  // Adds the limit state of that label (type from the label, number
  // type + 1000 x situation type) and returns its number, under which the
  // caller then creates the law in the store.
  void ajouter_etat_limite(int& no_etat_limite_sc2, std::string_view label_etat_limite);
  // True when the situation has a limit state of that label.
  bool existe_etat_limite(std::string_view label) const;
  // The store number of the limit state of that label; a missing one stops the
  // run ("Get_Numero_etat_limite_SC2 : Cas impossible").
  int get_numero_etat_limite_sc2(std::string_view label) const;
  int nb_etat_limite_situation() const { return m_les_etats_limites.nombre(); }
  // A copy of the numero-th limit state (1-based; outside the list the container stops the run).
  vek_etat_limite get_etat_limite_situation(int numero) const;
  // Adds the three mechanical limit states ("MECA_BRUT", "MECA_NET",
  // "MECA_HOMOGENEISE") and returns their numbers, under which the caller then
  // creates the gross, net and homogenised laws.
  std::array<int, 3> ajouter_etats_limites_meca();
  // Label of the ultimate limit state of the situation type: "ELU_DURABLE" in
  // situations 1 to 3, "ELU_ACCIDENT" in 4 and 5; any other type stops the run
  // with the message given.
  std::string_view label_loi_elu(std::string_view message) const;

  // ---- Laws refused

  // Makes the law of the limit state `label_etat_limite` (store number
  // `no_etat_limite`) of material `no_materiau` through `creer`, which calls
  // the store's builders on the error pair it is given and stops at the first
  // failure. A refusal of the store comes back here instead of ending the
  // run, and is kept with the two lines the store's stop would have written
  // (its innermost procedure, the name of its error); so is a law made with a
  // value that is not finite.
  // Nothing is made once a law of the situation was refused.
  template <class Creation>
  void creer_loi_magasin(int no_materiau, int no_etat_limite, std::string_view label_etat_limite, Creation&& creer) {
    if (loi_refusee()) return;
    std::array<int, 2> ier{};
    sc2_err_retour_appelant retour;
    sc2_err_effacer();
    creer(ier);
    noter_loi_magasin(no_materiau, no_etat_limite, label_etat_limite, ier, retour);
  }
  // Refuses the law of the limit state for `raison`, a check made before the
  // store is called (the message names the material and the situation).
  void refuser_loi(std::string_view raison);
  bool loi_refusee() const { return !m_refus_loi.empty(); }
  // Reports the refused law, if any, as a command error (console and error file).
  void signaler_refus_loi(bool& erco) const;

  // Writes the situation and the listing of each of its laws to the note.
  virtual void editer_situation() = 0;
  // Reads one "SITU" block, from the word after "SITU" to its closing word.
  virtual void decoder_situation(bool& erco) = 0;

  const chaine<vek_par_lg_nom>& get_label_situation() const { return m_label_situation; }
  const chaine<vek_par_lg_nom>& get_nom_materiau() const { return m_nom_materiau; }
  int get_numero_materiau_sc2() const { return m_numero_materiau_sc2; }
  const chaine<vek_par_lg_titre>& get_titre_materiau() const { return m_titre_materiau; }
  int get_type_situation_projet() const { return m_type_situation_projet; }
  const chaine<vek_par_lg_titre>& get_titre_situation() const { return m_titre_situation; }
  int get_numero_ordre_situation() const { return m_numero_ordre_situation; }
  void set_label_situation(std::string_view v) { m_label_situation = v; }
  void set_titre_materiau(std::string_view v) { m_titre_materiau = v; }
  void set_numero_ordre_situation(int v) { m_numero_ordre_situation = v; }
  void set_numero_materiau_sc2(int v) { m_numero_materiau_sc2 = v; }
  void set_nom_materiau(std::string_view v) { m_nom_materiau = v; }
  void set_type_situation_projet(int v) { m_type_situation_projet = v; }
  void set_titre_situation(std::string_view v) { m_titre_situation = v; }

 protected:
  vek_situation_materiau() = default;
  vek_situation_materiau(const vek_situation_materiau& o);
  vek_situation_materiau& operator=(const vek_situation_materiau& o);

 private:
  // After `creer_loi_magasin`'s store calls: keeps the store's refusal, or
  // checks that the law made holds finite values only.
  void noter_loi_magasin(int no_materiau, int no_etat_limite, std::string_view label_etat_limite,
                         const std::array<int, 2>& ier, const sc2_err_retour_appelant& retour);
};

// "materiau B35, situation EXPLOITATION_SERVICE": the material and the
// situation named in the errors of a situation's values (the situation's
// label once its type is read).
std::string vek_designation_situation(const vek_situation_materiau& situation);

// The element as a situation; any other class stops the run
// ("Vek_Pt_Situation_materiau : Cas impossible").
vek_situation_materiau& vek_pt_situation_materiau(uef_vector_element& vector_element);
// The first situation of the list with that label (32 characters), null when
// none. The situation stays in its list for the run: no borrow mark is left.
vek_situation_materiau* vek_pt_situation_materiau_label(uef_vector& vecteur_situations,
                                                        std::string_view label_situation);

// Type 1 to 5 of a situation label; any other label writes
// "label_situation: " and the label on the console, then stops the run
// (" Vek_Conversion_en_type_situation : Cas impossible").
int vek_conversion_en_type_situation(std::string_view label_situation);
// The label of a type 1 to 5, blank-padded to 32; any other type stops the run
// ("Vek_Conversion_en_label_situation : Cas impossible").
chaine<vek_par_lg_nom> vek_conversion_en_label_situation(int type_situation);

// A serviceability combination: its rank (0 quasi-permanent, 1 frequent,
// 2 characteristic) and the labels of its limit states with cracked and with
// uncracked laws.
struct vek_combinaison_els {
  int rang;
  std::string_view label;
  std::string_view label_non_fissure;
};
// The serviceability combinations of a situation type, in the order their
// laws are created: quasi-permanent, frequent and characteristic in service
// (types 1 and 2), no frequent one in construction (3); any other type stops
// the run with `message`.
std::span<const vek_combinaison_els> vek_combinaisons_els(int type_situation, std::string_view message);

// ---- Load factors of a family of forces
//
// An effort label is two characters: the family letter, "G" (permanent), "P"
// (prestress) or "Q" (variable), then "1" (the unfavourable, upper factor) or
// "2" (the favourable, lower factor).

// The user factors of a load set, by situation type (1 to 5), limit-state type
// (1 to 11), family (1 "G", 2 "P", 3 "Q") and digit (1 or 2), 0-based:
// t[s - 1][e - 1][f - 1][k - 1]; a cell not given holds the unset double.
using vek_ponderations_gpq12 =
    std::array<std::array<std::array<std::array<double, 2>, 3>, vek_par_nb_etats_limites>, vek_par_nb_situations>;
// A table of user factors with every cell unset.
vek_ponderations_gpq12 vek_ponderations_non_renseignees();

// The built-in factor of the effort label in the limit state (the situation
// does not change it): single-precision constants widened to double.
// Serviceability: G 1.05 / 0.95, P 1.1 / 0.9, Q 1 / 0; "ELU_DURABLE": G
// 1.4175 / 0.95, P 1 / 1, Q 1.35 / 0; "ELU_ACCIDENT": G, P 1 / 1, Q 1 / 0.
// An effort label not two characters long stops the run
// ("Vek_Get_ponderation_efforts_defaut : cas impossible 0"); the labels are
// converted to their types first (a label outside the tables stops there); a
// mechanical limit state writes "label_etat_limite: " and its label, then
// stops (" ... Cas impossible 2"); another effort label writes
// "label_effort: " and the label, then stops (" ... Cas impossible 3").
double vek_get_ponderation_efforts_defaut(std::string_view label_etat_limite, std::string_view label_situation,
                                          std::string_view label_effort);
// The user factor of the effort label for that situation and limit state, as
// stored (possibly the unset double). An effort label not two characters long
// stops the run ("Vek_Get_ponderation_efforts_surcharges : cas impossible 0");
// another label writes "label_effort: " and the label, then stops
// (" Vek_Get_ponderation_efforts_surcharges : Cas impossible 2").
double vek_get_ponderation_efforts_surcharges(const vek_ponderations_gpq12& ponderation_gpq12,
                                              std::string_view label_etat_limite, std::string_view label_situation,
                                              std::string_view label_effort);
