// The user-defined material: reader of its "MATE" block, of its situations,
// laws and intervals, creation of its laws in the store (a law the store
// refuses is an error of the command), its listing.
// Calls the material classes, the law listing, the reader, the store and the
// note writer.
#include "materials/vek_gestion_materiau_generique.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "containers/uef_utilit.hpp"
#include "materials/vek_classe_intervalle.hpp"
#include "materials/vek_edition_loi.hpp"
#include "materials/vek_lecture_blocs.hpp"
#include "mechanics/store/sc2_par_parametres.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/chaine.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"

namespace {

using loc_mot = chaine<vek_par_lg_mot>;
using loc_titre = chaine<vek_par_lg_titre>;

// Reals per interval in the law table: epsilon, a0, a1, a2, a3.
constexpr int loc_nbre_param_par_interv = 5;
// Length of the limit-state label handed to the law reader.
constexpr int loc_lg_label_loi = 50;

// The law keywords of a situation block and the limit state of each; "ELU"
// stands for "ELU_ACCIDENT" in the ACCIDENT and SEISME situations.
struct loc_loi {
  std::string_view mot;
  std::string_view etat_limite;
};
constexpr std::array<loc_loi, 4> loc_lois = {{
    {"CARA", "ELS_CAR"},
    {"FREQ", "ELS_FRE"},
    {"QUAS", "ELS_QP"},
    {"ELU", "ELU_DURABLE"},
}};

// The situation type of a type keyword ("EXPL" is followed by "SERV" or
// "INFI"); 0 for a word that is no type keyword, unset after an error.
int loc_type_situation(const loc_mot& mot, bool& erco) {
  if (mot == "CONS") return vek_par_situation_construction;
  if (mot == "ACCI") return vek_par_situation_accident;
  if (mot == "SEIS") return vek_par_situation_seisme;
  if (!(mot == "EXPL")) return 0;
  loc_mot genre;
  and_lire_deb_nom(genre, vek_par_lg_mot, erco);
  if (erco) return vek_par_integer_non_renseigne;
  if (genre == "SERV") return vek_par_situation_exploitation_service;
  if (genre == "INFI") return vek_par_situation_exploitation_infinie;
  vek_attribut_incorrect(genre.vue(), erco);
  return vek_par_integer_non_renseigne;
}

// A real value of a keyword given once: the repetition is checked on it, and
// it is held to its bounds (none by default) with the error `message`.
// Returns its value as written (0 after an error).
uef_ecrit loc_lire_reel_unique(const loc_mot& mot, double& valeur, bool& erco, uef_borne_option min = {},
                               uef_borne_option max = {}, std::string_view message = {}) {
  and_reel_lu lu;
  if (!vek_lire_reel_unique(mot.vue(), valeur, lu, erco)) return {};
  vek_borner_valeur(lu, min, max, message, erco);
  valeur = lu.lu;
  return vek_ecrit(lu);
}

// A value not given counts as 0.
double loc_ou_zero(double v) { return est_renseigne_double(v) ? v : 0.0; }

// The starting strains of a law as read, in the order of the strains as
// written, on which the store judges that they increase: where the values as
// read lose or reverse an order of the values as written, every start takes
// its value as written; two starts equal within what they may be off by are
// one value.
void loc_ordonner_debuts(std::vector<double>& lus, const std::vector<uef_ecrit>& ecrits) {
  for (std::size_t i = 1; i < lus.size(); ++i) {
    const int ecrit = uef_comparer_ecrits(ecrits[i - 1], ecrits[i]);
    const int lu = lus[i - 1] < lus[i] ? -1 : (lus[i - 1] > lus[i] ? 1 : 0);
    if (ecrit != 0 && lu != ecrit) {
      for (std::size_t j = 0; j < lus.size(); ++j) lus[j] = ecrits[j].valeur;
      break;
    }
  }
  for (std::size_t i = 1; i < lus.size(); ++i)
    if (uef_comparer_ecrits(ecrits[i - 1], ecrits[i]) == 0) lus[i] = lus[i - 1];
}

}  // namespace

void vek_materiau_generique::editer_materiau() { vek_editer_materiau_generique(*this); }
void vek_materiau_generique::decoder_materiau(bool& erco) { vek_decoder_materiau_generique(*this, erco); }
void vek_situation_materiau_generique::editer_situation() { vek_editer_situation_materiau_generique(*this); }
void vek_situation_materiau_generique::decoder_situation(bool& erco) {
  vek_decoder_situation_materiau_generique(*this, erco);
}

