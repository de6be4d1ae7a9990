/*
 * Keeps one process-wide table of recorded failures and decides what each failure does to the run.
 * A failing procedure calls err_traiter, which stores the name and code, then passes the error
 * through three gates in order: a tolerated pair goes back to the caller, a living
 * sc2_err_retour_appelant takes note of the stop, and otherwise the print-and-stop flag decides
 * whether the run ends. The texts of a stop combine the procedure that stops with the error at
 * rank 1, so the table must be cleared at the start of a call for rank 1 to belong to it.
 */
#include "mechanics/store/sc2_err_erreurs.hpp"

#include <algorithm>
#include <iterator>

#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {

std::array<chaine<err_longueur_nom_procedure>, glob_max_mess> glob_tab_noms_procs;
// Codes are kept as raised, before err_traiter rewrites them: for 40010 the table holds 40010
// while the caller gets 40000.
std::array<int, glob_max_mess> glob_tab_num_erreurs{};
int glob_nbre_messages = 0;
bool glob_afficher_erreur_et_arreter = false;
// The innermost caller that takes the errors back, null when none.
sc2_err_retour_appelant* glob_retour_appelant = nullptr;

struct loc_nom_code {
  int code;
  std::string_view nom;
};

// Names of the codes; 40020 has none of its own.
constexpr loc_nom_code loc_noms[] = {
    {err_interne, "ERR_INTERNE"},
    {err_alloc, "ERR_ALLOC"},
    {err_fichier_trace, "ERR_FICHIER_TRACE"},
    {err_dim_tab, "ERR_DIM_TAB"},
    {err_dim_deform, "ERR_DIM_DEFORM"},
    {err_dim_effort, "ERR_DIM_EFFORT"},
    {err_nbre_int_loi, "ERR_NBRE_INT_LOI"},
    {err_degre_loi, "ERR_DEGRE_LOI"},
    {err_def_loi, "ERR_DEF_LOI"},
    {err_type_trou, "ERR_TYPE_TROU"},
    {err_bornes_loi, "ERR_BORNES_LOI"},
    {err_loi_existe, "ERR_LOI_EXISTE"},
    {err_non_loi, "ERR_NON_LOI"},
    {err_point_existe, "ERR_POINT_EXISTE"},
    {err_non_point, "ERR_NON_POINT"},
    {err_type_zone, "ERR_TYPE_ZONE"},
    {err_dim_liste_pts, "ERR_DIM_LISTE_PTS"},
    {err_num_mere, "ERR_NUM_MERE"},
    {err_matiere, "ERR_MATIERE"},
    {err_encombrement, "ERR_ENCOMBREMENT"},
    {err_remplissage, "ERR_REMPLISSAGE"},
    {err_type_deform, "ERR_TYPE_DEFORM"},
    {err_zone_existe, "ERR_ZONE_EXISTE"},
    {err_non_zone, "ERR_NON_ZONE"},
    {err_fluage, "ERR_FLUAGE"},
    {err_etat_existe, "ERR_ETAT_EXISTE"},
    {err_non_etat, "ERR_NON_ETAT"},
    {err_non_mere, "ERR_NON_MERE"},
    {err_mere_inactive, "ERR_MERE_INACTIVE"},
    {err_heritage, "ERR_HERITAGE"},
    {err_sect_existe, "ERR_SECT_EXISTE"},
    {err_non_section, "ERR_NON_SECTION"},
    {err_dim_liste_zones, "ERR_DIM_LISTE_ZONES"},
    {err_non_epsilon, "ERR_NON_EPSILON"},
    {err_epsilon_min, "ERR_EPSILON_MIN"},
    {err_epsilon_max, "ERR_EPSILON_MAX"},
    {err_type_mere, "ERR_TYPE_MERE"},
    {err_epsilon_lim, "ERR_EPSILON_LIM"},
    {err_equilibre, "ERR_EQUILIBRE"},
    {err_equilibre_fluage, "ERR_EQUILIBRE_FLUAGE"},
    {err_equilibre_non_determine, "ERR_EQUILIBRE_NON_DETERMINE"},
    {err_nbre_pts_dgi, "ERR_NBRE_PTS_DGI"},
    {err_mat_plan, "ERR_MAT_PLAN"},
    {err_non_point_int, "ERR_NON_POINT_INT"},
    {err_non_point_ext, "ERR_NON_POINT_EXT"},
    {err_surface_zone, "ERR_SURFACE_ZONE"},
    {err_dim_aciers, "ERR_DIM_ACIERS"},
    {err_echec_optim, "ERR_ECHEC_OPTIM"},
    {err_e_sx_nul, "ERR_E_SX_NUL"},
    {err_k_min, "ERR_K_MIN"},
    {err_pts_cable, "ERR_PTS_CABLE"},
    {err_non_loi_cable, "ERR_NON_LOI_CABLE"},
    {err_module_cable, "ERR_MODULE_CABLE"},
    {err_non_cable, "ERR_NON_CABLE"},
    {err_cable_inactif, "ERR_CABLE_INACTIF"},
    {err_module_beton_cable, "ERR_MODULE_BETON_CABLE"},
    {err_module, "ERR_MODULE"},
    {err_type_loi, "ERR_TYPE_LOI"},
    {err_limites_loi, "ERR_LIMITES_LOI"},
    {err_contrainte, "ERR_CONTRAINTE"},
    {err_non_aff_bornes, "ERR_NON_AFF_BORNES"},
    {err_calc_approx, "ERR_CALC_APPROX"},
    {err_loi_approx, "ERR_LOI_APPROX"},
    {err_int_max_approx, "ERR_INT_MAX_APPROX"},
};

