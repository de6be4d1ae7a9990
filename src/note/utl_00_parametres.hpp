// Named constants of the calculation note and the reader of the module list.
//
// The module list file gives each calculation module a number, a title (between
// double quotes), the extension of its error file (between "&") and the
// extension of its note (between "*"). Lines that are blank or begin with "#"
// after their leading blanks are comments.
#pragma once

#include <array>
#include <string_view>

#include "platform/chaine.hpp"

// The module list, relative to the working directory, and the unit that reads it.
inline constexpr std::string_view utl_00_liste_module = "../EXE/UTL_Liste_Module.txt";
inline constexpr int utl_00_u_fic_liste_module = 1000;
// Lines of the module list that are read; length of an extension.
inline constexpr int utl_00_n_max_ligne = 100;
inline constexpr int utl_00_lg_max_extension = 60;

// Error codes of the note library, by group.
inline constexpr int utl_00_err = 1000000;
inline constexpr int utl_00_err_alloc = 1000010;
inline constexpr int utl_00_err_open = 1000020;
inline constexpr int utl_00_err_00 = 1000100;
inline constexpr int utl_00_err_00_alloc = 1000110;
inline constexpr int utl_00_err_00_open = 1000120;
inline constexpr int utl_00_err_01 = 1000200;
inline constexpr int utl_00_err_01_alloc = 1000210;
inline constexpr int utl_00_err_01_open = 1000220;
inline constexpr int utl_00_err_02 = 1000300;
inline constexpr int utl_00_err_02_alloc = 1000310;
inline constexpr int utl_00_err_02_open = 1000320;
inline constexpr int utl_00_err_02_batch = 1000330;
inline constexpr int utl_00_err_03 = 1000400;
inline constexpr int utl_00_err_01_sommaire = 1000410;

// Characters that HTML reserves and the accented Latin-1 characters, in the
// order the escaping replaces them (codes 145, 146 and 180 are removed).
inline constexpr std::array<unsigned char, 80> utl_00_html_cara_interdit = {
    161, 191, 145, 146, 171, 187, 38,  162, 169, 247, 62,  60,  181, 183, 182, 177, 163, 174, 167, 165,
    225, 224, 226, 229, 227, 228, 230, 231, 233, 232, 234, 235, 237, 236, 238, 239, 241, 243, 242, 244,
    248, 245, 246, 223, 250, 249, 251, 252, 255, 180, 96,  193, 192, 194, 197, 195, 196, 198, 199, 201,
    200, 202, 203, 205, 204, 206, 207, 209, 211, 210, 212, 216, 213, 214, 218, 217, 219, 220, 34,  39};

// Title of the listed module with the smallest number not below `numero_module`
// (the first in file order among equal numbers). Left unchanged when the list
// cannot be opened or lists no such module.
void utl_00_lire_titre_module(int numero_module, chaine<300>& titre_module);
// Error-file extension of the module chosen the same way.
void utl_00_lire_extension_err_module(int numero_module, chaine<utl_00_lg_max_extension>& extension_err);
// Note extension of the module chosen the same way.
void utl_00_lire_extension_ndc_module(int numero_module, chaine<utl_00_lg_max_extension>& extension_ndc);
// Number of the `i_module_s`-th module line, or -100 when there are fewer.
void utl_00_numero_module(int i_module_s, int& numero_module);
// Number of module lines among the first lines of the list.
void utl_00_nombre_module(int& nb_module_s);
// Message of an error code of the note library, blank-padded to 80 characters.
chaine<80> utl_00_err_message(int ier);
