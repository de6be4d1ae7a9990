// The "MATE" "BETO" block: the concrete's attributes, its "SITU" blocks with
// their "PARA" lists of advanced coefficients, and "FIN_MATE", which completes
// the five design situations. Calls the typed readers, the command errors,
// the run options, the material and situation classes, and the shared
// keyword-by-keyword block reading.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "containers/uef_utilit.hpp"
#include "materials/vek_gestion_beton_ec.hpp"
#include "materials/vek_lecture_blocs.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_options.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"

namespace {

constexpr double NR = vek_par_double_non_renseigne;
constexpr int NRI = vek_par_integer_non_renseigne;

// ---- Material block

// What the material block has read so far: one given marker per word-coded
// attribute (1 once read), the strength and the title.
struct loc_lecture_materiau : vek_bloc_lecture {
  explicit loc_lecture_materiau(vek_materiau_beton_ec& materiau) : m(materiau) {}
  vek_materiau_beton_ec& m;
  int type_ciment = NRI;
  int classe_exposition = NRI;
  int fatigue = NRI;
  int humidite_relative = NRI;
  int precontraint = NRI;
  int rayon_moyen = NRI;
  int zone_section = NRI;
  int type_beton = NRI;
  double fck = NR;
  // The relative humidity as written, once "HUMI" is read.
  uef_ecrit humidite_ecrite{NR};
  chaine<vek_par_lg_titre> titre = vek_par_chaine_non_renseigne;
};

using loc_mot = chaine<vek_par_lg_mot>;

// A word-coded attribute met: false after the report of its repetition.
bool loc_premiere_fois(vek_bloc_lecture& l, int& marqueur, bool& erco) {
  vek_marquer_attribut(l.mot.vue(), marqueur, erco);
  return !erco;
}

void loc_cime(loc_lecture_materiau& l, bool& erco) {
  if (!loc_premiere_fois(l, l.type_ciment, erco)) return;
  // Ranks 1, 2, 3 are the codes of cements N, R, S.
  if (const int c = vek_lire_valeur_mot({"N", "R", "S"}, erco); c != 0) l.m.m_type_ciment = c;
}

void loc_expo(loc_lecture_materiau& l, bool& erco) {
  if (!loc_premiere_fois(l, l.classe_exposition, erco)) return;
  loc_mot classe;
  and_lire_deb_nom(classe, vek_par_lg_mot, erco);
  if (erco) return;
  // The concrete takes X0 to XS3; the freeze-thaw classes XF are refused.
  for (int code = vek_par_classe_exposition_x0; code <= vek_par_classe_exposition_xs3; ++code) {
    if (classe == vek_par_mots_classe_exposition[code - 1]) {
      l.m.m_classe_exposition = code;
      return;
    }
  }
  vek_attribut_incorrect(classe.vue(), erco);
}

void loc_fati(loc_lecture_materiau& l, bool& erco) {
  if (!loc_premiere_fois(l, l.fatigue, erco)) return;
  // Scope: 1 both criteria, 2 compression, 3 tension.
  const int portee = vek_lire_valeur_mot({"TOUS", "COMP", "TRAC"}, erco);
  if (portee == 0) return;
  const int reponse = vek_lire_valeur_mot({"OUI", "NON"}, erco);
  if (reponse == 0) return;
  const bool oui = reponse == 1;
  vek_materiau_beton_ec& m = l.m;
  switch (portee) {
    case 1:
      m.m_is_critere_fatigue_simplifie_comp = oui;
      m.m_is_critere_fatigue_simplifie_trac = oui;
      break;
    case 2:
      m.m_is_critere_fatigue_simplifie_comp = oui;
      m.m_is_critere_fatigue_simplifie_trac = !oui;
      break;
    default:
      m.m_is_critere_fatigue_simplifie_comp = !oui;
      m.m_is_critere_fatigue_simplifie_trac = oui;
  }
}

void loc_fck(loc_lecture_materiau& l, bool& erco) {
  vek_non_repetition_double(l.mot.vue(), l.fck, erco);
  if (erco) return;
  and_reel_lu fck;
  and_lire_reel_lu(fck, erco);
  if (erco) return;
  const bool accepte = vek_borner_valeur(fck, uef_borne_exclue(0), {}, " Attribut FCK incorrect : <=0 ", erco);
  l.fck = fck.lu;
  if (accepte) l.m.set_fck(l.fck);
}

void loc_humi(loc_lecture_materiau& l, bool& erco) {
  if (!loc_premiere_fois(l, l.humidite_relative, erco)) return;
  and_reel_lu rh;
  and_lire_reel_lu(rh, erco);
  if (erco) return;
  vek_borner_valeur(rh, uef_borne_exclue(50), uef_borne_incluse(100), " Attribut humidite incorrect : <= 50 ou > 100",
                    erco);
  l.m.m_humidite_relative = rh.lu;
  l.humidite_ecrite = vek_ecrit(rh);
}

void loc_prec(loc_lecture_materiau& l, bool& erco) {
  if (!loc_premiere_fois(l, l.precontraint, erco)) return;
  const int reponse = vek_lire_valeur_mot({"OUI", "NON"}, erco);
  if (reponse == 0) return;
  l.m.m_is_beton_precontraint = reponse == 1;
  l.m.set_type_materiau(reponse == 1 ? vek_par_materiau_type_beton_precontraint : vek_par_materiau_type_beton_arme);
}

void loc_rayo(loc_lecture_materiau& l, bool& erco) {
  if (!loc_premiere_fois(l, l.rayon_moyen, erco)) return;
  and_reel_lu r;
  and_lire_reel_lu(r, erco);
  if (erco) return;
  // From 0.01 to 10: 0.01 itself is accepted, with or without D.
  vek_borner_valeur(r, uef_borne_incluse(0.01), uef_borne_incluse(10),
                    " Attribut rayon moyen incorrect : <0.01 ou > 10", erco);
  l.m.m_rayon_moyen = r.lu;
}

void loc_sect(loc_lecture_materiau& l, bool& erco) {
  loc_mot categorie;
  and_lire_deb_nom(categorie, vek_par_lg_mot, erco);
  if (erco) return;
  if (!loc_premiere_fois(l, l.zone_section, erco)) return;
  if (categorie == "NORM") {
    l.m.set_categorie_zone_section(vek_par_categorie_zone_section_normale);
  } else if (categorie == "PIEU") {
    l.m.set_categorie_zone_section(vek_par_categorie_zone_section_pieu);
  } else if (categorie == "CAIS") {
    l.m.set_categorie_zone_section(vek_par_categorie_zone_section_caisson);
  } else {
    vek_attribut_incorrect(categorie.vue(), erco);
  }
}

void loc_type(loc_lecture_materiau& l, bool& erco) {
  if (!loc_premiere_fois(l, l.type_beton, erco)) return;
  // Ranks 1, 2, 3 are the codes of normal concrete and of high-performance
  // concrete without and with silica fume.
  if (const int c = vek_lire_valeur_mot({"NORM", "SANS", "AVEC"}, erco); c != 0) l.m.m_type_beton = c;
}

void loc_titr(loc_lecture_materiau& l, bool& erco) {
  if (vek_lire_titre_bloc(l.mot.vue(), l.titre, erco)) l.m.set_titre_materiau(l.titre.vue());
}

// The creep and shrinkage of a high-performance concrete (EN 1992-2 Annex B)
// hold for cement class R and a relative humidity up to 80 %: checked once the
// attributes are complete, before a situation computes them; the humidity is
// held to that bound as to its own, judged as written and computed within it.
void loc_controler_haute_performance(loc_lecture_materiau& l, bool& erco) {
  vek_materiau_beton_ec& m = l.m;
  if (m.m_type_beton == vek_par_type_beton_ec_normal) return;
  const std::string materiau = " (" + vek_designation_materiau(m) + ")";
  const uef_ecrit humidite =
      est_renseigne_double(l.humidite_ecrite.valeur) ? l.humidite_ecrite : uef_ecrit(m.m_humidite_relative);
  vek_assert_commande(uef_borner(m.m_humidite_relative, humidite, {}, uef_borne_incluse(80)),
                      "Coefficient_fluage_BHP :La valeur d'humidite relative max pour le cas des BHP est 80" + materiau,
                      erco);
  vek_assert_commande(m.m_type_ciment == vek_par_type_ciment_ec_r,
                      "Coefficient_fluage_BHP :Le type de ciment recommande pour les BHP est la classe R" + materiau,
                      erco);
}

// "SITU": one design situation appended and read; the material's attributes
// are marked as given, so that none comes after it.
void loc_situ(loc_lecture_materiau& l, bool& erco) {
  vek_materiau_beton_ec& m = l.m;
  if (!est_renseigne_double(m.get_fck())) {
    vek_erreur_commande("FCK doit etre renseigne avant l'option Situation", erco);
    return;
  }
  loc_controler_haute_performance(l, erco);
  if (erco) return;
  auto& s =
      static_cast<vek_situation_beton_ec&>(vek_ajouter_situation_materiau(m, vek_situation_beton_ec(), l.titre.vue()));
  s.m_pt_materiau = &m;
  for (int* marqueur : {&l.type_ciment, &l.classe_exposition, &l.fatigue, &l.humidite_relative, &l.precontraint,
                        &l.rayon_moyen, &l.zone_section, &l.type_beton})
    *marqueur = 1;
  s.decoder_situation(erco);
  if (!erco) m.controle_situations_materiau(erco);
}

// "FIN_MATE": the mandatory attributes, then a default situation for each
// type the block did not define, in the order 1, 2, 3, 5, 4.
void loc_fin(loc_lecture_materiau& l, bool& erco) {
  l.fini = true;
  vek_controle_mot_fin("FIN_MATE");
  vek_assert_renseigne_chaine(l.titre.vue(), "Titre", erco);
  vek_assert_renseigne_double(l.m.get_fck(), "FCK", erco);
  vek_assert_renseigne_integer(l.precontraint, "PRECONTRAINT", erco);
  if (erco) return;
  loc_controler_haute_performance(l, erco);
  if (erco) return;
  vek_completer_situations_materiau(l.m, &vek_materiau_beton_ec::creer_situation_beton, erco);
}

constexpr std::array<vek_mot_clef_bloc<loc_lecture_materiau>, 12> loc_attributs_materiau = {{
    {"CIME", loc_cime},
    {"EXPO", loc_expo},
    {"FATI", loc_fati},
    {"FCK", loc_fck},
    {"HUMI", loc_humi},
    {"PREC", loc_prec},
    {"RAYO", loc_rayo},
    {"SECT", loc_sect},
    {"TYPE", loc_type},
    {"TITR", loc_titr},
    {"SITU", loc_situ},
    {"FIN_", loc_fin},
}};

}  // namespace

