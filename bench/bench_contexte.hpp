// What the sizing benchmarks share: a guard that mutes the console, the
// context of a run read from a command file (materials, sections and load
// sets) with its note and solver trace open in a temporary folder, and the
// steel a sizing left in a section.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "loads/vek_classe_double.hpp"
#include "loads/vek_gestion_sollicitations.hpp"
#include "materials/vek_gestion_materiau.hpp"
#include "mechanics/store/sc2_err_erreurs.hpp"
#include "mechanics/store/sc2_sections.hpp"
#include "note/utl_02_ecriture_resu.hpp"
#include "platform/unites.hpp"
#include "reader/and_anadon.hpp"
#include "section/vek_gestion_section.hpp"
#include "sizing/vek_gestion_dimensionnement.hpp"

namespace bench {

// Standard output to /dev/null for the life of the guard (the passes' console lines).
class console_muette {
 public:
  console_muette() {
    plt_vider_tout();
    std::fflush(stdout);
    sauvegarde_ = ::dup(1);
    const int nul = ::open("/dev/null", O_WRONLY);
    ::dup2(nul, 1);
    ::close(nul);
  }
  ~console_muette() {
    plt_vider_tout();
    std::fflush(stdout);
    ::dup2(sauvegarde_, 1);
    ::close(sauvegarde_);
  }
  console_muette(const console_muette&) = delete;
  console_muette& operator=(const console_muette&) = delete;

 private:
  int sauvegarde_ = -1;
};

// The working folder of a bench (named after `prefixe` and the process), the
// commands read (echo muted), the note and the trace (on `unite_trace`) open.
class contexte {
 public:
  contexte(std::string_view prefixe, const std::string& commandes, int unite_trace) {
    const console_muette muette;
    dossier_ = std::filesystem::temp_directory_path() / (std::string(prefixe) + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier_);
    std::ofstream(dossier_ / "bench.vek") << commandes;
    and_preparer_lecture();
    plt_ouvrir(50, (dossier_ / "bench.vek").string(), plt_mode::lecture);
    plt_ouvrir(8, (dossier_ / "bench.err").string(), plt_mode::remplacer);
    plt_ouvrir(9, (dossier_ / "bench.txt").string(), plt_mode::remplacer);
    plt_ouvrir(10, (dossier_ / "bench.html").string(), plt_mode::remplacer);
    sc2_err_afficher_erreur_et_arreter();
    utl_02_initialiser({.opt_unit_txt = 9, .opt_unit_html = 10, .opt_logiciel = 5, .opt_numeroter_titres = true});
    std::array<int, 2> ier{};
    sc2_fixer_trace_dimensionnement(unite_trace, trace().string(), true, true, ier);
    bool erco = false;
    for (;;) {
      chaine<4> mot;
      and_lire_deb_nom(mot, 4, erco);
      if (erco || mot == "FIN_") break;
      if (mot == "MATE") vek_decoder_creer_materiau(erco);
      if (mot == "SECT") vek_decoder_creer_section(erco);
      if (mot == "SOLL") vek_decoder_sollicitations(erco);
      if (erco) break;
    }
    vek_mod_rem_zone_dim_toutes_sollicitations.creer("Rem_zone_dim_toutes_sollicitations", vek_double{});
    vek_mod_rem_zone_dim_sollicitation_ite_courante.creer("Rem_zone_dim_sollicitation_ite_courante", vek_double{});
    vek_mod_rem_zone_dim_sollicitation_ite_precedente.creer("Rem_zone_dim_sollicitation_ite_precedente",
                                                            vek_double{});
  }
  ~contexte() {
    sc2_clore_trace_dimensionnement();
    std::error_code ec;
    std::filesystem::remove_all(dossier_, ec);
  }
  contexte(const contexte&) = delete;
  contexte& operator=(const contexte&) = delete;
  std::filesystem::path trace() const { return dossier_ / "bench.tra"; }
  // Bytes of the trace file once every unit is flushed.
  std::uintmax_t octets_trace() const {
    plt_vider_tout();
    std::error_code ec;
    const std::uintmax_t n = std::filesystem::file_size(trace(), ec);
    return ec ? 0 : n;
  }

 private:
  std::filesystem::path dossier_;
};

// Total steel area (cm2) of the sizeable zones of the section as the last sizing left them.
inline double aire_totale_cm2(const vek_nom_32& section) {
  const int num = vek_get_numero_sc2_section(section);
  double total = 0.0;
  for (vek_ferraillage* zone : vek_zones_dimensionnables(section, num)) {
    double c = 0.0, p = 0.0;
    int nb = 0;
    sc2_ier ier{};
    sc2_lire_c_remplissage(num, zone->get_numero_zone_sc2(), c, ier);
    vek_lire_matiere_points_zone(num, zone->get_numero_zone_sc2(), p, nb);
    total += vek_aire_acier_zone(c, p, nb);
  }
  return total * 1e4;
}

}  // namespace bench