// A code without a row gives ERR_NON_CONNUE; that covers 40020 and also the 0 of a slot that was
// never filled.
std::string_view loc_nom_erreur(int code) {
  const auto it =
      std::find_if(std::begin(loc_noms), std::end(loc_noms), [code](const loc_nom_code& e) { return e.code == code; });
  return it == std::end(loc_noms) ? std::string_view("ERR_NON_CONNUE") : it->nom;
}

// code_1 and code_2 are two separate values, not the ends of a range; a row with a single code
// repeats it.
struct loc_tolerance {
  std::string_view nom;
  int code_1;
  int code_2;
};

// The (procedure, code) pairs that come back to the caller even in print-and-stop mode.
constexpr loc_tolerance loc_tolerees[] = {
    {"SC2_Solliciter_Section", err_epsilon_lim, err_equilibre},
    {"SC2_Solliciter_Section", err_equilibre_non_determine, err_equilibre_non_determine},
    {"SC2_Effort_Resistant_Limite", err_equilibre_non_determine, err_equilibre_non_determine},
    {"LOC_Optimiser_1", err_echec_optim, err_echec_optim},
    {"LOC_Optimiser_2", err_echec_optim, err_echec_optim},
    {"DIM_Dimensionner", err_echec_optim, err_dim_aciers},
    {"SC2_Dimensionner", err_echec_optim, err_dim_aciers},
    {"LOC_Init_C_Remplissage", err_dim_aciers, err_dim_aciers},
    {"DGI_Interaction", err_non_point_int, err_non_point_ext},
    {"SC2_Diagramme_Interaction", err_non_point_int, err_non_point_ext},
    {"LOC_Chercher_Pt_Interieur", err_non_point_int, err_non_point_ext},
    {"LOC_Ameliorer_Pt_Et_Cadre", err_non_point_int, err_non_point_ext},
    {"LOC_Chercher_4_Premiers_Points", err_non_point_int, err_non_point_ext},
    {"LOC_Chercher_Pts_Suivants", err_non_point_int, err_non_point_ext},
    {"LOC_Chercher_Point", err_non_point_int, err_non_point_ext},
};

// Name and code must match in the same row: 49020 is tolerated from SC2_Solliciter_Section but not
// from SC2_Effort_Resistant_Limite, whose row holds only 49040.
bool loc_est_toleree(std::string_view nom, int code) {
  return std::any_of(std::begin(loc_tolerees), std::end(loc_tolerees), [&](const loc_tolerance& t) {
    return egal_blancs(t.nom, nom) && (code == t.code_1 || code == t.code_2);
  });
}

// The stop of print-and-stop mode: the procedure that stops the run and the
// name of the first error of the call on the console, then the end of the run.
[[noreturn]] void loc_arreter(std::string_view nom_procedure, std::string_view nom_erreur) {
  plt_ecrire(plt_unite_console, (fmt_libre() << " Erreur dans Procedure :" << nom_procedure).texte());
  plt_ecrire(plt_unite_console, (fmt_libre() << " Erreur : " << nom_erreur).texte());
  plt_arreter(1);
}

}  // namespace

void sc2_err_effacer() { glob_nbre_messages = 0; }

void sc2_err_afficher_erreur_et_arreter() { glob_afficher_erreur_et_arreter = true; }

int sc2_err_nbre_messages() { return glob_nbre_messages; }