void vek_decoder_materiau_beton_ec(vek_materiau_beton_ec& materiau, bool& erco) {
  materiau.set_type_materiau(vek_par_materiau_type_beton_arme);
  loc_lecture_materiau l(materiau);
  vek_lire_bloc(l, loc_attributs_materiau, erco);
}

namespace {

// ---- Situation block

// The advanced coefficients of "PARA": the key of four words, the name under
// which a repetition is reported, the given marker (shared by the two keys of
// one component), the component, and the check of the value as written
// beyond >= 0: a
// coating coefficient needs a prestressed concrete; a partial factor, αcc and
// a peak strain must be positive; a parabola degree lies in [1.4, 2] (the
// ultimate one is first refused at 1 or less).
enum class loc_controle { aucun, precontraint, positif, degre_els, degre_elu };

struct loc_cle_parametre {
  std::string_view cle;  // four words of 4 characters joined by "_"
  std::string_view nom_repetition;
  int marqueur;
  double vek_situation_beton_ec::*composante;
  loc_controle controle;
};

using S = vek_situation_beton_ec;
constexpr int loc_nb_marqueurs = 17;
// The markers of the peak and ultimate strains of the ultimate law.
constexpr int loc_marqueur_pic_elu = 13;
constexpr int loc_marqueur_rupture_elu = 14;
constexpr std::array<loc_cle_parametre, 19> loc_cles_parametres = {{
    {"ALPH_    _    _    ", "ALPH", 0, &S::m_alpha_compression, loc_controle::positif},
    {"COEF_ELS _CARA_COMP", "COEF_ELS_CARA_COMP", 1, &S::m_coeff_sigma_max_els_car, loc_controle::aucun},
    {"COEF_ELS _CARA_TRAC", "COEF_ELS_CARA_TRAC", 2, &S::m_coeff_sigma_min_els_car, loc_controle::aucun},
    {"COEF_ELS _CARA_ENRO", "COEF_ELS_CARA_ENRO", 3, &S::m_coeff_sigma_min_enrobage_els_car,
     loc_controle::precontraint},
    {"COEF_ELS _FREQ_COMP", "COEF_ELS_FREQ_COMP", 4, &S::m_coeff_sigma_max_els_fre, loc_controle::aucun},
    {"COEF_ELS _FREQ_TRAC", "COEF_ELS_FREQ_TRAC", 5, &S::m_coeff_sigma_min_els_fre, loc_controle::aucun},
    {"COEF_ELS _FREQ_ENRO", "COEF_ELS_FREQ_ENRO", 6, &S::m_coeff_sigma_min_enrobage_els_fre,
     loc_controle::precontraint},
    {"COEF_ELS _QUAS_COMP", "COEF_ELS _QUAS_COMP", 7, &S::m_coeff_sigma_max_els_qp, loc_controle::aucun},
    {"COEF_ELS _QUAS_TRAC", "COEF_ELS _QUAS_TRAC", 8, &S::m_coeff_sigma_min_els_qp, loc_controle::aucun},
    {"COEF_ELS _QUAS_ENRO", "COEF_ELS _QUAS_ENRO", 9, &S::m_coeff_sigma_min_enrobage_els_qp,
     loc_controle::precontraint},
    {"COEF_ELU _BILI_PART", "COEF_ELU_BILI_PART", 10, &S::m_coefficient_partiel_elu, loc_controle::positif},
    {"COEF_ELU _PARA_PART", "COEF_ELU_PARA_PART", 10, &S::m_coefficient_partiel_elu, loc_controle::positif},
    {"DEFO_ELS _PARA_PIC ", "DEFO_ELS_PARA_PIC", 11, &S::m_deformation_els_pic, loc_controle::positif},
    {"DEFO_ELS _PARA_RUPT", "DEFO_ELS_PARA_RUPT", 12, &S::m_deformation_els_rupture, loc_controle::aucun},
    {"DEFO_ELU _BILI_PIC ", "DEFO_ELU_BILI_PIC", loc_marqueur_pic_elu, &S::m_deformation_elu_pic,
     loc_controle::positif},
    {"DEFO_ELU _BILI_RUPT", "DEFO_ELU_BILI_RUPT", loc_marqueur_rupture_elu, &S::m_deformation_elu_rupture,
     loc_controle::aucun},
    {"DEFO_ELU _PARA_RUPT", "DEFO_ELU_PARA_RUPT", loc_marqueur_rupture_elu, &S::m_deformation_elu_rupture,
     loc_controle::aucun},
    {"DEGR_ELS _PARA_LOI ", "DEGR_ELS_PARA_LOI", 15, &S::m_degre_parabole_els, loc_controle::degre_els},
    {"DEGR_ELU _PARA_LOI ", "DEGR_ELU_PARA_LOI", 16, &S::m_degre_parabole_elu, loc_controle::degre_elu},
}};

struct loc_lecture_situation : vek_bloc_lecture {
  vek_situation_beton_ec& s;
  int type_loi_els = NRI;
  int type_loi_elu = NRI;
  double ponderation_lois_ct_lt = NR;
  chaine<vek_par_lg_titre> titre = vek_par_chaine_non_renseigne;
  bool parametres_definis = false;
  // The coefficients given, as read and as written, by marker.
  std::array<double, loc_nb_marqueurs> donnes{};
  std::array<uef_ecrit, loc_nb_marqueurs> ecrits{};

