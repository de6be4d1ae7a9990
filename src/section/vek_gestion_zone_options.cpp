// The blocks of a zone that carry lists of their own: "PROF" (the plates of a
// structural-steel zone, with their points, thicknesses and materials), "OPTI"
// (the layout, cover, spacings, groups, layers and "SELE" bar labels of an
// automatic reinforcement zone) and "LITS" (layers of bars along the upper or
// lower face). Options and layers are read through tables of keyword and
// reader. Calls the command reader, the materials and the containers.
#include <array>
#include <string>
#include <string_view>

#include "containers/uef_utilit.hpp"
#include "materials/vek_classe_materiau.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "materials/vek_lecture_blocs.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_zone.hpp"
#include "section/vek_parametres_section.hpp"

namespace {

// ---- Steel plates

// Position (from 1) in the zone's points of the plate's origin (number o) and
// end (number e); a point of number o is never taken as the end.
void loc_extremites_profil(const vek_zone& z, int o, int e, int& ix_origine, int& ix_extremite) {
  for (int i = 1; i <= z.m_les_points_zone.nombre(); ++i) {
    const int numero = vek_element<vek_point>(z.m_les_points_zone, i).m_numero_point;
    if (numero == o)
      ix_origine = i;
    else if (numero == e)
      ix_extremite = i;
  }
}

// ---- Options and layers of a reinforcement zone

// What one "OPTI" or "LITS" block has read so far (a zone has one of them,
// once).
struct loc_bloc_options {
  bool groupe_renseigne = false;  // "GROU" given in this block
  // The smallest and largest spacings as written, m, once read.
  uef_ecrit espacement_min_ecrit{vek_par_double_non_renseigne};
  uef_ecrit espacement_max_ecrit{vek_par_double_non_renseigne};
};

// An integer read once: "Repetition interdite" when the component is set
// already.
bool loc_lire_entier_unique(const vek_mot& mot, int deja, int& valeur, bool& erco) {
  vek_non_repetition_integer(mot.trim(), deja, erco);
  if (!erco) and_lire_entier(valeur, erco);
  return !erco;
}

// "DEVI": largest angle of a flat side with the horizontal, degrees, stored in radians.
void loc_deviation(vek_ferraillage& f, loc_bloc_options&, const vek_mot& mot, bool& erco) {
  and_reel_lu v;
  if (vek_lire_reel_unique(mot.trim(), f.m_angle_horizontal_max, v, erco) &&
      vek_borner_valeur(v, uef_borne_exclue(0), uef_borne_exclue(90),
                 " Valeur de la d\xE9viation angulaire horizontale  max incorrecte <=0 ou >=90", erco))
    f.m_angle_horizontal_max = 1.5707963267948966 * v.lu / 90;
}

// The "DISP" codes: the first four letters of its two words, joined.
struct loc_disposition {
  std::string_view mots;
  int code;
};
constexpr std::array<loc_disposition, 8> loc_dispositions = {{
    {"SUPESTRI", vek_par_ferraillage_superieur_strict},
    {"SUPEPARO", vek_par_ferraillage_superieur_parois},
    {"INFESTRI", vek_par_ferraillage_inferieur_strict},
    {"INFEPARO", vek_par_ferraillage_inferieur_parois},
    {"LATESTRI", vek_par_ferraillage_lateral_strict},
    {"LATEPARO", vek_par_ferraillage_lateral_parois},
    {"PERISTRI", vek_par_ferraillage_peripherique_strict},
    {"PERIPARO", vek_par_ferraillage_peripherique_parois},
}};

// "DISP": the layout, two words.
void loc_disposition_aciers(vek_ferraillage& f, loc_bloc_options&, const vek_mot&, bool& erco) {
  vek_mot mot_1;
  vek_mot mot_2;
  and_lire_deb_nom(mot_1, vek_par_lg_mot, erco);
  if (erco) return;
  and_lire_deb_nom(mot_2, vek_par_lg_mot, erco);
  if (erco) return;
  const std::string mots = mot_1.str() + mot_2.str();
  for (const auto& d : loc_dispositions) {
    if (mots == d.mots) {
      f.m_type_ferraillage = d.code;
      return;
    }
  }
  vek_attribut_incorrect(mot_1.vue(), erco);
  vek_attribut_incorrect(mot_2.vue(), erco);
}

// "DIST": distance between layers, mm, stored in m.
void loc_distance_lits(vek_ferraillage& f, loc_bloc_options&, const vek_mot& mot, bool& erco) {
  and_reel_lu v;
  if (vek_lire_reel_unique(mot.trim(), f.m_distance_lits, v, erco) &&
      vek_borner_valeur(v, uef_borne_exclue(0), {}, " Valeur de la distance entre lits n\xE9gative ou nulle", erco))
    f.m_distance_lits = v.lu / 1000;
}

// "ENRO": cover, mm (more than 1), stored in m.
void loc_enrobage(vek_ferraillage& f, loc_bloc_options&, const vek_mot& mot, bool& erco) {
  and_reel_lu v;
  if (vek_lire_reel_unique(mot.trim(), f.m_enrobage, v, erco) &&
      vek_borner_valeur(v, uef_borne_exclue(1), {}, " Valeur de l'enrobage < 1mm", erco))
    f.m_enrobage = v.lu / 1000;
}

// The lower bound of a spacing limit: above 0.
constexpr uef_borne_option loc_borne_espacement = uef_borne_exclue(0);

// The smallest spacing not above the largest once both are given, as written
// (two limits equal within what they may be off by ask for one spacing); the
// limits computed with then take the order of the limits as written.
void loc_controler_espacements(vek_ferraillage& f, const loc_bloc_options& b, bool& erco) {
  if (!est_renseigne_double(b.espacement_min_ecrit.valeur) || !est_renseigne_double(b.espacement_max_ecrit.valeur))
    return;
  vek_assert_commande(uef_comparer_ecrits(b.espacement_min_ecrit, b.espacement_max_ecrit) <= 0,
                      " Valeur de l'espacement min superieure a l espacement max", erco);
  if (!erco)
    uef_ordonner_comme_ecrits({f.m_ecartement_aciers_min, b.espacement_min_ecrit, loc_borne_espacement},
                              {f.m_ecartement_aciers_max, b.espacement_max_ecrit, loc_borne_espacement});
}

// A spacing limit, m, above 0: kept as computed with in `lu` and as written
// in `ecrit`, then the two limits compared once both are given.
void loc_espacement(vek_ferraillage& f, loc_bloc_options& b, const vek_mot& mot, double& lu, uef_ecrit& ecrit,
                    std::string_view message, bool& erco) {
  and_reel_lu v;
  if (!vek_lire_reel_unique(mot.trim(), lu, v, erco) || !vek_borner_valeur(v, loc_borne_espacement, {}, message, erco))
    return;
  lu = v.lu;
  ecrit = vek_ecrit(v);
  loc_controler_espacements(f, b, erco);
}

// "E_MA": largest spacing between bars, m, not below the smallest.
void loc_espacement_max(vek_ferraillage& f, loc_bloc_options& b, const vek_mot& mot, bool& erco) {
  loc_espacement(f, b, mot, f.m_ecartement_aciers_max, b.espacement_max_ecrit,
                 " Valeur de l'espacement max n\xE9gative ou nulle", erco);
}

// "E_MI": smallest spacing between bars, m.
void loc_espacement_min(vek_ferraillage& f, loc_bloc_options& b, const vek_mot& mot, bool& erco) {
  loc_espacement(f, b, mot, f.m_ecartement_aciers_min, b.espacement_min_ecrit,
                 " Valeur de l'espacement min n\xE9gative ou nulle", erco);
}

// "GROU": bars per group, once per block (the component has a default).
void loc_groupe(vek_ferraillage& f, loc_bloc_options& b, const vek_mot&, bool& erco) {
  vek_assert_commande(!b.groupe_renseigne, " R\xE9p\xE9tition du mot clef GROUPE ", erco);
  if (erco) return;
  b.groupe_renseigne = true;
  int v = 0;
  and_lire_entier(v, erco);
  if (erco) return;
  vek_assert_commande(v > 0, " nombre de barres par groupe n\xE9gatif ou nul", erco);
  if (!erco)
    vek_assert_commande(v <= vek_par_cardinalite_groupe_max,
                        " nombre de barres par groupe trop grand > " + std::to_string(vek_par_cardinalite_groupe_max),
                        erco);
  if (!erco) f.m_cardinalite_groupe = v;
}

constexpr std::string_view loc_nombre_lits_incorrect = " Valeur du nombre de lits maxi n\xE9gative ou nulle";

// "LITS" inside "OPTI": number of layers.
void loc_nombre_lits(vek_ferraillage& f, loc_bloc_options&, const vek_mot& mot, bool& erco) {
  int v = 0;
  if (!loc_lire_entier_unique(mot, f.m_nb_lits, v, erco)) return;
  vek_assert_commande(v > 0, loc_nombre_lits_incorrect, erco);
  if (!erco) f.m_nb_lits = v;
}

// "NOMB" inside "LITS": bars per layer.
void loc_nombre_points_par_lit(vek_ferraillage& f, loc_bloc_options&, const vek_mot& mot, bool& erco) {
  int v = 0;
  if (!loc_lire_entier_unique(mot, f.m_nb_points_par_lit, v, erco)) return;
  vek_assert_commande(v > 0, "nombre negatif ou nul", erco);
  if (!erco) f.m_nb_points_par_lit = v;
}

// "SELE": the list of bar labels.
void loc_selection(vek_ferraillage& f, loc_bloc_options&, const vek_mot&, bool& erco) {
  f.decoder_selection_aciers(erco);
}

using loc_lecteur_option = void (*)(vek_ferraillage&, loc_bloc_options&, const vek_mot&, bool&);
struct loc_mot_option {
  std::string_view mot;
  loc_lecteur_option lire;
};

// The keywords of an "OPTI" block ("FIN_" closes it and is handled apart).
constexpr std::array<loc_mot_option, 9> loc_mots_options = {{
    {"DEVI", loc_deviation},
    {"DISP", loc_disposition_aciers},
    {"DIST", loc_distance_lits},
    {"ENRO", loc_enrobage},
    {"E_MA", loc_espacement_max},
    {"E_MI", loc_espacement_min},
    {"GROU", loc_groupe},
    {"LITS", loc_nombre_lits},
    {"SELE", loc_selection},
}};

// The keywords of a "LITS" block after its face and number of layers.
constexpr std::array<loc_mot_option, 6> loc_mots_lits = {{
    {"DIST", loc_distance_lits},
    {"ENRO", loc_enrobage},
    {"E_MA", loc_espacement_max},
    {"E_MI", loc_espacement_min},
    {"GROU", loc_groupe},
    {"NOMB", loc_nombre_points_par_lit},
}};

// Reads keywords of the table up to a word beginning with "FIN_" (read and
// left for the caller's closing checks); false after an error.
template <std::size_t N>
bool loc_lire_mots(vek_ferraillage& f, const std::array<loc_mot_option, N>& table, loc_bloc_options& b,
                   bool& erco) {
  for (;;) {
    vek_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return false;
    if (mot == "FIN_") return true;
    const loc_mot_option* trouve = nullptr;
    for (const auto& m : table)
      if (mot == m.mot) trouve = &m;
    if (trouve == nullptr)
      vek_attribut_incorrect(mot.vue(), erco);
    else
      trouve->lire(f, b, mot, erco);
    if (erco) return false;
  }
}

}  // namespace

