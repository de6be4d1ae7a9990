// The command errors that a check or a sizing makes of the store's refusals.
// Calls the command reader's errors, the store's error names and the section
// model.
#include "checks/vek_refus_magasin.hpp"

#include <algorithm>
#include <iterator>

#include "reader/vek_erreurs.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

struct loc_motif {
  int code;
  std::string_view motif;
  bool detail_zone;  // the error's detail is the store number of a zone
};

// The codes a value of the command file can lead to, each with its reason.
constexpr loc_motif loc_motifs[] = {
    {err_non_loi, "loi absente pour cet etat limite", false},
    {err_non_mere, "zone mere absente", true},
    {err_mere_inactive, "zone mere inactive d une zone active", true},
    {err_non_epsilon, "aucune deformation de la loi ne donne la contrainte", true},
    {err_epsilon_min, "deformation sous la borne inferieure de la loi", true},
    {err_epsilon_max, "deformation au-dela de la borne superieure de la loi", true},
    {err_type_mere, "zone contenue dans une zone qui ne peut pas la contenir", true},
    {err_e_sx_nul, "rigidite axiale E.S nulle", false},
    {err_pts_cable, "zone de cable sans un point unique", true},
    {err_non_loi_cable, "loi du cable absente pour cet etat limite", false},
    {err_module_cable, "module de la loi du cable non positif en deformation nulle", false},
    {err_non_cable, "aucun cable actif de ce materiau", false},
    {err_cable_inactif, "cable inactif", false},
    {err_module_beton_cable, "module de la loi du beton autour du cable non positif", true},
};

const loc_motif* loc_chercher(int code) {
  const auto it = std::find_if(std::begin(loc_motifs), std::end(loc_motifs),
                               [code](const loc_motif& m) { return m.code == code; });
  return it == std::end(loc_motifs) ? nullptr : &*it;
}

}  // namespace

std::string vek_motif_refus_magasin(int code) {
  if (const loc_motif* m = loc_chercher(code)) return std::string(m->motif);
  chaine<50> nom;
  sc2_err_nom_erreur(code, nom.mutable_vue());
  return "erreur " + std::string(nom.trim());
}

bool vek_refus_magasin(std::string_view action, const sc2_ier& ier, const sc2_err_retour_appelant& retour,
                       bool& erco, const std::optional<chaine<vek_par_lg_nom>>& opt_nom_section) {
  if (ier[0] == 0) return false;
  std::string ligne = std::string(action) + " : " + vek_motif_refus_magasin(ier[0]);
  const loc_motif* m = loc_chercher(ier[0]);
  if (m != nullptr && m->detail_zone && opt_nom_section) {
    if (const vek_zone* z = vek_get_pt_zone_sc2_section(*opt_nom_section, ier[1]))
      ligne += " (zone " + std::string(z->get_nom_zone().trim()) + ")";
  }
  vek_erreur_commande(ligne, erco);
  for (const std::string& l : retour.lignes()) vek_erreur_commande(l, erco);
  return true;
}
