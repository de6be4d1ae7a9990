// "EDIT" "SECT": each chosen section's chapter of the note (title, embedded
// drawing, link to the wide drawing, every zone's listing, the gross, net and
// homogenised mechanical characteristics) with its drawing <name><n>.svg, and
// its wide drawing <name><n>_D.svg (name and number joined by the drawing
// library's rule); and the refusal of a section that has no gross
// characteristics, which every command that needs them makes first. Calls the
// command reader, the note writer and the drawing library, the mechanics
// store, the materials, the zones and the shear library's drawing utilities
// (window sizes, axes).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "materials/vek_classe_etat_limite.hpp"
#include "materials/vek_classe_situation_materiau.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "note/utl_04_dessin.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_gestion_section.hpp"
#include "shear/cis_utilit.hpp"

namespace {

// Units of the section drawing and of the wide drawing.
constexpr int loc_unite_dessin = 11;
constexpr int loc_unite_grand_format = 12;

// The running numbers of the two drawings, one per operation, never reset:
// the handler calls both for each section listed, so both files of the n-th
// listing bear n. They carry over from one "EDIT" command to the next, so
// that no two drawing files of a run share a name.
int loc_no_dessin = 0;
int loc_no_dessin_grand_format = 0;

constexpr double loc_pi = 3.141592653589793;

// The frame of a section's drawings: its extents, the window sizes of the
// shear library's drawings (normal, HTML object and wide) and the world
// ranges, a fifth of the extent wider on each side.
struct loc_cadre {
  double dy = 0, dz = 0;
  cis_fenetres_dessin fenetres{};
  std::array<double, 2> y_monde{}, z_monde{};
};

// Activates the whole section (tendons included), takes its extents and
// computes the frame; an extent of no length is an internal impossibility.
loc_cadre loc_preparer_cadre(vek_section& s) {
  vek_activer_section(s.get_nom_zone());
  s.emprise_section();
  loc_cadre c;
  c.dy = s.m_y_min_max[1] - s.m_y_min_max[0];
  c.dz = s.m_z_min_max[1] - s.m_z_min_max[0];
  vek_assert(c.dy > 0 && c.dz > 0, " Dessin section impossible : une dimension est nulle");
  c.fenetres = cis_fenetres(c.dy, c.dz);
  c.y_monde = {s.m_y_min_max[0] - c.dy / 5, s.m_y_min_max[1] + c.dy / 5};
  c.z_monde = {s.m_z_min_max[0] - c.dz / 5, s.m_z_min_max[1] + c.dz / 5};
  return c;
}

// The file name of the n-th drawing of the section: name and number joined as
// every numbered family of drawings joins them, then the suffix.
std::string loc_nom_dessin(const vek_section& s, int n, std::string_view suffixe) {
  return utl_04_nom_dessin_numerote(s.get_nom_zone().trim(), n) + std::string(suffixe);
}

// Opens the drawing file on its unit (an earlier drawing still connected is
// closed first), directs the drawing library to it and starts the drawing of
// a window of that size over the frame, as every drawing of a section starts
// (cis_entete_dessin: its own ticks, units and caption). A file that cannot
// be written stops the run, naming it (utl_04_ouvrir_fichier_dessin).
void loc_ouvrir_dessin(int unite, const std::string& nom, std::array<int, 2> fenetre, const loc_cadre& c) {
  utl_04_ouvrir_fichier_dessin(unite, glo_racine_nom_fichier_svg + nom);
  utl_04_initialiser_fichier_dessin(unite);
  cis_entete_dessin(fenetre, c.y_monde, c.z_monde);
}

// The title of the gross block.
constexpr std::string_view loc_titre_brut = "Caract\xE9ristiques brutes : ";

// One block of mechanical characteristics: its title, the centroid (m), the
// principal angle (rad), the stiffness-weighted area and principal inertias,
// as the store computes them with the laws of the limit state at the strain
// plane 0.
struct loc_bloc {
  std::string_view titre;
  double yg = 0, zg = 0, alpha = 0, e_sy = 0, e_iy = 0, e_iz = 0;
};

// Fraction of the larger principal inertia below which the other one is the
// rounding of a zero: a flat plate's about its own line, wherever it lies.
constexpr double loc_inertie_nulle = 1.0e-12;

// The block of the limit state. A section whose stiffness-weighted area is 0
// comes back with zeros (and is refused by loc_controler_blocs) instead of
// stopping the run inside the store. A principal inertia within the rounding
// of the other one is 0.
loc_bloc loc_calculer_bloc(int num_section_sc2, int num_etat_lim_sc2, std::string_view titre) {
  loc_bloc b{titre};
  const std::array<double, 3> deform_section{0.0, 0.0, 0.0};
  // The gross block needs no law, the others a limit state that every
  // material defines (tested by the caller); the outlines of the section
  // have a positive area and its laws a positive modulus: E.S is not 0.
  sc2_ier ier{};
  const sc2_err_retour_appelant retour;
  sc2_caracteristiques_mecaniques(num_section_sc2, num_etat_lim_sc2, b.yg, b.zg, b.alpha, b.e_sy, b.e_iy, b.e_iz,
                                  deform_section, ier);
  const double echelle = loc_inertie_nulle * std::max(std::abs(b.e_iy), std::abs(b.e_iz));
  for (double* inertie : {&b.e_iy, &b.e_iz})
    if (std::abs(*inertie) <= echelle) *inertie = 0.0;
  return b;
}

// The gross block, then the net and homogenised ones when every material of
// the section defines that limit state in the service situation (the store
// number is then the main material's).
std::vector<loc_bloc> loc_caracteristiques_mecaniques(const vek_section& s) {
  const vek_nom_32& nom_section = s.get_nom_zone();
  const int num_section_sc2 = s.get_numero_section_sc2();
  const std::string_view label_situation = vek_par_labels_situations[vek_par_situation_exploitation_service - 1];
  std::vector<loc_bloc> blocs = {loc_calculer_bloc(num_section_sc2, sc2_par_etat_lim_brut, loc_titre_brut)};
  const std::pair<int, std::string_view> etats[] = {
      {vek_par_etat_limite_meca_net, "Caract\xE9ristiques nettes : "},
      {vek_par_etat_limite_meca_homogeneise, "Caract\xE9ristiques homogeneisees (n=15) : "}};
  for (const auto& [etat, titre] : etats) {
    const std::string_view label_etat_limite = vek_par_labels_etats_limites[static_cast<std::size_t>(etat - 1)];
    if (!vek_existe_etat_limite_situation_section(nom_section, label_situation, label_etat_limite)) continue;
    const vek_nom_32 nom_materiau = vek_get_nom_materiau_principal_section(nom_section);
    const int num_etat_lim_sc2 =
        vek_get_no_etat_limite_sc2_materiau(nom_materiau.vue(), label_situation, label_etat_limite);
    blocs.push_back(loc_calculer_bloc(num_section_sc2, num_etat_lim_sc2, titre));
  }
  return blocs;
}

// Fraction of the gross area or smallest gross inertia below which a net or
// homogenised value is the rounding of holes that take the whole material
// (the store keeps coordinates in single precision), not a property.
constexpr double loc_fraction_nulle = 1.0e-6;

// The command error of a block whose area or a principal inertia is not
// positive, naming the section and giving its values.
void loc_refuser_bloc(const vek_nom_32& nom_section, const loc_bloc& b, bool& erco) {
  const auto valeur = [](double v) { return std::string(vek_chaine_numerique_double(v).trim()); };
  vek_erreur_commande(" Section " + std::string(nom_section.trim()) + " : " +
                          std::string(b.titre.substr(0, b.titre.find(" : "))) +
                          " : aire ou inertie negative ou nulle (Aire " + valeur(b.e_sy) + " m2, Inertie y " +
                          valeur(b.e_iy) + " m4, Inertie z " + valeur(b.e_iz) + " m4)",
                      erco);
}

// An area or a principal inertia that is not positive (a section whose holes
// take as much as its material, or more) is no property of a section: each
// such block is a command error. The gross block comes first; the others are
// measured against it.
void loc_controler_blocs(const vek_section& s, const std::vector<loc_bloc>& blocs, bool& erco) {
  const loc_bloc& brut = blocs.front();
  for (const loc_bloc& b : blocs) {
    const double f = &b == &brut ? 0.0 : loc_fraction_nulle;
    if (b.e_sy > f * brut.e_sy && std::min(b.e_iy, b.e_iz) > f * std::min(brut.e_iy, brut.e_iz)) continue;
    loc_refuser_bloc(s.get_nom_zone(), b, erco);
    if (&b == &brut) return;  // no measure for the others
  }
}

// One block in the note: its title and six bullets (the angle in degrees).
void loc_ecrire_bloc(const loc_bloc& b) {
  utl_02_ecrire_titre(b.titre, 3);
  utl_02_debut_puce();
  utl_02_ecrire_puce("y cdg      (m) : " + vek_champ_place(b.yg, vek_par_lg_format_geometrique));
  utl_02_ecrire_puce("z cdg      (m) : " + vek_champ_place(b.zg, vek_par_lg_format_geometrique));
  utl_02_ecrire_puce("angle    (deg) : " + std::string(vek_chaine_numerique_double(b.alpha * 180 / loc_pi).vue()));
  utl_02_ecrire_puce("Aire      (m2) : " + std::string(vek_chaine_numerique_double(b.e_sy).vue()));
  utl_02_ecrire_puce("Inertie y (m4) : " + std::string(vek_chaine_numerique_double(b.e_iy).vue()));
  utl_02_ecrire_puce("Inertie z (m4) : " + std::string(vek_chaine_numerique_double(b.e_iz).vue()));
  utl_02_fin_puce();
}

// Calls f on each section-level zone of the section.
template <class F>
void loc_pour_zones_section(const vek_section& s, F&& f) {
  for (int i = 1; i <= s.m_les_zones.nombre(); ++i) {
    const vek_zone* z = vek_zone_de(vek_zone_liste(s.m_les_zones, i));
    if (z != nullptr) f(*z);
  }
}

}  // namespace