// ---- "PROF"

void vek_zone::decoder_profils(bool& erco) {
  if (genre() != vek_genre_zone::charpente) {
    vek_attribut_incorrect("PROFILS", erco);
    return;
  }
  int compteur_profils = 0;
  for (;;) {
    vek_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (mot == "NUME") {
      ++compteur_profils;
      decoder_profil(erco);
    } else if (mot == "FIN_") {
      vek_controle_mot_fin("FIN_PROF");
      vek_assert_commande(compteur_profils > 0, " Aucun profil n est defini", erco);
      break;
    } else {
      vek_attribut_incorrect(mot.vue(), erco);
    }
    if (erco) return;
  }
  if (erco || m_numero_materiau_sc2 != sc2_par_sans_materiau) return;
  // A steel zone without "MATE" takes the material of its first plate.
  const vek_profil premier = vek_element<vek_profil>(static_cast<vek_charpente&>(*this).m_les_profils_charpente, 1);
  m_numero_materiau_sc2 = premier.m_numero_materiau_sc2_profil;
  m_nom_materiau_zone = premier.m_nom_materiau_profil;
}

void vek_zone::decoder_profil(bool& erco) {
  int n = vek_par_integer_non_renseigne;
  int o = vek_par_integer_non_renseigne;
  int e = vek_par_integer_non_renseigne;
  double epaisseur = vek_par_double_non_renseigne;  // mm
  and_lire_entier(n, erco);
  if (erco) return;
  // "ORIG" o "EXTR" e "EPAI" t, words compared whole: another word ends the
  // entry, whose missing origin or end is reported below; a missing thickness
  // is reported at once (the plate would have none).
  vek_nom_32 mot;
  bool entree_complete = false;
  and_lire_nom(mot, vek_par_lg_nom, erco);
  if (erco) return;
  if (mot == "ORIG") {
    and_lire_entier(o, erco);
    if (erco) return;
    and_lire_nom(mot, vek_par_lg_nom, erco);
    if (erco) return;
    if (mot == "EXTR") {
      and_lire_entier(e, erco);
      if (erco) return;
      and_lire_nom(mot, vek_par_lg_nom, erco);
      if (erco) return;
      if (mot == "EPAI") {
        and_reel_lu lu;
        and_lire_reel_lu(lu, erco);
        if (erco) return;
        vek_borner_valeur(lu, uef_borne_exclue(0), {}, "Epaisseur negative", erco);
        epaisseur = lu.lu;
        entree_complete = true;
      } else {
        vek_assert_renseigne_double(epaisseur, "EPAI", erco);
      }
    }
  }
  int numero_materiau = sc2_par_sans_materiau;
  vek_nom_32 nom_materiau = vek_par_chaine_non_renseigne;
  if (entree_complete && !erco) {
    and_lire_nom(mot, vek_par_lg_nom, erco);
    if (erco) return;
    if (mot == "MATE") {
      vek_decoder_materiau_profil(numero_materiau, nom_materiau, erco);
    } else {
      and_relire_donnee();
      numero_materiau = m_numero_materiau_sc2;
      nom_materiau = m_nom_materiau_zone;
      vek_assert_commande(numero_materiau != sc2_par_sans_materiau,
                          "Aucun materiau d\xE9" "fini au niveau du profil et de la charpente", erco);
    }
  }
  if (!erco && (n < 1 || n > vek_par_numero_point_max_saisi))
    vek_erreur_commande(" Numero de profil incorrect : < 1 ou >" +
                            std::string(vek_chaine_numerique_entier(vek_par_numero_point_max_saisi).trim()),
                        erco);
  int ix_origine = vek_par_integer_non_renseigne;
  int ix_extremite = vek_par_integer_non_renseigne;
  loc_extremites_profil(*this, o, e, ix_origine, ix_extremite);
  vek_assert_commande(est_renseigne_integer(ix_origine),
                      "Numero de point origine non defini:" + vek_chaine_numerique_entier(o).str(), erco);
  vek_assert_commande(est_renseigne_integer(ix_extremite),
                      "Numero de point extremite non defini:" + vek_chaine_numerique_entier(e).str(), erco);
  if (erco) return;
  vek_profil profil;
  profil.m_ix_point_origine = ix_origine;
  profil.m_ix_point_extremite = ix_extremite;
  profil.m_no_point_origine = o;
  profil.m_no_point_extremite = e;
  profil.m_numero_profil = n;
  profil.m_epaisseur_profil = epaisseur / 1000;
  profil.m_numero_materiau_sc2_profil = numero_materiau;
  profil.m_nom_materiau_profil = nom_materiau;
  controle_duplication_profil(profil, erco);
  // A second plate between the same two points would lay its steel again on
  // the first one's: the zone would count that steel twice.
  const uef_vector& profils = static_cast<vek_charpente&>(*this).m_les_profils_charpente;
  for (int j = 1; j <= profils.nombre() && !erco; ++j) {
    const vek_profil& p = vek_element<vek_profil>(profils, j);
    if ((p.m_ix_point_origine == ix_origine && p.m_ix_point_extremite == ix_extremite) ||
        (p.m_ix_point_origine == ix_extremite && p.m_ix_point_extremite == ix_origine))
      vek_erreur_commande("le profil " + std::string(vek_chaine_numerique_entier(n).trim()) +
                              " Existe deja geometriquement dans la zone : " + std::string(get_nom_zone().trim()) +
                              " sous le numero : " + std::string(vek_chaine_numerique_entier(p.m_numero_profil).trim()),
                          erco);
  }
  if (!erco) static_cast<vek_charpente&>(*this).m_les_profils_charpente.ajouter(profil);
}

