#include "vek_principal.hpp"

#include <string_view>

#include "platform/format.hpp"
#include "platform/unites.hpp"

// Until the command reader is wired in, a run only names the program.
void vek_principal(int argc, char** argv) {
  std::string_view chemin = argc > 1 ? argv[1] : "";
  if (chemin == "-v") {
    plt_ecrire(plt_unite_console, "7.06");
    chemin = argc > 2 ? argv[2] : "";
    if (sans_blancs_fin(chemin).empty()) plt_arreter(0);
  }
  plt_ecrire(plt_unite_console, (fmt_libre() << "Version de VEK : " << " 7.06").texte());
  plt_ecrire(plt_unite_console, (fmt_libre() << "FIN DE L EXECUTION").texte());
  plt_arreter(0);
}
