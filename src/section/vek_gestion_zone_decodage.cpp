// Reading of a zone block inside "SECT": the zone's keywords through a table,
// nested zone blocks, the attribute readers (material, tendon area, diameter,
// sizeable flag), the checks at the closing word, and the one-time
// initialisation of a zone. Calls the command reader, the containers, the
// materials and the zone operations of the other sources.
#include <array>
#include <string>

#include "containers/uef_utilit.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "materials/vek_lecture_blocs.hpp"
#include "reader/and_anadon.hpp"
#include "reader/vek_erreurs.hpp"
#include "reader/vek_utilit.hpp"
#include "reader/vek_utilitaires.hpp"
#include "section/vek_gestion_section.hpp"
#include "section/vek_gestion_zone.hpp"

namespace {

// What one block has read so far.
struct loc_bloc {
  // Together with diam, dim, lit, mate, opti and profils, this is set through loc_premiere_fois,
  // so a second use of the keyword in the same block is reported as a repetition.
  bool aire = false;
  bool diam = false;
  bool dim = false;
  bool lit = false;
  bool mate = false;
  bool opti = false;
  // Set by POIN without a repetition test, so several POIN groups can follow one another in a
  // block; loc_lits and loc_options consult it for bar zones.
  bool points = false;
  bool profils = false;
  // Checked at the closing word, where a block without a title is an error; it does not stop TITR
  // from being read again.
  bool titre = false;
  // Set as soon as a nested zone keyword is met, so that a later PARTIELLE can be refused.
  bool sous_zone = false;
};

// The shape code becomes set after a typed shape has been read without error (see
// loc_forme_typee), so an unset code means the outline has to come from points or layers.
bool loc_forme_definie(const vek_zone& z) { return est_renseigne_integer(z.get_forme_zone()); }

// "Repetition interdite" when the keyword was read already, then marks it.
bool loc_premiere_fois(bool& deja_lu, const vek_mot& mot, bool& erco) {
  // The flag has to be tested before it is set, otherwise the first use would count as a
  // repetition. The result depends on erco alone, so an error flagged by the caller's exclusion
  // tests also keeps the value reader from running.
  vek_non_repetition_mot_clef(deja_lu, mot.trim(), erco);
  deja_lu = true;
  return !erco;
}

void loc_aire(vek_zone& z, loc_bloc& b, const vek_mot& mot, bool& erco) {
  if (loc_premiere_fois(b.aire, mot, erco)) z.decoder_aire(erco);
}

void loc_diametre(vek_zone& z, loc_bloc& b, const vek_mot& mot, bool& erco) {
  // The exclusion is tested here and again in loc_options because the two keywords may come in
  // either order, and each handler sees only what was read before it.
  if (b.opti) vek_assert_commande(false, "les Mots clefs  DIAM et OPTI sont exclusifs entre eux", erco);
  if (loc_premiere_fois(b.diam, mot, erco)) z.decoder_diametre(erco);
}

void loc_dimensionnable(vek_zone& z, loc_bloc& b, const vek_mot& mot, bool& erco) {
  if (loc_premiere_fois(b.dim, mot, erco)) z.decoder_dimensionnable(erco);
}

// An explicit layer has its own face, bar diameter and spacings: it does not
// go with the options of an automatic layout (which would take its face and
// leave it a number of bars per layer without a bar diameter).
constexpr std::string_view loc_lits_et_opti = "les Mots clefs  LITS et OPTI sont exclusifs entre eux";

// The bars of a layer or of an automatic layout are laid by the outline (and
// laid again by the sizing), which would lose or keep apart bars given by
// points in the same zone: a zone of bars is given one way or the other.
constexpr std::string_view loc_poin_et_lits = "les Mots clefs  POIN et LITS sont exclusifs entre eux";
constexpr std::string_view loc_poin_et_opti = "les Mots clefs  POIN et OPTI sont exclusifs entre eux";

bool loc_est_ferraillage(const vek_zone& z) { return z.genre() == vek_genre_zone::ferraillage; }

void loc_lits(vek_zone& z, loc_bloc& b, const vek_mot& mot, bool& erco) {
  // A typed shape produces its own outline, so layers cannot be added to it. The exclusion tests
  // come before loc_premiere_fois so that a conflict is reported under its own message and the
  // layer is not read.
  if (loc_forme_definie(z)) vek_assert_commande(false, "Il est interdit de definir un lit avec une forme typee", erco);
  if (b.opti) vek_assert_commande(false, loc_lits_et_opti, erco);
  if (b.points && loc_est_ferraillage(z)) vek_assert_commande(false, loc_poin_et_lits, erco);
  if (loc_premiere_fois(b.lit, mot, erco)) z.decoder_lits(erco);
}

void loc_materiau(vek_zone& z, loc_bloc& b, const vek_mot& mot, bool& erco) {
  if (loc_premiere_fois(b.mate, mot, erco)) z.decoder_materiau(erco);
}

void loc_options(vek_zone& z, loc_bloc& b, const vek_mot& mot, bool& erco) {
  // Mirror of the tests in loc_diametre, loc_lits and loc_points: whichever keyword comes second
  // is the one refused. A new exclusion needs its test in both handlers.
  if (b.diam) vek_assert_commande(false, "les Mots clefs  DIAM et OPTI sont exclusifs entre eux", erco);
  if (b.lit) vek_assert_commande(false, loc_lits_et_opti, erco);
  if (b.points && loc_est_ferraillage(z)) vek_assert_commande(false, loc_poin_et_opti, erco);
  if (loc_premiere_fois(b.opti, mot, erco)) z.decoder_options_ferraillage(erco);
}

void loc_partielle(vek_zone& z, loc_bloc& b, const vek_mot&, bool& erco) {
  // A partial zone has a meaning only relative to the section's symmetry, so the symmetry must
  // have been read before this zone's block.
  vek_assert_commande(est_renseigne_integer(z.m_p_section_mere->get_symetrie()),
                      " l option PARTIELLE ne doit etre d\xE9" "finie que si l option SYMETRIE est activee", erco);
  vek_assert_commande(!b.sous_zone, " l option PARTIELLE doit preceder les sous zones", erco);
  z.m_zone_partielle = true;
}

void loc_points(vek_zone& z, loc_bloc& b, const vek_mot&, bool& erco) {
  if (loc_forme_definie(z))
    vek_assert_commande(false, "Il est interdit de definir des points avec une forme typee", erco);
  if (b.lit) vek_assert_commande(false, loc_poin_et_lits, erco);
  if (b.opti) vek_assert_commande(false, loc_poin_et_opti, erco);
  // Marked after the exclusion tests, and even when they failed; that is harmless to the reading,
  // since decoder_zone leaves the block on the error.
  b.points = true;
  if (!erco) z.decoder_points(erco);
}

void loc_profils(vek_zone& z, loc_bloc& b, const vek_mot& mot, bool& erco) {
  if (loc_premiere_fois(b.profils, mot, erco)) z.decoder_profils(erco);
}

void loc_titre(vek_zone& z, loc_bloc& b, const vek_mot&, bool& erco) {
  // The reader is given a copy of the current title, which is then stored back, so the zone's
  // title changes through its setter alone. A failed read still marks the title as given, but
  // decoder_zone stops on the error before the closing check.
  chaine<vek_par_lg_titre> titre = z.get_titre_zone();
  vek_decoder_titre(titre, erco);
  z.set_titre_zone(titre);
  b.titre = true;
}

void loc_sous_zone(vek_zone& z, loc_bloc& b, const vek_mot& mot, bool& erco) {
  // Marked before the nested block is read, on this block's own record; the nested zone keeps a
  // separate one.
  b.sous_zone = true;
  z.decoder_sous_zone(mot, erco);
}

// A predefined shape: its reader, then its code.
struct loc_forme {
  // The word must also appear in loc_mots_bloc with loc_forme_typee as its reader. Listed here
  // alone, a shape is never reached; listed there alone, its keyword is accepted and silently does
  // nothing.
  std::string_view mot;
  int code;
  void (vek_zone::*lire)(bool&);
};
constexpr std::array<loc_forme, 9> loc_formes = {{
    {"CAIS", vek_par_forme_zone_caisson, &vek_zone::decoder_zone_caisson},
    {"CIRC", vek_par_forme_zone_circulaire, &vek_zone::decoder_zone_circulaire},
    {"I_NO", vek_par_forme_zone_i_non_symetrique, &vek_zone::decoder_zone_en_i_non_symetrique},
    {"I_SY", vek_par_forme_zone_i_symetrique, &vek_zone::decoder_zone_en_i},
    {"RECT", vek_par_forme_zone_rectangulaire, &vek_zone::decoder_zone_rectangle},
    {"REC_", vek_par_forme_zone_rectangulaire_evidee, &vek_zone::decoder_zone_rectangle_evide},
    {"TE", vek_par_forme_zone_te, &vek_zone::decoder_zone_en_te},
    {"TE_E", vek_par_forme_zone_te_encorbellement, &vek_zone::decoder_zone_te_encorbellement},
    {"TUBE", vek_par_forme_zone_tube, &vek_zone::decoder_zone_tube},
}};

void loc_forme_typee(vek_zone& z, loc_bloc&, const vek_mot& mot, bool& erco) {
  // One typed shape per zone: RECT followed by CIRC is refused at the second word, before its
  // dimensions are read.
  if (loc_forme_definie(z)) {
    vek_assert_commande(false, "Il est interdit de redefinir une forme typee", erco);
    return;
  }
  for (const auto& f : loc_formes) {
    if (mot == f.mot) {
      (z.*f.lire)(erco);
      // Recorded after the reader has succeeded, so while the reader runs the zone still counts as
      // having no typed shape.
      if (!erco) z.set_forme_zone(f.code);
    }
  }
}

using loc_lecteur = void (*)(vek_zone&, loc_bloc&, const vek_mot&, bool&);
// All handlers share one signature so that the table can hold them; those that don't need the word
// or the block record leave that parameter unnamed.
struct loc_mot_bloc {
  std::string_view mot;
  loc_lecteur lire;
};
// The keywords of a zone block ("FIN_" closes it and is handled apart).
constexpr std::array<loc_mot_bloc, 25> loc_mots_bloc = {{
    {"AIRE", loc_aire},          {"CAIS", loc_forme_typee},  {"CIRC", loc_forme_typee},
    {"I_NO", loc_forme_typee},   {"I_SY", loc_forme_typee},  {"RECT", loc_forme_typee},
    {"REC_", loc_forme_typee},   {"TE", loc_forme_typee},    {"TE_E", loc_forme_typee},
    {"TUBE", loc_forme_typee},   {"CHAR", loc_sous_zone},    {"CONT", loc_sous_zone},
    {"EVID", loc_sous_zone},     {"FERR", loc_sous_zone},    {"GAIN", loc_sous_zone},
    {"PREC", loc_sous_zone},     {"DIAM", loc_diametre},     {"DIME", loc_dimensionnable},
    {"LITS", loc_lits},          {"MATE", loc_materiau},     {"OPTI", loc_options},
    {"PART", loc_partielle},     {"POIN", loc_points},       {"PROF", loc_profils},
    {"TITR", loc_titre},
}};

// The closing word a zone's block must end with; empty: any word beginning "FIN_".
std::string_view loc_mot_fin(const vek_zone& z) {
  // The main loop recognises a closing word by its beginning alone, so this is where FIN_FERR
  // closing a contour can be told from FIN_CONT. The default covers hollows, which accept any
  // ending.
  switch (z.genre()) {
    case vek_genre_zone::contour: return "FIN_CONT";
    case vek_genre_zone::charpente: return "FIN_CHAR";
    case vek_genre_zone::gaines: return "FIN_GAIN";
    case vek_genre_zone::precontrainte: return "FIN_PREC";
    case vek_genre_zone::ferraillage: return "FIN_FERR";
    default: return "";
  }
}

// Closing of a block: the closing word, the checks (each one reported), then the end of the zone.
void loc_fermer_bloc(vek_zone& z, const loc_bloc& b, bool& erco) {
  // There is no early return between the checks: a block with several faults gets a message for
  // each, and decoder_fin_zone is called even when erco is already set.
  const std::string_view mot_fin = loc_mot_fin(z);
  if (!mot_fin.empty()) vek_controle_mot_fin(mot_fin);
  const bool forme = loc_forme_definie(z);
  vek_assert_commande(!(z.m_zone_partielle && forme), "Il est interdit de symetriser une section typee", erco);
  // A typed shape is refused in any symmetric section, whether or not the zone was declared
  // partial.
  vek_assert_commande(!(est_renseigne_integer(z.m_p_section_mere->get_symetrie()) && forme),
                      "Il est interdit de symetriser une section typee", erco);
  vek_assert_commande(b.titre, "TITRE non renseigne - la zone:" + std::string(z.get_nom_zone().trim()), erco);
  z.decoder_fin_zone(erco);
}

// Nested kinds each kind of zone accepts.
bool loc_sous_zone_acceptee(vek_genre_zone genre, const vek_mot& type) {
  // Bars, tendons and steel zones fall in the default and accept no nested zone. A duct takes
  // tendons only, while a hollow can hold solid matter again, such as a contour.
  switch (genre) {
    case vek_genre_zone::contour:
      return type == "CHAR" || type == "CONT" || type == "EVID" || type == "FERR" || type == "GAIN" ||
             type == "PREC";
    case vek_genre_zone::evidement: return type == "PREC" || type == "CONT" || type == "CHAR";
    case vek_genre_zone::gaines: return type == "PREC";
    default: return false;
  }
}

}  // namespace