void vek_decoder_materiau_profil(int& numero_materiau_sc2_profil, vek_nom_32& nom_materiau_profil, bool& erco) {
  and_lire_deb_nom(nom_materiau_profil, vek_par_lg_nom, erco);
  if (erco) return;
  numero_materiau_sc2_profil = vek_get_materiau_numero_sc2(nom_materiau_profil.vue());
  if (!est_renseigne_integer(numero_materiau_sc2_profil)) {
    vek_erreur_commande(" Materiau non d\xE9" "fini :" + nom_materiau_profil.str(), erco);
    return;
  }
  const int t = vek_type_materiau(nom_materiau_profil.vue());
  vek_assert_commande(t == vek_par_materiau_type_specifique || t == vek_par_materiau_type_acier_charpente,
                      " Le materiau doit \xEAtre du type Charpente ou specifique", erco);
}

// ---- "OPTI"

void vek_zone::decoder_options_ferraillage(bool& erco) {
  if (genre() != vek_genre_zone::ferraillage) {
    vek_attribut_incorrect("OPTION_FERRAILLAGE_AUTOMATIQUE", erco);
    return;
  }
  auto& f = static_cast<vek_ferraillage&>(*this);
  f.m_type_ferraillage = vek_par_integer_non_renseigne;
  loc_bloc_options b;
  if (!loc_lire_mots(f, loc_mots_options, b, erco)) return;
  vek_controle_mot_fin("FIN_OPTI");
  vek_assert_commande(est_renseigne_integer(f.m_type_ferraillage), " La disposition des aciers n est pas renseignee",
                      erco);
  vek_assert_commande(!b.groupe_renseigne || f.m_type_ferraillage == vek_par_ferraillage_superieur_strict ||
                          f.m_type_ferraillage == vek_par_ferraillage_inferieur_strict,
                      " l option GROUPE ne peut etre introduite que pour les aciers sup et inf stricts", erco);
  vek_assert_commande(!est_renseigne_double(f.m_distance_lits) || est_renseigne_integer(f.m_nb_lits),
                      " Nombre de lits non renseigne", erco);
  vek_assert_commande(!est_renseigne_integer(f.m_nb_lits) || est_renseigne_double(f.m_distance_lits),
                      " Distance entre lits non renseignee", erco);
}

