// Numbered error stack of the section-mechanics library and its stop policy.
//
// Every procedure of the library that fails sets its error pair (code, detail)
// and records (its own name, the code) here with `err_traiter`, so that one
// failure deep inside leaves one entry per level it went through, innermost
// first. Each public `sc2_` call clears the stack when it starts.
//
// Once `sc2_err_afficher_erreur_et_arreter` has been called, a recorded error
// ends the run after two console lines, except for the few (procedure, code)
// pairs that the application handles itself (equilibrium not reached, sizing
// failed, interaction contour without an inner or outer point), and except
// while a `sc2_err_retour_appelant` lives.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/chaine.hpp"

// Error codes of the library; the first two digits give the family.
inline constexpr int err_interne = 40000;           // internal impossibility
inline constexpr int err_alloc = 40010;             // memory not obtained (reaches the caller as 40000)
inline constexpr int err_dimen = 40020;             // sizing optimiser dimension (reaches the caller as 40000)
inline constexpr int err_fichier_trace = 40030;     // the solver trace file cannot be opened
inline constexpr int err_dim_tab = 42000;           // array of the wrong size
inline constexpr int err_dim_deform = 42010;        // strain plane without 3 values
inline constexpr int err_dim_effort = 42020;        // force triple without 3 values
inline constexpr int err_nbre_int_loi = 43000;      // law without intervals
inline constexpr int err_degre_loi = 43010;         // law degree above 3
inline constexpr int err_def_loi = 43020;           // law definition refused
inline constexpr int err_type_trou = 43030;         // hole type outside 2000 to 2003
inline constexpr int err_bornes_loi = 43040;        // lower bound not below the upper one
inline constexpr int err_loi_existe = 43050;        // a law with that key exists
inline constexpr int err_non_loi = 43060;           // no law with that key
inline constexpr int err_point_existe = 44000;      // a point with that number exists
inline constexpr int err_non_point = 44010;         // no point with that number
inline constexpr int err_type_zone = 45000;         // zone type not allowed here
inline constexpr int err_dim_liste_pts = 45010;     // bad zone point list
inline constexpr int err_num_mere = 45020;          // a zone cannot be its own mother
inline constexpr int err_matiere = 45030;           // negative material parameter
inline constexpr int err_encombrement = 45040;      // negative footprint parameter
inline constexpr int err_remplissage = 45050;       // negative fill coefficient
inline constexpr int err_type_deform = 45060;       // strain kind neither initial nor final
inline constexpr int err_zone_existe = 45070;       // a zone with that number exists
inline constexpr int err_non_zone = 45080;          // no zone with that number
inline constexpr int err_fluage = 45090;            // negative creep coefficient
inline constexpr int err_etat_existe = 46000;       // a section state with that number exists
inline constexpr int err_non_etat = 46010;          // no section state with that number
inline constexpr int err_non_mere = 47000;          // the mother zone does not exist
inline constexpr int err_mere_inactive = 47010;     // the mother of an active zone is inactive
inline constexpr int err_heritage = 47020;          // activation inconsistent with the mothers
inline constexpr int err_sect_existe = 47030;       // a section with that number exists
inline constexpr int err_non_section = 47040;       // no section with that number
inline constexpr int err_dim_liste_zones = 47050;   // zone list of the wrong size
inline constexpr int err_non_epsilon = 48000;       // no strain gives that stress
inline constexpr int err_epsilon_min = 48010;       // strain below the law's lower bound
inline constexpr int err_epsilon_max = 48020;       // strain above the law's upper bound
inline constexpr int err_type_mere = 49000;         // mother zone of an unsuitable type
inline constexpr int err_epsilon_lim = 49010;       // equilibrium with a strain outside a bound
inline constexpr int err_equilibre = 49020;         // no equilibrium
inline constexpr int err_equilibre_fluage = 49030;  // no creep equilibrium
inline constexpr int err_equilibre_non_determine = 49040;  // the equilibrium search did not settle
inline constexpr int err_nbre_pts_dgi = 50000;      // too few diagram points
inline constexpr int err_mat_plan = 50010;          // plane matrix not invertible
inline constexpr int err_non_point_int = 50020;     // no interior point
inline constexpr int err_non_point_ext = 50030;     // no exterior point
inline constexpr int err_surface_zone = 53000;      // a sizeable zone has no area
inline constexpr int err_dim_aciers = 53010;        // initial sizing failed
inline constexpr int err_echec_optim = 53020;       // optimisation failed
inline constexpr int err_e_sx_nul = 54000;          // axial stiffness E.S is zero
inline constexpr int err_k_min = 54010;             // no resisting factor in the interval
inline constexpr int err_pts_cable = 54020;         // tendon zone without exactly one point
inline constexpr int err_non_loi_cable = 54030;     // tendon law missing
inline constexpr int err_module_cable = 54040;      // tendon modulus not positive
inline constexpr int err_non_cable = 54050;         // no tendon zone
inline constexpr int err_cable_inactif = 54060;     // tendon zone inactive
inline constexpr int err_module_beton_cable = 54070;  // modulus of a tendon's host not positive
inline constexpr int err_module = 55000;            // bad modulus
inline constexpr int err_type_loi = 55010;          // bad law type
inline constexpr int err_limites_loi = 55020;       // bad law limits
inline constexpr int err_contrainte = 55030;        // bad stress value
inline constexpr int err_non_aff_bornes = 56000;    // curved open-ended interval to approximate
inline constexpr int err_calc_approx = 56010;       // approximation computation failed
inline constexpr int err_loi_approx = 56020;        // law cannot be approximated
inline constexpr int err_int_max_approx = 56030;    // too many approximation intervals

