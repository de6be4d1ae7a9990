/*
 * Exercises a sorted, doubly linked list that keeps a cursor, using a small element whose copy can
 * be made to fail. The helpers fill a list by key and read it back in both directions, so a
 * comparison of keys also checks the links and the length. Searches, steps, insertions and
 * deletions move the cursor, and deletion, cutting and positional insertion start from it, so many
 * cases place it first and look at it afterwards. Freed cells go to a pool held per element type,
 * which has to be emptied before a simulated allocation failure can show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "aide_store.hpp"
#include "mechanics/store/sc2_gbd_liste.hpp"

// An element of the tests: a key, a value, and a copy that can be made to fail.
struct elt_essai {
  int cle = 0;
  int valeur = 0;
  bool refuser_copie = false;
};

template <>
struct lst_element<elt_essai> {
  static int copier(elt_essai& out, const elt_essai& in) {
    // The refusal comes before out is written. 777 is a recognisable code that CopieEtCopieRatee
    // expects to get back unchanged from lst_copier.
    if (in.refuser_copie) return 777;
    out = in;
    return 0;
  }
  // Only the key takes part in the order, so {2, 999} counts as the same element as {2, 20}.
  static int comparer(const elt_essai& a, const elt_essai& b) { return a.cle < b.cle ? -1 : (a.cle > b.cle ? 1 : 0); }
};

namespace {

std::vector<int> cles(liste<elt_essai>& l) {
  std::vector<int> v;
  for (const maillon<elt_essai>* m = l.deb_lst; m != nullptr; m = m->fils) v.push_back(m->elt.cle);
  // The backward chain holds the same cells.
  std::vector<int> w;
  // Each key goes in at the front, so the walk from the last cell yields the same order as the
  // forward walk, and a wrong pere link shows as a difference.
  for (const maillon<elt_essai>* m = l.fin_lst; m != nullptr; m = m->pere) w.insert(w.begin(), m->elt.cle);
  EXPECT_EQ(v, w);
  EXPECT_EQ(static_cast<int>(v.size()), lst_longueur(l));
  return v;
}

void inserer(liste<elt_essai>& l, std::initializer_list<int> liste_cles) {
  for (int c : liste_cles) {
    // existe and ier start at values the checks reject, so the call has to write both. Values are
    // ten times the key, and later tests count on it: key 2 carries 20.
    bool existe = true;
    int ier = -1;
    lst_inserer_elt(l, elt_essai{c, 10 * c}, existe, static_cast<elt_essai**>(nullptr), &ier);
    EXPECT_FALSE(existe);
    EXPECT_EQ(ier, 0);
  }
}

TEST(ListeTriee, RechercheEtInsertionDansUneListeVide) {
  liste<elt_essai> l;
  bool existe = true;
  int ordre = 0;
  // A non-null address that is never read through: the failed search has to replace it with null.
  elt_essai* pt = reinterpret_cast<elt_essai*>(1);
  lst_chercher_elt(l, elt_essai{5}, existe, &pt, &ordre);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ordre, -1);
  EXPECT_EQ(pt, nullptr);
  int ier = -1;
  lst_inserer_elt(l, elt_essai{5, 50}, existe, &pt, &ier);
  EXPECT_EQ(ier, 0);
  ASSERT_NE(pt, nullptr);
  EXPECT_EQ(pt->valeur, 50);
  EXPECT_EQ(l.deb_lst, l.fin_lst);
  EXPECT_EQ(l.curseur, l.deb_lst);
  EXPECT_EQ(&l.deb_lst->elt, pt);
}

TEST(ListeTriee, OrdreCroissantQuelQueSoitLOrdreDInsertion) {
  liste<elt_essai> l;
  inserer(l, {5, 1, 9, 3, 7, 2});
  EXPECT_EQ(cles(l), (std::vector<int>{1, 2, 3, 5, 7, 9}));
}

TEST(ListeTriee, CleDejaPresenteNiInsereeNiCopiee) {
  liste<elt_essai> l;
  inserer(l, {1, 2, 3});
  bool existe = false;
  int ier = -1;
  elt_essai* pt = nullptr;
  // The key is looked up before any copy is tried, so ier is 0 and not 777, and pt designates the
  // element already there.
  lst_inserer_elt(l, elt_essai{2, 999, true}, existe, &pt, &ier);  // its copy would fail
  EXPECT_TRUE(existe);
  EXPECT_EQ(ier, 0);
  ASSERT_NE(pt, nullptr);
  EXPECT_EQ(pt->valeur, 20);
  EXPECT_EQ(cles(l), (std::vector<int>{1, 2, 3}));
}

TEST(ListeTriee, CurseurApresUneRechercheManquee) {
  liste<elt_essai> l;
  inserer(l, {10, 20, 30});
  bool existe = true;
  int ordre = 0;
  // An order of -1 places the key after the cursor's cell: 99 belongs after 30. The next search
  // gives 1, as key 1 belongs before 10.
  lst_chercher_elt(l, elt_essai{99}, existe, static_cast<elt_essai**>(nullptr), &ordre);
  EXPECT_EQ(ordre, -1);
  EXPECT_EQ(l.curseur, l.fin_lst);
  lst_chercher_elt(l, elt_essai{1}, existe, static_cast<elt_essai**>(nullptr), &ordre);
  EXPECT_EQ(ordre, 1);
  EXPECT_EQ(l.curseur, l.deb_lst);
  lst_chercher_elt(l, elt_essai{25}, existe, static_cast<elt_essai**>(nullptr), &ordre);
  EXPECT_FALSE(existe);
  // From the first cell the walk goes forward and stops on 30: the key belongs before it.
  EXPECT_EQ(ordre, 1);
  EXPECT_EQ(l.curseur->elt.cle, 30);
}

TEST(ListeTriee, PasAuDelaDesExtremites) {
  liste<elt_essai> l;
  inserer(l, {1, 2});
  elt_essai* pt = nullptr;
  bool impossible = true;
  bool vide = true;
  lst_premier(l, &pt, &vide);
  EXPECT_FALSE(vide);
  EXPECT_EQ(pt->cle, 1);
  lst_suivant(l, &pt, &impossible);
  EXPECT_FALSE(impossible);
  EXPECT_EQ(pt->cle, 2);
  // A refused step leaves the cursor where it was and still hands back its element, so pt does not
  // become null at the end of a list that has cells.
  lst_suivant(l, &pt, &impossible);
  EXPECT_TRUE(impossible);
  EXPECT_EQ(pt->cle, 2);  // the last element again
  lst_precedent(l, &pt, &impossible);
  lst_precedent(l, &pt, &impossible);
  EXPECT_TRUE(impossible);
  EXPECT_EQ(pt->cle, 1);
  lst_dernier(l, &pt);
  EXPECT_EQ(pt->cle, 2);
  liste<elt_essai> v;
  // On an empty list pt is set to null, which also clears the address left from the first list.
  lst_premier(v, &pt, &vide);
  EXPECT_TRUE(vide);
  EXPECT_EQ(pt, nullptr);
  lst_suivant(v, &pt, &impossible);
  EXPECT_TRUE(impossible);
  EXPECT_EQ(pt, nullptr);
}

TEST(ListeTriee, SuppressionDuCurseur) {
  liste<elt_essai> l;
  inserer(l, {1, 2, 3});
  bool existe = false;
  lst_chercher_elt(l, elt_essai{2}, existe);
  bool impossible = true;
  lst_supprimer_maillon(l, &impossible);
  EXPECT_FALSE(impossible);
  EXPECT_EQ(l.curseur->elt.cle, 3);  // the next cell
  lst_supprimer_maillon(l);          // the last: the cursor goes back
  EXPECT_EQ(l.curseur->elt.cle, 1);
  EXPECT_EQ(l.fin_lst, l.curseur);
  lst_supprimer_maillon(l);
  EXPECT_EQ(lst_longueur(l), 0);
  EXPECT_EQ(l.deb_lst, nullptr);
  EXPECT_EQ(l.fin_lst, nullptr);
  EXPECT_EQ(l.curseur, nullptr);
  lst_supprimer_maillon(l, &impossible);
  EXPECT_TRUE(impossible);
}

TEST(ListeTriee, CelluleRendueEstReutiliseeEnPremier) {
  liste<elt_essai> l;
  inserer(l, {1, 2, 3});
  bool existe = false;
  elt_essai* deux = nullptr;
  // The address of the element is kept to be compared with the next cell handed out. The match
  // holds only if the cell given back last is the first one reused.
  lst_chercher_elt(l, elt_essai{2}, existe, &deux);
  lst_supprimer_maillon(l);
  EXPECT_EQ(deux->cle, 2);  // still visible in its cell on the pool
  EXPECT_EQ(deux->valeur, 20);
  elt_essai* neuf = nullptr;
  int ier = 0;
  lst_inserer_elt(l, elt_essai{8, 80}, existe, &neuf, &ier);
  EXPECT_EQ(neuf, deux);
  EXPECT_EQ(cles(l), (std::vector<int>{1, 3, 8}));
}

TEST(ListeTriee, CopieEtCopieRatee) {
  liste<elt_essai> a;
  inserer(a, {1, 2, 3});
  bool existe = false;
  lst_chercher_elt(a, elt_essai{2}, existe);
  liste<elt_essai> b;
  // The target already holds a 7, which the copy has to drop.
  inserer(b, {7});
  int ier = -1;
  lst_copier(b, a, &ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(cles(b), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(b.curseur, b.fin_lst);
  EXPECT_EQ(a.curseur->elt.cle, 2);  // the source's cursor is untouched
  // A failing element copy ends the copy with its code.
  elt_essai* pt = nullptr;
  lst_chercher_elt(a, elt_essai{2}, existe, &pt);
  // The flag is set on the element inside list a. Copying then succeeds for 1, links a cell for 2
  // whose copy fails, and never reaches 3.
  pt->refuser_copie = true;
  lst_copier(b, a, &ier);
  EXPECT_EQ(ier, 777);
  EXPECT_EQ(lst_longueur(b), 2);  // the cell of the failing copy stays counted
}

TEST(ListeTriee, CoupeDepuisLeCurseur) {
  liste<elt_essai> a;
  inserer(a, {1, 2, 3, 4});
  bool existe = false;
  lst_chercher_elt(a, elt_essai{3}, existe);
  liste<elt_essai> b;
  inserer(b, {9});
  int ier = -1;
  // The cursor's cell and those after it move to b, replacing its 9. The cursor of a falls back on
  // 2, its new last cell.
  lst_couper(a, b, &ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(cles(a), (std::vector<int>{1, 2}));
  EXPECT_EQ(a.curseur->elt.cle, 2);
  EXPECT_EQ(cles(b), (std::vector<int>{3, 4}));
  lst_premier(a);
  lst_couper(a, b, &ier);
  EXPECT_EQ(lst_longueur(a), 0);
  EXPECT_EQ(a.deb_lst, nullptr);
  EXPECT_EQ(a.curseur, nullptr);
  EXPECT_EQ(cles(b), (std::vector<int>{1, 2}));
  // Cutting an empty list is no error, yet it still empties the target.
  lst_couper(a, b, &ier);  // nothing to move
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(lst_longueur(b), 0);
}

TEST(ListeTriee, InsertionsPositionnellesEtEchanges) {
  liste<elt_essai> l;
  lst_allonger(l, elt_essai{5});
  lst_inserer_en_tete(l, elt_essai{9});
  lst_allonger(l, elt_essai{1});
  // These insertions go by position and compare no keys. With the cursor on 9, 7 goes after it and
  // becomes the cursor, so 6 lands between 9 and 7 and is the element read out below.
  lst_premier(l);
  lst_inserer_apres(l, elt_essai{7});
  lst_inserer_avant(l, elt_essai{6});
  EXPECT_EQ(cles(l), (std::vector<int>{9, 6, 7, 5, 1}));
  elt_essai sortie;
  bool vide = true;
  int ier = -1;
  lst_extraire_element(l, sortie, &vide, &ier);
  EXPECT_EQ(sortie.cle, 6);
  lst_integrer_element(l, elt_essai{6, 66}, &vide, &ier);
  EXPECT_EQ(l.curseur->elt.valeur, 66);
  EXPECT_FALSE(vide);
}

TEST(ListeTriee, ArretsFatalsSansCodeDeRetour) {
  // Without a pointer for the code, a failure cannot be returned and ends the program. Each block
  // runs in a child process, so its emptied pool and simulated failure do not reach other tests.
  // The pool is emptied first because a pooled cell would need no allocation.
  EXPECT_EXIT(
      {
        liste<elt_essai> l;
        lst_quitter<elt_essai>();
        lst_simuler_echecs_allocation(1);
        lst_allonger(l, elt_essai{1});
      },
      ::testing::ExitedWithCode(1), regex_exacte(" Erreur fatale MLS_Nouveau_Maillon.\n"));
  EXPECT_EXIT(
      {
        liste<elt_essai> l;
        lst_allonger(l, elt_essai{1, 0, true});
      },
      ::testing::ExitedWithCode(1), regex_exacte(" Erreur fatale LST_Copier_Elt.\n"));
}

TEST(ListeTriee, AllocationRefuseeAvecCode) {
  liste<elt_essai> l;
  inserer(l, {1});
  lst_quitter<elt_essai>();  // an empty pool: the next cell is a new one
  lst_simuler_echecs_allocation(1);
  bool existe = true;
  int ier = 0;
  elt_essai* pt = reinterpret_cast<elt_essai*>(1);
  lst_inserer_elt(l, elt_essai{2}, existe, &pt, &ier);
  EXPECT_EQ(ier, err_lst_alloc);
  EXPECT_EQ(pt, nullptr);
  // The refused insertion leaves the list as it was, with its links and length intact.
  EXPECT_EQ(cles(l), (std::vector<int>{1}));
}

}  // namespace
