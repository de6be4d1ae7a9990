// The system side of the utility module: the premature stop, the checks of the
// caller's arrays, strings, the clock and dates, and numbered file units.
#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "containers/uti_divers.hpp"
#include "containers/uti_divers_interne.hpp"
#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {

// This module's own code for a unit not in the state expected: open when it was
// to be opened, or not open when it was to be closed.
constexpr int loc_code_etat_unite = 20;

void loc_console(const fmt_libre& ligne) { plt_ecrire(plt_unite_console, ligne.texte()); }

// A word of an open, trailing blanks dropped and upper-cased (the file layer ignores case).
std::string loc_mot(std::string_view mot) {
  std::string m(sans_blancs_fin(mot));
  for (char& c : m) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return m;
}

// How the open's words connect a unit:
//   status "OLD" -> lecture (an existing file, read), "NEW" -> nouveau,
//   "REPLACE" -> remplacer, "UNKNOWN" (or blank) -> debut (written from its
//   start, created when missing); access "APPEND" -> ajout whatever the status,
//   an "OLD" file having to exist and a "NEW" one not to; access "SEQUENTIAL"
//   (or blank) follows the status. Form "FORMATTED" (or blank) only: every unit
//   holds text records. Any other word has no connection here.
std::optional<plt_mode> loc_mode(std::string_view stat, std::string_view acce, std::string_view form) {
  const std::string s = loc_mot(stat), a = loc_mot(acce), f = loc_mot(form);
  if (!f.empty() && f != "FORMATTED") return std::nullopt;
  if (a == "APPEND" && (s.empty() || s == "OLD" || s == "NEW" || s == "UNKNOWN")) return plt_mode::ajout;
  if (!a.empty() && a != "SEQUENTIAL") return std::nullopt;
  if (s == "OLD") return plt_mode::lecture;
  if (s == "NEW") return plt_mode::nouveau;
  if (s == "REPLACE") return plt_mode::remplacer;
  if (s.empty() || s == "UNKNOWN") return plt_mode::debut;
  return std::nullopt;
}

// Connects the unit as the words say; returns the file layer's code.
int loc_ouvrir(int unite, std::string_view chemin, std::string_view stat, std::string_view acce,
               std::string_view form) {
  const std::optional<plt_mode> mode = loc_mode(stat, acce, form);
  if (!mode) return uti_err_mot_ouverture;
  if (*mode == plt_mode::ajout) {
    std::error_code ec;
    const bool existe = std::filesystem::exists(std::string(chemin), ec);
    const std::string s = loc_mot(stat);
    if (s == "OLD" && !existe) return plt_err_fichier_absent;
    if (s == "NEW" && existe) return plt_err_fichier_present;
  }
  return plt_ouvrir(unite, chemin, *mode);
}

// One two-digit number of a date-time text at `pos` (0-based); a leading blank reads as 0.
int loc_deux_chiffres(std::string_view date, std::size_t pos, std::string_view nom) {
  const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
  const char a = date[pos], b = date[pos + 1];
  if (!chiffre(b) || !(chiffre(a) || a == ' ')) uti_int_refuser(nom, std::string("date incorrecte ") += date);
  return (a == ' ' ? 0 : a - '0') * 10 + (b - '0');
}

struct loc_date {
  int jour, mois, annee, heure, minute, seconde;
};

loc_date loc_lire_date(std::string_view date, std::string_view nom) {
  if (date.size() < 17) uti_int_refuser(nom, std::string("date incorrecte ") += date);
  loc_date d{loc_deux_chiffres(date, 0, nom),  loc_deux_chiffres(date, 3, nom),  loc_deux_chiffres(date, 6, nom),
             loc_deux_chiffres(date, 9, nom),  loc_deux_chiffres(date, 12, nom), loc_deux_chiffres(date, 15, nom)};
  if (d.mois < 1 || d.mois > 12) uti_int_refuser(nom, std::string("date incorrecte ") += date);
  return d;
}

// Days from the start of the month of `d1` to the day of `d2`, `d2` lying in
// the twelve months that begin with the month of `d1`.
int loc_jour_relatif(const loc_date& d1, const loc_date& d2) {
  const int f1 = d1.annee % 4 == 0 ? 29 : 28;
  const int f2 = d2.annee % 4 == 0 ? 29 : 28;
  const int longueurs[24] = {31, f1, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31,
                             31, f2, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int m2 = d2.mois < d1.mois ? d2.mois + 12 : d2.mois;
  int jour = d2.jour;
  for (int m = d1.mois; m < m2; ++m) jour += longueurs[m - 1];
  return jour;
}

}  // namespace