void vek_controler_caracteristiques_brutes(const vek_nom_32& nom_section, bool& erco) {
  if (erco) return;
  const vek_section& s =
      vek_get_section_ou_arret(nom_section, "VEK_Controler_caracteristiques_brutes : Cas impossible");
  vek_activer_section(nom_section);
  const loc_bloc b = loc_calculer_bloc(s.get_numero_section_sc2(), sc2_par_etat_lim_brut, loc_titre_brut);
  // A zero inertia is a section's (a flat plate's across its line); a
  // negative one, or none at all, is not.
  if (b.e_sy > 0 && b.e_iy >= 0 && b.e_iz >= 0) return;
  loc_refuser_bloc(nom_section, b, erco);
}

void vek_section::editer_dessiner(bool& erco) {
  // The characteristics are checked before anything of the chapter is written.
  vek_activer_section(get_nom_zone());
  const std::vector<loc_bloc> blocs = loc_caracteristiques_mecaniques(*this);
  loc_controler_blocs(*this, blocs, erco);
  if (erco) return;
  const int n = ++loc_no_dessin;
  utl_02_ecrire_titre("Section : " + std::string(get_nom_zone().trim()) + " - " + std::string(get_titre_zone().trim()),
                      2);
  const loc_cadre c = loc_preparer_cadre(*this);
  const std::string nom = loc_nom_dessin(*this, n, ".svg");
  loc_ouvrir_dessin(loc_unite_dessin, nom, c.fenetres.normale, c);
  utl_02_ecrire_saut_page_html();
  utl_02_ecrire_cleaner_html();
  utl_02_ecrire_inclusion_objet_html(glo_repertoire_svg + nom, c.fenetres.objet);
  utl_02_ecrire_texte("     ");
  utl_02_ecrire_lien_hypertexte(glo_repertoire_svg + loc_nom_dessin(*this, n, "_D.svg"),
                                "==================================> DESSIN EN GRANDE LARGEUR");
  loc_pour_zones_section(*this, [&](const vek_zone& z) { z.edition_recursive(2, m_y_min_max, m_z_min_max); });
  cis_axes_dessin();
  for (const loc_bloc& b : blocs) loc_ecrire_bloc(b);
  plt_fermer(loc_unite_dessin);
}

