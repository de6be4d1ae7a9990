/*
 * Holds the state behind the calculation note's contents list and its tables, and moves it in and
 * out through option structures in which an absent field is left alone. Table shapes are checked
 * before a copy out, and a mismatch ends the run instead of returning a code. The hierarchy is
 * kept as one level per entry and numbered as entries arrive, so entries must come in document
 * order; the full logical grid is rebuilt only on request.
 */
#include "note/utl_01_types.hpp"

#include "platform/unites.hpp"

// Starts with zero sizes, no tables and the flag false; utl_01_ini_sommaire is what gives it its
// placeholder entry.
utl_01_type_sommaire utl_str_sommaire;

// The checks here rely on this not returning: the statements after them index or copy with no
// further guard.
void utl_01_erreur_programmation(std::string_view message) {
  plt_ecrire(plt_unite_console, std::string(" ").append(message));
  plt_arreter(1);
}

// ---------------------------------------------------------------------------
// Table of contents.

utl_01_hierarchie_sommaire::utl_01_hierarchie_sommaire(const utl_01_grille<bool>& table) : lignes_(table.lignes()) {
  niveaux_.reserve(static_cast<std::size_t>(table.colonnes()));
  for (int e = 1; e <= table.colonnes(); ++e) {
    int niveau = 0;
    // The scan goes on after a true cell so that a second one in the same column is caught.
    for (int l = 1; l <= table.lignes(); ++l) {
      if (!table(l, e)) continue;
      if (niveau != 0) utl_01_erreur_programmation("UTL_01_Set_Sommaire : entree a plusieurs niveaux");
      niveau = l;
    }
    niveaux_.push_back(niveau);
    // Replaying the columns in order leaves the counters as successive calls to ajouter would, so
    // later entries continue the numbering.
    numeroter(niveau);
  }
}

int utl_01_hierarchie_sommaire::niveau(int entree) const {
  if (entree < 1 || entree > colonnes()) utl_01_erreur_programmation("UTL_01_Grille : indice hors bornes");
  return niveaux_[static_cast<std::size_t>(entree - 1)];
}

bool utl_01_hierarchie_sommaire::operator()(int l, int entree) const {
  if (l < 1 || l > lignes_) utl_01_erreur_programmation("UTL_01_Grille : indice hors bornes");
  // An entry without level holds 0, which matches no valid l, so its whole column reads false.
  return niveau(entree) == l;
}

void utl_01_hierarchie_sommaire::ajouter(int niveau) {
  if (niveau > lignes_) lignes_ = niveau;
  niveaux_.push_back(niveau);
  numeroter(niveau);
}

void utl_01_hierarchie_sommaire::numeroter(int niveau) {
  // An entry without level has an empty number and leaves the counters alone, so the next titled
  // entry numbers as if it were not there.
  if (niveau < 1) {
    numero_.clear();
    return;
  }
  const auto l = static_cast<std::size_t>(niveau);
  // One slot more than the level needs, because the count of the level below is reset at the end.
  if (comptes_.size() <= l) {
    comptes_.resize(l + 1, 0);
    derniers_.resize(l + 1);
  }
  ++comptes_[l - 1];
  // The parent's number is the prefix; without a parent, zeros stand in for it. Levels 1, 2, 2, 1,
  // 2 give 1, 1.1, 1.2, 2, 2.1, while a first entry at level 3 gives 0.0.1.
  if (l >= 2 && !derniers_[l - 2].empty())
    numero_ = derniers_[l - 2];
  else
    numero_.assign(l - 1, 0);
  numero_.push_back(comptes_[l - 1]);
  derniers_[l - 1] = numero_;
  // Only the next level restarts; a deeper one restarts when its own parent level gets an entry.
  comptes_[l] = 0;
}

utl_01_grille<bool> utl_01_hierarchie_sommaire::grille() const {
  utl_01_grille<bool> g(lignes_, colonnes(), false);
  for (int e = 1; e <= colonnes(); ++e)
    if (const int l = niveau(e); l >= 1 && l <= lignes_) g(l, e) = true;
  return g;
}

void utl_01_ini_sommaire(utl_01_type_sommaire& sommaire) {
  const utl_01_grille<bool> hierarchie(1, 1, false);
  const std::vector<chaine<300>> libelles(1);
  const utl_01_grille<chaine<300>> numeros(1, 1);
  // Size and depth must go with the tables, or the setter ends the run. The locals may be passed
  // by address because the setter copies them.
  utl_01_set_sommaire(sommaire, {.opt_taille_sommaire = 1,
                                 .opt_tab_hierarchie_sommaire = &hierarchie,
                                 .opt_tab_lib_sommaire = &libelles,
                                 .opt_profondeur_sommaire = 1,
                                 .opt_tab_numero_sommaire = &numeros});
  utl_01_set_sommaire(sommaire, {.opt_tab_sommaire_initialise = true});
}

namespace {

// Copies a stored table out into a caller's table of the same shape.
template <class T>
void loc_copier_table(const std::optional<T>& stockee, T& sortie, bool meme_forme) {
  // The caller works out meme_forme, which is already false when nothing is stored.
  if (!stockee || !meme_forme) utl_01_erreur_programmation("UTL_01_Get_Sommaire : tableau mal dimensionne");
  sortie = *stockee;
}

}  // namespace

