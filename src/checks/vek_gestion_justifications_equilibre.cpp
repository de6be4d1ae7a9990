// The equilibrium of a section under one force triple and its report in the
// note and on the console: the one place where the checks and the sizing meet
// the store's equilibrium solver. Calls the mechanics store, the note writer,
// the command reader's number texts and stops, and the zone tables.
#include <numbers>
#include <optional>
#include <string>

#include "checks/vek_gestion_justifications.hpp"
#include "checks/vek_refus_magasin.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"

namespace {

// Length of a note line: the heading of the force is cut to it.
constexpr std::size_t loc_lg_titre_efforts = 300;

// The text without its leading and trailing blanks (adjusted, then trimmed).
std::string loc_ajuste(std::string_view t) {
  t = sans_blancs_fin(t);
  const std::size_t debut = t.find_first_not_of(' ');
  return debut == std::string_view::npos ? std::string() : std::string(t.substr(debut));
}

// One console line: a blank, then the texts end to end.
void loc_console(std::string_view texte, std::string_view titre) {
  plt_ecrire(plt_unite_console, (fmt_libre() << texte << titre).texte());
}

// A verdict bullet in bold in the HTML note: green for an equilibrium, red for a failure.
void loc_puce_verdict(const std::string& texte, bool reussi) {
  utl_02_ecrire_puce(texte, {.opt_font_av = reussi ? vek_font_verdict_reussi_av : vek_font_verdict_echec_av,
                             .opt_font_ap = vek_font_verdict_ap});
}

// Three bullets of 19 characters: a label of 4 and the 15-character text.
void loc_puces_triplet(const char* const (&labels)[3], const vek_triplet& v,
                       chaine<vek_par_lg_format_double> (*texte)(double)) {
  for (int k = 0; k < 3; ++k) utl_02_ecrire_puce(std::string(labels[k]) + texte(v[k]).str());
}

constexpr const char* loc_labels_deformations[3] = {"Ex: ", "Ry: ", "Rz: "};
constexpr const char* loc_labels_efforts[3] = {"Nx: ", "My: ", "Mz: "};

constexpr std::string_view loc_note_phasage =
    " (*) Attention : En mode phasage, il s agit de l incr\xE9" "ment courant de d\xE9" "formation de la section";

// The strain plane of the equilibrium, a bullet and its three components. In
// a check by construction phases they are the increments of the phase, which
// a footnote says (inside the list of components or after it); elsewhere
// neither the footnote nor its mark.
void loc_puces_deformations(const vek_triplet& deform_section, bool note_dans_liste) {
  utl_02_ecrire_puce(mod_glo_sollicitation_phasee ? "D\xE9" "formations de la section (*): "
                                                  : "D\xE9" "formations de la section : ");
  utl_02_debut_puce();
  loc_puces_triplet(loc_labels_deformations, deform_section, vek_chaine_deformation);
  if (note_dans_liste && mod_glo_sollicitation_phasee) utl_02_ecrire_note(loc_note_phasage);
  utl_02_fin_puce();
  if (!note_dans_liste && mod_glo_sollicitation_phasee) utl_02_ecrire_note(loc_note_phasage);
}

}  // namespace

std::optional<vek_issue_equilibre> vek_issue_code_equilibre(int code) {
  switch (code) {
    case 0: return vek_issue_equilibre::equilibre;
    case err_epsilon_lim: return vek_issue_equilibre::deformee_limite_depassee;
    case err_equilibre: return vek_issue_equilibre::non_equilibre;
    case err_equilibre_non_determine: return vek_issue_equilibre::non_determine;
    default: return std::nullopt;
  }
}