void vek_zone::decoder_selection_aciers(bool& erco) {
  uef_vector& liste = static_cast<vek_ferraillage&>(*this).m_liste_selection_aciers;
  // A second list in one zone is refused as a repeated keyword.
  if (liste.est_cree()) {
    vek_non_repetition_mot_clef(true, "SELE", erco);
    return;
  }
  liste.creer(get_nom_zone() + "_Liste_selection_aciers", vek_selection_acier{});
  int lus = 0;
  for (;;) {
    vek_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    const std::string_view debut = mot.vue().substr(0, 2);
    if (debut == "FI") {
      vek_assert_commande(lus > 0, " Aucun acier n est defini", erco);
      return;
    }
    if (debut != "P_") {
      vek_attribut_incorrect(mot.vue(), erco);
      return;
    }
    and_relire_donnee();
    chaine<vek_par_lg_label_selection> label;
    and_lire_nom(label, vek_par_lg_label_selection, erco);
    if (erco) return;
    if (!vek_label_selection_homologue(label)) {
      vek_attribut_incorrect(label.vue(), erco);
      return;
    }
    vek_ajouter_selection(liste, label);
    ++lus;
  }
}

// ---- "LITS"

void vek_zone::decoder_lits(bool& erco) {
  if (genre() != vek_genre_zone::ferraillage) {
    vek_attribut_incorrect("LITS", erco);
    return;
  }
  const vek_zone* mere = vek_zone_de(m_p_zone_mere);
  if (mere != nullptr && mere->genre() == vek_genre_zone::contour && est_renseigne_double(mere->m_diametre_zone)) {
    vek_assert_commande(false, "Il est interdit de definir un lit pour un contour circulaire", erco);
    return;
  }
  auto& f = static_cast<vek_ferraillage&>(*this);
  vek_mot face;
  and_lire_deb_nom(face, vek_par_lg_mot, erco);
  if (erco) return;
  if (face == "SUPE")
    f.m_type_ferraillage = vek_par_ferraillage_superieur_strict;
  else if (face == "INFE")
    f.m_type_ferraillage = vek_par_ferraillage_inferieur_strict;
  else
    vek_attribut_incorrect(face.vue(), erco);
  if (erco) return;
  and_lire_entier(f.m_nb_lits, erco);
  if (erco) return;
  vek_assert_commande(f.m_nb_lits > 0, loc_nombre_lits_incorrect, erco);
  loc_bloc_options b;
  if (erco || !loc_lire_mots(f, loc_mots_lits, b, erco)) return;
  vek_controle_mot_fin("FIN_LITS");
  vek_assert_renseigne_integer(f.m_nb_points_par_lit, "NOMB", erco);
}
