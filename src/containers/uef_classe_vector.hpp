// The one container of the application: a growable, 1-based, owning sequence
// of polymorphic elements.
//
// Storing an element stores a copy made by the element's own class; removing
// an element destroys it. A caller works on a stored element in place by
// borrowing it (`pointer`), which marks it; a marked element cannot be
// destroyed or replaced until it is released (`depointer`), except by the
// operations that force it. Every misuse is fatal: its message goes to the
// console and the run ends through `uef_assert` (status 1).
//
// A borrow that lasts longer than one statement is best taken through the guard
// `uef_garde_pointage` (below), which releases on scope exit the mark it set.
//
// Copying a `uef_vector` itself (as a member of a copied element, or by
// assignment) copies it as a record: the copy has its own slots, label and
// mould, and shares the elements with the original. Shared elements live as
// long as one container still holds them. The deep copy of a container, with
// copies of its elements, is `transferer`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Base of every element stored in a container.
class uef_vector_element {
 public:
  virtual ~uef_vector_element() = default;
  // A new copy of this element made by its own class.
  virtual std::unique_ptr<uef_vector_element> cloner() const = 0;

  // The element is borrowed (see uef_vector::pointer).
  bool m_element_pointe = false;

 protected:
  uef_vector_element() = default;
  uef_vector_element(const uef_vector_element&) = default;
  uef_vector_element& operator=(const uef_vector_element&) = default;
};

// Gives class D (derived from Base) the copy by its own class:
// `class vek_point : public uef_element_copiable<vek_point> { ... };`
template <class D, class Base = uef_vector_element>
class uef_element_copiable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<uef_vector_element> cloner() const override {
    return std::make_unique<D>(static_cast<const D&>(*this));
  }
};

// One slot of a container.
struct uef_pointeur_element {
  std::shared_ptr<uef_vector_element> m_ptr_element;
};

inline constexpr int uef_par_vector_taille_initiale = 10;
inline constexpr float uef_par_vector_progression_ratio = 2.0f;

class uef_garde_pointage;

class uef_vector {
 public:
  uef_vector() = default;
  uef_vector(const uef_vector& o);
  uef_vector& operator=(const uef_vector& o);
  uef_vector(uef_vector&&) noexcept = default;
  uef_vector& operator=(uef_vector&&) noexcept = default;
  ~uef_vector() = default;

  // Creates the empty container; fatal if it exists.
  void creer(std::string_view label, const uef_vector_element& type_element,
             std::optional<int> opt_taille = std::nullopt, std::optional<bool> opt_polymorphe = std::nullopt);
  // Destroys everything it holds (borrowed elements and mould included) and creates it again.
  void re_creer(std::string_view label, const uef_vector_element& type_element,
                std::optional<int> opt_taille = std::nullopt);
  // Destroys all elements and starts again empty; label, mould and polymorphism kept.
  void vider(std::optional<int> opt_taille = std::nullopt, std::optional<bool> opt_forcer = std::nullopt);
  // Destroys all elements and frees the slots; with opt_tout also the mould.
  void desallouer(std::optional<bool> opt_forcer = std::nullopt, std::optional<bool> opt_tout = std::nullopt);
  // desallouer with forcing, mould included.
  void detruire();

  // Appends a copy (creates the container first when needed).
  void ajouter(const uef_vector_element& l_element);
  // Inserts a copy at a position, moving the following elements up.
  void inserer(int position_element, const uef_vector_element& l_element);
  // Puts a copy at a position, destroying the element that was there.
  void remplacer(int position_element, const uef_vector_element& l_element);
  // Deletes nombre_elements elements from a position on and closes the gap.
  void supprimer(int position_element, int nombre_elements);

  // The count of elements (0 for a container never created).
  int nombre() const { return m_position_fin; }
  // A copy of an element, owned by the caller.
  std::unique_ptr<uef_vector_element> copier(int position_element) const;
  // The stored element itself, read in place: no copy, no borrow mark (a
  // position outside 1 to the count is fatal, as for `copier`).
  const uef_vector_element& lire(int position_element) const;
  std::unique_ptr<uef_vector_element> copier_dernier() const;

  // Borrows the stored element: changes made through the reference change it.
  uef_vector_element& pointer(int position_element);
  uef_vector_element& pointer_dernier();
  void depointer(int position_element);
  void depointer_dernier();
  void depointer_tous();

  // Makes this container a deep copy of vector_source.
  void transferer(const uef_vector& vector_source);

  // Read-only state.
  bool est_cree() const { return m_tableau_present; }
  int capacite() const { return static_cast<int>(m_les_pointeur_element.size()); }
  const std::string& label() const { return m_label; }
  bool polymorphe() const { return m_polymorphe; }

 private:
  friend class uef_garde_pointage;
  void augmenter_taille(int taille_demandee);
  void nouveau_tableau(std::optional<int> opt_taille);
  bool meme_classe_que_moule(const uef_vector_element& e) const;
  std::shared_ptr<uef_vector_element>& slot(int position) { return m_les_pointeur_element[position - 1].m_ptr_element; }
  const std::shared_ptr<uef_vector_element>& slot(int position) const {
    return m_les_pointeur_element[position - 1].m_ptr_element;
  }

  int m_position_fin = 0;
  bool m_tableau_present = false;
  std::vector<uef_pointeur_element> m_les_pointeur_element;
  std::string m_label;
  std::unique_ptr<uef_vector_element> m_type_element;
  bool m_polymorphe = false;
};

// Borrows one stored element for the guard's scope. The element is marked as
// `pointer` marks it; when the guard ends it clears the mark, but only a mark it
// set itself: the mark is a flag, not a count, so an element already borrowed
// when the guard took it (an outer guard, a borrow that is never released)
// stays borrowed. Nothing is released for an element whose mark has gone or
// that has been removed by force.
//
// A copy of a borrowed element carries the mark (the flag is part of the
// element's value): `copier_sans_pointage` gives a copy without it, to be
// stored elsewhere, since a list holding a marked copy cannot be shortened
// without forcing.
class uef_garde_pointage {
 public:
  // Borrows the element at position_element (fatal outside 1 to the count).
  uef_garde_pointage(uef_vector& le_vector, int position_element);
  // Borrows the last element (fatal on an empty container).
  explicit uef_garde_pointage(uef_vector& le_vector);
  ~uef_garde_pointage();
  uef_garde_pointage(const uef_garde_pointage&) = delete;
  uef_garde_pointage& operator=(const uef_garde_pointage&) = delete;

  // The stored element itself: changes made through it change the stored element.
  uef_vector_element& element() const { return *m_element; }
  // True when this guard set the mark (the element was not borrowed before).
  bool pose() const { return m_pose; }
  // A copy of the element, owned by the caller, without the borrow mark.
  std::unique_ptr<uef_vector_element> copier_sans_pointage() const;

 private:
  void prendre(uef_vector& le_vector, int position_element, bool dernier);
  uef_vector_element* m_element = nullptr;
  std::weak_ptr<uef_vector_element> m_tenu;
  bool m_pose = false;
};
