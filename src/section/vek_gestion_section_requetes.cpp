// The queries by which every command reaches a section through its name: its
// zones, materials, tendons and morphology, and the frame of its gross section
// (the one query that changes the activation of its zones in the store).
// Calls the containers, the command reader's stops, the mechanics store, the
// materials and the zone classes.
#include <string>
#include <typeinfo>

#include "containers/uef_utilit.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "materials/vek_gestion_precontrainte_ec.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_gestion_section.hpp"

namespace {

// Zero strain plane of the gross frame query: it goes both to the zones activated there and to the
// calculation of the characteristics, so the two agree on a section without strain.
constexpr std::array<double, 3> loc_deformee_nulle = {0, 0, 0};

// The zones of a list of handles that are zones, in list order, with their position.
template <class F>
void loc_pour_zones(const uef_vector& liste, F&& f) {
  // Positions count from 1 and include the entries that are skipped: if entry 2 of three is not a
  // zone, f receives 1 and 3. A position given to f is therefore valid as a no_zone for the
  // queries by number. The walk has no early exit, since a return inside f ends that call only.
  for (int i = 1; i <= liste.nombre(); ++i) {
    vek_zone* z = vek_zone_de(vek_zone_liste(liste, i));
    if (z != nullptr) f(i, *z);
  }
}

// Whether some zone of the flat zone list is a reinforcement zone (a sizeable
// one when `dimensionnable`).
bool loc_ferraillage(const vek_section& s, bool dimensionnable) {
  const uef_vector& zones = s.m_toutes_les_zones_de_la_section;
  bool trouve = false;
  loc_pour_zones(zones, [&](int, const vek_zone& z) {
    // The kind is tested first because the cast is valid only on a reinforcement zone; the
    // sizeable flag is then read only when it was asked for.
    if (z.genre() == vek_genre_zone::ferraillage &&
        (!dimensionnable || static_cast<const vek_ferraillage&>(z).m_dimensionnable))
      trouve = true;
  });
  return trouve;
}

// The conjunction over every material of the section (each one asked) of a
// question put to the material; a null material is the impossibility `message`.
template <class F>
bool loc_tous_materiaux(const vek_section& s, std::string_view message, F&& question) {
  // The conjunction starts at true, so a section without materials answers yes to whatever
  // question is put.
  bool resultat = true;
  const uef_vector& noms = s.m_tous_les_materiaux_de_la_section;
  for (int i = 1; i <= noms.nombre(); ++i) {
    // The section's list holds names, so each material is looked up again at every query.
    vek_materiau* m = vek_get_pt_materiau(vek_element<vek_nom>(noms, i).m_nom.vue());
    vek_assert(m != nullptr, message);
    // Keeps the dereference below away from a null pointer should the assertion return.
    if (m == nullptr) return false;
    // The question stands on the left of && so that it is put even after a refusal; swapping the
    // operands would skip the remaining materials. Answers true, false, true give true, false,
    // false, after three calls.
    resultat = question(*m) && resultat;
  }
  return resultat;
}

}  // namespace

// Common entry of the queries that cannot go on without their section: a name that finds nothing
// stops with the caller's own message, which tells which query failed. The reference designates
// the section itself, not a copy, so what is changed through it stays changed.
vek_section& vek_get_section_ou_arret(const vek_nom_32& nom_section, std::string_view message) {
  vek_section* s = vek_get_pt_section(nom_section);
  vek_assert(s != nullptr, message);
  return *s;
}

bool vek_est_section_precontrainte(const vek_nom_32& nom_section) {
  return vek_get_section_ou_arret(nom_section, "VEK_Est_section_precontrainte : Cas impossible")
      .is_section_precontrainte();
}

vek_nom_32 vek_get_nom_materiau_principal_section(const vek_nom_32& nom_section) {
  const vek_section& s =
      vek_get_section_ou_arret(nom_section, "VEK_Get_nom_materiau_principal_section :  Cas impossible 1");
  // A section whose main material is not filled in stops here, so that callers can pass the name
  // on without testing it.
  vek_assert(est_renseigne_chaine(s.m_nom_materiau_principal.m_nom.vue()),
             "VEK_Get_nom_materiau_principal_section :  Cas impossible 2");
  return s.m_nom_materiau_principal.m_nom;
}

