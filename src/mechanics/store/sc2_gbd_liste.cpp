/*
 * Holds what the list templates share whatever their element type: the fatal stop and the counters
 * that make chosen cell allocations fail.
 */
#include "mechanics/store/sc2_gbd_liste.hpp"

#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {
int glob_echecs_alloc_simules = 0;
int glob_allocs_avant_echec = 0;
}  // namespace

void lst_arret_fatal(int code) {
  const char* message = code == err_lst_alloc ? "Erreur fatale MLS_Nouveau_Maillon." : "Erreur fatale LST_Copier_Elt.";
  plt_ecrire(plt_unite_erreur_standard, (fmt_libre() << message).texte());
  plt_arreter(1);
}

void lst_simuler_echecs_allocation(int nbre, int apres) {
  glob_echecs_alloc_simules = nbre;
  glob_allocs_avant_echec = apres;
}

bool lst_allocation_refusee() {
  if (glob_echecs_alloc_simules <= 0) return false;
  // With nbre 1 and apres 2, two calls return false, the third true, later ones false.
  if (glob_allocs_avant_echec > 0) {
    --glob_allocs_avant_echec;
    return false;
  }
  --glob_echecs_alloc_simules;
  return true;
}
