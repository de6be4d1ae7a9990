// Typed readers: each takes the next term from the engine, checks its type,
// converts it into the caller's variable, or gives it back, reports a data
// error and raises the caller's flag.
#include <algorithm>

#include "reader/and_anadon.hpp"
#include "reader/and_interne.hpp"
#include "reader/lxs_lexica.hpp"

namespace {

// A refused term: given back, echoed with the reader's message, taken away
// again with the rest of its phrase and line; the flag is raised. Nothing more
// is written when the engine has already reported an analysis error.
void loc_refuser(int operation, std::string_view message, bool& erreur) {
  and_relire_donnee();
  if (erreur) return;
  and_numero_operation = operation;
  and_echo_erreur(and_var_chaine.data(), and_lg_terme);
  and_message_deterministe(message, and_lg_message);
  and_erreur_donnee(and_numero_operation);
  erreur = true;
}

constexpr std::string_view loc_message_nombre = "     - TERME LU INCORRECT : NON ENTIER REEL OU REEL DOUBLE";
constexpr std::string_view loc_message_nom = "     - TERME LU INCORRECT : NOM TROP LONG OU AUTRE TERME";
constexpr std::string_view loc_message_chaine = "     - TERME LU INCORRECT : CHAINE TROP LONGUE OU AUTRE TERME";

// A name term whose text is a word, as every typed name is, and no generator
// word; a name made by an expression from a string ('A:B', '', 'x_') may not be.
bool loc_nom_conforme() {
  return and_type_terme == type_nom && lxs_nom_ok(and_var_chaine.data(), and_lg_terme) &&
         and_selecteur_chaines(&and_liste_operateurs[op_a], op_diviser - op_a + 1, 3) == 0;
}

bool loc_nom_de(int lgueur) { return loc_nom_conforme() && and_lg_terme <= lgueur; }

// The current string, without quotes when it still has them, if it fits in lgmax.
bool loc_chaine_de(int lgmax) {
  if (and_type_terme != type_chaine) return false;
  if (!and_mode_dequoter) and_dequoter_chaine_donnee();
  return and_lg_terme <= lgmax;
}

// The current text, blank-padded, into the first `lg` characters of `zone`.
void loc_copier(char* zone, int lg) {
  const int n = std::max(lg, 0);
  std::fill_n(zone, n, ' ');
  std::copy_n(and_var_chaine.data(), std::min(and_lg_terme, n), zone);
}

}  // namespace

void and_lire_entier(int& entier, bool& erreur) {
  and_lire_terme(erreur);
  if (and_type_terme == type_entier) {
    entier = and_var_entier_ou_operateur;
    return;
  }
  loc_refuser(and_operation_lire_entier, "     - TERME LU INCORRECT : NON ENTIER", erreur);
}

void and_lire_reel(float& reel, bool& erreur) {
  and_lire_terme(erreur);
  switch (and_type_terme) {
    case type_entier: reel = static_cast<float>(and_var_entier_ou_operateur); return;
    case type_reel: reel = and_var_reel; return;
    case type_reel_d:
      // A double beyond the single range has no single value.
      if (lxs_vers_simple(and_var_reel_d, reel)) return;
      break;
    default: break;
  }
  loc_refuser(and_operation_lire_reel, loc_message_nombre, erreur);
}

void and_lire_reel_d(double& reeld, bool& erreur) {
  and_lire_terme(erreur);
  switch (and_type_terme) {
    case type_entier: reeld = and_var_entier_ou_operateur; return;
    case type_reel: reeld = and_var_reel; return;
    case type_reel_d: {
      float simple = 0.0f;
      if (!lxs_vers_simple(and_var_reel_d, simple)) break;  // no single value either
      reeld = and_var_reel_d;
      return;
    }
    default: break;
  }
  loc_refuser(and_operation_lire_reel_d, loc_message_nombre, erreur);
}

void and_lire_reel_d(double& reeld, double& pas, bool& erreur) {
  and_lire_reel_d(reeld, erreur);
  pas = 0;
  if (erreur) return;
  // What the term carries, and a single at least its own rounding.
  if (and_type_terme == type_reel) pas = std::max(and_var_pas, and_pas_simple(and_var_reel));
  if (and_type_terme == type_reel_d) pas = and_var_pas;
}

void and_lire_reel_lu(and_reel_lu& reel, bool& erreur) {
  double lu = 0.0;
  double pas = 0.0;
  and_lire_reel_d(lu, pas, erreur);
  if (erreur) return;
  reel = {lu, and_var_ecrit, and_var_arrondi, pas, and_terme_echo()};
}

void and_lire_reel_ecrit(float& reel, double& ecrit, bool& erreur) {
  and_lire_reel(reel, erreur);
  if (!erreur) ecrit = and_var_ecrit;
}

void and_lire_nom(chaine_vue nom, int lgueur, bool& erreur) {
  and_lire_terme(erreur);
  if (loc_nom_de(lgueur)) {
    nom.affecter(and_texte_terme());
    return;
  }
  loc_refuser(and_operation_lire_nom, loc_message_nom, erreur);
}

