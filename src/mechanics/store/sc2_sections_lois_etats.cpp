// Public interface: laws and section states.
#include <algorithm>

#include "mechanics/store/sc2_gbd_loi_lst.hpp"
#include "mechanics/store/sc2_sections_interne.hpp"

// ---- Laws

void sc2_creer_loi(int num_materiau, int num_etat_lim, std::span<const double> epsilons, const sc2_matrice& coeffs,
                   sc2_ier& ier_2, std::optional<bool> opt_decroissante, bool decroissante_hors_bornes) {
  // The stack is cleared by hand because there is no stored law to look up yet, so sc2_int_sur_loi
  // cannot be used here.
  sc2_err_effacer();
  gbd_loi loi;
  gbd_loi_creer(num_materiau, num_etat_lim, epsilons, coeffs, loi, ier_2);
  // The options are set between building and adding, so the law handed to the list already carries
  // them. A failed build skips both steps and goes straight to the report.
  if (ier_2[0] == 0) {
    // An empty opt_decroissante keeps the value the law already has after gbd_loi_creer, whereas
    // decroissante_hors_bornes is overwritten in both cases.
    if (opt_decroissante) loi.decroissante = *opt_decroissante;
    loi.decroissante_hors_bornes = decroissante_hors_bornes;
    gbd_loi_lst_ajouter(loi, ier_2);
  }
  sc2_int_rapporter("SC2_Creer_Loi", ier_2);
}

// Works on the values passed in, not on a stored law: no number is looked up, and there is no
// ier_2 to test afterwards.
bool sc2_loi_decroissante(std::span<const uef_ecrit> debuts, std::span<const std::array<uef_ecrit, 4>> coeffs,
                          std::optional<uef_ecrit> epsilon_min, std::optional<uef_ecrit> epsilon_max) {
  return gbd_loi_decroissante(debuts, coeffs, epsilon_min, epsilon_max);
}

void sc2_lire_forme_loi(int num_materiau, int num_etat_lim, bool& decroissante, sc2_ier& ier_2) {
  // Set before the look-up so that an absent law yields false. A caller must read ier_2 to tell
  // that from a law whose flag is false.
  decroissante = false;
  sc2_int_sur_loi(num_materiau, num_etat_lim, "SC2_Lire_Forme_Loi", ier_2,
                  [&](gbd_loi& loi) { decroissante = loi.decroissante; });
}

void sc2_copier_loi(int num_materiau, int num_etat_lim, int num_materiau_c, int num_etat_lim_c, sc2_ier& ier_2) {
  sc2_int_sur_loi(num_materiau, num_etat_lim, "SC2_Copier_Loi", ier_2, [&](gbd_loi& loi) {
    gbd_loi copie = gbd_loi_vide();
    gbd_loi_copier(copie, loi);
    // Renumbering must come before the add, otherwise the copy would enter the list under the
    // numbers of its source. Copying law (1, 2) to (5, 2) adds a law numbered (5, 2) and leaves
    // (1, 2) as it was.
    gbd_loi_fixer_numeros(copie, num_materiau_c, num_etat_lim_c);
    gbd_loi_lst_ajouter(copie, ier_2);
  });
}

// There is no look-up beforehand: gbd_loi_lst_supprimer gets the two numbers and sets ier_2
// itself.
void sc2_supprimer_loi(int num_materiau, int num_etat_lim, sc2_ier& ier_2) {
  sc2_err_effacer();
  gbd_loi_lst_supprimer(num_materiau, num_etat_lim, ier_2);
  sc2_int_rapporter("SC2_Supprimer_Loi", ier_2);
}

void sc2_fixer_bornes_loi(int num_materiau, int num_etat_lim, std::optional<double> epsilon_min,
                          std::optional<double> epsilon_max, sc2_ier& ier_2) {
  // Bounds left empty are passed on as empty, so it is gbd_loi_fixer_bornes that decides what a
  // missing bound means.
  sc2_int_sur_loi(num_materiau, num_etat_lim, "SC2_Fixer_Bornes_Loi", ier_2,
                  [&](gbd_loi& loi) { gbd_loi_fixer_bornes(loi, epsilon_min, epsilon_max, ier_2); });
}

void sc2_lire_bornes_loi(int num_materiau, int num_etat_lim, double& epsilon_min, double& epsilon_max, sc2_ier& ier_2) {
  epsilon_min = epsilon_max = 0.0;
  sc2_int_sur_loi(num_materiau, num_etat_lim, "SC2_Lire_Bornes_Loi", ier_2,
                  [&](gbd_loi& loi) { gbd_loi_lire_bornes(loi, epsilon_min, epsilon_max); });
}

void sc2_fixer_type_trou(int num_materiau, int num_etat_lim, int type_trou, sc2_ier& ier_2) {
  sc2_int_sur_loi(num_materiau, num_etat_lim, "SC2_Fixer_Type_Trou", ier_2,
                  [&](gbd_loi& loi) { gbd_loi_fixer_type_trou(loi, type_trou, ier_2); });
}

