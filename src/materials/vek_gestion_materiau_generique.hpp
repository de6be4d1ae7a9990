// The material whose laws the user writes out ("MATE" "SPEC"): for each
// design situation and limit state, a law of strain intervals carrying
// polynomials of degree 3 at most, with optional strain bounds; its reader,
// the creation of its laws in the store and its listing.
// Calls the material classes, the law listing, the reader, the store and the
// note writer.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "containers/uef_utilit.hpp"
#include "materials/vek_classe_materiau.hpp"
#include "materials/vek_classe_situation_materiau.hpp"

class vek_materiau_generique;

// A design situation of a user-defined material.
class vek_situation_materiau_generique
    : public uef_element_copiable<vek_situation_materiau_generique, vek_situation_materiau> {
 public:
  // The material that holds the situation (not owned; null in a new object).
  vek_materiau_generique* m_pt_materiau = nullptr;

  void editer_situation() override;
  void decoder_situation(bool& erco) override;
  // Registers the limit state `label_loi` and creates its law in the store from
  // `nbre_interv` rows of `nbre_param_par_interv` values (epsilon, a0 to a3),
  // with the shape of its values as written when given (whether its stress
  // falls somewhere between its bounds, and whether it falls beyond them
  // only), else that of the values of the table.
  void creer_loi_materiau_generique(int no_materiau_zone, double epsilon_min, double epsilon_max,
                                    int nbre_interv, int nbre_param_par_interv,
                                    std::span<const double> tableau_loi, std::string_view label_loi,
                                    std::optional<bool> opt_decroissante = std::nullopt,
                                    bool decroissante_hors_bornes = false);
  // Reads one interval after "INTE", up to "FIN_INTE", and appends it to
  // les_intervalles; `epsilon_ecrit` takes its starting strain as written,
  // `coeffs_ecrits` its a0 to a3 (0 when not given), with what each may be
  // off by.
  void decoder_intervalle_loi(uef_vector& les_intervalles, uef_ecrit& epsilon_ecrit,
                              std::array<uef_ecrit, 4>& coeffs_ecrits, bool& erco);
  // Reads one law after its keyword `loi`, up to a word beginning "FIN_", and
  // creates it under the limit state `label_loi`.
  void decoder_creer_loi(std::string_view loi, std::string_view label_loi, bool& erco);
};

// A user-defined material (kind 5): no component of its own.
class vek_materiau_generique : public uef_element_copiable<vek_materiau_generique, vek_materiau> {
 public:
  void editer_materiau() override;
  void decoder_materiau(bool& erco) override;
};

// Reads the rest of a "MATE" "SPEC" block, up to and including "FIN_MATE".
void vek_decoder_materiau_generique(vek_materiau_generique& materiau, bool& erco);
// Reads one "SITU" block, from its type up to and including "FIN_SITU".
void vek_decoder_situation_materiau_generique(vek_situation_materiau_generique& situation, bool& erco);
// The note listing of the material and of one situation with its laws.
void vek_editer_materiau_generique(vek_materiau_generique& materiau);
void vek_editer_situation_materiau_generique(vek_situation_materiau_generique& situation);
