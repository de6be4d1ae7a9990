// Names of the drawing files that a family numbers with a running counter.
#include <string>

#include "note/utl_04_dessin.hpp"
#include "platform/chaine.hpp"
#include "platform/format.hpp"

std::string utl_04_nom_dessin_numerote(std::string_view nom, int numero) {
  std::string resultat(sans_blancs_fin(nom));
  // A name ending with a digit or "_" takes the separator: "S1" + 1 and "S" + 11
  // (or "A1_" + 1 and "A1" + 1) would otherwise name one file.
  if (!resultat.empty() && ((resultat.back() >= '0' && resultat.back() <= '9') || resultat.back() == '_'))
    resultat += '_';
  const std::string n = fmt_i(numero, 11);
  return resultat + n.substr(n.find_first_not_of(' '));
}