void utl_01_get_sommaire(const utl_01_type_sommaire& s, const utl_01_get_sommaire_opt& opt) {
  // A caller can ask for size and depth alone first, then shape its tables from them for a second
  // call.
  if (opt.opt_taille_sommaire) *opt.opt_taille_sommaire = s.taille_sommaire;
  if (opt.opt_profondeur_sommaire) *opt.opt_profondeur_sommaire = s.profondeur_sommaire;
  if (auto* h = opt.opt_tab_hierarchie_sommaire) {
    const auto& t = s.tab_hierarchie_sommaire;
    if (!t || t->lignes() != h->lignes() || t->colonnes() != h->colonnes())
      utl_01_erreur_programmation("UTL_01_Get_Sommaire : tableau mal dimensionne");
    *h = t->grille();
  }
  if (auto* l = opt.opt_tab_lib_sommaire)
    loc_copier_table(s.tab_lib_sommaire, *l, s.tab_lib_sommaire && s.tab_lib_sommaire->size() == l->size());
  if (opt.opt_tab_sommaire_initialise) *opt.opt_tab_sommaire_initialise = s.tab_sommaire_initialise;
  if (auto* n = opt.opt_tab_numero_sommaire)
    loc_copier_table(s.tab_numero_sommaire, *n, s.tab_numero_sommaire && s.tab_numero_sommaire->meme_forme(*n));
}

void utl_01_set_sommaire(utl_01_type_sommaire& s, const utl_01_set_sommaire_opt& opt) {
  const bool tables = opt.opt_tab_hierarchie_sommaire || opt.opt_tab_lib_sommaire || opt.opt_tab_numero_sommaire;
  const bool dimensions = opt.opt_taille_sommaire && opt.opt_profondeur_sommaire;
  if (tables && !dimensions)
    utl_01_erreur_programmation("UTL_01_Set_Sommaire : tableau donne sans taille ni profondeur");
  if (opt.opt_tab_sommaire_initialise) s.tab_sommaire_initialise = *opt.opt_tab_sommaire_initialise;
  if (opt.opt_taille_sommaire) s.taille_sommaire = *opt.opt_taille_sommaire;
  if (opt.opt_profondeur_sommaire) s.profondeur_sommaire = *opt.opt_profondeur_sommaire;
  // Tables of the old dimensions must not outlive new ones: any table not supplied in this same
  // call ends up absent. The release precedes the copies, so a table given must not be one the
  // record itself holds.
  if (dimensions) {
    s.tab_hierarchie_sommaire.reset();
    s.tab_lib_sommaire.reset();
    s.tab_numero_sommaire.reset();
  }
  if (opt.opt_tab_hierarchie_sommaire)
    s.tab_hierarchie_sommaire = utl_01_hierarchie_sommaire(*opt.opt_tab_hierarchie_sommaire);
  if (opt.opt_tab_lib_sommaire) s.tab_lib_sommaire = *opt.opt_tab_lib_sommaire;
  if (opt.opt_tab_numero_sommaire) s.tab_numero_sommaire = *opt.opt_tab_numero_sommaire;
}

// ---------------------------------------------------------------------------
// Note table.

void utl_01_set_tableau(utl_01_type_tableau& objet, const utl_01_set_tableau_opt& opt) {
  if (opt.opt_dim_alloc) objet.dim_alloc = *opt.opt_dim_alloc;
  if (opt.opt_titre_tableau) objet.titre_tableau = *opt.opt_titre_tableau;
  if (opt.opt_contour_tableau) objet.contour_tableau = *opt.opt_contour_tableau;
  // The grid comes after opt_dim_alloc so that its real shape wins over the dimensions given.
  if (const auto* cellules = opt.opt_tableau) {
    utl_01_grille<chaine<80>> grille(cellules->lignes(), cellules->colonnes());
    for (int i = 1; i <= grille.lignes(); ++i)
      for (int j = 1; j <= grille.colonnes(); ++j) grille(i, j) = (*cellules)(i, j);
    objet.tableau = std::move(grille);
    objet.dim_alloc = {cellules->lignes(), cellules->colonnes()};
  }
}

void utl_01_get_tableau(const utl_01_type_tableau& objet, const utl_01_get_tableau_opt& opt) {
  if (auto* g = opt.opt_tableau) {
    if (objet.tableau) {
      if (!objet.tableau->meme_forme(*g)) utl_01_erreur_programmation("UTL_01_Get_Tableau : tableau mal dimensionne");
      *g = *objet.tableau;
    } else if (g->lignes() != 0 || g->colonnes() != 0) {
      // With no stored grid, only an empty 0 by 0 destination is accepted, and it is left as it
      // is.
      utl_01_erreur_programmation("UTL_01_Get_Tableau : tableau mal dimensionne");
    }
  }
  if (opt.opt_dim_alloc) *opt.opt_dim_alloc = objet.dim_alloc;
  if (opt.opt_titre_tableau) opt.opt_titre_tableau->affecter(objet.titre_tableau.vue());
  if (opt.opt_contour_tableau) *opt.opt_contour_tableau = objet.contour_tableau;
}

void utl_01_recopier_tableau(const utl_01_type_tableau& obj_tab_1, utl_01_type_tableau& obj_tab_2) {
  // The destination is emptied before the copy, so the two arguments must be distinct records.
  obj_tab_2 = utl_01_type_tableau{};
  obj_tab_2.tableau = obj_tab_1.tableau;
  obj_tab_2.titre_tableau = obj_tab_1.titre_tableau;
  obj_tab_2.contour_tableau = obj_tab_1.contour_tableau;
  obj_tab_2.dim_alloc = obj_tab_1.dim_alloc;
}