// The living objects form a chain through m_englobant, with the newest at its head. The destructor
// puts the enclosing one back, so objects must be destroyed in reverse order of construction, as
// nested locals are.
sc2_err_retour_appelant::sc2_err_retour_appelant() : m_englobant(glob_retour_appelant) { glob_retour_appelant = this; }

sc2_err_retour_appelant::~sc2_err_retour_appelant() { glob_retour_appelant = m_englobant; }

void sc2_err_retour_appelant::noter_arret(std::string_view nom_procedure) {
  // An error is usually recorded again at each level it climbs through. Without this object the
  // run would have ended at the first stop, so later ones must not replace it.
  if (m_arret) return;
  m_arret = true;
  m_procedure = nom_procedure;
  chaine<err_longueur_nom_procedure> nom_premier;
  chaine<50> nom_erreur;
  // The name is copied now because a later clearing lets new entries overwrite rank 1. It may come
  // from another procedure than the one noted: if SC2_Solliciter_Section records a tolerated 49020
  // first and its caller then fails, the caller is named with ERR_EQUILIBRE.
  sc2_err_consulter(1, nom_premier.mutable_vue(), nom_erreur.mutable_vue());
  m_erreur = nom_erreur.str();
}

std::array<std::string, 2> sc2_err_retour_appelant::lignes() const {
  std::string procedure = m_procedure;
  std::string erreur = m_erreur;
  // Tolerated pairs leave err_traiter before noter_arret, so they reach this branch, which reads
  // the table as it stands at this moment.
  if (!m_arret) {
    chaine<err_longueur_nom_procedure> p;
    chaine<50> e;
    sc2_err_consulter(1, p.mutable_vue(), e.mutable_vue());
    procedure = p.str();
    erreur = e.str();
  }
  return {" Erreur dans Procedure :" + procedure, " Erreur : " + erreur};
}

void sc2_err_retour_appelant::appliquer_arret() const {
  // The flag is tested here because noter_arret is called in either mode; without print-and-stop a
  // kept stop ends nothing.
  if (m_arret && glob_afficher_erreur_et_arreter) loc_arreter(m_procedure, m_erreur);
}

void err_traiter(std::string_view nom_procedure, int& ier) {
  if (ier == 0) return;  // nothing to record, nothing to stop for
  // Once 50 entries are held, further ones are dropped and the earliest stay, so rank 1 remains
  // the first error; the stop policy below still applies.
  if (glob_nbre_messages < glob_max_mess) {
    ++glob_nbre_messages;
    glob_tab_noms_procs[glob_nbre_messages - 1] = nom_procedure;
    glob_tab_num_erreurs[glob_nbre_messages - 1] = ier;
  }
  // This comes after the recording, so the table keeps the precise code, and before the tolerance
  // test, which therefore sees 40000.
  if (ier == err_alloc || ier == err_dimen) ier = err_interne;
  if (loc_est_toleree(nom_procedure, ier)) return;
  // Tested before the flag, so the object notes the stop even when print-and-stop is off.
  if (glob_retour_appelant != nullptr) {
    glob_retour_appelant->noter_arret(nom_procedure);
    return;
  }
  if (!glob_afficher_erreur_et_arreter) return;
  chaine<err_longueur_nom_procedure> nom_premier;
  chaine<50> nom_erreur;
  sc2_err_consulter(1, nom_premier.mutable_vue(), nom_erreur.mutable_vue());
  loc_arreter(nom_procedure, nom_erreur.vue());
}

void err_traiter(std::string_view nom_procedure, std::array<int, 2>& ier) { err_traiter(nom_procedure, ier[0]); }

void sc2_err_consulter(int rang_message, chaine_vue nom_procedure, chaine_vue nom_erreur, int* opt_ier) {
  // The rank is checked against the capacity, not the current count; sc2_err_nbre_messages tells
  // which ranks belong to the current call.
  if (rang_message < 1 || rang_message > glob_max_mess) {
    nom_procedure.affecter("");
    nom_erreur.affecter("");
    if (opt_ier != nullptr) *opt_ier = 0;
    return;
  }
  const int code = glob_tab_num_erreurs[rang_message - 1];
  nom_procedure.affecter(glob_tab_noms_procs[rang_message - 1].vue());
  if (opt_ier != nullptr) *opt_ier = code;
  sc2_err_nom_erreur(code, nom_erreur);
}

void sc2_err_nom_erreur(int ier, chaine_vue nom_erreur) { nom_erreur.affecter(loc_nom_erreur(ier)); }
