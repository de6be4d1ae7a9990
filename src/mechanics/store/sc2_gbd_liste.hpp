// Sorted doubly linked list with a cursor and a pool of free cells.
//
// Every record of the mechanics store (laws, points, zones, zone states,
// sections, section states) is held by value in a cell of such a list, kept
// in ascending key order. The cursor remembers the last position used, so
// that searches walk from there. A removed cell is not freed: it goes on the
// pool of its element type, keeping its element, and is reused by the next
// insertion of that type; `lst_quitter` frees the pool.
//
// An element type T supplies, through `lst_element<T>`, a copy returning 0 or
// an error code and a comparison of keys returning -1, 0 or +1.
//
// `opt_ier` is one integer code: 0, `err_lst_alloc` or the element copy's
// code. Without it a failure stops the run ("Erreur fatale ..." on standard
// error, exit status 1). A reference to an element is a pointer into its cell,
// valid while the element stays in its list.
#pragma once

#include <new>

// Code of a cell that could not be allocated.
inline constexpr int err_lst_alloc = 1239589;

template <class T>
struct lst_element;  // static int copier(T& out, const T& in); static int comparer(const T&, const T&);

template <class T>
struct maillon {
  T elt{};
  maillon* pere = nullptr;  // previous cell
  maillon* fils = nullptr;  // next cell
};

template <class T>
class liste;
template <class T>
void lst_vider(liste<T>& lst);

// A list owns its cells: destroying it gives them back to the pool, and it is
// copied only element by element (`lst_copier`).
template <class T>
class liste {
 public:
  static constexpr bool avant = true;        // insertion before the cursor
  static constexpr bool apres = false;       // insertion after the cursor
  static constexpr int infini = 2147483646;  // most cells moved by `lst_couper`

  maillon<T>* deb_lst = nullptr;
  maillon<T>* fin_lst = nullptr;
  maillon<T>* curseur = nullptr;
  int longueur = 0;

  liste() = default;
  liste(const liste&) = delete;
  liste& operator=(const liste&) = delete;
  liste(liste&& o) noexcept { prendre(o); }
  liste& operator=(liste&& o) noexcept {
    if (this != &o) {
      lst_vider(*this);
      prendre(o);
    }
    return *this;
  }
  ~liste() { lst_vider(*this); }

 private:
  void prendre(liste& o) {
    deb_lst = o.deb_lst;
    fin_lst = o.fin_lst;
    curseur = o.curseur;
    longueur = o.longueur;
    o.deb_lst = o.fin_lst = o.curseur = nullptr;
    o.longueur = 0;
  }
};

// Pool of free cells of one element type, chained through `fils`.
template <class T>
struct lst_pool {
  static inline maillon<T>* glob_tete_pile_libres = nullptr;
  static inline bool glob_premier_acces = true;
};

// Stops the run on a failed list operation that had no code to hand back:
// "Erreur fatale MLS_Nouveau_Maillon." for err_lst_alloc, else "Erreur fatale LST_Copier_Elt.".
[[noreturn]] void lst_arret_fatal(int code);
// Test hook: after `apres` more allocations of new cells, the next `nbre` fail
// as if memory were exhausted.
void lst_simuler_echecs_allocation(int nbre, int apres = 0);
// True when the next allocation must fail (consumes one simulated failure).
bool lst_allocation_refusee();

// A cell from the pool (keeping its old element) or a new one; nullptr when none can be had.
template <class T>
maillon<T>* mls_nouveau_maillon() {
  using pool = lst_pool<T>;
  if (pool::glob_premier_acces) {
    pool::glob_premier_acces = false;
    pool::glob_tete_pile_libres = nullptr;
  }
  if (maillon<T>* m = pool::glob_tete_pile_libres) {
    pool::glob_tete_pile_libres = m->fils;
    m->pere = nullptr;
    m->fils = nullptr;
    return m;
  }
  if (lst_allocation_refusee()) return nullptr;
  return new (std::nothrow) maillon<T>();
}

