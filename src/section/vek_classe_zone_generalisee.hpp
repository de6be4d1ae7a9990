// The root of sections and zones: name, title, list of sub-zones, numbers in
// the mechanics store, symmetry, predefined shape and the three counters that
// a section keeps for its whole tree; and the run-long owner of every section
// and zone. Calls the containers and the command reader.
#pragma once

#include <memory>

#include "containers/uef_classe_vector.hpp"
#include "platform/chaine.hpp"
#include "reader/vek_constantes.hpp"
#include "section/vek_parametres_section.hpp"

// Exact class of a section or zone.
enum class vek_genre_zone { section, contour, evidement, gaines, charpente, precontrainte, ferraillage };

class vek_zone_generalisee {
 public:
  virtual ~vek_zone_generalisee() = default;
  // Sections and zones are made once and never copied.
  vek_zone_generalisee(const vek_zone_generalisee&) = delete;
  vek_zone_generalisee& operator=(const vek_zone_generalisee&) = delete;

  virtual vek_genre_zone genre() const = 0;
  bool est_section() const { return genre() == vek_genre_zone::section; }

  // Reads the body of the section or the block of the zone.
  virtual void decoder_zone(bool& erco) = 0;

  int get_forme_zone() const { return m_forme_zone; }
  void set_forme_zone(int forme_zone) { m_forme_zone = forme_zone; }
  const chaine<vek_par_lg_nom>& get_nom_zone() const { return m_nom_zone; }
  void set_nom_zone(const chaine<vek_par_lg_nom>& nom_zone) { m_nom_zone = nom_zone; }
  const chaine<vek_par_lg_titre>& get_titre_zone() const { return m_titre_zone; }
  void set_titre_zone(const chaine<vek_par_lg_titre>& titre_zone) { m_titre_zone = titre_zone; }
  int get_symetrie() const { return m_symetrie; }
  void set_symetrie(int symetrie) { m_symetrie = symetrie; }
  int get_numero_section_sc2() const { return m_numero_section_sc2; }
  void set_numero_section_sc2(int numero_section_sc2) { m_numero_section_sc2 = numero_section_sc2; }
  // The store number; unset without opt_not_assert is a fatal container check.
  int get_numero_zone_sc2(bool opt_not_assert = false) const;
  void set_numero_zone_sc2(int numero_zone_sc2) { m_numero_zone_sc2 = numero_zone_sc2; }
  bool is_section_precontrainte() const { return m_section_precontrainte; }
  void set_section_precontrainte(bool section_precontrainte) { m_section_precontrainte = section_precontrainte; }
  bool is_zone_deja_creee() const { return m_zone_deja_creee; }
  void set_zone_deja_creee(bool zone_deja_creee) { m_zone_deja_creee = zone_deja_creee; }

  // The counters of a section: each is advanced by one, then read.
  void inc_numero_courant_point_section_sc2() { ++m_numero_courant_point_section_sc2; }
  int get_numero_courant_point_section_sc2() const { return m_numero_courant_point_section_sc2; }
  void inc_numero_courant_sc2_zone_generalisee() { ++m_numero_courant_sc2_zone_generalisee; }
  int get_numero_courant_sc2_zone_generalisee() const { return m_numero_courant_sc2_zone_generalisee; }
  void inc_numero_courant_point_zone_type(int& numero_courant_point_zone_type) {
    numero_courant_point_zone_type = ++m_numero_courant_point_zone_type;
  }
  int get_numero_courant_point_zone_type() const { return m_numero_courant_point_zone_type; }

  bool m_zone_deja_creee = false;
  bool m_section_precontrainte = false;  // on a section: it holds tendons
  chaine<vek_par_lg_titre> m_titre_zone = "Non Renseignee";
  chaine<vek_par_lg_nom> m_nom_zone = "Non R";
  bool m_est_sous_section = false;  // a zone declared in the section body
  uef_vector m_les_zones;           // direct sub-zones: vek_zone_generalisee_pointeur, input order
  int m_numero_section_sc2 = vek_par_integer_non_renseigne;
  int m_numero_courant_point_section_sc2 = 0;
  int m_numero_courant_sc2_zone_generalisee = 0;
  int m_numero_courant_point_zone_type = vek_par_numero_point_debut_automatique;
  int m_numero_zone_sc2 = vek_par_integer_non_renseigne;
  int m_symetrie = vek_par_integer_non_renseigne;  // on a section: vek_par_symetrie_*
  int m_forme_zone = vek_par_integer_non_renseigne;  // vek_par_forme_zone_*

 protected:
  vek_zone_generalisee() = default;
};

// Hands a new section or zone to the owner that keeps every one of them to the
// end of the run (also one that an error left outside any tree).
vek_zone_generalisee& vek_garder_zone(std::unique_ptr<vek_zone_generalisee> zone);

// A new section or zone of class T with its defaults, kept to the end of the run.
template <class T>
T& vek_allouer_zone() {
  return static_cast<T&>(vek_garder_zone(std::make_unique<T>()));
}