// Reads keywords until the closing word or the first error. Nested blocks recurse through
// loc_sous_zone and decoder_sous_zone back to here, so each level consumes its own closing word
// before its parent resumes.
void vek_zone::decoder_zone(bool& erco) {
  // A fresh record per call: MATE in a contour and MATE in a bar zone nested in it are not a
  // repetition.
  loc_bloc b;
  for (;;) {
    vek_mot mot;
    and_lire_deb_nom(mot, vek_par_lg_mot, erco);
    if (erco) return;
    // Only the first characters of the word are kept here, so FIN_CONT arrives as FIN_;
    // loc_fermer_bloc then checks the whole word.
    if (mot == "FIN_") {
      loc_fermer_bloc(*this, b, erco);
      return;
    }
    // The scan goes on after a match, which is harmless as long as each word appears once in the
    // table; with a duplicate, the last entry would win.
    const loc_mot_bloc* trouve = nullptr;
    for (const auto& m : loc_mots_bloc)
      if (mot == m.mot) trouve = &m;
    if (trouve == nullptr)
      vek_attribut_incorrect(mot.vue(), erco);
    else
      trouve->lire(*this, b, mot, erco);
    // erco is the same variable at every nesting level, so an error in an inner block also ends
    // the reading of the enclosing blocks.
    if (erco) return;
  }
}