// Gives the chain tete..queue (tete alone when queue is null) back to the pool,
// linking the cells on either side of it; clears tete and queue.
template <class T>
void mls_rendre_maillons(maillon<T>*& tete, maillon<T>*& queue) {
  if (tete == nullptr) return;
  maillon<T>* fin = queue != nullptr ? queue : tete;
  if (tete->pere != nullptr) tete->pere->fils = fin->fils;
  if (fin->fils != nullptr) fin->fils->pere = tete->pere;
  tete->pere = nullptr;
  fin->fils = lst_pool<T>::glob_tete_pile_libres;
  lst_pool<T>::glob_tete_pile_libres = tete;
  tete = nullptr;
  queue = nullptr;
}

template <class T>
int lst_longueur(const liste<T>& lst) {
  return lst.longueur;
}

namespace lst_detail {

template <class T>
void lst_placer(liste<T>& lst, maillon<T>* m, T** opt_pt_elt, bool* opt_lst_vide) {
  lst.curseur = m;
  if (opt_pt_elt != nullptr) *opt_pt_elt = m != nullptr ? &m->elt : nullptr;
  if (opt_lst_vide != nullptr) *opt_lst_vide = lst.longueur == 0;
}

template <class T>
void lst_pas(liste<T>& lst, maillon<T>* vers, T** opt_pt_elt, bool* opt_impossible) {
  const bool impossible = vers == nullptr;
  if (!impossible) lst.curseur = vers;
  if (opt_impossible != nullptr) *opt_impossible = impossible;
  if (opt_pt_elt != nullptr) *opt_pt_elt = lst.curseur != nullptr ? &lst.curseur->elt : nullptr;
}

// Inserts a copy of elt beside the cursor (before it when `devant`), and moves the cursor to it.
template <class T>
void loc_inserer(liste<T>& lst, const T& elt, T** opt_pt_elt, int* opt_ier, bool devant) {
  maillon<T>* prec = nullptr;
  maillon<T>* suiv = nullptr;
  if (lst.curseur != nullptr) {
    prec = devant ? lst.curseur->pere : lst.curseur;
    suiv = devant ? lst.curseur : lst.curseur->fils;
  }
  maillon<T>* m = mls_nouveau_maillon<T>();
  if (m == nullptr) {
    if (opt_ier == nullptr) lst_arret_fatal(err_lst_alloc);
    *opt_ier = err_lst_alloc;
    if (opt_pt_elt != nullptr) *opt_pt_elt = nullptr;
    return;
  }
  m->pere = prec;
  m->fils = suiv;
  if (prec != nullptr)
    prec->fils = m;
  else
    lst.deb_lst = m;
  if (suiv != nullptr)
    suiv->pere = m;
  else
    lst.fin_lst = m;
  ++lst.longueur;
  lst.curseur = m;
  if (opt_pt_elt != nullptr) *opt_pt_elt = &m->elt;
  const int code = lst_element<T>::copier(m->elt, elt);
  if (opt_ier != nullptr)
    *opt_ier = code;
  else if (code != 0)
    lst_arret_fatal(code);
}

}  // namespace lst_detail

// Cursor to the first cell.
template <class T>
void lst_premier(liste<T>& lst, T** opt_pt_elt = nullptr, bool* opt_lst_vide = nullptr) {
  lst_detail::lst_placer(lst, lst.deb_lst, opt_pt_elt, opt_lst_vide);
}

// Cursor to the last cell.
template <class T>
void lst_dernier(liste<T>& lst, T** opt_pt_elt = nullptr, bool* opt_lst_vide = nullptr) {
  lst_detail::lst_placer(lst, lst.fin_lst, opt_pt_elt, opt_lst_vide);
}

// The cursor's element, without moving.
template <class T>
void lst_actuel(liste<T>& lst, T** opt_pt_elt = nullptr, bool* opt_lst_vide = nullptr) {
  lst_detail::lst_placer(lst, lst.curseur, opt_pt_elt, opt_lst_vide);
}

// One step forward; on the last cell the cursor stays and `opt_impossible` is set.
template <class T>
void lst_suivant(liste<T>& lst, T** opt_pt_elt = nullptr, bool* opt_impossible = nullptr) {
  lst_detail::lst_pas(lst, lst.curseur != nullptr ? lst.curseur->fils : nullptr, opt_pt_elt, opt_impossible);
}