void sc2_lire_type_trou(int num_materiau, int num_etat_lim, int& type_trou, sc2_ier& ier_2) {
  type_trou = sc2_par_encombrement;
  sc2_int_sur_loi(num_materiau, num_etat_lim, "SC2_Lire_Type_Trou", ier_2,
                  [&](gbd_loi& loi) { type_trou = gbd_loi_type_trou(loi); });
}

void sc2_lire_dims_loi(int num_materiau, int num_etat_lim, int& nbre_interv, int& degre_loi, sc2_ier& ier_2) {
  nbre_interv = 0;
  // A law of degree 0 still has one row of coefficients, so -1 marks a failed read without being
  // mistaken for a constant law.
  degre_loi = -1;
  sc2_int_sur_loi(num_materiau, num_etat_lim, "SC2_Lire_Dims_Loi", ier_2, [&](gbd_loi& loi) {
    nbre_interv = gbd_loi_nbre_interv(loi);
    degre_loi = gbd_loi_degre(loi);
  });
}

// The caller sizes both arrays beforehand, for instance from sc2_lire_dims_loi. With 4 intervals
// and degree 2, epsilons needs 4 values and coeffs 3 rows by 4 columns. Both outputs are zeroed
// first, so a failed look-up or a wrong size leaves zeros.
void sc2_lire_tabs_loi(int num_materiau, int num_etat_lim, std::span<double> epsilons, sc2_matrice& coeffs,
                       sc2_ier& ier_2) {
  std::fill(epsilons.begin(), epsilons.end(), 0.0);
  coeffs.remplir(0.0);
  sc2_int_sur_loi(num_materiau, num_etat_lim, "SC2_Lire_Tabs_Loi", ier_2, [&](gbd_loi& loi) {
    const int n = gbd_loi_nbre_interv(loi);
    const sc2_matrice& c = gbd_loi_pt_coeffs(loi);
    // The sizes must match exactly; an array that is too large is refused as well.
    if (epsilons.size() != static_cast<std::size_t>(n) || coeffs.lignes() != gbd_loi_degre(loi) + 1 ||
        coeffs.colonnes() != n) {
      ier_2 = {err_dim_tab, 0};
      return;
    }
    // The check above compares the output with n, so this copy relies on loi.epsilons holding one
    // value per interval.
    std::copy(loi.epsilons.begin(), loi.epsilons.end(), epsilons.begin());
    // A flat copy of the values is enough because both matrices have the same shape and the same
    // type.
    std::copy(c.valeurs().begin(), c.valeurs().end(), coeffs.valeurs().begin());
  });
}

// ---- Section states

void sc2_creer_etat(int num_section, int num_etat, std::span<const double> deform_section, sc2_ier& ier_2) {
  sc2_int_sur_section(num_section, "SC2_Creer_Etat", ier_2, [&](gbd_section& section) {
    // The size is checked after the section is found, so when both are wrong the absent section is
    // the error returned.
    if (!sc2_int_taille_3(deform_section.size(), err_dim_deform, ier_2)) return;
    const std::array<double, 3> d = sc2_int_tableau<3>(deform_section);
    gbd_sect_creer_etat(section, num_etat, &d, ier_2);
  });
}

namespace {

// Restores (or completes from) a saved state and returns its plane; zeros on failure.
void loc_reprendre_etat(int num_section, int num_etat, std::span<double> deform_section, bool completer,
                        std::string_view nom, sc2_ier& ier_2) {
  std::fill(deform_section.begin(), deform_section.end(), 0.0);
  sc2_int_sur_section(num_section, nom, ier_2, [&](gbd_section& section) {
    if (!sc2_int_taille_3(deform_section.size(), err_dim_deform, ier_2)) return;
    // The plane is read into a local array and reaches the caller only on success, so anything
    // written before a failure is dropped and the zeros stay.
    std::array<double, 3> d{};
    if (completer)
      gbd_sect_completer_etat(section, num_etat, &d, ier_2);
    else
      gbd_sect_rappeller_etat(section, num_etat, &d, ier_2);
    if (ier_2[0] == 0) std::copy(d.begin(), d.end(), deform_section.begin());
  });
}

}  // namespace

// Differs from sc2_completer_etat only in the flag, which selects gbd_sect_rappeller_etat, and in
// the name reported.
void sc2_rappeller_etat(int num_section, int num_etat, std::span<double> deform_section, sc2_ier& ier_2) {
  loc_reprendre_etat(num_section, num_etat, deform_section, false, "SC2_Rappeller_Etat", ier_2);
}

void sc2_completer_etat(int num_section, int num_etat, std::span<double> deform_section, sc2_ier& ier_2) {
  loc_reprendre_etat(num_section, num_etat, deform_section, true, "SC2_Completer_Etat", ier_2);
}

void sc2_supprimer_etat(int num_section, int num_etat, sc2_ier& ier_2) {
  sc2_int_sur_section(num_section, "SC2_Supprimer_Etat", ier_2,
                      [&](gbd_section& section) { gbd_sect_supprimer_etat(section, num_etat, ier_2); });
}