void vek_decoder_materiau_generique(vek_materiau_generique& materiau, bool& erco) {
  loc_titre titre = vek_par_chaine_non_renseigne;
  bool situation = false;
  const vek_situation_materiau_generique la_situation;
  for (;;) {
    loc_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (mot == "TITR") {
      if (vek_lire_titre_bloc(mot.vue(), titre, erco)) materiau.set_titre_materiau(titre.vue());
    } else if (mot == "SITU") {
      situation = true;
      auto& s = static_cast<vek_situation_materiau_generique&>(
          vek_ajouter_situation_materiau(materiau, la_situation, titre.vue()));
      s.m_pt_materiau = &materiau;
      s.decoder_situation(erco);
      if (!erco) materiau.controle_situations_materiau(erco);
    } else if (mot == "FIN_") {
      vek_controle_mot_fin("FIN_MATE");
      vek_assert_renseigne_chaine(titre.vue(), "Titre", erco);
      vek_assert_commande(situation, " Situation non renseignee", erco);
      return;
    } else {
      vek_attribut_incorrect(mot.vue(), erco);
    }
    if (erco) return;
  }
}

void vek_decoder_situation_materiau_generique(vek_situation_materiau_generique& situation, bool& erco) {
  int index_mot = 0;
  loc_titre titre = vek_par_chaine_non_renseigne;
  std::array<double, loc_lois.size()> lois_lues;
  lois_lues.fill(vek_par_double_non_renseigne);
  for (;;) {
    loc_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    ++index_mot;
    const auto loi = std::find_if(loc_lois.begin(), loc_lois.end(), [&](const loc_loi& l) { return mot == l.mot; });
    if (const int type = loc_type_situation(mot, erco); erco) {
      return;
    } else if (type != 0) {
      const chaine<vek_par_lg_nom> label = vek_conversion_en_label_situation(type);
      vek_assert_commande(index_mot == 1, "situation incorrectement definie", erco);
      if (!erco) vek_non_repetition_integer(mot.vue(), situation.get_type_situation_projet(), erco);
      if (!erco && situation.m_pt_materiau->existe_label_situation_materiau(label.vue()))
        vek_erreur_commande("Situation deja definie", erco);
      if (!erco) {
        situation.set_type_situation_projet(type);
        situation.set_label_situation(label.vue());
      }
    } else if (loi != loc_lois.end()) {
      double& lue = lois_lues[static_cast<std::size_t>(loi - loc_lois.begin())];
      vek_non_repetition_double(mot.vue(), lue, erco);
      const int type_situation = situation.get_type_situation_projet();
      if (!erco)
        vek_assert_commande(est_renseigne_integer(type_situation),
                            "La Situation de projet doit etre choisie avant la definition des lois", erco);
      lue = 1.0;
      if (!erco) {
        const bool accidentelle = vek_situation_accidentelle(type_situation);
        const std::string_view etat = mot == "ELU" && accidentelle ? "ELU_ACCIDENT" : loi->etat_limite;
        const chaine<loc_lg_label_loi> label_loi = etat;
        situation.decoder_creer_loi(mot.vue(), label_loi.vue(), erco);
      }
    } else if (mot == "TITR") {
      if (vek_lire_titre_bloc(mot.vue(), titre, erco)) situation.set_titre_situation(titre.vue());
    } else if (mot == "FIN_") {
      vek_controle_mot_fin("FIN_SITU");
      vek_assert_commande(est_renseigne_integer(situation.get_type_situation_projet()),
                          "La Situation de projet doit etre definie", erco);
      const bool une_loi = std::any_of(lois_lues.begin(), lois_lues.end(), est_renseigne_double);
      vek_assert_commande(une_loi, "Aucune loi n est definie", erco);
      vek_assert_renseigne_chaine(titre.vue(), "Titre", erco);
      return;
    } else {
      vek_attribut_incorrect(mot.vue(), erco);
    }
    if (erco) return;
  }
}

