// Records of the calculation note: the table of contents and the note table.
//
// `utl_01_grille` is the two-dimensional array both use: indexed (row, column)
// from 1, as the callers number rows and columns.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/chaine.hpp"

// Ends the run after a caller broke the contract of a note record (a table of the
// wrong shape, an index out of its bounds): the message on the console, status 1.
[[noreturn]] void utl_01_erreur_programmation(std::string_view message);

// Rows by columns of values, indexed from 1.
template <class T>
class utl_01_grille {
 public:
  using reference = typename std::vector<T>::reference;
  using const_reference = typename std::vector<T>::const_reference;

  utl_01_grille() = default;
  utl_01_grille(int lignes, int colonnes, const T& valeur = T{})
      : l_(lignes > 0 ? lignes : 0),
        c_(colonnes > 0 ? colonnes : 0),
        v_(static_cast<std::size_t>(l_) * static_cast<std::size_t>(c_), valeur) {}

  int lignes() const { return l_; }
  int colonnes() const { return c_; }
  reference operator()(int i, int j) { return v_[indice(i, j)]; }
  const_reference operator()(int i, int j) const { return v_[indice(i, j)]; }
  template <class U>
  bool meme_forme(const utl_01_grille<U>& o) const {
    return l_ == o.lignes() && c_ == o.colonnes();
  }

 private:
  std::size_t indice(int i, int j) const {
    if (i < 1 || i > l_ || j < 1 || j > c_) utl_01_erreur_programmation("UTL_01_Grille : indice hors bornes");
    return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(c_) + static_cast<std::size_t>(j - 1);
  }
  int l_ = 0;
  int c_ = 0;
  std::vector<T> v_;
};

// ---------------------------------------------------------------------------
// Table of contents: one entry per recorded title, its label and its level.

// The (level, entry) table of logicals of the table of contents, cell (l, e)
// true when entry e is at level l, held as the level of each entry (0 when none
// is set) so that an entry is added in constant time, however long the table.
// It also follows, entry by entry, the number of the last entry: its rank among
// the entries of its level since its parent (the nearest earlier entry one
// level up; without one, since the first entry and after zeros for the levels
// above), after its parent's number.
class utl_01_hierarchie_sommaire {
 public:
  utl_01_hierarchie_sommaire() = default;
  // The table given cell by cell; a column with more than one true cell is a
  // programming error of the caller.
  explicit utl_01_hierarchie_sommaire(const utl_01_grille<bool>& table);

  int lignes() const { return lignes_; }  // levels
  int colonnes() const { return static_cast<int>(niveaux_.size()); }  // entries
  bool operator()(int l, int entree) const;
  // Level of an entry, 0 when none is set.
  int niveau(int entree) const;
  // Adds an entry at `niveau`; a deeper level than the table holds adds that level.
  void ajouter(int niveau);
  // Components of the number of the last entry, one per level down to its own
  // (none when it has no level).
  const std::vector<int>& numero_dernier() const { return numero_; }
  // The table cell by cell.
  utl_01_grille<bool> grille() const;

 private:
  void numeroter(int niveau);

  int lignes_ = 0;
  std::vector<int> niveaux_;
  std::vector<int> comptes_;                // per level: its entries since the last entry one level up
  std::vector<std::vector<int>> derniers_;  // per level: number of its last entry (empty: none yet)
  std::vector<int> numero_;
};

struct utl_01_type_sommaire {
  int taille_sommaire = 0;      // number of entries
  int profondeur_sommaire = 0;  // number of levels: the deepest level recorded
  // (level, entry): true when the entry is at that level.
  std::optional<utl_01_hierarchie_sommaire> tab_hierarchie_sommaire;
  // Label of each entry: the title without its number.
  std::optional<std::vector<chaine<300>>> tab_lib_sommaire;
  // (level, entry) cells of a former numbering, never read.
  std::optional<utl_01_grille<chaine<300>>> tab_numero_sommaire;
  bool tab_sommaire_initialise = false;  // still empty: no title recorded yet
};

// The table of contents of the run.
extern utl_01_type_sommaire utl_str_sommaire;

// Puts the record in its initialised state: one placeholder entry without level.
void utl_01_ini_sommaire(utl_01_type_sommaire& sommaire);

// Fields read by utl_01_get_sommaire; a table must already have the stored shape.
struct utl_01_get_sommaire_opt {
  int* opt_taille_sommaire = nullptr;
  utl_01_grille<bool>* opt_tab_hierarchie_sommaire = nullptr;
  std::vector<chaine<300>>* opt_tab_lib_sommaire = nullptr;
  int* opt_profondeur_sommaire = nullptr;
  bool* opt_tab_sommaire_initialise = nullptr;
  utl_01_grille<chaine<300>>* opt_tab_numero_sommaire = nullptr;
};
void utl_01_get_sommaire(const utl_01_type_sommaire& sommaire, const utl_01_get_sommaire_opt& opt);

// Fields stored by utl_01_set_sommaire. Size and depth given together release the
// three tables; a table is given only with both of them.
struct utl_01_set_sommaire_opt {
  std::optional<int> opt_taille_sommaire{};
  const utl_01_grille<bool>* opt_tab_hierarchie_sommaire = nullptr;
  const std::vector<chaine<300>>* opt_tab_lib_sommaire = nullptr;
  std::optional<int> opt_profondeur_sommaire{};
  std::optional<bool> opt_tab_sommaire_initialise{};
  const utl_01_grille<chaine<300>>* opt_tab_numero_sommaire = nullptr;
};
void utl_01_set_sommaire(utl_01_type_sommaire& sommaire, const utl_01_set_sommaire_opt& opt);

// ---------------------------------------------------------------------------
// Note table: a grid of 80-character text cells, a title and a border style.

struct utl_01_type_tableau {
  std::optional<utl_01_grille<chaine<80>>> tableau;  // the cells; absent in a fresh record
  chaine<300> titre_tableau;                         // all blanks: no title
  int contour_tableau = 0;                           // border style 0 to 6
  std::array<int, 2> dim_alloc{0, 0};                // (rows, columns) of the grid
};

// Fields stored by utl_01_set_tableau; an absent field is left as it is.
struct utl_01_set_tableau_opt {
  const utl_01_grille<std::string>* opt_tableau = nullptr;  // cells cut or padded to 80
  std::optional<std::string_view> opt_titre_tableau{};      // cut or padded to 300
  std::optional<int> opt_contour_tableau{};
  std::optional<std::array<int, 2>> opt_dim_alloc{};  // overridden by the shape of a grid given
};
void utl_01_set_tableau(utl_01_type_tableau& objet, const utl_01_set_tableau_opt& opt);

// Fields read by utl_01_get_tableau; the grid must already have the stored shape.
struct utl_01_get_tableau_opt {
  utl_01_grille<chaine<80>>* opt_tableau = nullptr;
  std::optional<chaine_vue> opt_titre_tableau{};  // cut or padded to the caller's length
  int* opt_contour_tableau = nullptr;
  std::array<int, 2>* opt_dim_alloc = nullptr;
};
void utl_01_get_tableau(const utl_01_type_tableau& objet, const utl_01_get_tableau_opt& opt);

// Makes `obj_tab_2` a deep copy of `obj_tab_1`.
void utl_01_recopier_tableau(const utl_01_type_tableau& obj_tab_1, utl_01_type_tableau& obj_tab_2);