  explicit loc_lecture_situation(vek_situation_beton_ec& situation) : s(situation) {
    donnes.fill(NR);
    ecrits.fill(uef_ecrit(NR));
  }
};

// The type keywords "EXPL" ("SERV" or "INFI"), "CONS", "ACCI", "SEIS": first
// in the block; they set the type, the ages, the calculator and the defaults.
void loc_type_situation(loc_lecture_situation& l, bool& erco) {
  vek_situation_beton_ec& s = l.s;
  if (l.nb_mots != 1) {
    vek_erreur_commande("situation incorrectement definie", erco);
    return;
  }
  vek_non_repetition_integer(l.mot.vue(), s.get_type_situation_projet(), erco);
  if (erco) return;
  int type = 0;
  if (l.mot == "EXPL") {
    // Ranks 1 and 2 are the service and infinite service types.
    type = vek_lire_valeur_mot({"SERV", "INFI"}, erco);
    if (type == 0) return;
  } else if (l.mot == "CONS") {
    type = vek_par_situation_construction;
  } else if (l.mot == "ACCI") {
    type = vek_par_situation_accident;
  } else {
    type = vek_par_situation_seisme;
  }
  const chaine<vek_par_lg_nom> label = vek_conversion_en_label_situation(type);
  if (s.m_pt_materiau->existe_label_situation_materiau(label.vue())) {
    vek_erreur_commande("Situation deja definie", erco);
    return;
  }
  s.set_type_situation_projet(type);
  // Ages in days: short term in service and construction, and in accident
  // and seismic situations under the return to state 0 without weighted laws.
  const bool accidentelle = vek_situation_accidentelle(type);
  const bool court_terme = type == vek_par_situation_exploitation_service || type == vek_par_situation_construction ||
                           (accidentelle && vek_option_retour_etat_0 && !vek_option_loi_ponderee);
  s.m_age_chargement_q = court_terme ? 28.0 : NR;
  s.m_age_chargement_g = 28;
  s.m_age_fin_cure = 0;
  s.creer_beton_situation_ec();
  s.affectation_coefficents_ec();
  s.set_label_situation(label.vue());
}

void loc_els(loc_lecture_situation& l, bool& erco) {
  vek_non_repetition_integer(l.mot.vue(), l.type_loi_els, erco);
  if (erco) return;
  if (l.parametres_definis) {
    vek_erreur_commande(" L'option ELS doit preceder la definition des parametres", erco);
    return;
  }
  constexpr std::array<int, 3> types = {vek_par_type_loi_lineaire, vek_par_type_loi_parabole,
                                       vek_par_type_loi_lineaire_equivalente};
  const int rang = vek_lire_valeur_mot({"LINE", "PARA", "EQUI"}, erco);
  if (rang == 0) return;
  const int type = types[static_cast<std::size_t>(rang - 1)];
  l.type_loi_els = type;
  l.s.m_type_loi_els = type;
  if (type == vek_par_type_loi_lineaire_equivalente) {
    and_reel_lu coefficient;
    and_lire_reel_lu(coefficient, erco);
    if (erco) return;
    vek_borner_valeur(coefficient, uef_borne_exclue(0), {}, " Le Coefficient d equivalence doit etre superieur a zero",
                      erco);
    l.s.m_coefficient_equivalence_els = coefficient.lu;
  }
}

void loc_elu(loc_lecture_situation& l, bool& erco) {
  vek_non_repetition_integer(l.mot.vue(), l.type_loi_elu, erco);
  if (erco) return;
  if (l.parametres_definis) {
    vek_erreur_commande(" L'option ELU doit preceder la definition des parametres", erco);
    return;
  }
  const int rang = vek_lire_valeur_mot({"BILI", "PARA"}, erco);
  if (rang == 0) return;
  const int type = rang == 1 ? vek_par_type_loi_bilineaire : vek_par_type_loi_parabole;
  l.type_loi_elu = type;
  l.s.m_type_loi_elu = type;
}

void loc_pond(loc_lecture_situation& l, bool& erco) {
  vek_non_repetition_double(l.mot.vue(), l.ponderation_lois_ct_lt, erco);
  if (erco) return;
  vek_assert_commande(!vek_option_retour_etat_0,
                      " La ponderation ne peut \xEAtre modifiee en cas de retour  a l'etat 0 ", erco);
  if (erco) return;
  and_reel_lu w;
  and_lire_reel_lu(w, erco);
  if (erco) return;
  vek_borner_valeur(w, uef_borne_incluse(0), uef_borne_incluse(1), " Attribut ponderation incorrect : <0 ou >1 ", erco);
  l.ponderation_lois_ct_lt = w.lu;
  l.s.m_ponderation_lois_ct_lt = w.lu;
  l.s.m_le_beton_ec.set_ponderation_lois_ct_lt(w.lu);
}

void loc_titr_situation(loc_lecture_situation& l, bool& erco) {
  if (vek_lire_titre_bloc(l.mot.vue(), l.titre, erco)) l.s.set_titre_situation(l.titre.vue());
}

// One entry of a "PARA" list: its words, the law-type checks, the value and
// its key. Returns false at the end of the list or on an error.
bool loc_entree_parametre(loc_lecture_situation& l, bool& erco) {
  vek_situation_beton_ec& s = l.s;
  loc_mot w1, w2, w3, w4;
  and_lire_deb_nom(w1, vek_par_lg_mot, erco);
  if (erco || vek_est_mot_fin(w1)) return false;
  if (!(w1 == "ALPH")) {
    for (loc_mot* w : {&w2, &w3, &w4}) {
      and_lire_deb_nom(*w, vek_par_lg_mot, erco);
      if (erco) return false;
    }
  }
  if (w2 == "ELU" && ((w3 == "PARA" && s.m_type_loi_elu != vek_par_type_loi_parabole) ||
                      (w3 == "BILI" && s.m_type_loi_elu != vek_par_type_loi_bilineaire))) {
    vek_erreur_commande(" Incompatibite avec le type de loi ELU", erco);
    return false;
  }
  if (w2 == "ELS" && w3 == "PARA" && s.m_type_loi_els != vek_par_type_loi_parabole) {
    vek_erreur_commande(" Incompatibite avec le type de loi ELS", erco);
    return false;
  }
  and_reel_lu lu;
  and_lire_reel_lu(lu, erco);
  if (erco) return false;
  if (!vek_borner_valeur(lu, uef_borne_incluse(0), {}, "Valeur attribut " + std::string(w1.vue()) + " incorrecte:  <0",
                         erco))
    return false;
  const std::string cle =
      std::string(w1.vue()) + "_" + std::string(w2.vue()) + "_" + std::string(w3.vue()) + "_" + std::string(w4.vue());
  const auto entree = std::find_if(loc_cles_parametres.begin(), loc_cles_parametres.end(),
                                   [&](const loc_cle_parametre& c) { return cle == c.cle; });
  if (entree == loc_cles_parametres.end()) {
    vek_attribut_incorrect(w2 == "" ? std::string(w1.vue()) : cle, erco);
    return false;
  }
  double& donne = l.donnes[static_cast<std::size_t>(entree->marqueur)];
  vek_non_repetition_double(entree->nom_repetition, donne, erco);
  if (erco) return false;
  const std::string nom(entree->nom_repetition);
  const std::string situation = " (" + vek_designation_situation(s) + ")";
  switch (entree->controle) {
    case loc_controle::precontraint:
      vek_assert_commande(s.m_pt_materiau->m_is_beton_precontraint,
                          "Attribut ENROBAGE incorrect pour un b\xE9ton non pr\xE9" "contraint", erco);
      break;
    case loc_controle::positif:
      vek_borner_valeur(lu, uef_borne_exclue(0), {}, "Valeur attribut " + nom + " incorrecte:  <=0" + situation, erco);
      break;
    case loc_controle::degre_elu:
      if (!vek_borner_valeur(lu, uef_borne_exclue(1), {}, "Valeur degre " + std::string(w1.vue()) + " incorrect : <=1",
                             erco))
        break;
      [[fallthrough]];
    case loc_controle::degre_els:
      // 1.4 read 1.39999998 is the bound itself.
      vek_borner_valeur(lu, uef_borne_incluse(1.4), uef_borne_incluse(2.0),
                        "Valeur degre " + nom + " incorrecte : <1.4 ou >2" + situation, erco);
      break;
    case loc_controle::aucun:
      break;
  }
  if (erco) return false;
  donne = lu.lu;
  l.ecrits[static_cast<std::size_t>(entree->marqueur)] = vek_ecrit(lu);
  s.*(entree->composante) = lu.lu;
  return true;
}

// "PARA": advanced coefficients up to a word beginning "FIN_" (not checked further).
void loc_para(loc_lecture_situation& l, bool& erco) {
  l.parametres_definis = true;
  if (!est_renseigne_integer(l.s.get_type_situation_projet())) {
    vek_erreur_commande("La Situation de projet doit etre renseignee avant de d\xE9" "finir les parametres avances",
                        erco);
    return;
  }
  while (loc_entree_parametre(l, erco)) {
  }
}

// A coefficient of the situation as written: as given, else its value (a
// default).
uef_ecrit loc_ecrit(const loc_lecture_situation& l, int marqueur, double valeur) {
  const uef_ecrit ecrit = l.ecrits[static_cast<std::size_t>(marqueur)];
  return est_renseigne_double(ecrit.valeur) ? ecrit : uef_ecrit(valeur);
}

// "FIN_SITU": the type and the title are mandatory; then the strains not
// given and the laws of the situation. The peak and ultimate strains of the
// ultimate law take the order of their values as written, on which the law
// judges them (two strains equal within what they may be off by are equal).
void loc_fin_situation(loc_lecture_situation& l, bool& erco) {
  vek_situation_beton_ec& s = l.s;
  l.fini = true;
  vek_controle_mot_fin("FIN_SITU");
  if (!est_renseigne_integer(s.get_type_situation_projet()))
    vek_erreur_commande("la Situation de projet doit etre renseignee", erco);
  vek_assert_renseigne_chaine(l.titre.vue(), "Titre", erco);
  if (erco) return;
  s.assigner_deformations();
  uef_ordonner_comme_ecrits({s.m_deformation_elu_pic, loc_ecrit(l, loc_marqueur_pic_elu, s.m_deformation_elu_pic)},
                            {s.m_deformation_elu_rupture,
                             loc_ecrit(l, loc_marqueur_rupture_elu, s.m_deformation_elu_rupture)});
  const int type = s.get_type_situation_projet();
  if (!vek_situation_accidentelle(type)) s.creer_lois_beton_els_ec();
  s.creer_lois_beton_elu_ec();
  s.signaler_refus_loi(erco);
}

constexpr std::array<vek_mot_clef_bloc<loc_lecture_situation>, 10> loc_attributs_situation = {{
    {"EXPL", loc_type_situation},
    {"CONS", loc_type_situation},
    {"ACCI", loc_type_situation},
    {"SEIS", loc_type_situation},
    {"ELS", loc_els},
    {"ELU", loc_elu},
    {"POND", loc_pond},
    {"TITR", loc_titr_situation},
    {"PARA", loc_para},
    {"FIN_", loc_fin_situation},
}};

}  // namespace

void vek_decoder_situation_beton_ec(vek_situation_beton_ec& situation, bool& erco) {
  situation.m_ponderation_lois_ct_lt = vek_option_ponderation_lois_ct_lt;
  loc_lecture_situation l(situation);
  vek_lire_bloc(l, loc_attributs_situation, erco);
}