// Counts the entries of the flat list, which is also the upper bound of no_zone in the queries by
// number. An entry that is not a zone counts too, so a loop up to this number must still test each
// pointer.
int vek_get_nombre_zones_section(const vek_nom_32& nom_section) {
  return vek_get_section_ou_arret(nom_section, "VEK_Get_Nombre_zones_section :  Cas impossible 1")
      .m_toutes_les_zones_de_la_section.nombre();
}

// Takes a position from 1 in the flat list, the numbering that
// vek_liste_zones_contours_section_autour_pt returns. The result is null when the entry is not a
// zone.
vek_zone* vek_get_pt_zone_section(const vek_nom_32& nom_section, int no_zone) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Get_nom_materiau_section :  Cas impossible 1");
  return vek_zone_de(vek_zone_liste(s.m_toutes_les_zones_de_la_section, no_zone));
}

// Searches the flat list, not just the section-level zones. The result can be null, and callers
// test it before reading the zone's kind or material.
vek_zone* vek_get_pt_nom_zone_section(const vek_nom_32& nom_section, const vek_nom_32& nom_zone) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Get_nom_materiau_section :  Cas impossible 1");
  return vek_zone_de(vek_pointeur_zone(s.m_toutes_les_zones_de_la_section, nom_zone).pt_zone);
}

bool vek_existe_situation_section(const vek_nom_32& nom_section, std::string_view label_situation) {
  const vek_section& s = vek_get_section_ou_arret(
      nom_section, "VEK_Existe_situation_section : cas impossible 2: prevenir le gestionnaire");
  return loc_tous_materiaux(s, "VEK_Existe_situation_section : cas impossible 1: prevenir le gestionnaire",
                            [&](vek_materiau& m) { return m.existe_label_situation_materiau(label_situation); });
}

// One material lacking the limit state in that situation is enough for a no. The edition of the
// characteristics relies on this before it takes the store number from the main material alone.
bool vek_existe_etat_limite_situation_section(const vek_nom_32& nom_section, std::string_view label_situation,
                                              std::string_view label_etat_limite) {
  const vek_section& s =
      vek_get_section_ou_arret(nom_section, "VEK_Existe_situation : cas impossible 2: prevenir le gestionnaire");
  return loc_tous_materiaux(
      s, "VEK_Existe_situation : cas impossible 1: prevenir le gestionnaire",
      [&](vek_materiau& m) { return m.existe_etat_limite_situation_materiau(label_situation, label_etat_limite); });
}

bool vek_existe_zone_section(const vek_nom_32& nom_section, const vek_nom_32& nom_zone, int type_zone_sc2) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Existe_precontrainte_section : Cas impossible");
  for (int i = 1; i <= s.m_les_zones.nombre(); ++i) {
    const vek_zone* z = vek_zone_de(vek_zone_liste(s.m_les_zones, i));
    if (z == nullptr) continue;
    // Name and store type must both match: a zone of the right name but another type does not
    // count, and the search goes on below it with the same pair.
    if (z->get_nom_zone().vue() == nom_zone.vue() && z->m_type_zone_sc2 == type_zone_sc2) return true;
    if (z->existe_zone(nom_zone, type_zone_sc2)) return true;
  }
  return false;
}

bool vek_existe_precontrainte_section(const vek_nom_32& nom_section, const vek_nom_32& nom_precontrainte) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Existe_precontrainte_section : Cas impossible");
  for (int i = 1; i <= s.m_les_zones.nombre(); ++i) {
    // The name is compared on the general handle, before the conversion to a zone, so an entry
    // that the conversion turns into null can still answer.
    const vek_zone_generalisee* g = vek_zone_liste(s.m_les_zones, i);
    if (g == nullptr) continue;
    // A section-level zone answers by its name, whatever its kind.
    if (g->get_nom_zone().vue() == nom_precontrainte.vue()) return true;
    const vek_zone* z = vek_zone_de(g);
    if (z != nullptr && z->existe_precontrainte(nom_precontrainte)) return true;
  }
  return false;
}

bool vek_existe_cable_section(const vek_nom_32& nom_section, const vek_nom_32& nom_precontrainte, int numero_cable) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Existe_cable_section : Cas impossible 1");
  for (int i = 1; i <= s.m_les_zones.nombre(); ++i) {
    const vek_zone* z = vek_zone_de(vek_zone_liste(s.m_les_zones, i));
    if (z != nullptr && z->existe_cable(nom_precontrainte, numero_cable)) return true;
  }
  return false;
}