void and_lire_nom_c(std::span<char> nom, int lgueur, bool& erreur) {
  and_lire_terme(erreur);
  if (loc_nom_de(lgueur)) {
    loc_copier(nom.data(), std::min(lgueur, static_cast<int>(nom.size())));
    return;
  }
  loc_refuser(and_operation_lire_nom, loc_message_nom, erreur);
}

void and_lire_deb_nom(chaine_vue nom, int lgueur, bool& erreur) {
  and_lire_terme(erreur);
  if (loc_nom_conforme()) {
    const int k = std::clamp(std::min(and_lg_terme, lgueur), 0, and_lg_nom);
    nom.affecter(and_texte_terme().substr(0, static_cast<std::size_t>(k)));
    return;
  }
  loc_refuser(and_operation_lire_nom, "     - TERME LU INCORRECT : AUTRE QUE NOM", erreur);
}

void and_lire_chaine(std::span<char> chaine, int lgmax, int& lglue, bool& erreur) {
  and_lire_terme(erreur);
  if (loc_chaine_de(lgmax)) {
    loc_copier(chaine.data(), std::min(lgmax, static_cast<int>(chaine.size())));
    lglue = and_lg_terme;
    return;
  }
  loc_refuser(and_operation_lire_chaine, loc_message_chaine, erreur);
}

void and_lire_chaine_c(chaine_vue chaine, int lgmax, int& lglue, bool& erreur) {
  and_lire_chaine(std::span<char>(chaine.p, chaine.n), lgmax, lglue, erreur);
}

void and_lire_delimiteur(bool& erreur) {
  and_lire_terme(erreur);
  if (and_type_terme == type_delimiteur) return;
  loc_refuser(and_operation_lire_delimiteur, "     - TERME LU INCORRECT : NON DELIMITEUR", erreur);
}

void and_lire_noms(std::span<chaine_vue> lnoms, int nbmax, int lgueur, int& nblus, bool& erreur) {
  nblus = 0;
  do {
    and_lire_terme(erreur);
    if (!loc_nom_de(lgueur) || nblus >= static_cast<int>(lnoms.size())) {
      and_relire_donnee();
      return;
    }
    lnoms[static_cast<std::size_t>(nblus++)].affecter(and_texte_terme());
  } while (nblus < nbmax);
}

void and_lire_entiers(std::span<int> lentie, int nbmax, int& nblus, bool& erreur) {
  nblus = 0;
  do {
    and_lire_terme(erreur);
    if (and_type_terme != type_entier || nblus >= static_cast<int>(lentie.size())) {
      and_relire_donnee();
      return;
    }
    lentie[static_cast<std::size_t>(nblus++)] = and_var_entier_ou_operateur;
  } while (nblus < nbmax);
}

void and_lire_reels(std::span<float> lreels, int nbmax, int& nblus, bool& erreur) {
  nblus = 0;
  do {
    and_lire_terme(erreur);
    float v = 0.0f;
    bool convient = nblus < static_cast<int>(lreels.size());
    switch (and_type_terme) {
      case type_entier: v = static_cast<float>(and_var_entier_ou_operateur); break;
      case type_reel: v = and_var_reel; break;
      case type_reel_d: convient = convient && lxs_vers_simple(and_var_reel_d, v); break;
      default: convient = false;
    }
    if (!convient) {
      and_relire_donnee();
      return;
    }
    lreels[static_cast<std::size_t>(nblus++)] = v;
  } while (nblus < nbmax);
}

void and_lire_n_noms(std::span<chaine_vue> lnoms, int nombre, int lgueur, bool& erreur) {
  const int n = std::min(nombre, static_cast<int>(lnoms.size()));
  for (int k = 0; k < n; ++k) {
    and_lire_nom(lnoms[static_cast<std::size_t>(k)], lgueur, erreur);
    if (erreur) return;
  }
}

void and_lire_n_noms_c(std::span<char> lnoms, int nombre, int lgueur, bool& erreur) {
  for (int k = 0; k < nombre && static_cast<std::size_t>((k + 1) * lgueur) <= lnoms.size(); ++k) {
    and_lire_nom_c(lnoms.subspan(static_cast<std::size_t>(k * lgueur), static_cast<std::size_t>(lgueur)), lgueur,
                   erreur);
    if (erreur) return;
  }
}

void and_lire_n_entiers(std::span<int> lentie, int nombre, bool& erreur) {
  const int n = std::min(nombre, static_cast<int>(lentie.size()));
  for (int k = 0; k < n; ++k) {
    and_lire_entier(lentie[static_cast<std::size_t>(k)], erreur);
    if (erreur) return;
  }
}

void and_lire_n_reels(std::span<float> lreels, int nombre, bool& erreur) {
  const int n = std::min(nombre, static_cast<int>(lreels.size()));
  for (int k = 0; k < n; ++k) {
    and_lire_reel(lreels[static_cast<std::size_t>(k)], erreur);
    if (erreur) return;
  }
}

void and_phrase_suivante(bool& erco) {
  erco = false;
  while (!erco && and_type_terme != type_delimiteur && and_type_terme != type_fin_fichier) and_lire_terme(erco);
}
