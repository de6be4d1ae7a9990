// The material (abstract): its name, title, store number, kind and section
// category, and the design situations it owns; the kind codes, the section
// categories and the law-type names shared by the kinds' listings.
// Calls the situation and limit-state classes, the containers and the
// reader's command errors and stops only.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "containers/uef_classe_vector.hpp"
#include "materials/vek_classe_situation_materiau.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"

// Kind codes of the materials.
inline constexpr int vek_par_materiau_type_beton_arme = 1;
inline constexpr int vek_par_materiau_type_beton_precontraint = 2;
inline constexpr int vek_par_materiau_type_acier = 3;
inline constexpr int vek_par_materiau_type_precontrainte = 4;
inline constexpr int vek_par_materiau_type_specifique = 5;
inline constexpr int vek_par_materiau_type_acier_charpente = 6;

// Categories of the sections a material is used in.
inline constexpr int vek_par_categorie_zone_section_normale = 1;
inline constexpr int vek_par_categorie_zone_section_pieu = 2;
inline constexpr int vek_par_categorie_zone_section_caisson = 3;

// Types of the laws of the listings.
inline constexpr int vek_par_type_loi_lineaire = 1;
inline constexpr int vek_par_type_loi_bilineaire = 2;
inline constexpr int vek_par_type_loi_parabole = 3;
inline constexpr int vek_par_type_loi_plastique_parfaite = 4;
inline constexpr int vek_par_type_loi_lineaire_equivalente = 5;

// Listing names of the law types 1 to 5 and of the section categories 1 to 3
// (index value - 1).
inline constexpr std::array<std::string_view, 5> vek_par_type_loi_materiau = {
    "LINEAIRE", "BILINEAIRE", "PARABOLE", "PLASTIQUE PARFAITE", "LINEAIRE EQUIVALE."};
inline constexpr int vek_par_lg_type_loi_materiau = 18;
inline constexpr std::array<std::string_view, 3> vek_par_zone_section = {"NORMALE", "PIEU", "CAISSON"};
inline constexpr int vek_par_lg_zone_section = 12;

// A material of the run. Each kind derives its own class, which reads the rest
// of its "MATE" block (`decoder_materiau`) and lists itself (`editer_materiau`).
// Copies are deep: the copy owns copies of the situations.
//
// The situations stay in `m_les_situations` for the whole run (nothing removes
// them): the pointers handed out below are plain handles, and no borrow mark is
// left on the situations.
class vek_materiau : public uef_vector_element {
 public:
  chaine<vek_par_lg_titre> m_titre_materiau = vek_par_chaine_non_renseigne;
  chaine<vek_par_lg_nom> m_nom_materiau = vek_par_chaine_non_renseigne;
  int m_numero_materiau_sc2 = vek_par_integer_non_renseigne;
  int m_categorie_zone_section = vek_par_categorie_zone_section_normale;
  int m_type_materiau = vek_par_integer_non_renseigne;
  // The design situations, in creation order, of the kind's situation class
  // (created by the registry when it appends the material).
  uef_vector m_les_situations;

  // Appends a copy of the situation (of the kind's situation class).
  void ajouter_situation_materiau(const vek_situation_materiau& situation_materiau);
  // False when no situation has that label, else whether it has that limit state.
  bool existe_etat_limite_situation_materiau(std::string_view label_situation,
                                             std::string_view label_etat_limite);
  bool existe_label_situation_materiau(std::string_view label_situation);
  bool existe_type_situation_materiau(int type_situation);
  // Clears the flag, then reports "Repetition de la situation de projet"
  // followed by the type's label for each pair of situations of one type.
  void controle_situations_materiau(bool& erco);
  // The situation of that label, null when none.
  vek_situation_materiau* get_pt_situation_materiau(std::string_view label_situation);
  // The situation appended last (fatal when there is none).
  vek_situation_materiau& pointer_situation_materiau_dernier();

  // Writes the material, its situations and their laws to the note.
  virtual void editer_materiau() = 0;
  // Reads the rest of the "MATE" block, up to and including "FIN_MATE".
  virtual void decoder_materiau(bool& erco) = 0;

  int get_categorie_zone_section() const { return m_categorie_zone_section; }
  const chaine<vek_par_lg_nom>& get_nom_materiau() const { return m_nom_materiau; }
  int get_numero_materiau_sc2() const { return m_numero_materiau_sc2; }
  int get_type_materiau() const { return m_type_materiau; }
  const chaine<vek_par_lg_titre>& get_titre_materiau() const { return m_titre_materiau; }
  void set_numero_materiau_sc2(int v) { m_numero_materiau_sc2 = v; }
  void set_type_materiau(int v) { m_type_materiau = v; }
  void set_titre_materiau(std::string_view v) { m_titre_materiau = v; }
  void set_nom_materiau(std::string_view v) { m_nom_materiau = v; }
  void set_categorie_zone_section(int v) { m_categorie_zone_section = v; }

 protected:
  vek_materiau() = default;
  vek_materiau(const vek_materiau& o);
  vek_materiau& operator=(const vek_materiau& o);
};

// The element as a material (any kind); any other class stops the run
// ("Vek_Pt_Materiau : Cas impossible").
vek_materiau& vek_pt_materiau(uef_vector_element& vector_element);
// The first material of the list with that name (32 characters), null when none.
vek_materiau* get_pt_materiau_nom(uef_vector& vecteur, std::string_view nom_materiau);

// Appends a copy of `modele` to the material's situations and gives it the
// material's title `titre_materiau` (the reader's or the material's), name and
// store number and its order number (the new count). Returns the new situation.
vek_situation_materiau& vek_ajouter_situation_materiau(vek_materiau& materiau, const vek_situation_materiau& modele,
                                                       std::string_view titre_materiau);

// "materiau B35": the material named in the errors of its values.
std::string vek_designation_materiau(const vek_materiau& materiau);

// At "FIN_MATE" of a steel or a concrete: each situation type the material
// does not hold gets a default situation through the kind's factory `creer`,
// in the order 1, 2, 3, 5, 4. A default situation whose law was refused is
// reported as a command error, and no further situation is made.
template <class Materiau>
void vek_completer_situations_materiau(Materiau& materiau, void (Materiau::*creer)(int), bool& erco) {
  for (const int type : {vek_par_situation_exploitation_service, vek_par_situation_exploitation_infinie,
                         vek_par_situation_construction, vek_par_situation_seisme, vek_par_situation_accident}) {
    if (materiau.existe_type_situation_materiau(type)) continue;
    (materiau.*creer)(type);
    materiau.pointer_situation_materiau_dernier().signaler_refus_loi(erco);
    if (erco) return;
  }
}