// Precondition: the tendon exists in the section. Where that is in doubt, ask
// vek_existe_cable_section first, which answers false where this one stops.
int vek_get_numero_sc2_cable_section(const vek_nom_32& nom_section, const vek_nom_32& nom_precontrainte,
                                     int numero_cable) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Get_numero_SC2_cable_section : Cas impossible 1");
  for (int i = 1; i <= s.m_les_zones.nombre(); ++i) {
    const vek_zone* z = vek_zone_de(vek_zone_liste(s.m_les_zones, i));
    // The number is requested only from a zone that has just confirmed it holds the tendon; the
    // first such zone in list order decides.
    if (z != nullptr && z->existe_cable(nom_precontrainte, numero_cable))
      return z->numero_cable_sc2(nom_precontrainte, numero_cable);
  }
  vek_assert(false, "VEK_Get_numero_SC2_cable_section : Cas impossible 2");
  return vek_par_integer_non_renseigne;
}

// Gives the wording of the place from the zone's mother: a tendon group whose mother is a zone E1
// of kind evidement gives "dans l evidement E1". An unknown name, a zone of another kind, or any
// other mother gives an empty text, which callers must expect.
std::string vek_lieu_precontrainte_exterieure(const vek_nom_32& nom_section, const vek_nom_32& nom_precontrainte) {
  const vek_zone* z = vek_get_pt_nom_zone_section(nom_section, nom_precontrainte);
  if (z == nullptr || z->genre() != vek_genre_zone::precontrainte || z->m_p_zone_mere == nullptr) return "";
  if (z->m_p_zone_mere->est_section()) return "au niveau de la section";
  const vek_zone* mere = vek_zone_de(z->m_p_zone_mere);
  if (mere != nullptr && mere->genre() == vek_genre_zone::evidement)
    return "dans l evidement " + std::string(mere->get_nom_zone().trim());
  return "";
}

const vek_zone* vek_get_pt_zone_sc2_section(const vek_nom_32& nom_section, int num_zone_sc2) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Get_pt_zone_sc2_section : Cas impossible");
  const vek_zone* trouvee = nullptr;
  loc_pour_zones(s.m_toutes_les_zones_de_la_section, [&](int, const vek_zone& z) {
    // The walk cannot be interrupted, so this test keeps the first zone found and ignores the
    // later ones.
    if (trouvee != nullptr) return;
    // One zone can own several store numbers, hence the inner loop. The address kept is that of
    // the section's zone, not of a temporary, and outlives the walk.
    for (const int numero : z.numeros_zones_sc2())
      if (numero == num_zone_sc2) trouvee = &z;
  });
  return trouvee;
}

// The answer depends on which zones are active in the store at the time of the call, so the
// activation wanted must be in place beforehand. Null means that no active zone outside the tendon
// groups has this material.
const vek_zone* vek_get_pt_zone_active_materiau_hors_cables(const vek_nom_32& nom_section, int num_materiau_sc2) {
  const vek_section& s =
      vek_get_section_ou_arret(nom_section, "VEK_Get_pt_zone_active_materiau_hors_cables : Cas impossible");
  const int sec = s.get_numero_section_sc2();
  const vek_zone* trouvee = nullptr;
  loc_pour_zones(s.m_toutes_les_zones_de_la_section, [&](int, const vek_zone& z) {
    if (trouvee != nullptr || z.genre() == vek_genre_zone::precontrainte) return;
    for (const int numero : z.numeros_zones_sc2()) {
      // Numbers the section handed to the store: no read can fail.
      sc2_ier ier{};
      bool active = false;
      int num_materiau = sc2_par_sans_materiau;
      sc2_activite_zone(sec, numero, active, ier);
      sc2_lire_num_materiau(sec, numero, num_materiau, ier);
      // Both conditions bear on the same store zone: an inactive one of the right material does
      // not qualify its owner.
      if (active && num_materiau == num_materiau_sc2) trouvee = &z;
    }
  });
  return trouvee;
}

