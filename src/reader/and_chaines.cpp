// String routines of the analyser: arrays of characters to fixed-length
// strings, quotes of the current term, joins for the expression operator "+",
// and the search of a word in a list.
#include <algorithm>
#include <string>

#include "platform/format.hpp"
#include "reader/and_interne.hpp"
#include "reader/lxs_lexica.hpp"

namespace {

// The first min(lgchai, N) characters of an array as a blank-padded string.
template <std::size_t N>
chaine<N> loc_chaine_tableau(const char* zone, int lgchai) {
  return chaine<N>(std::string_view(zone, static_cast<std::size_t>(std::clamp(lgchai, 0, static_cast<int>(N)))));
}

// Copies a join into the caller's array when it fits.
bool loc_rendre(const std::string& r, char* chaine, int& lgchai, int lgmax) {
  if (static_cast<int>(r.size()) > lgmax) return false;
  std::copy(r.begin(), r.end(), chaine);
  lgchai = static_cast<int>(r.size());
  return true;
}

std::string loc_texte(const char* c, int lg) { return std::string(c, static_cast<std::size_t>(std::max(lg, 0))); }

}  // namespace

std::string and_sans_blancs(std::string_view texte) {
  std::string r;
  for (const char c : texte)
    if (c != ' ') r += c;
  return r;
}

chaine<and_lg_mot> and_chaine_tableau_lg_mot(const char* chaine, int lgchai) {
  return loc_chaine_tableau<and_lg_mot>(chaine, lgchai);
}

chaine<and_lg_nom> and_chaine_tableau_lg_nom(const char* chaine, int lgchai) {
  return loc_chaine_tableau<and_lg_nom>(chaine, lgchai);
}

chaine<and_lg_titre> and_chaine_tableau_lg_titre(const char* chaine, int lgchai) {
  return loc_chaine_tableau<and_lg_titre>(chaine, lgchai);
}

chaine<and_lg_enregistrement_sortie> and_chaine_tableau_lg_enregistrement_sortie(const char* chaine, int lgchai) {
  return loc_chaine_tableau<and_lg_enregistrement_sortie>(chaine, lgchai);
}

chaine<and_lg_variable> and_nom_variable(const char* chaine, int lgchai) {
  return loc_chaine_tableau<and_lg_variable>(chaine, lgchai);
}

chaine<and_lg_nom> and_nom_variable_nom(const char* chaine, int lgchai) {
  return loc_chaine_tableau<and_lg_nom>(chaine, lgchai);
}

void and_copier_v_chaine(std::string_view var, char* chain2, int lgchai) {
  std::copy_n(var.data(), std::clamp(lgchai, 0, static_cast<int>(var.size())), chain2);
}

void and_copier_chaine(const char* chain1, char* chain2, int lgchai) {
  std::copy_n(chain1, std::max(lgchai, 0), chain2);
}

bool and_concatener_chaines(const char* chain1, int lgcha1, const char* chain2, int lgcha2, char* chaine,
                            int& lgchai, int lgmax) {
  return loc_rendre(loc_texte(chain1, lgcha1) + loc_texte(chain2, lgcha2), chaine, lgchai, lgmax);
}

bool and_concatener_chaines_cotees(const char* chain1, int lgcha1, const char* chain2, int lgcha2, char* chaine,
                                   int& lgchai, int lgmax) {
  // 'AB' and 'CD' give 'ABCD': the closing quote of the first and the opening
  // quote of the second go.
  return loc_rendre(loc_texte(chain1, lgcha1 - 1) + loc_texte(chain2 + 1, lgcha2 - 1), chaine, lgchai, lgmax);
}

bool and_concatener_chaine_c_entier(const char* chain1, int lgcha1, int entier, char* chaine, int& lgchai,
                                    int lgmax) {
  // 'AB' and 12 give 'AB12', closed by the string's own opening quote.
  const std::string r = loc_texte(chain1, lgcha1 - 1) + and_sans_blancs(fmt_i(entier, 11)) + chain1[0];
  return loc_rendre(r, chaine, lgchai, lgmax);
}

void and_dequoter_chaine_donnee() {
  const char q = and_var_chaine[0];
  if (and_lg_terme < 3) {
    and_var_chaine[0] = ' ';
    and_lg_terme = 1;
    return;
  }
  // Inside, the quote of the string's own kind comes doubled: of each two, the
  // first is dropped and the second kept.
  int n = 0;
  bool premier_de_deux = true;
  for (int i = 1; i < and_lg_terme - 1; ++i) {
    const char c = and_var_chaine[static_cast<std::size_t>(i)];
    if (c == q) {
      premier_de_deux = !premier_de_deux;
      if (!premier_de_deux) continue;
    }
    and_var_chaine[static_cast<std::size_t>(n++)] = c;
  }
  and_lg_terme = n;
}

void and_coter_chaine_donnee() {
  const int lg = std::min(and_lg_terme, and_lg_maxi_donnee - 2);
  std::copy_backward(and_var_chaine.begin(), and_var_chaine.begin() + lg, and_var_chaine.begin() + lg + 1);
  and_var_chaine[0] = '\'';
  and_var_chaine[static_cast<std::size_t>(lg + 1)] = '\'';
  and_lg_terme = lg + 2;
}

int and_selecteur_chaines(const std::string_view* lischa, int nbcha, int lgcha) {
  const int lg = and_lg_terme;
  if (lg > lgcha) return 0;
  for (int k = 0; k < nbcha; ++k) {
    const std::string_view mot = lischa[k];
    const auto car_mot = [&mot](int j) { return j < static_cast<int>(mot.size()) ? mot[static_cast<std::size_t>(j)] : ' '; };
    bool egal = true;
    for (int j = 0; j < lg && egal; ++j)
      egal = lxs_c_majuscule(and_var_chaine[static_cast<std::size_t>(j)]) == car_mot(j);
    for (int j = lg; j < lgcha && egal; ++j) egal = car_mot(j) == ' ';
    if (egal) return k + 1;
  }
  return 0;
}