void vek_zone::decoder_sous_zone(const vek_mot& type_sous_zone, bool& erco) {
  // The kind is checked before the name is read, so a misplaced keyword is reported itself rather
  // than through whatever follows it.
  if (!loc_sous_zone_acceptee(genre(), type_sous_zone)) {
    vek_attribut_incorrect(type_sous_zone.vue(), erco);
    return;
  }
  vek_nom_32 nom;
  and_lire_nom(nom, vek_par_lg_nom, erco);
  if (erco) return;
  vek_zone* z = creer_sous_zone(type_sous_zone, nom, erco);
  if (z != nullptr && !erco) z->decoder_zone(erco);
}

vek_zone* vek_zone::creer_sous_zone(const vek_mot& type_sous_zone, const vek_nom_32& nom_sous_zone, bool& erco) {
  // The search starts from the section's zones, not from this zone's own list, because a name has
  // to be unique beyond its siblings. It precedes the allocation, so a refused name creates
  // nothing.
  if (vek_nom_zone_pris(m_p_section_mere->m_les_zones, nom_sous_zone)) {
    vek_erreur_commande(" Cette zone existe deja ", erco);
    return nullptr;
  }
  // The new zone's depth below the section (a zone of the section body is at 1).
  int profondeur = 2;
  // Counts the ancestors that are zones; the walk stops at the section, for which vek_zone_de
  // returns null. If this zone lies directly in the section body the loop does not run and the new
  // zone is at depth 2; if this zone has one mother zone, the new one is at 3. A depth equal to
  // the maximum is still accepted.
  for (const vek_zone* m = vek_zone_de(m_p_zone_mere); m != nullptr; m = vek_zone_de(m->m_p_zone_mere)) ++profondeur;
  if (profondeur > vek_par_profondeur_max_zones) {
    vek_erreur_commande(" Zones imbriquees sur plus de " +
                            std::string(vek_chaine_numerique_entier(vek_par_profondeur_max_zones).trim()) + " niveaux",
                        erco);
    return nullptr;
  }
  vek_zone* z = vek_allouer_zone_type(type_sous_zone);
  if (z == nullptr) {
    vek_attribut_incorrect(type_sous_zone.vue(), erco);
    return nullptr;
  }
  vek_zone_generalisee_pointeur h;
  h.pt_zone = z;
  // The list holds a pointer wrapper, so zones of different kinds can sit in one list; the
  // initialisation below works on the same object through z.
  m_les_zones.ajouter(h);
  // The two mothers differ: the section provides the store numbering, while this zone becomes the
  // direct parent.
  vek_initialiser_zone_gene(*z, nom_sous_zone, *m_p_section_mere, *this);
  return z;
}