uef_ecrit vek_contrainte_limite_precontrainte_section(const vek_nom_32& nom_section,
                                                      const vek_nom_32& nom_precontrainte) {
  const vek_zone* z = vek_get_pt_nom_zone_section(nom_section, nom_precontrainte);
  // A steel zone keeps no material name of its own: no material to ask.
  if (z == nullptr || !est_renseigne_chaine(z->m_nom_materiau_zone.vue())) return uef_ecrit(vek_par_double_non_renseigne);
  const vek_materiau* m = vek_get_pt_materiau(z->m_nom_materiau_zone.vue());
  // Compares the exact dynamic type, which makes the cast below valid; a class derived from this
  // one would also get the unfilled value.
  if (typeid(*m) != typeid(vek_materiau_precontrainte_ec)) return uef_ecrit(vek_par_double_non_renseigne);
  return static_cast<const vek_materiau_precontrainte_ec&>(*m).tension_limite_ecrite();
}

bool vek_est_section_ferraillage_dimensionnable(const vek_nom_32& nom_section) {
  return loc_ferraillage(vek_get_section_ou_arret(nom_section, "VEK_Est_section_ferraillee : Cas impossible"), true);
}

// A sizeable reinforcement zone counts here as well, so a yes from
// vek_est_section_ferraillage_dimensionnable implies a yes from this query.
bool vek_est_section_ferraillee(const vek_nom_32& nom_section) {
  return loc_ferraillage(vek_get_section_ou_arret(nom_section, "VEK_Est_section_ferraillee : Cas impossible"), false);
}

void vek_declarer_aciers_passifs_dimensionnables_section(const vek_nom_32& nom_section) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Existe_cable_section : Cas impossible 1");
  loc_pour_zones(s.m_les_zones, [](int, const vek_zone& z) { z.declarer_aciers_passifs_dimensionnables(); });
}

int vek_get_nombre_type_zone_section(const vek_nom_32& nom_section, int type_zone_sc2, bool recursivite) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Get_Nombre_type_zone_section : Cas impossible");
  int nb = 0;
  loc_pour_zones(s.m_les_zones, [&](int, const vek_zone& z) {
    if (z.m_type_zone_sc2 == type_zone_sc2) ++nb;
    // The running count goes in and the new total comes out, hence an assignment. With 2 already
    // counted and 3 more inside the zone, the call has to return 5; adding it to nb would give 7.
    if (recursivite) nb = z.nb_type_zone(type_zone_sc2, nb);
  });
  return nb;
}

// Looks at section-level zones only and keeps the first contour in list order; a contour nested in
// another zone is not found. Null when there is none.
vek_zone* vek_get_pt_contour_externe(const vek_nom_32& nom_section) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "Vek_Get_pt_contour_externe : Cas impossible");
  for (int i = 1; i <= s.m_les_zones.nombre(); ++i) {
    vek_zone* z = vek_zone_de(vek_zone_liste(s.m_les_zones, i));
    if (z != nullptr && z->genre() == vek_genre_zone::contour) return z;
  }
  return nullptr;
}

vek_charpente* vek_get_pt_charpente_externe(const vek_nom_32& nom_section) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "Vek_Get_pt_charpente_externe : Cas impossible");
  for (int i = 1; i <= s.m_les_zones.nombre(); ++i) {
    vek_zone* z = vek_zone_de(vek_zone_liste(s.m_les_zones, i));
    if (z != nullptr && z->genre() == vek_genre_zone::charpente) return static_cast<vek_charpente*>(z);
  }
  // Unlike the external contour, whose absence gives null, a missing charpente is treated as an
  // impossibility.
  uef_assert(false, "Vek_Get_pt_charpente_externe : Cas impossible");
  return nullptr;
}

bool vek_existe_morphologie_section(const vek_nom_32& nom_section) {
  return est_renseigne_chaine(vek_get_section_ou_arret(nom_section, "Vek_Existe_morphologie : Cas impossible 1")
                                  .m_morphologie.m_le_nom_section.vue());
}

// Gives the address of a member of the section, so it is never null and proves nothing about the
// content: vek_existe_morphologie_section tells whether the morphology is filled in. The pointer
// is valid only as long as the section is.
cis_morphologie_section* vek_get_pt_morphologie(const vek_nom_32& nom_section) {
  return &vek_get_section_ou_arret(nom_section, "Vek_Get_pt_Morphologie : Cas impossible 1").m_morphologie;
}

