#include "note/utl_00_parametres.hpp"

#include <optional>
#include <string>
#include <vector>

#include "platform/format.hpp"
#include "platform/unites.hpp"

namespace {

// One module line of the list.
struct loc_ligne_module {
  int numero = 0;
  std::string_view ligne;  // the line less its leading blanks
};

// Text between the first and the last occurrence of `c` (empty when fewer than two).
std::string_view loc_entre(std::string_view s, char c) {
  const std::size_t a = s.find(c);
  const std::size_t b = s.rfind(c);
  if (a == std::string_view::npos || b == a) return {};
  return s.substr(a + 1, b - a - 1);
}

// The number of a module line: the first 4 characters before the first double
// quote, blanks ignored (all blanks read as 0). Empty when they are not a number.
std::optional<int> loc_numero(std::string_view ligne) {
  std::string_view avant = ligne.substr(0, std::min(ligne.find('"'), ligne.size()));
  avant = avant.substr(0, std::min<std::size_t>(4, avant.size()));
  int valeur = 0;
  int signe = 1;
  bool chiffre_lu = false;
  bool signe_lu = false;
  for (const char c : avant) {
    if (c == ' ') continue;
    if ((c == '-' || c == '+') && !chiffre_lu && !signe_lu) {
      signe = c == '-' ? -1 : 1;
      signe_lu = true;
    } else if (c >= '0' && c <= '9') {
      valeur = valeur * 10 + (c - '0');
      chiffre_lu = true;
    } else {
      return std::nullopt;
    }
  }
  return signe * valeur;
}

// Reads the module lines of the first lines of the list, each cut to
// `longueur` characters. False (after the console message) when the list
// cannot be opened.
bool loc_lire_liste(std::size_t longueur, std::vector<std::string>& lignes, std::vector<loc_ligne_module>& modules) {
  if (plt_ouvrir(utl_00_u_fic_liste_module, utl_00_liste_module, plt_mode::lecture) != 0) {
    plt_ecrire(plt_unite_console, " ==> Liste des modules introuvable.");
    return false;
  }
  std::string enreg;
  for (int n = 0; n < utl_00_n_max_ligne && plt_lire(utl_00_u_fic_liste_module, enreg) == 0; ++n)
    lignes.push_back(enreg.substr(0, std::min(longueur, enreg.size())));
  plt_fermer(utl_00_u_fic_liste_module);
  for (const std::string& l : lignes) {
    std::string_view s = l;
    s.remove_prefix(std::min(s.find_first_not_of(' '), s.size()));
    if (s.empty() || s.front() == '#') continue;
    if (const std::optional<int> numero = loc_numero(s)) modules.push_back({*numero, s});
  }
  return true;
}

// The module with the smallest number not below `numero_module`, first in file order.
const loc_ligne_module* loc_choisir(const std::vector<loc_ligne_module>& modules, int numero_module) {
  const loc_ligne_module* choisi = nullptr;
  for (const loc_ligne_module& m : modules) {
    const long long ecart = static_cast<long long>(m.numero) - numero_module;
    if (ecart >= 0 && (choisi == nullptr || ecart < static_cast<long long>(choisi->numero) - numero_module))
      choisi = &m;
  }
  return choisi;
}

// The field between two `c` of the module chosen for `numero_module`, into `sortie`.
void loc_lire_champ(int numero_module, char c, chaine_vue sortie) {
  std::vector<std::string> lignes;
  std::vector<loc_ligne_module> modules;
  if (!loc_lire_liste(400, lignes, modules)) return;
  if (const loc_ligne_module* m = loc_choisir(modules, numero_module)) sortie.affecter(loc_entre(m->ligne, c));
}

}  // namespace

void utl_00_lire_titre_module(int numero_module, chaine<300>& titre_module) {
  loc_lire_champ(numero_module, '"', titre_module.mutable_vue());
}

void utl_00_lire_extension_err_module(int numero_module, chaine<utl_00_lg_max_extension>& extension_err) {
  loc_lire_champ(numero_module, '&', extension_err.mutable_vue());
}

void utl_00_lire_extension_ndc_module(int numero_module, chaine<utl_00_lg_max_extension>& extension_ndc) {
  loc_lire_champ(numero_module, '*', extension_ndc.mutable_vue());
}

void utl_00_numero_module(int i_module_s, int& numero_module) {
  std::vector<std::string> lignes;
  std::vector<loc_ligne_module> modules;
  if (!loc_lire_liste(300, lignes, modules)) return;
  numero_module = i_module_s >= 1 && static_cast<std::size_t>(i_module_s) <= modules.size()
                      ? modules[static_cast<std::size_t>(i_module_s) - 1].numero
                      : -100;
}

void utl_00_nombre_module(int& nb_module_s) {
  std::vector<std::string> lignes;
  std::vector<loc_ligne_module> modules;
  if (!loc_lire_liste(300, lignes, modules)) return;
  nb_module_s = static_cast<int>(modules.size());
}

chaine<80> utl_00_err_message(int ier) {
  switch (ier) {
    case 0:
      return "Aucune erreur detectee";
    case utl_00_err_alloc:
      return "Erreur d'Allocation dans le module principal :";
    case utl_00_err_open:
      return "Erreur d'Ouverture de fichier dans le module principal :";
    case utl_00_err_00_alloc:
      return "Erreur d'Allocation dans le module 00 :";
    case utl_00_err_00_open:
      return "Erreur d'Ouverture de fichier dans le module 00 :";
    case utl_00_err_01_alloc:
      return "Erreur d'Allocation dans le module 01 :";
    case utl_00_err_01_open:
      return "Erreur d'Ouverture de fichier dans le module 01 :";
    case utl_00_err_02_alloc:
      return "Erreur d'Allocation dans le module 02 :";
    case utl_00_err_02_open:
      return "Erreur d'Ouverture de fichier dans le module 02 :";
    case utl_00_err_02_batch:
      return "Erreur dans l execution du batch tex2pdf :";
    default: {
      const std::string code = fmt_i(ier, 11);  // then in its minimal width
      return chaine<80>("Erreur non cataloguee : " + code.substr(code.find_first_not_of(' ')));
    }
  }
}