// One step back; on the first cell the cursor stays and `opt_impossible` is set.
template <class T>
void lst_precedent(liste<T>& lst, T** opt_pt_elt = nullptr, bool* opt_impossible = nullptr) {
  lst_detail::lst_pas(lst, lst.curseur != nullptr ? lst.curseur->pere : nullptr, opt_pt_elt, opt_impossible);
}

// Searches elt's key walking from the cursor. The cursor stays on the last
// element compared: the one found, or the neighbour beside which the key
// belongs (ordre +1: the key goes before it, -1: after it). Empty list: ordre -1.
template <class T>
void lst_chercher_elt(liste<T>& lst, const T& elt, bool& existe, T** opt_pt_elt = nullptr, int* ordre = nullptr) {
  int c = -1;
  if (lst.curseur != nullptr) {
    c = lst_element<T>::comparer(lst.curseur->elt, elt);
    if (c == -1) {
      while (c == -1 && lst.curseur->fils != nullptr) {
        lst.curseur = lst.curseur->fils;
        c = lst_element<T>::comparer(lst.curseur->elt, elt);
      }
    } else if (c == 1) {
      while (c == 1 && lst.curseur->pere != nullptr) {
        lst.curseur = lst.curseur->pere;
        c = lst_element<T>::comparer(lst.curseur->elt, elt);
      }
    }
  }
  existe = c == 0;
  if (opt_pt_elt != nullptr) *opt_pt_elt = existe ? &lst.curseur->elt : nullptr;
  if (ordre != nullptr) *ordre = c;
}

// Inserts a copy of elt at its place in key order; a key already present is
// left as it is (existe true, reference to it, code 0).
template <class T>
void lst_inserer_elt(liste<T>& lst, const T& elt, bool& existe, T** opt_pt_elt = nullptr, int* opt_ier = nullptr) {
  int ordre = -1;
  T* trouve = nullptr;
  lst_chercher_elt(lst, elt, existe, &trouve, &ordre);
  if (existe) {
    if (opt_pt_elt != nullptr) *opt_pt_elt = trouve;
    if (opt_ier != nullptr) *opt_ier = 0;
    return;
  }
  lst_detail::loc_inserer(lst, elt, opt_pt_elt, opt_ier, ordre == 1 ? liste<T>::avant : liste<T>::apres);
}

// Positional insertions (they do not keep the key order).
template <class T>
void lst_allonger(liste<T>& lst, const T& elt, T** opt_pt_elt = nullptr, int* opt_ier = nullptr) {
  lst.curseur = lst.fin_lst;
  lst_detail::loc_inserer(lst, elt, opt_pt_elt, opt_ier, liste<T>::apres);
}
template <class T>
void lst_inserer_en_tete(liste<T>& lst, const T& elt, T** opt_pt_elt = nullptr, int* opt_ier = nullptr) {
  lst.curseur = lst.deb_lst;
  lst_detail::loc_inserer(lst, elt, opt_pt_elt, opt_ier, liste<T>::avant);
}
template <class T>
void lst_inserer_apres(liste<T>& lst, const T& elt, T** opt_pt_elt = nullptr, int* opt_ier = nullptr) {
  lst_detail::loc_inserer(lst, elt, opt_pt_elt, opt_ier, liste<T>::apres);
}
template <class T>
void lst_inserer_avant(liste<T>& lst, const T& elt, T** opt_pt_elt = nullptr, int* opt_ier = nullptr) {
  lst_detail::loc_inserer(lst, elt, opt_pt_elt, opt_ier, liste<T>::avant);
}

// Copies elt over the cursor's element (nothing in an empty list).
template <class T>
void lst_integrer_element(liste<T>& lst, const T& elt, bool* opt_lst_vide = nullptr, int* opt_ier = nullptr) {
  if (opt_lst_vide != nullptr) *opt_lst_vide = lst.longueur == 0;
  int code = 0;
  if (lst.curseur != nullptr) code = lst_element<T>::copier(lst.curseur->elt, elt);
  if (opt_ier != nullptr)
    *opt_ier = code;
  else if (code != 0)
    lst_arret_fatal(code);
}

