// The "SECT" command and the section registry: the section body, its zones
// declared at section level, the work at "FIN_SECT" (flat zone list, material
// list, points against their mother zones, the warning of coordinates read in
// single precision too coarsely for the section's size) and the lookups by
// name. Calls the command reader, the containers, the mechanics store, the
// materials and the zone classes.
#include "section/vek_gestion_section.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "platform/format.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"
#include "section/vek_element_liste.hpp"
#include "section/vek_geometrie_polygones.hpp"

uef_vector vek_mod_les_sections;
int vek_mod_numero_courant_section_sc2 = 0;

void vek_decoder_creer_section(bool& erco) {
  vek_nom_32 nom;
  and_lire_nom(nom, vek_par_lg_nom, erco);
  // The name, a word (the reader takes no other), begins the names of the
  // section's drawing files.
  if (erco) return;
  if (vek_get_pt_section(nom) != nullptr) {
    vek_erreur_commande(" La section " + std::string(nom.trim()) + " existe deja", erco);
    return;
  }
  vek_section& section = vek_allouer_zone<vek_section>();
  vek_zone_generalisee_pointeur h;
  h.pt_zone = &section;
  vek_mod_les_sections.ajouter(h);
  section.initialiser_section(nom);
  // Sections are numbered in the store in the order of their commands.
  sc2_ier ier{};
  sc2_creer_section(section.get_numero_section_sc2(), ier);
  section.decoder_zone(erco);
  if (!erco) section.controle_section(erco);
  if (!erco) section.avertir_precision_lue();
}

void vek_section::initialiser_section(const vek_nom_32& nom_section) {
  set_zone_deja_creee(true);
  set_nom_zone(nom_section);
  ++vek_mod_numero_courant_section_sc2;
  set_numero_section_sc2(vek_mod_numero_courant_section_sc2);
  m_tous_les_materiaux_de_la_section.creer("Tous_Les_Materiaux_de_la_section", vek_nom{});
}

void vek_section::decoder_zone(bool& erco) {
  m_nom_materiau_principal.m_nom = vek_par_chaine_non_renseigne;
  chaine<vek_par_lg_titre> titre = vek_par_chaine_non_renseigne;
  bool consistante = false;
  for (;;) {
    vek_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    if (mot == "TITR") {
      vek_non_repetition_chaine("TITR", titre.vue(), erco);
      if (!erco) vek_decoder_titre(titre, erco);
      set_titre_zone(titre);
    } else if (mot == "SYME") {
      vek_non_repetition_integer("SYME", get_symetrie(), erco);
      if (!erco) {
        vek_mot valeur;
        and_lire_deb_nom(valeur, vek_par_lg_mot, erco);
        if (!erco) {
          if (valeur == "Y")
            set_symetrie(vek_par_symetrie_y);
          else if (valeur == "Z")
            set_symetrie(vek_par_symetrie_z);
          else if (valeur == "YZ")
            set_symetrie(vek_par_symetrie_yz);
          else
            vek_attribut_incorrect(valeur.vue(), erco);
        }
      }
      if (m_les_zones.nombre() > 0) vek_erreur_commande("Cette option doit preceder la definition des zones", erco);
    } else if (mot == "CHAR" || mot == "CONT" || mot == "PREC") {
      decoder_sous_section(mot, erco);
      consistante = true;
    } else if (mot == "MORP") {
      // One morphology per section: a second block would append the contours
      // again and leave the shear analysis without nodes on them.
      vek_non_repetition_mot_clef(est_renseigne_chaine(m_morphologie.m_le_nom_section.vue()), "MORP", erco);
      if (!erco) vek_lire_contours_pour_cisaillement(get_nom_zone(), m_morphologie, erco);
      if (!erco) m_morphologie.cis_decoder_morphologie(get_nom_zone(), erco);
    } else if (mot == "FIN_") {
      break;
    } else {
      vek_attribut_incorrect(mot.vue(), erco);
    }
    if (erco) return;
  }
  vek_controle_mot_fin("FIN_SECT");
  vek_assert_renseigne_chaine(titre.vue(), "Titre", erco);
  if (!consistante) vek_erreur_commande("Aucune entite definie dans section", erco);
  // The main material is that of a section-level outline or steel zone: a
  // section of tendon groups alone has none, and no command could list,
  // check or size it (tendons with no concrete or steel to act on).
  if (consistante && !est_renseigne_chaine(m_nom_materiau_principal.m_nom.vue()))
    vek_erreur_commande(" La section " + std::string(get_nom_zone().trim()) +
                            " ne comporte aucun contour ni aucune charpente : pas de materiau principal",
                        erco);
  lister_zones(erco);
  lister_materiaux();
}

void vek_section::decoder_sous_section(const vek_mot& type_zone, bool& erco) {
  vek_nom_32 nom;
  and_lire_nom(nom, vek_par_lg_nom, erco);
  if (!erco && vek_nom_zone_pris(m_les_zones, nom)) {
    vek_erreur_commande(" Cette zone existe deja ", erco);
    return;
  }
  vek_zone* zone = vek_allouer_zone_type(type_zone);
  zone->m_est_sous_section = true;
  if (erco) return;
  vek_zone_generalisee_pointeur h;
  h.pt_zone = zone;
  m_les_zones.ajouter(h);
  vek_initialiser_zone_gene(*zone, nom, *this, *this);
  zone->decoder_zone(erco);
  if (erco) return;
  // Main material: the first outline's or steel zone's, replaced by every
  // later outline of concrete.
  const vek_nom_32 materiau = zone->m_nom_materiau_zone;
  const bool principal_donne = est_renseigne_chaine(m_nom_materiau_principal.m_nom.vue());
  if (type_zone == "CONT") {
    if (!principal_donne) {
      m_nom_materiau_principal.m_nom = materiau;
    } else {
      const int t = vek_get_pt_materiau(materiau.vue())->get_type_materiau();
      if (t == vek_par_materiau_type_beton_arme || t == vek_par_materiau_type_beton_precontraint)
        m_nom_materiau_principal.m_nom = materiau;
    }
  } else if (type_zone == "CHAR" && !principal_donne) {
    m_nom_materiau_principal.m_nom = materiau;
  }
}