void vek_zone::decoder_fin_zone(bool& erco) {
  // An automatic layout may reach the closing word with no point, its bars being laid out later
  // from the outline. Explicit bars, like the other kinds, need at least one point. The kind is
  // tested first because the cast is valid for a bar zone only.
  if (genre() == vek_genre_zone::ferraillage &&
      static_cast<const vek_ferraillage&>(*this).m_type_ferraillage != vek_par_ferraillage_explicite) {
    traiter_zone(erco);
    return;
  }
  if (m_les_points_zone.nombre() == 0) {
    vek_erreur_commande(" Aucun point n est d\xE9" "fini ", erco);
    return;
  }
  traiter_zone(erco);
}

void vek_zone::decoder_materiau(bool& erco) {
  // Hollows and ducts carry no material of their own, so the keyword is refused before its value
  // is read.
  if (genre() == vek_genre_zone::evidement || genre() == vek_genre_zone::gaines) {
    vek_attribut_incorrect("Materiau", erco);
    return;
  }
  and_lire_deb_nom(m_nom_materiau_zone, vek_par_lg_nom, erco);
  if (erco) return;
  // An unset number means that no material of that name is known, so a material must be defined
  // before the zones that use it. The type is looked up after this test, on a name known to exist.
  m_numero_materiau_sc2 = vek_get_materiau_numero_sc2(m_nom_materiau_zone.vue());
  if (!est_renseigne_integer(m_numero_materiau_sc2)) {
    vek_erreur_commande(" Materiau non d\xE9" "fini :" + m_nom_materiau_zone.str(), erco);
    return;
  }
  const int t = vek_type_materiau(m_nom_materiau_zone.vue());
  // The specific type is accepted for each kind handled here. A contour takes concrete or
  // structural steel, whereas a steel zone takes structural steel but no concrete. On a wrong type
  // the name and number stay stored, and the error ends the block.
  switch (genre()) {
    case vek_genre_zone::ferraillage:
      vek_assert_commande(t == vek_par_materiau_type_acier || t == vek_par_materiau_type_specifique,
                          " Le materiau n est pas du type acier", erco);
      break;
    case vek_genre_zone::precontrainte:
      vek_assert_commande(t == vek_par_materiau_type_precontrainte || t == vek_par_materiau_type_specifique,
                          " Le materiau n est pas du type precontrainte", erco);
      break;
    case vek_genre_zone::contour:
      vek_assert_commande(t == vek_par_materiau_type_beton_arme || t == vek_par_materiau_type_beton_precontraint ||
                              t == vek_par_materiau_type_specifique || t == vek_par_materiau_type_acier_charpente,
                          " Le materiau n est pas d un type autorise", erco);
      break;
    case vek_genre_zone::charpente:
      vek_assert_commande(t == vek_par_materiau_type_specifique || t == vek_par_materiau_type_acier_charpente,
                          " Le materiau doit \xEAtre du type Charpente ou specifique", erco);
      break;
    default: break;
  }
}

