// The material registry: "MATE" dispatch to the five kinds, "EDIT" "MATE",
// lookups by name. Calls the material classes and kinds, the reader and the
// containers.
#include "materials/vek_gestion_materiau.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "materials/vek_gestion_acier_charpente.hpp"
#include "materials/vek_gestion_acier_ec.hpp"
#include "materials/vek_gestion_beton_ec.hpp"
#include "materials/vek_gestion_materiau_generique.hpp"
#include "materials/vek_gestion_precontrainte_ec.hpp"
#include "platform/chaine.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"

uef_vector vek_mod_les_materiaux;

namespace {

using loc_nom = chaine<vek_par_lg_nom>;

// Appends a default material of class M, its situation list made with a
// default situation of class S as mould; returns the stored material.
template <class M, class S>
vek_materiau& loc_ajouter(const loc_nom& nom) {
  vek_mod_les_materiaux.ajouter(M{});
  vek_materiau& m = vek_pt_materiau(uef_garde_pointage(vek_mod_les_materiaux).element());
  m.m_les_situations.creer(nom + "_m_les_situations", S{});
  return m;
}

// A kind of material: its keyword, the kind code set before its reader runs
// (none for the concrete, whose reader sets it), and how it is appended.
struct loc_genre {
  const char* mot;
  int type_materiau;
  vek_materiau& (*ajouter)(const loc_nom& nom);
};
constexpr std::array<loc_genre, 5> loc_genres = {{
    {"ACIE", vek_par_materiau_type_acier, loc_ajouter<vek_materiau_acier_ec, vek_situation_acier_ec>},
    {"BETO", vek_par_integer_non_renseigne, loc_ajouter<vek_materiau_beton_ec, vek_situation_beton_ec>},
    {"CHAR", vek_par_materiau_type_acier_charpente,
     loc_ajouter<vek_materiau_acier_charpente, vek_situation_acier_charpente>},
    {"PREC", vek_par_materiau_type_precontrainte,
     loc_ajouter<vek_materiau_precontrainte_ec, vek_situation_precontrainte_ec>},
    {"SPEC", vek_par_materiau_type_specifique,
     loc_ajouter<vek_materiau_generique, vek_situation_materiau_generique>},
}};

// The material of that name, null when none.
vek_materiau* loc_materiau(std::string_view nom_materiau) {
  return get_pt_materiau_nom(vek_mod_les_materiaux, nom_materiau);
}

}  // namespace

void vek_decoder_creer_materiau(bool& erco) {
  // The first "MATE" of the run makes the registry, able to hold every kind.
  if (!vek_mod_les_materiaux.est_cree())
    vek_mod_les_materiaux.creer("Vek_Mod_Les_materiaux", vek_materiau_beton_ec{}, std::nullopt, true);
  chaine<vek_par_lg_mot> mot;
  and_lire_deb_nom(mot, vek_par_lg_mot, erco);
  if (erco) return;
  const auto genre = std::find_if(loc_genres.begin(), loc_genres.end(),
                                  [&](const loc_genre& g) { return mot == g.mot; });
  if (genre == loc_genres.end()) {
    vek_attribut_incorrect(mot.vue(), erco);
    return;
  }
  loc_nom nom;
  and_lire_deb_nom(nom, vek_par_lg_nom, erco);
  if (erco) return;
  // "N_R" is the mark of a name not given: a material of that name would read
  // as none wherever a zone or a section names it.
  if (!est_renseigne_chaine(nom.vue())) {
    vek_assert_commande(false, " Nom de materiau reserve : " + nom.str(), erco);
    return;
  }
  if (loc_materiau(nom.vue()) != nullptr) {
    vek_assert_commande(false, " Materiau deja defini : " + nom.str(), erco);
    return;
  }
  vek_materiau& materiau = genre->ajouter(nom);
  materiau.set_nom_materiau(nom.vue());
  if (genre->type_materiau != vek_par_integer_non_renseigne) materiau.set_type_materiau(genre->type_materiau);
  materiau.set_numero_materiau_sc2(vek_mod_les_materiaux.nombre());
  materiau.decoder_materiau(erco);
}

void vek_editer_materiaux(bool& erco) {
  loc_nom nom;
  and_lire_nom(nom, vek_par_lg_nom, erco);
  if (erco) return;
  if (nom.vue().substr(0, 4) == "TOUS") {
    for (int i = 1; i <= vek_mod_les_materiaux.nombre(); ++i) {
      uef_garde_pointage g(vek_mod_les_materiaux, i);
      vek_pt_materiau(g.element()).editer_materiau();
    }
    return;
  }
  vek_materiau* materiau = loc_materiau(nom.vue());
  if (materiau == nullptr) {
    vek_assert_commande(false, " Materiau non defini : " + nom.str(), erco);
    return;
  }
  materiau->editer_materiau();
}

vek_materiau* vek_get_pt_materiau(std::string_view nom_materiau) {
  vek_materiau* m = loc_materiau(nom_materiau);
  vek_assert(m != nullptr, "VEK_Get_pt_materiau: Cas impossible");
  return m;
}

vek_situation_materiau* vek_get_pt_situation_materiau(std::string_view nom_materiau,
                                                      std::string_view label_situation) {
  vek_situation_materiau* s = vek_get_pt_materiau(nom_materiau)->get_pt_situation_materiau(label_situation);
  vek_assert(s != nullptr, "VEK_Get_pt_situation_materiau: Cas impossible 1");
  return s;
}

bool vek_existe_situation_materiau(std::string_view nom_materiau, std::string_view label_situation) {
  return vek_get_pt_materiau(nom_materiau)->existe_label_situation_materiau(label_situation);
}

bool vek_existe_etat_limite_materiau(std::string_view nom_materiau, std::string_view label_situation,
                                     std::string_view label_etat_limite) {
  return vek_get_pt_materiau(nom_materiau)->existe_etat_limite_situation_materiau(label_situation,
                                                                                  label_etat_limite);
}

int vek_get_no_etat_limite_sc2_materiau(std::string_view nom_materiau, std::string_view label_situation,
                                        std::string_view label_etat_limite) {
  vek_materiau* m = loc_materiau(nom_materiau);
  vek_assert(m != nullptr, " VEK_Get_no_etat_limite_sc2_materiau : Cas impossible 1");
  vek_situation_materiau* s = m->get_pt_situation_materiau(label_situation);
  vek_assert(s != nullptr, " VEK_Get_no_etat_limite_sc2_materiau : Cas impossible 2");
  return s->get_numero_etat_limite_sc2(label_etat_limite);
}

int vek_type_materiau(std::string_view nom_materiau) {
  const vek_materiau* m = loc_materiau(nom_materiau);
  return m != nullptr ? m->get_type_materiau() : vek_par_integer_non_renseigne;
}

int vek_get_materiau_numero_sc2(std::string_view nom_materiau) {
  const vek_materiau* m = loc_materiau(nom_materiau);
  return m != nullptr ? m->get_numero_materiau_sc2() : vek_par_integer_non_renseigne;
}