// Copies the cursor's element into elt (nothing in an empty list).
template <class T>
void lst_extraire_element(liste<T>& lst, T& elt, bool* opt_lst_vide = nullptr, int* opt_ier = nullptr) {
  if (opt_lst_vide != nullptr) *opt_lst_vide = lst.longueur == 0;
  int code = 0;
  if (lst.curseur != nullptr) code = lst_element<T>::copier(elt, lst.curseur->elt);
  if (opt_ier != nullptr)
    *opt_ier = code;
  else if (code != 0)
    lst_arret_fatal(code);
}

// Removes the cursor's cell (its element stays in the cell, on the pool); the
// cursor goes to the next cell, or to the previous one after the last.
template <class T>
void lst_supprimer_maillon(liste<T>& lst, bool* opt_impossible = nullptr) {
  if (opt_impossible != nullptr) *opt_impossible = lst.longueur == 0;
  maillon<T>* m = lst.curseur;
  if (m == nullptr) return;
  maillon<T>* prec = m->pere;
  maillon<T>* suiv = m->fils;
  if (lst.deb_lst == m) lst.deb_lst = suiv;
  if (lst.fin_lst == m) lst.fin_lst = prec;
  lst.curseur = suiv != nullptr ? suiv : prec;
  maillon<T>* queue = nullptr;
  mls_rendre_maillons(m, queue);
  --lst.longueur;
}

// Empties the list into the pool.
template <class T>
void lst_vider(liste<T>& lst) {
  mls_rendre_maillons(lst.deb_lst, lst.fin_lst);
  lst.curseur = nullptr;
  lst.longueur = 0;
}

// Makes liste_out a copy of liste_in, element by element; the first failure ends it.
template <class T>
void lst_copier(liste<T>& liste_out, const liste<T>& liste_in, int* opt_ier = nullptr) {
  if (opt_ier != nullptr) *opt_ier = 0;
  if (&liste_out == &liste_in) return;
  lst_vider(liste_out);
  for (const maillon<T>* m = liste_in.deb_lst; m != nullptr; m = m->fils) {
    int code = 0;
    lst_detail::loc_inserer(liste_out, m->elt, static_cast<T**>(nullptr), opt_ier != nullptr ? &code : nullptr,
                            liste<T>::apres);
    if (code != 0) {
      *opt_ier = code;
      return;
    }
  }
}

// Moves the tail of liste_1, from its cursor to its end, into liste_2 (emptied first).
template <class T>
void lst_couper(liste<T>& liste_1, liste<T>& liste_2, int* opt_ier = nullptr) {
  if (opt_ier != nullptr) *opt_ier = 0;
  lst_vider(liste_2);
  maillon<T>* debut = liste_1.curseur;
  int nbre = 0;
  for (maillon<T>* m = debut; m != nullptr && nbre < liste<T>::infini; m = m->fils) {
    int code = 0;
    lst_detail::loc_inserer(liste_2, m->elt, static_cast<T**>(nullptr), opt_ier != nullptr ? &code : nullptr,
                            liste<T>::apres);
    if (code != 0) {
      *opt_ier = code;
      return;
    }
    ++nbre;
  }
  if (nbre == 0) return;
  maillon<T>* prec = debut->pere;
  maillon<T>* fin = liste_1.fin_lst;
  mls_rendre_maillons(debut, fin);
  liste_1.fin_lst = prec;
  liste_1.curseur = prec;
  if (prec == nullptr) liste_1.deb_lst = nullptr;
  liste_1.longueur -= nbre;
}

// Frees every cell of the pool of T, after copying elt_vide over each element when given.
template <class T>
void lst_quitter(const T* elt_vide = nullptr, int* opt_ier = nullptr) {
  using pool = lst_pool<T>;
  if (opt_ier != nullptr) *opt_ier = 0;
  if (pool::glob_premier_acces) return;
  while (maillon<T>* m = pool::glob_tete_pile_libres) {
    if (elt_vide != nullptr) {
      const int code = lst_element<T>::copier(m->elt, *elt_vide);
      if (code != 0) {
        if (opt_ier == nullptr) lst_arret_fatal(code);
        *opt_ier = code;
        return;
      }
    }
    pool::glob_tete_pile_libres = m->fils;
    delete m;
  }
}
