// Entry of the shear library for the "CISA" command: the one shear section of
// the run, built from a section given as thin walls and/or a solid contour
// with its morphology (characteristics, note chapters and drawings), loaded
// by one load case after another, and emptied at the end of the command; the
// listing and drawing of a morphology with the thin walls derived from it.
// Calls the shear library (7): thin-wall derivation, definitions, the shear
// section and the drawing utilities; the note writer and SVG library (5), the
// container (2) and the number texts of the reader (1).
#pragma once

#include <string_view>

#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"
#include "shear/cis_classe_cisaillement_section.hpp"
#include "shear/cis_classe_definition_section_en_parois.hpp"
#include "shear/cis_classe_morphologie_section.hpp"

// The shear section of the command being run: empty outside a "CISA" command.
extern cis_cisaillement_section le_cisaillement_section;

// Builds and analyses the shear section of `nom_section`: the thin walls
// derived from the morphology (when `pt_morphologie` is given) are appended to
// `la_definition_en_parois`, every wall is cut to at most
// `lg_discretisation_paroi` (m, as written with what it may be off by: it
// counts the pieces of a wall on its length as written), then the section is
// analysed and its results written and drawn. `erreur_cisaillement` is set when the derivation fails
// (only the morphology is drawn), the cut is refused, or the analysis refuses
// the walls, cannot factorise its matrices or finds a characteristic that is
// not finite (a command error, nothing of the section written); the destroy
// entry must follow in every case.
void cis_calcul_caracteristiques_cisaillement_torsion(const chaine<vek_par_lg_nom>& nom_section,
                                                      const chaine<vek_par_lg_titre>& titre,
                                                      cis_morphologie_section* pt_morphologie,
                                                      cis_definition_section_en_parois& la_definition_en_parois,
                                                      uef_ecrit lg_discretisation_paroi, bool& erreur_cisaillement);

// One load case on the section built last without error: shear forces ty, tz
// and torque cg, in the gross frame (repere_brut) or the geometric frame; the
// wall stresses in the note under `titre`, and their drawings. Refused, with
// nothing written nor drawn, when a shear force lies along a principal axis
// that the walls cannot carry (that axis handed back) or when a stress would
// not be finite (cis_calcul_et_edition_contraintes_sous_chargements).
cis_issue_chargement cis_calcul_contraintes_sous_chargement(std::string_view nom_section, std::string_view titre,
                                                            bool repere_brut, double ty, double tz, double cg);

// Empties the shear section (safe when it was never built).
void cis_detruire_cisaillement_section();

// The morphology's listing (a level-3 title in the chapter of the "CISA"
// command): its contours, nodes and pendant-branch points.
void cis_editer_morphologie_parois(const cis_morphologie_section& la_morphologie);

// The morphology's drawing <section><n>_Morphologie.svg (normal, embedded in
// the HTML note) or <section><n>_Morphologie_D.svg (wide, reached by a link),
// n counting the morphology drawings of the run: contours, node polygons,
// pendant-branch points and, unless the derivation failed (`erreur`), the mean
// line of the walls of `la_definition_en_parois`. A first contour without
// extent in y or z stops the run.
void cis_dessiner_morphologie_parois(cis_morphologie_section& la_morphologie,
                                     const cis_definition_section_en_parois& la_definition_en_parois,
                                     bool erreur, bool grande_largeur);