bool vek_nom_zone_pris(const uef_vector& zones, const vek_nom_32& nom) {
  for (int i = 1; i <= zones.nombre(); ++i) {
    const vek_zone_generalisee* z = vek_zone_liste(zones, i);
    if (z != nullptr && (z->get_nom_zone().vue() == nom.vue() || vek_nom_zone_pris(z->m_les_zones, nom))) return true;
  }
  return false;
}

void vek_section::lister_zones(bool& erco) {
  for (int i = 1; i <= m_les_zones.nombre(); ++i) {
    vek_zone* z = vek_zone_de(vek_zone_liste(m_les_zones, i));
    if (z == nullptr) continue;
    z->ajout_zone_recursif(m_toutes_les_zones_de_la_section, erco);
    vek_zone_generalisee_pointeur h;
    h.pt_zone = z;
    m_toutes_les_zones_de_la_section.ajouter(h);
  }
}

void vek_section::lister_materiaux() {
  uef_vector& noms = m_tous_les_materiaux_de_la_section;
  auto ajouter = [&noms](const vek_nom_32& nom) {
    if (vek_existe_nom(noms, nom)) return;
    vek_nom n;
    n.m_nom = nom;
    noms.ajouter(n);
  };
  for (int i = 1; i <= m_toutes_les_zones_de_la_section.nombre(); ++i) {
    vek_zone* z = vek_zone_de(vek_zone_liste(m_toutes_les_zones_de_la_section, i));
    if (z == nullptr) continue;
    if (z->genre() == vek_genre_zone::charpente) {
      // A steel zone has no material of its own: its plates have.
      const uef_vector& profils = static_cast<vek_charpente&>(*z).m_les_profils_charpente;
      for (int j = 1; j <= profils.nombre(); ++j) ajouter(vek_element<vek_profil>(profils, j).m_nom_materiau_profil);
      z->m_nom_materiau_zone = vek_par_chaine_non_renseigne;
      z->m_numero_materiau_sc2 = vek_par_integer_non_renseigne;
    } else if (est_renseigne_chaine(z->m_nom_materiau_zone.vue())) {
      ajouter(z->m_nom_materiau_zone);
    }
  }
}

void vek_section::controle_section(bool& erco) {
  vek_controle_contours_section(m_les_zones, get_nom_zone().trim(), erco);
  if (erco) return;
  for (int i = 1; i <= m_les_zones.nombre(); ++i) {
    const vek_zone* z = vek_zone_de(vek_zone_liste(m_les_zones, i));
    if (z != nullptr) z->controle_points_interieurs_zone(erco);
  }
}

void vek_section::avertir_precision_lue() const {
  vek_boite boite = vek_boite_vide();
  double pas = 0;
  for (int i = 1; i <= m_toutes_les_zones_de_la_section.nombre(); ++i) {
    const vek_zone* z = vek_zone_de(vek_zone_liste(m_toutes_les_zones_de_la_section, i));
    if (z == nullptr) continue;
    for (int j = 1; j <= z->m_les_points_zone.nombre(); ++j) {
      const vek_point& p = vek_element<vek_point>(z->m_les_points_zone, j);
      vek_elargir_boite(boite, {p.m_y, p.m_z});
      pas = std::max(pas, p.m_pas);
    }
  }
  const double taille = vek_taille_boite(boite);
  if (!(pas > vek_par_pas_lu_relatif_avertissement * taille)) return;
  const std::string texte = "Attention : section " + std::string(get_nom_zone().trim()) +
                            " : coordonnees lues en simple precision au pas de " + fmt_es(pas, 7, 1) +
                            " m pour une taille de " + fmt_es(taille, 7, 1) +
                            " m ; ecrivez-les avec D (1.5D0 et non 1.5) pour garder les chiffres de ses "
                            "caracteristiques";
  vek_ecrire_avertissement((fmt_libre() << texte).texte());
}

void vek_section::emprise_section() {
  // Start from empty ranges, which the first point sets: a section lying
  // wholly beyond any fixed starting bound keeps its own extents.
  constexpr double grand = std::numeric_limits<double>::max();
  m_y_min_max = {grand, -grand};
  m_z_min_max = {grand, -grand};
  for (int i = 1; i <= m_les_zones.nombre(); ++i) {
    const vek_zone* z = vek_zone_de(vek_zone_liste(m_les_zones, i));
    if (z != nullptr) z->emprise_recursive(m_y_min_max, m_z_min_max);
  }
}

bool vek_existe_section(const vek_nom_32& nom_section) {
  return vek_pointeur_zone(vek_mod_les_sections, nom_section).pt_zone != nullptr;
}

vek_section* vek_get_pt_section(const vek_nom_32& nom_section) {
  vek_zone_generalisee* z = vek_pointeur_zone(vek_mod_les_sections, nom_section).pt_zone;
  return z != nullptr && z->est_section() ? static_cast<vek_section*>(z) : nullptr;
}

int vek_get_numero_sc2_section(const vek_nom_32& nom_section) {
  const vek_section* s = vek_get_pt_section(nom_section);
  return s != nullptr ? s->get_numero_section_sc2() : vek_par_integer_non_renseigne;
}