void vek_situation_materiau_generique::decoder_creer_loi(std::string_view /*loi*/, std::string_view label_loi,
                                                         bool& erco) {
  uef_vector les_intervalles;
  les_intervalles.re_creer("les_intervalles", vek_intervalle{});
  int nbre_interv = 0;
  double epsilon_min = vek_par_double_non_renseigne;
  double epsilon_max = vek_par_double_non_renseigne;
  // The strains as written: the bounds and the start of each interval; and
  // the coefficients of each interval as written.
  uef_ecrit epsilon_min_ecrit;
  uef_ecrit epsilon_max_ecrit;
  std::vector<uef_ecrit> debuts_ecrits;
  std::vector<std::array<uef_ecrit, 4>> coeffs_ecrits;
  for (;;) {
    loc_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (mot == "FIN_") break;
    if (mot == "MIN") {
      epsilon_min_ecrit = loc_lire_reel_unique(mot, epsilon_min, erco, {}, uef_borne_incluse(0),
                                               "Valeur attribut " + mot.str() + " incorrecte >0");
    } else if (mot == "MAX") {
      epsilon_max_ecrit = loc_lire_reel_unique(mot, epsilon_max, erco, uef_borne_incluse(0), {},
                                               "Valeur attribut " + mot.str() + " incorrecte <0");
    } else if (mot == "INTE") {
      uef_ecrit debut_ecrit;
      std::array<uef_ecrit, 4> coeffs_ecrit;
      decoder_intervalle_loi(les_intervalles, debut_ecrit, coeffs_ecrit, erco);
      if (!erco) {
        ++nbre_interv;
        debuts_ecrits.push_back(debut_ecrit);
        coeffs_ecrits.push_back(coeffs_ecrit);
      }
    } else {
      vek_attribut_incorrect(mot.vue(), erco);
    }
    if (erco) return;
  }
  vek_assert_commande(nbre_interv > 0, "Aucun intervalle n est defini", erco);
  if (erco) return;
  // The starts and the bounds as read, in the order of their values as written.
  std::vector<double> debuts;
  for (int i = 1; i <= nbre_interv; ++i) debuts.push_back(vek_cp_intervalle(*les_intervalles.copier(i)).m_epsilon);
  loc_ordonner_debuts(debuts, debuts_ecrits);
  if (est_renseigne_double(epsilon_min) && est_renseigne_double(epsilon_max))
    uef_ordonner_comme_ecrits({epsilon_min, epsilon_min_ecrit, {}, uef_borne_incluse(0)},
                              {epsilon_max, epsilon_max_ecrit, uef_borne_incluse(0)});
  std::vector<double> tableau_loi;
  tableau_loi.reserve(static_cast<std::size_t>(loc_nbre_param_par_interv * nbre_interv));
  for (int i = 1; i <= nbre_interv; ++i) {
    const vek_intervalle intervalle = vek_cp_intervalle(*les_intervalles.copier(i));
    for (double v : {debuts[static_cast<std::size_t>(i - 1)], intervalle.m_a0, intervalle.m_a1, intervalle.m_a2,
                     intervalle.m_a3})
      tableau_loi.push_back(v);
  }
  // The law falls or not as its values as written make it, whatever the
  // single precision of their reading leaves at its junctions, on the
  // strains between its bounds (a search held to them uses it there alone);
  // whether it falls beyond them is kept for a search held to none.
  const auto borne = [](double lue, uef_ecrit ecrite) {
    return est_renseigne_double(lue) ? std::optional<uef_ecrit>(ecrite) : std::nullopt;
  };
  const bool decroissante_entre_bornes = sc2_loi_decroissante(
      debuts_ecrits, coeffs_ecrits, borne(epsilon_min, epsilon_min_ecrit), borne(epsilon_max, epsilon_max_ecrit));
  creer_loi_materiau_generique(get_numero_materiau_sc2(), epsilon_min, epsilon_max, nbre_interv,
                               loc_nbre_param_par_interv, tableau_loi, label_loi, decroissante_entre_bornes,
                               !decroissante_entre_bornes && sc2_loi_decroissante(debuts_ecrits, coeffs_ecrits));
  signaler_refus_loi(erco);
}

