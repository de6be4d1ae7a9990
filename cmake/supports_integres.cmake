# Writes the C++ source that holds the support files of the HTML note (the
# script and the style sheets of exe/) as byte arrays, so that a note written
# anywhere gets them. Run by the build whenever one of the files changes:
#   cmake -DREPERTOIRE=<exe directory> -DFICHIERS=<name,name,...> -DSORTIE=<source> -P supports_integres.cmake
string(REPLACE "," ";" fichiers "${FICHIERS}")
set(tableaux "")
set(entrees "")
set(n 0)
foreach(nom IN LISTS fichiers)
  file(READ "${REPERTOIRE}/${nom}" hexa HEX)
  string(LENGTH "${hexa}" longueur)
  math(EXPR taille "${longueur} / 2")
  # Sixteen bytes a line.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," octets "${hexa}")
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " octets "${octets}")
  string(APPEND tableaux "// ${nom}\nconstexpr unsigned char loc_fichier_${n}[] = {\n    ${octets}0x00};\n\n")
  string(APPEND entrees "    {\"${nom}\", loc_fichier_${n}, ${taille}},\n")
  math(EXPR n "${n} + 1")
endforeach()
set(contenu "// Generated at build time from the files of exe/ by cmake/supports_integres.cmake:
// edit exe/, not this file.
#include <string_view>

#include \"note/utl_02_supports.hpp\"

namespace {

${tableaux}struct loc_support {
  std::string_view nom;
  const unsigned char* octets;
  std::size_t taille;
};

constexpr loc_support loc_supports[] = {
${entrees}};

}  // namespace

std::optional<std::string_view> utl_02_support_integre(std::string_view nom) {
  for (const loc_support& s : loc_supports)
    if (s.nom == nom) return std::string_view(reinterpret_cast<const char*>(s.octets), s.taille);
  return std::nullopt;
}
")
file(WRITE "${SORTIE}" "${contenu}")