// Returns the centroid y and z, then the principal angle in radians. The activation made for the
// calculation is left in the store, so a caller that needs another one must set it again
// afterwards. The single zone takes precedence: if both options are given, the list is not read.
std::array<double, 3> vek_get_repere_brut_section(const vek_nom_32& nom_section,
                                                  std::optional<vek_nom_32> opt_seule_zone_active,
                                                  const uef_vector* opt_les_zones_actives) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Get_repere_brut_section : Cas impossible");
  const int sec = s.get_numero_section_sc2();
  if (opt_seule_zone_active.has_value() || opt_les_zones_actives != nullptr) {
    // Clears what earlier calls left active; otherwise those zones would weigh on the frame
    // together with the named ones.
    vek_desactiver_section(nom_section);
    loc_pour_zones(s.m_toutes_les_zones_de_la_section, [&](int, const vek_zone& z) {
      const bool nommee = opt_seule_zone_active.has_value() ? z.get_nom_zone().vue() == opt_seule_zone_active->vue()
                                                            : vek_existe_nom(*opt_les_zones_actives, z.get_nom_zone());
      if (nommee) z.activer_zone_recursive(sec, loc_deformee_nulle, false);
    });
  } else {
    vek_activer_section(nom_section);
  }
  // The gross section needs no law, and the zones made active hold their
  // mothers (a whole section-level zone, as the load set's frames require):
  // outlines of positive area, plates of positive thickness, so E.S is not 0.
  std::array<double, 3> repere{};
  // The call returns these stiffnesses along with the frame; they are not used here.
  double e_sx = 0, e_iy = 0, e_iz = 0;
  sc2_ier ier{};
  sc2_caracteristiques_mecaniques(sec, sc2_par_etat_lim_brut, repere[0], repere[1], repere[2], e_sx, e_iy, e_iz,
                                  loc_deformee_nulle, ier);
  return repere;
}

int vek_get_nombre_materiau_section(const vek_nom_32& nom_section) {
  return vek_get_section_ou_arret(nom_section, "VEK_Get_Nombre_matreriau_section :  Cas impossible 1")
      .m_tous_les_materiaux_de_la_section.nombre();
}

vek_nom_32 vek_get_nom_materiau_section(const vek_nom_32& nom_section, int no_materiau) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Get_nom_materiau_section :  Cas impossible 1");
  const vek_nom_32 nom = vek_element<vek_nom>(s.m_tous_les_materiaux_de_la_section, no_materiau).m_nom;
  vek_assert(est_renseigne_chaine(nom.vue()), "VEK_Get_nom_materiau_section :  Cas impossible 2");
  return nom;
}

vek_nom_32 vek_get_nom_materiau_zone_section(const vek_nom_32& nom_section, int no_zone) {
  const vek_section& s = vek_get_section_ou_arret(nom_section, "VEK_Get_nom_materiau_zone_section :  Cas impossible 1");
  const vek_zone* z = vek_zone_de(vek_zone_liste(s.m_toutes_les_zones_de_la_section, no_zone));
  // An entry that is not a zone takes the unfilled name, so the single assertion below covers both
  // that case and a zone without a material name of its own, such as a steel zone.
  const vek_nom_32 nom = z != nullptr ? z->m_nom_materiau_zone : vek_nom_32(vek_par_chaine_non_renseigne);
  vek_assert(est_renseigne_chaine(nom.vue()), "VEK_Get_nom_materiau_zone_section : cas impossible 2");
  return nom;
}

std::vector<int> vek_liste_zones_contours_section_autour_pt(const vek_nom_32& nom_section, double y, double z) {
  // The list starts with an unfilled marker, so it is never empty and the positions found begin at
  // the second element: a point inside the contours at positions 2 and 5 gives marker, 2, 5.
  std::vector<int> positions = {vek_par_integer_non_renseigne};
  const vek_section* s = vek_get_pt_section(nom_section);
  // An unknown section does not stop the run here; the caller receives the marker alone, as for a
  // point outside every contour.
  if (s == nullptr) return positions;
  loc_pour_zones(s->m_toutes_les_zones_de_la_section, [&](int i, const vek_zone& zone) {
    if (zone.genre() == vek_genre_zone::contour && zone.point_interieur_zone(y, z)) positions.push_back(i);
  });
  return positions;
}