void vek_zone::decoder_aire(bool& erco) {
  if (genre() != vek_genre_zone::precontrainte) {
    vek_attribut_incorrect("Aire", erco);
    return;
  }
  and_reel_lu lu;  // mm2, more than 1
  and_lire_reel_lu(lu, erco);
  // The bound is excluded: 1 mm2 is refused, 1.5 is accepted.
  if (erco || !vek_borner_valeur(lu, uef_borne_exclue(1), {}, " Attribut aire incorrect : <=1 mm2", erco)) return;
  auto& p = static_cast<vek_precontrainte&>(*this);
  // Converted to m2: 150 mm2 is stored as 0.00015. The listing multiplies by 1000000 to show mm2
  // again, and the drawing takes the tendon's radius from this value.
  p.m_aire_precontrainte = lu.lu / 1000000;
  m_matiere_zone_sc2 = p.m_aire_precontrainte;
}

void vek_zone::decoder_diametre(bool& erco) {
  and_reel_lu lu;
  and_lire_reel_lu(lu, erco);
  // This test applies to all kinds, before the unit is known to be metres or millimetres.
  if (erco || !vek_borner_valeur(lu, uef_borne_exclue(0), {}, " Attribut diametre incorrect : <=0", erco)) return;
  // A duct's diameter, in mm, more than 1 too.
  if (genre() == vek_genre_zone::gaines) vek_borner_valeur(lu, uef_borne_exclue(1), {}, "Diametre < 1mm", erco);
  const double d = lu.lu;
  m_diametre_zone = d;
  // The unit of the input depends on the kind, but the stored diameter ends in metres. Hollows and
  // ducts put the disc's area in encombrement with no matter; bars do the opposite.
  switch (genre()) {
    case vek_genre_zone::evidement:  // m
      m_matiere_zone_sc2 = 0;
      // A hollow of 0.5 m gives 3.14159 x 0.25 / 4, about 0.196 m2.
      m_encombrement_zone_sc2 = 3.141592653589793 * (d * d) / 4;
      break;
    case vek_genre_zone::gaines: {  // mm
      m_diametre_zone = d / 1000;
      const double dm = m_diametre_zone;
      m_matiere_zone_sc2 = 0;
      // Pi is taken here at single precision, unlike the hollow above; the areas differ from the
      // exact ones by about 3 parts in 100 million, enough to alter a strict comparison of
      // results. A duct of 80 mm gives 0.08 m and about 0.00503 m2.
      m_encombrement_zone_sc2 = 3.1415927410125732 * (dm * dm) / 4;
      break;
    }
    case vek_genre_zone::ferraillage: {  // mm
      m_diametre_zone = d / 1000;
      const double dm = m_diametre_zone;
      // The area of one bar: 20 mm becomes 0.02 m and about 0.000314 m2.
      m_matiere_zone_sc2 = 3.1415927410125732 * (dm * dm) / 4;
      m_encombrement_zone_sc2 = 0;
      break;
    }
    // Contours, steel zones and tendons end here. The diameter has already been written by then,
    // so the error must stop the reading.
    default: vek_attribut_incorrect("Diametre", erco);
  }
}