void vek_section::dessiner_grand_format() {
  const int n = ++loc_no_dessin_grand_format;
  const loc_cadre c = loc_preparer_cadre(*this);
  loc_ouvrir_dessin(loc_unite_grand_format, loc_nom_dessin(*this, n, "_D.svg"), c.fenetres.large, c);
  loc_pour_zones_section(*this, [&](const vek_zone& z) { z.dessin_recursif(2, m_y_min_max, m_z_min_max); });
  cis_axes_dessin();
  plt_fermer(loc_unite_grand_format);
}

void vek_editer_dessiner_sections(bool& erco) {
  vek_nom_32 nom;
  and_lire_nom(nom, vek_par_lg_nom, erco);
  if (erco) return;
  if (nom.vue().substr(0, 4) == "TOUT") {
    for (int i = 1; i <= vek_mod_les_sections.nombre(); ++i) {
      vek_zone_generalisee* z = vek_zone_liste(vek_mod_les_sections, i);
      if (z == nullptr || !z->est_section()) continue;
      auto& s = static_cast<vek_section&>(*z);
      s.editer_dessiner(erco);
      if (erco) return;
      s.dessiner_grand_format();
    }
    return;
  }
  vek_section* s = vek_get_pt_section(nom);
  if (s == nullptr) {
    vek_erreur_commande("la section " + std::string(nom.trim()) + " n existe pas", erco);
    return;
  }
  s->editer_dessiner(erco);
  if (!erco) s->dessiner_grand_format();
}
