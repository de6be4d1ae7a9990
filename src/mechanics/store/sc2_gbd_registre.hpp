// Internal to the store: the add, find and remove operations shared by its
// keyed lists (laws, sections, points, zones, section states, zone states).
// Each kind keeps its own codes, procedure names and rule for a number that
// is already present.
#pragma once

#include <array>
#include <string_view>

#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_gbd_liste.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"

struct gbd_reg_description {
  int code_existe;               // number already present
  int code_absent;               // number not found
  std::string_view nom_ajouter;  // procedure names under which failures are reported
  std::string_view nom_chercher;
  std::string_view nom_supprimer;
};

// What an add does with a number already present.
enum class gbd_reg_present {
  refuser_sauf_permission,  // the error of the kind, unless sc2_par_ecraser_permis
  remplacer_toujours,       // replaced whatever the permission
};

// How a failed replacing copy ends.
enum class gbd_reg_echec_copie {
  rapporter,  // its code in the pair, reported under the add name
  arreter,    // the run stops with the list's fatal message
};

// Inserts a copy of elt in key order, applying the kind's rule to a present number.
template <class T>
void gbd_reg_ajouter(liste<T>& lst, const T& elt, int numero, const gbd_reg_description& d, gbd_reg_present present,
                     gbd_reg_echec_copie echec, std::array<int, 2>& ier_2) {
  bool existe = false;
  int code = 0;
  lst_inserer_elt(lst, elt, existe, static_cast<T**>(nullptr), &code);
  if (code != 0) {
    ier_2 = {code == err_lst_alloc ? err_alloc : code, 0};
    err_traiter(d.nom_ajouter, ier_2);
    return;
  }
  if (existe) {
    if (present == gbd_reg_present::refuser_sauf_permission && !sc2_par_ecraser_permis) {
      ier_2 = {d.code_existe, numero};
      err_traiter(d.nom_ajouter, ier_2);
      return;
    }
    if (echec == gbd_reg_echec_copie::arreter) {
      lst_integrer_element(lst, elt);
    } else {
      lst_integrer_element(lst, elt, static_cast<bool*>(nullptr), &code);
      if (code != 0) {
        ier_2 = {code, 0};
        err_traiter(d.nom_ajouter, ier_2);
        return;
      }
    }
  }
  ier_2 = {0, 0};
}

// Finds the record of `cle`'s key; absent: the kind's error, reported when a pair is given.
template <class T>
bool gbd_reg_chercher(liste<T>& lst, const T& cle, int numero, const gbd_reg_description& d, T** opt_pt_elt,
                      std::array<int, 2>* opt_ier_2) {
  bool existe = false;
  lst_chercher_elt(lst, cle, existe, opt_pt_elt);
  if (opt_ier_2 != nullptr) {
    *opt_ier_2 = {0, 0};
    if (!existe) {
      *opt_ier_2 = {d.code_absent, numero};
      err_traiter(d.nom_chercher, *opt_ier_2);
    }
  }
  return existe;
}

// Removes the record of `cle`'s key, overwriting it first with `opt_vide` when given
// (which releases what it owns).
template <class T>
void gbd_reg_supprimer(liste<T>& lst, const T& cle, int numero, const gbd_reg_description& d, const T* opt_vide,
                       std::array<int, 2>& ier_2) {
  if (!gbd_reg_chercher(lst, cle, numero, d, static_cast<T**>(nullptr), &ier_2)) {
    err_traiter(d.nom_supprimer, ier_2);
    return;
  }
  if (opt_vide != nullptr) lst_integrer_element(lst, *opt_vide);
  lst_supprimer_maillon(lst);
}