// Capacity of the stack and length of a stored procedure name.
inline constexpr int glob_max_mess = 50;
inline constexpr int err_longueur_nom_procedure = 31;

// Sets the count of entries to 0 (the old entries stay in place, unseen).
void sc2_err_effacer();
// Switches the library to print-and-stop; nothing switches it back.
void sc2_err_afficher_erreur_et_arreter();
// Number of entries recorded since the last clearing.
int sc2_err_nbre_messages();

// While an object of this class lives, an error that would end the run in
// print-and-stop mode goes back to its caller instead (the stack records it as
// usual), and the object keeps what that stop would have written: the name of
// the procedure that stopped and the name of the error at rank 1. A caller
// that reports the refusal itself, as an error of the command whose values
// were refused, holds one around its calls. The innermost of nested objects
// keeps the stop.
class sc2_err_retour_appelant {
 public:
  sc2_err_retour_appelant();
  ~sc2_err_retour_appelant();
  sc2_err_retour_appelant(const sc2_err_retour_appelant&) = delete;
  sc2_err_retour_appelant& operator=(const sc2_err_retour_appelant&) = delete;

  // Whether an error that stops the run was recorded (the first one is kept).
  bool arret() const { return m_arret; }
  // The procedure as the stop names it in " Erreur dans Procedure :".
  const std::string& procedure() const { return m_procedure; }
  // The error name the stop writes after " Erreur : " (blank-padded to 50).
  const std::string& erreur() const { return m_erreur; }
  // The two texts the stop would have written, " Erreur dans Procedure :" and
  // the procedure, " Erreur : " and the error; with no stop recorded (an
  // error handed back in every mode), the procedure and error at rank 1.
  std::array<std::string, 2> lignes() const;
  // Called by err_traiter for an error that would stop the run.
  void noter_arret(std::string_view nom_procedure);
  // Ends the run as the kept stop would have, in print-and-stop mode: for a
  // caller that takes back only some errors and lets the others stop.
  void appliquer_arret() const;

 private:
  sc2_err_retour_appelant* m_englobant;
  bool m_arret = false;
  std::string m_procedure;
  std::string m_erreur;
};

// Records (nom_procedure, ier[0]) when ier[0] is not 0, hands 40010 and 40020
// back as 40000, then applies the stop policy. ier[1] is neither read nor written.
void err_traiter(std::string_view nom_procedure, std::array<int, 2>& ier);
// The same for a procedure whose error is one integer code.
void err_traiter(std::string_view nom_procedure, int& ier);

// Entry at rank 1 to 50: procedure name and code name (cut or blank-padded to
// the caller's lengths) and, when asked, the code. Any other rank gives blanks and 0.
void sc2_err_consulter(int rang_message, chaine_vue nom_procedure, chaine_vue nom_erreur, int* opt_ier = nullptr);
// Name of an error code ("ERR_NON_CONNUE" when it has none), cut or blank-padded.
void sc2_err_nom_erreur(int ier, chaine_vue nom_erreur);
