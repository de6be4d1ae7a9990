/*
 * Exercises uef_vector with small element types whose copies and destructions can be counted.
 * Positions run from 1, and elements come back either as copies (copier), in place (lire) or
 * borrowed (pointer), a borrowed one having to be given back by a depointer call before an
 * unforced removal. Behaviour that succeeds is checked in the test's own process. A misuse ends
 * the process it runs in, so it is made in a child process, whose status and exact console text
 * are compared with the expected records. The counter vivants is shared by the tests, which
 * therefore compare it with a value they took earlier and not with zero.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commun/capture.hpp"
#include "containers/uef_classe_vector.hpp"
#include "commun/textes_test.hpp"

namespace {

// Counts the live elements, to see what a container destroys.
int vivants = 0;

class elt : public uef_element_copiable<elt> {
 public:
  explicit elt(int v = 0) : valeur(v) { ++vivants; }
  // Counts the copy too: the destructor lowers vivants for every elt, so a copy left uncounted
  // would make the balance drift downwards.
  elt(const elt& o) : uef_element_copiable<elt>(o), valeur(o.valeur), enfants(o.enfants) { ++vivants; }
  ~elt() override { --vivants; }
  int valeur;
  uef_vector enfants;  // a nested container: copied as a record
};

// A second element type without data, there to be refused by a container whose mould is an elt, or
// accepted by a polymorphic one.
class autre : public uef_element_copiable<autre> {};

// Reads through a temporary copy, so the stored element is not marked as borrowed. The cast is
// unchecked: position i must hold an elt, not an autre.
int val(const uef_vector& v, int i) { return static_cast<const elt&>(*v.copier(i)).valeur; }

std::vector<int> valeurs(const uef_vector& v) {
  std::vector<int> r;
  for (int i = 1; i <= v.nombre(); ++i) r.push_back(val(v, i));
  return r;
}

// Builds a container of elt holding the values of l in order, so that position 1 holds the first
// one.
uef_vector de(std::initializer_list<int> l, const char* label = "liste") {
  uef_vector v;
  v.creer(label, elt());
  for (int x : l) v.ajouter(elt(x));
  return v;
}

// The default capacity is 10 and doubles when an element no longer fits: the 11th takes it to 20,
// the 21st to 40. A requested capacity of 0 or -5 becomes 1.
TEST(UefVector, CapaciteEtCroissance) {
  uef_vector v;
  EXPECT_EQ(v.nombre(), 0);
  v.creer("v", elt());
  EXPECT_EQ(v.capacite(), 10);
  for (int i = 1; i <= 11; ++i) v.ajouter(elt(i));
  EXPECT_EQ(v.capacite(), 20);
  for (int i = 12; i <= 21; ++i) v.ajouter(elt(i));
  EXPECT_EQ(v.capacite(), 40);
  EXPECT_EQ(v.nombre(), 21);
  EXPECT_EQ(val(v, 21), 21);
  uef_vector a, b;
  a.creer("a", elt(), 0);
  b.creer("b", elt(), -5);
  EXPECT_EQ(a.capacite(), 1);
  EXPECT_EQ(b.capacite(), 1);
}

TEST(UefVector, AjoutSansCreationPrendLeMouleEtLeLabelNR) {
  uef_vector v;
  v.ajouter(elt(4));
  EXPECT_TRUE(v.est_cree());
  EXPECT_EQ(v.label(), "N_R");
  EXPECT_EQ(v.capacite(), 10);
  // The first element added fixed the accepted type as elt, so autre stops the run. The child
  // works on its own copy of v, and the test goes on after the stop.
  const auto r = executer_dans_processus([&] { v.ajouter(autre()); });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie,
            " Vector_Ajouter : element de type incorrect pour :N_R\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
}

TEST(UefVector, InsertionRemplacementSuppression) {
  uef_vector v = de({1, 2, 3});
  v.inserer(1, elt(0));
  EXPECT_EQ(valeurs(v), (std::vector<int>{0, 1, 2, 3}));
  v.remplacer(5, elt(9));  // count + 1: an append
  EXPECT_EQ(valeurs(v), (std::vector<int>{0, 1, 2, 3, 9}));
  const int avant = vivants;
  // From position 2, two elements: 0, 1, 2, 3, 9 loses the values 1 and 2.
  v.supprimer(2, 2);
  EXPECT_EQ(valeurs(v), (std::vector<int>{0, 3, 9}));
  EXPECT_EQ(vivants, avant - 2);  // the two deleted elements, and no other
  uef_vector w;
  w.creer("w", elt());
  w.remplacer(1, elt(7));
  EXPECT_EQ(w.nombre(), 1);
  EXPECT_EQ(val(w, 1), 7);
  // Beyond the count: the gap is counted and filled by the caller.
  w.inserer(4, elt(40));
  // One element was stored and position 4 is given, so the count jumps from 1 to 4 with positions
  // 2 and 3 unfilled. They are filled before valeurs reads every position.
  EXPECT_EQ(w.nombre(), 4);
  w.remplacer(2, elt(20));
  w.remplacer(3, elt(30));
  EXPECT_EQ(valeurs(w), (std::vector<int>{7, 20, 30, 40}));
  // Leaves positions 5 to 24 unfilled, so only the count and the capacity are checked afterwards;
  // valeurs must not be called on w from here on.
  w.inserer(25, elt(25));
  EXPECT_EQ(w.nombre(), 25);
  EXPECT_GE(w.capacite(), 25);
}

TEST(UefVector, EmpruntModifieLElementStocke) {
  uef_vector v = de({1, 2, 3});
  elt& e = static_cast<elt&>(v.pointer(2));
  e.valeur = 22;
  auto copie = v.copier(2);
  EXPECT_EQ(static_cast<elt&>(*copie).valeur, 22);
  // The borrowed mark travels with the copy, which is why adding e further down stores an element
  // already marked.
  EXPECT_TRUE(copie->m_element_pointe);
  // The reference stays valid across growth.
  for (int i = 0; i < 50; ++i) v.ajouter(elt(i));
  EXPECT_EQ(e.valeur, 22);
  // A copy of a borrowed element is stored borrowed.
  v.ajouter(e);
  EXPECT_TRUE(v.pointer_dernier().m_element_pointe);
  // Both marked elements, the second and the last, must be released before vider, which otherwise
  // stops the run.
  v.depointer(2);
  v.depointer_dernier();
  v.depointer_tous();  // nothing borrowed: fine
  v.vider();
  EXPECT_EQ(v.nombre(), 0);
}

TEST(UefVector, OperationsForceesSurElementEmprunte) {
  int avant = vivants;
  {
    uef_vector v = de({1, 2});
    v.pointer(2);
    // The second argument forces the emptying despite the borrowed element; without it vider stops
    // the run.
    v.vider(std::nullopt, true);
    EXPECT_EQ(v.nombre(), 0);
    v.ajouter(elt(1));
    v.pointer(1);
    v.re_creer("x", elt());
    EXPECT_EQ(v.label(), "x");
    v.ajouter(elt(1));
    v.pointer(1);
    v.detruire();
    EXPECT_FALSE(v.est_cree());
    v.detruire();  // on a container never created: nothing
  }
  // Checked after the inner block, once v itself is destroyed, so that whatever it still held is
  // counted as gone.
  EXPECT_EQ(vivants, avant);
}

TEST(UefVector, ConteneurImbriqueCopieCommeEnregistrement) {
  const int avant = vivants;
  {
    uef_vector registre;
    registre.creer("registre", elt());
    {
      elt parent(1);
      parent.enfants.creer("enfants", elt());
      parent.enfants.ajouter(elt(10));
      // Stores a copy of parent, which is destroyed at the end of this block; the child element
      // has to outlive it, as the stored copy still refers to it.
      registre.ajouter(parent);
    }
    // The stored parent shares its child element with any copy of it.
    auto copie = registre.copier(1);
    elt& c = static_cast<elt&>(*copie);
    elt& stocke = static_cast<elt&>(registre.pointer(1));
    static_cast<elt&>(c.enfants.pointer(1)).valeur = 11;
    EXPECT_EQ(static_cast<elt&>(stocke.enfants.pointer(1)).valeur, 11);
    // Releasing the copy does not destroy the shared child.
    copie.reset();
    EXPECT_EQ(static_cast<elt&>(stocke.enfants.pointer(1)).valeur, 11);
    stocke.enfants.depointer_tous();
    registre.depointer(1);
    // transferer copies the elements themselves.
    uef_vector cible;
    cible.transferer(registre);
    EXPECT_EQ(cible.label(), "registre");
    static_cast<elt&>(cible.pointer(1)).valeur = 5;
    // The change to 5 in cible leaves the source element at 1, unlike the nested child above,
    // where a change through the copy was seen in the stored parent.
    EXPECT_EQ(val(registre, 1), 1);
  }
  EXPECT_EQ(vivants, avant);  // nothing leaked, nothing freed twice
}

TEST(UefVector, Polymorphe) {
  uef_vector v;
  v.creer("materiaux", elt(), std::nullopt, true);
  v.ajouter(elt(1));
  v.ajouter(autre());
  EXPECT_EQ(v.nombre(), 2);
  uef_vector cible;
  cible.creer("cible", elt());
  // The elt passes and the autre is refused, since cible was created without the polymorphic flag.
  // The message carries the label of the source, materiaux, not cible.
  const auto r = executer_dans_processus([&] { cible.transferer(v); });
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie,
            " Vector_Ajouter : element de type incorrect pour :materiaux\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  // The polymorphic flag opens ajouter only: inserer and remplacer still refuse an autre, even at
  // position 2, which already holds one.
  const auto i = executer_dans_processus([&] { v.inserer(1, autre()); });
  EXPECT_EQ(i.sortie,
            " Vector_Inserer : element de type incorrect pour :materiaux\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
  const auto p = executer_dans_processus([&] { v.remplacer(2, autre()); });
  EXPECT_EQ(p.sortie,
            " Vector_Remplacer : element de type incorrect pour :materiaux\n"
            "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n");
}

// One misuse and the console it must give. The table for empty containers reuses the type, but
// hands abus a container never created instead of "L".
struct cas_fatal {
  const char* nom;
  std::function<void(uef_vector&)> abus;  // applied to the container "L" holding 1, 2, 3 with 2 borrowed
  // The records before the final stop line, which the loops append from arret; trailing blanks may
  // stay, as en_console removes them.
  const char* sortie;
};

const std::string arret = "  ARRET PREMATURE : PREVENIR LE GESTIONNAIRE\n";

// Where a message ends with a number, it is the offending value: supprimer(3, 2) prints the sum 5,
// and supprimer(1, 3) prints 2, the borrowed position inside the range.
TEST(UefVector, MessagesDesAbus) {
  const cas_fatal cas[] = {
      {"creer", [](uef_vector& v) { v.creer("Z", elt()); }, " Vector_creer : vecteur deja cree :L\n"},
      {"supprimer nombre", [](uef_vector& v) { v.supprimer(1, 0); },
       " Vector : Suppression impossible - nombre incorrect pour L :            0\n"
       " vector_supprimer : Suppression impossible  dans L\n"},
      {"supprimer position", [](uef_vector& v) { v.supprimer(4, 1); },
       " Vector : Suppression impossible - position  incorrecte pour L :           4\n"
       " vector_supprimer : Suppression impossible  dans L\n"},
      {"supprimer position+nombre", [](uef_vector& v) { v.supprimer(3, 2); },
       " Vector : Suppression impossible - position+nombre incorrecte pour L :           5\n"
       " vector_supprimer : Suppression impossible  dans L\n"},
      {"supprimer pointe", [](uef_vector& v) { v.supprimer(1, 3); },
       " Vector : Suppression impossible - element pointe L :           2\n"
       " vector_supprimer : Suppression impossible  dans L\n"},
      {"remplacer pointe", [](uef_vector& v) { v.remplacer(2, elt()); },
       " Vector_Remplacer : suppression d element pointe dans:L\n"},
      {"remplacer position", [](uef_vector& v) { v.remplacer(0, elt()); },
       " Vector_Remplacer : position  incorrecte dans:L\n"},
      {"inserer position", [](uef_vector& v) { v.inserer(-1, elt()); },
       " Vector_Inserer : position  incorrecte dans:L\n"},
      {"desallouer", [](uef_vector& v) { v.desallouer(); },
       " vector_Desallouer : un element est pointe dans :L\n"},
      {"vider", [](uef_vector& v) { v.vider(); }, " vector_Desallouer : un element est pointe dans :L\n"},
      {"copier", [](uef_vector& v) { v.copier(4); },
       " Vector_copier : lecture impossible de L position_element:           4  taille :           3\n"
       " Vector_copier : copie impossible dans L\n"},
      {"lire", [](uef_vector& v) { v.lire(0); },
       " Vector_lire : lecture impossible de L position_element:           0  taille :           3\n"
       " Vector_lire : lecture impossible dans L\n"},
      {"pointer", [](uef_vector& v) { v.pointer(0); },
       " Vector_pointer : pointage impossible de L position_element:           0  size:           3\n"
       " Vector_pointer : pointage impossible dans L\n"},
      {"depointer impossible", [](uef_vector& v) { v.depointer(7); },
       " Vector_depointer : depointage impossible de L position_element:           7  size:           3\n"
       " Vector_depointer : depointage impossible dans L\n"},
      {"depointer inutile", [](uef_vector& v) { v.depointer(1); },
       " Vector_depointer : depointage inutile de L position_element:           1  size:           3\n"
       " Vector_depointer : depointage inutile dans L\n"},
      {"depointer dernier inutile", [](uef_vector& v) { v.depointer_dernier(); },
       " Vector_depointer_dernier : depointage inutile de L\n"
       " vector_depointer_dernier : depointage dernier inutile dans L\n"},
  };
  for (const cas_fatal& c : cas) {
    uef_vector v = de({1, 2, 3}, "L");
    // Borrowed before the fork, so the child inherits the mark that several of the cases depend
    // on.
    v.pointer(2);
    const auto r = executer_dans_processus([&] { c.abus(v); });
    EXPECT_EQ(r.statut, 1) << c.nom;
    EXPECT_EQ(r.sortie, en_console(c.sortie + arret)) << c.nom;
  }
}

TEST(UefVector, LectureSurPlaceSansCopieNiPointage) {
  uef_vector v = de({1, 2, 3}, "L");
  const uef_vector_element& e = v.lire(2);
  EXPECT_EQ(static_cast<const elt&>(e).valeur, 2);
  // Must come before the next check, whose call to pointer marks this same element as borrowed.
  EXPECT_FALSE(e.m_element_pointe);
  EXPECT_EQ(&e, &v.pointer(2));  // the stored element itself
  v.depointer(2);
}

TEST(UefVector, AbusSurConteneurVideOuJamaisCree) {
  const cas_fatal cas[] = {
      {"copier_dernier", [](uef_vector& v) { v.copier_dernier(); },
       " vector_copier_dernier : lecture impossible de  : vecteur vide\n"
       " vector_copier_dernier : copie impossible dans \n"},
      {"pointer_dernier", [](uef_vector& v) { v.pointer_dernier(); },
       " vector_pointer_dernier: pointage impossible de  vector vide\n"
       " Vector_pointer_dernier : pointage dernier impossible dans \n"},
      {"depointer_dernier", [](uef_vector& v) { v.depointer_dernier(); },
       " vector_depointer_dernier: depointage impossible de  vector vide\n"
       " vector_depointer_dernier : depointage dernier impossible dans \n"},
      {"depointer_tous", [](uef_vector& v) { v.depointer_tous(); },
       " vector_depointer_tous: depointage impossible de  vector vide\n"},
      {"vider", [](uef_vector& v) { v.vider(); }, " Vector_vider : vecteur non alloue :\n"},
      {"inserer", [](uef_vector& v) { v.inserer(1, elt()); },
       " Vector_Inserer : aucun element present dans :\n"},
      {"remplacer", [](uef_vector& v) { v.remplacer(1, elt()); },
       " Vector_Remplacer : aucun element present dans :\n"},
  };
  for (const cas_fatal& c : cas) {
    uef_vector v;  // never created
    const auto r = executer_dans_processus([&] { c.abus(v); });
    EXPECT_EQ(r.statut, 1) << c.nom;
    // The label is empty here, so some records end in a blank after "dans"; en_console drops it
    // from the expected text, as the console does.
    EXPECT_EQ(r.sortie, en_console(c.sortie + arret)) << c.nom;
  }
  // The label is printed as stored, trailing blanks included.
  uef_vector v;
  v.creer("nom  ", elt());
  const auto r = executer_dans_processus([&] { v.depointer_tous(); });
  // Two blanks of the label plus the separator make three before "vector". They are inside the
  // line, so they stay on the console and the text is compared without en_console.
  EXPECT_EQ(r.sortie, " vector_depointer_tous: depointage impossible de nom   vector vide\n" + arret);
}

}  // namespace