void vek_zone::decoder_dimensionnable(bool& erco) {
  vek_mot mot;
  and_lire_deb_nom(mot, vek_par_lg_mot, erco);
  if (erco) return;
  // This starting value never reaches the zone by default: a word other than OUI or NON sets erco,
  // which blocks the assignment below.
  bool dimensionnable = true;
  if (mot == "OUI")
    dimensionnable = true;
  else if (mot == "NON")
    dimensionnable = false;
  else
    vek_attribut_incorrect(mot.vue(), erco);
  // The kind is tested after the word is read, so OUI or NON is consumed even in a zone that
  // cannot be sized.
  if (genre() != vek_genre_zone::ferraillage)
    vek_attribut_incorrect("Dimensionnable", erco);
  else if (!erco)
    static_cast<vek_ferraillage&>(*this).m_dimensionnable = dimensionnable;
}


vek_zone* vek_zone_de(vek_zone_generalisee* z) {
  // Relies on whatever is not a section being a vek_zone, as the static_cast checks nothing at run
  // time. Returning null for the section is what ends the climbs through m_p_zone_mere.
  return z == nullptr || z->est_section() ? nullptr : static_cast<vek_zone*>(z);
}

const vek_zone* vek_zone_de(const vek_zone_generalisee* z) {
  return z == nullptr || z->est_section() ? nullptr : static_cast<const vek_zone*>(z);
}