// ---------------------------------------------------------------------------
// Premature stop and array checks

void uti_arret_premature(std::string_view nom) {
  loc_console(fmt_libre() << " ATTENTION - ARRET PREMATURE : PROCEDURE " << nom);
  loc_console(fmt_libre() << " PREVENIR LE GESTIONNAIRE");
  plt_arreter(1);
}

void uti_exiger_taille(std::size_t besoin, std::size_t taille, std::string_view nom) {
  if (besoin > taille) uti_int_refuser(nom, "tableau trop court");
}

std::size_t uti_compte_verifie(int n, std::size_t taille, std::string_view nom) {
  if (n <= 0) return 0;
  uti_exiger_taille(static_cast<std::size_t>(n), taille, nom);
  return static_cast<std::size_t>(n);
}

std::size_t uti_enregistrements_verifies(std::size_t taille, int m, int n, std::string_view nom) {
  if (n <= 0) return 0;
  if (m <= 0) uti_int_refuser(nom, "dimensions incorrectes");
  uti_exiger_taille(static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(m) + 1, taille, nom);
  return static_cast<std::size_t>(n);
}

void uti_int_refuser(std::string_view nom, std::string_view raison) {
  loc_console(fmt_libre() << nom << " : " << raison);
  uti_arret_premature(nom);
}

void uti_int_ligne_console(std::string_view texte) { loc_console(fmt_libre() << texte); }

void uti_int_exiger_matrice(std::size_t taille, int lignes, int colonnes, int pas, std::string_view nom) {
  if (lignes <= 0 || colonnes <= 0) return;
  if (pas < lignes) uti_int_refuser(nom, "dimensions incorrectes");
  uti_exiger_taille(static_cast<std::size_t>(colonnes - 1) * static_cast<std::size_t>(pas) +
                        static_cast<std::size_t>(lignes),
                    taille, nom);
}

// ---------------------------------------------------------------------------
// Strings

int uti_debut_chaine(std::string_view texte) {
  const std::size_t p = texte.find_first_not_of(' ');
  return p == std::string_view::npos ? 0 : static_cast<int>(p + 1);
}

int uti_longueur_chaine(std::string_view texte) { return static_cast<int>(sans_blancs_fin(texte).size()); }

int uti_classement_chaines(std::string_view chain1, std::string_view chain2) {
  const std::size_t n = std::min(chain1.size(), chain2.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c1 = static_cast<unsigned char>(chain1[i]);
    const unsigned char c2 = static_cast<unsigned char>(chain2[i]);
    if (c1 != c2) return c1 > c2 ? 3 : 2;
  }
  return 1;
}

void uti_tableau_chaine(std::span<char> tableau, std::string_view chaine, int lg) {
  const std::size_t k = uti_compte_verifie(lg, std::min(tableau.size(), chaine.size()), "UTI_TABLEAU_CHAINE");
  std::copy_n(chaine.data(), k, tableau.data());
}

// ---------------------------------------------------------------------------
// Clock and dates

float uti_temps_cpu() {
  const std::clock_t t = std::clock();
  if (t == static_cast<std::clock_t>(-1)) return -1.0f;  // no processor clock
  return static_cast<float>(static_cast<double>(t) / CLOCKS_PER_SEC);
}

chaine<17> uti_date_heure() {
  const std::time_t maintenant = std::time(nullptr);
  const std::tm* t = std::localtime(&maintenant);
  if (t == nullptr) return chaine<17>("00.00.00/00.00.00");
  const auto dd = [](int v) { return fmt_i(v, 2, 2); };
  return chaine<17>(dd(t->tm_mday) + "." + dd(t->tm_mon + 1) + "." + dd(t->tm_year % 100) + "/" +
                    dd(t->tm_hour) + "." + dd(t->tm_min) + "." + dd(t->tm_sec));
}

int uti_intervalle_minutes(std::string_view date1, std::string_view date2) {
  const loc_date d1 = loc_lire_date(date1, "UTI_INTERVALLE_MINUTES");
  const loc_date d2 = loc_lire_date(date2, "UTI_INTERVALLE_MINUTES");
  const int t1 = d1.jour * 1440 + d1.heure * 60 + d1.minute;
  const int t2 = loc_jour_relatif(d1, d2) * 1440 + d2.heure * 60 + d2.minute;
  return t2 - t1;
}