vek_issue_equilibre vek_solliciter_section(const vek_nom_32& nom_section, const vek_label_32& label_situation,
                                           const vek_label_32& label_etat_limite, std::string_view titre_efforts,
                                           bool controle_bornes, int num_section_sc2, int num_etat_lim_sc2,
                                           const vek_triplet& efforts_section, bool editer, vek_triplet& deform_section,
                                           bool& justifiee, bool& erco,
                                           const std::vector<std::string>* opt_commentaires) {
  sc2_ier ier{};
  double y_rep = 0.0, z_rep = 0.0, alpha_rep = 0.0;
  // The section's own store number: the read cannot fail.
  sc2_lire_repere_sollicitation(num_section_sc2, y_rep, z_rep, alpha_rep, ier);
  const std::string titre = loc_ajuste(titre_efforts);

  if (editer) {
    utl_02_ecrire_titre(("Efforts : " + titre.substr(0, loc_lg_titre_efforts)), 3);
    if (opt_commentaires != nullptr) {
      utl_02_debut_puce();
      for (const std::string& ligne : *opt_commentaires) utl_02_ecrire_puce(sans_blancs_fin(ligne));
      utl_02_fin_puce();
    }
    utl_02_debut_puce();
    utl_02_ecrire_puce("Situation    : " + std::string(label_situation.trim()));
    utl_02_ecrire_puce("Etat_limite  : " + std::string(label_etat_limite.trim()));
    const auto place = [](double v) {
      return vek_texte_place(v, vek_chaine_numerique_double(v).trim());
    };
    utl_02_ecrire_puce("Repere       :  y : " + place(y_rep) + " - z : " + place(z_rep) + " - angle : " +
                       std::string(vek_chaine_numerique_double(alpha_rep * 180.0 / std::numbers::pi).trim()));
    utl_02_debut_puce();
    loc_puces_triplet(loc_labels_efforts, efforts_section, vek_chaine_numerique_double);
    utl_02_fin_puce();
  }

  // Besides the equilibrium's own verdicts, the store refuses a section
  // it cannot integrate (a zone active in a zone that is not, through the
  // zones of a construction phase): the command error. The store hands its
  // errors back during this call only: the tables below stop the run on
  // theirs.
  deform_section = {0.0, 0.0, 0.0};
  std::optional<vek_issue_equilibre> issue;
  {
    sc2_err_retour_appelant retour;
    sc2_solliciter_section(controle_bornes, num_section_sc2, num_etat_lim_sc2, efforts_section, deform_section, ier);
    issue = vek_issue_code_equilibre(ier[0]);
    if (!issue) {
      justifiee = false;
      if (editer) {
        loc_puce_verdict("R\xE9sultat : Equilibre non calcul\xE9 sous : " + titre, false);
        utl_02_fin_puce();
      }
      vek_refus_magasin("Equilibre impossible sous : " + titre, ier, retour, erco, nom_section);
      return vek_issue_equilibre::non_equilibre;
    }
  }

  justifiee = *issue == vek_issue_equilibre::equilibre;
  switch (*issue) {
    case vek_issue_equilibre::deformee_limite_depassee:
      if (editer) {
        loc_puce_verdict("R\xE9sultat : Equilibre mais d\xE9" "form\xE9" "e limite d\xE9pass\xE9" "e sous : " + titre,
                         false);
        loc_puces_deformations(deform_section, false);
        vek_editer_deformations_contraintes_section(nom_section, num_section_sc2, num_etat_lim_sc2, deform_section);
      }
      loc_console("==> Equilibre mais d\xE9" "form\xE9" "e limite d\xE9pass\xE9" "e sous :", titre);
      break;
    case vek_issue_equilibre::non_equilibre:
      if (editer) {
        // With bounded laws a footnote says how to see the zones beyond their
        // limits; the unbounded laws of DEFO NON_BORNEE found no equilibrium either.
        utl_02_ecrire_texte("R\xE9sultat : Non Equilibre sous : " + titre + (controle_bornes ? "(*)" : ""),
                            {.opt_font_av = vek_font_verdict_echec_av, .opt_font_ap = vek_font_verdict_ap});
        if (controle_bornes)
          utl_02_ecrire_note(" (*) Basculer en mode deformations non born\xE9"
                             "es pour identifier les zones de depassement");
      }
      loc_console("==> Non Equilibre sous :", titre);
      break;
    case vek_issue_equilibre::non_determine:
      // The search did not settle: the section is not shown to fail, nor to carry the forces.
      if (editer) {
        utl_02_ecrire_texte("R\xE9sultat : Equilibre non determine sous : " + titre + "(*)",
                            {.opt_font_av = vek_font_verdict_echec_av, .opt_font_ap = vek_font_verdict_ap});
        utl_02_ecrire_note(" (*) La recherche de l equilibre n a pas abouti : ni l equilibre ni son absence ne sont "
                           "etablis");
      }
      loc_console("==> Equilibre non determine sous :", titre);
      break;
    case vek_issue_equilibre::equilibre:
      if (editer) {
        loc_puce_verdict("R\xE9sultat : Equilibre sous : " + titre, true);
        loc_puces_deformations(deform_section, true);
        vek_editer_deformations_contraintes_section(nom_section, num_section_sc2, num_etat_lim_sc2, deform_section);
        loc_console("==> Equilibre sous :", titre);
      }
      break;
  }
  if (editer) utl_02_fin_puce();
  return *issue;
}