// A new kind of zone needs an entry here as well as in loc_mots_bloc and loc_sous_zone_acceptee;
// without it the keyword is accepted, then rejected as incorrect when the zone is created.
vek_zone* vek_allouer_zone_type(const vek_mot& type_zone) {
  if (type_zone == "CHAR") return &vek_allouer_zone<vek_charpente>();
  if (type_zone == "CONT") return &vek_allouer_zone<vek_contour>();
  if (type_zone == "EVID") return &vek_allouer_zone<vek_evidement>();
  if (type_zone == "FERR") return &vek_allouer_zone<vek_ferraillage>();
  if (type_zone == "GAIN") return &vek_allouer_zone<vek_gaines>();
  if (type_zone == "PREC") return &vek_allouer_zone<vek_precontrainte>();
  return nullptr;
}

void vek_initialiser_zone_gene(vek_zone_generalisee& zone, const vek_nom_32& nom_zone,
                               vek_zone_generalisee& section_mere, vek_zone_generalisee& zone_mere) {
  vek_zone* z = vek_zone_de(&zone);
  // A section passed as the zone to initialise would give null here, so it is stopped before the
  // dereference.
  vek_assert(z != nullptr, "VEK_Initialiser_zone_gene : Cas impossible");
  vek_initialiser_zone(*z, nom_zone, section_mere, zone_mere);
}

void vek_initialiser_zone(vek_zone& zone, const vek_nom_32& nom_zone, vek_zone_generalisee& section_mere,
                          vek_zone_generalisee& zone_mere) {
  // A second initialisation would take another store number and detach the zone from the number
  // its nested zones recorded as their mother.
  vek_assert(!zone.is_zone_deja_creee(), "Zone deja initialisee");
  zone.set_zone_deja_creee(true);
  zone.m_p_section_mere = &section_mere;
  zone.m_p_zone_mere = &zone_mere;
  zone.set_nom_zone(nom_zone);
  // Incremented first, then read: with the counter at 4, the zone gets 5. The counter belongs to
  // the section and is shared by all nesting levels, so a zone is numbered before the zones nested
  // in it.
  section_mere.inc_numero_courant_sc2_zone_generalisee();
  zone.set_numero_zone_sc2(section_mere.get_numero_courant_sc2_zone_generalisee());
  zone.set_numero_section_sc2(section_mere.get_numero_section_sc2());
  const int mere = zone_mere.get_numero_zone_sc2(true);
  // A mother without a store number is replaced by the store's own "no mother" value, so the unset
  // marker is not passed on as if it were a zone number.
  zone.m_numero_mere_zone_sc2 = est_renseigne_integer(mere) ? mere : sc2_par_sans_mere;
  zone.m_les_points_zone.creer(nom_zone + "m_les_points", vek_point{});
}