void vek_situation_materiau_generique::decoder_intervalle_loi(uef_vector& les_intervalles, uef_ecrit& epsilon_ecrit,
                                                              std::array<uef_ecrit, 4>& coeffs_ecrits, bool& erco) {
  vek_intervalle lu;
  coeffs_ecrits.fill(uef_ecrit(0.0));
  for (;;) {
    loc_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (mot == "EPSI") {
      epsilon_ecrit = loc_lire_reel_unique(mot, lu.m_epsilon, erco);
    } else if (mot == "A0") {
      coeffs_ecrits[0] = loc_lire_reel_unique(mot, lu.m_a0, erco);
    } else if (mot == "A1") {
      coeffs_ecrits[1] = loc_lire_reel_unique(mot, lu.m_a1, erco);
    } else if (mot == "A2") {
      coeffs_ecrits[2] = loc_lire_reel_unique(mot, lu.m_a2, erco);
    } else if (mot == "A3") {
      coeffs_ecrits[3] = loc_lire_reel_unique(mot, lu.m_a3, erco);
    } else if (mot == "FIN_") {
      vek_controle_mot_fin("FIN_INTE");
      vek_assert_renseigne_double(lu.m_epsilon, "EPSI", erco);
      if (erco) return;
      vek_intervalle intervalle;
      intervalle.m_epsilon = lu.m_epsilon;
      intervalle.m_a0 = loc_ou_zero(lu.m_a0);
      intervalle.m_a1 = loc_ou_zero(lu.m_a1);
      intervalle.m_a2 = loc_ou_zero(lu.m_a2);
      intervalle.m_a3 = loc_ou_zero(lu.m_a3);
      les_intervalles.ajouter(intervalle);
      return;
    } else {
      vek_attribut_incorrect(mot.vue(), erco);
    }
    if (erco) return;
  }
}

void vek_situation_materiau_generique::creer_loi_materiau_generique(
    int no_materiau_zone, double epsilon_min, double epsilon_max, int nbre_interv, int nbre_param_par_interv,
    std::span<const double> tableau_loi, std::string_view label_loi, std::optional<bool> opt_decroissante,
    bool decroissante_hors_bornes) {
  int no_etat_limite = 0;
  ajouter_etat_limite(no_etat_limite, label_loi.substr(0, std::min<std::size_t>(label_loi.size(), vek_par_lg_nom)));
  const int degre_loi = nbre_param_par_interv - 2;
  // The law's arrays: the starting strain of each interval, and its
  // coefficients of degree 0 to degre_loi in one column per interval.
  std::vector<double> epsilons(static_cast<std::size_t>(nbre_interv));
  sc2_matrice coeffs(degre_loi + 1, nbre_interv);
  for (int j = 0; j < nbre_interv; ++j) {
    const std::size_t debut = static_cast<std::size_t>(j * nbre_param_par_interv);
    epsilons[static_cast<std::size_t>(j)] = tableau_loi[debut];
    for (int k = 0; k <= degre_loi; ++k) coeffs(k, j) = tableau_loi[debut + 1 + static_cast<std::size_t>(k)];
  }
  // A law the store refuses (starts not increasing, equal bounds) is kept on
  // the situation for the law block to report.
  creer_loi_magasin(no_materiau_zone, no_etat_limite, label_loi, [&](sc2_ier& ier) {
    sc2_creer_loi(no_materiau_zone, no_etat_limite, epsilons, coeffs, ier, opt_decroissante, decroissante_hors_bornes);
    if (ier[0] == 0) sc2_fixer_type_trou(no_materiau_zone, no_etat_limite, sc2_par_encombrement, ier);
    if (ier[0] == 0)
      sc2_fixer_bornes_loi(no_materiau_zone, no_etat_limite,
                           est_renseigne_double(epsilon_min) ? epsilon_min : sc2_par_sans_limite,
                           est_renseigne_double(epsilon_max) ? epsilon_max : sc2_par_sans_limite, ier);
  });
}

void vek_editer_materiau_generique(vek_materiau_generique& materiau) {
  utl_02_ecrire_titre("Materiau : " + materiau.get_nom_materiau().str() + " - " + materiau.get_titre_materiau().str(),
                      2);
  for (int i = 1; i <= materiau.m_les_situations.nombre(); ++i) {
    uef_garde_pointage g(materiau.m_les_situations, i);
    vek_pt_situation_materiau(g.element()).editer_situation();
  }
}

void vek_editer_situation_materiau_generique(vek_situation_materiau_generique& situation) {
  utl_02_ecrire_titre("Situation : " + situation.get_label_situation().str(), 3);
  for (int i = 1; i <= situation.nb_etat_limite_situation(); ++i) {
    const vek_etat_limite etat = situation.get_etat_limite_situation(i);
    utl_02_ecrire_titre("Etat limite : " + etat.m_label_etat_limite.str(), 4);
    utl_02_debut_puce();
    vek_editer_loi_etat_limite(situation.get_numero_materiau_sc2(), etat.m_numero_etat_limite_sc2);
    utl_02_fin_puce();
  }
}
