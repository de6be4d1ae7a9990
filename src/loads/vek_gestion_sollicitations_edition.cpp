// "EDIT" "SOLL": every load set of the run in the note, with its frame, and
// for each limit state its situation, whether it is factored, and each
// effort with its forces and tendon stresses. Calls the containers, the
// command reader's number texts and the note writer.
#include <string>

#include "loads/vek_gestion_sollicitations_interne.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/format.hpp"
#include "reader/vek_utilit.hpp"

namespace {

// A real as the note's tables write it ("(G15.5)", left-adjusted), trailing blanks removed.
std::string loc_reel(double v) { return std::string(vek_chaine_numerique_double(v).trim()); }

// A place of the frame to 0.1 mm wherever it lies, as a check lists it.
std::string loc_place(double v) { return vek_texte_place(v, vek_chaine_numerique_double(v).trim()); }

// A point number written "(I10)", left-adjusted and stripped.
std::string loc_point(int v) {
  const std::string s = fmt_i(v, 10);
  const std::size_t debut = s.find_first_not_of(' ');
  return debut == std::string::npos ? std::string() : s.substr(debut);
}

// The bullet of the load frame.
std::string loc_repere(const vek_sollicitations& s) {
  if (s.m_type_repere == vek_par_repere_defini)
    return "Repere  : y : " + loc_place(s.m_y) + " z : " + loc_place(s.m_z) + " Angle : " + loc_reel(s.m_alpha);
  if (s.m_type_repere == vek_par_repere_brut) return "Repere  : Brut";
  return "Repere  : Geometrique";
}

// The bullet of one tendon stress.
std::string loc_tension(const vek_tension& t) {
  std::string ligne = "Precontrainte : " + std::string(t.m_nom_precontrainte.trim()) + " - point : " +
                      loc_point(t.m_numero_point) + " - Tension  : " + loc_reel(t.m_tension);
  if (est_renseigne_double(t.m_rho))
    ligne += " - rho injec: " + loc_reel(t.m_rho);
  else
    ligne += "  (non inject\xE9) ";
  return ligne;
}

// One effort: its bullet, then its forces and tensions one level down.
void loc_editer_effort(const vek_effort& e) {
  utl_02_ecrire_puce("Effort   : " + std::string(e.m_label_effort.trim()) + " - " + e.m_titre.str());
  utl_02_debut_puce();
  const std::pair<const char*, double> forces[] = {{"N  : ", e.m_n}, {"My : ", e.m_my}, {"Mz : ", e.m_mz}};
  for (const auto& [nom, valeur] : forces)
    if (est_renseigne_double(valeur)) utl_02_ecrire_puce(nom + vek_chaine_numerique_double(valeur));
  for (int k = 1; k <= e.m_les_tensions.nombre(); ++k)
    utl_02_ecrire_puce(loc_tension(vek_cp_tension(e.m_les_tensions.lire(k))));
  utl_02_fin_puce();
}

}  // namespace

void vek_editer_sollicitations_sections() {
  for (int i = 1; i <= vek_mod_les_sollicitations.nombre(); ++i) {
    uef_garde_pointage g(vek_mod_les_sollicitations, i);
    vek_sollicitations& s = vek_pt_sollicitations(g.element());
    utl_02_ecrire_titre("Sollicitation : " + std::string(s.m_nom_section_sollicitations.trim()) + " - " +
                            std::string(s.m_titre.trim()),
                        2);
    utl_02_debut_puce();
    utl_02_ecrire_puce(loc_repere(s));
    utl_02_fin_puce();
    for (int j = 1; j <= s.m_les_efforts_etat_limite.nombre(); ++j) {
      const vek_efforts_etat_limite& bloc = vek_bloc_sollicitations(s, j);
      utl_02_ecrire_titre("Situation : " + std::string(bloc.m_label_situation.trim()) + " - Etat_limite : " +
                              std::string(bloc.m_label_etat_limite.trim()),
                          3);
      utl_02_debut_puce();
      utl_02_ecrire_puce(bloc.m_etat_limite_pondere ? "Pondere  : Oui" : "Pondere  : Non");
      for (int k = 1; k <= bloc.m_les_efforts.nombre(); ++k) loc_editer_effort(vek_effort_liste(bloc.m_les_efforts, k));
      utl_02_fin_puce();
    }
  }
}
