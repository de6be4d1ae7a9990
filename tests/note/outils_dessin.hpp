// Test helpers of the drawing library: the drawing state as the program starts,
// a drawing unit on a temporary file, and an XML well-formedness check.
#pragma once

#include <cstdlib>

#include "note/utl_04_dessin.hpp"
#include "note/utl_04_interne.hpp"
#include "outils_note.hpp"

// Puts the drawing state back as it is when the program starts.
inline void etat_dessin_initial() {
  glb_unit_html_svg = 0;
  glb_taille_fenetre = {300, 300};
  glb_x_min_max = {-10.0, 10.0};
  glb_y_min_max = {-10.0, 10.0};
  glb_dx_grille = glb_dy_grille = 1.0;
  glb_afficher_grille = glb_afficher_axex = glb_afficher_axey = glb_afficher_legende = false;
  glb_taille_y_legende = 0;
  glb_fmt_valeurs_x = glb_fmt_valeurs_y = "";
  glb_label_axe_x = glb_label_axe_y = "";
  glb_nb_series = 0;
  glb_document_en_cours = false;
  glb_document.clear();
  glb_numeros.clear();
  glb_axes_apres_dessin = glb_axes_en_attente = false;
}

class Dessin : public NoteDouble {
 protected:
  void SetUp() override {
    NoteDouble::SetUp();
    etat_dessin_initial();
  }
  // Runs drawing calls on unit 11 (a fresh file d.svg) and keeps what it
  // holds: a document the calls left unended (a header alone) as it stands.
  void dessiner(const std::function<void()>& appels) {
    ASSERT_EQ(plt_ouvrir(11, "d.svg", plt_mode::remplacer), 0);
    utl_04_initialiser_fichier_dessin(11);
    appels();
    utl_04_int_ecrire_document();
    svg_ = fermer_et_lire(11);
  }
  // True when xmllint finds `texte` well-formed (or when xmllint is absent).
  static bool xml_bien_forme(const std::string& texte, const std::string& nom = "verif.svg") {
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) return true;
    poser(nom, texte);
    return std::system(("xmllint --noout " + nom + " 2>xmllint.err").c_str()) == 0;
  }
  std::string svg_;
};