int uti_intervalle_secondes(std::string_view date1, std::string_view date2) {
  const loc_date d1 = loc_lire_date(date1, "UTI_INTERVALLE_SECONDES");
  const loc_date d2 = loc_lire_date(date2, "UTI_INTERVALLE_SECONDES");
  const int t1 = d1.jour * 86400 + d1.heure * 3600 + d1.minute * 60 + d1.seconde;
  const int t2 = loc_jour_relatif(d1, d2) * 86400 + d2.heure * 3600 + d2.minute * 60 + d2.seconde;
  return t2 - t1;
}

// ---------------------------------------------------------------------------
// File units

void uti_ouvrir_fichier(int unite, std::string_view file, std::string_view stat, std::string_view acce,
                        std::string_view form, int recl, int& iost) {
  iost = 0;
  if (egal_blancs(file, "-PRECONNECTE")) {
    // A unit the system connects: nothing to do when it is; no file name otherwise.
    if (!plt_est_ouverte(unite)) iost = loc_ouvrir(unite, "", stat, acce, form);
  } else if (plt_est_ouverte(unite)) {
    iost = loc_code_etat_unite;
  } else {
    iost = loc_ouvrir(unite, sans_blancs_fin(file), stat, acce, form);
  }
  if (iost == loc_code_etat_unite) {
    loc_console(fmt_libre() << " ");
    loc_console(fmt_libre() << " ERREUR SUR OUVERTURE DE FICHIER :");
    loc_console(fmt_libre() << "   ");
    loc_console(fmt_libre() << "   - UNITE  LOGIQUE " << unite << " DEJA OUVERTE");
  }
  if (iost != 0) {
    loc_console(fmt_libre() << " ");
    loc_console(fmt_libre() << " ERREUR SUR OUVERTURE DE FICHIER :");
    loc_console(fmt_libre() << "   ");
    loc_console(fmt_libre() << "    - UNITE LOGIQUE           : " << unite);
    loc_console(fmt_libre() << "    - NOM DE FICHIER          : " << file);
    loc_console(fmt_libre() << "    - FORMAT                  : " << form);
    loc_console(fmt_libre() << "    - TYPE D ACCES            : " << acce);
    loc_console(fmt_libre() << "    - STATUT                  : " << stat);
    loc_console(fmt_libre() << "    - LONGUEUR ENREGISTREMENT : " << recl);
    loc_console(fmt_libre() << "    - CODE    ERREUR          : " << iost);
    iost = 1;
  }
}

void uti_fermer_fichier(int unite, int etat, int& iost) {
  iost = 0;
  const bool ouverte = plt_est_ouverte(unite);
  if (etat == 1 && !ouverte)
    iost = loc_code_etat_unite;
  else if (ouverte)
    iost = plt_fermer(unite);
  if (iost != 0) {
    loc_console(fmt_libre() << "   ");
    loc_console(fmt_libre() << " FERMETURE FICHIER IMPOSSIBLE :");
    loc_console(fmt_libre() << "   ");
    loc_console(fmt_libre() << "    - UNITE LOGIQUE" << "\t" << "      : " << unite);
    loc_console(fmt_libre() << "    - CODE    ERREUR" << "\t" << "      : " << iost);
  }
}

void uti_recherche_unite_libre(int& unite) {
  for (int u = 1; u <= 99; ++u) {
    if (!plt_est_ouverte(u)) {
      unite = u;
      return;
    }
  }
  unite = 0;
}

void uti_recherche_unites_libres(std::span<int> unites, int n, int debut) {
  const std::size_t k = uti_compte_verifie(n, unites.size(), "UTI_RECHERCHE_UNITES_LIBRES");
  std::fill_n(unites.begin(), k, 0);
  if (k == 0) return;
  if (debut > 99) {
    if (!plt_est_ouverte(debut)) unites[0] = debut;
    return;
  }
  // Unit numbers start at 1: a negative number can never be connected.
  std::size_t trouves = 0;
  for (int u = std::max(debut, 1); u <= 99 && trouves < k; ++u)
    if (!plt_est_ouverte(u)) unites[trouves++] = u;
}
