#include <gtest/gtest.h>

#include "commun/capture.hpp"
#include "containers/uef_classe_vector.hpp"

namespace {

class val : public uef_element_copiable<val> {
 public:
  explicit val(int v = 0) : v(v) {}
  int v;
};

uef_vector liste(std::initializer_list<int> l) {
  uef_vector r;
  r.creer("G", val());
  for (int x : l) r.ajouter(val(x));
  return r;
}

bool marque(uef_vector& l, int i) {
  // Read through a copy: copying does not borrow.
  return l.copier(i)->m_element_pointe;
}

// Once every guard has ended, the list can be emptied without forcing.
TEST(GardePointage, LibereALaFinDeSaPortee) {
  uef_vector l = liste({1, 2, 3});
  {
    uef_garde_pointage g(l, 2);
    EXPECT_TRUE(g.pose());
    static_cast<val&>(g.element()).v = 20;
    EXPECT_TRUE(marque(l, 2));
  }
  EXPECT_FALSE(marque(l, 2));
  EXPECT_EQ(static_cast<const val&>(*l.copier(2)).v, 20);
  {
    uef_garde_pointage dernier(l);
    EXPECT_EQ(static_cast<val&>(dernier.element()).v, 3);
  }
  l.supprimer(1, 3);  // fatal if a mark were left
  EXPECT_EQ(l.nombre(), 0);
}

// Nested borrows of one element: only the outer guard releases, so the inner
// one neither clears the outer borrow nor releases twice (which is fatal).
TEST(GardePointage, EmpruntsImbriques) {
  uef_vector l = liste({1, 2});
  {
    uef_garde_pointage exterieur(l, 1);
    {
      uef_garde_pointage interieur(l, 1);
      EXPECT_FALSE(interieur.pose());
      {
        uef_garde_pointage encore(l, 1);
        EXPECT_FALSE(encore.pose());
      }
    }
    EXPECT_TRUE(marque(l, 1));  // still borrowed by the outer guard
  }
  EXPECT_FALSE(marque(l, 1));
  // A borrow that is never released stays: the guard does not take it away.
  l.pointer(2);
  { uef_garde_pointage g(l, 2); }
  EXPECT_TRUE(marque(l, 2));
  l.depointer(2);
}

// Released in between by the container, or removed by force: nothing left to do.
TEST(GardePointage, ElementDejaLibereOuDetruit) {
  uef_vector l = liste({1, 2});
  {
    uef_garde_pointage g(l, 1);
    l.depointer_tous();
  }
  EXPECT_FALSE(marque(l, 1));
  {
    uef_garde_pointage g(l, 2);
    l.vider(std::nullopt, true);
  }
  EXPECT_EQ(l.nombre(), 0);
}

// The copy of a borrowed element carries the mark; the guard's copy does not,
// so a list that receives it can still be shortened.
TEST(GardePointage, CopieDUnElementEmprunteAjouteeSansMarque) {
  uef_vector source = liste({7});
  uef_vector cible = liste({});
  {
    uef_garde_pointage g(source, 1);
    EXPECT_TRUE(g.element().cloner()->m_element_pointe);
    cible.ajouter(*g.copier_sans_pointage());
  }
  EXPECT_FALSE(marque(cible, 1));
  EXPECT_EQ(static_cast<const val&>(*cible.copier(1)).v, 7);
  cible.supprimer(1, 1);
  EXPECT_EQ(cible.nombre(), 0);
}

TEST(GardePointage, PositionHorsListeFatale) {
  const resultat_processus r = executer_dans_processus([] {
    uef_vector l = liste({1});
    uef_garde_pointage g(l, 2);
  });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie,
            " Vector_pointer : pointage impossible de G position_element:           2  size:           1\n"
            " Vector_pointer : pointage impossible dans G\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  const resultat_processus vide = executer_dans_processus([] {
    uef_vector l = liste({});
    uef_garde_pointage g(l);
  });
  EXPECT_EQ(vide.statut, 1);
}

}  // namespace
